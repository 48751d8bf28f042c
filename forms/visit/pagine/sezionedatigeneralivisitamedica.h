#pragma once

#include "forms/visit/pagine/sezionecampi.h"

#include <QList>
#include <QString>
#include <QWidget>

class QDate;
class QGridLayout;
class QLabel;
class QMenu;
class QToolButton;

namespace vorkan::core {
class TML_CheckBox;
class TML_ComboBox;
class TML_DTEdit;
class TML_Edit;
class TML_Memo;
class TRL_Tabelle;
} // namespace vorkan::core

namespace vorkan::forms {

class ListeVisita;

// "Dati generali Visita Medica": the measures with the body-mass index and the age above the
// fitness judgement and its conclusions, then the current pathologies and the intercurrent
// anamnesis; the page's other map fields (the further exams asked, their due date ...) are
// built for it in the box between the judgement and the pathologies. It shows and stores its
// fields itself.
class SezioneDatiGeneraliVisitaMedica : public SezioneCampi
{
    Q_OBJECT
public:
    explicit SezioneDatiGeneraliVisitaMedica(QWidget *parent);

    // Once: the night-work answers.
    void Prepara();
    // The visit's lists, which the window owns: the night-work choice looks at the risks, a
    // new code-table entry goes into their database.
    void Imposta(ListeVisita &liste);
    // The lookup kind of the judgement list, and its entries from the window's one read.
    static QList<int> TipiTabella();
    void RiempiTabelle(const core::TRL_Tabelle &voci);
    void MostraNuoveVoci(bool visibili);
    // A practice that types these fields in another order reaches them by mouse.
    void SenzaTabulazione();
    // The current pathologies' check list, which only the new objective exam uses.
    void MostraPatologie(bool visibile);
    // The intercurrent anamnesis, asked in a periodic or extraordinary visit only.
    void MostraAnamnesiIntercorrente(bool visibile);

    // The two panels some practices lay out on other sub-pages.
    [[nodiscard]] QWidget *PannelloMisure() const;
    [[nodiscard]] QWidget *PannelloPatologieAttuali() const;

    // The index from the measures as they stand, with no word on a value that is no number.
    void MostraIndiceMassa();
    // The index again after a measure was left: a measure that is no whole number is told.
    void AggiornaIndiceMassa();
    // "Età: " and the whole years at today from the birth date, if known.
    void MostraEta(const QDate &nascita);

    [[nodiscard]] bool IdoneitaImpostata() const;
    [[nodiscard]] QString NoteIdoneita() const;
    void ImpostaNoteIdoneita(const QString &testo);
    [[nodiscard]] QString AnamnesiIntercorrente() const;
    // The judgement's expression and both transmissions dated today.
    void DateGiudizioAOggi();
    // A visit created a moment ago: no further exams asked, none done, no due date.
    void RisposteUsuali();

signals:
    // The review days were left holding a number of days past zero.
    void GiorniRevisione(int giorni);
    // "Copia in anam. patologica".
    void CopiaAnamnesiRichiesta();
    // "Patologie": the check list of the visit's pathologies, which the window opens.
    void PatologieRichieste();
    // The new-entry button beside the judgement adds a remote pathological anamnesis, which
    // another section holds.
    void VoceAnamnesiPatologicaRichiesta();

private:
    void creaMisure(QWidget *p);
    void creaGiudizio(QWidget *p, QGridLayout *g);
    void creaPatologieAttuali(QWidget *p);
    void mostraIndice(int peso, int altezza);
    void collegaElenchi();
    void collegaNuoveVoci();
    void impostaIdoneo();
    void impostaDataTrasmissione(core::TML_DTEdit *campoData, const QString &destinatario);
    void mostraLegendaIndice();
    void controllaLavoroNotturno();
    void giorniRevisioneUsciti();

    ListeVisita *m_liste = nullptr;
    // Height, weight, pressures, heart rate, body-mass index, age.
    QWidget *P_AltezzaPeso;
    core::TML_Edit *MLE_Altezza, *MLE_Peso, *MLE_PrMax, *MLE_PrMin, *MLE_Freq;
    QLabel *L_IMC, *L_Eta;
    QToolButton *SB_IMC;
    QMenu *PM_IMC = nullptr;
    // Fitness judgement and conclusions.
    QLabel *L_Idoneita, *L_ValCon;
    core::TML_ComboBox *MLCB_Idoneita, *MLCB_IdoLavNot;
    QToolButton *SpeedButton1, *SB_AddDesNoteIdo, *SB_AddValCon, *SB_DefIdoneita, *SB_DefNotIdo, *SB_DefValCon;
    core::TML_Memo *MLM_NotIdo, *MLM_ValCon, *MLM_ConEsp;
    core::TML_Edit *MLE_GGIdo, *MLE_MezTraIdo, *MLE_MezTraIdoDip;
    core::TML_DTEdit *MLDTE_DTEsprIdo, *MLDTE_DatTraIdo, *MLDTE_DatTraIdoDip;
    QToolButton *SB_AddDesMezTraIdo, *SB_AddDesMezTraIdoDip, *SB_DefDataTraIdo, *SB_DefDataTraIdoDip, *SB_DefMezTraIdo,
        *SB_DefMezTraIdoDip;
    core::TML_CheckBox *MLChB_ConEsp;
    QToolButton *SB_AddEsaIntRic2;
    // Current pathologies and intercurrent anamnesis.
    QWidget *P_ParAttAnamInt;
    QLabel *L_PatAtt, *L_AnaInt;
    core::TML_Memo *MLM_PatAtt, *MLM_AnaInt;
    QToolButton *SB_PatAtt, *SB_AddPatAtt, *SB_AnaInt, *SB_AddAnaInt, *SB_CopiaAnaIntInAnaPat, *SB_CheckListPatologiePA;
};

} // namespace vorkan::forms
