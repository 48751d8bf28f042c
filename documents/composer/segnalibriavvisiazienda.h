#pragma once

#include "core/base/esito.h"

#include <QString>

namespace vorkan::core {
class ListaValori;
}
namespace vorkan::records {
class TR_Azienda;
}

// The bookmark lists of the letters and notices to a company: each appends its keys in the
// template's order, every key also when its value is empty.
namespace vorkan::documents {

class ContestoComposizione;

// The notice of the nurse's appointment, the doctor's appointment, the call to the
// practice, the change of doctor and the first appointment of a new company: the owner's
// header, the registered office, the kind's own keys, the fax, e-mail and signature.
void PopolaSegnalibriAvvisoInfermiere(records::TR_Azienda &azienda, core::ListaValori &segnalibri,
                                      ContestoComposizione &contesto);
void PopolaSegnalibriAvvisoDottore(records::TR_Azienda &azienda, core::ListaValori &segnalibri,
                                   ContestoComposizione &contesto);
void PopolaSegnalibriConvocazioneStudio(records::TR_Azienda &azienda, core::ListaValori &segnalibri,
                                        ContestoComposizione &contesto);
void PopolaSegnalibriCambioMedico(records::TR_Azienda &azienda, core::ListaValori &segnalibri,
                                  ContestoComposizione &contesto);
void PopolaSegnalibriPrimoAppuntamento(records::TR_Azienda &azienda, core::ListaValori &segnalibri,
                                       ContestoComposizione &contesto);
// The multiple communication: the header, the office, the company's telephone and
// representative, the signature twice.
void PopolaSegnalibriComunicazioneMultipla(records::TR_Azienda &azienda, core::ListaValori &segnalibri,
                                           ContestoComposizione &contesto);
// The generic communication to the company, dated today in the town of issue.
void PopolaSegnalibriComunicazioneAzienda(records::TR_Azienda &azienda, bool comuneDottore,
                                          core::ListaValori &segnalibri, ContestoComposizione &contesto);
// As the generic communication, with the names of the employees to be visited again
// (one a line, by name). A failed read is the Esito, with no key.
core::Esito PopolaSegnalibriDipendentiAssenti(records::TR_Azienda &azienda, bool comuneDottore,
                                              core::ListaValori &segnalibri, ContestoComposizione &contesto);
// The delivery form of the certificates (the number and the names) or of the receipts
// (the period).
void PopolaSegnalibriModuloConsegna(records::TR_Azienda &azienda, int numeroCertificati,
                                    const QString &nomiDipendenti, const QString &periodoVisite,
                                    core::ListaValori &segnalibri, ContestoComposizione &contesto);

} // namespace vorkan::documents
