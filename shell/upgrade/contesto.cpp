/*
 * Gives the upgrade steps their tools: statements that record their own failure, probes of the
 * catalogue, and helpers that create a table, column, index, generator or trigger only when it is
 * missing, so that a step can be run again on a database it has partly changed. Statements pass
 * through Esegui, EseguiSenzaTesto or EseguiMuto, which differ in what they report. Reported
 * failures go into one text and one counter, and ScriviVersione stores a step's version only if
 * the step had none. The free functions at the end build on these methods to add groups of
 * columns, fill them and parse column lists.
 */
#include "shell/upgrade/contesto.h"

#include "core/base/orologio.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"

namespace vorkan::shell {

using core::ComandoSql;

namespace {

const QString kFineRiga = u"\r\n"_qs;

// Whether a failed statement was refused for the named reason ("Table unknown").
bool Rifiuto(const QString &errore, const char16_t *motivo)
{
    return errore.contains(QString::fromUtf16(motivo), Qt::CaseInsensitive);
}

} // namespace

QString Letterale(const QString &testo)
{
    QString t = testo;
    // The inner quotes are doubled before the outer ones are added, or those would be doubled too:
    // L'Aquila becomes 'L''Aquila'.
    t.replace(u'\'', u"''"_qs);
    return u'\'' + t + u'\'';
}

// The generator is used only when the key arrives null or 0; a key given by the INSERT is kept and
// does not advance the generator.
QString TriggerChiave::Corpo() const
{
    return u"AS BEGIN IF (NEW."_qs + colonna + u" IS NULL OR NEW."_qs + colonna + u" = 0) THEN NEW."_qs + colonna
        + u" = GEN_ID("_qs + generatore + u", 1); END"_qs;
}

// An inactive trigger is stored with its full body but does not fire until it is activated. CREATE
// OR ALTER lets the same statement replace a trigger already there.
QString TriggerChiave::Istruzione(bool attivo) const
{
    return u"CREATE OR ALTER TRIGGER "_qs + trigger + u" FOR "_qs + tabella + (attivo ? u" ACTIVE"_qs : u" INACTIVE"_qs)
        + u" BEFORE INSERT POSITION 0 "_qs + Corpo();
}

ContestoAggiornamento::ContestoAggiornamento(core::Database &db, QStringList &tempi, const QDateTime &inizio)
    : m_db(db)
    , m_esecutore(&db)
    , m_tempi(tempi)
    , m_inizio(inizio)
{ }

void ContestoAggiornamento::AggiungiErrore(const QString &prefisso, const QString &errore)
{
    m_errori += prefisso + errore + kFineRiga;
    ++m_contaErrori;
}

void ContestoAggiornamento::AggiungiRiga(const QString &riga)
{
    m_errori += riga + kFineRiga;
    ++m_contaErrori;
}

QString ContestoAggiornamento::Trascorso() const
{
    // A start time later than the clock counts as 0. The minutes are not carried into hours:
    // 125042 ms reads 02:05:042 and 3600000 ms reads 60:00:000.
    const qint64 ms = qMax<qint64>(0, m_inizio.msecsTo(core::AdessoDiSistema()));
    return u"%1:%2:%3"_qs.arg(ms / 60000, 2, 10, QChar(u'0'))
        .arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
        .arg(ms % 1000, 3, 10, QChar(u'0'));
}

void ContestoAggiornamento::Tempo(const QString &etichetta) { m_tempi << etichetta + Trascorso(); }

bool ContestoAggiornamento::Esegui(const ComandoSql &comando, const QString &prefisso)
{
    // Recorded before it runs, so the register also holds statements that fail.
    if (m_registro)
        *m_registro << comando.Letterale();
    if (m_esecutore.EseguiSQL(comando))
        return true;
    AggiungiErrore(prefisso, m_esecutore.GetUltimoErrore());
    return false;
}

// Like Esegui, but the line stands as given, without the engine's message.
bool ContestoAggiornamento::EseguiSenzaTesto(const ComandoSql &comando, const QString &riga)
{
    if (m_registro)
        *m_registro << comando.Letterale();
    if (m_esecutore.EseguiSQL(comando))
        return true;
    AggiungiRiga(riga);
    return false;
}

// A failure leaves no error line and does not touch the counter; the caller sees it only in the
// result.
bool ContestoAggiornamento::EseguiMuto(const ComandoSql &comando)
{
    if (m_registro)
        *m_registro << comando.Letterale();
    return m_esecutore.EseguiSQL(comando);
}

// False also when the table itself is missing: there is nothing to add the column to.
bool ContestoAggiornamento::MancaColonna(const QString &tabella, const QString &colonna)
{
    try {
        return core::EsisteTabella(m_db, tabella) && !core::EsisteColonna(m_db, tabella, colonna);
    } catch (const core::fb::Error &) {
        // The catalogue could not be read: the statement's own refusal still tells a missing
        // column (or table); any other failure stops the step.
        if (m_esecutore.RicercaGenerica(u"SELECT "_qs + colonna + u" FROM "_qs + tabella, false))
            return false;
        if (Rifiuto(m_esecutore.GetUltimoErrore(), u"Column unknown"))
            return true;
        if (Rifiuto(m_esecutore.GetUltimoErrore(), u"Table unknown"))
            return false;
        // Passes on the catalogue's error caught above, not the one from the probing SELECT.
        throw;
    }
}

bool ContestoAggiornamento::MancaTabella(const QString &tabella)
{
    try {
        return !core::EsisteTabella(m_db, tabella);
    } catch (const core::fb::Error &) {
        if (m_esecutore.RicercaGenerica(u"SELECT * FROM "_qs + tabella, false))
            return false;
        if (Rifiuto(m_esecutore.GetUltimoErrore(), u"Table unknown"))
            return true;
        throw;
    }
}

// Has no fallback for an unreadable catalogue: the error goes to the caller. A missing table gives
// false, so no index is tried on it.
bool ContestoAggiornamento::MancaIndice(const QString &tabella, const QString &indice)
{
    return core::EsisteTabella(m_db, tabella) && !core::EsisteIndiceSu(m_db, tabella, indice);
}

int ContestoAggiornamento::Lunghezza(const QString &tabella, const QString &colonna)
{
    return core::LunghezzaColonna(m_db, tabella, colonna);
}

// 0 means that the query found nothing, -1 that it failed; callers must tell the two apart.
int ContestoAggiornamento::ContaRighe(const ComandoSql &select)
{
    if (m_esecutore.RicercaGenerica(select, false))
        return m_esecutore.Conta();
    return m_esecutore.GetUltimoErrore().isEmpty() ? 0 : -1;
}

// True only when the column was added by this call. A failed fill does not change the result, as
// the column is there by then.
bool ContestoAggiornamento::AggiungiCampo(const QString &tabella, const QString &colonna, const QString &tipo,
                                          const Riempimento &riempimento)
{
    if (!MancaColonna(tabella, colonna))
        return false;
    const QString nome = tabella + u'.' + colonna;
    if (!Esegui(u"ALTER TABLE "_qs + tabella + u" ADD "_qs + colonna + u' ' + tipo,
                u"Errori occorsi durante la creazione del campo "_qs + nome + u" : "_qs))
        return false;
    RiempiCampo(*this, tabella, colonna, riempimento);
    return true;
}

// False both when the table already exists and when its creation failed; CreaTabellaConIndici
// looks at the table again to tell the cases apart.
bool ContestoAggiornamento::CreaTabella(const QString &tabella, const QString &create)
{
    if (!MancaTabella(tabella))
        return false;
    return Esegui(create, u"Errori occorsi durante la creazione della tabella "_qs + tabella + u" : "_qs);
}

bool ContestoAggiornamento::CreaIndice(const QString &tabella, const QString &indice, const QString &colonne,
                                       bool unico, const QString &prefisso, bool senzaTesto)
{
    if (!MancaIndice(tabella, indice))
        return false;
    const ComandoSql create((unico ? u"CREATE UNIQUE INDEX "_qs : u"CREATE INDEX "_qs) + indice + u" ON "_qs + tabella
                            + u'(' + colonne + u')');
    // The prefix decides the report: empty runs the statement silently, `senzaTesto` writes the
    // prefix as the whole line, otherwise the engine's message follows it.
    if (prefisso.isEmpty())
        return EseguiMuto(create);
    return senzaTesto ? EseguiSenzaTesto(create, prefisso) : Esegui(create, prefisso);
}

bool ContestoAggiornamento::CreaGeneratore(const QString &generatore, qint64 restart, const QString &riga,
                                           const QString &rigaRestart)
{
    try {
        if (core::EsisteGeneratore(m_db, generatore))
            return false;
    } catch (const core::fb::Error &e) {
        // The catalogue error is recorded here and not thrown, so the rest of the step still runs.
        AggiungiErrore(riga + u" : "_qs, e.messaggio());
        return false;
    }
    if (!EseguiSenzaTesto(u"CREATE SEQUENCE "_qs + generatore, riga))
        return false;
    // A negative value leaves the generator at its initial value, while 0 is a real restart. If
    // the restart fails it is recorded, but the result stays true because the generator exists.
    if (restart >= 0)
        (void)EseguiSenzaTesto(u"ALTER SEQUENCE "_qs + generatore + u" RESTART WITH "_qs + QString::number(restart),
                               rigaRestart);
    return true;
}

// A trigger already there under this name is left as it is, whatever its body: the check comes
// before the CREATE OR ALTER.
bool ContestoAggiornamento::CreaTriggerChiave(const QString &trigger, const QString &tabella, const QString &colonna,
                                              const QString &generatore, const QString &riga)
{
    try {
        if (core::EsisteTrigger(m_db, trigger))
            return false;
    } catch (const core::fb::Error &e) {
        AggiungiErrore(riga + u" : "_qs, e.messaggio());
        return false;
    }
    return EseguiSenzaTesto(TriggerChiave{trigger, tabella, colonna, generatore}.Istruzione(), riga);
}

// `da` must match exactly. With 50 and 100 a column of 50 is widened once; at the next start its
// length is 100 and nothing runs. A column already at 200 is not narrowed.
bool ContestoAggiornamento::AllargaCampo(const QString &tabella, const QString &colonna, int da, int a,
                                         const QString &prefisso)
{
    // Gated on the declared length only: an empty table is widened like a filled one.
    if (Lunghezza(tabella, colonna) != da)
        return false;
    return Esegui(u"ALTER TABLE "_qs + tabella + u" ALTER "_qs + colonna + u" TYPE VARCHAR("_qs + QString::number(a)
                      + u')',
                  prefisso);
}

// The result tells the caller whether to create the replacement key. `escludi` is the name of a
// key to keep: if the table has it already, nothing is dropped and the result is false. Without
// any key the result is true only when `escludi` is empty.
bool ContestoAggiornamento::EliminaChiavePrimaria(const QString &tabella, const QString &escludi)
{
    QString nome;
    try {
        nome = core::NomeChiavePrimaria(m_db, tabella);
    } catch (const core::fb::Error &e) {
        AggiungiErrore(u"Errori occorsi durante la ricerca della primary key sulla tabella "_qs + tabella + u" : "_qs,
                       e.messaggio());
        return false;
    }
    // A table without a key goes straight to its replacement (whose probes make it harmless).
    if (nome.isEmpty())
        return escludi.isEmpty();
    if (nome == escludi)
        return false;
    return Esegui(u"ALTER TABLE "_qs + tabella + u" DROP CONSTRAINT "_qs + nome,
                  u"Errori occorsi durante il drop della primary key "_qs + nome + u" sulla tabella "_qs + tabella
                      + u" : "_qs);
}

bool ContestoAggiornamento::ScriviVersione(const QString &versione)
{
    // Once held back, the version stays so for the whole run. If 1.2.0 fails on a database at
    // 1.1.4 and 1.2.1 then succeeds, storing 1.2.1 would make the next start skip 1.2.0; VER_DB
    // stays at 1.1.4 and both run again.
    if (m_versioneTrattenuta || !PassoSenzaErrori()) {
        // The failed items are tried again at the next start.
        m_versioneTrattenuta = true;
        return false;
    }
    ComandoSql update(u"UPDATE FILEUTEN SET VER_DB = "_qs);
    update.Parametro(versione);
    if (Esegui(update, u"Errori occorsi durante impostazione campo FILEUTEN.VER_DB a "_qs + versione + u" : "_qs))
        return true;
    // A failed write counts the same way: a later version must not be stored over the gap.
    m_versioneTrattenuta = true;
    return false;
}

// `valore` is pasted in as an SQL expression, so a text must come already quoted, as Letterale
// does. The UPDATE has no WHERE and sets every row, which suits a column just added.
void RiempiCampo(ContestoAggiornamento &ctx, const QString &tabella, const QString &colonna,
                 const Riempimento &riempimento)
{
    if (riempimento.valore.isEmpty())
        return;
    const ComandoSql update(u"UPDATE "_qs + tabella + u" SET "_qs + colonna + u" = "_qs + riempimento.valore);
    switch (riempimento.rapporto) {
    case Riempimento::Rapporto::Nessuno:
        (void)ctx.EseguiMuto(update);
        break;
    case Riempimento::Rapporto::Coda:
        (void)ctx.Esegui(update,
                         u"Errori occorsi durante impostazione campo "_qs + tabella + u'.' + colonna + u' '
                             + riempimento.testo + u" : "_qs);
        break;
    case Riempimento::Rapporto::Riga:
        (void)ctx.Esegui(update, riempimento.testo);
        break;
    }
}

bool AggiungiCampi(ContestoAggiornamento &ctx, const QString &tabella, const QList<CampoNuovo> &campi,
                   const QString &prefisso)
{
    // Only the first column is looked for. All are added by one ALTER TABLE, so the first stands
    // for the group; where some may already exist, AggiungiCampiMancanti checks each one.
    if (campi.isEmpty() || !ctx.MancaColonna(tabella, campi.first().nome))
        return false;
    QStringList aggiunte;
    for (const CampoNuovo &c : campi)
        aggiunte << u"ADD "_qs + c.nome + u' ' + c.tipo;
    const QString riga = prefisso.isEmpty()
        ? u"Errori occorsi durante la creazione del campo "_qs + tabella + u'.' + campi.first().nome + u" : "_qs
        : prefisso;
    if (!ctx.Esegui(u"ALTER TABLE "_qs + tabella + u' ' + aggiunte.join(u", "_qs), riga))
        return false;
    // The fills come after the ALTER, as an UPDATE needs its column to exist.
    for (const CampoNuovo &c : campi)
        RiempiCampo(ctx, tabella, c.nome, c.riempimento);
    return true;
}

bool CreaTabellaConIndici(ContestoAggiornamento &ctx, const QString &tabella, const QString &create,
                          std::initializer_list<IndiceNuovo> indici)
{
    // An index missing after an earlier failed start is made now too.
    if (!ctx.CreaTabella(tabella, create) && !ctx.EsisteTabella(tabella))
        return false;
    // The empty prefix makes each creation silent: an index that fails leaves no error line and
    // does not change the result.
    for (const IndiceNuovo &i : indici)
        (void)ctx.CreaIndice(tabella, QString::fromUtf16(i.nome), QString::fromUtf16(i.colonne), i.unico, {});
    return true;
}

// Returns the names added by this call, empty when none was missing or the ALTER failed. With A, B
// and C wanted and B present, the statement adds A and C, and only those two are filled, so the
// values in B are kept.
QStringList AggiungiCampiMancanti(ContestoAggiornamento &ctx, const QString &tabella, const QList<CampoNuovo> &campi,
                                  const QString &prefisso)
{
    QList<CampoNuovo> mancanti;
    for (const CampoNuovo &c : campi)
        if (ctx.MancaColonna(tabella, c.nome))
            mancanti << c;
    if (mancanti.isEmpty())
        return {};
    QStringList aggiunte;
    for (const CampoNuovo &c : mancanti)
        aggiunte << u"ADD "_qs + c.nome + u' ' + c.tipo;
    const QString riga = prefisso.isEmpty()
        ? u"Errori occorsi durante la creazione del campo "_qs + tabella + u'.' + campi.first().nome + u" : "_qs
        : prefisso;
    if (!ctx.Esegui(u"ALTER TABLE "_qs + tabella + u' ' + aggiunte.join(u", "_qs), riga))
        return {};
    QStringList nomi;
    for (const CampoNuovo &c : mancanti) {
        RiempiCampo(ctx, tabella, c.nome, c.riempimento);
        nomi << c.nome;
    }
    return nomi;
}

// Only commas outside parentheses separate entries: "A NUMERIC(15,2), B INTEGER" gives A with
// NUMERIC(15,2) and B with INTEGER.
QList<CampoNuovo> CampiDa(const QString &elenco)
{
    QList<CampoNuovo> campi;
    int profondita = 0;
    qsizetype inizio = 0;
    const auto chiudi = [&](qsizetype fine) {
        const QString voce = elenco.mid(inizio, fine - inizio).trimmed();
        const qsizetype spazio = voce.indexOf(u' ');
        // An entry without a space has no type and is dropped, as is the empty one after a
        // trailing comma.
        if (spazio > 0)
            campi << CampoNuovo{voce.left(spazio), voce.mid(spazio + 1).trimmed()};
        inizio = fine + 1;
    };
    for (qsizetype i = 0; i < elenco.size(); ++i) {
        if (elenco[i] == u'(')
            ++profondita;
        else if (elenco[i] == u')')
            --profondita;
        else if (elenco[i] == u',' && profondita == 0)
            chiudi(i);
    }
    // The last entry has no comma after it to close it.
    chiudi(elenco.size());
    return campi;
}

// No value means that no row was found; a null in the first row still comes back as a value. A
// failed read is not caught here.
std::optional<core::Valore> Scalare(ContestoAggiornamento &ctx, const core::ComandoSql &select)
{
    const auto rs = ctx.db().Seleziona(select);
    if (rs.ContaRighe() > 0)
        return rs.valore(0, 0);
    return std::nullopt;
}

// The failure goes to Nota, like the line with the stored version, and not to AggiungiErrore.
void NotaBonifica(ContestoAggiornamento &ctx, const QString &campo, bool ok, const QString &errore)
{
    if (!ok)
        ctx.Nota(u"Calcolo del campo "_qs + campo + u" non riuscito, nessuna modifica: "_qs + errore);
}

// Each column starts with its own comma: A and B of type INTEGER give ", A INTEGER, B INTEGER", to
// be appended after at least one other column. An empty list gives an empty text.
QString ColonneDelTipo(std::initializer_list<const char16_t *> nomi, const QString &tipo)
{
    QString colonne;
    for (const char16_t *n : nomi)
        colonne += u", "_qs + QString::fromUtf16(n) + u' ' + tipo;
    return colonne;
}

} // namespace vorkan::shell
