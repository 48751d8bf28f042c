#pragma once

#include "core/documents/archiviodocumenti.h"

#include <QList>
#include <QString>
#include <QTableWidget>

namespace vorkan::core {

class Database;

// The archive grid of the company, employee, visit and quote windows: the files of the
// owner's document folder, one row each, and the commands that the windows' buttons
// call on its rows. Several rows, also disjoint ones, can be selected.
class TGrigliaDocumenti : public QTableWidget
{
    Q_OBJECT
public:
    enum Colonna { ColDocumento = 0, ColTipo, ColIcona, ColModifica, ColDimensione };

    explicit TGrigliaDocumenti(QWidget *parent = nullptr);

    // Whose archive it shows; db is where the owner and the settings are read (nullptr:
    // the data module).
    void SetProprietario(const ProprietarioArchivio &proprietario, Database *db = nullptr);
    const ProprietarioArchivio &GetProprietario() const { return m_proprietario; }
    Database *GetDatabase() const { return m_db; }
    // Without icons the icon column stays empty (the windows without the file-type list).
    void SetConIcone(bool conIcone) { m_conIcone = conIcone; }

    // The row as the grid shows it: column 0 and column 1; empty for the empty row.
    RigaArchivio GetRiga(int riga) const;
    // The selected rows with a name, in grid order.
    QList<RigaArchivio> RigheSelezionate() const;

    // Clears the grid and lists the owner's folder, newest first; a folder that cannot be
    // found leaves the headers and one empty row. An empty folder also keeps one row.
    void CaricaGrigliaDocumenti();
    // Opens the current row's document.
    void AnteprimaDocumentoGriglia();
    // Prints one row's document.
    void StampaDocumentoGriglia(int riga);
    // Hands every printable row to the print interface.
    void StampaDocumentiGriglia();
    // Asks for a file, copies it into the archive and reloads.
    void ImportaDocumento();
    // The same with the file already chosen.
    void ImportaDocumento(const QString &file);
    // Rename and delete of the current row's file, reloading when done.
    void RinominaDocumento();
    void EliminaDocumento();
    // Deletes the files of every selected row and clears the selection.
    void EliminaDocumentiSelezionati();

private:
    void Svuota(int righe);
    void ScriviRiga(int riga, const RigaArchivio &r);

    ProprietarioArchivio m_proprietario;
    Database *m_db = nullptr;
    bool m_conIcone = true;
};

} // namespace vorkan::core
