#pragma once

#include "core/files/cartelle.h"

#include <QDirIterator>
#include <QStringList>

namespace vorkan::test {

// Every PDF below the documents folder, sorted.
inline QStringList PdfDocumenti()
{
    QStringList nomi;
    for (QDirIterator i(core::GetCartellaDocumenti(), {u"*.PDF"_qs}, QDir::Files, QDirIterator::Subdirectories);
         i.hasNext();)
        nomi << i.next();
    nomi.sort();
    return nomi;
}

} // namespace vorkan::test
