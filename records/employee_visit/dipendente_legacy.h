#pragma once

// The per-employee tables of the earlier data model (names ending in "_LEGACY"), in which
// the personal data, habits, anamnesis, exposures, protections, programme, vaccinations
// and chronic conditions were kept against the employee. Nothing inserts or updates their
// rows any more: they are loaded by employee and deleted with the employee.

#include "core/db/colonne.h"
#include "core/filters/filtri_dipendente.h"
#include "records/company/persone.h"
#include "records/employee_visit/supporto_record.h"

#include <QDate>
#include <QString>

#include <variant>

namespace vorkan::records {

// Base of the legacy records: the key lines are the row's own values (its own COD_AZI, a
// NULL matched with IS NULL), and rows that share every key value are one for the delete,
// which removes them together.
template<class R> class TR_RecordLegacy : public RecordChiaviDallaRiga<R>
{
public:
    // Every column of the class from the row, texts cut to their width. A row without one
    // of the columns raises fb::Error naming the column and the table, so that the load
    // fails with it instead of reading a missing value as empty.
    void LeggiRiga(const core::Riga &riga)
    {
        const auto &t = R::Colonne();
        for (const auto &c : t.Colonne())
            if (!riga.Ha(c.def.nome))
                throw core::fb::Error(u"Campo "_qs + c.def.nome + u" non trovato in "_qs + this->GetTabella() + u'.');
        RecordChiaviDallaRiga<R>::LeggiRiga(riga);
        R &r = static_cast<R &>(*this);
        for (const auto &c : t.Colonne())
            if (c.def.tipo == core::TipoColonna::Testo && c.def.larghezza > 0)
                r.*std::get<QString R::*>(c.membro) = core::TagliaTesto(r.*std::get<QString R::*>(c.membro),
                                                                        c.def.larghezza);
    }

protected:
    using RecordChiaviDallaRiga<R>::RecordChiaviDallaRiga;
    bool ChiaveDiUnaRiga() const override { return false; }
};

// The rows of one legacy table.
template<class R> class TRL_Legacy : public TRL_SottoRecord<R>
{
public:
    using TRL_SottoRecord<R>::TRL_SottoRecord;

    // The rows of the filter's employee (its code alone: any company; every employee's
    // when it is 0); exactly one with esattamenteUno. A database without the table gives
    // false with the database's message as last error.
    [[nodiscard]] bool CaricaPerDipendente(const core::TFiltroDipendente &filtro, bool esattamenteUno)
    {
        core::ComandoSql condizione;
        if (filtro.GetCodice() != 0)
            condizione.Testo(u"COD_DIP = "_qs).Parametro(filtro.GetCodice());
        this->SetUltimoErrore({});
        return this->template CaricaRecord<R>(
            this->GeneraSelect(QString::fromUtf16(R::Tabella), condizione, R::Ordine()), esattamenteUno);
    }
};

} // namespace vorkan::records

// The columns of each legacy table in table order, for X among the expansions below: _CI,
// _CD, _CT a key integer, date or text of that width; _I an integer, _T a text of that
// width, _L a text of any length, _M a memo, _D a date, _F a yes/no flag ("S"/"N"), _S a
// side (0 none, 1 "D", 2 "S", 3 "DS").
// clang-format off
#define VORKAN_COLONNE_DIP_LEGACY(X)                                                                                   \
    X##_CI(COD_DIP) X##_T(IND_DIP, 30) X##_T(COM_DIP, 60) X##_T(PRO_DIP, 2) X##_T(CAP_DIP, 5) X##_T(NUM_DOC, 20)       \
    X##_T(TELEFON, 15) X##_T(MED_CUR, 20) X##_T(MED_COM, 30) X##_T(MED_PRV, 2) X##_T(MED_VIA, 30) X##_T(MED_TEL, 15)   \
    X##_I(TIP_DOC) X##_I(STA_CIV) X##_I(TIP_LAV) X##_I(DET_TIP_LAV) X##_I(MANSION) X##_M(ANA_PAT) X##_M(ANA_FAM)       \
    X##_I(PARTO) X##_I(SVI_PSI) X##_I(ATT_FIS) X##_I(FOR_MAN) X##_I(CAFFE) X##_I(BEVIT) X##_I(FUMAT) X##_I(ALV_REG)    \
    X##_L(HOBBY) X##_I(GRUPPO) X##_I(RH) X##_F(AVIS) X##_I(DIU_REG) X##_I(SONNO) X##_I(USO_FAR) X##_I(MENAR)           \
    X##_I(MENOP) X##_I(ABORT_S) X##_I(MESTR) X##_I(GRAVI) X##_I(ABORT_V) X##_I(CONTR) X##_I(CON_GEN) X##_I(STR_SCH)    \
    X##_I(STATURA) X##_I(UNI_ALC) X##_I(INV_CIV) X##_I(INV_LAV) X##_I(INV_MIL) X##_I(INV_INP) X##_I(INV_ASP)           \
    X##_I(AUTONOMIA) X##_M(FARMACI) X##_I(PAR_TER) X##_I(PAR_PRE) X##_I(FIG_VIV) X##_CI(COD_AZI) X##_L(LEPDBA_2)       \
    X##_L(VIB_MB) X##_L(VIB_CI_1)
#define VORKAN_COLONNE_DIP_ALLERGIE_LEGACY(X) X##_CI(COD_DIP) X##_CI(COD_ALL) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_CANCEROGENI_LEGACY(X)                                                                       \
    X##_CI(COD_DIP) X##_CI(COD_SOS) X##_I(TIP_SOS) X##_T(VALORE, 10) X##_I(TEM_ESP) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_INFORTUNI_LEGACY(X) X##_CI(COD_DIP) X##_CD(DAT_INF) X##_T(DES_INF, 255) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_LAV_PREC_LEGACY(X)                                                                          \
    X##_CI(COD_DIP) X##_CD(DAT_INI) X##_CD(DAT_FIN) X##_CT(PERIODO, 50) X##_T(AZIENDA, 255) X##_I(COD_MAN)             \
    X##_T(RISCHI, 255) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_MAL_PRO_LEGACY(X)                                                                           \
    X##_CI(COD_DIP) X##_T(DES_MAL, 255) X##_CD(DAT_MAL) X##_CI(COD_AZI) X##_T(IDENT, 30)
#define VORKAN_COLONNE_DIP_PRG_SRV_SAN_LEGACY(X) X##_CI(COD_DIP) X##_CI(COD_ESA) X##_I(COD_SCA) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_PROTEZIONI_LEGACY(X) X##_CI(COD_DIP) X##_CI(COD_PRO) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_RISCHI_LEGACY(X) X##_CI(COD_DIP) X##_CI(COD_RIS) X##_I(TEM_ESP) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_SOST_STUP_LEGACY(X)                                                                         \
    X##_CI(COD_DIP) X##_CI(COD_SOS) X##_F(PREGRES) X##_F(IN_ATTO) X##_CI(COD_AZI)
#define VORKAN_COLONNE_DIP_VACCINAZIONI_LEGACY(X)                                                                      \
    X##_CI(COD_DIP) X##_CI(COD_VAC) X##_CD(DAT_VAC) X##_CI(COD_AZI) X##_M(NOT_VAC)
#define VORKAN_COLONNE_DIP_NORMOPATOLOGIE_LEGACY(X)                                                                    \
    X##_CI(COD_DIP) X##_F(IPE_ART) X##_F(CAR_ISC) X##_F(VALVULO) X##_F(FIB_A_C) X##_F(ASMA) X##_F(BRO_CRO)             \
    X##_F(BCPO) X##_F(ER_RA_C) X##_F(ER_RA_L) X##_F(SCOLIOS) X##_S(TUN_CAR) X##_S(MENISCE) X##_S(CUF_ROT)              \
    X##_F(CAL_REN) X##_F(IPOTIRO) X##_F(IPERTIR) X##_F(DIA_MEL) X##_F(DIA_INS) X##_F(MIOPIA) X##_F(ASTIGMA)            \
    X##_F(PRESBIO) X##_F(IPO_TEC) X##_F(IPO_N_T) X##_F(OTOSCLE) X##_F(DER_ALL) X##_F(DER_IRR) X##_F(ECZEMA)            \
    X##_F(PSORIAS) X##_F(DIIP_PP) X##_F(DER_SEB) X##_F(ACNE) X##_F(EPILESS) X##_F(VERTIGI) X##_F(ULC_GAS)              \
    X##_F(ERN_JAT) X##_F(EPA_INF) X##_F(EPA_ALC) X##_F(LIT_BIL) X##_F(RET_ULC) X##_M(APP_CAR) X##_M(APP_RES)           \
    X##_M(APP_OST) X##_M(APP_URO) X##_M(APP_VIS) X##_M(APP_UDI) X##_M(APP_NER) X##_M(APP_END) X##_M(APP_CUT)           \
    X##_M(APP_IPO) X##_M(ALTRO) X##_CI(COD_AZI)
// clang-format on

// A getter and a setter per column, named after it; the setters of bounded texts cut.
#define VORKAN_LEGACY_ACCESSORI_I(nome)                                                                                \
    int Get##nome() const { return m_##nome; }                                                                         \
    void Set##nome(int v) { m_##nome = v; }
#define VORKAN_LEGACY_ACCESSORI_T(nome, larghezza)                                                                     \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = core::TagliaTesto(v, larghezza); }
#define VORKAN_LEGACY_ACCESSORI_L(nome)                                                                                \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = v; }
#define VORKAN_LEGACY_ACCESSORI_D(nome)                                                                                \
    QDate Get##nome() const { return m_##nome; }                                                                       \
    void Set##nome(const QDate &v) { m_##nome = v; }
#define VORKAN_LEGACY_ACCESSORI_F(nome)                                                                                \
    bool Get##nome() const { return m_##nome; }                                                                        \
    void Set##nome(bool v) { m_##nome = v; }
#define VORKAN_LEGACY_ACCESSORI_CI VORKAN_LEGACY_ACCESSORI_I
#define VORKAN_LEGACY_ACCESSORI_CD VORKAN_LEGACY_ACCESSORI_D
#define VORKAN_LEGACY_ACCESSORI_CT VORKAN_LEGACY_ACCESSORI_T
#define VORKAN_LEGACY_ACCESSORI_M VORKAN_LEGACY_ACCESSORI_L
#define VORKAN_LEGACY_ACCESSORI_S VORKAN_LEGACY_ACCESSORI_I

#define VORKAN_LEGACY_MEMBRI_I(nome) int m_##nome = 0;
#define VORKAN_LEGACY_MEMBRI_T(nome, larghezza) QString m_##nome;
#define VORKAN_LEGACY_MEMBRI_L(nome) QString m_##nome;
#define VORKAN_LEGACY_MEMBRI_D(nome) QDate m_##nome;
#define VORKAN_LEGACY_MEMBRI_F(nome) bool m_##nome = false;
#define VORKAN_LEGACY_MEMBRI_CI VORKAN_LEGACY_MEMBRI_I
#define VORKAN_LEGACY_MEMBRI_CD VORKAN_LEGACY_MEMBRI_D
#define VORKAN_LEGACY_MEMBRI_CT VORKAN_LEGACY_MEMBRI_T
#define VORKAN_LEGACY_MEMBRI_M VORKAN_LEGACY_MEMBRI_L
#define VORKAN_LEGACY_MEMBRI_S VORKAN_LEGACY_MEMBRI_I

// The record class of one legacy table, and its list class, loaded in the order of the
// columns `ordine` (none: the database's).
#define VORKAN_RECORD_LEGACY(Classe, Lista, tabella, ordine, COLONNE)                                                  \
    class Classe : public TR_RecordLegacy<Classe>                                                                      \
    {                                                                                                                  \
    public:                                                                                                            \
        static constexpr auto Tabella = tabella;                                                                       \
        static const core::TabellaColonne<Classe> &Colonne();                                                          \
        static QString Ordine() { return QString::fromUtf16(ordine); }                                                 \
        /* nullptr is the data module's database. */                                                                   \
        explicit Classe(core::TStatoRecord stato, core::Database *db = nullptr);                                       \
        COLONNE(VORKAN_LEGACY_ACCESSORI)                                                                               \
                                                                                                                       \
    private:                                                                                                           \
        COLONNE(VORKAN_LEGACY_MEMBRI)                                                                                  \
    };                                                                                                                 \
    class Lista : public TRL_Legacy<Classe>                                                                            \
    {                                                                                                                  \
    public:                                                                                                            \
        using TRL_Legacy::TRL_Legacy;                                                                                  \
    };

namespace vorkan::records {

// The employee's personal data, habits, personal anamnesis and invalidity: keys COD_DIP,
// COD_AZI. GetGRAVI is the number of pregnancies as stored.
VORKAN_RECORD_LEGACY(TR_Dip_Legacy, TRL_Dip_Legacy, u"DIP_LEGACY", u"COD_DIP", VORKAN_COLONNE_DIP_LEGACY)
// Allergies: keys COD_DIP, COD_ALL, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Allergia_Legacy, TRL_Dip_Allergia_Legacy, u"DIP_ALLERGIE_LEGACY", u"",
                     VORKAN_COLONNE_DIP_ALLERGIE_LEGACY)
// Carcinogen exposures: keys COD_DIP, COD_SOS, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Cancerogeni_Legacy, TRL_Dip_Cancerogeni_Legacy, u"DIP_CANCEROGENI_LEGACY", u"",
                     VORKAN_COLONNE_DIP_CANCEROGENI_LEGACY)
// Accidents: keys COD_DIP, DAT_INF, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Infortunio_Legacy, TRL_Dip_Infortunio_Legacy, u"DIP_INFORTUNI_LEGACY", u"",
                     VORKAN_COLONNE_DIP_INFORTUNI_LEGACY)
// Previous jobs: keys COD_DIP, DAT_INI, DAT_FIN, PERIODO, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Lav_Prec_Legacy, TRL_Dip_Lav_Prec_Legacy, u"DIP_LAV_PREC_LEGACY", u"",
                     VORKAN_COLONNE_DIP_LAV_PREC_LEGACY)
// Occupational diseases: keys COD_DIP, DAT_MAL, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Mal_Pro_Legacy, TRL_Dip_Mal_Pro_Legacy, u"DIP_MAL_PRO_LEGACY", u"",
                     VORKAN_COLONNE_DIP_MAL_PRO_LEGACY)
// Surveillance programme items: keys COD_DIP, COD_ESA, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Prg_Srv_San_Legacy, TRL_Dip_Prg_Srv_San_Legacy, u"DIP_PRG_SRV_SAN_LEGACY", u"",
                     VORKAN_COLONNE_DIP_PRG_SRV_SAN_LEGACY)
// Protections: keys COD_DIP, COD_PRO, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Protezione_Legacy, TRL_Dip_Protezione_Legacy, u"DIP_PROTEZIONI_LEGACY", u"",
                     VORKAN_COLONNE_DIP_PROTEZIONI_LEGACY)
// Risks: keys COD_DIP, COD_RIS, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Rischio_Legacy, TRL_Dip_Rischio_Legacy, u"DIP_RISCHI_LEGACY", u"",
                     VORKAN_COLONNE_DIP_RISCHI_LEGACY)
// Drug-substance use: keys COD_DIP, COD_SOS, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Sostanza_Stupefacente_Legacy, TRL_Dip_Sostanza_Stupefacente_Legacy, u"DIP_SOST_STUP_LEGACY",
                     u"", VORKAN_COLONNE_DIP_SOST_STUP_LEGACY)
// Vaccinations: keys COD_DIP, COD_VAC, DAT_VAC, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Vaccinazione_Legacy, TRL_Dip_Vaccinazione_Legacy, u"DIP_VACCINAZIONI_LEGACY", u"",
                     VORKAN_COLONNE_DIP_VACCINAZIONI_LEGACY)
// The chronic-condition checklist: keys COD_DIP, COD_AZI.
VORKAN_RECORD_LEGACY(TR_Dip_Normopatologia_Legacy, TRL_Dip_Normopatologia_Legacy, u"DIP_NORMOPATOLOGIE_LEGACY", u"",
                     VORKAN_COLONNE_DIP_NORMOPATOLOGIE_LEGACY)

} // namespace vorkan::records
