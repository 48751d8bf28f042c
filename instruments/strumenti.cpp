#include "instruments/strumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/documentiprotetti.h"
#include "core/files/lanciatore.h"
#include "core/files/servizifile.h"
#include "forms/visit/f_visita.h"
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

QString CartellaPdfDipendente(forms::TF_Visita &f)
{
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, f.GetCodiceAzienda(),
                                                                       f.GetCodiceDipendente(), f.GetDatabase());
    if (!cartella.ok)
        core::Informa(u"Errori occorsi durante la creazione della cartella di destinazione del file pdf : "_qs
                      + cartella.errore);
    return cartella.ok ? cartella.percorso : QString();
}

void CopiaPdfStrumento(const QString &origine, QString destinazione, bool proteggi, const QString &successo)
{
    QStringList errori;
    if (!ArchiviaReferto(origine, destinazione, proteggi, errori))
        core::Informa(u"Errori occorsi durante la copia del file pdf : "_qs + errori.join(u'\n'));
    else
        core::Informa(successo, errori.join(u'\n'));
}

} // namespace vorkan::instruments
