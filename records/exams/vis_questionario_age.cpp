#include "records/exams/vis_questionario_age.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Vis_Questionario_AGE> &TR_Vis_Questionario_AGE::Colonne()
{
    using T = TabellaColonne<TR_Vis_Questionario_AGE>;
    using R = TR_Vis_Questionario_AGE;
    // The element of each column is named as the column.
    const auto flag = [](const char *nome, int R::*m, const char *riga) {
        return T::Codice(nome, m, ConvertiTriStatoInSN, ConvertiSNInTriStato).Xml(nome).Confronto(riga);
    };
    const auto numero = [](const char *nome, int R::*m, const char *riga) {
        return T::Intero(nome, m).Xml(nome).Confronto(riga);
    };
    const auto memo = [](const char *nome, QString R::*m, const char *riga) {
        return T::Memo(nome, m).Xml(nome).Confronto(riga);
    };
    static const T colonne = {
        T::Intero("COD_VIS", &R::m_COD_VIS).Chiave(),
        T::Intero("COD_AZI", &R::m_COD_AZI).Chiave(),
        flag("MAI_SVE", &R::m_MAI_SVE, "Visita - AGE - MaiSvenuto modificata"),
        flag("PRO_VSA", &R::m_PRO_VSA, "Visita - AGE - ProblemiVistaSangueta modifica"),
        flag("PRE_EMA", &R::m_PRE_EMA, "Visita - AGE - PresenzaEmergenzaAzienda modificata"),
        flag("PRO_EMA", &R::m_PRO_EMA, "Visita - AGE - ProblemiPresenzaEmergenza modificata"),
        memo("DES_PEA", &R::m_DES_PEA, "Visita - AGE - DescrizioneProblemita modifica"),
        numero("ALTEZZA", &R::m_ALTEZZA, "Visita - AGE - Altezza modificata"),
        numero("PESO", &R::m_PESO, "Visita - AGE - Peso modificata"),
        numero("PRE_MIN", &R::m_PRE_MIN, "Visita - AGE - PreMin modificata"),
        numero("PRE_MAX", &R::m_PRE_MAX, "Visita - AGE - PreMax modificata"),
        numero("FREQUENZA", &R::m_FREQUENZA, "Visita - AGE -Frequenza  modificata"),
        memo("ANAMNESI", &R::m_ANAMNESI, "Visita - AGE - Anamnesi modificata"),
        memo("ECG", &R::m_ECG, "Visita - AGE - Ecg modificata"),
        numero("GLICEMIA", &R::m_GLICEMIA, "Visita - AGE - Glicemia modificata"),
        memo("NOT_GLICE", &R::m_NOT_GLICE, "Visita - AGE -  NoteGlicemia modificata"),
        flag("IDONEO", &R::m_IDONEO, "Visita - AGE - Idoneo modificata"),
    };
    return colonne;
}

TR_Vis_Questionario_AGE::TR_Vis_Questionario_AGE(TStatoRecord stato, Database *db)
    : TR_Questionario(stato, db)
{ }

TR_Vis_Questionario_AGE::~TR_Vis_Questionario_AGE() = default;

int TR_Vis_Questionario_AGE::ConfrontaImportazione(const TR_Vis_Questionario_AGE &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

} // namespace vorkan::records
