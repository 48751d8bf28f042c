#pragma once

#include "core/db/colonne.h"

#include <QDate>
#include <QString>

namespace vorkan::core {

// One row of the operations journal GIORNALE, keyed by user, day and time.
class TR_Giornale : public RecordConColonne<TR_Giornale>
{
public:
    static const TabellaColonne<TR_Giornale> &Colonne();

    // On the given database (nullptr is the data module's); a new row takes the
    // logged-in user, today, the current time and the computer's name.
    explicit TR_Giornale(TStatoRecord stato, Database *db = nullptr);

    QString GetPC_OPE() const { return m_PC_OPE; }
    void SetPC_OPE(const QString &v) { m_PC_OPE = Taglia(&TR_Giornale::m_PC_OPE, v); }
    int GetTIP_OPE() const { return m_TIP_OPE; }
    void SetTIP_OPE(int v) { m_TIP_OPE = v; }
    QDate GetDAT_OPE() const { return m_DAT_OPE; }
    void SetDAT_OPE(const QDate &v) { m_DAT_OPE = v; }
    QString GetORA_OPE() const { return m_ORA_OPE; }
    void SetORA_OPE(const QString &v) { m_ORA_OPE = v; }
    QString GetNOM_UTE() const { return m_NOM_UTE; }
    void SetNOM_UTE(const QString &v) { m_NOM_UTE = v; }
    QString GetDES_OPE() const { return m_DES_OPE; }
    void SetDES_OPE(const QString &v) { m_DES_OPE = Taglia(&TR_Giornale::m_DES_OPE, v); }
    QString GetDETAIL() const { return m_DETAIL; }
    void SetDETAIL(const QString &v) { m_DETAIL = v; }

protected:
    // Workstations of one user can stamp the same millisecond: the retry takes the next.
    bool ChiaveRinnovabile() const override { return true; }
    void RinnovaChiave() override;

private:
    QString m_PC_OPE;
    int m_TIP_OPE = 0;
    QDate m_DAT_OPE;
    QString m_ORA_OPE;
    QString m_NOM_UTE;
    QString m_DES_OPE;
    QString m_DETAIL;
};

// Writes one journal row (its kind, description, optional detail) on the database of the
// operation it records (nullptr is the data module's); inside a unit of work open there
// it joins it. It reports nothing: a journal row that cannot be written never stops the
// operation it records, and is logged instead.
void ScriviGiornale(OperazioneGiornale tipo, const QString &descrizione, const QString &dettaglio = {},
                    Database *db = nullptr);

} // namespace vorkan::core
