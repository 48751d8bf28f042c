#pragma once

#include "shell/maintenance/protezionearchivio.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vorkan::shell {

// Protects every protectable document of the company archive.
class TF_GestioneProteggiDocumenti : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestioneProteggiDocumenti(QWidget *parent = nullptr);

    QPushButton *PSB_Elabora;
    QProgressBar *PB_Aziende;
    QProgressBar *PB_Dipendenti;
    QProgressBar *PB_Documenti;
    QLabel *L_Azienda;
    QLabel *L_Dipendente;
    QLabel *L_Documento;
    QLabel *L_Totale;

    void Elabora();
    // The last run's outcome; nothing before a run.
    const std::optional<EsitoProtezioneArchivio> &Esito() const { return m_esito; }

private:
    std::optional<EsitoProtezioneArchivio> m_esito;
};

// Unprotects the protected Word and PDF documents of the company archive.
class TF_GestioneSproteggiDocumenti : public QDialog
{
    Q_OBJECT
public:
    explicit TF_GestioneSproteggiDocumenti(QWidget *parent = nullptr);

    QPushButton *PSB_Ricerca;
    QPushButton *PSB_Sproteggi;
    QLabel *L_Trovati;
    QProgressBar *PB_Documenti;
    QLabel *L_Totale;

    void Ricerca();
    void Sproteggi();
    const std::optional<EsitoProtezioneArchivio> &Esito() const { return m_esito; }

private:
    QStringList m_trovati;
    std::optional<EsitoProtezioneArchivio> m_esito;
};

// Each opens its window modally, administrators only; true when a run took place and every
// file it handled succeeded.
[[nodiscard]] bool ApriProteggiDocumenti(QWidget *parent = nullptr);
[[nodiscard]] bool ApriSproteggiDocumenti(QWidget *parent = nullptr);

} // namespace vorkan::shell
