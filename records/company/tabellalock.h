#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QDate>
#include <QString>

// The marks of records open for editing (TABELLA_LOCK): one row per locked record, keyed
// by table, code and user; the lock services of services/ write and read them.
namespace vorkan::records {

class TR_TabellaLock : public core::RecordConColonne<TR_TabellaLock>
{
public:
    static constexpr auto Tabella = u"TABELLA_LOCK";
    static const core::TabellaColonne<TR_TabellaLock> &Colonne();

    // nullptr is the data module's database.
    explicit TR_TabellaLock(core::TStatoRecord stato, core::Database *db = nullptr);

    QString GetTABELLA() const { return m_TABELLA; }
    void SetTABELLA(const QString &v) { m_TABELLA = v; }
    int GetCODICE() const { return m_CODICE; }
    void SetCODICE(int v) { m_CODICE = v; }
    QString GetUTENTE() const { return m_UTENTE; }
    void SetUTENTE(const QString &v) { m_UTENTE = v; }
    QDate GetDAT_LOCK() const { return m_DAT_LOCK; }
    void SetDAT_LOCK(const QDate &v) { m_DAT_LOCK = v; }
    // The host name and process id of the holder; empty on rows written before it existed.
    QString GetPOSTAZIONE() const { return m_POSTAZIONE; }
    void SetPOSTAZIONE(const QString &v) { m_POSTAZIONE = v; }

private:
    QString m_TABELLA;
    int m_CODICE = 0;
    QString m_UTENTE;
    QDate m_DAT_LOCK;
    QString m_POSTAZIONE;
};

class TRL_TabellaLock : public core::TMyRecordListOf<TR_TabellaLock>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM TABELLA_LOCK with the criteria of the filter, in the order of the
    // order text (none when empty).
    [[nodiscard]] bool Carica(const core::TFiltroLock &filtro, const QString &ordine = {});
};

} // namespace vorkan::records
