#include "shell/upgrade/passo_avvio.h"

#include "core/codes/schema_tabelle.h"
#include "core/db/catalogo.h"
#include "core/db/database.h"
#include "core/identity/schema_utenti.h"
#include "core/identity/utenti.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/registro.h"

#include <QFile>

namespace vorkan::shell {

using core::ComandoSql;

SchemaAvvio::SchemaAvvio(ContestoAggiornamento &ctx)
    : m_ctx(ctx)
{ }

bool SchemaAvvio::Letto()
{
    if (m_letto)
        return !m_fallito;
    m_letto = true;
    try {
        core::Database &db = m_ctx.db();
        const auto colonne = db.Seleziona(
            u"SELECT TRIM(RF.RDB$RELATION_NAME), TRIM(RF.RDB$FIELD_NAME), F.RDB$FIELD_TYPE,"
            " COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF"
            " JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE"
            " WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"_qs);
        for (int r = 0; r < colonne.ContaRighe(); ++r)
            m_colonne[colonne.valore(r, 0).toString()][colonne.valore(r, 1).toString()] = Colonna{
                colonne.valore(r, 2).toInt(), colonne.valore(r, 3).toInt()};
        const auto indici = db.Seleziona(u"SELECT TRIM(RDB$RELATION_NAME), TRIM(RDB$INDEX_NAME) FROM RDB$INDICES"
                                         " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"_qs);
        for (int r = 0; r < indici.ContaRighe(); ++r)
            m_indici[indici.valore(r, 0).toString()].insert(indici.valore(r, 1).toString());
    } catch (const core::fb::Error &) {
        // Each probe then reads the catalogue on its own, and a read that fails there
        // stops the step.
        m_fallito = true;
    }
    return !m_fallito;
}

bool SchemaAvvio::Diretto(const QString &tabella) { return !Letto() || m_cambiate.contains(tabella); }

bool SchemaAvvio::MancaTabella(const QString &tabella)
{
    if (Diretto(tabella))
        return m_ctx.MancaTabella(tabella);
    if (m_colonne.contains(tabella))
        return false;
    Cambiata(tabella);
    return true;
}

bool SchemaAvvio::MancaColonna(const QString &tabella, const QString &colonna)
{
    if (Diretto(tabella))
        return m_ctx.MancaColonna(tabella, colonna);
    const auto t = m_colonne.constFind(tabella);
    if (t == m_colonne.cend() || t->contains(colonna))
        return false;
    Cambiata(tabella);
    return true;
}

bool SchemaAvvio::MancaIndice(const QString &tabella, const QString &indice)
{
    if (Diretto(tabella))
        return m_ctx.MancaIndice(tabella, indice);
    if (!m_colonne.contains(tabella) || m_indici.value(tabella).contains(indice))
        return false;
    Cambiata(tabella);
    return true;
}

int SchemaAvvio::LunghezzaVarchar(const QString &tabella, const QString &colonna)
{
    constexpr int kVarchar = 37;
    if (Diretto(tabella))
        return m_ctx.Lunghezza(tabella, colonna);
    const Colonna c = m_colonne.value(tabella).value(colonna);
    return c.tipo == kVarchar ? c.lunghezza : 0;
}

int SchemaAvvio::TipoColonna(const QString &tabella, const QString &colonna)
{
    if (!Diretto(tabella))
        return m_colonne.value(tabella).value(colonna).tipo;
    const auto tipo = m_ctx.db().Seleziona(ComandoSql::ConParametri(
        u"SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F"
        " ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = ? AND RF.RDB$FIELD_NAME = ?"_qs,
        {tabella, colonna}));
    return tipo.ContaRighe() == 1 ? tipo.valore(0, 0).toInt() : 0;
}

bool SchemaAvvio::AggiungiCampo(const QString &tabella, const QString &colonna, const QString &tipo,
                                const Riempimento &riempimento)
{
    return MancaColonna(tabella, colonna) && m_ctx.AggiungiCampo(tabella, colonna, tipo, riempimento);
}

bool SchemaAvvio::AggiungiCampi(const QString &tabella, const QList<CampoNuovo> &campi, const QString &prefisso)
{
    return !campi.isEmpty() && MancaColonna(tabella, campi.first().nome)
        && shell::AggiungiCampi(m_ctx, tabella, campi, prefisso);
}

bool SchemaAvvio::CreaTabella(const QString &tabella, const QString &create, std::initializer_list<IndiceNuovo> indici)
{
    bool completa = !MancaTabella(tabella);
    for (const IndiceNuovo &i : indici)
        completa = completa && !MancaIndice(tabella, QString::fromUtf16(i.nome));
    if (completa)
        return true;
    Cambiata(tabella);
    return CreaTabellaConIndici(m_ctx, tabella, create, indici);
}

bool SchemaAvvio::AllargaVarchar(const QString &tabella, const QString &colonna, int da, int a)
{
    if (LunghezzaVarchar(tabella, colonna) != da)
        return false;
    Cambiata(tabella);
    return m_ctx.EseguiMuto(u"ALTER TABLE "_qs + tabella + u" ALTER "_qs + colonna + u" TYPE VARCHAR("_qs
                            + QString::number(a) + u')');
}

namespace {

// An outcome of another area's schema item as one line of the collected errors.
void Riporta(ContestoAggiornamento &ctx, const core::Esito &esito)
{
    if (esito)
        return;
    QString dettagli = esito.dettagli;
    dettagli.replace(u'\n', u"; "_qs);
    ctx.AggiungiErrore(esito.messaggio + u" : "_qs, dettagli);
}

// A key of our own (core::CreaChiavePropria), checked again at every start: duplicates
// go to the upgrade log as one line, errors as errors.
void ChiaveUnivocaPropria(ContestoAggiornamento &ctx, SchemaAvvio &schema, const core::ChiavePropria &chiave)
{
    // The catalogue read once spares the probes of a unique index already there.
    if (!schema.EsisteTabella(chiave.tabella) || (!chiave.primaria && !schema.MancaIndice(chiave.tabella, chiave.nome)))
        return;
    const core::EsitoChiavePropria r = core::CreaChiavePropria(ctx.db(), chiave);
    if (!r.esito.sql.isEmpty())
        schema.Cambiata(chiave.tabella);
    if (r.esito)
        return;
    const QString prefisso = (chiave.primaria ? u"Errori occorsi durante la creazione della chiave primaria "_qs
                                              : u"Errori occorsi durante la creazione dell'indice "_qs)
        + chiave.nome + u" : "_qs;
    if (!r.doppi.isEmpty())
        ctx.AggiungiRiga(prefisso + chiave.doppi + u": "_qs + r.doppi.join(u"; "_qs));
    else
        ctx.AggiungiErrore(prefisso, r.esito.dettagli);
}

// The keys of our own: one invoice per number and year; one lock per record (two workstations can both pass the test
// before inserting, and the index refuses the second); one exam or questionnaire row per
// visit; one agenda entry per code (the highest code plus one is retried on a violation).
void ChiaviProprie(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    ChiaveUnivocaPropria(ctx, schema,
                         {u"TABELLA_LOCK"_qs, {u"TABELLA"_qs, u"CODICE"_qs}, u"UNQ_TABELLA_LOCK_TABELLA_CODICE"_qs,
                          false, u"record bloccati da più utenti"_qs, u"LIST(TRIM(UTENTE), ', ')"_qs, {}});
    // One invoice per number and year across every company: two workstations registering
    // the same number cannot both succeed.
    ChiaveUnivocaPropria(ctx, schema,
                         {u"AZ_FATT"_qs, {u"NUM_FAT"_qs, u"ANN_FAT"_qs}, u"UNQ_AZ_FATT_NUMERO_ANNO"_qs, false,
                          u"fatture con lo stesso numero ed anno (NUM_FAT ANN_FAT)"_qs,
                          u"'aziende ' || LIST(COD_AZI, ', ')"_qs, {}});
    for (const QString &tabella : {u"VIS_AUDIO"_qs, u"VIS_SPIRO"_qs})
        ChiaveUnivocaPropria(ctx, schema,
                             {tabella, {u"COD_VIS"_qs, u"COD_AZI"_qs}, u"PK_"_qs + tabella, true,
                              u"visite con più righe (COD_VIS COD_AZI)"_qs, {}, {}});
    // The display-screen table has nullable key columns: a unique index, not a primary key.
    ChiaveUnivocaPropria(ctx, schema,
                         {u"VIS_QUE_VDT"_qs, {u"COD_VIS"_qs, u"COD_AZI"_qs}, u"UNQ_VIS_QUE_VDT_VISITA"_qs, false,
                          u"visite con più righe (COD_VIS COD_AZI)"_qs, {}, {}});
    for (const auto &[tabella, colonna] : {std::pair{u"RUBRICA"_qs, u"COD_RUB"_qs}, std::pair{u"NOTE"_qs, u"COD_NOT"_qs},
                                          std::pair{u"NOTE_GENERICHE"_qs, u"COD_NOT"_qs}})
        ChiaveUnivocaPropria(ctx, schema,
                             {tabella, {colonna}, u"PK_"_qs + tabella, true,
                              u"codici con più righe ("_qs + colonna + u')', u"COUNT(*) || ' righe'"_qs, {}});
}

// The list that step 1.1.4 could not load because its file was missing.
void MalattieProfessionaliRinviate(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    const QString tabella = u"MAL_PROF_DM_11_12_2011"_qs;
    const QString percorso = PercorsoMalattieProfessionali();
    if (schema.MancaTabella(tabella) || !QFile::exists(percorso))
        return;
    if (ctx.ContaRighe(u"SELECT FIRST 1 IDENT FROM MAL_PROF_DM_11_12_2011"_qs) != 0)
        return;
    CompletaElencoMalattieProfessionali(ctx, percorso);
}

// Older databases number these keys with a trigger that overwrites any key given, so an
// import or the main site could not keep its own: each is rewritten in the guarded form
// where its table exists. A trigger already in that form is left alone (this runs at every
// start), and one the exchange has switched off stays off.
void TriggerChiaveCondizionati(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    static const TriggerChiave triggers[] = {
        {u"GEN_COD_AZIENDA"_qs, u"AZIENDE"_qs, u"COD_AZI"_qs, u"GEN_AZIENDA"_qs},
        {u"GEN_COD_REPARTO"_qs, u"REPARTI"_qs, u"COD_REP"_qs, u"GEN_REPARTO"_qs},
        {u"GEN_COD_AZI_STAB"_qs, u"AZ_STABILIMENTI"_qs, u"COD_STA"_qs, u"GEN_AZ_STABILIMENTI"_qs},
        {u"GEN_COD_ENTI"_qs, u"ENTI"_qs, u"COD_ENT"_qs, u"GEN_ENTI"_qs},
        {u"GEN_COD_REFERENTI"_qs, u"REFERENTI"_qs, u"COD_REF"_qs, u"GEN_REFERENTI"_qs},
    };
    struct Stato {
        QString corpo;
        bool attivo = true;
    };
    QHash<QString, Stato> stati;
    try {
        const auto righe = ctx.db().Seleziona(
            u"SELECT TRIM(RDB$TRIGGER_NAME), RDB$TRIGGER_SOURCE, COALESCE(RDB$TRIGGER_INACTIVE, 0) FROM RDB$TRIGGERS"
            " WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$TRIGGER_NAME STARTING WITH 'GEN_COD_'"_qs);
        for (int r = 0; r < righe.ContaRighe(); ++r)
            stati.insert(righe.valore(r, 0).toString(),
                         Stato{righe.valore(r, 1).toString().simplified(), righe.valore(r, 2).toInt() == 0});
    } catch (const core::fb::Error &e) {
        // Without the catalogue every trigger is rewritten, active.
        qCWarning(registroAggiornamento).noquote() << "Trigger delle chiavi non letti:" << e.messaggio();
        stati.clear();
    }
    for (const TriggerChiave &t : triggers) {
        if (!schema.EsisteTabella(t.tabella))
            continue;
        const auto stato = stati.constFind(t.trigger);
        const bool attivo = stato == stati.cend() || stato->attivo;
        if (stato != stati.cend() && stato->corpo.compare(t.Corpo(), Qt::CaseInsensitive) == 0)
            continue;
        (void)ctx.Esegui(t.Istruzione(attivo),
                         u"Errori occorsi durante la riscrittura del trigger "_qs + t.trigger + u" : "_qs);
    }
}

// The countries come with codes of their own (the new-archive list, the upgrade's
// additions), which the generator numbering new countries must stay above: otherwise a
// country added later meets a code already taken.
void GeneratoreNazioni(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    if (!schema.EsisteTabella(u"NAZIONI"_qs))
        return;
    try {
        core::Database &db = ctx.db();
        if (!core::EsisteGeneratore(db, u"GEN_NAZIONI"_qs))
            return;
        const auto righe = db.Seleziona(
            u"SELECT GEN_ID(GEN_NAZIONI, 0), (SELECT MAX(COD_NAZ) FROM NAZIONI) FROM RDB$DATABASE"_qs);
        const qint64 passo = righe.valore(0, 1).toInt64() - righe.valore(0, 0).toInt64();
        if (passo > 0)
            (void)db.Esegui(core::ComandoSql(u"SELECT GEN_ID(GEN_NAZIONI, CAST("_qs)
                                .Parametro(int(passo))
                                .Testo(u" AS INTEGER)) FROM RDB$DATABASE"_qs));
    } catch (const core::fb::Error &e) {
        ctx.AggiungiErrore(u"Errori occorsi durante l'allineamento del generatore GEN_NAZIONI : "_qs, e.messaggio());
    }
}

} // namespace

void AggiornamentoAvvio_Altri(ContestoAggiornamento &ctx, SchemaAvvio &schema)
{
    core::Database &db = ctx.db();
    if (schema.MancaColonna(u"UTENTI"_qs, QString::fromUtf16(core::ColonnaHashPassword)))
        Riporta(ctx, core::AggiungiColonnaHashPassword(db));
    if (schema.MancaColonna(u"TABELLE"_qs, QString::fromUtf16(core::ColonnaRadiazioniIonizzanti)))
        Riporta(ctx, core::AggiungiColonnaRadiazioniIonizzanti(db));
    if (schema.MancaIndice(u"TABELLE"_qs, QString::fromUtf16(core::IndiceUnivocoTabelle)))
        Riporta(ctx, core::CreaIndiceUnivocoTabelle(db));
    // A lock names the workstation and process that hold it, so that a lock left by a
    // program that died can be told from one held elsewhere by the same user.
    if (schema.EsisteTabella(u"TABELLA_LOCK"_qs) && schema.MancaColonna(u"TABELLA_LOCK"_qs, u"POSTAZIONE"_qs))
        (void)ctx.AggiungiCampo(u"TABELLA_LOCK"_qs, u"POSTAZIONE"_qs, u"VARCHAR(100)"_qs);
    ChiaviProprie(ctx, schema);
    MalattieProfessionaliRinviate(ctx, schema);
    // The companies' portal password is kept encrypted with the installation's key file:
    // the cipher text needs more room than the clear text had.
    if (!schema.MancaColonna(u"AZIENDE"_qs, u"POR_PSW"_qs)
        && schema.LunghezzaVarchar(u"AZIENDE"_qs, u"POR_PSW"_qs) < 200)
        Riporta(ctx, core::AllargaColonnaSeCorta(db, u"AZIENDE"_qs, u"POR_PSW"_qs, 200));
    // So are the e-mail passwords of SETTING_EMAIL.
    for (const QString &colonna : {u"PASSWOR"_qs, u"PASSWOR_IMAP"_qs})
        if (!schema.MancaColonna(u"SETTING_EMAIL"_qs, colonna)
            && schema.LunghezzaVarchar(u"SETTING_EMAIL"_qs, colonna) < 200)
            Riporta(ctx, core::AllargaColonnaSeCorta(db, u"SETTING_EMAIL"_qs, colonna, 200));
    // The fiscal-code decoder looks birthplaces up by cadastral code.
    if (schema.EsisteTabella(u"COMUNI"_qs) && schema.MancaIndice(u"COMUNI"_qs, u"IDX_COMUNI_COD_BEL"_qs))
        (void)ctx.Esegui(u"CREATE INDEX IDX_COMUNI_COD_BEL ON COMUNI (COD_BEL)"_qs,
                         u"Errori occorsi durante la creazione dell'indice IDX_COMUNI_COD_BEL : "_qs);
    // The head count of every company and the employee lists of a company find the
    // employees by company.
    if (schema.EsisteTabella(u"DIPENDENTI"_qs) && schema.MancaIndice(u"DIPENDENTI"_qs, u"IDX_DIP_COD_AZI"_qs))
        (void)ctx.Esegui(u"CREATE INDEX IDX_DIP_COD_AZI ON DIPENDENTI (COD_AZI)"_qs,
                         u"Errori occorsi durante la creazione dell'indice IDX_DIP_COD_AZI : "_qs);
    // The data check before the health report finds each employee's latest medical visit
    // of a period; the history's primary key already leads with its employee and company.
    if (schema.EsisteTabella(u"VISITE"_qs) && schema.MancaIndice(u"VISITE"_qs, u"IDX_VIS_DIP_ESA_DAT"_qs))
        (void)ctx.Esegui(u"CREATE INDEX IDX_VIS_DIP_ESA_DAT ON VISITE (COD_DIP, COD_ESA, DAT_VIS)"_qs,
                         u"Errori occorsi durante la creazione dell'indice IDX_VIS_DIP_ESA_DAT : "_qs);
    GeneratoreNazioni(ctx, schema);
    // The transmission progressive of the electronic invoices, which names their files.
    (void)ctx.CreaGeneratore(u"GEN_PROG_INVIO_FE"_qs, -1,
                             u"Errori occorsi durante la creazione della sequenza GEN_PROG_INVIO_FE"_qs, {});
    // The mark of the one-shot pregnancy clean-up: empty until it has run.
    if (schema.EsisteTabella(u"FILEUTEN"_qs) && schema.MancaColonna(u"FILEUTEN"_qs, u"BON_GRA"_qs))
        Riporta(ctx, core::AggiungiColonnaSeManca(db, u"FILEUTEN"_qs, u"BON_GRA"_qs, u"CHAR(1)"_qs));
}

void AggiornamentoAvvio(ContestoAggiornamento &ctx)
{
    SchemaAvvio schema(ctx);
    AggiornamentoAvvio_Impostazioni(ctx, schema);
    AggiornamentoAvvio_Aziende(ctx, schema);
    AggiornamentoAvvio_Preventivi(ctx, schema);
    AggiornamentoAvvio_Email(ctx, schema);
    AggiornamentoAvvio_Altri(ctx, schema);
    TriggerChiaveCondizionati(ctx, schema);
}

} // namespace vorkan::shell
