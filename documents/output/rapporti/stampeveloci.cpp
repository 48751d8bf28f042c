#include "documents/output/rapporti/stampeveloci.h"

#include "core/base/costanti.h"
#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/stampeveloci.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/lanciatore.h"
#include "core/files/servizifile.h"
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
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCorrenti.get();
    if (!p)
        return std::nullopt;
    core::FirmaPdf f;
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

bool FirmaPrevista()
{
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCorrenti.get();
    return p && (p->GetGES_FIRMACERTA() || p->GetGEST_FEA_SIGNPRO());
}

} // namespace

QString PercorsoPdfLibero(const QString &cartella, const QString &nome)
{
    QString percorso = cartella + nome + u".PDF"_qs;
    for (int n = 1; QFileInfo::exists(percorso); ++n)
        percorso = cartella + nome + u" ("_qs + QString::number(n) + u").PDF"_qs;
    return percorso;
}

void GeneraDocumentoVeloce(QWidget *proprietario, const DocumentoVeloce &d, QStringList &daAprire)
{
    const QString nomeCatalogo = QString::fromUtf16(core::StampeVeloci.at(size_t(d.stampa)).FileReport);
    const core::EsitoPrototipo prototipo
        = core::CercaPrototipo(core::GetFileLayoutStampaVeloce(core::GetFileStampaVeloce(d.stampa, d.tipoVisita)));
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
    QFile::remove(copia);
    if (!report) {
        core::Errore(errore);
        return;
    }
    bool firmato = false;
    if (d.salva || d.firma) {
        const QString pdf = PercorsoPdfLibero(d.cartella, d.nome);
        if (!report->EsportaPdf(pdf)) {
            core::Errore(report->UltimoErrore());
            return;
        }
        if (d.firma) {
            if (const std::optional<core::FirmaPdf> firma = FirmaImpostata()) {
                const QStringList argomenti = core::ArgomentiFirmaPdf(*firma, pdf, core::AdessoDiSistema());
                if (firma->programma == core::ProgrammaFirma::FirmaCerta) {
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
    if (!firmato)
        report->MostraAnteprima(proprietario);
}

void ApriDocumentiFirmati(const QStringList &daAprire, core::TipologiaUltimoFile tipologia, qint64 codice)
{
    core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti();
    for (const QString &pdf : daAprire) {
        if (consegna)
            consegna->AnteprimaDocumento(pdf, core::TipoFormatoDoc::Pdf, tipologia, codice);
    }
}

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
    core::ListaValori valori;
    d.GetValoriIntestazione(comuneEmissione, valori);
    OpzioniReport opzioni;
    opzioni.donna = d.GetSessoMF() == 2;
    QStringList daAprire;
    for (const forms::TObjSelezioneStampe &s : std::as_const(scelte)) {
        if (s.tipo != 6 && s.tipo != 7)
            continue;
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
