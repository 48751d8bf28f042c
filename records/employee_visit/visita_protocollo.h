#pragma once

// Rows written under a visit that is being made (a copy or a new visit), and the risks
// and programme it takes from the employee or the employee's department.

#include "core/db/database.h"
#include "core/db/myrecord.h"
#include "records/employee_visit/visita.h"

#include <QDate>
#include <QString>

#include <memory>

namespace vorkan::records {

class ContestoNuoveVisite;
class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;

// The risks or the programme of a department's job role; a list that could not be read
// holds the reason in GetUltimoErrore.
std::unique_ptr<TRL_Rep_Man_Ris> CaricaRischiReparto(int reparto, int mansione, int azienda, core::Database *db);
std::unique_ptr<TRL_Rep_Man_Prg_Srv_San> CaricaProgrammaReparto(int reparto, int mansione, int azienda,
                                                                core::Database *db);

// Every row written takes the visit's code and company; the first failure is kept in
// `errore` (the default text when the record gave none) and stops the work.
struct RigheNuovaVisita {
    TR_Visita &visita;
    core::Database *db;
    QString predefinito;
    QString errore;

    bool fallita(const QString &motivo)
    {
        errore = motivo.isEmpty() ? predefinito : motivo;
        return false;
    }
    template<class R> bool salva(R &riga)
    {
        riga.SetCOD_VIS(visita.GetCOD_VIS());
        riga.SetCOD_AZI(visita.GetCOD_AZI());
        return core::SalvaRecord(&riga, false, false) || fallita(riga.GetUltimoErrore());
    }
    // One new row of class R per row of the list, `prendi` copying the columns that carry
    // over; `fatto` when the list had rows. A list that could not be read fails the work.
    template<class R, class L, class Prendi> bool daRighe(const L &lista, Prendi prendi, bool &fatto)
    {
        if (!lista.GetUltimoErrore().isEmpty())
            return fallita(lista.GetUltimoErrore());
        for (int i = 0; i < lista.Conta(); ++i) {
            R riga(core::tstrInsert, db);
            prendi(riga, *lista.Elemento(i));
            if (!salva(riga))
                return false;
            fatto = true;
        }
        return true;
    }

    // Risks and programme from the employee's own rows, else from those of the employee's
    // department for the main job role of the history row valid at `dataMansione` (none
    // without a department or a job role). `rischi` and `programma` say which were written.
    // The employee's and the department's rows come from the run's context when one is given.
    bool protocolloDipendente(const QDate &dataMansione, bool &rischi, bool &programma,
                              ContestoNuoveVisite *contesto = nullptr);
};

} // namespace vorkan::records
