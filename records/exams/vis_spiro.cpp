#include "records/exams/vis_spiro.h"

#include "records/company/campi.h"
#include "records/employee_visit/colonnexml.h"

namespace vorkan::records {

const core::TabellaColonne<TR_Vis_Spiro> &TR_Vis_Spiro::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Spiro>;
    using S = TR_Vis_Spiro;
    static const T colonne = {
        T::Intero("COD_VIS", &S::m_COD_VIS).Chiave(),
        T::Testo("M_FVC_M", &S::m_M_FVC_M, LarghezzaValore).Xml("M_FVC_M").Confronto("Visita - Spiro M_FVC_M modificata"),
        T::Testo("M_FVC_T", &S::m_M_FVC_T, LarghezzaValore).Xml("M_FVC_T").Confronto("Visita - Spiro M_FVC_T modificata"),
        T::Testo("M_FEV1_M", &S::m_M_FEV1_M, LarghezzaValore).Xml("M_FEV1_M").Confronto("Visita - Spiro M_FEV1_M modificata"),
        T::Testo("M_FEV1_T", &S::m_M_FEV1_T, LarghezzaValore).Xml("M_FEV1_T").Confronto("Visita - Spiro M_FEV1_T modificata"),
        T::Testo("FVC_M", &S::m_FVC_M, LarghezzaValore).Xml("FVC_M").Confronto("Visita - Spiro FVC_M modificata"),
        T::Testo("FVC_T", &S::m_FVC_T, LarghezzaValore).Xml("FVC_T").Confronto("Visita - Spiro FVC_T modificata"),
        T::Testo("FEV1_FVC_M", &S::m_FEV1_FVC_M, LarghezzaValore).Xml("FEV1_FVC_M").Confronto("Visita - Spiro FEV1_FVC_M modificata"),
        T::Testo("FEV1_FVC_T", &S::m_FEV1_FVC_T, LarghezzaValore).Xml("FEV1_FVC_T").Confronto("Visita - Spiro FEV1_FVC_T modificata"),
        T::Testo("PEF_M", &S::m_PEF_M, LarghezzaValore).Xml("PEF_M").Confronto("Visita - Spiro PEF_M modificata"),
        T::Testo("PEF_T", &S::m_PEF_T, LarghezzaValore).Xml("PEF_T").Confronto("Visita - Spiro PEF_T modificata"),
        T::Testo("PEF_2575_M", &S::m_PEF_2575_M, LarghezzaValore).Xml("PEF_2575_M").Confronto("Visita - Spiro PEF_2575_M modificata"),
        T::Testo("PEF_2575_T", &S::m_PEF_2575_T, LarghezzaValore).Xml("PEF_2575_T").Confronto("Visita - Spiro PEF_2575_T modificata"),
        T::Testo("FEF_25_M", &S::m_FEF_25_M, LarghezzaValore).Xml("FEF_25_M").Confronto("Visita - Spiro FEF_25_M modificata"),
        T::Testo("FEF_25_T", &S::m_FEF_25_T, LarghezzaValore).Xml("FEF_25_T").Confronto("Visita - Spiro FEF_25_T modificata"),
        T::Testo("FEF_50_M", &S::m_FEF_50_M, LarghezzaValore).Xml("FEF_50_M").Confronto("Visita - Spiro FEF_50_M modificata"),
        T::Testo("FEF_50_T", &S::m_FEF_50_T, LarghezzaValore).Xml("FEF_50_T").Confronto("Visita - Spiro FEF_50_T modificata"),
        T::Testo("FEF_75_M", &S::m_FEF_75_M, LarghezzaValore).Xml("FEF_75_M").Confronto("Visita - Spiro FEF_75_M modificata"),
        T::Testo("FEF_75_T", &S::m_FEF_75_T, LarghezzaValore).Xml("FEF_75_T").Confronto("Visita - Spiro FEF_75_T modificata"),
        T::Intero("ESITO", &S::m_ESITO).Confronto("Visita - Spiro Esito modificata"),
        T::Intero("ALTEZZA", &S::m_ALTEZZA).Xml("Altezza").Confronto("Visita - Spiro Altezza modificata"),
        T::Intero("PESO", &S::m_PESO).Xml("Peso").Confronto("Visita - Spiro Peso modificata"),
        T::Intero("COD_AZI", &S::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Spiro::TR_Vis_Spiro(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Spiro::~TR_Vis_Spiro() = default;

void TR_Vis_Spiro::PulisciValori()
{
    for (const auto &c : Colonne().Colonne())
        if (c.def.tipo == core::TipoColonna::Testo)
            this->*std::get<QString TR_Vis_Spiro::*>(c.membro) = QString();
}

core::TR_Spirometria *TR_Vis_Spiro::GetEsitoSpirometria() { return CaricaVoce(m_esito, *this, m_ESITO); }

int TR_Vis_Spiro::ConfrontaImportazione(const TR_Vis_Spiro &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
