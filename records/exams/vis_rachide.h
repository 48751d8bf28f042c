#pragma once

// The spine questionnaire and clinical-functional examination of a visit (VIS_RACHIDE):
// history (previous jobs, obesity, sport, traumas, low-back pain, sciatica, disc hernia,
// examinations), the symptoms of the cervical, dorsal and lumbar regions in the last 12
// months, the examination, the conclusion, a SAP grade per region, two judgements and
// notes. Flags are three-state (0 not answered, 1 yes or present, 2 no or absent); codes
// hold 0 for not answered and 1..n for their letters. Three columns hold another answer
// than their names say, and the stored rows depend on it: LOR_CER the pain on pressure
// palpation, LOR_LOM the cervical lordosis, PR_PA_D the lumbar lordosis. Printed as
// documents 67 and 95. The window reads the answers as public fields, through the rows
// of Campi().

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"
// The columns with their rows (control and print).
#include "records/exams/vis_rachide_campi.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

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
    // The 87 answers in table order: each column with the module window's boxes (their
    // values and captions) or edit, and its bookmarks; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Rachide>> &Campi();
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
#define VORKAN_RACHIDE_SETTER(k, c, riga, cc, ss)                                                                      \
    void Set##c(const VORKAN_RACHIDE_TIPO_##k &v) { c = v; }
    VORKAN_RACHIDE_CAMPI(VORKAN_RACHIDE_SETTER)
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
#define VORKAN_RACHIDE_CAMPO(k, c, riga, cc, ss) VORKAN_RACHIDE_TIPO_##k c{};
    VORKAN_RACHIDE_CAMPI(VORKAN_RACHIDE_CAMPO)
#undef VORKAN_RACHIDE_CAMPO
    int COD_AZI = 0;
};

class TRL_Vis_Rachide : public TRL_EsameVisita<TR_Vis_Rachide>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
