/*
 * Holds a grid as rows of cells, where a cell maps item roles to values, and serves it to Qt views
 * and to code that works by row and column. Every row is created with as many cells as there are
 * headings, and changing the headings drops the rows. Cell access goes through cella(), which
 * checks the range, and changes are announced with the model signals that views rely on. Sorting
 * moves whole rows, so colours, dates and other roles travel with the text.
 */
#include "services/modellogriglia.h"

#include "core/base/date.h"

#include <algorithm>
#include <numeric>

namespace vorkan::services {

TModelloGriglia::TModelloGriglia(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void TModelloGriglia::ImpostaIntestazione(const QString &titolo, const QStringList &colonne)
{
    beginResetModel();
    m_titolo = titolo;
    m_colonne = colonne;
    // The old rows have the width of the old headings, so they cannot stay. The print title is
    // left as it was.
    m_righe.clear();
    // -1 means that no sort column is recorded.
    m_colonnaOrdine = -1;
    m_versoOrdine = Qt::AscendingOrder;
    endResetModel();
}

void TModelloGriglia::Svuota()
{
    if (m_righe.empty())
        return;
    beginResetModel();
    m_righe.clear();
    endResetModel();
}

int TModelloGriglia::AggiungiRiga()
{
    const int r = int(m_righe.size());
    beginInsertRows({}, r, r);
    // Constructs the row with one empty cell for each heading.
    m_righe.emplace_back(size_t(m_colonne.size()));
    endInsertRows();
    return r;
}

// The position must lie between 0 and rowCount(); the latter appends. It is not checked here,
// unlike in RimuoviRiga.
void TModelloGriglia::InserisciRiga(int riga)
{
    beginInsertRows({}, riga, riga);
    m_righe.insert(m_righe.begin() + riga, std::vector<Cella>(size_t(m_colonne.size())));
    endInsertRows();
}

void TModelloGriglia::RimuoviRiga(int riga)
{
    if (riga < 0 || riga >= rowCount())
        return;
    beginRemoveRows({}, riga, riga);
    m_righe.erase(m_righe.begin() + riga);
    endRemoveRows();
}

void TModelloGriglia::AssicuraRigaVuota()
{
    if (m_righe.empty())
        (void)AggiungiRiga();
}

// Only the display text counts: a row with nothing but colours is empty, and so is one outside the
// grid.
bool TModelloGriglia::RigaVuota(int riga) const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!Testo(riga, c).isEmpty())
            return false;
    return true;
}

// Returns nullptr outside the grid, which makes reads there yield an invalid value and writes do
// nothing. The pointer holds only until rows are added, removed or sorted.
TModelloGriglia::Cella *TModelloGriglia::cella(int riga, int colonna)
{
    if (riga < 0 || riga >= rowCount() || colonna < 0 || colonna >= columnCount())
        return nullptr;
    return &m_righe[size_t(riga)][size_t(colonna)];
}

const TModelloGriglia::Cella *TModelloGriglia::cella(int riga, int colonna) const
{
    return const_cast<TModelloGriglia *>(this)->cella(riga, colonna);
}

QString TModelloGriglia::Testo(int riga, int colonna) const { return Dato(riga, colonna, Qt::DisplayRole).toString(); }

void TModelloGriglia::ImpostaTesto(int riga, int colonna, const QString &testo)
{
    ImpostaDato(riga, colonna, Qt::DisplayRole, testo);
}

// Stores the date twice: as text for display and under RuoloData for sorting, since as text
// "31/12/2024" would come after "01/01/2025". A zero date clears both.
void TModelloGriglia::ImpostaData(int riga, int colonna, const QDate &data)
{
    const bool vuota = core::IsDataZero(data);
    ImpostaTesto(riga, colonna, vuota ? QString() : data.toString(u"dd/MM/yyyy"_qs));
    ImpostaDato(riga, colonna, RuoloData, vuota ? QVariant() : QVariant(data));
}

QVariant TModelloGriglia::Dato(int riga, int colonna, int ruolo) const
{
    const Cella *c = cella(riga, colonna);
    return c ? c->value(ruolo) : QVariant();
}

void TModelloGriglia::ImpostaDato(int riga, int colonna, int ruolo, const QVariant &valore)
{
    Cella *c = cella(riga, colonna);
    if (!c)
        return;
    // An invalid value removes the role, while an empty string is valid and is stored.
    if (valore.isValid())
        c->insert(ruolo, valore);
    else
        c->remove(ruolo);
    const QModelIndex i = index(riga, colonna);
    emit dataChanged(i, i, {ruolo});
}

void TModelloGriglia::CopiaCelle(int riga, const TModelloGriglia &origine, int rigaOrigine, int da, int a)
{
    for (int colonna = da; colonna <= a; ++colonna) {
        Cella *c = cella(riga, colonna);
        if (!c)
            continue;
        // The whole cell is replaced with all its roles; where the source has no such cell, the
        // target is emptied.
        const Cella *o = origine.cella(rigaOrigine, colonna);
        *c = o ? *o : Cella();
    }
    // One signal covers the whole range, with the columns clamped to the grid.
    if (da <= a && riga >= 0 && riga < rowCount())
        emit dataChanged(index(riga, std::max(da, 0)), index(riga, std::min(a, columnCount() - 1)));
}

void TModelloGriglia::OrdinaPerColonne(const QList<QPair<int, Qt::SortOrder>> &chiavi)
{
    // Gives a negative, zero or positive result: by date if either cell has one, else by number if
    // both texts are whole numbers, so 9 comes before 10, else as text without regard to case. A
    // column outside the grid counts as equal.
    auto confronta = [&](const std::vector<Cella> &a, const std::vector<Cella> &b, int colonna) {
        if (colonna < 0 || colonna >= columnCount())
            return 0;
        const Cella &x = a[size_t(colonna)];
        const Cella &y = b[size_t(colonna)];
        const QDate dx = x.value(RuoloData).toDate(), dy = y.value(RuoloData).toDate();
        // An invalid QDate is less than any valid one, so cells without a date come first in
        // ascending order.
        if (dx.isValid() || dy.isValid())
            return dx == dy ? 0 : (dx < dy ? -1 : 1);
        bool okx = false, oky = false;
        const qint64 nx = x.value(Qt::DisplayRole).toString().toLongLong(&okx);
        const qint64 ny = y.value(Qt::DisplayRole).toString().toLongLong(&oky);
        if (okx && oky)
            return nx == ny ? 0 : (nx < ny ? -1 : 1);
        return QString::compare(x.value(Qt::DisplayRole).toString(), y.value(Qt::DisplayRole).toString(),
                                Qt::CaseInsensitive);
    };
    std::vector<int> ordine(m_righe.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    // Sorts row numbers, not rows, because the old positions are needed below. Being stable, it
    // leaves rows equal in all keys in their previous order.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        for (const auto &[colonna, verso] : chiavi) {
            const int c = confronta(m_righe[size_t(a)], m_righe[size_t(b)], colonna);
            if (c != 0)
                return verso == Qt::AscendingOrder ? c < 0 : c > 0;
        }
        return false;
    });
    // Only the first key is recorded as the sort column; with no keys the recorded one stays.
    if (!chiavi.isEmpty())
        ImpostaOrdine(chiavi.first().first, chiavi.first().second);
    // Must be emitted before the rows move, so that views can save their persistent indexes.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> posizione(ordine.size());
    std::vector<std::vector<Cella>> righe;
    righe.reserve(ordine.size());
    for (size_t i = 0; i < ordine.size(); ++i) {
        // The inverse of ordine, from old row to new: with ordine 2, 0, 1 it becomes 1, 2, 0, so
        // old row 0 is now row 1.
        posizione[size_t(ordine[i])] = int(i);
        righe.push_back(std::move(m_righe[size_t(ordine[i])]));
    }
    m_righe = std::move(righe);
    // A selected or current cell stays on its row wherever the row went.
    const QModelIndexList prima = persistentIndexList();
    QModelIndexList dopo;
    dopo.reserve(prima.size());
    for (const QModelIndex &i : prima)
        dopo.append(index(posizione[size_t(i.row())], i.column()));
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TModelloGriglia::sort(int colonna, Qt::SortOrder ordine) { OrdinaPerColonne({{colonna, ordine}}); }

void TModelloGriglia::ImpostaOrdine(int colonna, Qt::SortOrder verso)
{
    m_colonnaOrdine = colonna;
    m_versoOrdine = verso;
}

int TModelloGriglia::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_righe.size()); }

int TModelloGriglia::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_colonne.size());
}

QVariant TModelloGriglia::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid())
        return {};
    // Editing and display share one stored value; setData maps the role the same way.
    if (ruolo == Qt::EditRole)
        ruolo = Qt::DisplayRole;
    return Dato(indice.row(), indice.column(), ruolo);
}

bool TModelloGriglia::setData(const QModelIndex &indice, const QVariant &valore, int ruolo)
{
    if (!indice.isValid())
        return false;
    ImpostaDato(indice.row(), indice.column(), ruolo == Qt::EditRole ? int(Qt::DisplayRole) : ruolo, valore);
    return true;
}

void TModelloGriglia::ImpostaTitoloStampa(const QString &titolo, int dimensioneCarattere, int altezzaInRighe)
{
    m_titoloStampa = titolo;
    m_dimensioneTitolo = dimensioneCarattere;
    m_altezzaTitolo = altezzaInRighe;
    // Until this is set, headerData answers none of the print roles, RuoloSenzaIntestazione
    // included.
    m_conTitoloStampa = true;
}

QVariant TModelloGriglia::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal || sezione < 0 || sezione >= columnCount())
        return {};
    if (ruolo == Qt::DisplayRole)
        return m_colonne.at(sezione);
    // The print settings belong to the whole grid and are carried by the first section only.
    if (sezione != 0 || !m_conTitoloStampa)
        return {};
    switch (ruolo) {
    case RuoloTitoloStampa:
        return m_titoloStampa;
    case RuoloDimensioneCarattere:
        return m_dimensioneTitolo;
    case RuoloSenzaIntestazione:
        return m_senzaIntestazione;
    case RuoloAltezzaTitolo:
        return m_altezzaTitolo;
    default:
        return {};
    }
}

ColoreRiga ColoraRigheGriglia(int riga, int colonna, int colonnaGrassetto)
{
    // Counted as the grids with two header rows count them: the first data row is row 2.
    const int rigaGriglia = riga + 2;
    // Data row 0 counts as 2 and gets the tinted background, row 1 counts as 3 and gets white.
    return ColoreRiga{rigaGriglia % 2 == 1 ? 0xFFFFFFu : 0xF1F5FAu, colonna == colonnaGrassetto};
}

// The colours are stored in the cells and move with them, so after a sort the stripes need a new
// call.
void ColoraRigheModello(TModelloGriglia &g, int colonnaGrassetto)
{
    for (int r = 0; r < g.rowCount(); ++r) {
        for (int c = 0; c < g.columnCount(); ++c) {
            // The helper counts rows below two header rows; these grids have one.
            const ColoreRiga colore = ColoraRigheGriglia(r - 1, c, colonnaGrassetto);
            g.ImpostaDato(r, c, RuoloColore, colore.rgb);
            if (colore.grassetto)
                g.ImpostaDato(r, c, RuoloGrassetto, true);
        }
    }
}

} // namespace vorkan::services
