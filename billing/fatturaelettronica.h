#pragma once

#include "core/identity/impostazioni_installazione.h"
#include "services/reports_data/calcolofattura.h"
#include "services/reports_data/fatturazione.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::records {
class TR_Azienda;
}

// The Italian electronic invoice (FatturaPA 1.2, transmission format FPR12) of a printed
// invoice: the owner sells, the company buys, the lines and amounts are those of the
// printed invoice (the one calculator), written beside the invoice document.
namespace vorkan::billing {

inline const QString kFoglioStileFatturaPredefinito = u"FoglioStileMorlavia.xsl"_qs;

// What one electronic invoice is made of.
struct DatiFatturaElettronica {
    core::DatiTitolare titolare;
    int numero = 0;
    QDate data;
    QDate scadenza; // none when null
    // A provisional print writes IT<code>_<number>_PROVA.xml and never a definitive name.
    bool provvisoria = false;
    // Exam groups under their description (`chiave`), in the order given.
    QList<services::reports::GruppoEsameFattura> esami;
    // Services under their description (`chiave`).
    QList<services::reports::ServizioFattura> servizi;
    int vaccinazioni = 0;
    core::Money prezzoVaccinazione;
    int ivaVaccinazione = 0;
    // Inspections; the description is "Sopralluogo del dd/mm/yyyy".
    QList<services::reports::SopralluogoFattura> sopralluoghi;
    services::reports::ImpostazioniCalcoloFattura impostazioni;
    // The stylesheet copied beside the file and named in it, when the templates' folder
    // holds it.
    QString cartellaPrototipi;
    QString foglioStile = kFoglioStileFatturaPredefinito;
};

// Writes the file into `cartella` and names it in `file`. Refused before anything is
// written, with the reason in `errore`: a field the schema requires that is missing or
// malformed ("Fattura elettronica non generata: <field> mancante o non valido (<value>)"),
// a pension-fund percentage that is no number, and a definitive file of the same name
// that already exists unless `sostituisci` (the user confirmed).
[[nodiscard]] bool CreaFatturaElettronica(const records::TR_Azienda &azienda, const DatiFatturaElettronica &dati,
                                          const QString &cartella, bool sostituisci, QString &file, QString &errore);

// The file name for the transmitter code and number ("IT01234567890_00007.xml").
QString NomeFileFatturaElettronica(const QString &codice, int numero, bool provvisoria);

} // namespace vorkan::billing
