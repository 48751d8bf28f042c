// The Word requests of the main window's tabs, filled with the employee's values.
#include "main/richiestaword.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/ufficio.h"
#include "core/files/servizifile.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"

#include <QFile>

namespace vorkan::main {

using namespace core;

void StampaRichiestaWord(int azienda, int codiceDipendente, const QString &modello,
                         const DestinazioneRichiesta &destinazione)
{
    ModelliUfficio *ufficio = GetModelliUfficio();
    if (!ufficio) {
        Errore(MessaggioFunzioneNonDisponibile);
        return;
    }
    // The practice's own request templates, by the names its data give.
    const EsitoPrototipo prototipo = CercaPrototipoPratica(modello);
    if (!prototipo.ok) {
        Errore(u"Non è stato trovato il prototipo."_qs);
        return;
    }
    records::TRL_Dipendente lista;
    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCodice(codiceDipendente);
    // Code 0 is refused without a query, because the left operand is tested first.
    if (codiceDipendente == 0 || !lista.Carica(filtro, {}, true)) {
        Errore(u"Il dipendente non è stato trovato in archivio."_qs, lista.GetUltimoErrore());
        return;
    }
    // The record belongs to lista, so lista has to stay in scope until the values have been read.
    records::TR_Dipendente &dipendente = *lista.Elemento(0);
    const QString nomeAzienda = records::GetNomeAziendaDaCodice(azienda);
    const QString file = destinazione(dipendente, nomeAzienda);
    // An empty name ends the request silently; up to here nothing has been written at the
    // destination.
    if (file.isEmpty())
        return;
    QString docx;
    if (const Esito e = ufficio->PrototipoModerno(prototipo.percorso, docx); !e) {
        Errore(e.messaggio, e.dettagli);
        return;
    }
    // The earlier document of that name is removed only once the template has been converted, so a
    // failed conversion leaves it in place.
    QFile::remove(file);
    QStringList log;
    if (!CopiaFile(docx, file, log)) {
        Errore(u"Sono occorsi errori nella copia dei seguenti file"_qs, log.join(u"\r\n"_qs));
        return;
    }
    // The copy must be free before it is filled, since the office interface writes into this same
    // file.
    if (!AttendiFileLibero(file)) {
        Errore(u"Il file \""_qs + file + u"\" risulta in uso: il documento non è stato compilato."_qs);
        return;
    }
    ListaValori valori;
    dipendente.GetValoriVisita({}, {}, nomeAzienda, {}, valori);
    if (!ufficio->PopolaDocumentoWord(file, valori.Righe(), true))
        return;
    // With a delivery service the document is handed over together with the employee's code, as
    // that employee's latest file; without one it is simply opened and the outcome is ignored.
    if (ConsegnaDocumenti *consegna = GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, TipoFormatoDoc::Ufficio, TipologiaUltimoFile::Dipendente, codiceDipendente);
    else
        (void)ApriFile(file);
}

} // namespace vorkan::main
