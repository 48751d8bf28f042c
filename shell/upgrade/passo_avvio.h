#pragma once

#include "shell/upgrade/contesto.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace vorkan::shell {

// The catalogue as the start-up step finds it, read in two queries: it runs at every
// start and on a current database every probe answers from here. A table reported
// missing something is asked about through the context's own probes from then on,
// since the step is about to change it.
class SchemaAvvio
{
public:
    explicit SchemaAvvio(ContestoAggiornamento &ctx);

    bool MancaTabella(const QString &tabella);
    bool EsisteTabella(const QString &tabella) { return !MancaTabella(tabella); }
    // False also when the table is missing.
    bool MancaColonna(const QString &tabella, const QString &colonna);
    // False also when the table is missing.
    bool MancaIndice(const QString &tabella, const QString &indice);
    // Declared length in characters of a VARCHAR column; 0 otherwise.
    int LunghezzaVarchar(const QString &tabella, const QString &colonna);
    // RDB$FIELD_TYPE of the column; 0 when it is missing. Throws fb::Error.
    int TipoColonna(const QString &tabella, const QString &colonna);

    // The context's procedures behind these probes.
    bool AggiungiCampo(const QString &tabella, const QString &colonna, const QString &tipo,
                       const Riempimento &riempimento = Riempimento::Nessuno());
    bool AggiungiCampi(const QString &tabella, const QList<CampoNuovo> &campi, const QString &prefisso = {});
    // Creates the table when missing and each missing index; true when the table exists.
    bool CreaTabella(const QString &tabella, const QString &create, std::initializer_list<IndiceNuovo> indici = {});
    // VARCHAR(da) becomes VARCHAR(a); a failure writes no line.
    bool AllargaVarchar(const QString &tabella, const QString &colonna, int da, int a);
    // The table is about to change: its later probes ask the database.
    void Cambiata(const QString &tabella) { m_cambiate.insert(tabella); }

private:
    struct Colonna {
        int tipo = 0;
        int lunghezza = 0;
    };
    bool Letto();
    bool Diretto(const QString &tabella);

    ContestoAggiornamento &m_ctx;
    bool m_letto = false;
    bool m_fallito = false;
    QHash<QString, QHash<QString, Colonna>> m_colonne;
    QHash<QString, QSet<QString>> m_indici;
    QSet<QString> m_cambiate;
};

// The items of the start-up step (AggiornamentoAvvio), in the order they run.

// Practice-setting columns, the journal's date column, exam flags, places.
void AggiornamentoAvvio_Impostazioni(ContestoAggiornamento &ctx, SchemaAvvio &schema);
// Company services and inspections, change marks, first tables, visit open/closed mark.
void AggiornamentoAvvio_Aziende(ContestoAggiornamento &ctx, SchemaAvvio &schema);
// Quotes, code-table details, export and journal tables, deadlines, visit flags.
void AggiornamentoAvvio_Preventivi(ContestoAggiornamento &ctx, SchemaAvvio &schema);
// E-mail settings and store, exam tables, wider names, the slave-operation log.
void AggiornamentoAvvio_Email(ContestoAggiornamento &ctx, SchemaAvvio &schema);
// The items other areas hand to the start-up step: password hashes, the unique indexes
// of the code and lock tables, the radiation flag, the occupational-disease list.
void AggiornamentoAvvio_Altri(ContestoAggiornamento &ctx, SchemaAvvio &schema);

// The journal table GIORNALE in its current layout (DAT_OPE a DATE), with its key and
// indexes, when missing. True when the table exists afterwards.
bool CreaTabellaGiornale(ContestoAggiornamento &ctx);

} // namespace vorkan::shell
