#include "shell/maintenance/prototipi.h"

#include "core/codes/stampeveloci.h"
#include "core/files/segreti.h"
#include "core/files/servizifile.h"

#include <QDir>
#include <QDirIterator>
#include <QMap>

namespace vorkan::shell {

namespace {

const QString kChiavePassword = u"PasswordPrototipiVeloci"_qs;

QMap<QString, QFileInfo> documentiWord(const QString &cartella)
{
    QMap<QString, QFileInfo> trovati;
    const QString radice = QDir::cleanPath(cartella) + u'/';
    QDirIterator it(radice, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        const QString estensione = fi.suffix().toLower();
        if (estensione == u"doc"_qs || estensione == u"docx"_qs)
            trovati.insert(fi.filePath().mid(radice.size()), fi);
    }
    return trovati;
}

} // namespace

QList<RigaPrototipo> ConfrontaPrototipi(const QString &cartellaPrototipi, const QString &cartellaBackup)
{
    QList<RigaPrototipo> righe;
    if (!QFileInfo(cartellaBackup).isDir())
        return righe;
    const QMap<QString, QFileInfo> backup = documentiWord(cartellaBackup);
    const QMap<QString, QFileInfo> correnti = documentiWord(cartellaPrototipi);
    QStringList nomi = backup.keys() + correnti.keys();
    nomi.sort();
    nomi.removeDuplicates();
    for (const QString &n : nomi) {
        RigaPrototipo r;
        r.nome = n;
        if (backup.contains(n))
            r.backup = backup.value(n);
        if (correnti.contains(n))
            r.corrente = correnti.value(n);
        righe.append(r);
    }
    return righe;
}

bool CopiaPrototipo(const QString &nome, const QString &da, const QString &a, QStringList &errori)
{
    const QString destinazione = QDir::cleanPath(a) + u'/' + nome;
    QDir().mkpath(QFileInfo(destinazione).path());
    return core::CopiaFile(QDir::cleanPath(da) + u'/' + nome, destinazione, errori);
}

QList<QFileInfo> ElencaLayoutVeloci(const QString &cartellaPrototipi)
{
    QList<QFileInfo> layout;
    if (!QFileInfo(cartellaPrototipi).isDir())
        return layout;
    for (const QString &nome : core::ElencoLayoutStampeVeloci()) {
        const QString file = core::TrovaFile(QDir::cleanPath(cartellaPrototipi) + u'/', nome);
        if (!file.isEmpty() && QFileInfo(file).isFile())
            layout.append(QFileInfo(file));
    }
    return layout;
}

std::optional<QString> GetPasswordPrototipiVeloci()
{
    std::optional<QString> p = core::LeggiSegretoRegistro(kChiavePassword);
    if (p && p->isEmpty())
        return std::nullopt;
    return p;
}

core::Esito ImpostaPasswordPrototipiVeloci(const QString &password)
{
    return core::ScriviSegretoRegistro(kChiavePassword, password);
}

} // namespace vorkan::shell
