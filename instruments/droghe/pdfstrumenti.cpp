/*
 * Finds the PDF files two instruments leave in their configured folders and files them among the
 * employee's documents. One search goes by a name template filled in from the visit, the other by
 * surname and file age. Both imports check the source folder before asking for the employee's
 * folder, and only then search and hand the file to ArchiviaReferto. The template import handles
 * up to two documents and reports on them together, while the surname import stops at the first
 * failure.
 */
#include "instruments/droghe/pdfstrumenti.h"
#include "instruments/strumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/servizifile.h"
#include "core/services/routine.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaelenchi.h"
#include "forms/visit/f_visita.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFileInfo>

namespace vorkan::instruments {

namespace {

// Two days: 2 x 24 x 3600 seconds, the period named in the message of CercaPdfDaisy.
constexpr int kSecondiDaisy = 172800;

// The outcome of the listing is dropped, so callers have only the list to go by.
QStringList ElencoCartella(const QString &cartella)
{
    QStringList elenco;
    (void)core::ElencaFileCartella(cartella, elenco, {}, true, true, false);
    return elenco;
}

// The comparison is case-sensitive: "a.pdf" passes and "a.PDF" does not.
bool IsPdfMinuscolo(const QString &file) { return QFileInfo(file).suffix() == u"pdf"_qs; }

bool IsCartella(const QString &cartella) { return !cartella.trimmed().isEmpty() && QFileInfo(cartella).isDir(); }

} // namespace

// Walks the template once from left to right, putting a value wherever one of the words begins and
// copying every other character. Inserted text is not scanned again: "cognome_ggmm" with surname
// Gamma, day 5 and month 3 gives "Gamma_0503", and the "mm" inside the surname survives. Separate
// replacements would also find "nome" inside "cognome". The words are matched in lower case only.
QString ComponiModelloMds(const QString &modello, const QString &cognome, const QString &nome, const QDate &data)
{
    const std::pair<QStringView, QString> parole[] = {
        {u"cognome", cognome},
        {u"nome", nome},
        {u"aaaa", QString::number(data.year())},
        {u"mm", u"%1"_qs.arg(data.month(), 2, 10, QChar(u'0'))},
        {u"gg", u"%1"_qs.arg(data.day(), 2, 10, QChar(u'0'))},
    };
    QString uscita;
    for (qsizetype i = 0; i < modello.size();) {
        bool sostituita = false;
        for (const auto &[parola, valore] : parole)
            if (QStringView(modello).mid(i).startsWith(parola)) {
                uscita += valore;
                i += parola.size();
                sostituita = true;
                break;
            }
        if (!sostituita)
            uscita += modello.at(i++);
    }
    return uscita;
}

QString CercaPdfMds(const QString &cartella, const QString &modello)
{
    // Every name contains the empty string, so without this check an empty template would match
    // the first PDF listed.
    if (modello.isEmpty())
        return {};
    // Letter case is ignored for the template but not for the suffix. The first match in listing
    // order is returned, even if others follow.
    for (const QString &file : ElencoCartella(cartella))
        if (file.toUpper().contains(modello.toUpper()) && IsPdfMinuscolo(file))
            return file;
    return {};
}

// An empty return has three causes: no file with the surname, none recent enough, or a choice not
// confirmed. The first two add an explanation to righe, the last adds nothing.
QString CercaPdfDaisy(const QString &cartella, const QString &cognome, QStringList &righe)
{
    QStringList candidati;
    for (const QString &file : ElencoCartella(cartella))
        if (file.contains(cognome, Qt::CaseInsensitive))
            candidati.append(file);
    // An empty surname is contained in every file name, so it must be refused here or the files of
    // other people would be offered.
    if (candidati.isEmpty() || cognome.isEmpty()) {
        righe.append(u"Cognome dipendente non individuato tra i file presenti"_qs);
        return {};
    }
    QStringList recenti;
    for (const QString &file : std::as_const(candidati))
        if (IsPdfMinuscolo(file) && core::IsFileRecente(file, kSecondiDaisy))
            recenti.append(file);
    // A single recent file is taken without asking.
    if (recenti.size() == 1)
        return recenti.first();
    if (recenti.isEmpty()) {
        QString riga = u"Cognome trovato "_qs;
        // Lists every file that carried the surname, including those dropped for their suffix and
        // not for their age.
        for (const QString &c : std::as_const(candidati))
            riga += c + u"\r\n"_qs;
        righe.append(riga + u", ma file non generato nei 2 giorni precedenti."_qs);
        return {};
    }
    // After confirmation the first entry of recenti is taken as the choice, so the list is checked
    // for being empty before it is read.
    if (core::SelezionaFileDaElenco(u"Seleziona il file Pdf da importare."_qs, recenti) != core::EsitoDialogo::Confermato
        || recenti.isEmpty())
        return {};
    return recenti.first();
}

void ImportaPdfMds(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString cartella = QDir::fromNativeSeparators(p.GetPATH_MDS());
    QStringList righe;
    if (!IsCartella(cartella)) {
        righe.append(u"La cartella per i file Pdf di MiniDrugScan non è stata impostata correttamente nelle "
                     u"Personalizzazioni."_qs);
    } else {
        // On failure the function ends without reaching the summary message at the bottom.
        const core::EsitoPercorso cartellaDipendente = CartellaPdfDipendente(f);
        if (!cartellaDipendente.ok)
            return;
        const records::TR_Dipendente *dip = f.Dipendente();
        const QDate data = f.Intestazione().DataVisita();
        struct Documento {
            QString modello;
            bool referto;
            const char16_t *copiato, *mancante;
        };
        // The two documents go through the same steps and differ only in template, messages and
        // the referto flag, which also shapes the name of the copy.
        const Documento documenti[] = {
            {p.GetREP_STX(), true, u"Report pdf copiato con SUCCESSO : ",
             u"Non è stato individuato il file Report di MinidrugScan : "},
            {p.GetVER_STX(), false, u"Verbale pdf copiato con SUCCESSO : ",
             u"Non è stato individuato il file Verbale di MinidrugScan : "},
        };
        for (const Documento &d : documenti) {
            // A document with no template configured is skipped without a line in the summary.
            if (d.modello.isEmpty())
                continue;
            const QString modello
                = ComponiModelloMds(d.modello, dip ? dip->GetCOGNOME() : QString(), dip ? dip->GetNOME() : QString(), data);
            const QString trovato = CercaPdfMds(cartella, modello);
            if (trovato.isEmpty() || !QFileInfo::exists(trovato)) {
                // The line shows the filled-in template, so the user sees which name was looked
                // for, and the loop goes on to the other document.
                righe.append(QString::fromUtf16(d.mancante) + u"\r\n"_qs + modello);
                continue;
            }
            QString copia = core::GeneraNomeFileDocumentoDrugTest(cartellaDipendente.percorso, u".pdf"_qs, d.referto,
                                                                 f.Visita().GetDAT_VIS(), !d.referto);
            QStringList errori;
            if (!ArchiviaReferto(trovato, copia, cartellaDipendente.percorso, false, errori))
                righe.append(u"Errori occorsi durante la copia del file pdf : "_qs
                             + TestoRefertoNonArchiviato(trovato, errori));
            else
                righe.append(QString::fromUtf16(d.copiato) + QFileInfo(trovato).fileName());
        }
    }
    core::Informa(righe.join(u"\r\n"_qs));
}

void ImportaPdfDaisy(forms::TF_Visita &f)
{
    // The configured path may use the platform's own separators, while Qt works with "/".
    const QString cartella = QDir::fromNativeSeparators(f.Impostazioni().GetDAISY_PDF());
    if (!IsCartella(cartella)) {
        core::Informa(u"La cartella per i file Pdf di Daisy non è stata impostata correttamente nelle "
                      u"Personalizzazioni."_qs);
        return;
    }
    const core::EsitoPercorso documenti = CartellaPdfDipendente(f);
    if (!documenti.ok)
        return;
    QStringList righe;
    // Without an employee the surname is empty, which CercaPdfDaisy answers with its surname
    // message.
    const QString trovato = CercaPdfDaisy(cartella, f.Dipendente() ? f.Dipendente()->GetCOGNOME() : QString(), righe);
    if (trovato.isEmpty()) {
        core::Informa(u"File pdf non trovato : \r\n"_qs + righe.join(u"\r\n"_qs));
        return;
    }
    // Daisy's own name, which carries the employee and the test, keeps copies of other
    // visits apart.
    QStringList errori;
    QString copia = QDir(documenti.percorso).filePath(QFileInfo(trovato).fileName());
    if (!ArchiviaReferto(trovato, copia, documenti.percorso, false, errori))
        core::Informa(u"Errori occorsi durante la copia del file pdf : "_qs + TestoRefertoNonArchiviato(trovato, errori));
    else
        core::Informa(u"Spirometria pdf copiata con successo : "_qs + QFileInfo(trovato).path());
}

} // namespace vorkan::instruments
