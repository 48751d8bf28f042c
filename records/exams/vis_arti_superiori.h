#pragma once

// The upper-limb questionnaire of a visit (VIS_ART_SUP): pain of the shoulder, the elbow
// and the wrist and hand, night-time and daytime paresthesias (since when, which side,
// therapies and examinations, kinds of pain, the positive threshold, minor disorders),
// absences from work, known diagnoses, traumas, notes and the conclusion. Three-states
// hold 0 not answered, 1 yes, 2 no; ticks "S" or "N" (never empty); sides 0 none, 1
// right, 2 left, 3 both (4 "R" is kept as read). Printed as document 70. The window and
// the print read the answers as public fields.

#include "records/exams/questionario.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace vorkan::records {

// The 147 answer columns in table order: kind (TRI three-state, FLG tick, LAT side, ANN
// year or days, T20 to T255 texts of that width), column, journal word.
#define VORKAN_ARS_COLONNE(X)                                                                                          \
    X(TRI, SPA_DOLORI, "Spalla_Dolori")                                                                                \
    X(ANN, SPA_INIZIO, "Spalla_Anno_Inizio")                                                                           \
    X(FLG, SPA_DX, "Spalla_Destra")                                                                                    \
    X(FLG, SPA_SX, "Spalla_Sinistra")                                                                                  \
    X(FLG, SPA_FARMACI, "Spalla_Farmaci")                                                                              \
    X(FLG, SPA_FISIO, "Spalla_Fisioterapia")                                                                           \
    X(FLG, SPA_VISOF, "Spalla_Vis_Ortopedica")                                                                         \
    X(FLG, SPA_RX, "Spalla_Rx")                                                                                        \
    X(FLG, SPA_ECORIS, "Spalla_Ecografia")                                                                             \
    X(LAT, SPA_DOL_MOV, "Spalla_Dolore_Movimenti")                                                                     \
    X(LAT, SPA_DOL_RIP, "Spalla_Dolore_Riposo")                                                                        \
    X(FLG, SPA_SP_DC, "Spalla_Soglia_Dolore_Continuo")                                                                 \
    X(FLG, SPA_SP_D1S, "Spalla_Soglia_1_Settimana")                                                                    \
    X(FLG, SPA_SP_D1M, "Spalla_Soglia_1_Mese")                                                                         \
    X(FLG, SPA_DIM_SN, "Spalla_Disturbi_Minori_Si_No")                                                                 \
    X(T100, SPA_DIS_MIN, "Spalla_Disturbi_Minori")                                                                     \
    X(TRI, GOM_DOLORI, "Gomito_Dolori")                                                                                \
    X(ANN, GOM_INIZIO, "Gomito_Anno_Inizio")                                                                           \
    X(FLG, GOM_DX, "Gomito_Destra")                                                                                    \
    X(FLG, GOM_SX, "Gomito_Sinistra")                                                                                  \
    X(FLG, GOM_FARMACI, "Gomito_Farmaci")                                                                              \
    X(FLG, GOM_FISIO, "Gomito_Fisioterapia")                                                                           \
    X(FLG, GOM_VISOF, "Gomito_Vis_Ortopedica")                                                                         \
    X(FLG, GOM_RX, "Gomito_Rx")                                                                                        \
    X(FLG, GOM_ECORIS, "Gomito_Ecografia")                                                                             \
    X(FLG, GOM_EMG, "Gomito_EMG")                                                                                      \
    X(LAT, GOM_DOL_PRE, "Gomito_Dolore_Presa_Oggetti")                                                                 \
    X(LAT, GOM_DOL_RIP, "Gomito_Dolore_Riposo")                                                                        \
    X(FLG, GOM_SP_DC, "Gomito_Soglia_Dolore_Continuo")                                                                 \
    X(FLG, GOM_SP_D1S, "Gomito_Soglia_1_Settimana")                                                                    \
    X(FLG, GOM_SP_D1M, "Gomito_Soglia_1_Mese")                                                                         \
    X(FLG, GOM_DIM_SN, "Gomito_Disturbi_Minori_Si_No")                                                                 \
    X(T100, GOM_DIS_MIN, "Gomito_Disturbi_Minori")                                                                     \
    X(TRI, POM_DOLORI, "PolsoMano_Dolori")                                                                             \
    X(ANN, POM_INIZIO, "PolsoMano_Anno_Inizio")                                                                        \
    X(FLG, POM_FARMACI, "PolsoMano_Farmaci")                                                                           \
    X(FLG, POM_FISIO, "PolsoMano_Fisioterapia")                                                                        \
    X(FLG, POM_VISOF, "PolsoMano_Vis_Ortopedica")                                                                      \
    X(FLG, POM_RX, "PolsoMano_Rx")                                                                                     \
    X(FLG, POM_ECO, "PolsoMano_Ecografia")                                                                             \
    X(FLG, POM_RIS, "PolsoMano_Risonanza")                                                                             \
    X(FLG, POM_EMG, "PolsoMano_EMG")                                                                                   \
    X(LAT, POM_DOL_PRE, "PolsoMano_Dolore_Presa")                                                                      \
    X(LAT, POM_DOL_MOV, "PolsoMano_Dolore_Movimenti")                                                                  \
    X(LAT, POM_DOL_RIP, "PolsoMano_Dolore_Riposo")                                                                     \
    X(LAT, POM_DOL_1DI, "PolsoMano_Dolore_1_Dito")                                                                     \
    X(LAT, POM_DOL_ALD, "PolsoMano_Dolore_Altre_Dita")                                                                 \
    X(LAT, POM_DOL_POL, "PolsoMano_Palmo")                                                                             \
    X(LAT, POM_DOL_DOR, "PolsoMano_Dorso")                                                                             \
    X(FLG, POM_SP_DC, "PolsoMano_Soglia_Dolore_Continuo")                                                              \
    X(FLG, POM_SP_D1S, "PolsoMano_Soglia_1_Settimana")                                                                 \
    X(FLG, POM_SP_D1M, "PolsoMano_Soglia_1_Mese")                                                                      \
    X(FLG, POM_DIM_SN, "PolsoMano_Disturbi_Minori_Si_No")                                                              \
    X(T100, POM_DIS_MIN, "PolsoMano_Disturbi_Minori")                                                                  \
    X(FLG, POM_SX_P, "PolsoMano_Sx_Pollice")                                                                           \
    X(FLG, POM_SX_I, "PolsoMano_Sx_Indice")                                                                            \
    X(FLG, POM_SX_M, "PolsoMano_Sx_Medio")                                                                             \
    X(FLG, POM_SX_A, "PolsoMano_Sx_Anulare")                                                                           \
    X(FLG, POM_SX_G, "PolsoMano_Sx_Mignolo")                                                                           \
    X(FLG, POM_DX_P, "PolsoMano_Dx_Pollice")                                                                           \
    X(FLG, POM_DX_I, "PolsoMano_Dx_Indice")                                                                            \
    X(FLG, POM_DX_M, "PolsoMano_Dx_Medio")                                                                             \
    X(FLG, POM_DX_A, "PolsoMano_Dx_Anulare")                                                                           \
    X(FLG, POM_DX_G, "PolsoMano_Dx_Mignolo")                                                                           \
    X(TRI, PAN_DOLORI, "ParestesieNotturne_Dolori")                                                                    \
    X(ANN, PAN_INIZIO, "ParestesieNotturne_Anno_Inizio")                                                               \
    X(FLG, PAN_FARMACI, "ParestesieNotturne_Farmaci")                                                                  \
    X(FLG, PAN_FISIO, "ParestesieNotturne_Fisioterapia")                                                               \
    X(FLG, PAN_VISOF, "ParestesieNotturne_Vis_Ortopedica")                                                             \
    X(FLG, PAN_NEURO, "ParestesieNotturne_Vis_Neurologica")                                                            \
    X(FLG, PAN_ECO, "ParestesieNotturne_Ecografia")                                                                    \
    X(FLG, PAN_EMG, "ParestesieNotturne_EMG")                                                                          \
    X(LAT, PAN_BRACCIO, "ParestesieNotturne_Braccio")                                                                  \
    X(LAT, PAN_AVAM, "ParestesieNotturne_Avambraccio")                                                                 \
    X(LAT, PAN_MANO, "ParestesieNotturne_Mano")                                                                        \
    X(LAT, PAN_M_10M, "ParestesieNotturne_Meno_10_Min")                                                                \
    X(LAT, PAN_P_10M, "ParestesieNotturne_Piu_10_Min")                                                                 \
    X(LAT, PAN_D_SONNO, "ParestesieNotturne_Durante_Sonno")                                                            \
    X(LAT, PAN_D_RISVE, "ParestesieNotturne_Risveglio")                                                                \
    X(FLG, PAN_SP_TNOT, "ParestesieNotturne_Soglia_Sonno_Tutte_Notti")                                                 \
    X(FLG, PAN_SP_1S, "ParestesieNotturne_Soglia_1_Settimana")                                                         \
    X(FLG, PAN_SP_1M, "ParestesieNotturne_Soglia_1_Mese")                                                              \
    X(FLG, PAN_DIM_SN, "ParestesieNotturne_Disturbi_Minori_Si_No")                                                     \
    X(T100, PAN_DIS_MIN, "ParestesieNotturne_Disturbi_Minori")                                                         \
    X(FLG, PAN_SX_P, "ParestesieNotturne_Sx_Pollice")                                                                  \
    X(FLG, PAN_SX_I, "ParestesieNotturne_Sx_Indice")                                                                   \
    X(FLG, PAN_SX_M, "ParestesieNotturne_Sx_Medio")                                                                    \
    X(FLG, PAN_SX_A, "ParestesieNotturne_Sx_Anulare")                                                                  \
    X(FLG, PAN_SX_G, "ParestesieNotturne_Sx_Mignolo")                                                                  \
    X(FLG, PAN_DX_P, "ParestesieNotturne_Dx_Pollice")                                                                  \
    X(FLG, PAN_DX_I, "ParestesieNotturne_Dx_Indice")                                                                   \
    X(FLG, PAN_DX_M, "ParestesieNotturne_Dx_Medio")                                                                    \
    X(FLG, PAN_DX_A, "ParestesieNotturne_Dx_Anulare")                                                                  \
    X(FLG, PAN_DX_G, "ParestesieNotturne_Dx_Mignolo")                                                                  \
    X(TRI, PAD_DOLORI, "ParestesieDiurne_Dolori")                                                                      \
    X(ANN, PAD_INIZIO, "ParestesieDiurne_Anno_Inizio")                                                                 \
    X(FLG, PAD_FARMACI, "ParestesieDiurne_Farmaci")                                                                    \
    X(FLG, PAD_FISIO, "ParestesieDiurne_Fisioterapia")                                                                 \
    X(FLG, PAD_VISOF, "ParestesieDiurne_Vis_Ortopedica")                                                               \
    X(FLG, PAD_NEURO, "ParestesieDiurne_Vis_Neurologica")                                                              \
    X(FLG, PAD_ECO, "ParestesieDiurne_Ecografia")                                                                      \
    X(FLG, PAD_EMG, "ParestesieDiurne_EMG")                                                                            \
    X(LAT, PAD_BRACCIO, "ParestesieDiurne_Braccio")                                                                    \
    X(LAT, PAD_AVAM, "ParestesieDiurne_Avambraccio")                                                                   \
    X(LAT, PAD_MANO, "ParestesieDiurne_Mano")                                                                          \
    X(LAT, PAD_M_10M, "ParestesieDiurne_Meno_10_Min")                                                                  \
    X(LAT, PAD_P_10M, "ParestesieDiurne_Piu_10_Min")                                                                   \
    X(LAT, PAD_BRA_SOL, "ParestesieDiurne_Braccia_Sollevate")                                                          \
    X(LAT, PAD_APP_GOM, "ParestesieDiurne_App_Gomito")                                                                 \
    X(LAT, PAD_PRE_FOR, "ParestesieDiurne_Prese_Forza_Lavoro")                                                         \
    X(FLG, PAN_SP_TGIO, "ParestesieDiurne_Soglia_Tutti_Giorni")                                                        \
    X(FLG, PAD_SP_1S, "ParestesieDiurne_Soglia_1_Settimana")                                                           \
    X(FLG, PAD_SP_1M, "ParestesieDiurne_Soglia_1_Mese")                                                                \
    X(FLG, PAD_DIM_SN, "ParestesieDiurne_Disturbi_Minori_Si_No")                                                       \
    X(T100, PAD_DIS_MIN, "ParestesieDiurne_Disturbi_Minori")                                                           \
    X(FLG, PAD_SX_S, "ParestesieDiurne_Sx_Spalla")                                                                     \
    X(FLG, PAD_SX_G, "ParestesieDiurne_Sx_Gomito")                                                                     \
    X(FLG, PAD_SX_P, "ParestesieDiurne_Sx_Polso")                                                                      \
    X(FLG, PAD_DX_S, "ParestesieDiurne_Dx_Spalla")                                                                     \
    X(FLG, PAD_DX_G, "ParestesieDiurne_Dx_Gomito")                                                                     \
    X(FLG, PAD_DX_P, "ParestesieDiurne_Dx_Polso")                                                                      \
    X(TRI, ASL_DAS, "Assenza_Lavoro")                                                                                  \
    X(ANN, ASL_GIO, "Assenza_Giorni")                                                                                  \
    X(TRI, DIA_INT, "Diagnosi_Interesse")                                                                              \
    X(TRI, DIA_SPA, "Diagnosi_Spalla")                                                                                 \
    X(T20, DIA_SPA_Q, "Diagnosi_Spalla_Quando")                                                                        \
    X(T255, DIA_SPA_N, "Diagnosi_Spalla_Note")                                                                         \
    X(TRI, DIA_GOM, "Diagnosi_Gomito")                                                                                 \
    X(T20, DIA_GOM_Q, "Diagnosi_Gomito_Quando")                                                                        \
    X(T255, DIA_GOM_N, "Diagnosi_Gomito_Note")                                                                         \
    X(TRI, DIA_PM_1, "Diagnosi_PolsoMano1")                                                                            \
    X(T20, DIA_PM_1Q, "Diagnosi_PolsoMano1_Quando")                                                                    \
    X(T255, DIA_PM_1N, "Diagnosi_PolsoMano1_Note")                                                                     \
    X(TRI, DIA_PM_2, "Diagnosi_PolsoMano2")                                                                            \
    X(T20, DIA_PM_2Q, "Diagnosi_PolsoMano2_Quando")                                                                    \
    X(T255, DIA_PM_2N, "Diagnosi_PolsoMano2_Note")                                                                     \
    X(TRI, TRA_SPA, "Traumi_Spalla")                                                                                   \
    X(T20, TRA_SPA_Q, "Traumi_Spalla_Quando")                                                                          \
    X(T255, TRA_SPA_N, "Traumi_Spalla_Note")                                                                           \
    X(TRI, TRA_GOM, "Traumi_Gomito")                                                                                   \
    X(T20, TRA_GOM_Q, "Traumi_Gomito_Quando")                                                                          \
    X(T255, TRA_GOM_N, "Traumi_Gomito_Note")                                                                           \
    X(TRI, TRA_PM_1, "Traumi_PolsoMano")                                                                               \
    X(T20, TRA_PM_1Q, "Traumi_PolsoMano_Quando")                                                                       \
    X(T255, TRA_PM_1N, "Traumi_PolsoMano_Note")                                                                        \
    X(T255, NOTE_OPER, "Note")                                                                                         \
    X(T255, CONCLUSIONI, "Conclusioni")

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

    // nullptr is the data module's database. The three-states no, the conclusion
    // "Negativo", everything else zero, not ticked, no side or empty.
    explicit TR_Vis_Arti_Superiori(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Arti_Superiori() override;

    int GetCOD_VIS() const { return COD_VIS; }
    void SetCOD_VIS(int v) { COD_VIS = v; }
    int GetCOD_AZI() const { return COD_AZI; }
    void SetCOD_AZI(int v) { COD_AZI = v; }
#define VORKAN_ARS_SETTER(k, c, parola)                                                                                \
    void Set##c(const VORKAN_ARS_TIPO_##k &v) { c = v; }
    VORKAN_ARS_COLONNE(VORKAN_ARS_SETTER)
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
#define VORKAN_ARS_CAMPO(k, c, parola) VORKAN_ARS_TIPO_##k c{};
    VORKAN_ARS_COLONNE(VORKAN_ARS_CAMPO)
#undef VORKAN_ARS_CAMPO
    int COD_AZI = 0;
};

class TRL_Vis_Arti_Superiori : public TRL_EsameVisita<TR_Vis_Arti_Superiori>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
