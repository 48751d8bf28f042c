// "Esporta Vis.": the visits of a period, one row each in 27 columns, to a spreadsheet on
// the Desktop, for the practices whose switches show the button.
#include "main/schedaaziende.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/giornale.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "main/foglivisite.h"

#include <QDir>
#include <QStandardItemModel>

namespace vorkan::main {

void SchedaAziende::EsportaVisite()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    QDate da = core::Oggi(), a = core::Oggi();
    if (core::ChiediPeriodo(u"Seleziona periodo visite da esportare"_qs, u"Da data visita"_qs, u"A data visita"_qs, da,
                            a)
        != core::EsitoDialogo::Confermato)
        return;
    // Once the period is chosen the export is journalled, whatever happens next.
    struct Giornale {
        QString descrizione;
        ~Giornale() { core::ScriviGiornale(core::OperazioneGiornale::EsportazioneXlsVisite, descrizione); }
    } giornale{QString::fromUtf16(core::TipiOperazioneGiornale[int(core::OperazioneGiornale::EsportazioneXlsVisite)])
               + u" periodo dal "_qs + da.toString(u"dd/MM/yyyy"_qs) + u" al "_qs + a.toString(u"dd/MM/yyyy"_qs)};

    QStandardItemModel griglia;
    if (const core::Esito esito = RiempiFoglioVisite(da, a, griglia); !esito) {
        core::Errore(esito.messaggio, esito.dettagli);
        return;
    }
    // A period without visits to export leaves the journal row alone.
    if (griglia.rowCount() == 0)
        return;
    const QString file = QDir(core::GetCartellaDesktop())
                             .filePath(u"Visite dal "_qs + da.toString(u"dd MM yyyy"_qs) + u" al "_qs
                                       + a.toString(u"dd MM yyyy"_qs) + u" creato il "_qs
                                       + core::Adesso().toString(u"dd MM yyyy hh mm ss"_qs) + u".xlsx"_qs);
    (void)griglie->EsportaGrigliaExcel(griglia, kColonneTestoVisite, file, true, {});
}

} // namespace vorkan::main
