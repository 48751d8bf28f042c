#pragma once

// The device-data files (GDT 2.10) that the lung-function and ECG programs exchange with
// the practice: each line is its length (3 digits, line end included), a 4-digit field id
// and the content, ended by CR LF, in code page 1252.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::instruments {

// The length part of a line: field id and content plus 5, with at least three digits.
QString LunghezzaRigaGDT(const QString &campo, const QString &contenuto);

// The patient of a request record.
struct PazienteGDT {
    QString cognome;
    QString nome;
    QDate nascita; // null: sent empty
    int sesso = 0; // 1 male, 2 female; any other is sent empty
    QString altezza;
    QString peso;
};

// The patient record: 8000 record type, 8100 the record's whole length in 5 digits, 9218
// version, 3000 patient number, 3101 surname, 3102 first name, 3103 birth date ddMMyyyy,
// 3110 sex, 3622 height, 3623 weight.
QByteArray ComponiRecordGDT(const QString &tipoRecord, const QString &numeroPaziente, const PazienteGDT &paziente);

struct RigaGDT {
    QString campo;
    QString contenuto;
};

// The lines of a GDT file, read whole: the field id at characters 4 to 7, the content from
// character 8 (the length part is not checked, as the programs write it loosely). False
// with a message naming the file and the line when the file cannot be read or a line is
// shorter than 7 characters; blank lines at the end are ignored.
[[nodiscard]] bool LeggiFileGDT(const QString &file, QList<RigaGDT> &righe, QString &errore);

} // namespace vorkan::instruments
