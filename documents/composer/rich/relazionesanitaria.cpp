/*
 * Lays out two company-wide blocks, the pathology summary and the employee statistics, from
 * figures computed elsewhere. Both functions pick their styles once and pass their runs through
 * small local helpers, which fix the justification and the black text, down to ScriviRiga. The
 * statistics are counted completely before the first paragraph is written, so a failed count
 * returns with the editor untouched.
 */
#include "documents/composer/rich/relazionesanitaria.h"

#include "documents/composer/patologierelazione.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/statistichedipendenti.h"

namespace vorkan::documents {

namespace {

void Riga(Editor &editor, const QString &testo, Stile stile, const QString &font, int dimensione, bool aCapo)
{
    ScriviRiga(editor, testo, stile, font, Qt::black, aCapo, J, dimensione);
}

void Courier(Editor &editor, const QString &testo, Stile stile, int dimensione, bool aCapo = true)
{
    Riga(editor, testo, stile, u"Courier New"_qs, dimensione, aCapo);
}

void RigaConteggio(Editor &editor, const QString &etichetta, const ContatoriSesso &c, Stile stile)
{
    // The pieces form one paragraph: just the last one ends the line. With no pieces nothing is
    // written, not even a break.
    const QStringList parti = PartiRigaConteggio(etichetta, c);
    for (int i = 0; i < parti.size(); ++i)
        Courier(editor, parti[i], stile, 10, i == parti.size() - 1);
}

} // namespace

void ScriviRiepilogoPatologie(Editor &editor, const ConteggioPatologie &conteggio, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const QString asterischi = u"  "_qs + QString(89, u'*');
    for (int i = 0; i < 2; ++i)
        Riga(editor, {}, s.StileNormale, u"Verdana"_qs, 12, true);
    Courier(editor, asterischi, s.StileNormale, 9);
    // Left open so that the title, in another font, continues on the same line.
    Courier(editor, u"  "_qs, s.StileNormale, 9, false);
    Riga(editor, u"  Patologie"_qs, s.StileGrassetto, u"Verdana"_qs, 12, true);
    Courier(editor, asterischi, s.StileNormale, 9);
    // The list is flat and printed in the order it comes; the kind of an entry decides its style
    // and size.
    for (const ConteggioPatologie::Voce &v : conteggio.Voci()) {
        switch (v.tipo) {
        case ConteggioPatologie::Voce::Separatore:
            Courier(editor, {}, s.StileNormale, 10);
            break;
        case ConteggioPatologie::Voce::Gruppo:
            Courier(editor, v.testo, s.StileGrassetto, 10);
            break;
        case ConteggioPatologie::Voce::Riga:
            Courier(editor, v.testo, s.StileNormale, 8);
            break;
        }
    }
}

core::Esito ScriviStatisticheDipendenti(Editor &editor, records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                        const QDate &da, const QDate &a, QStringList &avvisi,
                                        bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    FigureStatistiche f;
    if (core::Esito e = ContaFigureStatistiche(azienda, stabilimenti, da, a, f, avvisi, false); !e)
        return e;
    const auto vuota = [&] { Courier(editor, {}, s.StileNormale, 10); };
    vuota();
    vuota();
    RigaConteggio(editor, u"Numero complessivo dei dipendenti soggetti a sorveglianza sanitaria (*): "_qs,
                  f.sorveglianza.soggetti, s.StileNormale);
    RigaConteggio(editor, u"Numero complessivo dei dipendenti NON soggetti a sorveglianza sanitaria : "_qs,
                  f.sorveglianza.nonSoggetti, s.StileNormale);
    RigaConteggio(editor, u"Numero degli addetti visitati........: "_qs, f.visitati, s.StileNormale);
    vuota();
    Courier(editor, u"Età anagrafica (*): "_qs, s.StileNormale, 10, false);
    // Ends the line of the age heading, which was left open; it adds no blank line.
    vuota();
    // Labels and bands are offset by one: label 0 goes with fasce[1], label 1 with fasce[2].
    // fasce[0] has no label and is not printed here.
    for (int i = 0; i < EtichetteFasceEta().size(); ++i)
        RigaConteggio(editor, EtichetteFasceEta()[i], f.eta.fasce[size_t(i) + 1], s.StileNormale);
    vuota();
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
