// The job-role collection of the health report: sites, departments and job roles, then
// the company-wide summaries.
#include "core/base/avanzamento.h"
#include "core/base/codici.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/db/lettureinblocco.h"
#include "core/db/query.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "documents/composer/conteggirelazione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/statistichedipendenti.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "reports/relazionesanitaria.h"
#include "services/reports_data/dipendenteperiodo.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace vorkan::reports {

using core::Esito;
using core::TipoTabella;
using documents::DataRelazione;
using documents::ListaConteggi;
using records::TR_Dipendente;
using records::TR_Visita;

namespace {

// Medical visits are recognised in memory by this exact exam description, while the database
// queries of the summaries pick them by exam code, so the description table and that code have to
// agree.
const QString kVisitaMedicaRelazione = u"VISITA MEDICA"_qs;
constexpr int TipoVisitaStraordinaria = 3;
// The classes of the company summary, in the order of TIdoneitaComplessive's lists.
constexpr int ClassiRiepilogo[] = {IdoneoPrescrizioni,   IdoneoLimitazioni,      IdoneoPrescrizioniLimitazioni,
                                   NonIdoneo,            NonIdoneoTemporaneo,    IdoneitaSospesa,
                                   ParzialmentePermanente, ParzialmenteTemporaneo};

// Lets the interface repaint and respond during the long loops. Event handlers can therefore run
// in the middle of the collection, so nothing they reach may touch the lists being walked.
void ElaboraEventi() { QCoreApplication::processEvents(); }

// Keeps the wording of a failed table read the same in every pass; the table's name and the
// database error both end up in the message.
Esito NonLetta(const QString &tabella, const QString &errore)
{
    return Esito::fallito(core::MessaggioTabellaNonLetta(tabella, errore));
}

// A job role found among the employees. Roles are compared by name throughout; the code serves to
// look up the role's description and risks in the department.
struct Mansione {
    QString nome;
    int codice = 0;
};

// What the passes of a department ask of one employee, read once, with its texts.
struct DatiDipendente : services::reports::DipendentePeriodo {
    // The visits of the period that count, oldest first.
    std::vector<TR_Visita *> visibili;
    // Refers to the calendar year in which the period ends, not to the period itself.
    bool attivoNellAnno = false;
    // The newest medical visit of any date, when it has a date.
    std::optional<Mansione> mansioneUltimaVisita;
    // Set together with mansioneUltimaVisita and meaningful only when that has a value.
    QDate dataUltimaVisita;
    // The role in storicoFine, as text. It may be empty, which matches no role because unnamed
    // roles are never collected.
    QString mansioneStoricoFine;
    // The fallback of the first pass for an employee in service who has neither a visit that
    // counts nor a dated medical visit.
    std::optional<Mansione> mansioneStoricoRecente;
    QString nascita; // "dd/mm/yyyy", empty without a birth date
};

// Employees listed once each, with the seniorities of those that have one.
struct Elenco {
    // The employee codes already listed. Namesakes have different codes, so both are kept.
    QSet<int> codici;
    TListaDipendenti voci;
    // Shorter than voci when some employees have no seniority, so the two lists must not be read
    // by the same index.
    QList<int> giorni;
    // Returns false and changes nothing when the employee is already listed, so his seniority
    // cannot enter the average twice.
    bool Aggiungi(const DatiDipendente &d, const QString &nome, const QString &descrizione)
    {
        const int codice = d.dipendente->GetCOD_DIP();
        if (codici.contains(codice))
            return false;
        codici.insert(codice);
        TDipendenteDescrizioneAggiuntiva v;
        v.NomeDipendente = nome;
        v.DescrizioneAggiuntiva = descrizione;
        voci << v;
        if (d.anzianita)
            giorni << *d.anzianita;
        return true;
    }
    // The mean in whole days over those who have a seniority, 0 when nobody has. The sum is 64-bit
    // so that long lists cannot overflow it, and the division drops the fraction: 100 and 201 days
    // give 301 / 2 = 150.
    int Media() const
    {
        qint64 somma = 0;
        for (int g : giorni)
            somma += g;
        return giorni.isEmpty() ? 0 : int(somma / giorni.size());
    }
};

// One run of the collection. It writes straight into the report it is given and keeps only what
// must span departments: who has been counted, the exam totals, the judgement notes and the
// injuries. It holds references to the report, the site list and the visibility condition, so all
// three must outlive it.
class Raccolta
{
public:
    Raccolta(TRelazioneSanitaria &r, int azienda, const QList<int> &stabilimenti, const QDate &da, const QDate &a,
             bool tutti, bool avanzamento, const QString &dottore, const core::ComandoSql &visibili)
        : m_r(r)
        , m_azienda(azienda)
        , m_stabilimenti(stabilimenti)
        , m_da(da)
        , m_a(a)
        , m_tutti(tutti)
        , m_avanzamento(avanzamento)
        , m_dottore(dottore)
        , m_visibili(visibili)
        , m_db(r.db())
        , m_voci(m_db)
    { }

    // Options and description tables come first because every later step reads them. The sites
    // follow in the order given, and the summaries come last because they publish the totals the
    // sites have built up. The first error stops the run, leaving in the report what was already
    // collected.
    Esito Esegui();

private:
    Esito CaricaOpzioni();
    Esito Stabilimento(int codice);
    Esito Reparto(records::TR_Reparto &reparto, TStabilimento &stabilimento);
    Esito CaricaDipendente(TR_Dipendente &dip, DatiDipendente &d);
    Esito PrimoPasso(DatiDipendente &d, QList<Mansione> &mansioni, ListaConteggi &esami);
    Esito MansioneReparto(records::TR_Reparto &reparto, const Mansione &m, std::vector<DatiDipendente> &dati,
                          TMansione &mansione);
    void ContaIdoneitaSessoEta(TR_Dipendente &dip, int codice);
    Esito Riepiloghi();
    Esito ElencoDipendentiVisite(const core::ComandoSql &condizione, const QString &dopo,
                                 TListaSoggettiDescrizioneAggiuntiva &elenco);
    Esito Malattie();

    QString Descrizione(TipoTabella tipo, int codice) { return m_voci.Descrizione(tipo, codice); }
    bool IsVisitaMedica(const TR_Visita &v) { return Descrizione(TipoTabella::Esame, v.GetCOD_ESA()) == kVisitaMedicaRelazione; }
    core::TFiltroVisita FiltroVisiteMediche(bool conStabilimenti);
    // Restricts a query to the visits the doctor may see. The condition names VISITE, so the query
    // it is added to must have that table in scope.
    void AccodaVisibili(core::ComandoSql &condizione) const
    {
        if (!m_visibili.isEmpty())
            core::AccodaAnd(condizione, m_visibili);
    }

    TRelazioneSanitaria &m_r;
    int m_azienda;
    const QList<int> &m_stabilimenti;
    QDate m_da, m_a;
    bool m_tutti, m_avanzamento;
    QString m_dottore;
    const core::ComandoSql &m_visibili;
    // Must stay declared before m_voci, which is constructed from it; members are initialised in
    // declaration order.
    core::Database *m_db;
    services::reports::VociDipendenti m_voci;
    bool m_terravola = false;
    bool m_brunsaldo = false;

    // For the whole collection.
    QSet<int> m_contati;
    // Counts for the whole company, raised together with the department's own counts in
    // PrimoPasso.
    ListaConteggi m_esamiAzienda;
    documents::NoteIdoneita m_noteIdoneita;
    // Injuries as "name|description", free of duplicates, split again in Riepiloghi.
    QStringList m_infortuni;
};

// Loads the print options, then the description tables behind Descrizione, then the customer
// switches.
Esito Raccolta::CaricaOpzioni()
{
    records::TR_Stampe_Relazione_Opzioni o(m_db);
    // A load that fails without an error text means that no options are stored. That is not a
    // failure: the flags keep their false defaults.
    if (!o.Carica()) {
        if (!o.GetUltimoErrore().isEmpty())
            return Esito::fallito(u"Impossibile leggere le opzioni di stampa della relazione sanitaria."_qs,
                                  o.GetUltimoErrore());
    } else {
        m_r.DatiGeneraliAzienda = o.GetDatiGeneraliAzienda();
        m_r.AnzianitaMediaLavorativa = o.GetAnzianitaMediaLavorativa();
        m_r.NominativiDipendentiIdoneiNonIdonei = o.GetNominativiDipendentiIdoneiNonIdonei();
        m_r.Rischi = o.GetRischi();
        m_r.RepartoLicenziati = o.GetRepartoLicenziati();
        m_r.InfortuniMalproAssenze = o.GetInfortuniMalproAssenze();
        m_r.NominativiDipendentiAttivi = o.GetNominativiDipendentiAttivi();
        m_r.StampaVaccinazioni = o.GetStampaVaccinazioni();
        m_r.NonStampareRepartiMansioni = o.GetNonStampareRepartiMansioni();
    }
    QStringList errori;
    if (!m_voci.Carica(errori))
        return Esito::fallito(errori.join(u'\n'));
    m_terravola = core::IsClienteTerravola();
    m_brunsaldo = core::IsClienteBrunsaldo();
    return Esito::riuscito();
}

Esito Raccolta::Esegui()
{
    if (Esito e = CaricaOpzioni(); !e)
        return e;
    // The visits' child lists of the company are read in a few statements, not per visit.
    const core::LettureInBlocco blocco(m_db);
    for (int codice : m_stabilimenti)
        if (Esito e = Stabilimento(codice); !e)
            return e;
    return Riepiloghi();
}

// Builds one site with its departments in name order and adds it to the report only when all of
// them have succeeded.
Esito Raccolta::Stabilimento(int codice)
{
    std::unique_ptr<records::TR_Azi_Stabilimento> sito = documents::CaricaStabilimento(m_db, m_azienda, codice);
    // A site that cannot be found is left out and the run goes on with the next one.
    if (!sito)
        return Esito::riuscito();
    TStabilimento s;
    s.NomeStabilimento = sito->GetDES_STA();
    s.IndirizzoStabilimento = sito->GetIND_STA();
    s.ComuneStabilimento = sito->GetCOM_STA();
    records::TRL_Reparto reparti(m_db);
    core::TFiltroReparto filtro;
    filtro.SetCOD_AZI(m_azienda);
    filtro.SetCOD_STA(codice);
    if (!reparti.Carica(filtro, false) && !reparti.GetUltimoErrore().isEmpty())
        return NonLetta(u"REPARTI"_qs, reparti.GetUltimoErrore());
    // Only pointers are sorted; the records stay owned by reparti, which has to live until the
    // loop below is over.
    std::vector<records::TR_Reparto *> ordinati;
    for (int i = 0; i < reparti.Conta(); ++i)
        ordinati.push_back(reparti.Elemento(i));
    std::stable_sort(ordinati.begin(), ordinati.end(), [](const records::TR_Reparto *x, const records::TR_Reparto *y) {
        return documents::PrimaDi(x->GetDES_REP(), y->GetDES_REP());
    });
    for (records::TR_Reparto *reparto : ordinati) {
        // The department of dismissed employees enters the report only when its option is on.
        if (reparto->IsRepartoLicenziati() && !m_r.RepartoLicenziati)
            continue;
        if (Esito e = Reparto(*reparto, s); !e)
            return e;
    }
    m_r.Stabilimenti << s;
    return Esito::riuscito();
}

// Completes the data of one employee after the shared period read: the visits that count in date
// order, and the role names as text, so that the second pass can compare them for each role
// without further lookups.
Esito Raccolta::CaricaDipendente(TR_Dipendente &dip, DatiDipendente &d)
{
    if (Esito e = services::reports::CaricaDipendentePeriodo(dip, m_azienda, m_da, m_a, m_voci, d); !e)
        return e;
    // With no doctor set every visit of the period counts. The pointers belong to d.visite and are
    // valid only as long as it is.
    for (int i = 0; i < d.visite->Conta(); ++i) {
        TR_Visita *v = d.visite->Elemento(i);
        if (m_dottore.isEmpty() || services::VisitaVisibile(*v, m_dottore))
            d.visibili.push_back(v);
    }
    // The ascending order matters: MansioneReparto walks this list backwards to meet the newest
    // visit first.
    std::stable_sort(d.visibili.begin(), d.visibili.end(),
                     [](const TR_Visita *x, const TR_Visita *y) { return x->GetDAT_VIS() < y->GetDAT_VIS(); });
    d.attivoNellAnno = dip.IsAttivoNellAnno(m_a.year(), false);
    const TR_Visita *ultima = d.ultimaVisitaMedica.get();
    // A last visit without a real date is ignored, since the second pass needs its date to tell
    // whether it falls in the period.
    if (ultima && core::termini::IsData(ultima->GetDAT_VIS())) {
        d.mansioneUltimaVisita = Mansione{Descrizione(TipoTabella::Mansione, ultima->GetCOD_MAN()), ultima->GetCOD_MAN()};
        d.dataUltimaVisita = ultima->GetDAT_VIS();
    }
    d.mansioneStoricoFine = Descrizione(TipoTabella::Mansione, d.storicoFine.principale);
    if (d.storicoRecente)
        d.mansioneStoricoRecente = Mansione{Descrizione(TipoTabella::Mansione, d.storicoRecente->principale),
                                            d.storicoRecente->principale};
    d.nascita = DataRelazione(core::termini::IsData(dip.GetDAT_NAS()) ? dip.GetDAT_NAS() : QDate());
    return Esito::riuscito();
}

// Skips unnamed roles and those whose name is already there. Two codes with the same description
// thus become one role that keeps the code met first, and that code is the one used for the
// department's description and risks.
void AggiungiMansione(QList<Mansione> &mansioni, const Mansione &m)
{
    if (m.nome.isEmpty())
        return;
    for (const Mansione &presente : mansioni)
        if (presente.nome == m.nome)
            return;
    mansioni << m;
}

// First pass, run once per employee: it gathers the roles the department needs and counts the
// exams, the biological-monitoring values and the injuries. It does not deal with judgements,
// which are assigned per role in MansioneReparto.
Esito Raccolta::PrimoPasso(DatiDipendente &d, QList<Mansione> &mansioni, ListaConteggi &esami)
{
    TR_Dipendente &dip = *d.dipendente;
    // Without visits that count there is nothing to tally, but someone in service today must still
    // bring his role into the list, or he could not appear among its active employees. The last
    // dated medical visit decides the role, and the history is used only without one.
    if (d.visibili.empty()) {
        if (d.inServizioOggi) {
            if (d.mansioneUltimaVisita)
                AggiungiMansione(mansioni, *d.mansioneUltimaVisita);
            else if (d.mansioneStoricoRecente)
                AggiungiMansione(mansioni, *d.mansioneStoricoRecente);
        }
        return Esito::riuscito();
    }
    for (TR_Visita *pv : d.visibili) {
        TR_Visita &v = *pv;
        AggiungiMansione(mansioni, Mansione{Descrizione(TipoTabella::Mansione, v.GetCOD_MAN()), v.GetCOD_MAN()});
        const QString esame = Descrizione(TipoTabella::Esame, v.GetCOD_ESA());
        const bool medica = IsVisitaMedica(v);
        QString risultato = v.GetVAL_RIS();
        // A medical visit has no measured value, so its visit type stands as the result. With
        // m_terravola set, exams other than audiometry and spirometry show the description of
        // their coded result; the rest show the value as typed.
        if (medica)
            risultato = core::GetDescrizioneTipoVisita(v.GetTIP_VIS());
        else if (m_terravola && !v.EsamePrevedeAUDIO() && !v.IsSpirometria())
            risultato = Descrizione(TipoTabella::Risultati, v.GetCOD_RIS());
        // The "=" is the separator on which EsamiOrdinati later splits exam from result. Equal
        // pairs share one counter, so three visits with the same exam and result become one row
        // with 3.
        esami.IncrementaConteggio(esame + u'=' + risultato);
        m_esamiAzienda.IncrementaConteggio(esame + u'=' + risultato);
        // The entries are matched by exam description, and the search stops at the first match so
        // that a value is added to one entry only.
        for (VoceMonitoraggioBiologico &mb : m_r.MonitoraggioBiologico) {
            if (mb.esame != esame)
                continue;
            const double valore = EstraiValoreNumerico(v.GetVAL_RIS());
            TInfoMonBio &info = mb.info;
            ++info.NumeroValori;
            info.SommaValori += valore;
            // EstraiValoreNumerico gives 0 for a text without a number, so 0 must not set an
            // extreme. From the initial 99999 and 0, the values 7.2, 0 and 12.5 leave a minimum of
            // 7.2 and a maximum of 12.5.
            if (valore != 0.0 && valore < info.ValoreMinimo)
                info.ValoreMinimo = valore;
            if (valore != 0.0 && valore > info.ValoreMassimo)
                info.ValoreMassimo = valore;
            info.ValoriRilevati << QString::number(valore);
            break;
        }
        if (medica) {
            // Injuries are read from medical visits only. The list is checked for an error before
            // use, because an empty list alone would not tell a failed read from a visit without
            // injuries.
            records::TRL_Vis_Infortunio *infortuni = v.GetInfortuni();
            if (!infortuni->GetUltimoErrore().isEmpty())
                return NonLetta(u"VIS_INFORTUNI"_qs, infortuni->GetUltimoErrore());
            for (int k = 0; k < infortuni->Conta(); ++k) {
                const records::TR_Vis_Infortunio &inf = *infortuni->Elemento(k);
                QString voce;
                // An injury with a full date must fall within the period, both ends included. One
                // with only a year counts when that is the year in which the period ends: for a
                // period ending on 30/06/2023, a bare 2023 is accepted and 2022 is not.
                if (core::termini::IsData(inf.GetDAT_INF())) {
                    if (inf.GetDAT_INF() >= m_da && inf.GetDAT_INF() <= m_a)
                        voce = dip.GetNOM_DIP() + u'|' + DataRelazione(inf.GetDAT_INF());
                } else if (inf.GetANN_INF() != 0 && inf.GetANN_INF() == m_a.year()) {
                    voce = dip.GetNOM_DIP() + u'|' + inf.GetPER_INF() + QString::number(inf.GetANN_INF());
                }
                // The same injury can be recorded on several visits and then gives the same text,
                // so it is listed once for the whole company.
                if (!voce.isEmpty() && !m_infortuni.contains(voce))
                    m_infortuni << voce;
            }
        }
        ElaboraEventi();
    }
    return Esito::riuscito();
}

// Adds one employee to the eight counters by sex, age and judgement; an unknown sex or any other
// judgement code is not counted.
void Raccolta::ContaIdoneitaSessoEta(TR_Dipendente &dip, int codice)
{
    const int sesso = m_voci.SessoMF(dip);
    if (sesso != 1 && sesso != 2)
        return;
    size_t gruppo;
    if (codice == Idoneo)
        gruppo = 0;
    else if (codice == 2 || codice == 3 || (codice >= 6 && codice <= 10))
        gruppo = 4;
    else
        return;
    // The age is taken at the end of the period, not today, so the same period always gives the
    // same figures.
    const int eta = core::CalcolaAnniTraDate(dip.GetDAT_NAS(), m_a);
    // The group starts at 0 or 4, males add 2, and those over 45 add 1. A woman of 50 fit with
    // limitations goes to 4 + 0 + 1 = 5, and a man of 40 who is fit to 0 + 2 + 0 = 2.
    const size_t indice = gruppo + (sesso == 2 ? 0 : 2) + (eta <= 45 ? 0 : 1);
    ++m_r.IdoneitaPerSessoEta[indice];
}

// Second pass, run for each role over all the employees of the department. The visited, with
// judgements, risks and diagnoses, and the active are worked out independently, so an employee can
// be in either list, in both or in neither.
Esito Raccolta::MansioneReparto(records::TR_Reparto &reparto, const Mansione &m, std::vector<DatiDipendente> &dati,
                                TMansione &mansione)
{
    mansione.COD_MAN = m.codice;
    mansione.NomeMansione = m.nome;
    mansione.DescrizioneMansione = reparto.GetUlterioreInformazioneMansione(m.codice)->GetDES_MAN().trimmed();
    Elenco attivi, visitati;
    // Indexed directly by judgement code from 1 to 11, which is why there are 12 places and the
    // first stays empty.
    std::array<Elenco, 12> classi;
    ListaConteggi diagnosi;
    for (DatiDipendente &d : dati) {
        TR_Dipendente &dip = *d.dipendente;
        TR_Visita *trovata = nullptr;
        // Going backwards over the date order finds the newest medical visit made for this role.
        // Visits for other roles are passed over, even if they are more recent.
        for (auto it = d.visibili.rbegin(); it != d.visibili.rend(); ++it)
            if (IsVisitaMedica(**it) && Descrizione(TipoTabella::Mansione, (*it)->GetCOD_MAN()) == m.nome) {
                trovata = *it;
                break;
            }
        // An employee counts as visited once in the whole report, under the first role reached
        // that has such a visit. With medical visits as AUTISTA and later as SALDATORE, both in
        // the period, he is counted under AUTISTA if that role sorts first, with that role's
        // visit. The order of sites, departments and roles therefore affects the figures.
        if (trovata && !m_contati.contains(dip.GetCOD_DIP())) {
            m_contati.insert(dip.GetCOD_DIP());
            if (m_r.Rischi) {
                records::TRL_Vis_Rischio *rischi = trovata->GetRischi();
                if (!rischi->GetUltimoErrore().isEmpty())
                    return NonLetta(u"VIS_RISCHI"_qs, rischi->GetUltimoErrore());
                for (int k = 0; k < rischi->Conta(); ++k) {
                    const int codice = rischi->Elemento(k)->GetCOD_RIS();
                    // Many employees share the same risks, so each risk code is listed once per
                    // role.
                    const bool presente = std::any_of(mansione.RischiMansione.cbegin(), mansione.RischiMansione.cend(),
                                                      [&](const TRischioMansione &r) { return r.codice == codice; });
                    if (!presente)
                        mansione.RischiMansione.append({Descrizione(TipoTabella::Rischi, codice), codice});
                }
            }
            const QString note = trovata->GetNOT_IDO_NEW();
            const int classe = core::ConvertiTestoIdoneita(Descrizione(TipoTabella::Idoneita, trovata->GetIDONEIT()));
            // Adds the note to the company totals that Riepiloghi publishes, while classi below
            // holds the names for this role only.
            documents::ConteggiaNoteIdoneita(classe, note, m_noteIdoneita);
            if (classe >= 1 && classe <= 11)
                classi[size_t(classe)].Aggiungi(d, dip.GetNOM_DIP(), note);
            if (m_brunsaldo)
                ContaIdoneitaSessoEta(dip, classe);
            visitati.Aggiungi(d, dip.GetNOM_DIP(), d.nascita);
            records::TRL_Vis_Dia_Pri *principali = trovata->GetDiagnosiPrincipali();
            if (!principali->GetUltimoErrore().isEmpty())
                return NonLetta(u"VIS_DIA_PRI"_qs, principali->GetUltimoErrore());
            for (int k = 0; k < principali->Conta(); ++k)
                if (!principali->Elemento(k)->GetDIA_PRI().isEmpty())
                    diagnosi.IncrementaConteggio(principali->Elemento(k)->GetDIA_PRI());
        }
        // Separate from the visited above and not limited by m_contati: the same employee can be
        // active under two roles, one from his last visit and one from his history.
        if (d.attivoNellAnno) {
            // The last visit decides the role only if it falls within the period. For a visit made
            // after the end date, only the role from the history can match.
            const bool daVisita = d.mansioneUltimaVisita && d.mansioneUltimaVisita->nome == m.nome
                && d.dataUltimaVisita >= m_da && d.dataUltimaVisita <= m_a;
            // Only those subject to surveillance are listed.
            if ((daVisita || d.mansioneStoricoFine == m.nome) && dip.GetSOR_SAN()) {
                attivi.Aggiungi(d, dip.GetNOM_DIP(), d.nascita);
                // Without a hiring date the employee is still listed but stays out of the average,
                // so the user is warned. The check for an existing warning matters because he may
                // be met again under another role.
                if (m_r.AnzianitaMediaLavorativa && !d.anzianita) {
                    const QString avviso = u"Al dip. "_qs + dip.GetNOM_DIP()
                        + u" non è stata impostata la DATA ASSUNZIONE quindi non è possibile calcolare "
                          "l'anzianità lavorativa in maniera coerente."_qs;
                    if (!m_r.AvvisiAnzianita.contains(avviso))
                        m_r.AvvisiAnzianita << avviso;
                }
            }
        }
        ElaboraEventi();
    }
    // With no risks taken from visits, those assigned to the role in the department are used. This
    // is always the case when the Rischi option is off, since the block above is then skipped.
    if (mansione.RischiMansione.isEmpty()) {
        records::TRL_Rep_Man_Ris *rischi = reparto.GetRischi();
        if (!rischi->GetUltimoErrore().isEmpty())
            return NonLetta(u"REP_MAN_RIS"_qs, rischi->GetUltimoErrore());
        for (int k = 0; k < rischi->Conta(); ++k)
            if (rischi->Elemento(k)->GetCOD_MAN() == m.codice) {
                const int codice = rischi->Elemento(k)->GetCOD_RIS();
                mansione.RischiMansione.append({Descrizione(TipoTabella::Rischi, codice), codice});
            }
    }
    mansione.ElencoAttivi = attivi.voci;
    mansione.AnzianitaMediaAttivi = attivi.Media();
    mansione.ElencoVisitati = visitati.voci;
    mansione.AnzianitaMediaVisitati = visitati.Media();
    // ListaClasse gives nullptr for codes that are not a fitness class, such as 6 and 7, so the
    // pointer must be tested before the copy.
    for (int classe = 1; classe <= 11; ++classe)
        if (TListaSoggettiDescrizioneAggiuntiva *lista = mansione.ListaClasse(classe))
            *lista = classi[size_t(classe)].voci;
    for (const ListaConteggi::Voce &v : diagnosi.Voci())
        mansione.Diagnosi.append({v.testo, v.conta});
    return Esito::riuscito();
}

// Turns the "exam=result" counters into rows. Sorting on the joined text before splitting keeps
// the results of one exam next to each other.
TListaEsamiRisultati EsamiOrdinati(const ListaConteggi &conteggi)
{
    QList<ListaConteggi::Voce> voci = conteggi.Voci();
    std::stable_sort(voci.begin(), voci.end(), [](const ListaConteggi::Voce &x, const ListaConteggi::Voce &y) {
        return documents::PrimaDi(x.testo, y.testo);
    });
    TListaEsamiRisultati esami;
    for (const ListaConteggi::Voce &v : voci) {
        const auto [esame, risultato] = DividiInDue(v.testo, u'=');
        esami.append({esame, risultato, v.conta});
    }
    return esami;
}

// Processes one department in two passes. The first must finish for all employees before the
// second starts, because the roles are known only then and each role looks at every employee
// again.
Esito Raccolta::Reparto(records::TR_Reparto &reparto, TStabilimento &stabilimento)
{
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCOD_REP(reparto.GetCOD_REP());
    // A load that fails without an error text is taken as a department with no employees, which is
    // left out of the report altogether.
    if (!dipendenti.Carica(filtro, {}, false)) {
        if (!dipendenti.GetUltimoErrore().isEmpty())
            return NonLetta(u"DIPENDENTI"_qs, dipendenti.GetUltimoErrore());
        return Esito::riuscito();
    }
    TReparto r;
    r.COD_REP = reparto.GetCOD_REP();
    r.NomeReparto = reparto.GetDES_REP();
    std::vector<DatiDipendente> dati(size_t(dipendenti.Conta()));
    // The records stay owned by dipendenti, which has to outlive dati. Sorting is done while the
    // entries hold little more than this pointer, before visits and history are loaded.
    for (int i = 0; i < dipendenti.Conta(); ++i)
        dati[size_t(i)].dipendente = dipendenti.Elemento(i);
    std::stable_sort(dati.begin(), dati.end(), [](const DatiDipendente &x, const DatiDipendente &y) {
        return documents::PrimaDi(x.dipendente->GetNOM_DIP(), y.dipendente->GetNOM_DIP());
    });
    QList<Mansione> mansioni;
    ListaConteggi esami;
    for (DatiDipendente &d : dati) {
        if (Esito e = CaricaDipendente(*d.dipendente, d); !e)
            return e;
        if (Esito e = PrimoPasso(d, mansioni, esami); !e)
            return e;
        ElaboraEventi();
    }
    // Sets the order of printing and also decides under which role an employee with visits for
    // several is counted.
    std::stable_sort(mansioni.begin(), mansioni.end(),
                     [](const Mansione &x, const Mansione &y) { return documents::PrimaDi(x.nome, y.nome); });
    for (int k = 0; k < mansioni.size(); ++k) {
        if (m_avanzamento)
            core::GetAvanzamento().ImpostaTesti(u"Elaborazione accertamenti sanitari"_qs,
                                                u"Reparto "_qs + reparto.GetDES_REP(),
                                                u"Mansione "_qs + QString::number(k + 1) + u" di "_qs
                                                    + QString::number(mansioni.size()));
        TMansione mansione;
        if (Esito e = MansioneReparto(reparto, mansioni[k], dati, mansione); !e)
            return e;
        r.Mansioni << mansione;
        ElaboraEventi();
    }
    documents::DidascaliaRelazione(m_avanzamento, u"Elaborazione ASP"_qs);
    r.EsamiReparto = EsamiOrdinati(esami);
    stabilimento.Reparti << r;
    return Esito::riuscito();
}

// The base condition shared by the summary queries: the company's medical visits in the period.
// The sites are applied only on request, and not when all are wanted or the list is empty.
core::TFiltroVisita Raccolta::FiltroVisiteMediche(bool conStabilimenti)
{
    core::TFiltroVisita f;
    f.SetCOD_AZI(m_azienda);
    f.SetCOD_ESA(core::GetCodiceEsameVisitaMedica(m_db));
    f.SetDAT_VIS_DA(m_da);
    f.SetDAT_VIS_A(m_a);
    if (conStabilimenti && !m_tutti && !m_stabilimenti.isEmpty())
        f.SetListaCOD_STA(m_stabilimenti);
    return f;
}

// The employees the condition picks among the visits, by name, each with one line per
// medical visit of the period: its date, " : " and its description.
Esito Raccolta::ElencoDipendentiVisite(const core::ComandoSql &condizione, const QString &dopo,
                                       TListaSoggettiDescrizioneAggiuntiva &elenco)
{
    // The subquery is left open here: the condition and the text in dopo go inside it, and the
    // bracket is closed after them. A GROUP BY ... HAVING COUNT(*) > 1 passed in dopo therefore
    // works on the visits of the one employee being tested, so two visits select him and a single
    // one does not.
    core::ComandoSql c(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.NOM_DIP FROM DIPENDENTI WHERE EXISTS"
                       " (SELECT VISITE.COD_DIP FROM VISITE WHERE "_qs
                       + core::termini::StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs) + u" AND "_qs);
    c.Accoda(condizione).Testo(dopo + u") ORDER BY DIPENDENTI.COD_DIP"_qs);
    struct Voce {
        int codice;
        QString nome;
    };
    QList<Voce> dipendenti;
    QStringList errori;
    if (!services::reports::Leggi(m_db, c, u"Dipendenti"_qs, errori, [&](const core::Riga &riga) {
            dipendenti.append({int(riga.Intero(u"COD_DIP"_qs)), riga.Testo(u"NOM_DIP"_qs)});
        }))
        return Esito::fallito(errori.join(u'\n'));
    // The query returns the rows by code and the sort is stable, so namesakes stay in code order.
    std::stable_sort(dipendenti.begin(), dipendenti.end(),
                     [](const Voce &x, const Voce &y) { return documents::PrimaDi(x.nome, y.nome); });
    core::ComandoSql tutte(u"SELECT VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.TIP_VIS, VISITE.TIP_PER, VISITE.MOT_PER"
                           " FROM VISITE WHERE "_qs);
    // This filter leaves out the sites and the condition that picked the employee. Someone chosen
    // for one extraordinary visit is thus shown with all his medical visits of the period,
    // ordinary ones and those at other sites included.
    core::ComandoSql condizioneTutte = core::CondizioneFiltro(FiltroVisiteMediche(false));
    AccodaVisibili(condizioneTutte);
    tutte.Accoda(condizioneTutte).Testo(u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.COD_VIS"_qs);
    // Grouped by employee code because names may repeat. The lines of each employee come out in
    // date order thanks to the ORDER BY above.
    QHash<int, QStringList> righe;
    if (!services::reports::Leggi(m_db, tutte, u"Visite"_qs, errori, [&](const core::Riga &riga) {
            righe[int(riga.Intero(u"COD_DIP"_qs))]
                << DataRelazione(riga.Data(u"DAT_VIS"_qs)) + u" : "_qs
                       + core::GetDescrizioneVisita(int(riga.Intero(u"TIP_VIS"_qs)), int(riga.Intero(u"TIP_PER"_qs)),
                                                    riga.Testo(u"MOT_PER"_qs), false, false);
        }))
        return Esito::fallito(errori.join(u'\n'));
    for (const Voce &d : dipendenti) {
        TDipendenteDescrizioneAggiuntiva v;
        v.NomeDipendente = d.nome;
        v.DescrizioneAggiuntiva = righe.value(d.codice).join(u'\n');
        elenco << v;
    }
    return Esito::riuscito();
}

// Lists the occupational diseases dated within the period. VISITE is joined because the doctor's
// visibility condition refers to it, and the outer join on DIPENDENTI keeps a disease even when no
// employee matches.
Esito Raccolta::Malattie()
{
    core::ComandoSql c(u"SELECT DIPENDENTI.NOM_DIP, VIS_MAL_PRO.DES_MAL, VIS_MAL_PRO.DAT_MAL FROM VIS_MAL_PRO"
                       " JOIN VISITE ON VISITE.COD_VIS = VIS_MAL_PRO.COD_VIS AND VISITE.COD_AZI = VIS_MAL_PRO.COD_AZI"
                       " LEFT OUTER JOIN DIPENDENTI ON "_qs
                       + core::termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs) + u" WHERE "_qs);
    core::ComandoSql condizione(u"VIS_MAL_PRO.COD_AZI = "_qs);
    condizione.Parametro(m_azienda);
    // The limits run from the start of the first day to the end of the last, so a date stored with
    // a time on the final day is still included.
    condizione.Testo(u" AND VIS_MAL_PRO.DAT_MAL BETWEEN "_qs).Parametro(core::termini::InizioGiorno(m_da));
    condizione.Testo(u" AND "_qs).Parametro(core::termini::FineGiorno(m_a));
    AccodaVisibili(condizione);
    c.Accoda(condizione).Testo(u" ORDER BY VIS_MAL_PRO.COD_VIS, VIS_MAL_PRO.DAT_MAL"_qs);
    QSet<QString> viste;
    QStringList errori;
    if (!services::reports::Leggi(m_db, c, u"Malattie professionali"_qs, errori, [&](const core::Riga &riga) {
            const QString nome = riga.Testo(u"NOM_DIP"_qs);
            const QString descrizione = riga.Testo(u"DES_MAL"_qs);
            const QString data = DataRelazione(riga.Data(u"DAT_MAL"_qs));
            // The same disease may be recorded on several visits; name, description and date
            // together identify it, and only the first occurrence is listed.
            const QString chiave = nome + u'|' + descrizione + u'|' + data;
            if (viste.contains(chiave))
                return;
            viste.insert(chiave);
            TDipendenteDescrizioneAggiuntiva v;
            v.NomeDipendente = nome;
            v.DescrizioneAggiuntiva = descrizione + u" in data "_qs + data;
            m_r.MalattieProfessionali << v;
        }))
        return Esito::fallito(errori.join(u'\n'));
    return Esito::riuscito();
}

// Publishes the totals gathered during the site passes, then runs the queries that cover the
// company. It must follow all the sites, or the judgement notes, exams and injuries would be
// incomplete.
Esito Raccolta::Riepiloghi()
{
    TIdoneitaComplessive &complessive = m_r.IdoneitaComplessive;
    // For the fully fit only the number is reported. The other classes are listed note by note,
    // each with its count.
    complessive.NumeroIdonei += m_noteIdoneita[Idoneo].Totale();
    for (int classe : ClassiRiepilogo)
        for (const ListaConteggi::Voce &v : m_noteIdoneita[size_t(classe)].Voci())
            complessive.ListaClasse(classe)->append({v.testo, v.conta});
    m_r.EsamiRisultati << EsamiOrdinati(m_esamiAzienda);

    documents::DidascaliaRelazione(m_avanzamento, u"Dipendenti con più visite"_qs);
    core::ComandoSql piuVisite = core::CondizioneFiltro(FiltroVisiteMediche(true));
    AccodaVisibili(piuVisite);
    if (Esito e = ElencoDipendentiVisite(piuVisite, u" GROUP BY VISITE.COD_DIP HAVING COUNT(*) > 1"_qs,
                                         m_r.DipendentiPiuVisite);
        !e)
        return e;
    documents::DidascaliaRelazione(m_avanzamento, u"Dipendenti con VM Straordinarie"_qs);
    core::ComandoSql straordinarie = core::CondizioneFiltro(FiltroVisiteMediche(true));
    // Narrows the medical visits to the extraordinary ones. No grouping follows, so one such visit
    // is enough to list the employee.
    core::AccodaAnd(straordinarie, core::ComandoSql(u"VISITE.TIP_VIS = "_qs).Parametro(TipoVisitaStraordinaria));
    AccodaVisibili(straordinarie);
    if (Esito e = ElencoDipendentiVisite(straordinarie, {}, m_r.DipendentiVisiteStraordinarie); !e)
        return e;
    QStringList righe;
    // The report keeps the vaccinations as data in m_r.Vaccinazioni; the text lines returned in
    // righe are not used further here.
    if (Esito e = documents::GeneraTestoVaccinazioniRelazione(m_azienda, m_tutti ? QList<int>() : m_stabilimenti, righe,
                                                              m_da, m_a, &m_r.Vaccinazioni, m_db);
        !e)
        return e;
    for (const QString &voce : m_infortuni) {
        const auto [nome, descrizione] = DividiInDue(voce, u'|');
        TDipendenteDescrizioneAggiuntiva v;
        v.NomeDipendente = nome;
        v.DescrizioneAggiuntiva = descrizione;
        m_r.Infortuni << v;
    }
    return Malattie();
}

} // namespace

// Checks the period before anything is read: both dates must be real and in order, and a single
// day is allowed. The doctor and the visibility condition must already be set, since while they
// are empty every visit counts. Results are added to the lists and counters of this object and
// nothing is cleared here, so it expects them to be still empty.
Esito TRelazioneSanitaria::ElaboraAccertamentiSanitari(int codiceAzienda, const QList<int> &stabilimenti,
                                                       const QDate &inizio, const QDate &fine, bool tuttiStabilimenti,
                                                       bool avanzamento)
{
    if (!core::termini::IsData(inizio) || !core::termini::IsData(fine) || fine < inizio)
        return Esito::fallito(documents::MessaggioPeriodoRelazione());
    return Raccolta(*this, codiceAzienda, stabilimenti, inizio, fine, tuttiStabilimenti, avanzamento, m_dottore,
                    m_visiteVisibili)
        .Esegui();
}

} // namespace vorkan::reports
