/*
 * Builds an ECG report from chosen pictures by filling a Word template and converting it to PDF.
 * RefertoEcgDaImmagini runs the whole job: it checks services, pictures, template and folder
 * first, then fills a temporary copy with the lists made by SegnalibriEcg and
 * InserisciImmaginiEcg, converts it and opens the result. Those two methods only build lists and
 * touch no file. The bookmark names they use must match those in the template.
 */
#include "instruments/ecg/ecgdaimmagini.h"

#include "core/base/apritorefile.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita.h"
#include "records/employee_visit/dipendente.h"

#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <algorithm>

namespace vorkan::instruments {

namespace {

using TestoEcg = core::ModelliUfficio::TestoSegnalibro;

const QString kPrototipoEcg = u"ecg da immagini"_qs;

// ImpostaSegnalibroEcg: with sostituisci the bookmark's text is replaced, without it the
// text is inserted and the bookmark kept.
void ImpostaSegnalibroEcg(QList<TestoEcg> &testi, const QString &testo, const QString &segnalibro, bool sostituisci)
{
    // The struct takes the bookmark first and the text second, the reverse of this method's
    // parameters; both are strings, so a swap would compile.
    testi.append({segnalibro, testo, sostituisci});
}

} // namespace

QList<core::ModelliUfficio::ImmagineSegnalibro> InserisciImmaginiEcg(QStringList immagini)
{
    // The list was passed by value, so sorting leaves the caller's order alone. Names are compared
    // as text: "ecg10.jpg" comes before "ecg2.jpg".
    std::sort(immagini.begin(), immagini.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QList<core::ModelliUfficio::ImmagineSegnalibro> elenco;
    for (qsizetype i = 0; i < immagini.size(); ++i) {
        // Three pictures get the scales 0.9, 1.0 and 0.9; with one or two, each is an end and gets
        // 0.9.
        const bool estremo = i == 0 || i == immagini.size() - 1;
        elenco.append({u"immagine"_qs + QString::number(i + 1), immagini[i], estremo ? 0.9 : 1.0});
    }
    return elenco;
}

QList<core::ModelliUfficio::TestoSegnalibro> SegnalibriEcg(forms::TF_Visita &f)
{
    QList<TestoEcg> testi;
    // Added before the employee is looked at, so the result reaches the report even when there is
    // none.
    ImpostaSegnalibroEcg(testi, f.DatiGenerali().Risultato().trimmed(), u"risultato"_qs, false);
    const records::TR_Dipendente *dip = f.Dipendente();
    if (!dip)
        return testi; // the template's own texts stay
    // Main and secondary jobs share one bookmark, parted by spaces: "Autista" and "Magazziniere"
    // give "Autista Magazziniere". Blank secondary jobs are skipped.
    QString mansione = f.DatiGenerali().Mansione().trimmed();
    for (const QString &secondaria : f.DatiGenerali().MansioniSecondarie())
        if (const QString t = secondaria.trimmed(); !t.isEmpty())
            mansione += u' ' + t;
    ImpostaSegnalibroEcg(testi, dip->GetNOM_DIP().trimmed(), u"nominativo"_qs, true);
    ImpostaSegnalibroEcg(testi, dip->GetCOM_NAS().trimmed(), u"comuneNascita"_qs, true);
    ImpostaSegnalibroEcg(testi, core::FormattaData(u"dd/mm/yyyy"_qs, true, dip->GetDAT_NAS()), u"dataNascita"_qs,
                         true);
    ImpostaSegnalibroEcg(testi, mansione, u"mansione"_qs, true);
    return testi;
}

QString NomePdfEcgDaImmagini(const QString &cartella, const QDate &dataVisita)
{
    // Plain joining: the folder must already end with a separator. The name depends only on the
    // date, so a second report for the same visit day gets the same path.
    return cartella + dataVisita.toString(u"yyyy_MM_dd"_qs) + u" ECG.pdf"_qs;
}

void RefertoEcgDaImmagini(forms::TF_Visita &f)
{
    // Either service may be absent, so both are checked before the user is asked for pictures.
    core::ModelliUfficio *modelli = core::GetModelliUfficio();
    core::UfficioDocumenti *ufficio = core::GetUfficioDocumenti();
    if (!modelli || !ufficio) {
        core::Errore(core::MessaggioFunzioneNonDisponibile);
        return;
    }
    const QStringList scelte = core::ScegliFileMultipli(&f, {}, {}, u"JPG File|*.jpg"_qs);
    // An empty choice, such as a cancelled dialog, ends here with the same message as too many
    // pictures.
    if (scelte.isEmpty() || scelte.size() > kMassimoImmaginiEcg) {
        core::Informa(u"Non sono state selezionate un numero di immagini non congruo (0 o più di 5)"_qs);
        return;
    }
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(kPrototipoEcg, core::FormatoPrototipo::Word, 1);
    if (!prototipo.ok) {
        core::Informa(u"Il prototipo \"ecg da immagini.doc\" non è presente"_qs, prototipo.errore);
        return;
    }
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, f.GetCodiceAzienda(),
                                                                       f.GetCodiceDipendente(), f.GetDatabase());
    if (!cartella.ok) {
        core::Informa(u"Non è stato possibile creare la cartella di destinazione"_qs, cartella.errore);
        return;
    }
    // Every picture is read whole before the office suite is started for any of them.
    for (const QString &immagine : scelte)
        if (QImageReader lettore(immagine); lettore.read().isNull()) {
            // The reader is declared in the if statement, so it is still alive here to give its
            // error text.
            core::Errore(u"L'immagine "_qs + immagine + u" non è leggibile."_qs, lettore.errorString());
            return;
        }
    const QString pdf = NomePdfEcgDaImmagini(cartella.percorso, f.Intestazione().DataVisita());
    // The practice's template is never written: the filling goes to a private copy.
    QString docx;
    // Qt replaces the XXXXXX with a unique ending and deletes the folder with the copy when this
    // method returns; the PDF therefore goes to the employee's folder.
    const QTemporaryDir lavoro(core::GetCartellaTempWindows() + u"/ecg-XXXXXX"_qs);
    const QString copia = lavoro.filePath(QFileInfo(pdf).completeBaseName() + u".docx"_qs);
    // From here each step runs only if e is still a success, so the first failure is the one
    // reported below. This call also sets docx, the source of the copy.
    core::Esito e = modelli->PrototipoModerno(prototipo.percorso, docx);
    if (e && !lavoro.isValid())
        e = core::Esito::fallito(u"Cartella temporanea non disponibile: "_qs + lavoro.path());
    if (e)
        e = modelli->CompilaCopiaDocumentoWord(docx, copia, SegnalibriEcg(f), InserisciImmaginiEcg(scelte));
    // An older report of the day stays when the conversion fails.
    if (e)
        e = ufficio->ConvertiInPdf(copia, pdf);
    if (!e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    (void)core::ApriFile(pdf);
}

} // namespace vorkan::instruments
