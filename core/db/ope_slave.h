#pragma once

#include "core/db/colonne.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace vorkan::core {

// One row of OPE_SLAVE: a company, department, employee or visit inserted on a slave
// installation, kept for the alignment with the master.
class TR_Ope_Slave : public RecordConColonne<TR_Ope_Slave>
{
public:
    static const TabellaColonne<TR_Ope_Slave> &Colonne();

    // On the data module's connection; stamped with now and the computer's name.
    explicit TR_Ope_Slave(TStatoRecord stato);

    QDate GetDT_ALLINEA() const { return m_DT_ALLINEA; }
    void SetDT_ALLINEA(const QDate &v) { m_DT_ALLINEA = v; }
    QString GetORA_ALLINEA() const { return m_ORA_ALLINEA; }
    void SetORA_ALLINEA(const QString &v) { m_ORA_ALLINEA = v; }
    // 0 none, 1 insert, 2 update, 3 delete.
    quint8 GetTIP_OPE() const { return quint8(m_TIP_OPE); }
    void SetTIP_OPE(quint8 v) { m_TIP_OPE = v; }
    QDateTime GetDT_OPER() const { return m_DT_OPER; }
    void SetDT_OPER(const QDateTime &v) { m_DT_OPER = v; }
    qint64 GetKEY_SLAVE() const { return m_KEY_SLAVE; }
    void SetKEY_SLAVE(qint64 v) { m_KEY_SLAVE = v; }
    QString GetNOME_TABELLA() const { return m_NOME_TABELLA; }
    void SetNOME_TABELLA(const QString &v) { m_NOME_TABELLA = v; }
    // 0 none, 1 to 3 the outcomes "O", "E", "W".
    quint8 GetESITO_ALLINEA() const { return quint8(m_ESITO_ALLINEA); }
    void SetESITO_ALLINEA(quint8 v) { m_ESITO_ALLINEA = v; }
    QString GetNOTE() const { return m_NOTE; }
    void SetNOTE(const QString &v) { m_NOTE = Taglia(&TR_Ope_Slave::m_NOTE, v); }
    QString GetORA_OPE() const { return m_ORA_OPE; }
    void SetORA_OPE(const QString &v) { m_ORA_OPE = v; }
    QString GetNOTE_ALLINEA() const { return m_NOTE_ALLINEA; }
    void SetNOTE_ALLINEA(const QString &v) { m_NOTE_ALLINEA = v; }
    QString GetPC_SLAVE() const { return m_PC_SLAVE; }
    void SetPC_SLAVE(const QString &v) { m_PC_SLAVE = Taglia(&TR_Ope_Slave::m_PC_SLAVE, v); }
    qint64 GetKEY_SERVER() const { return m_KEY_SERVER; }
    void SetKEY_SERVER(qint64 v) { m_KEY_SERVER = v; }

private:
    QDate m_DT_ALLINEA;
    QString m_ORA_ALLINEA;
    int m_TIP_OPE = 0;
    QDateTime m_DT_OPER;
    qint64 m_KEY_SLAVE = 0;
    QString m_NOME_TABELLA;
    int m_ESITO_ALLINEA = 0;
    QString m_NOTE;
    QString m_ORA_OPE;
    QString m_NOTE_ALLINEA;
    QString m_PC_SLAVE;
    qint64 m_KEY_SERVER = 0;
};

// Writes one slave-log row. A failure never stops the write it records: it is logged.
void ScriviOperazioneSlave(OperazioneRecord operazione, const QString &tabella, qint64 chiave, const QString &nota);

} // namespace vorkan::core
