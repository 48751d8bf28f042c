/*
 * Writes and reads the rows that tie a medical visit to its further exams. Linking and unlinking
 * share one path, ScriviCollegamento, and differ only in the record state they pass to it. The
 * list class loads a visit's links by filter and then gives out their exam codes.
 */
#include "records/employee_visit/vis_acc_int.h"

#include "records/employee_visit/registro.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kVisAccInt = u"VIS_ACC_INT"_qs;

Esito ScriviCollegamento(TStatoRecord stato, int azienda, int visita, int accertamento, Database *db)
{
    // Tested before a record is built, so azienda 3, visita 0, accertamento 9 fails here without
    // reaching the database. On the delete path this also keeps an incomplete key out of the
    // statement.
    if (azienda == 0 || visita == 0 || accertamento == 0)
        return Esito::fallito(u"Collegamento dell'accertamento integrativo rifiutato: azienda, visita o "
                              "accertamento non indicati."_qs);
    TR_Vis_Acc_Int link(stato, db);
    link.ImpostaCollegamento(azienda, visita, accertamento);
    if (SalvaRecord(&link, true, false))
        return Esito::riuscito();
    qCWarning(registroDipendentiVisite).noquote()
        << "link of visit" << visita << "to exam" << accertamento << "not written:" << link.GetUltimoErrore();
    // The record ends with this function, so the Esito is how the caller gets both its error and
    // its statement.
    return Esito::fallito(link.GetUltimoErrore(), {}, link.GetUltimoSQL());
}

} // namespace

const TabellaColonne<TR_Vis_Acc_Int> &TR_Vis_Acc_Int::Colonne()
{
    using T = TabellaColonne<TR_Vis_Acc_Int>;
    using A = TR_Vis_Acc_Int;
    static const T colonne = {
        T::Intero("COD_AZI", &A::m_COD_AZI).Chiave(),
        T::Intero("COD_VIS", &A::m_COD_VIS).Chiave(),
        T::Intero("COD_ACC_INT", &A::m_COD_ACC_INT).Chiave(),
    };
    return colonne;
}

TR_Vis_Acc_Int::TR_Vis_Acc_Int(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kVisAccInt);
    DichiaraChiavi();
}

void TR_Vis_Acc_Int::ImpostaCollegamento(int azienda, int visita, int accertamento)
{
    m_COD_AZI = azienda;
    m_COD_VIS = visita;
    m_COD_ACC_INT = accertamento;
    // Must follow the three assignments, since the key values are taken from the columns.
    ImpostaChiaviDaColonne();
}

bool TRL_Vis_Acc_Int::Carica(const TFiltroVisita &filtro)
{
    return CaricaCondizione(kVisAccInt, CondizioneSottoRecordVisita(filtro), false);
}

QList<int> TRL_Vis_Acc_Int::CodiciAccertamenti() const
{
    // Stays empty when no row is loaded; a link stored twice gives its code twice.
    QList<int> codici;
    for (int i = 0; i < Conta(); ++i)
        codici << Elemento(i)->GetCOD_ACC_INT();
    return codici;
}

Esito CollegaAccertamento(int azienda, int visita, int accertamento, Database *db)
{
    return ScriviCollegamento(tstrInsert, azienda, visita, accertamento, db);
}

Esito ScollegaAccertamento(int azienda, int visita, int accertamento, Database *db)
{
    return ScriviCollegamento(tstrDelete, azienda, visita, accertamento, db);
}

} // namespace vorkan::records
