// The bookmark values of the upper-limb questionnaire (document 70).
#include "records/exams/vis_arti_superiori.h"

#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "records/company/dipstorico.h"
#include "records/exams/questionario_stampa.h"

#include <vector>

namespace vorkan::records {

using namespace core;

namespace {

using R = TR_Vis_Arti_Superiori;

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
    int R::*numero = nullptr;
    bool R::*spunta = nullptr;
    QString R::*testo = nullptr;
    const char16_t *chiave = nullptr;
    const char16_t *chiave2 = nullptr;
};

Voce Tri(int R::*m, const char16_t *si, const char16_t *no) { return {Voce::Tri, m, nullptr, nullptr, si, no}; }
Voce Spunta(bool R::*m, const char16_t *k) { return {Voce::Spunta, nullptr, m, nullptr, k, nullptr}; }
Voce Lato(int R::*m, const char16_t *dx, const char16_t *sx) { return {Voce::Lato, m, nullptr, nullptr, dx, sx}; }
Voce LatoSxDx(int R::*m, const char16_t *sx, const char16_t *dx)
{
    return {Voce::LatoSxDx, m, nullptr, nullptr, sx, dx};
}
Voce Testo(QString R::*m, const char16_t *k) { return {Voce::Testo, nullptr, nullptr, m, k, nullptr}; }
Voce Numero(int R::*m, const char16_t *k) { return {Voce::Numero, m, nullptr, nullptr, k, nullptr}; }
Voce NumeroSeDato(int R::*m, const char16_t *k) { return {Voce::NumeroSeDato, m, nullptr, nullptr, k, nullptr}; }
Voce NumeroSeMaggiore(int R::*m, const char16_t *k)
{
    return {Voce::NumeroSeMaggiore, m, nullptr, nullptr, k, nullptr};
}

// The answers in the order of the printed form: the fingers and the marks before the
// therapies of their group.
const std::vector<Voce> &VociStampa()
{
    // clang-format off
    static const std::vector<Voce> voci = {
        Tri(&R::SPA_DOLORI, u"spallaDoloriSi", u"spallaDoloriNo"),
        NumeroSeDato(&R::SPA_INIZIO, u"spallaAnnoInizio"),
        Spunta(&R::SPA_DX, u"spallaDestra"),
        Spunta(&R::SPA_SX, u"spallaSinistra"),
        Spunta(&R::SPA_FARMACI, u"spallaFarmaci"),
        Spunta(&R::SPA_FISIO, u"spallaFisioterapia"),
        Spunta(&R::SPA_VISOF, u"spallaVisitaOrtopedica"),
        Spunta(&R::SPA_RX, u"spallaRx"),
        Spunta(&R::SPA_ECORIS, u"spallaEcografica"),
        Lato(&R::SPA_DOL_MOV, u"spallaDoloreMovimentoDx", u"spallaDoloreMovimentoSx"),
        Lato(&R::SPA_DOL_RIP, u"spallaDoloreRiposoDx", u"spallaDoloreRiposoSx"),
        Spunta(&R::SPA_SP_DC, u"spallaDoloreContinuo"),
        Spunta(&R::SPA_SP_D1S, u"spallaDolore1Settimana"),
        Spunta(&R::SPA_SP_D1M, u"spallaDolore1Mese"),
        Spunta(&R::SPA_DIM_SN, u"spallaDisturbiMinoriSiNo"),
        Testo(&R::SPA_DIS_MIN, u"spallaDisturbiMinori"),
        Tri(&R::GOM_DOLORI, u"gomitoDoloriSi", u"gomitoDoloriNo"),
        NumeroSeDato(&R::GOM_INIZIO, u"gomitoAnnoInizio"),
        Spunta(&R::GOM_DX, u"gomitoDestra"),
        Spunta(&R::GOM_SX, u"gomitoSinistra"),
        Spunta(&R::GOM_FARMACI, u"gomitoFarmaci"),
        Spunta(&R::GOM_FISIO, u"gomitoFisioterapia"),
        Spunta(&R::GOM_VISOF, u"gomitoVisitaOrtopedica"),
        Spunta(&R::GOM_RX, u"gomitoRx"),
        Spunta(&R::GOM_ECORIS, u"gomitoEcografica"),
        Spunta(&R::GOM_EMG, u"gomitoEmg"),
        Lato(&R::GOM_DOL_PRE, u"gomitoDoloreSollevandoPesiDx", u"gomitoDoloreSollevandoPesiSx"),
        Lato(&R::GOM_DOL_RIP, u"gomitoDoloreRiposoDx", u"gomitoDoloreRiposoSx"),
        Spunta(&R::GOM_SP_DC, u"gomitoDoloreContinuo"),
        Spunta(&R::GOM_SP_D1S, u"gomitoDolore1Settimana"),
        Spunta(&R::GOM_SP_D1M, u"gomitoDolore1Mese"),
        Spunta(&R::GOM_DIM_SN, u"gomitoDisturbiMinoriSiNo"),
        Testo(&R::GOM_DIS_MIN, u"gomitoDisturbiMinori"),
        Tri(&R::POM_DOLORI, u"polsoManoDoloriSi", u"polsoManoDoloriNo"),
        NumeroSeDato(&R::POM_INIZIO, u"polsoManoAnnoInizio"),
        Spunta(&R::POM_SX_P, u"polsoManoSinistraPollice"),
        Spunta(&R::POM_SX_I, u"polsoManoSinistraIndice"),
        Spunta(&R::POM_SX_M, u"polsoManoSinistraMedio"),
        Spunta(&R::POM_SX_A, u"polsoManoSinistraAnulare"),
        Spunta(&R::POM_SX_G, u"polsoManoSinistraMignolo"),
        Spunta(&R::POM_DX_P, u"polsoManoDestraPollice"),
        Spunta(&R::POM_DX_I, u"polsoManoDestraIndice"),
        Spunta(&R::POM_DX_M, u"polsoManoDestraMedio"),
        Spunta(&R::POM_DX_A, u"polsoManoDestraAnulare"),
        Spunta(&R::POM_DX_G, u"polsoManoDestraMignolo"),
        Spunta(&R::POM_FARMACI, u"polsoManoFarmaci"),
        Spunta(&R::POM_FISIO, u"polsoManoFisioterapia"),
        Spunta(&R::POM_VISOF, u"polsoManoVisitaOrtopedica"),
        Spunta(&R::POM_RX, u"polsoManoRx"),
        Spunta(&R::POM_ECO, u"polsoManoEcografica"),
        Spunta(&R::POM_RIS, u"polsoManoRisonanza"),
        Spunta(&R::POM_EMG, u"polsoManoEmg"),
        Lato(&R::POM_DOL_PRE, u"polsoManoDolorePresaDx", u"polsoManoDolorePresaSx"),
        Lato(&R::POM_DOL_MOV, u"polsoManoDoloreMovimentiDx", u"polsoManoDoloreMovimentiSx"),
        Lato(&R::POM_DOL_RIP, u"polsoManoDoloreRiposoDx", u"polsoManoDoloreRiposoSx"),
        Lato(&R::POM_DOL_1DI, u"polsoManoDolore1DitoDx", u"polsoManoDolore1DitoSx"),
        Lato(&R::POM_DOL_ALD, u"polsoManoDoloreAltreDitaDx", u"polsoManoDoloreAltreDitaSx"),
        Lato(&R::POM_DOL_POL, u"polsoManoDolorePalmoDx", u"polsoManoDolorePalmoSx"),
        Lato(&R::POM_DOL_DOR, u"polsoManoDoloreDorsoDx", u"polsoManoDoloreDorsoSx"),
        Spunta(&R::POM_SP_DC, u"polsoManoDoloreContinuo"),
        Spunta(&R::POM_SP_D1S, u"polsoManoDolore1Settimana"),
        Spunta(&R::POM_SP_D1M, u"polsoManoDolore1Mese"),
        Spunta(&R::POM_DIM_SN, u"polsoManoDisturbiMinoriSiNo"),
        Testo(&R::POM_DIS_MIN, u"polsoManoDisturbiMinori"),
        Tri(&R::PAN_DOLORI, u"parestesieNotturneDoloriSi", u"parestesieNotturneDoloriNo"),
        Numero(&R::PAN_INIZIO, u"parestesieNotturneAnnoInizio"),
        Spunta(&R::PAN_SX_P, u"parestesieNotturneSinistraPollice"),
        Spunta(&R::PAN_SX_I, u"parestesieNotturneSinistraIndice"),
        Spunta(&R::PAN_SX_M, u"parestesieNotturneSinistraMedio"),
        Spunta(&R::PAN_SX_A, u"parestesieNotturneSinistraAnulare"),
        Spunta(&R::PAN_SX_G, u"parestesieNotturneSinistraMignolo"),
        Spunta(&R::PAN_DX_P, u"parestesieNotturneDestraPollice"),
        Spunta(&R::PAN_DX_I, u"parestesieNotturneDestraIndice"),
        Spunta(&R::PAN_DX_M, u"parestesieNotturneDestraMedio"),
        Spunta(&R::PAN_DX_A, u"parestesieNotturneDestraAnulare"),
        Spunta(&R::PAN_DX_G, u"parestesieNotturneDestraMignolo"),
        Spunta(&R::PAN_FARMACI, u"parestesieNotturneFarmaci"),
        Spunta(&R::PAN_FISIO, u"parestesieNotturneFisioterapia"),
        Spunta(&R::PAN_VISOF, u"parestesieNotturneVisitaOrtopedica"),
        Spunta(&R::PAN_NEURO, u"parestesieNotturneVisitaNeurologica"),
        Spunta(&R::PAN_ECO, u"parestesieNotturneEcografica"),
        Spunta(&R::PAN_EMG, u"parestesieNotturneEmg"),
        Lato(&R::PAN_BRACCIO, u"parestesieNotturneBraccioDx", u"parestesieNotturneBraccioSx"),
        Lato(&R::PAN_AVAM, u"parestesieNotturneAvambraccioDx", u"parestesieNotturneAvambraccioSx"),
        Lato(&R::PAN_MANO, u"parestesieNotturneManoDx", u"parestesieNotturneMAnoSx"),
        LatoSxDx(&R::PAN_M_10M, u"parestesieNotturneDoloreMeno10MinutiSx", u"parestesieNotturneDoloreMeno10MinutiDx"),
        LatoSxDx(&R::PAN_P_10M, u"parestesieNotturneDolorePiu10MinutiSx", u"parestesieNotturneDolorePiu10MinutiDx"),
        LatoSxDx(&R::PAN_D_SONNO, u"parestesieNotturneDuranteSonnoSx", u"parestesieNotturneDuranteSonnoDx"),
        LatoSxDx(&R::PAN_D_RISVE, u"parestesieNotturneRisveglioSx", u"parestesieNotturneRisveglioDx"),
        Spunta(&R::PAN_SP_TNOT, u"parestesieNotturneTutteNotti"),
        Spunta(&R::PAN_SP_1S, u"parestesieNotturne1s"),
        Spunta(&R::PAN_SP_1M, u"parestesieNotturne1m"),
        Spunta(&R::PAN_DIM_SN, u"parestesieNotturneDisturbiMinoriSiNo"),
        Testo(&R::PAN_DIS_MIN, u"parestesieNotturneDisturbiMinori"),
        Tri(&R::PAD_DOLORI, u"parestesieDiurneDoloriSi", u"parestesieDiurneDoloriNo"),
        Numero(&R::PAD_INIZIO, u"parestesieDiurneAnnoInizio"),
        Spunta(&R::PAD_SX_S, u"parestesieDiurneSinistraSpalla"),
        Spunta(&R::PAD_SX_G, u"parestesieDiurneSinistraGomito"),
        Spunta(&R::PAD_SX_P, u"parestesieDiurneSinistraPolso"),
        Spunta(&R::PAD_DX_S, u"parestesieDiurneDestraSpalla"),
        Spunta(&R::PAD_DX_G, u"parestesieDiurneDestraGomito"),
        Spunta(&R::PAD_DX_P, u"parestesieDiurneDestraPolso"),
        Spunta(&R::PAD_FARMACI, u"parestesieDiurneFarmaci"),
        Spunta(&R::PAD_FISIO, u"parestesieDiurneFisioterapia"),
        Spunta(&R::PAD_VISOF, u"parestesieDiurneVisitaOrtopedica"),
        Spunta(&R::PAD_NEURO, u"parestesieDiurneVisitaNeurologica"),
        Spunta(&R::PAD_ECO, u"parestesieDiurneEcografica"),
        Spunta(&R::PAD_EMG, u"parestesieDiurneEmg"),
        Lato(&R::PAD_BRACCIO, u"parestesieDiurneBraccioDx", u"parestesieDiurneBraccioSx"),
        Lato(&R::PAD_AVAM, u"parestesieDiurneAvambraccioDx", u"parestesieDiurneAvambraccioSx"),
        Lato(&R::PAD_MANO, u"parestesieDiurneManoDx", u"parestesieDiurneMAnoSx"),
        LatoSxDx(&R::PAD_M_10M, u"parestesieDiurneDoloreMeno10MinutiSx", u"parestesieDiurneDoloreMeno10MinutiDx"),
        LatoSxDx(&R::PAD_P_10M, u"parestesieDiurneDolorePiu10MinutiSx", u"parestesieDiurneDolorePiu10MinutiDx"),
        LatoSxDx(&R::PAD_BRA_SOL, u"parestesieDiurneBracciaSollevateSx", u"parestesieDiurneBracciaSollevateDx"),
        LatoSxDx(&R::PAD_APP_GOM, u"parestesieDiurneAppoggiandoGomitoSx", u"parestesieDiurneAppoggiandoGomitoDx"),
        LatoSxDx(&R::PAD_PRE_FOR, u"parestesieDiurnePresaForzaSx", u"parestesieDiurnePresaForzaDx"),
        Spunta(&R::PAN_SP_TGIO, u"parestesieDiurneTuttiGiorni"),
        Spunta(&R::PAD_SP_1S, u"parestesieDiurne1s"),
        Spunta(&R::PAD_SP_1M, u"parestesieDiurne1m"),
        Spunta(&R::PAD_DIM_SN, u"parestesieDiurneDisturbiMinoriSiNo"),
        Testo(&R::PAD_DIS_MIN, u"parestesieDiurneDisturbiMinori"),
        Tri(&R::ASL_DAS, u"assenzaLavoroSi", u"assenzaLavoroNo"),
        NumeroSeMaggiore(&R::ASL_GIO, u"assenzaLavoroGiorni"),
        Tri(&R::DIA_INT, u"diagnosiInteresseSi", u"diagnosiInteresseNo"),
        Tri(&R::DIA_SPA, u"diagnosiInteresseSpallaSi", u"diagnosiInteresseSpallaNo"),
        Testo(&R::DIA_SPA_Q, u"diagnosiInteresseSpallaQuando"),
        Testo(&R::DIA_SPA_N, u"diagnosiInteresseSpallaNote"),
        Tri(&R::DIA_GOM, u"diagnosiInteresseGomitoSi", u"diagnosiInteresseGomitoNo"),
        Testo(&R::DIA_GOM_Q, u"diagnosiInteresseGomitoQuando"),
        Testo(&R::DIA_GOM_N, u"diagnosiInteresseGomitoNote"),
        Tri(&R::DIA_PM_1, u"diagnosiInteressePolsoMano1Si", u"diagnosiInteressePolsoMano1No"),
        Testo(&R::DIA_PM_1Q, u"diagnosiInteressePolsoMano1Quando"),
        Testo(&R::DIA_PM_1N, u"diagnosiInteressePolsoMano1Note"),
        Tri(&R::DIA_PM_2, u"diagnosiInteressePolsoMano2Si", u"diagnosiInteressePolsoMano2No"),
        Testo(&R::DIA_PM_2Q, u"diagnosiInteressePolsoMano2Quando"),
        Testo(&R::DIA_PM_2N, u"diagnosiInteressePolsoMano2Note"),
        Tri(&R::TRA_SPA, u"traumiSpallaSi", u"traumiSpallaNo"),
        Testo(&R::TRA_SPA_Q, u"traumiSpallaQuando"),
        Testo(&R::TRA_SPA_N, u"traumiSpallaNote"),
        Tri(&R::TRA_GOM, u"traumiGomitoSi", u"traumiGomitoNo"),
        Testo(&R::TRA_GOM_Q, u"traumiGomitoQuando"),
        Testo(&R::TRA_GOM_N, u"traumiGomitoNote"),
        Tri(&R::TRA_PM_1, u"traumiPolsoManoSi", u"traumiPolsoManoNo"),
        Testo(&R::TRA_PM_1Q, u"traumiPolsoManoQuando"),
        Testo(&R::TRA_PM_1N, u"traumiPolsoManoNote"),
        Testo(&R::NOTE_OPER, u"noteOperative"),
        Testo(&R::CONCLUSIONI, u"conclusioni"),
    };
    // clang-format on
    return voci;
}

void Riga(QStringList &righe, const char16_t *chiave, const QString &valore)
{
    righe << QString::fromUtf16(chiave) + u'=' + valore;
}

void RigheVoce(QStringList &righe, const R &r, const Voce &v)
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
    Riga(righe, u"firmaDottore", u"Dr. "_qs + (conVisita ? visita->GetFIRMA().trimmed() : QString()));
    Riga(righe, u"comuneStampa", ComuneEmissione(comuneDottore, d));
    Riga(righe, u"dataStampa", DataDocumento(Oggi()));
}

} // namespace vorkan::records
