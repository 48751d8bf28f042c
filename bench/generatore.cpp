/*
 * Makes a practice database in two stages: the application's own new-archive routine creates the
 * file, then a fill step writes the reference entries and the companies into it. GeneraArchivio
 * drives the sequence and reports through Esito; the helpers for the benchmarks turn employee
 * totals into counts per level and throw instead. Input, place lists and password are settled
 * before the file is created, so a failure there leaves nothing behind. Forced writes stay off
 * during the fill and are turned on by gfix once the filling connection is gone.
 */
#include "bench/generatore.h"

#include "bench/generatore_interno.h"

#include "core/codes/tabelle.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/files/impostazioni.h"
#include "core/files/luoghi.h"
#include "shell/upgrade/nuovoarchivio.h"

#include <QFileInfo>
#include <QProcess>

#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace vorkan::bench {

namespace {

// Letters and digits that cannot be taken for one another.
constexpr char kAlfabeto[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
constexpr int kLunghezzaPassword = 12;

// A password from the system's random source, each character equally likely.
std::optional<QString> NuovaPassword()
{
    // The array's size includes the terminating zero, which must not be drawn: 57 symbols remain.
    constexpr int simboli = int(sizeof(kAlfabeto)) - 1;
    // The largest multiple of 57 that fits in a byte's 256 values: 256 % 57 is 28, so the limit is
    // 228 and each symbol is reached by exactly four byte values.
    constexpr int limite = 256 - 256 % simboli;
    QString password;
    while (password.size() < kLunghezzaPassword) {
        unsigned char byte = 0;
        if (RAND_bytes(&byte, 1) != 1)
            return std::nullopt;
        // Bytes from 228 to 255 are dropped and drawn again. Taking them modulo 57 would give the
        // first 28 symbols a fifth chance.
        if (byte < limite)
            password += QLatin1Char(kAlfabeto[byte % simboli]);
    }
    return password;
}

} // namespace

core::Esito ImpostaScrittureForzate(const QString &file, bool forzate)
{
    QProcess gfix;
    gfix.start(u"gfix"_qs, {u"-write"_qs, forzate ? u"sync"_qs : u"async"_qs, u"-user"_qs, u"SYSDBA"_qs, file});
    // Waits up to five minutes. The result is false also when gfix could not be started, and then
    // the details come from QProcess rather than from the tool's error output.
    const bool finito = gfix.waitForFinished(5 * 60 * 1000);
    if (finito && gfix.exitStatus() == QProcess::NormalExit && gfix.exitCode() == 0)
        return core::Esito::riuscito();
    return core::Esito::fallito(u"Impossibile impostare la scrittura forzata dell'archivio con gfix."_qs,
                                finito ? QString::fromLocal8Bit(gfix.readAllStandardError()).trimmed()
                                       : gfix.errorString());
}

namespace {

// Fills an archive that already exists at file. The connection is local to this function, so it is
// gone before the caller runs gfix on the same file.
core::Esito Riempi(const OpzioniGeneratore &opzioni, const QDate &riferimento, const core::LuoghiDiRiferimento &luoghi,
                   const QString &file)
{
    core::Database db;
    core::fb::ParametriConnessione p;
    p.database = file;
    db.SetParametri(p);
    if (core::Esito aperto = db.Open(); !aperto)
        return aperto;
    try {
        generazione::Generazione g(db, opzioni, riferimento, luoghi);
        // The entries go into the shared generation state before the loop, because GeneraAzienda
        // gets nothing but that state and the company's index.
        g.voci = generazione::InserisciVociPratica(db, g.caso, g.luoghi);
        for (int i = 0; i < opzioni.aziende; ++i)
            generazione::GeneraAzienda(g, i);
    } catch (const generazione::Fallimento &f) {
        return core::Esito::fallito(f.messaggio, f.dettagli);
    } catch (const core::fb::Error &e) {
        return core::Esito::fallito(u"Errore del database durante la generazione dell'archivio."_qs, e.messaggio());
    }
    return core::Esito::riuscito();
}

} // namespace

QString CartellaSchemaRepository() { return QStringLiteral(VORKAN_SCHEMA_BASE); }
QString CartellaDatiRepository() { return QStringLiteral(VORKAN_DATA_DIR); }
QString CartellaPrototipiPredefiniti() { return QStringLiteral(VORKAN_PROTOTIPI_PREDEFINITI); }

ArchivioGenerato GeneraArchivioOEccezione(const OpzioniGeneratore &opzioni)
{
    ArchivioGenerato archivio;
    if (const core::Esito e = GeneraArchivio(opzioni, archivio); !e)
        throw std::runtime_error((e.messaggio + u' ' + e.dettagli).toStdString());
    return archivio;
}

OpzioniGeneratore GeneraArchivioUnaAzienda(const QString &file, const QDate &riferimento, int dipendenti, int perReparto,
                                           int visite)
{
    OpzioniGeneratore o;
    o.file = file;
    o.riferimento = riferimento;
    o.aziende = 1;
    // Both divisions round down, so the total can fall short of the request: 95 employees at 10
    // per department give 9 departments of 10, which is 90. perReparto must not be zero.
    o.repartiPerAzienda = std::max(1, dipendenti / perReparto);
    o.dipendentiPerReparto = std::max(1, dipendenti / o.repartiPerAzienda);
    o.visitePerDipendente = visite;
    GeneraArchivioOEccezione(o);
    return o;
}

OpzioniGeneratore GeneraArchivioAziende(const QString &file, const QDate &riferimento, int aziende, int reparti,
                                        int dipendenti, int visite)
{
    OpzioniGeneratore o;
    o.file = file;
    o.riferimento = riferimento;
    o.aziende = aziende;
    o.repartiPerAzienda = reparti;
    // Rounds down too: 1000 employees over 30 companies of 4 departments give 8 each, 960 in all.
    // With fewer employees than departments, each department still gets one.
    o.dipendentiPerReparto = std::max(1, dipendenti / (aziende * reparti));
    o.visitePerDipendente = visite;
    GeneraArchivioOEccezione(o);
    return o;
}

int PrimaAzienda(core::Database &db)
{
    return int(db.Seleziona(u"SELECT FIRST 1 COD_AZI FROM AZIENDE"_qs).valore(0, 0).toInt64());
}

int VoceTabella(core::Database &db, core::TipoTabella tipo, const QString &descrizione)
{
    core::TR_Tabelle voce(core::tstrInsert, tipo, &db);
    const std::optional<int> codice = voce.CercaOInserisci(descrizione);
    if (!codice)
        throw std::runtime_error(voce.GetUltimoErrore().toStdString());
    return *codice;
}

core::Esito GeneraArchivio(const OpzioniGeneratore &opzioni, ArchivioGenerato &archivio)
{
    const QFileInfo info(opzioni.file);
    if (info.exists())
        return core::Esito::fallito(u"Il file "_qs + opzioni.file + u" esiste già: non è stato scritto nulla."_qs);
    // The path is rebuilt below from the base name plus .fdb, so another suffix would put the
    // archive at a different path from the one checked here. The comparison is case-sensitive.
    if (info.suffix() != u"fdb"_qs)
        return core::Esito::fallito(u"Il file "_qs + opzioni.file + u" deve avere l'estensione .fdb."_qs);
    for (int numero :
         {opzioni.aziende, opzioni.repartiPerAzienda, opzioni.dipendentiPerReparto, opzioni.visitePerDipendente}) {
        if (numero < 1)
            return core::Esito::fallito(u"Ogni numero dell'archivio deve essere positivo."_qs);
    }
    // The places are read before anything is made: a damaged list makes no file.
    core::LuoghiDiRiferimento luoghi;
    if (core::Esito letti = core::LeggiLuoghiDiRiferimento(opzioni.cartellaDati, luoghi); !letti)
        return letti;
    const std::optional<QString> password = NuovaPassword();
    if (!password)
        return core::Esito::fallito(u"Impossibile generare la password dell'amministratore."_qs);

    shell::DatiNuovoArchivio dati;
    dati.nome = info.completeBaseName();
    dati.cartella = core::AggiungiBackslash(info.absolutePath());
    dati.titolare = QString::fromUtf16(TitolareDemo);
    dati.amministratore = QString::fromUtf16(AmministratoreDemo);
    dati.password = dati.conferma = *password;
    dati.cartellaSchema = opzioni.cartellaSchema;
    dati.cartellaDati = opzioni.cartellaDati;
    dati.installazione = opzioni.installazione;
    dati.forcedWrites = false;
    if (core::Esito creato = shell::CreaNuovoArchivio(dati); !creato)
        return creato;

    const QString file = dati.cartella + dati.nome + u".fdb"_qs;
    const QDate riferimento = opzioni.riferimento.isValid() ? opzioni.riferimento : QDate::currentDate();
    core::Esito riempito = Riempi(opzioni, riferimento, luoghi, file);
    if (riempito)
        // As a practice archive keeps them; it is made and filled without, many times faster.
        riempito = ImpostaScrittureForzate(file, true);
    if (!riempito) {
        // Removing is right only because the file was found not to exist at the start: what is
        // deleted here is the archive this call made.
        QFile::remove(file);
        return core::Esito::fallito(u"Errori occorsi durante la generazione dell'archivio "_qs + file + u":\r\n"_qs
                                        + riempito.messaggio,
                                    riempito.dettagli);
    }
    archivio = {file, dati.amministratore, *password};
    return core::Esito::riuscito();
}

} // namespace vorkan::bench
