#pragma once

#include "services/reports_data/datifatturaelettronica.h"

#include <QDate>
#include <QString>

#include <optional>

class QWidget;

namespace vorkan::records {
class TR_Azienda;
class TR_Stampe_Fattura_Opzioni;
} // namespace vorkan::records

// What the invoice print takes from billing, which lies above it: the print dialog
// "Stampa Fattura", the option frame of the invoice print window and the electronic
// invoice. Billing installs the implementation at start.
namespace vorkan::documents {

class FrameFattura;

// What a confirmed invoice print dialog gives the print.
struct SceltaStampaFattura {
    bool definitiva = false;
    std::optional<int> reparto; // only when a department was chosen
    QDate scadenza;             // none when null
    QDate data;
    int anno = 0;
    int numero = 0;
};

class ConsegnaFattura
{
public:
    virtual ~ConsegnaFattura() = default;
    // The dialog on the company and the stored options; true when confirmed (the options
    // then saved and `scelta` set), false leaving `scelta` as it was.
    virtual bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                            SceltaStampaFattura &scelta, QWidget *parent) = 0;
    // Writes the electronic invoice into `cartella` (its name in `file`); false, with the
    // reason in `errore` and nothing written, on a refusal.
    virtual bool CreaFatturaElettronica(const records::TR_Azienda &azienda,
                                        const services::reports::DatiFatturaElettronica &dati, const QString &cartella,
                                        QString &file, QString &errore) = 0;
    // The invoice option frame of the print window "Stampa Fattura", owned by `parent`.
    virtual FrameFattura *CreaFrameFattura(QWidget *parent) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraConsegnaFattura(ConsegnaFattura *implementazione);
// The installed implementation, or nullptr when none is.
ConsegnaFattura *GetConsegnaFattura();

// The invoice print's calls: through the installed implementation; while none is, the
// dialog tells "Funzione non ancora disponibile" and gives false, and the electronic
// invoice gives false with that text in `errore`.
[[nodiscard]] bool ApriStampaFatturaPrototipo(int azienda, records::TR_Stampe_Fattura_Opzioni &opzioni,
                                              SceltaStampaFattura &scelta, QWidget *parent = nullptr);
[[nodiscard]] bool CreaFatturaElettronica(const records::TR_Azienda &azienda,
                                          const services::reports::DatiFatturaElettronica &dati,
                                          const QString &cartella, QString &file, QString &errore);

} // namespace vorkan::documents
