// The delete of a visit with everything that belongs to it.

#include "records/employee_visit/visita.h"

#include "core/base/costanti.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_radion.h"

#include <QSet>

namespace vorkan::records {

using namespace core;

namespace {

// The visit's tables of this layer's records that the list of visit tables lacks.
QStringList tabelleMembriAggiunte()
{
    return {
        TR_Vis_RadIon(tstrNessuno).GetTabella(),  TR_Vis_Dia_Pri(tstrNessuno).GetTabella(),
        TR_Vis_Esaus(tstrNessuno).GetTabella(),   TR_Vis_Esa_Int(tstrNessuno).GetTabella(),
        TR_Vis_Rie_Tra(tstrNessuno).GetTabella(), TR_Vis_Tox_Alc(tstrNessuno).GetTabella(),
    };
}

} // namespace

bool TR_Visita::Cancella()
{
    if (GetStato() != tstrDelete)
        return TMyRecord::Cancella();
    SetUltimoErrore({});
    Database *db = DatabaseDi(*this);
    // The visit goes with all its rows or not at all.
    UnitOfWork lavoro(db);
    // The rows of the row being deleted, as its key lines name it.
    TFiltroVisita filtro;
    filtro.SetCodice(ValoreChiave(u"COD_VIS"_qs).toInt());
    filtro.SetCOD_AZI(ValoreChiave(u"COD_AZI"_qs).toInt());
    // A visit never saved has no rows of its own.
    if (filtro.GetCodice() != 0) {
        QString errore;
        const auto fallita = [&](const QString &motivo) {
            SetUltimoErrore(motivo);
            lavoro.Rollback();
            return false;
        };
        // Every module registered deletes its own rows, whatever the exam type says now.
        QSet<QString> deiModuli;
        for (int m = 0; m < NumeroModuliEsame; ++m) {
            const OperazioniModuloEsame *op = OperazioniModulo(ModuloEsame(m));
            if (!op)
                continue;
            deiModuli.insert(op->tabella);
            if (!op->cancellaPerVisita(db, filtro, errore))
                return fallita(errore);
        }
        QStringList tabelle = tabelleMembriAggiunte();
        for (const char16_t *tabella : TabelleVisita)
            tabelle.append(QString::fromUtf16(tabella));
        for (const QString &tabella : std::as_const(tabelle)) {
            if (tabella == GetTabella() || deiModuli.contains(tabella))
                continue;
            if (!EliminaRigheModulo(db, tabella, filtro, errore))
                return fallita(errore);
        }
    }
    return ConcludiCancellazione(*this, lavoro);
}

} // namespace vorkan::records
