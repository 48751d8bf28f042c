/*
 * Composes a company's health surveillance protocol: letterhead, address and opening text, then
 * each selected department with its jobs, and for each job the risks, examinations and
 * vaccinations, then closing notes, date and signature. A Protocollo object keeps the editor,
 * company, options and styles for one run; Scrivi drives it, Reparto loads a department's
 * employees and Mansione prints one job. The options baseReparti, baseUltimaVisita and
 * baseVisiteEffettuate decide whether jobs and lists come from the department's own tables or from
 * employees' visits. Texts are gathered into Voci lists, freed of duplicates in most cases, and
 * sorted just before printing. The entry point holds a database snapshot and block reading open
 * around the whole run.
 */
#include "documents/composer/rich/protocollo.h"

#include "core/base/conversioni.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/db/lettureinblocco.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/dottore.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/employee_visit/caricamentiinblocco.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

#include <algorithm>

namespace vorkan::documents {

namespace {

using core::Esito;

const QString kLineaReparto = QString(89, u'=');
// Two blanks and 87 hyphens make 89 characters, so in Courier New this rule ends level with the
// department's 89 equals signs.
const QString kLineaMansione = Spazi(2) + QString(87, u'-');
// Printed just with the responsabilitaAzienda option. The line breaks inside the string separate
// its three paragraphs.
const QString kResponsabilita =
    u"La Società/Ditta si assume la responsabilità dell'eventuale mancato rispetto delle periodicità previste per "
    "la legge, nel caso tali inadempienze siano ad essa imputabili.\r\n"
    "Qualora nel corso degli accertamenti stessi, a giudizio del Medico Competente si rendessero necessarie altre "
    "prestazioni (non presenti nei protocolli), volte alla salvaguarda della salute e dell'integrità psico-fisica dei "
    "lavoratori, queste si intendono sin d'ora accettate dalla Società/Ditta.\r\n"
    "Si raccomanda di attenersi scrupolosamente a quanto prescritto dalla normativa attualmente vigente in tema di "
    "sicurezza e salute dei lavoratori nei luoghi di lavoro ed all'applicazione degli adempimenti previsti (D.Lgs "
    "81/08 e D.Lgs. 106/09)."_qs;
// Printed just under VarianteProtocolloDiMassima, the same switch that drops the "REPARTO: "
// label.
const QString kDiMassima =
    u"Il suddetto protocollo sanitario deve intendersi di massima ed adeguamenti dello stesso potranno essere "
    "apportati una volta effettuata la sorveglianza sanitaria ed una volta prodotta e visionata la documentazione di "
    "rischio.\r\n"
    "Stante il suddetto protocollo, potrebbero essere previsti accertamenti specialistici, strumentali o di "
    "laboratorio (visita specialistiche, esami diagnostici di secondo livello ecc.) su indicazione clinica derivante "
    "dai rilievi emersi in occasione della visita medica."_qs;

// A text list with one code per line, sorted ignoring case (ties keep their order).
struct Voce {
    // For an examination this holds name and frequency joined by a bar, as Accertamento builds it;
    // otherwise it is the text as printed.
    QString testo;
    // Stays 0 for examinations and vaccinations. For jobs it is the key Mansione uses to pick the
    // rows that belong to them.
    int codice = 0;
};
using Voci = QList<Voce>;

// The comparison goes by Unicode value and not by the rules of a language, so an accented initial
// such as "È" sorts after "Z".
void Ordina(Voci &voci)
{
    std::stable_sort(voci.begin(), voci.end(), [](const Voce &x, const Voce &y) {
        return QString::compare(x.testo, y.testo, Qt::CaseInsensitive) < 0;
    });
}
// Jobs are told apart by code and not by text, so two codes sharing one description give two
// sections.
bool HaCodice(const Voci &voci, int codice)
{
    return std::any_of(voci.begin(), voci.end(), [codice](const Voce &v) { return v.codice == codice; });
}
// Skips a text already present. The match is exact, so "Rumore" and "rumore" both stay, and when
// two codes share one text the first one added is kept.
void AggiungiTesto(Voci &voci, const QString &testo, int codice = 0)
{
    if (std::none_of(voci.begin(), voci.end(), [&testo](const Voce &v) { return v.testo == testo; }))
        voci.append({testo, codice});
}

// An employee of the department with the visits of the period, newest first.
struct DipendenteReparto {
    // Not owned: it points into the TRL_Dipendente list the employee was loaded in, which must
    // outlive this entry and must not be reloaded meanwhile.
    records::TR_Dipendente *dipendente = nullptr;
    std::unique_ptr<records::TRL_Visita> visite;
};

// The state of a single run. Editor, company and options are held by reference, so they must
// outlive the object; the entry point builds it as a temporary and calls Scrivi at once.
class Protocollo
{
public:
    Protocollo(Editor &editor, records::TR_Azienda &azienda, const OpzioniProtocollo &opzioni)
        : e(editor)
        , c(editor.Contesto())
        , a(azienda)
        , o(opzioni)
        , s(ImpostaStiliCarattere(opzioni.risparmioInchiostro))
        , db(records::DatabaseDi(azienda))
    { }

    Esito Scrivi(int tipoDocumento);

private:
    void Riga(const QString &testo, Stile stile, const QString &carattere, int dimensione, bool aCapo = true)
    {
        ScriviRiga(e, testo, stile, carattere, Qt::black, aCapo, J, dimensione);
    }
    // An empty line still takes its height from the font size, so the size passed here controls
    // the gap.
    void Vuota(int dimensione = 10) { Riga({}, s.StileNormale, u"Verdana"_qs, dimensione); }
    void Apertura();
    Esito Reparto(records::TR_Reparto &reparto);
    Esito CaricaDipendenti(records::TR_Reparto &reparto, records::TRL_Dipendente &lista,
                           std::vector<DipendenteReparto> &dipendenti);
    Voci Mansioni(records::TR_Reparto &reparto, std::vector<DipendenteReparto> &dipendenti);
    void Mansione(records::TR_Reparto &reparto, std::vector<DipendenteReparto> &dipendenti, const Voce &mansione);
    void Chiusura();
    void SpecializzazioniDottore();

    Editor &e;
    ContestoComposizione &c;
    records::TR_Azienda &a;
    const OpzioniProtocollo &o;
    StiliCarattere s;
    core::Database *db;
    // Holds its real value once Scrivi has read it from the context, before the letterhead and the
    // opening text that depend on it.
    bool sanMarino = false;
};

// A missing list adds nothing. Called for several visits with the same rischi, it merges them, so
// a risk found in five visits prints once.
void AggiungiRischi(records::TR_Visita &visita, Voci &rischi)
{
    records::TRL_Vis_Rischio *lista = visita.GetRischi();
    for (int i = 0; lista && i < lista->Conta(); ++i) {
        records::TR_Vis_Rischio *r = lista->Elemento(i);
        AggiungiTesto(rischi, DescrizioneVoce(r->GetRischio()), r->GetCOD_RIS());
    }
}
// Joining the pair lets the duplicate check and the sort work on both parts: "Audiometria|Annuale"
// and "Audiometria|Biennale" stay as two lines, while a repeated pair collapses. Mansione splits
// at the first bar, so the examination's name must not contain one.
QString Accertamento(const QString &esame, const QString &periodicita) { return esame + u'|' + periodicita; }

Esito Protocollo::Scrivi(int tipoDocumento)
{
    sanMarino = c.SanMarino();
    // Comes before any other writing, so an unreadable logo ends the run with no text added.
    if (o.stampaLogo) {
        if (Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    OpzioniIntestazione intestazione;
    intestazione.stampaDatiMedico = true;
    // The year is always handed over; whether it appears in the title depends on the flag set on
    // the next line.
    intestazione.anno = o.annoRiferimento;
    intestazione.stampaAnno = o.annoIntestazione;
    intestazione.righeVuoteFinali = true;
    intestazione.riferimentoDLgs31 = sanMarino;
    ScriviIntestazione(e, tipoDocumento, intestazione);

    const auto indirizzo = [&](const QString &t) { Riga(t, s.StileGrassetto, u"Georgia"_qs, 14); };
    indirizzo(u"Spett.le"_qs);
    indirizzo(a.GetNOM_AZI());
    indirizzo(a.GetIND_LEG());
    indirizzo(a.GetCAP_LEG() + u' ' + a.GetCOM_LEG() + u" ("_qs + a.GetPRO_LEG() + u')');
    if (o.attivitaAzienda)
        indirizzo(a.GetATT_ESE2());
    for (int i = 0; i < 3; ++i)
        Riga({}, s.StileGrassetto, u"Georgia"_qs, 14);
    Apertura();

    records::TRL_Reparto reparti(db);
    core::TFiltroReparto filtro;
    filtro.SetCOD_AZI(a.GetCOD_AZI());
    // A false result with an empty error text means there are no departments, and the protocol
    // goes on to its closing. Just a recorded error makes the run fail.
    if (!reparti.Carica(filtro, false) && !reparti.GetUltimoErrore().isEmpty())
        return Esito::fallito(core::MessaggioTabellaNonLetta(u"REPARTI"_qs, reparti.GetUltimoErrore()));
    for (int i = 0; i < reparti.Conta(); ++i) {
        records::TR_Reparto &reparto = *reparti.Elemento(i);
        // Leaves out the department described exactly as "LICENZIATI"; another spelling or case is
        // printed.
        if (o.nonStampareRepartoLicenziati && reparto.GetDES_REP() == u"LICENZIATI"_qs)
            continue;
        // A stabilimento of 0 means no restriction; any other value keeps just the departments
        // carrying that code.
        if (o.stabilimento != 0 && reparto.GetCOD_STA() != o.stabilimento)
            continue;
        // The first department that fails ends the run: the ones after it, the closing notes and
        // the signature are not written.
        if (Esito esito = Reparto(reparto); !esito)
            return esito;
    }
    Chiusura();
    ScriviFirmaMedicoAzienda(e, sanMarino, false, o.risparmioInchiostro, a);
    // Must follow the signature block, since these lines continue it, and precede the signature
    // picture.
    if (c.Variante(core::Interruttore::VarianteIntestazioneSenzaDatiMedico))
        SpecializzazioniDottore();
    if (o.stampaFirmaAutografa)
        return InserisciFirmaMedicoAzienda(e, a.GetCOD_AZI());
    return Esito::riuscito();
}

void Protocollo::Apertura()
{
    // The caller decides where the paragraph ends. In both wordings the last run alone passes
    // true, so the pieces read as one sentence although the legal reference in the middle varies.
    const auto testo = [&](const QString &t, bool aCapo) { Riga(t, s.StileNormale, u"Verdana"_qs, 9, aCapo); };
    if (o.premessaSopralluogo) {
        testo(u"In base al sopralluogo conoscitivo effettuato presso la Vostra sede in ottemperanza"_qs, false);
        testo(sanMarino ? u" al "_qs + core::GetRiferimentoNormativo(true) + u' '
                        : u" all'art. 25 comma 1 lettera l) del D.Lgs. 9 Aprile 2008, n. 81 "_qs,
              false);
        testo(u"ed alla valutazione dei rischi presenti in ambito lavorativo, tenuto conto della normativa vigente, si "
              "propone il seguente protocollo di accertamenti sanitari preventivi e periodici suddiviso per gruppi "
              "omogenei di rischio dei lavoratori:"_qs,
              true);
    } else {
        // The year is appended to the fixed text and the legal reference follows in parentheses,
        // as in "relativi all'anno 2024 (...).", all on the same paragraph.
        testo(
            u"Accertamenti  sanitari  periodici  cui  sottoporre  i dipendenti, redatto in base ai rischi  rilevati  e"
            "  alle  vigenti  norme  di  legge, relativi  all'anno "_qs
                + QString::number(o.annoRiferimento),
            false);
        testo(u" ("_qs + core::GetRiferimentoNormativo(sanMarino) + u")."_qs, true);
    }
    Riga({}, s.StileNormale, u"Verdana"_qs, 9);
}

// Fills dipendenti with pointers into lista, so the caller must keep both alive together.
// Employees with no visits in the period are still added, with an empty visit list.
Esito Protocollo::CaricaDipendenti(records::TR_Reparto &reparto, records::TRL_Dipendente &lista,
                                   std::vector<DipendenteReparto> &dipendenti)
{
    // With baseReparti both jobs and lists come from the department's tables, so the employees and
    // their visits are not read at all.
    if (o.baseReparti)
        return Esito::riuscito();
    core::TFiltroDipendente filtro;
    filtro.SetCOD_REP(reparto.GetCOD_REP());
    if (!lista.Carica(filtro, {}, false)) {
        if (!lista.GetUltimoErrore().isEmpty())
            return Esito::fallito(core::MessaggioTabellaNonLetta(u"DIPENDENTI"_qs, lista.GetUltimoErrore()));
        // No rows and no error text: an empty department is a normal case and prints its heading
        // alone.
        return Esito::riuscito();
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        DipendenteReparto d;
        d.dipendente = lista.Elemento(i);
        d.visite = std::make_unique<records::TRL_Visita>(db);
        // The employee's visits in this company, from one reading of the company's visits.
        if (!records::CaricaVisiteDipendenteInBlocco(*d.visite, d.dipendente->GetCOD_DIP(), a.GetCOD_AZI(), 0, o.da,
                                                     o.a, true)
            && !d.visite->GetUltimoErrore().isEmpty())
            return Esito::fallito(core::MessaggioTabellaNonLetta(u"VISITE"_qs, d.visite->GetUltimoErrore()));
        // The entry owns its visit list through a unique_ptr and cannot be copied, hence the move.
        dipendenti.push_back(std::move(d));
    }
    return Esito::riuscito();
}

// The first medical visit of the employee's period, newest first; nullptr when none.
records::TR_Visita *UltimaVisitaMedica(DipendenteReparto &d)
{
    for (int i = 0; i < d.visite->Conta(); ++i)
        if (d.visite->Elemento(i)->IsVisitaMedica())
            return d.visite->Elemento(i);
    // Both callers test for this and pass over the employee.
    return nullptr;
}

// Chooses the job sections of a department, sorted by description. Mansione tests the base options
// in a different order, and the two choices agree on the source when exactly one of the three is
// set.
Voci Protocollo::Mansioni(records::TR_Reparto &reparto, std::vector<DipendenteReparto> &dipendenti)
{
    Voci mansioni;
    if (o.baseReparti) {
        records::TRL_Rep_Mansioni *lista = reparto.GetMansioni();
        // One section for each row of the department's job table, with no check for repeated
        // codes.
        for (int i = 0; lista && i < lista->Conta(); ++i) {
            records::TR_Rep_Mansioni *m = lista->Elemento(i);
            mansioni.append({DescrizioneVoce(m->GetMansione()), m->GetCOD_MAN()});
        }
    } else if (o.baseUltimaVisita) {
        const QDate oggi = core::Oggi();
        for (DipendenteReparto &d : dipendenti) {
            // Just employees active today name a job here, and the job is today's, from the
            // history row. Mansione then matches the code of the last medical visit: someone moved
            // from job 4 to job 7 since that visit brings up section 7, but that visit's risks
            // count for job 4.
            if (!d.dipendente->IsAttivoAllaData(oggi, false))
                continue;
            records::TR_Dip_Storico *storico = d.dipendente->GetStoricoAllaData(oggi);
            if (storico && !HaCodice(mansioni, storico->GetMANSION()))
                mansioni.append({DescrizioneVoce(storico->GetMansione()), storico->GetMANSION()});
        }
    } else {
        // The last medical visit in the period names the job; an employee without one names none.
        // Other visits do not open sections, even when they carry a different job code.
        for (DipendenteReparto &d : dipendenti)
            if (records::TR_Visita *v = UltimaVisitaMedica(d); v && !HaCodice(mansioni, v->GetCOD_MAN()))
                mansioni.append({DescrizioneVoce(v->GetMansione()), v->GetCOD_MAN()});
    }
    Ordina(mansioni);
    return mansioni;
}

Esito Protocollo::Reparto(records::TR_Reparto &reparto)
{
    Vuota();
    Riga(kLineaReparto, s.StileNormale, u"Courier New"_qs, 9);
    // The label keeps its line open so the bold name follows it; under the variant the name stands
    // alone.
    if (!c.Variante(core::Interruttore::VarianteProtocolloDiMassima))
        Riga(u"REPARTO: "_qs, s.StileNormale, u"Verdana"_qs, 13, false);
    Riga(reparto.GetDES_REP(), s.StileGrassetto, u"Verdana"_qs, 13);
    Riga(kLineaReparto, s.StileNormale, u"Courier New"_qs, 9);

    // Declared before dipendenti so that it is destroyed after it: the entries point to employees
    // this list holds.
    records::TRL_Dipendente lista(db);
    std::vector<DipendenteReparto> dipendenti;
    if (Esito esito = CaricaDipendenti(reparto, lista, dipendenti); !esito)
        return esito;
    for (const Voce &mansione : Mansioni(reparto, dipendenti))
        Mansione(reparto, dipendenti, mansione);
    return Esito::riuscito();
}

void Protocollo::Mansione(records::TR_Reparto &reparto, std::vector<DipendenteReparto> &dipendenti,
                          const Voce &mansione)
{
    Vuota();
    Riga(kLineaMansione, s.StileNormale, u"Courier New"_qs, 9);
    Riga(Spazi(3), s.StileNormale, u"Verdana"_qs, 10, false);
    Riga(u"MANSIONE: "_qs, s.StileNormale, u"Verdana"_qs, 11, false);
    Riga(mansione.testo, s.StileGrassetto, u"Verdana"_qs, 12);
    Riga(kLineaMansione, s.StileNormale, u"Courier New"_qs, 9);

    // Vaccinations are filled just in the branch that reads the department's tables, so the two
    // visit-based modes never print that block.
    Voci rischi, accertamenti, vaccinazioni;
    const int codice = mansione.codice;
    if (o.baseUltimaVisita) {
        for (DipendenteReparto &d : dipendenti) {
            records::TR_Visita *v = UltimaVisitaMedica(d);
            // The employee contributes to the job of their last medical visit and to no other.
            // Risks and planned examinations of everyone sharing that job are merged.
            if (!v || v->GetCOD_MAN() != codice)
                continue;
            AggiungiRischi(*v, rischi);
            records::TRL_Vis_Prg_Srv_San *programma = v->GetPrgSrvSan();
            for (int i = 0; programma && i < programma->Conta(); ++i) {
                records::TR_Vis_Prg_Srv_San *p = programma->Elemento(i);
                AggiungiTesto(accertamenti,
                              Accertamento(DescrizioneVoce(p->GetEsame()), DescrizioneVoce(p->GetScadenza())));
            }
        }
    } else if (o.baseVisiteEffettuate) {
        for (DipendenteReparto &d : dipendenti) {
            for (int i = 0; i < d.visite->Conta(); ++i) {
                records::TR_Visita *v = d.visite->Elemento(i);
                if (v->GetCOD_MAN() != codice)
                    continue;
                // Risks are taken from medical visits alone, whereas each visit row with this job
                // code, medical or not, adds its own examination and frequency.
                if (v->IsVisitaMedica())
                    AggiungiRischi(*v, rischi);
                AggiungiTesto(accertamenti,
                              Accertamento(DescrizioneVoce(v->GetEsame()), DescrizioneVoce(v->GetScadenza())));
            }
        }
    } else {
        // The department's tables hold the rows of all its jobs, so each of the three loops keeps
        // those with this code.
        records::TRL_Rep_Man_Ris *lista = reparto.GetRischi();
        for (int i = 0; lista && i < lista->Conta(); ++i) {
            records::TR_Rep_Man_Ris *r = lista->Elemento(i);
            if (r->GetCOD_MAN() != codice)
                continue;
            QString testo = DescrizioneVoce(r->GetRischio());
            // A unit code of 0 means no measured value. Otherwise unit and value join the text, as
            // in "Rumore - dB 85", and since duplicates are judged on the full text, the same risk
            // with two values gives two lines.
            if (r->GetUMI_RIS() != 0)
                testo += u" - "_qs + DescrizioneVoce(r->GetUnitaMisuraRischio()) + u' ' + r->GetVAL_RIS();
            AggiungiTesto(rischi, testo, r->GetCOD_RIS());
        }
        records::TRL_Rep_Man_Prg_Srv_San *programma = reparto.GetProgrammaSorveglianza();
        for (int i = 0; programma && i < programma->Conta(); ++i) {
            records::TR_Rep_Man_Prg_Srv_San *p = programma->Elemento(i);
            if (p->GetCOD_MAN() == codice)
                AggiungiTesto(accertamenti,
                              Accertamento(DescrizioneVoce(p->GetEsame()), DescrizioneVoce(p->GetScadenza())));
        }
        records::TRL_Rep_Man_Vac *vaccini = reparto.GetVaccinazioni();
        for (int i = 0; vaccini && i < vaccini->Conta(); ++i) {
            records::TR_Rep_Man_Vac *v = vaccini->Elemento(i);
            // Each matching row is appended without a duplicate check, the obligation in
            // parentheses directly after the vaccine's name.
            if (v->GetCOD_MAN() == codice)
                vaccinazioni.append({core::GetDescrizioneVaccinazione(v->GetCOD_VAC()) + u'('
                                         + core::GetDescrizioneObbligoVaccinale(v->GetTIP_OBB()) + u')',
                                     0});
        }
    }

    // The larger size applies to risks and examinations; vaccinations are printed at 8 in either
    // case.
    const int corpo = c.Variante(core::Interruttore::VarianteProtocolloCarattereGrande) ? 9 : 8;
    const auto titolo = [&](const QString &t) { Riga(t, s.StileGrassetto, u"Courier New"_qs, 10); };
    const auto voce = [&](const QString &t, int dimensione) {
        Riga(Spazi(6) + t, s.StileNormale, u"Courier New"_qs, dimensione);
    };
    Vuota();
    titolo(u"   RISCHI E RIF. LGS. "_qs);
    // Sorting waits until here because the order in which visits or rows were met says nothing to
    // the reader.
    Ordina(rischi);
    for (const Voce &r : rischi)
        voce(r.testo, corpo);
    Vuota();
    titolo(u"   ACCERTAMENTI SANITARI E PERIODICITA' "_qs);
    Ordina(accertamenti);
    for (const Voce &v : accertamenti) {
        const qsizetype barra = v.testo.indexOf(u'|');
        // "Audiometria|Annuale" has its bar at 11, so the name is padded with 44 dots to 55
        // characters, then come ": " and "Annuale". In Courier New the colons line up; a name
        // longer than 55 is not cut and pushes its frequency to the right.
        voce(v.testo.left(barra).leftJustified(55, u'.') + u": "_qs + v.testo.mid(barra + 1), corpo);
    }
    Vuota();
    // Heading and trailing blank line are left out when there is nothing to list, unlike the two
    // blocks above, whose headings are printed even over an empty list.
    if (!vaccinazioni.isEmpty()) {
        titolo(u"   VACCINAZIONI "_qs);
        Ordina(vaccinazioni);
        for (const Voce &v : vaccinazioni)
            voce(v.testo, 8);
        Vuota();
    }
}

// Each optional note is followed by its own blank line, so switching one off leaves no gap. Place
// and date come last because the signature block follows directly.
void Protocollo::Chiusura()
{
    for (int i = 0; i < 5; ++i)
        Vuota();
    const auto riga = [&](const QString &t, Stile stile) { Riga(t, stile, u"Verdana"_qs, 8); };
    if (o.responsabilitaAzienda) {
        riga(kResponsabilita, s.StileNormale);
        riga({}, s.StileNormale);
    }
    if (o.promemoriaFineRapporto) {
        riga(u"In base ai provvedimenti legislativi attualmente vigenti si rammenta l'obbligo della visita medica di "
             "fine rapporto in tutti i dipendenti che risultano esposti a Rischio Chimico e/o Cancerogeno."_qs,
             s.StileNormale);
        riga({}, s.StileNormale);
    }
    if (c.Variante(core::Interruttore::VarianteProtocolloDiMassima)) {
        riga(kDiMassima, s.StileNormale);
        riga({}, s.StileNormale);
        // The three statements belong to the same variant as the note above and are printed bold,
        // each with a blank line after it.
        for (
            const QString &t :
            {u"In assenza di documentazione riguardante la valutazione dei rischi negli ambienti di lavoro tale "
             "protocollo rappresenta autocertificazione, sottoscritta al datore di lavoro, relativa ai profili di "
             "rischio delle specifiche mansioni svolte."_qs,
             u"Ai lavoratori che rientrano nell'allegato I del provvedimento C.U. 30 Ottobre 2007, dietro notifica "
             "scritta da parte dell'azienda, saranno eseguiti, con cadenza annuale, accertamenti per verifica "
             "dell'assenza di utilizzo o dipendenza di sostanze stupefacenti."_qs,
             u"Ai lavoratori che rientrano nell'allegato del provvedimento C.U. 16 Marzo 2006, dietro notifica scritta "
             "da parte dell'azienda, saranno eseguiti, con cadenza annuale, accertamenti specifici relativi alle "
             "condizioni di alcoldipendenza."_qs}) {
            riga(t, s.StileGrassetto);
            riga({}, s.StileNormale);
        }
    }
    const QString data = DataDocumento(core::Oggi());
    QString luogo;
    // The fixed town of the variant wins over the option, and the option over the default. With
    // neither, a row of underscores leaves the place to be filled in by hand before the date.
    if (c.Variante(core::Interruttore::VarianteComuneEmissioneFisso))
        luogo = c.TestoOpzione(u"VarianteComuneEmissioneFisso"_qs) + u' ';
    else if (o.comuneEmissioneDottoreStudio)
        luogo = c.Impostazioni().Titolare().comune;
    else
        luogo = u"___________________"_qs;
    Riga(luogo + u", lì "_qs + data, s.StileNormale, u"Verdana"_qs, 9);
    Vuota();
}

// Adds the specialisations of the company's doctor under the signature block. It returns nothing:
// when the doctor cannot be found the lines are left out and the protocol still succeeds.
void Protocollo::SpecializzazioniDottore()
{
    QString nome, secondo, telefono;
    int sesso = 0;
    // Fills all four variables, but just the name is used, as the key for finding the doctor's
    // full record.
    records::CaricaDatiDottoreAzienda(a.GetCOD_AZI(), nome, secondo, telefono, sesso, db);
    records::TRL_Dottori dottori(db);
    core::TFiltroDottori filtro;
    filtro.SetNOM_DOT(nome);
    // The empty name is tested first, so no search runs without a name to look for. After a
    // successful reading the first match is taken.
    if (nome.isEmpty() || !dottori.Carica(filtro, {}, true))
        return;
    const records::TR_Dottore *d = dottori.Elemento(0);
    // Blanks push the text to the right, fewer for a longer one: "Medicina del Lavoro" has 19
    // characters and gets 112, while anything from 20 up gets 100. An empty specialisation takes
    // no line.
    for (const QString &specializzazione : {d->GetSPE_DOT(), d->GetSPE_DOT_2()})
        if (!specializzazione.isEmpty())
            Riga(Spazi(specializzazione.size() > 19 ? 100 : 112) + specializzazione, s.StileNormale, u"Verdana"_qs, 9);
}

} // namespace

Esito ScriviProtocolloSanitario(Editor &editor, records::TR_Azienda &azienda, int tipoDocumento,
                                const OpzioniProtocollo &opzioni)
{
    core::Database *db = records::DatabaseDi(azienda);
    // The whole protocol reads the database as it was when it began, each table of the
    // company's employees once.
    const core::AmbitoIstantanea istantanea(db);
    // Both guards must be named locals: a temporary would end at its own semicolon. They last
    // until Scrivi has returned its result, and block reading, created second, is released before
    // the snapshot.
    const core::LettureInBlocco blocco(db);
    return Protocollo(editor, azienda, opzioni).Scrivi(tipoDocumento);
}

// Runs the overload above on an editor opened over the document, so the snapshot is taken inside
// the composition and covers the protocol's own readings.
Esito ScriviProtocolloSanitario(QTextDocument &documento, records::TR_Azienda &azienda, int tipoDocumento,
                                const OpzioniProtocollo &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviProtocolloSanitario(editor, azienda, tipoDocumento, opzioni);
    });
}

} // namespace vorkan::documents
