#pragma once

#include "core/db/fbclient.h"

#include <QAbstractTableModel>

#include <memory>

namespace vorkan::shell {

// The rows of a query as a read-only table: the column names as the header, the values
// as the generic search shows them (empty for null and the zero date, dates dd/mm/yyyy).
// Blob columns show "(MEMO)" or "(BLOB)" unless blobComeTesto; their text is in Testo.
class TModelloRisultato : public QAbstractTableModel
{
public:
    TModelloRisultato(std::shared_ptr<const core::fb::ResultSet> righe, bool blobComeTesto, QObject *parent = nullptr);

    const core::fb::ResultSet &Righe() const { return *m_righe; }
    std::shared_ptr<const core::fb::ResultSet> RigheCondivise() const { return m_righe; }
    QString Testo(int riga, int colonna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &indice, int ruolo = Qt::DisplayRole) const override;
    QVariant headerData(int sezione, Qt::Orientation orientamento, int ruolo = Qt::DisplayRole) const override;

private:
    std::shared_ptr<const core::fb::ResultSet> m_righe;
    bool m_blobComeTesto;
};

// The CSV text of the rows: the column names, then one line per row, ";" between the
// values as Testo gives them.
QString TestoCsvRisultato(const TModelloRisultato &modello);

} // namespace vorkan::shell
