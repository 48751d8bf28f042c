#pragma once

#include <QStringList>

namespace vorkan::documents {
class TExcel;
}

// The two older sheets the one-company window fills: the Allegato 3B in the 2012 layout
// and the San Marino anonymous health report. As CompilaExcelAllegato3B: warnings are
// appended to avvisi, a failed write is shown and gives false.
namespace vorkan::statutory {

struct TOggetto_Allegato3B_2008;
class TOggetto_Allegato3B_2016;

// The risk codes of the 2012 sheet's rows, in their order.
inline constexpr int kRischiFoglio2012[] = {1, 2, 3, 4, 19, 21, 5, 6, 7, 8, 9, 10, 11, 20, 13, 14, 15, 16, 18};

bool CompilaExcelAllegato3B2012(documents::TExcel *excel, const TOggetto_Allegato3B_2016 &dati, QStringList &avvisi,
                                const QStringList &giudiziNonDefiniti);

// With protocollo the protocol lines from B37, one a row; with totali an exam line (six
// leading blanks) is followed by " : " and its count.
bool CompilaExcelRelazioneAnonima(documents::TExcel *excel, const TOggetto_Allegato3B_2008 &dati, bool protocollo,
                                  bool totali, QStringList &avvisi);

} // namespace vorkan::statutory
