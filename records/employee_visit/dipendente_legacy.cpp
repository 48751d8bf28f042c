/*
 * Generates, for the legacy employee tables, the column table and the constructor of each record
 * class from one column list per class. A list macro receives the prefix VORKAN_LEGACY_COLONNA,
 * and the suffixed macros below turn its entries into the elements of a braced initializer.
 * Colonne() builds that table once, on its first call, and every record of the class then shares
 * it. The constructor passes state and database to TR_RecordLegacy, sets the table name and then
 * declares the keys.
 */
#include "records/employee_visit/dipendente_legacy.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

// One entry of a column table; T is the table's type, C the record class.
#define VORKAN_LEGACY_COLONNA_I(nome) T::Intero(#nome, &C::m_##nome),
// The name serves twice, as column text and as member: COD_DIP gives "COD_DIP" and &C::m_COD_DIP,
// so a column and its member can't be named apart. The trailing comma belongs to the entry, since
// the lists are expanded straight between braces.
#define VORKAN_LEGACY_COLONNA_T(nome, larghezza) T::Testo(#nome, &C::m_##nome, larghezza),
#define VORKAN_LEGACY_COLONNA_L(nome) T::Testo(#nome, &C::m_##nome),
#define VORKAN_LEGACY_COLONNA_M(nome) T::Memo(#nome, &C::m_##nome),
#define VORKAN_LEGACY_COLONNA_D(nome) T::Data(#nome, &C::m_##nome),
#define VORKAN_LEGACY_COLONNA_F(nome) T::Flag(#nome, &C::m_##nome),
// Takes two converters because the member doesn't hold the stored code itself: the first turns the
// side into its code, the second turns the code back.
#define VORKAN_LEGACY_COLONNA_S(nome)                                                                                  \
    T::Codice(#nome, &C::m_##nome, ConvertiLatoNormopatologiaInCodice, ConvertiCodiceInLatoNormopatologia),
// Key variants mark the entry itself before it enters the table.
#define VORKAN_LEGACY_COLONNA_CI(nome) T::Intero(#nome, &C::m_##nome).Chiave(),
#define VORKAN_LEGACY_COLONNA_CD(nome) T::Data(#nome, &C::m_##nome).Chiave(),
#define VORKAN_LEGACY_COLONNA_CT(nome, larghezza) T::Testo(#nome, &C::m_##nome, larghezza).Chiave(),

// The column table and the constructor of a legacy record class.
#define VORKAN_DEFINISCI_LEGACY(Classe, COLONNE)                                                                       \
    const TabellaColonne<Classe> &Classe::Colonne()                                                                    \
    {                                                                                                                  \
        using T = TabellaColonne<Classe>;                                                                              \
        using C = Classe;                                                                                              \
        static const T colonne = {COLONNE(VORKAN_LEGACY_COLONNA)};                                                     \
        return colonne;                                                                                                \
    }                                                                                                                  \
    Classe::Classe(TStatoRecord stato, Database *db)                                                                   \
        : TR_RecordLegacy(stato, db)                                                                                   \
    {                                                                                                                  \
        SetTabella(QString::fromUtf16(Tabella));                                                                       \
        DichiaraChiavi();                                                                                              \
    }

// No semicolon is needed, as each line expands to two complete definitions. A class added here
// also needs its list in TR_Dipendente::eliminaLegacy, or that step leaves its rows behind when
// the employee is deleted.
VORKAN_DEFINISCI_LEGACY(TR_Dip_Legacy, VORKAN_COLONNE_DIP_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Allergia_Legacy, VORKAN_COLONNE_DIP_ALLERGIE_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Cancerogeni_Legacy, VORKAN_COLONNE_DIP_CANCEROGENI_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Infortunio_Legacy, VORKAN_COLONNE_DIP_INFORTUNI_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Lav_Prec_Legacy, VORKAN_COLONNE_DIP_LAV_PREC_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Mal_Pro_Legacy, VORKAN_COLONNE_DIP_MAL_PRO_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Prg_Srv_San_Legacy, VORKAN_COLONNE_DIP_PRG_SRV_SAN_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Protezione_Legacy, VORKAN_COLONNE_DIP_PROTEZIONI_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Rischio_Legacy, VORKAN_COLONNE_DIP_RISCHI_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Sostanza_Stupefacente_Legacy, VORKAN_COLONNE_DIP_SOST_STUP_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Vaccinazione_Legacy, VORKAN_COLONNE_DIP_VACCINAZIONI_LEGACY)
VORKAN_DEFINISCI_LEGACY(TR_Dip_Normopatologia_Legacy, VORKAN_COLONNE_DIP_NORMOPATOLOGIE_LEGACY)

} // namespace vorkan::records
