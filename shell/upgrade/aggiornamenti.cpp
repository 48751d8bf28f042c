/*
 * Carries a database from its stored version to the one this program writes, by running in order
 * the entries of a fixed table of steps. EseguiAggiornamentiFinoA refuses a read-only database,
 * then EseguiPassi reads the version, picks the steps and passes each to EseguiPassoVersione,
 * which also writes the new version. One ContestoAggiornamento is shared by the whole run and
 * gathers timings and errors. An item that fails inside a step is recorded and the chain goes on,
 * while a database error that escapes a step ends it. The errors are shown together after the
 * progress display is closed.
 */
#include "shell/upgrade/aggiornamenti.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "records/company/fileuten.h"
#include "shell/upgrade/contesto.h"
#include "shell/upgrade/passo_1_1_4.h"
#include "shell/upgrade/passo_1_2_0.h"
#include "shell/upgrade/passo_1_2_1.h"
#include "shell/upgrade/passo_1_2_9.h"
#include "shell/upgrade/passo_1_3_3.h"
#include "shell/upgrade/passo_1_3_8.h"

#include <QFileInfo>

#include <array>

namespace vorkan::shell {

using core::ComandoSql;
using core::Database;

namespace {

// `etichetta` names the step in timing and error lines, while `versione` is what gets stored after
// it. The two can differ: the step labelled 1.2.2 stores 1.2.9.
struct Passo {
    const char16_t *etichetta;
    VersioneDB limite; // runs when the stored version is not later than this
    const char16_t *versione;
    void (*esegui)(ContestoAggiornamento &);
};

// Order matters: from the second entry on, each limit is the version the entry before it writes,
// and the last entry defines the program's version. A database at 1.2.5 skips the first four
// entries, since 1.2.5 is later than 1.2.1, and runs those labelled 1.3.0 and 1.3.8. A new step
// goes at the end, with the current last version as its limit.
const std::array kPassi = {
    Passo{u"1.1.4", {1, 1, 3}, u"1.1.4", &Aggiornamento_1_1_4},
    Passo{u"1.2.0", {1, 1, 4}, u"1.2.0", &Aggiornamento_1_2_0},
    Passo{u"1.2.1", {1, 2, 0}, u"1.2.1", &Aggiornamento_1_2_1},
    Passo{u"1.2.2", {1, 2, 1}, u"1.2.9", &Aggiornamento_1_2_9},
    Passo{u"1.3.0", {1, 2, 9}, u"1.3.3", &Aggiornamento_1_3_3},
    Passo{u"1.3.8", {1, 3, 3}, u"1.3.8", &Aggiornamento_1_3_8},
};

// Splits off the integer before the first point; without a point the part is empty.
int Parte(QString &resto)
{
    const qsizetype p = resto.indexOf(u'.');
    // The rest is left untouched here, so DaTesto still finds it for the last number.
    if (p < 0)
        return 0;
    const int valore = core::ConvertiStringaIntero(resto.left(p));
    resto = resto.mid(p + 1);
    return valore;
}

// Why the database cannot be changed, or empty.
QString MotivoSolaLettura(Database &db)
{
    const QString nome = db.DatabaseName();
    // A remote name is not a path on this machine, so only the query below can answer for it.
    if (!Database::IsRemoto(nome)) {
        const QFileInfo file(nome);
        if (file.exists() && !file.isWritable())
            return u"il file "_qs + nome + u" non è scrivibile"_qs;
    }
    try {
        const auto rs = db.Seleziona(u"SELECT MON$READ_ONLY FROM MON$DATABASE"_qs);
        if (rs.ContaRighe() > 0 && rs.valore(0, 0).toInt64() == 1)
            return u"il database "_qs + nome + u" è in sola lettura"_qs;
    } catch (const core::fb::Error &e) {
        // A database that cannot even be asked is refused too, with the engine's message as the
        // reason.
        return e.messaggio();
    }
    return {};
}

void MostraErrori(const ContestoAggiornamento &ctx)
{
    if (ctx.Errori().isEmpty())
        return;
    core::MostraMessaggio(u"ATTENZIONE! Sono occorsi errori durante l'aggiornamento."_qs, {core::mbOk},
                          core::TipoMessaggio::Errore, ctx.Errori(), false);
}

// Runs a step; false when a database error escaped it (a failed read), named with the step
// in the errors.
bool Completato(ContestoAggiornamento &ctx, const QString &etichetta, void (*esegui)(ContestoAggiornamento &))
{
    // Only database errors are turned into a line and a false result; any other exception goes up
    // to the catch in EseguiAggiornamentiFinoA.
    try {
        esegui(ctx);
        return true;
    } catch (const core::fb::Error &e) {
        ctx.AggiungiErrore(u"Errori occorsi durante l'aggiornamento "_qs + etichetta + u", interrotto : "_qs,
                           e.messaggio());
        return false;
    }
}

// Without `fino`, every step and then the start-up step; with it, only the steps up to
// that version. A step stopped by a failed read stops the chain: the later steps build on
// its changes, and the next start runs it again.
void EseguiPassi(ContestoAggiornamento &ctx, const std::optional<VersioneDB> &fino)
{
    VersioneDB memorizzata;
    try {
        // Done before the version is read, so it applies whatever the version is, also with
        // `fino`. A refused CREATE INDEX is only recorded; a failed catalogue read ends the run
        // here.
        if (ctx.MancaIndice(u"VISITE"_qs, u"IDX_VIS_3"_qs))
            (void)ctx.Esegui(u"CREATE INDEX IDX_VIS_3 ON VISITE (COD_VIS)"_qs,
                             u"Errori occorsi durante la creazione dell'indice IDX_VIS_3 : "_qs);
        memorizzata = LeggiVersioneDB(ctx.db());
    } catch (const core::fb::Error &e) {
        ctx.AggiungiErrore(u"Errori occorsi durante la lettura della versione del database : "_qs, e.messaggio());
        return;
    }
    ctx.Nota(u"Versione "_qs + memorizzata.Testo());
    const VersioneDB programma = VersioneProgramma();
    if (memorizzata > programma) {
        // Never downgraded: only the start-up step runs.
        const QString avviso = u"La versione del database ("_qs + memorizzata.Testo()
            + u") è successiva a quella gestita da questo programma ("_qs + programma.Testo()
            + u"): lo schema non viene riportato alla versione del programma."_qs;
        ctx.Nota(avviso);
        core::MostraMessaggio(avviso, {core::mbOk}, core::TipoMessaggio::Informazioni);
    }

    // `memorizzata` is not updated in the loop: the steps are chosen by the version found at the
    // start. As the limits ascend, every step after the first chosen one is due as well. A
    // database newer than the program is past every limit, so nothing runs here.
    for (const Passo &passo : kPassi) {
        if (memorizzata > passo.limite)
            continue;
        // Compared with the version the step writes, not with its label: with `fino` 1.2.5 the
        // step labelled 1.2.2 is left out, because it would store 1.2.9.
        if (fino && VersioneDB::DaTesto(QString::fromUtf16(passo.versione)) > *fino)
            break;
        if (!EseguiPassoVersione(ctx, QString::fromUtf16(passo.etichetta), QString::fromUtf16(passo.versione),
                                 passo.esegui))
            return;
    }

    if (!fino) {
        ctx.Tempo(u"Prima di aggiornamento 1.3.9 : "_qs);
        // Run through Completato and not EseguiPassoVersione, because this step has no version of
        // its own to store.
        if (!Completato(ctx, u"1.3.9"_qs, &AggiornamentoAvvio))
            return;
        ctx.Tempo(u"Dopo aggiornamento 1.3.9 : "_qs);
    }

    ctx.Tempo(u"Prima di Commit : "_qs);
    (void)ctx.Esegui(u"COMMIT"_qs, u"Errori occorsi durante il COMMIT : "_qs);
    ctx.Tempo(u"Dopo Commit : "_qs);
}

} // namespace

// "1.2.9" gives 1 and leaves "2.9", then gives 2 and leaves "9", which becomes the last number.
// The calls must stay in this order, as each one shortens the rest.
VersioneDB VersioneDB::DaTesto(const QString &testo)
{
    QString resto = testo.trimmed();
    VersioneDB v;
    v.a = Parte(resto);
    v.b = Parte(resto);
    v.c = core::ConvertiStringaIntero(resto);
    return v;
}

QString VersioneDB::Testo() const { return QString::number(a) + u'.' + QString::number(b) + u'.' + QString::number(c); }

VersioneDB VersioneProgramma() { return VersioneDB::DaTesto(QString::fromUtf16(kPassi.back().versione)); }

VersioneDB LeggiVersioneDB(Database &db)
{
    // The oldest databases have no VER_DB: asked of the catalogue, not by a failing select.
    if (!core::EsisteColonna(db, u"FILEUTEN"_qs, u"VER_DB"_qs))
        return {};
    records::TRL_FileUten righe(&db);
    if (!righe.Carica({}, true)) {
        // A failed read is not the oldest release: every step would run again on it.
        if (!righe.GetUltimoErrore().isEmpty())
            throw core::fb::Error(righe.GetUltimoErrore());
        return {};
    }
    return VersioneDB::DaTesto(righe.GetCorrente()->GetVER_DB());
}

bool EseguiPassoVersione(ContestoAggiornamento &ctx, const QString &etichetta, const QString &versione,
                         void (*esegui)(ContestoAggiornamento &))
{
    ctx.Tempo(u"Prima di aggiornamento "_qs + etichetta + u" : "_qs);
    ctx.InizioPasso();
    if (!Completato(ctx, etichetta, esegui))
        return false;
    (void)ctx.ScriviVersione(versione);
    // Reached also when ScriviVersione held the version back: failed items do not stop the chain,
    // and the context then keeps later steps from storing their versions too.
    ctx.Tempo(u"Dopo aggiornamento "_qs + etichetta + u" : "_qs);
    return true;
}

void EseguiAggiornamenti(QStringList &tempi, const QDateTime &inizio, Database *db, QStringList *registro)
{
    EseguiAggiornamentiFinoA(std::nullopt, tempi, inizio, db, registro);
}

void EseguiAggiornamentiFinoA(const std::optional<VersioneDB> &fino, QStringList &tempi, const QDateTime &inizio,
                              Database *db, QStringList *registro)
{
    Database &database = *core::DatabaseOPredefinito(db);
    // One context for all steps, so a version held back in one step stays held back in those that
    // follow.
    ContestoAggiornamento ctx(database, tempi, inizio);
    ctx.RegistraStatementi(registro);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(0, u"Aggiornamento \"Vorkan\" in corso"_qs);

    // Must come before EseguiPassi, whose first act may already be to create an index.
    const QString solaLettura = MotivoSolaLettura(database);
    if (!solaLettura.isEmpty()) {
        avanzamento.Chiudi();
        core::MostraMessaggio(u"Impossibile aggiornare il database: "_qs + solaLettura
                                  + u". Nessuna modifica è stata fatta."_qs,
                              {core::mbOk}, core::TipoMessaggio::Errore);
        ctx.Tempo(u"Uscita effettiva Aggiornamenti : "_qs);
        return;
    }

    try {
        EseguiPassi(ctx, fino);
    } catch (...) {
        avanzamento.Chiudi();
        MostraErrori(ctx);
        throw;
    }
    avanzamento.Chiudi();
    MostraErrori(ctx);
    ctx.Tempo(u"Uscita effettiva Aggiornamenti : "_qs);
}

} // namespace vorkan::shell
