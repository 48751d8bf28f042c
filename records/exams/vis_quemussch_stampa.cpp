// The bookmark values of the musculoskeletal questionnaire (document 87).
#include "records/exams/vis_quemussch.h"

#include "records/exams/questionario_dipendente_stampa.h"

namespace vorkan::records {

namespace {

// A three-state adds its No or Si key; a side its No, SiDx, SiSx or SiEn key (none for
// the 4 that the questionnaire never gives).
void Risposta(QStringList &righe, const QString &chiave, int valore, bool lato)
{
    static const char16_t *const kTriStato[] = {nullptr, u"Si", u"No"};
    static const char16_t *const kLato[] = {u"No", u"SiDx", u"SiSx", u"SiEn"};
    const char16_t *fine = nullptr;
    if (lato && valore >= 0 && valore <= 3)
        fine = kLato[valore];
    else if (!lato && valore >= 0 && valore <= 2)
        fine = kTriStato[valore];
    if (fine)
        righe << chiave + QString::fromUtf16(fine) + u"=X"_qs;
}

} // namespace

bool TR_Vis_QueMusSch::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    DatiQuestionarioDipendente dati;
    if (!CaricaDatiQuestionarioDipendente(*this, GetVisita(), dati))
        return false;
    RigheTestaQuestionarioDipendente(dati, righe);
#define REGIONE(p, l, x, s, lato)                                                                                      \
    Risposta(righe, u"" s "Fas12Mesi"_qs, p##_FAS, lato);                                                              \
    Risposta(righe, u"" s "Ima12Mesi"_qs, p##_IMP, false);                                                             \
    Risposta(righe, u"" s "Fas7Giorni"_qs, p##_U7G, false);
    VORKAN_QMS_REGIONI(REGIONE)
#undef REGIONE
    righe << u"conclusioni="_qs + CONCLUS;
    RigheCodaQuestionarioDipendente(dati, comuneDottore, completo, righe);
    return true;
}

} // namespace vorkan::records
