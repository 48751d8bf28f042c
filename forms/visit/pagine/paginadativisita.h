#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QList>
#include <QStringList>

#include <array>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_Edit;
class TML_GroupBox;
class TML_Memo;
class TML_RadioButton;
class TRL_Tabelle;
} // namespace vorkan::core

namespace vorkan::forms {

// "Dati generali Visita": the job roles, the result and its value, the notes, the visit's
// open or closed state, the second-level outcomes' boxes and the ECG programs' buttons.
class PaginaDatiVisita : public PaginaCampi
{
    Q_OBJECT
public:
    // The ECG buttons are its instrument buttons.
    explicit PaginaDatiVisita(QWidget *parent);
    // Where the new entries of its lists go.
    void ImpostaDatabase(core::Database *db) { m_db = db; }

    // The lookup kinds of the page's lists, and their entries from the window's one read.
    static QList<int> TipiTabella();
    void RiempiTabelle(const core::TRL_Tabelle &voci);
    void MostraNuoveVoci(bool visibili);
    void MostraEsitiAllegato3B(bool droghe, bool alcol);
    // The common result list, or the audiometry's and spirometry's buttons.
    void MostraRisultato(bool audio, bool spirometria, bool nuoveVoci);

    // Its map fields the layout lacks, those of the second-level outcomes too, then the
    // invoice label.
    void CostruisciCampiMancanti(const QWidget &finestra) override;
    [[nodiscard]] bool CampoDellaPagina(const CampoVisita &campo) const override;
    // The second-level outcomes' fields, from and into their module's record: the window
    // calls them when the exam has the module, with the other modules.
    void MostraEsiti(ListeVisita &liste, records::TR_Visita &visita) { m_esiti.Mostra(liste, visita); }
    [[nodiscard]] QString ControllaEsiti() const { return m_esiti.Controlla(); }
    [[nodiscard]] QString MemorizzaEsiti(ListeVisita &liste, records::TR_Visita &visita)
    {
        return m_esiti.Memorizza(liste, visita);
    }

    // The fields, a list the exam hides included (it keeps the stored entry), then the state
    // and the invoice that billed the visit, when there is one.
    void Mostra(ListeVisita &liste, records::TR_Visita &visita);

    QString Mansione() const;
    QStringList MansioniSecondarie() const;
    // The codes of the main and the two further job roles, 0 for none.
    std::array<int, 3> CodiciMansioni() const;
    QString Risultato() const;
    // The result entry of that text, in any letter case; false when the list has none.
    bool ScegliRisultato(const QString &testo);
    QString ValoreRisultati() const;
    void ImpostaValoreRisultati(const QString &testo);
    QString Note() const;
    // The text as a new line of the notes, what was written kept.
    void AggiungiNote(const QString &testo);
    // The result text the next choice compares "Valore risultati" with: the shown result once
    // the visit is shown, then the result list's text whenever one of the result lists (this
    // page's or another page's) is pressed on.
    void RicordaRisultato() { m_risultatoRicordato = Risultato(); }
    [[nodiscard]] const QString &RisultatoRicordato() const { return m_risultatoRicordato; }
    // A result chosen here or on another page: "Valore risultati" follows it unless the user
    // wrote another text.
    void RisultatoCambiato();

signals:
    // "Chiusa" ticked.
    void VisitaChiusa();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void aggiornaStato();

    QLabel *L_Mansione;
    core::TML_ComboBox *MLCB_Mansione, *MLCB_MansioneSec1, *MLCB_MansioneSec2;
    QToolButton *SB_AddMansione;
    QLabel *L_Risultato;
    core::TML_ComboBox *MLCB_Risultato;
    QToolButton *SB_AddRisultato, *SB_AddRisultato2, *SB_SelRisultato, *SB_SelAudRis, *SB_AddRisultatoAudio,
        *SB_SelSpiroRis, *SB_AddRisultatoSpiro;
    QLabel *L_ValoreRisultati;
    core::TML_Edit *MLE_ValoreRisultati;
    QLabel *L_Note;
    core::TML_Memo *MLM_Note;
    QLabel *L_EstremiFattura = nullptr;
    core::TML_GroupBox *GB_StatoVisita;
    core::TML_RadioButton *RB_StatoVisitaAperta, *RB_StatoVisitaChiusa;
    core::TML_Edit *MLE_MotivoApertaChiusa;
    core::TML_GroupBox *MLGB_Esito_Droghe_All3B, *MLGB_Esito_Droghe_All3B_2016, *MLGB_Esito_Alcol_All3B,
        *MLGB_Esito_Alcol_All3B_2016;
    QToolButton *PSB_TouchEcgPatientGdt, *PSB_TouchEcgEsamePdf, *PSB_EdanEcgPatientGdt, *PSB_EdanEcgEsamePdf,
        *PSB_ECGDaImg;
    core::Database *m_db = nullptr;
    QString m_risultatoRicordato;
    CampiMappati m_esiti{[](const CampoVisita &campo) { return campo.gruppo == GruppoCampi::EsitiAll3b; },
                         [this](const QString &nome) { return Campo<QWidget>(nome); }};
};

} // namespace vorkan::forms
