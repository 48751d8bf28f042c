/*
 * Copies the protocol, risks and vaccinations of a department's job roles to other places: the
 * employees, other job roles of the same department, this department from another one, or the
 * job-role tables. Copies between job roles and departments change only the form's lists and mark
 * it modified. The employee copy saves the department first, because the service works from codes
 * and the database, while the copy to the job-role tables hands over the lists as they stand. The
 * choice of another department goes through an implementation registered from outside.
 */
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/myrecord.h"
#include "core/ui/selezionaelenchi.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/f_reparto.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "services/aggiornamentoprotocolli.h"
#include "services/protocollimansioni.h"

#include <QDate>
#include <QListWidget>
#include <QToolButton>

#include <type_traits>
#include <vector>

namespace vorkan::forms {

using namespace records;

namespace {

// A copy of the row (every column) as a new row of the list.
template<class L, class R> R &aggiungiCopia(L &lista, const R &sorgente)
{
    auto r = std::make_unique<R>(core::tstrInsert, lista.GetDatabase());
    r->CreaCopia(sorgente);
    // Set again after the copy, so that the row counts as new whatever state the source was in.
    r->SetStato(core::tstrInsert);
    // The reference is taken before the move empties `r`; the row itself lives on in the list, and
    // callers use the reference to change the code that must differ.
    R &riga = *r;
    lista.Aggiungi(std::move(r));
    return riga;
}

// Copies of the rows of `da` (one job role) with the job role `a`.
template<class L> void copiaRighe(L &lista, int da, const QList<int> &a)
{
    // The sources are gathered before the first copy, because the copies enter this same list and
    // a loop over it would meet its own new rows. It relies on the rows staying in place while the
    // list grows.
    std::vector<const std::remove_pointer_t<decltype(lista.Elemento(0))> *> sorgenti;
    for (int i = 0; i < lista.Conta(); ++i)
        if (lista.Elemento(i)->GetCOD_MAN() == da)
            sorgenti.push_back(lista.Elemento(i));
    // Three source rows and two target job roles give six new rows. Nothing checks for duplicates
    // here, so the caller has to empty the targets first.
    for (const int mansione : a)
        for (const auto *s : sorgenti)
            aggiungiCopia(lista, *s).SetCOD_MAN(mansione);
}

// Not owned: the registered object must outlive the forms that use it. A later registration
// replaces the earlier one, and null means the choice is not available.
SceltaReparto *g_sceltaReparto = nullptr;

} // namespace

void RegistraSceltaReparto(SceltaReparto *implementazione) { g_sceltaReparto = implementazione; }

SceltaReparto *GetSceltaReparto() { return g_sceltaReparto; }

void TF_Reparto::creaPulsantiCopia()
{
    SB_CopiaProDip = pulsante(
        u"SB_CopiaProDip"_qs, u"Ai dipendenti"_qs,
        u"Copia Protocollo Rischi Vaccinazioni ai Dipendenti del reparto con la mansione selezionata"_qs,
        &TF_Reparto::SB_CopiaProDipClick);
    SB_CopiaManPssDaAltroReparto = pulsante(u"SB_CopiaManPssDaAltroReparto"_qs, u"Da reparto"_qs,
                                            u"Copia mansioni e protocolli da un altro reparto"_qs,
                                            &TF_Reparto::SB_CopiaManPssDaAltroRepartoClick);
    SB_CopiaProtocolloAltreMansioni = pulsante(
        u"SB_CopiaProtocolloAltreMansioni"_qs, u"Ad altre mansioni"_qs,
        u"Copia Protocollo-Rischi-Vacc. dell'attuale mansione ad altre mansioni in elenco"_qs,
        &TF_Reparto::SB_CopiaProtocolloAltreMansioniClick);
    SB_CopiaPSSInUtilita = pulsante(u"SB_CopiaPSSInUtilita"_qs, u"Copia in Utilità"_qs,
                                    u"Copia Protocollo-Rischi-Vacc. dell'attuale mansione in Utilità"_qs,
                                    &TF_Reparto::SB_CopiaPSSInUtilitaClick);
    // Decided once, when the buttons are made, so the implementation has to be registered before
    // the form is built. The click handler tests the pointer again.
    SB_CopiaManPssDaAltroReparto->setEnabled(GetSceltaReparto() != nullptr);
}

void TF_Reparto::SB_CopiaProDipClick()
{
    // Asked before the save, so that nothing is written for no job role.
    if (!richiediMansione(u"E' necessario selezionare una Mansione."_qs, true))
        return;
    const int mansione = MansioneSelezionata();
    core::Informa(
        u"Prima di procedere all' aggiornamento dei protocolli dei dipendenti con questa mansione, procedo con il "
        "salvataggio dei dati del Reparto."_qs);
    // The service below receives codes and the database but not the form's lists, so edits still
    // in memory have to be saved first. If the save fails, no employee is touched.
    if (!Salva())
        return;
    // A new department gets its code with the save, and the form's copy of it would otherwise
    // still be 0.
    m_codiceReparto = m_reparto.GetCOD_REP();
    const services::EsitoCopiaProtocollo esito = services::CopiaProtocolloDipendentiReparto(
        m_codiceAzienda, m_codiceReparto, mansione, core::Oggi(), m_reparto.GetDatabase());
    QString testo = u"Copia protocollo terminata."_qs;
    QString dettagli;
    // Both outcomes can occur together: two report lines and one failure give two extra sentences
    // in the text and three lines in the details.
    if (!esito.rapporto.isEmpty()) {
        testo += u"\r\nATTENZIONE!!! Sono state aggiornate anche periodicità e scadenze di esami già precedentemente "
                 "effettuati."_qs;
        for (const QString &riga : esito.rapporto)
            dettagli += riga + u"\r\n"_qs;
    }
    if (!esito.falliti.isEmpty()) {
        testo += u"\r\nNon è stato possibile aggiornare alcuni dipendenti."_qs;
        for (const QString &riga : esito.falliti)
            dettagli += riga + u"\r\n"_qs;
    }
    core::Informa(testo, dettagli);
}

void TF_Reparto::SB_CopiaManPssDaAltroRepartoClick()
{
    SceltaReparto *scelta = GetSceltaReparto();
    if (!scelta)
        return;
    // Each copied row is given this department's code, so one must exist. A department that
    // already has a code is not saved here.
    if (m_codiceReparto == 0) {
        core::Informa(
            u"Prima di procedere alla copia del protocollo da un altro reparto, procedo col salvataggio del reparto "
            "corrente."_qs);
        if (!Salva())
            return;
        m_codiceReparto = m_reparto.GetCOD_REP();
    }
    // Starts at 0 so that a confirmation without a choice is treated like a cancel.
    int sorgente = 0;
    if (!scelta->Scegli(m_codiceAzienda, u"Copia protocollo da reparto"_qs, u"Seleziona reparto"_qs, sorgente)
        || sorgente <= 0)
        return;
    core::Database *db = m_reparto.GetDatabase();
    core::TFiltroReparto filtro;
    filtro.SetCodice(sorgente);
    filtro.SetCOD_AZI(m_codiceAzienda);
    // The source is read completely into these local lists before the form's rows are touched, so
    // a failed read can still stop the whole copy.
    TRL_Rep_Mansioni mansioni(db);
    TRL_Rep_Man_Prg_Srv_San programma(db);
    TRL_Rep_Man_Ris rischi(db);
    TRL_Rep_Man_Vac vaccinazioni(db);
    TRL_Rep_Man_Des descrizioni(db);
    bool letto = true;
    auto carica = [&](auto &lista) {
        // A false result without an error text is just an empty list. After the first real error
        // `letto` is false, so the remaining lists are still tried but show no further dialog.
        if (!lista.CaricaPerReparto(filtro, false) && !lista.GetUltimoErrore().isEmpty() && letto) {
            letto = false;
            MostraErroreLettura(lista.GetUltimoErrore());
        }
    };
    carica(mansioni);
    carica(programma);
    carica(rischi);
    carica(vaccinazioni);
    carica(descrizioni);
    if (!letto)
        return;
    for (int i = 0; i < mansioni.Conta(); ++i) {
        const int mansione = mansioni.Elemento(i)->GetCOD_MAN();
        bool presente = false;
        for (int k = 0; k < m_mansioni->Conta(); ++k)
            presente = presente || m_mansioni->Elemento(k)->GetCOD_MAN() == mansione;
        // A job role held already, saved or not, takes the source's rows in place of its own.
        if (presente) {
            EliminaProtocolloMansione(mansione);
            EliminaRischiMansione(mansione);
            EliminaVaccinazioniMansione(mansione);
            EliminaDescrizioniMansione(mansione);
        } else {
            // Only a job role the department lacks needs a row of its own; one already present
            // keeps it and just has its contents replaced.
            auto r = std::make_unique<TR_Rep_Mansioni>(core::tstrInsert, db);
            r->SetCOD_AZI(m_codiceAzienda);
            r->SetCOD_REP(m_codiceReparto);
            r->SetCOD_MAN(mansione);
            m_mansioni->Aggiungi(std::move(r));
        }
        // Copies the columns of this job role's rows and then changes only the department code.
        // The company code can stay, because the source was read with the same company.
        auto copia = [&](auto &da, auto &a) {
            for (int k = 0; k < da.Conta(); ++k)
                if (da.Elemento(k)->GetCOD_MAN() == mansione)
                    aggiungiCopia(a, *da.Elemento(k)).SetCOD_REP(m_codiceReparto);
        };
        copia(programma, *m_programma);
        copia(rischi, *m_rischi);
        copia(vaccinazioni, *m_vaccinazioni);
        copia(descrizioni, *m_descrizioni);
    }
    SegnaModificata();
    MostraDati();
}

void TF_Reparto::SB_CopiaProtocolloAltreMansioniClick()
{
    const int mansione = MansioneSelezionata();
    if (!LB_Mansioni->currentItem() || mansione <= 0)
        return;
    QList<core::VoceElenco> voci;
    for (int i = 0; i < LB_Mansioni->count(); ++i) {
        const int codice = LB_Mansioni->item(i)->data(Qt::UserRole).toInt();
        // The source job role is left out: as a target it would be emptied before its rows could
        // be copied.
        if (codice != mansione)
            voci.append({LB_Mansioni->item(i)->text(), codice});
    }
    QList<core::VoceElenco> spuntate;
    if (core::SelezionaDaElenco(u"seleziona le mansioni per a cui copiare il Protocollo."_qs, voci, spuntate)
        != core::EsitoDialogo::Confermato)
        return;
    QList<int> scelte;
    for (const core::VoceElenco &v : spuntate)
        scelte.append(v.oggetto.toInt());
    if (scelte.isEmpty())
        return;
    // The targets are emptied first because copiaRighe does not look for duplicates. Descriptions
    // are neither removed nor copied, so each job role keeps its own.
    for (const int t : scelte) {
        EliminaProtocolloMansione(t);
        EliminaRischiMansione(t);
        EliminaVaccinazioniMansione(t);
    }
    copiaRighe(*m_programma, mansione, scelte);
    copiaRighe(*m_rischi, mansione, scelte);
    copiaRighe(*m_vaccinazioni, mansione, scelte);
    // No redraw is needed: the grids follow the selected job role, which cannot be among the
    // targets.
    SegnaModificata();
}

void TF_Reparto::SB_CopiaPSSInUtilitaClick()
{
    const int mansione = MansioneSelezionata();
    if (!LB_Mansioni->currentItem() || mansione <= 0)
        return;
    core::Database *db = m_reparto.GetDatabase();
    services::RigheProtocolloMansione presenti;
    const core::Esito letti = services::CaricaProtocolloMansione(mansione, presenti, db);
    if (!letti.ok) {
        MostraErroreLettura(letti.dettagli);
        return;
    }
    // A single row of any of the three kinds blocks the copy, so defaults already set up for the
    // job role are not overwritten or mixed.
    if (!presenti.Vuoto()) {
        core::Informa(
            u"La mansione contiene già un protocollo, rischi o vaccinazioni in Utilità e non è possibile quindi "
            "effettuare la copia."_qs);
        return;
    }
    // Takes the lists from the form, so edits not saved yet are copied too and the department need
    // not be saved first.
    const core::Esito copia = services::CopiaRigheRepartoInMansione(mansione, *m_programma, *m_rischi, *m_vaccinazioni,
                                                                    db);
    if (copia.ok)
        core::Informa(u"Copia in Utilità eseguita con SUCCESSO."_qs);
    else
        core::Errore(copia.messaggio, copia.dettagli);
}

} // namespace vorkan::forms
