/*
 * Exports the companies as semicolon-separated text in the Windows-1252 encoding. The list is
 * loaded under a progress display, the whole text is built in memory, and only then is the file
 * opened, so a failed load leaves the disk untouched.
 */
#include "main/elencoaziende.h"

#include "core/base/avanzamento.h"
#include "core/base/cp1252.h"
#include "core/base/testoriga.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"

#include <QSaveFile>
#include <QStringList>

namespace vorkan::main {

namespace {

// Fields are written without quotes, so a semicolon inside a value would shift the columns after
// it: "Via Roma; 5" becomes "Via Roma, 5".
QString CampoCsv(const QString &valore) { return core::SuUnaRiga(valore).replace(u';', u','); }

} // namespace

core::Esito ScriviElencoAziende(const QString &file, core::Database *db)
{
    records::TRL_Azienda aziende(db);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(1, u"Elaborazione in corso"_qs);
    const bool letto = aziende.Carica(core::TFiltroAzienda(), false);
    avanzamento.Aggiorna(1);
    // Closed before the outcome is tested, so that a failed load does not leave the progress
    // display open.
    avanzamento.Chiudi();
    if (!letto)
        return core::Esito::fallito(u"Impossibile caricare le aziende."_qs, aziende.GetUltimoErrore());
    QString testo = u"Ragione sociale;Citta;Indirizzo;CAP;Partita IVA;Email;Telefono;Cod. Univoco\r\n"_qs;
    for (int i = 0; i < aziende.Conta(); ++i) {
        const records::TR_Azienda *a = aziende.Elemento(i);
        QStringList campi;
        // The order must match the eight headings above, from NOM_AZI under the first to COD_DES
        // under the last. An empty value still takes its place between separators.
        for (const QString &v : {a->GetNOM_AZI(), a->GetCOM_LEG(), a->GetIND_LEG(), a->GetCAP_LEG(), a->GetPAR_IVA(),
                                 a->GetEMAIL(), a->GetTEL_AZI(), a->GetCOD_DES()})
            campi.append(CampoCsv(v));
        testo += campi.join(u';') + u"\r\n"_qs;
    }
    // QSaveFile writes to a temporary file and replaces the target only at commit(), so a failure
    // on the way keeps any earlier file of that name. The chain stops at the first step that
    // fails, and errorString() then tells of that step.
    QSaveFile scritto(file);
    if (!scritto.open(QIODevice::WriteOnly) || scritto.write(core::CodificaCp1252(testo)) < 0 || !scritto.commit())
        return core::Esito::fallito(u"Impossibile scrivere il file "_qs + file, scritto.errorString());
    return core::Esito::riuscito();
}

} // namespace vorkan::main
