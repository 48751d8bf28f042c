/*
 * Fills the empty pregnancy code of medical visits from the employee's last legacy row, then marks
 * the database so that the work is not repeated. The FILEUTEN row is read first and decides
 * whether there is anything to do. Control then goes from employees to their visits to the
 * personal history row of each medical visit. The updates and the mark share one unit of work,
 * committed at the very end, so leaving earlier means the commit is never reached.
 */
#include "shell/maintenance/bonificagravidanza.h"

#include "core/db/database.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "records/company/fileuten.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_legacy.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "shell/maintenance/registro.h"

namespace vorkan::shell {

using namespace records;

namespace {

// The one FILEUTEN row, or nothing with the reason in errore.
std::unique_ptr<TR_FileUten> rigaFileUten(TRL_FileUten &lista, QString &errore)
{
    // A load can fail without an error text, and then the reason given is that the table does not
    // hold exactly one row.
    if (!lista.Carica({}, true)) {
        errore = lista.GetUltimoErrore().isEmpty() ? u"La tabella FILEUTEN non contiene una sola riga."_qs
                                                   : lista.GetUltimoErrore();
        return nullptr;
    }
    // Rilascia hands the rows over to this function, and release passes the first one to the
    // returned pointer, so the record no longer depends on the list.
    auto righe = lista.Rilascia();
    return std::unique_ptr<TR_FileUten>(static_cast<TR_FileUten *>(righe.front().release()));
}

} // namespace

bool BonificaGravidanzaEffettuata(core::Database *db)
{
    TRL_FileUten lista(db);
    QString errore;
    const auto riga = rigaFileUten(lista, errore);
    // A failed read also answers false, and its reason is dropped here.
    return riga && riga->GetBON_GRA();
}

EsitoBonificaGravidanza EseguiBonificaGravidanza(const Avanzamento &avanzamentoDipendenti,
                                                 const Avanzamento &avanzamentoVisite, core::Database *database)
{
    EsitoBonificaGravidanza esito;
    core::Database *db = core::DatabaseOPredefinito(database);
    try {
        // Opened before the mark is read, so that the check, the updates and the new mark belong
        // to the same unit.
        core::UnitOfWork uow(db);
        TRL_FileUten fileUten(db);
        auto marca = rigaFileUten(fileUten, esito.errore);
        if (!marca)
            return esito;
        // Already done counts as success: ok is set as well, and giaEffettuata tells the caller
        // why no visit was updated.
        if (marca->GetBON_GRA()) {
            esito.ok = true;
            esito.giaEffettuata = true;
            return esito;
        }
        TRL_Dipendente dipendenti(db);
        // False without an error text means there are no employees; the run goes on and still sets
        // the mark.
        if (!dipendenti.Carica(core::TFiltroDipendente(), u"NOM_DIP"_qs, false)
            && !dipendenti.GetUltimoErrore().isEmpty()) {
            esito.errore = dipendenti.GetUltimoErrore();
            return esito;
        }
        const int n = dipendenti.Conta();
        for (int i = 0; i < n; ++i) {
            auto *dip = static_cast<TR_Dipendente *>(dipendenti.Elemento(i));
            if (avanzamentoDipendenti)
                avanzamentoDipendenti(i + 1, n);
            TRL_Dip_Legacy *legacy = dip->GetDipLegacy();
            if (!legacy || legacy->Conta() == 0)
                continue;
            // The last row is the one that counts; the test above guarantees that Conta() - 1 is a
            // valid index.
            const int gravidanza = static_cast<TR_Dip_Legacy *>(legacy->Elemento(legacy->Conta() - 1))->GetGRAVI();
            // Only an empty code is filled, so a 0 has nothing to bring.
            if (gravidanza == 0)
                continue;
            core::TFiltroVisita filtro;
            // The clean-up mends every doctor's visits.
            filtro.SetVisibilita(core::VisibilitaVisite::Tutte());
            filtro.SetCOD_DIP(dip->GetCOD_DIP());
            TRL_Visita visite(db);
            // An employee without visits is passed over, whereas a real load error ends the run
            // before the commit.
            if (!visite.Carica(filtro, {}, false, false)) {
                if (!visite.GetUltimoErrore().isEmpty()) {
                    esito.errore = visite.GetUltimoErrore();
                    return esito;
                }
                continue;
            }
            const int m = visite.Conta();
            for (int j = 0; j < m; ++j) {
                auto *visita = static_cast<TR_Visita *>(visite.Elemento(j));
                if (avanzamentoVisite)
                    avanzamentoVisite(j + 1, m);
                if (!visita->IsVisitaMedica())
                    continue;
                // The history row is looked up by the visit's code together with its company's
                // code.
                core::TFiltroVisita chiave;
                chiave.SetCodice(visita->GetCOD_VIS());
                chiave.SetCOD_AZI(visita->GetCOD_AZI());
                TRL_Vis_Anam_Per anamnesi(db);
                if (!anamnesi.CaricaPerVisita(chiave, true))
                    continue; // no history row: none is made
                auto *riga = static_cast<TR_Vis_Anam_Per *>(anamnesi.Elemento(0));
                // With the legacy code 2, visits holding 0, 1 and 0 end with 2, 1 and 2, and
                // visiteAggiornate grows by two.
                if (riga->GetGRAVI() != 0)
                    continue;
                riga->SetGRAVI(gravidanza);
                if (!core::SalvaRecord(riga, false, false)) {
                    esito.errore = riga->GetUltimoErrore();
                    return esito;
                }
                ++esito.visiteAggiornate;
            }
        }
        // Set after the last visit and saved in the same unit, so the mark cannot be committed
        // without the updates it stands for.
        marca->SetBON_GRA(true);
        if (!core::SalvaRecord(marca.get(), false, false)) {
            esito.errore = marca->GetUltimoErrore();
            return esito;
        }
        // The saves count for nothing until this succeeds, hence the counter goes back to zero on
        // failure.
        if (!uow.Commit()) {
            esito.errore = uow.Errore();
            esito.visiteAggiornate = 0;
            return esito;
        }
        esito.ok = true;
    } catch (const std::exception &e) {
        esito.errore = QString::fromUtf8(e.what());
        esito.visiteAggiornate = 0;
    }
    if (!esito.ok)
        qCWarning(registroManutenzione).noquote() << "pregnancy clean-up undone:" << esito.errore;
    return esito;
}

} // namespace vorkan::shell
