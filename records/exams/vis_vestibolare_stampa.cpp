// The bookmark values of the vestibular document (83); the fields print from the
// module's field table.
#include "records/exams/vis_vestibolare.h"

#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

// Appends to righe and never clears it, in a fixed order: heading values, first run of fields,
// town and print date, remaining fields, signature. With esteso the signature image, logo and
// heading lines follow.
void TR_Vis_Vestibolare::ValoriStampa(bool comuneDottore, QStringList &righe, bool esteso)
{
    Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    // A visit code of 0 stands for no visit. The visit's values then become empty, but their keys
    // are still written.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // The list stays in a local because d is a plain pointer obtained from it and is used down to
    // the last lines.
    const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr;
    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(d ? d->GetCOD_AZI() : 0, db);
    const QString nomeAzienda = aziende ? aziende->GetCorrente()->GetNOM_AZI() : QString();
    // The town of issue needs both the employee and the company, as the other lines do.
    const QString comune = d && aziende ? ComuneEmissione(comuneDottore, d) : QString();
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    const QString firmatario = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString dataVisita = conVisita ? DataDocumento(visita->GetDAT_VIS()) : QString();

    righe << u"nomeDottore="_qs + intestatario.nome << u"specializzazione="_qs + intestatario.qualifica
          << u"secondaRiga="_qs + intestatario.secondaRiga << u"nomeAzienda="_qs + nomeAzienda
          << u"nomeDipendente="_qs + (d ? d->GetCOGNOME() + u' ' + d->GetNOME() : QString())
          << u"dataVisita="_qs + dataVisita;
    // The field table is printed in two runs split at PrimaRispostaStampata, so that the town and
    // print date fall between them.
    RigheCampi(righe, *this, Campi(), 0, PrimaRispostaStampata);
    righe << u"comuneStampa="_qs + comune << u"dataStampa="_qs + DataDocumento(Oggi());
    RigheCampi(righe, *this, Campi(), PrimaRispostaStampata, kOltreUltimoPosto);
    // Without a visit firmatario is empty, and the title correction receives just "Dr. ".
    righe << u"firma="_qs
            + CorreggiTitoloDottore(conVisita ? FirmaTitolata(*visita, firmatario) : u"Dr. "_qs + firmatario);
    if (!esteso)
        return;
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario);
    AggiungiRigaLogo(righe);
    QString datiDipendente;
    // Sex code 2 gives "nata", any other value "nato". Without an employee the text stays empty.
    if (d)
        datiDipendente = d->GetNOM_DIP() + (d->GetSessoMF() == 2 ? u" nata"_qs : u" nato"_qs) + u" a "_qs
            + d->GetCOM_NAS() + u" ("_qs + d->GetPRO_NAS() + u") "_qs + u" il "_qs + DataDocumento(d->GetDAT_NAS());
    righe << RigaIntestazione(intestatario) << u"datiDipendente="_qs + datiDipendente
          << u"nome_ditta="_qs + nomeAzienda
          << u"mansioneDipendente="_qs + (conVisita ? visita->GetDescrizioneMansioni() : QString())
          << u"dataLuogoVisita="_qs + comune + u' ' + DataEmissioneStampa(conVisita ? visita->GetDAT_VIS() : QDate());
}

} // namespace vorkan::records
