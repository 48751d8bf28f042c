/*
 * Holds the steps that the template prints share, each usable alone: finding the template, asking
 * for the destination and signature, preparing the Word request, showing progress and previewing.
 * A print passes one OpzioniSalvaDocumento through them: the dialog or DestinazioneData fills it,
 * PercorsoWord may adjust its path, and RichiestaWord copies it into the engine's request. Those
 * options also own the captured signature's file, so they must outlive the engine's run.
 */
#include "documents/output/templates/stampamodello.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/firmadipendente.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/composer/recordvisita.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"

#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The signature the dialog's box asks for, by the practice's device: the control for the
// employee, else the pad; nothing when neither is set or none was captured.
bool AcquisisciFirmaDipendente(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni)
{
    using records::TR_Personalizzazioni;
    // The control wins when both devices are set. True here means "go on", with or without a
    // signature; false stops the whole print.
    const bool controllo = records::PersonalizzazioneCorrente(&TR_Personalizzazioni::GetFIR_WAW);
    if (!opzioni.firmaElettronicaDipendente
        || (!controllo && !records::PersonalizzazioneCorrente(&TR_Personalizzazioni::GetFIR_WAC)))
        return true;
    core::AcquisizioneFirma *firma = core::GetAcquisizioneFirma();
    if (!firma) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return true;
    }
    QStringList log;
    const core::FirmaAcquisita acquisita =
        controllo ? firma->AcquisisciFirma(log, richiesta.codiceDipendente, richiesta.db) : firma->AcquisisciFirmaWacom();
    // A signature given but not kept is no unsigned document: nothing is produced.
    if (acquisita.Fallita()) {
        core::Errore(core::MessaggioFirmaNonSalvata, acquisita.errore);
        return false;
    }
    // The shared pointer's deleter removes the image from disk when the last copy of the options
    // goes. A captured signature is thus temporary, and an empty path simply leaves the document
    // unsigned.
    if (!acquisita.percorso.isEmpty())
        opzioni.fileFirmaDipendente.reset(new QString(acquisita.percorso), [](const QString *f) {
            QFile::remove(*f);
            delete f;
        });
    return true;
}

} // namespace

// On failure percorso keeps its old value. The message is put directly before the lookup's error,
// which is why callers end it with " : ".
bool TrovaPrototipo(const QString &nomeBase, const QString &messaggio, QString &percorso, int tipoOutput)
{
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(nomeBase, core::FormatoPrototipo::Word, tipoOutput);
    if (!prototipo.ok) {
        core::Informa(messaggio + prototipo.errore);
        return false;
    }
    percorso = prototipo.percorso;
    return true;
}

bool ChiediSalvaDocumento(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni)
{
    DialogoSalvaDocumento *dialogo = GetDialogoSalvaDocumento();
    if (!dialogo) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return false;
    }
    // A confirmed dialog that left no path counts as cancelled. The signature comes afterwards
    // because its tick box is among the options the dialog fills.
    if (!dialogo->Apri(richiesta, opzioni) || opzioni.percorso.isEmpty())
        return false;
    return AcquisisciFirmaDipendente(richiesta, opzioni);
}

bool ChiediDocumentoAzienda(int tipo, qint64 codiceAzienda, const QString &descrizione, core::Database *db,
                            OpzioniSalvaDocumento &opzioni)
{
    RichiestaSalvaDocumento richiesta;
    richiesta.tipoDocumento = tipo;
    richiesta.documentoAzienda = true;
    richiesta.codiceAzienda = codiceAzienda;
    richiesta.descrizione = descrizione;
    richiesta.db = db;
    return ChiediSalvaDocumento(richiesta, opzioni);
}

void DestinazioneData(const QString &destinazione, OpzioniSalvaDocumento &opzioni)
{
    // The folder is cut from the path as text, so the file need not exist yet; path() drops the
    // final separator, which is put back. The other options keep their values.
    opzioni.percorso = destinazione;
    opzioni.cartella = core::AggiungiBackslash(QFileInfo(destinazione).path());
    opzioni.tipoFormatoDoc = core::TipoFormatoDoc::Ufficio;
}

void PercorsoWord(OpzioniSalvaDocumento &opzioni)
{
    if (opzioni.tipoFormatoDoc != core::TipoFormatoDoc::Ufficio)
        return;
    const QFileInfo file(opzioni.percorso);
    // The case-insensitive test leaves "visita.DOCX" alone, while "visita.rossa.odt" keeps its
    // inner dot and becomes "visita.rossa" plus the Word extension. The folder doesn't change, so
    // opzioni.cartella still matches.
    if (file.suffix().compare(u"docx"_qs, Qt::CaseInsensitive) != 0)
        opzioni.percorso = core::AggiungiBackslash(file.path()) + file.completeBaseName()
            + core::GetEstensioneDocumento(1);
}

TRichiestaDocWord RichiestaWord(const QString &modello, const OpzioniSalvaDocumento &opzioni, int codiceAzienda)
{
    TRichiestaDocWord r;
    r.modello = modello;
    r.cartellaDestinazione = opzioni.cartella;
    r.fileDestinazione = opzioni.percorso;
    r.tipoUscita = int(opzioni.tipoFormatoDoc);
    r.codiceAzienda = codiceAzienda;
    // Copies the path and not the ownership: the request doesn't keep the signature's file alive.
    if (opzioni.fileFirmaDipendente)
        r.szFileFirmaDipendente = *opzioni.fileFirmaDipendente;
    return r;
}

int TipoOfficeCorrente() { return records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetTIPO_OFFICE); }

bool IsDipendenteFemmina(core::Database *db, int codiceDipendente)
{
    const auto dipendente = documents::CaricaDipendente(db, codiceDipendente);
    // An employee that can't be loaded counts as not female, so the default wording stays.
    return dipendente && dipendente->GetSessoMF() == 2;
}

void MostraAvvisi(const QStringList &avvisi)
{
    if (avvisi.isEmpty())
        return;
    const QString testo = avvisi.join(u"\r\n"_qs);
    core::Informa(u"Attenzione sono stati rilevati avvertimenti importanti:\r\n"_qs + testo, testo);
}

void AnteprimaModello(const QString &percorso, core::TipoFormatoDoc tipo, core::TipologiaUltimoFile proprietario,
                      qint64 codice)
{
    core::ConsegnaDocumenti *consegna = core::GetConsegnaDocumenti();
    // The existence test lets callers come here after an engine failure without checking its
    // result themselves.
    if (consegna && !percorso.isEmpty() && QFileInfo::exists(percorso))
        consegna->AnteprimaDocumento(percorso, tipo, proprietario, codice);
}

// m_aperto pairs each Chiudi with an Apri: an object made with false touches the shared display
// neither at birth nor at its end. Closing in the destructor covers early returns too.
AvanzamentoDocumento::AvanzamentoDocumento(bool mostra)
    : m_aperto(mostra)
{
    if (m_aperto)
        core::GetAvanzamento().Apri(0, u"Generazione documento in corso"_qs);
}

AvanzamentoDocumento::~AvanzamentoDocumento()
{
    if (m_aperto)
        core::GetAvanzamento().Chiudi();
}

} // namespace vorkan::documents
