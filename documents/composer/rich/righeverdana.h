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

} // namespace vorkan::documents
