#include "core/base/apritorefile.h"

#include <QDebug>

namespace vorkan::core {

namespace {

class ApritoreLog final : public ApritoreFile
{
public:
    bool Apri(const QString &fileOIndirizzo, const QString &tipoContenuto) override
    {
        qInfo().noquote() << "[apertura]" << fileOIndirizzo << tipoContenuto;
        return false;
    }
};

ApritoreLog g_log;
ApritoreFile *g_apritore = nullptr;

} // namespace

void ImpostaApritoreFile(ApritoreFile *apritore) { g_apritore = apritore; }

ApritoreFile *GetApritoreFile() { return g_apritore ? g_apritore : &g_log; }

bool ApriFile(const QString &fileOIndirizzo, const QString &tipoContenuto)
{
    return GetApritoreFile()->Apri(fileOIndirizzo, tipoContenuto);
}

} // namespace vorkan::core
