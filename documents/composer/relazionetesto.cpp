/*
 * Writes the health report of a company for a period, as text lines appended to the caller's list.
 * GeneraTestoRelazioneSanitaria checks the period; a Relazione object then loads options and
 * texts, goes through the departments and ends with the company-wide summaries. A department takes
 * two passes over its employees: PrimoPasso collects job roles and exam counts, then
 * BloccoMansione writes a block per role from the data already read. Exam totals, pathologies,
 * suitability notes and injuries gather in members on the way, so Riepiloghi must come last. A
 * failure ends the run and leaves the lines written so far in the list.
 */
#include "documents/composer/relazionetesto.h"

#include "core/base/codici.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/db/lettureinblocco.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/conteggirelazione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/patologierelazione.h"
#include "documents/composer/riepiloghirelazione.h"
#include "documents/composer/statistichedipendenti.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/reports_data/dipendenteperiodo.h"
#include "services/reports_data/lettura.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace vorkan::documents {

using namespace core;
using records::TR_Dipendente;
using records::TR_Visita;

namespace {

// A medical visit is told from the other exams by this description, not by a code. The text must
// match the exam table's exactly, or the visits would lose their injuries, pathologies and
// suitability judgements.
const QString kVisitaMedica = u"VISITA MEDICA"_qs;

QString RigaTrattini() { return u"    "_qs + QString(69, u'-'); }

// Keeps the user interface alive during a long run. Other event handlers of the program can run
// inside this call, in the middle of the report.
void ElaboraEventi() { QCoreApplication::processEvents(); }

// Roles are grouped and compared by their text; the code, that of the main role, serves to find
// the department's notes on it.
struct Mansione {
    QString testo;
    int codice = 0;
};

// What the two passes of a department ask of one employee, read once, with its texts.
struct DatiDipendente : services::reports::DipendentePeriodo {
    // The newest medical visit of any date, with a date; its job role.
    std::optional<Mansione> mansioneUltimaVisita;
    // Set together with mansioneUltimaVisita, otherwise an invalid date.
    QDate dataUltimaVisita;
    // The history row valid at the period end; the newest history row.
    QString mansioneStoricoFine;
    // Stands in for the last visit's role when an employee without visits to count has none.
    std::optional<Mansione> mansioneStoricoRecente;
    // Taken from the history row of today, not from that of the period end.
    QString ulterioreDescrizioneOggi;
};

// The job role and the employees counted under it.
struct Conteggio {
    // Runs in step with nomi; giorni can be shorter.
    QList<int> codici;
    QStringList nomi;
    QList<int> giorni; // seniorities of those with a hiring date
    // Counts an employee once, by code, and keeps the text given the first time. Returns false,
    // with nothing changed, for one already counted.
    bool Aggiungi(const DatiDipendente &d, const QString &nome)
    {
        const int codice = d.dipendente->GetCOD_DIP();
        if (codici.contains(codice))
            return false;
        codici << codice;
        nomi << nome;
        if (d.anzianita)
            giorni << *d.anzianita;
        return true;
    }
};

// The state of one report run. Company, sites, lines and context are held by reference and must
// outlive the object. Genera is meant to be called once: the company-wide counts are never reset.
class Relazione
{
public:
    // The options and the description tables are built on m_db, which must therefore stay declared
    // before them.
    Relazione(records::TR_Azienda &azienda, const QList<int> &stabilimenti, bool avanzamento, const QDate &da,
              const QDate &a, QStringList &righe, ContestoComposizione &contesto)
        : m_azienda(azienda)
        , m_stabilimenti(stabilimenti)
        , m_avanzamento(avanzamento)
        , m_da(da)
        , m_a(a)
        , m_righe(righe)
        , m_contesto(contesto)
        , m_db(records::DatabaseDi(azienda))
        , m_opzioni(m_db)
        , m_voci(m_db)
    { }

    Esito Genera();

private:
    Esito CaricaOpzioni();
    Esito Reparto(records::TR_Reparto &reparto);
    Esito CaricaDipendente(TR_Dipendente &dip, DatiDipendente &d);
    Esito PrimoPasso(DatiDipendente &d, QList<Mansione> &mansioni, ListaConteggi &esami, ListaConteggi &tipologie);
    void BloccoMansione(records::TR_Reparto &reparto, const Mansione &m, std::vector<DatiDipendente> &dati);
    Esito Riepiloghi();

    QString Descrizione(TipoTabella tipo, int codice) { return m_voci.Descrizione(tipo, codice); }
    QString TestoMansione(int principale, int seconda, int terza);
    QString TestoMansione(TR_Visita &v) { return TestoMansione(v.GetCOD_MAN(), v.GetCOD_MA1(), v.GetCOD_MA2()); }
    QString TestoMansione(const services::reports::MansioniStorico &m)
    {
        return TestoMansione(m.principale, m.seconda, m.terza);
    }
    bool IsVisitaMedica(const TR_Visita &v) { return Descrizione(TipoTabella::Esame, v.GetCOD_ESA()) == kVisitaMedica; }
    void Riga(const QString &testo) { m_righe << testo; }
    void MediaAnzianita(const QString &etichetta, const QList<int> &giorni);

    records::TR_Azienda &m_azienda;
    const QList<int> &m_stabilimenti;
    bool m_avanzamento;
    QDate m_da, m_a;
    QStringList &m_righe;
    ContestoComposizione &m_contesto;
    Database *m_db;
    records::TR_Stampe_Relazione_Opzioni m_opzioni;
    services::reports::VociDipendenti m_voci;
    bool m_sanMarino = false;
    bool m_mansioniAggiuntive = false;

    // Company-wide.
    ListaConteggi m_esamiAzienda;
    ConteggioPatologie m_patologie;
    NoteIdoneita m_noteIdoneita;
    // Keys from ChiaveInfortunio: an injury found again at a later visit counts once.
    QSet<QString> m_infortuni;
};

// Must run before a department is read: the descriptions, the role texts and the choice of
// sections depend on what it loads.
Esito Relazione::CaricaOpzioni()
{
    // Without the row every option stays off.
    if (!m_opzioni.Carica() && !m_opzioni.GetUltimoErrore().isEmpty())
        return Esito::fallito(u"Impossibile leggere le opzioni di stampa della relazione sanitaria."_qs,
                              m_opzioni.GetUltimoErrore());
    QStringList errori;
    if (!m_voci.Carica(errori))
        return Esito::fallito(errori.join(u'\n'));
    m_sanMarino = m_contesto.SanMarino();
    m_mansioniAggiuntive = m_contesto.Variante(Interruttore::VarianteRelazioneMansioniAggiuntive);
    return Esito::riuscito();
}

// Builds the text under which the report groups a role. With the variant on, a main role
// "Saldatore" and a second one "Carrellista" give "Saldatore Carrellista", a block apart from
// plain "Saldatore". Code 0 means no further role.
QString Relazione::TestoMansione(int principale, int seconda, int terza)
{
    QString t = Descrizione(TipoTabella::Mansione, principale);
    if (m_mansioniAggiuntive) {
        if (seconda != 0)
            t += u' ' + Descrizione(TipoTabella::Mansione, seconda);
        if (terza != 0)
            t += u' ' + Descrizione(TipoTabella::Mansione, terza);
    }
    return t;
}

Esito Relazione::Genera()
{
    if (Esito e = CaricaOpzioni(); !e)
        return e;
    records::TRL_Reparto reparti(m_db);
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(m_azienda.GetCOD_AZI());
    if (!m_stabilimenti.isEmpty())
        filtro.SetListaCOD_STA(m_stabilimenti);
    // No departments without an error is not a failure: the loop does nothing and the summaries
    // still follow.
    if (!reparti.Carica(filtro, false) && !reparti.GetUltimoErrore().isEmpty())
        return Esito::fallito(MessaggioTabellaNonLetta(u"REPARTI"_qs, reparti.GetUltimoErrore()));
    for (int i = 0; i < reparti.Conta(); ++i) {
        records::TR_Reparto &reparto = *reparti.Elemento(i);
        // Skipping the department here also keeps its visits out of the exam totals, pathologies
        // and injuries, which are gathered in the same pass.
        if (reparto.IsRepartoLicenziati() && !m_opzioni.GetRepartoLicenziati())
            continue;
        if (Esito e = Reparto(reparto); !e)
            return e;
    }
    return Riepiloghi();
}

// Completes the period data of one employee with the role texts, so that the second pass compares
// ready strings and does not look the roles up again for these sources.
Esito Relazione::CaricaDipendente(TR_Dipendente &dip, DatiDipendente &d)
{
    if (Esito e = services::reports::CaricaDipendentePeriodo(dip, m_azienda.GetCOD_AZI(), m_da, m_a, m_voci, d); !e)
        return e;
    const TR_Visita *ultima = d.ultimaVisitaMedica.get();
    // A last visit without a date gives no role: the second pass has to test whether that date
    // falls in the period.
    if (ultima && termini::IsData(ultima->GetDAT_VIS())) {
        d.mansioneUltimaVisita = Mansione{TestoMansione(*d.ultimaVisitaMedica), ultima->GetCOD_MAN()};
        d.dataUltimaVisita = ultima->GetDAT_VIS();
    }
    d.mansioneStoricoFine = TestoMansione(d.storicoFine);
    d.ulterioreDescrizioneOggi = dip.GetStoricoAllaData(Oggi())->GetULT_DES_MAN();
    if (d.storicoRecente)
        d.mansioneStoricoRecente = Mansione{TestoMansione(*d.storicoRecente), d.storicoRecente->principale};
    return Esito::riuscito();
}

// Adds a role unless its text is already listed, ignoring case; the first spelling and its code
// stay. An empty text is dropped, so that no block without a name is written.
void AggiungiMansione(QList<Mansione> &mansioni, const Mansione &m)
{
    if (m.testo.isEmpty())
        return;
    for (const Mansione &presente : mansioni)
        if (presente.testo.compare(m.testo, Qt::CaseInsensitive) == 0)
            return;
    mansioni << m;
}

// First pass over one employee: adds the roles met to the department's list, and counts each exam
// both for the department and for the company. Medical visits also feed the injuries, the visit
// types and, when the option asks for it, the pathologies. Fails when one of the child tables
// cannot be read.
Esito Relazione::PrimoPasso(DatiDipendente &d, QList<Mansione> &mansioni, ListaConteggi &esami,
                            ListaConteggi &tipologie)
{
    const TR_Dipendente &dip = *d.dipendente;
    // Nothing to count for this employee, but someone in service today must still find a role
    // block. The role of the last medical visit goes before that of the newest history row.
    if (d.decrescenti.empty()) {
        if (d.inServizioOggi) {
            if (d.mansioneUltimaVisita)
                AggiungiMansione(mansioni, *d.mansioneUltimaVisita);
            else if (d.mansioneStoricoRecente)
                AggiungiMansione(mansioni, *d.mansioneStoricoRecente);
        }
        return Esito::riuscito();
    }
    for (int i = 0; i < d.visite->Conta(); ++i) {
        TR_Visita &v = *d.visite->Elemento(i);
        AggiungiMansione(mansioni, Mansione{TestoMansione(v), v.GetCOD_MAN()});
        // Exam and result make one key, so that the list counts each result apart.
        // SequenzaElencoEsami splits it again at the first '='.
        const QString esame = Descrizione(TipoTabella::Esame, v.GetCOD_ESA()) + u'=' + v.GetVAL_RIS();
        esami.IncrementaConteggio(esame);
        m_esamiAzienda.IncrementaConteggio(esame);
        // What follows belongs to medical visits alone.
        if (!IsVisitaMedica(v)) {
            ElaboraEventi();
            continue;
        }
        records::TRL_Vis_Infortunio *infortuni = v.GetInfortuni();
        // A failed read would otherwise look like a visit without injuries.
        if (!infortuni->GetUltimoErrore().isEmpty())
            return Esito::fallito(MessaggioTabellaNonLetta(u"VIS_INFORTUNI"_qs, infortuni->GetUltimoErrore()));
        for (int k = 0; k < infortuni->Conta(); ++k)
            if (const QString chiave = ChiaveInfortunio(dip.GetCOD_DIP(), *infortuni->Elemento(k), m_da, m_a);
                !chiave.isEmpty())
                m_infortuni.insert(chiave);
        tipologie.IncrementaConteggio(GetDescrizioneVisita(v.GetTIP_VIS(), v.GetTIP_PER(), v.GetMOT_PER(), false, false));
        // The checklist is read only when the summary is wanted, which spares the reads otherwise.
        if (m_opzioni.GetRiepoligoPatologie()) {
            const records::TR_Vis_Normopatologia *p = v.GetNormopatologia();
            // The error is checked before p is used.
            if (!v.GetUltimoErrore().isEmpty())
                return Esito::fallito(MessaggioTabellaNonLetta(u"VIS_NORMOPATOLOGIE"_qs, v.GetUltimoErrore()));
            m_patologie.Aggiungi(dip.GetCOD_DIP(), *p);
        }
        ElaboraEventi();
    }
    return Esito::riuscito();
}

// Writes the mean seniority and an empty line. The mean is in whole days, the fraction cut off:
// 400 and 801 days give 1201 / 2 = 600. Employees without a hiring date are not in the list and do
// not lower it; an empty list gives 0.
void Relazione::MediaAnzianita(const QString &etichetta, const QList<int> &giorni)
{
    qint64 somma = 0;
    for (int g : giorni)
        somma += g;
    const AnniMesiGiorni amg = ConvertiGiorniAnniMesiGiorni(giorni.isEmpty() ? 0 : int(somma / giorni.size()));
    Riga(etichetta + QString::number(amg.anni) + u" anni "_qs + QString::number(amg.mesi) + u" mesi "_qs
         + QString::number(amg.giorni) + u" giorni."_qs);
    Riga({});
}

// Second pass: writes the block of one role, going through all the department's employees again.
// It first collects who holds the role at the period end, who was visited in it, the risks and the
// suitability classes, and only then writes, since each count stands above its names. The
// suitability notes also go to the company-wide tally.
void Relazione::BloccoMansione(records::TR_Reparto &reparto, const Mansione &m, std::vector<DatiDipendente> &dati)
{
    Riga({});
    Riga(RigaTrattini());
    Riga(u"    DIPENDENTI CON MANSIONE DI: "_qs + m.testo);
    Riga(RigaTrattini());
    const QString annotazioni = reparto.GetUlterioreInformazioneMansione(m.codice)->GetDES_MAN();
    if (!annotazioni.isEmpty()) {
        Riga(u"    Annotazioni mansione:"_qs);
        // Cut every 69 characters, the width of the rulers, without regard to words: 150
        // characters give lines of 69, 69 and 12.
        for (qsizetype i = 0; i < annotazioni.size(); i += 69)
            Riga(u"    "_qs + annotazioni.mid(i, 69));
    }
    // Two independent counts: an employee can be visited in a role and no longer hold it at the
    // period end, or hold it without a visit.
    Conteggio soggetti, visitati;
    QStringList rischi;
    // Indexed by the class itself, 1 to 11; element 0 stays empty.
    std::array<Conteggio, 12> classi;
    std::array<QStringList, 12> note;
    const bool conDescrizione = m_contesto.Variante(Interruttore::VarianteRelazioneNominativiConDescrizioneMansione);
    for (DatiDipendente &d : dati) {
        const TR_Dipendente &dip = *d.dipendente;
        TR_Visita *trovata = nullptr;
        // The first match in decrescenti decides, so that one visit per employee and role gives
        // the risks and the judgement.
        for (TR_Visita *v : d.decrescenti)
            if (IsVisitaMedica(*v) && TestoMansione(*v) == m.testo) {
                trovata = v;
                break;
            }
        if (trovata) {
            if (m_opzioni.GetRischi()) {
                records::TRL_Vis_Rischio *r = trovata->GetRischi();
                for (int k = 0; k < r->Conta(); ++k) {
                    // The risks of all employees of the role merge into one list, each written
                    // once whatever its case.
                    const QString rischio = Descrizione(TipoTabella::Rischi, r->Elemento(k)->GetCOD_RIS());
                    if (!rischi.contains(rischio, Qt::CaseInsensitive))
                        rischi << rischio;
                }
            }
            const QString noteGiudizio = trovata->GetNOT_IDO_NEW();
            // One list entry that prints as two lines: the note goes under the name, behind the
            // same seven blanks.
            const QString riga = noteGiudizio.isEmpty() ? dip.GetNOM_DIP()
                                                        : dip.GetNOM_DIP() + u"\r\n       "_qs + noteGiudizio;
            const int classe = ConvertiTestoIdoneita(Descrizione(TipoTabella::Idoneita, trovata->GetIDONEIT()));
            // Called before the range test, so the tally receives classes outside 1 to 11 as well.
            ConteggiaNoteIdoneita(classe, noteGiudizio, m_noteIdoneita);
            // An employee whose class falls outside gets no class line but still counts as
            // visited, below.
            if (classe >= 1 && classe <= 11) {
                classi[size_t(classe)].Aggiungi(d, riga);
                // Each different note is kept once per class. Class 1 collects none.
                if (classe >= 2 && m_opzioni.GetStampaPresLimit() && !noteGiudizio.isEmpty()
                    && !note[size_t(classe)].contains(noteGiudizio, Qt::CaseInsensitive))
                    note[size_t(classe)] << noteGiudizio;
            }
            visitati.Aggiungi(d, dip.GetNOM_DIP());
        }
        if (d.inServizioFine) {
            // The last medical visit tells the role only when it falls in the period, both ends
            // included. Either this or the history row at the period end is enough, so an employee
            // whose two sources differ is counted under both roles.
            const bool daVisita = d.mansioneUltimaVisita && d.mansioneUltimaVisita->testo == m.testo
                && d.dataUltimaVisita >= m_da && d.dataUltimaVisita <= m_a;
            if (daVisita || d.mansioneStoricoFine == m.testo) {
                QString nome = dip.GetNOM_DIP();
                if (conDescrizione && !d.ulterioreDescrizioneOggi.isEmpty())
                    nome += u" ("_qs + d.ulterioreDescrizioneOggi + u')';
                soggetti.Aggiungi(d, nome);
            }
        }
        ElaboraEventi();
    }
    Riga({});
    Riga((m_sanMarino ? u"    NUMERO DIPENDENTI SOGGETTI A SORVEGLIANZA SANITARIA (*): "_qs
                      : u"    NUMERO DIPENDENTI (*): "_qs)
         + QString::number(soggetti.codici.size()));
    if (m_opzioni.GetNominativiDipendentiAttivi())
        for (const QString &nome : soggetti.nomi)
            Riga((conDescrizione ? u"      "_qs : u"    "_qs) + nome);
    // Written even with nobody in the role, as 0 years, months and days, while the mean of the
    // visited is left out when there are none.
    if (m_opzioni.GetAnzianitaMediaLavorativa())
        MediaAnzianita(u"    Anzianità lavorativa media (dip. totali) : "_qs, soggetti.giorni);
    Riga({});
    Riga(u"    NUMERO DIPENDENTI VISITATI: "_qs + QString::number(visitati.codici.size()));
    if (m_opzioni.GetAnzianitaMediaLavorativa() && !visitati.codici.isEmpty())
        MediaAnzianita(u"    Anzianità lavorativa media (dip. visitati) : "_qs, visitati.giorni);
    if (m_opzioni.GetRischi() && !rischi.isEmpty()) {
        Riga({});
        Riga(u"    RISCHI E RIF. LGS"_qs);
        for (const QString &r : rischi)
            Riga(u"       "_qs + r);
    }
    // The writing order of the classes, which is not their numeric order. Each of the 11 appears
    // once; one left out here would be counted above and never written.
    for (int classe : {1, 3, 7, 2, 6, 10, 8, 9, 11, 4, 5}) {
        const Conteggio &c = classi[size_t(classe)];
        if (c.codici.isEmpty())
            continue;
        Riga({});
        Riga(u"    "_qs + EtichettaClasseIdoneita(classe) + u" : "_qs + QString::number(c.codici.size()));
        if (m_opzioni.GetNominativiDipendentiIdoneiNonIdonei())
            for (const QString &nome : c.nomi)
                Riga(u"       "_qs + nome);
        // Printed whether or not the names are, so the notes can be read without them.
        if (m_opzioni.GetStampaPresLimit() && classe != 1)
            for (const QString &n : note[size_t(classe)])
                Riga(u"       "_qs + n);
    }
}

// Writes one department: its heading, a block per job role and the list of its exams. A department
// without employees writes nothing, not even the heading.
Esito Relazione::Reparto(records::TR_Reparto &reparto)
{
    records::TRL_Dipendente dipendenti(m_db);
    TFiltroDipendente filtro;
    filtro.SetCOD_REP(reparto.GetCOD_REP());
    if (!dipendenti.Carica(filtro, {}, false)) {
        if (!dipendenti.GetUltimoErrore().isEmpty())
            return Esito::fallito(MessaggioTabellaNonLetta(u"DIPENDENTI"_qs, dipendenti.GetUltimoErrore()));
        return Esito::riuscito();
    }
    Riga({});
    Riga({});
    Riga(RigaUguale());
    Riga(m_contesto.Variante(Interruttore::VarianteRelazioneRepartoSenzaEtichetta)
             ? reparto.GetDES_REP()
             : u"REPARTO: "_qs + reparto.GetDES_REP());
    Riga(RigaUguale());
    // The data of all employees stay in memory until the department is done, because every role
    // block reads them again.
    std::vector<DatiDipendente> dati(size_t(dipendenti.Conta()));
    QList<Mansione> mansioni;
    ListaConteggi esami, tipologie;
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        DatiDipendente &d = dati[size_t(i)];
        if (Esito e = CaricaDipendente(*dipendenti.Elemento(i), d); !e)
            return e;
        if (Esito e = PrimoPasso(d, mansioni, esami, tipologie); !e)
            return e;
        ElaboraEventi();
    }
    // Possible only after the first pass is complete, since the last employee can still bring a
    // new role.
    std::stable_sort(mansioni.begin(), mansioni.end(),
                     [](const Mansione &x, const Mansione &y) { return PrimaDi(x.testo, y.testo); });
    const QString testoReparto = u"Reparto "_qs + reparto.GetDES_REP();
    const auto progresso = [&](int k) {
        if (m_avanzamento)
            GetAvanzamento().ImpostaTesti(u"Elaborazione accertamenti sanitari"_qs, testoReparto,
                                          u"Mansione "_qs + QString::number(k) + u" di "_qs
                                              + QString::number(mansioni.size()));
    };
    progresso(1);
    for (int k = 0; k < mansioni.size(); ++k) {
        BloccoMansione(reparto, mansioni[k], dati);
        progresso(k + 1);
        ElaboraEventi();
    }
    Riga({});
    Riga({});
    Riga({});
    Riga(RigaAsterischi());
    Riga(u"  Elenco Visite"_qs);
    Riga(RigaAsterischi());
    DidascaliaRelazione(m_avanzamento, u"Elaborazione ASP"_qs);
    // The exam list of a department includes the visit types; the company-wide one does not.
    ScriviElencoEsami(esami, &tipologie, m_righe);
    return Esito::riuscito();
}

// Writes what concerns the whole company, after the last department. The pathologies, exams and
// suitability notes come from the members filled on the way; the three texts at the end get
// company, sites and period and read through the database, each able to stop the report with its
// failure.
Esito Relazione::Riepiloghi()
{
    if (m_opzioni.GetRiepoligoPatologie()) {
        DidascaliaRelazione(m_avanzamento, u"Elaborazione Patologie"_qs);
        m_righe << TestoRiepilogoPatologie(m_patologie);
    }
    DidascaliaRelazione(m_avanzamento, u"Accertamenti eseguiti"_qs);
    // Without exams the heading is left out too.
    if (!m_esamiAzienda.isEmpty()) {
        m_righe << QString() << RigaUguale() << u"                 ELENCO COMPLESSIVO ACCERTAMENTI ESEGUITI"_qs
                << RigaUguale();
        ScriviElencoEsami(m_esamiAzienda, nullptr, m_righe);
    }
    GeneraTestoRiepilogoIdoneita(m_noteIdoneita, m_avanzamento, m_righe);
    const int azienda = m_azienda.GetCOD_AZI();
    if (Esito e = GeneraTestoDipendentiPiuVisite(azienda, m_stabilimenti, m_da, m_a, m_avanzamento, m_righe, m_db); !e)
        return e;
    if (Esito e = GeneraTestoDipendentiVisiteStraordinarie(azienda, m_stabilimenti, m_da, m_a, m_avanzamento, m_righe,
                                                           m_db);
        !e)
        return e;
    // The injuries go in as a number, already free of repetitions.
    return GeneraTestoInfortuniMalattie(azienda, m_stabilimenti, m_da, m_a, m_avanzamento,
                                        m_opzioni.GetInfortuniMalproAssenze(), int(m_infortuni.size()), m_righe, m_db);
}

} // namespace

// Gives the key that identifies an injury, or an empty string when it does not belong to the
// period. With a date the key is employee code and date, and the date must lie between da and a,
// both included. Without one it is code, period text in lower case and year, so that two spellings
// differing in case count as one injury.
QString ChiaveInfortunio(int codiceDipendente, const records::TR_Vis_Infortunio &infortunio, const QDate &da,
                         const QDate &a)
{
    const QString codice = QString::number(codiceDipendente) + u'|';
    if (termini::IsData(infortunio.GetDAT_INF()))
        return infortunio.GetDAT_INF() >= da && infortunio.GetDAT_INF() <= a
            ? codice + DataRelazione(infortunio.GetDAT_INF())
            : QString();
    // Year 0 means that none was entered. An injury known by its year is compared with the year in
    // which the period starts.
    if (infortunio.GetANN_INF() != 0 && infortunio.GetANN_INF() == da.year())
        return codice + infortunio.GetPER_INF().toLower() + u'|' + QString::number(infortunio.GetANN_INF());
    return {};
}

// Orders the exam counts for writing: each exam with its total, then its results.
// "SPIROMETRIA=alterata" counted 1 and "SPIROMETRIA=normale" counted 2 give the exam with 3, then
// the results with 1 and 2. When asked for, one mark for the visit types goes right after the
// results of the medical visits.
QList<VoceElencoEsami> SequenzaElencoEsami(const ListaConteggi &esami, bool conTipologie)
{
    QList<ListaConteggi::Voce> voci = esami.Voci();
    // The loop opens an exam whenever the name differs from the entry before, so it relies on the
    // sort to keep the entries of one exam together.
    std::stable_sort(voci.begin(), voci.end(),
                     [](const ListaConteggi::Voce &x, const ListaConteggi::Voce &y) { return PrimaDi(x.testo, y.testo); });
    const auto esameDi = [](const QString &voce) { return voce.section(u'=', 0, 0); };
    QList<VoceElencoEsami> sequenza;
    bool tipologieScritte = false;
    QString precedente;
    for (int i = 0; i < voci.size(); ++i) {
        const QString esame = esameDi(voci[i].testo);
        if (conTipologie && i > 0 && precedente == kVisitaMedica && esame != kVisitaMedica) {
            sequenza.append({VoceElencoEsami::Tipologie, {}, 0});
            tipologieScritte = true;
        }
        if (i == 0 || esame != precedente) {
            // Summed over the whole list beforehand, because the total stands above the results.
            int totale = 0;
            for (const ListaConteggi::Voce &v : voci)
                if (esameDi(v.testo) == esame)
                    totale += v.conta;
            sequenza.append({VoceElencoEsami::Esame, esame, totale});
        }
        // Everything after the first '=', so a result that contains the sign itself stays whole.
        sequenza.append({VoceElencoEsami::Risultato, voci[i].testo.section(u'=', 1), voci[i].conta});
        precedente = esame;
    }
    // Reached when the medical visits come last, or when there are none: the visit types then
    // close the list. An empty list gets no mark.
    if (conTipologie && !voci.isEmpty() && !tipologieScritte)
        sequenza.append({VoceElencoEsami::Tipologie, {}, 0});
    return sequenza;
}

// A null tipologie leaves the visit types out. The pointer is followed only on a Tipologie entry,
// which the sequence contains just when it is set.
void ScriviElencoEsami(const ListaConteggi &esami, const ListaConteggi *tipologie, QStringList &righe)
{
    for (const VoceElencoEsami &v : SequenzaElencoEsami(esami, tipologie != nullptr)) {
        switch (v.tipo) {
        case VoceElencoEsami::Tipologie:
            GeneraTestoTipologieVisite(*tipologie, righe);
            break;
        case VoceElencoEsami::Esame:
            righe << QString() << u"  "_qs + v.testo + u" nr. "_qs + QString::number(v.conta);
            break;
        case VoceElencoEsami::Risultato:
            // A count of 2 for "normale" gives "    di cui   2: normale".
            righe << u"    di cui "_qs + FormattaCampo(u"%3d"_qs, v.conta) + u": "_qs + v.testo;
            break;
        }
    }
}

Esito GeneraTestoRelazioneSanitaria(records::TR_Azienda &azienda, const QList<int> &stabilimenti, bool avanzamento,
                                    const QDate &da, const QDate &a, QStringList &righe,
                                    ContestoComposizione &contesto)
{
    // Refused before anything is read or written, so righe stays as it was.
    if (!IsPeriodoRelazione(da, a))
        return Esito::fallito(MessaggioPeriodoRelazione());
    // The visits' child lists of the company are read in a few statements, not per visit.
    const LettureInBlocco blocco(records::DatabaseDi(azienda));
    // The block reading lasts until the report is finished, as blocco is destroyed after the
    // result has been made.
    return Relazione(azienda, stabilimenti, avanzamento, da, a, righe, contesto).Genera();
}

} // namespace vorkan::documents
