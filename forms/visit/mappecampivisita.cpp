/*
 * Builds, on first use, the single list of rows that ties visit columns to widgets, and turns a
 * row's rule into a conversion in each direction. MostraCampo takes a column value to the widgets
 * and LeggiCampo takes the widgets back to a column value, so the two switches have to stay each
 * other's counterpart. Both reach the widgets through the small helpers above them, which accept a
 * null or unexpected widget by doing nothing or giving an empty answer. Records and widget lookup
 * stay with the caller, which passes in the old value and stores the result. The old value matters
 * because several rules hand it back when the widgets give no answer. Apart from the table, no
 * state is kept between calls.
 */
#include "forms/visit/mappecampivisita.h"

#include "forms/visit/mappecampivisita_righe.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_vismed_droghe.h"

#include "core/base/conversioni_sicure.h"
#include "core/ui/ml_dtedit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <vector>

namespace vorkan::forms {

namespace {

using namespace righecampi;


// Gives the one shared table. Callers walk it in order, so a row's place decides when its column
// is shown and stored. Where two rows name the same column, the later one acts last if both of
// their groups are applied.
const std::vector<CampoVisita> &Tabella()
{
    // The lambda runs once, at the first call, and the vector is const from then on. That keeps
    // references and spans into it valid for the rest of the program. The vector grows only inside
    // the lambda, before anything outside can point into it.
    static const std::vector<CampoVisita> campi = [] {
        // These rows come first because they are the start of the walk. Column and control names
        // are string literals, so the pointers kept in the rows stay valid without any copy.
        std::vector<CampoVisita> c = {
            // VISITE, every visit.
            S(G::Generale, VIS, u"COD_VIS", u"E_Codice", u"Codice"),
            C(G::Generale, VIS, u"DAT_VIS", R::Data, u"MLDTE_DataVis"),
            C(G::Generale, VIS, u"COD_ESA", R::Codice, u"MLCB_Esame"),
            C(G::Generale, VIS, u"COD_SCA", R::Codice, u"MLCB_Periodicita"),
            C(G::Generale, VIS, u"DAT_SCA_FORCED", R::Data, u"MLDT_DatScadForced"),
            C(G::Generale, VIS, u"TIP_VIS", R::Codice, u"MLCB_TipoVisita"),
            C(G::Generale, VIS, u"TIP_PER", R::Codice, u"MLCB_MotivoVisita"),
            C(G::Generale, VIS, u"MOT_PER", R::Testo, u"MLE_AltroMotivoVisita"),
            C(G::Generale, VIS, u"COD_MAN", R::Codice, u"MLCB_Mansione"),
            C(G::Generale, VIS, u"COD_MA1", R::Codice, u"MLCB_MansioneSec1"),
            C(G::Generale, VIS, u"COD_MA2", R::Codice, u"MLCB_MansioneSec2"),
            C(G::Generale, VIS, u"COD_RIS", R::Codice, u"MLCB_Risultato"),
            C(G::Generale, VIS, u"VAL_RIS", R::Testo, u"MLE_ValoreRisultati"),
            C(G::Generale, VIS, u"NOTE", R::Testo, u"MLM_Note"),
            C(G::Generale, VIS, u"FATTURA", R::Casella, u"MLChB_Fatturabile"),
            C(G::Generale, VIS, u"NO_SCAD", R::Casella, u"MLCHB_NoScadenziario"),
            C(G::Generale, VIS, u"IS_ALTE", R::Casella, u"MLChB_IsAlterato"),
            C(G::Generale, VIS, u"NO_AL3B", R::CasellaInvertita, u"MLCHB_ConsideraAllegato3B"),
            // Chiusa first: it wins when both are ticked.
            L2(G::Generale, VIS, u"APE_CHI", R::SceltaMantenuta, u"RB_StatoVisitaChiusa", 2, u"RB_StatoVisitaAperta", 1),
            C(G::Generale, VIS, u"DES_MAC", R::TestoTrim, u"MLE_MotivoApertaChiusa"),

            // VISITE, medical visit.
            S(G::VisitaMedica, VIS, u"PESO", u"MLE_Peso", u"Peso"),
            S(G::VisitaMedica, VIS, u"PRESS_MAX", u"MLE_PrMax", u"Pressione massima"),
            S(G::VisitaMedica, VIS, u"PRESS_MIN", u"MLE_PrMin", u"Pressione minima"),
            S(G::VisitaMedica, VIS, u"FREQUENZA", u"MLE_Freq", u"Frequenza"),
            C(G::VisitaMedica, VIS, u"PAT_ATT", R::TestoSenzaDuePunti, u"MLM_PatAtt"),
            C(G::VisitaMedica, VIS, u"ANA_INT", R::TestoSenzaDuePunti, u"MLM_AnaInt"),
            C(G::VisitaMedica, VIS, u"VAL_CON", R::TestoSenzaDuePunti, u"MLM_ValCon"),
            C(G::VisitaMedica, VIS, u"CON_ESP", R::Casella, u"MLChB_ConEsp"),
            C(G::VisitaMedica, VIS, u"NOT_COE", R::TestoSenzaDuePunti, u"MLM_ConEsp"),
            C(G::VisitaMedica, VIS, u"IDONEIT", R::Codice, u"MLCB_Idoneita"),
            C(G::VisitaMedica, VIS, u"NOT_IDO_NEW", R::Testo, u"MLM_NotIdo"),
            C(G::VisitaMedica, VIS, u"IDO_LVN", R::CodiceOZero, u"MLCB_IdoLavNot"),
            C(G::VisitaMedica, VIS, u"DAT_TID", R::Data, u"MLDTE_DatTraIdo"),
            C(G::VisitaMedica, VIS, u"TIP_TID", R::Testo, u"MLE_MezTraIdo"),
            S(G::VisitaMedica, VIS, u"GG_IDO", u"MLE_GGIdo", u"Giorni idoneità"),
            C(G::VisitaMedica, VIS, u"ESP_PRE", R::Casella, u"MLChB_EspPre"),
            C(G::VisitaMedica, VIS, u"DAT_ESP_IDO", R::Data, u"MLDTE_DTEsprIdo"),
            C(G::VisitaMedica, VIS, u"DAT_TI_DIP", R::Data, u"MLDTE_DatTraIdoDip"),
            C(G::VisitaMedica, VIS, u"TIP_TI_DIP", R::Testo, u"MLE_MezTraIdoDip"),

            // VIS_ANAM_PER.
            C(G::VisitaMedica, PER, u"CON_GEN", R::Codice, u"MLCB_CondizioniGenerali"),
            C(G::VisitaMedica, PER, u"STR_SCH", R::Codice, u"MLCB_StrutturaScheletrica"),
            S(G::VisitaMedica, PER, u"STATURA", u"MLE_Altezza", u"Altezza"),
            C(G::VisitaMedica, PER, u"PARTO", R::Codice, u"MLCB_Parto"),
            C(G::VisitaMedica, PER, u"SVI_PSI", R::Codice, u"MLCB_SvilPsicoFis"),
            C(G::VisitaMedica, PER, u"ATT_FIS", R::Codice, u"MLCB_AttFis"),
            D(G::VisitaMedica, PER, u"ATT_MOT", u"MLE_AttMot", u"0.0"),
            C(G::VisitaMedica, PER, u"FOR_MAN", R::Codice, u"MLCB_Mangiatore"),
            C(G::VisitaMedica, PER, u"POR_FRV", R::Intero, u"MLE_PorFruVer"),
            C(G::VisitaMedica, PER, u"DIGEST", R::Codice, u"MLCB_Digestione"),
            C(G::VisitaMedica, PER, u"CAFFE", R::Codice, u"MLCB_Caffe"),
            C(G::VisitaMedica, PER, u"BEVIT", R::Codice, u"MLCB_Bevitore"),
            S(G::VisitaMedica, PER, u"UNI_ALC", u"MLE_UnitaAlcoliche", u"Unità alcoliche"),
            C(G::VisitaMedica, PER, u"FUMAT", R::Codice, u"MLCB_Fumatore"),
            C(G::VisitaMedica, PER, u"USO_DRO", R::Codice, u"MLCB_UsoDroghe"),
            C(G::VisitaMedica, PER, u"DET_DRO", R::Testo, u"MLE_DettDroghe"),
            C(G::VisitaMedica, PER, u"ALV_REG", R::Codice, u"MLCB_AlvoRegolare"),
            C(G::VisitaMedica, PER, u"GRUPPO", R::Codice, u"MLCB_Gruppo"),
            C(G::VisitaMedica, PER, u"RH", R::Codice, u"MLCB_RH"),
            C(G::VisitaMedica, PER, u"AVIS", R::Donatore, u"MLCB_Donatore"),
            C(G::VisitaMedica, PER, u"HOBBY", R::Testo, u"MLE_Hobby"),
            C(G::VisitaMedica, PER, u"DIU_REG", R::Codice, u"MLCB_Diuresi"),
            C(G::VisitaMedica, PER, u"SONNO", R::Codice, u"MLCB_Sonno"),
            C(G::VisitaMedica, PER, u"USO_FAR", R::Codice, u"MLCB_UsoFarmaci"),
            C(G::VisitaMedica, PER, u"MENAR", R::Codice, u"MLCB_Menarca"),
            C(G::VisitaMedica, PER, u"MENOP", R::Codice, u"MLCB_Menopausa"),
            C(G::VisitaMedica, PER, u"ABORT_S", R::Codice, u"MLCB_AbortiSpontanei"),
            C(G::VisitaMedica, PER, u"MESTR", R::Codice, u"MLCB_Mestruazioni"),
            C(G::VisitaMedica, PER, u"GRAVI", R::Codice, u"MLCB_Gravidanza"),
            C(G::VisitaMedica, PER, u"ABORT_V", R::Codice, u"MLCB_AbortiVolontari"),
            C(G::VisitaMedica, PER, u"CONTR", R::Codice, u"MLCB_UsoContraccettivi"),
            C(G::VisitaMedica, PER, u"FARMACI", R::Testo, u"MLM_Farmaci"),
            S(G::VisitaMedica, PER, u"PAR_TER", u"MLE_ParTer", u"Parti a termine"),
            S(G::VisitaMedica, PER, u"PAR_PRE", u"MLE_ParPre", u"Parti prematuri"),
            S(G::VisitaMedica, PER, u"FIG_VIV", u"MLE_FigViv", u"Figli viventi"),
            C(G::VisitaMedica, PER, u"ASMIGE", R::Casella12, u"MLChB_Asmigene"),
            C(G::VisitaMedica, PER, u"RINOC", R::Casella12, u"MLChB_Rinocongiuntiviti"),
            C(G::VisitaMedica, PER, u"DERMA", R::Casella12, u"MLChB_Dermatologiche"),
            C(G::VisitaMedica, PER, u"DIS_ELE", R::Codice, u"MLCB_DisEle"),
            C(G::VisitaMedica, PER, u"DES_DIS", R::TestoSeVisibile, u"MLE_DesDisEle"),

            // VIS_INVALIDITA.
            S(G::VisitaMedica, INV, u"CIVILE", u"MLE_InvCiv", u"Invalidità civile"),
            S(G::VisitaMedica, INV, u"INAIL", u"MLE_InvINAIL", u"Invalidità INAIL"),
            S(G::VisitaMedica, INV, u"MILITA", u"MLE_InvMil", u"Invalidità militare"),
            S(G::VisitaMedica, INV, u"INPS", u"MLE_InvINPS", u"Invalidità INPS"),
            S(G::VisitaMedica, INV, u"ASS_PRI", u"MLE_InvAssPriv", u"Invalidità assicurazione privata"),
            C(G::VisitaMedica, INV, u"AUTONOMIA", R::Codice, u"MLCB_Autonomia"),
        };

        // VIS_NORMOPATOLOGIE, the frame's boxes before each apparatus' memo.
        struct Gruppo {
            // Each pair is control first, column second, the reverse of the argument order of C,
            // which takes the column first. The loops below swap them back.
            std::initializer_list<std::pair<const char16_t *, const char16_t *>> caselle;
            // Same pair order as the boxes, but these are combo boxes stored by code. Only the
            // musculoskeletal group fills this list; the others leave it empty and add no row for
            // it.
            std::initializer_list<std::pair<const char16_t *, const char16_t *>> liste;
            const char16_t *memo;
            const char16_t *colonnaMemo;
        };
        // Local to the lambda: only the literal pointers are copied into the rows, so nothing
        // refers to this array once the table is built.
        const Gruppo gruppi[] = {
            {{{u"MLChB_Ipertensione_Arteriosa", u"IPE_ART"},
              {u"MLChB_Cardiopatia_Ischermica", u"CAR_ISC"},
              {u"MLChB_Valvulopatia", u"VALVULO"},
              {u"MLChB_Fibrillazione_Atriale_Cronica", u"FIB_A_C"},
              {u"MLChB_InsVenArtInf", u"INS_VEN_ART_INF"},
              {u"MLChB_ASO_TSA", u"ASO_TSA"},
              {u"MLChB_ASO_Arti_Inferiori", u"ASO_ART_INF"}},
             {},
             u"MLM_Cardiovascolare",
             u"APP_CAR"},
            {{{u"MLChB_Asma", u"ASMA"},
              {u"MLChB_Bronchite_Cronica", u"BRO_CRO"},
              {u"MLChB_BCPO", u"BCPO"},
              {u"MLChB_RiniteAllergica", u"RIN_ALL"}},
             {},
             u"MLM_Respiratorio",
             u"APP_RES"},
            {{{u"MLChB_Ernia_Rachide_Cervicale", u"ER_RA_C"},
              {u"MLChB_Ernia_Rachide_Lombo_Sacrale", u"ER_RA_L"},
              {u"MLChB_Scoliosi", u"SCOLIOS"},
              {u"MLChB_Spondiloartrosi", u"SPONDIL"}},
             {{u"MLCB_Sindrome_Tunnel_Carpale", u"TUN_CAR"},
              {u"MLCB_Meniscectomia", u"MENISCE"},
              {u"MLCB_Lesioni_Cuffia_Rotatori", u"CUF_ROT"},
              {u"MLCB_Epicondilite", u"EPICON"},
              {u"MLCB_ParestesieAS", u"PAR_ART_SUP"},
              {u"MLCB_ParestesieAI", u"PAR_ART_INF"}},
             u"MLM_OsteoMuscolare",
             u"APP_OST"},
            {{{u"MLChB_Calcolosi_Renale", u"CAL_REN"}}, {}, u"MLM_Urogenitale", u"APP_URO"},
            {{{u"MLChB_Ipotiroidismo", u"IPOTIRO"},
              {u"MLChB_Ipertiroidismo", u"IPERTIR"},
              {u"MLChB_Diabete_Mellito_Tipo_2", u"DIA_MEL"},
              {u"MLChB_Diabete_Insulinodipendente", u"DIA_INS"}},
             {},
             u"MLM_Endocrino",
             u"APP_END"},
            {{}, {}, u"MLM_Altro", u"ALTRO"},
            {{{u"MLChB_Miopia", u"MIOPIA"},
              {u"MLChB_Astigmatismo", u"ASTIGMA"},
              {u"MLChB_Presbiopia", u"PRESBIO"},
              {u"MLChB_Astenopia", u"ASTENOPIA"}},
             {},
             u"MLM_Visivo",
             u"APP_VIS"},
            {{{u"MLChB_Ipoacusia_Tecnopatica", u"IPO_TEC"},
              {u"MLChB_Ipoacusia_Non_Tecnopatica", u"IPO_N_T"},
              {u"MLChB_Otosclerosi", u"OTOSCLE"}},
             {},
             u"MLM_Uditivo",
             u"APP_UDI"},
            {{{u"MLChB_Dermatita_Contatto_Allergica", u"DER_ALL"},
              {u"MLChB_Dermatita_Contatto_Irritante", u"DER_IRR"},
              {u"MLChB_Eczema", u"ECZEMA"},
              {u"MLChB_Psoriasi", u"PSORIAS"},
              {u"MLChB_Disidrosi_Iperidrosi_Palmo_Plantare", u"DIIP_PP"},
              {u"MLChB_Dermatite_Seborroica", u"DER_SEB"},
              {u"MLChB_Acne", u"ACNE"}},
             {},
             u"MLM_CuteAnnessi",
             u"APP_CUT"},
            {{{u"MLChB_Epilessia", u"EPILESS"},
              {u"MLChB_Vertigini", u"VERTIGI"},
              {u"MLChB_Ansia_Depressione", u"ANS_DEP"},
              {u"MLChB_Altra_Psicopatia", u"ALT_PSI"}},
             {},
             u"MLM_SistemaNervoso",
             u"APP_NER"},
            {{{u"MLChB_Ulcera_Gastrica", u"ULC_GAS"},
              {u"MLChB_Ernia_Jatale", u"ERN_JAT"},
              {u"MLChB_Epatite_Infettiva", u"EPA_INF"},
              {u"MLChB_Epatopatia_Alcolica", u"EPA_ALC"},
              {u"MLChB_Litiasi_Biliare", u"LIT_BIL"},
              {u"MLChB_Rettocololite_Ulcerosa", u"RET_ULC"},
              {u"MLChB_Gastrite", u"GASTRITE"},
              {u"MLChB_MalRefGas", u"MAL_REF_GAS"},
              {u"MLChB_ColonIrritabile", u"COLON_IRR"}},
             {},
             u"MLM_Organi_Ipocondriaci",
             u"APP_IPO"},
        };
        // Each group is flattened into boxes, then lists, then its memo. The first group gives
        // seven flag rows followed by APP_CAR; the musculoskeletal one gives four flags, six code
        // lists and then APP_OST, eleven rows in all.
        for (const Gruppo &g : gruppi) {
            for (const auto &[controllo, colonna] : g.caselle)
                c.push_back(C(G::EsameObiettivoClassico, NOR, colonna, R::Casella, controllo));
            for (const auto &[controllo, colonna] : g.liste)
                c.push_back(C(G::EsameObiettivoClassico, NOR, colonna, R::Codice, controllo));
            // The memo is added even for a group without boxes, as with ALTRO, whose only row is
            // this one.
            c.push_back(C(G::EsameObiettivoClassico, NOR, g.colonnaMemo, R::Testo, g.memo));
        }
        // These memos store into the same columns as the classic ones above, for example APP_CAR
        // from both MLM_Cardiovascolare and MLM_CardiovascolareNew. The separate group lets the
        // caller apply one set only; applying both on a save would let the later rows here
        // overwrite what the classic memos gave.
        for (const auto &[controllo, colonna] : {std::pair{u"MLM_CardiovascolareNew", u"APP_CAR"},
                                                 {u"MLM_RespiratorioNew", u"APP_RES"},
                                                 {u"MLM_OsteoMuscolareNew", u"APP_OST"},
                                                 {u"MLM_EndocrinoNew", u"APP_END"},
                                                 {u"MLM_UditivoNew", u"APP_UDI"},
                                                 {u"MLM_VisivoNew", u"APP_VIS"},
                                                 {u"MLM_UrogenitaleNew", u"APP_URO"},
                                                 {u"MLM_CuteAnnessiNew", u"APP_CUT"},
                                                 {u"MLM_SistemaNervosoNew", u"APP_NER"},
                                                 {u"MLM_Organi_IpocondriaciNew", u"APP_IPO"},
                                                 {u"MLM_AltroNew", u"ALTRO"}})
            c.push_back(C(G::EsameObiettivoNuovo, NOR, colonna, R::Testo, controllo));
        // Kept out of the two examination groups because their showing and their storing follow
        // different conditions, which one shared group could not express.
        for (const auto &[controllo, colonna] : {std::pair{u"MLChB_InvariatoRispettoPrecedente", u"INV_PRE"},
                                                 {u"MLChB_NullaDaSegnalare", u"NUL_SEG"},
                                                 {u"MLChB_ControlliPressoriMedicoCurante", u"CTR_MEC"}})
            c.push_back(C(G::EsameObiettivoCaselle, NOR, colonna, R::Casella, controllo));

        // Appended after the examination rows. IDO_TOX and IDO_ALC use a pair that keeps the
        // column when neither box is ticked, so an unanswered fitness question does not turn into
        // a "no" on saving.
        c.insert(c.end(), {
            C(G::VisitaMedica, u"VIS_ANAM_PAT", u"ANA_PAT", R::TestoSenzaDuePunti, u"MLM_AnaPat"),
            C(G::VisitaMedica, u"VIS_ANAM_FAM", u"ANA_FAM", R::TestoSenzaDuePunti, u"MLM_AnaFam"),
            C(G::VisitaMedica, u"VIS_ESA_INT", u"ESA_INT", R::Testo, u"M_EsaIntRic"),
            C(G::VisitaMedica, u"VIS_ESA_INT", u"DT_SCAD", R::Data, u"MLDT_DataEsaIntScad"),
            C(G::VisitaMedica, u"VIS_ESA_INT", u"ESEGUIT", R::Casella12, u"MLChB_EsaIntEseguiti"),
            C(G::VisitaMedica, u"VIS_TOX_ALC", u"ACC_TOX", R::Casella12, u"MLChB_AccSanTox"),
            P(G::VisitaMedica, u"VIS_TOX_ALC", u"IDO_TOX", R::CoppiaMantenuta, u"MLChB_IdoTox", u"MLChB_NonIdoTox"),
            C(G::VisitaMedica, u"VIS_TOX_ALC", u"GG_NOIT", R::Intero, u"MLE_GgNonIdoTox"),
            C(G::VisitaMedica, u"VIS_TOX_ALC", u"ACC_ALC", R::Casella12, u"MLChB_AccSanAlcol"),
            P(G::VisitaMedica, u"VIS_TOX_ALC", u"IDO_ALC", R::CoppiaMantenuta, u"MLChB_IdoAlcol", u"MLChB_NonIdoAlcol"),
        });

        // AUDIT: the answers, the clinical signs, the notes.
        AggiungiCampiTabella<records::TR_Vis_Audit>(c, G::Audit,
                                                    {records::VideoCampo::ListaOZero, records::VideoCampo::Nota});

        // The second-level results.
        AggiungiCampiTabella<records::TR_Vis_Esiti_All3b>(
            c, G::EsitiAll3b,
            {records::VideoCampo::Data, records::VideoCampo::TestoTalQuale, records::VideoCampo::Lista});
        // The toxicology visit's lists; its boxes and texts stand with the modules'.
        AggiungiCampiTabella<records::TR_Vis_VisMed_Droghe>(c, G::VisMedDroghe, {records::VideoCampo::Lista});
        // Nasal disorders' lists; their edits stand with the questionnaires'.
        AggiungiCampiTabella<records::TR_Vis_Dis_Nasali>(c, G::DisNasali, {records::VideoCampo::Lista});
        // The letter rows carry character codes as their values: 'I' and 'P' for IRR_EXT_TIP, 'A'
        // and 'B' for CLASSIFICAZ. Showing and reading turn the code back into a one-character
        // text, so the column holds the letter and not its number.
        c.insert(c.end(), {
            // Ionising radiation.
            C(G::RadiazioniIonizzanti, RAD, u"IRR_EXT", R::Casella12, u"MLChB_IrradiazioneEsterna"),
            L2(G::RadiazioniIonizzanti, RAD, u"IRR_EXT_TIP", R::Lettere, u"RB_IrradiazioneEsternaCorpoIntero", 'I',
               u"RB_IrradiazioneEsternaPartiDelCorpo", 'P'),
            C(G::RadiazioniIonizzanti, RAD, u"IRR_EXT_TXT", R::Testo, u"MLM_IrradiazioneEsterna"),
            C(G::RadiazioniIonizzanti, RAD, u"IRR_INT", R::Casella12, u"MLChB_IrradiazioneInterna"),
            C(G::RadiazioniIonizzanti, RAD, u"IRR_INT_TXT", R::Testo, u"MLM_IrradiazioneInterna"),
            L2(G::RadiazioniIonizzanti, RAD, u"CLASSIFICAZ", R::Lettere, u"RB_Classificazione_A", 'A',
               u"RB_Classificazione_B", 'B'),
            C(G::RadiazioniIonizzanti, RAD, u"ESP_PRE_RAI", R::Casella12, u"MLChB_EsposizioniPrecedentiRI"),
            C(G::RadiazioniIonizzanti, RAD, u"ESP_PRE_RAI_TXT", R::Testo, u"MLM_EsposizioniPrecedenti"),
            C(G::RadiazioniIonizzanti, RAD, u"PER_RIF", R::Testo, u"MLE_Periodo"),
            D(G::RadiazioniIonizzanti, RAD, u"ESP_TOTALE", u"MLE_DoseAccumulataPerEsposizioneTotaleMSV", u"#,##0.00"),
            D(G::RadiazioniIonizzanti, RAD, u"ESP_ACCIDEN", u"MLE_DoseAccumulataPerEsposizioneAccidentaleMSV",
              u"#,##0.00"),
            D(G::RadiazioniIonizzanti, RAD, u"ESP_EMERGEN", u"MLE_DoseAccumulataPerEsposizioneDiEmergenzaMSV",
              u"#,##0.00"),
            D(G::RadiazioniIonizzanti, RAD, u"ESP_AUT_SPE", u"MLE_DoseAccumulataPerEsposizioneSogAutSpeMSV",
              u"#,##0.00"),
            C(G::RadiazioniIonizzanti, RAD, u"DOS_ACC_COT", R::Testo, u"MLE_DoseAccumulataAPartiDelCorpoDescrizione"),
            D(G::RadiazioniIonizzanti, RAD, u"DOS_ACC_COV", u"MLE_DoseAccumulataAPartiDelCorpoMSV", u"#,##0.00"),
            C(G::RadiazioniIonizzanti, RAD, u"DOS_EFF_IMT", R::Testo, u"MLE_DoseEfficaceImpegnataDescrizione"),
            D(G::RadiazioniIonizzanti, RAD, u"DOS_EFF_IMV", u"MLE_DoseEfficaceImpegnataMSV", u"#,##0.00"),
            C(G::RadiazioniIonizzanti, RAD, u"DAT_INCORPO", R::Data, u"MLDT_DataIncorporazione"),
            C(G::RadiazioniIonizzanti, RAD, u"IDONEITA", R::IdoneitaLettera, u"MLCB_IdoneitaRI"),
            C(G::RadiazioniIonizzanti, RAD, u"NOT_IDO_RAD_ION", R::Testo, u"MLM_CondizioniIdoneitaRI"),
            C(G::RadiazioniIonizzanti, RAD, u"MESI_VAL_ID", R::Intero, u"MLE_MesiValiditaIdoneitaRI"),
            C(G::RadiazioniIonizzanti, RAD, u"DAT_GIU_RAD_ION", R::Data, u"MLDT_DataEspressioneGiudizioIdoneitaRI"),
            C(G::RadiazioniIonizzanti, RAD, u"DAT_TRS_GIU_RAD_ION", R::Data,
              u"MLDT_DataTrasmissioneGiudizioIdoneitaRI"),
            C(G::RadiazioniIonizzanti, RAD, u"MEZ_TRS_GIU_RAD_ION", R::Testo,
              u"MLE_MezzoTrasmissioneGiudizioIdoneitaRI"),
            C(G::RadiazioniIonizzanti, RAD, u"ESP_TRA_MED_TXT", R::Testo, u"MLM_EsposizionePerTrattamentiMedici"),
            C(G::RadiazioniIonizzanti, RAD, u"CON_ESP_ALT_DAT", R::Testo, u"MLM_ConEspRI"),
            C(G::RadiazioniIonizzanti, RAD, u"ALT_NOT", R::Testo, u"MLM_AltreNotizie"),
        });
        // The module rows go in last, so they are shown and stored after all the rows above. This
        // has to happen before the return, since the table is const afterwards.
        AggiungiCampiModuli(c);
        return c;
    }();
    return campi;
}

// Reads the text of whichever widget kind it is given. qobject_cast yields null for a null pointer
// or another class, so every test simply fails and the result is an empty text, which the number
// rules then treat as they would an emptied field.
QString testoDi(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    if (const auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    // A combo box gives the text it displays, not the code of its entry; the code rules use
    // codiceSelezionato instead.
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    return {};
}

// Counterpart of testoDi for edits, memos and labels. Any other widget, or none, is left
// untouched. setPlainText replaces the whole memo and clears its undo history.
void scriviTesto(QWidget *w, const QString &testo)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(testo);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(testo);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(testo);
}

// A missing widget or one that is not a button counts as not ticked, so the rules can test a box
// without checking first that it was found.
bool spuntata(const QWidget *w)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    return b && b->isChecked();
}

// Sets check boxes and radio buttons alike, and can leave a whole set of radio buttons unticked,
// which the rules need when the column holds none of their values.
void spunta(QWidget *w, bool si)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        // A radio button of a group cannot be unticked while exclusive.
        const bool esclusivo = b->autoExclusive();
        if (!si && esclusivo)
            b->setAutoExclusive(false);
        b->setChecked(si);
        // Exclusivity comes back only after the change. Restored earlier, it would make Qt ignore
        // the unticking; not restored, the user could later tick several radio buttons of the set.
        if (!si && esclusivo)
            b->setAutoExclusive(true);
    }
}

// findData gives -1 for a code no entry carries, and setting that index clears the selection. The
// keeping rules depend on it: with nothing selected, codiceSelezionato gives no code and
// LeggiCampo returns the old value, so an unknown code survives a save.
void selezionaCodice(QWidget *w, int codice)
{
    if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentIndex(c->findData(codice));
}

// The code of the selected entry; nothing when none is selected.
std::optional<int> codiceSelezionato(const QWidget *w)
{
    const auto *c = qobject_cast<const QComboBox *>(w);
    if (!c || c->currentIndex() < 0)
        return std::nullopt;
    // An entry without attached data, or with data that is not a number, reads as code 0, which
    // differs from no selection at all.
    return c->currentData().toInt();
}

constexpr char16_t kLettereIdoneita[] = u" ICN";

} // namespace

// The span looks into the static table and copies nothing, so it may be kept for as long as the
// program runs.
std::span<const CampoVisita> CampiVisita() { return Tabella(); }

// Uses the pattern for two things only: how many characters follow the point, and whether a comma
// is present. With "#,##0.00" the point is at 5 of 8 characters, so there are 2 decimals and
// 1234.5 becomes "1.234,50"; with "0.0" there is 1 decimal and no grouping, giving "1234,5".
QString FormattaDecimale(double valore, const QString &formato)
{
    QLocale it(QLocale::Italian, QLocale::Italy);
    const qsizetype punto = formato.indexOf(u'.');
    // The pattern itself is written with a point for decimals and a comma for grouping, while the
    // result uses the Italian signs, which are the other way round. A pattern without a point
    // gives no decimals.
    const int decimali = punto < 0 ? 0 : int(formato.size() - punto - 1);
    if (!formato.contains(u','))
        it.setNumberOptions(QLocale::OmitGroupSeparator);
    return it.toString(valore, 'f', decimali);
}

// Reads back what FormattaDecimale writes: "1.234,50" gives 1234.5. Since a failed reading and a
// real zero both return 0, the caller cannot tell them apart, and the text the user typed is not
// reported.
double LeggiDecimale(const QString &testo)
{
    const QLocale it(QLocale::Italian, QLocale::Italy);
    bool ok = false;
    const double v = it.toDouble(testo.trimmed(), &ok);
    return ok ? v : 0.0;
}

// Puts a column's value into the row's widgets. Unused places of the array are null and the loops
// stop at the first of them, so a row's widgets must fill the array from the front without gaps.
// There is no default branch: a new rule needs a case here and in LeggiCampo, otherwise nothing is
// shown and the old value is kept.
void MostraCampo(const CampoVisita &campo, const std::array<QWidget *, 4> &w, const QVariant &valore)
{
    switch (campo.regola) {
    // These rules look the same on screen; they differ only in what LeggiCampo does with the text.
    // A null value shows as an empty text.
    case R::Testo:
    case R::TestoMemorizzatoTrim:
    case R::TestoSenzaDuePunti:
    case R::TestoSeVisibile:
    case R::SoloMostrato:
        return scriviTesto(w[0], valore.toString());
    case R::TestoTrim:
        return scriviTesto(w[0], valore.toString().trimmed());
    // The value goes through a number, so an empty column shows as "0" and not as a blank field.
    // The strict rule needs this, because it refuses an empty text on saving.
    case R::Intero:
    case R::InteroStretto:
        return scriviTesto(w[0], QString::number(valore.toLongLong()));
    case R::Decimale:
        return scriviTesto(w[0], FormattaDecimale(valore.toDouble(), QString::fromUtf16(campo.formato)));
    case R::Data:
        if (auto *d = qobject_cast<core::TML_DTEdit *>(w[0]))
            d->ImpostaData(valore.toDate());
        return;
    case R::Codice:
        return selezionaCodice(w[0], valore.toInt());
    case R::CodiceOZero:
        // Done in two steps so that a known code is kept. With a stored 7 that no entry carries,
        // the first selection ends at -1 and the second picks the entry of code 0; a save then
        // stores 0 instead of keeping 7.
        selezionaCodice(w[0], valore.toInt());
        if (auto *c = qobject_cast<QComboBox *>(w[0]); c && c->currentIndex() < 0)
            c->setCurrentIndex(c->findData(0));
        return;
    case R::Casella:
        return spunta(w[0], valore.toBool());
    case R::CasellaInvertita:
        return spunta(w[0], !valore.toBool());
    // Only 1 ticks the box, so 0, 2 and an empty column all look unticked. The two rules part on
    // saving: an unticked box is stored as 2 by the first and as 0 by the second.
    case R::Casella12:
    case R::Casella10:
        return spunta(w[0], valore.toInt() == 1);
    // Every widget is set, ticked or not, so nothing remains from a visit shown before. For
    // APE_CHI a stored 2 ticks the closed button and unticks the open one. The pair rules compare
    // with the row's values here but read back fixed 1 and 2, so their rows must carry exactly
    // those values.
    case R::Coppia:
    case R::CoppiaMantenuta:
    case R::CoppiaNoPrimaMantenuta:
    case R::Scelta:
    case R::SceltaMantenuta:
        for (size_t i = 0; i < w.size() && w[i]; ++i)
            spunta(w[i], valore.toInt() == campo.valori[i]);
        return;
    // Only ticks the matching button and leaves the others to Qt's exclusivity. A value that
    // matches no letter, an empty one included, changes no button.
    case R::Lettere: {
        const QString lettera = valore.toString().trimmed();
        for (size_t i = 0; i < w.size() && w[i]; ++i)
            if (lettera == QString(QChar(campo.valori[i])))
                spunta(w[i], true);
        return;
    }
    case R::IdoneitaLettera: {
        const QString lettera = valore.toString().trimmed();
        // The length test comes first so that at(0) is never reached on an empty text. "C" is
        // found at position 2 and selects code 2; an unknown letter or a longer text gives -1 and
        // ends on code 0.
        const qsizetype i = lettera.size() == 1 ? QStringView(kLettereIdoneita).indexOf(lettera.at(0)) : -1;
        return selezionaCodice(w[0], i > 0 ? int(i) : 0);
    }
    // The list's codes are not the stored values: stored 1 selects code 1, stored 2 selects code
    // 0, and anything else selects code 2. LeggiCampo applies the exact reverse.
    case R::Donatore:
        return selezionaCodice(w[0], valore.toInt() == 1 ? 1 : valore.toInt() == 2 ? 0 : 2);
    case R::CaselleLettere: {
        // A text of another length than the boxes' is no answer at all.
        const QString lettere = valore.toString();
        // Counts the boxes actually present, as the array always has four places.
        size_t n = 0;
        while (n < w.size() && w[n])
            ++n;
        // The length is compared before the character is read, which keeps the index in range.
        // With three boxes "SNS" ticks the first and the third, while "SN" unticks all three.
        for (size_t i = 0; i < n; ++i)
            spunta(w[i], lettere.size() == qsizetype(n) && lettere.at(qsizetype(i)) == u'S');
        return;
    }
    case R::RadioSiNo:
        spunta(w[0], valore.toBool());
        spunta(w[1], !valore.toBool());
        return;
    case R::Lato: {
        // Left and right are ticked together for 3, so these have to be widgets that can both be
        // ticked. Any value outside 1 to 4 leaves all three unticked.
        const int v = valore.toInt();
        spunta(w[0], v == 1 || v == 3);
        spunta(w[1], v == 2 || v == 3);
        spunta(w[2], v == 4);
        return;
    }
    case R::UditoRiferito: {
        // The combined value here is 4, not 3 as in the rule above: 4 ticks both reduced sides,
        // and 3 only the last box.
        const int v = valore.toInt();
        spunta(w[0], v == 1);
        spunta(w[1], v == 2 || v == 4);
        spunta(w[2], v == 3 || v == 4);
        return;
    }
    case R::InteroMostratoAParte:
        return;
    }
}

// Works out the column's new value without touching widgets or record. The message is written only
// when a strict integer fails and is never cleared here, so the caller must pass it in empty and
// check it before storing: the null value returned with it is not meant for the column.
QVariant LeggiCampo(const CampoVisita &campo, const std::array<QWidget *, 4> &w, const QVariant &vecchio,
                    QString &errore)
{
    switch (campo.regola) {
    case R::Testo:
        return testoDi(w[0]);
    case R::TestoMemorizzatoTrim:
    case R::TestoTrim:
        return testoDi(w[0]).trimmed();
    // The colons are removed wherever they stand, so "PA: 120" is stored as "PA 120". They are
    // still shown if the column already holds them.
    case R::TestoSenzaDuePunti:
        return testoDi(w[0]).remove(u':');
    case R::TestoSeVisibile:
        // Asks whether the control itself is hidden within its parent, so a control on a page that
        // is not in front still counts as visible and is stored. Unlike the other text rules this
        // one uses the widget directly, and it must therefore exist.
        return !w[0]->isVisibleTo(w[0]->parentWidget()) ? vecchio : QVariant(testoDi(w[0]));
    case R::Intero:
        return core::ConvertiStringaIntero(testoDi(w[0]));
    case R::InteroStretto: {
        const QString testo = testoDi(w[0]);
        bool ok = false;
        // Blanks at the ends are accepted, so " 12 " gives 12. An empty text, "12a", "1,5" and a
        // number too large for an int all fail and stop the save.
        const int v = testo.trimmed().toInt(&ok);
        if (!ok) {
            // For this rule the row's formato holds the field's name for the user, not a number
            // pattern. Both texts go in through a single arg call, so a "%1" typed in the field is
            // not taken for a placeholder.
            errore = u"Il campo \"%1\" contiene \"%2\", che non è un numero intero: la visita non è stata "
                     u"salvata. Correggere il campo e salvare di nuovo."_qs.arg(QString::fromUtf16(campo.formato),
                                                                               testo);
            return {};
        }
        return v;
    }
    case R::Decimale:
        return LeggiDecimale(testoDi(w[0]));
    case R::Data:
        // A widget that is not the date edit keeps the stored date. A date edit that is present
        // always decides, even when it has been emptied.
        if (auto *d = qobject_cast<core::TML_DTEdit *>(w[0]))
            return d->LeggiData();
        return vecchio;
    case R::Codice:
    case R::CodiceOZero: {
        // No entry selected: the stored code stays (a code no entry carries, a hidden list).
        const std::optional<int> c = codiceSelezionato(w[0]);
        return c ? QVariant(*c) : vecchio;
    }
    case R::Casella:
        return spuntata(w[0]);
    case R::CasellaInvertita:
        return !spuntata(w[0]);
    case R::Casella12:
        return spuntata(w[0]) ? 1 : 2;
    case R::Casella10:
        return spuntata(w[0]) ? 1 : 0;
    case R::Coppia:
    case R::CoppiaMantenuta:
        // The yes box is tested first and wins if both are ticked. With neither ticked, the plain
        // rule stores 0, while the other returns the old value.
        if (spuntata(w[0]))
            return 1;
        if (spuntata(w[1]))
            return 2;
        return campo.regola == R::Coppia ? QVariant(0) : vecchio;
    case R::CoppiaNoPrimaMantenuta:
        // The same pair with the priority turned round: with both boxes ticked this stores 2 where
        // the rules above store 1.
        if (spuntata(w[1]))
            return 2;
        if (spuntata(w[0]))
            return 1;
        return vecchio;
    case R::Scelta:
    case R::SceltaMantenuta:
        // The first ticked widget decides, so the order of the widgets in the row is a priority.
        // For APE_CHI the closed button comes first and gives 2 whatever the open one shows.
        for (size_t i = 0; i < w.size() && w[i]; ++i)
            if (spuntata(w[i]))
                return campo.valori[i];
        return campo.regola == R::Scelta ? QVariant(0) : vecchio;
    case R::Lettere:
        for (size_t i = 0; i < w.size() && w[i]; ++i)
            if (spuntata(w[i]))
                return QString(QChar(campo.valori[i]));
        return vecchio;
    case R::IdoneitaLettera: {
        const std::optional<int> c = codiceSelezionato(w[0]);
        // Code 0, no selection and any code beyond 3 store an empty text. The check also keeps the
        // index inside the letter table, and the blank at position 0 is never stored.
        if (!c || *c < 1 || *c > 3)
            return QString();
        return QString(QChar(kLettereIdoneita[*c]));
    }
    case R::Donatore: {
        // No selection keeps the stored answer, as a code list does.
        const std::optional<int> c = codiceSelezionato(w[0]);
        if (!c)
            return vecchio;
        // Reverse of the showing: code 1 stores 1, code 0 stores 2, and any other code, such as 2
        // for the empty entry, stores 0.
        return *c == 1 ? 1 : *c == 0 ? 2 : 0;
    }
    case R::CaselleLettere: {
        QString lettere;
        // Writes one letter for each box present, so the text always has the length MostraCampo
        // asks for. Adding or removing a box changes that length, and texts stored before would
        // then show as all unticked.
        for (size_t i = 0; i < w.size() && w[i]; ++i)
            lettere += spuntata(w[i]) ? u'S' : u'N';
        return lettere;
    }
    case R::RadioSiNo:
        // Both ticked or neither ticked stores false, so an unanswered question is stored like a
        // "no".
        return spuntata(w[0]) && !spuntata(w[1]);
    case R::Lato:
        // The two sides together are tested before each side alone; in the other order 3 could
        // never be stored. A ticked side also wins over the third box.
        if (spuntata(w[0]) && spuntata(w[1]))
            return 3;
        if (spuntata(w[0]))
            return 1;
        if (spuntata(w[1]))
            return 2;
        if (spuntata(w[2]))
            return 4;
        return vecchio;
    case R::UditoRiferito:
        // The normal box wins over any reduced side, and the two sides together come before each
        // alone. Unlike the rule above, no box ticked stores 0 and does not keep the old value.
        if (spuntata(w[0]))
            return 1;
        if (spuntata(w[1]) && spuntata(w[2]))
            return 4;
        if (spuntata(w[1]))
            return 2;
        if (spuntata(w[2]))
            return 3;
        return 0;
    case R::InteroMostratoAParte:
        return core::ConvertiStringaIntero(testoDi(w[0]));
    case R::SoloMostrato:
        // The old value is returned so that a caller storing every row writes back what was there,
        // whatever the widget displays.
        return vecchio;
    }
    // Reached only by a rule value that has no case above; keeping the column is then the harmless
    // answer.
    return vecchio;
}

} // namespace vorkan::forms
