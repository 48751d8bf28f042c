#pragma once

#include "core/identity/impostazioni_installazione.h"
#include "services/reports_data/calcolofattura.h"
#include "services/reports_data/fatturazione.h"

#include <QDate>
#include <QList>
#include <QString>

// What the electronic invoice of a printed invoice is made of, as the invoice print hands
// it over to the writer (billing's CreaFatturaElettronica).
namespace vorkan::services::reports {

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
    QList<GruppoEsameFattura> esami;
    // Services under their description (`chiave`).
    QList<ServizioFattura> servizi;
    int vaccinazioni = 0;
    core::Money prezzoVaccinazione;
    int ivaVaccinazione = 0;
    // Inspections; the description is "Sopralluogo del dd/mm/yyyy".
    QList<SopralluogoFattura> sopralluoghi;
    ImpostazioniCalcoloFattura impostazioni;
    // The stylesheet copied beside the file and named in it, when the templates' folder
    // holds it.
    QString cartellaPrototipi;
    QString foglioStile = kFoglioStileFatturaPredefinito;
};

} // namespace vorkan::services::reports
