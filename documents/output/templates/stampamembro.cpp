/*
 * Makes one visit or exam document: it finds the template, settles the destination, has the
 * caller's provider fill the bookmark lines, passes them to the Word or OpenOffice engine and
 * previews the result. The flags in m.deviazioni switch single steps, so a member's differences
 * are data and not another copy of the sequence. The order matters: the provider needs an option
 * chosen in the dialog, and the preview needs the path that the Word engine leaves in its request.
 */
#include "documents/output/templates/stampamembro.h"

#include "core/base/listavalori.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/documentieditor.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/immaginedrugtest.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The spirometer's curve of the visit beside the employee's documents, when the
// integration is on and the file is there.
QString CurvaSpirometriaVisita(const DatiEsame &d)
{
    if (!records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetGEST_WINSPIROPRO))
        return {};
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, d.codiceAzienda, d.dipendente,
                                                                       d.db);
    if (!cartella.ok)
        return {};
    const QString file = core::GeneraNomeFileSpirometria(cartella.percorso, d.dataVisita);
    return QFileInfo::exists(file) ? file : QString();
}

} // namespace

// False means one thing, that the provider refused. A missing template, a cancelled dialog and a
// failed engine all return true, so true doesn't tell the caller that a document was written.
bool StampaEsame(const MembroEsame &m, const DatiEsame &d, const FornitoreSegnalibri &fornitore)
{
    const auto con = [&](Deviazione x) { return (m.deviazioni & x) != 0; };
    QString modello;
    const QString nonTrovato = m.nonTrovato.isEmpty() ? u"Non è stato trovato il prototipo "_qs + m.modello + u" : "_qs
                                                      : m.nonTrovato;
    // Word alone takes the Word template whatever the suite.
    if (!TrovaPrototipo(m.modello, nonTrovato, modello, con(SoloWord) ? 1 : 0))
        return true;
    OpzioniSalvaDocumento o;
    // A given destination skips the dialog and with it the signature capture, so such a document
    // carries no employee signature file.
    if (d.destinazione && !d.destinazione->isEmpty()) {
        DestinazioneData(*d.destinazione, o);
    } else {
        RichiestaSalvaDocumento richiesta;
        richiesta.tipoDocumento = m.codice;
        richiesta.documentoDipendente = true;
        richiesta.codiceAzienda = d.codiceAzienda;
        richiesta.codiceDipendente = d.dipendente;
        richiesta.codiceVisita = d.codiceVisita;
        richiesta.db = d.db;
        // A record without a visit names a document without its date.
        const bool conData = d.codiceVisita != 0 || con(NomeConData);
        richiesta.descrizione = core::GeneraNomeDocumento(m.codice, 0, {}, conData ? d.dataVisita : QDate(), {}, {}, {},
                                                          false, false);
        if (!ChiediSalvaDocumento(richiesta, o))
            return true;
    }
    if (con(SoloWord))
        PercorsoWord(o);
    // Starts as the chosen path and is replaced after a Word run by the one in the request.
    QString percorso = o.percorso;
    const QString drugTest = con(ImmagineDrugTest)
        ? GetImmagineDrugTest(d.db, d.codiceAzienda, d.dipendente, d.dataVisita)
        : QString();
    {
        // A read that failed in the provider or the engine leaves no document.
        const core::ControlloLetture letture(d.db);
        const AvanzamentoDocumento avanzamento(con(Avanzamento));
        QStringList righe;
        // A refusal returns before any engine runs and leaves *d.destinazione as the caller gave
        // it; the guards above are undone by their destructors.
        if (!fornitore(o.comuneEmissioneDottoreStudio, righe))
            return false;
        const int office = con(SoloWord) ? 1 : TipoOfficeCorrente();
        if (office == 1) {
            TRichiestaDocWord r = RichiestaWord(modello, o, d.codiceAzienda);
            r.lstszSegnalibri = core::ListaValori::DaRighe(righe);
            r.impostaTutti = !con(SenzaImpostaTutti);
            // The flag is tested first, so a member without the woman's wording doesn't load the
            // employee's record.
            r.bFemmina = !con(SenzaFemmina) && IsDipendenteFemmina(d.db, d.dipendente);
            r.codiceVisita = con(MotoreSenzaVisita) ? 0 : d.codiceVisita;
            // The first match wins: with codice 30, TipoMotore25 gives 25, but together with
            // MotoreSenzaVisita it gives 0; with none of the three flags the engine gets 30.
            r.tipoDocumento = con(MotoreSenzaVisita) || con(TipoMotore0) ? 0 : con(TipoMotore25) ? 25 : m.codice;
            r.szFileDrugtest = drugTest;
            if (d.immagineAudio)
                r.szFileAudio = *d.immagineAudio;
            if (con(CurvaSpirometria))
                r.szFileSpiro = CurvaSpirometriaVisita(d);
            if (!GeneraDocWord_SostituisciSegnalibri(r, d.db))
                return true;
            percorso = r.fileDestinazione;
        } else if (office == 2) {
            if (!m.rifiuto.isEmpty())
                core::Informa(m.rifiuto);
            else if (!GeneraDocOpenOffice_SostituisciSegnalibri(modello, o.cartella, o.percorso, righe, d.db))
                return true;
        }
    }
    if (d.destinazione)
        *d.destinazione = percorso;
    // d.anteprima counts just for members with AnteprimaARichiesta; without that flag the preview
    // is asked for even when it is false.
    if (!con(AnteprimaARichiesta) || d.anteprima) {
        if (con(SenzaProprietario))
            AnteprimaModello(percorso, o.tipoFormatoDoc, kNessunProprietario, 0);
        else
            AnteprimaModello(percorso, o.tipoFormatoDoc, core::TipologiaUltimoFile::Visita, d.codiceVisita);
    }
    return true;
}

} // namespace vorkan::documents
