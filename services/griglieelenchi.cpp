/*
 * Fills grid models with the lists of a doctor's companies, disabled employees, the visits of a
 * period, diagnoses and sent emails, and hands a grid's contents to a chart window. Each loader
 * builds a filter or a statement, reads the data and writes the rows in order; repeated company
 * and employee names are left blank in the visit and diagnosis lists, which therefore depend on
 * the sort. Failed loads return false, mostly with one empty row in the grid, but the list of
 * disabled employees leaves the grid as it was. The progress display and the registered chart
 * window are global state shared between calls.
 */
#include "services/griglieelenchi.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/termini.h"
#include "core/files/impostazioni.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_visita.h"
#include "records/company/azienda.h"
#include "records/company/email.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "services/registro.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace vorkan::services {

using namespace core;
using termini::StessoDipendente;

namespace {

// Null until a window is registered. The pointer is only borrowed: nothing here deletes it, so the
// registered object must outlive its use.
FinestraGrafico *g_finestraGrafico = nullptr;

const QString kFormatoData = u"dd/mm/yyyy"_qs;

// The cells are matched to the columns by position alone, so each list passed here must follow the
// order of its header.
void ScriviRiga(TModelloGriglia &g, int riga, const QStringList &celle)
{
    for (int c = 0; c < celle.size(); ++c)
        g.ImpostaTesto(riga, c, celle.at(c));
}

// The progress display of a list's rows, closed however the load ends.
class AvanzamentoGriglia
{
public:
    // The display is a single global one. Closing it first ends whatever another operation left
    // open before the new total is set.
    AvanzamentoGriglia(int totale, const QString &testo)
    {
        GetAvanzamento().Chiudi();
        GetAvanzamento().Apri(totale, testo);
    }
    // Runs on a normal end, an early return and an exception alike.
    ~AvanzamentoGriglia() { GetAvanzamento().Chiudi(); }
    // A copy would close the shared display when it is destroyed, while the load is still running.
    AvanzamentoGriglia(const AvanzamentoGriglia &) = delete;
    AvanzamentoGriglia &operator=(const AvanzamentoGriglia &) = delete;
};

// One line of the diagnoses list, in the order of its fields.
struct RigaDiagnosi {
    // The order of the fields is also the sort order of the list, because rows are compared
    // through the joined text of Testo.
    QString azienda, dipendente, nascita, codiceFiscale, diagnosi, data, invalidita;
    QString Testo() const
    {
        return QStringList{azienda, dipendente, nascita, codiceFiscale, diagnosi, data, invalidita}.join(u';');
    }
};

} // namespace

// An empty comune or an empty list of companies sets no limit. The filter narrows what is read,
// then each company is checked again in the loop.
bool CaricaGrigliaAziendeDottore(const QString &dottore, const QString &comune, bool layoutSanMarino,
                                 const QList<int> &aziende, TModelloGriglia &g, Database *db)
{
    // The layout changes only the headings of the second and last columns and the contents of the
    // last; the second is filled from GetPAR_IVA in both.
    g.ImpostaIntestazione(u"AZIENDE DEL DOTTOR \""_qs + dottore.toUpper() + u'"',
                          {u"Azienda"_qs, layoutSanMarino ? u"C.O.E."_qs : u"Partita IVA"_qs, u"Sede - Comune"_qs,
                           u"Sede - Indirizzo"_qs, u"Telefono"_qs, u"Fax"_qs, u"Email"_qs, u"PEC"_qs,
                           layoutSanMarino ? u"Dati Responsabile"_qs : u"Conservazione Cartelle"_qs});
    TFiltroAzienda filtro;
    filtro.SetATTIVA(true);
    filtro.SetMED_LAV(dottore);
    if (!comune.isEmpty())
        filtro.SetCOM_LEG(comune);
    records::TRL_Azienda lista(DatabaseOPredefinito(db));
    // A false result without an error text only means that nothing was found, and goes on to an
    // empty list. Only an error text makes the load fail.
    if (!lista.Carica(filtro, false) && !lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroServizi).noquote() << "Aziende del medico non lette:" << lista.GetUltimoErrore();
        g.AssicuraRigaVuota();
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const auto *a = static_cast<const records::TR_Azienda *>(lista.Elemento(i));
        // The filter finds the doctor in any of the five slots; this list counts the first three.
        if (a->GetMED_LAV() != dottore && a->GetMED_LA2() != dottore && a->GetMED_LA3() != dottore)
            continue;
        if (!aziende.isEmpty() && !aziende.contains(a->GetCOD_AZI()))
            continue;
        QString ultima;
        // The representative's name is followed by the mobile number, or by the telephone when
        // there is no mobile.
        if (layoutSanMarino)
            ultima = a->GetNOM_RAP() + u" - "_qs + (a->GetCEL_RAP().isEmpty() ? a->GetTEL_RAP() : a->GetCEL_RAP());
        else
            ultima = GetDescrizioneConservazioneCartelle(a->GetCON_CAR());
        ScriviRiga(g, g.AggiungiRiga(),
                   {a->GetNOM_AZI(), a->GetPAR_IVA(), a->GetCOM_LEG(), a->GetIND_LEG(), a->GetTEL_AZI(),
                    a->GetFAX_AZI(), a->GetEMAIL(), a->GetPEC(), ultima});
    }
    g.AssicuraRigaVuota();
    return true;
}

void ImpostaIntestazioneGrigliaInvalidi(TModelloGriglia &g)
{
    g.ImpostaIntestazione({},
                          {u"Ord."_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Reparto"_qs, u"Mansione"_qs,
                           u"Inv. Civile"_qs, u"Inv. INAIL"_qs, u"Inv. Militare"_qs, u"Inv. INPS"_qs,
                           u"Inv. Ass.Priv."_qs, u"Stato"_qs});
}

// False means both a failed query and no disabled employee; only the first is logged. In both
// cases the grid is not touched, header included, so a caller must not take its contents for a
// result.
bool CaricaGrigliaInvalidi(int azienda, TModelloGriglia &g, Database *db)
{
    QStringList esclusi;
    for (const char16_t *parola : StatiDipendenteEsclusi)
        esclusi << u" STATO_DIPENDENTE.DESCRIZ LIKE '"_qs + QString::fromUtf16(parola) + u"%'"_qs;
    // The tables are joined without outer joins, so an employee appears only if the department,
    // the job of the visit and the state are all found. At least one of the five grades must be
    // above zero.
    ComandoSql q(u"SELECT DIPENDENTI.COGNOME, DIPENDENTI.NOME, DIPENDENTI.DAT_NAS, REPARTI.DES_REP REPARTO,"
                 " MANSIONI.DESCRIZ MANSIONE, VIS_INVALIDITA.CIVILE, VIS_INVALIDITA.INAIL, VIS_INVALIDITA.MILITA,"
                 " VIS_INVALIDITA.INPS, VIS_INVALIDITA.ASS_PRI, STATO_DIPENDENTE.DESCRIZ STATO"
                 " FROM VISITE, VIS_INVALIDITA, DIPENDENTI, REPARTI, TABELLE MANSIONI, TABELLE STATO_DIPENDENTE"
                 // A visit is its code and company: an import can bring one code into two companies.
                 " WHERE VIS_INVALIDITA.COD_VIS = VISITE.COD_VIS AND VIS_INVALIDITA.COD_AZI = VISITE.COD_AZI"
                 " AND "_qs + StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs) + u" AND REPARTI.COD_REP = DIPENDENTI.COD_REP"
                 " AND MANSIONI.CODICE = VISITE.COD_MAN"
                 " AND MANSIONI.TABELLA = 'MANSIONI' AND STATO_DIPENDENTE.CODICE = DIPENDENTI.STATO"
                 " AND STATO_DIPENDENTE.TABELLA = 'STATO DEL DIPENDENTE'"
                 " AND (VIS_INVALIDITA.CIVILE > 0 OR VIS_INVALIDITA.INAIL > 0 OR VIS_INVALIDITA.MILITA > 0"
                 " OR VIS_INVALIDITA.INPS > 0 OR VIS_INVALIDITA.ASS_PRI > 0) AND NOT ("_qs
                 + esclusi.join(u" OR "_qs) + u')');
    // Company 0 means all companies.
    if (azienda != 0)
        q.Testo(u" AND VISITE.COD_AZI = "_qs).Parametro(azienda);
    // The grades of the latest visit the user sees.
    const VisibilitaVisite visibilita = VisibilitaUtenteCorrente();
    if (const ComandoSql regola = ClausolaVisiteVisibili(visibilita); !regola.isEmpty())
        q.Testo(u" AND "_qs).Accoda(regola);
    // Latest is meant for each exam: a later visit counts only if its COD_ESA is the same. The
    // grades must be on that latest visit, so with grades on 2 March and none on a visit of 5 May
    // for the same exam the employee is not listed. Adding 0 leaves the comparison as it is but
    // keeps Firebird from using an index on the date of V2.
    q.Testo(u" AND NOT EXISTS (SELECT * FROM VISITE V2 WHERE "_qs + StessoDipendente(u"V2"_qs, u"VISITE"_qs)
            + u" AND V2.COD_ESA = VISITE.COD_ESA AND V2.DAT_VIS + 0 > VISITE.DAT_VIS"_qs);
    // The later visit must be visible too. Otherwise one hidden from the user would cancel the
    // visible one, and the employee would vanish from the list.
    if (const ComandoSql regola = ClausolaVisiteVisibili(visibilita, u"V2"_qs); !regola.isEmpty())
        q.Testo(u" AND "_qs).Accoda(regola);
    q.Testo(u") ORDER BY COGNOME, NOME"_qs);
    fb::ResultSet rs;
    try {
        rs = DatabaseOPredefinito(db)->Seleziona(q);
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Griglia degli invalidi non caricata:" << e.messaggio();
        return false;
    }
    // Checked before the header is set, so an empty result leaves the grid alone.
    if (rs.ContaRighe() == 0)
        return false;
    ImpostaIntestazioneGrigliaInvalidi(g);
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        const Riga v(&rs, i);
        auto numero = [&](const char16_t *colonna) { return v.Testo(QString::fromUtf16(colonna)); };
        // The first cell, under "Ord.", is left blank on purpose of the layout; surname and name
        // share the second.
        ScriviRiga(g, g.AggiungiRiga(),
                   {QString(), v.Testo(u"COGNOME"_qs) + u' ' + v.Testo(u"NOME"_qs),
                    FormattaData(kFormatoData, true, v.Data(u"DAT_NAS"_qs)), v.Testo(u"REPARTO"_qs),
                    v.Testo(u"MANSIONE"_qs), numero(u"CIVILE"), numero(u"INAIL"), numero(u"MILITA"), numero(u"INPS"),
                    numero(u"ASS_PRI"), v.Testo(u"STATO"_qs)});
    }
    return true;
}

VariantiGrigliaVisite VariantiGrigliaVisiteInstallazione()
{
    // The values are assigned by position and must follow the order of the fields in
    // VariantiGrigliaVisite.
    return {IsClienteVelmar(), IsClienteVernaqua(false), InstallazionePiuDottori()};
}

// The header is not set here: the caller prepares the columns, which must match the variants.
// Columns 0 to 4 are always used, 5 with piuDottori and 6 only when vernaqua is set as well.
bool CaricaGrigliaVisite(int azienda, const QString &prefissoDottore, bool nonFatturate, const QDate &da,
                         const QDate &a, TModelloGriglia &g, const VariantiGrigliaVisite &v, Database *db)
{
    g.Svuota();
    TFiltroVisita filtro;
    filtro.SetDAT_VIS_DA(da);
    filtro.SetDAT_VIS_A(a);
    if (nonFatturate)
        filtro.SetStatoFatturazione(1);
    filtro.SetCOD_AZI(azienda);
    filtro.SetFIRMA(prefissoDottore);
    // Decides three things that must agree: the DES_STA column in the SELECT, the joins that
    // supply it and the cell in column 6.
    const bool sito = v.piuDottori && v.vernaqua;
    // The company's name, its health authority and the employee's site ride on the statement.
    ComandoSql q(u"SELECT DIPENDENTI.NOM_DIP, DIPENDENTI.DAT_NAS, ESAMI.DESCRIZ, VISITE.DAT_VIS, VISITE.COD_AZI,"
                 " VISITE.COD_DIP, VISITE.FIRMA, VISITE.TIP_VIS, AZIENDE.NOM_AZI"_qs);
    // A subquery with FIRST 1 gives one name at most, so several matching entries cannot multiply
    // the visit rows.
    if (v.velmar)
        q.Testo(u", (SELECT FIRST 1 ENTI.DES_ENT FROM ENTI WHERE ENTI.COD_ENT = AZIENDE.COD_ASL"
                " AND ENTI.TIP_ENT = 'AS') AS DES_ASL"_qs);
    if (sito)
        q.Testo(u", AZ_STABILIMENTI.DES_STA"_qs);
    // A visit needs its employee and its exam to be listed, while one whose company is missing
    // stays, without the company name.
    q.Testo(u" FROM VISITE INNER JOIN DIPENDENTI ON (VISITE.COD_DIP = DIPENDENTI.COD_DIP"
            " AND VISITE.COD_AZI = DIPENDENTI.COD_AZI)"
            " INNER JOIN TABELLE ESAMI ON (VISITE.COD_ESA = ESAMI.CODICE AND ESAMI.TABELLA = 'ESAMI')"
            " LEFT OUTER JOIN AZIENDE ON AZIENDE.COD_AZI = VISITE.COD_AZI"_qs);
    // The history keeps no department: the site is that of the employee's department.
    if (sito)
        q.Testo(u" LEFT OUTER JOIN REPARTI ON (REPARTI.COD_REP = DIPENDENTI.COD_REP"
                " AND REPARTI.COD_AZI = DIPENDENTI.COD_AZI)"
                " LEFT OUTER JOIN AZ_STABILIMENTI ON (AZ_STABILIMENTI.COD_STA = REPARTI.COD_STA"
                " AND AZ_STABILIMENTI.COD_AZI = REPARTI.COD_AZI)"_qs);
    const ComandoSql condizione = CondizioneFiltro(filtro);
    if (!condizione.isEmpty())
        q.Testo(u" WHERE "_qs).Accoda(condizione);
    // The employee's code after his name keeps namesakes' visits apart.
    q.Testo(u" ORDER BY VISITE.COD_AZI, DIPENDENTI.NOM_DIP, VISITE.COD_DIP, VISITE.DAT_VIS DESC, ESAMI.DESCRIZ"_qs);
    fb::ResultSet rs;
    try {
        rs = DatabaseOPredefinito(db)->Seleziona(q);
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Visite del periodo non caricate:" << e.messaggio();
        // No guard exists yet at this point, so a display already open would otherwise stay on
        // screen.
        GetAvanzamento().Chiudi();
        g.AssicuraRigaVuota();
        return false;
    }
    if (rs.ContaRighe() > 0) {
        // The guard lives until the end of this block and closes the display after the last row.
        AvanzamentoGriglia avanzamento(rs.ContaRighe(), u"Caricamento visite"_qs);
        // Empty at the start, so the first row differs from them whatever its codes are, zero
        // included.
        std::optional<qint64> aziendaPrecedente, dipendentePrecedente;
        for (int i = 0; i < rs.ContaRighe(); ++i) {
            const Riga riga(&rs, i);
            const int r = g.AggiungiRiga();
            const qint64 codiceAzienda = riga.Intero(u"COD_AZI"_qs);
            const qint64 codiceDipendente = riga.Intero(u"COD_DIP"_qs);
            // The name is written only on the first row of each company. This works because the
            // statement sorts by company first.
            if (aziendaPrecedente != codiceAzienda) {
                QString nome = riga.Testo(u"NOM_AZI"_qs);
                if (v.velmar)
                    nome += u"\n ("_qs + riga.Testo(u"DES_ASL"_qs) + u')';
                g.ImpostaTesto(r, 0, nome);
                aziendaPrecedente = codiceAzienda;
                // Employee codes repeat between companies. If company 1 ends with employee 5 and
                // company 2 starts with its own employee 5, without this reset the second one's
                // name and birth date would stay blank.
                dipendentePrecedente.reset();
            }
            // Name and birth date appear on the employee's first row, which holds the newest
            // visit; the older ones below leave them blank.
            if (dipendentePrecedente != codiceDipendente) {
                g.ImpostaTesto(r, 1, riga.Testo(u"NOM_DIP"_qs));
                g.ImpostaData(r, 2, riga.Data(u"DAT_NAS"_qs));
                dipendentePrecedente = codiceDipendente;
            }
            QString esame = riga.Testo(u"DESCRIZ"_qs);
            // Only the exact description gets the kind of visit in brackets; other exams are shown
            // as they are.
            if (v.vernaqua && esame == u"VISITA MEDICA"_qs)
                esame += u" ("_qs + GetDescrizioneTipoVisita(int(riga.Intero(u"TIP_VIS"_qs))) + u')';
            g.ImpostaTesto(r, 3, esame);
            g.ImpostaData(r, 4, riga.Data(u"DAT_VIS"_qs));
            if (v.piuDottori) {
                g.ImpostaTesto(r, 5, riga.Testo(u"FIRMA"_qs));
                if (sito)
                    g.ImpostaTesto(r, 6, riga.Testo(u"DES_STA"_qs));
            }
            GetAvanzamento().Aggiorna(1);
        }
    } else {
        GetAvanzamento().Chiudi();
    }
    g.AssicuraRigaVuota();
    return true;
}

// Works in two reads: the diagnoses, then the data of their visits in one statement. The two are
// matched by company and visit code, sorted in memory and written with the repeated values left
// out.
bool CaricaGrigliaDiagnosi(int azienda, TModelloGriglia &g, int raggruppamento, const QDate &da, const QDate &a,
                           Database *db)
{
    g.Svuota();
    // An unknown grouping gives an empty list and true, without reading the database.
    if (raggruppamento != 0 && raggruppamento != 1) {
        g.AssicuraRigaVuota();
        return true;
    }
    Database *d = DatabaseOPredefinito(db);
    TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetDAT_VIS_DA(da);
    filtro.SetDAT_VIS_A(a);
    filtro.SetConDiagnosi(true);
    records::TRL_Vis_Dia_Pri diagnosi(d);
    // As for the companies, false without an error text means no diagnoses and is not a failure.
    if (!diagnosi.CaricaPerVisita(filtro, u"COD_AZI, COD_VIS"_qs, false) && !diagnosi.GetUltimoErrore().isEmpty()) {
        qCWarning(registroServizi).noquote() << "Diagnosi non lette:" << diagnosi.GetUltimoErrore();
        g.AssicuraRigaVuota();
        return false;
    }
    // The visits of those diagnoses with their company, employee and grades, read at once.
    QHash<QPair<qint64, qint64>, RigaDiagnosi> visite;
    // Without diagnoses there is nothing to match, and the second statement is skipped.
    if (diagnosi.Conta() > 0) {
        ComandoSql q(u"SELECT VISITE.COD_VIS, VISITE.COD_AZI, VISITE.DAT_VIS, AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP,"
                     " DIPENDENTI.DAT_NAS, DIPENDENTI.COD_FIS, VIS_INVALIDITA.INAIL, VIS_INVALIDITA.INPS FROM VISITE"
                     " LEFT OUTER JOIN AZIENDE ON AZIENDE.COD_AZI = VISITE.COD_AZI"
                     " LEFT OUTER JOIN DIPENDENTI ON (DIPENDENTI.COD_DIP = VISITE.COD_DIP"
                     " AND DIPENDENTI.COD_AZI = VISITE.COD_AZI)"
                     " LEFT OUTER JOIN VIS_INVALIDITA ON (VIS_INVALIDITA.COD_VIS = VISITE.COD_VIS"
                     " AND VIS_INVALIDITA.COD_AZI = VISITE.COD_AZI)"
                     " WHERE EXISTS (SELECT * FROM VIS_DIA_PRI WHERE VIS_DIA_PRI.COD_VIS = VISITE.COD_VIS"
                     " AND VIS_DIA_PRI.COD_AZI = VISITE.COD_AZI AND VIS_DIA_PRI.DIA_PRI <> '')"_qs);
        // Same company and period as the first filter. The condition on the diagnosis is not
        // repeated here, because the EXISTS already asks for a non-empty one.
        TFiltroVisita periodo;
        periodo.SetCOD_AZI(azienda);
        periodo.SetDAT_VIS_DA(da);
        periodo.SetDAT_VIS_A(a);
        const ComandoSql condizione = CondizioneFiltro(periodo);
        if (!condizione.isEmpty())
            q.Testo(u" AND "_qs).Accoda(condizione);
        try {
            (void)d->SelezionaPerRiga(q, [&](const fb::ResultSet &rs) {
                const Riga v(&rs, 0);
                // The key needs both codes, as a visit code alone can belong to two companies. The
                // entry is created on first access, and a second row for the same visit overwrites
                // it.
                RigaDiagnosi &riga = visite[{v.Intero(u"COD_AZI"_qs), v.Intero(u"COD_VIS"_qs)}];
                riga.azienda = v.Testo(u"NOM_AZI"_qs);
                riga.dipendente = v.Testo(u"NOM_DIP"_qs);
                riga.nascita = FormattaData(kFormatoData, true, v.Data(u"DAT_NAS"_qs));
                riga.codiceFiscale = v.Testo(u"COD_FIS"_qs);
                riga.data = FormattaData(kFormatoData, true, v.Data(u"DAT_VIS"_qs));
                // Both grades go into one cell, for example "Inail 30 Inps 0".
                riga.invalidita = u"Inail "_qs + v.Testo(u"INAIL"_qs) + u" Inps "_qs + v.Testo(u"INPS"_qs);
            });
        } catch (const fb::Error &e) {
            qCWarning(registroServizi).noquote() << "Visite delle diagnosi non lette:" << e.messaggio();
            g.AssicuraRigaVuota();
            return false;
        }
    }
    std::vector<RigaDiagnosi> righe;
    righe.reserve(size_t(diagnosi.Conta()));
    for (int i = 0; i < diagnosi.Conta(); ++i) {
        const records::TR_Vis_Dia_Pri *p = diagnosi.Elemento(i);
        const auto visita = visite.constFind({p->GetCOD_AZI(), p->GetCOD_VIS()});
        // Without a period the diagnoses are read by company alone: those of the visits
        // the user does not see stay out.
        if (visita == visite.cend() && !filtro.GetVisibilita().IsTutte())
            continue;
        // For a user who sees all visits, a diagnosis whose visit was not found is still listed,
        // with only its own text filled in. The copy is needed because several diagnoses can share
        // one visit.
        RigaDiagnosi riga = visita == visite.cend() ? RigaDiagnosi() : *visita;
        riga.diagnosi = p->GetDIA_PRI();
        righe.push_back(std::move(riga));
    }
    // Sorted as whole lines, as the list has always been; the fields stay apart so that a
    // text holding the separator does not split.
    std::stable_sort(righe.begin(), righe.end(), [](const RigaDiagnosi &x, const RigaDiagnosi &y) {
        // Company comes first, then employee, and so on through the fields, ignoring case. Dates
        // compare as text, day first: 01/12/1980 comes before 02/01/1970. Equal lines keep the
        // order in which they were read.
        return QString::compare(x.Testo(), y.Testo(), Qt::CaseInsensitive) < 0;
    });
    // Points into righe at the row written before, so the vector must not change during the loop.
    const RigaDiagnosi *sopra = nullptr;
    for (const RigaDiagnosi &riga : righe) {
        const int r = g.AggiungiRiga();
        // The first row has nothing above it and always starts a company.
        const bool nuovaAzienda = !sopra || sopra->azienda != riga.azienda;
        if (nuovaAzienda)
            g.ImpostaTesto(r, 0, riga.azienda);
        // The groupings differ in what a repeated employee shows. For two diagnoses of the same
        // person, 0 leaves name, birth date and tax code blank on the second row, while 1 blanks
        // only the name and repeats the other two.
        if (raggruppamento == 0) {
            if (!sopra || sopra->dipendente != riga.dipendente || sopra->nascita != riga.nascita
                || sopra->codiceFiscale != riga.codiceFiscale) {
                g.ImpostaTesto(r, 1, riga.dipendente);
                g.ImpostaTesto(r, 2, riga.nascita);
                g.ImpostaTesto(r, 3, riga.codiceFiscale);
            }
        } else {
            // The order of the test matters: on the first row nuovaAzienda is true and sopra,
            // still null, is not read.
            if (nuovaAzienda || sopra->dipendente != riga.dipendente)
                g.ImpostaTesto(r, 1, riga.dipendente);
            g.ImpostaTesto(r, 2, riga.nascita);
            g.ImpostaTesto(r, 3, riga.codiceFiscale);
        }
        g.ImpostaTesto(r, 4, riga.diagnosi);
        g.ImpostaTesto(r, 5, riga.data);
        g.ImpostaTesto(r, 6, riga.invalidita);
        sopra = &riga;
    }
    g.AssicuraRigaVuota();
    return true;
}

// The three numbers go to the filter as they are; the rows follow the order in which the list
// returns them.
bool CaricaGrigliaEmail(TModelloGriglia &g, int tipoDestinatario, int azienda, int dipendente, Database *db)
{
    g.ImpostaIntestazione({}, {u"Data"_qs, u"Ora"_qs, u"Tipo Email"_qs, u"Email Destinatario"_qs, u"Oggetto"_qs});
    TFiltroEmail filtro;
    filtro.SetTIP_DST(tipoDestinatario);
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_DIP(dipendente);
    records::TListaEmail lista(db);
    // Here every false counts as a failure, and this function logs nothing itself.
    if (!lista.Carica(filtro)) {
        g.AssicuraRigaVuota();
        return false;
    }
    for (int i = 0; i < lista.Conta(); ++i) {
        const records::TEmail *e = lista.GetItem(i);
        // Kinds other than 1 and 2 leave the cell blank.
        const QString tipo = e->GetTIP_EMA() == 1 ? u"Scadenze"_qs
            : e->GetTIP_EMA() == 2                ? u"Documentazione"_qs
                                                  : QString();
        const int r = g.AggiungiRiga();
        ScriviRiga(g, r,
                   {FormattaData(kFormatoData, true, e->GetDT_INVI()), e->GetORA_INV(), tipo, e->GetIND_DST(),
                    e->GetOGGETTO()});
        // The date is stored next to its text, because days written as dd/mm/yyyy do not compare
        // in time order.
        g.ImpostaDato(r, 0, RuoloData, e->GetDT_INVI());
    }
    g.AssicuraRigaVuota();
    return true;
}

// A new registration replaces the previous one, and null removes it. Nothing is deleted.
void RegistraFinestraGrafico(FinestraGrafico *implementazione) { g_finestraGrafico = implementazione; }

FinestraGrafico *GetFinestraGrafico() { return g_finestraGrafico; }

// Column 0 is the label, column 1 the first value and column 2, when present, the second. Further
// columns are ignored.
std::vector<PuntoGrafico> PuntiDaGriglia(const TModelloGriglia &g)
{
    std::vector<PuntoGrafico> punti;
    const bool due = g.columnCount() >= 3;
    for (int r = 0; r < g.rowCount(); ++r) {
        // The empty row that fills a grid without data would otherwise become a point with no
        // label and the value 0.
        if (g.RigaVuota(r))
            continue;
        PuntoGrafico p;
        p.etichetta = g.Testo(r, 0);
        // Spaces around the number are accepted: " 12 " gives 12. A text that is not a whole
        // number, or is empty, gives 0.
        p.valore1 = g.Testo(r, 1).trimmed().toLongLong();
        if (due)
            p.valore2 = g.Testo(r, 2).trimmed().toLongLong();
        punti.push_back(p);
    }
    return punti;
}

// Returns false, showing nothing, when no window has been registered.
bool MostraGraficoDaGriglia(const TModelloGriglia &g, bool flag1, bool flag2, const QString &titolo)
{
    if (!g_finestraGrafico)
        return false;
    // The test on three columns must stay the same as in PuntiDaGriglia: it tells the window
    // whether the points carry a second value.
    g_finestraGrafico->Mostra(PuntiDaGriglia(g), g.columnCount() >= 3, flag1, flag2, titolo);
    return true;
}

} // namespace vorkan::services
