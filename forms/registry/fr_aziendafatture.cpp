/*
 * Draws the invoice list lent by the window into a grid and applies edits and deletions to that
 * same list. Imposta stores the lists and the database and calls Mostra, which puts year and
 * number into the cells' user data; selezionata reads that pair back, and modifica and elimina use
 * it to find the record. An edit goes through the billing's dialog, while a deletion goes to the
 * database first and then to the lists in memory. Both emit ListeModificate and redraw once they
 * succeed. SetAzienda has to supply the company's code before a deletion, which passes it to the
 * database call.
 */
#include "forms/registry/fr_aziendafatture.h"

#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/ui/dialogobase.h"
#include "forms/registry/campiform.h"
#include "forms/registry/fatturazioneazienda.h"
#include "records/company/fatture.h"
#include "records/company/referenti.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"

#include <QLocale>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// An amount of 12345.5 becomes "12.345,50" with Italian separators. Zero or less gives an empty
// text, so a payment without an amount leaves its cell blank.
QString importo(const core::Money &valore)
{
    return valore > core::Money() ? QLocale(QLocale::Italian).toString(valore.ToDouble(), 'f', 2) : QString();
}

} // namespace

TFR_AziendaFatture::TFR_AziendaFatture(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_Fatture"_qs);
    ASG_Fatture = CreaGrigliaElenco(this, u"ASG_Fatture"_qs,
                                    {u"Anno"_qs, u"Nr."_qs, u"Data Fatt."_qs, u"Importo"_qs, u"Data Pag.1"_qs,
                                     u"Imp.Pag.1"_qs, u"Tipo Pag.1"_qs, u"Data Pag.2"_qs, u"Imp.Pag.2"_qs,
                                     u"Tipo Pag.2"_qs, u"Stato"_qs, u"Refer."_qs});
    // Its visibility is decided once, during construction, so the billing has to be installed
    // before the tab is built for the button to appear.
    SB_EditFattura = core::CreaPulsanteRapido(this, u"SB_EditFattura"_qs, u"Modifica"_qs);
    // Editing an invoice is the billing's: shown once it is installed.
    SB_EditFattura->setVisible(GetFatturazioneAzienda() != nullptr);
    SB_DelFattura = core::CreaPulsanteRapido(this, u"SB_DelFattura"_qs, u"Cancella"_qs);
    DisponiSchedaElenco(this, {SB_EditFattura, SB_DelFattura}, ASG_Fatture);
    connect(SB_EditFattura, &QToolButton::clicked, this, &TFR_AziendaFatture::modifica);
    connect(SB_DelFattura, &QToolButton::clicked, this, &TFR_AziendaFatture::elimina);
}

// Only pointers are kept, so the lists and the database must outlive their use here. The three
// lists are set together, which is why a test of m_fatture alone stands for all of them in the
// other methods.
void TFR_AziendaFatture::Imposta(records::TRL_Azi_Fattura &fatture, records::TRL_Azi_Servizi &servizi,
                                 records::TRL_Azi_Sopralluogo &sopralluoghi, core::Database *db)
{
    m_fatture = &fatture;
    m_servizi = &servizi;
    m_sopralluoghi = &sopralluoghi;
    m_db = db;
    Mostra();
}

std::pair<int, QString> TFR_AziendaFatture::selezionata() const
{
    const int riga = ASG_Fatture->currentRow();
    if (riga < 0)
        return {0, QString()};
    // Mostra stores the key as user data in columns 0 and 1 of each row, so the lookup does not
    // depend on how the cells are worded.
    return {ASG_Fatture->item(riga, 0)->data(Qt::UserRole).toInt(),
            ASG_Fatture->item(riga, 1)->data(Qt::UserRole).toString()};
}

void TFR_AziendaFatture::modifica()
{
    FatturazioneAzienda *f = GetFatturazioneAzienda();
    const auto [anno, numero] = selezionata();
    if (!f || !m_fatture || anno == 0 || numero.isEmpty()) {
        core::Informa(u"Fattura non valorizzata."_qs);
        return;
    }
    // Number and year must both match: with 12 of 2023 selected, 12 of 2022 is passed over.
    for (int i = 0; i < m_fatture->Conta(); ++i) {
        records::TR_Azi_Fattura *fattura = m_fatture->Elemento(i);
        if (fattura->GetNUM_FAT() != numero || fattura->GetANN_FAT() != anno)
            continue;
        // The dialog gets the list's own record, so nothing is copied back afterwards. A false
        // result leaves without signal or redraw.
        if (!f->ApriGestioneAziendaFattura(*fattura, window()))
            return;
        emit ListeModificate();
        Mostra();
        return;
    }
}

void TFR_AziendaFatture::Mostra()
{
    // Mostra is public and may run before Imposta has given any list.
    if (!m_fatture)
        return;
    const records::TRL_Azi_Fattura &lista = *m_fatture;
    ASG_Fatture->setRowCount(lista.Conta());
    for (int r = 0; r < lista.Conta(); ++r) {
        records::TR_Azi_Fattura *f = lista.Elemento(r);
        // A contact is looked up only for a code above 0, and the result may still be null, so it
        // is tested again where the cell text is built.
        const records::TR_Referente *referente = f->GetCOD_REF() > 0 ? f->GetReferente() : nullptr;
        const QStringList celle{QString::number(f->GetANN_FAT()),
                                f->GetNUM_FAT(),
                                TestoData(f->GetDAT_FAT()),
                                importo(f->GetIMP_FAT()),
                                TestoData(f->GetDAT_PA1()),
                                importo(f->GetIMP_PA1()),
                                core::GetDescrizioneTipoPagamento(f->GetTIP_PA1()),
                                TestoData(f->GetDAT_PA2()),
                                importo(f->GetIMP_PA2()),
                                core::GetDescrizioneTipoPagamento(f->GetTIP_PA2()),
                                core::GetDescrizioneStatoPagamento(f->GetSTATO()),
                                referente ? referente->GetNOM_REF() : QString()};
        // The texts follow the order of the headings in the constructor, so a new column goes into
        // both at the same place. Year and number must stay at 0 and 1, where selezionata reads
        // them.
        for (int c = 0; c < celle.size(); ++c)
            ScriviCella(ASG_Fatture, r, c, celle.at(c));
        ASG_Fatture->item(r, 0)->setData(Qt::UserRole, f->GetANN_FAT());
        ASG_Fatture->item(r, 1)->setData(Qt::UserRole, f->GetNUM_FAT());
    }
}

void TFR_AziendaFatture::elimina()
{
    if (!core::Chiedi(u"Sei sicuro di voler cancellare il record correntemente selezionato?"_qs))
        return;
    // These are copies, so they keep their values while the loops below blank the same fields in
    // the records and take the invoice out of its list.
    const auto [anno, numero] = selezionata();
    if (!m_fatture || anno == 0 || numero.isEmpty()) {
        core::Informa(u"Fattura non valorizzata."_qs);
        return;
    }
    // The invoice row goes with the marks, at once: a later save must not bring either back.
    QString errore;
    // A failure returns before anything in memory has changed, so the lists and the grid still
    // hold the invoice.
    if (!records::EliminaFatturaAzienda(m_azienda, numero, anno, errore, m_db)) {
        core::MostraMessaggio(u"Errori occorsi durante il reset dei dettagli fattura : \r\nErrore occorso : "_qs
                                  + errore,
                              {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    // There is no break here or in the next loop: one invoice may cover several services and
    // inspections, and each match is released with an empty number and year 0.
    for (int i = 0; i < m_servizi->Conta(); ++i) {
        records::TR_Azi_Servizi *s = m_servizi->Elemento(i);
        if (s->GetNUM_FAT() == numero && s->GetANN_FAT() == anno) {
            s->SetNUM_FAT({});
            s->SetANN_FAT(0);
        }
    }
    for (int i = 0; i < m_sopralluoghi->Conta(); ++i) {
        records::TR_Azi_Sopralluogo *s = m_sopralluoghi->Elemento(i);
        if (s->GetNUM_FAT() == numero && s->GetANN_FAT() == anno) {
            s->SetNUM_FAT({});
            s->SetANN_FAT(0);
        }
    }
    for (int i = 0; i < m_fatture->Conta(); ++i) {
        // The loop ends at the first match, because removing it changes the count and positions
        // the loop runs on.
        if (m_fatture->Elemento(i)->GetNUM_FAT() == numero && m_fatture->Elemento(i)->GetANN_FAT() == anno) {
            TogliDallaLista(*m_fatture, m_fatture->Elemento(i));
            break;
        }
    }
    emit ListeModificate();
    Mostra();
}

} // namespace vorkan::forms
