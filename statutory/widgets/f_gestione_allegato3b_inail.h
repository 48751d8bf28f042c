#pragma once

#include "statutory/comunicazioniinail.h"
#include "statutory/oggetti_allegato3b.h"

#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;

namespace vorkan::statutory {

class PreparazioniAllegato3B;

// "Generazione allegato 3B Inail": INAIL's list of the physician's production units, each
// matched to a company and site of the practice; the units ticked get their company's
// yearly figures and go into a new communication file.
class TF_Gestione_Allegato3B_Inail : public QDialog
{
    Q_OBJECT
public:
    // The preparation fills the figures of every company processed; the caller keeps it.
    explicit TF_Gestione_Allegato3B_Inail(PreparazioniAllegato3B &preparazioni, QWidget *parent = nullptr);

    // Reads INAIL's file and fills one row per unit, in file order, each with its match.
    // False (shown) when the file cannot be read; the grid is then unchanged.
    bool CaricaFileInail(const QString &file);
    int ContaAziendeSelezionate() const;
    // The name of the (last) ticked row's company, fit for a file name.
    QString GetNomeFileAziendaSelezionata() const;
    // The generation of one (piu false) or several ticked units, into the file chosen in
    // the save dialog.
    void ElaboraXMLInail(bool piu);
    // The same into that file, with istante naming the inconsistency file. False when
    // the selection is refused or nothing was written.
    bool ElaboraXMLInail(bool piu, const QString &file, const QDateTime &istante);

    // "Stampa aziende con errori": the units without company, and those without site, as a
    // landscape document, shown.
    void StampaGriglia();

    QLineEdit *AnnoRiferimento() const { return MLE_AnnoRif; }

private:
    void SelezionaFileInail();
    void CheckBoxCambiato(QTableWidgetItem *cella);

    PreparazioniAllegato3B &m_preparazioni;
    TOggetto_Allegato3B_2016 m_dati;
    inail::TXMLComunicazioniUnitaProduttive m_inail;
    bool m_riempimento = false;

    QLineEdit *MLE_AnnoRif;
    QCheckBox *MLChB_NrDipOccNoDatLav;
    QCheckBox *MLChB_ForzaDip3006_3112;
    QToolButton *SpeedButton1;
    QToolButton *SB_StampaGriglia;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton4;
    QToolButton *PSB_Esci;
    QTableWidget *ASG_Aziende;
};

// Opens the window modal and maximised, its figures read from the archive.
void ApriAllegato3BInail(QWidget *parent = nullptr);

} // namespace vorkan::statutory
