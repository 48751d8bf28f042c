#include "records/exams/vis_vismed_droghe.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// The reason of the check leads the exchange: the merge and the XML take it first.
const core::TabellaColonne<TR_Vis_VisMed_Droghe>::Colonna &TipoAccertamento()
{
    return *TR_Vis_VisMed_Droghe::Colonne().Trova(u"TIP_ACC"_qs);
}

} // namespace

const core::TabellaColonne<TR_Vis_VisMed_Droghe> &TR_Vis_VisMed_Droghe::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_VisMed_Droghe>;
    using R = TR_Vis_VisMed_Droghe;
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        T::Codice("PS_ACC", &R::m_PS_ACC, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PsAccessi").Confronto("Visita - Vis. Med. Droghe PsAccessi modificata"),
        T::Testo("PS_MOT", &R::m_PS_MOT, LunghezzaTesto).Xml("PsMotivi").Confronto("Visita - Vis. Med. Droghe PsMotivi modificata"),
        T::Testo("RICOVERI", &R::m_RICOVERI, LunghezzaTesto).Xml("Ricoveri").Confronto("Visita - Vis. Med. Droghe Ricoveri modificata"),
        T::Testo("ASS_MAL", &R::m_ASS_MAL, LunghezzaTesto).Xml("AssMal").Confronto("Visita - Vis. Med. AssMal Droghe modificata"),
        T::Testo("INFORT", &R::m_INFORT, LunghezzaTesto).Xml("Infortuni").Confronto("Visita - Vis. Med. Infortuni Droghe modificata"),
        T::Testo("RIT_PAT", &R::m_RIT_PAT, LunghezzaTesto).Xml("RitPat").Confronto("Visita - Vis. Med. RitPat Droghe modificata"),
        T::Testo("DOC_SAN", &R::m_DOC_SAN, LunghezzaTesto).Xml("DocSanit").Confronto("Visita - Vis. Med. Droghe DocSanit modificata"),
        T::Testo("SEGNAL", &R::m_SEGNAL, LunghezzaTesto).Xml("Segnalaz").Confronto("Visita - Vis. Med. Droghe Segnalaz modificata"),
        T::Codice("TIP_ACC", &R::m_TIP_ACC, core::ConvertiTipoAccertamentoDrogheInCodice, core::ConvertiCodiceInTipoAccertamentoDroghe).Xml("TipAccert").Confronto("Visita - Vis. Med. Droghe TipAccert modificata"),
        T::Codice("NAUSEA", &R::m_NAUSEA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Nausea").Confronto("Visita - Vis. Med. Nausea Droghe modificata"),
        T::Codice("VOMITO", &R::m_VOMITO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Vomito").Confronto("Visita - Vis. Med. Vomito Droghe modificata"),
        T::Codice("INSONN", &R::m_INSONN, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Insonnia").Confronto("Visita - Vis. Med. Droghe Insonnia modificata"),
        T::Codice("SONNOL", &R::m_SONNOL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Sonnolenza").Confronto("Visita - Vis. Med. Droghe Sonnolenza modificata"),
        T::Codice("ANSIA", &R::m_ANSIA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Ansia").Confronto("Visita - Vis. Med. Ansia Droghe modificata"),
        T::Codice("AGITAZ", &R::m_AGITAZ, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Agitazione").Confronto("Visita - Vis. Med. Droghe Agitazione modificata"),
        T::Codice("TABAGI", &R::m_TABAGI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Tabagismo").Confronto("Visita - Vis. Med. Droghe Tabagismo modificata"),
        T::Codice("SUDORA", &R::m_SUDORA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Sudora").Confronto("Visita - Vis. Med. Sudora Droghe modificata"),
        T::Codice("ORRIPI", &R::m_ORRIPI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Orripila").Confronto("Visita - Vis. Med. Droghe Orripila modificata"),
        T::Codice("APPETI", &R::m_APPETI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Appetito").Confronto("Visita - Vis. Med. Droghe Appetito modificata"),
        T::Codice("TUR_MNE", &R::m_TUR_MNE, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("TurMne").Confronto("Visita - Vis. Med. TurMne Droghe modificata"),
        T::Codice("PER_COL", &R::m_PER_COL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PerCol").Confronto("Visita - Vis. Med. PerCol Droghe modificata"),
        T::Codice("IGI_PER", &R::m_IGI_PER, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("IgiPer").Confronto("Visita - Vis. Med. IgiPer Droghe modificata"),
        T::Codice("APN_NOT", &R::m_APN_NOT, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("ApnNott").Confronto("Visita - Vis. Med. Droghe ApnNott modificata"),
        T::Memo("NOT_VMT", &R::m_NOT_VMT).Xml("NoteVMT").Confronto("Visita - Vis. Med. Droghe NoteVMT modificata"),
        T::Memo("TER_FAR", &R::m_TER_FAR).Xml("TerFar").Confronto("Visita - Vis. Med. TerFar Droghe modificata"),
        T::Codice("PRE_PIL", &R::m_PRE_PIL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PrePil").Confronto("Visita - Vis. Med. PrePil Droghe modificata"),
        T::Codice("MUC_IPE", &R::m_MUC_IPE, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("MucIpe").Confronto("Visita - Vis. Med. MucIpe Droghe modificata"),
        T::Codice("PER_SET", &R::m_PER_SET, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PerSet").Confronto("Visita - Vis. Med. PerSet Droghe modificata"),
        T::Codice("ALITOSI", &R::m_ALITOSI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Alitosi").Confronto("Visita - Vis. Med. Droghe Alitosi modificata"),
        T::Codice("CIC_N_C", &R::m_CIC_N_C, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("CicNnCh").Confronto("Visita - Vis. Med. Droghe CicNnCh modificata"),
        T::Codice("UST_BRU", &R::m_UST_BRU, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UstBru").Confronto("Visita - Vis. Med. UstBru Droghe modificata"),
        T::Codice("VENIPUN", &R::m_VENIPUN, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Venipu").Confronto("Visita - Vis. Med. Venipu Droghe modificata"),
        T::Codice("TATOO", &R::m_TATOO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Tatoo").Confronto("Visita - Vis. Med. Tatoo Droghe modificata"),
        T::Codice("PIERCIN", &R::m_PIERCIN, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Piercing").Confronto("Visita - Vis. Med. Droghe Piercing modificata"),
        T::Codice("SPI_NEV", &R::m_SPI_NEV, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("SpiNev").Confronto("Visita - Vis. Med. SpiNev Droghe modificata"),
        T::Codice("PUP_REA", &R::m_PUP_REA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PupRea").Confronto("Visita - Vis. Med. PupRea Droghe modificata"),
        T::Codice("ISOCORI", &R::m_ISOCORI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Isocori").Confronto("Visita - Vis. Med. Droghe Isocori modificata"),
        T::Codice("ANISOCO", &R::m_ANISOCO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Anisoco").Confronto("Visita - Vis. Med. Droghe Anisoco modificata"),
        T::Codice("MIOSI", &R::m_MIOSI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Miosi").Confronto("Visita - Vis. Med. Miosi Droghe modificata"),
        T::Codice("MIDRIAS", &R::m_MIDRIAS, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Midrias").Confronto("Visita - Vis. Med. Droghe Midrias modificata"),
        T::Codice("IPE_CON", &R::m_IPE_CON, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("IpeCon").Confronto("Visita - Vis. Med. IpeCon Droghe modificata"),
        T::Codice("ROT", &R::m_ROT, core::ConvertiRiflessoPupillareInCodice, core::ConvertiCodiceInRiflessoPupillare).Xml("Rot").Confronto("Visita - Vis. Rot Med. Droghe modificata"),
        T::Codice("ROMBERG", &R::m_ROMBERG, core::ConvertiRombergInCodice, core::ConvertiCodiceInRomberg).Xml("Romberg").Confronto("Visita - Vis. Med. Droghe Romberg modificata"),
        T::Codice("LINGUAG", &R::m_LINGUAG, core::ConvertiLinguaggioInCodice, core::ConvertiCodiceInLinguaggio).Xml("Linguag").Confronto("Visita - Vis. Med. Droghe Linguag modificata"),
        T::Codice("PR_IN_N", &R::m_PR_IN_N, core::ConvertiProvaIndiceNasoInCodice, core::ConvertiCodiceInProvaIndiceNaso).Xml("PrInN").Confronto("Visita - Vis. Med. PrInN Droghe modificata"),
        T::Codice("MARCIA", &R::m_MARCIA, core::ConvertiMarciaInCodice, core::ConvertiCodiceInMarcia).Xml("Marcia").Confronto("Visita - Vis. Med. Marcia Droghe modificata"),
        T::Codice("ACROMET", &R::m_ACROMET, core::ConvertiAcrometriaInCodice, core::ConvertiCodiceInAcrometria).Xml("Acromet").Confronto("Visita - Vis. Med. Droghe Acromet modificata"),
        T::Codice("OR_SP_T", &R::m_OR_SP_T, core::ConvertiOrientamentoSpazioTempoInCodice, core::ConvertiCodiceInOrientamentoSpazioTempo).Xml("OrSpT").Confronto("Visita - Vis. Med. OrSpT Droghe modificata"),
        T::Codice("SENSORI", &R::m_SENSORI, core::ConvertiSensorioInCodice, core::ConvertiCodiceInSensorio).Xml("Sensori").Confronto("Visita - Vis. Med. Droghe Sensori modificata"),
    };
    return colonne;
}

TR_Vis_VisMed_Droghe::TR_Vis_VisMed_Droghe(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

TR_Vis_VisMed_Droghe::~TR_Vis_VisMed_Droghe() = default;

int TR_Vis_VisMed_Droghe::ConfrontaImportazione(const TR_Vis_VisMed_Droghe &importato, QStringList *log)
{
    const auto &tipo = TipoAccertamento();
    int esito = ConfrontaColonna(*this, importato, tipo, tipo.def.riga, log) ? 2 : 1;
    for (const auto &c : Colonne().Colonne())
        if (c.def.riga && &c != &tipo && ConfrontaColonna(*this, importato, c, c.def.riga, log))
            esito = 2;
    return esito;
}

void TR_Vis_VisMed_Droghe::ScriviXML(pugi::xml_node nodo) const
{
    const auto &t = Colonne();
    const auto &tipo = TipoAccertamento();
    FiglioColonnaXML(nodo, tipo.def, t.ValoreDi(*this, tipo));
    for (const auto &c : t.Colonne())
        if (c.def.xml && &c != &tipo)
            FiglioColonnaXML(nodo, c.def, t.ValoreDi(*this, c));
}

std::unique_ptr<TR_Vis_VisMed_Droghe> TR_Vis_VisMed_Droghe::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                     int codiceVisita, core::Database *db)
{
    return LeggiSottoRecordXML<TR_Vis_VisMed_Droghe>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
