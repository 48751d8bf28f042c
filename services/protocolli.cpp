/*
 * Merges the exams, risks and vaccinations of several job roles into lists without repeats. Each
 * public merge clears its result, then gives perMansione two callbacks: one filters and loads the
 * rows of a single job role, the other folds a row into the result. The department variants add
 * COD_REP to the filter, the others read the job roles' own tables. Job roles are taken in the
 * order given, which decides the order of the result and which of two equal entries is kept.
 * CodiciScadenzaProgramma then works on a finished exam merge.
 */
#include "services/protocolli.h"

#include "core/base/conversioni.h"
#include "core/db/database.h"
#include "core/services/scadenze.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"

#include <algorithm>

namespace vorkan::services {

using namespace core;

using namespace records;

namespace {

const QString kErroreLettura = u"Impossibile leggere i protocolli delle mansioni."_qs;

// Loads the rows of each job role above 0, in order, and hands them to unisci. carica
// fills the list for one job role and answers false when nothing was loaded; a list
// that keeps an error then fails the merge, and so does a read made by unisci that
// failed (a row's periodicity), with the table's message.
template<class Lista, class Carica, class Unisci>
Esito perMansione(std::span<const int> mansioni, Database *db, Carica carica, Unisci unisci)
{
    for (const int mansione : mansioni) {
        if (mansione <= 0)
            continue;
        // A fresh list for each job role, so that the loop below meets the rows of this one alone.
        Lista lista(db);
        // False without an error text means that the job role has no rows, which is no failure:
        // the next one is tried.
        if (!carica(lista, mansione)) {
            if (!lista.GetUltimoErrore().isEmpty())
                return Esito::fallito(kErroreLettura, lista.GetUltimoErrore());
            continue;
        }
        // The rows' lookups take a failed read for an empty entry.
        const ControlloLetture letture(db);
        for (int i = 0; i < lista.Conta(); ++i)
            unisci(*lista.Elemento(i));
        // Asked after the loop, when the rows have already been folded in, so a failure here can
        // leave entries in the caller's result; programmaUnito clears them for the exams.
        if (letture.Fallita())
            return Esito::fallito(letture.Messaggio());
    }
    return Esito::riuscito();
}

// The merge's answer; a failed one leaves no part of the programme.
Esito programmaUnito(Esito esito, ProgrammaUnito &programma)
{
    // The merge runs while the argument esito is being evaluated, so programma, held by reference,
    // is already filled when this test is made.
    if (!esito)
        programma = {};
    return esito;
}

// One protocol row into the programme: a new exam is appended, a known one takes the
// row's rank and visit kind only when the rank is smaller.
template<class R> void unisciEsame(R &riga, ProgrammaUnito &programma)
{
    const TR_Scadenza *scadenza = riga.GetScadenza();
    // The rank is worked out from the months and the description together; a smaller one stands
    // for a shorter periodicity.
    const int rango = GetRangoPeriodicita(scadenza->GetMesi(), scadenza->GetDESCRIZ());
    auto &esami = programma.esami;
    const auto it = std::find_if(esami.begin(), esami.end(),
                                 [&](const EsameProgramma &e) { return e.esame == riga.GetCOD_ESA(); });
    // Equal ranks keep the earlier row. An exam met with ranks 5, 3 and 3 is appended with 5,
    // replaced by the first 3, and left alone by the second, whose visit kind is dropped.
    if (it == esami.end()) {
        esami.push_back({riga.GetCOD_ESA(), rango, riga.GetTIP_VIM(), riga.GetCOD_SCA(), scadenza->GetDESCRIZ()});
    } else if (rango < it->rango) {
        *it = {riga.GetCOD_ESA(), rango, riga.GetTIP_VIM(), riga.GetCOD_SCA(), scadenza->GetDESCRIZ()};
    }
}

// One vaccination row: a vaccine not met yet is appended with its obligation.
void aggiungiVaccinazione(VaccinazioniUnite &vaccinazioni, int codiceVaccino, int obbligo)
{
    const QString vaccino = ConvertiVaccinazioneInCodice(codiceVaccino);
    // Repeats are found by the converted text and not by the number, and the obligation of a later
    // row is dropped even when it differs.
    if (vaccinazioni.vaccini.contains(vaccino))
        return;
    // Both lists grow together, as callers pair them by index.
    vaccinazioni.vaccini.append(vaccino);
    vaccinazioni.obblighi.append(obbligo);
}

// The first row of a risk brings its exposure with it: risk 7 with value "80" and then again with
// "90" keeps "80".
void aggiungiRischio(RischiUniti &rischi, int codice, TInfoRis info)
{
    if (rischi.codici.contains(codice))
        return;
    rischi.codici.append(codice);
    rischi.info.push_back(std::move(info));
}

} // namespace

Esito CodiciScadenzaProgramma(const ProgrammaUnito &programma, QList<int> &codici, Database *db)
{
    codici.clear();
    // Gathered apart and moved out at the end, so that an early return leaves codici empty.
    QList<int> trovati;
    for (const EsameProgramma &e : programma.esami) {
        // Starts from the code of the row that won the merge, which is the final answer for an
        // exam without a classified rank.
        int codice = e.scadenza;
        if (e.rango != RangoNonClassificato)
            if (Esito esito = GetCodiceScadenzaDaRango(e.rango, e.periodicita, codice, db); !esito)
                return esito;
        // One code for each exam, at the same index: UnisciProtocolliMansioni reads the two lists
        // side by side.
        trovati.append(codice);
    }
    codici = std::move(trovati);
    return Esito::riuscito();
}

Esito UnisciProgrammiReparto(int reparto, const MansioniDipendente &mansioni, ProgrammaUnito &programma, Database *db)
{
    // Cleared ahead of the department check, so that the early success also hands back an empty
    // programme.
    programma = {};
    // Without a department the load would take every department's rows.
    if (reparto <= 0)
        return Esito::riuscito();
    return programmaUnito(perMansione<TRL_Rep_Man_Prg_Srv_San>(
                              mansioni, db,
                              [&](TRL_Rep_Man_Prg_Srv_San &lista, int mansione) {
                                  TFiltroRepManPrgSrvSan filtro;
                                  filtro.SetCOD_REP(reparto);
                                  filtro.SetCOD_MAN(mansione);
                                  return lista.Carica(filtro, false);
                              },
                              [&](TR_Rep_Man_Prg_Srv_San &riga) { unisciEsame(riga, programma); }),
                          programma);
}

Esito UnisciProgrammiMansioni(const MansioniDipendente &mansioni, ProgrammaUnito &programma, Database *db)
{
    // The explicit span picks the other overload; passing the array as it is would call this same
    // function without end.
    return UnisciProgrammiMansioni(std::span<const int>(mansioni), programma, db);
}

// A job role listed twice is loaded twice but changes nothing, since its exams come back with
// ranks that are not smaller.
Esito UnisciProgrammiMansioni(std::span<const int> mansioni, ProgrammaUnito &programma, Database *db)
{
    programma = {};
    return programmaUnito(perMansione<TRL_Mansioni_Esami_Scadenza>(
                              mansioni, db,
                              [&](TRL_Mansioni_Esami_Scadenza &lista, int mansione) {
                                  TFiltroMansioniEsamiScadenze filtro;
                                  filtro.SetCOD_MAN(mansione);
                                  return lista.Carica(filtro, {}, false);
                              },
                              [&](TR_Mansioni_Esami_Scadenze &riga) { unisciEsame(riga, programma); }),
                          programma);
}

Esito UnisciRischiReparto(int reparto, const MansioniDipendente &mansioni, RischiUniti &rischi, Database *db)
{
    rischi = {};
    if (reparto <= 0)
        return Esito::riuscito();
    return perMansione<TRL_Rep_Man_Ris>(
        mansioni, db,
        [&](TRL_Rep_Man_Ris &lista, int mansione) {
            TFiltroRepManRis filtro;
            filtro.SetCOD_REP(reparto);
            filtro.SetCOD_MAN(mansione);
            return lista.Carica(filtro, false);
        },
        [&](const TR_Rep_Man_Ris &riga) {
            // The braces follow the field order of TInfoRis. Several fields are plain integers, so
            // two swapped getters would still compile.
            aggiungiRischio(rischi, riga.GetCOD_RIS(),
                            {riga.GetCOD_RIS(), riga.GetUMI_RIS(), riga.GetVAL_RIS(), riga.GetUMI_TEM(),
                             riga.GetVAL_TEM(), riga.GetNOT_RIS()});
        });
}

Esito UnisciRischiMansioni(const MansioniDipendente &mansioni, RischiUniti &rischi, Database *db)
{
    return UnisciRischiMansioni(std::span<const int>(mansioni), rischi, db);
}

Esito UnisciRischiMansioni(std::span<const int> mansioni, RischiUniti &rischi, Database *db)
{
    rischi = {};
    return perMansione<TRL_Mansioni_Rischi>(
        mansioni, db,
        [&](TRL_Mansioni_Rischi &lista, int mansione) {
            TFiltroMansioniRischi filtro;
            filtro.SetCOD_MAN(mansione);
            // The empty info appended for these rows keeps info as long as codici. Its
            // codiceRischio stays 0, so the risk's code has to be read from codici.
            return lista.Carica(filtro, {}, false);
        },
        [&](const TR_Mansioni_Rischi &riga) { aggiungiRischio(rischi, riga.GetCOD_RIS(), {}); });
}

Esito UnisciVaccinazioniReparto(int reparto, const MansioniDipendente &mansioni, VaccinazioniUnite &vaccinazioni,
                                Database *db)
{
    vaccinazioni = {};
    if (reparto <= 0)
        return Esito::riuscito();
    return perMansione<TRL_Rep_Man_Vac>(
        mansioni, db,
        [&](TRL_Rep_Man_Vac &lista, int mansione) {
            TFiltroRepManVac filtro;
            filtro.SetCOD_REP(reparto);
            filtro.SetCOD_MAN(mansione);
            return lista.Carica(filtro, false);
        },
        [&](const TR_Rep_Man_Vac &riga) { aggiungiVaccinazione(vaccinazioni, riga.GetCOD_VAC(), riga.GetTIP_OBB()); });
}

Esito UnisciVaccinazioniMansioni(const MansioniDipendente &mansioni, VaccinazioniUnite &vaccinazioni, Database *db)
{
    return UnisciVaccinazioniMansioni(std::span<const int>(mansioni), vaccinazioni, db);
}

Esito UnisciVaccinazioniMansioni(std::span<const int> mansioni, VaccinazioniUnite &vaccinazioni, Database *db)
{
    // With the first occurrence kept, the order of mansioni decides whose obligation a shared
    // vaccine gets.
    vaccinazioni = {};
    return perMansione<TRL_Mansioni_Vaccinazioni>(
        mansioni, db,
        [&](TRL_Mansioni_Vaccinazioni &lista, int mansione) {
            TFiltroMansioniVaccinazioni filtro;
            filtro.SetCOD_MAN(mansione);
            return lista.Carica(filtro, {}, false);
        },
        [&](const TR_Mansioni_Vaccinazioni &riga) {
            aggiungiVaccinazione(vaccinazioni, riga.GetCOD_VAC(), riga.GetTIP_OBB());
        });
}

} // namespace vorkan::services
