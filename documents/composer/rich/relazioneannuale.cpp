/*
 * Writes a company's health report for a period: heading, company data, one section per
 * department, vaccinations, injuries and occupational diseases, then the closing notes with the
 * doctor's signature. The overloads taking a QTextDocument end in the one taking an Editor, which
 * checks the period, sets up the database scopes and hands over to Relazione::Scrivi. The
 * department pass both prints and collects: injuries and pathologies pile up in Relazione while
 * the visits are read and are printed only after the last department, so that order has to stay.
 * Each step returns an Esito, and the first failure ends the report; nothing here removes the text
 * already appended.
 */
#include "core/base/avanzamento.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/db/lettureinblocco.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "documents/composer/conteggirelazione.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/patologierelazione.h"
#include "documents/composer/relazionetesto.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/relazionepassata.h"
#include "documents/composer/riepiloghirelazione.h"
#include "documents/composer/statistichedipendenti.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"

#include <QCoreApplication>
#include <QSet>
#include <QTextDocument>

#include <algorithm>

namespace vorkan::documents {

using namespace core;
using records::TR_Dipendente;
using records::TR_Visita;

namespace {

const QString kVisitaMedica = u"VISITA MEDICA"_qs;
// Two spaces and 89 asterisks make 91 characters, the length of kUguali, so in the fixed-pitch
// Courier New at size 9 both rules end at the same column. Change the two together.
const QString kAsterischi = u"  "_qs + QString(89, u'*');
const QString kUguali = QString(91, u'=');
const QString kFootnote =
    u"N.B. : Il numero di dipendenti complessivo potrebbe non essere uguale alla somme  dei dipendenti delle singole "
    "mansioni, in quanto non tutte le mansioni potrebbero essere state stampate. Vengono stampate solo le mansioni per "
    "le quali i dipendenti hanno effettuato visite nel periodo di riferimento."_qs;
const QString kDoppi = u"ATTENZIONE!!! Sono stati trovati dipendenti doppi in mansioni differenti.\r\nControllare la "
                       "Relazione e bonificare i dati."_qs;

// Runs the pending Qt events between the steps of a long synchronous job, so that windows can
// repaint. Event handlers therefore run in the middle of the report, between one record and the
// next.
void ElaboraEventi() { QCoreApplication::processEvents(); }

// Keeps the list free of repeated texts, ignoring case. The first entry wins along with its code:
// after "Saldatore" with code 3, "SALDATORE" with code 8 is dropped and the section is written for
// code 3.
void AggiungiMansione(QList<MansioneRelazione> &mansioni, const MansioneRelazione &m)
{
    for (const MansioneRelazione &presente : mansioni)
        if (presente.testo.compare(m.testo, Qt::CaseInsensitive) == 0)
            return;
    mansioni << m;
}

// Gives for example "Via Roma 1  20100  Milano  (MI)". The separators and brackets are fixed, so
// an empty field leaves its spaces, or "()", in place.
QString RigaSito(const records::TR_Azi_Stabilimento &s)
{
    return s.GetIND_STA() + u"  "_qs + s.GetCAP_STA() + u"  "_qs + s.GetCOM_STA() + u"  ("_qs + s.GetPRO_STA() + u')';
}

// Carries out a single report. It keeps references to the company and to the list of sites, so
// both must outlive it; ScriviRelazioneSanitaria ensures this by using it as a temporary within
// one call.
class Relazione
{
public:
    Relazione(Editor &editor, records::TR_Azienda &azienda, int tipo, const OpzioniRelazioneSanitaria &o,
              const QDate &da, const QDate &a, const QList<int> &stabilimenti, QStringList &avvertimenti)
        : m_azienda(azienda)
        , m_tipo(tipo)
        , m_stabilimenti(stabilimenti)
        , m_db(records::DatabaseDi(azienda))
        , r(editor, o, m_db, da, a, avvertimenti)
    { }

    Esito Scrivi();

private:
    // With aCapo false the line stays open and the next call continues it, which is how a label
    // and its value get different styles on one line. An empty text with aCapo true gives a blank
    // line of the given size.
    void Verdana(const QString &testo, Stile stile, int dimensione, bool aCapo = true)
    {
        RigaRelazione(r.editor, testo, stile, u"Verdana"_qs, dimensione, aCapo);
    }
    void Courier(const QString &testo, Stile stile, int dimensione, bool aCapo = true)
    {
        RigaRelazione(r.editor, testo, stile, u"Courier New"_qs, dimensione, aCapo);
    }
    Esito Reparto(records::TR_Reparto &reparto);
    Esito CaricaDipendente(TR_Dipendente &dip, DipendenteRelazione &d);
    Esito Raccogli(DipendenteRelazione &d, QList<MansioneRelazione> &mansioni, ListaConteggi &esami,
                   ListaConteggi &tipologie);
    Esito Vaccinazioni();
    Esito InfortuniMalattie();
    Esito Chiusura();
    Esito SegnalaDoppie();

    records::TR_Azienda &m_azienda;
    const int m_tipo;
    const QList<int> &m_stabilimenti;
    // Must stay declared before r: members are initialised in order of declaration, and r's
    // constructor receives m_db.
    Database *m_db;
    PassataRelazione r;
    ConteggioPatologie m_patologie;
    // Keys of the injuries found in the visits of the departments processed. Being a set, it
    // counts an injury once even when several visits yield the same key; its size is the number
    // InfortuniMalattie prints.
    QSet<QString> m_infortuni;
};

// Runs the parts in the order in which they appear on paper. The lookup entries in r.voci are
// loaded first, because CaricaDipendente hands them to the loading of each employee, and a failure
// there ends the report before anything is written.
Esito Relazione::Scrivi()
{
    const OpzioniRelazioneSanitaria &o = r.opzioni;
    const StiliCarattere &s = r.stili;
    ContestoComposizione &contesto = r.editor.Contesto();
    r.sanMarino = contesto.SanMarino();
    QStringList errori;
    if (!r.voci.Carica(errori))
        return Esito::fallito(errori.join(u'\n'));
    records::TRL_Reparto reparti(m_db);
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(m_azienda.GetCOD_AZI());
    // A false result alone is not a failure: only a non-empty error text is. Without one the
    // report goes on, and a company with no departments simply gets no department sections.
    if (!reparti.Carica(filtro, false) && !reparti.GetUltimoErrore().isEmpty())
        return Esito::fallito(MessaggioTabellaNonLetta(u"REPARTI"_qs, reparti.GetUltimoErrore()));
    // A period within one year is shown by the year alone, even if it covers only part of it: 1
    // March to 30 June 2023 gives "2023". A period from 2022 to 2023 shows both dates.
    const QString periodo = r.da.year() == r.a.year() ? QString::number(r.da.year())
                                                      : DataRelazione(r.da) + u" - "_qs + DataRelazione(r.a);

    DidascaliaRelazione(true, u"Elaborazione dati intestazione"_qs);
    if (o.logo)
        if (Esito e = InserisciLogo(r.editor); !e)
            return e;
    OpzioniIntestazione intestazione;
    intestazione.stampaDatiMedico = true;
    intestazione.righeVuoteFinali = true;
    intestazione.testoRelazione = periodo;
    ScriviIntestazione(r.editor, m_tipo, intestazione);
    // One switch governs two distant parts, the introduction here and the communications to the
    // company near the end, so they appear or disappear together.
    const bool testiStandard = contesto.Variante(Interruttore::VarianteRelazioneTestiStandard);
    if (testiStandard)
        ScriviIntroduzioneRelazione(r.editor, m_azienda, o.risparmioInchiostro, r.da, r.a);

    DidascaliaRelazione(true, u"Elaborazione dati azienda"_qs);
    if (Esito e = ScriviDatiAziendaRelazione(r.editor, m_azienda, m_stabilimenti, r.da, r.a, o.risparmioInchiostro,
                                             o.datiGeneraliAzienda, r.avvertimenti);
        !e)
        return e;

    Verdana({}, s.StileNormale, 9);
    Verdana({}, s.StileNormale, 9);
    Verdana(u"ACCERTAMENTI SANITARI"_qs, s.StileGrassetto, 14);
    for (int i = 0; i < reparti.Conta(); ++i) {
        records::TR_Reparto &reparto = *reparti.Elemento(i);
        // Skipping the department also keeps its employees out of the injury and pathology totals,
        // since those are collected only while a department is processed.
        if (reparto.IsRepartoLicenziati() && !o.repartoLicenziati)
            continue;
        GetAvanzamento().ImpostaTesti(u"Elaborazione accertamenti sanitari"_qs, u"Reparto "_qs + reparto.GetDES_REP(),
                                      {});
        if (Esito e = Reparto(reparto); !e)
            return e;
        ElaboraEventi();
    }

    // The same option decides in Raccogli whether pathologies are collected at all. Both tests
    // must agree, or the summary would be printed from an empty count.
    if (o.patologie) {
        DidascaliaRelazione(true, u"Elaborazione Patologie"_qs);
        ScriviRiepilogoPatologie(r.editor, m_patologie, o.risparmioInchiostro);
    }
    if (o.vaccinazioni)
        if (Esito e = Vaccinazioni(); !e)
            return e;
    // Has to follow the department loop, which fills the set of injuries counted here.
    if (Esito e = InfortuniMalattie(); !e)
        return e;
    if (testiStandard)
        ScriviComunicazioniAziendaRelazione(r.editor, o.risparmioInchiostro);
    if (Esito e = Chiusura(); !e)
        return e;
    // The notice about duplicates comes after the whole text is written and does not turn the
    // report into a failure.
    return SegnalaDoppie();
}

// Loads the employee's data for the period, then adds the job role texts, which need the lookup in
// r. The last visit's role and the recent history's role are set only when their source exists, so
// that Raccogli can tell a missing role from one with an empty text.
Esito Relazione::CaricaDipendente(TR_Dipendente &dip, DipendenteRelazione &d)
{
    if (Esito e = services::reports::CaricaDipendentePeriodo(dip, m_azienda.GetCOD_AZI(), r.da, r.a, r.voci, d); !e)
        return e;
    if (const TR_Visita *ultima = d.ultimaVisitaMedica.get()) {
        d.ultimaVisita = MansioneRelazione{r.Mansione(ultima->GetCOD_MAN()), ultima->GetCOD_MAN()};
        // Raccogli relies on the last visit's role only if that visit has a valid date, so the
        // check is stored beside the role.
        d.ultimaVisitaDatata = termini::IsData(ultima->GetDAT_VIS());
    }
    d.mansioneStoricoFine = r.Mansione(d.storicoFine.principale);
    if (d.storicoRecente)
        d.mansioneStoricoRecente = MansioneRelazione{r.Mansione(d.storicoRecente->principale), d.storicoRecente->principale};
    return Esito::riuscito();
}

// Adds one employee to the department's lists and to the report's totals. An employee with visits
// in the period contributes the role and the exam of each visit; one without visits contributes at
// most a role, and only if in service today.
Esito Relazione::Raccogli(DipendenteRelazione &d, QList<MansioneRelazione> &mansioni, ListaConteggi &esami,
                          ListaConteggi &tipologie)
{
    const TR_Dipendente &dip = *d.dipendente;
    if (d.visite->Conta() == 0) {
        if (!d.inServizioOggi)
            return Esito::riuscito();
        std::optional<MansioneRelazione> m;
        // The dated last visit takes precedence over the job history. If its role has an empty
        // text, the history is not tried and no role is added. With an undated last visit and
        // "Magazziniere" in the recent history, "Magazziniere" is listed.
        if (d.ultimaVisita && d.ultimaVisitaDatata)
            m = d.ultimaVisita;
        else if (d.mansioneStoricoRecente)
            m = d.mansioneStoricoRecente;
        if (m && !m->testo.isEmpty())
            AggiungiMansione(mansioni, *m);
        return Esito::riuscito();
    }
    for (int i = 0; i < d.visite->Conta(); ++i) {
        TR_Visita &v = *d.visite->Elemento(i);
        AggiungiMansione(mansioni, MansioneRelazione{r.Mansione(v.GetCOD_MAN()), v.GetCOD_MAN()});
        // Exam and result form one key, such as "SPIROMETRIA=Normale", counted per visit.
        // SequenzaElencoEsami later turns these keys into the exam lines and the "di cui" result
        // lines that Reparto prints.
        esami.IncrementaConteggio(r.Descrizione(TipoTabella::Esame, v.GetCOD_ESA()) + u'=' + v.GetVAL_RIS());
        // Exams of other kinds stop at the count above: injuries, visit types and pathologies are
        // taken from medical visits only.
        if (r.IsVisitaMedica(v)) {
            records::TRL_Vis_Infortunio *infortuni = v.GetInfortuni();
            if (!infortuni->GetUltimoErrore().isEmpty())
                return Esito::fallito(MessaggioTabellaNonLetta(u"VIS_INFORTUNI"_qs, infortuni->GetUltimoErrore()));
            // ChiaveInfortunio receives the period and returns an empty key for an injury that is
            // not to be counted. The employee's code is passed as well, and the set absorbs
            // repeated keys.
            for (int k = 0; k < infortuni->Conta(); ++k)
                if (const QString chiave = ChiaveInfortunio(dip.GetCOD_DIP(), *infortuni->Elemento(k), r.da, r.a);
                    !chiave.isEmpty())
                    m_infortuni.insert(chiave);
            tipologie.IncrementaConteggio(
                GetDescrizioneVisita(v.GetTIP_VIS(), v.GetTIP_PER(), v.GetMOT_PER(), false, false));
            if (r.opzioni.patologie) {
                // The read error is reported by the visit, not by the returned object, so it is
                // checked after the call and before p is dereferenced.
                const records::TR_Vis_Normopatologia *p = v.GetNormopatologia();
                if (!v.GetUltimoErrore().isEmpty())
                    return Esito::fallito(MessaggioTabellaNonLetta(u"VIS_NORMOPATOLOGIE"_qs, v.GetUltimoErrore()));
                m_patologie.Aggiungi(dip.GetCOD_DIP(), *p);
            }
        }
        ElaboraEventi();
    }
    return Esito::riuscito();
}

// Works in two passes: first it loads all the employees and collects roles and counts, then it
// prints. Each role's section receives the data of the whole department, so no section can be
// written before the last employee is loaded.
Esito Relazione::Reparto(records::TR_Reparto &reparto)
{
    const StiliCarattere &s = r.stili;
    records::TRL_Dipendente dipendenti(m_db);
    TFiltroDipendente filtro;
    filtro.SetCOD_REP(reparto.GetCOD_REP());
    if (!dipendenti.Carica(filtro, {}, false)) {
        // A department with no employees is not an error. It returns before the heading, so the
        // report does not mention it at all.
        if (!dipendenti.GetUltimoErrore().isEmpty())
            return Esito::fallito(MessaggioTabellaNonLetta(u"DIPENDENTI"_qs, dipendenti.GetUltimoErrore()));
        return Esito::riuscito();
    }
    Verdana({}, s.StileNormale, 9);
    Verdana({}, s.StileNormale, 9);
    Courier(kUguali, s.StileNormale, 9);
    Verdana(u"REPARTO: "_qs, s.StileNormale, 13, false);
    Verdana(reparto.GetDES_REP(), s.StileGrassetto, 13);
    Courier(kUguali, s.StileNormale, 9);

    // Sized once and never grown, so the reference d taken in the loop stays valid and index i
    // matches the employee at i in the list.
    std::vector<DipendenteRelazione> dati(size_t(dipendenti.Conta()));
    QList<MansioneRelazione> mansioni;
    ListaConteggi esami, tipologie;
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        DipendenteRelazione &d = dati[size_t(i)];
        if (Esito e = CaricaDipendente(*dipendenti.Elemento(i), d); !e)
            return e;
        // Must come after CaricaDipendente, because it dereferences the employee and the visit
        // list held in d.
        if (Esito e = Raccogli(d, mansioni, esami, tipologie); !e)
            return e;
        ElaboraEventi();
    }
    // r lasts for the whole report, so what the previous department left here is dropped before
    // this department's sections are written.
    r.primaMansione.clear();
    // Roles were gathered in the order of employees and visits; here they are put in order of
    // text. The stable sort keeps the order of discovery for texts that PrimaDi ranks as equal.
    std::stable_sort(mansioni.begin(), mansioni.end(),
                     [](const MansioneRelazione &x, const MansioneRelazione &y) { return PrimaDi(x.testo, y.testo); });
    for (const MansioneRelazione &m : mansioni)
        ScriviSezioneMansione(r, m, dati);

    Verdana({}, s.StileNormale, 9);
    Verdana({}, s.StileNormale, 9);
    Verdana({}, s.StileNormale, 12, false);
    Courier(kAsterischi, s.StileNormale, 9);
    Courier(u"  "_qs, s.StileNormale, 9, false);
    Verdana(u"Elenco Visite"_qs, s.StileGrassetto, 12);
    Courier(kAsterischi, s.StileNormale, 9);
    // The exam counts arrive as a flat sequence ready to print: an exam with its total, its
    // results, and a Tipologie entry marking the place where the table of visit types goes.
    for (const VoceElencoEsami &v : SequenzaElencoEsami(esami, true)) {
        switch (v.tipo) {
        case VoceElencoEsami::Tipologie:
            ScriviTipologieVisite(tipologie, s.StileNormale, r.editor);
            break;
        case VoceElencoEsami::Esame:
            Courier({}, s.StileNormale, 9);
            Courier(u"   "_qs + v.testo, s.StileGrassetto, 10, false);
            Courier(u" nr. "_qs + QString::number(v.conta), s.StileGrassetto, 10);
            break;
        case VoceElencoEsami::Risultato:
            // The count is padded to three characters, so 7 and 125 line up in the fixed-pitch
            // font: "      di cui   7: Normale" above "      di cui 125: ...".
            Courier(u"      di cui "_qs + FormattaCampo(u"%3d"_qs, v.conta) + u": "_qs + v.testo, s.StileNormale, 8);
            break;
        }
    }
    return Esito::riuscito();
}

// Generates all the lines before printing the title, so a failed read leaves no heading without
// content.
Esito Relazione::Vaccinazioni()
{
    const StiliCarattere &s = r.stili;
    DidascaliaRelazione(true, u"Elaborazione vaccinazioni"_qs);
    QStringList righe;
    TListaVaccinazioni elenco;
    if (Esito e = GeneraTestoVaccinazioniRelazione(m_azienda.GetCOD_AZI(), m_stabilimenti, righe, r.da, r.a, &elenco,
                                                   m_db);
        !e)
        return e;
    Verdana({}, s.StileNormale, 12);
    Verdana({}, s.StileNormale, 12);
    Courier(kAsterischi, s.StileNormale, 9);
    Courier(u"  "_qs, s.StileNormale, 9, false);
    Verdana(u"  Elenco Vaccinazioni"_qs, s.StileGrassetto, 12);
    Courier(kAsterischi, s.StileNormale, 9);
    Verdana({}, s.StileNormale, 12);
    for (const QString &riga : righe)
        Courier(u"   "_qs + riga, s.StileNormale, 10);
    return Esito::riuscito();
}

// Prints the number of injuries gathered from the visits and the occupational diseases read here
// for the chosen sites. The diseases are read before the option is tested, so a read failure ends
// the report even when the section is not requested.
Esito Relazione::InfortuniMalattie()
{
    const StiliCarattere &s = r.stili;
    DidascaliaRelazione(true, u"Elaborazione malattie professionali"_qs);
    QList<MalattiaProfessionale> malattie;
    if (Esito e = ElencoMalattieProfessionali(m_azienda.GetCOD_AZI(), m_stabilimenti, r.da, r.a, malattie, m_db); !e)
        return e;
    // This spacing is written even when the section is left out, and so separates whatever
    // follows.
    for (int i = 0; i < 4; ++i)
        Verdana({}, s.StileNormale, 9);
    if (!r.opzioni.infMalProfAssenza)
        return Esito::riuscito();
    Verdana(u"NUMERO INFORTUNI : "_qs, s.StileGrassetto, 10, false);
    Verdana(QString::number(m_infortuni.size()), s.StileNormale, 10);
    Verdana(u"NUMERO MALATTIE PROFESSIONALI : "_qs, s.StileGrassetto, 10, false);
    Verdana(QString::number(malattie.size()), s.StileNormale, 10);
    for (const MalattiaProfessionale &m : malattie)
        Verdana(u"        "_qs + m.nome + u"   "_qs + m.descrizione + u" in data "_qs + m.data, s.StileNormale, 9);
    Verdana(u"NUMERO GIORNI DI ASSENZA :"_qs, s.StileGrassetto, 10, false);
    Verdana(u" "_qs, s.StileNormale, 10);
    Verdana({}, s.StileNormale, 9);
    return Esito::riuscito();
}

// Writes the optional statement, the signature block and the small-print notes. The handwritten
// signature is inserted right after the printed block, so the two calls must stay in this order.
Esito Relazione::Chiusura()
{
    const OpzioniRelazioneSanitaria &o = r.opzioni;
    const StiliCarattere &s = r.stili;
    if (o.noPresenzaStatiMorbosi) {
        Verdana({}, s.StileNormale, 9);
        Verdana(u"Non sono stati rilevati nell'azienda casi di stati morbosi riconducibili alla attività lavorativa e "
                "malattie professionali denunciate o riconosciute."_qs,
                s.StileNormale, 10);
    }
    Verdana({}, s.StileNormale, 9);
    Verdana({}, s.StileNormale, 9);
    ScriviFirmaMedicoAzienda(r.editor, r.sanMarino, false, o.risparmioInchiostro, m_azienda);
    if (o.firmaAutografa)
        if (Esito e = InserisciFirmaMedicoAzienda(r.editor, m_azienda.GetCOD_AZI()); !e)
            return e;
    for (int i = 0; i < 3; ++i)
        Verdana({}, s.StileNormale, 9);
    // The date shown is the last day of the period, not the day of printing.
    RigaRelazione(r.editor, u"(*) Valori riferiti ai dipendenti attivi al "_qs + DataRelazione(r.a), s.StileNormale,
                  u"Verdana"_qs, 7);
    RigaRelazione(r.editor, {}, s.StileNormale, u"Verdana"_qs, 7);
    RigaRelazione(r.editor, kFootnote, s.StileNormale, u"Verdana"_qs, 7);
    return Esito::riuscito();
}

// Shows one message listing a line per duplicate, and does nothing if there are none. A role whose
// description cannot be loaded does not fail the report: for code 12 the line ends with mansione
// "codice 12".
Esito Relazione::SegnalaDoppie()
{
    if (r.doppie.isEmpty())
        return Esito::riuscito();
    QStringList righe;
    for (const DoppiaMansione &d : r.doppie) {
        TRL_Mansione mansioni(m_db);
        TFiltroTabelle filtro;
        filtro.SetCODICE(d.codiceMansione);
        // A code without its one entry is named by its number.
        const QString descrizione = mansioni.Carica(filtro, true, u"DESCRIZ"_qs)
            ? mansioni.Elemento(0)->GetDESCRIZ()
            : u"codice "_qs + QString::number(d.codiceMansione);
        righe << d.nome + u" mansione \""_qs + descrizione + u'"';
    }
    MostraMessaggio(kDoppi, {mbOk}, TipoMessaggio::Informazioni, righe.join(u"\r\n"_qs));
    return Esito::riuscito();
}

} // namespace

// Writes the company's name, registered address, sites and activity, followed by the employee
// statistics if requested. An empty list of sites means that none was chosen. The sites are read
// and checked first, so on a read error nothing is written.
Esito ScriviDatiAziendaRelazione(Editor &editor, records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                 const QDate &da, const QDate &a, bool risparmioInchiostro, bool statistiche,
                                 QStringList &avvertimenti)
{
    records::TRL_Azi_Stabilimento *siti = azienda.GetStabilimenti();
    if (!siti->GetUltimoErrore().isEmpty())
        return Esito::fallito(MessaggioTabellaNonLetta(u"AZ_STABILIMENTI"_qs, siti->GetUltimoErrore()));
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    const auto georgia = [&](const QString &testo, Stile stile, int dimensione, bool aCapo, int tab = 0) {
        ScriviRiga(editor, testo, stile, u"Georgia"_qs, Qt::black, aCapo, J, dimensione, 0, tab);
    };
    // The shortest label takes two tabs and the longer ones take one, to bring the values towards
    // a common column.
    georgia(u"AZIENDA:"_qs, s.StileNormale, 13, false, 2);
    georgia(azienda.GetNOM_AZI(), s.StileGrassetto, 14, true);
    georgia(u"INDIRIZZO: "_qs, s.StileNormale, 13, false, 1);
    georgia(azienda.GetIND_LEG() + u"  "_qs + azienda.GetCAP_LEG() + u"  "_qs + azienda.GetCOM_LEG() + u"  ("_qs
                + azienda.GetPRO_LEG() + u')',
            s.StileGrassetto, 12, true);
    if (stabilimenti.isEmpty()) {
        const records::TR_Azi_Stabilimento *sito = nullptr;
        // With no site chosen, a company's only site is used whatever its name. Among several, the
        // one named exactly "Stabilimento principale" is taken, and the last if more than one
        // matches. If none does, the label is followed by an empty value.
        if (siti->Conta() == 1) {
            sito = siti->Elemento(0);
        } else {
            for (int k = 0; k < siti->Conta(); ++k)
                if (siti->Elemento(k)->GetDES_STA() == u"Stabilimento principale"_qs)
                    sito = siti->Elemento(k);
        }
        georgia(u"STABILIMENTO: "_qs, s.StileNormale, 13, false, 1);
        georgia(sito ? RigaSito(*sito) : QString(), s.StileGrassetto, 12, true);
    } else {
        georgia(stabilimenti.size() == 1 ? u"STABILIMENTO: "_qs : u"STABILIMENTI: "_qs, s.StileNormale, 13, false, 1);
        // The outer loop runs over the chosen codes, so the addresses follow the caller's order
        // and not the table's: codes 5 and 2 print site 5 first.
        for (int codice : stabilimenti)
            for (int k = 0; k < siti->Conta(); ++k)
                if (siti->Elemento(k)->GetCOD_STA() == codice)
                    georgia(RigaSito(*siti->Elemento(k)), s.StileGrassetto, 12, true);
    }
    georgia(u"ATTIVITA' DI: "_qs, s.StileNormale, 13, false, 1);
    georgia(azienda.GetATT_ESE2(), s.StileGrassetto, 12, true);
    if (statistiche)
        return ScriviStatisticheDipendenti(editor, azienda, stabilimenti, da, a, avvertimenti, risparmioInchiostro);
    return Esito::riuscito();
}

// Prints the heading even when there are no counts. Reparto calls it at the point marked in the
// exam sequence; the entries keep the order given by Voci, and their counts are padded like those
// of the exam results.
void ScriviTipologieVisite(const ListaConteggi &tipologie, Stile stile, Editor &editor)
{
    const auto riga = [&](const QString &testo) {
        ScriviRiga(editor, testo, stile, u"Courier New"_qs, Qt::black, true, J, 8);
    };
    riga(u"      ========="_qs);
    riga(u"      Tipologie"_qs);
    riga(u"      ========="_qs);
    for (const ListaConteggi::Voce &v : tipologie.Voci())
        riga(u"      di cui "_qs + FormattaCampo(u"%3d"_qs, v.conta) + u": "_qs + v.testo);
}

// The overload that does the work. The period is checked before the database is touched, so an
// invalid one returns the message with the editor unchanged.
Esito ScriviRelazioneSanitaria(Editor &editor, records::TR_Azienda &azienda, int tipoDocumento,
                               const OpzioniRelazioneSanitaria &opzioni, const QDate &da, const QDate &a,
                               const QList<int> &stabilimenti, QStringList &avvertimenti)
{
    if (!IsPeriodoRelazione(da, a))
        return Esito::fallito(MessaggioPeriodoRelazione());
    Database *db = records::DatabaseDi(azienda);
    // Every part of the report reads the database as it was when the report began.
    const AmbitoIstantanea istantanea(db);
    // Named local objects, not temporaries: each scope lasts until the function returns. They are
    // released in reverse order, the snapshot last, after Relazione has finished and been
    // destroyed.
    const LettureInBlocco blocco(db);
    const AvanzamentoRelazione avanzamento;
    return Relazione(editor, azienda, tipoDocumento, opzioni, da, a, stabilimenti, avvertimenti).Scrivi();
}

// For callers without a composition context: creates one on the company's database that lives only
// for this call.
Esito ScriviRelazioneSanitaria(QTextDocument &documento, records::TR_Azienda &azienda, int tipoDocumento,
                               const OpzioniRelazioneSanitaria &opzioni, const QDate &da, const QDate &a,
                               const QList<int> &stabilimenti, QStringList &avvertimenti)
{
    ContestoComposizione contesto(records::DatabaseDi(azienda));
    return ScriviRelazioneSanitaria(documento, azienda, tipoDocumento, opzioni, da, a, stabilimenti, avvertimenti,
                                    contesto);
}

Esito ScriviRelazioneSanitaria(QTextDocument &documento, records::TR_Azienda &azienda, int tipoDocumento,
                               const OpzioniRelazioneSanitaria &opzioni, const QDate &da, const QDate &a,
                               const QList<int> &stabilimenti, QStringList &avvertimenti,
                               ContestoComposizione &contesto)
{
    // Passing the Editor selects the overload that does the work, so this is not a recursion. The
    // lambda captures by reference and hands its Esito back to ComponiDocumento.
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviRelazioneSanitaria(editor, azienda, tipoDocumento, opzioni, da, a, stabilimenti, avvertimenti);
    });
}

} // namespace vorkan::documents
