/*
 * Turns a document request, with the records loaded for it, into the print of its kind. The kind
 * is offered to one group of prints after another, those of the visit first, and the first group
 * that recognises it ends the search; a final switch takes the rest. A separate query tells
 * whether a kind can be printed at all, which for a few kinds depends on steps installed at run
 * time. The classes near the end lend the same template prints to windows that hold their own
 * record.
 */
#include "documents/output/stampe/stampeprogramma.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/base/orologio.h"
#include "core/db/nomi.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/determinantisalute.h"
#include "documents/output/stampe/f_stampafattura.h"
#include "documents/output/stampe/moduliconsegna.h"
#include "documents/output/stampe/stampafatturaprototipo.h"
#include "documents/output/stampe/stampemultipleperiodo.h"
#include "documents/output/stampe/stampemultiplertf.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/elenchi/stampeelenchi.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/operazioni/operazionidocumenti.h"

#include "documents/output/templates/relazionesanitaria.h"
#include "documents/output/templates/stampeazienda.h"
#include "documents/output/templates/stampecartella.h"
#include "documents/output/templates/stampedipendente.h"
#include "documents/output/templates/stampeesami.h"
#include "documents/output/templates/stampevisita.h"
#include "documents/output/widgets/f_stampaopzionidocumento.h"
#include "documents/output/widgets/finestreopzionistampa.h"
#include "forms/registry/f_elencodipendentitosvani.h"
#include "forms/visit/f_stampaidoneita.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"
#include "records/settings/personalizzazioni.h"
#include "records/widgets/selezionarecord.h"

#include <QTableView>

namespace vorkan::documents {

namespace {

// The certificate of the kind, on the kind's template.
void StampaCertificato(const DatiStampa &dati, const char16_t *modello)
{
    // The kind and the template go into the options, and 103 alone is sent to the other print with
    // those same options. Both calls need percorso, but its value is not used afterwards.
    OpzioniCertificato o;
    o.codice = dati.richiesta->tipo;
    o.modello = QString::fromUtf16(modello);
    QString percorso;
    if (o.codice == 103)
        StampaIdoneitaProroga(dati.visita, true, o, false, percorso);
    else
        StampaIdoneita(dati.visita, true, o, false, percorso);
}

// The exam row the dispatcher loaded, of the print's record class.
template<class R> R *Esame(const DatiStampa &dati) { return dynamic_cast<R *>(dati.esame); }

// The prints of an exam row of the visit; false for another kind.
bool StampaEsameVisita(const DatiStampa &dati)
{
    using namespace records;
    // The visit is dereferenced at once, so the caller must have checked it. The exam row may be
    // null or of another class: Esame then yields null, since a dynamic_cast of a pointer does not
    // throw, and that null is what the print receives.
    const int tipo = dati.richiesta->tipo;
    const int dip = dati.visita->GetCOD_DIP();
    const QDate data = dati.visita->GetDAT_VIS();
    // True says only that the kind belongs to this group; how the print went is not reported.
    switch (tipo) {
    case 19:
        StampaTitmus(Esame<TR_Vis_Titmus>(dati), dip, data, dati.visita->GetNOTE());
        return true;
    case 20:
        StampaTestDroghe(Esame<TR_Vis_Test_Droghe>(dati), dip, data);
        return true;
    case 29:
    case 30:
        // The kind goes along because 29 and 30 share both the record class and the call.
        StampaAudit(Esame<TR_Vis_Audit>(dati), dip, data, tipo);
        return true;
    case 35:
        StampaVisitaSostanzeStupefacenti(Esame<TR_Vis_VisMed_Droghe>(dati), dip, data);
        return true;
    case 36:
        StampaQuestionarioDisturbiNasali(Esame<TR_Vis_Dis_Nasali>(dati), dip, data, tipo);
        return true;
    case 55:
        StampaVisiotest(Esame<TR_Vis_Visiotest>(dati), dip, data);
        return true;
    case 67:
    case 95:
        StampaRachide(Esame<TR_Vis_Rachide>(dati), dip, data, tipo);
        return true;
    case 69:
        // Uses the same record class as kind 20, but a different print.
        StampaVerbalePrelievoConsenso(Esame<TR_Vis_Test_Droghe>(dati), dip, true, data);
        return true;
    case 70:
        StampaQuestionarioArtiSuperiori(Esame<TR_Vis_Arti_Superiori>(dati), dip, true, data);
        return true;
    case 81:
        StampaQuestionarioAge(Esame<TR_Vis_Questionario_AGE>(dati), dip, data);
        return true;
    case 83:
        StampaVestibolare(Esame<TR_Vis_Vestibolare>(dati), dip, data);
        return true;
    case 86:
        StampaQuestionarioLavoroNotturno(Esame<TR_Vis_QueLavNot>(dati), dip, data);
        return true;
    case 87:
        StampaQuestionarioMuscoloScheletrico(Esame<TR_Vis_QueMusSch>(dati), dip, data);
        return true;
    case 63:
    case 80:
        // Here the pair of kinds is reduced to a flag: 80 gives true, 63 gives false.
        StampaQuestionarioVdt(Esame<TR_Vis_Questionario_VDT>(dati), dip, data, tipo == 80);
        return true;
    case 28:
        // This kind and 33 use no exam row; they work from the visit itself.
        StampaCertificatoMalattiaProfessionale(dati.visita, dip, data);
        return true;
    case 33: {
        // The report goes on without a disease when none is ticked or the list is cancelled.
        QString malattia;
        if (SelezionaMalattiaProfessionale(u"Seleziona Malattia Professionale"_qs, dati.visita->GetCOD_VIS(), malattia)
            != core::EsitoDialogo::Confermato)
            malattia.clear();
        StampaDenunciaMalattiaProfessionale(dati.visita, dip, data, malattia);
        return true;
    }
    default:
        return false;
    }
}

// The visit's documents on their templates, previewed; false for another kind.
bool StampaDocumentoVisita(const DatiStampa &dati)
{
    const int tipo = dati.richiesta->tipo;
    switch (tipo) {
    case 18:
        StampaComunicazioneMedicoCurante(dati.visita, true);
        return true;
    case 21:
    case 22:
    case 117: {
        // The call needs this argument, but its value is dropped here, as it is for kinds 54 and
        // 57.
        QString destinazione;
        StampaMaternita(dati.visita, true, destinazione, tipo);
        return true;
    }
    case 71:
        StampaInformativaFirmaElettronica(dati.visita, true);
        return true;
    case 73:
        StampaNonIdoneitaRsm(dati.visita, true);
        return true;
    case 75:
        StampaInformativaLavoroMinorile(dati.visita, true);
        return true;
    case 89:
        StampaAddettiEmergenze(dati.visita, dati.visita->GetCOD_DIP(), dati.visita->GetDAT_VIS());
        return true;
    case 54: {
        QString destinazione;
        StampaTesserinoAntitetanica(dati.visita, true, destinazione);
        return true;
    }
    case 57: {
        QString destinazione;
        StampaRichiestaEsamiIntegrativi(dati.visita, true, destinazione);
        return true;
    }
    case 82:
        // The audiogram renderer is supplied as a factory, so the print receives a way to draw it
        // without naming the forms class. Each call builds a new renderer for the given audio row
        // and hands its ownership to the caller.
        StampaAudiometriaSchedaAudiologica(dati.visita, tipo, true, [](const records::TR_Vis_Audio &audio) {
            return std::make_unique<forms::RendererAudiogrammaVisita>(audio);
        });
        return true;
    default:
        break;
    }
    // Kinds without a case above are looked up by template name. An empty name means that the kind
    // is not a visit document, and false lets the caller go on to its later branches.
    const QString modello = ModelloPrototipoVisita(tipo);
    if (modello.isEmpty())
        return false;
    // A failure is shown and true is still returned: the kind was recognised, and false would make
    // the caller try other prints for it.
    const core::Esito esito = StampaPrototipoVisita(dati.visita, modello, tipo);
    if (!esito.ok)
        core::Errore(esito.messaggio);
    return true;
}

// The privacy notice of the selected employees, each as a file of the folder chosen; else
// that of the request's employee through the dialog. A failure of one is shown and the
// others go on.
void StampaPrivacyDipendenti(const RichiestaStampaDocumento &r)
{
    // The single print passes an empty file name, the batch a full path. Errors are shown in here,
    // so neither path needs a result and one failure does not stop the loop.
    const auto stampa = [](records::TR_Dipendente *dipendente, const QString &file) {
        if (const core::Esito e = StampaPrototipoDipendente(dipendente, kModelloPrivacyDipendente, 112, file); !e)
            core::Errore(e.messaggio);
    };
    // The batch needs both a selection and a folder. With either one missing, the request's single
    // employee is printed, even if others are selected.
    if (r.dipendentiSelezionati.isEmpty() || r.cartella.isEmpty()) {
        const auto dipendente = CaricaDipendente(nullptr, r.dipendente);
        if (!dipendente) {
            core::Errore(u"Dipendente non trovata in archivio"_qs);
            return;
        }
        stampa(dipendente.get(), {});
        return;
    }
    const QString cartella = core::AggiungiBackslash(r.cartella);
    // The documents are DOCX files whatever the suite.
    const QString estensione = r.comePdf ? u".pdf"_qs : core::GetEstensioneDocumento(1).toLower();
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    // The total is the number of selected codes and the loop advances by 1 for each, including one
    // whose employee cannot be loaded, so a selection of 5 always ends at 5.
    avanzamento.Apri(int(r.dipendentiSelezionati.size()), u"Generazione documento in corso"_qs);
    for (const int codice : r.dipendentiSelezionati) {
        if (const auto dipendente = CaricaDipendente(nullptr, codice))
            stampa(dipendente.get(),
                   cartella + core::PulisciNomeFile(dipendente->GetNOM_DIP()) + u'_' + kModelloPrivacyDipendente
                       + estensione);
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
}

// The company's documents chosen in the document selection joined into one PDF of its
// folder, protected when the practice protects its documents, and shown.
void UnisciDocumentiDipendenti(int codiceAzienda)
{
    // Dots are removed after the cleaning, so the only one in the file name is that of the
    // extension: "Alfa S.p.A." contributes "Alfa SpA". The date in front has the year first, which
    // makes alphabetical order match the order of the days.
    const QString azienda = core::PulisciNomeFile(core::GetNomeAzienda(codiceAzienda)).remove(u'.');
    const QString nome =
        core::Oggi().toString(u"yyyy_MM_dd"_qs) + u" DOCUMENTI DIPENDENTI "_qs + azienda + u".pdf"_qs;
    QString percorso;
    // False ends the function with no message of its own, before protection and preview.
    if (!UnisciDocumentiInPdf(codiceAzienda, 0, nome, nullptr, percorso))
        return;
    // Protection needs the joined file already written and must come before the preview. If it
    // fails, the error is shown and the document is not opened.
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetGEST_DOC_CRY))
        if (const core::Esito e = core::ProteggiDocumentoScritto(percorso); !e) {
            core::Errore(e.messaggio);
            return;
        }
    AnteprimaDocumento(percorso, core::TipoFormatoDoc::Pdf, core::TipologiaUltimoFile::Azienda, codiceAzienda);
}

} // namespace

bool StampaDisponibile(int tipo)
{
    // The kinds listed here need neither an installed step nor a lookup. The list is kept by hand
    // beside the switches that print, so a kind added to one of those is reported as unavailable
    // until it is entered here too, unless the default branch recognises it.
    switch (tipo) {
    case 19:
    case 20:
    case 28:
    case 29:
    case 30:
    case 33:
    case 35:
    case 36:
    case 55:
    case 67:
    case 69:
    case 70:
    case 81:
    case 83:
    case 86:
    case 87:
    case 95:
    case 63:
    case 80:
    case 18:
    case 21:
    case 22:
    case 117:
    case 71:
    case 73:
    case 75:
    case 89:
    case 54:
    case 57:
    case 82:
    case 17:
    case 112:
    case 8:
    case 37:
    case 38:
    case 42:
    case 43:
    case 44:
    case 66:
    case 72:
    case 74:
    case 77:
    case 103:
    case 114:
    case 118:
    case 47:
    case 59:
    case 113:
    case 31:
    case 32:
    case 62:
    case 76:
        return true;
    // From here to kind 85 the answer depends on an object registered at run time, so the same
    // kind can change from false to true while the program runs. Callers should ask again rather
    // than keep an old answer.
    case 45:
        return GetPassiRelazioneSanitaria() != nullptr;
    case 96:
        return GetDeterminantiSalute() != nullptr;
    case 4:
    case 85:
        return GetConsegnaFattura() != nullptr;
    default: {
        // The batches on templates and of exams: every kind of their routes.
        const PassoStampa passo = GetInstradamentoStampa(tipo).passo;
        if (passo == PassoStampa::MultiplaModelli || passo == PassoStampa::MultiplaEsami)
            return true;
        // IsModelloAzienda and ModelloPrototipoVisita are the same lookups that choose the branch
        // when printing, so kinds added to them need no entry in this function.
        return tipo == 60 || IsModelloAzienda(tipo) || IsStampaOpzioniDocumento(tipo) || IsStampaElenco(tipo)
            || !ModelloPrototipoVisita(tipo).isEmpty();
    }
    }
}

void StampaDatiCaricati(const DatiStampa &dati)
{
    // The request must be set, as everything below reads it through this reference.
    const RichiestaStampaDocumento &r = *dati.richiesta;
    // The null test comes first because both helpers dereference the visit. The second helper runs
    // only if the first declines the kind. A kind that both decline goes on with the visit still
    // loaded, and cases such as 37 in the last switch print from it.
    if (dati.visita && (StampaEsameVisita(dati) || StampaDocumentoVisita(dati)))
        return;
    // Chosen by the step of the route, not by the kind. The kind is still passed on unchanged,
    // because the batch function tells 88 from 39 by it.
    if (dati.instradamento.passo == PassoStampa::MultiplaModelli) {
        StampaMultiplaModelliAzienda(r.tipo, r.azienda, r.dipendente, r.proprietario);
        return;
    }
    if (dati.instradamento.passo == PassoStampa::MultiplaEsami) {
        StampaMultiplaEsamiAzienda(r.tipo, r.azienda);
        return;
    }
    if (IsModelloAzienda(r.tipo)) {
        StampaModelloAzienda(r.tipo, dati.azienda);
        return;
    }
    if (r.tipo == 60) {
        StampaSopralluogoAllaData(dati.azienda, r.dataSopralluogo.date(), r.stabilimento);
        return;
    }
    // The attempt is also the test: false means that the search goes on. The grid is optional, and
    // a request without one passes a null model.
    if (StampaElenco(r.tipo, r.azienda, r.dipendente, r.reparto, r.griglia ? r.griglia->model() : nullptr))
        return;
    // A null result means that the kind has no options window. Otherwise the window has to outlive
    // the modal call, which returns only once it is closed.
    if (const auto finestra = CreaStampaOpzioniDocumento(r.tipo, r.proprietario)) {
        ApriFinestraStampa(*finestra, dati);
        return;
    }
    // The dispatcher's template prints: with preview, through the save-document dialog.
    QString percorso;
    switch (r.tipo) {
    case 37:
        StampaCartellaSanitaria(dati.visita, true, false, false, percorso);
        break;
    case 118:
        StampaCartellaRadiazioniIonizzanti(dati.visita, true, false, false, percorso);
        break;
    case 72:
        StampaCartellaConIdoneita(dati.visita, true, false, false, percorso);
        break;
    case 74:
        StampaCartellaConIdoneitaAuditC(dati.visita, true, false, false, percorso);
        break;
    case 42:
        StampaEsamiIntegrativiGiudizio(dati.visita, true, false, percorso);
        break;
    case 43:
        StampaFrontespizioA3(dati.visita, true, false, percorso);
        break;
    case 44:
        StampaGiudizioIdoneita(dati.visita, true, percorso);
        break;
    // This kind, 66, 114 and 103 share one helper and differ by template name; 103 also changes
    // the print called inside it.
    case 38:
        StampaCertificato(dati, u"certificato_idoneita");
        break;
    case 66:
        StampaCertificato(dati, u"certificato_idoneita_dolvisa");
        break;
    case 114:
        StampaCertificato(dati, u"certificato_idoneita_2");
        break;
    case 103:
        StampaCertificato(dati, u"proroga idoneita");
        break;
    case 8: {
        // A local object is enough, since ApriFinestraStampa blocks until the window is closed.
        forms::TF_StampaIdoneita finestra(r.proprietario, r.tipo);
        ApriFinestraStampa(finestra, dati);
        break;
    }
    case 4: {
        TF_StampaFattura finestra(r.proprietario);
        ApriFinestraStampa(finestra, dati);
        break;
    }
    // The function called accepts exactly these three kinds and returns at once for another.
    case 31:
    case 32:
    case 62:
        StampaMultiplaCartelleAzienda(r.tipo, r.azienda, r.proprietario);
        break;
    case 77:
        forms::ApriElencoDipendentiTosvani(r.azienda);
        break;
    case 47:
        StampaRelazioneSanitariaPeriodo(dati.azienda);
        break;
    case 85:
        StampaFatturaPrototipo(dati.azienda, r.proprietario);
        break;
    case 59:
        // The form takes the company by reference, so without a loaded one nothing is printed; the
        // same holds for kind 113.
        if (dati.azienda)
            StampaModuloConsegnaPeriodo(*dati.azienda);
        break;
    case 113:
        if (dati.azienda)
            StampaModuloFirmaRicevutaPeriodo(*dati.azienda);
        break;
    case 17:
        StampaOrganigramma(r.azienda);
        break;
    case 112:
        StampaPrivacyDipendenti(r);
        break;
    case 76:
        UnisciDocumentiDipendenti(r.azienda);
        break;
    case 96:
        // Both the installed step and a loaded company are needed; with either missing this case
        // does nothing.
        if (DeterminantiSalute *determinanti = GetDeterminantiSalute(); determinanti && dati.azienda)
            determinanti->StampaDeterminantiSalute(*dati.azienda, percorso);
        break;
    case 45: {
        // The practice's setting chooses between the grid report and the plain one for the same
        // company.
        if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetREL_SAN_GRID))
            StampaRelazioneSanitariaGriglia(dati.azienda, percorso);
        else
            StampaRelazioneSanitaria(dati.azienda, true, percorso);
        break;
    }
    default:
        break;
    }
}

core::Esito StampaModuliVisitaModelli::StampaModulo(const forms::RichiestaStampaModulo &r)
{
    using namespace records;
    // The record arrives as a base pointer, so each case casts it to the class its print expects.
    // Kind and record must agree: a record of another class reaches the print as null.
    switch (r.tipoDocumento) {
    case 67:
    case 95:
        StampaRachide(dynamic_cast<TR_Vis_Rachide *>(r.record), r.dipendente, r.dataVisita, r.tipoDocumento);
        break;
    case 70:
        StampaQuestionarioArtiSuperiori(dynamic_cast<TR_Vis_Arti_Superiori *>(r.record), r.dipendente, true,
                                        r.dataVisita);
        break;
    case 55:
        StampaVisiotest(dynamic_cast<TR_Vis_Visiotest *>(r.record), r.dipendente, r.dataVisita);
        break;
    case 87:
        StampaQuestionarioMuscoloScheletrico(dynamic_cast<TR_Vis_QueMusSch *>(r.record), r.dipendente, r.dataVisita);
        break;
    default:
        // The only failure returned to the window: it means that the kind has no print here, not
        // that a print went wrong.
        return core::Esito::fallito(core::MessaggioFunzioneNonDisponibile);
    }
    // The prints tell their own outcome.
    return {};
}

void StampaNioshModello::Stampa(forms::RichiestaNiosh &richiesta)
{
    // The bookmarks, the open flag and the file come ready in the request; nothing is composed
    // here.
    StampaNiosh(richiesta.dipendente, richiesta.segnalibri, richiesta.apri, richiesta.file);
}

void StampaTitmusModello::Stampa(QWidget *, records::TR_Vis_Titmus &record, const QString &noteVisita,
                                 const QDate &data, int dipendente)
{
    // The namespace has to be written out. Inside this class the bare name StampaTitmus finds the
    // base class first, not the free function that prints.
    documents::StampaTitmus(&record, dipendente, data, noteVisita);
}

void ApriFinestraStampa(core::TF_NewEditorRTF &finestra, const DatiStampa &dati)
{
    const RichiestaStampaDocumento &r = *dati.richiesta;
    finestra.SetCodiceAzienda(r.azienda);
    // When the route gives only the company, the other codes keep the window's own starting
    // values, even if the request carries them. All codes have to be set before exec(), which does
    // not return until the window closes.
    if (dati.instradamento.tuttiCodici) {
        finestra.SetCodiceReparto(r.reparto);
        finestra.SetCodiceDipendente(r.dipendente);
        finestra.SetCodiceVisita(r.visita);
    }
    finestra.exec();
}

} // namespace vorkan::documents
