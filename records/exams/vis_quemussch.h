#pragma once

// The musculoskeletal questionnaire of a visit (VIS_QUE_MUS_SCH): for nine body regions
// trouble in the last 12 months, trouble that prevented normal activities and trouble in
// the last 7 days, and the physician's conclusion. The 12-month answer of shoulders,
// elbows and wrists is a side (0 no, 1 right, 2 left, 3 both; 4 "R" is kept as read);
// every other answer is three-state (0 not answered, 1 yes, 2 no). Printed as document 87.
// The window and the print read the answers as public fields.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// The regions in window order: column prefix, journal stem, XML stem, bookmark stem,
// whether the 12-month answer is a side, the stem of the window's boxes and the caption.
#define VORKAN_QMS_REGIONI(X)                                                                                          \
    X(COL, "Collo", "collo", "col", false, "Col", "1. COLLO")                                                          \
    X(SPA, "Spalle", "spalle", "spa", true, "Spa", "2. SPALLE")                                                        \
    X(GOM, "Gomiti", "gomiti", "gom", true, "Gom", "3. GOMITI")                                                        \
    X(POL, "Polso", "polso", "pol", true, "Pol", "4. POLSO/MANO")                                                      \
    X(DOR, "Dorso", "dorso", "dor", false, "Dor", "5. REGIONE DORSALE")                                                \
    X(LOM, "Lombare", "lombare", "lom", false, "Lom", "6. REGIONE LOMBARE")                                            \
    X(COS, "Cosce", "cosce", "cos", false, "Cos", "7. UNA O ENTRAMBE LE ANCHE/COSCE")                                  \
    X(GIN, "Ginocchia", "ginocchia", "gin", false, "Gin", "8. UNA O ENTRAMBE LE GINOCCHIA")                            \
    X(CAV, "Caviglia", "caviglia", "cav", false, "Cav", "9. UNA O ENTRAMBE LE CAVIGLIE/PIEDI")

class TR_Vis_QueMusSch : public TR_Questionario<TR_Vis_QueMusSch>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_QUE_MUS_SCH";
    static constexpr int LunghezzaConclusioni = 255;

    // COD_VIS, COD_AZI, the 27 answers by region, CONCLUS; keys COD_VIS, COD_AZI.
    static const core::TabellaColonne<TR_Vis_QueMusSch> &Colonne();
    // The 27 answers (a row of boxes each, the region's caption on its first question,
    // the question's column as place) and the conclusion, with their bookmarks, in table
    // order; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_QueMusSch>> &Campi();

    // nullptr is the data module's database. Every answer 0: no on the three sides, not
    // answered elsewhere.
    explicit TR_Vis_QueMusSch(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_QueMusSch() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
#define VORKAN_QMS_SETTER(p, l, x, s, lato, f, d)                                                                         \
    void Set##p##_FAS(int v) { p##_FAS = v; }                                                                          \
    void Set##p##_IMP(int v) { p##_IMP = v; }                                                                          \
    void Set##p##_U7G(int v) { p##_U7G = v; }
    VORKAN_QMS_REGIONI(VORKAN_QMS_SETTER)
#undef VORKAN_QMS_SETTER
    void SetCONCLUS(const QString &v) { CONCLUS = v; }

    // Merges an imported record: the answers, then the conclusions (letter case counts);
    // each that differs is copied, with "Visita - Que.Mus.Sch. - " + its label +
    // " modificata" in the log when one is given. 2 when one differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_QueMusSch &importato, QStringList *log);

    // The bookmark lines of the printed questionnaire, appended to `righe`; the full
    // print (completo) adds the employee text, the job role, the place and date of issue,
    // the signature picture, the logo and the letterhead. False, with the reason as last
    // error and nothing added, when the visit's employee, the employee's company or
    // department is not exactly one row.
    [[nodiscard]] bool ValoriStampa(bool comuneDottore, QStringList &righe, bool completo);

    // The 28 children of "visQueMusSch".
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_QueMusSch> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                      core::Database *db, QString &errore);

    int COD_VIS = 0;
    int COD_AZI = 0;
#define VORKAN_QMS_CAMPI(p, l, x, s, lato, f, d)                                                                          \
    int p##_FAS = 0;                                                                                                   \
    int p##_IMP = 0;                                                                                                   \
    int p##_U7G = 0;
    VORKAN_QMS_REGIONI(VORKAN_QMS_CAMPI)
#undef VORKAN_QMS_CAMPI
    QString CONCLUS;
};

class TRL_Vis_QueMusSch : public TRL_EsameVisita<TR_Vis_QueMusSch>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
