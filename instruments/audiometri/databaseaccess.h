#pragma once

#include "core/files/filedatabase.h"

// The Access database files of the instruments' programs (AudioConsole's database, the
// practice's "Audiometria.mde"), read through libmdb. libmdb only reads, so there is no
// writer: the exchanges that would write rows report that this platform cannot.
namespace vorkan::instruments {

class LettoreDatabaseAccess final : public core::LettoreDatabaseStrumento
{
public:
    // A missing file fails with "Il file <file> non esiste.", one that libmdb does not
    // recognise with "Il file <file> non è un database di Access.".
    std::unique_ptr<core::DatabaseStrumento> Apri(const QString &file, QString &errore) override;
};

} // namespace vorkan::instruments
