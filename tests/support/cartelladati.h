#pragma once

#include <QString>

namespace vorkan::test {

// The test program's data folder. One generated source of each program defines it, so that
// the absolute path stays off the others: they then share compiled objects between
// checkouts and join the unity batches.
QString CartellaDati();

} // namespace vorkan::test
