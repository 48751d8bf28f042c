#pragma once

#include "core/base/esito.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

namespace vorkan::core {
class RendererAudiogramma;
}
namespace vorkan::records {
class TR_Vis_Audio;
class TR_Visita;
} // namespace vorkan::records

// The documents of a visit filled into their templates, as the exam records' are: a
// missing visit shows "La visita non è stata trovata in archivio.", a missing template
// its own text, a cancelled dialog nothing; the employee and the date are the visit's.
// Where the member takes anteprima, the written document is previewed only on request.
namespace vorkan::documents {

// Kind 18, the letter to the employee's family doctor.
void StampaComunicazioneMedicoCurante(records::TR_Visita *visita, bool anteprima);
// Kinds 21, 22 and 117. A destination path given is written without the dialog; it comes
// back with the path written.
void StampaMaternita(records::TR_Visita *visita, bool anteprima, QString &destinazione, int codice);
// Kind 71.
void StampaInformativaFirmaElettronica(records::TR_Visita *visita, bool anteprima);
// Kind 73.
void StampaNonIdoneitaRsm(records::TR_Visita *visita, bool anteprima);
// Kind 75.
void StampaInformativaLavoroMinorile(records::TR_Visita *visita, bool anteprima);
// Kind 54, the tetanus vaccination card, and 57, the request for further exams. A
// destination path given is written without the dialog; it comes back with the path written.
void StampaTesserinoAntitetanica(records::TR_Visita *visita, bool anteprima, QString &destinazione);
void StampaRichiestaEsamiIntegrativi(records::TR_Visita *visita, bool anteprima, QString &destinazione);
// The audiogram's renderer around an audiometry, which the windows' layer draws.
using RendererAudiometria = std::function<std::unique_ptr<core::RendererAudiogramma>(const records::TR_Vis_Audio &)>;
// Kind 82, the audiometry with the audiological card and its audiogram, always through the
// dialog. A visit whose exam type has no audiometry is not found.
void StampaAudiometriaSchedaAudiologica(records::TR_Visita *visita, int codice, bool anteprima,
                                        const RendererAudiometria &renderer);
// Kind 89.
void StampaAddettiEmergenze(records::TR_Visita *visita, int dipendente, const QDate &dataVisita);

// The visit documents that differ only in template and bookmark list (kinds 90 to 93, 97
// to 99, 101, 102 and 108 to 111): always through Word, with the visit previewed. Another
// kind fails after the dialog with "Segnalibri non definiti per questo tipo prototipo
// nella funzione "StampaPrototipoVisita"" and writes nothing.
core::Esito StampaPrototipoVisita(records::TR_Visita *visita, const QString &nomeBase, int codice);
// The template base name of a kind of StampaPrototipoVisita; empty for another kind.
QString ModelloPrototipoVisita(int codice);

} // namespace vorkan::documents
