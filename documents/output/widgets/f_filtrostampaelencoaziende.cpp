/*
 * Asks for the doctor, the town and the companies that limit a printed list of companies.
 * ApriFiltroStampaElencoAziende fills the dialog from the caller's values, runs it and copies
 * doctor and town back after a confirmation. The companies take another path: the dialog holds a
 * reference to the caller's list and hands it straight to the selection window, so that list is
 * not part of the copying at the end.
 */
#include "documents/output/widgets/f_filtrostampaelencoaziende.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionaluoghi.h"
#include "records/company/dottore.h"
#include "records/widgets/selezionarecord.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace vorkan::documents {

// The list is kept by reference, so it must outlive the dialog. The doctors are read here, which
// lets the caller select one by name as soon as the constructor returns.
TF_FiltroStampaElencoAziende::TF_FiltroStampaElencoAziende(QList<core::VoceElenco> &aziende, core::Database *db,
                                                           QWidget *parent)
    : DialogoBase(parent)
    , MLCB_Dottore(core::CreaControllo<core::TML_ComboBox>(this, u"MLCB_Dottore"_qs))
    , MLE_SedeComune(core::CreaControllo<core::TML_Edit>(this, u"MLE_SedeComune"_qs))
    , SB_ComNas(core::CreaPulsanteRapido(this, u"SB_ComNas"_qs, u"..."_qs))
    , I_SelezionaAzienda(core::CreaPulsanteRapido(this, u"I_SelezionaAzienda"_qs, u"..."_qs))
    , PSB_Salva(core::CreaPulsanteRapido(this, u"PSB_Salva"_qs, u"&Conferma"_qs))
    , PSB_Annulla(core::CreaPulsanteRapido(this, u"PSB_Annulla"_qs, u"&Annulla"_qs))
    , m_aziende(aziende)
{
    setObjectName(u"F_FiltroStampaElencoAziende"_qs);
    setWindowTitle(u"Filtro stampa elenco aziende"_qs);
    MLE_SedeComune->ImpostaMaiuscolo(true);
    MLE_SedeComune->ImpostaLunghezzaMassima(60);
    SB_ComNas->setToolTip(u"Selezione del Comune della Sede "_qs);

    auto *controlli = new QWidget(this);
    auto *campi = new QFormLayout(controlli);
    campi->addRow(new QLabel(u"Dottore"_qs, controlli), MLCB_Dottore);
    auto *comune = new QHBoxLayout;
    comune->addWidget(MLE_SedeComune, 1);
    comune->addWidget(SB_ComNas);
    campi->addRow(new QLabel(u"Comune"_qs, controlli), comune);
    campi->addRow(new QLabel(u"Seleziona aziende"_qs, controlli), I_SelezionaAzienda);
    auto *fondo = new QWidget(this);
    core::DisponiSuPulsanti(this, controlli, fondo, PSB_Salva, PSB_Annulla, 6, 6);

    records::TRL_Dottori dottori(db);
    // A false result counts as a failure only when it comes with an error text. After a failure
    // the dialog still opens, with whatever doctors were loaded.
    if (!dottori.Carica({}, u"NOM_DOT"_qs, false) && !dottori.GetUltimoErrore().isEmpty())
        core::Errore(u"Errore durante la lettura dei dati."_qs, dottori.GetUltimoErrore());
    QStringList nomi;
    for (int i = 0; i < dottori.Conta(); ++i)
        nomi << dottori.Elemento(i)->GetNOM_DOT();
    // Sorted again without regard to case, so names differing only in capitals stay together. The
    // combo receives bare names, and the name is what identifies the doctor from here on.
    nomi.sort(Qt::CaseInsensitive);
    MLCB_Dottore->addItems(nomi);
    MLCB_Dottore->setCurrentIndex(-1);

    connect(I_SelezionaAzienda, &QToolButton::clicked, this, &TF_FiltroStampaElencoAziende::I_SelezionaAziendaClick);
    connect(SB_ComNas, &QToolButton::clicked, this, &TF_FiltroStampaElencoAziende::SB_ComNasClick);
    // "&Conferma" checks nothing.
    connect(PSB_Salva, &QToolButton::clicked, this, &QDialog::accept);
    connect(PSB_Annulla, &QToolButton::clicked, this, &QDialog::reject);
    InstradaTasti({MLCB_Dottore, MLE_SedeComune});
}

void TF_FiltroStampaElencoAziende::I_SelezionaAziendaClick()
{
    // The selection is made by the doctor's name, so index -1, meaning no doctor, stops here.
    if (MLCB_Dottore->currentIndex() < 0) {
        core::Informa(u"Impostare il Dottore."_qs);
        return;
    }
    (void)records::SelezionaAziende(u"Seleziona aziende del Dottore"_qs, m_aziende, MLCB_Dottore->currentText(),
                                    false);
}

void TF_FiltroStampaElencoAziende::SB_ComNasClick()
{
    QString nome;
    QString cap;
    QString provincia;
    // The postcode and province are required by the call but dropped afterwards; the filter uses
    // the town's name alone.
    if (core::SelezionaComune(u"Seleziona Comune"_qs, MLE_SedeComune->text(), nome, cap, provincia)
        == core::EsitoDialogo::Confermato) {
        MLE_SedeComune->setText(nome);
        MLE_SedeComune->setFocus();
    }
}

bool ApriFiltroStampaElencoAziende(QString &dottore, QString &comune, QList<core::VoceElenco> &aziende,
                                   core::Database *db, QWidget *parent)
{
    TF_FiltroStampaElencoAziende f(aziende, db, parent);
    // findText matches the whole name, case included. A name not in the list gives -1, so the
    // dialog opens with no doctor, and confirming it like that leaves the caller's name as it was.
    f.MLCB_Dottore->setCurrentIndex(f.MLCB_Dottore->findText(dottore));
    if (!comune.isEmpty())
        f.MLE_SedeComune->setText(comune);
    if (f.exec() != QDialog::Accepted)
        return false;
    if (f.MLCB_Dottore->currentIndex() >= 0)
        dottore = f.MLCB_Dottore->currentText();
    if (!f.MLE_SedeComune->text().isEmpty())
        comune = f.MLE_SedeComune->text();
    return true;
}

} // namespace vorkan::documents
