/*
 * Edits the vaccinations of one job role in a two-column grid, vaccine and obligation, whose cells
 * open drop-down editors. CaricaRighe fills the grid from the stored rows, Controlla refuses
 * half-filled rows, and Righe turns the complete ones into codes for writing. The last two apply
 * the same test of empty cells, so a row that passes Controlla is either written whole or left
 * out.
 */
#include "forms/registry/f_mansioni_vaccinazioni_singolo.h"

#include "core/ui/delegatoelenco.h"
#include "forms/registry/griglieprotocollo.h"
#include "forms/registry/righemansione.h"
#include "forms/registry/voci.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// Tab past the last cell appends a row and goes on to its first cell.
class GrigliaAccodante final : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

protected:
    QModelIndex moveCursor(CursorAction azione, Qt::KeyboardModifiers modificatori) override
    {
        const QModelIndex corrente = currentIndex();
        // Only a forward move from the bottom right cell adds a row. With 3 rows and the cursor on
        // (2, 1), insertRow(3) makes a fourth and the cursor goes to (3, 0).
        if (azione == MoveNext && corrente.isValid() && corrente.row() == rowCount() - 1
            && corrente.column() == columnCount() - 1) {
            insertRow(rowCount());
            return model()->index(rowCount() - 1, 0);
        }
        return QTableWidget::moveCursor(azione, modificatori);
    }
};

} // namespace

TF_Mansioni_Vaccinazioni_Singolo::TF_Mansioni_Vaccinazioni_Singolo(int mansione, QWidget *parent)
    : DialogoRigheMansione(services::TipoRigheMansione::Vaccinazioni, mansione, parent)
    , ASG_Vaccinazioni(new GrigliaAccodante(1, 2, this))
{
    setObjectName(u"F_Mansioni_Vaccinazioni_Singolo"_qs);
    setWindowTitle(u"Mansione -> Vaccinazioni"_qs);
    resize(520, 360);
    ASG_Vaccinazioni->setObjectName(u"ASG_Vaccinazioni"_qs);
    // The column order is fixed: the delegates, Controlla and Righe all take column 0 as the
    // vaccine and column 1 as the obligation.
    ASG_Vaccinazioni->setHorizontalHeaderLabels({u"Vaccinazione"_qs, u"Obbligatorietà"_qs});
    ASG_Vaccinazioni->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ASG_Vaccinazioni->verticalHeader()->hide();
    ASG_Vaccinazioni->setMinimumSize(400, 200);
    ASG_Vaccinazioni->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                                      | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Each editor offers its column's list afresh.
    ASG_Vaccinazioni->setItemDelegateForColumn(
        0, new core::DelegatoElenco(ASG_Vaccinazioni, VociVaccinazioni, u"EditorVaccinazione"_qs));
    ASG_Vaccinazioni->setItemDelegateForColumn(
        1, new core::DelegatoElenco(ASG_Vaccinazioni, VociObblighiVaccinali, u"EditorObbligatorieta"_qs));
    Corpo()->addWidget(ASG_Vaccinazioni, 1);
    InstradaTasti({ASG_Vaccinazioni});
}

bool TF_Mansioni_Vaccinazioni_Singolo::CaricaRighe()
{
    const auto righe = CaricaVaccinazioniMansione(MansionePassata());
    if (!righe)
        return false;
    RiempiGriglia(ASG_Vaccinazioni, *righe);
    return true;
}

QString TF_Mansioni_Vaccinazioni_Singolo::Controlla() const
{
    QString errori;
    if (Mansione() == 0)
        errori += u"Mansione non impostata.\r\n"_qs;
    // The two tests differ only when exactly one cell of the row is empty. The loop stops at the
    // first such row, so the message appears once however many there are.
    for (int r = 0; r < ASG_Vaccinazioni->rowCount(); ++r)
        if (TestoCella(ASG_Vaccinazioni, r, 0).isEmpty() != TestoCella(ASG_Vaccinazioni, r, 1).isEmpty()) {
            errori += u"Vaccinazioni non impostate.\r\n"_qs;
            break;
        }
    return errori;
}

services::RigheProtocolloMansione TF_Mansioni_Vaccinazioni_Singolo::Righe() const
{
    services::RigheProtocolloMansione righe;
    // Rows with both cells empty, such as one just added with Tab, are skipped here without a
    // warning.
    for (int r = 0; r < ASG_Vaccinazioni->rowCount(); ++r)
        if (!TestoCella(ASG_Vaccinazioni, r, 0).isEmpty() && !TestoCella(ASG_Vaccinazioni, r, 1).isEmpty())
            righe.vaccinazioni.append({CodiceCella(ASG_Vaccinazioni, r, 0), CodiceCella(ASG_Vaccinazioni, r, 1)});
    return righe;
}

bool ModificaVaccinazioniMansione(int &mansione, QWidget *parent)
{
    return ModificaRigheMansione<TF_Mansioni_Vaccinazioni_Singolo>(mansione, parent);
}

} // namespace vorkan::forms
