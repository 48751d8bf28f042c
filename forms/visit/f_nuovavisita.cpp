/*
 * Asks for the data of a new visit and has it created. ApriNuovaVisita sets the order: the
 * employee's programme is read and the lists are filled, the dialog runs, and only an accepted
 * dialog goes on to create the visit. Inside the dialog a change runs downwards, from exam to
 * visit type to reason, through handlers that call the next one themselves. They share
 * m_visitaMedica and the three type flags, which decide the fields shown and, later, the values
 * stored. The functions that read the programme and create the visit touch no control of the
 * dialog; they work on the values passed to them.
 */
#include "forms/visit/f_nuovavisita.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/db/database.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"
#include "forms/visit/registro.h"
#include "records/company/azienda.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/settings/personalizzazioni.h"
#include "services/creazionevisita.h"
#include "services/programmanuovavisita.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace vorkan::forms {

using namespace core;

namespace {

// The mark is part of the caption in the exam list, so code that needs the bare name strips it
// first: "(*) VISITA MEDICA" becomes "VISITA MEDICA".
const QString kMarcaEsame = u"(*) "_qs;
// Added in front of a caption by riempiPeriodicita and removed again by ControllaDati; both need
// the exact text, blanks included.
const QString kMarcaPeriodicita = u" (**) "_qs;
// The medical visit is recognised by its description, not by a code. Renaming that entry in the
// exam table would hide the visit type and reason fields.
const QString kVisitaMedica = u"VISITA MEDICA"_qs;

// The reasons after which a further description is asked for.
bool ChiedeAltroMotivo(int tipo, int motivo)
{
    // Reason codes are read per visit type: 3 and 5 ask for a description under both types, 4 only
    // under type 2, and 6 only under type 3.
    if (tipo == 2)
        return QList<int>{3, 4, 5, 7, 8}.contains(motivo);
    if (tipo == 3)
        return QList<int>{2, 3, 5, 6}.contains(motivo);
    // Any other type, including 0 for no choice, asks for nothing.
    return false;
}

void SelezionaPerCodice(QComboBox *combo, int codice)
{
    // A code that is not in the list gives -1 and so clears the selection. A change of index emits
    // the signal, and the matching handler runs unless the caller has blocked it.
    combo->setCurrentIndex(combo->findData(codice));
}

} // namespace

// Only builds the controls. The exam, periodicity and type lists are empty until Prepara has run,
// so it must come before exec.
TF_NuovaVisita::TF_NuovaVisita(QWidget *parent, Database *db)
    : DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"TF_NuovaVisita"_qs);
    setWindowTitle(u"Nuova Visita"_qs);
    costruisci();
}

TF_NuovaVisita::~TF_NuovaVisita() = default;

void TF_NuovaVisita::costruisci()
{
    auto *pannello = new QWidget(this);
    auto *griglia = new QGridLayout(pannello);
    MLDTE_DataVis = CreaControllo<TML_DTEdit>(pannello, u"MLDTE_DataVis"_qs);
    MLDTE_DataVis->SetConDateNulle(true);
    MLCB_Esame = CreaControllo<QComboBox>(pannello, u"MLCB_Esame"_qs);
    SB_AddEsame = CreaPulsanteRapido(pannello, u"SB_AddEsame"_qs, u"+"_qs);
    SB_AddEsame->setToolTip(u"Inserisce nuovo Esame"_qs);
    MLCB_Periodicita = CreaControllo<QComboBox>(pannello, u"MLCB_Periodicita"_qs);
    L_TipoVisita = CreaEtichetta(pannello, u"L_TipoVisita"_qs, u"Tipo Visita"_qs);
    MLCB_TipoVisita = CreaControllo<QComboBox>(pannello, u"MLCB_TipoVisita"_qs);
    L_MotivoVisita = CreaEtichetta(pannello, u"L_MotivoVisita"_qs, u"Motivazione"_qs);
    MLCB_MotivoVisita = CreaControllo<QComboBox>(pannello, u"MLCB_MotivoVisita"_qs);
    MLE_AltroMotivoVisita = CreaControllo<TML_Edit>(pannello, u"MLE_AltroMotivoVisita"_qs);
    MLE_AltroMotivoVisita->ImpostaLunghezzaMassima(60);
    MLChB_Duplica = CreaControllo<TML_CheckBox>(pannello, u"MLChB_Duplica"_qs);
    MLChB_Duplica->setText(u"Duplica i dati dalla visita precedente (se presente)"_qs);
    // Copying from the previous visit is the default; CreaVisita passes the state of the box on as
    // p.copia.
    MLChB_Duplica->setChecked(true);

    griglia->addWidget(CreaEtichetta(pannello, u"L_DataVis"_qs, u"Data"_qs), 0, 0);
    griglia->addWidget(MLDTE_DataVis, 0, 1, Qt::AlignLeft);
    griglia->addWidget(CreaEtichetta(pannello, u"L_Esame"_qs, u"Esame"_qs), 1, 0);
    griglia->addWidget(MLCB_Esame, 1, 1);
    griglia->addWidget(SB_AddEsame, 1, 2);
    griglia->addWidget(CreaEtichetta(pannello, u"L_Periodicita"_qs, u"Periodicità"_qs), 2, 0);
    griglia->addWidget(MLCB_Periodicita, 2, 1);
    griglia->addWidget(L_TipoVisita, 3, 0);
    griglia->addWidget(MLCB_TipoVisita, 3, 1);
    griglia->addWidget(L_MotivoVisita, 4, 0);
    griglia->addWidget(MLCB_MotivoVisita, 4, 1);
    griglia->addWidget(MLE_AltroMotivoVisita, 5, 1);
    griglia->addWidget(MLChB_Duplica, 6, 1);
    auto *nota1 = CreaEtichetta(pannello, u"L_Nota1"_qs,
                                u"(*) Esame previsto dal Programma di  Sorveglianza  Sanitaria impostato nel Reparto "
                                "o Dipendente"_qs);
    auto *nota2 = CreaEtichetta(pannello, u"L_Nota2"_qs,
                                u"(**) Periodicità prevista per l'Esame selezionato nel Programma Sorv. Sanitaria "
                                "del Reparto / Dipen."_qs);
    griglia->addWidget(nota1, 7, 0, 1, 3);
    griglia->addWidget(nota2, 8, 0, 1, 3);
    ImpostaMinimo(MLCB_Esame, {300, 0});

    auto *fondo = new QWidget(this);
    PSB_Salva = CreaPulsante(fondo, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Annulla = CreaPulsante(fondo, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    DisponiSuPulsanti(this, pannello, fondo, PSB_Salva, PSB_Annulla, 6, 6);

    // These fields belong to the medical visit alone. No exam is chosen at the start, so they stay
    // hidden until the change handlers show them.
    for (QWidget *w : std::initializer_list<QWidget *>{L_TipoVisita, MLCB_TipoVisita, L_MotivoVisita, MLCB_MotivoVisita,
                                                       MLE_AltroMotivoVisita})
        w->hide();

    // The handlers are connected once all the controls exist, since a change of exam also touches
    // the periodicity, type, reason and description fields.
    connect(MLCB_Esame, &QComboBox::currentIndexChanged, this, &TF_NuovaVisita::MLCB_EsameChange);
    connect(MLCB_TipoVisita, &QComboBox::currentIndexChanged, this, &TF_NuovaVisita::MLCB_TipoVisitaChange);
    connect(MLCB_MotivoVisita, &QComboBox::currentIndexChanged, this, &TF_NuovaVisita::MLCB_MotivoVisitaChange);
    connect(SB_AddEsame, &QToolButton::clicked, this, &TF_NuovaVisita::SB_AddEsameClick);
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_NuovaVisita::I_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_NuovaVisita::I_AnnullaClick);
    InstradaTasti({MLDTE_DataVis, MLCB_Esame, MLCB_Periodicita, MLCB_TipoVisita, MLCB_MotivoVisita,
                   MLE_AltroMotivoVisita, MLChB_Duplica});
}

void TF_NuovaVisita::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    ComandiRapidi comandi;
    // The keys go through the same slots as the buttons, so a confirmation from the keyboard
    // passes the same checks.
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// Loads what the dialog needs and returns false when the settings or a list cannot be read; the
// user has been told by then, so the caller can simply stop. Call it once per dialog:
// m_periodicita is appended to, and a second call would double its entries.
bool TF_NuovaVisita::Prepara(int azienda, int dipendente, const QString &dottore, const QDate &dataVisita)
{
    m_azienda = azienda;
    m_dipendente = dipendente;
    m_dottore = dottore;
    AvvioNuovaVisita avvio;
    if (!AvviaNuovaVisita(dipendente, dataVisita, avvio, m_db))
        return false;
    m_dataPreimpostata = avvio.dataPreimpostata;
    m_programma = avvio.periodicita;
    SB_AddEsame->setVisible(IsModificaTabelleConsentita());
    MLDTE_DataVis->ImpostaData(avvio.data);
    const QStringList &marcati = avvio.esami;

    // Held to the end of the method. Without it, filling the list or resetting its index would run
    // MLCB_EsameChange, which rebuilds the periodicity list from m_periodicita while that is still
    // empty.
    const QSignalBlocker bloccoEsame(MLCB_Esame);
    TRL_Esame esami(m_db);
    TRL_Scadenza scadenze(m_db);
    // Both loads run before the loop looks at either result; the first failure in list order is
    // the one reported.
    for (const Esito &e : {CaricaComponente(esami, MLCB_Esame, marcati), CaricaComponente(scadenze, MLCB_Periodicita)})
        if (!e) {
            Informa(e.messaggio, e.dettagli);
            return false;
        }
    // Nothing is preselected, so the user has to make a choice before the confirmation goes
    // through.
    MLCB_Esame->setCurrentIndex(-1);
    // Keeps the plain captions and codes, in table order, as the source from which
    // riempiPeriodicita rebuilds the list for each exam. Taking them later would pick up captions
    // that already carry a mark.
    for (int i = 0; i < MLCB_Periodicita->count(); ++i)
        m_periodicita.append({MLCB_Periodicita->itemText(i), MLCB_Periodicita->itemData(i).toInt()});
    MLCB_Periodicita->setCurrentIndex(-1);
    {
        // Keeps MLCB_TipoVisitaChange from running while the list is filled and then reset to no
        // selection.
        const QSignalBlocker bloccoTipo(MLCB_TipoVisita);
        CaricaCombo(TOL_TipoVisita(), MLCB_TipoVisita);
        MLCB_TipoVisita->setCurrentIndex(-1);
    }
    return true;
}

QString TF_NuovaVisita::DescrizioneEsame() const
{
    return QString(MLCB_Esame->currentText()).remove(kMarcaEsame).trimmed();
}

// Rebuilds the periodicity list with the given caption marked and moved to the top, and keeps the
// user's choice. With captions A, B, C and C planned, the list becomes " (**) C", A, B. An empty
// argument restores the plain list.
void TF_NuovaVisita::riempiPeriodicita(const QString &marcata)
{
    // Both values are taken before the list is cleared. The code finds the same entry again after
    // the reordering, and the separate flag records that nothing was chosen.
    const int scelta = GetOggettoSelezionato(MLCB_Periodicita).toInt();
    const bool nessuna = MLCB_Periodicita->currentIndex() < 0;
    QList<QPair<QString, int>> voci = m_periodicita;
    for (auto &v : voci)
        if (!marcata.isEmpty() && v.first == marcata)
            v.first = kMarcaPeriodicita + v.first;
    // A sorted list: the mark's leading blank puts it first.
    std::stable_sort(voci.begin(), voci.end(), [](const auto &a, const auto &b) {
        // The comparison only tells marked from unmarked captions; the stable sort leaves the rest
        // in the order of the code table.
        return a.first.startsWith(kMarcaPeriodicita) && !b.first.startsWith(kMarcaPeriodicita);
    });
    MLCB_Periodicita->clear();
    for (const auto &v : voci)
        MLCB_Periodicita->addItem(v.first, v.second);
    // Needed because a combo box selects the first entry added to an empty list; without the
    // reset, that interval would look chosen by the user.
    if (nessuna)
        MLCB_Periodicita->setCurrentIndex(-1);
    else
        SelezionaPerCodice(MLCB_Periodicita, scelta);
}

// Marks the interval planned for the chosen exam, but does not select it, and shows or hides the
// fields of the medical visit.
void TF_NuovaVisita::MLCB_EsameChange()
{
    const QString testo = MLCB_Esame->currentText();
    const QString esame = QString(testo).remove(kMarcaEsame);
    QString marcata;
    if (testo.contains(kMarcaEsame)) {
        // The programme is searched by exam name and the first matching row wins. If there is
        // none, marcata stays empty and no interval is marked.
        const auto riga = std::find_if(m_programma.cbegin(), m_programma.cend(),
                                       [&](const auto &r) { return r.first == esame; });
        if (riga != m_programma.cend())
            marcata = riga->second;
    }
    riempiPeriodicita(marcata);
    m_visitaMedica = esame == kVisitaMedica;
    L_TipoVisita->setVisible(m_visitaMedica);
    MLCB_TipoVisita->setVisible(m_visitaMedica);
    if (!m_visitaMedica) {
        // The type is cleared so that one chosen earlier does not linger behind a hidden field.
        // The signal is blocked because the handler is called below in any case and would
        // otherwise run twice.
        const QSignalBlocker blocco(MLCB_TipoVisita);
        MLCB_TipoVisita->setCurrentIndex(-1);
    }
    // Called directly, since the type's index may not have changed while the visibility of the
    // reason still depends on the new m_visitaMedica.
    MLCB_TipoVisitaChange();
}

void TF_NuovaVisita::MLCB_TipoVisitaChange()
{
    L_MotivoVisita->setVisible(m_visitaMedica);
    MLCB_MotivoVisita->setVisible(m_visitaMedica);
    const int tipo = GetOggettoSelezionato(MLCB_TipoVisita).toInt();
    // At most one of the three flags is true; with no type chosen the code is 0 and all are false.
    m_preventiva = tipo == 1;
    m_periodica = tipo == 2;
    m_straordinaria = tipo == 3;
    {
        // Clearing and refilling would otherwise call MLCB_MotivoVisitaChange on passing
        // selections; the call at the end sees the final one.
        const QSignalBlocker blocco(MLCB_MotivoVisita);
        MLCB_MotivoVisita->clear();
        if (m_visitaMedica) {
            const int elenco = m_straordinaria ? 3 : m_periodica ? 2 : m_preventiva ? 1 : 0;
            // The pointer may be null, and the reason list then stays empty. The options object is
            // released right after its entries have been loaded into the combo box.
            if (const std::unique_ptr<TOL_OpzioniVisita> motivi = MotiviDelTipoVisita(elenco))
                CaricaCombo(*motivi, MLCB_MotivoVisita);
        }
        MLCB_MotivoVisita->setCurrentIndex(-1);
        // With this practice setting on, a periodic visit starts with reason 1 selected; otherwise
        // the reason is left to the user.
        if (m_periodica && records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetVIS_MED_PER_IDO_MAN))
            SelezionaPerCodice(MLCB_MotivoVisita, 1);
    }
    MLCB_MotivoVisitaChange();
}

void TF_NuovaVisita::MLCB_MotivoVisitaChange()
{
    // Type 1 is passed on as 0, because it has no reason that asks for a further description.
    const int tipo = m_periodica ? 2 : m_straordinaria ? 3 : 0;
    MLE_AltroMotivoVisita->setVisible(m_visitaMedica && ChiedeAltroMotivo(tipo, GetOggettoSelezionato(MLCB_MotivoVisita).toInt()));
}

void TF_NuovaVisita::SB_AddEsameClick()
{
    // The new entry is edited in the table dialog first; unless that is confirmed, the exam list
    // is left alone.
    TR_Esame voce(tstrInsert, m_db);
    quint8 tipoTesto = 0;
    if (ModificaTabella(voce, tipoTesto) != EsitoDialogo::Confermato)
        return;
    TRL_Esame esami(m_db);
    if (const Esito e = CaricaComponente(esami, MLCB_Esame); !e) {
        Informa(e.messaggio, e.dettagli);
        return;
    }
    // Signals are not blocked here, so selecting the new exam also updates the periodicity list
    // and the type fields through MLCB_EsameChange.
    SelezionaPerCodice(MLCB_Esame, voce.GetCODICE());
}

// Gathers all the objections, one per line, so the user sees them together; an empty string means
// the data can be confirmed. The reason and its further description are not required.
QString TF_NuovaVisita::ControllaDati() const
{
    QString righe;
    if (!const_cast<TML_DTEdit *>(MLDTE_DataVis)->LeggiData().isValid())
        righe += u"Data non impostata.\r\n"_qs;
    if (GetOggettoSelezionato(MLCB_Esame).toInt() == 0)
        righe += u"Esame non impostato.\r\n"_qs;
    // The mark is removed so that the test for a composite interval, and the message that quotes
    // it, work on the plain caption.
    const QString periodicita = QString(MLCB_Periodicita->currentText()).remove(kMarcaPeriodicita);
    if (GetOggettoSelezionato(MLCB_Periodicita).toInt() == 0)
        righe += u"Periodicità non impostata.\r\n"_qs;
    else if (services::IsPeriodicitaComposta(periodicita))
        righe += u"Periodicità "_qs + periodicita + u", impostare quella corretta.\r\n"_qs;
    // The type is asked for only where its field is shown; for other exams CreaVisita stores 0.
    if (m_visitaMedica && GetOggettoSelezionato(MLCB_TipoVisita).toInt() == 0)
        righe += u"Tipo Visita non impostata.\r\n"_qs;
    return righe;
}

void TF_NuovaVisita::I_ConfermaClick()
{
    const QString righe = ControllaDati();
    if (!righe.isEmpty()) {
        (void)MostraMessaggio(righe, {mbOk}, TipoMessaggio::Informazioni);
        // The dialog stays open with the entries as they are, so only what is missing has to be
        // filled in.
        return;
    }
    accept();
}

// Returns false only when the practice settings are not loaded. The lists in avvio are appended
// to, so the caller should pass a fresh structure.
bool AvviaNuovaVisita(int dipendente, const QDate &dataChiamante, AvvioNuovaVisita &avvio, Database *db)
{
    const records::TR_Personalizzazioni *impostazioni = records::PersonalizzazioniCaricate();
    if (!impostazioni) {
        Informa(u"Impostazioni dello studio non leggibili."_qs);
        return false;
    }
    avvio.dataPreimpostata = impostazioni->GetMAN_DAT_ULT_VIS();
    // With the setting on, the visit starts from the caller's date, otherwise from today. It is
    // settled here because the programme below is read for this date.
    avvio.data = avvio.dataPreimpostata ? dataChiamante : Oggi();
    // A programme that cannot be read marks nothing; the dialog opens all the same, and says so.
    services::ProgrammaNuovaVisita programma;
    if (const Esito letto = services::CaricaProgrammaNuovaVisita(dipendente, avvio.data, false, programma, db); !letto) {
        qCWarning(registroVisita).noquote() << "programme of employee" << dipendente << "not read:" << letto.messaggio;
        Errore(u"Impossibile leggere il programma sanitario del dipendente: gli esami previsti non sono segnati."_qs,
               letto.dettagli.isEmpty() ? letto.messaggio : letto.messaggio + u'\n' + letto.dettagli);
        // Drops any rows a failed read may have left, so that a partial programme is not shown as
        // the whole one.
        programma.righe.clear();
    }
    // A row feeds three lists: exam with interval code, exam name alone for the marks, and exam
    // with interval caption. The dialog uses the caption, which is what it compares with the
    // entries of its periodicity list.
    for (const services::RigaProgramma &r : std::as_const(programma.righe)) {
        avvio.programma.append({r.esame, r.codiceScadenza});
        avvio.esami << r.esame;
        avvio.periodicita.append({r.esame, r.scadenza});
    }
    return true;
}

bool CreaVisitaConfermata(records::ParametriNuovaVisita p, bool dataPreimpostata, bool alzaUltimaVisita,
                          QDate &dataVisita, int &codiceNuovo, Database *db, const AggiuntaNuovaVisita &aggiunta)
{
    // Reset first, so that any refusal or failure below leaves the caller with 0 and not the code
    // of an earlier visit.
    codiceNuovo = 0;
    p.dottore = services::DottoreDellaVisita(p.codiceAzienda, p.dottore, db);
    if (p.codiceEsame == 0 || p.codiceScadenza == 0 || !p.dataVisita.isValid())
        return false; // the confirmation refuses these; no visit without them
    int codice = 0;
    const Esito esito = services::CreaNuovaVisita(p, alzaUltimaVisita, codice, db, aggiunta);
    if (!esito) {
        qCWarning(registroVisita).noquote() << "new visit of employee" << p.codiceDipendente
                                            << "not created:" << esito.messaggio;
        (void)MostraMessaggio(records::MessaggioErroreNuovaVisita + esito.messaggio, {mbOk},
                              TipoMessaggio::Informazioni);
        return false;
    }
    codiceNuovo = codice;
    // With the preset date in use, the date just confirmed goes back to the caller, who can offer
    // it for the next visit; otherwise the caller's date is not touched.
    if (dataPreimpostata)
        dataVisita = p.dataVisita;
    return true;
}

// Runs after the dialog has closed, reading controls that still hold their values. For that reason
// the further description is tested with isVisibleTo(this), which asks about the field's own
// state: isVisible would be false for every control of a closed dialog.
bool TF_NuovaVisita::CreaVisita(int &codiceNuovo, QDate &dataVisita, const AggiuntaNuovaVisita &aggiunta)
{
    records::ParametriNuovaVisita p;
    p.conGiudizio = m_visitaMedica;
    p.codiceAzienda = m_azienda;
    p.codiceDipendente = m_dipendente;
    p.codiceEsame = GetOggettoSelezionato(MLCB_Esame).toInt();
    p.codiceScadenza = GetOggettoSelezionato(MLCB_Periodicita).toInt();
    // Type and reason are stored as 0 for any exam other than the medical visit.
    p.tipoVisita = m_visitaMedica ? GetOggettoSelezionato(MLCB_TipoVisita).toInt() : 0;
    p.tipoPeriodica = m_visitaMedica ? GetOggettoSelezionato(MLCB_MotivoVisita).toInt() : 0;
    // A further reason typed and then hidden by another choice is not stored.
    p.motivo = MLE_AltroMotivoVisita->isVisibleTo(this) ? MLE_AltroMotivoVisita->text() : QString();
    p.dataVisita = MLDTE_DataVis->LeggiData();
    p.descrizioneEsame = DescrizioneEsame();
    p.dottore = m_dottore;
    p.copia = MLChB_Duplica->isChecked();
    // The third argument looks for the words anywhere in the caption, so the mark need not be
    // stripped; m_visitaMedica, in contrast, requires the whole name to be equal.
    return CreaVisitaConfermata(p, m_dataPreimpostata, MLCB_Esame->currentText().contains(kVisitaMedica), dataVisita,
                                codiceNuovo, m_db, aggiunta);
}

bool ApriNuovaVisita(int azienda, int dipendente, const QString &dottore, QDate &data, int &codiceNuovo,
                     QWidget *parent, Database *db, const AggiuntaNuovaVisita &aggiunta)
{
    codiceNuovo = 0;
    TF_NuovaVisita dialogo(parent ? parent : QApplication::activeWindow(), db);
    // If Prepara fails the dialog is not shown. A cancelled dialog gives the same answer: false,
    // with codiceNuovo at 0 and the date unchanged.
    if (!dialogo.Prepara(azienda, dipendente, dottore, data) || dialogo.exec() != QDialog::Accepted)
        return false;
    return dialogo.CreaVisita(codiceNuovo, data, aggiunta);
}

} // namespace vorkan::forms
