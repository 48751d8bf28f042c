/*
 * Brings an audiometry from AudioConsole's database and report folder into the visit window.
 * Export and import both match the employee to Patient rows by surname, name and birth date, and
 * leave the matching ID in a property of the window. ImportaPdfAudioConsole reads that property to
 * find the report, so one of the two must have set it earlier on the same window. The import joins
 * Patient to Audiogram for the day of the visit, fills thresholds and notes, and finishes with the
 * PDF. The database is only read.
 */
#include "instruments/audiometri/audioconsoledb.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/filedatabase.h"
#include "core/files/servizifile.h"
#include "core/services/routine.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace vorkan::instruments {

namespace {

// Dynamic property of the visit window that carries the patient's ID from the export or the values
// import to the PDF search.
constexpr const char *kProprietaCodiceAudioConsole = "CodiceAudioConsole";
// Seven minutes, the limit handed to core::IsFileRecente when a report is looked for by its code.
constexpr int kSecondiPdfAudioConsole = 420;

// The page's threshold edits in their order and the Audiogram series each is read from.
constexpr const char *kSerieAudiogram[] = {"R", "L", "BONE_R", "BONE_L"};
// Joined to a series name it makes the column: R250 is the first, BONE_L8000 the last.
constexpr int kFrequenzeAudiogram[] = {250, 500, 1000, 2000, 3000, 4000, 6000, 8000};

// An absent column or a value that is not a number gives 0.
int InteroAudioConsole(const QVariantMap &riga, const char *colonna)
{
    return ValoreColonna(riga, QString::fromLatin1(colonna)).toInt();
}

// AudioConsole's database opened, or nullptr after the message naming the file.
std::unique_ptr<core::DatabaseStrumento> ApriDatabaseAudioConsole(const QString &file)
{
    QString errore;
    std::unique_ptr<core::DatabaseStrumento> db = core::ApriDatabaseStrumento(file, errore);
    if (!db)
        core::Errore(u"Impossibile aprire il database di AudioConsole \"%1\": %2"_qs.arg(file, errore));
    return db;
}

// False means the user has already been told, so callers just return.
bool LeggiTabellaAudioConsole(core::DatabaseStrumento &db, const QString &tabella, QList<QVariantMap> &righe)
{
    const core::Esito e = db.LeggiTabella(tabella, righe);
    if (!e)
        core::Errore(u"Errore nella lettura della tabella %1 di AudioConsole: %2"_qs.arg(tabella, e.messaggio));
    return bool(e);
}

// The notes added to a text: left alone when it already holds exactly them, else after a
// line break when it is not empty.
QString ConNoteAudioConsole(const QString &testo, const QString &note)
{
    // "A" with note "B" becomes two lines, A and B; "B" with note "B" stays as it is, so importing
    // the same notes again into a text that holds just them does not double them.
    if (testo == note)
        return testo;
    return testo.isEmpty() ? note : testo + u"\r\n"_qs + note;
}

// Compared first, so anything the user has copied in the meantime is left on the clipboard.
void PulisciAppuntiAudioConsole(const QString &cognome)
{
    // The surname put there for AudioConsole's search goes once the result is taken.
    if (QClipboard *appunti = QGuiApplication::clipboard(); appunti && !cognome.isEmpty()
                                                             && appunti->text() == cognome)
        appunti->clear();
}

} // namespace

QVariant ValoreColonna(const QVariantMap &riga, const QString &colonna)
{
    // The exact name wins over one that differs only in case; AudiogrammiDelGiorno relies on this
    // for the ID it adds. A column found neither way gives an invalid QVariant, which reads as
    // empty text or 0.
    if (const auto i = riga.constFind(colonna); i != riga.cend())
        return i.value();
    for (auto i = riga.cbegin(); i != riga.cend(); ++i)
        if (i.key().compare(colonna, Qt::CaseInsensitive) == 0)
            return i.value();
    return {};
}

QString SogliaDaAudiogram(const QVariantMap &audiogram, const QString &colonna)
{
    // R1000 = 35 with R1000_STATUS = 1 gives "35"; any other status gives an empty text, which
    // keeps a missing threshold distinct from a measured 0.
    if (ValoreColonna(audiogram, colonna + u"_STATUS"_qs).toInt() == 1)
        return QString::number(ValoreColonna(audiogram, colonna).toInt());
    return {};
}

QList<QVariantMap> PazientiAudioConsole(const QList<QVariantMap> &patient, const QString &cognome,
                                        const QString &nome, const QDate &nascita)
{
    QList<QVariantMap> trovati;
    // Names must be equal to the letter, case included, and the birth date is compared in its
    // three separate columns. Every match is returned, in table order.
    for (const QVariantMap &r : patient)
        if (ValoreColonna(r, u"lastName"_qs).toString() == cognome && ValoreColonna(r, u"firstName"_qs).toString() == nome
            && InteroAudioConsole(r, "birthDateYear") == nascita.year() && InteroAudioConsole(r, "birthDateMonth") == nascita.month()
            && InteroAudioConsole(r, "birthDateDay") == nascita.day())
            trovati.append(r);
    return trovati;
}

QList<QVariantMap> AudiogrammiDelGiorno(const QList<QVariantMap> &pazienti, const QList<QVariantMap> &audiogram,
                                        const QDate &giorno)
{
    QList<QVariantMap> trovati;
    for (const QVariantMap &p : pazienti) {
        // Keys are compared as text, so a number in one table matches the same number held as text
        // in the other. An empty key joins nothing, or it would pair with audiograms that have no
        // PatientRecId.
        const QVariant chiave = ValoreColonna(p, u"recID"_qs);
        for (const QVariantMap &a : audiogram)
            if (ValoreColonna(a, u"PatientRecId"_qs).toString() == chiave.toString() && !chiave.toString().isEmpty()
                && InteroAudioConsole(a, "dateYear") == giorno.year() && InteroAudioConsole(a, "dateMonth") == giorno.month()
                && InteroAudioConsole(a, "dateDay") == giorno.day()) {
                // The row is copied to carry the patient's ID along; insert replaces a value
                // already under that exact name.
                QVariantMap riga = a;
                riga.insert(u"ID"_qs, ValoreColonna(p, u"ID"_qs));
                trovati.append(riga);
            }
    }
    return trovati;
}

QString CercaPdfAudioConsole(const QString &cartella, const QString &codice, const QDate &oggi)
{
    // Without AudioConsole's code any report would match: none is taken.
    if (codice.isEmpty())
        return {};
    if (core::IsClienteCorvasi()) {
        // The day and month have no leading zero: code 1234 on 5 March 2024 gives
        // 1234_5-3-2024.pdf. The name is fully determined, so the folder is not listed and the
        // file's age is not checked.
        const QString file = QDir(cartella).filePath(codice + u"_"_qs + oggi.toString(u"d-M-yyyy"_qs) + u".pdf"_qs);
        return QFileInfo(file).isFile() ? file : QString();
    }
    QStringList elenco;
    (void)core::ElencaFileCartella(cartella, elenco, {}, true, true, false);
    // The first listed file that passes all three tests is taken, so the order of the list decides
    // between several.
    for (const QString &file : std::as_const(elenco))
        if (file.contains(codice) && file.endsWith(u".pdf"_qs) && core::IsFileRecente(file, kSecondiPdfAudioConsole))
            return file;
    return {};
}


void EsportaAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString file = QDir::fromNativeSeparators(p.GetPATH_AUDIOCONSOLE_DB());
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        core::Informa(u"Non è stato impostato il percorso del database di AudioConsole nelle Personalizzazioni."_qs);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    // With no employee on the window the names stay empty and the date invalid, rather than a null
    // pointer being followed.
    const QString cognome = dip ? dip->GetCOGNOME() : QString();
    const QString nome = dip ? dip->GetNOME() : QString();
    const QDate nascita = dip ? dip->GetDAT_NAS() : QDate();
    // Copied before the database is opened, so the surname is on the clipboard even when opening
    // or reading fails.
    if (QClipboard *appunti = QGuiApplication::clipboard())
        appunti->setText(cognome);
    const std::unique_ptr<core::DatabaseStrumento> db = ApriDatabaseAudioConsole(file);
    QList<QVariantMap> patient;
    if (!db || !LeggiTabellaAudioConsole(*db, u"Patient"_qs, patient))
        return;
    const QList<QVariantMap> trovati = PazientiAudioConsole(patient, cognome, nome, nascita);
    if (!trovati.isEmpty()) {
        // With several matches the first row's ID is used, and kept on the window for a later PDF
        // import.
        const QString codice = ValoreColonna(trovati.first(), u"ID"_qs).toString();
        f.setProperty(kProprietaCodiceAudioConsole, codice);
        core::Informa(u"Dipendente già esistente in AudioConsole. Codice : "_qs + codice);
        return;
    }
    // AudioConsole's file is read only here: the patient is not inserted.
    core::Informa(u"Funzione non disponibile su questa piattaforma: inserimento del dipendente nel database di "
                  u"AudioConsole (Microsoft Access)."_qs);
}

void ImportaAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString file = QDir::fromNativeSeparators(p.GetPATH_AUDIOCONSOLE_DB());
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        core::Informa(u"Non è stato impostato il percorso del database nelle Personalizzazioni."_qs);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    const QString cognome = dip ? dip->GetCOGNOME() : QString();
    const QString nome = dip ? dip->GetNOME() : QString();
    const QDate nascita = dip ? dip->GetDAT_NAS() : QDate();
    records::TR_Visita &visita = f.Visita();
    const QDate giorno = visita.GetDAT_VIS();
    // An invalid date has year, month and day 0, the same value InteroAudioConsole gives for
    // absent columns, so rows without a date could match if this were let through.
    if (cognome.isEmpty() || nome.isEmpty() || !nascita.isValid() || !giorno.isValid()) {
        core::Informa(u"E' necessario impostare il Cognome, Nome, Data nascita e Data visita.\r\n"
                      u"Qualcuna di queste informazioni non è correttamente impostata."_qs);
        return;
    }
    const std::unique_ptr<core::DatabaseStrumento> db = ApriDatabaseAudioConsole(file);
    if (!db)
        return;
    // No row is read on this path and the property is not set here: the PDF search depends on the
    // code an earlier export left on the window. The database must still open first.
    if (core::IsClienteCorvasi()) {
        ImportaPdfAudioConsole(f);
        return;
    }
    QList<QVariantMap> patient, audiogram;
    if (!LeggiTabellaAudioConsole(*db, u"Patient"_qs, patient) || !LeggiTabellaAudioConsole(*db, u"Audiogram"_qs, audiogram))
        return;
    const QList<QVariantMap> righe
        = AudiogrammiDelGiorno(PazientiAudioConsole(patient, cognome, nome, nascita), audiogram, giorno);
    // Exactly one row is accepted, since nothing here could choose between two. Two patient rows
    // for the same person with an audiogram each also count as two. Nothing in the visit has
    // changed up to this point.
    if (righe.size() != 1) {
        core::Informa(u"Non è stata trovata l'audiometria nel database (oppure le audiometrie sono più di 1 nel "
                      u"medesimo giorno)."_qs);
        return;
    }
    // The report filed after the values needs the employee's folder: asked before they change.
    if (!p.GetAUDIOCONSOLE_PDF().isEmpty() && !CartellaPdfDipendente(f).ok)
        return;
    const QVariantMap &riga = righe.first();
    // Must be set before ImportaPdfAudioConsole runs below, which looks for the report by this
    // code.
    f.setProperty(kProprietaCodiceAudioConsole, ValoreColonna(riga, u"ID"_qs).toString());
    // The parts are not padded: 9, 5 and 0 give "9:5:0".
    const QString ora = u"%1:%2:%3"_qs.arg(InteroAudioConsole(riga, "timeHour")).arg(InteroAudioConsole(riga, "timeMinute")).arg(
        InteroAudioConsole(riga, "timeSecond"));
    // A failure is reported but does not stop the import; thresholds and notes are still filled
    // in.
    if (!f.SalvaOraVisita(ora))
        core::Errore(u"Impossibile salvare l'ora della visita: "_qs + visita.GetUltimoErrore());
    forms::PaginaAudiometria &audiometria = f.Audiometria();
    // Runs from 0 to 31 over 4 series of 8 frequencies, in the page's order: L at 1000 is 8 + 2 =
    // 10. Reordering either array would put values in the wrong edits.
    int i = 0;
    for (const char *serie : kSerieAudiogram)
        for (const int hz : kFrequenzeAudiogram)
            audiometria.ImpostaSoglia(i++, SogliaDaAudiogram(riga, QString::fromLatin1(serie) + QString::number(hz)));
    // The notes go to both the diagnosis and the general data, each left alone when it already
    // equals them.
    if (const QString note = ValoreColonna(riga, u"notes"_qs).toString(); !note.isEmpty()) {
        audiometria.ImpostaDiagnosi(ConNoteAudioConsole(audiometria.Diagnosi(), note));
        if (f.DatiGenerali().Note() != note)
            f.DatiGenerali().AggiungiNote(note);
    }
    // Once, after all 32 thresholds are in place, so the chart is drawn from the complete set.
    audiometria.AggiornaGrafico();
    PulisciAppuntiAudioConsole(cognome);
    ImportaPdfAudioConsole(f);
}

void ImportaPdfAudioConsole(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString cartellaPdf = QDir::fromNativeSeparators(p.GetAUDIOCONSOLE_PDF());
    // An empty setting means reports are not imported, so there is no message.
    if (cartellaPdf.isEmpty())
        return;
    // Asked here too, although ImportaAudioConsole may have done so, because its other path
    // arrives without that check.
    const core::EsitoPercorso cartella = CartellaPdfDipendente(f);
    if (!cartella.ok)
        return;
    // Today's date, not the visit's, goes into both the search and the name of the filed copy.
    const QDate oggi = core::Adesso().date();
    // Empty when the property was never set; the search then finds nothing and the user is told
    // so.
    const QString codice = f.property(kProprietaCodiceAudioConsole).toString();
    const QString origine = CercaPdfAudioConsole(cartellaPdf, codice, oggi);
    if (origine.isEmpty()) {
        core::Informa(u"Non è stato trovato il file pdf da importare."_qs);
        return;
    }
    CopiaPdfStrumento(origine, core::GeneraNomeFileAudiometria(cartella.percorso, u".pdf"_qs, oggi), cartella.percorso,
                      p.GetGEST_DOC_CRY(), u"Audiometria pdf copiata con successo."_qs);
}

} // namespace vorkan::instruments
