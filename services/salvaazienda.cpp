/*
 * Stores a company together with the lists edited in memory, all or nothing. The public function
 * first makes sure that there is at least one site, then hands over to the function that holds the
 * unit of work, and takes the added site back if that fails. Inside the unit the company row goes
 * first, since its code is stamped on or passed to everything after it. The inspections come
 * before the dates drawn from them, and the sites before the department that needs a site's code.
 */
#include "services/salvaazienda.h"

#include "core/base/interruttori.h"
#include "core/db/ripristinosalvataggio.h"
#include "records/company/azienda.h"
#include "records/company/fatture.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/reparto.h"
#include "records/company/riepilogoazienda.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <memory>
#include <vector>

namespace vorkan::services {

namespace {

// The person kinds in the order the save writes them.
constexpr std::array<int, 7> kOrdinePersone{1, 7, 2, 6, 3, 4, 5};

// Copies pointers, not records: the list still owns them, so the result must not outlive it.
// Elemento(0) stands inside decltype and is not run, which makes an empty list fine.
template<class L> auto righe(L &lista)
{
    std::vector<std::remove_pointer_t<decltype(lista.Elemento(0))> *> out;
    out.reserve(size_t(lista.Conta()));
    for (int i = 0; i < lista.Conta(); ++i)
        out.push_back(lista.Elemento(i));
    return out;
}

core::Esito salvaInUnita(records::TR_Azienda &azienda, const ListeAzienda &liste, const ListeDaSalvare &salva)
{
    core::Database *db = azienda.GetDatabase();
    core::UnitOfWork lavoro(db);
    // Declared after the unit: a rollback gives every record back its state and keys.
    core::RipristinoSalvataggio ripristino(lavoro);
    // Every list is dereferenced here, also one whose flag in salva is off, so the caller must set
    // all the pointers, the seven person lists included. This comes before the first save because
    // saving changes states and keys.
    ripristino.Ricorda(&azienda);
    ripristino.RicordaLista(*liste.stabilimenti);
    ripristino.RicordaLista(*liste.sopralluoghi);
    ripristino.RicordaLista(*liste.servizi);
    ripristino.RicordaLista(*liste.numeroDipendenti);
    ripristino.RicordaLista(*liste.fatture);
    for (const records::TRL_Azi_Persone *p : liste.persone)
        ripristino.RicordaLista(*p);

    // Shared way out of every failed step: the reason is the record's error, or the unit's when
    // the record gave none, and it is read before the rollback.
    auto fallita = [&](const QString &motivo) {
        const QString dettagli = motivo.isEmpty() ? lavoro.Errore() : motivo;
        lavoro.Rollback();
        return core::Esito::fallito(u"Errore durante la memorizzazione dei dati."_qs, dettagli);
    };
    // Must be read before the save below, which gives a new company its code; afterwards the test
    // for 0 would no longer tell a first save.
    const bool primoSalvataggio = azienda.GetCOD_AZI() == 0;

    if (!core::SalvaRecord(&azienda, false, true))
        return fallita(azienda.GetUltimoErrore());
    const int codice = azienda.GetCOD_AZI();

    if (salva.sopralluoghi && !liste.sopralluoghi->SalvaPerAzienda(codice))
        return fallita(liste.sopralluoghi->GetUltimoErrore());
    // Done whether or not the inspections were rewritten, and after them, so that the dates follow
    // the rows just stored.
    const records::DataRiepilogo ultimo = records::AggiornaDataUltimoSopralluogoAzienda(codice, true, {}, db);
    if (!ultimo)
        return fallita(ultimo.errore);
    const records::DataRiepilogo scadenza = records::AggiornaDataUltimaScadenzaSopralluogoAzienda(codice, true, {}, db);
    if (!scadenza)
        return fallita(scadenza.errore);
    // A date that is not valid leaves the record's own value alone. The company row has been saved
    // already, so these setters change the record in memory and no second save follows.
    if (ultimo.data.isValid())
        azienda.SetDAT_ULT_SOP(ultimo.data);
    if (scadenza.data.isValid())
        azienda.SetDAT_ULT_SCA_SOP(scadenza.data);

    // A first save writes the sites even when the flag is off; otherwise a new company would be
    // left without its main site.
    if (salva.stabilimenti || primoSalvataggio) {
        for (int i = 0; i < liste.stabilimenti->Conta(); ++i) {
            records::TR_Azi_Stabilimento *sito = liste.stabilimenti->Elemento(i);
            // Rows in other states need no write and are passed over.
            if (sito->GetStato() != core::tstrInsert && sito->GetStato() != core::tstrUpdate)
                continue;
            // A site created before the company had a code still carries none, so it is set just
            // before saving.
            sito->SetCOD_AZI(codice);
            if (!core::SalvaRecord(sito, false, false))
                return fallita(sito->GetUltimoErrore());
        }
    }
    if (salva.servizi && !liste.servizi->SalvaPerAzienda(codice))
        return fallita(liste.servizi->GetUltimoErrore());
    if (salva.persone) {
        // All kinds are gathered and replaced in one call, since the replacement covers the
        // company's persons as a whole and a call per kind would drop the kinds written before.
        // Kind k sits at index k - 1: kind 7, second in the order, is read from index 6.
        std::vector<records::TR_Azi_Persone *> persone;
        for (int tipo : kOrdinePersone) {
            const auto r = righe(*liste.persone.at(size_t(tipo - 1)));
            persone.insert(persone.end(), r.begin(), r.end());
        }
        records::TRL_Azi_Persone lista(db);
        if (!lista.SostituisciPerAzienda(codice, persone))
            return fallita(lista.GetUltimoErrore());
    }
    if (salva.numeroDipendenti) {
        records::TRL_Azi_Nr_Dip lista(db);
        if (!lista.SostituisciPerAzienda(codice, righe(*liste.numeroDipendenti)))
            return fallita(lista.GetUltimoErrore());
    }
    if (salva.fatture) {
        records::TRL_Azi_Fattura lista(db);
        if (!lista.SostituisciPerAzienda(codice, righe(*liste.fatture)))
            return fallita(lista.GetUltimoErrore());
    }

    // Exactly one site is required; with two or more no department is made. The site was written
    // above, which a first save does in any case, so its code can be read here.
    if (primoSalvataggio && liste.stabilimenti->Conta() == 1) {
        records::TR_Reparto reparto(core::tstrInsert, db);
        reparto.SetDES_REP(records::NomeRepartoUnico());
        reparto.SetCOD_AZI(codice);
        reparto.SetCOD_STA(liste.stabilimenti->Elemento(0)->GetCOD_STA());
        if (!core::SalvaRecord(&reparto, false, false))
            return fallita(reparto.GetUltimoErrore());
    }
    if (!lavoro.Commit())
        return fallita(lavoro.Errore());
    return core::Esito::riuscito();
}

} // namespace

core::Esito SalvaAziendaConListe(records::TR_Azienda &azienda, const ListeAzienda &liste, const ListeDaSalvare &salva)
{
    // A company with no site gets its registered office as main site.
    const core::ElementoLista *principale = nullptr;
    if (liste.stabilimenti->Conta() == 0) {
        auto sito = std::make_unique<records::TR_Azi_Stabilimento>(core::tstrInsert, azienda.GetDatabase());
        sito->SetDES_STA(QString::fromUtf16(records::TR_Azi_Stabilimento::NomeStabilimentoPrincipale));
        sito->SetCOM_STA(azienda.GetCOM_LEG());
        sito->SetPRO_STA(azienda.GetPRO_LEG());
        sito->SetCAP_STA(azienda.GetCAP_LEG());
        sito->SetIND_STA(azienda.GetIND_LEG());
        sito->SetTEL_STA(azienda.GetTEL_AZI());
        // Kept for comparison only, since the list takes ownership on the next line.
        principale = sito.get();
        liste.stabilimenti->Aggiungi(std::move(sito));
    }
    core::Esito esito = salvaInUnita(azienda, liste, salva);
    // The main site is made again, from the office as it will then be, at the next save.
    if (!esito.ok && principale) {
        // The list is walked with its own cursor because the removal acts on the current element.
        // Sites are matched by address, so one the user entered is not taken for the added one,
        // and the loop stops right after the removal.
        for (liste.stabilimenti->Primo(); !liste.stabilimenti->Fine(); liste.stabilimenti->Successivo())
            if (liste.stabilimenti->GetCorrente() == principale) {
                liste.stabilimenti->EliminaCorrente();
                break;
            }
    }
    return esito;
}

} // namespace vorkan::services
