#pragma once

#include "forms/registry/dialogoconferma.h"

#include <QList>

#include <memory>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace vorkan::records {
class TR_Default_Visite_Multiple;
}

namespace vorkan::forms {

// The exams a multiple entry of visits proposes (DEF_MUL_VIS): ten slots of exam and
// periodicity, and one visit kind, reason and further reasons that every row takes.
class TF_DefaultVisiteMultipla : public DialogoConferma
{
    Q_OBJECT
public:
    static constexpr int NumeroSlot = 10;

    explicit TF_DefaultVisiteMultipla(QWidget *parent = nullptr);
    ~TF_DefaultVisiteMultipla() override;

    // Fills the lists and puts the stored rows into the slots; false after telling a
    // failed read.
    [[nodiscard]] bool Carica();

    QList<QComboBox *> MLCB_Esame;
    QList<QComboBox *> MLCB_Periodicita;
    QComboBox *MLCB_TipoVisita;
    QComboBox *MLCB_MotivoVisita;
    QLineEdit *MLE_AltroMotivoVisita;
    QLabel *L_TipoVisita;
    QLabel *L_MotivoVisita;
    QLabel *L_AltroMotivoVisita;

    // The slot beside which the visit-kind block stands (-1 before any).
    int SlotBlocco() const { return m_slotBlocco; }

public slots:
    void ComboEsame(int slot);
    void MLCB_TipoVisitaChange();
    void I_ConfermaClick() override;

private:
    bool bloccoVisibile() const;
    // Checks the slots and writes the table whole; false after telling why.
    bool salva();

    QGridLayout *m_griglia;
    QWidget *m_blocco;
    int m_slotBlocco = -1;
    // Rows beyond the ten slots, kept as they are when the table is written again.
    std::vector<std::unique_ptr<records::TR_Default_Visite_Multiple>> m_eccedenti;
};

// Opens the dialog; true when it was confirmed and saved.
bool ApriDefaultVisiteMultiple(QWidget *parent = nullptr);

} // namespace vorkan::forms
