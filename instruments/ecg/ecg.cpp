/*
 * Sends the visit's employee to two ECG programs as a GDT patient record and brings the PDF
 * reports back into the employee's documents. Export and import are separate calls with no state
 * kept between them: the import finds its report again from the folder, by an expanded name
 * expression for Edan, by employee name and file age for touchECG. Both imports end in
 * ArchiviaEcg, and both exports identify the patient through NumeroPaziente. Paths and patterns
 * are read from the window's settings at each call.
 */
#include "instruments/ecg/ecg.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/servizifile.h"
#include "core/services/routine.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/percorsivisita.h"
#include "instruments/spirometri/gdt.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <array>

namespace vorkan::instruments {

namespace {

// How long before or after now a touchECG report may have been written.
constexpr int kFinestraTouchEcgSecondi = 420;

// The fiscal code, else the employee code in six digits.
QString NumeroPaziente(const forms::TF_Visita &f)
{
    if (const records::TR_Dipendente *dip = f.Dipendente(); dip && !dip->GetCOD_FIS().trimmed().isEmpty())
        return dip->GetCOD_FIS().trimmed();
    // Six is a minimum width: code 42 gives "000042", and a code of seven digits is kept whole.
    return u"%1"_qs.arg(f.GetCodiceDipendente(), 6, 10, QLatin1Char('0'));
}

QString ConBarra(const QString &cartella)
{
    // An empty folder stays empty; with a slash added it would become "/", the root.
    const QString c = QDir::fromNativeSeparators(cartella);
    return c.isEmpty() || c.endsWith(u'/') ? c : c + u'/';
}

// "%HomePath%" stands for the user's home folder, "%AppData%" for the user's data folder.
QString Espandi(QString percorso)
{
    // The counts 10 and 9 are the lengths of the two placeholders and must change with them. The
    // search is case-sensitive and replaces the first occurrence only, so "%homepath%" stays as
    // typed.
    if (const qsizetype i = percorso.indexOf(u"%HomePath%"_qs); i >= 0)
        percorso.replace(i, 10, QDir::homePath());
    if (const qsizetype i = percorso.indexOf(u"%AppData%"_qs); i >= 0)
        percorso.replace(i, 9, QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    return QDir::fromNativeSeparators(percorso);
}

// Files the report as the employee's ECG of today, with its messages.
void ArchiviaEcg(forms::TF_Visita &f, const QString &origine)
{
    // The folder is needed first, since the file name is generated for it; without one nothing is
    // copied.
    const core::EsitoPercorso cartella = CartellaPdfDipendente(f, origine);
    if (cartella.ok)
        CopiaPdfStrumento(origine, core::GeneraNomeFileECG(cartella.percorso, u".pdf"_qs, core::Adesso().date()),
                          cartella.percorso, f.Impostazioni().GetGEST_DOC_CRY(), u"ECG pdf copiato con successo."_qs);
}

} // namespace

QString EspandiEspressioneEdan(const QString &espressione, const QString &numeroPaziente, const QString &nominativo,
                               const QString &data)
{
    // usato limits each placeholder to one replacement; a second "NOME" in the expression is
    // copied as plain text.
    struct Voce {
        QString segnaposto, valore;
        bool usato = false;
    };
    std::array<Voce, 3> voci{{{u"IDPAZIENTE"_qs, numeroPaziente}, {u"NOME"_qs, nominativo}, {u"ORA"_qs, data}}};
    QString esito;
    // Only the expression is scanned, never the output. "IDPAZIENTE_ORA" with 000042 and 15032024:
    // the match at 0 moves i to 10, "_" is copied, the match at 11 ends the scan, giving
    // "000042_15032024". A surname such as "ORAZI" put in for "NOME" keeps its "ORA".
    for (qsizetype i = 0; i < espressione.size();) {
        Voce *trovata = nullptr;
        for (Voce &v : voci)
            if (!v.usato && QStringView(espressione).mid(i).startsWith(v.segnaposto)) {
                trovata = &v;
                break;
            }
        if (!trovata) {
            esito += espressione[i++];
            continue;
        }
        trovata->usato = true;
        esito += trovata->valore;
        i += trovata->segnaposto.size();
    }
    return esito;
}

QString CercaPdfEdan(const QString &cartella, const QString &espressioneEspansa)
{
    // The outcome of the listing is read from the list alone, so a listing that leaves it empty
    // counts as no match.
    QStringList elenco;
    (void)core::ElencaFileCartella(ConBarra(cartella), elenco, {}, false, true, false, u".pdf"_qs, espressioneEspansa);
    return elenco.isEmpty() ? QString() : elenco.last();
}

void EsportaEdanEcg(forms::TF_Visita &f)
{
    const QString file = QDir::fromNativeSeparators(f.Impostazioni().GetPATH_EDANECG_FILE_GDT_DIP());
    if (file.isEmpty()) {
        core::Errore(u"Percorso del file GDT del paziente non impostato in Personalizzazioni."_qs);
        return;
    }
    QString errore;
    // The file must also exist after a successful write, because the user is next told to go on
    // with the Edan program.
    if (!ScriviRecordGDT(u"6302"_qs, NumeroPaziente(f), f, file, errore) || !QFileInfo::exists(file)) {
        core::Errore(u"Percorso del file GDT del paziente non creato."_qs, errore);
        return;
    }
    // The setting is tested as it was typed, not in the form with forward slashes used for
    // writing. The answer only changes the message; the record is already written.
    if (forms::IsPercorsoTerminalServer(f.Impostazioni().GetPATH_EDANECG_FILE_GDT_DIP()))
        core::Informa(u"Avviare \"Edan\" dal programma \"Vorkan - Dispositivi TS\""_qs);
    else
        core::Informa(u"Elaborazione terminata"_qs);
}

void ImportaPdfEdanEcg(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const records::TR_Dipendente *dip = f.Dipendente();
    // A missing employee is tolerated here: the name becomes empty and NumeroPaziente falls back
    // to the employee code.
    const QString nominativo = dip ? dip->GetCOGNOME() + u' ' + dip->GetNOME() : QString();
    // The date put into the expression is today's, not the visit's: 15 March 2024 gives
    // "15032024".
    const QString filtro = EspandiEspressioneEdan(p.GetPATH_TOUCHECG_PDF_REGEX(), NumeroPaziente(f), nominativo,
                                                  core::Adesso().date().toString(u"ddMMyyyy"_qs));
    const QString origine = CercaPdfEdan(p.GetPATH_EDANECG_PATH_PDF(), filtro);
    if (origine.isEmpty()) {
        core::Informa(u"Nessun file corrisponde alle specifiche richieste."_qs);
        return;
    }
    // Refuses a match that is a folder, or that has gone since the listing.
    if (!QFileInfo(origine).isFile()) {
        core::Informa(u"File pdf "_qs + origine + u" non trovato."_qs, origine);
        return;
    }
    ArchiviaEcg(f, origine);
}

void AvviaTouchEcg(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    if (p.GetPATH_TOUCHECG_APPLICATION().trimmed().isEmpty()) {
        core::Informa(u"Percorso dell'applicativo touchEcg non impostato in Personalizzazioni."_qs);
        return;
    }
    // The record has a fixed name, so the setting holds just its folder, with or without a final
    // slash.
    const QString file = ConBarra(Espandi(p.GetPATH_TOUCHECG_PATIENT_GDT())) + u"PATIENT.GDT"_qs;
    QString errore;
    // The program is started only once the record is written; after a failed write it would open
    // without this employee's data.
    if (!ScriviRecordGDT(u"6302"_qs, NumeroPaziente(f), f, file, errore)) {
        core::Errore(u"Errori occorsi nella generazione del file "_qs + file + u" : "_qs + errore);
        return;
    }
    (void)AvviaProgrammaStrumento(Espandi(p.GetPATH_TOUCHECG_APPLICATION()), {u"-a"_qs});
}

void ImportaPdfTouchEcg(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const records::TR_Dipendente *dip = f.Dipendente();
    // With no folder set or no employee there is nothing to search for, and the method ends
    // without a message.
    if (p.GetPATH_TOUCHECG_EXAM_PDF().trimmed().isEmpty() || !dip)
        return;
    // Both names are needed because they are what ties a file to the employee.
    if (dip->GetCOGNOME().trimmed().isEmpty() || dip->GetNOME().trimmed().isEmpty()) {
        core::Informa(MessaggioDipendenteSenzaNome);
        return;
    }
    const QDir cartella(ConBarra(Espandi(p.GetPATH_TOUCHECG_EXAM_PDF())));
    QStringList trovati;
    // A file must pass all three tests. The extension may be in any case, the employee's names
    // must match exactly, and the time must lie within 420 seconds of now: at 10:00 a report of
    // 9:54 is taken, one of 9:50 is not.
    for (const QFileInfo &info : cartella.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
        const QString percorso = info.absoluteFilePath();
        if (info.suffix().toUpper() == u"PDF"_qs
            && IsFileDelDipendente(percorso, dip->GetCOGNOME(), dip->GetNOME(), Qt::CaseSensitive)
            && core::IsFileRecente(percorso, kFinestraTouchEcgSecondi))
            trovati << percorso;
    }
    if (trovati.isEmpty()) {
        core::Informa(u"Non è stato trovato il file pdf da importare."_qs);
        return;
    }
    // Two reports of the window could be of two namesakes: none is taken for the other.
    if (trovati.size() > 1) {
        // The names are listed so that the user can see which reports collide.
        QStringList nomi;
        for (const QString &t : std::as_const(trovati))
            nomi << QFileInfo(t).fileName();
        core::Informa(u"Più file pdf corrispondono al dipendente, nessuno è stato importato:\r\n"_qs
                      + nomi.join(u"\r\n"_qs));
        return;
    }
    // Exactly one file is left here, as the two exits above took the cases of none and of several.
    ArchiviaEcg(f, trovati.first());
}

} // namespace vorkan::instruments
