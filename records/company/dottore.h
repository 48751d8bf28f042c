#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The practice's doctors (DOTTORI), keyed by the display name NOM_DOT that the
// companies' doctor slots store.
namespace vorkan::records {

class TR_Dottore : public core::RecordConColonne<TR_Dottore>
{
public:
    static constexpr auto Tabella = u"DOTTORI";
    // Keyed by NOM_DOT, also in the SET of an update, so that a loaded doctor can be renamed.
    static const core::TabellaColonne<TR_Dottore> &Colonne();

    explicit TR_Dottore(core::TStatoRecord stato, core::Database *db = nullptr);

#define VORKAN_ACCESSO_DOTTORE(nome)                                                                                   \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_ACCESSO_DOTTORE(NOM_DOT)
    VORKAN_ACCESSO_DOTTORE(SPE_DOT)
    VORKAN_ACCESSO_DOTTORE(SPE_DOT_2)
    VORKAN_ACCESSO_DOTTORE(IND_DOT)
    VORKAN_ACCESSO_DOTTORE(COM_DOT)
    VORKAN_ACCESSO_DOTTORE(PRO_DOT)
    VORKAN_ACCESSO_DOTTORE(CAP_DOT)
    VORKAN_ACCESSO_DOTTORE(TEL_DOT)
    VORKAN_ACCESSO_DOTTORE(CEL_DOT)
    VORKAN_ACCESSO_DOTTORE(FAX_DOT)
    VORKAN_ACCESSO_DOTTORE(EMA_DOT)
    VORKAN_ACCESSO_DOTTORE(SIT_DOT)
    VORKAN_ACCESSO_DOTTORE(COD_FIS)
    VORKAN_ACCESSO_DOTTORE(NUM_RSM)
    VORKAN_ACCESSO_DOTTORE(COM_NAS)
    VORKAN_ACCESSO_DOTTORE(PRO_NAS)
    VORKAN_ACCESSO_DOTTORE(COG_ALL_3B)
    VORKAN_ACCESSO_DOTTORE(NOM_ALL_3B)
#undef VORKAN_ACCESSO_DOTTORE
    int GetCODICE() const { return m_CODICE; }
    void SetCODICE(int v) { m_CODICE = v; }
    QDate GetDAT_NAS() const { return m_DAT_NAS; }
    void SetDAT_NAS(const QDate &v) { m_DAT_NAS = v; }
    // Sex: 1 "M", 2 "F", 0 not set.
    int GetSESSO() const { return m_SESSO; }
    void SetSESSO(int v) { m_SESSO = v; }

    // Whether the doctor's signature image (GetFileFirmaDottore) exists.
    bool EsisteFileFirma() const;

    // Loads the one doctor of the filter into this record (state unchanged); false,
    // with the record unchanged, when none or several match.
    [[nodiscard]] bool Carica(const core::TFiltroDottori &filtro);
    // Appends the companies whose doctor slots (MED_LAV, MED_LA2 to MED_LA5) name the
    // doctor, then "Utente " + the name of each user who is that doctor; true when none
    // does. False, logged and with the list as it was, when they cannot be read.
    [[nodiscard]] static bool ControllaReferenze(const QString &nome, QStringList &aziende,
                                                 core::Database *db = nullptr);

private:
    QString m_NOM_DOT, m_SPE_DOT, m_SPE_DOT_2, m_IND_DOT, m_COM_DOT, m_PRO_DOT, m_CAP_DOT, m_TEL_DOT, m_CEL_DOT,
        m_FAX_DOT, m_EMA_DOT, m_SIT_DOT, m_COD_FIS, m_NUM_RSM, m_COM_NAS, m_PRO_NAS, m_COG_ALL_3B, m_NOM_ALL_3B;
    int m_CODICE = 0;
    QDate m_DAT_NAS;
    int m_SESSO = 0;
};

class TRL_Dottori : public core::TMyRecordListOf<TR_Dottore>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM DOTTORI with the name of the filter (exact), ordered by the order
    // text (none when empty).
    bool Carica(const core::TFiltroDottori &filtro, const QString &ordine, bool unico);
};

} // namespace vorkan::records
