#include "records/exams/vis_quemussch.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using T = TabellaColonne<TR_Vis_QueMusSch>;
using R = TR_Vis_QueMusSch;

T::Colonna Risposta(const char *nome, int R::*m, bool lato)
{
    return lato ? T::Codice(nome, m, ConvertiLatoInCodice, ConvertiCodiceInLato)
                : T::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato);
}

#define VORKAN_QMS_RIGA(label) "Visita - Que.Mus.Sch. - " label " modificata"

} // namespace

const T &TR_Vis_QueMusSch::Colonne()
{
#define REGIONE(p, l, x, s, lato)                                                                                      \
    Risposta(#p "_FAS", &R::p##_FAS, lato).Xml(x "Fas12Mesi").Confronto(VORKAN_QMS_RIGA(l "Fas12Mesi")),               \
        Risposta(#p "_IMP", &R::p##_IMP, false).Xml(x "ImpAtti12Mesi").Confronto(VORKAN_QMS_RIGA(l "ImpAtti12Mesi")),  \
        Risposta(#p "_U7G", &R::p##_U7G, false).Xml(x "FasUlt7GG").Confronto(VORKAN_QMS_RIGA(l "FasUlt7GG")),
    // clang-format off
    static const T colonne = {
        T::Intero("COD_VIS", &R::COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::COD_AZI).Chiave(),
        VORKAN_QMS_REGIONI(REGIONE)
        T::Testo("CONCLUS", &R::CONCLUS, LunghezzaConclusioni).Xml("conclusioni")
            .Confronto(VORKAN_QMS_RIGA("Conclusioni")),
    };
    // clang-format on
#undef REGIONE
    return colonne;
}

TR_Vis_QueMusSch::TR_Vis_QueMusSch(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_QueMusSch::~TR_Vis_QueMusSch() = default;

int TR_Vis_QueMusSch::ConfrontaImportazione(const TR_Vis_QueMusSch &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
