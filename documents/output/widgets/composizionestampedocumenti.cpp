/*
 * Carries out the window operations by handing each one to the free composer function for that
 * document. Every method builds a ContestoComposizione on the subject's database, passes it on
 * with the editor's own QTextDocument and the options, and returns the composer's Esito unchanged.
 * Some composers take the QTextDocument directly, others an EditorDocumento wrapped around it. The
 * context lives for a single call, so nothing in it carries over from one document to the next.
 */
#include "documents/output/widgets/composizionestampedocumenti.h"

#include "core/base/notificatore.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/editor.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"

#include <QTextEdit>

namespace vorkan::documents {

core::Esito ComposizioneStampeDocumenti::ScriviDocumentoGenericoDipendente(QTextEdit &editor,
                                                                           records::TR_Visita &visita, int tipo,
                                                                           const OpzioniLettera &opzioni)
{
    // Built on the visit's own database, so what the composer reads through the context comes from
    // the same place as the visit. The other methods for a visit do the same.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // The documents:: prefix is required: the method has the same name as the free function, and
    // an unqualified call would find the method and fail to compile on the extra argument. The
    // QTextDocument belongs to the editor, so the text appears there with nothing to copy back.
    return documents::ScriviDocumentoGenericoDipendente(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviAutocertificazioneTitoli(QTextEdit &editor, int tipo,
                                                                        const OpzioniAutocertificazioneTitoli &opzioni,
                                                                        records::TR_Azienda *azienda)
{
    // Without a company the owner's data come from the data module's database.
    ContestoComposizione contesto(azienda ? records::DatabaseDi(*azienda) : nullptr);
    // The writer is built on the context, so the context must be declared first. Locals are
    // destroyed in reverse order, so it also outlives the writer.
    EditorDocumento scrittura(*editor.document(), contesto);
    // azienda goes on as a pointer and may still be null here, so the composer has to handle a
    // missing company itself.
    return documents::ScriviAutocertificazioneTitoli(scrittura, tipo, opzioni, azienda);
}

core::Esito ComposizioneStampeDocumenti::ScriviSpirometria(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                           const OpzioniSpirometria &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // The context is the last argument, after the values that came from the window.
    return documents::ScriviSpirometria(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviAudiometria(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                           const OpzioniAudiometria &opzioni)
{
    // The audiogram is drawn from the visit's audiometry, or from an empty one when the
    // visit has none.
    records::TR_Vis_Audio nessuna(core::tstrUpdate, records::DatabaseDi(visita));
    // Null when the visit has no audiometry, which is why the empty record above exists.
    records::TR_Vis_Audio *audio = visita.GetAudio();
    // Both branches are existing objects of the same type, so the expression picks one of them
    // without copying. The empty record is declared before the renderer and therefore outlives it,
    // whichever branch is taken.
    forms::RendererAudiogrammaVisita renderer(audio ? *audio : nessuna);
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // The one composer here that also receives a renderer: it gets the drawing from it and needs
    // no knowledge of the chart classes.
    return documents::ScriviAudiometria(*editor.document(), visita, tipo, opzioni, renderer, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviIdoneitaGenerica(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                                const OpzioniIdoneitaGenerica &opzioni)
{
    // Made anew at each call, so generating the document again does not reuse a context from the
    // previous attempt.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    return documents::ScriviIdoneitaGenerica(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviCopertinaCartella(QTextEdit &editor, records::TR_Visita &visita,
                                                                 int tipo, const OpzioniLettera &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // Shares its option type with the letters, so only the function called and tipo decide which
    // document is written.
    return documents::ScriviCopertinaCartella(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviConsCartellaCessazioneIncarico(QTextEdit &editor,
                                                                              records::TR_Visita &visita, int tipo,
                                                                              const OpzioniLettera &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // Same arguments as the other plain letters. The delivery method that follows differs by the
    // event it adds.
    return documents::ScriviConsCartellaCessazioneIncarico(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviConsCartellaCessAttRisRapp(QTextEdit &editor, records::TR_Visita &visita,
                                                                          int tipo, const OpzioniLettera &opzioni,
                                                                          const EventoConsegnaCartella &evento)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // evento goes between the options and the context, the order the free function expects.
    return documents::ScriviConsCartellaCessAttRisRapp(*editor.document(), visita, tipo, opzioni, evento, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviVerbalePrelievo(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                               const OpzioniLettera &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // The composer's failure, if there is one, reaches the window through this return value;
    // nothing is shown or logged here.
    return documents::ScriviVerbalePrelievo(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviComunicazioneNonPresentazione(QTextEdit &editor,
                                                                             records::TR_Visita &visita, int tipo,
                                                                             const OpzioniLettera &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // tipo is passed on without a check, so refusing an unsuitable kind is left to the composer.
    return documents::ScriviComunicazioneNonPresentazione(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviIncaricoMedico(QTextEdit &editor, records::TR_Azienda &azienda,
                                                              int tipo, const OpzioniIncaricoMedico &opzioni)
{
    // With no visit involved, the database is taken from the company record.
    ContestoComposizione contesto(records::DatabaseDi(azienda));
    // Like the self-certification, this composer writes through an EditorDocumento, which already
    // carries the context. That is why the call below does not pass the context again.
    EditorDocumento scrittura(*editor.document(), contesto);
    return documents::ScriviIncaricoMedico(scrittura, azienda, tipo, opzioni);
}

core::Esito ComposizioneStampeDocumenti::ScriviComunicazioneMedicoCurante(QTextEdit &editor, records::TR_Visita &visita,
                                                                          int tipo, const OpzioniLettera &opzioni,
                                                                          bool ricevuta)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // ricevuta is forwarded as it came, ahead of the context.
    return documents::ScriviComunicazioneMedicoCurante(*editor.document(), visita, tipo, opzioni, ricevuta, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviMaternita(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                         const OpzioniLettera &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // The visit is passed by reference, so the composer works on the window's own record and not
    // on a fresh load from the database.
    return documents::ScriviMaternita(*editor.document(), visita, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviRelazioneSanitaria(QTextEdit &editor, records::TR_Azienda &azienda,
                                                                  int tipo, const OpzioniRelazioneSanitaria &opzioni,
                                                                  const QDate &da, const QDate &a,
                                                                  QStringList &avvertimenti)
{
    // No site chosen: the writer describes the company's main site.
    ContestoComposizione contesto(records::DatabaseDi(azienda));
    // The empty braces stand for the site. The interface has no parameter for it, so a window
    // cannot choose one through this method. The period is passed on unchecked, and the warnings
    // go straight into the caller's list.
    return documents::ScriviRelazioneSanitaria(*editor.document(), azienda, tipo, opzioni, da, a, {}, avvertimenti,
                                               contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviProtocollo(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                                          const OpzioniProtocollo &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(azienda));
    // The free function has a different name from the method here, so the call needs no
    // documents:: prefix to reach it.
    return ScriviProtocolloSanitario(*editor.document(), azienda, tipo, opzioni, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                        const OpzioniCartella &opzioni, QStringList &avvertimenti)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // avvertimenti is the caller's list, passed by reference: this method neither clears nor reads
    // it, so the window must look at it besides the returned Esito.
    return documents::ScriviCartella(*editor.document(), visita, tipo, opzioni, avvertimenti, contesto);
}

core::Esito ComposizioneStampeDocumenti::ScriviFrontespizioCartella(QTextEdit &editor, records::TR_Visita &visita,
                                                                    int tipo,
                                                                    const OpzioniFrontespizioCartella &opzioni)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    // The title page has its own option type and no warnings list, so it cannot be exchanged with
    // the full record above by changing tipo alone.
    return documents::ScriviFrontespizioCartella(*editor.document(), visita, tipo, opzioni, contesto);
}

} // namespace vorkan::documents
