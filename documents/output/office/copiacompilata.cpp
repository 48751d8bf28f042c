/*
 * Fills a Word template and writes the result elsewhere. The order matters: pictures are decoded,
 * the template is opened, texts go in, then pictures, and Salva comes last as the only step given
 * destinazione, so an earlier return leaves that file alone.
 */
#include "documents/output/office/copiacompilata.h"

#include "documents/output/office/documentoword.h"

#include <QImageReader>

namespace vorkan::documents {

using core::Esito;

Esito CompilaCopiaDocumentoWord(const QString &modello, const QString &destinazione,
                                const QList<core::ModelliUfficio::TestoSegnalibro> &testi,
                                const QList<core::ModelliUfficio::ImmagineSegnalibro> &immagini)
{
    // A picture that only its header describes would fail half-way through the document.
    for (const core::ModelliUfficio::ImmagineSegnalibro &i : immagini)
        if (QImageReader lettore(i.file); lettore.read().isNull())
            return Esito::fallito(u"L'immagine "_qs + i.file + u" non esiste o non è un'immagine valida."_qs,
                                  lettore.errorString());
    TDocumentoWord word;
    if (Esito e = word.Apri(modello); !e)
        return e;
    for (const core::ModelliUfficio::TestoSegnalibro &t : testi)
        word.ImpostaSegnalibro(t.testo, t.segnalibro, t.sostituisci);
    // The first picture's bookmark decides for the whole list. With pictures for A and B, a
    // template without A is saved with its texts only, while one with A but not B fails.
    if (!immagini.isEmpty() && word.EsisteSegnalibro(immagini.first().segnalibro))
        for (const core::ModelliUfficio::ImmagineSegnalibro &i : immagini) {
            if (!word.EsisteSegnalibro(i.segnalibro))
                return Esito::fallito(u"Il segnalibro "_qs + i.segnalibro + u" non è presente nel documento "_qs
                                      + modello + u'.');
            if (Esito e = word.InserisciImmagineSegnalibro(i.file, i.segnalibro, i.fattore, i.fattore); !e)
                return e;
        }
    return word.Salva(destinazione);
}

} // namespace vorkan::documents
