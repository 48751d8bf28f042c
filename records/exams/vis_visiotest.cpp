#include "records/exams/vis_visiotest.h"

#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// How the merge tells two texts apart; codes, flags and numbers differ by value.
enum class Regola {
    Valore,
    Esatto,   // not identical
    Rifilato, // the stored text trimmed against the imported one as it is
    NonVuoti, // not identical, and not both blank
};

// The exchange's order of the columns, which is also the merge's.
struct ElementoVisiotest {
    const char *colonna;
    Regola regola;
};
constexpr ElementoVisiotest ElementiXmlVisiotest[] = {
    {"TIPO_DIF", Regola::Valore},
    {"USA_LENTI", Regola::Valore},
    {"LENTI_TIPO", Regola::Valore},
    {"ULT_CON", Regola::Esatto},
    {"OSSERVAZ", Regola::Esatto},
    {"CORREZ_OD", Regola::Valore},
    {"CORREZ_OS", Regola::Valore},
    {"TL_ES_LENT", Regola::Valore},
    {"TL_OD_TEST", Regola::Valore},
    {"TL_OD_ASTI", Regola::Esatto},
    {"TL_OD_IPER", Regola::Valore},
    {"TL_OS_TEST", Regola::Valore},
    {"TL_OS_ASTI", Regola::Esatto},
    {"TL_OS_IPER", Regola::Valore},
    {"TL_BI_TEST", Regola::Valore},
    {"TL_BI_STER", Regola::NonVuoti},
    {"TL_AM_TEST", Regola::Valore},
    {"TL_FO_TEST", Regola::NonVuoti},
    {"TL_PC_TEST", Regola::NonVuoti},
    {"TV_ES_LENT", Regola::Valore},
    {"TV_OD_TEST", Regola::Valore},
    {"TV_OD_ASTI", Regola::Esatto},
    {"TV_OD_IPER", Regola::Valore},
    {"TV_OS_TEST", Regola::Valore},
    {"TV_OS_ASTI", Regola::Rifilato},
    {"TV_OS_IPER", Regola::Valore},
    {"TV_BI_TEST", Regola::Valore},
    {"TV_BI_STER", Regola::NonVuoti},
    {"TV_AM_TEST", Regola::Valore},
    {"TV_FO_TEST", Regola::Rifilato},
    {"TV_PC_TEST", Regola::Rifilato},
    {"VISIONE_VI", Regola::Valore},
    {"CONC_VISIO", Regola::Esatto},
    {"TI_ES_LENT", Regola::Valore},
    {"TI_OD_TEST", Regola::Valore},
    {"TI_OD_ASTI", Regola::Rifilato},
    {"TI_OD_IPER", Regola::Valore},
    {"TI_OS_TEST", Regola::Valore},
    {"TI_OS_ASTI", Regola::Rifilato},
    {"TI_OS_IPER", Regola::Valore},
    {"TI_BI_TEST", Regola::Valore},
    {"TI_BI_STER", Regola::NonVuoti},
    {"TI_AM_TEST", Regola::Valore},
    {"TI_FO_TEST", Regola::Rifilato},
    {"TI_PC_TEST", Regola::Rifilato},
    {"CV_OR_OD", Regola::Valore},
    {"CV_OR_OS", Regola::Valore},
    {"VISIONE_CV", Regola::Valore},
    {"CONC_CV", Regola::Esatto},
};

bool Diversi(Regola regola, const QString &memorizzato, const QString &importato)
{
    switch (regola) {
    case Regola::Rifilato:
        return memorizzato.trimmed() != importato;
    case Regola::NonVuoti:
        return memorizzato != importato && !(memorizzato.trimmed().isEmpty() && importato.trimmed().isEmpty());
    case Regola::Valore:
    case Regola::Esatto:
        break;
    }
    return memorizzato != importato;
}

const std::vector<const core::TabellaColonne<TR_Vis_Visiotest>::Colonna *> &OrdineVisiotest()
{
    static const auto colonne = ColonneInOrdine<TR_Vis_Visiotest>(ElementiXmlVisiotest);
    return colonne;
}

} // namespace

const core::TabellaColonne<TR_Vis_Visiotest> &TR_Vis_Visiotest::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_Visiotest>;
    using S = TR_Vis_Visiotest;
    static const T colonne = {
        T::Intero("COD_VIS", &S::m_COD_VIS).Chiave(),
        T::Flag("USA_LENTI", &S::m_USA_LENTI).Xml("UsaLenti"),
        T::Codice("TIPO_DIF", &S::m_TIPO_DIF, core::ConvertiDifettoVisivoInCodice, core::ConvertiCodiceInDifettoVisivo).Xml("TipoDifetto"),
        T::Codice("LENTI_TIPO", &S::m_LENTI_TIPO, core::ConvertiTipoLentiInCodice, core::ConvertiCodiceInTipoLenti).Xml("TipoLenti"),
        T::Testo("ULT_CON", &S::m_ULT_CON, 100).Xml("UltCons"),
        T::Testo("OSSERVAZ", &S::m_OSSERVAZ, 255).Xml("Osservazioni"),
        T::Codice("CORREZ_OD", &S::m_CORREZ_OD, core::ConvertiCorrezioneInCodice, core::ConvertiCodiceInCorrezione).Xml("CorrODX"),
        T::Codice("CORREZ_OS", &S::m_CORREZ_OS, core::ConvertiCorrezioneInCodice, core::ConvertiCodiceInCorrezione).Xml("CorrOSX"),
        T::Flag("TL_ES_LENT", &S::m_TL_ES_LENT).Xml("TL_Es_Lenti"),
        ColonnaAcuita<S, &S::m_TL_OD_TEST>("TL_OD_TEST").Xml("TL_ODX_Test"),
        T::Testo("TL_OD_ASTI", &S::m_TL_OD_ASTI, 7).Xml("TL_ODX_Asti"),
        T::Flag("TL_OD_IPER", &S::m_TL_OD_IPER).Xml("TL_ODX_Iper"),
        ColonnaAcuita<S, &S::m_TL_OS_TEST>("TL_OS_TEST").Xml("TL_OSX_Test"),
        T::Testo("TL_OS_ASTI", &S::m_TL_OS_ASTI, 7).Xml("TL_OSX_Asti"),
        T::Flag("TL_OS_IPER", &S::m_TL_OS_IPER).Xml("TL_OSX_Iper"),
        ColonnaAcuita<S, &S::m_TL_BI_TEST>("TL_BI_TEST").Xml("TL_BI_Test"),
        T::Testo("TL_BI_STER", &S::m_TL_BI_STER, 8).Xml("TL_BI_Ster"),
        T::Codice("TL_AM_TEST", &S::m_TL_AM_TEST, core::ConvertiTestAmslerInCodice, core::ConvertiCodiceInTestAmsler).Xml("TL_AM_Test"),
        T::Testo("TL_FO_TEST", &S::m_TL_FO_TEST, 2).Xml("TL_FO_Test"),
        T::Testo("TL_PC_TEST", &S::m_TL_PC_TEST, 12).Xml("TL_PC_Test"),
        T::Flag("TV_ES_LENT", &S::m_TV_ES_LENT).Xml("TV_Es_Lenti"),
        ColonnaAcuita<S, &S::m_TV_OD_TEST>("TV_OD_TEST").Xml("TV_ODX_Test"),
        T::Testo("TV_OD_ASTI", &S::m_TV_OD_ASTI, 7).Xml("TV_ODX_Asti"),
        T::Flag("TV_OD_IPER", &S::m_TV_OD_IPER).Xml("TV_ODX_Iper"),
        ColonnaAcuita<S, &S::m_TV_OS_TEST>("TV_OS_TEST").Xml("TV_OSX_Test"),
        T::Testo("TV_OS_ASTI", &S::m_TV_OS_ASTI, 7).Xml("TV_OSX_Asti"),
        T::Flag("TV_OS_IPER", &S::m_TV_OS_IPER).Xml("TV_OSX_Iper"),
        ColonnaAcuita<S, &S::m_TV_BI_TEST>("TV_BI_TEST").Xml("TV_BI_Test"),
        T::Testo("TV_BI_STER", &S::m_TV_BI_STER, 8).Xml("TV_BI_Ster"),
        T::Codice("TV_AM_TEST", &S::m_TV_AM_TEST, core::ConvertiTestAmslerInCodice, core::ConvertiCodiceInTestAmsler).Xml("TV_AM_Test"),
        T::Testo("TV_FO_TEST", &S::m_TV_FO_TEST, 2).Xml("TV_FO_Test"),
        T::Testo("TV_PC_TEST", &S::m_TV_PC_TEST, 12).Xml("TV_PC_Test"),
        T::Codice("VISIONE_VI", &S::m_VISIONE_VI, core::ConvertiVisioneInCodice, core::ConvertiCodiceInVisione).Xml("Visione"),
        T::Testo("CONC_VISIO", &S::m_CONC_VISIO, 255).Xml("ConcVisione"),
        T::Flag("TI_ES_LENT", &S::m_TI_ES_LENT).Xml("TI_Es_Lenti"),
        ColonnaAcuita<S, &S::m_TI_OD_TEST>("TI_OD_TEST").Xml("TI_ODX_Test"),
        T::Testo("TI_OD_ASTI", &S::m_TI_OD_ASTI, 7).Xml("TI_ODX_Asti"),
        T::Flag("TI_OD_IPER", &S::m_TI_OD_IPER).Xml("TI_ODX_Iper"),
        ColonnaAcuita<S, &S::m_TI_OS_TEST>("TI_OS_TEST").Xml("TI_OSX_Test"),
        T::Testo("TI_OS_ASTI", &S::m_TI_OS_ASTI, 7).Xml("TI_OSX_Asti"),
        T::Flag("TI_OS_IPER", &S::m_TI_OS_IPER).Xml("TI_OSX_Iper"),
        ColonnaAcuita<S, &S::m_TI_BI_TEST>("TI_BI_TEST").Xml("TI_BI_Test"),
        T::Testo("TI_BI_STER", &S::m_TI_BI_STER, 8).Xml("TI_BI_Ster"),
        T::Codice("TI_AM_TEST", &S::m_TI_AM_TEST, core::ConvertiTestAmslerInCodice, core::ConvertiCodiceInTestAmsler).Xml("TI_AM_Test"),
        T::Testo("TI_FO_TEST", &S::m_TI_FO_TEST, 2).Xml("TI_FO_Test"),
        T::Testo("TI_PC_TEST", &S::m_TI_PC_TEST, 12).Xml("TI_PC_Test"),
        T::Intero("CV_OR_OD", &S::m_CV_OR_OD).Xml("CV_ODX"),
        T::Intero("CV_OR_OS", &S::m_CV_OR_OS).Xml("CV_OSX"),
        T::Codice("VISIONE_CV", &S::m_VISIONE_CV, core::ConvertiVisioneInCodice, core::ConvertiCodiceInVisione).Xml("VisioneCamVis"),
        T::Testo("CONC_CV", &S::m_CONC_CV, 255).Xml("ConcCampoVisivo"),
        T::Intero("COD_AZI", &S::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Vis_Visiotest::TR_Vis_Visiotest(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_Visiotest::~TR_Vis_Visiotest() = default;

void TR_Vis_Visiotest::ScriviXML(pugi::xml_node nodo) { ScriviColonneXMLInOrdine(nodo, *this, OrdineVisiotest()); }

std::unique_ptr<TR_Vis_Visiotest> TR_Vis_Visiotest::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                             int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_Visiotest>(nodo, codiceAzienda, codiceVisita, db);
}

int TR_Vis_Visiotest::ConfrontaImportazione(const TR_Vis_Visiotest &importato, QStringList *log)
{
    const auto &t = Colonne();
    int esito = 1;
    for (size_t i = 0; i < OrdineVisiotest().size(); ++i) {
        const auto &c = *OrdineVisiotest()[i];
        const ElementoVisiotest &e = ElementiXmlVisiotest[i];
        const core::Valore memorizzato = t.ValoreDi(*this, c);
        const core::Valore nuovo = t.ValoreDi(importato, c);
        const bool diversi = e.regola == Regola::Valore ? !(memorizzato == nuovo)
                                                        : Diversi(e.regola, memorizzato.toString(), nuovo.toString());
        if (!diversi)
            continue;
        t.Copia(*this, importato, c);
        AggiungiLog(log, u"Visita - Visiotest - "_qs + QString::fromLatin1(c.def.xml) + u" modificata"_qs);
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
