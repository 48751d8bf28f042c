#pragma once

#include "forms/visit/pagine/paginacampi.h"

#include <QImage>
#include <QList>
#include <QString>

#include <utility>

class QLabel;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
class TML_ComboBox;
class TRL_Tabelle;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Dipendente;
} // namespace vorkan::records

namespace vorkan::forms {

// "Test Droghe 1° Liv.": the rapid test's substances with their negative and positive marks,
// the urine quantity, the job role tested, the cassette picture and the readers' buttons.
class PaginaTestDroghe : public PaginaCampi
{
    Q_OBJECT
public:
    explicit PaginaTestDroghe(QWidget *parent);
    // Where the new entries of its lists go.
    void ImpostaDatabase(core::Database *db) { m_db = db; }

    void Prepara() override;
    // For the exam: the substances, buprenorphine with its practice setting.
    void Imposta(bool buprenorfina);
    // The job role tested, for the one practice that uses it.
    void MostraMansione(bool visibile);
    // The cassette picture, with the DIA Reader setting.
    void ImpostaLettore(bool diaReader);
    // The job roles of the drug test among the visit's code-table entries.
    void RiempiMansioni(const core::TRL_Tabelle &voci);

    [[nodiscard]] QString Controlla() const override;

    // The grid's substances by row: 0 MDMA, 1 OPI, 2 MTD, 3 MET, 4 AMP, 5 COC, 6 THC, 7 BUP.
    // A row the grid lacks or hides is no substance of this test.
    [[nodiscard]] bool HaSostanza(int riga) const;
    [[nodiscard]] QString NomeSostanza(int riga) const;
    // The negative mark, or the positive one; the other cleared.
    void SegnaSostanza(int riga, bool positivo);
    // A column of the analytes' pictures beside their rows.
    void MostraImmaginiAnaliti(const QList<std::pair<int, QImage>> &immagini);
    void MostraCassetta(const QImage &cassetta);
    void ImpostaQuantitaUrina(int millilitri);
    // The drugs of the employee's newest medical visit, a new last line of "Farmaci assunti
    // nella settimana precedente" (an empty line without one); a failed read is told and
    // changes nothing.
    void ImportaFarmaciUltimaVisita(records::TR_Dipendente &dipendente);

signals:
    // A click on the cassette picture, which runs the reader's import as its button does.
    void CassettaCliccata();

protected:
    // The rapid test's tab holds the further fields.
    QWidget *RiquadroCampiMancanti() override;
    void Mostrata(ListeVisita &liste, records::TR_Visita &visita) override;
    void Memorizzata(ListeVisita &liste, records::TR_Visita &visita) override;

private:
    // A click on a "negativo" or "positivo" cell toggles its mark.
    void CellaCliccata(int riga, int colonna);
    // Every substance's negative mark toggled.
    void NegativiPredefiniti();
    [[nodiscard]] int RigheSostanze() const;

    QTabWidget *PC_TestDroghe;
    QWidget *TS_TD_TestRapido;
    QLabel *L_Ora, *L_MansioneDroghe, *I_DIAReader;
    core::TML_ComboBox *MLCB_MansioneDroghe;
    QToolButton *SB_AddMansioneDroghe, *SB_DefTestSostanze;
    QTableWidget *ASG_SostanzeTestDroghe;
    core::Database *m_db = nullptr;
};

} // namespace vorkan::forms
