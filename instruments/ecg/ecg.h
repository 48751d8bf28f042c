#pragma once

// The electrocardiographs of the general-data page: the Edan and touchECG programs get the
// visit's employee as a GDT patient record (touchECG is started with it), and the PDF
// report each program wrote is filed among the employee's documents.

#include <QString>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// The Edan report's name expression with its first "IDPAZIENTE", "NOME" and "ORA" (exact
// case) replaced by the patient number, "surname first-name" and the date as ddMMyyyy, in
// one left-to-right pass, so that a replaced text is never expanded again.
QString EspandiEspressioneEdan(const QString &espressione, const QString &numeroPaziente, const QString &nominativo,
                               const QString &data);

// The Edan report of the folder: the last ".pdf" (exact case) whose name holds the expanded
// expression or matches it as a search expression; empty when there is none.
QString CercaPdfEdan(const QString &cartella, const QString &espressioneEspansa);

// PSB_EdanEcgPatientGdt, PSB_EdanEcgEsamePdf, PSB_TouchEcgPatientGdt, PSB_TouchEcgEsamePdf.
void EsportaEdanEcg(forms::TF_Visita &finestra);
void ImportaPdfEdanEcg(forms::TF_Visita &finestra);
void AvviaTouchEcg(forms::TF_Visita &finestra);
void ImportaPdfTouchEcg(forms::TF_Visita &finestra);

} // namespace vorkan::instruments
