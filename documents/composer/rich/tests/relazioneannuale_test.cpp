/*
 * Composes the yearly health report from a prepared archive and checks its texts, the order of its
 * sections, its warnings, messages and progress display. The fixture loads the rows, fixes the
 * clock and reads the settings; its helper Componi writes each report twice, into a document and
 * into a recording editor, and wants the same sequence from both. Testi reduces that document to
 * the paragraphs' texts, which the content tests search by exact wording and indent. Tests that
 * need other rows or settings change them before composing, because every composition builds a new
 * context.
 */
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/relazionesanitaria.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/registratoremessaggi.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The default period is the calendar year 2025, already over on the fixed clock's 15/03/2026.
// Visits that a test adds or moves are dated inside it, so that the report takes them in.
const QDate kDa(2025, 1, 1);
const QDate kA(2025, 12, 31);

class RelazioneAnnuale : public test::ComposizioneDiTest
{
protected:
    // The order matters: the base fixture first, then the rows, then what is read from them.
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        t.Esegui(test::ArchivioRelazione());
        t.Esegui(test::ArchivioRelazioneCompleta());
        // With a fixed clock the expected texts do not depend on the day the tests run.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        // The customisations are read from the archive, so they come after its rows.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        azienda = CaricaAzienda(db(), 1);
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests may
        // dereference azienda without checking it again.
        ASSERT_TRUE(azienda);
    }
    // Switches the options on through a list of pointers. An option that is not in the list keeps
    // its default, so a new one has to be added here to be part of the full report.
    static OpzioniRelazioneSanitaria Tutte()
    {
        OpzioniRelazioneSanitaria o;
        for (bool *b :
             {&o.datiGeneraliAzienda, &o.etaMediaLavorativa, &o.nominativiDipIdoneita, &o.noPresenzaStatiMorbosi,
              &o.logo, &o.rischi, &o.patologie, &o.repartoLicenziati, &o.infMalProfAssenza, &o.nomiDipAttivi,
              &o.risparmioInchiostro, &o.firmaAutografa, &o.vaccinazioni})
            *b = true;
        return o;
    }
    // The report through the document's editor, checked against the recording one.
    QStringList Componi(const OpzioniRelazioneSanitaria &o, QStringList &avvisi, const QDate &da = kDa,
                        const QDate &a = kA, QTextDocument *uscita = nullptr)
    {
        // Emptied here, so a test can pass the same list to several compositions and read the
        // warnings of the last one alone.
        avvisi.clear();
        // One context serves both runs, so a difference between them can come only from the
        // editors.
        auto contesto = Contesto();
        QTextDocument documento;
        const core::Esito e = ScriviRelazioneSanitaria(documento, *azienda, 2, o, da, a, {}, avvisi, *contesto);
        EXPECT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
        QStringList registrati;
        // The second run records the calls instead of filling a document. Its warnings go to a
        // list of their own, otherwise each one would appear twice in avvisi.
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviRelazioneSanitaria(registrato, *azienda, 2, o, da, a, {}, registrati));
        EXPECT_EQ(registrati, avvisi);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        // The helper returns what it finds outside the permitted subset of formatting, so a
        // failure prints the offending items and not just a false.
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        // A QTextDocument cannot be copied, so the result is handed over as HTML. Qt's export
        // keeps white space (pre-wrap), which the searches by leading blanks rely on.
        if (uscita)
            uscita->setHtml(documento.toHtml());
        return sequenza;
    }
    // Walks the blocks in document order. An empty paragraph gives an empty string and keeps its
    // place in the list, which is why expected lists contain {} entries.
    static QStringList Paragrafi(const QTextDocument &documento)
    {
        QStringList p;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            p << b.text();
        return p;
    }
    // The paragraphs' texts of the report.
    QStringList Testi(const OpzioniRelazioneSanitaria &o, QStringList &avvisi, const QDate &da = kDa,
                      const QDate &a = kA)
    {
        // The document lives only for this call; callers get the plain texts and the warnings,
        // after Componi has already made its own checks.
        QTextDocument d;
        Componi(o, avvisi, da, a, &d);
        return Paragrafi(d);
    }
    std::unique_ptr<records::TR_Azienda> azienda;
};

TEST_F(RelazioneAnnuale, GoldenSequences)
{
    // Both pictures are in the folder before either run, so the report without options is composed
    // with them available too.
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    test::RegistratoreMessaggi messaggi;
    QStringList avvisi;
    // The expected sequences are kept in text files, one for each extreme of the options: none
    // set, and those of Tutte(). Only the first run is also required to give no warnings.
    ConfrontaAttese(u"relazione_nessuna_opzione.txt"_qs, Componi({}, avvisi));
    EXPECT_TRUE(avvisi.isEmpty()) << avvisi.join(u'\n').toStdString();
    ConfrontaAttese(u"relazione_tutte_le_opzioni.txt"_qs, Componi(Tutte(), avvisi));
}

TEST_F(RelazioneAnnuale, PeriodText)
{
    // A period from 1 January to 31 December of one year is written as the year alone, here
    // "(2023)"; a period across two years is written with both dates, "(01/07/2022 - 30/06/2023)".
    struct {
        QDate da, a;
        QString atteso;
    } const casi[] = {
        {{2023, 1, 1}, {2023, 12, 31}, u"2023"_qs},
        {{2022, 7, 1}, {2023, 6, 30}, u"01/07/2022 - 30/06/2023"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.atteso.toStdString());
        QStringList avvisi;
        const QStringList testi = Testi({}, avvisi, c.da, c.a);
        // filter() looks for the period inside a paragraph, while contains() below wants the whole
        // paragraph. A failure prints the first twelve paragraphs.
        EXPECT_FALSE(testi.filter(u'(' + c.atteso + u')').isEmpty()) << testi.mid(0, 12).join(u'\n').toStdString();
        EXPECT_TRUE(
            testi.contains(u"(*) Valori riferiti ai dipendenti attivi al "_qs + c.a.toString(u"dd/MM/yyyy"_qs)));
    }
}

TEST_F(RelazioneAnnuale, AnUnsetPeriodOrADatabaseErrorWritesNothingAndClosesTheDisplay)
{
    // The first three cases are refused with a message before the display opens; the second and
    // third differ from a valid call by one date or by the order of the two. The last case must
    // stay last: its DROP TABLE lasts for the rest of the test, and any case after it would meet
    // the missing table.
    struct {
        const char *caso;
        QDate da, a;
        QString prima;
        QString messaggio;
    } const casi[] = {
        {"no start", {}, kA, {}, u"Periodo relazione non impostato correttamente."_qs},
        {"no end", kDa, {}, {}, u"Periodo relazione non impostato correttamente."_qs},
        {"end before start", kA, kDa, {}, u"Periodo relazione non impostato correttamente."_qs},
        {"a table that cannot be read", kDa, kA, u"DROP TABLE VIS_INFORTUNI"_qs, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        if (!c.prima.isEmpty()) {
            // The statements held by the connection are released before the table is dropped, as
            // one still open on it could block the DROP.
            db()->LiberaIstruzioni();
            t.Esegui(c.prima);
        }
        // Each case runs twice, to show that a failed composition leaves nothing behind that
        // changes the outcome of the next one.
        for (int volta = 0; volta < 2; ++volta) {
            // Created anew on each pass, so the counts of opening and closing start from zero.
            test::RegistratoreAvanzamento avanzamento;
            auto contesto = Contesto();
            test::EditorRegistrato editor(*contesto);
            QStringList avvisi;
            const core::Esito e = ScriviRelazioneSanitaria(editor, *azienda, 2, Tutte(), c.da, c.a, {}, avvisi);
            EXPECT_FALSE(e);
            if (!c.messaggio.isEmpty()) {
                EXPECT_EQ(e.messaggio, c.messaggio);
                // One empty paragraph without alignment or font is what an untouched document
                // looks like in the recorded sequence.
                EXPECT_EQ(editor.Sequenza(), QStringList{u"P - | - 0 plain"_qs});
                EXPECT_EQ(avanzamento.Conta(test::RegistratoreAvanzamento::Operazione::Apri), 0);
            } else {
                EXPECT_FALSE(e.messaggio.isEmpty());
                // Here the failure comes while the report is being composed, so the display has
                // been opened and must be closed exactly once on the way out.
                EXPECT_EQ(avanzamento.Conta(test::RegistratoreAvanzamento::Operazione::Chiudi), 1);
            }
            EXPECT_FALSE(avanzamento.Aperto());
        }
    }
}

TEST_F(RelazioneAnnuale, DismissedWorkersDepartmentOnlyWithItsOption)
{
    // NERI, in Licenziati, was visited in the period.
    t.Esegui(u"UPDATE VISITE SET DAT_VIS = '2025-09-01' WHERE COD_VIS = 5"_qs);
    // The same archive is composed without and with the option; Produzione must still be there in
    // the second report, as the option adds a department and replaces none.
    QStringList avvisi;
    OpzioniRelazioneSanitaria o;
    EXPECT_FALSE(Testi(o, avvisi).contains(u"REPARTO: Licenziati"_qs));
    o.repartoLicenziati = true;
    const QStringList con = Testi(o, avvisi);
    EXPECT_TRUE(con.contains(u"REPARTO: Licenziati"_qs));
    EXPECT_TRUE(con.contains(u"REPARTO: Produzione"_qs));
}

TEST_F(RelazioneAnnuale, VisitTypeBlockAfterTheMedicalVisitsOrBetweenTwoGroups)
{
    // The groups of Produzione's list of visits, the last department: the exam headings and
    // the visit-type block.
    const auto elenco = [&] {
        // Composes again on each call, so the same lambda serves before and after the insertion of
        // the new exam.
        QStringList avvisi;
        const QStringList testi = Testi({}, avvisi);
        // With a regular expression, indexOf wants a match of the whole string, hence the final
        // ".*" for the date that closes the footnote.
        const qsizetype fine = testi.indexOf(QRegularExpression(u"\\(\\*\\) Valori.*"_qs));
        QStringList gruppi;
        // The search starts after the last list of visits, which is that of the last department,
        // and stops at the footnote.
        for (qsizetype i = testi.lastIndexOf(u"  Elenco Visite"_qs) + 1; i < fine; ++i) {
            // The block's title has no count and is matched whole. An exam heading is cut at its
            // count: "   VISUS nr. 1" would give "VISUS".
            if (testi[i] == u"      Tipologie"_qs)
                gruppi << u"Tipologie"_qs;
            else if (testi[i].startsWith(u"   "_qs) && testi[i].contains(u" nr. "_qs))
                gruppi << testi[i].section(u" nr. "_qs, 0, 0).trimmed();
        }
        return gruppi;
    };
    EXPECT_EQ(elenco(), (QStringList{u"AUDIOMETRIA"_qs, u"VISITA MEDICA"_qs, u"Tipologie"_qs}));
    // A third exam, code 3, with one visit in the period. Its group is written after the medical
    // visits, so the visit-type block, so far the last, must now stand between the two.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (31201, '%1', 3, 'VISUS', 'S');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, VAL_RIS) VALUES (30, 1, 6, 3, "
             "'2025-04-02', 'Normale')"_qs.arg(test::Tabella(core::TipoTabella::Esame)));
    EXPECT_EQ(elenco(), (QStringList{u"AUDIOMETRIA"_qs, u"VISITA MEDICA"_qs, u"Tipologie"_qs, u"VISUS"_qs}));
}

TEST_F(RelazioneAnnuale, FitnessClassesInTheReportOrder)
{
    // Every judgement text of the table on a visit of its own employee, welders all.
    const QStringList giudizi = {u"Idoneo"_qs,
                                 u"Idoneo con Prescrizioni"_qs,
                                 u"Idoneo con Limitazioni"_qs,
                                 u"Non idoneo (Inidoneo Permanentemente)"_qs,
                                 u"Temporanemente non idoneo (Inidoneo Temporaneamente)"_qs,
                                 u"Idoneo con Prescrizioni temporaneamente"_qs,
                                 u"Idoneo con Limitazioni temporaneamente"_qs,
                                 u"Idoneo parzialmente permanentemente"_qs,
                                 u"Idoneo parzialmente temporaneamente"_qs,
                                 u"Idoneo con Prescrizioni e Limitazioni"_qs,
                                 u"Sospensione del giudizio di idoneità"_qs};
    // The existing judgements are removed first, so that codes 1 to 11 stand for these texts
    // alone, also on the visits already in the archive.
    QString sql = u"DELETE FROM TABELLE WHERE TABELLA = '%1';"_qs.arg(test::Tabella(core::TipoTabella::Idoneita));
    // Each text gets a code, an employee and a visit of its own. For i = 1 they are code 2,
    // employee 101 named "GIUDIZIO 2" and visit 201. The chained arg() calls fill the lowest
    // marker left each time, so they must follow the order %1 to %6.
    for (int i = 0; i < giudizi.size(); ++i)
        sql += u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', %3, '%4', 'S');"
               "INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, SESSO, STATO, SOR_SAN, DAT_NAS, DAT_ASS)"
               " VALUES (%5, 1, 1, 'GIUDIZIO %3', 1, 1, 'S', '1990-01-01', '2018-01-01');"
               "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, IDONEIT)"
               " VALUES (%6, 1, %5, 1, '2025-06-01', 1, %3);"_qs.arg(31300 + i)
                   .arg(test::Tabella(core::TipoTabella::Idoneita))
                   .arg(i + 1)
                   .arg(giudizi[i])
                   .arg(100 + i)
                   .arg(200 + i);
    t.Esegui(sql);
    QStringList avvisi;
    OpzioniRelazioneSanitaria o;
    o.nominativiDipIdoneita = true;
    const QStringList testi = Testi(o, avvisi);
    const qsizetype saldatori = testi.indexOf(u"   DIPENDENTI CON MANSIONE DI: SALDATORE"_qs);
    // Stops here if the heading is missing: from -1 the loop below would start at the top of the
    // report and collect other headings.
    ASSERT_GE(saldatori, 0);
    QStringList intestazioni;
    // A class heading has exactly three blanks in front and " : " before its count; the names
    // under it are indented by six and are passed over. The counts add up to 14: the eleven new
    // employees and the three of the archive.
    for (qsizetype i = saldatori + 1; i < testi.size() && testi[i] != u"  Elenco Visite"_qs; ++i)
        if (testi[i].startsWith(u"   "_qs) && !testi[i].startsWith(u"    "_qs) && testi[i].contains(u" : "_qs))
            intestazioni << testi[i].mid(3);
    // Classes 6 and 7 are never reached: their texts convert to 2 and 3.
    // ROSSI and MELIS are fit, VERDI fit with prescriptions.
    EXPECT_EQ(
        intestazioni,
        (QStringList{u"IDONEI : 3"_qs, u"IDONEI CON LIMITAZIONI : 2"_qs, u"IDONEI CON PRESCRIZIONI : 3"_qs,
                     u"IDONEI CON PRESCRIZIONI E LIMITAZIONI : 1"_qs, u"IDONEI PARZIALMENTE PERMANENTEMENTE : 1"_qs,
                     u"IDONEI PARZIALMENTE TEMPORANEAMENTE : 1"_qs, u"SOSPENSIONE DEL GIUDIZIO DI IDONEITà : 1"_qs,
                     u"NON IDONEI (INIDONEI PERMANENTEMENTE) : 1"_qs,
                     u"TEMPORANEMENTE NON IDONEI (INIDONEI TEMPORANEAMENTE) : 1"_qs}));
    // A class-2 entry without notes keeps its line of six blanks; a class-1 one is the name.
    const qsizetype prescrizioni = testi.indexOf(u"   IDONEI CON PRESCRIZIONI : 3"_qs);
    EXPECT_TRUE(testi.mid(prescrizioni, 10).contains(u"      GIUDIZIO 2"_qs));
    EXPECT_TRUE(testi.mid(prescrizioni, 10).contains(u"      "_qs));
}

TEST_F(RelazioneAnnuale, DoubleJobRolesShowOneMessageWithTheirLines)
{
    // ROSSI (1) was last visited as a warehouseman; his history makes him a welder too.
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2010-01-10', 1)"_qs);
    // Must exist before the composition, as it records the messages shown while it is alive.
    test::RegistratoreMessaggi messaggi;
    QStringList avvisi;
    Componi({}, avvisi);
    // Composed twice: once per editor.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    const auto &m = messaggi.Messaggi().front();
    EXPECT_EQ(m.testo,
              u"ATTENZIONE!!! Sono stati trovati dipendenti doppi in mansioni differenti.\r\nControllare la "
              "Relazione e bonificare i dati."_qs);
    EXPECT_EQ(m.pulsanti, QList<int>{core::mbOk});
    // One line for each job role in which the employee was found, separated by CR LF.
    EXPECT_EQ(m.dettagli, u"ROSSI MARIO mansione \"SALDATORE\"\r\nROSSI MARIO mansione \"MAGAZZINIERE\""_qs);
}

TEST_F(RelazioneAnnuale, MissingHiringDateWarnsAndStaysOutOfTheMean)
{
    // Employee 14 is one of the nine welders; without a hiring date he gives a warning and no
    // days. In the mean below, 3644 days are 9 x 365 + 11 x 30 + 29.
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_ASS = NULL WHERE COD_DIP = 14"_qs);
    QStringList avvisi;
    OpzioniRelazioneSanitaria o;
    o.etaMediaLavorativa = true;
    const QStringList testi = Testi(o, avvisi);
    EXPECT_TRUE(avvisi.contains(u"Al dip. OPERAIO 14 non è stata impostata la DATA ASSUNZIONE quindi non è possibile "
                                "calcolare l'anzianità lavorativa in maniera coerente."_qs))
        << avvisi.join(u'\n').toStdString();
    // The mean of the eight other welders: 3958, 7669 and six times 2921 days, 3644.
    EXPECT_FALSE(testi.filter(u"Anzianità lavorativa media (dip. totali) : 9 anni 11 mesi 29 giorni."_qs).isEmpty())
        << testi.filter(u"Anzianità"_qs).join(u'\n').toStdString();
    // Without the option neither the seniority line nor the warning appears, although the date is
    // still missing. The list is empty because Componi clears it first.
    EXPECT_TRUE(Testi({}, avvisi).filter(u"Anzianità"_qs).isEmpty());
    EXPECT_TRUE(avvisi.isEmpty());
}

TEST_F(RelazioneAnnuale, StandardTextsUnderTheVariant)
{
    QStringList avvisi;
    // First the report without the variant, so that the two headings are shown to come from the
    // setting.
    const QStringList senza = Testi({}, avvisi);
    EXPECT_FALSE(senza.contains(u"INTRODUZIONE"_qs));
    EXPECT_FALSE(senza.contains(u"COMUNICAZIONI ALL'AZIENDA"_qs));
    // The setting is written before the next composition, whose new context is the one that has to
    // see it.
    ScriviTitolare({{u"VarianteRelazioneTestiStandard"_qs, u"true"_qs}});
    const QStringList con = Testi({}, avvisi);
    const qsizetype introduzione = con.indexOf(u"INTRODUZIONE"_qs);
    ASSERT_GE(introduzione, 0);
    // Seven paragraphs in a row: the heading, three texts and the empty paragraphs between them.
    // The dates are those of the default period and the name is that of company 1.
    EXPECT_EQ(
        con.mid(introduzione, 7),
        (QStringList{u"INTRODUZIONE"_qs,
                     {},
                     u"Nel periodo dal 01/01/2025 al 31/12/2025 sono stati eseguiti gli Accertamenti Sanitari "
                     "Periodici ai dipendenti della ditta:"_qs,
                     {},
                     u"Officine Sarde"_qs,
                     {},
                     u"La visita medica è stata condotta tramite la raccolta dei dati anamnestici e "
                     "l'effettuazione dell'esame obiettivo mirato ad organi ed apparati possibili bersagli dei "
                     "potenziali fattori di rischio del settore lavorativo specifico; si è provveduto ad informare "
                     "i lavoratori sul significato ed il ruolo dei controlli sanitari; i risultati degli "
                     "accertamenti sanitari sono stati comunicati personalmente ad ogni singolo lavoratore; "
                     "eventuali patologie extralavorative sono state segnalate agli interessati con l'invito a "
                     "rivolgersi al medico curante per gli accertamenti del caso."_qs}));
    // A text that is not found gives -1, so this comparison and the two assertions below also fail
    // when one of the later landmarks is missing.
    EXPECT_LT(introduzione, con.indexOf(u"AZIENDA:\t\tOfficine Sarde"_qs));
    const qsizetype comunicazioni = con.indexOf(u"COMUNICAZIONI ALL'AZIENDA"_qs);
    ASSERT_GT(comunicazioni, con.lastIndexOf(u"  Elenco Visite"_qs));
    ASSERT_LT(comunicazioni, con.indexOf(QRegularExpression(u"\\(\\*\\) Valori.*"_qs)));
    const QStringList note = con.mid(comunicazioni);
    for (const QString &atteso :
         {u"In particolare, in base all'art. 176, comma 3 del D.L.ivo 81/08, l\u2019idoneità è rilasciata per:"_qs,
          u"2 anni a"_qs, u"5 anni a"_qs,
          u"Si rimane a disposizione per l\u2019esecuzione di tali visite previo appuntamento da concordare."_qs,
          u"Si raccomanda ancora di utilizzare costantemente idonei mezzi di protezione personale."_qs})
        EXPECT_TRUE(note.contains(atteso)) << atteso.toStdString();
    EXPECT_FALSE(note.filter(u"Si ricorda l\u2019obbligo della visita medica"_qs).isEmpty());
    EXPECT_FALSE(note.filter(u"contratti a progetto, collaboratori familiari"_qs).isEmpty());
    EXPECT_FALSE(note.filter(u"del mansionario degli addetti."_qs).isEmpty());
}

} // namespace
