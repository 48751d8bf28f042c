/*
 * Formats the start-up timing lines, probes for LibreOffice and reads or stores the server
 * password. The password path joins a request object, installed beforehand, with the registry
 * secret that may need it. That object is kept as a bare pointer, so whoever installs it must
 * uninstall it before destroying it.
 */
#include "shell/start/statoapplicazione.h"

#include "core/base/notificatore.h"
#include "core/documents/versione.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/impostazioni.h"
#include "core/files/lanciatore.h"
#include "core/files/segreti.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vorkan::shell {

namespace {

// Reading and writing must use this same key, or a stored password would not be found again.
const QString kChiavePasswordServer = u"PasswordServer"_qs;
RichiestaPasswordServer *g_richiestaServer = nullptr;

} // namespace

QString GetVersioneProgramma() { return core::GetTestoVersione(); }

QString RigaInizioTraccia(const QDateTime &inizio)
{
    return u"Inizio : "_qs + inizio.time().toString(u"hh:mm:ss:zzz"_qs);
}

QString RigaTraccia(const QString &etichetta, const QDateTime &inizio, const QDateTime &adesso)
{
    // A clock set back counts as 0, and the remainder drops whole hours: 3725250 ms leaves 125250
    // and prints 02:05:250.
    const qint64 ms = std::max<qint64>(0, inizio.msecsTo(adesso)) % (qint64(60) * 60 * 1000);
    return etichetta + QTime::fromMSecsSinceStartOfDay(int(ms)).toString(u"mm:ss:zzz"_qs);
}

int GetOfficeVersione()
{
    if (VersioneOffice != 0)
        return VersioneOffice;
    const core::EsitoProgramma e = core::EseguiProgramma(core::GetProgrammaLibreOffice(), {u"--version"_qs}, 30000);
    if (e.riuscito())
        return CodiceVersioneLibreOffice;
    // A program that did not start has no output to quote, so the launcher's own error is shown
    // instead.
    const QString errore = !e.avviato ? e.errore : QString::fromLocal8Bit(e.uscita);
    core::MostraMessaggio(u"Errore occorso durante il reperimento della versione di LibreOffice. Probabilmente "
                          "LibreOffice non è installato su questo pc. : \r\n"_qs
                              + errore,
                          {core::mbOk}, core::TipoMessaggio::Informazioni);
    return 0;
}

void CreaPDFCreator() { }

void RilasciaPDFCreator() { }

void RegistraRichiestaPasswordServer(RichiestaPasswordServer *implementazione) { g_richiestaServer = implementazione; }

RichiestaPasswordServer *GetRichiestaPasswordServer() { return g_richiestaServer; }

std::optional<QString> GetPasswordServer()
{
    // Stays empty when no request is installed. The lambda reads the global when it is called, so
    // the object must still be installed at that moment.
    core::RichiestaSegreto richiesta;
    if (g_richiestaServer)
        richiesta = [] { return g_richiestaServer->Chiedi(); };
    return core::LeggiSegretoRegistro(kChiavePasswordServer, richiesta);
}

core::Esito ImpostaPasswordServer(const QString &password)
{
    return core::ScriviSegretoRegistro(kChiavePasswordServer, password);
}

} // namespace vorkan::shell
