/*
 * Builds a one-column list of the tariffs and turns a chosen row into a tariff key. The
 * constructor stores a negative key in each row's user data, and both handlers read the key from
 * there, not from the text. The toolbar handler opens the editor and leaves the list open, while a
 * double click records the key and accepts the dialog. ScegliTariffario runs the list modally and
 * hands the recorded key to its caller.
 */
#include "billing/widgets/f_prezziario_lista_123.h"

#include "billing/prezziario.h"
#include "billing/widgets/f_gestione_prezziario_lista.h"
#include "forms/registry/campiform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::billing {

TF_Prezziario_Lista_123::TF_Prezziario_Lista_123(int tipo, bool gestione, QWidget *parent)
    : DialogoBase(parent)
    , m_tipo(tipo)
{
    setObjectName(u"F_Prezziario_Lista_123"_qs);
    setWindowTitle(u"Gestione Tariffari"_qs);
    resize(360, 260);
    P_Top = new QWidget(this);
    P_Top->setObjectName(u"P_Top"_qs);
    PSB_Modifica = core::CreaPulsante(P_Top, u"PSB_Modifica"_qs, u"&Modifica"_qs);
    PSB_Esci = core::CreaPulsante(P_Top, u"PSB_Esci"_qs, u"&Esci"_qs);
    auto *barra = new QHBoxLayout(P_Top);
    barra->setContentsMargins(0, 0, 0, 0);
    barra->addWidget(PSB_Modifica);
    barra->addWidget(PSB_Esci);
    barra->addStretch();
    P_Top->setVisible(gestione);

    ASG_Tariffari = forms::CreaGrigliaElenco(this, u"ASG_Tariffari"_qs, {u"Descrizione"_qs});
    ASG_Tariffari->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The key is the row's position made negative: n = 3 fills row 2 and stores -3. Inserting at n
    // - 1 appends, so the rows stay in key order.
    for (int n = 1; n <= kTariffari; ++n) {
        ASG_Tariffari->insertRow(n - 1);
        forms::ScriviCella(ASG_Tariffari, n - 1, 0, NomeTariffario(-n));
        ASG_Tariffari->item(n - 1, 0)->setData(Qt::UserRole, -n);
    }
    ASG_Tariffari->selectRow(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(P_Top);
    layout->addWidget(ASG_Tariffari);

    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_Prezziario_Lista_123::PSB_ModificaClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::accept);
    connect(ASG_Tariffari, &QTableWidget::cellDoubleClicked, this, [this](int riga, int) { ASG_TariffariDblClick(riga); });
}

void TF_Prezziario_Lista_123::PSB_ModificaClick()
{
    // currentRow() is -1 when there is no current cell; the first row then stands in, so item() is
    // not asked for row -1.
    const int riga = std::max(ASG_Tariffari->currentRow(), 0);
    ApriTariffario(ASG_Tariffari->item(riga, 0)->data(Qt::UserRole).toInt(), m_tipo, this);
}

void TF_Prezziario_Lista_123::ASG_TariffariDblClick(int riga)
{
    if (riga < 0 || riga >= ASG_Tariffari->rowCount())
        return;
    m_scelto = ASG_Tariffari->item(riga, 0)->data(Qt::UserRole).toInt();
    accept();
}

bool ScegliTariffario(int tipo, int &tariffario, bool gestione, QWidget *parent)
{
    tariffario = -1;
    TF_Prezziario_Lista_123 finestra(tipo, gestione, parent);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    tariffario = finestra.Scelto();
    return true;
}

} // namespace vorkan::billing
