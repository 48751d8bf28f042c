// The bookmark values of the vestibular document (83).
#include "records/exams/vis_vestibolare.h"

#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

namespace {

using RVestibolare = TR_Vis_Vestibolare;

// An answer column, its two answers and their markers.
struct RispostaVestibolare {
    QString RVestibolare::*campo;
    const char16_t *testi[2];
    const char *righe[2];
};

} // namespace

void TR_Vis_Vestibolare::ValoriStampa(bool comuneDottore, QStringList &righe, bool esteso)
{
    static const RispostaVestibolare kRisposte[] = {
        {&RVestibolare::m_PER_EQUI, {u"Sì", u"No"}, {"SoffertoSoffreVertiginiSi=X", "SoffertoSoffreVertiginiNo=X"}},
        {&RVestibolare::m_PE_IN_CA, {u"Sì", u"No"}, {"SeSiIndividuataCausaSi=X", "SeSiIndividuataCausaNo=X"}},
        {&RVestibolare::m_PC_SC_SO, {u"Sì", u"No"}, {"SeNoPerditaCoscienzaSi=X", "SeNoPerditaCoscienzaNo=X"}},
        {&RVestibolare::m_DIS_UDIT, {u"Sì", u"No"}, {"HaDisturbiUditoSi=X", "HaDisturbiUditoNo=X"}},
        {&RVestibolare::m_VE_SO_OG,
         {u"Soggettiva", u"Oggettiva"},
         {"LaVertgineEraESoggettiva=X", "LaVertgineEraEOggettiva=X"}},
        {&RVestibolare::m_MO_CA_MP, {u"Sì", u"No"}, {"MovimentiCapoPeggioranoSi=X", "MovimentiCapoPeggioranoNo=X"}},
        {&RVestibolare::m_DUR_VERT,
         {u"Minuti", u"Ore/Giorni"},
         {"DurataVertigineMinuti=X", "DurataVertigineOreGiorni=X"}},
        {&RVestibolare::m_MAN_ROMB,
         {u"Positiva", u"Negativa"},
         {"ManovraRombergPositiva=X", "ManovraRombergNegativa=X"}},
        {&RVestibolare::m_PR_IN_NA,
         {u"Positiva", u"Negativa"},
         {"PrivaIndiceNasoPositiva=X", "PrivaIndiceNasoNegativa=X"}},
    };
    Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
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
          << u"dataVisita="_qs + dataVisita << u"anamnesiVestibolare="_qs + m_ANA_VES
          << u"nistagmoSpontaneo="_qs + m_NIS_SPO << u"nistagmoDiPosizione="_qs + m_NIS_POS
          << u"deviazioneIndiceNaso="_qs + m_DEV_INN << u"romberg="_qs + m_ROMBERG << u"marcia="_qs + m_MARCIA
          << u"manovraDiHallPike="_qs + m_MAN_HAL << u"testDiFukuda="_qs + m_TES_FUK
          << u"conclusioniVestibolare="_qs + m_CONCLUS << u"comuneStampa="_qs + comune
          << u"dataStampa="_qs + DataDocumento(Oggi());
    for (const RispostaVestibolare &r : kRisposte) {
        const QString &testo = this->*r.campo;
        for (int i = 0; i < 2; ++i)
            if (testo == QString::fromUtf16(r.testi[i]))
                righe << QString::fromLatin1(r.righe[i]);
    }
    righe << u"firma="_qs
            + CorreggiTitoloDottore(conVisita ? FirmaTitolata(*visita, firmatario) : u"Dr. "_qs + firmatario);
    if (!esteso)
        return;
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario);
    AggiungiRigaLogo(righe);
    QString datiDipendente;
    if (d)
        datiDipendente = d->GetNOM_DIP() + (d->GetSessoMF() == 2 ? u" nata"_qs : u" nato"_qs) + u" a "_qs
            + d->GetCOM_NAS() + u" ("_qs + d->GetPRO_NAS() + u") "_qs + u" il "_qs + DataDocumento(d->GetDAT_NAS());
    righe << RigaIntestazione(intestatario) << u"datiDipendente="_qs + datiDipendente
          << u"nome_ditta="_qs + nomeAzienda
          << u"mansioneDipendente="_qs + (conVisita ? visita->GetDescrizioneMansioni() : QString())
          << u"dataLuogoVisita="_qs + comune + u' ' + DataEmissioneStampa(conVisita ? visita->GetDAT_VIS() : QDate());
}

} // namespace vorkan::records
