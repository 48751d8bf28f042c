/*
 * Looks up a company or an employee by code with one parameterised SELECT, on the given database
 * or the default one, and makes a display text from the first row.
 */
#include "core/db/nomi.h"

#include "core/base/date.h"
#include "core/db/database.h"

namespace vorkan::core {

QString GetNomeAzienda(qint64 codiceAzienda, Database *db)
{
    ComandoSql c;
    c.Testo(u"SELECT NOM_AZI FROM AZIENDE WHERE COD_AZI = "_qs).Parametro(codiceAzienda);
    const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
    return rs.ContaRighe() ? rs.valore(0, 0).toString() : QString();
}

QString GetNomeDipendenteDataNascita(qint64 codiceDipendente, Database *db)
{
    ComandoSql c;
    c.Testo(u"SELECT NOM_DIP, DAT_NAS FROM DIPENDENTI WHERE COD_DIP = "_qs).Parametro(codiceDipendente);
    const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
    // Tested before row 0 is read, so a missing employee gives an empty text and not a lone blank.
    if (!rs.ContaRighe())
        return {};
    return rs.valore(0, 0).toString() + u' ' + FormattaData(u"ddmmyyyy"_qs, false, rs.valore(0, 1).toDate());
}

} // namespace vorkan::core
