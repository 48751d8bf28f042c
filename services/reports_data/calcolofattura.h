#pragma once

#include "core/base/money.h"
#include "services/reports_data/fatturazione.h"

#include <QList>
#include <QString>

// The amounts of one invoice, computed once for every output that shows them (the
// printed invoice, its bookmarks and the electronic invoice), so that they agree.
namespace vorkan::services::reports {

// One line of an invoice: its amount before VAT and its VAT rate (0 for a line without VAT).
struct RigaCalcoloFattura {
    core::Money imponibile;
    int aliquota = 0;
};

// What of the practice settings and switches the amounts depend on.
struct ImpostazioniCalcoloFattura {
    bool cassaPrevidenza = false;  // GEST_CASSA_PREV
    QString percentualeCassa;      // PERC_CASSA_PREV, as stored
    bool ritenutaAcconto = false;  // GES_RITENUTA_ACCONTO
    bool senzaBollo = false;       // VarianteFatturaSenzaBollo
};

// The lines of one VAT rate: their amount with its share of the pension-fund
// contribution, each rounded to cents once, and the VAT on both rounded to cents.
struct RiepilogoAliquota {
    int aliquota = 0;
    core::Money righe;
    core::Money contributo;
    core::Money imponibile; // righe + contributo
    core::Money imposta;
    QString natura; // of the rate's first line
};

// The Natura of a line: "N4" for a line without VAT, none otherwise.
QString NaturaIva(int aliquota);

struct CalcoloFattura {
    core::Money imponibile; // the sum of the lines (each to cents)
    core::Money percentualeCassa;
    core::Money contributoCassa;
    QList<RiepilogoAliquota> riepiloghi; // by rate, in the order the lines first show them
    core::Money iva;
    core::Money ritenuta;
    core::Money righeSenzaIva;
    core::Money bollo;
    core::Money totaleDocumento; // imponibile + contributo + iva
    core::Money nettoAPagare;    // totaleDocumento - ritenuta + bollo
};

// The withholding rate on the taxable amount and the stamp duty with the threshold the
// lines without VAT must exceed.
inline constexpr core::Money kPercentualeRitenuta = core::Money::FromUnits(200000);
inline constexpr core::Money kBollo = core::Money::FromUnits(20000);
inline constexpr core::Money kSogliaBollo = core::Money::FromUnits(774700);

// False, with "Percentuale cassa previdenza non valida nelle personalizzazioni: <value>"
// in `errore`, when the contribution is on and its percentage is no amount.
[[nodiscard]] bool CalcolaFattura(const QList<RigaCalcoloFattura> &righe, const ImpostazioniCalcoloFattura &impostazioni,
                                  CalcoloFattura &calcolo, QString &errore);

// How many units a service line bills: (number, or 1 when 0) x (hours, or 1 when 0), the
// hours read to four decimals once.
core::Money QuantitaFattura(int numero, double ore);
core::Money QuantitaServizio(const ServizioFattura &servizio);
// A line's amount: price x quantity rounded half away from zero to cents.
core::Money ImportoRigaFattura(core::Money prezzo, core::Money quantita);

// The lines of the collected items: exam groups (visits x price), services (quantity x
// price), inspections, and the vaccinations as one line (count x price).
QList<RigaCalcoloFattura> RigheCalcoloFattura(const QList<GruppoEsameFattura> &esami,
                                              const QList<ServizioFattura> &servizi,
                                              const QList<SopralluogoFattura> &sopralluoghi, int vaccinazioni,
                                              core::Money prezzoVaccinazione, int ivaVaccinazione);

} // namespace vorkan::services::reports
