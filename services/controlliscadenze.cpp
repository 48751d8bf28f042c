/*
 * Deletes and inserts deadline checks and records the e-mails sent about them. Each operation
 * opens its own unit of work on the given database, does its writes, and commits at the end; a
 * step that fails puts its reason in errore and returns false. The caller reads errore only after
 * a false result. Loads that return false with an empty error text are treated as having found no
 * rows, which is an error only where the row must exist.
 */
#include "services/controlliscadenze.h"

#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/db/giornale.h"
#include "records/company/email.h"
#include "records/company/scadenze.h"

namespace vorkan::services {

namespace {

// The commit of the unit, its failure's reason in errore.
bool Conferma(core::UnitOfWork &unita, QString &errore)
{
    if (unita.Commit())
        return true;
    errore = unita.Errore();
    return false;
}

} // namespace

// Removes a check from the bottom up: first its detail rows, then its activities, then the check
// itself, all selected by the same ID. One failure at any stage undoes the stages before it.
bool EliminaControllo(int id, core::Database *db, QString &errore)
{
    core::UnitOfWork unita(db);
    // Shared exit for every failure: it keeps the reason, rolls the unit back and returns false,
    // so each step can end with a single return.
    const auto fallito = [&](const QString &motivo) {
        errore = motivo;
        unita.Rollback();
        return false;
    };
    records::TRL_ScadenzeDettaglio dettagli(db);
    core::TFiltroScadenzeDettaglio fd;
    fd.SetID(id);
    // A check without details is normal, so a false load stops the deletion only when it brings an
    // error text; the activities below follow the same rule.
    if (!dettagli.Carica(fd, false) && !dettagli.GetUltimoErrore().isEmpty())
        return fallito(dettagli.GetUltimoErrore());
    for (int i = 0; i < dettagli.Conta(); ++i) {
        dettagli.Elemento(i)->SetStato(core::tstrDelete);
        if (!dettagli.Elemento(i)->Cancella())
            return fallito(dettagli.Elemento(i)->GetUltimoErrore());
    }
    records::TRL_ScadenzeAttivita attivita(db);
    core::TFiltroScadenzeAttivita fa;
    fa.SetID(id);
    if (!attivita.Carica(fa, false, u"DAT_ATT"_qs) && !attivita.GetUltimoErrore().isEmpty())
        return fallito(attivita.GetUltimoErrore());
    for (int i = 0; i < attivita.Conta(); ++i) {
        attivita.Elemento(i)->SetStato(core::tstrDelete);
        if (!attivita.Elemento(i)->Cancella())
            return fallito(attivita.Elemento(i)->GetUltimoErrore());
    }
    records::TRL_Scadenze controlli(db);
    core::TFiltroScadenze fs;
    fs.SetID(id);
    // Here an empty result is a failure, unlike above: with an unknown ID the caller gets
    // "Scadenza non trovata." and any rows already deleted come back.
    if (!controlli.Carica(fs, true))
        return fallito(controlli.GetUltimoErrore().isEmpty() ? u"Scadenza non trovata."_qs
                                                             : controlli.GetUltimoErrore());
    controlli.Elemento(0)->SetStato(core::tstrDelete);
    if (!controlli.Elemento(0)->Cancella())
        return fallito(controlli.Elemento(0)->GetUltimoErrore());
    if (!unita.Commit())
        return fallito(unita.Errore());
    return true;
}

// These are defaulted here, where the included headers make the record types complete.
ControlloScadenze::ControlloScadenze() = default;
ControlloScadenze::ControlloScadenze(ControlloScadenze &&) noexcept = default;
ControlloScadenze::~ControlloScadenze() = default;

// Inserts all the checks or none: the first one that fails supplies the error and undoes those
// before it. An empty list just commits an empty unit.
bool InserisciControlli(const std::vector<ControlloScadenze> &controlli, core::Database *db, QString &errore)
{
    core::UnitOfWork unita(db);
    for (const ControlloScadenze &c : controlli) {
        if (!records::InserisciControlloScadenze(*c.record, c.dettagli)) {
            errore = c.record->GetUltimoErrore();
            unita.Rollback();
            return false;
        }
    }
    return Conferma(unita, errore);
}

// On success nuova tells the caller what happened: it holds the activity just added, or is null
// when today's was already there. On failure it is null as well, and errore says why.
bool RegistraInvioControllo(int id, const QString &azienda, const QString &email, const QString &elenco,
                            core::Database *db, std::unique_ptr<records::TR_ScadenzeAttivita> &nuova,
                            QString &errore)
{
    const QDate oggi = core::Oggi();
    core::UnitOfWork unita(db);
    // The journal entry comes before the one-a-day test, so it is written for every sending. With
    // mails at 09:10 and 15:30 for one check there are two entries but a single activity, noting
    // 09:10. Its heading is cut to 255 characters.
    core::ScriviGiornale(core::OperazioneGiornale::InvioEmail,
                         (u"Invio email a "_qs + azienda + u' ' + email + u" (Scadenze)"_qs).left(255), elenco, db);
    // One e-mail activity a day.
    records::TRL_ScadenzeAttivita esistenti(db);
    core::TFiltroScadenzeAttivita filtro;
    filtro.SetID(id);
    filtro.SetTIP_ATT(1);
    filtro.SetDAT_ATT(oggi);
    nuova.reset();
    errore.clear();
    if (!esistenti.Carica(filtro, false, u"DAT_ATT"_qs)) {
        errore = esistenti.GetUltimoErrore();
        // Nothing found and no error means this is the day's first e-mail for the check; a real
        // load error skips the insert and ends in the rollback below.
        if (errore.isEmpty()) {
            nuova = std::make_unique<records::TR_ScadenzeAttivita>(core::tstrInsert, db);
            nuova->SetID(id);
            nuova->SetTIP_ATT(1);
            nuova->SetDAT_ATT(oggi);
            nuova->SetNOTE(u"inviata email a "_qs + email + u" alle ore "_qs
                           + core::Adesso().time().toString(u"hh:mm"_qs));
            if (!core::SalvaRecord(nuova.get(), true, false))
                errore = nuova->GetUltimoErrore();
        }
    }
    // Reached also when the activity already existed, because the journal entry still has to be
    // committed.
    if (errore.isEmpty() && !unita.Commit())
        errore = unita.Errore();
    if (!errore.isEmpty()) {
        unita.Rollback();
        // The row was not kept, so the caller must not receive a record for it.
        nuova.reset();
        return false;
    }
    return true;
}

bool RegistraEmailScadenze(int codiceAzienda, const QString &nomeAzienda, const QString &destinatari,
                           const QString &mittente, const QString &corpo, core::Database *db, QString &errore)
{
    core::UnitOfWork unita(db);
    core::ScriviGiornale(core::OperazioneGiornale::InvioEmail,
                         (u"Invio email a "_qs + nomeAzienda + u' ' + destinatari + u" (Scadenze)"_qs).left(255),
                         corpo, db);
    // Starts as true so that a call without a sender, which writes only the journal entry, goes on
    // to the commit.
    bool memorizzata = true;
    errore.clear();
    if (!mittente.isEmpty()) {
        records::TEmail memoria(db);
        memoria.SetTIP_DST(1);
        memoria.SetCOD_AZI(codiceAzienda);
        memoria.SetCOD_DIP(0);
        memoria.SetTIP_EMA(1);
        memoria.SetIND_DST(destinatari);
        memoria.SetIND_SRC(mittente);
        // The clock is read once, so date and time belong to the same instant even around
        // midnight.
        const QDateTime adesso = core::Adesso();
        memoria.SetDT_INVI(adesso.date());
        memoria.SetORA_INV(adesso.toString(u"hh:mm:ss"_qs));
        memoria.SetOGGETTO(u"Scadenze idoneità alla mansione specifica"_qs);
        memoria.SetTESTO(corpo);
        memoria.SetDES_ALL(u"-"_qs);
        memoria.SetFOR_EMA(1);
        memorizzata = memoria.Inserisci();
        errore = memoria.GetUltimoErrore();
    }
    if (!memorizzata) {
        unita.Rollback();
        return false;
    }
    return Conferma(unita, errore);
}

} // namespace vorkan::services
