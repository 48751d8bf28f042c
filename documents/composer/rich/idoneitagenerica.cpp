/*
 * Writes a fitness certificate as a letter to the company: the address, one long sentence about
 * the worker, the day's exams, the outcome, then the optional paragraphs and the signatures. The
 * stored judgement is checked before ApriLettera, which fills the frame (styles, company,
 * employee, San Marino flag) that the later steps read. Text goes to the Editor in reading order,
 * so the order of the calls is the layout. Whether the visit provides for drug checks changes the
 * wording in three places: the kind of check, the time to the next visit and the appeal.
 */
#include "documents/composer/rich/idoneitagenerica.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/rich/certificato.h"
#include "documents/composer/rich/righeverdana.h"
#include "documents/composer/testibase.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_vismed_droghe.h"

#include <QTextDocument>

namespace vorkan::documents {

namespace {

// A stored judgement other than plain fitness; none stored is not one.
bool GiudizioNonIdoneo(records::TR_Visita &visita)
{
    // Code 0 means that no judgement is stored, so the description is not even looked up and the
    // certificate goes ahead.
    if (visita.GetIDONEIT() == 0)
        return false;
    // A code whose description is blank counts as no judgement too. Otherwise the text must
    // convert to 1: any other result makes the visit unfit for this certificate.
    const QString testo = DescrizioneVoce(visita.GetIdoneita()).trimmed();
    return !testo.isEmpty() && core::ConvertiTestoIdoneita(testo) != 1;
}

// The exam types of the employee's visits at that company on the visit's day, the visit's
// own included.
QStringList EsamiDelGiorno(records::TR_Visita &visita)
{
    // Both ends of the date range are the visit's own day, so the filter spans a single day for
    // one worker at one company.
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    filtro.SetCOD_DIP(visita.GetCOD_DIP());
    filtro.SetDAT_VIS_DA(visita.GetDAT_VIS());
    filtro.SetDAT_VIS_A(visita.GetDAT_VIS());
    records::TRL_Visita visite(records::DatabaseDi(visita));
    QStringList esami;
    // A failed load gives an empty list, and the certificate then has no exam lines.
    if (!visite.Carica(filtro, {}, false, false))
        return esami;
    for (int i = 0; i < visite.Conta(); ++i)
        esami.append(DescrizioneVoce(visite.Elemento(i)->GetEsame()));
    return esami;
}

// The drug-check wording wins over the San Marino one: with both flags true the text gives 10 days
// to ask for a revision, not the 30 days of the two appeals.
QString TestoRicorso(bool droghe, bool sanMarino)
{
    if (droghe)
        return u"La revisione del risultato dovrà essere richiesta entro 10 giorni dalla comunicazione dell'esito di "
               "cui sopra. (Art. 5 lettera c) procedure accertative I livello - 99/cu 30/10/2007)."_qs;
    if (sanMarino)
        return u"Avverso i giudizi è ammesso ricorso all'UOS Medicina e Igiene del Lavoro, ai sensi del comma c "
               "dell'art. 17 del DLgs 31/98 entro il termine di 30 giorni dalla data di comunicazione del giudizio."_qs;
    return u"Avverso il parere del medico competente è ammesso ricorso entro 30 gg. dalla data di comunicazione del  "
           "giudizio medesimo all'organo di vigilanza territorialmente competente ai sensi del comma 9 dell'art. 41 "
           "del D.Lgs 81/2008 e successive modifiche."_qs;
}

// The San Marino text is fixed and never asks for the doctors' clause. In the other one the clause
// sits between "diagnosi e cura," and " e riceve copia"; since the second piece brings its own
// space, an empty clause still reads correctly.
QString TestoConsenso(records::TR_Azienda &azienda, bool sanMarino)
{
    if (sanMarino)
        return u"Il lavoratore esprime il suo consenso e autorizza al trattamento dei dati personali."_qs;
    const QString dottori = ClausolaDottoriConsenso(azienda, u" il "_qs);
    return u"Il lavoratore, informato sui diritti e sui limiti di cui al GRPR 2016/679 concernente \"La protezione dei "
           "dati\", esprime il suo consenso e autorizza al trattamento dei dati personali, esclusivamente ai fini di "
           "diagnosi e cura,"_qs
        + dottori + u" e riceve copia della documentazione sanitaria."_qs;
}

// Printed in place of the worker's own job when mansioniTossicologiche is set. The hyphens are
// part of the text, as the entries are written as plain rows and not as a list.
const QString kMansioniTossicologiche[] = {
    u"- addetto alla guida di macchine di movimentazione terra e merci"_qs,
    u"- conducente di veicoli stradali per i quali è richiesto il possesso della patente di guida categoria C, D, E"_qs,
    u"- altre mansioni che comportano particolari rischi per la sicurezza, l'incolumità e la salute dei terzi "
    "(Allegato 1, commi 1,2 e 3, Conferenza Unificata del 30/10/2007)"_qs,
};

} // namespace

core::Esito ScriviIdoneitaGenerica(Editor &e, records::TR_Visita &visita, int tipoDocumento,
                                   const OpzioniIdoneitaGenerica &o)
{
    // Never certify fitness over a judgement that says otherwise.
    if (GiudizioNonIdoneo(visita)) {
        core::MostraMessaggio(kIdoneitaGenericaNonIdoneo, {core::mbOk}, core::TipoMessaggio::Informazioni);
        // The refusal returns success after the message, so the result alone does not tell a
        // caller whether a certificate was written.
        return core::Esito::riuscito();
    }
    // The references below point into this frame or to what it points to, so it must stay alive
    // until the end, and its pointers are followed only once ApriLettera has succeeded.
    CorniceLettera c;
    if (core::Esito esito = ApriLettera(e, visita, tipoDocumento, o, c); !esito)
        return esito;
    const StiliCarattere &s = c.stili;
    records::TR_Azienda &a = *c.azienda;
    records::TR_Dipendente &d = *c.dipendente;
    // Code 2 selects the feminine forms; any other value, an unset one included, gives the
    // masculine.
    const bool donna = d.GetSessoMF() == 2;
    const bool droghe = visita.EsamePrevedeVISMED_DROGHE();
    const auto indirizzo = [&](const QString &testo, int interlinea) {
        ScriviRiga(e, kRientroIndirizzo + testo, s.StileCorsivo, u"Georgia"_qs, Qt::black, true, J, 11, interlinea);
    };
    // By default a fragment does not end its line. Sentences are built from plain fragments and
    // bold values that follow one another, so the separating spaces must be inside the fragments.
    const auto testo = [&](const QString &t, bool aCapo = false) { RigaVerdana(e, t, s.StileNormale, aCapo); };

    RigheVuote(e, 2);
    indirizzo(u"Spett.le Ditta"_qs, 0);
    ScriviValoreRientrato(e, a.GetNOM_AZI(), kRientroIndirizzo, o.risparmioInchiostro);
    indirizzo(a.GetIND_LEG(), 20);
    indirizzo(a.GetCAP_LEG() + u' ' + a.GetCOM_LEG() + u" ("_qs + a.GetPRO_LEG() + u')', 20);
    RigheVuote(e, 2);

    // One sentence runs from here to the " :" that ends the line, for example "si comunica che la
    // Sig.ra " and then the name in bold. A fragment added in between must leave the line open.
    testo(u"Con la presente si comunica che "_qs + (donna ? u"la Sig.ra"_qs : u"il Sig."_qs) + u' ');
    RigaVerdana(e, NomeCompletoDipendente(d), s.StileGrassetto, false, 10);
    testo(u" nato a "_qs);
    RigaVerdana(e, d.GetCOM_NAS(), s.StileGrassetto, false);
    testo(u" il "_qs);
    RigaVerdana(e, DataDocumento(d.GetDAT_NAS()), s.StileGrassetto, false);
    testo(u","_qs);
    if (o.contratto) {
        testo(u" assunt"_qs + (donna ? u"a"_qs : u"o"_qs) + u" con contratto "_qs);
        // The contract is looked up at the visit's date and not at today's, so a certificate
        // printed later refers to the contract of that time.
        records::TR_Dip_Storico *storico = d.GetStoricoAllaData(visita.GetDAT_VIS());
        RigaVerdana(e, DescrizioneVoce(storico->GetTipoLavoro()), s.StileGrassetto, false, 10);
    }
    const QString mansione = DescrizioneVoce(visita.GetMansione());
    testo(u" con mansione di "_qs);
    RigaVerdana(e, mansione, s.StileGrassetto, false, 10);
    testo(u" a seguito degli accertamenti sanitari eseguiti in data "_qs);
    RigaVerdana(e, DataDocumento(visita.GetDAT_VIS()), s.StileGrassetto, false, 10, 20);
    testo(u" :"_qs, true);
    RigheVuote(e);
    if (droghe) {
        records::TR_Vis_VisMed_Droghe *vm = visita.GetVisMedDroghe();
        testo(u"Tipo accertamento : "_qs);
        // Without a drug-check record the label stays and its value is empty.
        RigaVerdana(e, vm ? core::GetDescrizioneTipoAccertamentoDroghe(vm->GetTIP_ACC()) : QString(), s.StileGrassetto,
                    true);
        RigheVuote(e);
    }
    // One row per visit found that day, so exams recorded as separate visits appear together on
    // this certificate.
    for (const QString &esame : EsamiDelGiorno(visita))
        RigaVerdana(e, esame, s.StileGrassetto, true, 10);
    RigheVuote(e);
    testo(u"risulta "_qs);
    RigaVerdana(e, u"IDONE"_qs + (donna ? u"A"_qs : u"O"_qs), s.StileGrassettoSottolineato, false, 11);
    testo(u" alla mansione di "_qs);
    // The fixed entries replace the job here, but the opening sentence has already named it. The
    // other branch repeats the job and closes the sentence with a full stop.
    if (o.mansioniTossicologiche) {
        RigheVuote(e, 2);
        for (const QString &m : kMansioniTossicologiche) {
            testo(m, true);
            RigheVuote(e);
        }
    } else {
        RigaVerdana(e, mansione, s.StileGrassetto, false, 10);
        testo(u"."_qs, true);
    }

    RigheVuote(e, 2);
    if (droghe) {
        testo(u"Da sottoporre a nuova visita medica tra "_qs);
        RigaVerdana(e, visita.GetScadenza()->GetMesiInLettere(), s.StileGrassetto, false);
        testo(u" mesi."_qs);
        RigheVuote(e);
    }
    if (o.ricorso) {
        RigheVuote(e);
        RigaVerdana(e, TestoRicorso(droghe, c.sanMarino), s.StileNormale, true, 7);
    }
    if (o.privacy) {
        RigheVuote(e, 2);
        // Outside San Marino the consent ends its own line; for San Marino the line is left open
        // for the blank row that follows.
        RigaVerdana(e, TestoConsenso(a, c.sanMarino), s.StileNormale, !c.sanMarino, 7);
    }
    RigheVuote(e);
    // The place line carries the visit's date, not the day of printing.
    RigaLuogoData(e, c, o.comuneEmissioneDottoreStudio, visita.GetDAT_VIS());
    RigheVuote(e);
    ScriviFirmeLavoratoreMedico(e, false, c.sanMarino, o.risparmioInchiostro, visita);
    // The signature picture comes last, after the signature lines. If it fails, the error is
    // returned with the whole text already in the document.
    return o.stampaFirmaAutografa ? InserisciFirma(e, visita) : core::Esito::riuscito();
}

// Adds no content of its own: ComponiDocumento supplies the Editor and the other overload does the
// writing, so a change to the certificate belongs there.
core::Esito ScriviIdoneitaGenerica(QTextDocument &documento, records::TR_Visita &visita, int tipoDocumento,
                                   const OpzioniIdoneitaGenerica &opzioni, ContestoComposizione &contesto)
{
    return ComponiDocumento(documento, contesto, [&](Editor &editor) {
        return ScriviIdoneitaGenerica(editor, visita, tipoDocumento, opzioni);
    });
}

} // namespace vorkan::documents
