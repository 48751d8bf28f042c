#pragma once

#include <QWidget>

#include <functional>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Azi_Sopralluogo;
class TRL_Azi_Sopralluogo;
class TRL_Azi_Stabilimento;
} // namespace vorkan::records

namespace vorkan::forms {

// The company window's "Sopralluogi" tab (TS_Sopralluoghi): the company's workplace
// inspections by date and site, added, changed, taken out and printed, each only once the
// company is saved.
class TFR_AziendaSopralluoghi : public QWidget
{
    Q_OBJECT
public:
    // salvaAzienda saves the company and shows its lists again; false when it did not save.
    explicit TFR_AziendaSopralluoghi(std::function<bool()> salvaAzienda, QWidget *parent = nullptr);

    // The lists the window owns and saves: the inspections, and the sites that name them.
    // Shown at once.
    void Imposta(records::TRL_Azi_Sopralluogo &sopralluoghi, const records::TRL_Azi_Stabilimento &stabilimenti,
                 core::Database *db);
    // The company the inspections belong to: 0 until a new company is first saved.
    void SetAzienda(int codice) { m_azienda = codice; }
    void Mostra();

signals:
    // An inspection was added, changed or taken out of the list.
    void ListeModificate();

private:
    // The question whether to save the company before a button acts ("inserire",
    // "modificare", ...), and the save on Yes; true when the button may go on.
    bool salvaPrima(const QString &azione);
    // The inspection of the grid's current row in the list; nullptr, told, when none.
    records::TR_Azi_Sopralluogo *selezionato();
    void aggiungi();
    void modifica();
    void elimina();
    void stampa();

    std::function<bool()> m_salvaAzienda;
    records::TRL_Azi_Sopralluogo *m_sopralluoghi = nullptr;
    const records::TRL_Azi_Stabilimento *m_stabilimenti = nullptr;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    QTableWidget *ASG_Sopralluoghi;
    QToolButton *SB_AddSopralluogo, *SB_EditSopralluogo, *SB_DelSopralluogo, *SB_StampaSchedaInformativaAziendale;
};

} // namespace vorkan::forms
