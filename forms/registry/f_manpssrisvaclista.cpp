/*
 * Lists the job roles with a mark on those that have a protocol, and lets the user edit, clear,
 * copy or merge protocols. Carica fills the list and sets the marks; selecting a role runs
 * LV_MansioniClick, which shows its exams, risks and vaccinations and decides which copy buttons
 * are usable. The mark kept in the list items is shared state: Marcate turns it into the names
 * handed to the selection dialogs, and UnisciProtocolli tests it before a merge. Code that writes
 * a protocol must therefore bring the marks up to date, through aggiornaVoce, marca or a new
 * Carica.
 */
#include "forms/registry/f_manpssrisvaclista.h"

#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/icone.h"
#include "forms/registry/f_mansioniesamiscadenze.h"
#include "records/company/mansioni.h"
#include "services/protocollimansioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace records;

namespace {

// Item data role of the protocol mark. Qt::UserRole itself holds the job role's code, so the mark
// takes the next number.
constexpr int kMarca = Qt::UserRole + 1;

void mostraErrore(const core::Esito &e) { MostraErroreLettura(e.messaggio + u"\r\n"_qs + e.dettagli); }

} // namespace

TF_ManPssRisVacLista::TF_ManPssRisVacLista(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"F_ManPssRisVacLista"_qs);
    setWindowTitle(u"Mansioni -> Protocollo Sanitario (massivo)"_qs);
    resize(760, 520);
    LV_Mansioni = new QListWidget(this);
    LV_Mansioni->setObjectName(u"LV_Mansioni"_qs);
    LV_Mansioni->setMinimumWidth(200);
    LV_Mansioni->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto etichetta = [this](const QString &nome) {
        auto *l = new QLabel(this);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        return l;
    };
    L_MansionePss = etichetta(u"L_MansionePss"_qs);
    L_MansioneRis = etichetta(u"L_MansioneRis"_qs);
    L_MansioneVacc = etichetta(u"L_MansioneVacc"_qs);
    auto pulsante = [this](const QString &nome, const QString &testo, void (TF_ManPssRisVacLista::*slot)()) {
        auto *b = new QPushButton(testo, this);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    PSB_Nuovo = pulsante(u"PSB_Nuovo"_qs, u"&Nuovo"_qs, &TF_ManPssRisVacLista::PSB_NuovoClick);
    PSB_Modifica = pulsante(u"PSB_Modifica"_qs, u"&Modifica"_qs, &TF_ManPssRisVacLista::PSB_ModificaClick);
    PSB_Cancella = pulsante(u"PSB_Cancella"_qs, u"&Cancella"_qs, &TF_ManPssRisVacLista::PSB_CancellaClick);
    PSB_Copia = pulsante(u"PSB_Copia"_qs, u"C&opia"_qs, &TF_ManPssRisVacLista::PSB_CopiaClick);
    PSB_CopiaSoloPSS = pulsante(u"PSB_CopiaSoloPSS"_qs, u"Co&pia\n(Solo PSS)"_qs,
                                &TF_ManPssRisVacLista::PSB_CopiaSoloPSSClick);
    PSB_CopiaDaPiuMansioni = pulsante(u"PSB_CopiaDaPiuMansioni"_qs, u"Cop&ia \n(Da più mansioni)"_qs,
                                      &TF_ManPssRisVacLista::PSB_CopiaDaPiuMansioniClick);
    PSB_Esci = pulsante(u"PSB_Esci"_qs, u"&Esci"_qs, nullptr);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::reject);
    // With nothing selected there is neither a source nor a destination, so the three copy buttons
    // start disabled until LV_MansioniClick knows what the selected role holds.
    for (QPushButton *b : {PSB_Copia, PSB_CopiaSoloPSS, PSB_CopiaDaPiuMansioni})
        b->setEnabled(false);

    auto *dettagli = new QGridLayout;
    const QStringList titoli{u"Programma Sorveglianza Sanitaria"_qs, u"Rischi"_qs, u"Vaccinazioni"_qs};
    const QList<QLabel *> etichette{L_MansionePss, L_MansioneRis, L_MansioneVacc};
    for (int i = 0; i < 3; ++i) {
        dettagli->addWidget(new QLabel(titoli[i], this), 0, i);
        dettagli->addWidget(etichette[i], 1, i);
    }
    dettagli->setRowStretch(1, 1);
    auto *centro = new QHBoxLayout;
    centro->addWidget(LV_Mansioni);
    centro->addLayout(dettagli, 1);
    auto *barra = new QHBoxLayout;
    for (QPushButton *b : {PSB_Nuovo, PSB_Modifica, PSB_Cancella, PSB_Copia, PSB_CopiaSoloPSS, PSB_CopiaDaPiuMansioni})
        barra->addWidget(b);
    barra->addStretch();
    barra->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(centro, 1);
    layout->addLayout(barra);
    // Both signals are needed: a click on the item that is already current emits no
    // currentItemChanged, and moving by keyboard emits no itemClicked.
    connect(LV_Mansioni, &QListWidget::itemClicked, this, &TF_ManPssRisVacLista::LV_MansioniClick);
    connect(LV_Mansioni, &QListWidget::currentItemChanged, this, &TF_ManPssRisVacLista::LV_MansioniClick);
    connect(LV_Mansioni, &QListWidget::itemDoubleClicked, this, &TF_ManPssRisVacLista::PSB_ModificaClick);
}

bool TF_ManPssRisVacLista::Carica()
{
    // Filling the list can change the current item, and currentItemChanged would run the queries
    // of LV_MansioniClick on a half-filled list. The blocker holds until the method returns.
    const QSignalBlocker blocco(LV_Mansioni);
    core::TRL_Mansione mansioni;
    const core::Esito caricate = core::CaricaListView(mansioni, LV_Mansioni);
    if (!caricate.ok) {
        mostraErrore(caricate);
        return false;
    }
    // Three queries for the whole list, not three loads per job role.
    QSet<int> conProtocollo;
    const core::Esito letti = services::MansioniConProtocollo(conProtocollo);
    if (!letti.ok) {
        mostraErrore(letti);
        return false;
    }
    // Marking is a lookup by code: with {3, 7} in the set, the item of code 7 is marked and that
    // of code 5 is not.
    for (int i = 0; i < LV_Mansioni->count(); ++i)
        marca(LV_Mansioni->item(i), conProtocollo.contains(LV_Mansioni->item(i)->data(Qt::UserRole).toInt()));
    return true;
}

// Reads the marks on the items, not the tables, so the answer is as fresh as the last marca call.
// An item without the data gives an invalid QVariant, whose toBool is false, and counts as having
// no protocol.
QStringList TF_ManPssRisVacLista::Marcate(bool conProtocollo) const
{
    QStringList nomi;
    for (int i = 0; i < LV_Mansioni->count(); ++i)
        if (LV_Mansioni->item(i)->data(kMarca).toBool() == conProtocollo)
            nomi << LV_Mansioni->item(i)->text();
    return nomi;
}

// Sets flag and icon together, so that what the user sees and what Marcate and UnisciProtocolli
// test cannot drift apart. The null QIcon takes the icon away.
void TF_ManPssRisVacLista::marca(QListWidgetItem *voce, bool conProtocollo)
{
    voce->setData(kMarca, conProtocollo);
    voce->setIcon(conProtocollo ? core::IconaEsito(true) : QIcon());
}

// Rereads the role's rows instead of assuming what a write did, so the mark is right after a
// failed write too. On a failed read the old mark stays.
bool TF_ManPssRisVacLista::aggiornaVoce(QListWidgetItem *voce)
{
    services::RigheProtocolloMansione righe;
    const core::Esito e = services::CaricaProtocolloMansione(voce->data(Qt::UserRole).toInt(), righe);
    if (!e.ok) {
        mostraErrore(e);
        return false;
    }
    marca(voce, !righe.Vuoto());
    return true;
}

void TF_ManPssRisVacLista::LV_MansioniClick()
{
    const QListWidgetItem *voce = LV_Mansioni->currentItem();
    // No current item counts as code 0, which leaves labels and buttons as they are.
    const int mansione = voce ? voce->data(Qt::UserRole).toInt() : 0;
    if (mansione == 0)
        return;
    TRL_Mansioni_Esami_Scadenza esami;
    TRL_Mansioni_Rischi rischi;
    TRL_Mansioni_Vaccinazioni vaccini;
    QString pss, ris, vac;
    // One line per exam with the periodicity in brackets: "Audiometria" and "Annuale" give
    // "Audiometria (Annuale)".
    if (CaricaPerMansione(esami, mansione))
        for (int i = 0; i < esami.Conta(); ++i)
            pss += esami.Elemento(i)->GetEsame()->GetDESCRIZ() + u" ("_qs
                + esami.Elemento(i)->GetScadenza()->GetDESCRIZ() + u")\n"_qs;
    if (CaricaPerMansione(rischi, mansione))
        for (int i = 0; i < rischi.Conta(); ++i)
            ris += rischi.Elemento(i)->GetRischio()->GetDESCRIZ() + u"\n"_qs;
    if (CaricaPerMansione(vaccini, mansione))
        for (int i = 0; i < vaccini.Conta(); ++i)
            vac += core::GetDescrizioneVaccinazione(vaccini.Elemento(i)->GetCOD_VAC()) + u' '
                + core::GetDescrizioneObbligoVaccinale(vaccini.Elemento(i)->GetTIP_OBB()) + u"\n"_qs;
    // Each list keeps its own last error, so they are looked at after the three reads and the
    // first one found is told. Returning before a label is set means that texts and buttons change
    // together or not at all.
    for (const QString &errore : {esami.GetUltimoErrore(), rischi.GetUltimoErrore(), vaccini.GetUltimoErrore()})
        if (!errore.isEmpty()) {
            MostraErroreLettura(errore);
            return;
        }
    L_MansionePss->setText(pss);
    L_MansioneRis->setText(ris);
    L_MansioneVacc->setText(vac);
    // A role with rows can be copied from, one without can be merged into, never both. With 0
    // exams, 2 risks and 0 vaccinations the sum is 2: both copies are enabled, the merge is not.
    const bool trovate = esami.Conta() + rischi.Conta() + vaccini.Conta() > 0;
    PSB_Copia->setEnabled(trovate);
    PSB_CopiaSoloPSS->setEnabled(trovate);
    PSB_CopiaDaPiuMansioni->setEnabled(!trovate);
}

int TF_ManPssRisVacLista::mansioneScelta()
{
    const QListWidgetItem *voce = LV_Mansioni->currentItem();
    if (!voce) {
        core::Informa(u"Mansione non selezionata"_qs);
        return 0;
    }
    const int mansione = voce->data(Qt::UserRole).toInt();
    if (mansione <= 0)
        core::Informa(u"Mansione non valorizzata"_qs);
    // A negative code comes back as 0 after the message, max(-1, 0) = 0, so callers have to test
    // for 0 only.
    return std::max(mansione, 0);
}

void TF_ManPssRisVacLista::PSB_NuovoClick()
{
    // Code 0 asks for a new protocol. The call does not give back which role was edited, so the
    // whole list is read again rather than one item.
    if (ModificaProtocolloMansioni(Marcate(true), 0, this))
        (void)Carica();
}

void TF_ManPssRisVacLista::PSB_ModificaClick()
{
    const int mansione = mansioneScelta();
    if (mansione == 0 || !ModificaProtocolloMansioni({}, mansione, this))
        return;
    // The same item stays current, so no signal would refresh the labels and the slot is called
    // directly.
    if (aggiornaVoce(LV_Mansioni->currentItem()))
        LV_MansioniClick();
}

void TF_ManPssRisVacLista::PSB_CancellaClick()
{
    const int mansione = mansioneScelta();
    if (mansione == 0
        || core::MostraMessaggio(u"Sei sicuro di voler cancellare il protocollo della mansione selezionata?"_qs,
                                 {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
            != core::mbSi)
        return;
    // Clearing is a write of an empty set of rows, with no exams, risks or vaccinations in it.
    const core::Esito e = services::ScriviProtocolloMansione(mansione, {});
    if (!e.ok)
        MostraErroreMemorizzazione(e.dettagli);
    // Runs after a failed write as well, so that mark and labels follow what the tables hold, not
    // what was asked.
    if (aggiornaVoce(LV_Mansioni->currentItem()))
        LV_MansioniClick();
}

void TF_ManPssRisVacLista::CopiaProtocollo(bool tutto)
{
    // Nothing is written for a job role the user did not choose.
    const QListWidgetItem *voce = LV_Mansioni->currentItem();
    const int sorgente = voce ? voce->data(Qt::UserRole).toInt() : 0;
    if (sorgente <= 0)
        return;
    QList<core::VoceElenco> scelte;
    // The marked roles are passed as the ones to leave out, so a copy goes to roles without a
    // protocol. The source, being marked, is left out with them.
    if (!SelezionaMansioni(Marcate(true), scelte, this))
        return;
    services::RigheProtocolloMansione righe;
    core::Esito e = services::CaricaProtocolloMansione(sorgente, righe);
    if (!e.ok) {
        mostraErrore(e);
        return;
    }
    // A copy of the exams alone drops the other two kinds. From a source with 0 exams and 2 risks
    // nothing remains, righe.Vuoto() is true and the roles written end up unmarked.
    if (!tutto) {
        righe.rischi.clear();
        righe.vaccinazioni.clear();
    }
    QStringList errori;
    QSet<int> scritte;
    // Each destination is written on its own: a failure is noted under the role's name and the
    // loop goes on, so some roles may be written and others not.
    for (const core::VoceElenco &s : scelte) {
        e = services::ScriviProtocolloMansione(s.oggetto.toInt(), righe);
        if (e.ok)
            scritte.insert(s.oggetto.toInt());
        else
            errori << s.testo + u": "_qs + e.dettagli;
    }
    // A written job role holds the rows copied, a failed one kept its own: no read needed.
    for (int i = 0; i < LV_Mansioni->count(); ++i)
        if (scritte.contains(LV_Mansioni->item(i)->data(Qt::UserRole).toInt()))
            marca(LV_Mansioni->item(i), !righe.Vuoto());
    if (!errori.isEmpty())
        MostraErroreMemorizzazione(errori.join(u"\r\n"_qs));
}

void TF_ManPssRisVacLista::UnisciProtocolli()
{
    QListWidgetItem *voce = LV_Mansioni->currentItem();
    const int destinazione = voce ? voce->data(Qt::UserRole).toInt() : 0;
    // The mark is tested here too, not only through the disabled button, because the write would
    // put the union in place of the role's own rows.
    if (destinazione <= 0 || voce->data(kMarca).toBool())
        return;
    // Only marked roles can be sources, so here the unmarked ones are left out, the reverse of
    // CopiaProtocollo.
    QStringList esclusi = Marcate(false);
    esclusi << voce->text();
    QList<core::VoceElenco> scelte;
    if (!SelezionaMansioni(esclusi, scelte, this) || scelte.isEmpty())
        return;
    QList<int> sorgenti;
    for (const core::VoceElenco &s : scelte)
        sorgenti << s.oggetto.toInt();
    services::RigheProtocolloMansione unione;
    // The write runs only after a successful merge, so a partial union is not stored, and e holds
    // the one error to tell in either case.
    core::Esito e = services::UnisciProtocolliMansioni(sorgenti, unione);
    if (e.ok)
        e = services::ScriviProtocolloMansione(destinazione, unione);
    if (!e.ok)
        MostraErroreMemorizzazione(e.dettagli);
    if (aggiornaVoce(voce))
        LV_MansioniClick();
}

void ApriProtocolliMansioni(QWidget *parent)
{
    TF_ManPssRisVacLista finestra(parent);
    // The window is shown only when both list and marks could be read; Carica has already told the
    // fault otherwise.
    if (finestra.Carica())
        finestra.exec();
}

} // namespace vorkan::forms
