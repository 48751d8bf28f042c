/*
 * Turns each visit of a company that has the chosen exam into a report file and files it. The
 * batch first settles the kind, its template and the visits, then fills one DOCX per visit in a
 * temporary folder, optionally converts them together to PDF, and only then copies them to the
 * employee's folder and the desktop folder. Copying comes last, so a failed conversion leaves
 * nothing filed. Problems with single reports are collected as warnings and do not stop the
 * others.
 */
#include "documents/output/stampe/stampamultiplaesami.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/db/nomi.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/segnalibrispirometria.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/stampe/uscitamultipla.h"
#include "documents/output/templates/stampamembro.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_visiotest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace vorkan::documents {

using core::Esito;

namespace {

// What the kinds differ by: the template, the folder label and the number under which the single
// print names and files its reports. An empty modello marks an unknown kind.
struct TipoEsame {
    QString modello;
    QString etichetta; // of the desktop folder
    int tipoSingolo;   // the single print's kind, for the names and folders
};

// Maps the batch's kind to the single print's, for example 105 to 12 with the folder label
// AUDIOMETRIE. An unknown kind gives an empty TipoEsame, which the batch refuses before it creates
// anything.
TipoEsame Tipo(int tipo)
{
    switch (tipo) {
    case 104: return {u"spirometria"_qs, u"SPIROMETRIE"_qs, 90};
    case 105: return {u"audiometria e scheda audiologica"_qs, u"AUDIOMETRIE"_qs, 12};
    case 106: return {u"titmus"_qs, u"TITMUS"_qs, 19};
    case 107: return {u"visiotest"_qs, u"VISIOTEST"_qs, 55};
    default: return {};
    }
}

// The exam code that selects the visits, looked up at run time by a dedicated call, by name or by
// module flag. It can be 0 for a known kind too, and the batch then stops. A new kind needs a case
// here, in Tipo and in ScriviReferto.
int CodiceEsame(int tipo)
{
    switch (tipo) {
    case 104: return core::GetCodiceEsameSpirometria();
    case 105: return core::GetCodiceEsame(u"AUDIOMETRIA"_qs);
    case 106: return core::GetCodiceEsameConModulo(core::FlagEsame::TITMUS);
    case 107: return core::GetCodiceEsameConModulo(core::FlagEsame::VISIOTEST);
    default: return 0;
    }
}

// The visit's one exam record of the list, in the list; nullptr when it has none.
template<class L> std::unique_ptr<L> RecordEsame(records::TR_Visita &visita)
{
    // The whole list is handed back, not its element, because the caller reads the record through
    // Elemento(0) and the list has to stay alive meanwhile.
    auto lista = std::make_unique<L>();
    core::TFiltroVisita filtro;
    filtro.SetCodice(visita.GetCOD_VIS());
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    if (!lista->CaricaPerVisita(filtro, true))
        return nullptr;
    return lista;
}

// The report of the visit's one exam record of the list; false when it has none.
template<class L, class F>
bool StampaRecordEsame(records::TR_Visita &visita, const MembroEsame &m, const DatiEsame &d, F valori)
{
    const std::unique_ptr<L> lista = RecordEsame<L>(visita);
    if (!lista)
        return false;
    // The exam's own function only adds its lines to righe; this wrapper supplies the true that
    // StampaEsame expects. lista outlives the call, so the record can be read inside it.
    return StampaEsame(m, d, [&](bool comune, QStringList &righe) {
        valori(*lista->Elemento(0), comune, righe);
        return true;
    });
}

// The visit's report into the work file, through the single prints' engine; false when
// the visit has no such exam record.
bool ScriviReferto(int tipo, const TipoEsame &t, records::TR_Visita &visita, const QString &file)
{
    // DatiEsame keeps a pointer to a modifiable string, so the const path is copied into a local
    // that lasts until the print has returned.
    QString destinazione = file;
    DatiEsame d = Dati(visita, visita.GetCOD_DIP(), visita.GetDAT_VIS(), false);
    d.destinazione = &destinazione;
    // Every bookmark written, on the Word template whatever the suite.
    const MembroEsame m{t.tipoSingolo, t.modello, {}, {}, SoloWord};
    switch (tipo) {
    case 104:
        return StampaEsame(m, d, [&](bool comune, QStringList &righe) {
            core::ListaValori valori;
            // The values come from the visit itself, gathered in a local list whose lines are then
            // appended to righe.
            PopolaSegnalibriSpirometria(visita, comune, valori, false);
            righe += valori.Righe();
            return true;
        });
    case 105: {
        // As the single print: only a visit whose exam has the audiometry, with its record.
        records::TR_Vis_Audio *audio = visita.EsamePrevedeAUDIO() ? visita.GetAudio() : nullptr;
        // A record whose visit code is 0 counts as no record, just like a null pointer.
        if (!audio || audio->GetCOD_VIS() == 0)
            return false;
        // Shared between the two sides of the print: ValoriStampa sets the path of the audiogram
        // image, and the print reads it through d.immagineAudio. It must therefore be declared
        // outside the lambda.
        QString immagine;
        d.immagineAudio = &immagine;
        const bool fatto = StampaEsame(m, d, [&](bool comune, QStringList &righe) {
            forms::RendererAudiogrammaVisita disegno(*audio);
            return audio->ValoriStampa(comune, righe, immagine, false, disegno);
        });
        // The image is needed only while the document is being filled, so it is deleted whether
        // the print succeeded or not.
        if (!immagine.isEmpty())
            QFile::remove(immagine);
        if (!fatto)
            core::Errore(audio->GetUltimoErrore());
        return fatto;
    }
    case 106:
        return StampaRecordEsame<records::TRL_Vis_Titmus>(visita, m, d, [&](auto &titmus, bool comune, QStringList &righe) {
            // The notes belong to the visit and not to the exam record, hence the capture of
            // visita.
            titmus.ValoriStampa(comune, righe, visita.GetNOTE());
        });
    case 107:
        return StampaRecordEsame<records::TRL_Vis_Visiotest>(visita, m, d,
                                                             [](auto &visiotest, bool comune, QStringList &righe) {
                                                                 visiotest.ValoriStampa(comune, righe, false);
                                                             });
    default:
        return false;
    }
}

// The desktop folder of the batch, made when missing; empty (and told) when it cannot be.
QString CartellaDesktop(const TipoEsame &t, int codiceAzienda)
{
    // For a spirometry batch run on 5 March 2024 this gives "05 03 2024 SPIROMETRIE " and the
    // company's name, cleaned for use in a path. Another run on the same day uses the same folder,
    // since mkpath also succeeds on an existing one.
    const QString nome = core::Oggi().toString(u"dd MM yyyy"_qs) + u' ' + t.etichetta + u' '
        + core::PulisciNomeFile(core::GetNomeAzienda(codiceAzienda));
    const QString desktop = core::GetCartellaDesktop();
    const QString cartella = core::AggiungiBackslash(core::AggiungiBackslash(desktop) + nome);
    // The desktop copy is an extra: after the message the empty result makes the batch go on as if
    // no copy had been asked.
    if (desktop.isEmpty() || !QDir().mkpath(cartella)) {
        core::Errore(u"Non è stato possibile creare la cartella \""_qs + nome
                     + u"\" sul desktop. I file NON verranno copiati nel dekstop."_qs);
        return {};
    }
    return cartella;
}

// A report to make: the work file and where its result goes.
struct Referto {
    // The DOCX at first; with PDF output it is replaced by the path of the converted file before
    // the copies are made.
    QString lavoro;
    QString destinazione; // empty when it is already there
    QString desktop;      // empty when not asked or already there
};

} // namespace

// Runs in four stages: checks, one work file per visit, conversion, copies. A failure in the
// checks or in the conversion ends the batch; a failed copy only adds a warning, and the result is
// still a success.
Esito StampaMultiplaEsami(int codiceAzienda, const RichiestaEsamiMultipli &r)
{
    if (Esito e = AziendaMultiplaAccessibile(codiceAzienda); !e)
        return e;
    const TipoEsame t = Tipo(r.tipo);
    const int esame = CodiceEsame(r.tipo);
    if (t.modello.isEmpty() || esame == 0)
        return FallitoMultipla(u"Nome prototipo non impostato per questo tipo di stampa."_qs);
    // Looked up here only to stop early, before the desktop folder is made; the path found is not
    // used further on.
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(t.modello, core::FormatoPrototipo::Word, 1);
    if (!prototipo.ok)
        return FallitoMultipla(u"Prototipo \""_qs + t.modello + u"\" non trovato"_qs, prototipo.errore);
    if (codiceAzienda == 0) {
        core::Informa(u"Codice azienda non identificato"_qs);
        return Esito::fallito(u"Codice azienda non identificato"_qs);
    }
    const QString desktop = r.copiaDesktop ? CartellaDesktop(t, codiceAzienda) : QString();

    records::TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_ESA(esame);
    filtro.SetDAT_VIS_DA(r.da);
    filtro.SetDAT_VIS_A(r.a);
    // A false result with no error text means that no visit matched. The batch then runs through
    // with empty lists instead of failing.
    if (!visite.Carica(filtro, u"VISITE.DAT_VIS DESC"_qs, false, false) && !visite.GetUltimoErrore().isEmpty())
        return FallitoMultipla(visite.GetUltimoErrore());

    const QString privata = core::GetCartellaTempWindows();
    // Holds the work files and removes them with the folder when it goes out of scope, so it is
    // declared at function level to last until the final copies.
    QTemporaryDir lavoro(privata + u"esamimultipli-XXXXXX"_qs);
    if (privata.isEmpty() || !lavoro.isValid())
        return FallitoMultipla(u"Cartella temporanea non disponibile."_qs);
    const QString estensione = r.pdf ? u".PDF"_qs : core::GetEstensioneDocumento(1);
    QList<Referto> referti;
    QStringList avvisi;
    {
        // Lives only for this block, and its messages must be taken with Avvisi() before the block
        // closes.
        RaccoltaAvvisi raccolta;
        core::Avanzamento &avanzamento = core::GetAvanzamento();
        avanzamento.Apri(visite.Conta(), u"Generazione documento in corso"_qs);
        for (int i = 0; i < visite.Conta(); ++i) {
            records::TR_Visita &visita = *visite.Elemento(i);
            avanzamento.Aggiorna(1);
            const QString nome = core::GeneraNomeDocumento(t.tipoSingolo, 0, {}, visita.GetDAT_VIS(), {}, {}, {},
                                                           false, false);
            const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(
                t.tipoSingolo, codiceAzienda, 0, visita.GetCOD_DIP(), visita.GetCOD_VIS());
            if (!cartella.ok) {
                avvisi << u"Percorso documenti non esiste"_qs + Prefissato(u": "_qs, cartella.errore);
                // The progress has already advanced for this visit, so leaving it out here does
                // not upset the count.
                continue;
            }
            Referto referto;
            if (const QString d = cartella.percorso + nome + estensione; !QFileInfo::exists(d))
                referto.destinazione = d;
            if (!desktop.isEmpty()) {
                // The file name on the desktop carries the employee's name because reports of
                // different employees share one folder. An employee that cannot be loaded gives an
                // empty name and the report is still made.
                const auto dipendente = CaricaDipendente(visita.GetDatabase(), visita.GetCOD_DIP());
                const QString senzaData = core::GeneraNomeDocumento(t.tipoSingolo, 0, {}, {}, {}, {}, {}, false, false);
                const QString d = desktop + core::PulisciNomeFile(dipendente ? dipendente->GetNOM_DIP() : QString())
                    + u' ' + senzaData + u" DEL "_qs + visita.GetDAT_VIS().toString(u"dd MM yyyy "_qs) + estensione;
                if (!QFileInfo::exists(d))
                    referto.desktop = d;
            }
            // Reports already made are not made again.
            if (referto.destinazione.isEmpty() && referto.desktop.isEmpty())
                continue;
            // Numbered by the visit's place in the list, so names are unique and may have gaps:
            // when the second visit is skipped, referto1.docx is followed by referto3.docx.
            referto.lavoro = lavoro.filePath(u"referto%1.docx"_qs.arg(i + 1));
            const DocumentoMultiplo documento;
            // The order of the tests matters: the report is written first, then documento is asked
            // whether to exclude it, and last the file must really exist. documento is created
            // before the writing so that it spans it.
            if (ScriviReferto(r.tipo, t, visita, referto.lavoro) && !documento.Escluso(NomeVisitaMultipla(visita), avvisi)
                && QFileInfo::exists(referto.lavoro))
                referti << referto;
        }
        avanzamento.Chiudi();
        avvisi += raccolta.Avvisi();
    }
    if (r.pdf && !referti.isEmpty()) {
        QList<Conversione> conversioni;
        for (Referto &referto : referti) {
            // The PDF keeps the work file's folder and base name, so referto3.docx becomes
            // referto3.pdf. The path is stored before the file exists, which holds because a
            // failed conversion returns before the copies.
            const QString pdf = QFileInfo(referto.lavoro).path() + u'/' + QFileInfo(referto.lavoro).completeBaseName()
                + u".pdf"_qs;
            conversioni.append({referto.lavoro, pdf});
            referto.lavoro = pdf;
        }
        if (Esito e = ConvertiDocumenti(conversioni, FormatoConversione::Pdf); !e)
            return FallitoMultipla(u"Sono occorsi i seguenti errori: "_qs + e.messaggio, e.dettagli);
    }
    for (const Referto &referto : referti) {
        QStringList log;
        // The two copies are independent: an empty path is skipped, and a failure of the first
        // does not prevent the second.
        for (const QString &copia : {referto.destinazione, referto.desktop})
            if (!copia.isEmpty() && !core::CopiaFile(referto.lavoro, copia, log))
                avvisi << u"Il documento "_qs + copia + u" non è stato scritto."_qs;
        avvisi += log;
    }
    // The false leaves out the closing success message; the warnings are still passed on.
    ConcludiMultipla(avvisi, false);
    return Esito::riuscito();
}

} // namespace vorkan::documents
