#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "records/company/tabellebase.h"

#include <QString>

#include <memory>

// The place lists: municipalities (COMUNI), provinces (PROVINCE) and countries (NAZIONI).
// Their rows come with the database; municipalities and provinces are never inserted
// through these classes, countries take their code from GEN_NAZIONI.
namespace vorkan::records {

// A province; key COD_PRV, given. Never made new.
class TR_Provincia : public core::RecordConColonne<TR_Provincia>
{
public:
    static constexpr auto Tabella = u"PROVINCE";
    static constexpr auto OrdinePredefinito = u"DESCRIZ";
    using Filtro = core::TFiltroProvincia;
    static const core::TabellaColonne<TR_Provincia> &Colonne();

    // Throws ErroreInserimentoRifiutato in state tstrInsert. nullptr is the data module's database.
    explicit TR_Provincia(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_PRV() const { return m_COD_PRV; }
    void SetCOD_PRV(int v) { m_COD_PRV = v; }
    VORKAN_TESTO_LIMITATO(TR_Provincia, DESCRIZ)
    VORKAN_TESTO_LIMITATO(TR_Provincia, SIGLA)
    VORKAN_TESTO_LIMITATO(TR_Provincia, REG_PRV)

    // Refused in state tstrInsert (ErroreInserimentoRifiutato), so a new row is never written.
    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);

private:
    int m_COD_PRV = 0;
    QString m_DESCRIZ, m_SIGLA, m_REG_PRV;
};

// A municipality; key COD_PRV and COD_COM, given. Never made new.
class TR_Comune : public core::RecordConColonne<TR_Comune>
{
public:
    static constexpr auto Tabella = u"COMUNI";
    static constexpr auto OrdinePredefinito = u"DESCRIZ";
    using Filtro = core::TFiltroComune;
    static const core::TabellaColonne<TR_Comune> &Colonne();

    // Throws ErroreInserimentoRifiutato in state tstrInsert. nullptr is the data module's database.
    explicit TR_Comune(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Comune() override;

    int GetCOD_PRV() const { return m_COD_PRV; }
    void SetCOD_PRV(int v) { m_COD_PRV = v; }
    int GetCOD_COM() const { return m_COD_COM; }
    void SetCOD_COM(int v) { m_COD_COM = v; }
    VORKAN_TESTO_LIMITATO(TR_Comune, COD_IST)
    VORKAN_TESTO_LIMITATO(TR_Comune, CAP)
    VORKAN_TESTO_LIMITATO(TR_Comune, DESCRIZ)
    VORKAN_TESTO_LIMITATO(TR_Comune, COD_BEL)
    VORKAN_TESTO_LIMITATO(TR_Comune, COD_REG)

    // The province of COD_PRV, reread on every call into a record this one owns (valid
    // while it lives). Without exactly one such province (none, several, a failed read,
    // logged) it is emptied: it never shows the province of the code read before.
    TR_Provincia *GetProvincia();

    // Refused in state tstrInsert (ErroreInserimentoRifiutato), so a new row is never written.
    void RiempiValori(bool mantieniChiave) override;
    void LeggiRiga(const core::Riga &riga);

private:
    std::unique_ptr<TR_Provincia> m_provincia;
    int m_COD_PRV = 0;
    int m_COD_COM = 0;
    QString m_COD_IST, m_CAP, m_DESCRIZ, m_COD_BEL, m_COD_REG;
};

// A country; key COD_NAZ from GEN_NAZIONI, read back after an insert.
class TR_Nazione : public core::RecordConColonne<TR_Nazione>
{
public:
    static constexpr auto Tabella = u"NAZIONI";
    static constexpr auto OrdinePredefinito = u"DESCRIZ";
    using Filtro = core::TFiltroNazione;
    static const core::TabellaColonne<TR_Nazione> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Nazione(core::TStatoRecord stato, core::Database *db = nullptr);

    int GetCOD_NAZ() const { return m_COD_NAZ; }
    void SetCOD_NAZ(int v) { m_COD_NAZ = v; }
    VORKAN_TESTO_LIMITATO(TR_Nazione, DESCRIZ)
    VORKAN_TESTO_LIMITATO(TR_Nazione, SIGLA)
    // "E" member of the European Union, "X" any other country.
    VORKAN_TESTO_LIMITATO(TR_Nazione, EUR_EXT)
    VORKAN_TESTO_LIMITATO(TR_Nazione, DES_CIT)
    VORKAN_TESTO_LIMITATO(TR_Nazione, COD_BEL)
    VORKAN_TESTO_LIMITATO(TR_Nazione, COD_IST)

    void LeggiRiga(const core::Riga &riga);

private:
    int m_COD_NAZ = 0;
    QString m_DESCRIZ, m_SIGLA, m_EUR_EXT, m_DES_CIT, m_COD_BEL, m_COD_IST;
};

// The lists, by DESCRIZ when no order is given. The municipality filter uses its name,
// COD_IST, name start and COD_BEL (not its code); the province filter its name and code;
// the country filter its name, code, name start and COD_BEL.
class TRL_Provincia : public TRL_TabellaBase<TR_Provincia>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Comune : public TRL_TabellaBase<TR_Comune>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

class TRL_Nazione : public TRL_TabellaBase<TR_Nazione>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
