#include "core/db/colonne.h"

#include "core/base/cp1252.h"

namespace vorkan::core {

QString TestoMemo(const Valore &valore, Database *db)
{
    if (valore.tipo() == Valore::Tipo::Binario && db && db->Charset() == fb::Charset::Win1252)
        return DecodificaCp1252(valore.toBytes());
    return valore.toString();
}

QString TagliaTesto(const QString &testo, int larghezza)
{
    if (larghezza <= 0 || testo.size() <= larghezza)
        return testo;
    qsizetype n = larghezza;
    if (testo.at(n - 1).isHighSurrogate())
        --n;
    return testo.left(n);
}

} // namespace vorkan::core
