#pragma once

#include "forms/registry/finestrarecord.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class TML_ComboBox;
class TML_Edit;
class TML_Memo;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Protocolli_Standard;
class TR_Reparto;
class TR_Rep_Mansioni;
class TR_Rep_Man_Prg_Srv_San;
class TR_Rep_Man_Ris;
class TR_Rep_Man_Vac;
class TRL_Rep_Mansioni;
class TRL_Rep_Man_Des;
class TRL_Rep_Man_Prg_Srv_San;
class TRL_Rep_Man_Ris;
class TRL_Rep_Man_Vac;
} // namespace vorkan::records

namespace vorkan::forms {

// The department picker of a company, which the employee move dialog above this layer offers
// with its department list only.
class SceltaReparto
{
public:
    virtual ~SceltaReparto() = default;
    // Any department of the company (caption, label); true with its code when one was chosen.
    virtual bool Scegli(int azienda, const QString &titolo, const QString &etichetta, int &reparto) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraSceltaReparto(SceltaReparto *implementazione);
// The installed implementation, or nullptr when none is: the copy from another department is
// then disabled.
SceltaReparto *GetSceltaReparto();

// One department of a company ("Reparto"): its data, and per job role the department's
// protocol rows, risks, vaccinations and further description. Every change lives in the
// window's lists; "&Conferma" saves the department and its five lists in one unit of work
// (services::SalvaRepartoConListe).
class TF_Reparto : public FinestraRecord
{
    Q_OBJECT
public:
    TF_Reparto(records::TR_Reparto &reparto, QWidget *parent = nullptr);
    ~TF_Reparto() override;

    // PreparaStabilimenti, CaricaListe and MostraDati; false when a list did not load.
    [[nodiscard]] bool Carica() override;
    // LeggiDati and the department with its lists in one unit of work; on a failure the
    // record and the lists are as they were before.
    [[nodiscard]] core::Esito Memorizza() override;

    void PreparaStabilimenti();
    // Creates the lists and loads a stored department's rows; false after telling a failed read.
    [[nodiscard]] bool CaricaListe();
    void MostraDati();
    void LeggiDati();
    // The job-role list filled again, the job role given selected (the first with 0).
    void MostraMansioni(int mansione = 0);
    void MostraProtocollo();
    void MostraRischi();
    void MostraVaccinazioni();
    void MostraDescrizioni();
    // The code of the job role selected; 0 when none is.
    int MansioneSelezionata() const;

    void EliminaMansione(int mansione);
    // The rows of the job role (with exam, risk or vaccine only those; 0 for all of them).
    void EliminaProtocolloMansione(int mansione, int esame = 0);
    void EliminaRischiMansione(int mansione, int rischio = 0);
    void EliminaVaccinazioniMansione(int mansione, int vaccino = 0, int obbligo = 0);
    void EliminaDescrizioniMansione(int mansione);
    // The rows of all four lists whose job role is no longer in the job-role list.
    void EliminaMansioniNonElencate();
    // One line per fault, each followed by a line break; empty when the department may be saved.
    QString ControllaDati() const;

    // The job role's rows replaced with the job-role tables' rows; with nothing found, the
    // text is shown at once (mostra) or added to messaggio.
    void CaricaProtocolloDaMansione(int mansione, bool mostra, QString &messaggio);
    void CaricaRischiDaMansione(int mansione, bool mostra, QString &messaggio);
    void CaricaVaccinazioniDaMansione(int mansione, bool mostra, QString &messaggio);
    // The job role's rows taken again from the department's stored rows; true when some were.
    bool CaricaProtocolloDaReparto(int mansione);
    bool CaricaRischiDaReparto(int mansione);
    bool CaricaVaccinazioniDaReparto(int mansione);
    void CaricaDescrizioniReparto(int mansione);
    // The job role's protocol replaced with every exam of the standard protocol.
    void ApplicaProtocolloStandard(int mansione, const records::TR_Protocolli_Standard &protocollo);

    records::TRL_Rep_Mansioni &Mansioni() { return *m_mansioni; }
    records::TRL_Rep_Man_Prg_Srv_San &Programma() { return *m_programma; }
    records::TRL_Rep_Man_Ris &Rischi() { return *m_rischi; }
    records::TRL_Rep_Man_Vac &Vaccinazioni() { return *m_vaccinazioni; }
    records::TRL_Rep_Man_Des &Descrizioni() { return *m_descrizioni; }

    QLabel *L_Codice;
    QLineEdit *E_Codice;
    core::TML_Edit *MLE_Nome;
    core::TML_ComboBox *MLCB_Stabilimento;
    core::TML_Edit *MLE_DefValRumore;
    core::TML_Edit *MLE_DefValVibrCI;
    core::TML_Edit *MLE_DefValVibrMB;
    QTabWidget *PageControl1;
    QWidget *TS_Mansioni;
    QWidget *TS_Informazioni;
    core::TML_Edit *MLE_Mansioni;
    core::TML_Edit *MLE_Macchinari;
    core::TML_Edit *MLE_MaterialiUtilizzati;
    core::TML_Edit *MLE_MisurePreventive;
    core::TML_Edit *MLE_RischiAziendali;
    core::TML_Edit *MLE_RischiRumore;
    core::TML_Edit *MLE_MisureAdottate;
    core::TML_Edit *MLE_FrequenzaVisMed;
    core::TML_Edit *MLE_RischiAmbientali;
    core::TML_Memo *MLM_Annotazioni;
    QListWidget *LB_Mansioni;
    QTableWidget *ASG_PrgSrvSan;
    QTableWidget *ASG_Rischi;
    QTableWidget *ASG_Vaccinazioni;
    core::TML_Memo *MLM_DesMan;
    QToolButton *SB_AddMansione, *SB_DelMansione, *SB_GesMansioni;
    QToolButton *SB_AddPrgSrvSan, *SB_EditPrgSrvSan, *SB_DelPrgSrvSan, *SB_ImportaProgSorvSanDaUtilita, *SB_ProStd,
        *SpeedButton1;
    QToolButton *SB_AddRischio, *SB_EditRischio, *SB_DelRischio, *SB_ImportaRischiDaUtilita, *SB_GesRisRep;
    QToolButton *SB_AddVaccinazione, *SB_EditVaccinazione, *SB_DelVaccinazione, *SB_ImportaVaccinazioniDaUtilita;
    QToolButton *SB_CopiaProDip, *SB_CopiaManPssDaAltroReparto, *SB_CopiaProtocolloAltreMansioni, *SB_CopiaPSSInUtilita;
    QPushButton *PSB_Conferma;
    QPushButton *PSB_Annulla;

public slots:
    void LB_MansioniClick();
    void MLM_DesManUscita();
    void SB_AddMansioneClick();
    void SB_DelMansioneClick();
    void SB_GesMansioniClick();
    void SB_AddPrgSrvSanClick();
    void SB_EditPrgSrvSanClick();
    void SB_DelPrgSrvSanClick();
    void SB_ImportaProgSorvSanDaUtilitaClick();
    void SB_ProStdClick();
    void SpeedButton1Click();
    void SB_AddRischioClick();
    void SB_EditRischioClick();
    void SB_DelRischioClick();
    void SB_ImportaRischiDaUtilitaClick();
    void SB_GesRisRepClick();
    void SB_AddVaccinazioneClick();
    void SB_EditVaccinazioneClick();
    void SB_DelVaccinazioneClick();
    void SB_ImportaVaccinazioniDaUtilitaClick();
    // The selected job role's stored protocol handed down to the department's employees.
    void SB_CopiaProDipClick();
    // The job roles and rows of another department taken into the lists.
    void SB_CopiaManPssDaAltroRepartoClick();
    // The selected job role's rows copied to the job roles ticked.
    void SB_CopiaProtocolloAltreMansioniClick();
    // The selected job role's rows written to the job-role tables, which must have none.
    void SB_CopiaPSSInUtilitaClick();

protected:
    // The description memo taken, then the checks of "&Conferma".
    bool Controlla() override;

private:
    void creaPulsantiCopia();
    // A tool button of the job-role page.
    QToolButton *pulsante(const QString &nome, const QString &testo, const QString &suggerimento,
                          void (TF_Reparto::*slot)());
    void creaControlli();
    // New rows of the selected department's job role; a row whose stored key the job role
    // has in memory already is not added (false).
    bool aggiungiProgramma(int mansione, int esame, int periodicita, int tipoVisita);
    bool aggiungiRischio(std::unique_ptr<records::TR_Rep_Man_Ris> riga);
    bool aggiungiVaccinazione(int mansione, int vaccino, int obbligo);
    // A new risk row with the department's default exposure for noise and vibrations.
    std::unique_ptr<records::TR_Rep_Man_Ris> nuovoRischio(int mansione, int rischio);
    // The row of the list with the stored key of `riga` (the first); nullptr when none.
    records::TR_Rep_Man_Prg_Srv_San *cercaProgramma(int mansione, int esame, int periodicita);
    records::TR_Rep_Man_Ris *cercaRischio(int mansione, int rischio);
    records::TR_Rep_Man_Vac *cercaVaccino(int mansione, int vaccino);
    // A job role is needed: false after telling the message.
    bool richiediMansione(const QString &messaggio, bool positiva) const;
    // Takes the rows of a job role again for the roles that have none in memory.
    void completaMansioni();

    records::TR_Reparto &m_reparto;
    int m_codiceAzienda = 0;
    int m_codiceReparto = 0;
    std::unique_ptr<records::TRL_Rep_Mansioni> m_mansioni;
    std::unique_ptr<records::TRL_Rep_Man_Prg_Srv_San> m_programma;
    std::unique_ptr<records::TRL_Rep_Man_Ris> m_rischi;
    std::unique_ptr<records::TRL_Rep_Man_Vac> m_vaccinazioni;
    std::unique_ptr<records::TRL_Rep_Man_Des> m_descrizioni;
};

// Opens the window on the department (state insert for a new one), modally; true when it
// was confirmed and saved.
bool ApriReparto(records::TR_Reparto &reparto, QWidget *parent = nullptr);

} // namespace vorkan::forms
