#include "records/exams/vis_quemussch.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

namespace {

using TQms = TabellaColonne<TR_Vis_QueMusSch>;
using RQms = TR_Vis_QueMusSch;

TQms::Colonna Risposta(const char *nome, int RQms::*m, bool lato)
{
    return lato ? TQms::Codice(nome, m, ConvertiLatoInCodice, ConvertiCodiceInLato)
                : TQms::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato);
}

#define VORKAN_QMS_RIGA(label) "Visita - Que.Mus.Sch. - " label " modificata"

} // namespace

const TQms &TR_Vis_QueMusSch::Colonne()
{
#define REGIONE(p, l, x, s, lato)                                                                                      \
    Risposta(#p "_FAS", &RQms::p##_FAS, lato).Xml(x "Fas12Mesi").Confronto(VORKAN_QMS_RIGA(l "Fas12Mesi")),            \
        Risposta(#p "_IMP", &RQms::p##_IMP, false)                                                                     \
            .Xml(x "ImpAtti12Mesi")                                                                                    \
            .Confronto(VORKAN_QMS_RIGA(l "ImpAtti12Mesi")),                                                            \
        Risposta(#p "_U7G", &RQms::p##_U7G, false).Xml(x "FasUlt7GG").Confronto(VORKAN_QMS_RIGA(l "FasUlt7GG")),
    // clang-format off
    static const TQms colonne = {
        TQms::Intero("COD_VIS", &RQms::COD_VIS).Chiave(),
        TQms::Intero("COD_AZI", &RQms::COD_AZI).Chiave(),
        VORKAN_QMS_REGIONI(REGIONE)
        TQms::Testo("CONCLUS", &RQms::CONCLUS, LunghezzaConclusioni).Xml("conclusioni")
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
