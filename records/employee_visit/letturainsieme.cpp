/*
 * Loads the rows of many employees in the constructor and then hands them out piece by piece from
 * memory. The constructor goes from employees to visits to sub-records, since the visits found
 * give the codes and companies for the later statements; any failed step ends it with m_letta
 * false, and Servi then refuses everyone. Rows wait in m_tabelle grouped by a packed key, in the
 * order they were read. Prendi, Consegna and Accertamenti move them out and mark the key as taken,
 * so a second request gets nothing. The exam types are the exception: VoceEsame can be asked again
 * and again.
 */
#include "records/employee_visit/letturainsieme.h"

#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <algorithm>

namespace vorkan::records {

using namespace core;

namespace {

// Packs two codes into one map key, the first in the high 32 bits: code 7 with company 3 gives 7 *
// 4294967296 + 3 = 30064771075. The casts to quint32 come before the widening because a negative
// int would otherwise spread its sign over the other half.
quint64 Chiave(int codice, int azienda) { return (quint64(quint32(codice)) << 32) | quint32(azienda); }

// A list that loads any record class by any statement.
class Lettore : public TMyRecordList
{
public:
    using TMyRecordList::CaricaRecord;
    using TMyRecordList::TMyRecordList;
};

} // namespace

// Reads one table into its slot, grouped by key. `azienda` 0 means no company condition, and
// `chiave` must build the same key that Prendi will later look up.
template<class R, class ChiaveRiga>
bool LetturaInsieme::leggi(Tabella tabella, const QString &nomeTabella, const QString &colonna,
                           const std::vector<int> &codici, int azienda, const QString &ordine, ChiaveRiga chiave,
                           const std::unordered_set<quint64> &ammesse, const ComandoSql &condizione)
{
    Letture &t = m_tabelle[size_t(tabella)];
    t.letta = true;
    // No codes still counts as read: Prendi then answers with an empty set of rows instead of
    // nothing. It also keeps the dereference of minimo and massimo below away from an end
    // iterator.
    if (codici.empty())
        return true;
    // One range of the codes, not a list of them: the engine walks a long IN list value by
    // value. The rows of codes outside the reading are left out here; those of one code keep
    // the order the statement of that code alone gives them.
    const auto [minimo, massimo] = std::minmax_element(codici.begin(), codici.end());
    ComandoSql select(u"SELECT * FROM "_qs + nomeTabella + u" WHERE "_qs + colonna + u" BETWEEN "_qs);
    select.Parametro(*minimo).Testo(u" AND "_qs).Parametro(*massimo);
    if (azienda != 0)
        select.Testo(u" AND COD_AZI = "_qs).Parametro(azienda);
    if (!condizione.isEmpty())
        select.Testo(u" AND "_qs).Accoda(condizione);
    if (!ordine.isEmpty())
        select.Testo(u" ORDER BY "_qs + ordine);
    Lettore lettore(m_db);
    // A false result alone is not a failure here; only one that leaves an error text is.
    if (!lettore.CaricaRecord<R>(select, false) && !lettore.GetUltimoErrore().isEmpty()) {
        qCWarning(registroDipendentiVisite).noquote()
            << nomeTabella << "rows of the export not read together:" << lettore.GetUltimoErrore();
        t.letta = false;
        return false;
    }
    // The key is computed before the row is moved away. push_back keeps the statement's order
    // within a key, so history sorted by descending date stays so for each employee. Rows not
    // admitted are destroyed with the released container: codes 3, 7 and 90 read the range 3 to
    // 90, and a row of code 50 is dropped here.
    for (std::unique_ptr<ElementoLista> &riga : lettore.Rilascia()) {
        const quint64 k = chiave(static_cast<const R &>(*riga));
        if (ammesse.contains(k))
            t.righe[k].push_back(std::move(riga));
    }
    return true;
}

// Fills the exam codes per visit. The statement has no company condition, so a visit code that
// recurs in another company is told apart by the key check against `ammesse`.
bool LetturaInsieme::leggiAccertamenti(const std::vector<int> &visite, const std::unordered_set<quint64> &ammesse)
{
    std::unordered_map<quint64, std::vector<int>> accertamenti;
    if (!visite.empty()) {
        const auto [minimo, massimo] = std::minmax_element(visite.begin(), visite.end());
        ComandoSql select(u"SELECT COD_VIS, COD_AZI, COD_ACC_INT FROM VIS_ACC_INT WHERE COD_VIS BETWEEN "_qs);
        select.Parametro(*minimo).Testo(u" AND "_qs).Parametro(*massimo);
        try {
            const fb::ResultSet righe = m_db->Seleziona(select);
            for (int i = 0; i < righe.ContaRighe(); ++i) {
                const quint64 visita = Chiave(righe.valore(i, 0).toInt(), righe.valore(i, 1).toInt());
                if (ammesse.contains(visita))
                    accertamenti[visita].push_back(righe.valore(i, 2).toInt());
            }
        } catch (const fb::Error &e) {
            qCWarning(registroDipendentiVisite).noquote()
                << "integrative exams of the export not read together:" << e.messaggio();
            return false;
        }
    }
    // Assigned only after the whole read went well, so a failure leaves the optional unset. With
    // no visits it is set to an empty map, which means read and nothing found.
    m_accertamenti = std::move(accertamenti);
    return true;
}

LetturaInsieme::LetturaInsieme(Database *db, const std::vector<int> &dipendenti, bool conDettagli, bool conVisite,
                               const VisibilitaVisite &visibilita)
    : m_db(DatabaseOPredefinito(db))
    , m_conDettagli(conDettagli)
    , m_conVisite(conVisite)
    , m_visibilita(visibilita)
    , m_dipendenti(dipendenti.begin(), dipendenti.end())
    , m_regole(std::make_shared<RegoleScadenzaVaccinazioni>(db))
{
    using T = Tabella;
    // Company 0 matches the default that Prendi and Consegna use for the employee tables.
    const auto perDipendente = [](const auto &r) { return Chiave(r.GetCOD_DIP(), 0); };
    const auto perVisita = [](const auto &r) { return Chiave(r.GetCOD_VIS(), r.GetCOD_AZI()); };
    // The pointer argument only carries the record type and is never dereferenced; a temporary
    // record in the tstrNessuno state supplies the table name.
    const auto tabella = [&](auto *tipo) {
        using R = std::remove_pointer_t<decltype(tipo)>;
        return R(tstrNessuno, m_db).GetTabella();
    };
    try {
        m_offline = IsInstallazioneOffline(m_db);
    } catch (const fb::Error &) {
        // Not Letta: each employee reads his own rows and tells the failure.
        return;
    }
    // The employees' own rows go by the employee alone, as his accessors read them.
    std::unordered_set<quint64> ammessi;
    for (int d : dipendenti)
        ammessi.insert(Chiave(d, 0));
    const auto perDipendenti = [&](Tabella t, auto *tipo, const QString &colonna, const QString &ordine,
                                   const ComandoSql &condizione = {}) {
        using R = std::remove_pointer_t<decltype(tipo)>;
        return leggi<R>(t, tabella(tipo), colonna, dipendenti, 0, ordine, perDipendente, ammessi, condizione);
    };
    // The && chain stops at the first table that fails. Without conDettagli these four slots stay
    // unread, and Prendi returns nothing for them.
    if (conDettagli
        && !(perDipendenti(T::Storico, static_cast<TR_Dip_Storico *>(nullptr), u"DIP_STORICO.COD_DIP"_qs, u"DAT_STO DESC"_qs)
             && perDipendenti(T::RischiDipendente, static_cast<TR_Dip_Ris *>(nullptr), u"COD_DIP"_qs, {})
             && perDipendenti(T::ProgrammaDipendente, static_cast<TR_Dip_Prg_Srv_San *>(nullptr), u"COD_DIP"_qs, {})
             && perDipendenti(T::VaccinazioniDipendente, static_cast<TR_Dip_Vaccinazioni *>(nullptr), u"COD_DIP"_qs, {})))
        return;
    if (!conVisite) {
        m_letta = true;
        return;
    }
    if (!perDipendenti(T::Visite, static_cast<TR_Visita *>(nullptr), u"VISITE.COD_DIP"_qs, u"DAT_VIS"_qs,
                       ClausolaVisiteVisibili(visibilita)))
        return;
    // The visits' rows go by visit and company; with one company for all, the statements
    // leave the others' out.
    std::vector<int> visite;
    std::unordered_set<quint64> visiteAmmesse;
    std::unordered_set<int> aziende;
    // The map's iteration order is arbitrary, which does no harm: the visit codes are used only
    // for their minimum, maximum and membership.
    for (const auto &[k, righe] : m_tabelle[size_t(T::Visite)].righe)
        for (const auto &r : righe) {
            const auto &v = static_cast<const TR_Visita &>(*r);
            visite.push_back(v.GetCOD_VIS());
            visiteAmmesse.insert(perVisita(v));
            aziende.insert(v.GetCOD_AZI());
        }
    // Visits all of company 4 give 4 and a narrower statement; visits of companies 4 and 9 give 0,
    // and the key check alone separates them.
    const int azienda = aziende.size() == 1 ? *aziende.begin() : 0;

    m_esami = std::make_unique<TRL_Tabelle>(TR_Esame::Tipo, m_db);
    if (!m_esami->Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs) && !m_esami->GetUltimoErrore().isEmpty())
        return;
    for (int i = 0; i < m_esami->Conta(); ++i) {
        const TR_Tabelle *voce = m_esami->Elemento(i);
        // A code that several entries share has no entry: RileggiVoce asks for exactly one.
        const auto it = m_esamePerCodice.constFind(voce->GetCODICE());
        // The first entry of a code stores its pointer, and the second finds the code present and
        // stores nullptr. A third finds that nullptr entry, still present, and stores nullptr
        // again. The pointers belong to m_esami, which must keep its elements as long as this map
        // is used.
        m_esamePerCodice.insert(voce->GetCODICE(), it == m_esamePerCodice.cend() ? voce : nullptr);
    }

    const auto sottoRecord = [&](Tabella t, auto *tipo, const QString &ordine) {
        using R = std::remove_pointer_t<decltype(tipo)>;
        return leggi<R>(t, tabella(tipo), u"COD_VIS"_qs, visite, azienda, ordine, perVisita, visiteAmmesse);
    };
    // m_letta becomes true only when every read in the chain, the exam links included, has
    // succeeded.
    m_letta = sottoRecord(T::Rischi, static_cast<TR_Vis_Rischio *>(nullptr), {})
        && sottoRecord(T::Protezioni, static_cast<TR_Vis_Protezione *>(nullptr), {})
        && sottoRecord(T::Cancerogeni, static_cast<TR_Vis_Cancerogeni *>(nullptr), {})
        && sottoRecord(T::Allergie, static_cast<TR_Vis_Allergia *>(nullptr), {})
        && sottoRecord(T::SostanzeStupefacenti, static_cast<TR_Vis_Sostanza_Stupefacente *>(nullptr), {})
        && sottoRecord(T::Vaccinazioni, static_cast<TR_Vis_Vaccinazione *>(nullptr), u"DAT_VAC"_qs)
        && sottoRecord(T::MalattieProfessionali, static_cast<TR_Vis_Mal_Pro *>(nullptr), {})
        && sottoRecord(T::LavoriPrecedenti, static_cast<TR_Vis_Lav_Prec *>(nullptr), {})
        && sottoRecord(T::Infortuni, static_cast<TR_Vis_Infortunio *>(nullptr), {})
        && sottoRecord(T::Programma, static_cast<TR_Vis_Prg_Srv_San *>(nullptr), {})
        && sottoRecord(T::DiagnosiPrincipali, static_cast<TR_Vis_Dia_Pri *>(nullptr), {})
        && sottoRecord(T::AnamPer, static_cast<TR_Vis_Anam_Per *>(nullptr), {})
        && sottoRecord(T::Invalidita, static_cast<TR_Vis_Invalidita *>(nullptr), {})
        && sottoRecord(T::Normopatologia, static_cast<TR_Vis_Normopatologia *>(nullptr), {})
        && sottoRecord(T::AnamPat, static_cast<TR_Vis_Anam_Pat *>(nullptr), {})
        && sottoRecord(T::AnamFam, static_cast<TR_Vis_Anam_Fam *>(nullptr), {}) && leggiAccertamenti(visite, visiteAmmesse);
}

LetturaInsieme::~LetturaInsieme() = default;

bool LetturaInsieme::Servi(int dipendente, bool conDettagli, bool conVisite, const VisibilitaVisite &visibilita)
{
    // A request may ask for less than was read, not for more, and the visibility counts only when
    // visits are wanted. A refusal marks nothing, so a later request that fits can still be
    // served.
    if (!m_letta || (conDettagli && !m_conDettagli) || (conVisite && !m_conVisite)
        || (conVisite && !(visibilita == m_visibilita)) || !m_dipendenti.contains(dipendente)
        || m_serviti.contains(dipendente))
        return false;
    m_serviti.insert(dipendente);
    return true;
}

std::optional<LetturaInsieme::Righe> LetturaInsieme::Prendi(Tabella tabella, int codice, int azienda)
{
    Letture &t = m_tabelle[size_t(tabella)];
    const quint64 k = Chiave(codice, azienda);
    // The table is tested first, so an unread one marks no key. The key is marked even when it has
    // no rows: the first call then returns an empty set, the second nothing.
    if (!t.letta || !t.prese.insert(k).second)
        return std::nullopt;
    Righe righe;
    if (const auto it = t.righe.find(k); it != t.righe.end()) {
        righe = std::move(it->second);
        t.righe.erase(it);
    }
    return righe;
}

bool LetturaInsieme::Consegna(Tabella tabella, TMyRecordList &lista, int codice, int azienda)
{
    // Taken before the list is touched, so that a refusal leaves it as it was. An empty set still
    // clears the list and returns true.
    std::optional<Righe> righe = Prendi(tabella, codice, azienda);
    if (!righe)
        return false;
    lista.Svuota();
    lista.SetUltimoErrore({});
    for (std::unique_ptr<ElementoLista> &riga : *righe)
        (void)lista.Aggiungi(std::move(riga));
    lista.Primo();
    return true;
}

bool LetturaInsieme::VoceEsame(int codice, TR_Esame &voce) const
{
    if (!m_esami)
        return false;
    // An unknown code and a code shared by several entries both come out as nullptr and empty the
    // record. True therefore means that the answer is known, not that an entry was found.
    if (const TR_Tabelle *letta = m_esamePerCodice.value(codice, nullptr))
        voce.PrendiVoce(*letta);
    else
        SvuotaVoce(voce);
    return true;
}

std::optional<std::vector<int>> LetturaInsieme::Accertamenti(int visita, int azienda)
{
    const quint64 k = Chiave(visita, azienda);
    // As in Prendi, a visit without exams gives an empty vector the first time and nothing the
    // second. The mark is what prevents a second answer, since the moved-from entry stays in the
    // map.
    if (!m_accertamenti || !m_accertamentiPresi.insert(k).second)
        return std::nullopt;
    std::vector<int> codici;
    if (const auto it = m_accertamenti->find(k); it != m_accertamenti->end())
        codici = std::move(it->second);
    return codici;
}

} // namespace vorkan::records
