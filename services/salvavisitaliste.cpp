/*
 * Writes the lists of a visit to their tables, one function per list, over two shared templates.
 * Sostituisci collects the records of a list, asks a record for its table name and hands both to
 * records::SostituisciRigheVisita with a filter on the visit. SostituisciUnica does the same for
 * lists meant to hold one record, after checking that no record is in state tstrNessuno. The main
 * diagnoses take a separate path, because they arrive as plain texts rather than records. The
 * visit's code and company are read at each call, so the visit must have its final code before any
 * of these functions runs.
 */
#include "services/salvavisitaliste.h"

#include "core/db/database.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <vector>

namespace vorkan::services {

namespace {

core::TFiltroVisita FiltroDi(const records::TR_Visita &visita)
{
    // Code and company go together: the same visit code can exist in two companies, so a filter on
    // the code alone could reach another company's rows.
    core::TFiltroVisita filtro;
    filtro.SetCodice(visita.GetCOD_VIS());
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    return filtro;
}

core::Esito Fallito(const QString &tabella, const QString &errore)
{
    // The table name becomes the message and the database's text stays apart as details: for
    // VIS_LAV_PREC the message is "Tabella VIS_LAV_PREC."
    return core::Esito::fallito(u"Tabella "_qs + tabella + u'.', errore);
}

// The record type is deduced from what Elemento returns, with the pointer removed, so a new list
// type needs no registration here. The expression is never evaluated, so an empty list is no
// problem.
template<class L> using RecordDi = std::remove_pointer_t<decltype(std::declval<L &>().Elemento(0))>;

// Works on any list type that offers Conta, Elemento, GetDatabase and GetUltimoErrore; a failure
// is reported with the error text of the list itself.
template<class L> core::Esito Sostituisci(const records::TR_Visita &visita, L &lista)
{
    std::vector<RecordDi<L> *> righe;
    righe.reserve(size_t(lista.Conta()));
    for (int i = 0; i < lista.Conta(); ++i)
        righe.push_back(lista.Elemento(i));
    // A throwaway record supplies the table name, so it is known even when the list is empty and
    // the call has only stored rows to remove.
    const QString tabella = RecordDi<L>(core::tstrNessuno, lista.GetDatabase()).GetTabella();
    if (records::SostituisciRigheVisita(lista, tabella, FiltroDi(visita), righe))
        return core::Esito::riuscito();
    return Fallito(tabella, lista.GetUltimoErrore());
}

// One record in state tstrNessuno is enough to return success without touching the table. An empty
// list passes the loop and goes on to Sostituisci, which then leaves the visit without rows in
// that table.
template<class L> core::Esito SostituisciUnica(const records::TR_Visita &visita, L &lista)
{
    // Several stored rows that the window could not take as one stay as they are.
    for (int i = 0; i < lista.Conta(); ++i)
        if (lista.Elemento(i)->GetStato() == core::tstrNessuno)
            return core::Esito::riuscito();
    return Sostituisci(visita, lista);
}

} // namespace

core::Esito SalvaRischiVisita(const records::TR_Visita &visita, records::TRL_Vis_Rischio &rischi)
{
    return Sostituisci(visita, rischi);
}

core::Esito SalvaProtezioniVisita(const records::TR_Visita &visita, records::TRL_Vis_Protezione &protezioni)
{
    return Sostituisci(visita, protezioni);
}

core::Esito SalvaCancerogeniVisita(const records::TR_Visita &visita, records::TRL_Vis_Cancerogeni &cancerogeni)
{
    return Sostituisci(visita, cancerogeni);
}

core::Esito SalvaAllergieVisita(const records::TR_Visita &visita, records::TRL_Vis_Allergie &allergie)
{
    return Sostituisci(visita, allergie);
}

core::Esito SalvaSostanzeStupefacentiVisita(const records::TR_Visita &visita,
                                            records::TRL_Vis_Sostanza_Stupefacente &sostanze)
{
    return Sostituisci(visita, sostanze);
}

core::Esito SalvaVaccinazioniVisita(const records::TR_Visita &visita, records::TRL_Vis_Vaccinazione &vaccinazioni)
{
    return Sostituisci(visita, vaccinazioni);
}

core::Esito SalvaMalattieProfessionaliVisita(const records::TR_Visita &visita, records::TRL_Vis_Mal_Pro &malattie)
{
    return Sostituisci(visita, malattie);
}

core::Esito SalvaAnamnesiLavorativaVisita(const records::TR_Visita &visita, records::TRL_Vis_Lav_Prec &lavori)
{
    return Sostituisci(visita, lavori);
}

core::Esito SalvaInfortuniVisita(const records::TR_Visita &visita, records::TRL_Vis_Infortunio &infortuni)
{
    return Sostituisci(visita, infortuni);
}

core::Esito SalvaProgrammaSorveglianzaVisita(const records::TR_Visita &visita, records::TRL_Vis_Prg_Srv_San &programma)
{
    return Sostituisci(visita, programma);
}

core::Esito SalvaNormopatologieVisita(const records::TR_Visita &visita, records::TRL_Vis_Normopatologia &normopatologia)
{
    return SostituisciUnica(visita, normopatologia);
}

core::Esito SalvaToxAlcolVisita(const records::TR_Visita &visita, records::TRL_Vis_Tox_Alc &toxAlc)
{
    return SostituisciUnica(visita, toxAlc);
}

// The overloads of this name differ only in the list type, which also decides the table written
// through the record type deduced from it.
core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Anam_Per &anamPer)
{
    return SostituisciUnica(visita, anamPer);
}

core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Invalidita &invalidita)
{
    return SostituisciUnica(visita, invalidita);
}

core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Anam_Pat &anamPat)
{
    return SostituisciUnica(visita, anamPat);
}

core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Anam_Fam &anamFam)
{
    return SostituisciUnica(visita, anamFam);
}

core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Esa_Int &esaInt)
{
    return SostituisciUnica(visita, esaInt);
}

core::Esito SalvaDiagnosiPrincipaliVisita(const records::TR_Visita &visita, const QStringList &diagnosi)
{
    QStringList testi;
    // Trimming serves only the test for blankness and the text is kept as typed: from "Asma ", "
    // " and "" only "Asma " remains, trailing space included. When nothing remains the replacement
    // still runs, with an empty list.
    for (const QString &d : diagnosi)
        if (!d.trimmed().isEmpty())
            testi << d;
    records::TRL_Vis_Dia_Pri righe(visita.GetDatabase());
    if (righe.SostituisciPerVisita(FiltroDi(visita), testi))
        return core::Esito::riuscito();
    return Fallito(records::TR_Vis_Dia_Pri(core::tstrNessuno, visita.GetDatabase()).GetTabella(),
                   righe.GetUltimoErrore());
}

} // namespace vorkan::services
