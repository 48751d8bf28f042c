// The bookmark values of the drug test (document 20) and of its sampling and consent
// record (document 69).
#include "records/exams/vis_test_droghe.h"

#include "core/base/conversioni.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "records/exams/esamestampa.h"
#include "records/exams/questionario_stampa.h"
#include "records/exams/stampa_visita.h"

namespace vorkan::records {

using namespace core;

namespace {

// The date of issue: today for a single print, by the run's choice for the quick print.
QString DataStampa(bool rapida, TR_Visita &visita)
{
    // Only the quick print reads the visit here; a single print takes today's date and ignores the
    // visit, so it can be dated even when no visit was found.
    return rapida ? DataEmissioneStampa(visita.GetDAT_VIS()) : DataDocumento(Oggi());
}

// The quick print's signature picture, logo and letterhead.
void AggiungiExtraRapida(QStringList &righe, const QString &firmatario, const DatiIntestatario &intestatario)
{
    righe << RigaImmagineFirma(u"immagineFirmaDottore="_qs, firmatario);
    AggiungiRigaLogo(righe);
    righe << RigaIntestazione(intestatario);
}

// Shared by both documents, so the doctor's four keys are the same in each. An empty signer still
// gives a line, "firmadottore=Dr. " with nothing after the title.
void AggiungiDottore(QStringList &righe, const DatiIntestatario &intestatario, const QString &firmatario)
{
    righe << u"nomedottore="_qs + intestatario.nome << u"specializzazione="_qs + intestatario.qualifica
          << u"secondariga="_qs + intestatario.secondaRiga << u"firmadottore=Dr. "_qs + firmatario;
}

} // namespace

void TR_Vis_Test_Droghe::ValoriStampa(bool comuneDottore, QStringList &righe, bool rapida)
{
    // Ties each result field to the stem of its keys through a pointer to member, so one loop
    // serves all the substances. A new substance needs a row here and its keys in the document:
    // for mdma they are mdma_negativo, mdma_positivo and mdma_descrizione.
    static const struct {
        int TR_Vis_Test_Droghe::*esito;
        const char *prefisso;
    } kSostanze[] = {
        {&TR_Vis_Test_Droghe::m_T_MDMA, "mdma"}, {&TR_Vis_Test_Droghe::m_T_OPI, "opi"},
        {&TR_Vis_Test_Droghe::m_T_MTD, "mtd"},   {&TR_Vis_Test_Droghe::m_T_MET, "met"},
        {&TR_Vis_Test_Droghe::m_T_AMP, "amp"},   {&TR_Vis_Test_Droghe::m_T_COC, "coc"},
        {&TR_Vis_Test_Droghe::m_T_THC, "thc"},   {&TR_Vis_Test_Droghe::m_T_BUP, "bup"},
    };
    Database *db = GetDatabase();
    // The place number of a Campi() row decides where its line lands: place 1 goes out before the
    // substances, place 2 after them.
    RigheCampi(righe, *this, Campi(), 1);
    for (const auto &s : kSostanze) {
        const QString prefisso = QString::fromLatin1(s.prefisso);
        const int esito = this->*s.esito;
        // With m_T_OPI at 2 the loop gives opi_positivo=X and no opi_negativo line; a value other
        // than 1 and 2 ticks neither box.
        if (esito == 1)
            righe << prefisso + u"_negativo=X"_qs;
        else if (esito == 2)
            righe << prefisso + u"_positivo=X"_qs;
        // Written for each substance, ticked or not, so GetDescrizioneEsitoDroga also receives
        // values other than 1 and 2.
        righe << prefisso + u"_descrizione="_qs + GetDescrizioneEsitoDroga(esito);
    }
    RigheCampi(righe, *this, Campi(), 2);
    // With code 0 the key is left out altogether and GetMansioneDroghe is not called.
    if (m_MAN_DRO != 0)
        righe << u"mansioneDroghe="_qs + GetMansioneDroghe()->GetDESCRIZ();

    // A null list leaves the company's keys out. The record comes from the list, which is
    // destroyed at the end of this block, so the pointer must not be kept beyond it.
    if (const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(m_COD_AZI, db)) {
        const TR_Azienda *a = aziende->GetCorrente();
        righe << u"nome_azienda="_qs + a->GetNOM_AZI() << u"nome_azienda_2="_qs + a->GetNOM_AZI()
              << u"nomedottoreazienda="_qs + a->GetMED_LAV() << u"nomedottoreazienda2="_qs + a->GetMED_LAV();
    }
    TR_Visita *visita = GetVisita();
    // Code 0 stands for a visit not found. The object itself is used without a null test, here and
    // further down.
    const bool conVisita = visita->GetCOD_VIS() != 0;
    if (conVisita) {
        const QString data = DataDocumento(visita->GetDAT_VIS());
        righe << u"data_visita="_qs + data << u"data_visita_2="_qs + data
              << u"risultato_visita="_qs + visita->GetRisultato()->GetDESCRIZ();
        const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
        if (TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr) {
            // The history row is the one of the visit's date, not today's, so job, address and
            // identity document print as they stood at the visit.
            TR_Dip_Storico *storico = d->GetStoricoAllaData(visita->GetDAT_VIS());
            const QString luogo = ComuneEmissione(comuneDottore, d);
            // The quick print describes the employee by birth, the single print by residence.
            righe << u"dati_dipendente="_qs
                    + (rapida ? TestoNascitaDipendente(*d) : TestoResidenzaDipendente(*d, *storico))
                  << u"cognome_dipendente="_qs + d->GetCOGNOME() << u"nome_dipendente="_qs + d->GetNOME()
                  << u"sesso_dipendente="_qs + GetDescrizioneSesso(d->GetSessoMF())
                  << u"nominativo_dipendente="_qs + d->GetNOM_DIP() << u"nominativo_dipendente_2="_qs + d->GetNOM_DIP()
                  << u"mansione="_qs + storico->GetDescrizioniMansioni() << u"codice_fiscale="_qs + d->GetCOD_FIS()
                  << u"documento="_qs + storico->GetTipoDocumento()->GetDESCRIZ() + u' ' + storico->GetNUM_DOC()
                  << u"comune_residenza="_qs + storico->GetCOM_DIP() << u"provincia_residenza="_qs + storico->GetPRO_DIP()
                  << u"indirizzo="_qs + storico->GetIND_DIP() << u"luogo_visita="_qs + luogo
                  << u"dataLuogoVisita="_qs + DataStampa(rapida, *visita) + u' ' + luogo;
        }
    }
    // A visit not found has no time.
    righe << u"ora_visita="_qs + (conVisita ? visita->GetORA_VIS() : QString());
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    // Trimmed, so a signature made of blanks counts as none.
    const QString firmatario = conVisita ? visita->GetFIRMA().trimmed() : QString();
    AggiungiDottore(righe, intestatario, firmatario);
    if (rapida)
        AggiungiExtraRapida(righe, firmatario, intestatario);
}

void TR_Vis_Test_Droghe::ValoriStampaVerbale(bool comuneDottore, QStringList &righe, bool rapida)
{
    Database *db = GetDatabase();
    if (const std::unique_ptr<TRL_Azienda> aziende = AziendaStampa(m_COD_AZI, db))
        righe << u"nome_azienda="_qs + aziende->GetCorrente()->GetNOM_AZI();
    TR_Visita *visita = GetVisita();
    const bool conVisita = visita->GetCOD_VIS() != 0;
    // Declared outside the block because the closing datiStampa line needs it; it stays empty when
    // the visit or the employee is not found.
    QString luogo;
    if (conVisita) {
        righe << u"data_visita="_qs + DataDocumento(visita->GetDAT_VIS());
        const std::unique_ptr<TRL_Dipendente> dipendenti = DipendenteStampa(visita->GetCOD_DIP(), db);
        if (TR_Dipendente *d = dipendenti ? dipendenti->GetCorrente() : nullptr) {
            TR_Dip_Storico *storico = d->GetStoricoAllaData(visita->GetDAT_VIS());
            luogo = ComuneEmissione(comuneDottore, d);
            // Residence serves both the quick and the single print here, unlike in ValoriStampa.
            righe << u"dati_dipendente="_qs + TestoResidenzaDipendente(*d, *storico)
                  << u"cognome_dipendente="_qs + d->GetCOGNOME() << u"nome_dipendente="_qs + d->GetNOME()
                  << u"data_nascita_dipendente="_qs + DataDocumento(d->GetDAT_NAS())
                  << u"luogo_nascita_dipendente="_qs + d->GetCOM_NAS()
                  << u"indirizzo_dipendente="_qs + storico->GetIND_DIP()
                  << u"cap_residenza_dipendente="_qs + storico->GetCAP_DIP()
                  << u"comune_residenza_dipendente="_qs + storico->GetCOM_DIP()
                  << u"provincia_residenza_dipendente="_qs + storico->GetPRO_DIP()
                  << u"codice_dipendente="_qs + QString::number(visita->GetCOD_DIP())
                  << u"mansione="_qs + storico->GetDescrizioniMansioni() << u"luogo_visita="_qs + luogo;
        }
    }
    // These two come from the test record itself, so they are written with or without a visit.
    righe << u"farmaciSettimanaPrecedente="_qs + m_FARMACI << u"dichiarazioniDipendente="_qs + m_DICHIAR;
    const DatiIntestatario intestatario = GetDatiIntestatario(true);
    const QString firmatario = conVisita ? visita->GetFIRMA().trimmed() : QString();
    AggiungiDottore(righe, intestatario, firmatario);
    // With the town "Roma" the line begins "datiStampa=Roma lì " and ends with the date.
    righe << u"datiStampa="_qs + luogo + u" lì "_qs + DataStampa(rapida, *visita);
    if (rapida)
        AggiungiExtraRapida(righe, firmatario, intestatario);
}

} // namespace vorkan::records
