// When a visit's vaccination falls due: the vaccine's deadline rules, read per record or
// once for the rows of a list.
#include "core/base/date.h"
#include "core/services/scadenze.h"
#include "records/company/vaccinazioni.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_sottorecord.h"

namespace vorkan::records {

using namespace core;

namespace {

// The rule row of the vaccine into `regola` when the table has exactly one for it. When
// the read finds none or several, or fails (logged, `letta` false), a copy already held
// for this vaccine stays; one of another vaccine is dropped.
template<class L, class R>
R *CaricaRegola(std::unique_ptr<R> &regola, const TMyRecord &proprietario, int codiceVaccino, bool &letta)
{
    L lista(DatabaseDi(proprietario));
    TFiltroVaccinazioniScadenze filtro;
    filtro.SetCOD_VAC(codiceVaccino);
    letta = true;
    if (lista.Carica(filtro, {}, true)) {
        if (!regola)
            regola = std::make_unique<R>(tstrNessuno, DatabaseDi(proprietario));
        regola->CreaCopia(*lista.Elemento(0));
        return regola.get();
    }
    if (!lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroDipendentiVisite).noquote()
            << "deadline rule of vaccine" << codiceVaccino << "not read:" << lista.GetUltimoErrore();
        letta = false;
    }
    if (regola && regola->GetCOD_VAC() != codiceVaccino)
        regola.reset();
    return regola.get();
}

// Per vaccine the value of each row, none for a vaccine with several; once read, `letti`
// stays true. False, logged, when the table cannot be read.
template<class L, class Valore>
bool CaricaRegole(Database *db, bool &letti, QHash<int, std::optional<int>> &regole, Valore valore)
{
    if (letti)
        return true;
    regole.clear();
    L lista(db);
    if (!lista.CaricaTutti({}, false)) {
        if (!lista.GetUltimoErrore().isEmpty()) {
            qCWarning(registroDipendentiVisite).noquote()
                << "vaccination deadline rules not read, their expiries are not known:" << lista.GetUltimoErrore();
            return false;
        }
        return letti = true; // an empty table has no rules
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const auto *r = lista.Elemento(i);
        if (regole.contains(r->GetCOD_VAC()))
            regole[r->GetCOD_VAC()] = std::nullopt;
        else
            regole.insert(r->GetCOD_VAC(), valore(*r));
    }
    return letti = true;
}

std::optional<int> Regola(const QHash<int, std::optional<int>> &regole, int codiceVaccino)
{
    const auto i = regole.constFind(codiceVaccino);
    return i == regole.cend() ? std::nullopt : *i;
}

} // namespace

QDate ScadenzaVaccinazione(const QDate &data, std::optional<int> giorni, std::optional<int> mesi)
{
    if (IsDataZero(data))
        return {};
    if (giorni) {
        const int mesiInteri = GiorniInMesi(*giorni);
        return mesiInteri > 0 ? data.addMonths(mesiInteri) : data.addDays(*giorni);
    }
    if (mesi)
        return data.addMonths(*mesi);
    return {};
}

bool RegoleScadenzaVaccinazioni::GiorniLetti()
{
    return CaricaRegole<TRL_Vaccinazioni_Scadenze>(m_db, m_giorniLetti, m_giorni,
                                                   [](const TR_Vaccinazioni_Scadenze &r) { return r.GetGG_SCAD(); });
}

bool RegoleScadenzaVaccinazioni::MesiLetti()
{
    return CaricaRegole<TRL_Vaccinazioni_Scadenze_No_Tetan>(
        m_db, m_mesiLetti, m_mesi, [](const TR_Vaccinazioni_Scadenze_No_Tetan &r) { return r.GetNR_MESI(); });
}

std::optional<int> RegoleScadenzaVaccinazioni::Giorni(int codiceVaccino)
{
    return GiorniLetti() ? Regola(m_giorni, codiceVaccino) : std::nullopt;
}

std::optional<int> RegoleScadenzaVaccinazioni::Mesi(int codiceVaccino)
{
    return MesiLetti() ? Regola(m_mesi, codiceVaccino) : std::nullopt;
}

TR_Vaccinazioni_Scadenze *TR_Vis_Vaccinazione::GetRegolaScadenza()
{
    bool letta = true;
    return CaricaRegola<TRL_Vaccinazioni_Scadenze>(m_regola, *this, m_COD_VAC, letta);
}

TR_Vaccinazioni_Scadenze_No_Tetan *TR_Vis_Vaccinazione::GetRegolaScadenzaNoTetan()
{
    bool letta = true;
    return CaricaRegola<TRL_Vaccinazioni_Scadenze_No_Tetan>(m_regolaNoTetan, *this, m_COD_VAC, letta);
}

int TR_Vis_Vaccinazione::GetGiorniScadenza()
{
    if (m_regole)
        return m_regole->Giorni(m_COD_VAC).value_or(0);
    const TR_Vaccinazioni_Scadenze *r = GetRegolaScadenza();
    return r ? r->GetGG_SCAD() : 0;
}

int TR_Vis_Vaccinazione::GetMesiScadenza()
{
    if (m_regole)
        return m_regole->Mesi(m_COD_VAC).value_or(0);
    const TR_Vaccinazioni_Scadenze_No_Tetan *r = GetRegolaScadenzaNoTetan();
    return r ? r->GetNR_MESI() : 0;
}

ScadenzaCalcolata TR_Vis_Vaccinazione::CalcolaScadenza()
{
    if (!IsDataZero(m_DAT_SCA))
        return {m_DAT_SCA};
    if (IsDataZero(m_DAT_VAC))
        return {};
    std::optional<int> giorni, mesi;
    bool giorniLetti = true, mesiLetti = true;
    if (m_regole) {
        giorniLetti = m_regole->GiorniLetti();
        giorni = m_regole->Giorni(m_COD_VAC);
        if (!giorni) {
            mesiLetti = m_regole->MesiLetti();
            mesi = m_regole->Mesi(m_COD_VAC);
        }
    } else {
        if (const auto *r = CaricaRegola<TRL_Vaccinazioni_Scadenze>(m_regola, *this, m_COD_VAC, giorniLetti))
            giorni = r->GetGG_SCAD();
        else if (const auto *m =
                     CaricaRegola<TRL_Vaccinazioni_Scadenze_No_Tetan>(m_regolaNoTetan, *this, m_COD_VAC, mesiLetti))
            mesi = m->GetNR_MESI();
    }
    // The days rule wins over the months rule, so an unread months table matters only
    // without one; a rule held from an earlier read stands in for a failed one.
    if (giorni)
        return {ScadenzaVaccinazione(m_DAT_VAC, giorni, std::nullopt)};
    if (!giorniLetti || (!mesiLetti && !mesi))
        return {{}, true};
    return {ScadenzaVaccinazione(m_DAT_VAC, std::nullopt, mesi)};
}

} // namespace vorkan::records
