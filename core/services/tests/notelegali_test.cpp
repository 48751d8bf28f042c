/*
 * Compares the texts of GetNoteLegaliIdoneita and GetNoteLegaliCartella, character by character,
 * with full copies kept here. The first argument of both picks the San Marino wording (true) or
 * the Italian one (false); the second argument of GetNoteLegaliIdoneita adds a paragraph on
 * unfitness to the San Marino text only. A change of wording, spacing or line break in those texts
 * needs the same change here.
 */
#include "core/services/notelegali.h"

#include <gtest/gtest.h>

using namespace vorkan::core;

namespace {

// The literals join into one string, so the line breaks are the \r\n written inside them, and the
// last paragraph ends without one. Uneven blanks, as in "l' obbligo" and "del  giudizio", are part
// of the expected text.
const QString NoteItalia =
    u"In base ai provvedimenti legislativi attualmente vigenti si rammenta l' obbligo della visita medica di fine rapporto in tutti i dipendenti che risultano esposti a Rischio Chimico e/o Cancerogeno.\r\n"
    u" -        Avverso il parere del medico competente è ammesso ricorso entro 30 gg. dalla data di comunicazione del  giudizio medesimo all'organo di vigilanza territorialmente competente ai sensi del comma 9 dell'art. 41 del D.Lgs 81/2008 e successive modifiche.\r\n"
    u" -        Il lavoratore dichiara:\r\n"
    u" -        di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza Sanitaria, degli accertamenti eseguiti e sul loro risultato, ai sensi dell'art. 25 comma 1 lettera g-h del D.Lgs.81/08 e successive modifiche.\r\n"
    u" -        che quanto riferito al Medico Competente e riportato nella cartella sanitaria e di rischio risponde a verità. E' consapevole inoltre di essere tenuto ad informare il Medico Competente su ogni variazione significativa del proprio stato di salute, specie se in relazione allo svolgimento dell'attività lavorativa.\r\n"
    u" Il lavoratore, informato sui diritti e sui limiti di cui al GDPR 2016/679 Regolamento europeo concernente \"La protezione dei dati\", esprime il suo consenso e autorizza al trattamento dei dati personali, esclusivamente ai fini di diagnosi e cura, il Medico Competente e riceve copia della documentazione sanitaria."_qs;

} // namespace

TEST(NoteLegali, ItalianRulesGiveTheSameTextForCertificateAndRecord)
{
    // The flag for the unfitness note has no effect under the Italian rules.
    EXPECT_EQ(GetNoteLegaliIdoneita(false, false), NoteItalia);
    EXPECT_EQ(GetNoteLegaliIdoneita(false, true), NoteItalia);
    EXPECT_EQ(GetNoteLegaliCartella(false), NoteItalia);
}

TEST(NoteLegali, SanMarinoCertificateWithAndWithoutTheUnfitnessNote)
{
    // The unfitness paragraph has the typographic apostrophe in "nell’allegato" and "dell’art.9",
    // while the rest keeps the plain one, as in "dell'art. 17"; an editor that evens them out
    // breaks the comparison.
    const QString conNota =
        u"Avverso i giudizi è ammesso ricorso all'UOS Medicina e Igiene del Lavoro, ai sensi del comma c dell'art. 17 del DLgs 31/98 entro il termine di 30 giorni dalla data di comunicazione del giudizio.\r\n"
        u"\"Nel caso di conferma del giudizio di inidoneità totale o permanente, in presenza dei requisiti previsti nell’allegato A della Legge n.73/2010, il lavoratore potrà accedere ai benefici dell’art.9 della L. n.118/2014.\"\r\n"
        u"\r\n"
        u" Il lavoratore dichiara:\r\n"
        u" - di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza Sanitaria, degli accertamenti eseguiti e sul loro risultato.\r\n"
        u" - che quanto riferito al Medico e riportato nella cartella sanitaria e di rischio risponde a verità. E' consapevole inoltre di essere tenuto ad informare il Medico su ogni variazione significativa del proprio stato di salute, specie se in relazione allo svolgimento dell'attività lavorativa.\r\n"
        u" Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali."_qs;
    // Only the quoted paragraph and its own \r\n are gone; the empty line before the worker's
    // statements stays.
    const QString senzaNota =
        u"Avverso i giudizi è ammesso ricorso all'UOS Medicina e Igiene del Lavoro, ai sensi del comma c dell'art. 17 del DLgs 31/98 entro il termine di 30 giorni dalla data di comunicazione del giudizio.\r\n"
        u"\r\n"
        u" Il lavoratore dichiara:\r\n"
        u" - di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza Sanitaria, degli accertamenti eseguiti e sul loro risultato.\r\n"
        u" - che quanto riferito al Medico e riportato nella cartella sanitaria e di rischio risponde a verità. E' consapevole inoltre di essere tenuto ad informare il Medico su ogni variazione significativa del proprio stato di salute, specie se in relazione allo svolgimento dell'attività lavorativa.\r\n"
        u" Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali."_qs;
    EXPECT_EQ(GetNoteLegaliIdoneita(true, true), conNota);
    EXPECT_EQ(GetNoteLegaliIdoneita(true, false), senzaNota);
}

TEST(NoteLegali, SanMarinoHealthRecord)
{
    // Here the consent comes before the statements, no empty line follows the appeal, and the
    // first statement adds that a copy of the certificate was received.
    const QString attesa =
        u"Avverso i giudizi è ammesso ricorso all'UOS Medicina e Igiene del Lavoro, ai sensi del comma c dell'art. 17 del DLgs 31/98 entro il termine di 30 giorni dalla data di comunicazione del giudizio.\r\n"
        u" Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali.\r\n"
        u" Il lavoratore dichiara:\r\n"
        u" - di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza Sanitaria, degli accertamenti eseguiti e sul loro risultato e di aver ricevuto copia del Certificato di Idoneità alla mansione specifica.\r\n"
        u" - che quanto riferito al Medico e riportato nella cartella sanitaria e di rischio sul proprio stato di salute risponde a verità. E' consapevole inoltre di essere tenuto ad informare il Medico su ogni variazione significativa del proprio stato di salute, specie se in relazione allo svolgimento dell'attività lavorativa."_qs;
    EXPECT_EQ(GetNoteLegaliCartella(true), attesa);
}

TEST(NoteLegali, TypographicApostropheIsUtf8RightSingleQuotationMark)
{
    const QByteArray utf8 = GetNoteLegaliIdoneita(true, true).toUtf8();
    // The literal is split because a hexadecimal escape runs on as long as hexadecimal digits
    // follow: in one piece, the a of "allegato" would be taken into \x99.
    EXPECT_TRUE(utf8.contains("nell\xE2\x80\x99"
                              "allegato A"));
    EXPECT_TRUE(utf8.contains("dell\xE2\x80\x99"
                              "art.9"));
    // 0x92 is this apostrophe in Windows-1252; carried over unconverted as U+0092 it would become
    // C2 92 in UTF-8. The accented letters used here, such as è (C3 A8) and à (C3 A0), do not
    // contain that byte, but a capital Ò (C3 92) would.
    EXPECT_FALSE(utf8.contains('\x92'));
    EXPECT_EQ(GetNoteLegaliIdoneita(true, true).count(QChar(0x2019)), 2);
    // Both typographic apostrophes belong to the unfitness paragraph, so the count drops from 2 to
    // 0 without it.
    EXPECT_EQ(GetNoteLegaliIdoneita(true, false).count(QChar(0x2019)), 0);
}
