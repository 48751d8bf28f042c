/*
 * Fills a five-column table from the owner's document archive and turns the user's choice of rows
 * back into archive calls. SetProprietario has to come before a load or a command, because the
 * owner and database it stores feed the folder lookups. Loading writes RigaArchivio values into
 * cells, and the commands rebuild them from the cell texts, so no second list is kept beside the
 * table. Commands that change the folder reload the grid only when the archive function's result
 * allows it.
 */
#include "core/documents/widgets/grigliadocumenti.h"

#include "core/files/widgets/sceltafile.h"
#include "core/ui/icone.h"
#include "core/ui/richiestetesto.h"

#include <QFileInfo>
#include <QHeaderView>

#include <optional>

namespace vorkan::core {

TGrigliaDocumenti::TGrigliaDocumenti(QWidget *parent)
    : QTableWidget(parent)
{
    setColumnCount(5);
    // The labels follow the order of Colonna; the blank third one belongs to ColIcona.
    setHorizontalHeaderLabels({u"Documento"_qs, u"Tipo"_qs, QString(), u"Data ultima modifica"_qs, u"Dimensione"_qs});
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Ctrl and Shift extend the selection, also to disjoint rows.
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(ColDocumento, QHeaderView::Stretch);
    horizontalHeader()->setSectionResizeMode(ColIcona, QHeaderView::ResizeToContents);
    Svuota(1);
}

void TGrigliaDocumenti::SetProprietario(const ProprietarioArchivio &proprietario, Database *db)
{
    m_proprietario = proprietario;
    m_db = db;
}

void TGrigliaDocumenti::Svuota(int righe)
{
    // Shrinking or keeping the row count leaves the items of the remaining rows in place, so they
    // are removed first. The headers stay.
    clearContents();
    setRowCount(righe);
}

void TGrigliaDocumenti::ScriviRiga(int riga, const RigaArchivio &r)
{
    setItem(riga, ColDocumento, new QTableWidgetItem(r.nome));
    setItem(riga, ColTipo, new QTableWidgetItem(r.tipo));
    auto *icona = new QTableWidgetItem;
    if (m_conIcone)
        icona->setIcon(IconaTipoFile(IconaTipoDocumento(r.tipo)));
    setItem(riga, ColIcona, icona);
    // A folder gets no date or size. Those cells hold no item, which relies on Svuota having
    // removed whatever was there before.
    if (r.IsCartella())
        return;
    setItem(riga, ColModifica, new QTableWidgetItem(r.modifica.toString(u"yyyy/MM/dd hh:mm:ss"_qs)));
    bool grassetto = false;
    auto *dimensione = new QTableWidgetItem(TestoDimensioneDocumento(r.dimensione, &grassetto));
    // The cell shows formatted text, so the plain number is kept beside it under UserRole.
    dimensione->setData(Qt::UserRole, r.dimensione);
    if (grassetto) {
        QFont f = dimensione->font();
        f.setBold(true);
        dimensione->setFont(f);
        dimensione->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    setItem(riga, ColDimensione, dimensione);
}

// Only name and type come back; the other fields keep their defaults. A row that does not exist,
// such as the -1 of currentRow() when no cell is current, has no items and gives an empty name and
// type.
RigaArchivio TGrigliaDocumenti::GetRiga(int riga) const
{
    RigaArchivio r;
    if (const QTableWidgetItem *nome = item(riga, ColDocumento))
        r.nome = nome->text();
    if (const QTableWidgetItem *tipo = item(riga, ColTipo))
        r.tipo = tipo->text();
    return r;
}

QList<RigaArchivio> TGrigliaDocumenti::RigheSelezionate() const
{
    QList<int> righe;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        righe.append(i.row());
    // The selection model does not promise rows in grid order.
    std::sort(righe.begin(), righe.end());
    QList<RigaArchivio> out;
    for (const int riga : righe) {
        if (RigaArchivio r = GetRiga(riga); !r.nome.isEmpty())
            out.append(std::move(r));
    }
    return out;
}

void TGrigliaDocumenti::CaricaGrigliaDocumenti()
{
    // Clearing before the read means a failed load shows one empty row and not the previous list.
    Svuota(1);
    const std::optional<ContenutoArchivio> contenuto = CaricaArchivioDocumenti(m_proprietario, m_db);
    if (!contenuto)
        return;
    // Zero files give one row, seven give seven.
    Svuota(std::max(1, int(contenuto->righe.size())));
    for (int i = 0; i < contenuto->righe.size(); ++i)
        ScriviRiga(i, contenuto->righe.at(i));
}

void TGrigliaDocumenti::AnteprimaDocumentoGriglia()
{
    if (const std::optional<QString> cartella = CercaCartellaArchivio(m_proprietario, m_db))
        (void)AnteprimaDocumentoArchivio(*cartella, GetRiga(currentRow()));
}

void TGrigliaDocumenti::StampaDocumentoGriglia(int riga)
{
    if (const std::optional<QString> cartella = CercaCartellaArchivio(m_proprietario, m_db))
        (void)StampaDocumentoArchivio(*cartella, GetRiga(riga));
}

void TGrigliaDocumenti::StampaDocumentiGriglia()
{
    const std::optional<QString> cartella = CercaCartellaArchivio(m_proprietario, m_db);
    if (!cartella)
        return;
    QList<RigaArchivio> righe;
    for (int i = 0; i < rowCount(); ++i)
        righe.append(GetRiga(i));
    StampaDocumentiArchivio(*cartella, righe);
}

void TGrigliaDocumenti::ImportaDocumento()
{
    const QString iniziale = GetCartellaInizialeImportazione(m_proprietario);
    const QString file = ScegliFile(this, u"Importa documento"_qs, iniziale, {});
    // An empty path, or one that is not an existing regular file, ends the command without
    // touching the archive.
    if (!file.isEmpty() && QFileInfo(file).isFile())
        ImportaDocumento(file);
}

void TGrigliaDocumenti::ImportaDocumento(const QString &file)
{
    if (ImportaDocumentoArchivio(m_proprietario, file, m_db))
        CaricaGrigliaDocumenti();
}

void TGrigliaDocumenti::RinominaDocumento()
{
    const std::optional<QString> cartella = CercaCartellaArchivio(m_proprietario, m_db);
    if (!cartella)
        return;
    // Passed to the rename as a callback that receives the proposed name. Any outcome but
    // Confermato returns nullopt, which is distinct from an empty name.
    const auto richiesta = [](const QString &proposto) -> std::optional<QString> {
        QString nome = proposto;
        if (ChiediNomeDocumento(u"Rinomina documento"_qs, nome) != EsitoDialogo::Confermato)
            return std::nullopt;
        return nome;
    };
    if (RinominaDocumentoArchivio(*cartella, GetRiga(currentRow()), richiesta))
        CaricaGrigliaDocumenti();
}

void TGrigliaDocumenti::EliminaDocumento()
{
    const std::optional<QString> cartella = CercaCartellaArchivio(m_proprietario, m_db);
    if (cartella && EliminaDocumentoArchivio(*cartella, GetRiga(currentRow())))
        CaricaGrigliaDocumenti();
}

void TGrigliaDocumenti::EliminaDocumentiSelezionati()
{
    const std::optional<QString> cartella = CercaCartellaArchivio(m_proprietario, m_db);
    // The selection is read only once the folder is known. A negative result leaves grid and
    // selection as they are, while zero still reloads.
    if (!cartella || EliminaDocumentiArchivio(*cartella, RigheSelezionate()) < 0)
        return;
    CaricaGrigliaDocumenti();
    clearSelection();
}

} // namespace vorkan::core
