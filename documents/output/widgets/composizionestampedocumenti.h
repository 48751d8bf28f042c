/*
 * Declares the overrides through which the print-option windows get their documents written into a
 * QTextEdit handed in by the caller. The class is final and declares no fields, so what a document
 * needs travels in the arguments: the editor, the visit or company it is about, the document type
 * number and an options structure. The outcome comes back as a core::Esito, which the caller has
 * to test, since the signatures offer no other sign of failure.
 */
#pragma once

#include "documents/output/widgets/composizionestampe.h"

namespace vorkan::documents {

// The print-option windows' documents through the rich-text composer.
class ComposizioneStampeDocumenti final : public ComposizioneStampe
{
public:
    core::Esito ScriviDocumentoGenericoDipendente(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                  const OpzioniLettera &opzioni) override;
    // The company comes as a pointer, while the other company documents take a reference, so this
    // signature alone can express a call without one.
    core::Esito ScriviAutocertificazioneTitoli(QTextEdit &editor, int tipo,
                                               const OpzioniAutocertificazioneTitoli &opzioni,
                                               records::TR_Azienda *azienda) override;
    core::Esito ScriviSpirometria(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                  const OpzioniSpirometria &opzioni) override;
    core::Esito ScriviAudiometria(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                  const OpzioniAudiometria &opzioni) override;
    core::Esito ScriviIdoneitaGenerica(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                       const OpzioniIdoneitaGenerica &opzioni) override;
    core::Esito ScriviCopertinaCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                        const OpzioniLettera &opzioni) override;
    core::Esito ScriviConsCartellaCessazioneIncarico(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                     const OpzioniLettera &opzioni) override;
    // Which event ended the relationship is not part of the common letter options; it comes
    // separately in evento, filled from the window's two radio buttons.
    core::Esito ScriviConsCartellaCessAttRisRapp(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                 const OpzioniLettera &opzioni,
                                                 const EventoConsegnaCartella &evento) override;
    core::Esito ScriviVerbalePrelievo(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                      const OpzioniLettera &opzioni) override;
    core::Esito ScriviComunicazioneNonPresentazione(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                    const OpzioniLettera &opzioni) override;
    core::Esito ScriviIncaricoMedico(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                     const OpzioniIncaricoMedico &opzioni) override;
    // The ricevuta flag stands outside the options, so the same visit, type and options can be
    // passed with either value.
    core::Esito ScriviComunicazioneMedicoCurante(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                 const OpzioniLettera &opzioni, bool ricevuta) override;
    core::Esito ScriviMaternita(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                const OpzioniLettera &opzioni) override;
    // The period is given as two separate dates. The warnings list is a mutable reference, so
    // messages can reach the caller beside the outcome itself.
    core::Esito ScriviRelazioneSanitaria(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                         const OpzioniRelazioneSanitaria &opzioni, const QDate &da, const QDate &a,
                                         QStringList &avvertimenti) override;
    core::Esito ScriviProtocollo(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                 const OpzioniProtocollo &opzioni) override;
    // Takes a warnings list as ScriviRelazioneSanitaria does; a caller that ignores it loses
    // whatever was put there.
    core::Esito ScriviCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo, const OpzioniCartella &opzioni,
                               QStringList &avvertimenti) override;
    core::Esito ScriviFrontespizioCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                           const OpzioniFrontespizioCartella &opzioni) override;
};

} // namespace vorkan::documents
