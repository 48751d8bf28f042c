/*
 * Ties two vaccination tables to their records: each Colonne() pairs column names with the members
 * that hold them, and each constructor names the table before declaring the keys. Either record
 * reaches its code-table entry through COD_VAC, and SalvaCorso() renumbers a whole course before
 * handing it on to be stored.
 */
#include "records/company/vaccinazioni.h"

#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

// ---------------------------------------------------------------- VAC_SCADENZE

const TabellaColonne<TR_Vaccinazioni_Scadenze> &TR_Vaccinazioni_Scadenze::Colonne()
{
    using T = TabellaColonne<TR_Vaccinazioni_Scadenze>;
    // Built at the first call and then shared, so the returned reference stays valid. COD_VAC
    // alone is key; PRIORITA is not, since it changes whenever the course is renumbered.
    static const T colonne = {
        T::Intero("PRIORITA", &TR_Vaccinazioni_Scadenze::m_PRIORITA),
        T::Intero("COD_VAC", &TR_Vaccinazioni_Scadenze::m_COD_VAC).Chiave(),
        T::Intero("GG_SCAD", &TR_Vaccinazioni_Scadenze::m_GG_SCAD),
    };
    return colonne;
}

TR_Vaccinazioni_Scadenze::TR_Vaccinazioni_Scadenze(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Vaccinazione *TR_Vaccinazioni_Scadenze::GetVaccinazione() { return CaricaVoce(m_vaccinazione, *this, m_COD_VAC); }

bool TRL_Vaccinazioni_Scadenze::SalvaCorso(const std::vector<TR_Vaccinazioni_Scadenze *> &corso)
{
    // The place in the vector decides PRIORITA, whatever the records held: three records become 1,
    // 2, 3. No pointer may be null.
    for (size_t i = 0; i < corso.size(); ++i)
        corso[i]->SetPRIORITA(int(i) + 1);
    return SostituisciTutti(corso);
}

// ---------------------------------------------------------------- VAC_SCADENZE_NO_TETAN

const TabellaColonne<TR_Vaccinazioni_Scadenze_No_Tetan> &TR_Vaccinazioni_Scadenze_No_Tetan::Colonne()
{
    using T = TabellaColonne<TR_Vaccinazioni_Scadenze_No_Tetan>;
    static const T colonne = {
        T::Intero("COD_VAC", &TR_Vaccinazioni_Scadenze_No_Tetan::m_COD_VAC).Chiave(),
        T::Intero("NR_MESI", &TR_Vaccinazioni_Scadenze_No_Tetan::m_NR_MESI),
    };
    return colonne;
}

TR_Vaccinazioni_Scadenze_No_Tetan::TR_Vaccinazioni_Scadenze_No_Tetan(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Vaccinazione *TR_Vaccinazioni_Scadenze_No_Tetan::GetVaccinazione()
{
    return CaricaVoce(m_vaccinazione, *this, m_COD_VAC);
}

} // namespace vorkan::records
