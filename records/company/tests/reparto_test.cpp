#include "records/company/reparto.h"
#include "records/company/tests/provaaziende.h"

#include "core/base/globali.h"
#include "tests/support/attese.h"

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// The employees' delete as the test writes it, installed while alive.
class EliminazioneDiProva final : public EliminazioneDipendentiReparto
{
public:
    explicit EliminazioneDiProva(std::function<bool(int, Database *)> elimina)
        : m_elimina(std::move(elimina))
    {
        // Registration is global and holds a bare pointer, so the object must stay alive while it
        // is registered. The destructor withdraws it, which ties the registration to the scope of
        // the variable.
        RegistraEliminazioneDipendentiReparto(this);
    }
    ~EliminazioneDiProva() override { RegistraEliminazioneDipendentiReparto(nullptr); }
    bool Elimina(int codiceReparto, Database *db) override { return m_elimina(codiceReparto, db); }

private:
    std::function<bool(int, Database *)> m_elimina;
};

class Reparti : public test::ProvaAziende
{
protected:
    // Clears the registration after each test as well, so a later one starts with nobody to delete
    // employees.
    void TearDown() override { RegistraEliminazioneDipendentiReparto(nullptr); }

    int reparto(int azienda, const QString &nome, int sito = 0)
    {
        TR_Reparto r(tstrInsert, db());
        r.SetCOD_AZI(azienda);
        r.SetDES_REP(nome);
        r.SetCOD_STA(sito);
        VORKAN_EXPECT_OK(SalvaRecord(&r, false, false), r);
        // The code is the one the save assigned. A failed save is reported but does not stop the
        // test, so the caller may then go on with a code that has no row.
        return r.GetCOD_REP();
    }
    QStringList nomi(const TFiltroReparto &filtro, bool unico = false)
    {
        TRL_Reparto lista(db());
        QStringList n;
        // A load that finds nothing, or more than one row when exactly one is asked, ends in the
        // same empty list.
        if (lista.Carica(filtro, unico)) {
            for (int i = 0; i < lista.Conta(); ++i)
                n << lista.Elemento(i)->GetDES_REP();
        }
        return n;
    }
};

TEST_F(Reparti, InsertLoadAndFilters)
{
    EXPECT_EQ(reparto(1, u"Saldatura"_qs, 5), 1);
    EXPECT_EQ(reparto(1, u"Amministrazione"_qs, 6), 2);
    EXPECT_EQ(reparto(2, u"Saldatura"_qs, 7), 3);
    TFiltroReparto f;
    // The names come back in alphabetical order although Saldatura was saved first; the expected
    // lists depend on that.
    EXPECT_EQ(nomi(f), (QStringList{u"Amministrazione"_qs, u"Saldatura"_qs, u"Saldatura"_qs}));
    f.SetCOD_AZI(1);
    EXPECT_EQ(nomi(f), (QStringList{u"Amministrazione"_qs, u"Saldatura"_qs}));
    // Conditions add up: company 1 is still set, so the Saldatura at site 7, which belongs to
    // company 2, stays out.
    f.SetListaCOD_STA({5, 7});
    EXPECT_EQ(nomi(f), (QStringList{u"Saldatura"_qs}));
    TFiltroReparto perNome;
    perNome.SetDescrizione(u"Saldatura"_qs);
    EXPECT_TRUE(nomi(perNome, true).isEmpty()); // two match, exactly one asked

    TR_Reparto lungo(tstrInsert, db());
    lungo.SetDES_REP(QString(70, u'x'));
    lungo.SetRIS_RUM(u"1234567890123"_qs);
    // The setters cut text to the width of the column: 70 characters become 58 and 13 become 12.
    // An overlong text is shortened in memory, before any save.
    EXPECT_EQ(lungo.GetDES_REP().size(), 58);
    EXPECT_EQ(lungo.GetRIS_RUM().size(), 12);

    TRL_Reparto lista(db());
    TFiltroReparto uno;
    uno.SetCodice(2);
    ASSERT_TRUE(lista.Carica(uno, true));
    TR_Reparto *r = lista.GetCorrente();
    // The apostrophe and the line break must reach the table unchanged, so the text cannot simply
    // be pasted into the statement.
    r->SetREP_NOT(u"Note 'lunghe'\nsu righe"_qs);
    r->SetDEF_VAL_VCI(u"0,5"_qs);
    VORKAN_ASSERT_OK(SalvaRecord(r, false, false), r);
    ASSERT_TRUE(lista.Carica(uno, true));
    EXPECT_EQ(lista.GetCorrente()->GetREP_NOT(), u"Note 'lunghe'\nsu righe"_qs);
    EXPECT_EQ(lista.GetCorrente()->GetDEF_VAL_VCI(), u"0,5"_qs);
    // The site was not touched by this edit, so it shows that the save keeps the other columns.
    EXPECT_EQ(lista.GetCorrente()->GetCOD_STA(), 6);
}

TEST_F(Reparti, DismissedWorkersDepartment)
{
    // The word "licenziati" counts in either case and at either end of the name. "Licenziamenti"
    // shares only its beginning and must not match.
    const struct {
        QString nome;
        bool licenziati;
    } casi[] = {{u"Reparto licenziati"_qs, true}, {u"LICENZIATI 2019"_qs, true}, {u"Licenziamenti"_qs, false}};
    for (const auto &c : casi) {
        TR_Reparto r(tstrInsert, db());
        r.SetDES_REP(c.nome);
        EXPECT_EQ(r.IsRepartoLicenziati(), c.licenziati) << c.nome.toStdString();
    }
}

TEST_F(Reparti, StampOnlyOnThePortableCopy)
{
    const int codice = reparto(1, u"Ufficio"_qs);
    // On an ordinary archive the save leaves the stamp NULL.
    EXPECT_TRUE(t.Scalare(u"SELECT LAST_MODIFIED FROM REPARTI"_qs).isNull());
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    TRL_Reparto lista(db());
    TFiltroReparto f;
    f.SetCodice(codice);
    ASSERT_TRUE(lista.Carica(f, true));
    // The setting is changed after the first save, so this one must read it afresh. The record
    // itself was not edited, yet saving it still stamps the row.
    ASSERT_TRUE(SalvaRecord(lista.GetCorrente(), false, false));
    EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED FROM REPARTI"_qs).toDate(), QDate::currentDate());
    // Twelve characters fit hours, minutes, seconds and milliseconds joined by colons, as in
    // "10:20:30:500".
    EXPECT_EQ(t.Scalare(u"SELECT LAST_MODIFIED_HOUR FROM REPARTI"_qs).toString().size(), 12);
    // Only the statement carries the stamp.
    EXPECT_FALSE(lista.GetCorrente()->GetLAST_MODIFIED().isValid());
}

TEST_F(Reparti, ASettingThatCannotBeReadFailsTheSaveInsteadOfLeavingItUnstamped)
{
    const int codice = reparto(1, u"Ufficio"_qs);
    TRL_Reparto lista(db());
    TFiltroReparto f;
    f.SetCodice(codice);
    ASSERT_TRUE(lista.Carica(f, true));
    // Dropped while the data module's connection is closed: it holds the table's statements.
    db()->Close();
    t.Esegui(u"DROP TABLE PERSONALIZZAZIONI"_qs);
    ASSERT_TRUE(db()->Open().ok);
    TR_Reparto *r = lista.GetCorrente();
    r->SetDES_REP(u"Magazzino"_qs);
    // Whether to stamp depends on the setting. If it cannot be read, saving without a stamp would
    // hide the change from a later exchange, so the save has to fail.
    EXPECT_FALSE(SalvaRecord(r, false, false));
    EXPECT_TRUE(r->GetUltimoErrore().startsWith(u"Impossibile leggere la tabella PERSONALIZZAZIONI"_qs))
        << r->GetUltimoErrore().toStdString();
    TR_Reparto nuovo(tstrInsert, db());
    nuovo.SetCOD_AZI(1);
    nuovo.SetDES_REP(u"Nuovo"_qs);
    EXPECT_FALSE(SalvaRecord(&nuovo, false, false));
    // One name is left, and it is the old one: neither the renaming nor the new department was
    // written.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(DES_REP) FROM REPARTI"_qs).toString(), u"Ufficio"_qs);
}

TEST_F(Reparti, ModifiedAfterExportToTheSecond)
{
    TR_Reparto r(tstrUpdate, db());
    // A record without a stamp does not count as modified, even with no export on file.
    EXPECT_FALSE(r.ModificatoDopoEsportazione());
    r.SetLAST_MODIFIED(QDate(2024, 3, 1));
    r.SetLAST_MODIFIED_HOUR(u"10:20:30:500"_qs);
    EXPECT_TRUE(r.ModificatoDopoEsportazione()); // nothing exported yet
    // The date literal puts the month first, so it is the same 1 March 2024 as the stamp.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES ('03/01/2024', '10:20:30:900')"_qs);
    // Stamp and export fall in the same second, 10:20:30, which does not count as later. One
    // second more, 10:20:31, does.
    EXPECT_FALSE(r.ModificatoDopoEsportazione());
    r.SetLAST_MODIFIED_HOUR(u"10:20:31:000"_qs);
    EXPECT_TRUE(r.ModificatoDopoEsportazione());
}

TEST_F(Reparti, CascadeDeletesJobRoleRowsAndEmployees)
{
    const int codice = reparto(1, u"Officina"_qs, 5);
    const int altro = reparto(1, u"Uffici"_qs, 5);
    // Both departments get the same set of rows. A delete that forgot the department would empty a
    // table instead of leaving one row in it.
    for (int rep : {codice, altro}) {
        t.Esegui(
            u"INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (%1, 1, 1);\n"
            "INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_ESA, COD_SCA, COD_AZI, TIP_VIM) VALUES (%1, 1, 1, 1, 1, 'P');\n"
            "INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (%1, 1, 5, 1);\n"
            "INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (%1, 1, 'T', 'O', 1);\n"
            "INSERT INTO REP_MAN_DES (COD_REP, COD_MAN, COD_AZI, DES_MAN) VALUES (%1, 1, 1, 'Tornio');\n"
            "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (0, 1, %1, 'ROSSI')"_qs.arg(rep));
    }
    TRL_Reparto lista(db());
    TFiltroReparto f;
    f.SetCodice(codice);
    ASSERT_TRUE(lista.Carica(f, true));
    TR_Reparto *r = lista.GetCorrente();
    EXPECT_EQ(r->GetMansioni()->Conta(), 1);
    EXPECT_EQ(r->GetVaccinazioneMansione(1, 1)->GetTIP_OBB(), 1);
    // No vaccination of kind 2 is stored, yet the call returns an object that can be read; its
    // department 0 marks it as empty.
    EXPECT_EQ(r->GetVaccinazioneMansione(1, 2)->GetCOD_REP(), 0);
    EXPECT_EQ(r->GetUlterioreInformazioneMansione(1)->GetDES_MAN(), u"Tornio"_qs);
    EXPECT_EQ(r->GetUlterioreInformazioneMansione(1)->GetStato(), tstrInsert);
    EXPECT_TRUE(r->HaDipendenti());
    EXPECT_FALSE(r->Cancella()); // still state 2

    r->SetStato(tstrDelete);
    // The refusal must come before anything is deleted, as the department count right after it
    // confirms.
    EXPECT_FALSE(r->Cancella()); // employees and nobody to delete them
    EXPECT_EQ(t.Conta(u"REPARTI"_qs), 2);

    QList<int> chiesti;
    // Registered only now, after the refused attempt. The list of requested codes is declared
    // first, because the function refers to it and must not outlive it.
    EliminazioneDiProva eliminazione([&](int reparto, Database *d) {
        chiesti << reparto;
        (void)d->Esegui(ComandoSql(u"DELETE FROM DIPENDENTI WHERE COD_REP = "_qs).Parametro(reparto));
        return true;
    });
    VORKAN_ASSERT_OK(r->Cancella(), r);
    EXPECT_EQ(chiesti, QList<int>{codice});
    // Each table held two rows, one for each department, so one must remain.
    for (const char *tabella :
         {"REPARTI", "REP_MANSIONI", "REP_MAN_PRG_SRV_SAN", "REP_MAN_RIS", "REP_MAN_VAC", "REP_MAN_DES", "DIPENDENTI"})
        EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella;
    // A count of one does not say which row survived; this confirms that it belongs to the other
    // department.
    EXPECT_EQ(t.Scalare(u"SELECT COD_REP FROM REP_MAN_VAC"_qs).toInt(), altro);
}

// The employees' delete failing half-way, by a statement or by its answer, undoes what
// the cascade did before it.
TEST_F(Reparti, CascadeIsUndoneWhenTheEmployeesCannotBeDeleted)
{
    // The first department saved in a fresh archive gets code 1, which the inserts below use as a
    // literal.
    const int codice = reparto(1, u"Officina"_qs);
    t.Esegui(u"INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (1, 1, 1);\n"
             "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP) VALUES (0, 1, 1, 'ROSSI')"_qs);
    // With true, the second statement fails on a table that does not exist. With false, all
    // statements succeed and only the answer is negative. In both cases the employee is deleted
    // first, so the counts show whether that is undone too.
    for (const bool lancia : {true, false}) {
        EliminazioneDiProva eliminazione([lancia](int r, Database *d) {
            (void)d->Esegui(ComandoSql(u"DELETE FROM DIPENDENTI WHERE COD_REP = "_qs).Parametro(r));
            if (lancia)
                (void)d->Esegui(ComandoSql(u"DELETE FROM DIP_NON_ESISTE WHERE COD_REP = "_qs).Parametro(r));
            return false;
        });
        TR_Reparto r(tstrDelete, db());
        r.SetCOD_REP(codice);
        r.SetDES_REP(u"Officina"_qs);
        EXPECT_FALSE(r.Cancella()) << lancia;
        EXPECT_FALSE(r.GetUltimoErrore().isEmpty()) << lancia;
        // With no database error to report, the message has to be made by the cascade itself, and
        // it names the department.
        if (!lancia) {
            EXPECT_TRUE(r.GetUltimoErrore().contains(u"Officina"_qs)) << r.GetUltimoErrore().toStdString();
        }
        // The rows must be back after the first pass, because the second one deletes the same
        // department again.
        for (const char *tabella : {"REPARTI", "REP_MANSIONI", "DIPENDENTI"})
            EXPECT_EQ(t.Conta(QString::fromLatin1(tabella)), 1) << tabella << lancia;
    }
}

TEST_F(Reparti, JournalRowNamesTheCompanyAndSiteName)
{
    t.Esegui(
        u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ACME');\n"
        "INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (5, 'Sede', 'ROMA', 'RM', 1)"_qs);
    // The current user is a global, so it is emptied again after the save and does not carry over
    // into later tests.
    UtenteCorrente = u"prova"_qs;
    TR_Reparto r(tstrInsert, db());
    r.SetCOD_AZI(1);
    r.SetCOD_STA(5);
    r.SetDES_REP(u"Verniciatura"_qs);
    // The third argument asks for the journal row, which the other saves here leave out.
    ASSERT_TRUE(SalvaRecord(&r, false, true));
    UtenteCorrente.clear();
    // The record holds only company code 1, so the name ACME has to be looked up for the journal
    // text.
    EXPECT_TRUE(t.Scalare(u"SELECT DES_OPE FROM GIORNALE"_qs).toString().endsWith(u"Verniciatura - ACME"_qs));
    EXPECT_EQ(r.GetDescrizioneStabilimento(), u"Sede"_qs);
    r.SetCOD_STA(6);
    // The site is looked up by the code now in the record. No site has code 6, so the description
    // is empty and not the earlier "Sede".
    EXPECT_EQ(r.GetDescrizioneStabilimento(), u""_qs);
}

} // namespace
