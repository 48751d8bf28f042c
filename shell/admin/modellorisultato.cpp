/*
 * Presents a shared query result to Qt views without copying it, and renders the same result as
 * CSV. Views and the export both get their values through Testo, so the two agree except for blob
 * columns, which a view may show as a label while the CSV carries their text. The result is const
 * and held by shared_ptr, so it lives as long as the model does.
 */
#include "shell/admin/modellorisultato.h"

#include "core/files/csv.h"

namespace vorkan::shell {

namespace {

constexpr short kSqlBlob = 520; // SQL_BLOB of the client library

} // namespace

TModelloRisultato::TModelloRisultato(std::shared_ptr<const core::fb::ResultSet> righe, bool blobComeTesto,
                                     QObject *parent)
    : QAbstractTableModel(parent)
    , m_righe(std::move(righe))
    , m_blobComeTesto(blobComeTesto)
{ }

QString TModelloRisultato::Testo(int riga, int colonna) const
{
    return m_righe->valore(riga, colonna).TestoGenerico();
}

int TModelloRisultato::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : m_righe->ContaRighe();
}

int TModelloRisultato::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_righe->ContaColonne();
}

QVariant TModelloRisultato::data(const QModelIndex &indice, int ruolo) const
{
    if (!indice.isValid() || ruolo != Qt::DisplayRole)
        return {};
    // The blob test comes before Testo, so a labelled cell doesn't have its content converted to
    // text.
    if (const core::fb::Colonna &c = m_righe->colonna(indice.column()); !m_blobComeTesto && c.sqltype == kSqlBlob)
        return c.subtype == 1 ? u"(MEMO)"_qs : u"(BLOB)"_qs;
    return Testo(indice.row(), indice.column());
}

QVariant TModelloRisultato::headerData(int sezione, Qt::Orientation orientamento, int ruolo) const
{
    if (orientamento != Qt::Horizontal)
        return QAbstractTableModel::headerData(sezione, orientamento, ruolo);
    if (ruolo == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    // The section is checked here because colonna would otherwise be asked for a column outside
    // the result.
    if (ruolo != Qt::DisplayRole || sezione < 0 || sezione >= m_righe->ContaColonne())
        return {};
    return m_righe->colonna(sezione).nome;
}

QString TestoCsvRisultato(const TModelloRisultato &modello)
{
    const core::fb::ResultSet &righe = modello.Righe();
    QString testo;
    QStringList campi;
    for (int c = 0; c < righe.ContaColonne(); ++c)
        campi << righe.colonna(c).nome;
    // With no rows the text is still this header record and its line end.
    core::AggiungiRecordCsv(testo, campi, u';');
    testo += u"\r\n"_qs;
    for (int r = 0; r < righe.ContaRighe(); ++r) {
        campi.clear();
        for (int c = 0; c < righe.ContaColonne(); ++c)
            campi << modello.Testo(r, c);
        core::AggiungiRecordCsv(testo, campi, u';');
        testo += u"\r\n"_qs;
    }
    return testo;
}

} // namespace vorkan::shell
