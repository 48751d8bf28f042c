// The bookmark values of the upper-limb questionnaire (document 70).
#include "records/exams/vis_arti_superiori.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/dipstorico.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

using namespace core;

namespace {

// Appends one "key=value" row to the list. An empty value still leaves its key, so u"nomeAzienda"
// without a company becomes "nomeAzienda=".
void Riga(QStringList &righe, const char16_t *chiave, const QString &valore)
{
    // The + binds tighter than <<, so the three pieces become one string and one row.
    righe << QString::fromUtf16(chiave) + u'=' + valore;
}

} // namespace

void TR_Vis_Arti_Superiori::ValoriStampa(bool comuneDottore, QStringList &righe)
{
    // The questionnaire's own answers come first, and the heading rows follow them in the same
    // list.
    RigheCampi(righe, *this, Campi());

    Database *db = GetDatabase();
    const DatiIntestatario intestatario = GetDatiIntestatario(false);
    Riga(righe, u"nomeDottore", intestatario.nome);
    Riga(righe, u"specializzazione", intestatario.qualifica);
    Riga(righe, u"secondaRiga", intestatario.secondaRiga);
    const std::unique_ptr<TRL_Azienda> azienda = AziendaStampa(COD_AZI, db);
    Riga(righe, u"nomeAzienda", azienda ? azienda->GetCorrente()->GetNOM_AZI() : QString());
    TR_Visita *visita = GetVisita();
    // Code 0 marks a visit that was not found; it decides both the employee lookup and the
    // signature below.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // A visit not found has no employee: its code 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    // d is borrowed from dipendente, which must stay alive until ComuneEmissione has used it near
    // the end.
    TR_Dipendente *d = dipendente ? dipendente->GetCorrente() : nullptr;
    // Without an employee this whole group of rows is left out, while the company's row is written
    // even when empty.
    if (d) {
        if (const std::unique_ptr<TRL_Reparto> reparto = RepartoStampa(d->GetCOD_REP(), db))
            Riga(righe, u"nomeReparto", reparto->GetCorrente()->GetDES_REP());
        Riga(righe, u"cognomeDipendente", d->GetCOGNOME());
        Riga(righe, u"nomeDipendente", d->GetNOME());
        // Code 0 writes no row at all, 1 gives "M", 2 gives "F", and another code gives the key
        // with an empty value.
        if (d->GetSESSO() != 0)
            Riga(righe, u"sessoDipendente", d->GetSESSO() == 1 ? u"M"_qs : d->GetSESSO() == 2 ? u"F"_qs : QString());
        // Municipality "Roma" with province "RM" gives "Roma (RM)"; without the province the
        // brackets go too.
        if (!d->GetCOM_NAS().isEmpty())
            Riga(righe, u"comuneProvinciaNascitaDipendente",
                 d->GetCOM_NAS() + (d->GetPRO_NAS().isEmpty() ? QString() : u" ("_qs + d->GetPRO_NAS() + u')'));
        if (!IsDataZero(d->GetDAT_NAS()))
            Riga(righe, u"dataNascitaDipendente", DataDocumento(d->GetDAT_NAS()));
        // Address, telephone and duties are those in force on the day of the visit, so a later
        // change of residence does not alter the reprint of an older one.
        TR_Dip_Storico *storico = d->GetStoricoAllaData(visita->GetDAT_VIS());
        if (!storico->GetCOM_DIP().isEmpty())
            Riga(righe, u"indirizzoDipendente",
                 storico->GetCOM_DIP()
                     + (storico->GetPRO_DIP().isEmpty() ? QString() : u" ("_qs + storico->GetPRO_DIP() + u')') + u' '
                     + storico->GetIND_DIP());
        Riga(righe, u"telefonoDipendente", storico->GetTELEFON());
        Riga(righe, u"mansioneDipendente", storico->GetDescrizioniMansioni());
    }
    Riga(righe, u"firmaDottore", core::TitolaDottore(conVisita ? visita->GetFIRMA().trimmed() : QString(), u"Dr. "_qs));
    // d may be null here, when the visit or its employee was not found.
    Riga(righe, u"comuneStampa", ComuneEmissione(comuneDottore, d));
    Riga(righe, u"dataStampa", DataDocumento(Oggi()));
}

} // namespace vorkan::records
