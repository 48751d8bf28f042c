/*
 * Fills the Word templates of one medical visit and leaves the result at a path that the caller
 * gives or gets back. A print refuses a null visit, finds its template, settles the destination,
 * builds the request, adds the values, generates, hands the path back and previews if asked. The
 * template lookup comes before the dialog, so nobody picks a file name for a template that is
 * missing. The request's value lists are the state the steps share, so they must be complete
 * before Genera runs. The medical records share StampaCartella and differ by a constant row, while
 * the certificates share StampaCertificato.
 */
#include "documents/output/templates/stampecartella.h"

#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/nomidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/impostazioni_installazione.h"
#include "documents/composer/segnalibricartella.h"
#include "documents/composer/segnalibrifrontespizioa3.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/sostituzioniidoneita.h"
#include "documents/output/templates/stampamodello.h"
#include "records/employee_visit/vis_radion.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_audit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTime>

namespace vorkan::documents {

namespace {

using core::TipoFormatoDoc;
using core::TipologiaUltimoFile;

// The word is pasted into the messages of StampaCartella; a kind outside 1 to 3 gives an empty
// word, which leaves a gap in the text instead of a wrong kind.
QString ParolaTipoVisita(int tipo)
{
    switch (tipo) {
    case 1:
        return u"preventiva"_qs;
    case 2:
        return u"periodica"_qs;
    case 3:
        return u"straordinaria"_qs;
    default:
        return {};
    }
}

// Some records hand over their values as text lines; DaRighe splits them into name and value, and
// they join the same list the other providers fill.
void AggiungiRighe(core::ListaValori &lista, const QStringList &righe)
{
    for (const core::ListaValori::Riga &r : core::ListaValori::DaRighe(righe))
        lista.Aggiungi(r.nome, r.valore);
}

// The warnings of a document: shown, or in a batch collected for the caller.
void Avvisi(const QStringList &avvisi, bool batch, QStringList *raccolti)
{
    // A batch opens no window here; when the caller gave no list to collect into, its warnings are
    // dropped.
    if (!batch)
        MostraAvvisi(avvisi);
    else if (raccolti)
        raccolti->append(avvisi);
}

// Where the document goes: the caller's path, or the save-document dialog's answer (false
// when it was cancelled). With the caller's path every dialog option keeps its zero value.
bool Destinazione(records::TR_Visita &visita, int codice, int tipoVisitaDialogo, bool conNome, bool nomeConData,
                  QString &percorso, OpzioniSalvaDocumento &o)
{
    // A path already filled in is the only sign that the dialog is to be skipped. For
    // "/tmp/a.b.PDF" the folder becomes "/tmp/" (absolutePath has no closing slash), the
    // description "a.b" and the format Pdf, as the suffix is compared without regard to case; any
    // other suffix, or none, counts as the office format.
    if (!percorso.isEmpty()) {
        const QFileInfo file(percorso);
        o = {};
        o.cartella = file.absolutePath() + u'/';
        o.descrizione = file.completeBaseName();
        o.percorso = percorso;
        o.tipoFormatoDoc = file.suffix().compare(u"pdf"_qs, Qt::CaseInsensitive) == 0 ? TipoFormatoDoc::Pdf
                                                                                      : TipoFormatoDoc::Ufficio;
        return true;
    }
    RichiestaSalvaDocumento r;
    r.tipoVisita = tipoVisitaDialogo;
    r.tipoDocumento = codice;
    r.documentoDipendente = true;
    r.codiceAzienda = visita.GetCOD_AZI();
    r.codiceDipendente = visita.GetCOD_DIP();
    r.codiceVisita = visita.GetCOD_VIS();
    r.db = visita.GetDatabase();
    // Without conNome the request carries no proposed description; the pages of kinds 42 and 44
    // ask for the dialog this way.
    if (conNome) {
        // A visit without a key names a document without its kind and date.
        const bool conChiave = visita.GetCOD_VIS() != 0;
        // A keyed visit of kind 2 gives its kind and date to the name; with nomeConData the kind
        // becomes 0 and the date stays; with key 0 and no nomeConData both are left out.
        const int tipoVisita = conChiave && !nomeConData ? visita.GetTIP_VIS() : 0;
        const QDate data = conChiave || nomeConData ? visita.GetDAT_VIS() : QDate();
        r.descrizione = core::GeneraNomeDocumento(codice, tipoVisita, {}, data, {}, {}, {}, false, false);
    }
    // On cancel the path stays empty and the callers stop without a message, having generated
    // nothing.
    if (!ChiediSalvaDocumento(r, o))
        return false;
    percorso = o.percorso;
    return true;
}

// The part of the request that the prints have in common. The starting page is not set here: a
// print that honours it must set nPagInizio itself, which the certificates do not. tipoDocumento
// need not match the kind given to the dialog: prints 42 and 43 pass 0 here and print 44 passes 8.
TRichiestaDocWord RichiestaVisita(records::TR_Visita &visita, const QString &modello, const OpzioniSalvaDocumento &o,
                                  int tipoDocumento)
{
    TRichiestaDocWord r = RichiestaWord(modello, o, visita.GetCOD_AZI());
    r.impostaTutti = true;
    r.bFemmina = IsDipendenteFemmina(visita.GetDatabase(), visita.GetCOD_DIP());
    r.codiceVisita = visita.GetCOD_VIS();
    r.tipoDocumento = tipoDocumento;
    return r;
}

// Fills the template with Word; with OpenOffice set the refusal instead.
void Genera(records::TR_Visita &visita, TRichiestaDocWord &r, const QString &rifiuto)
{
    // Only the values 1 and 2 lead to an action; with any other the function returns without
    // generating or telling anything.
    const int office = TipoOfficeCorrente();
    if (office == 1)
        GeneraDocWord_SostituisciSegnalibri(r, visita.GetDatabase());
    else if (office == 2)
        core::Informa(rifiuto);
}

// The preview opens the request's destination and is tied to the visit by its key, so it belongs
// after generation.
void Anteprima(records::TR_Visita &visita, bool anteprima, const TRichiestaDocWord &r, TipoFormatoDoc tipo)
{
    if (anteprima)
        AnteprimaModello(r.fileDestinazione, tipo, TipologiaUltimoFile::Visita, visita.GetCOD_VIS());
}

// Adds one copy of the judgement to the list. The suffix keeps the values of several copies apart,
// so each copy in the same document needs its own. Callers clear avvisi between copies, or the
// same visit's warnings could be told more than once. The risk and company-data switches come from
// the dialog options, so with a caller's path they keep their reset values.
void PassoIdoneita(records::TR_Visita &visita, const OpzioniSalvaDocumento &o, bool comuneEmissione, bool rischiInLinea,
                   core::TSceltaDataStampa dataStampa, const QString &suffisso, bool batch, core::ListaValori &lista,
                   QStringList &avvisi)
{
    PopolaSegnalibriIdoneita(visita, comuneEmissione, {}, dataStampa, rischiInLinea, o.noEspRischi,
                             o.nonStampareDatiAzienda, false, suffisso, batch, lista, avvisi);
}

// What is added after the values common to the records. ConIdoneitaAuditC includes everything
// ConIdoneita does, so a test for the judgement has to name both.
enum class Passi { Cartella, RadiazioniIonizzanti, ConIdoneita, ConIdoneitaAuditC };
// When the progress display is on: SalvoBatch shows it for a single print and hides it in a batch,
// while the other two ignore the batch flag.
enum class ModoAvanzamento { Sempre, SalvoBatch, Mai };

// One row for each record variant, so that StampaCartella needs no copy of itself. The texts are
// UTF-16 literals, which lets the rows be constexpr, and become QString when used. The rows are
// filled by position and the text fields share one type, so swapping two of them still compiles.
// The spaces around the visit kind's word belong to the literals.
struct MembroCartella {
    int codice;
    const char16_t *preventiva;
    const char16_t *periodica;
    const char16_t *nonTrovato; // + the visit kind's word + separatore + the lookup's error
    const char16_t *separatore;
    const char16_t *rifiuto; // + the visit kind's word + fineRifiuto
    const char16_t *fineRifiuto;
    Passi passi;
    ModoAvanzamento avanzamento;
};

// The plain record adds no step of its own, and its progress display stays on even in a batch.
constexpr MembroCartella kCartella{37,
                                   u"cartella_sanitaria_visita_preventiva",
                                   u"cartella_sanitaria_visita_periodica",
                                   u"Non è stato trovato il prototipo per la cartella sanitaria ",
                                   u" : ",
                                   u"Stampa cartella sanitaria ",
                                   u" non possibile con Open Office.",
                                   Passi::Cartella,
                                   ModoAvanzamento::Sempre};
// Same flow as the plain record; only the templates, the texts and the radiation step differ.
constexpr MembroCartella kRadiazioni{
    118,
    u"cartella_sanitaria_visita_preventiva_radiazioni_ionizzanti",
    u"cartella_sanitaria_visita_periodica_radiazioni_ionizzanti",
    u"Non è stato trovato il prototipo per la cartella sanitaria radiazioni ionizzanti ",
    u" : ",
    u"Stampa cartella sanitaria radiazioni ionizzanti ",
    u" non possibile con Open Office.",
    Passi::RadiazioniIonizzanti,
    ModoAvanzamento::Sempre};
constexpr MembroCartella kConIdoneita{72,
                                      u"cartella_sanitaria_visita_preventiva_con_idoneita",
                                      u"cartella_sanitaria_visita_periodica_con_idoneita",
                                      u"Non è stato trovato il prototipo per la cartella sanitaria ",
                                      u" : ",
                                      u"Stampa cartella sanitaria ",
                                      u" con idoneità non possibile con Open Office.",
                                      Passi::ConIdoneita,
                                      ModoAvanzamento::SalvoBatch};
// The variant's name sits in the separator because the visit kind's word comes before it: kind 2
// reads "... cartella sanitaria periodica con idoneità con audit C : " and then the lookup's
// error.
constexpr MembroCartella kConIdoneitaAuditC{74,
                                            u"cartella_sanitaria_visita_preventiva_con_idoneita_con_audit_c",
                                            u"cartella_sanitaria_visita_periodica_con_idoneita_con_audit_c",
                                            u"Non è stato trovato il prototipo per la cartella sanitaria ",
                                            u" con idoneità con audit C : ",
                                            u"Stampa cartella sanitaria ",
                                            u" con idoneità con audit C non possibile con Open Office.",
                                            Passi::ConIdoneitaAuditC,
                                            ModoAvanzamento::Mai};

void StampaCartella(const MembroCartella &m, records::TR_Visita *visita, bool anteprima, bool comuneEmissione,
                    bool batch, QString &percorso, QStringList *raccolti)
{
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    records::TR_Visita &v = *visita;
    const int tipo = v.GetTIP_VIS();
    const QString parola = ParolaTipoVisita(tipo);
    // No fallback from one kind's template to the other's; another kind looks up none.
    const char16_t *base = tipo == 1 ? m.preventiva : tipo == 2 || tipo == 3 ? m.periodica : nullptr;
    core::EsitoPrototipo prototipo;
    // Kind 3 looks up the same template as kind 2. With no base name the lookup is skipped and the
    // default result goes to the check below.
    if (base)
        prototipo = core::CercaPrototipo(QString::fromUtf16(base), core::FormatoPrototipo::Word, 0);
    // For the plain record and kind 2 the text is "Non è stato trovato il prototipo per la
    // cartella sanitaria periodica : " followed by the lookup's own error.
    if (!prototipo.ok) {
        core::Informa(QString::fromUtf16(m.nonTrovato) + parola + QString::fromUtf16(m.separatore) + prototipo.errore);
        return;
    }
    // Must be read before Destinazione, which fills percorso from the dialog; afterwards the two
    // cases can no longer be told apart.
    const bool percorsoDato = !percorso.isEmpty();
    OpzioniSalvaDocumento o;
    if (!Destinazione(v, m.codice, tipo, true, false, percorso, o))
        return;
    // With a given path the options were just reset, so the caller's flag is put in; after the
    // dialog the user's answer stands and the caller's flag is ignored.
    if (percorsoDato)
        o.comuneEmissioneDottoreStudio = comuneEmissione;
    TRichiestaDocWord r = RichiestaVisita(v, prototipo.percorso, o, m.codice);
    r.nPagInizio = o.paginaInizio;
    {
        // The enclosing block ends this object's life once the document is generated and before
        // the preview opens.
        const AvanzamentoDocumento avanzamento(m.avanzamento == ModoAvanzamento::Sempre
                                               || (m.avanzamento == ModoAvanzamento::SalvoBatch && !batch));
        QStringList avvisi;
        PopolaSegnalibriCartella(v, o.comuneEmissioneDottoreStudio, true, o.stampaBevFumCarPer,
                                 o.nonStampareEspRisInCartella, false, o.giorniEsamiIntegrativi, batch,
                                 r.lstszSegnalibri, avvisi);
        if (m.passi == Passi::RadiazioniIonizzanti) {
            QStringList righe;
            // A visit may have no radiation data; the document is then filled without these rows.
            if (records::TR_Vis_RadIon *radIon = v.GetRadIon())
                radIon->PopolaSegnalibri(righe);
            AggiungiRighe(r.lstszSegnalibri, righe);
        }
        if (m.passi == Passi::ConIdoneita || m.passi == Passi::ConIdoneitaAuditC) {
            // The AUDIT-C variant puts the risks on one line whatever the dialog says. The other
            // variant follows the dialog's box, which has its reset value when the path was given.
            const bool inLinea = m.passi == Passi::ConIdoneitaAuditC || o.rischiSuUnaRiga;
            const auto dataStampa = core::TSceltaDataStampa(o.dataStampaIdoneita);
            PassoIdoneita(v, o, o.comuneEmissioneDottoreStudio, inLinea, dataStampa, u"_CI"_qs, batch,
                          r.lstszSegnalibri, avvisi);
            PassoIdoneita(v, o, o.comuneEmissioneDottoreStudio, inLinea, dataStampa, u"_CI1"_qs, batch,
                          r.lstszSegnalibri, avvisi);
            // Only the last copy's warnings are told.
            avvisi.clear();
            PassoIdoneita(v, o, o.comuneEmissioneDottoreStudio, inLinea, dataStampa, u"_CI2"_qs, batch,
                          r.lstszSegnalibri, avvisi);
            // These replacements are kept apart from the bookmark values: one list is for before
            // the bookmarks are replaced, the other for after.
            core::ListaValori prima, dopo;
            GetSegnalibriPrimaDopoIdoneita(v, prima, dopo);
            r.lstszSostituzioniUlterioriPrimaSostSegnalibri = prima;
            r.lstszSostituzioniUlterioriDopoSostSegnalibri = dopo;
        }
        if (m.passi == Passi::ConIdoneitaAuditC) {
            // The copy lives only for this block, which is enough because its values are taken out
            // as text. Without a questionnaire nearby no "_AC" value is added.
            if (const std::unique_ptr<records::TR_Vis_Audit> audit = GetAuditCVisita(v)) {
                QStringList righe;
                audit->ValoriStampa(u"_AC"_qs, o.comuneEmissioneDottoreStudio, righe);
                AggiungiRighe(r.lstszSegnalibri, righe);
            }
        }
        Avvisi(avvisi, batch, raccolti);
        Genera(v, r, QString::fromUtf16(m.rifiuto) + parola + QString::fromUtf16(m.fineRifiuto));
    }
    // The caller gets the request's destination, which replaces what the dialog or the caller had
    // put there.
    percorso = r.fileDestinazione;
    Anteprima(v, anteprima, r, o.tipoFormatoDoc);
}

// The step log of a certificate: each step with the time since the dialog returned.
class RegistroPassi
{
public:
    // The clock starts with the object, so it must be created after the dialog returns or the
    // user's thinking time would be counted.
    RegistroPassi() { m_orologio.start(); }
    // The elapsed time is added to midnight only to format it: 65250 ms is written as "01:05:250".
    // Hours are not shown, so a step after 61 minutes reads "01:00:000".
    void Passo(const QString &testo)
    {
        m_righe.append(testo + QTime(0, 0).addMSecs(int(m_orologio.elapsed())).toString(u"mm:ss:zzz"_qs));
    }
    // Truncate keeps only the latest certificate's steps. If the file cannot be opened the log is
    // skipped silently, so it never stops a print.
    void Scrivi() const
    {
        QFile file(core::GetCartellaTemp() + u"certificato_idoneita.log"_qs);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            file.write((m_righe.join(u'\n') + u'\n').toUtf8());
    }

private:
    QElapsedTimer m_orologio;
    QStringList m_righe;
};

// Common body of the certificates. It differs from StampaCartella in taking its template and kind
// from the caller's options, whatever the visit's kind, and in making two copies of the judgement
// instead of three.
void StampaCertificato(records::TR_Visita *visita, bool anteprima, const OpzioniCertificato &opzioni, bool batch,
                       bool avanzamento, QString &percorso, QStringList *raccolti)
{
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    records::TR_Visita &v = *visita;
    QString modello;
    if (!TrovaPrototipo(opzioni.modello, u"Non è stato trovato il prototipo per l'idoneità : "_qs, modello))
        return;
    const bool percorsoDato = !percorso.isEmpty();
    OpzioniSalvaDocumento o;
    if (!Destinazione(v, opzioni.codice, 0, true, false, percorso, o))
        return;
    RegistroPassi registro;
    // Starts from the dialog's box; the caller's option replaces it below only when the path was
    // given.
    bool rischiInLinea = o.rischiSuUnaRiga;
    if (percorsoDato) {
        o.comuneEmissioneDottoreStudio = opzioni.comuneEmissione;
        rischiInLinea = opzioni.rischiSuUnaRiga;
        // The caller's date choice counts only in a batch. A single print with a given path keeps
        // the reset value 0.
        if (batch)
            o.dataStampaIdoneita = opzioni.dataStampaIdoneita;
    } else {
        // Logged only after a dialog, so with a given path the log starts at step 2.
        registro.Passo(u"1 - Dopo salva documento nome file "_qs);
    }
    TRichiestaDocWord r = RichiestaVisita(v, modello, o, opzioni.codice);
    {
        const AvanzamentoDocumento progresso(avanzamento && !batch);
        registro.Passo(u"2 - Prima  di GetSegnalibriPrimaDopoIdoneita "_qs);
        core::ListaValori prima, dopo;
        GetSegnalibriPrimaDopoIdoneita(v, prima, dopo);
        r.lstszSostituzioniUlterioriPrimaSostSegnalibri = prima;
        r.lstszSostituzioniUlterioriDopoSostSegnalibri = dopo;
        const auto dataStampa = core::TSceltaDataStampa(o.dataStampaIdoneita);
        QStringList avvisi;
        registro.Passo(u"3 - Prima  di PopolaSegnalibriIdoneita "_qs);
        // The first copy has no suffix and the second uses "_CI1". The list of warnings is emptied
        // between them, so only the second copy's are told.
        PassoIdoneita(v, o, o.comuneEmissioneDottoreStudio, rischiInLinea, dataStampa, {}, batch, r.lstszSegnalibri,
                      avvisi);
        avvisi.clear();
        registro.Passo(u"4 - Prima  di PopolaSegnalibriIdoneita _CI1"_qs);
        PassoIdoneita(v, o, o.comuneEmissioneDottoreStudio, rischiInLinea, dataStampa, u"_CI1"_qs, batch,
                      r.lstszSegnalibri, avvisi);
        Avvisi(avvisi, batch, raccolti);
        registro.Passo(u"5 - Prima  di GeneraDocWord_SostituisciSegnalibri "_qs);
        Genera(v, r, u"Stampa idoneità non possibile con Open Office."_qs);
    }
    percorso = r.fileDestinazione;
    // The log is written before the preview opens, so step 6 is its last line and says nothing of
    // how long the preview takes. Without a preview the steps are gathered but no file is written.
    if (anteprima) {
        registro.Passo(u"6 - Prima  di AnteprimaDocumento "_qs);
        registro.Scrivi();
        Anteprima(v, true, r, o.tipoFormatoDoc);
    }
}

} // namespace

// The four public record functions differ only in the row they pass; a change of flow belongs in
// StampaCartella, a change of text or template in the row.
void StampaCartellaSanitaria(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                             QString &percorso, QStringList *avvisi)
{
    StampaCartella(kCartella, visita, anteprima, comuneEmissione, batch, percorso, avvisi);
}

void StampaCartellaRadiazioniIonizzanti(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                                        QString &percorso, QStringList *avvisi)
{
    StampaCartella(kRadiazioni, visita, anteprima, comuneEmissione, batch, percorso, avvisi);
}

void StampaCartellaConIdoneita(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                               QString &percorso, QStringList *avvisi)
{
    StampaCartella(kConIdoneita, visita, anteprima, comuneEmissione, batch, percorso, avvisi);
}

void StampaCartellaConIdoneitaAuditC(records::TR_Visita *visita, bool anteprima, bool comuneEmissione, bool batch,
                                     QString &percorso, QStringList *avvisi)
{
    StampaCartella(kConIdoneitaAuditC, visita, anteprima, comuneEmissione, batch, percorso, avvisi);
}

// Uses the same provider as the full record, so its template can draw on the same values. There is
// no comuneEmissione parameter: with a given path that option keeps its reset value.
void StampaEsamiIntegrativiGiudizio(records::TR_Visita *visita, bool anteprima, bool batch, QString &percorso,
                                    QStringList *raccolti)
{
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    records::TR_Visita &v = *visita;
    QString modello;
    if (!TrovaPrototipo(u"esami_integrativi_giudizio_idoneita"_qs,
                        u"Non è stato trovato il prototipo per gli accertamenti integrativi e giudizio idoneità : "_qs,
                        modello))
        return;
    OpzioniSalvaDocumento o;
    // The dialog gets kind 42 but no proposed name, while the request built next carries document
    // kind 0.
    if (!Destinazione(v, 42, 0, false, false, percorso, o))
        return;
    TRichiestaDocWord r = RichiestaVisita(v, modello, o, 0);
    r.nPagInizio = o.paginaInizio;
    QStringList avvisi;
    PopolaSegnalibriCartella(v, o.comuneEmissioneDottoreStudio, true, o.stampaBevFumCarPer,
                             o.nonStampareEspRisInCartella, false, o.giorniEsamiIntegrativi, batch, r.lstszSegnalibri,
                             avvisi);
    Avvisi(avvisi, batch, raccolti);
    Genera(v, r, u"Stampa esami integrativi e giudizio idoneità non possibile con Open Office."_qs);
    percorso = r.fileDestinazione;
    Anteprima(v, anteprima, r, o.tipoFormatoDoc);
}

// A single copy of the judgement, without suffix. It has no batch form, so the provider is told
// false even when the path is given.
void StampaGiudizioIdoneita(records::TR_Visita *visita, bool anteprima, QString &percorso)
{
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    records::TR_Visita &v = *visita;
    QString modello;
    if (!TrovaPrototipo(u"giudizio_idoneita"_qs, u"Non è stato trovato il prototipo per il giudizio idoneità : "_qs,
                        modello))
        return;
    OpzioniSalvaDocumento o;
    if (!Destinazione(v, 44, 0, false, false, percorso, o))
        return;
    // The dialog was asked with 44, but the request carries 8 as its document kind.
    TRichiestaDocWord r = RichiestaVisita(v, modello, o, 8);
    r.nPagInizio = o.paginaInizio;
    // This page's warnings are not told.
    QStringList avvisi;
    PassoIdoneita(v, o, o.comuneEmissioneDottoreStudio, o.rischiSuUnaRiga,
                  core::TSceltaDataStampa(o.dataStampaIdoneita), {}, false, r.lstszSegnalibri, avvisi);
    Genera(v, r, u"Stampa giudizio idoneità non possibile con Open Office."_qs);
    percorso = r.fileDestinazione;
    Anteprima(v, anteprima, r, o.tipoFormatoDoc);
}

void StampaFrontespizioA3(records::TR_Visita *visita, bool anteprima, bool batch, QString &percorso)
{
    if (!visita) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    records::TR_Visita &v = *visita;
    QString modello;
    if (!TrovaPrototipo(u"cartella_sanitaria_frontespizio_A3"_qs,
                        u"Non è stato trovato il prototipo per il frontespizio cartella : "_qs, modello))
        return;
    OpzioniSalvaDocumento o;
    // The two true flags propose a name with the visit's date but without its kind.
    if (!Destinazione(v, 43, 0, true, true, percorso, o))
        return;
    QString motivo = o.istituzioneCartella;
    // In a batch no dialog supplies the reason, so for this one configured owner, matched exactly,
    // it follows from the visit: kind 1 gives "prima istituzione", any other kind "esaurimento
    // documento precedente". Elsewhere the reason in the options is used as it stands.
    if (batch && core::NomeTitolare() == u"Poliambulatorio Velmar"_qs)
        motivo = v.GetTIP_VIS() == 1 ? u"prima istituzione"_qs : u"esaurimento documento precedente"_qs;
    TRichiestaDocWord r = RichiestaVisita(v, modello, o, 0);
    r.nPagInizio = o.paginaInizio;
    // This provider returns no warnings, so the batch flag matters here only for the reason above.
    PopolaSegnalibriFrontespizioA3(v, motivo, r.lstszSegnalibri);
    Genera(v, r, u"Stampa frontespizio cartella non possibile con Open Office."_qs);
    percorso = r.fileDestinazione;
    Anteprima(v, anteprima, r, o.tipoFormatoDoc);
}

// Passes true for the progress display, which StampaCertificato still turns off in a batch.
void StampaIdoneita(records::TR_Visita *visita, bool anteprima, const OpzioniCertificato &opzioni, bool batch,
                    QString &percorso, QStringList *avvisi)
{
    StampaCertificato(visita, anteprima, opzioni, batch, true, percorso, avvisi);
}

void StampaIdoneitaProroga(records::TR_Visita *visita, bool anteprima, const OpzioniCertificato &opzioni, bool batch,
                           QString &percorso, QStringList *avvisi)
{
    StampaCertificato(visita, anteprima, opzioni, batch, false, percorso, avvisi);
}

// The search ends at the first visit, from the latest back, whose exams include AUDIT-C. If that
// visit has no questionnaire the result is nullptr, and older visits are not tried.
std::unique_ptr<records::TR_Vis_Audit> GetAuditCVisita(records::TR_Visita &visita)
{
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(visita.GetCOD_AZI());
    filtro.SetCOD_DIP(visita.GetCOD_DIP());
    // For a visit of 15 March 2023 the range runs from 13 February to 14 April. The visit itself
    // falls inside it, but a later one with AUDIT-C comes first.
    filtro.SetDAT_VIS_DA(visita.GetDAT_VIS().addDays(-30));
    filtro.SetDAT_VIS_A(visita.GetDAT_VIS().addDays(30));
    records::TRL_Visita visite(visita.GetDatabase());
    // A failed load gives the same nullptr as finding nothing, so callers cannot tell the two
    // apart.
    if (!visite.Carica(filtro, u"DAT_VIS DESC"_qs, false, false))
        return nullptr;
    for (int i = 0; i < visite.Conta(); ++i) {
        auto *vicina = static_cast<records::TR_Visita *>(visite.Elemento(i));
        if (!vicina->EsamePrevedeAUDITC())
            continue;
        records::TR_Vis_Audit *audit = vicina->GetAudit();
        if (!audit)
            return nullptr;
        // The questionnaire is reached through the local list of visits, so the caller receives a
        // copy of its own that does not depend on that list.
        auto copia = std::make_unique<records::TR_Vis_Audit>(core::tstrInsert, visita.GetDatabase());
        copia->CreaCopia(*audit);
        return copia;
    }
    return nullptr;
}

} // namespace vorkan::documents
