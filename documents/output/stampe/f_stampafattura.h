#pragma once

#include "core/base/esito.h"
#include "core/base/money.h"
#include "core/documents/widgets/f_neweditorrtf.h"
#include "services/reports_data/fatturazione.h"

#include <QDate>
#include <QList>

#include <memory>
#include <optional>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::documents {

class FrameFattura;
class TExcel;

// What one composition of the invoice billed, with the choices it was made on: a
// definitive output registers exactly these items and this total.
struct ComposizioneFattura {
    QDate da, a;
    std::optional<int> reparto;
    // 1 still to bill, 2 already billed, 0 both.
    int statoFatturazione = 1;
    bool vaccinazioni = false;
    bool sopralluoghi = false;
    // The number, year and date the document shows, which are those registered.
    QString numero;
    int anno = 0;
    QDate dataFattura;
    core::Money totale;
    QList<int> visite;
    QList<QDate> elencoSopralluoghi;
    QList<services::reports::ServizioFatturato> servizi;
    QList<services::reports::VaccinazioneFatturata> elencoVaccinazioni;
};

// "Stampa Fattura" (document kind 4): one company's invoice for a period, trial or
// definitive, with the options stored under "FATTURA". A definitive output registers the
// invoice once its document exists.
class TF_StampaFattura : public core::TF_NewEditorRTF
{
    Q_OBJECT
public:
    explicit TF_StampaFattura(QWidget *owner = nullptr, core::Database *db = nullptr);

    // The check lines of the period and, in definitive mode, of number and year; true when
    // there is none.
    bool ControllaDatiFattura(QString &messaggi);
    // False, told, when the invoice must not be produced: in definitive mode a number and
    // year some company's invoice already has.
    bool ControllaNumeroFattura();
    // The department chosen, none for the empty item.
    std::optional<int> GetRepartoSelezionato() const;
    // 1 still to bill, 2 already billed, 0 both.
    int GetStatoFatturazione() const;
    bool IsDefinitiva() const;

    // Checks the data, then composes the invoice in the editor.
    void PSB_GeneraClick() override;
    // The composer's result: kept, stamped with the window's present choices, as what the
    // outputs register.
    void ImpostaComposizione(ComposizioneFattura composizione);
    // The standard invoice's outputs (Word, PDF, print): checked, produced, then in
    // definitive mode registered once the document exists.
    void EseguiUscita(bool comePdf, bool stampa);
    // Registers the last composition as a definitive invoice whose document is `documento`;
    // the failure told. Nothing happens in trial mode.
    bool RegistraFattura(const QString &documento);
    // The summary invoice on the template "fattura" (the hidden "Button1"): the bookmark list
    // of the period's visits, then the template command's ending.
    void Button1Click();
    // The spreadsheet invoice on the template "fattura_Velmar.xls" ("Excel"): the company's
    // address, one line per service and per exam with its product formula, the total read
    // back in words, the payment date and the bank; then the template command's ending.
    void I_ExcelClick();
    // The grid invoices on the template "fatturaBorveda": 25 columns ("Griglia") and 35
    // columns with the visit dates ("Button2"); then the template command's ending.
    void I_FatturaBorvedaClick();
    void Button2Click();
    // Closing (also by Escape or the title bar) is refused while a grid is being made.
    void done(int risultato) override;

protected:
    void CaricaOpzioni() override;
    void SalvaOpzioni() override;
    core::ComandiRapidi GetComandiRapidi() override;
    // Keeps the path of the document this output wrote: an earlier output's file must not
    // count as this one's.
    QString GeneraDocumentoEditor(const RichiestaDocumento &richiesta) override;

private:
    // The option frame billing builds; nullptr while billing is not installed (the
    // commands are then disabled).
    FrameFattura *FR_Fattura1;
    QToolButton *I_Excel, *I_FatturaBorveda, *Button2, *Button1;
    QLabel *L_Excel, *L_FatturaBorveda;

    void EscludiDettagli(QObject *scelto);
    // True when the kept composition was made on the window's present choices.
    bool ComposizioneAttuale();
    // The template commands' start: the number checked, the company's name, the template of
    // the practice's folder and its copy at the destination (the named document of the
    // company, else a temporary file); false, told, when one is missing.
    bool PreparaModelloFattura(const QString &fileModello, const QString &estensione,
                               std::unique_ptr<records::TR_Azienda> &azienda, QString &modello, QString &destinazione);
    // The spreadsheet invoice's cells below the template's header, as I_ExcelClick fills them.
    core::Esito CompilaFatturaExcel(TExcel &excel, const records::TR_Azienda &azienda);
    // Once a template command wrote its document: opened when free, then registered.
    void ConcludiModelloFattura(const QString &destinazione);
    void GeneraGrigliaFattura(bool trentacinqueColonne);
    // The destination of a template command for the company's name and the extension.
    QString DestinazioneModello(const QString &nomeAzienda, const QString &estensione, QString &errore);

    core::Database *m_db;
    std::optional<ComposizioneFattura> m_composizione;
    QString m_documento;
    // A grid is being made: the progress dialog lets clicks through, which must start nothing.
    bool m_grigliaInCorso = false;
};

// The days of the month (1 to 12) of the year.
int GiorniDelMese(int anno, int mese);
// The last day of the month after the date's.
QDate FineMeseSuccessivo(const QDate &data);

} // namespace vorkan::documents
