// The bookmark values of the nasal-disorders questionnaire (document 36).
#include "records/exams/vis_dis_nasali.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/visita.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

using namespace core;

// Collects visit, employee, company and issuer first and writes the lines afterwards, so a record
// that is not found only empties its own values and the later lines still come out.
void TR_Vis_Dis_Nasali::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    Database *db = GetDatabase();
    const std::unique_ptr<TRL_Azienda> azienda = AziendaStampa(m_COD_AZI, db);
    TR_Visita *visita = GetVisita();
    // A visit that was not found is recognised by its code 0, not by a null pointer. The later
    // reads of the visit depend on this flag.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    const QDate dataVisita = conVisita ? visita->GetDAT_VIS() : QDate();
    // A visit not found has no employee: its code 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    TR_Dipendente *d = dipendente ? dipendente->GetCorrente() : nullptr;
    QString cognome, nome, eta, comune;
    if (conVisita) {
        if (d) {
            cognome = d->GetCOGNOME();
            nome = d->GetNOME();
            if (!IsDataZero(d->GetDAT_NAS()))
                eta = QString::number(CalcolaAnniTraDate(d->GetDAT_NAS(), dataVisita));
        }
        // Stands outside the employee check because with comuneDottore the town does not come from
        // the employee; d may be null here.
        comune = ComuneEmissione(comuneDottore, d);
    }
    const DatiIntestatario intestatario = GetDatiIntestatario(false);
    const QString firma = conVisita ? visita->GetFIRMA().trimmed() : QString();

    // Without a visit date this line is left out altogether, whereas the names below are passed to
    // RigaStampa even when they are empty.
    if (!IsDataZero(dataVisita))
        RigaStampa(righe, u"data_visita"_qs, DataDocumento(dataVisita));
    RigaStampa(righe, u"nome_ditta"_qs, azienda ? azienda->GetCorrente()->GetNOM_AZI() : QString());
    RigaStampa(righe, u"cognome_dipendente"_qs, cognome);
    RigaStampa(righe, u"nome_dipendente"_qs, nome);
    RigaStampa(righe, u"eta_dipendente"_qs, eta);
    RigaStampa(righe, u"datiDipendente"_qs, cognome + u' ' + nome + u" (età "_qs + eta + u')');
    RigaStampa(righe, u"nomedottore"_qs, intestatario.nome);
    RigaStampa(righe, u"secondariga"_qs, intestatario.secondaRiga);
    RigaStampa(righe, u"specializzazione"_qs, intestatario.qualifica);
    RigaStampa(righe, u"firmadottore"_qs, core::TitolaDottore(firma, u"Dr. "_qs));
    RigheCampi(righe, *this, Campi());
    RigaStampa(righe, u"comuneStampa"_qs, comune);
    if (!completo)
        return;
    // The bookmark name and its equals sign are already in the argument, so the finished line is
    // appended directly and not through RigaStampa.
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firma);
    AggiungiRigaLogo(righe);
    RigaStampa(righe, u"mansioneDipendente"_qs, conVisita ? visita->GetDescrizioneMansioni() : QString());
    RigaStampa(righe, u"dataLuogoVisita"_qs, comune + u' ' + DataEmissioneStampa(dataVisita));
    righe << RigaIntestazione(GetDatiIntestatario(true));
}

} // namespace vorkan::records
