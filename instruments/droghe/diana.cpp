/*
 * Hands a drug-test request to the external program and brings its result back. EsportaDiana
 * writes the patient and the doctor as XML, chooses names for the request, the result and the PDF,
 * keeps them as window properties and passes them on the command line. ImportaDiana starts from
 * those properties, so it needs an earlier export on the same window; it checks the employee,
 * marks the substances and files the PDF. The files are removed after a complete import, or once
 * the next request has been written.
 */
#include "instruments/droghe/diana.h"

#include "core/base/cp1252.h"
#include "core/base/notificatore.h"
#include "core/db/nomi.h"
#include "core/documents/nomiesami.h"
#include "core/files/documentoxml.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/services/routine.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "instruments/droghe/analiti.h"
#include "instruments/filexml.h"
#include "instruments/registro.h"
#include "instruments/strumenti.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QThread>

#include <pugixml.hpp>

namespace vorkan::instruments {

namespace {

// The window's names of the last request.
constexpr const char *kRichiesta = "FileRichiestaDiana";
// The clinical document expected from the program; ImportaDiana stops at once when it is not
// there.
constexpr const char *kRisultato = "FileRisultatoDiana";
// Has the base name of the result, so the two can be matched by eye in the temporary folder.
constexpr const char *kPdf = "FilePdfDiana";

void Aggiungi(pugi::xml_node padre, const char *nome, const QString &valore)
{
    // The element is made even without a value, so each field is present in the request.
    pugi::xml_node n = padre.append_child(nome);
    if (!valore.isEmpty())
        n.text().set(valore.toUtf8().constData());
}

void EliminaFileDiana(forms::TF_Visita &f)
{
    for (const char *nome : {kRichiesta, kRisultato, kPdf}) {
        if (const QString file = f.property(nome).toString(); !file.isEmpty())
            QFile::remove(file);
        // Setting an invalid QVariant removes a dynamic property, so a later import reads an empty
        // name and stops at its first check. This happens even when the file could not be removed.
        f.setProperty(nome, QVariant());
    }
}

} // namespace

void EsportaDiana(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    records::TR_Dipendente *dip = f.Dipendente();
    const records::TR_Visita &visita = f.Visita();
    pugi::xml_document doc;
    auto dichiarazione = doc.append_child(pugi::node_declaration);
    dichiarazione.append_attribute("version") = "1.0";
    pugi::xml_node radice = doc.append_child("diana");
    pugi::xml_node paziente = radice.append_child("patient");
    Aggiungi(paziente, "firstname", dip ? dip->GetNOME() : QString());
    Aggiungi(paziente, "lastname", dip ? dip->GetCOGNOME() : QString());
    Aggiungi(paziente, "job", f.DatiGenerali().Mansione());
    Aggiungi(paziente, "company", core::GetNomeAzienda(visita.GetCOD_AZI(), f.GetDatabase()));
    Aggiungi(paziente, "birth_date",
             dip && dip->GetDAT_NAS().isValid() ? dip->GetDAT_NAS().toString(u"dd/MM/yyyy"_qs) : QString());
    Aggiungi(paziente, "fiscal_code", dip ? dip->GetCOD_FIS() : QString());
    // Looked up for the date of the visit, not for today; without an employee or an entry the
    // number is sent empty.
    const records::TR_Dip_Storico *storico = dip ? dip->GetStoricoAllaData(visita.GetDAT_VIS()) : nullptr;
    Aggiungi(paziente, "document_number", storico ? storico->GetNUM_DOC() : QString());
    pugi::xml_node dottore = radice.append_child("doctor");
    // The doctor's name goes whole into firstname, while lastname and fiscal_code stay as empty
    // elements.
    Aggiungi(dottore, "firstname",
             f.Intestazione().ConFirma() ? f.Intestazione().Firma() : core::NomeTitolare());
    Aggiungi(dottore, "lastname", {});
    Aggiungi(dottore, "fiscal_code", {});
    // format_no_declaration leaves out the tree's own declaration, so the line put in front by
    // hand is the only one.
    const QByteArray dati = "<?xml version=\"1.0\"?>\r\n"
        + core::CodificaCp1252(QString::fromUtf8(core::SerializzaXml(doc, "  ", pugi::format_default | pugi::format_no_declaration)));

    const QString richiesta = core::GeneraNomeTemporaneoWindows(u".xml"_qs);
    // Starts equal to richiesta so that the loop is entered. When no request name could be made
    // the loop is skipped, and the write check below reports the failure.
    QString risultato = richiesta;
    // The result's name is stamped at least 5 ms later, so that the two differ.
    while (risultato == richiesta && !richiesta.isEmpty()) {
        QThread::msleep(5);
        risultato = core::GeneraNomeTemporaneoWindows(u".xml"_qs);
    }
    QSaveFile out(richiesta);
    // The empty name is tested first, so nothing is opened without one; the program is started
    // only after commit has put the whole request in place.
    if (richiesta.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(dati) != dati.size() || !out.commit()) {
        core::Errore(u"Impossibile scrivere la richiesta per Diana \"%1\": %2"_qs.arg(richiesta, out.errorString()));
        return;
    }
    QString pdf = risultato;
    // Replaces the four characters of ".xml", so a result T7.xml gives the report T7.pdf.
    pdf.replace(pdf.indexOf(u".xml"_qs), 4, u".pdf"_qs);
    // The properties still hold the names of the previous request here. Calling this after the
    // next three lines would delete the request just written; calling it before the write would
    // lose an unfiled result when the write fails.
    EliminaFileDiana(f);
    f.setProperty(kRichiesta, richiesta);
    f.setProperty(kRisultato, risultato);
    f.setProperty(kPdf, pdf);
    (void)AvviaProgrammaStrumento(QDir::fromNativeSeparators(p.GetDIANA_PATH_INSTALL()),
                                  {u"--config"_qs, richiesta, u"--hl7"_qs, risultato, u"--pdf"_qs, pdf});
}

// The document is read, the employee checked and the folder obtained before the page changes. Each
// early return leaves the files and their names in place, so the import can be tried again.
void ImportaDiana(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString risultato = f.property(kRisultato).toString();
    if (risultato.isEmpty() || !QFileInfo::exists(risultato)) {
        core::Errore(u"ATTENZIONE!!! Il file di output non è stato trovato."_qs);
        return;
    }
    DocumentoClinicoDiana documento;
    QString errore;
    if (!CaricaDocumentoClinico(risultato, documento, errore)) {
        core::Errore(errore);
        return;
    }
    // Diana's files stay until its PDF is filed: they hold the only copy of the result.
    const QString pdf = f.property(kPdf).toString();
    const records::TR_Dipendente *dip = f.Dipendente();
    // Surname and given name are compared exactly, with letter case and blanks; without an
    // employee the result is refused.
    if (!dip || documento.family != dip->GetCOGNOME() || documento.given != dip->GetNOME()) {
        core::Errore(TestoRefertoNonArchiviato(
            pdf, {u"ATTENZIONE!!! Il file generato non è del lavoratore correntemente visitato."_qs}));
        return;
    }
    // Asked for before the grid is marked, so that a failure leaves the page as it was.
    const core::EsitoPercorso cartella = CartellaPdfDipendente(f, pdf);
    if (!cartella.ok)
        return;
    QStringList ignoti;
    // A code without a row is skipped silently, while a known code with an unknown result text
    // ends up in ignoti.
    for (const DocumentoClinicoDiana::Riga &r : std::as_const(documento.righe))
        if (const int riga = RigaCodiceAnalita(r.codice); riga >= 0)
            SegnaEsitoSostanza(f.TestDroghe(), riga, r.esito, ignoti);
    if (!ignoti.isEmpty())
        core::Informa(u"Esiti non riconosciuti, sostanze non segnate: "_qs + ignoti.join(u", "_qs));
    // The substances are already marked at this point and only the filing is missing; a second
    // import marks them again from the same document.
    if (!QFileInfo::exists(pdf)) {
        core::Errore(u"ATTENZIONE!!! Il referto pdf della stampa oggettiva non è stato trovato."_qs);
        return;
    }
    QStringList errori;
    QString copia = core::GeneraNomeFileDrugTest(cartella.percorso, u".pdf"_qs, f.Visita().GetDAT_VIS());
    if (!ArchiviaReferto(pdf, copia, cartella.percorso, p.GetGEST_DOC_CRY(), errori)) {
        core::Errore(TestoRefertoNonArchiviato(
            pdf, QStringList{u"Errori occorsi durante la copia del file pdf : "_qs} + errori));
        return;
    }
    // Reached only when the PDF has been filed, since this deletes the program's own files.
    EliminaFileDiana(f);
    core::Informa(u"Importszione effettuata correttamente."_qs);
}

} // namespace vorkan::instruments
