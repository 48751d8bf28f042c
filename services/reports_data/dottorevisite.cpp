/*
 * Narrows a visit criterion to one doctor. A name to be matched by its beginning goes into the
 * filter's own signature field, while an exact name becomes a separate clause whose building may
 * read the database and fail.
 */
#include "services/reports_data/dottorevisite.h"

#include "core/db/fbclient.h"
#include "core/filters/filtri_visita.h"
#include "services/reports_data/registro.h"
#include "services/visitevisibili.h"

namespace vorkan::services::reports {

using namespace core;

bool CondizioneVisiteDottore(const TFiltroVisita &filtro, const DottoreVisite &dottore, const QString &cosa,
                             ComandoSql &condizione, QStringList &errori, Database *db)
{
    TFiltroVisita perDottore = filtro;
    // With esatto, a name made only of blanks becomes empty and narrows nothing.
    const QString nome = dottore.esatto ? dottore.nome.trimmed() : dottore.nome;
    if (!dottore.esatto)
        perDottore.SetFIRMA(nome);
    ComandoSql c = CondizioneFiltro(perDottore);
    if (dottore.esatto && !nome.isEmpty()) {
        try {
            AccodaAnd(c, ClausolaVisiteVisibili(nome, db));
        } catch (const fb::Error &e) {
            qCWarning(registroReport).noquote() << cosa << "not read:" << e.messaggio();
            errori << cosa + u" : "_qs + e.messaggio();
            return false;
        }
    }
    // Assigned last, so a failure leaves the caller's condition as it was.
    condizione = c;
    return true;
}

} // namespace vorkan::services::reports
