/*
 * Prints the quick prints the user picks for one visit. The choice is asked first, then the visit
 * is loaded and each print gets its name=value lines, its layout options and, when it is saved or
 * signed, a folder and a name, before GeneraDocumentoVeloce produces it. One ValoriVisita serves
 * the whole run: it caches the lists and the exam visits that several prints share, and it owns
 * the temporary audiogram pictures, so it must live until the last print is made. Signed PDFs
 * gathered on the way are opened together at the end.
 */
#include "documents/output/rapporti/stampeveloci.h"

#include "core/base/conversioni_visita.h"
#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibriinformative.h"
#include "documents/composer/segnalibririsposte.h"
#include "documents/composer/segnalibrispirometria.h"
#include "forms/registry/f_selezionastampe.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "shell/start/stampevisita.h"

#include <QFile>

#include <map>

namespace vorkan::documents {

namespace {

// The document kind and the working copy's prefix of each quick print of a visit.
struct DocumentoStampa {
    // The kind decides the folder and the name of the saved PDF; the prefix starts the working
    // copy's file name, by which the layout rules recognise the document.
    int tipo;
    const char16_t *prefisso;
};

// The pointer leads into a static table and stays valid. Null means the number is not a print of a
// visit, and the caller skips it; 3 and 4 are absent because they are the company's batches.
const DocumentoStampa *DocumentoDellaStampa(int stampa)
{
    static const std::map<int, DocumentoStampa> documenti = {
        {1, {38, u"idoneita_"}},
        {22, {38, u"idoneita_"}},
        {2, {37, u"cartella_"}},
        {23, {37, u"cartella_"}},
        {24, {37, u"cartella_"}},
        {5, {30, u"auditc_"}},
        {6, {91, u"informativaPrivacy_"}},
        {7, {71, u"informativaFirmaElettronicaAvanzata_"}},
        {8, {69, u"verbaleConsensoPrelievoInformato_"}},
        {9, {20, u"testDroghePrimoLivello"}},
        {10, {98, u"questionarioCeca"}},
        {11, {36, u"questionarioDisturbiNasali"}},
        {12, {86, u"questionarioLavoroNotturno"}},
        {13, {87, u"questionarioApparatoMuscoloScheletrico"}},
        {14, {80, u"questionarioVdtValutazioneErgoftalmologica"}},
        {15, {63, u"questionarioVdt"}},
        {16, {55, u"visiotest"}},
        {17, {67, u"rachide"}},
        {18, {90, u"spirometria"}},
        {19, {82, u"audiometria e scheda audiologica"}},
        {20, {12, u"audiometria"}},
        {21, {83, u"vestibolare"}},
    };
    const auto i = documenti.find(stampa);
    return i == documenti.end() ? nullptr : &i->second;
}

// The lists of one run, each made once for the prints that share it.
class ValoriVisita
{
public:
    ValoriVisita(records::TR_Visita &visita, bool comuneEmissione)
        : m_visita(visita)
        , m_comune(comuneEmissione)
    { }
    // The value lists carry only the pictures' paths, so the files must stay until every report
    // using them has been made.
    ~ValoriVisita()
    {
        for (const QString &f : std::as_const(m_immagini))
            QFile::remove(f);
    }
    // A copy would delete the same pictures a second time.
    ValoriVisita(const ValoriVisita &) = delete;
    ValoriVisita &operator=(const ValoriVisita &) = delete;

    const QStringList &Valori(int stampa) { return Lista(stampa).righe; }
    // Why the print's list must not be printed (a read that failed while it was made, a
    // certificate without its worker); empty when it may.
    const QString &Rifiuto(int stampa) { return Lista(stampa).rifiuto; }
    // The latest visit of the print's exam module in the three months up to the visit.
    records::TR_Visita *VisitaModulo(int stampa)
    {
        const int esame = shell::EsameDellaStampa(stampa, m_visita.GetDatabase());
        // Keyed by exam, not by print, so that prints of one exam share one loaded visit. A null
        // result is kept too, and a module that is not there is searched for only once. The
        // pointer returned belongs to m_moduli.
        auto i = m_moduli.find(esame);
        if (i == m_moduli.end()) {
            const int codice = shell::UltimaVisitaNelTrimestre(m_visita.GetCOD_AZI(), m_visita.GetCOD_DIP(),
                                                               m_visita.GetDAT_VIS(), esame, m_visita.GetDatabase());
            i = m_moduli
                    .emplace(esame, codice == 0 ? nullptr
                                                : shell::CaricaVisitaDaCodice(codice, m_visita.GetCOD_AZI(),
                                                                              m_visita.GetDatabase()))
                    .first;
        }
        return i->second ? i->second->Elemento(0) : nullptr;
    }

private:
    // The refusal is kept with the lines, so prints sharing a list are refused together.
    struct ListaFatta {
        QStringList righe;
        QString rifiuto;
    };
    // Makes the list on first request and returns it from the map afterwards. The reference stays
    // valid while other lists are added, as std::map does not move its entries.
    const ListaFatta &Lista(int stampa)
    {
        const int lista = ListaCondivisa(stampa);
        auto i = m_valori.find(lista);
        if (i == m_valori.end()) {
            // Must exist before Crea runs, to notice the reads that fail in it; its message is
            // taken only after the list is complete.
            const core::ControlloLetture letture(m_visita.GetDatabase());
            QStringList righe = Crea(lista);
            i = m_valori.emplace(lista, ListaFatta{std::move(righe), letture.Messaggio()}).first;
        }
        return i->second;
    }
    // Brings a print to the one whose values it shares: with 1 and 22 both chosen, the
    // certificate's values are read once. Crea receives only the reduced number, which is why it
    // has no case for 15, 20, 22, 23 or 24.
    static int ListaCondivisa(int stampa)
    {
        switch (stampa) {
        case 22:
            return 1;
        case 23:
        case 24:
            return 2;
        case 15:
            return 14;
        case 20:
            return 19;
        default:
            return stampa;
        }
    }

    QStringList Crea(int stampa)
    {
        // These prints, like 6 and 7 below, take their values from the visit itself and must not
        // depend on an exam module being found.
        if (stampa == 1 || stampa == 2)
            return ValoriCertificatoCartella(m_visita, CaricaOpzioniCertificatoCartella(stampa == 1), m_comune);
        if (stampa == 6 || stampa == 7) {
            core::ListaValori valori;
            if (stampa == 6)
                PopolaSegnalibriPrivacy(m_visita, m_comune, valori, true);
            else
                PopolaSegnalibriInformativaFirmaElettronica(m_visita, m_comune, valori, true);
            return valori.Righe();
        }
        // From here on the values come from the exam's own visit, which may be another than the
        // one being printed. With none in the window the list is empty.
        records::TR_Visita *modulo = VisitaModulo(stampa);
        if (!modulo)
            return {};
        // Some sources write plain lines, others fill a ListaValori. Each case uses one of the
        // two, so joining them at the end gives that one's lines.
        QStringList righe;
        core::ListaValori valori;
        switch (stampa) {
        case 5:
            if (auto *r = modulo->GetAudit())
                r->ValoriStampa({}, m_comune, righe);
            break;
        case 8:
            if (auto *r = modulo->GetTestDroghe())
                r->ValoriStampaVerbale(m_comune, righe, true);
            break;
        case 9:
            if (auto *r = modulo->GetTestDroghe())
                r->ValoriStampa(m_comune, righe, true);
            break;
        case 10:
            PopolaSegnalibriQuestionarioCeca(*modulo, m_comune, valori, true);
            break;
        case 11:
            if (auto *r = modulo->GetDisNasali())
                r->ValoriStampa(m_comune, righe, true);
            break;
        case 12:
            if (auto *r = modulo->GetQueLavNot())
                (void)r->ValoriStampa(m_comune, righe, true);
            break;
        case 13:
            if (auto *r = modulo->GetQueMusSch())
                (void)r->ValoriStampa(m_comune, righe, true);
            break;
        case 14:
            if (auto *r = modulo->GetQuestionarioVDT())
                PopolaSegnalibriQuestionarioVdt(*r, m_comune, valori, true);
            break;
        case 16:
            if (auto *r = modulo->GetVisiotest())
                r->ValoriStampa(m_comune, righe, true);
            break;
        case 17:
            if (auto *r = modulo->GetRachide())
                r->ValoriStampa(m_comune, righe, true);
            break;
        case 18:
            PopolaSegnalibriSpirometria(*modulo, m_comune, valori, true);
            break;
        case 19:
            if (auto *r = modulo->GetAudio()) {
                forms::RendererAudiogrammaVisita renderer(*r);
                QString immagine;
                // Only when a picture was made is it noted for removal and its path given to the
                // layout as the value of immagineAudio.
                if (r->ValoriStampa(m_comune, righe, immagine, true, renderer)) {
                    m_immagini << immagine;
                    righe << u"immagineAudio="_qs + immagine;
                }
            }
            break;
        case 21:
            if (auto *r = modulo->GetVestibolare())
                r->ValoriStampa(m_comune, righe, true);
            break;
        default:
            break;
        }
        return righe + valori.Righe();
    }

    records::TR_Visita &m_visita;
    bool m_comune;
    std::map<int, ListaFatta> m_valori;
    std::map<int, std::unique_ptr<records::TRL_Visita>> m_moduli;
    QStringList m_immagini; // the audiograms drawn, removed with the run
};

} // namespace

// A print that fails shows its message and the loop goes on with the next; only a cancelled dialog
// or a visit that is not found ends the run.
void StampaVeloceVisita(QWidget *proprietario, int azienda, int codiceVisita, const QList<int> &spuntate,
                        quint32 maschera)
{
    // The prints ticked beforehand go into the dialog as its starting choice, and the same list is
    // then read back as what to print.
    QList<forms::TObjSelezioneStampe> scelte;
    for (const int s : spuntate) {
        forms::TObjSelezioneStampe o;
        o.tipo = quint8(s);
        scelte << o;
    }
    bool comuneEmissione = false;
    if (!forms::ApriSelezionaStampe(scelte, maschera, comuneEmissione, false, false, FirmaPrevista(), proprietario))
        return;
    const std::unique_ptr<records::TRL_Visita> lista = shell::CaricaVisitaDaCodice(codiceVisita, azienda);
    if (!lista) {
        core::Errore(u"La visita non è stata trovata in archivio."_qs);
        return;
    }
    // The list owns the visit and ValoriVisita keeps a reference to it, so the list must be
    // declared first and destroyed last.
    records::TR_Visita &visita = *lista->Elemento(0);
    ValoriVisita valori(visita, comuneEmissione);

    // What every report of the visit is told; an employee that cannot be read is a man.
    OpzioniReport comuni;
    // Age is judged on the day of the visit, not today. It stays out of the common options because
    // only certificates and records are told of it.
    bool minorenne = false;
    if (const auto dipendente = CaricaDipendente(visita.GetDatabase(), visita.GetCOD_DIP())) {
        comuni.donna = dipendente->GetSessoMF() == 2;
        minorenne = !dipendente->IsMaggiorenne(visita.GetDAT_VIS());
    }
    // Certificates and records also follow the visit's kind and reason, and the parent's lines.
    OpzioniReport visitaMedica = comuni;
    visitaMedica.minorenne = minorenne;
    visitaMedica.tipoVisita = quint8(visita.GetTIP_VIS());
    // The visit has a single reason field, so both reasons receive it and tipoVisita tells which
    // kind of visit it belongs to.
    visitaMedica.motivoPeriodica = visitaMedica.motivoStraordinaria = quint8(visita.GetTIP_PER());
    OpzioniReport idoneita = visitaMedica;
    idoneita.giudizio = quint8(core::ConvertiTestoIdoneita(visita.GetIdoneita()->GetDESCRIZ()));
    idoneita.giorni = visita.GetGG_IDO();
    // Derived from the days: 0 gives false, 180 gives true.
    idoneita.conGiorni = idoneita.giorni > 0;

    QStringList daAprire;
    for (const forms::TObjSelezioneStampe &s : std::as_const(scelte)) {
        const DocumentoStampa *tipo = DocumentoDellaStampa(s.tipo);
        if (!tipo)
            continue;
        DocumentoVeloce doc;
        doc.stampa = s.tipo;
        doc.tipoVisita = visita.GetTIP_VIS();
        doc.valori = valori.Valori(s.tipo);
        // Reads the entry that Valori has just cached, so nothing is loaded again.
        if (const QString &rifiuto = valori.Rifiuto(s.tipo); !rifiuto.isEmpty()) {
            core::Errore(core::kDocumentoNonGenerato + rifiuto);
            continue;
        }
        // Certificates get the judgement and the days, records only the visit's kind, reason and
        // the minor flag, the other prints just the worker's sex.
        doc.opzioni = QList<int>{1, 22}.contains(s.tipo)     ? idoneita
            : QList<int>{2, 23, 24}.contains(s.tipo) ? visitaMedica
                                                     : comuni;
        doc.prefisso = QString::fromUtf16(tipo->prefisso);
        doc.salva = s.salvaPdf;
        doc.firma = s.firma;
        doc.tipologia = core::TipologiaUltimoFile::Visita;
        doc.codice = codiceVisita;
        int tipoNome = visita.GetTIP_VIS();
        QDate dataNome = visita.GetDAT_VIS();
        if (s.tipo == 5) {
            // An AUDIT-C print needs its visit in the window; it is named by that visit's date.
            records::TR_Visita *audit = valori.VisitaModulo(5);
            // Both checks count: the visit may be missing, or be there without its AUDIT data,
            // which leaves the list empty. The print is then skipped without a message.
            if (!audit || doc.valori.isEmpty())
                continue;
            tipoNome = 0;
            dataNome = audit->GetDAT_VIS();
        }
        // The folder and name are worked out only under the condition in which
        // GeneraDocumentoVeloce reads them; a plain preview needs neither.
        if (doc.salva || doc.firma) {
            const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(
                tipo->tipo, visita.GetCOD_AZI(), 0, visita.GetCOD_DIP(), codiceVisita, visita.GetDatabase());
            if (!cartella.ok) {
                core::Errore(cartella.errore);
                continue;
            }
            doc.cartella = cartella.percorso;
            doc.nome = core::GeneraNomeDocumento(tipo->tipo, tipoNome, {}, dataNome, {}, {}, {}, false, false);
        }
        GeneraDocumentoVeloce(proprietario, doc, daAprire);
    }
    ApriDocumentiFirmati(daAprire, core::TipologiaUltimoFile::Visita, codiceVisita);
}

} // namespace vorkan::documents
