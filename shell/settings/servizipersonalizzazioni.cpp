#include "shell/settings/servizipersonalizzazioni.h"

namespace vorkan::shell {

namespace {

const QString kEmailAssente = u"Gestione delle email non disponibile."_qs;

class ServiziEmailAssenti final : public ServiziEmail
{
public:
    std::optional<ImpostazioniEmail> Carica(core::Database *, QString &errore) override
    {
        errore = kEmailAssente;
        return std::nullopt;
    }
    core::Esito Salva(const ImpostazioniEmail &, core::Database *) override { return core::Esito::fallito(kEmailAssente); }
    core::Esito InviaEmail(const QString &, core::Database *) override { return core::Esito::fallito(kEmailAssente); }
};

ServiziEmailAssenti g_emailAssenti;
ServiziEmail *g_email = nullptr;
ElencoScanner g_scanner;
LetturaInfoPortale g_infoPortale;

} // namespace

void ImpostaServiziEmail(ServiziEmail *servizi) { g_email = servizi; }

ServiziEmail &GetServiziEmail() { return g_email ? *g_email : g_emailAssenti; }

void RegistraElencoScanner(ElencoScanner elenco) { g_scanner = std::move(elenco); }

QStringList GetElencoScanner() { return g_scanner ? g_scanner() : QStringList(); }

void RegistraLetturaInfoPortale(LetturaInfoPortale lettura) { g_infoPortale = std::move(lettura); }

core::Esito LeggiInfoPortale(const QString &file, InfoPortale &info)
{
    if (!g_infoPortale)
        return core::Esito::fallito(u"Lettura del file del portale non disponibile: "_qs + file);
    return g_infoPortale(file, info);
}

} // namespace vorkan::shell
