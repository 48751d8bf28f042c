/*
 * Edits the job roles of a department and what hangs on each of them. One dialog picks a single
 * job role for a row, another ticks several in a check list, and two further entry points hand the
 * protocol and risk rows of one job role to editors shared with other owners. The Apri functions
 * follow one path: fill the dialog, run it modally, and touch the caller's row or list only after
 * it is accepted. A failed fill ends the path before the window is shown. Changes stay in memory,
 * as nothing here writes to the database.
 */
#include "forms/registry/f_repartomansioni.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_pssmultipla.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/voci.h"
#include "records/company/mansionireparto.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace records;

namespace {

// The rows of one job role of the department, and how a new one of them is made.
template<class R, class L> AmbitoRighe<R> ambitoMansione(L &lista, int azienda, int reparto, int mansione)
{
    // Both lambdas capture the three codes by value, so the scope stays usable after this function
    // has returned.
    AmbitoRighe<R> ambito;
    ambito.comprende = [=](const R &r) {
        return r.GetCOD_AZI() == azienda && r.GetCOD_REP() == reparto && r.GetCOD_MAN() == mansione;
    };
    // The database pointer is taken out first because [=] on the reference lista would copy the
    // list itself into the lambda. The database must therefore outlive the scope.
    core::Database *db = lista.GetDatabase();
    // A new row carries just the three owner codes; what it is about, such as COD_RIS for a risk,
    // is set by the code that asked for the row.
    ambito.nuova = [=] {
        auto r = std::make_unique<R>(core::tstrInsert, db);
        r->SetCOD_AZI(azienda);
        r->SetCOD_REP(reparto);
        r->SetCOD_MAN(mansione);
        return r;
    };
    return ambito;
}

} // namespace

// ---------------------------------------------------------------- one job role

TF_GestioneRepartoMansioneSingola::TF_GestioneRepartoMansioneSingola(QWidget *parent)
    : DialogoConferma(parent, u"PSB_Conferma"_qs, u"PSB_Annulla"_qs)
{
    setObjectName(u"F_GestioneRepartoMansioneSingola"_qs);
    setWindowTitle(u"Mansione del reparto"_qs);
    resize(420, 110);
    auto *pannello = new QWidget(this);
    MLCB_Mansione = CreaElenco(pannello, u"MLCB_Mansione"_qs, 300);
    SB_AddMansione = CreaPulsanteNuovaVoce(pannello, u"SB_AddMansione"_qs, u"Inserisce nuova Mansione"_qs);
    auto *riga = new QHBoxLayout(pannello);
    riga->addWidget(CreaEtichetta(pannello, u"L_Mansione"_qs, u"Mansione"_qs));
    riga->addWidget(MLCB_Mansione, 1);
    riga->addWidget(SB_AddMansione);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pannello);
    layout->addWidget(Pulsanti());
    SB_AddMansione->setVisible(core::IsModificaTabelleConsentita());
    connect(SB_AddMansione, &QToolButton::clicked, this, &TF_GestioneRepartoMansioneSingola::SB_AddMansioneClick);
    InstradaTasti({MLCB_Mansione});
}

// The list has to be filled before an entry can be selected in it. The table list is local, so
// each call reads the job roles afresh.
bool TF_GestioneRepartoMansioneSingola::Carica(int codiceMansione)
{
    core::TRL_Mansione mansioni;
    if (!RiempiVoci(MLCB_Mansione, mansioni))
        return false;
    // Code 0 means that there is nothing to preselect: the dialog opens without a choice and the
    // load still counts as successful.
    return codiceMansione == 0 || SelezionaVoce(MLCB_Mansione, mansioni, codiceMansione);
}

int TF_GestioneRepartoMansioneSingola::Mansione() const { return CodiceScelto(MLCB_Mansione); }

void TF_GestioneRepartoMansioneSingola::I_ConfermaClick()
{
    // currentIndex() is -1 while nothing is chosen, and only then is there a message to pass; with
    // a choice the text is empty.
    ConfermaSeValido(this, MLCB_Mansione->currentIndex() < 0 ? u"Mansione non impostata.\r\n"_qs : QString());
}

void TF_GestioneRepartoMansioneSingola::SB_AddMansioneClick()
{
    core::TRL_Mansione mansioni;
    AggiungiVoce(MLCB_Mansione, mansioni);
}

bool ApriRepartoMansioneSingola(TR_Rep_Mansioni &riga, QWidget *parent)
{
    TF_GestioneRepartoMansioneSingola dialogo(parent);
    // Only a row in state tstrUpdate has its job role preselected; a row in another state passes
    // 0. When Carica() fails, the || skips exec(), so no window opens over an empty list.
    if (!dialogo.Carica(riga.GetStato() == core::tstrUpdate ? riga.GetCOD_MAN() : 0)
        || dialogo.exec() != QDialog::Accepted)
        return false;
    // Just COD_MAN is written here; the row's company and department codes remain as the caller
    // set them.
    riga.SetCOD_MAN(dialogo.Mansione());
    return true;
}

// ---------------------------------------------------------------- the job roles

TF_GestioneRepartoMansioniMultipla::TF_GestioneRepartoMansioniMultipla(QWidget *parent)
    : DialogoConferma(parent, u"PSB_Conferma"_qs, u"PSB_Annulla"_qs)
{
    setObjectName(u"F_GestioneRepartoMansioniMultipla"_qs);
    setWindowTitle(u"Mansioni del Reparto"_qs);
    resize(420, 460);
    SB_AddRischio = CreaPulsanteNuovaVoce(this, u"SB_AddRischio"_qs, u"Inserisce nuovo Rischio"_qs);
    ChLB_Mansioni = new QListWidget(this);
    ChLB_Mansioni->setObjectName(u"ChLB_Mansioni"_qs);
    // Entries are kept sorted by text, so one added later lands in its alphabetical place and not
    // at the end.
    ChLB_Mansioni->setSortingEnabled(true);
    auto *barra = new QHBoxLayout;
    barra->addWidget(SB_AddRischio);
    barra->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(ChLB_Mansioni, 1);
    layout->addWidget(Pulsanti());
    SB_AddRischio->setVisible(core::IsModificaTabelleConsentita());
    connect(SB_AddRischio, &QToolButton::clicked, this, &TF_GestioneRepartoMansioniMultipla::SB_AddRischioClick);
    // Key presses go to the list and not to the dialog, so the dialog must watch the list to stop
    // Space before it toggles a tick.
    ChLB_Mansioni->installEventFilter(this);
    InstradaTasti({ChLB_Mansioni});
}

bool TF_GestioneRepartoMansioniMultipla::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Ticks change by mouse only.
    if (oggetto == ChLB_Mansioni && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space)
        return true;
    // Everything else must still reach the base class, or its own handling of watched events would
    // be lost.
    return DialogoConferma::eventFilter(oggetto, evento);
}

bool TF_GestioneRepartoMansioniMultipla::Carica(const QList<int> &codici)
{
    core::TRL_Mansione mansioni;
    if (const core::Esito e = core::CaricaCheckListBox(mansioni, ChLB_Mansioni); !e.ok) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    }
    for (int i = 0; i < ChLB_Mansioni->count(); ++i) {
        QListWidgetItem *v = ChLB_Mansioni->item(i);
        // Each entry holds its code in Qt::UserRole. A code in codici that has no entry gets no
        // tick and so cannot come back from Spuntati().
        if (codici.contains(v->data(Qt::UserRole).toInt()))
            v->setCheckState(Qt::Checked);
    }
    return true;
}

QList<int> TF_GestioneRepartoMansioniMultipla::Spuntati() const
{
    QList<int> c;
    for (const core::VoceElenco &v : core::ElementiSpuntati(ChLB_Mansioni))
        c << v.oggetto.toInt();
    return c;
}

void TF_GestioneRepartoMansioniMultipla::SB_AddRischioClick()
{
    // The entry is created in the job role table. Without a result the check list stays as it was.
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::Mansione));
    if (!voce)
        return;
    // Giving the list as parent inserts the item at once. The code goes under Qt::UserRole, where
    // Carica() looks for it, and the tick box appears only once a check state is set. The new
    // entry starts ticked, so confirming includes it.
    auto *v = new QListWidgetItem(voce->testo, ChLB_Mansioni);
    v->setData(Qt::UserRole, voce->oggetto);
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    v->setCheckState(Qt::Checked);
}

bool ApriRepartoMansioniMultipla(TRL_Rep_Mansioni &lista, int codiceAzienda, int codiceReparto, QWidget *parent)
{
    // Every row counts as present, with no filter on company or department, so lista is expected
    // to hold the rows of this department alone.
    QList<int> presenti;
    for (int i = 0; i < lista.Conta(); ++i)
        presenti << lista.Elemento(i)->GetCOD_MAN();
    TF_GestioneRepartoMansioniMultipla dialogo(parent);
    if (!dialogo.Carica(presenti) || dialogo.exec() != QDialog::Accepted)
        return false;
    // The list is rebuilt from scratch, so job roles that stay ticked also become new insert rows.
    // With 3 and 5 present and 5 and 7 ticked, the list ends with new rows for 5 and 7. Clearing
    // waits for confirmation, so cancelling keeps the old rows.
    lista.Svuota();
    for (int codice : dialogo.Spuntati()) {
        auto r = std::make_unique<TR_Rep_Mansioni>(core::tstrInsert, lista.GetDatabase());
        r->SetCOD_REP(codiceReparto);
        r->SetCOD_AZI(codiceAzienda);
        r->SetCOD_MAN(codice);
        lista.Aggiungi(std::move(r));
    }
    return true;
}

// ---------------------------------------------------------------- protocol and risks

bool ApriRepartoPSSMultipla(TRL_Rep_Man_Prg_Srv_San &lista, int codiceAzienda, int codiceReparto, int codiceMansione,
                            QWidget *parent)
{
    // The scope tells the shared editor which rows belong to this company, department and job
    // role, and how to create another one for them.
    return ModificaProgrammaMultipla(
        lista, ambitoMansione<TR_Rep_Man_Prg_Srv_San>(lista, codiceAzienda, codiceReparto, codiceMansione),
        u"F_RepartoPSSMultipla"_qs, u"Programma Sorveglianza Sanitaria della Mansione"_qs, parent);
}

bool ApriRepartoRischiMultipla(TRL_Rep_Man_Ris &lista, int codiceAzienda, int codiceReparto, int codiceMansione,
                               QWidget *parent)
{
    // lista may hold rows of several job roles: those outside the scope are neither ticked at the
    // start nor removed on confirmation.
    return ModificaRischiMultipla(lista,
                                  ambitoMansione<TR_Rep_Man_Ris>(lista, codiceAzienda, codiceReparto, codiceMansione),
                                  u"F_RepartoRischiMultipla"_qs, u"Rischi per la Mansione"_qs, parent);
}

} // namespace vorkan::forms
