#pragma once

#include "core/filters/filtri_tabelle_e_altri.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace vorkan::core {
class Database;
class Riga;
} // namespace vorkan::core

// The store of the e-mails sent to companies and employees (EMAILS, a table without a
// key): a message is written once, listed by a filter and deleted by its fields. Not a
// table record: these classes write their own statements, every value a bound parameter.
namespace vorkan::records {

class TEmail
{
public:
    // Every code and number 0, every text empty, no date; nullptr is the data module's
    // database.
    explicit TEmail(core::Database *db = nullptr);

    QString GetUltimoErrore() const { return m_ultimoErrore; }

    // 1 "A" a company, 2 "D" an employee.
    int GetTIP_DST() const { return m_TIP_DST; }
    void SetTIP_DST(int v) { m_TIP_DST = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // 0 when the recipient is the company.
    int GetCOD_DIP() const { return m_COD_DIP; }
    void SetCOD_DIP(int v) { m_COD_DIP = v; }
    // 1 "SC" deadlines, 2 "DO" documents.
    int GetTIP_EMA() const { return m_TIP_EMA; }
    void SetTIP_EMA(int v) { m_TIP_EMA = v; }
    QString GetIND_DST() const { return m_IND_DST; }
    void SetIND_DST(const QString &v) { m_IND_DST = v; }
    QString GetIND_SRC() const { return m_IND_SRC; }
    void SetIND_SRC(const QString &v) { m_IND_SRC = v; }
    QDate GetDT_INVI() const { return m_DT_INVI; }
    void SetDT_INVI(const QDate &v) { m_DT_INVI = v; }
    // "hh:nn:ss".
    QString GetORA_INV() const { return m_ORA_INV; }
    void SetORA_INV(const QString &v) { m_ORA_INV = v; }
    QString GetOGGETTO() const { return m_OGGETTO; }
    void SetOGGETTO(const QString &v) { m_OGGETTO = v; }
    QString GetTESTO() const { return m_TESTO; }
    void SetTESTO(const QString &v) { m_TESTO = v; }
    // The names of the attachments.
    QString GetDES_ALL() const { return m_DES_ALL; }
    void SetDES_ALL(const QString &v) { m_DES_ALL = v; }
    // 1 "E" composed from an e-mail message template, 2 "H" from an HTML template.
    int GetFOR_EMA() const { return m_FOR_EMA; }
    void SetFOR_EMA(int v) { m_FOR_EMA = v; }

    // Writes the row; outside a unit of work it is committed at once. False, with the
    // database's message as last error, when the write fails.
    [[nodiscard]] bool Inserisci();
    // Deletes the one stored e-mail matching the fields that are set. False, deleting
    // nothing, when no field is set or not exactly one row matches; a failure of the
    // database also leaves its message as last error.
    [[nodiscard]] bool Elimina();
    // Takes the columns of a row of EMAILS: codes from their letters (any other text is 0),
    // the two texts in the database's character set.
    void LeggiRiga(const core::Riga &riga);

private:
    core::Database *m_db;
    QString m_ultimoErrore;
    int m_TIP_DST = 0;
    int m_COD_AZI = 0;
    int m_COD_DIP = 0;
    int m_TIP_EMA = 0;
    QString m_IND_DST;
    QString m_IND_SRC;
    QDate m_DT_INVI;
    QString m_ORA_INV;
    QString m_OGGETTO;
    QString m_TESTO;
    QString m_DES_ALL;
    int m_FOR_EMA = 0;
};

// E-mails loaded by a filter; the list owns them.
class TListaEmail
{
public:
    // nullptr is the data module's database.
    explicit TListaEmail(core::Database *db = nullptr);

    // Every stored e-mail matching the filter (all of them without criteria), in no set
    // order. False, with an empty list and the database's message as last error, when the
    // read fails; true also when none matches.
    [[nodiscard]] bool Carica(const core::TFiltroEmail &filtro);
    int Conta() const { return int(m_email.size()); }
    TEmail *GetItem(int indice) const { return m_email.at(size_t(indice)).get(); }
    QString GetUltimoErrore() const { return m_ultimoErrore; }

private:
    core::Database *m_db;
    std::vector<std::unique_ptr<TEmail>> m_email;
    QString m_ultimoErrore;
};

// Deletes the stored e-mail of the filter when exactly one matches it: of two e-mails
// the filter cannot tell apart, neither goes. False when none or several match, or when
// the database fails (logged); nullptr is the data module's database.
[[nodiscard]] bool EliminaUnica(const core::TFiltroEmail &filtro, core::Database *db = nullptr);

} // namespace vorkan::records
