// The bookmark values of the drug-related medical visit (document 35).
#include "records/exams/vis_vismed_droghe.h"

#include "core/identity/impostazioni_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

// Appends name=value lines to righe and never clears it, so the caller's earlier lines stay in
// front. A value that cannot be found gets no line, except the doctor's lines at the end, which
// are written in every case.
void TR_Vis_VisMed_Droghe::ValoriStampa(bool comuneDottore, QStringList &righe)
{
    Database *db = GetDatabase();

    // An answer never given ticks neither box: the record must not say "no" for it.
    RigheCampi(righe, *this, Campi());

    // The list owns the company record, so it must outlive every use of azienda below.
    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(m_COD_AZI, db);
    TR_Azienda *azienda = aziende ? aziende->GetCorrente() : nullptr;
    if (azienda)
        righe << u"nome_azienda="_qs + azienda->GetNOM_AZI();
    TR_Visita *visita = GetVisita();
    // Code 0 means there is no visit to print: its date, result, employee and place are then left
    // out.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    if (conVisita) {
        righe << u"data_visita="_qs + DataDocumento(visita->GetDAT_VIS())
              << u"risultato_visita="_qs + visita->GetRisultato()->GetDESCRIZ();
        const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
        if (TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr) {
            // The history entry is taken at the visit's date, so a reprint shows the job held then
            // and not a later one.
            TR_Dip_Storico *storico = d->GetStoricoAllaData(visita->GetDAT_VIS());
            righe << u"dati_dipendente="_qs + TestoResidenzaDipendente(*d, *storico)
                  << u"mansione="_qs + storico->GetDescrizioniMansioni();
            // The site is the company's: without the company only the owner's town is known.
            const std::unique_ptr<TRL_Reparto> reparti = RepartoStampa(d->GetCOD_REP(), db);
            if (reparti && comuneDottore)
                righe << u"luogo_visita="_qs + ImpostazioniInstallazione::Leggi().Titolare().comune;
            else if (reparti && azienda)
                righe << u"luogo_visita="_qs + LuogoStabilimento(*azienda, reparti->GetCorrente()->GetCOD_STA());
        }
    }
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    // Without a visit the signature line is still written, as "Dr. " with nothing after it.
    righe << u"nomedottore="_qs + intestatario.nome << u"specializzazione="_qs + intestatario.qualifica
          << u"secondariga="_qs + intestatario.secondaRiga
          << u"firmadottore=Dr. "_qs + (conVisita ? visita->GetFIRMA().trimmed() : QString());
}

} // namespace vorkan::records
