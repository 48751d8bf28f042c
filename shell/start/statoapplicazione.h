#pragma once

#include "core/base/esito.h"
#include "core/base/orologio.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The process-wide values that describe the running program, set during the start-up
// and read everywhere. UtenteCorrente and ModalitaSlave live in core/base/globali.h and
// DocumentiDaProteggere in core/files/documentiprotetti.h, where the record layer and
// the file services read them.
namespace vorkan::shell {

// Name of the database chosen at login (the file name without its extension).
inline QString DatabaseCorrente;
// NOM_DOT of the logged-in user in a practice with several doctors, else empty.
inline QString DottoreCorrente;
// On for a practice with several doctors.
inline bool StudioPiuDottori = false;
// The login succeeded and the main window is in use; never turns back to false.
inline bool ProgrammaAvviato = false;
// Office-suite version code; 0 while not known.
inline int VersioneOffice = 0;
inline bool ClienteVerdesca = false;
inline int ContatoreImmagineDocOnLine = 1;
inline QString CartellaCopiaDocumenti;

// "Versione " + version + " del " + release date.
QString GetVersioneProgramma();

// The start-up timing lines: "Inizio : " with the wall-clock time "hh:mm:ss:zzz", then
// each step's label with the time elapsed since the start, "mm:ss:zzz" (whole hours
// dropped).
QString RigaInizioTraccia(const QDateTime &inizio);
QString RigaTraccia(const QString &etichetta, const QDateTime &inizio,
                    const QDateTime &adesso = core::Adesso());

// The office-suite probe: the kept code when known; otherwise a fixed modern code when
// LibreOffice answers "soffice --version", else the message and 0 (asked again next
// time). It does not store the result.
int GetOfficeVersione();
inline constexpr int CodiceVersioneLibreOffice = 9;

// The PDF printer object does not exist on this platform: PDFs are made through
// LibreOffice. Both calls are kept for their callers and do nothing.
void CreaPDFCreator();
void RilasciaPDFCreator();

// The start-up timing list is saved as this file in the program's temporary folder
// after the first company-list load.
inline constexpr auto NomeFileTracciaAvvio = u"Avvio.log";

// Asks the user for the Firebird server's password.
class RichiestaPasswordServer
{
public:
    virtual ~RichiestaPasswordServer() = default;
    // The password typed; nullopt when the user gave none.
    virtual std::optional<QString> Chiedi() = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraRichiestaPasswordServer(RichiestaPasswordServer *implementazione);
// The installed implementation, or nullptr: a missing password is then not asked for.
RichiestaPasswordServer *GetRichiestaPasswordServer();

// The Firebird server's password, an installation setting kept encrypted with the key
// file (registry value PasswordServer). When missing, the installed request asks for it
// and it is stored; nullopt when it is still missing.
std::optional<QString> GetPasswordServer();
core::Esito ImpostaPasswordServer(const QString &password);

} // namespace vorkan::shell
