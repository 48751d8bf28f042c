/*
 * Assembles the legal notes from fixed Italian texts, with sanMarino choosing the wording. Under
 * the Italian rules both public functions return the same text, so an edit to it reaches
 * certificates and health records alike. Under the San Marino rules each function builds its own
 * text, and the two share just the appeal sentence. Nothing is stored, and no personal data are
 * inserted.
 */
#include "core/services/notelegali.h"

#include <QStringList>

namespace vorkan::core {

namespace {

QString CrLf() { return u"\r\n"_qs; }

// The blanks inside the lines are part of the printed text.
QString NoteItalia()
{
    // Adjacent literals merge into one string before the suffix applies, so a comma, not a source
    // line, starts a new printed line. A literal continued on the next source line must carry the
    // separating blank itself. The six entries are joined by five breaks, with none after the
    // last.
    return QStringList{
        u"In base ai provvedimenti legislativi attualmente vigenti si rammenta l' obbligo della visita medica di "
        u"fine rapporto in tutti i dipendenti che risultano esposti a Rischio Chimico e/o Cancerogeno."_qs,
        u" -        Avverso il parere del medico competente è ammesso ricorso entro 30 gg. dalla data di "
        u"comunicazione del  giudizio medesimo all'organo di vigilanza territorialmente competente ai sensi del "
        u"comma 9 dell'art. 41 del D.Lgs 81/2008 e successive modifiche."_qs,
        u" -        Il lavoratore dichiara:"_qs,
        u" -        di essere stato informato sui rischi della mansione specifica, sul significato della "
        u"Sorveglianza Sanitaria, degli accertamenti eseguiti e sul loro risultato, ai sensi dell'art. 25 comma 1 "
        u"lettera g-h del D.Lgs.81/08 e successive modifiche."_qs,
        u" -        che quanto riferito al Medico Competente e riportato nella cartella sanitaria e di rischio "
        u"risponde a verità. E' consapevole inoltre di essere tenuto ad informare il Medico Competente su ogni "
        u"variazione significativa del proprio stato di salute, specie se in relazione allo svolgimento "
        u"dell'attività lavorativa."_qs,
        u" Il lavoratore, informato sui diritti e sui limiti di cui al GDPR 2016/679 Regolamento europeo "
        u"concernente \"La protezione dei dati\", esprime il suo consenso e autorizza al trattamento dei dati "
        u"personali, esclusivamente ai fini di diagnosi e cura, il Medico Competente e riceve copia della "
        u"documentazione sanitaria."_qs,
    }
        .join(CrLf());
}

QString RicorsoSanMarino()
{
    // The sentence carries no line break of its own: one caller appends it, the other gets it from
    // the join.
    return u"Avverso i giudizi è ammesso ricorso all'UOS Medicina e Igiene del Lavoro, ai sensi del comma c dell'art. 17 "
           u"del DLgs 31/98 entro il termine di 30 giorni dalla data di comunicazione del giudizio."_qs;
}

} // namespace

QString GetNoteLegaliIdoneita(bool sanMarino, bool conNotaInidoneita)
{
    // The Italian text has no unfitness note, so conNotaInidoneita has no effect here.
    if (!sanMarino)
        return NoteItalia();
    // The text ends with a break from here on, with or without the optional note, because that
    // note brings its own closing break.
    QString s = RicorsoSanMarino() + CrLf();
    if (conNotaInidoneita)
        s += u"\"Nel caso di conferma del giudizio di inidoneità totale o permanente, in presenza dei requisiti "
             u"previsti nell’allegato A della Legge n.73/2010, il lavoratore potrà accedere ai benefici "
             u"dell’art.9 della L. n.118/2014.\""_qs
            + CrLf();
    // This break follows the one already at the end of s, which leaves one empty line before the
    // declaration in both cases.
    s += CrLf() + u" Il lavoratore dichiara:"_qs;
    // From here each line puts its break in front, so the finished text does not end with one.
    s += CrLf() + u" - di essere stato informato sui rischi della mansione specifica, sul"_qs
        + u" significato della Sorveglianza Sanitaria, degli accertamenti eseguiti"_qs + u" e sul loro risultato."_qs;
    s += CrLf() + u" - che quanto riferito al Medico e riportato nella cartella sanitaria e"_qs
        + u" di rischio risponde a verità. E' consapevole inoltre di essere tenuto"_qs
        + u" ad informare il Medico su ogni variazione significativa del proprio"_qs
        + u" stato di salute, specie se in relazione allo svolgimento dell'attività lavorativa."_qs;
    s += CrLf() + u" Il lavoratore esprime il suo consenso e autorizza al trattamento dei"_qs + u" dati personali."_qs;
    return s;
}

QString GetNoteLegaliCartella(bool sanMarino)
{
    // The same notes as on the certificate; a change meant for the record alone needs a text of
    // its own.
    if (!sanMarino)
        return NoteItalia();
    // This is not the certificate's text in another layout: the consent stands before the
    // declaration instead of at the end, no empty line separates them, and the worker also
    // acknowledges a copy of the certificate. The two wordings must therefore be edited
    // separately.
    return QStringList{
        RicorsoSanMarino(),
        u" Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali."_qs,
        u" Il lavoratore dichiara:"_qs,
        u" - di essere stato informato sui rischi della mansione specifica, sul significato della Sorveglianza "
        u"Sanitaria, degli accertamenti eseguiti e sul loro risultato e di aver ricevuto copia del Certificato di "
        u"Idoneità alla mansione specifica."_qs,
        u" - che quanto riferito al Medico e riportato nella cartella sanitaria e di rischio sul proprio stato di "
        u"salute risponde a verità. E' consapevole inoltre di essere tenuto ad informare il Medico su ogni "
        u"variazione significativa del proprio stato di salute, specie se in relazione allo svolgimento "
        u"dell'attività lavorativa."_qs,
    }
        .join(CrLf());
}

} // namespace vorkan::core
