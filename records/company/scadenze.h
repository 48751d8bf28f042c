#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/tabellebase.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

// The deadline-control records: per company and period the follow-up of the visits that
// fall due (SCADENZE), the employees and exams due (SCADENZE_DETT) and what was done to
// get the company to plan them (SCADENZE_ATT). Dates of NOT NULL columns that are not set
// are stored as core::DataZero() and read back as no date.
namespace vorkan::records {

class TR_Azienda;
class TR_ScadenzeAttivita;

class TR_Scadenze : public core::RecordConColonne<TR_Scadenze>
{
public:
    static constexpr auto Tabella = u"SCADENZE";
    static const core::TabellaColonne<TR_Scadenze> &Colonne();

    // A new record's ID is the highest plus one, taken by its insert (read in the insert's
    // transaction and retried on a conflict): it is known once the record is saved.
    explicit TR_Scadenze(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Scadenze() override;

    int GetID() const { return m_ID; }
    // Also the key line.
    void SetID(int v);
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QDate GetDAT_INI_SCA() const { return m_DAT_INI_SCA; }
    void SetDAT_INI_SCA(const QDate &v) { m_DAT_INI_SCA = v; }
    QDate GetDAT_FIN_SCA() const { return m_DAT_FIN_SCA; }
    void SetDAT_FIN_SCA(const QDate &v) { m_DAT_FIN_SCA = v; }
    QDate GetDAT_CREA() const { return m_DAT_CREA; }
    void SetDAT_CREA(const QDate &v) { m_DAT_CREA = v; }
    VORKAN_TESTO_LIMITATO(TR_Scadenze, DOTTORE)
    bool GetCHIUSA() const { return m_CHIUSA; }
    void SetCHIUSA(bool v) { m_CHIUSA = v; }

    // The company of COD_AZI, loaded again on every call; nullptr when it is not found.
    TR_Azienda *GetAzienda();
    // The most recent e-mail (call) activity of the record, loaded again on every call;
    // nullptr when there is none.
    TR_ScadenzeAttivita *GetUltimaEmail();
    TR_ScadenzeAttivita *GetUltimaTelefonata();

private:
    TR_ScadenzeAttivita *ultimaAttivita(int tipo, std::unique_ptr<TR_ScadenzeAttivita> &attivita);

    std::unique_ptr<TR_ScadenzeAttivita> m_ultimaEmail;
    std::unique_ptr<TR_ScadenzeAttivita> m_ultimaTelefonata;
    std::unique_ptr<TR_Azienda> m_azienda;
    int m_COD_AZI = 0;
    bool m_CHIUSA = false;
    int m_ID = 0;
    QString m_DOTTORE;
    QDate m_DAT_CREA, m_DAT_INI_SCA, m_DAT_FIN_SCA;
};

class TR_ScadenzeDettaglio : public core::RecordConColonne<TR_ScadenzeDettaglio>
{
public:
    static constexpr auto Tabella = u"SCADENZE_DETT";
    static const core::TabellaColonne<TR_ScadenzeDettaglio> &Colonne();

    // The key is ID, NOM_DIP, DES_ESA and DAT_VIS; the caller sets ID to its control record's.
    explicit TR_ScadenzeDettaglio(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetID() const { return m_ID; }
    void SetID(int v) { m_ID = v; }
    VORKAN_TESTO_LIMITATO(TR_ScadenzeDettaglio, DES_SCA)
    QDate GetDAT_VIS() const { return m_DAT_VIS; }
    void SetDAT_VIS(const QDate &v) { m_DAT_VIS = v; }
    VORKAN_TESTO_LIMITATO(TR_ScadenzeDettaglio, NOM_DIP)
    VORKAN_TESTO_LIMITATO(TR_ScadenzeDettaglio, DES_ESA)
    QDate GetDT_SCAD() const { return m_DT_SCAD; }
    void SetDT_SCAD(const QDate &v) { m_DT_SCAD = v; }

private:
    int m_ID = 0;
    QString m_DES_SCA;
    QDate m_DAT_VIS;
    QString m_NOM_DIP, m_DES_ESA;
    QDate m_DT_SCAD;
};

class TR_ScadenzeAttivita : public core::RecordConColonne<TR_ScadenzeAttivita>
{
public:
    static constexpr auto Tabella = u"SCADENZE_ATT";
    static const core::TabellaColonne<TR_ScadenzeAttivita> &Colonne();

    // The key is ID, DAT_ATT and TIP_ATT: one activity of a kind a day. The key lines keep
    // the values loaded, so an update that changes the day or the kind addresses the row.
    explicit TR_ScadenzeAttivita(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetID_SMS() const { return m_ID_SMS; }
    void SetID_SMS(int v) { m_ID_SMS = v; }
    // 0 none, 1 e-mail, 2 call, 3 SMS.
    int GetTIP_ATT() const { return m_TIP_ATT; }
    void SetTIP_ATT(int v) { m_TIP_ATT = v; }
    QDate GetDAT_ATT() const { return m_DAT_ATT; }
    void SetDAT_ATT(const QDate &v) { m_DAT_ATT = v; }
    int GetID() const { return m_ID; }
    void SetID(int v) { m_ID = v; }
    int GetID_EMAIL() const { return m_ID_EMAIL; }
    void SetID_EMAIL(int v) { m_ID_EMAIL = v; }
    VORKAN_TESTO_LIMITATO(TR_ScadenzeAttivita, NOTE)

private:
    int m_ID_SMS = 0;
    int m_TIP_ATT = 0;
    QDate m_DAT_ATT;
    int m_ID = 0;
    int m_ID_EMAIL = 0;
    QString m_NOTE;
};

class TRL_Scadenze : public core::TMyRecordListOf<TR_Scadenze>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // SELECT * FROM SCADENZE with the filter (the period by overlap), ordered by ID.
    [[nodiscard]] bool Carica(const core::TFiltroScadenze &filtro, bool esattamenteUno);
};

class TRL_ScadenzeDettaglio : public core::TMyRecordListOf<TR_ScadenzeDettaglio>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // SELECT * FROM SCADENZE_DETT of the control record, ordered by NOM_DIP, then by due
    // date and exam, so that each employee's exams come in a fixed order.
    [[nodiscard]] bool Carica(const core::TFiltroScadenzeDettaglio &filtro, bool esattamenteUno);
};

class TRL_ScadenzeAttivita : public core::TMyRecordListOf<TR_ScadenzeAttivita>
{
public:
    using TMyRecordListOf::TMyRecordListOf;
    // SELECT * FROM SCADENZE_ATT with the filter, in the order given ("DAT_ATT",
    // "DAT_ATT DESC"; none when empty).
    [[nodiscard]] bool Carica(const core::TFiltroScadenzeAttivita &filtro, bool esattamenteUno, const QString &ordine);
};

// A new control record with its details in one unit of work: the record's insert takes
// the highest ID plus one and every detail the ID written. False, with nothing written and
// the reason as the control record's last error, when any write fails.
[[nodiscard]] bool InserisciControlloScadenze(TR_Scadenze &controllo,
                                              const std::vector<std::unique_ptr<TR_ScadenzeDettaglio>> &dettagli);

} // namespace vorkan::records
