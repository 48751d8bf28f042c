#pragma once

#include <QWidget>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}

namespace vorkan::records {
class TR_Azi_Nr_Dip;
class TRL_Azi_Nr_Dip;
class TRL_Azi_Stabilimento;
} // namespace vorkan::records

namespace vorkan::forms {

// The company window's "Nr. Dip. (All. 3B)" tab (TS_NrDip): the company's head counts by
// year and site, added, changed and taken out of the window's list in its dialog.
class TFR_AziendaNumeroDipendenti : public QWidget
{
    Q_OBJECT
public:
    explicit TFR_AziendaNumeroDipendenti(QWidget *parent = nullptr);

    // The lists the window owns and saves: the head counts edited here and the sites that
    // name their rows. Shown at once.
    void Imposta(records::TRL_Azi_Nr_Dip &numeri, const records::TRL_Azi_Stabilimento &stabilimenti,
                 core::Database *db);
    // The company new rows belong to: 0 until a new company is first saved.
    void SetAzienda(int codice) { m_azienda = codice; }
    // The rows again, as the lists hold them now.
    void Mostra();

signals:
    // A row was added, changed or taken out of the list.
    void ListeModificate();

private:
    // The row of the grid's current line in the list; nullptr, told, when none.
    records::TR_Azi_Nr_Dip *selezionato();
    void aggiungi();
    void modifica();
    void elimina();

    records::TRL_Azi_Nr_Dip *m_numeri = nullptr;
    const records::TRL_Azi_Stabilimento *m_stabilimenti = nullptr;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    QTableWidget *ASG_NrDip;
    QToolButton *SB_AddNrDip, *SB_EditNrDip, *SB_DelNrDip;
};

} // namespace vorkan::forms
