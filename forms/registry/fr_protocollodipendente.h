#pragma once

#include "services/protocolli.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QTableWidget;
class QToolButton;

namespace vorkan::records {
class TRL_Dip_Prg_Srv_San;
class TRL_Dip_Ris;
class TRL_Dip_Vaccinazioni;
} // namespace vorkan::records

namespace vorkan::forms {

// The employee's own programme, risks and vaccinations: three grids over the lists the
// employee window owns. Every change acts on the lists; the window writes them when it
// saves. Rows are copied down from the job roles' defaults ("Utilità") or from the
// department's job roles ("Reparto").
class TFR_ProtocolloDipendente : public QWidget
{
    Q_OBJECT
public:
    // Which lists an import rebuilds.
    enum Lista { Programma = 1, Rischi = 2, Vaccinazioni = 4, Tutte = 7 };

    explicit TFR_ProtocolloDipendente(QWidget *parent);

    // The lists (owned by the window), the company and department of the opening and the
    // employee code (0 for a new employee until its first save).
    void Imposta(records::TRL_Dip_Prg_Srv_San *programma, records::TRL_Dip_Ris *rischi,
                 records::TRL_Dip_Vaccinazioni *vaccinazioni, int azienda, int reparto, int dipendente);
    void SetDipendente(int dipendente) { m_dipendente = dipendente; }
    // The main job role and the two further ones every import reads.
    services::MansioniDipendente &Mansioni() { return m_mansioni; }

    void Aggiorna(int liste = Tutte);
    // The main job role changed from precedente to nuova: asks where the protocol comes
    // from and imports the three lists for the new role alone.
    void CambioMansionePrincipale(int nuova, int precedente);
    // The first (1) or second (2) further role changed: asks, then merges the department's
    // lists over the main role and the further ones up to that one.
    void CambioMansioneSecondaria(int quale, int nuova);
    // The department's rows of every job role given, merged; the chosen lists are emptied first.
    void UnisciReparto(const services::MansioniDipendente &mansioni, int liste);
    // One list from the job roles' defaults over the job roles set, or from the department
    // for the main role; a list found empty adds its line to nonTrovati, or shows it at once
    // when nonTrovati is null.
    void ImportaUtilita(Lista lista, QStringList *nonTrovati);
    void ImportaReparto(Lista lista, QStringList *nonTrovati);

    QTableWidget *ASG_PrgSrvSan;
    QTableWidget *ASG_Rischi;
    QTableWidget *ASG_Vaccinazioni;
    QToolButton *SB_AddPrgSrvSan, *SB_EditPrgSrvSan, *SB_DelPrgSrvSan, *SB_ImportaProgSorvSanDaUtilita,
        *SB_ImportaProgSorvSanDaReparti, *SB_ProStd, *SB_GesPSS;
    QToolButton *SB_AddRischio, *SB_EditRischio, *SB_DelRischio, *SB_ImportaRischiDaUtilita, *SB_ImportaRischiDaReparti,
        *SB_GesRisDip;
    QToolButton *SB_AddVaccinazione, *SB_EditVaccinazione, *SB_DelVaccinazione, *SB_ImportaVaccinazioniDaUtilita,
        *SB_ImportaVaccinazioniDaReparti;
    // The NIOSH calculator and the laboratory requests, which the employee window handles.
    QPushButton *PSB_Niosh, *PSB_GeneraDocVallisca, *PSB_InvioRicLabAna;

public slots:
    void SB_AddPrgSrvSanClick();
    void SB_EditPrgSrvSanClick();
    void SB_DelPrgSrvSanClick();
    void SB_AddRischioClick();
    void SB_EditRischioClick();
    void SB_DelRischioClick();
    void SB_AddVaccinazioneClick();
    void SB_EditVaccinazioneClick();
    void SB_DelVaccinazioneClick();
    void SB_ProStdClick();
    void SB_GesPSSClick();
    void SB_GesRisDipClick();
    // The six import buttons: the list and the source.
    void ImportaClick(Lista lista, bool daReparto);

signals:
    // A command changed a list; the window then has changes to store.
    void ListeModificate();

private:
    // The grids of the lists shown again after a change, which is signalled.
    void modificate(int liste);
    void aggiungiProgramma(int esame, int scadenza, int tipoVisita);
    // One row per exam of a merge.
    void aggiungiProgramma(const services::ProgrammaUnito &unito);
    void aggiungiRischio(int rischio, int unitaValore, const QString &valore, int unitaTempo, int tempo,
                         const QString &nota);
    void aggiungiVaccinazione(int vaccino, int obbligo);
    // The list emptied of its rows.
    void svuota(int liste);
    // A merge that failed is told; true when it ran.
    static bool esitoUnione(const core::Esito &esito);

    records::TRL_Dip_Prg_Srv_San *m_programma = nullptr;
    records::TRL_Dip_Ris *m_rischi = nullptr;
    records::TRL_Dip_Vaccinazioni *m_vaccinazioni = nullptr;
    int m_azienda = 0;
    int m_reparto = 0;
    int m_dipendente = 0;
    services::MansioniDipendente m_mansioni{0, 0, 0};
};

} // namespace vorkan::forms
