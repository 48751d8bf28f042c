/*
 * Fills the tables of the Word documents that need rows of their own: PersonalizzaDocumento finds
 * the filler for the document type in a fixed registry and runs it. The fillers share one
 * signature and walk a table through Griglia, which pairs a Word table with a current row. Rows
 * are added separately from moving that cursor, so each filler has to keep the two in step and
 * remove its spare rows at the end. The protocols, the report and the vaccination card read their
 * data from the database, while the invoice and the receipt find theirs ready in the request. The
 * first failed step ends a filler and goes back as its result, with the rows written so far left
 * in the document.
 */
#include "documents/output/templates/personalizzadocumento.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/conversioni_visita.h"
#include "core/base/costanti.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/identity/impostazioni_installazione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/templates/righepreventivo.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/reports_data/calcolofattura.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <map>
#include <type_traits>

namespace vorkan::documents {

using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Each table step returns at its first failure.
#define VORKAN_PROVA(x)                                                                                                \
    do {                                                                                                               \
        if (Esito e_ = (x); !e_)                                                                                       \
            return e_;                                                                                                 \
    } while (false)

// A table filled through a current row, as the document fillers walk it.
class Griglia
{
public:
    // Only binds the table. The current row is not touched, so a filler whose table has heading
    // rows sets r itself.
    Esito Apri(TDocumentoWord &doc, int numero) { return doc.Tabella(numero, t); }
    // The new row does not become the current one: r moves only with Avanza. Before the next
    // Scrivi the row that r points to has to exist.
    Esito Aggiungi() { return t.AggiungiRiga(); }
    void Avanza() { ++r; }
    // Formatted first: the new text takes the cell's format, and only what the cell held
    // before is formatted one by one.
    Esito Scrivi(int c, const QString &testo, const FormatoCella &f = {})
    {
        // With no field of the format set the formatting call is skipped, and the text takes the
        // format the cell already has.
        if (f.dimensione || f.grassetto || f.sfondo || f.allineamento)
            VORKAN_PROVA(t.FormattaCella(r, c, f));
        return t.ScriviCella(r, c, testo);
    }
    Esito Unisci(int da, int a) { return t.UnisciCelle(r, da, a); }
    Esito EliminaUltime(int n)
    {
        // The row count is read again on each turn because every removal shortens the table; the
        // row removed is thus the last one each time.
        for (int i = 0; i < n; ++i)
            VORKAN_PROVA(t.EliminaRiga(t.ContaRighe()));
        return Esito::riuscito();
    }

    TTabellaWord t;
    // Rows count from 1, so the last row is ContaRighe().
    int r = 1;
};

// Size and bold are what the cells of Protocollo61 vary; background and alignment stay unset.
FormatoCella Formato(int punti, bool grassetto)
{
    FormatoCella f;
    f.dimensione = punti;
    f.grassetto = grassetto;
    return f;
}

// Null when the code is 0 or the load returns false. The callers use the result only as a test
// that the company is there, and write no departments without it.
std::unique_ptr<TRL_Azienda> CaricaAzienda(int codice, Database *db)
{
    auto aziende = std::make_unique<TRL_Azienda>(db);
    TFiltroAzienda filtro;
    filtro.SetCodice(codice);
    if (codice == 0 || !aziende->Carica(filtro, true))
        return {};
    return aziende;
}

// The company's departments; a failed read fails the table instead of leaving them out.
Esito CaricaReparti(int azienda, Database *db, std::unique_ptr<TRL_Reparto> &reparti)
{
    // The list is created before the read, so the caller holds an object even when the read fails.
    reparti = std::make_unique<TRL_Reparto>(db);
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(azienda);
    // A false result alone is no failure: without an error text it means there are no rows, and
    // the list stays empty. The other loads with this double test follow the same rule.
    if (!reparti->Carica(filtro, false) && !reparti->GetUltimoErrore().isEmpty())
        return Esito::fallito(MessaggioTabellaNonLetta(u"REPARTI"_qs, reparti->GetUltimoErrore()));
    return Esito::riuscito();
}

// The code-table names the job-role tables show, the whole code table read once.
class Nomi
{
public:
    explicit Nomi(Database *db)
        : m_voci(db)
    { }
    // Returns the plain name so that callers can build texts from it directly. An error cannot be
    // returned this way, so it is recorded, and whoever has asked for a batch of names has to
    // check Lettura afterwards.
    template<class T> QString Di(int codice)
    {
        QString errore;
        const std::optional<QString> d = m_voci.Descrizione(T::Tipo, codice, errore);
        // Only the first error is kept. A code that is merely missing brings no error text and
        // gives an empty name.
        if (!d && m_errore.isEmpty())
            m_errore = errore;
        return d.value_or(QString());
    }
    // A failed read of the code table, which left names empty.
    Esito Lettura() const { return m_errore.isEmpty() ? Esito::riuscito() : Esito::fallito(m_errore); }

private:
    CacheVoci m_voci;
    QString m_errore;
};

// A job role of a department, as the protocol documents list it.
struct Mansione {
    int reparto = 0;
    int codice = 0;
    QString nome;
};

using Chiave = std::pair<int, int>; // department, job role
// The values are the pointers Elemento hands out, so the list they come from has to live as long
// as the index. MansioniAzienda holds both as members for that reason.
template<class R> using Indice = QHash<Chiave, QList<R *>>;

// The rows of one job-role table of the whole company, by department and job role.
template<class L, class R> Esito CaricaIndice(L &lista, int azienda, Indice<R> &indice)
{
    // The row type names its own filter, which lets one function serve all the job-role tables;
    // the list type has to offer Carica, Conta and Elemento.
    typename R::Filtro filtro;
    filtro.SetCOD_AZI(azienda);
    if (!lista.Carica(filtro, false) && !lista.GetUltimoErrore().isEmpty())
        return Esito::fallito(lista.GetUltimoErrore());
    for (int i = 0; i < lista.Conta(); ++i) {
        R *r = lista.Elemento(i);
        // The first row of a key creates its list, and later rows are added behind it, so the rows
        // of a job role stay in the order of the load.
        indice[{r->GetCOD_REP(), r->GetCOD_MAN()}].append(r);
    }
    return Esito::riuscito();
}

// The job roles of a company's departments with their descriptions, risks, programme and
// vaccinations: each table read once for the company rather than once per department.
class MansioniAzienda
{
public:
    explicit MansioniAzienda(Database *db)
        : nomi(db)
        , m_mansioni(db)
        , m_descrizioni(db)
        , m_rischi(db)
        , m_programma(db)
        , m_vaccinazioni(db)
    { }

    // Has to succeed before the other methods are used, and to run once per object: the indexes
    // are appended to, so a second call would list every job role twice.
    [[nodiscard]] Esito Carica(int azienda)
    {
        Indice<TR_Rep_Mansioni> mansioni;
        VORKAN_PROVA(CaricaIndice(m_mansioni, azienda, mansioni));
        for (int i = 0; i < m_mansioni.Conta(); ++i) {
            TR_Rep_Mansioni *m = m_mansioni.Elemento(i);
            // The name is looked up here because DelReparto sorts by it.
            m_perReparto[m->GetCOD_REP()].append(
                {m->GetCOD_REP(), m->GetCOD_MAN(), nomi.Di<TR_Mansione>(m->GetCOD_MAN())});
        }
        VORKAN_PROVA(CaricaIndice(m_descrizioni, azienda, m_indiceDescrizioni));
        VORKAN_PROVA(CaricaIndice(m_rischi, azienda, m_indiceRischi));
        VORKAN_PROVA(CaricaIndice(m_programma, azienda, m_indiceProgramma));
        VORKAN_PROVA(CaricaIndice(m_vaccinazioni, azienda, m_indiceVaccinazioni));
        // Reports a name lookup that failed in the loop above, which Di could only record.
        return nomi.Lettura();
    }
    // The department's job roles sorted by name.
    QList<Mansione> DelReparto(int reparto) const
    {
        // Sorts a copy, so the method stays const and the stored order is untouched. An unknown
        // department gives an empty list. The comparison follows the user's locale, which places
        // accented letters where a reader expects them.
        QList<Mansione> mansioni = m_perReparto.value(reparto);
        std::stable_sort(mansioni.begin(), mansioni.end(),
                         [](const Mansione &a, const Mansione &b) { return a.nome.localeAwareCompare(b.nome) < 0; });
        return mansioni;
    }
    // The job role's own description, when it has exactly one.
    QString Descrizione(const Mansione &m) const
    {
        // No row, several rows or a row of blanks all give an empty string, and Protocollo61 then
        // leaves the description row out.
        const QList<TR_Rep_Man_Des *> righe = m_indiceDescrizioni.value({m.reparto, m.codice});
        return righe.size() == 1 ? righe.front()->GetDES_MAN().trimmed() : QString();
    }
    // A job role without rows gives an empty list, here and in the next two methods, so callers
    // can loop without a test.
    QList<TR_Rep_Man_Ris *> Rischi(const Mansione &m) const { return m_indiceRischi.value({m.reparto, m.codice}); }
    QList<TR_Rep_Man_Prg_Srv_San *> Programma(const Mansione &m) const
    {
        return m_indiceProgramma.value({m.reparto, m.codice});
    }
    QList<TR_Rep_Man_Vac *> Vaccinazioni(const Mansione &m) const
    {
        return m_indiceVaccinazioni.value({m.reparto, m.codice});
    }

    // Also used by the fillers, which look up risks, exams and periods through the same cache.
    Nomi nomi;

private:
    TRL_Rep_Mansioni m_mansioni;
    TRL_Rep_Man_Des m_descrizioni;
    TRL_Rep_Man_Ris m_rischi;
    TRL_Rep_Man_Prg_Srv_San m_programma;
    TRL_Rep_Man_Vac m_vaccinazioni;
    QHash<int, QList<Mansione>> m_perReparto;
    Indice<TR_Rep_Man_Des> m_indiceDescrizioni;
    Indice<TR_Rep_Man_Ris> m_indiceRischi;
    Indice<TR_Rep_Man_Prg_Srv_San> m_indiceProgramma;
    Indice<TR_Rep_Man_Vac> m_indiceVaccinazioni;
};

// The risk with its unit and value, as the protocol lists it.
QString TestoRischio(TR_Rep_Man_Ris *rischio, Nomi &nomi)
{
    // Unit and value are both optional. Risk "Rumore" with unit "dB(A)" and value "85" gives
    // "Rumore - dB(A) 85", with the value alone "Rumore - 85", and with neither just "Rumore". A
    // unit code of 0 means no unit.
    QStringList parti;
    if (rischio->GetUMI_RIS() != 0)
        parti << nomi.Di<TR_UnitaMisuraRischi>(rischio->GetUMI_RIS());
    if (!rischio->GetVAL_RIS().trimmed().isEmpty())
        parti << rischio->GetVAL_RIS().trimmed();
    const QString nome = nomi.Di<TR_RischioDipendente>(rischio->GetCOD_RIS());
    return parti.isEmpty() ? nome : nome + u" - "_qs + parti.join(u' ');
}

struct Esame {
    QString nome;
    QString periodicita;
};

QList<Esame> Esami(const QList<TR_Rep_Man_Prg_Srv_San *> &programma, Nomi &nomi)
{
    QList<Esame> esami;
    for (TR_Rep_Man_Prg_Srv_San *p : programma)
        esami.append({nomi.Di<TR_Esame>(p->GetCOD_ESA()), nomi.Di<TR_Scadenza>(p->GetCOD_SCA())});
    // The programme arrives in the order of the load; the exams are listed by name, and those with
    // the same name keep their order.
    std::stable_sort(esami.begin(), esami.end(),
                     [](const Esame &a, const Esame &b) { return a.nome.localeAwareCompare(b.nome) < 0; });
    return esami;
}

// Per department and job role, the company's employees in service today whose history
// row valid today has that job role. The employees, their history rows and the state
// descriptions are read once for the whole company, not once per employee.
using InServizio = QHash<std::pair<int, int>, int>;

// The key joins the department of the employee's own record with the job role of the history row
// valid today. Entry i of storici belongs to employee i, so the loop relies on
// CaricaStoriciAllaData giving one row per employee in the same order.
Esito DipendentiInServizio(int azienda, Database *db, Nomi &nomi, InServizio &conteggio)
{
    conteggio.clear();
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda);
    // False without an error means a company without employees: the count stays empty and the call
    // succeeds.
    if (!dipendenti.Carica(filtro, {}, false))
        return dipendenti.GetUltimoErrore().isEmpty() ? Esito::riuscito()
                                                      : Esito::fallito(dipendenti.GetUltimoErrore());
    const QDate oggi = core::Oggi();
    std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
    if (!dipendenti.CaricaStoriciAllaData(oggi, storici))
        return Esito::fallito(dipendenti.GetUltimoErrore());
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        TR_Dipendente *d = dipendenti.Elemento(i);
        if (d->IsAttivoAllaData(oggi, true, nomi.Di<TR_StatoDipendente>(d->GetSTATO())))
            ++conteggio[{d->GetCOD_REP(), storici[size_t(i)]->GetMANSION()}];
    }
    // A state name left empty by a failed read could change who counts as in service, so the read
    // is checked before the numbers are used.
    return nomi.Lettura();
}

// Writes one block per department in a table of four columns: a title, then for each job role its
// name, description, risks, exams and vaccinations, with merged empty rows between the parts.
// Departments for which IsRepartoLicenziati holds get no block.
Esito Protocollo61(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    if (doc.ContaTabelle() < 1)
        return Esito::riuscito();
    Griglia g;
    VORKAN_PROVA(g.Apri(doc, 2));
    // Sets the rule the rest of the function keeps: one spare row below the current one. On a
    // table of one row there are now 2 rows with r at 1; each later Aggiungi paired with one
    // Avanza leaves that distance as it is.
    VORKAN_PROVA(g.Aggiungi());
    const bool senzaNumero = r.nonStampareNumeroDipendenti || IsClienteCorvasi() || IsClienteQuarvento();
    if (std::unique_ptr<TRL_Azienda> azienda = CaricaAzienda(r.codiceAzienda, db)) {
        std::unique_ptr<TRL_Reparto> reparti;
        VORKAN_PROVA(CaricaReparti(r.codiceAzienda, db, reparti));
        MansioniAzienda dati(db);
        VORKAN_PROVA(dati.Carica(r.codiceAzienda));
        InServizio inServizio;
        // The employees are read only when their number is going to be printed.
        if (!senzaNumero)
            VORKAN_PROVA(DipendentiInServizio(r.codiceAzienda, db, dati.nomi, inServizio));
        for (int i = 0; i < reparti->Conta(); ++i) {
            TR_Reparto *rep = reparti->Elemento(i);
            if (!rep->IsRepartoLicenziati()) {
                VORKAN_PROVA(g.Unisci(1, 4));
                FormatoCella titolo;
                titolo.dimensione = 14;
                titolo.sfondo = 13553358;
                VORKAN_PROVA(g.Scrivi(1, rep->GetDES_REP(), titolo));
                VORKAN_PROVA(g.Aggiungi());
                g.Avanza();
                VORKAN_PROVA(g.Unisci(1, 4));
                for (const Mansione &m : dati.DelReparto(rep->GetCOD_REP())) {
                    VORKAN_PROVA(g.Aggiungi());
                    g.Avanza();
                    VORKAN_PROVA(g.Scrivi(2, u"MANSIONE"_qs, Formato(12, true)));
                    VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(m.nome), Formato(12, true)));
                    // A job role without employees in service is missing from the count, and
                    // value() then gives 0, so the cell reads "Nr. Dip. 0".
                    if (!senzaNumero)
                        VORKAN_PROVA(g.Scrivi(
                            4, u"Nr. Dip. "_qs + QString::number(inServizio.value({rep->GetCOD_REP(), m.codice})),
                            Formato(12, true)));
                    const QString descrizione = dati.Descrizione(m);
                    if (!descrizione.isEmpty()) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        VORKAN_PROVA(g.Unisci(2, 4));
                        VORKAN_PROVA(g.Scrivi(2, descrizione, Formato(9, false)));
                    }
                    QStringList testiRischi;
                    for (TR_Rep_Man_Ris *ris : dati.Rischi(m))
                        testiRischi << TestoRischio(ris, dati.nomi);
                    // The texts are sorted with their unit and value, by character code and before
                    // their first letter is raised for printing.
                    std::sort(testiRischi.begin(), testiRischi.end());
                    for (qsizetype k = 0; k < testiRischi.size(); ++k) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        // The first risk brings two rows more: an empty merged one and the one
                        // with the heading. With r at 5 of 6 rows, the row added above makes 7 and
                        // r becomes 6; row 6 is merged, r goes to 7, another row makes 8, and
                        // "RISCHI" is written on row 7. Without risks neither row appears.
                        if (k == 0) {
                            VORKAN_PROVA(g.Unisci(1, 4));
                            g.Avanza();
                            VORKAN_PROVA(g.Aggiungi());
                            VORKAN_PROVA(g.Scrivi(2, u"RISCHI"_qs, Formato(9, true)));
                        }
                        VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(testiRischi[k]), Formato(9, false)));
                        // A risk has no period beside it, so its text takes columns 3 and 4. The
                        // exams below keep the two apart.
                        VORKAN_PROVA(g.Unisci(3, 4));
                    }
                    // Moving before adding is possible here because the spare row below r already
                    // exists; the row added next restores it. This empty merged row is written
                    // whether or not there were risks or exams.
                    g.Avanza();
                    VORKAN_PROVA(g.Aggiungi());
                    VORKAN_PROVA(g.Unisci(1, 4));
                    const QList<Esame> esami = Esami(dati.Programma(m), dati.nomi);
                    for (qsizetype k = 0; k < esami.size(); ++k) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        if (k == 0)
                            VORKAN_PROVA(g.Scrivi(2, u"ACCERTAMENTI SANITARI"_qs, Formato(9, true)));
                        VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(esami[k].nome), Formato(9, false)));
                        if (!esami[k].periodicita.isEmpty())
                            VORKAN_PROVA(
                                g.Scrivi(4, FormattaMaiuscolaIniziale(esami[k].periodicita), Formato(9, false)));
                    }
                    // A copy of the list is sorted, so the index keeps its order. Name and
                    // obligation come from functions by code, not from the cache of names.
                    QList<TR_Rep_Man_Vac *> vac = dati.Vaccinazioni(m);
                    std::stable_sort(vac.begin(), vac.end(), [](TR_Rep_Man_Vac *a, TR_Rep_Man_Vac *b) {
                        return GetDescrizioneVaccinazione(a->GetCOD_VAC())
                                   .localeAwareCompare(GetDescrizioneVaccinazione(b->GetCOD_VAC()))
                               < 0;
                    });
                    // The separating row belongs to the vaccinations and appears only with them,
                    // unlike the one before the exams.
                    if (!vac.isEmpty()) {
                        g.Avanza();
                        VORKAN_PROVA(g.Aggiungi());
                        VORKAN_PROVA(g.Unisci(1, 4));
                    }
                    for (qsizetype k = 0; k < vac.size(); ++k) {
                        VORKAN_PROVA(g.Aggiungi());
                        g.Avanza();
                        if (k == 0)
                            VORKAN_PROVA(g.Scrivi(2, u"VACCINAZIONI"_qs, Formato(9, true)));
                        VORKAN_PROVA(g.Scrivi(3, FormattaMaiuscolaIniziale(GetDescrizioneVaccinazione(vac[k]->GetCOD_VAC())),
                                              Formato(9, false)));
                        VORKAN_PROVA(g.Scrivi(
                            4, FormattaMaiuscolaIniziale(GetDescrizioneObbligoVaccinale(vac[k]->GetTIP_OBB())),
                            Formato(9, false)));
                    }
                    g.Avanza();
                    VORKAN_PROVA(g.Aggiungi());
                    VORKAN_PROVA(g.Unisci(1, 4));
                }
            }
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();
        }
    }
    // After the last department r stands on an empty row with the spare one below it, and these
    // two are taken away.
    return g.EliminaUltime(2);
}

// "Idoneo" of a woman's judgement, as the female wording of the engine writes it.
QString GiudizioDi(QString giudizio, bool femmina)
{
    // The replacement respects case: "Non Idoneo" becomes "Non Idonea", while a small "idoneo"
    // inside a sentence is left as it is. The text is taken by value, so the caller's string does
    // not change.
    if (femmina && !IsClienteSenzaFormaFemminile())
        giudizio.replace(u"Idoneo"_qs, IsClienteQuarvento() ? u"IDONEA"_qs : u"Idonea"_qs);
    return giudizio;
}

// Fills three tables one after the other, each through its own cursor: risks by job role, exams by
// job role, and the medical visits of the requested period. The job roles of all departments form
// one list, so a role found in two departments is listed twice.
Esito Relazione47(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    if (doc.ContaTabelle() < 1)
        return Esito::riuscito();
    std::unique_ptr<TRL_Reparto> reparti;
    VORKAN_PROVA(CaricaReparti(r.codiceAzienda, db, reparti));
    MansioniAzienda dati(db);
    QList<Mansione> mansioni;
    // Without a company the list of job roles stays empty, and the risk and exam tables are left
    // as they are.
    if (r.codiceAzienda != 0)
        VORKAN_PROVA(dati.Carica(r.codiceAzienda));
    for (int i = 0; r.codiceAzienda != 0 && i < reparti->Conta(); ++i)
        mansioni += dati.DelReparto(reparti->Elemento(i)->GetCOD_REP());
    // DelReparto sorts only within a department, so the joined list has to be sorted again. Equal
    // names stay in the order of their departments.
    std::stable_sort(mansioni.begin(), mansioni.end(),
                     [](const Mansione &a, const Mansione &b) { return a.nome.localeAwareCompare(b.nome) < 0; });

    Griglia rischi;
    VORKAN_PROVA(rischi.Apri(doc, 3));
    // Row 1 is left alone. On each turn a row is added first and the current one written, so the
    // added row is the spare for the next job role.
    rischi.r = 2;
    for (const Mansione &m : mansioni) {
        VORKAN_PROVA(rischi.Aggiungi());
        QStringList nomi;
        for (TR_Rep_Man_Ris *ris : dati.Rischi(m))
            nomi << dati.nomi.Di<TR_RischioDipendente>(ris->GetCOD_RIS());
        std::sort(nomi.begin(), nomi.end());
        VORKAN_PROVA(rischi.Scrivi(1, m.nome));
        VORKAN_PROVA(rischi.Scrivi(3, nomi.join(u"\r\n"_qs)));
        rischi.Avanza();
    }
    // The cursor is on the spare row now. With two job roles on a table of 2 rows, rows 2 and 3
    // are written, r is 4, and row 4 is removed.
    if (!mansioni.isEmpty())
        VORKAN_PROVA(rischi.t.EliminaRiga(rischi.r));

    Griglia esami;
    VORKAN_PROVA(esami.Apri(doc, 4));
    for (qsizetype i = 0; i < mansioni.size(); ++i) {
        const Mansione &m = mansioni[i];
        VORKAN_PROVA(esami.Aggiungi());
        VORKAN_PROVA(esami.Scrivi(1, m.nome));
        esami.Avanza();
        const QList<Esame> lista = Esami(dati.Programma(m), dati.nomi);
        for (qsizetype k = 0; k < lista.size(); ++k) {
            VORKAN_PROVA(esami.Aggiungi());
            // The cursor has already moved on, so the job role's own row is r - 1. It becomes a
            // bold heading across both columns only when exams follow; a job role without exams
            // keeps a plain row.
            if (k == 0) {
                FormatoCella f;
                f.grassetto = true;
                f.allineamento = 1;
                VORKAN_PROVA(esami.t.FormattaRiga(esami.r - 1, f));
                VORKAN_PROVA(esami.t.UnisciCelle(esami.r - 1, 1, 2));
            }
            VORKAN_PROVA(esami.Scrivi(1, lista[k].nome));
            VORKAN_PROVA(esami.Scrivi(2, lista[k].periodicita));
            esami.Avanza();
        }
        // Leaves one empty row between job roles. On a table of one row, a role with two exams
        // fills rows 1 to 3 and leaves row 4 empty; r goes to 5, and the row added next lets the
        // following role start there.
        esami.Avanza();
        if (i + 1 < mansioni.size())
            VORKAN_PROVA(esami.Aggiungi());
    }
    // Removes the empty row left after the last job role, which has nothing to separate.
    if (!mansioni.isEmpty())
        VORKAN_PROVA(esami.EliminaUltime(1));

    Griglia visite;
    VORKAN_PROVA(visite.Apri(doc, 5));
    // Starts on the last row the table has. Each visit adds a row and then moves onto it, so no
    // spare row builds up and none has to be removed.
    visite.r = visite.t.ContaRighe();
    TRL_Visita lista(db);
    TFiltroVisita filtro;
    filtro.SetCOD_AZI(r.codiceAzienda);
    filtro.SetDAT_VIS_DA(r.inizioPeriodo);
    filtro.SetDAT_VIS_A(r.finePeriodo);
    if (r.codiceAzienda == 0 || !lista.Carica(filtro, u"DAT_VIS"_qs, false, false))
        return Esito::riuscito();
    // Counts the visits written, not those loaded, so the numbering has no gaps where a visit that
    // is not a medical one was skipped.
    int numero = 0;
    for (int i = 0; i < lista.Conta(); ++i) {
        TR_Visita *v = lista.Elemento(i);
        if (!v->IsVisitaMedica())
            continue;
        VORKAN_PROVA(visite.Aggiungi());
        visite.Avanza();
        TRL_Dipendente dip(db);
        TFiltroDipendente fd;
        fd.SetCodice(v->GetCOD_DIP());
        // The employee is loaded only to choose the wording of the judgement. When the load finds
        // nobody, the masculine form stays.
        const bool femmina = dip.Carica(fd, {}, true) && dip.GetCorrente()->GetSessoMF() == 2;
        VORKAN_PROVA(visite.Scrivi(1, QString::number(++numero)));
        VORKAN_PROVA(visite.Scrivi(2, QLocale().toString(v->GetDAT_VIS(), QLocale::ShortFormat)));
        VORKAN_PROVA(visite.Scrivi(3, GetDescrizioneTipoVisita(v->GetTIP_VIS())));
        VORKAN_PROVA(visite.Scrivi(4, v->GetMansione()->GetDESCRIZ()));
        VORKAN_PROVA(visite.Scrivi(5, GiudizioDi(v->GetIdoneita()->GetDESCRIZ(), femmina)));
    }
    return Esito::riuscito();
}

// Lists the tetanus vaccinations of one visit in a table nested inside the document's first one.
// Without a visit the table is left as it is.
Esito Tesserino54(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    if (IsClienteGalmesi())
        return Esito::riuscito();
    Griglia esterna;
    VORKAN_PROVA(esterna.Apri(doc, 1));
    // Not opened with Apri: the nested table is bound directly to its t, and the cursor is set by
    // hand further down.
    Griglia g;
    VORKAN_PROVA(esterna.t.TabellaAnnidata(2, 2, 1, g.t));
    TRL_Visita visite(db);
    TFiltroVisita filtro;
    filtro.SetCodice(r.codiceVisita);
    if (r.codiceVisita == 0 || !visite.Carica(filtro, {}, false, true))
        return Esito::riuscito();
    // No row is added in this filler, so the nested table has to hold a row, from the second on,
    // for each vaccination that will be listed.
    g.r = 2;
    TRL_Vis_Vaccinazione *vac = visite.GetCorrente()->GetVaccinazioni();
    for (int i = 0; i < vac->Conta(); ++i) {
        TR_Vis_Vaccinazione *v = vac->Elemento(i);
        const QString nome = v->GetVaccinazione()->GetDESCRIZ();
        // Compared in capitals on a fragment, so both "Tetano" and "Antitetanica" are found.
        if (!nome.toUpper().contains(u"TETAN"_qs))
            continue;
        VORKAN_PROVA(g.Scrivi(1, nome));
        // A vaccination without a valid date shows the text of GetPER_VAC in its place.
        VORKAN_PROVA(g.Scrivi(3, v->GetDAT_VAC().isValid() ? v->GetDAT_VAC().toString(u"dd/MM/yyyy"_qs)
                                                           : v->GetPER_VAC()));
        g.Avanza();
    }
    return Esito::riuscito();
}

// The five columns of the San Marino protocol from a programme and its risks.
struct Protocollo {
    // Entry i of rischi, esposizioni and riferimenti is the same risk, and entry i of esami and
    // periodicita the same exam. The two sets are independent and may differ in length.
    QStringList rischi, esposizioni, esami, periodicita, riferimenti;
};

// A template because the same columns are drawn either from an employee's programme and risks or
// from those of a visit, which are read through the same method names.
template<class P, class R> Protocollo ProtocolloDi(P *programma, R *rischi)
{
    Protocollo p;
    for (int i = 0; i < programma->Conta(); ++i) {
        auto *e = programma->Elemento(i);
        p.esami << FormattaMaiuscolaIniziale(e->GetEsame()->GetDESCRIZ());
        // An exam without a period still adds an empty entry; leaving it out would shift the
        // periods below it up by one line against their exams.
        p.periodicita << FormattaMaiuscolaIniziale(e->GetCOD_SCA() != 0 ? e->GetScadenza()->GetDESCRIZ() : QString());
    }
    for (int i = 0; i < rischi->Conta(); ++i) {
        auto *ris = rischi->Elemento(i);
        p.rischi << FormattaMaiuscolaIniziale(ris->GetRischio()->GetDESCRIZ());
        p.riferimenti << GetRiferimentoRischioDR(ris->GetRischio()->GetCOD_RIS_89_99(), true, false, false);
        QString esposizione;
        // The time is added only to an exposure that has a value. Unit "dB(A)", value "85", time
        // unit "ore" and time 8 give "dB(A) 85 ore : 8". A risk without a value adds an empty
        // entry, which keeps the lines level with the risks.
        if (!ris->GetVAL_RIS().trimmed().isEmpty()) {
            esposizione = ris->GetUnitaMisuraRischio()->GetDESCRIZ() + u' ' + ris->GetVAL_RIS().trimmed();
            if (ris->GetVAL_TEM() != 0)
                esposizione += u' ' + ris->GetUnitaMisuraTempo()->GetDESCRIZ() + u" : "_qs
                               + QString::number(ris->GetVAL_TEM());
        }
        p.esposizioni << esposizione;
    }
    return p;
}

Esito ScriviProtocollo(Griglia &g, const Protocollo &p)
{
    // The order has to follow headings 4 to 8 of ProtocolloSanMarino56, from "RISCHI" to "RIF. AL
    // DR 89/99", since the index alone decides the column.
    const QStringList *colonne[] = {&p.rischi, &p.esposizioni, &p.esami, &p.periodicita, &p.riferimenti};
    for (int c = 0; c < 5; ++c)
        VORKAN_PROVA(g.Scrivi(4 + c, colonne[c]->join(u"\r\n"_qs)));
    return Esito::riuscito();
}

// Writes for each department a title row, a heading row, one row per employee, a row for notes and
// a merged empty row. As in Protocollo61, one spare row is kept below the current one.
Esito ProtocolloSanMarino56(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *db)
{
    Griglia g;
    VORKAN_PROVA(g.Apri(doc, 1));
    VORKAN_PROVA(g.Aggiungi());
    FormatoCella grassetto;
    grassetto.grassetto = true;
    if (std::unique_ptr<TRL_Azienda> azienda = CaricaAzienda(r.codiceAzienda, db)) {
        std::unique_ptr<TRL_Reparto> reparti;
        VORKAN_PROVA(CaricaReparti(r.codiceAzienda, db, reparti));
        int scritti = 0;
        const QDate oggi = core::Oggi();
        for (int i = 0; i < reparti->Conta(); ++i) {
            TR_Reparto *rep = reparti->Elemento(i);
            if (rep->IsRepartoLicenziati())
                continue;
            ++scritti;
            VORKAN_PROVA(g.Unisci(1, 3));
            // Merging renumbers the cells of the row. Of the eight columns the first merge leaves
            // 6 cells, so cells 2 to 6 are the former columns 4 to 8. Swapping the two merges
            // would join other columns.
            VORKAN_PROVA(g.Unisci(2, 6));
            VORKAN_PROVA(g.Scrivi(1, u"Reparto / area di lavoro / gruppo mansioni"_qs, grassetto));
            VORKAN_PROVA(g.Scrivi(2, rep->GetDES_REP(), grassetto));
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();
            static const char16_t *intestazione[] = {
                u"Cod.\r\nISS", u"COGNOME\r\nNOME", u"MANSIONE", u"RISCHI", u"LIVELLI\r\nESPOSITIVI",
                u"ACCERTAMENTI\r\nSANITARI\r\n(comprese l'I.F.A)(*)", u"PERIODICITA'", u"RIF. AL DR 89/99"};
            for (int c = 0; c < 8; ++c)
                VORKAN_PROVA(g.Scrivi(c + 1, QString::fromUtf16(intestazione[c]), grassetto));
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();

            TRL_Dipendente dipendenti(db);
            TFiltroDipendente filtro;
            filtro.SetCOD_AZI(r.codiceAzienda);
            filtro.SetCOD_REP(rep->GetCOD_REP());
            if (!dipendenti.Carica(filtro, u"NOM_DIP"_qs, false) && !dipendenti.GetUltimoErrore().isEmpty())
                return Esito::fallito(MessaggioTabellaNonLetta(u"DIPENDENTI"_qs, dipendenti.GetUltimoErrore()));
            for (int k = 0; k < dipendenti.Conta(); ++k) {
                TR_Dipendente *d = dipendenti.Elemento(k);
                // Whoever has "LICENZ" in the description of their state, in whatever case, is
                // left out. The row has not been written at this point, so skipping leaves no gap.
                if (d->GetStatoDipendente()->GetDESCRIZ().toUpper().contains(u"LICENZ"_qs))
                    continue;
                VORKAN_PROVA(g.Scrivi(1, d->GetCOD_FIS()));
                VORKAN_PROVA(g.Scrivi(2, d->GetCOGNOME() + u"\r\n"_qs + d->GetNOM_DIP()));
                // The job role is the one of the history row valid today.
                VORKAN_PROVA(
                    g.Scrivi(3, FormattaMaiuscolaIniziale(d->GetStoricoAllaData(oggi)->GetMansione()->GetDESCRIZ())));
                // Without health surveillance only the exams' column gets a text, and the other
                // protocol columns stay empty. Otherwise the employee's own protocol comes before
                // the last visit's when the request asks for both; when it asks for neither,
                // columns 4 to 8 are not written.
                if (!d->GetSOR_SAN()) {
                    VORKAN_PROVA(g.Scrivi(6, u"Non soggetto a sorveglianza sanitaria"_qs));
                } else if (r.protocolloDaDipendente) {
                    VORKAN_PROVA(ScriviProtocollo(g, ProtocolloDi(d->GetPrgSrvSan(), d->GetRischi())));
                } else if (r.protocolloDaUltimaVisitaMedica) {
                    TRL_Visita *visite = d->GetVisite(true);
                    for (int v = 0; v < visite->Conta(); ++v) {
                        TR_Visita *visita = visite->Elemento(v);
                        // The loop stops at the first medical visit, so taking the latest one
                        // depends on the order in which GetVisite(true) returns them.
                        if (visita->IsVisitaMedica()) {
                            VORKAN_PROVA(
                                ScriviProtocollo(g, ProtocolloDi(visita->GetPrgSrvSan(), visita->GetRischi())));
                            break;
                        }
                    }
                }
                VORKAN_PROVA(g.Aggiungi());
                g.Avanza();
            }
            // Cell 1 stays separate for the word "Note", and the other seven columns become one
            // space beside it.
            VORKAN_PROVA(g.Unisci(2, 8));
            VORKAN_PROVA(g.Scrivi(1, u"Note"_qs));
            VORKAN_PROVA(g.Aggiungi());
            g.Avanza();
            VORKAN_PROVA(g.Unisci(1, 8));
            if (scritti < reparti->Conta()) {
                VORKAN_PROVA(g.Aggiungi());
                g.Avanza();
            }
        }
    }
    // For a company of a single department with one employee, on a table of one row, r ends at 5
    // of 6 rows: the merged row 5 and the spare row 6 are removed.
    return g.EliminaUltime(2);
}

// An amount of the invoice's table: the euro sign and "#,##0.00" in 10 characters.
QString ImportoFattura(Money importo) { return u"€"_qs + documents::FormattaImporto(importo).rightJustified(10); }
// A rate of 0 prints as "es.", a rate of 22 as "22%".
QString IvaFattura(int aliquota) { return aliquota == 0 ? u"es."_qs : QString::number(aliquota) + u'%'; }

// The invoice's lines from the third row of its first table: exams by description,
// inspections, services, the vaccinations as one line; the spare row last removed.
Esito Fattura85(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *)
{
    if (doc.ContaTabelle() == 0)
        return Esito::riuscito();
    Griglia g;
    VORKAN_PROVA(g.Apri(doc, 1));
    g.r = 3;
    // Writes one invoice line on the current row and leaves the cursor on a row that exists, so
    // the calls below can follow one another without caring about rows.
    const auto riga = [&g](const QString &testo, const QString &quantita, Money prezzo, Money importo,
                           int aliquota) -> Esito {
        VORKAN_PROVA(g.Scrivi(1, testo.toUpper()));
        VORKAN_PROVA(g.Scrivi(2, quantita));
        VORKAN_PROVA(g.Scrivi(3, ImportoFattura(prezzo)));
        VORKAN_PROVA(g.Scrivi(4, ImportoFattura(importo)));
        VORKAN_PROVA(g.Scrivi(5, IvaFattura(aliquota)));
        // Rows the table already has are used first, and one is added only when the current row is
        // the last. On a table of 3 rows the first line goes to row 3, row 4 is added, and r
        // becomes 4.
        if (g.r >= g.t.ContaRighe())
            VORKAN_PROVA(g.Aggiungi());
        g.Avanza();
        return Esito::riuscito();
    };
    QList<RigaFatturaModello> esami = r.righeEsami;
    // The request is constant, so a copy is sorted. The comparison is by character code, and exams
    // with the same text keep the order of the request.
    std::stable_sort(esami.begin(), esami.end(),
                     [](const RigaFatturaModello &x, const RigaFatturaModello &y) { return x.testo < y.testo; });
    for (const RigaFatturaModello &e : esami)
        VORKAN_PROVA(riga(e.testo, QString::number(e.quantita).rightJustified(3), e.prezzo, e.prezzo * e.quantita,
                          e.aliquotaIva));
    for (const RigaFatturaModello &s : r.righeSopralluoghi)
        VORKAN_PROVA(riga(s.testo, u"1"_qs.rightJustified(3), s.prezzo, s.prezzo, s.aliquotaIva));
    const bool senzaData = IsClienteVelmora();
    for (const RigaFatturaModello &s : r.righeServizi) {
        QString quantita;
        // A number takes precedence over hours, and with neither the quantity stays blank. A
        // number of 2 prints as "nr.  2", padded to three characters so that the figures line up.
        if (s.numero != 0)
            quantita = u"nr."_qs + QString::number(s.numero).rightJustified(3);
        else if (s.ore != 0)
            quantita = u"ore"_qs + documents::FormattaNumero(u"##.#"_qs, s.ore).rightJustified(3);
        VORKAN_PROVA(riga(senzaData ? s.testo : s.testo + u" del "_qs + s.data.toString(u"dd/MM/yyyy"_qs), quantita,
                          s.prezzo,
                          services::reports::ImportoRigaFattura(
                              s.prezzo, services::reports::QuantitaFattura(s.numero, s.ore)),
                          s.aliquotaIva));
    }
    // The vaccinations share one price and one rate, so their count is the quantity and the total
    // is that price times the count. No line is written when there are none.
    if (const int n = int(r.righeVaccinazioni.size()); n > 0)
        VORKAN_PROVA(riga(u"Vaccinazioni"_qs, QString::number(n).rightJustified(3), r.prezzoVaccinazione,
                          r.prezzoVaccinazione * n, r.aliquotaIvaVaccinazione));
    // The cursor has moved on after the last line, and the table's last row is removed as the
    // spare.
    return g.EliminaUltime(1);
}

// The receipt form's rows under the heading of its second table.
Esito RicevutaIdoneita113(TDocumentoWord &doc, const TRichiestaDocWord &r, Database *)
{
    Griglia g;
    VORKAN_PROVA(g.Apri(doc, 2));
    g.r = 2;
    // Puts a spare row below the first one to be written. On a table of 2 rows, one person is
    // written on row 2, the table grows to 4 rows, and the last two, both empty, are removed at
    // the end.
    VORKAN_PROVA(g.Aggiungi());
    for (const RigaFirmaRicevutaIdoneita &riga : r.righeFirmaRicevuta) {
        VORKAN_PROVA(g.Scrivi(1, riga.nome));
        VORKAN_PROVA(g.Scrivi(2, riga.dataNascita));
        VORKAN_PROVA(g.Scrivi(3, riga.mansione));
        VORKAN_PROVA(g.Scrivi(4, riga.dataVisita));
        VORKAN_PROVA(g.Aggiungi());
        g.Avanza();
    }
    // With nobody to list nothing is removed, and the form keeps its empty rows.
    return r.righeFirmaRicevuta.isEmpty() ? Esito::riuscito() : g.EliminaUltime(2);
}

using Personalizzazione = Esito (*)(TDocumentoWord &, const TRichiestaDocWord &, Database *);

// The fillers of the document types that have tables of their own.
const std::map<int, Personalizzazione> &Registro()
{
    // The key is the request's tipoDocumento. A new filler has to have the common signature, which
    // is why the invoice and the receipt accept a database they do not use; RighePreventivo comes
    // from its own header.
    static const std::map<int, Personalizzazione> registro = {
        {61, Protocollo61},
        {47, Relazione47},
        {54, Tesserino54},
        {56, ProtocolloSanMarino56},
        {85, Fattura85},
        {113, RicevutaIdoneita113},
        {116, RighePreventivo},
    };
    return registro;
}

} // namespace

Esito PersonalizzaDocumento(TDocumentoWord &documento, const TRichiestaDocWord &richiesta, Database *db)
{
    const auto it = Registro().find(richiesta.tipoDocumento);
    // A type without an entry is the normal case of a document with no tables to fill: it succeeds
    // and the document is not touched, so a caller may pass every type.
    return it == Registro().end() ? Esito::riuscito() : it->second(documento, richiesta, db);
}

} // namespace vorkan::documents
