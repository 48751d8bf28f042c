#pragma once

// The check-list form of the new-visit dialog ("Nuova Visita"): every exam in a grid of
// check cells, the periodicities, visit types and reasons in check lists; one check each.

#include "core/ui/dialogobase.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <memory>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::forms {

class TF_NuovaVisitaNew : public core::DialogoBase
{
    Q_OBJECT
public:
    // The image of an exam cell or periodicity item: 1 where the programme foresees it.
    static constexpr int RuoloImmagine = Qt::UserRole + 1;
    static constexpr int RigheEsami = 15;

    explicit TF_NuovaVisitaNew(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_NuovaVisitaNew() override;

    // As TF_NuovaVisita::Prepara.
    [[nodiscard]] bool Prepara(int azienda, int dipendente, const QString &dottore, const QDate &dataVisita);
    // After confirmation: creates the visit (always copying the previous one of the exam).
    [[nodiscard]] bool CreaVisita(int &codiceNuovo, QDate &dataVisita);

    core::TML_DTEdit *MLDTE_DataVis;
    QTableWidget *ASG_Esami;
    QToolButton *SB_AddEsame;
    QListWidget *HTMLCheckList1;
    QLabel *L_TipoVisita;
    QListWidget *ChLB_TipoVisita;
    QLabel *L_Motivazione;
    QListWidget *ChLB_Motivazione;
    QLabel *L_AltroMotivoVisita;
    core::TML_Edit *MLE_AltroMotivoVisita;
    QToolButton *SB_AltroMotivoVisita;
    QToolButton *SB_AddAltroMotivoVisita;
    QPushButton *SB_Conferma;
    QPushButton *SB_Annulla;

public slots:
    void ASG_EsamiCheckBoxClick(int riga, int colonna);
    void ChLB_TipoVisitaClick();
    void ChLB_MotivazioneClickCheck();
    void SB_AddEsameClick();
    void SB_ConfermaClick();
    void SB_AnnullaClick() { reject(); }

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    [[nodiscard]] bool riempiEsami();
    void esameCambiato(int codice, bool spuntato);
    void sceltaUnica(QListWidget *elenco, QListWidgetItem *spuntato);

    core::Database *m_db;
    int m_azienda = 0;
    int m_dipendente = 0;
    QString m_dottore;
    bool m_dataPreimpostata = false;
    // The periodicity code the programme gives each exam description.
    QHash<QString, int> m_programma;
    bool m_aggiornando = false;
    // What the confirmation collected.
    int m_esame = 0;
    QString m_descrizioneEsame;
    bool m_visitaMedica = false;
    int m_scadenza = 0;
    int m_tipo = 0;
    int m_motivo = 0;
};

// As ApriNuovaVisita, with the check-list form.
[[nodiscard]] bool ApriNuovaVisitaNew(int azienda, int dipendente, const QString &dottore, QDate &dataVisita,
                                      int &codiceNuovo, QWidget *parent = nullptr, core::Database *db = nullptr);

} // namespace vorkan::forms
