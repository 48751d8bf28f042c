// Spiro2000 on the spirometry page, its database stood in for by a SQLite file with the
// tables and columns of the real one, read through the instrument-database layer.
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/tests/dati_visita.h"
#include "instruments/comandistrumenti.h"
#include "instruments/spirometri/spiro2000.h"
#include "instruments/tests/databasesqlite.h"
#include "instruments/tests/spiro2000ditest.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/pdfditest.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QLineEdit>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::instruments;

namespace {

TEST(CodiciSpiro2000, SexEthnicGroupReferenceSetAndOutcome)
{
    for (const auto &[sesso, atteso] : {std::pair{1, 11}, {2, 22}, {0, 0}, {3, 0}})
        EXPECT_EQ(CodiceSessoSpiro2000(sesso, 11, 22), atteso) << sesso;
    for (const auto &[razza, atteso] : {std::pair{u"Africano", 10},
                                        {u"Asiatico", 2},
                                        {u"Americano", 0},
                                        {u"Caucasica", 3},
                                        {u"Europeo", 3},
                                        {u"Pacifico", 7},
                                        {u"europeo", 0}})
        EXPECT_EQ(GetRazzaSpiro2000(QString::fromUtf16(razza)), atteso);
    for (const auto &[nome, atteso] :
         {std::pair{u"ECSC_Z", -1601507996}, {u"Vil_Koi", 1857262229}, {u"NHANES III_Z", -13244061}, {u"ecsc_z", 0}})
        EXPECT_EQ(GetRefSetIdSpiro2000(QString::fromUtf16(nome)), atteso);
    const struct {
        int codice;
        bool corvasi;
        const char *atteso;
    } esiti[] = {{0, false, "normale"},
                 {0, true, "nei limiti della norma"},
                 {3, false, "moderata severa diminuzione"},
                 {5, true, "molto severa diminuzione"},
                 {6, false, ""},
                 {-1, false, ""}};
    for (const auto &e : esiti)
        EXPECT_EQ(DescrizioneEsitoSpiro2000(e.codice, e.corvasi), QString::fromLatin1(e.atteso)) << e.codice;
}

class Spiro2000Visita : public test::ProvaVisita
{
protected:
    Spiro2000Visita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        forms::RegistraStrumentiVisita(&strumenti);
        core::RegistraLettoreDatabaseStrumento(&lettore);
        t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, SESSO, STATO, DAT_NAS, COD_FIS) "
                 u"VALUES (42, 1, 'D''ARCO ANNA', 'D''ARCO', 'ANNA', 2, 1, '04/01/1980', 'DRCNNA80D41B354X');"_qs);
        file = inst.Cartella() + u"Spiro2000.mdb"_qs;
        pdf = inst.Cartella() + u"pdf/"_qs;
        QDir().mkpath(pdf);
        EXPECT_TRUE(Esegui(test::kTabelleSpiro2000
                           + u"INSERT INTO Person (PersonId, FirstName, LastName, BirthDate) VALUES "
                             u"(7, 'ANNA', 'D''ARCO', '1980-04-01 00:00:00'), (8, 'ANNA', 'D''ARCO', "
                             u"'1981-04-01 00:00:00');"_qs));
        records::TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGEST_SPIRO2000(true);
        p.SetPATH_SPIRO2000(file);
        p.SetSPIRO2000_PDF(pdf);
        v = Visita(NuovaVisita(109, 42));
        f = Apri(*v);
    }
    ~Spiro2000Visita() override
    {
        forms::RegistraStrumentiVisita(nullptr);
        core::RegistraLettoreDatabaseStrumento(nullptr);
    }
    bool Esegui(const QString &sql) const { return test::LettoreDatabaseSqlite::Esegui(file, sql); }
    // A test of the person at the time, with its pre-phase flow results (FEVC, FEV1, PEF, VC).
    void Prova(int persona, int sessione, const char *quando, int ventilazione, double fvc)
    {
        EXPECT_TRUE(Esegui(test::ProvaSpiro2000(persona, sessione, quando, ventilazione, fvc)));
    }
    QString Testo(const char *nome) const
    {
        const auto *e = f->findChild<QLineEdit *>(QString::fromLatin1(nome));
        return e ? e->text() : u"<manca>"_qs;
    }
    QString Referto() const
    {
        return core::GeneraNomeFileReportSpirometria(f->CartellaDocumentiDipendente().percorso, u".pdf"_qs,
                                                     core::Adesso().date());
    }

    test::InstallazioneDiProva inst;
    instruments::ComandiStrumenti strumenti;
    test::LettoreDatabaseSqlite lettore;
    QString file, pdf;
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<forms::TF_Visita> f;
};

TEST_F(Spiro2000Visita, AKnownPersonIsNamedAndANewOneIsNotInserted)
{
    ASSERT_TRUE(test::Visibile(test::Controllo<QToolButton>(*f, u"I_EspSpiro2000"_qs)));
    test::Controllo<QToolButton>(*f, u"I_EspSpiro2000"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Dipendente già esistente in Spiro2000. Codice : 7"_qs});

    t.Esegui(u"UPDATE DIPENDENTI SET DAT_NAS = '04/02/1980' WHERE COD_DIP = 42"_qs);
    f = Apri(*v);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_EspSpiro2000"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().startsWith(u"Funzione non disponibile su questa piattaforma"_qs));
    QList<QVariantMap> righe;
    QString errore;
    ASSERT_TRUE(lettore.Apri(file, errore)->LeggiTabella(u"Person"_qs, righe));
    EXPECT_EQ(righe.size(), 2);
}

TEST_F(Spiro2000Visita, OnlyTheLatestTestOfTheDayIsReadAndItsOutcomeCreated)
{
    // The visit is of 15/03/2024; person 8 is another D'ARCO ANNA.
    Prova(7, 1, "2024-03-15 09:00:00", 1, 4.10);
    Prova(7, 2, "2024-03-15 23:59:00", 3, 4.52);
    Prova(7, 3, "2024-03-14 10:00:00", 0, 3.00);
    Prova(8, 4, "2024-03-15 23:59:30", 0, 2.00);
    const QString nome = pdf + u"D'ARCO ANNA_"_qs + core::Adesso().date().toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs;
    test::InstallazioneDiProva::ScriviFile(nome, test::PdfUnaPagina("Spiro2000"));
    test::Controllo<QToolButton>(*f, u"I_ImpSpiro2000"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Spirometria pdf copiata con successo."_qs});
    EXPECT_EQ(Testo("MLE_M_FVC_M"), u"4,52"_qs);
    EXPECT_EQ(Testo("MLE_M_FVC_T"), u"4,40"_qs);
    EXPECT_EQ(Testo("MLE_M_FEV1_M"), u"3,75"_qs);
    EXPECT_EQ(Testo("MLE_PEF_T"), u"9,00"_qs);
    EXPECT_EQ(Testo("MLE_FVC_M"), QString()); // no FEV6 in the test
    EXPECT_EQ(test::Righe(t, u"SELECT VISIBILE FROM TABELLE WHERE DESCRIZ = 'moderata severa diminuzione'"_qs),
              u"S"_qs);
    EXPECT_EQ(test::Controllo<core::TML_ComboBox>(*f, u"MLCB_EsitoSpiro"_qs)->currentText(),
              u"moderata severa diminuzione"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(),
              u"moderata severa diminuzione"_qs);
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(Referto()), test::PdfUnaPagina("Spiro2000"));
}

TEST_F(Spiro2000Visita, AReportThatCannotBeProtectedIsNotFiledAndItsFileStays)
{
    // No documents password: the protection fails.
    test::Personalizzazioni()->SetGEST_DOC_CRY(true);
    Prova(7, 1, "2024-03-15 09:00:00", 1, 4.10);
    const QString nome = pdf + u"D'ARCO ANNA_"_qs + core::Adesso().date().toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs;
    test::InstallazioneDiProva::ScriviFile(nome, test::PdfUnaPagina("Spiro2000"));
    test::Controllo<QToolButton>(*f, u"I_ImpSpiro2000"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Il file "_qs + Referto() + u" non è stato protetto.\r\n"
                          u"Il referto non è stato archiviato, il file originale è rimasto in : "_qs + nome});
    EXPECT_FALSE(QFileInfo::exists(Referto()));
    EXPECT_TRUE(QDir(QFileInfo(Referto()).path()).isEmpty());
    EXPECT_TRUE(QFileInfo::exists(nome));
}

TEST_F(Spiro2000Visita, NoTestOfTheDayOrNoReportIsTold)
{
    Prova(7, 1, "2024-03-16 00:00:01", 0, 4.10);
    test::Controllo<QToolButton>(*f, u"I_ImpSpiro2000"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non sono state trovare informazioni sulla spirometria nel database."_qs});
    EXPECT_EQ(Testo("MLE_M_FVC_M"), QString());

    Prova(7, 2, "2024-03-16 00:00:00", 0, 4.10); // midnight after the visit day still counts
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"I_ImpSpiro2000"_qs)->click();
    const QString atteso = pdf + u"D'ARCO ANNA_"_qs + core::Adesso().date().toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs;
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Non è stato trovato il file pdf da importare : "_qs + atteso,
                           u"Non è stato trovato il file pdf da importare."_qs}));
    EXPECT_EQ(Testo("MLE_M_FVC_M"), u"4,10"_qs);
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), u"normale"_qs);
}

} // namespace

namespace {

TEST_F(Spiro2000Visita, ForThePracticeThatAskedItTheReportAloneIsFiled)
{
    Accendi({core::Interruttore::ClienteCorvasi});
    Prova(7, 1, "2024-03-15 09:00:00", 3, 4.52);
    const QString nome = pdf + u"D'ARCO ANNA_"_qs + core::Adesso().date().toString(u"yyyy-MM-dd"_qs) + u".pdf"_qs;
    test::InstallazioneDiProva::ScriviFile(nome, test::PdfUnaPagina("Spiro2000"));
    const QString voci = test::Righe(t, u"SELECT COUNT(*) FROM TABELLE"_qs);
    test::Controllo<QToolButton>(*f, u"I_ImpSpiro2000"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Spirometria pdf copiata con successo."_qs});
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(Referto()), test::PdfUnaPagina("Spiro2000"));
    EXPECT_EQ(Testo("MLE_M_FVC_M"), QString());
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs)->text(), QString());
    EXPECT_EQ(test::Righe(t, u"SELECT COUNT(*) FROM TABELLE"_qs), voci); // no outcome entry made
}

} // namespace
