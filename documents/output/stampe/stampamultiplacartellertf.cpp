/*
 * Writes one document for each medical visit of a company in a period and joins them all in a
 * single file. Each visit is composed in a hidden editor and saved as ODF in a private temporary
 * folder, the whole set is converted together, and the results are inserted one after another into
 * the base document. The request's options and kind select the writer. A problem with a single
 * visit becomes a warning shown at the end, while a failure to save, convert or insert stops the
 * batch before the destination is written.
 */
#include "documents/output/stampe/stampamultiplacartellertf.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/office/paginaword.h"
#include "documents/output/stampe/uscitamultipla.h"
#include "records/employee_visit/visita.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextDocumentWriter>

namespace vorkan::documents {

using core::Esito;

namespace {

// The visit's document of the request's kind, written into an empty editor.
Esito Scrivi(QTextEdit &editor, records::TR_Visita &visita, const RichiestaCartelleRtf &r,
             QStringList &avvertimenti)
{
    QTextDocument &documento = *editor.document();
    // Both the type of the options and the kind must agree. Kind 9 carrying the options of kind
    // 10, for example, matches no branch and ends in the failure below.
    if (const auto *o = std::get_if<forms::OpzioniCertificatoIdoneita>(&r.opzioni); o && r.tipo == 8) {
        forms::CompositoreCertificatoIdoneita *compositore = forms::GetCompositoreCertificatoIdoneita();
        if (!compositore)
            return Esito::fallito(core::MessaggioFunzioneNonDisponibile);
        return compositore->ScriviCertificatoIdoneita(editor, visita, r.tipo, avvertimenti, *o);
    }
    if (const auto *o = std::get_if<OpzioniFrontespizioCartella>(&r.opzioni); o && r.tipo == 9) {
        ContestoComposizione contesto;
        return ScriviFrontespizioCartella(documento, visita, r.tipo, *o, contesto);
    }
    if (const auto *o = std::get_if<OpzioniCartella>(&r.opzioni); o && r.tipo == 10)
        return ScriviCartella(documento, visita, r.tipo, *o, avvertimenti);
    return Esito::fallito(u"Tipo di stampa non previsto: "_qs + QString::number(r.tipo));
}

// The base document: a copy of the template, or a blank one.
Esito ApriBase(const RichiestaCartelleRtf &r, TDocumentoWord &word)
{
    if (!r.usaPrototipo) {
        word.Nuovo();
        return Esito::riuscito();
    }
    QString moderno;
    // The template is opened only if its modern copy was obtained. Either failure gives the same
    // message, with its own cause added.
    Esito aperto = PrototipoModerno(r.prototipo, moderno);
    if (aperto)
        aperto = word.Apri(moderno);
    if (!aperto)
        return FallitoMultipla(u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs,
                       aperto.messaggio);
    return Esito::riuscito();
}

} // namespace

Esito StampaMultiplaCartelleRtf(int codiceAzienda, const RichiestaCartelleRtf &r, QString &percorso)
{
    // Access to the company, the destination and the base document are settled before the visits
    // are read, so a refusal comes before the long work.
    if (Esito e = AziendaMultiplaAccessibile(codiceAzienda); !e)
        return e;
    QString destinazione;
    if (Esito e = DestinazioneMultipla(r.cartella, r.nome, r.pdf, destinazione); !e)
        return e;
    TDocumentoWord word;
    if (Esito e = ApriBase(r, word); !e)
        return e;
    const QString privata = core::GetCartellaTempWindows();
    // QTemporaryDir deletes the folder with its contents when it goes out of scope, so every
    // return below also clears the intermediate files. The joined document must be saved before
    // then.
    QTemporaryDir lavoro(privata + u"cartellertf-XXXXXX"_qs);
    if (privata.isEmpty() || !lavoro.isValid())
        return FallitoMultipla(u"Cartella temporanea non disponibile."_qs);

    records::TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetDAT_VIS_DA(r.da);
    filtro.SetDAT_VIS_A(r.a);
    filtro.SetCOD_ESA(core::GetCodiceEsameVisitaMedica());
    // No visits is an empty batch, not a failure; a failed query is.
    if (filtro.GetCOD_ESA() != 0 && !visite.Carica(filtro, {}, false, false) && !visite.GetUltimoErrore().isEmpty())
        return FallitoMultipla(visite.GetUltimoErrore());

    // Every document is written as ODF, then all reach WordprocessingML in one conversion.
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(visite.Conta(), u"Generazione documento in corso"_qs);
    QList<Conversione> conversioni;
    QStringList avvertimenti;
    for (int i = 0; i < visite.Conta(); ++i) {
        records::TR_Visita &visita = *visite.Elemento(i);
        // Not shown: the writers work on an editor as the windows do.
        QTextEdit editor;
        // Created before the writer runs and questioned after it, so that it spans the composition
        // of this visit alone.
        const DocumentoMultiplo documento;
        Esito scritto = Scrivi(editor, visita, r, avvertimenti);
        // An excluded visit gets no file and no conversion, but still advances the progress.
        if (documento.Escluso(NomeVisitaMultipla(visita), avvertimenti)) {
            avanzamento.Aggiorna(1);
            continue;
        }
        const QString odt = lavoro.filePath(u"visita%1.odt"_qs.arg(i + 1));
        // A failed writer adds its message, yet whatever is in the editor is still saved and
        // joined.
        if (!scritto)
            avvertimenti << scritto.messaggio;
        // The progress is closed by hand on this path because the return skips the normal closing
        // after the loop.
        if (!QTextDocumentWriter(odt, "odf").write(editor.document())) {
            avanzamento.Chiudi();
            return FallitoMultipla(u"Non è stato possibile scrivere il documento "_qs + odt);
        }
        // File names follow the visit's position, while the bookmarks below follow the position
        // among the conversions. With the second of three visits excluded, the files are visita1
        // and visita3 and the bookmarks Visita1 and Visita2.
        conversioni.append({odt, lavoro.filePath(u"visita%1.docx"_qs.arg(i + 1))});
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
    // With no documents the converter is not called, and the base document is still completed and
    // saved on its own.
    if (!conversioni.isEmpty())
        if (Esito e = ConvertiDocumenti(conversioni, FormatoConversione::Docx); !e)
            return FallitoMultipla(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    for (qsizetype i = 0; i < conversioni.size(); ++i) {
        const QString segnalibro = u"Visita%1"_qs.arg(i + 1);
        // The bookmark must exist before the insertion, which uses its name to find the place.
        ParagrafoSegnalibro(word, {}, segnalibro);
        if (Esito e = InserisciDocumentoSegnalibro(word, conversioni[i].destinazione, segnalibro); !e)
            return FallitoMultipla(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
        // Also after the last one: every document keeps a section of its own.
        word.InserisciInterruzioneSezione();
    }
    // Numbering, header and footer come after the last section break, when all the sections are in
    // place.
    NumeraPagineDaUno(word);
    ImpostaIntestazione(word);
    if (r.svuotaPiePagina)
        ImpostaPiePagina(word, {});

    if (Esito e = ScriviMultipla(word, lavoro.path(), destinazione, r.pdf); !e)
        return e;
    // The caller's path is set only once the file is written, so a failure leaves it unchanged.
    percorso = destinazione;
    ConcludiMultipla(avvertimenti, r.messaggio);
    return Esito::riuscito();
}

} // namespace vorkan::documents
