#pragma once

#include "documents/output/office/libreoffice.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace vorkan::test {

// A flat spreadsheet of two sheets, "Foglio1" and "Foglio2".
inline constexpr const char *kModelloExcelPiatto = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2"
 office:mimetype="application/vnd.oasis.opendocument.spreadsheet"><office:body><office:spreadsheet>
<table:table table:name="Foglio1"><table:table-row><table:table-cell/></table:table-row></table:table>
<table:table table:name="Foglio2"><table:table-row><table:table-cell/></table:table-row></table:table>
</office:spreadsheet></office:body></office:document>
)";

// A workbook of two sheets, "Foglio1" and "Foglio2", as Excel 97 (or XLSX), made by
// LibreOffice from a flat spreadsheet.
inline void ScriviModelloExcel(const QString &file,
                               documents::FormatoConversione formato = documents::FormatoConversione::Xls)
{
    const QString fods = file + u".fods"_qs;
    QFile f(fods);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kModelloExcelPiatto);
    f.close();
    const core::Esito e = documents::ConvertiDocumento(fods, file, formato);
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString() << e.dettagli.toStdString();
    QFile::remove(fods);
}

} // namespace vorkan::test
