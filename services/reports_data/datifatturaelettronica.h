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
// The FatturaPA schema in the installation's data folder, with the signature schema it
// imports beside it.
inline const QString kSchemaFatturaPA = u"FatturaPA_1.2.1a.xsd"_qs;

// What one electronic invoice is made of.
struct DatiFatturaElettronica {
    core::DatiTitolare titolare;
    int numero = 0;
    // The transmission's progressive of a definitive file, which names it
    // (TestoProgressivoInvio).
    QString progressivoInvio;
    QDate data;
    QDate scadenza; // none when null
    // A provisional print writes IT<code>_<number>_PROVA.xml and never a definitive name.
    bool provvisoria = false;
    // The name written in the folder when not the file's own: the print's temporary name
    // until the invoice is registered.
    QString nomeFile;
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
    // The printed invoice's amounts, which the written lines must give again.
    CalcoloFattura calcolo;
    // The schema the text is validated against before it is kept.
    QString schema;
    // The stylesheet copied beside the file and named in it, when the templates' folder
    // holds it.
    QString cartellaPrototipi;
    QString foglioStile = kFoglioStileFatturaPredefinito;
};

// The file's name by the owner's VAT number, the transmitter's code:
// "IT<code>_<progressive>.xml" for a definitive file, "IT<code>_<number>_PROVA.xml" for a
// trial.
inline QString NomeFileFatturaElettronica(const DatiFatturaElettronica &dati)
{
    const QString inizio = u"IT"_qs + dati.titolare.partitaIva + u'_';
    return dati.provvisoria ? inizio + QString::number(dati.numero).rightJustified(5, u'0') + u"_PROVA.xml"_qs
                            : inizio + dati.progressivoInvio + u".xml"_qs;
}

} // namespace vorkan::services::reports
