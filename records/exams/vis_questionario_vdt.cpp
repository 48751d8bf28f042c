#include "records/exams/vis_questionario_vdt.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using T = TabellaColonne<TR_Vis_Questionario_VDT>;
using R = TR_Vis_Questionario_VDT;

T::Colonna Lato(const char *nome, int R::*m) { return T::Codice(nome, m, ConvertiLatoInCodice, ConvertiCodiceInLato); }

} // namespace

const T &TR_Vis_Questionario_VDT::Colonne()
{
#define SINTOMO(p, x) T::Intero(#p "_V", &R::p##_V), T::Flag(#p "_L", &R::p##_L), T::Flag(#p "_X", &R::p##_X),
#define REGIONE(p, x)                                                                                                  \
    T::Intero(#p "_V", &R::p##_V), T::Flag(#p "_L", &R::p##_L), T::Flag(#p "_X", &R::p##_X),                           \
        T::Flag(#p "_F", &R::p##_F), T::Flag(#p "_R", &R::p##_R), T::Flag(#p "_P", &R::p##_P),                         \
        T::Flag(#p "_D", &R::p##_D),
#define REGIONE_CON_LATO(p, x) Lato(#p "_LATO", &R::p##_LATO), REGIONE(p, x)
#define ACUITA(c, x) T::Intero(#c, &R::c),
#define TESTO(c, x) T::Testo(#c, &R::c, LunghezzaTesto),
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::COD_VIS).Chiave(),
        T::Flag("PIE_BEN", &R::PIE_BEN),
        VORKAN_VDT_SINTOMI(SINTOMO)
        VORKAN_VDT_REGIONI_CON_LATO(REGIONE_CON_LATO)
        VORKAN_VDT_REGIONI_SENZA_LATO(REGIONE)
        T::Memo("NOTE", &R::NOTE),
        VORKAN_VDT_ACUITA(ACUITA)
        VORKAN_VDT_TESTI(TESTO)
        T::Intero("COD_AZI", &R::COD_AZI).Chiave(),
    };
    // clang-format on
#undef SINTOMO
#undef REGIONE
#undef REGIONE_CON_LATO
#undef ACUITA
#undef TESTO
    return colonne;
}

const T &TR_Vis_Questionario_VDT::ColonneXML()
{
#define SINTOMO(p, x)                                                                                                  \
    T::Intero(#p "_V", &R::p##_V).Xml(x "_NV"), T::Flag(#p "_L", &R::p##_L).Xml(x "_DL"),                              \
        T::Flag(#p "_X", &R::p##_X).Xml(x "_EL"),
#define REGIONE(p, x)                                                                                                  \
    Lato(#p "_LATO", &R::p##_LATO).Xml(x "_LT"), T::Intero(#p "_V", &R::p##_V).Xml(x "_NV"),                           \
        T::Flag(#p "_L", &R::p##_L).Xml(x "_DL"), T::Flag(#p "_X", &R::p##_X).Xml(x "_EL"),                            \
        T::Flag(#p "_F", &R::p##_F).Xml(x "_FS"), T::Flag(#p "_R", &R::p##_R).Xml(x "_RG"),                            \
        T::Flag(#p "_P", &R::p##_P).Xml(x "_PR"), T::Flag(#p "_D", &R::p##_D).Xml(x "_DO"),
#define ACUITA(c, x) T::Intero(#c, &R::c).Xml(x),
#define TESTO(c, x) T::Testo(#c, &R::c, LunghezzaTesto).Xml(x),
    // clang-format off
    static const T colonne = {
        T::Flag("PIE_BEN", &R::PIE_BEN).Xml("PienoBenessere"),
        VORKAN_VDT_SINTOMI(SINTOMO)
        VORKAN_VDT_REGIONI_CON_LATO(REGIONE)
        VORKAN_VDT_REGIONI_SENZA_LATO(REGIONE)
        T::Memo("NOTE", &R::NOTE).Xml("Note"),
        VORKAN_VDT_ACUITA(ACUITA)
        VORKAN_VDT_TESTI(TESTO)
    };
    // clang-format on
#undef SINTOMO
#undef REGIONE
#undef ACUITA
#undef TESTO
    return colonne;
}

TR_Vis_Questionario_VDT::TR_Vis_Questionario_VDT(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_Questionario_VDT::~TR_Vis_Questionario_VDT() = default;

void TR_Vis_Questionario_VDT::CreaCopia(const TMyRecord &sorgente)
{
    TR_Questionario::CreaCopia(sorgente);
    // Only the table's columns travel: the other sides start at none.
#define SENZA_LATO(p, x) p##_LATO = 0;
    VORKAN_VDT_REGIONI_SENZA_LATO(SENZA_LATO)
#undef SENZA_LATO
}

int TR_Vis_Questionario_VDT::ConfrontaImportazione(const TR_Vis_Questionario_VDT &importato, QStringList *log)
{
    int esito = 1;
    for (const auto &c : Colonne().Colonne()) {
        if (c.def.chiave || StessoValoreImportato(c.def, T::ValoreDi(*this, c), T::ValoreDi(importato, c)))
            continue;
        T::Copia(*this, importato, c);
        AggiungiLog(log, u"Visita - Quest. VDT - "_qs + c.def.nome + u" modificata"_qs);
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
