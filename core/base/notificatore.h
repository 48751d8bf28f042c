#pragma once

#include <QList>
#include <QString>

namespace vorkan::core {

// Message types of the message dialog.
enum class TipoMessaggio : int { Informazioni = 0, Errore = 1, Domanda = 2, Sistema = 3 };

// Button kinds; the dialog returns the kind of the pressed button.
enum TipoPulsante : int {
    mbNessuno = 0,
    mbOk = 1,
    mbAnnulla = 2,
    mbSi = 3,
    mbNo = 4,
    mbSiTutti = 5,
    mbNoTutti = 6,
    mbIgnora = 7,
    mbHelp = 8,
};

// The one way non-window code tells or asks the user. The program installs the
// message dialog; tests install a recorder.
class Notificatore
{
public:
    virtual ~Notificatore() = default;
    // Shows the message and returns the pressed button kind.
    virtual int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                                const QString &dettagli, bool espandiDettagli) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraNotificatore(Notificatore *implementazione);
// The installed implementation, or nullptr: MostraMessaggio then writes the message to the
// log and answers with the first button kind.
Notificatore *GetNotificatore();

int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, TipoMessaggio tipo,
                    const QString &dettagli = {}, bool espandiDettagli = false);

// The three messages every layer shows through the notifier, with "Ok" alone or, for the
// question, the buttons in the order given.
void Informa(const QString &testo, const QString &dettagli = {});
void Errore(const QString &testo, const QString &dettagli = {});
// A yes/no question; true when "Sì" was pressed.
[[nodiscard]] bool Chiedi(const QString &domanda, const QList<int> &pulsanti = {mbSi, mbNo});

// The answer of a command whose window is not built yet.
inline const QString MessaggioFunzioneNonDisponibile = u"Funzione non ancora disponibile"_qs;

} // namespace vorkan::core
