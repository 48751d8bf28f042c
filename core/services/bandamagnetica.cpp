/*
 * Cuts the typed text at fixed positions, has the fiscal code decoded, and gathers all failed
 * checks into one text, so the parts that were read stay available when the result is false.
 */
#include "core/services/bandamagnetica.h"

namespace vorkan::core {

bool LeggiBandaMagnetica(const QString &banda, DatiBandaMagnetica &dati, Database *db)
{
    dati = {};
    const QString testo = banda.toUpper();
    dati.codiceFiscale = testo.mid(1, 16);
    const QString resto = testo.mid(17);
    // "DE LUCA  ANNA" splits at the first double blank into "DE LUCA" and "ANNA"; single blanks
    // stay inside a name.
    const qsizetype separatore = resto.indexOf(u"  "_qs);
    if (separatore >= 0) {
        dati.cognome = resto.left(separatore).trimmed();
        dati.nome = resto.mid(separatore + 2).trimmed();
    } else {
        // The surname stays empty here, so nominativo does too and the check below fails.
        dati.nome = testo.mid(1).trimmed();
    }
    if (!dati.cognome.isEmpty() && !dati.nome.isEmpty())
        dati.nominativo = dati.cognome + u' ' + dati.nome;
    dati.decodifica = DecodificaCodiceFiscale(dati.codiceFiscale, db);
    const LuogoNascita &luogo = dati.decodifica.luogo;
    if (dati.nominativo.isEmpty())
        dati.errore += u"\r\nNominativo non valorizzato"_qs;
    if (luogo.Illeggibile())
        dati.errore += u"\r\n"_qs + QString::fromUtf16(TestoLuogoNonLetto) + u" : "_qs + luogo.errore;
    else if (luogo.comune.isEmpty() && luogo.nazione.isEmpty())
        dati.errore += u"\r\nComune e Naziond di nascita non valorizzato"_qs;
    if (!dati.decodifica.valido)
        dati.errore += u"\r\nData di nascita non valorizzata"_qs;
    return dati.errore.isEmpty();
}

} // namespace vorkan::core
