#pragma once

#include "core/db/comandosql.h"
#include "core/filters/filtrobase.h"
#include "core/filters/visibilitavisite.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <string_view>

// Filters of the visit side: visits, their keyed sub-records, the normopathology checklist
// and the Allegato 3B outcomes. Each builder returns the terms joined with AND, without
// " WHERE ", and an empty statement when no criterion is set.
namespace vorkan::core {

// Visits (VISITE): Codice is COD_VIS. The visits are those the logged-in user sees
// unless SetVisibilita says otherwise; Pulisci goes back to his.
class TFiltroVisita : public TFiltroBase
{
public:
    TFiltroVisita() { TFiltroVisita::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
        m_visibilita = VisibilitaUtenteCorrente();
    }

    const VisibilitaVisite &GetVisibilita() const { return m_visibilita; }
    void SetVisibilita(const VisibilitaVisite &visibilita) { m_visibilita = visibilita; }

    VORKAN_CRITERIO(int, COD_DIP)
    VORKAN_CRITERIO(int, COD_ESA)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(QDate, DAT_VIS_DA)
    VORKAN_CRITERIO(QDate, DAT_VIS_A)
    VORKAN_CRITERIO(int, COD_REP)             // the visit's employee is in that department
    VORKAN_CRITERIO(int, COD_STA)             // ... whose department is on that site
    VORKAN_CRITERIO(QList<int>, ListaCOD_STA) // ... on one of these sites
    VORKAN_CRITERIO(QDate, ScadenzaDa)        // the visit falls due in this range, by the
    VORKAN_CRITERIO(QDate, ScadenzaA)         // periodicity of its COD_SCA
    VORKAN_CRITERIO(bool, SoloUltima)         // no later visit of the employee with that exam
    VORKAN_CRITERIO(int, FATTURA)             // billable: 0 any, 1 yes, 2 no
    VORKAN_CRITERIO(QString, NUM_FAT)
    VORKAN_CRITERIO(int, ANN_FAT)
    VORKAN_CRITERIO(int, StatoFatturazione) // 0 any, 1 not invoiced, 2 invoiced
    VORKAN_CRITERIO(QString, FIRMA)         // the signing doctor's name begins with it
    VORKAN_CRITERIO(QString, FIRMA_ESATTA)  // the signing doctor's trimmed name equals it
    // Read by single sub-record lists, not by the visit builder.
    VORKAN_CRITERIO(int, COD_VIS_DA) // visit-code range (normopathology list)
    VORKAN_CRITERIO(int, COD_VIS_A)
    VORKAN_CRITERIO(bool, ConDiagnosi) // only diagnoses with a text (diagnoses list)

private:
    struct Criteri {
        int COD_DIP = 0;
        int COD_ESA = 0;
        int COD_AZI = 0;
        QDate DAT_VIS_DA;
        QDate DAT_VIS_A;
        int COD_REP = 0;
        int COD_STA = 0;
        QList<int> ListaCOD_STA;
        QDate ScadenzaDa;
        QDate ScadenzaA;
        bool SoloUltima = false;
        int FATTURA = 0;
        QString NUM_FAT;
        int ANN_FAT = 0;
        int StatoFatturazione = 0;
        QString FIRMA;
        QString FIRMA_ESATTA;
        int COD_VIS_DA = 0;
        int COD_VIS_A = 0;
        bool ConDiagnosi = false;
    } m_criteri;
    VisibilitaVisite m_visibilita = VisibilitaVisite::Nessuna();
};

// Base of the keyed visit sub-record filters. The visit is held twice: Codice is the
// visit for queries, COD_VIS the visit for searches in a loaded list.
class TFiltroChiaveVisita : public TFiltroBase
{
public:
    TFiltroChiaveVisita() { TFiltroChiaveVisita::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_chiave = {};
    }

    int GetCOD_VIS() const { return m_chiave.COD_VIS; }
    void SetCOD_VIS(int codice) { m_chiave.COD_VIS = codice; }
    int GetCOD_AZI() const { return m_chiave.COD_AZI; }
    void SetCOD_AZI(int codice) { m_chiave.COD_AZI = codice; }

private:
    struct {
        int COD_VIS = 0;
        int COD_AZI = 0;
    } m_chiave;
};

// Visit risks (VIS_RISCHI).
class TFiltroVisitaRischio : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaRischio() { TFiltroVisitaRischio::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_RIS)

private:
    struct Criteri {
        int COD_RIS = 0;
    } m_criteri;
};

// Visit protective equipment (VIS_PROTEZIONI).
class TFiltroVisitaProtezione : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaProtezione() { TFiltroVisitaProtezione::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_PRO)

private:
    struct Criteri {
        int COD_PRO = 0;
    } m_criteri;
};

// Visit carcinogens (VIS_CANCEROGENI).
class TFiltroVisitaCancerogeni : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaCancerogeni() { TFiltroVisitaCancerogeni::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_SOS)

private:
    struct Criteri {
        int COD_SOS = 0;
    } m_criteri;
};

// Visit allergies (VIS_ALLERGIE).
class TFiltroVisitaAllergia : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaAllergia() { TFiltroVisitaAllergia::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_ALL)

private:
    struct Criteri {
        int COD_ALL = 0;
    } m_criteri;
};

// Visit narcotic substances (VIS_SOST_STUP).
class TFiltroVisitaSostStup : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaSostStup() { TFiltroVisitaSostStup::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_SOS)

private:
    struct Criteri {
        int COD_SOS = 0;
    } m_criteri;
};

// Visit surveillance programme (VIS_PRG_SRV_SAN).
class TFiltroVisitaPrgSrvSan : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaPrgSrvSan() { TFiltroVisitaPrgSrvSan::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_ESA)
    VORKAN_CRITERIO(int, COD_SCA)

private:
    struct Criteri {
        int COD_ESA = 0;
        int COD_SCA = 0;
    } m_criteri;
};

// Visit accidents (VIS_INFORTUNI).
class TFiltroVisitaInfortunio : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaInfortunio() { TFiltroVisitaInfortunio::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(QDate, DAT_INF)
    VORKAN_CRITERIO(QString, DES_INF)
    VORKAN_CRITERIO(QString, PER_INF) // for searches in a loaded list only
    VORKAN_CRITERIO(int, ANN_INF)     // for searches in a loaded list only

private:
    struct Criteri {
        QDate DAT_INF;
        QString DES_INF;
        QString PER_INF;
        int ANN_INF = 0;
    } m_criteri;
};

// Visit occupational diseases (VIS_MAL_PRO).
class TFiltroVisitaMalattiaProfessionale : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaMalattiaProfessionale() { TFiltroVisitaMalattiaProfessionale::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(QString, DES_MAL)
    VORKAN_CRITERIO(QDate, DAT_MAL)
    VORKAN_CRITERIO(QString, IDENT)

private:
    struct Criteri {
        QString DES_MAL;
        QDate DAT_MAL;
        QString IDENT;
    } m_criteri;
};

// Visit previous jobs (VIS_LAV_PREC). The texts after PERIODO serve searches in a loaded list.
class TFiltroVisitaLavoroPrecedente : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaLavoroPrecedente() { TFiltroVisitaLavoroPrecedente::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(QDate, DAT_INI)
    VORKAN_CRITERIO(QDate, DAT_FIN)
    VORKAN_CRITERIO(QString, PERIODO)
    VORKAN_CRITERIO(QString, AZIENDA)
    VORKAN_CRITERIO(QString, MAN_DES)
    VORKAN_CRITERIO(QString, RISCHI)
    VORKAN_CRITERIO(QString, REPARTO)
    VORKAN_CRITERIO(QString, CONTRATTO)
    VORKAN_CRITERIO(QString, DESCRIZ)

private:
    struct Criteri {
        QDate DAT_INI;
        QDate DAT_FIN;
        QString PERIODO;
        QString AZIENDA;
        QString MAN_DES;
        QString RISCHI;
        QString REPARTO;
        QString CONTRATTO;
        QString DESCRIZ;
    } m_criteri;
};

// Visit vaccinations (VIS_VACCINAZIONI). Unlike the other keyed filters its queries take
// the visit from COD_VIS.
class TFiltroVisitaVaccinazione : public TFiltroChiaveVisita
{
public:
    TFiltroVisitaVaccinazione() { TFiltroVisitaVaccinazione::Pulisci(); }
    void Pulisci() override
    {
        TFiltroChiaveVisita::Pulisci();
        m_criteri = {};
    }
    VORKAN_CRITERIO(int, COD_VAC) // code of the vaccinations code table
    VORKAN_CRITERIO(QDate, DAT_VAC)
    VORKAN_CRITERIO(QDate, DAT_VAC_DA)
    VORKAN_CRITERIO(QDate, DAT_VAC_A)
    VORKAN_CRITERIO(QDate, DAT_SCA_DA)
    VORKAN_CRITERIO(QDate, DAT_SCA_A)
    VORKAN_CRITERIO(QString, PER_VAC)
    VORKAN_CRITERIO(int, FATTUR)            // billable: 0 any, 1 yes, 2 no
    VORKAN_CRITERIO(int, StatoFatturazione) // 0 any, 1 not invoiced, 2 invoiced

private:
    struct Criteri {
        int COD_VAC = 0;
        QDate DAT_VAC;
        QDate DAT_VAC_DA;
        QDate DAT_VAC_A;
        QDate DAT_SCA_DA;
        QDate DAT_SCA_A;
        QString PER_VAC;
        int FATTUR = 0;
        int StatoFatturazione = 0;
    } m_criteri;
};

// One filterable column of the normopathology checklist: a flag ('S') or a side
// (1 right 'D', 2 left 'S', 3 both 'DS').
struct ColonnaNormopatologia {
    std::u16string_view nome;
    bool lato;
};

// The 53 filterable columns of VIS_NORMOPATOLOGIE, in the table's order.
inline constexpr std::array<ColonnaNormopatologia, 53> ColonneNormopatologie = {{
    {u"IPE_ART", false},         {u"CAR_ISC", false},   {u"VALVULO", false},     {u"FIB_A_C", false},
    {u"INS_VEN_ART_INF", false}, {u"ASO_TSA", false},   {u"ASO_ART_INF", false}, {u"ASMA", false},
    {u"BRO_CRO", false},         {u"BCPO", false},      {u"RIN_ALL", false},     {u"ER_RA_C", false},
    {u"ER_RA_L", false},         {u"SCOLIOS", false},   {u"SPONDIL", false},     {u"TUN_CAR", true},
    {u"MENISCE", true},          {u"CUF_ROT", true},    {u"EPICON", true},       {u"PAR_ART_SUP", true},
    {u"PAR_ART_INF", true},      {u"CAL_REN", false},   {u"IPOTIRO", false},     {u"IPERTIR", false},
    {u"DIA_MEL", false},         {u"DIA_INS", false},   {u"MIOPIA", false},      {u"ASTIGMA", false},
    {u"PRESBIO", false},         {u"ASTENOPIA", false}, {u"IPO_TEC", false},     {u"IPO_N_T", false},
    {u"OTOSCLE", false},         {u"DER_ALL", false},   {u"DER_IRR", false},     {u"ECZEMA", false},
    {u"PSORIAS", false},         {u"DIIP_PP", false},   {u"DER_SEB", false},     {u"ACNE", false},
    {u"EPILESS", false},         {u"VERTIGI", false},   {u"ANS_DEP", false},     {u"ALT_PSI", false},
    {u"ULC_GAS", false},         {u"ERN_JAT", false},   {u"EPA_INF", false},     {u"EPA_ALC", false},
    {u"LIT_BIL", false},         {u"RET_ULC", false},   {u"GASTRITE", false},    {u"MAL_REF_GAS", false},
    {u"COLON_IRR", false},
}};
static_assert(!ColonneNormopatologie.back().nome.empty(), "53 columns");

// Position of a column in ColonneNormopatologie; -1 when it is not one of them.
constexpr int IndiceNormopatologia(std::u16string_view nome)
{
    for (int i = 0; i < int(ColonneNormopatologie.size()); ++i)
        if (ColonneNormopatologie[size_t(i)].nome == nome)
            return i;
    return -1;
}

namespace normopatologie_detail {
// The column of a named accessor, checked at compile time: a name that is not a flag
// (or not a side) column does not compile.
consteval int IndiceFlag(std::u16string_view nome)
{
    const int i = IndiceNormopatologia(nome);
    if (i < 0 || ColonneNormopatologie[size_t(i)].lato)
        throw "not a normopathology flag column";
    return i;
}
consteval int IndiceLato(std::u16string_view nome)
{
    const int i = IndiceNormopatologia(nome);
    if (i < 0 || !ColonneNormopatologie[size_t(i)].lato)
        throw "not a normopathology side column";
    return i;
}
} // namespace normopatologie_detail

// A named flag or side criterion of TFiltroVisitaNormopatologie.
#define VORKAN_NORMO_FLAG(Nome)                                                                                        \
    bool Get##Nome() const { return GetCriterio(normopatologie_detail::IndiceFlag(u"" #Nome)) != 0; }                  \
    void Set##Nome(bool valore) { SetCriterio(normopatologie_detail::IndiceFlag(u"" #Nome), valore ? 1 : 0); }
#define VORKAN_NORMO_LATO(Nome)                                                                                        \
    int Get##Nome() const { return GetCriterio(normopatologie_detail::IndiceLato(u"" #Nome)); }                        \
    void Set##Nome(int lato) { SetCriterio(normopatologie_detail::IndiceLato(u"" #Nome), lato); }

// Normopathology checklists (VIS_NORMOPATOLOGIE) and their statistics: every flag set asks
// for 'S', every side set for exactly that side.
class TFiltroVisitaNormopatologie : public TFiltroBase
{
public:
    TFiltroVisitaNormopatologie() { TFiltroVisitaNormopatologie::Pulisci(); }
    void Pulisci() override
    {
        TFiltroBase::Pulisci();
        m_criteri = {};
    }

    VORKAN_CRITERIO(int, COD_VIS)
    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(int, COD_REP) // checklists of visits whose employee is in that department

    // The criterion of column i of ColonneNormopatologie: 0/1 for a flag, 0..3 for a side.
    int GetCriterio(int i) const { return m_criteri.valori.at(size_t(i)); }
    void SetCriterio(int i, int valore) { m_criteri.valori.at(size_t(i)) = valore; }

    // clang-format off
    VORKAN_NORMO_FLAG(IPE_ART)
    VORKAN_NORMO_FLAG(CAR_ISC)
    VORKAN_NORMO_FLAG(VALVULO)
    VORKAN_NORMO_FLAG(FIB_A_C)
    VORKAN_NORMO_FLAG(INS_VEN_ART_INF)
    VORKAN_NORMO_FLAG(ASO_TSA)
    VORKAN_NORMO_FLAG(ASO_ART_INF)
    VORKAN_NORMO_FLAG(ASMA)
    VORKAN_NORMO_FLAG(BRO_CRO)
    VORKAN_NORMO_FLAG(BCPO)
    VORKAN_NORMO_FLAG(RIN_ALL)
    VORKAN_NORMO_FLAG(ER_RA_C)
    VORKAN_NORMO_FLAG(ER_RA_L)
    VORKAN_NORMO_FLAG(SCOLIOS)
    VORKAN_NORMO_FLAG(SPONDIL)
    VORKAN_NORMO_LATO(TUN_CAR)
    VORKAN_NORMO_LATO(MENISCE)
    VORKAN_NORMO_LATO(CUF_ROT)
    VORKAN_NORMO_LATO(EPICON)
    VORKAN_NORMO_LATO(PAR_ART_SUP)
    VORKAN_NORMO_LATO(PAR_ART_INF)
    VORKAN_NORMO_FLAG(CAL_REN)
    VORKAN_NORMO_FLAG(IPOTIRO)
    VORKAN_NORMO_FLAG(IPERTIR)
    VORKAN_NORMO_FLAG(DIA_MEL)
    VORKAN_NORMO_FLAG(DIA_INS)
    VORKAN_NORMO_FLAG(MIOPIA)
    VORKAN_NORMO_FLAG(ASTIGMA)
    VORKAN_NORMO_FLAG(PRESBIO)
    VORKAN_NORMO_FLAG(ASTENOPIA)
    VORKAN_NORMO_FLAG(IPO_TEC)
    VORKAN_NORMO_FLAG(IPO_N_T)
    VORKAN_NORMO_FLAG(OTOSCLE)
    VORKAN_NORMO_FLAG(DER_ALL)
    VORKAN_NORMO_FLAG(DER_IRR)
    VORKAN_NORMO_FLAG(ECZEMA)
    VORKAN_NORMO_FLAG(PSORIAS)
    VORKAN_NORMO_FLAG(DIIP_PP)
    VORKAN_NORMO_FLAG(DER_SEB)
    VORKAN_NORMO_FLAG(ACNE)
    VORKAN_NORMO_FLAG(EPILESS)
    VORKAN_NORMO_FLAG(VERTIGI)
    VORKAN_NORMO_FLAG(ANS_DEP)
    VORKAN_NORMO_FLAG(ALT_PSI)
    VORKAN_NORMO_FLAG(ULC_GAS)
    VORKAN_NORMO_FLAG(ERN_JAT)
    VORKAN_NORMO_FLAG(EPA_INF)
    VORKAN_NORMO_FLAG(EPA_ALC)
    VORKAN_NORMO_FLAG(LIT_BIL)
    VORKAN_NORMO_FLAG(RET_ULC)
    VORKAN_NORMO_FLAG(GASTRITE)
    VORKAN_NORMO_FLAG(MAL_REF_GAS)
    VORKAN_NORMO_FLAG(COLON_IRR)
    // clang-format on

private:
    struct Criteri {
        int COD_VIS = 0;
        int COD_AZI = 0;
        int COD_REP = 0;
        std::array<int, ColonneNormopatologie.size()> valori{};
    } m_criteri;
};

#undef VORKAN_NORMO_FLAG
#undef VORKAN_NORMO_LATO

// Allegato 3B outcomes (VIS_ESITI_A3B); not a TFiltroBase.
class TFiltro_Esiti_All_3B
{
public:
    TFiltro_Esiti_All_3B() { Pulisci(); }
    void Pulisci() { m_criteri = {}; }

    VORKAN_CRITERIO(int, COD_AZI)
    VORKAN_CRITERIO(bool, SoloPositivi) // positive drug test or an alcohol unfitness text

private:
    struct Criteri {
        int COD_AZI = 0;
        bool SoloPositivi = false;
    } m_criteri;
};

// Visits (FROM VISITE): code, employee, exam kind, company, visit days, department, site,
// sites, deadline range, latest only, billable, invoice, invoicing state, signer prefix.
ComandoSql CondizioneFiltro(const TFiltroVisita &filtro);
// A visit's one-row sub-records (VIS_AUDIO, VIS_NORMOPATOLOGIE ...): COD_VIS from Codice, COD_AZI.
ComandoSql CondizioneSottoRecordVisita(const TFiltroVisita &filtro);
// Normopathology checklists of a visit: COD_VIS from Codice, COD_AZI, and the visit-code
// range when both bounds are set.
ComandoSql CondizioneNormopatologieVisita(const TFiltroVisita &filtro);
// Visit risks: Codice as COD_VIS, company, risk.
ComandoSql CondizioneFiltro(const TFiltroVisitaRischio &filtro);
// Visit protections: Codice as COD_VIS, company, protection.
ComandoSql CondizioneFiltro(const TFiltroVisitaProtezione &filtro);
// Visit carcinogens: Codice as COD_VIS, company, substance.
ComandoSql CondizioneFiltro(const TFiltroVisitaCancerogeni &filtro);
// Visit allergies: Codice as COD_VIS, company, allergy.
ComandoSql CondizioneFiltro(const TFiltroVisitaAllergia &filtro);
// Visit narcotic substances: Codice as COD_VIS, company, substance.
ComandoSql CondizioneFiltro(const TFiltroVisitaSostStup &filtro);
// Visit programme: Codice as COD_VIS, company, exam, periodicity.
ComandoSql CondizioneFiltro(const TFiltroVisitaPrgSrvSan &filtro);
// Visit accidents: Codice as COD_VIS, company, day, description.
ComandoSql CondizioneFiltro(const TFiltroVisitaInfortunio &filtro);
// Visit occupational diseases: Codice as COD_VIS, company, disease, day, identifier.
ComandoSql CondizioneFiltro(const TFiltroVisitaMalattiaProfessionale &filtro);
// Visit previous jobs: Codice as COD_VIS, company, start, end, period.
ComandoSql CondizioneFiltro(const TFiltroVisitaLavoroPrecedente &filtro);
// Visit vaccinations: COD_VIS, company, vaccine, day, vaccination and expiry ranges, period,
// billable, invoicing state.
ComandoSql CondizioneFiltro(const TFiltroVisitaVaccinazione &filtro);
// Normopathology checklists: visit, company, department of the visit's employee, the flags
// and sides set.
ComandoSql CondizioneFiltro(const TFiltroVisitaNormopatologie &filtro);
// Allegato 3B outcomes: company, positives only.
ComandoSql CondizioneFiltro(const TFiltro_Esiti_All_3B &filtro);

} // namespace vorkan::core
