#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TRL_Tabelle;
} // namespace vorkan::core

namespace vorkan::forms {

// The visit window's header: code, date, exam, periodicity, forced due date, visit type and
// reason, the employee's state, the signing doctor and the export date. It shows and stores
// the visit's general rows that are its own fields (`Mostra`, `Memorizza`), the general page
// the others.
class IntestazioneVisita : public PaginaCampi
{
    Q_OBJECT
public:
    explicit IntestazioneVisita(QWidget *parent);
    // Where the new entries of its lists go.
    void ImpostaDatabase(core::Database *db) { m_db = db; }

    // For each visit: the fixed list of visit types; the signing doctor shown in a practice of
    // several doctors, the export date under the sending dashboard.
    void ImpostaPerStudio(bool conFirma, bool conEsportazione);
    // The lookup kinds of the header's lists, and their entries from the window's one read
    // (an empty list leaves them empty).
    static QList<int> TipiTabella();
    void RiempiTabelle(const core::TRL_Tabelle &voci);
    // A stored visit shows its code, and its exam no longer changes.
    void ImpostaVisita(bool memorizzata);
    // The new-entry button of the exam list.
    void MostraNuoveVoci(bool visibili);
    // A practice that types these fields in another order reaches them by mouse.
    void SenzaTabulazione();
    // The forced due date and the visit type belong to a medical visit.
    void MostraPerVisitaMedica(bool visitaMedica);

    // The visit's code, signing doctor, export date and date (today for a new one); the
    // stored visit's other fields come with Mostra, which tells the exam, the visit type and
    // the reason as each is shown (EsameUscito, TipoVisitaScelto, MotivoVisitaScelto), so
    // that what follows from one is in place before the next. Memorizza stores the signing
    // doctor too, when the header shows one.
    void MostraVisita(records::TR_Visita &visita);
    void MostraStatoDipendente(const QString &stato);
    // One line for each header item the visit cannot go without.
    QStringList Mancanti() const;

    void ImpostaCodice(int codice);
    QDate DataVisita() const;
    QString Esame() const;
    QString Periodicita() const;
    // The months of the periodicity of that code; 0 when the list has none.
    int MesiPeriodicita(int codice) const;
    void ImpostaScadenzaForzata(const QDate &giorno);
    // The forced due date that many days after the visit date, when the visit has a date.
    void ImpostaRevisioneTraGiorni(int giorni);
    // 1 preventive, 2 periodic, 3 extraordinary, 0 none of them.
    int TipoVisita() const;
    QString MotivoVisita() const;
    // The reasons of the visit type, the one chosen kept when the new list has it; shown only
    // for a medical visit. The free-text reason follows the reason, here and as it is chosen.
    void AggiornaMotivi(bool visitaMedica);
    bool ConFirma() const;
    QString Firma() const;

signals:
    // The exam or the periodicity left after a choice; the exam, the visit type and the
    // reason also as the showing puts them in.
    void EsameUscito();
    void PeriodicitaUscita();
    void TipoVisitaScelto();
    void MotivoVisitaScelto();

protected:
    void CampoMostrato(const CampoVisita &campo) override;
    void Memorizzata(ListeVisita &liste, records::TR_Visita &visita) override;

private:
    void ModificaFirma();
    // The free-text reason and its buttons, for the reasons that ask for one.
    void mostraAltroMotivo();

    QWidget *Panel3;
    QLabel *L_Codice;
    QLineEdit *E_Codice;
    QLabel *L_DataVis;
    core::TML_DTEdit *MLDTE_DataVis;
    QLabel *L_Esame;
    core::TML_ComboBox *MLCB_Esame;
    QToolButton *SB_AddEsame;
    QLabel *L_Periodicita;
    core::TML_ComboBox *MLCB_Periodicita;
    QLabel *L_DatScadForced;
    core::TML_DTEdit *MLDT_DatScadForced;
    QLabel *L_TipoVisita;
    core::TML_ComboBox *MLCB_TipoVisita;
    QLabel *L_MotivoVisita;
    core::TML_ComboBox *MLCB_MotivoVisita;
    core::TML_Edit *MLE_AltroMotivoVisita;
    QToolButton *SB_AddAltroMotivoVisita;
    QLabel *L_StatoDipendente;
    QLabel *L_EtichettaFirma;
    QLabel *L_Firma;
    QToolButton *SB_ModificaFirmaDottore;
    QLabel *L_EsportazioneVeltra;
    bool m_mostrando = false;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
