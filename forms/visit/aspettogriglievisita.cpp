#include "forms/visit/aspettogriglievisita.h"

#include "services/modellogriglia.h"

#include <QBrush>
#include <QFont>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <array>
#include <initializer_list>

namespace vorkan::forms {

namespace {

struct AspettoGriglia {
    const char16_t *griglia;
    bool alterna;             // rows white and light by their place
    int grassetto;            // the bold column, -1 for none
    std::array<int, 2> segni; // columns centred and bold, -1 for none
};

constexpr AspettoGriglia kAspetti[] = {
    {u"ASG_Allergie", true, 0, {-1, -1}},
    {u"ASG_Cancerogeni", true, 0, {-1, -1}},
    {u"ASG_SostanzeStupefacenti", true, 0, {-1, -1}},
    {u"ASG_Vaccinazioni", true, 0, {-1, -1}},
    {u"ASG_MalattieProfessionali", true, 0, {-1, -1}},
    {u"ASG_Infortuni", true, 0, {-1, -1}},
    {u"ASG_DiagPri", true, 0, {-1, -1}},
    {u"ASG_PrgSrvSan", true, 0, {-1, -1}},
    {u"ASG_Protezioni", true, 0, {-1, -1}},
    {u"ASG_Rischi", true, 0, {6, 7}},
    {u"ASG_AnamnesiLavorativa", true, -1, {-1, -1}},
    {u"ASG_AccInt", false, 1, {-1, -1}},
};

// The grids whose double click opens the row's edit command.
constexpr const char16_t *kConDoppioClic[] = {u"ASG_Allergie",  u"ASG_AnamnesiLavorativa", u"ASG_Cancerogeni",
                                              u"ASG_PrgSrvSan", u"ASG_Protezioni",         u"ASG_Rischi",
                                              u"ASG_AccInt",    u"ASG_Dip_Documenti"};

const AspettoGriglia *AspettoDi(const QTableWidget *griglia)
{
    const QString nome = griglia->objectName();
    for (const AspettoGriglia &a : kAspetti)
        if (nome == QStringView(a.griglia))
            return &a;
    return nullptr;
}

// Opens an editor only in the given columns.
class DelegatoColonneModificabili final : public QStyledItemDelegate
{
public:
    DelegatoColonneModificabili(std::initializer_list<int> colonne, QObject *parent)
        : QStyledItemDelegate(parent)
        , m_colonne(colonne)
    { }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &opzione,
                          const QModelIndex &indice) const override
    {
        return m_colonne.contains(indice.column()) ? QStyledItemDelegate::createEditor(parent, opzione, indice)
                                                   : nullptr;
    }

private:
    QList<int> m_colonne;
};

} // namespace

void ColoraGrigliaVisita(QTableWidget *griglia)
{
    const AspettoGriglia *a = griglia ? AspettoDi(griglia) : nullptr;
    if (!a)
        return;
    // The cells' roles are set with the model quiet and each changed row told once: each
    // setter told the views and the window's change watch on its own, a quarter of the
    // visit's opening. A row at a time, so that a sorting grid re-sorts nothing it did not.
    QAbstractItemModel *modello = griglia->model();
    const int colonne = griglia->columnCount();
    for (int r = 0; r < griglia->rowCount(); ++r) {
        bool cambiata = false;
        {
            const QSignalBlocker quieto(modello);
            const auto imposta = [&](QTableWidgetItem *cella, int ruolo, const QVariant &valore) {
                if (cella->data(ruolo) != valore) {
                    cella->setData(ruolo, valore);
                    cambiata = true;
                }
            };
            for (int c = 0; c < colonne; ++c) {
                QTableWidgetItem *cella = griglia->item(r, c);
                if (!cella)
                    continue;
                // The helper counts rows below two header rows; these grids have one.
                const services::ColoreRiga colore = services::ColoraRigheGriglia(r - 1, c, a->grassetto);
                if (a->alterna)
                    imposta(cella, Qt::BackgroundRole, QBrush(QColor::fromRgb(colore.rgb)));
                const bool segno = c == a->segni[0] || c == a->segni[1];
                QFont f = cella->font();
                f.setBold(colore.grassetto || segno);
                imposta(cella, Qt::FontRole, f);
                if (segno)
                    imposta(cella, Qt::TextAlignmentRole, int(Qt::AlignCenter));
            }
        }
        if (cambiata)
            emit modello->dataChanged(modello->index(r, 0), modello->index(r, colonne - 1),
                                      {Qt::BackgroundRole, Qt::FontRole, Qt::TextAlignmentRole});
    }
}

bool ModificaConDoppioClic(const QTableWidget *griglia)
{
    if (!griglia)
        return false;
    const QString nome = griglia->objectName();
    for (const char16_t *n : kConDoppioClic)
        if (nome == QStringView(n))
            return true;
    return false;
}

void PreparaGrigliaVisita(QTableWidget *griglia)
{
    if (!griglia)
        return;
    if (griglia->objectName() == u"ASG_Esaus")
        griglia->setItemDelegate(new DelegatoColonneModificabili({2, 3}, griglia));
    else if (griglia->objectName() == u"ASG_Dip_Documenti")
        griglia->setItemDelegateForColumn(4, new DelegatoAllineatoADestra(griglia));
}

void DelegatoAllineatoADestra::initStyleOption(QStyleOptionViewItem *opzione, const QModelIndex &indice) const
{
    QStyledItemDelegate::initStyleOption(opzione, indice);
    opzione->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}

} // namespace vorkan::forms
