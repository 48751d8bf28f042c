/*
 * Writes an employee with four dependent lists, or just one date of the employee. The full save
 * does not compare old rows with new ones: it saves the employee row, clears the stored rows if
 * asked, and inserts everything the lists hold. The order matters, as the code used for both the
 * deletes and the inserts is read from the saved record. Returning before the commit is what gives
 * the work up here.
 */
#include "services/salvadipendente.h"

#include "core/db/ripristinosalvataggio.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <initializer_list>

namespace vorkan::services {

namespace {

const QString kErrore = u"Errore durante la memorizzazione dei dati."_qs;

// The employee's stored rows of the four tables deleted. The lists' own deletes would give
// up the whole unit when there is nothing to delete.
bool eliminaMemorizzate(int codice, core::Database *db, core::UnitOfWork &unita, QString &errore)
{
    core::TFiltroDipendente filtro;
    filtro.SetCodice(codice);
    // The flag is the result of the list's load. A failed load with an empty error text means no
    // rows and counts as success; with a text it stops the work.
    auto elimina = [&](auto &lista, bool caricata) {
        if (!caricata) {
            errore = lista.GetUltimoErrore();
            return errore.isEmpty();
        }
        for (int i = 0; i < lista.Conta(); ++i) {
            auto *r = lista.Elemento(i);
            r->SetStato(core::tstrDelete);
            if (!r->Cancella()) {
                errore = r->GetUltimoErrore();
                return false;
            }
        }
        return true;
    };
    records::TRL_Dip_Storico storico(db);
    records::TRL_Dip_Prg_Srv_San programma(db);
    records::TRL_Dip_Ris rischi(db);
    records::TRL_Dip_Vaccinazioni vaccinazioni(db);
    // Each table is loaded and emptied before the next is touched, and the first failure skips the
    // rest.
    if (!elimina(storico, storico.Carica(filtro, false))
        || !elimina(programma, programma.CaricaPerDipendente(filtro, false))
        || !elimina(rischi, rischi.CaricaPerDipendente(filtro, false))
        || !elimina(vaccinazioni, vaccinazioni.CaricaPerDipendente(filtro, false)))
        return false;
    // The unit can have failed without a row reporting it, so it is asked before the inserts
    // begin.
    if (unita.Fallita()) {
        errore = unita.Errore();
        return false;
    }
    return true;
}

} // namespace

core::Esito SalvaDipendenteConListe(records::TR_Dipendente &dipendente, const ListeDipendente &liste, bool sostituisci)
{
    core::Database *db = dipendente.GetDatabase();
    core::UnitOfWork unita(db);
    // Declared after the unit: a rollback gives every record back its state and keys.
    core::RipristinoSalvataggio ripristino(unita);
    ripristino.Ricorda(&dipendente);
    for (const core::TMyRecordList *l : std::initializer_list<const core::TMyRecordList *>{
             liste.storico, liste.programma, liste.rischi, liste.vaccinazioni})
        ripristino.RicordaLista(*l);

    if (!core::SalvaRecord(&dipendente, false, true))
        return core::Esito::fallito(kErrore, dipendente.GetUltimoErrore());
    // Read after the save, so that a new employee's code is there too.
    const int codice = dipendente.GetCOD_DIP();
    QString errore;
    // Must be true for an employee with stored rows; otherwise the inserts below would be added to
    // the old rows. With three rows stored and two in the list, three are deleted and two
    // inserted.
    if (sostituisci && !eliminaMemorizzate(codice, db, unita, errore))
        return core::Esito::fallito(kErrore, errore);
    auto scrivi = [&](auto &lista) {
        for (int i = 0; i < lista.Conta(); ++i) {
            auto *r = lista.Elemento(i);
            // The state is forced because even a row loaded from the database has just been
            // deleted there and must go in again.
            r->SetStato(core::tstrInsert);
            r->SetCOD_DIP(codice);
            if (!core::SalvaRecord(r, false, false)) {
                errore = r->GetUltimoErrore();
                return false;
            }
        }
        return true;
    };
    if (!scrivi(*liste.storico) || !scrivi(*liste.programma) || !scrivi(*liste.rischi) || !scrivi(*liste.vaccinazioni))
        return core::Esito::fallito(kErrore, errore);
    if (!unita.Commit())
        return core::Esito::fallito(kErrore, unita.Errore());
    return core::Esito::riuscito();
}

core::Esito AggiornaDataConsegnaCartella(int codiceDipendente, const QDate &data, core::Database *db)
{
    // This record only carries the command: its fields are neither loaded nor saved, so nothing
    // but the one column is written.
    records::TR_Dipendente dipendente(core::tstrUpdate, db);
    if (!dipendente.EseguiSQL(core::ComandoSql(u"UPDATE DIPENDENTI SET DAT_COC = "_qs)
                                  .Parametro(data)
                                  .Testo(u" WHERE COD_DIP = "_qs)
                                  .Parametro(codiceDipendente)))
        return core::Esito::fallito(kErrore, dipendente.GetUltimoErrore());
    return core::Esito::riuscito();
}

} // namespace vorkan::services
