#pragma once

namespace vorkan::shell {

class ContestoAggiornamento;

// Schema step 1.2.9, whose items run in this order.
void Aggiornamento_1_2_9(ContestoAggiornamento &ctx);

// Instrument, scanner and signature settings, invoice numbering, anamnesis and audiology
// columns, the company's referent, the vestibular and ageing-worker exams.
void Aggiornamento_1_2_9_Impostazioni(ContestoAggiornamento &ctx);
// Address widths, company doctors, the upper-limb exam with its operative notes,
// vaccination plans, the spine exam, invoices, deadlines, the visual-display questionnaire.
void Aggiornamento_1_2_9_Aziende(ContestoAggiornamento &ctx);

// The columns that a table created later in the step receives right after its creation.
void CampiVisRachide(ContestoAggiornamento &ctx);
void CampiAzFatt(ContestoAggiornamento &ctx);
void CampiVisQueVdt(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
