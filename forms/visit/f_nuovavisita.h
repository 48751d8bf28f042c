#pragma once

// The new-visit dialog ("Nuova Visita"): date, exam, periodicity and, for the medical visit,
// type and reason of one new visit of one employee, guided by his surveillance programme.

#include "core/base/esito.h"
#include "core/ui/dialogobase.h"
#include "services/creazionevisita.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
struct ParametriNuovaVisita;
} // namespace vorkan::records

namespace vorkan::forms {

using services::AggiuntaNuovaVisita;

class TF_NuovaVisita : public core::DialogoBase
{
    Q_OBJECT
public:
    // nullptr is the data module's database.
    explicit TF_NuovaVisita(QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_NuovaVisita() override;

    // Fills the lists, presets the date (the caller's with MAN_DAT_ULT_VIS, else today) and
    // marks the programme's exams. False, with the reason told, when the settings or a
    // code table cannot be read: the dialog is then not shown.
    [[nodiscard]] bool Prepara(int azienda, int dipendente, const QString &dottore, const QDate &dataVisita);
    // After confirmation: creates the visit. True when it was stored, with its code; the
    // confirmed date goes back into `data` when it was preset from it.
    [[nodiscard]] bool CreaVisita(int &codiceNuovo, QDate &dataVisita, const AggiuntaNuovaVisita &aggiunta = {});

    // The exam text without the programme mark; whether it is the medical visit.
    QString DescrizioneEsame() const;
    bool IsVisitaMedica() const { return m_visitaMedica; }

    core::TML_DTEdit *MLDTE_DataVis;
    QComboBox *MLCB_Esame;
    QToolButton *SB_AddEsame;
    QComboBox *MLCB_Periodicita;
    QLabel *L_TipoVisita;
    QComboBox *MLCB_TipoVisita;
    QLabel *L_MotivoVisita;
    QComboBox *MLCB_MotivoVisita;
    core::TML_Edit *MLE_AltroMotivoVisita;
    QCheckBox *MLChB_Duplica;
    QPushButton *PSB_Salva;
    QPushButton *PSB_Annulla;

public slots:
    void MLCB_EsameChange();
    void MLCB_TipoVisitaChange();
    void MLCB_MotivoVisitaChange();
    void SB_AddEsameClick();
    void I_ConfermaClick();
    void I_AnnullaClick() { reject(); }

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    void costruisci();
    // The periodicities again, the programme's one for the exam marked " (**) ".
    void riempiPeriodicita(const QString &marcata);
    QString ControllaDati() const;

    core::Database *m_db;
    int m_azienda = 0;
    int m_dipendente = 0;
    QString m_dottore;
    bool m_dataPreimpostata = false;
    // Exam description and periodicity description of each programme row.
    QList<QPair<QString, QString>> m_programma;
    // The periodicities as the code table gives them: text and code.
    QList<QPair<QString, int>> m_periodicita;
    bool m_visitaMedica = false;
    bool m_preventiva = false;
    bool m_periodica = false;
    bool m_straordinaria = false;
};

// Opens the dialog for the employee; on confirmation creates the visit. True when it was
// stored, its code in `codiceNuovo` (0 otherwise); false when cancelled or not stored.
// With MAN_DAT_ULT_VIS `data` starts the dialog and receives the confirmed date. An empty
// doctor's name stores the company's signing doctor.
// aggiunta runs in the creation's unit of work (CreaVisitaConfermata).
[[nodiscard]] bool ApriNuovaVisita(int azienda, int dipendente, const QString &dottore, QDate &data, int &codiceNuovo,
                                   QWidget *parent = nullptr, core::Database *db = nullptr,
                                   const AggiuntaNuovaVisita &aggiunta = {});

// What both new-visit dialogs start from: whether the caller's date is kept (MAN_DAT_ULT_VIS
// of the settings row loaded for the run) and the date to show, and the employee's programme
// at that date (empty when he cannot be read). False, with the reason told, without the row.
struct AvvioNuovaVisita {
    bool dataPreimpostata = false;
    QDate data;
    QList<QPair<QString, int>> programma; // exam description and the programme's periodicity code
    QStringList esami;                    // the programme's exam descriptions
    QList<QPair<QString, QString>> periodicita; // exam description and periodicity description
};
[[nodiscard]] bool AvviaNuovaVisita(int dipendente, const QDate &dataChiamante, AvvioNuovaVisita &avvio,
                                    core::Database *db);

// The creation after a new-visit dialog was confirmed: an empty doctor's name (p.dottore)
// is the company's signing doctor; no visit without exam, periodicity and date; the
// confirmed date goes back into `dataVisita` when it was preset. The visit, the raise of
// the company's last-visit date (alzaUltimaVisita) and the caller's aggiunta run in one
// unit of work: a failure at any step writes nothing and is told with
// records::MessaggioErroreNuovaVisita and the reason. True when stored.
[[nodiscard]] bool CreaVisitaConfermata(records::ParametriNuovaVisita p, bool dataPreimpostata, bool alzaUltimaVisita,
                                        QDate &dataVisita, int &codiceNuovo, core::Database *db,
                                        const AggiuntaNuovaVisita &aggiunta = {});

} // namespace vorkan::forms
