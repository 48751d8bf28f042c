/*
 * Checks a loaded sheet of visits against the office database and imports it row by row. Both
 * passes search through an ArchivioVisiteVernaqua, which reads a company's departments and
 * employees once and then answers from memory. The check only counts and marks cells; the import
 * settles company, department, employee and visit in that order, and a row with empty cells goes
 * on with the company and employee of the rows above. Each row is one unit of work, and a rollback
 * also drops what was remembered from it. The rows must therefore be passed in sheet order to one
 * import object, and its log goes to ConcludiImportazioneVisite at the end.
 */
#include "exchange/importavisitevernaqua.h"

#include "core/base/codici.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/base/testoxml.h"
#include "core/codes/tabelle.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/fbclient.h"
#include "core/db/giornale.h"
#include "core/db/query.h"
#include "core/files/cartelle.h"
#include "core/filters/filtri_dipendente.h"
#include "core/identity/ricerche.h"
#include "exchange/inserimentodipendenti.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/contestonuovevisite.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QSaveFile>

#include <vector>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// No match and several matches both give nullopt, so an ambiguous name is treated as not found
// instead of picking the first record.
template<class T> std::optional<T> SeUnico(const QList<T> &trovati)
{
    return trovati.size() == 1 ? std::optional<T>(trovati.front()) : std::nullopt;
}

// A sheet's cells may hold control characters no form lets a user type.
QString Cella(const QStringList &riga, int colonna) { return SenzaCaratteriNonXml(riga.value(colonna)); }

} // namespace

// Kinds with a zero count are left out of the brackets, while the total is shown even when it is
// 0: a sheet with no errors reads "Errori : 0 (  )".
QString ControlloVisite::Didascalia() const
{
    QStringList parti;
    for (const auto &[nome, n] : {std::pair{u"Azienda", aziende}, std::pair{u"Reparto", reparti},
                                  std::pair{u"Dipendente", dipendenti}, std::pair{u"Mansione Dip.", mansioni}})
        if (n > 0)
            parti << QString::fromUtf16(nome) + u':' + QString::number(n);
    return u"Errori : "_qs + QString::number(Totale()) + u" ( "_qs + parti.join(u", "_qs) + u" )"_qs;
}

ArchivioVisiteVernaqua::ArchivioVisiteVernaqua(Database *db)
    : m_db(db)
    , m_cache(db)
{ }

// Three searches from the strictest to the loosest. A search that finds two companies counts as
// failed, like one that finds none, and the next one is tried. FIRST 2 is enough to tell a single
// match from a duplicate without reading the rest.
std::optional<int> ArchivioVisiteVernaqua::CercaAziendaVisite(const QString &nome, const QString &codice)
{
    // The separator keeps different pairs apart: without it "AB" with "C" and "A" with "BC" would
    // share one key.
    const QString chiave = nome + u'\x1f' + codice;
    // Misses are kept too: an entry holding nullopt returns here, so an unknown company repeated
    // down the sheet costs its queries only once.
    if (auto trovata = m_aziende.constFind(chiave); trovata != m_aziende.cend())
        return *trovata;
    std::optional<int> azienda;
    // An empty code would match every company that lacks one.
    if (!codice.isEmpty())
        azienda = CodiceRigaUnica(m_db, u"SELECT FIRST 2 COD_AZI FROM AZIENDE WHERE PAR_IVA = ?"_qs, {Valore(codice)});
    if (!azienda && !codice.isEmpty())
        azienda = CodiceRigaUnica(m_db, u"SELECT FIRST 2 COD_AZI FROM AZIENDE WHERE COD_FIS = ?"_qs, {Valore(codice)});
    if (!azienda && !nome.isEmpty())
        azienda = CodiceRigaUnica(m_db, u"SELECT FIRST 2 COD_AZI FROM AZIENDE WHERE NOM_AZI = ?"_qs, {Valore(nome)});
    m_aziende.insert(chiave, azienda);
    return azienda;
}

// Names are compared exactly, in memory. With an empty name every department of the company
// qualifies, so the answer is a code only when the company has exactly one.
std::optional<int> ArchivioVisiteVernaqua::CercaRepartoVisite(int azienda, const QString &nome)
{
    auto reparti = m_reparti.find(azienda);
    // A company without departments gets an empty list as its entry, so it is not queried again.
    if (reparti == m_reparti.end()) {
        QList<std::pair<QString, int>> letti;
        const fb::ResultSet righe = DatabaseOPredefinito(m_db)->Seleziona(
            ComandoSql::ConParametri(u"SELECT COD_REP, DES_REP FROM REPARTI WHERE COD_AZI = ?"_qs, {Valore(azienda)}));
        for (int r = 0; r < righe.ContaRighe(); ++r) {
            const Riga riga(&righe, r);
            letti.append({riga.Testo(u"DES_REP"_qs), int(riga.Intero(u"COD_REP"_qs))});
        }
        reparti = m_reparti.insert(azienda, letti);
    }
    QList<int> trovati;
    for (const auto &[descrizione, codice] : *reparti)
        if (nome.isEmpty() || descrizione == nome)
            trovati.append(codice);
    return SeUnico(trovati);
}

// Loads all employees of the company at the first request. The reference points into m_dipendenti,
// so use it at once: adding another company or clearing the hash can invalidate it.
QList<ArchivioVisiteVernaqua::Dipendente> &ArchivioVisiteVernaqua::dipendenti(int azienda)
{
    auto trovati = m_dipendenti.find(azienda);
    if (trovati != m_dipendenti.end())
        return *trovati;
    QList<Dipendente> letti;
    QHash<int, QString> mansioni;
    // The subquery takes the newest history row not later than today: with rows of 1 March and 1
    // June, on 15 April the job role is the one of March. Oggi() is bound first because its
    // placeholder comes before the company's in the text.
    const fb::ResultSet righe = DatabaseOPredefinito(m_db)->Seleziona(ComandoSql::ConParametri(
        u"SELECT D.COD_DIP, D.NOM_DIP, D.COD_FIS, (SELECT FIRST 1 S.MANSION FROM DIP_STORICO S "
        "WHERE S.COD_DIP = D.COD_DIP AND S.COD_AZI = D.COD_AZI AND S.DAT_STO <= ? ORDER BY S.DAT_STO DESC) AS MANSION "
        "FROM DIPENDENTI D WHERE D.COD_AZI = ?"_qs,
        {Valore(Oggi()), Valore(azienda)}));
    for (int r = 0; r < righe.ContaRighe(); ++r) {
        const Riga riga(&righe, r);
        const int mansione = int(riga.Intero(u"MANSION"_qs));
        // Many employees share a job role, so each code's description is looked up once per load.
        // Code 0 stands for no job role and gives an empty text, which matches an empty cell of
        // the sheet.
        auto descrizione = mansioni.constFind(mansione);
        if (descrizione == mansioni.cend())
            descrizione = mansioni.insert(mansione, mansione == 0 ? QString() : GetDescrizioneMansione(mansione, m_db));
        letti.append(
            {int(riga.Intero(u"COD_DIP"_qs)), riga.Testo(u"NOM_DIP"_qs), riga.Testo(u"COD_FIS"_qs), *descrizione});
    }
    return *m_dipendenti.insert(azienda, letti);
}

// The fiscal code decides first. If it is missing, unknown or shared by two employees of the
// company, the full name is tried, again accepting only a single match.
std::optional<DipendenteTrovato> ArchivioVisiteVernaqua::CercaDipendenteVisite(const QString &nominativo,
                                                                               const QString &codiceFiscale,
                                                                               int azienda)
{
    const QList<Dipendente> &tutti = dipendenti(azienda);
    // Runs one criterion over the whole list instead of stopping at the first hit, since a second
    // hit must cancel the result.
    const auto cerca = [&](auto uguale) {
        QList<DipendenteTrovato> trovati;
        for (const Dipendente &d : tutti)
            if (uguale(d))
                trovati.append({d.codice, d.mansione});
        return SeUnico(trovati);
    };
    std::optional<DipendenteTrovato> trovato;
    // An empty fiscal code is no criterion: it would pick a company's only employee.
    if (!codiceFiscale.isEmpty())
        trovato = cerca([&](const Dipendente &d) { return d.codiceFiscale == codiceFiscale; });
    if (!trovato && !nominativo.isEmpty())
        trovato = cerca([&](const Dipendente &d) { return d.nominativo == nominativo; });
    return trovato;
}

// Call it after a lookup made before the department was saved, as reparto() does. A list first
// read after the save would already hold the new row, and the append would make its name
// ambiguous.
void ArchivioVisiteVernaqua::AggiungiReparto(int azienda, const QString &nome, int codice)
{
    (void)CercaRepartoVisite(azienda, nome);
    // The lookup above ensures that the company's list is there. On a missing key operator[] would
    // start an empty list, and the departments already in the database would never be read.
    m_reparti[azienda].append({nome, codice});
}

// The same order holds as for departments: the employee search has loaded the list before the
// insertion, so the append adds the new employee once.
void ArchivioVisiteVernaqua::AggiungiDipendente(int azienda, const QString &nominativo, const QString &codiceFiscale,
                                                int codice, const QString &mansione)
{
    dipendenti(azienda).append({codice, nominativo, codiceFiscale, mansione});
}

// Keeps the list in step with a history row just saved; otherwise the next row of the same
// employee would see the old job role and add another history row.
void ArchivioVisiteVernaqua::CambiaMansione(int azienda, int codice, const QString &mansione)
{
    for (Dipendente &d : dipendenti(azienda))
        if (d.codice == codice)
            d.mansione = mansione;
}

// The companies stay, because the import adds none and a rollback cannot change them. The cache is
// rebuilt whole, as it may hold codes that the undone row had added.
void ArchivioVisiteVernaqua::DimenticaScritture()
{
    m_cache = CacheImportazioneDipendenti(m_db);
    m_reparti.clear();
    m_dipendenti.clear();
}

// A dry run of the lookups the import makes, with nothing written. It follows the sheet's
// convention that an empty company cell means the company of the rows above.
ControlloVisite ControllaVisiteCaricate(const QList<QStringList> &righe, ArchivioVisiteVernaqua &archivio)
{
    ControlloVisite c;
    std::optional<int> azienda;
    for (int r = 0; r < righe.size(); ++r) {
        const QStringList &riga = righe[r];
        if (!Cella(riga, cvAzienda).isEmpty())
            azienda = archivio.CercaAziendaVisite(Cella(riga, cvAzienda), Cella(riga, cvCodiceAzienda));
        // Counted per row: if row 0 names an unknown company and rows 1 and 2 leave the cell
        // empty, aziende becomes 3. The other cells are not checked, since their lookups need a
        // company.
        if (!azienda) {
            c.celleErrate.append({r, cvAzienda});
            ++c.aziende;
            continue;
        }
        // A row without a name only adds a visit to the employee above, so there is no department,
        // employee or job role to compare.
        if (Cella(riga, cvNominativo).isEmpty())
            continue;
        // An unmatched department does not end the row's check: the employee is searched in the
        // company, not in the department.
        if (!archivio.CercaRepartoVisite(*azienda, Cella(riga, cvReparto))) {
            c.celleErrate.append({r, cvReparto});
            ++c.reparti;
        }
        const std::optional<DipendenteTrovato> d = archivio.CercaDipendenteVisite(
            Cella(riga, cvNominativo), Cella(riga, cvCodiceFiscale), *azienda);
        // The job role is compared only for an employee found, so one row adds to dipendenti or to
        // mansioni, not to both. An employee missing on two rows counts twice.
        if (!d) {
            c.celleErrate.append({r, cvNominativo});
            ++c.dipendenti;
            c.errori << Cella(riga, cvNominativo) + u" - "_qs + Cella(riga, cvCodiceFiscale);
        } else if (d->mansione != Cella(riga, cvMansione)) {
            c.celleErrate.append({r, cvMansione});
            ++c.mansioni;
        }
    }
    return c;
}

// The archive is held by reference and must outlive the import. The context for new visits is
// built on the archive's database, so lookups and writes share one connection object.
ImportazioneVisiteVernaqua::ImportazioneVisiteVernaqua(const QString &dottore, ArchivioVisiteVernaqua &archivio)
    : m_dottore(dottore.trimmed())
    , m_archivio(archivio)
    , m_contesto(std::make_unique<ContestoNuoveVisite>(archivio.db()))
{ }

// Defined here, where ContestoNuoveVisite is a complete type: the header only declares it, and
// unique_ptr needs the full class to delete it. The move constructor below is here for the same
// reason.
ImportazioneVisiteVernaqua::~ImportazioneVisiteVernaqua() = default;
ImportazioneVisiteVernaqua::ImportazioneVisiteVernaqua(ImportazioneVisiteVernaqua &&) noexcept = default;

// Results and log receive the same lines here, but the log can grow longer:
// InserisciDipendenteImportato is handed m_log directly. Do not pair the two lists by index.
void ImportazioneVisiteVernaqua::aggiungi(TipoEsito tipo, const QString &testo)
{
    m_esiti.append({tipo, testo});
    m_log << testo;
}

// Problems that importaRiga merely reports do not stop the commit by themselves; a failed unit or
// a failed commit does. Then the whole row is undone and one more error line is added.
void ImportazioneVisiteVernaqua::ImportaRiga(const QStringList &riga)
{
    // A row is written whole or not at all: a visit without its history row is no import.
    UnitOfWork lavoro(m_archivio.db());
    importaRiga(riga);
    if (!lavoro.Fallita() && lavoro.Commit())
        return;
    const QString motivo = lavoro.Errore();
    lavoro.Rollback();
    // After the rollback, remembered codes and visits may refer to rows that no longer exist, so
    // they are all dropped. m_azienda stays, so rows with an empty company cell continue, but
    // their visits are refused until a row names an employee again.
    m_archivio.DimenticaScritture();
    m_codici.clear();
    m_visite.clear();
    m_contesto = std::make_unique<ContestoNuoveVisite>(m_archivio.db());
    m_reparto = 0;
    m_dipendente.reset();
    aggiungi(TipoEsito::Errore,
             u"ERRORE!!! Riga di "_qs + Cella(riga, cvNominativo) + u" non importata"_qs
                 + (motivo.isEmpty() ? QString() : u" : "_qs + motivo));
}

// Each step leaves its result in m_azienda, m_reparto and m_dipendente for the next step and the
// next rows. A row with only exam cells thus adds a second visit to the employee of the row above.
void ImportazioneVisiteVernaqua::importaRiga(const QStringList &riga)
{
    if (!Cella(riga, cvAzienda).isEmpty()) {
        // A new company starts afresh: its rows never reach the employee of another one.
        m_azienda.reset();
        m_reparto = 0;
        m_dipendente.reset();
        m_nomeAzienda = Cella(riga, cvAzienda);
        m_azienda = m_archivio.CercaAziendaVisite(Cella(riga, cvAzienda), Cella(riga, cvCodiceAzienda));
    }
    if (!m_azienda) {
        aggiungi(TipoEsito::Errore,
                 u"ERRORE!!! Azienda "_qs + Cella(riga, cvAzienda)
                     + u" non trovata nè per Ragione Sociale nè per Partita IVA"_qs);
        return;
    }
    aggiungi(TipoEsito::Informazione, u"Azienda "_qs + m_nomeAzienda + u" trovata."_qs);
    // The department goes first because a new employee is stored with m_reparto.
    if (!Cella(riga, cvNominativo).isEmpty()) {
        reparto(riga);
        dipendente(riga);
    }
    if (!Cella(riga, cvEsame).isEmpty())
        visita(riga);
}

// Leaves in m_reparto the department found or inserted, or 0 if saving failed. A failure does not
// stop the row: the employee step still runs.
void ImportazioneVisiteVernaqua::reparto(const QStringList &riga)
{
    const QString nome = Cella(riga, cvReparto);
    if (const std::optional<int> r = m_archivio.CercaRepartoVisite(*m_azienda, nome)) {
        m_reparto = *r;
        aggiungi(TipoEsito::Informazione, u"Reparto "_qs + nome + u" trovato."_qs);
        return;
    }
    const QString codiceAzienda = QString::number(*m_azienda);
    TR_Reparto nuovo(tstrInsert, m_archivio.db());
    nuovo.SetCOD_AZI(*m_azienda);
    nuovo.SetDES_REP(nome);
    if (SalvaRecord(&nuovo, false, false)) {
        m_reparto = nuovo.GetCOD_REP();
        // The name is taken back from the record, so the list holds it as the record does.
        m_archivio.AggiungiReparto(*m_azienda, nuovo.GetDES_REP(), m_reparto);
        aggiungi(TipoEsito::Inserimento,
                 u"Inserito nuovo reparto "_qs + nome + u" per azienda con codice "_qs + codiceAzienda);
    } else {
        m_reparto = 0;
        aggiungi(TipoEsito::Errore,
                 u"ATTENZIONE!!! Errori occorsi in inserimento nuovo reparto "_qs + nome
                     + u" per azienda con codice "_qs + codiceAzienda + u" : "_qs + nuovo.GetUltimoErrore());
    }
}

// Every way out either sets m_dipendente or clears it, so the visit of this row cannot land on the
// employee of an earlier one.
void ImportazioneVisiteVernaqua::dipendente(const QStringList &riga)
{
    const QString nominativo = Cella(riga, cvNominativo);
    const QString mansione = Cella(riga, cvMansione);
    if (const std::optional<DipendenteTrovato> d = m_archivio.CercaDipendenteVisite(
            nominativo, Cella(riga, cvCodiceFiscale), *m_azienda)) {
        m_dipendente = d->codice;
        aggiungi(TipoEsito::Informazione, u"Dipendente "_qs + nominativo + u" trovato."_qs);
        // A history row needs its date: a visit date that does not read changes nothing.
        if (const QDate data = ConvertiStringaData(Cella(riga, cvDataVisita));
            d->mansione != mansione && data.isValid())
            aggiornaMansione(mansione, data);
        return;
    }
    const QString codiceAzienda = QString::number(*m_azienda);
    // Cut to the column's width the name would be another employee's, or a new one.
    if (nominativo.size() > TR_Dipendente::LunghezzaNOM_DIP) {
        m_dipendente.reset();
        aggiungi(TipoEsito::Errore,
                 u"ERRORE!!! Dipendente "_qs + nominativo + u" non inserito: il nominativo ha "_qs
                     + QString::number(nominativo.size()) + u" caratteri, al massimo "_qs
                     + QString::number(TR_Dipendente::LunghezzaNOM_DIP));
        return;
    }
    CacheImportazioneDipendenti &cache = m_archivio.Cache();
    RigaDipendenteImportato r;
    r.codiceAzienda = *m_azienda;
    r.codiceReparto = m_reparto;
    // An empty sex would match the first entry of the table.
    r.sesso = Cella(riga, cvSesso).isEmpty() ? 0 : CodiceSessoDaDescrizione(Cella(riga, cvSesso), cache);
    r.cognome = Cella(riga, cvCognome);
    r.nome = Cella(riga, cvNome);
    r.nominativo = nominativo;
    r.dataNascita = Cella(riga, cvDataNascita);
    r.comuneNascita = Cella(riga, cvComuneNascita);
    r.provinciaNascita = Cella(riga, cvProvinciaNascita);
    r.codiceFiscale = Cella(riga, cvCodiceFiscale);
    r.comuneResidenza = Cella(riga, cvComuneResidenza);
    r.provinciaResidenza = Cella(riga, cvProvinciaResidenza);
    r.indirizzo = Cella(riga, cvIndirizzo);
    // May add the job role to its table, so it runs only once the employee is known to be new and
    // the name fits.
    r.mansione = CodiceMansioneInserisci(mansione, cache);
    QString errori;
    QString avvertimenti;
    const EsitoInserimento esito = InserisciDipendenteImportato(r, errori, avvertimenti, m_log, cache);
    if (esito.inserito) {
        m_dipendente = esito.codiceDipendente;
        // Remembered under the sheet's own name and fiscal code, so the employee's next rows find
        // him instead of inserting him again.
        m_archivio.AggiungiDipendente(*m_azienda, nominativo, r.codiceFiscale, esito.codiceDipendente, mansione);
        aggiungi(TipoEsito::Inserimento,
                 u"Inserito nuovo dipendente "_qs + nominativo + u" per azienda con codice "_qs + codiceAzienda);
        return;
    }
    aggiungi(TipoEsito::Errore,
             u"ATTENZIONE!!! Errori occorsi in inserimento nuovo dipendente "_qs + nominativo
                 + u" per azienda con codice "_qs + codiceAzienda);
    m_dipendente.reset();
    aggiungi(TipoEsito::Errore, u"ERRORE!!! Dipendente "_qs + nominativo + u" non trovato e nemmeno inserito : "_qs);
}

// Adds a history row instead of changing one, so the earlier job role stays on record. The new row
// is a copy of the first one loaded, with only date and job role replaced; without any history
// there is nothing to copy and nothing is written.
void ImportazioneVisiteVernaqua::aggiornaMansione(const QString &mansione, const QDate &data)
{
    Database *db = m_archivio.db();
    try {
        TRL_Dip_Storico storici(db);
        TFiltroDipendente filtro;
        filtro.SetCodice(*m_dipendente);
        filtro.SetCOD_AZI(*m_azienda);
        if (!storici.Carica(filtro, false) || storici.Conta() == 0)
            return;
        QString log;
        const std::optional<int> codice = RicercaInserisciCodiceTabella(int(TipoTabella::Mansione), mansione, log, db);
        if (!codice)
            return;
        TR_Dip_Storico nuovo(tstrInsert, db);
        nuovo.CreaCopia(*storici.Elemento(0));
        nuovo.SetDAT_STO(data);
        nuovo.SetMANSION(*codice);
        const bool salvato = SalvaRecord(&nuovo, false, false);
        // His next visits read the history again.
        m_contesto->Dimentica(*m_dipendente);
        // The remembered job role is the one valid today, so it changes only if the new row takes
        // that place. With the copied row dated 1 March and today 15 April, a visit of 10 April
        // updates it; one of 1 February or 20 April does not.
        if (salvato && storici.Elemento(0)->GetDAT_STO() <= data && data <= Oggi())
            m_archivio.CambiaMansione(*m_azienda, *m_dipendente, mansione);
    } catch (const fb::Error &) {
        // Left as it was: the next import finds the job role still to change.
    }
}

// With the flag false, only exams are looked up and any other table gives nullopt. The parameter
// aggiungi hides the method of that name inside this body.
std::optional<int> ImportazioneVisiteVernaqua::codiceTabella(int tipoTabella, const QString &descrizione, bool aggiungi,
                                                             QString &motivo)
{
    // The table's number is part of the key, because the same description may be both an exam and
    // a periodicity with different codes.
    const QString chiave = QString::number(tipoTabella) + u'\x1f' + descrizione;
    if (auto trovato = m_codici.constFind(chiave); trovato != m_codici.cend())
        return *trovato;
    std::optional<int> c;
    if (aggiungi)
        c = RicercaInserisciCodiceTabella(tipoTabella, descrizione, motivo, m_archivio.db());
    else if (tipoTabella == int(TipoTabella::Esame))
        c = GetCodiceEsame(descrizione, m_archivio.db());
    // A description not found stays to be looked up (or added) again.
    if (c && *c != 0)
        m_codici.insert(chiave, *c);
    return c;
}

// Needs m_dipendente and m_azienda set. The employee's visits are read once, then compared in
// memory for each further row.
bool ImportazioneVisiteVernaqua::esisteVisita(int esame, const QDate &data)
{
    // Code 0 means the exam was not found, so no visit can carry it and the query is spared.
    if (esame == 0)
        return false;
    const auto chiave = std::pair(*m_dipendente, *m_azienda);
    auto visite = m_visite.find(chiave);
    if (visite == m_visite.end()) {
        QList<VisitaEsistente> lette;
        const fb::ResultSet righe = DatabaseOPredefinito(m_archivio.db())
                                        ->Seleziona(ComandoSql::ConParametri(
                                            u"SELECT COD_ESA, DAT_VIS FROM VISITE WHERE COD_DIP = ? AND COD_AZI = ?"_qs,
                                            {Valore(*m_dipendente), Valore(*m_azienda)}));
        for (int r = 0; r < righe.ContaRighe(); ++r) {
            const Riga riga(&righe, r);
            const Valore &momento = riga.Campo(u"DAT_VIS"_qs);
            // The sheet gives only a day, so a visit matches only if it has no time or midnight:
            // one stored at 09:30 on the same day is not taken for the sheet's visit.
            const QTime ora = momento.toDateTime().time();
            lette.append({int(riga.Intero(u"COD_ESA"_qs)), momento.toDate(), !ora.isValid() || ora == QTime(0, 0)});
        }
        visite = m_visite.emplace(chiave, lette).first;
    }
    // Exactly one visit of the exam on the day, as the statement of the four columns counts.
    qsizetype uguali = 0;
    for (const VisitaEsistente &v : visite->second)
        if (v.esame == esame && v.giorno == data && v.mezzanotte)
            ++uguali;
    return uguali == 1;
}

// Exam and periodicity are added to their tables when missing. Without either code no visit is
// created, and motivo tells the caller why.
bool ImportazioneVisiteVernaqua::inserisciVisita(const QStringList &riga, const QDate &data, QString &motivo)
{
    Database *db = m_archivio.db();
    const QString esame = Cella(riga, cvEsame);
    const std::optional<int> codiceEsame = codiceTabella(int(TipoTabella::Esame), esame, true, motivo);
    const std::optional<int> scadenza = codiceTabella(int(TipoTabella::Scadenza), Cella(riga, cvPeriodicita), true,
                                                      motivo);
    if (!codiceEsame || !scadenza)
        return false;
    ParametriNuovaVisita p;
    p.codiceAzienda = *m_azienda;
    p.codiceDipendente = *m_dipendente;
    p.codiceEsame = *codiceEsame;
    p.codiceScadenza = *scadenza;
    const QString idoneita = Cella(riga, cvIdoneita);
    // Unlike m_codici, this keeps whatever code comes back, so a description is looked up once
    // even if it matches nothing.
    auto codiceIdoneita = m_idoneita.constFind(idoneita);
    if (codiceIdoneita == m_idoneita.cend())
        codiceIdoneita = m_idoneita.insert(idoneita, GetCodiceIdoneita(idoneita, db));
    p.idoneita = *codiceIdoneita;
    p.tipoVisita = ConvertiDescrizioneTipoVisita(Cella(riga, cvTipoVisita));
    const QString motivoVisita = Cella(riga, cvMotivo);
    // The reason cell is read only for visit types 2 and 3, each with its own conversion; for
    // other types tipoPeriodica keeps its default.
    if (!motivoVisita.isEmpty() && p.tipoVisita == 2)
        p.tipoPeriodica = ConvertiMotivoVisitaPeriodica(motivoVisita);
    else if (!motivoVisita.isEmpty() && p.tipoVisita == 3)
        p.tipoPeriodica = ConvertiMotivoVisitaStraordinaria(motivoVisita);
    p.motivo = Cella(riga, cvTestoMotivo);
    p.dataVisita = data;
    p.descrizioneEsame = esame;
    p.dottore = m_dottore;
    p.risultato = Cella(riga, cvRisultato);
    p.noteIdoneita = Cella(riga, cvNoteIdoneita);
    // The settings row the start loaded: this import writes to the practice's own database.
    p.impostazioni = PersonalizzazioniCaricate();
    p.contesto = m_contesto.get();
    int codice = 0;
    const Esito esito = CreaNuovaVisitaConEsito(p, codice, db);
    motivo = esito.messaggio;
    // The new visit joins the list only if the list was already read; otherwise the next
    // esisteVisita reads it from the database. It counts as a midnight visit by default, so a
    // repeated sheet row is reported as already present.
    if (esito.ok)
        if (const auto visite = m_visite.find(std::pair(p.codiceDipendente, p.codiceAzienda)); visite != m_visite.end())
            visite->second.append({p.codiceEsame, data});
    return esito.ok;
}

// A missing employee or an unreadable date ends the step with an error line, before any code is
// added to the tables.
void ImportazioneVisiteVernaqua::visita(const QStringList &riga)
{
    const QString esame = Cella(riga, cvEsame);
    if (!m_dipendente) {
        aggiungi(TipoEsito::Errore, u"Visita non importata: dipendente mancante"_qs);
        return;
    }
    const QString testoData = Cella(riga, cvDataVisita);
    const QDate data = ConvertiStringaData(testoData);
    if (!data.isValid()) {
        aggiungi(TipoEsito::Errore, u"ERRORE!!! Data visita non valida : "_qs + testoData);
        return;
    }
    try {
        QString motivoCodice;
        // Looks the exam up without adding it: the check alone must not create a table entry. An
        // unknown exam becomes 0, for which esisteVisita answers false, and inserisciVisita then
        // adds it.
        if (esisteVisita(codiceTabella(int(TipoTabella::Esame), esame, false, motivoCodice).value_or(0), data)) {
            aggiungi(TipoEsito::Informazione, u"Visita "_qs + esame + u" già presente."_qs);
            return;
        }
        QString motivo;
        if (inserisciVisita(riga, data, motivo))
            aggiungi(TipoEsito::Informazione, u"Visita "_qs + esame + u" inserita."_qs);
        else
            aggiungi(TipoEsito::Errore,
                     u"ERRORE!!! Esame "_qs + esame + u" non trovato e nemmeno inserito : "_qs + motivo);
    } catch (const fb::Error &e) {
        // The database error ends here as a result line; whether the row is kept is then decided
        // in ImportaRiga by the state of its unit of work.
        aggiungi(TipoEsito::Errore,
                 u"ERRORE!!! Esame "_qs + esame + u" non trovato e nemmeno inserito : "_qs + e.messaggio());
    }
}

// The journal row is written whether or not the file could be saved, so the log survives a folder
// that cannot be written.
QString ConcludiImportazioneVisite(const QStringList &log, Database *db)
{
    const QString testo = log.join(u"\r\n"_qs);
    const QString cartella = GetCartellaTempRoot();
    QDir().mkpath(cartella);
    const QString file = QDir(cartella).filePath(u"Importazione Visite "_qs
                                                 + Adesso().toString(u"yyyy MM dd hh mm ss"_qs) + u".txt"_qs);
    // QSaveFile puts the file under its final name only at commit, so a failed write leaves no
    // half log behind. The chain stops at the first failure, and the caller then gets an empty
    // path.
    QSaveFile f(file);
    const bool scritto = f.open(QIODevice::WriteOnly) && f.write(testo.toUtf8()) >= 0 && f.commit();
    ScriviGiornale(OperazioneGiornale::ImportazioneXlsVisite, u"Importazione Xls Visite"_qs, testo, db);
    return scritto ? file : QString();
}

} // namespace vorkan::exchange
