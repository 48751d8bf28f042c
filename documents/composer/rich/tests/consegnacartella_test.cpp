/*
 * Composes the record's cover and the two letters that go with handing the record over, and checks
 * their runs against golden files and written-out lines. One dispatcher maps a document kind to
 * its writer, so the same tests can go through all three. Each composition is done twice, in a
 * document and in a recording editor, and the sequences must match. The tests then vary the
 * employee, the employer's representative, the San Marino setting and the events that led to the
 * delivery.
 */
#include "documents/composer/rich/consegnacartella.h"

#include "core/files/cartelle.h"
#include "documents/composer/rich/tests/composizioneditest.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Selects the writer in the dispatcher; a new kind needs a branch there too.
enum class Documento { Copertina, CessazioneIncarico, CessAttRisRapp };

class ConsegnaCartella : public test::ComposizioneDiTest
{
protected:
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        // Company 7 gets a representative and employee 50 a hiring date, which the letters and the
        // cover print. The date is written month first, so it is 1 September 2023.
        t.Esegui(u"UPDATE AZIENDE SET NOM_RAP = 'Atzori Mario' WHERE COD_AZI = 7;"
                 " UPDATE DIPENDENTI SET DAT_ASS = '09/01/2023' WHERE COD_DIP = 50"_qs);
    }
    // Hides the different signatures of the three writers. Each gets its own type number, 14, 23
    // or 24, and the event is passed on only to the last, so it has no effect on the other two.
    static core::Esito Scrivi(Editor &e, records::TR_Visita &v, Documento d, const OpzioniLettera &o,
                              const EventoConsegnaCartella &ev)
    {
        switch (d) {
        case Documento::Copertina: return ScriviCopertinaCartella(e, v, 14, o);
        case Documento::CessazioneIncarico: return ScriviConsCartellaCessazioneIncarico(e, v, 23, o);
        case Documento::CessAttRisRapp: return ScriviConsCartellaCessAttRisRapp(e, v, 24, o, ev);
        }
        // Reached only with a value outside the enumeration; every named kind returns from the
        // switch.
        return core::Esito::riuscito();
    }
    // The document through the document's editor, checked against the recording one.
    QStringList Componi(Documento d, const OpzioniLettera &o = {}, const EventoConsegnaCartella &ev = {})
    {
        auto v = Visita();
        auto contesto = Contesto();
        QTextDocument documento;
        EditorDocumento editor(documento, *contesto);
        EXPECT_TRUE(Scrivi(editor, *v, d, o, ev).ok);
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(Scrivi(registrato, *v, d, o, ev).ok);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
    static OpzioniLettera Tutte()
    {
        OpzioniLettera o;
        o.comuneEmissioneDottoreStudio = o.stampaLogo = o.risparmioInchiostro = o.stampaFirmaAutografa = true;
        return o;
    }
    // The line of one text run as the sequences hold it: two blanks, the text in quotes, then the
    // format.
    static QString Run(const QString &testo, const QString &formato) { return u"  \""_qs + testo + u"\" "_qs + formato; }
};

TEST_F(ConsegnaCartella, GoldenSequences)
{
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    ConfrontaAttese(u"copertina_cartella.txt"_qs, Componi(Documento::Copertina));
    ConfrontaAttese(u"consegna_cessazione_incarico.txt"_qs, Componi(Documento::CessazioneIncarico, Tutte()));
    // Both events are chosen here, with default options. The last file has termination alone, with
    // all options and the variant that gives the worker a copy.
    EventoConsegnaCartella entrambi;
    entrambi.cessazioneAttivita = entrambi.risoluzioneRapporto = true;
    ConfrontaAttese(u"consegna_cessazione_attivita.txt"_qs, Componi(Documento::CessAttRisRapp, {}, entrambi));
    // The variant stays in force once written, so it comes after the files that need the standard
    // text.
    ScriviTitolare({{u"VarianteConsegnaCopiaCartellaAlLavoratore"_qs, u"true"_qs}});
    EventoConsegnaCartella risoluzione;
    risoluzione.risoluzioneRapporto = true;
    ConfrontaAttese(u"consegna_copia_al_lavoratore.txt"_qs, Componi(Documento::CessAttRisRapp, Tutte(), risoluzione));
}

// Goes through four combinations, two settings by two values of SESSO, and expects the same labels
// in each. Only the legal reference changes, and it follows the setting.
TEST_F(ConsegnaCartella, CoverTabRunsAndTheSanMarinoReference)
{
    const QString normale = u"Georgia 15 plain"_qs;
    for (const bool sanMarino : {false, true}) {
        Imposta(u"IS_RSM"_qs, sanMarino);
        for (const char *sesso : {"1", "2"}) {
            t.Esegui(u"UPDATE DIPENDENTI SET SESSO = %1 WHERE COD_DIP = 50"_qs.arg(QString::fromLatin1(sesso)));
            const QStringList s = Componi(Documento::Copertina);
            // The sequence shows a tab as a backslash and a t, hence the doubled backslash. The
            // number of tabs is part of the check: one after the name's label, two after the birth
            // date's.
            EXPECT_TRUE(s.contains(Run(u"Nominativo: \\t"_qs, normale))) << sanMarino;
            EXPECT_TRUE(s.contains(Run(u"Nato il: \\t\\t"_qs, normale))) << sanMarino << sesso;
            EXPECT_TRUE(s.contains(Run(u"Data assunz.: \\t"_qs, normale))) << sanMarino;
            const qsizetype mansione = s.indexOf(Run(u"Mansione: \\t"_qs, normale));
            ASSERT_GE(mansione, 0);
            // The job follows its label as a separate bold run, so its position is checked and not
            // just its presence.
            EXPECT_EQ(s.value(mansione + 1), Run(u"MAGAZZINIERE"_qs, u"Georgia 15 bold"_qs));
            EXPECT_TRUE(s.contains(Run(sanMarino ? u"(D.Lgs. 31/1998)"_qs : u"(D.Lgs. 81/2008 e succ. modifiche)"_qs,
                                       u"Georgia 9 plain"_qs)))
                << sanMarino;
        }
    }
}

TEST_F(ConsegnaCartella, TheEmployerReceivesTheRecordThroughItsRepresentative)
{
    const QString normale = u"Verdana 10 plain"_qs;
    // The clause ends with a blank and without the name, because the name is in bold and therefore
    // forms the next run.
    const QString consegnata = u", completa di n. ___ allegati, viene consegnata al datore di lavoro nella persona di "_qs;
    const QStringList s = Componi(Documento::CessazioneIncarico);
    const qsizetype frase = s.indexOf(Run(consegnata, normale));
    ASSERT_GE(frase, 0);
    EXPECT_EQ(s.value(frase + 1), Run(u"Atzori Mario"_qs, u"Verdana 10 bold"_qs));
    t.Esegui(u"UPDATE AZIENDE SET NOM_RAP = NULL WHERE COD_AZI = 7"_qs);
    // Without a representative there is no bold run to divide the sentence. The full stop joins
    // the clause, and the text ends in "nella persona di ." as a single run.
    EXPECT_TRUE(Componi(Documento::CessazioneIncarico).contains(Run(consegnata + u'.', normale)));
}

TEST_F(ConsegnaCartella, TheForwardingLetterListsTheChosenEvents)
{
    struct Caso {
        const char *caso;
        bool cessazione, risoluzione, risparmio;
    };
    // Covers the four combinations of the two events. Ink saving is on in one of them, so the
    // plain style is checked with termination and the bold style with the rest.
    const Caso casi[] = {
        {"nessuno", false, false, false},
        {"cessazione", true, false, false},
        {"risoluzione", false, true, true},
        {"entrambi", true, true, false},
    };
    const QString cessazione = u"Cessazione dell'attività di impresa avvenuta il __________"_qs;
    const QString risoluzione = u"Risoluzione del rapporto di lavoro avvenuta il __________"_qs;
    for (const Caso &c : casi) {
        OpzioniLettera o;
        o.risparmioInchiostro = c.risparmio;
        // Ink saving replaces bold with plain, so the same event line is looked for in a different
        // format.
        const QString stile = c.risparmio ? u"Verdana 10 plain"_qs : u"Verdana 10 bold"_qs;
        // The event is filled by position: cessation of the business first, then termination of
        // the employment. Swapping the two fields would swap the meaning of each case.
        const QStringList s = Componi(Documento::CessAttRisRapp, o, {c.cessazione, c.risoluzione});
        // Comparing with the flag checks both directions: the line is there when the event is
        // chosen and absent when it is not.
        EXPECT_EQ(s.contains(Run(cessazione, stile)), c.cessazione) << c.caso;
        EXPECT_EQ(s.contains(Run(risoluzione, stile)), c.risoluzione) << c.caso;
        // Ink saving leaves the name plain, within the sentence's run.
        EXPECT_EQ(s.contains(Run(u"Pinna Sara"_qs, u"Verdana 10 bold"_qs)), !c.risparmio) << c.caso;
        // The title block names the event; termination first.
        EXPECT_EQ(s.filter(u"\"Risoluzione del rapporto di lavoro\""_qs).size(), c.risoluzione ? 1 : 0) << c.caso;
        // With both events chosen the title names only the termination, so the expected counts are
        // 1 and 0. With cessation alone they are 0 and 1.
        EXPECT_EQ(s.filter(u"\"Cessazione dell'attività dell'azienda\""_qs).size(),
                  c.cessazione && !c.risoluzione ? 1 : 0)
            << c.caso;
    }
}

// The visit is made to point to employee 999, who is not in the archive. All three writers must
// then give the same message and leave the document empty.
TEST_F(ConsegnaCartella, AMissingEmployeeOrCompanyFailsWritingNothing)
{
    t.Esegui(u"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS = 120"_qs);
    for (Documento d : {Documento::Copertina, Documento::CessazioneIncarico, Documento::CessAttRisRapp}) {
        // The visit is requested after the update, so it carries the changed employee code.
        auto v = Visita();
        auto contesto = Contesto();
        QTextDocument documento;
        EditorDocumento editor(documento, *contesto);
        const core::Esito e = Scrivi(editor, *v, d, {}, {});
        EXPECT_EQ(e.messaggio, u"Dipendente o azienda della visita 120 non trovati."_qs) << int(d);
        EXPECT_TRUE(documento.isEmpty()) << int(d);
    }
}

} // namespace
