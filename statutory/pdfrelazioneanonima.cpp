/*
 * Produces the filled PDF in stages: check the base form, copy it to a temporary folder, fill the
 * copy, then copy the result to the company's documents. The base form is only read, so it stays
 * blank for the next company. Each stage that fails ends the work with an empty path and a message
 * in errore, and the final folder is not touched until the form has been filled.
 */
#include "statutory/pdfrelazioneanonima.h"

#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "core/files/servizifile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorkan::statutory {

namespace {

QString MessaggioCreazioneRsm(const QString &errore)
{
    return u"Errori riscontrati durante la creazione della Relazione Anomina Sanitaria : \r\n"_qs + errore;
}

QString MessaggioCopiaRsm(const QString &da, const QString &a, const QStringList &log)
{
    return u"Errori riscontrati durante la copia del file da "_qs + da + u' ' + a + u" : \r\n"_qs
           + log.join(u"\r\n"_qs);
}

} // namespace

// Both paths are set before the checks, so they hold the places looked at even when the result is
// false.
bool ControllaFilePdfBaseRsm(QString &cartella, QString &fileBase, QString &errore)
{
    cartella = core::GetCartellaPrototipi();
    // The name is appended with no separator, so the folder path has to end with one.
    fileBase = cartella + FilePdfBaseRsm;
    if (!QDir(cartella).exists()) {
        errore = u"Cartella prototipi \""_qs + cartella + u"\" non trovata o non raggiungibile.\r\n"_qs
                 + u"Controllare il percorso impostato in Utilità -> Personalizzazioni."_qs;
        return false;
    }
    // Tested after the folder, so that the message can tell a wrong folder from a missing form; a
    // directory bearing the form's name does not count.
    if (!QFileInfo(fileBase).isFile()) {
        errore = u"File pdf di base per relazione anonima sanitaria  \""_qs + cartella
                 + u"\" non trovato o non raggiungibile.\r\n"_qs
                 + u"Controllare il percorso impostato in Utilità -> Personalizzazioni e controllare che sia "
                   u"presente nel percorso il file "_qs
                 + FilePdfBaseRsm + u" ."_qs;
        return false;
    }
    return true;
}

// Flattens items into fields: an item with three fields gives three pairs, and a name that occurs
// twice is kept twice.
QList<std::pair<QString, QString>> ValoriPdfRelazioneAnonima(const QList<VoceRelazioneRsm> &voci)
{
    QList<std::pair<QString, QString>> valori;
    for (const VoceRelazioneRsm &v : voci)
        for (const CampoRelazioneRsm &c : v.campi)
            valori.append({c.nomePdf, c.valore});
    return valori;
}

QString GeneraPdfRelazioneAnonima(int azienda, const QString &anno, const QList<std::pair<QString, QString>> &valori,
                                  QString &errore, QStringList &avvisi, core::Database *db)
{
    QString cartella, base;
    if (!ControllaFilePdfBaseRsm(cartella, base, errore)) {
        // The check has left its reason in errore; it is wrapped here under the general heading.
        errore = MessaggioCreazioneRsm(errore);
        return {};
    }
    // A private work folder: the batch fills one form after another, and two runs may overlap.
    QTemporaryDir temporanea(core::GetCartellaTemp() + u"relazione_rsm_XXXXXX"_qs);
    // The work copy lives only as long as temporanea, which deletes its folder when the function
    // returns, on failures too. The result must therefore be copied out before that.
    const QString lavoro = temporanea.filePath(u"relazione_anonima_sanitaria_rsm_moficata.pdf"_qs);
    QStringList log;
    // When the folder could not be created the copy is not tried, and log stays empty.
    if (!temporanea.isValid() || !core::CopiaFile(base, lavoro, log)) {
        errore = MessaggioCopiaRsm(base, lavoro, log);
        return {};
    }
    // A form that cannot be filled goes no further: an empty copy would pass for the report.
    QString motivo;
    // Warnings go straight to the caller's avvisi, so a successful run may have some as well.
    if (!core::CompilaModuloPdf(lavoro, valori, &motivo, &avvisi)) {
        errore = MessaggioCreazioneRsm(motivo);
        return {};
    }
    const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(true, false, azienda, 0, db);
    if (!documenti.ok) {
        errore = MessaggioCreazioneRsm(documenti.errore);
        return {};
    }
    // The name carries the year but not the company, which is told apart by the folder alone;
    // running the same company and year again gives the same path.
    const QString risultato = documenti.percorso + u"RELAZIONE ANOMINA SANITARIA "_qs + anno + u".PDF"_qs;
    // Emptied so that a failure of this copy shows only its own lines.
    log.clear();
    if (!core::CopiaFile(lavoro, risultato, log)) {
        errore = MessaggioCopiaRsm(lavoro, risultato, log);
        return {};
    }
    return risultato;
}

} // namespace vorkan::statutory
