// The bookmark values of the night-work questionnaire (document 86).
#include "records/exams/vis_quelavnot.h"

#include "records/exams/questionario_dipendente_stampa.h"

namespace vorkan::records {

namespace {

// An answer adds its No or Si key; a text its key always.
void Riga(QStringList &righe, const QString &chiave, int risposta)
{
    if (risposta == 2)
        righe << chiave + u"No=X"_qs;
    else if (risposta == 1)
        righe << chiave + u"Si=X"_qs;
}
void Riga(QStringList &righe, const QString &chiave, const QString &testo) { righe << chiave + u'=' + testo; }

} // namespace

bool TR_Vis_QueLavNot::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    DatiQuestionarioDipendente dati;
    if (!CaricaDatiQuestionarioDipendente(*this, GetVisita(), dati))
        return false;
    RigheTestaQuestionarioDipendente(dati, righe);
#define COLONNA(k, c, l, x, s) Riga(righe, u"" s ""_qs, c);
    VORKAN_QLN_COLONNE(COLONNA)
#undef COLONNA
    RigheCodaQuestionarioDipendente(dati, comuneDottore, completo, righe);
    return true;
}

} // namespace vorkan::records
