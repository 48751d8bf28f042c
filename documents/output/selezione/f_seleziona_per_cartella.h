#pragma once

#include "core/ui/dialogobase.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vorkan::core {
class Database;
}

namespace vorkan::forms {
class GaugeInvioEmail;
}

namespace vorkan::documents {

class TrasferimentoSuIndicatore;

// "Genera ed invia Cartella Sanitaria e di Rischio": the employee's ticked PDFs joined into
// the health record, zipped (with the fiscal code as password when asked), copied to the
// desktop, sent to the employee with a separate instruction e-mail, and the delivery date
// recorded. The six boxes are kept in the print options "ESPORTA CARTELLE".
class TF_Seleziona_Per_Cartella : public core::DialogoBase
{
    Q_OBJECT
public:
    // The check, name, type, icon, change and size columns of the grid.
    enum Colonna { ColSpunta = 0, ColDocumento, ColTipo, ColIcona, ColModifica, ColDimensione };
    static constexpr qint64 LimiteEmail = 10485760;

    TF_Seleziona_Per_Cartella(int azienda, int dipendente, core::Database *db, QWidget *parent = nullptr);
    ~TF_Seleziona_Per_Cartella() override;

    // The employee's PDFs in the grid and the stored boxes; false, with nothing loaded,
    // when the employee's folder cannot be found.
    [[nodiscard]] bool Carica();

    void PSB_ElaboraClick();
    void PSB_SelezionaTuttiClick();
    void PSB_DeselezionaTuttiClick();
    void PSB_SelezionaVisMedClick();

    void done(int risultato) override;

private:
    QTableWidget *ASG_Documenti;
    QLineEdit *MLE_NomeDocumento;
    QCheckBox *MLChB_CreaZip, *MLChB_PasswordZip, *MLChB_CopiaDesktop, *MLChB_InviaEmail, *MLChB_InviaEmailSeparata,
        *MLChB_AggiornaDataConsegna;
    QLabel *L_DocumentiSelezionati;
    QPushButton *PSB_SelezionaTutti, *PSB_DeselezionaTutti, *PSB_SelezionaVisMed, *PSB_Elabora, *PSB_Chiudi;
    QProgressBar *G_Totale, *G_Parziale;

    void ElaboraCartella();
    void SpuntaCambiata(QTableWidgetItem *voce);
    void Spunta(bool (*regola)(const QString &nome));
    void RicalcolaTotali();
    // The label, and the e-mail boxes by the 10 MB rule; false above the limit.
    bool AggiornaTotali();
    void AvvisoDieciMB();
    void RegolePassword();
    void SalvaOpzioni();

    int m_azienda;
    int m_dipendente;
    core::Database *m_db;
    QString m_cartella;
    bool m_mittente = false;
    int m_numero = 0;
    qint64 m_dimensione = 0;
    std::unique_ptr<forms::GaugeInvioEmail> m_gauge;
    std::unique_ptr<TrasferimentoSuIndicatore> m_trasferimento;
    bool m_ricalcolo = false;
};

// Opens the window on the employee's documents, unless the employee's folder cannot be found.
void ApriSelezionaPerCartella(int azienda, int dipendente, core::Database *db);

} // namespace vorkan::documents
