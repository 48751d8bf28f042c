// The drug-test reader's log, whose last line names the test's PDF, and that PDF's time check.
#include "fuzz/ingresso.h"
#include "instruments/droghe/filediareader.h"

#include <QDateTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString pdf = vorkan::instruments::PdfDaDataLog(vorkan::fuzz::FileDiIngresso(dati, quanti, u"DataLog.scsv"_qs));
    (void)vorkan::instruments::ControllaOrarioPdf(pdf, QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    return 0;
}
