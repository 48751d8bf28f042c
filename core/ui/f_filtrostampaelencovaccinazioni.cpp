#include "core/ui/f_filtrostampaelencovaccinazioni.h"

#include "core/base/conversioni.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionavoci.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::core {

namespace {

TML_CheckBox *casella(QWidget *parent, const QString &nome, const QString &testo, bool spuntata)
{
    auto *c = new TML_CheckBox(testo, parent);
    c->setObjectName(nome);
    c->setChecked(spuntata);
    return c;
}

// The two boxes both dialogs start with.
void caselleDipendenti(QWidget *parent, TML_CheckBox *&licenziati, TML_CheckBox *&senzaVaccinazioni)
{
    licenziati = casella(parent, u"MLChB_IncludiDipLicenziati"_qs, u"Includi anche dipendenti licenziati"_qs, true);
    senzaVaccinazioni =
        casella(parent, u"MLChB_IncludiDipSenzaVacc"_qs,
                u"Includi in elenco anche dipendenti che non hanno effettuato  vaccinazioni"_qs, true);
}

// The controls over the buttons, which confirm and cancel without checks.
QVBoxLayout *disponi(DialogoBase *d, QToolButton *&salva, QToolButton *&annulla)
{
    auto *pannello = new QWidget(d);
    pannello->setObjectName(u"P_Gestione"_qs);
    auto *fondo = new QWidget(d);
    fondo->setObjectName(u"P_Bottom"_qs);
    salva = CreaPulsanteRapido(fondo, u"PSB_Salva"_qs, u"&Conferma"_qs, IconaConferma());
    annulla = CreaPulsanteRapido(fondo, u"PSB_Annulla"_qs, u"&Annulla"_qs, IconaAnnulla());
    ImpostaMinimo(salva, {100, 30});
    ImpostaMinimo(annulla, {100, 30});
    QObject::connect(salva, &QToolButton::clicked, d, &QDialog::accept);
    QObject::connect(annulla, &QToolButton::clicked, d, &QDialog::reject);
    DisponiSuPulsanti(d, pannello, fondo, salva, annulla, 6, 8);
    auto *colonna = new QVBoxLayout(pannello);
    colonna->setContentsMargins(12, 12, 12, 6);
    return colonna;
}

} // namespace

TF_FiltroStampaElencoVaccinazioni::TF_FiltroStampaElencoVaccinazioni(QWidget *parent)
    : DialogoBase(parent)
{
    setObjectName(u"F_FiltroStampaElencoVaccinazioni"_qs);
    setWindowTitle(u"Filtro Stampa Elenco Vaccinazioni"_qs);
    QVBoxLayout *colonna = disponi(this, PSB_Salva, PSB_Annulla);
    QWidget *pannello = colonna->parentWidget();
    caselleDipendenti(pannello, MLChB_IncludiDipLicenziati, MLChB_IncludiDipSenzaVacc);
    RG_TipoDipendenti = new TML_GroupBox(u"Controllo dipendenti"_qs, pannello);
    RG_TipoDipendenti->setObjectName(u"RG_TipoDipendenti"_qs);
    TipoDipendenti = new QButtonGroup(this);
    auto *scelte = new QVBoxLayout(RG_TipoDipendenti);
    for (int i = 0; i < 2; ++i) {
        auto *r = new TML_RadioButton(GetDescrizioneFiltroVaccinazioni(i), RG_TipoDipendenti);
        r->setObjectName(u"RB_TipoDipendenti%1"_qs.arg(i));
        TipoDipendenti->addButton(r, i);
        scelte->addWidget(r);
    }
    colonna->addWidget(MLChB_IncludiDipLicenziati);
    colonna->addWidget(MLChB_IncludiDipSenzaVacc);
    colonna->addWidget(RG_TipoDipendenti);
    colonna->addStretch(1);
    resize(560, 230);
}

TF_FiltroStampaElencoVaccinazioniNoAntitetanica::TF_FiltroStampaElencoVaccinazioniNoAntitetanica(QWidget *parent)
    : DialogoBase(parent)
{
    setObjectName(u"F_FiltroStampaElencoVaccinazioniNoAntitetanica"_qs);
    setWindowTitle(u"Filtro stampa elenco vaccinazioni"_qs);
    QVBoxLayout *colonna = disponi(this, PSB_Salva, PSB_Annulla);
    QWidget *pannello = colonna->parentWidget();
    caselleDipendenti(pannello, MLChB_IncludiDipLicenziati, MLChB_IncludiDipSenzaVacc);
    ChLB_Vaccinazioni = new QListWidget(pannello);
    ChLB_Vaccinazioni->setObjectName(u"ChLB_Vaccinazioni"_qs);
    MLChB_StampaNote =
        casella(pannello, u"MLChB_StampaNote"_qs, u"Stampa anche note (primi 10 caratteri max.)"_qs, false);
    colonna->addWidget(MLChB_IncludiDipLicenziati);
    colonna->addWidget(MLChB_IncludiDipSenzaVacc);
    colonna->addWidget(ChLB_Vaccinazioni, 1);
    colonna->addWidget(MLChB_StampaNote);
    resize(560, 420);
}

EsitoDialogo ChiediFiltroElencoVaccinazioni(TImpostazioniElencoVaccinazioni &impostazioni)
{
    TF_FiltroStampaElencoVaccinazioni f;
    if (QAbstractButton *b = f.TipoDipendenti->button(impostazioni.TipoDipendenti))
        b->setChecked(true);
    f.MLChB_IncludiDipLicenziati->setChecked(impostazioni.IncludiDipLicenziati);
    f.MLChB_IncludiDipSenzaVacc->setChecked(impostazioni.IncludiDipSenzaVacc);
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    // With no choice made the kind stays as it was.
    if (const int scelto = f.TipoDipendenti->checkedId(); scelto >= 0)
        impostazioni.SetTipoDipendenti(quint8(scelto));
    impostazioni.SetIncludiDipLicenziati(f.MLChB_IncludiDipLicenziati->isChecked());
    impostazioni.SetIncludiDipSenzaVacc(f.MLChB_IncludiDipSenzaVacc->isChecked());
    return EsitoDialogo::Confermato;
}

EsitoDialogo ChiediFiltroElencoVaccinazioniNoAntitetanica(QStringList &vaccinazioni, bool &includiLicenziati,
                                                          bool &includiSenzaVaccinazioni, bool &stampaNote)
{
    QList<VoceElenco> voci;
    if (const Esito esito = VociTabella(TipoTabella::Vaccinazione, false, voci); !esito)
        return RiportaFallimento(esito);
    TF_FiltroStampaElencoVaccinazioniNoAntitetanica f;
    for (const VoceElenco &v : voci) {
        if (v.testo.toUpper().contains(u"TETAN"_qs))
            continue;
        auto *item = new QListWidgetItem(v.testo, f.ChLB_Vaccinazioni);
        item->setData(Qt::UserRole, v.oggetto);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    for (const VoceElenco &v : ElementiSpuntati(f.ChLB_Vaccinazioni))
        vaccinazioni.append(v.testo);
    includiLicenziati = f.MLChB_IncludiDipLicenziati->isChecked();
    includiSenzaVaccinazioni = f.MLChB_IncludiDipSenzaVacc->isChecked();
    stampaNote = f.MLChB_StampaNote->isChecked();
    return EsitoDialogo::Confermato;
}

} // namespace vorkan::core
