#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>

// Small shared routines: texts, addresses, the VAT-number label, the environment,
// temporary names and the age of a file.
namespace vorkan::core {

// Sets pezzi to the parts of testo between occurrences of separatore: two separators
// in a row give an empty part, a trailing separator gives no empty last part, an empty
// text gives no part.
void DividiStringa(const QString &testo, QChar separatore, QStringList &pezzi);
// The text with every CR LF pair replaced by LF; lone CRs and LFs stay.
QString ConvertiFineRiga(const QString &testo);
// The reverse, for a memo's text going back to its record: every line break becomes CR LF
// (a CR LF pair stays one).
QString ConvertiFineRigaCrLf(const QString &testo);
// Splits an address into street, house number and letter. The number must start among
// the last seven characters: via is what stands before its first digit there (commas
// removed, trimmed), civico the digits from there, esponente the first letter A-Z after
// them, upper-cased. Without a digit there the whole address is the street and the
// other two are empty.
void SeparaIndirizzo(const QString &indirizzo, QString &via, QString &civico, QString &esponente);
// "C.O.E." under the San Marino rules, else "Partita IVA".
QString GetEtichettaPartitaIva(bool sanMarino);
// The value of an environment variable; empty when it is not set.
QString GetVariabileAmbiente(const QString &nome);
// The user's private temporary folder + yyyymmddhhnnsszzz of now + suffisso; empty
// when there is no private temporary folder.
QString GeneraNomeTemporaneoWindows(const QString &suffisso);

// What IsFileRecente measured.
struct TempiFile {
    QDateTime creazione;    // local time
    QString testoCreazione; // "dd/mm/yyyy hh:nn:ss"
    QString testoAdesso;    // "dd/mm/yyyy hh:nn:ss"
    qint64 secondi = 0;     // whole seconds between the two
};
// True when the file was created at most secondi whole seconds from now (core::Adesso). The creation
// time is the file's birth time where the file system keeps one, else its modification
// time; a modification time earlier than the birth time (times carried over by a copy
// or an unpacking) is taken instead, being when the content was made. False when the
// file's attributes cannot be read.
bool IsFileRecente(const QString &file, int secondi, TempiFile *tempi = nullptr);

} // namespace vorkan::core
