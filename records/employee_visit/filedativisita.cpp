/*
 * Copies visits by way of an XML file: one function writes them under a "visita" root, another
 * reads them back for a given company and employee. Pasting checks the whole file before it
 * touches the database, then saves each visit followed by its sub-records inside one unit of work,
 * which is rolled back as a whole once a reason for failure is recorded or the commit fails.
 */
#include "records/employee_visit/filedativisita.h"

#include "core/base/conversioni.h"
#include "core/files/documentoxml.h"
#include "records/company/colonnexml.h"
#include "records/employee_visit/elementivisitaxml.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <pugixml.hpp>

#include <memory>

namespace vorkan::records {

using namespace core;

namespace {

// "Il file <path> " and what is wrong with it.
QString ErroreFile(const QString &percorso, const QString &motivo)
{
    return u"Il file "_qs + percorso + u' ' + motivo;
}

} // namespace

// The result speaks for the file alone: problems with single visits go to errori, and the file is
// written all the same.
bool ScriviFileDatiVisita(const QString &percorso, const QList<TR_Visita *> &visite, QStringList &errori,
                          QString &errore)
{
    pugi::xml_document documento;
    pugi::xml_node radice = documento.append_child("visita");
    for (TR_Visita *v : visite)
        v->ScriviXML(radice, errori, false, true);
    const QByteArray byte = core::SerializzaXml(documento, "\t");
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure leaves an
    // earlier file of that name as it was. Permissions are narrowed before the first byte is
    // written.
    QSaveFile file(percorso);
    // The visits' health data are for the user alone.
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(byte) != byte.size()
        || !file.commit()) {
        errore = ErroreFile(percorso, u"non può essere scritto: "_qs + file.errorString());
        return false;
    }
    return true;
}

// Stops at the first element that fails and leaves the earlier ones saved, so the caller must hold
// a transaction and undo it. The error names the element, as in "elemento rischio: " and the
// reason.
bool SalvaSottoRecordVisitaXML(const pugi::xml_node &esame, int codiceAzienda, int codiceVisita, Database *db,
                               QString &errore)
{
    for (const pugi::xml_node figlio : esame.children()) {
        // A pasted visit keeps its own exam modules: it takes back the sub-records and outcomes.
        const ElementoVisitaXML *elemento = ElementoVisitaXMLDi(figlio.name());
        if (!elemento || elemento->gruppo == ElementoVisitaXML::Modulo)
            continue;
        QString motivo;
        std::unique_ptr<TMyRecord> r = LeggiElementoVisitaXML(*elemento, figlio, codiceAzienda, codiceVisita, db,
                                                              motivo);
        // No record with a reason is a refusal and ends the paste; no record without one is an
        // element that this installation does not read, and it is passed over.
        if (!r && !motivo.isEmpty()) {
            errore = u"elemento "_qs + QString::fromUtf8(figlio.name()) + u": "_qs + motivo;
            return false;
        }
        if (!r)
            continue;
        // A code-table entry that could be neither found nor added is the record's last error.
        if (!r->GetUltimoErrore().isEmpty() || !SalvaRecord(r.get(), false, false)) {
            errore = u"elemento "_qs + QString::fromUtf8(figlio.name()) + u": "_qs + r->GetUltimoErrore();
            return false;
        }
    }
    return true;
}

// Returns the codes of the saved visits in file order, or nullopt with the reason in errore.
std::optional<QList<int>> IncollaFileDatiVisita(const QString &percorso, int codiceAzienda, int codiceDipendente,
                                                const std::function<void(TR_Visita &)> &prepara, Database *db,
                                                QString &errore)
{
    QFile file(percorso);
    if (!file.exists()) {
        errore = u"Il file con i dati della visita da cui copiare non è stato trovato."_qs;
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        errore = ErroreFile(percorso, u"non può essere letto: "_qs + file.errorString());
        return std::nullopt;
    }
    const QByteArray testo = file.readAll();
    pugi::xml_document documento;
    const pugi::xml_parse_result esito = documento.load_buffer(testo.constData(), size_t(testo.size()));
    if (!esito) {
        errore = ErroreFile(percorso, u"non è un documento XML valido: "_qs + QString::fromUtf8(esito.description())
                                          + u" (posizione "_qs + QString::number(esito.offset) + u")."_qs);
        return std::nullopt;
    }
    const pugi::xml_node radice = documento.child("visita");
    // A file without visits is an error here, so a success means that there was something to
    // paste.
    if (!radice.child("esame")) {
        errore = ErroreFile(percorso, u"non contiene alcuna visita (elemento \"esame\")."_qs);
        return std::nullopt;
    }

    QList<int> codici;
    QString motivo;
    // Declared outside the try block so that it can still be rolled back after an exception.
    UnitOfWork lavoro(db);
    try {
        // Shared by all visits of the file, so they can reuse each other's lookups. It ends with
        // the try block, so codes of entries undone by a rollback are not used again.
        CacheCodici voci;
        for (const pugi::xml_node esame : radice.children("esame")) {
            std::unique_ptr<TR_Visita> v =
                TR_Visita::LeggiXML(esame, false, codiceAzienda, codiceDipendente, false, db, &voci);
            if (v->GetUltimoErrore().isEmpty()) {
                // Runs before the save, so that what the caller changes in the visit is stored
                // with it.
                if (prepara)
                    prepara(*v);
                // The visit goes first: its sub-records need the code it has once saved.
                if (SalvaRecord(v.get(), false, false)
                    && SalvaSottoRecordVisitaXML(esame, codiceAzienda, v->GetCOD_VIS(), db, motivo)) {
                    codici << v->GetCOD_VIS();
                    continue;
                }
            }
            // A reason from a sub-record is more precise and is kept; otherwise the visit's own
            // last error is taken.
            if (motivo.isEmpty())
                motivo = v->GetUltimoErrore();
            break;
        }
    } catch (const std::exception &e) {
        motivo = MessaggioEccezione(e);
    }
    if (motivo.isEmpty() && lavoro.Commit())
        return codici;
    lavoro.Rollback();
    // Still empty here only when the commit itself failed, so the unit of work is asked for the
    // reason.
    if (motivo.isEmpty())
        motivo = lavoro.Errore();
    qCWarning(registroDipendentiVisite).noquote() << "visits of" << percorso << "not pasted:" << motivo;
    errore = ErroreFile(percorso, u"non è stato importato: "_qs + motivo);
    return std::nullopt;
}

} // namespace vorkan::records
