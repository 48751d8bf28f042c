#include "records/employee_visit/contestonuovevisite.h"

#include "core/db/nomi.h"
#include "core/services/scadenze.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/visita.h"
#include "records/employee_visit/visita_protocollo.h"

namespace vorkan::records {

using namespace core;

namespace {

// The value kept for the key, else the one `leggi` reads, kept for the next call (a read
// that throws keeps nothing).
template<class K, class V, class Leggi> V Ricordato(QHash<K, V> &memoria, const K &chiave, Leggi leggi)
{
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
    std::unique_ptr<L> &lista = memoria[std::tuple(reparto, mansione, azienda)];
    if (!lista || !lista->GetUltimoErrore().isEmpty())
        lista = carica(reparto, mansione, azienda);
    return *lista;
}

} // namespace

ContestoNuoveVisite::ContestoNuoveVisite(Database *db)
    : m_db(db)
    , m_timbro(db)
{ }

ContestoNuoveVisite::~ContestoNuoveVisite() = default;

int ContestoNuoveVisite::Mesi(int codiceScadenza)
{
    return Ricordato(m_mesi, codiceScadenza, [&] { return GetMesiScadenza(codiceScadenza, m_db); });
}

const TR_Esame &ContestoNuoveVisite::Esame(int codiceEsame)
{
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
    const auto it = m_risultati.constFind(testo);
    if (it != m_risultati.cend())
        return *it;
    TR_Risultati voce(tstrInsert, m_db);
    const std::optional<int> codice = voce.CercaOInserisci(testo);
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
    const auto chiave = std::tuple(dipendente, azienda, data);
    if (const auto it = m_mansioni.find(chiave); it != m_mansioni.end())
        return it->second;
    // The visit's own reading of the history, for the same answer.
    TR_Visita visita(tstrInsert, m_db);
    visita.SetCOD_DIP(dipendente);
    visita.SetCOD_AZI(azienda);
    const std::unique_ptr<TR_Dip_Storico> storico = visita.GetStoricoDipendente(data);
    if (!visita.GetUltimoErrore().isEmpty()) {
        errore = visita.GetUltimoErrore();
        return std::nullopt;
    }
    const std::array mansioni = {storico->GetMANSION(), storico->GetMANSION1(), storico->GetMANSION2()};
    m_mansioni.emplace(chiave, mansioni);
    return mansioni;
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

void ContestoNuoveVisite::Annulla() { m_risultati.clear(); }

} // namespace vorkan::records
