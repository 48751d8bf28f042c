#pragma once

#include "exchange/controlliimportazione.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {
class TR_Dip_Storico;
}

// The one insertion of an employee row of the bulk imports, with its log blocks.
namespace vorkan::exchange {

// The values an importer hands over; dates as the checks left them ("dd/mm/yyyy" or
// empty), codes 0 when none.
struct RigaDipendenteImportato {
    int codiceAzienda = 0;
    int codiceReparto = 0;
    int sesso = 0;
    QString cognome;
    QString nome;
    QString nominativo;
    QString comuneNascita;
    QString provinciaNascita;
    QString dataNascita;
    QString codiceFiscale;
    QString comuneResidenza;
    QString provinciaResidenza;
    QString indirizzo;
    QString telefono;
    QString medicoCurante;
    QString comuneMedico;
    QString provinciaMedico;
    QString indirizzoMedico;
    QString telefonoMedico;
    QString dataAssunzione;
    int mansione = 0;
    QString nazionalita;
    QString email;
};

struct EsitoInserimento {
    bool inserito = false;
    int codiceDipendente = 0; // 0 unless inserted
};

// How many rows an import inserted, refused and updated.
struct ContatoriImportazione {
    int inseriti = 0;
    int nonInseriti = 0;
    int aggiornati = 0;
};

// The employee's history row of the values, dated 01/01/1900 (valid at any date), not saved.
std::unique_ptr<records::TR_Dip_Storico> StoricoDipendenteImportato(const RigaDipendenteImportato &riga,
                                                                    int codiceDipendente,
                                                                    CacheImportazioneDipendenti &cache);

// Appends to the log the block of 95 "=", the header, the same line and an empty line
// (left out without rigaVuota).
void AccodaBloccoLog(QStringList &log, const QString &intestazione, bool rigaVuota = true);
// Appends "Errore in comando SQL : " and the reason to the errors, after " + " when they
// hold some already.
void AccodaErroreComando(QString &errori, const QString &motivo);

// Inserts the employee with his first history row (dated 01/01/1900, so valid at any
// date) in one unit of work: a history row that cannot be saved takes the employee back
// with it. An empty full name is refused, and so is a row whose errors the checks filled
// (a surname without a first name). With a birth date, an employee of the same
// name and birth date in the company, or in another one, is warned about and inserted
// all the same. Without surname and first name the full name is split (DividiNominativo).
// A date of ten characters that is no date, or a database error, refuses the row with
// "Errore in comando SQL : " and the reason. Appends the error block and the warning block
// to the log, each when its text is not empty.
EsitoInserimento InserisciDipendenteImportato(const RigaDipendenteImportato &riga, QString &errori,
                                              QString &avvertimenti, QStringList &log,
                                              CacheImportazioneDipendenti &cache);

} // namespace vorkan::exchange
