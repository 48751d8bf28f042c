#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QDate>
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

namespace vorkan::records {
class TR_Dipendente;
}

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
    // Height and smoker of the employee's last medical visit's personal anamnesis and its
    // weight, as texts: "0", "NO", "0" without such a visit, "0" and "NO" without its
    // anamnesis. False, with the defaults, when the visits cannot be read.
    struct DatiVisitaMedica {
        QString altezza = u"0"_qs;
        QString fumatore = u"NO"_qs;
        QString peso = u"0"_qs;
    };
    [[nodiscard]] static bool DatiUltimaVisitaMedica(records::TR_Dipendente &dipendente, DatiVisitaMedica &dati);
    // At each opening: the employee (nullptr when not loaded), whose latest medical visit's
    // height and weight the page shows beside its own and gives a visit without its own.
    void ImpostaDipendente(records::TR_Dipendente *dipendente);
    // The outcome of the code, or the first whose text is this one whatever its letter case;
    // false when the list has none.
    bool ImpostaEsito(int codice);
    bool ImpostaEsito(const QString &testo);
    [[nodiscard]] QString Esito() const;
    // As the user's choice: the outcome of the code, then EsitoScelto, found or not.
    void ScegliEsito(int codice);
    void MostraCurva(const QImage &curva);
    // The curve the spirometer saved for the visit's date in the visit's picture folder, when
    // there is one; a damaged picture is told and leaves the control empty.
    void MostraCurvaSalvata(const QString &cartella, const QDate &dataVisita);

    // Each percentage from its measured and predicted values.
    void RicalcolaPercentuali();

signals:
    // The user chose an outcome, or closed the new-outcome editor.
    void EsitoScelto();

protected:
    // The visit's height and weight, else the latest medical visit's, and the percentages.
    void Mostrata(ListeVisita &liste, records::TR_Visita &visita) override;

private:
    core::TML_ComboBox *MLCB_EsitoSpiro;
    QToolButton *SB_AddRisSpirometria;
    QLabel *L_FEF_25, *L_FEF_50, *L_FEF_75, *L_Spiro2000_Finito, *L_AltezzaDipendente, *I_FVC_WinSpiroPro;
    core::TML_Edit *MLE_AltezzaAudio, *MLE_PesoAudio;
    // The value edits by their column.
    QHash<QString, core::TML_Edit *> m_valori;
    core::Database *m_db = nullptr;
    DatiVisitaMedica m_ultimaVisitaMedica;
};

} // namespace vorkan::forms
