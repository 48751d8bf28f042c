#pragma once

// The upper-limb questionnaire of a visit (VIS_ART_SUP): pain of the shoulder, the elbow
// and the wrist and hand, night-time and daytime paresthesias (since when, which side,
// therapies and examinations, kinds of pain, the positive threshold, minor disorders),
// absences from work, known diagnoses, traumas, notes and the conclusion. Three-states
// hold 0 not answered, 1 yes, 2 no; ticks "S" or "N" (never empty); sides 0 none, 1
// right, 2 left, 3 both (4 "R" is kept as read). Printed as document 70. The window and
// the print read the answers as public fields.

#include "records/exams/campimodulo.h"
#include "records/exams/questionario.h"
#include "records/exams/vis_arti_superiori_campi.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

#define VORKAN_ARS_TIPO_TRI int
#define VORKAN_ARS_TIPO_LAT int
#define VORKAN_ARS_TIPO_ANN int
#define VORKAN_ARS_TIPO_FLG bool
#define VORKAN_ARS_TIPO_T20 QString
#define VORKAN_ARS_TIPO_T100 QString
#define VORKAN_ARS_TIPO_T255 QString

class TR_Vis_Arti_Superiori : public TR_Questionario<TR_Vis_Arti_Superiori>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_ART_SUP";

    // COD_VIS, the 147 answers, COD_AZI last; keys COD_VIS, COD_AZI. The children of
    // "visArtiSuperiori" are the answers, named as the columns, in this order.
    static const core::TabellaColonne<TR_Vis_Arti_Superiori> &Colonne();
    // The 147 answers with their controls and bookmarks, in table order; the columns
    // are made from them.
    static const std::vector<CampoModulo<TR_Vis_Arti_Superiori>> &Campi();

    // nullptr is the data module's database. The three-states no, the conclusion
    // "Negativo", everything else zero, not ticked, no side or empty.
    explicit TR_Vis_Arti_Superiori(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Arti_Superiori() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
#define VORKAN_ARS_SETTER(k, c, parola, video, stampa)                                                                 \
    void Set##c(const VORKAN_ARS_TIPO_##k &v) { c = v; }
    VORKAN_ARS_CAMPI(VORKAN_ARS_SETTER)
#undef VORKAN_ARS_SETTER

    // Merges an imported record, the answers in table order (texts: letter case
    // counts); each that differs is copied, with "Visita - Arti superiori - " + its word
    // + " modificata" in the log when one is given. 2 when one differed, 1 otherwise.
    int ConfrontaImportazione(const TR_Vis_Arti_Superiori &importato, QStringList *log);

    // The bookmark lines of the printed questionnaire, appended to `righe`. A visit,
    // company, employee, department or history row that cannot be read leaves out the
    // lines that need it (the company's name is then empty).
    void ValoriStampa(bool comuneDottore, QStringList &righe);

    void ScriviXML(pugi::xml_node nodo) const;
    // A new record of the company and visit; every answer from its element (a missing
    // one is not answered, not the default); nothing, with the reason in `errore`, when a
    // child cannot be read.
    static std::unique_ptr<TR_Vis_Arti_Superiori> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda,
                                                           int codiceVisita, core::Database *db, QString &errore);

    int COD_VIS = 0;
#define VORKAN_ARS_CAMPO(k, c, parola, video, stampa) VORKAN_ARS_TIPO_##k c{};
    VORKAN_ARS_CAMPI(VORKAN_ARS_CAMPO)
#undef VORKAN_ARS_CAMPO
    int COD_AZI = 0;
};

class TRL_Vis_Arti_Superiori : public TRL_EsameVisita<TR_Vis_Arti_Superiori>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
