#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtrobase.h"
#include "records/company/tabellebase.h"

// Standard health-surveillance protocols (PSS_STANDARD): numbered lists of up to fifteen
// exams (code-table kind 24) each with its periodicity (kind 47), copied into a job role,
// a department, an employee or a visit; 0 is an empty slot.
namespace vorkan::records {

#define VORKAN_COPPIE_PROTOCOLLO(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15)

class TR_Protocolli_Standard : public core::RecordConColonne<TR_Protocolli_Standard>
{
public:
    static constexpr auto Tabella = u"PSS_STANDARD";
    static constexpr int Coppie = 15;
    // The code criterion (Codice) alone.
    using Filtro = core::TFiltroBase;
    static core::ComandoSql CondizioneDi(const core::TFiltroBase &filtro);
    // CODICE is the highest plus one, decided when the insert is built (a new record
    // shows 0 until it is saved); with the keep-key flag the record's own is written.
    static const core::TabellaColonne<TR_Protocolli_Standard> &Colonne();

    explicit TR_Protocolli_Standard(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCODICE() const { return m_CODICE; }
    void SetCODICE(int v) { m_CODICE = v; }
#define VORKAN_COPPIA_PROTOCOLLO(n)                                                                                    \
    int GetESAME_##n() const { return m_ESAME_##n; }                                                                   \
    void SetESAME_##n(int v) { m_ESAME_##n = v; }                                                                      \
    int GetSCADE_##n() const { return m_SCADE_##n; }                                                                   \
    void SetSCADE_##n(int v) { m_SCADE_##n = v; }
    VORKAN_COPPIE_PROTOCOLLO(VORKAN_COPPIA_PROTOCOLLO)
#undef VORKAN_COPPIA_PROTOCOLLO

    // The exam and the periodicity of slot n (1 to Coppie); outside the slots 0, and
    // setting there does nothing.
    int GetEsame(int n) const;
    void SetEsame(int n, int codice);
    int GetPeriodicita(int n) const;
    void SetPeriodicita(int n, int codice);

private:
    // The member of slot n's exam or periodicity; null outside the slots.
    static int TR_Protocolli_Standard::*Membro(bool esame, int n);

    int m_CODICE = 0;
#define VORKAN_COPPIA_PROTOCOLLO(n)                                                                                    \
    int m_ESAME_##n = 0;                                                                                               \
    int m_SCADE_##n = 0;
    VORKAN_COPPIE_PROTOCOLLO(VORKAN_COPPIA_PROTOCOLLO)
#undef VORKAN_COPPIA_PROTOCOLLO
};

class TRL_Protocolli_Standard : public TRL_TabellaBase<TR_Protocolli_Standard>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
