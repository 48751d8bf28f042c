/*
 * Holds a tree of companies, employees and documents in a flat vector, where a node's number is
 * its position and also the internal id of its QModelIndex. A search calls Ricomincia, adds
 * parents before their children and ends with Completa, which swaps the new tree in. Views then
 * read through index, parent and data, while ticks go out as SpuntaChiesta and come back through
 * ImpostaStato.
 */
#include "documents/output/selezione/modelloalberodocumenti.h"

namespace vorkan::documents {

// Relies on the enum placing each chosen document state just before its unchosen twin: from 4 or 5
// the base is 4, so chosen gives 4 and not chosen 5. It holds for document states only, 2 to 7.
int StatiNodoDocumenti::StatoDi(int stato, bool scelto)
{
    const int base = stato - (IsScelto(stato) ? 0 : 1); // the chosen one of the kind
    return scelto ? base : base + 1;
}

void ModelloAlberoDocumenti::Ricomincia()
{
    m_nuovi.clear();
    m_nuoveRadici.clear();
}

// Node numbers and indexes taken from the old tree mean nothing after this. The vectors are
// cleared because a moved-from vector has no guaranteed content.
void ModelloAlberoDocumenti::Completa()
{
    beginResetModel();
    m_nodi = std::move(m_nuovi);
    m_radici = std::move(m_nuoveRadici);
    m_nuovi.clear();
    m_nuoveRadici.clear();
    endResetModel();
}

// The parent number refers to the tree being filled. fratelli points into m_nuovi, so it must be
// finished with before the push_back there, which may reallocate and leave it dangling.
int ModelloAlberoDocumenti::Nuova(int padre, Voce &&voce)
{
    const int nodo = int(m_nuovi.size());
    std::vector<int> &fratelli = padre < 0 ? m_nuoveRadici : m_nuovi[size_t(padre)].figli;
    voce.padre = padre;
    voce.riga = int(fratelli.size());
    fratelli.push_back(nodo);
    m_nuovi.push_back(std::move(voce));
    return nodo;
}

int ModelloAlberoDocumenti::Aggiungi(int padre, const QString &testo, int stato, int inServizio)
{
    Voce v;
    v.testo = testo;
    v.stato = stato;
    v.inServizio = inServizio;
    return Nuova(padre, std::move(v));
}

int ModelloAlberoDocumenti::AggiungiDocumento(int padre, const QString &percorso, qsizetype inizioTesto, int stato)
{
    Voce v;
    v.percorso = percorso;
    v.inizioTesto = inizioTesto;
    v.stato = stato;
    return Nuova(padre, std::move(v));
}

QString ModelloAlberoDocumenti::Testo(int nodo) const
{
    const Voce &v = m_nodi[size_t(nodo)];
    // Documents store the path once and cut the label from it: "C:/A/B.pdf" with inizioTesto 5
    // shows "B.pdf".
    return IsDocumento(v.stato) ? v.percorso.mid(v.inizioTesto) : v.testo;
}

// With avvisa false the views keep showing the old mark until AvvisaStati runs, which suits
// changes to many nodes.
void ModelloAlberoDocumenti::ImpostaStato(int nodo, int stato, bool avvisa)
{
    m_nodi[size_t(nodo)].stato = stato;
    if (avvisa) {
        const QModelIndex i = Indice(nodo);
        emit dataChanged(i, i, {Qt::CheckStateRole, RuoloStato});
    }
}

// Starts at -1 because Figli answers that with the top-level nodes, which have no parent node of
// their own.
void ModelloAlberoDocumenti::AvvisaStati()
{
    // One notice per run of siblings rather than one per node.
    for (int nodo = -1; nodo < int(m_nodi.size()); ++nodo) {
        const std::vector<int> &figli = Figli(nodo);
        if (!figli.empty())
            emit dataChanged(Indice(figli.front()), Indice(figli.back()), {Qt::CheckStateRole, RuoloStato});
    }
}

std::vector<int> ModelloAlberoDocumenti::Documenti() const
{
    std::vector<int> elenco;
    // Depth-first walk with an explicit stack. Nodes are pushed in reverse so that the first
    // sibling is popped first and the result follows the order on screen, including moves made by
    // Sposta.
    std::vector<int> pila(m_radici.rbegin(), m_radici.rend());
    while (!pila.empty()) {
        const int nodo = pila.back();
        pila.pop_back();
        const Voce &v = m_nodi[size_t(nodo)];
        if (IsDocumento(v.stato))
            elenco.push_back(nodo);
        pila.insert(pila.end(), v.figli.rbegin(), v.figli.rend());
    }
    return elenco;
}

// Trades places with the neighbour and keeps both node numbers; only riga changes, and it must
// match the position because Indice builds on it. Moving row 1 down gives Qt destination 3, moving
// it up gives 0; a destination of 2 would be refused as no move.
bool ModelloAlberoDocumenti::Sposta(int nodo, int verso)
{
    const int padre = Padre(nodo);
    std::vector<int> &fratelli = padre < 0 ? m_radici : m_nodi[size_t(padre)].figli;
    const int i = m_nodi[size_t(nodo)].riga, j = i + verso;
    if (j < 0 || j >= int(fratelli.size()))
        return false;
    const QModelIndex p = Indice(padre);
    // Qt names the destination as the row the node goes before, counted before the move.
    beginMoveRows(p, i, i, p, verso > 0 ? j + 1 : j);
    std::swap(fratelli[size_t(i)], fratelli[size_t(j)]);
    m_nodi[size_t(fratelli[size_t(i)])].riga = i;
    m_nodi[size_t(fratelli[size_t(j)])].riga = j;
    endMoveRows();
    return true;
}

QModelIndex ModelloAlberoDocumenti::Indice(int nodo) const
{
    return nodo < 0 ? QModelIndex() : createIndex(m_nodi[size_t(nodo)].riga, 0, quintptr(nodo));
}

QModelIndex ModelloAlberoDocumenti::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const std::vector<int> &figli = Figli(Nodo(parent));
    return row < int(figli.size()) ? createIndex(row, 0, quintptr(figli[size_t(row)])) : QModelIndex();
}

QModelIndex ModelloAlberoDocumenti::parent(const QModelIndex &child) const
{
    // A top-level node has parent -1, which Indice turns into the invalid index Qt expects for the
    // root.
    return child.isValid() ? Indice(Padre(Nodo(child))) : QModelIndex();
}

int ModelloAlberoDocumenti::rowCount(const QModelIndex &parent) const
{
    return parent.column() > 0 ? 0 : int(Figli(Nodo(parent)).size());
}

int ModelloAlberoDocumenti::columnCount(const QModelIndex &) const { return 1; }

bool ModelloAlberoDocumenti::hasChildren(const QModelIndex &parent) const { return rowCount(parent) > 0; }

QVariant ModelloAlberoDocumenti::data(const QModelIndex &index, int role) const
{
    const int nodo = Nodo(index);
    if (nodo < 0)
        return {};
    const Voce &v = m_nodi[size_t(nodo)];
    switch (role) {
    case Qt::DisplayRole:
        return Testo(nodo);
    case Qt::CheckStateRole:
        return IsDocumento(v.stato) ? QVariant(IsScelto(v.stato) ? Qt::Checked : Qt::Unchecked) : QVariant();
    case RuoloStato:
        return v.stato;
    case RuoloPercorso:
        return IsDocumento(v.stato) ? QVariant(v.percorso) : QVariant();
    case RuoloInServizio:
        // Zero stands for not given and yields no value, as do nodes that are not employees.
        return v.stato == Dipendente && v.inServizio ? QVariant(v.inServizio) : QVariant();
    default:
        return {};
    }
}

bool ModelloAlberoDocumenti::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int nodo = Nodo(index);
    if (role != Qt::CheckStateRole || nodo < 0 || !IsDocumento(StatoNodo(nodo)))
        return false;
    // Asks only when the wanted mark differs from the current one. Nothing is stored here; the
    // mark changes once ImpostaStato is called.
    if ((value.toInt() == Qt::Checked) != IsScelto(StatoNodo(nodo)))
        emit SpuntaChiesta(nodo);
    return true;
}

Qt::ItemFlags ModelloAlberoDocumenti::flags(const QModelIndex &index) const
{
    const int nodo = Nodo(index);
    if (nodo < 0)
        return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return IsDocumento(StatoNodo(nodo)) ? f | Qt::ItemIsUserCheckable : f;
}

} // namespace vorkan::documents
