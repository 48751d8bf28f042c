/*
 * Loads the employee list into a grid model, one row per employee with the latest history row and
 * the latest medical visit the user may see, and counts the employees still working. One builder
 * turns the criteria into a single statement; the loader runs it and turns each result row into
 * cells and pictures. Rewriting one row goes through the same loader into a temporary grid and
 * copies the cells over, so both paths show the same values. Column positions are fixed numbers
 * shared by the header, the loader and the row rewrite, and must change together.
 */
#include "services/grigliedipendenti.h"

#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/db/colonne.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/visibilitavisite.h"
#include "services/modellogriglia.h"
#include "services/registro.h"

namespace vorkan::services {

using namespace core;

namespace {

// Picture numbers of the employee image list.
constexpr int kImmagineScadenza = 0;
// Drawn on the name, column 1, when CON_PRI is "S".
constexpr int kImmagineContattoPrivilegiato = 1;
// Drawn at the right of the due date in column 8, so it can appear together with
// kImmagineScadenza, which uses the other image role.
constexpr int kImmagineDataForzata = 2;

// Joins the shared lookup table once more under its own alias. For example MV1, MANSIONI and
// VISITE.COD_MA1 give a join ON (MV1.TABELLA = 'MANSIONI' AND MV1.CODICE = VISITE.COD_MA1). The
// outer join keeps the employee when the code has no entry. The texts go into the SQL as they are,
// so an apostrophe must arrive already doubled.
QString Tabella(const QString &alias, const QString &tabella, const QString &colonna)
{
    return u" LEFT OUTER JOIN TABELLE "_qs + alias + u" ON ("_qs + alias + u".TABELLA = '"_qs + tabella + u"' AND "_qs
        + alias + u".CODICE = "_qs + colonna + u')';
}

// The code of the medical visit is looked up by its description. FIRST 1 keeps this to a single
// value, which the comparisons with = need even if the description occurs twice. Without such an
// exam the value is null, no visit matches and the visit columns stay empty.
const QString kVisitaMedica =
    u"(SELECT FIRST 1 CODICE FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'VISITA MEDICA')"_qs;

// The statement is built strictly from left to right, because the visibility rules and the
// criteria bring parameters that must follow the order of the text.
ComandoSql Query(const CriteriGrigliaDipendenti &c)
{
    QString sql =
        u"SELECT DIPENDENTI.COD_DIP COD_DIP, DIPENDENTI.NOM_DIP NOME, DIPENDENTI.DAT_NAS DATA_NASCITA,"
        " DIPENDENTI.SOR_SAN, DIPENDENTI.CON_PRI, MS0.DESCRIZ MAN_STO_DIP, MS1.DESCRIZ MAN_STO_DIP_S1,"
        " MS2.DESCRIZ MAN_STO_DIP_S2, DIP_STORICO.ULT_DES_MAN, DIP_STORICO.ULT_DES_MAN_2, TAB_STA.DESCRIZ STATO,"
        " MV0.DESCRIZ MAN_ULT_VIS, MV1.DESCRIZ MAN_ULT_VIS_S1, MV2.DESCRIZ MAN_ULT_VIS_S2,"
        " VISITE.DAT_VIS DATA_VISITA, TAB_SCA.DESCRIZ SCADENZA, TAB_IDO.DESCRIZ IDONEITA,"
        " VISITE.NOT_IDO NOTE_IDONEITA, VISITE.NOT_IDO_2 NOTE_IDONEITA_2, VISITE.NOT_IDO_NEW NOTE_IDONEITA_NEW,"
        " VISITE.DAT_SCAD DATA_SCADENZA, VISITE.DAT_SCA_FORCED, REPARTI.DES_REP REPARTO"_qs;
    if (c.conStabilimento)
        sql += u", AZ_STABILIMENTI.DES_STA STABILIMENTO"_qs;
    sql += u" FROM DIPENDENTI LEFT OUTER JOIN REPARTI ON (DIPENDENTI.COD_REP = REPARTI.COD_REP"
           " AND DIPENDENTI.COD_AZI = REPARTI.COD_AZI)"_qs;
    if (c.conStabilimento)
        sql += u" LEFT OUTER JOIN AZ_STABILIMENTI ON REPARTI.COD_STA = AZ_STABILIMENTI.COD_STA"_qs;
    // The latest medical visit the user sees: another doctor's leaves the columns empty.
    const ComandoSql regola = ClausolaVisiteVisibili(c.visibilita);
    // The same rule is needed once for each alias of VISITE: the joined visit, V2 that finds the
    // latest date and V3 that checks the visit criteria.
    const ComandoSql regolaV2 = ClausolaVisiteVisibili(c.visibilita, u"V2"_qs);
    const ComandoSql regolaV3 = ClausolaVisiteVisibili(c.visibilita, u"V3"_qs);
    // An employee is his code and company: another company's employee of his code is not him.
    sql += u" LEFT OUTER JOIN VISITE ON (VISITE.COD_DIP = DIPENDENTI.COD_DIP AND VISITE.COD_AZI = DIPENDENTI.COD_AZI"
           " AND VISITE.COD_ESA = "_qs
        + kVisitaMedica;
    ComandoSql q(sql);
    // The rule belongs inside the ON. In the WHERE it would remove the employees whose visits are
    // all hidden, instead of leaving their visit columns empty.
    if (!regola.isEmpty())
        q.Testo(u" AND "_qs).Accoda(regola);
    // Closes the ON of the VISITE join. The lookups on VISITE columns can only follow it, as those
    // on the history must follow the DIP_STORICO join.
    sql = u")"_qs;
    sql += Tabella(u"TAB_STA"_qs, u"STATO DEL DIPENDENTE"_qs, u"DIPENDENTI.STATO"_qs);
    sql += Tabella(u"MV0"_qs, u"MANSIONI"_qs, u"VISITE.COD_MAN"_qs);
    sql += Tabella(u"MV1"_qs, u"MANSIONI"_qs, u"VISITE.COD_MA1"_qs);
    sql += Tabella(u"MV2"_qs, u"MANSIONI"_qs, u"VISITE.COD_MA2"_qs);
    sql += Tabella(u"TAB_SCA"_qs, u"SCADENZE"_qs, u"VISITE.COD_SCA"_qs);
    // The doubled apostrophe is the SQL form of a single one inside a quoted text.
    sql += Tabella(u"TAB_IDO"_qs, u"IDONEITA'' DIPENDENTE"_qs, u"VISITE.IDONEIT"_qs);
    sql += u" LEFT OUTER JOIN DIP_STORICO ON (DIP_STORICO.COD_DIP = DIPENDENTI.COD_DIP"
           " AND DIP_STORICO.COD_AZI = DIPENDENTI.COD_AZI)"_qs;
    sql += Tabella(u"MS0"_qs, u"MANSIONI"_qs, u"DIP_STORICO.MANSION"_qs);
    sql += Tabella(u"MS1"_qs, u"MANSIONI"_qs, u"DIP_STORICO.MANSION1"_qs);
    sql += Tabella(u"MS2"_qs, u"MANSIONI"_qs, u"DIP_STORICO.MANSION2"_qs);
    // Of the joined visits only the one with the greatest visible date stays. An employee without
    // a visible medical visit has a null date from the outer join and passes through the OR below.
    sql += u" WHERE (VISITE.DAT_VIS = (SELECT MAX(V2.DAT_VIS) FROM VISITE V2 WHERE V2.COD_DIP = DIPENDENTI.COD_DIP"
           " AND V2.COD_AZI = DIPENDENTI.COD_AZI AND V2.COD_ESA = "_qs
        + kVisitaMedica;
    q.Testo(sql);
    // Join and maximum must obey the same rule. If V2 also counted hidden visits, a hidden visit
    // of May would be the maximum, the visible one of March would not equal it and the employee
    // would drop out of the list.
    if (!regolaV2.isEmpty())
        q.Testo(u" AND "_qs).Accoda(regolaV2);
    // Keeps the history row that has no later one. An employee without history also passes, since
    // nothing can be found later than a null date.
    q.Testo(
        u") OR VISITE.DAT_VIS IS NULL) AND NOT EXISTS (SELECT * FROM DIP_STORICO S2"
        " WHERE S2.COD_AZI = DIPENDENTI.COD_AZI AND S2.COD_DIP = DIPENDENTI.COD_DIP AND S2.DAT_STO > DIP_STORICO.DAT_STO)"_qs);
    // The narrowest criterion wins: employee, then department, then site, then company. With
    // employee 12 and department 7 only the 12 counts.
    if (c.dipendente != 0) {
        q.Testo(u" AND DIPENDENTI.COD_DIP = "_qs).Parametro(c.dipendente);
    } else if (c.reparto != 0) {
        q.Testo(u" AND DIPENDENTI.COD_REP = "_qs).Parametro(c.reparto);
        if (c.azienda != 0)
            q.Testo(u" AND DIPENDENTI.COD_AZI = "_qs).Parametro(c.azienda);
    } else if (c.stabilimento != 0) {
        q.Testo(u" AND DIPENDENTI.COD_REP IN (SELECT COD_REP FROM REPARTI WHERE COD_STA = "_qs)
            .Parametro(c.stabilimento)
            .Testo(u")"_qs);
    } else {
        q.Testo(u" AND DIPENDENTI.COD_AZI = "_qs).Parametro(c.azienda);
    }
    // The visit criteria are gathered apart because they must hold for one and the same visit: an
    // exam done outside the period does not match. That visit can be any, not just the latest
    // medical one shown in the columns.
    ComandoSql visite;
    // A range with only one valid end is ignored.
    if (c.visitaDa.isValid() && c.visitaA.isValid())
        AccodaAnd(visite,
                  ComandoSql(u"V3.DAT_VIS BETWEEN "_qs).Parametro(c.visitaDa).Testo(u" AND "_qs).Parametro(c.visitaA));
    if (c.esame != 0)
        AccodaAnd(visite, ComandoSql(u"V3.COD_ESA = "_qs).Parametro(c.esame));
    // Added only next to another criterion. Alone it would ask every employee for at least one
    // visible visit and drop those never visited.
    if (!visite.isEmpty() && !regolaV3.isEmpty())
        AccodaAnd(visite, regolaV3);
    if (!visite.isEmpty())
        q.Testo(u" AND EXISTS(SELECT * FROM VISITE V3 WHERE V3.COD_DIP = DIPENDENTI.COD_DIP"
                " AND V3.COD_AZI = DIPENDENTI.COD_AZI AND "_qs)
            .Accoda(visite)
            .Testo(u")"_qs);
    // Works on the state's description already joined as TAB_STA, one LIKE for each excluded word
    // at the start of the text.
    if (c.escludiCessati) {
        QStringList termini;
        for (const char16_t *parola : StatiDipendenteEsclusi)
            termini << u" TAB_STA.DESCRIZ LIKE '"_qs + QString::fromUtf16(parola) + u"%'"_qs;
        q.Testo(u" AND NOT ("_qs + termini.join(u" OR "_qs) + u')');
    }
    if (c.conStabilimento)
        q.Testo(u" ORDER BY STABILIMENTO, REPARTO, NOM_DIP"_qs);
    else
        q.Testo(c.ordinePerCodice ? u" ORDER BY DIPENDENTI.COD_DIP"_qs : u" ORDER BY NOM_DIP"_qs);
    return q;
}

} // namespace

// The words are searched anywhere in the text and with their case. An empty state counts as
// active.
bool IsStatoAttivo(const QString &stato)
{
    for (const char16_t *parola : StatiDipendenteEsclusi)
        if (stato.contains(QString::fromUtf16(parola)))
            return false;
    return true;
}

// Blank second and third texts bring no separator: "A", " " and "C" give "A, C". The trimming is
// only for the test; the texts are appended as they are.
QString UnisciTesti(const QString &primo, const QString &secondo, const QString &terzo)
{
    QString r = primo;
    if (!secondo.trimmed().isEmpty())
        r += u", "_qs + secondo;
    if (!terzo.trimmed().isEmpty())
        r += u", "_qs + terzo;
    return r;
}

bool IsSorveglianzaSanitaria(const QString &sorSan) { return sorSan == u"S"_qs; }

// The site always brings the department along, so "Reparto" is column 11 and "Stabilimento" column
// 12 in every combination. The loader writes to these numbers.
void ImpostaIntestazioneGrigliaDipendenti(TModelloGriglia &griglia, bool conReparto, bool conStabilimento)
{
    QStringList colonne{u"S."_qs,
                        u"Dipendente"_qs,
                        u"Data nascita"_qs,
                        u"Stato"_qs,
                        u"Mansione Dipend."_qs,
                        u"Mansione Ult.Vis."_qs,
                        u"Ult.visita (*)"_qs,
                        u"Periodicita' (*)"_qs,
                        u"Pros.visita (*)"_qs,
                        u"Idoneita' (*)"_qs,
                        u"Note idoneita' (*)"_qs};
    if (conReparto || conStabilimento)
        colonne << u"Reparto"_qs;
    if (conStabilimento)
        colonne << u"Stabilimento"_qs;
    griglia.ImpostaIntestazione(u"Dipendenti -     (*) Dati ultima visita medica"_qs, colonne);
}

bool CaricaGrigliaDipendenti(const CriteriGrigliaDipendenti &c, TModelloGriglia &g, Database *db)
{
    ImpostaIntestazioneGrigliaDipendenti(g, c.conReparto, c.conStabilimento);
    // Nothing to search for is not an error: the database is not touched and the result is true. A
    // site given alone ends here too.
    if (c.dipendente == 0 && c.reparto == 0 && c.azienda == 0) {
        g.AssicuraRigaVuota();
        return true;
    }
    Database *d = DatabaseOPredefinito(db);
    // Qt stops at the end of a shorter month: from 31 January the limit is the last day of
    // February.
    const QDate limite = core::Oggi().addMonths(1);
    try {
        (void)d->SelezionaPerRiga(Query(c), [&](const fb::ResultSet &rs) {
            const Riga v(&rs, 0);
            const int r = g.AggiungiRiga();
            const QString stato = v.Testo(u"STATO"_qs);
            const bool attivo = IsStatoAttivo(stato);
            g.ImpostaTesto(r, 0, QString::number(v.Intero(u"COD_DIP"_qs)));
            // The code is also kept as a number under its own role, apart from the text shown.
            g.ImpostaDato(r, 0, RuoloCodice, v.Intero(u"COD_DIP"_qs));
            g.ImpostaTesto(r, 1, v.Testo(u"NOME"_qs));
            if (c.conImmagini && v.Testo(u"CON_PRI"_qs) == u"S"_qs)
                g.ImpostaDato(r, 1, RuoloImmagine, kImmagineContattoPrivilegiato);
            g.ImpostaData(r, 2, v.Data(u"DATA_NASCITA"_qs));
            g.ImpostaTesto(r, 3, stato);
            // The history's jobs are in bold and the free descriptions follow in plain text, as in
            // "<b>Saldatore, Mulettista</b> Carpentiere". The second description counts only when
            // the first is present.
            QString mansione = u"<b>"_qs
                + UnisciTesti(v.Testo(u"MAN_STO_DIP"_qs), v.Testo(u"MAN_STO_DIP_S1"_qs), v.Testo(u"MAN_STO_DIP_S2"_qs))
                + u"</b>"_qs;
            const QString ult = v.Testo(u"ULT_DES_MAN"_qs).trimmed();
            if (!ult.isEmpty()) {
                mansione += u' ' + ult;
                const QString ult2 = v.Testo(u"ULT_DES_MAN_2"_qs).trimmed();
                if (!ult2.isEmpty())
                    mansione += u' ' + ult2;
            }
            g.ImpostaTesto(r, 4, mansione);
            g.ImpostaTesto(
                r, 5,
                UnisciTesti(v.Testo(u"MAN_ULT_VIS"_qs), v.Testo(u"MAN_ULT_VIS_S1"_qs), v.Testo(u"MAN_ULT_VIS_S2"_qs)));
            g.ImpostaData(r, 6, v.Data(u"DATA_VISITA"_qs));
            g.ImpostaTesto(r, 7, v.Testo(u"SCADENZA"_qs));
            // For an employee who is no longer active, or without health surveillance, column 8
            // stays empty and gets no picture.
            if (attivo && IsSorveglianzaSanitaria(v.Testo(u"SOR_SAN"_qs))) {
                const QDate forzata = v.Data(u"DAT_SCA_FORCED"_qs);
                // A forced date replaces the visit's own. With 10 March forced, 1 June computed
                // and a limit of 15 March, the cell shows 10 March with both pictures.
                const QDate scadenza = forzata.isValid() ? forzata : v.Data(u"DATA_SCADENZA"_qs);
                g.ImpostaData(r, 8, scadenza);
                if (c.conImmagini && forzata.isValid())
                    g.ImpostaDato(r, 8, RuoloImmagineDestra, kImmagineDataForzata);
                // A deadline past or within a month.
                if (c.conImmagini && scadenza.isValid() && scadenza <= limite)
                    g.ImpostaDato(r, 8, RuoloImmagine, kImmagineScadenza);
            }
            // The fitness of inactive employees stays blank unless the criteria ask for it.
            if (attivo || c.idoneitaDiTutti) {
                g.ImpostaTesto(r, 9, v.Testo(u"IDONEITA"_qs));
                g.ImpostaTesto(r, 10, TestoMemo(v.Campo(u"NOTE_IDONEITA_NEW"_qs), d));
            }
            if (c.conReparto || c.conStabilimento)
                g.ImpostaTesto(r, 11, v.Testo(u"REPARTO"_qs));
            if (c.conStabilimento)
                g.ImpostaTesto(r, 12, v.Testo(u"STABILIMENTO"_qs));
        });
        // The first key of the query's ORDER BY.
        g.ImpostaOrdine(c.conStabilimento ? 12 : c.ordinePerCodice ? 0 : 1, Qt::AscendingOrder);
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Griglia dei dipendenti non caricata:" << e.messaggio();
        // The error can arrive when some rows are already in the grid, so it goes back to the bare
        // header and one empty row.
        ImpostaIntestazioneGrigliaDipendenti(g, c.conReparto, c.conStabilimento);
        g.AssicuraRigaVuota();
        return false;
    }
    g.AssicuraRigaVuota();
    return true;
}

bool RiscriviRigaDipendente(int codiceDipendente, TModelloGriglia &griglia, int riga, bool soloUltimaVisita,
                            Database *db)
{
    // The other criteria keep their defaults, so pictures are set and the fitness of inactive
    // employees stays blank.
    CriteriGrigliaDipendenti c;
    c.dipendente = codiceDipendente;
    // More than 11 columns means the target shows the department, and the row read must have it
    // too.
    c.conReparto = griglia.columnCount() > 11;
    // Reading into a separate grid leaves the target row untouched when anything fails.
    TModelloGriglia letta;
    // An employee not found is no failure for the loader, which returns true with one empty row;
    // the check on row 0 tells the two apart.
    if (codiceDipendente == 0 || !CaricaGrigliaDipendenti(c, letta, db) || letta.RigaVuota(0))
        return false;
    // With soloUltimaVisita only columns 5 to 10 change: code, name, birth date, state, the
    // employee's job and the department keep their old contents.
    griglia.CopiaCelle(riga, letta, 0, soloUltimaVisita ? 5 : 0, soloUltimaVisita ? 10 : griglia.columnCount() - 1);
    return true;
}

QString TestoQueryGrigliaDipendenti(const CriteriGrigliaDipendenti &criteri) { return Query(criteri).Letterale(); }

std::optional<int> ContaDipendentiAttivi(int azienda, int reparto, Database *db)
{
    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetCOD_REP(reparto);
    filtro.SetSoloAttivi(true);
    // A failure gives no value instead of 0, which is a valid count.
    try {
        // COUNT(*) returns exactly one row, also when no employee matches, so row 0 exists.
        return int(
            DatabaseOPredefinito(db)
                ->Seleziona(ComandoSql(u"SELECT COUNT(*) FROM DIPENDENTI WHERE "_qs).Accoda(CondizioneFiltro(filtro)))
                .valore(0, 0)
                .toInt64());
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Dipendenti attivi non contati:" << e.messaggio();
        return std::nullopt;
    }
}

QString TestoDipendentiAttivi(int conta)
{
    // The width is a minimum: 37 gets two leading spaces, while 12345 is kept whole.
    return QString::number(conta).rightJustified(4, u' ') + u" dipendenti attivi"_qs;
}

} // namespace vorkan::services
