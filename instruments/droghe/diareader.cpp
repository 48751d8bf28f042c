/*
 * Exchanges drug tests with the reader through its folders. EsportaDIAReader puts the employee's
 * name on the clipboard, writes doctor, company and place into the reader's ini file and starts
 * the program. ImportaDIAReader takes the last export, checks that it is the employee's, fills the
 * page, files the PDF when the setting asks for it, then files the XML and shows the pictures.
 * MostraImmaginiDIAReader later reads that filed XML again for a stored visit, so the two must
 * agree on how its name is built.
 */
#include "instruments/droghe/diareader.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/nomiesami.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_azienda.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/services/immagini.h"
#include "forms/visit/f_visita.h"
#include "instruments/droghe/analiti.h"
#include "instruments/droghe/testdroghe.h"
#include "instruments/fileini.h"
#include "instruments/registro.h"
#include "instruments/strumenti.h"
#include "records/company/azienda.h"
#include "records/company/dottore.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vorkan::instruments {

namespace {

// The exports and DataLog.scsv are looked for in this subfolder of DIA_PATH_EXPORT, while
// EditReportForm.ini is in the folder itself.
QString CartellaExport(const records::TR_Personalizzazioni &p)
{
    return QDir(QDir::fromNativeSeparators(p.GetDIA_PATH_EXPORT())).filePath(u"Export"_qs);
}

// The step log of an import, written to "diareader.log" of the log folder when it ends.
class RegistroImportazione
{
public:
    // Only collects the line in memory; nothing reaches the disk before the object is destroyed.
    void Passo(const char16_t *passo) { m_righe.append(QString::fromUtf16(passo)); }
    // As a destructor it runs at each return of ImportaDIAReader, so the last line of the log is
    // the last step reached. When the log cannot be opened the steps are dropped without a
    // message.
    ~RegistroImportazione()
    {
        QFile f;
        if (core::ApriFileLog(f, u"diareader.log"_qs))
            f.write((m_righe.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8());
    }

private:
    QStringList m_righe;
};

// The one row of a list loaded by code; nullptr when there is none or several.
template<class R, class L> R *UnicoCaricato(L &lista, bool caricata)
{
    // caricata is the outcome of a Carica call made in the argument list, so the load has already
    // run when Conta is read. R must be the list's real row type, because static_cast checks
    // nothing at run time. The callers use the row only while their list is in scope.
    return caricata && lista.Conta() == 1 ? static_cast<R *>(lista.Elemento(0)) : nullptr;
}

// The texts of the report's heading; one for which no data is found stays empty.
struct IntestazioneReferto {
    QString dottore, azienda, luogo;
};

// Goes from the visit's company to the employee's department and on to its site, each step needing
// the one before. Without the company's record the whole heading stays empty, the doctor included.
IntestazioneReferto Intestazione(forms::TF_Visita &f)
{
    IntestazioneReferto i;
    core::Database *db = f.GetDatabase();
    records::TRL_Azienda aziende(db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(f.Visita().GetCOD_AZI());
    records::TR_Azienda *azienda = UnicoCaricato<records::TR_Azienda>(aziende, aziende.Carica(filtro, true));
    if (!azienda)
        return i;
    i.azienda = azienda->GetNOM_AZI();
    // With several doctors the name comes from the company's record, and stays empty when it has
    // none; otherwise it is the holder of the installation.
    if (core::InstallazionePiuDottori()) {
        if (const records::TR_Dottore *d = azienda->GetDottoreMED_LAV())
            i.dottore = d->GetNOM_DOT();
    } else {
        i.dottore = core::NomeTitolare();
    }
    // A starting value, kept unless the department leads to a site. For example COD_REP 12 whose
    // COD_STA is 0 keeps it, while COD_STA 3 replaces it with GetCOM_STA of site 3, if exactly one
    // row is found.
    i.luogo = azienda->GetCOM_LEG();
    if (const records::TR_Dipendente *dip = f.Dipendente(); dip && dip->GetCOD_REP() != 0) {
        records::TRL_Reparto reparti(db);
        core::TFiltroReparto fr;
        fr.SetCodice(dip->GetCOD_REP());
        if (records::TR_Reparto *rep = UnicoCaricato<records::TR_Reparto>(reparti, reparti.Carica(fr, true));
            rep && rep->GetCOD_STA() != 0) {
            records::TRL_Azi_Stabilimento sedi(db);
            core::TFiltroAziendaStabilimento fs;
            // Company and site number are both needed to single out the row, and the company is
            // the department's own, not the visit's.
            fs.SetCOD_AZI(rep->GetCOD_AZI());
            fs.SetCOD_STA(rep->GetCOD_STA());
            if (auto *sede = UnicoCaricato<records::TR_Azi_Stabilimento>(sedi, sedi.Carica(fs, true)))
                i.luogo = sede->GetCOM_STA();
        }
    }
    return i;
}

// The employee's name the request put on the clipboard, cleared once the import is done
// unless the user copied something else meanwhile.
void PulisciAppunti(const QString &nome)
{
    if (QClipboard *a = QGuiApplication::clipboard(); a && !nome.isEmpty() && a->text() == nome)
        a->clear();
}

} // namespace

void EsportaDIAReader(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    // The import later requires the export's SampleId to equal this same GetNOM_DIP text, so the
    // sample must carry it unchanged.
    if (const records::TR_Dipendente *d = f.Dipendente())
        if (QClipboard *a = QGuiApplication::clipboard())
            a->setText(d->GetNOM_DIP());
    const IntestazioneReferto i = Intestazione(f);
    const QString ini = QDir(QDir::fromNativeSeparators(p.GetDIA_PATH_EXPORT())).filePath(u"EditReportForm.ini"_qs);
    QString errore;
    // Sets the Content key in each of three sections. On failure the function returns before the
    // start, so the program is not opened with a heading that was not updated.
    if (!ImpostaChiaviIni(ini,
                          {{u"OperatorId"_qs, u"Content"_qs, i.dottore},
                           {u"LocationCompany"_qs, u"Content"_qs, i.azienda},
                           {u"Location"_qs, u"Content"_qs, i.luogo}},
                          errore)) {
        qCWarning(registroStrumenti).noquote() << errore;
        core::Errore(errore);
        return;
    }
    (void)AvviaProgrammaStrumento(QDir::fromNativeSeparators(p.GetDIA_PATH_INSTALL()));
}

void ImportaDIAReader(forms::TF_Visita &f)
{
    const records::TR_Personalizzazioni &p = f.Impostazioni();
    // Serves twice: it is compared with the export's SampleId, and at the end it tells
    // PulisciAppunti which clipboard text may be cleared.
    const QString nome = f.Dipendente() ? f.Dipendente()->GetNOM_DIP() : QString();
    // Declared before the first return, so that even an import that finds no export leaves a log.
    RegistroImportazione log;
    const QString cartella = CartellaExport(p);
    const QString file = UltimaEsportazioneDIAReader(cartella);
    if (file.isEmpty()) {
        core::Informa(u"Nella cartella \"%1\" non è presente nessuna esportazione di DIA Reader."_qs.arg(cartella));
        return;
    }
    log.Passo(u"Prima LoadXML");
    TXMLExportType esportazione;
    QString errore;
    if (!CaricaExportTestDroghe(file, esportazione, errore)) {
        core::Informa(errore);
        return;
    }
    log.Passo(u"Dopo LoadXML");
    // An export of another employee changes nothing and is filed nowhere.
    if (esportazione.Cassette.SampleId != nome) {
        core::Informa(u"Nel file xml non sembra essere presente il dipendene correntemente selezionato"_qs);
        return;
    }
    log.Passo(u"Dopo VerificaDipendente");
    // The XML is always filed: the folder first, before the grid changes.
    log.Passo(u"Prima di GetDocumentDir");
    const core::EsitoPercorso cartellaDocumenti = CartellaPdfDipendente(f, file);
    log.Passo(u"Dopo di GetDocumentDir");
    if (!cartellaDocumenti.ok)
        return;
    const QString documenti = cartellaDocumenti.percorso;
    // avvisi gathers what does not stop the import and is shown as one message at the end; ignoti
    // is first joined into a single line of it.
    QStringList avvisi, ignoti;
    forms::PaginaTestDroghe &pagina = f.TestDroghe();
    for (const TXMLAnalyteType &a : std::as_const(esportazione.Cassette.Analyte))
        SegnaEsitoSostanza(pagina, RigaAnalitaDIAReader(a.Name), a.Result.testo, ignoti);
    if (!ignoti.isEmpty())
        avvisi.append(u"Esiti non riconosciuti, sostanze non segnate: "_qs + ignoti.join(u", "_qs));
    // The test is whether the optional holds a number, so an amount of 0 is still carried to the
    // page. Without a number the page keeps its amount and a warning is added.
    if (const std::optional<int> urina = Intero(esportazione.Cassette.Comment1)) {
        pagina.ImpostaQuantitaUrina(*urina);
    } else {
        avvisi.append(u"La quantità di urina \"%1\" del file \"%2\" non è un numero: non è stata riportata."_qs.arg(
            esportazione.Cassette.Comment1, file));
    }
    log.Passo(u"Dopo caricamento dati a video");
    // The date of the visit, not of the import, goes into the names of both copies;
    // MostraImmaginiDIAReader relies on it to find the XML again.
    const QDate data = f.Visita().GetDAT_VIS();
    log.Passo(u"Prima di GetFileDiaReader pdf");
    if (p.GetDIA_PDF()) {
        // The PDF is not searched for by name: the reader's own data log tells which one belongs
        // to the last test.
        const QString pdf = PdfDaDataLog(QDir(cartella).filePath(u"DataLog.scsv"_qs));
        if (pdf.isEmpty()) {
            avvisi.append(u"Nel file \"%1\" non è indicato il referto pdf dell'ultimo test."_qs.arg(
                QDir(cartella).filePath(u"DataLog.scsv"_qs)));
        } else if (!core::IsSottoRadice(QDir::fromNativeSeparators(p.GetDIA_PATH_EXPORT()), pdf)) {
            // The path comes from a file of another program, so only a PDF under DIA_PATH_EXPORT
            // is copied. The import goes on with the XML.
            core::Informa(u"Il file pdf \"%1\" non si trova nella cartella di DIA Reader e non è stato copiato."_qs.arg(pdf));
        } else {
            switch (ControllaOrarioPdf(pdf, core::Adesso())) {
            case OrarioPdf::NonValido:
                core::Informa(u"Il nome del file pdf \"%1\" non comincia con data e ora del test."_qs.arg(pdf));
                return;
            // The user is told and the PDF is not copied, but the XML is still filed and the
            // pictures shown.
            case OrarioPdf::FuoriOrario:
                core::Informa(u"Il file pdf \"%1\" sembra fuori orario."_qs.arg(pdf));
                break;
            case OrarioPdf::InOrario:
                QString copia = core::GeneraNomeFileDrugTest(documenti, u".pdf"_qs, data);
                // A failure here is shown without ending the import: the XML copy does not depend
                // on the PDF.
                if (QStringList errori; !ArchiviaReferto(pdf, copia, documenti, p.GetGEST_DOC_CRY(), errori))
                    core::Errore(TestoRefertoNonArchiviato(
                        pdf, QStringList{u"Errori occorsi durante la copia del file pdf :"_qs} + errori));
                break;
            }
        }
    }
    log.Passo(u"Prima di GetFileDiaReader xml");
    log.Passo(u"Prima di CopiaFile");
    // The XML copy stays plain: the showing of the visit and the drug-test print read it.
    QStringList errori;
    if (QString copia = core::GeneraNomeFileDrugTest(documenti, u".xml"_qs, data);
        !ArchiviaReferto(file, copia, documenti, false, errori)) {
        // Returns before the pictures are shown, so the page does not display pictures of an
        // export that has no filed copy. The clipboard is cleared on this way out as well.
        core::Informa(u"Errori occorsi durante la copia del file xml : "_qs + errori.join(u"\r\n"_qs));
        PulisciAppunti(nome);
        return;
    }
    log.Passo(u"Prima di LoadBase64Jpeg");
    // An export without a cassette picture is accepted silently; one whose picture cannot be
    // decoded adds a warning.
    if (!esportazione.Cassette.Image.testo.isEmpty()) {
        QImage cassetta;
        if (core::CaricaImmagineJpeg(esportazione.Cassette.Image.testo, cassetta))
            pagina.MostraCassetta(cassetta);
        else
            avvisi.append(u"L'immagine della cassetta non è un'immagine JPEG valida."_qs);
    }
    MostraImmaginiAnaliti(pagina, esportazione.Cassette, avvisi);
    PulisciAppunti(nome);
    if (!avvisi.isEmpty())
        core::Informa(u"File \"%1\":\r\n"_qs.arg(file) + avvisi.join(u"\r\n"_qs));
}

// Brings back only the pictures of a stored visit; the grid's results are not marked from the file
// here. It returns silently when the reader is not in use, the visit has no picture folder or no
// copy was filed.
void MostraImmaginiDIAReader(forms::TF_Visita &f)
{
    if (!f.Impostazioni().GetGES_DIA_READER())
        return;
    const QString documenti = f.CartellaImmaginiVisita();
    if (documenti.isEmpty())
        return;
    // Must use the same extension and visit date as the XML copy in ImportaDIAReader, or the filed
    // export is not found.
    const QString file = core::GeneraNomeFileDrugTest(documenti, u".xml"_qs, f.Visita().GetDAT_VIS());
    if (!QFileInfo::exists(file))
        return;
    TXMLExportType esportazione;
    QString errore;
    if (!CaricaExportTestDroghe(file, esportazione, errore)) {
        // The visit opens all the same; the damaged copy is told.
        qCWarning(registroStrumenti).noquote() << errore;
        core::Errore(errore);
        return;
    }
    QImage cassetta;
    // A cassette picture that does not decode is passed over without a warning here, while the
    // analytes' pictures below are still tried.
    if (!esportazione.Cassette.Image.testo.isEmpty()
        && core::CaricaImmagineJpeg(esportazione.Cassette.Image.testo, cassetta))
        f.TestDroghe().MostraCassetta(cassetta);
    QStringList avvisi;
    MostraImmaginiAnaliti(f.TestDroghe(), esportazione.Cassette, avvisi);
    // These warnings go to the log with the file's name and not to a message, so showing a visit
    // is not interrupted by a single bad picture.
    for (const QString &a : std::as_const(avvisi))
        qCWarning(registroStrumenti).noquote() << file << a;
}

} // namespace vorkan::instruments
