/*
 * Composes the record of single visits from a test archive and compares its paragraphs and text
 * runs with golden files or with lines written out in the tests. Whole records go through a helper
 * that composes twice, into a QTextDocument and into a recording editor, and requires the same
 * sequence from both. Single sections go to the recording editor alone. Both paths yield a list of
 * text lines, which the tests search by exact text and format. Rows, settings and pictures must be
 * in place before the helper is called, since it asks for the visit and composes in one go.
 */
#include "core/base/interruttori.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/rich/cartella.h"
#include "documents/composer/rich/esameobiettivo.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/sezionistoria.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "documents/composer/tests/cartelladitest.h"
#include "tests/support/registratoremessaggi.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Visit numbers select the scenario: 130 is the preventive visit, 120 the periodic one, 140 the
// extraordinary one, while 150 and 160 serve the cases where no record can be composed.
class CartellaVisita : public test::ComposizioneDiTest
{
protected:
    void SetUp() override
    {
        // The scripts add their rows to the archive that the base set-up leaves, so the base has
        // to run first.
        ComposizioneDiTest::SetUp();
        t.Esegui(test::kDatiCartella);
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
    }
    // The record through the document, checked against the recording editor.
    QStringList Cartella(int visita, const OpzioniCartella &o, QStringList *avvertimenti = nullptr)
    {
        auto v = Visita(visita);
        auto contesto = Contesto();
        QTextDocument documento;
        // The document starts with text in it. The recording editor starts with none, so the two
        // sequences agree only if composing replaces the old content instead of adding to it.
        documento.setPlainText(u"testo precedente"_qs);
        QStringList avvisi;
        EXPECT_TRUE(ScriviCartella(documento, *v, 10, o, avvisi, *contesto).ok);
        test::EditorRegistrato registrato(*contesto);
        QStringList avvisiRegistrati;
        EXPECT_TRUE(ScriviCartella(registrato, *v, 10, o, avvisiRegistrati).ok);
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        if (avvertimenti)
            *avvertimenti = avvisi;
        return sequenza;
    }
    // Runs one section writer against the recording editor, without a document to compare. The
    // callable receives the editor and the visit's members; one that writes nothing gives the
    // sequence of an untouched editor, which serves as the baseline for "writes nothing".
    template<typename F> QStringList Sezione(int visita, F scrivi)
    {
        auto v = Visita(visita);
        auto contesto = Contesto();
        test::EditorRegistrato registrato(*contesto);
        MembriVisita membri(*v);
        scrivi(registrato, membri);
        return registrato.Sequenza();
    }
    // Flags alone would not do: the record's year and the period of the examinations need values
    // too, here 2025 and 1 January 2024 to 31 December 2025. A flag added to the options has to be
    // added here as well, or the full golden files will not cover it.
    static OpzioniCartella TutteLeOpzioni()
    {
        OpzioniCartella o;
        o.annoCartella = u"2025"_qs;
        o.daDataAccertamenti = QDate(2024, 1, 1);
        o.aDataAccertamenti = QDate(2025, 12, 31);
        o.bustaConFinestrella = o.stampaContrattoLavoro = o.stampaNote = o.stampaPresaVisione = true;
        o.stampaDatiIdoneita = o.stampaTrasmissioneIdoneita = o.dataOdierna = o.normativaSanMarino = true;
        o.stampaLogo = o.risparmioInchiostro = o.stampaDatiStabilimento = o.stampaFirmaAutografa = true;
        o.inserisciRicorso = o.inserisciPrivacy = o.inserisciDichiarazioni = true;
        o.inserisciPromemoriaFineRapporto = true;
        return o;
    }
    // Builds the line that a sequence holds for one text run: two blanks, the quoted text, a
    // blank, the format. "Pinna Sara" with "Georgia 11 bold italic" gives two blanks and then
    // "Pinna Sara" Georgia 11 bold italic. Because contains() compares whole lines, text and
    // format must both match exactly.
    static QString Run(const QString &testo, const QString &formato)
    {
        return u"  \""_qs + testo + u"\" "_qs + formato;
    }
};

// The preventive (130), periodic (120) and extraordinary (140) records with every option
// off and every option on, against golden paragraph and run files.
TEST_F(CartellaVisita, GoldenRecordsByVisitKind)
{
    // Both pictures must exist before composing, because the second record of each visit asks for
    // the logo and the handwritten signature.
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    const std::pair<int, QString> visite[] = {
        {130, u"preventiva"_qs}, {120, u"periodica"_qs}, {140, u"straordinaria"_qs}};
    for (const auto &[visita, nome] : visite) {
        // The visit's name goes into the file name: visit 130 is compared with
        // cartella_preventiva_nessuna_opzione.txt and then with
        // cartella_preventiva_tutte_le_opzioni.txt.
        ConfrontaAttese(u"cartella_"_qs + nome + u"_nessuna_opzione.txt"_qs, Cartella(visita, {}));
        ConfrontaAttese(u"cartella_"_qs + nome + u"_tutte_le_opzioni.txt"_qs, Cartella(visita, TutteLeOpzioni()));
    }
}

TEST_F(CartellaVisita, SectionSequenceByVisitKind)
{
    // Section titles are recognised by their format alone, so another run in Georgia 12 bold
    // underline would be counted as a title, and a title in another format would be missed.
    const auto titoli = [&](int visita) {
        QStringList trovati;
        for (const QString &riga : Cartella(visita, {})) {
            // Splitting at the quotes puts the text in field 1: field 0 is the two leading blanks
            // and field 2 the format. A title with a quote inside would be cut there.
            if (riga.endsWith(u"\" Georgia 12 bold underline"_qs))
                trovati << riga.section(u'"', 1, 1);
        }
        return trovati;
    };
    EXPECT_EQ(titoli(130),
              (QStringList{u"Dati  Generali"_qs, u"Dati  Occupazionali"_qs, u"Anamnesi  Lavorativa"_qs,
                           u"Anamnesi  Familiare"_qs, u"Anamnesi  Personale"_qs,
                           u"Programma  di  Sorveglianza  Sanitaria  (Protocolli, periodicità)"_qs,
                           u"Esame  clinico  generale"_qs,
                           u"Accertamenti  integrativi  specialistici  e/o  di  laboratorio"_qs,
                           u"Valutazioni conclusive / Provvedimenti del medico competente"_qs}));
    // The extraordinary visit shares this list. Compared with the preventive one, a single
    // intercurrent anamnesis replaces the three anamnesis sections, and the health surveillance
    // programme is absent.
    const QStringList periodica{u"Dati  Generali"_qs,
                                u"Dati  Occupazionali"_qs,
                                u"Anamnesi intercorrente / Raccordo anamnestico"_qs,
                                u"E s a m e  O b i e t t i v o"_qs,
                                u"Accertamenti  integrativi  specialistici  e/o  di  laboratorio"_qs,
                                u"Valutazioni conclusive / Provvedimenti del medico competente"_qs};
    EXPECT_EQ(titoli(120), periodica);
    EXPECT_EQ(titoli(140), periodica);
    // Under its variant the periodic record has the anamnesis without the history, then
    // the intercurrent anamnesis.
    ScriviTitolare({{u"VarianteCartellaPeriodicaConAnamnesi"_qs, u"true"_qs}});
    QStringList conAnamnesi = periodica;
    // Position 2 is where the intercurrent anamnesis stands. The two insertions push it to 3 and
    // then to 4, so it follows the family and personal sections.
    conAnamnesi.insert(2, u"Anamnesi  Familiare"_qs);
    conAnamnesi.insert(3, u"Anamnesi  Personale"_qs);
    EXPECT_EQ(titoli(140), conAnamnesi);
    const QStringList s = Cartella(140, {});
    EXPECT_EQ(s.count(Run(u"Vaccinazioni"_qs, u"Verdana 10 bold underline"_qs)), 1); // the intercurrent one only
}

// A visit kind without a record is not an error: the call succeeds, empties the document and shows
// one message. A visit whose employee or company cannot be found fails instead, with the reason in
// the result and no message shown.
TEST_F(CartellaVisita, OtherKindsAndMissingRecordsLeaveTheDocumentEmpty)
{
    test::RegistratoreMessaggi messaggi;
    for (const char *sql :
         {"UPDATE VISITE SET TIP_VIS = 4 WHERE COD_VIS = 150", "UPDATE VISITE SET TIP_VIS = 0 WHERE COD_VIS = 150"}) {
        // The recorder is shared by both rounds. Without this the second round would find two
        // messages where it expects one.
        messaggi.Pulisci();
        t.Esegui(QString::fromLatin1(sql));
        auto v = Visita(150);
        QTextDocument documento;
        documento.setPlainText(u"testo precedente"_qs);
        QStringList avvisi;
        EXPECT_TRUE(ScriviCartella(documento, *v, 10, {}, avvisi).ok) << sql;
        EXPECT_TRUE(documento.isEmpty()) << sql;
        EXPECT_EQ(messaggi.Testi(), QStringList{kCartellaTipoVisitaNonValido}) << sql;
        // ASSERT rather than EXPECT, because first() on an empty list is not allowed.
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().first().pulsanti, QList<int>{core::mbOk});
        EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Informazioni);
    }
    messaggi.Pulisci();
    auto senzaDipendente = Visita(160);
    QTextDocument documento;
    QStringList avvisi;
    const core::Esito e = ScriviCartella(documento, *senzaDipendente, 10, {}, avvisi);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.messaggio, u"Dipendente o azienda della visita 160 non trovati."_qs);
    EXPECT_TRUE(documento.isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(CartellaVisita, ClosingBlocks)
{
    // Counts the pictures in a sequence by the marker their lines carry. The logo is never asked
    // for in this test, so each one found is a signature.
    const auto firme = [](const QStringList &s) { return s.filter(u"[immagine"_qs).size(); };
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    OpzioniCartella o;
    o.stampaFirmaAutografa = true;
    // Without the judgement: the date and signature lines close the record, one picture.
    const QStringList senza = Cartella(130, o);
    EXPECT_EQ(firme(senza), 1);
    EXPECT_TRUE(senza.contains(Run(u"Data __________"_qs, u"Verdana 9 plain"_qs)));
    // The judgement under San Marino rules: two pictures, no date line after the transmission.
    o.stampaDatiIdoneita = o.normativaSanMarino = true;
    // The signature option is still on from above; the options add up until the structure is reset
    // for the envelope.
    const QStringList giudizio = Cartella(130, o);
    EXPECT_EQ(firme(giudizio), 2);
    o.normativaSanMarino = false;
    EXPECT_EQ(firme(Cartella(130, o)), 1);
    // The window envelope: 93 blanks before the name, the company and, with its option, the site.
    o = {};
    o.bustaConFinestrella = true;
    const QStringList busta = Cartella(130, o);
    EXPECT_TRUE(busta.contains(Run(Spazi(93), u"Georgia 11 plain"_qs)));
    EXPECT_TRUE(busta.contains(Run(u"Pinna Sara"_qs, u"Georgia 11 bold italic"_qs)));
    // The site line must be absent here and appear once after the option is set, which shows that
    // the option alone brings it in.
    EXPECT_TRUE(busta.filter(u"Stab. "_qs).isEmpty());
    o.stampaDatiStabilimento = true;
    EXPECT_EQ(Cartella(130, o).filter(u"Stab. "_qs).size(), 1);
    // A visit date of 0: the visit line's date is empty.
    t.Esegui(u"UPDATE VISITE SET DAT_VIS = '12/30/1899' WHERE COD_VIS = 140"_qs);
    // (the two runs around the empty date are one run in the document).
    EXPECT_TRUE(Cartella(140, {}).contains(Run(u", effettuata il ."_qs, u"Verdana 9 plain"_qs)));
}

TEST_F(CartellaVisita, HistorySections)
{
    // A 95-character description in pieces of 40, 40 and 15, the first after the dash.
    const QStringList infortuni = Sezione(130, [](Editor &e, MembriVisita &m) { ScriviInfortuni(e, m, false); });
    // The run with the accident's date is the anchor for what follows. If it were missing, indexOf
    // would give -1 and mid would start at the top of the list, hence the ASSERT before it is
    // used.
    const qsizetype trattino = infortuni.indexOf(Run(u"estate 0"_qs, u"Verdana 9 bold"_qs));
    ASSERT_GE(trattino, 0);
    // Six lines are compared: the dash, then the three pieces with a paragraph line between each
    // pair, 40 + 40 + 15 = 95 characters. Paragraph lines have no quotes.
    EXPECT_EQ(infortuni.mid(trattino + 1, 6),
              (QStringList{Run(u" - "_qs, u"Verdana 9 plain"_qs), Run(QString(40, u'x'), u"Verdana 9 bold"_qs),
                           u"P J 15"_qs, Run(QString(40, u'y'), u"Verdana 9 bold"_qs), u"P J 15"_qs,
                           Run(QString(15, u'z'), u"Verdana 9 bold"_qs)}));
    // An accident without a description still ends its line: the next one does not run on
    // after its dash.
    t.Esegui(u"UPDATE VIS_INFORTUNI SET DES_INF = '', TIP_INF = '' WHERE DES_INF = 'Distorsione caviglia'"_qs);
    const QStringList senzaDescrizione = Sezione(130, [](Editor &e, MembriVisita &m) { ScriviInfortuni(e, m, false); });
    const qsizetype data = senzaDescrizione.indexOf(Run(u"03/10/2024"_qs, u"Verdana 9 bold"_qs));
    ASSERT_GE(data, 0);
    // Straight after the dash comes a new paragraph, and then the label of the next accident.
    EXPECT_EQ(
        senzaDescrizione.mid(data + 1, 3),
        (QStringList{Run(u" - "_qs, u"Verdana 9 plain"_qs), u"P J 15"_qs, Run(u"Data: "_qs, u"Verdana 9 plain"_qs)}));
    // The allergy flags keep their leading blanks.
    const QStringList allergie = Sezione(130, [](Editor &e, MembriVisita &m) { ScriviAllergie(e, m, false); });
    EXPECT_TRUE(
        allergie.contains(Run(u"Pollini (stagionale), Nichel -  ASMOGENE,  DERMATOLOGICHE"_qs, u"Verdana 9 plain"_qs)));
    // No invalidity data: five zeros.
    const QStringList invalidita = Sezione(140, [](Editor &e, MembriVisita &m) { ScriviInvalidita(e, m, false); });
    EXPECT_EQ(invalidita.filter(u"\"0\" Verdana 9 bold"_qs).size(), 5);
    // The acknowledgement: nothing unless asked; today's date on request.
    EXPECT_EQ(Sezione(130, [](Editor &e, MembriVisita &) { ScriviPresaVisioneLavoratore(e, false, true, false); }),
              Sezione(130, [](Editor &, MembriVisita &) {}));
    // The expected date is a constant, so the test relies on "today" being 2 June 2025 in the
    // archive. The line is one run of 115 characters: 15 for the label and date, 71 blanks and 29
    // underscores.
    const QStringList presa = Sezione(
        130, [](Editor &e, MembriVisita &) { ScriviPresaVisioneLavoratore(e, true, true, false); });
    EXPECT_TRUE(presa.contains(Run(u"Data 02/06/2025"_qs + Spazi(71) + QString(29, u'_'), u"Verdana 9 plain"_qs)));
}

TEST_F(CartellaVisita, ObjectiveExamination)
{
    Imposta(u"GESTISCI_IMC"_qs, true);
    // The index is worked out from height and weight, so the height is set before the section is
    // composed.
    t.Esegui(u"UPDATE VIS_ANAM_PER SET STATURA = 170 WHERE COD_VIS = 140"_qs);
    const QStringList imc = Sezione(140,
                                    [](Editor &e, MembriVisita &m) { ScriviValoriAntropometrici(e, m, false, false); });
    const qsizetype etichetta = imc.indexOf(Run(u"IMC: "_qs, u"Verdana 9 plain"_qs));
    ASSERT_GE(etichetta, 0);
    // The value stands in its own bold run right after the label. With a height of 170 it
    // corresponds to a weight of 65: 65 / (1.70 x 1.70) = 22.49, written with a decimal comma.
    EXPECT_EQ(imc.value(etichetta + 1), Run(u"22,49"_qs, u"Verdana 9 bold"_qs));
    // A missing weight is "..." before its unit.
    EXPECT_TRUE(imc.contains(Run(u"... bpm"_qs, u"Verdana 9 bold"_qs)));

    // Only the one-line flag varies between calls; the other arguments stay fixed, so a difference
    // between the two sequences comes from that flag.
    const auto esame = [&](bool unaRiga) {
        return Sezione(130,
                       [&](Editor &e, MembriVisita &m) { ScriviEsameObiettivo(e, m, u"T"_qs, false, unaRiga, true); });
    };
    // The cardiovascular text on one line, or on two; "Altro" keeps its breaks either way.
    const QStringList una = esame(true);
    EXPECT_TRUE(una.contains(Run(u"Toni validi ritmici"_qs, u"Verdana 9 plain"_qs)));
    EXPECT_TRUE(una.contains(Run(u"riga uno"_qs, u"Verdana 9 plain"_qs)));
    EXPECT_TRUE(una.contains(Run(u"riga due"_qs, u"Verdana 9 plain"_qs)));
    // The stored text has a line break after "Toni validi". With the flag on, a blank takes its
    // place and one run results; with it off, each line is a run of its own.
    const QStringList due = esame(false);
    EXPECT_TRUE(due.contains(Run(u"Toni validi"_qs, u"Verdana 9 plain"_qs)));
    EXPECT_TRUE(due.contains(Run(u"ritmici"_qs, u"Verdana 9 plain"_qs)));
    EXPECT_TRUE(una.contains(Run(u"Controllo a digiuno"_qs, u"Verdana 9 bold"_qs))); // the notes
    // The variant is written last because it stays in force for later compositions, while the
    // checks above need the standard layout.
    ScriviTitolare({{u"VarianteEsameObiettivoSenzaVistaUdito"_qs, u"true"_qs}});
    EXPECT_FALSE(esame(true).contains(Run(u"Apparato Visivo"_qs, u"Verdana 10 bold underline"_qs)));
}

} // namespace
