#include "services/reports_data/lettura.h"

#include "core/base/costanti.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/registro.h"

namespace vorkan::services::reports {

using namespace core;

bool Leggi(Database *db, const ComandoSql &comando, const QString &cosa, QStringList &errori,
           const std::function<void(const Riga &)> &perRiga)
{
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(comando);
        for (int r = 0; r < rs.ContaRighe(); ++r)
            perRiga(Riga(&rs, r));
        return true;
    } catch (const fb::Error &e) {
        qCWarning(registroReport).noquote() << cosa << "not read:" << e.messaggio();
        errori << cosa + u" : "_qs + e.messaggio();
        return false;
    }
}

ComandoSql JoinVoce(const QString &alias, const QString &codice, TipoTabella tipo)
{
    ComandoSql c(u" LEFT OUTER JOIN TABELLE "_qs + alias + u" ON ("_qs + alias + u".CODICE = "_qs + codice + u" AND "_qs
                 + alias + u".TABELLA = "_qs);
    c.Parametro(QString::fromUtf16(NomiTipiTabella[size_t(tipo)])).Testo(u")"_qs);
    return c;
}

bool CaricaDipendentiAzienda(int azienda, const TFiltroDipendente &criterio, records::TRL_Dipendente &lista,
                             QStringList &errori)
{
    TFiltroDipendente filtro = criterio;
    filtro.SetCOD_AZI(azienda);
    // An empty list is no failure: only a last error is.
    if (!lista.Carica(filtro, {}, false) && !lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroReport).noquote() << "employees of company" << azienda << "not read:" << lista.GetUltimoErrore();
        errori << u"Dipendenti dell'azienda : "_qs + lista.GetUltimoErrore();
        return false;
    }
    return true;
}

} // namespace vorkan::services::reports
