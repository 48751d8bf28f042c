#include "core/base/apritorefile.h"

#include <QDebug>

namespace vorkan::core {

namespace {

ApritoreFile *g_apritore = nullptr;

} // namespace

void RegistraApritoreFile(ApritoreFile *implementazione) { g_apritore = implementazione; }

ApritoreFile *GetApritoreFile() { return g_apritore; }

bool ApriFile(const QString &fileOIndirizzo, const QString &tipoContenuto)
{
    if (!g_apritore) {
        qInfo().noquote() << "[apertura]" << fileOIndirizzo << tipoContenuto;
        return false;
    }
    return g_apritore->Apri(fileOIndirizzo, tipoContenuto);
}

} // namespace vorkan::core
