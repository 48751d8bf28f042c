/*
 * Edits the amount, payments and state of a company's invoice, and shows the invoice's details in
 * a second, read-only window. The first dialog copies the record into its fields; year, number,
 * date and contact are displayed but locked. Confirming runs Verifica, and
 * ApriGestioneAziendaFattura lets Leggi write the fields back only after acceptance. The details
 * window needs just number and year and builds its text once, when it is created.
 */
#include "billing/widgets/f_gestioneaziendafattura.h"

#include "billing/dettagliofattura.h"
#include "billing/importi.h"
#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "forms/registry/voci.h"
#include "records/company/fatture.h"
#include "records/company/referenti.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::billing {

namespace {

// The values kept in STATO. The constructor turns them into a checked radio button and Leggi turns
// the button back into the value.
constexpr int kStatoNonPagata = 1, kStatoPagata = 2, kStatoAcconto = 3;

// The five methods, the empty one among them, in alphabetical order.
void RiempiTipiPagamento(QComboBox *combo)
{
    // The text comes first in the pair, so std::sort orders by description and uses the code only
    // between equal texts.
    QList<std::pair<QString, int>> voci;
    for (int codice = 0; codice <= 4; ++codice)
        voci.append({core::GetDescrizioneTipoPagamento(codice), codice});
    std::sort(voci.begin(), voci.end());
    // After sorting, a method's position says nothing about its code. The code therefore travels
    // as item data, which the constructor searches with findData and Leggi reads back.
    for (const auto &[testo, codice] : voci)
        combo->addItem(testo, codice);
}

// An empty or unreadable field counts as zero, so Leggi always has an amount to store.
core::Money Importo(const core::TML_Edit *campo)
{
    core::Money m;
    return LeggiImporto(campo->text(), m) ? m : core::Money();
}

} // namespace

// No reference to the record is kept. What the user changes stays in the fields until Leggi is
// called.
TF_GestioneAziendaFattura::TF_GestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLE_Anno(forms::CreaCampo(this, u"MLE_Anno"_qs, 4))
    , MLE_Numero(forms::CreaCampo(this, u"MLE_Numero"_qs, 10))
    , MLDTE_Data(forms::CreaCampoData(this, u"MLDTE_Data"_qs))
    , MLE_Importo(forms::CreaCampo(this, u"MLE_Importo"_qs, 7))
    , MLE_Referente(forms::CreaCampo(this, u"MLE_Referente"_qs, 0))
    , MLE_ImportoPagato1(forms::CreaCampo(this, u"MLE_ImportoPagato1"_qs, 7))
    , MLDTE_DataPagamento1(forms::CreaCampoData(this, u"MLDTE_DataPagamento1"_qs))
    , MLCB_TipoPagamento1(forms::CreaElenco(this, u"MLCB_TipoPagamento1"_qs, 150))
    , MLE_ImportoPagato2(forms::CreaCampo(this, u"MLE_ImportoPagato2"_qs, 7))
    , MLDTE_DataPagamento2(forms::CreaCampoData(this, u"MLDTE_DataPagamento2"_qs))
    , MLCB_TipoPagamento2(forms::CreaElenco(this, u"MLCB_TipoPagamento2"_qs, 150))
    , RB_Pagato(core::CreaControllo<QRadioButton>(this, u"RB_Pagato"_qs))
    , RB_NonPagato(core::CreaControllo<QRadioButton>(this, u"RB_NonPagato"_qs))
    , RB_Acconto(core::CreaControllo<QRadioButton>(this, u"RB_Acconto"_qs))
    , PSB_Dettagli(core::CreaPulsante(this, u"PSB_Dettagli"_qs, u"&Dettagli"_qs))
{
    setObjectName(u"F_GestioneAziendaFattura"_qs);
    setWindowTitle(u"Gestione Fattura"_qs);
    RB_Pagato->setText(u"Pagato"_qs);
    RB_NonPagato->setText(u"Non pagato"_qs);
    RB_Acconto->setText(u"Acconto"_qs);
    // The group makes the three buttons exclude each other whichever widget becomes their parent.
    auto *stati = new QButtonGroup(this);
    for (QRadioButton *b : {RB_Pagato, RB_NonPagato, RB_Acconto})
        stati->addButton(b);

    auto *g = new QGridLayout;
    const auto etichetta = [this](const QString &testo) { return new QLabel(testo, this); };
    g->addWidget(etichetta(u"Anno"_qs), 0, 0);
    g->addWidget(MLE_Anno, 0, 1);
    g->addWidget(etichetta(u"Numero"_qs), 0, 2);
    g->addWidget(MLE_Numero, 0, 3);
    g->addWidget(etichetta(u"Data"_qs), 1, 0);
    g->addWidget(MLDTE_Data, 1, 1);
    g->addWidget(etichetta(u"Importo"_qs), 1, 2);
    g->addWidget(MLE_Importo, 1, 3);
    g->addWidget(etichetta(u"Referente"_qs), 2, 0);
    g->addWidget(MLE_Referente, 2, 1, 1, 3);
    auto *pagamenti = new QGroupBox(u"Pagamenti"_qs, this);
    auto *gp = new QGridLayout(pagamenti);
    const QStringList titoli{u"Importo Pagato"_qs, u"Data pagamento"_qs, u"Tipo pagamento"_qs};
    for (int c = 0; c < titoli.size(); ++c)
        gp->addWidget(new QLabel(titoli[c], pagamenti), 0, c);
    gp->addWidget(MLE_ImportoPagato1, 1, 0);
    gp->addWidget(MLDTE_DataPagamento1, 1, 1);
    gp->addWidget(MLCB_TipoPagamento1, 1, 2);
    gp->addWidget(MLE_ImportoPagato2, 2, 0);
    gp->addWidget(MLDTE_DataPagamento2, 2, 1);
    gp->addWidget(MLCB_TipoPagamento2, 2, 2);
    auto *stato = new QGroupBox(u"Stato Fattura"_qs, this);
    auto *ls = new QHBoxLayout(stato);
    for (QRadioButton *b : {RB_Pagato, RB_NonPagato, RB_Acconto})
        ls->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(g);
    layout->addWidget(pagamenti);
    layout->addWidget(stato);
    layout->addWidget(PSB_Dettagli, 0, Qt::AlignLeft);
    layout->addWidget(Pulsanti());

    // These identify the invoice and cannot be edited here. Verifica and Leggi still read them, so
    // the loaded values are written back.
    for (QWidget *w : std::initializer_list<QWidget *>{MLE_Anno, MLE_Numero, MLDTE_Data, MLE_Referente})
        w->setEnabled(false);
    RiempiTipiPagamento(MLCB_TipoPagamento1);
    RiempiTipiPagamento(MLCB_TipoPagamento2);
    MLE_Anno->setText(QString::number(fattura.GetANN_FAT()));
    MLE_Numero->setText(fattura.GetNUM_FAT());
    MLDTE_Data->ImpostaData(fattura.GetDAT_FAT());
    // Leggi reads this text back through LeggiImporto, which must accept the grouped form, or an
    // untouched amount would be stored as zero.
    MLE_Importo->setText(TestoImportoRaggruppato(fattura.GetIMP_FAT()));
    // The contact is looked up only for a positive code. Without a code, or if none is found, the
    // field stays empty.
    const records::TR_Referente *referente = fattura.GetCOD_REF() > 0 ? fattura.GetReferente() : nullptr;
    MLE_Referente->setText(referente ? referente->GetNOM_REF() : QString());
    // Fills one payment row; both rows go through it, so they treat a missing method alike.
    const auto pagamento = [](core::TML_Edit *importo, core::TML_DTEdit *giornoPagato, QComboBox *tipo, core::Money quanto,
                              const QDate &giorno, int codice) {
        importo->setText(TestoImportoRaggruppato(quanto));
        giornoPagato->ImpostaData(giorno);
        // Code 0 means no method and shows the combo without a selection, although the list has an
        // entry for 0. A code that is not in the list also ends at -1.
        tipo->setCurrentIndex(codice != 0 ? tipo->findData(codice) : -1);
    };
    pagamento(MLE_ImportoPagato1, MLDTE_DataPagamento1, MLCB_TipoPagamento1, fattura.GetIMP_PA1(), fattura.GetDAT_PA1(),
              fattura.GetTIP_PA1());
    pagamento(MLE_ImportoPagato2, MLDTE_DataPagamento2, MLCB_TipoPagamento2, fattura.GetIMP_PA2(), fattura.GetDAT_PA2(),
              fattura.GetTIP_PA2());
    // For any other state no button is checked, and Verifica then asks the user to choose one.
    RB_Pagato->setChecked(fattura.GetSTATO() == kStatoPagata);
    RB_NonPagato->setChecked(fattura.GetSTATO() == kStatoNonPagata);
    RB_Acconto->setChecked(fattura.GetSTATO() == kStatoAcconto);
    // The button is usable only if the record says that the invoice has details.
    PSB_Dettagli->setEnabled(fattura.GetDETTAGLI());

    connect(PSB_Dettagli, &QPushButton::clicked, this, &TF_GestioneAziendaFattura::PSB_DettagliClick);
    // Just the fields that can be edited are listed; the four locked ones are left out.
    InstradaTasti({MLE_Importo, MLE_ImportoPagato1, MLDTE_DataPagamento1, MLCB_TipoPagamento1, MLE_ImportoPagato2,
                   MLDTE_DataPagamento2, MLCB_TipoPagamento2, RB_Pagato, RB_NonPagato, RB_Acconto});
}

// Gathers all failures before returning, one per line. Year, number and date are locked, so a
// message about them points at the loaded record and not at something typed.
QString TF_GestioneAziendaFattura::Verifica() const
{
    QString errori;
    // "0" counts as empty because the constructor writes numbers out as text: a record without a
    // year shows "0", not an empty field.
    const auto vuoto = [](const QString &t) { return t.trimmed().isEmpty() || t.trimmed() == u"0"_qs; };
    if (vuoto(MLE_Anno->text()))
        errori += u"Anno non impostato.\r\n"_qs;
    if (vuoto(MLE_Numero->text()))
        errori += u"Numero non impostato.\r\n"_qs;
    if (!MLDTE_Data->LeggiData().isValid())
        errori += u"Data fattura non impostata.\r\n"_qs;
    if (!RB_Pagato->isChecked() && !RB_NonPagato->isChecked() && !RB_Acconto->isChecked())
        errori += u"Stato fattura non impostato.\r\n"_qs;
    return errori;
}

// Expects that Verifica found nothing. It overwrites the invoice, payment and state fields, but
// not the contact, which is only displayed.
void TF_GestioneAziendaFattura::Leggi(records::TR_Azi_Fattura &fattura) const
{
    fattura.SetANN_FAT(MLE_Anno->text().trimmed().toInt());
    fattura.SetNUM_FAT(MLE_Numero->text());
    fattura.SetDAT_FAT(MLDTE_Data->LeggiData());
    fattura.SetIMP_FAT(Importo(MLE_Importo));
    fattura.SetIMP_PA1(Importo(MLE_ImportoPagato1));
    fattura.SetDAT_PA1(MLDTE_DataPagamento1->LeggiData());
    // No selection and the empty method both store 0, so a payment without a method is saved the
    // same way in either case.
    fattura.SetTIP_PA1(MLCB_TipoPagamento1->currentIndex() < 0 ? 0 : MLCB_TipoPagamento1->currentData().toInt());
    fattura.SetIMP_PA2(Importo(MLE_ImportoPagato2));
    fattura.SetDAT_PA2(MLDTE_DataPagamento2->LeggiData());
    fattura.SetTIP_PA2(MLCB_TipoPagamento2->currentIndex() < 0 ? 0 : MLCB_TipoPagamento2->currentData().toInt());
    // Verifica demands a checked button, so the final 0 applies only if Leggi is called without
    // it.
    fattura.SetSTATO(RB_Pagato->isChecked()      ? kStatoPagata
                     : RB_NonPagato->isChecked() ? kStatoNonPagata
                     : RB_Acconto->isChecked()   ? kStatoAcconto
                                                 : 0);
}

// While a rule fails the dialog stays open and the record untouched.
void TF_GestioneAziendaFattura::I_ConfermaClick()
{
    if (forms::NessunErrore(Verifica()))
        accept();
}

void TF_GestioneAziendaFattura::PSB_DettagliClick()
{
    // Number and year come from locked fields, so they are those of the loaded invoice. Payments
    // changed in this dialog but not confirmed yet are not passed on.
    ApriDettaglioFattura(MLE_Numero->text(), MLE_Anno->text().trimmed().toInt(), this);
}

// The text is built here and not refreshed later, so a new window is needed to see later changes.
TF_DettaglioFattura::TF_DettaglioFattura(const QString &numero, int anno, QWidget *parent)
    : DialogoBase(parent)
    , m_testo(core::CreaControllo<QPlainTextEdit>(this, u"MM_Dettagli"_qs))
{
    setObjectName(u"F_DettaglioFattura"_qs);
    setWindowTitle(u"Dettagli Fattura"_qs);
    resize(560, 480);
    m_testo->setReadOnly(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_testo);
    QString testo;
    QStringList errori;
    // The error is shown before the window itself appears. The window is still filled afterwards
    // with whatever text was produced.
    if (!TestoDettaglioFattura(numero, anno, testo, errori))
        forms::MostraErroreLettura(errori.join(u"\r\n"_qs));
    m_testo->setPlainText(testo);
}

QString TF_DettaglioFattura::Testo() const { return m_testo->toPlainText(); }

// True means that the record in memory has taken over the fields; nothing here stores it, so that
// is left to the caller.
bool ApriGestioneAziendaFattura(records::TR_Azi_Fattura &fattura, QWidget *parent)
{
    TF_GestioneAziendaFattura dialogo(fattura, parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Leggi(fattura);
    return true;
}

// Blocks until the window is closed. It returns nothing because the text can only be read.
void ApriDettaglioFattura(const QString &numero, int anno, QWidget *parent)
{
    TF_DettaglioFattura dialogo(numero, anno, parent);
    dialogo.exec();
}

} // namespace vorkan::billing
