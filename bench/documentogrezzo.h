#pragma once

// The raw side of the DOCX benchmarks: the package unzipped, its document part changed with
// pugixml and the parts zipped again at the office layer's compression level.

#include "core/files/archiviozip.h"
#include "documents/output/office/pacchetto.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <cstdlib>
#include <sstream>

namespace vorkan::bench {

template <class Modifica>
void RiscriviDocumentoGrezzo(const QString &sorgente, const QString &destinazione, Modifica modifica)
{
    QList<core::VoceZip> voci;
    if (!core::LeggiVociZip(sorgente, voci))
        std::abort();
    for (core::VoceZip &v : voci) {
        if (v.nome != u"word/document.xml"_qs)
            continue;
        pugi::xml_document doc;
        doc.load_buffer(v.dati.constData(), size_t(v.dati.size()));
        modifica(doc);
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw);
        v.dati = QByteArray::fromStdString(out.str());
    }
    if (!core::ScriviVociZip(destinazione, voci, false, documents::kLivelloCompressione))
        std::abort();
}

} // namespace vorkan::bench
