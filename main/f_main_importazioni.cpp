// The bulk imports of the main window: companies from a spreadsheet, the selected
// department's employees from a text file or a spreadsheet, each ending with its log.
#include "main/f_main.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_dlgerrmsg.h"
#include "exchange/conclusioneimportazione.h"
#include "exchange/controlliimportazione.h"
#include "exchange/importazioneaziende.h"
#include "exchange/importazionecsv.h"
#include "exchange/importazionevisiteexcel.h"
#include "records/settings/personalizzazioni.h"
#include "shell/start/f_login.h"
#include "shell/start/messaggimain.h"

namespace vorkan::main {

namespace {

const QString kFileNonSelezionato = u"File non selezionato"_qs;

} // namespace

QString TF_Main::scegliFileImportazione(const QString &filtro)
{
    return core::ScegliFile(this, u"Apri"_qs, core::GetCartellaDesktop(), filtro);
}

void TF_Main::ImportaAziende()
{
    const auto *p = records::PersonalizzazioniCaricate();
    if ((p && p->GetOFFLINE()) || core::ModalitaSlave) {
        core::Informa(u"Non è possibile importare le aziende quando si è in modalità Offline o Slave."_qs);
        return;
    }
    core::Informa(u"Per l'importazione massiva delle aziende è necessario prendere contatti con l'assistenza per "
                  u"essere informati sul formato e struttura dei file da importare."_qs);
    const QString file = scegliFileImportazione(u"Excel File|*.xls;*.xlsx"_qs);
    if (file.isEmpty()) {
        core::Informa(kFileNonSelezionato);
    } else {
        exchange::ContatoriImportazione contatori;
        QStringList log;
        QString errore;
        if (exchange::ImportaAziendeExcel(file, contatori, log, errore))
            (void)exchange::ConcludiImportazione(exchange::TipoCaricamento::Aziende, log, contatori);
        else
            core::Errore(errore);
    }
    (void)CaricaAziende(false);
    AggiornaContaAziendeAttive();
}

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
    const bool csv = tipo == core::PrimaScelta;
    const QString file = scegliFileImportazione(csv ? u"CSV File|*.csv"_qs : u"Excel File|*.xls;*.xlsx"_qs);
    if (file.isEmpty()) {
        core::Informa(kFileNonSelezionato);
    } else {
        exchange::ContatoriImportazione contatori;
        QStringList log;
        QString errore;
        exchange::CacheImportazioneDipendenti cache;
        // The hospital's sheet is the short layout, with one medical visit a row.
        const auto importa = csv        ? &exchange::ImportaDipendentiCsv
            : core::IsClienteOspedale() ? &exchange::ImportaDipendentiExcel
                                        : &exchange::ImportaDipendentiVisiteExcel;
        if (importa(file, m_azienda, m_reparto, log, contatori, errore, cache))
            (void)exchange::ConcludiImportazione(exchange::TipoCaricamento::Dipendenti, log, contatori);
        else
            core::Errore(errore);
    }
    (void)CaricaDipendenti(false);
}

} // namespace vorkan::main
