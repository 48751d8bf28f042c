/*
 * Moves a company's billing contact and bank details between its record and the fields of a tab.
 * Prepara fills the contact list and has to run before RigaASchermo, which looks up the stored
 * code among its entries. SchermoARiga writes the fields back to the record and stores nothing
 * itself.
 */
#include "forms/registry/fr_aziendatariffario.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/voci.h"
#include "records/company/azienda.h"
#include "records/company/referenti.h"

#include <QGridLayout>

namespace vorkan::forms {

TFR_AziendaTariffario::TFR_AziendaTariffario(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_PrezziarioAzienda"_qs);
    MLCB_Referente = CreaElenco(this, u"MLCB_Referente"_qs);
    MLE_BancaNome = CreaCampo(this, u"MLE_BancaNome"_qs, 100);
    MLE_BancaFiliale = CreaCampo(this, u"MLE_BancaFiliale"_qs, 100);
    MLE_BancaIBAN = CreaCampo(this, u"MLE_BancaIBAN"_qs, 27, true);
    MLCB_TipoPagamento = CreaElenco(this, u"MLCB_TipoPagamento"_qs);
    // The kind's code is its place in the list.
    const QStringList pagamenti{QString(), u"Bonifico bancario"_qs, u"Rimessa diretta"_qs, u"RIBA"_qs};
    // The code is kept as the entry's data: blank is 0 and "RIBA" is 3. A new kind belongs at the
    // end, since one put in between would change the meaning of codes already stored.
    for (int i = 0; i < pagamenti.size(); ++i)
        MLCB_TipoPagamento->addItem(pagamenti.at(i), i);
    MLE_ABI = CreaCampo(this, u"MLE_ABI"_qs, 5, true);
    MLE_CAB = CreaCampo(this, u"MLE_CAB"_qs, 5, true);
    auto *g = new QGridLayout(this);
    AggiungiRigaCampo(g, 0, 0, u"Referente (per fatturazione)"_qs, MLCB_Referente, 3);
    auto *banca = new core::TML_GroupBox(u"Banca"_qs, this);
    auto *gb = new QGridLayout(banca);
    AggiungiRigaCampo(gb, 0, 0, u"Nome"_qs, MLE_BancaNome, 3);
    AggiungiRigaCampo(gb, 1, 0, u"Filiale"_qs, MLE_BancaFiliale, 3);
    AggiungiRigaCampo(gb, 2, 0, u"IBAN"_qs, MLE_BancaIBAN, 3);
    AggiungiRigaCampo(gb, 3, 0, u"Tipo Pagamento"_qs, MLCB_TipoPagamento, 3);
    AggiungiRigaCampo(gb, 4, 0, u"ABI"_qs, MLE_ABI);
    AggiungiRigaCampo(gb, 4, 2, u"CAB"_qs, MLE_CAB);
    g->addWidget(banca, 1, 0, 1, 4);
    // The empty row below takes the spare height, which keeps the fields at the top.
    g->setRowStretch(2, 1);
    connect(MLE_BancaFiliale, &core::TML_Edit::Uscita, this, &TFR_AziendaTariffario::FilialeLasciata);
}

void TFR_AziendaTariffario::Prepara(core::Database *db)
{
    records::TRL_Referenti referenti(db);
    QList<QPair<QString, int>> voci;
    // When the read fails the list gets no entries. Entries are added without clearing, so a
    // second call would show each contact twice.
    if (referenti.VociControllo(voci)) {
        for (const auto &[nome, codice] : voci)
            MLCB_Referente->addItem(nome, codice);
    }
}

void TFR_AziendaTariffario::RigaASchermo(const records::TR_Azienda &azienda)
{
    // Without a contact the index is -1, which clears the choice instead of leaving the previous
    // company's.
    MLCB_Referente->setCurrentIndex(
        azienda.GetCOD_REF() > 0 ? core::CercaOggettoCombo(MLCB_Referente, azienda.GetCOD_REF()) : -1);
    MLE_BancaNome->setText(azienda.GetBANCA_NOME());
    MLE_BancaFiliale->setText(azienda.GetBANCA_FIL());
    MLE_BancaIBAN->setText(azienda.GetBANCA_IBAN());
    MLCB_TipoPagamento->setCurrentIndex(core::CercaOggettoCombo(MLCB_TipoPagamento, azienda.GetTIP_PAG()));
    MLE_ABI->setText(azienda.GetABI());
    MLE_CAB->setText(azienda.GetCAB());
}

void TFR_AziendaTariffario::SchermoARiga(records::TR_Azienda &azienda) const
{
    // An empty text means no contact and is stored as 0, the value RigaASchermo turns back into no
    // choice.
    azienda.SetCOD_REF(MLCB_Referente->currentText().isEmpty() ? 0 : CodiceScelto(MLCB_Referente));
    azienda.SetBANCA_NOME(MLE_BancaNome->text());
    azienda.SetBANCA_FIL(MLE_BancaFiliale->text());
    azienda.SetBANCA_IBAN(MLE_BancaIBAN->text());
    azienda.SetTIP_PAG(CodiceScelto(MLCB_TipoPagamento));
    azienda.SetABI(MLE_ABI->text());
    azienda.SetCAB(MLE_CAB->text());
}

} // namespace vorkan::forms
