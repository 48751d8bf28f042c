/*
 * Finds, lists, counts, moves, copies and replaces files and folders, and builds document names
 * and paths on top of that. The listings read names through NomiVociCartella, with the archive's
 * filters in ScorriFileCartella. TrovaFile resolves a name for templates, logo and signatures
 * after IsSottoRadice has kept it under its folder. RinominaCartella, AccorpaCartella and
 * SostituisciCartella combine renames with copies, so that content also crosses file systems. The
 * one changeable state shared between calls is the default wait limit of AttendiFileLibero.
 */
#include "core/files/servizifile.h"

#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/lanciatore.h"
#include "core/base/personalizzazionistudio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <sys/stat.h>

namespace vorkan::core {

namespace {

const QString kCapo = u"\r\n"_qs;

bool EntrataEsclusa(const QString &nome) { return nome == u"Thumbs.db"_qs || nome.contains(u"~$"_qs); }

// A name filter: plain containment, or a search expression.
bool CorrispondeFiltro(const QString &nome, const QString &filtro)
{
    return nome.contains(filtro) || VerificaCriterioRicerca(filtro, nome);
}

// Stops at the first failure and leaves what it has copied; RinominaCartella and
// SostituisciCartella clear it away. QFile::copy never replaces, so a file already at the target
// counts as a failure.
bool CopiaCartella(const QString &origine, const QString &destinazione)
{
    if (!QDir().mkpath(destinazione))
        return false;
    const QDir o(origine);
    for (const QFileInfo &fi : o.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString t = destinazione + u'/' + fi.fileName();
        const bool ok = fi.isDir() && !fi.isSymLink() ? CopiaCartella(fi.filePath(), t) : QFile::copy(fi.filePath(), t);
        if (!ok)
            return false;
    }
    return true;
}

} // namespace

// The part before '/' lists alternatives parted by '+', one of which must occur; the part after it
// lists texts parted by '*', all of which must. "red+blue/car*2" accepts "blue car 12" but not
// "blue van 12". Without '/' the whole criterion is the second part, and an empty one accepts
// every text. Upper and lower case count.
bool VerificaCriterioRicerca(const QString &criterio, const QString &testo)
{
    const qsizetype barra = criterio.indexOf(u'/');
    const QString una = barra >= 0 ? criterio.left(barra) : QString();
    const QString tutte = barra >= 0 ? criterio.mid(barra + 1) : criterio;
    const QStringList alternative = una.split(u'+', Qt::SkipEmptyParts);
    if (!alternative.isEmpty()
        && std::none_of(alternative.begin(), alternative.end(), [&](const QString &p) { return testo.contains(p); }))
        return false;
    const QStringList richieste = tutte.split(u'*', Qt::SkipEmptyParts);
    return std::all_of(richieste.begin(), richieste.end(), [&](const QString &p) { return testo.contains(p); });
}

EsitoPrototipo CercaPrototipo(const QString &nomeFile)
{
    EsitoPrototipo e;
    if (GetCartellaBaseDocumenti().trimmed().isEmpty()) {
        e.errore = u"Percorso cartella prototipi non impostato."_qs + kCapo
            + u"Controllare che il percorso sia stato impostato nel registro."_qs;
        return e;
    }
    const QString cartella = GetCartellaPrototipi();
    // The practice's older templates keep working: a base name's DOCX (XLSX) is taken
    // when there is one, otherwise its DOC (XLS).
    QStringList candidati{nomeFile};
    const QString suffisso = QFileInfo(nomeFile).suffix().toLower();
    // Only the suffix is cut, the dot stays: "letter.doc" gives "letter." and so the candidates
    // "letter.docx" and "letter.doc", in that order.
    const QString base = nomeFile.left(nomeFile.size() - suffisso.size());
    if (suffisso == u"docx" || suffisso == u"doc")
        candidati = {base + u"docx"_qs, base + u"doc"_qs};
    else if (suffisso == u"xlsx" || suffisso == u"xls")
        candidati = {base + u"xlsx"_qs, base + u"xls"_qs};
    QString percorso;
    for (const QString &c : candidati) {
        percorso = TrovaFile(cartella, c);
        if (!percorso.isEmpty() && QFileInfo(percorso).isFile())
            break;
    }
    // TrovaFile also returns a path that does not exist, so percorso may hold the last candidate
    // without a file behind it.
    if (percorso.isEmpty() || !QFileInfo(percorso).isFile()) {
        e.errore = u"Il file "_qs + cartella + nomeFile + u" non è stato trovato."_qs + kCapo
            + u"Controllare sia il percorso nel registro sia il fatto che il documento esista."_qs;
        return e;
    }
    e.ok = true;
    e.percorso = percorso;
    return e;
}

QString GetEstensioneDocumento(int tipoOutput)
{
    const int tipo = tipoOutput == 0 ? Personalizzazione(&PersonalizzazioniStudio::GetTIPO_OFFICE) : tipoOutput;
    return tipo == 1 ? u".DOCX"_qs : tipo == 2 ? u".ODT"_qs : QString();
}

// Drops the forbidden and control characters first, then dots and white space at both ends, so
// ends laid bare by the first step are trimmed too: " .a/b: c?. " becomes "ab c". The result may
// be empty, which callers must expect.
QString PulisciNomeFile(const QString &testo)
{
    static const QString vietati = u"\\/:*?\"<>|"_qs;
    QString s;
    s.reserve(testo.size());
    for (const QChar c : testo) {
        if (!vietati.contains(c) && c.category() != QChar::Other_Control)
            s.append(c);
    }
    qsizetype inizio = 0;
    qsizetype fine = s.size();
    const auto scartabile = [](QChar c) { return c == u'.' || c.isSpace(); };
    while (inizio < fine && scartabile(s.at(inizio)))
        ++inizio;
    while (fine > inizio && scartabile(s.at(fine - 1)))
        --fine;
    return s.mid(inizio, fine - inizio);
}

// The folder keeps its closing '/': "/x/y.txt" gives "/x/" and "y.txt". Without a '/' the two
// outputs are untouched; for "/x/" they are set, nome empty, and the result is false.
bool DividiPercorsoFile(const QString &file, QString &cartella, QString &nome)
{
    const qsizetype i = file.lastIndexOf(u'/');
    if (i < 0)
        return false;
    cartella = file.left(i + 1);
    nome = file.mid(i + 1);
    return !cartella.isEmpty() && !nome.isEmpty();
}

// Compares twice: first the cleaned paths, so "../x" is refused even when nothing exists there,
// then the paths with links resolved, so a link leading out is refused as well. The root itself is
// not under the root. canonicalFilePath is empty for what does not exist, and then the first
// comparison decides alone.
bool IsSottoRadice(const QString &radice, const QString &percorso)
{
    const QString r = QDir::cleanPath(QDir(radice).absolutePath());
    const QString p = QDir::cleanPath(QDir(radice).absoluteFilePath(percorso));
    const auto dentro = [](const QString &cartella, const QString &file) {
        // The closing separator keeps "/data2/x" from passing as a path under "/data".
        return file.startsWith(AggiungiBackslash(cartella)) && file.size() > AggiungiBackslash(cartella).size();
    };
    if (!dentro(r, p))
        return false;
    const QString rc = QFileInfo(r).canonicalFilePath();
    const QString pc = QFileInfo(p).canonicalFilePath();
    return rc.isEmpty() || pc.isEmpty() || dentro(rc, pc);
}

// cartella must end with its separator, as the name is appended directly. Only the last part of
// nome is compared without regard to case, and the first match in name order wins. With no match
// the exact path is returned, so a non-empty result does not prove that the file exists; a name
// leading out of cartella gives an empty one.
QString TrovaFile(const QString &cartella, const QString &nome)
{
    if (nome.isEmpty() || !IsSottoRadice(cartella, nome))
        return {};
    const QString esatto = cartella + nome;
    if (QFileInfo::exists(esatto))
        return esatto;
    const QFileInfo fi(esatto);
    const QDir padre = fi.dir();
    const QString cercato = fi.fileName();
    for (const QString &voce :
         padre.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
        if (voce.compare(cercato, Qt::CaseInsensitive) == 0)
            return padre.filePath(voce);
    }
    return esatto;
}

namespace {

// Whether a listed entry is a folder: told by the listing itself, asked of the file system
// only for links (followed) and for file systems that do not tell.
bool IsVoceCartella(const QByteArray &cartella, const dirent &voce)
{
    if (voce.d_type == DT_DIR)
        return true;
    if (voce.d_type != DT_LNK && voce.d_type != DT_UNKNOWN)
        return false;
    struct stat info { };
    const QByteArray percorso = cartella + (cartella.endsWith('/') ? "" : "/") + voce.d_name;
    return ::stat(percorso.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Every entry of a folder whose name is not hidden (no leading '.'), in name order; none when
// the folder cannot be read. Names only, read straight from the directory: the archive's
// filters need no file details, and a listing that builds neither details nor path objects,
// sorted once, costs a fraction of QDir's on folders of thousands.
// With soloCartelle, only folders (links to folders included).
std::vector<QString> NomiVociCartella(const QString &cartella, bool soloCartelle = false)
{
    std::vector<QString> nomi;
    const QByteArray nativa = QFile::encodeName(cartella);
    const std::unique_ptr<DIR, int (*)(DIR *)> d(::opendir(nativa.constData()), &::closedir);
    if (!d)
        return nomi;
    while (const dirent *voce = ::readdir(d.get())) {
        if (voce->d_name[0] == '.' || (soloCartelle && !IsVoceCartella(nativa, *voce)))
            continue;
        // Copied at once, because the entry belongs to the directory stream and the next readdir
        // may overwrite it.
        nomi.push_back(QFile::decodeName(voce->d_name));
    }
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

// The archive's filters over a folder's entries, each passing entry's name handed to `prendi`.
template<class F>
bool ScorriFileCartella(const QString &c, const QStringList &esclusioni, bool sottocartelle, const QString &estensione,
                        const QString &filtro1, const QString &filtro2, const QString &filtro3, F prendi)
{
    bool trovato = false;
    for (const QString &nome : NomiVociCartella(c)) {
        if (EntrataEsclusa(nome))
            continue;
        const qsizetype punto = nome.lastIndexOf(u'.');
        // Containment in the last suffix, not equality: ".doc" also takes "a.docx". A name without
        // a dot never passes when an extension is asked.
        if (!estensione.isEmpty() && (punto < 0 || !QStringView(nome).mid(punto).contains(estensione)))
            continue;
        // A name without a dot is taken for a subfolder, with no question to the file system;
        // esclusioni applies to those names alone. An empty exclusion is ignored, since every name
        // contains the empty text.
        if (punto < 0) {
            if (!sottocartelle)
                continue;
            if (std::any_of(esclusioni.begin(), esclusioni.end(),
                            [&](const QString &e) { return !e.isEmpty() && nome.contains(e); }))
                continue;
        }
        // Set before the name filters: true means the folder has entries of the kind asked for,
        // even when the filters let none through.
        trovato = true;
        // filtro1 rules: when it is empty every name passes, whatever filtro2 and filtro3 hold;
        // otherwise one match among the non-empty filters is enough.
        if (!filtro1.isEmpty() && !CorrispondeFiltro(nome, filtro1)
            && (filtro2.isEmpty() || !CorrispondeFiltro(nome, filtro2))
            && (filtro3.isEmpty() || !CorrispondeFiltro(nome, filtro3)))
            continue;
        prendi(nome);
    }
    return trovato;
}

} // namespace

bool ElencaFileCartella(const QString &cartella, QStringList &elenco, const QStringList &esclusioni, bool pulisci,
                        bool percorsoCompleto, bool sottocartelle, const QString &estensione, const QString &filtro1,
                        const QString &filtro2, const QString &filtro3)
{
    if (pulisci)
        elenco.clear();
    const QString c = AggiungiBackslash(cartella);
    return ScorriFileCartella(c, esclusioni, sottocartelle, estensione, filtro1, filtro2, filtro3,
                              [&](const QString &nome) { elenco.append(percorsoCompleto ? c + nome : nome); });
}

QFileInfoList ElencaInfoFileCartella(const QString &cartella, const QStringList &esclusioni, bool sottocartelle)
{
    QFileInfoList elenco;
    const QString c = AggiungiBackslash(cartella);
    ScorriFileCartella(c, esclusioni, sottocartelle, {}, {}, {}, {},
                       [&](const QString &nome) { elenco.append(QFileInfo(c + nome)); });
    return elenco;
}

void ElencaCartella(const QString &cartella, QStringList &elenco)
{
    elenco.clear();
    const QString c = AggiungiBackslash(cartella);
    for (const QString &nome : NomiVociCartella(c, true)) {
        if (!EntrataEsclusa(nome))
            elenco.append(c + nome);
    }
}

bool LockOfficeAttivo(const QString &lock)
{
    QFile f(lock);
    if (!f.open(QIODevice::ReadOnly))
        return QFileInfo::exists(lock);
    // "full name,user,host,date,profile;": the third field is the computer holding it.
    const QStringList campi = QString::fromUtf8(f.readAll()).trimmed().split(u',');
    // When the holder is unknown or is another computer, its processes cannot be checked here, so
    // the lock counts as active. On this computer it counts only while an Office process runs, so
    // a lock left behind with none running does not block the file.
    if (campi.size() < 4 || campi.at(2).isEmpty())
        return true;
    if (campi.at(2) != QSysInfo::machineHostName())
        return true;
    return !ElencaProcessiOffice().isEmpty();
}

bool ControllaFileInUso(const QString &file, bool sempre)
{
    const QFileInfo fi(file);
    // Without sempre the check depends on the practice's setting, and a file that does not exist
    // is never in use.
    if (!fi.isFile() || (!sempre && !Personalizzazione(&PersonalizzazioniStudio::GetFILE_USE)))
        return false;
    if (const QString lock = fi.dir().filePath(u".~lock."_qs + fi.fileName() + u'#');
        QFileInfo::exists(lock) && LockOfficeAttivo(lock))
        return true;
    QFile f(file);
    // Opening for reading and writing changes nothing in the file; one that may not be written
    // therefore counts as in use too.
    return !f.open(QIODevice::ReadWrite);
}

namespace {
int limiteAttesaFileLibero = 10000;
} // namespace

int LimiteAttesaFileLibero() { return limiteAttesaFileLibero; }

int CambiaLimiteAttesaFileLibero(int limiteMs)
{
    return std::exchange(limiteAttesaFileLibero, limiteMs);
}

bool AttendiFileLibero(const QString &file, int limiteMs, bool sempre)
{
    // A negative limit asks for the default; 0 tests once and gives up at once if the file is
    // taken.
    if (limiteMs < 0)
        limiteMs = limiteAttesaFileLibero;
    QElapsedTimer tempo;
    tempo.start();
    while (ControllaFileInUso(file, sempre)) {
        if (tempo.elapsed() >= limiteMs)
            return false;
        // Keeps the interface alive during the wait, so handlers may run before this returns and
        // callers must not count on unchanged state.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

int ContaFileCartella(const QString &percorso, bool isCartella)
{
    const QString cartella = isCartella ? percorso : QFileInfo(percorso).path();
    int n = 0;
    for (const QFileInfo &fi :
         QDir(cartella).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        if (!fi.isDir())
            ++n;
    }
    return n;
}

int ContaVociCartella(const QString &cartella)
{
    return int(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size());
}

// lstat does not follow links, so a link whose target is gone still occupies its name.
bool NomeOccupato(const QString &percorso)
{
    struct stat info { };
    // A name that cannot even be looked at is left to the move, which refuses it.
    return ::lstat(QFile::encodeName(percorso).constData(), &info) == 0;
}

// errno after Fallito is read by AccorpaCartella to recognise another file system (EXDEV), so no
// call that may change it belongs after a failed move. A name taken between the check and the move
// gives Occupato even with sostituisci.
EsitoSpostamento SpostaFileSenzaLink(const QString &origine, const QString &destinazione, bool sostituisci)
{
    const QByteArray o = QFile::encodeName(origine);
    const QByteArray d = QFile::encodeName(destinazione);
    if (NomeOccupato(destinazione)) {
        if (!sostituisci)
            return EsitoSpostamento::Occupato;
        return std::rename(o.constData(), d.constData()) == 0 ? EsitoSpostamento::Sostituito
                                                              : EsitoSpostamento::Fallito;
    }
    // RENAME_NOREPLACE tests and moves in one step, so a file created after NomeOccupato is not
    // overwritten.
    if (::renameat2(AT_FDCWD, o.constData(), AT_FDCWD, d.constData(), RENAME_NOREPLACE) == 0)
        return EsitoSpostamento::Spostato;
    if (errno == EEXIST)
        return EsitoSpostamento::Occupato;
    if (errno != EINVAL && errno != ENOSYS)
        return EsitoSpostamento::Fallito;
    // A file system without RENAME_NOREPLACE: link(2) never follows a link at its target
    // and fails on a taken name just the same.
    if (::link(o.constData(), d.constData()) != 0)
        return errno == EEXIST ? EsitoSpostamento::Occupato : EsitoSpostamento::Fallito;
    ::unlink(o.constData());
    return EsitoSpostamento::Spostato;
}

// Goes on after an entry that cannot be moved, so as much as possible arrives; the result is true
// only if everything did and the source is gone. With files a and b in the source and a in the
// target, b moves, a stays and the answer is false.
bool AccorpaCartella(const QString &origine, const QString &destinazione)
{
    const QString o = QDir::cleanPath(origine);
    const QString d = QDir::cleanPath(destinazione);
    if (!QFileInfo(o).isDir() || !QFileInfo(d).isDir() || o == d)
        return false;
    bool tutto = true;
    for (const QFileInfo &fi :
         QDir(o).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const QString arrivo = d + u'/' + fi.fileName();
        if (fi.isDir() && !fi.isSymLink()) {
            // The call stands before && tutto: the other way round, one failure would stop all
            // later folders from being moved.
            if (QFileInfo(arrivo).isDir())
                tutto = AccorpaCartella(fi.filePath(), arrivo) && tutto;
            else
                tutto = RinominaCartella(fi.filePath(), arrivo) && tutto;
            continue;
        }
        // An existing file is never replaced: it stays behind for the user to look at.
        const EsitoSpostamento spostato = SpostaFileSenzaLink(fi.filePath(), arrivo, false);
        if (spostato == EsitoSpostamento::Spostato)
            continue;
        // Another file system: a copy, the name checked free just before.
        if (spostato == EsitoSpostamento::Fallito && errno == EXDEV && QFile::copy(fi.filePath(), arrivo)
            && QFile::remove(fi.filePath()))
            continue;
        tutto = false;
    }
    if (tutto)
        return QDir(o).removeRecursively();
    return false;
}

bool RinominaCartella(const QString &origine, const QString &destinazione)
{
    const QString o = QDir::cleanPath(origine);
    const QString d = QDir::cleanPath(destinazione);
    // The target must be absent, which is why the cleaning after a failed copy removes nothing but
    // what was copied here.
    if (!QFileInfo(o).isDir() || QFileInfo::exists(d))
        return false;
    if (QDir().rename(o, d))
        return true;
    // Another file system: copy, then remove the source only when all arrived.
    if (!CopiaCartella(o, d)) {
        QDir(d).removeRecursively();
        return false;
    }
    return QDir(o).removeRecursively();
}

// The copy is completed beside the target as ".nuova" before the target is touched; then two
// renames swap it in, with the old folder held as ".vecchia" for the way back. origine is not
// changed. Folders already bearing those two names are deleted at the start.
bool SostituisciCartella(const QString &origine, const QString &destinazione)
{
    const QString d = QDir::cleanPath(destinazione);
    const QString nuova = d + u".nuova"_qs;
    const QString vecchia = d + u".vecchia"_qs;
    QDir(nuova).removeRecursively();
    QDir(vecchia).removeRecursively();
    if (!QFileInfo(origine).isDir() || !CopiaCartella(QDir::cleanPath(origine), nuova)) {
        QDir(nuova).removeRecursively();
        return false;
    }
    if (QFileInfo::exists(d) && !QDir().rename(d, vecchia)) {
        QDir(nuova).removeRecursively();
        return false;
    }
    if (!QDir().rename(nuova, d)) {
        // Puts the old folder back; when there was none, this rename fails without effect.
        QDir().rename(vecchia, d);
        QDir(nuova).removeRecursively();
        return false;
    }
    QDir(vecchia).removeRecursively();
    return true;
}

void CopiaFileMancanti(const QString &origine, const QString &destinazione)
{
    const QString d = AggiungiBackslash(destinazione);
    for (const QFileInfo &fi : QDir(origine).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        // TrovaFile ignores case, so an existing "Logo.bmp" keeps "logo.bmp" from being copied
        // beside it.
        if (!QFileInfo::exists(TrovaFile(d, fi.fileName())))
            QFile::copy(fi.filePath(), d + fi.fileName());
    }
}

bool SpostaNelCestino(const QString &file) { return QFile::moveToTrash(file); }

// QSaveFile writes to a temporary file that takes the destination's name at commit, so a failed
// copy leaves the earlier file there. Each failure adds one line to log. An empty source is copied
// too but gives false, with no line.
bool CopiaFile(const QString &origine, const QString &destinazione, QStringList &log)
{
    const auto errore = [&](const QString &messaggio) {
        log.append(u"Errore durante la copia del file sorgente "_qs + origine + u" nel file di destinazione "_qs
                   + destinazione + u" : "_qs + messaggio);
        return false;
    };
    QFile in(origine);
    if (!in.open(QIODevice::ReadOnly))
        return errore(in.errorString());
    QSaveFile out(destinazione);
    if (!out.open(QIODevice::WriteOnly))
        return errore(out.errorString());
    qint64 copiati = 0;
    QByteArray blocco(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(blocco.data(), blocco.size());
        if (n < 0) {
            out.cancelWriting();
            return errore(in.errorString());
        }
        if (n == 0)
            break;
        if (out.write(blocco.constData(), n) != n) {
            const QString e = out.errorString();
            out.cancelWriting();
            return errore(e);
        }
        copiati += n;
    }
    if (!out.commit())
        return errore(out.errorString());
    return copiati > 0;
}

bool SalvaTestoSuFile(const QString &testo, const QString &file)
{
    QSaveFile f(file);
    const QByteArray dati = testo.toUtf8();
    if (f.open(QIODevice::WriteOnly) && f.write(dati) == dati.size() && f.commit())
        return true;
    MostraMessaggio(u"Errori occorsi durante il salvataggio del file."_qs, {mbOk}, TipoMessaggio::Errore,
                    f.errorString());
    return false;
}

QStringList DividiTesto(QChar delimitatore, const QString &testo)
{
    // split would give one empty part for an empty text; empty parts between delimiters are kept,
    // so "a;;b" on ';' gives three.
    return testo.isEmpty() ? QStringList() : testo.split(delimitatore);
}

QString GetFileLogo() { return TrovaFile(GetCartellaImmagini(), u"logo.bmp"_qs); }

namespace {

// The signature file of a doctor known to a practice with several doctors as chi. The
// path found, links resolved, must lie in the images folder: a link out of it is no file.
QString fileFirma(const QString &chi)
{
    const QString cartella = GetCartellaImmagini();
    // An empty chi gives an empty name, for which TrovaFile returns an empty path, rather than a
    // file "firma_.jpg".
    const QString nome = InstallazionePiuDottori() ? (chi.isEmpty() ? QString() : u"firma_"_qs + chi + u".jpg"_qs)
                                                   : u"firma_dottore.jpg"_qs;
    const QString file = TrovaFile(cartella, nome);
    if (file.isEmpty() || !QFileInfo(file).isSymLink())
        return file;
    const QString dentro = QFileInfo(file).canonicalFilePath();
    return !dentro.isEmpty() && IsSottoRadice(cartella, dentro) ? file : QString();
}

} // namespace

QString GetFileFirmaDottore(int codiceDottore) { return fileFirma(QString::number(codiceDottore)); }

// PulisciNomeFile removes '/', so a name such as "A/B" looks for "firma_AB.jpg" in the images
// folder and not in a subfolder.
QString GetFileFirmaDottore(const QString &dottore) { return fileFirma(PulisciNomeFile(dottore)); }

QByteArray JpegDaTesto(const QString &testo) { return QByteArray::fromBase64(testo.toLatin1()); }

} // namespace vorkan::core
