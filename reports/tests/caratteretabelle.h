#pragma once

#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"

#include <QStringList>

namespace vorkan::test {

// The texts of the runs in the tables of a written document whose font is not carattere;
// "no runs" when its tables hold none.
inline QStringList RunConAltroCarattere(const QString &file, const QString &carattere)
{
    documents::TDocumentoWord letto;
    if (!letto.Apri(file))
        return {u"not opened"_qs};
    const pugi::xpath_node_set run = letto.Corpo().select_nodes("//w:tbl//w:r[w:t]");
    if (run.empty())
        return {u"no runs"_qs};
    QStringList altri;
    for (const pugi::xpath_node &r : run)
        if (QString::fromUtf8(r.node().child("w:rPr").child("w:rFonts").attribute("w:ascii").value()) != carattere)
            altri << documents::word::TestoRun(r.node());
    return altri;
}

} // namespace vorkan::test
