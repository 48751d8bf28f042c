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

// Shown and handed back.
Esito Fallito(const QString &testo, const QString &dettagli = {})
{
    core::Errore(testo, dettagli);
    return Esito::fallito(testo, dettagli);
}

// The visit's document of the request's kind, written into an empty editor.
Esito Scrivi(QTextEdit &editor, records::TR_Visita &visita, const RichiestaCartelleRtf &r,
             QStringList &avvertimenti)
{
    QTextDocument &documento = *editor.document();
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
    Esito aperto = PrototipoModerno(r.prototipo, moderno);
    if (aperto)
        aperto = word.Apri(moderno);
    if (!aperto)
        return Fallito(u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs,
                       aperto.messaggio);
    return Esito::riuscito();
}

} // namespace

Esito StampaMultiplaCartelleRtf(int codiceAzienda, const RichiestaCartelleRtf &r, QString &percorso)
{
    const QString destinazione = r.cartella + r.nome + (r.pdf ? u".PDF"_qs : core::GetEstensioneDocumento(1));
    if (r.nome.isEmpty() || !core::IsSottoRadice(r.cartella, destinazione) || !QDir().mkpath(r.cartella))
        return Fallito(u"Il documento non può essere scritto in "_qs + destinazione);
    TDocumentoWord word;
    if (Esito e = ApriBase(r, word); !e)
        return e;
    const QString privata = core::GetCartellaTempWindows();
    QTemporaryDir lavoro(privata + u"cartellertf-XXXXXX"_qs);
    if (privata.isEmpty() || !lavoro.isValid())
        return Fallito(u"Cartella temporanea non disponibile."_qs);

    records::TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetDAT_VIS_DA(r.da);
    filtro.SetDAT_VIS_A(r.a);
    filtro.SetCOD_ESA(core::GetCodiceEsameVisitaMedica());
    // No visits is an empty batch, not a failure; a failed query is.
    if (filtro.GetCOD_ESA() != 0 && !visite.Carica(filtro, {}, false, false) && !visite.GetUltimoErrore().isEmpty())
        return Fallito(visite.GetUltimoErrore());

    // Every document is written as ODF, then all reach WordprocessingML in one conversion.
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(visite.Conta(), u"Generazione documento in corso"_qs);
    QList<Conversione> conversioni;
    QStringList avvertimenti;
    for (int i = 0; i < visite.Conta(); ++i) {
        records::TR_Visita &visita = *visite.Elemento(i);
        // Not shown: the writers work on an editor as the windows do.
        QTextEdit editor;
        Esito scritto = Scrivi(editor, visita, r, avvertimenti);
        const QString odt = lavoro.filePath(u"visita%1.odt"_qs.arg(i + 1));
        if (!scritto)
            avvertimenti << scritto.messaggio;
        if (!QTextDocumentWriter(odt, "odf").write(editor.document())) {
            avanzamento.Chiudi();
            return Fallito(u"Non è stato possibile scrivere il documento "_qs + odt);
        }
        conversioni.append({odt, lavoro.filePath(u"visita%1.docx"_qs.arg(i + 1))});
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
    if (!conversioni.isEmpty())
        if (Esito e = ConvertiDocumenti(conversioni, FormatoConversione::Docx); !e)
            return Fallito(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    for (qsizetype i = 0; i < conversioni.size(); ++i) {
        const QString segnalibro = u"Visita%1"_qs.arg(i + 1);
        ParagrafoSegnalibro(word, {}, segnalibro);
        if (Esito e = InserisciDocumentoSegnalibro(word, conversioni[i].destinazione, segnalibro); !e)
            return Fallito(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
        // Also after the last one: every document keeps a section of its own.
        word.InserisciInterruzioneSezione();
    }
    NumeraPagineDaUno(word);
    ImpostaIntestazione(word);
    if (r.svuotaPiePagina)
        ImpostaPiePagina(word, {});

    const QString docx = lavoro.filePath(u"documento.docx"_qs);
    if (Esito e = word.Salva(docx); !e)
        return Fallito(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    QFile::remove(destinazione);
    QStringList log;
    if (r.pdf) {
        if (Esito e = ConvertiDocumento(docx, destinazione, FormatoConversione::Pdf); !e)
            return Fallito(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    } else if (!core::CopiaFile(docx, destinazione, log)) {
        return Fallito(u"Il documento "_qs + destinazione + u" non è stato scritto."_qs, log.join(u'\n'));
    }
    percorso = destinazione;
    // Once for the batch, as the single print shows its own.
    avvertimenti.removeDuplicates();
    if (!avvertimenti.isEmpty())
        core::MostraMessaggio(u"ATTENZIONE sono stati rilevati avvertimenti importanti:\n\n"_qs
                                  + avvertimenti.join(u'\n'),
                              {core::mbOk}, core::TipoMessaggio::Informazioni);
    if (r.messaggio)
        core::MostraMessaggio(u"Salvataggio effettuato con successo."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
    return Esito::riuscito();
}

} // namespace vorkan::documents
