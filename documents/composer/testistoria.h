#pragma once

#include <QString>
#include <QStringList>

namespace vorkan::records {
class TR_Vis_Anam_Per;
class TR_Vis_Infortunio;
class TR_Vis_Vaccinazione;
class TR_Visita;
class TRL_Vis_Allergie;
} // namespace vorkan::records

// The health history of a visit as the medical record and its bookmark lists write it:
// vaccinations, allergies, accidents, occupational diseases, invalidity, concurrent
// exposure, the intercurrent anamnesis and the job-role change. The twins append lines to
// lists the caller owns; with conTitolo an empty line and the section's heading first.
namespace vorkan::documents {

class ContestoComposizione;
class MembriVisita;

// The headings, alike in the rich text and the twins.
inline const QString kTitoloVaccinazioni = u"Vaccinazioni"_qs;
inline const QString kTitoloAllergie = u"Allergie"_qs;
inline const QString kTitoloInfortuni = u"Infortuni - Traumi (lavorativi o extralavorativi)"_qs;
inline const QString kTitoloMalattieProfessionali = u"Malattie professionali"_qs;
inline const QString kTitoloInvalidita = u"Invalidità riconosciute"_qs;
inline const QString kTitoloContemporaneaEsposizione =
    u"Contemporanea esposizione presso altri datori di lavoro o attività professionale autonoma"_qs;
inline const QString kNessunAllergia = u"Nessuna allergia dichiarata."_qs;
inline const QString kNessunInfortunio = u"Nessun infortunio dichiarato / rilevato."_qs;
inline const QString kNessunaMalattiaProfessionale = u"Nessuna malattia professionale dichiarata / rilevata."_qs;

// "Nessuna vaccinazione dichiarata.", or "Vaccinazioni infantili." under its variant.
QString TestoNessunaVaccinazione(ContestoComposizione &contesto);
// The date (or the period) + " - " + the vaccine + " (" trimmed notes ")" when there are any.
QString RigaVaccinazione(records::TR_Vis_Vaccinazione &vaccinazione);
// The allergens joined with ", ", each with its notes in parentheses.
QString AllergeniVisita(records::TRL_Vis_Allergie &allergie);
// " ASMOGENE", " RINOCONGIUNTIVITI", " DERMATOLOGICHE" of the flags set, joined with ", ".
QString FlagAllergie(const records::TR_Vis_Anam_Per &anamnesi);
// Without a date: PER_INF, a blank when it is filled, and ANN_INF, when either is given.
QString PeriodoInfortunio(const records::TR_Vis_Infortunio &infortunio);
// DES_INF with its kind in parentheses when set.
QString DescrizioneInfortunio(const records::TR_Vis_Infortunio &infortunio);

void TestoVaccinazioni(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe,
                       QStringList &righeMinimali, bool conTitolo);
// The flags come from anamnesi, not from the visit.
void TestoAllergie(MembriVisita &membri, const records::TR_Vis_Anam_Per &anamnesi, QStringList &righe,
                   QStringList &righeMinimali, bool conTitolo);
// periodo: 0 every accident, 1 the remote ones (more than 180 days, or an earlier year,
// before the visit), 2 the recent ones.
void TestoInfortuni(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe, int periodo,
                    bool conTitolo);
// periodo as for the accidents; a disease without a date is remote.
void TestoMalattieProfessionali(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe, int periodo,
                                bool conTitolo);
// Always with its heading; each of the five values written, 0 included.
void TestoInvalidita(MembriVisita &membri, QStringList &righe);
void TestoContemporaneaEsposizione(MembriVisita &membri, QStringList &righe, QStringList &righeMinimali,
                                   bool conTitolo);
// The intercurrent anamnesis, the current pathologies, the notes, with stampaAbitudini
// the drinking, smoking and drugs lines, then the history sections the variants keep.
void TestoRaccordoAnamnestico(ContestoComposizione &contesto, MembriVisita &membri, bool stampaAbitudini,
                              QStringList &righe);
void TestoAnamnesiIntercorrente(records::TR_Visita &visita, QStringList &righe);
// Against the visit of comparison: "No" for the same job role, "Sì, la precente mansione
// era : " and the previous one otherwise; empty without that visit.
QString TestoVariazioneMansione(records::TR_Visita &visita);

} // namespace vorkan::documents
