/*
 * Checks the generic fitness certificate of visit 120: its full layout against stored sequences,
 * then the parts that depend on the kind of visit, the judgement, the employee's sex and the
 * options. The tests change the visit by SQL and compose through Componi, which returns the
 * document as a list of lines, one for each paragraph start, text run or picture. Componi loads
 * the visit on each call, so a change takes effect if it is made before the call. Tests that
 * expect a refusal or a failure call the composer directly, as they need the empty document.
 */
#include "documents/composer/rich/idoneitagenerica.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "records/exams/registrazione.h"
#include "tests/support/registratoremessaggi.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class IdoneitaGenerica : public test::ComposizioneDiTest
{
protected:
    // The exam modules are registered before the base set-up. The visit is then given a fit
    // judgement, because the composer refuses one with limits and the other tests could not obtain
    // a certificate.
    void SetUp() override
    {
        records::RegistraModuliEsami();
        ComposizioneDiTest::SetUp();
        // A fit visit; exam 4 is a drug-related visit.
        t.Esegui(test::VoceTabella(9171, core::TipoTabella::Idoneita, 21, u"Idoneo"_qs)
                 + test::VoceTabella(9113, core::TipoTabella::Esame, 4, u"VISITA DROGHE"_qs)
                 + u"UPDATE TABELLE SET VISMED_DROGHE = 'S' WHERE ID = 9113;"
                   " UPDATE VISITE SET IDONEIT = 21 WHERE COD_VIS = 120"_qs);
    }
    // Turns visit 120 into a drug-related one. It takes both the exam code and the record in
    // VIS_VM_DROGHE: the kind of check is read from that record, where 'R' prints as "Ragionevole
    // dubbio".
    void VisitaDroghe()
    {
        t.Esegui(u"UPDATE VISITE SET COD_ESA = 4 WHERE COD_VIS = 120;"
                 " INSERT INTO VIS_VM_DROGHE (COD_VIS, COD_AZI, TIP_ACC) VALUES (120, 7, 'R')"_qs);
    }
    // The certificate through the document's editor, checked against the recording one.
    QStringList Componi(const OpzioniIdoneitaGenerica &o = {})
    {
        auto v = Visita();
        auto contesto = Contesto();
        QTextDocument documento;
        // Here the composer is given the document and the context; below it is given an editor.
        // The comparison shows that both ways in write the same thing.
        EXPECT_TRUE(ScriviIdoneitaGenerica(documento, *v, 13, o, *contesto).ok);
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviIdoneitaGenerica(registrato, *v, 13, o).ok);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
    // Every option named here is switched on, through pointers so that one loop does it. An option
    // added to the struct has to be added here too, or the "all options" sequence will not cover
    // it.
    static OpzioniIdoneitaGenerica Tutte()
    {
        OpzioniIdoneitaGenerica o;
        for (bool *b : {&o.contratto, &o.mansioniTossicologiche, &o.ricorso, &o.privacy,
                        &o.comuneEmissioneDottoreStudio, &o.stampaLogo, &o.risparmioInchiostro,
                        &o.stampaFirmaAutografa})
            *b = true;
        return o;
    }
    // Builds a text line as it appears in the sequence: indent, text in quotes, then font. A
    // comparison with it fixes wording and format together.
    static QString Run(const QString &testo, const QString &formato) { return u"  \""_qs + testo + u"\" "_qs + formato; }
    static inline const QString kNormale = u"Verdana 9 plain"_qs;
};

TEST_F(IdoneitaGenerica, GoldenSequences)
{
    // The pictures have to be on disk before composing: the second sequence is made with logo and
    // signature switched on.
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    ConfrontaAttese(u"idoneita_generica.txt"_qs, Componi());
    VisitaDroghe();
    ConfrontaAttese(u"idoneita_generica_droghe_tutte_le_opzioni.txt"_qs, Componi(Tutte()));
}

TEST_F(IdoneitaGenerica, ADrugRelatedVisitNamesTheCheckTheMonthsAndItsAppeal)
{
    // The San Marino setting and the appeal option are both on from the start, so that the two
    // appeal texts compete once the visit becomes drug-related.
    Imposta(u"IS_RSM"_qs, true);
    OpzioniIdoneitaGenerica o;
    o.ricorso = true;
    const QStringList semplice = Componi(o);
    EXPECT_TRUE(semplice.filter(u"Tipo accertamento"_qs).isEmpty());
    EXPECT_TRUE(semplice.filter(u"nuova visita medica tra"_qs).isEmpty());
    EXPECT_EQ(semplice.filter(u"Avverso i giudizi è ammesso ricorso all'UOS"_qs).size(), 1);

    VisitaDroghe();
    const QStringList s = Componi(o);
    // Label and value are separate runs because the value is bold. Checking the next entry shows
    // that the value follows on the same line, with no paragraph start between them.
    const qsizetype tipo = s.indexOf(Run(u"Tipo accertamento : "_qs, kNormale));
    ASSERT_GE(tipo, 0);
    EXPECT_EQ(s.value(tipo + 1), Run(u"Ragionevole dubbio"_qs, u"Verdana 9 bold"_qs));
    const qsizetype tra = s.indexOf(Run(u"Da sottoporre a nuova visita medica tra "_qs, kNormale));
    ASSERT_GE(tra, 0);
    // The number of months is written in words.
    EXPECT_EQ(s.value(tra + 1), Run(u"DODICI"_qs, u"Verdana 9 bold"_qs));
    EXPECT_EQ(s.value(tra + 2), Run(u" mesi."_qs, kNormale));
    // The drug appeal wins over the San Marino one.
    EXPECT_EQ(s.filter(u"La revisione del risultato dovrà essere richiesta entro 10 giorni"_qs).size(), 1);
    EXPECT_TRUE(s.filter(u"Avverso"_qs).isEmpty());
    // Without a stored drug record the kind of check is empty.
    t.Esegui(u"DELETE FROM VIS_VM_DROGHE"_qs);
    // The label is still printed and composing still succeeds, which Componi checks.
    const QStringList senza = Componi(o);
    EXPECT_TRUE(senza.contains(Run(u"Tipo accertamento : "_qs, kNormale)));
}

// The added visit 121 has the same employee, company and date as visit 120; the SQL date is month
// first, so '03/15/2025' is 15 March. Both exams must then appear, each as a bold line of its own.
TEST_F(IdoneitaGenerica, TwoVisitsOnTheSameDayAreBothListed)
{
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_SCA)"
             " VALUES (121, 7, 50, 3, '03/15/2025', 1)"_qs);
    const QStringList s = Componi();
    const QString grassetto = u"Verdana 10 bold"_qs;
    const qsizetype visita = s.indexOf(Run(u"VISITA MEDICA"_qs, grassetto));
    const qsizetype audiometria = s.indexOf(Run(u"AUDIOMETRIA"_qs, grassetto));
    EXPECT_GE(visita, 0);
    EXPECT_GE(audiometria, 0);
    // The audiometry of the year before is not listed.
    EXPECT_EQ(s.filter(u"AUDIOMETRIA"_qs).size(), 1);
}

// The same-day visits cannot be read: no certificate without its exams, but the table's
// message and nothing.
TEST_F(IdoneitaGenerica, AReadThatFailsLeavesNoCertificate)
{
    // The visit is loaded while the table can still be read; afterwards the composer's own reading
    // of the day's visits is what fails.
    auto v = Visita();
    auto contesto = Contesto();
    // A computed column that cannot be computed: casting 'x' to an integer fails when a row is
    // read, not when the column is added. The table stays in place with its rows, and reading the
    // column gives an error.
    t.Esegui(u"ALTER TABLE VISITE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    db()->LiberaIstruzioni();
    QTextDocument documento;
    const core::Esito e = ScriviIdoneitaGenerica(documento, *v, 13, {}, *contesto);
    EXPECT_FALSE(e.ok);
    // Compared by its start, which leaves free whatever follows the table's message.
    EXPECT_TRUE(e.messaggio.startsWith(core::MessaggioTabellaNonLetta(u"VISITE"_qs, {}))) << e.messaggio.toStdString();
    EXPECT_TRUE(documento.isEmpty());
    db()->LiberaIstruzioni();
    // The column is taken away again, so that the table is left as it was found.
    t.Esegui(u"ALTER TABLE VISITE DROP GUASTO"_qs);
}

// A judgement that is not a plain "fit" is a refusal, not an error: the result is still ok, the
// document stays empty and the user gets one message. Code 0, no judgement yet, is accepted.
TEST_F(IdoneitaGenerica, OnlyAFitOrUnjudgedVisitIsWritten)
{
    struct Caso {
        const char *caso;
        QString sql;
        bool scritto;
    };
    // The cases run in order on the same visit. The first has no SQL and uses the judgement given
    // in SetUp; the others overwrite it.
    const Caso casi[] = {
        {"idoneo", {}, true},
        {"nessun_giudizio", u"UPDATE VISITE SET IDONEIT = 0 WHERE COD_VIS = 120"_qs, true},
        {"con_prescrizioni", u"UPDATE VISITE SET IDONEIT = 10 WHERE COD_VIS = 120"_qs, false},
        {"non_idoneo",
         test::VoceTabella(9172, core::TipoTabella::Idoneita, 24, u"Non idoneo"_qs)
             + u"UPDATE VISITE SET IDONEIT = 24 WHERE COD_VIS = 120"_qs,
         false},
        {"temporaneamente",
         test::VoceTabella(9173, core::TipoTabella::Idoneita, 25, u"Inidoneo temporaneamente"_qs)
             + u"UPDATE VISITE SET IDONEIT = 25 WHERE COD_VIS = 120"_qs,
         false},
    };
    for (const Caso &c : casi) {
        if (!c.sql.isEmpty())
            t.Esegui(c.sql);
        // Created inside the loop, so that each case sees its own messages and not those of the
        // case before.
        test::RegistratoreMessaggi messaggi;
        auto v = Visita();
        auto contesto = Contesto();
        QTextDocument documento;
        EXPECT_TRUE(ScriviIdoneitaGenerica(documento, *v, 13, {}, *contesto).ok) << c.caso;
        EXPECT_EQ(documento.isEmpty(), !c.scritto) << c.caso;
        EXPECT_EQ(messaggi.Testi(), c.scritto ? QStringList() : QStringList{kIdoneitaGenericaNonIdoneo}) << c.caso;
    }
}

// Sex changes the title, "assunta" and "IDONEA"; " nato a " stays as it is for a woman too. A sex
// that is not set gets the masculine wording.
TEST_F(IdoneitaGenerica, SexWordsAndTheVisitDate)
{
    struct Caso {
        const char *caso;
        const char *sesso;
        QString titolo, assunto, idoneo;
    };
    const Caso casi[] = {
        {"donna", "2", u"la Sig.ra "_qs, u" assunta con contratto "_qs, u"IDONEA"_qs},
        {"uomo", "1", u"il Sig. "_qs, u" assunto con contratto "_qs, u"IDONEO"_qs},
        {"non_impostato", "NULL", u"il Sig. "_qs, u" assunto con contratto "_qs, u"IDONEO"_qs},
    };
    OpzioniIdoneitaGenerica o;
    // The words about hiring belong to the contract option, so it must be on for them to be found.
    o.contratto = true;
    for (const Caso &c : casi) {
        t.Esegui(u"UPDATE DIPENDENTI SET SESSO = %1 WHERE COD_DIP = 50"_qs.arg(QString::fromLatin1(c.sesso)));
        const QStringList s = Componi(o);
        EXPECT_TRUE(s.contains(Run(u"Con la presente si comunica che "_qs + c.titolo, kNormale))) << c.caso;
        EXPECT_TRUE(s.contains(Run(u" nato a "_qs, kNormale))) << c.caso;
        EXPECT_TRUE(s.contains(Run(u","_qs + c.assunto, kNormale))) << c.caso;
        EXPECT_TRUE(s.contains(Run(c.idoneo, u"Verdana 11 bold underline"_qs))) << c.caso;
        // Dated with the visit, not today.
        EXPECT_TRUE(s.contains(Run(u"Santa Giusta, lì 15/03/2025"_qs, kNormale))) << c.caso;
    }
}

TEST_F(IdoneitaGenerica, ToxicologicalDutiesReplaceTheJobRole)
{
    OpzioniIdoneitaGenerica o;
    o.mansioniTossicologiche = true;
    const QStringList s = Componi(o);
    const qsizetype alla = s.indexOf(Run(u" alla mansione di "_qs, kNormale));
    ASSERT_GE(alla, 0);
    // Searched after the label, because the rule concerns what follows "alla mansione di": the
    // list of duties takes the place of the role.
    EXPECT_EQ(s.mid(alla + 1).filter(u"MAGAZZINIERE"_qs).size(), 0);
    const qsizetype prima
        = s.indexOf(Run(u"- addetto alla guida di macchine di movimentazione terra e merci"_qs, kNormale));
    EXPECT_GT(prima, alla);
    // The opening quote in the filter ties the hyphen to the start of a run, so hyphens inside
    // other texts are not counted.
    EXPECT_EQ(s.filter(u"\"- "_qs).size(), 3);
}

// The consent is printed in a smaller font. The ordinary text is long and names the doctor, so its
// start and its end are checked; under the San Marino setting a single sentence replaces it, with
// the same option.
TEST_F(IdoneitaGenerica, ConsentText)
{
    OpzioniIdoneitaGenerica o;
    o.privacy = true;
    const QString piccolo = u"Verdana 7 plain"_qs;
    const QStringList s = Componi(o);
    const QStringList consenso = s.filter(u"Il lavoratore, informato sui diritti"_qs);
    ASSERT_EQ(consenso.size(), 1);
    EXPECT_TRUE(consenso.first().endsWith(u"esclusivamente ai fini di diagnosi e cura, il Dr. Studio Medico Deidda e "
                                          "riceve copia della documentazione sanitaria.\" "_qs
                                          + piccolo))
        << consenso.first().toStdString();
    Imposta(u"IS_RSM"_qs, true);
    EXPECT_TRUE(Componi(o).contains(
        Run(u"Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali."_qs, piccolo)));
}

} // namespace
