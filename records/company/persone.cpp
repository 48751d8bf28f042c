/*
 * Maps safety-role rows to records, carries them to and from XML, and loads, deletes and searches
 * a company's list of them. The XML holds no company code, so reading takes it from the caller.
 * Company loads and deletes both pass through the filtered load, and a delete works on the rows
 * that load has just put in the list, replacing what it held. Searching looks only at rows already
 * loaded and runs no query.
 */
#include "records/company/persone.h"

#include "core/base/conversioni.h"
#include "records/company/scritturaxml.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

// The two dates are outside the key, so persons who differ only in dates share one key. The table
// is a function-local static, built on the first call and then shared by the records.
const TabellaColonne<TR_Azi_Persone> &TR_Azi_Persone::Colonne()
{
    using T = TabellaColonne<TR_Azi_Persone>;
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Persone::m_COD_AZI).Chiave(),
        T::Codice("TIP_PRS", &TR_Azi_Persone::m_TIP_PRS, ConvertiTipoPersonaInCodice, ConvertiCodiceInTipoPersona)
            .Chiave(),
        T::Testo("NOME", &TR_Azi_Persone::m_NOME, 100).Chiave(),
        T::Data("DT_INIT", &TR_Azi_Persone::m_DT_INIT),
        T::Data("DT_AGGTO", &TR_Azi_Persone::m_DT_AGGTO),
        T::Flag("ATTIVO", &TR_Azi_Persone::m_ATTIVO).Chiave(),
    };
    return colonne;
}

TR_Azi_Persone::TR_Azi_Persone(TStatoRecord stato, int tipo, Database *db)
    : RecordChiaviDallaRiga(stato, db)
    , m_TIP_PRS(tipo)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

void TR_Azi_Persone::ScriviXML(pugi::xml_node e) const
{
    // The role travels as its description, not its number. LeggiXML looks for the same tag
    // spelling, so the two must change together.
    FiglioXML(e, "tipoPersopna", GetDescrizioneTipoPersona(m_TIP_PRS));
    FiglioXML(e, "nome", m_NOME);
    FiglioDataXML(e, "dataInizio", m_DT_INIT);
    FiglioDataXML(e, "dataAggiornamento", m_DT_AGGTO);
    FiglioFlagXML(e, "attivo", m_ATTIVO);
}

std::unique_ptr<TR_Azi_Persone> TR_Azi_Persone::LeggiXML(pugi::xml_node e, int codiceAzienda, Database *db)
{
    auto p = std::make_unique<TR_Azi_Persone>(
        tstrInsert, ConvertiDescrizioneTipoPersona(TestoFiglioXML(e, "tipoPersopna")), db);
    p->SetNOME(TestoFiglioXML(e, "nome"));
    p->m_DT_INIT = DataFiglioXML(e, "dataInizio");
    p->m_DT_AGGTO = DataFiglioXML(e, "dataAggiornamento");
    // Just the exact letter "S" makes the person active; other text turns off the member's default
    // of true.
    p->m_ATTIVO = TestoFiglioXML(e, "attivo") == u"S"_qs;
    p->m_COD_AZI = codiceAzienda;
    return p;
}

bool TRL_Azi_Persone::Carica(const TFiltroAziendaPersone &filtro, bool unico)
{
    return TRL_TabellaBase::Carica(filtro, {}, unico);
}

bool TRL_Azi_Persone::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaPersone perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

bool TRL_Azi_Persone::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Without a company the load would give every company's persons.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    // The && keeps a failed load from reaching the delete.
    return CaricaPerAzienda(filtro, false) && EliminaRighe(*this);
}

// Scans in list order and needs all four key columns to agree. A filter whose active letter is not
// "S", an empty one too, matches inactive persons only; nullptr means no match.
TR_Azi_Persone *TRL_Azi_Persone::Cerca(const TFiltroAziendaPersone &filtro) const
{
    const bool attivo = filtro.GetATTIVO() == u"S"_qs;
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Persone *p = Elemento(i);
        if (p->GetCOD_AZI() == filtro.GetCOD_AZI() && p->GetTIP_PRS() == filtro.GetTIP_PRS()
            && p->GetNOME() == filtro.GetNOME() && p->GetATTIVO() == attivo)
            return p;
    }
    return nullptr;
}

} // namespace vorkan::records
