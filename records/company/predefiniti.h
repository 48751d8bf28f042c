#pragma once

#include "core/codes/tipitabella.h"
#include "core/db/colonne.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/tabellebase.h"

#include <QString>

#include <memory>

// Practice defaults of visit entry: the exams of the multiple entry of visits (DEF_MUL_VIS)
// and the physiological answers of a new personal anamnesis (DEF_ANAM_PER).
namespace vorkan::records {

// One exam of the multiple-entry defaults, with the visit kind and reasons every row
// repeats; key COD_ESA, given.
class TR_Default_Visite_Multiple : public core::RecordConColonne<TR_Default_Visite_Multiple>
{
public:
    static constexpr auto Tabella = u"DEF_MUL_VIS";
    using Filtro = core::TFiltroDefVisMul;
    static const core::TabellaColonne<TR_Default_Visite_Multiple> &Colonne();

    explicit TR_Default_Visite_Multiple(core::TStatoRecord stato, core::Database *db = nullptr);
    int GetCOD_ESA() const { return m_COD_ESA; }
    void SetCOD_ESA(int v) { m_COD_ESA = v; }
    int GetCOD_SCA() const { return m_COD_SCA; }
    void SetCOD_SCA(int v) { m_COD_SCA = v; }
    // Visit kind: 0 none, 1 preventive, 2 periodic, 3 extraordinary.
    qint16 GetTIP_VIS() const { return qint16(m_TIP_VIS); }
    void SetTIP_VIS(qint16 v) { m_TIP_VIS = v; }
    // The reason among those of the visit kind.
    qint16 GetTIP_PER() const { return qint16(m_TIP_PER); }
    void SetTIP_PER(qint16 v) { m_TIP_PER = v; }
    // Further reasons, cut to 100 characters.
    QString GetMOT_PER() const { return m_MOT_PER; }
    void SetMOT_PER(const QString &v) { m_MOT_PER = Taglia(&TR_Default_Visite_Multiple::m_MOT_PER, v); }
    core::TR_Esame *GetEsame();
    core::TR_Scadenza *GetScadenza();

private:
    int m_COD_ESA = 0;
    int m_COD_SCA = 0;
    int m_TIP_VIS = 0;
    int m_TIP_PER = 0;
    QString m_MOT_PER;
    std::unique_ptr<core::TR_Esame> m_esame;
    std::unique_ptr<core::TR_Scadenza> m_scadenza;
};

// The defaults window saves the table whole with SostituisciTutti: every row goes in
// one statement, then one row per exam line, in one unit of work.
class TRL_Default_Visite_Multiple : public TRL_TabellaBase<TR_Default_Visite_Multiple>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

// The one row of personal-anamnesis defaults: codes of the code-table kinds named by
// the columns (0 when no default was chosen) and two three-state answers. No key: an
// update rewrites every row and a delete is refused.
class TR_Default_Anamnesi_Personale : public core::RecordConColonne<TR_Default_Anamnesi_Personale>
{
public:
    static constexpr auto Tabella = u"DEF_ANAM_PER";
    static const core::TabellaColonne<TR_Default_Anamnesi_Personale> &Colonne();

    explicit TR_Default_Anamnesi_Personale(core::TStatoRecord stato, core::Database *db = nullptr);

#define VORKAN_CODICE_ANAMNESI(nome)                                                                                   \
    int Get##nome() const { return m_##nome; }                                                                         \
    void Set##nome(int v) { m_##nome = v; }
    VORKAN_CODICE_ANAMNESI(CON_GEN)
    VORKAN_CODICE_ANAMNESI(STR_SCH)
    VORKAN_CODICE_ANAMNESI(PARTO)
    VORKAN_CODICE_ANAMNESI(SVI_PSI)
    VORKAN_CODICE_ANAMNESI(ATT_FIS)
    VORKAN_CODICE_ANAMNESI(FOR_MAN)
    VORKAN_CODICE_ANAMNESI(CAFFE)
    VORKAN_CODICE_ANAMNESI(DIGEST)
    VORKAN_CODICE_ANAMNESI(BEVIT)
    VORKAN_CODICE_ANAMNESI(FUMAT)
    VORKAN_CODICE_ANAMNESI(ALV_REG)
    VORKAN_CODICE_ANAMNESI(GRUPPO)
    VORKAN_CODICE_ANAMNESI(RH)
    VORKAN_CODICE_ANAMNESI(DIU_REG)
    VORKAN_CODICE_ANAMNESI(SONNO)
    VORKAN_CODICE_ANAMNESI(USO_FAR)
    VORKAN_CODICE_ANAMNESI(MENAR)
    VORKAN_CODICE_ANAMNESI(MENOP)
    VORKAN_CODICE_ANAMNESI(ABORT_S)
    VORKAN_CODICE_ANAMNESI(ABORT_V)
    VORKAN_CODICE_ANAMNESI(MESTR)
    VORKAN_CODICE_ANAMNESI(GRAVI)
    VORKAN_CODICE_ANAMNESI(CONTR)
#undef VORKAN_CODICE_ANAMNESI
    // Blood donor and drug use: 0 not set (""), 1 yes ("S"), 2 no ("N").
    quint8 GetAVIS() const { return quint8(m_AVIS); }
    void SetAVIS(quint8 v) { m_AVIS = v; }
    quint8 GetUSO_DRO() const { return quint8(m_USO_DRO); }
    void SetUSO_DRO(quint8 v) { m_USO_DRO = v; }

private:
    int m_CON_GEN = 0, m_STR_SCH = 0, m_PARTO = 0, m_SVI_PSI = 0, m_ATT_FIS = 0, m_FOR_MAN = 0, m_CAFFE = 0,
        m_DIGEST = 0, m_BEVIT = 0, m_FUMAT = 0, m_ALV_REG = 0, m_GRUPPO = 0, m_RH = 0, m_DIU_REG = 0, m_SONNO = 0,
        m_USO_FAR = 0, m_MENAR = 0, m_MENOP = 0, m_ABORT_S = 0, m_ABORT_V = 0, m_MESTR = 0, m_GRAVI = 0, m_CONTR = 0;
    int m_AVIS = 0;
    int m_USO_DRO = 0;
};

class TRL_Default_Anamnesi_Personale : public TRL_TabellaBase<TR_Default_Anamnesi_Personale>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;

    // The defaults, only when the table holds exactly one row: with none or several the
    // list stays empty and the answer is false (callers then use no defaults).
    [[nodiscard]] bool Carica() { return CaricaTutti({}, true); }
};

} // namespace vorkan::records
