/*
 * Carries spirometry between a visit and the MIRSpiro and WinSpiroPro programs, which use the same
 * text files in their own folders. An export writes the employee's request to Patient.SRV and then
 * starts the program, asks the user to, or leaves that to the client's side. An import accepts
 * Results.wsp only when that request names the visit's employee and is older, fills the page,
 * files and shows the curve, and then files the PDF report if the settings want one. The request's
 * line order and its ID line are shared by the writing, reopening and checking code and must
 * change together.
 */
#include "instruments/spirometri/mirspiro.h"

#include "core/base/cp1252.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/testoriga.h"
#include "core/codes/tipitabella.h"
#include "core/documents/nomiesami.h"
#include "core/services/routine.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/percorsivisita.h"
#include "instruments/droghe/pdfstrumenti.h"
#include "instruments/strumenti.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>

namespace vorkan::instruments {

namespace {

// A MIR report older than this is an earlier patient's.
constexpr int kReportRecenteSecondi = 600;

struct RigaMIR {
    const char16_t *etichetta;
    const char16_t *radice; // MLE_<radice>_M, _T and _SC; none for the session time
};

// Checked in this order: the first label a line begins with decides.
constexpr RigaMIR kRigheMIR[] = {
    {u"SESSIONTIME", nullptr},         {u"SESSIONBESTFVC L", u"M_FVC"},
    {u"SESSIONBESTFEV1 L", u"M_FEV1"}, {u"FVC L", u"FVC"},
    {u"FEV1/FVC %", u"FEV1_FVC"},      {u"PEF L/s", u"PEF"},
    {u"FEF2575 L/s", u"PEF_2575"},     {u"FEF25 L/s", u"FEF_25"},
    {u"FEF50 L/s", u"FEF_50"},         {u"FEF75 L/s", u"FEF_75"},
};

QString Data(const QDate &d) { return d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : QString(); }

// Writes the lines in code page 1252 with CR LF, replacing the file.
bool ScriviRighe(const QString &file, const QStringList &righe, QString &errore)
{
    QByteArray dati;
    for (const QString &r : righe)
        dati += core::CodificaCp1252(r) + "\r\n";
    QFile f(file);
    if ((f.exists() && !f.remove()) || !f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size()) {
        errore = f.errorString();
        return false;
    }
    return true;
}

// A designated database means the client's drive under a fixed path; otherwise the registry and
// the terminal server setting decide.
QString Cartella(const forms::TF_Visita &f)
{
    if (ModalitaTsclient(f))
        return CartellaMirSpiro(u"\\\\tsclient\\C\\MIR\\MIRSpiro\\"_qs, false);
    return CartellaProgrammaMirSpiro(core::GetPercorsoMirSpiro(), f.Impostazioni().GetTER_SER());
}

} // namespace

bool ModalitaTsclient(const forms::TF_Visita &f) { return f.IsDatabaseDesignato(); }

// Only 2 maps to 1; 1 and an unknown sex both give 0.
int SessoToCodiceMIR(int sesso) { return sesso == 2 ? 1 : 0; }

// Only a leading capital S counts as smoking, so an empty or lowercase text gives 0.
int FumatoreToCodiceMIR(const QString &fumatore) { return fumatore.startsWith(u'S') ? 1 : 0; }

// The description must match exactly, capital letters included; an unlisted or empty one gives 0.
int GetRazzaMIR(const QString &descrizione)
{
    if (descrizione == u"Africano"_qs)
        return 9;
    if (descrizione == u"Asiatico"_qs)
        return 2;
    if (descrizione == u"Americano"_qs || descrizione == u"Caucasica"_qs || descrizione == u"Europeo"_qs)
        return 1;
    if (descrizione == u"Pacifico"_qs)
        return 5;
    return 0;
}

// Normalises a folder for appending file names. With terSer, "C:\MIR\MIRSpiro" becomes
// "//tsclient/C/MIR/MIRSpiro/"; without it, "C:/MIR/MIRSpiro/".
QString CartellaMirSpiro(const QString &registro, bool terSer)
{
    QString c = registro;
    if (terSer)
        if (const qsizetype i = c.indexOf(u"C:\\"_qs); i >= 0)
            c.replace(i, 3, u"\\\\tsclient\\C\\"_qs);
    // The slashes change only now because the search above looks for the drive with its backslash.
    c.replace(u'\\', u'/');
    // An empty folder stays empty instead of becoming the root "/", and the WinSpiroPro callers
    // test for that.
    return c.isEmpty() || c.endsWith(u'/') ? c : c + u'/';
}

// The registry value wins; without one the default is the client's C: drive on a terminal server
// and the generic data location otherwise.
QString CartellaProgrammaMirSpiro(const QString &registro, bool terSer)
{
    if (!registro.isEmpty())
        return CartellaMirSpiro(registro, terSer);
    if (terSer)
        return CartellaMirSpiro(u"C:\\MIR\\MIRSpiro\\"_qs, true);
    return CartellaMirSpiro(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                + u"/MIR/MIRSpiro/"_qs,
                            false);
}

// Cuts at each separator, so two in a row give an empty piece: "4.12  103" gives "4.12", "" and
// "103". An empty text gives no pieces.
QStringList SplitValueMIR(const QString &testo, QChar separatore)
{
    QStringList pezzi;
    QString pezzo;
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const bool ultimo = i == testo.size() - 1;
        if (ultimo)
            pezzo += testo[i];
        else if (testo[i] != separatore) {
            pezzo += testo[i];
            continue;
        }
        pezzi << pezzo;
        pezzo.clear();
    }
    return pezzi;
}

// Builds the Patient.SRV lines. RiaperturaWinSpiroPro takes the first five by position and
// RisultatiDelDipendente looks for the ID line as written here, so neither the order nor that line
// can change alone. Without an employee the list is empty.
QStringList RichiestaMIR(forms::TF_Visita &f)
{
    records::TR_Dipendente *dip = f.Dipendente();
    if (!dip)
        return {};
    forms::PaginaSpirometria::DatiVisitaMedica dati;
    (void)forms::PaginaSpirometria::DatiUltimaVisitaMedica(*dip, dati);
    // Height and weight typed on the spirometry page replace those of the latest medical visit;
    // empty edits leave them.
    for (const auto &[testo, valore] :
         {std::pair{f.Spirometria().Altezza(), &dati.altezza}, {f.Spirometria().Peso(), &dati.peso}})
        if (!testo.isEmpty())
            *valore = testo;
    // The address is looked up for the visit's date, not today's, and a missing history or job
    // leaves its keys with empty values.
    const records::TR_Dip_Storico *storico = dip->GetStoricoAllaData(f.Visita().GetDAT_VIS());
    const core::TR_Mansione *mansione = f.Visita().GetMansione();
    QStringList righe{u"[Identification]"_qs,
                      u"ID=VRKN"_qs + QString::number(dip->GetCOD_DIP()),
                      u"LastName="_qs + dip->GetCOGNOME(),
                      u"FirstName="_qs + dip->GetNOME(),
                      u"BirthDate="_qs + Data(dip->GetDAT_NAS()),
                      u"Gender="_qs + QString::number(SessoToCodiceMIR(dip->GetSessoMF())),
                      u"EthnicGroup="_qs + QString::number(GetRazzaMIR(dip->GetRazza()->GetDESCRIZ())),
                      u"Height="_qs + dati.altezza,
                      u"Weight="_qs + dati.peso,
                      u"Smoke="_qs + QString::number(FumatoreToCodiceMIR(dati.fumatore)),
                      u"Address="_qs + (storico ? storico->GetIND_DIP() : QString()),
                      u"PostalCode="_qs + (storico ? storico->GetCAP_DIP() : QString()),
                      u"City="_qs + (storico ? storico->GetCOM_DIP() : QString()),
                      u"Job="_qs + (mansione ? mansione->GetDESCRIZ() : QString())};
    // A value with a line end would add a key of its own.
    for (QString &riga : righe)
        riga = core::SuUnaRiga(riga);
    return righe;
}

// Matches each line against the label table and writes the values it carries; lines without a
// known label are ignored.
void CaricaValoriAVideoMIR(forms::TF_Visita &f, const QStringList &righe, QString &ora)
{
    ora.clear();
    // Every value change recalculates all the percentages: the file's go in last.
    forms::PaginaSpirometria &pagina = f.Spirometria();
    // "FVC L 4.50 4.10 110" sets FVC_M to 4.50 and FVC_T to 4.10 at once, while FVC_SC waits here
    // with 110 until all lines are read.
    QList<std::pair<QString, QString>> percentuali;
    for (const QString &riga : righe)
        for (const RigaMIR &r : kRigheMIR) {
            const QString etichetta = QString::fromUtf16(r.etichetta);
            if (!riga.startsWith(etichetta))
                continue;
            const QStringList pezzi = SplitValueMIR(QString(riga).remove(etichetta + u' '), u' ');
            if (!r.radice) {
                // Eight characters keep hours, minutes and seconds: a text like "10:32:15.40"
                // becomes "10:32:15".
                ora = pezzi.value(0).left(8);
                break;
            }
            const QString radice = QString::fromUtf16(r.radice);
            int i = 0;
            for (const char16_t *suffisso : {u"_M", u"_T", u"_SC"}) {
                if (i >= pezzi.size())
                    break;
                const QString colonna = radice + QString::fromUtf16(suffisso);
                if (i < 2)
                    pagina.ImpostaValore(colonna, pezzi[i]);
                else
                    percentuali.append({colonna, pezzi[i]});
                ++i;
            }
            break;
        }
    for (const auto &[colonna, valore] : std::as_const(percentuali))
        pagina.ImpostaValore(colonna, valore);
}

namespace {

const QString kMessaggioCartellaWinSpiroPro =
    u"Il percorso della cartella WinSpiroPro non è stata trovata nel registor di Windows."_qs;

// Here the terminal server case is told from the PDF folder's path, not from TER_SER as for
// MIRSpiro.
QString CartellaWsp(const forms::TF_Visita &f)
{
    if (ModalitaTsclient(f))
        return CartellaMirSpiro(u"\\\\tsclient\\C\\MIR\\WinSpiroPro\\"_qs, false);
    return CartellaWinSpiroPro(core::GetPercorsoWinspiro(), f.Impostazioni().GetWINSPIROPRO_PDF());
}

// Patient.SRV (and, for one practice's requests, Patient1.SRV) in the folder; false after
// its message.
bool ScriviPaziente(const QString &cartella, const QStringList &righe, bool richiesta = true)
{
    QStringList file{cartella + u"Patient.SRV"_qs};
    if (richiesta && core::IsClienteGondrinoMurzetta())
        file << cartella + u"Patient1.SRV"_qs;
    QString errore;
    for (const QString &nome : std::as_const(file))
        if (!ScriviRighe(nome, righe, errore)) {
            core::Errore(u"Errori occorsi nella generazione del file "_qs + nome + u" : "_qs + errore);
            return false;
        }
    return true;
}

// Whether Results.wsp answers this employee's request: the folder's Patient.SRV carries his
// identification line, as the request writes it, and the results came after it.
bool RisultatiDelDipendente(const forms::TF_Visita &f, const QString &cartella)
{
    const records::TR_Dipendente *dip = f.Dipendente();
    QFile srv(cartella + u"Patient.SRV"_qs);
    if (!dip || !srv.open(QIODevice::ReadOnly))
        return false;
    // The line must equal the one RichiestaMIR writes, for example "ID=VRKN42" for code 42;
    // comparing whole lines keeps 420 from passing as 42.
    const QString id = u"ID=VRKN"_qs + QString::number(dip->GetCOD_DIP());
    bool suo = false;
    for (const QString &riga : core::DecodificaCp1252(srv.readAll()).split(u'\n'))
        suo = suo || riga.trimmed() == id;
    // Results with the same time as the request or an older one are refused, since they may belong
    // to an earlier test.
    return suo && QFileInfo(cartella + u"Results.wsp"_qs).lastModified() > QFileInfo(srv).lastModified();
}

// Results.wsp and the curve of the folder into the page, the session time stored at once;
// false after its message, with nothing changed when the files could not be read. When the
// import files something (the curve, or a report with conPdf) the employee's folder comes
// back in documenti, asked before anything changes.
bool ImportaRisultati(forms::TF_Visita &f, const QString &cartella, bool conPdf, core::EsitoPercorso &documenti)
{
    const QString risultati = cartella + u"Results.wsp"_qs;
    QFile wsp(risultati);
    if (cartella.isEmpty() || !wsp.open(QIODevice::ReadOnly)) {
        core::Errore(u"Impossibile leggere il file "_qs + risultati + u" : "_qs + wsp.errorString());
        return false;
    }
    if (!RisultatiDelDipendente(f, cartella)) {
        core::Errore(u"Il file Results.wsp non è del dipendente correntemente visitato."_qs);
        return false;
    }
    QStringList righe = core::DecodificaCp1252(wsp.readAll()).split(u'\n');
    // Labels and values are matched with single blanks, so tabs become blanks; the CR goes too, or
    // it would end up in the last value.
    for (QString &r : righe)
        r = r.replace(u'\t', u' ').remove(u'\r'); // BonificaListaMIR
    const QString curva = cartella + u"FVC.jpg"_qs;
    const bool conCurva = QFileInfo::exists(curva);
    // The curve is optional, but one that is present must decode now, before the edits change.
    if (conCurva && QImage(curva).isNull()) {
        core::Errore(u"L'immagine "_qs + curva + u" non è leggibile."_qs);
        return false;
    }
    if ((conCurva || conPdf) && !(documenti = CartellaPdfDipendente(f, conCurva ? curva : QString())).ok)
        return false;
    // This stays empty when the file has no session time, and then nothing is stored; a failed
    // store is reported but does not stop the import.
    QString ora;
    CaricaValoriAVideoMIR(f, righe, ora);
    // The time alone is stored at once; the rest waits for the visit's save.
    if (!ora.isEmpty() && !f.SalvaOraVisita(ora))
        core::Errore(u"Impossibile salvare l'ora della visita: "_qs + f.Visita().GetUltimoErrore());
    if (conCurva) {
        QString copia = core::GeneraNomeFileSpirometria(documenti.percorso, f.Visita().GetDAT_VIS());
        QStringList errori;
        if (!ArchiviaReferto(curva, copia, documenti.percorso, false, errori)) {
            core::Errore(TestoRefertoNonArchiviato(
                curva, QStringList{u"Errori occorsi durante la copia del file "_qs + curva + u" :"_qs} + errori));
            return false;
        }
        // The picture shown is read back from the filed copy, so a copy that cannot be loaded is
        // noticed here; the values are already on the page by then.
        QImage copiata;
        if (!copiata.load(copia)) {
            core::Errore(u"L'immagine "_qs + copia + u" non è leggibile."_qs);
            return false;
        }
        f.Spirometria().MostraCurva(copiata);
    }
    return true;
}

void ArchiviaPdfSpirometria(forms::TF_Visita &f, const QString &cartella, const QString &pdf)
{
    CopiaPdfStrumento(pdf, core::GeneraNomeFileReportSpirometria(cartella, u".pdf"_qs, core::Adesso().date()),
                      cartella, f.Impostazioni().GetGEST_DOC_CRY(),
                      u"Spirometria pdf copiata con successo : \n"_qs + QFileInfo(pdf).fileName());
}

} // namespace

// A PDF folder on a terminal server moves the program folder to the client's drive: an empty
// registry value becomes the default there, and "C:\MIR\WinSpiroPro" becomes
// "//tsclient/C/MIR/WinSpiroPro/". Otherwise an empty value stays empty, which the callers report
// as a missing folder.
QString CartellaWinSpiroPro(const QString &registro, const QString &cartellaPdf)
{
    QString c = registro;
    if (forms::IsPercorsoTerminalServer(cartellaPdf)) {
        if (c.isEmpty())
            c = u"\\\\tsclient\\C\\MIR\\WinSpiroPro\\"_qs;
        else if (const qsizetype i = c.indexOf(u"C:\\"_qs); i >= 0)
            c.replace(i, 3, u"\\\\tsclient\\C\\"_qs);
    }
    return CartellaMirSpiro(c, false);
}

QStringList RiaperturaWinSpiroPro(forms::TF_Visita &f)
{
    // The five lines are the section title, ID, last name, first name and birth date; without an
    // employee only the session lines remain.
    QStringList righe = RichiestaMIR(f).mid(0, 5);
    righe << u"SessionDate="_qs + Data(f.Visita().GetDAT_VIS()) << u"SessionTime="_qs + f.Visita().GetORA_VIS();
    return righe;
}

QString CercaPdfWinSpiroPro(const QString &cartella, const QString &cognome, const QString &nome, QStringList &righe)
{
    const QString file = CercaPdfDaisy(cartella, cognome, righe);
    // A file matching surname and first name, in any case of letters, is taken without a question;
    // a refused one returns empty, which the import treats as not found.
    if (file.isEmpty() || IsFileDelDipendente(file, cognome, nome, Qt::CaseInsensitive))
        return file;
    // Only the surname matched: another employee of that surname may have been tested.
    return core::Chiedi(u"Il file "_qs + QFileInfo(file).fileName()
                        + u" corrisponde al solo cognome del dipendente. Importarlo?"_qs)
        ? file
        : QString();
}

void EsportaMirSpiro(forms::TF_Visita &f)
{
    const QString cartella = Cartella(f);
    const QStringList righe = RichiestaMIR(f);
    // An older report must never be taken for this patient's.
    QFile::remove(cartella + u"SpiroResults.pdf"_qs);
    // On the client's drive the companion program starts the instrument, unasked.
    if (!ScriviPaziente(cartella, righe) || ModalitaTsclient(f))
        return;
    // On a terminal server the user starts the program; otherwise it is started from the folder
    // just written.
    if (f.Impostazioni().GetTER_SER())
        core::Informa(u"Avviare \"MIRSpiro\" dal programma \"Vorkan - Dispositivi TS\""_qs);
    else
        (void)AvviaProgrammaStrumento(cartella + u"MIR Spiro.exe"_qs, {u"/X"_qs});
}

void ImportaMirSpiro(forms::TF_Visita &f)
{
    const QString cartella = Cartella(f);
    core::EsitoPercorso documenti;
    // The values are imported whether or not reports are wanted; with MIRSPIRO_PDF off the import
    // ends after them.
    if (!ImportaRisultati(f, cartella, f.Impostazioni().GetMIRSPIRO_PDF(), documenti)
        || !f.Impostazioni().GetMIRSPIRO_PDF())
        return;
    const QString destinazione = documenti.percorso;
    // VerificaPdfMirSpiro: only a report of the last ten minutes.
    const QString pdf = cartella + u"SpiroResults.pdf"_qs;
    if (!QFileInfo::exists(pdf)) {
        core::Informa(u"File "_qs + pdf + u" non esiste."_qs);
        core::Informa(u"File pdf non trovato."_qs);
        return;
    }
    // The limit of 600 seconds is the ten minutes of the message. A refused report does not undo
    // the values already on the page.
    if (!core::IsFileRecente(pdf, kReportRecenteSecondi)) {
        core::Informa(u"Data creazione del file non entro i 10 minuti."_qs);
        core::Informa(u"File pdf non trovato."_qs);
        return;
    }
    ArchiviaPdfSpirometria(f, destinazione, pdf);
}

void EsportaWinSpiroPro(forms::TF_Visita &f)
{
    const QString cartella = CartellaWsp(f);
    if (cartella.isEmpty()) {
        core::Informa(kMessaggioCartellaWinSpiroPro);
        return;
    }
    if (!ScriviPaziente(cartella, RichiestaMIR(f)) || ModalitaTsclient(f))
        return;
    if (forms::IsPercorsoTerminalServer(f.Impostazioni().GetWINSPIROPRO_PDF()))
        core::Informa(u"Avviare \"WinSpiroPro\" dal programma \"Vorkan - Dispositivi TS\""_qs);
    else
        (void)AvviaProgrammaStrumento(cartella + u"winspiroPRO.exe"_qs, {u"/X"_qs});
}

void ImportaWinSpiroPro(forms::TF_Visita &f)
{
    const QString cartella = CartellaWsp(f);
    if (cartella.isEmpty()) {
        core::Informa(kMessaggioCartellaWinSpiroPro);
        return;
    }
    // This setting is both the folder to search and the switch: blank text means that values and
    // curve are imported without a report.
    const QString cartellaPdf = f.Impostazioni().GetWINSPIROPRO_PDF();
    core::EsitoPercorso documenti;
    if (!ImportaRisultati(f, cartella, !cartellaPdf.trimmed().isEmpty(), documenti) || cartellaPdf.trimmed().isEmpty())
        return;
    const QString destinazione = documenti.percorso;
    const records::TR_Dipendente *dip = f.Dipendente();
    if (!dip)
        return;
    QStringList righe;
    // The search goes by surname and the match by both names, so a blank one could not tell whose
    // report a file is.
    if (dip->GetCOGNOME().trimmed().isEmpty() || dip->GetNOME().trimmed().isEmpty()) {
        core::Informa(MessaggioDipendenteSenzaNome);
        return;
    }
    const QString pdf = CercaPdfWinSpiroPro(CartellaMirSpiro(cartellaPdf, false), dip->GetCOGNOME(), dip->GetNOME(),
                                            righe);
    if (pdf.isEmpty()) {
        core::Informa(u"File pdf non trovato : \n"_qs + righe.join(u'\n'));
        return;
    }
    ArchiviaPdfSpirometria(f, destinazione, pdf);
}

void RiapriWinSpiroPro(forms::TF_Visita &f)
{
    // Reopening uses the registry folder with no terminal server path, and starts the program
    // there itself with /V instead of /X.
    const QString cartella = CartellaMirSpiro(core::GetPercorsoWinspiro(), false);
    if (cartella.isEmpty()) {
        core::Informa(kMessaggioCartellaWinSpiroPro);
        return;
    }
    if (ScriviPaziente(cartella, RiaperturaWinSpiroPro(f), false))
        (void)AvviaProgrammaStrumento(cartella + u"winspiroPRO.exe"_qs, {u"/V"_qs});
}

} // namespace vorkan::instruments
