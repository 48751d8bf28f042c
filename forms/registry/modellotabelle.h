#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>

namespace vorkan::core {
class TR_Tabelle;
}

namespace vorkan::forms {

// The grid of the base-tables window: one row per code-table entry of any kind, in 27
// columns. Qt::UserRole carries the entry's identity: the kind on column 0, the code on
// column 1, the visibility on column 2 and the risk codes on columns 3 and 4.
class ModelloTabelle : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int NumeroColonne = 27;
    static constexpr int ColonnaRischiRsm = 4;
    static constexpr int PrimaColonnaEsame = 5;
    static constexpr int NumeroFlagMostrati = NumeroColonne - PrimaColonnaEsame;

    struct Riga {
        int tipo = 0;
        int codice = 0;
        QString descrizione;
        bool visibile = false;
        int rischioA3B = 0;
        int rischioRsm = 0;
        bool esame = false;
        std::array<bool, NumeroFlagMostrati> flag{};
    };

    // conCodice: the description is followed by " (Cod." code ")".
    explicit ModelloTabelle(bool conCodice, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

    // Replaces the rows with the entries, sorted by the kind's name, keeping their order
    // within a kind.
    void Riempi(const QList<const core::TR_Tabelle *> &voci);
    // Rewrites the row from the entry.
    void ScriviRigaTabella(int riga, const core::TR_Tabelle &voce);
    void RimuoviRiga(int riga);
    const Riga &RigaDi(int riga) const { return m_righe[riga]; }

private:
    Riga leggi(const core::TR_Tabelle &voce) const;
    QString testo(const Riga &r, int colonna) const;

    bool m_conCodice;
    QList<Riga> m_righe;
};

} // namespace vorkan::forms
