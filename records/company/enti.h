#pragma once

#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QString>
#include <QStringList>

// The public health bodies (ENTI) a company deals with: its local health authority (kind
// 1, "AS") and its addiction service (kind 2, "SE"). Codes come from GEN_ENTI.
namespace vorkan::records {

class TR_Enti : public core::RecordConColonne<TR_Enti>
{
public:
    static constexpr auto Tabella = u"ENTI";
    static const core::TabellaColonne<TR_Enti> &Colonne();

    // A body of the given kind (1 ASL, 2 SERT, 0 none). nullptr is the data module's database.
    explicit TR_Enti(core::TStatoRecord stato, int tipo = 0, core::Database *db = nullptr);
    // A body of no kind on that database (the lists load rows so).
    TR_Enti(core::TStatoRecord stato, core::Database *db)
        : TR_Enti(stato, 0, db)
    { }

    int GetCOD_ENT() const { return m_COD_ENT; }
    // Also the key line: the body the record stands for.
    void SetCOD_ENT(int v);
    int GetTIP_ENT() const { return m_TIP_ENT; }
    void SetTIP_ENT(int v) { m_TIP_ENT = v; }
#define VORKAN_TESTO_ENTE(nome)                                                                                        \
    QString Get##nome() const { return m_##nome; }                                                                     \
    void Set##nome(const QString &v) { m_##nome = v; }
    VORKAN_TESTO_ENTE(DES_ENT)
    VORKAN_TESTO_ENTE(COM_ENT)
    VORKAN_TESTO_ENTE(PRO_ENT)
    VORKAN_TESTO_ENTE(IND_ENT)
    VORKAN_TESTO_ENTE(CAP_ENT)
    VORKAN_TESTO_ENTE(TEL_ENT)
    VORKAN_TESTO_ENTE(FAX_ENT)
    VORKAN_TESTO_ENTE(EMAIL_ENT)
    VORKAN_TESTO_ENTE(REF_ENT)
#undef VORKAN_TESTO_ENTE

    // DES_ENT, " - ", COM_ENT, " (", PRO_ENT, ")".
    QString GetDescrizioneCompleta() const;

    // Loads the one body of the filter into this record; false, with the record
    // unchanged, when none or several match.
    [[nodiscard]] bool Carica(const core::TFiltroEnti &filtro);
    // Appends the companies that refer to the body in the column of its kind (COD_ASL for
    // 1, COD_SERT for 2; none for another kind); true when none does. False, logged and
    // with the list as it was, when they cannot be read.
    [[nodiscard]] static bool ControllaReferenze(int codice, int tipo, QStringList &aziende,
                                                 core::Database *db = nullptr);

private:
    int m_COD_ENT = 0;
    int m_TIP_ENT = 0;
    QString m_DES_ENT, m_COM_ENT, m_PRO_ENT, m_IND_ENT, m_CAP_ENT, m_TEL_ENT, m_FAX_ENT, m_EMAIL_ENT, m_REF_ENT;
};

class TRL_Enti : public core::TMyRecordListOf<TR_Enti>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM ENTI with code, kind (not 0) and exact name, ordered by the order
    // text (none when empty).
    [[nodiscard]] bool Carica(const core::TFiltroEnti &filtro, const QString &ordine, bool unico);
};

} // namespace vorkan::records
