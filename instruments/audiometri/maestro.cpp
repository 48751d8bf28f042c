/*
 * Runs the hearing-test exchange in two halves that meet through files and one window property.
 * EsportaMaestro fills a RichiestaMII from the settings, the employee and the visit, turns it into
 * XML, writes it as prova.mii and starts the program, or on a terminal server asks the user to
 * start it. ImportaMaestro comes later on the same window: in PDF mode it needs the result name
 * the export left in the property, in XML mode it takes the last report of the folder and checks
 * its age and its employee. Both halves choose the folder from MAESTRO_EXE, so changing that
 * setting in between can make the import look elsewhere.
 */
#include "instruments/audiometri/maestro.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/documentoxml.h"
#include "core/files/impostazioni.h"
#include "core/files/servizifile.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/interruttori_installazione.h"
#include "core/services/routine.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/percorsivisita.h"
#include "instruments/filexml.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <tuple>

namespace vorkan::instruments {

namespace {

// Set by EsportaMaestro and read by ImportaPdfMaestro; XML mode finds its report without it.
constexpr const char *kProprietaRisultatoMaestro = "NomeFileRisultatoMaestro";
// The greatest age in seconds of a report in XML mode: 7 * 60 = 420, the 7 minutes named in the
// message of ImportaXmlMaestro, so the two must change together.
constexpr int kSecondiReportMaestro = 420;
// Eleven characters with the closing backslash: CartellaClientMaestro removes that many and
// PercorsoServerMaestro puts them back in front.
const QString kTsClient = u"\\\\tsclient\\"_qs;

QString ConBarraRovescia(QString percorso)
{
    if (!percorso.endsWith(u'\\'))
        percorso += u'\\';
    return percorso;
}

QString ConSeparatore(QString cartella)
{
    if (!cartella.endsWith(u'/'))
        cartella += u'/';
    return cartella;
}

void AggiungiTesto(pugi::xml_node padre, const char *nome, const QString &valore)
{
    pugi::xml_node n = padre.append_child(nome);
    // An empty value still leaves its element in place, only without text, so the request has the
    // same elements whatever data is missing.
    if (!valore.isEmpty())
        n.text().set(valore.toUtf8().constData());
}

// The folder where Maestro leaves its results, as this computer reaches it: the user's
// own folder on a terminal server, else the private temporary folder.
QString CartellaRisultatiMaestro(const QString &maestro, bool terminalServer)
{
    if (terminalServer)
        return ConSeparatore(QDir::fromNativeSeparators(maestro));
    const QString privata = core::GetCartellaTempWindows();
    // Emptiness is tested before the separator is added: ConSeparatore would turn an empty path
    // into "/", and the isEmpty check in EsportaMaestro would no longer catch the failure.
    return privata.isEmpty() ? QString() : ConSeparatore(privata);
}

// The result list is read first because it alone tells where the PDF is. Any step that fails
// returns before the copy, so nothing is filed by halves.
void ImportaPdfMaestro(forms::TF_Visita &f, const QString &cartella, bool terminalServer)
{
    const QString nome = f.property(kProprietaRisultatoMaestro).toString();
    const QString lista = cartella + nome;
    if (nome.isEmpty() || !QFileInfo(lista).isFile()) {
        core::Informa(u"File "_qs + QDir::toNativeSeparators(lista) + u" non trovato."_qs);
        return;
    }
    QString pdf, errore;
    if (!CaricaRisultatoMII(lista, pdf, errore)) {
        core::Informa(errore);
        return;
    }
    // The list names the PDF as the user's own computer sees it, so on a terminal server the path
    // must be rewritten before it can be compared with cartella or opened.
    if (terminalServer)
        pdf = PercorsoServerMaestro(pdf);
    // Only a report inside the result folder is taken: the list is another program's file.
    const QString locale = QDir::fromNativeSeparators(pdf);
    if (!core::IsSottoRadice(cartella, locale) || !QFileInfo(locale).isFile()) {
        core::Informa(u"File "_qs + pdf + u" non trovato."_qs);
        return;
    }
    const core::EsitoPercorso documenti = CartellaPdfDipendente(f, locale);
    if (!documenti.ok)
        return;
    // The year comes first, so the reports sort by date when they are sorted by name.
    const QString referto = core::Adesso().date().toString(u"yyyy MM dd"_qs) + u" AUDIOMETRIA.pdf"_qs;
    CopiaPdfStrumento(locale, QDir(documenti.percorso).filePath(referto), documenti.percorso,
                      f.Impostazioni().GetGEST_DOC_CRY(), u"Audiometria pdf copiata con successo : "_qs + referto);
}

// The file must exist, be recent, be readable and belong to the employee, in that order; the page
// is not touched until all four hold.
void ImportaXmlMaestro(forms::TF_Visita &f, const QString &cartella)
{
    const QString file = UltimoReportMaestro(cartella);
    if (file.isEmpty()) {
        core::Informa(u"Nessun file XML trovato."_qs);
        return;
    }
    if (!core::IsFileRecente(file, kSecondiReportMaestro)) {
        core::Informa(u"Il file XML trovato "_qs + QDir::toNativeSeparators(file)
                      + u" è stato creato più di 7 minuti fa e non dovrebbe essere quello corretto."_qs);
        return;
    }
    SoglieMaestro soglie;
    QString errore;
    if (!CaricaMaestroReport(file, soglie, errore)) {
        core::Informa(errore);
        return;
    }
    const records::TR_Dipendente *dip = f.Dipendente();
    // The names must match exactly, letter case included; only the record's side is trimmed here.
    // Without an employee the report is refused too.
    if (!dip || soglie.nome != dip->GetNOME().trimmed() || soglie.cognome != dip->GetCOGNOME().trimmed()) {
        core::Informa(u"Il referto di Maestro \"%1\" non è del dipendente corrente."_qs.arg(file));
        return;
    }
    // The air thresholds: right first, then left.
    forms::PaginaAudiometria &audiometria = f.Audiometria();
    // Cells 0 to 7 are the right ear and 8 to 15 the left: with i = 2 the values go to cells 2 and
    // 10. The test is whether a value is present, so a threshold of 0 is written, while a missing
    // one leaves its cell as it was.
    for (int i = 0; i < 8; ++i) {
        if (soglie.destro[size_t(i)])
            audiometria.ImpostaSoglia(i, QString::number(*soglie.destro[size_t(i)]));
        if (soglie.sinistro[size_t(i)])
            audiometria.ImpostaSoglia(8 + i, QString::number(*soglie.sinistro[size_t(i)]));
    }
    audiometria.AggiornaGrafico();
}

} // namespace

std::pair<int, int> VersioneRichiestaMII(int versione, int sottoversione)
{
    // The subversion counts only beside a version: (2, 3) gives 2.3, while (0, 3) drops the 3 and
    // gives 1.4 or 1.1.
    if (versione != 0)
        return {versione, sottoversione};
    return {1, core::IsVarianteMaestroVersione14() ? 4 : 1};
}

// append_child adds at the end, so the order of these calls is the order of the elements in the
// document; moving a line moves its element.
QByteArray NuovaRichiestaMII(const RichiestaMII &r)
{
    pugi::xml_document doc;
    doc.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
    pugi::xml_node mii = doc.append_child("MII");
    mii.append_attribute("versionMajor") = r.versioneMaggiore;
    mii.append_attribute("versionMinor") = r.versioneMinore;
    pugi::xml_node richiesta = mii.append_child("Request");
    AggiungiTesto(richiesta.append_child("GUI"), "Language", u"it-IT"_qs);
    pugi::xml_node paziente = richiesta.append_child("Patient");
    AggiungiTesto(paziente, "FirstName", r.nome);
    AggiungiTesto(paziente, "LastName", r.cognome);
    AggiungiTesto(paziente, "ID", r.codiceFiscale);
    // A missing birth date goes as an empty element, not as the zero date.
    AggiungiTesto(paziente, "BirthDate", r.nascita.isValid() ? r.nascita.toString(u"yyyy-MM-dd"_qs) : QString());
    // Only 1 and 2 are mapped. The default 0, which stays when no employee is loaded, gives an
    // empty element.
    AggiungiTesto(paziente, "Gender", r.sesso == 1 ? u"M"_qs : r.sesso == 2 ? u"F"_qs : QString());
    AggiungiTesto(richiesta, "Operator", r.operatore);
    AggiungiTesto(richiesta, "ReportFormat", r.xml ? u"XML"_qs : u"PDF"_qs);
    AggiungiTesto(richiesta, "OutputFolder", r.cartellaUscita);
    AggiungiTesto(richiesta, "ResultFile", r.fileRisultato);
    return core::SerializzaXml(doc);
}

QString CartellaClientMaestro(const QString &percorsoServer)
{
    QString cartella = ConBarraRovescia(percorsoServer);
    if (const qsizetype i = cartella.indexOf(kTsClient, 0, Qt::CaseInsensitive); i >= 0)
        cartella.remove(i, kTsClient.size());
    // A bare \\tsclient has nothing left at this point, so there is no drive letter to put the
    // colon after.
    if (!cartella.isEmpty())
        cartella.insert(1, u':');
    return cartella;
}

// Nothing is checked here: a path without a colon just gets the prefix. ImportaPdfMaestro then
// tests the result against the result folder.
QString PercorsoServerMaestro(const QString &percorsoClient)
{
    QString percorso = percorsoClient;
    if (const qsizetype i = percorso.indexOf(u':'); i >= 0)
        percorso.remove(i, 1);
    return kTsClient + percorso;
}

QString UltimoReportMaestro(const QString &cartella)
{
    QStringList elenco;
    (void)core::ElencaFileCartella(cartella, elenco, {}, true, true, false, u".xml"_qs);
    // The last of the sorted list is the greatest: found in one pass.
    const auto ultimo = std::max_element(elenco.cbegin(), elenco.cend(), [](const QString &a, const QString &b) {
        // Letter case is ignored: of b.xml and C.xml the second is the greater, though a
        // comparison by character code would put C before b.
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    // For an empty list max_element returns the end iterator, which must not be dereferenced.
    return ultimo == elenco.cend() ? QString() : *ultimo;
}

// Without an employee the request is still written, with the patient's elements empty.
void EsportaMaestro(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const QString maestro = p.GetMAESTRO_EXE();
    const bool ts = forms::IsPercorsoTerminalServer(maestro);
    const records::TR_Dipendente *dip = f.Dipendente();
    RichiestaMII r;
    std::tie(r.versioneMaggiore, r.versioneMinore) = VersioneRichiestaMII(p.GetMAESTRO_VERS(), p.GetMAESTRO_SUBVERS());
    if (dip) {
        r.nome = dip->GetNOME();
        r.cognome = dip->GetCOGNOME();
        r.codiceFiscale = dip->GetCOD_FIS();
        r.nascita = dip->GetDAT_NAS();
        r.sesso = dip->GetSESSO();
    }
    r.operatore = core::TitolaDottore(core::InstallazionePiuDottori() ? f.Visita().GetFIRMA() : core::NomeTitolare(),
                                      u"Dott. "_qs);
    r.xml = p.GetMAESTRO_TYPE() == u"X"_qs;
    const QString privata = CartellaRisultatiMaestro(maestro, false);
    // The private folder is used only off the terminal server, so its absence stops the export
    // only there.
    if (!ts && privata.isEmpty()) {
        core::Errore(u"Impossibile creare la cartella temporanea per la richiesta di Maestro."_qs);
        return;
    }
    // The same folder in two spellings: the request carries the path as the receiving program sees
    // it, while the file below is written through the path this process can reach.
    r.cartellaUscita = ts ? CartellaClientMaestro(maestro) : QDir::toNativeSeparators(privata);
    r.fileRisultato = r.codiceFiscale + u"_"_qs + core::Adesso().date().toString(u"dd_MM_yyyy"_qs) + u".mii"_qs;
    f.setProperty(kProprietaRisultatoMaestro, r.fileRisultato);
    const QString file = (ts ? ConSeparatore(QDir::fromNativeSeparators(maestro)) : privata) + u"prova.mii"_qs;
    const QByteArray dati = NuovaRichiestaMII(r);
    QSaveFile out(file);
    // QSaveFile puts the file under its name only at commit, so a reader does not meet a
    // half-written request. The order of the tests keeps commit from running after a failed open
    // or a short write.
    if (!out.open(QIODevice::WriteOnly) || out.write(dati) != dati.size() || !out.commit()) {
        core::Errore(u"Impossibile scrivere la richiesta per Maestro \"%1\": %2"_qs.arg(file, out.errorString()));
        return;
    }
    // Here the program runs on the user's own computer, so the request is left in the shared
    // folder and the start is up to the user.
    if (ts) {
        core::Informa(u"Avviare \"Maestro\" dal programma \"Vorkan - Dispositivi TS\""_qs);
        return;
    }
    (void)AvviaProgrammaStrumento(QDir::fromNativeSeparators(maestro), {u"/mii"_qs, file});
}

void ImportaMaestro(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    const bool ts = forms::IsPercorsoTerminalServer(p.GetMAESTRO_EXE());
    const QString cartella = CartellaRisultatiMaestro(p.GetMAESTRO_EXE(), ts);
    // The mode comes from the setting as it stands now, not from the request sent: a change
    // between export and import makes this look for the other kind of result.
    if (p.GetMAESTRO_TYPE() == u"X"_qs)
        ImportaXmlMaestro(f, cartella);
    else
        ImportaPdfMaestro(f, cartella, ts);
}

} // namespace vorkan::instruments
