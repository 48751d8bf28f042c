#include "records/exams/questionario_dipendente_stampa.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

namespace {

bool Carica(TR_Visita *visita, Database *db, DatiQuestionarioDipendente &dati, QString &errore)
{
    dati.visita = visita;
    const int codiceDipendente = visita->GetCOD_VIS() != 0 ? visita->GetCOD_DIP() : 0;
    dati.dipendenti = DipendenteStampa(codiceDipendente, db);
    if (!dati.dipendenti) {
        errore = u"Impossibile leggere il dipendente della visita %1."_qs.arg(visita->GetCOD_VIS());
        return false;
    }
    dati.dipendente = dati.dipendenti->GetCorrente();
    dati.aziende = AziendaStampa(dati.dipendente->GetCOD_AZI(), db);
    if (!dati.aziende) {
        errore = u"Impossibile leggere l'azienda del dipendente %1."_qs.arg(dati.dipendente->GetCOD_DIP());
        return false;
    }
    dati.azienda = dati.aziende->GetCorrente();
    dati.reparti = RepartoStampa(dati.dipendente->GetCOD_REP(), db);
    if (!dati.reparti) {
        errore = u"Impossibile leggere il reparto del dipendente %1."_qs.arg(dati.dipendente->GetCOD_DIP());
        return false;
    }
    dati.reparto = dati.reparti->GetCorrente();
    return true;
}

} // namespace

bool CaricaDatiQuestionarioDipendente(TMyRecord &record, TR_Visita *visita, DatiQuestionarioDipendente &dati)
{
    QString errore;
    if (Carica(visita, record.GetDatabase(), dati, errore))
        return true;
    record.SetUltimoErrore(errore);
    return false;
}

void RigheTestaQuestionarioDipendente(DatiQuestionarioDipendente &dati, QStringList &righe)
{
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    TR_Dipendente *d = dati.dipendente;
    RigaStampa(righe, u"nomeDottore"_qs, intestatario.nome);
    RigaStampa(righe, u"specializzazione"_qs, intestatario.qualifica);
    RigaStampa(righe, u"secondaRiga"_qs, intestatario.secondaRiga);
    RigaStampa(righe, u"nomeAzienda"_qs, dati.azienda->GetNOM_AZI());
    RigaStampa(righe, u"cognomeDipendente"_qs, d->GetCOGNOME());
    RigaStampa(righe, u"nomeDipendente"_qs, d->GetNOME());
    // The blank stands also without a province.
    RigaStampa(righe, u"comuneProvinciaNascitaDipendente"_qs,
               d->GetCOM_NAS() + u' ' + (d->GetPRO_NAS().isEmpty() ? QString() : u'(' + d->GetPRO_NAS() + u')'));
    RigaStampa(righe, u"dataNascitaDipendente"_qs, DataDocumento(d->GetDAT_NAS()));
    RigaStampa(righe, u"mansioneDipendente"_qs, dati.visita->GetDescrizioneMansioni());
    RigaStampa(righe, u"nomeReparto"_qs, dati.reparto->GetDES_REP());
    RigaStampa(righe, u"sessoDipendente"_qs, ConvertiSessoInCodice(d->GetSESSO()));
}

void RigheCodaQuestionarioDipendente(DatiQuestionarioDipendente &dati, bool comuneDottore, bool completo,
                                     QStringList &righe)
{
    TR_Dipendente *d = dati.dipendente;
    const QString comune = ComuneEmissione(comuneDottore, d);
    const QString firma = dati.visita->GetFIRMA().trimmed();
    RigaStampa(righe, u"dataStampa"_qs, DataDocumento(Oggi()));
    RigaStampa(righe, u"comuneStampa"_qs, comune);
    RigaStampa(righe, u"firmaDottore"_qs, CorreggiTitoloDottore(FirmaTitolata(*dati.visita, firma)));
    if (!completo)
        return;
    // Two blanks between the province and "il".
    RigaStampa(righe, u"datiDipendente"_qs,
               d->GetNOM_DIP() + u" nato a "_qs + d->GetCOM_NAS() + u" ("_qs + d->GetPRO_NAS() + u") "_qs + u" il "_qs
                   + DataDocumento(d->GetDAT_NAS()));
    RigaStampa(righe, u"nomeAzienda"_qs, dati.azienda->GetNOM_AZI());
    RigaStampa(righe, u"datiMansione"_qs, dati.visita->GetDescrizioneMansioni());
    RigaStampa(righe, u"dataLuogoVisita"_qs, DataEmissioneStampa(dati.visita->GetDAT_VIS()) + u' ' + comune);
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firma);
    AggiungiRigaLogo(righe);
    righe << RigaIntestazione(GetDatiIntestatario(true));
}

} // namespace vorkan::records
