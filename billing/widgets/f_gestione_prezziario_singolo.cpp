/*
 * Edits the amount and VAT rate of one price list entry and saves it on confirmation. The
 * constructor adapts the form to the kind: vaccinations show no item, the others a combo that is
 * locked for an existing entry. I_ConfermaClick passes the field texts to SalvaPrezzoSingolo,
 * which checks and stores them and reports the code. ApriPrezzoSingolo collects code, rate and
 * amount only after the dialog was accepted.
 */
#include "billing/widgets/f_gestione_prezziario_singolo.h"

#include "billing/prezziario.h"
#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/voci.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::billing {

// A positive codice means an existing entry, shown with the given rate and amount; for 0 these two
// parameters are ignored.
TF_Gestione_Prezziario_Singolo::TF_Gestione_Prezziario_Singolo(int proprietario, int tipo, int codice, int iva,
                                                               core::Money importo, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , m_proprietario(proprietario)
    , m_tipo(tipo)
    , m_codice(codice)
{
    setObjectName(u"F_Gestione_Prezziario_Singolo"_qs);
    const bool servizi = tipo == int(core::TipoTabella::ServizioAzienda);
    setWindowTitle(IsTipoVaccinazioni(tipo) ? u"Importo vaccinazioni"_qs
                       : servizi      ? u"Importo singolo servizio"_qs
                                      : u"Importo singolo esame"_qs);
    L_Esame = forms::CreaEtichetta(this, u"L_Esame"_qs, servizi ? u"Servizio"_qs : u"Esame"_qs);
    MLCB_Esame = forms::CreaElenco(this, u"MLCB_Esame"_qs, 300);
    SB_AddEsame = forms::CreaPulsanteNuovaVoce(this, u"SB_AddEsame"_qs, u"Inserisce nuovo Servizio"_qs);
    L_Importo = forms::CreaEtichetta(this, u"L_Importo"_qs, u"Importo"_qs);
    MLE_Importo = forms::CreaCampo(this, u"MLE_Importo"_qs, 6);
    core::ApplicaFiltroTasti(MLE_Importo, core::FiltroTasti::NumeroVirgola);
    L_Iva = forms::CreaEtichetta(this, u"L_Iva"_qs, u"Iva"_qs);
    MLE_Iva = forms::CreaCampo(this, u"MLE_Iva"_qs, 2);
    core::ApplicaFiltroTasti(MLE_Iva, core::FiltroTasti::NumeroIntero);

    auto *voce = new QHBoxLayout;
    voce->addWidget(L_Esame);
    voce->addWidget(MLCB_Esame, 1);
    voce->addWidget(SB_AddEsame);
    auto *campi = new QFormLayout;
    campi->addRow(L_Importo, MLE_Importo);
    campi->addRow(L_Iva, MLE_Iva);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(voce);
    layout->addLayout(campi);
    layout->addWidget(Pulsanti());

    // The item widgets are hidden, not left out, because the code below still uses them for each
    // kind.
    if (IsTipoVaccinazioni(tipo)) {
        L_Esame->hide();
        MLCB_Esame->hide();
        SB_AddEsame->hide();
    } else {
        SB_AddEsame->setVisible(core::IsModificaTabelleConsentita());
        forms::RiempiComboTabella(MLCB_Esame, tipo, nullptr);
    }
    if (codice > 0) {
        if (!IsTipoVaccinazioni(tipo))
            forms::SelezionaComboTabella(MLCB_Esame, tipo, codice, nullptr);
        // The item identifies the entry, so it is fixed here; a different item needs an entry of
        // its own.
        MLCB_Esame->setEnabled(false);
        SB_AddEsame->setEnabled(false);
        MLE_Importo->setText(importo.ToText(2));
        MLE_Iva->setText(QString::number(iva));
    } else {
        // A new entry starts with a readable zero in both fields rather than with empty ones.
        MLE_Importo->setText(u"0"_qs);
        MLE_Iva->setText(u"0"_qs);
    }
    connect(SB_AddEsame, &QToolButton::clicked, this, &TF_Gestione_Prezziario_Singolo::SB_AddEsameClick);
    InstradaTasti({MLCB_Esame, MLE_Importo, MLE_Iva});
}

// Reads the field, not a stored value, so it tells the saved rate only after the dialog was
// accepted.
int TF_Gestione_Prezziario_Singolo::IvaSalvata() const { return MLE_Iva->text().trimmed().toInt(); }

// As with the rate, the amount is read from the field again and matches the saved entry only after
// acceptance.
core::Money TF_Gestione_Prezziario_Singolo::ImportoSalvato() const
{
    core::Money m;
    (void)core::Money::Parse(MLE_Importo->text(), m);
    return m;
}

// The combo is filled again before selecting, since the new item is not in it yet. Cancelling
// changes nothing.
void TF_Gestione_Prezziario_Singolo::SB_AddEsameClick()
{
    const std::optional<forms::VoceNuova> nuova = forms::NuovaVoceTabella(m_tipo, nullptr);
    if (!nuova)
        return;
    forms::RiempiComboTabella(MLCB_Esame, m_tipo, nullptr);
    forms::SelezionaComboTabella(MLCB_Esame, m_tipo, nuova->codice, nullptr);
}

void TF_Gestione_Prezziario_Singolo::I_ConfermaClick()
{
    // Both the code the dialog was opened with and the one now chosen are handed over; for a new
    // entry the first is 0. Vaccinations pass 0 as item, since their combo was never filled.
    PrezzoSingolo prezzo{m_proprietario, m_tipo, m_codice, IsTipoVaccinazioni(m_tipo) ? 0 : forms::CodiceCombo(MLCB_Esame),
                         MLE_Importo->text(), MLE_Iva->text()};
    QStringList errori;
    // The save does the checking as well. On failure the messages are shown one per line and the
    // dialog stays open, so the user can correct the input and confirm again.
    if (!SalvaPrezzoSingolo(prezzo, m_codiceSalvato, errori)) {
        core::MostraMessaggio(errori.join(u"\r\n"_qs), {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    }
    accept();
}

// The references serve as input and output. The dialog gets copies, so cancelling leaves the
// caller's three values unchanged.
bool ApriPrezzoSingolo(int proprietario, int tipo, int &codice, int &iva, core::Money &importo, QWidget *parent)
{
    TF_Gestione_Prezziario_Singolo finestra(proprietario, tipo, codice, iva, importo, parent);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    codice = finestra.CodiceSalvato();
    iva = finestra.IvaSalvata();
    importo = finestra.ImportoSalvato();
    return true;
}

} // namespace vorkan::billing
