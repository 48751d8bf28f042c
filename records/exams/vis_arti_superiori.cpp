/*
 * Expands the one field list VORKAN_ARS_CAMPI twice, into the column table and into the fields
 * with their window controls and print rules, so both hold the same answers in the same order.
 * Each table is built on the first call and shared by all records; the merge works through the
 * column table.
 */
#include "records/exams/vis_arti_superiori.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

// The macros name T, the columns, and R, the record, of the function expanding them.
#define COLONNA_TRI(c) T::Codice(#c, &R::c, ConvertiTriStatoInSN, ConvertiSNInTriStato)
#define COLONNA_LAT(c) T::Codice(#c, &R::c, ConvertiLatoInCodice, ConvertiCodiceInLato)
#define COLONNA_ANN(c) T::Intero(#c, &R::c)
#define COLONNA_FLG(c) T::Flag(#c, &R::c)
#define COLONNA_T20(c) T::Testo(#c, &R::c, 20)
#define COLONNA_T100(c) T::Testo(#c, &R::c, 100)
#define COLONNA_T255(c) T::Testo(#c, &R::c, 255)
// The kind is pasted into the macro name: ANN with SPA_INIZIO becomes COLONNA_ANN(SPA_INIZIO), an
// Intero column. `parola` must be a string literal, because it is joined to its neighbours at
// compile time.
#define COLONNA(k, c, parola) COLONNA_##k(c).Xml(#c).Confronto("Visita - Arti superiori - " parola " modificata")

const TabellaColonne<TR_Vis_Arti_Superiori> &TR_Vis_Arti_Superiori::Colonne()
{
    using T = TabellaColonne<TR_Vis_Arti_Superiori>;
    using R = TR_Vis_Arti_Superiori;
#define COLONNA_DEL_CAMPO(k, c, parola, video, stampa) COLONNA(k, c, parola),
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::COD_VIS).Chiave(),
        VORKAN_ARS_CAMPI(COLONNA_DEL_CAMPO)
        T::Intero("COD_AZI", &R::COD_AZI).Chiave(),
    };
    // clang-format on
#undef COLONNA_DEL_CAMPO
    return colonne;
}

const std::vector<CampoModulo<TR_Vis_Arti_Superiori>> &TR_Vis_Arti_Superiori::Campi()
{
    using T = TabellaColonne<TR_Vis_Arti_Superiori>;
    using R = TR_Vis_Arti_Superiori;
#define CAMPO(k, c, parola, v, s) {COLONNA(k, c, parola), v, s},
    static const std::vector<CampoModulo<R>> campi = {VORKAN_ARS_CAMPI(CAMPO)};
#undef CAMPO
    return campi;
}

#undef COLONNA
#undef COLONNA_TRI
#undef COLONNA_LAT
#undef COLONNA_ANN
#undef COLONNA_FLG
#undef COLONNA_T20
#undef COLONNA_T100
#undef COLONNA_T255

TR_Vis_Arti_Superiori::TR_Vis_Arti_Superiori(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{
    // 2 is "no" and replaces the 0 of the member initialisers. A new TRI row in the field list
    // must be added here too if it is to start as "no".
    SPA_DOLORI = GOM_DOLORI = POM_DOLORI = PAN_DOLORI = PAD_DOLORI = 2;
    ASL_DAS = DIA_INT = DIA_SPA = DIA_GOM = DIA_PM_1 = DIA_PM_2 = TRA_SPA = TRA_GOM = TRA_PM_1 = 2;
    CONCLUSIONI = u"Negativo"_qs;
}

TR_Vis_Arti_Superiori::~TR_Vis_Arti_Superiori() = default;

int TR_Vis_Arti_Superiori::ConfrontaImportazione(const TR_Vis_Arti_Superiori &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
