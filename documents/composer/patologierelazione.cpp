/*
 * Counts, for each pathology line of the health report, the different employees who showed it, and
 * turns the counts into text grouped by organ system. The table RighePatologie ties a line to its
 * group, its label and the checklist getter that decides it. Aggiungi runs the whole table over
 * one visit's checklist, and Voci later walks it once in the same order, so table order is writing
 * order and the lines of a group must stay adjacent. The sets of employee codes are the only
 * state: visits can be added in any order, as long as they are in before the text is asked for.
 */
#include "documents/composer/patologierelazione.h"

#include "documents/composer/formatinumeri.h"
#include "records/employee_visit/vis_normopatologie.h"

namespace vorkan::documents {

using records::TR_Vis_Normopatologia;

// Tests one table line against a visit's checklist, through whichever of the two getters the line
// carries. For a side line the value must match exactly: with GetTUN_CAR at 3 the "(dx/sx)" line
// holds, and the "(dx)" line, which wants 1, and the "(sx)" line, which wants 2, do not.
bool RigaPatologia::Vale(const TR_Vis_Normopatologia &p) const
{
    // A table line sets one getter and leaves the other null. With segno null the call goes
    // through lato, which must then be set.
    return segno ? (p.*segno)() : (p.*lato)() == valoreLato;
}

// Indexed by the gruppo of the table lines, 0 to 9: moving or inserting a heading means
// renumbering the lines too. An entry short of NumeroGruppiPatologie would compile and leave a
// null pointer at the end, so the constant has to follow the list.
const std::array<const char16_t *, NumeroGruppiPatologie> GruppiPatologie = {
    u"   APPARATO CARDIOVASCOLARE", u"   APPARATO RESPIRATORIO", u"   APPARATO OSTEO-MUSCOLARE",
    u"   APPARATO UROGENITALE",     u"   APPARATO ENDOCRINO",    u"   APPARATO VISIVO",
    u"   APPARATO UDITIVO",         u"   APPARATO CUTE ANNESSI", u"   SISTEMA NERVOSO",
    u"   APPARATO DIGERENTE",
};

// clang-format off
const std::array<RigaPatologia, NumeroRighePatologie> RighePatologie = {{
    {0, u"      Ipertensione arteriosa          nr.", &TR_Vis_Normopatologia::GetIPE_ART, nullptr, 0},
    {0, u"      Cardiopatia Ischermica          nr.", &TR_Vis_Normopatologia::GetCAR_ISC, nullptr, 0},
    {0, u"      Valvulopatia                    nr.", &TR_Vis_Normopatologia::GetVALVULO, nullptr, 0},
    {0, u"      Fibrillazione atriale cronica   nr.", &TR_Vis_Normopatologia::GetFIB_A_C, nullptr, 0},
    {0, u"      Insufficienza venosa arti inf.  nr.", &TR_Vis_Normopatologia::GetINS_VEN_ART_INF, nullptr, 0},
    {0, u"      Arteriopatia sclero obliterante tronchi sovra aortici  nr.", &TR_Vis_Normopatologia::GetASO_TSA, nullptr, 0},
    {0, u"      Arteriopatia sclero oblitarante arti inferiori  nr.", &TR_Vis_Normopatologia::GetASO_ART_INF, nullptr, 0},
    {1, u"      Asma                            nr.", &TR_Vis_Normopatologia::GetASMA, nullptr, 0},
    {1, u"      Bronchite cronica               nr.", &TR_Vis_Normopatologia::GetBRO_CRO, nullptr, 0},
    {1, u"      BPCO                            nr.", &TR_Vis_Normopatologia::GetBCPO, nullptr, 0},
    {1, u"      Rinite Allergica                nr.", &TR_Vis_Normopatologia::GetRIN_ALL, nullptr, 0},
    {2, u"      Ernia rachide cervicale         nr.", &TR_Vis_Normopatologia::GetER_RA_C, nullptr, 0},
    {2, u"      Ernia rachide lombo-sacrale     nr.", &TR_Vis_Normopatologia::GetER_RA_L, nullptr, 0},
    {2, u"      Scoliosi                        nr.", &TR_Vis_Normopatologia::GetSCOLIOS, nullptr, 0},
    {2, u"      Spondiloartrosi                 nr.", &TR_Vis_Normopatologia::GetSPONDIL, nullptr, 0},
    {2, u"      Sindrome tunnel carpale (dx)    nr.", nullptr, &TR_Vis_Normopatologia::GetTUN_CAR, 1},
    {2, u"      Sindrome tunnel carpale (sx)    nr.", nullptr, &TR_Vis_Normopatologia::GetTUN_CAR, 2},
    {2, u"      Sindrome tunnel carpale (dx/sx) nr.", nullptr, &TR_Vis_Normopatologia::GetTUN_CAR, 3},
    {2, u"      Meniscectomia (dx)              nr.", nullptr, &TR_Vis_Normopatologia::GetMENISCE, 1},
    {2, u"      Meniscectomia (sx)              nr.", nullptr, &TR_Vis_Normopatologia::GetMENISCE, 2},
    {2, u"      Meniscectomia (dx/sx)           nr.", nullptr, &TR_Vis_Normopatologia::GetMENISCE, 3},
    {2, u"      Lesioni cuffia rotatori (dx)    nr.", nullptr, &TR_Vis_Normopatologia::GetCUF_ROT, 1},
    {2, u"      Lesioni cuffia rotatori (sx)    nr.", nullptr, &TR_Vis_Normopatologia::GetCUF_ROT, 2},
    {2, u"      Lesioni cuffia rotatori (dx/sx) nr.", nullptr, &TR_Vis_Normopatologia::GetCUF_ROT, 3},
    {2, u"      Epicondilite (dx)               nr.", nullptr, &TR_Vis_Normopatologia::GetEPICON, 1},
    {2, u"      Epicondilite (sx)               nr.", nullptr, &TR_Vis_Normopatologia::GetEPICON, 2},
    {2, u"      Epicondilite (dx/sx)            nr.", nullptr, &TR_Vis_Normopatologia::GetEPICON, 3},
    {2, u"      Parestesie AS(dx)               nr.", nullptr, &TR_Vis_Normopatologia::GetPAR_ART_SUP, 1},
    {2, u"      Parestesie AS(sx)               nr.", nullptr, &TR_Vis_Normopatologia::GetPAR_ART_SUP, 2},
    {2, u"      Parestesie AS(dx/sx)            nr.", nullptr, &TR_Vis_Normopatologia::GetPAR_ART_SUP, 3},
    {2, u"      Parestesie AI(dx)               nr.", nullptr, &TR_Vis_Normopatologia::GetPAR_ART_INF, 1},
    {2, u"      Parestesie AI(sx)               nr.", nullptr, &TR_Vis_Normopatologia::GetPAR_ART_INF, 2},
    {2, u"      Parestesie AI(dx/sx)            nr.", nullptr, &TR_Vis_Normopatologia::GetPAR_ART_INF, 3},
    {3, u"      Calcolosi renale                nr.", &TR_Vis_Normopatologia::GetCAL_REN, nullptr, 0},
    {4, u"      Ipotiroidismo                   nr.", &TR_Vis_Normopatologia::GetIPOTIRO, nullptr, 0},
    {4, u"      Ipertiroidismo                  nr.", &TR_Vis_Normopatologia::GetIPERTIR, nullptr, 0},
    {4, u"      Diabete mellito tipo 2°         nr.", &TR_Vis_Normopatologia::GetDIA_MEL, nullptr, 0},
    {4, u"      Diabete insulinodipendente      nr.", &TR_Vis_Normopatologia::GetDIA_INS, nullptr, 0},
    {5, u"      Miopia                          nr.", &TR_Vis_Normopatologia::GetMIOPIA, nullptr, 0},
    {5, u"      Astigmatismo                    nr.", &TR_Vis_Normopatologia::GetASTIGMA, nullptr, 0},
    {5, u"      Presbiopia                      nr.", &TR_Vis_Normopatologia::GetPRESBIO, nullptr, 0},
    {5, u"      Astenopia                       nr.", &TR_Vis_Normopatologia::GetASTENOPIA, nullptr, 0},
    {6, u"      Ipoacusia tecnopatica           nr.", &TR_Vis_Normopatologia::GetIPO_TEC, nullptr, 0},
    {6, u"      Ipoacusia non tecnopatica       nr.", &TR_Vis_Normopatologia::GetIPO_N_T, nullptr, 0},
    {6, u"      Otosclerosi                     nr.", &TR_Vis_Normopatologia::GetOTOSCLE, nullptr, 0},
    {7, u"      Dermatite da contatto allergica (DAC) nr.", &TR_Vis_Normopatologia::GetDER_ALL, nullptr, 0},
    {7, u"      Dermatite da contatto irritante (DIC) nr.", &TR_Vis_Normopatologia::GetDER_IRR, nullptr, 0},
    {7, u"      Eczema                          nr.", &TR_Vis_Normopatologia::GetECZEMA, nullptr, 0},
    {7, u"      Psoriasi                        nr.", &TR_Vis_Normopatologia::GetPSORIAS, nullptr, 0},
    {7, u"      Disidrosi Iperidrosi palmo plantare   nr.", &TR_Vis_Normopatologia::GetDIIP_PP, nullptr, 0},
    {7, u"      Dermatite seborroica            nr.", &TR_Vis_Normopatologia::GetDER_SEB, nullptr, 0},
    {7, u"      Acne                            nr.", &TR_Vis_Normopatologia::GetACNE, nullptr, 0},
    {8, u"      Epilessia                       nr.", &TR_Vis_Normopatologia::GetEPILESS, nullptr, 0},
    {8, u"      Vertigini                       nr.", &TR_Vis_Normopatologia::GetVERTIGI, nullptr, 0},
    {8, u"      Ansia/Depressione               nr.", &TR_Vis_Normopatologia::GetANS_DEP, nullptr, 0},
    {8, u"      Altra psicopatia                nr.", &TR_Vis_Normopatologia::GetALT_PSI, nullptr, 0},
    {9, u"      Ulcera gastrica                 nr.", &TR_Vis_Normopatologia::GetULC_GAS, nullptr, 0},
    {9, u"      Ernia jatale                    nr.", &TR_Vis_Normopatologia::GetERN_JAT, nullptr, 0},
    {9, u"      Epatite infettiva               nr.", &TR_Vis_Normopatologia::GetEPA_INF, nullptr, 0},
    {9, u"      Epatopatia alcolica             nr.", &TR_Vis_Normopatologia::GetEPA_ALC, nullptr, 0},
    {9, u"      Litiasi biliare                 nr.", &TR_Vis_Normopatologia::GetLIT_BIL, nullptr, 0},
    {9, u"      Rettocololite ulcerosa / M. di Crohn  nr.", &TR_Vis_Normopatologia::GetRET_ULC, nullptr, 0},
    {9, u"      Gastrite                        nr.", &TR_Vis_Normopatologia::GetGASTRITE, nullptr, 0},
    {9, u"      Malattia da reflusso gastroesofageo   nr.", &TR_Vis_Normopatologia::GetMAL_REF_GAS, nullptr, 0},
    {9, u"      Colon irritabile                nr.", &TR_Vis_Normopatologia::GetCOLON_IRR, nullptr, 0},
}};
// clang-format on

void ConteggioPatologie::Aggiungi(int codiceDipendente, const TR_Vis_Normopatologia &patologie)
{
    // The sets share their index with the table. An employee with asthma at three visits is
    // inserted three times and counts once. The same employee can stand on several lines, also on
    // two lines of one side column when two visits gave different sides.
    for (size_t i = 0; i < RighePatologie.size(); ++i)
        if (RighePatologie[i].Vale(patologie))
            m_dipendenti[i].insert(codiceDipendente);
}

// Builds the summary in one pass and opens a group at its first line with a count. With 2
// employees for asthma and 1 for kidney stones the result has six entries: separator, "APPARATO
// RESPIRATORIO" and its line, then separator, "APPARATO UROGENITALE" and its line. No counts at
// all give an empty list.
QList<ConteggioPatologie::Voce> ConteggioPatologie::Voci() const
{
    QList<Voce> voci;
    // No group has this number, so that group 0 gets its heading like the others.
    int gruppo = -1;
    for (int i = 0; i < NumeroRighePatologie; ++i) {
        const int n = Conta(i);
        // Left before the group is looked at: otherwise a group whose lines are all at zero would
        // still write its heading.
        if (n == 0)
            continue;
        const RigaPatologia &r = RighePatologie[size_t(i)];
        if (r.gruppo != gruppo) {
            gruppo = r.gruppo;
            // The separator has an empty text, so a writer that just appends the text of each
            // entry gets the blank line without looking at the kind.
            voci.append(Voce{Voce::Separatore, QString()});
            voci.append(Voce{Voce::Gruppo, QString::fromUtf16(GruppiPatologie[size_t(gruppo)])});
        }
        // The labels end in "nr." and the count takes three places: 5 gives "nr.  5" and 12 gives
        // "nr. 12". A count of 1000 or more is kept whole and makes the line longer.
        voci.append(Voce{Voce::Riga, QString::fromUtf16(r.testo) + FormattaCampo(u"%3d"_qs, n)});
    }
    return voci;
}

QString RigaAsterischi() { return u"  "_qs + QString(69, u'*'); }

// Flattens the entries of Voci to their texts and drops their kinds. Without any count the five
// opening lines are still written, so the section shows its title with nothing under it.
QStringList TestoRiepilogoPatologie(const ConteggioPatologie &conteggio)
{
    QStringList righe{QString(), QString(), RigaAsterischi(), u"  Patologie"_qs, RigaAsterischi()};
    for (const ConteggioPatologie::Voce &v : conteggio.Voci())
        righe << v.testo;
    return righe;
}

} // namespace vorkan::documents
