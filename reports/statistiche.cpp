/*
 * Computes the statistics of visits, employees, accidents and vaccinations as labelled counts.
 * CalcolaStatistica builds a Calcolo, which first loads the user's rights, then builds the SQL for
 * the requested kind and counts the rows in memory. The visit rule becomes part of the SQL, while
 * the company rule is tested on each row as it is counted. Most kinds gather their labels in a
 * ContatoreEtichette; the normopathology kind fills its fixed rows by position instead. Several
 * counters rely on the ORDER BY of their query, so the statement and its counter must be changed
 * together. A failure, reported or thrown, leaves the result empty.
 */
#include "reports/statistiche.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "records/employee_visit/dipendente.h"
#include "reports/registro.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"

#include <QSet>

#include <algorithm>
#include <span>
#include <optional>

namespace vorkan::reports {

using namespace core;
using core::termini::FineGiorno;
using core::termini::InizioGiorno;
using core::termini::IsData;
using core::termini::StessoDipendente;
using services::reports::JoinVoce;

// The sign is tested before the conversion to size_t, which would turn -1 into a huge index. A
// kind outside the table gives an empty title.
QString TitoloStatistica(int tipo)
{
    return tipo >= 0 && size_t(tipo) < TipiStatistica.size() ? QString::fromUtf16(TipiStatistica[size_t(tipo)])
                                                             : QString();
}

// Adding 0 creates the entry without counting anything, so the label shows up in the result even
// when no row reaches it. A label already counted keeps its value.
void ContatoreEtichette::Prepara(const QString &etichetta)
{
    Conta(etichetta, 0);
}

// Labels that differ only in case share one entry, spelt as it first arrived: "Idoneo" and then
// "IDONEO" give "Idoneo" with 2.
void ContatoreEtichette::Conta(const QString &etichetta, int quanti)
{
    const QString chiave = etichetta.toCaseFolded();
    const auto trovata = m_indici.constFind(chiave);
    if (trovata != m_indici.constEnd()) {
        m_voci[*trovata].Valore += quanti;
        return;
    }
    // The index is the position the new entry is about to take, so it must be stored before the
    // push_back. Entries are not removed or reordered here, which keeps stored positions valid.
    m_indici.insert(chiave, m_voci.size());
    m_voci.push_back({etichetta, quanti, 0});
}

// Sorts a copy, because m_indici holds positions in m_voci and sorting the member itself would
// make later counts land on the wrong entry.
std::vector<VoceStatistica> ContatoreEtichette::Voci() const
{
    std::vector<VoceStatistica> voci = m_voci;
    std::stable_sort(voci.begin(), voci.end(), [](const VoceStatistica &a, const VoceStatistica &b) {
        return a.Etichetta.compare(b.Etichetta, Qt::CaseInsensitive) < 0;
    });
    return voci;
}

namespace {

const QString kVisitaMedica = u"VISITA MEDICA"_qs;

// The ten fixed classes of kind 3, in the order of precedence of their sources.
struct ClasseInvalidita {
    // Column of VIS_INVALIDITA; a value above 0 puts the employee in this class.
    const char16_t *colonna;
    // First half of the label; kComeInvalido or kNormale completes it, so five sources give ten
    // labels.
    const char16_t *nome;
};
constexpr ClasseInvalidita kClassiInvalidita[] = {
    {u"CIVILE", u"Inv. Civile"},       {u"INAIL", u"Inv. INAIL"},
    {u"MILITA", u"Inv. Militare"},     {u"INPS", u"Inv. INPS"},
    {u"ASS_PRI", u"Inv. Assic. Priv."},
};
const QString kComeInvalido = u" - Ass. come invalido"_qs;
const QString kNormale = u" - Ass. normale"_qs;

// An unknown type gives an empty text, which leaves empty brackets in the label of ContaVisite.
QString TipoVisita(int tipo)
{
    switch (tipo) {
    case 1:
        return u"Preventiva"_qs;
    case 2:
        return u"Periodica"_qs;
    case 3:
        return u"Straordinaria"_qs;
    default:
        return {};
    }
}

// One run of one statistic. Prepara must come before Comando or Esegui: until then the two rule
// members hold their defaults, which mean no restriction.
class Calcolo
{
public:
    // Today is fixed once here, so a run that crosses midnight still judges every employee against
    // the same day.
    Calcolo(const ParametriStatistica &p, Database *db)
        : m_p(p)
        , m_db(DatabaseOPredefinito(db))
        , m_oggi(IsData(p.Oggi) ? p.Oggi : core::Oggi())
    { }

    // The doctor-user rule, read once; throws fb::Error when it cannot be read.
    void Prepara();
    ComandoSql Comando() const;
    bool Esegui(RisultatoStatistica &r, QString &errore);

private:
    // Tests the company of a row against the user's companies. It needs the named column in the
    // result set, so each statement built here selects a COD_AZI even where its count does not use
    // it.
    bool Accessibile(const Riga &riga, const QString &colonna = u"COD_AZI"_qs) const
    {
        return !m_aziende || m_aziende->contiene(riga.Intero(colonna));
    }
    TFiltroDipendente FiltroDipendenti() const;
    TFiltroVisita FiltroVisite(bool conEsame, bool conPeriodo) const;
    // " AND " and the visit rule, or nothing.
    ComandoSql VisiteVisibili() const;
    ComandoSql ComandoVisite(bool conEsame, bool conPeriodo) const;
    // Employees of the selection, each with his medical visits newest first (none: one
    // row with a null visit), and what kinds 3 and 6 read of the visit.
    ComandoSql ComandoVisiteMedicheDipendenti() const;
    ComandoSql ComandoMansioni() const;
    // Employees of the selection with their medical visits of the period newest first, and
    // whether each visit's checklist has the conditions.
    ComandoSql ComandoNormopatologie() const;
    ComandoSql ComandoInfortuni() const;
    ComandoSql ComandoVaccinazioni() const;

    bool Leggi(const ComandoSql &c, const std::function<void(const Riga &)> &perRiga, QString &errore);
    bool ContaVisite(RisultatoStatistica &r, QString &errore);
    bool ContaInvalidi(ContatoreEtichette &conta, QString &errore);
    bool ContaMansioni(ContatoreEtichette &conta, QString &errore);
    // Kinds 3 and 6 read their rows whole; a failure throws fb::Error, caught by the caller.
    bool ContaIdoneita(ContatoreEtichette &conta);
    bool ContaNormopatologie(RisultatoStatistica &r, QString &errore);
    bool ContaDistinti(const ComandoSql &c, const QStringList &chiave, const QString &etichetta,
                       ContatoreEtichette &conta, QString &errore);

    // A reference, not a copy: the parameters must outlive the object.
    const ParametriStatistica &m_p;
    Database *m_db;
    QDate m_oggi;
    std::optional<AziendeUtente> m_aziende; // nullopt: every company
    ComandoSql m_visiteVisibili;            // empty: every visit
};

void Calcolo::Prepara()
{
    const services::RegolaUtente regola = services::CaricaRegolaUtente(m_p.Utente, m_db);
    m_aziende = regola.aziende;
    m_visiteVisibili = regola.visite;
}

// Carries no dates, since it selects people; the commands that need a period put it on the visits.
TFiltroDipendente Calcolo::FiltroDipendenti() const
{
    TFiltroDipendente f;
    f.SetCOD_AZI(m_p.Azienda);
    f.SetCOD_STA(m_p.Stabilimento);
    f.SetListaCOD_STA(m_p.Stabilimenti);
    f.SetCOD_REP(m_p.Reparto);
    return f;
}

// The two switches leave out a restriction that would defeat the count: the exam when counting by
// exam, the period when counting by year.
TFiltroVisita Calcolo::FiltroVisite(bool conEsame, bool conPeriodo) const
{
    TFiltroVisita f;
    f.SetCOD_AZI(m_p.Azienda);
    f.SetCOD_STA(m_p.Stabilimento);
    f.SetListaCOD_STA(m_p.Stabilimenti);
    f.SetCOD_REP(m_p.Reparto);
    if (conEsame)
        f.SetCOD_ESA(m_p.Esame);
    if (conPeriodo) {
        f.SetDAT_VIS_DA(m_p.DaData);
        f.SetDAT_VIS_A(m_p.AData);
    }
    return f;
}

// The text starts with AND, so it can only be appended where a condition is already open, in a
// WHERE or in the ON of a join.
ComandoSql Calcolo::VisiteVisibili() const
{
    return m_visiteVisibili.isEmpty() ? ComandoSql() : ComandoSql(u" AND "_qs).Accoda(m_visiteVisibili);
}

ComandoSql Calcolo::ComandoVisite(bool conEsame, bool conPeriodo) const
{
    ComandoSql c(u"SELECT VISITE.COD_VIS, VISITE.COD_AZI, VISITE.VAL_RIS, VISITE.TIP_VIS, VISITE.DAT_VIS,"
                 " ESAME.DESCRIZ ESAME FROM VISITE"_qs);
    // The constant condition opens the WHERE, so that the filter and the visit rule can each be
    // added with a leading AND, or both be missing.
    c.Accoda(JoinVoce(u"ESAME"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame)).Testo(u" WHERE 1 = 1"_qs);
    const ComandoSql filtro = CondizioneFiltro(FiltroVisite(conEsame, conPeriodo));
    if (!filtro.isEmpty())
        c.Testo(u" AND "_qs).Accoda(filtro);
    // Oldest first: a label's spelling is that of its oldest visit.
    return c.Accoda(VisiteVisibili()).Testo(u" ORDER BY VISITE.DAT_VIS, VISITE.COD_VIS"_qs);
}

ComandoSql Calcolo::ComandoVisiteMedicheDipendenti() const
{
    // The visit is joined by employee code alone, so visits held under another company come along
    // too. AZI_VIS carries the visit's company for ContaIdoneita, which compares it with the
    // employee's.
    ComandoSql c(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.COD_AZI, DIPENDENTI.STATO, DIPENDENTI.DAT_ASS,"
                 " DIPENDENTI.DAT_LIC, DIPENDENTI.ASS_INV, VISITE.COD_VIS, VISITE.COD_AZI AZI_VIS, VISITE.DAT_VIS,"
                 " INV.CIVILE, INV.INAIL, INV.MILITA, INV.INPS, INV.ASS_PRI, IDO.DESCRIZ IDONEITA FROM DIPENDENTI"
                 " LEFT OUTER JOIN VISITE ON VISITE.COD_DIP = DIPENDENTI.COD_DIP AND EXISTS (SELECT * FROM TABELLE"
                 " ESAME WHERE ESAME.CODICE = VISITE.COD_ESA AND ESAME.TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(TipoTabella::Esame)).Testo(u" AND ESAME.DESCRIZ = "_qs).Parametro(kVisitaMedica);
    // The rule belongs to the ON of the outer join. In the WHERE it would drop employees without a
    // visible medical visit, whom ContaInvalidi still has to count.
    c.Testo(u")"_qs).Accoda(VisiteVisibili());
    c.Testo(u" LEFT OUTER JOIN VIS_INVALIDITA INV ON INV.COD_VIS = VISITE.COD_VIS AND INV.COD_AZI = VISITE.COD_AZI"_qs);
    c.Accoda(JoinVoce(u"IDO"_qs, u"VISITE.IDONEIT"_qs, TipoTabella::Idoneita));
    const ComandoSql filtro = CondizioneFiltro(FiltroDipendenti());
    if (!filtro.isEmpty())
        c.Testo(u" WHERE "_qs).Accoda(filtro);
    // PerDipendente needs the rows of an employee next to each other, and its callers take the
    // first as the newest visit. The visit code settles two visits of the same day.
    return c.Testo(u" ORDER BY DIPENDENTI.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs);
}

ComandoSql Calcolo::ComandoMansioni() const
{
    // This filter carries only the validity date and goes into the join, so an employee with no
    // history row valid today still gives one row, with a null job role.
    TFiltroDipendente storico;
    storico.SetDataValidita(m_oggi);
    ComandoSql c(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.COD_AZI, MANSIONE.DESCRIZ MANSIONE FROM DIPENDENTI"
                 " LEFT OUTER JOIN DIP_STORICO ON DIP_STORICO.COD_DIP = DIPENDENTI.COD_DIP"
                 " AND DIP_STORICO.COD_AZI = DIPENDENTI.COD_AZI AND "_qs);
    c.Accoda(CondizioneStoricoDipendente(storico));
    c.Accoda(JoinVoce(u"MANSIONE"_qs, u"DIP_STORICO.MANSION"_qs, TipoTabella::Mansione));
    const ComandoSql filtro = CondizioneFiltro(FiltroDipendenti());
    if (!filtro.isEmpty())
        c.Testo(u" WHERE "_qs).Accoda(filtro);
    // ContaMansioni compares neighbouring rows only, so equal employee codes must be adjacent.
    return c.Testo(u" ORDER BY DIPENDENTI.COD_DIP"_qs);
}

ComandoSql Calcolo::ComandoNormopatologie() const
{
    // The conditions are returned as a 1 or 0 instead of filtering the visits. A newest visit
    // without them thus stays in the result and keeps an older matching one from being counted in
    // its place.
    ComandoSql c(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.COD_AZI, DIPENDENTI.NOM_DIP, DIPENDENTI.SESSO,"
                 " DIPENDENTI.DAT_NAS, DIPENDENTI.DAT_ASS, VISITE.DAT_VIS, CASE WHEN EXISTS (SELECT * FROM"
                 " VIS_NORMOPATOLOGIE WHERE VIS_NORMOPATOLOGIE.COD_VIS = VISITE.COD_VIS"
                 " AND VIS_NORMOPATOLOGIE.COD_AZI = VISITE.COD_AZI"_qs);
    // With no conditions given, any normopathology row of the visit is enough for CONDIZIONI to be
    // 1.
    if (m_p.Normopatologie) {
        const ComandoSql condizioni = CondizioneFiltro(*m_p.Normopatologie);
        if (!condizioni.isEmpty())
            c.Testo(u" AND "_qs).Accoda(condizioni);
    }
    // An inner join, unlike kinds 3 and 6: an employee with no medical visit in his own company
    // gives no row at all.
    c.Testo(u") THEN 1 ELSE 0 END CONDIZIONI FROM DIPENDENTI INNER JOIN VISITE ON VISITE.COD_DIP = DIPENDENTI.COD_DIP"
            " AND VISITE.COD_AZI = DIPENDENTI.COD_AZI AND EXISTS (SELECT * FROM TABELLE ESAME"
            " WHERE ESAME.CODICE = VISITE.COD_ESA AND ESAME.TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(TipoTabella::Esame)).Testo(u" AND ESAME.DESCRIZ = "_qs).Parametro(kVisitaMedica);
    c.Testo(u")"_qs);
    // The period narrows the join itself, so the first row of an employee is his newest visit
    // within the period, not his newest ever. One missing date lifts the restriction.
    if (IsData(m_p.DaData) && IsData(m_p.AData))
        c.Testo(u" AND VISITE.DAT_VIS BETWEEN "_qs)
            .Parametro(InizioGiorno(m_p.DaData))
            .Testo(u" AND "_qs)
            .Parametro(FineGiorno(m_p.AData));
    c.Accoda(VisiteVisibili());
    const ComandoSql filtro = CondizioneFiltro(FiltroDipendenti());
    if (!filtro.isEmpty())
        c.Testo(u" WHERE "_qs).Accoda(filtro);
    // The name comes first so that the warnings come out alphabetically; the code after it keeps
    // namesakes apart for PerDipendente.
    return c.Testo(u" ORDER BY DIPENDENTI.NOM_DIP, DIPENDENTI.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs);
}

// Of the selection only the company and the period are applied here, not the department or the
// sites. ContaDistinti does not read the COUNT(*); it counts the groups.
ComandoSql Calcolo::ComandoInfortuni() const
{
    // Grouped by the company's code as well, for the company rule; rows are made distinct
    // per company name again when counted.
    ComandoSql c(u"SELECT VIS_INFORTUNI.DAT_INF, DIPENDENTI.COD_DIP, AZIENDE.NOM_AZI, AZIENDE.COD_AZI, COUNT(*)"
                 " FROM VIS_INFORTUNI, VISITE, DIPENDENTI, AZIENDE WHERE VIS_INFORTUNI.COD_AZI = AZIENDE.COD_AZI"
                 " AND VIS_INFORTUNI.COD_VIS = VISITE.COD_VIS AND VIS_INFORTUNI.COD_AZI = VISITE.COD_AZI"
                 " AND "_qs + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                 + u" AND VIS_INFORTUNI.DAT_INF BETWEEN "_qs);
    c.Parametro(InizioGiorno(m_p.DaData)).Testo(u" AND "_qs).Parametro(FineGiorno(m_p.AData));
    if (m_p.Azienda != 0)
        c.Testo(u" AND AZIENDE.COD_AZI = "_qs).Parametro(m_p.Azienda);
    c.Accoda(VisiteVisibili());
    return c.Testo(u" GROUP BY VIS_INFORTUNI.DAT_INF, DIPENDENTI.COD_DIP, AZIENDE.NOM_AZI, AZIENDE.COD_AZI"_qs);
}

// The inner join on REPARTI supplies the site, which is tested on the department, and leaves out
// employees whose department code matches no department.
ComandoSql Calcolo::ComandoVaccinazioni() const
{
    ComandoSql c(u"SELECT TABELLE.DESCRIZ, VIS_VACCINAZIONI.COD_VAC, VIS_VACCINAZIONI.DAT_VAC, DIPENDENTI.COD_DIP,"
                 " AZIENDE.NOM_AZI, AZIENDE.COD_AZI, COUNT(*) FROM VIS_VACCINAZIONI, VISITE, TABELLE, DIPENDENTI,"
                 " REPARTI, AZIENDE WHERE VIS_VACCINAZIONI.COD_AZI = AZIENDE.COD_AZI"
                 " AND VIS_VACCINAZIONI.COD_VIS = VISITE.COD_VIS AND VIS_VACCINAZIONI.COD_AZI = VISITE.COD_AZI"
                 " AND VIS_VACCINAZIONI.COD_VAC = TABELLE.CODICE"
                 " AND TABELLE.TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(TipoTabella::Vaccinazione));
    c.Testo(u" AND "_qs + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs) + u" AND DIPENDENTI.COD_REP = REPARTI.COD_REP"_qs);
    if (m_p.Azienda != 0)
        c.Testo(u" AND AZIENDE.COD_AZI = "_qs).Parametro(m_p.Azienda);
    if (m_p.Reparto != 0)
        c.Testo(u" AND REPARTI.COD_REP = "_qs).Parametro(m_p.Reparto);
    if (IsData(m_p.DaData) && IsData(m_p.AData))
        c.Testo(u" AND (VIS_VACCINAZIONI.DAT_VAC BETWEEN "_qs)
            .Parametro(InizioGiorno(m_p.DaData))
            .Testo(u" AND "_qs)
            .Parametro(FineGiorno(m_p.AData))
            .Testo(u")"_qs);
    // A single site takes precedence: the list is looked at only when no single site is set.
    if (m_p.Stabilimento != 0)
        c.Testo(u" AND REPARTI.COD_STA = "_qs).Parametro(m_p.Stabilimento);
    else if (!m_p.Stabilimenti.isEmpty())
        c.Testo(u" AND REPARTI.COD_STA IN "_qs).Elenco(m_p.Stabilimenti);
    c.Accoda(VisiteVisibili());
    // One list serves both clauses, so the grouping and the ordering cannot drift apart when a
    // column is added.
    const QString colonne = u"TABELLE.DESCRIZ, VIS_VACCINAZIONI.COD_VAC, VIS_VACCINAZIONI.DAT_VAC, DIPENDENTI.COD_DIP,"
                            " AZIENDE.NOM_AZI, AZIENDE.COD_AZI"_qs;
    return c.Testo(u" GROUP BY "_qs + colonne + u" ORDER BY "_qs + colonne);
}

// A kind not listed gives an empty command. Esegui returns before running it, but a caller of
// ComandoStatistica can receive it.
ComandoSql Calcolo::Comando() const
{
    switch (m_p.Tipo) {
    case kStatRisultatiVisite:
        return ComandoVisite(true, true);
    case kStatVisitePerTipologia:
        return ComandoVisite(false, true);
    case kStatVisiteAnnuali:
        return ComandoVisite(true, false);
    case kStatInvalidi:
    case kStatIdoneita:
        return ComandoVisiteMedicheDipendenti();
    case kStatMansioni:
        return ComandoMansioni();
    case kStatNormopatologie:
        return ComandoNormopatologie();
    case kStatInfortuni:
        return ComandoInfortuni();
    case kStatVaccinazioni:
        return ComandoVaccinazioni();
    default:
        return {};
    }
}

// Failures of the shared reader come back as false with the messages joined by line breaks,
// whereas the counters that call Seleziona directly let fb::Error through.
bool Calcolo::Leggi(const ComandoSql &c, const std::function<void(const Riga &)> &perRiga, QString &errore)
{
    QStringList errori;
    if (services::reports::Leggi(m_db, c, TitoloStatistica(m_p.Tipo), errori, perRiga))
        return true;
    errore = errori.join(u'\n');
    return false;
}

bool Calcolo::ContaVisite(RisultatoStatistica &r, QString &errore)
{
    ContatoreEtichette conta;
    int lette = 0;
    const bool ok = Leggi(
        Comando(),
        [&](const Riga &riga) {
            if (!Accessibile(riga))
                return;
            // Counted after the company test and once per label added, so the total equals the sum
            // of the values, visits with an empty label included.
            ++lette;
            QString etichetta;
            if (m_p.Tipo == kStatRisultatiVisite) {
                etichetta = riga.Testo(u"VAL_RIS"_qs);
            } else if (m_p.Tipo == kStatVisiteAnnuali) {
                // The year alone is the label: a visit of 10 May 2023 counts under "2023".
                etichetta = QString::number(riga.Data(u"DAT_VIS"_qs).year());
            } else {
                etichetta = riga.Testo(u"ESAME"_qs);
                // The description must match exactly, case included. With TIP_VIS 2 the label
                // becomes "VISITA MEDICA (Periodica)"; other exams keep their plain description.
                if (m_p.SpecificaTipoVisitaMedica && etichetta == kVisitaMedica)
                    etichetta += u" ("_qs + TipoVisita(int(riga.Intero(u"TIP_VIS"_qs))) + u")"_qs;
            }
            conta.Conta(etichetta);
        },
        errore);
    if (!ok)
        return false;
    r.Voci = conta.Voci();
    r.NumeroVisite = lette;
    return true;
}

// Walks the rows of ComandoVisiteMedicheDipendenti employee by employee: `perDipendente`
// gets the first row of each accessible employee and the rows of his visits.
template<class F> void PerDipendente(const std::vector<Riga> &righe, F perDipendente)
{
    // The ranges are half open: employee codes 7, 7, 9 give the calls (0, 2) and (2, 3). Access is
    // not tested here, so each callback has to do it.
    for (size_t i = 0; i < righe.size();) {
        size_t fine = i + 1;
        while (fine < righe.size() && righe[fine].Intero(u"COD_DIP"_qs) == righe[i].Intero(u"COD_DIP"_qs))
            ++fine;
        perDipendente(righe, i, fine);
        i = fine;
    }
}

bool Calcolo::ContaInvalidi(ContatoreEtichette &conta, QString &errore)
{
    // All ten classes are listed even at zero. "Non invalidi" is not prepared and appears only
    // when somebody falls into it.
    for (const ClasseInvalidita &classe : kClassiInvalidita) {
        conta.Prepara(QString::fromUtf16(classe.nome) + kComeInvalido);
        conta.Prepara(QString::fromUtf16(classe.nome) + kNormale);
    }
    services::reports::VociDipendenti voci(m_db);
    QStringList errori;
    if (!voci.Carica(errori)) {
        errore = errori.join(u'\n');
        return false;
    }
    // One record is reused for all employees. Its status and both dates are overwritten each time,
    // so nothing carries over from the previous one.
    records::TR_Dipendente dipendente(tstrNessuno, m_db);
    std::vector<Riga> righe;
    // A failure here throws and is caught in CalcolaStatistica. The rows are built on a pointer to
    // this result set, so it must stay alive while they are read.
    const fb::ResultSet rs = m_db->Seleziona(Comando());
    for (int i = 0; i < rs.ContaRighe(); ++i)
        righe.emplace_back(&rs, i);
    PerDipendente(righe, [&](const std::vector<Riga> &rr, size_t i, size_t) {
        const Riga &r = rr[i];
        if (!Accessibile(r))
            return;
        dipendente.SetSTATO(int(r.Intero(u"STATO"_qs)));
        dipendente.SetDAT_ASS(r.Data(u"DAT_ASS"_qs));
        dipendente.SetDAT_LIC(r.Data(u"DAT_LIC"_qs));
        // Only employees active today are counted, whatever the date of their visit.
        if (!voci.IsAttivoAllaData(dipendente, m_oggi, false))
            return;
        // The newest medical visit is the employee's first row; none leaves its columns null.
        QString etichetta = u"Non invalidi"_qs;
        // The first positive column wins: CIVILE 0, INAIL 30 and INPS 1 with ASS_INV set give
        // "Inv. INAIL - Ass. come invalido". ASS_INV comes from the employee, the columns from his
        // newest visit.
        for (const ClasseInvalidita &classe : kClassiInvalidita) {
            if (r.Intero(QString::fromUtf16(classe.colonna)) > 0) {
                etichetta = QString::fromUtf16(classe.nome) + (r.Flag(u"ASS_INV"_qs) ? kComeInvalido : kNormale);
                break;
            }
        }
        conta.Conta(etichetta);
    });
    return true;
}

bool Calcolo::ContaMansioni(ContatoreEtichette &conta, QString &errore)
{
    std::vector<std::pair<qint64, QString>> righe;
    const bool ok = Leggi(
        Comando(),
        [&](const Riga &r) {
            if (Accessibile(r))
                righe.emplace_back(r.Intero(u"COD_DIP"_qs), r.Testo(u"MANSIONE"_qs));
        },
        errore);
    if (!ok)
        return false;
    // Rows (7, A), (7, B), (9, A) count one empty label for employee 7 and one A for employee 9.
    // Two rows with the same job role count as empty too.
    for (size_t i = 0; i < righe.size();) {
        size_t fine = i + 1;
        while (fine < righe.size() && righe[fine].first == righe[i].first)
            ++fine;
        // Two history rows valid on the same day name no job role, as the record gives none.
        conta.Conta(fine - i == 1 ? righe[i].second : QString());
        i = fine;
    }
    return true;
}

// Counts one fitness judgement per employee, from his newest medical visit, from that visit only
// if it falls in the period, or from the newest one within the period.
bool Calcolo::ContaIdoneita(ContatoreEtichette &conta)
{
    const fb::ResultSet rs = m_db->Seleziona(Comando());
    std::vector<Riga> righe;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        righe.emplace_back(&rs, i);
    const bool conPeriodo = IsData(m_p.DaData) && IsData(m_p.AData);
    const auto nelPeriodo = [&](const QDate &d) { return d >= m_p.DaData && d <= m_p.AData; };
    PerDipendente(righe, [&](const std::vector<Riga> &rr, size_t i, size_t fine) {
        // A null visit code is the outer join's row for an employee without medical visits; he has
        // no judgement to count.
        if (!Accessibile(rr[i]) || rr[i].IsNull(u"COD_VIS"_qs))
            return;
        const Riga *visita = &rr[i];
        // Here the newest visit of all must lie in the period. For the period 2023, visits in June
        // 2023 and February 2024 count nothing, while without SoloUltimaVisita the June one is
        // taken.
        if (conPeriodo && m_p.SoloUltimaVisita) {
            if (!nelPeriodo(visita->Data(u"DAT_VIS"_qs)))
                return;
        } else if (conPeriodo) {
            // The newest medical visit of the period held in the employee's own company; a
            // reversed period, as the visit filter, restricts nothing.
            visita = nullptr;
            // The rows run newest first, so the loop can stop at the first one that fits.
            for (size_t k = i; k < fine && !visita; ++k) {
                const Riga &v = rr[k];
                if (v.Intero(u"AZI_VIS"_qs) == v.Intero(u"COD_AZI"_qs)
                    && (m_p.AData < m_p.DaData || nelPeriodo(v.Data(u"DAT_VIS"_qs))))
                    visita = &v;
            }
            if (!visita)
                return;
        }
        const QString etichetta = visita->Testo(u"IDONEITA"_qs);
        // An employee whose visit has no judgement is left out, not counted under an empty label.
        if (!etichetta.isEmpty())
            conta.Conta(etichetta);
    });
    return true;
}

namespace {

// The bands of kind 5: the label and the whole years it takes.
struct Fascia {
    const char16_t *etichetta;
    // Both ends belong to the band.
    int da, a;
};
// The bands touch without overlapping: 20 falls in the first and 21 in the second. Ages under 10
// or over 99 match none, which is how the 0 given to a missing birth date leads to a warning.
constexpr Fascia kFasceEta[] = {{u"<= 20 anni", 10, 20},    {u"21 - 30 anni", 21, 30}, {u"31 - 40 anni", 31, 40},
                                {u"41 - 50 anni", 41, 50},  {u"51 - 60 anni", 51, 60}, {u"61 - 70 anni", 61, 70},
                                {u">= 71 anni", 71, 99}};
constexpr Fascia kFasceAnzianita[] = {{u"0 - 5 anni", 0, 5},     {u"6 - 10 anni", 6, 10},  {u"11 - 15 anni", 11, 15},
                                      {u"16 - 20 anni", 16, 20}, {u"21 - 25 anni", 21, 25}, {u"26 - 30 anni", 26, 30},
                                      {u">= 31 anni", 31, 99}};

} // namespace

bool Calcolo::ContaNormopatologie(RisultatoStatistica &r, QString &errore)
{
    services::reports::VociDipendenti voci(m_db);
    QStringList errori;
    if (!voci.Carica(errori)) {
        errore = errori.join(u'\n');
        return false;
    }
    const fb::ResultSet rs = m_db->Seleziona(Comando());
    std::vector<Riga> righe;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        righe.emplace_back(&rs, i);
    const bool perSesso = m_p.TipoNormopatologie == kNormoSesso;
    const std::span<const Fascia> fasce = m_p.TipoNormopatologie == kNormoEta ? std::span<const Fascia>(kFasceEta)
                                                                               : std::span<const Fascia>(kFasceAnzianita);
    if (perSesso) {
        // The position is the sex code minus 1, as the count below relies on.
        r.Voci = {{GetDescrizioneSesso(1), 0, 0}, {GetDescrizioneSesso(2), 0, 0}};
    } else {
        r.TreColonne = true;
        // One row per band in the order of fasce, because the band's index is used later as the
        // row's index.
        for (const Fascia &f : fasce)
            r.Voci.push_back({QString::fromUtf16(f.etichetta), 0, 0});
    }
    records::TR_Dipendente dipendente(tstrNessuno, m_db);
    const QString senzaSesso = u"Sesso non impostato per il dipendente : "_qs;
    // Rows come employee by employee, the latest medical visit of the period first.
    PerDipendente(righe, [&](const std::vector<Riga> &rr, size_t i, size_t) {
        const Riga &v = rr[i];
        if (!Accessibile(v) || v.Intero(u"CONDIZIONI"_qs) == 0)
            return;
        const QString nome = v.Testo(u"NOM_DIP"_qs);
        dipendente.SetSESSO(int(v.Intero(u"SESSO"_qs)));
        const int sesso = voci.SessoMF(dipendente);
        if (perSesso) {
            if (sesso == 1 || sesso == 2)
                ++r.Voci[size_t(sesso - 1)].Valore;
            else
                r.Avvisi << senzaSesso + nome;
            return;
        }
        // Age and seniority are measured up to the day of the visit, not to today, so the same
        // visit keeps its band whenever the statistic is run.
        const QDate visita = v.Data(u"DAT_VIS"_qs);
        int anni;
        if (m_p.TipoNormopatologie == kNormoEta) {
            const QDate nascita = v.Data(u"DAT_NAS"_qs);
            anni = IsData(nascita) ? CalcolaAnniTraDate(nascita, visita) : 0;
        } else {
            const QDate assunzione = v.Data(u"DAT_ASS"_qs);
            anni = IsData(assunzione) ? CalcolaEta(assunzione, visita) : 0;
        }
        const auto fascia = std::find_if(fasce.begin(), fasce.end(),
                                         [&](const Fascia &f) { return anni >= f.da && anni <= f.a; });
        if (fascia == fasce.end()) {
            r.Avvisi << (m_p.TipoNormopatologie == kNormoEta ? u"Età non impostata per il dipendente : "_qs
                                                             : u"Anzianità non impostata per il dipendente : "_qs)
                            + nome;
            return;
        }
        // Age 45 matches the fourth age band, index 3, and so the row "41 - 50 anni". Valore takes
        // sex 1 and Valore2 sex 2; any other gets a warning and adds to neither.
        VoceStatistica &riga = r.Voci[size_t(fascia - fasce.begin())];
        if (sesso == 1)
            ++riga.Valore;
        else if (sesso == 2)
            ++riga.Valore2;
        else
            r.Avvisi << senzaSesso + nome;
    });
    return true;
}

// Counts different key values, not rows. Two companies with the same name are separate groups in
// the SQL, but their rows merge here because the key holds the name and not the code.
bool Calcolo::ContaDistinti(const ComandoSql &c, const QStringList &chiave, const QString &etichetta,
                            ContatoreEtichette &conta, QString &errore)
{
    QSet<QString> visti;
    return Leggi(
        c,
        [&](const Riga &r) {
            // The test comes before the key is recorded, otherwise a row of a company closed to
            // the user could hide an equal one from a company open to him.
            if (!Accessibile(r))
                return;
            QString k;
            // The separator keeps the columns apart: without it "1" and "23" would give the same
            // key as "12" and "3".
            for (const QString &colonna : chiave)
                k += r.Testo(colonna) + u'\x1f';
            if (visti.contains(k))
                return;
            visti.insert(k);
            conta.Conta(r.Testo(etichetta));
        },
        errore);
}

// Visits and normopathologies fill more than the labels, so they write into the result themselves
// and return. The other kinds share the counter, which is copied into the result at the end.
bool Calcolo::Esegui(RisultatoStatistica &r, QString &errore)
{
    ContatoreEtichette conta;
    bool ok = true;
    switch (m_p.Tipo) {
    case kStatRisultatiVisite:
    case kStatVisitePerTipologia:
    case kStatVisiteAnnuali:
        return ContaVisite(r, errore);
    case kStatInvalidi:
        ok = ContaInvalidi(conta, errore);
        break;
    case kStatMansioni:
        ok = ContaMansioni(conta, errore);
        break;
    case kStatIdoneita:
        ok = ContaIdoneita(conta);
        break;
    case kStatNormopatologie:
        return ContaNormopatologie(r, errore);
    case kStatInfortuni:
        ok = ContaDistinti(Comando(), {u"DAT_INF"_qs, u"COD_DIP"_qs, u"NOM_AZI"_qs}, u"NOM_AZI"_qs, conta, errore);
        break;
    case kStatVaccinazioni:
        ok = ContaDistinti(Comando(), {u"COD_VAC"_qs, u"DAT_VAC"_qs, u"COD_DIP"_qs, u"NOM_AZI"_qs}, u"DESCRIZ"_qs,
                           conta, errore);
        break;
    // An unknown kind is no error: the result stays empty.
    default:
        return true;
    }
    if (ok)
        r.Voci = conta.Voci();
    return ok;
}

} // namespace

bool CalcolaStatistica(const ParametriStatistica &parametri, RisultatoStatistica &risultato, QString &errore,
                       Database *db)
{
    // The result is cleared first and again on each failure, so rows or warnings gathered before
    // an error do not reach the caller. The error text is written only on failure.
    risultato = {};
    Calcolo calcolo(parametri, db);
    try {
        // Inside the try because rights that cannot be read must stop the statistic; going on
        // without them would count with no restriction.
        calcolo.Prepara();
        if (!calcolo.Esegui(risultato, errore)) {
            risultato = {};
            return false;
        }
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << TitoloStatistica(parametri.Tipo) << "not read:" << e.messaggio();
        errore = TitoloStatistica(parametri.Tipo) + u" : "_qs + e.messaggio();
        risultato = {};
        return false;
    }
    return true;
}

// Prepara is needed for the visit rule to be in the statement. The company rule is not in it, so
// it may return rows that the statistic skips. An fb::Error passes on to the caller.
ComandoSql ComandoStatistica(const ParametriStatistica &parametri, Database *db)
{
    Calcolo calcolo(parametri, db);
    calcolo.Prepara();
    return calcolo.Comando();
}

} // namespace vorkan::reports
