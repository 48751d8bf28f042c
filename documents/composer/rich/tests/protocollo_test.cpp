/*
 * Checks the wording, order and fonts of the health protocol written for company 7. SetUp adds
 * departments, job roles, risks, checks and visits to the base fixture's database; a test then
 * takes options from Base, changes options, rows or settings, and calls Testi. Testi writes the
 * protocol twice, once into a text document and once into a recording editor, requires the same
 * sequence from both, and returns the paragraphs as strings. Che and Sezione pick out the
 * paragraphs to compare. A row or setting changed inside a test stays in force for its later calls
 * to Testi, so the order of statements matters.
 */
#include "documents/composer/rich/protocollo.h"

#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "records/company/azienda.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture company's warehouse (site 2) with three job roles, one named in lower case, a
// dismissed-staff department on the same site and an office on another site; a second
// employee whose latest medical visit is a driver's, after an older warehouse one; a
// warehouse spirometry with a risk of its own, the newest visit of the first employee.
const QString kReparti = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9132, 'MANSIONI', 3, 'addetto pulizie', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9133, 'MANSIONI', 4, 'AUTISTA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (9113, 'ESAMI', 4, 'ESAME EMOCROMOCITOMETRICO CON FORMULA LEUCOCITARIA E PIASTRINE', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (3, 7, 'Uffici', 'Oristano', 'OR', 'Via Roma 10');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'LICENZIATI', 7, 2);
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (6, 'Amministrazione', 7, 3);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (4, 1, 7);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (4, 2, 7);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (4, 3, 7);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (5, 1, 7);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (6, 1, 7);
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS) VALUES (4, 1, 7, 7, 9, '85');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS) VALUES (4, 1, 7, 8, 0, '');
INSERT INTO REP_MAN_RIS (COD_REP, COD_MAN, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS) VALUES (4, 2, 7, 9, 0, '');
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_AZI, COD_ESA, COD_SCA) VALUES (4, 1, 7, 1, 1);
INSERT INTO REP_MAN_PRG_SRV_SAN (COD_REP, COD_MAN, COD_AZI, COD_ESA, COD_SCA) VALUES (4, 1, 7, 4, 2);
INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_AZI, COD_VAC, TIP_OBB) VALUES (4, 1, 7, 'T', 'R');
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, COD_AZI) VALUES (51, 'Sanna Piero', 'Sanna', 'Piero', 4, 7);
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV) VALUES (51, 7, '01/01/2024', 4, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, COD_SCA) VALUES (130, 7, 51, 1, '04/01/2025', 4, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, COD_SCA) VALUES (131, 7, 51, 1, '04/01/2024', 1, 1);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (131, 7, 9);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN, COD_SCA) VALUES (132, 7, 50, 2, '05/01/2025', 1, 2);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (132, 7, 10);
)SQL"_qs;

class ProtocolloSanitario : public test::ComposizioneDiTest
{
protected:
    // GoogleTest runs this before each test. The rows have fixed keys, such as COD_REP 5 and
    // COD_VIS 130, so the base SetUp must run first and leave tables where those keys are free.
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        // Risk 10 goes in ahead of kReparti, whose last row ties it to spirometry 132. No expected
        // list names it, so a protocol that took risks from that visit would show an extra
        // "Polveri" line and fail.
        t.Esegui(test::VoceTabella(9143, core::TipoTabella::RischioDipendente, 10, u"Polveri"_qs) + kReparti);
    }
    // The paragraphs' texts, the document checked against the recording editor.
    QStringList Testi(const OpzioniProtocollo &o, QStringList *sequenza = nullptr)
    {
        auto azienda = CaricaAzienda(db(), 7);
        EXPECT_TRUE(azienda);
        // EXPECT_TRUE records a failure but carries on, and the ASSERT macros cannot be used in a
        // function that returns a value. This return keeps the null company from being
        // dereferenced below.
        if (!azienda)
            return {};
        auto contesto = Contesto();
        QTextDocument documento;
        {
            EditorDocumento editor(documento, *contesto);
            EXPECT_TRUE(ScriviProtocolloSanitario(editor, *azienda, 3, o));
        }
        // The second pass gets the same company, context and options as the first, so a difference
        // between the two sequences comes from the editors and not from the input.
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviProtocolloSanitario(registrato, *azienda, 3, o));
        EXPECT_EQ(test::SequenzaDocumento(documento), registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        // The recorded sequence also holds the font of each run, which the returned paragraphs
        // lose. A test that checks type sizes passes a list here; its old contents are replaced.
        if (sequenza)
            *sequenza = registrato.Sequenza();
        QStringList p;
        // One entry per text block, blank ones included, so positions in the list match positions
        // in the document and mid() can be used to check neighbouring paragraphs.
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            p << b.text();
        return p;
    }
    // The paragraphs from the first that starts so up to the next job-role or department line.
    static QStringList Sezione(const QStringList &testi, const QString &inizio)
    {
        // QStringList::indexOf compares whole entries, so the heading must be given in full with
        // its three leading spaces. A heading that is not found gives an empty list, which then
        // fails the comparison in the test.
        qsizetype i = testi.indexOf(inizio);
        if (i < 0)
            return {};
        QStringList righe;
        // The pre-increment leaves the heading itself out. The section ends at the next job role,
        // at a line starting with '=' or at the place and date line (", lì "); blank lines and the
        // "  ---" rules are dropped, so the expected lists hold only contents.
        for (++i; i < testi.size() && !testi[i].contains(u"MANSIONE: "_qs) && !testi[i].startsWith(u'=')
             && !testi[i].contains(u", lì "_qs);
             ++i)
            if (!testi[i].trimmed().isEmpty() && !testi[i].startsWith(u"  ---"_qs))
                righe << testi[i];
        return righe;
    }
    // Keeps the paragraphs that contain the text, in document order and with case respected:
    // "Magazzino" does not match "MAGAZZINIERE".
    static QStringList Che(const QStringList &testi, const QString &parte)
    {
        QStringList r;
        for (const QString &t : testi)
            if (t.contains(parte))
                r << t;
        return r;
    }
    // Exactly one source is on for 0 (departments), 1 (visits made) or 2 (latest visit); another
    // number would leave the three off. The period covers 2024 and 2025, so both of the driver's
    // visits, 130 and 131, fall inside it.
    static OpzioniProtocollo Base(int base)
    {
        OpzioniProtocollo o;
        o.baseReparti = base == 0;
        o.baseVisiteEffettuate = base == 1;
        o.baseUltimaVisita = base == 2;
        o.da = QDate(2024, 1, 1);
        o.a = QDate(2025, 12, 31);
        o.annoRiferimento = 2025;
        o.stabilimento = 2;
        o.nonStampareRepartoLicenziati = true;
        return o;
    }
};

// The dots fill the exam's name up to a fixed column so that the colons line up. A longer name,
// like the 62-character one in the first case, is followed by its colon at once.
const QString kCheck = u"      VISITA MEDICA..........................................: ANNUALE"_qs;

// Runs the same company through the three sources and compares the job roles found, then the full
// contents of one of them. Order counts in both lists: "addetto pulizie" comes before
// "CARRELLISTA", which a sort by character code would reverse, since capitals come before small
// letters there.
TEST_F(ProtocolloSanitario, EachSourceGivesItsJobRolesAndTheirContents)
{
    struct Caso {
        int base;
        QStringList mansioni;
        QStringList magazziniere; // under "   MANSIONE: MAGAZZINIERE"
    };
    const QString esame60 = u"ESAME EMOCROMOCITOMETRICO CON FORMULA LEUCOCITARIA E PIASTRINE"_qs;
    // Visit 131, the driver's older warehouse one, tells the last two cases apart. Its risk 9
    // gives "Videoterminali" when the period's visits count, and is absent when only the latest
    // visit of each employee does.
    const Caso casi[] = {
        // The departments' tables: the unit of measure with its value, the 62-character exam
        // kept whole, the vaccination with its obligation.
        {0,
         {u"   MANSIONE: addetto pulizie"_qs, u"   MANSIONE: CARRELLISTA"_qs, u"   MANSIONE: MAGAZZINIERE"_qs},
         {u"   RISCHI E RIF. LGS. "_qs, u"      Movimentazione manuale dei carichi"_qs, u"      Rumore - dB(A) 85"_qs,
          u"   ACCERTAMENTI SANITARI E PERIODICITA' "_qs, u"      "_qs + esame60 + u": BIENNALE"_qs, kCheck,
          u"   VACCINAZIONI "_qs, u"      Antitetanica(Raccomandata)"_qs}},
        // The visits of the period: every warehouse medical visit's risks, each visit's own
        // exam type as a check (the spirometry's, without its risk); the driver's latest
        // visit makes him a driver.
        {1,
         {u"   MANSIONE: AUTISTA"_qs, u"   MANSIONE: MAGAZZINIERE"_qs},
         {u"   RISCHI E RIF. LGS. "_qs, u"      Movimentazione manuale dei carichi"_qs, u"      Rumore"_qs,
          u"      Videoterminali"_qs, u"   ACCERTAMENTI SANITARI E PERIODICITA' "_qs,
          u"      SPIROMETRIA............................................: BIENNALE"_qs, kCheck}},
        // The latest medical visit of each employee in service: the driver's older warehouse
        // visit adds nothing.
        {2,
         {u"   MANSIONE: AUTISTA"_qs, u"   MANSIONE: MAGAZZINIERE"_qs},
         {u"   RISCHI E RIF. LGS. "_qs, u"      Movimentazione manuale dei carichi"_qs, u"      Rumore"_qs,
          u"   ACCERTAMENTI SANITARI E PERIODICITA' "_qs,
          u"      AUDIOMETRIA............................................: ANNUALE"_qs,
          u"      SPIROMETRIA............................................: BIENNALE"_qs, kCheck}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.base);
        const QStringList testi = Testi(Base(c.base));
        EXPECT_EQ(Che(testi, u"MANSIONE: "_qs), c.mansioni);
        // Compares the whole section and not single lines, so an extra risk or check fails as well
        // as a missing one. On failure the full text is printed.
        EXPECT_EQ(Sezione(testi, u"   MANSIONE: MAGAZZINIERE"_qs), c.magazziniere) << testi.join(u'\n').toStdString();
        // Only the warehouse: the dismissed staff skipped, the office on another site.
        EXPECT_EQ(Che(testi, u"REPARTO: "_qs), QStringList{u"REPARTO: Magazzino"_qs});
    }
}

TEST_F(ProtocolloSanitario, TheSiteFilterAndTheDismissedStaffDepartment)
{
    struct Caso {
        int stabilimento;
        bool nonLicenziati;
        QStringList reparti;
    };
    // Site 0 stands for no site filter, which brings in "Amministrazione" from site 3. The
    // departments come out by name across sites, so "LICENZIATI" of site 2 falls between the other
    // two when it is not skipped.
    const Caso casi[] = {
        {2, true, {u"REPARTO: Magazzino"_qs}},
        {2, false, {u"REPARTO: LICENZIATI"_qs, u"REPARTO: Magazzino"_qs}},
        {0, true, {u"REPARTO: Amministrazione"_qs, u"REPARTO: Magazzino"_qs}},
        {0, false, {u"REPARTO: Amministrazione"_qs, u"REPARTO: LICENZIATI"_qs, u"REPARTO: Magazzino"_qs}},
    };
    for (const Caso &c : casi) {
        OpzioniProtocollo o = Base(0);
        o.stabilimento = c.stabilimento;
        o.nonStampareRepartoLicenziati = c.nonLicenziati;
        EXPECT_EQ(Che(Testi(o), u"REPARTO: "_qs), c.reparti) << c.stabilimento << c.nonLicenziati;
    }
}

TEST_F(ProtocolloSanitario, TheOpeningTheClosingParagraphsAndThePlace)
{
    OpzioniProtocollo o = Base(0);
    // A reference year of 0 is printed as it is: the text after "all'anno " must begin with "0 (".
    o.annoRiferimento = 0;
    o.attivitaAzienda = o.responsabilitaAzienda = o.promemoriaFineRapporto = true;
    // Gives the company an activity to print; with attivitaAzienda on, it must follow the address
    // as the fifth line of the addressee block.
    t.Esegui(u"UPDATE AZIENDE SET ATT_ESE2 = 'Logistica' WHERE COD_AZI = 7"_qs);
    QStringList testi = Testi(o);
    EXPECT_EQ(testi.mid(testi.indexOf(u"Spett.le"_qs), 5),
              (QStringList{u"Spett.le"_qs, u"Officine Sarde Srl"_qs, u"Via Roma 10"_qs, u"09170 Oristano (OR)"_qs,
                           u"Logistica"_qs}));
    // value(0) gives an empty string when no paragraph matches, so a missing sentence fails the
    // comparison instead of reading past the list. The two spaces before "all'anno" belong to the
    // expected text.
    EXPECT_EQ(Che(testi, u"relativi  all'anno "_qs).value(0).section(u"all'anno "_qs, 1, 1).left(3), u"0 ("_qs);
    EXPECT_EQ(Che(testi, u"La Società/Ditta si assume"_qs).size(), 1);
    EXPECT_EQ(Che(testi, u"fine rapporto in tutti i dipendenti"_qs).size(), 1);
    // While comuneEmissioneDottoreStudio is off, the place is a line of underscores to fill in by
    // hand; the second half turns it on and expects "Oristano" before the same date.
    EXPECT_EQ(Che(testi, u"___________________, lì 02/06/2025"_qs).size(), 1);
    EXPECT_TRUE(Che(testi, u"di massima"_qs).isEmpty());

    // The options set above stay on, so the premise and the place are checked on top of them.
    o.premessaSopralluogo = true;
    o.comuneEmissioneDottoreStudio = true;
    testi = Testi(o);
    const QString premessa = Che(testi, u"In base al sopralluogo conoscitivo"_qs).value(0);
    EXPECT_TRUE(premessa.startsWith(
        u"In base al sopralluogo conoscitivo effettuato presso la Vostra sede in ottemperanza all'art. 25 comma 1 "
        "lettera l) del D.Lgs. 9 Aprile 2008, n. 81 ed alla valutazione"_qs))
        << premessa.toStdString();
    EXPECT_EQ(Che(testi, u"Oristano, lì 02/06/2025"_qs).size(), 1);
}

TEST_F(ProtocolloSanitario, TheDraftAndLargerTypeVariants)
{
    QStringList sequenza;
    // The run without variants fixes the starting point, Courier New at 8 points, against which
    // the larger type's 9 is checked below.
    QStringList testi = Testi(Base(0), &sequenza);
    EXPECT_TRUE(sequenza.contains(u"  \"      Rumore - dB(A) 85\" Courier New 8 plain"_qs))
        << sequenza.join(u'\n').toStdString();

    ScriviTitolare(
        {{u"VarianteProtocolloDiMassima"_qs, u"true"_qs}, {u"VarianteProtocolloCarattereGrande"_qs, u"true"_qs}});
    testi = Testi(Base(0), &sequenza);
    // The draft drops the "REPARTO: " label and leaves the department's name alone in its
    // paragraph.
    EXPECT_TRUE(Che(testi, u"REPARTO: "_qs).isEmpty());
    EXPECT_EQ(Che(testi, u"Magazzino"_qs), QStringList{u"Magazzino"_qs});
    EXPECT_TRUE(sequenza.contains(u"  \"      Rumore - dB(A) 85\" Courier New 9 plain"_qs))
        << sequenza.join(u'\n').toStdString();
    const QStringList attesi = {
        u"Il suddetto protocollo sanitario deve intendersi di massima"_qs,
        u"In assenza di documentazione riguardante la valutazione dei rischi"_qs,
        u"Ai lavoratori che rientrano nell'allegato I del provvedimento C.U. 30 Ottobre 2007"_qs,
        u"Ai lavoratori che rientrano nell'allegato del provvedimento C.U. 16 Marzo 2006"_qs,
    };
    for (const QString &a : attesi)
        EXPECT_EQ(Che(testi, a).size(), 1) << a.toStdString();
    // This sentence may stand in a paragraph of its own or share the one that begins the "di
    // massima" notice; either layout passes.
    EXPECT_TRUE(Che(testi, u"Stante il suddetto protocollo, potrebbero essere previsti"_qs).size() == 1
                || Che(testi, attesi[0]).value(0).contains(u"Stante il suddetto"_qs));
}

// Without the doctor's data in the letterhead, the company's doctor's specialisations come
// after the signature, the longer one further left.
TEST_F(ProtocolloSanitario, TheDoctorsSpecialisationsWithoutTheLetterheadsDoctor)
{
    t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT, SPE_DOT, SPE_DOT_2) VALUES ('Studio Medico Deidda',"
             " 'Tossicologia clinic', 'Igiene e medicina preventiva')"_qs);
    // With the letterhead variant off the specialisations must not be printed, which shows that
    // the variant and not the new row alone brings them out.
    EXPECT_TRUE(Che(Testi(Base(0)), u"Tossicologia clinic"_qs).isEmpty());
    ScriviTitolare({{u"VarianteIntestazioneSenzaDatiMedico"_qs, u"true"_qs}});
    const QStringList testi = Testi(Base(0));
    // Reads the third-last and second-last paragraphs and leaves the last one out. The indents
    // shrink as the text grows: 112 spaces and 19 characters end at 131, 100 spaces and 28
    // characters at 128, so the two lines finish close to each other.
    EXPECT_EQ(testi.mid(testi.size() - 3, 2),
              (QStringList{Spazi(112) + u"Tossicologia clinic"_qs, Spazi(100) + u"Igiene e medicina preventiva"_qs}))
        << testi.join(u'\n').toStdString();
}

} // namespace
