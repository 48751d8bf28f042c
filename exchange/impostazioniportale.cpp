#include "exchange/impostazioniportale.h"

#include "core/files/impostazioni.h"
#include "core/files/segreti.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::exchange {

namespace {

const QString kSchema = u"PortaleSchema"_qs;
const QString kFileCA = u"PortaleFileCA"_qs;
const QString kFtps = u"PortaleFtps"_qs;
const QString kAdminUtente = u"PortaleAdminUtente"_qs;
const QString kAdminPassword = u"PortaleAdminPassword"_qs;

core::Esito Sincronizza(QSettings &registro)
{
    registro.sync();
    if (registro.status() != QSettings::NoError)
        return core::Esito::fallito(u"Impossibile scrivere le impostazioni del portale."_qs);
    return core::Esito::riuscito();
}

} // namespace

ConnessionePortale LeggiConnessionePortale(const records::TR_Personalizzazioni &p)
{
    ConnessionePortale c;
    c.host = p.GetPOR_URLInChiaro().trimmed();
    c.percorso = p.GetPOR_PATInChiaro();
    c.idUtente = p.GetPOR_IDUInChiaro();
    c.cartellaUtente = p.GetPOR_CARInChiaro();
    c.ftpServer = p.GetPOR_SFTInChiaro().trimmed();
    c.ftpUtente = p.GetPOR_UFTInChiaro();
    c.ftpPassword = p.GetPOR_PFT();
    c.ftpPercorso = p.GetPOR_CFTInChiaro();
    if (p.IsPOR_PSWIlleggibile())
        c.errorePassword = core::MessaggioSegretoIlleggibile(u"PERSONALIZZAZIONI"_qs, u"POR_PSW"_qs);
    if (p.IsPOR_PFTIlleggibile())
        c.erroreFtpPassword = core::MessaggioSegretoIlleggibile(u"PERSONALIZZAZIONI"_qs, u"POR_PFT"_qs);
    const auto registro = core::ApriRegistro();
    c.https = registro->value(kSchema, u"https"_qs).toString().trimmed().compare(u"http"_qs, Qt::CaseInsensitive) != 0;
    c.ftps = registro->value(kFtps, true).toBool();
    c.fileCA = registro->value(kFileCA).toString().trimmed();
    return c;
}

AccountAmministratorePortale GetAmministratorePortale()
{
    AccountAmministratorePortale a;
    a.utente = core::ApriRegistro()->value(kAdminUtente, u"admin"_qs).toString();
    a.password = core::LeggiSegretoRegistro(kAdminPassword).value_or(QString());
    return a;
}

core::Esito ImpostaConnessionePortale(const QString &schema, const QString &fileCA, bool ftps)
{
    const auto registro = core::ApriRegistro();
    registro->setValue(kSchema, schema.trimmed());
    registro->setValue(kFileCA, fileCA.trimmed());
    registro->setValue(kFtps, ftps);
    return Sincronizza(*registro);
}

core::Esito ImpostaAmministratorePortale(const QString &utente, const QString &password)
{
    if (core::Esito e = core::ScriviSegretoRegistro(kAdminPassword, password); !e.ok)
        return e;
    const auto registro = core::ApriRegistro();
    registro->setValue(kAdminUtente, utente);
    return Sincronizza(*registro);
}

} // namespace vorkan::exchange
