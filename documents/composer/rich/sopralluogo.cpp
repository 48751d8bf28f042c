/*
 * Writes the sheet in a fixed order: optional logo, letterhead, notes in bold, optional signature
 * picture and three blank lines. The Editor overload does the writing and returns at the first
 * picture error, without undoing what it has already written. The QTextDocument overload only
 * wraps it in a callback for ComponiDocumento.
 */
#include "documents/composer/rich/sopralluogo.h"

#include "documents/composer/rich/editor.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/scrittura.h"
#include "records/company/sopralluogo.h"

namespace vorkan::documents {

core::Esito ScriviSopralluogo(Editor &e, const records::TR_Azi_Sopralluogo &sopralluogo, int tipoDocumento,
                              const OpzioniSopralluogo &o)
{
    const StiliCarattere s = ImpostaStiliCarattere(o.risparmioInchiostro);
    // The notes and the blank lines all go through this helper, so they share one font and size;
    // only the style changes.
    const auto riga = [&](const QString &testo, Stile stile) {
        ScriviRiga(e, testo, stile, u"Verdana"_qs, Qt::black, true, J, 10);
    };
    if (o.stampaLogo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    OpzioniIntestazione intestazione;
    intestazione.stampaDatiMedico = intestazione.righeVuoteFinali = true;
    // anno is passed even when stampaAnno is false; the flag alone carries the user's choice.
    intestazione.stampaAnno = o.annoIntestazione;
    intestazione.anno = o.anno;
    ScriviIntestazione(e, tipoDocumento, intestazione);
    riga(sopralluogo.GetNOT_SOP(), s.StileGrassetto);
    riga({}, s.StileNormale);
    if (o.stampaFirmaAutografa) {
        if (core::Esito esito = InserisciFirmaMedicoAzienda(e, sopralluogo.GetCOD_AZI()); !esito)
            return esito;
    }
    for (int i = 0; i < 3; ++i)
        riga({}, s.StileNormale);
    return core::Esito::riuscito();
}

core::Esito ScriviSopralluogo(QTextDocument &documento, const records::TR_Azi_Sopralluogo &sopralluogo,
                              int tipoDocumento, const OpzioniSopralluogo &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviSopralluogo(editor, sopralluogo, tipoDocumento, opzioni);
    });
}

} // namespace vorkan::documents
