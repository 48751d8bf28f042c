/*
 * Loads the records that a visit's documents need beside the visit, each by its code and owned by
 * the caller. Company, department and site go through a filtered list whose row UnicaRiga takes
 * out; the employee goes through the block reader, which can serve a run of documents. A missing
 * record comes back as nullptr, and it is logged when the read reported an error. RecordDipendente
 * chains these loads, starting from the employee.
 */
#include "documents/composer/recordvisita.h"

#include "records/employee_visit/visita.h"

#include "documents/composer/registro.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/dipendente.h"

namespace vorkan::documents {

namespace {

// The one row of a list loaded by code, or nullptr with the reason logged.
template<class R, class L> std::unique_ptr<R> UnicaRiga(L &lista, bool trovata, const char *cosa, int codice)
{
    if (!trovata) {
        // No row and no error is a plain absence and leaves no trace in the log.
        if (!lista.GetUltimoErrore().isEmpty())
            qCWarning(registroComposizione).noquote() << cosa << codice << "not loaded:" << lista.GetUltimoErrore();
        return nullptr;
    }
    // The row is taken out of the list, which ends with the caller's function. The cast relies on
    // R being the row type of L.
    auto righe = lista.Rilascia();
    return std::unique_ptr<R>(static_cast<R *>(righe.front().release()));
}

} // namespace

std::unique_ptr<records::TR_Dipendente> CaricaDipendente(core::Database *db, int codice, int aziendaVisita)
{
    QString errore;
    std::unique_ptr<records::TR_Dipendente> dipendente = records::CaricaDipendenteInBlocco(db, codice, aziendaVisita,
                                                                                           errore);
    if (!dipendente && !errore.isEmpty())
        qCWarning(registroComposizione).noquote() << "employee" << codice << "not loaded:" << errore;
    return dipendente;
}

std::unique_ptr<records::TR_Azienda> CaricaAzienda(core::Database *db, int codice)
{
    records::TRL_Azienda aziende(db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(codice);
    const bool trovata = aziende.Carica(filtro, true);
    return UnicaRiga<records::TR_Azienda>(aziende, trovata, "company", codice);
}

core::Esito EsitoDipendenteAziendaMancanti(const records::TR_Visita &visita)
{
    return core::Esito::fallito(u"Dipendente o azienda della visita %1 non trovati."_qs.arg(visita.GetCOD_VIS()));
}

core::Esito CaricaDipendenteAziendaVisita(core::Database *db, const records::TR_Visita &visita,
                                          std::unique_ptr<records::TR_Dipendente> &dipendente,
                                          std::unique_ptr<records::TR_Azienda> &azienda)
{
    dipendente = CaricaDipendente(db, visita.GetCOD_DIP(), visita.GetCOD_AZI());
    azienda = CaricaAzienda(db, visita.GetCOD_AZI());
    // Both or neither: on failure the caller never holds one record of the pair.
    if (!dipendente || !azienda) {
        dipendente.reset();
        azienda.reset();
        return EsitoDipendenteAziendaMancanti(visita);
    }
    return core::Esito::riuscito();
}

std::unique_ptr<records::TR_Reparto> CaricaReparto(core::Database *db, int codice)
{
    records::TRL_Reparto reparti(db);
    core::TFiltroReparto filtro;
    filtro.SetCodice(codice);
    const bool trovato = reparti.Carica(filtro, true);
    return UnicaRiga<records::TR_Reparto>(reparti, trovato, "department", codice);
}

std::unique_ptr<records::TR_Azi_Stabilimento> CaricaStabilimento(core::Database *db, int codiceAzienda, int codice)
{
    // Spares the query for a department that has no site.
    if (codice == 0)
        return nullptr;
    records::TRL_Azi_Stabilimento stabilimenti(db);
    core::TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_STA(codice);
    const bool trovato = stabilimenti.Carica(filtro, true);
    return UnicaRiga<records::TR_Azi_Stabilimento>(stabilimenti, trovato, "site", codice);
}

// Members are built in the order of their declaration, and the later ones read the earlier: the
// employee, then company and department by its codes, then the site by the department's.
// Reordering the declarations would read pointers not yet set. The company is the employee's own,
// which need not be aziendaVisita.
RecordDipendente::RecordDipendente(core::Database *db, int codiceDipendente, int aziendaVisita)
    : caricato(CaricaDipendente(db, codiceDipendente, aziendaVisita))
    , azienda(caricato ? CaricaAzienda(db, caricato->GetCOD_AZI()) : nullptr)
    , reparto(caricato ? CaricaReparto(db, caricato->GetCOD_REP()) : nullptr)
    , sede(reparto ? CaricaStabilimento(db, reparto->GetCOD_AZI(), reparto->GetCOD_STA()) : nullptr)
    , m_vuoto(std::make_unique<records::TR_Dipendente>(core::tstrUpdate, db))
{ }

// Defined here because deleting the records needs their full types, which the header only
// announces.
RecordDipendente::~RecordDipendente() = default;

} // namespace vorkan::documents
