/*
 * Edits one service record of a company in a modal dialog. The constructor copies the record into
 * the fields and only then connects the signals, so loading a record does not trigger a price
 * proposal. While the user types, the total is recomputed from the field texts, and a newly chosen
 * service brings in the list price. Confirming runs Verifica, and ApriServiziAzienda calls Leggi
 * only after the dialog was accepted, so cancelling leaves the record as it was.
 */
#include "billing/widgets/f_azienda_servizi.h"

#include "billing/importi.h"
#include "billing/prezziario.h"
#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/files/impostazioni.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/voci.h"
#include "records/company/servizi.h"
#include "records/company/widgets/caricacomponente.h"

#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::billing {

namespace {

// The same table code goes to the combo, the new-entry form and the price lookup, so the codes
// they exchange all mean services.
constexpr int kServizi = int(core::TipoTabella::ServizioAzienda);

// On failure toInt leaves 0 in valore, and Leggi relies on this when it ignores the result. " 3 "
// gives true and 3, an empty text gives false and 0.
bool Intero(const QString &testo, int &valore)
{
    bool ok = false;
    valore = testo.trimmed().toInt(&ok);
    return ok;
}

// A number or hours field that counts: neither empty nor zero.
bool Impostato(const QString &testo)
{
    core::Money m;
    // A text that cannot be read counts as set, so that Verifica reports it as wrong rather than
    // as missing. Only an empty text or one that reads as zero gives false.
    return !testo.trimmed().isEmpty() && !(LeggiImporto(testo, m) && m == core::Money());
}

} // namespace

// The record is only read here and no reference to it is kept. Just the company's code stays in
// m_azienda, because MLCB_ServizioChange needs it to find the price list.
TF_Azienda_Servizi::TF_Azienda_Servizi(const records::TR_Azi_Servizi &servizio, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLDTE_Data(forms::CreaCampoData(this, u"MLDTE_Data"_qs))
    , MLCB_Servizio(forms::CreaElenco(this, u"MLCB_Servizio"_qs, 300))
    , SB_AddServizio(forms::CreaPulsanteNuovaVoce(this, u"SB_AddServizio"_qs, u"Inserisce nuovo Servizio"_qs))
    , MLE_Numero(forms::CreaCampo(this, u"MLE_Numero"_qs, 4))
    , MLE_Ore(forms::CreaCampo(this, u"MLE_Ore"_qs, 6))
    , MLE_Importo(forms::CreaCampo(this, u"MLE_Importo"_qs, 6))
    , MLE_Iva(forms::CreaCampo(this, u"MLE_Iva"_qs, 2))
    , L_Totale(core::CreaEtichetta(this, u"L_Totale"_qs, u"Importo complessivo: "_qs))
    , MLM_Note(core::CreaControllo<core::TML_Memo>(this, u"MLM_Note"_qs))
    , MLDTE_DataScadenza(forms::CreaCampoData(this, u"MLDTE_DataScadenza"_qs))
    , L_Dottore(core::CreaEtichetta(this, u"L_Dottore"_qs, u"Dottore"_qs))
    , MLCB_Dottore(forms::CreaElenco(this, u"MLCB_Dottore"_qs, 250))
    , L_Fattura(core::CreaEtichetta(this, u"L_Fattura"_qs, u"Fattura : "_qs))
    , m_azienda(servizio.GetCOD_AZI())
{
    setObjectName(u"F_Azienda_Servizi"_qs);
    setWindowTitle(u"Azienda - Servizi"_qs);
    core::ApplicaFiltroTasti(MLE_Numero, core::FiltroTasti::NumeroIntero);
    core::ApplicaFiltroTasti(MLE_Ore, core::FiltroTasti::NumeroVirgola);
    core::ApplicaFiltroTasti(MLE_Importo, core::FiltroTasti::NumeroVirgola);
    core::ApplicaFiltroTasti(MLE_Iva, core::FiltroTasti::NumeroIntero);

    auto *g = new QGridLayout;
    const auto etichetta = [this](const QString &testo) { return new QLabel(testo, this); };
    g->addWidget(etichetta(u"Data"_qs), 0, 0);
    g->addWidget(MLDTE_Data, 0, 1);
    g->addWidget(etichetta(u"Servizio"_qs), 1, 0);
    g->addWidget(MLCB_Servizio, 1, 1, 1, 4);
    g->addWidget(SB_AddServizio, 1, 5);
    g->addWidget(etichetta(u"Numero"_qs), 2, 0);
    g->addWidget(MLE_Numero, 2, 1);
    g->addWidget(etichetta(u"o Ore"_qs), 2, 2);
    g->addWidget(MLE_Ore, 2, 3);
    g->addWidget(etichetta(u"Importo"_qs), 3, 0);
    g->addWidget(MLE_Importo, 3, 1);
    g->addWidget(etichetta(u"Iva"_qs), 3, 2);
    g->addWidget(MLE_Iva, 3, 3);
    g->addWidget(L_Totale, 4, 0, 1, 4);
    g->addWidget(etichetta(u"Note"_qs), 5, 0);
    g->addWidget(MLM_Note, 5, 1, 1, 5);
    g->addWidget(etichetta(u"Data scadenza"_qs), 6, 0);
    g->addWidget(MLDTE_DataScadenza, 6, 1);
    g->addWidget(L_Dottore, 7, 0);
    g->addWidget(MLCB_Dottore, 7, 1, 1, 4);
    g->addWidget(L_Fattura, 8, 0, 1, 4);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addWidget(Pulsanti());
    resize(520, 380);

    SB_AddServizio->setVisible(core::IsModificaTabelleConsentita());
    // The list must be filled before SelezionaComboTabella further down picks the record's service
    // in it.
    forms::RiempiComboTabella(MLCB_Servizio, kServizi, servizio.GetDatabase());
    // The doctor counts only where the installation has more than one. Leggi looks at the hidden
    // state set here to decide whether FIRMA is taken from the combo or left empty.
    const bool piuDottori = core::InstallazionePiuDottori();
    L_Dottore->setVisible(piuDottori);
    MLCB_Dottore->setVisible(piuDottori);
    if (piuDottori) {
        const core::Esito e = records::CaricaComponenteDottori(MLCB_Dottore, servizio.GetDatabase());
        if (!e.ok)
            forms::MostraErroreLettura(e.dettagli);
        // findText gives -1 for a signature that is not in the list, and the combo then shows no
        // selection.
        MLCB_Dottore->setCurrentIndex(MLCB_Dottore->findText(servizio.GetFIRMA()));
    }

    MLDTE_Data->ImpostaData(servizio.GetDAT_SER());
    forms::SelezionaComboTabella(MLCB_Servizio, kServizi, servizio.GetCOD_SER(), servizio.GetDatabase());
    MLE_Numero->setText(QString::number(servizio.GetNUM_SER()));
    // The record holds hours as a double. They pass through Money so that they are written and
    // read back in the same format as the amount.
    MLE_Ore->setText(TestoImporto(core::Money::FromDoubleRounded(servizio.GetORE_SER())));
    MLE_Importo->setText(TestoImporto(servizio.GetPRZ_SER()));
    MLE_Iva->setText(QString::number(servizio.GetIVA_SER()));
    MLM_Note->setPlainText(servizio.GetNOT_SER());
    MLDTE_DataScadenza->ImpostaData(servizio.GetDAT_SCA());
    const bool fatturato = !servizio.GetNUM_FAT().isEmpty();
    L_Fattura->setVisible(fatturato);
    if (fatturato)
        L_Fattura->setText(u"Numero fattura "_qs + servizio.GetNUM_FAT() + u" anno "_qs
                           + QString::number(servizio.GetANN_FAT()));
    // Needed here because setText does not emit editingFinished, and the connections are made only
    // below.
    AggiornaTotale();

    // The proposal follows the user's choice only, not the filling above.
    connect(MLCB_Servizio, &QComboBox::currentIndexChanged, this, &TF_Azienda_Servizi::MLCB_ServizioChange);
    connect(SB_AddServizio, &QToolButton::clicked, this, &TF_Azienda_Servizi::SB_AddServizioClick);
    // editingFinished comes with Enter or loss of focus, not with each key. The VAT field is left
    // out because the rate does not enter the total.
    for (core::TML_Edit *campo : {MLE_Numero, MLE_Ore, MLE_Importo})
        connect(campo, &QLineEdit::editingFinished, this, &TF_Azienda_Servizi::AggiornaTotale);
    InstradaTasti({MLDTE_Data, MLCB_Servizio, MLE_Numero, MLE_Ore, MLE_Importo, MLE_Iva, MLM_Note, MLDTE_DataScadenza,
                   MLCB_Dottore});
}

// Works from the field texts, not from the record, so it can run at any moment, even on half-typed
// input. Amount 25, number 2 and hours 1,5 give 75; with the number empty the same fields give
// 37,50.
void TF_Azienda_Servizi::AggiornaTotale()
{
    core::Money importo, ore;
    int numero = 0;
    // An empty or unreadable amount makes the whole total zero, unlike the two factors below.
    if (!LeggiImporto(MLE_Importo->text(), importo))
        importo = core::Money();
    // Number and hours are alternatives, so the one left out has to act as 1; as 0 it would wipe
    // out the product.
    if (!Intero(MLE_Numero->text(), numero) || numero == 0)
        numero = 1;
    if (!LeggiImporto(MLE_Ore->text(), ore) || ore == core::Money())
        ore = core::Money::FromUnits(core::Money::kScala);
    L_Totale->setText(u"Importo complessivo: "_qs + TestoImporto((importo * numero).Times(ore.ToDouble())) + u" €"_qs);
}

// Qt emits currentIndexChanged for changes made by code too, so selecting a freshly added service
// can also lead here.
void TF_Azienda_Servizi::MLCB_ServizioChange()
{
    const int codice = forms::CodiceCombo(MLCB_Servizio);
    // Code 0 means that no service is chosen; the amount and rate already in the fields stay.
    if (codice == 0)
        return;
    // A service without an entry in the price list leaves amount and rate as they are. With an
    // entry both are overwritten, including values typed by hand, and the total is refreshed
    // explicitly because setText does not trigger it.
    if (const std::optional<Prezzo> p = PrezzoDiListino(m_azienda, kServizi, codice)) {
        MLE_Importo->setText(TestoImporto(p->importo));
        MLE_Iva->setText(QString::number(p->iva));
        AggiornaTotale();
    }
}

// Cancelling the new entry leaves the combo untouched. Otherwise the list is read again first,
// since the new service is not in it yet, and then selected by its code.
void TF_Azienda_Servizi::SB_AddServizioClick()
{
    const std::optional<forms::VoceNuova> nuova = forms::NuovaVoceTabella(kServizi, nullptr);
    if (!nuova)
        return;
    forms::RiempiComboTabella(MLCB_Servizio, kServizi, nullptr);
    forms::SelezionaComboTabella(MLCB_Servizio, kServizi, nuova->codice, nullptr);
}

// Collects the failures of all rules instead of stopping at the first, so the user sees them
// together. The number and hours rules form one chain and add at most one line.
QString TF_Azienda_Servizi::Verifica() const
{
    QString errori;
    const auto riga = [&errori](const char16_t *testo) { errori += QString::fromUtf16(testo) + u"\r\n"_qs; };
    if (!MLDTE_Data->LeggiData().isValid())
        riga(u"Data non impostata.");
    if (forms::CodiceCombo(MLCB_Servizio) == 0)
        riga(u"Servizio non impostato.");
    const QString numero = MLE_Numero->text().trimmed(), ore = MLE_Ore->text().trimmed();
    int n = 0;
    core::Money h;
    // The order matters. Number 0 with hours 1,5 passes, since one of the two is enough; both at 0
    // stop at the first test. "abc" as number counts as set, gets past the first test and is
    // caught by the second.
    if (!Impostato(numero) && !Impostato(ore))
        riga(u"Numero o Ore non impostate.");
    else if (!numero.isEmpty() && !Intero(numero, n))
        riga(u"Numero impostato non correttamente.");
    // Hours that do not read are refused also beside a number: they could not be stored.
    else if (!ore.isEmpty() && !LeggiImporto(ore, h))
        riga(u"Ore impostate non correttamente.");
    core::Money importo;
    // Empty and unreadable get separate messages. A zero amount passes, and so does a zero VAT
    // rate below.
    if (MLE_Importo->text().trimmed().isEmpty())
        riga(u"Importo non impostato.");
    else if (!LeggiImporto(MLE_Importo->text(), importo))
        riga(u"Importo impostato non correttamente.");
    int iva = 0;
    if (MLE_Iva->text().trimmed().isEmpty())
        riga(u"Iva non impostata.");
    else if (!Intero(MLE_Iva->text(), iva))
        riga(u"Iva impostata non correttamente.");
    return errori;
}

// Meant to run after Verifica found nothing, since it writes the fields without checking them.
// Company, invoice number and invoice year are not written and keep the values of the record.
void TF_Azienda_Servizi::Leggi(records::TR_Azi_Servizi &servizio) const
{
    servizio.SetDAT_SER(MLDTE_Data->LeggiData());
    servizio.SetCOD_SER(forms::CodiceCombo(MLCB_Servizio));
    int numero = 0;
    (void)Intero(MLE_Numero->text(), numero);
    // With only hours given this stores 0, although AggiornaTotale counts the missing number as 1.
    // For hours 1,5 the record gets number 0 and hours 1.5.
    servizio.SetNUM_SER(numero);
    // An empty field is stored as 0.
    core::Money ore, importo;
    (void)LeggiImporto(MLE_Ore->text(), ore);
    servizio.SetORE_SER(ore.ToDouble());
    (void)LeggiImporto(MLE_Importo->text(), importo);
    servizio.SetPRZ_SER(importo);
    int iva = 0;
    (void)Intero(MLE_Iva->text(), iva);
    servizio.SetIVA_SER(iva);
    servizio.SetNOT_SER(MLM_Note->toPlainText());
    servizio.SetDAT_SCA(MLDTE_DataScadenza->LeggiData());
    // isHidden tells whether the combo itself was hidden by the constructor. isVisible would not
    // do: Leggi runs after exec has closed the dialog, when it is false for each child widget.
    servizio.SetFIRMA(!MLCB_Dottore->isHidden() ? MLCB_Dottore->currentText().trimmed() : QString());
}

// With a failing rule the dialog stays open and the typed values remain for correction.
void TF_Azienda_Servizi::I_ConfermaClick()
{
    if (forms::NessunErrore(Verifica()))
        accept();
}

bool ApriServiziAzienda(records::TR_Azi_Servizi &servizio, QWidget *parent)
{
    TF_Azienda_Servizi dialogo(servizio, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Closing has only hidden the dialog; its widgets live until this function returns, so the
    // fields can still be read.
    dialogo.Leggi(servizio);
    return true;
}

} // namespace vorkan::billing
