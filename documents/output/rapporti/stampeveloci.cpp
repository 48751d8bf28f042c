/*
 * Produces the quick prints: one document at a time for a visit or an employee, or a batch for a
 * company's visits in a period. GeneraDocumentoVeloce takes a filled DocumentoVeloce through
 * layout search, working copy, filling, PDF export, signing and preview; its callers run it once
 * per chosen print and then open the signed files together. StampaVeloceAzienda checks access,
 * asks for the choices and loads the visits, and StampaVisiteAzienda makes one temporary PDF per
 * visit. The batch hands back lists of files, copy errors and left-out visits, and the caller
 * reports them, merges the PDFs and deletes the temporary ones.
 */
#include "documents/output/rapporti/stampeveloci.h"

#include "core/base/costanti.h"
#include "core/base/globali.h"
#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/cachetabelle.h"
#include "core/codes/stampeveloci.h"
#include "core/db/database.h"
#include "core/db/lettureinblocco.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/lanciatore.h"
#include "core/files/pdf.h"
#include "core/files/servizifile.h"
#include "core/identity/catalogodocumenti.h"
#include "core/identity/ricerche.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/base/avanzamento.h"
#include "documents/composer/segnalibricartella.h"
#include "documents/composer/segnalibriidoneita.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_documenti.h"
#include "records/employee_visit/visita.h"
#include "services/ricerchedipendenti.h"
#include "forms/registry/f_selezionastampe.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The signing program of the practice settings that applies, if any.
std::optional<core::FirmaPdf> FirmaImpostata()
{
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    if (!p)
        return std::nullopt;
    core::FirmaPdf f;
    // FirmaCerta is tried first. A program that is switched on but whose file is not there is
    // passed over, so SignPro may still apply; with neither, the caller gets no value and the PDF
    // stays unsigned.
    if (p->GetGES_FIRMACERTA() && QFileInfo(p->GetPAT_FIRMACERTA()).isFile()) {
        f.programma = core::ProgrammaFirma::FirmaCerta;
        f.percorsoProgramma = p->GetPAT_FIRMACERTA();
        f.certificato = p->GetFIRMACERTA_CERT();
        f.pem = p->GetFIRMACERTA_PEM();
        f.certificati = core::CertificatiFirmaCerta::Singoli;
        // The caller opens the signed PDF once every print is made.
        f.apriDopoFirma = false;
        return f;
    }
    if (p->GetGEST_FEA_SIGNPRO() && QFileInfo(p->GetPATH_FEA_SIGNPRO()).isFile()) {
        f.programma = core::ProgrammaFirma::SignPro;
        f.percorsoProgramma = p->GetPATH_FEA_SIGNPRO();
        return f;
    }
    return std::nullopt;
}

} // namespace

// Looks only at the switches, not at whether the program's file is there; FirmaImpostata checks
// that when a signature is really needed.
bool FirmaPrevista()
{
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    return p && (p->GetGES_FIRMACERTA() || p->GetGEST_FEA_SIGNPRO());
}

// The folder must end with its separator, because the parts are simply joined. With X.PDF and X
// (1).PDF present the result is X (2).PDF. The name is only found free, not reserved, so it should
// be used at once.
QString PercorsoPdfLibero(const QString &cartella, const QString &nome)
{
    QString percorso = cartella + nome + u".PDF"_qs;
    for (int n = 1; QFileInfo::exists(percorso); ++n)
        percorso = cartella + nome + u" ("_qs + QString::number(n) + u").PDF"_qs;
    return percorso;
}

// Makes one document. A failure up to the PDF export shows its message and ends the print; a
// failed signature also shows its message, but the PDF stays on disk and the preview follows. Only
// PDFs whose signing has finished are added to daAprire.
void GeneraDocumentoVeloce(QWidget *proprietario, const DocumentoVeloce &d, QStringList &daAprire)
{
    const QString nomeCatalogo = QString::fromUtf16(core::StampeVeloci.at(size_t(d.stampa)).FileReport);
    const core::EsitoPrototipo prototipo
        = core::CercaLayoutVeloce(core::GetPrototipoVeloce(d.stampa, d.tipoVisita));
    if (!prototipo.ok) {
        core::Errore(u"Non è stato trovato il prototipo "_qs + nomeCatalogo + u" per : "_qs + prototipo.errore);
        return;
    }
    // A private working copy, named as the layout rules expect ("idoneita_", "cartella_" ...).
    const QString copia = QDir(core::GetCartellaTempWindows())
                              .filePath(d.prefisso + core::AdessoDiSistema().toString(u"yyyy_MM_dd_hh_mm_ss_zzz"_qs)
                                        + u".html"_qs);
    QStringList log;
    if (!core::CopiaFile(prototipo.percorso, copia, log)) {
        core::Errore(u"Sono occorsi errori nella copia dei seguenti file"_qs, log.join(u"\r\n"_qs));
        return;
    }
    QString errore;
    const std::unique_ptr<TReportFastReport> report = TReportFastReport::Create(copia, d.valori, d.opzioni, errore);
    // The report holds the filled HTML in memory, so the copy can go at once, before the check
    // below, and no exit leaves it behind.
    QFile::remove(copia);
    if (!report) {
        core::Errore(errore);
        return;
    }
    bool firmato = false;
    // Signing works on a file, so asking for a signature alone also writes a PDF into the folder.
    if (d.salva || d.firma) {
        // A free name is taken, so an earlier document of the same name is kept.
        const QString pdf = PercorsoPdfLibero(d.cartella, d.nome);
        if (!report->EsportaPdf(pdf)) {
            core::Errore(report->UltimoErrore());
            return;
        }
        if (d.firma) {
            if (const std::optional<core::FirmaPdf> firma = FirmaImpostata()) {
                const QStringList argomenti = core::ArgomentiFirmaPdf(*firma, pdf, core::AdessoDiSistema(), errore);
                // An empty argument list means they could not be made, with the reason in errore.
                if (argomenti.isEmpty()) {
                    core::Errore(errore);
                } else if (firma->programma == core::ProgrammaFirma::FirmaCerta) {
                    // This program is waited for, so on success the signed file is complete and
                    // can be queued for opening.
                    if (core::EseguiProgrammaEAttendi(firma->percorsoProgramma, argomenti, errore)) {
                        daAprire.append(pdf);
                        firmato = true;
                    } else {
                        core::Errore(errore);
                    }
                } else if (core::AvviaProgrammaImpostato(firma->percorsoProgramma, argomenti, errore)) {
                    firmato = true;
                } else {
                    core::Errore(errore);
                }
            }
        }
    }
    // Reached with no signature asked for, no program that applies or a signature that failed; in
    // each case the user still sees the document.
    if (!firmato)
        report->MostraAnteprima(proprietario);
}

// Called once after all the prints, so that no viewer opens between them. Without a delivery
// service registered nothing is opened, and the PDFs stay in their folders.
void ApriDocumentiFirmati(const QStringList &daAprire, core::TipologiaUltimoFile tipologia, qint64 codice)
{
    core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti();
    for (const QString &pdf : daAprire) {
        if (consegna)
            consegna->AnteprimaDocumento(pdf, core::TipoFormatoDoc::Pdf, tipologia, codice);
    }
}

// Reads the saved options for the certificate or for the record. When they cannot be loaded, the
// defaults of OpzioniCertificatoCartella stay in force.
OpzioniCertificatoCartella CaricaOpzioniCertificatoCartella(bool idoneita)
{
    OpzioniCertificatoCartella o;
    o.idoneita = idoneita;
    if (idoneita) {
        if (records::TR_Stampe_Idoneita_Opzioni r; r.Carica()) {
            // The empty date wins if both flags are set; with neither, today's date is used.
            o.data = r.GetDataVuota()           ? core::TSceltaDataStampa::DataVuota
                : r.GetDataVisitaMedica() ? core::TSceltaDataStampa::DataVisitaMedica
                                          : core::TSceltaDataStampa::DataOdierna;
            o.rischiInLinea = r.GetRischiSuUnaRiga();
            o.senzaValori = r.GetNoEspRischi();
            o.senzaDatiAzienda = r.GetNonStampareDatiAzienda();
        }
    } else if (records::TR_Stampe_Cartella_Opzioni r; r.Carica()) {
        o.abitudini = r.GetStampaDatiFumoAlcolVisitaPeriodica();
        o.senzaValori = r.GetNonStampareEsposizioneRischi();
    }
    return o;
}

// Shared by the single print and the company batch, so both fill the layouts with the same values.
// The result does not tell whether a read failed: the caller must keep a ControlloLetture around
// the call, as both callers here do.
QStringList ValoriCertificatoCartella(records::TR_Visita &visita, const OpzioniCertificatoCartella &o,
                                      bool comuneEmissione)
{
    core::ListaValori valori;
    QStringList avvisi;
    if (o.idoneita)
        PopolaSegnalibriIdoneita(visita, comuneEmissione, {}, o.data, o.rischiInLinea, o.senzaValori,
                                 o.senzaDatiAzienda, false, {}, true, valori, avvisi);
    else
        PopolaSegnalibriCartella(visita, comuneEmissione, false, o.abitudini, o.senzaValori, false, 0, true, valori,
                                 avvisi);
    return valori.Righe();
}

// Makes one PDF per visit and goes on when one fails. A visit that yields no PDF is listed in
// esclusi. The temporary PDFs stay on disk for the caller, in the order of the visits, which
// becomes the page order of the merged file.
EsitoStampaMultipla StampaVisiteAzienda(records::TRL_Visita &visite, const RichiestaStampaMultipla &r)
{
    const bool idoneita = r.opzioni.idoneita;
    const int azienda = r.azienda;
    const bool neiDipendenti = r.neiDipendenti;
    const QString &desktop = r.desktop;
    const QString titolo = idoneita ? u"IDONEITA"_qs : u"CARTELLA"_qs;
    const int tipoVisita = idoneita ? 38 : 37;
    EsitoStampaMultipla esito;
    QStringList &temporanei = esito.temporanei;
    QStringList &erroriCopia = esito.erroriCopia;
    QStringList &esclusi = esito.esclusi;
    // The visits read the same rows again and again: one read transaction, each code-table
    // entry once and the record lists in blocks for the whole run.
    core::Database *db = visite.GetDatabase();
    const core::AmbitoLettura lettura(db);
    const core::CacheTabelle tabelle(db);
    const core::LettureInBlocco blocchi(db);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(visite.Conta(), u"Stampa multipla"_qs);
    for (int i = 0; i < visite.Conta(); ++i) {
        avanzamento.Aggiorna(1);
        records::TR_Visita &v = *visite.Elemento(i);
        const QString dipendente = services::GetNomeDipendente(v.GetCOD_DIP());
        const QString descrizioneVisita = dipendente + u' ' + v.GetDAT_VIS().toString(u"dd/MM/yyyy"_qs);
        QString fileVisita, fileDesktop;
        // Both targets stay empty when the PDFs are to be merged, and the copy loop at the end
        // then has nothing to do.
        if (neiDipendenti) {
            const core::EsitoPercorso c = core::GeneraPercorsoDocumentiTipo(tipoVisita, azienda, 0, v.GetCOD_DIP(),
                                                                           v.GetCOD_VIS());
            if (c.ok)
                fileVisita = c.percorso
                    + core::GeneraNomeDocumento(tipoVisita, v.GetTIP_VIS(), {}, v.GetDAT_VIS(), {}, {}, {}, false,
                                                false)
                    + u".PDF"_qs;
            // The desktop folder must already end with a slash, as StampaVeloceAzienda passes it;
            // an empty one means no desktop copies.
            if (!desktop.isEmpty())
                fileDesktop = desktop + dipendente + u' ' + titolo + u" DEL "_qs
                    + v.GetDAT_VIS().toString(u"dd MM yyyy "_qs) + u".PDF"_qs;
        }
        QStringList valori;
        {
            // A read that failed, or a visit without its worker, leaves its document out.
            const core::ControlloLetture letture(db);
            // The watcher above is new for each visit, so a failed read leaves out this visit and
            // not those after it.
            valori = ValoriCertificatoCartella(v, r.opzioni, r.comuneEmissione);
            if (letture.Fallita()) {
                esclusi << descrizioneVisita + u": "_qs + letture.Messaggio();
                continue;
            }
        }
        // 3 is the certificate and 4 the record. The visit's kind goes along because a record has
        // separate layouts for preventive and periodic visits.
        const QString modello = core::GetPrototipoVeloce(idoneita ? 3 : 4, v.GetTIP_VIS());
        const core::EsitoPrototipo p = core::CercaLayoutVeloce(modello);
        if (!p.ok) {
            core::Errore(u"Non è stato trovato il prototipo "_qs + modello + u" : "_qs + p.errore);
            esclusi << descrizioneVisita;
            continue;
        }
        // The prefix is what the layout rules look for. The loop index keeps names apart when two
        // visits fall in the same millisecond, and the HTML copy and the PDF share this base.
        const QString base = QDir(core::GetCartellaTempWindows())
                                 .filePath((idoneita ? u"idoneita_"_qs : u"cartella_"_qs)
                                           + core::AdessoDiSistema().toString(u"yyyy_MM_dd_hh_mm_ss_zzz"_qs) + u'_'
                                           + QString::number(i));
        QStringList log;
        if (!core::CopiaFile(p.percorso, base + u".html"_qs, log)) {
            erroriCopia << log;
            esclusi << descrizioneVisita;
            continue;
        }
        OpzioniReport o;
        o.donna = services::GetSessoDipendente(v.GetCOD_DIP()) == 2;
        QString errore;
        const auto report = TReportFastReport::Create(base + u".html"_qs, valori, o, errore);
        QFile::remove(base + u".html"_qs);
        const QString pdf = base + u".pdf"_qs;
        // A missing report is tested first, so the export is not called on null.
        if (!report || !report->EsportaPdf(pdf)) {
            esclusi << descrizioneVisita;
            continue;
        }
        // Listed as soon as it exists, so the caller deletes it even if a copy below fails. Such a
        // failure is noted in erroriCopia but does not leave the visit out.
        temporanei << pdf;
        for (const QString &copia : {fileVisita, fileDesktop}) {
            if (copia.isEmpty())
                continue;
            // The old file is removed first, so that printing the period again replaces the
            // employee's PDF instead of adding a numbered one.
            QFile::remove(copia);
            log.clear();
            if (!core::CopiaFile(pdf, copia, log))
                erroriCopia << log;
        }
    }
    avanzamento.Chiudi();
    return esito;
}

// Each step may end the run with nothing printed: access, choice, period, layouts, target folder,
// then the visits themselves. Only after these does the batch start, so the user is not stopped
// halfway by a condition that could be known earlier.
void StampaVeloceAzienda(QWidget *proprietario, int azienda)
{
    // As the company's batches: a company he may not open prints nothing of it.
    if (!core::UtentePuoAccedereAzienda(core::UtenteCorrente, azienda)) {
        core::Errore(core::MessaggioAccessoNonAbilitato);
        return;
    }
    QList<forms::TObjSelezioneStampe> scelte;
    bool comuneEmissione = false;
    if (!forms::ApriSelezionaStampe(scelte, 1u << 1, comuneEmissione, false, true, false, proprietario)
        || scelte.isEmpty())
        return;
    // Only the first choice counts, since a batch is of one kind: 3 for certificates, 4 for
    // records.
    const bool idoneita = scelte.first().tipo == 3;
    if (!idoneita && scelte.first().tipo != 4)
        return;
    // The layouts must all be there before anything is asked of the user.
    QString erroreModello;
    for (const char16_t *m : idoneita ? QList<const char16_t *>{u"certificato idoneita.fr3"}
                                      : QList<const char16_t *>{u"cartella sanitaria preventiva.fr3",
                                                                u"cartella sanitaria periodica.fr3"}) {
        const core::EsitoPrototipo p = core::CercaLayoutVeloce(QString::fromUtf16(m));
        // Keeps the first layout's error; it is shown once the period is confirmed, and ends the
        // run before any folder is touched. Records need both layouts, as the period may hold
        // visits of either kind.
        if (!p.ok && erroreModello.isEmpty())
            erroreModello = p.errore;
    }
    const QString titoloCartella = idoneita ? u"IDONEITA"_qs : u"CARTELLE"_qs;
    const int tipoUnito = idoneita ? 40 : 39;

    QDate da, a;
    bool neiDipendenti = false, sulDesktop = false;
    if (core::ChiediPeriodoSalvataggio(u"Filtro periodo visite"_qs, u"Da Data Visita"_qs, u"A Data Visita"_qs, da, a,
                                       neiDipendenti, sulDesktop)
        != core::EsitoDialogo::Confermato)
        return;
    if (!erroreModello.isEmpty()) {
        core::Errore(u"Non è stato trovato il prototipo necessario : "_qs + erroreModello);
        return;
    }
    const QString nomeAzienda = records::GetNomeAziendaDaCodice(azienda);
    QString unito;
    // The merged file exists only when the PDFs do not go into the employees' folders; otherwise
    // unito stays empty and is not used.
    if (!neiDipendenti) {
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(tipoUnito, azienda, 0, 0, 0);
        if (!cartella.ok) {
            core::Errore(cartella.errore);
            return;
        }
        const auto data = [](const QDate &d) { return d.toString(u"ddMMyyyy"_qs); };
        unito = cartella.percorso + core::GetTitoloDocumento(tipoUnito, false, false, 0, true)
            + u" MULTIPLA - PERIODO DAL "_qs + data(da) + u" AL "_qs + data(a) + u" STAMPATO IL "_qs
            + data(core::Oggi()) + u".PDF"_qs;
        // The name holds the period and today's date, so a second run on the same day has the same
        // target and replaces it.
        QFile::remove(unito);
    }
    QString desktop;
    // The desktop choice counts only together with the employees' folders.
    if (neiDipendenti && sulDesktop) {
        // The company's name is cleaned because it becomes part of a folder name.
        const QString nome = core::Oggi().toString(u"dd MM yyyy"_qs) + u' ' + titoloCartella + u' '
            + core::PulisciNomeFile(nomeAzienda);
        desktop = QDir(core::GetCartellaDesktop()).filePath(nome) + u'/';
        if (!QDir().mkpath(desktop)) {
            core::Errore(u"Non è stato possibile creare la cartella \""_qs + nome
                         + u"\" sul desktop. I file NON verranno copiati nel dekstop."_qs);
            // An empty path switches off the desktop copies alone; the employees' folders still
            // receive theirs.
            desktop.clear();
        }
    }
    RichiestaStampaMultipla richiesta;
    richiesta.azienda = azienda;
    richiesta.opzioni = CaricaOpzioniCertificatoCartella(idoneita);
    richiesta.comuneEmissione = comuneEmissione;
    richiesta.neiDipendenti = neiDipendenti;
    richiesta.desktop = desktop;

    records::TRL_Visita visite;
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetDAT_VIS_DA(da);
    filtro.SetDAT_VIS_A(a);
    filtro.SetCOD_ESA(core::GetCodiceEsameVisitaMedica());
    // A code of 0 means there is no medical visit exam to filter by, so nothing is loaded. Loading
    // by DAT_VIS also sets the order of the merged pages. An error text tells a failed load from a
    // period that has no visits.
    if (filtro.GetCOD_ESA() == 0 || !visite.Carica(filtro, u"DAT_VIS"_qs, false, false)) {
        if (!visite.GetUltimoErrore().isEmpty())
            core::Errore(visite.GetUltimoErrore());
        else
            core::Informa(u"Nessuna visita medica trovata nel periodo impostato"_qs);
        return;
    }

    const EsitoStampaMultipla esito = StampaVisiteAzienda(visite, richiesta);
    const QStringList &temporanei = esito.temporanei;
    const QStringList &erroriCopia = esito.erroriCopia;
    const QStringList &esclusi = esito.esclusi;
    // Problems are gathered and shown once after the batch, not visit by visit.
    if (!erroriCopia.isEmpty())
        core::Errore(u"Sono occorsi errori nella copia dei seguenti file"_qs, erroriCopia.join(u"\r\n"_qs));
    if (!esclusi.isEmpty())
        core::Errore(u"Le seguenti visite non sono state stampate:"_qs, esclusi.join(u"\r\n"_qs));
    // With every visit left out there is nothing to merge, and no company file is made.
    if (!neiDipendenti && !temporanei.isEmpty()) {
        QString errore;
        if (core::UnisciPdf(temporanei, unito, &errore)) {
            if (core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti())
                consegna->AnteprimaDocumento(unito, core::TipoFormatoDoc::Pdf, core::TipologiaUltimoFile::Azienda,
                                             azienda);
        } else {
            core::Errore(errore);
        }
    }
    // Must come after the merge, which reads these files. They are removed even when it fails, so
    // a failed merge means running the batch again.
    for (const QString &t : std::as_const(temporanei))
        QFile::remove(t);
    core::Informa(u"Elaborazione terminata"_qs);
}

// Prints the two notices that need no visit, privacy (6) and advanced electronic signature (7),
// from the employee's own data.
void StampaVeloceDipendente(QWidget *proprietario, int azienda, int dipendente)
{
    QList<forms::TObjSelezioneStampe> scelte;
    bool comuneEmissione = false;
    if (!forms::ApriSelezionaStampe(scelte, 1u << 4, comuneEmissione, false, false, FirmaPrevista(), proprietario))
        return;
    records::TRL_Dipendente lista;
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCodice(dipendente);
    if (!lista.Carica(filtro, {}, true)) {
        core::Errore(u"Il dipendente non è stato trovato in archivio."_qs, lista.GetUltimoErrore());
        return;
    }
    records::TR_Dipendente &d = *lista.Elemento(0);
    // Filled once before the loop: both notices use the same heading values.
    core::ListaValori valori;
    d.GetValoriIntestazione(comuneEmissione, valori);
    OpzioniReport opzioni;
    opzioni.donna = d.GetSessoMF() == 2;
    QStringList daAprire;
    for (const forms::TObjSelezioneStampe &s : std::as_const(scelte)) {
        // Other prints need a visit's data and are passed over.
        if (s.tipo != 6 && s.tipo != 7)
            continue;
        // Here the kind serves only the document's name; the folder below is found without it.
        const int tipo = s.tipo == 6 ? 91 : 71;
        DocumentoVeloce doc;
        doc.stampa = s.tipo;
        doc.valori = valori.Righe();
        doc.opzioni = opzioni;
        doc.prefisso = s.tipo == 6 ? u"informativaPrivacy_"_qs : u"informativaFirmaElettronicaAvanzata_"_qs;
        doc.salva = s.salvaPdf;
        doc.firma = s.firma;
        doc.codice = dipendente;
        if (doc.salva || doc.firma) {
            // The notices' kinds belong to a visit's employee; here there is no visit, the employee's own folder.
            const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, azienda, dipendente);
            if (!cartella.ok) {
                core::Errore(cartella.errore);
                // A folder that cannot be found drops this notice only; the other is still tried.
                continue;
            }
            doc.cartella = cartella.percorso;
            doc.nome = core::GeneraNomeDocumento(tipo, 0, {}, core::Oggi(), {}, {}, {}, false, false);
        }
        GeneraDocumentoVeloce(proprietario, doc, daAprire);
    }
    ApriDocumentiFirmati(daAprire, core::TipologiaUltimoFile::Dipendente, dipendente);
}

} // namespace vorkan::documents
