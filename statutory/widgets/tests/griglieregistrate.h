/*
 * Takes the place of the office exports during a test: while an object lives it is the registered
 * GriglieUfficio, keeps what the Word and Excel grid exports pass to it and answers with success.
 */
#pragma once

#include "core/documents/ufficio.h"

#include <QAbstractItemModel>
#include <QStringList>

namespace vorkan::test {

// Keeps what the grid exports were handed, in place of the office files.
class GriglieRegistrate final : public core::GriglieUfficio
{
public:
    GriglieRegistrate() { core::RegistraGriglieUfficio(this); }
    // Leaves no exporter registered instead of restoring an earlier one, so these objects should
    // not overlap.
    ~GriglieRegistrate() override { core::RegistraGriglieUfficio(nullptr); }
    bool EsportaGrigliaExcel(const QAbstractItemModel &griglia, const QList<int> &testo, const QString &, bool,
                             const std::function<QString()> &) override
    {
        righeExcel = griglia.rowCount();
        colonneTesto = testo;
        return true;
    }
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &griglia, const QString &destinazione, int) override
    {
        // A later export replaces the file name, while righe keeps growing.
        file = destinazione;
        for (int r = 0; r < griglia.rowCount(); ++r)
            righe << griglia.index(r, 0).data().toString() + u'|' + griglia.index(r, 1).data().toString();
        return core::Esito::riuscito();
    }
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &, QString &, int) override
    {
        return core::Esito::riuscito();
    }
    core::Esito GeneraDocWord_Da_Memo(const QString &, const QString &, int) override { return core::Esito::riuscito(); }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &, int) override { return core::Esito::riuscito(); }
    QString file;
    QStringList righe; // the first two columns of each row, joined by '|'
    // Tells an export that never ran from an empty grid, which gives 0.
    int righeExcel = -1;
    QList<int> colonneTesto;
};

} // namespace vorkan::test
