#pragma once

// The dialogs that edit a visit's sub-records. None writes to the database: each edits a
// record (or the list) the visit window holds, which the visit's save stores.

#include "forms/registry/dialogoconferma.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace vorkan::core {
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TRL_Vis_Rischio;
class TR_Vis_Infortunio;
class TR_Vis_Lav_Prec;
class TR_Vis_Mal_Pro;
} // namespace vorkan::records

namespace vorkan::forms {

// "Rischi del dipendente": the visit's risks ticked in a check list; on confirmation the
// unticked rows go and each newly ticked risk gets a new row of the visit and company. True
// when confirmed.
bool ApriRischiMultipliVisita(records::TRL_Vis_Rischio &lista, int codiceAzienda, int codiceVisita,
                              QWidget *parent = nullptr);

// "Infortunio - Trauma del dipendente": one accident.
class TF_VisitaInfortunio : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaInfortunio(records::TR_Vis_Infortunio &infortunio, QWidget *parent = nullptr);

    // The lines of what is missing, each ending in "\r\n"; empty when the accident is complete.
    QString Verifica();
    // The controls into the record.
    void Memorizza();

    core::TML_Edit *MLE_DesInf, *MLE_PerInf, *MLE_AnnoInf;
    core::TML_DTEdit *MLDTE_DatInf;
    QComboBox *MLCB_TipInf;

public slots:
    void I_ConfermaClick() override;

private:
    // The date and the period with its year exclude each other.
    void aggiornaVisibilita();
    records::TR_Vis_Infortunio &m_infortunio;
};
// The dialog on the record; true, with the controls copied into it, when confirmed.
bool ApriInfortunioVisita(records::TR_Vis_Infortunio &infortunio, QWidget *parent = nullptr);

// "Lavoro precedente del dipendente": one previous job, in the full layout or, with the
// setting LAV_PREC_DESCRIZ for a new record or one holding a description, as one text.
class TF_VisitaLavoroPrecedente : public DialogoConferma
{
    Q_OBJECT
public:
    // nuovo: the record is being added, and its period must not be one of periodiUsati.
    TF_VisitaLavoroPrecedente(records::TR_Vis_Lav_Prec &lavoro, bool nuovo, const QStringList &periodiUsati,
                              QWidget *parent = nullptr);

    bool IsLayoutDescrizione() const { return m_descrizione; }
    QString Verifica();
    void Memorizza();

    core::TML_DTEdit *MLDTE_Dal, *MLDTE_Al;
    core::TML_Edit *MLE_Periodo, *MLE_AziendaLP, *MLE_Reparto, *MLE_DesMan, *MLE_Rischi, *MLE_Contratto;
    core::TML_Memo *MLM_Descrizione;

public slots:
    void I_ConfermaClick() override;

private:
    void aggiornaVisibilita();
    records::TR_Vis_Lav_Prec &m_lavoro;
    bool m_nuovo;
    QStringList m_periodiUsati;
    bool m_descrizione;
};
bool ApriLavoroPrecedenteVisita(records::TR_Vis_Lav_Prec &lavoro, bool nuovo, const QStringList &periodiUsati,
                                QWidget *parent = nullptr);

// "Ricerca Malattia Professionale": the official list searched by agent and disease text
// (contained, as typed: no wildcards), the chosen row's identifier returned.
class TF_RicercaMalattiaProfessionale : public DialogoConferma
{
    Q_OBJECT
public:
    explicit TF_RicercaMalattiaProfessionale(QWidget *parent = nullptr);

    // The rows of the texts into the grid; false, told, with both texts empty, no row found
    // or a failed read.
    bool Ricerca();
    // The identifier of the selected row; empty when none.
    QString Identificativo() const;

    core::TML_Edit *MLE_Agente, *MLE_Malattia;
    QPushButton *PSB_Ricerca;
    QTableWidget *ASG_Malattie;

public slots:
    void I_ConfermaClick() override;
};
// The search; true, with the chosen identifier (when not empty) in identificativo, when confirmed.
bool RicercaMalattiaProfessionale(QString &identificativo, QWidget *parent = nullptr);

// "Malattia professionale del dipendente": one occupational disease.
class TF_VisitaMalattiaProfessionale : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaMalattiaProfessionale(records::TR_Vis_Mal_Pro &malattia, QWidget *parent = nullptr);

    QString Verifica();
    void Memorizza();

    core::TML_Edit *MLE_DescMalPro, *MLE_Identificativo, *MLE_PunInv;
    core::TML_DTEdit *MLDTE_DataMalPro;
    QComboBox *MLCB_RicIna;
    QPushButton *PSB_RicercaMalattia;

public slots:
    void I_ConfermaClick() override;

private:
    records::TR_Vis_Mal_Pro &m_malattia;
};
bool ApriMalattiaProfessionaleVisita(records::TR_Vis_Mal_Pro &malattia, QWidget *parent = nullptr);

} // namespace vorkan::forms
