/*
 * Defines the drug-check visit record's fields once, in a macro, and derives from it both the
 * column table and the list of window controls and print keys. Import comparison and XML writing
 * are then loops over the column table, so a new field normally needs only its member, its
 * accessors and one macro row. The reason of the check, column TIP_ACC, is handled ahead of those
 * loops and skipped inside them. The company and visit keys stand outside the macro: they are
 * neither compared nor exported, and the XML reader receives them as arguments.
 */
#include "records/exams/vis_vismed_droghe.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"

#include <pugixml.hpp>

namespace vorkan::records {

namespace {

// The reason of the check leads the exchange: the merge and the XML take it first.
const core::TabellaColonne<TR_Vis_VisMed_Droghe>::Colonna &TipoAccertamento()
{
    // The result is dereferenced unchecked, so a TIP_ACC row must exist in the field macro, and
    // renaming that column means changing the text here too. The reference points into the static
    // table of Colonne(), which lets callers recognise this column by its address.
    return *TR_Vis_VisMed_Droghe::Colonne().Trova(u"TIP_ACC"_qs);
}

// The keys of the coded items' printed boxes, by code from 1.
constexpr const char16_t *const kTipiAccertamento[] = {
    u"tipoaccertamento_preventivo",   u"tipoaccertamento_periodico",     u"tipoaccertamento_ragionevole_dubbio",
    u"tipoaccertamento_dopo_incidente", u"tipoaccertamento_follow_up", u"tipoaccertamento_post_sospensione",
    nullptr};
// Code 1 picks rot_presenti, 2 rot_assenti and 3 rot_deboli. The position is the code, so a new
// key goes just before the closing nullptr; inserting one earlier would shift the meaning of codes
// already stored. The same holds for the lists below.
constexpr const char16_t *const kRot[] = {u"rot_presenti", u"rot_assenti", u"rot_deboli", nullptr};
// Only codes 1 and 2 have a box here, and the negative result comes first.
constexpr const char16_t *const kRomberg[] = {u"romberg_negativo", u"romberg_posistivo", nullptr};
// The three keys share the stem linguaggionormale, including those for altered and slurred speech:
// code 2 is linguaggionormale_alterato.
constexpr const char16_t *const kLinguaggio[] = {u"linguaggionormale_normale", u"linguaggionormale_alterato",
                                           u"linguaggionormale_impastato", nullptr};
// Code 3 is the doubtful outcome, after success as 1 and failure as 2.
constexpr const char16_t *const kProvaIndiceNaso[] = {u"provaindicenaso_riuscita", u"provaindicenaso_fallita",
                                                u"provaindicenaso_dubbia", nullptr};
// Code 1 is the steady gait and 2 the uncertain one.
constexpr const char16_t *const kMarcia[] = {u"marcia_sicura", u"marcia_incerta", nullptr};
// Used by the ACROMET column. Absent comes first here, the reverse of kRot, so code 1 does not
// mean the same thing across the lists.
constexpr const char16_t *const kAcrotremori[] = {u"acrotremori_assenti", u"acrotremori_presenti", nullptr};
// The normal finding is code 1 and the altered one code 2, as for the sensorium below.
constexpr const char16_t *const kOrientamento[] = {u"orientamentospaziotemporale_normale",
                                             u"orientamentospaziotemporale_alterato", nullptr};
// The last coded item of the table; its column is SENSORI.
constexpr const char16_t *const kSensorio[] = {u"sensorio_integro", u"sensorio_alterato", nullptr};

} // namespace

// The fields in table order, which is the value list's: column, its control on the visit
// window (the lists' captions; a box is worded from its name), its print (the reason of
// the check first). R is the record in the functions expanding it.
// clang-format off
#define VORKAN_VMD_CAMPI(X) \
    X(T::Codice("PS_ACC", &R::m_PS_ACC, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PsAccessi").Confronto("Visita - Vis. Med. Droghe PsAccessi modificata"), video::Casella12(0, u"MLChB_AccessiPS"), stampa::SiNoTesto(1, u"ps_accessi")) \
    X(T::Testo("PS_MOT", &R::m_PS_MOT, LunghezzaTesto).Xml("PsMotivi").Confronto("Visita - Vis. Med. Droghe PsMotivi modificata"), video::Nota(0, u"MLM_Motivi"), stampa::Testo(1, u"ps_motivi")) \
    X(T::Testo("RICOVERI", &R::m_RICOVERI, LunghezzaTesto).Xml("Ricoveri").Confronto("Visita - Vis. Med. Droghe Ricoveri modificata"), video::Nota(0, u"MLM_Ricoveri"), stampa::Testo(1, u"ricoveri")) \
    X(T::Testo("ASS_MAL", &R::m_ASS_MAL, LunghezzaTesto).Xml("AssMal").Confronto("Visita - Vis. Med. AssMal Droghe modificata"), video::Nota(0, u"MLM_AssMal"), stampa::Testo(1, u"assenze_malattia")) \
    X(T::Testo("INFORT", &R::m_INFORT, LunghezzaTesto).Xml("Infortuni").Confronto("Visita - Vis. Med. Infortuni Droghe modificata"), video::Nota(0, u"MLM_Infortuni"), stampa::Testo(1, u"infortuni")) \
    X(T::Testo("RIT_PAT", &R::m_RIT_PAT, LunghezzaTesto).Xml("RitPat").Confronto("Visita - Vis. Med. RitPat Droghe modificata"), video::Nota(0, u"MLM_RitPat"), stampa::Testo(1, u"ritiro_patente")) \
    X(T::Testo("DOC_SAN", &R::m_DOC_SAN, LunghezzaTesto).Xml("DocSanit").Confronto("Visita - Vis. Med. Droghe DocSanit modificata"), video::Nota(0, u"MLM_DocSan"), stampa::Testo(1, u"documentazione_sanitaria")) \
    X(T::Testo("SEGNAL", &R::m_SEGNAL, LunghezzaTesto).Xml("Segnalaz").Confronto("Visita - Vis. Med. Droghe Segnalaz modificata"), video::Nota(0, u"MLM_Segnalazioni"), stampa::Testo(1, u"segnalazioni")) \
    X(T::Codice("TIP_ACC", &R::m_TIP_ACC, core::ConvertiTipoAccertamentoDrogheInCodice, core::ConvertiCodiceInTipoAccertamentoDroghe).Xml("TipAccert").Confronto("Visita - Vis. Med. Droghe TipAccert modificata"), video::Lista(0, u"MLCB_TipAcc", u"Tipo accertamento", ListaCampo::Nessuna), stampa::Codici(0, kTipiAccertamento)) \
    X(T::Codice("NAUSEA", &R::m_NAUSEA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Nausea").Confronto("Visita - Vis. Med. Nausea Droghe modificata"), video::Casella12(0, u"MLChB_Nausea"), stampa::Tri(1, u"nausea_si", u"nausea_no")) \
    X(T::Codice("VOMITO", &R::m_VOMITO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Vomito").Confronto("Visita - Vis. Med. Vomito Droghe modificata"), video::Casella12(0, u"MLChB_Vomito"), stampa::Tri(1, u"vomito_si", u"vomito_no")) \
    X(T::Codice("INSONN", &R::m_INSONN, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Insonnia").Confronto("Visita - Vis. Med. Droghe Insonnia modificata"), video::Casella12(0, u"MLChB_Insonnia"), stampa::Tri(1, u"insonnia_si", u"insonnia_no")) \
    X(T::Codice("SONNOL", &R::m_SONNOL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Sonnolenza").Confronto("Visita - Vis. Med. Droghe Sonnolenza modificata"), video::Casella12(0, u"MlCHB_Sonnolenza"), stampa::Tri(1, u"sonnolenza_si", u"sonnolenza_no")) \
    X(T::Codice("ANSIA", &R::m_ANSIA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Ansia").Confronto("Visita - Vis. Med. Ansia Droghe modificata"), video::Casella12(0, u"MLChB_Ansia"), stampa::Tri(1, u"ansia_si", u"ansia_no")) \
    X(T::Codice("AGITAZ", &R::m_AGITAZ, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Agitazione").Confronto("Visita - Vis. Med. Droghe Agitazione modificata"), video::Casella12(0, u"MLChB_Agitazione"), stampa::Tri(1, u"agitazione_si", u"agitazione_no")) \
    X(T::Codice("TABAGI", &R::m_TABAGI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Tabagismo").Confronto("Visita - Vis. Med. Droghe Tabagismo modificata"), video::Casella12(0, u"MLChB_Tabagismo"), stampa::Tri(1, u"tabagismo_si", u"tabagismo_no")) \
    X(T::Codice("SUDORA", &R::m_SUDORA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Sudora").Confronto("Visita - Vis. Med. Sudora Droghe modificata"), video::Casella12(0, u"MLChB_Sudorazione"), stampa::Tri(1, u"sudorazione_si", u"sudorazione_no")) \
    X(T::Codice("ORRIPI", &R::m_ORRIPI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Orripila").Confronto("Visita - Vis. Med. Droghe Orripila modificata"), video::Casella12(0, u"MLChB_Orripilazione"), stampa::Tri(1, u"orripilazione_si", u"orripilazione_no")) \
    X(T::Codice("APPETI", &R::m_APPETI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Appetito").Confronto("Visita - Vis. Med. Droghe Appetito modificata"), video::Casella12(0, u"MLChB_Appetito"), stampa::Tri(1, u"appetito_si", u"appetito_no")) \
    X(T::Codice("TUR_MNE", &R::m_TUR_MNE, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("TurMne").Confronto("Visita - Vis. Med. TurMne Droghe modificata"), video::Casella12(0, u"MLChB_TurbeMnesiche"), stampa::Tri(1, u"turbemnesiche_si", u"turbemnesiche_no")) \
    X(T::Codice("PER_COL", &R::m_PER_COL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PerCol").Confronto("Visita - Vis. Med. PerCol Droghe modificata"), video::Casella12(0, u"MLChB_PercezioniColori"), stampa::Tri(1, u"percezionecolori_si", u"percezionecolori_no")) \
    X(T::Codice("IGI_PER", &R::m_IGI_PER, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("IgiPer").Confronto("Visita - Vis. Med. IgiPer Droghe modificata"), video::Casella12(0, u"MLCHB_IgienePersonale"), stampa::Tri(1, u"igienepersonale_si", u"igienepersonale_no")) \
    X(T::Codice("APN_NOT", &R::m_APN_NOT, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("ApnNott").Confronto("Visita - Vis. Med. Droghe ApnNott modificata"), video::Casella12(0, u"MLChB_ApneeNotturne"), stampa::Tri(1, u"apneenotturne_si", u"apneenotturne_no")) \
    X(T::Memo("NOT_VMT", &R::m_NOT_VMT).Xml("NoteVMT").Confronto("Visita - Vis. Med. Droghe NoteVMT modificata"), video::Nota(0, u"MLM_NoteVMT"), stampa::Testo(1, u"note_vmt")) \
    X(T::Memo("TER_FAR", &R::m_TER_FAR).Xml("TerFar").Confronto("Visita - Vis. Med. TerFar Droghe modificata"), video::Nota(0, u"MLM_TerPsico"), stampa::Testo(1, u"terapie_psicofarmacologiche")) \
    X(T::Codice("PRE_PIL", &R::m_PRE_PIL, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PrePil").Confronto("Visita - Vis. Med. PrePil Droghe modificata"), video::Casella12(0, u"MLCHB_PresenzaPilifera"), stampa::Tri(1, u"presenzapilifera_si", u"presenzapilifera_no")) \
    X(T::Codice("MUC_IPE", &R::m_MUC_IPE, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("MucIpe").Confronto("Visita - Vis. Med. MucIpe Droghe modificata"), video::Casella12(0, u"MLChB_MucosaIperemica"), stampa::Tri(1, u"mucosaiperemica_si", u"mucosaiperemica_no")) \
    X(T::Codice("PER_SET", &R::m_PER_SET, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PerSet").Confronto("Visita - Vis. Med. PerSet Droghe modificata"), video::Casella12(0, u"MLChB_PerforazioneSetto"), stampa::Tri(1, u"perforazionesetto_si", u"perforazionesetto_no")) \
    X(T::Codice("ALITOSI", &R::m_ALITOSI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Alitosi").Confronto("Visita - Vis. Med. Droghe Alitosi modificata"), video::Casella12(0, u"MLChB_Alitosi"), stampa::Tri(1, u"alitosi_si", u"alitosi_no")) \
    X(T::Codice("CIC_N_C", &R::m_CIC_N_C, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("CicNnCh").Confronto("Visita - Vis. Med. Droghe CicNnCh modificata"), video::Casella12(0, u"MLChB_CicatriciNonCh"), stampa::Tri(1, u"cicatricinonch_si", u"cicatricinonch_no")) \
    X(T::Codice("UST_BRU", &R::m_UST_BRU, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("UstBru").Confronto("Visita - Vis. Med. UstBru Droghe modificata"), video::Casella12(0, u"MLChB_UstioniBruciature"), stampa::Tri(1, u"usionibruciature_si", u"usionibruciature_no")) \
    X(T::Codice("VENIPUN", &R::m_VENIPUN, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Venipu").Confronto("Visita - Vis. Med. Venipu Droghe modificata"), video::Casella12(0, u"MLChB_Venipuntura"), stampa::Tri(1, u"venipuntura_si", u"venipuntura_no")) \
    X(T::Codice("TATOO", &R::m_TATOO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Tatoo").Confronto("Visita - Vis. Med. Tatoo Droghe modificata"), video::Casella12(0, u"MLChB_Tatuaggi"), stampa::Tri(1, u"tatuaggi_si", u"tatuaggi_no")) \
    X(T::Codice("PIERCIN", &R::m_PIERCIN, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Piercing").Confronto("Visita - Vis. Med. Droghe Piercing modificata"), video::Casella12(0, u"MLChB_Piercing"), stampa::Tri(1, u"piercing_si", u"piercing_no")) \
    X(T::Codice("SPI_NEV", &R::m_SPI_NEV, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("SpiNev").Confronto("Visita - Vis. Med. SpiNev Droghe modificata"), video::Casella12(0, u"MLChB_SpiderNevi"), stampa::Tri(1, u"spidernevi_si", u"spidernevi_no")) \
    X(T::Codice("PUP_REA", &R::m_PUP_REA, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("PupRea").Confronto("Visita - Vis. Med. PupRea Droghe modificata"), video::Casella12(0, u"MLChB_PupilleReagenti"), stampa::Tri(1, u"pupillereagenti_si", u"pupillereagenti_no")) \
    X(T::Codice("ISOCORI", &R::m_ISOCORI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Isocori").Confronto("Visita - Vis. Med. Droghe Isocori modificata"), video::Casella12(0, u"MLChB_Isocoriche"), stampa::Tri(1, u"isocoriche_si", u"isocoriche_no")) \
    X(T::Codice("ANISOCO", &R::m_ANISOCO, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Anisoco").Confronto("Visita - Vis. Med. Droghe Anisoco modificata"), video::Casella12(0, u"MLChB_Anisocoriche"), stampa::Tri(1, u"anisocoriche_si", u"anisocoriche_no")) \
    X(T::Codice("MIOSI", &R::m_MIOSI, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Miosi").Confronto("Visita - Vis. Med. Miosi Droghe modificata"), video::Casella12(0, u"MLChB_Miosi"), stampa::Tri(1, u"miosi_si", u"miosi_no")) \
    X(T::Codice("MIDRIAS", &R::m_MIDRIAS, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("Midrias").Confronto("Visita - Vis. Med. Droghe Midrias modificata"), video::Casella12(0, u"MLChB_Midriasi"), stampa::Tri(1, u"midriasi_si", u"midriasi_no")) \
    X(T::Codice("IPE_CON", &R::m_IPE_CON, core::ConvertiTriStatoInSN, core::ConvertiSNInTriStato).Xml("IpeCon").Confronto("Visita - Vis. Med. IpeCon Droghe modificata"), video::Casella12(0, u"MLChB_IperemiaConguintivele"), stampa::Tri(1, u"iperemia_si", u"iperemia_no")) \
    X(T::Codice("ROT", &R::m_ROT, core::ConvertiRiflessoPupillareInCodice, core::ConvertiCodiceInRiflessoPupillare).Xml("Rot").Confronto("Visita - Vis. Rot Med. Droghe modificata"), video::Lista(0, u"MLCB_ROT", u"Riflessi osteotendinei", ListaCampo::Nessuna), stampa::Codici(1, kRot)) \
    X(T::Codice("ROMBERG", &R::m_ROMBERG, core::ConvertiRombergInCodice, core::ConvertiCodiceInRomberg).Xml("Romberg").Confronto("Visita - Vis. Med. Droghe Romberg modificata"), video::Lista(0, u"MLCB_Romberg", u"Romberg", ListaCampo::Nessuna), stampa::Codici(1, kRomberg)) \
    X(T::Codice("LINGUAG", &R::m_LINGUAG, core::ConvertiLinguaggioInCodice, core::ConvertiCodiceInLinguaggio).Xml("Linguag").Confronto("Visita - Vis. Med. Droghe Linguag modificata"), video::Lista(0, u"MLCB_LingNormale", u"Linguaggio", ListaCampo::Nessuna), stampa::Codici(1, kLinguaggio)) \
    X(T::Codice("PR_IN_N", &R::m_PR_IN_N, core::ConvertiProvaIndiceNasoInCodice, core::ConvertiCodiceInProvaIndiceNaso).Xml("PrInN").Confronto("Visita - Vis. Med. PrInN Droghe modificata"), video::Lista(0, u"MLCB_ProvaIndiceNaso", u"Prova indice-naso", ListaCampo::Nessuna), stampa::Codici(1, kProvaIndiceNaso)) \
    X(T::Codice("MARCIA", &R::m_MARCIA, core::ConvertiMarciaInCodice, core::ConvertiCodiceInMarcia).Xml("Marcia").Confronto("Visita - Vis. Med. Marcia Droghe modificata"), video::Lista(0, u"MLCB_Marcia", u"Marcia", ListaCampo::Nessuna), stampa::Codici(1, kMarcia)) \
    X(T::Codice("ACROMET", &R::m_ACROMET, core::ConvertiAcrometriaInCodice, core::ConvertiCodiceInAcrometria).Xml("Acromet").Confronto("Visita - Vis. Med. Droghe Acromet modificata"), video::Lista(0, u"MLCB_Acrotremori", u"Acrotremori", ListaCampo::Nessuna), stampa::Codici(1, kAcrotremori)) \
    X(T::Codice("OR_SP_T", &R::m_OR_SP_T, core::ConvertiOrientamentoSpazioTempoInCodice, core::ConvertiCodiceInOrientamentoSpazioTempo).Xml("OrSpT").Confronto("Visita - Vis. Med. OrSpT Droghe modificata"), video::Lista(0, u"MLCB_OriSpazioTemporale", u"Orientamento spazio-tempo", ListaCampo::Nessuna), stampa::Codici(1, kOrientamento)) \
    X(T::Codice("SENSORI", &R::m_SENSORI, core::ConvertiSensorioInCodice, core::ConvertiCodiceInSensorio).Xml("Sensori").Confronto("Visita - Vis. Med. Droghe Sensori modificata"), video::Lista(0, u"MLCB_Sensorio", u"Sensorio", ListaCampo::Nessuna), stampa::Codici(1, kSensorio))
// clang-format on

const core::TabellaColonne<TR_Vis_VisMed_Droghe> &TR_Vis_VisMed_Droghe::Colonne()
{
    using T = core::TabellaColonne<TR_Vis_VisMed_Droghe>;
    using R = TR_Vis_VisMed_Droghe;
// Each macro row has three parts: column, window control and print key. This expansion keeps the
// first and drops the other two, so the PS_ACC row becomes its T::Codice(...) call followed by a
// comma. The parts are written with the short names T and R, so both must be declared before the
// macro is expanded. Commas inside a part do no harm because they sit within parentheses. The two
// keys are listed by hand ahead of the rows, without an Xml name or a Confronto text.
#define COLONNA(colonna, video, stampa) colonna,
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        VORKAN_VMD_CAMPI(COLONNA)
    };
    // clang-format on
#undef COLONNA
    // The table is built on the first call and lives until the program ends, so references and
    // column addresses taken from it stay valid.
    return colonne;
}

// Gives the same rows in the same order as Colonne(), without the two keys, which have neither a
// control nor a bookmark. Positions in the two lists therefore differ by two: PS_ACC is first here
// and third there.
const std::vector<CampoModulo<TR_Vis_VisMed_Droghe>> &TR_Vis_VisMed_Droghe::Campi()
{
    using T = core::TabellaColonne<TR_Vis_VisMed_Droghe>;
    using R = TR_Vis_VisMed_Droghe;
// Keeps all three parts and wraps them as one CampoModulo. The print part of TIP_ACC starts with 0
// and that of every other row with 1, which is how the reason of the check can be printed first
// although its row stands ninth.
#define CAMPO(colonna, v, s) {colonna, v, s},
    // The rows are expanded a second time, so the columns held here are separate objects from
    // those in Colonne(). Comparing addresses, as the loops below do, works only among columns
    // taken from Colonne().
    static const std::vector<CampoModulo<R>> campi = {VORKAN_VMD_CAMPI(CAMPO)};
#undef CAMPO
    // Built once like the column table, and shared by all records, since it holds pointers to
    // members and not values.
    return campi;
}

#undef VORKAN_VMD_CAMPI

// The fields start from the defaults in the class: 0 for numbers, which means not answered for the
// yes or no items, and empty texts. The keys are 0 as well until they are set.
TR_Vis_VisMed_Droghe::TR_Vis_VisMed_Droghe(core::TStatoRecord stato, core::Database *db)
    : TR_EsameVisita(stato, db)
{ }

// The members release themselves, so nothing has to be freed by hand.
TR_Vis_VisMed_Droghe::~TR_Vis_VisMed_Droghe() = default;

// This record is the one changed; importato is only read. The result starts from the reason of the
// check and can only rise from 1 to 2 afterwards, so one difference anywhere is enough.
int TR_Vis_VisMed_Droghe::ConfrontaImportazione(const TR_Vis_VisMed_Droghe &importato, QStringList *log)
{
    const auto &tipo = TipoAccertamento();
    // Taken before the loop so that its line is the first in the log. If only ANSIA differs, esito
    // is 1 here and becomes 2 in the loop.
    int esito = ConfrontaColonna(*this, importato, tipo, tipo.def.riga, log) ? 2 : 1;
    // The order of the tests matters: ConfrontaColonna also copies the value and logs it, so it
    // must run last, after columns without a log text and the already handled TIP_ACC have been
    // ruled out. The loop does not stop at the first difference, because the remaining columns
    // still have to be copied. The test on c.def.riga keeps the company and visit of this record
    // from being replaced by those of the imported one.
    for (const auto &c : Colonne().Colonne())
        if (c.def.riga && &c != &tipo && ConfrontaColonna(*this, importato, c, c.def.riga, log))
            esito = 2;
    return esito;
}

// A pugixml node is a light handle, so passing it by value still adds the children to the caller's
// document. The record itself is not changed.
void TR_Vis_VisMed_Droghe::ScriviXML(pugi::xml_node nodo) const
{
    const auto &t = Colonne();
    const auto &tipo = TipoAccertamento();
    // Written outside the loop so that TipAccert comes before PsAccessi, although its row follows
    // eight others in the table.
    FiglioColonnaXML(nodo, tipo.def, t.ValoreDi(*this, tipo));
    // Columns go out in table order under their Xml names, as stored values and not as members: a
    // NAUSEA of 1 is written as "S" and a 2 as "N". The keys have no Xml name, so the company and
    // visit numbers do not appear in the output.
    for (const auto &c : t.Colonne())
        if (c.def.xml && &c != &tipo)
            FiglioColonnaXML(nodo, c.def, t.ValoreDi(*this, c));
}

// Company and visit come from the caller because ScriviXML leaves them out. They can therefore
// differ from those of the record that was exported, as when a visit is imported under new
// numbers. The caller owns the returned record.
std::unique_ptr<TR_Vis_VisMed_Droghe> TR_Vis_VisMed_Droghe::LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                                     int codiceVisita, core::Database *db)
{
    // The company goes before the visit, the opposite of the key order in Colonne(). Both are
    // plain ints, so a swap would compile and attach the record to the wrong visit.
    return LeggiSottoRecordXML<TR_Vis_VisMed_Droghe>(nodo, codiceAzienda, codiceVisita, db);
}

} // namespace vorkan::records
