// "Melcora": the invoice lines of a period of the health body's companies, written into a
// copy of the practice's invoice-track template on the Desktop.
#include "main/schedaaziende.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/esitodialogo.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "main/foglimelcora.h"

#include <QDir>
#include <QFileInfo>

namespace vorkan::main {

void SchedaAziende::Melcora()
{
    // Tested before the period is asked, so the user does not fill in a dialog for an export that
    // cannot run.
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    // Both ends start at today and are passed to the dialog, which writes the chosen period back
    // into them.
    QDate da = core::Oggi(), a = core::Oggi();
    if (core::ChiediPeriodo(u"Periodo esami"_qs, u"da data"_qs, u"a data"_qs, da, a) != core::EsitoDialogo::Confermato)
        return;
    // The template is looked up by its name without the extension, together with the sheet format.
    const core::EsitoPrototipo prototipo = core::CercaPrototipo(QFileInfo(kModelloMelcora).completeBaseName(),
                                                                core::FormatoPrototipo::Foglio);
    if (!prototipo.ok) {
        core::Errore(u"Il modello "_qs + core::GetCartellaPrototipi() + kModelloMelcora + u" non è stato trovato."_qs);
        return;
    }
    // A reference into prototipo, valid because that object lives until the method ends.
    const QString &modello = prototipo.percorso;
    QList<QStringList> righe;
    if (const core::Esito e = RigheMelcora(da, a, righe); !e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    const QString file = QDir(core::GetCartellaDesktop())
                             .filePath(u"Melcora "_qs + core::Adesso().toString(u"dd MM yyyy hh mm ss"_qs)
                                       + u".xls"_qs);
    // The total two rows below the first free one, in the file's own function name.
    const int libera = 2 + int(righe.size());
    // Rows and columns count from 1, so column 6 is F. With 3 invoice lines in rows 2 to 4, libera
    // is 5 and the total goes to F7 as =SUM(F2:F5); the blank row 5 adds nothing.
    const QList<core::CellaFoglio> celle{
        {1, 11, u"Cognome lavoratore"_qs},
        {1, 12, u"Nome lavoratore"_qs},
        {libera + 2, 6, u"=SUM(F2:F"_qs + QString::number(libera) + u')'},
    };
    // Lines start at row 2, leaving row 1 to the headings, two of which are rewritten through
    // celle.
    if (const core::Esito e = griglie->CompilaCopiaModelloExcel(modello, file, 2, righe, celle); !e) {
        core::Errore(e.messaggio, e.dettagli);
        return;
    }
    // By now the file is complete, so a failure here concerns only its opening.
    if (const core::EsitoApertura e = core::ApriFile(file); !e)
        core::Errore(core::MessaggioMancataApertura(e, file));
}

} // namespace vorkan::main
