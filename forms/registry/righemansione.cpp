/*
 * Reads the exams, risks and vaccinations of a job role and turns their rows into the cells or
 * entries a window shows. The three public functions differ just in the list type and the
 * conversion they hand to leggi, which loads, reports a failure and converts in the list's own
 * order.
 */
#include "forms/registry/righemansione.h"

#include "forms/registry/dialogoconferma.h"
#include "records/company/mansioni.h"

namespace vorkan::forms {

using namespace records;

namespace {

// The rows of the job role, each made into what the window shows.
template<class L, class T, class F> std::optional<QList<T>> leggi(int mansione, F converti)
{
    QList<T> righe;
    // Role 0 gives an engaged optional holding an empty list without a query, so a caller can tell
    // it from the empty optional of a failed read.
    if (mansione == 0)
        return righe;
    L lista;
    if (!CaricaPerMansione(lista, mansione)) {
        MostraErroreLettura(lista.GetUltimoErrore());
        return std::nullopt;
    }
    for (int i = 0; i < lista.Conta(); ++i)
        righe.append(converti(*lista.Elemento(i)));
    return righe;
}

} // namespace

std::optional<QList<QList<CellaProtocollo>>> CaricaEsamiMansione(int mansione)
{
    return leggi<TRL_Mansioni_Esami_Scadenza, QList<CellaProtocollo>>(
        mansione, [](TR_Mansioni_Esami_Scadenze &r) { return CelleProgramma(r); });
}

std::optional<QList<core::VoceElenco>> CaricaRischiMansione(int mansione)
{
    return leggi<TRL_Mansioni_Rischi, core::VoceElenco>(mansione, [](TR_Mansioni_Rischi &r) {
        return core::VoceElenco{r.GetRischio()->GetDESCRIZ(), r.GetCOD_RIS()};
    });
}

std::optional<QList<QList<CellaProtocollo>>> CaricaVaccinazioniMansione(int mansione)
{
    return leggi<TRL_Mansioni_Vaccinazioni, QList<CellaProtocollo>>(
        mansione, [](const TR_Mansioni_Vaccinazioni &r) { return CelleVaccinazione(r); });
}

} // namespace vorkan::forms
