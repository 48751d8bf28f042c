#include "forms/registry/f_gestione_azienda_nr_dip.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "records/company/numerodipendenti.h"
#include "records/company/stabilimento.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The cells of the counts: (row, column) of M_30_06, F_30_06, M_31_12, F_31_12.
constexpr int kRigaGiugno = 0;
constexpr int kRigaDicembre = 1;
constexpr int kMaschi = 0;
constexpr int kFemmine = 1;

// The counts take digits only.
class EditorConteggi : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setAlignment(Qt::AlignCenter);
        core::ApplicaFiltroTasti(editor, core::FiltroTasti::NumeroIntero);
        return editor;
    }
};

} // namespace

TF_Gestione_Azienda_Nr_Dip::TF_Gestione_Azienda_Nr_Dip(QWidget *parent, const records::TR_Azi_Nr_Dip &numero)
    : DialogoConferma(parent, u"SB_Conferma"_qs, u"SB_Annulla"_qs)
    , MLE_Anno(CreaCampo(this, u"MLE_Anno"_qs, 4))
    , MLCB_Stabilimento(new core::TML_ComboBox(this))
    , ASG_Dati(new QTableWidget(2, 2, this))
{
    setObjectName(u"F_Gestione_Azienda_Nr_Dip"_qs);
    setWindowTitle(u"Nr. Dipendenti (ai fini Allegato 3B)"_qs);
    MLCB_Stabilimento->setObjectName(u"MLCB_Stabilimento"_qs);
    ASG_Dati->setObjectName(u"ASG_Dati"_qs);
    core::ApplicaFiltroTasti(MLE_Anno, core::FiltroTasti::NumeroIntero);
    ASG_Dati->setHorizontalHeaderLabels({u"Maschi"_qs, u"Femmine"_qs});
    ASG_Dati->setVerticalHeaderLabels({u"Numero Dip. al 30/06"_qs, u"Numero Dip. al 31/12"_qs});
    ASG_Dati->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ASG_Dati->setItemDelegate(new EditorConteggi(ASG_Dati));

    records::TRL_Azi_Stabilimento stabilimenti(numero.GetDatabase());
    if (const core::Esito e = records::PopolaCombo(stabilimenti, MLCB_Stabilimento, numero.GetCOD_AZI(),
                                                   records::PrimaVoceStabilimenti::Nessuna, StabilimentiDelleSchede);
        !e)
        core::Errore(e.messaggio, e.dettagli);

    MLE_Anno->setText(QString::number(numero.GetANNO()));
    MLCB_Stabilimento->setCurrentIndex(
        numero.GetCOD_STAB() == 0 ? -1 : core::CercaOggettoCombo(MLCB_Stabilimento, numero.GetCOD_STAB()));
    const int valori[2][2] = {{numero.GetM_30_06(), numero.GetF_30_06()}, {numero.GetM_31_12(), numero.GetF_31_12()}};
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto *cella = new QTableWidgetItem(QString::number(valori[r][c]));
            cella->setTextAlignment(Qt::AlignCenter);
            ASG_Dati->setItem(r, c, cella);
            evidenzia(r, c);
        }
    }
    connect(ASG_Dati, &QTableWidget::cellChanged, this, &TF_Gestione_Azienda_Nr_Dip::evidenzia);

    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(u"Anno"_qs, this), 0, 0);
    griglia->addWidget(MLE_Anno, 0, 1);
    griglia->addWidget(new QLabel(u"Stabilimento"_qs, this), 1, 0);
    griglia->addWidget(MLCB_Stabilimento, 1, 1);
    griglia->addWidget(ASG_Dati, 2, 0, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    resize(480, 240);
    InstradaTasti({MLE_Anno, MLCB_Stabilimento, ASG_Dati});
}

void TF_Gestione_Azienda_Nr_Dip::evidenzia(int riga, int colonna)
{
    QTableWidgetItem *cella = ASG_Dati->item(riga, colonna);
    if (!cella)
        return;
    QFont font = cella->font();
    const bool grassetto = core::ConvertiStringaIntero(cella->text()) > 0;
    if (font.bold() == grassetto)
        return;
    font.setBold(grassetto);
    cella->setFont(font);
}

void TF_Gestione_Azienda_Nr_Dip::Leggi(records::TR_Azi_Nr_Dip &numero) const
{
    auto conta = [this](int r, int c) {
        const QTableWidgetItem *cella = ASG_Dati->item(r, c);
        return cella ? core::ConvertiStringaIntero(cella->text()) : 0;
    };
    numero.SetANNO(core::ConvertiStringaIntero(MLE_Anno->text()));
    numero.SetM_30_06(conta(kRigaGiugno, kMaschi));
    numero.SetF_30_06(conta(kRigaGiugno, kFemmine));
    numero.SetM_31_12(conta(kRigaDicembre, kMaschi));
    numero.SetF_31_12(conta(kRigaDicembre, kFemmine));
    const QVariant sito = core::GetOggettoSelezionato(MLCB_Stabilimento);
    numero.SetCOD_STAB(sito.isValid() ? sito.toInt() : 0);
}

void TF_Gestione_Azienda_Nr_Dip::I_ConfermaClick()
{
    if (MLE_Anno->text().isEmpty() || MLE_Anno->text() == u"0") {
        core::Informa(u"Anno non impostato.\r\n"_qs);
        return;
    }
    if (MLCB_Stabilimento->currentIndex() < 0
        && core::MostraMessaggio(u"Stabilimento non impostato.\r\nVuoi continuare ugualmente?"_qs,
                                 {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
               != core::mbSi)
        return;
    accept();
}

bool ApriNrDipendentiAzienda(records::TR_Azi_Nr_Dip &numero, QWidget *parent)
{
    TF_Gestione_Azienda_Nr_Dip dialogo(parent, numero);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Leggi(numero);
    return true;
}

} // namespace vorkan::forms
