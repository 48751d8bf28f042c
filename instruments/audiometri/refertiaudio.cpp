/*
 * Finds the employee's document folder for the visit and files a hearing-test PDF, telling the
 * user how each step ended.
 */
#include "instruments/audiometri/refertiaudio.h"

#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "forms/visit/f_visita.h"
#include "instruments/strumenti.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QFileInfo>

namespace vorkan::instruments {

QString CartellaPdfAudiometria(forms::TF_Visita &f)
{
    const core::EsitoPercorso documenti = core::GeneraPercorsoDocumenti(
        false, true, f.Visita().GetCOD_AZI(), f.GetCodiceDipendente(), f.GetDatabase());
    if (!documenti.ok) {
        core::Informa(u"Errori occorsi durante la creazione della cartella di destinazione del file pdf : "_qs
                      + documenti.errore);
        // The empty path is the caller's sign to stop.
        return {};
    }
    return documenti.percorso;
}

void CopiaPdfAudiometria(forms::TF_Visita &f, const QString &origine, QString destinazione, const QString &successo,
                         bool conNome)
{
    // Taken before destinazione is handed to ArchiviaReferto, so the message carries the name the
    // caller asked for.
    const QString nome = QFileInfo(destinazione).fileName();
    QStringList errori;
    if (!ArchiviaReferto(origine, destinazione, f.Impostazioni().GetGEST_DOC_CRY(), errori)) {
        core::Informa(u"Errori occorsi durante la copia del file pdf : "_qs + errori.join(u"\r\n"_qs));
        return;
    }
    // Entries in errori do not by themselves mean failure: after a successful filing they are
    // shown first, then the success message.
    if (!errori.isEmpty())
        core::Informa(errori.join(u"\r\n"_qs));
    core::Informa(conNome ? successo + nome : successo);
}

} // namespace vorkan::instruments
