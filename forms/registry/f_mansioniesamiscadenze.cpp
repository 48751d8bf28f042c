/*
 * Edits the default protocol of one or more job roles, or acts as a plain job-role picker,
 * depending on the editor flag. The constructor only builds the controls, so Carica has to succeed
 * before the dialog is run: it fills the lists and, for an existing job role, selects its stored
 * rows. Confirmation passes through Controlla, and Salva then writes the choices on screen for
 * each ticked job role. The rows read at the opening stay in m_caricati, from which Salva takes
 * back what the screen has no slot or control for. The two free functions at the end follow this
 * order.
 */
#include "forms/registry/f_mansioniesamiscadenze.h"

#include "core/base/conversioni.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/db/database.h"
#include "core/identity/ricerche.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/coppieesami.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/voci.h"
#include "records/company/mansioni.h"
#include "records/company/protocolli.h"
#include "services/protocollimansioni.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace vorkan::forms {

using namespace records;

namespace {

QList<int> codiciSpuntati(const QListWidget *elenco)
{
    QList<int> c;
    for (const core::VoceElenco &v : core::ElementiSpuntati(elenco))
        c << v.oggetto.toInt();
    return c;
}

// Works for any row list that CaricaPerMansione accepts and that has GetUltimoErrore. The error
// text is set only on failure, so a chain of calls that stops at the first failure holds the
// message of that one.
template<class L> bool caricaDi(L &lista, int mansione, QString &errore)
{
    if (CaricaPerMansione(lista, mansione))
        return true;
    errore = lista.GetUltimoErrore();
    return false;
}

} // namespace

// What the job role edited held when the dialog opened.
struct TF_MansioniEsamiScadenzeRischiVaccinazioni::Caricati {
    struct Esame {
        int esame, periodicita, tipoVisita;
    };
    // Holds all the rows read, in reading order, not just those with a slot: index 0 is the first
    // slot, and the entries from SlotEsami on exist nowhere on screen.
    QList<Esame> esami;
    // The vaccine code comes first, the obligation second.
    QList<std::pair<int, int>> vaccinazioni;
};

TF_MansioniEsamiScadenzeRischiVaccinazioni::TF_MansioniEsamiScadenzeRischiVaccinazioni(bool editor,
                                                                                       const QStringList &esclusi,
                                                                                       int codiceMansione,
                                                                                       QWidget *parent)
    : DialogoConferma(parent, u"PSB_Conferma"_qs, u"PSB_Annulla"_qs)
    , Esami(this, SlotEsami, u"MLCB_Esami"_qs, u"MLCB_Periodicita"_qs)
    , PSB_Conferma(I_Conferma)
    , PSB_Annulla(I_Annulla)
    , m_editor(editor)
    , m_codiceMansione(codiceMansione)
    , m_caricati(std::make_unique<Caricati>())
{
    setObjectName(u"F_MansioniEsamiScadenzeRischiVaccinazioni"_qs);
    setWindowTitle(u"Mansioni -> Prog. Sorv. San. - Rischi - Vaccinazioni"_qs);
    // The excluded names are parked in a dynamic property because the list they apply to is empty
    // until Carica fills it.
    setProperty("esclusi", esclusi);

    P_Gestione = new QWidget(this);
    P_Gestione->setObjectName(u"P_Gestione"_qs);
    L_Mansioni = new QLabel(u"Mansioni"_qs, P_Gestione);
    L_Mansioni->setObjectName(u"L_Mansioni"_qs);
    SB_AddMansione = CreaPulsanteNuovaVoce(P_Gestione, u"SB_AddMansione"_qs, u"Inserisce nuova mansione"_qs);
    ChLB_Mansioni = new QListWidget(P_Gestione);
    ChLB_Mansioni->setObjectName(u"ChLB_Mansioni"_qs);
    ChLB_Mansioni->setMinimumSize(300, 200);
    L_MansioniSelezionate = new QLabel(P_Gestione);
    L_MansioniSelezionate->setObjectName(u"L_MansioniSelezionate"_qs);
    L_MansioniSelezionate->setWordWrap(true);
    auto *gestione = new QVBoxLayout(P_Gestione);
    auto *testa = new QHBoxLayout;
    testa->addWidget(L_Mansioni);
    testa->addWidget(SB_AddMansione);
    testa->addStretch();
    gestione->addLayout(testa);
    gestione->addWidget(ChLB_Mansioni, 1);
    gestione->addWidget(L_MansioniSelezionate);

    P_Protocollo = new QWidget(this);
    P_Protocollo->setObjectName(u"P_Protocollo"_qs);
    SB_AddRischiDip = CreaPulsanteNuovaVoce(P_Protocollo, u"SB_AddRischiDip"_qs, u"Inserisce nuovo rischio"_qs);
    ChLB_Rischi = new QListWidget(P_Protocollo);
    ChLB_Rischi->setObjectName(u"ChLB_Rischi"_qs);
    ChLB_Rischi->setMinimumWidth(240);
    SB_AddEsame = CreaPulsanteNuovaVoce(P_Protocollo, u"SB_AddEsame"_qs, u"Inserisce nuovo esame"_qs);
    SB_SelProStd = core::CreaPulsanteRapido(P_Protocollo, u"SB_SelProStd"_qs, u"Protocollo std"_qs);
    SB_SelProStd->setToolTip(u"Selezione protocollo standard"_qs);
    // Counted from 1, for the grid row as well as the object name: EliminaEsame reads the number
    // back from the end of the name to find the slot, so the names must keep that form.
    for (int n = 1; n <= SlotEsami; ++n) {
        QToolButton *b = core::CreaPulsanteRapido(P_Protocollo, u"SB_DelEsame"_qs + QString::number(n), u"-"_qs);
        connect(b, &QToolButton::clicked, this, &TF_MansioniEsamiScadenzeRischiVaccinazioni::EliminaEsame);
        Esami.Griglia->addWidget(b, n, 2);
        SB_DelEsame << b;
    }
    auto *vaccinazioni = new QGridLayout;
    vaccinazioni->addWidget(new QLabel(u"Vaccinazione"_qs, P_Protocollo), 0, 0);
    vaccinazioni->addWidget(new QLabel(u"Obbligatorietà"_qs, P_Protocollo), 0, 1);
    // Row 0 holds the two headings, so slot n sits in row n while its index in the two member
    // lists is n - 1.
    for (int n = 1; n <= SlotVaccinazioni; ++n) {
        auto *vaccino = new core::TML_ComboBox(P_Protocollo);
        vaccino->setObjectName(u"MLCB_Vaccinazioni"_qs + QString::number(n));
        auto *obbligo = new core::TML_ComboBox(P_Protocollo);
        obbligo->setObjectName(u"MLCB_ObblVaccinazioni"_qs + QString::number(n));
        vaccinazioni->addWidget(vaccino, n, 0);
        vaccinazioni->addWidget(obbligo, n, 1);
        MLCB_Vaccinazioni << vaccino;
        MLCB_ObblVaccinazioni << obbligo;
    }
    auto *rischi = new QVBoxLayout;
    auto *testaRischi = new QHBoxLayout;
    testaRischi->addWidget(new QLabel(u"Rischi"_qs, P_Protocollo));
    testaRischi->addWidget(SB_AddRischiDip);
    testaRischi->addStretch();
    rischi->addLayout(testaRischi);
    rischi->addWidget(ChLB_Rischi, 1);
    auto *esami = new QVBoxLayout;
    auto *testaEsami = new QHBoxLayout;
    testaEsami->addWidget(new QLabel(u"Prog. Sorv. Sanitaria"_qs, P_Protocollo));
    testaEsami->addWidget(SB_AddEsame);
    testaEsami->addWidget(SB_SelProStd);
    testaEsami->addStretch();
    esami->addLayout(testaEsami);
    esami->addLayout(Esami.Griglia);
    esami->addLayout(vaccinazioni);
    esami->addStretch();
    auto *protocollo = new QHBoxLayout(P_Protocollo);
    protocollo->addLayout(rischi, 1);
    protocollo->addLayout(esami, 2);

    P_Bottom = new QWidget(this);
    P_Bottom->setObjectName(u"P_Bottom"_qs);
    auto *fondo = new QVBoxLayout(P_Bottom);
    fondo->setContentsMargins(0, 0, 0, 0);
    fondo->addWidget(Pulsanti());

    auto *corpo = new QHBoxLayout;
    corpo->addWidget(P_Gestione, 1);
    corpo->addWidget(P_Protocollo, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(corpo, 1);
    layout->addWidget(P_Bottom);

    if (!m_editor) {
        // Selection mode: the job-role list alone, as wide as its panel.
        P_Protocollo->hide();
        SB_AddMansione->hide();
        resize(520, 520);
    } else {
        resize(1000, 640);
    }
    // The editor flag is part of the condition because this call would otherwise show again the
    // button hidden above in selection mode. The next two buttons need no such test: they are
    // children of P_Protocollo and stay out of sight while it is hidden.
    SB_AddMansione->setVisible(m_editor && core::IsModificaTabelleConsentita());
    SB_AddRischiDip->setVisible(core::IsModificaTabelleConsentita());
    SB_AddEsame->setVisible(core::IsModificaTabelleConsentita());

    // itemChanged is also emitted for ticks set by code, not just for those made by the user, so
    // the slot can run while the list is being filled.
    connect(ChLB_Mansioni, &QListWidget::itemChanged, this,
            &TF_MansioniEsamiScadenzeRischiVaccinazioni::ChLB_MansioniClick);
    connect(SB_AddMansione, &QToolButton::clicked, this,
            &TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_AddMansioneClick);
    connect(SB_AddRischiDip, &QToolButton::clicked, this,
            &TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_AddRischiDipClick);
    connect(SB_AddEsame, &QToolButton::clicked, this, &TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_AddEsameClick);
    connect(SB_SelProStd, &QToolButton::clicked, this, &TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_SelProStdClick);
    QList<QWidget *> tasti = Esami.Controlli();
    tasti << ChLB_Mansioni << ChLB_Rischi;
    for (int n = 0; n < SlotVaccinazioni; ++n)
        tasti << MLCB_Vaccinazioni[n] << MLCB_ObblVaccinazioni[n];
    InstradaTasti(tasti);
}

// Defined here and not in the header because the unique_ptr can destroy a Caricati only where that
// type is complete.
TF_MansioniEsamiScadenzeRischiVaccinazioni::~TF_MansioniEsamiScadenzeRischiVaccinazioni() = default;

// The order matters: the lists must be full before caricaMansione looks up stored codes in them. A
// failed step ends the loading at once, after its message has been shown.
bool TF_MansioniEsamiScadenzeRischiVaccinazioni::Carica()
{
    auto fallita = [](const core::Esito &e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    };
    core::TRL_Mansione mansioni;
    if (const core::Esito e = core::CaricaCheckListBox(mansioni, ChLB_Mansioni); !e.ok)
        return fallita(e);
    const QStringList esclusi = property("esclusi").toStringList();
    // Runs from the end because taking an item moves the later ones up by one row, and a forward
    // loop would skip the next. takeItem gives the item up to the caller, hence the delete. Names
    // are compared exactly, including case.
    for (int i = ChLB_Mansioni->count() - 1; i >= 0; --i)
        if (esclusi.contains(ChLB_Mansioni->item(i)->text()))
            delete ChLB_Mansioni->takeItem(i);
    if (!m_editor)
        return true;
    core::TRL_RischioDipendente rischi;
    if (const core::Esito e = core::CaricaCheckListBox(rischi, ChLB_Rischi); !e.ok)
        return fallita(e);
    if (const core::Esito e = Esami.Carica(false); !e.ok)
        return fallita(e);
    // Each slot gets its own copy of the two lists, with no vaccine chosen for it here.
    for (int n = 0; n < SlotVaccinazioni; ++n) {
        RiempiCombo(MLCB_Vaccinazioni[n], VociVaccinazioni());
        RiempiCombo(MLCB_ObblVaccinazioni[n], VociObblighiVaccinali());
    }
    // With code 0 there are no stored rows to read, and the new protocol starts from the lists
    // just filled.
    return m_codiceMansione == 0 || caricaMansione();
}

bool TF_MansioniEsamiScadenzeRischiVaccinazioni::caricaMansione()
{
    // The job role being edited is fixed: the button here and the list below are disabled, so that
    // the user can neither add nor tick another one.
    SB_AddMansione->setEnabled(false);
    // A job role made invisible since still shows, ticked.
    SpuntaVoce(ChLB_Mansioni, m_codiceMansione, core::GetDescrizioneMansione(m_codiceMansione));
    ChLB_MansioniClick();
    ChLB_Mansioni->setEnabled(false);

    QString errore;
    TRL_Mansioni_Esami_Scadenza esami;
    TRL_Mansioni_Rischi rischi;
    TRL_Mansioni_Vaccinazioni vaccinazioni;
    // The reads run in this order and stop at the first failure. No row has been put on screen or
    // into m_caricati by then.
    if (!caricaDi(esami, m_codiceMansione, errore) || !caricaDi(rischi, m_codiceMansione, errore)
        || !caricaDi(vaccinazioni, m_codiceMansione, errore)) {
        MostraErroreLettura(errore);
        return false;
    }
    for (int i = 0; i < esami.Conta(); ++i) {
        const TR_Mansioni_Esami_Scadenze *r = esami.Elemento(i);
        // Recorded before the slot test, so that rows without a slot are kept too. With 17 stored
        // exams the first 15 are shown, and indexes 15 and 16 live only in m_caricati.
        m_caricati->esami.append({r->GetCOD_ESA(), r->GetCOD_SCA(), r->GetTIP_VIM()});
        if (i < SlotEsami)
            if (const core::Esito e = Esami.Seleziona(i, {r->GetCOD_ESA(), r->GetCOD_SCA()}); !e.ok) {
                MostraErroreLettura(e.dettagli.isEmpty() ? e.messaggio : e.dettagli);
                return false;
            }
    }
    // A risk made invisible since shows too, ticked, so that it is kept or unticked.
    for (int i = 0; i < rischi.Conta(); ++i) {
        TR_Mansioni_Rischi *r = rischi.Elemento(i);
        SpuntaVoce(ChLB_Rischi, r->GetCOD_RIS(), r->GetRischio()->GetDESCRIZ());
    }
    for (int i = 0; i < vaccinazioni.Conta(); ++i) {
        const TR_Mansioni_Vaccinazioni *r = vaccinazioni.Elemento(i);
        // As with the exams, each row is recorded first and shown only if it has a slot: a third
        // vaccination is kept but not displayed.
        m_caricati->vaccinazioni.append({r->GetCOD_VAC(), r->GetTIP_OBB()});
        if (i < SlotVaccinazioni) {
            MLCB_Vaccinazioni[i]->setCurrentIndex(core::CercaOggettoCombo(MLCB_Vaccinazioni[i], r->GetCOD_VAC()));
            MLCB_ObblVaccinazioni[i]->setCurrentIndex(
                core::CercaOggettoCombo(MLCB_ObblVaccinazioni[i], r->GetTIP_OBB()));
        }
    }
    return true;
}

QList<core::VoceElenco> TF_MansioniEsamiScadenzeRischiVaccinazioni::MansioniSpuntate() const
{
    return core::ElementiSpuntati(ChLB_Mansioni);
}

void TF_MansioniEsamiScadenzeRischiVaccinazioni::ChLB_MansioniClick()
{
    QStringList nomi;
    for (const core::VoceElenco &v : MansioniSpuntate())
        nomi << v.testo;
    L_MansioniSelezionate->setText(nomi.join(u", "_qs));
}

// In selection mode one ticked job role is enough; the exam checks apply to the editor alone.
// Nothing is shown or changed here, the caller decides what to do with the text.
QString TF_MansioniEsamiScadenzeRischiVaccinazioni::Controlla() const
{
    QString righe;
    if (MansioniSpuntate().isEmpty())
        righe += u"Nessuna mansione selezionata.\r\n"_qs;
    if (!m_editor)
        return righe;
    bool unEsame = false;
    for (int n = 0; n < SlotEsami; ++n) {
        // Exam and periodicity must both be set or both be empty. An exam without periodicity
        // gives true against false and adds a line, as does the reverse; each such slot adds its
        // own.
        const bool esame = MostraTesto(Esami.MLCB_Esame[n]);
        if (esame != MostraTesto(Esami.MLCB_Scadenza[n]))
            righe += u"Esame o Periocità non impostate correttamente\r\n"_qs;
        unEsame = unEsame || esame;
    }
    if (!unEsame)
        righe += u"Nessun esame e periodicità impostata.\r\n"_qs;
    return righe;
}

// The dialog is accepted only with no warning lines. Otherwise they are shown together and it
// stays open with the choices intact.
void TF_MansioniEsamiScadenzeRischiVaccinazioni::I_ConfermaClick()
{
    const QString righe = Controlla();
    if (righe.isEmpty())
        return accept();
    core::MostraMessaggio(u"Attenzione : "_qs + righe, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

bool TF_MansioniEsamiScadenzeRischiVaccinazioni::Salva()
{
    // Stops at the first failure without undoing the job roles already done: with A, B and C
    // ticked and B failing, A is written and C is not attempted.
    for (const core::VoceElenco &m : MansioniSpuntate()) {
        QString errore;
        if (!salvaMansione(m.oggetto.toInt(), errore)) {
            MostraErroreMemorizzazione(errore);
            return false;
        }
    }
    return true;
}

bool TF_MansioniEsamiScadenzeRischiVaccinazioni::salvaMansione(int codice, QString &errore)
{
    // The rows the dialog did not show (beyond the slots, entries no longer listed) stay
    // for the job role it opened on.
    const bool propria = codice == m_codiceMansione;
    // Collects the complete set of rows for the job role before anything is written; the service
    // gets it in a single call.
    services::RigheProtocolloMansione righe;
    QSet<int> esamiScritti;
    // Used for the slots first and for the unseen rows afterwards, so with a repeated exam the
    // choice on screen wins.
    auto aggiungiEsame = [&](int esame, int periodicita, int tipoVisita) {
        // The key holds one row per exam: the first slot's stays.
        if (esamiScritti.contains(esame))
            return;
        esamiScritti.insert(esame);
        righe.esami.append({esame, periodicita, tipoVisita});
    };
    for (int n = 0; n < SlotEsami; ++n) {
        // The exam text alone decides whether a slot counts. Controlla has already made sure that
        // a periodicity goes with it.
        if (!MostraTesto(Esami.MLCB_Esame[n]))
            continue;
        const CoppiaEsame c = Esami.Coppia(n);
        // Zero is the visit kind of a new or changed pair. If exam 12 with periodicity 3 was
        // stored with kind 2, leaving it alone writes (12, 3, 2), while changing the periodicity
        // to 4 finds no match and writes (12, 4, 0).
        int tipo = 0;
        // A pair left as it was keeps its visit kind, which this dialog does not ask.
        if (propria)
            for (const Caricati::Esame &e : m_caricati->esami)
                if (e.esame == c.esame && e.periodicita == c.periodicita) {
                    tipo = e.tipoVisita;
                    break;
                }
        aggiungiEsame(c.esame, c.periodicita, tipo);
    }
    // Without this step, saving would drop the exams past the last slot, which the user never saw.
    // Other job roles do not get them, since those rows belong to the one edited.
    if (propria)
        for (qsizetype i = SlotEsami; i < m_caricati->esami.size(); ++i)
            aggiungiEsame(m_caricati->esami[i].esame, m_caricati->esami[i].periodicita,
                          m_caricati->esami[i].tipoVisita);

    // The stored risks are all in the list (see caricaMansione): the ticked ones are the protocol's.
    righe.rischi = codiciSpuntati(ChLB_Rischi);

    QSet<int> vacciniScritti;
    // Codes of zero or below are left out, and a vaccine already taken is not added twice: if both
    // slots name the same one, the obligation of the first is written.
    auto aggiungiVaccinazione = [&](int vaccino, int obbligo) {
        if (vaccino <= 0 || vacciniScritti.contains(vaccino))
            return;
        vacciniScritti.insert(vaccino);
        righe.vaccinazioni.append({vaccino, obbligo});
    };
    for (int n = 0; n < SlotVaccinazioni; ++n)
        aggiungiVaccinazione(CodiceScelto(MLCB_Vaccinazioni[n]), CodiceScelto(MLCB_ObblVaccinazioni[n]));
    // Stored vaccinations from the third on are carried over in the same way as the exams.
    if (propria)
        for (qsizetype i = SlotVaccinazioni; i < m_caricati->vaccinazioni.size(); ++i)
            aggiungiVaccinazione(m_caricati->vaccinazioni[i].first, m_caricati->vaccinazioni[i].second);

    // The three tables of the job role together, or none of them.
    const core::Esito esito = services::ScriviProtocolloMansione(codice, righe);
    // The error text is touched only on failure; Salva shows it to the user.
    if (!esito.ok)
        errore = esito.dettagli;
    return esito.ok;
}

// Changes the controls only, so nothing is stored until the dialog is confirmed. If a selection
// fails it stops there, and the slots handled before it keep their new values.
void TF_MansioniEsamiScadenzeRischiVaccinazioni::ApplicaProtocolloStandard(const TR_Protocolli_Standard &protocollo)
{
    core::TRL_Esame esami;
    core::TRL_Scadenza scadenze;
    for (int n = 1; n <= SlotEsami; ++n) {
        // Starts as a success so that a protocol with no exam at this number can still set the
        // periodicity. The protocol counts from 1 and the control lists from 0: GetEsame(3) goes
        // to MLCB_Esame[2].
        core::Esito e = core::Esito::riuscito();
        if (protocollo.GetEsame(n) != 0)
            e = core::SelezionaCodice(Esami.MLCB_Esame[n - 1], esami, protocollo.GetEsame(n));
        if (e.ok && protocollo.GetPeriodicita(n) != 0)
            e = core::SelezionaCodice(Esami.MLCB_Scadenza[n - 1], scadenze, protocollo.GetPeriodicita(n));
        if (!e.ok)
            return MostraErroreLettura(e.dettagli.isEmpty() ? e.messaggio : e.dettagli);
    }
}

void TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_SelProStdClick()
{
    // A null pointer means that no protocol was chosen, and the slots stay as they are.
    if (const std::unique_ptr<TR_Protocolli_Standard> p = ScegliProtocolloStandard(this))
        ApplicaProtocolloStandard(*p);
}

void TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_AddMansioneClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::Mansione));
    if (!voce)
        return;
    // The new job role is ticked straight away. Sorting comes before the label update because the
    // label shows the ticked names in list order.
    SpuntaVoce(ChLB_Mansioni, voce->oggetto.toInt(), voce->testo);
    ChLB_Mansioni->sortItems();
    ChLB_MansioniClick();
}

void TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_AddRischiDipClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::RischioDipendente));
    if (!voce)
        return;
    // The new risk is ticked as well, so it belongs to the protocol unless the user unticks it.
    SpuntaVoce(ChLB_Rischi, voce->oggetto.toInt(), voce->testo);
    ChLB_Rischi->sortItems();
}

void TF_MansioniEsamiScadenzeRischiVaccinazioni::SB_AddEsameClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::Esame));
    if (!voce)
        return;
    // The new exam is offered in each slot that still has a list, but selected in none of them.
    for (core::TML_ComboBox *combo : Esami.MLCB_Esame) {
        // An emptied slot stays empty.
        if (combo->count() == 0)
            continue;
        // The choice is remembered by its code and not by its index, because adding and sorting
        // can move it. A slot with no choice is set back to -1, so that it does not end up on some
        // exam.
        const QVariant scelto = core::GetOggettoSelezionato(combo);
        combo->addItem(voce->testo, voce->oggetto);
        combo->model()->sort(0);
        combo->setCurrentIndex(scelto.isValid() ? core::CercaOggettoCombo(combo, scelto) : -1);
    }
}

void TF_MansioniEsamiScadenzeRischiVaccinazioni::EliminaEsame()
{
    // sender() is null when the slot is called directly and not through a signal. The name is then
    // empty, the number becomes 0 and the range test below ends the call.
    const QString nome = sender() ? sender()->objectName() : QString();
    qsizetype cifre = 0;
    // Counts the digits at the end of the name, two at most, which is enough for 15 slots.
    // "SB_DelEsame7" gives one digit and slot 7, "SB_DelEsame12" gives two and slot 12.
    while (cifre < 2 && cifre < nome.size() && nome.at(nome.size() - 1 - cifre).isDigit())
        ++cifre;
    const int n = nome.right(cifre).toInt();
    if (n < 1 || n > SlotEsami)
        return;
    // Clearing removes the items as well as the choice. The slot then shows no text, so Controlla
    // sees it as empty and salvaMansione skips it, and its count of 0 is what SB_AddEsameClick
    // looks for.
    Esami.MLCB_Esame[n - 1]->clear();
    Esami.MLCB_Scadenza[n - 1]->clear();
}

bool ModificaProtocolloMansioni(const QStringList &esclusi, int codiceMansione, QWidget *parent)
{
    TF_MansioniEsamiScadenzeRischiVaccinazioni dialogo(true, esclusi, codiceMansione, parent);
    // If loading fails the dialog never opens; Carica has already shown the reason.
    if (!dialogo.Carica() || dialogo.exec() != QDialog::Accepted)
        return false;
    return dialogo.Salva();
}

bool SelezionaMansioni(const QStringList &esclusi, QList<core::VoceElenco> &scelte, QWidget *parent)
{
    // Code 0 and the false flag give the picker: Carica returns after the job-role list, before
    // the protocol's lists are read.
    TF_MansioniEsamiScadenzeRischiVaccinazioni dialogo(false, esclusi, 0, parent);
    if (!dialogo.Carica() || dialogo.exec() != QDialog::Accepted)
        return false;
    // Appended to what the caller already has in the list; on a failed load or a cancel it is left
    // untouched.
    scelte << dialogo.MansioniSpuntate();
    return true;
}

} // namespace vorkan::forms
