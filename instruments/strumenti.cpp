#include "instruments/strumenti.h"

#include "core/base/notificatore.h"
#include "core/files/documentiprotetti.h"
#include "core/files/lanciatore.h"
#include "core/files/servizifile.h"
#include "instruments/registro.h"

namespace vorkan::instruments {

bool AvviaProgrammaStrumento(const QString &programma, const QStringList &argomenti)
{
    QString errore;
    if (core::AvviaProgrammaImpostato(programma, argomenti, errore))
        return true;
    qCWarning(registroStrumenti).noquote() << "instrument program not started:" << programma << errore;
    core::Errore(u"Impossibile avviare il programma \"%1\"."_qs.arg(programma), errore);
    return false;
}

bool ArchiviaReferto(const QString &origine, QString &destinazione, bool proteggi, QStringList &errori)
{
    if (!core::CopiaFile(origine, destinazione, errori))
        return false;
    if (proteggi && !core::ProteggiDocumento(destinazione))
        errori.append(u"Il file "_qs + destinazione + u" non è stato protetto."_qs);
    return true;
}

} // namespace vorkan::instruments
