#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace vorkan::records {
class TR_Dipendente;
class TR_Vis_Anam_Per;
class TR_Visita;
} // namespace vorkan::records

// The personal anamnesis of a visit as the medical record's bookmark list writes it: the
// physiological history as lines (full and minimal), its items as separate texts, and the
// line of vital parameters. Coded items print their code-table description.
namespace vorkan::documents {

class ContestoComposizione;
class MembriVisita;

// Adds etichetta + valore to righe when valore is not empty.
void AggiungiVoceNonVuota(const QString &etichetta, const QString &valore, QStringList &righe);

// The drug-use class + " (" + FARMACI + ")" when that is filled; RigaUsoFarmaci after
// "Uso farmaci: ".
QString ValoreUsoFarmaci(records::TR_Vis_Anam_Per &anamnesi);
QString RigaUsoFarmaci(records::TR_Vis_Anam_Per &anamnesi);
// Description + " Pregresso " Sì/No + " in Atto " Sì/No of each substance, in order.
QStringList RigheSostanzeStupefacenti(MembriVisita &membri);
inline const QString kNessunaSostanza = u"Non ne viene fatto uso."_qs;

// Appends the physiological-history lines: the full ones to righe (missing values as
// "..."), the items that have a value to righeMinimali, in the form the variants choose.
// dipendente nullptr writes no women's items; with includiStoria the vaccinations,
// allergies and concurrent exposure follow.
void TestoAnamnesiFisiologica(ContestoComposizione &contesto, MembriVisita &membri, records::TR_Dipendente *dipendente,
                              QStringList &righe, QStringList &righeMinimali, bool includiStoria);

// The 32 separate texts, in this order: birth, development, physical activity, diet,
// digestion, coffee, drinker with the alcohol units, smoker, bowel, diuresis, sleep, general
// state, skeleton, height, blood group, Rh, blood donor, drugs, narcotics use, vaccination
// lines, allergy lines, concurrent-exposure lines (each line followed by CR LF), then bare:
// menarche, menopause, the codes of spontaneous and voluntary abortions, menstruation,
// pregnancies, contraceptives, term and preterm births, living children.
std::array<QString, 32> TestiAnamnesiPersonale(ContestoComposizione &contesto, MembriVisita &membri);

// "Altezza cm. 175 - Peso Kg. 70 - BMI 22,86 - PA 80/120 - Freq.70".
QString TestoParametriVitali(MembriVisita &membri);

} // namespace vorkan::documents
