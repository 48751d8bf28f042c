#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::reports {

// "Opzioni stampa Relazione Sanitaria": the period (a year or two dates), what the yearly
// health report prints, and the company's sites to include. Confirming stores the print
// options "RELAZIONE"; the ticked sites are the window's answer.
class TF_Opzioni_Stampa_Relazione_Sanitaria : public QDialog
{
    Q_OBJECT
public:
    // Company 0 hides the sites. nullptr is the data module's database.
    explicit TF_Opzioni_Stampa_Relazione_Sanitaria(int codiceAzienda, QWidget *parent = nullptr,
                                                   core::Database *db = nullptr);

    // The company's sites and the stored options; false (shown) when they cannot be read.
    [[nodiscard]] bool Prepara();
    // The commands, also for the tests. A failed write of the options is shown and the
    // window stays open.
    void PSB_SalvaClick();
    void PSB_AnnullaClick() { reject(); }
    // The COD_STA codes of the ticked sites, in list order.
    QList<int> StabilimentiScelti() const;

private:
    QCheckBox *Casella(const char *nome, const QString &testo);
    // The two detail options exclude each other.
    void Escludi(QCheckBox *scelta, QCheckBox *altra);

    int m_azienda;
    core::Database *m_db;
    QLineEdit *MLE_AnnoRelazione;
    core::TML_DTEdit *MLDTE_DaDataRelazione;
    core::TML_DTEdit *MLDTE_ADataRelazione;
    QCheckBox *MLChB_StampaDatiGeneraliAzienda;
    QCheckBox *MLChB_StampaEtaMediaLavorativa;
    QCheckBox *MLChB_StampaNoPresenzaStatiMorbosi;
    QCheckBox *MLChB_StampaNominativiDipIdoneita;
    QCheckBox *MLChB_StampaRischi;
    QCheckBox *MLChB_StampaPatologie;
    QCheckBox *MLCHB_StampaRepartoLicenziati;
    QCheckBox *MLChB_InfMalProfAssenza;
    QCheckBox *MLChB_StampaNomiDipAttivi;
    QCheckBox *MLChB_StampaPresLimit;
    QCheckBox *MLChB_StampaVaccinazioni;
    QCheckBox *MLChB_NonStampareRepartiMansioni;
    QGroupBox *GB_Stabilimenti;
    QListWidget *ChLB_Stabilimenti;
    QToolButton *PSB_Salva;
    QToolButton *PSB_Annulla;
};

// Opens the window modally for the company: true when confirmed, with the ticked sites in
// stabilimenti (empty when none or when cancelled).
bool ApriOpzioniRelazioneSanitaria(int codiceAzienda, QList<int> &stabilimenti, QWidget *parent = nullptr);

} // namespace vorkan::reports
