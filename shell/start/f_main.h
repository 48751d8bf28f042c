#pragma once

#include "shell/start/f_login.h"

#include <QDateTime>
#include <QMainWindow>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPushButton;
class QLabel;

namespace vorkan::records {
class TR_Personalizzazioni;
class TRL_Personalizzazioni;
} // namespace vorkan::records

namespace vorkan::shell {

using records::TR_Personalizzazioni;
using records::TRL_Personalizzazioni;

// How the start-up asks for the login and runs the schema upgrade; tests install
// their own. Empty restores ApriLogin and EseguiAggiornamenti.
using RichiestaLogin = std::function<bool(RisultatoLogin &)>;
void ImpostaRichiestaLogin(RichiestaLogin richiesta);
using EsecuzioneAggiornamenti = std::function<void(QStringList &, const QDateTime &)>;
void ImpostaEsecuzioneAggiornamenti(EsecuzioneAggiornamenti esecuzione);

// The main window. Until the main-window work arrives it holds only what the start-up
// and the shut-down set: the caption, the portable-copy and portal-upload buttons and
// the start-up timing list.
class TF_Main : public QMainWindow
{
    Q_OBJECT
public:
    explicit TF_Main(QWidget *parent = nullptr);
    ~TF_Main() override;

    // The start-up sequence: settings file, login, global state, schema upgrade, the
    // window adapted to the settings and the user. ProgrammaAvviato tells the outcome.
    void FormCreate();

    // The timing list, while it exists (from the login to the first company-list load).
    const std::optional<QStringList> &TracciaAvvio() const { return m_traccia; }
    QDateTime InizioAvvio() const { return m_inizio; }
    // Appends a timing line while the list exists.
    void AggiungiTraccia(const QString &etichetta);
    // Saves the timing list as Avvio.log in the program's temporary folder and releases it.
    void ScriviTracciaAvvio();

    bool DatiSensibiliAbilitati() const { return m_datiSensibili; }
    bool ControlliAvvioEseguiti() const { return m_controlliAvvio; }
    QDate DataUltimaNuovaVisita() const { return m_dataUltimaNuovaVisita; }
    TR_Personalizzazioni *PersonalizzazioniLocali() const;
    // The shut-down ran to its end; a further close asks nothing.
    bool Chiusa() const { return m_chiusa; }

    QPushButton *PSB_Portatile;
    QPushButton *PSB_UploadPortale;
    QPushButton *PSB_ImportExport;
    QLabel *L_Stato;

protected:
    // The shut-down: documents protected again, the two questions, the exit time.
    void closeEvent(QCloseEvent *evento) override;

private:
    // The steps after the login; false (with the message shown) ends the start.
    bool avviaDopoLogin(const RisultatoLogin &login);
    void proteggiDocumenti();

    std::optional<QStringList> m_traccia;
    QDateTime m_inizio;
    bool m_datiSensibili = false;
    bool m_controlliAvvio = false;
    bool m_chiusa = false; // the shut-down ran to its end
    QDate m_dataUltimaNuovaVisita;
    std::unique_ptr<TRL_Personalizzazioni> m_listaPersonalizzazioni;
};

} // namespace vorkan::shell
