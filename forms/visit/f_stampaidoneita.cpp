/*
 * Builds the print-option window of a fitness certificate, shows the stored options, reads the
 * visit to print and has the installed composer write the certificate into the base window's
 * editor. CaricaOpzioni must run before a generation, because it loads the visit that
 * PSB_GeneraClick passes on; SalvaOpzioni writes the boxes back and then releases that visit. The
 * end-of-employment flag and the read error left by CaricaOpzioni decide which options are saved
 * and whether a generation goes ahead. The composer may be absent, so the code that depends on it
 * asks for it again each time.
 */
#include "forms/visit/f_stampaidoneita.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/filters/filtri_visita.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/compositorecertificato.h"
#include "forms/visit/registro.h"
#include "records/company/stampeopzioni_documenti.h"
#include "records/employee_visit/visita.h"
#include "records/widgets/opzionistampa.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The box belongs to padre through Qt's parent link, so the caller keeps a plain pointer and
// deletes nothing. nome must end with a zero, as a u"" literal does, because fromUtf16 gets no
// length here.
core::TML_CheckBox *OpzioneIdoneita(QWidget *padre, QVBoxLayout *layout, const char16_t *nome, const QString &testo)
{
    auto *b = new core::TML_CheckBox(testo, padre);
    b->setObjectName(QString::fromUtf16(nome));
    layout->addWidget(b);
    return b;
}

// With prima "Stampa" and citato "Data consegna" the caption reads: Stampa "Data consegna". The
// space before the opening quote is added here, so prima comes without one.
QString TraVirgolette(const QString &prima, const QString &citato) { return prima + u" \""_qs + citato + u'"'; }

} // namespace

// The base constructor has already built ui, whose option panel becomes the parent of the groups
// made here. Stored options and the visit are not read yet: CaricaOpzioni does that, and until
// then the boxes show the defaults set below.
TF_StampaIdoneita::TF_StampaIdoneita(QWidget *owner, int tipoDocumento, core::Database *db)
    : TF_NewEditorRTF(owner, tipoDocumento)
    , m_db(db)
{
    setObjectName(u"F_StampaIdoneita"_qs);
    setWindowTitle(u"Stampa idoneità"_qs);
    ui.PSB_Esci->setEnabled(true);
    QWidget *o = ui.P_Options;
    RG_DTStampaIdoneita = new QGroupBox(u"Data di stampa dell'Idoneità"_qs, o);
    RG_DTStampaIdoneita->setObjectName(u"RG_DTStampaIdoneita"_qs);
    auto *date = new QHBoxLayout(RG_DTStampaIdoneita);
    RB_DataOdierna = new QRadioButton(u"Data odierna"_qs, RG_DTStampaIdoneita);
    RB_DataOdierna->setObjectName(u"RB_DataOdierna"_qs);
    RB_DataVisitaMedica = new QRadioButton(u"Data Visita Medica"_qs, RG_DTStampaIdoneita);
    RB_DataVisitaMedica->setObjectName(u"RB_DataVisitaMedica"_qs);
    date->addWidget(RB_DataOdierna);
    date->addWidget(RB_DataVisitaMedica);
    // Radio buttons with the same parent exclude each other, so ticking one clears the other. One
    // is ticked from the start, and later code needs only setChecked(true) on the wanted one.
    RB_DataOdierna->setChecked(true);

    auto *gruppo = new core::TML_GroupBox(u"Opzioni"_qs, o);
    gruppo->setObjectName(u"MLGB_Opzioni"_qs);
    auto *v = new QVBoxLayout(gruppo);
    MLChB_Privacy = OpzioneIdoneita(gruppo, v, u"MLChB_Privacy", u"Inserisci Informativa sulla Privacy"_qs);
    MLChB_Ricorso = OpzioneIdoneita(gruppo, v, u"MLChB_Ricorso", u"Inserisci Ricorso inidoneità"_qs);
    MLChB_DichDip =
        OpzioneIdoneita(gruppo, v, u"MLChB_DichDip", u"Inserisci Dichiarazioni responsabilità dipendente"_qs);
    MLChB_StampaContrattoLavoro =
        OpzioneIdoneita(gruppo, v, u"MLChB_StampaContrattoLavoro", u"Stampa contratto di lavoro"_qs);
    MLChB_StampaFraseDaSottoporre =
        OpzioneIdoneita(gruppo, v, u"MLChB_StampaFraseDaSottoporre",
                        TraVirgolette(u"Stampa frase"_qs, u"Da sottoporre a nuova visita medica ..."_qs));
    MLChB_StampaPreviaEsecuzioneAccPS =
        OpzioneIdoneita(gruppo, v, u"MLChB_StampaPreviaEsecuzioneAccPS",
                        TraVirgolette(u"Stampa"_qs, u"previa esecuzione accertamenti previsti dal P.S."_qs));
    MLChB_StampaDataConsegna = OpzioneIdoneita(gruppo, v, u"MLChB_StampaDataConsegna",
                                               TraVirgolette(u"Stampa"_qs, u"Data consegna"_qs));
    MLChB_StampaIdoMansCtrlToss =
        OpzioneIdoneita(gruppo, v, u"MLChB_StampaIdoMansCtrlToss",
                        TraVirgolette(u"Stampa"_qs, u"Idoneità alla mansione attinente controlli tossicol."_qs));
    MLCHB_StampaFirmaDatoreLavoro = OpzioneIdoneita(gruppo, v, u"MLCHB_StampaFirmaDatoreLavoro",
                                                    TraVirgolette(u"Stampa"_qs, u"Firma datore di lavoro"_qs));
    MLCHB_StampaPromVisFinRap =
        OpzioneIdoneita(gruppo, v, u"MLCHB_StampaPromVisFinRap",
                        TraVirgolette(u"Stampa"_qs, u"Promemoria vis. fine rapporto per Ris.Chim.Canc."_qs));
    MLChB_StampaDatiStabilimento = OpzioneIdoneita(gruppo, v, u"MLChB_StampaDatiStabilimento",
                                                   u"Stampa Dati dello Stabilimento (sotto dati Azienda)"_qs);
    MLChB_RischiSuUnaRiga = OpzioneIdoneita(gruppo, v, u"MLChB_RischiSuUnaRiga", u"Stampa Rischi su una sola riga"_qs);
    // These two defaults count when no option row is stored: CaricaOpzioni then leaves the boxes
    // of this window as they are.
    MLChB_Ricorso->setChecked(true);
    MLChB_StampaFraseDaSottoporre->setChecked(true);

    MLGB_FineRapporto = new core::TML_GroupBox(u"Opzioni \"Visita medica di fine rapporto\""_qs, o);
    MLGB_FineRapporto->setObjectName(u"MLGB_FineRapporto"_qs);
    auto *fine = new QVBoxLayout(MLGB_FineRapporto);
    MLChB_NonRilevabiliPatologie =
        OpzioneIdoneita(MLGB_FineRapporto, fine, u"MLChB_NonRilevabiliPatologie",
                        u"Non rilevabili patologie correlabili con l'attività lavorativa"_qs);
    MLChB_InformativaAccertamentiAnniSuccessivi =
        OpzioneIdoneita(MLGB_FineRapporto, fine, u"MLChB_InformativaAccertamentiAnniSuccessivi",
                        u"Informativa accertamenti periodici ad esclusione patologie"_qs);
    // Hidden until CaricaOpzioni has read a visit and found it to be one of end of employment.
    MLGB_FineRapporto->hide();

    PSB_Conferma = core::CreaPulsanteRapido(ui.P_Bottom, u"PSB_Conferma"_qs, u"&Conferma"_qs);
    PSB_Conferma->hide();
    connect(PSB_Conferma, &QToolButton::clicked, this, &TF_StampaIdoneita::PSB_ConfermaClick);

    // Above the closing stretch of the options.
    auto *opzioni = static_cast<QVBoxLayout *>(o->layout());
    // The insertion index is computed again for each group, so the last item stays last and the
    // groups keep this order: with 4 items in the layout they go to positions 3, 4 and 5. The
    // casts give the list one element type, which a braced list in a range-for needs.
    for (QWidget *w : {static_cast<QWidget *>(RG_DTStampaIdoneita), static_cast<QWidget *>(gruppo),
                       static_cast<QWidget *>(MLGB_FineRapporto)})
        opzioni->insertWidget(opzioni->count() - 1, w);
    // The children are collected at this moment, so an option control created after this line
    // would be left out of the key routing.
    InstradaTasti(o->findChildren<QWidget *>());
    // Without the composer the certificate cannot be written.
    ui.PSB_Genera->setEnabled(GetCompositoreCertificatoIdoneita() != nullptr);
    if (!ui.PSB_Genera->isEnabled())
        ui.PSB_Genera->setToolTip(u"La composizione del certificato non è disponibile in questa versione."_qs);
}

TF_StampaIdoneita::~TF_StampaIdoneita() = default;

// The variant of the heading is switched on after the base has loaded its prototype, and for one
// customer alone; the others keep what the base loaded.
void TF_StampaIdoneita::CaricaPrototipoBase()
{
    TF_NewEditorRTF::CaricaPrototipoBase();
    if (core::IsClienteVelmar())
        SetVarianteIntestazione(true);
}

// Three outcomes for the option row: read, its values go to the boxes; absent without an error,
// the boxes keep their state silently; failed, the same but with a log line and a message. The
// visit is read in all three cases.
void TF_StampaIdoneita::CaricaOpzioni()
{
    TF_NewEditorRTF::CaricaOpzioni();
    // Set again after the base call, so that the presence of the composer has the last word on the
    // button.
    ui.PSB_Genera->setEnabled(GetCompositoreCertificatoIdoneita() != nullptr);
    records::TR_Stampe_Idoneita_Opzioni o(m_db);
    if (o.Carica()) {
        records::MostraOpzioniStampa(o, *this);
        // Ticking a box from code emits no clicked signal, so the handler is run by hand to bring
        // the window in line with the options just shown.
        MLChB_SalvaDocumentoClick();
        // Today's date wins if the row has both flags set; with neither set the current choice
        // stays.
        if (o.GetDataOdierna())
            RB_DataOdierna->setChecked(true);
        else if (o.GetDataVisitaMedica())
            RB_DataVisitaMedica->setChecked(true);
        MLChB_Privacy->setChecked(o.GetInformativaPrivacy());
        MLChB_Ricorso->setChecked(o.GetRicorsoInidoneita());
        MLChB_DichDip->setChecked(o.GetDichiarazioniResponsabilitaDipendente());
        MLChB_StampaContrattoLavoro->setChecked(o.GetStampaContrattoLavoro());
        MLChB_StampaFraseDaSottoporre->setChecked(o.GetDaSottoporreNuovaVisitaMedica());
        MLChB_StampaPreviaEsecuzioneAccPS->setChecked(o.GetPreviaEsecuzioneAccertamentiPrevistiPs());
        MLChB_StampaDataConsegna->setChecked(o.GetDataConsegna());
        MLChB_StampaIdoMansCtrlToss->setChecked(o.GetIdoneitaMansioniControlliTossicologici());
        MLCHB_StampaFirmaDatoreLavoro->setChecked(o.GetIdoneitaFirmaDatoreLavoro());
        MLCHB_StampaPromVisFinRap->setChecked(o.GetPromemoriaVisitaFineRapporto());
        MLChB_StampaDatiStabilimento->setChecked(o.GetDatiStabilimento());
        MLChB_RischiSuUnaRiga->setChecked(o.GetRischiSuUnaRiga());
    } else if (!o.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "fitness-certificate options not read:" << o.GetUltimoErrore();
        core::MostraMessaggio(u"Impossibile leggere le opzioni di stampa dell'idoneità."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, o.GetUltimoErrore());
    }
    // The visit printed.
    m_visite = std::make_unique<records::TRL_Visita>(m_db);
    core::TFiltroVisita filtro;
    filtro.SetCodice(int(GetCodiceVisita()));
    // A visit code of 0 or less skips the read altogether. That leaves no error text either, so it
    // counts as "not found" and not as a failed read.
    const bool trovata = GetCodiceVisita() > 0 && m_visite->Carica(filtro, {}, false, true);
    m_erroreVisita.clear();
    // The error is cleared first and then kept for a failed read alone, so that the failure of an
    // earlier visit cannot block the generation of this one.
    if (!trovata && !m_visite->GetUltimoErrore().isEmpty()) {
        m_erroreVisita = m_visite->GetUltimoErrore();
        qCWarning(registroVisita).noquote() << "visit" << GetCodiceVisita()
                                            << "of the certificate not read:" << m_erroreVisita;
    }
    // The order of the test matters: the current record is asked for only after a successful read.
    m_fineRapporto = trovata && m_visite->GetCorrente()->IsFineRapporto();
    MLGB_FineRapporto->setVisible(m_fineRapporto);
    // These two boxes follow the visit just read: ticked for an end of employment, cleared for any
    // other visit.
    MLChB_NonRilevabiliPatologie->setChecked(m_fineRapporto);
    MLChB_InformativaAccertamentiAnniSuccessivi->setChecked(m_fineRapporto);
    if (m_fineRapporto) {
        // No new visit and no further exams after the end of employment.
        MLChB_StampaFraseDaSottoporre->setChecked(false);
        // Both clearings must come after the stored options have been shown, or the row would tick
        // the boxes again.
        MLChB_StampaPreviaEsecuzioneAccPS->setChecked(false);
    }
}

// The row is read before it is written, so a value this method does not set goes back as it was
// stored. A row that does not exist yet gives no error and takes the saving branch too. The base's
// own saving runs at the end in every case, even after a failure here.
void TF_StampaIdoneita::SalvaOpzioni()
{
    records::TR_Stampe_Idoneita_Opzioni o(m_db);
    // A stored row that cannot be read is not overwritten with the window's keys alone.
    if (!o.Carica() && !o.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "fitness-certificate options not saved, their row unread:"
                                            << o.GetUltimoErrore();
        core::MostraMessaggio(u"Impossibile salvare le opzioni di stampa dell'idoneità."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, o.GetUltimoErrore());
    } else {
        records::LeggiOpzioniStampa(*this, o);
        o.SetDataOdierna(RB_DataOdierna->isChecked());
        o.SetDataVisitaMedica(RB_DataVisitaMedica->isChecked());
        o.SetInformativaPrivacy(MLChB_Privacy->isChecked());
        o.SetRicorsoInidoneita(MLChB_Ricorso->isChecked());
        o.SetDichiarazioniResponsabilitaDipendente(MLChB_DichDip->isChecked());
        o.SetStampaContrattoLavoro(MLChB_StampaContrattoLavoro->isChecked());
        // An end-of-employment visit cleared these two: their stored choice stays.
        if (Visita() && !m_fineRapporto) {
            // The test needs the visit still loaded, which is why m_visite is released after the
            // saving and not before. Without a visit these two keep their stored values as well.
            o.SetDaSottoporreNuovaVisitaMedica(MLChB_StampaFraseDaSottoporre->isChecked());
            o.SetPreviaEsecuzioneAccertamentiPrevistiPs(MLChB_StampaPreviaEsecuzioneAccPS->isChecked());
        }
        o.SetDataConsegna(MLChB_StampaDataConsegna->isChecked());
        o.SetIdoneitaMansioniControlliTossicologici(MLChB_StampaIdoMansCtrlToss->isChecked());
        o.SetIdoneitaFirmaDatoreLavoro(MLCHB_StampaFirmaDatoreLavoro->isChecked());
        o.SetPromemoriaVisitaFineRapporto(MLCHB_StampaPromVisFinRap->isChecked());
        o.SetDatiStabilimento(MLChB_StampaDatiStabilimento->isChecked());
        o.SetRischiSuUnaRiga(MLChB_RischiSuUnaRiga->isChecked());
        if (!o.Salva())
            core::MostraMessaggio(u"Impossibile salvare le opzioni di stampa dell'idoneità."_qs, {core::mbOk},
                                  core::TipoMessaggio::Errore, o.GetUltimoErrore());
    }
    // From here on Visita() gives nullptr until CaricaOpzioni runs again.
    m_visite.reset();
    TF_NewEditorRTF::SalvaOpzioni();
}

// The record stays owned by m_visite: use the pointer at once and don't keep it across
// CaricaOpzioni or SalvaOpzioni, which replace or release the list. The null test covers the time
// before the first load, the count an empty result.
records::TR_Visita *TF_StampaIdoneita::Visita() const
{
    return m_visite && m_visite->Conta() ? m_visite->Elemento(0) : nullptr;
}

// A snapshot of the boxes, both this window's and the common ones of the base; ticks changed
// afterwards do not reach it. The date choice travels as one flag: dataVisitaMedica false means
// today's date.
OpzioniCertificatoIdoneita TF_StampaIdoneita::Opzioni() const
{
    OpzioniCertificatoIdoneita o;
    o.rischiSuUnaRiga = MLChB_RischiSuUnaRiga->isChecked();
    o.firmaAutografa = ui.MLChB_StampaFirmaAutografa->isChecked();
    o.datiStabilimento = MLChB_StampaDatiStabilimento->isChecked();
    o.promemoriaFineRapporto = MLCHB_StampaPromVisFinRap->isChecked();
    o.firmaDatoreLavoro = MLCHB_StampaFirmaDatoreLavoro->isChecked();
    o.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
    o.informativaAccertamentiSuccessivi = MLChB_InformativaAccertamentiAnniSuccessivi->isChecked();
    o.nonRilevabiliPatologie = MLChB_NonRilevabiliPatologie->isChecked();
    o.idoneitaControlliTossicologici = MLChB_StampaIdoMansCtrlToss->isChecked();
    o.dataConsegna = MLChB_StampaDataConsegna->isChecked();
    o.logo = ui.MLChB_StampaLogo->isChecked();
    o.comuneEmissioneDottore = ui.MLChB_ComuneEmissioneDottoreStudio->isChecked();
    o.previaEsecuzioneAccertamenti = MLChB_StampaPreviaEsecuzioneAccPS->isChecked();
    o.dataVisitaMedica = RB_DataVisitaMedica->isChecked();
    o.daSottoporreNuovaVisita = MLChB_StampaFraseDaSottoporre->isChecked();
    o.contrattoLavoro = MLChB_StampaContrattoLavoro->isChecked();
    o.dichiarazioniDipendente = MLChB_DichDip->isChecked();
    o.ricorsoInidoneita = MLChB_Ricorso->isChecked();
    o.informativaPrivacy = MLChB_Privacy->isChecked();
    return o;
}

// Runs the base's part first, then empties the editor and lets the composer fill it. Failures are
// reported once the editor is visible again, and the warnings come last.
void TF_StampaIdoneita::PSB_GeneraClick()
{
    CompositoreCertificatoIdoneita *compositore = GetCompositoreCertificatoIdoneita();
    if (!compositore)
        return;
    // A visit that could not be read is told, not shown as an empty certificate.
    if (!Visita() && !m_erroreVisita.isEmpty()) {
        // This return comes before the editor is cleared, so a document composed earlier stays on
        // screen.
        core::MostraMessaggio(core::MessaggioTabellaNonLetta(u"VISITE"_qs, m_erroreVisita), {core::mbOk},
                              core::TipoMessaggio::Errore);
        return;
    }
    TF_NewEditorRTF::PSB_GeneraClick();
    // The editor stays hidden while the composer writes, so the text is not redrawn piece by
    // piece.
    ui.JVRE_Doc->clear();
    ui.JVRE_Doc->hide();
    // Override cursors are stacked: each one set needs one restore. Don't add a return between
    // here and the restore, or the wait cursor would remain on the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    core::Esito esito;
    // The composer gets this list to fill; without the clearing the warnings of the previous
    // generation would be shown again.
    Avvertimenti().clear();
    if (records::TR_Visita *visita = Visita())
        esito = compositore->ScriviCertificatoIdoneita(*ui.JVRE_Doc, *visita, GetTipoDocumento(), Avvertimenti(),
                                                       Opzioni());
    QApplication::restoreOverrideCursor();
    // Shown on failure too, with whatever the composer had written by then. The cursor is already
    // restored, so the message below does not appear under a wait cursor.
    ui.JVRE_Doc->show();
    if (!esito)
        core::MostraMessaggio(esito.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, esito.dettagli);
    MostraAvvertimenti();
}

void TF_StampaIdoneita::PSB_ConfermaClick() { accept(); }

// Starts from the base's shortcuts. The generate command is removed when there is no composer,
// since a shortcut does not pass through the disabled button. The lambda holds this, so the table
// must not outlive the window.
core::ComandiRapidi TF_StampaIdoneita::GetComandiRapidi()
{
    core::ComandiRapidi c = TF_NewEditorRTF::GetComandiRapidi();
    c.stampa = [this](QObject *) { PSB_StampaClick(); };
    if (!GetCompositoreCertificatoIdoneita())
        c.genera = nullptr;
    return c;
}

} // namespace vorkan::forms
