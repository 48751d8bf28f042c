#pragma once

#include "forms/registry/dialogoconferma.h"

class QTableWidget;

namespace vorkan::core {
class TML_ComboBox;
class TML_Edit;
} // namespace vorkan::core
namespace vorkan::records {
class TR_Azi_Nr_Dip;
}

namespace vorkan::forms {

// A company's head count of one year and site ("Nr. Dipendenti (ai fini Allegato 3B)"):
// men and women on 30 June and 31 December. The caller keeps the row.
class TF_Gestione_Azienda_Nr_Dip : public DialogoConferma
{
    Q_OBJECT
public:
    TF_Gestione_Azienda_Nr_Dip(QWidget *parent, const records::TR_Azi_Nr_Dip &numero);

    // Year and counts are whole numbers, 0 for any other text; the site 0 when none is chosen.
    void Leggi(records::TR_Azi_Nr_Dip &numero) const;

    core::TML_Edit *MLE_Anno;
    core::TML_ComboBox *MLCB_Stabilimento;
    // Rows 30/06 and 31/12, columns men and women.
    QTableWidget *ASG_Dati;

    void I_ConfermaClick() override;

private:
    void evidenzia(int riga, int colonna);
};

// Shows the row; on "&Conferma" year, site and counts are copied into it (its company
// stays) and the result is true.
bool ApriNrDipendentiAzienda(records::TR_Azi_Nr_Dip &numero, QWidget *parent = nullptr);

} // namespace vorkan::forms
