// The bookmark values of the drug-related medical visit (document 35).
#include "records/exams/vis_vismed_droghe.h"

#include "core/identity/impostazioni_installazione.h"
#include "core/identity/ricerche.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

namespace {

using RDroghe = TR_Vis_VisMed_Droghe;

struct CasellaSiNo {
    int RDroghe::*campo;
    const char *chiave; // the key before "_si=X" and "_no=X"
};

struct CasellaCodificata {
    int RDroghe::*campo;
    const char *righe[3]; // the lines of codes 1 to 3
};

} // namespace

void TR_Vis_VisMed_Droghe::ValoriStampa(bool comuneDottore, QStringList &righe)
{
    static const CasellaSiNo kSintomi[] = {
        {&RDroghe::m_NAUSEA, "nausea"},           {&RDroghe::m_VOMITO, "vomito"},
        {&RDroghe::m_INSONN, "insonnia"},         {&RDroghe::m_SONNOL, "sonnolenza"},
        {&RDroghe::m_ANSIA, "ansia"},             {&RDroghe::m_AGITAZ, "agitazione"},
        {&RDroghe::m_TABAGI, "tabagismo"},        {&RDroghe::m_SUDORA, "sudorazione"},
        {&RDroghe::m_ORRIPI, "orripilazione"},    {&RDroghe::m_APPETI, "appetito"},
        {&RDroghe::m_TUR_MNE, "turbemnesiche"},   {&RDroghe::m_PER_COL, "percezionecolori"},
        {&RDroghe::m_IGI_PER, "igienepersonale"}, {&RDroghe::m_APN_NOT, "apneenotturne"},
    };
    static const CasellaSiNo kSegni[] = {
        {&RDroghe::m_PRE_PIL, "presenzapilifera"}, {&RDroghe::m_MUC_IPE, "mucosaiperemica"},
        {&RDroghe::m_PER_SET, "perforazionesetto"}, {&RDroghe::m_ALITOSI, "alitosi"},
        {&RDroghe::m_CIC_N_C, "cicatricinonch"},   {&RDroghe::m_UST_BRU, "usionibruciature"},
        {&RDroghe::m_VENIPUN, "venipuntura"},      {&RDroghe::m_TATOO, "tatuaggi"},
        {&RDroghe::m_PIERCIN, "piercing"},         {&RDroghe::m_SPI_NEV, "spidernevi"},
        {&RDroghe::m_PUP_REA, "pupillereagenti"},  {&RDroghe::m_ISOCORI, "isocoriche"},
        {&RDroghe::m_ANISOCO, "anisocoriche"},     {&RDroghe::m_MIOSI, "miosi"},
        {&RDroghe::m_MIDRIAS, "midriasi"},         {&RDroghe::m_IPE_CON, "iperemia"},
    };
    static const CasellaCodificata kNeurologici[] = {
        {&RDroghe::m_ROT, {"rot_presenti=X", "rot_assenti=X", "rot_deboli=X"}},
        {&RDroghe::m_ROMBERG, {"romberg_negativo=X", "romberg_posistivo=X"}},
        {&RDroghe::m_LINGUAG,
         {"linguaggionormale_normale=X", "linguaggionormale_alterato=X", "linguaggionormale_impastato=X"}},
        {&RDroghe::m_PR_IN_N, {"provaindicenaso_riuscita=X", "provaindicenaso_fallita=X", "provaindicenaso_dubbia=X"}},
        {&RDroghe::m_MARCIA, {"marcia_sicura=X", "marcia_incerta=X"}},
        {&RDroghe::m_ACROMET, {"acrotremori_assenti=X", "acrotremori_presenti=X"}},
        {&RDroghe::m_OR_SP_T, {"orientamentospaziotemporale_normale=X", "orientamentospaziotemporale_alterato=X"}},
        {&RDroghe::m_SENSORI, {"sensorio_integro=X", "sensorio_alterato=X"}},
    };
    static const char *const kTipiAccertamento[] = {
        "tipoaccertamento_preventivo=X",      "tipoaccertamento_periodico=X",
        "tipoaccertamento_ragionevole_dubbio=X", "tipoaccertamento_dopo_incidente=X",
        "tipoaccertamento_follow_up=X",       "tipoaccertamento_post_sospensione=X",
    };
    // An answer never given ticks neither box: the record must not say "no" for it.
    const auto siNo = [&](const CasellaSiNo &s) {
        const int risposta = this->*s.campo;
        if (risposta == 1 || risposta == 2)
            righe << QString::fromLatin1(s.chiave) + (risposta == 1 ? u"_si=X"_qs : u"_no=X"_qs);
    };
    Database *db = GetDatabase();

    if (m_TIP_ACC >= 1 && m_TIP_ACC <= 6)
        righe << QString::fromLatin1(kTipiAccertamento[m_TIP_ACC - 1]);
    righe << u"ps_accessi="_qs + (m_PS_ACC == 1 ? u"Sì"_qs : m_PS_ACC == 2 ? u"No"_qs : QString());
    righe << u"ps_motivi="_qs + m_PS_MOT << u"ricoveri="_qs + m_RICOVERI << u"assenze_malattia="_qs + m_ASS_MAL
          << u"infortuni="_qs + m_INFORT << u"ritiro_patente="_qs + m_RIT_PAT
          << u"documentazione_sanitaria="_qs + m_DOC_SAN << u"segnalazioni="_qs + m_SEGNAL;
    for (const CasellaSiNo &s : kSintomi)
        siNo(s);
    righe << u"note_vmt="_qs + m_NOT_VMT << u"terapie_psicofarmacologiche="_qs + m_TER_FAR;
    for (const CasellaSiNo &s : kSegni)
        siNo(s);
    for (const CasellaCodificata &c : kNeurologici) {
        const int codice = this->*c.campo;
        if (codice >= 1 && codice <= 3 && c.righe[codice - 1])
            righe << QString::fromLatin1(c.righe[codice - 1]);
    }

    const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(m_COD_AZI, db);
    TR_Azienda *azienda = aziende ? aziende->GetCorrente() : nullptr;
    if (azienda)
        righe << u"nome_azienda="_qs + azienda->GetNOM_AZI();
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    if (conVisita) {
        righe << u"data_visita="_qs + DataDocumento(visita->GetDAT_VIS())
              << u"risultato_visita="_qs + visita->GetRisultato()->GetDESCRIZ();
        const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
        if (TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr) {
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
    righe << u"nomedottore="_qs + intestatario.nome << u"specializzazione="_qs + intestatario.qualifica
          << u"secondariga="_qs + intestatario.secondaRiga
          << u"firmadottore=Dr. "_qs + (conVisita ? visita->GetFIRMA().trimmed() : QString());
}

} // namespace vorkan::records
