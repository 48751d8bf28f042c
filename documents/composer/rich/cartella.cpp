/*
 * Assembles a visit's medical record by calling the section writers in order; what is decided here
 * is which sections appear, in what sequence and with which flags. The overloads chain: one
 * creates the context, the next empties the document and opens an editor on it, the last does the
 * writing. The visit type selects the full or the shorter body, and both rejoin at the integrative
 * exams. The closing part then depends on whether the judgement is printed and on the San Marino
 * rules, which together settle where dates, signature lines and signature pictures go.
 */
#include "documents/composer/rich/cartella.h"

#include "core/base/notificatore.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/anamnesi.h"
#include "documents/composer/rich/certificato.h"
#include "documents/composer/rich/datioccupazionali.h"
#include "documents/composer/rich/esameobiettivo.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/composer/rich/intestazione.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/sezionistoria.h"
#include "documents/composer/rich/sezionivisita.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QTextDocument>

namespace vorkan::documents {

namespace {

// The addressee block of an envelope with a window.
void ScriviIndirizzoFinestrella(Editor &e, records::TR_Dipendente &dipendente, records::TR_Azienda &azienda,
                                bool risparmioInchiostro, bool stampaDatiStabilimento)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    // The same indent goes to the employee, company and plant lines, so that they stay aligned in
    // the window.
    const QString rientro = Spazi(93);
    RigheVuote(e, 3);
    // The indent is a run of its own in the normal style and leaves the paragraph open for the
    // name, which alone is bold italic.
    ScriviRiga(e, rientro, s.StileNormale, u"Georgia"_qs, Qt::black, false, J, 11);
    ScriviRiga(e, dipendente.GetNOM_DIP(), s.StileGrassettoCorsivo, u"Georgia"_qs, Qt::black, true, J, 11);
    ScriviValoreRientrato(e, azienda.GetNOM_AZI(), rientro, risparmioInchiostro);
    if (stampaDatiStabilimento)
        ScriviStabilimentoReparto(e, dipendente.GetCOD_REP(), rientro, s.StileCorsivo);
    RigheVuote(e, 4);
}

// "Visita Medica ..., effettuata il dd/mm/yyyy."
void ScriviRigaVisita(Editor &e, records::TR_Visita &visita, bool risparmioInchiostro)
{
    const StiliCarattere s = ImpostaStiliCarattere(risparmioInchiostro);
    // Title, words and date share one paragraph; the full stop is the run that ends it.
    ScriviTitoloVisita(e, visita, u"Verdana"_qs, risparmioInchiostro);
    RigaVerdana(e, u", effettuata il "_qs, s.StileNormale, false);
    RigaVerdana(e, DataDocumento(visita.GetDAT_VIS()), s.StileGrassetto, false, 10);
    RigaVerdana(e, u"."_qs, s.StileNormale, true);
}

// With the option off the result is a success, so callers test it the same way in both cases. The
// record asks for the picture once under the ordinary rules and twice under the San Marino ones,
// after each signature block.
[[nodiscard]] core::Esito FirmaAutografa(Editor &e, const OpzioniCartella &o, records::TR_Visita &visita)
{
    return o.stampaFirmaAutografa ? InserisciFirma(e, visita) : core::Esito::riuscito();
}

} // namespace

core::Esito ScriviCartella(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                           const OpzioniCartella &opzioni, QStringList &avvertimenti)
{
    // The context lasts for this call; a caller that already has one uses the overload below.
    ContestoComposizione contesto(records::DatabaseDi(visita));
    return ScriviCartella(documento, visita, tipoDocumento, opzioni, avvertimenti, contesto);
}

core::Esito ScriviCartella(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                           const OpzioniCartella &opzioni, QStringList &avvertimenti, ContestoComposizione &contesto)
{
    // Emptied here and not in the editor overload, which appends to what its editor already holds.
    documento.clear();
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviCartella(editor, visita, tipoDocumento, opzioni, avvertimenti);
    });
}

core::Esito ScriviCartella(Editor &e, records::TR_Visita &visita, int tipoDocumento, const OpzioniCartella &o,
                           QStringList &avvertimenti)
{
    const int tipoVisita = visita.GetTIP_VIS();
    // Tested before loading or writing anything. Type 1 takes the full body below, 2 and 3 the
    // shorter one; 0 or 4, for example, ends here.
    if (tipoVisita < 1 || tipoVisita > 3) {
        core::MostraMessaggio(kCartellaTipoVisitaNonValido, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return core::Esito::riuscito();
    }
    core::Database *db = records::DatabaseDi(visita);
    std::unique_ptr<records::TR_Dipendente> dipendente;
    std::unique_ptr<records::TR_Azienda> azienda;
    // The sections below dereference both records without testing them, so nothing may be written
    // before this has succeeded.
    if (core::Esito caricati = CaricaDipendenteAziendaVisita(db, visita, dipendente, azienda); !caricati)
        return caricati;
    const bool ri = o.risparmioInchiostro;
    // One reader of the visit is shared by the history and examination sections of either body.
    MembriVisita membri(visita);

    if (o.stampaLogo) {
        if (core::Esito esito = InserisciLogo(e); !esito)
            return esito;
    }
    OpzioniIntestazione intestazione;
    intestazione.stampaDatiMedico = true;
    intestazione.righeVuoteFinali = true;
    intestazione.sottoTipo = tipoVisita;
    intestazione.testoPeriodo = o.annoCartella;
    intestazione.riferimentoDLgs31 = o.normativaSanMarino;
    ScriviIntestazione(e, tipoDocumento, intestazione);

    if (o.bustaConFinestrella)
        ScriviIndirizzoFinestrella(e, *dipendente, *azienda, ri, o.stampaDatiStabilimento);
    ScriviRigaVisita(e, visita, ri);
    ScriviDatiGenerali(e, *azienda, *dipendente, true, ri, visita.GetDAT_VIS());
    if (tipoVisita == 1) {
        ScriviDatiOccupazionali(e, visita, *dipendente, o.stampaContrattoLavoro, o.normativaSanMarino, ri);
        ScriviAnamnesiLavorativa(e, visita, ri);
        ScriviAnamnesiFamiliare(e, membri, ri);
        ScriviAnamnesiPersonale(e, membri, *dipendente, false, o.stampaPresaVisione, o.dataOdierna,
                                o.normativaSanMarino, ri, true);
        // The one section that receives avvertimenti, so a visit of type 2 or 3 adds no warnings.
        ScriviProgrammaSorveglianza(e, visita, true, false, false, ri, ValoreOPuntini({}), avvertimenti);
        ScriviEsameObiettivo(e, membri, u"Esame  clinico  generale"_qs, ri, true, o.stampaNote);
    } else {
        ScriviDatiOccupazionaliPeriodica(e, visita, *dipendente, o.stampaContrattoLavoro, o.normativaSanMarino, ri);
        ContestoComposizione &c = e.Contesto();
        // Two independent installation switches lengthen the shorter body: this one adds family
        // and personal history, the next the other useful information. With both off, the
        // intercurrent history follows the occupational data directly.
        if (c.Variante(core::Interruttore::VarianteCartellaPeriodicaConAnamnesi)) {
            ScriviAnamnesiFamiliare(e, membri, ri);
            ScriviAnamnesiPersonale(e, membri, *dipendente, true, o.stampaPresaVisione, o.dataOdierna,
                                    o.normativaSanMarino, ri, false);
        }
        if (c.Variante(core::Interruttore::VarianteCartellaPeriodicaConAltreNotizie))
            ScriviAltreNotizieUtili(e, membri, ri);
        ScriviAnamnesiIntercorrente(e, membri, o.stampaPresaVisione, o.dataOdierna, o.normativaSanMarino, ri, true);
        ScriviEsameObiettivo(e, membri, u"E s a m e  O b i e t t i v o"_qs, ri, true, o.stampaNote);
    }
    ScriviEsamiIntegrativi(e, visita, false, o.daDataAccertamenti, o.aDataAccertamenti, true, ri, true);
    ScriviValutazioniConclusive(e, visita, ri);

    if (o.stampaDatiIdoneita) {
        OpzioniGiudizio g;
        // conSeguito makes GiudizioIdoneita go on, after the judgement, with date, optional
        // notices and the two signature lines. That is why the signature picture can follow the
        // call at once.
        g.conTitolo = g.siRitiene = g.conSeguito = true;
        g.femminile = dipendente->GetSessoMF() == 2;
        g.dataOdierna = o.dataOdierna;
        g.normativaSanMarino = o.normativaSanMarino;
        g.risparmioInchiostro = ri;
        g.conRicorso = o.inserisciRicorso;
        g.conConsenso = o.inserisciPrivacy;
        g.conDichiarazioni = o.inserisciDichiarazioni;
        g.conPromemoria = o.inserisciPromemoriaFineRapporto;
        GiudizioIdoneita(e, visita, g);
        if (core::Esito esito = FirmaAutografa(e, o, visita); !esito)
            return esito;
    }
    ScriviTrasmissioneDatore(e, visita, o.stampaTrasmissioneIdoneita, ri, false);
    // San Marino adds a separate doctor's signature after the transmission to the employer,
    // whether or not the judgement was printed above.
    if (o.normativaSanMarino) {
        ScriviFirmaMedicoVisita(e, true, true, ri, visita);
        if (core::Esito esito = FirmaAutografa(e, o, visita); !esito)
            return esito;
    }
    // Without the judgement nobody has yet written the print date and the worker's and doctor's
    // lines, so they are written here. Dropping the condition would print them twice when the
    // judgement is present.
    if (!o.stampaDatiIdoneita) {
        ScriviDataStampa(e, ri, o.dataOdierna);
        ScriviFirmeLavoratoreMedico(e, true, o.normativaSanMarino, ri, visita);
        if (core::Esito esito = FirmaAutografa(e, o, visita); !esito)
            return esito;
    }
    return core::Esito::riuscito();
}

} // namespace vorkan::documents
