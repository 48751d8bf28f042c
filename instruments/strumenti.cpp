/*
 * Starts instrument programs and files their reports in the employee's document folder. An import
 * first asks for the folder, then passes it with the source and the destination to the filing
 * step, which checks the destination, then the source, copies, and protects the copy on request.
 * The inner step collects error lines without showing them; the outer one turns them into a single
 * message. Picking a report by the employee's name is a separate test on the file name alone.
 */
#include "instruments/strumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/documentiprotetti.h"
#include "core/files/lanciatore.h"
#include "core/files/pdf.h"
#include "core/files/servizifile.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/percorsivisita.h"
#include "instruments/registro.h"
#include "records/employee_visit/dipendenteallegati.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vorkan::instruments {

// The reason for a failed start goes both to the log and into the details of the message, so
// callers need show nothing more on false.
bool AvviaProgrammaStrumento(const QString &programma, const QStringList &argomenti)
{
    QString errore;
    if (core::AvviaProgrammaImpostato(programma, argomenti, errore))
        return true;
    qCWarning(registroStrumenti).noquote() << "instrument program not started:" << programma << errore;
    core::Errore(u"Impossibile avviare il programma \"%1\"."_qs.arg(programma), errore);
    return false;
}

namespace {

// A report filed is the employee's from then on: an empty, cut or foreign file named ".pdf",
// or one too big for an attachment, is never taken for it.
bool IsRefertoArchiviabile(const QString &origine, const QString &destinazione, QStringList &errori)
{
    const bool troppoGrande = QFileInfo(origine).size() > records::kDimensioneMassimaAllegato;
    // The destination's extension decides, since that is the name the document will have. The size
    // is tested first, so a file over the limit is not opened to be checked as a PDF. Other kinds
    // of file are held to the size limit alone.
    if (destinazione.endsWith(u".pdf"_qs, Qt::CaseInsensitive) && (troppoGrande || !core::IsPdfLeggibile(origine))) {
        errori.append(u"Il file "_qs + origine + u" non è un pdf leggibile: non archiviato."_qs);
        return false;
    }
    if (troppoGrande) {
        errori.append(u"Il file "_qs + origine + u" è troppo grande: non archiviato."_qs);
        return false;
    }
    return true;
}

} // namespace

bool ArchiviaReferto(const QString &origine, QString &destinazione, const QString &cartella, bool proteggi,
                     QStringList &errori)
{
    // Only into the employee's folder: an empty one would file into the working folder.
    const QString base = QDir::cleanPath(cartella);
    // Cleaning resolves ".." before the comparison: "/doc/rossi/../bianchi/x.pdf" becomes
    // "/doc/bianchi/x.pdf" and is refused for the folder "/doc/rossi".
    const QString copia = QDir::cleanPath(destinazione);
    // The slash added to the base keeps out folders that merely begin alike: "/doc/rossi2/x.pdf"
    // does not start with "/doc/rossi/".
    if (cartella.isEmpty() || !QDir::isAbsolutePath(base) || !QDir::isAbsolutePath(copia)
        || !copia.startsWith(base + u'/')) {
        errori.append(u"Destinazione del file non valida (fuori dalla cartella dei documenti del dipendente) : "_qs
                      + destinazione);
        return false;
    }
    if (!IsRefertoArchiviabile(origine, destinazione, errori))
        return false;
    // The checks above must come before this call, because the copy replaces a file that already
    // has the destination's name.
    if (!core::CopiaFile(origine, destinazione, errori))
        return false;
    if (proteggi && !core::ProteggiDocumento(destinazione)) {
        errori.append(u"Il file "_qs + destinazione + u" non è stato protetto."_qs);
        // No plain copy of a document that was to be protected stays.
        if (!QFile::remove(destinazione))
            errori.append(u"Impossibile eliminare il file "_qs + destinazione);
        return false;
    }
    return true;
}

QString TestoRefertoNonArchiviato(const QString &origine, const QStringList &errori)
{
    QStringList righe = errori;
    righe.append(MessaggioRefertoNonArchiviato + origine);
    return righe.join(u"\r\n"_qs);
}

core::EsitoPercorso CartellaPdfDipendente(forms::TF_Visita &f, const QString &origine)
{
    const core::EsitoPercorso cartella = f.CartellaDocumentiDipendente();
    if (!cartella.ok) {
        qCWarning(registroStrumenti).noquote() << "document folder of employee" << f.GetCodiceDipendente()
                                               << "not built:" << cartella.errore;
        core::Errore(origine.isEmpty() ? forms::MessaggioCartellaNonDisponibile
                                       : TestoRefertoNonArchiviato(origine, {forms::MessaggioCartellaNonDisponibile}),
                     cartella.errore);
    }
    return cartella;
}

// The destination is taken by value because ArchiviaReferto can change it to the name of the
// protected archive; the caller's string keeps its text.
bool CopiaPdfStrumento(const QString &origine, QString destinazione, const QString &cartella, bool proteggi,
                       const QString &successo)
{
    QStringList errori;
    if (!ArchiviaReferto(origine, destinazione, cartella, proteggi, errori)) {
        core::Errore(TestoRefertoNonArchiviato(origine, errori));
        return false;
    }
    core::Informa(successo);
    return true;
}

bool IsFileDelDipendente(const QString &file, const QString &cognome, const QString &nome,
                         Qt::CaseSensitivity maiuscole)
{
    const QString nomeFile = QFileInfo(file).fileName();
    // Names are escaped, so a point or a bracket in them stands for itself. The look-arounds are
    // used in place of \b, which counts the underscore as part of a word: "ANNA" is found in
    // "ROSSI ANNA_2024.pdf", while "ROSSI" is not found in "ROSSINI ANNA.pdf". An empty name is
    // refused first, since its pattern could match without any name being there.
    const auto parola = [&](const QString &p) {
        if (p.trimmed().isEmpty())
            return false;
        QRegularExpression re(u"(?<![\\p{L}\\p{N}])"_qs + QRegularExpression::escape(p.trimmed())
                              + u"(?![\\p{L}\\p{N}])"_qs);
        if (maiuscole == Qt::CaseInsensitive)
            re.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        return re.match(nomeFile).hasMatch();
    };
    // The two words are looked for separately, so their order in the file name does not matter.
    return parola(cognome) && parola(nome);
}

} // namespace vorkan::instruments
