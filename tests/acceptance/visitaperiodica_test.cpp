// The work a physician does most often, end to end, through the shipped program's own
// windows on a small demo archive that the generator makes in the test's folder: a doctor
// logs in, makes the periodic visit of an employee from the main window, fills and confirms
// it, sees the next deadline in the list, opens it again (refused meanwhile to a second
// workstation), prints the fitness certificate and deletes the visit. Each failure names
// its step. Parts still to come are named where their sub-step waits.
#include "tests/acceptance/pilota.h"

#include "apps/Vorkan/installazioni.h"
#include "bench/generatore.h"
#include "bench/preparazione.h"
#include "core/base/globali.h"
#include "core/codes/tabelle.h"
#include "core/db/database.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/servizifile.h"
#include "core/identity/utenti.h"
#include "core/services/scadenze.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/percorsivisita.h"
#include "forms/visit/stampadocumentivisita.h"
#include "main/f_main.h"
#include "main/programma.h"
#include "services/comportamentogriglia.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/lock.h"
#include "services/modellogriglia.h"
#include "shell/start/accesso.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/attese.h"
#include "tests/support/cartelladati.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/serverditest.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// These texts are typed into the windows and later looked for in the database, the reopened visit
// or the certificate, so a change here carries through the whole walk.
const QString kDottore = u"dottore"_qs;
const QString kPasswordDottore = u"Visita-2026!"_qs;
// Differs from kDottore, so that the refusal in step 5, which names the doctor, is about another
// user's lock.
const QString kSecondoUtente = u"segreteria"_qs;
const QString kAnamnesi = u"Lombalgia dopo sforzo nel 2023, risolta con fisioterapia."_qs;
const QString kPrescrizione = u"Evitare il sollevamento di carichi oltre 15 kg."_qs;
const QString kDiagnosi = u"Lombalgia pregressa"_qs;
const QString kEsameAudiometria = u"AUDIOMETRIA"_qs;

// A sub-step that waits for a part still to come: told, not failed.
void InAttesa(const QString &passo, const QString &motivo)
{
    // The line goes to the console and the property to the test report; the result of the test is
    // not touched.
    std::cout << "[ IN ATTESA ] " << passo.toStdString() << ": " << motivo.toStdString() << std::endl;
    ::testing::Test::RecordProperty(passo.toStdString(), motivo.toStdString());
}

// The archive of the walk: the demo file in the installation's database folder, reached
// embedded or, when the test server runs, through it as a network installation does.
struct Archivio {
    // Impostazione and Apri join strings without adding a separator. With host h and folder
    // /t/root/database/ the connection string is h:/t/root/database/ followed by file; without the
    // last slash the file name would run into the folder's.
    QString cartella; // the database folder, with its trailing '/'
    QString file = QString::fromUtf16(bench::NomeArchivioDemo) + u".fdb"_qs;
    std::optional<ServerDiTest> server;

    // The installation's database setting: the folder, or the server's path of it.
    QString Impostazione() const { return server ? server->host + u':' + cartella : cartella; }
    // A failed opening is recorded as a non-fatal failure and the closed connection is still
    // returned, never null, so the caller has to check IsOpen. The password is set only for the
    // server.
    std::unique_ptr<core::Database> Apri() const
    {
        auto db = std::make_unique<core::Database>();
        core::fb::ParametriConnessione p;
        p.database = Impostazione() + file;
        if (server)
            p.password = server->password;
        db->SetParametri(p);
        if (const core::Esito e = db->Open(); !e)
            ADD_FAILURE() << "archivio non aperto: " << e.messaggio.toStdString();
        return db;
    }
};

core::fb::ResultSet Leggi(core::Database &db, const QString &sql, std::vector<core::Valore> parametri = {})
{
    return db.Seleziona(core::ComandoSql::ConParametri(sql, std::move(parametri)));
}
// Gives the first cell of the first row, or a default value when there is no row. A check that
// must tell a missing row from an empty column uses Leggi and counts the rows.
core::Valore Uno(core::Database &db, const QString &sql, std::vector<core::Valore> parametri = {})
{
    const core::fb::ResultSet r = Leggi(db, sql, std::move(parametri));
    return r.ContaRighe() > 0 ? r.valore(0, 0) : core::Valore();
}

// ---- The user's gestures.

template<class T> T *Trova(QWidget *finestra, const QString &nome)
{
    // A control that is not there is recorded as a failure and returned as null, without ending
    // the test. Clicca, Scrivi, Scegli and ScriviCella accept that null and do nothing, so a
    // renamed control shows up as a readable message.
    T *w = finestra->findChild<T *>(nome);
    EXPECT_NE(w, nullptr) << "controllo " << nome.toStdString() << " non trovato in "
                          << finestra->objectName().toStdString();
    return w;
}

// The click is handled before mouseClick returns. When it opens a modal window, control comes back
// only after that window has closed, so the answers must be queued with pilota.Quando before the
// click, and what they captured can be read right after it.
void Clicca(QWidget *w)
{
    if (w)
        QTest::mouseClick(w, Qt::LeftButton);
}

// Brings the control into view on its page (the visit window's pages scroll).
void MostraControllo(QWidget *w)
{
    // Climbs the parents to the nearest scroll area and stops there; an area further out is not
    // scrolled.
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p)) {
            area->ensureWidgetVisible(w);
            break;
        }
}

// The window comes to the front, as the one the user works in.
void Attiva(QWidget *finestra)
{
    // Activation is only a request to the window system, so the function waits until it has
    // happened: typed keys need an active window with the focus.
    finestra->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(finestra)) << finestra->objectName().toStdString() << " non attiva";
}

// Types into an edit or memo after clicking it.
void Scrivi(QWidget *w, const QString &testo)
{
    if (!w)
        return;
    // A control scrolled out of its page would not receive the click. What it already holds is not
    // cleared; the text goes in where the click leaves the cursor.
    MostraControllo(w);
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::keyClicks(w, testo);
}

// Chooses in a list with the keyboard, from its first entry down, the first whose text
// satisfies the test, then leaves it with Tab; false when none does.
bool Scegli(QComboBox *c, const std::function<bool(const QString &)> &voce)
{
    if (!c)
        return false;
    MostraControllo(c);
    c->setFocus();
    // Home puts the search at the first entry whatever was chosen before, so the first match from
    // the top wins.
    QTest::keyClick(c, Qt::Key_Home);
    // One round more than there are entries, for a list that still has no current entry after
    // Home: with three entries, round 0 then sees none and rounds 1 to 3 see the entries. In the
    // usual case the extra round just looks at the last entry again.
    for (int i = 0; i <= c->count(); ++i) {
        if (c->currentIndex() >= 0 && voce(c->currentText())) {
            QTest::keyClick(c, Qt::Key_Tab);
            return true;
        }
        QTest::keyClick(c, Qt::Key_Down);
    }
    // Without a match the list is left on the entry the keys reached, not on its former one, and
    // keeps the focus.
    return false;
}

// Serves the failure messages; a null list gives no entries, so the message can be built even when
// the control was not found.
QStringList Voci(const QComboBox *c)
{
    QStringList v;
    for (int i = 0; c && i < c->count(); ++i)
        v << c->itemText(i);
    return v;
}

// Clicks the tab itself, as a user does, instead of setting the index. The title must match in
// full, and schede must not be null.
void CliccaScheda(QTabWidget *schede, const QString &titolo)
{
    QTabBar *barra = schede->tabBar();
    for (int i = 0; i < schede->count(); ++i)
        if (schede->tabText(i) == titolo) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
            return;
        }
    ADD_FAILURE() << "scheda " << titolo.toStdString() << " non trovata";
}

// The row of a main-window list whose code column holds the code; -1 when none.
int RigaConCodice(const QTableView *v, int colonna, int codice)
{
    // Compares the code kept under RuoloCodice, not the text shown, so neither the sorting nor the
    // format of the list matters. The column that carries it differs from list to list, hence the
    // parameter.
    const QAbstractItemModel *m = v->model();
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, colonna).data(services::RuoloCodice).toInt() == codice)
            return r;
    return -1;
}

QString Cella(const QTableView *v, int riga, int colonna)
{
    // The lists' own model gives the text through Testo; for another model the display data is
    // read.
    const auto *m = dynamic_cast<const services::TModelloGriglia *>(v->model());
    return m ? m->Testo(riga, colonna) : v->model()->index(riga, colonna).data().toString();
}

QStringList Riga(const QTableView *v, int riga)
{
    QStringList celle;
    for (int c = 0; c < v->model()->columnCount(); ++c)
        celle << Cella(v, riga, c);
    return celle;
}

bool CliccaRiga(QTableView *v, int colonna, int codice)
{
    const int r = RigaConCodice(v, colonna, codice);
    if (r < 0)
        return false;
    const QModelIndex i = v->model()->index(r, 0);
    // visualRect gives a place outside the viewport for a row that is not in view, so the row is
    // scrolled in before its rectangle is asked for.
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    // True only if the click really made the row current, not merely because the row exists.
    return v->currentIndex().row() == r;
}

// Clicks the tab of the visit window's page; fails when the page is not among its tabs.
void ApriPagina(QWidget *visita, const QString &pagina)
{
    // The page is found by object name, so its title may change freely. It may exist in the window
    // without being a tab, which gives -1, or be a hidden tab; both mean that this visit does not
    // offer the page.
    auto *schede = Trova<QTabWidget>(visita, u"PageControl1"_qs);
    QWidget *p = visita->findChild<QWidget *>(pagina);
    const int i = schede && p ? schede->indexOf(p) : -1;
    if (i < 0 || !schede->isTabVisible(i)) {
        ADD_FAILURE() << "la pagina " << pagina.toStdString() << " non è tra le schede della visita";
        return;
    }
    QTest::mouseClick(schede->tabBar(), Qt::LeftButton, {}, schede->tabBar()->tabRect(i).center());
    EXPECT_EQ(schede->currentIndex(), i) << "la scheda " << pagina.toStdString() << " non si è aperta";
}

// The item of the visit window's side menu whose text starts so.
void CliccaMenu(QWidget *visita, const QString &voce)
{
    auto *menu = Trova<QListWidget>(visita, u"ALV_MenuVisMed"_qs);
    if (!menu)
        return;
    // Only the start of the text is compared, so callers can stop before an accented letter, as
    // with "Idoneit". Hidden entries are passed over and the first visible match is taken.
    for (int i = 0; i < menu->count(); ++i)
        if (menu->item(i)->text().startsWith(voce) && !menu->item(i)->isHidden()) {
            menu->scrollToItem(menu->item(i));
            QTest::mouseClick(menu->viewport(), Qt::LeftButton, {}, menu->visualItemRect(menu->item(i)).center());
            return;
        }
    ADD_FAILURE() << "voce di menu " << voce.toStdString() << " non trovata";
}

// Types a text into a cell of a grid: the cell clicked, its editor opened with F2 (a
// double click when the grid does not open it on that key), the text, Enter.
void ScriviCella(QTableWidget *g, int riga, int colonna, const QString &testo)
{
    // Needs a row that exists; beyond the last one a failure is recorded and nothing is typed. It
    // ends by comparing the cell with the text, so a value refused by the grid is reported here
    // and not at a later step.
    if (!g)
        return;
    if (riga >= g->rowCount()) {
        ADD_FAILURE() << g->objectName().toStdString() << " ha " << g->rowCount() << " righe";
        return;
    }
    const QModelIndex i = g->model()->index(riga, colonna);
    MostraControllo(g);
    // Computed after scrolling and in the coordinates of the viewport, since the clicks go there
    // and the editor, a child of the viewport, is matched against the same point.
    const QPoint punto = g->visualRect(i).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, punto);
    QLineEdit *editor = nullptr;
    // The editor open on the cell: the newest visible edit over it.
    const auto aperto = [&] {
        // Cleared at each poll, so an editor that has closed in the meantime is not kept.
        editor = nullptr;
        for (QLineEdit *e : g->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible() && e->geometry().contains(punto))
                editor = e;
        return editor != nullptr;
    };
    QTest::keyClick(g, Qt::Key_F2);
    // The editor may appear a moment after the key, so each way of opening it gets up to a second.
    if (!QTest::qWaitFor(aperto, 1000)) {
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, punto);
        if (!QTest::qWaitFor(aperto, 1000)) {
            ADD_FAILURE() << "la cella " << riga << "," << colonna << " di " << g->objectName().toStdString()
                          << " non si modifica";
            return;
        }
    }
    QTest::keyClicks(editor, testo);
    // Enter commits the text and closes the editor, so the pointer is not used after this; the
    // check goes to the item.
    QTest::keyClick(editor, Qt::Key_Return);
    (void)QTest::qWaitFor([&] { return g->item(riga, colonna) && g->item(riga, colonna)->text() == testo; }, 1000);
    // Null for a cell that was never filled, which the check below counts as a failure.
    const QTableWidgetItem *cella = g->item(riga, colonna);
    EXPECT_TRUE(cella && cella->text() == testo)
        << "la cella " << riga << "," << colonna << " di " << g->objectName().toStdString() << " mostra \""
        << (cella ? cella->text().toStdString() : std::string()) << "\" invece del testo scritto";
}

// ---- The second workstation.

struct EsitoPostazione {
    // Stays false unless the other process says otherwise; uscita keeps everything it printed, for
    // the failure messages.
    bool aperta = false;
    QString uscita;
};

// Runs the second workstation as a process of its own, with its own connection and its own current
// user; within this process both would share the global state.
EsitoPostazione ApriDallaSecondaPostazione(const Archivio &a, int visita)
{
    QProcess p;
    p.start(QString::fromUtf8(vorkan::test::percorsi::PostazioneAccettazione),
            {kSecondoUtente, a.file, QString::number(visita)});
    EsitoPostazione e;
    // Waits without running this process's event loop, so the visit window open here stays as it
    // is. After a minute the process is killed, so that it does not outlive the test.
    if (!p.waitForFinished(60000)) {
        p.kill();
        e.uscita = u"la seconda postazione non ha finito in un minuto"_qs;
        return e;
    }
    e.uscita = QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError());
    // The exit code is 0 for a refused opening too, so the line decides. It is compared whole: a
    // message that merely contains the word does not count.
    e.aperta = p.exitCode() == 0 && e.uscita.split(u'\n').contains(u"APERTA"_qs);
    return e;
}

// ---- The set-up a practice has before the walk.

struct Studio {
    // Codes left at 0 mean not found; the test stops when dipendente is 0.
    int azienda = 0;
    int reparto = 0;
    int dipendente = 0;
    QString nomeDipendente;
    QString nomeAzienda;
    QString dottore;
    int visitaPrecedente = 0;
    QDate dataVisitaPrecedente;
    // The company's own date, read before the walk: step 7 expects it back after the deletion.
    QDate ultimaVisitaAzienda;
};

// An active employee of the demo whose department holds a protocol for his job role, with
// his company, doctor and last medical visit.
Studio ScegliDipendente(core::Database &db)
{
    Studio s;
    // The conditions are what the walk needs. Without a protocol for the department and a job role
    // of the employee, the new-visit window would have no marked exam and interval to propose; the
    // visit signed by the company's doctor ties that doctor to the employee. Sorting by code makes
    // the choice the same at each run on the same archive.
    const core::fb::ResultSet r = Leggi(
        db,
        u"SELECT D.COD_DIP, D.COD_AZI, D.COD_REP, D.NOM_DIP, A.NOM_AZI, A.MED_LAV FROM DIPENDENTI D "
        "JOIN AZIENDE A ON A.COD_AZI = D.COD_AZI "
        "JOIN TABELLE S ON S.TABELLA = 'STATO DEL DIPENDENTE' AND S.CODICE = D.STATO AND S.DESCRIZ = 'ATTIVO' "
        "WHERE EXISTS (SELECT 1 FROM DIP_STORICO H JOIN REP_MAN_PRG_SRV_SAN P ON P.COD_REP = D.COD_REP "
        "AND P.COD_MAN = H.MANSION WHERE H.COD_DIP = D.COD_DIP) "
        "AND EXISTS (SELECT 1 FROM VISITE V WHERE V.COD_DIP = D.COD_DIP AND V.FIRMA = A.MED_LAV) "
        "ORDER BY D.COD_DIP"_qs);
    if (r.ContaRighe() == 0)
        return s;
    s.dipendente = r.valore(0, 0).toInt();
    s.azienda = r.valore(0, 1).toInt();
    s.reparto = r.valore(0, 2).toInt();
    s.nomeDipendente = r.valore(0, 3).toString();
    s.nomeAzienda = r.valore(0, 4).toString();
    s.dottore = r.valore(0, 5).toString();
    // The latest medical visit by date, with the higher code winning on the same day. Other exams
    // are left out, since the employee's row is later compared with this date.
    const core::fb::ResultSet v = Leggi(
        db,
        u"SELECT FIRST 1 V.COD_VIS, V.DAT_VIS FROM VISITE V JOIN TABELLE E ON E.TABELLA = 'ESAMI' "
        "AND E.CODICE = V.COD_ESA AND E.DESCRIZ = 'VISITA MEDICA' WHERE V.COD_DIP = ? "
        "ORDER BY V.DAT_VIS DESC, V.COD_VIS DESC"_qs,
        {s.dipendente});
    if (v.ContaRighe() > 0) {
        s.visitaPrecedente = v.valore(0, 0).toInt();
        s.dataVisitaPrecedente = v.valore(0, 1).toDate();
    }
    s.ultimaVisitaAzienda = Uno(db, u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = ?"_qs, {s.azienda}).toDate();
    return s;
}

// The rows of the visit in every table that holds visit rows.
QStringList RigheDellaVisita(core::Database &db, int visita)
{
    QStringList righe;
    // The tables are read from Firebird's own catalogue: every table, neither view nor system
    // table, with a COD_VIS column. A table added later is thus covered without touching the test.
    // The names are trimmed because the catalogue pads them with blanks.
    const core::fb::ResultSet tabelle = Leggi(
        db,
        u"SELECT TRIM(RF.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS RF JOIN RDB$RELATIONS R "
        "ON R.RDB$RELATION_NAME = RF.RDB$RELATION_NAME WHERE RF.RDB$FIELD_NAME = 'COD_VIS' "
        "AND R.RDB$VIEW_BLR IS NULL AND COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0"_qs);
    for (int i = 0; i < tabelle.ContaRighe(); ++i) {
        const QString t = tabelle.valore(i, 0).toString();
        // A table name cannot be a parameter, so it is joined into the text; it comes from the
        // catalogue. The visit's code is passed as a parameter.
        const int n = Uno(db, u"SELECT COUNT(*) FROM "_qs + t + u" WHERE COD_VIS = ?"_qs, {visita}).toInt();
        if (n > 0)
            righe << t + u' ' + QString::number(n);
    }
    // The catalogue query has no order, so sorting lets two lists taken at different moments be
    // compared directly. An entry reads "VISITE 1": the table and its number of rows.
    righe.sort();
    return righe;
}

// Counts the whole journal, not the rows of one visit; the checks compare two counts taken around
// an action.
int ContaGiornale(core::Database &db) { return Uno(db, u"SELECT COUNT(*) FROM GIORNALE"_qs).toInt(); }

} // namespace

// One long test, because each step works on what the earlier ones left. ASSERT is used where going
// on makes no sense. Inside the window handlers EXPECT is used, since an ASSERT there would leave
// only the handler and the window would stay open.
TEST(Accettazione, VisitaPeriodicaDallaFinestraPrincipaleAlCertificatoEAllaScadenza)
{
    // Declared first and so destroyed last, after the connections and the program that use its
    // folder.
    InstallazioneDiProva installazione;
    const QString root = installazione.Cartella() + u"root/"_qs;
    Archivio archivio;
    archivio.cartella = root + u"database/"_qs;
    // Empty when no server is found; the walk then runs embedded and the lock checks of step 5 are
    // reported as waiting. On CI that is a failure, so they cannot be skipped unnoticed.
    archivio.server = TrovaServerDiTest();
    if (!archivio.server && qgetenv("CI") == "true")
        FAIL() << "Server Firebird di test assente: CI lo avvia con scripts/test-firebird-server";
    ASSERT_TRUE(QDir().mkpath(archivio.cartella));
    // The documents folder beside the database, as the demo's preparation makes it.
    ASSERT_TRUE(QDir().mkpath(root + u"documenti"_qs));
    VORKAN_ASSERT_OK(bench::ScriviPrototipoBase(root + u"prototipi/"_qs));

    // The demo archive as scripts/run makes it, small.
    bench::OpzioniGeneratore opzioni;
    opzioni.file = archivio.cartella + archivio.file;
    // Asks for 2 companies with 1 department of 4 employees each, so 8 employees, and 2 visits
    // each, 16 in all: enough to choose from and quick to make.
    opzioni.aziende = 2;
    opzioni.repartiPerAzienda = 1;
    opzioni.dipendentiPerReparto = 4;
    opzioni.visitePerDipendente = 2;
    bench::ArchivioGenerato generato;
    VORKAN_ASSERT_OK(bench::GeneraArchivio(opzioni, generato));

    // What the practice has before the walk: the demo, a user for one of its doctors and,
    // on the server, the record locks of a network installation. A trigger stands ready to
    // fail the last statement of a visit's save while GUASTO_PROVA holds a row.
    Studio studio;
    {
        core::Database db;
        core::fb::ParametriConnessione p;
        // The set-up opens the file by its plain path, without the server's name or password, and
        // closes it before the walk connects through Apri.
        p.database = opzioni.file;
        db.SetParametri(p);
        VORKAN_ASSERT_OK(db.Open());
        studio = ScegliDipendente(db);
        ASSERT_NE(studio.dipendente, 0) << "nessun dipendente attivo con protocollo e visita nel demo";
        core::TR_Utenti utente(core::tstrInsert, &db);
        utente.SetNOM_UTE(kDottore);
        ASSERT_TRUE(utente.ImpostaPassword(kPasswordDottore));
        utente.SetAMM_UTE(core::tuDottore);
        utente.SetATTIVO(true);
        // Set to the present with 365 days of validity, as any further window at login would count
        // as unexpected in step 1.
        utente.SetMOD_PSW(QDateTime::currentDateTime());
        utente.SetGG_PSW(365);
        // Links the user to the doctor of the chosen employee's company; step 1 expects this name
        // in the session and step 3 as the visit's signature.
        utente.SetNOM_DOT(studio.dottore);
        VORKAN_ASSERT_OK(core::SalvaRecord(&utente, true, false), utente);
        // The practice's audiometry, with its AUDIT questionnaire, beside the demo's medical visit.
        core::TR_Tabelle audiometria(core::tstrInsert, core::TipoTabella::Esame, &db);
        audiometria.SetDESCRIZ(kEsameAudiometria);
        audiometria.SetVISIBILE(true);
        // The two flags go with the pages TS_Audiometria and TS_Audit, which the exam-module step
        // fills in.
        audiometria.SetFlag(core::FlagEsame::AUDIO, true);
        audiometria.SetFlag(core::FlagEsame::AUDIT, true);
        VORKAN_ASSERT_OK(core::SalvaRecord(&audiometria, false, false), audiometria);
        if (archivio.server)
            db.Esegui(u"UPDATE PERSONALIZZAZIONI SET INST_RETE = 'S'"_qs);
        // A table is the switch, so the fault is turned on and off by a row, with no change of the
        // schema while the program is connected.
        db.Esegui(u"CREATE TABLE GUASTO_PROVA (ATTIVO INTEGER)"_qs);
        db.Esegui(u"CREATE EXCEPTION E_GUASTO_PROVA 'Guasto di prova all''ultima istruzione'"_qs);
        // Looks for a row at each write to VIS_DIA_PRI: while the table is empty the trigger does
        // nothing, and with a row in it the statement fails.
        db.Esegui(u"CREATE TRIGGER T_GUASTO_PROVA FOR VIS_DIA_PRI BEFORE INSERT OR UPDATE OR DELETE AS BEGIN "
                  "IF (EXISTS (SELECT 1 FROM GUASTO_PROVA)) THEN EXCEPTION E_GUASTO_PROVA; END"_qs);
        db.Close();
    }
    // Written before the program starts, with the same database setting the test's own connection
    // uses, so both reach the same archive.
    installazione.ScriviImpostazioni({{u"Database"_qs, archivio.Impostazione()}, {u"Root"_qs, root}},
                                     u"<Opzioni><InstallazionePiuDottori>true</InstallazionePiuDottori></Opzioni>"
                                     "<Titolare><Nome>"_qs
                                         + QString::fromUtf16(bench::TitolareDemo) + u"</Nome></Titolare>"_qs);
    if (archivio.server) {
        VORKAN_ASSERT_OK(shell::ImpostaPasswordServer(archivio.server->password));
    }
    // A connection apart from the program's. Firebird does not show uncommitted work to others, so
    // what the checks read through it has been committed.
    auto db = archivio.Apri();
    ASSERT_TRUE(db->IsOpen());

    // ---- 1. The program's start-up path and the login of the doctor.
    Pilota pilota;
    // Closes a step: no window may have come unexpected and none expected may be missing. Azzera
    // then empties both lists, so a leftover answer cannot be taken for a window of the next step.
    const auto fineFase = [&](const char *passo) {
        EXPECT_TRUE(pilota.Impreviste().isEmpty())
            << passo << ": finestre impreviste: " << pilota.Impreviste().join(u" | "_qs).toStdString();
        EXPECT_TRUE(pilota.Mancate().isEmpty())
            << passo << ": finestre attese e non comparse: " << pilota.Mancate().join(u", "_qs).toStdString();
        pilota.Azzera();
    };
    // Comes before the program object, which runs with the components installed here.
    app::InstallaComponenti();
    std::unique_ptr<main::Programma> programma;
    main::TF_Main *principale = nullptr;
    {
        SCOPED_TRACE("Passo 1: accesso del medico con TF_Login");
        // Queued before Avvia, which shows the login and returns only when it is over.
        pilota.Quando(u"F_Login"_qs, [&](QWidget *login) {
            auto *archivi = Trova<QComboBox>(login, u"CB_Database"_qs);
            // The login lists the archive by its name without the .fdb ending that Archivio::file
            // adds.
            EXPECT_TRUE(archivi && archivi->currentText() == QString::fromUtf16(bench::NomeArchivioDemo))
                << "archivi proposti: " << Voci(archivi).join(u", "_qs).toStdString();
            Scrivi(Trova<QLineEdit>(login, u"E_User"_qs), kDottore);
            Scrivi(Trova<QLineEdit>(login, u"E_Password"_qs), kPasswordDottore);
            Clicca(Trova<QPushButton>(login, u"P_SAP"_qs));
        });
        programma = std::make_unique<main::Programma>();
        ASSERT_TRUE(programma->Avvia()) << "l'avvio non è arrivato alla finestra principale";
        programma->Mostra();
        principale = programma->Main();
        ASSERT_NE(principale, nullptr);
        // A fixed size for the main window, since the steps click at positions inside its lists
        // and tab bar.
        principale->resize(1400, 900);
        EXPECT_EQ(core::UtenteCorrente, kDottore);
        EXPECT_EQ(shell::DottoreCorrente, studio.dottore) << "il medico dell'utente non è quello della sessione";
        fineFase("Passo 1");
    }
    auto *schede = Trova<QTabWidget>(principale, u"PC_Tabs"_qs);
    auto *aziende = Trova<QTableView>(principale, u"ASG_Dati"_qs);
    auto *reparti = Trova<QTableView>(principale, u"ASG_DatiReparti"_qs);
    auto *dipendenti = Trova<QTableView>(principale, u"ASG_DatiDipendenti"_qs);
    auto *visite = Trova<QTableView>(principale, u"ASG_DatiVisiteEsami"_qs);
    ASSERT_TRUE(schede && aziende && reparti && dipendenti && visite);

    // ---- 2. Company, department, employee and "Nuova visita".
    const int giornaleIniziale = ContaGiornale(*db);
    // Filled by the window's handler through its reference; still 0 afterwards, it shows that the
    // visit window never opened.
    int nuovaVisita = 0;
    QString periodicita;
    QStringList righeCreate;
    {
        SCOPED_TRACE("Passo 2: nuova visita periodica dalla finestra principale");
        // Company, department and employee are chosen from the outer list inwards and by code, so
        // the right employee is current when the new visit is asked for.
        ASSERT_TRUE(CliccaRiga(aziende, services::kColonnaCodiceAzienda, studio.azienda))
            << "azienda " << studio.nomeAzienda.toStdString() << " non nella lista del medico";
        CliccaScheda(schede, u"Reparti"_qs);
        ASSERT_TRUE(CliccaRiga(reparti, 0, studio.reparto)) << "reparto " << studio.reparto << " non nella lista";
        CliccaScheda(schede, u"Dipendenti"_qs);
        ASSERT_TRUE(CliccaRiga(dipendenti, 0, studio.dipendente))
            << "dipendente " << studio.nomeDipendente.toStdString() << " non nella lista";
        pilota.Quando(u"TF_NuovaVisita"_qs, [&](QWidget *d) {
            auto *esame = Trova<QComboBox>(d, u"MLCB_Esame"_qs);
            // The (*) mark is the protocol's proposal, so asking for the exam with its mark checks
            // that the protocol of the department was read, not only that the exam is in the list.
            const bool proposto = Scegli(
                esame, [](const QString &t) { return t.contains(u"(*)"_qs) && t.contains(u"VISITA MEDICA"_qs); });
            EXPECT_TRUE(proposto) << "la visita medica non è proposta dal protocollo; esami: "
                                  << Voci(esame).join(u", "_qs).toStdString();
            auto *scadenza = Trova<QComboBox>(d, u"MLCB_Periodicita"_qs);
            // The proposed interval starts with its own mark, " (**) ".
            const bool marcata = Scegli(scadenza, [](const QString &t) { return t.startsWith(u" (**) "_qs); });
            EXPECT_TRUE(marcata) << "periodicità del protocollo non proposta: "
                                 << Voci(scadenza).join(u", "_qs).toStdString();
            // Kept without the mark: " (**) X" gives "X". It is used later to compute the expected
            // deadline and to choose the audiometry's interval.
            periodicita = scadenza ? scadenza->currentText().remove(u" (**) "_qs).trimmed() : QString();
            auto *tipo = Trova<QComboBox>(d, u"MLCB_TipoVisita"_qs);
            EXPECT_TRUE(Scegli(tipo, [](const QString &t) { return t.contains(u"PERIODICA"_qs, Qt::CaseInsensitive); }))
                << "tipi di visita: " << Voci(tipo).join(u", "_qs).toStdString();
            // Chosen only if the window shows it with nothing selected; any entry will do.
            auto *motivo = Trova<QComboBox>(d, u"MLCB_MotivoVisita"_qs);
            if (motivo && motivo->isVisible() && motivo->currentIndex() < 0)
                (void)Scegli(motivo, [](const QString &) { return true; });
            // Queued inside the first window's handler, before its save button is clicked, because
            // that click leads to the visit window. The answers are taken strictly in order.
            pilota.Quando(u"F_Visita"_qs, [&](QWidget *v) {
                Attiva(v);
                // Read as soon as the window opens, before anything is typed: the visit already
                // has its row by then, as the check for "VISITE 1" after the walk through the
                // window confirms.
                righeCreate = RigheDellaVisita(*db, Trova<QLineEdit>(v, u"E_Codice"_qs)->text().toInt());
                nuovaVisita = Trova<QLineEdit>(v, u"E_Codice"_qs)->text().toInt();
                ApriPagina(v, u"TS_VisitaMedica"_qs);
                const auto *dataVisita = Trova<QLineEdit>(v, u"MLDTE_DataVis"_qs);
                EXPECT_EQ(dataVisita ? dataVisita->text() : QString(), QDate::currentDate().toString(u"dd/MM/yyyy"_qs));
                // ---- 3. Anamnesis, modules, judgement, prescription, Conferma.
                SCOPED_TRACE("Passo 3: compilazione e Conferma della visita");
                CliccaMenu(v, u"Anam. Pat"_qs);
                auto *anamnesi = Trova<QPlainTextEdit>(v, u"MLM_AnaPat"_qs);
                EXPECT_TRUE(anamnesi && anamnesi->isVisible()) << "l'anamnesi patologica non è a video";
                if (anamnesi) {
                    // Moves away from the start of any text the field already holds; the later
                    // checks ask only that the field contains the typed text.
                    anamnesi->moveCursor(QTextCursor::End);
                    Scrivi(anamnesi, kAnamnesi);
                }

                ApriPagina(v, u"TS_VisitaMedica"_qs);
                CliccaMenu(v, u"Diagnosi"_qs);
                ScriviCella(Trova<QTableWidget>(v, u"ASG_DiagPri"_qs), 0, 0, kDiagnosi);
                CliccaMenu(v, u"Idoneit"_qs);
                auto *idoneita = Trova<QComboBox>(v, u"MLCB_Idoneita"_qs);
                auto *conferma = Trova<QAbstractButton>(v, u"PSB_Salva"_qs);
                // An emptied visit date is refused, the window stays open; then typed again.
                if (auto *data = Trova<QLineEdit>(v, u"MLDTE_DataVis"_qs)) {
                    // The field is restored from this text later, so the visit keeps the date it
                    // opened with.
                    const QString oggi = data->text();
                    data->setFocus();
                    data->selectAll();
                    QTest::keyClick(data, Qt::Key_Delete);
                    QString testo;
                    // Queued before the click. The message is answered while the click is still
                    // being handled, so testo is filled when the next line reads it.
                    pilota.QuandoMessaggio(u"&Ok"_qs, &testo);
                    Clicca(conferma);
                    EXPECT_TRUE(testo.contains(u"Data Visita non impostata."_qs))
                        << "messaggio: " << testo.toStdString() << "; data: " << data->text().toStdString();
                    EXPECT_TRUE(v->isVisible()) << "la finestra si è chiusa senza data";
                    data->setFocus();
                    data->selectAll();
                    // Only the digits are typed, the field puts the separators: 05/03/2026 is
                    // typed as 05032026 and must read 05/03/2026 again.
                    QTest::keyClicks(data, QString(oggi).remove(u'/'));
                    EXPECT_EQ(data->text(), oggi) << "data scritta di nuovo";
                }
                // The refusal can be tried only when the window opens without a judgement; with
                // one already chosen this part is passed over.
                if (idoneita && idoneita->currentText().isEmpty()) {
                    QString testo;
                    pilota.QuandoMessaggio(u"&Ok"_qs, &testo);
                    Clicca(conferma);
                    EXPECT_TRUE(testo.contains(u"Idoneità non impostata."_qs)) << "messaggio: " << testo.toStdString();
                    EXPECT_TRUE(v->isVisible()) << "la finestra si è chiusa senza idoneità";
                }
                // The whole text is compared, apart from case, so a longer judgement that begins
                // with the same word is not taken.
                EXPECT_TRUE(Scegli(idoneita,
                                   [](const QString &t) { return t.compare(u"Idoneo"_qs, Qt::CaseInsensitive) == 0; }))
                    << "giudizi: " << Voci(idoneita).join(u", "_qs).toStdString();
                Scrivi(Trova<QPlainTextEdit>(v, u"MLM_NotIdo"_qs), kPrescrizione);

                // First with the last statement of the save failing: nothing stays.
                const QStringList righePrima = RigheDellaVisita(*db, nuovaVisita);
                const int giornalePrima = ContaGiornale(*db);
                // Together with the row counts this covers both kinds of leftovers: rows added and
                // values changed in a row that was already there.
                const core::Valore idoneitaPrima = Uno(*db, u"SELECT IDONEIT FROM VISITE WHERE COD_VIS = ?"_qs,
                                                       {nuovaVisita});
                // Arms the trigger. The save now fails at its write to VIS_DIA_PRI, when its other
                // statements have already run, so the checks below show whether those were undone.
                db->Esegui(u"INSERT INTO GUASTO_PROVA (ATTIVO) VALUES (1)"_qs);
                QString errore;
                pilota.QuandoMessaggio(u"&Ok"_qs, &errore);
                Clicca(conferma);
                EXPECT_TRUE(v->isVisible()) << "la finestra si è chiusa dopo un salvataggio fallito";
                // The message has to name the table of the failed statement, which also shows that
                // the failure is the planned one.
                EXPECT_TRUE(errore.contains(u"VIS_DIA_PRI"_qs)) << "messaggio del guasto: " << errore.toStdString();
                EXPECT_EQ(RigheDellaVisita(*db, nuovaVisita), righePrima) << "righe rimaste dopo il guasto";
                EXPECT_EQ(ContaGiornale(*db), giornalePrima) << "righe del giornale rimaste dopo il guasto";
                EXPECT_EQ(Uno(*db, u"SELECT IDONEIT FROM VISITE WHERE COD_VIS = ?"_qs, {nuovaVisita}).toInt(),
                          idoneitaPrima.toInt());
                EXPECT_FALSE(Uno(*db, u"SELECT ANA_PAT FROM VIS_ANAM_PAT WHERE COD_VIS = ?"_qs, {nuovaVisita})
                                 .toString()
                                 .contains(kAnamnesi));
                // With the switch off the same button is clicked again and nothing is typed anew:
                // the failed save must have left the entered values in the window.
                db->Esegui(u"DELETE FROM GUASTO_PROVA"_qs);
                Clicca(conferma);
                EXPECT_FALSE(v->isVisible()) << "la finestra è rimasta aperta dopo Conferma";
            });
            Clicca(Trova<QPushButton>(d, u"PSB_Salva"_qs));
        });
        // Returns once the new-visit and visit windows have been dealt with. A missing button is
        // passed over by Clicca and comes out at the next check, where the code is still 0.
        Clicca(principale->findChild<QPushButton *>(u"PSB_NuovaVisita"_qs));
        ASSERT_NE(nuovaVisita, 0) << "la finestra della visita non si è aperta sulla nuova visita";
        EXPECT_TRUE(righeCreate.contains(u"VISITE 1"_qs)) << righeCreate.join(u", "_qs).toStdString();
        fineFase("Passi 2 e 3");
    }

    // What Conferma stored, in one unit of work.
    QDate dataVisita, scadenza;
    {
        SCOPED_TRACE("Passo 3: la visita nel database");
        // The judgement is joined loosely, so a visit stored without one still gives a row and
        // fails on its judgement, not as a missing visit. The doubled quote stands for one
        // apostrophe in the table's name.
        const core::fb::ResultSet v = Leggi(
            *db,
            u"SELECT V.DAT_VIS, V.DAT_SCAD, I.DESCRIZ, V.NOT_IDO_NEW, V.FIRMA FROM VISITE V "
            "LEFT JOIN TABELLE I ON I.TABELLA = 'IDONEITA'' DIPENDENTE' AND I.CODICE = V.IDONEIT WHERE V.COD_VIS = ?"_qs,
            {nuovaVisita});
        ASSERT_EQ(v.ContaRighe(), 1) << "visita " << nuovaVisita << " non trovata";
        dataVisita = v.valore(0, 0).toDate();
        scadenza = v.valore(0, 1).toDate();
        EXPECT_EQ(dataVisita, QDate::currentDate());
        EXPECT_EQ(v.valore(0, 2).toString().toUpper(), u"IDONEO"_qs) << "giudizio memorizzato";
        EXPECT_EQ(v.valore(0, 3).toString(), kPrescrizione) << "prescrizione memorizzata";
        EXPECT_EQ(v.valore(0, 4).toString(), studio.dottore) << "firma";
        EXPECT_TRUE(Uno(*db, u"SELECT ANA_PAT FROM VIS_ANAM_PAT WHERE COD_VIS = ?"_qs, {nuovaVisita})
                        .toString()
                        .contains(kAnamnesi));
        EXPECT_EQ(Uno(*db, u"SELECT DIA_PRI FROM VIS_DIA_PRI WHERE COD_VIS = ?"_qs, {nuovaVisita}).toString(),
                  kDiagnosi);
        // The deadline is worked out again from the stored date and the interval read in the
        // window, so it fails if the save used another interval or another start.
        const QDate attesa = core::CalcolaDataScadenza(dataVisita, periodicita);
        // Checked on its own, because two invalid dates are equal and the comparison below would
        // pass.
        EXPECT_TRUE(attesa.isValid()) << "periodicità del protocollo: " << periodicita.toStdString();
        EXPECT_EQ(scadenza, attesa) << "prossima scadenza per la periodicità " << periodicita.toStdString();
        EXPECT_GT(ContaGiornale(*db), giornaleIniziale) << "nessuna riga nel giornale delle operazioni";
    }

    // ---- 3, exam modules. The audiometry with its questionnaire, a visit of its own type on
    // the same day (a medical visit with module flags would print the audiometry's documents
    // instead of the certificate).
    {
        SCOPED_TRACE("Passo 3: audiometria e questionario");
        int visitaAudiometria = 0;
        bool soglieMappate = false;
        // Looks through the field map for a control of the MLE_Hz family. The result is checked
        // later, to tell thresholds missing from the map from a failure to store them.
        for (const forms::CampoVisita &c : forms::CampiVisita())
            soglieMappate = soglieMappate || QString::fromUtf16(c.controlli[0]).startsWith(u"MLE_Hz"_qs);
        QStringList soglie;
        int rispostaAudit = 0;
        pilota.Quando(u"TF_NuovaVisita"_qs, [&](QWidget *d) {
            auto *esame = Trova<QComboBox>(d, u"MLCB_Esame"_qs);
            // The mark is taken off before comparing, so the exam is found whether or not the
            // protocol proposes it: "(*) AUDIOMETRIA" and "AUDIOMETRIA" both match.
            EXPECT_TRUE(Scegli(
                esame, [](const QString &t) { return QString(t).remove(u"(*) "_qs).trimmed() == kEsameAudiometria; }))
                << "esami: " << Voci(esame).join(u", "_qs).toStdString();
            EXPECT_TRUE(Scegli(Trova<QComboBox>(d, u"MLCB_Periodicita"_qs),
                               [&](const QString &t) { return t.contains(periodicita); }));
            pilota.Quando(u"F_Visita"_qs, [&](QWidget *v) {
                Attiva(v);
                visitaAudiometria = Trova<QLineEdit>(v, u"E_Codice"_qs)->text().toInt();
                ApriPagina(v, u"TS_Audiometria"_qs);
                int soglia = 10;
                for (QLineEdit *e : v->findChildren<QLineEdit *>()) {
                    if (!e->objectName().startsWith(u"MLE_Hz"_qs))
                        continue;
                    e->selectAll();
                    Scrivi(e, QString::number(soglia));
                    soglie << e->objectName() + u'=' + QString::number(soglia);
                    // The values run 10, 15 and so on to 40, then start again: seven in a cycle,
                    // so 32 fields take four full cycles and end with 10, 15, 20, 25. Neighbouring
                    // fields differ, so two swapped ones show when the visit is reopened.
                    soglia = soglia == 40 ? 10 : soglia + 5;
                }
                EXPECT_EQ(soglie.size(), 32) << "soglie a video: " << soglie.join(u", "_qs).toStdString();
                ApriPagina(v, u"TS_Audit"_qs);
                auto *risposta = Trova<QComboBox>(v, u"MLCB_FrqCon"_qs);
                EXPECT_TRUE(Scegli(risposta, [](const QString &t) { return !t.isEmpty(); }))
                    << "risposte: " << Voci(risposta).join(u", "_qs).toStdString();
                // The data behind the chosen entry, not its text, is what the stored FRQ_CON is
                // compared with.
                rispostaAudit = risposta ? risposta->currentData().toInt() : 0;
                Clicca(Trova<QAbstractButton>(v, u"PSB_Salva"_qs));
                EXPECT_FALSE(v->isVisible()) << "la finestra dell'audiometria è rimasta aperta dopo Conferma";
            });
            Clicca(Trova<QPushButton>(d, u"PSB_Salva"_qs));
        });
        // The employee is not chosen again: the selection made in step 2 still stands on this tab.
        CliccaScheda(schede, u"Dipendenti"_qs);
        Clicca(principale->findChild<QPushButton *>(u"PSB_NuovaVisita"_qs));
        ASSERT_NE(visitaAudiometria, 0) << "la visita dell'audiometria non si è aperta";
        fineFase("Passo 3, audiometria");
        EXPECT_TRUE(Leggi(*db, u"SELECT 1 FROM VIS_AUDIT WHERE COD_VIS = ?"_qs, {visitaAudiometria}).ContaRighe() == 1)
            << "nessuna riga del questionario AUDIT";
        EXPECT_EQ(Uno(*db, u"SELECT FRQ_CON FROM VIS_AUDIT WHERE COD_VIS = ?"_qs, {visitaAudiometria}).toInt(),
                  rispostaAudit)
            << "risposta del questionario memorizzata";
        EXPECT_TRUE(Leggi(*db, u"SELECT 1 FROM VIS_AUDIO WHERE COD_VIS = ?"_qs, {visitaAudiometria}).ContaRighe() == 1)
            << "nessuna riga dell'audiometria";
        EXPECT_TRUE(soglieMappate) << "le 32 soglie (MLE_Hz*) non hanno righe nelle mappe dei campi della visita";
        {
            // Shown again from what was stored.
            CliccaScheda(schede, u"Visite / Esami"_qs);
            ASSERT_TRUE(CliccaRiga(visite, services::kColonnaCodiceVisita, visitaAudiometria));
            QStringList riaperte;
            pilota.Quando(u"F_Visita"_qs, [&](QWidget *v) {
                // Read in the same order in which they were filled and in the same "name=value"
                // form, so the two lists can be compared whole. The window is then left with
                // PSB_Annulla, saving nothing.
                for (QLineEdit *e : v->findChildren<QLineEdit *>())
                    if (e->objectName().startsWith(u"MLE_Hz"_qs))
                        riaperte << e->objectName() + u'=' + e->text();
                Clicca(Trova<QAbstractButton>(v, u"PSB_Annulla"_qs));
            });
            Clicca(principale->findChild<QPushButton *>(u"PSB_ModificaVisita"_qs));
            EXPECT_EQ(riaperte, soglie) << "soglie audiometriche riaperte";
            fineFase("Passo 3, soglie");
        }
    }

    // ---- 4. The employee's row shows the new visit and its deadline.
    {
        SCOPED_TRACE("Passo 4: la riga del dipendente");
        CliccaScheda(schede, u"Dipendenti"_qs);
        const int r = RigaConCodice(dipendenti, 0, studio.dipendente);
        ASSERT_GE(r, 0);
        const QStringList riga = Riga(dipendenti, r);
        // Column 6 of the employee's row is compared with the visit's date and column 8 with the
        // deadline, both as stored and not as typed.
        EXPECT_EQ(Cella(dipendenti, r, 6), dataVisita.toString(u"dd/MM/yyyy"_qs)) << riga.join(u" | "_qs).toStdString();
        EXPECT_EQ(Cella(dipendenti, r, 8), scadenza.toString(u"dd/MM/yyyy"_qs)) << riga.join(u" | "_qs).toStdString();
        const auto *modello = dynamic_cast<const services::TModelloGriglia *>(dipendenti->model());
        ASSERT_NE(modello, nullptr);
        // A deadline more than a month away has no warning colour.
        EXPECT_EQ(services::ColoreCellaDipendente(*modello, r, 8, QDate::currentDate()), std::nullopt);
        fineFase("Passo 4");
    }

    // ---- 5. Reopened: every value again; a second workstation refused meanwhile.
    {
        SCOPED_TRACE("Passo 5: riapertura della visita");
        CliccaScheda(schede, u"Visite / Esami"_qs);
        ASSERT_TRUE(CliccaRiga(visite, services::kColonnaCodiceVisita, nuovaVisita))
            << "visita " << nuovaVisita << " non nella lista delle visite";
        const int giornalePrima = ContaGiornale(*db);
        bool aperta = false;
        // Sets aperta first, so that a window that never opened is told apart from one that opened
        // with wrong values.
        pilota.Quando(u"F_Visita"_qs, [&](QWidget *v) {
            aperta = true;
            Attiva(v);
            ApriPagina(v, u"TS_VisitaMedica"_qs);
            CliccaMenu(v, u"Anam. Pat"_qs);
            const auto *anamnesi = Trova<QPlainTextEdit>(v, u"MLM_AnaPat"_qs);
            EXPECT_TRUE(anamnesi && anamnesi->toPlainText().contains(kAnamnesi))
                << (anamnesi ? anamnesi->toPlainText().toStdString() : std::string());
            CliccaMenu(v, u"Idoneit"_qs);
            const auto *idoneita = Trova<QComboBox>(v, u"MLCB_Idoneita"_qs);
            EXPECT_EQ(idoneita ? idoneita->currentText().toUpper() : QString(), u"IDONEO"_qs);
            const auto *prescrizione = Trova<QPlainTextEdit>(v, u"MLM_NotIdo"_qs);
            EXPECT_EQ(prescrizione ? prescrizione->toPlainText() : QString(), kPrescrizione);
            const auto *diagnosi = Trova<QTableWidget>(v, u"ASG_DiagPri"_qs);
            EXPECT_TRUE(diagnosi && diagnosi->item(0, 0) && diagnosi->item(0, 0)->text() == kDiagnosi);

            if (!archivio.server) {
                InAttesa(u"Passo 5, blocco dei record"_qs,
                         u"nessun server Firebird di test: avviarlo con "
                         "'eval \"$(scripts/test-firebird-server start)\"' prima di ctest"_qs);
            } else {
                // Run from inside the handler, while the visit is still open here, because only
                // then is its record held.
                const EsitoPostazione seconda = ApriDallaSecondaPostazione(archivio, nuovaVisita);
                EXPECT_FALSE(seconda.aperta)
                    << "la seconda postazione ha aperto la visita: " << seconda.uscita.toStdString();
                // The refusal must name the doctor as the holder; a process that failed for
                // another reason would not print this message.
                EXPECT_TRUE(seconda.uscita.contains(services::MessaggioRecordBloccato(kDottore)))
                    << "la seconda postazione ha visto: " << seconda.uscita.toStdString();
            }
            Clicca(Trova<QAbstractButton>(v, u"PSB_Annulla"_qs));
        });
        Clicca(principale->findChild<QPushButton *>(u"PSB_ModificaVisita"_qs));
        EXPECT_TRUE(aperta) << "la visita non si è riaperta";
        // Covers the reopening, the second workstation's attempt and leaving with PSB_Annulla:
        // none of them may add a row.
        EXPECT_EQ(ContaGiornale(*db), giornalePrima) << "Annulla ha scritto nel giornale";
        // The same attempt after the window has closed must succeed. It shows that the record was
        // released, and that the earlier refusal came from the lock and not from the helper
        // process.
        if (archivio.server) {
            const EsitoPostazione seconda = ApriDallaSecondaPostazione(archivio, nuovaVisita);
            EXPECT_TRUE(seconda.aperta) << "dopo la chiusura la seconda postazione ha visto: "
                                        << seconda.uscita.toStdString();
        }
        fineFase("Passo 5");
    }

    // ---- 6. The fitness certificate from the visit window.
    {
        SCOPED_TRACE("Passo 6: stampa del certificato di idoneità");
        ASSERT_NE(forms::GetStampaDocumentiVisita(), nullptr)
            << "nessuna stampa dei documenti della visita installata: \"Stampa\" è disabilitato";
        {
            // The folder is asked of the program's own rules for kind 8, the fitness certificate,
            // so the test looks where the program is to save.
            const core::EsitoPercorso percorso = core::GeneraPercorsoDocumentiTipo(
                8, studio.azienda, 0, studio.dipendente, nuovaVisita, db.get());
            ASSERT_TRUE(percorso.ok) << percorso.errore.toStdString();
            const QString cartella = percorso.percorso;
            // The PDFs present before printing; they are taken off the later list, so what remains
            // is what this step wrote.
            const QStringList primaPdf = QDir(cartella).entryList({u"*.pdf"_qs, u"*.PDF"_qs}, QDir::Files);
            QString apertura;
            pilota.Quando(u"F_Visita"_qs, [&](QWidget *v) {
                // Queued before the print button is clicked and ahead of the options window, as
                // the choice of the document comes first.
                pilota.Quando(u"F_Seleziona"_qs, [&](QWidget *scelta) {
                    auto *elenco = scelta->findChild<QListWidget *>();
                    bool trovata = false;
                    for (int i = 0; elenco && i < elenco->count(); ++i)
                        if (elenco->item(i)->text().startsWith(u"Idoneità (T.U. 81/2008)"_qs)) {
                            QTest::mouseClick(elenco->viewport(), Qt::LeftButton, {},
                                              elenco->visualItemRect(elenco->item(i)).center());
                            trovata = true;
                        }
                    EXPECT_TRUE(trovata) << "il certificato non è tra le stampe offerte";
                    Clicca(Trova<QAbstractButton>(scelta, u"PSB_Salva"_qs));
                });
                // The certificate's options: composed, then saved as PDF in the employee's folder.
                bool composto = false;
                // Kept as a named function because two paths lead to it: the queued answer for a
                // modal window, and the search among the visible top-level windows if composto is
                // still false after the print click.
                const auto componi = [&](QWidget *finestraOpzioni) {
                    composto = true;
                    // The saved PDF goes to the desktop's viewer, which the offscreen platform
                    // has not: the program says so, naming the file.
                    pilota.QuandoMessaggio(u"&Ok"_qs, &apertura);
                    // "Salva documento" keeps the PDF among the employee's documents.
                    auto *salvaDocumento = Trova<QAbstractButton>(finestraOpzioni, u"MLChB_SalvaDocumento"_qs);
                    // On its box: the stretched check box takes clicks on its box and caption only.
                    if (!salvaDocumento->isChecked())
                        QTest::mouseClick(salvaDocumento, Qt::LeftButton, {}, QPoint(6, salvaDocumento->height() / 2));
                    EXPECT_TRUE(salvaDocumento->isChecked()) << "\"Salva documento\" non si è spuntato";
                    // The order counts: the document is generated, then turned into a PDF, and the
                    // window is left last. The message box about the PDF was queued at the top of
                    // this function.
                    Clicca(Trova<QAbstractButton>(finestraOpzioni, u"PSB_Genera"_qs));
                    Clicca(Trova<QAbstractButton>(finestraOpzioni, u"PSB_PDF"_qs));
                    Clicca(Trova<QAbstractButton>(finestraOpzioni, u"PSB_Esci"_qs));
                };
                pilota.Quando(u"F_StampaIdoneita"_qs, componi);
                Clicca(Trova<QAbstractButton>(v, u"PSB_Stampa"_qs));
                // The options window may stay open beside the visit instead of modally.
                if (!composto) {
                    for (QWidget *w : QApplication::topLevelWidgets())
                        if (w->objectName() == u"F_StampaIdoneita"_qs && w->isVisible())
                            componi(w);
                }
                EXPECT_TRUE(composto) << "la finestra delle opzioni del certificato non si è aperta";
                Clicca(Trova<QAbstractButton>(v, u"PSB_Annulla"_qs));
            });
            CliccaScheda(schede, u"Visite / Esami"_qs);
            ASSERT_TRUE(CliccaRiga(visite, services::kColonnaCodiceVisita, nuovaVisita));
            Clicca(principale->findChild<QPushButton *>(u"PSB_ModificaVisita"_qs));
            QStringList nuovi = QDir(cartella).entryList({u"*.pdf"_qs, u"*.PDF"_qs}, QDir::Files);
            for (const QString &f : primaPdf)
                nuovi.removeAll(f);
            // Exactly one new PDF is expected. The assertion stops the test here, since the lines
            // below all take the first name in the list.
            ASSERT_EQ(nuovi.size(), 1) << "PDF nuovi nella cartella del dipendente " << cartella.toStdString() << ": "
                                       << nuovi.join(u", "_qs).toStdString() << "; finestre impreviste: "
                                       << pilota.Impreviste().join(u" | "_qs).toStdString();
            EXPECT_TRUE(apertura.contains(nuovi.first()))
                << "il PDF salvato non è stato aperto: " << apertura.toStdString();
            // The name the document rules give a fitness certificate (kind 8) of the visit's day.
            const int tipoVisita = Uno(*db, u"SELECT TIP_VIS FROM VISITE WHERE COD_VIS = ?"_qs, {nuovaVisita}).toInt();
            // The office output writes it without its apostrophes.
            const QString nome = core::GeneraNomeDocumento(8, tipoVisita, {}, dataVisita, {}, {}, {}, false, true);
            // completeBaseName drops only the last ending, so dots inside the name stay.
            // Apostrophes are taken off both sides, which leaves the rest of the name to match
            // exactly.
            EXPECT_EQ(QFileInfo(nuovi.first()).completeBaseName().remove(u'\''),
                      core::PulisciNomeFile(nome).remove(u'\''))
                << "nome del certificato";
            // Needs the pdftotext tool on the machine; if it cannot be started the wait fails and
            // the test stops. The last argument sends the text to the standard output.
            QProcess testo;
            testo.start(u"pdftotext"_qs, {u"-layout"_qs, QDir(cartella).filePath(nuovi.first()), u"-"_qs});
            ASSERT_TRUE(testo.waitForFinished(30000));
            // Line breaks and runs of blanks become single blanks, here and in each expected text,
            // so a phrase wrapped over two lines of the page is still found.
            const QString certificato = QString::fromUtf8(testo.readAllStandardOutput()).simplified();
            for (const QString &atteso : {studio.nomeDipendente, studio.nomeAzienda, u"IDONEO"_qs, kPrescrizione,
                                          dataVisita.toString(u"dd/MM/yyyy"_qs)})
                EXPECT_TRUE(certificato.contains(atteso.simplified(), Qt::CaseInsensitive))
                    << "il certificato non contiene \"" << atteso.toStdString() << "\": " << certificato.toStdString();
        }
        fineFase("Passo 6");
    }

    // ---- 7. Deleted from the main window: everything of the visit goes.
    {
        SCOPED_TRACE("Passo 7: cancellazione della visita");
        CliccaScheda(schede, u"Visite / Esami"_qs);
        ASSERT_TRUE(CliccaRiga(visite, services::kColonnaCodiceVisita, nuovaVisita));
        QString domanda, conferma;
        // Two messages in this order: the question first, answered with yes, then the
        // confirmation. Both texts are compared whole after the click.
        pilota.QuandoMessaggio(u"&Sì"_qs, &domanda);
        pilota.QuandoMessaggio(u"&Ok"_qs, &conferma);
        Clicca(principale->findChild<QPushButton *>(u"PSB_CancellaVisita"_qs));
        EXPECT_EQ(domanda, u"Sei sicuro di voler cancellare la Visita selezionata?"_qs);
        EXPECT_EQ(conferma, u"Cancellazione effettuata"_qs);
        // An empty list means that no table with a visit code still holds a row of this visit,
        // detail tables included.
        EXPECT_EQ(RigheDellaVisita(*db, nuovaVisita), QStringList()) << "righe rimaste della visita cancellata";
        // The audiometry made today is still in the archive, yet the company's date must be the
        // one read before the walk.
        EXPECT_EQ(Uno(*db, u"SELECT DAT_ULT_VIS FROM AZIENDE WHERE COD_AZI = ?"_qs, {studio.azienda}).toDate(),
                  studio.ultimaVisitaAzienda)
            << "la data dell'ultima visita dell'azienda non è tornata alla precedente";
        EXPECT_EQ(RigaConCodice(visite, services::kColonnaCodiceVisita, nuovaVisita), -1);
        CliccaScheda(schede, u"Dipendenti"_qs);
        const int r = RigaConCodice(dipendenti, 0, studio.dipendente);
        ASSERT_GE(r, 0);
        // Here too the row goes back to the date of the previous medical visit, although today's
        // audiometry is still stored for the employee.
        EXPECT_EQ(Cella(dipendenti, r, 6), studio.dataVisitaPrecedente.toString(u"dd/MM/yyyy"_qs))
            << Riga(dipendenti, r).join(u" | "_qs).toStdString();
        fineFase("Passo 7");
    }

    // The end of the run, as "Esci" would do it, without its questions.
    pilota.QuandoMessaggio(u"&Ok"_qs);
    // Second of two answers in order, an Ok and then a yes. close() returns true only if the
    // window accepted to close.
    pilota.QuandoMessaggio(u"&Sì"_qs);
    EXPECT_TRUE(principale->close()) << "la finestra principale non si è chiusa";
    fineFase("Uscita");
    // The program goes before the test's connection, and both before the installation's folder,
    // which is released when the test ends.
    programma.reset();
    db.reset();
}
