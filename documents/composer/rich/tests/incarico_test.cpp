/*
 * Checks the letter by which company 7 appoints its doctor: who is named, the list of duties,
 * where the records are kept, the place of issue and the signatures. Testi returns the paragraphs
 * after comparing the real document with the recording editor, and Con picks one of them by its
 * first words. The variants come from three sources, the database, the holder's settings and the
 * options passed to the composer, and the first two must be written before Testi runs.
 */
#include "documents/composer/rich/incarico.h"

#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "records/company/azienda.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class IncaricoMedico : public test::ComposizioneDiTest
{
protected:
    // CON_CAR = 'A' is the starting point of the tests: records kept at the company's seat. The
    // Variants test switches it to 'D' and back.
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        t.Esegui(u"UPDATE AZIENDE SET NOM_RAP = 'Piras Gavino', LNA_RAP = 'Nuoro', DNA_RAP = '1960-04-02',"
                 " PAR_IVA = '01234567890', CON_CAR = 'A' WHERE COD_AZI = 7"_qs);
    }
    QStringList Testi(const OpzioniIncaricoMedico &o = {})
    {
        auto azienda = CaricaAzienda(db(), 7);
        EXPECT_TRUE(azienda);
        // A company that did not load must not be dereferenced, and EXPECT_TRUE alone does not
        // stop here.
        if (!azienda)
            return {};
        auto contesto = Contesto();
        QTextDocument documento;
        {
            // The editor's block ends before the document is compared.
            EditorDocumento editor(documento, *contesto);
            EXPECT_TRUE(ScriviIncaricoMedico(editor, *azienda, 6, o));
        }
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviIncaricoMedico(registrato, *azienda, 6, o));
        EXPECT_EQ(test::SequenzaDocumento(documento), registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        QStringList p;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            p << b.text();
        return p;
    }
    // The first paragraph with that start, or an empty string. An empty result makes an endsWith
    // check fail, and is itself the proof that a paragraph is absent.
    static QString Con(const QStringList &testi, const QString &inizio)
    {
        for (const QString &t : testi)
            if (t.startsWith(inizio))
                return t;
        return {};
    }
};

TEST_F(IncaricoMedico, OneDoctorResidenceDutiesAndSignatures)
{
    OpzioniIncaricoMedico o;
    o.elencoIncarichiAttivita = true;
    const QStringList testi = Testi(o);
    const QString nomina = Con(testi, u"per la propria"_qs);
    EXPECT_TRUE(nomina.contains(u" il Dr. Studio Medico Deidda, in qualità di LIBERO PROFESSIONISTA, residente a "
                                "Oristano (OR) in Via Eleonora 1 con studio medico sito a "_qs))
        << nomina.toStdString();
    // With no telephone stored, the full stop follows the label directly.
    EXPECT_TRUE(nomina.endsWith(u" in Piazza Mannu 3 tel. ."_qs)) << nomina.toStdString();
    const qsizetype i = testi.indexOf(u"Si assumono altresì le responsabilità dei seguenti incarichi ed attività:"_qs);
    ASSERT_GE(i, 0);
    QStringList incarichi;
    for (const char16_t *r : kIncarichiMedico)
        incarichi << QString::fromUtf16(r);
    // The duties begin two paragraphs after the heading, so one paragraph lies between. Asking for
    // 14 also fixes the length of the table, as a longer or shorter one would not compare equal.
    EXPECT_EQ(testi.mid(i + 2, 14), incarichi);
    // The expected list is built from the composer's own table, so it would agree with any change
    // made there; the first and last lines are therefore also checked as literal text.
    EXPECT_EQ(incarichi.first(), u"   1. effettuazione degli accertamenti sanitari (sia preventivi che periodici);"_qs);
    EXPECT_EQ(incarichi.last(), u"      lavoratori in tema di sicurezza;"_qs);
    EXPECT_TRUE(Con(testi, u"Ai sensi dell'art. 25"_qs).endsWith(u"custodite presso la Sede dell'azienda."_qs))
        << Con(testi, u"Ai sensi dell'art. 25"_qs).toStdString();
    // Without the option for the doctor's town, the place of issue is a blank of 22 underscores.
    EXPECT_EQ(Con(testi, u"____"_qs), QString(22, u'_') + u", lì  ____________"_qs);
    // The signature captions stand on the last paragraph but one; both are on one line, kept apart
    // by 59 spaces.
    EXPECT_EQ(testi.at(testi.size() - 2), u"    Datore di Lavoro"_qs + Spazi(59) + u"Medico Competente"_qs);
    // With default options the heading of the duties does not appear.
    EXPECT_TRUE(Con(Testi(), u"Si assumono"_qs).isEmpty());
}

// Each case changes one source and looks at one paragraph, compared by its end so that the common
// text before it need not be repeated. In "comune_fisso" the doctor's town is requested as well,
// and the fixed town wins. In "societa_fissa" the fixed seat replaces the company's, although
// CON_CAR is still 'A'.
TEST_F(IncaricoMedico, Variants)
{
    struct Caso {
        const char *caso;
        const char *sql;
        QList<std::pair<QString, QString>> opzioni, confronti;
        bool comuneDottore;
        QString inizio, atteso;
    };
    const Caso casi[] = {
        {"san_marino", "UPDATE PERSONALIZZAZIONI SET IS_RSM = 'S'", {}, {}, false, u"Il sottoscritto"_qs,
         u"- Registro delle Imprese di ______________, C.O.E. n. 01234567890 - Iscr. al Tribunale di _______________ - REA n. ______________"_qs},
        {"studio_medico", "UPDATE AZIENDE SET CON_CAR = 'D' WHERE COD_AZI = 7", {}, {}, false, u"Ai sensi dell'art. 25"_qs,
         u"custodite presso l' Studio medico."_qs},
        {"comune_dottore", "", {}, {}, true, u"Oristano, lì"_qs, u"Oristano, lì  ____________"_qs},
        {"comune_fisso", "", {{u"VarianteComuneEmissioneFisso"_qs, u"true"_qs}},
         {{u"VarianteComuneEmissioneFisso"_qs, u"Cagliari"_qs}}, true, u"Cagliari"_qs, u"Cagliari , lì  ____________"_qs},
        {"rinnovo_tacito", "", {{u"VarianteNominaRinnovoTacito"_qs, u"true"_qs}}, {}, false, u"Tale nomina"_qs,
         u"Tale nomina si intende tacitamente rinnovata e gli accordi economici contrattuali saranno regolati dalla "
         "tabella 1 di seguito allegata."_qs},
        {"societa_fissa", "", {{u"VarianteDatiSocietaMedicaFissi"_qs, u"true"_qs}},
         {{u"SocietaMedicaNome"_qs, u"Medica Sarda Srl, Cagliari"_qs}, {u"SocietaMedicaSede"_qs, u"la sede di Medica Sarda"_qs}},
         false, u"Ai sensi dell'art. 25"_qs, u"custodite presso la sede di Medica Sarda."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // An empty string stands for a case that leaves the database alone.
        if (*c.sql)
            t.Esegui(QString::fromLatin1(c.sql));
        // Called also with empty lists, for the cases that need no setting of the holder.
        ScriviTitolare(c.opzioni, c.confronti);
        OpzioniIncaricoMedico o;
        o.comuneEmissioneDottoreStudio = c.comuneDottore;
        const QString riga = Con(Testi(o), c.inizio);
        EXPECT_TRUE(riga.endsWith(c.atteso)) << riga.toStdString();
        // Puts back the two columns that the cases change. Without it the San Marino wording and
        // the 'D' of the second case would carry over into the cases that follow.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = 'N'; UPDATE AZIENDE SET CON_CAR = 'A' WHERE COD_AZI = 7"_qs);
    }
    // The tacit renewal follows the collaboration paragraph.
    ScriviTitolare({{u"VarianteNominaRinnovoTacito"_qs, u"true"_qs}});
    const QStringList testi = Testi();
    const qsizetype i = testi.indexOf(Con(testi, u"La collaborazione"_qs));
    ASSERT_GE(i, 0);
    // The very next paragraph, with no blank one between.
    EXPECT_TRUE(testi.at(i + 1).startsWith(u"Tale nomina"_qs));
}

// The company names doctors in its first and third slots, and the flags mark the third as the one
// who signs (FR_MDL1 'N', FR_MDL3 'S'). That doctor's name, address and telephone must be printed,
// not those of the first slot nor those of the doctor whose code Testi passes.
TEST_F(IncaricoMedico, SeveralDoctorsTakeTheSigningSlot)
{
    ScriviTitolare({{u"InstallazionePiuDottori"_qs, u"true"_qs}});
    t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT, SESSO, COM_DOT, PRO_DOT, IND_DOT, TEL_DOT) VALUES"
             " ('Sanna Laura', 'F', 'Cagliari', 'CA', 'Via Sassari 8', '070 999');"
             " INSERT INTO DOTTORI (NOM_DOT, SESSO, COM_DOT, PRO_DOT, IND_DOT, TEL_DOT) VALUES"
             " ('Melis Piero', 'M', 'Sassari', 'SS', 'Corso Vico 2', '079 111');"
             " UPDATE AZIENDE SET MED_LAV = 'Sanna Laura', MED_LA3 = 'Melis Piero', FR_MDL1 = 'N', FR_MDL3 = 'S'"
             " WHERE COD_AZI = 7"_qs);
    const QString riga = Con(Testi(), u"per la propria"_qs);
    EXPECT_TRUE(riga.endsWith(u" il Dr. Melis Piero, in qualità di LIBERO PROFESSIONISTA, residente a Sassari (SS) in "
                              "Corso Vico 2 tel. 079 111."_qs))
        << riga.toStdString();
}

} // namespace
