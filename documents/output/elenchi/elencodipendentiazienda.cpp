/*
 * Builds the printed list of a company's employees in two grids: a first one loaded by the shared
 * employee service, whose cells the print options overwrite, and a second one with just the
 * printed columns, the running number and the group headings. The replacement texts come from
 * reads made once for the whole company at the first employee who needs them, then looked up by
 * employee code. Those reads log their failure and go on; a check that spans the whole build turns
 * any failed read into an error and no document. Grouping, numbering and accent removal happen on
 * the second grid, in that order.
 */
#include "documents/output/elenchi/elencodipendentiazienda.h"

#include "core/base/codici.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/base/notificatore.h"
#include "core/db/comandosql.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/visibilitavisite.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/elenchi/documentoelenco.h"
#include "documents/output/widgets/f_filtrostampaelencodipendenti.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"

#include <QHash>
#include <QLoggingCategory>

namespace vorkan::documents {

namespace {

// The category of the warnings for reads that fail while a list is being filled.
Q_LOGGING_CATEGORY(registroElenco, "vorkan.documents.elenchi")

// The columns of the loaded list (services::ImpostaIntestazioneGrigliaDipendenti).
enum ColonnaCaricata : int {
    // These positions must follow the loader's layout: cells are read and replaced by number.
    // Column 8, the next visit, has no name here and is reached as cPeriodicita + 1.
    cCodice = 0,
    cDipendente = 1,
    cMansioneDipendente = 4,
    cMansioneUltimaVisita = 5,
    cPeriodicita = 7,
    cIdoneita = 9,
    cNoteIdoneita = 10,
    cReparto = 11,
    cStabilimento = 12,
};

constexpr unsigned kColoreGruppo = 0xF0F0F0; // the button face of the grouping rows

// à, è, ì, ò, ù as a letter and an apostrophe.
QString SenzaAccenti(QString testo)
{
    // Lowercase letters alone are replaced: "Società" becomes "Societa'", while an accented
    // capital passes unchanged.
    static const std::pair<char16_t, const char16_t *> accenti[] = {
        {u'à', u"a'"}, {u'è', u"e'"}, {u'ì', u"i'"}, {u'ò', u"o'"}, {u'ù', u"u'"}};
    for (const auto &[lettera, sostituto] : accenti)
        testo.replace(QChar(lettera), QString::fromUtf16(sostituto));
    return testo;
}

// "- " + each text, sorted, one per line.
QString Elenco(QStringList righe)
{
    // Sorted before the dashes are added, ignoring case, so the order follows the descriptions.
    righe.sort(Qt::CaseInsensitive);
    for (QString &r : righe)
        r.prepend(u"- "_qs);
    return righe.join(u"<br/>"_qs);
}

// Replaces cells of the loaded grid according to the print options. One instance serves a whole
// list: each of its reads covers the company and is kept for the following employees, instead of
// querying once per row. It holds a reference to the filter, which must outlive it.
class Compilatore
{
public:
    Compilatore(int azienda, const FiltroElencoDipendenti &f, core::Database *db)
        : m_azienda(azienda)
        , m_f(f)
        , m_db(core::DatabaseOPredefinito(db))
        , m_voci(m_db)
    { }

    // The cells of the row that the options replace, from the employee's last medical visit.
    void Compila(services::TModelloGriglia &g, int riga)
    {
        // The code comes from the cell's data role, not from its displayed text.
        const int codice = int(g.Dato(riga, cCodice, services::RuoloCodice).toLongLong());
        // The flag is set before the read, so a failed read is not repeated for each employee. The
        // other reads of this class follow the same pattern.
        if (!m_ultimeLette) {
            m_ultimeLette = true;
            CaricaUltimeVisite();
        }
        // An employee without a medical visit gets a default value, so the cells replaced below
        // become empty instead of keeping the loaded text.
        const UltimaVisita visita = m_ultime.value(codice);
        // The risks take over the cell of the fitness notes. Whoever needs those notes must read
        // them before this call.
        if (m_f.stampaRischi) {
            QStringList rischi;
            for (int rischio : visita.rischi)
                rischi << Voce(core::TipoTabella::RischioDipendente, rischio);
            g.ImpostaTesto(riga, cNoteIdoneita, Elenco(rischi));
        }
        if (m_f.stampaPss) {
            QStringList righe;
            // Each line joins exam, periodicity and the date of the latest visit with that exam,
            // as in "- AUDIOMETRIA (ANNUALE - 05/03/2024 )". That date is looked up among all the
            // employee's visible visits, not just the medical one.
            for (const auto &[esame, scadenza] : visita.programma)
                righe << Voce(core::TipoTabella::Esame, esame) + u" ("_qs + Voce(core::TipoTabella::Scadenza, scadenza)
                        + u" - "_qs + UltimaData(codice, esame) + u" )"_qs;
            g.ImpostaTesto(riga, cIdoneita, Elenco(righe));
        }
        if (m_f.stampaVisiteEffettuate) {
            g.ImpostaTesto(riga, cPeriodicita, VisiteEffettuate(codice));
            // The next-visit cell is emptied because the print merges it into the visits' column.
            g.ImpostaTesto(riga, cPeriodicita + 1, {});
        }
        // Notes and prescriptions share the department's cell; when both options are on the notes
        // win.
        if (m_f.stampaNoteUltimaVisita)
            g.ImpostaTesto(riga, cReparto, visita.note);
        else if (m_f.stampaPrescrizioniLimitazioni)
            g.ImpostaTesto(riga, cReparto, visita.prescrizioni);
        if (m_f.stampaUlterioriInfoMansione || m_f.stampaContrattoLavoro) {
            // After the job role, as the options' captions say, from the history valid at
            // the last medical visit; the cell already shows today's further text.
            const Storico storico = StoricoAllaVisita(codice, visita.data);
            QString mansione = g.Testo(riga, cMansioneDipendente);
            const QString ulteriore = storico.ulterioreDescrizione.trimmed();
            // The added blanks make the search work on whole words: "capo" is not found in
            // "capocantiere" and is appended, while "addetto capo turno" already has it and stays
            // as it is.
            if (m_f.stampaUlterioriInfoMansione && !ulteriore.isEmpty()
                && !(u' ' + mansione + u' ').contains(u' ' + ulteriore + u' '))
                mansione += u' ' + ulteriore;
            // A work type of 0 stands for none and adds no line.
            if (m_f.stampaContrattoLavoro && storico.tipoLavoro != 0)
                mansione += u"<br/>"_qs + Voce(core::TipoTabella::TipoLavoro, storico.tipoLavoro);
            g.ImpostaTesto(riga, cMansioneDipendente, mansione);
        }
    }

private:
    // What the list shows of an employee's latest medical visit.
    struct UltimaVisita {
        QDate data;
        QString note, prescrizioni;
        QList<int> rischi;
        QList<std::pair<int, int>> programma; // exam and periodicity
    };

    // The visits (alias V) the logged-in user sees.
    static void SoloVisibili(core::ComandoSql &q)
    {
        // The rule is appended with AND, so the query must already have a WHERE and must not yet
        // have its ORDER BY or GROUP BY. An empty rule means no restriction and adds nothing.
        if (const auto regola = core::ClausolaVisiteVisibili(core::VisibilitaUtenteCorrente(), u"V"_qs);
            !regola.isEmpty())
            q.Testo(u" AND "_qs).Accoda(regola);
    }

    // The latest medical visit of each employee of the company, with its risks and
    // programme, in three reads for the whole company.
    void CaricaUltimeVisite()
    {
        // Visits and employees are keyed by code and company: an import can bring one code into two.
        const QString daiDipendenti =
            u" JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP AND D.COD_AZI = V.COD_AZI WHERE D.COD_AZI = "_qs;
        // Filled with the latest visits alone, so it also serves as the filter for the detail rows
        // read afterwards.
        QHash<int, int> visitaDi; // the visit's employee
        try {
            core::ComandoSql q(u"SELECT V.COD_DIP, V.COD_VIS, V.DAT_VIS, V.NOTE, V.NOT_IDO_NEW FROM VISITE V"_qs
                               + daiDipendenti);
            q.Parametro(m_azienda)
                .Testo(u" AND V.COD_ESA IN (SELECT CODICE FROM TABELLE WHERE TABELLA = "_qs)
                .Parametro(u"ESAMI"_qs)
                .Testo(u" AND DESCRIZ = "_qs)
                .Parametro(u"VISITA MEDICA"_qs)
                .Testo(u")"_qs);
            SoloVisibili(q);
            // The newest visit comes first within each employee, and the loop below keeps just the
            // first row it meets. Two visits on the same day are decided by the higher code: 120
            // wins over 115.
            q.Testo(u" ORDER BY V.COD_DIP, V.DAT_VIS DESC, V.COD_VIS DESC"_qs);
            const core::fb::ResultSet visite = m_db->Seleziona(q);
            for (int i = 0; i < visite.ContaRighe(); ++i) {
                const core::Riga v(&visite, i);
                const int dipendente = int(v.Intero(u"COD_DIP"_qs));
                if (m_ultime.contains(dipendente))
                    continue;
                // Risks and programme start empty and are filled below if their option asks for
                // them.
                m_ultime.insert(dipendente,
                                {v.Data(u"DAT_VIS"_qs), v.Testo(u"NOTE"_qs), v.Testo(u"NOT_IDO_NEW"_qs), {}, {}});
                visitaDi.insert(int(v.Intero(u"COD_VIS"_qs)), dipendente);
            }
            // The rows of a table of the visits' details that belong to a latest visit.
            const auto perUltima = [&](const QString &select, auto &&aggiungi) {
                // Reads the details of every visit of the company in one query and discards in
                // memory the rows whose visit is not in visitaDi.
                core::ComandoSql dettagli(select + daiDipendenti);
                dettagli.Parametro(m_azienda);
                const core::fb::ResultSet rs = m_db->Seleziona(dettagli);
                for (int i = 0; i < rs.ContaRighe(); ++i) {
                    const core::Riga v(&rs, i);
                    if (const auto d = visitaDi.constFind(int(v.Intero(u"COD_VIS"_qs))); d != visitaDi.cend())
                        aggiungi(m_ultime[d.value()], v);
                }
            };
            if (m_f.stampaRischi)
                perUltima(u"SELECT R.COD_VIS, R.COD_RIS FROM VIS_RISCHI R JOIN VISITE V ON V.COD_VIS = R.COD_VIS"
                          " AND V.COD_AZI = R.COD_AZI"_qs,
                          [](UltimaVisita &u, const core::Riga &v) { u.rischi << int(v.Intero(u"COD_RIS"_qs)); });
            if (m_f.stampaPss)
                perUltima(u"SELECT P.COD_VIS, P.COD_ESA, P.COD_SCA FROM VIS_PRG_SRV_SAN P"
                          " JOIN VISITE V ON V.COD_VIS = P.COD_VIS AND V.COD_AZI = P.COD_AZI"_qs,
                          [](UltimaVisita &u, const core::Riga &v) {
                              // Kept as codes; the descriptions are looked up when the employee's
                              // cell is compiled.
                              u.programma << std::pair{int(v.Intero(u"COD_ESA"_qs)), int(v.Intero(u"COD_SCA"_qs))};
                          });
        } catch (const core::fb::Error &e) {
            // The failure stops here so that the list can go on being compiled;
            // CompilaElencoDipendentiAzienda finds it through its reading check and refuses the
            // document.
            qCWarning(registroElenco).noquote() << "Ultime visite mediche non lette:" << e.messaggio();
        }
    }

    // What the list shows of an employee's history row.
    struct Storico {
        int tipoLavoro = 0;
        QString ulterioreDescrizione;
    };
    // The employee's history row in the company valid at the date: the latest that starts
    // on or before it; with no date, the only row. The company's rows are read at the
    // first employee.
    Storico StoricoAllaVisita(int dipendente, const QDate &data)
    {
        if (!m_storicoLetto) {
            m_storicoLetto = true;
            core::ComandoSql q(u"SELECT COD_DIP, DAT_STO, TIP_LAV, ULT_DES_MAN FROM DIP_STORICO WHERE COD_AZI = "_qs);
            // The order by date is what keeps each employee's rows oldest first, on which the
            // search below relies.
            q.Parametro(m_azienda).Testo(u" ORDER BY COD_DIP, DAT_STO"_qs);
            try {
                const core::fb::ResultSet rs = m_db->Seleziona(q);
                for (int i = 0; i < rs.ContaRighe(); ++i) {
                    const core::Riga v(&rs, i);
                    m_storico[int(v.Intero(u"COD_DIP"_qs))].push_back(
                        {v.Data(u"DAT_STO"_qs),
                         {int(v.Intero(u"TIP_LAV"_qs)), v.Testo(u"ULT_DES_MAN"_qs)}});
                }
            } catch (const core::fb::Error &e) {
                qCWarning(registroElenco).noquote() << "Storico dei dipendenti non letto:" << e.messaggio();
            }
        }
        const QList<std::pair<QDate, Storico>> righe = m_storico.value(dipendente);
        // Without a visit date nothing tells which row applied, so a row is used just when there
        // is no other to confuse it with.
        if (!data.isValid())
            return righe.size() == 1 ? righe.first().second : Storico{};
        Storico valido;
        // The rows run oldest first, so the last match is the latest start. With rows from 2018,
        // 2021 and 2024 and a visit in 2022, the 2021 row is returned. A row without a start date
        // is passed over, and a visit before the first start gives an empty result.
        for (const auto &[inizio, storico] : righe)
            if (inizio.isValid() && inizio <= data)
                valido = storico;
        return valido;
    }

    // A code without a description gives an empty text; the error text is not passed on.
    QString Voce(core::TipoTabella tipo, int codice)
    {
        QString errore;
        return m_voci.Descrizione(int(tipo), codice, errore).value_or(QString());
    }
    // A line per visit of the employee in the period, latest first, in bold the exam with a
    // medical visit's kind, then its date and in italics its periodicity; with the
    // invalidity option the medical visits' invalidities after them. Read for the whole
    // company at the first employee.
    QString VisiteEffettuate(int dipendente)
    {
        if (!m_visiteLette) {
            m_visiteLette = true;
            CaricaVisiteAzienda();
        }
        return m_visite.value(dipendente);
    }
    void CaricaVisiteAzienda()
    {
        // The LEFT JOIN keeps the visits that have no invalidity record; their invalidity columns
        // then read as 0 and add nothing.
        core::ComandoSql q(u"SELECT V.COD_DIP, V.COD_ESA, V.DAT_VIS, V.TIP_VIS, V.COD_SCA, I.CIVILE, I.INAIL,"
                           " I.MILITA, I.INPS, I.ASS_PRI FROM VISITE V JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP"
                           " AND D.COD_AZI = V.COD_AZI LEFT JOIN VIS_INVALIDITA I ON I.COD_VIS = V.COD_VIS"
                           " AND I.COD_AZI = V.COD_AZI WHERE D.COD_AZI = "_qs);
        q.Parametro(m_azienda);
        // Each end of the period is optional and inclusive; with neither date all the visits are
        // listed.
        if (m_f.daDataVisita.isValid())
            q.Testo(u" AND V.DAT_VIS >= "_qs).Parametro(m_f.daDataVisita);
        if (m_f.aDataVisita.isValid())
            q.Testo(u" AND V.DAT_VIS <= "_qs).Parametro(m_f.aDataVisita);
        SoloVisibili(q);
        q.Testo(u" ORDER BY V.COD_DIP, V.DAT_VIS DESC"_qs);
        // Collected apart and joined at the end, so that the invalidities follow all the visits
        // instead of being mixed among them.
        QHash<int, QStringList> visite, invalidita;
        try {
            const core::fb::ResultSet rs = m_db->Seleziona(q);
            for (int i = 0; i < rs.ContaRighe(); ++i) {
                const core::Riga v(&rs, i);
                const int dipendente = int(v.Intero(u"COD_DIP"_qs));
                const QString esame = Voce(core::TipoTabella::Esame, int(v.Intero(u"COD_ESA"_qs)));
                // The kind of visit and the invalidities belong to the medical visit, recognised
                // by its exact description.
                const bool medica = esame == u"VISITA MEDICA"_qs;
                visite[dipendente] << u"<b>"_qs + esame
                        + (medica ? u" ("_qs + core::GetDescrizioneTipoVisita(int(v.Intero(u"TIP_VIS"_qs))) + u')'
                                  : QString())
                        + u"</b> "_qs + core::FormattaData(u"dd/mm/yyyy"_qs, true, v.Data(u"DAT_VIS"_qs)) + u" <i>"_qs
                        + Voce(core::TipoTabella::Scadenza, int(v.Intero(u"COD_SCA"_qs))) + u"</i>"_qs;
                if (!medica || !m_f.stampaInvalidita)
                    continue;
                static const std::pair<const char16_t *, const char16_t *> voci[] = {{u"CIVILE", u"Inv. Civile "},
                                                                                     {u"INAIL", u"Inv. Inail "},
                                                                                     {u"MILITA", u"Inv. Militare "},
                                                                                     {u"INPS", u"Inv. Inps "},
                                                                                     {u"ASS_PRI", u"Inv. Ass. Priv. "}};
                // A column adds its line when its value is not 0: 46 under INPS gives "Inv. Inps
                // 46" in bold.
                for (const auto &[colonna, etichetta] : voci)
                    if (v.Intero(QString::fromUtf16(colonna)) != 0)
                        invalidita[dipendente] << u"<b>"_qs + QString::fromUtf16(etichetta)
                                + v.Testo(QString::fromUtf16(colonna)) + u"</b>"_qs;
            }
        } catch (const core::fb::Error &e) {
            qCWarning(registroElenco).noquote() << "Visite del periodo non lette:" << e.messaggio();
        }
        // Walking the visits alone loses no invalidity, because each was collected from a visit
        // already added for the same employee.
        for (auto i = visite.cbegin(); i != visite.cend(); ++i) {
            QString testo = i.value().join(u"<br/>"_qs);
            if (const QStringList inv = invalidita.value(i.key()); !inv.isEmpty())
                testo += u"<br/>"_qs + inv.join(u"<br/>"_qs);
            m_visite.insert(i.key(), testo);
        }
    }
    // The date of the employee's latest visit with the exam; empty when none. The dates of
    // the whole company are read at the first employee.
    QString UltimaData(int dipendente, int esame)
    {
        if (!m_dateLette) {
            m_dateLette = true;
            // The database picks the latest date for each employee and exam. The list's period is
            // not applied here, so the date may lie outside it.
            core::ComandoSql q(u"SELECT V.COD_DIP, V.COD_ESA, MAX(V.DAT_VIS) MAX_DAT_VIS FROM VISITE V"
                               " JOIN DIPENDENTI D ON D.COD_DIP = V.COD_DIP AND D.COD_AZI = V.COD_AZI"
                               " WHERE D.COD_AZI = "_qs);
            q.Parametro(m_azienda);
            SoloVisibili(q);
            q.Testo(u" GROUP BY V.COD_DIP, V.COD_ESA"_qs);
            try {
                const core::fb::ResultSet rs = m_db->Seleziona(q);
                for (int i = 0; i < rs.ContaRighe(); ++i) {
                    const core::Riga v(&rs, i);
                    m_ultimeDate.insert(Chiave(int(v.Intero(u"COD_DIP"_qs)), int(v.Intero(u"COD_ESA"_qs))),
                                        v.Data(u"MAX_DAT_VIS"_qs));
                }
            } catch (const core::fb::Error &e) {
                qCWarning(registroElenco).noquote() << "Ultime date degli esami non lette:" << e.messaggio();
            }
        }
        return core::FormattaData(u"dd/mm/yyyy"_qs, true, m_ultimeDate.value(Chiave(dipendente, esame)));
    }
    // Packs the two codes into one key, the employee in the upper 32 bits: employee 2 with exam 3
    // gives 2 * 4294967296 + 3 = 8589934595. Passing through quint32 keeps a negative code from
    // spreading over the other half.
    static quint64 Chiave(int dipendente, int esame) { return quint64(quint32(dipendente)) << 32 | quint32(esame); }

    const int m_azienda;
    // A reference, not a copy: the filter belongs to the caller.
    const FiltroElencoDipendenti &m_f;
    // Must stay declared before m_voci, which is constructed from it; members are initialised in
    // the order of declaration.
    core::Database *m_db;
    records::CacheVoci m_voci;
    bool m_ultimeLette = false;
    QHash<int, UltimaVisita> m_ultime;
    bool m_visiteLette = false;
    QHash<int, QString> m_visite;
    bool m_dateLette = false;
    QHash<quint64, QDate> m_ultimeDate;
    bool m_storicoLetto = false;
    QHash<int, QList<std::pair<QDate, Storico>>> m_storico; // by employee, oldest first
};

// A row of the print spanning every column, bold on the grouping colour.
void RigaGruppo(services::TModelloGriglia &g, const QString &testo, int dimensione)
{
    // The width of the merge is the grid's current column count, so the headings must have been
    // set before the first group row is added.
    const int r = g.AggiungiRiga();
    g.ImpostaTesto(r, 0, testo);
    g.ImpostaDato(r, 0, services::RuoloUnione, g.columnCount());
    g.ImpostaDato(r, 0, services::RuoloColore, kColoreGruppo);
    g.ImpostaDato(r, 0, services::RuoloGrassetto, true);
    g.ImpostaDato(r, 0, services::RuoloDimensioneCarattere, dimensione);
}

} // namespace

// Fills g, which the caller then exports, in four steps: load, choose the rows and replace their
// cells, copy the printed columns with their groups, clean the texts. On false the user has
// already been told and g may be partly filled.
bool CompilaElencoDipendentiAzienda(int codiceAzienda, const FiltroElencoDipendenti &f, services::TModelloGriglia &g,
                                    core::Database *db)
{
    services::CriteriGrigliaDipendenti criteri;
    criteri.azienda = codiceAzienda;
    criteri.reparto = f.reparto;
    criteri.esame = f.codiceEsame;
    criteri.stabilimento = f.stabilimento;
    criteri.visitaDa = f.daDataVisita;
    criteri.visitaA = f.aDataVisita;
    criteri.conReparto = true;
    criteri.escludiCessati = f.soloAttivi;
    // The site is asked of the loader just for the grouped print, where it becomes a heading; it
    // is not among the printed columns.
    criteri.conStabilimento = f.raggruppaStabilimentoReparto;
    criteri.idoneitaDiTutti = f.stampaIdoneitaNonAttivi;
    criteri.conImmagini = false;
    criteri.ordinePerCodice = core::IsClienteMorvella();
    // The compiler's reads go on after a failed one: the list then fails as a whole.
    const core::ControlloLetture letture(db);
    services::TModelloGriglia caricata;
    // The grid only logs its failed read: the user is told which table it was.
    if (!services::CaricaGrigliaDipendenti(criteri, caricata, db)) {
        core::Errore(core::kDocumentoNonGenerato + letture.Messaggio());
        return false;
    }
    // A single instance for all the rows, so that its company-wide reads are made once.
    Compilatore compilatore(codiceAzienda, f, db);
    // Row numbers of the loaded grid, in its order; the two lists of group names below run
    // parallel to it.
    QList<int> righe;
    for (int r = 0; r < caricata.rowCount(); ++r) {
        if (caricata.RigaVuota(r))
            continue;
        // Tests the fitness notes as loaded. It must come before Compila, which can put the risks
        // in the same cell.
        if (f.soloConPrescrizioniLimitazioni && caricata.Testo(r, cNoteIdoneita).trimmed().isEmpty())
            continue;
        righe << r;
    }
    // The groups are read before the options replace the department's cell.
    QStringList repartiRighe, stabilimentiRighe;
    for (int r : righe) {
        repartiRighe << caricata.Testo(r, cReparto);
        stabilimentiRighe << caricata.Testo(r, cStabilimento);
        // Comes after the two reads above: with the notes or prescriptions option this call
        // overwrites the department's text that names the group.
        compilatore.Compila(caricata, r);
    }

    // The printed columns: the loaded ones but the code (and the last visit's job role when
    // asked); the department's column only where it holds the notes or no grouping names it.
    const bool raggruppa = f.raggruppaStabilimentoReparto;
    const bool note = f.stampaNoteUltimaVisita || f.stampaPrescrizioniLimitazioni;
    QList<int> colonne;
    // Columns 1 to 10 in the loaded order, minus column 5 when the last visit's job role is to be
    // left out.
    for (int c = cDipendente; c <= cNoteIdoneita; ++c)
        if (c != cMansioneUltimaVisita || !f.eliminaColonnaMansioneUltimaVisita)
            colonne << c;
    if (!raggruppa || note)
        colonne << cReparto;
    // The running number takes position 0, so the loaded column colonne[k] is printed at k + 1.
    QStringList titoli{u"Ord."_qs};
    for (int c : colonne) {
        // The titles change under the same options that make Compila replace the cells, with the
        // notes again before the prescriptions; the two places must be changed together.
        QString t = caricata.headerData(c, Qt::Horizontal).toString();
        if (c == cNoteIdoneita && f.stampaRischi)
            t = u"Rischi"_qs;
        else if (c == cIdoneita && f.stampaPss)
            t = u"Programma Sorveglianza Sanitaria"_qs;
        else if (c == cPeriodicita && f.stampaVisiteEffettuate)
            t = u"Elenco Visite"_qs;
        else if (c == cPeriodicita + 1 && f.stampaVisiteEffettuate)
            t.clear();
        else if (c == cReparto && f.stampaNoteUltimaVisita)
            t = u"Note"_qs;
        else if (c == cReparto && f.stampaPrescrizioniLimitazioni)
            t = u"Prescrizioni/Limitazioni"_qs;
        titoli << t;
    }
    // Sets the column count on which the group rows and the final pass over the cells depend.
    g.ImpostaIntestazione({}, titoli);
    // The visits' column spans the next-visit one.
    const int colonnaVisite = f.stampaVisiteEffettuate ? int(colonne.indexOf(cPeriodicita)) + 1 : -1;
    const auto unisciVisite = [&](int r) {
        if (colonnaVisite > 0)
            g.ImpostaDato(r, colonnaVisite, services::RuoloUnione, 2);
    };
    // Repeats the titles as an ordinary grid row, since in the grouped print each department opens
    // with its own headings.
    const auto intestazione = [&] {
        const int r = g.AggiungiRiga();
        for (int c = 0; c < titoli.size(); ++c) {
            g.ImpostaTesto(r, c, titoli[c]);
            g.ImpostaDato(r, c, services::RuoloColore, kColoreGruppo);
            g.ImpostaDato(r, c, services::RuoloGrassetto, true);
        }
        unisciVisite(r);
    };
    for (qsizetype i = 0; i < righe.size(); ++i) {
        if (raggruppa) {
            // A group begins where the name differs from the row before, so the groups rely on the
            // loader's order: a site whose rows were not adjacent would be headed twice. The test
            // on i == 0 comes first and keeps i - 1 in range.
            const bool nuovoStabilimento = i == 0 || stabilimentiRighe[i] != stabilimentiRighe[i - 1];
            if (nuovoStabilimento) {
                (void)g.AggiungiRiga();
                RigaGruppo(g, u"STABILIMENTO : "_qs + stabilimentiRighe[i], 12);
            }
            // A new site opens a department heading even when the department's name is the same as
            // in the previous site. For the first row it is already true, so i - 1 is not
            // evaluated.
            if (nuovoStabilimento || repartiRighe[i] != repartiRighe[i - 1]) {
                (void)g.AggiungiRiga();
                RigaGruppo(g, u"REPARTO : "_qs + repartiRighe[i], 10);
                intestazione();
            }
        }
        const int r = g.AggiungiRiga();
        // The number follows the position in the whole list and does not restart with each group.
        g.ImpostaTesto(r, 0, QString::number(i + 1));
        for (qsizetype k = 0; k < colonne.size(); ++k)
            g.ImpostaTesto(r, int(k + 1), caricata.Testo(righe[i], colonne[k]));
        unisciVisite(r);
    }
    // The grouped print already carries its headings as rows under each department, so the grid's
    // own are left out.
    if (raggruppa)
        g.OmettiIntestazioneStampa();
    // Runs once everything is in the grid, so that group names and repeated headings are converted
    // along with the data.
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c)
            g.ImpostaTesto(r, c, SenzaAccenti(g.Testo(r, c)));

    // A company not found leaves its name blank in the title.
    const auto azienda = CaricaAzienda(db, codiceAzienda);
    QString titolo = u"Azienda: "_qs + (azienda ? azienda->GetNOM_AZI() : QString()) + u"<br/>Data: "_qs
        + core::FormattaData(u"dd/mm/yyyy"_qs, true, core::Oggi());
    // The period is printed when both ends are set; with one alone the visits can still be limited
    // although the title does not say so.
    if (f.daDataVisita.isValid() && f.aDataVisita.isValid())
        titolo += u"<br/>Visite dal "_qs + core::FormattaData(u"dd/mm/yyyy"_qs, true, f.daDataVisita) + u" al "_qs
            + core::FormattaData(u"dd/mm/yyyy"_qs, true, f.aDataVisita);
    g.ImpostaTitoloStampa(SenzaAccenti(titolo), raggruppa ? 14 : 0, 3);
    // Checked after the last read, the company's included, so that a failure that was merely
    // logged along the way still prevents the document.
    if (letture.Fallita()) {
        core::Errore(core::kDocumentoNonGenerato + letture.Messaggio());
        return false;
    }
    return true;
}

bool ScriviElencoDipendentiAzienda(int codiceAzienda, const FiltroElencoDipendenti &f, bool pdf, QString &destinazione,
                                   core::Database *db)
{
    services::TModelloGriglia g;
    // The export runs on a grid that compiled fully; otherwise the error has been shown and
    // destinazione is not touched.
    return CompilaElencoDipendentiAzienda(codiceAzienda, f, g, db)
        && EsportaDocumentoElenco(g, u"Elenco dipendenti"_qs, 1, pdf, destinazione, codiceAzienda, 15);
}

void StampaElencoDipendentiAzienda(int codiceAzienda)
{
    // The output is asked before the filter, and the choice is kept until the document is written.
    const bool pdf = core::ScegliTipoStampa() == core::tsPdf;
    FiltroElencoDipendenti filtro;
    (void)ApriFiltroStampaElencoDipendenti(codiceAzienda, filtro);
    QString destinazione;
    // On false there is nothing to preview, so the function ends without opening anything.
    if (ScriviElencoDipendentiAzienda(codiceAzienda, filtro, pdf, destinazione))
        AnteprimaElenco(destinazione);
}

} // namespace vorkan::documents
