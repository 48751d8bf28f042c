#pragma once

#include "core/ui/esitodialogo.h"

#include <QString>
#include <QStringList>

// The pick lists that fill a text field from a code table or a constant list. Each opens
// the pick-list dialog in its mode, lists the entries by description and hands back a
// text built from the ticked ones: Confermato when the user confirmed or the routine
// decided on its own, Annullato when the user cancelled (the text unchanged), Fallito
// when the list could not be read (shown to the user; the text unchanged). testo is the
// caller's current text on entry; tipoTesto the caller's previous replace-or-append
// choice (2 append, else replace) on entry and, when the dialog was confirmed, the user's
// (1 replace, 2 append).
namespace vorkan::core {

// Joined: the ticked descriptions appended to the text in list order, each after ", "
// when the text is not empty by then (IsClienteLobrisi: a blank in modes 7, 33 to 36,
// nothing in 18, 30, 31, 38). A table of one entry is not shown: its description becomes
// the text.
[[nodiscard]] EsitoDialogo SelezionaNoteIdoneita(const QString &titolo, QString &testo, quint8 &tipoTesto);
[[nodiscard]] EsitoDialogo SelezionaAnamnesiIntercorrente(const QString &titolo, QString &testo, quint8 &tipoTesto);
[[nodiscard]] EsitoDialogo SelezionaAnamnesiFamiliare(const QString &titolo, QString &testo, quint8 &tipoTesto);
[[nodiscard]] EsitoDialogo SelezionaAnamnesiPatologica(const QString &titolo, QString &testo, quint8 &tipoTesto);
[[nodiscard]] EsitoDialogo SelezionaValutazioniConclusive(const QString &titolo, QString &testo, quint8 &tipoTesto);
[[nodiscard]] EsitoDialogo SelezionaPatologieAttuali(const QString &titolo, QString &testo, quint8 &tipoTesto);
[[nodiscard]] EsitoDialogo SelezionaEsamiIntegrativi(const QString &titolo, QString &testo, quint8 &tipoTesto);
// An empty table too confirms at once, the text unchanged.
[[nodiscard]] EsitoDialogo SelezionaMezzoTrasmissioneIdoneita(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaUlterioriMotivazioni(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaDiagnosiAudiometria(const QString &titolo, QString &testo);
// The names follow one another with no separator.
[[nodiscard]] EsitoDialogo SelezionaMedicoCurante(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaNoteOperative(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaConclusioniArtiSuperiori(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaNoteQDN(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaFarmaci(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaValoreRischi(const QString &titolo, QString &testo);

// One entry with a description (exactly one may be ticked), the one equal to the text
// ticked at the start; it replaces the text. A table of one entry is taken at once.
[[nodiscard]] EsitoDialogo SelezionaConclusioneVisiotest(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaRisultato(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaIdoneita(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaGiudizioRachide1(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaGiudizioRachide2(const QString &titolo, QString &testo);

// The same, but an empty list confirms at once with the text unchanged and a single entry
// is shown: the visit kinds, the reasons of the visit kind (1 preventive, 2 periodic, 3
// extraordinary; any other kind lists nothing), the exams and the periodicities.
[[nodiscard]] EsitoDialogo SelezionaTipoVisita(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaMotivazioneVisita(const QString &titolo, int tipoVisita, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaEsame(const QString &titolo, QString &testo);
[[nodiscard]] EsitoDialogo SelezionaPeriodicita(const QString &titolo, QString &testo);

// The job roles: the text's parts between commas ticked at the start; the ticked ones,
// in list order, joined by "," become the text. An empty table confirms at once.
[[nodiscard]] EsitoDialogo SelezionaMansioni(const QString &titolo, QString &testo);

// One audiometry or spirometry result with a description, the text's one ticked at the
// start, in a single choice; it replaces the text. An empty table cancels at once.
[[nodiscard]] EsitoDialogo SelezionaRisultatoAudiometria(QString &testo);
[[nodiscard]] EsitoDialogo SelezionaRisultatoSpirometria(QString &testo);

// One entry of the list box, searched by the beginning of its description (the whole
// table while the search is empty; the search starts from the text); it replaces the text.
[[nodiscard]] EsitoDialogo SelezionaServizio(const QString &titolo, QString &testo);
// The search in normal case.
[[nodiscard]] EsitoDialogo SelezionaMansione(const QString &titolo, QString &testo);
// Exams with a description only.
[[nodiscard]] EsitoDialogo SelezionaEsameDaElenco(const QString &titolo, QString &testo);

// The main diagnoses, those in attuali ticked at the start; a new one can be added from the
// dialog. The ticked descriptions are appended to scelte. Confirms with nothing ticked.
[[nodiscard]] EsitoDialogo SelezionaDiagnosiPrincipali(const QStringList &attuali, QStringList &scelte);

} // namespace vorkan::core
