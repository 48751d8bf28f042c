#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/luoghi.h"
#include "records/company/tabellebase.h"

#include <QString>

// The practice's carcinogenic substances (CANCEROGENI) with their CAS numbers; a visit's
// exposures refer to a substance by COD_SOS, the highest plus one.
namespace vorkan::records {

class TR_Cancerogeni : public core::RecordConColonne<TR_Cancerogeni>
{
public:
    static constexpr auto Tabella = u"CANCEROGENI";
    static constexpr auto OrdinePredefinito = u"DESCRIZ";
    using Filtro = core::TFiltroCancerogeni;
    static const core::TabellaColonne<TR_Cancerogeni> &Colonne();

    // A new substance shows its prospective code (the highest plus one, 1 on an empty
    // table; 0, with the reason as last error, when it cannot be read); the insert takes
    // the code again. nullptr is the data module's database.
    explicit TR_Cancerogeni(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_SOS() const { return m_COD_SOS; }
    void SetCOD_SOS(int v) { m_COD_SOS = v; }
    VORKAN_TESTO_LIMITATO(TR_Cancerogeni, DESCRIZ)
    VORKAN_TESTO_LIMITATO(TR_Cancerogeni, CAS)

    void LeggiRiga(const core::Riga &riga);

private:
    int m_COD_SOS = 0;
    QString m_DESCRIZ, m_CAS;
};

// By DESCRIZ when no order is given; the filter's code and exact name. The pick list of
// the substances is PopolaCombo (records/company/widgets).
class TRL_Cancerogeni : public TRL_TabellaBase<TR_Cancerogeni>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
