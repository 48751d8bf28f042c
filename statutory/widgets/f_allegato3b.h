#pragma once

#include "statutory/oggetti_allegato3b.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class QCheckBox;

namespace vorkan::core {
class Database;
class TML_DTEdit;
} // namespace vorkan::core

namespace vorkan::statutory {

class PreparazioniAllegato3B;
struct RichiestaAllegato3B;

// "ALLEGATO 3B" or "RELAZIONE ANONIMA SANITARIA" for one company: the year, site, period,
// physician and layout, the figures from the preparations, the template filled into
// "RELAZIONE_ALL_3B_<azienda>_<SITO>_<anno>.xls" (or the anonymous report's) among the
// company's documents, which is then opened; under San Marino also the PDF form.
class TF_Allegato3B : public QDialog
{
    Q_OBJECT
public:
    // nullptr is the data module's database; the preparations outlive the window.
    TF_Allegato3B(int azienda, bool anonimo, bool protocollo, PreparazioniAllegato3B &preparazioni,
                  QWidget *parent = nullptr, core::Database *db = nullptr);
    ~TF_Allegato3B() override;

    // The sites and the physician; false (shown) when they cannot be read.
    [[nodiscard]] bool CaricaStabilimenti();

    // The commands, also for the tests.
    void Elabora();
    void Pdf();

    const QStringList &Errori() const { return m_errori; }
    // The file of the last saved generation; empty when none was saved.
    const QString &FileGenerato() const { return m_fileGenerato; }

protected:
    void reject() override;

private:
    // The template's error text; empty when it is there.
    QString VerificaModello(QString &modello) const;
    RichiestaAllegato3B Richiesta() const;
    bool Genera(const QString &copia);
    void AggiornaOpzioni();

    int m_azienda;
    bool m_anonimo;
    QString m_tipo;
    QString m_prefisso;
    PreparazioniAllegato3B &m_preparazioni;
    core::Database *m_db;
    TOggetto_Allegato3B_2008 m_dati2008;
    TOggetto_Allegato3B_2016 m_dati2016;
    QStringList m_errori;
    QStringList m_giudiziNonDefiniti;
    QString m_fileGenerato;

    QLineEdit *MLE_AnnoRif;
    QLineEdit *MLE_Cognome;
    QLineEdit *MLE_Nome;
    QComboBox *MLCB_Stabilimento;
    QLabel *L_Dottori;
    QComboBox *MLCB_Dottori;
    core::TML_DTEdit *MLDTE_DaDataVis;
    core::TML_DTEdit *MLDTE_ADataVis;
    QGroupBox *MLGB_TipoAllegato3B;
    QRadioButton *MLRB_Tipo2012;
    QRadioButton *MLRB_Tipo2016;
    QCheckBox *MLChB_ForzaDip3006_3112;
    QCheckBox *MLChB_StampaProtocolloSanitario;
    QGroupBox *MLGB_Opzioni;
    QRadioButton *MLRB_ProtVisEffettuate;
    QRadioButton *MLRB_ProtPSSUltimaVisita;
    QRadioButton *MLRB_ProtPSSReparti;
    QCheckBox *MLChB_TotDipInVisPer;
    QToolButton *PSB_Elabora;
    QToolButton *PSB_Pdf;
    QToolButton *PSB_Esci;
};

// The window for the company with the preparations given: anonymous under the San
// Marino setting, the protocol box then unchecked.
void ApriAllegato3B(int azienda, bool anonimo, bool protocollo, PreparazioniAllegato3B &preparazioni,
                    QWidget *parent = nullptr);
// The same with the setting's flags and the preparations not built yet.
void ApriAllegato3B(int azienda, QWidget *parent = nullptr);

} // namespace vorkan::statutory
