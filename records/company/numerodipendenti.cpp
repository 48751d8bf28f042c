/*
 * Maps the yearly headcounts of a company's sites to their table, carries them to and from XML,
 * and loads, deletes and finds them in a list. The site is a code in the database but a name in
 * the exchange, so both XML directions depend on the company's sites.
 */
#include "records/company/numerodipendenti.h"

#include "records/company/scritturaxml.h"
#include "records/company/stabilimento.h"

#include <pugixml.hpp>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Azi_Nr_Dip> &TR_Azi_Nr_Dip::Colonne()
{
    using T = TabellaColonne<TR_Azi_Nr_Dip>;
    // Company, year and site together are the key; the four counts are plain values.
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Nr_Dip::m_COD_AZI).Chiave(),
        T::Intero("ANNO", &TR_Azi_Nr_Dip::m_ANNO).Chiave(),
        T::Intero("M_30_06", &TR_Azi_Nr_Dip::m_M_30_06),
        T::Intero("M_31_12", &TR_Azi_Nr_Dip::m_M_31_12),
        T::Intero("F_30_06", &TR_Azi_Nr_Dip::m_F_30_06),
        T::Intero("F_31_12", &TR_Azi_Nr_Dip::m_F_31_12),
        T::Intero("COD_STAB", &TR_Azi_Nr_Dip::m_COD_STAB).Chiave(),
    };
    return colonne;
}

TR_Azi_Nr_Dip::TR_Azi_Nr_Dip(TStatoRecord stato, Database *db)
    : RecordChiaviDallaRiga(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

void TR_Azi_Nr_Dip::ScriviXML(pugi::xml_node e) const
{
    FiglioXML(e, "anno", m_ANNO);
    FiglioXML(e, "m_30_06", m_M_30_06);
    FiglioXML(e, "m_31_12", m_M_31_12);
    FiglioXML(e, "f_30_06", m_F_30_06);
    FiglioXML(e, "f_31_12", m_F_31_12);
    // The lookup needs company and site code both set, and runs on the record's own database.
    FiglioXML(e, "stabilimento", NomeStabilimento(m_COD_AZI, m_COD_STAB, DatabaseDi(*this)));
}

std::unique_ptr<TR_Azi_Nr_Dip> TR_Azi_Nr_Dip::LeggiXML(pugi::xml_node e, int codiceAzienda, Database *db)
{
    auto r = std::make_unique<TR_Azi_Nr_Dip>(tstrInsert, db);
    r->m_ANNO = InteroFiglioXML(e, "anno");
    r->m_M_30_06 = InteroFiglioXML(e, "m_30_06");
    r->m_M_31_12 = InteroFiglioXML(e, "m_31_12");
    r->m_F_30_06 = InteroFiglioXML(e, "f_30_06");
    r->m_F_31_12 = InteroFiglioXML(e, "f_31_12");
    // A name shared by two sites cannot be resolved, so such a row comes back with site 0.
    r->m_COD_STAB = CodiceStabilimento(codiceAzienda, TestoFiglioXML(e, "stabilimento"), db);
    r->m_COD_AZI = codiceAzienda;
    return r;
}

bool TRL_Azi_Nr_Dip::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    // The order is left empty because OrdineFisso already sorts by year.
    return TRL_TabellaBase::Carica(filtro, {}, unico);
}

bool TRL_Azi_Nr_Dip::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Code 0 would load every company's rows for deletion; emptying the list also drops those of
    // an earlier load.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    // With no row to load the first call is false and nothing is deleted.
    return CaricaPerAzienda(filtro, false) && EliminaRighe(*this);
}

TR_Azi_Nr_Dip *TRL_Azi_Nr_Dip::Cerca(const TFiltroAziendaNrDip &filtro) const
{
    // Walking by index leaves the list's cursor where it was; the row returned still belongs to
    // the list.
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Nr_Dip *r = Elemento(i);
        if (r->GetCOD_AZI() == filtro.GetCOD_AZI() && r->GetANNO() == filtro.GetANNO()
            && r->GetCOD_STAB() == filtro.GetCOD_STAB())
            return r;
    }
    return nullptr;
}

} // namespace vorkan::records
