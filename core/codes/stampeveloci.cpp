#include "core/codes/stampeveloci.h"

#include "core/base/costanti.h"
#include "core/codes/registro.h"
#include "core/db/database.h"

namespace vorkan::core {

namespace {

// The practice setting, read by name until the settings record is in place; off when
// it cannot be read.
bool buprenorfina(Database *db)
{
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(u"SELECT BUPRENORFINA FROM PERSONALIZZAZIONI"_qs);
        return rs.ContaRighe() > 0 && rs.valore(0, 0).toFlag();
    } catch (const fb::Error &e) {
        qCWarning(registroCodici).noquote() << "buprenorphine setting not read:" << e.messaggio();
        return false;
    }
}

} // namespace

QString GetFileStampaVeloce(int riga, int tipoVisita, Database *db)
{
    if (riga < 0 || riga >= int(StampeVeloci.size()))
        return {};
    if (riga == 2 || riga == 4)
        return tipoVisita == 1 ? u"cartella sanitaria preventiva.fr3"_qs : u"cartella sanitaria periodica.fr3"_qs;
    if (riga == 9 && buprenorfina(db))
        return u"test droghe primo livello con buprenorfina.fr3"_qs;
    return QString::fromUtf16(StampeVeloci[size_t(riga)].FileReport);
}

QString GetFileLayoutStampaVeloce(const QString &fileReport)
{
    if (fileReport.endsWith(u".fr3"_qs, Qt::CaseInsensitive))
        return fileReport.chopped(4) + u".html"_qs;
    return fileReport;
}

QStringList ElencoLayoutStampeVeloci()
{
    QStringList nomi{u"cartella sanitaria preventiva.fr3"_qs, u"cartella sanitaria periodica.fr3"_qs,
                     u"test droghe primo livello con buprenorfina.fr3"_qs};
    for (const TRec_DocumentoVeloce &r : StampeVeloci) {
        if (r.FileReport && *r.FileReport)
            nomi.append(QString::fromUtf16(r.FileReport));
    }
    for (QString &n : nomi)
        n = GetFileLayoutStampaVeloce(n);
    nomi.sort(Qt::CaseInsensitive);
    nomi.removeDuplicates();
    return nomi;
}

} // namespace vorkan::core
