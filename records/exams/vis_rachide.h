#pragma once

// The spine questionnaire and clinical-functional examination of a visit (VIS_RACHIDE):
// history (previous jobs, obesity, sport, traumas, low-back pain, sciatica, disc hernia,
// examinations), the symptoms of the cervical, dorsal and lumbar regions in the last 12
// months, the examination, the conclusion, a SAP grade per region, two judgements and
// notes. Flags are three-state (0 not answered, 1 yes or present, 2 no or absent); codes
// hold 0 for not answered and 1..n for their letters. Three columns hold another answer
// than their names say, and the stored rows depend on it: LOR_CER the pain on pressure
// palpation, LOR_LOM the cervical lordosis, PR_PA_D the lumbar lordosis. Printed as
// documents 67 and 95. The window reads the answers as public fields.

#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// The three merge lines: "Visita - Rachide - " + word + " modificata", "Visita -" + word
// + " Rachide -  modificata", and "Visita - Rachide -  modificata".
#define VORKAN_RACHIDE_A(w) "Visita - Rachide - " w " modificata"
#define VORKAN_RACHIDE_B(w) "Visita -" w " Rachide -  modificata"
#define VORKAN_RACHIDE_C "Visita - Rachide -  modificata"

// A region's thirteen columns: region column, prefix, journal stem, the region word and
// the line of the therapy flag.
#define VORKAN_RACHIDE_REGIONE(X, rac, p, s, parola, terapia)                                                          \
    X(TRI, rac, VORKAN_RACHIDE_B(parola))                                                                              \
    X(SEG, p##_SEPE, VORKAN_RACHIDE_A(s "SenPeso"))                                                                    \
    X(INT, p##_SP_N, VORKAN_RACHIDE_A(s "SpNrEpis"))                                                                   \
    X(T10, p##_SP_D, VORKAN_RACHIDE_A(s "SpDurata"))                                                                   \
    X(TRI, p##_SP_T, terapia)                                                                                          \
    X(T50, p##_SP_Q, VORKAN_RACHIDE_A(s "SpQuale"))                                                                    \
    X(SEG, p##_DOLO, VORKAN_RACHIDE_B(s "Dolore"))                                                                     \
    X(INT, p##_DO_N, VORKAN_RACHIDE_A(s "DoNrEpis"))                                                                   \
    X(T10, p##_DO_D, VORKAN_RACHIDE_A(s "DoDurata"))                                                                   \
    X(TRI, p##_DO_T, VORKAN_RACHIDE_A(s "DoTerapia"))                                                                  \
    X(T50, p##_DO_Q, VORKAN_RACHIDE_A(s "DoQuale"))                                                                    \
    X(TRI, p##_DI_M, VORKAN_RACHIDE_B(s "DisMin"))                                                                     \
    X(TRI, p##_SO_P, VORKAN_RACHIDE_B(s "SoPos"))

// The 87 answer columns in table order: kind, column, merge line. Kinds: TRI three-state,
// the codes OBE obesity, ERN disc hernia, QUA when, SEG daily or in episodes, MAN
// manoeuvre, RIT lumbo-pelvic rhythm, VAL evaluation, LOR lordosis; INT integer, SMA
// small integer, T10 to T255 texts of that width, MEM the notes. PAL, LOC and LOL are the
// three columns whose XML elements carry each other's answers (palpation, cervical and
// lumbar lordosis).
#define VORKAN_RACHIDE_COLONNE(X)                                                                                      \
    X(TRI, LAV_PRM, VORKAN_RACHIDE_A("LavoriPrecMmc"))                                                                 \
    X(TRI, LAV_PRG, VORKAN_RACHIDE_A("LavoriPrecGuidaAutomezzi"))                                                      \
    X(TRI, LAV_PRP, VORKAN_RACHIDE_A("LavoriPrecPostureIncongrue"))                                                    \
    X(OBE, OBESITA, VORKAN_RACHIDE_B("Obesita"))                                                                       \
    X(TRI, SPO_PRE, VORKAN_RACHIDE_C)                                                                                  \
    X(T100, SPORT, VORKAN_RACHIDE_B("Sport"))                                                                          \
    X(TRI, TRA_FRA, VORKAN_RACHIDE_A("TraumiFratt"))                                                                   \
    X(T50, DES_TRF, VORKAN_RACHIDE_A("DesTraumi"))                                                                     \
    X(TRI, ESI_FRA, VORKAN_RACHIDE_A("EsitiFratt"))                                                                    \
    X(T50, DES_ESF, VORKAN_RACHIDE_A("DesEsitiFrat"))                                                                  \
    X(TRI, LOM_ACU, VORKAN_RACHIDE_A("LombalAcute"))                                                                   \
    X(T50, DES_LOM, VORKAN_RACHIDE_A("DesLombalgie"))                                                                  \
    X(TRI, SCIATAL, VORKAN_RACHIDE_A("Sciatalgie:"))                                                                   \
    X(T50, DES_SCI, VORKAN_RACHIDE_A("DesSciatalgie"))                                                                 \
    X(ERN, ERN_DIS, VORKAN_RACHIDE_A("ErniaDiscale"))                                                                  \
    X(T50, DES_ERN, VORKAN_RACHIDE_C)                                                                                  \
    X(TRI, ACC_EFF, VORKAN_RACHIDE_A("AccEffett"))                                                                     \
    X(T100, DES_ACE, VORKAN_RACHIDE_B("DesAccert"))                                                                    \
    X(QUA, QUA_ACE, VORKAN_RACHIDE_A("QuaAccert"))                                                                     \
    X(TRI, SIN_12M, VORKAN_RACHIDE_A("Sint12Mesi"))                                                                    \
    VORKAN_RACHIDE_REGIONE(X, RAC_CER, RC, "Rc", "RacCerv", VORKAN_RACHIDE_A("RcSpTerapia"))                           \
    VORKAN_RACHIDE_REGIONE(X, RAC_DOR, RD, "Rd", "RacDors", VORKAN_RACHIDE_C)                                          \
    VORKAN_RACHIDE_REGIONE(X, RAC_LOM, RL, "Rl", "RacLomb", VORKAN_RACHIDE_A("RlSpTerapia"))                           \
    X(TRI, EO_SCOL, VORKAN_RACHIDE_B("EoScoliosi"))                                                                    \
    X(TRI, PR_US_B, VORKAN_RACHIDE_A("PregUsoBusto"))                                                                  \
    X(TRI, DI_A_IN, VORKAN_RACHIDE_C)                                                                                  \
    X(SMA, DI_CM_S, VORKAN_RACHIDE_B("DisCmSx"))                                                                       \
    X(SMA, DI_CM_D, VORKAN_RACHIDE_B("DisCmDx"))                                                                       \
    X(PAL, LOR_CER, VORKAN_RACHIDE_A("PrePalDol"))                                                                     \
    X(LOC, LOR_LOM, VORKAN_RACHIDE_B("LordCerv"))                                                                      \
    X(LOL, PR_PA_D, VORKAN_RACHIDE_B("LordLomb"))                                                                      \
    X(TRI, PPD_RAC, VORKAN_RACHIDE_B("PPD_Rc"))                                                                        \
    X(TRI, PPD_RAD, VORKAN_RACHIDE_B("PPD_Rd"))                                                                        \
    X(TRI, PPD_RAL, VORKAN_RACHIDE_B("PPD_Rl"))                                                                        \
    X(TRI, MOT_RID, VORKAN_RACHIDE_A("MotRidotta"))                                                                    \
    X(TRI, MOD_RAC, VORKAN_RACHIDE_B("MR_Rc"))                                                                         \
    X(TRI, MOD_RAD, VORKAN_RACHIDE_B("MR_Rd"))                                                                         \
    X(TRI, MOD_RAL, VORKAN_RACHIDE_B("MR_Rl"))                                                                         \
    X(TRI, RE_M_SP, VORKAN_RACHIDE_A("RetMmSpin"))                                                                     \
    X(TRI, RE_I_PS, VORKAN_RACHIDE_A("RetIlPsoas"))                                                                    \
    X(MAN, LASEGUE, VORKAN_RACHIDE_B("Lasegue"))                                                                       \
    X(MAN, WASSERM, VORKAN_RACHIDE_A("Wasserman"))                                                                     \
    X(TRI, DOR_CUR, VORKAN_RACHIDE_A("DorsoCurvo"))                                                                    \
    X(RIT, RI_L_PE, VORKAN_RACHIDE_A("RitLomPelv"))                                                                    \
    X(VAL, VAL_CLF, VORKAN_RACHIDE_A("ValCliFunRac"))                                                                  \
    X(SMA, CON_RAC, VORKAN_RACHIDE_B("Sap123Rc"))                                                                      \
    X(SMA, CON_RAD, VORKAN_RACHIDE_B("Sap123Rd"))                                                                      \
    X(SMA, CON_RAL, VORKAN_RACHIDE_B("Sap123Rl"))                                                                      \
    X(T255, GIUDIZ1, VORKAN_RACHIDE_A("Guidizio1"))                                                                    \
    X(T255, GIUDIZ2, VORKAN_RACHIDE_A("Guidizio2"))                                                                    \
    X(MEM, NOTE, VORKAN_RACHIDE_B("Note"))

#define VORKAN_RACHIDE_TIPO_TRI int
#define VORKAN_RACHIDE_TIPO_OBE int
#define VORKAN_RACHIDE_TIPO_ERN int
#define VORKAN_RACHIDE_TIPO_QUA int
#define VORKAN_RACHIDE_TIPO_SEG int
#define VORKAN_RACHIDE_TIPO_MAN int
#define VORKAN_RACHIDE_TIPO_RIT int
#define VORKAN_RACHIDE_TIPO_VAL int
#define VORKAN_RACHIDE_TIPO_PAL int
#define VORKAN_RACHIDE_TIPO_LOC int
#define VORKAN_RACHIDE_TIPO_LOL int
#define VORKAN_RACHIDE_TIPO_INT int
#define VORKAN_RACHIDE_TIPO_SMA int
#define VORKAN_RACHIDE_TIPO_T10 QString
#define VORKAN_RACHIDE_TIPO_T50 QString
#define VORKAN_RACHIDE_TIPO_T100 QString
#define VORKAN_RACHIDE_TIPO_T255 QString
#define VORKAN_RACHIDE_TIPO_MEM QString

class TR_Vis_Rachide : public TR_Questionario<TR_Vis_Rachide>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_RACHIDE";

    // COD_VIS, the 87 answers, COD_AZI last; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_Rachide> &Colonne();
    // The 87 children of "visRachide", named as the columns, in table order; the
    // elements LOR_CER, LOR_LOM and PR_PA_D carry the cervical lordosis (column LOR_LOM),
    // the lumbar lordosis (PR_PA_D) and the palpation (LOR_CER).
    static const core::TabellaColonne<TR_Vis_Rachide> &ColonneXML();

    // nullptr is the data module's database. The defaults of a new spine record: most
    // history and examination flags no, normal lordoses, negative Lasègue and
    // conclusion; with IsClienteGondrinoMurzetta the muscle retractions, Wasserman and
    // the lumbo-pelvic rhythm start unanswered instead.
    explicit TR_Vis_Rachide(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Rachide() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
#define VORKAN_RACHIDE_SETTER(k, c, riga)                                                                              \
    void Set##c(const VORKAN_RACHIDE_TIPO_##k &v) { c = v; }
    VORKAN_RACHIDE_COLONNE(VORKAN_RACHIDE_SETTER)
#undef VORKAN_RACHIDE_SETTER

    // Merges an imported record: the answers in table order, but LOR_LOM, PR_PA_D and
    // then LOR_CER in the place of the three; each that differs is copied, with its line
    // in the log when one is given. 2 when one differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Rachide &importato, QStringList *log);

    // The bookmark lines of the printed form, appended to `righe`. A visit, company or
    // employee that cannot be read gives empty values and leaves out the lines that
    // need it.
    void ValoriStampa(bool comuneDottore, QStringList &righe, bool completo);

    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; every answer from its element (a missing
    // one is not answered, not the default); nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_Rachide> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                    core::Database *db, QString &errore);

    int COD_VIS = 0;
#define VORKAN_RACHIDE_CAMPO(k, c, riga) VORKAN_RACHIDE_TIPO_##k c{};
    VORKAN_RACHIDE_COLONNE(VORKAN_RACHIDE_CAMPO)
#undef VORKAN_RACHIDE_CAMPO
    int COD_AZI = 0;
};

class TRL_Vis_Rachide : public TRL_EsameVisita<TR_Vis_Rachide>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
