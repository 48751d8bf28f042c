/*
 * Runs the window that fills an Excel template with the allegato 3B or the anonymous health report
 * of a company. The caller builds the window, loads sites and doctor names with CaricaStabilimenti
 * and shows it only if that succeeds. Elabora checks the input, copies the template to the
 * temporary folder and hands the copy to Genera, which loads the figures, fills the sheet and
 * saves it among the company's documents. Pdf takes the same request to a separate report service.
 * The flag m_anonimo decides which data structure is filled and read: m_dati2008 for the anonymous
 * report, m_dati2016 for both 3B layouts.
 */
#include "statutory/widgets/f_allegato3b.h"

#include "core/base/apritorefile.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/excel.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/fileuten.h"
#include "records/company/stabilimento.h"
#include "records/company/widgets/caricacomponente.h"
#include "statutory/compilaexcelallegato3b.h"
#include "statutory/compilaexcelrelazioni.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/relazionesanitariarsm.h"
#include "statutory/widgets/controlli.h"
#include "statutory/widgets/sceltadottore.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::statutory {

namespace {

using controlli::AnnoRiferimentoValido;
using controlli::CampoAnno;
using controlli::ConTesto;
using controlli::kAnnoNonValido;
using controlli::Nominato;
using controlli::Pulsante;

// Read from the practice's settings at each call. Genera goes on only with 1; 2 is reported as
// Open Office and any other value as not set.
int TipoOffice()
{
    return core::Personalizzazione(&core::PersonalizzazioniStudio::GetTIPO_OFFICE);
}

// Shows the Pdf button and, when the window is opened for a company alone, chooses the anonymous
// report in place of the allegato 3B.
bool SanMarino()
{
    return core::Personalizzazione(&core::PersonalizzazioniStudio::GetIS_RSM);
}


} // namespace

// Builds the controls and sets their first state; sites and doctors are still missing until
// CaricaStabilimenti runs. The caller must keep preparazioni alive for as long as the window is in
// use, since the commands load their figures through it.
TF_Allegato3B::TF_Allegato3B(int azienda, bool anonimo, bool protocollo, PreparazioniAllegato3B &preparazioni,
                             QWidget *parent, core::Database *db)
    : QDialog(parent)
    , m_azienda(azienda)
    , m_anonimo(anonimo)
    , m_tipo(anonimo ? u"relazione anonima sanitaria"_qs : u"allegato 3B"_qs)
    , m_prefisso(anonimo ? u"RELAZIONE_ANONINA_SANITARIA_"_qs : u"RELAZIONE_ALL_3B_"_qs)
    , m_preparazioni(preparazioni)
    , m_db(db)
{
    setObjectName(u"F_Allegato3B"_qs);
    setWindowTitle(m_tipo.toUpper());

    MLE_AnnoRif = CampoAnno(this);
    MLE_Cognome = Nominato(new QLineEdit(this), "MLE_Cognome");
    MLE_Nome = Nominato(new QLineEdit(this), "MLE_Nome");
    MLCB_Stabilimento = Nominato(new QComboBox(this), "MLCB_Stabilimento");
    L_Dottori = ConTesto(new QLabel(this), u"Dottore"_qs, "L_Dottori");
    MLCB_Dottori = Nominato(new QComboBox(this), "MLCB_Dottori");
    MLDTE_DaDataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_DaDataVis");
    MLDTE_ADataVis = Nominato(new core::TML_DTEdit(this), "MLDTE_ADataVis");
    // The period may be left empty, so whoever reads these two fields must be ready for an invalid
    // date.
    MLDTE_DaDataVis->SetConDateNulle(true);
    MLDTE_ADataVis->SetConDateNulle(true);

    MLGB_TipoAllegato3B = Nominato(new QGroupBox(u"Tipo allegato 3B"_qs, this), "MLGB_TipoAllegato3B");
    // Qt makes radio buttons exclusive among those with the same parent. Each set therefore
    // belongs to its own group box, and choosing a layout does not clear the protocol option.
    MLRB_Tipo2012 = ConTesto(new QRadioButton(MLGB_TipoAllegato3B), u"D.M. 9 Luglio 2012 - G.U. 173 del 26 Luglio 2012"_qs,
                             "MLRB_Tipo2012");
    MLRB_Tipo2016 = ConTesto(new QRadioButton(MLGB_TipoAllegato3B),
                             u"D.M. 12 Luglio 2016 - G.U. 184 del 12 Luglio 2016"_qs, "MLRB_Tipo2016");
    auto *tipi = new QVBoxLayout(MLGB_TipoAllegato3B);
    tipi->addWidget(MLRB_Tipo2012);
    tipi->addWidget(MLRB_Tipo2016);
    // The layout in force is the one a practice sends.
    MLRB_Tipo2016->setChecked(true);
    // A hidden group keeps its checked button, so the code has to test m_anonimo before it asks
    // which layout is selected.
    MLGB_TipoAllegato3B->setVisible(!anonimo);

    MLChB_ForzaDip3006_3112 = ConTesto(
        new QCheckBox(this), u"Imposta il nr. dip. al 30/06 e 31/12 conteggiandoli tra quelli attivi (se non inseriti)"_qs,
        "MLChB_ForzaDip3006_3112");
    MLChB_StampaProtocolloSanitario =
        ConTesto(new QCheckBox(this), u"Stampa protocollo sanitario"_qs, "MLChB_StampaProtocolloSanitario");
    MLChB_StampaProtocolloSanitario->setChecked(protocollo);
    MLGB_Opzioni = Nominato(new QGroupBox(this), "MLGB_Opzioni");
    MLRB_ProtVisEffettuate = ConTesto(new QRadioButton(MLGB_Opzioni),
                                      u"Protocollo in base a visite effettuate nel periodo"_qs, "MLRB_ProtVisEffettuate");
    MLRB_ProtPSSUltimaVisita = ConTesto(new QRadioButton(MLGB_Opzioni),
                                        u"Protocollo in base a Prog. Sorv. San. ultima visita"_qs,
                                        "MLRB_ProtPSSUltimaVisita");
    MLRB_ProtPSSReparti = ConTesto(new QRadioButton(MLGB_Opzioni), u"Protocollo in base a Prog. Sorv. San. dei reparti"_qs,
                                   "MLRB_ProtPSSReparti");
    MLRB_ProtVisEffettuate->setChecked(true);
    auto *opzioni = new QVBoxLayout(MLGB_Opzioni);
    opzioni->addWidget(MLRB_ProtVisEffettuate);
    opzioni->addWidget(MLRB_ProtPSSUltimaVisita);
    opzioni->addWidget(MLRB_ProtPSSReparti);
    MLChB_TotDipInVisPer = ConTesto(new QCheckBox(this), u"Stampa totali dipendenti per tipo visita / periodicità"_qs,
                                    "MLChB_TotDipInVisPer");
    // The protocol belongs to the anonymous report only. For the allegato 3B the box is hidden but
    // may still be checked, since the caller's value is set in both cases.
    const bool conProtocollo = anonimo;
    MLChB_StampaProtocolloSanitario->setVisible(conProtocollo);

    PSB_Elabora = Pulsante(u"&Elabora"_qs, "PSB_Elabora", this);
    PSB_Pdf = Pulsante(u"&Pdf"_qs, "PSB_Pdf", this);
    PSB_Esci = Pulsante(u"E&sci"_qs, "PSB_Esci", this);
    PSB_Pdf->setVisible(SanMarino());
    // Without a registered report service the button, where visible, is disabled and its tooltip
    // says why.
    if (!GetRelazioneSanitariaRsm()) {
        PSB_Pdf->setEnabled(false);
        PSB_Pdf->setToolTip(core::MessaggioFunzioneNonDisponibile);
    }

    auto *campi = new QGridLayout;
    const std::pair<const char16_t *, QWidget *> righe[] = {
        {u"Anno di riferimento", MLE_AnnoRif}, {u"Cognome medico", MLE_Cognome},  {u"Nome medico", MLE_Nome},
        {u"Stabilimento", MLCB_Stabilimento},  {u"Da Data Visita", MLDTE_DaDataVis}, {u"A Data Visita", MLDTE_ADataVis}};
    // Null when the disease list has rows; the grid then gets no line for it.
    QLabel *avvisoMalattie = controlli::AvvisoElencoMalattie(this, db);
    int r = 0;
    for (const auto &[etichetta, controllo] : righe) {
        campi->addWidget(new QLabel(QString::fromUtf16(etichetta), this), r, 0);
        campi->addWidget(controllo, r++, 1);
        if (controllo == MLE_AnnoRif && avvisoMalattie)
            campi->addWidget(avvisoMalattie, r++, 1);
    }
    campi->addWidget(L_Dottori, r, 0);
    campi->addWidget(MLCB_Dottori, r++, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(PSB_Elabora);
    pulsanti->addWidget(PSB_Pdf);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);
    auto *nota = new QLabel(
        u"NOTA BENE: Per l'Inail i dipendenti sottoposti a sorveglianza comprendono sia i dipendenti attivi al 31/12 "
        "dell'anno di riferimento, sia visitati che non visitati ed anche quelli non attivi, ma visitati nell'anno di "
        "riferimento."_qs,
        this);
    nota->setWordWrap(true);
    auto *documenti = new QLabel(u"Il file Excel generato sarà presente anche nella scheda \"DOCUMENTI\" dell'azienda."_qs, this);
    documenti->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(pulsanti);
    layout->addLayout(campi);
    layout->addWidget(MLGB_TipoAllegato3B);
    layout->addWidget(MLChB_ForzaDip3006_3112);
    layout->addWidget(MLChB_StampaProtocolloSanitario);
    layout->addWidget(MLGB_Opzioni);
    layout->addWidget(MLChB_TotDipInVisPer);
    layout->addWidget(nota);
    layout->addWidget(documenti);
    if (TipoOffice() == 2) {
        auto *openOffice = new QLabel(u"Con Open Office impostare la stampa del foglio su una pagina A4."_qs, this);
        openOffice->setWordWrap(true);
        layout->addWidget(openOffice);
    }
    // The initial states were set before the signals were connected, so the visibility has to be
    // worked out once by hand.
    AggiornaOpzioni();

    connect(MLChB_StampaProtocolloSanitario, &QCheckBox::toggled, this, &TF_Allegato3B::AggiornaOpzioni);
    // Changing a choice makes two buttons emit toggled. AggiornaOpzioni works only from the
    // current state, so the extra call changes nothing.
    for (QRadioButton *b : {MLRB_ProtVisEffettuate, MLRB_ProtPSSUltimaVisita, MLRB_ProtPSSReparti, MLRB_Tipo2012,
                            MLRB_Tipo2016})
        connect(b, &QRadioButton::toggled, this, &TF_Allegato3B::AggiornaOpzioni);
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_Allegato3B::Elabora);
    connect(PSB_Pdf, &QToolButton::clicked, this, &TF_Allegato3B::Pdf);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
}

TF_Allegato3B::~TF_Allegato3B() = default;

// Works out visibility from the controls alone, so it can be called at any time. With the protocol
// checked on an anonymous report the three choices appear, and the totals box joins them unless
// the protocol comes from the departments.
void TF_Allegato3B::AggiornaOpzioni()
{
    const bool protocollo = m_anonimo && MLChB_StampaProtocolloSanitario->isChecked();
    MLGB_Opzioni->setVisible(protocollo);
    MLChB_TotDipInVisPer->setVisible(protocollo && !MLRB_ProtPSSReparti->isChecked());
}

// Must succeed before the window is shown. It has already reported the error when it returns
// false.
bool TF_Allegato3B::CaricaStabilimenti()
{
    records::TRL_Azi_Stabilimento stabilimenti(m_db);
    // The first entry is blank and stands for no particular site; Richiesta then leaves the site
    // unset.
    if (const core::Esito e = records::PopolaCombo(stabilimenti, MLCB_Stabilimento, m_azienda,
                                                   records::PrimaVoceStabilimenti::Vuota);
        !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    const bool piuDottori = core::InstallazionePiuDottori();
    L_Dottori->setVisible(piuDottori);
    MLCB_Dottori->setVisible(piuDottori);
    // With a single doctor the names come from the practice owner's record and the doctor choice
    // stays hidden. With several, they come from the company's occupational doctor.
    if (!piuDottori) {
        records::TRL_FileUten titolare(m_db);
        if (!titolare.Carica({}, true)) {
            core::Errore(u"Dati del titolare non letti."_qs, titolare.GetUltimoErrore());
            return false;
        }
        MLE_Cognome->setText(titolare.Elemento(0)->GetCOG_ALL_3B());
        MLE_Nome->setText(titolare.Elemento(0)->GetNOM_ALL_3B());
        return true;
    }
    records::TRL_Azienda aziende(m_db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(m_azienda);
    if (!aziende.Carica(filtro, true)) {
        core::Errore(u"Azienda non trovata in archivio."_qs, aziende.GetUltimoErrore());
        return false;
    }
    // A company may have no such doctor. The names then stay empty for the user to type, and this
    // is not an error.
    if (records::TR_Dottore *medico = aziende.Elemento(0)->GetDottoreMED_LAV()) {
        MLE_Cognome->setText(medico->GetCOG_ALL_3B());
        MLE_Nome->setText(medico->GetNOM_ALL_3B());
    }
    return RiempiSceltaDottore(MLCB_Dottori, m_db);
}

// Returns an empty text when the template is found, otherwise the message to show. The path in
// modello is meant for use only after an empty answer: it is left untouched when the folder is
// missing, and names a file that was not found when the search fails.
QString TF_Allegato3B::VerificaModello(QString &modello) const
{
    const QString cartella = core::GetCartellaPrototipi();
    if (!QFileInfo(cartella).isDir())
        return u"Cartella prototipi \""_qs + cartella + u"\" non trovata o non raggiungibile.\r\n"_qs
               + u"Controllare il percorso impostato in Utilità -> Personalizzazioni."_qs;
    QString nome;
    // Stays null if neither layout is selected or the catalogue has no such entry. Both cases end
    // in the message below.
    const core::VocePrototipo *voce = nullptr;
    if (m_anonimo)
        voce = core::VoceCatalogo(u"relazione_anonima_sanitaria_rsm"_qs, core::FormatoPrototipo::Foglio);
    else if (MLRB_Tipo2012->isChecked() || MLRB_Tipo2016->isChecked())
        voce = core::VoceCatalogo(MLRB_Tipo2012->isChecked() ? u"schema_allegato_3b_2012"_qs
                                                             : u"schema_allegato_3b_2016"_qs,
                                  core::FormatoPrototipo::Foglio);
    if (voce)
        nome = voce->File();
    // The workbook as XLSX or the practice's older XLS.
    const core::EsitoPrototipo p = voce ? core::CercaPrototipo(*voce) : core::EsitoPrototipo{};
    modello = p.ok ? p.percorso : QDir(cartella).filePath(nome);
    if (nome.isEmpty() || !p.ok)
        return u"File excel di base per "_qs + m_tipo + u" \""_qs + cartella + u"\" non trovato o non raggiungibile.\r\n"_qs
               + u"Controllare il percorso impostato in Utilità -> Personalizzazioni e controllare che sia presente nel "
                 "percorso il file "_qs
               + nome + u" ."_qs;
    return {};
}

// Gathers the window's values into one request for both commands. It does not check the year: text
// that is no number would become 0.
RichiestaAllegato3B TF_Allegato3B::Richiesta() const
{
    RichiestaAllegato3B r;
    r.azienda = m_azienda;
    // The blank entry is recognised by its text, not by its data, and the site keeps the request's
    // initial value.
    if (!MLCB_Stabilimento->currentText().trimmed().isEmpty())
        r.stabilimento = MLCB_Stabilimento->currentData().toInt();
    // Checked by the commands before they get here.
    r.anno = MLE_AnnoRif->text().toInt();
    r.da = MLDTE_DaDataVis->LeggiData();
    r.a = MLDTE_ADataVis->LeggiData();
    r.cognome = MLE_Cognome->text();
    r.nome = MLE_Nome->text();
    r.forzaDipendenti = MLChB_ForzaDip3006_3112->isChecked();
    // isVisibleTo asks whether the control was hidden inside this window, not whether it is on
    // screen now. It is therefore true just when CaricaStabilimenti found an installation with
    // several doctors.
    if (MLCB_Dottori->isVisibleTo(this) && !m_anonimo)
        r.dottore = MLCB_Dottori->currentText();
    return r;
}

// Goes from the cheap checks to the costly work, so a wrong year or a missing template stops it
// before any file is made. The template itself is never opened for writing: Genera works on the
// copy.
void TF_Allegato3B::Elabora()
{
    const core::CursoreAttesa clessidra;
    // Each generation starts afresh: an earlier failure does not block this one.
    m_errori.clear();
    m_giudiziNonDefiniti.clear();
    m_fileGenerato.clear();
    if (!m_anonimo && !MLRB_Tipo2012->isChecked() && !MLRB_Tipo2016->isChecked()) {
        core::Informa(u"Selezionare un tipo di allegato 3B"_qs);
        return;
    }
    if (!AnnoRiferimentoValido(MLE_AnnoRif->text())) {
        core::Informa(kAnnoNonValido);
        return;
    }
    QString modello;
    if (const QString errore = VerificaModello(modello); !errore.isEmpty()) {
        core::Informa(u"Errori riscontrati durante la creazione dell'allegato 3B: \r\n"_qs + errore);
        return;
    }
    // The copy keeps the template's own kind, XLS or XLSX.
    const QString nomeCopia = (m_anonimo                     ? u"relazione_anonima_sanitaria_rsm_moficata."_qs
                               : MLRB_Tipo2012->isChecked() ? u"schema_allegato_3b_2012_modificato."_qs
                                                            : u"schema_allegato_3b_2016_modificato."_qs)
        + QFileInfo(modello).suffix().toLower();
    const QString copia = QDir(core::GetCartellaTemp()).filePath(nomeCopia);
    // A failed copy may leave part of a file behind, so it is removed. Its errors stay in
    // m_errori, and reject shows them again.
    if (!core::CopiaFile(modello, copia, m_errori)) {
        QFile::remove(copia);
        core::Errore(u"Errori occorsi durante la copia del modello."_qs, m_errori.join(u"\r\n"_qs));
        return;
    }
    (void)Genera(copia);
    // Removed whether or not Genera succeeded. By now its Excel object has been destroyed, as it
    // is local to that function.
    QFile::remove(copia);
}

// Returns true only once the workbook is saved. Each failure tells the user before returning, so
// the caller has nothing to add.
bool TF_Allegato3B::Genera(const QString &copia)
{
    const RichiestaAllegato3B richiesta = Richiesta();
    // A list for this load alone, so the message shows just its errors; they join m_errori only if
    // the load fails.
    QStringList errori;
    const bool preparato =
        m_anonimo ? m_preparazioni.CaricaDatiRelazioneAnonima(richiesta, m_dati2008, m_giudiziNonDefiniti, errori)
                  : m_preparazioni.CaricaDatiAllegato3B(richiesta, m_dati2016, m_giudiziNonDefiniti, errori);
    // No file from partial figures.
    if (!preparato) {
        m_errori << errori;
        core::Informa(errori.join(u"\r\n"_qs));
        return false;
    }
    switch (TipoOffice()) {
    case 1:
        break;
    case 2:
        core::Informa(u"Generazione non possibile con Open Office."_qs);
        return false;
    default:
        core::Informa(u"Tipo Office non impostato controllare in Utilità -> Personalizzazioni -> Scheda 2."_qs);
        return false;
    }
    if (!QFileInfo::exists(copia)) {
        core::Informa(u"Il file "_qs + copia + u" non è stato trovato."_qs);
        return false;
    }
    documents::TExcel excel;
    if (const core::Esito e = excel.Create(copia); !e.ok) {
        m_errori << u"Errori occorsi durante il caricamento di Excel : "_qs + excel.GetErrore();
        core::Errore(m_errori.last());
        return false;
    }
    // Warnings do not stop the work: only the result of the filling function decides whether the
    // file is saved.
    QStringList avvisi;
    bool compilato = false;
    if (m_anonimo)
        compilato = CompilaExcelRelazioneAnonima(&excel, m_dati2008, MLChB_StampaProtocolloSanitario->isChecked(),
                                                 MLChB_TotDipInVisPer->isChecked(), avvisi);
    else if (MLRB_Tipo2012->isChecked())
        compilato = CompilaExcelAllegato3B2012(&excel, m_dati2016, avvisi, m_giudiziNonDefiniti);
    else
        compilato = CompilaExcelAllegato3B(&excel, m_dati2016, avvisi, m_giudiziNonDefiniti);
    // This notice is read from the 3B figures, so it is left out for the anonymous report, which
    // fills the other structure.
    if (const QString senzaSesso = AvvisoSenzaSesso(m_dati2016); !m_anonimo && !senzaSesso.isEmpty())
        avvisi << senzaSesso;
    // Comes before the check on the result, so the warnings are seen even when the sheet could not
    // be completed.
    if (!avvisi.isEmpty())
        core::Errore(u"ATTENZIONE!!! Sono stati rilevati i seguenti avvertimenti:\r\n"_qs + avvisi.join(u"\r\n"_qs));
    // A sheet left half filled is not saved.
    if (!compilato)
        return false;

    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(true, false, m_azienda, 0, m_db);
    if (!cartella.ok) {
        m_errori << cartella.errore;
        core::Errore(cartella.errore);
        return false;
    }
    // Taken from the structure loaded in this run, as the other one may be empty or hold older
    // data.
    const QString ragioneSociale = m_anonimo ? m_dati2008.RagioneSociale : m_dati2016.RagioneSociale;
    // For company ALFA SRL, site Sede and year 2023 the 3B name is RELAZIONE_ALL_3B_ALFA
    // SRL_SEDE_2023.xls, before cleaning. With the blank site the SEDE_ part drops out.
    QString nome = m_prefisso + ragioneSociale + u'_';
    if (const QString sito = MLCB_Stabilimento->currentText().trimmed(); !sito.isEmpty())
        nome += sito.toUpper() + u'_';
    nome += MLE_AnnoRif->text() + u".xls"_qs;
    // The name comes from the company's data: it must stay a name inside its folder.
    const QString file = QDir(cartella.percorso).filePath(core::PulisciNomeFile(nome));
    if (const core::Esito e = excel.SalvaConNome(file); !e.ok) {
        core::Informa(u"Errori occorsi durante il salvataggio del file Excel : "_qs + excel.GetErrore());
        return false;
    }
    // Set only after the save succeeded, so an empty value means that the last run of Elabora
    // produced no file. Failing to open the saved file does not count as a failure.
    m_fileGenerato = file;
    (void)core::ApriFile(file);
    return true;
}

// Uses the anonymous report's figures whatever kind of window this is, and needs no template and
// no Excel.
void TF_Allegato3B::Pdf()
{
    RelazioneSanitariaRsm *relazione = GetRelazioneSanitariaRsm();
    if (!relazione)
        return;
    if (!AnnoRiferimentoValido(MLE_AnnoRif->text())) {
        core::Informa(kAnnoNonValido);
        return;
    }
    RichiestaAllegato3B richiesta = Richiesta();
    // The report is asked for without a doctor, even where the window offers a choice.
    richiesta.dottore.clear();
    QStringList errori;
    if (!m_preparazioni.CaricaDatiRelazioneAnonima(richiesta, m_dati2008, m_giudiziNonDefiniti, errori)) {
        core::Informa(errori.join(u"\r\n"_qs));
        return;
    }
    QDate da = richiesta.da, a = richiesta.a;
    // One missing date is enough to replace both: with only a start in March 2023, the last
    // inspection is looked for from 1 January to 31 December 2023. The figures were loaded above
    // with the dates as entered.
    if (!da.isValid() || !a.isValid()) {
        da = QDate(richiesta.anno, 1, 1);
        a = QDate(richiesta.anno, 12, 31);
    }
    QStringList righe;
    relazione->ApriRelazioneSanitariaRsm(m_azienda, m_dati2008, righe, UltimoSopralluogo(m_azienda, da, a, m_db));
}

// Qt comes here on Esc and when the window is closed from its frame, while the Esci button goes to
// accept. The errors are those left by the last Elabora, which clears the list when it starts.
void TF_Allegato3B::reject()
{
    if (!m_errori.isEmpty())
        core::Informa(u"Errori occorsi durante la generazione dell'allegato 3B:\r\n"_qs + m_errori.join(u"\r\n"_qs));
    QDialog::reject();
}

// The window lives on the stack and exec blocks until it closes, so preparazioni need only last
// for this call. If loading fails the window never appears.
void ApriAllegato3B(int azienda, bool anonimo, bool protocollo, PreparazioniAllegato3B &preparazioni, QWidget *parent)
{
    TF_Allegato3B finestra(azienda, anonimo, protocollo, preparazioni, parent);
    if (finestra.CaricaStabilimenti())
        finestra.exec();
}

// Opens the window with the archive's own figures, in the form the practice's settings call for.
// The local object outlives the window because the call below returns only after it has closed.
void ApriAllegato3B(int azienda, QWidget *parent)
{
    const bool rsm = SanMarino();
    PreparazioniArchivio preparazioni;
    ApriAllegato3B(azienda, rsm, !rsm, preparazioni, parent);
}

} // namespace vorkan::statutory
