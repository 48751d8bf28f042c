#pragma once

#include <QAbstractItemModel>
#include <QString>

#include <vector>

namespace vorkan::documents {

// What a node of the document selection's tree is, and for documents whether it is chosen,
// with the roles that hand it out.
struct StatiNodoDocumenti {
    enum Stato {
        Dipendente = 1,
        WordScelto = 2,
        Word = 3,
        PdfScelto = 4,
        Pdf = 5,
        AltroScelto = 6,
        Altro = 7,
        Azienda = 8
    };
    static constexpr int RuoloStato = Qt::UserRole;
    static constexpr int RuoloPercorso = Qt::UserRole + 1;
    static constexpr int RuoloInServizio = Qt::UserRole + 2; // employees: 1 in service today, else 2

    static bool IsDocumento(int stato) { return stato >= WordScelto && stato <= Altro; }
    static bool IsScelto(int stato) { return stato == WordScelto || stato == PdfScelto || stato == AltroScelto; }
    // The state of the same kind, chosen or not.
    static int StatoDi(int stato, bool scelto);
};

// The tree of companies, employees and documents of the selection, held as plain nodes: a
// search of thousands of folders fills it with one reset, and the view asks only for the rows
// it lays out. Nodes are named by their number, which stays while the tree lives.
class ModelloAlberoDocumenti final : public QAbstractItemModel, public StatiNodoDocumenti
{
    Q_OBJECT
public:
    using QAbstractItemModel::QAbstractItemModel;

    // A new tree is filled apart, while the view keeps showing the old one (the progress
    // dialog lets it paint), and takes the old one's place at Completa in one reset.
    void Ricomincia();
    // A node of the new tree under padre (-1: at the top), shown as testo; its number.
    int Aggiungi(int padre, const QString &testo, int stato, int inServizio = 0);
    // A document of the new tree under padre, shown as its path from inizioTesto on.
    int AggiungiDocumento(int padre, const QString &percorso, qsizetype inizioTesto, int stato);
    void Completa();

    int StatoNodo(int nodo) const { return m_nodi[size_t(nodo)].stato; }
    int InServizio(int nodo) const { return m_nodi[size_t(nodo)].inServizio; }
    int Padre(int nodo) const { return m_nodi[size_t(nodo)].padre; }
    QString Testo(int nodo) const;
    const QString &Percorso(int nodo) const { return m_nodi[size_t(nodo)].percorso; }
    // With avvisa false the views learn of it from AvvisaStati.
    void ImpostaStato(int nodo, int stato, bool avvisa = true);
    void AvvisaStati();
    // The documents in tree order.
    std::vector<int> Documenti() const;
    // Moves a node before its previous sibling (verso -1) or after its next (1); false at the ends.
    bool Sposta(int nodo, int verso);

    QModelIndex Indice(int nodo) const;
    // The node of an index, -1 for none.
    static int Nodo(const QModelIndex &indice) { return indice.isValid() ? int(indice.internalId()) : -1; }

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // A new check mark on a document is asked of the window through SpuntaChiesta, which
    // decides the state; the mark always shows the state.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

signals:
    void SpuntaChiesta(int nodo);

private:
    struct Voce {
        QString percorso; // documents: the full path
        QString testo;    // other nodes: what they show
        qsizetype inizioTesto = 0;
        int stato = 0;
        int inServizio = 0;
        int padre = -1;
        int riga = 0;
        std::vector<int> figli;
    };
    int Nuova(int padre, Voce &&voce);
    const std::vector<int> &Figli(int nodo) const { return nodo < 0 ? m_radici : m_nodi[size_t(nodo)].figli; }

    std::vector<Voce> m_nodi, m_nuovi;
    std::vector<int> m_radici, m_nuoveRadici;
};

} // namespace vorkan::documents
