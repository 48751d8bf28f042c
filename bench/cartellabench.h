/*
 * Sets up a one-company archive once, then times composing each of its visits against fetching the
 * same company's rows raw. PreparaArchivio has to come first: it generates and opens the file,
 * adds the sub-records and installs the current settings. ConfrontaComposizioni then counts the
 * expected rows, prepares the raw statements on a second connection and loads the visit list, all
 * before the measured runs. Both the expected count and the raw reads follow the same table list,
 * so a table added to one side only would make them disagree.
 */
#pragma once

// The demo archive of the medical-record benchmarks: every visit made preventive and given
// the sub-records the generator does not write, and the raw reading of its rows that the
// benchmarks time as their baseline.

#include "bench/composizione.h"
#include "bench/generatore.h"
#include "bench/tabellaprova.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vorkan::bench::cartella {

inline constexpr int kVisite = 4;
// A fixed day handed to the generator, so that the archive does not depend on the day of the run.
inline const QDate kRiferimento(2025, 11, 30);

// AggiungiRighe fills each of these, and Letture and RigheAttese both walk the list. A new name
// needs a COD_AZI column, since both filter on it.
inline const char *const kSottotabelle[] = {
    "VIS_RISCHI",       "VIS_PRG_SRV_SAN", "VIS_LAV_PREC",  "VIS_ANAM_PER",  "VIS_ANAM_FAM", "VIS_ANAM_PAT",
    "VIS_VACCINAZIONI", "VIS_ALLERGIE",    "VIS_SOST_STUP", "VIS_INFORTUNI", "VIS_MAL_PRO",  "VIS_INVALIDITA",
};

// Each INSERT takes its rows from VISITE without a WHERE, so it adds one row to every visit in the
// archive. A visit ends with 20 sub-rows: 2 x 3 from the first loop, 4 x 2 from the second and 6
// single ones; 300 visits get 6,000. Meant to run once per archive, as nothing here looks for rows
// already present.
inline void AggiungiRighe(core::Database &db)
{
    using core::TipoTabella;
    const auto esegui = [&](const QString &sql) { db.Esegui(core::ComandoSql(sql)); };
    // Gives the entry's code as text, ready for the numbered places of the statements.
    const auto voce = [&](TipoTabella tipo, const QString &descrizione) {
        return QString::number(bench::VoceTabella(db, tipo, descrizione));
    };
    const QString unita = voce(TipoTabella::UnitaMisuraRischi, u"dB(A)"_qs);
    const QString annuale = voce(TipoTabella::Scadenza, u"ANNUALE"_qs);
    esegui(u"UPDATE VISITE SET TIP_VIS = 1"_qs);
    for (int i = 1; i <= 3; ++i) {
        esegui(u"INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, VAL_TEM, IDO_PRZ, NON_IDO)"
               " SELECT COD_VIS, COD_AZI, %1, %2, '85', 220, 'N', 'N' FROM VISITE"_qs.arg(
                   voce(TipoTabella::RischioDipendente, u"RISCHIO "_qs + QString::number(i)), unita));
        esegui(u"INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) SELECT COD_VIS, COD_AZI, %1, %2"
               " FROM VISITE"_qs.arg(voce(TipoTabella::Esame, u"ESAME "_qs + QString::number(i)), annuale));
    }
    for (int i = 1; i <= 2; ++i) {
        // Firebird reads dates with slashes month first. With i = 1 the job runs from 01/01/2011
        // to 12/31/2011 at 'Ditta 1', with i = 2 over 2012 at 'Ditta 2'.
        esegui(u"INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES, RISCHI)"
               " SELECT COD_VIS, COD_AZI, '01/01/201%1', '12/31/201%1', '', 'Ditta %1', 'operaio', 'Rumore, polveri'"
               " FROM VISITE"_qs.arg(i));
        esegui(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, PER_VAC, NOT_VAC)"
               " SELECT COD_VIS, COD_AZI, %1, '05/10/2020', '', 'richiamo' FROM VISITE"_qs.arg(
                   voce(TipoTabella::Vaccinazione, u"VACCINO "_qs + QString::number(i))));
        esegui(u"INSERT INTO VIS_ALLERGIE (COD_VIS, COD_AZI, COD_ALL, NOT_ALL) SELECT COD_VIS, COD_AZI, %1, 'note'"
               " FROM VISITE"_qs.arg(voce(TipoTabella::Allergia, u"ALLERGENE "_qs + QString::number(i))));
        // Dated from the visit itself: 100 days before it for the first accident, 200 for the
        // second.
        esegui(u"INSERT INTO VIS_INFORTUNI (COD_VIS, COD_AZI, DAT_INF, PER_INF, ANN_INF, DES_INF, TIP_INF)"
               " SELECT COD_VIS, COD_AZI, DATEADD(-%1 DAY TO DAT_VIS), '', 0, 'Distorsione caviglia sinistra', 'L'"
               " FROM VISITE"_qs.arg(100 * i));
    }
    const QString bevitore = voce(TipoTabella::Bevitore, u"Moderato"_qs);
    esegui(u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, BEVIT, FUMAT, STATURA, UNI_ALC, FARMACI, USO_DRO)"
           " SELECT COD_VIS, COD_AZI, %1, %2, 175, 2, 'Antistaminici', 'N' FROM VISITE"_qs.arg(
               bevitore, voce(TipoTabella::Fumatore, u"Non fumatore"_qs)));
    esegui(u"INSERT INTO VIS_ANAM_FAM (COD_VIS, COD_AZI, ANA_FAM) SELECT COD_VIS, COD_AZI, 'Padre iperteso'"
           " FROM VISITE"_qs);
    esegui(u"INSERT INTO VIS_ANAM_PAT (COD_VIS, COD_AZI, ANA_PAT) SELECT COD_VIS, COD_AZI, 'Appendicectomia'"
           " FROM VISITE"_qs);
    esegui(u"INSERT INTO VIS_SOST_STUP (COD_VIS, COD_AZI, COD_SOS, PREGRES, IN_ATTO) SELECT COD_VIS, COD_AZI, %1,"
           " 'S', 'N' FROM VISITE"_qs.arg(voce(TipoTabella::Stupefacente, u"Cannabis"_qs)));
    esegui(u"INSERT INTO VIS_MAL_PRO (COD_VIS, COD_AZI, DAT_MAL, DES_MAL, IDENT) SELECT COD_VIS, COD_AZI,"
           " '03/01/2019', 'Ipoacusia', 'INAIL-1' FROM VISITE"_qs);
    esegui(u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INAIL, CIVILE, MILITA, INPS, ASS_PRI)"
           " SELECT COD_VIS, COD_AZI, 10, 0, 0, 0, 0 FROM VISITE"_qs);
}

// One statement per table, 15 when altre is empty. Table names go into the SQL as they are, and
// those in altre need a COD_AZI column too.
inline QStringList Letture(int azienda, const QStringList &altre = {})
{
    const QString a = QString::number(azienda);
    QStringList letture{u"SELECT * FROM AZIENDE WHERE COD_AZI = %1"_qs.arg(a),
                        u"SELECT * FROM VISITE WHERE COD_AZI = %1"_qs.arg(a),
                        u"SELECT * FROM DIPENDENTI WHERE COD_AZI = %1"_qs.arg(a)};
    for (const char *t : kSottotabelle)
        letture << u"SELECT * FROM %1 WHERE COD_AZI = %2"_qs.arg(QString::fromLatin1(t), a);
    for (const QString &t : altre)
        letture << u"SELECT * FROM %1 WHERE COD_AZI = %2"_qs.arg(t, a);
    return letture;
}

// The rows Letture reads, counted.
inline int RigheAttese(core::Database &db, int azienda, const QStringList &altre = {})
{
    QStringList tabelle{u"VISITE"_qs, u"DIPENDENTI"_qs};
    for (const char *t : kSottotabelle)
        tabelle << QString::fromLatin1(t);
    // Starts at 1 for the single AZIENDE row, which the loop does not count. With 75 employees,
    // 300 visits and 20 sub-rows a visit the sum is 1 + 300 + 75 + 6,000 = 6,376.
    int attese = 1;
    for (const QString &t : tabelle + altre)
        attese += Conta(db, u"SELECT COUNT(*) FROM %1 WHERE COD_AZI = %2"_qs.arg(t, QString::number(azienda)));
    return attese;
}

// The prepared raw reads of Letture on their own connection.
struct LettureGrezze {
    LettureGrezze(const QString &percorso, int azienda, const QStringList &altre = {})
        : conn(percorso)
        , letture(PreparaLetture(conn, Letture(azienda, altre)))
    { }
    // Declared before letture because members are built in this order and destroyed in reverse:
    // the statements are prepared on an open connection and go before it does.
    grezzo::Connessione conn;
    std::vector<std::unique_ptr<grezzo::Lettura>> letture;
};

// The archive of one company with its employees' visits in file, opened on db with the
// rows added and the settings row loaded as at start; the company's code.
inline int PreparaArchivio(core::Database &db, const QString &file, int dipendenti)
{
    const OpzioniGeneratore o = GeneraArchivioUnaAzienda(file, kRiferimento, dipendenti, dipendenti, kVisite);
    ApriArchivio(db, o.file);
    AggiungiRighe(db);
    // The settings stay current after this returns; cartella_bench puts nullptr back at the end,
    // while db still exists.
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
    return bench::PrimaAzienda(db);
}

// The company's visits in code order.
inline void CaricaVisite(core::Database &db, int azienda, records::TRL_Visita &visite)
{
    core::TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    if (!visite.Carica(filtro, u"COD_VIS"_qs, false, false))
        throw std::runtime_error("visite non caricate");
}

// The company's visits composed one after the other by compone (TempoComposizione, which
// fails the run with errore) against the raw reads of Letture(azienda, altre); fewer than
// perVisita pieces a visit, when given, skip the run as incomplete. The counters "visite"
// and "righe" close it, and esito keeps the timings.
template<class Compone>
void ConfrontaComposizioni(benchmark::State &state, core::Database &db, const QString &percorso, int azienda,
                           const QStringList &altre, const char *errore, qsizetype perVisita, Misura &esito,
                           Compone &&compone)
{
    // Counted after the sub-records are in, since this is the number of rows the raw side is told
    // to expect.
    const int attese = RigheAttese(db, azienda, altre);
    LettureGrezze grezze(percorso, azienda, altre);
    records::TRL_Visita visite(&db);
    CaricaVisite(db, azienda, visite);
    Misura m;
    auto grezzo = [&] { LetturaGrezza(state, m, grezze.conn, grezze.letture, attese); };
    auto nostro = [&] {
        const qsizetype prodotti = TempoComposizione(state, m, db, visite, errore, compone);
        // With perVisita 2 and 300 visits, fewer than 600 pieces skip the run; 0 turns the check
        // off.
        if (perVisita > 0 && prodotti < perVisita * qsizetype(visite.Conta()))
            state.SkipWithError("liste incomplete");
    };
    ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["visite"] = visite.Conta();
    state.counters["righe"] = attese;
    // Assigned whole rather than added up, so if the benchmark function is called again the last
    // call's timings stand.
    esito = m;
}

} // namespace vorkan::bench::cartella
