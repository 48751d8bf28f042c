/*
 * Checks the letters written from a visit: the generic one, the notice of a missed visit, the one
 * to the practitioner with or without receipt, and the maternity one. Scrivi turns a Lettera value
 * into the right composer call, so that one loop can run the same check on several letters.
 * Componi calls it twice, on a real document and on a recording editor, and returns the sequence
 * of paragraphs, runs and pictures. The visit is loaded on each call, so SQL changes must come
 * first.
 */
#include "documents/composer/rich/lettere.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The two MedicoCurante values are the same letter; the second adds the receipt for the employee
// to sign.
enum class Lettera { Generica, NonPresentazione, MedicoCurante, MedicoCuranteRicevuta, Maternita };

class Lettere : public test::ComposizioneDiTest
{
protected:
    // Gives the employee's history a home address and a practitioner, which the letters print. The
    // hiring date is month first, so '09/01/2023' is 1 September.
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        t.Esegui(u"UPDATE DIP_STORICO SET COM_DIP = 'Cabras', IND_DIP = 'Via Tharros 4', MED_CUR = 'Piras Luca',"
                 " MED_VIA = 'Corso Umberto 20', MED_COM = 'Oristano', MED_PRV = 'OR' WHERE COD_DIP = 50;"
                 " UPDATE DIPENDENTI SET DAT_ASS = '09/01/2023' WHERE COD_DIP = 50"_qs);
    }
    // Written against the Editor base, so that the document's editor and the recording one go
    // through exactly the same call.
    static core::Esito Scrivi(Editor &e, records::TR_Visita &v, Lettera l, const OpzioniLettera &o)
    {
        switch (l) {
        case Lettera::Generica: return ScriviDocumentoGenericoDipendente(e, v, 1, o);
        case Lettera::NonPresentazione: return ScriviComunicazioneNonPresentazione(e, v, 41, o);
        case Lettera::MedicoCurante: return ScriviComunicazioneMedicoCurante(e, v, 1, o, false);
        case Lettera::MedicoCuranteRicevuta: return ScriviComunicazioneMedicoCurante(e, v, 1, o, true);
        case Lettera::Maternita: return ScriviMaternita(e, v, 1, o);
        }
        // The switch covers every value of the enum; this return serves a value outside it.
        return core::Esito::riuscito();
    }
    // The letter through the document's editor, checked against the recording one.
    QStringList Componi(Lettera l, const OpzioniLettera &o = {})
    {
        auto v = Visita();
        auto contesto = Contesto();
        QTextDocument documento;
        EditorDocumento editor(documento, *contesto);
        EXPECT_TRUE(Scrivi(editor, *v, l, o).ok);
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(Scrivi(registrato, *v, l, o).ok);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
    // A text line of the sequence: indent, quoted text, font. Since the closing quote is included,
    // a match means the whole run and not just a part of it.
    static QString Run(const QString &testo, const QString &formato) { return u"  \""_qs + testo + u"\" "_qs + formato; }
};

TEST_F(Lettere, GoldenSequences)
{
    // Logo and signature must exist on disk before a letter with `tutte` is composed.
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    OpzioniLettera tutte;
    tutte.comuneEmissioneDottoreStudio = tutte.stampaLogo = tutte.risparmioInchiostro = tutte.stampaFirmaAutografa
        = true;
    // The missed-visit notice is recorded twice, plain and with every option in `tutte`; the
    // practitioner's letter with options and receipt together, which is its longest form.
    ConfrontaAttese(u"lettera_generica.txt"_qs, Componi(Lettera::Generica));
    ConfrontaAttese(u"lettera_non_presentazione.txt"_qs, Componi(Lettera::NonPresentazione));
    ConfrontaAttese(u"lettera_non_presentazione_tutte_le_opzioni.txt"_qs, Componi(Lettera::NonPresentazione, tutte));
    ConfrontaAttese(u"lettera_medico_curante_ricevuta.txt"_qs, Componi(Lettera::MedicoCuranteRicevuta, tutte));
    ConfrontaAttese(u"lettera_maternita.txt"_qs, Componi(Lettera::Maternita));
}

// A sex that is not set is treated as male. The title has a capital in the generic letter, where
// it opens the sentence, and a small letter in the notice, where it follows "si comunica che".
TEST_F(Lettere, SexWording)
{
    struct Caso {
        const char *caso;
        const char *sesso;
        QString titolo, titoloAvviso, nato, assuntoAvviso;
    };
    const Caso casi[] = {
        {"donna", "2", u"La signora "_qs, u"la signora "_qs, u" nata il "_qs, u", assunta il "_qs},
        {"uomo", "1", u"Il signor "_qs, u"il signor "_qs, u" nato il "_qs, u", assunto il "_qs},
        {"non_impostato", "NULL", u"Il signor "_qs, u"il signor "_qs, u" nato il "_qs, u", assunto il "_qs},
    };
    const QString normale = u"Verdana 9 plain"_qs;
    for (const Caso &c : casi) {
        // The value is pasted in as SQL text, which lets NULL go through the same statement as 1
        // and 2.
        t.Esegui(u"UPDATE DIPENDENTI SET SESSO = %1 WHERE COD_DIP = 50"_qs.arg(QString::fromLatin1(c.sesso)));
        const QStringList generica = Componi(Lettera::Generica);
        const qsizetype titolo = generica.indexOf(Run(c.titolo, normale));
        ASSERT_GE(titolo, 0) << c.caso;
        // Name and birth text are looked up by their distance from the title: the three runs must
        // follow one another, with the bold name in the middle.
        EXPECT_EQ(generica.value(titolo + 1), Run(u"Pinna Sara"_qs, u"Verdana 9 bold"_qs)) << c.caso;
        EXPECT_EQ(generica.value(titolo + 2), Run(c.nato, normale)) << c.caso;
        // The generic letter's hiring text is the same for both sexes.
        EXPECT_TRUE(generica.contains(Run(u", assunto/a il "_qs, normale))) << c.caso;

        const QStringList avviso = Componi(Lettera::NonPresentazione);
        EXPECT_TRUE(avviso.contains(Run(u"Con la presente si comunica che "_qs + c.titoloAvviso, normale))) << c.caso;
        EXPECT_TRUE(avviso.contains(Run(c.nato, normale))) << c.caso;
        EXPECT_TRUE(avviso.contains(Run(c.assuntoAvviso, normale))) << c.caso;

        // The practitioner's letter always says "nato a".
        EXPECT_TRUE(Componi(Lettera::MedicoCurante).contains(Run(Spazi(16) + u"nato a "_qs, normale))) << c.caso;
    }
}

// The place is the town of the workplace, or the doctor's if the option asks for it, or a blank of
// 22 underscores when neither applies. The last case alters the database and nothing undoes it, so
// a case that needs the workplace has to stand before it.
TEST_F(Lettere, PlaceOfIssue)
{
    struct Caso {
        const char *caso;
        bool comuneDottore;
        const char *sql;
        QString comune;
    };
    const Caso casi[] = {
        {"sede_di_lavoro", false, "", u"Santa Giusta"_qs},
        {"dottore_studio", true, "", u"Oristano"_qs},
        // Two sites and no department: the workplace is unknown.
        {"nessuna_sede", false,
         "INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)"
         " VALUES (3, 7, 'Deposito', 'Cabras', 'OR', 'Via Mare 1');"
         " UPDATE DIPENDENTI SET COD_REP = 0 WHERE COD_DIP = 50",
         QString(22, u'_')},
    };
    for (const Caso &c : casi) {
        if (*c.sql)
            t.Esegui(QString::fromLatin1(c.sql));
        OpzioniLettera o;
        o.comuneEmissioneDottoreStudio = c.comuneDottore;
        const QString riga = Run(c.comune + u", lì 02/06/2025"_qs, u"Verdana 9 plain"_qs);
        // The line with place and date must be the same in each of these letters. The form with
        // receipt is left out, being the practitioner's letter again.
        for (Lettera l : {Lettera::Generica, Lettera::NonPresentazione, Lettera::MedicoCurante, Lettera::Maternita})
            EXPECT_TRUE(Componi(l, o).contains(riga)) << c.caso << " " << int(l);
    }
}

// The receipt is for the employee to sign, so it has to come after the doctor's signature picture
// and not before it.
TEST_F(Lettere, TheReceiptFollowsTheSignaturePicture)
{
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    OpzioniLettera o;
    o.stampaFirmaAutografa = true;
    const QStringList s = Componi(Lettera::MedicoCuranteRicevuta, o);
    const qsizetype firma = s.indexOf(u"  [immagine firma_dottore.jpg 30x10]"_qs);
    const QString normale = u"Verdana 9 plain"_qs;
    const qsizetype ricevuta = s.indexOf(Run(
        u"Riceve il lavoratore e si impegna a consegnare la presente comunicazione al medico curante"_qs, normale));
    ASSERT_GE(firma, 0);
    EXPECT_GT(ricevuta, firma);
    // Four line breaks, then the hyphens.
    const QString vuota = u"P J | Verdana 9 plain"_qs;
    // Three empty paragraphs and then the one with the hyphens make the four breaks; the last
    // paragraph has its text on a line of its own, hence five entries.
    EXPECT_EQ(s.mid(ricevuta + 1, 5),
              (QStringList{vuota, vuota, vuota, u"P J"_qs, Run(QString(116, u'-'), normale)}));
    // Without the option the letter ends at the signature.
    const QStringList senza = Componi(Lettera::MedicoCurante, o);
    EXPECT_EQ(senza.filter(u"Riceve il lavoratore"_qs).size(), 0);
    // The one picture is the signature: the letter without receipt keeps it, and the logo was not
    // asked for.
    EXPECT_EQ(senza.filter(u"[immagine"_qs).size(), 1);
}

// With a province the town is followed by it in brackets; when it is NULL the brackets and the
// space before them go too.
TEST_F(Lettere, PractitionerTownWithAndWithoutProvince)
{
    const QString grassetto = u"Georgia 11 bold"_qs;
    EXPECT_TRUE(Componi(Lettera::MedicoCurante).contains(Run(kRientroIndirizzo + u"Oristano (OR)"_qs, grassetto)));
    t.Esegui(u"UPDATE DIP_STORICO SET MED_PRV = NULL WHERE COD_DIP = 50"_qs);
    EXPECT_TRUE(Componi(Lettera::MedicoCurante).contains(Run(kRientroIndirizzo + u"Oristano"_qs, grassetto)));
}

TEST_F(Lettere, MaternityBirthDate)
{
    const QString grassetto = u"Verdana 10 bold"_qs;
    const QString normale = u"Verdana 10 plain"_qs;
    const QStringList s = Componi(Lettera::Maternita);
    const qsizetype il = s.indexOf(Run(u" il "_qs, normale));
    ASSERT_GE(il, 0);
    EXPECT_EQ(s.value(il + 1), Run(u"05/04/2008"_qs, grassetto));
    // A zero birth date is an empty run, not the zero day of the calendar: the texts
    // around it meet.
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_NAS = '12/30/1899' WHERE COD_DIP = 50"_qs);
    const QStringList zero = Componi(Lettera::Maternita);
    EXPECT_TRUE(zero.contains(Run(u" il  dipendente della Ditta "_qs, normale)));
    // Looks for the year anywhere in the letter, in case the zero day were printed in another
    // place or format.
    EXPECT_TRUE(zero.filter(u"1899"_qs).isEmpty());
}

// The contract type comes from one table entry and its detail from another; the letter joins them
// with a comma in a single bold run.
TEST_F(Lettere, AtypicalContractCarriesItsDetail)
{
    t.Esegui(test::VoceTabella(9181, core::TipoTabella::TipoLavoro, 2, u"Atipico"_qs)
             + test::VoceTabella(9182, core::TipoTabella::DettaglioTipoLavoro, 3, u"a progetto"_qs)
             + u"UPDATE DIP_STORICO SET TIP_LAV = 2, DET_TIP_LAV = 3 WHERE COD_DIP = 50"_qs);
    EXPECT_TRUE(Componi(Lettera::Generica).contains(Run(u"Atipico, a progetto"_qs, u"Verdana 9 bold"_qs)));
}

// The visit exists but points to an employee or a company that does not. Each letter must fail
// with the same message, which names the visit, and leave the document empty.
TEST_F(Lettere, AMissingEmployeeOrCompanyFailsWritingNothing)
{
    for (const char *sql : {"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS = 120",
                            "UPDATE VISITE SET COD_AZI = 999 WHERE COD_VIS = 120"}) {
        // Both codes are restored before one is broken, so that in the second round the company
        // alone is missing.
        t.Esegui(u"UPDATE VISITE SET COD_DIP = 50, COD_AZI = 7 WHERE COD_VIS = 120"_qs);
        t.Esegui(QString::fromLatin1(sql));
        // The practitioner's letter is tried in its form with receipt, which goes through the same
        // composer as the plain one.
        for (Lettera l : {Lettera::Generica, Lettera::NonPresentazione, Lettera::MedicoCuranteRicevuta,
                          Lettera::Maternita}) {
            auto v = Visita();
            auto contesto = Contesto();
            QTextDocument documento;
            EditorDocumento editor(documento, *contesto);
            const core::Esito e = Scrivi(editor, *v, l, {});
            EXPECT_FALSE(e.ok) << sql;
            EXPECT_EQ(e.messaggio, u"Dipendente o azienda della visita 120 non trovati."_qs) << sql;
            EXPECT_TRUE(documento.isEmpty()) << sql << " " << int(l);
        }
    }
}

} // namespace
