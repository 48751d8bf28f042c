#pragma once

#include "core/base/esito.h"

#include <QtGlobal>

#include <memory>

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azi_Stabilimento;
class TR_Azienda;
class TR_Dipendente;
class TR_Reparto;
class TR_Visita;
} // namespace vorkan::records

// The records a visit's documents read beside the visit, each loaded by its code, exactly
// one. nullptr when there is none (a failed read is logged): the document then writes
// their values empty.
namespace vorkan::documents {

// aziendaVisita, the company of the visit when there is one, lets a run of documents
// (core::LettureInBlocco) read the company's employees once.
std::unique_ptr<records::TR_Dipendente> CaricaDipendente(core::Database *db, int codice, int aziendaVisita = 0);
std::unique_ptr<records::TR_Azienda> CaricaAzienda(core::Database *db, int codice);
std::unique_ptr<records::TR_Reparto> CaricaReparto(core::Database *db, int codice);
// The visit's "Dipendente o azienda della visita <code> non trovati." failure.
core::Esito EsitoDipendenteAziendaMancanti(const records::TR_Visita &visita);
// The visit's employee and company, both loaded, for a document that names its worker:
// EsitoDipendenteAziendaMancanti when either cannot be.
[[nodiscard]] core::Esito CaricaDipendenteAziendaVisita(core::Database *db, const records::TR_Visita &visita,
                                                        std::unique_ptr<records::TR_Dipendente> &dipendente,
                                                        std::unique_ptr<records::TR_Azienda> &azienda);
// The company's site; nullptr for code 0 too.
std::unique_ptr<records::TR_Azi_Stabilimento> CaricaStabilimento(core::Database *db, int codiceAzienda, int codice);

// The employee of a document and the company, department and site read through it, each
// nullptr when it cannot be loaded (a department without a site too); Dipendente() is then
// an empty employee, so that every value reads empty.
class RecordDipendente
{
public:
    RecordDipendente(core::Database *db, int codiceDipendente, int aziendaVisita = 0);
    ~RecordDipendente();
    Q_DISABLE_COPY(RecordDipendente)

    records::TR_Dipendente &Dipendente() { return caricato ? *caricato : *m_vuoto; }

    std::unique_ptr<records::TR_Dipendente> caricato;
    std::unique_ptr<records::TR_Azienda> azienda;
    std::unique_ptr<records::TR_Reparto> reparto;
    std::unique_ptr<records::TR_Azi_Stabilimento> sede;

private:
    std::unique_ptr<records::TR_Dipendente> m_vuoto;
};

} // namespace vorkan::documents
