#pragma once

// The savers of a visit's lists. Each replaces the visit's stored rows of its table by the
// rows of its list, in list order, giving every row the visit's code and company: rows
// removed in the window go, changed ones are rewritten, and an empty list leaves the table
// without rows of the visit. They run after the visit row is written (a new visit has its
// code then), in the unit of work open on the visit's database, which the visit store
// opens for the whole save (one of their own when none is). A failure keeps the stored
// rows and leaves the list's records new; its result names the table, with the
// database's text as details.

#include "core/base/esito.h"
#include "records/employee_visit/vis_anam_testo.h"

#include <QStringList>

namespace vorkan::records {
class TR_Visita;
class TRL_Vis_Allergie;
class TRL_Vis_Anam_Per;
class TRL_Vis_Cancerogeni;
class TRL_Vis_Esa_Int;
class TRL_Vis_Infortunio;
class TRL_Vis_Invalidita;
class TRL_Vis_Lav_Prec;
class TRL_Vis_Mal_Pro;
class TRL_Vis_Normopatologia;
class TRL_Vis_Prg_Srv_San;
class TRL_Vis_Protezione;
class TRL_Vis_Rischio;
class TRL_Vis_Sostanza_Stupefacente;
class TRL_Vis_Tox_Alc;
class TRL_Vis_Vaccinazione;
} // namespace vorkan::records

namespace vorkan::services {

[[nodiscard]] core::Esito SalvaRischiVisita(const records::TR_Visita &visita, records::TRL_Vis_Rischio &rischi);
[[nodiscard]] core::Esito SalvaProtezioniVisita(const records::TR_Visita &visita,
                                                records::TRL_Vis_Protezione &protezioni);
[[nodiscard]] core::Esito SalvaCancerogeniVisita(const records::TR_Visita &visita,
                                                 records::TRL_Vis_Cancerogeni &cancerogeni);
[[nodiscard]] core::Esito SalvaAllergieVisita(const records::TR_Visita &visita, records::TRL_Vis_Allergie &allergie);
[[nodiscard]] core::Esito SalvaSostanzeStupefacentiVisita(const records::TR_Visita &visita,
                                                          records::TRL_Vis_Sostanza_Stupefacente &sostanze);
[[nodiscard]] core::Esito SalvaVaccinazioniVisita(const records::TR_Visita &visita,
                                                  records::TRL_Vis_Vaccinazione &vaccinazioni);
[[nodiscard]] core::Esito SalvaMalattieProfessionaliVisita(const records::TR_Visita &visita,
                                                           records::TRL_Vis_Mal_Pro &malattie);
// The previous jobs.
[[nodiscard]] core::Esito SalvaAnamnesiLavorativaVisita(const records::TR_Visita &visita,
                                                        records::TRL_Vis_Lav_Prec &lavori);
// The accidents and traumas.
[[nodiscard]] core::Esito SalvaInfortuniVisita(const records::TR_Visita &visita, records::TRL_Vis_Infortunio &infortuni);
[[nodiscard]] core::Esito SalvaProgrammaSorveglianzaVisita(const records::TR_Visita &visita,
                                                           records::TRL_Vis_Prg_Srv_San &programma);

// The one-record lists: the record replaces the stored row. A record in state 0 stands for
// several stored rows the window did not load as one, and leaves the table as it is.
[[nodiscard]] core::Esito SalvaNormopatologieVisita(const records::TR_Visita &visita,
                                                    records::TRL_Vis_Normopatologia &normopatologia);
[[nodiscard]] core::Esito SalvaToxAlcolVisita(const records::TR_Visita &visita, records::TRL_Vis_Tox_Alc &toxAlc);

// The other one-record lists of a medical visit (personal, pathological and family history,
// invalidity, integrative exams), as above.
[[nodiscard]] core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Anam_Per &anamPer);
[[nodiscard]] core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Invalidita &invalidita);
[[nodiscard]] core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Anam_Pat &anamPat);
[[nodiscard]] core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Anam_Fam &anamFam);
[[nodiscard]] core::Esito SalvaSchedaVisita(const records::TR_Visita &visita, records::TRL_Vis_Esa_Int &esaInt);

// The main diagnoses: one row per text that is not blank (the one empty row a grid keeps
// for an empty list is no diagnosis).
[[nodiscard]] core::Esito SalvaDiagnosiPrincipaliVisita(const records::TR_Visita &visita, const QStringList &diagnosi);

} // namespace vorkan::services
