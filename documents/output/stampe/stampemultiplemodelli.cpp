/*
 * Prints one document per visit or per employee into temporary DOCX files and merges them into a
 * single document on a base template. The two public batches load their records and supply two
 * functions, one that writes the document of an index and one that names it; StampaMultipla runs
 * the loop and passes the resulting files to UnisciSuBaseMultipla. The work folder belongs to
 * StampaMultipla and lasts until the merged file has been written.
 */
#include "documents/output/stampe/stampemultiplemodelli.h"

#include "core/base/avanzamento.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "documents/output/office/cacheprototipi.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/paginaword.h"
#include "documents/output/stampe/uscitamultipla.h"
#include "documents/output/templates/stampecartella.h"
#include "documents/output/templates/stampedipendente.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

namespace vorkan::documents {

using core::Esito;

namespace {

// A private folder for the documents of one batch, removed with everything in it.
std::unique_ptr<QTemporaryDir> CartellaLavoro()
{
    // Null stands for both failures, no temporary folder known and a folder that could not be
    // created, so callers have one test to make.
    const QString privata = core::GetCartellaTempWindows();
    if (privata.isEmpty())
        return nullptr;
    auto lavoro = std::make_unique<QTemporaryDir>(privata + u"multipla-XXXXXX"_qs);
    return lavoro->isValid() ? std::move(lavoro) : nullptr;
}

} // namespace

// The list may be empty: the loop is then skipped and the base is written as it is. The first
// document that cannot be inserted ends the merge before destinazione is written.
Esito UnisciSuBaseMultipla(const QStringList &documenti, const UnioneMultipla &u, const QString &lavoro,
                           const QString &destinazione)
{
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(documenti.size()), u"Unione in corso"_qs);
    // Closes the progress on every way out, including the early returns below.
    struct Chiudi {
        core::Avanzamento &a;
        ~Chiudi() { a.Chiudi(); }
    } chiudi{avanzamento};
    const core::EsitoPrototipo base = core::CercaPrototipo(
        u.a3 ? u"documento_base_mutiple_A3"_qs : u"documento_base_multiple"_qs, core::FormatoPrototipo::Word, 1);
    if (!base.ok) {
        core::Informa(u"Non è stato trovato il prototipo per il documento base multiple : "_qs + base.errore);
        return Esito::fallito(base.errore);
    }
    TDocumentoWord word;
    QString moderno;
    Esito aperto = PrototipoModerno(base.percorso, moderno);
    // The template is opened only if PrototipoModerno supplied its path; aperto keeps the error of
    // whichever step failed.
    if (aperto)
        aperto = word.Apri(moderno);
    if (!aperto)
        return FallitoMultipla(
            u"Errori durante la copia del file di destinazione dal prototipo documento_base_multiple."_qs,
            aperto.messaggio);
    for (qsizetype i = 0; i < documenti.size(); ++i) {
        // Each document gets a fresh paragraph with its own bookmark, Documento1, Documento2 and
        // so on, and is inserted at that bookmark. The numbers follow the list, not the work
        // files' names.
        const QString segnalibro = u"Documento%1"_qs.arg(i + 1);
        ParagrafoSegnalibro(word, {}, segnalibro);
        if (Esito e = InserisciDocumentoSegnalibro(word, documenti[i], segnalibro); !e)
            return FallitoMultipla(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
        // Breaks go between documents only: three documents get two, so no empty page or section
        // follows the last.
        if (i + 1 < documenti.size())
            u.a3 ? word.InserisciInterruzionePagina() : word.InserisciInterruzioneSezione();
        avanzamento.Aggiorna(1);
    }
    avanzamento.ImpostaTesti(u"Imposta piè di pagina"_qs, {}, {});
    // Page numbering and the footer are set after the loop, when all the sections exist.
    NumeraPagineDaUno(word);
    if (u.svuotaPiePagina)
        ImpostaPiePagina(word, {});
    if (u.pdf)
        avanzamento.ImpostaTesti(u"Generazione pdf"_qs, {}, {});
    return ScriviMultipla(word, lavoro, destinazione, u.pdf);
}

namespace {

// The batch's documents written by scrivi into work files, merged, and the messages shown;
// nome names a document left out after a failed read.
template<class Scrivi, class Nome>
Esito StampaMultipla(const UnioneMultipla &u, int conteggio, Scrivi scrivi, Nome nome, QString &percorso)
{
    QString destinazione;
    // Settled before any printing, so a target that is refused costs no work.
    if (Esito e = DestinazioneMultipla(u.cartella, u.nome, u.pdf, destinazione); !e)
        return e;
    const std::unique_ptr<QTemporaryDir> lavoro = CartellaLavoro();
    if (!lavoro)
        return FallitoMultipla(u"Cartella temporanea non disponibile."_qs);
    QStringList documenti;
    QStringList avvisi;
    {
        RaccoltaAvvisi raccolta;
        core::Avanzamento &avanzamento = core::GetAvanzamento();
        avanzamento.Apri(conteggio, u"Generazione documento in corso"_qs);
        for (int i = 0; i < conteggio; ++i) {
            const QString file = lavoro->filePath(u"temp%1.docx"_qs.arg(i + 1));
            // A document its print did not write, or wrote after a failed read, is left out.
            const DocumentoMultiplo documento;
            // scrivi has to run first, since the other two tests judge what it did. A skipped
            // index leaves a gap in the work files, not in the merge: temp1.docx and temp3.docx
            // become Documento1 and Documento2.
            if (scrivi(i, file, avvisi) && !documento.Escluso(nome(i), avvisi) && QFileInfo::exists(file))
                documenti << file;
            avanzamento.Aggiorna(1);
        }
        // Closed before the merge, which opens the same progress again with its own count.
        avanzamento.Chiudi();
        avvisi += raccolta.Avvisi();
    }
    if (Esito e = UnisciSuBaseMultipla(documenti, u, lavoro->path(), destinazione); !e)
        return e;
    // Set only once the merged file is written; after a failure the caller's string is unchanged.
    percorso = destinazione;
    ConcludiMultipla(avvisi, u.messaggio);
    return Esito::riuscito();
}

} // namespace

Esito StampaMultiplaCertificati(int codiceAzienda, const RichiestaCertificatiMultipli &r, QString &percorso)
{
    if (Esito e = AziendaMultiplaAccessibile(codiceAzienda); !e)
        return e;
    // The kinds are checked here because the last branch of scrivi takes whatever is neither 37
    // nor 43 as a certificate.
    if (r.tipo != 37 && r.tipo != 38 && r.tipo != 43 && r.tipo != 114)
        return FallitoMultipla(u"Tipo di stampa non previsto: "_qs + QString::number(r.tipo));
    records::TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_DIP(r.dipendente);
    filtro.SetCOD_REP(r.reparto);
    filtro.SetDAT_VIS_DA(r.da);
    filtro.SetDAT_VIS_A(r.a);
    filtro.SetCOD_ESA(core::GetCodiceEsameVisitaMedica());
    // No visits is an empty batch, not a failure; a failed query is.
    if (filtro.GetCOD_ESA() != 0 && !visite.Carica(filtro, u"VISITE.DAT_VIS"_qs, true, false)
        && !visite.GetUltimoErrore().isEmpty())
        return FallitoMultipla(visite.GetUltimoErrore());

    QList<int> giaStampati;
    const auto scrivi = [&](int i, const QString &file, QStringList &avvisi) {
        records::TR_Visita &visita = *visite.Elemento(i);
        // Tested before the employee is noted, so a visit of another sort does not use up the
        // employee's one document.
        if (!visita.IsVisitaMedica())
            return false;
        // By date within each employee, so the first one met is the earliest.
        if (r.unoPerDipendente) {
            // With visits of employee 5 on 3 March and 9 June, the first adds 5 to the list and
            // the second is skipped. The code is noted before printing, so a failed first print
            // does not let the later visit in.
            if (giaStampati.contains(visita.GetCOD_DIP()))
                return false;
            giaStampati << visita.GetCOD_DIP();
        }
        // The prints take the path as a modifiable string, so they get a copy; StampaMultipla goes
        // on checking the original path.
        QString destinazione = file;
        if (r.tipo == 37) {
            StampaCartellaSanitaria(&visita, false, r.comuneEmissione, true, destinazione, &avvisi);
        } else if (r.tipo == 43) {
            StampaFrontespizioA3(&visita, false, true, destinazione);
        } else {
            OpzioniCertificato o;
            o.codice = r.tipo;
            o.modello = r.tipo == 38 ? u"certificato_idoneita"_qs : u"certificato_idoneita_2"_qs;
            o.comuneEmissione = r.comuneEmissione;
            o.rischiSuUnaRiga = r.rischiSuUnaRiga;
            o.dataStampaIdoneita = r.dataStampaIdoneita;
            StampaIdoneita(&visita, false, o, true, destinazione, &avvisi);
        }
        // Says only that a print was attempted; whether the document is merged depends on the
        // checks in StampaMultipla.
        return true;
    };
    const auto nome = [&](int i) { return NomeVisitaMultipla(*visite.Elemento(i)); };
    return StampaMultipla(r.unione, visite.Conta(), scrivi, nome, percorso);
}

Esito StampaMultiplaPrivacy(int codiceAzienda, const UnioneMultipla &u, QString &percorso)
{
    if (Esito e = AziendaMultiplaAccessibile(codiceAzienda); !e)
        return e;
    records::TRL_Dipendente dipendenti;
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetSoloAttivi(true);
    // Company 0 is refused here, while the certificates accept it as any company. An empty result
    // without an error text is not a failure and gives the base alone.
    if (codiceAzienda == 0 || (!dipendenti.Carica(filtro, u"NOM_DIP"_qs, false)
                               && !dipendenti.GetUltimoErrore().isEmpty()))
        return FallitoMultipla(u"Azienda non trovata in archivio."_qs, dipendenti.GetUltimoErrore());
    const auto scrivi = [&](int i, const QString &file, QStringList &avvisi) {
        records::TR_Dipendente &dipendente = *dipendenti.Elemento(i);
        // Consent already given: false leaves the employee out of the merge without a warning.
        if (dipendente.GetCON_PRI())
            return false;
        // A failed print becomes a warning and the batch goes on; if it left no file, the employee
        // is simply missing from the merged document.
        if (const Esito e = StampaPrototipoDipendente(&dipendente, kModelloPrivacyDipendente, 91, file); !e)
            avvisi << e.messaggio;
        return true;
    };
    const auto nome = [&](int i) { return dipendenti.Elemento(i)->GetNOM_DIP(); };
    return StampaMultipla(u, dipendenti.Conta(), scrivi, nome, percorso);
}

} // namespace vorkan::documents
