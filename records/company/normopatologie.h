#pragma once

#include "core/db/colonne.h"
#include "records/company/tabellebase.h"

#include <QString>

// The default texts of a visit's normal findings (NORMOPATOLOGIE), one memo per body
// apparatus, in the one row the database brings. The table has no key: saving a record
// rewrites every row, and deleting one is refused.
namespace vorkan::records {

class TR_Normopatologie : public core::RecordConColonne<TR_Normopatologie>
{
public:
    static constexpr auto Tabella = u"NORMOPATOLOGIE";
    // Read whole, never ordered.
    static constexpr auto OrdineFisso = u"";
    static const core::TabellaColonne<TR_Normopatologie> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Normopatologie(core::TStatoRecord stato, core::Database *db = nullptr);

#define VORKAN_MEMO_NORMOPATOLOGIE(nome)                                                                               \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_MEMO_NORMOPATOLOGIE(APP_CAR) // "App. Cardiovascolare"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_RES) // "App. Respiratorio"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_OST) // "App. Osteo-Muscolare"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_URO) // "App. Urogenitale"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_VIS) // "App. Visivo"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_UDI) // "App. Uditivo"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_NER) // "Sistema nervoso"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_END) // "App. Endocrino"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_CUT) // "App. Cute Annessi"
    VORKAN_MEMO_NORMOPATOLOGIE(APP_IPO) // "Apparato Digente - Organi Ipocondriaci"
    VORKAN_MEMO_NORMOPATOLOGIE(ALTRO)   // "Altro"
#undef VORKAN_MEMO_NORMOPATOLOGIE

private:
    QString m_APP_CAR, m_APP_RES, m_APP_OST, m_APP_URO, m_APP_VIS, m_APP_UDI, m_APP_NER, m_APP_END, m_APP_CUT,
        m_APP_IPO, m_ALTRO;
};

// CaricaTutti reads every row, whatever order is passed.
class TRL_Normopatologie : public TRL_TabellaBase<TR_Normopatologie>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
