/*
 * Stores a medical visit with its modules, its urine and blood tests and, for a full medical
 * visit, its many lists, in one unit of work. Previous jobs are checked for duplicates before the
 * unit is opened. Then every record is remembered, the visit row is saved, and its code and
 * company code are passed on to what follows. The first step that fails ends the save with a
 * message naming the table or the step's own reason. A separate function reads the stored fitness
 * notes of a visit.
 */
#include "services/salvavisita.h"

#include "core/base/date.h"
#include "core/db/colonne.h"
#include "core/db/database.h"
#include "core/db/ripristinosalvataggio.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_anam_testo.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/registro.h"
#include "services/salvavisitaliste.h"

#include <QSet>

namespace vorkan::services {

namespace {

const QString kErrore = u"Errore durante la memorizzazione della visita: nessun dato è stato salvato."_qs;

// Failures during the save pass through here, so that they reach the log as well as the user. An
// empty cosa leaves the general sentence alone; otherwise it follows on a line of its own.
core::Esito fallito(const QString &cosa, const QString &dettagli)
{
    qCWarning(registroServizi).noquote() << "visit not stored:" << cosa << dettagli;
    return core::Esito::fallito(cosa.isEmpty() ? kErrore : kErrore + u"\r\n"_qs + cosa, dettagli);
}

// Two jobs with the same start, end and period would break the table's key half-way.
QString lavoroDoppio(const records::TRL_Vis_Lav_Prec &lavori)
{
    // Holds the keys met so far; the first repeated one ends the search, and an empty result means
    // there is none.
    QSet<QString> visti;
    for (int i = 0; i < lavori.Conta(); ++i) {
        records::TR_Vis_Lav_Prec *l = lavori.Elemento(i);
        // Start, end and period joined by bars, with the period taken exactly as typed. Two jobs
        // without a period thus clash when both their dates agree, even if the firms differ.
        const QString chiave = l->GetDAT_INI().toString(Qt::ISODate) + u'|' + l->GetDAT_FIN().toString(Qt::ISODate)
                               + u'|' + l->GetPERIODO();
        if (visti.contains(chiave)) {
            // The name shown to the user is the period; without one, the dates, provided at least
            // one is filled in; failing that, the firm.
            QString nome = l->GetPERIODO().trimmed();
            if (nome.isEmpty() && !(core::IsDataZero(l->GetDAT_INI()) && core::IsDataZero(l->GetDAT_FIN())))
                nome = u"dal "_qs + core::FormattaData(u"dd/mm/yyyy"_qs, true, l->GetDAT_INI()) + u" al "_qs
                       + core::FormattaData(u"dd/mm/yyyy"_qs, true, l->GetDAT_FIN());
            if (nome.isEmpty())
                nome = l->GetAZIENDA().trimmed();
            return u"Il lavoro precedente \"%1\" compare due volte con le stesse date e lo stesso periodo: "
                   u"correggere uno dei due prima di salvare."_qs.arg(nome);
        }
        visti.insert(chiave);
    }
    return {};
}

// A null list is allowed and skipped, as it is in the writing steps further down.
template<class L> void ricorda(core::RipristinoSalvataggio &ripristino, L *lista)
{
    if (lista)
        ripristino.RicordaLista(*lista);
}

} // namespace

core::Esito SalvaVisitaConListe(records::TR_Visita &visita, const DatiSalvataggioVisita &dati)
{
    // Checked before anything is opened or written. The message goes back as it is, without the
    // general error sentence, because the user can correct it.
    if (dati.visitaMedica && dati.lavoriPrecedenti) {
        if (const QString doppio = lavoroDoppio(*dati.lavoriPrecedenti); !doppio.isEmpty())
            return core::Esito::fallito(doppio);
    }
    core::Database *db = visita.GetDatabase();
    core::UnitOfWork unita(db);
    // Declared after the unit: a rollback gives every record back its state and keys.
    core::RipristinoSalvataggio ripristino(unita);
    ripristino.Ricorda(&visita);
    for (const ModuloDaSalvare &m : dati.moduli)
        ripristino.Ricorda(m.record);
    for (records::TR_Vis_Esaus *r : dati.esamiUrineSangue)
        ripristino.Ricorda(r);
    // These are the same lists that the second visitaMedica block writes. A list added there must
    // be added here too, or a rollback would leave its records with the states and keys of the
    // failed save.
    if (dati.visitaMedica) {
        ricorda(ripristino, dati.anamPer);
        ricorda(ripristino, dati.invalidita);
        ricorda(ripristino, dati.normopatologia);
        ricorda(ripristino, dati.anamPat);
        ricorda(ripristino, dati.anamFam);
        ricorda(ripristino, dati.esaInt);
        ricorda(ripristino, dati.toxAlc);
        ricorda(ripristino, dati.rischi);
        ricorda(ripristino, dati.protezioni);
        ricorda(ripristino, dati.cancerogeni);
        ricorda(ripristino, dati.allergie);
        ricorda(ripristino, dati.sostanzeStupefacenti);
        ricorda(ripristino, dati.vaccinazioni);
        ricorda(ripristino, dati.malattieProfessionali);
        ricorda(ripristino, dati.lavoriPrecedenti);
        ricorda(ripristino, dati.infortuni);
        ricorda(ripristino, dati.programma);
    }

    if (!core::SalvaRecord(&visita, false, true))
        return fallito(u"Tabella VISITE."_qs, visita.GetUltimoErrore());
    // Read after the save, when a new visit has its code.
    const int codice = visita.GetCOD_VIS();
    const int azienda = visita.GetCOD_AZI();

    for (const ModuloDaSalvare &m : dati.moduli) {
        core::TMyRecord *r = m.record;
        // A module may have no record, or one with nothing to store; neither is an error.
        if (!r || r->GetStato() == core::tstrNessuno)
            continue;
        // A new module record gets its visit and company through the callback, if one is set,
        // because the visit's code may not have existed when it was created. A record being
        // updated is saved with the keys it already has.
        if (r->GetStato() == core::tstrInsert && m.impostaVisita)
            m.impostaVisita(*r, codice, azienda);
        if (!core::SalvaRecord(r, false, false))
            return fallito(u"Tabella "_qs + r->GetTabella() + u'.', r->GetUltimoErrore());
    }

    // The flag decides, not the number of tests: with the flag set and no tests, the replacement
    // is still called, with an empty list.
    if (dati.scriviEsamiUrineSangue) {
        core::TFiltroVisita filtro;
        filtro.SetCodice(codice);
        filtro.SetCOD_AZI(azienda);
        records::TRL_Vis_Esaus esami(db);
        if (!esami.SostituisciPerVisita(filtro, dati.esamiUrineSangue))
            return fallito(u"Tabella VIS_ESAUS."_qs, esami.GetUltimoErrore());
    }

    if (dati.visitaMedica) {
        // Starts as a success and then holds the latest result. Once a step fails, the remaining
        // ones are skipped, so the first failure is the one reported.
        core::Esito scritto = core::Esito::riuscito();
        const auto passo = [&](auto *lista, auto salva) {
            if (scritto && lista)
                scritto = salva(visita, *lista);
        };
        // The inner generic lambda lets the compiler choose SalvaSchedaVisita for the type of each
        // list, so it can be handed to passo like the named functions.
        const auto scheda = [&](auto *lista) {
            passo(lista, [](const records::TR_Visita &v, auto &l) { return SalvaSchedaVisita(v, l); });
        };
        scheda(dati.anamPer);
        scheda(dati.invalidita);
        passo(dati.normopatologia, &SalvaNormopatologieVisita);
        scheda(dati.anamPat);
        scheda(dati.anamFam);
        scheda(dati.esaInt);
        passo(dati.toxAlc, &SalvaToxAlcolVisita);
        passo(dati.rischi, &SalvaRischiVisita);
        passo(dati.protezioni, &SalvaProtezioniVisita);
        passo(dati.cancerogeni, &SalvaCancerogeniVisita);
        passo(dati.allergie, &SalvaAllergieVisita);
        passo(dati.sostanzeStupefacenti, &SalvaSostanzeStupefacentiVisita);
        passo(dati.vaccinazioni, &SalvaVaccinazioniVisita);
        passo(dati.malattieProfessionali, &SalvaMalattieProfessionaliVisita);
        passo(dati.lavoriPrecedenti, &SalvaAnamnesiLavorativaVisita);
        passo(dati.infortuni, &SalvaInfortuniVisita);
        passo(dati.programma, &SalvaProgrammaSorveglianzaVisita);
        // The main diagnoses are not behind a null check: they are written whenever the lists
        // before them succeeded.
        if (scritto)
            scritto = SalvaDiagnosiPrincipaliVisita(visita, dati.diagnosiPrincipali);
        // The step's message is placed under the general one, and its details are kept as they
        // are.
        if (!scritto)
            return fallito(scritto.messaggio, scritto.dettagli);
    }

    // No table can be blamed for a failed commit, so the message is the general sentence with the
    // unit's error as details.
    if (!unita.Commit())
        return fallito({}, unita.Errore());
    return core::Esito::riuscito();
}

// Returns the text, possibly empty, or nullopt with the reason in errore, so a visit without notes
// is not mistaken for a failed read. The database pointer is used at once and must not be null.
std::optional<QString> CaricaNoteIdoneitaMemorizzate(int codiceVisita, core::Database *db, QString &errore)
{
    // Removes a reason left by an earlier call, so that after a success the caller finds it empty.
    errore.clear();
    try {
        const core::fb::ResultSet rs = db->Seleziona(
            core::ComandoSql(u"SELECT NOT_IDO_NEW FROM VISITE WHERE COD_VIS  = "_qs).Parametro(codiceVisita));
        if (rs.ContaRighe() == 0) {
            errore = u"Visita non trovata in archivio."_qs;
            return std::nullopt;
        }
        // Stays inside the try, so that a database error raised while the memo text is fetched is
        // reported like one from the query.
        return core::TestoMemo(rs.valore(0, 0), db);
    } catch (const core::fb::Error &e) {
        errore = e.messaggio();
        qCWarning(registroServizi).noquote() << "fitness notes of visit" << codiceVisita << "not read:" << errore;
        return std::nullopt;
    }
}

} // namespace vorkan::services
