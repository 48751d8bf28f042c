#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
class TRL_Tabelle;
} // namespace vorkan::core

namespace vorkan::forms {

// "Spirometria": the measured and predicted values with their percentage, height and
// weight, the outcome, the curve and the spirometers' buttons.
class PaginaSpirometria : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaSpirometria(QWidget *parent);
    // Where the new outcomes go.
    void ImpostaDatabase(core::Database *db) { m_db = db; }

    void Prepara() override;
    // For the visit: the new-entry button where the code tables may change.
    void Imposta(bool nuoveVoci);
    // The flow rates named MEF, as one spirometer names them.
    void UsaNomiMef();
    // The outcomes among the visit's code-table entries, or read again after an entry was added.
    void RiempiEsiti(const core::TRL_Tabelle &voci);
    void RiempiEsiti(core::Database *db);

    // A value by its column ("FVC_M", "M_FEV1_T", ...; "FVC_SC" the percentage); empty for a
    // name the page lacks, which a write ignores.
    [[nodiscard]] QString Valore(const QString &colonna) const;
    void ImpostaValore(const QString &colonna, const QString &testo);
    [[nodiscard]] QString Altezza() const;
    [[nodiscard]] QString Peso() const;
    void MostraAltezzaPeso(const QString &altezza, const QString &peso);
    // The height and weight of the employee's latest medical visit, beside the page's own.
    void MostraDatiDipendente(const QString &testo);
    // The outcome of the code, or the first whose text is this one whatever its letter case;
    // false when the list has none.
    bool ImpostaEsito(int codice);
    bool ImpostaEsito(const QString &testo);
    [[nodiscard]] QString Esito() const;
    void MostraCurva(const QImage &curva);

    // Each percentage from its measured and predicted values.
    void RicalcolaPercentuali();

    [[nodiscard]] QList<QToolButton *> PulsantiStrumenti() const { return m_pulsantiStrumenti; }

signals:
    // The user chose an outcome, or closed the new-outcome editor.
    void EsitoScelto();

private:
    core::TML_ComboBox *MLCB_EsitoSpiro;
    QToolButton *SB_AddRisSpirometria;
    QLabel *L_FEF_25, *L_FEF_50, *L_FEF_75, *L_Spiro2000_Finito, *L_AltezzaDipendente, *I_FVC_WinSpiroPro;
    core::TML_Edit *MLE_AltezzaAudio, *MLE_PesoAudio;
    // The value edits by their column.
    QHash<QString, core::TML_Edit *> m_valori;
    QList<QToolButton *> m_pulsantiStrumenti;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
