/*
 * Ties the numbered exam and periodicity columns of a standard protocol to slot numbers. The
 * column table and the two pointer arrays in Membro expand from the header's one list macro, so
 * columns, members and slots stay in step. The accessors by slot number go through Membro, which
 * answers null for a number outside the slots.
 */
#include "records/company/protocolli.h"

#include "core/filters/filtri_tabelle_e_altri.h"

#include <array>

namespace vorkan::records {

using namespace core;

namespace {
using P = TR_Protocolli_Standard;
} // namespace

ComandoSql TR_Protocolli_Standard::CondizioneDi(const TFiltroBase &filtro)
{
    return CondizioneFiltroBase(filtro, u"CODICE"_qs);
}

const TabellaColonne<P> &TR_Protocolli_Standard::Colonne()
{
    using T = TabellaColonne<P>;
// Expanded once per slot: slot 3 gives ESAME_3 and then SCADE_3, so each exam is followed by its
// own periodicity.
#define VORKAN_COPPIA_PROTOCOLLO(n) T::Intero("ESAME_" #n, &P::m_ESAME_##n), T::Intero("SCADE_" #n, &P::m_SCADE_##n),
    static const T colonne = {T::Intero("CODICE", &P::m_CODICE).Numerata(),
                              VORKAN_COPPIE_PROTOCOLLO(VORKAN_COPPIA_PROTOCOLLO)};
#undef VORKAN_COPPIA_PROTOCOLLO
    return colonne;
}

TR_Protocolli_Standard::TR_Protocolli_Standard(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

int TR_Protocolli_Standard::*TR_Protocolli_Standard::Membro(bool esame, int n)
{
#define VORKAN_COPPIA_PROTOCOLLO(n) &P::m_ESAME_##n,
    // A list longer than Coppie would not compile here; a shorter one would leave null pointers at
    // the end, which the accessors treat as no slot.
    static constexpr std::array<int P::*, Coppie> esami = {VORKAN_COPPIE_PROTOCOLLO(VORKAN_COPPIA_PROTOCOLLO)};
#undef VORKAN_COPPIA_PROTOCOLLO
#define VORKAN_COPPIA_PROTOCOLLO(n) &P::m_SCADE_##n,
    static constexpr std::array<int P::*, Coppie> periodicita = {VORKAN_COPPIE_PROTOCOLLO(VORKAN_COPPIA_PROTOCOLLO)};
#undef VORKAN_COPPIA_PROTOCOLLO
    if (n < 1 || n > Coppie)
        return nullptr;
    // Slots count from 1 and the arrays from 0, so slot 15 reads index 14.
    return (esame ? esami : periodicita)[size_t(n - 1)];
}

int TR_Protocolli_Standard::GetEsame(int n) const
{
    const auto m = Membro(true, n);
    return m ? this->*m : 0;
}

void TR_Protocolli_Standard::SetEsame(int n, int codice)
{
    if (const auto m = Membro(true, n))
        this->*m = codice;
}

int TR_Protocolli_Standard::GetPeriodicita(int n) const
{
    const auto m = Membro(false, n);
    return m ? this->*m : 0;
}

void TR_Protocolli_Standard::SetPeriodicita(int n, int codice)
{
    if (const auto m = Membro(false, n))
        this->*m = codice;
}

} // namespace vorkan::records
