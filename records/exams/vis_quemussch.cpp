/*
 * Expands the list of nine body regions into 27 answers, adds the conclusion, and builds from them
 * the column table and the field table of the questionnaire. One region row yields three
 * questions, and its side flag picks the code conversion, the boxes and the print form of the
 * first one together. Both tables expand the same rows through a macro X that each function
 * defines for itself, so their order cannot drift apart. The merge of an imported record works on
 * the column table.
 */
#include "records/exams/vis_quemussch.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TQms = TabellaColonne<TR_Vis_QueMusSch>;
using RQms = TR_Vis_QueMusSch;

// The two kinds of answer share an int but not its meaning: 2 is left for a side and no for a yes
// or no question, while 0 is no for a side and not answered otherwise. The flag must therefore
// match the boxes and print chosen for the same question.
TQms::Colonna Risposta(const char *nome, int RQms::*m, bool lato)
{
    return lato ? TQms::Codice(nome, m, ConvertiLatoInCodice, ConvertiCodiceInLato)
                : TQms::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato);
}

// Takes string literals only, since they are joined at compile time: "Collo" "Fas12Mesi" gives
// "Visita - Que.Mus.Sch. - ColloFas12Mesi modificata".
#define VORKAN_QMS_RIGA(label) "Visita - Que.Mus.Sch. - " label " modificata"

// The keys of a side's boxes: no, right, left, both.
#define VORKAN_QMS_LATI(p, s)                                                                                          \
    constexpr const char16_t *const k##p[] = {u"" s "Fas12MesiNo", u"" s "Fas12MesiSiDx", u"" s "Fas12MesiSiSx",       \
                                              u"" s "Fas12MesiSiEn", nullptr};
// The position in the array is the stored side: kSPA[2] is "spaFas12MesiSiSx", left. The order
// must follow the codes 0 to 3. A region whose flag becomes true in the header needs its own line
// here, because its print names k plus the prefix; without it the file does not compile.
VORKAN_QMS_LATI(SPA, "spa")
VORKAN_QMS_LATI(GOM, "gom")
VORKAN_QMS_LATI(POL, "pol")
#undef VORKAN_QMS_LATI

// A region's 12-month answer: yes or no, or a side (no box keeps the stored answer, a "R" too).
#define VORKAN_QMS_VIDEO_false(f, d)                                                                                   \
    video::SceltaOZero(0, u"" d, {u"MLChB_" f "12Mesi_NO", u"MLChB_" f "12Mesi_SI", nullptr, nullptr}, {2, 1, 0, 0})
#define VORKAN_QMS_VIDEO_true(f, d)                                                                                    \
    video::SceltaMantenuta(0, u"" d,                                                                                   \
                           {u"MLChB_" f "12Mesi_NO", u"MLChB_" f "12Mesi_SIDX", u"MLChB_" f "12Mesi_SISX",              \
                            u"MLChB_" f "12Mesi_SIEN"},                                                                \
                           {0, 1, 2, 3})
#define VORKAN_QMS_STAMPA_false(p, s) stampa::Tri(0, u"" s "Fas12MesiSi", u"" s "Fas12MesiNo")
#define VORKAN_QMS_STAMPA_true(p, s) stampa::CodiciDaZero(0, k##p)

// The answers in window order, which is the table's, the exchange's and the print's:
// column, its boxes in the window, its print. The region's caption on its first question.
// clang-format off
#define VORKAN_QMS_REGIONE(p, l, x, s, lato, f, d) \
    X(Risposta(#p "_FAS", &RQms::p##_FAS, lato).Xml(x "Fas12Mesi").Confronto(VORKAN_QMS_RIGA(l "Fas12Mesi")), \
      VORKAN_QMS_VIDEO_##lato(f, d), VORKAN_QMS_STAMPA_##lato(p, s)) \
    X(Risposta(#p "_IMP", &RQms::p##_IMP, false).Xml(x "ImpAtti12Mesi").Confronto(VORKAN_QMS_RIGA(l "ImpAtti12Mesi")), \
      video::SceltaOZero(1, nullptr, {u"MLChB_" f "12MImpAtt_NO", u"MLChB_" f "12MImpAtt_SI", nullptr, nullptr}, {2, 1, 0, 0}), \
      stampa::Tri(0, u"" s "Ima12MesiSi", u"" s "Ima12MesiNo")) \
    X(Risposta(#p "_U7G", &RQms::p##_U7G, false).Xml(x "FasUlt7GG").Confronto(VORKAN_QMS_RIGA(l "FasUlt7GG")), \
      video::SceltaOZero(2, nullptr, {u"MLChB_" f "7GG_NO", u"MLChB_" f "7GG_SI", nullptr, nullptr}, {2, 1, 0, 0}), \
      stampa::Tri(0, u"" s "Fas7GiorniSi", u"" s "Fas7GiorniNo"))
#define VORKAN_QMS_RIGHE \
    VORKAN_QMS_REGIONI(VORKAN_QMS_REGIONE) \
    X(TQms::Testo("CONCLUS", &RQms::CONCLUS, TR_Vis_QueMusSch::LunghezzaConclusioni).Xml("conclusioni") \
          .Confronto(VORKAN_QMS_RIGA("Conclusioni")), \
      video::Nota(0, u"MLM_Conclusioni", u"Conclusioni"), stampa::Testo(0, u"conclusioni"))
// clang-format on

} // namespace

const TQms &TR_Vis_QueMusSch::Colonne()
{
// Keeps the first of the three parts of a row. The commas inside the box lists do not split the
// arguments, as they stand within the parentheses of a call.
#define X(colonna, video, stampa) colonna,
    // clang-format off
    static const TQms colonne = {
        TQms::Intero("COD_VIS", &RQms::COD_VIS).Chiave(),
        TQms::Intero("COD_AZI", &RQms::COD_AZI).Chiave(),
        VORKAN_QMS_RIGHE
    };
    // clang-format on
#undef X
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_QueMusSch>> &TR_Vis_QueMusSch::Campi()
{
// Values pair with boxes by position: in {2, 1, 0, 0} the first box, NO, stores 2 and the second,
// SI, stores 1. With no box ticked a yes or no answer can fall back to 0, not answered; a side
// cannot, as its 0 already means no, hence the form that keeps the stored value.
#define X(colonna, v, s) {colonna, v, s},
    static const std::vector<CampoModulo<RQms>> campi = {VORKAN_QMS_RIGHE};
#undef X
    return campi;
}

#undef VORKAN_QMS_RIGHE
#undef VORKAN_QMS_REGIONE
#undef VORKAN_QMS_STAMPA_true
#undef VORKAN_QMS_STAMPA_false
#undef VORKAN_QMS_VIDEO_true
#undef VORKAN_QMS_VIDEO_false
#undef VORKAN_QMS_RIGA

TR_Vis_QueMusSch::TR_Vis_QueMusSch(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_QueMusSch::~TR_Vis_QueMusSch() = default;

int TR_Vis_QueMusSch::ConfrontaImportazione(const TR_Vis_QueMusSch &importato, QStringList *log)
{
    // If SPA_FAS goes from 1 to 3, the log gets the line with SpalleFas12Mesi and the result is 2.
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
