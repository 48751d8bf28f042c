/*
 * Searches the employees' vaccinations for those falling due and, on request, for the kinds an
 * employee has an obligation row for but lacks. RicercaVaccinazioni first loads employees, names
 * and obligations into hash tables, then runs one of two searches: by the stored expiry date, or
 * by the vaccinations of each employee's latest medical visit. Both turn rows into hits through
 * Trovata and store them through AggiungiTrovata, whose set of found keys tells Previste whom to
 * leave out. The loading must therefore come first and Previste last.
 */
#include "reports/scadenzevaccinazioni.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "core/services/scadenze.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "reports/elencoscadenze.h"
#include "services/reports_data/lettura.h"

#include <QHash>
#include <QSet>

#include <map>
#include <memory>
#include <utility>

namespace vorkan::reports {

using core::ComandoSql;
using core::Riga;

namespace {

// Previste looks for kinds 1 to this one in the latest visits; a higher kind would never be found
// there.
constexpr int kUltimoTipoVaccinazione = 9;

// Packs codes into one hash key: employee 5 and kind 3 give 5 * 2^32 + 3 * 256 = 21474837248. Keys
// stay distinct only while c is from 0 to 255 and b is from 0 to 2^24 - 1. The same layout serves
// employee and kind, department, job role and kind, or employee and company, so keys of different
// tables must not be mixed.
qint64 ChiaveVaccinazione(qint64 a, qint64 b, qint64 c = 0) { return (a << 32) ^ (b << 8) ^ c; }

// The columns of a visit vaccination. The employees and the vaccines', departments' and
// companies' names come from the run's tables: joined here, they cost more than the search.
const QString kColonneVaccinazioni =
    u"SELECT VISITE.COD_VIS, VISITE.COD_DIP, VV.COD_AZI, VV.COD_VAC, VV.DAT_VAC, VV.DAT_SCA, VV.NOT_VAC"_qs;
// The visit is its employee's latest medical visit (two on one day are both latest). The
// "+ 0" keeps the engine off the date index inside the correlated test: the range it would
// read there is half the table for every visit, where the employee's visits are a handful.
const QString kUltimaVisitaMedica = u" AND NOT EXISTS (SELECT * FROM VISITE VISITE2 WHERE VISITE2.COD_ESA = VISITE.COD_ESA"
                                    " AND "_qs
    + core::termini::StessoDipendente(u"VISITE2"_qs, u"VISITE"_qs) + u" AND VISITE2.DAT_VIS + 0 >= VISITE.DAT_VIS + 1)"_qs;

// An employee is his code and his company.
qint64 ChiaveDipendente(const Riga &r)
{
    // The unsigned cast keeps a negative company code from spilling into the employee's half. Code
    // 7 in company 2 gives 7 * 2^32 + 2 = 30064771074.
    return (r.Intero(u"COD_DIP"_qs) << 32) | quint32(r.Intero(u"COD_AZI"_qs));
}

// One object serves one run: Esegui fills its tables, and the found keys and hits accumulate. It
// keeps references to what its constructor is given and must not outlive it.
class RicercaVaccinazioni
{
public:
    // An invalid p.Oggi is replaced by the current date, and that one day then decides who is in
    // service and which job role counts for the whole run.
    RicercaVaccinazioni(const ParametriVaccinazioni &p, RisultatoVaccinazioni &r, QStringList &errori,
                        const AmbitoRicerca &ambito)
        : m_p(p)
        , m_r(r)
        , m_errori(errori)
        , m_db(ambito.db())
        , m_regola(ambito.regola())
        , m_voci(m_db)
        , m_regole(std::make_shared<records::RegoleScadenzaVaccinazioni>(m_db))
        , m_oggi(p.Oggi.isValid() ? p.Oggi : core::Oggi())
    { }

    bool Esegui()
    {
        // m_voci comes first because CaricaDipendenti already needs it to judge who is in service.
        // The && stops at the first failed load, since a search on incomplete tables would miss
        // people.
        bool ok = m_voci.Carica(m_errori) && CaricaNomi() && CaricaDipendenti() && CaricaObblighi();
        if (!ok)
            return false;
        ok = (m_p.SoloDatePrecise ? DatePrecise() : Protocollo()) && ok;
        // Runs even when the search above failed, and comes after it because it skips the keys
        // that search found; the failure still shows in the result.
        if (m_p.AnchePreviste)
            ok = Previste() && ok;
        return ok;
    }

private:
    bool InServizio(const Riga &r)
    {
        records::TR_Dipendente d(core::tstrNessuno, m_db);
        d.SetSTATO(int(r.Intero(u"STATO"_qs)));
        d.SetDAT_ASS(r.Data(u"DAT_ASS"_qs));
        d.SetDAT_LIC(r.Data(u"DAT_LIC"_qs));
        return m_voci.IsAttivoAllaData(d, m_oggi, false);
    }

    struct Dipendente {
        QString nome;
        int reparto = 0; // the current department
        int azienda = 0; // the current company
        bool inServizio = false;
    };

    // Every employee, read once: his rows come with every vaccination of the search.
    bool CaricaDipendenti()
    {
        return services::reports::Leggi(
            m_db, ComandoSql(u"SELECT COD_DIP, NOM_DIP, STATO, DAT_ASS, DAT_LIC, COD_REP, COD_AZI FROM DIPENDENTI"_qs),
            u"Dipendenti"_qs, m_errori, [&](const Riga &r) {
                m_dipendenti.insert(ChiaveDipendente(r),
                                    {r.Testo(u"NOM_DIP"_qs), int(r.Intero(u"COD_REP"_qs)), int(r.Intero(u"COD_AZI"_qs)),
                                     InServizio(r)});
            });
    }

    // The row's employee; nullptr when he is not stored or not in the chosen department.
    const Dipendente *DipendenteDi(const Riga &r) const
    {
        // The pointer leads into m_dipendenti, which is not changed after loading, so it stays
        // valid through a search. Department 0 means any.
        const auto i = m_dipendenti.constFind(ChiaveDipendente(r));
        if (i == m_dipendenti.cend() || (m_p.CodiceReparto != 0 && i->reparto != m_p.CodiceReparto))
            return nullptr;
        return &*i;
    }

    // A vaccine's name with the kinds it counts for, worked out once.
    struct Vaccino {
        QString descrizione;
        quint32 tipi = 0; // bit n: kind n
    };
    struct Azienda {
        QString nome;
        bool attiva = false;
    };

    // Looks in the upper-cased description for the text of each kind from 0 to 31, so one vaccine
    // can count for several kinds. A match with kinds 1 and 4 gives bits 2 + 16 = 18.
    static Vaccino DescriviVaccino(const QString &descrizione)
    {
        Vaccino v{descrizione, 0};
        const QString maiuscola = descrizione.toUpper();
        for (int tipo = 0; tipo < 32; ++tipo)
            if (maiuscola.contains(records::TestoTipoVaccinazione(tipo)))
                v.tipi |= 1u << tipo;
        return v;
    }

    const Vaccino &VaccinoDi(const Riga &r) const
    {
        const auto i = m_vaccini.constFind(r.Intero(u"COD_VAC"_qs));
        return i == m_vaccini.cend() ? m_senzaNome : *i;
    }

    // With tipi 18, kind 4 gives 18 >> 4 = 1, a match, and kind 3 gives 2, whose lowest bit is 0.
    // Kinds outside 0 to 31 have no bit, and shifting by them would be undefined, so their text is
    // searched for at each call.
    static bool DiTipo(const Vaccino &v, int tipo)
    {
        return tipo >= 0 && tipo < 32 ? (v.tipi >> tipo) & 1u
                                      : v.descrizione.toUpper().contains(records::TestoTipoVaccinazione(tipo));
    }

    // The vaccines', departments' and companies' names, read once.
    bool CaricaNomi()
    {
        bool ok = services::reports::Leggi(
            m_db, ComandoSql(u"SELECT CODICE, DESCRIZ FROM TABELLE WHERE TABELLA = 'VACCINAZIONI'"_qs),
            u"Vaccinazioni"_qs, m_errori, [&](const Riga &r) {
                // The first row of a vaccine code wins here, while the plain insert used below
                // lets the last row of a department or company win.
                if (!r.IsNull(u"CODICE"_qs) && !m_vaccini.contains(r.Intero(u"CODICE"_qs)))
                    m_vaccini.insert(r.Intero(u"CODICE"_qs), DescriviVaccino(r.Testo(u"DESCRIZ"_qs)));
            });
        ok = services::reports::Leggi(
                 m_db, ComandoSql(u"SELECT COD_REP, DES_REP FROM REPARTI"_qs), u"Reparti"_qs, m_errori,
                 [&](const Riga &r) { m_reparti.insert(r.Intero(u"COD_REP"_qs), r.Testo(u"DES_REP"_qs)); })
            && ok;
        ok = services::reports::Leggi(
                 m_db, ComandoSql(u"SELECT COD_AZI, NOM_AZI, ATTIVA FROM AZIENDE"_qs), u"Aziende"_qs, m_errori,
                 [&](const Riga &r) {
                     m_aziende.insert(r.Intero(u"COD_AZI"_qs), {r.Testo(u"NOM_AZI"_qs), r.Flag(u"ATTIVA"_qs)});
                 })
            && ok;
        return ok;
    }

    // The employees' own rows, the job roles' rows and today's main job role, read once.
    bool CaricaObblighi()
    {
        // COD_VAC in this table is a code for the kind, converted from text, not the vaccine code
        // that visit vaccinations carry. The key has no company, so the row holds for the
        // employee's code in any company.
        bool ok = services::reports::Leggi(m_db, ComandoSql(u"SELECT COD_DIP, COD_VAC, TIP_OBB FROM DIP_VAC"_qs),
                                           u"Vaccinazioni dei dipendenti"_qs, m_errori, [&](const Riga &r) {
                                               m_proprie.insert(ChiaveVaccinazione(r.Intero(u"COD_DIP"_qs),
                                                                                   core::ConvertiCodiceInVaccinazione(r.Testo(u"COD_VAC"_qs))),
                                                                core::ConvertiCodiceInObbligoVaccinale(r.Testo(u"TIP_OBB"_qs)));
                                           });
        ok = services::reports::Leggi(
                 m_db, ComandoSql(u"SELECT COD_REP, COD_MAN, COD_VAC, TIP_OBB FROM REP_MAN_VAC"_qs),
                 u"Vaccinazioni delle mansioni"_qs, m_errori,
                 [&](const Riga &r) {
                     m_mansioni.insert(ChiaveVaccinazione(r.Intero(u"COD_REP"_qs), r.Intero(u"COD_MAN"_qs),
                                                          core::ConvertiCodiceInVaccinazione(r.Testo(u"COD_VAC"_qs))),
                                       core::ConvertiCodiceInObbligoVaccinale(r.Testo(u"TIP_OBB"_qs)));
                 })
             && ok;
        // Only the validity date is set, to ask for the history rows valid on m_oggi. If several
        // come back for one employee and company, the last one read stays.
        core::TFiltroDipendente filtro;
        filtro.SetDataValidita(m_oggi);
        ComandoSql c(u"SELECT DIP_STORICO.COD_DIP, DIP_STORICO.COD_AZI, DIP_STORICO.MANSION FROM DIP_STORICO WHERE "_qs);
        c.Accoda(core::CondizioneStoricoDipendente(filtro));
        ok = services::reports::Leggi(m_db, c, u"Storico dei dipendenti"_qs, m_errori, [&](const Riga &r) {
                 m_mansione.insert(ChiaveVaccinazione(r.Intero(u"COD_DIP"_qs), r.Intero(u"COD_AZI"_qs)),
                                   int(r.Intero(u"MANSION"_qs)));
             })
             && ok;
        return ok;
    }

    // The employee's own row for the kind, else his department's for today's job role.
    std::optional<int> Obbligo(int dipendente, int azienda, int reparto, int tipo) const
    {
        // The employee's own row wins whatever its value. No value at all differs from an
        // obligation of 0: Previste skips the kind, while Trovata writes 0.
        if (const auto i = m_proprie.constFind(ChiaveVaccinazione(dipendente, tipo)); i != m_proprie.cend())
            return *i;
        const int mansione = m_mansione.value(ChiaveVaccinazione(dipendente, azienda));
        if (const auto i = m_mansioni.constFind(ChiaveVaccinazione(reparto, mansione, tipo)); i != m_mansioni.cend())
            return *i;
        return std::nullopt;
    }

    // Gives the record what its expiry is worked out from. The rules are one shared object, so
    // they are not built again for each row.
    void Riempi(records::TR_Vis_Vaccinazione &v, const Riga &r)
    {
        v.SetCOD_AZI(int(r.Intero(u"COD_AZI"_qs)));
        v.SetCOD_VAC(int(r.Intero(u"COD_VAC"_qs)));
        v.SetDAT_VAC(r.Data(u"DAT_VAC"_qs));
        v.SetDAT_SCA(r.Data(u"DAT_SCA"_qs));
        v.UsaRegoleScadenza(m_regole);
    }

    // The found record of the row's vaccination; none when its company is not active or not
    // the user's.
    std::optional<TDati_Scadenza_Vaccinazioni> Trovata(const Riga &r, const Dipendente &dipendente,
                                                       const Vaccino &vaccino, int tipo, bool perProtocollo)
    {
        const qint64 codiceAzienda = r.Intero(u"COD_AZI"_qs);
        const auto azienda = m_aziende.constFind(codiceAzienda);
        if (azienda == m_aziende.cend() || !azienda->attiva || !m_regola.AziendaVisibile(codiceAzienda))
            return std::nullopt;
        records::TR_Vis_Vaccinazione v(core::tstrNessuno, m_db);
        Riempi(v, r);
        TDati_Scadenza_Vaccinazioni d;
        d.NomeAzienda = azienda->nome;
        d.Reparto = m_reparti.value(dipendente.reparto);
        d.NomeDipendente = dipendente.nome;
        d.CodDipendente = int(r.Intero(u"COD_DIP"_qs));
        d.Vaccinazione = vaccino.descrizione;
        d.DataVaccinazione = v.GetDAT_VAC();
        // MesiValidita is filled for the protocol search only. Kind 1 has its validity taken in
        // days and converted to months.
        if (perProtocollo)
            d.MesiValidita = tipo == 1 ? core::GiorniInMesi(v.GetGiorniScadenza()) : v.GetMesiScadenza();
        // The expiry listed is the one the record works out, while DatePrecise selects by the
        // stored DAT_SCA.
        d.DataScadenza = v.DataScadenzaVaccinazione();
        d.Note = SostituisciAccenti(r.Testo(u"NOT_VAC"_qs));
        d.Obbligo = Obbligo(d.CodDipendente, dipendente.azienda, dipendente.reparto, tipo).value_or(0);
        return d;
    }

    // Both searches add their hits through here, so the key set and the list stay in step;
    // Previste relies on the set.
    void AggiungiTrovata(TDati_Scadenza_Vaccinazioni d, int tipo)
    {
        m_trovate.insert(ChiaveVaccinazione(d.CodDipendente, tipo));
        m_r.trovate.push_back(std::move(d));
    }

    ComandoSql Filtri() const
    {
        ComandoSql c;
        if (m_p.CodiceAzienda != 0)
            c.Testo(u" AND VV.COD_AZI = "_qs).Parametro(m_p.CodiceAzienda);
        c.Accoda(m_regola.CondizioneVisite());
        return c;
    }

    bool DatePrecise()
    {
        ComandoSql c(kColonneVaccinazioni
                     + u" FROM VIS_VACCINAZIONI VV INNER JOIN VISITE ON VISITE.COD_VIS = VV.COD_VIS"
                       " AND VISITE.COD_AZI = VV.COD_AZI"_qs
                     + u" WHERE 1 = 1"_qs);
        // When the two dates do not form an interval there is no date test, and vaccinations of
        // any expiry qualify. Otherwise both ends count.
        if (core::termini::IsIntervallo(m_p.DaData, m_p.AData))
            c.Testo(u" AND (VV.DAT_SCA BETWEEN "_qs)
                .Parametro(m_p.DaData)
                .Testo(u" AND "_qs)
                .Parametro(m_p.AData)
                .Testo(u")"_qs);
        // The ascending order is what makes the first row read for an employee and kind the
        // earliest; the skipping below depends on it.
        c.Accoda(Filtri()).Testo(u" ORDER BY VV.DAT_VAC"_qs);
        return services::reports::Leggi(m_db, c, u"Vaccinazioni"_qs, m_errori, [&](const Riga &r) {
            const Dipendente *dipendente = DipendenteDi(r);
            if (!dipendente || !dipendente->inServizio)
                return;
            const Vaccino &vaccino = VaccinoDi(r);
            for (int tipo : m_p.Tipi) {
                // The earliest of each employee and kind.
                if (m_trovate.contains(ChiaveVaccinazione(r.Intero(u"COD_DIP"_qs), tipo)))
                    continue;
                if (!DiTipo(vaccino, tipo))
                    continue;
                // A row refused by Trovata does not mark the key as found, so a later row can
                // still supply the hit. One vaccine may give a hit for several kinds.
                if (std::optional<TDati_Scadenza_Vaccinazioni> d = Trovata(r, *dipendente, vaccino, tipo, false))
                    AggiungiTrovata(std::move(*d), tipo);
            }
        });
    }

    bool Protocollo()
    {
        // Without a code for the medical visit there is nothing to search, which counts as
        // success.
        const int visitaMedica = core::GetCodiceEsameVisitaMedica(m_db);
        if (visitaMedica <= 0)
            return true;
        ComandoSql c(kColonneVaccinazioni
                     + u" FROM VISITE INNER JOIN VIS_VACCINAZIONI VV ON VV.COD_VIS = VISITE.COD_VIS"
                       " AND VV.COD_AZI = VISITE.COD_AZI WHERE VISITE.COD_ESA = "_qs);
        // A visit of 3 May stays beside another of 3 May, and is dropped as soon as the employee
        // has one of 4 May.
        c.Parametro(visitaMedica).Testo(kUltimaVisitaMedica);
        if (m_p.CodiceAzienda != 0)
            c.Testo(u" AND VISITE.COD_AZI = "_qs).Parametro(m_p.CodiceAzienda);
        c.Accoda(m_regola.CondizioneVisite());
        // The rows are gathered by visit here rather than sorted by the engine: sorting every
        // row with its texts cost more than the whole search. Each kind keeps its latest expiry.
        struct Candidata {
            std::optional<TDati_Scadenza_Vaccinazioni> dati;
            QDate scadenza;
            QDate vaccinazione;
        };
        struct Visita {
            std::map<int, Candidata> scelte;
        };
        // By code and company: an import can bring one visit code into two companies.
        std::map<std::pair<int, int>, Visita> visite;
        const bool ok = services::reports::Leggi(
            m_db, c, u"Vaccinazioni delle visite"_qs, m_errori, [&](const Riga &r) {
                const Dipendente *dipendente = DipendenteDi(r);
                if (!dipendente)
                    return;
                // The visit enters the map before its vaccination is checked, so it counts as
                // examined even when none of its vaccinations is usable or its employee is not in
                // service.
                Visita &visita = visite[{r.Intero(u"COD_VIS"_qs), r.Intero(u"COD_AZI"_qs)}];
                if (!dipendente->inServizio || r.IsNull(u"COD_VAC"_qs) || core::IsDataZero(r.Data(u"DAT_VAC"_qs)))
                    return;
                const Vaccino &vaccino = VaccinoDi(r);
                const QDate data = r.Data(u"DAT_VAC"_qs);
                for (int tipo : m_p.Tipi) {
                    if (!DiTipo(vaccino, tipo))
                        continue;
                    records::TR_Vis_Vaccinazione v(core::tstrNessuno, m_db);
                    Riempi(v, r);
                    const QDate scadenza = v.DataScadenzaVaccinazione();
                    if (!scadenza.isValid())
                        continue;
                    // On equal expiry the earlier vaccination stays.
                    const auto s = visita.scelte.find(tipo);
                    // An expiry of 1 March 2026 replaces one of 1 June 2025, whichever of the two
                    // is read first.
                    if (s == visita.scelte.end() || scadenza > s->second.scadenza
                        || (scadenza == s->second.scadenza && data < s->second.vaccinazione))
                        visita.scelte[tipo] = {Trovata(r, *dipendente, vaccino, tipo, true), scadenza, data};
                }
            });
        // What was found before a failure stays listed.
        const bool conPeriodo = core::termini::IsIntervallo(m_p.DaData, m_p.AData);
        // Two zero dates ask for every valid expiry. Dates that form neither an interval nor this
        // pair make nothing due.
        const bool senzaPeriodo = core::IsDataZero(m_p.DaData) && core::IsDataZero(m_p.AData);
        m_r.visiteEsaminate += int(visite.size());
        for (auto &[codice, visita] : visite)
            for (auto &[tipo, s] : visita.scelte) {
                const bool dovuta = conPeriodo ? s.scadenza >= m_p.DaData && s.scadenza <= m_p.AData
                                               : senzaPeriodo && s.scadenza.isValid();
                if (dovuta && s.dati)
                    AggiungiTrovata(std::move(*s.dati), tipo);
            }
        return ok;
    }

    bool Previste()
    {
        // The kinds the latest medical visit of each employee has.
        QSet<qint64> presenti;
        const int visitaMedica = core::GetCodiceEsameVisitaMedica(m_db);
        ComandoSql v(u"SELECT VISITE.COD_DIP, VV.COD_VAC FROM VISITE INNER JOIN VIS_VACCINAZIONI VV"
                     " ON VV.COD_VIS = VISITE.COD_VIS AND VV.COD_AZI = VISITE.COD_AZI WHERE VISITE.COD_ESA = "_qs);
        v.Parametro(visitaMedica).Testo(kUltimaVisitaMedica);
        // Only presence counts here, not the expiry: an employee whose latest visit has the kind,
        // even expired, is not planned for it.
        bool ok = services::reports::Leggi(
            m_db, v, u"Vaccinazioni delle ultime visite"_qs, m_errori, [&](const Riga &r) {
                const Vaccino &vaccino = VaccinoDi(r);
                for (int tipo = 1; tipo <= kUltimoTipoVaccinazione; ++tipo)
                    if (DiTipo(vaccino, tipo))
                        presenti.insert(ChiaveVaccinazione(r.Intero(u"COD_DIP"_qs), tipo));
            });
        // An incomplete set would make employees appear to lack kinds they have, so the method
        // gives up.
        if (!ok)
            return false;
        // Read again although m_dipendenti holds the employees, because a hash has no order and
        // this list is sorted by name.
        ComandoSql c(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.NOM_DIP, DIPENDENTI.STATO, DIPENDENTI.DAT_ASS,"
                     " DIPENDENTI.DAT_LIC, DIPENDENTI.COD_REP, DIPENDENTI.COD_AZI FROM DIPENDENTI WHERE 1 = 1"_qs);
        if (m_p.CodiceAzienda != 0)
            c.Testo(u" AND DIPENDENTI.COD_AZI = "_qs).Parametro(m_p.CodiceAzienda);
        if (m_p.CodiceReparto != 0)
            c.Testo(u" AND DIPENDENTI.COD_REP = "_qs).Parametro(m_p.CodiceReparto);
        c.Testo(u" ORDER BY DIPENDENTI.NOM_DIP"_qs);
        std::vector<TDati_Scadenza_Vaccinazioni> dipendenti;
        ok = services::reports::Leggi(m_db, c, u"Dipendenti"_qs, m_errori, [&](const Riga &r) {
            if (!InServizio(r) || !m_regola.AziendaVisibile(r.Intero(u"COD_AZI"_qs)))
                return;
            TDati_Scadenza_Vaccinazioni d;
            d.NomeAzienda = m_aziende.value(r.Intero(u"COD_AZI"_qs)).nome;
            d.Reparto = m_reparti.value(r.Intero(u"COD_REP"_qs));
            d.NomeDipendente = r.Testo(u"NOM_DIP"_qs);
            d.CodDipendente = int(r.Intero(u"COD_DIP"_qs));
            // The department and company the obligation is looked up by.
            d.MesiValidita = int(r.Intero(u"COD_REP"_qs));
            d.Obbligo = int(r.Intero(u"COD_AZI"_qs));
            dipendenti.push_back(std::move(d));
        });
        for (int tipo : m_p.Tipi) {
            for (const TDati_Scadenza_Vaccinazioni &e : dipendenti) {
                // In these entries Obbligo holds the company and MesiValidita the department,
                // hence the order of the arguments: an Obbligo of 12 and a MesiValidita of 4 mean
                // company 12, department 4.
                const std::optional<int> obbligo = Obbligo(e.CodDipendente, e.Obbligo, e.MesiValidita, tipo);
                if (!obbligo || m_trovate.contains(ChiaveVaccinazione(e.CodDipendente, tipo))
                    || presenti.contains(ChiaveVaccinazione(e.CodDipendente, tipo)))
                    continue;
                TDati_Scadenza_Vaccinazioni d = e;
                d.Vaccinazione = core::GetDescrizioneVaccinazione(tipo);
                // The two borrowed fields get their proper content back before the row leaves. It
                // is a copy, so the entry keeps its codes for the next kinds.
                d.MesiValidita = 0;
                d.Obbligo = *obbligo;
                m_r.previste.push_back(std::move(d));
            }
        }
        return ok;
    }

    const ParametriVaccinazioni &m_p;
    RisultatoVaccinazioni &m_r;
    QStringList &m_errori;
    // Must stay declared before m_voci and m_regole: members are initialised in order of
    // declaration, and those two are built from it.
    core::Database *m_db;
    const RegolaUtente &m_regola;
    services::reports::VociDipendenti m_voci;
    std::shared_ptr<records::RegoleScadenzaVaccinazioni> m_regole;
    QDate m_oggi;
    QHash<qint64, Dipendente> m_dipendenti; // code and company: the employee
    QHash<qint64, Vaccino> m_vaccini;       // code: the vaccine
    // Made by the same function as the others, so a vaccine not in the table is matched like one
    // with an empty description.
    const Vaccino m_senzaNome = DescriviVaccino({});
    QHash<qint64, QString> m_reparti; // code: name
    QHash<qint64, Azienda> m_aziende; // code: name and whether active
    QHash<qint64, int> m_proprie;     // employee, kind: obligation
    QHash<qint64, int> m_mansioni;    // department, job role, kind: obligation
    QHash<qint64, int> m_mansione;    // employee, company: today's main job role
    // The found keys: the employee's code and the kind (a namesake keeps his own).
    QSet<qint64> m_trovate;
};

} // namespace

bool CercaScadenzeVaccinazioni(const ParametriVaccinazioni &parametri, RisultatoVaccinazioni &risultato,
                               QStringList &errori, core::Database *db)
{
    const AmbitoRicerca ambito(parametri.Utente, db, errori);
    if (!ambito.ok())
        return false;
    // Declared before ricerca, so it is destroyed after it and spans the constructor and the whole
    // run.
    core::AmbitoLettura lettura(ambito.db());
    RicercaVaccinazioni ricerca(parametri, risultato, errori, ambito);
    return ricerca.Esegui();
}

bool ScadenzeVaccinazioniImpostate(QStringList &errori, core::Database *db)
{
    // Stays false when the read fails; the entry in errori is then what tells this from a table
    // without terms set.
    bool impostate = false;
    (void)services::reports::Leggi(
        core::DatabaseOPredefinito(db), ComandoSql(u"SELECT COUNT(*) CONTA FROM VAC_SCADENZE WHERE GG_SCAD > 0"_qs),
        u"Scadenze delle vaccinazioni"_qs, errori, [&](const Riga &r) { impostate = r.Intero(u"CONTA"_qs) > 0; });
    return impostate;
}

// Works on its own copy of the text. Only the four lower-case letters listed are replaced: "città"
// becomes "citta'", while "perché" is unchanged.
QString SostituisciAccenti(QString testo)
{
    return testo.replace(u"è"_qs, u"e'"_qs)
        .replace(u"ò"_qs, u"o'"_qs)
        .replace(u"à"_qs, u"a'"_qs)
        .replace(u"ì"_qs, u"i'"_qs);
}

} // namespace vorkan::reports
