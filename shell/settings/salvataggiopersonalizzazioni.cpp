#include "shell/settings/salvataggiopersonalizzazioni.h"

#include "core/db/database.h"
#include "records/settings/personalizzazioni.h"
#include "shell/settings/registro.h"

namespace vorkan::shell {

const QString MessaggioErroreMemorizzazione = u"Errore durante la memorizzazione dei dati."_qs;
const QString MessaggioErroreMemorizzazioneEmail = u"Errore durante la memorizzazione dei dati (Email)."_qs;

namespace {

using Applica = std::function<void(records::TR_Personalizzazioni &)>;
// A further write inside the same unit of work, after the row; an empty function is none.
using Passo = std::function<core::Esito(core::Database *)>;

core::Esito ScriviPersonalizzazioni(const Applica &applica, const Passo &poi, core::Database *db)
{
    using records::TR_Personalizzazioni;
    const auto fallito = [](const QString &messaggio, const QString &dettagli, const QString &sql = {}) {
        qCWarning(registroPersonalizzazioni).noquote() << "settings not saved:" << dettagli;
        return core::Esito::fallito(messaggio, dettagli, sql);
    };
    try {
        core::Database *d = core::DatabaseOPredefinito(db);
        // A row another workstation holds fails the save at once instead of hanging the window.
        core::UnitOfWork uow(d, false);
        // A fresh record on every confirmation: a record whose save the unit then rolled
        // back would take its values as stored and write nothing the next time.
        records::TRL_Personalizzazioni lista(d);
        std::unique_ptr<TR_Personalizzazioni> p;
        if (lista.Carica()) {
            p = std::make_unique<TR_Personalizzazioni>(core::tstrUpdate, d);
            p->CreaCopia(*lista.GetCorrente());
        } else if (!lista.GetUltimoErrore().isEmpty()) {
            return fallito(MessaggioErroreMemorizzazione, lista.GetUltimoErrore());
        } else if (lista.RigheTrovate() > 1) {
            return fallito(MessaggioErroreMemorizzazione, records::MessaggioPersonalizzazioniNonUnivoche);
        } else {
            p = std::make_unique<TR_Personalizzazioni>(core::tstrInsert, d);
        }
        applica(*p);
        if (!p->SalvaModifiche()) {
            uow.Rollback();
            return fallito(MessaggioErroreMemorizzazione, p->GetUltimoErrore(), p->GetUltimoSQL());
        }
        if (poi) {
            if (core::Esito e = poi(d); !e) {
                uow.Rollback();
                return fallito(e.messaggio, e.dettagli, e.sql);
            }
        }
        if (!uow.Commit())
            return fallito(MessaggioErroreMemorizzazione, uow.Errore());
        // Other windows see the new settings from now on.
        if (auto nuove = records::CaricaPersonalizzazioni(d))
            records::SostituisciPersonalizzazioniCorrenti(std::move(nuove));
        else
            qCWarning(registroPersonalizzazioni) << "settings saved but not read back";
    } catch (const core::fb::Error &e) {
        return fallito(MessaggioErroreMemorizzazione, e.messaggio());
    }
    return core::Esito::riuscito();
}

} // namespace

core::Esito SalvaPersonalizzazioni(const Applica &applica, const ImpostazioniEmail &email, core::Database *db)
{
    return ScriviPersonalizzazioni(
        applica,
        [&email](core::Database *d) {
            ServiziEmail *servizi = GetServiziEmail();
            if (!servizi)
                return core::Esito::fallito(MessaggioErroreMemorizzazioneEmail, MessaggioEmailNonDisponibile);
            if (core::Esito e = servizi->Salva(email, d); !e)
                return core::Esito::fallito(MessaggioErroreMemorizzazioneEmail,
                                            e.dettagli.isEmpty() ? e.messaggio : e.dettagli, e.sql);
            return core::Esito::riuscito();
        },
        db);
}

core::Esito ModificaPersonalizzazioni(const Applica &applica, core::Database *db)
{
    return ScriviPersonalizzazioni(applica, {}, db);
}

} // namespace vorkan::shell
