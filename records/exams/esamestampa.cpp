#include "records/exams/esamestampa.h"

#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"

#include <QFileInfo>

namespace vorkan::records {

QString RigaImmagineFirma(const QString &chiave, const QString &dottore)
{
    return chiave + core::GetFileFirmaDottore(dottore);
}

void AggiungiRigaLogo(QStringList &righe)
{
    const QString logo = core::GetFileLogo();
    if (QFileInfo(logo).isFile())
        righe << u"immagineLogo="_qs + logo;
}

QString RigaIntestazione(const core::DatiIntestatario &dati)
{
    return u"intestazione="_qs + dati.nome + u"\r\n"_qs + dati.qualifica + u"\r\n"_qs + dati.secondaRiga;
}

} // namespace vorkan::records
