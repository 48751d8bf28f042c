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

const QString kChiavePasswordServer = u"PasswordServer"_qs;
RichiestaPasswordServer g_richiestaServer;

} // namespace

QString GetVersioneProgramma() { return core::GetTestoVersione(); }

QString RigaInizioTraccia(const QDateTime &inizio)
{
    return u"Inizio : "_qs + inizio.time().toString(u"hh:mm:ss:zzz"_qs);
}

QString RigaTraccia(const QString &etichetta, const QDateTime &inizio, const QDateTime &adesso)
{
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
    const QString errore = !e.avviato ? e.errore : QString::fromLocal8Bit(e.uscita);
    core::MostraMessaggio(u"Errore occorso durante il reperimento della versione di LibreOffice. Probabilmente "
                          "LibreOffice non è installato su questo pc. : \r\n"_qs
                              + errore,
                          {core::mbOk}, core::TipoMessaggio::Informazioni);
    return 0;
}

void CreaPDFCreator() { }

void RilasciaPDFCreator() { }

void ImpostaRichiestaPasswordServer(RichiestaPasswordServer richiesta) { g_richiestaServer = std::move(richiesta); }

std::optional<QString> GetPasswordServer()
{
    const QString cifrata = core::ApriRegistro()->value(kChiavePasswordServer).toString();
    if (!cifrata.isEmpty()) {
        if (std::optional<QString> p = core::DecifraSegreto(cifrata))
            return p;
    }
    if (!g_richiestaServer)
        return std::nullopt;
    std::optional<QString> p = g_richiestaServer();
    if (!p || p->isEmpty() || !ImpostaPasswordServer(*p))
        return std::nullopt;
    return p;
}

core::Esito ImpostaPasswordServer(const QString &password)
{
    if (core::Esito e = core::CreaFileChiave(); !e)
        return e;
    const std::optional<QString> cifrata = core::CifraSegreto(password);
    if (!cifrata)
        return core::Esito::fallito(u"Impossibile cifrare la password con la chiave dell'installazione."_qs);
    auto registro = core::ApriRegistro();
    registro->setValue(kChiavePasswordServer, *cifrata);
    registro->sync();
    if (registro->status() != QSettings::NoError)
        return core::Esito::fallito(u"Impossibile salvare le impostazioni."_qs);
    return core::Esito::riuscito();
}

} // namespace vorkan::shell
