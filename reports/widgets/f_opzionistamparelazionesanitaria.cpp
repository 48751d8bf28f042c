/*
 * Edits the stored print options of the yearly health report and asks which company sites to
 * include. Prepara copies the stored row into the fields, PSB_SalvaClick reads the row again,
 * overwrites the values shown here and writes it back, and the ticked sites go only to the caller.
 * The period is either a year or two dates, and year 0 is the sign that the dates count.
 * ApriOpzioniRelazioneSanitaria runs the sequence: build, Prepara, exec, then read the sites.
 */
#include "reports/widgets/f_opzionistamparelazionesanitaria.h"

#include "core/base/notificatore.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "reports/widgets/elencostabilimenti.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

namespace {

// The date may stay empty, because a period given as a year needs no dates. The name goes through
// fromLatin1, so it must not hold characters outside Latin-1.
core::TML_DTEdit *CampoData(QWidget *genitore, const char *nome)
{
    auto *e = new core::TML_DTEdit(genitore);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetConDateNulle(true);
    return e;
}

} // namespace

TF_Opzioni_Stampa_Relazione_Sanitaria::TF_Opzioni_Stampa_Relazione_Sanitaria(int codiceAzienda, QWidget *parent,
                                                                             core::Database *db)
    : QDialog(parent)
    , m_azienda(codiceAzienda)
    , m_db(db)
{
    setObjectName(u"F_Opzioni_Stampa_Relazione_Sanitaria"_qs);
    setWindowTitle(u"Opzioni stampa Relazione Sanitaria"_qs);
    auto *opzioni = new QGroupBox(u"Opzioni"_qs, this);
    opzioni->setObjectName(u"GB_Opzioni"_qs);
    // Year 0 stands for "use the two dates". The field starts there, goes back there whenever
    // either date reports a change, and Prepara loads the stored dates only in that case.
    MLE_AnnoRelazione = new QLineEdit(u"0"_qs, opzioni);
    MLE_AnnoRelazione->setObjectName(u"MLE_AnnoRelazione"_qs);
    MLDTE_DaDataRelazione = CampoData(opzioni, "MLDTE_DaDataRelazione");
    MLDTE_ADataRelazione = CampoData(opzioni, "MLDTE_ADataRelazione");
    // A typed date asks for a date range.
    for (core::TML_DTEdit *campo : {MLDTE_DaDataRelazione, MLDTE_ADataRelazione})
        connect(campo, &core::TML_DTEdit::Cambiato, this, [this] { MLE_AnnoRelazione->setText(u"0"_qs); });
    auto *periodo = new QGridLayout;
    periodo->addWidget(new QLabel(u"Periodo da considerare per  la Relazione"_qs, opzioni), 0, 0, 1, 6);
    periodo->addWidget(new QLabel(u"Anno"_qs, opzioni), 1, 0);
    periodo->addWidget(MLE_AnnoRelazione, 1, 1);
    periodo->addWidget(new QLabel(u"Dal"_qs, opzioni), 1, 2);
    periodo->addWidget(MLDTE_DaDataRelazione, 1, 3);
    periodo->addWidget(new QLabel(u"al"_qs, opzioni), 1, 4);
    periodo->addWidget(MLDTE_ADataRelazione, 1, 5);
    auto *colonna = new QVBoxLayout(opzioni);
    colonna->addLayout(periodo);
    // Casella creates the box as a child of the window, so it is handed to the group here, where
    // its layout lives. The order of the calls below is the order on screen.
    const auto casella = [&](const char *nome, const QString &testo) {
        QCheckBox *c = Casella(nome, testo);
        c->setParent(opzioni);
        colonna->addWidget(c);
        return c;
    };
    MLChB_StampaDatiGeneraliAzienda = casella("MLChB_StampaDatiGeneraliAzienda", u"Stampa dati generali azienda"_qs);
    MLChB_StampaEtaMediaLavorativa =
        casella("MLChB_StampaEtaMediaLavorativa", u"Stampa anzianità media lavorativa per mansione"_qs);
    MLChB_StampaNoPresenzaStatiMorbosi =
        casella("MLChB_StampaNoPresenzaStatiMorbosi", u"Stampa No presenza stati morbosi e Mal. Profes."_qs);
    MLChB_StampaNominativiDipIdoneita =
        casella("MLChB_StampaNominativiDipIdoneita", u"Stampa nominativi dipendenti idonei / non idonei"_qs);
    MLChB_StampaRischi = casella("MLChB_StampaRischi", u"Stampa i rischi"_qs);
    MLChB_StampaPatologie = casella("MLChB_StampaPatologie", u"Stampa riepilogo patologie dipendenti visitati"_qs);
    MLCHB_StampaRepartoLicenziati = casella("MLCHB_StampaRepartoLicenziati", u"Stampa reparto licenziati"_qs);
    MLChB_InfMalProfAssenza =
        casella("MLChB_InfMalProfAssenza", u"Stampa infortuni, malattie prof., giorni assenza"_qs);
    MLChB_StampaNomiDipAttivi = casella("MLChB_StampaNomiDipAttivi", u"Stampa nominativi dipendenti attivi"_qs);
    MLChB_StampaPresLimit = casella("MLChB_StampaPresLimit", u"Stampa dettaglio prescrizioni e limitazioni"_qs);
    MLChB_StampaVaccinazioni = casella("MLChB_StampaVaccinazioni", u"Stampa elenco vaccinazioni"_qs);
    MLChB_NonStampareRepartiMansioni =
        casella("MLChB_NonStampareRepartiMansioni", u"NON stampare reparti e mansioni"_qs);
    // Each box of the pair reports to Escludi with itself first, so whichever is ticked wins and
    // the other gives way. Both connections are needed for the rule to hold in both directions.
    connect(MLChB_StampaPresLimit, &QCheckBox::toggled, this,
            [this] { Escludi(MLChB_StampaPresLimit, MLChB_StampaNominativiDipIdoneita); });
    connect(MLChB_StampaNominativiDipIdoneita, &QCheckBox::toggled, this,
            [this] { Escludi(MLChB_StampaNominativiDipIdoneita, MLChB_StampaPresLimit); });

    GB_Stabilimenti = new QGroupBox(u"Stabilimenti"_qs, this);
    GB_Stabilimenti->setObjectName(u"GB_Stabilimenti"_qs);
    ChLB_Stabilimenti = new QListWidget(GB_Stabilimenti);
    ChLB_Stabilimenti->setObjectName(u"ChLB_Stabilimenti"_qs);
    (new QVBoxLayout(GB_Stabilimenti))->addWidget(ChLB_Stabilimenti);
    // The list stays empty and unseen for company 0, but it is still created, so its pointer is
    // valid.
    if (m_azienda == 0)
        GB_Stabilimenti->hide();

    PSB_Salva = core::CreaPulsanteRapido(this, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Annulla = core::CreaPulsanteRapido(this, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    connect(PSB_Salva, &QToolButton::clicked, this, &TF_Opzioni_Stampa_Relazione_Sanitaria::PSB_SalvaClick);
    connect(PSB_Annulla, &QToolButton::clicked, this, &TF_Opzioni_Stampa_Relazione_Sanitaria::PSB_AnnullaClick);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Salva);
    pulsanti->addWidget(PSB_Annulla);
    auto *principale = new QVBoxLayout(this);
    principale->addWidget(opzioni);
    principale->addWidget(GB_Stabilimenti);
    principale->addLayout(pulsanti);
}

QCheckBox *TF_Opzioni_Stampa_Relazione_Sanitaria::Casella(const char *nome, const QString &testo)
{
    return core::CreaCasella(this, QString::fromLatin1(nome), testo);
}

// Ticking one box clears and disables the other; unticking it enables the other again. Clearing a
// ticked "altra" emits its own toggled, which calls Escludi with the roles swapped: that inner
// call finds its box unticked and merely enables the one just ticked. Control then comes back here
// and "altra" is disabled, so the pair ends with one ticked and one greyed box. The state is read
// from the box, so setChecked from code follows the same rule as a click.
void TF_Opzioni_Stampa_Relazione_Sanitaria::Escludi(QCheckBox *scelta, QCheckBox *altra)
{
    if (scelta->isChecked())
        altra->setChecked(false);
    altra->setEnabled(!scelta->isChecked());
}

// Has to run before exec(), otherwise confirming would write the constructor's initial values over
// the stored ones. The sites come first, and a failure there leaves the options unread.
bool TF_Opzioni_Stampa_Relazione_Sanitaria::Prepara()
{
    if (m_azienda != 0 && !RiempiStabilimenti(*ChLB_Stabilimenti, m_azienda, m_db))
        return false;
    records::TR_Stampe_Relazione_Opzioni o(m_db);
    // Carica returns false both when it fails and when there is nothing stored; the error text
    // tells the two apart. With no error the window opens with the constructor's values, year 0
    // included, and that counts as success.
    if (!o.Carica()) {
        if (!o.GetUltimoErrore().isEmpty()) {
            core::Errore(u"Impossibile leggere le opzioni di stampa della relazione sanitaria."_qs,
                         o.GetUltimoErrore());
            return false;
        }
        return true;
    }
    MLE_AnnoRelazione->setText(QString::number(o.GetAnnoRelazione()));
    // With a stored year such as 2023 the dates are not loaded and their fields stay as built.
    // With year 0 they are filled, and the blockers last to the end of this block, so later edits
    // by the user do signal.
    if (o.GetAnnoRelazione() == 0) {
        // Shown without asking for a date range again.
        const QSignalBlocker da(MLDTE_DaDataRelazione), a(MLDTE_ADataRelazione);
        MLDTE_DaDataRelazione->ImpostaData(o.GetDaDataRelazione());
        MLDTE_ADataRelazione->ImpostaData(o.GetADataRelazione());
    }
    // Ties each box to its stored value; a new option needs a line here, a box in the constructor
    // and a setter in PSB_SalvaClick. The order matters for the exclusive pair, because setChecked
    // triggers Escludi. If both are stored as true, MLChB_StampaNominativiDipIdoneita is ticked
    // first, then MLChB_StampaPresLimit is ticked and clears it, so the later line wins.
    const std::pair<QCheckBox *, bool> caselle[] = {
        {MLChB_StampaDatiGeneraliAzienda, o.GetDatiGeneraliAzienda()},
        {MLChB_StampaEtaMediaLavorativa, o.GetAnzianitaMediaLavorativa()},
        {MLChB_StampaNoPresenzaStatiMorbosi, o.GetNoPresenzaStatiMorbosi()},
        {MLChB_StampaNominativiDipIdoneita, o.GetNominativiDipendentiIdoneiNonIdonei()},
        {MLChB_StampaRischi, o.GetRischi()},
        {MLChB_StampaPatologie, o.GetRiepoligoPatologie()},
        {MLCHB_StampaRepartoLicenziati, o.GetRepartoLicenziati()},
        {MLChB_InfMalProfAssenza, o.GetInfortuniMalproAssenze()},
        {MLChB_StampaNomiDipAttivi, o.GetNominativiDipendentiAttivi()},
        {MLChB_StampaPresLimit, o.GetStampaPresLimit()},
        {MLChB_StampaVaccinazioni, o.GetStampaVaccinazioni()},
        {MLChB_NonStampareRepartiMansioni, o.GetNonStampareRepartiMansioni()},
    };
    for (const auto &[casella, valore] : caselle)
        casella->setChecked(valore);
    return true;
}

// Writes first and accepts last, so an Accepted result means that the options were stored. A
// missing row is no obstacle: Carica then leaves no error text and the values from the screen are
// saved all the same.
void TF_Opzioni_Stampa_Relazione_Sanitaria::PSB_SalvaClick()
{
    records::TR_Stampe_Relazione_Opzioni o(m_db);
    // The stored row is read first so that the keys this window does not show stay.
    if (!o.Carica() && !o.GetUltimoErrore().isEmpty()) {
        core::Errore(u"Impossibile leggere le opzioni di stampa della relazione sanitaria."_qs, o.GetUltimoErrore());
        return;
    }
    bool ok = false;
    // Anything toInt cannot read whole becomes year 0, the date-range case: " 2023 " gives 2023,
    // while an empty field or "20x" gives 0.
    const int anno = MLE_AnnoRelazione->text().trimmed().toInt(&ok);
    o.SetAnnoRelazione(ok ? anno : 0);
    // Both dates are stored as they stand on screen, whatever the year is.
    o.SetDaDataRelazione(MLDTE_DaDataRelazione->LeggiData());
    o.SetADataRelazione(MLDTE_ADataRelazione->LeggiData());
    o.SetDatiGeneraliAzienda(MLChB_StampaDatiGeneraliAzienda->isChecked());
    o.SetAnzianitaMediaLavorativa(MLChB_StampaEtaMediaLavorativa->isChecked());
    o.SetNoPresenzaStatiMorbosi(MLChB_StampaNoPresenzaStatiMorbosi->isChecked());
    o.SetNominativiDipendentiIdoneiNonIdonei(MLChB_StampaNominativiDipIdoneita->isChecked());
    o.SetRischi(MLChB_StampaRischi->isChecked());
    o.SetRiepoligoPatologie(MLChB_StampaPatologie->isChecked());
    o.SetRepartoLicenziati(MLCHB_StampaRepartoLicenziati->isChecked());
    o.SetInfortuniMalproAssenze(MLChB_InfMalProfAssenza->isChecked());
    o.SetNominativiDipendentiAttivi(MLChB_StampaNomiDipAttivi->isChecked());
    o.SetStampaPresLimit(MLChB_StampaPresLimit->isChecked());
    o.SetStampaVaccinazioni(MLChB_StampaVaccinazioni->isChecked());
    o.SetNonStampareRepartiMansioni(MLChB_NonStampareRepartiMansioni->isChecked());
    // On a failed write the window stays open with all choices in place, so the user can confirm
    // again.
    if (!o.Salva()) {
        core::Errore(u"Impossibile salvare le opzioni di stampa della relazione sanitaria."_qs, o.GetUltimoErrore());
        return;
    }
    accept();
}

// The ticks are read from the list widget, so the window must still exist when this is called.
QList<int> TF_Opzioni_Stampa_Relazione_Sanitaria::StabilimentiScelti() const
{
    return m_azienda == 0 ? QList<int>() : StabilimentiSpuntati(*ChLB_Stabilimenti);
}

// An empty list with true means that no site was ticked or that the company is 0, so callers must
// tell a cancel by the return value. The options themselves are not handed back; they are in the
// stored row.
bool ApriOpzioniRelazioneSanitaria(int codiceAzienda, QList<int> &stabilimenti, QWidget *parent)
{
    stabilimenti.clear();
    TF_Opzioni_Stampa_Relazione_Sanitaria finestra(codiceAzienda, parent);
    if (!finestra.Prepara() || finestra.exec() != QDialog::Accepted)
        return false;
    stabilimenti = finestra.StabilimentiScelti();
    return true;
}

} // namespace vorkan::reports
