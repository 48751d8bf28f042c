/*
 * Saves a quote as a heading plus its rows, rewrites the default quote, and gathers the values its
 * document shows. Both writes pass through SalvaPreventivo, which opens a unit of work on the
 * heading's own database and rolls it back when a step fails. ImpostaPreventivoDefault wraps that
 * save in an outer unit, so that removing the old default quote and writing the new one succeed or
 * fail together. SegnalibriPreventivo takes no part in the saves: it reads the records it is
 * handed and the owner's data.
 */
#include "billing/preventivi.h"

#include "core/db/database.h"
#include "core/identity/ricerche.h"
#include "records/company/preventivi.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::billing {

using namespace records;

bool SalvaPreventivo(TR_Preventivo &testata, TRL_Prev_Pres &righe, QString &errore)
{
    errore.clear();
    // Read before the save, which may change it: after a failed insert the heading must go back to
    // tstrInsert, or a second attempt would be treated as an update.
    const core::TStatoRecord stato = testata.GetStato();
    const bool nuovo = stato == core::tstrInsert;
    core::UnitOfWork lavoro(testata.GetDatabase());
    auto fallita = [&](const QString &prefisso, const QString &motivo) {
        lavoro.Rollback();
        testata.SetStato(stato);
        errore = prefisso + motivo;
        return false;
    };
    // The flag is false just for a new quote whose number is still 0; an update, or an insert that
    // already has its number, passes true.
    if (!core::SalvaRecord(&testata, !nuovo || testata.GetNUMERO() != 0, false))
        return fallita(nuovo ? u"Occorsi errore durante l' inserimento del preventivo : \r\n"_qs
                             : u"Occorsi errore durante l'aggiornamento del preventivo : \r\n"_qs,
                       testata.GetUltimoErrore());
    // Follows the heading's save because a new quote may get its number there; year and number are
    // read from the heading at this point, not earlier.
    if (!righe.SalvaPerPreventivo(testata.GetANNO(), testata.GetNUMERO()))
        return fallita(u"Occorsi errore durante l'aggiornamento dei dettagli del preventivo : \r\n"_qs,
                       righe.GetUltimoErrore());
    if (!lavoro.Commit())
        return fallita(u"Occorsi errore durante l'aggiornamento del preventivo : \r\n"_qs, lavoro.Errore());
    return true;
}

bool ImpostaPreventivoDefault(const TRL_Prev_Pres &righe, QString &errore, core::Database *db)
{
    core::Database *d = core::DatabaseOPredefinito(db);
    // The old default quote goes only with the new one saved: a failed save keeps it.
    core::UnitOfWork lavoro(d);
    QString motivo;
    if (!EliminaPreventivo(AnnoPreventivoDefault, NumeroPreventivoDefault, motivo, d)) {
        lavoro.Rollback();
        errore = u"Occorsi errore durante l' inserimento del preventivo : \r\n"_qs + motivo;
        return false;
    }
    // SalvaPreventivo works on the heading's database, so the heading is built on `d` for its save
    // to share the unit that holds the deletion.
    TR_Preventivo testata(core::tstrInsert, d);
    testata.SetANNO(AnnoPreventivoDefault);
    testata.SetNUMERO(NumeroPreventivoDefault);
    testata.SetNOM_AZI(u"DEFAULT"_qs);
    testata.SetDT_PREV(QDate(2020, 1, 1));
    testata.SetDT_ULMO(QDate(2020, 1, 1));
    testata.SetSTATO(u"I"_qs);
    // Copies: the editor's rows stay those of the quote it edits.
    TRL_Prev_Pres copie(d);
    for (int i = 0; i < righe.Conta(); ++i) {
        auto r = std::make_unique<TR_Prev_Pres>(core::tstrInsert, d);
        r->CreaCopia(*righe.Elemento(i));
        copie.Aggiungi(std::move(r));
    }
    if (!SalvaPreventivo(testata, copie, errore))
        return false; // the whole unit is rolled back
    if (lavoro.Commit())
        return true;
    errore = u"Occorsi errore durante l' inserimento del preventivo : \r\n"_qs + lavoro.Errore();
    return false;
}

core::ListaValori SegnalibriPreventivo(const TR_Preventivo &testata, const TRL_Prev_Pres &righe,
                                       const TR_Personalizzazioni *personalizzazioni)
{
    core::ListaValori s;
    s.Aggiungi(u"nomeAzienda"_qs, testata.GetNOM_AZI());
    s.Aggiungi(u"indirizzoAzienda"_qs, testata.GetIND_LEG());
    s.Aggiungi(u"capAzienda"_qs, testata.GetCAP_LEG());
    s.Aggiungi(u"comuneAzienda"_qs, testata.GetCOM_LEG());
    s.Aggiungi(u"provSedeAzienda"_qs, testata.GetPRO_LEG());
    s.Aggiungi(u"partitaIva"_qs, testata.GetPAR_IVA());
    s.Aggiungi(u"dataPreventivo"_qs,
               testata.GetDT_PREV().isValid() ? testata.GetDT_PREV().toString(u"dd/MM/yyyy"_qs) : QString());
    const core::DatiIntestatario titolare = core::GetDatiIntestatario(true);
    s.Aggiungi(u"nomeDottore"_qs, titolare.nome);
    s.Aggiungi(u"specializzazione"_qs, titolare.qualifica);
    s.Aggiungi(u"secondaRiga"_qs, titolare.secondaRiga);
    // One row with a capital X, spaces around it ignored, is enough for a mark. Without a mark its
    // bookmark is left out of the list; with a mark but null settings the bookmark is there with
    // an empty text.
    bool uno = false, due = false;
    for (int i = 0; i < righe.Conta(); ++i) {
        uno = uno || righe.Elemento(i)->GetUNO().trimmed() == u"X";
        due = due || righe.Elemento(i)->GetDUE().trimmed() == u"X";
    }
    if (uno)
        s.Aggiungi(u"unaStellina"_qs, personalizzazioni ? personalizzazioni->GetPREV_DES_1_STAR() : QString());
    if (due)
        s.Aggiungi(u"dueStelline"_qs, personalizzazioni ? personalizzazioni->GetPREV_DES_2_STAR() : QString());
    return s;
}

} // namespace vorkan::billing
