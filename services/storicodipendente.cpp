/*
 * Carries changes in an employee's job over to the visits: one function adds a previous-job row to
 * the last medical visit, the other fills in the job role on visits that lack one. Both load the
 * employee first, treat an unknown employee as nothing to do, and read the visits whoever signed
 * them. The writing happens in a unit of work opened only after the reads have succeeded.
 */
#include "services/storicodipendente.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "records/company/azienda.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <QDate>

#include <memory>

namespace vorkan::services {

using namespace records;

namespace {

// The employee of the code, loaded; nullptr when not found.
std::unique_ptr<TR_Dipendente> caricaDipendente(int codice, core::Database *db, QString &errore)
{
    return CaricaDipendenteInBlocco(db, codice, 0, errore);
}

} // namespace

core::Esito ScriviLavoroPrecedente(int dipendente, int mansionePrecedente, const QString &contratto, core::Database *db)
{
    const QString kErrore = u"Errore durante la memorizzazione dei dati."_qs;
    QString errore;
    const std::unique_ptr<TR_Dipendente> dip = caricaDipendente(dipendente, db, errore);
    // A null employee has two meanings, told apart by the error text: empty means not found, which
    // counts as success, anything else is a failed read.
    if (!dip)
        return errore.isEmpty() ? core::Esito::riuscito() : core::Esito::fallito(kErrore, errore);
    // The employee's last medical visit, whoever signed it: the job is his, not the doctor's.
    const std::unique_ptr<TR_Visita> visita = dip->GetUltimaVisita(u"VISITA MEDICA"_qs, {},
                                                                   core::VisibilitaVisite::Tutte());
    // The error is checked before the missing visit below; otherwise a failed read would pass for
    // an employee without visits and be reported as success.
    if (!dip->GetUltimoErrore().isEmpty())
        return core::Esito::fallito(kErrore, dip->GetUltimoErrore());
    if (!visita || visita->GetCOD_VIS() <= 0 || core::IsDataZero(visita->GetDAT_VIS()))
        return core::Esito::riuscito();
    QDate ultimaFine;
    TRL_Vis_Lav_Prec *lavori = visita->GetLavoriPrecedenti();
    for (int i = 0; i < lavori->Conta(); ++i) {
        const QDate fine = lavori->Elemento(i)->GetDAT_FIN();
        // Zero dates are skipped, so a job without an end date does not count; the first real end
        // is taken as it is, since there is nothing yet to compare it with.
        if (!core::IsDataZero(fine) && (!ultimaFine.isValid() || fine > ultimaFine))
            ultimaFine = fine;
    }
    QDate inizio = ultimaFine;
    // The later date wins. With a latest end of 30 June 2018, a hiring date of 1 March 2017 leaves
    // it in place and the new job starts on 1 July 2018; hiring on 1 March 2020 makes it start on
    // 2 March 2020.
    if (!core::IsDataZero(dip->GetDAT_ASS()) && (!inizio.isValid() || dip->GetDAT_ASS() > inizio))
        inizio = dip->GetDAT_ASS();
    QStringList rischi;
    TRL_Vis_Rischio *righeRischi = visita->GetRischi();
    for (int i = 0; i < righeRischi->Conta(); ++i)
        rischi << righeRischi->Elemento(i)->GetRischio()->GetDESCRIZ();

    TR_Vis_Lav_Prec lavoro(core::tstrInsert, db);
    lavoro.SetCOD_VIS(visita->GetCOD_VIS());
    lavoro.SetCOD_AZI(dip->GetCOD_AZI());
    // With neither a previous end nor a hiring date the start stays a null date, as there is no
    // day to count from.
    lavoro.SetDAT_INI(inizio.isValid() ? inizio.addDays(1) : QDate());
    lavoro.SetDAT_FIN(core::Oggi());
    lavoro.SetAZIENDA(TR_Azienda::NomeDaCodice(dip->GetCOD_AZI(), db));
    lavoro.SetCOD_MAN(mansionePrecedente);
    lavoro.SetRISCHI(rischi.join(u", "_qs));
    lavoro.SetCONTRATTO(contratto);
    lavoro.SetREPARTO(core::GetNomeReparto(dip->GetCOD_AZI(), dip->GetCOD_REP(), db));
    core::UnitOfWork unita(db);
    // The commit is attempted only if the record was saved, and success is returned only after
    // both.
    if (!core::SalvaRecord(&lavoro, false, false) || !unita.Commit())
        return core::Esito::fallito(kErrore, lavoro.GetUltimoErrore());
    return core::Esito::riuscito();
}

core::Esito ImpostaMansioneInVisite(int dipendente, int mansione, core::Database *db)
{
    const QString kErrore = u"Errore durante la memorizzazione dei dati."_qs;
    QString errore;
    const std::unique_ptr<TR_Dipendente> dip = caricaDipendente(dipendente, db, errore);
    if (!dip)
        return errore.isEmpty() ? core::Esito::riuscito() : core::Esito::fallito(kErrore, errore);
    // Every visit of the employee takes the job role, whoever signed it.
    TRL_Visita *visite = dip->GetVisite(false, core::VisibilitaVisite::Tutte());
    if (!dip->GetUltimoErrore().isEmpty())
        return core::Esito::fallito(kErrore, dip->GetUltimoErrore());
    core::UnitOfWork unita(db);
    for (int i = 0; i < visite->Conta(); ++i) {
        TR_Visita *v = visite->Elemento(i);
        // The test is on the description, not the code, so a visit whose role code yields no
        // description is given the new role too.
        if (!v->GetMansione()->GetDESCRIZ().isEmpty())
            continue;
        v->SetCOD_MAN(mansione);
        // The first failure returns before the commit, so the visits already saved in this loop
        // are not confirmed on their own.
        if (!core::SalvaRecord(v, false, false))
            return core::Esito::fallito(kErrore, v->GetUltimoErrore());
    }
    if (!unita.Commit())
        return core::Esito::fallito(kErrore, u"La scrittura delle visite non è stata confermata."_qs);
    return core::Esito::riuscito();
}

} // namespace vorkan::services
