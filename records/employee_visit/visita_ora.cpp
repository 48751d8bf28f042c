/*
 * Saves a visit's time with one UPDATE on its VISITE row, found by code and company, and touches
 * m_ORA_VIS only once the commit has succeeded.
 */
#include "records/employee_visit/visita.h"

namespace vorkan::records {

using namespace core;

bool TR_Visita::SalvaORA_VIS(const QString &ora)
{
    SetUltimoErrore({});
    const QString valore = Taglia(&TR_Visita::m_ORA_VIS, ora);
    ComandoSql comando(u"UPDATE VISITE SET ORA_VIS = "_qs);
    comando.Parametro(valore).Testo(u" WHERE COD_VIS = "_qs).Parametro(m_COD_VIS).Testo(u" AND COD_AZI = "_qs);
    comando.Parametro(m_COD_AZI);
    OpzioniScrittura opzioni;
    // Any row count other than one gives a message, and an empty string accepts the write.
    opzioni.controlloRighe = [this](qint64 righe) -> QString {
        return righe == 1 ? QString() : u"La visita %1 non è in archivio."_qs.arg(m_COD_VIS);
    };
    try {
        Database *db = DatabaseDi(*this);
        UnitOfWork lavoro(db);
        db->Esegui(comando, opzioni);
        if (!lavoro.Commit()) {
            SetUltimoErrore(lavoro.Errore());
            return false;
        }
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return false;
    }
    // The member takes the value sent to the row, not the raw argument.
    m_ORA_VIS = valore;
    return true;
}

} // namespace vorkan::records
