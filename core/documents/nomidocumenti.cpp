/*
 * Builds a document's file name from a catalogue title, a tail (number, period, free name, date)
 * and a print stamp. The kind decides first which tail and stamp exist; the studio's settings then
 * decide how the pieces are joined. The result is cleaned as a file name at the very end, so the
 * pieces can be joined raw. A kind without a name shows an error but does not stop the build.
 */
#include "core/documents/nomidocumenti.h"

#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"
#include "core/identity/catalogodocumenti.h"

#include <algorithm>
#include <array>

namespace vorkan::core {

namespace {

// Kinds that no print routine names through this builder.
constexpr std::array kTipiNonImplementati = {17, 26, 27, 31, 32, 39, 40, 44, 62, 64, 65,
                                             76, 79, 88, 94, 104, 105, 106, 107, 115, 116};

bool IsTipoNonImplementato(int tipo)
{
    // The range test covers kinds outside the catalogue, so zero, negative or too large values
    // take the same error path as the listed ones.
    return tipo <= 0 || tipo > NumeroTipiDocumento
        || std::find(kTipiNonImplementati.begin(), kTipiNonImplementati.end(), tipo) != kTipiNonImplementati.end();
}

QString Giorno(const QDate &d) { return FormattaData(u"ddmmyyyy"_qs, false, d); }

} // namespace

QString GeneraNomeDocumento(int tipo, int tipoVisita, const QString &numero, const QDate &dataDocumento,
                            const QDate &inizioPeriodo, const QDate &finePeriodo, const QString &nome,
                            bool numeroPrima, bool stampatoIl, const QDate &oggi)
{
    // Taken before the kind is checked, because an unsupported kind still returns its title.
    const QString titolo = GetTitoloDocumento(tipo, false, false, tipoVisita, true);
    const QString stampato = u" STAMPATO IL "_qs + Giorno(oggi.isValid() ? oggi : core::Oggi());
    const bool conData = !IsDataZero(dataDocumento);
    const QString del = conData ? u" DEL "_qs + Giorno(dataDocumento) : QString();
    const bool fattura = tipo == 4 || tipo == 85;

    QString coda;
    QString stampa;
    if (IsTipoNonImplementato(tipo)) {
        MostraMessaggio(u"Tipo documento non implementato in funzione Utilita_Oggetti.GeneraNomeDocumento"_qs,
                        {mbOk}, TipoMessaggio::Errore);
    } else if (fattura) {
        const QString periodo = u" PERIODO DAL "_qs + Giorno(inizioPeriodo) + u" AL "_qs + Giorno(finePeriodo);
        // With number 12 and January 2024 the first form gives " NR 12-2024 PERIODO DAL 01012024
        // AL 31012024", the year being that of the period's start; the second puts the period
        // first, then " NR 12" and the document date.
        if (numeroPrima) {
            if (!numero.isEmpty())
                coda = u" NR "_qs + numero + u'-' + FormattaData(u"yyyy"_qs, false, inizioPeriodo);
            coda += periodo;
        } else {
            coda = periodo;
            if (!numero.isEmpty())
                coda += u" NR "_qs + numero;
            coda += del;
        }
        // Invoices carry the stamp whatever stampatoIl says; that flag counts in the last branch
        // alone.
        stampa = stampato;
    } else if (tipo == 9 || tipo == 43) {
        stampa = stampato;
    } else if (tipo == 14 || tipo == 42 || tipo == 46 || tipo == 54) {
        // Covers and lists carry no date.
    } else {
        // The free name goes in capitals and no blank is put between it and the title.
        coda = (tipo == 60 ? nome.toUpper() : QString()) + del;
        if (stampatoIl)
            stampa = stampato;
    }

    QString risultato;
    if (!Personalizzazione(&PersonalizzazioniStudio::GetNOM_FIL_DAT)) {
        risultato = titolo + coda + stampa;
    } else {
        // For this customer invoices keep the classic order, without the date in front.
        if (fattura && IsClienteVelmora()) {
            risultato = titolo + coda;
        } else {
            if (conData)
                risultato = FormattaData(u"yyyy_mm_dd"_qs, false, dataDocumento) + u' ';
            // Only invoices keep their tail when the name begins with the date.
            risultato += titolo + (fattura ? coda : QString());
        }
        // In this mode the stamp needs its own setting as well, and stays empty for kinds that set
        // none above.
        if (Personalizzazione(&PersonalizzazioniStudio::GetNOM_FIL_STA))
            risultato += stampa;
    }
    return PulisciNomeFile(risultato);
}

} // namespace vorkan::core
