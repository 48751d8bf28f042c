/*
 * Sorts out job roles that share one description by leaving the chosen code with the plain text
 * and marking the others with their own codes. The chosen row is looked up first, because its
 * description is the filter that loads the namesakes, itself among them. The loop then treats one
 * row per unit of work, so a failure ends up in the log and the next row is still tried. A second
 * function builds the path under which the caller can keep that log.
 */
#include "services/rinominamansioni.h"

#include "core/base/avanzamento.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/files/servizifile.h"

#include <QCoreApplication>
#include <QDate>

#include <memory>

namespace vorkan::services {

namespace {

void righeVuote(QStringList &log) { log << QString() << QString(); }

// One job role other than the chosen one: renamed, then deleted when nothing uses it.
void rinominaDoppione(core::TR_Tabelle &letta, core::Database *db, QStringList &log)
{
    // Taken from the row as loaded; the log lines and the reference check below rely on it.
    const int codice = letta.GetCODICE();
    const QString numero = QString::number(codice);
    core::UnitOfWork unita(db);
    core::TR_Mansione mansione(core::tstrUpdate, db);
    mansione.PrendiVoce(letta);
    // Code 42 with "Autista" becomes "AUTISTA Z-00042". The padding does not cut, so a code of six
    // digits is written whole.
    mansione.SetDESCRIZ(letta.GetDESCRIZ().toUpper() + u" Z-"_qs + QString::number(codice).rightJustified(5, u'0'));
    if (!core::SalvaRecord(&mansione, false, false)) {
        log << u"  Ecccezione occorsa : "_qs + mansione.GetUltimoErrore();
        return;
    }
    // The success lines wait here and join the log after the commit, so the log does not report a
    // deletion that was not stored.
    QStringList righe{u"Mansione "_qs + mansione.GetDESCRIZ()};
    QStringList riferimenti;
    // True means that nothing refers to the role and it may go; otherwise the references collected
    // are listed in the log and the renamed row stays.
    if (core::TR_Mansione::ControllaRiferimenti(codice, riferimenti, db)) {
        mansione.SetStato(core::tstrDelete);
        if (!mansione.Cancella()) {
            // The unit gives up the rename as well: the row stays as it was.
            unita.Rollback();
            log << u"  Codice "_qs + numero + u" ERRORE IN CANCELLAZIONE"_qs
                << u"  Ecccezione occorsa : "_qs + mansione.GetUltimoErrore();
            return;
        }
        righe << u"  Codice "_qs + numero + u" CANCELLATO"_qs;
    } else {
        righe << u"  Codice "_qs + numero + u" REFERENZIATO"_qs << riferimenti;
    }
    if (!unita.Commit()) {
        log << u"  Ecccezione occorsa : "_qs + unita.Errore();
        return;
    }
    log << righe;
}

} // namespace

EsitoRinominaMansioni RinominaMansioniDuplicate(int codice, core::Database *db)
{
    EsitoRinominaMansioni esito;
    core::TR_Mansione scelta(core::tstrUpdate, db);
    core::TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    if (!scelta.Cerca(filtro, true, {}))
        return esito;
    esito.trovata = true;
    esito.descrizione = scelta.GetDESCRIZ();
    const QString d = esito.descrizione;
    // Here trovata is already true while descrizione and log are empty, which lets the caller tell
    // this case from an unknown code.
    if (d.isEmpty())
        return esito;
    QStringList &log = esito.log;
    log << u"Inizio elaborazione mansione : \" "_qs + d + u" \""_qs;
    righeVuote(log);

    core::TRL_Mansione omonime(db);
    core::TFiltroTabelle perDescrizione;
    perDescrizione.SetDESCRIZ(d);
    if (!omonime.Carica(perDescrizione, false, u"CODICE"_qs)) {
        // A load that gives false without an error text just ends the work, leaving the heading
        // alone in the log.
        if (!omonime.GetUltimoErrore().isEmpty())
            log << u"  Ecccezione occorsa : "_qs + omonime.GetUltimoErrore();
        return esito;
    }
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(omonime.Conta(), u"Aggiornamento mansioni"_qs);
    for (int i = 0; i < omonime.Conta(); ++i) {
        core::TR_Tabelle &letta = *omonime.Elemento(i);
        if (letta.GetCODICE() == codice) {
            core::UnitOfWork unita(db);
            core::TR_Mansione mansione(core::tstrUpdate, db);
            mansione.PrendiVoce(letta);
            mansione.SetDESCRIZ(letta.GetDESCRIZ().toUpper());
            // When the save fails the commit is not tried. The unit's error is shown if it has
            // one, otherwise the record's.
            if (!core::SalvaRecord(&mansione, false, false) || !unita.Commit())
                log << u"  Ecccezione occorsa : "_qs
                        + (unita.Errore().isEmpty() ? mansione.GetUltimoErrore() : unita.Errore());
        } else {
            rinominaDoppione(letta, db, log);
        }
        righeVuote(log);
        avanzamento.Aggiorna(1);
        // Lets the window repaint between rows; other event handlers can therefore run while the
        // loop is part way through.
        QCoreApplication::processEvents();
    }
    avanzamento.Chiudi();
    return esito;
}

QString PercorsoLogRinomina(const QString &cartella, const QString &descrizione, const QDate &giorno)
{
    // For "Autista" and the seventh of March the name starts "Autista del 07 03", then the
    // four-digit year and the extension. It is cleaned as a whole, so the description's characters
    // are covered too.
    const QString nome = core::PulisciNomeFile(descrizione + u" del "_qs + giorno.toString(u"dd MM yyyy"_qs)
                                               + u".log"_qs);
    const QString dentro = cartella.endsWith(u'/') ? cartella : cartella + u'/';
    return nome.isEmpty() ? QString() : core::TrovaFile(dentro, nome);
}

} // namespace vorkan::services
