/*
 * Builds the company's surveillance list as a grid of texts plus a separate list of merged cells.
 * Genera writes the headings, then a title row per department and a block of rows per employee,
 * whose left and right columns are merged over the block's height. Rows are only ever appended, so
 * a block must be finished before the next begins. Voci keeps the first failed description lookup,
 * which Genera checks after each employee. When Genera fails, the rows written so far stay in the
 * grid.
 */
#include "forms/registry/elencodipendentitosvani.h"

#include "core/base/codici.h"
#include "core/base/date.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <QColor>
#include <QFont>

#include <algorithm>
#include <memory>

namespace vorkan::forms {

using core::Esito;
using core::TipoTabella;

namespace {

// Grey marks what has expired, silver a next visit that falls within the control period.
const QColor kGrigio(128, 128, 128);
const QColor kArgento(192, 192, 192);
const QString kVisitaMedica = u"VISITA MEDICA"_qs;
// The break tag puts the date on its own line where the cell is shown as rich text.
const QString kScaduta = u"IDONEITA' SCADUTA<BR>"_qs;
// Matched as parts of the upper-cased vaccination name, so these must stay in capitals; a name
// that holds two of them is considered for both.
const QStringList kVaccini = {u"TETAN"_qs, u"EPATITE A"_qs, u"EPATITE B"_qs, u"ROSOLIA"_qs};
// The columns with one value per employee; columns 4 to 8 change from row to row and are left
// unmerged.
constexpr int kColonneUnite[] = {0, 1, 2, 3, 9, 10};

QString Data(const QDate &d) { return core::FormattaData(u"dd/mm/yyyy"_qs, true, d); }

// With 0 points the default font size is kept.
QFont Grassetto(int punti = 0)
{
    QFont f;
    f.setBold(true);
    if (punti > 0)
        f.setPointSize(punti);
    return f;
}

// The code tables read once for the whole list.
class Voci
{
public:
    explicit Voci(core::Database *db)
        : m_cache(db)
    { }
    // The description; a table that cannot be read stops the list.
    QString operator()(TipoTabella tipo, int codice)
    {
        // A failed lookup gives an empty text and the work goes on; only the first error is kept,
        // so later ones do not hide the cause.
        QString errore;
        const std::optional<QString> d = m_cache.Descrizione(int(tipo), codice, errore);
        if (!d && m_errore.isEmpty())
            m_errore = errore;
        return d.value_or(QString());
    }
    const QString &Errore() const { return m_errore; }

private:
    records::CacheVoci m_cache;
    QString m_errore;
};

// One employee's block of rows from its first row.
class Blocco
{
public:
    Blocco(services::TModelloGriglia &g, int prima)
        : m_g(g)
        , m_prima(prima)
        , m_ultima(prima)
    {
        // Makes the first row exist at once, so the employee's own cells can be written straight
        // away.
        riga(prima);
    }
    int Prima() const { return m_prima; }
    int Ultima() const { return m_ultima; }
    // The row, added when the block does not reach it yet.
    int riga(int r)
    {
        // With 5 rows in the grid, asking for row 5 adds one row and asking for row 6 adds two.
        // Cells must be written only after this call, which also extends the block for the final
        // merge.
        while (m_g.rowCount() <= r)
            (void)m_g.AggiungiRiga();
        m_ultima = std::max(m_ultima, r);
        return r;
    }

private:
    services::TModelloGriglia &m_g;
    int m_prima;
    int m_ultima;
};

} // namespace

ElencoDipendentiTosvani::ElencoDipendentiTosvani(int codiceAzienda, core::Database *db)
    : m_azienda(codiceAzienda)
    , m_db(db)
{ }

void ElencoDipendentiTosvani::CopiaPerEsportazione(services::TModelloGriglia &copia) const
{
    QStringList titoli;
    // Row 0 becomes the heading of the copy, so the loop over the rows starts at 1.
    for (int c = 0; c < kColonne; ++c)
        titoli << m_griglia.Testo(0, c);
    copia.ImpostaIntestazione({}, titoli);
    for (int r = 1; r < m_griglia.rowCount(); ++r)
        copia.CopiaCelle(copia.AggiungiRiga(), m_griglia, r, 0, kColonne - 1);
}

Esito ElencoDipendentiTosvani::Genera(const OpzioniElencoDipendenti &opzioni)
{
    services::TModelloGriglia &g = m_griglia;
    // The column titles are left blank because the visible headings are ordinary rows of the grid.
    // The merges are cleared with it, as their positions refer to the previous rows.
    g.ImpostaIntestazione({}, QStringList(kColonne, QString()));
    m_unioni.clear();
    const QDate oggi = opzioni.oggi;

    records::TRL_Azienda aziende(m_db);
    core::TFiltroAzienda filtroAzienda;
    filtroAzienda.SetCodice(m_azienda);
    // A company that does not exist also ends here, so Elemento(0) below has a record.
    if (!aziende.Carica(filtroAzienda, true))
        return Esito::fallito(u"L'azienda non è stata trovata in archivio."_qs, aziende.GetUltimoErrore());
    const records::TR_Azienda &azienda = *aziende.Elemento(0);
    for (int r = 0; r < kRigheFisse; ++r)
        (void)g.AggiungiRiga();
    g.ImpostaTesto(0, 0, azienda.GetNOM_AZI());
    g.ImpostaDato(0, 0, Qt::FontRole, Grassetto(11));
    g.ImpostaTesto(1, 0, azienda.GetCOM_LEG() + u" ("_qs + azienda.GetPRO_LEG() + u") "_qs + azienda.GetIND_LEG());
    m_unioni << UnioneCelle{0, 0, 1, kColonne} << UnioneCelle{1, 0, 1, kColonne};
    // One title per column; the three blanks are columns 5 to 7, covered by the merge that starts
    // at column 4.
    const QStringList titoli = {u"Nominativo"_qs, u"Mansione"_qs, u"Ult.Vis."_qs, u"Pros. Vis."_qs,
                                u"Programma Sorveglianza Sanitaria"_qs, {}, {}, {}, u"Note Esame"_qs,
                                u"Idoneita'"_qs, u"Note Idoneita'"_qs};
    for (int c = 0; c < kColonne; ++c)
        g.ImpostaTesto(2, c, titoli[c]);
    m_unioni << UnioneCelle{2, 4, 1, 4};

    records::TRL_Reparto reparti(m_db);
    core::TFiltroReparto filtroReparti;
    filtroReparti.SetCOD_AZI(m_azienda);
    // False without an error text means that there are no departments: the list is then complete
    // with its headings alone.
    if (!reparti.Carica(filtroReparti, false)) {
        if (!reparti.GetUltimoErrore().isEmpty())
            return Esito::fallito(u"Errore durante la lettura dei dati."_qs, reparti.GetUltimoErrore());
        return {};
    }
    // Created outside the loops so that descriptions and expiry rules are shared by all
    // departments and employees.
    Voci voci(m_db);
    auto regole = std::make_shared<records::RegoleScadenzaVaccinazioni>(m_db);

    for (int nr = 0; nr < reparti.Conta(); ++nr) {
        const records::TR_Reparto &reparto = *reparti.Elemento(nr);
        // Written before the employees are read, so a department without any still shows its
        // title.
        const int rigaReparto = g.AggiungiRiga();
        g.ImpostaTesto(rigaReparto, 0, reparto.GetDES_REP());
        g.ImpostaDato(rigaReparto, 0, Qt::FontRole, Grassetto(10));
        m_unioni << UnioneCelle{rigaReparto, 0, 1, kColonne};

        records::TRL_Dipendente dipendenti(m_db);
        core::TFiltroDipendente filtro;
        filtro.SetCOD_AZI(m_azienda);
        filtro.SetCOD_REP(reparto.GetCOD_REP());
        filtro.SetSoloAttivi(!opzioni.includiLicenziati);
        std::vector<std::unique_ptr<records::TR_Dip_Storico>> storici;
        // No employees is not an error. Otherwise storici is filled with the records valid on the
        // day of the list, and the loop below takes the one at the employee's own index.
        if (!dipendenti.Carica(filtro, {}, false)) {
            if (!dipendenti.GetUltimoErrore().isEmpty())
                return Esito::fallito(u"Errore durante la lettura dei dati."_qs, dipendenti.GetUltimoErrore());
        } else if (!dipendenti.CaricaStoriciAllaData(oggi, storici)) {
            return Esito::fallito(u"Errore durante la lettura dei dati."_qs, dipendenti.GetUltimoErrore());
        }
        for (int nd = 0; nd < dipendenti.Conta(); ++nd) {
            records::TR_Dipendente &d = *dipendenti.Elemento(nd);
            const records::TR_Dip_Storico &storico = *storici[size_t(nd)];
            Blocco blocco(g, g.rowCount());
            const int prima = blocco.Prima();

            g.ImpostaTesto(prima, 0, d.GetNOM_DIP());
            QString mansione = voci(TipoTabella::Mansione, storico.GetMANSION());
            if (!storico.GetULT_DES_MAN().isEmpty())
                mansione += u' ' + storico.GetULT_DES_MAN();
            g.ImpostaTesto(prima, 1, mansione);

            // The visits once, newest first: the last medical visit and the exams come from them.
            records::TRL_Visita *visite = d.GetVisite(true);
            // An employee may have no visits; an empty list stops the work only when an error text
            // comes with it.
            if (!d.GetUltimoErrore().isEmpty() && visite->Conta() == 0)
                return Esito::fallito(u"Errore durante la lettura dei dati."_qs, d.GetUltimoErrore());
            const auto esame = [&](const records::TR_Visita &v) { return voci(TipoTabella::Esame, v.GetCOD_ESA()); };
            const records::TR_Visita *ultima = nullptr;
            // The visits run from newest to oldest, so the first match is the latest medical
            // visit.
            for (int i = 0; i < visite->Conta() && !ultima; ++i)
                if (esame(*visite->Elemento(i)) == kVisitaMedica)
                    ultima = visite->Elemento(i);
            const QDate scadenza = ultima ? ultima->GetDAT_SCAD() : QDate();
            g.ImpostaTesto(prima, 2, ultima ? Data(ultima->GetDAT_VIS()) : QString());
            // Without a medical visit the date is null and counts as expired. A visit due today is
            // not: with today the 10th, the 9th is expired and the 10th is not.
            const bool scaduta = core::IsDataZero(scadenza) || oggi > scadenza;
            if (scaduta) {
                g.ImpostaTesto(prima, 3, kScaduta + Data(scadenza));
                g.ImpostaDato(prima, 3, Qt::BackgroundRole, kGrigio);
                g.ImpostaDato(prima, 3, Qt::FontRole, Grassetto());
            } else {
                g.ImpostaTesto(prima, 3, Data(scadenza));
            }
            if (ultima) {
                g.ImpostaTesto(prima, 9, voci(TipoTabella::Idoneita, ultima->GetIDONEIT()));
                g.ImpostaTesto(prima, 10, ultima->GetNOT_IDO_NEW());
            }

            // Without a visit only the exam's name is written, which shows a programme exam that
            // has no result yet.
            const auto scriviEsame = [&](int riga, const QString &nome, const records::TR_Visita *v) {
                g.ImpostaTesto(riga, 4, nome);
                if (!v)
                    return;
                g.ImpostaTesto(riga, 5, Data(v->GetDAT_VIS()));
                g.ImpostaTesto(riga, 6, voci(TipoTabella::Scadenza, v->GetCOD_SCA()));
                g.ImpostaTesto(riga, 7, v->GetVAL_RIS());
                g.ImpostaTesto(riga, 8, v->GetNOTE());
            };
            // Programme exams by name; the first on the block's first row.
            records::TRL_Dip_Prg_Srv_San *programma = d.GetPrgSrvSan();
            if (!d.GetUltimoErrore().isEmpty() && programma->Conta() == 0)
                return Esito::fallito(u"Errore durante la lettura dei dati."_qs, d.GetUltimoErrore());
            QList<std::pair<QString, int>> esami;
            for (int i = 0; i < programma->Conta(); ++i) {
                const int codice = programma->Elemento(i)->GetCOD_ESA();
                esami.append({voci(TipoTabella::Esame, codice).toUpper(), codice});
            }
            // Exams with the same name keep the order they have in the programme.
            std::stable_sort(esami.begin(), esami.end(),
                             [](const auto &a, const auto &b) { return a.first < b.first; });
            QStringList fatti;
            int prossima = prima;
            for (const auto &[nome, codice] : esami) {
                // Again the first match is the newest, here by code and not by name.
                const records::TR_Visita *v = nullptr;
                for (int i = 0; i < visite->Conta() && !v; ++i)
                    if (visite->Elemento(i)->GetCOD_ESA() == codice)
                        v = visite->Elemento(i);
                scriviEsame(blocco.riga(prossima++), nome, v);
                // Only names with a visit are noted, so a visit filed under another code with the
                // same name can still appear among the other exams.
                if (v)
                    fatti << nome;
            }
            // Other exams within a month of the last medical visit; the medical visits
            // themselves are the block's own columns.
            fatti << kVisitaMedica;
            if (ultima) {
                // Both ends are included, and addMonths falls back to the last day of a shorter
                // month: a visit on 31 March covers the end of February to 30 April.
                const QDate da = ultima->GetDAT_VIS().addMonths(-1), a = ultima->GetDAT_VIS().addMonths(1);
                for (int i = 0; i < visite->Conta(); ++i) {
                    const records::TR_Visita &v = *visite->Elemento(i);
                    const QString nome = esame(v).toUpper();
                    if (v.GetDAT_VIS() < da || v.GetDAT_VIS() > a || fatti.contains(nome, Qt::CaseInsensitive))
                        continue;
                    scriviEsame(blocco.riga(prossima++), nome, &v);
                }
            }
            // An exam row on the first row marks a next visit within the control period.
            if (prossima > prima && !scaduta && !core::IsDataZero(scadenza) && scadenza <= opzioni.controllo) {
                g.ImpostaDato(prima, 3, Qt::BackgroundRole, kArgento);
                g.ImpostaDato(prima, 3, Qt::FontRole, Grassetto());
            }
            // Of each vaccine, the vaccination of the last medical visit that expires last.
            if (ultima) {
                records::TRL_Vis_Vaccinazione vaccinazioni(m_db);
                core::TFiltroVisita filtroVisita;
                filtroVisita.SetCodice(ultima->GetCOD_VIS());
                filtroVisita.SetCOD_AZI(ultima->GetCOD_AZI());
                if (!vaccinazioni.CaricaPerVisita(filtroVisita, false) && !vaccinazioni.GetUltimoErrore().isEmpty())
                    return Esito::fallito(u"Errore durante la lettura dei dati."_qs, vaccinazioni.GetUltimoErrore());
                // Vaccinations never use the block's first row. With the block at row 7, no exam
                // rows gives row 8, while three exam rows (7 to 9) give row 10.
                int riga = std::max(prossima, prima + 1);
                for (const QString &parola : kVaccini) {
                    QString descrizione;
                    QDate scade;
                    // One whose expiry is not known may be the latest: it is the one shown.
                    QString nonNota;
                    for (int i = 0; i < vaccinazioni.Conta(); ++i) {
                        records::TR_Vis_Vaccinazione &vac = *vaccinazioni.Elemento(i);
                        const QString nome = voci(TipoTabella::Vaccinazione, vac.GetCOD_VAC());
                        if (!nome.toUpper().contains(parola))
                            continue;
                        // The shared rules must be handed over before the expiry is calculated.
                        vac.UsaRegoleScadenza(regole);
                        const records::ScadenzaCalcolata s = vac.CalcolaScadenza();
                        if (s.regolaNonDisponibile && nonNota.isEmpty())
                            nonNota = nome;
                        // The first match is taken even without a date, so that there is a name to
                        // show; a later expiry then replaces it.
                        if (descrizione.isEmpty() || s.data > scade) {
                            descrizione = nome;
                            scade = s.data;
                        }
                    }
                    // An unknown expiry wins over any known date, and the row carries the notice
                    // in place of a date.
                    if (!nonNota.isEmpty()) {
                        blocco.riga(riga);
                        g.ImpostaTesto(riga, 4, nonNota);
                        g.ImpostaTesto(riga, 5, QString::fromUtf16(records::kRegolaNonDisponibile));
                        ++riga;
                        continue;
                    }
                    // Covers both no matching vaccination and one without an expiry date: neither
                    // gets a row.
                    if (core::IsDataZero(scade))
                        continue;
                    blocco.riga(riga);
                    g.ImpostaTesto(riga, 4, descrizione);
                    g.ImpostaTesto(riga, 5, u"sc. "_qs + Data(scade));
                    if (scade < oggi)
                        for (int c : {4, 5}) {
                            g.ImpostaDato(riga, c, Qt::BackgroundRole, kGrigio);
                            g.ImpostaDato(riga, c, Qt::FontRole, Grassetto());
                        }
                    ++riga;
                }
            }
            // Checked once the employee's block is written, because the lookups themselves only
            // return an empty text.
            if (!voci.Errore().isEmpty())
                return Esito::fallito(u"Errore durante la lettura dei dati."_qs, voci.Errore());
            // A single row needs no merge. A block from row 7 to row 10 merges 4 rows in each of
            // these columns.
            if (blocco.Ultima() > prima)
                for (int c : kColonneUnite)
                    m_unioni << UnioneCelle{prima, c, blocco.Ultima() - prima + 1, 1};
            if (opzioni.avanzamento)
                opzioni.avanzamento(nr + 1, reparti.Conta(), nd + 1, dipendenti.Conta());
        }
        // The employee loop did not run, so the progress of an empty department is reported here,
        // with zeros.
        if (dipendenti.Conta() == 0 && opzioni.avanzamento)
            opzioni.avanzamento(nr + 1, reparti.Conta(), 0, 0);
    }
    return {};
}

} // namespace vorkan::forms
