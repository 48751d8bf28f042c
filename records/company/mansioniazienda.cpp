#include "records/company/mansioniazienda.h"

namespace vorkan::records {

using namespace core;

namespace {

// Loads the list of the company's rows and indexes them by `chiave`; false, with the
// reason in `errore`, when the rows cannot be read (none is no failure).
template<class L, class H, class Chiave>
bool CaricaIndice(L &lista, const TFiltroReparto &filtro, H &indice, Chiave chiave, QString &errore)
{
    if (!lista.CaricaPerReparto(filtro, false) && !lista.GetUltimoErrore().isEmpty()) {
        errore = lista.GetUltimoErrore();
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i)
        indice[chiave(*lista.Elemento(i))].append(lista.Elemento(i));
    return true;
}

} // namespace

MansioniAzienda::MansioniAzienda(int codiceAzienda, Database *db)
    : m_codiceAzienda(codiceAzienda)
    , m_listaMansioni(db)
    , m_listaProgramma(db)
    , m_listaRischi(db)
    , m_listaVaccinazioni(db)
    , m_listaDescrizioni(db)
{ }

bool MansioniAzienda::Carica(QString &errore)
{
    // Without a company the loads would give the rows of every company.
    if (m_codiceAzienda == 0)
        return true;
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(m_codiceAzienda);
    const auto perMansione = [](const auto &r) { return chiave(r.GetCOD_REP(), r.GetCOD_MAN()); };
    return CaricaIndice(
               m_listaMansioni, filtro, m_mansioni, [](const TR_Rep_Mansioni &r) { return r.GetCOD_REP(); }, errore)
        && CaricaIndice(m_listaProgramma, filtro, m_programma, perMansione, errore)
        && CaricaIndice(m_listaRischi, filtro, m_rischi, perMansione, errore)
        && CaricaIndice(m_listaVaccinazioni, filtro, m_vaccinazioni, perMansione, errore)
        && CaricaIndice(m_listaDescrizioni, filtro, m_descrizioni, perMansione, errore);
}

} // namespace vorkan::records
