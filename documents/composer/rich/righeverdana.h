#pragma once

// The runs most sections of the medical record are made of: Verdana, justified.

#include "documents/composer/rich/scrittura.h"

namespace vorkan::documents {

inline void RigaVerdana(Editor &editor, const QString &testo, Stile stile, bool aCapo, int dimensione = 9,
                        int interlinea = 0)
{
    ScriviRiga(editor, testo, stile, u"Verdana"_qs, Qt::black, aCapo, J, dimensione, interlinea);
}

// Empty paragraphs.
inline void RigheVuote(Editor &editor, int volte = 1, int interlinea = 0)
{
    for (int i = 0; i < volte; ++i)
        RigaVerdana(editor, {}, StilePiano, true, 9, interlinea);
}

// A medical-record heading in Georgia 12 on its own line after a blank one; the line is
// left open.
inline void TitoloCartella(Editor &editor, const QString &titolo, Stile stile)
{
    RigheVuote(editor);
    ScriviRiga(editor, titolo, stile, u"Georgia"_qs, Qt::black, false, J, 12);
}

// The Verdana 10 runs of a company letter: values in the bold style, the words between them
// plain, each run with its alignment, spacing and size.
struct RigheLettera {
    Editor &e;
    StiliCarattere s;
    RigheLettera(Editor &editor, bool risparmioInchiostro)
        : e(editor)
        , s(ImpostaStiliCarattere(risparmioInchiostro))
    { }
    void Riga(const QString &testo, Stile stile, bool aCapo, int allineamento = J, int interlinea = 0,
              int dimensione = 10)
    {
        ScriviRiga(e, testo, stile, u"Verdana"_qs, Qt::black, aCapo, allineamento, dimensione, interlinea);
    }
    void Testo(const QString &testo, int interlinea = 0) { Riga(testo, s.StileNormale, false, J, interlinea); }
    void Valore(const QString &testo, int interlinea = 0) { Riga(testo, s.StileGrassetto, false, J, interlinea); }
    void Vuote(int volte)
    {
        for (int i = 0; i < volte; ++i)
            Riga({}, s.StileNormale, true);
    }
};

} // namespace vorkan::documents
