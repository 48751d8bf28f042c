#pragma once

// The spine module of a visit ("Questionario Rachide"): history, symptoms of the three
// spine regions in the last 12 months, the clinical-functional examination, the SAP grade
// of each region, two judgements and notes. It edits the visit's VIS_RACHIDE record in
// memory, proposes obesity and sport from the employee's latest medical visit, and prints
// the spine documents 67 and 95. TF_SAP shows the legend of the SAP grades.

#include "core/ui/esitodialogo.h"
#include "forms/visit/finestramodulovisita.h"

#include <QHash>

#include <deque>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_CheckBox;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Vis_Rachide;
}

namespace vorkan::forms {

// The legend of the SAP grades: a picture over its owner, slightly transparent; Enter or
// Escape closes it.
class TF_SAP : public QDialog
{
    Q_OBJECT
public:
    explicit TF_SAP(QWidget *owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
};

// Shows the legend modally.
void MostraLegendaSAP(QWidget *owner = nullptr);

class TF_GestioneRachide : public TF_ModuloVisita
{
    Q_OBJECT
public:
    // nullptr is the data module's database (the proposals and the new code-table entries).
    explicit TF_GestioneRachide(QWidget *parent = nullptr, core::Database *db = nullptr);

    core::TML_Edit *MLE_Giudizio1, *MLE_Giudizio2, *MLE_Note;
    QToolButton *SB_AddGiudizio1, *SB_AddGiudizio2, *SB_Giudizio1Rachide, *SB_Giudizio2Rachide, *SB_CopiaConValRis,
        *SB_CopiaConclusioniInValRis;
    QLabel *L_SAP;

    // The record edited (the caller keeps it), the employee and the visit date.
    void ImpostaParametri(records::TR_Vis_Rachide &record, int dipendente, const QDate &dataVisita);
    // Record to screen, with the rules of each answer and the proposals.
    void CaricaDatiAVideo();
    void SalvaDatiDaVideo() override;
    // The text of "Copia il Giudizio come Valore Risultato" (empty until pressed).
    QString Risultato() const { return m_risultato; }

    // Whether the box carries the highlighted tick of a proposal.
    static bool IsEvidenziata(const QCheckBox *casella);

public slots:
    void PSB_StampaClick();
    void SB_CopiaConclusioniInValRisClick();
    void SB_CopiaConValRisClick();
    void SB_AddGiudizio1Click();
    void SB_AddGiudizio2Click();
    void SB_Giudizio1RachideClick();
    void SB_Giudizio2RachideClick();

protected:
    std::optional<QString> ControllaDati() const override;
    // The chooser of the spine documents; confirmed with the chosen kind.
    virtual core::EsitoDialogo SceltaStampa(const QString &titolo, quint32 maschera, int &documento);
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // One question, from its row of the table: its boxes in the order of their values, the
    // boxes that enable the dependent controls (the others clear and disable them) and its
    // column.
    struct Gruppo {
        QList<QCheckBox *> caselle;
        QList<QCheckBox *> abilitanti;
        QList<QWidget *> dipendenti;
        int records::TR_Vis_Rachide::*colonna = nullptr;
        bool dismetria = false; // the edits follow "Sì" after every click
    };

    void costruisci();
    Gruppo &gruppo(const QString &nome);
    void clic(Gruppo &g, QCheckBox *casella);
    // The rule of the group's "No" (its first non-enabling box) as if it had been clicked.
    void regolaNo(Gruppo &g);
    void ProponiDatiVisitaMedica();
    void SalvaIn(records::TR_Vis_Rachide &record) const;
    // Whether the field's row is stored: a text a question opens only while it is open.
    bool aperto(const QString &colonna) const;
    void evidenzia(QCheckBox *casella);
    QCheckBox *casella(const QString &nome) const;
    core::TML_Edit *edit(const QString &nome) const;
    core::TML_Memo *memo(const QString &nome) const;

    core::Database *m_db;
    records::TR_Vis_Rachide *m_record = nullptr;
    std::deque<Gruppo> m_gruppi; // a deque: the references handed out stay valid
    QHash<QString, Gruppo *> m_gruppoPerNome; // by column
    QHash<QCheckBox *, Gruppo *> m_gruppoDiCasella;
    QString m_risultato;
};

// Opens the window on the record. On "&Conferma" the record takes the screen and the result
// text becomes, with the practice setting DEF_RIS_CON, judgement 1 and judgement 2 trimmed
// (a blank between them), otherwise the copied judgement when there is one; true then.
bool ApriGestioneRachide(records::TR_Vis_Rachide &record, int dipendente, QString &risultato,
                         const QDate &dataVisita, QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::forms
