/*
 * Tests the yearly health report of a company, from its small number helpers to the finished
 * document. The fixture sets a fixed clock and fills the archive; a test may add rows or save
 * options, then runs Elabora, which collects the data into the report object. The first group of
 * tests reads that object directly. The second derives a fixture that switches on the printed
 * sections, passes the collected report to GeneraDocumento with a template built on the spot, and
 * reads the result back as text or markup. Clock, switches, current user and chart drawer are
 * global, so whatever a test sets must be put back.
 */
#include "reports/relazionesanitaria.h"

#include "reports/graficorelazione.h"
#include "reports/tests/caratteretabelle.h"

#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/xmlword.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

TEST(RelazioneSanitariaStatistiche, MedianAndSampleStandardDeviation)
{
    struct Caso {
        QStringList valori;
        double mediana;
        double deviazione;
    };
    // Values are ordered as numbers: as text "10" would come before "9" and the first median would
    // be 10. Four values take the mean of the middle two, (2 + 9) / 2 = 5.5. The deviation divides
    // by n - 1: for 1, 9 and 10 the squares add up to 48.667, half of that is 24.333 and its root
    // 4.93288. Comma and point both mark decimals. Fewer than two values, or one that is not a
    // number, give -1.
    const Caso casi[] = {
        {{u"1"_qs, u"9"_qs, u"10"_qs}, 9, 4.93288},
        {{u"10"_qs, u"1"_qs, u"9"_qs, u"2"_qs}, 5.5, 4.65475},
        {{u"7,2"_qs, u"7.2"_qs}, 7.2, 0},
        {{u"5"_qs}, -1, -1},
        {{}, -1, -1},
        {{u"1"_qs, u"alto"_qs}, -1, -1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.valori.join(u' ').toStdString());
        EXPECT_NEAR(TRelazioneSanitaria::CalcolaMediana(c.valori), c.mediana, 1e-5);
        EXPECT_NEAR(TRelazioneSanitaria::CalcolaDeviazioneStandard(c.valori), c.deviazione, 1e-5);
    }
}

TEST(RelazioneSanitariaStatistiche, NumberAtTheStartOfAResult)
{
    // Comparison signs before the number and a unit after it are ignored. Text without digits and
    // a number with two commas give 0, so 0 alone does not tell a measured zero from no number.
    // Letters between digits drop out and the digits join: "4a2" is 42.
    const std::pair<const char *, double> casi[] = {
        {"< 5", 5},   {"<= 3,5", 3.5}, {">12", 12},   {">= 2.25", 2.25}, {"7,2", 7.2},
        {"12.5 mg", 12.5}, {"negativo", 0}, {"", 0}, {"1,2,3", 0}, {"4a2", 42},
    };
    for (const auto &[testo, atteso] : casi)
        EXPECT_DOUBLE_EQ(EstraiValoreNumerico(QString::fromUtf8(testo)), atteso) << testo;
}

TEST(RelazioneSanitariaStatistiche, SplitInTwoAtTheFirstSeparator)
{
    using Parti = std::pair<QString, QString>;
    EXPECT_EQ(DividiInDue(u"ROSSI|01/02/1980"_qs, u'|'), (Parti{u"ROSSI"_qs, u"01/02/1980"_qs}));
    // Only the first separator splits; later ones stay in the second part.
    EXPECT_EQ(DividiInDue(u"A|B|C"_qs, u'|'), (Parti{u"A"_qs, u"B|C"_qs}));
    // Without a separator the whole text is the first part and the second is empty.
    EXPECT_EQ(DividiInDue(u"SOLO"_qs, u'|'), (Parti{u"SOLO"_qs, QString()}));
    EXPECT_EQ(DividiInDue(QString(), u'|'), (Parti{}));
}

// The company of the health-report fixture: 2 sites, 3 departments with "Licenziati", 20
// employees, the job roles SALDATORE and MAGAZZINIERE.
class RelazioneSanitaria : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The report year 2025 is thus already over, whatever the day the tests run.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        t.Esegui(test::ArchivioRelazione());
        t.Esegui(test::ArchivioRelazioneCompleta());
    }
    void TearDown() override
    {
        // The clock and the switches outlive the fixture, so without this the tests that follow
        // would run on 15 March 2026 or with a switch still on.
        core::ImpostaOrologio({});
        test::SpegniInterruttori();
    }
    // Must come before Elabora, because the options are saved to the archive and the report takes
    // them from there. Average seniority is always on, since the job role test checks it.
    void Opzioni(bool licenziati, bool rischi)
    {
        records::TR_Stampe_Relazione_Opzioni o(db());
        o.SetAnnoRelazione(2025);
        o.SetRepartoLicenziati(licenziati);
        o.SetRischi(rischi);
        o.SetAnzianitaMediaLavorativa(true);
        ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
    }
    void Elabora(TRelazioneSanitaria &r, int anno = 2025, const QDate &da = {}, const QDate &a = {})
    {
        const core::Esito e = r.Elabora(1, {1, 2}, anno, da, a, true, false);
        // A failed ASSERT leaves this helper only; the calling test goes on with whatever the
        // report holds.
        ASSERT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
    }
    test::InstallazioneDiProva inst;
};

QStringList Nomi(const TListaSoggettiDescrizioneAggiuntiva &l)
{
    QStringList n;
    // Each person becomes "name|description" in list order, so comparing two such lists checks the
    // sorting as well as the content.
    for (const TDipendenteDescrizioneAggiuntiva &d : l)
        n << d.NomeDipendente + u'|' + d.DescrizioneAggiuntiva;
    return n;
}

const TReparto *Reparto(const TRelazioneSanitaria &r, const QString &nome)
{
    // Both loops go by reference: the pointer returned is to a department inside r and is valid
    // only while r is alive and unchanged. With a copy it would point to a variable already gone.
    // Sites are searched in order and the first department of that name wins; nullptr means none
    // has it.
    for (const TStabilimento &s : r.Stabilimenti)
        for (const TReparto &rep : s.Reparti)
            if (rep.NomeReparto == nome)
                return &rep;
    return nullptr;
}

// Days of service up to the end of the report year; the result is negative for a hiring after it,
// such as -32 for 1 February 2026.
int Giorni(const QDate &da) { return int(da.daysTo(QDate(2025, 12, 31))); }

TEST_F(RelazioneSanitaria, ThePeriodFromTheYearOrTheDates)
{
    struct Caso {
        const char *nome;
        int anno;
        QDate da, a, attesoDa, attesoA;
    };
    // Explicit dates win over the bounds of the year. With dates only, the year passed is 0 and
    // the report keeps it as 0.
    const Caso casi[] = {
        {"year without dates", 2025, {}, {}, {2025, 1, 1}, {2025, 12, 31}},
        {"year with dates", 2025, {2025, 3, 1}, {2025, 6, 30}, {2025, 3, 1}, {2025, 6, 30}},
        {"dates only", 0, {2025, 2, 1}, {2025, 11, 30}, {2025, 2, 1}, {2025, 11, 30}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TRelazioneSanitaria r(db());
        Elabora(r, c.anno, c.da, c.a);
        EXPECT_EQ(r.AnnoRelazione, c.anno);
        EXPECT_EQ(r.DaData, c.attesoDa);
        EXPECT_EQ(r.AData, c.attesoA);
    }
    TRelazioneSanitaria r(db());
    EXPECT_FALSE(r.Elabora(1, {1, 2}, 2025, {2025, 3, 1}, {}, true, false))
        << "a start date without an end is no period to collect";
}

TEST_F(RelazioneSanitaria, CompanyHeadingAndCounts)
{
    TRelazioneSanitaria r(db());
    Elabora(r);
    EXPECT_EQ(r.NomeAzienda, u"Officine Sarde"_qs);
    EXPECT_EQ(r.CicloProduttivo, u"Taglio e saldatura di lamiere"_qs);
    EXPECT_TRUE(r.Introduzione.isEmpty());
    EXPECT_TRUE(r.ComunicazioniAzienda.isEmpty());
    // Sex unset counts as male; the seven welders without visits are active and subject.
    EXPECT_EQ(r.Attivi, (std::array<int, 2>{14, 3}));
    EXPECT_EQ(r.AttiviSoggetti, (std::array<int, 2>{14, 2}));
    EXPECT_EQ(r.AttiviNonSoggetti, (std::array<int, 2>{0, 1}));
    EXPECT_EQ(r.Visitati, (std::array<int, 2>{3, 1}));
    // The bands add up to 14 men and 2 women, the same totals as the employees subject to
    // surveillance.
    EXPECT_EQ(r.FasceEtaMaschi, (std::array<int, 10>{0, 1, 0, 0, 9, 1, 1, 1, 0, 1}));
    EXPECT_EQ(r.FasceEtaFemmine, (std::array<int, 10>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
    // The two birth-date warnings and the employee without a sex, counted among the men.
    EXPECT_EQ(r.Avvisi.size(), 3) << r.Avvisi.join(u'\n').toStdString();
    EXPECT_TRUE(r.Avvisi.contains(u"Il Dip. MELIS PAOLO non ha il sesso impostato. Nei totali per sesso è conteggiato "
                                  "tra i maschi."_qs))
        << r.Avvisi.join(u'\n').toStdString();
}

TEST_F(RelazioneSanitaria, SignerByInstallationKindAndSex)
{
    // The company's own doctor is a woman, so the second case shows both the change of signer and
    // the title that follows the sex.
    t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Bianca Neri', 'F');"
             "UPDATE AZIENDE SET MED_LAV = 'Bianca Neri' WHERE COD_AZI = 1;"_qs);
    struct Caso {
        const char *nome;
        bool piuDottori;
        QString firma, nomeMedico, nomeDottore;
    };
    // With one doctor the installation's owner signs, whatever doctor the company has; with
    // several, the company's doctor does. The owner's name carries the title only in the first
    // case.
    const Caso casi[] = {
        {"one doctor: the owner, Dr.", false, u"Dr. Mario Bianchi"_qs, u"Mario Bianchi"_qs, u"Dr. Mario Bianchi"_qs},
        {"several doctors: a woman signs Dr.ssa", true, u"Dr.ssa Bianca Neri"_qs, u"Bianca Neri"_qs,
         u"Mario Bianchi"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Rewritten on each turn, before the report is built, so that no case sees the settings of
        // the one before.
        test::ScriviInstallazione(inst, {{{u"Nome"_qs, u"Mario Bianchi"_qs}},
                                         {{u"InstallazionePiuDottori"_qs, c.piuDottori ? u"true"_qs : u"false"_qs}},
                                         {}});
        TRelazioneSanitaria r(db());
        Elabora(r);
        EXPECT_EQ(r.Firma, c.firma);
        EXPECT_EQ(r.NomeMedicoAzienda, c.nomeMedico);
        EXPECT_EQ(r.NomeDottore, c.nomeDottore);
    }
}

TEST_F(RelazioneSanitaria, IntroductionOnlyForItsInstallation)
{
    // The predicate is true for a single switch, so the others stay off; TearDown turns this one
    // off again. The heading test covers the opposite case, where both texts are empty.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteOttavioBrenzi; });
    TRelazioneSanitaria r(db());
    Elabora(r);
    EXPECT_FALSE(r.Introduzione.isEmpty());
    EXPECT_FALSE(r.ComunicazioniAzienda.isEmpty());
}

TEST_F(RelazioneSanitaria, JobRolesOfTheDepartments)
{
    Opzioni(false, false);
    TRelazioneSanitaria r(db());
    Elabora(r);
    ASSERT_EQ(r.Stabilimenti.size(), 2);
    EXPECT_EQ(r.Stabilimenti[0].NomeStabilimento, u"Stabilimento principale"_qs);
    EXPECT_EQ(Reparto(r, u"Licenziati"_qs), nullptr) << "only with its option";
    const TReparto *produzione = Reparto(r, u"Produzione"_qs);
    ASSERT_TRUE(produzione);
    ASSERT_EQ(produzione->Mansioni.size(), 2);
    EXPECT_EQ(produzione->Mansioni[0].NomeMansione, u"MAGAZZINIERE"_qs) << "by name";
    // ROSSI (1) was visited under both: he counts in MAGAZZINIERE, the first by name.
    const TMansione &magazziniere = produzione->Mansioni[0];
    EXPECT_EQ(Nomi(magazziniere.ElencoVisitati), (QStringList{u"ROSSI MARIO|01/05/1980"_qs}));
    EXPECT_EQ(Nomi(magazziniere.IdoneiPrescrizioni), (QStringList{u"ROSSI MARIO|Usare otoprotettori"_qs}));
    EXPECT_EQ(Nomi(magazziniere.ElencoAttivi), (QStringList{u"ROSSI MARIO|01/05/1980"_qs}));
    // One person only, hired on 10 January 2010, so the mean is his own 5834 days.
    EXPECT_EQ(magazziniere.AnzianitaMediaVisitati, Giorni({2010, 1, 10}));
    const TMansione &saldatore = produzione->Mansioni[1];
    EXPECT_EQ(Nomi(saldatore.ElencoVisitati),
              (QStringList{u"MELIS PAOLO|01/07/1975"_qs, u"VERDI ELSA|01/06/1996"_qs}));
    EXPECT_EQ(Nomi(saldatore.Idonei), (QStringList{u"MELIS PAOLO|"_qs}));
    EXPECT_EQ(Nomi(saldatore.IdoneiPrescrizioni), (QStringList{u"VERDI ELSA|Evitare carichi"_qs}));
    EXPECT_TRUE(saldatore.IdoneiLimitazioni.isEmpty());
    // Active by their last visit (MELIS, VERDI) or by their history (ROSSI (2), the
    // welders); DEIDDA is not subject, FOIS has no medical visit and no history.
    QStringList attivi{u"MELIS PAOLO|01/07/1975"_qs};
    // Employees 14 to 20 are the seven welders without visits.
    for (int c = 14; c <= 20; ++c)
        attivi << u"OPERAIO %1|01/01/1990"_qs.arg(c);
    // The list is sorted by name, which puts this namesake after the welders. He is not the man
    // listed in the other job role: the birth date after the bar tells them apart.
    attivi << u"ROSSI MARIO|01/01/1990"_qs << u"VERDI ELSA|01/06/1996"_qs;
    EXPECT_EQ(Nomi(saldatore.ElencoAttivi), attivi);
    // A hiring after the period lowers the mean instead of being left out: (7669 - 32) / 2 is 3818
    // with integer division.
    EXPECT_EQ(saldatore.AnzianitaMediaVisitati, (Giorni({2005, 1, 1}) + Giorni({2026, 2, 1})) / 2);
    const TReparto *magazzino = Reparto(r, u"Magazzino"_qs);
    ASSERT_TRUE(magazzino);
    ASSERT_EQ(magazzino->Mansioni.size(), 1);
    EXPECT_EQ(Nomi(magazzino->Mansioni[0].Idonei), (QStringList{u"LAI GINO|"_qs})) << "his latest visit";

    // The two found fit without conditions, one in each department.
    EXPECT_EQ(r.IdoneitaComplessive.NumeroIdonei, 2);
    ASSERT_EQ(r.IdoneitaComplessive.Prescrizioni.size(), 2);
    EXPECT_EQ(r.IdoneitaComplessive.Prescrizioni[0].TestoIdoneita, u"Usare otoprotettori"_qs);
    EXPECT_EQ(r.IdoneitaComplessive.Prescrizioni[1].NumeroIdoneita, 1);
}

TEST_F(RelazioneSanitaria, DismissedDepartmentWithItsOption)
{
    // The option decides whether the department appears; with it off, the job role test finds
    // none.
    Opzioni(true, false);
    TRelazioneSanitaria r(db());
    Elabora(r);
    EXPECT_TRUE(r.RepartoLicenziati);
    // Its only employee, NERI, was last visited in 2024: no job role, but the department shows.
    EXPECT_NE(Reparto(r, u"Licenziati"_qs), nullptr);
}

TEST_F(RelazioneSanitaria, RisksFromTheVisitElseFromTheDepartment)
{
    // The first row ties the risk to visit 2, the second to job role 1 of department 1, so both
    // sources are present.
    t.Esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (2, 1, 1);"
             "INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_RIS, COD_AZI) VALUES (1, 1, 1, 1);"_qs);
    Opzioni(false, true);
    TRelazioneSanitaria r(db());
    Elabora(r);
    const TReparto *produzione = Reparto(r, u"Produzione"_qs);
    ASSERT_TRUE(produzione);
    for (const TMansione &m : produzione->Mansioni) {
        SCOPED_TRACE(m.NomeMansione.toStdString());
        // Exactly one: a risk must not be listed twice where both sources name it.
        ASSERT_EQ(m.RischiMansione.size(), 1);
        EXPECT_EQ(m.RischiMansione[0].nome, u"RUMORE"_qs);
    }
}

TEST_F(RelazioneSanitaria, ExamTalliesAndCompanyLists)
{
    TRelazioneSanitaria r(db());
    Elabora(r);
    // Looks up one pair of exam and result; 0 stands for a pair that is not in the list, so an
    // absent tally and an empty one read the same.
    const auto cerca = [&](const TListaEsamiRisultati &l, const QString &esame, const QString &risultato) {
        for (const TEsameRisultato &e : l)
            if (e.Esame == esame && e.Risultato == risultato)
                return e.NumeroEsami;
        return 0;
    };
    // The medical visit is tallied by its kind, other exams by their result.
    EXPECT_EQ(cerca(r.EsamiRisultati, u"VISITA MEDICA"_qs, u"Straordinaria"_qs), 2) << "the visit kind";
    EXPECT_EQ(cerca(r.EsamiRisultati, u"VISITA MEDICA"_qs, u"Periodica"_qs), 1);
    EXPECT_EQ(cerca(r.EsamiRisultati, u"AUDIOMETRIA"_qs, u"Normale"_qs), 1) << "the result";
    const TReparto *magazzino = Reparto(r, u"Magazzino"_qs);
    ASSERT_TRUE(magazzino);
    EXPECT_EQ(cerca(magazzino->EsamiReparto, u"VISITA MEDICA"_qs, u"Straordinaria"_qs), 1);
    // The company counts one such exam, but it was not done in this department: tallies are kept
    // apart.
    EXPECT_EQ(cerca(magazzino->EsamiReparto, u"AUDIOMETRIA"_qs, u"Normale"_qs), 0);

    // Two visits each, one of them extraordinary: listed by name with dated lines.
    for (const TListaSoggettiDescrizioneAggiuntiva *l : {&r.DipendentiPiuVisite, &r.DipendentiVisiteStraordinarie}) {
        ASSERT_EQ(l->size(), 2);
        EXPECT_EQ((*l)[0].NomeDipendente, u"LAI GINO"_qs);
        EXPECT_EQ((*l)[1].NomeDipendente, u"ROSSI MARIO"_qs);
        // One line for each visit, the oldest first.
        const QStringList righe = (*l)[1].DescrizioneAggiuntiva.split(u'\n');
        ASSERT_EQ(righe.size(), 2);
        EXPECT_TRUE(righe[0].startsWith(u"10/03/2025 : "_qs)) << righe[0].toStdString();
        EXPECT_TRUE(righe[1].startsWith(u"10/09/2025 : "_qs)) << righe[1].toStdString();
    }
    // The dated accident and the one known by period and year, carried on two visits, once.
    EXPECT_EQ(Nomi(r.Infortuni), (QStringList{u"ROSSI MARIO|03/02/2025"_qs, u"ROSSI MARIO|Primavera 2025"_qs}));
    // Here the order is not by name: the finding of March comes before the one of May.
    EXPECT_EQ(Nomi(r.MalattieProfessionali), (QStringList{u"ROSSI MARIO|Ipoacusia in data 10/03/2025"_qs,
                                                          u"LAI GINO|Dermatite in data 01/05/2025"_qs}));
    EXPECT_EQ(r.Vaccinazioni.size(), 3) << "COVID left out";
}

// Company 2's employees of company 1's codes, with visits of their own: company 1's
// report lists and counts its own employees alone.
TEST_F(RelazioneSanitaria, AnotherCompanysEmployeesOfTheSameCodesAreNotInTheReport)
{
    // Builds a new report on each call, so the second result owes nothing to the first. The
    // vaccinations go in as a count turned into text, to fit the same type as the lists of names.
    const auto elenchi = [&] {
        TRelazioneSanitaria r(db());
        Elabora(r);
        return QList<QStringList>{Nomi(r.DipendentiPiuVisite), Nomi(r.DipendentiVisiteStraordinarie),
                                  Nomi(r.Infortuni), Nomi(r.MalattieProfessionali),
                                  {QString::number(r.Vaccinazioni.size())}};
    };
    const QList<QStringList> prima = elenchi();
    t.Esegui(test::AltraAziendaStessiCodici());
    EXPECT_EQ(elenchi(), prima);
}

TEST_F(RelazioneSanitaria, AccidentByYearOnlyInItsYear)
{
    TRelazioneSanitaria r(db());
    // The period runs across two years and no report year is given. The accident known only as
    // spring 2025 drops out, while the one dated 3 February 2025 stays.
    Elabora(r, 0, {2025, 2, 1}, {2026, 1, 31});
    EXPECT_EQ(Nomi(r.Infortuni), (QStringList{u"ROSSI MARIO|03/02/2025"_qs}));
}

TEST_F(RelazioneSanitaria, BiologicalMonitoring)
{
    // The MON_BIO flag makes exam 3 a monitored one. Its three results cover a value with a
    // comparison sign, one with a decimal comma and one that is only text.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, MON_BIO) VALUES (31201, '%1', 3, 'PIOMBEMIA', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (21, 1, 13, 3, '2025-02-01', '< 5');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (22, 1, 13, 3, '2025-03-01', '7,2');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (23, 1, 13, 3, '2025-04-01', 'assente');
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Esame)));
    TRelazioneSanitaria r(db());
    Elabora(r);
    ASSERT_EQ(r.MonitoraggioBiologico.size(), 1);
    EXPECT_EQ(r.MonitoraggioBiologico[0].esame, u"PIOMBEMIA"_qs);
    const TInfoMonBio &info = r.MonitoraggioBiologico[0].info;
    // The text result is counted and adds 0 to the sum, 5 + 7.2 + 0 = 12.2, but it does not become
    // the minimum, which stays 5.
    EXPECT_EQ(info.NumeroValori, 3);
    EXPECT_DOUBLE_EQ(info.SommaValori, 12.2);
    EXPECT_DOUBLE_EQ(info.ValoreMinimo, 5);
    EXPECT_DOUBLE_EQ(info.ValoreMassimo, 7.2);
    EXPECT_EQ(info.ValoriRilevati.size(), 3);
}

TEST_F(RelazioneSanitaria, DoctorUserCountsOnlyHisVisits)
{
    // Visits 6, 7 and 9 are signed by the user's doctor and the rest by the company's. The user is
    // therefore not the company's doctor, yet he still gets a report, made of his own visits.
    t.Esegui(uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
UPDATE AZIENDE SET MED_LAV = 'Dr. Rossi' WHERE COD_AZI = 1;
UPDATE VISITE SET FIRMA = 'Dr. Verdi' WHERE COD_VIS IN (6, 7, 9);
UPDATE VISITE SET FIRMA = 'Dr. Rossi' WHERE COD_VIS NOT IN (6, 7, 9);
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
)SQL"_qs);
    test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    core::UtenteCorrente = u"verdi"_qs;
    TRelazioneSanitaria r(db());
    // Called directly and not through the helper, so that the global user can be cleared before
    // the outcome is checked.
    const core::Esito e = r.Elabora(1, {1, 2}, 2025, {}, {}, true, false);
    // Cleared before the ASSERT: a failure there leaves the test at once, and the tests after it
    // would run as this user.
    core::UtenteCorrente.clear();
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    const TReparto *produzione = Reparto(r, u"Produzione"_qs);
    ASSERT_TRUE(produzione);
    QStringList visitati;
    for (const TMansione &m : produzione->Mansioni)
        visitati << Nomi(m.ElencoVisitati);
    // The other two visited in this department were signed for by the other doctor and disappear
    // from the job roles.
    EXPECT_EQ(visitati, (QStringList{u"MELIS PAOLO|01/07/1975"_qs}));
    ASSERT_EQ(r.DipendentiPiuVisite.size(), 1);
    EXPECT_EQ(r.DipendentiPiuVisite[0].NomeDipendente, u"LAI GINO"_qs);
    EXPECT_EQ(Nomi(r.MalattieProfessionali), (QStringList{u"LAI GINO|Dermatite in data 01/05/2025"_qs}));
}

TEST_F(RelazioneSanitaria, UnknownCompany)
{
    TRelazioneSanitaria r(db());
    const core::Esito e = r.Elabora(99, {1}, 2025, {}, {}, true, false);
    EXPECT_FALSE(e);
    // The exact text is checked, not just the failure.
    EXPECT_EQ(e.messaggio, u"Azienda non trovata in archivio."_qs);
}

// A DOCX template with one paragraph per bookmark.
QString Modello(const QString &cartella, const QStringList &segnalibri)
{
    documents::TDocumentoWord doc;
    doc.Nuovo();
    for (const QString &nome : segnalibri)
        documents::ParagrafoSegnalibro(doc, {}, nome);
    // The name is fixed, so a second template made in the same folder replaces the first.
    const QString file = QDir(cartella).filePath(u"relazione_sanitaria.docx"_qs);
    EXPECT_TRUE(doc.Salva(file));
    return file;
}

// The last name is the point where the tables are inserted; the others take single texts. One test
// leaves it out on purpose.
const QStringList kSegnalibri = {u"nomeAzienda"_qs, u"periodoRelazione"_qs, u"annoRelazione"_qs, u"firma"_qs,
                                 u"accertamentiSanitari"_qs};

class DocumentoRelazione : public RelazioneSanitaria
{
protected:
    void SetUp() override
    {
        // Must run first: it fills the archive that the options are then saved to.
        RelazioneSanitaria::SetUp();
        records::TR_Stampe_Relazione_Opzioni o(db());
        o.SetAnnoRelazione(2025);
        o.SetDatiGeneraliAzienda(true);
        o.SetRischi(true);
        o.SetNominativiDipendentiAttivi(true);
        o.SetNominativiDipendentiIdoneiNonIdonei(true);
        o.SetAnzianitaMediaLavorativa(true);
        o.SetStampaVaccinazioni(true);
        o.SetInfortuniMalproAssenze(true);
        ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
    }
    QTemporaryDir dir;
    // Keeps the paths the program asks to open, so that a test can check which document would be
    // shown, or that none was.
    test::RegistratoreAperture aperture;
};

TEST_F(DocumentoRelazione, TheTablesAtTheirBookmark)
{
    TRelazioneSanitaria r(db());
    Elabora(r);
    const QString modello = Modello(dir.path(), kSegnalibri);
    // A folder of its own, apart from the template, so that the listing at the end shows just what
    // the generation left behind.
    const QString destinazione = dir.filePath(u"Uscita/Relazione.docx"_qs);
    QDir().mkpath(dir.filePath(u"Uscita"_qs));
    // The last argument chooses the format: 1 gives a DOCX here, and 2 gives a PDF in the date
    // range test.
    const core::Esito e = r.GeneraDocumento(modello, destinazione, 1);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_EQ(aperture.Percorsi(), QStringList{destinazione});
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    const QString testo = documents::word::TestoNodo(letto.Corpo());
    for (const QString &atteso :
         {u"Officine Sarde"_qs, u"DAL 01/01/2025 AL 31/12/2025"_qs, u"2025"_qs,
          u"Informazioni generali dei dipendenti dell' azienda"_qs, u"Nr. dipendenti soggetti a sorveglianza sanitaria"_qs,
          u"Età compresa 0 anni"_qs, u"Età compresa 80 anni in su"_qs, u"Reparto \"Produzione\""_qs,
          u"Mansione \"SALDATORE\""_qs, u"VERDI ELSA"_qs, u"Evitare carichi"_qs, u"Visite ed accertamenti"_qs,
          u"Elenco complessivo degli accertamenti eseguiti"_qs, u"Elenco complessivo delle idoneità"_qs,
          u"Elenco complessivo delle idoneità raggruppate per mansione"_qs, u"ANTITETANICA (10/03/2025)"_qs,
          u"Primavera 2025"_qs, u"Ipoacusia in data 10/03/2025"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();
    EXPECT_FALSE(testo.contains(u"Età compresa tra 16 e 17 anni0"_qs));
    // Every table written at the insertion point is in its font.
    EXPECT_EQ(test::RunConAltroCarattere(destinazione, u"Calibri"_qs), QStringList());
    EXPECT_EQ(QDir(dir.filePath(u"Uscita"_qs)).entryList(QDir::Files), QStringList{u"Relazione.docx"_qs})
        << "no working copy beside it";
}

// An exam whose results are all texts has no minimum nor maximum: "N.D." as for the mean,
// not the starting values.
TEST_F(DocumentoRelazione, BiologicalMonitoringWithoutAValueHasNoMinimumNorMaximum)
{
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, MON_BIO) VALUES (31201, '%1', 3, 'PIOMBEMIA', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (21, 1, 13, 3, '2025-02-01', 'assente');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (22, 1, 13, 3, '2025-03-01', 'n.r.');
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Esame)));
    TRelazioneSanitaria r(db());
    Elabora(r);
    const QString modello = Modello(dir.path(), kSegnalibri);
    const QString destinazione = dir.filePath(u"Relazione.docx"_qs);
    const core::Esito e = r.GeneraDocumento(modello, destinazione, 1);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    const QString testo = documents::word::TestoNodo(letto.Corpo());
    // Makes sure the exam's table was written at all; otherwise the last check, that 99999 is
    // absent, would pass on a document without it.
    ASSERT_TRUE(testo.contains(u"PIOMBEMIA"_qs));
    // The text of a cell follows that of the one before it after a line break, so label and value
    // can be matched together.
    EXPECT_TRUE(testo.contains(u"Valore Minimo\nN.D."_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Valore Massimo\nN.D."_qs));
    EXPECT_FALSE(testo.contains(u"99999"_qs));
}

TEST_F(DocumentoRelazione, PdfOfADateRangeReport)
{
    TRelazioneSanitaria r(db());
    Elabora(r, 0, {2025, 2, 1}, {2025, 11, 30});
    const QString modello = Modello(dir.path(), kSegnalibri);
    const QString cartella = dir.filePath(u"Stampe miste"_qs);
    QDir().mkpath(cartella);
    // The extension passed is lower case, but the file comes out as ".PDF". Only the extension
    // changes: the folder is named in mixed case to show that the rest of the path is left alone.
    const core::Esito e = r.GeneraDocumento(modello, QDir(cartella).filePath(u"Relazione.pdf"_qs), 2);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    const QString pdf = QDir(cartella).filePath(u"Relazione.PDF"_qs);
    EXPECT_EQ(aperture.Percorsi(), QStringList{pdf}) << "the folder keeps its case";
    // The PDF is alone in its folder, so no Word document it was made from stays there.
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{u"Relazione.PDF"_qs});
    const QString testo = test::TestoPdf(pdf);
    EXPECT_TRUE(testo.contains(u"DAL 01/02/2025 AL 30/11/2025"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Informazioni generali dei dipendenti dell' azienda"_qs));
    EXPECT_TRUE(testo.contains(u"Elenco complessivo delle idoneità"_qs));
}

TEST_F(DocumentoRelazione, BadTemplatesWriteNothing)
{
    TRelazioneSanitaria r(db());
    Elabora(r);
    const QString destinazione = dir.filePath(u"Relazione.docx"_qs);
    // With no template to copy, the first step fails, and the message says so.
    core::Esito e = r.GeneraDocumento(dir.filePath(u"manca.docx"_qs), destinazione, 1);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.startsWith(
        u"Sono occorsi errori durante la copia del prototipo della relazione nella sua destinazione: \n"_qs));
    const QString rotto = dir.filePath(u"rotto.docx"_qs);
    // This file exists and can be copied but is not a document, so the failure comes later and has
    // another message.
    QFile f(rotto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non un documento");
    // Closed before use, so that the bytes are on disk when the template is read.
    f.close();
    e = r.GeneraDocumento(rotto, destinazione, 1);
    EXPECT_FALSE(e);
    EXPECT_TRUE(e.messaggio.startsWith(u"Sono occorsi i seguenti errori: "_qs)) << e.messaggio.toStdString();
    // The message names the template the user chose, not a working copy.
    EXPECT_TRUE(e.messaggio.contains(rotto)) << e.messaggio.toStdString();
    // Checked after both attempts: neither leaves a partial document, and nothing is opened.
    EXPECT_FALSE(QFileInfo::exists(destinazione));
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

TEST_F(DocumentoRelazione, WithoutTheTablesBookmarkTheDocumentIsStillWritten)
{
    TRelazioneSanitaria r(db());
    Elabora(r);
    const QString destinazione = dir.filePath(u"Relazione.docx"_qs);
    ASSERT_TRUE(r.GeneraDocumento(Modello(dir.path(), {u"nomeAzienda"_qs}), destinazione, 1));
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    // Equality, not contains: the company name is the only text, so the tables are skipped without
    // an error and are not put elsewhere.
    EXPECT_EQ(documents::word::TestoNodo(letto.Corpo()).trimmed(), u"Officine Sarde"_qs);
}

// Draws no chart: it keeps what it was asked and writes a picture file.
struct GraficoDiProva : GraficoRelazione {
    // Stands in for the real drawer, so the test depends on the data passed and not on how a chart
    // looks. The file has to be a real JPEG because the report puts it into the document; the
    // result of save is passed on as success or failure.
    bool SalvaGrafico(const QString &titolo, const QList<std::pair<QString, int>> &v, int,
                      const QString &file) override
    {
        chiesto = titolo;
        voci = v;
        // Kept so that the test can check, once the document is written, that the folder is gone.
        cartella = QFileInfo(file).absolutePath();
        QImage immagine(40, 30, QImage::Format_RGB32);
        immagine.fill(Qt::darkGreen);
        return immagine.save(file, "JPG");
    }
    QString chiesto;
    QList<std::pair<QString, int>> voci;
    QString cartella;
};

TEST_F(DocumentoRelazione, ThePieOfTheFitnessTotals)
{
    GraficoDiProva grafico;
    // The drawer is registered by address and lives on this test's stack.
    RegistraGraficoRelazione(&grafico);
    TRelazioneSanitaria r(db());
    Elabora(r);
    const QString destinazione = dir.filePath(u"Relazione.docx"_qs);
    const core::Esito e = r.GeneraDocumento(Modello(dir.path(), kSegnalibri), destinazione, 1);
    // Taken back before the first ASSERT, because a failure there would leave the global pointer
    // aimed at an object that no longer exists.
    RegistraGraficoRelazione(nullptr);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    EXPECT_EQ(grafico.chiesto, u"Idoneità complessive"_qs);
    using Voce = std::pair<QString, int>;
    // Categories with a total of 0 are not passed on, so the pie has no empty slices.
    EXPECT_EQ(grafico.voci, (QList<Voce>{{u"Idonei"_qs, 2}, {u"Idonei Pres."_qs, 2}})) << "the totals above 0";
    EXPECT_FALSE(QFileInfo::exists(grafico.cartella)) << "the picture's folder goes";
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    EXPECT_TRUE(letto.EsisteSegnalibro(u"graficoidoneita"_qs));
    EXPECT_TRUE(letto.Corpo().select_node("//w:drawing"));
}

TEST_F(DocumentoRelazione, AWord97TemplateIsFilledInItsDocxForm)
{
    TRelazioneSanitaria r(db());
    Elabora(r);
    const QString doc = dir.filePath(u"relazione_sanitaria.doc"_qs);
    // The old format is produced by converting the usual template, with one more bookmark at its
    // end, so no binary file has to be kept with the tests.
    const core::Esito convertito =
        documents::ConvertiDocumento(Modello(dir.path(), kSegnalibri + QStringList{u"fine"_qs}), doc,
                                     documents::FormatoConversione::Doc);
    ASSERT_TRUE(convertito) << convertito.messaggio.toStdString();
    const QString destinazione = dir.filePath(u"Relazione.docx"_qs);
    // The template is a .doc and the destination a .docx. A plain copy would put the old format
    // under the new extension, and the opening below would fail.
    const core::Esito e = r.GeneraDocumento(doc, destinazione, 1);
    ASSERT_TRUE(e) << e.messaggio.toStdString();
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(destinazione));
    const QString testo = documents::word::TestoNodo(letto.Corpo());
    EXPECT_TRUE(testo.contains(u"Officine Sarde"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Elenco complessivo delle idoneità"_qs));
}

} // namespace
