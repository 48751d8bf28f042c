/*
 * Chooses the report file of a quick-print row and maps report names to layout names.
 */
#include "core/codes/stampeveloci.h"

#include "core/base/costanti.h"
#include "core/base/personalizzazionistudio.h"

namespace vorkan::core {

QString GetPrototipoVeloce(int riga, int tipoVisita)
{
    if (riga < 0 || riga >= int(StampeVeloci.size()))
        return {};
    // Only kind 1 gives the preventive record; 0 and unknown kinds get the periodic one.
    if (riga == 2 || riga == 4)
        return tipoVisita == 1 ? u"cartella sanitaria preventiva.fr3"_qs : u"cartella sanitaria periodica.fr3"_qs;
    if (riga == 9 && Personalizzazione(&PersonalizzazioniStudio::GetBUPRENORFINA))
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
    // These names are chosen in GetPrototipoVeloce's code, so the table alone might not list them.
    QStringList nomi{u"cartella sanitaria preventiva.fr3"_qs, u"cartella sanitaria periodica.fr3"_qs,
                     u"test droghe primo livello con buprenorfina.fr3"_qs};
    for (const TRec_DocumentoVeloce &r : StampeVeloci) {
        if (r.FileReport && *r.FileReport)
            nomi.append(QString::fromUtf16(r.FileReport));
    }
    for (QString &n : nomi)
        n = GetFileLayoutStampaVeloce(n);
    nomi.sort(Qt::CaseInsensitive);
    // Duplicates go after the extension is replaced, so a name present as both .fr3 and .html is
    // listed once. The comparison is case-sensitive, unlike the sort.
    nomi.removeDuplicates();
    return nomi;
}

} // namespace vorkan::core
