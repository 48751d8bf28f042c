/*
 * Remembers what a run of visits looks up again and again, so that a repeated key costs no further
 * read. A lookup searches its map, reads through m_db on a miss and stores what it got; those that
 * report through errore store nothing when they fail. Prevedi can fill the exam, month and result
 * description maps ahead in one statement, and DescrizioneRisultato answers only from what it
 * left. Dimentica and Annulla drop entries that the run's own writes, or their undoing, have made
 * stale.
 */
#include "records/employee_visit/contestonuovevisite.h"

#include "core/base/date.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/nomi.h"
#include "core/db/query.h"
#include "core/filters/filtri_dipendente.h"
#include "core/services/scadenze.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "records/employee_visit/visita_protocollo.h"

namespace vorkan::records {

using namespace core;

namespace {

// The value kept for the key, else the one `leggi` reads, kept for the next call (a read
// that throws keeps nothing).
template<class K, class V, class Leggi> V Ricordato(QHash<K, V> &memoria, const K &chiave, Leggi leggi)
{
    // The value is returned by copy, so later insertions into the hash cannot disturb what a
    // caller holds.
    const auto it = memoria.constFind(chiave);
    if (it != memoria.cend())
        return *it;
    V valore = leggi();
    memoria.insert(chiave, valore);
    return valore;
}

// The list kept for the department's job role, read when there is none or the kept one
// failed.
template<class L, class Carica>
const L &RigheReparto(std::map<std::tuple<int, int, int>, std::unique_ptr<L>> &memoria, int reparto, int mansione,
                      int azienda, Carica carica)
{
    // operator[] creates an empty slot for a new key, and the reference lets the assignment below
    // fill it in place.
    std::unique_ptr<L> &lista = memoria[std::tuple(reparto, mansione, azienda)];
    // Replacing a failed list destroys it, so a reference obtained for that key must not be kept
    // across another call.
    if (!lista || !lista->GetUltimoErrore().isEmpty())
        lista = carica(reparto, mansione, azienda);
    return *lista;
}

} // namespace

ContestoNuoveVisite::ContestoNuoveVisite(Database *db)
    : m_db(db)
    , m_timbro(db)
{ }

// Defined here because the header only forward-declares the list classes, and destroying their
// unique_ptr members needs the complete types.
ContestoNuoveVisite::~ContestoNuoveVisite() = default;

void ContestoNuoveVisite::Prevedi(int codiceEsame, int codiceScadenza, const QList<int> &codiciRisultato)
{
    QList<std::pair<int, int>> voci;
    // The filter's "any code" is left to the lookups, which search it as such.
    const auto prevedi = [&voci](TipoTabella tipo, int codice, bool letto) {
        if (!letto && codice != TFiltroTabelle::QualsiasiCodice)
            voci.append({int(tipo), codice});
    };
    prevedi(TipoTabella::Esame, codiceEsame, m_esami.contains(codiceEsame));
    prevedi(TipoTabella::Scadenza, codiceScadenza, m_mesi.contains(codiceScadenza));
    for (int codice : codiciRisultato)
        prevedi(TipoTabella::Risultati, codice, m_descrizioniRisultato.contains(codice));
    if (voci.isEmpty())
        return;
    TRL_Tabelle lista(0, m_db);
    try {
        // False with no error means that no entry was found, which is itself a result: the loop
        // below then records each code as having none.
        if (!lista.CaricaVoci(voci) && !lista.GetUltimoErrore().isEmpty())
            return;
    } catch (const fb::Error &) {
        return; // the lookups read one by one and tell it
    }
    // Each code as its own lookup takes it: its only entry, none for a shared code.
    QHash<std::pair<int, int>, const TR_Tabelle *> uniche;
    for (int i = 0; i < lista.Conta(); ++i) {
        const TR_Tabelle *letta = lista.Elemento(i);
        const std::pair chiave(letta->GetTipoTabella(), letta->GetCODICE());
        // For two rows with the same type and code, the first stores its pointer and the second
        // overwrites it with nullptr; a third still finds the key and leaves nullptr. The pointers
        // refer to rows of lista, which must outlive this map.
        uniche.insert(chiave, uniche.contains(chiave) ? nullptr : letta);
    }
    // The loop runs over the codes asked for, not the rows found, so a code without an entry is
    // remembered too and is not read again.
    for (const auto &chiave : voci) {
        const TR_Tabelle *letta = uniche.value(chiave);
        switch (TipoTabella(chiave.first)) {
        case TipoTabella::Esame: {
            auto voce = std::make_unique<TR_Esame>(tstrInsert, m_db);
            if (letta)
                voce->PrendiVoce(*letta);
            else
                SvuotaVoce(*voce);
            // voci leaves out codes already in m_esami, so an exam type that Esame has handed out
            // by reference is not replaced here.
            m_esami[chiave.second] = std::move(voce);
            break;
        }
        case TipoTabella::Scadenza:
            m_mesi.insert(chiave.second, GetMesiPeriodicita(letta ? letta->GetDESCRIZ() : QString()));
            break;
        default:
            m_descrizioniRisultato.insert(chiave.second,
                                          letta ? std::optional(letta->GetDESCRIZ()) : std::nullopt);
            break;
        }
    }
}

std::optional<QString> ContestoNuoveVisite::DescrizioneRisultato(int codice) const
{
    // An absent code yields an empty optional, so this read adds nothing to the hash.
    return m_descrizioniRisultato.value(codice);
}

int ContestoNuoveVisite::Mesi(int codiceScadenza)
{
    return Ricordato(m_mesi, codiceScadenza, [&] { return GetMesiScadenza(codiceScadenza, m_db); });
}

const TR_Esame &ContestoNuoveVisite::Esame(int codiceEsame)
{
    // The returned reference stays valid while the context lives: map nodes do not move, and
    // neither Dimentica nor Annulla touches m_esami.
    std::unique_ptr<TR_Esame> &voce = m_esami[codiceEsame];
    if (!voce) {
        // As a new visit reads its exam type.
        voce = std::make_unique<TR_Esame>(tstrInsert, m_db);
        RileggiVoce(*voce, codiceEsame);
    }
    return *voce;
}

std::optional<int> ContestoNuoveVisite::Risultato(const QString &testo, QString &errore)
{
    // The text is the key exactly as given, so spellings that differ in case or spacing are each
    // looked up once.
    const auto it = m_risultati.constFind(testo);
    if (it != m_risultati.cend())
        return *it;
    TR_Risultati voce(tstrInsert, m_db);
    const std::optional<int> codice = voce.CercaOInserisci(testo);
    // A failure is not remembered, so the same text is tried again at the next call.
    if (!codice) {
        errore = voce.GetUltimoErrore();
        return std::nullopt;
    }
    m_risultati.insert(testo, *codice);
    return codice;
}

std::optional<std::array<int, 3>> ContestoNuoveVisite::Mansioni(int dipendente, int azienda, const QDate &data,
                                                                QString &errore)
{
    const auto chiave = std::pair(dipendente, azienda);
    auto storico = m_storici.find(chiave);
    if (storico == m_storici.end()) {
        std::vector<StoricoMansioni> righe;
        try {
            const fb::ResultSet letti = DatabaseOPredefinito(m_db)->Seleziona(ComandoSql::ConParametri(
                u"SELECT DAT_STO, MANSION, MANSION1, MANSION2 FROM DIP_STORICO WHERE COD_DIP = ? AND COD_AZI = ? "
                "ORDER BY DAT_STO DESC"_qs,
                {Valore(dipendente), Valore(azienda)}));
            // The rows keep the statement's descending order, and the search below relies on it:
            // the first row that fits is the latest one.
            for (int r = 0; r < letti.ContaRighe(); ++r) {
                const Riga riga(&letti, r);
                const Valore &dal = riga.Campo(u"DAT_STO"_qs);
                // The stored moment as the statement of one date compares it.
                const QTime ora = dal.toDateTime().time();
                // A start without a valid day becomes DataZero() and one without a valid time
                // becomes midnight. The time matters on the day itself: a row starting 10 March
                // 08:00 is passed over for 10 March and taken for 11 March, while one starting at
                // 00:00 already counts on the 10th.
                righe.push_back({dal.toDate().isValid() ? dal.toDate() : DataZero(), ora.isValid() ? ora : QTime(0, 0),
                                 {int(riga.Intero(u"MANSION"_qs)), int(riga.Intero(u"MANSION1"_qs)),
                                  int(riga.Intero(u"MANSION2"_qs))}});
            }
        } catch (const fb::Error &e) {
            errore = e.messaggio();
            return std::nullopt;
        }
        // Stored only after the whole read succeeded. An employee without history is kept as an
        // empty vector, so he is not read again.
        storico = m_storici.emplace(chiave, std::move(righe)).first;
    }
    // The row valid at the date: the latest that starts on it or before (none without a date).
    if (data.isValid())
        for (const StoricoMansioni &riga : storico->second)
            if (riga.giorno < data || (riga.giorno == data && riga.ora == QTime(0, 0)))
                return riga.mansioni;
    // Reached with an invalid date or when no row had started yet; three zeros are an answer,
    // unlike nullopt, which reports a failed read.
    return std::array<int, 3>{};
}

QString ContestoNuoveVisite::NomeDipendente(int dipendente)
{
    return Ricordato(m_nomi, dipendente, [&] { return GetNomeDipendenteDataNascita(dipendente, m_db); });
}

const TRL_Rep_Man_Ris &ContestoNuoveVisite::RischiReparto(int reparto, int mansione, int azienda)
{
    return RigheReparto(m_rischiReparto, reparto, mansione, azienda,
                        [this](int r, int m, int a) { return CaricaRischiReparto(r, m, a, m_db); });
}

const TRL_Rep_Man_Prg_Srv_San &ContestoNuoveVisite::ProgrammaReparto(int reparto, int mansione, int azienda)
{
    return RigheReparto(m_programmaReparto, reparto, mansione, azienda,
                        [this](int r, int m, int a) { return CaricaProgrammaReparto(r, m, a, m_db); });
}

const ProtocolloDipendente *ContestoNuoveVisite::Protocollo(int dipendente, int azienda, QString &errore)
{
    const auto chiave = std::pair(dipendente, azienda);
    // The pointer leads into the map and holds until Dimentica for this employee or Annulla erases
    // the entry.
    if (const auto it = m_protocolli.find(chiave); it != m_protocolli.end())
        return &it->second;
    // As a new visit loads its employee and his two lists.
    ProtocolloDipendente p;
    TRL_Dipendente dipendenti(m_db);
    TFiltroDipendente filtro;
    filtro.SetCodice(dipendente);
    filtro.SetCOD_AZI(azienda);
    // Code 0 skips the load, and a load that is false without an error goes on as well; only a
    // reported error ends the call here.
    if (dipendente != 0 && !dipendenti.Carica(filtro, {}, true) && !dipendenti.GetUltimoErrore().isEmpty()) {
        errore = dipendenti.GetUltimoErrore();
        return nullptr;
    }
    // Without exactly one employee the entry is still kept, with both lists null, so callers must
    // test trovato before using them.
    p.trovato = dipendenti.Conta() == 1;
    if (p.trovato) {
        TR_Dipendente *d = dipendenti.GetCorrente();
        p.reparto = d->GetCOD_REP();
        // This second filter carries the code without the company, unlike the one that loaded the
        // employee.
        TFiltroDipendente proprio;
        proprio.SetCodice(dipendente);
        p.rischi = std::make_unique<TRL_Dip_Ris>(m_db);
        p.programma = std::make_unique<TRL_Dip_Prg_Srv_San>(m_db);
        // A list without rows loads as false, with no error.
        (void)p.rischi->CaricaPerDipendente(proprio, false);
        (void)p.programma->CaricaPerDipendente(proprio, false);
        // The error of the risks takes precedence over that of the programme; when both lists are
        // fine, this also empties errore.
        errore = !p.rischi->GetUltimoErrore().isEmpty() ? p.rischi->GetUltimoErrore()
                                                        : p.programma->GetUltimoErrore();
        // Returning before the emplace discards p, so the next call reads everything again.
        if (!errore.isEmpty())
            return nullptr;
    }
    return &m_protocolli.emplace(chiave, std::move(p)).first->second;
}

void ContestoNuoveVisite::Dimentica(int dipendente)
{
    // The first half of the key is the employee, so his entries go for every company.
    std::erase_if(m_storici, [dipendente](const auto &e) { return e.first.first == dipendente; });
    std::erase_if(m_protocolli, [dipendente](const auto &e) { return e.first.first == dipendente; });
}

// Exam types, months, names and the department lists stay. After this, DescrizioneRisultato gives
// nullopt until Prevedi reads the codes again.
void ContestoNuoveVisite::Annulla()
{
    m_risultati.clear();
    m_descrizioniRisultato.clear();
    m_storici.clear();
    m_protocolli.clear();
}

ProtocolloDipendente::ProtocolloDipendente() = default;
ProtocolloDipendente::~ProtocolloDipendente() = default;
// The unique_ptr members rule out copying, so this move is what lets Protocollo place a finished
// entry in its map.
ProtocolloDipendente::ProtocolloDipendente(ProtocolloDipendente &&) noexcept = default;

} // namespace vorkan::records
