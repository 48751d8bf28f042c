#include "core/files/letturapersonalizzazioni.h"

#include "core/base/conversioni.h"
#include "core/db/dm_ostrel.h"
#include "core/files/registro.h"

namespace vorkan::core {

QString LeggiPersonalizzazione(const QString &colonna, Database *db)
{
    try {
        if (!db && !DM_Ostrel)
            return {};
        Database *d = DatabaseOPredefinito(db);
        if (!d->IsOpen())
            return {};
        const fb::ResultSet rs = d->Seleziona(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
        const int i = rs.IndiceColonna(colonna);
        if (rs.ContaRighe() != 1 || i < 0)
            return {};
        return rs.valore(0, i).toString();
    } catch (const fb::Error &e) {
        // The lower folders take an unreadable setting as its default, the empty text.
        qCWarning(registroFile).noquote() << "Impostazione" << colonna << "non letta:" << e.messaggio();
        return {};
    }
}

bool LeggiFlagPersonalizzazione(const QString &colonna, Database *db)
{
    return LeggiPersonalizzazione(colonna, db) == u"S"_qs;
}

int LeggiTipoOffice(Database *db)
{
    return ConvertiCodiceInTipoOffice(LeggiPersonalizzazione(u"TIPO_OFFICE"_qs, db).left(1));
}

} // namespace vorkan::core
