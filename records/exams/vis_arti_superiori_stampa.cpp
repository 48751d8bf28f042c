// The bookmark values of the upper-limb questionnaire (document 70).
#include "records/exams/vis_arti_superiori.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "records/company/dipstorico.h"
#include "records/exams/questionario_stampa.h"

#include <vector>

namespace vorkan::records {

using namespace core;

namespace {

using RArti = TR_Vis_Arti_Superiori;

// One answer of the print and the rule of its lines.
struct Voce {
    enum Regola {
        Tri,              // the first key when 1, the second when 2
        Spunta,           // its key when ticked
        Lato,             // the first key for 1 or 3, the second for 2 or 3
        LatoSxDx,         // the same with the left's key first
        Testo,            // always, with the text
        Numero,           // always, with the number
        NumeroSeDato,     // with the number when not 0
        NumeroSeMaggiore, // with the number when above 0
    } regola;
    int RArti::*numero = nullptr;
    bool RArti::*spunta = nullptr;
    QString RArti::*testo = nullptr;
    const char16_t *chiave = nullptr;
    const char16_t *chiave2 = nullptr;
};

Voce Tri(int RArti::*m, const char16_t *si, const char16_t *no) { return {Voce::Tri, m, nullptr, nullptr, si, no}; }
Voce Spunta(bool RArti::*m, const char16_t *k) { return {Voce::Spunta, nullptr, m, nullptr, k, nullptr}; }
Voce Lato(int RArti::*m, const char16_t *dx, const char16_t *sx) { return {Voce::Lato, m, nullptr, nullptr, dx, sx}; }
Voce LatoSxDx(int RArti::*m, const char16_t *sx, const char16_t *dx)
{
    return {Voce::LatoSxDx, m, nullptr, nullptr, sx, dx};
}
Voce Testo(QString RArti::*m, const char16_t *k) { return {Voce::Testo, nullptr, nullptr, m, k, nullptr}; }
Voce Numero(int RArti::*m, const char16_t *k) { return {Voce::Numero, m, nullptr, nullptr, k, nullptr}; }
Voce NumeroSeDato(int RArti::*m, const char16_t *k) { return {Voce::NumeroSeDato, m, nullptr, nullptr, k, nullptr}; }
Voce NumeroSeMaggiore(int RArti::*m, const char16_t *k)
{
    return {Voce::NumeroSeMaggiore, m, nullptr, nullptr, k, nullptr};
}

// The answers in the order of the printed form: the fingers and the marks before the
// therapies of their group.
const std::vector<Voce> &VociStampa()
{
    // clang-format off
    static const std::vector<Voce> voci = {
        Tri(&RArti::SPA_DOLORI, u"spallaDoloriSi", u"spallaDoloriNo"),
        NumeroSeDato(&RArti::SPA_INIZIO, u"spallaAnnoInizio"),
        Spunta(&RArti::SPA_DX, u"spallaDestra"),
        Spunta(&RArti::SPA_SX, u"spallaSinistra"),
        Spunta(&RArti::SPA_FARMACI, u"spallaFarmaci"),
        Spunta(&RArti::SPA_FISIO, u"spallaFisioterapia"),
        Spunta(&RArti::SPA_VISOF, u"spallaVisitaOrtopedica"),
        Spunta(&RArti::SPA_RX, u"spallaRx"),
        Spunta(&RArti::SPA_ECORIS, u"spallaEcografica"),
        Lato(&RArti::SPA_DOL_MOV, u"spallaDoloreMovimentoDx", u"spallaDoloreMovimentoSx"),
        Lato(&RArti::SPA_DOL_RIP, u"spallaDoloreRiposoDx", u"spallaDoloreRiposoSx"),
        Spunta(&RArti::SPA_SP_DC, u"spallaDoloreContinuo"),
        Spunta(&RArti::SPA_SP_D1S, u"spallaDolore1Settimana"),
        Spunta(&RArti::SPA_SP_D1M, u"spallaDolore1Mese"),
        Spunta(&RArti::SPA_DIM_SN, u"spallaDisturbiMinoriSiNo"),
        Testo(&RArti::SPA_DIS_MIN, u"spallaDisturbiMinori"),
        Tri(&RArti::GOM_DOLORI, u"gomitoDoloriSi", u"gomitoDoloriNo"),
        NumeroSeDato(&RArti::GOM_INIZIO, u"gomitoAnnoInizio"),
        Spunta(&RArti::GOM_DX, u"gomitoDestra"),
        Spunta(&RArti::GOM_SX, u"gomitoSinistra"),
        Spunta(&RArti::GOM_FARMACI, u"gomitoFarmaci"),
        Spunta(&RArti::GOM_FISIO, u"gomitoFisioterapia"),
        Spunta(&RArti::GOM_VISOF, u"gomitoVisitaOrtopedica"),
        Spunta(&RArti::GOM_RX, u"gomitoRx"),
        Spunta(&RArti::GOM_ECORIS, u"gomitoEcografica"),
        Spunta(&RArti::GOM_EMG, u"gomitoEmg"),
        Lato(&RArti::GOM_DOL_PRE, u"gomitoDoloreSollevandoPesiDx", u"gomitoDoloreSollevandoPesiSx"),
        Lato(&RArti::GOM_DOL_RIP, u"gomitoDoloreRiposoDx", u"gomitoDoloreRiposoSx"),
        Spunta(&RArti::GOM_SP_DC, u"gomitoDoloreContinuo"),
        Spunta(&RArti::GOM_SP_D1S, u"gomitoDolore1Settimana"),
        Spunta(&RArti::GOM_SP_D1M, u"gomitoDolore1Mese"),
        Spunta(&RArti::GOM_DIM_SN, u"gomitoDisturbiMinoriSiNo"),
        Testo(&RArti::GOM_DIS_MIN, u"gomitoDisturbiMinori"),
        Tri(&RArti::POM_DOLORI, u"polsoManoDoloriSi", u"polsoManoDoloriNo"),
        NumeroSeDato(&RArti::POM_INIZIO, u"polsoManoAnnoInizio"),
        Spunta(&RArti::POM_SX_P, u"polsoManoSinistraPollice"),
        Spunta(&RArti::POM_SX_I, u"polsoManoSinistraIndice"),
        Spunta(&RArti::POM_SX_M, u"polsoManoSinistraMedio"),
        Spunta(&RArti::POM_SX_A, u"polsoManoSinistraAnulare"),
        Spunta(&RArti::POM_SX_G, u"polsoManoSinistraMignolo"),
        Spunta(&RArti::POM_DX_P, u"polsoManoDestraPollice"),
        Spunta(&RArti::POM_DX_I, u"polsoManoDestraIndice"),
        Spunta(&RArti::POM_DX_M, u"polsoManoDestraMedio"),
        Spunta(&RArti::POM_DX_A, u"polsoManoDestraAnulare"),
        Spunta(&RArti::POM_DX_G, u"polsoManoDestraMignolo"),
        Spunta(&RArti::POM_FARMACI, u"polsoManoFarmaci"),
        Spunta(&RArti::POM_FISIO, u"polsoManoFisioterapia"),
        Spunta(&RArti::POM_VISOF, u"polsoManoVisitaOrtopedica"),
        Spunta(&RArti::POM_RX, u"polsoManoRx"),
        Spunta(&RArti::POM_ECO, u"polsoManoEcografica"),
        Spunta(&RArti::POM_RIS, u"polsoManoRisonanza"),
        Spunta(&RArti::POM_EMG, u"polsoManoEmg"),
        Lato(&RArti::POM_DOL_PRE, u"polsoManoDolorePresaDx", u"polsoManoDolorePresaSx"),
        Lato(&RArti::POM_DOL_MOV, u"polsoManoDoloreMovimentiDx", u"polsoManoDoloreMovimentiSx"),
        Lato(&RArti::POM_DOL_RIP, u"polsoManoDoloreRiposoDx", u"polsoManoDoloreRiposoSx"),
        Lato(&RArti::POM_DOL_1DI, u"polsoManoDolore1DitoDx", u"polsoManoDolore1DitoSx"),
        Lato(&RArti::POM_DOL_ALD, u"polsoManoDoloreAltreDitaDx", u"polsoManoDoloreAltreDitaSx"),
        Lato(&RArti::POM_DOL_POL, u"polsoManoDolorePalmoDx", u"polsoManoDolorePalmoSx"),
        Lato(&RArti::POM_DOL_DOR, u"polsoManoDoloreDorsoDx", u"polsoManoDoloreDorsoSx"),
        Spunta(&RArti::POM_SP_DC, u"polsoManoDoloreContinuo"),
        Spunta(&RArti::POM_SP_D1S, u"polsoManoDolore1Settimana"),
        Spunta(&RArti::POM_SP_D1M, u"polsoManoDolore1Mese"),
        Spunta(&RArti::POM_DIM_SN, u"polsoManoDisturbiMinoriSiNo"),
        Testo(&RArti::POM_DIS_MIN, u"polsoManoDisturbiMinori"),
        Tri(&RArti::PAN_DOLORI, u"parestesieNotturneDoloriSi", u"parestesieNotturneDoloriNo"),
        Numero(&RArti::PAN_INIZIO, u"parestesieNotturneAnnoInizio"),
        Spunta(&RArti::PAN_SX_P, u"parestesieNotturneSinistraPollice"),
        Spunta(&RArti::PAN_SX_I, u"parestesieNotturneSinistraIndice"),
        Spunta(&RArti::PAN_SX_M, u"parestesieNotturneSinistraMedio"),
        Spunta(&RArti::PAN_SX_A, u"parestesieNotturneSinistraAnulare"),
        Spunta(&RArti::PAN_SX_G, u"parestesieNotturneSinistraMignolo"),
        Spunta(&RArti::PAN_DX_P, u"parestesieNotturneDestraPollice"),
        Spunta(&RArti::PAN_DX_I, u"parestesieNotturneDestraIndice"),
        Spunta(&RArti::PAN_DX_M, u"parestesieNotturneDestraMedio"),
        Spunta(&RArti::PAN_DX_A, u"parestesieNotturneDestraAnulare"),
        Spunta(&RArti::PAN_DX_G, u"parestesieNotturneDestraMignolo"),
        Spunta(&RArti::PAN_FARMACI, u"parestesieNotturneFarmaci"),
        Spunta(&RArti::PAN_FISIO, u"parestesieNotturneFisioterapia"),
        Spunta(&RArti::PAN_VISOF, u"parestesieNotturneVisitaOrtopedica"),
        Spunta(&RArti::PAN_NEURO, u"parestesieNotturneVisitaNeurologica"),
        Spunta(&RArti::PAN_ECO, u"parestesieNotturneEcografica"),
        Spunta(&RArti::PAN_EMG, u"parestesieNotturneEmg"),
        Lato(&RArti::PAN_BRACCIO, u"parestesieNotturneBraccioDx", u"parestesieNotturneBraccioSx"),
        Lato(&RArti::PAN_AVAM, u"parestesieNotturneAvambraccioDx", u"parestesieNotturneAvambraccioSx"),
        Lato(&RArti::PAN_MANO, u"parestesieNotturneManoDx", u"parestesieNotturneMAnoSx"),
        LatoSxDx(&RArti::PAN_M_10M, u"parestesieNotturneDoloreMeno10MinutiSx", u"parestesieNotturneDoloreMeno10MinutiDx"),
        LatoSxDx(&RArti::PAN_P_10M, u"parestesieNotturneDolorePiu10MinutiSx", u"parestesieNotturneDolorePiu10MinutiDx"),
        LatoSxDx(&RArti::PAN_D_SONNO, u"parestesieNotturneDuranteSonnoSx", u"parestesieNotturneDuranteSonnoDx"),
        LatoSxDx(&RArti::PAN_D_RISVE, u"parestesieNotturneRisveglioSx", u"parestesieNotturneRisveglioDx"),
        Spunta(&RArti::PAN_SP_TNOT, u"parestesieNotturneTutteNotti"),
        Spunta(&RArti::PAN_SP_1S, u"parestesieNotturne1s"),
        Spunta(&RArti::PAN_SP_1M, u"parestesieNotturne1m"),
        Spunta(&RArti::PAN_DIM_SN, u"parestesieNotturneDisturbiMinoriSiNo"),
        Testo(&RArti::PAN_DIS_MIN, u"parestesieNotturneDisturbiMinori"),
        Tri(&RArti::PAD_DOLORI, u"parestesieDiurneDoloriSi", u"parestesieDiurneDoloriNo"),
        Numero(&RArti::PAD_INIZIO, u"parestesieDiurneAnnoInizio"),
        Spunta(&RArti::PAD_SX_S, u"parestesieDiurneSinistraSpalla"),
        Spunta(&RArti::PAD_SX_G, u"parestesieDiurneSinistraGomito"),
        Spunta(&RArti::PAD_SX_P, u"parestesieDiurneSinistraPolso"),
        Spunta(&RArti::PAD_DX_S, u"parestesieDiurneDestraSpalla"),
        Spunta(&RArti::PAD_DX_G, u"parestesieDiurneDestraGomito"),
        Spunta(&RArti::PAD_DX_P, u"parestesieDiurneDestraPolso"),
        Spunta(&RArti::PAD_FARMACI, u"parestesieDiurneFarmaci"),
        Spunta(&RArti::PAD_FISIO, u"parestesieDiurneFisioterapia"),
        Spunta(&RArti::PAD_VISOF, u"parestesieDiurneVisitaOrtopedica"),
        Spunta(&RArti::PAD_NEURO, u"parestesieDiurneVisitaNeurologica"),
        Spunta(&RArti::PAD_ECO, u"parestesieDiurneEcografica"),
        Spunta(&RArti::PAD_EMG, u"parestesieDiurneEmg"),
        Lato(&RArti::PAD_BRACCIO, u"parestesieDiurneBraccioDx", u"parestesieDiurneBraccioSx"),
        Lato(&RArti::PAD_AVAM, u"parestesieDiurneAvambraccioDx", u"parestesieDiurneAvambraccioSx"),
        Lato(&RArti::PAD_MANO, u"parestesieDiurneManoDx", u"parestesieDiurneMAnoSx"),
        LatoSxDx(&RArti::PAD_M_10M, u"parestesieDiurneDoloreMeno10MinutiSx", u"parestesieDiurneDoloreMeno10MinutiDx"),
        LatoSxDx(&RArti::PAD_P_10M, u"parestesieDiurneDolorePiu10MinutiSx", u"parestesieDiurneDolorePiu10MinutiDx"),
        LatoSxDx(&RArti::PAD_BRA_SOL, u"parestesieDiurneBracciaSollevateSx", u"parestesieDiurneBracciaSollevateDx"),
        LatoSxDx(&RArti::PAD_APP_GOM, u"parestesieDiurneAppoggiandoGomitoSx", u"parestesieDiurneAppoggiandoGomitoDx"),
        LatoSxDx(&RArti::PAD_PRE_FOR, u"parestesieDiurnePresaForzaSx", u"parestesieDiurnePresaForzaDx"),
        Spunta(&RArti::PAN_SP_TGIO, u"parestesieDiurneTuttiGiorni"),
        Spunta(&RArti::PAD_SP_1S, u"parestesieDiurne1s"),
        Spunta(&RArti::PAD_SP_1M, u"parestesieDiurne1m"),
        Spunta(&RArti::PAD_DIM_SN, u"parestesieDiurneDisturbiMinoriSiNo"),
        Testo(&RArti::PAD_DIS_MIN, u"parestesieDiurneDisturbiMinori"),
        Tri(&RArti::ASL_DAS, u"assenzaLavoroSi", u"assenzaLavoroNo"),
        NumeroSeMaggiore(&RArti::ASL_GIO, u"assenzaLavoroGiorni"),
        Tri(&RArti::DIA_INT, u"diagnosiInteresseSi", u"diagnosiInteresseNo"),
        Tri(&RArti::DIA_SPA, u"diagnosiInteresseSpallaSi", u"diagnosiInteresseSpallaNo"),
        Testo(&RArti::DIA_SPA_Q, u"diagnosiInteresseSpallaQuando"),
        Testo(&RArti::DIA_SPA_N, u"diagnosiInteresseSpallaNote"),
        Tri(&RArti::DIA_GOM, u"diagnosiInteresseGomitoSi", u"diagnosiInteresseGomitoNo"),
        Testo(&RArti::DIA_GOM_Q, u"diagnosiInteresseGomitoQuando"),
        Testo(&RArti::DIA_GOM_N, u"diagnosiInteresseGomitoNote"),
        Tri(&RArti::DIA_PM_1, u"diagnosiInteressePolsoMano1Si", u"diagnosiInteressePolsoMano1No"),
        Testo(&RArti::DIA_PM_1Q, u"diagnosiInteressePolsoMano1Quando"),
        Testo(&RArti::DIA_PM_1N, u"diagnosiInteressePolsoMano1Note"),
        Tri(&RArti::DIA_PM_2, u"diagnosiInteressePolsoMano2Si", u"diagnosiInteressePolsoMano2No"),
        Testo(&RArti::DIA_PM_2Q, u"diagnosiInteressePolsoMano2Quando"),
        Testo(&RArti::DIA_PM_2N, u"diagnosiInteressePolsoMano2Note"),
        Tri(&RArti::TRA_SPA, u"traumiSpallaSi", u"traumiSpallaNo"),
        Testo(&RArti::TRA_SPA_Q, u"traumiSpallaQuando"),
        Testo(&RArti::TRA_SPA_N, u"traumiSpallaNote"),
        Tri(&RArti::TRA_GOM, u"traumiGomitoSi", u"traumiGomitoNo"),
        Testo(&RArti::TRA_GOM_Q, u"traumiGomitoQuando"),
        Testo(&RArti::TRA_GOM_N, u"traumiGomitoNote"),
        Tri(&RArti::TRA_PM_1, u"traumiPolsoManoSi", u"traumiPolsoManoNo"),
        Testo(&RArti::TRA_PM_1Q, u"traumiPolsoManoQuando"),
        Testo(&RArti::TRA_PM_1N, u"traumiPolsoManoNote"),
        Testo(&RArti::NOTE_OPER, u"noteOperative"),
        Testo(&RArti::CONCLUSIONI, u"conclusioni"),
    };
    // clang-format on
    return voci;
}

void Riga(QStringList &righe, const char16_t *chiave, const QString &valore)
{
    righe << QString::fromUtf16(chiave) + u'=' + valore;
}

void RigheVoce(QStringList &righe, const RArti &r, const Voce &v)
{
    const int n = v.numero ? r.*v.numero : 0;
    switch (v.regola) {
    case Voce::Tri:
        if (n == 1 || n == 2)
            Riga(righe, n == 1 ? v.chiave : v.chiave2, u"X"_qs);
        break;
    case Voce::Spunta:
        if (r.*v.spunta)
            Riga(righe, v.chiave, u"X"_qs);
        break;
    case Voce::Lato:
        if (n == 1 || n == 3)
            Riga(righe, v.chiave, u"X"_qs);
        if (n == 2 || n == 3)
            Riga(righe, v.chiave2, u"X"_qs);
        break;
    case Voce::LatoSxDx:
        if (n == 2 || n == 3)
            Riga(righe, v.chiave, u"X"_qs);
        if (n == 1 || n == 3)
            Riga(righe, v.chiave2, u"X"_qs);
        break;
    case Voce::Testo:
        Riga(righe, v.chiave, r.*v.testo);
        break;
    case Voce::Numero:
        Riga(righe, v.chiave, QString::number(n));
        break;
    case Voce::NumeroSeDato:
        if (n != 0)
            Riga(righe, v.chiave, QString::number(n));
        break;
    case Voce::NumeroSeMaggiore:
        if (n > 0)
            Riga(righe, v.chiave, QString::number(n));
        break;
    }
}

} // namespace

void TR_Vis_Arti_Superiori::ValoriStampa(bool comuneDottore, QStringList &righe)
{
    for (const Voce &v : VociStampa())
        RigheVoce(righe, *this, v);

    Database *db = GetDatabase();
    const DatiIntestatario intestatario = GetDatiIntestatario(false);
    Riga(righe, u"nomeDottore", intestatario.nome);
    Riga(righe, u"specializzazione", intestatario.qualifica);
    Riga(righe, u"secondaRiga", intestatario.secondaRiga);
    const std::unique_ptr<TRL_Azienda> azienda = AziendaStampa(COD_AZI, db);
    Riga(righe, u"nomeAzienda", azienda ? azienda->GetCorrente()->GetNOM_AZI() : QString());
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // A visit not found has no employee: its code 0 reads nothing.
    const std::unique_ptr<TRL_Dipendente> dipendente = DipendenteStampa(conVisita ? visita->GetCOD_DIP() : 0, db);
    TR_Dipendente *d = dipendente ? dipendente->GetCorrente() : nullptr;
    if (d) {
        if (const std::unique_ptr<TRL_Reparto> reparto = RepartoStampa(d->GetCOD_REP(), db))
            Riga(righe, u"nomeReparto", reparto->GetCorrente()->GetDES_REP());
        Riga(righe, u"cognomeDipendente", d->GetCOGNOME());
        Riga(righe, u"nomeDipendente", d->GetNOME());
        if (d->GetSESSO() != 0)
            Riga(righe, u"sessoDipendente",
                 d->GetSESSO() == 1 ? u"M"_qs : d->GetSESSO() == 2 ? u"F"_qs : QString());
        if (!d->GetCOM_NAS().isEmpty())
            Riga(righe, u"comuneProvinciaNascitaDipendente",
                 d->GetCOM_NAS() + (d->GetPRO_NAS().isEmpty() ? QString() : u" ("_qs + d->GetPRO_NAS() + u')'));
        if (!IsDataZero(d->GetDAT_NAS()))
            Riga(righe, u"dataNascitaDipendente", DataDocumento(d->GetDAT_NAS()));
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
    Riga(righe, u"comuneStampa", ComuneEmissione(comuneDottore, d));
    Riga(righe, u"dataStampa", DataDocumento(Oggi()));
}

} // namespace vorkan::records
