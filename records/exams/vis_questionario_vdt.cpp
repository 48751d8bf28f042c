#include "records/exams/vis_questionario_vdt.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TVdt = TabellaColonne<TR_Vis_Questionario_VDT>;
using RVdt = TR_Vis_Questionario_VDT;

TVdt::Colonna Lato(const char *nome, int RVdt::*m)
{
    return TVdt::Codice(nome, m, ConvertiLatoInCodice, ConvertiCodiceInLato);
}

} // namespace

const TVdt &TR_Vis_Questionario_VDT::Colonne()
{
#define SINTOMO(p, x)                                                                                                  \
    TVdt::Intero(#p "_V", &RVdt::p##_V), TVdt::Flag(#p "_L", &RVdt::p##_L), TVdt::Flag(#p "_X", &RVdt::p##_X),
#define REGIONE(p, x)                                                                                                  \
    TVdt::Intero(#p "_V", &RVdt::p##_V), TVdt::Flag(#p "_L", &RVdt::p##_L), TVdt::Flag(#p "_X", &RVdt::p##_X),         \
        TVdt::Flag(#p "_F", &RVdt::p##_F), TVdt::Flag(#p "_R", &RVdt::p##_R), TVdt::Flag(#p "_P", &RVdt::p##_P),       \
        TVdt::Flag(#p "_D", &RVdt::p##_D),
#define REGIONE_CON_LATO(p, x) Lato(#p "_LATO", &RVdt::p##_LATO), REGIONE(p, x)
#define ACUITA(c, x) TVdt::Intero(#c, &RVdt::c),
#define TESTO(c, x) TVdt::Testo(#c, &RVdt::c, LunghezzaTesto),
    // clang-format off
    static const TVdt colonne = {
        TVdt::Intero("COD_VIS", &RVdt::COD_VIS).Chiave(),
        TVdt::Flag("PIE_BEN", &RVdt::PIE_BEN),
        VORKAN_VDT_SINTOMI(SINTOMO)
        VORKAN_VDT_REGIONI_CON_LATO(REGIONE_CON_LATO)
        VORKAN_VDT_REGIONI_SENZA_LATO(REGIONE)
        TVdt::Memo("NOTE", &RVdt::NOTE),
        VORKAN_VDT_ACUITA(ACUITA)
        VORKAN_VDT_TESTI(TESTO)
        TVdt::Intero("COD_AZI", &RVdt::COD_AZI).Chiave(),
    };
    // clang-format on
#undef SINTOMO
#undef REGIONE
#undef REGIONE_CON_LATO
#undef ACUITA
#undef TESTO
    return colonne;
}

const TVdt &TR_Vis_Questionario_VDT::ColonneXML()
{
#define SINTOMO(p, x)                                                                                                  \
    TVdt::Intero(#p "_V", &RVdt::p##_V).Xml(x "_NV"), TVdt::Flag(#p "_L", &RVdt::p##_L).Xml(x "_DL"),                  \
        TVdt::Flag(#p "_X", &RVdt::p##_X).Xml(x "_EL"),
#define REGIONE(p, x)                                                                                                  \
    Lato(#p "_LATO", &RVdt::p##_LATO).Xml(x "_LT"), TVdt::Intero(#p "_V", &RVdt::p##_V).Xml(x "_NV"),                  \
        TVdt::Flag(#p "_L", &RVdt::p##_L).Xml(x "_DL"), TVdt::Flag(#p "_X", &RVdt::p##_X).Xml(x "_EL"),                \
        TVdt::Flag(#p "_F", &RVdt::p##_F).Xml(x "_FS"), TVdt::Flag(#p "_R", &RVdt::p##_R).Xml(x "_RG"),                \
        TVdt::Flag(#p "_P", &RVdt::p##_P).Xml(x "_PR"), TVdt::Flag(#p "_D", &RVdt::p##_D).Xml(x "_DO"),
#define ACUITA(c, x) TVdt::Intero(#c, &RVdt::c).Xml(x),
#define TESTO(c, x) TVdt::Testo(#c, &RVdt::c, LunghezzaTesto).Xml(x),
    // clang-format off
    static const TVdt colonne = {
        TVdt::Flag("PIE_BEN", &RVdt::PIE_BEN).Xml("PienoBenessere"),
        VORKAN_VDT_SINTOMI(SINTOMO)
        VORKAN_VDT_REGIONI_CON_LATO(REGIONE)
        VORKAN_VDT_REGIONI_SENZA_LATO(REGIONE)
        TVdt::Memo("NOTE", &RVdt::NOTE).Xml("Note"),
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
        if (c.def.chiave || StessoValoreImportato(c.def, TVdt::ValoreDi(*this, c), TVdt::ValoreDi(importato, c)))
            continue;
        TVdt::Copia(*this, importato, c);
        AggiungiLog(log, u"Visita - Quest. VDT - "_qs + c.def.nome + u" modificata"_qs);
        esito = 2;
    }
    return esito;
}

} // namespace vorkan::records
