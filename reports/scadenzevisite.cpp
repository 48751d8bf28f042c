/*
 * Searches the employees whose health visits or exams are due, overdue or missing, by running up
 * to eight numbered queries and turning their rows into one list of hits. The public functions at
 * the end build a Ricerca, whose Esegui first loads lookup data through Letture and then runs the
 * cases that the parameters ask for. Each case writes its own SQL and hands it to Caso with a
 * lambda; Caso applies the visibility and in-service tests, fills the common fields and lets the
 * lambda fill the rest. Loading must come first, because the lambdas read the lookups and some
 * statements include the doctor-user rule. The same path can also collect the statements without
 * running them.
 */
#include "reports/scadenzevisite.h"

#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/base/interruttori.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "core/services/scadenze.h"
#include "records/employee_visit/dipendente.h"
#include "reports/elencoscadenze.h"
#include "reports/registro.h"
#include "services/reports_data/lettura.h"

#include <QHash>

#include <optional>

namespace vorkan::reports {

using namespace core;
using core::termini::FineGiorno;
using core::termini::InizioGiorno;
using core::termini::StessoDipendente;
using core::termini::IsData;

namespace {

const QString kTipoScadenza = NomeTipoTabella(TipoTabella::Scadenza);
const QString kTipoEsame = NomeTipoTabella(TipoTabella::Esame);

// The columns every case reads of the company, department, site and employee; the
// employee's state and dates are the in-service test's.
const QString kColonneComuni =
    u"AZIENDE.NOM_AZI, AZIENDE.COD_AZI, AZIENDE.TEL_AZI, AZIENDE.EMAIL, AZIENDE.PEC, REPARTI.DES_REP,"
    " AZ_STABILIMENTI.COM_STA, AZ_STABILIMENTI.PRO_STA, DIPENDENTI.COD_DIP, DIPENDENTI.NOM_DIP, DIPENDENTI.DAT_NAS,"
    " DIPENDENTI.COD_FIS, DIPENDENTI.COD_AZI AZI_DIP, DIPENDENTI.STATO, DIPENDENTI.DAT_ASS, DIPENDENTI.DAT_LIC"_qs;

// The employee's tables joined by his own company (cases 2, 3, 4, 5) or by his department's (7, 8).
QString DaDipendenti(bool aziendaDelReparto)
{
    // All joins are inner, so an employee without a matching department, site or active company
    // gives no row. The flag decides which company a hit is listed under when the employee's own
    // company and his department's differ. The text ends inside the WHERE, so whatever is added
    // must start with AND.
    return u" FROM DIPENDENTI, REPARTI, AZIENDE, AZ_STABILIMENTI WHERE DIPENDENTI.COD_REP = REPARTI.COD_REP AND "_qs
           + (aziendaDelReparto ? u"REPARTI.COD_AZI"_qs : u"DIPENDENTI.COD_AZI"_qs)
           + u" = AZIENDE.COD_AZI AND REPARTI.COD_STA = AZ_STABILIMENTI.COD_STA AND AZIENDE.ATTIVA = 'S'"
             " AND DIPENDENTI.SOR_SAN = 'S'"_qs;
}

// What the search reads once per run instead of once per row.
class Letture
{
public:
    // The error list is kept by reference and must outlive this object; every loader adds to the
    // same list.
    Letture(Database *db, QStringList &errori)
        : m_db(db)
        , m_voci(db)
        , m_errori(errori)
    { }

    bool CaricaVoci() { return m_voci.Carica(m_errori); }
    services::reports::VociDipendenti &Voci() { return m_voci; }

    // First doctor and billing contact of every active company.
    bool CaricaAziende()
    {
        // The outer joins keep a company that has no doctor or contact, with those columns null.
        // The doctor is matched by name, since MED_LAV is compared with NOM_DOT and not with a
        // code.
        const ComandoSql c(
            u"SELECT AZIENDE.COD_AZI, DOTTORI.NOM_DOT, REFERENTI.NOM_REF FROM AZIENDE"
            " LEFT OUTER JOIN DOTTORI ON DOTTORI.NOM_DOT = AZIENDE.MED_LAV"
            " LEFT OUTER JOIN REFERENTI ON REFERENTI.COD_REF = AZIENDE.COD_REF WHERE AZIENDE.ATTIVA = 'S'"_qs);
        return services::reports::Leggi(m_db, c, u"Aziende"_qs, m_errori, [&](const Riga &r) {
            m_aziende.insert(int(r.Intero(u"COD_AZI"_qs)), {r.Testo(u"NOM_DOT"_qs), r.Testo(u"NOM_REF"_qs)});
        });
    }
    // A company that was not loaded gives a pair of empty strings, not an error.
    QPair<QString, QString> Azienda(int codice) const { return m_aziende.value(codice); }

    // The history row of each employee and company valid on the day.
    bool CaricaStorici(const QDate &oggi)
    {
        // The validity day is turned into SQL by the same filter helper that other employee
        // searches can use, so the test is not written out here. If two rows of one employee and
        // company pass it, the one read last replaces the other.
        TFiltroDipendente filtro;
        filtro.SetDataValidita(oggi);
        ComandoSql c(u"SELECT DIP_STORICO.COD_DIP, DIP_STORICO.COD_AZI, DIP_STORICO.MANSION, DIP_STORICO.COM_DIP,"
                     " DIP_STORICO.IND_DIP FROM DIP_STORICO WHERE "_qs);
        c.Accoda(CondizioneStoricoDipendente(filtro));
        return services::reports::Leggi(m_db, c, u"Storico dei dipendenti"_qs, m_errori, [&](const Riga &r) {
            m_storici.insert(Chiave(int(r.Intero(u"COD_DIP"_qs)), int(r.Intero(u"COD_AZI"_qs))),
                             {int(r.Intero(u"MANSION"_qs)), r.Testo(u"COM_DIP"_qs), r.Testo(u"IND_DIP"_qs)});
        });
    }
    // An employee without a valid history row gets these defaults: role 0 and empty address texts.
    struct Storico {
        int mansione = 0;
        QString comune;
        QString indirizzo;
    };
    Storico StoricoDi(int dipendente, int azienda) const { return m_storici.value(Chiave(dipendente, azienda)); }

    // The exam descriptions of every employee's own programme, in the table's order.
    bool CaricaProgrammi()
    {
        // The flag is set only after a complete read, so a second call costs nothing once the
        // programmes are in memory.
        if (m_programmiLetti)
            return true;
        // The TABELLA test sits in the ON clause on purpose: in a WHERE it would drop the
        // programme rows whose exam has no entry in TABELLE.
        ComandoSql c(u"SELECT DIP_PRG_SRV_SAN.COD_DIP, DIP_PRG_SRV_SAN.COD_AZI, TABELLE.DESCRIZ FROM DIP_PRG_SRV_SAN LEFT OUTER JOIN TABELLE"
                     " ON TABELLE.TABELLA = "_qs);
        c.Parametro(kTipoEsame).Testo(u" AND TABELLE.CODICE = DIP_PRG_SRV_SAN.COD_ESA"_qs);
        m_programmiLetti = services::reports::Leggi(m_db, c, u"Programmi dei dipendenti"_qs, m_errori,
                                                    [&](const Riga &r) {
                                                        m_programmi[Chiave(int(r.Intero(u"COD_DIP"_qs)),
                                                                           int(r.Intero(u"COD_AZI"_qs)))]
                                                            .append(
                                                            r.Testo(u"DESCRIZ"_qs));
                                                    });
        return m_programmiLetti;
    }
    QStringList Programma(int dipendente, int azienda) const { return m_programmi.value(Chiave(dipendente, azienda)); }

private:
    // Packs both codes into one key, the employee in the upper 32 bits and the company in the
    // lower: employee 5 and company 7 give 5 * 4294967296 + 7 = 21474836487. The cast to quint32
    // stops a negative company from spreading its sign over the employee's half.
    static qint64 Chiave(int dipendente, int azienda) { return (qint64(dipendente) << 32) | quint32(azienda); }

    Database *m_db;
    services::reports::VociDipendenti m_voci;
    QStringList &m_errori;
    QHash<int, QPair<QString, QString>> m_aziende;
    QHash<qint64, Storico> m_storici;
    QHash<qint64, QStringList> m_programmi;
    bool m_programmiLetti = false;
};

// One run of the search. It keeps references to the parameters, the result and the error list, so
// the caller must keep all three alive until Esegui has returned.
class Ricerca
{
public:
    // Members are initialised in the order of their declaration, not of this list: m_db has to
    // stay declared before m_letture, which receives it already resolved. A missing or invalid day
    // in the parameters becomes today, once for the whole run.
    Ricerca(const ParametriScadenze &p, std::vector<TDati_Scadenza_Visite> &risultato, QStringList &errori,
            Database *db)
        : m_p(p)
        , m_risultato(risultato)
        , m_errori(errori)
        , m_db(DatabaseOPredefinito(db))
        , m_letture(m_db, errori)
        , m_oggi(IsData(p.Oggi) ? p.Oggi : core::Oggi())
    { }

    bool Esegui();
    // Collects the cases' statements instead of running them.
    void SoloComandi(std::vector<std::pair<int, ComandoSql>> *comandi) { m_soloComandi = comandi; }

private:
    bool Prepara();
    // Each flag says whether the case honours that group of filters. The exam filter names the
    // alias ESAME, so it may be asked for only by the statements built on DaVisite.
    ComandoSql Filtri(bool sito, bool azienda, bool esame, bool dottore) const;
    // The not-superseded and has-a-deadline terms of cases 1 and 6.
    static ComandoSql NonSostituita();
    // propri fills the fields that only this case knows; it runs once for each row that passes the
    // tests, after the employee, company and birth date are set.
    void Caso(int numero, const ComandoSql &comando, const std::function<void(const Riga &, TDati_Scadenza_Visite &)> &propri);
    QString EsamiProgramma(const TDati_Scadenza_Visite &d, const QString &separatore) const;

    void Caso1();
    void Caso2e3(int numero);
    void Caso4();
    void Caso5();
    void Caso6();
    void Caso7();
    void Caso8();

    const ParametriScadenze &m_p;
    std::vector<TDati_Scadenza_Visite> &m_risultato;
    QStringList &m_errori;
    Database *m_db;
    Letture m_letture;
    QDate m_oggi;
    // Turns false when a case or the programmes cannot be read; the remaining cases still run.
    bool m_ok = true;
    // The doctor-user rule.
    RegolaUtente m_regola;
    // Null means that the statements are run; otherwise they are added here with their case
    // number.
    std::vector<std::pair<int, ComandoSql>> *m_soloComandi = nullptr;
};

bool Ricerca::Prepara()
{
    // The companies are not read when the descriptions fail, as the run stops in either event.
    bool ok = m_letture.CaricaVoci() && m_letture.CaricaAziende();
    // Two readers need the histories: the address in case 1, which runs only with InScadenza, and
    // the job role of any case when ConMansione is set. The load stands before "&& ok" so that it
    // is tried, and its errors listed, even after an earlier failure.
    if (m_p.InScadenza || m_p.ConMansione)
        ok = m_letture.CaricaStorici(m_oggi) && ok;
    // The companies of the company rule, and of their visits those of the visit rule.
    if (!m_regola.Carica(m_p.Utente, m_db, m_errori))
        return false;
    return ok;
}

ComandoSql Ricerca::Filtri(bool sito, bool azienda, bool esame, bool dottore) const
{
    // Each piece starts with AND, so the result can follow any open WHERE, and it stays empty when
    // no filter applies.
    ComandoSql c;
    if (sito) {
        // The place terms are gathered apart so that the leading AND is written only if at least
        // one exists. A town or province made of blanks counts as not given.
        ComandoSql s;
        if (!m_p.Comune.trimmed().isEmpty())
            AccodaAnd(s, ComandoSql(u"(AZ_STABILIMENTI.COM_STA = "_qs).Accoda(termini::Testo(m_p.Comune.trimmed())).Testo(u")"_qs));
        if (!m_p.Provincia.trimmed().isEmpty())
            AccodaAnd(s, ComandoSql(u"(AZ_STABILIMENTI.PRO_STA = "_qs).Accoda(termini::Testo(m_p.Provincia.trimmed())).Testo(u")"_qs));
        if (!s.isEmpty())
            c.Testo(u" AND "_qs).Accoda(s);
    }
    // The text switches the filter on and the code supplies the value: a code given with an empty
    // text does not restrict anything.
    if (azienda && !m_p.TestoAzienda.isEmpty())
        c.Testo(u" AND AZIENDE.COD_AZI = "_qs).Parametro(m_p.CodiceAzienda);
    if (esame && !m_p.TestoEsami.isEmpty()) {
        if (m_p.CodiciEsami.isEmpty())
            c.Testo(u" AND 1 = 0"_qs); // exams named but none chosen: nothing matches
        else
            c.Testo(u" AND ESAME.CODICE IN "_qs).Elenco(m_p.CodiciEsami);
    }
    if (dottore && !m_p.NomeDottore.isEmpty())
        c.Testo(u" AND AZIENDE.MED_LAV = "_qs).Accoda(termini::Testo(m_p.NomeDottore));
    return c;
}

// "+ 0" keeps the date off the index on DAT_VIS alone: through it each visit would read
// every later visit of the archive, so the search grew with its square. The employee and
// exam find the few visits to compare through IDX_VIS_DIP_ESA_DAT instead.
ComandoSql Ricerca::NonSostituita()
{
    // A visit is dropped when the same employee has a later one for the same exam whose
    // periodicity is in the list. With visits on 1 March and 1 June, the first disappears only if
    // the June one has such a periodicity. The comparison is strict, so two visits on the same
    // date do not hide each other. NO_SCAD needs the explicit null test because NULL <> 'S' is not
    // true in SQL.
    ComandoSql c(u" AND (VISITE.NO_SCAD IS NULL OR VISITE.NO_SCAD <> 'S') AND NOT EXISTS (SELECT * FROM VISITE VISITE2,"
                 " TABELLE SCADENZE_2 WHERE "_qs + StessoDipendente(u"VISITE2"_qs, u"VISITE"_qs)
                 + u" AND VISITE2.COD_ESA = VISITE.COD_ESA AND VISITE2.DAT_VIS + 0 > VISITE.DAT_VIS AND VISITE2.COD_SCA = SCADENZE_2.CODICE AND SCADENZE_2.TABELLA = "_qs);
    c.Parametro(kTipoScadenza).Testo(u" AND UPPER(SCADENZE_2.DESCRIZ) IN ("_qs + ElencoNomiPeriodicita() + u"))"_qs);
    return c;
}

QString Ricerca::EsamiProgramma(const TDati_Scadenza_Visite &d, const QString &separatore) const
{
    // The programme is looked up under the company the hit is listed with, so CodDipendente and
    // CodAzienda must already be set. The text is empty if the programmes were not loaded, which
    // is why Esegui decides on loading before the cases start.
    return m_letture.Programma(d.CodDipendente, d.CodAzienda).join(separatore);
}

void Ricerca::Caso(int numero, const ComandoSql &comando,
                   const std::function<void(const Riga &, TDati_Scadenza_Visite &)> &propri)
{
    // The row lambda is not called in this mode, so nothing reaches the result.
    if (m_soloComandi) {
        m_soloComandi->emplace_back(numero, comando);
        return;
    }
    // Hits are collected apart and appended only after the whole read succeeds, so a case that
    // breaks off halfway leaves none of its rows, while those of the other cases stay.
    std::vector<TDati_Scadenza_Visite> trovati;
    // A row's record in memory: the in-service test reads only the state and the two dates.
    records::TR_Dipendente dipendente(tstrNessuno, m_db);
    const bool letto = services::reports::Leggi(
        m_db, comando, u"Caso "_qs + QString::number(numero), m_errori, [&](const Riga &r) {
            const int azienda = int(r.Intero(u"COD_AZI"_qs));
            // Cases 2, 3, 4, 5 and 7 have no term of the doctor-user rule in their SQL, so this
            // test is the only one that applies it to them.
            if (!m_regola.AziendaVisibile(azienda))
                return;
            // The record is shared by all rows: all three values must be set each time, or the
            // test would use those of the previous employee.
            dipendente.SetSTATO(int(r.Intero(u"STATO"_qs)));
            dipendente.SetDAT_ASS(r.Data(u"DAT_ASS"_qs));
            dipendente.SetDAT_LIC(r.Data(u"DAT_LIC"_qs));
            if (!m_letture.Voci().IsAttivoAllaData(dipendente, m_oggi, m_p.AncheSospesi))
                return;
            TDati_Scadenza_Visite d;
            d.Caso = numero;
            d.NomeAzienda = r.Testo(u"NOM_AZI"_qs);
            d.CodAzienda = azienda;
            d.TelAzienda = r.Testo(u"TEL_AZI"_qs);
            d.EmailAzienda = r.Testo(u"EMAIL"_qs);
            if (!r.Testo(u"PEC"_qs).isEmpty())
                d.EmailAzienda += u" - "_qs + r.Testo(u"PEC"_qs);
            d.Reparto = r.Testo(u"DES_REP"_qs);
            d.Stabilimento = r.Testo(u"COM_STA"_qs) + u" ("_qs + r.Testo(u"PRO_STA"_qs) + u")"_qs;
            d.NomeDipendente = r.Testo(u"NOM_DIP"_qs);
            d.CodDipendente = int(r.Intero(u"COD_DIP"_qs));
            d.DataNascita = r.Data(u"DAT_NAS"_qs);
            // Called after the common fields because the lambdas read some of them: the codes for
            // the programme and the history, the birth date for the age.
            propri(r, d);
            d.StatoDipendente = m_letture.Voci().Descrizione(TipoTabella::StatoDipendente, dipendente.GetSTATO());
            const auto [dottore, referente] = m_letture.Azienda(azienda);
            d.Dottore = dottore;
            d.Referente = referente;
            if (m_p.ConMansione) {
                // Uses the employee's own company, AZI_DIP, and not the listed one, which in some
                // cases comes from the visit or the department; the histories are keyed by the
                // former.
                const int mansione = m_letture.StoricoDi(d.CodDipendente, int(r.Intero(u"AZI_DIP"_qs))).mansione;
                d.Mansione = m_letture.Voci().Descrizione(TipoTabella::Mansione, mansione);
                // Only these two statements select COD_MAN, the role recorded on the visit itself.
                if (numero == 1 || numero == 6)
                    d.MansioneVisita = m_letture.Voci().Descrizione(TipoTabella::Mansione, int(r.Intero(u"COD_MAN"_qs)));
            }
            trovati.push_back(std::move(d));
        });
    if (!letto) {
        m_ok = false;
        return;
    }
    m_risultato.insert(m_risultato.end(), std::make_move_iterator(trovati.begin()), std::make_move_iterator(trovati.end()));
}

// The visit-case tables: the periodicity and exam entries joined, so a visit without
// either is never listed.
ComandoSql DaVisite()
{
    // The company comes from the visit, so a hit is listed under the company the visit was made
    // for, even if the employee's own differs. Parameters are bound in the order of the text:
    // first the exam type, then the periodicity type.
    ComandoSql c(u" FROM VISITE, TABELLE, DIPENDENTI, REPARTI, AZIENDE, TABELLE ESAME, AZ_STABILIMENTI"
                 " WHERE "_qs + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                 + u" AND DIPENDENTI.COD_REP = REPARTI.COD_REP AND VISITE.COD_AZI = AZIENDE.COD_AZI AND REPARTI.COD_STA = AZ_STABILIMENTI.COD_STA"
                 " AND AZIENDE.ATTIVA = 'S' AND VISITE.COD_ESA = ESAME.CODICE AND ESAME.TABELLA = "_qs);
    c.Parametro(kTipoEsame).Testo(u" AND VISITE.COD_SCA = TABELLE.CODICE AND TABELLE.TABELLA = "_qs).Parametro(kTipoScadenza);
    return c;
}

void Ricerca::Caso1()
{
    // Lists the visits whose stored or forced deadline falls in the period and which no later
    // visit supersedes.
    ComandoSql c(u"SELECT "_qs + kColonneComuni
                 + u", ESAME.DESCRIZ ESAME, ESAME.CODICE CODICE_ESAME, VISITE.COD_VIS, VISITE.DAT_VIS, VISITE.DAT_SCAD,"
                   " TABELLE.CODICE COD_SCA, TABELLE.DESCRIZ PERIODICITA, VISITE.COD_MAN, VISITE.GG_IDO,"
                   " VISITE.DAT_SCA_FORCED"_qs);
    // Either date is enough to bring the visit in. The outer parentheses around the two ranges are
    // needed because more AND terms follow, and AND binds tighter than OR.
    c.Accoda(DaVisite()).Testo(u" AND DIPENDENTI.SOR_SAN = 'S' AND ((VISITE.DAT_SCAD BETWEEN "_qs);
    c.Parametro(InizioGiorno(m_p.DaData)).Testo(u" AND "_qs).Parametro(FineGiorno(m_p.AData));
    c.Testo(u") OR (VISITE.DAT_SCA_FORCED BETWEEN "_qs).Parametro(InizioGiorno(m_p.DaData)).Testo(u" AND "_qs);
    c.Parametro(FineGiorno(m_p.AData)).Testo(u"))"_qs);
    c.Accoda(NonSostituita()).Accoda(Filtri(true, true, true, true));
    c.Accoda(m_regola.CondizioneVisite());
    Caso(1, c, [&](const Riga &r, TDati_Scadenza_Visite &d) {
        d.Esame = r.Testo(u"ESAME"_qs);
        d.CodEsame = int(r.Intero(u"CODICE_ESAME"_qs));
        d.CodVisita = int(r.Intero(u"COD_VIS"_qs));
        d.DataVisita = r.Data(u"DAT_VIS"_qs);
        d.CodiceFiscale = r.Testo(u"COD_FIS"_qs);
        const Letture::Storico s = m_letture.StoricoDi(d.CodDipendente, int(r.Intero(u"AZI_DIP"_qs)));
        d.Residenza = s.comune + u" "_qs + s.indirizzo;
        const QDate forzata = r.Data(u"DAT_SCA_FORCED"_qs);
        // A forced date takes the place of the stored one in the hit. With GG_IDO at 30 the
        // periodicity reads "30 giorni"; with 0 it is the table's description followed by the
        // "(*)" wording.
        if (IsData(forzata)) {
            d.DataScadenza = forzata;
            const int giorni = int(r.Intero(u"GG_IDO"_qs));
            d.Periodicita = giorni >= 1 ? QString::number(giorni) + u" giorni"_qs
                                        : r.Testo(u"PERIODICITA"_qs) + u" (*) da rivedere il"_qs;
        } else {
            d.DataScadenza = r.Data(u"DAT_SCAD"_qs);
            d.Periodicita = r.Testo(u"PERIODICITA"_qs);
        }
    });
}

void Ricerca::Caso2e3(int numero)
{
    // Case 2 takes employees without a visit of any exam, case 3 those flagged DA_RIVIS; neither
    // looks at the period. The exam filter is off because there is no exam in the statement.
    ComandoSql c(u"SELECT "_qs + kColonneComuni + DaDipendenti(false));
    if (numero == 2)
        c.Testo(u" AND NOT EXISTS (SELECT * FROM VISITE WHERE "_qs + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs) + u")"_qs);
    else
        c.Testo(u" AND DIPENDENTI.DA_RIVIS = 'S'"_qs);
    c.Accoda(Filtri(true, true, false, true));
    // Must agree with the condition in Esegui that loads the programmes; if only this one were
    // widened, the text would end in an empty list.
    const bool conProgramma = numero == 2 && !IsClienteClavernoBorveda();
    Caso(numero, c, [&](const Riga &, TDati_Scadenza_Visite &d) {
        if (numero == 3)
            d.Esame = u"Non si e' presentato alla V.M. o mancano accertamenti"_qs;
        else if (conProgramma)
            d.Esame = u"Nessuna visita effettuata :\n"_qs + EsamiProgramma(d, u",\n"_qs);
        else
            d.Esame = u"Nessuna visita effettuata"_qs;
    });
}

void Ricerca::Caso4()
{
    // Finds employees whose programme, their own or that of their department and role, foresees
    // one of the chosen exams and who have no visit for any of them. With codes 3 and 5, someone
    // due for 3 who once did 5 is not listed. The first NOT EXISTS keeps the latest history row,
    // whose MANSION is the role used below; an employee without history gives no row.
    ComandoSql c(u"SELECT "_qs + kColonneComuni + u", DIP_STORICO.MANSION"_qs
                 + u" FROM DIPENDENTI, REPARTI, AZIENDE, AZ_STABILIMENTI, DIP_STORICO"
                   " WHERE DIPENDENTI.COD_REP = REPARTI.COD_REP AND DIPENDENTI.COD_AZI = AZIENDE.COD_AZI"
                   " AND REPARTI.COD_STA = AZ_STABILIMENTI.COD_STA AND AZIENDE.ATTIVA = 'S' AND DIPENDENTI.SOR_SAN = 'S'"
                   " AND "_qs + StessoDipendente(u"DIP_STORICO"_qs, u"DIPENDENTI"_qs)
                 + u" AND NOT EXISTS (SELECT * FROM DIP_STORICO DIP_STO_2 WHERE "_qs
                 + StessoDipendente(u"DIP_STO_2"_qs, u"DIPENDENTI"_qs)
                 + u" AND DIP_STO_2.DAT_STO > DIP_STORICO.DAT_STO) AND NOT EXISTS (SELECT * FROM VISITE WHERE "_qs
                 + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs) + u" AND VISITE.COD_ESA IN "_qs);
    // The chosen codes go in three times because the visit, the own programme and the department's
    // programme are tested separately.
    c.Elenco(m_p.CodiciEsami);
    c.Testo(u") AND (EXISTS (SELECT * FROM DIP_PRG_SRV_SAN WHERE "_qs
            + StessoDipendente(u"DIP_PRG_SRV_SAN"_qs, u"DIPENDENTI"_qs) + u" AND DIP_PRG_SRV_SAN.COD_ESA IN "_qs)
        .Elenco(m_p.CodiciEsami);
    c.Testo(u") OR EXISTS (SELECT * FROM REP_MAN_PRG_SRV_SAN WHERE REP_MAN_PRG_SRV_SAN.COD_REP = DIPENDENTI.COD_REP"
            " AND REP_MAN_PRG_SRV_SAN.COD_MAN = DIP_STORICO.MANSION AND REP_MAN_PRG_SRV_SAN.COD_ESA IN "_qs)
        .Elenco(m_p.CodiciEsami)
        .Testo(u"))"_qs);
    c.Accoda(Filtri(false, true, false, false));
    Caso(4, c, [](const Riga &, TDati_Scadenza_Visite &d) { d.Esame = u"Nessuna visita del tipo specificato effettuata"_qs; });
}

void Ricerca::Caso5()
{
    // The calendar year of the in-service day counts here, not the search period.
    const int anno = m_oggi.year();
    ComandoSql condizione;
    // Adds the age to the birth date and asks whether the birthday falls in the year. For 2025 and
    // 50, someone born on 14 March 1975 reaches 14 March 2025 and matches; a null birth date never
    // does.
    const auto termine = [&](int anni) {
        ComandoSql t(u" ((DATEADD("_qs + QString::number(anni) + u" YEAR TO DIPENDENTI.DAT_NAS) BETWEEN "_qs);
        t.Parametro(InizioGiorno(QDate(anno, 1, 1))).Testo(u" AND "_qs).Parametro(FineGiorno(QDate(anno, 12, 31)));
        return t.Testo(u"))"_qs);
    };
    // At least one of the two flags must be set, or the parentheses in the statement would be
    // empty; Esegui calls this case only then.
    if (m_p.Compie50)
        condizione.Accoda(termine(50));
    if (m_p.Compie40) {
        if (m_p.Compie50)
            condizione.Testo(u" OR"_qs);
        condizione.Accoda(termine(40));
    }
    ComandoSql c(u"SELECT "_qs + kColonneComuni + DaDipendenti(false));
    c.Testo(u" AND ("_qs).Accoda(condizione).Testo(u")"_qs).Accoda(Filtri(false, true, false, false));
    Caso(5, c, [&](const Riga &, TDati_Scadenza_Visite &d) {
        // The SQL does not say which of the two terms matched, so the age is worked out again from
        // the years alone: 2025 - 1975 = 50.
        const int eta = IsData(d.DataNascita) ? anno - d.DataNascita.year() : -1;
        d.Esame = eta == 50   ? u"Compie 50 anni nell'anno corrente"_qs
                  : eta == 40 ? u"Compie 40 anni nell'anno corrente"_qs
                              : u"???? Anni ????"_qs;
    });
}

void Ricerca::Caso6()
{
    // Lists visits whose deadline is a number of days after the visit. Those with a forced date
    // are left to case 1, hence the IS NULL test.
    ComandoSql c(u"SELECT "_qs + kColonneComuni
                 + u", ESAME.DESCRIZ ESAME, ESAME.CODICE CODICE_ESAME, VISITE.COD_VIS, VISITE.DAT_VIS, VISITE.GG_IDO,"
                   " TABELLE.CODICE COD_SCA, TABELLE.DESCRIZ PERIODICITA, VISITE.COD_MAN"_qs);
    c.Accoda(DaVisite()).Testo(u" AND VISITE.GG_IDO <> 0 AND (VISITE.DAT_VIS + VISITE.GG_IDO) BETWEEN "_qs);
    c.Parametro(InizioGiorno(m_p.DaData)).Testo(u" AND "_qs).Parametro(FineGiorno(m_p.AData));
    c.Testo(u" AND VISITE.DAT_SCA_FORCED IS NULL"_qs).Accoda(NonSostituita()).Accoda(Filtri(true, true, true, true));
    c.Accoda(m_regola.CondizioneVisite());
    Caso(6, c, [](const Riga &r, TDati_Scadenza_Visite &d) {
        d.Esame = r.Testo(u"ESAME"_qs);
        d.CodEsame = int(r.Intero(u"CODICE_ESAME"_qs));
        d.CodVisita = int(r.Intero(u"COD_VIS"_qs));
        d.DataVisita = r.Data(u"DAT_VIS"_qs);
        const int giorni = int(r.Intero(u"GG_IDO"_qs));
        d.Periodicita = QString::number(giorni) + u" giorni"_qs;
        // Repeats the sum made in the WHERE, since the statement does not return it: a visit on 20
        // January 2025 with 30 days is due on 19 February 2025.
        d.DataScadenza = d.DataVisita.addDays(giorni);
    });
}

void Ricerca::Caso7()
{
    // Lists the first-visit deadlines stored on the employee, under the company of his department.
    ComandoSql c(u"SELECT "_qs + kColonneComuni + u", DIPENDENTI.DAT_SCAD_1V"_qs + DaDipendenti(true));
    c.Testo(u" AND DIPENDENTI.DAT_SCAD_1V BETWEEN "_qs).Parametro(InizioGiorno(m_p.DaData)).Testo(u" AND "_qs);
    c.Parametro(FineGiorno(m_p.AData));
    // Normally an employee with any visit has had his first one and is left out; for the client
    // tested here the stored date alone decides.
    if (!IsClienteSorvanta())
        c.Testo(u" AND NOT EXISTS (SELECT * FROM VISITE WHERE "_qs + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs) + u")"_qs);
    c.Accoda(Filtri(true, true, false, true));
    Caso(7, c, [&](const Riga &r, TDati_Scadenza_Visite &d) {
        d.Esame = u"Scadenza 1^ visita :\n"_qs + EsamiProgramma(d, u",\n"_qs);
        d.DataScadenza = r.Data(u"DAT_SCAD_1V"_qs);
    });
}

void Ricerca::Caso8()
{
    // Lists the medical visits of employees who have at least one with TIP_VIS 1 and none with
    // another value. The result has one hit per visit, so two such visits give two hits, and the
    // period plays no part.
    const int visitaMedica = GetCodiceEsameVisitaMedica(m_db);
    ComandoSql c(u"SELECT "_qs + kColonneComuni + u", VISITE.COD_VIS, VISITE.DAT_VIS, VISITE.DAT_SCAD, VISITE.COD_SCA"_qs
                 + u" FROM DIPENDENTI, REPARTI, AZIENDE, AZ_STABILIMENTI, VISITE WHERE DIPENDENTI.COD_REP = REPARTI.COD_REP"
                   " AND REPARTI.COD_AZI = AZIENDE.COD_AZI AND VISITE.COD_AZI = AZIENDE.COD_AZI"
                   " AND VISITE.COD_DIP = DIPENDENTI.COD_DIP AND REPARTI.COD_STA = AZ_STABILIMENTI.COD_STA"
                   " AND AZIENDE.ATTIVA = 'S' AND DIPENDENTI.SOR_SAN = 'S' AND VISITE.COD_ESA = "_qs);
    c.Parametro(visitaMedica);
    c.Testo(u" AND EXISTS (SELECT * FROM VISITE VIS2 WHERE "_qs + StessoDipendente(u"VIS2"_qs, u"DIPENDENTI"_qs)
            + u" AND VIS2.COD_ESA = "_qs)
        .Parametro(visitaMedica)
        .Testo(u" AND VIS2.TIP_VIS = 1) AND NOT EXISTS (SELECT * FROM VISITE VIS3 WHERE "_qs
               + StessoDipendente(u"VIS3"_qs, u"DIPENDENTI"_qs) + u" AND VIS3.COD_ESA = "_qs)
        .Parametro(visitaMedica)
        .Testo(u" AND VIS3.TIP_VIS <> 1)"_qs);
    c.Accoda(Filtri(true, true, false, true));
    c.Accoda(m_regola.CondizioneVisite());
    Caso(8, c, [&](const Riga &r, TDati_Scadenza_Visite &d) {
        d.Esame = u"<b>Solo preventiva</b> :\n"_qs + EsamiProgramma(d, u",\n"_qs);
        d.CodVisita = int(r.Intero(u"COD_VIS"_qs));
        d.DataVisita = r.Data(u"DAT_VIS"_qs);
        // This statement does not join TABELLE, so the description comes from the loaded entries
        // and a visit without a periodicity entry is still listed.
        d.Periodicita = m_letture.Voci().Descrizione(TipoTabella::Scadenza, int(r.Intero(u"COD_SCA"_qs)));
        d.DataScadenza = r.Data(u"DAT_SCAD"_qs);
    });
}

bool Ricerca::Esegui()
{
    // A failure here ends the run before any case, so the result is left as the caller passed it.
    if (!Prepara())
        return false;
    // Holds the conditions of the cases that show a programme: 2, 7 and 8. A new case that calls
    // EsamiProgramma needs its condition added here.
    const bool conProgramma = (m_p.MaiVisitati && !IsClienteClavernoBorveda()) || m_p.SoloPreventiva
                              || core::termini::IsIntervallo(m_p.DaData, m_p.AData);
    // Not fatal: the cases still run and only the return value reports the failure.
    if (conProgramma && !m_letture.CaricaProgrammi())
        m_ok = false;
    // Each case appends its hits, so this order is also the order of the result; nothing sorts it
    // afterwards.
    if (m_p.InScadenza)
        Caso1();
    if (m_p.MaiVisitati)
        Caso2e3(2);
    if (m_p.DaRivisitare)
        Caso2e3(3);
    // The exam codes go into three IN lists: without one there is nothing to look for.
    if (m_p.EsameProtocolloMaiFatto && !m_p.CodiciEsami.isEmpty())
        Caso4();
    if (m_p.Compie50 || m_p.Compie40)
        Caso5();
    if (m_p.InScadenza)
        Caso6();
    // There is no switch for this case: a valid period alone brings in the first-visit deadlines.
    if (core::termini::IsIntervallo(m_p.DaData, m_p.AData))
        Caso7();
    if (m_p.SoloPreventiva)
        Caso8();
    return m_ok;
}

} // namespace

bool CercaScadenzeVisite(const ParametriScadenze &parametri, std::vector<TDati_Scadenza_Visite> &risultato,
                         QStringList *errori, Database *db)
{
    // Stands in when the caller wants no errors, so the code below can always write to a list.
    QStringList propri;
    QStringList &e = errori ? *errori : propri;
    // This object and the next are named so that they last until the search has returned; unnamed
    // temporaries would end on their own line.
    const AvanzamentoRicerca avanzamento;
    AmbitoLettura lettura(DatabaseOPredefinito(db));
    Ricerca ricerca(parametri, risultato, e, db);
    return ricerca.Esegui();
}

std::vector<std::pair<int, ComandoSql>> ComandiScadenzeVisite(const ParametriScadenze &parametri, Database *db)
{
    // The result and the errors are only needed to build the search and are dropped. The lookups
    // and the doctor-user rule are still read from the database, and if that fails the returned
    // list is empty.
    std::vector<TDati_Scadenza_Visite> risultato;
    QStringList errori;
    std::vector<std::pair<int, ComandoSql>> comandi;
    Ricerca ricerca(parametri, risultato, errori, db);
    // Must come before Esegui, or the statements would be run.
    ricerca.SoloComandi(&comandi);
    (void)ricerca.Esegui();
    return comandi;
}

bool CercaScadenzeVisiteDaLista(ParametriScadenze parametri, const QList<QPair<QString, int>> &esami,
                                std::vector<TDati_Scadenza_Visite> &risultato, QStringList *errori, Database *db)
{
    // The parameters arrive by value, so the caller's copy keeps its own exams. Text and codes are
    // rebuilt together because the filter needs both: "Audiometria" with 3 and "Spirometria" with
    // 5 become "Audiometria, Spirometria" and the codes 3 and 5. An empty list clears both, which
    // removes the exam filter and skips case 4.
    QStringList descrizioni;
    parametri.CodiciEsami.clear();
    for (const auto &[descrizione, codice] : esami) {
        descrizioni.append(descrizione);
        parametri.CodiciEsami.append(codice);
    }
    parametri.TestoEsami = descrizioni.join(u", "_qs);
    return CercaScadenzeVisite(parametri, risultato, errori, db);
}

} // namespace vorkan::reports
