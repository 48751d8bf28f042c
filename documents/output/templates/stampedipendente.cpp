/*
 * Produces Word documents for an employee instead of for a stored visit. Both printing functions
 * take the same path: refuse a null employee, find the template, settle the destination from the
 * caller's path or the save dialog, build one Word request, run the engine, then preview. The
 * privacy notice borrows the visit's bookmark provider by handing it a visit built in memory. The
 * destination must be settled before the request is built, because the request is made from those
 * options.
 */
#include "documents/output/templates/stampedipendente.h"

#include "core/base/listavalori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/valore.h"
#include "core/documents/nomidocumenti.h"
#include "core/files/cartelle.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/segnalibriinformative.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"

#include <QFileInfo>

namespace vorkan::documents {

namespace {

const QString kDipendenteNonTrovato = u"Il dipendente non è stato trovato in archivio."_qs;

// The save-document dialog for a document of the employee, named by the kind without date.
bool ChiediDocumentoDipendente(records::TR_Dipendente &d, int tipo, bool reparto, OpzioniSalvaDocumento &o)
{
    // With reparto false the department goes in as 0, so the NIOSH sheet is filed with the
    // employee's department and the privacy notice without one.
    RichiestaSalvaDocumento r;
    r.tipoDocumento = tipo;
    r.documentoDipendente = true;
    r.codiceAzienda = d.GetCOD_AZI();
    r.codiceReparto = reparto ? d.GetCOD_REP() : 0;
    r.codiceDipendente = d.GetCOD_DIP();
    r.descrizione = core::GeneraNomeDocumento(tipo, 0, {}, {}, {}, {}, {}, false, false);
    r.db = d.GetDatabase();
    return ChiediSalvaDocumento(r, o);
}

// Every bookmark written, in the employee's wording.
TRichiestaDocWord RichiestaDipendente(records::TR_Dipendente &d, const QString &modello, const OpzioniSalvaDocumento &o)
{
    // Sex code 2 selects the feminine wording; 0, 1 or another value leaves the masculine one.
    TRichiestaDocWord r = RichiestaWord(modello, o, d.GetCOD_AZI());
    r.impostaTutti = true;
    r.bFemmina = d.GetSESSO() == 2;
    return r;
}

} // namespace

// destinazione is read first and written last. The early returns (null employee, no template,
// dialog cancelled) leave it as the caller passed it.
void StampaNiosh(records::TR_Dipendente *dipendente, const QStringList &segnalibri, bool anteprima,
                 QString &destinazione)
{
    if (!dipendente) {
        core::Errore(kDipendenteNonTrovato);
        return;
    }
    QString modello;
    if (!TrovaPrototipo(u"niosh"_qs,
                        u"Non è stato trovato il prototipo per il calcolo del peso limite sollevato raccomandato : "_qs,
                        modello))
        return;
    records::TR_Dipendente &d = *dipendente;
    OpzioniSalvaDocumento o;
    if (!destinazione.isEmpty())
        DestinazioneData(destinazione, o);
    else if (!ChiediDocumentoDipendente(d, 84, true, o))
        return;
    QString percorso = o.percorso;
    const int office = TipoOfficeCorrente();
    // The path is read back from the request after the engine has run, so what the caller and the
    // preview get is the engine's destination and not the one first asked for.
    if (office == 1) {
        TRichiestaDocWord r = RichiestaDipendente(d, modello, o);
        r.lstszSegnalibri = core::ListaValori::DaRighe(segnalibri);
        GeneraDocWord_SostituisciSegnalibri(r, d.GetDatabase());
        percorso = r.fileDestinazione;
    } else if (office == 2) {
        core::Informa(u"Niosh non possibile con Open Office."_qs);
    }
    destinazione = percorso;
    if (anteprima)
        AnteprimaModello(percorso, o.tipoFormatoDoc, core::TipologiaUltimoFile::Dipendente, d.GetCOD_DIP());
}

void PopolaSegnalibriPrivacyDipendente(records::TR_Dipendente &dipendente, bool comuneDottore,
                                       core::ListaValori &segnalibri)
{
    // This visit serves as a carrier for the provider's input: it gets employee, company, today's
    // date and signature, and nothing here writes it to the database.
    records::TR_Visita oggi(core::tstrInsert, dipendente.GetDatabase());
    oggi.SetCOD_DIP(dipendente.GetCOD_DIP());
    oggi.SetCOD_AZI(dipendente.GetCOD_AZI());
    oggi.SetDAT_VIS(core::Oggi());
    // If the company can't be loaded the signature is simply not set and the bookmarks are still
    // filled.
    if (const auto azienda = CaricaAzienda(dipendente.GetDatabase(), dipendente.GetCOD_AZI())) {
        // GetDatiDottore hands back four values together; just the name is used, the other three
        // are there to receive the rest.
        QString nome, secondoNome, telefono;
        int sesso = 0;
        azienda->GetDatiDottore(nome, secondoNome, telefono, sesso);
        oggi.SetFIRMA(nome);
    }
    PopolaSegnalibriPrivacy(oggi, comuneDottore, segnalibri, false);
}

core::Esito StampaPrototipoDipendente(records::TR_Dipendente *dipendente, const QString &nomeBase, int codice,
                                      const QString &nomeFile)
{
    // A null employee, a missing template and a cancelled dialog return the same default Esito as
    // a completed print, so the caller can't tell them apart from the result.
    if (!dipendente) {
        core::Errore(kDipendenteNonTrovato);
        return {};
    }
    QString modello;
    if (!TrovaPrototipo(nomeBase, u"Non è stato trovato il prototipo "_qs + nomeBase + u" : "_qs, modello, 1))
        return {};
    records::TR_Dipendente &d = *dipendente;
    OpzioniSalvaDocumento o;
    if (!nomeFile.isEmpty()) {
        DestinazioneData(nomeFile, o);
        // Callers pass ".pdf"; an upper-case ".PDF" must not get an office document.
        if (QFileInfo(nomeFile).suffix().compare(u"pdf"_qs, Qt::CaseInsensitive) == 0)
            o.tipoFormatoDoc = core::TipoFormatoDoc::Pdf;
    } else {
        if (!ChiediDocumentoDipendente(d, codice, false, o))
            return {};
        PercorsoWord(o);
    }
    // The bookmarks below suit these two kinds alone, so another kind stops here before the engine
    // runs.
    if (codice != 91 && codice != 112)
        return core::Esito::fallito(
            u"Segnalibri non definiti per questo tipo prototipo nella funzione \"StampaPrototipoDipendente\""_qs);
    core::ListaValori segnalibri;
    PopolaSegnalibriPrivacyDipendente(d, o.comuneEmissioneDottoreStudio, segnalibri);
    TRichiestaDocWord r = RichiestaDipendente(d, modello, o);
    r.lstszSegnalibri = segnalibri;
    r.tipoDocumento = codice;
    GeneraDocWord_SostituisciSegnalibri(r, d.GetDatabase());
    if (nomeFile.isEmpty())
        AnteprimaModello(r.fileDestinazione, o.tipoFormatoDoc, core::TipologiaUltimoFile::Dipendente, d.GetCOD_DIP());
    // Kind 91 ends here. Kind 112 goes on if the file is on disk, so a generation that left no
    // file doesn't mark the notice as delivered.
    if (codice != 112 || !QFileInfo::exists(r.fileDestinazione))
        return {};
    // Only the delivery mark: the rest of the employee is not rewritten.
    if (!d.EseguiSQL(core::ComandoSql(u"UPDATE DIPENDENTI SET CON_PRI = "_qs)
                         .Parametro(core::Valore::Flag(true))
                         .Testo(u" WHERE COD_DIP = "_qs)
                         .Parametro(d.GetCOD_DIP())))
        return core::Esito::fallito(u"Consegna dell'informativa privacy non registrata: "_qs + d.GetUltimoErrore());
    // The record in memory follows once the UPDATE has succeeded; after a failure it keeps its old
    // value, in step with the row.
    d.SetCON_PRI(true);
    return {};
}

} // namespace vorkan::documents
