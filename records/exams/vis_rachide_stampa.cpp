// The bookmark values of the spine questionnaire (documents 67 and 95).
#include "records/exams/vis_rachide.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/dipstorico.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"

namespace vorkan::records {

using namespace core;

namespace {

// The box of the answer held: the key of value 1, 2, 3 or 4 in that order (nullptr: no
// box), nothing for 0 or a value without a key.
void Casella(QStringList &righe, int valore, std::initializer_list<const char16_t *> chiavi)
{
    int i = 1;
    for (const char16_t *chiave : chiavi) {
        if (i++ == valore && chiave)
            righe << QString::fromUtf16(chiave) + u"=X"_qs;
    }
}

// A yes/no box: P + si when 1, P + no when 2.
void SiNo(QStringList &righe, const QString &prefisso, int valore, const QString &si = u"Si"_qs,
          const QString &no = u"No"_qs)
{
    if (valore == 1)
        righe << prefisso + si + u"=X"_qs;
    else if (valore == 2)
        righe << prefisso + no + u"=X"_qs;
}

// A yes/no box whose yes adds a description.
void SiNoDescrizione(QStringList &righe, const QString &prefisso, int valore, const QString &descrizione)
{
    SiNo(righe, prefisso, valore);
    if (valore == 1)
        RigaStampa(righe, prefisso + u"Descrizione"_qs, descrizione);
}

struct Regione {
    const char16_t *prefisso;
    int rac, sepe, spN, spT, dolo, doN, diM, soP;
    QString spD, spQ, doD;
};

void RigheRegione(QStringList &righe, const Regione &r)
{
    const QString p = QString::fromUtf16(r.prefisso);
    SiNo(righe, p, r.rac);
    if (r.rac == 1) {
        if (r.sepe == 1) {
            righe << p + u"SensoPesoQuotidiano=X"_qs;
        } else if (r.sepe == 2) {
            righe << p + u"SensoPesoEpisodi=X"_qs;
            RigaStampa(righe, p + u"SensoPesoNumeroEpisodi"_qs, QString::number(r.spN));
            RigaStampa(righe, p + u"SensoPesoDurata"_qs, r.spD);
        }
        if (r.dolo == 1) {
            righe << p + u"DoloreQuotidiano=X"_qs;
        } else if (r.dolo == 2) {
            righe << p + u"DoloreEpisodi=X"_qs;
            RigaStampa(righe, p + u"DoloreNumeroEpisodi"_qs, QString::number(r.doN));
            RigaStampa(righe, p + u"DoloreDurata"_qs, r.doD);
        }
    }
    // The therapy whatever the region's answer.
    SiNo(righe, p + u"Terapia"_qs, r.spT);
    if (r.spT == 1)
        RigaStampa(righe, p + u"TerapiaQuale"_qs, r.spQ);
    SiNo(righe, p + u"DisturbiMinori"_qs, r.diM);
    SiNo(righe, p + u"SogliaPositiva"_qs, r.soP);
}

} // namespace

void TR_Vis_Rachide::ValoriStampa(bool comuneDottore, QStringList &righe, bool completo)
{
    Database *db = GetDatabase();
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    const QDate dataVisita = conVisita ? visita->GetDAT_VIS() : QDate();

    if (LAV_PRM == 1)
        righe << u"lavPrecMmc=X"_qs;
    if (LAV_PRG == 1)
        righe << u"lavPrecGuidaAutomezzi=X"_qs;
    if (LAV_PRP == 1)
        righe << u"lavPrecPostureIncongrue=X"_qs;
    Casella(righe, OBESITA, {u"obesitaSi", u"obesitaNo", u"obesitaPrecedente"});
    SiNo(righe, u"sport"_qs, SPO_PRE);
    if (SPO_PRE == 1)
        RigaStampa(righe, u"sportDescrizione"_qs, SPORT);
    SiNoDescrizione(righe, u"traumi"_qs, TRA_FRA, DES_TRF);
    SiNoDescrizione(righe, u"esitiFratture"_qs, ESI_FRA, DES_ESF);
    SiNoDescrizione(righe, u"lombalgieAcute"_qs, LOM_ACU, DES_LOM);
    SiNoDescrizione(righe, u"sciatalgie"_qs, SCIATAL, DES_SCI);
    Casella(righe, ERN_DIS, {u"erniaDiscaleSi", u"erniaDiscaleNo", u"erniaDiscaleSospetto"});
    if (ERN_DIS == 1 || ERN_DIS == 3)
        RigaStampa(righe, u"erniaDiscaleDescrizione"_qs, DES_ERN);
    SiNoDescrizione(righe, u"erniaAccertamentiEffettuati"_qs, ACC_EFF, DES_ACE);
    if (ACC_EFF == 1)
        RigaStampa(righe, u"erniaAccertamentiEffettuatiQuando"_qs, GetDescrizioneQuandoAcute(QUA_ACE));
    SiNo(righe, u"sintomatologia12Mesi"_qs, SIN_12M);
    RigheRegione(righe, {u"rachideCervicale", RAC_CER, RC_SEPE, RC_SP_N, RC_SP_T, RC_DOLO, RC_DO_N, RC_DI_M, RC_SO_P,
                         RC_SP_D, RC_SP_Q, RC_DO_D});
    RigheRegione(righe, {u"rachideDorsale", RAC_DOR, RD_SEPE, RD_SP_N, RD_SP_T, RD_DOLO, RD_DO_N, RD_DI_M, RD_SO_P,
                         RD_SP_D, RD_SP_Q, RD_DO_D});
    RigheRegione(righe, {u"rachideLombare", RAC_LOM, RL_SEPE, RL_SP_N, RL_SP_T, RL_DOLO, RL_DO_N, RL_DI_M, RL_SO_P,
                         RL_SP_D, RL_SP_Q, RL_DO_D});
    SiNo(righe, u"scoliosi"_qs, EO_SCOL, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"pregressoUsoBusto"_qs, PR_US_B);
    SiNo(righe, u"dismetriaArtiInferiori"_qs, DI_A_IN);
    if (DI_CM_D != 0)
        RigaStampa(righe, u"cmArtDx"_qs, QString::number(DI_CM_D));
    if (DI_CM_S != 0)
        RigaStampa(righe, u"cmArtSx"_qs, QString::number(DI_CM_S));
    // The lordoses live in LOR_LOM and PR_PA_D, the palpation in LOR_CER.
    Casella(righe, LOR_LOM,
            {u"lordosiCervicaleNormale", u"lordosiCervicaleIperlordosi", u"lordosiCervicaleAppiattita"});
    Casella(righe, PR_PA_D, {u"lordosiLombareNormale", u"lordosiLombareIperlordosi", u"lordosiLombareAppiattita"});
    SiNo(righe, u"pressoPalpazioneDolente"_qs, LOR_CER);
    SiNo(righe, u"pressoPalpazioneDolenteRc"_qs, PPD_RAC, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"pressoPalpazioneDolenteRd"_qs, PPD_RAD, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"pressoPalpazioneDolenteRl"_qs, PPD_RAL, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"MotilitaRidotta"_qs, MOT_RID);
    SiNo(righe, u"MotilitaRidottaRc"_qs, MOD_RAC, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"MotilitaRidottaRd"_qs, MOD_RAD, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"MotilitaRidottaRl"_qs, MOD_RAL, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"retrazioniMSpinali"_qs, RE_M_SP, u"Presente"_qs, u"Assente"_qs);
    SiNo(righe, u"retrazioniIleoPsoas"_qs, RE_I_PS, u"Presente"_qs, u"Assente"_qs);
    Casella(righe, LASEGUE, {u"lasegueNegativo", u"lasegueBilateralmente", u"lasegueDx", u"lasegueSx"});
    Casella(righe, WASSERM, {u"wassermanNegativo", u"wassermanBilateralmente", u"wassermanDx", u"wassermanSx"});
    SiNo(righe, u"dorsoCurvo"_qs, DOR_CUR, u"Positivo"_qs, u"Negativo"_qs);
    Casella(righe, RI_L_PE,
            {u"ritmoLomboPelvicoNormale", u"ritmoLomboPelvicoLordosiImmodificata",
             u"ritmoLomboPelvicoDoloreEsecuzione"});
    Casella(righe, VAL_CLF, {u"valutazioneConclusivaNegativa", u"valutazioneConclusivaPositiva"});
    if (CON_RAC > 0)
        RigaStampa(righe, u"rachideCervicaleSap"_qs, u"SAP"_qs + QString::number(CON_RAC));
    if (CON_RAD > 0)
        RigaStampa(righe, u"rachideDorsaleSap"_qs, u"SAP"_qs + QString::number(CON_RAD));
    if (CON_RAL > 0)
        RigaStampa(righe, u"rachideLombareSap"_qs, u"SAP"_qs + QString::number(CON_RAL));
    if (!GIUDIZ1.isEmpty())
        RigaStampa(righe, u"giudizio1"_qs, GIUDIZ1);
    if (!GIUDIZ2.isEmpty())
        RigaStampa(righe, u"giudizio2"_qs, GIUDIZ2);
    if (!GIUDIZ1.isEmpty())
        RigaStampa(righe, u"giudizioCompleto"_qs, GIUDIZ2.isEmpty() ? GIUDIZ1 : GIUDIZ1 + u' ' + GIUDIZ2);
    if (!NOTE.isEmpty())
        RigaStampa(righe, u"note"_qs, NOTE);

    const DatiIntestatario intestatario = GetDatiIntestatario(false);
    RigaStampa(righe, u"nomeDottore"_qs, intestatario.nome);
    RigaStampa(righe, u"specializzazione"_qs, intestatario.qualifica);
    RigaStampa(righe, u"secondaRiga"_qs, intestatario.secondaRiga);
    const std::unique_ptr<TRL_Azienda> azienda = AziendaStampa(COD_AZI, db);
    RigaStampa(righe, u"nomeAzienda"_qs, azienda ? azienda->GetCorrente()->GetNOM_AZI() : QString());
    // A visit not found has no employee: its code 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    TR_Dipendente *d = dipendente ? dipendente->GetCorrente() : nullptr;
    QString datiDipendente;
    if (d) {
        RigaStampa(righe, u"nominativoDipendente"_qs, d->GetNOM_DIP());
        RigaStampa(righe, u"etaDipendente"_qs,
                   IsDataZero(d->GetDAT_NAS()) ? QString()
                                               : QString::number(CalcolaAnniTraDate(d->GetDAT_NAS(), Oggi())));
        RigaStampa(righe, u"mansioneDipendente"_qs, d->GetStoricoAllaData(dataVisita)->GetDescrizioniMansioni());
        datiDipendente = d->GetNOM_DIP() + u" nato a "_qs + d->GetCOM_NAS() + u" ("_qs + d->GetPRO_NAS() + u") "_qs
            + u" il "_qs + DataDocumento(d->GetDAT_NAS());
    }
    const QString firma = conVisita ? visita->GetFIRMA().trimmed() : QString();
    const QString comune = ComuneEmissione(comuneDottore, d);
    RigaStampa(righe, u"firmaDottore"_qs, core::TitolaDottore(firma, u"Dr. "_qs));
    RigaStampa(righe, u"comuneStampa"_qs, comune);
    RigaStampa(righe, u"dataStampa"_qs, DataDocumento(Oggi()));
    RigaStampa(righe, u"dataVisita"_qs, DataDocumento(dataVisita));
    if (!completo)
        return;
    RigaStampa(righe, u"datiDipendente"_qs, datiDipendente);
    RigaStampa(righe, u"datiMansione"_qs, conVisita ? visita->GetDescrizioneMansioni() : QString());
    RigaStampa(righe, u"dataLuogoVisita"_qs, DataEmissioneStampa(dataVisita) + u' ' + comune);
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firma);
    AggiungiRigaLogo(righe);
    righe << RigaIntestazione(intestatario);
}

} // namespace vorkan::records
