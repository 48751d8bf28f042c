/*
 * Prints a company's invoice from a template together with its electronic file, and registers it
 * when it is definitive. StampaFatturaPrototipo asks everything first, then reads the billed items
 * once into DatiFattura, from which the bookmarks, the table lines, the electronic invoice and the
 * registration all take their figures. Files come before the registration, because a number must
 * not be registered for an invoice whose document could not be made. Each failure after the
 * electronic file is written must therefore decide what happens to the files already on disk.
 */
#include "documents/output/stampe/stampafatturaprototipo.h"

#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/nomidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/segnalibrifattura.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/righefattura.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "services/reports_data/fatturazione.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// Combines the amounts already computed with the choices of the dialog, and computes no totals.
// The file name and the transmission progressive are left unset, since they are given later and
// just for a definitive invoice.
services::reports::DatiFatturaElettronica FatturaElettronica(const DatiFattura &dati, const SceltaStampaFattura &s,
                                                            const core::DatiTitolare &titolare)
{
    services::reports::DatiFatturaElettronica e;
    e.titolare = titolare;
    e.numero = s.numero;
    e.data = s.data;
    e.scadenza = s.scadenza;
    e.provvisoria = !s.definitiva;
    e.esami = dati.visite.gruppi;
    e.servizi = dati.servizi;
    // Vaccinations enter as a count with one price and one VAT value, while the registration
    // receives the list itself.
    e.vaccinazioni = int(dati.vaccinazioni.size());
    e.prezzoVaccinazione = dati.prezzoVaccinazione;
    e.ivaVaccinazione = dati.ivaVaccinazione;
    e.sopralluoghi = dati.sopralluoghi;
    e.impostazioni = dati.impostazioni;
    e.calcolo = dati.calcolo;
    e.cartellaPrototipi = core::GetCartellaPrototipi();
    e.schema = core::GetCartellaRoot() + u"data/"_qs + services::reports::kSchemaFatturaPA;
    return e;
}

// The next value of the sequence whose file name is not in the folder (an archive
// restored from an older copy may have given it already).
bool ProgressivoLibero(const QString &cartella, services::reports::DatiFatturaElettronica &dati, QString &errore,
                       core::Database *db)
{
    // Each round asks for another value, so the loop relies on the sequence moving forward at each
    // call. If the names of values 7 and 8 are already in the folder, 9 is kept. A missing value
    // ends the search with errore set by the service.
    for (;;) {
        const std::optional<qint64> valore = services::reports::ProssimoProgressivoInvio(errore, db);
        if (!valore)
            return false;
        dati.progressivoInvio = services::reports::TestoProgressivoInvio(*valore);
        if (!QFileInfo::exists(QDir(cartella).filePath(services::reports::NomeFileFatturaElettronica(dati))))
            return true;
    }
}

// Must be built from the same DatiFattura as the document, so that the registered amount and the
// marked items match what was printed.
services::reports::FatturaDaRegistrare Registrazione(const DatiFattura &dati, int azienda,
                                                     const SceltaStampaFattura &s, const QString &documento)
{
    services::reports::FatturaDaRegistrare f;
    f.azienda = azienda;
    f.numero = QString::number(s.numero);
    f.anno = s.anno;
    f.data = s.data;
    f.importo = dati.calcolo.nettoAPagare;
    f.documento = documento;
    services::reports::ImpostaElementiFatturati(f, dati.visite.perEsame, dati.sopralluoghi, dati.servizi,
                                                dati.vaccinazioni);
    return f;
}

} // namespace

void StampaFatturaPrototipo(records::TR_Azienda *azienda, QWidget *parent, core::Database *db)
{
    if (!azienda || azienda->GetCOD_AZI() == 0) {
        core::Errore(u"L'azienda non è stata trovata in archivio."_qs);
        return;
    }
    // Only the word processor makes the document: without it nothing is asked or written.
    const int office = TipoOfficeCorrente();
    if (office == 2) {
        core::Informa(u"Stampa fattura non possibile con Open Office."_qs);
        return;
    }
    if (office != 1) {
        core::Informa(u"Stampa fattura non possibile senza un programma di videoscrittura impostato."_qs);
        return;
    }
    QString modello;
    if (!TrovaPrototipo(u"fattura"_qs, u"Non è stato trovato il prototipo per la Fattura : "_qs, modello))
        return;
    const int codice = azienda->GetCOD_AZI();
    records::TR_Stampe_Fattura_Opzioni opzioni(db);
    SceltaStampaFattura scelta;
    // Today is the date the dialog starts from; the name, the invoice and the registration use
    // whatever scelta holds after it.
    scelta.data = core::Oggi();
    if (!ApriStampaFatturaPrototipo(codice, opzioni, scelta, parent))
        return;
    RichiestaSalvaDocumento richiesta;
    richiesta.tipoDocumento = 85;
    richiesta.documentoAzienda = true;
    richiesta.codiceAzienda = codice;
    // The name needs the number, the date and the definitive flag from scelta and the period from
    // opzioni, so it can be made only after the first dialog.
    richiesta.descrizione = core::GeneraNomeDocumento(85, 0, QString::number(scelta.numero), scelta.data,
                                                      opzioni.GetFatturaDaData(), opzioni.GetFatturaAData(), {},
                                                      scelta.definitiva, false);
    richiesta.db = db;
    OpzioniSalvaDocumento o;
    // Up to this point the billed items have not been read and no file has been written, so
    // cancelling leaves nothing to undo.
    if (!ChiediSalvaDocumento(richiesta, o))
        return;

    core::ListaValori segnalibri;
    DatiFattura dati;
    core::DatiTitolare titolare;
    {
        // The context lives just for this reading; the holder's data are copied out because the
        // electronic invoice is made after it is gone.
        ContestoComposizione contesto(db);
        // No department chosen is passed as 0.
        if (const core::Esito e = PopolaSegnalibriFattura(*azienda, opzioni, scelta.reparto.value_or(0), scelta.numero,
                                                          scelta.anno, scelta.data, scelta.scadenza, segnalibri, dati,
                                                          contesto);
            !e) {
            core::Errore(e.messaggio);
            return;
        }
        titolare = contesto.Impostazioni().Titolare();
    }
    services::reports::DatiFatturaElettronica elettronica = FatturaElettronica(dati, scelta, titolare);
    QString xml, definitivo, errore;
    // A definitive file keeps a temporary name until its invoice is registered.
    if (scelta.definitiva) {
        // Needs the folder confirmed in the dialog, because a progressive counts as free only with
        // respect to that folder.
        if (!ProgressivoLibero(o.cartella, elettronica, errore, db)) {
            core::Errore(errore);
            return;
        }
        // The final name is computed while nomeFile is still unset; the temporary one is the same
        // name plus .tmp, in the same folder, so the later rename stays within it.
        definitivo = QDir(o.cartella).filePath(services::reports::NomeFileFatturaElettronica(elettronica));
        elettronica.nomeFile = QFileInfo(definitivo).fileName() + u".tmp"_qs;
    }
    if (!CreaFatturaElettronica(*azienda, elettronica, o.cartella, xml, errore)) {
        core::Errore(errore);
        return;
    }
    TRichiestaDocWord r = RichiestaWord(modello, o, codice);
    r.lstszSegnalibri = segnalibri;
    r.impostaTutti = true;
    r.tipoDocumento = 85;
    ImpostaRigheFatturaModello(dati, r);
    const bool scritto = GeneraDocWord_SostituisciSegnalibri(r, db);
    // Read back from the request after the generation, since this is the path that is checked,
    // registered and previewed.
    const QString documento = r.fileDestinazione;
    // Success of the generator is not enough: the file must also exist, because the registration
    // stores its path.
    if (!scritto || documento.isEmpty() || !QFileInfo(documento).isFile()) {
        // Failures were shown; an invoice without its document is neither kept nor registered.
        if (scelta.definitiva)
            QFile::remove(xml);
        return;
    }
    if (scelta.definitiva) {
        QStringList errori;
        // From a successful return the invoice is registered, and nothing below may delete its
        // files.
        if (!services::reports::RegistraFattura(Registrazione(dati, codice, scelta, documento), errori, db)) {
            QFile::remove(xml);
            QFile::remove(documento);
            errori << u"Fattura non registrata: il documento e la fattura elettronica non sono stati conservati."_qs;
            core::Informa(errori.join(u"\r\n"_qs));
            return;
        }
        // A failed rename is just reported: the invoice stays registered, the file keeps its .tmp
        // name and the preview still follows.
        if (!QFile::rename(xml, definitivo))
            core::Informa(u"Fattura registrata, ma la fattura elettronica è rimasta con il nome provvisorio "_qs + xml
                          + u'.');
    }
    // A trial arrives here straight after its document, a definitive invoice after its
    // registration.
    AnteprimaModello(documento, o.tipoFormatoDoc, core::TipologiaUltimoFile::Azienda, codice);
}

} // namespace vorkan::documents
