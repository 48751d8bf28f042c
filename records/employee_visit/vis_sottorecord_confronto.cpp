// The import merges of the visit sub-records of vis_sottorecord.h.
#include "core/base/date.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::records {

using core::IsDataZero;

int TR_Vis_Rischio::ConfrontaImportazione(const TR_Vis_Rischio &importato, QStringList *log)
{
    // A different risk code ends the merge with 1 before any column is compared, so neither this
    // row nor the log changes.
    if (GetCOD_RIS() != importato.GetCOD_RIS())
        return 1;
    return ConfrontaColonne(*this, importato, log);
}

// No column is compared: the answer is 1 whatever the two rows hold, and the log stays as it was.
int TR_Vis_Protezione::ConfrontaImportazione(const TR_Vis_Protezione &, QStringList *) { return 1; }

int TR_Vis_Prg_Srv_San::ConfrontaImportazione(const TR_Vis_Prg_Srv_San &importato, QStringList *log)
{
    // 1 covers two cases: another exam, or the same exam with an equal deadline. Exam 5 with
    // deadline 3 against exam 5 with deadline 4 passes, takes over the 4 and returns 2.
    if (m_COD_ESA != importato.m_COD_ESA || m_COD_SCA == importato.m_COD_SCA)
        return 1;
    AggiungiLog(log, u"Visita - Scadenza modificata"_qs);
    m_COD_SCA = importato.m_COD_SCA;
    return 2;
}

int TR_Vis_Vaccinazione::ConfrontaImportazione(const TR_Vis_Vaccinazione &importato, QStringList *log)
{
    if (m_COD_VAC != importato.m_COD_VAC)
        return 1;
    return ConfrontaColonne(*this, importato, log);
}

int TR_Vis_Lav_Prec::ConfrontaImportazione(const TR_Vis_Lav_Prec &importato, QStringList *log)
{
    // The dates and the period tell the job; no date either way is the same.
    if (!core::StessaData(m_DAT_INI, importato.m_DAT_INI) || !core::StessaData(m_DAT_FIN, importato.m_DAT_FIN)
        || m_PERIODO != importato.m_PERIODO)
        return 1;
    return ConfrontaColonne(*this, importato, log);
}

int TR_Vis_Mal_Pro::ConfrontaImportazione(const TR_Vis_Mal_Pro &importato, QStringList *log)
{
    // No key is tested first, so the caller decides which two rows belong together.
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
