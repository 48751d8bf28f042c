/*
 * Inserts the employees of an XML tree, with the rows and files that hang from them, into one
 * company and department. A run builds one code cache, one set of outputs and one collector of
 * kept keys, and lends them by reference to a short-lived importer per "dipendente" element. The
 * importer saves the employee first, because the rows below carry his code, then walks his
 * children and, under an exam, the visit's sub-elements. Saves pass through one method, which
 * reports a failure or throws to abandon the employee. Attached files are written after his
 * commit, and the generators are raised once, after the last employee.
 */
#include "exchange/importazionedipendenti.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/documents/percorsidocumenti.h"
#include "exchange/generatori.h"
#include "records/company/colonnexml.h"
#include "records/company/dipstorico.h"
#include "records/company/esportazionexml.h"
#include "records/company/timbroinblocco.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/dipendenteallegati.h"
#include "records/employee_visit/elementivisitaxml.h"
#include "records/employee_visit/visita.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstring>
#include <memory>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// What a failure line starts with, before the employee's name, and what follows the name.
struct Etichetta {
    // The three openings are separate because a visit's sub-elements bring their own wording for
    // log, grid and error list.
    QString log;
    QString griglia;
    QString errore;
    QString dopoNome;
};

// Builds the wording for the employee or for something of his. With "storico" the log line reads
// "Dipendente COGNOME NOME storico importazione => ERRORE"; with an empty cosa no extra space is
// left after the name.
Etichetta DelDipendente(const QString &cosa)
{
    const QString dopo = cosa.isEmpty() ? QString() : u' ' + cosa;
    return {u"Dipendente "_qs, u"Dipendente "_qs, u"Dipendente "_qs, dopo};
}

// The outputs of one run, each optional but the error list.
class Uscite
{
public:
    Uscite(QStringList &errori, GrigliaEsiti *griglia, QStringList *log)
        : m_errori(errori)
        , m_griglia(griglia)
        , m_log(log)
    { }

    // The same failure takes three shapes: the log gets two entries, the line and then the reason;
    // the grid gets the line without the reason; the error list gets both joined in one string.
    void Fallimento(const Etichetta &e, const QString &nominativo, const QString &motivo)
    {
        const QString fine = nominativo + e.dopoNome + u" importazione"_qs;
        if (m_log)
            *m_log << e.log + fine + u" => ERRORE"_qs << motivo;
        if (m_griglia)
            m_griglia->ScriviEsito(e.griglia + fine, false, false);
        m_errori << e.errore + fine + u" => ERRORE : "_qs + motivo;
    }

private:
    // Held by reference, so the caller's list must outlive this object; the two pointers may be
    // null, which switches that output off.
    QStringList &m_errori;
    GrigliaEsiti *m_griglia;
    QStringList *m_log;
};

// A code-table entry the reader could not add: the employee cannot be imported.
struct Interruzione {
    Etichetta etichetta;
    QString motivo;
};

// One employee of the document, in its own unit of work.
class ImportazioneDipendente
{
public:
    ImportazioneDipendente(int codiceAzienda, int codiceReparto, bool mantieniCodici, Database *db, CacheCodici &cache,
                           Uscite &uscite, GeneratoriChiaviMantenute &generatori,
                           QList<AllegatiDipendenteInAttesa> *inAttesa)
        : m_azienda(codiceAzienda)
        , m_reparto(codiceReparto)
        , m_mantieni(mantieniCodici)
        , m_db(DatabaseOPredefinito(db))
        , m_cache(cache)
        , m_uscite(uscite)
        , m_generatori(generatori)
        , m_inAttesa(inAttesa)
    { }

    // Reads the employee and his attachments, then saves him and his children between a restore
    // point and its commit. Each way out that gives him up after the restore point is opened puts
    // the cache back as it was before it.
    void Importa(const pugi::xml_node &nodo)
    {
        std::unique_ptr<TR_Dipendente> dipendente = TR_Dipendente::LeggiXML(nodo, m_azienda, m_reparto, m_mantieni,
                                                                            m_db, &m_cache);
        m_nominativo = dipendente->GetNOM_DIP();
        QList<AllegatoDipendente> allegati;
        // The attachments are read before the restore point is opened, so an unreadable one
        // refuses the employee while none of his rows has been saved.
        if (QString motivo; !LeggiAllegatiDipendente(nodo, allegati, motivo)) {
            m_uscite.Fallimento(DelDipendente({}), m_nominativo, motivo);
            return;
        }
        // The entries this employee added go with him when his unit is given up.
        const CacheCodici cachePrima = m_cache;
        int codice = 0;
        try {
            // Inside a company's unit his failure undoes his own rows, not the company's.
            PuntoDiRipristino lavoro(m_db);
            // Salva has already reported the reason, so this branch only undoes and leaves; a
            // second Fallimento here would list the same failure twice.
            if (!Salva(*dipendente, DelDipendente({}))) {
                lavoro.Rollback();
                m_cache = cachePrima;
                return;
            }
            // The code is asked for after the save, because his children and his document folder
            // are tied to the code he was stored with.
            codice = dipendente->GetCOD_DIP();
            for (const pugi::xml_node figlio : nodo.children())
                importaFiglio(figlio, codice);
            // A refused commit is reported here because no Salva has seen it; the error text comes
            // from the restore point, not from a record.
            if (!lavoro.Commit()) {
                m_cache = cachePrima;
                m_uscite.Fallimento(DelDipendente({}), m_nominativo, lavoro.Errore());
                return;
            }
        } catch (const Interruzione &i) {
            // By the time a handler runs, lavoro has already been destroyed by the unwinding. What
            // remains is the cache, which must forget codes whose rows are gone, or the next
            // employee would refer to them.
            m_cache = cachePrima;
            m_uscite.Fallimento(i.etichetta, m_nominativo, i.motivo);
            return;
        } catch (const std::exception &e) {
            m_cache = cachePrima;
            m_uscite.Fallimento(DelDipendente({}), m_nominativo, QString::fromUtf8(e.what()));
            return;
        }
        // With a waiting list the caller still has its own commit ahead, so the files are only
        // queued, under the code just stored; an employee without files adds no entry.
        if (m_inAttesa) {
            if (!allegati.isEmpty())
                m_inAttesa->append({m_azienda, codice, m_nominativo, allegati});
            return;
        }
        // Without a waiting list the files are written at once. The rows are already committed, so
        // a failure here is reported but takes nothing back. An empty attachment list is passed
        // over by the callee.
        for (const auto &[nome, motivo] : ScriviAllegatiInAttesa({{m_azienda, codice, m_nominativo, allegati}}, m_db))
            m_uscite.Fallimento(DelDipendente(u"allegati"_qs), nome, motivo);
    }

private:
    // Saves the record just read; false, reported, when the save fails. A reader that could
    // not add a code-table entry gives up the employee.
    bool Salva(TMyRecord &record, const Etichetta &etichetta)
    {
        // The test must come before the save: at this point an error text can only come from the
        // reader, while afterwards the same text describes a failed save, which costs the record
        // and not the employee.
        if (!record.GetUltimoErrore().isEmpty())
            throw Interruzione{etichetta, record.GetUltimoErrore()};
        // Declared outside the braces so that the tolerance ends with the save itself and the
        // result is still at hand for the report.
        bool salvato = false;
        {
            // A failed save undoes that record alone.
            TolleranzaErrori tolleranza(m_db);
            salvato = SalvaRecord(&record, m_mantieni, false);
        }
        // A saved record that kept the document's key is noted, so that the generators can be
        // raised past it at the end of the run.
        if (!salvato)
            m_uscite.Fallimento(etichetta, m_nominativo, record.GetUltimoErrore());
        else if (m_mantieni)
            m_generatori.Nota(record);
        return salvato;
    }

    // Chooses the reader by element name and ignores names it does not know. The results of Salva
    // are dropped on purpose: the failure is already reported, and the employee's other children
    // go on.
    void importaFiglio(const pugi::xml_node &figlio, int codiceDipendente)
    {
        const char *nome = figlio.name();
        if (std::strcmp(nome, "dipendenteStorico") == 0)
            (void)Salva(*TR_Dip_Storico::ImportaXML(figlio, m_azienda, m_db, codiceDipendente, &m_cache),
                        DelDipendente(u"storico"_qs));
        else if (std::strcmp(nome, "dipendenteRischio") == 0)
            (void)Salva(*TR_Dip_Ris::LeggiXML(figlio, m_azienda, codiceDipendente, m_db), DelDipendente(u"rischio"_qs));
        else if (std::strcmp(nome, "dipendentePSS") == 0)
            (void)Salva(*TR_Dip_Prg_Srv_San::LeggiXML(figlio, m_azienda, codiceDipendente, m_db),
                        DelDipendente(u"pss"_qs));
        else if (std::strcmp(nome, "dipendenteVac") == 0)
            (void)Salva(*TR_Dip_Vaccinazioni::LeggiXML(figlio, m_azienda, codiceDipendente, m_db),
                        DelDipendente(u"vaccinazione"_qs));
        else if (std::strcmp(nome, "esame") == 0)
            importaVisita(figlio, codiceDipendente);
    }

    // Saves the visit first and then its sub-elements, which need its code. When the visit is not
    // saved they are skipped, because they would have no row to hang from.
    void importaVisita(const pugi::xml_node &esame, int codiceDipendente)
    {
        const Etichetta visita{u"Visita di "_qs, u"Visita di "_qs, u"Visita di "_qs, {}};
        std::unique_ptr<TR_Visita> v = TR_Visita::LeggiXML(esame, false, m_azienda, codiceDipendente, m_mantieni, m_db,
                                                           &m_cache);
        if (!Salva(*v, visita))
            return;
        const int codiceVisita = v->GetCOD_VIS();
        for (const pugi::xml_node figlio : esame.children()) {
            // The table gives both the reader and the labels for an element name; a null answer
            // means the name is not a visit sub-element, and it is skipped without a report.
            const ElementoVisitaXML *elemento = ElementoVisitaXMLDi(figlio.name());
            if (!elemento)
                continue;
            const Etichetta etichetta{QString::fromUtf16(elemento->etichettaLog),
                                      QString::fromUtf16(elemento->etichettaGriglia),
                                      QString::fromUtf16(elemento->etichettaErrore),
                                      {}};
            QString motivo;
            std::unique_ptr<TMyRecord> r = LeggiElementoVisitaXML(*elemento, figlio, m_azienda, codiceVisita, m_db,
                                                                  motivo);
            // Three outcomes: a record is saved, a missing record with a reason is reported, and a
            // missing record without a reason is passed over silently.
            if (r)
                (void)Salva(*r, etichetta);
            else if (!motivo.isEmpty())
                m_uscite.Fallimento(etichetta, m_nominativo, motivo);
        }
    }

    int m_azienda;
    int m_reparto;
    bool m_mantieni;
    Database *m_db;
    // Shared with the whole run, so codes found for one employee serve the next; this is why
    // Importa must restore it when he is given up.
    CacheCodici &m_cache;
    Uscite &m_uscite;
    GeneratoriChiaviMantenute &m_generatori;
    QList<AllegatiDipendenteInAttesa> *m_inAttesa;
    // Set at the start of Importa, before anything can fail with a report, since every failure
    // line names him.
    QString m_nominativo;
};

} // namespace

// Must run after the employees' rows are committed, as files are not undone by a rollback. One
// employee's failure does not stop the others.
QList<std::pair<QString, QString>> ScriviAllegatiInAttesa(const QList<AllegatiDipendenteInAttesa> &inAttesa,
                                                         Database *db)
{
    QList<std::pair<QString, QString>> falliti;
    for (const AllegatiDipendenteInAttesa &a : inAttesa) {
        if (a.allegati.isEmpty())
            continue;
        const EsitoPercorso cartella = GeneraPercorsoDocumenti(false, true, a.azienda, a.dipendente, db);
        // The reason decides, not a flag: it starts as the folder's error and may be filled by the
        // file save, and any text left at the end puts the employee among the failed.
        QString motivo = cartella.errore;
        if (cartella.ok)
            (void)SalvaAllegatiDipendente(a.allegati, cartella.percorso, motivo, true);
        else if (motivo.isEmpty())
            motivo = u"Cartella dei documenti del dipendente non disponibile."_qs;
        if (!motivo.isEmpty())
            falliti.append({a.nome, motivo});
    }
    return falliti;
}

void ImportaDipendentiXml(const pugi::xml_node &dipendenti, int codiceAzienda, int codiceReparto,
                          bool mostraAvanzamento, QStringList &errori, bool mantieniCodici, Database *db,
                          GrigliaEsiti *griglia, QStringList *log, QList<AllegatiDipendenteInAttesa> *inAttesa)
{
    Avanzamento &avanzamento = GetAvanzamento();
    // The total counts every child of the element, "dipendente" or not, because the loop below
    // advances the display once for each child.
    if (mostraAvanzamento)
        avanzamento.Apri(int(std::distance(dipendenti.begin(), dipendenti.end())), u"Importazione in corso"_qs);
    // Declared before inUso, which is built on it, so that it is also destroyed after it.
    CacheCodici cache;
    // The readers of a visit's sub-records, given no cache of their own, share the run's.
    const CodiciInUso inUso(cache, db);
    // Every stamped save asks whether this is the portable copy: read once for the run.
    const records::TimbroInBlocco timbro(db);
    Uscite uscite(errori, griglia, log);
    // One collector for all employees: the generators are raised together after the loop, and
    // without mantieniCodici no key is noted in it.
    GeneratoriChiaviMantenute generatori;
    for (const pugi::xml_node figlio : dipendenti.children()) {
        if (std::strcmp(figlio.name(), "dipendente") == 0)
            ImportazioneDipendente(codiceAzienda, codiceReparto, mantieniCodici, db, cache, uscite, generatori,
                                   inAttesa)
                .Importa(figlio);
        if (mostraAvanzamento)
            avanzamento.Aggiorna(1);
    }
    generatori.Alza(*DatabaseOPredefinito(db), errori);
    if (mostraAvanzamento)
        MostraMessaggio(u"Elaborazione terminata"_qs, {mbOk}, TipoMessaggio::Informazioni);
}

bool ImportaDipendentiXmlDaFile(const QString &file, int codiceAzienda, int codiceReparto, bool mantieniCodici,
                                bool mostraAvanzamento, QString &errore, Database *db)
{
    pugi::xml_document documento;
    const pugi::xml_parse_result letto = documento.load_file(QFile::encodeName(file).constData());
    const pugi::xml_node radice = documento.document_element();
    // The root's name counts only when parsing succeeded, and the choice of reason below follows
    // the same order: first the parser's description, then the wrong root.
    bool ok = letto && std::strcmp(radice.name(), "dipendenti") == 0;
    if (!ok) {
        const QString motivo = letto ? u"l'elemento principale non è \"dipendenti\""_qs
                                     : QString::fromUtf8(letto.description());
        errore = u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs + motivo;
    } else {
        QStringList errori; // the caller sees the end message only
        ImportaDipendentiXml(radice, codiceAzienda, codiceReparto, mostraAvanzamento, errori, mantieniCodici, db);
    }
    // Reached on both paths, since ImportaDipendentiXml opens the display but leaves it open.
    GetAvanzamento().Chiudi();
    return ok;
}

} // namespace vorkan::exchange
