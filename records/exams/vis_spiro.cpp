#include "records/exams/vis_spiro.h"

#include "records/company/campi.h"
#include "records/employee_visit/colonnexml.h"

namespace vorkan::records {

// A measured or predicted value: its column, XML element and journal word are its name,
// its edit "MLE_" and its name; the spirometry report prints it with its percentage.
#define VORKAN_SPIRO_VALORE(c)                                                                                         \
    X(T::Testo(#c, &S::m_##c, LarghezzaValore).Xml(#c).Confronto("Visita - Spiro " #c " modificata"),                  \
      video::TestoTalQuale(0, u"MLE_" #c), stampa::Altrove())

// The fields in table order, which is the exchange's and the window's: column, control,
// print. The outcome's element is its description (ScriviXML); height and weight are shown
// by the window's own rule. S is the record in the functions expanding it.
// clang-format off
#define VORKAN_SPIRO_CAMPI \
    VORKAN_SPIRO_VALORE(M_FVC_M) VORKAN_SPIRO_VALORE(M_FVC_T) VORKAN_SPIRO_VALORE(M_FEV1_M) \
    VORKAN_SPIRO_VALORE(M_FEV1_T) VORKAN_SPIRO_VALORE(FVC_M) VORKAN_SPIRO_VALORE(FVC_T) \
    VORKAN_SPIRO_VALORE(FEV1_FVC_M) VORKAN_SPIRO_VALORE(FEV1_FVC_T) VORKAN_SPIRO_VALORE(PEF_M) \
    VORKAN_SPIRO_VALORE(PEF_T) VORKAN_SPIRO_VALORE(PEF_2575_M) VORKAN_SPIRO_VALORE(PEF_2575_T) \
    VORKAN_SPIRO_VALORE(FEF_25_M) VORKAN_SPIRO_VALORE(FEF_25_T) VORKAN_SPIRO_VALORE(FEF_50_M) \
    VORKAN_SPIRO_VALORE(FEF_50_T) VORKAN_SPIRO_VALORE(FEF_75_M) VORKAN_SPIRO_VALORE(FEF_75_T) \
    X(T::Intero("ESITO", &S::m_ESITO).Confronto("Visita - Spiro Esito modificata"), \
      video::Lista(0, u"MLCB_EsitoSpiro", nullptr, ListaCampo::Nessuna), stampa::Altrove()) \
    X(T::Intero("ALTEZZA", &S::m_ALTEZZA).Xml("Altezza").Confronto("Visita - Spiro Altezza modificata"), \
      video::InteroAParte(0, u"MLE_AltezzaAudio", u"Altezza"), stampa::Altrove()) \
    X(T::Intero("PESO", &S::m_PESO).Xml("Peso").Confronto("Visita - Spiro Peso modificata"), \
      video::InteroAParte(0, u"MLE_PesoAudio", u"Peso"), stampa::Altrove())
// clang-format on

const core::TabellaColonne<TR_Vis_Spiro> &TR_Vis_Spiro::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Spiro>;
    using S = TR_Vis_Spiro;
#define X(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &S::m_COD_VIS).Chiave(),
        VORKAN_SPIRO_CAMPI
        T::Intero("COD_AZI", &S::m_COD_AZI).Chiave(),
    };
    // clang-format on
#undef X
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Spiro>> &TR_Vis_Spiro::Campi()
{
    using T = core::TabellaColonne<TR_Vis_Spiro>;
    using S = TR_Vis_Spiro;
#define X(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<S>> campi = {VORKAN_SPIRO_CAMPI};
#undef X
    return campi;
}

#undef VORKAN_SPIRO_CAMPI
#undef VORKAN_SPIRO_VALORE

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
