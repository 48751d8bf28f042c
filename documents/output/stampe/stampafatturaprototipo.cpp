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

#include <QFileInfo>

namespace vorkan::documents {

namespace {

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
    e.vaccinazioni = int(dati.vaccinazioni.size());
    e.prezzoVaccinazione = dati.prezzoVaccinazione;
    e.ivaVaccinazione = dati.ivaVaccinazione;
    e.sopralluoghi = dati.sopralluoghi;
    e.impostazioni = dati.impostazioni;
    e.cartellaPrototipi = core::GetCartellaPrototipi();
    return e;
}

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
    QString modello;
    if (!TrovaPrototipo(u"fattura"_qs, u"Non è stato trovato il prototipo per la Fattura : "_qs, modello))
        return;
    const int codice = azienda->GetCOD_AZI();
    records::TR_Stampe_Fattura_Opzioni opzioni(db);
    SceltaStampaFattura scelta;
    scelta.data = core::Oggi();
    if (!ApriStampaFatturaPrototipo(codice, opzioni, scelta, parent))
        return;
    RichiestaSalvaDocumento richiesta;
    richiesta.tipoDocumento = 85;
    richiesta.documentoAzienda = true;
    richiesta.codiceAzienda = codice;
    richiesta.descrizione = core::GeneraNomeDocumento(85, 0, QString::number(scelta.numero), scelta.data,
                                                      opzioni.GetFatturaDaData(), opzioni.GetFatturaAData(), {},
                                                      scelta.definitiva, false);
    richiesta.db = db;
    OpzioniSalvaDocumento o;
    if (!ChiediSalvaDocumento(richiesta, o))
        return;

    core::ListaValori segnalibri;
    DatiFattura dati;
    core::DatiTitolare titolare;
    {
        ContestoComposizione contesto(db);
        if (const core::Esito e = PopolaSegnalibriFattura(*azienda, opzioni, scelta.reparto.value_or(0), scelta.numero,
                                                          scelta.anno, scelta.data, scelta.scadenza, segnalibri, dati,
                                                          contesto);
            !e) {
            core::Errore(e.messaggio);
            return;
        }
        titolare = contesto.Impostazioni().Titolare();
    }
    QString xml, errore;
    if (!CreaFatturaElettronica(*azienda, FatturaElettronica(dati, scelta, titolare), o.cartella, !scelta.definitiva,
                                xml, errore)) {
        core::Errore(errore);
        return;
    }
    QString documento;
    const int office = TipoOfficeCorrente();
    if (office == 1) {
        TRichiestaDocWord r = RichiestaWord(modello, o, codice);
        r.lstszSegnalibri = segnalibri;
        r.impostaTutti = true;
        r.tipoDocumento = 85;
        ImpostaRigheFatturaModello(dati, r);
        GeneraDocWord_SostituisciSegnalibri(r, db);
        documento = r.fileDestinazione;
    } else if (office == 2) {
        core::Informa(u"Stampa fattura non possibile con Open Office."_qs);
    }
    if (!documento.isEmpty())
        AnteprimaModello(documento, o.tipoFormatoDoc, core::TipologiaUltimoFile::Azienda, codice);
    // A definitive invoice is registered only with its document: one without it could not
    // be sent, yet would take the number.
    if (scelta.definitiva && !documento.isEmpty() && QFileInfo(documento).isFile()) {
        QStringList errori;
        if (!services::reports::RegistraFattura(Registrazione(dati, codice, scelta, documento), errori, db))
            core::Informa(errori.join(u"\r\n"_qs));
    }
}

} // namespace vorkan::documents
