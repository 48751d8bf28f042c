/*
 * Stores a department and its five lists by deleting the old rows and inserting the current ones,
 * list by list. A shared flag and error text carry the first failure through the steps, and each
 * later step does nothing once the flag is down. The unit of work lives in an inner block, so that
 * it has ended before the codes are put back on the record and its rows.
 */
#include "services/salvareparto.h"

#include "core/base/avanzamento.h"
#include "core/db/ripristinosalvataggio.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"

#include <initializer_list>
#include <type_traits>

namespace vorkan::services {

using namespace records;

core::Esito SalvaRepartoConListe(TR_Reparto &reparto, const ListeReparto &liste, int codiceMemorizzato)
{
    core::Database *db = reparto.GetDatabase();
    // The save can give a new department its code, so the earlier one is kept for the way back.
    const int codicePrima = reparto.GetCOD_REP();
    // The array behind the list lives as long as elenchi, so it can be walked again after the
    // block.
    const std::initializer_list<core::TMyRecordList *> elenchi{liste.mansioni, liste.programma, liste.rischi,
                                                               liste.vaccinazioni, liste.descrizioni};
    // Error and flag are declared outside the block because they are read after the unit has
    // ended.
    QString errore;
    bool ok = false;
    {
        core::UnitOfWork unita(db);
        // Declared after the unit: a rollback gives every record back its state and keys.
        core::RipristinoSalvataggio ripristino(unita);
        ripristino.Ricorda(&reparto);
        for (const core::TMyRecordList *l : elenchi)
            ripristino.RicordaLista(*l);

        ok = core::SalvaRecord(&reparto, false, true);
        if (!ok)
            errore = reparto.GetUltimoErrore();
        const int codice = reparto.GetCOD_REP();
        core::TFiltroReparto filtro;
        // The deletes look for the code the rows were stored under, while the inserts use the code
        // the record has after its save.
        filtro.SetCodice(codiceMemorizzato);
        // A department stored before loses its rows first; each list's rows then go in anew.
        auto salva = [&](auto &lista, const QString &didascalia) {
            // Keeps the first error: later lists neither run nor overwrite it.
            if (!ok)
                return;
            core::GetAvanzamento().ImpostaTesti(didascalia, {}, {});
            if (codiceMemorizzato != 0) {
                // A separate list of the same type does the deleting, so the caller's rows are not
                // touched by it.
                std::remove_reference_t<decltype(lista)> memorizzate(db);
                // False with an empty error text means there was nothing to delete, and the
                // inserts go on.
                if (!memorizzate.EliminaPerReparto(filtro) && !memorizzate.GetUltimoErrore().isEmpty()) {
                    errore = memorizzate.GetUltimoErrore();
                    ok = false;
                    return;
                }
            }
            for (int i = 0; i < lista.Conta(); ++i) {
                auto *r = lista.Elemento(i);
                r->SetStato(core::tstrInsert);
                r->SetCOD_REP(codice);
                if (!core::SalvaRecord(r, false, false)) {
                    errore = r->GetUltimoErrore();
                    ok = false;
                    return;
                }
            }
        };
        salva(*liste.mansioni, u"Salvataggio dati mansioni del reparto"_qs);
        salva(*liste.programma, u"Salvataggio dati protocolli del reparto"_qs);
        salva(*liste.rischi, u"Salvataggio dati rischi del reparto"_qs);
        salva(*liste.vaccinazioni, u"Salvataggio dati vaccinazioni del reparto"_qs);
        salva(*liste.descrizioni, u"Salvataggio dati ult. descrizioni del reparto"_qs);
        // Catches a unit that failed while the steps above reported no error.
        if (ok && unita.Fallita()) {
            ok = false;
            errore = unita.Errore();
        }
        if (ok && !unita.Commit()) {
            ok = false;
            errore = unita.Errore();
        }
    }
    if (ok)
        return core::Esito::riuscito();
    // The rows keep the window's key, with which its commands find them.
    reparto.SetCOD_REP(codicePrima);
    // Runs after the block, so that the restored keys do not overwrite these. A department loaded
    // with code 12 leaves 12 on its rows, a new one leaves 0. The cast is to a reference and
    // throws if a row is of another type, so a list added to elenchi must hold rows derived from
    // that class.
    for (core::TMyRecordList *l : elenchi)
        for (int i = 0; i < l->Conta(); ++i)
            dynamic_cast<TR_RigaMansioneReparto &>(*l->Elemento(i)).SetCOD_REP(codiceMemorizzato);
    return core::Esito::fallito(u"Errore durante la memorizzazione dei dati."_qs, errore);
}

} // namespace vorkan::services
