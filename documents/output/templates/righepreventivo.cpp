/*
 * Turns a quote's stored rows into the first table of its Word document. The rows are loaded by
 * the year and number in the request, and each one is given a text, an amount and a pricing mode.
 * The table is kept ahead of the data: a row is added before the loop and another after each quote
 * row, so there is always a row to write into, and the surplus is cut at the end. The first
 * failing step ends the work and its error goes back to the caller, with the rows written so far
 * left in the document.
 */
#include "documents/output/templates/righepreventivo.h"

#include "core/base/conversioni.h"
#include "core/codes/tabelle.h"
#include "documents/composer/formatinumeri.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/templates/richiestaword.h"
#include "records/company/preventivi.h"

namespace vorkan::documents {

using core::Esito;

namespace {

// Blanks around the mark are ignored, so " X " counts, but a lowercase "x" does not.
bool Segnato(const QString &valore) { return valore.trimmed() == u"X"; }

} // namespace

// PRESTAZ plays two parts here: for type V it is pasted into the sentence as it stands, for S and
// E it is the key of the description to look up. Only those two lookups can make the result
// nullopt, so a V row needs no database.
std::optional<QString> TestoRigaPreventivo(const records::TR_Prev_Pres &riga, QString &errore, core::Database *db)
{
    // Starts as a present but empty text, not as nullopt, so that a row of another type passes the
    // check below and can still receive its marks.
    std::optional<QString> testo = QString();
    const QString tipo = riga.GetTIP_PRE().trimmed();
    if (tipo == u"V")
        testo = u"Visita medica generale onnicomprensiva (preventiva e/o periodica) con rilascio di certificazione di "
                "idoneità specifica alla mansione di "_qs
                + riga.GetPRESTAZ();
    else if (tipo == u"S")
        testo = core::DescrizioneEstesaServizio(riga.GetPRESTAZ(), errore, db);
    else if (tipo == u"E")
        testo = core::DescrizioneEstesaEsame(riga.GetPRESTAZ(), errore, db);
    // Tested before the marks are added, because *testo must not be dereferenced when a lookup
    // failed.
    if (!testo)
        return std::nullopt;
    QStringList segni;
    if (Segnato(riga.GetUNO()))
        segni << u"*"_qs;
    if (Segnato(riga.GetDUE()))
        segni << u"**"_qs;
    if (!segni.isEmpty())
        *testo += u' ' + segni.join(u'/');
    return testo;
}

Esito RighePreventivo(TDocumentoWord &documento, const TRichiestaDocWord &richiesta, core::Database *db)
{
    if (documento.ContaTabelle() == 0)
        return Esito::riuscito();
    TTabellaWord t;
    if (Esito e = documento.Tabella(1, t); !e)
        return e;
    records::TRL_Prev_Pres righe(db);
    // No rows reads as false with no error.
    if (!righe.CaricaPerPreventivo(richiesta.annoPreventivo, richiesta.numeroPreventivo)
        && !righe.GetUltimoErrore().isEmpty())
        return Esito::fallito(righe.GetUltimoErrore());
    // This extra row keeps the table one row ahead of the writing. From a one-row template, three
    // quote rows give 1 + 1 + 3 = 5 rows: 1 to 3 are filled, 4 and 5 are the spare ones.
    if (Esito e = t.AggiungiRiga(); !e)
        return e;
    for (int i = 0; i < righe.Conta(); ++i) {
        const records::TR_Prev_Pres &riga = *righe.Elemento(i);
        // The list counts from 0, the table's rows and columns from 1.
        const int r = i + 1;
        QString errore;
        const std::optional<QString> testo = TestoRigaPreventivo(riga, errore, db);
        if (!testo)
            return Esito::fallito(errore);
        if (Esito e = t.ScriviCella(r, 1, *testo); !e)
            return e;
        if (Esito e = t.ScriviCella(r, 2, FormattaImporto(riga.GetPREZZO()) + u" €"_qs); !e)
            return e;
        if (Esito e = t.ScriviCella(r, 3, core::DecodificaTipoTariffazione(riga.GetPERIODICITA().trimmed())); !e)
            return e;
        // Added after the last quote row too, which is why the number of spare rows does not
        // depend on the length of the quote.
        if (Esito e = t.AggiungiRiga(); !e)
            return e;
    }
    // Must come before the removal: with no quote rows, a one-row template holds just two rows
    // here, and the loop below would delete both.
    if (righe.Conta() == 0)
        return Esito::riuscito();
    // The count is read again on each pass because the first deletion shortens the table: with 5
    // rows it removes row 5, then row 4.
    for (int i = 0; i < 2; ++i)
        if (Esito e = t.EliminaRiga(t.ContaRighe()); !e)
            return e;
    return Esito::riuscito();
}

} // namespace vorkan::documents
