// The bulk import of the selected department's employees from a text file or a spreadsheet,
// ending with its log.
#include "main/f_main.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_dlgerrmsg.h"
#include "exchange/controlliimportazione.h"
#include "exchange/importazionecsv.h"
#include "exchange/importazionevisiteexcel.h"
#include "main/importazionemassiva.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/f_login.h"
#include "shell/start/messaggimain.h"

namespace vorkan::main {

// Imports into the company and department held in m_azienda and m_reparto, so both must be set
// before the call. Slave mode and an exported company end the command before any question is
// asked.
void TF_Main::ImportaDipendenti()
{
    if (core::ModalitaSlave) {
        core::Informa(u"Funzionalità non attiva in modalità Slave."_qs);
        return;
    }
    if (aziendaEsportata(m_azienda))
        return;
    core::Informa(u"Per l'importazione massiva di dipendenti è necessario prendere contatti con l'assistenza per "
                  u"essere informati sul formato e struttura dei file da importare."_qs);
    const int tipo = shell::ChiediScelta(u"Tipo di importazione?"_qs, core::TipoMessaggio::Domanda,
                                         {u"&CSV"_qs, u"&Excel"_qs});
    // Any answer other than the first button counts as Excel, and the same flag later picks both
    // the file filter and the importer.
    const bool csv = tipo == core::PrimaScelta;
    const QString file = ScegliFileImportazione(this, csv ? u"CSV File|*.csv"_qs : u"Excel File|*.xls;*.xlsx"_qs);
    ConcludiImportazioneFile(file, exchange::TipoCaricamento::Dipendenti,
                             [&](exchange::ContatoriImportazione &contatori, QStringList &log, QString &errore) {
                                 // A new cache for each run, so nothing found during an earlier
                                 // import is carried into this one.
                                 exchange::CacheImportazioneDipendenti cache;
                                 // The hospital's sheet is the short layout, with one medical visit a row.
                                 const auto importa = csv        ? &exchange::ImportaDipendentiCsv
                                     : core::IsClienteOspedale() ? &exchange::ImportaDipendentiExcel
                                                                 : &exchange::ImportaDipendentiVisiteExcel;
                                 // The three importers share one signature, which lets a single
                                 // pointer stand for the choice. CSV wins whatever the client; an
                                 // Excel file goes to the short layout for a hospital and to the
                                 // one with visits otherwise.
                                 return importa(file, m_azienda, m_reparto, log, contatori, errore, cache);
                             });
    (void)CaricaDipendenti(false);
}

} // namespace vorkan::main
