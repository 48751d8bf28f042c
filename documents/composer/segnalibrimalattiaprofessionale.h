#pragma once

#include <QString>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Visita;
}

// The bookmark values of the two occupational-disease forms. Both read the employee's
// history valid today, not at the visit's date; what cannot be loaded gives empty values.
namespace vorkan::documents {

class ContestoComposizione;

// The certificate: the worker's identity and residence and today's date for the form's
// five copies (three full groups suffixed 1 to 3, then names and date suffixed 4 and 5).
void PopolaSegnalibriCertificatoMalattiaProfessionale(records::TR_Visita &visita, core::ListaValori &segnalibri);
void PopolaSegnalibriCertificatoMalattiaProfessionale(records::TR_Visita &visita, core::ListaValori &segnalibri,
                                                      ContestoComposizione &contesto);
// The report: the doctor, the worker with his past jobs, the employer and the disease
// chosen by the user (malattia), its boxes ticked "X".
void PopolaSegnalibriDenunciaMalattiaProfessionale(records::TR_Visita &visita, const QString &malattia,
                                                   core::ListaValori &segnalibri);
void PopolaSegnalibriDenunciaMalattiaProfessionale(records::TR_Visita &visita, const QString &malattia,
                                                   core::ListaValori &segnalibri, ContestoComposizione &contesto);

} // namespace vorkan::documents
