#pragma once

#include "core/base/listavalori.h"
#include "core/base/money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace vorkan::documents {

// One invoice line of the invoice from a template: the text and its values; a field a
// kind of line does not use stays at its default.
struct RigaFatturaModello {
    QString testo;
    int aliquotaIva = 0; // percent, 0 exempt
    core::Money prezzo;  // unit price, or the inspection's amount
    int quantita = 0;
    QDate data;
    int numero = 0;  // services: count, 0 none
    double ore = 0;  // services: hours, 0 none
};

// One row of the fitness-certificate receipt form: the employee, the job role and the
// date of the visit, the dates "dd/mm/yyyy".
struct RigaFirmaRicevutaIdoneita {
    QString nome;
    QString dataNascita;
    QString mansione;
    QString dataVisita;
};

// What the Word template engine fills a template with, in the order callers supply it.
struct TRichiestaDocWord {
    QString modello;             // full path of the template
    QString cartellaDestinazione;
    QString fileDestinazione;    // in and out: the protected file's name after protection
    int tipoUscita = 1;          // 1 office document; 2 to 5 PDF kinds, 3 for the advanced signature
    int codiceAzienda = 0;
    core::ListaValori lstszSegnalibri;
    bool impostaTutti = false;   // every listed bookmark written, an empty value clears it
    bool bFemmina = false;
    int nPagInizio = 0;          // 0 keeps the template's numbering
    std::optional<core::ListaValori> lstszSostituzioniUlterioriPrimaSostSegnalibri;
    std::optional<core::ListaValori> lstszSostituzioniUlterioriDopoSostSegnalibri;
    QDate inizioPeriodo;         // document 47
    QDate finePeriodo;
    int tipoDocumento = 0;
    int codiceVisita = 0;
    bool protocolloDaDipendente = false;         // document 56
    bool protocolloDaUltimaVisitaMedica = false; // document 56
    QString szFileFirmaDipendente;
    QString szFileDrugtest;
    QString szFileAudio;
    // Document 85.
    QList<RigaFatturaModello> righeEsami;
    QList<RigaFatturaModello> righeSopralluoghi;
    QList<RigaFatturaModello> righeServizi;
    QStringList righeVaccinazioni;
    core::Money prezzoVaccinazione;
    int aliquotaIvaVaccinazione = 0;
    QString szFileSpiro;
    bool nonStampareNumeroDipendenti = false; // document 61
    QList<RigaFirmaRicevutaIdoneita> righeFirmaRicevuta; // document 113
    int numeroPreventivo = 0;                 // document 116
    int annoPreventivo = 0;
};

} // namespace vorkan::documents
