#include "core/files/cartelle.h"

#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/files/impostazioni.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vorkan::core {

namespace {

// One-level create, as the installation's getters do; a failure is not reported.
QString CreaCartella(const QString &cartella)
{
    if (!QFileInfo(cartella).isDir())
        QDir().mkdir(cartella);
    return cartella;
}

QString BaseDocumentiPiu(const QString &sottocartella)
{
    return GetCartellaBaseDocumenti() + GetSottocartellaMultiAzienda() + sottocartella;
}

// A folder that only this user may enter: an existing one must be a real directory
// (not a link) owned by the user; its mode is then narrowed to 0700.
bool CartellaPrivata(const QString &cartella)
{
    const QByteArray p = QFile::encodeName(cartella);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st { };
    if (::lstat(p.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    return (st.st_mode & 0777) == 0700 || ::chmod(p.constData(), 0700) == 0;
}

// The folder, made or narrowed to this user alone; when another user or a link holds that
// name, a fresh private folder beside it, kept for the run (riserva). Empty when neither
// can be made.
QString CartellaPrivataORiserva(const QString &cartella, QString &riserva)
{
    if (CartellaPrivata(cartella))
        return cartella + u'/';
    if (!riserva.startsWith(cartella + u'-') || !CartellaPrivata(riserva)) {
        QByteArray modello = QFile::encodeName(cartella + u"-XXXXXX"_qs);
        riserva = ::mkdtemp(modello.data()) ? QFile::decodeName(modello) : QString();
    }
    return riserva.isEmpty() ? QString() : AggiungiBackslash(riserva);
}

QString g_cartellaPrivataRiserva;
QString g_cartellaTempRiserva;

} // namespace

QString AggiungiBackslash(const QString &percorso) { return percorso.endsWith(u'/') ? percorso : percorso + u'/'; }

QString PercorsoDaImpostazione(const QString &valore)
{
    QString v = valore;
    v.replace(u'\\', u'/');
    return v;
}

QString GetPercorsoImpostazioni()
{
    const auto t = LeggiFileImpostazioni();
    if (!t)
        return {};
    const QString root = t->GetRoot();
    if (root == u".\\"_qs || root == u"./"_qs)
        return GetCartellaProgramma();
    return PercorsoDaImpostazione(root);
}

QString GetCartellaRoot() { return GetPercorsoImpostazioni(); }

QString GetPercorsoDatabase()
{
    const auto t = LeggiFileImpostazioni();
    if (!t)
        return GetCartellaProgramma() + u"database/"_qs;
    const QString db = t->GetDatabase();
    // A server's own path stays as the server needs it.
    return Database::IsRemoto(db) ? db : PercorsoDaImpostazione(db);
}

QString GetDocOnLine()
{
    const auto t = LeggiFileImpostazioni();
    return t ? PercorsoDaImpostazione(t->GetDocOnLine()) : QString();
}

QString GetCartellaBaseDocumenti()
{
    const QString d = GetDocOnLine();
    return d.isEmpty() ? GetCartellaRoot() : d;
}

QString GetSottocartellaMultiAzienda()
{
    if (!InstallazioneMultiAzienda())
        return {};
    const QString nome = PulisciNomeFile(Personalizzazione(&PersonalizzazioniStudio::GetCAR_MUL_AZI));
    return nome.isEmpty() ? QString() : nome + u'/';
}

QString GetCartellaDocumenti(const QString &base)
{
    return (base.isEmpty() ? GetCartellaBaseDocumenti() : base) + GetSottocartellaMultiAzienda() + u"documenti/"_qs;
}

QString GetCartellaPrototipi() { return BaseDocumentiPiu(u"prototipi/"_qs); }
QString GetCartellaPrototipiBackup() { return BaseDocumentiPiu(u"prototipiBackup/"_qs); }
QString GetCartellaImmagini() { return BaseDocumentiPiu(u"immagini/"_qs); }
QString GetCartellaImmaginiDrugTest() { return BaseDocumentiPiu(u"immagini_drugtest/"_qs); }
QString GetCartellaModulistica() { return GetCartellaBaseDocumenti() + u"modulistica/"_qs; }
QString GetCartellaDatabase() { return GetCartellaRoot() + u"database/"_qs; }
QString GetCartellaUtility() { return GetCartellaRoot() + u"utility/"_qs; }
QString GetCartellaTempRoot() { return CreaCartella(GetCartellaRoot() + u"temp/"_qs); }
QString GetCartellaEsportazioni() { return CreaCartella(GetCartellaRoot() + u"esportazioni/"_qs); }
QString GetCartellaModulisticaPersonale() { return CreaCartella(GetCartellaRoot() + u"modulistica personale/"_qs); }

QString GetCartellaTemp()
{
    // Health data pass through here (exchange documents, import logs): this user's alone.
    const QString orbeca =
        AggiungiBackslash(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)) + u"Orbeca"_qs;
    QDir().mkpath(orbeca);
    return CartellaPrivataORiserva(orbeca + u"/Vorkan"_qs, g_cartellaTempRiserva);
}

QString GetCartellaLog()
{
    // Qt 6.4 has no StateLocation: the XDG rule by hand.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + u"/.local/state"_qs;
    const QString orbeca = AggiungiBackslash(base) + u"Orbeca"_qs;
    if (!QDir().mkpath(orbeca))
        return {};
    const QString cartella = orbeca + u"/Vorkan"_qs;
    return CartellaPrivata(cartella) ? cartella + u'/' : QString();
}

bool ApriFileLog(QFile &file, const QString &nome)
{
    const QString cartella = GetCartellaLog();
    if (cartella.isEmpty())
        return false;
    const QByteArray p = QFile::encodeName(cartella + nome);
    // Made 0600 by open itself, so that no other user ever reads a line of it; the folder
    // is this user's alone, so the file stays the one made here.
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool privato = ::fchmod(fd, 0600) == 0;
    ::close(fd);
    file.setFileName(cartella + nome);
    return privato && file.open(QIODevice::WriteOnly | QIODevice::Append);
}

QString GetCartellaDesktop()
{
    // A desktop folder not made yet is made; where that is impossible the home folder serves.
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!desktop.isEmpty() && QDir().mkpath(desktop))
        return QDir::cleanPath(desktop);
    return QDir::cleanPath(QDir::homePath());
}

QString GetCartellaUtenteApplicazione()
{
    const QString c = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // The user's own files (copied visits among them) are for the user alone.
    return !c.isEmpty() && QDir().mkpath(QFileInfo(c).absolutePath()) && CartellaPrivata(c) ? AggiungiBackslash(c)
                                                                                             : QString();
}

QString LeggiTitoloSopralluogo() { return Personalizzazione(&PersonalizzazioniStudio::GetTIT_SOPR); }
QString LeggiTitoloProtocolloSanitario() { return Personalizzazione(&PersonalizzazioniStudio::GetTIT_PRO_SAN); }
QString LeggiLetteraBackup() { return Personalizzazione(&PersonalizzazioniStudio::GetLETTERA_BACKUP); }

QString GetPercorsoImmagineAudiogramma()
{
    QTemporaryFile file(GetCartellaTemp() + u"audio_XXXXXX.bmp"_qs);
    file.setAutoRemove(false);
    return file.open() ? file.fileName() : QString();
}

namespace {

NomeDocumentoTemporaneo NomeTemporaneo(const QString &cartella, bool pdf)
{
    NomeDocumentoTemporaneo n;
    n.cartella = cartella;
    n.nome = u"documento_temporaneo"_qs + core::AdessoDiSistema().toString(u"yyyyMMddhhmmsszzz"_qs);
    n.percorso = cartella + n.nome + (pdf ? u".PDF"_qs : GetEstensioneDocumento(0));
    return n;
}

} // namespace

NomeDocumentoTemporaneo GeneraNomeDocumentoTemporaneo(bool pdf) { return NomeTemporaneo(GetCartellaTemp(), pdf); }

NomeDocumentoTemporaneo GeneraNomeDocumentoTemporaneoWindows(bool pdf)
{
    return NomeTemporaneo(GetCartellaTempWindows(), pdf);
}

QString GetCartellaTempWindows()
{
    const QString cartella = AggiungiBackslash(QDir::tempPath()) + u"vorkan-"_qs + QString::number(::getuid());
    return CartellaPrivataORiserva(cartella, g_cartellaPrivataRiserva);
}

void SvuotaCartellaTempWindows()
{
    QDir cartella(GetCartellaTempWindows());
    for (const QFileInfo &fi :
         cartella.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (fi.isDir() && !fi.isSymLink())
            QDir(fi.filePath()).removeRecursively();
        else
            QFile::remove(fi.filePath());
    }
}

} // namespace vorkan::core
