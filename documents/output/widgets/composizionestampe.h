/*
 * Separates the print-option windows from the code that composes their documents. A window fetches
 * the installed ComposizioneStampe, passes its editor, the subject and its option values, and
 * reads the outcome from the returned core::Esito. The document itself arrives in the editor, not
 * in the result. One implementation is installed at a time for the whole program, and registering
 * another replaces it. Since only a plain pointer is kept, the implementation must be uninstalled
 * before it is destroyed.
 */
#pragma once

#include "core/base/esito.h"
#include "documents/composer/rich/audiometria.h"
#include "documents/composer/rich/autocertificazione.h"
#include "documents/composer/rich/cartella.h"
#include "documents/composer/rich/consegnacartella.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/composer/rich/idoneitagenerica.h"
#include "documents/composer/rich/incarico.h"
#include "documents/composer/rich/lettere.h"
#include "documents/composer/rich/protocollo.h"
#include "documents/composer/rich/relazionesanitaria.h"
#include "documents/composer/rich/spirometria.h"
#include "documents/composer/rich/verbaleprelievo.h"

#include <QDate>
#include <QStringList>

// Forward declarations are enough here because editors and records appear only as references or
// pointers. A file that calls their members must include the full headers, while the option types
// already come with the composer headers above.
class QTextEdit;

namespace vorkan::records {
class TR_Azienda;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

// How the print-option windows have their document written into their editor: one
// operation per window, each given the subject, the document kind and the window's values.
class ComposizioneStampe
{
public:
    // Lets an implementation be deleted through this interface. The registry below does not delete
    // it.
    virtual ~ComposizioneStampe() = default;

    // The pattern for the other operations: the editor is changed in place and stays the caller's,
    // the options are read only, and tipo is the document kind. The visit is a non-const
    // reference, so it cannot be null and a const record is not accepted.
    virtual core::Esito ScriviDocumentoGenericoDipendente(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                          const OpzioniLettera &opzioni) = 0;
    // Without a company code, azienda is null.
    virtual core::Esito ScriviAutocertificazioneTitoli(QTextEdit &editor, int tipo,
                                                       const OpzioniAutocertificazioneTitoli &opzioni,
                                                       records::TR_Azienda *azienda) = 0;
    // Spirometry and audiometry have option types of their own, so their values cannot be swapped
    // by mistake: the compiler rejects the wrong one.
    virtual core::Esito ScriviSpirometria(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                          const OpzioniSpirometria &opzioni) = 0;
    virtual core::Esito ScriviAudiometria(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                          const OpzioniAudiometria &opzioni) = 0;
    virtual core::Esito ScriviIdoneitaGenerica(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                               const OpzioniIdoneitaGenerica &opzioni) = 0;
    // The cover takes the common letter options, unlike the title page at the end of the class,
    // which has its own type.
    virtual core::Esito ScriviCopertinaCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                const OpzioniLettera &opzioni) = 0;
    virtual core::Esito ScriviConsCartellaCessazioneIncarico(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                             const OpzioniLettera &opzioni) = 0;
    // Needs the event as well as the letter options, whereas the delivery above for the end of the
    // appointment takes the options alone.
    virtual core::Esito ScriviConsCartellaCessAttRisRapp(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                         const OpzioniLettera &opzioni,
                                                         const EventoConsegnaCartella &evento) = 0;
    virtual core::Esito ScriviVerbalePrelievo(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                              const OpzioniLettera &opzioni) = 0;
    virtual core::Esito ScriviComunicazioneNonPresentazione(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                            const OpzioniLettera &opzioni) = 0;
    // The subject is a company and not a visit, so this can be called where no visit exists.
    virtual core::Esito ScriviIncaricoMedico(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                             const OpzioniIncaricoMedico &opzioni) = 0;
    // ricevuta is an argument of its own because OpzioniLettera is shared with other letters.
    virtual core::Esito ScriviComunicazioneMedicoCurante(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                         const OpzioniLettera &opzioni, bool ricevuta) = 0;
    virtual core::Esito ScriviMaternita(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                        const OpzioniLettera &opzioni) = 0;
    // The company's annual health report over the period; the composer's warnings go to
    // avvertimenti.
    virtual core::Esito ScriviRelazioneSanitaria(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                                 const OpzioniRelazioneSanitaria &opzioni, const QDate &da,
                                                 const QDate &a, QStringList &avvertimenti) = 0;
    // Has no list for warnings: whatever the caller is to learn must come through the returned
    // Esito.
    virtual core::Esito ScriviProtocollo(QTextEdit &editor, records::TR_Azienda &azienda, int tipo,
                                         const OpzioniProtocollo &opzioni) = 0;
    // The visit's health and risk record; the composer's warnings go to avvertimenti.
    virtual core::Esito ScriviCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                       const OpzioniCartella &opzioni, QStringList &avvertimenti) = 0;
    virtual core::Esito ScriviFrontespizioCartella(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                                   const OpzioniFrontespizioCartella &opzioni) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraComposizioneStampe(ComposizioneStampe *implementazione);
// The installed implementation, or nullptr when none is: the windows' "&Genera" is then
// disabled.
ComposizioneStampe *GetComposizioneStampe();

} // namespace vorkan::documents
