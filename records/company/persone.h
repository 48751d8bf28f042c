#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/campi.h"
#include "records/company/tabellebase.h"

#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace pugi {
class xml_node;
}

// The company's safety roles (AZ_PERSONE) and what the company's child lists of this
// folder share: key lines taken from the row as stored, and the whole save of a company's
// rows in one unit of work.
namespace vorkan::records {

// A record whose key lines are its key columns as the row stores them, a NULL too, matched
// with IS NULL by update and delete: rows that older releases left without a value in a
// key column are still found.
template<class R> class RecordChiaviDallaRiga : public core::RecordConColonne<R>
{
public:
    using core::RecordConColonne<R>::RecordConColonne;

    core::ComandoSql GeneraUpdate() override
    {
        this->RiempiValori(false);
        core::ComandoSql c;
        c.Testo(u"UPDATE "_qs + this->GetTabella() + u" SET "_qs);
        bool primo = true;
        for (const auto &v : this->GetValori()) {
            if (!primo)
                c.Testo(u","_qs);
            primo = false;
            c.Testo(v.nome + u'=').Parametro(v.valore);
        }
        c.Testo(u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(this->GetChiavi()));
        return c;
    }
    core::ComandoSql GeneraDelete() override
    {
        core::ComandoSql c;
        c.Testo(u"DELETE FROM "_qs + this->GetTabella() + u" WHERE "_qs)
            .Accoda(CondizioneChiaveConNulli(this->GetChiavi()));
        return c;
    }
    void LeggiRiga(const core::Riga &riga)
    {
        core::RecordConColonne<R>::LeggiRiga(riga);
        const auto &t = R::Colonne();
        for (size_t i : t.Chiavi())
            this->ImpostaChiave(t.Colonne()[i].def.nome, riga.Campo(t.Colonne()[i].def.nome));
    }
    // The rows of a company: the child lists delete and replace by it.
    static core::ComandoSql CondizioneDi(const core::TFiltroAzienda &filtro)
    {
        core::ComandoSql c;
        if (filtro.GetCodice() != 0)
            c.Testo(u"COD_AZI = "_qs).Parametro(core::Valore(filtro.GetCodice()));
        return c;
    }
};

// The company window's save of a child list: the company's rows go and the records in
// `nuovi`, given the company's code, are inserted, all in one unit of work (see
// TRL_TabellaBase::SostituisciPerFiltro). Refused without a company.
template<class L, class R>
[[nodiscard]] bool SostituisciRigheAzienda(L &lista, int codiceAzienda, const std::vector<R *> &nuovi)
{
    if (codiceAzienda == 0) {
        lista.Svuota();
        return false;
    }
    for (R *r : nuovi)
        r->SetCOD_AZI(codiceAzienda);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    return lista.SostituisciPerFiltro(filtro, nuovi);
}

class TR_Azi_Persone : public RecordChiaviDallaRiga<TR_Azi_Persone>
{
public:
    static constexpr auto Tabella = u"AZ_PERSONE";
    // Within a company and role, the latest appointment first.
    static constexpr auto OrdineFisso = u"COD_AZI, TIP_PRS, DT_AGGTO DESC, DT_INIT DESC";
    static const core::TabellaColonne<TR_Azi_Persone> &Colonne();

    // A person of the given role (1 to 7, 0 none), active.
    TR_Azi_Persone(core::TStatoRecord stato, int tipo, core::Database *db = nullptr);
    TR_Azi_Persone(core::TStatoRecord stato, core::Database *db)
        : TR_Azi_Persone(stato, 0, db)
    { }

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    int GetTIP_PRS() const { return m_TIP_PRS; }
    void SetTIP_PRS(int v) { m_TIP_PRS = v; }
    VORKAN_TESTO_LIMITATO(TR_Azi_Persone, NOME)
    QDate GetDT_INIT() const { return m_DT_INIT; }
    void SetDT_INIT(const QDate &v) { m_DT_INIT = v; }
    QDate GetDT_AGGTO() const { return m_DT_AGGTO; }
    void SetDT_AGGTO(const QDate &v) { m_DT_AGGTO = v; }
    bool GetATTIVO() const { return m_ATTIVO; }
    void SetATTIVO(bool v) { m_ATTIVO = v; }

    // The children of `persona`: tipoPersopna (so spelled in the exchange), nome,
    // dataInizio, dataAggiornamento, attivo.
    void ScriviXML(pugi::xml_node elemento) const;
    // A new person of the company from a `persona` element; an unknown role reads as 0.
    static std::unique_ptr<TR_Azi_Persone> LeggiXML(pugi::xml_node elemento, int codiceAzienda,
                                                    core::Database *db = nullptr);

protected:
    // Several persons may hold one role with the same name: the key acts on all of them.
    bool ChiaveDiUnaRiga() const override { return false; }

private:
    int m_COD_AZI = 0;
    int m_TIP_PRS = 0;
    QString m_NOME;
    QDate m_DT_INIT;
    QDate m_DT_AGGTO;
    bool m_ATTIVO = true;
};

class TRL_Azi_Persone : public TRL_TabellaBase<TR_Azi_Persone>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;

    // SELECT * FROM AZ_PERSONE with company, role, exact name and active letter.
    [[nodiscard]] bool Carica(const core::TFiltroAziendaPersone &filtro, bool unico);
    // The persons of the company of the filter's code.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // Deletes the company's persons one by one: the result of the last delete, false when
    // there was none or the filter names no company.
    [[nodiscard]] bool EliminaPerAzienda(const core::TFiltroAzienda &filtro);
    // The company window's save: the company's persons replaced by `nuovi` as a whole.
    [[nodiscard]] bool SostituisciPerAzienda(int codiceAzienda, const std::vector<TR_Azi_Persone *> &nuovi)
    {
        return SostituisciRigheAzienda(*this, codiceAzienda, nuovi);
    }
    // The first loaded person with the filter's company, role, exact name and active flag
    // ("S" is active).
    TR_Azi_Persone *Cerca(const core::TFiltroAziendaPersone &filtro) const;
};

} // namespace vorkan::records
