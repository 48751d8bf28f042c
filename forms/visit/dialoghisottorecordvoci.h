#pragma once

// The visit's single-record dialogs over code-table entries and carcinogens: vaccinations,
// narcotic substances, allergies, protective equipment and carcinogen exposures. Like the
// other sub-record dialogs they edit the record the visit window holds and write nothing
// but the entries added from them.

#include "forms/registry/dialogoconferma.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace vorkan::core {
class TML_CheckBox;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Vis_Allergia;
class TR_Vis_Cancerogeni;
class TR_Vis_Protezione;
class TR_Vis_Sostanza_Stupefacente;
class TR_Vis_Vaccinazione;
} // namespace vorkan::records

namespace vorkan::forms {

// "Vaccinazione del dipendente": one vaccination, by date or period, with the deadline that
// overrides the automatic one and the invoicing flag.
class TF_VisitaVaccinazione : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaVaccinazione(records::TR_Vis_Vaccinazione &vaccinazione, QWidget *parent = nullptr);

    // Fills the list and shows a stored record; false after telling a failed read.
    [[nodiscard]] bool Carica();
    // The lines of what is missing, each ending in "\r\n"; empty when nothing is.
    QString Verifica() const;
    // The controls into the record.
    void Memorizza();

    QComboBox *MLCB_Vaccinazione;
    QToolButton *SB_AddVaccinazione;
    core::TML_DTEdit *MLDTE_DatVacc, *MLDTE_DatScad;
    core::TML_Edit *MLE_PerVacc;
    core::TML_Memo *MLM_Note;
    core::TML_CheckBox *MLChB_DaFatturare;
    QLabel *L_Fattura, *L_NumeroFattura;

public slots:
    void I_ConfermaClick() override;

private:
    records::TR_Vis_Vaccinazione &m_vaccinazione;
};
bool ApriVaccinazioneVisita(records::TR_Vis_Vaccinazione &vaccinazione, QWidget *parent = nullptr);

// "Sostanza stupefacente del dipendente": a substance, past and present use.
class TF_VisitaSostanzeStupefacenti : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaSostanzeStupefacenti(records::TR_Vis_Sostanza_Stupefacente &sostanza, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica();
    QString Verifica() const;
    void Memorizza();

    QComboBox *MLCB_Sostanza;
    QToolButton *SB_AddSostanza;
    core::TML_CheckBox *MLChB_Pregressa, *MLChB_InAtto;

public slots:
    void I_ConfermaClick() override;

private:
    records::TR_Vis_Sostanza_Stupefacente &m_sostanza;
};
bool ApriSostanzaStupefacenteVisita(records::TR_Vis_Sostanza_Stupefacente &sostanza, QWidget *parent = nullptr);

// "Allergie del dipendente": one allergy with its note.
class TF_VisitaAllergie : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaAllergie(records::TR_Vis_Allergia &allergia, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica();
    QString Verifica() const;
    void Memorizza();

    QComboBox *MLCB_Allergia;
    QToolButton *SB_AddAllergia;
    core::TML_Edit *MLE_Note;

public slots:
    void I_ConfermaClick() override;

private:
    records::TR_Vis_Allergia &m_allergia;
};
bool ApriAllergiaVisita(records::TR_Vis_Allergia &allergia, QWidget *parent = nullptr);

// "Protezioni del dipendente": one piece of protective equipment.
class TF_VisitaProtezioni : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaProtezioni(records::TR_Vis_Protezione &protezione, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica();
    QString Verifica() const;
    void Memorizza();

    QComboBox *MLCB_Protezione;
    QToolButton *SB_AddProtezione;

public slots:
    void I_ConfermaClick() override;

private:
    records::TR_Vis_Protezione &m_protezione;
};
bool ApriProtezioneVisita(records::TR_Vis_Protezione &protezione, QWidget *parent = nullptr);

// "Sostanze cancerogene del dipendente": an exposure to a carcinogen of the practice's
// list, with its kind, exposure and time. Enter in a list or value confirms.
class TF_VisitaCancerogeni : public DialogoConferma
{
    Q_OBJECT
public:
    TF_VisitaCancerogeni(records::TR_Vis_Cancerogeni &esposizione, QWidget *parent = nullptr);

    [[nodiscard]] bool Carica();
    QString Verifica() const;
    void Memorizza();

    QComboBox *MLCB_Sostanza, *MLCB_Tipo, *MLCB_UnitaMisuraEsposizione, *MLCB_UnitaMisuraTempo;
    QLabel *L_CAS;
    core::TML_Edit *MLE_ValoreEsposizione, *MLE_ValoreTempo;
    QToolButton *SB_RicercaSostanza, *SB_AddSostanza, *SB_AddUMR, *SB_AddUMT;

public slots:
    void I_ConfermaClick() override;
    void SB_RicercaSostanzaClick();
    void SB_AddSostanzaClick();

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    // Shows the CAS number of the chosen substance, read again by its code.
    void mostraCas();
    // Fills the substances' list again and chooses the code; false after telling a failed read.
    bool riempiSostanze(int codice);
    records::TR_Vis_Cancerogeni &m_esposizione;
};
bool ApriCancerogenoVisita(records::TR_Vis_Cancerogeni &esposizione, QWidget *parent = nullptr);

} // namespace vorkan::forms
