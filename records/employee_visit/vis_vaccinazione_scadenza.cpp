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

// The rule row of the vaccine into `regola`: kept when the table has exactly one for it,
// dropped otherwise (none, several, or a read that failed, which is logged).
template<class L, class R> R *CaricaRegola(std::unique_ptr<R> &regola, const TMyRecord &proprietario, int codiceVaccino)
{
    L lista(DatabaseDi(proprietario));
    TFiltroVaccinazioniScadenze filtro;
    filtro.SetCOD_VAC(codiceVaccino);
    if (lista.Carica(filtro, {}, true)) {
        if (!regola)
            regola = std::make_unique<R>(tstrNessuno, DatabaseDi(proprietario));
        regola->CreaCopia(*lista.Elemento(0));
    } else {
        if (!lista.GetUltimoErrore().isEmpty())
            qCWarning(registroDipendentiVisite).noquote()
                << "deadline rule of vaccine" << codiceVaccino << "not read:" << lista.GetUltimoErrore();
        regola.reset();
    }
    return regola.get();
}

// Per vaccine the value of each row, none for a vaccine with several.
template<class L, class Valore> bool LeggiRegole(Database *db, QHash<int, std::optional<int>> &regole, Valore valore)
{
    regole.clear();
    L lista(db);
    if (!lista.CaricaTutti({}, false))
        return lista.GetUltimoErrore().isEmpty(); // an empty table has no rules
    for (int i = 0; i < lista.Conta(); ++i) {
        const auto *r = lista.Elemento(i);
        if (regole.contains(r->GetCOD_VAC()))
            regole[r->GetCOD_VAC()] = std::nullopt;
        else
            regole.insert(r->GetCOD_VAC(), valore(*r));
    }
    return true;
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

bool RegoleScadenzaVaccinazioni::carica()
{
    if (m_caricate)
        return true;
    m_caricate = LeggiRegole<TRL_Vaccinazioni_Scadenze>(
                     m_db, m_giorni, [](const TR_Vaccinazioni_Scadenze &r) { return r.GetGG_SCAD(); })
        && LeggiRegole<TRL_Vaccinazioni_Scadenze_No_Tetan>(
                     m_db, m_mesi, [](const TR_Vaccinazioni_Scadenze_No_Tetan &r) { return r.GetNR_MESI(); });
    if (!m_caricate) {
        qCWarning(registroDipendentiVisite) << "vaccination deadline rules not read: no expiry is computed";
        m_giorni.clear();
        m_mesi.clear();
    }
    return m_caricate;
}

std::optional<int> RegoleScadenzaVaccinazioni::Giorni(int codiceVaccino)
{
    return carica() ? Regola(m_giorni, codiceVaccino) : std::nullopt;
}

std::optional<int> RegoleScadenzaVaccinazioni::Mesi(int codiceVaccino)
{
    return carica() ? Regola(m_mesi, codiceVaccino) : std::nullopt;
}

TR_Vaccinazioni_Scadenze *TR_Vis_Vaccinazione::GetRegolaScadenza()
{
    return CaricaRegola<TRL_Vaccinazioni_Scadenze>(m_regola, *this, m_COD_VAC);
}

TR_Vaccinazioni_Scadenze_No_Tetan *TR_Vis_Vaccinazione::GetRegolaScadenzaNoTetan()
{
    return CaricaRegola<TRL_Vaccinazioni_Scadenze_No_Tetan>(m_regolaNoTetan, *this, m_COD_VAC);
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

QDate TR_Vis_Vaccinazione::DataScadenzaVaccinazione()
{
    if (!IsDataZero(m_DAT_SCA))
        return m_DAT_SCA;
    if (m_regole)
        return ScadenzaVaccinazione(m_DAT_VAC, m_regole->Giorni(m_COD_VAC), m_regole->Mesi(m_COD_VAC));
    const TR_Vaccinazioni_Scadenze *giorni = GetRegolaScadenza();
    const TR_Vaccinazioni_Scadenze_No_Tetan *mesi = GetRegolaScadenzaNoTetan();
    return ScadenzaVaccinazione(m_DAT_VAC, giorni ? std::optional(giorni->GetGG_SCAD()) : std::nullopt,
                                mesi ? std::optional(mesi->GetNR_MESI()) : std::nullopt);
}

} // namespace vorkan::records
