/*
 * Builds a new practice database in a single call, with one connection carrying it from empty file
 * to finished state. The reference files are read first, so a bad one is reported while nothing
 * exists on disk yet. Then the base schema, the place lists and the base rows go in, because the
 * upgrade chain reads and fills rows that must already be there. The version reached by the chain
 * decides whether the last seed rows are written. Failures after creation pass through one lambda
 * that closes and deletes the file.
 */
#include "shell/upgrade/nuovodatabase.h"

#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/files/luoghi.h"
#include "records/settings/personalizzazioni.h"
#include "shell/upgrade/aggiornamenti.h"
#include "shell/upgrade/elenchi_riferimento.h"
#include "shell/upgrade/schemabase.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace vorkan::shell {

using core::ComandoSql;
using core::Esito;

namespace {

// The base-release rows of the practice.
void InserisciRigheBase(core::Database &db, const QString &nomeStudio)
{
    (void)db.Esegui(ComandoSql::ConParametri(u"INSERT INTO FILEUTEN (NOM_UTE) VALUES (?)"_qs, {nomeStudio}));
    (void)db.Esegui(
        u"INSERT INTO PERSONALIZZAZIONI (GESTISCI_IMC, DEFAULT_IDONEITA, STAMPA_PROTEZIONI_VUOTE, GES_AUDIOMETRIA,"
        " GES_RITENUTA_ACCONTO, DEF_FIN_IDONEITA, PATH_DIP_IN_AZI, DES_VAL_CON, DEFAULT_MEZ_TRA_IDO, IS_RSM)"
        " VALUES ('N', 'N', 'N', 'N', 'N', 'N', 'N', '', '', 'N')"_qs);
}

// The one e-mail settings row, blank until the practice fills it in.
void InserisciImpostazioniEmail(core::Database &db)
{
    // A row already present is kept, so this adds one only to an empty table.
    if (db.Seleziona(u"SELECT FIRST 1 NOM_MIT FROM SETTING_EMAIL"_qs).ContaRighe() > 0)
        return;
    (void)db.Esegui(
        u"INSERT INTO SETTING_EMAIL (NOM_MIT, EMA_MIT, UTENTE, PASSWOR, TIP_AUT, SV_SMTP, PO_SMTP,"
        " USA_SSL, USA_ELH, MOD_EML_DIP, MOD_EML_AZI) VALUES ('', '', '', '', 0, '', 25, 'N', 'N', 'N', 'N')"_qs);
}

// The practice settings take the values the upgrade gives the columns it adds, and the
// default normal findings get their single row.
Esito CompletaImpostazioni(core::Database &db)
{
    // A failed load covers the case where the settings are not a single row, and GetCorrente is
    // dereferenced only after the load has succeeded.
    records::TRL_Personalizzazioni lista(&db);
    if (!lista.Carica())
        return Esito::fallito(records::MessaggioPersonalizzazioniNonUnivoche, lista.GetUltimoErrore());
    records::TR_Personalizzazioni &impostazioni = *lista.GetCorrente();
    impostazioni.ImpostaValoriIniziali();
    // A new practice bills from invoice 1 of this year.
    impostazioni.SetNUM_FAT(1);
    impostazioni.SetANN_FAT(qint16(core::Oggi().year()));
    if (!impostazioni.SalvaModifiche())
        return Esito::fallito(u"Impossibile scrivere le impostazioni dello studio."_qs, impostazioni.GetUltimoErrore());
    // COUNT(*) yields one row even on an empty table, so cell (0, 0) is there to read.
    if (db.Seleziona(u"SELECT COUNT(*) FROM NORMOPATOLOGIE"_qs).valore(0, 0).toInt() == 0)
        (void)db.Esegui(u"INSERT INTO NORMOPATOLOGIE DEFAULT VALUES"_qs);
    return Esito::riuscito();
}

} // namespace

Esito CreaNuovoDatabase(const QString &percorso, const OpzioniNuovoDatabase &opzioni, QStringList *tempi)
{
    // Every reference list is read before the file is made.
    core::LuoghiDiRiferimento luoghi;
    if (Esito letti = core::LeggiLuoghiDiRiferimento(opzioni.cartellaDati, luoghi); !letti)
        return letti;
    const QString ateco = QDir(opzioni.cartellaDati).filePath(QString::fromUtf16(FileAteco));
    QString errore;
    // The list itself is dropped, since the chain reads the file again. The check matters because
    // Ateco() in step 1.1.4 only logs an unreadable file and goes on, which would leave the new
    // database without its codes.
    if (!LeggiAteco(ateco, errore))
        return Esito::fallito(errore);
    // This also protects the cleanup below: as nothing was at this path before, the file that
    // abbandona deletes is the one made here.
    if (QFile::exists(percorso))
        return Esito::fallito(u"Il file "_qs + percorso + u" esiste già."_qs);

    core::Database db;
    core::fb::ParametriConnessione parametri;
    parametri.database = percorso;
    parametri.charset = core::fb::Charset::Utf8;
    parametri.forcedWrites = opzioni.forcedWrites;
    db.SetParametri(parametri);
    db.SetCharsetAutomatico(false);
    if (Esito creato = db.Create(); !creato)
        return creato;

    // Closes before deleting, as an open connection can keep the file from being removed, and
    // hands the result back so callers can return it in one statement.
    const auto abbandona = [&](Esito esito) {
        db.Close();
        QFile::remove(percorso);
        return esito;
    };
    if (Esito schema = EseguiSchemaBase(db, opzioni.cartellaSchema); !schema)
        return abbandona(schema);
    if (Esito righe = core::InserisciLuoghiDiRiferimento(db, luoghi); !righe)
        return abbandona(righe);
    try {
        InserisciRigheBase(db, opzioni.nomeStudio);
    } catch (const core::fb::Error &e) {
        return abbandona(Esito::fallito(u"Impossibile scrivere le righe di base."_qs, e.messaggio()));
    }

    // The chain reads ATECO from the same folder as the places.
    const QString atecoPrima = PercorsoAteco();
    const QString malattie = PercorsoMalattieProfessionali();
    ImpostaPercorsiElenchi(ateco, malattie);
    QStringList tempiLocali;
    try {
        EseguiAggiornamenti(tempi ? *tempi : tempiLocali, core::Adesso(), &db);
    } catch (...) {
        ImpostaPercorsiElenchi(atecoPrima, malattie);
        return abbandona(Esito::fallito(u"Aggiornamento del nuovo database interrotto."_qs));
    }
    ImpostaPercorsiElenchi(atecoPrima, malattie);
    const VersioneDB versione = LeggiVersioneDB(db);
    // The chain gives no result here, so the version it reached is the test that it ran to its
    // end.
    if (versione != VersioneProgramma())
        return abbandona(Esito::fallito(u"Il nuovo database si è fermato alla versione "_qs + versione.Testo()
                                        + u" invece di "_qs + VersioneProgramma().Testo() + u'.'));
    try {
        InserisciImpostazioniEmail(db);
    } catch (const core::fb::Error &e) {
        return abbandona(Esito::fallito(u"Impossibile scrivere le impostazioni e-mail."_qs, e.messaggio()));
    }
    try {
        if (Esito impostazioni = CompletaImpostazioni(db); !impostazioni)
            return abbandona(impostazioni);
    } catch (const core::fb::Error &e) {
        return abbandona(Esito::fallito(u"Impossibile scrivere le impostazioni dello studio."_qs, e.messaggio()));
    }
    db.Close();
    return Esito::riuscito();
}

} // namespace vorkan::shell
