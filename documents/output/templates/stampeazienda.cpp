/*
 * Prints the documents filed under a company, from template and save dialog to the Word engine and
 * the preview. Nearly all pass through StampaSuAzienda, which fixes the order of the steps and
 * takes what differs as functions: one that fills the bookmarks and two optional ones that run
 * before the dialog and on the finished request. Plain kinds are rows of kModelli, chosen by
 * number through StampaModelloAzienda; kinds with inputs of their own build a ModelloAzienda on
 * the spot. The organisation chart keeps a separate path, because it can also be filled by
 * OpenOffice.
 */
#include "documents/output/templates/stampeazienda.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/nomidocumenti.h"
#include "core/identity/catalogodocumenti.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibriavvisiazienda.h"
#include "documents/composer/segnalibriazienda.h"
#include "documents/composer/segnalibrirelazione.h"
#include "documents/composer/valoriazienda.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/relazionesanitaria.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <functional>

#include <type_traits>

namespace vorkan::documents {

namespace {

const QString kNessunaAzienda = u"Non è stata selezionata nessuna azienda."_qs;

// A company provider over the save dialog's options.
using PopolaModello = core::Esito (*)(records::TR_Azienda &, const OpzioniSalvaDocumento &, core::ListaValori &,
                                      ContestoComposizione &);

// Adapts a provider that needs neither the dialog's options nor an error result to the
// PopolaModello signature. The provider is a template argument, so each use becomes a plain
// function whose address fits in the table.
template<void (*F)(records::TR_Azienda &, core::ListaValori &, ContestoComposizione &)>
core::Esito SoloAzienda(records::TR_Azienda &a, const OpzioniSalvaDocumento &, core::ListaValori &l,
                        ContestoComposizione &c)
{
    F(a, l, c);
    return core::Esito::riuscito();
}

// Passes on the dialog's choice about the town of issue and takes providers of either kind. The
// decltype call is never executed; it just tells whether F returns void. The branch must be if
// constexpr, because returning a void call as an Esito would not compile. A void provider counts
// as successful, while an Esito is handed back with its error.
template<auto F>
core::Esito ConComune(records::TR_Azienda &a, const OpzioniSalvaDocumento &o, core::ListaValori &l,
                      ContestoComposizione &c)
{
    if constexpr (std::is_same_v<decltype(F(a, true, l, c)), void>) {
        F(a, o.comuneEmissioneDottoreStudio, l, c);
        return core::Esito::riuscito();
    } else {
        return F(a, o.comuneEmissioneDottoreStudio, l, c);
    }
}

core::Esito Incarico(records::TR_Azienda &a, const OpzioniSalvaDocumento &o, core::ListaValori &l,
                     ContestoComposizione &c)
{
    PopolaSegnalibriIncaricoMedico(a, o.comuneEmissioneDottoreStudio, o.stpSedeInveceStabPrin, o.dataStampaIncarico,
                                   o.dataIncarico, l, c);
    return core::Esito::riuscito();
}

core::Esito ProtocolloRsm(records::TR_Azienda &a, const OpzioniSalvaDocumento &, core::ListaValori &l,
                          ContestoComposizione &)
{
    PopolaSegnalibriProtocolloRsm(a, l);
    return core::Esito::riuscito();
}

// Describes one kind of company document. The field popola is read by StampaModelloAzienda alone,
// so a description built elsewhere may leave it null as long as its caller gives StampaSuAzienda a
// function.
struct ModelloAzienda {
    int tipo;
    const char16_t *modello;
    const char16_t *nonTrovato; // after "Non è stato trovato il prototipo per "
    const char16_t *documento;  // in the OpenOffice refusal
    PopolaModello popola;
    int tipoMotore = 0; // the engine's document type
    bool senzaFirma = false; // the dialog's signing buttons disabled
};

// Adding a kind here is enough for IsModelloAzienda to accept it and StampaModelloAzienda to print
// it; tipo must be unique, since the first match is used. A row that stops after its provider gets
// engine type 0 and signing enabled: 48 reaches the engine as 0, while 56 and 61 repeat their own
// number.
const ModelloAzienda kModelli[] = {
    {6, u"incarico medico", u"l' Incarico Medico : ", u"incarico medico", Incarico},
    {56, u"protocollo sanitario rsm", u"il protocollo sanitario rsm : ", u"protocollo sanitario rsm", ProtocolloRsm,
     56},
    {61, u"protocollo_sanitario", u"il Protocollo : ", u"protocollo sanitario", ConComune<PopolaSegnalibriProtocollo>,
     61},
    {48, u"avviso_appuntamento_dottore", u"l' avviso appuntamento dottore : ", u"avviso appuntamento dottore",
     SoloAzienda<PopolaSegnalibriAvvisoDottore>},
    {49, u"convocazione_in_studio", u"la convocazione in studio : ", u"convocazione in studio",
     SoloAzienda<PopolaSegnalibriConvocazioneStudio>},
    {50, u"cambio_medico", u"cambio medico : ", u"cambio medico", SoloAzienda<PopolaSegnalibriCambioMedico>},
    {51, u"primo_appuntamento_nuova_azienda", u"l' primo appuntamento nuova azienda : ",
     u"primo appuntamento nuova azienda", SoloAzienda<PopolaSegnalibriPrimoAppuntamento>},
    {52, u"avviso_appuntamento_infermiere", u"l' avviso appuntamento infermiere : ", u"avviso appuntamento infermiere",
     SoloAzienda<PopolaSegnalibriAvvisoInfermiere>},
    {53, u"multiplaCMI", u"la comunicazione multipla : ", u"comunicazione multipla",
     SoloAzienda<PopolaSegnalibriComunicazioneMultipla>, 0, true},
    {68, u"comunicazione generica azienda", u"la comunicazione generica azienda : ", u"com. generica azienda",
     ConComune<PopolaSegnalibriComunicazioneAzienda>},
    {78, u"avviso dipendenti assenti a visita medica", u"l' avviso dipendenti assenti a visita medica : ",
     u"avviso dipendenti assenti a visita medica", ConComune<PopolaSegnalibriDipendentiAssenti>},
};

// The pointer leads into the static table, so it stays valid and must not be deleted; null means
// that the kind isn't in the table.
const ModelloAzienda *CercaModello(int tipo)
{
    for (const ModelloAzienda &l : kModelli)
        if (l.tipo == tipo)
            return &l;
    return nullptr;
}

} // namespace

// Fills the list without printing, so the values can be had apart from the document. When the
// company isn't found, errore is set and the list is left as it was; on success errore isn't
// touched.
bool PopolaSegnalibriOrganigramma(int codiceAzienda, core::ListaValori &segnalibri, QString &errore, core::Database *db)
{
    const std::unique_ptr<records::TR_Azienda> azienda = CaricaAzienda(db, codiceAzienda);
    if (!azienda) {
        errore = u"Azienda non trovata in archivio."_qs;
        return false;
    }
    // Company name and representative share one bookmark on two lines: "Alfa Srl" and "Il
    // titolare" become "Alfa Srl", a line break, "Il titolare". This entry is added even when both
    // are empty, unlike those below.
    segnalibri.Aggiungi(u"datore_di_lavoro"_qs, azienda->GetNOM_AZI() + u"\r\n"_qs + azienda->GetNOM_RAP());
    QString medico, secondoNome, telefono;
    int sesso = 0;
    azienda->GetDatiDottore(medico, secondoNome, telefono, sesso);
    if (!medico.isEmpty())
        segnalibri.Aggiungi(u"medico_competente"_qs, medico);
    // Pairs each bookmark of the chart with the role number used to look up the company's people.
    // A role without names adds no entry at all, so the list can be shorter than the table.
    const struct {
        const char16_t *segnalibro;
        int tipo;
    } ruoli[] = {{u"responsabile_spp", 1},
                 {u"rappresentante_rls", 7},
                 {u"addetti_antincendio", 2},
                 {u"addetti_primo_soccorso", 6}};
    for (const auto &r : ruoli)
        if (const QString nomi = NomiPersoneAzienda(*azienda, r.tipo); !nomi.isEmpty())
            segnalibri.Aggiungi(QString::fromUtf16(r.segnalibro), nomi);
    return true;
}

void StampaOrganigramma(int codiceAzienda, core::Database *db)
{
    QString modello;
    if (!TrovaPrototipo(u"documento_organigramma"_qs, u"Non è stato trovato il prototipo per l'organigramma : "_qs,
                        modello))
        return;
    // Tested after the template, so with both missing the user is told about the template.
    if (codiceAzienda == 0) {
        core::Informa(kNessunaAzienda);
        return;
    }
    OpzioniSalvaDocumento o;
    if (!ChiediDocumentoAzienda(17, codiceAzienda, core::GetTitoloDocumento(17, false, false, 0, true), db, o))
        return;
    core::ListaValori segnalibri;
    QString errore;
    // Runs after the dialog, so a company that can't be loaded is reported once the destination
    // has been chosen, and no file is written.
    if (!PopolaSegnalibriOrganigramma(codiceAzienda, segnalibri, errore, db)) {
        core::Informa(u"Errori occorsi in creazione contenuto segnalibri : "_qs + errore);
        return;
    }
    QString percorso = o.percorso;
    const int office = TipoOfficeCorrente();
    if (office == 1) {
        // The engine works on the request's own copy of the path, so the preview takes it from
        // there and not from the dialog's options.
        TRichiestaDocWord r = RichiestaWord(modello, o, codiceAzienda);
        r.lstszSegnalibri = segnalibri;
        GeneraDocWord_SostituisciSegnalibri(r, db);
        percorso = r.fileDestinazione;
    } else if (office == 2) {
        (void)GeneraDocOpenOffice_SostituisciSegnalibri(modello, o.cartella, o.percorso, segnalibri.Righe());
    }
    AnteprimaModello(percorso, o.tipoFormatoDoc, core::TipologiaUltimoFile::Azienda, codiceAzienda);
}

bool IsModelloAzienda(int tipo) { return CercaModello(tipo) != nullptr; }

namespace {

// The company template print: the template, the company, the dialog under descrizione (or
// the caller's destination, which comes back as the path written), the provider's list in
// the Word engine and the preview.
// dopoPrototipo runs once the template is found, before the dialog; completa adds the
// kind's own inputs to the engine's request.
void StampaSuAzienda(const ModelloAzienda &m, records::TR_Azienda *azienda, bool anteprima, core::Database *db,
                     const QString &descrizione,
                     const std::function<core::Esito(const OpzioniSalvaDocumento &, core::ListaValori &,
                                                     ContestoComposizione &)> &popola,
                     const std::function<void()> &dopoPrototipo = {},
                     const std::function<void(TRichiestaDocWord &)> &completa = {},
                     QString *destinazione = nullptr)
{
    // The San Marino protocol looks for its template before it tests the company.
    const bool prototipoPrima = m.tipo == 56;
    // A null pointer and a record with code 0 are both treated as no company. The null test comes
    // first, so GetCOD_AZI is never called on a null pointer.
    const bool senzaAzienda = !azienda || azienda->GetCOD_AZI() == 0;
    if (senzaAzienda && !prototipoPrima) {
        core::Errore(u"L'azienda non è stata trovata in archivio."_qs);
        return;
    }
    QString modello;
    if (!TrovaPrototipo(QString::fromUtf16(m.modello),
                        u"Non è stato trovato il prototipo per "_qs + QString::fromUtf16(m.nonTrovato), modello))
        return;
    // Reached by kind 56 alone, as the other kinds have already returned. From here on azienda is
    // not null, which the callers' functions rely on when they dereference it.
    if (senzaAzienda) {
        core::Informa(kNessunaAzienda);
        return;
    }
    // Runs after the checks, so the user isn't asked for anything when the template or company is
    // missing, and before the save dialog, so its answers are ready for the steps below.
    if (dopoPrototipo)
        dopoPrototipo();
    RichiestaSalvaDocumento richiesta;
    richiesta.tipoDocumento = m.tipo;
    richiesta.documentoAzienda = true;
    richiesta.codiceAzienda = azienda->GetCOD_AZI();
    richiesta.descrizione = descrizione;
    richiesta.disabilitaFirma = m.senzaFirma;
    richiesta.db = db;
    OpzioniSalvaDocumento o;
    // A filled path replaces the dialog, and an empty one still opens it. The two cases differ in
    // what reaches the engine: without the dialog, the layout and town choices keep the defaults
    // of OpzioniSalvaDocumento.
    if (destinazione && !destinazione->isEmpty())
        DestinazioneData(*destinazione, o);
    else if (!ChiediSalvaDocumento(richiesta, o))
        return;
    // Checked once the destination is known but before the provider runs, so with a suite other
    // than Word no bookmarks are computed and any window that the provider opens doesn't appear.
    const int office = TipoOfficeCorrente();
    if (office == 2) {
        core::Informa(u"Stampa "_qs + QString::fromUtf16(m.documento) + u" non possibile con Open Office."_qs);
        return;
    }
    if (office != 1)
        return;
    core::ListaValori segnalibri;
    {
        // The context lives for the provider's run and is destroyed at the end of this block,
        // before the Word engine starts. A provider's error is shown and ends the print with no
        // file made and *destinazione unchanged.
        ContestoComposizione contesto(db);
        if (const core::Esito e = popola(o, segnalibri, contesto); !e) {
            core::Errore(e.messaggio);
            return;
        }
    }
    TRichiestaDocWord r = RichiestaWord(modello, o, azienda->GetCOD_AZI());
    r.lstszSegnalibri = segnalibri;
    r.impostaTutti = true;
    r.tipoDocumento = m.tipoMotore;
    // The protocols' layout choices of the dialog; the other kinds ignore them.
    r.protocolloDaDipendente = o.protocolloDaDipendente;
    r.protocolloDaUltimaVisitaMedica = o.protocolloDaUltimaVisita;
    r.nonStampareNumeroDipendenti = o.nonStampareNumeroDipendentiMansione;
    // Comes last, so a kind can add to the request or override any value set above before the
    // engine sees it.
    if (completa)
        completa(r);
    GeneraDocWord_SostituisciSegnalibri(r, db);
    // Here the caller gets the request's path after the run. The earlier returns leave the string
    // alone, so a caller that passed an empty one finds it still empty after a cancelled dialog.
    if (destinazione)
        *destinazione = r.fileDestinazione;
    if (anteprima)
        AnteprimaModello(r.fileDestinazione, o.tipoFormatoDoc, core::TipologiaUltimoFile::Azienda, azienda->GetCOD_AZI());
}

} // namespace

void StampaModelloAzienda(int tipo, records::TR_Azienda *azienda, bool anteprima, core::Database *db)
{
    const ModelloAzienda *m = CercaModello(tipo);
    if (!m)
        return;
    // The lambda captures by reference and dereferences azienda, which holds because
    // StampaSuAzienda calls it before returning, and only after its own company test.
    StampaSuAzienda(*m, azienda, anteprima, db, core::GeneraNomeDocumento(tipo, 0, {}, {}, {}, {}, {}, false, false),
                    [&](const OpzioniSalvaDocumento &o, core::ListaValori &l, ContestoComposizione &c) {
                        return m->popola(*azienda, o, l, c);
                    });
}

void StampaSopralluogo(records::TR_Azienda *azienda, const QString &indirizzo, const QString &nomeStabilimento,
                       const QDate &data, bool anteprima, core::Database *db)
{
    const ModelloAzienda m{60, u"sopralluogo", u"il Sopralluogo : ", u"Sopralluogo", nullptr, 60};
    QString nome = core::GeneraNomeDocumento(60, 0, {}, {}, {}, {}, nomeStabilimento, false, false);
    // A bare name means that the establishment added nothing to it, so the year tells the
    // inspections apart: for 3 May 2024 the proposal becomes "SOPRALLUOGO ANNO 2024". A name that
    // already has more text is kept.
    if (nome == u"SOPRALLUOGO"_qs)
        nome += u" ANNO "_qs + QString::number(data.year());
    StampaSuAzienda(m, azienda, anteprima, db, nome,
                    [&](const OpzioniSalvaDocumento &, core::ListaValori &l, ContestoComposizione &c) {
                        PopolaSegnalibriSopralluogo(*azienda, indirizzo, data, l, c);
                        return core::Esito::riuscito();
                    });
}

void StampaRelazioneSanitaria(records::TR_Azienda *azienda, bool anteprima, QString &destinazione, core::Database *db)
{
    // Asked for first, because the provider below uses this object without testing it again; when
    // none is installed the print ends before any template is sought.
    PassiRelazioneSanitaria *passi = GetPassiRelazioneSanitaria();
    if (!passi) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return;
    }
    // The engine type is left at its default 0, unlike the other health report below, which passes
    // its own number 47.
    const ModelloAzienda m{45, u"relazione_sanitaria", u"la Relazione Sanitaria : ", u"relazione nuova", nullptr};
    StampaSuAzienda(
        m, azienda, anteprima, db, core::GeneraNomeDocumento(45, 0, {}, {}, {}, {}, {}, false, false),
        [&](const OpzioniSalvaDocumento &, core::ListaValori &l, ContestoComposizione &c) {
            // A cancelled options window reports the whole company.
            const QList<int> stabilimenti = passi->ApriOpzioni(azienda->GetCOD_AZI());
            // The establishments are asked for inside the provider, so their window opens after
            // the save dialog and just when Word is the suite. A failure returned here is shown by
            // StampaSuAzienda, and destinazione keeps its value.
            return PopolaSegnalibriRelazioneSanitaria(*azienda, stabilimenti, l, c);
        },
        {}, {}, &destinazione);
}

void StampaSopralluogoAllaData(records::TR_Azienda *azienda, const QDate &data, int stabilimento, bool anteprima,
                               core::Database *db)
{
    // The record is fetched to prove that an inspection exists on that date; its contents aren't
    // used here. A null company takes the same exit, so azienda can be dereferenced below.
    const records::TR_Azi_Sopralluogo *sopralluogo = azienda ? azienda->GetSopralluogoData(data) : nullptr;
    if (!sopralluogo) {
        core::Errore(u"Sopralluogo non presente non trovata in archivio.\r\n"_qs
                     u"E' necessario prima inserire il sopralluogo all'interno dell'azienda."_qs);
        return;
    }
    QString indirizzo, nome;
    const records::TR_Azi_Stabilimento *sito = azienda->GetStabilimento(stabilimento);
    if (sito && sito->GetCOD_STA() != 0) {
        // Gives for example "Rimini (RN) Via Roma 1". Without a valid establishment both strings
        // stay empty and the print goes on, its proposed name falling back to the one with the
        // year.
        indirizzo = sito->GetCOM_STA() + u" ("_qs + sito->GetPRO_STA() + u") "_qs + sito->GetIND_STA();
        nome = sito->GetDescrizioneAbbreviata();
    }
    StampaSopralluogo(azienda, indirizzo, nome, data, anteprima, db);
}

namespace {

QString NomeSenzaData(int tipo) { return core::GeneraNomeDocumento(tipo, 0, {}, {}, {}, {}, {}, false, false); }

} // namespace

void StampaRelazioneSanitariaVelmar(records::TR_Azienda *azienda, const ChiediPeriodoRelazione &chiediPeriodo,
                                    bool anteprima, core::Database *db)
{
    const ModelloAzienda m{47, u"relazione_sanitaria_Velmar", u"la Relazione Sanitaria : ", u"relazione sanitatia",
                           nullptr, 47};
    // The previous calendar year, kept when the dialog is cancelled.
    const int anno = core::Oggi().year() - 1;
    // In 2025 this gives 1 January to 31 December 2024. Both dates are captured by reference by
    // the functions below, so a change made in the period dialog reaches the bookmarks and the
    // request.
    QDate da(anno, 1, 1), a(anno, 12, 31);
    StampaSuAzienda(
        m, azienda, anteprima, db, NomeSenzaData(47),
        [&](const OpzioniSalvaDocumento &, core::ListaValori &l, ContestoComposizione &c) {
            // Only the start date goes to the bookmarks; the engine gets both ends of the period.
            // It reads da after the period question, which StampaSuAzienda runs earlier although
            // that function is passed later.
            return PopolaSegnalibriSchedaAzienda(*azienda, da, l, c);
        },
        [&] {
            if (chiediPeriodo)
                chiediPeriodo(da, a);
        },
        [&](TRichiestaDocWord &r) {
            r.inizioPeriodo = da;
            r.finePeriodo = a;
        });
}

void StampaModuloConsegna(records::TR_Azienda *azienda, int numeroCertificati, const QString &nomiDipendenti,
                          bool anteprima, core::Database *db)
{
    const ModelloAzienda m{59, u"modulo_consegna", u"il modulo consegna : ", u"modulo consegna", nullptr, 0};
    StampaSuAzienda(m, azienda, anteprima, db, NomeSenzaData(59),
                    [&](const OpzioniSalvaDocumento &, core::ListaValori &l, ContestoComposizione &c) {
                        // The empty argument is the period, which this form doesn't use; the
                        // receipt form below calls the same provider the other way round.
                        PopolaSegnalibriModuloConsegna(*azienda, numeroCertificati, nomiDipendenti, {}, l, c);
                        return core::Esito::riuscito();
                    });
}

void StampaModuloFirmaRicevutaIdoneita(records::TR_Azienda *azienda, const QString &periodo,
                                       const QList<RigaFirmaRicevutaIdoneita> &righe, bool anteprima,
                                       core::Database *db)
{
    const ModelloAzienda m{113, u"modulo_firma_ricevuta_idoneita", u"il modulo firma ricevuta idoneità : ",
                           u"modulo firma ricevuta idoneità", nullptr, 113};
    StampaSuAzienda(
        m, azienda, anteprima, db, NomeSenzaData(113),
        [&](const OpzioniSalvaDocumento &, core::ListaValori &l, ContestoComposizione &c) {
            // Zero certificates and no names, since the people go to the engine as rows in
            // righeFirmaRicevuta and not as bookmarks. The list is captured by reference and
            // copied into the request before this function returns.
            PopolaSegnalibriModuloConsegna(*azienda, 0, {}, periodo, l, c);
            return core::Esito::riuscito();
        },
        {}, [&](TRichiestaDocWord &r) { r.righeFirmaRicevuta = righe; });
}

} // namespace vorkan::documents
