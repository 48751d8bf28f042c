#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/tabellebase.h"

#include <QPair>
#include <QString>
#include <QStringList>

// The billing contacts (REFERENTI): the party an invoice is addressed to when another than
// the company pays it. A company names its usual one, each invoice the one it went to.
// Codes come from GEN_REFERENTI (the first is 1001).
namespace vorkan::records {

class TR_Referente : public core::RecordConColonne<TR_Referente>
{
public:
    static constexpr auto Tabella = u"REFERENTI";
    static const core::TabellaColonne<TR_Referente> &Colonne();

    explicit TR_Referente(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_REF() const { return m_COD_REF; }
    // Also the key line: the contact the record stands for.
    void SetCOD_REF(int v);
    VORKAN_TESTO_LIMITATO(TR_Referente, NOM_REF)
    VORKAN_TESTO_LIMITATO(TR_Referente, COM_LEG)
    VORKAN_TESTO_LIMITATO(TR_Referente, IND_LEG)
    VORKAN_TESTO_LIMITATO(TR_Referente, CAP_LEG)
    VORKAN_TESTO_LIMITATO(TR_Referente, PRO_LEG)
    VORKAN_TESTO_LIMITATO(TR_Referente, TELEFONO)
    VORKAN_TESTO_LIMITATO(TR_Referente, FAX)
    VORKAN_TESTO_LIMITATO(TR_Referente, COD_FIS)
    VORKAN_TESTO_LIMITATO(TR_Referente, PAR_IVA)
    VORKAN_TESTO_LIMITATO(TR_Referente, EMAIL)
    VORKAN_TESTO_LIMITATO(TR_Referente, PEC)
    VORKAN_TESTO_LIMITATO(TR_Referente, BANCA_NOME)
    VORKAN_TESTO_LIMITATO(TR_Referente, BANCA_FIL)
    VORKAN_TESTO_LIMITATO(TR_Referente, BANCA_IBAN)

    // Loads the one contact of the filter (code, exact name) into this record; false,
    // with the record unchanged, when none or several match.
    [[nodiscard]] bool Carica(const core::TFiltroReferente &filtro);
    // Appends the name of every company whose usual contact it is, then "Fattura n. N/YYYY"
    // for every invoice addressed to it; true when nothing was appended. A read that fails
    // appends nothing (it is logged) and makes the answer false.
    static bool IsEliminabile(int codice, QStringList &riferimenti, core::Database *db = nullptr);

private:
    int m_COD_REF = 0;
    QString m_NOM_REF, m_COM_LEG, m_IND_LEG, m_CAP_LEG, m_PRO_LEG, m_TELEFONO, m_FAX, m_COD_FIS, m_PAR_IVA, m_EMAIL,
        m_PEC, m_BANCA_NOME, m_BANCA_FIL, m_BANCA_IBAN;
};

class TRL_Referenti : public core::TMyRecordListOf<TR_Referente>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM REFERENTI with code and exact name, ordered by NOM_REF.
    [[nodiscard]] bool Carica(const core::TFiltroReferente &filtro, bool unico);
    // What the pick controls list: name and code of every contact with a name, by name.
    // False, with the reason as last error, when the contacts cannot be read.
    [[nodiscard]] bool VociControllo(QList<QPair<QString, int>> &voci);
};

} // namespace vorkan::records
