/*
 * Merges an XML exchange document into the target database, walking from companies down to plants,
 * departments, job roles and their rows. ControllaAziendeXml checks the file, then hands over the
 * companies one by one; ControllaAzienda gives each its own unit of work and restores the shared
 * summary, code cache and attachment list when that is undone. Inside the unit a failed save is
 * logged and the walk goes on, while a failed read throws AllineamentoAnnullato and gives up the
 * company. Parents are aligned before their children, which need the parent's key.
 */
#include "exchange/allineamentoaziende.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/db/database.h"
#include "core/filters/filtri_azienda.h"
#include "exchange/allineamento.h"
#include "exchange/allineamentodipendenti.h"
#include "records/company/azienda.h"
#include "records/company/esportazionexml.h"
#include "records/company/mansionireparto.h"
#include "records/company/reparto.h"
#include "records/company/servizi.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"

#include <QFile>

#include <pugixml.hpp>

#include <cstring>
#include <iterator>

namespace vorkan::exchange {

using namespace core;
using namespace records;

namespace {

// For the log labels: 5 March 2024 gives "05/03/2024", and an invalid date gives an empty text.
QString Data(const QDate &data) { return data.toString(u"dd/MM/yyyy"_qs); }

// The company, the plant and the day identify a stored inspection. The company comes from the
// caller, the other two from the record just read, so the reading has to precede the filter.
void AllineaSopralluogo(ContestoAllineamento &c, const pugi::xml_node &elemento, int codiceAzienda)
{
    auto importato = TR_Azi_Sopralluogo::LeggiXML(elemento, codiceAzienda, c.db());
    TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_STA(importato->GetCOD_STA());
    filtro.SetDAT_SOP(importato->GetDAT_SOP());
    TRL_Azi_Sopralluogo righe(c.db());
    (void)AllineaRecord(c, *importato, righe, filtro, true, u"Sopralluogo del "_qs + Data(importato->GetDAT_SOP()));
}

void AllineaServizio(ContestoAllineamento &c, const pugi::xml_node &elemento, int codiceAzienda)
{
    auto importato = TR_Azi_Servizi::LeggiXML(elemento, codiceAzienda, c.db());
    // The whole key: a company has the same service on several days.
    TFiltroAziendaServizi filtro;
    // The stored service whoever signed it: else the import adds its key again.
    filtro.SetVisibilita(VisibilitaVisite::Tutte());
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_SER(importato->GetCOD_SER());
    // Both ends of the range get the same day, which narrows the search to that single date.
    filtro.SetDAT_SER_DA(importato->GetDAT_SER());
    filtro.SetDAT_SER_A(importato->GetDAT_SER());
    TRL_Azi_Servizi righe(c.db());
    (void)AllineaRecord(c, *importato, righe, filtro, true, u"Servizio del "_qs + Data(importato->GetDAT_SER()));
}

// Where the rows of one job role of a department go.
struct Mansione {
    int azienda = 0;
    int reparto = 0;
    int codice = 0;
    QString nomeReparto;
    QString descrizione;

    // Builds the start of an outcome line; `dopo` brings its own leading space. Department
    // "Officina", job role "Saldatore" and " Rischio Rumore" give "Reparto Officina Mansione
    // Saldatore Rischio Rumore", to which AllineaRecord appends for instance " inserimento => OK".
    QString Etichetta(const QString &dopo) const
    {
        return u"Reparto "_qs + nomeReparto + u" Mansione "_qs + descrizione + dopo;
    }
    // The filter of a row kind with the job role's three codes.
    template<class F> F Filtro() const
    {
        // F may be any filter with these three setters. The codes are copied when it is called, so
        // `codice` has to be set first: AllineaMansione does that before asking for its own
        // filter.
        F f;
        f.SetCOD_AZI(azienda);
        f.SetCOD_REP(reparto);
        f.SetCOD_MAN(codice);
        return f;
    }
};

// The protocol line runs the exam name straight into its outcome.
constexpr TestiEsito kEsitiPss{u"aggionamento => OK", u"aggionamento => ERRORE", u"inserimento => OK",
                               u"inserimento => ERRORE"};

// One row of a job role, matched by its three codes and what `completa` adds to the filter
// and names in its line; an update or insert counts the department once among the updated ones.
template<class R, class L, class Completa>
void AllineaRigaMansione(ContestoAllineamento &c, const pugi::xml_node &elemento, const Mansione &m, Completa completa,
                         const TestiEsito &esiti = kEsitiSottoRecord)
{
    // The job role's code is passed before the department's, the reverse of their order in
    // Mansione. Both are plain ints, so the compiler would not notice a swap.
    auto importato = R::LeggiXML(elemento, m.azienda, c.db(), m.codice, m.reparto, &c.codici());
    auto filtro = m.Filtro<typename R::Filtro>();
    // Has to run before the search: it narrows the filter to one row kind's own key as well as
    // returning the label. Without it, different rows of the same job role would match the same
    // filter.
    const QString dopo = completa(*importato, filtro);
    L righe(c.db());
    const EsitoAllineamento esito = AllineaRecord(c, *importato, righe, filtro, true, m.Etichetta(dopo), esiti);
    // An unchanged row and a failed save leave the summary as it was; a failure shows up in the
    // log only.
    if (esito == EsitoAllineamento::Aggiornato || esito == EsitoAllineamento::Inserito)
        SegnaRepartoAggiornato(c.riepilogo(), m.nomeReparto, m.azienda);
}

void AllineaPss(ContestoAllineamento &c, const pugi::xml_node &elemento, const Mansione &m)
{
    AllineaRigaMansione<TR_Rep_Man_Prg_Srv_San, TRL_Rep_Man_Prg_Srv_San>(
        c, elemento, m,
        [](TR_Rep_Man_Prg_Srv_San &r, TFiltroRepManPrgSrvSan &f) {
            // Both codes belong to the key: the same exam under another COD_SCA is a separate row,
            // inserted beside the stored one and not merged into it.
            f.SetCOD_ESA(r.GetCOD_ESA());
            f.SetCOD_SCA(r.GetCOD_SCA());
            return u" PSS esame "_qs + r.GetEsame()->GetDESCRIZ();
        },
        kEsitiPss);
}

void AllineaRischio(ContestoAllineamento &c, const pugi::xml_node &elemento, const Mansione &m)
{
    AllineaRigaMansione<TR_Rep_Man_Ris, TRL_Rep_Man_Ris>(c, elemento, m, [](TR_Rep_Man_Ris &r, TFiltroRepManRis &f) {
        f.SetCOD_RIS(r.GetCOD_RIS());
        return u" Rischio "_qs + r.GetRischio()->GetDESCRIZ();
    });
}

void AllineaVaccinazione(ContestoAllineamento &c, const pugi::xml_node &elemento, const Mansione &m)
{
    AllineaRigaMansione<TR_Rep_Man_Vac, TRL_Rep_Man_Vac>(c, elemento, m, [](TR_Rep_Man_Vac &r, TFiltroRepManVac &f) {
        f.SetCOD_VAC(r.GetCOD_VAC());
        // The label doesn't say which vaccination it is, so several rows of one job role log the
        // same text; the code serves only to find the stored row.
        return u" Vaccinazione "_qs;
    });
}

void AllineaUlterioriInformazioni(ContestoAllineamento &c, const pugi::xml_node &elemento, const Mansione &m)
{
    // Nothing is added to the filter: the three codes alone identify the row, so a job role is
    // expected to have one further description at most.
    AllineaRigaMansione<TR_Rep_Man_Des, TRL_Rep_Man_Des>(
        c, elemento, m, [](TR_Rep_Man_Des &, TFiltroRepMansioni &) { return u" Ulteriore descrizione"_qs; });
}

// The job role's key in the department (found or inserted); 0 when its insert failed.
int AllineaMansione(ContestoAllineamento &c, const pugi::xml_node &elemento, Mansione &m)
{
    auto importato = TR_Rep_Mansioni::LeggiXML(elemento, m.azienda, c.db(), m.reparto, &c.codici());
    // Tested before the description is taken from the job role's record. The line can't name the
    // role, since at this point only the department is known.
    if (!importato->GetUltimoErrore().isEmpty()) {
        c.LogRiga(u"Reparto "_qs + m.nomeReparto + u" Mansione inserimento => ERRORE"_qs, importato->GetUltimoErrore());
        return 0;
    }
    m.codice = importato->GetCOD_MAN();
    m.descrizione = importato->GetMansione()->GetDESCRIZ();
    TRL_Rep_Mansioni righe(c.db());
    // Not `unico`: when several rows carry the same three codes, the first one is compared and the
    // others are left alone.
    const EsitoAllineamento esito = AllineaRecord(c, *importato, righe, m.Filtro<TFiltroRepMansioni>(), false,
                                                  m.Etichetta({}));
    if (esito == EsitoAllineamento::Inserito)
        SegnaRepartoAggiornato(c.riepilogo(), m.nomeReparto, m.azienda);
    // A failed update returns 0 as well, so the caller skips the rows below this job role. An
    // unchanged role still returns its code, because its rows may differ.
    return esito == EsitoAllineamento::Fallito ? 0 : m.codice;
}

void AllineaReparto(ContestoAllineamento &c, const pugi::xml_node &elemento, int codiceAzienda, int codiceStabilimento)
{
    // Checked before the record is read: without a numeric key there is nothing to search for, and
    // the department is skipped together with its employees and job roles.
    const std::optional<int> chiave = c.Chiave(elemento, "codice");
    if (!chiave)
        return;
    auto importato = TR_Reparto::LeggiXML(elemento, codiceAzienda, c.db(), true);
    if (!importato->GetUltimoErrore().isEmpty()) {
        c.LogRiga(u"Reparto "_qs + importato->GetDES_REP() + u" importazione => ERRORE"_qs,
                  importato->GetUltimoErrore());
        return;
    }
    // The plant comes from the enclosing element the walk is in, and an insert stores the
    // department under that same plant.
    importato->SetCOD_STA(codiceStabilimento);
    TFiltroReparto filtro;
    filtro.SetCodice(*chiave);
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCOD_STA(codiceStabilimento);
    TRL_Reparto righe(c.db());
    int codiceReparto = 0;
    bool inConflitto = false;
    QString nome;
    // Carica returning false has two meanings, told apart by the list's error: with an error the
    // read failed, without one there is no such department and it is inserted.
    if (righe.Carica(filtro, true)) {
        TR_Reparto &memorizzato = *righe.Elemento(0);
        nome = memorizzato.GetDES_REP();
        c.Intestazione(u"Inizio controllo reparto"_qs, nome, 24);
        codiceReparto = memorizzato.GetCOD_REP();
        inConflitto = c.InConflitto(memorizzato.GetLAST_MODIFIED(), memorizzato.GetLAST_MODIFIED_HOUR(),
                                    importato->GetLAST_MODIFIED(), importato->GetLAST_MODIFIED_HOUR());
        // In a conflict the comparison is skipped altogether, because it would already copy the
        // document's fields onto the stored record.
        if (inConflitto) {
            const QString riga = nome + u" dell' azienda "_qs + QString::number(codiceAzienda);
            c.Log(u"Reparto "_qs + riga + u" in CONFLITTO => AVVERTIMENTO"_qs);
            c.riepilogo().Aggiungi(RiepilogoImportazione::Reparti, RiepilogoImportazione::InConflitto, riga);
        } else {
            QStringList campi;
            if (TR_Reparto::ConfrontaImportazione(memorizzato, *importato, &campi) == 2) {
                c.Log(campi);
                if (c.Salva(memorizzato)) {
                    c.Log(u"Reparto "_qs + nome + u" aggiornamento => OK"_qs);
                    SegnaRepartoAggiornato(c.riepilogo(), nome, codiceAzienda);
                } else {
                    c.LogRiga(u"Reparto "_qs + nome + u" aggiornamento => ERRORE"_qs, memorizzato.GetUltimoErrore());
                }
            }
        }
    } else if (!righe.GetUltimoErrore().isEmpty()) {
        // Caught in ControllaAzienda, so everything already done for this company is undone, not
        // just this department.
        throw AllineamentoAnnullato{righe.GetUltimoErrore()};
    } else {
        nome = importato->GetDES_REP();
        // A department of the portable copy gets a key of the office's own.
        importato->SetCOD_REP(0);
        if (c.Salva(*importato)) {
            // Read only after the save, which replaces the 0 set above with the new key. The
            // employees and job roles below are attached to this key and not to the document's.
            codiceReparto = importato->GetCOD_REP();
            c.Log(u"Reparto "_qs + nome + u" inserito come nuovo reparto => OK"_qs);
            c.riepilogo().Aggiungi(RiepilogoImportazione::Reparti, RiepilogoImportazione::Inserite,
                                   nome + u"  azienda "_qs + QString::number(codiceAzienda));
        } else {
            c.LogRiga(u"Reparto "_qs + nome + u" inserimento nuovo reparto => ERRORE"_qs, importato->GetUltimoErrore());
            // Without a stored department there is no key for the children to refer to, so they
            // are skipped.
            return;
        }
    }

    for (const pugi::xml_node figlio : elemento.children()) {
        // The employees are aligned also in a department in conflict.
        if (HaNome(figlio, "dipendenti"))
            ControllaDipendentiXml(c, figlio, codiceAzienda, codiceReparto);
        if (HaNome(figlio, "mansione") && !inConflitto) {
            // The code starts at 0 and the description empty; AllineaMansione fills in both, and
            // the row functions below depend on them.
            Mansione m{codiceAzienda, codiceReparto, 0, nome, {}};
            if (AllineaMansione(c, figlio, m) == 0)
                continue;
            for (const pugi::xml_node riga : figlio.children()) {
                if (HaNome(riga, "Pss"))
                    AllineaPss(c, riga, m);
                else if (HaNome(riga, "Rischi"))
                    AllineaRischio(c, riga, m);
                else if (HaNome(riga, "vaccinazioni"))
                    AllineaVaccinazione(c, riga, m);
                else if (HaNome(riga, "ulterioriInformazioni"))
                    AllineaUlterioriInformazioni(c, riga, m);
            }
        }
    }
}

// One company of the document, whose stored twin was found, in the caller's unit of work.
// True when it was marked back online.
bool AllineaAzienda(ContestoAllineamento &c, const pugi::xml_node &elemento, TR_Azienda &memorizzata,
                    const TR_Azienda &importata)
{
    // Name and code are taken from the stored record before the comparison can change its fields,
    // so the log lines and the children keep using the values the company was found by.
    const QString nome = memorizzata.GetNOM_AZI();
    const int codice = memorizzata.GetCOD_AZI();
    c.Intestazione(u"Inizio controllo azienda"_qs, nome, 24);
    const bool inConflitto = c.InConflitto(memorizzata.GetLAST_MODIFIED(), memorizzata.GetLAST_MODIFIED_HOUR(),
                                           importata.GetLAST_MODIFIED(), importata.GetLAST_MODIFIED_HOUR());
    if (inConflitto) {
        c.Log(u"Azienda "_qs + nome + u" in CONFLITTO => AVVERTIMENTO"_qs);
        c.riepilogo().Aggiungi(RiepilogoImportazione::Aziende, RiepilogoImportazione::InConflitto, nome);
    } else {
        QStringList campi;
        if (TR_Azienda::ConfrontaImportazione(memorizzata, importata, &campi) == 2) {
            c.Log(campi);
            if (c.Salva(memorizzata)) {
                c.Log(u"Azienda "_qs + nome + u" aggiornamento => OK"_qs);
                c.riepilogo().Aggiungi(RiepilogoImportazione::Aziende, RiepilogoImportazione::Aggiornate, nome);
            } else {
                c.LogRiga(u"Azienda "_qs + nome + u" aggiornamento => ERRORE"_qs, memorizzata.GetUltimoErrore());
                if (c.griglia())
                    c.griglia()->ScriviEsito(u"Azienda "_qs + nome + u" importazione"_qs, false, false);
            }
        }
    }
    for (const pugi::xml_node figlio : elemento.children()) {
        // Plants are visited even in a conflict, with the flag passed along: their departments
        // carry change stamps of their own and are judged separately. Inspections and services are
        // skipped.
        if (HaNome(figlio, "stabilimenti"))
            ControllaStabilimentiXml(c, figlio, codice, nome, inConflitto);
        else if (HaNome(figlio, "sopralluogo") && !inConflitto)
            AllineaSopralluogo(c, figlio, codice);
        else if (HaNome(figlio, "servizio") && !inConflitto)
            AllineaServizio(c, figlio, codice);
    }
    // Done after the children, and also for a company in conflict, which keeps its other stored
    // fields but still comes back online. Nothing is final until the caller commits the unit.
    memorizzata.SetOFFLINE(false);
    if (c.Salva(memorizzata)) {
        c.Log(u"Azienda "_qs + nome + u" impostazione ONLINE => OK"_qs);
        return true;
    }
    c.LogRiga(u"Azienda "_qs + nome + u" impostazione ONLINE => ERRORE"_qs, memorizzata.GetUltimoErrore());
    return false;
}

// The stored company of the code and exact name, loaded into the list; nullptr when there is none.
TR_Azienda *AziendaMemorizzata(TRL_Azienda &aziende, int codice, const QString &nome)
{
    TFiltroAzienda filtro;
    filtro.SetCodice(codice);
    if (!aziende.Carica(filtro, true)) {
        if (!aziende.GetUltimoErrore().isEmpty())
            throw AllineamentoAnnullato{aziende.GetUltimoErrore()};
        return nullptr;
    }
    // The code alone is not enough, since two archives may use it for different companies. The
    // comparison is exact, case and spaces included: code 7 "Rossi Srl" does not match a stored 7
    // "ROSSI SRL". The pointer belongs to the list and is valid only as long as the list is.
    return aziende.Elemento(0)->GetNOM_AZI() == nome ? aziende.Elemento(0) : nullptr;
}

// One company in its own unit of work; true when it came back online and was committed.
bool ControllaAzienda(ContestoAllineamento &c, const pugi::xml_node &elemento)
{
    const std::optional<int> codice = c.Chiave(elemento, "codice");
    if (!codice)
        return false;
    auto importata = TR_Azienda::LeggiXML(elemento, true, c.db());
    // Declared out here because `memorizzata` points into it and is still used after the unit of
    // work has ended, for the name in the error line.
    TRL_Azienda aziende(c.db());
    // Stands before the try block, so a failed read here is not caught in this method: it reaches
    // ControllaAziendeXml and ends the run, leaving the remaining companies untouched.
    TR_Azienda *memorizzata = AziendaMemorizzata(aziende, *codice, importata->GetNOM_AZI());
    if (!memorizzata) {
        MostraMessaggio(u"ATTENZIONE!!! Azienda del file ZIP/XML non trovata nell'archivio del computer."_qs, {mbOk},
                        TipoMessaggio::Informazioni);
        return false;
    }
    if (!importata->GetUltimoErrore().isEmpty()) {
        c.LogRiga(u"Azienda "_qs + memorizzata->GetNOM_AZI() + u" importazione => ERRORE"_qs,
                  importata->GetUltimoErrore());
        return false;
    }
    // What the unit adds goes with it when it rolls back.
    const RiepilogoImportazione riepilogoPrima = c.riepilogo();
    // Codes resolved inside the unit may refer to rows that a rollback removes; kept in the cache,
    // they would mislead the next company.
    const CacheCodici codiciPrima = c.codici();
    QString motivo;
    bool online = false;
    try {
        // Local to the try block, so it is already destroyed when a catch handler or the restoring
        // code below runs.
        UnitOfWork lavoro(c.db());
        online = AllineaAzienda(c, elemento, *memorizzata, *importata);
        if (lavoro.Commit()) {
            // Only after the commit, because a rollback of the database would not take back files
            // already written to a folder.
            c.ScriviAllegati();
            return online;
        }
        motivo = lavoro.Errore();
    } catch (const AllineamentoAnnullato &a) {
        motivo = a.motivo;
    } catch (const std::exception &e) {
        motivo = QString::fromUtf8(e.what());
    }
    // Reached when the commit failed or something was thrown. Log lines already written stay, so
    // the log may show an "OK" for a save that was undone; the line below tells that the company
    // was given up.
    c.riepilogo() = riepilogoPrima;
    c.codici() = codiciPrima;
    c.allegatiInAttesa().clear();
    c.LogRiga(u"Azienda "_qs + memorizzata->GetNOM_AZI() + u" allineamento annullato => ERRORE"_qs, motivo);
    if (c.griglia())
        c.griglia()->ScriviEsito(u"Azienda "_qs + memorizzata->GetNOM_AZI() + u" importazione"_qs, false, false);
    return false;
}

} // namespace

void SegnaRepartoAggiornato(RiepilogoImportazione &riepilogo, const QString &nomeReparto, int codiceAzienda)
{
    // The whole text is the key against duplicates. "Officina" of company 12 gives "Officina
    // azienda 12", and ten changed rows in that department still leave one line.
    const QString riga = nomeReparto + u" azienda "_qs + QString::number(codiceAzienda);
    if (!riepilogo.Righe(RiepilogoImportazione::Reparti, RiepilogoImportazione::Aggiornate).contains(riga))
        riepilogo.Aggiungi(RiepilogoImportazione::Reparti, RiepilogoImportazione::Aggiornate, riga);
}

void ControllaStabilimentiXml(ContestoAllineamento &c, const pugi::xml_node &stabilimenti, int codiceAzienda,
                              const QString &nomeAzienda, bool aziendaInConflitto)
{
    c.Sezione(u"Inizio controllo stabilimenti"_qs, 29);
    for (const pugi::xml_node elemento : stabilimenti.children("stabilimento")) {
        const std::optional<int> chiave = c.Chiave(elemento, "codice");
        if (!chiave)
            continue;
        auto importato = TR_Azi_Stabilimento::LeggiXML(elemento, codiceAzienda, c.db(), true);
        TFiltroAziendaStabilimento filtro;
        filtro.SetCOD_AZI(codiceAzienda);
        filtro.SetCOD_STA(*chiave);
        TRL_Azi_Stabilimento righe(c.db());
        if (!righe.Carica(filtro, true)) {
            if (!righe.GetUltimoErrore().isEmpty())
                throw AllineamentoAnnullato{righe.GetUltimoErrore()};
            // Plants are never inserted here. One that is not stored is logged and skipped with
            // its departments, which would have no plant to belong to.
            c.Log(u"ATTENZIONE!!! Stabilimento "_qs + importato->GetDES_STA()
                  + u" non trovato nell'archivio del computer."_qs);
            continue;
        }
        TR_Azi_Stabilimento &memorizzato = *righe.Elemento(0);
        const QString nome = memorizzato.GetDES_STA();
        c.Intestazione(u"Inizio controllo stabilimento"_qs, nome, 29);
        QStringList campi;
        // The order of the two tests matters: the comparison writes into the stored record, so it
        // must not run at all when the company is in conflict.
        if (!aziendaInConflitto && TR_Azi_Stabilimento::ConfrontaImportazione(memorizzato, *importato, &campi) == 2) {
            c.Log(campi);
            if (c.Salva(memorizzato))
                c.Log(u"Stabilimento "_qs + nome + u" aggiornamento => OK"_qs);
            else
                c.LogRiga(u"Stabilimento "_qs + nome + u" aggiornamento => ERRORE"_qs, memorizzato.GetUltimoErrore());
        }
        // Runs whether the plant was changed, unchanged, in a company in conflict or not saved:
        // the departments need only its stored key.
        for (const pugi::xml_node reparti : elemento.children("reparti"))
            ControllaRepartiXml(c, reparti, codiceAzienda, memorizzato.GetCOD_STA(), nome, nomeAzienda);
    }
}

void ControllaRepartiXml(ContestoAllineamento &c, const pugi::xml_node &reparti, int codiceAzienda,
                         int codiceStabilimento, const QString &nomeStabilimento, const QString &nomeAzienda)
{
    c.Sezione(u"Inizio controllo reparti"_qs, 24);
    Avanzamento &avanzamento = GetAvanzamento();
    // Counts every child node, not only the "reparto" ones, to match the loop below, which
    // advances by one for each child whatever its name.
    avanzamento.Apri(int(std::distance(reparti.begin(), reparti.end())),
                     u"Importazione reparti in corso\n"_qs + nomeAzienda + u'\n' + nomeStabilimento);
    // Closes the progress on every way out, including the AllineamentoAnnullato that a
    // department's failed read throws through this method.
    struct Chiusura {
        Avanzamento &a;
        ~Chiusura() { a.Chiudi(); }
    } chiusura{avanzamento};
    for (const pugi::xml_node figlio : reparti.children()) {
        if (HaNome(figlio, "reparto"))
            AllineaReparto(c, figlio, codiceAzienda, codiceStabilimento);
        avanzamento.Aggiorna(1);
    }
}

bool ControllaAziendeXml(const QString &file, QString &errore, RiepilogoImportazione &riepilogo,
                         const OpzioniAllineamento &opzioni)
{
    // The whole document is read before anything is written: one cut short changes nothing.
    pugi::xml_document documento;
    // pugixml takes the path as bytes here, so the name is first converted to the encoding the
    // system uses for file names.
    const pugi::xml_parse_result letto = documento.load_file(QFile::encodeName(file).constData());
    const pugi::xml_node radice = documento.document_element();
    // The parse result has to be tested as well as the root: after a syntax error pugixml may keep
    // the part read so far, whose root could still be "aziende".
    if (!letto || !HaNome(radice, "aziende")) {
        const QString motivo = letto ? u"l'elemento principale non è \"aziende\""_qs
                                     : QString::fromUtf8(letto.description());
        errore = u"Il file "_qs + file + u" non è un documento di scambio valido: "_qs + motivo;
        return false;
    }
    ContestoAllineamento c(opzioni.db, riepilogo, opzioni.log, opzioni.griglia);
    c.Sezione(u"Inizio controllo aziende"_qs, 24);
    bool online = false;
    try {
        // The call stands to the left of ||. The other way round, the first company back online
        // would short-circuit the expression and the rest would never be aligned.
        for (const pugi::xml_node azienda : radice.children("azienda"))
            online = ControllaAzienda(c, azienda) || online;
    } catch (const AllineamentoAnnullato &a) {
        // Ends the loop, but companies committed before this point stay committed. The method can
        // therefore return true with `errore` filled, and a caller has to look at both.
        errore = a.motivo;
    } catch (const std::exception &e) {
        errore = QString::fromUtf8(e.what());
    }
    c.Log(QString());
    if (opzioni.mostraMessaggio)
        MostraMessaggio(u"Elaborazione terminata"_qs, {mbOk}, TipoMessaggio::Informazioni);
    return online;
}

} // namespace vorkan::exchange
