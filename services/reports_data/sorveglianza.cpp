/*
 * Counts a company's workers, visits, judgements, diseases, checks and risk exposures by sex. Each
 * public count first loads its employees through Dipendenti, then walks that list or the rows of a
 * query, matching rows to employees by code. Counts that need visits share SelectVisite, whose
 * order puts an employee's newest visit first, so the first accepted row is the newest. Results
 * build up in local objects and reach the caller's outputs only after the last read has succeeded.
 * Sex 0, 1 or 2 is also used directly as an array column, so it must stay in that range.
 */
#include "services/reports_data/sorveglianza.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/costanti.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/corsaconteggi.h"
#include "services/reports_data/lettura.h"
#include "services/reports_data/registro.h"

#include <QHash>
#include <QSet>

#include <memory>

namespace vorkan::services::reports {

using namespace core;
using records::TR_Dipendente;
using records::TRL_Dipendente;

namespace {

void Aggiungi(ContatoriSesso &c, int sesso, int quanto = 1)
{
    // Any sex other than 1 or 2 changes nothing, so maschi + femmine can be lower than the number
    // of workers met.
    if (sesso == 1)
        c.maschi += quanto;
    else if (sesso == 2)
        c.femmine += quanto;
}

// Unknown sex counts as male where the communication has two columns only.
void AggiungiMaschiPredefinito(ContatoriSesso &c, int sesso) { Aggiungi(c, sesso == 2 ? 2 : 1); }

// A worker counted without a sex is in no pair: he is named, so that the totals can be explained.
void NotaSenzaSesso(SenzaSesso &senzaSesso, int sesso, const TR_Dipendente &dip)
{
    // The map is keyed by employee code, so naming the same worker twice leaves one entry.
    if (sesso != 1 && sesso != 2)
        senzaSesso.insert(dip.GetCOD_DIP(), dip.GetNOM_DIP());
}

// Names and counts in one step. Where a worker has already been named in the same count, the
// overload without the map is enough.
void Aggiungi(ContatoriSesso &c, int sesso, const TR_Dipendente &dip, SenzaSesso &senzaSesso)
{
    NotaSenzaSesso(senzaSesso, sesso, dip);
    Aggiungi(c, sesso);
}

// The employees of one count with their sex: those of the open run (CorsaConteggi),
// else read for this count alone.
class Dipendenti
{
public:
    explicit Dipendenti(Database *db)
        : m_db(db)
    { }
    // Must return true before the other methods are used: they dereference m_voci and m_dati,
    // which are null until then.
    [[nodiscard]] bool Carica(int azienda, const TFiltroDipendente &criterio, QStringList &errori)
    {
        if (CorsaConteggi *corsa = CorsaConteggi::Aperta(m_db)) {
            // With an open run both pointers refer to objects held by the run, so this object must
            // not outlive it. If Voci gives null, the employees are not requested and the load
            // fails.
            m_voci = corsa->Voci(errori);
            m_dati = m_voci ? corsa->Dipendenti(azienda, criterio, errori) : nullptr;
            return m_dati != nullptr;
        }
        m_propriVoci = std::make_unique<VociDipendenti>(m_db);
        m_propri = std::make_unique<DipendentiConteggio>(m_db);
        // The entries come first because the employee load takes them as input. The borrowed
        // pointers are set only when both loads have succeeded.
        if (!m_propriVoci->Carica(errori)
            || !CaricaDipendentiConteggio(azienda, criterio, *m_propriVoci, *m_propri, errori))
            return false;
        m_voci = m_propriVoci.get();
        m_dati = m_propri.get();
        return true;
    }
    TRL_Dipendente &lista() { return m_dati->lista; }
    const QHash<int, TR_Dipendente *> &perCodice() const { return m_dati->perCodice; }
    const QHash<int, int> &sesso() const { return m_dati->sesso; }
    bool AttivoAllaData(const TR_Dipendente &dip, const QDate &data) { return m_voci->IsAttivoAllaData(dip, data, false); }

private:
    Database *m_db;
    // Filled only when no run is open; they keep alive what m_voci and m_dati then point to.
    std::unique_ptr<VociDipendenti> m_propriVoci;
    std::unique_ptr<DipendentiConteggio> m_propri;
    // Not owned: they point either into the open run or at the two objects above.
    VociDipendenti *m_voci = nullptr;
    DipendentiConteggio *m_dati = nullptr;
};

bool CaricaDipendenti(int azienda, const TFiltroDipendente &criterio, Dipendenti &d, QStringList &errori)
{
    return d.Carica(azienda, criterio, errori);
}

// The medical visits of a count with the drug and alcohol columns: the counts of one
// run (CorsaConteggi) then run the same statement, read once.
const QString kColonneControlli = u", ESAMI.ALL3B_TEST_DROGHE, ESAMI.ALL3B_TEST_ALCOL, VIS_TEST_DROGHE.COD_VIS TEST,"
    " VIS_TEST_DROGHE.T_AMP, VIS_TEST_DROGHE.T_COC, VIS_TEST_DROGHE.T_THC, VIS_TEST_DROGHE.T_MET,"
    " VIS_TEST_DROGHE.T_MTD, VIS_TEST_DROGHE.T_OPI, VIS_TEST_DROGHE.T_MDMA,"
    " VIS_ESITI_A3B.DRO_ESITO, VIS_ESITI_A3B.DRO_INV_SERT, VIS_ESITI_A3B.DRO_CON_DIP,"
    " VIS_ESITI_A3B.ALC_MAN_NID, VIS_ESITI_A3B.ALC_INV_CETO, VIS_ESITI_A3B.ALC_CON_DIP"_qs;
// A visit's rows are those of its code and company: an import can bring one code into two companies.
const QString kJoinControlli = u" LEFT OUTER JOIN VIS_TEST_DROGHE ON VIS_TEST_DROGHE.COD_VIS = VISITE.COD_VIS"
    " AND VIS_TEST_DROGHE.COD_AZI = VISITE.COD_AZI"
    " LEFT OUTER JOIN VIS_ESITI_A3B ON VIS_ESITI_A3B.COD_VIS = VISITE.COD_VIS"
    " AND VIS_ESITI_A3B.COD_AZI = VISITE.COD_AZI"_qs;

// The company's visits of the period on the site (of the doctor), with their exam and
// judgement entries, each employee's newest first. An open start reaches back to the first visit.
bool SelectVisite(int azienda, int sito, const DottoreVisite &dottore, const QDate &da, const QDate &a,
                  bool soloVisiteMediche, const QString &cosa,
                  ComandoSql &c, QStringList &errori, Database *db)
{
    TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_STA(sito);
    // 1 January 1900 stands for an open start, so the filter gets a lower date in both cases; the
    // end date is passed on as it is.
    filtro.SetDAT_VIS_DA(termini::IsData(da) ? da : QDate(1900, 1, 1));
    filtro.SetDAT_VIS_A(a);
    ComandoSql condizione;
    if (!CondizioneVisiteDottore(filtro, dottore, cosa, condizione, errori, db))
        return false;
    // The condition names the alias ESAMI, so it works only together with the ESAMI join added to
    // the statement below.
    if (soloVisiteMediche)
        AccodaAnd(condizione, ComandoSql(u"ESAMI.DESCRIZ = 'VISITA MEDICA'"_qs));
    // c is written only after the condition has been built, so a failure above leaves the caller's
    // command as it was.
    c = ComandoSql(u"SELECT VISITE.COD_VIS, VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.GG_IDO, VISITE.NO_AL3B,"
                   " VISITE.VAL_RIS, ESAMI.DESCRIZ ESAME, IDO.DESCRIZ IDONEITA, RIS.DESCRIZ RISULTATO"_qs
                   + kColonneControlli + u" FROM VISITE"_qs);
    // The joins must come before the WHERE text. Those for drug tests and outcomes are outer
    // joins, so a visit without such rows is still returned.
    c.Accoda(JoinVoce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame))
        .Accoda(JoinVoce(u"IDO"_qs, u"VISITE.IDONEIT"_qs, TipoTabella::Idoneita))
        .Accoda(JoinVoce(u"RIS"_qs, u"VISITE.COD_RIS"_qs, TipoTabella::Risultati))
        .Testo(kJoinControlli);
    // The callers depend on this order to find the newest visit without comparing dates. The code
    // settles ties: of visits 17 and 23 on the same day, 23 comes first.
    c.Testo(u" WHERE "_qs).Accoda(condizione).Testo(u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs);
    return true;
}

} // namespace

bool ContaLavoratoriAttivi(int azienda, const TFiltroDipendente &criterio, bool allaData, const QDate &data,
                           LavoratoriAttivi &conta, QStringList &errori, Database *db)
{
    Dipendenti d(DatabaseOPredefinito(db));
    if (!CaricaDipendenti(azienda, criterio, d, errori))
        return false;
    LavoratoriAttivi c;
    for (int i = 0; i < d.lista().Conta(); ++i) {
        TR_Dipendente *dip = d.lista().Elemento(i);
        // Without allaData only the year matters: 15 March and 31 December 2024 select the same
        // workers.
        if (!(allaData ? d.AttivoAllaData(*dip, data) : dip->IsAttivoNellAnno(data.year(), false)))
            continue;
        // An employee missing from the sex table gets 0 here, the same as an unknown sex.
        const int sesso = d.sesso().value(dip->GetCOD_DIP());
        Aggiungi(c.attivi, sesso, *dip, c.senzaSesso);
        // Reached only by workers already counted as active, so sorvegliati cannot exceed attivi
        // for either sex. The worker has been named above if his sex is missing.
        if (dip->GetSOR_SAN())
            Aggiungi(c.sorvegliati, sesso);
    }
    conta = c;
    return true;
}

bool ContaLavoratoriSorvegliatiAlleDate(int azienda, const TFiltroDipendente &criterio, int anno,
                                        SorvegliatiAlleDate &conta, QStringList &errori, Database *db)
{
    Dipendenti d(DatabaseOPredefinito(db));
    if (!CaricaDipendenti(azienda, criterio, d, errori))
        return false;
    SorvegliatiAlleDate c;
    for (int i = 0; i < d.lista().Conta(); ++i) {
        TR_Dipendente *dip = d.lista().Elemento(i);
        if (!dip->GetSOR_SAN())
            continue;
        const int sesso = d.sesso().value(dip->GetCOD_DIP());
        // The two dates are tested separately: a worker in service on both enters both pairs,
        // while one who starts on 1 September enters only that of 31 December.
        if (d.AttivoAllaData(*dip, QDate(anno, 12, 31)))
            Aggiungi(c.al31Dicembre, sesso, *dip, c.senzaSesso);
        if (d.AttivoAllaData(*dip, QDate(anno, 6, 30)))
            Aggiungi(c.al30Giugno, sesso, *dip, c.senzaSesso);
    }
    conta = c;
    return true;
}

bool ContaMalattieProfessionali(int azienda, const TFiltroDipendente &criterio, int sito, const DottoreVisite &dottore,
                                const QDate &da, const QDate &a, ContatoriSesso &conta,
                                QList<MalattiaProfessionale> &malattie, SenzaSesso &senzaSesso, QStringList &errori,
                                Database *db)
{
    Dipendenti d(DatabaseOPredefinito(db));
    if (!CaricaDipendenti(azienda, criterio, d, errori))
        return false;
    // The diseases of every medical visit of the site, dated in the period.
    ComandoSql c(u"SELECT VISITE.COD_DIP, VIS_MAL_PRO.DAT_MAL, VIS_MAL_PRO.IDENT, VIS_MAL_PRO.DES_MAL FROM VIS_MAL_PRO"
                 " JOIN VISITE ON VISITE.COD_VIS = VIS_MAL_PRO.COD_VIS AND VISITE.COD_AZI = VIS_MAL_PRO.COD_AZI"_qs);
    c.Accoda(JoinVoce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame));
    // No visit dates are set on this filter. The period applies to DAT_MAL below, so a disease
    // dated inside it counts even if its visit was on a day outside it.
    TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_STA(sito);
    ComandoSql condizione;
    if (!CondizioneVisiteDottore(filtro, dottore, u"Malattie professionali"_qs, condizione, errori, db))
        return false;
    AccodaAnd(condizione, ComandoSql(u"ESAMI.DESCRIZ = 'VISITA MEDICA'"_qs));
    termini::AggiungiIntervallo(condizione, u"VIS_MAL_PRO.DAT_MAL"_qs, da, a);
    // The order decides the order of new rows in malattie and, when a key repeats, which
    // description is kept: that of the earliest visit.
    c.Testo(u" WHERE "_qs).Accoda(condizione).Testo(u" ORDER BY VISITE.DAT_VIS, VISITE.COD_VIS, VIS_MAL_PRO.DAT_MAL"_qs);
    // The work starts from copies of the caller's values, so successive calls add up, while a
    // failed read leaves the caller's totals and table unchanged.
    ContatoriSesso totale = conta;
    QList<MalattiaProfessionale> tabella = malattie;
    SenzaSesso senza = senzaSesso;
    // Starts empty at each call, so repeats are recognised within one call and not between calls.
    QSet<QString> contate;
    if (!Leggi(db, c, u"Malattie professionali"_qs, errori, [&](const Riga &r) {
            const int dipendente = int(r.Intero(u"COD_DIP"_qs));
            // The query covers the whole company; visits of employees outside the criterion are
            // dropped here.
            if (!d.perCodice().contains(dipendente))
                return;
            const QString identificativo = r.Testo(u"IDENT"_qs);
            // A worker is his employee code, as in every other count here, not his name: two
            // namesakes with one disease on one day are two workers, and one worker with it
            // on two visits of one day is one.
            const QString chiave = QString::number(dipendente) + u'|' + r.Data(u"DAT_MAL"_qs).toString(Qt::ISODate)
                                   + u'|' + identificativo;
            // The key holds code, date and identifier, such as 12|2024-03-05|A1. The description
            // is not part of it, so a second row that differs only in its wording is skipped.
            if (contate.contains(chiave))
                return;
            contate.insert(chiave);
            const int sesso = d.sesso().value(dipendente);
            Aggiungi(totale, sesso, *d.perCodice().value(dipendente), senza);
            const QString descrizione = r.Testo(u"DES_MAL"_qs);
            const QString testo = identificativo + u" - "_qs + descrizione;
            // Rows are matched on the full text: one identifier with two descriptions gives two
            // rows.
            auto riga = std::find_if(tabella.begin(), tabella.end(),
                                     [&](const MalattiaProfessionale &m) { return m.testo == testo; });
            if (riga == tabella.end()) {
                tabella.append({testo, identificativo, descrizione, {}});
                // Appending can move the list's storage, so the iterator is taken again from the
                // end.
                riga = tabella.end() - 1;
            }
            // A worker without a sex still creates the row, but leaves its two counters unchanged.
            Aggiungi(riga->conta, sesso);
        }))
        return false;
    conta = totale;
    malattie = tabella;
    senzaSesso = senza;
    return true;
}

namespace {

// The fitness code with a temporary judgement moved to its temporary counterpart.
int CodiceIdoneita(const Riga &visita)
{
    // The text gives the base code, and a GG_IDO other than 0 marks the judgement as temporary.
    // Text that converts to 3 gives 7 with GG_IDO 30 and stays 3 with GG_IDO 0. Codes not listed
    // in the switch, such as 1 or 6, pass through unchanged.
    int codice = ConvertiTestoIdoneita(visita.Testo(u"IDONEITA"_qs));
    if (visita.Intero(u"GG_IDO"_qs) != 0) {
        switch (codice) {
        case 2:
        case 10:
            codice = 6;
            break;
        case 3:
            codice = 7;
            break;
        case 4:
            codice = 5;
            break;
        case 8:
            codice = 9;
            break;
        default:
            break;
        }
    }
    return codice;
}

} // namespace

bool ContaGiudiziIdoneita(int azienda, const TFiltroDipendente &criterio, int sito, const DottoreVisite &dottore,
                          bool saltaEsclusi, const QDate &da, const QDate &a, GiudiziIdoneita &conta,
                          QStringList &errori, Database *db)
{
    Dipendenti d(DatabaseOPredefinito(db));
    if (!CaricaDipendenti(azienda, criterio, d, errori))
        return false;
    GiudiziIdoneita g;
    QSet<int> visti;
    const QString cosa = u"Giudizi di idoneità"_qs;
    ComandoSql visite;
    if (!SelectVisite(azienda, sito, dottore, da, a, true, cosa, visite, errori, db)
        || !Leggi(db, visite, cosa, errori, [&](const Riga &r) {
                   const int dipendente = int(r.Intero(u"COD_DIP"_qs));
                   // Rows arrive newest first, so once a worker is in visti his older visits are
                   // ignored.
                   if (visti.contains(dipendente) || !d.perCodice().contains(dipendente))
                       return;
                   // This test comes before the insertion into visti, so an excluded visit does
                   // not use up the worker. With June excluded and March not, March is counted
                   // when saltaEsclusi is set, and June when it is not.
                   if (saltaEsclusi && r.Flag(u"NO_AL3B"_qs))
                       return;
                   visti.insert(dipendente);
                   const int sesso = d.sesso().value(dipendente);
                   Aggiungi(g.visitati, sesso, *d.perCodice().value(dipendente), g.senzaSesso);
                   const int codice = CodiceIdoneita(r);
                   // Codes 0 and 11 add a notice with the worker's name and the judgement text as
                   // read; they are still counted in the table below.
                   if (codice == 0 || codice == 11)
                       g.avvisi << u"- "_qs + d.perCodice().value(dipendente)->GetNOM_DIP() + u", stato idoneità : "_qs
                                       + r.Testo(u"IDONEITA"_qs);
                   // The bound protects the array from codes outside 0 to 11. Unlike the pairs,
                   // the table has a column 0, so workers without a sex are counted here too.
                   if (codice >= 0 && codice < int(g.giudizi.size()))
                       ++g.giudizi[size_t(codice)][size_t(sesso)];
               }))
        return false;
    conta = g;
    return true;
}

bool ContaControlliAlcolDroghe(int azienda, const TFiltroDipendente &criterio, int sito,
                               const DottoreVisite &dottore, const QDate &da, const QDate &a, ControlliAlcolDroghe &conta, QStringList &errori, Database *db)
{
    Dipendenti d(DatabaseOPredefinito(db));
    if (!CaricaDipendenti(azienda, criterio, d, errori))
        return false;
    ControlliAlcolDroghe c;
    // Two sets, because the newest visit with a drug test and the newest with an alcohol test can
    // be different visits of one worker.
    QSet<int> drogheViste, alcolVisti;
    const QString cosa = u"Controlli alcol e droghe"_qs;
    ComandoSql visite;
    if (!SelectVisite(azienda, sito, dottore, da, a, true, cosa, visite, errori, db)
        || !Leggi(db, visite, cosa, errori, [&](const Riga &r) {
                   const int dipendente = int(r.Intero(u"COD_DIP"_qs));
                   // An excluded visit is skipped before either set is touched, so an older visit
                   // that is not excluded can still supply the worker's check.
                   if (!d.perCodice().contains(dipendente) || r.Flag(u"NO_AL3B"_qs))
                       return;
                   const int sesso = d.sesso().value(dipendente);
                   if (r.Flag(u"ALL3B_TEST_DROGHE"_qs)) {
                       if (!drogheViste.contains(dipendente)) {
                           drogheViste.insert(dipendente);
                           AggiungiMaschiPredefinito(c.drogheControllati, sesso);
                           // Buprenorphine (T_BUP) does not make a screening positive.
                           bool positivo = false;
                           // One substance marked P is enough; several on the same visit still
                           // count as one positive worker.
                           for (const char16_t *sostanza : {u"T_AMP", u"T_COC", u"T_THC", u"T_MET", u"T_MTD", u"T_OPI",
                                                            u"T_MDMA"})
                               positivo = positivo || r.Testo(QString::fromUtf16(sostanza)) == u"P"_qs;
                           positivo = positivo || r.Testo(u"VAL_RIS"_qs).toUpper().contains(u"POSITIVO"_qs)
                                      || r.Testo(u"RISULTATO"_qs).toUpper().contains(u"POSITIVO"_qs);
                           if (positivo)
                               AggiungiMaschiPredefinito(c.droghePositivi, sesso);
                           // Read apart from positivo: an outcome of P is counted even when the
                           // screening fields above show no positive.
                           if (r.Testo(u"DRO_ESITO"_qs) == u"P"_qs)
                               AggiungiMaschiPredefinito(c.drogheConfermati, sesso);
                       }
                       // Outside the first-visit test, so these two flags are added for each visit
                       // read. A worker with three tested visits, two of them flagged, adds 1 to
                       // the checked and 2 to the referred.
                       if (r.Flag(u"DRO_INV_SERT"_qs))
                           AggiungiMaschiPredefinito(c.drogheInviatiSert, sesso);
                       if (r.Flag(u"DRO_CON_DIP"_qs))
                           AggiungiMaschiPredefinito(c.drogheDipendenze, sesso);
                   }
                   if (r.Flag(u"ALL3B_TEST_ALCOL"_qs)) {
                       if (!alcolVisti.contains(dipendente)) {
                           alcolVisti.insert(dipendente);
                           AggiungiMaschiPredefinito(c.alcolControllati, sesso);
                           // Taken only from the newest visit with an alcohol test; any text other
                           // than blanks counts.
                           if (!r.Testo(u"ALC_MAN_NID"_qs).trimmed().isEmpty())
                               AggiungiMaschiPredefinito(c.alcolNonIdonei, sesso);
                       }
                       // As with drugs, the referral and dependency flags are added for each
                       // visit, not once per worker.
                       if (r.Flag(u"ALC_INV_CETO"_qs))
                           AggiungiMaschiPredefinito(c.alcolInviatiCentro, sesso);
                       if (r.Flag(u"ALC_CON_DIP"_qs))
                           AggiungiMaschiPredefinito(c.alcolDipendenze, sesso);
                   }
               }))
        return false;
    conta = c;
    return true;
}

namespace {

// One risk of a visit or of an employee, with its statutory code (0 outside the list).
struct Rischio {
    // Risks read from the employee's own list set only the code and description, so both flags
    // stay false for them.
    int codice = 0;
    QString descrizione;
    bool prescrizione = false;
    bool nonIdoneo = false;
};

int CodiceStatutario(const Riga &r)
{
    // Codes below 1 or past the end of RischiAllegato3B become 0 and are handled as risks outside
    // the list. The result indexes the matrices with no further check, so MatriceRischi needs at
    // least as many rows as RischiAllegato3B has entries.
    const int codice = int(r.Intero(u"COD_RIS_A3B09"_qs));
    return codice > 0 && codice < int(RischiAllegato3B.size()) ? codice : 0;
}

AltroRischio &Altro(QList<AltroRischio> &altri, const QString &chiave)
{
    // Binary search, so the list must stay sorted by chiave; a new entry goes in at the position
    // found, with its counters at 0. The returned reference is valid only until the next
    // insertion.
    auto it = std::lower_bound(altri.begin(), altri.end(), chiave,
                               [](const AltroRischio &x, const QString &k) { return x.chiave < k; });
    if (it == altri.end() || it->chiave != chiave)
        it = altri.insert(it, AltroRischio{chiave});
    return *it;
}

void Limita(MatriceRischi &m, const ContatoriSesso &tetto)
{
    // Caps each cell by sex: 12 exposed men with a total of 10 become 10. Column 0 is left alone,
    // because the totals have no figure for an unknown sex.
    for (auto &riga : m) {
        riga[1] = std::min(riga[1], tetto.maschi);
        riga[2] = std::min(riga[2], tetto.femmine);
    }
}

} // namespace

bool ContaRischiEsposizioni(int azienda, const TFiltroDipendente &criterio, int anno, int sito,
                            const DottoreVisite &dottore, const QDate &da, const QDate &a, const TotaliRischi &totali, RischiEsposizioni &conta, QStringList &errori,
                            Database *db)
{
    Dipendenti d(DatabaseOPredefinito(db));
    if (!CaricaDipendenti(azienda, criterio, d, errori))
        return false;
    // Both dates are needed for the period test to use them; with only one given, a visit is in
    // the period when its year is anno.
    const bool dateEsplicite = termini::IsData(da) && termini::IsData(a);
    const QDate fine = termini::IsData(a) ? a : QDate(anno, 12, 31);

    // Every medical visit of the run at once, each employee's newest first.
    struct Visita {
        int codice = 0;
        QDate data;
        bool esclusa = false;
        // The code without the temporary shift of CodiceIdoneita is enough here: that shift keeps
        // 4 among the unfit (4, 5) and 2, 3, 8 and 10 among those with prescriptions (2, 3, 6 and
        // above).
        int idoneita = 0;
    };
    QHash<int, QList<Visita>> visite;
    const QString cosa = u"Visite dei lavoratori esposti"_qs;
    ComandoSql lettura;
    if (!SelectVisite(azienda, sito, dottore, da, fine, true, cosa, lettura, errori, db)
        || !Leggi(db, lettura, cosa, errori, [&](const Riga &r) {
                   // Excluded visits are kept and marked, so that a worker whose visits are all
                   // excluded can be told from one with no visit. Appending preserves the
                   // newest-first order of the query.
                   visite[int(r.Intero(u"COD_DIP"_qs))].append({int(r.Intero(u"COD_VIS"_qs)), r.Data(u"DAT_VIS"_qs),
                                                                r.Flag(u"NO_AL3B"_qs), ConvertiTestoIdoneita(r.Testo(u"IDONEITA"_qs))});
               }))
        return false;
    // The risks of those visits and the employees' own risks, with their list codes.
    QHash<int, QList<Rischio>> rischiVisita, rischiDipendente;
    // Reads the risks of all the company's visits, whatever their date or site; only those of each
    // worker's chosen visit are looked up later.
    ComandoSql rv(u"SELECT VIS_RISCHI.COD_VIS, VIS_RISCHI.IDO_PRZ, VIS_RISCHI.NON_IDO, RISCHI.DESCRIZ,"
                  " RISCHI.COD_RIS_A3B09 FROM VIS_RISCHI JOIN VISITE ON VISITE.COD_VIS = VIS_RISCHI.COD_VIS"
                  " AND VISITE.COD_AZI = VIS_RISCHI.COD_AZI"_qs);
    rv.Accoda(JoinVoce(u"RISCHI"_qs, u"VIS_RISCHI.COD_RIS"_qs, TipoTabella::RischioDipendente))
        .Testo(u" WHERE VISITE.COD_AZI = "_qs)
        .Parametro(azienda)
        .Testo(u" ORDER BY VIS_RISCHI.COD_VIS, VIS_RISCHI.COD_RIS"_qs);
    ComandoSql rd(u"SELECT DIP_RIS.COD_DIP, RISCHI.DESCRIZ, RISCHI.COD_RIS_A3B09 FROM DIP_RIS"
                  " JOIN DIPENDENTI ON DIPENDENTI.COD_DIP = DIP_RIS.COD_DIP"_qs);
    rd.Accoda(JoinVoce(u"RISCHI"_qs, u"DIP_RIS.COD_RIS"_qs, TipoTabella::RischioDipendente))
        .Testo(u" WHERE DIPENDENTI.COD_AZI = "_qs)
        .Parametro(azienda)
        .Testo(u" ORDER BY DIP_RIS.COD_DIP, DIP_RIS.COD_RIS"_qs);
    if (!Leggi(db, rv, u"Rischi delle visite"_qs, errori,
               [&](const Riga &r) {
                   rischiVisita[int(r.Intero(u"COD_VIS"_qs))].append(
                       {CodiceStatutario(r), r.Testo(u"DESCRIZ"_qs), r.Flag(u"IDO_PRZ"_qs), r.Flag(u"NON_IDO"_qs)});
               })
        || !Leggi(db, rd, u"Rischi dei dipendenti"_qs, errori, [&](const Riga &r) {
               rischiDipendente[int(r.Intero(u"COD_DIP"_qs))].append({CodiceStatutario(r), r.Testo(u"DESCRIZ"_qs)});
           }))
        return false;

    RischiEsposizioni c;
    for (int i = 0; i < d.lista().Conta(); ++i) {
        TR_Dipendente *dip = d.lista().Elemento(i);
        if (!dip->GetSOR_SAN())
            continue;
        const int codiceDip = dip->GetCOD_DIP();
        const int sesso = d.sesso().value(codiceDip);
        // The suffix keeps the same description apart by sex, since AltroRischio has no counters
        // by sex.
        const QString lettera = u"="_qs + ConvertiSessoInCodice(sesso);
        const bool inServizio = d.AttivoAllaData(*dip, QDate(anno, 12, 31));
        // The lookup inserts an empty list for a worker without visits. The reference stays valid
        // because nothing else is added to visite during this iteration.
        const QList<Visita> &proprie = visite[codiceDip];
        if (proprie.isEmpty()) {
            if (!inServizio)
                continue;
            // Risks sharing a statutory code count once for the worker: two risks with code 5 add
            // 1 to row 5.
            QSet<int> codici;
            bool altri = false;
            for (const Rischio &r : rischiDipendente.value(codiceDip)) {
                if (r.codice == 0) {
                    ++Altro(c.altri, r.descrizione + lettera).esposti;
                    altri = true;
                } else if (!codici.contains(r.codice)) {
                    codici.insert(r.codice);
                    ++c.esposti[size_t(r.codice)][size_t(sesso)];
                }
            }
            if (altri)
                Aggiungi(c.altriEsposti, sesso);
            if (altri || !codici.isEmpty())
                NotaSenzaSesso(c.senzaSesso, sesso, *dip);
            // Without a visit there is no judgement, so only the exposure counters have been
            // touched.
            continue;
        }
        const auto visita = std::find_if(proprie.cbegin(), proprie.cend(), [](const Visita &v) { return !v.esclusa; });
        // All the visits are excluded: the worker is left out altogether, without falling back on
        // his own risks.
        if (visita == proprie.cend())
            continue;
        // With an open start the visit can be older than the year. For anno 2024, a visit of 2022
        // is outside the period, and its risks count as exposures only if the worker is in service
        // on 31 December, never as visited.
        const bool inPeriodo = dateEsplicite ? visita->data >= da && visita->data <= a : visita->data.year() == anno;
        const bool nonIdoneo = visita->idoneita == 4 || visita->idoneita == 5;
        const bool conPrescrizioni = visita->idoneita == 2 || visita->idoneita == 3 || visita->idoneita >= 6;
        const QList<Rischio> rischi = rischiVisita.value(visita->codice);
        // Once any risk carries a flag of its own, prescriptions are taken risk by risk and the
        // general judgement no longer spreads them. With code 2 and two risks, one flagged
        // IDO_PRZ, only that one has a prescription; with no flags at all, both do.
        const bool perRischio = std::any_of(rischi.cbegin(), rischi.cend(),
                                            [](const Rischio &r) { return r.prescrizione || r.nonIdoneo; });
        const bool esposto = inPeriodo || inServizio;
        // The flags of one statutory code are those of any of its risks.
        QHash<int, Rischio> perCodice;
        bool altri = false, altriPrescrizioni = false, altriNonIdonei = false;
        for (const Rischio &r : rischi) {
            const bool prescrizione = perRischio ? r.prescrizione : conPrescrizioni;
            if (r.codice != 0) {
                // The lookup creates the entry even when no flag is set, so the code still counts
                // as an exposure below. The entry's own codice stays 0; the hash key carries the
                // code.
                Rischio &u = perCodice[r.codice];
                u.prescrizione = u.prescrizione || prescrizione;
                u.nonIdoneo = u.nonIdoneo || r.nonIdoneo || nonIdoneo;
                continue;
            }
            // These three flags gather the risks outside the list so that the pairs after the
            // loops count the worker once, however many such risks he has.
            altri = true;
            altriPrescrizioni = altriPrescrizioni || r.prescrizione;
            altriNonIdonei = altriNonIdonei || r.nonIdoneo;
            AltroRischio &x = Altro(c.altri, r.descrizione + lettera);
            if (esposto)
                ++x.esposti;
            if (inPeriodo) {
                ++x.visitati;
                x.prescrizioni += prescrizione ? 1 : 0;
                x.nonIdonei += r.nonIdoneo || nonIdoneo ? 1 : 0;
            }
        }
        // One step for each distinct statutory code, so a worker adds at most 1 to a cell of each
        // matrix.
        for (auto it = perCodice.cbegin(); it != perCodice.cend(); ++it) {
            const size_t riga = size_t(it.key()), s = size_t(sesso);
            if (esposto)
                ++c.esposti[riga][s];
            if (inPeriodo) {
                ++c.visitati[riga][s];
                c.prescrizioni[riga][s] += it->prescrizione ? 1 : 0;
                c.nonIdonei[riga][s] += it->nonIdoneo ? 1 : 0;
            }
        }
        // A worker without a sex is named only if at least one of his risks was counted.
        if (esposto && (altri || !perCodice.isEmpty()))
            NotaSenzaSesso(c.senzaSesso, sesso, *dip);
        if (altri) {
            if (esposto)
                Aggiungi(c.altriEsposti, sesso);
            if (inPeriodo) {
                Aggiungi(c.altriVisitati, sesso);
                // With flags by risk, a prescription given only for a statutory risk does not
                // count in this pair.
                if (perRischio ? altriPrescrizioni : conPrescrizioni)
                    Aggiungi(c.altriPrescrizioni, sesso);
                if (perRischio ? altriNonIdonei : nonIdoneo)
                    Aggiungi(c.altriNonIdonei, sesso);
            }
        }
    }
    // The copies must be taken before the caps below, which change the matrices in place.
    c.espostiNonLimitati = c.esposti;
    c.visitatiNonLimitati = c.visitati;
    Limita(c.esposti, totali.lavoratori);
    Limita(c.visitati, totali.visitati);
    // Prescriptions and unfit judgements arise only from visits in the period, so they share the
    // cap of the visited. The entries in altri and their pairs are not capped.
    Limita(c.prescrizioni, totali.visitati);
    Limita(c.nonIdonei, totali.visitati);
    conta = c;
    return true;
}

} // namespace vorkan::services::reports
