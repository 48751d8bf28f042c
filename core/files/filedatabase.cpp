/*
 * Lists the .fdb files of the database folder, maps a shown name back to its real file name, and
 * reads the companies held in another database file. Both company queries go through
 * AziendeDelFile, which opens its own connection for the call and closes it before returning.
 * Instrument files take a separate path: ApriDatabaseStrumento delegates to whatever reader was
 * registered before, and reports the Access message while there is none.
 */
#include "core/files/filedatabase.h"

#include "core/base/notificatore.h"
#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"

#include <QDir>

namespace vorkan::core {

namespace {

const QString kAccess = u"Funzione non disponibile su questa piattaforma: Microsoft Access."_qs;

// A plain pointer that nothing here deletes, so the registered object must outlive its use or be
// replaced with nullptr first.
LettoreDatabaseStrumento *lettoreDatabaseStrumento = nullptr;

Esito AziendeDelFile(const QString &file, const ComandoSql &comando, QList<AziendaDatabase> &elenco)
{
    elenco.clear();
    Database db;
    // Server, user and other settings come from the data module when it exists; only the database
    // path is replaced, on a local copy.
    fb::ParametriConnessione p = DM_Ostrel ? DM_Ostrel->IBDB_Ostrel.Parametri() : fb::ParametriConnessione();
    p.database = file;
    db.SetParametri(p);
    if (Esito e = db.Open(); !e)
        return e;
    try {
        const fb::ResultSet rs = db.Seleziona(comando);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            elenco.append({rs.valore(i, 0).toString(), rs.valore(i, 1).toInt()});
    } catch (const fb::Error &e) {
        // Rows read before the error are dropped, so a failed call leaves an empty list and not a
        // partial one.
        elenco.clear();
        db.Close();
        return Esito::fallito(e.messaggio(), {}, comando.Letterale());
    }
    db.Close();
    return Esito::riuscito();
}

} // namespace

QList<FileDatabase> ElencaFileDatabase()
{
    QList<FileDatabase> elenco;
    const QDir cartella(GetCartellaDatabase());
    for (const QFileInfo &fi : cartella.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        if (fi.suffix().compare(u"fdb"_qs, Qt::CaseInsensitive) == 0)
            elenco.append({fi.completeBaseName(), fi.fileName()});
    }
    return elenco;
}

QString GetNomeFileDatabase(const QString &nome)
{
    // Names differing only in case can coexist on a case-sensitive disk: with studio.fdb and
    // Studio.fdb present, "Studio" must give Studio.fdb whichever is listed first.
    const QList<FileDatabase> elenco = ElencaFileDatabase();
    // The exact name first, then any case of it.
    for (const FileDatabase &f : elenco) {
        if (f.nome == nome)
            return f.file;
    }
    for (const FileDatabase &f : elenco) {
        if (f.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return f.file;
    }
    return {};
}

Esito ElencoAziendeDatabase(const QString &file, QList<AziendaDatabase> &elenco)
{
    return AziendeDelFile(file, u"SELECT NOM_AZI, COD_AZI FROM AZIENDE ORDER BY NOM_AZI"_qs, elenco);
}

Esito AziendeModificateDopoEsportazione(const QString &file, QList<AziendaDatabase> &elenco)
{
    // The comparison is >=, so a change at the very moment of the last export counts. With no row
    // in EXPORT, MAX gives NULL, no comparison is true and the list comes back empty.
    return AziendeDelFile(
        file,
        u"SELECT NOM_AZI, COD_AZI FROM AZIENDE WHERE AZIENDE.LAST_MODIFIED >= (SELECT MAX(DAT_EXP) FROM EXPORT) "
        "OR EXISTS (SELECT * FROM REPARTI WHERE REPARTI.COD_AZI = AZIENDE.COD_AZI AND REPARTI.LAST_MODIFIED >= "
        "(SELECT MAX(DAT_EXP) FROM EXPORT)) "
        "OR EXISTS (SELECT * FROM DIPENDENTI WHERE DIPENDENTI.COD_AZI = AZIENDE.COD_AZI AND "
        "DIPENDENTI.LAST_MODIFIED >= (SELECT MAX(DAT_EXP) FROM EXPORT)) "
        "OR EXISTS (SELECT * FROM VISITE WHERE VISITE.COD_AZI = AZIENDE.COD_AZI AND VISITE.LAST_MODIFIED >= "
        "(SELECT MAX(DAT_EXP) FROM EXPORT))"_qs,
        elenco);
}

Esito ApriConnessioneAccess(const QString &)
{
    MostraMessaggio(kAccess, {mbOk}, TipoMessaggio::Errore);
    return Esito::fallito(kAccess);
}

Esito ApriAudiometriaAccess(const QString &, const QDate &)
{
    MostraMessaggio(kAccess, {mbOk}, TipoMessaggio::Errore);
    return Esito::fallito(kAccess);
}

void RegistraLettoreDatabaseStrumento(LettoreDatabaseStrumento *implementazione)
{
    lettoreDatabaseStrumento = implementazione;
}

LettoreDatabaseStrumento *GetLettoreDatabaseStrumento() { return lettoreDatabaseStrumento; }

std::unique_ptr<DatabaseStrumento> ApriDatabaseStrumento(const QString &file, QString &errore)
{
    errore.clear();
    if (!lettoreDatabaseStrumento) {
        errore = kAccess;
        return nullptr;
    }
    std::unique_ptr<DatabaseStrumento> db = lettoreDatabaseStrumento->Apri(file, errore);
    // The reader's own reason wins; the generic text only fills in when it gave none.
    if (!db && errore.isEmpty())
        errore = u"Impossibile aprire il file %1"_qs.arg(file);
    return db;
}

} // namespace vorkan::core
