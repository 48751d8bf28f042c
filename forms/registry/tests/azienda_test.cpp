/*
 * Drives the company window on a temporary archive: a test stores rows by SQL or through a record,
 * opens TF_Azienda on that record, works its widgets by object name and compares the tables, the
 * grids and the recorded messages. Carica must succeed before the widgets are used. PSB_Salva
 * saves and closes the window, PSB_SalvaAzienda saves and leaves it open. Billing, sending,
 * portal, scanning and template printing reach the window through implementations registered for
 * the whole program, so a test that installs one must take it out again.
 */
#include "core/base/interruttori.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/segreti.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_gestione_azienda_nr_dip.h"
#include "forms/registry/f_gestione_azienda_persone.h"
#include "forms/registry/f_gestione_stabilimenti.h"
#include "forms/registry/fatturazioneazienda.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/stampasopralluogomodello.h"
#include "forms/registry/tests/righe.h"
#include "forms/registry/tests/scansioneregistrata.h"
#include "forms/registry/utenteportale.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/company/servizi.h"
#include "records/company/stabilimento.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using core::tstrInsert;
using core::tstrUpdate;
using records::TR_Azienda;

namespace {

// Common ground of the company tests. Memorizzata and Riletta supply the record a window is opened
// on; the CampoAzienda helpers make a round trip from column to box and back, with ConValoriVecchi
// storing the old values, MostratiERiscritti checking and replacing them, and Salvati and Nuovi
// giving the two strings to compare.
class FinestraAzienda : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The three users differ in AMM_UTE, which decides the tabs they get: "capo" sees them
        // all, "medico" and "segreteria" a part, as TabsAndRewritesFollowTheUserKind checks.
        test::ScriviInstallazione(inst, {});
        t.Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('capo', 'S', 'S');\n"
                 u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('medico', 'D', 'S');\n"
                 u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE, ATTIVO) VALUES ('segreteria', 'N', 'S')"_qs);
    }
    void TearDown() override
    {
        // Switches and loaded settings belong to the whole program and not to the fixture; left as
        // they are, they would change how the next test's window behaves.
        test::SpegniInterruttori();
        test::SvuotaPersonalizzazioni();
    }

    QString Tabella(const QString &sql) { return test::Righe(t, sql); }
    // The messages shown with their details, for a failure's report.
    std::string Mostrati() const
    {
        QStringList righe;
        for (const auto &m : messaggi.Messaggi())
            righe << m.testo + u" / "_qs + m.dettagli;
        return righe.join(u" | "_qs).toStdString();
    }
    // A stored company of that name with its code.
    std::unique_ptr<TR_Azienda> Memorizzata(const QString &nome)
    {
        // The company is first stored by an insert record, then copied into a second one in update
        // state that carries the code just assigned. Tests open the window on this second record,
        // so that a save updates the row and does not add another.
        TR_Azienda nuova(tstrInsert, db());
        nuova.SetNOM_AZI(nome);
        EXPECT_TRUE(core::SalvaRecord(&nuova, false, false)) << nuova.GetUltimoErrore().toStdString();
        auto a = std::make_unique<TR_Azienda>(tstrUpdate, db());
        a->CreaCopia(nuova);
        a->SetCOD_AZI(nuova.GetCOD_AZI());
        return a;
    }
    // The company read again as stored, after its row was changed behind the record.
    std::unique_ptr<records::TRL_Azienda> Riletta(int codice)
    {
        // Callers open the window on Elemento(0) of this list, so they must keep the list as long
        // as the window lives.
        auto lista = std::make_unique<records::TRL_Azienda>(db());
        core::TFiltroAzienda filtro;
        filtro.SetCodice(codice);
        EXPECT_TRUE(lista->Carica(filtro, true));
        return lista;
    }
    // A box of the company window and the AZIENDE column it shows, with the value stored
    // before and the one typed.
    struct CampoAzienda {
        const char16_t *controllo;
        const char16_t *colonna;
        QString vecchio, nuovo;
    };
    // A stored company with each field's old value in its column (a dd/MM/yyyy value as a
    // date), read again.
    std::unique_ptr<records::TRL_Azienda> ConValoriVecchi(const QList<CampoAzienda> &campi)
    {
        auto a = Memorizzata(u"FORNACE"_qs);
        QStringList assegnazioni;
        for (const CampoAzienda &c : campi) {
            // A value that parses as a date is written in ISO form: "01/02/1970" goes in as
            // '1970-02-01', since the database would take the slashed form for 2 January. Text
            // such as "011 111" does not parse and goes in unchanged.
            const QDate data = QDate::fromString(c.vecchio, u"dd/MM/yyyy"_qs);
            assegnazioni << u"%1 = '%2'"_qs.arg(QString::fromUtf16(c.colonna),
                                                 data.isValid() ? data.toString(Qt::ISODate) : c.vecchio);
        }
        // Without a WHERE clause, the update relies on the archive holding this one company; the
        // same holds for the SELECT in Salvati.
        t.Esegui(u"UPDATE AZIENDE SET "_qs + assegnazioni.join(u", "_qs));
        auto lista = Riletta(a->GetCOD_AZI());
        EXPECT_EQ(lista->Conta(), 1);
        return lista;
    }
    // The fields' columns as stored, and the new values they should hold.
    QString Salvati(const QList<CampoAzienda> &campi)
    {
        QStringList colonne;
        for (const CampoAzienda &c : campi)
            colonne << QString::fromUtf16(c.colonna);
        // The columns come in the order of campi and joined by commas, just as Nuovi joins the
        // typed values, so the two strings can be compared whole. The values in the lists must
        // therefore contain no comma themselves.
        return Tabella(u"SELECT "_qs + colonne.join(u", "_qs) + u" FROM AZIENDE"_qs);
    }
    // Each box shows its old value; the new one typed over it.
    static void MostratiERiscritti(TF_Azienda &f, const QList<CampoAzienda> &campi)
    {
        for (const CampoAzienda &c : campi) {
            auto *campo = test::Controllo<QLineEdit>(f, QString::fromUtf16(c.controllo));
            // A mismatch is recorded without stopping, so one run reports each wrong box by its
            // name. The old value has to be checked before setText replaces it.
            EXPECT_EQ(campo->text(), c.vecchio) << campo->objectName().toStdString();
            campo->setText(c.nuovo);
        }
    }
    static QString Nuovi(const QList<CampoAzienda> &campi)
    {
        QStringList nuovi;
        for (const CampoAzienda &c : campi)
            nuovi << c.nuovo;
        return nuovi.join(u',');
    }
    // The grid's rows, each its cells' texts joined by commas.
    static QStringList RigheGriglia(const QTableWidget *griglia)
    {
        QStringList testi;
        // Every cell must have its item: item() gives null for a cell that was never filled, and
        // text() is called on it without a test.
        for (int r = 0; r < griglia->rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < griglia->columnCount(); ++c)
                celle << griglia->item(r, c)->text();
            testi << celle.join(u',');
        }
        return testi;
    }
    // A new company named ACME with its registered office.
    static void Compila(TF_Azienda &f)
    {
        // These are the fields a new company's main site takes over, which is why the telephone is
        // filled in as well.
        test::Controllo<QLineEdit>(f, u"MLE_Nome"_qs)->setText(u"ACME"_qs);
        test::Controllo<QLineEdit>(f, u"MLE_SedeComune"_qs)->setText(u"TORINO"_qs);
        test::Controllo<QLineEdit>(f, u"MLE_SedeProvincia"_qs)->setText(u"TO"_qs);
        test::Controllo<QLineEdit>(f, u"MLE_SedeCAP"_qs)->setText(u"10100"_qs);
        test::Controllo<QLineEdit>(f, u"MLE_SedeIndirizzo"_qs)->setText(u"Via Roma 1"_qs);
        test::Controllo<QLineEdit>(f, u"MLE_Telefono"_qs)->setText(u"011 123"_qs);
    }
    static void AggiungiServizio(TF_Azienda &f, int codice)
    {
        // The row goes straight into the window's list, past the billing window, and without a
        // company code: filling that in is left to the save. The date is fixed at 2 May 2024.
        auto s = std::make_unique<records::TR_Azi_Servizi>(tstrInsert);
        s->SetCOD_SER(codice);
        s->SetDAT_SER(QDate(2024, 5, 2));
        f.Servizi().Aggiungi(std::move(s));
    }
    void BloccaServizi()
    {
        // Makes the insert of a service fail in the database, so a test can see what the window
        // does with the rest of a save it had already begun. SET TERM moves the statement end to ^
        // so that the trigger's own semicolons do not cut it short.
        t.Esegui(u"CREATE EXCEPTION SERVIZIO_BLOCCATO 'servizio bloccato';\n"
                 "SET TERM ^;\n"
                 "CREATE TRIGGER AZ_SERVIZI_BLOCCATI FOR AZ_SERVIZI BEFORE INSERT AS BEGIN"
                 " EXCEPTION SERVIZIO_BLOCCATO; END^"_qs);
    }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

// A new company saved without any site gets one made from its registered office, with one
// department in it. The two passes differ in the ClienteCorvasi switch alone, which turns the
// department's name from "REPARTO UNICO" into "-".
TEST_F(FinestraAzienda, NewCompanyGetsItsOfficeAsMainSiteWithOneDepartment)
{
    for (const auto &[corvasi, reparto] : {std::pair{false, u"REPARTO UNICO"_qs}, std::pair{true, u"-"_qs}}) {
        SCOPED_TRACE(reparto.toStdString());
        // The switch is copied into the lambda as c because a structured binding cannot be
        // captured by name before C++20.
        test::AccendiInterruttori(
            [c = corvasi](core::Interruttore i) { return c && i == core::Interruttore::ClienteCorvasi; });
        // The second pass needs empty tables again: its counts and unconditional SELECTs would
        // otherwise also see the company of the first.
        t.Esegui(u"DELETE FROM REPARTI;\nDELETE FROM AZ_STABILIMENTI;\nDELETE FROM AZIENDE;\nDELETE FROM GIORNALE"_qs);
        TR_Azienda a(tstrInsert, db());
        TF_Azienda f(a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        // isVisibleTo asks whether the label would show if the window did, so the test need not
        // show the window. A company not yet stored has no code to display.
        EXPECT_FALSE(test::Controllo<QLabel>(f, u"L_Codice"_qs)->isVisibleTo(&f));
        Compila(f);
        test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << Mostrati();
        ASSERT_GT(a.GetCOD_AZI(), 0);
        // The code assigned by the database has to reach both the record and the window, since
        // later steps take it from either.
        EXPECT_EQ(f.CodiceAzienda(), a.GetCOD_AZI());
        const QString codice = QString::number(a.GetCOD_AZI());
        EXPECT_EQ(Tabella(u"SELECT COD_AZI, NOM_AZI, COM_LEG FROM AZIENDE"_qs), codice + u",ACME,TORINO"_qs);
        EXPECT_EQ(t.Conta(u"GIORNALE"_qs), 1);
        // Town, province, postcode, street and telephone are those typed for the registered office
        // in Compila; just the description is the program's own.
        EXPECT_EQ(Tabella(u"SELECT COD_AZI, DES_STA, COM_STA, PRO_STA, CAP_STA, IND_STA, TEL_STA FROM AZ_STABILIMENTI"_qs),
                  codice + u",Stabilimento principale,TORINO,TO,10100,Via Roma 1,011 123"_qs);
        // The join on both site and company code makes sure the department hangs from the new
        // site: one with a wrong key would drop out and leave the result empty.
        EXPECT_EQ(Tabella(u"SELECT R.DES_REP FROM REPARTI R JOIN AZ_STABILIMENTI S"
                          u" ON S.COD_STA = R.COD_STA AND S.COD_AZI = R.COD_AZI"_qs),
                  reparto);
    }
}

// The default site is for a company that has none. With Nord and Sud added by hand no further site
// and no department appear. In the second half the company is saved twice from the same window,
// and the site and department made by the first save must not be made again by the second.
TEST_F(FinestraAzienda, TwoSitesBeforeTheFirstSaveGetNoDepartmentAndSalvaThenConfirmMakesItOnce)
{
    {
        TR_Azienda a(tstrInsert, db());
        TF_Azienda f(a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        Compila(f);
        for (const QString &nome : {u"Nord"_qs, u"Sud"_qs}) {
            // Added to the window's list as new rows, so they are stored along with the company by
            // the first save.
            auto s = std::make_unique<records::TR_Azi_Stabilimento>(tstrInsert, db());
            s->SetDES_STA(nome);
            s->SetCOM_STA(u"ASTI"_qs);
            s->SetPRO_STA(u"AT"_qs);
            f.Stabilimenti().Aggiungi(std::move(s));
        }
        test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
        ASSERT_EQ(f.result(), QDialog::Accepted) << Mostrati();
        EXPECT_EQ(Tabella(u"SELECT DES_STA FROM AZ_STABILIMENTI ORDER BY DES_STA"_qs), u"Nord;Sud"_qs);
        EXPECT_EQ(t.Conta(u"REPARTI"_qs), 0);
    }
    // The second half counts rows over whole tables and must start without the first company and
    // its sites.
    t.Esegui(u"DELETE FROM AZ_STABILIMENTI;\nDELETE FROM AZIENDE"_qs);
    TR_Azienda a(tstrInsert, db());
    TF_Azienda f(a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    Compila(f);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    // The plain save leaves the dialog open, so the same window can go on to a second save.
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The site made by the save shows in the grid at once; were it missing from the window's list,
    // the next save could take the company for one without sites.
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->rowCount(), 1);
    test::Controllo<QLineEdit>(f, u"MLE_Fax"_qs)->setText(u"011 999"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << Mostrati();
    EXPECT_EQ(Tabella(u"SELECT NOM_AZI, FAX_AZI FROM AZIENDE"_qs), u"ACME,011 999"_qs);
    // Still one site and one department: by now the company is a stored one and the second save
    // updates it.
    EXPECT_EQ(t.Conta(u"AZ_STABILIMENTI"_qs), 1);
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), 1);
}

// A save is one unit: the service comes after company, journal, site and department, and its
// failure must take them back too. The record, the lists and the window must return to the state
// before the save as well, or the retry would try to update rows that do not exist.
TEST_F(FinestraAzienda, FailedServiceInsertUndoesTheWholeSaveAndTheRetryStoresOnce)
{
    BloccaServizi();
    TR_Azienda a(tstrInsert, db());
    TF_Azienda f(a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    Compila(f);
    AggiungiServizio(f, 1);
    test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    EXPECT_NE(f.result(), QDialog::Accepted);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi().at(0).dettagli.contains(u"servizio bloccato"_qs));
    // Each table the save writes to is counted, since one left out of the transaction would show
    // here as a stray row.
    for (const char *tabella : {"AZIENDE", "GIORNALE", "AZ_STABILIMENTI", "REPARTI", "AZ_SERVIZI"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 0) << tabella;
    // The record, its lists and the window are as before the save.
    EXPECT_EQ(a.GetStato(), tstrInsert);
    EXPECT_EQ(a.GetCOD_AZI(), 0);
    EXPECT_EQ(f.CodiceAzienda(), 0);
    // The default site the save had made is out of the list again, so the retry makes it anew and
    // ends with one, not two.
    EXPECT_EQ(f.Stabilimenti().Conta(), 0);
    // The service is back to a row to be inserted; left as stored, it would be missing after the
    // retry.
    EXPECT_EQ(f.Servizi().Elemento(0)->GetStato(), tstrInsert);

    // Dropped on the window's own connection, which has the trigger in its metadata.
    (void)db()->Esegui(core::ComandoSql(u"DROP TRIGGER AZ_SERVIZI_BLOCCATI"_qs));
    test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << Mostrati();
    for (const char *tabella : {"AZIENDE", "GIORNALE", "AZ_STABILIMENTI", "REPARTI", "AZ_SERVIZI"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella;
    // AggiungiServizio gave the service no company code, so a match in the join proves that the
    // retry filled in the code of the company it had just stored.
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM AZ_SERVIZI S JOIN AZIENDE A ON A.COD_AZI = S.COD_AZI"_qs), u"1"_qs);
}

// For a stored company the sub-tables are rewritten at each save, so a failure halfway could lose
// rows. Inspections, service and site must all be there after the failed save, with the old name,
// and ApriAzienda must answer false once the window is cancelled.
TEST_F(FinestraAzienda, FailedSaveOfAStoredCompanyKeepsItsRowsAndCancellingReturnsFalse)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    t.Esegui(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (%1, '03/01/2024', 0, '03/01/2025');\n"
             u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (%1, '06/01/2024', 0, '06/01/2025');\n"
             u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (7, %1, 'Sede', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 4, '01/01/2024')"_qs.arg(codice));
    BloccaServizi();
    int passo = 0;
    bool aperta = false;
    // The callback can be called for other modal windows too and lets them pass. The first time it
    // finds the company window it renames the company and saves, which the trigger makes fail; the
    // second time, with the window still open, it cancels.
    auto azione = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<TF_Azienda *>(w);
        if (!f)
            return;
        aperta = true;
        if (passo++ == 0) {
            test::Controllo<QLineEdit>(*f, u"MLE_Nome"_qs)->setText(u"FORNACE NUOVA"_qs);
            test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
        } else {
            test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
        }
    });
    EXPECT_FALSE(ApriAzienda(*a, u"capo"_qs, false));
    EXPECT_TRUE(aperta);
    EXPECT_EQ(passo, 2);
    // The failed save, then the question of the close with changes, answered No.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Messaggi().at(1).testo, FinestraRecord::DomandaModifiche);
    EXPECT_EQ(Tabella(u"SELECT NOM_AZI FROM AZIENDE"_qs), u"FORNACE"_qs);
    EXPECT_EQ(t.Conta(u"AZ_SOPRALLUOGHI"_qs), 2);
    EXPECT_EQ(Tabella(u"SELECT COD_SER FROM AZ_SERVIZI"_qs), u"4"_qs);
    EXPECT_EQ(Tabella(u"SELECT COD_STA, DES_STA FROM AZ_STABILIMENTI"_qs), u"7,Sede"_qs);
    // The caller keeps this record after the window has closed, so it must still stand for a
    // stored company.
    EXPECT_EQ(a->GetStato(), tstrUpdate);
}

// If one list cannot be read, opening the window with that list empty would let the next save
// delete the stored rows. ApriAzienda therefore has to give up before showing the window, name the
// list that failed and leave the tables as they are.
TEST_F(FinestraAzienda, AListThatDoesNotLoadKeepsTheWindowShutAndTheStoredRowsUntouched)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    t.Esegui(
        u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (%1, '03/01/2024', 0, '03/01/2025');\n"
        u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 4, '01/01/2024');\n"
        u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '7', 2024, '05/02/2024');\n"
        u"INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'PP', 'Rossi', 'S')"_qs.arg(codice));
    // RDB$DATABASE is Firebird's system table of exactly one row, used here to get the four counts
    // back as a single line such as "1,1,1,1".
    const QString righe = u"SELECT (SELECT COUNT(*) FROM AZ_SOPRALLUOGHI), (SELECT COUNT(*) FROM AZ_SERVIZI),"
                          u" (SELECT COUNT(*) FROM AZ_FATT), (SELECT COUNT(*) FROM AZ_PERSONE) FROM RDB$DATABASE"_qs;
    ASSERT_EQ(Tabella(righe), u"1,1,1,1"_qs);
    // The persons are the last list read: every other one loaded.
    (void)db()->Esegui(core::ComandoSql(u"ALTER TABLE AZ_PERSONE ALTER COLUMN TIP_PRS TO TIP_PRS_ROTTO"_qs));
    // The callback is there for the case that the window opens after all: it closes it, so the
    // test fails on aperta instead of waiting for a user.
    bool aperta = false;
    {
        const auto timer = test::QuandoModale([&](QWidget *w) {
            if (auto *f = qobject_cast<TF_Azienda *>(w)) {
                aperta = true;
                f->done(QDialog::Rejected);
            }
        });
        EXPECT_FALSE(ApriAzienda(*a, u"capo"_qs, false));
    }
    EXPECT_FALSE(aperta);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).tipo, core::TipoMessaggio::Errore);
    // The message names the list by the title the user knows; the database's own text goes into
    // the details.
    EXPECT_TRUE(messaggi.Messaggi().at(0).testo.contains(u"\"Personale resp.\""_qs)) << Mostrati();
    EXPECT_FALSE(messaggi.Messaggi().at(0).dettagli.isEmpty());
    (void)db()->Esegui(core::ComandoSql(u"ALTER TABLE AZ_PERSONE ALTER COLUMN TIP_PRS_ROTTO TO TIP_PRS"_qs));
    EXPECT_EQ(Tabella(righe), u"1,1,1,1"_qs);
}

// Saving a stored company writes its lists again, so rows must neither double nor vanish and a
// site must keep its code. The save also takes the latest inspection and the latest expiry into
// the company's own row.
TEST_F(FinestraAzienda, SaveRewritesTheSubTablesAndRecomputesTheInspectionDates)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    // Slashed dates are read month first: the inspections are of 1 March and 1 June 2024, expiring
    // on 1 March 2025 and 1 June 2026. The later of each pair is what the company should show
    // after the save.
    t.Esegui(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (%1, '03/01/2024', 0, '03/01/2025');\n"
             u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (%1, '06/01/2024', 0, '06/01/2026');\n"
             u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (7, %1, 'Sede', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 4, '01/01/2024');\n"
             u"INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (%1, 'PP', 'Rossi', 'S')"_qs.arg(codice));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    ASSERT_EQ(f.Sopralluoghi().Conta(), 2);
    ASSERT_EQ(f.Stabilimenti().Conta(), 1);
    f.Stabilimenti().Elemento(0)->SetCOM_STA(u"ASTI"_qs);
    // A site without a code, next to the stored one with code 7: the save has to insert the one
    // and update the other.
    auto nuovo = std::make_unique<records::TR_Azi_Stabilimento>(tstrInsert, db());
    nuovo->SetDES_STA(u"Magazzino"_qs);
    nuovo->SetCOM_STA(u"ASTI"_qs);
    nuovo->SetPRO_STA(u"AT"_qs);
    f.Stabilimenti().Aggiungi(std::move(nuovo));
    AggiungiServizio(f, 5);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    EXPECT_EQ(Tabella(u"SELECT COD_SER FROM AZ_SERVIZI ORDER BY COD_SER"_qs), u"4;5"_qs);
    EXPECT_EQ(t.Conta(u"AZ_SOPRALLUOGHI"_qs), 2);
    EXPECT_EQ(t.Conta(u"AZ_PERSONE"_qs), 1);
    // The stored site keeps its code; the new one takes the next of the generator.
    const QString siti = Tabella(u"SELECT COD_STA, DES_STA, COM_STA FROM AZ_STABILIMENTI ORDER BY DES_STA"_qs);
    // Ordered by description, Magazzino comes before Sede, so the stored site is the last row and
    // must still read 7, while the first row must have some other code.
    EXPECT_TRUE(siti.endsWith(u";7,Sede,ASTI"_qs)) << siti.toStdString();
    EXPECT_FALSE(siti.startsWith(u"7,"_qs)) << siti.toStdString();
    EXPECT_EQ(Tabella(u"SELECT DAT_ULT_SOP, DAT_ULT_SCA_SOP FROM AZIENDE"_qs), u"01/06/2024,01/06/2026"_qs);
    // The open record gets the date as well, not just the table; otherwise a later save from it
    // could put the old date back.
    EXPECT_EQ(a->GetDAT_ULT_SOP(), QDate(2024, 6, 1));
    // A second save rewrites the same rows again, the new site now by update.
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(t.Conta(u"AZ_STABILIMENTI"_qs), 2);
    EXPECT_EQ(t.Conta(u"AZ_SERVIZI"_qs), 2);
    // Departments come with the main site the program makes for itself; a site added to a company
    // that has sites gets none.
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), 0);
}

// The user's kind decides both what is seen and what is written. A tab the user may not see is
// hidden, and the rows behind it are left out of the save, because the window must not rewrite
// data that user cannot check.
TEST_F(FinestraAzienda, TabsAndRewritesFollowTheUserKind)
{
    // One user and the tabs that user's kind allows.
    struct Caso {
        QString utente;
        QStringList consentite;
    };
    const QStringList tutte{u"TS_Dati1"_qs,  u"TS_Dati2"_qs,     u"TS_Stabilimenti"_qs,      u"TS_Persone"_qs,
                            u"TS_Sopralluoghi"_qs, u"TS_Servizi"_qs, u"TS_PrezziarioAzienda"_qs, u"TS_Fatture"_qs,
                            u"TS_NrDip"_qs,  u"TS_Portale"_qs,   u"TS_Documenti"_qs,         u"TS_Email"_qs};
    // A name that is not among the stored users gets every tab, like "capo".
    const Caso casi[] = {
        {u"medico"_qs, {u"TS_Sopralluoghi"_qs, u"TS_Documenti"_qs}},
        {u"segreteria"_qs, {u"TS_Dati1"_qs, u"TS_Stabilimenti"_qs, u"TS_Persone"_qs, u"TS_Documenti"_qs}},
        {u"capo"_qs, tutte},
        {u"sconosciuto"_qs, tutte},
    };
    auto a = Memorizzata(u"FORNACE"_qs);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.utente.toStdString());
        TF_Azienda f(*a, c.utente, false);
        ASSERT_TRUE(f.Carica());
        for (const QString &scheda : tutte) {
            auto *w = f.findChild<QWidget *>(scheda);
            ASSERT_NE(w, nullptr) << scheda.toStdString();
            // This loop checks one direction: what is not allowed must be hidden. An allowed tab
            // is not required to show here; the loop after it tests both directions for the four
            // data tabs.
            if (!c.consentite.contains(scheda)) {
                EXPECT_FALSE(f.IsTabVisibile(w)) << scheda.toStdString();
            }
        }
        // The data tabs the user may see are shown.
        for (QWidget *w : {test::Controllo<QWidget>(f, u"TS_Dati1"_qs), test::Controllo<QWidget>(f, u"TS_Dati2"_qs),
                           test::Controllo<QWidget>(f, u"TS_Stabilimenti"_qs),
                           test::Controllo<QWidget>(f, u"TS_PrezziarioAzienda"_qs)})
            EXPECT_EQ(f.IsTabVisibile(w), c.consentite.contains(w->objectName())) << w->objectName().toStdString();
    }

    // A doctor's save leaves the services it cannot see as they are stored.
    const QString codice = QString::number(a->GetCOD_AZI());
    t.Esegui(u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 4, '01/01/2024')"_qs.arg(codice));
    TF_Azienda f(*a, u"medico"_qs, false);
    ASSERT_TRUE(f.Carica());
    // Empties the window's list on purpose: if the save rewrote the services for this user, the
    // stored row would be deleted and the count would drop to 0.
    f.Servizi().Svuota();
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(t.Conta(u"AZ_SERVIZI"_qs), 1);
}

// With several doctors the single text box gives way to five rows of doctor, kind and signature.
// The test covers showing the stored values, the one signature allowed at a time, the three states
// of the DVR box and the first doctor that PSB_Salva insists on.
TEST_F(FinestraAzienda, DoctorSlotsSigningBoxesAndDvr)
{
    // The setting is written before the window is built, since it changes which controls the
    // window shows.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Uno');\n"
             u"INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dott. Due')"_qs);
    auto a = Memorizzata(u"FORNACE"_qs);
    // Set on the record in memory and not in the table, so the window shows them from the record
    // and the first save stores them.
    a->SetMED_LAV(u"Dott. Uno"_qs);
    a->SetMED_LA3(u"Dott. Tre"_qs); // no longer among the doctors
    a->SetTP_MDL1(1);
    a->SetFR_MDL3(true);
    // The value 0 is neither yes nor no and shows as the box's third state.
    a->SetDVR(0);
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    EXPECT_FALSE(test::Controllo<QLineEdit>(f, u"MLE_MedicoLavoro"_qs)->isVisibleTo(&f));
    EXPECT_TRUE(test::Controllo<QComboBox>(f, u"MLCB_Dottori5"_qs)->isVisibleTo(&f));
    EXPECT_EQ(test::Controllo<QComboBox>(f, u"MLCB_Dottori"_qs)->currentText(), u"Dott. Uno"_qs);
    // The name is shown although no stored doctor has it, so that opening and saving the company
    // does not lose a doctor taken off the list. The last SELECT finds it still stored.
    EXPECT_EQ(test::Controllo<QComboBox>(f, u"MLCB_Dottori3"_qs)->currentText(), u"Dott. Tre"_qs);
    EXPECT_EQ(test::Controllo<QComboBox>(f, u"MLCB_TipoOstrel1"_qs)->currentText(), u"M.Coordinatore"_qs);
    EXPECT_TRUE(test::Controllo<QAbstractButton>(f, u"ChB_FirmaDot3"_qs)->isChecked());
    EXPECT_EQ(test::Controllo<QCheckBox>(f, u"MLChB_DVR"_qs)->checkState(), Qt::PartiallyChecked);
    // Ticking the first signature clears the third: the boxes exclude one another, and the save
    // below stores S for the first and N for the third.
    test::Controllo<QAbstractButton>(f, u"ChB_FirmaDot1"_qs)->setChecked(true);
    EXPECT_FALSE(test::Controllo<QAbstractButton>(f, u"ChB_FirmaDot3"_qs)->isChecked());

    // Checked is stored as S, unchecked as N and the third state as nothing; COALESCE turns a null
    // into the empty text that is compared.
    for (const auto &[stato, dvr] :
         {std::pair{Qt::Checked, u"S"_qs}, std::pair{Qt::Unchecked, u"N"_qs}, std::pair{Qt::PartiallyChecked, u""_qs}}) {
        test::Controllo<QCheckBox>(f, u"MLChB_DVR"_qs)->setCheckState(stato);
        test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
        EXPECT_EQ(Tabella(u"SELECT COALESCE(DVR, '') FROM AZIENDE"_qs), dvr);
    }
    EXPECT_EQ(Tabella(u"SELECT MED_LAV, FR_MDL1, MED_LA3, FR_MDL3 FROM AZIENDE"_qs), u"Dott. Uno,S,Dott. Tre,N"_qs);

    // Without a first doctor only the plain save goes through.
    messaggi.Pulisci();
    // Index -1 leaves the first doctor unchosen. PSB_Salva then refuses with a message and the
    // window stays open, while PSB_SalvaAzienda stores the company with no doctor.
    test::Controllo<QComboBox>(f, u"MLCB_Dottori"_qs)->setCurrentIndex(-1);
    test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    EXPECT_NE(f.result(), QDialog::Accepted);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nome Dottore non impostato.\r\n"_qs});
    messaggi.Pulisci();
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Salvataggio effettuato."_qs});
    EXPECT_EQ(Tabella(u"SELECT COALESCE(MED_LAV, '') FROM AZIENDE"_qs), u""_qs);
}

TEST_F(FinestraAzienda, TheGeneralDataTabShowsAndStoresEachBoxInItsOwnColumn)
{
    // Each value distinct, so that two boxes swapped or a column missed shows.
    const QList<CampoAzienda> campi{
        {u"MLE_Telefono", u"TEL_AZI", u"011 111"_qs, u"011 222"_qs},
        {u"MLE_Fax", u"FAX_AZI", u"011 333"_qs, u"011 444"_qs},
        {u"MLE_Email", u"EMAIL", u"a@example.it"_qs, u"b@example.it"_qs},
        {u"MLE_CodDestinatario", u"COD_DES", u"ABC1234"_qs, u"XYZ9876"_qs},
        {u"MLE_PEC", u"PEC", u"p@pec.it"_qs, u"q@pec.it"_qs},
        {u"MLE_PartitaIVA", u"PAR_IVA", u"01234567890"_qs, u"09876543210"_qs},
        {u"MLE_Attivita", u"ATT_ESE2", u"Fornace"_qs, u"Fornace bis"_qs},
        {u"MLE_CodFis", u"COD_FIS", u"RSSMRA80A01H501U"_qs, u"VRDLGI70B02L219X"_qs},
        {u"MLE_CodAteco", u"ATECO", u"23.32.00"_qs, u"23.31.00"_qs},
        {u"MLE_DesAteco", u"DES_ATECO", u"MATTONI"_qs, u"PIASTRELLE"_qs},
        {u"MLE_SedeIndirizzo", u"IND_LEG", u"Via Roma 1"_qs, u"Via Po 2"_qs},
        {u"MLE_SedeComune", u"COM_LEG", u"ASTI"_qs, u"ALBA"_qs},
        {u"MLE_SedeProvincia", u"PRO_LEG", u"AT"_qs, u"CN"_qs},
        {u"MLE_SedeCAP", u"CAP_LEG", u"14100"_qs, u"12051"_qs},
        {u"MLE_ResponsabileNome", u"NOM_RAP", u"Mario Rossi"_qs, u"Luigi Verdi"_qs},
        {u"MLE_ResponsabileComNas", u"LNA_RAP", u"TORINO"_qs, u"MILANO"_qs},
        {u"MLDTE_ResponsabileDatNas", u"DNA_RAP", u"01/02/1970"_qs, u"11/12/1971"_qs},
        {u"MLE_ResponsabileIndirizzo", u"LRE_RAP", u"Via Garibaldi 3"_qs, u"Corso Dante 4"_qs},
        {u"MLE_ResponsabileTel", u"TEL_RAP", u"0141 555"_qs, u"0141 666"_qs},
        {u"MLE_ResponsabileCellulare", u"CEL_RAP", u"333 111"_qs, u"333 222"_qs},
        {u"MLE_ResponsabileEmail", u"EMAIL_RAP", u"m@example.it"_qs, u"l@example.it"_qs},
        {u"MLE_OrarioLavoro", u"ORA_LAV", u"8-17"_qs, u"9-18"_qs},
        {u"MLE_MedicoLavoro", u"MED_LAV", u"Dott. Bianchi"_qs, u"Dott. Neri"_qs},
        {u"MLDTE_DtProsVisita", u"PRS_VIS", u"03/02/2026"_qs, u"13/02/2027"_qs},
        {u"MLDTE_DtProsVisita2", u"PRS_VIS_2", u"04/02/2026"_qs, u"14/02/2027"_qs},
        {u"MLDTE_DtProsVisita3", u"PRS_VIS_3", u"05/02/2026"_qs, u"15/02/2027"_qs},
        {u"MLDTE_DtProsVisita4", u"PRS_VIS_4", u"06/02/2026"_qs, u"16/02/2027"_qs},
    };
    const QList<CampoAzienda> note{
        {u"MLM_CicloLav", u"ALT_PAR", u"Cottura"_qs, u"Cottura e smaltatura"_qs},
        {u"MLM_Annotazioni", u"AZI_NOT", u"Nessuna"_qs, u"Una"_qs},
    };
    // Bound to a name that lives to the end of the test, because the window works on an element of
    // this list. The boxes and the two memos are set up together, so one UPDATE fills them all.
    const auto lista = ConValoriVecchi(campi + note);
    ASSERT_EQ(lista->Conta(), 1);

    TF_Azienda f(*lista->Elemento(0), u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    MostratiERiscritti(f, campi);
    // The memos are QPlainTextEdit and not QLineEdit, so MostratiERiscritti cannot find them and
    // they get their own loop with the same two steps.
    for (const auto &c : note) {
        auto *campo = test::Controllo<QPlainTextEdit>(f, QString::fromUtf16(c.controllo));
        EXPECT_EQ(campo->toPlainText(), c.vecchio) << campo->objectName().toStdString();
        campo->setPlainText(c.nuovo);
    }
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    // Compared as two whole strings in list order: if, say, TEL_AZI and FAX_AZI were swapped, the
    // result would start with "011 444,011 222" instead of "011 222,011 444".
    EXPECT_EQ(Salvati(campi + note), Nuovi(campi + note));
}

TEST_F(FinestraAzienda, TheSafetyRolesTabShowsAndStoresEachNameAndDateInItsOwnColumn)
{
    // Each value distinct, so that two boxes swapped or a column missed shows.
    const QList<CampoAzienda> campi{
        {u"MLE_NomeProntoSoccorso", u"NOM_PRS", u"Primo"_qs, u"Primo bis"_qs},
        {u"MLDTE_DTFormProntoSoccorso", u"DAT_PRS", u"01/02/2020"_qs, u"11/02/2021"_qs},
        {u"MLDTE_DTAggProntoSoccorso", u"DAT_PRS_AGG", u"02/02/2020"_qs, u"12/02/2021"_qs},
        {u"MLE_NomeAntincendio", u"NOM_ANT", u"Fuoco"_qs, u"Fuoco bis"_qs},
        {u"MLDTE_DTFormAntincendio", u"DAT_ANT", u"03/02/2020"_qs, u"13/02/2021"_qs},
        {u"MLDTE_DTAggAntincendio", u"DAT_ANT_AGG", u"04/02/2020"_qs, u"14/02/2021"_qs},
        {u"MLE_NomeRilRischi", u"NOM_RIS", u"Rischi"_qs, u"Rischi bis"_qs},
        {u"MLDTE_DTRilRischi", u"DAT_RIS", u"05/02/2020"_qs, u"15/02/2021"_qs},
        {u"MLE_NomeRilRumore", u"NOM_RUM", u"Rumore"_qs, u"Rumore bis"_qs},
        {u"MLDTE_DTRilRumore", u"DAT_RUM", u"06/02/2020"_qs, u"16/02/2021"_qs},
        {u"MLE_NomeRilVibrazioni", u"NOM_VIB", u"Vibra"_qs, u"Vibra bis"_qs},
        {u"MLDTE_DTRilVibrazioni", u"DAT_VIB", u"07/02/2020"_qs, u"17/02/2021"_qs},
        {u"MLE_NomeRSPP", u"NOM_RSP", u"Rspp"_qs, u"Rspp bis"_qs},
        {u"MLDTE_DTFormRSPP", u"DAT_RSP", u"08/02/2020"_qs, u"18/02/2021"_qs},
        {u"MLE_NomeRSL", u"NOM_RSL", u"Rsl"_qs, u"Rsl bis"_qs},
        {u"MLDTE_DTNominaRSL", u"DAT_RSL", u"09/02/2020"_qs, u"19/02/2021"_qs},
    };
    const auto lista = ConValoriVecchi(campi);
    ASSERT_EQ(lista->Conta(), 1);

    TF_Azienda f(*lista->Elemento(0), u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    // The old dates run from 01/02/2020 to 09/02/2020 and the new ones from 11/02/2021 to
    // 19/02/2021, so the day alone tells which box a wrong value came from.
    MostratiERiscritti(f, campi);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Salvati(campi), Nuovi(campi));
}

// Follows the billing contact and the bank data from the columns to the boxes and back. Contact
// and payment kind are stored as codes and shown as names, so the test changes them by their text
// and then looks at the code stored.
TEST_F(FinestraAzienda, ThePriceListTabShowsAndStoresTheBillingContactAndTheBank)
{
    t.Esegui(u"INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (1, 'Studio Bianchi');\n"
             u"INSERT INTO REFERENTI (COD_REF, NOM_REF) VALUES (2, 'Amministrazioni Srl')"_qs);
    auto a = Memorizzata(u"FORNACE"_qs);
    t.Esegui(u"UPDATE AZIENDE SET COD_REF = 1, BANCA_NOME = 'Banca Uno', BANCA_FIL = 'Centro', "
             u"BANCA_IBAN = 'IT60X0542811101000000123456', TIP_PAG = 'R', ABI = '01234', CAB = '05678'"_qs);
    // The UPDATE went past the record a, which still has the old values; the window is therefore
    // opened on a record read afresh.
    const auto lista = Riletta(a->GetCOD_AZI());
    ASSERT_EQ(lista->Conta(), 1);
    TF_Azienda f(*lista->Elemento(0), u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    auto *referente = test::Controllo<QComboBox>(f, u"MLCB_Referente"_qs);
    auto *pagamento = test::Controllo<QComboBox>(f, u"MLCB_TipoPagamento"_qs);
    auto *filiale = test::Controllo<core::TML_Edit>(f, u"MLE_BancaFiliale"_qs);
    EXPECT_EQ(referente->currentText(), u"Studio Bianchi"_qs);
    // The stored 'R' shows as "Rimessa diretta"; "RIBA", chosen below, is stored as 'I'.
    EXPECT_EQ(pagamento->currentText(), u"Rimessa diretta"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_BancaNome"_qs)->text(), u"Banca Uno"_qs);
    EXPECT_EQ(filiale->text(), u"Centro"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_BancaIBAN"_qs)->text(), u"IT60X0542811101000000123456"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_ABI"_qs)->text(), u"01234"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_CAB"_qs)->text(), u"05678"_qs);

    // Leaving the branch completes the registered office's town typed before it.
    test::Controllo<QLineEdit>(f, u"MLE_SedeComune"_qs)->setText(u"NUORO"_qs);
    // Uscita is emitted by hand in place of moving the focus, which would need an active window.
    // The town typed before it, NUORO, then gives the province NU, and the save stores it in
    // PRO_LEG.
    emit filiale->Uscita();
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_SedeProvincia"_qs)->text(), u"NU"_qs);

    test::ScegliTesto(referente, u"Amministrazioni Srl"_qs);
    test::ScegliTesto(pagamento, u"RIBA"_qs);
    test::Controllo<QLineEdit>(f, u"MLE_BancaNome"_qs)->setText(u"Banca Due"_qs);
    filiale->setText(u"Porta Nuova"_qs);
    test::Controllo<QLineEdit>(f, u"MLE_ABI"_qs)->setText(u"09876"_qs);
    test::Controllo<QLineEdit>(f, u"MLE_CAB"_qs)->setText(u"05432"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Tabella(u"SELECT COD_REF, BANCA_NOME, BANCA_FIL, BANCA_IBAN, TIP_PAG, ABI, CAB, PRO_LEG FROM AZIENDE"_qs),
              u"2,Banca Due,Porta Nuova,IT60X0542811101000000123456,I,09876,05432,NU"_qs);

    // No contact chosen stores none.
    referente->setCurrentIndex(-1);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Tabella(u"SELECT COD_REF FROM AZIENDE"_qs), u"0"_qs);
}

// Head counts live in the window's list until the company is saved: adding, changing and removing
// show in the grid at once, while the table follows with PSB_SalvaAzienda.
TEST_F(FinestraAzienda, HeadCountsAreAddedChangedAndTakenOutInTheirTabAndSavedWithTheCompany)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    t.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (7, %1, 'Sede', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB, M_30_06, F_30_06, M_31_12, F_31_12) "
             u"VALUES (%1, 2023, 7, 5, 4, 3, 2)"_qs.arg(codice));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    auto *griglia = test::Controllo<QTableWidget>(f, u"ASG_NrDip"_qs);
    // Reads the grid afresh at each call, so the same name serves before and after a change.
    const auto righe = [griglia] { return RigheGriglia(griglia); };
    // After year and site come men and women of 30 June, then men and women of 31 December: the
    // stored 5, 4, 3, 2.
    EXPECT_EQ(righe(), QStringList{u"2023,Sede - ASTI (AT) ,5,4,3,2"_qs});

    // The dialog answers: the new year without a site, then the men of 31 December changed.
    int passo = 0;
    // One callback serves both openings of the dialog and tells them apart by passo: 0 for the new
    // year, 1 for the change of the stored one.
    const auto dialogo = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<TF_Gestione_Azienda_Nr_Dip *>(w);
        if (!d)
            return;
        auto *dati = test::Controllo<QTableWidget>(*d, u"ASG_Dati"_qs);
        if (passo++ == 0) {
            test::Controllo<QLineEdit>(*d, u"MLE_Anno"_qs)->setText(u"2024"_qs);
            // Leaves the year without a site: the grid shows an empty cell and the table gets site
            // code 0.
            test::Controllo<QComboBox>(*d, u"MLCB_Stabilimento"_qs)->setCurrentIndex(-1);
            // The dialog's grid has a row for each date and a column for men and women, so cell
            // (0, 0) is the men of 30 June and cell (1, 0) the men of 31 December. The 9 typed
            // there turns the row into 5, 4, 9, 2.
            dati->item(0, 0)->setText(u"8"_qs);
        } else
            dati->item(1, 0)->setText(u"9"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QAbstractButton>(f, u"SB_AddNrDip"_qs)->click();
    EXPECT_EQ(righe(), (QStringList{u"2023,Sede - ASTI (AT) ,5,4,3,2"_qs, u"2024,,8,0,0,0"_qs}));
    // The edit works on the current row, here that of 2023; the added row must not be the one
    // changed.
    griglia->setCurrentCell(0, 0);
    test::Controllo<QAbstractButton>(f, u"SB_EditNrDip"_qs)->click();
    EXPECT_EQ(righe().value(0), u"2023,Sede - ASTI (AT) ,5,4,9,2"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    const QString salvati = u"SELECT ANNO, COD_STAB, M_30_06, F_30_06, M_31_12, F_31_12 FROM AZ_NR_DIP ORDER BY ANNO"_qs;
    // The removal test below compares with this same query, so the text of both saves is read in
    // one way.
    EXPECT_EQ(Tabella(salvati), u"2023,7,5,4,9,2;2024,0,8,0,0,0"_qs);

    // Taken out only after Yes, and gone from the next save.
    griglia->setCurrentCell(1, 0);
    messaggi.ImpostaRisposta(core::mbNo);
    test::Controllo<QAbstractButton>(f, u"SB_DelNrDip"_qs)->click();
    EXPECT_EQ(griglia->rowCount(), 2);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QAbstractButton>(f, u"SB_DelNrDip"_qs)->click();
    EXPECT_EQ(righe(), QStringList{u"2023,Sede - ASTI (AT) ,5,4,9,2"_qs});
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Tabella(salvati), u"2023,7,5,4,9,2"_qs);
}

TEST_F(FinestraAzienda, TheVatNumberFiscalCodeAndMailShowWhole)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    // Set on the record without storing it: the window shows what the record holds, and this test
    // is about widths alone.
    a->SetPAR_IVA(u"39910010865"_qs);
    a->SetCOD_FIS(u"RSSMRA80A01H501U"_qs);
    a->SetEMAIL(u"info@barbieripanifici.it"_qs);
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    // The width the window opens at on a laptop's screen, its tabs scrolled: the tests' usual
    // screen is narrower.
    f.resize(900 + f.style()->pixelMetric(QStyle::PM_ScrollBarExtent), f.height());
    // Shown so that the layout gives the boxes their real widths, which the loop then measures.
    f.show();
    for (const QLineEdit *e :
         {test::Controllo<QLineEdit>(f, u"MLE_PartitaIVA"_qs), test::Controllo<QLineEdit>(f, u"MLE_CodFis"_qs),
          test::Controllo<QLineEdit>(f, u"MLE_Email"_qs)}) {
        // The text against the box's inside, less the frame and the cursor's margins.
        const int interno = e->contentsRect().width() - e->textMargins().left() - e->textMargins().right() - 4;
        // Uses the box's own font, since the same text needs a different width in another one.
        EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()), interno) << e->objectName().toStdString();
    }
}

// Every tab at the size the window opens at, with the five doctor rows: a tab taller than the
// window scrolls rather than squashing the representative's box and the doctors' grid.
TEST_F(FinestraAzienda, EveryTabKeepsItsRowsWholeAtTheOpeningSize)
{
    // Switches on the five rows of doctors, which makes the first tab as tall as it gets in these
    // tests.
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    auto a = Memorizzata(u"BARBIERI PANIFICI S.A.S."_qs);
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    EXPECT_TRUE(test::LayoutSchedeCorretto(&f, test::Controllo<QTabWidget>(f, u"PC_Azienda"_qs)));
}

// The documents folder carries the company's name, so a rename has to move it. A folder that
// already has the new name may belong to something else: in that case the whole rename is refused,
// in the table as on the disk.
TEST_F(FinestraAzienda, RenameMovesTheDocumentsFolderAndNeverOverwritesOne)
{
    const QString aziende = core::GetCartellaDocumenti() + u"aziende/"_qs;
    // The folder inside shows later that the content moved along and that no new empty folder was
    // made in place of the old one.
    ASSERT_TRUE(QDir().mkpath(aziende + u"FORNACE/sub"_qs));
    ASSERT_TRUE(QDir().mkpath(aziende + u"OCCUPATA"_qs));
    auto a = Memorizzata(u"FORNACE"_qs);
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());

    test::Controllo<QLineEdit>(f, u"MLE_Nome"_qs)->setText(u"OCCUPATA"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Esiste già la cartella documenti "_qs + aziende
                                            + u"OCCUPATA/. Impossibile rinominare l'azienda."_qs});
    // The check comes before the write: the table keeps the old name and the folder stays where it
    // was.
    EXPECT_EQ(Tabella(u"SELECT NOM_AZI FROM AZIENDE"_qs), u"FORNACE"_qs);
    EXPECT_TRUE(QDir(aziende + u"FORNACE/sub"_qs).exists());

    messaggi.Pulisci();
    test::Controllo<QLineEdit>(f, u"MLE_Nome"_qs)->setText(u"FORNACE: DUE?"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_Salva"_qs)->click();
    ASSERT_EQ(f.result(), QDialog::Accepted) << Mostrati();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Il nome dell'azienda è stato cambiato e pertanto verrà cambiato anche il nome della "
                          u"cartella contenente i documenti"_qs});
    // The table keeps the name as typed, while the folder becomes "FORNACE DUE": the colon and the
    // question mark, which file names on Windows cannot have, are left out.
    EXPECT_EQ(Tabella(u"SELECT NOM_AZI FROM AZIENDE"_qs), u"FORNACE: DUE?"_qs);
    EXPECT_FALSE(QDir(aziende + u"FORNACE"_qs).exists());
    EXPECT_TRUE(QDir(aziende + u"FORNACE DUE/sub"_qs).exists());
}

// A site can be deleted only when nothing refers to it, and the main site only after a second
// question. A deletion that goes through is written at once, without a save of the company.
TEST_F(FinestraAzienda, SiteDeleteAsksTwiceForTheMainSiteAndRefusesReferencedSites)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    // Site 8 is used by the head count of 2023 and so cannot go; site 7 has the description by
    // which the program knows the main site.
    t.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (7, %1, 'Stabilimento principale', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (8, %1, 'Deposito', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_NR_DIP (COD_AZI, ANNO, COD_STAB) VALUES (%1, 2023, 8)"_qs.arg(codice));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    // Finds the row by the description in column 1, so the test does not depend on the grid's
    // order; -1 if there is none.
    auto riga = [&](const QString &descrizione) {
        for (int r = 0; r < test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->rowCount(); ++r)
            if (test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->item(r, 1)->text() == descrizione)
                return r;
        return -1;
    };
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->rowCount(), 2);

    test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->selectRow(riga(u"Deposito"_qs));
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"SB_DelStab"_qs)->click();
    // The first message is the usual question, answered Yes; the second is the refusal, whose
    // details say what refers to the site.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Messaggi().at(1).testo,
              u"Non è possibile cancellare lo stabilimento corrente perchè referenziato."_qs);
    EXPECT_EQ(messaggi.Messaggi().at(1).dettagli, u"Numero dipendenti anno 2023"_qs);
    EXPECT_EQ(t.Conta(u"AZ_STABILIMENTI"_qs), 2);

    // The main site goes only after a second Yes.
    messaggi.Pulisci();
    test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->selectRow(riga(u"Stabilimento principale"_qs));
    // No to the first question ends it there: one message and no second question.
    messaggi.ImpostaRisposta(core::mbNo);
    test::Controllo<QToolButton>(f, u"SB_DelStab"_qs)->click();
    EXPECT_EQ(messaggi.Messaggi().size(), 1);
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"SB_DelStab"_qs)->click();
    // Yes goes to both questions, and the second one names the main site.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Messaggi().at(1).testo,
              u"Lo STABILIMENTO PRINCIPALE non andrebbe mai cancellato. Sei sicuro di voler proseguire nella "
              u"cancellazione?"_qs);
    // Read without a save in between, so the row was deleted by the button itself. The list and
    // the grid have to lose it too, or the next save could write it back.
    EXPECT_EQ(Tabella(u"SELECT COD_STA FROM AZ_STABILIMENTI ORDER BY COD_STA"_qs), u"8"_qs);
    EXPECT_EQ(f.Stabilimenti().Conta(), 1);
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs)->rowCount(), 1);
}

// Works the sites tab through its dialog: add, change by double click, and the message when no row
// is current. The rows change in the window first and reach the table with PSB_SalvaAzienda.
TEST_F(FinestraAzienda, SitesAreAddedAndChangedInTheirTabAndSavedWithTheCompany)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    t.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (7, %1, 'Sede', 'ASTI', 'AT')"_qs
                 .arg(codice));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    auto *griglia = test::Controllo<QTableWidget>(f, u"ASG_Stabilimenti"_qs);
    // The description in the current row, or an empty text when no row is current, since item()
    // with row -1 would give null.
    const auto selezionata = [griglia] {
        const int r = griglia->currentRow();
        return r < 0 ? QString() : griglia->item(r, 1)->text();
    };

    // The dialog answers: a new site, then the stored one moved to another town.
    int passo = 0;
    const auto dialogo = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<TF_Gestione_Stabilimenti *>(w);
        if (!d)
            return;
        // First opening: a new site in ALBA. Second opening: just the town is changed, so the
        // province AT must still be there after the save.
        if (passo++ == 0) {
            test::Controllo<QLineEdit>(*d, u"MLE_Descrizione"_qs)->setText(u"Deposito"_qs);
            test::Controllo<QLineEdit>(*d, u"MLE_Comune"_qs)->setText(u"ALBA"_qs);
            test::Controllo<QLineEdit>(*d, u"MLE_Provincia"_qs)->setText(u"CN"_qs);
        } else
            test::Controllo<QLineEdit>(*d, u"MLE_Comune"_qs)->setText(u"BRA"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    test::Controllo<QAbstractButton>(f, u"SB_AddStab"_qs)->click();
    ASSERT_EQ(griglia->rowCount(), 2);
    EXPECT_EQ(selezionata(), u"Deposito"_qs);
    EXPECT_EQ(griglia->item(0, 1)->text(), u"Deposito"_qs); // the new site on top

    // A double click changes the row's site, found by its description, and keeps it selected.
    const int sede = griglia->item(0, 1)->text() == u"Sede" ? 0 : 1;
    griglia->setCurrentCell(sede, 1);
    // The signal is emitted in place of a mouse click, which would need the window on screen. The
    // dialog opens and closes inside this call, so passo is 2 right after it.
    emit griglia->cellDoubleClicked(sede, 1);
    EXPECT_EQ(passo, 2);
    EXPECT_EQ(selezionata(), u"Sede"_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Tabella(u"SELECT DES_STA, COM_STA, PRO_STA FROM AZ_STABILIMENTI WHERE COD_AZI = "_qs + codice
                      + u" ORDER BY DES_STA"_qs),
              u"Deposito,ALBA,CN;Sede,BRA,AT"_qs);

    // Nothing selected: told, and no dialog.
    griglia->setCurrentCell(-1, -1);
    messaggi.Pulisci();
    test::Controllo<QAbstractButton>(f, u"SB_EditStab"_qs)->click();
    // passo is still 2: the dialog was not opened again.
    EXPECT_EQ(passo, 2);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stabilimento non valorizzato."_qs});
}

// Persons of every kind are stored in one table and told apart by TIP_PRS, but each kind has its
// own grid and buttons. The test checks that a person appears in the right grid and is stored with
// that grid's kind.
TEST_F(FinestraAzienda, ResponsiblePersonsAreKeptInTheGridOfTheirKindAndSavedWithTheCompany)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    // ISO dates, which leave no doubt about day and month: '2023-02-01' shows as 01/02/2023.
    t.Esegui(u"INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, ATTIVO) VALUES (%1, 'PP', 'Rossi', '2023-02-01', 'S');\n"
             u"INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) "
             u"VALUES (%1, 'AN', 'Bianchi', '2022-03-04', '2024-05-06', 'N')"_qs.arg(codice));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    const auto righe = [&f](const QString &nome) { return RigheGriglia(test::Controllo<QTableWidget>(f, nome)); };
    // The grid of kind PP has one date column, that of kind AN two; the stored S and N show as
    // "Sì" and "No".
    EXPECT_EQ(righe(u"ASG_RespPrevProt"_qs), QStringList{u"Rossi,01/02/2023,Sì"_qs});
    EXPECT_EQ(righe(u"ASG_Antincendio"_qs), QStringList{u"Bianchi,04/03/2022,06/05/2024,No"_qs});
    EXPECT_EQ(righe(u"ASG_ProntoSoccorso"_qs), QStringList{});

    // The dialog answers: a first-aid person added, then the safety officer renamed.
    int passo = 0;
    const auto dialogo = test::QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<TF_Gestione_Azienda_Persone *>(w);
        if (!d)
            return;
        auto *nome = test::Controllo<QLineEdit>(*d, u"MLE_Nominativo"_qs);
        // The first opening fills in a new first-aid person, the second changes just the name, so
        // the date and the active mark of Rossi must stay as they were.
        if (passo++ == 0) {
            nome->setText(u"Verdi"_qs);
            test::Controllo<core::TML_DTEdit>(*d, u"MLDTE_DataInit"_qs)->ImpostaData(QDate(2024, 1, 15));
            test::Controllo<QAbstractButton>(*d, u"MLChB_Attivo"_qs)->setChecked(true);
        } else
            nome->setText(u"Rossi Mario"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    test::Controllo<QAbstractButton>(f, u"SB_AddProSoc"_qs)->click();
    // The empty text between the date and "Sì" is the second date, which the dialog was not given.
    EXPECT_EQ(righe(u"ASG_ProntoSoccorso"_qs), QStringList{u"Verdi,15/01/2024,,Sì"_qs});
    test::Controllo<QTableWidget>(f, u"ASG_RespPrevProt"_qs)->setCurrentCell(0, 0);
    test::Controllo<QAbstractButton>(f, u"SB_EditRespPrevProt"_qs)->click();
    EXPECT_EQ(righe(u"ASG_RespPrevProt"_qs), QStringList{u"Rossi Mario,01/02/2023,Sì"_qs});

    // Taken out only after Yes; a grid with no current row tells and changes nothing.
    messaggi.ImpostaRisposta(core::mbSi);
    messaggi.Pulisci();
    test::Controllo<QAbstractButton>(f, u"SB_DelRilRumore"_qs)->click();
    // This grid is empty. The question comes first as message 0, and after the Yes message 1 says
    // that there is nobody to take out.
    EXPECT_EQ(messaggi.Testi().value(1), u"Non è stato trovato nessun nominativo in memoria"_qs);
    test::Controllo<QTableWidget>(f, u"ASG_Antincendio"_qs)->setCurrentCell(0, 0);
    test::Controllo<QAbstractButton>(f, u"SB_DelAntincendio"_qs)->click();
    EXPECT_EQ(righe(u"ASG_Antincendio"_qs), QStringList{});
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    // Bianchi is gone, and the person added through the first-aid button was stored with kind PR,
    // although the dialog was given no kind by the test.
    EXPECT_EQ(Tabella(u"SELECT TIP_PRS, NOME, DT_INIT, ATTIVO FROM AZ_PERSONE WHERE COD_AZI = "_qs + codice
                      + u" ORDER BY NOME"_qs),
              u"PP,Rossi Mario,01/02/2023,S;PR,Verdi,15/01/2024,S"_qs);
}

// A password stored in plain text must still open, in a masked box that cannot be typed into, and
// a generated one must have 8 characters of the fixed alphabet.
TEST_F(FinestraAzienda, PortalPasswordIsDrawnFromTheAlphabetAndAnOlderPlainOneIsShownMasked)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    t.Esegui(u"UPDATE AZIENDE SET POR_NOM = 'fornace', POR_PSW = 'vecchia'"_qs);
    const auto lista = Riletta(a->GetCOD_AZI());
    ASSERT_EQ(lista->Conta(), 1);
    TF_Azienda f(*lista->Elemento(0), u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->text(), u"vecchia"_qs);
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->isEnabled());
    // The same button shows and hides: after a click its text names what the next click will do.
    test::Controllo<QAbstractButton>(f, u"PSB_Mostra"_qs)->click();
    EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(test::Controllo<QAbstractButton>(f, u"PSB_Mostra"_qs)->text(), u"Nascondi"_qs);

    // The letters v and w are missing from the alphabet, so a password with one of them would fail
    // the test.
    const QString alfabeto = u"abcdefghijklmnopqrstuxyz0123456789"_qs;
    QSet<QString> estratte;
    // Five draws tell a random password from a constant one: with 34 characters in 8 places, five
    // equal results by chance are as good as impossible.
    for (int i = 0; i < 5; ++i) {
        test::Controllo<QAbstractButton>(f, u"PSB_Genera"_qs)->click();
        const QString password = test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->text();
        EXPECT_EQ(password.size(), 8);
        for (QChar c : password)
            EXPECT_TRUE(alfabeto.contains(c)) << password.toStdString();
        estratte.insert(password);
    }
    EXPECT_GT(estratte.size(), 1);
}

// Deleting an invoice removes its number and year from whatever it billed, so that it can be
// billed again. This happens in the database at once, and cancelling the window does not bring it
// back.
TEST_F(FinestraAzienda, DeletingAnInvoiceFreesWhatItBilledAtOnceAndForGood)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    // Invoice 7 bills a visit, a vaccination, a service and an inspection, one for each table that
    // can carry the mark. Invoice 8 bills another visit and must not be touched.
    t.Esegui(u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '7', 2024, '05/02/2024');\n"
             u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '8', 2024, '06/02/2024');\n"
             u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (1, %1, 1, '01/02/2024', '7', 2024);\n"
             u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_ESA, DAT_VIS, NUM_FAT, ANN_FAT) VALUES (2, %1, 1, '01/03/2024', '8', 2024);\n"
             u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, NUM_FAT, ANN_FAT) VALUES (1, %1, 1, '01/02/2024', '7', 2024);\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, NUM_FAT, ANN_FAT) VALUES (%1, 4, '01/01/2024', '7', 2024);\n"
             u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NUM_FAT, ANN_FAT) VALUES (%1, '03/01/2024', 0, '7', 2024)"_qs
                 .arg(codice));
    // One line with the rows still marked in each table and the invoices left. After deleting
    // invoice 7 it reads "1,0,0,0,8": the visit billed by 8 keeps its mark and the other tables
    // have none.
    const QString marchi = u"SELECT (SELECT COUNT(*) FROM VISITE WHERE COALESCE(NUM_FAT, '') <> ''),"
                           u" (SELECT COUNT(*) FROM VIS_VACCINAZIONI WHERE COALESCE(NUM_FAT, '') <> ''),"
                           u" (SELECT COUNT(*) FROM AZ_SERVIZI WHERE COALESCE(NUM_FAT, '') <> ''),"
                           u" (SELECT COUNT(*) FROM AZ_SOPRALLUOGHI WHERE COALESCE(NUM_FAT, '') <> ''),"
                           u" (SELECT LIST(NUM_FAT) FROM AZ_FATT) FROM RDB$DATABASE"_qs;
    {
        TF_Azienda f(*a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->rowCount(), 2);
        // Column 1 holds the invoice number; with two rows, the one that is not in row 0 is in row
        // 1.
        test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)
            ->selectRow(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->item(0, 1)->text() == u"7" ? 0 : 1);
        messaggi.ImpostaRisposta(core::mbSi);
        test::Controllo<QToolButton>(f, u"SB_DelFattura"_qs)->click();
        // Checked before the window closes and without a save, so the deletion itself wrote this.
        EXPECT_EQ(Tabella(marchi), u"1,0,0,0,8"_qs) << Mostrati();
        EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->rowCount(), 1);
        test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click();
    }
    EXPECT_EQ(Tabella(marchi), u"1,0,0,0,8"_qs);
    // The window's own rows lost the marks too: its save writes none back.
    t.Esegui(u"UPDATE AZ_SERVIZI SET NUM_FAT = '7', ANN_FAT = 2024;\n"
             u"UPDATE AZ_SOPRALLUOGHI SET NUM_FAT = '7', ANN_FAT = 2024;\n"
             u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (%1, '7', 2024, '05/02/2024')"_qs.arg(codice));
    // A new window, so that its lists are read with the marks just put back. Services and
    // inspections are rewritten from these lists by the save: if the deletion cleared the table
    // alone, the save would restore the 7.
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)
        ->selectRow(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->item(0, 1)->text() == u"7" ? 0 : 1);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"SB_DelFattura"_qs)->click();
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Tabella(marchi), u"1,0,0,0,8"_qs) << Mostrati();
}

// Several services can be taken out together after one question. They leave the window's list at
// once and the table with the next save.
TEST_F(FinestraAzienda, SelectedServicesLeaveTheListAndTheNextSave)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const QString codice = QString::number(a->GetCOD_AZI());
    t.Esegui(u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 4, '01/01/2024');\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 5, '01/02/2024');\n"
             u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 6, '01/03/2024')"_qs.arg(codice));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    EXPECT_TRUE(test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->isColumnHidden(8)); // one doctor: no "Dottore"
    test::Controllo<QToolButton>(f, u"SB_DelServizio"_qs)->click();
    // Without a selection there is a message and no question, and the three rows stay.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna riga selezionata"_qs});
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->rowCount(), 3);
    // Rows 0 and 2 are selected through the selection model, whose Select flag adds to the
    // selection; selectRow would replace the first row with the second. Rows that do not touch
    // also show that removing one does not shift the other out of reach.
    test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)
        ->selectionModel()
        ->select(test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->model()->index(0, 0),
                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)
        ->selectionModel()
        ->select(test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->model()->index(2, 0),
                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
    messaggi.Pulisci();
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"SB_DelServizio"_qs)->click();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().at(0).testo.startsWith(u"ATTENZIONE!!!"_qs));
    ASSERT_EQ(f.Servizi().Conta(), 1);
    // Which service sits in the middle row depends on the grid's order, so its code is taken from
    // the list and not assumed.
    const int rimasto = f.Servizi().Elemento(0)->GetCOD_SER();
    // The table still has all three until the save below.
    EXPECT_EQ(t.Conta(u"AZ_SERVIZI"_qs), 3);
    test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    EXPECT_EQ(Tabella(u"SELECT COD_SER FROM AZ_SERVIZI"_qs), QString::number(rimasto));
}

// The billing windows as a test answers them: the editor sets the service it is given.
class FatturazioneRegistrata final : public FatturazioneAzienda
{
public:
    // Notes company and tariff kind as "code/kind"; the window that asks is ignored.
    void ApriTariffario(int azienda, int tipo, QWidget *) override { tariffari << u"%1/%2"_qs.arg(azienda).arg(tipo); }
    bool ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *) override
    {
        aperti << servizio.GetCOD_SER();
        // The code it was given is noted before this, so a cancelled opening counts as well. When
        // cancelled, the service is returned unchanged.
        if (!conferma)
            return false;
        servizio.SetCOD_SER(codice);
        servizio.SetDAT_SER(QDate(2024, 5, 2));
        servizio.SetNUM_SER(3);
        return true;
    }
    bool ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *) override
    {
        // Changes the state alone; the test then finds 'P' stored where the row began with 'N'.
        fattura.SetSTATO(2);
        return true;
    }
    QStringList tariffari;
    QList<int> aperti;
    // conferma and codice let a test choose the next answer: cancelled or confirmed, and with
    // which service code.
    bool conferma = true;
    int codice = 7;
};

// The commands that need billing are hidden while none is installed. With one installed the test
// opens the price lists, adds a service, tries to add the same again, cancels an edit and changes
// an invoice, then looks at what the save stored.
TEST_F(FinestraAzienda, ServicesAndPriceListsThroughTheInstalledBilling)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    const int codice = a->GetCOD_AZI();
    t.Esegui(u"INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER) VALUES (%1, 4, '01/01/2024');\n"
             u"INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, STATO) VALUES (%1, '7', 2024, '05/02/2024', 'N')"_qs
                 .arg(codice));
    {
        // Without billing the commands are not offered.
        TF_Azienda f(*a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        // isHidden tells that the button itself was hidden, whatever tab is open and though the
        // window was never shown.
        for (QToolButton *b : {test::Controllo<QToolButton>(f, u"SB_AddServizio"_qs),
                               test::Controllo<QToolButton>(f, u"SB_EditServizio"_qs),
                               test::Controllo<QToolButton>(f, u"SB_TariffarioEsami"_qs),
                               test::Controllo<QToolButton>(f, u"SB_TariffarioServizi"_qs),
                               test::Controllo<QToolButton>(f, u"SB_TariffarioVaccinazioni"_qs),
                               test::Controllo<QToolButton>(f, u"SB_EditFattura"_qs)})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        test::Controllo<QAbstractButton>(f, u"PSB_Annulla"_qs)->click();
    }
    FatturazioneRegistrata fatturazione;
    // Installed before the second window is built, because the commands must show from its opening
    // on.
    RegistraFatturazioneAzienda(&fatturazione);
    {
        TF_Azienda f(*a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        for (QToolButton *b : {test::Controllo<QToolButton>(f, u"SB_TariffarioEsami"_qs),
                               test::Controllo<QToolButton>(f, u"SB_TariffarioServizi"_qs),
                               test::Controllo<QToolButton>(f, u"SB_TariffarioVaccinazioni"_qs)}) {
            EXPECT_FALSE(b->isHidden());
            b->click();
        }
        // Exams, services and vaccinations open the same window with kinds 24, 49 and 69, in the
        // order of the clicks.
        EXPECT_EQ(fatturazione.tariffari,
                  (QStringList{u"%1/24"_qs.arg(codice), u"%1/49"_qs.arg(codice), u"%1/69"_qs.arg(codice)}));
        // The recorded answer gives code 7 on 2 May 2024, so this click adds the row and the next
        // one brings the same code and date again.
        test::Controllo<QToolButton>(f, u"SB_AddServizio"_qs)->click();
        ASSERT_EQ(f.Servizi().Conta(), 2);
        // A second service of the same code and date would undo the save: refused.
        test::Controllo<QToolButton>(f, u"SB_AddServizio"_qs)->click();
        EXPECT_EQ(f.Servizi().Conta(), 2);
        // A cancelled edit leaves the row.
        fatturazione.conferma = false;
        // Finds the stored service 4 by the code kept as user data in column 1, since the cell's
        // text may be a name and the grid's order is not fixed here.
        for (int r = 0; r < test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->rowCount(); ++r) {
            if (test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->item(r, 1)->data(Qt::UserRole).toInt() == 4)
                test::Controllo<QTableWidget>(f, u"ASG_Servizi"_qs)->selectRow(r);
        }
        test::Controllo<QToolButton>(f, u"SB_EditServizio"_qs)->click();
        // A new service is handed over with code 0: twice for the two additions, then 4 for the
        // edit.
        EXPECT_EQ(fatturazione.aperti, (QList<int>{0, 0, 4}));
        ASSERT_FALSE(test::Controllo<QToolButton>(f, u"SB_EditFattura"_qs)->isHidden());
        test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->selectRow(0);
        test::Controllo<QToolButton>(f, u"SB_EditFattura"_qs)->click();
        test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    }
    // The object is local to the test and the program holds just a pointer to it, so it is taken
    // out before it is destroyed; the window that used it is closed by then.
    RegistraFatturazioneAzienda(nullptr);
    // The stored service 4 has no quantity and reads "4 0"; the added one has the 3 the billing
    // window set.
    EXPECT_EQ(Tabella(u"SELECT COD_SER || ' ' || COALESCE(NUM_SER, 0) FROM AZ_SERVIZI ORDER BY COD_SER"_qs),
              u"4 0;7 3"_qs);
    EXPECT_EQ(Tabella(u"SELECT STATO FROM AZ_FATT"_qs), u"P"_qs);
    // The first message is the refusal of the duplicate.
    EXPECT_EQ(messaggi.Testi().value(0), u"Servizio già presente per questa data."_qs);
}

// Records what the company's documents tab hands on for sending.
class InvioRegistrato final : public OperazioniDocumenti
{
public:
    void UnisciPdfGriglia(QWidget *, core::TGrigliaDocumenti &, int, int, core::Database *) override { }
    void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nome, int codiceDipendente,
                               core::Database *) override
    {
        // Each argument goes into the noted line, the two flags as 1 or 0, so a test can compare
        // the whole call as one text.
        chiamate << u"copia %1 %2 %3 %4 %5"_qs.arg(azienda).arg(dipendente).arg(codiceAzienda).arg(nome).arg(codiceDipendente);
    }
    void InviaDocumentiEmail(const DestinatarioDocumenti &d, const QStringList &documenti,
                             IndicatoreInvioEmail *indicatore, core::Database *) override
    {
        chiamate << u"invia %1 %2 %3 %4"_qs.arg(d.azienda).arg(d.dipendente).arg(d.email, documenti.join(u','));
        // Plays a sending in progress while the window waits: 5 of 10 must stand at 50 on the bar.
        // processEvents lets the window handle what is pending before the bar is looked at.
        indicatore->InizioInvioEmail(10);
        indicatore->AvanzamentoInvioEmail(5);
        QCoreApplication::processEvents();
        // Noted here because the bar shows during the sending alone; when the test gets control
        // back it is already hidden. Without a bar the result is false.
        gauge = barra && barra->isVisibleTo(barra->window()) && barra->value() == 50;
        indicatore->FineInvioEmail();
    }
    bool UnisciDocumentiWordPdf(int, int, core::Database *) override { return false; }
    void EsportaDocumentiDipendente(int, int, core::Database *) override { }
    void CopiaDocumentoInCartella(int, const QString &, core::Database *) override { }
    void GeneraInviaCartella(int, int, core::Database *) override { }
    QStringList chiamate;
    QProgressBar *barra = nullptr;
    bool gauge = false;
};

// The send button needs registered operations, a chosen document and an address. The test goes
// through the missing registration and the missing address before a sending that works, then tries
// the download button.
TEST_F(FinestraAzienda, TheSendButtonShowsOnceRegisteredAndSendsTheChosenDocumentsToTheCompanysAddress)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    // Written before the window is opened, so that the documents grid finds it in the company's
    // folder.
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaDocumenti() + u"aziende/FORNACE/DVR.pdf"_qs, "%PDF");
    {
        TF_Azienda f(*a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        EXPECT_FALSE(test::Controllo<QAbstractButton>(f, u"PSB_InviaEmail"_qs)->isVisibleTo(&f));
    }
    InvioRegistrato operazioni;
    RegistraOperazioniDocumenti(&operazioni);
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    // Must be set before the click, because the bar is examined while the sending runs.
    operazioni.barra = test::Controllo<QProgressBar>(f, u"G_Email"_qs);
    test::Controllo<QTabWidget>(f, u"PC_Azienda"_qs)->setCurrentWidget(test::Controllo<QWidget>(f, u"TS_Documenti"_qs));
    EXPECT_TRUE(test::Controllo<QAbstractButton>(f, u"PSB_InviaEmail"_qs)->isVisibleTo(&f));
    int riga = -1;
    // The grid holds the name without its extension, so the file DVR.pdf is found as "DVR".
    for (int r = 0; r < test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Az_Documenti"_qs)->rowCount(); ++r)
        if (test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Az_Documenti"_qs)->GetRiga(r).nome == u"DVR"_qs)
            riga = r;
    ASSERT_GE(riga, 0);
    test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Az_Documenti"_qs)->setCurrentCell(riga, 0);
    // With no address there is a message and nothing is handed on: the list of calls further down
    // has the one entry of the second click.
    test::Controllo<QLineEdit>(f, u"MLE_Email"_qs)->clear();
    test::Controllo<QAbstractButton>(f, u"PSB_InviaEmail"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Email non impostata."_qs});
    // The spaces around the address must be gone in the noted call.
    test::Controllo<QLineEdit>(f, u"MLE_Email"_qs)->setText(u" fornace@example.it "_qs);
    test::Controllo<QAbstractButton>(f, u"PSB_InviaEmail"_qs)->click();
    RegistraOperazioniDocumenti(nullptr);
    // The recipient is the company with employee code 0, and the document is named by its file
    // name without the folder.
    EXPECT_EQ(operazioni.chiamate, QStringList{u"invia %1 0 fornace@example.it DVR.pdf"_qs.arg(a->GetCOD_AZI())});
    EXPECT_TRUE(operazioni.gauge);
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::Controllo<QProgressBar>(f, u"G_Email"_qs)->isVisibleTo(&f));

    // "Download" hands on the current row's file as the company's, not an employee's.
    operazioni.chiamate.clear();
    // Installed again for the download; taken out right after the click so that no later window
    // finds a pointer to this local object.
    RegistraOperazioniDocumenti(&operazioni);
    test::Controllo<QAbstractButton>(f, u"PSB_DowloadFile"_qs)->click();
    RegistraOperazioniDocumenti(nullptr);
    EXPECT_EQ(operazioni.chiamate, QStringList{u"copia 1 0 %1 DVR.pdf 0"_qs.arg(a->GetCOD_AZI())});
}

// Mails to a company's employees carry the company's code too, so filtering by that code alone
// would list them here. The tab has to look at the kind of recipient as well.
TEST_F(FinestraAzienda, TheEmailTabListsOnlyWhatWasSentToTheCompanyItself)
{
    auto a = Memorizzata(u"FORNACE"_qs);
    auto altra = Memorizzata(u"ALTRA"_qs);
    const QString riga = u"INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, "
                         u"ORA_INV, OGGETTO) VALUES ('%1', %2, %3, 'DO', 'E', 'x@example.it', 'studio@example.it', "
                         u"'03/05/2026', '%4', '%5');\n"_qs;
    // Three mails: to the company, to its employee 7, and to another company. Only the first
    // belongs in the tab. The last two markers are filled by one arg call, and chopped(2) drops
    // the final semicolon and line break.
    t.Esegui(riga.arg(u"A"_qs).arg(a->GetCOD_AZI()).arg(0).arg(u"10:00:00"_qs, u"Azienda"_qs)
             + riga.arg(u"D"_qs).arg(a->GetCOD_AZI()).arg(7).arg(u"11:00:00"_qs, u"Dipendente"_qs)
             + riga.arg(u"A"_qs).arg(altra->GetCOD_AZI()).arg(0).arg(u"12:00:00"_qs, u"Altra"_qs).chopped(2));
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    auto *griglia = test::Controllo<QTableView>(f, u"ASG_Email"_qs);
    EXPECT_EQ(griglia->model()->rowCount(), 0); // read when the tab is opened
    // Opening the tab is what makes it read; the count of 0 above was taken before.
    test::Controllo<QTabWidget>(f, u"PC_Azienda"_qs)->setCurrentWidget(test::Controllo<QWidget>(f, u"TS_Email"_qs));
    ASSERT_EQ(griglia->model()->rowCount(), 1);
    EXPECT_EQ(griglia->model()->index(0, 4).data().toString(), u"Azienda"_qs);
}

} // namespace

namespace {

// Answers for the portal: it notes the arguments of each call in order and returns the id and the
// error text the test has set. An id of 0 with a text plays a refusal.
class PortaleRegistrato final : public CreazioneUtentePortale
{
public:
    int CreaUtente(const QString &nomeUtente, const QString &password, const QString &tipoUtente,
                   const QString &email, const QString &relazione, QString &errore) override
    {
        chiamate.append(QStringList{nomeUtente, password, tipoUtente, email, relazione});
        errore = erroreRisposta;
        return id;
    }
    QList<QStringList> chiamate;
    int id = 0;
    QString erroreRisposta;
};

// The account is made on the portal first, and the id it returns is stored with the company by the
// next save. The test covers a refusal, a success with its arguments, and the two cases in which
// the button is disabled.
TEST_F(FinestraAzienda, CreaAziendaSulPortaleMakesTheCompanyUserAndKeepsItsIdWithTheCompany)
{
    // The company's portal password is kept encrypted with the installation key.
    ASSERT_TRUE(core::CreaFileChiave().ok);
    PortaleRegistrato portale;
    RegistraCreazioneUtentePortale(&portale);
    // Its destructor takes the portal out even when an ASSERT leaves the test early. Declared
    // after portale, it runs before portale is destroyed, so no pointer to a dead object stays
    // registered.
    struct Ripristino {
        ~Ripristino() { RegistraCreazioneUtentePortale(nullptr); }
    } ripristino;
    {
        std::unique_ptr<records::TR_Personalizzazioni> p = records::CaricaPersonalizzazioni(db());
        ASSERT_TRUE(p);
        p->SetPOR_URLInChiaro(u"portale.example"_qs);
        p->SetPOR_USR(u"studio"_qs);
        p->SetPOR_IDUInChiaro(u"1234567"_qs);
        ASSERT_TRUE(p->SalvaModifiche()) << p->GetUltimoErrore().toStdString();
    }
    // The window reads the row loaded for the run, as the settings window leaves it.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    auto a = Memorizzata(u"FORNACE"_qs);
    t.Esegui(u"UPDATE AZIENDE SET EMAIL = 'info@fornace.it'"_qs);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(a->GetCOD_AZI());
    // Reads the company again at each use: the mail was stored past the record, and later the id
    // must come from the table and not from the first window's record.
    const auto apri = [&] {
        auto lista = std::make_unique<records::TRL_Azienda>(db());
        EXPECT_TRUE(lista->Carica(filtro, true));
        return lista;
    };

    // A failure shows the portal's reason and leaves the id as it was.
    auto azienda = apri();
    {
        TF_Azienda f(*azienda->Elemento(0), u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        EXPECT_TRUE(test::Controllo<QAbstractButton>(f, u"PSB_CreaAziendaPortale"_qs)->isEnabled());
        EXPECT_FALSE(test::Controllo<QAbstractButton>(f, u"PSB_Genera"_qs)->isHidden());
        test::Controllo<QLineEdit>(f, u"MLE_PortaleNomeAzienda"_qs)->setText(u"fornace"_qs);
        // A quotation mark and an accented letter, to see that the password reaches the portal
        // exactly as typed.
        test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->setText(u"k3y\"à"_qs);
        portale.erroreRisposta = u"utente già presente"_qs;
        test::Controllo<QAbstractButton>(f, u"PSB_CreaAziendaPortale"_qs)->click();
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().at(0).testo, u"Errore occorso in creazione utente :\nutente già presente"_qs);
        // The text "0" is what a company without an account shows; the refusal must not change it.
        EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_PortaleIdAzienda"_qs)->text(), u"0"_qs);

        messaggi.Pulisci();
        portale.id = 42;
        portale.erroreRisposta.clear();
        test::Controllo<QAbstractButton>(f, u"PSB_CreaAziendaPortale"_qs)->click();
        EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << Mostrati();
        // The id is in the box but not yet in the table; the save at the end of this block stores
        // it.
        EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_PortaleIdAzienda"_qs)->text(), u"42"_qs);
        EXPECT_EQ(test::Controllo<QLineEdit>(f, u"MLE_PortalePasswordAzienda"_qs)->echoMode(), QLineEdit::Password);
        // The refused attempt reached the portal too, so the successful one is the second call.
        ASSERT_EQ(portale.chiamate.size(), 2);
        // User name, password, user kind "AZ", the company's mail and, last, the id from the
        // settings that ties the account to the practice.
        EXPECT_EQ(portale.chiamate.at(1),
                  (QStringList{u"fornace"_qs, u"k3y\"à"_qs, u"AZ"_qs, u"info@fornace.it"_qs, u"1234567"_qs}));
        test::Controllo<QAbstractButton>(f, u"PSB_SalvaAzienda"_qs)->click();
    }
    EXPECT_EQ(Tabella(u"SELECT POR_ID, POR_NOM FROM AZIENDE"_qs), u"42,fornace"_qs) << Mostrati();

    // A company that has its account cannot make another; without the client nobody can.
    auto creata = apri();
    // Opened on the stored id 42, so the button is disabled from the start although the portal is
    // still registered.
    TF_Azienda f(*creata->Elemento(0), u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    EXPECT_FALSE(test::Controllo<QAbstractButton>(f, u"PSB_CreaAziendaPortale"_qs)->isEnabled());
    EXPECT_TRUE(test::Controllo<QAbstractButton>(f, u"PSB_Genera"_qs)->isHidden());
    RegistraCreazioneUtentePortale(nullptr);
    // A company without an account, so the missing portal is the one reason left for the disabled
    // button.
    auto altra = Memorizzata(u"ALTRA"_qs);
    TF_Azienda g(*altra, u"capo"_qs, false);
    ASSERT_TRUE(g.Carica());
    EXPECT_FALSE(test::Controllo<QAbstractButton>(g, u"PSB_CreaAziendaPortale"_qs)->isEnabled());
}

} // namespace

namespace {

// Goes through the conditions of a scan in turn: no scan window installed, no scanner in the
// settings, then both there. After the scan the grid must show the new document.
TEST_F(FinestraAzienda, ScansionaIsShownOnceRegisteredAndScansIntoTheCompanysFolder)
{
    test::ImpostaPersonalizzazioniVuote();
    auto a = Memorizzata(u"FORNACE"_qs);
    QDir().mkpath(core::GetCartellaDocumenti());
    {
        TF_Azienda f(*a, u"capo"_qs, false);
        ASSERT_TRUE(f.Carica());
        EXPECT_FALSE(test::Controllo<QPushButton>(f, u"SB_Scansiona"_qs)->isVisibleTo(&f));
    }
    // Created before the second window, which shows the button; the first one, built without it,
    // did not.
    test::ScansioneRegistrata scansione;
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    test::Controllo<QTabWidget>(f, u"PC_Azienda"_qs)->setCurrentWidget(test::Controllo<QWidget>(f, u"TS_Documenti"_qs));
    ASSERT_TRUE(test::Controllo<QPushButton>(f, u"SB_Scansiona"_qs)->isVisibleTo(&f));
    test::Controllo<QPushButton>(f, u"SB_Scansiona"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare lo scanner in Utilità -> Personalizzazioni."_qs});
    // The message about the scanner comes instead of the scan: nothing was handed on.
    EXPECT_TRUE(scansione.chiamate.isEmpty());

    messaggi.Pulisci();
    // Changed while the window is open, so the settings have to be read at the click and not when
    // the window is built.
    test::Personalizzazioni()->SetSCANNER_NAME(u"test:1"_qs);
    test::Personalizzazioni()->SetSCANNER_DPIX(150);
    test::Personalizzazioni()->SetSCANNER_DIALOG(true);
    test::Controllo<QPushButton>(f, u"SB_Scansiona"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << Mostrati();
    // Folder, scanner, 150, the dialog flag as S and 0 for the second resolution, which was not
    // set. The folder ends with a separator, as the scan window expects.
    EXPECT_EQ(scansione.chiamate, QStringList{core::GetCartellaDocumenti() + u"aziende/FORNACE/|test:1|150|S|0"_qs});
    // Found without reopening the window, so the grid was reloaded after the scan.
    EXPECT_EQ(test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Az_Documenti"_qs)->GetRiga(0).nome, u"SCANSIONE"_qs);
}

// With the template print chosen, "Stampa" hands the dispatcher the inspection of the row;
// without the dispatcher it is disabled.
TEST_F(FinestraAzienda, TheInspectionPrintOnItsTemplateGoesToTheDispatcher)
{
    // Keeps a copy of each request, so it can be examined after the click has returned.
    struct StampaRegistrata final : StampaSopralluogoModello {
        QList<RichiestaStampaSopralluogo> richieste;
        void Stampa(const RichiestaStampaSopralluogo &r) override { richieste.append(r); }
    } stampa;
    // Chooses the template print in the table and then loads the settings, because the window
    // looks at the loaded ones.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET STM_SOPR_PROTOTIPO = 'S'"_qs);
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    auto a = Memorizzata(u"FORNACE"_qs);
    t.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (7, %1, 'Sede', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA) VALUES (%1, '03/01/2024', 7)"_qs.arg(
                 a->GetCOD_AZI()));
    {
        TF_Azienda f(*a, u"capo"_qs, false);
        // Read without calling Carica: the button is already disabled by the time the window is
        // built.
        EXPECT_FALSE(test::Controllo<QToolButton>(f, u"SB_StampaSchedaInformativaAziendale"_qs)->isEnabled());
    }
    // Installed before the second window is built, which then enables the button.
    RegistraStampaSopralluogoModello(&stampa);
    TF_Azienda f(*a, u"capo"_qs, false);
    ASSERT_TRUE(f.Carica());
    EXPECT_TRUE(test::Controllo<QToolButton>(f, u"SB_StampaSchedaInformativaAziendale"_qs)->isEnabled());
    test::Controllo<QTableWidget>(f, u"ASG_Sopralluoghi"_qs)->selectRow(0);
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QToolButton>(f, u"SB_StampaSchedaInformativaAziendale"_qs)->click();
    // Taken out before the checks, since a failing ASSERT would otherwise leave the program with a
    // pointer to this local object.
    RegistraStampaSopralluogoModello(nullptr);
    for (const auto &m : messaggi.Messaggi())
        EXPECT_NE(m.testo, core::MessaggioFunzioneNonDisponibile) << Mostrati();
    // Exactly one request; the loop before it makes sure that the message for a missing function
    // did not appear beside it.
    ASSERT_EQ(stampa.richieste.size(), 1) << Mostrati();
    const RichiestaStampaSopralluogo &r = stampa.richieste.front();
    EXPECT_EQ(r.stampa, 60);
    EXPECT_EQ(r.azienda, a->GetCOD_AZI());
    // '03/01/2024' in the INSERT is month first, hence 1 March 2024. Date, site 7 and company
    // together tell the dispatcher which inspection to print.
    EXPECT_EQ(r.data, QDate(2024, 3, 1));
    EXPECT_EQ(r.stabilimento, 7);
    EXPECT_EQ(r.finestra, &f);
}

} // namespace
