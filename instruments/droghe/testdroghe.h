#pragma once

// The DIA Reader's export of one drug test (root Export), read whole into values. The
// integer elements are kept as their texts; Intero reads one.

#include <QList>
#include <QString>

#include <optional>

namespace vorkan::instruments {

struct TXMLImageType {
    QString MT, ENC;
    QString testo; // base64 of a JPEG file
};

struct TXMLResultType {
    QString Status, ResultQuant, ResultQual, Unit, Property, Test, Control;
    QString testo;
};

struct TXMLAnalyteType {
    QString Id;
    QString Name;
    TXMLResultType Result;
    QString Error;
    TXMLImageType Image;
};
using TXMLAnalyteTypeList = QList<TXMLAnalyteType>;

// OperatorId, LocationCompany and Location of the report form.
struct TXMLOperatorIdType {
    QString Title, Content;
};
using TXMLLocationCompanyType = TXMLOperatorIdType;
using TXMLLocationType = TXMLOperatorIdType;

struct TXMLReportFormType {
    TXMLOperatorIdType OperatorId;
    TXMLLocationCompanyType LocationCompany;
    TXMLLocationType Location;
};

struct TXMLCassetteType {
    QString Id, Name, Error, SampleId, LotNo, NumberAnalytes, Comment1, Comment2;
    TXMLImageType Image;
    TXMLAnalyteTypeList Analyte;
};

struct TXMLExportType {
    QString NumberCassettes, When, AppPath, DataPath;
    TXMLReportFormType ReportForm;
    TXMLCassetteType Cassette;
};

// The 32-bit integer of an integer element's text (blanks around it allowed); nothing when
// the text is empty or no such number.
std::optional<int> Intero(const QString &testo);

// Reads the export file whole. False, with an Italian message naming the file and the fault
// in errore, when the file cannot be read, is not well-formed XML or has no root Export.
[[nodiscard]] bool CaricaExportTestDroghe(const QString &file, TXMLExportType &esportazione, QString &errore);

} // namespace vorkan::instruments
