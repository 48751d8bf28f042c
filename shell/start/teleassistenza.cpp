/*
 * Asks for the settings at each start, so that a changed path applies at once, and splits a
 * failure between the log, which gets the launcher's reason, and the user, who sees only the path.
 */
#include "shell/start/teleassistenza.h"

#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/lanciatore.h"
#include "shell/start/messaggimain.h"
#include "shell/start/registro.h"

namespace vorkan::shell {

QString GetProgrammaTeleassistenza()
{
    const std::optional<core::TXMLImpostazioniType> impostazioni = core::LeggiFileImpostazioni();
    // Settings that cannot be read give the same empty path as an element not set.
    return impostazioni ? core::PercorsoDaImpostazione(impostazioni->Testo(u"Teleassistenza"_qs).trimmed()) : QString();
}

void AvviaTeleassistenza()
{
    const QString programma = GetProgrammaTeleassistenza();
    QString errore;
    if (!core::AvviaProgramma(programma, {}, errore)) {
        qCWarning(registroAvvio).noquote() << "remote assistance not started:" << errore;
        Informa(u"Errore nell'apertura del file: "_qs + programma);
    }
}

} // namespace vorkan::shell
