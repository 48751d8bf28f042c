/*
 * Lists the scanners SANE finds and fills a drop-down list with their names. ElencoScanner starts
 * and ends a SANE session of its own on each call.
 */
#include "instruments/scanner.h"

#include "instruments/registro.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QComboBox>

#include <sane/sane.h>

namespace vorkan::instruments {

QStringList ElencoScanner()
{
    QStringList nomi;
    SANE_Int versione = 0;
    if (const SANE_Status s = sane_init(&versione, nullptr); s != SANE_STATUS_GOOD) {
        qCWarning(registroStrumenti).noquote() << "SANE not started:" << sane_strstatus(s);
        return nomi;
    }
    const SANE_Device **dispositivi = nullptr;
    if (const SANE_Status s = sane_get_devices(&dispositivi, SANE_TRUE); s != SANE_STATUS_GOOD)
        qCWarning(registroStrumenti).noquote() << "scanners not listed:" << sane_strstatus(s);
    else
        for (const SANE_Device **d = dispositivi; d && *d; ++d)
            nomi << QString::fromLocal8Bit((*d)->name);
    // The device list belongs to SANE and ends with the session, so the names are copied into
    // strings before this call.
    sane_exit();
    return nomi;
}

void CaricaListaScanner(QComboBox *lista)
{
    lista->clear();
    lista->addItems(ElencoScanner());
}

} // namespace vorkan::instruments
