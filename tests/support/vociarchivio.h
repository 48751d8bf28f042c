#pragma once

#include "core/files/archiviozip.h"

#include <QString>
#include <QStringList>

namespace vorkan::test {

// The entry names of an archive in their stored order; none when it does not open.
inline QStringList VociArchivio(const QString &archivio)
{
    QString errore;
    core::Zip z = core::ApriZip(archivio, ZIP_RDONLY, errore);
    QStringList nomi;
    for (zip_int64_t i = 0; z && i < zip_get_num_entries(z.get(), 0); ++i)
        nomi << QString::fromUtf8(zip_get_name(z.get(), zip_uint64_t(i), 0));
    return nomi;
}

} // namespace vorkan::test
