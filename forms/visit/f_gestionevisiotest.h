#pragma once

// The vision-test module of a visit ("Gestione Visiotest"): the far, near and intermediate
// blocks of the screening instrument's sheet (acuity of each eye and binocular with the
// stereo figures, ametropia, phoria, colour plates), the horizontal visual field, two
// conclusions and the lens data. It edits the visit's VIS_VISIOTEST record in memory and
// prints the vision-test document 55.

#include "forms/visit/finestramodulovisita.h"

class QComboBox;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Vis_Visiotest;
}

namespace vorkan::forms {

class TF_GestioneVisiotest : public TF_ModuloVisita
{
    Q_OBJECT
public:
    // The role of a grid cell that holds the mark (bold "X" of a stereo figure, "O" of the
    // phoria point).
    static constexpr int RuoloMarca = Qt::UserRole + 1;

    // nullptr is the data module's database (the new code-table entries).
    explicit TF_GestioneVisiotest(QWidget *parent = nullptr, core::Database *db = nullptr);

    QComboBox *MLCB_TipoDifetto, *MLCB_TipoLenti;
    QCheckBox *JVGChB_UsaLentiCorrettive;
    core::TML_Edit *MLE_UltimaConsultazione, *MLE_Osservazioni, *MLE_ConclusioniVisione;
    core::TML_Memo *MLM_ConclusioniCampoVisivo;
    QToolButton *SB_ConclusioniVisione, *SB_AddConclusioniVisione, *SB_ConclusioniCampoVisivo,
        *SB_AddConclusioniCampoVisivo, *SB_CopiaConValRis, *SB_AltroMotivoVisita, *SpeedButton1, *SpeedButton2;

    // The record edited (the caller keeps it), the employee, the visit date and notes of the
    // print, the caller's result text.
    void ImpostaParametri(records::TR_Vis_Visiotest &record, int dipendente, const QString &noteVisita,
                          const QString &risultato, const QDate &dataVisita);
    void CaricaDatiAVideo();
    void SalvaDatiDaVideo() override;
    QString Risultato() const { return m_risultato; }
    // The stereo or phoria grid of a block ("TL", "TV", "TI").
    QTableWidget *GrigliaStereo(const QString &blocco) const;
    QTableWidget *GrigliaForia(const QString &blocco) const;

public slots:
    // A click on a stereo cell: the figure's answer, or none when it was the answer.
    void ImpostaStereopsi(QTableWidget *griglia, int riga, int colonna);
    // A click on a phoria cell: the grid's one point, or none when it was the point.
    void ImpostaForia(QTableWidget *griglia, int riga, int colonna);
    // The normal findings of the block, only where the block holds no answer yet.
    void ImpostaValoriNormali(const QString &blocco);
    void JVGChB_UsaLentiCorrettiveClick();
    void PSB_StampaClick();
    void SB_CopiaConValRisClick();
    void SB_ConclusioniVisioneClick();
    void SB_AddConclusioniVisioneClick();
    void SB_ConclusioniCampoVisivoClick();
    void SB_AddConclusioniCampoVisivoClick();

protected:
    std::optional<QString> ControllaDati() const override;

private:
    QCheckBox *casella(const QString &nome) const;
    // The stereo grid's letters or the phoria's point, by code of their own.
    void mostraGriglia(QTableWidget &griglia, const QString &testo);
    static QString testoGriglia(const QTableWidget &griglia);
    // The screen into a record (the window's or a copy).
    void SalvaIn(records::TR_Vis_Visiotest &r) const;
    void marca(QTableWidget *griglia, int riga, int colonna, const QString &testo);
    static bool Marcata(const QTableWidget *griglia, int riga, int colonna);

    core::Database *m_db;
    records::TR_Vis_Visiotest *m_record = nullptr;
    QString m_noteVisita;
    QString m_risultato;
};

// Opens the window, maximised, on the record. On "&Conferma" the result text becomes, with
// the practice setting DEF_RIS_CON (unless IsClienteClavernoBorveda), "VL VV : " + the
// trimmed vision conclusion + " - VI : " + the visual-field conclusion; without the setting
// the window's result text; then the record takes the screen; true then.
bool ApriGestioneVisiotest(records::TR_Vis_Visiotest &record, int dipendente, const QString &noteVisita,
                           QString &risultato, const QDate &dataVisita, QWidget *parent = nullptr,
                           core::Database *db = nullptr);

} // namespace vorkan::forms
