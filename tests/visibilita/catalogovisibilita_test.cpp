/*
 * Checks which visits, services and companies a logged-in user is shown when several doctors share
 * one practice. A fixed dataset marks the visits with their doctor's marker; readers turn lists,
 * statistics, exports and documents into text, and the tests look for the markers in it. The
 * fixture loads the data and fixes the clock; a test then writes the installation setting and logs
 * a user in, in that order, because the readers work from the user name and visibility left in
 * global state. Further tests cover what must ignore the restriction, such as whole-record copies
 * and the documents of one visit.
 */
#include "billing/dettagliofattura.h"
#include "billing/widgets/f_gestionecontrollofatture.h"
#include "core/base/codici.h"
#include "core/base/globali.h"
#include "core/base/orologio.h"
#include "core/db/comandosql.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_visita.h"
#include "core/identity/ricerche.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/testirelazione.h"
#include "documents/composer/testivisita.h"
#include "documents/composer/visitaconfronto.h"
#include "documents/output/elenchi/elenchiperiodo.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/libreoffice.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "documents/output/stampe/stampamultiplacartellertf.h"
#include "documents/output/stampe/stampamultiplaesami.h"
#include "documents/output/stampe/stampemultiplemodelli.h"
#include "documents/output/stampe/uscitamultipla.h"
#include "exchange/aziendexml.h"
#include "exchange/dipendentireparto.h"
#include "forms/visit/f_cambiarepartoazienda.h"
#include "main/controlliavvio.h"
#include "main/foglivisite.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "reports/determinantisalute.h"
#include "reports/dispositiviimpiantati.h"
#include "reports/esamimese.h"
#include "reports/idoneitadata.h"
#include "reports/relazionesanitaria.h"
#include "reports/ricercadipendenti.h"
#include "reports/scadenzeservizi.h"
#include "reports/scadenzevisite.h"
#include "reports/statistiche.h"
#include "reports/statistichevisite.h"
#include "reports/widgets/cascataazienda.h"
#include "reports/widgets/f_scadenzevaccinazioni.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "services/grigliavisite.h"
#include "services/grigliedipendenti.h"
#include "services/griglieelenchi.h"
#include "services/idoneitasospese.h"
#include "services/modellogriglia.h"
#include "services/reports_data/fatturazione.h"
#include "services/visitevisibili.h"
#include "statutory/allegato3bmassivo.h"
#include "statutory/controllodatirelazione.h"
#include "statutory/oggetti_allegato3b.h"
#include "statutory/positiviallegato3b.h"
#include "statutory/preparavaloriallegato3b.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/widgets/f_elencopositiviallegato3b.h"
#include "statutory/widgets/f_gestionecontrollodatirelazionesanitaria.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"
#include "tests/support/ufficioinstallato.h"
#include "tests/support/visibilitaditest.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <functional>

using namespace vorkan;

namespace {

// Two doctors share the practice. Alfa names both and signs with D'Amico (its second
// slot), Beta names Rossi alone. Every visit carries the marker of the doctor whose visit
// it is (MKROSSI, MKDAMICO) in its notes, judgement notes, diagnosis, vaccine and price;
// the unsigned visit of Alfa is D'Amico's through the signing slot, that of Beta Rossi's.
// Employee names carry no marker: the lists of employees are read by their counts.
const QString kStudio = uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. D''Amico');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV, MED_LA2, FR_MDL1, FR_MDL2)
  VALUES (1, 'Alfa', 'S', 'Dr. Rossi', 'Dr. D''Amico', 'N', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (2, 'Beta', 'S', 'Dr. Rossi');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE)
  VALUES (99002, 'IDONEITA'' DIPENDENTE', 5, 'SOSPENSIONE TEMPORANEA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99003, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99004, 'VACCINAZIONI', 1, 'MKROSSI VAX', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99005, 'VACCINAZIONI', 2, 'MKDAMICO VAX', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99006, 'SERVIZIO AZIENDA', 1, 'MKROSSI SERV', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99007, 'SERVIZIO AZIENDA', 2, 'MKDAMICO SERV', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99008, 'MANSIONI', 1, 'OPERAIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99009, '%SCADENZA%', 1, 'ANNUALE', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (1, 'Sede Alfa', 'MILANO', 'MI', 1);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (2, 'Sede Beta', 'PAVIA', 'PV', 2);
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Officina');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 2, 2, 'Magazzino');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, STATO, SOR_SAN)
  VALUES (11, 1, 1, 'BIANCHI ANNA', 'BIANCHI', 'ANNA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, STATO, SOR_SAN)
  VALUES (12, 1, 1, 'VERDI LUCA', 'VERDI', 'LUCA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, STATO, SOR_SAN)
  VALUES (13, 1, 1, 'NERI PAOLO', 'NERI', 'PAOLO', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, STATO, SOR_SAN)
  VALUES (14, 1, 1, 'GIALLI SARA', 'GIALLI', 'SARA', 1, 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, COGNOME, NOME, STATO, SOR_SAN)
  VALUES (21, 2, 2, 'ROSA ELENA', 'ROSA', 'ELENA', 1, 'S');
)SQL"_qs.replace(u"%SCADENZA%"_qs, core::NomeTipoTabella(core::TipoTabella::Scadenza).replace(u"'"_qs, u"''"_qs));

// One row of the table from which both the inserted SQL and the expected markers are taken, so the
// two cannot drift apart. The date is month/day/year text, an empty signature means an unsigned
// visit, and segno is the marker of the doctor the visit belongs to.
struct Visita {
    int codice, dipendente, azienda;
    const char *data, *firma, *segno;
};
// Neri has a visit of each doctor, D'Amico's the later.
const Visita kVisite[] = {
    {101, 11, 1, "03/01/2025", "Dr. Rossi", "MKROSSI"}, {102, 12, 1, "03/02/2025", "Dr. D'Amico", "MKDAMICO"},
    {103, 13, 1, "01/10/2025", "Dr. Rossi", "MKROSSI"}, {104, 13, 1, "03/04/2025", "Dr. D'Amico", "MKDAMICO"},
    {105, 14, 1, "03/05/2025", "", "MKDAMICO"},         {106, 21, 2, "03/06/2025", "", "MKROSSI"},
};

// Makes a quoted SQL literal and doubles the apostrophes inside: Dr. D'Amico becomes 'Dr.
// D''Amico', and an empty text becomes a pair of quotes.
QString Sql(const QString &testo) { return u"'"_qs + QString(testo).replace(u"'"_qs, u"''"_qs) + u"'"_qs; }

// Writes the insert script for the visits and their dependent rows. Each visit gets a diagnosis, a
// disability, a vaccination, an extra exam, a history entry and a test result, so that readers
// starting from different tables find data of both doctors.
QString RigheVisite()
{
    QString sql;
    for (const Visita &v : kVisite) {
        const QString c = QString::number(v.codice), a = QString::number(v.azienda);
        // The marker is followed by the visit code, as in MKROSSI101. Most tests look for the
        // marker alone; the test of the whole-record copies looks for the full text to prove that
        // each single visit is there.
        const QString segno = QString::fromLatin1(v.segno) + c;
        // The code of the vaccine whose description in kStudio carries the same marker, 1 for
        // MKROSSI VAX and 2 for MKDAMICO VAX. The vaccination readers show that description and
        // not the notes of the visit.
        const int vaccino = QString::fromLatin1(v.segno) == u"MKROSSI"_qs ? 1 : 2;
        // Rossi's visits find a high blood pressure, D'Amico's a normal one.
        const QString pressione = vaccino == 1 ? u"160, 100"_qs : u"110, 70"_qs;
        // The arg calls fill the lowest number still open, so their order must follow %1 to %7.
        // The signature arrives already quoted by Sql, which is why %5 has no quotes, and %7
        // supplies the two pressure values at once. The deadline of 1 December 2025 lies after the
        // fixed clock and inside the window the deadline reader asks for.
        sql += u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, COD_MAN, DAT_VIS, FIRMA, NOTE, NOT_IDO_NEW,"
               " IDONEIT, APE_CHI, FATTURA, COD_SCA, DAT_SCAD, PRESS_MAX, PRESS_MIN)"
               " VALUES (%1, %2, %3, 1, 1, '%4', %5, '%6', '%6', 5, 'A', 'S', 1, '12/01/2025', %7);\n"_qs.arg(c)
                   .arg(v.dipendente)
                   .arg(a, QString::fromLatin1(v.data), Sql(QString::fromUtf8(v.firma)), segno, pressione);
        sql += u"INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (%1, %2, '%3');\n"_qs.arg(c, a, segno);
        sql += u"INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INAIL) VALUES (%1, %2, 10);\n"_qs.arg(c, a);
        sql +=
            u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR) VALUES (%1, %2, %3, '%4', 'S');\n"_qs
                .arg(c, a)
                .arg(vaccino)
                .arg(QString::fromLatin1(v.data));
        // Not done and due before the fixed clock of 1 June 2025, so that each visit contributes
        // one overdue extra exam to the start-up count and to its list.
        sql += u"INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESEGUIT, DT_SCAD) VALUES (%1, %2, 'N', '02/01/2025');\n"_qs
                   .arg(c, a);
        sql += u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, DIS_ELE, DES_DIS) VALUES (%1, %2, 'S', '%3');\n"_qs.arg(
            c, a, segno);
        sql += u"INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_ESITO, DRO_LABORAT) VALUES (%1, %2, 'P', '%3');\n"_qs
                   .arg(c, a, segno);
    }
    // Alfa has one service of each doctor, both expiring in November 2025. The user rossi has his
    // doctor's name stored with spaces around it, so his cases hold only if the name is matched in
    // spite of them. The users capo and segreteria have no doctor and are expected to see every
    // visit.
    sql += uR"SQL(
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA, FIRMA) VALUES (1, 1, '03/10/2025', '11/10/2025', 'Dr. Rossi');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA, FIRMA)
  VALUES (1, 2, '03/11/2025', '11/11/2025', 'Dr. D''Amico');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('rossi', 'D', ' Dr. Rossi ');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('damico', 'D', 'Dr. D''Amico');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('capo', 'S', '');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('segreteria', 'N', '');
)SQL"_qs;
    return sql;
}

// The marker of the employee's visit of that day.
QString SegnoVisita(int dipendente, const QDate &data)
{
    // The pair of employee and date is unique in the table, which tells Neri's two visits apart:
    // employee 13 gives MKROSSI on 10 January and MKDAMICO on 4 March. The stored text is parsed,
    // so the comparison does not depend on a date format.
    for (const Visita &v : kVisite)
        if (v.dipendente == dipendente && QDate::fromString(QString::fromLatin1(v.data), u"MM/dd/yyyy"_qs) == data)
            return QString::fromLatin1(v.segno);
    // No match, as for a row without a visit, gives an empty text, which counts for neither
    // doctor.
    return {};
}

// The same for readers that return the visit code; a code outside the table gives an empty text.
QString SegnoVisita(int codice)
{
    for (const Visita &v : kVisite)
        if (v.codice == codice)
            return QString::fromLatin1(v.segno);
    return {};
}

// The markers of the employees a list names: each one's visits are one doctor's, but
// Neri's, who has both and so tells nothing.
QString SegniDipendenti(const QString &testo)
{
    // Kept in step with kVisite by hand: an employee added there with the visits of one doctor
    // needs a row here, or the lists that name him tell nothing.
    const std::pair<QString, QString> di[] = {{u"BIANCHI"_qs, u"MKROSSI"_qs},
                                              {u"ROSA"_qs, u"MKROSSI"_qs},
                                              {u"VERDI"_qs, u"MKDAMICO"_qs},
                                              {u"GIALLI"_qs, u"MKDAMICO"_qs}};
    // A marker can occur twice, as when both Verdi and Gialli are named; the callers ask only
    // whether it occurs.
    QStringList segni;
    for (const auto &[nome, segno] : di)
        if (testo.contains(nome, Qt::CaseInsensitive))
            segni << segno;
    return segni.join(u'|');
}

// A doctors' statistic names the signatures: each signed visit is one doctor's.
QString SegniFirme(const QString &testo)
{
    QStringList segni;
    if (testo.contains(u"Rossi"_qs))
        segni << u"MKROSSI"_qs;
    // The name is searched without its prefix, so the result does not depend on how the apostrophe
    // is written.
    if (testo.contains(u"Amico"_qs))
        segni << u"MKDAMICO"_qs;
    return segni.join(u'|');
}

// One field of each row, joined.
template <typename Righe, typename Campo>
QString Testi(const Righe &righe, Campo campo)
{
    QStringList testi;
    // The invoke accepts a pointer to a data member as well as a function, so a caller can pass
    // just the address of the field it wants.
    for (const auto &r : righe)
        testi << std::invoke(campo, r);
    return testi.join(u'|');
}

// Reads every cell, row by row, whatever the column, so a marker is noticed even in a column where
// nobody expects it. The separator keeps the texts of two neighbouring cells from joining into
// one.
QString TestoGriglia(const services::TModelloGriglia &g)
{
    QStringList celle;
    for (int r = 0; r < g.rowCount(); ++r)
        for (int c = 0; c < g.columnCount(); ++c)
            celle << g.Testo(r, c);
    return celle.join(u'|');
}

// A reader of the catalogue: its output as text, in which the markers are looked for.
struct Lettore {
    // Shown with the next field in the trace, so that a failure names the function and the part of
    // its output that was read.
    const char *nome;
    const char *come; // how its output is read
    // Takes the database alone; the user comes from the global login, so Accedi must have run
    // before. The checks inside report a failed read, which would otherwise look like a list
    // without markers.
    std::function<QString(core::Database *)> leggi;
};

// A count and the list its button opens, for the logged-in user.
struct Conteggio {
    const char *nome;
    // The number shown at start-up and, in the next field, the number of rows of the list. They
    // come from separate functions, and the test asks them to agree.
    std::function<int(core::Database *)> conta;
    std::function<int(core::Database *)> righe;
};

// The whole of 2025, which holds every visit, vaccination and service date of the dataset.
const QDate kDa(2025, 1, 1), kA(2025, 12, 31);

// The company file of "Esp. Azi." with its sites, departments, employees, visits and
// services, read back as text.
QString FileAziende(core::Database *db, const std::optional<core::VisibilitaVisite> &visibilita)
{
    // Exports Alfa and Beta to separate files and joins their texts. The files vanish with the
    // temporary folder when the function returns, so the content is read before that.
    QTemporaryDir cartella;
    QString testo;
    for (int azienda : {1, 2}) {
        exchange::OpzioniEsportazioneAziende o;
        o.conSottoRecord = o.conStabilimenti = o.conReparti = o.conDipendenti = true;
        o.file = cartella.filePath(u"azienda%1.xml"_qs.arg(azienda));
        // Without a value the export keeps the default of its options, which is what the catalogue
        // tests for the logged-in user. An explicit value replaces it, as a copy of the whole
        // record needs.
        if (visibilita)
            o.visibilita = *visibilita;
        exchange::EsportaAziendeXml(azienda, o, db);
        QFile f(o.file);
        // The result of the export is not looked at; a file that was never written shows up here.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << o.file.toStdString();
        testo += QString::fromUtf8(f.readAll());
    }
    return testo;
}

// The catalogue of the functions that show visits or data drawn from them. An entry reaches the
// markers in one of three ways: they stand in the data it returns, a visit code is looked up with
// SegnoVisita, or employee names are translated with SegniDipendenti. A new function that shows
// visits is covered once it has an entry here.
std::vector<Lettore> Lettori()
{
    return {
        {"services::CaricaGrigliaVisiteDipendente", "grid cells, the employee with both doctors' visits",
         [](core::Database *db) {
             services::TModelloGriglia g;
             // Employee 13 is Neri, the one employee with a visit of each doctor, so a single grid
             // can show whether the other doctor's visit is held back.
             EXPECT_TRUE(services::CaricaGrigliaVisiteDipendente(13, g, db));
             return TestoGriglia(g);
         }},
        {"services::CaricaGrigliaDipendenti", "grid cells: the latest medical visit's judgement notes",
         [](core::Database *db) {
             services::TModelloGriglia g;
             services::CriteriGrigliaDipendenti c;
             c.azienda = 1;
             EXPECT_TRUE(services::CaricaGrigliaDipendenti(c, g, db));
             // Alfa's text is taken now because the same grid is loaded again with Beta.
             QString testo = TestoGriglia(g);
             c.azienda = 2;
             EXPECT_TRUE(services::CaricaGrigliaDipendenti(c, g, db));
             return testo + TestoGriglia(g);
         }},
        {"services::CaricaGrigliaDiagnosi", "grid cells (sensitive workers), without and with a period",
         [](core::Database *db) {
             services::TModelloGriglia g;
             // The grid gets seven columns before the load. The first load below runs without a
             // period and the second with the whole year, since the two may select visits in
             // different ways.
             g.ImpostaIntestazione(u"Elenco"_qs, QStringList(7, QString()));
             EXPECT_TRUE(services::CaricaGrigliaDiagnosi(0, g, 0, {}, {}, db));
             QString testo = TestoGriglia(g);
             EXPECT_TRUE(services::CaricaGrigliaDiagnosi(1, g, 1, kDa, kA, db));
             return testo + TestoGriglia(g);
         }},
        {"records::TRL_Visita::Carica", "the visits' notes",
         [](core::Database *db) {
             records::TRL_Visita lista(db);
             core::TFiltroVisita f;
             // A false result is accepted when there is no error text, so an empty list does not
             // count as a failed read.
             EXPECT_TRUE(lista.Carica(f, {}, false, false) || lista.GetUltimoErrore().isEmpty());
             QStringList note;
             for (int i = 0; i < lista.Conta(); ++i)
                 note << lista.Elemento(i)->GetNOTE();
             return note.join(u'|');
         }},
        {"services::reports::CaricaVisiteFattura", "the invoice's visits, by their code",
         [](core::Database *db) {
             services::reports::VisiteFattura v;
             QStringList errori, segni;
             EXPECT_TRUE(services::reports::CaricaVisiteFattura(1, 0, 0, kDa, kA, v, errori, db))
                 << errori.join(u'\n').toStdString();
             // Beta's only visit is Rossi's, so D'Amico's marker can come only from Alfa's rows:
             // the expected result holds if this second load adds to v and does not replace it.
             EXPECT_TRUE(services::reports::CaricaVisiteFattura(2, 0, 0, kDa, kA, v, errori, db));
             // The invoice rows carry no marker, so the visit code leads back to the table.
             for (const auto &r : v.perEsame)
                 segni << SegnoVisita(r.codiceVisita);
             return segni.join(u'|');
         }},
        {"services::reports::CaricaServiziFattura", "the invoice's services, by description",
         [](core::Database *db) {
             QList<services::reports::ServizioFattura> s;
             QStringList errori, testi;
             // Alfa alone is read, because the dataset has no services for Beta.
             EXPECT_TRUE(services::reports::CaricaServiziFattura(1, 0, s, kDa, kA, errori, db));
             for (const auto &r : s)
                 testi << r.chiave;
             return testi.join(u'|');
         }},
        {"services::reports::CaricaVaccinazioniFattura", "the invoice's vaccinations, by vaccine",
         [](core::Database *db) {
             QList<services::reports::TRecInfoVaccinazioniFattura> v;
             core::Money prezzo;
             int iva = 0;
             QStringList errori, testi;
             EXPECT_TRUE(services::reports::CaricaVaccinazioniFattura(1, 0, v, kDa, kA, prezzo, iva, errori, db));
             // The list is filled by both calls, Alfa's first. Vaccine 2 was given at Alfa alone,
             // so D'Amico's marker again needs the rows of the first call to be kept.
             EXPECT_TRUE(services::reports::CaricaVaccinazioniFattura(2, 0, v, kDa, kA, prezzo, iva, errori, db));
             for (const auto &r : v)
                 testi << r.vaccinazione;
             return testi.join(u'|');
         }},
        {"exchange::EsportaAziendeXml (Esp. Azi.)", "the company files' XML, as text",
         [](core::Database *db) { return FileAziende(db, std::nullopt); }},
        {"reports::CalcolaStatistica (vaccinations)", "the statistic's labels, the vaccines",
         [](core::Database *db) {
             reports::ParametriStatistica p;
             p.Tipo = reports::kStatVaccinazioni;
             p.DaData = kDa;
             p.AData = kA;
             // The statistic receives the user by name, so the name set at login has to be current
             // here.
             p.Utente = core::UtenteCorrente;
             reports::RisultatoStatistica r;
             QString errore;
             EXPECT_TRUE(reports::CalcolaStatistica(p, r, errore, db)) << errore.toStdString();
             QStringList voci;
             for (const auto &v : r.Voci)
                 voci << v.Etichetta;
             return voci.join(u'|');
         }},
        {"reports::ContaVisiteDottori", "the doctors' statistic's signatures",
         [](core::Database *db) {
             reports::ParametriStatistica p;
             p.DaData = kDa;
             p.AData = kA;
             p.Utente = core::UtenteCorrente;
             std::vector<reports::TRisultatoDottore> visite, servizi;
             QString errore;
             // Visits and services are both counted, but only the signatures of the visits go into
             // the text. The unsigned visits 105 and 106 add no name, so each doctor is recognised
             // by the visits he signed.
             EXPECT_TRUE(reports::ContaVisiteDottori(p, true, visite, servizi, errore, db)) << errore.toStdString();
             QStringList firme;
             for (const auto &v : visite)
                 firme << v.Dottore;
             return SegniFirme(firme.join(u'|'));
         }},
        {"reports::CercaScadenzeVisite", "the deadlines' visits, by their code",
         [](core::Database *db) {
             reports::ParametriScadenze p;
             // The window from 1 November to 31 December holds the common deadline of the visits,
             // 1 December 2025. All the visits carry judgement 5, described as a temporary
             // suspension, and both flags below are set so that none is left out for another
             // reason than its doctor.
             p.DaData = QDate(2025, 11, 1);
             p.AData = kA;
             p.InScadenza = p.AncheSospesi = true;
             p.Utente = core::UtenteCorrente;
             std::vector<reports::TDati_Scadenza_Visite> r;
             QStringList errori, segni;
             EXPECT_TRUE(reports::CercaScadenzeVisite(p, r, &errori, db)) << errori.join(u'\n').toStdString();
             for (const auto &d : r)
                 segni << SegnoVisita(d.CodVisita);
             return segni.join(u'|');
         }},
        {"reports::CercaScadenzeServizi", "the expiring services, by description",
         [](core::Database *db) {
             std::vector<reports::TScadenzaServizi> r;
             QStringList errori, servizi;
             // The two services expire on 10 and 11 November 2025, both inside this window, so
             // only their doctor can decide which of them is listed.
             EXPECT_TRUE(reports::CercaScadenzeServizi(QDate(2025, 11, 1), kA, core::UtenteCorrente, r, errori, db))
                 << errori.join(u'\n').toStdString();
             for (const auto &d : r)
                 servizi << d.Servizio;
             return servizi.join(u'|');
         }},
        // Every employee of the company is listed (as the health report counts them); the
        // visit beside him is one he sees.
        {"statutory::CercaControlloDatiRelazioneSanitaria", "the visits of the check, by employee and date",
         [](core::Database *db) {
             // This search takes the name of a doctor and not of a user, so the login is
             // translated first. A missing value means that the translation failed; the value_or
             // further down only lets the reader go on after that failure is recorded, as reading
             // an empty optional is not allowed.
             const std::optional<QString> dottore = core::DottoreVisiteVisibili(core::UtenteCorrente, db);
             EXPECT_TRUE(dottore.has_value());
             QStringList nomi;
             for (int azienda : {1, 2}) {
                 QList<statutory::RigaControlloDati> righe;
                 QString errore;
                 EXPECT_TRUE(statutory::CercaControlloDatiRelazioneSanitaria(
                     azienda, kDa, kA, dottore.value_or(QString()), righe, errore, db))
                     << errore.toStdString();
                 // A row whose employee and date match no visit of the table adds an empty text,
                 // so employees listed without a visit do not disturb the result.
                 for (const auto &r : righe)
                     nomi << SegnoVisita(r.codice, r.dataVisita);
             }
             return nomi.join(u'|');
         }},
        {"reports::CercaDipendentiDispositiviImpiantati", "the devices' descriptions",
         [](core::Database *db) {
             std::vector<reports::TDati_Dipendenti> r;
             QString errore;
             EXPECT_TRUE(reports::CercaDipendentiDispositiviImpiantati(core::UtenteCorrente, r, errore, db))
                 << errore.toStdString();
             return Testi(r, &reports::TDati_Dipendenti::Dispositivo);
         }},
        // Every employee of the company is listed; one with a judgement has a visit he sees.
        {"reports::CalcolaStatiIdoneita", "the employees with a judgement at the year's end",
         [](core::Database *db) {
             QStringList nomi;
             for (int azienda : {1, 2}) {
                 reports::ParametriIdonei p;
                 p.Azienda = azienda;
                 p.Riferimento = kA;
                 p.Utente = core::UtenteCorrente;
                 std::vector<reports::TRecStatIdo> stati;
                 QString errore;
                 EXPECT_TRUE(reports::CalcolaStatiIdoneita(p, stati, errore, db)) << errore.toStdString();
                 // An employee whose visits are hidden from the user stays in the list under one
                 // of these two state texts, so his name alone proves nothing. Names with another
                 // state are kept and translated: for rossi, Bianchi and Rosa give his marker,
                 // while Verdi and Gialli must have dropped out.
                 for (const auto &s : stati)
                     if (s.Stato != u"Nessuna visita effettuata"_qs && s.Stato != u"Non valutabile"_qs)
                         nomi << s.NomeDipendente;
             }
             return SegniDipendenti(nomi.join(u'|'));
         }},
        {"reports::TDeterminantiSalute::CalcolaPressionePerEta", "the blood-pressure classes of the employees",
         [](core::Database *db) {
             // The result holds only counters, so the doctor is told from the class: Rossi's
             // visits were stored with 160 over 100 and D'Amico's with 110 over 70. A count above
             // zero in a class therefore means that a visit of that doctor was read.
             QStringList segni;
             for (int azienda : {1, 2}) {
                 reports::TDeterminantiSalute d(azienda, 2025, db);
                 const core::Esito e = d.CalcolaPressionePerEta(azienda, 2025, {});
                 EXPECT_TRUE(e) << e.messaggio.toStdString();
                 if (d.Pressione[reports::Ipertesi] > 0)
                     segni << u"MKROSSI"_qs;
                 if (d.Pressione[reports::Normotesi] > 0)
                     segni << u"MKDAMICO"_qs;
             }
             return segni.join(u'|');
         }},
        {"statutory::CaricaPositiviAllegato3B", "the positives' laboratories",
         [](core::Database *db) {
             const std::optional<QString> dottore = core::DottoreVisiteVisibili(core::UtenteCorrente, db);
             EXPECT_TRUE(dottore.has_value());
             QList<statutory::PositivoAllegato3B> righe;
             QString errore;
             EXPECT_TRUE(statutory::CaricaPositiviAllegato3B(0, kDa, kA, dottore.value_or(QString()), righe, errore, db))
                 << errore.toStdString();
             // The description is expected to contain the laboratory, where RigheVisite stored the
             // marker.
             return Testi(righe, &statutory::PositivoAllegato3B::descrizione);
         }},
        {"documents::GeneraTestoVaccinazioniRelazione", "the health report's vaccination lines",
         [](core::Database *db) {
             QStringList righe;
             QStringList tutte;
             for (int azienda : {1, 2}) {
                 // Cleared before each company and collected in tutte, so Alfa's lines enter the
                 // result once, whether the function adds to the list or replaces it.
                 righe.clear();
                 EXPECT_TRUE(documents::GeneraTestoVaccinazioniRelazione(azienda, {}, righe, kDa, kA, nullptr, db));
                 tutte << righe;
             }
             return tutte.join(u'|');
         }},
    };
}

// The pairs of start-up count and list that have to agree. A new count with a list behind it
// belongs here.
std::vector<Conteggio> Conteggi()
{
    // Turns a search into a function that returns its number of rows, and checks on the way that
    // the search succeeded. The search is captured by value because the parameter is gone when the
    // returned function runs.
    const auto righe = [](auto cerca) {
        return [cerca](core::Database *db) {
            std::vector<reports::TDati_Dipendenti> r;
            QStringList errori;
            EXPECT_TRUE(cerca(r, errori, db)) << errori.join(u'\n').toStdString();
            return int(r.size());
        };
    };
    return {
        {"Idon. sosp.",
         [](core::Database *db) {
             // The count works from a rule loaded for the user, while the list takes the user name
             // and finds the restriction by itself; the comparison guards against the two ways
             // drifting apart.
             return services::ContaIdoneitaSospese(services::CaricaRegolaUtente(core::UtenteCorrente, db), db);
         },
         righe(
             [](auto &r, auto &e, auto *db) { return reports::CercaIdoneitaSospese(core::UtenteCorrente, r, e, db); })},
        {"Esa.Int.scad.",
         [](core::Database *db) { return main::ContaEsamiIntegrativiScaduti(core::Oggi(), core::UtenteCorrente, db); },
         righe([](auto &r, auto &e, auto *db) {
             // Both sides use the fixed date of the fixture, so the number of overdue exams does
             // not change with the day of the run.
             return reports::CercaEsamiIntegrativiScaduti(core::Oggi(), core::UtenteCorrente, r, e, db);
         })},
        {"Esami aperti", [](core::Database *db) { return main::ContaEsamiAperti(core::UtenteCorrente, db); },
         righe([](auto &r, auto &e, auto *db) { return reports::CercaVisiteAperte(core::UtenteCorrente, r, e, db); })},
    };
}

// Gives each test its own database, data module and installation folder. The clock, the user name,
// his visibility, the practice's settings and the registered writer are global state, so what one
// test sets there reaches the code of the next unless it is set again.
class CatalogoVisibilita : public ::testing::Test
{
protected:
    CatalogoVisibilita()
    {
        t.Esegui(kStudio + RigheVisite());
        // 1 June 2025 comes after every visit and after the deadlines of the extra exams, and
        // before the deadlines of visits and services. Counts of overdue items and folder names
        // made from the date rest on it.
        core::ImpostaOrologio(QDateTime(QDate(2025, 6, 1), QTime(9, 0)));
        // The registration keeps the address of a member of this fixture, so the destructor has to
        // withdraw it before the member is destroyed.
        records::RegistraScritturaDipendentiReparto(&scrittura);
    }
    // Withdraws the writer first, then empties the settings and the user and gives back the view
    // of every visit, so that a later test does not start as the last doctor logged in here.
    ~CatalogoVisibilita() override
    {
        records::RegistraScritturaDipendentiReparto(nullptr);
        test::SvuotaPersonalizzazioni();
        core::UtenteCorrente.clear();
        core::SetVisibilitaUtenteCorrente(core::VisibilitaVisite::Tutte());
    }
    // Writes the installation's settings with this single key, so other keys written before are
    // not kept. The tests call it before Accedi, so that the login already finds the choice
    // between one doctor and several.
    void PiuDottori(bool si)
    {
        test::ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, si ? u"true"_qs : u"false"_qs}}, {}});
    }
    // The login of the user: his name and the visits he sees.
    void Accedi(const QString &utente)
    {
        // The name is set as well as the visibility, because many readers receive the user by name
        // while others rely on the visibility in force.
        core::UtenteCorrente = utente;
        QString errore;
        // A failed assertion in a helper leaves the helper alone: the failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(core::ImpostaVisibilitaUtente(utente, errore, db())) << errore.toStdString();
    }
    // The functions under test run on the data module's connection; the fixture's own statements
    // go through t.
    core::Database *db() { return &modulo.db(); }

    test::ArchivioDiTest t;
    // Opened on the file that t has created, so t must stay declared before it; destruction then
    // runs the other way round and closes this one first.
    test::ModuloDatiDiTest modulo{t.Percorso()};
    test::InstallazioneDiProva inst;
    exchange::ScritturaDipendentiRepartoRecord scrittura;
};

// As a doctor no marker of the other doctor appears, and his own do; as the administrator,
// the secretary and with one doctor every marker appears.
TEST_F(CatalogoVisibilita, EachReaderShowsADoctorHisOwnVisitsAlone)
{
    struct Caso {
        const char *utente;
        bool piuDottori;
        bool rossi, damico; // whose markers appear
    };
    // The last case repeats rossi with a single-doctor installation: the same user, tied to the
    // same doctor, then sees everything, which shows that the restriction comes from the setting
    // and not from the user alone.
    const Caso casi[] = {
        {"rossi", true, true, false},     {"damico", true, false, true}, {"capo", true, true, true},
        {"segreteria", true, true, true}, {"rossi", false, true, true},
    };
    for (const Caso &c : casi) {
        PiuDottori(c.piuDottori);
        Accedi(QString::fromLatin1(c.utente));
        for (const Lettore &l : Lettori()) {
            SCOPED_TRACE(std::string(l.nome) + " (" + l.come + ") as " + c.utente
                         + (c.piuDottori ? "" : ", one doctor"));
            const QString testo = l.leggi(db());
            // Both directions are compared. An output that is empty by mistake fails too, because
            // each user expects at least one marker.
            EXPECT_EQ(testo.contains(u"MKROSSI"_qs), c.rossi) << testo.toStdString();
            EXPECT_EQ(testo.contains(u"MKDAMICO"_qs), c.damico) << testo.toStdString();
        }
    }
}

// The lists of a period as the practice's documents (Word's, OpenOffice's, the workbook
// and the PDF) and a batch print of Alfa's certificates, read back through the installed
// LibreOffice: the documents of every user go through one run, the workbooks through another.
TEST_F(CatalogoVisibilita, TheOfficeListsShowADoctorHisOwnVisitsAlone)
{
    PiuDottori(true);
    test::PersonalizzazioniDiProva studio;
    // The office functions work through global registrations that last as long as this object, so
    // it must outlive the prints and the conversions below.
    test::UfficioInstallato ufficio;
    test::RegistratoreAperture aperture;
    test::RegistratoreMessaggi messaggi;
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaTemp()));
    // The two test documents are installed as the practice's base documents under their own
    // extensions: lettera.docx becomes documento_base.docx and giudizio.odt becomes
    // documento_base.odt. The lists written for either kind of office find their base there.
    for (const char *base : {"lettera.docx", "giudizio.odt"})
        test::InstallazioneDiProva::ScriviFile(
            core::GetCartellaPrototipi() + u"documento_base."_qs + QFileInfo(QString::fromLatin1(base)).suffix(),
            test::InstallazioneDiProva::LeggiFile(
                test::PercorsoSorgente(u"documents/output/office/tests/data/"_qs + QString::fromLatin1(base))));
    // The certificates read the practice's settings.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    // The batch's base and a certificate that names the employee.
    for (const QString &nome : {u"documento_base_multiple"_qs, u"certificato_idoneita"_qs}) {
        documents::TDocumentoWord modello;
        modello.Nuovo();
        // The certificate holds only the bookmark of the employee's name, so the name is the sole
        // trace of the visit in the batch; the base document stays empty.
        if (nome == u"certificato_idoneita"_qs)
            documents::ParagrafoSegnalibro(modello, {}, u"nominativoDipendente"_qs);
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + nome + core::GetEstensioneDocumento(1)).ok);
    }
    struct Scritto {
        std::string come; // user and list
        bool rossi, damico;
        QString testo; // read back
        QString file;  // to convert, then its conversion
    };
    std::vector<Scritto> scritti;
    // Outlives the loop over the users, because the copies are converted together at the end.
    QTemporaryDir raccolti;
    // Two queues, since one conversion run has one target format: documents become PDF and
    // workbooks become CSV.
    QList<documents::Conversione> documenti, fogli;
    const struct {
        const char *utente;
        bool rossi, damico;
    } utenti[] = {{"rossi", true, false}, {"damico", false, true}, {"capo", true, true}};
    for (const auto &u : utenti) {
        Accedi(QString::fromLatin1(u.utente));
        // Copies each file as soon as it is written, since the next list may write to the same
        // path. The copy is named after the user and the number of entries so far: rossi-0.docx,
        // rossi-1.docx and on to the workbook rossi-4.xlsx. The suffix is put in lower case
        // because it decides the queue here and the way of reading later.
        const auto tieni = [&](const char *lista, const QString &scritto) {
            const QString copia = raccolti.filePath(QString::fromLatin1(u.utente) + u'-'
                                                    + QString::number(scritti.size()) + u'.'
                                                    + QFileInfo(scritto).suffix().toLower());
            EXPECT_TRUE(QFile::copy(scritto, copia)) << scritto.toStdString();
            scritti.push_back({std::string(u.utente) + ": " + lista, u.rossi, u.damico, {}, copia});
            (copia.endsWith(u".xlsx"_qs) ? fogli : documenti) << documents::Conversione{copia, copia + u".out"_qs};
        };
        documents::RichiestaElencoAccertamenti accertamenti;
        accertamenti.da = kDa;
        accertamenti.a = kA;
        documents::RichiestaLavoratoriSensibili sensibili;
        sensibili.da = kDa;
        sensibili.a = kA;
        QString file;
        for (int tipo : {1, 2}) {
            // Value 1 writes the lists for Word and 2 for OpenOffice. The fixture object is
            // changed in place, so the value is set back to 1 before the workbook and the
            // certificates are made.
            studio.TIPO_OFFICE = tipo;
            accertamenti.uscita = documents::UscitaElenco::Documento;
            ASSERT_TRUE(documents::ScriviElencoAccertamenti(accertamenti, file, db()))
                << messaggi.Testi().join(u"\n"_qs).toStdString();
            tieni("Elenco accertamenti", file);
            ASSERT_TRUE(documents::ScriviLavoratoriSensibili(sensibili, file, db()))
                << messaggi.Testi().join(u'\n').toStdString();
            tieni("Elenco lavoratori sensibili", file);
        }
        studio.TIPO_OFFICE = 1;
        accertamenti.uscita = documents::UscitaElenco::Foglio;
        ASSERT_TRUE(documents::ScriviElencoAccertamenti(accertamenti, file, db()));
        tieni("Elenco accertamenti", file);
        documents::RichiestaCertificatiMultipli certificati;
        certificati.tipo = 38;
        certificati.da = kDa;
        certificati.a = kA;
        // Each user has a folder of his own for the batch, so the files of one run cannot enter
        // the document of another. The name is joined to it as text, hence the final slash.
        certificati.unione.cartella = raccolti.filePath(QString::fromLatin1(u.utente)) + u'/';
        certificati.unione.nome = u"MULTIPLA"_qs;
        const core::Esito multipla = documents::StampaMultiplaCertificati(1, certificati, file);
        ASSERT_TRUE(multipla) << multipla.messaggio.toStdString() << multipla.dettagli.toStdString();
        tieni("StampaMultiplaCertificati", file);
        // The PDF the list itself converts.
        accertamenti.uscita = documents::UscitaElenco::Pdf;
        ASSERT_TRUE(documents::ScriviElencoAccertamenti(accertamenti, file, db()));
        // This PDF is read at once, before the next user's list can overwrite it. The empty file
        // name tells the last loop that there is nothing left to convert.
        scritti.push_back(
            {std::string(u.utente) + ": Elenco accertamenti (PDF)", u.rossi, u.damico, test::TestoPdf(file), {}});
    }
    // Starting the office program is slow, so the documents of all three users are converted in
    // one call. A failure stops the test, because without the converted files the checks below
    // would have nothing to read.
    const core::Esito pdf = documents::ConvertiDocumenti(documenti, documents::FormatoConversione::Pdf);
    ASSERT_TRUE(pdf) << pdf.messaggio.toStdString() << pdf.dettagli.toStdString();
    const core::Esito csv = documents::ConvertiDocumenti(fogli, documents::FormatoConversione::Csv);
    ASSERT_TRUE(csv) << csv.messaggio.toStdString() << csv.dettagli.toStdString();
    for (Scritto &d : scritti) {
        SCOPED_TRACE(d.come + " " + d.file.toStdString());
        if (!d.file.isEmpty()) {
            const QString uscita = d.file + u".out"_qs;
            if (d.file.endsWith(u".xlsx"_qs)) {
                QFile f(uscita);
                EXPECT_TRUE(f.open(QIODevice::ReadOnly));
                d.testo = QString::fromUtf8(f.readAll());
            } else {
                d.testo = test::TestoPdf(uscita);
            }
        }
        // The certificates carry no marker, only names, so the markers implied by the names are
        // added to those found in the text. A batch for rossi names Bianchi and Neri and gives
        // MKROSSI; a Verdi in it would add MKDAMICO and fail.
        const QString testo = d.testo + SegniDipendenti(d.testo);
        EXPECT_EQ(testo.contains(u"MKROSSI"_qs), d.rossi) << testo.toStdString();
        EXPECT_EQ(testo.contains(u"MKDAMICO"_qs), d.damico) << testo.toStdString();
    }
}

// A doctor's invoice of Alfa bills and marks what he sees; the rest stays to be invoiced,
// and the administrator's next invoice takes it: nothing is lost, nothing billed twice.
TEST_F(CatalogoVisibilita, AnInvoiceMarksTheVisitsAndServicesItBills)
{
    PiuDottori(true);
    QTemporaryDir cartella;
    // Loads what the logged-in user can still invoice for Alfa and registers it under the given
    // number. The login decides the content, so Accedi must come before each call.
    const auto fattura = [&](const QString &numero) {
        services::reports::VisiteFattura visite;
        QList<services::reports::ServizioFattura> servizi;
        QList<services::reports::TRecInfoVaccinazioniFattura> vaccinazioni;
        core::Money prezzo;
        int iva = 0;
        QStringList errori;
        // Not yet invoiced (1), as the invoice print reads them.
        EXPECT_TRUE(services::reports::CaricaVisiteFattura(1, 0, 1, kDa, kA, visite, errori, db()));
        EXPECT_TRUE(services::reports::CaricaServiziFattura(1, 1, servizi, kDa, kA, errori, db()));
        EXPECT_TRUE(
            services::reports::CaricaVaccinazioniFattura(1, 1, vaccinazioni, kDa, kA, prezzo, iva, errori, db()));
        services::reports::FatturaDaRegistrare f;
        f.azienda = 1;
        f.numero = numero;
        f.anno = 2025;
        f.data = QDate(2025, 12, 31);
        f.documento = cartella.filePath(u"fattura"_qs + numero + u".docx"_qs);
        test::InstallazioneDiProva::ScriviFile(f.documento, "x");
        // The items to mark are taken from the very lists just loaded. Loading is thus the only
        // place where the doctor's restriction acts, and an item he was not shown cannot be
        // marked.
        services::reports::ImpostaElementiFatturati(f, visite.perEsame, {}, servizi, vaccinazioni);
        EXPECT_TRUE(services::reports::RegistraFattura(f, errori, db())) << errori.join(u'\n').toStdString();
    };
    // The items of each invoice number: visits, vaccinations (by visit) and services.
    const auto marcati = [&](const QString &tabella, const QString &chiave) {
        // Groups the codes by invoice number. The number is trimmed, so items without one fall
        // under the empty key; the query is ordered because the lists are compared element by
        // element.
        QMap<QString, QStringList> perNumero;
        const core::fb::ResultSet rs = db()->Seleziona(core::ComandoSql(
            u"SELECT "_qs + chiave + u", NUM_FAT FROM "_qs + tabella + u" WHERE COD_AZI = 1 ORDER BY 1"_qs));
        for (int r = 0; r < rs.ContaRighe(); ++r)
            perNumero[rs.valore(r, 1).toString().trimmed()] << rs.valore(r, 0).toString();
        return perNumero;
    };
    // D'Amico bills 102, 104 and the unsigned 105, which is his through Alfa's signing slot; the
    // administrator's later invoice finds 101 and 103 left. Visit 106 belongs to Beta and stays
    // outside.
    const QMap<QString, QStringList> visiteAttese{{u"1"_qs, {u"102"_qs, u"104"_qs, u"105"_qs}},
                                                  {u"2"_qs, {u"101"_qs, u"103"_qs}}};
    const QMap<QString, QStringList> serviziAttesi{{u"1"_qs, {u"2"_qs}}, {u"2"_qs, {u"1"_qs}}};

    Accedi(u"damico"_qs);
    fattura(u"1"_qs);
    // After the first invoice Rossi's visits must still stand under the empty number, since this
    // is what lets the second invoice find them.
    EXPECT_EQ(marcati(u"VISITE"_qs, u"COD_VIS"_qs),
              (QMap<QString, QStringList>{{u""_qs, visiteAttese[u"2"_qs]}, {u"1"_qs, visiteAttese[u"1"_qs]}}));
    Accedi(u"capo"_qs);
    fattura(u"2"_qs);
    // Equality with the whole map proves both promises: no empty key remains, so nothing was lost,
    // and each visit stands under the number that billed it first.
    EXPECT_EQ(marcati(u"VISITE"_qs, u"COD_VIS"_qs), visiteAttese);
    EXPECT_EQ(marcati(u"VIS_VACCINAZIONI"_qs, u"COD_VIS"_qs), visiteAttese);
    EXPECT_EQ(marcati(u"AZ_SERVIZI"_qs, u"COD_SER"_qs), serviziAttesi);
}

// The health report of Alfa as D'Amico: the headcounts are the company's, the visited,
// the judgements, the diagnoses and the vaccinations his; the administrator's holds all.
TEST_F(CatalogoVisibilita, TheHealthReportCountsTheCompanyAndTellsHisVisits)
{
    PiuDottori(true);
    // The figure counts persons and not visits: D'Amico saw Verdi, Neri and Gialli, Rossi saw
    // Bianchi and Neri, and the administrator gets 4 and not 5 because Neri is counted once.
    const struct {
        const char *utente;
        int visitati;
        bool rossi, damico;
    } casi[] = {{"damico", 3, false, true}, {"rossi", 2, true, false}, {"capo", 4, true, true}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.utente);
        Accedi(QString::fromLatin1(c.utente));
        reports::TRelazioneSanitaria r(db());
        const core::Esito e = r.Elabora(1, {1}, 2025, {}, {}, true, false);
        ASSERT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
        // Alfa has four active employees for whoever asks. The two counters are added up, so the
        // check does not depend on how the employees are divided between them.
        EXPECT_EQ(r.Attivi[0] + r.Attivi[1], 4);
        EXPECT_EQ(r.Visitati[0] + r.Visitati[1], c.visitati);
        QStringList testi;
        for (const auto &v : r.Vaccinazioni)
            testi << v.nome << v.descrizione;
        // Walks every site, department and job of the report and collects the visited, the
        // diagnoses and the judged employees. The diagnoses carry the markers themselves; the
        // names are translated further down, so a leak in any one of these lists is noticed.
        for (const auto &st : r.Stabilimenti)
            for (const auto &rep : st.Reparti)
                for (const auto &m : rep.Mansioni) {
                    for (const auto &d : m.ElencoVisitati)
                        testi << d.NomeDipendente;
                    for (const auto &d : m.Diagnosi)
                        testi << d.TestoDiagnosi;
                    // The classes are consecutive values and the last one is included. A class
                    // without a list gives a null pointer and is skipped.
                    for (int classe = reports::Idoneo; classe <= reports::IdoneitaSospesa; ++classe)
                        if (const auto *lista = m.ListaClasse(classe))
                            for (const auto &d : *lista)
                                testi << d.NomeDipendente;
                }
        // Neri's name tells nothing about the doctor, so an extra marker records that somebody is
        // listed with more than one visit. A doctor sees one visit of Neri and must not find him
        // here.
        for (const auto &d : r.DipendentiPiuVisite)
            testi << d.NomeDipendente << u"MKBOTH"_qs;
        const QString testo = testi.join(u'|') + SegniDipendenti(testi.join(u'|'));
        EXPECT_EQ(testo.contains(u"MKROSSI"_qs), c.rossi) << testo.toStdString();
        EXPECT_EQ(testo.contains(u"MKDAMICO"_qs), c.damico) << testo.toStdString();
        // Neri has two visits in the year, one of each doctor.
        EXPECT_EQ(testo.contains(u"MKBOTH"_qs), c.rossi && c.damico) << testo.toStdString();
    }
}

// The exams by month count the visits he sees: Rossi's of January and two of March,
// D'Amico's three of March; the administrator's and the one-doctor count hold all.
TEST_F(CatalogoVisibilita, TheExamsByMonthCountHisVisits)
{
    using R = reports::TRisultato;
    // Both companies are counted, so Rossi's two of March are 101 and Beta's 106, while 103 is the
    // one of January; D'Amico's three are 102, 104 and 105. The administrator's five of March are
    // the sum of the two.
    const struct {
        const char *utente;
        bool piuDottori;
        std::vector<R> attesi;
    } casi[] = {
        {"rossi", true, {R{u"Gennaio"_qs, u"Visita medica"_qs, 1}, R{u"Marzo"_qs, u"Visita medica"_qs, 2}}},
        {"damico", true, {R{u"Marzo"_qs, u"Visita medica"_qs, 3}}},
        {"capo", true, {R{u"Gennaio"_qs, u"Visita medica"_qs, 1}, R{u"Marzo"_qs, u"Visita medica"_qs, 5}}},
        {"rossi", false, {R{u"Gennaio"_qs, u"Visita medica"_qs, 1}, R{u"Marzo"_qs, u"Visita medica"_qs, 5}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.utente) + (c.piuDottori ? "" : ", one doctor"));
        PiuDottori(c.piuDottori);
        Accedi(QString::fromLatin1(c.utente));
        std::vector<R> r;
        QString errore;
        ASSERT_TRUE(reports::CalcolaEsamiMese(2025, {1}, core::UtenteCorrente, r, errore, db())) << errore.toStdString();
        // The whole list is compared, in order: January must be missing for D'Amico, not present
        // with a zero.
        EXPECT_EQ(r, c.attesi);
    }
}

// A doctor user's yearly communication of Alfa counts the workers of his visits; the
// administrator's counts every doctor's (Neri, visited by both, once).
TEST_F(CatalogoVisibilita, TheYearlyCommunicationCountsHisVisits)
{
    PiuDottori(true);
    // The communication divides the workers by sex, which kStudio leaves unset. Everybody is made
    // male here, with the table entry that describes the code, so that the whole figure falls in
    // the first counter.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99010, %1, 1, 'MASCHIO', 'S');"
             "UPDATE DIPENDENTI SET SESSO = 1;"_qs.arg(Sql(core::NomeTipoTabella(core::TipoTabella::Sesso))));
    const struct {
        const char *utente;
        int visitati;
    } casi[] = {{"rossi", 2}, {"damico", 3}, {"capo", 4}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.utente);
        Accedi(QString::fromLatin1(c.utente));
        statutory::TOggetto_Allegato3B_2016 dati;
        QStringList avvisi;
        const core::Esito e = statutory::PreparaValoriAllegato3B(1, 0, 2025, {}, {}, u"Rossi"_qs, u"Mario"_qs, dati,
                                                                 true, avvisi, {}, db());
        ASSERT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
        // The second counter is the women's and must stay at zero, since every employee was made
        // male above.
        EXPECT_EQ(dati.Visitati, (services::reports::ContatoriSesso{c.visitati, 0}));
    }
}

// The batch of every company's communication reads the archive's figures, then writes
// nothing: what it counts is kept, and no workbook goes to LibreOffice.
namespace {
// Stands between the batch and the archive: it lets the real preparation read the figures, keeps
// the one under test and then answers false, so the batch has nothing to write for that company.
class PreparazioniLette final : public statutory::PreparazioniAllegato3B
{
public:
    explicit PreparazioniLette(core::Database *db)
        : archivio(db)
    { }
    bool CaricaDatiAllegato3B(const statutory::RichiestaAllegato3B &r, statutory::TOggetto_Allegato3B_2016 &dati,
                              QStringList &nonDefiniti, QStringList &errori) override
    {
        // A read that fails leaves no figure behind, so the list gets too short and the comparison
        // fails instead of showing a wrong zero.
        if (!archivio.CaricaDatiAllegato3B(r, dati, nonDefiniti, errori))
            return false;
        visitati << dati.Visitati.maschi;
        // False after a successful read is deliberate: it tells the batch to skip the workbook of
        // this company and to go on with the next.
        return false;
    }
    bool CaricaDatiRelazioneAnonima(const statutory::RichiestaAllegato3B &, statutory::TOggetto_Allegato3B_2008 &,
                                    QStringList &, QStringList &) override
    {
        return false;
    }
    statutory::PreparazioniArchivio archivio;
    QList<int> visitati; // by company, in the run's order
};
} // namespace

// The administrator's batch of the communications has no doctor restriction: Alfa counts
// both doctors' visited workers, whatever doctor signs it; a doctor's run counts his own.
TEST_F(CatalogoVisibilita, TheCommunicationsBatchCountsEveryVisitForTheAdministrator)
{
    PiuDottori(true);
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (99010, %1, 1, 'MASCHIO', 'S');"
             "UPDATE DIPENDENTI SET SESSO = 1;"_qs.arg(Sql(core::NomeTipoTabella(core::TipoTabella::Sesso))));
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaTemp()));
    QTemporaryDir cartella;
    // An empty workbook is enough as a model, because no company gets as far as having it filled
    // in.
    const QString modello = cartella.filePath(u"modello.xlsx"_qs);
    {
        documents::TExcel x;
        ASSERT_TRUE(x.CreaNuovo() && x.SalvaConNome(modello));
    }
    // The third field is the doctor who signs for the company. Alfa is signed by D'Amico, and the
    // administrator must still count Rossi's visited workers there: the signature is no
    // restriction.
    const QList<statutory::AziendaMassivo> aziende{{1, u"Alfa"_qs, u"Dr. D'Amico"_qs}, {2, u"Beta"_qs, u"Dr. Rossi"_qs}};
    // One figure for each company in the order of the list above. Beta's only visit is Rossi's, so
    // D'Amico's run still prepares Beta but counts nobody, which gives 3 and 0.
    const struct {
        const char *utente;
        QList<int> visitati; // Alfa, Beta
    } casi[] = {{"capo", {4, 1}}, {"rossi", {2, 1}}, {"damico", {3, 0}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.utente);
        Accedi(QString::fromLatin1(c.utente));
        PreparazioniLette preparazioni(db());
        statutory::EsitoMassivo esito;
        QString errore;
        // The run as a whole is expected to succeed although each single preparation answers
        // false; the messages of the companies are collected in esito.
        EXPECT_TRUE(statutory::GeneraAllegati3BMassivo(modello, cartella.path(), 2025, {}, {}, aziende, false,
                                                       preparazioni, esito, errore, db()))
            << errore.toStdString();
        EXPECT_EQ(preparazioni.visitati, c.visitati) << esito.errori.join(u'\n').toStdString();
        EXPECT_TRUE(esito.file.isEmpty());
    }
}

// The documents of one visit state the employee's record whoever signed it: D'Amico's
// visit of Neri is compared with Rossi's earlier one, else a document would print risks
// added and exams removed that are not; the medical record's history holds both visits.
TEST_F(CatalogoVisibilita, TheDocumentsOfAVisitReadTheWholeRecord)
{
    PiuDottori(true);
    // Neri's visit of D'Amico, loaded whole.
    const auto visita = [this] {
        // Returns the list and not the visit, because Elemento hands out an element of the list:
        // the caller must hold the list for as long as it reads the visit.
        auto lista = std::make_unique<records::TRL_Visita>(db());
        core::TFiltroVisita f;
        // Asks for every visit explicitly. Without this the filter would follow the logged-in
        // user, and as rossi visit 104 could not be loaded, before the functions under test are
        // even reached.
        f.SetVisibilita(core::VisibilitaVisite::Tutte());
        f.SetCodice(104);
        f.SetCOD_AZI(1);
        EXPECT_TRUE(lista->Carica(f, {}, false, true)) << lista->GetUltimoErrore().toStdString();
        return lista;
    };
    const struct {
        const char *nome;
        // Codes in the order returned: the comparison finds Rossi's earlier 103, and the history
        // starts with the latest visit.
        QList<int> attese;
        std::function<QList<int>()> leggi;
    } eccezioni[] = {
        {"documents::VisitaDiConfronto",
         {103},
         [&] {
             const auto v = visita();
             const auto confronto = documents::VisitaDiConfronto(*v->Elemento(0));
             // A missing comparison visit becomes an empty list, so the case fails with a readable
             // difference and no null pointer is read.
             return confronto ? QList<int>{confronto->GetCOD_VIS()} : QList<int>{};
         }},
        {"documents::VisiteDipendente (the medical record's history)",
         {104, 103},
         [&] {
             const auto v = visita();
             QList<int> codici;
             for (const auto &e : documents::VisiteDipendente(*v->Elemento(0), 0, {}, {}, true))
                 codici << static_cast<const records::TR_Visita &>(*e).GetCOD_VIS();
             return codici;
         }},
    };
    // The expected codes do not change with the user; that is the rule under test.
    for (const char *utente : {"rossi", "damico", "capo"}) {
        Accedi(QString::fromLatin1(utente));
        for (const auto &e : eccezioni) {
            SCOPED_TRACE(std::string(e.nome) + " as " + utente);
            EXPECT_EQ(e.leggi(), e.attese);
        }
    }
}

// The certificate states the employee's previous deadline and his last tetanus shot
// whoever signed those visits: D'Amico's visit of Neri without a periodicity takes the
// deadline of Rossi's earlier one, Rossi's visit the date of D'Amico's later vaccination.
TEST_F(CatalogoVisibilita, TheCertificateReadsTheWholeRecord)
{
    // Both keys are written in one call and PiuDottori is not used, because it would write the
    // settings again without the second key.
    test::ScriviInstallazione(
        inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}, {u"VarianteDataAntitetanica"_qs, u"true"_qs}}, {}});
    // Prepares the three facts to be printed. Visit 104 loses its periodicity, visit 103 gets the
    // deadline of 10 January 2026, written month first, and vaccine 2 gets a name that says it is
    // against tetanus.
    t.Esegui(u"UPDATE VISITE SET COD_SCA = 0 WHERE COD_VIS = 104 AND COD_AZI = 1;"
             "UPDATE VISITE SET DAT_SCAD = '01/10/2026' WHERE COD_VIS = 103 AND COD_AZI = 1;"
             "UPDATE TABELLE SET DESCRIZ = 'MKDAMICO ANTITETANICA' WHERE ID = 99005"_qs);
    // Loaded into global state before the bookmarks are filled, so that they are computed with the
    // settings of this test's own database.
    test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    // Loads one visit whoever signed it, fills all the bookmarks of its certificate and returns
    // the text of one of them. The filter is opened to every visit so that any user can load both
    // 103 and 104.
    const auto segnalibro = [this](int codice, const QString &chiave) {
        records::TRL_Visita lista(db());
        core::TFiltroVisita f;
        f.SetVisibilita(core::VisibilitaVisite::Tutte());
        f.SetCodice(codice);
        f.SetCOD_AZI(1);
        EXPECT_TRUE(lista.Carica(f, {}, false, true)) << lista.GetUltimoErrore().toStdString();
        core::ListaValori valori;
        QStringList avvisi;
        documents::PopolaSegnalibriIdoneita(*lista.Elemento(0), false, {}, core::TSceltaDataStampa::DataOdierna,
                                            false, false, false, false, {}, false, valori, avvisi);
        return valori.Valore(chiave);
    };
    const struct {
        const char *nome;
        int visita;
        // UTF-16 literals, because one of the expected texts holds an accented letter.
        const char16_t *chiave, *atteso;
    } eccezioni[] = {
        {"the previous deadline", 104, u"scadenzaPrecisaVisitaMedica", u"10/01/2026"},
        {"the previous deadline's periodicity", 104, u"periodicitaVisitaMedica",
         u"( visita precedente 10/01/2025 - periodicità ANNUALE)"},
        {"the last tetanus shot", 103, u"dataUltimaVaccinazionaAntitetanica",
         u"Data ultima vaccinazione antitetanica : 04/03/2025"},
    };
    for (const char *utente : {"rossi", "damico", "capo"}) {
        Accedi(QString::fromLatin1(utente));
        for (const auto &e : eccezioni) {
            SCOPED_TRACE(std::string(e.nome) + " as " + utente);
            EXPECT_EQ(segnalibro(e.visita, QString::fromUtf16(e.chiave)), QString::fromUtf16(e.atteso));
        }
    }
}

// The copies of the practice's whole record (backup, copy between databases, slave
// package) ask for every visit: a doctor's backup holds the other doctor's visits and
// services, or a restore would lose them.
TEST_F(CatalogoVisibilita, TheWholeRecordCopiesCarryEveryVisit)
{
    PiuDottori(true);
    Accedi(u"rossi"_qs);
    // The login as rossi would restrict the export; the explicit value has to win over it. The
    // catalogue runs the same export without the value and expects the restriction.
    const QString testo = FileAziende(db(), core::VisibilitaVisite::Tutte());
    // Looks for the marker with its code, such as MKDAMICO104, so that each of the six visits is
    // proved present, not just one of each doctor.
    for (const Visita &v : kVisite)
        EXPECT_TRUE(testo.contains(QString::fromLatin1(v.segno) + QString::number(v.codice))) << v.codice;
    EXPECT_TRUE(testo.contains(u"MKROSSI SERV"_qs) && testo.contains(u"MKDAMICO SERV"_qs)) << testo.toStdString();
}

// Each start-up count equals the rows of the list its button opens, for every user; a
// doctor counts his own.
TEST_F(CatalogoVisibilita, EachCountAgreesWithItsList)
{
    PiuDottori(true);
    for (const char *utente : {"rossi", "damico", "capo", "segreteria"}) {
        Accedi(QString::fromLatin1(utente));
        for (const Conteggio &k : Conteggi()) {
            SCOPED_TRACE(std::string(k.nome) + " as " + utente);
            // The two numbers are compared with each other and not with a constant, so the same
            // check serves every user and every pair.
            EXPECT_EQ(k.conta(db()), k.righe(db()));
        }
    }
    // Rossi's open visits are 101, 103 and Beta's unsigned 106.
    Accedi(u"rossi"_qs);
    // Fixed figures complete the comparison above, which would also hold if a count and its list
    // were wrong in the same way, for instance both empty.
    EXPECT_EQ(main::ContaEsamiAperti(u"rossi"_qs, db()), 3);
    Accedi(u"capo"_qs);
    EXPECT_EQ(main::ContaEsamiAperti(u"capo"_qs, db()), 6);
}

// The company lists of the period dialogs hold the companies he may open: a doctor does
// not pick, and so does not print, a company that does not name him.
TEST_F(CatalogoVisibilita, ThePeriodDialogsListTheCompaniesHeMayOpen)
{
    // The first entry of the list is an empty one. D'Amico loses Beta, which does not name him,
    // and finds it again in a single-doctor installation. A name that is no user of the practice
    // gets the empty entry alone. There is no login here, because the function receives the user
    // as an argument.
    const struct {
        const char *utente;
        bool piuDottori;
        QStringList aziende;
    } casi[] = {
        {"rossi", true, {QString(), u"Alfa"_qs, u"Beta"_qs}},
        {"damico", true, {QString(), u"Alfa"_qs}},
        {"capo", true, {QString(), u"Alfa"_qs, u"Beta"_qs}},
        {"segreteria", true, {QString(), u"Alfa"_qs, u"Beta"_qs}},
        {"damico", false, {QString(), u"Alfa"_qs, u"Beta"_qs}},
        {"nessuno", true, {QString()}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(std::string(c.utente) + (c.piuDottori ? "" : ", one doctor"));
        PiuDottori(c.piuDottori);
        QComboBox combo;
        (void)records::RiempiComboAziendeUtente(&combo, QString::fromLatin1(c.utente), false, db());
        QStringList voci;
        for (int i = 0; i < combo.count(); ++i)
            voci << combo.itemText(i);
        EXPECT_EQ(voci, c.aziende);
    }
}

// The company lists of the windows that read visits (statistics, deadlines, the health
// report's check, the Allegato 3B positives) hold the companies he may open. The employee
// move and the payment check keep every company: a move goes to the new employer whoever
// his doctor is, and an invoice list holds no visit.
TEST_F(CatalogoVisibilita, TheReportWindowsListTheCompaniesHeMayOpen)
{
    // A closed company that names D'Amico: he may open it, so its absence from a list shows that
    // the window lists active companies alone, and its presence that it lists closed ones too.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (3, 'Gamma', 'N', 'Dr. D''Amico');"_qs);
    // Sorted, since the test is about which companies are offered and not about their order.
    const auto voci = [](QComboBox *combo) {
        QStringList v;
        for (int i = 0; i < combo->count(); ++i)
            v << combo->itemText(i);
        v.sort();
        return v;
    };
    // The combo box is found by its object name, so renaming it in a window's form means changing
    // it here: a search without result gives a null pointer, which voci would then read.
    const auto azienda = [](QWidget &w) { return w.findChild<QComboBox *>(u"MLCB_Azienda"_qs); };
    const struct {
        const char *finestra;
        bool tutte; // a decided exception: every company for everybody
        // Whether the closed company Gamma is expected to be missing.
        bool soloAttive;
        std::function<QStringList(core::Database *)> leggi;
    } finestre[] = {
        {"TF_ScadenzeVisite", false, true,
         [&](core::Database *db) {
             reports::TF_ScadenzeVisite f(nullptr, db);
             EXPECT_TRUE(f.Inizializza());
             return voci(azienda(f));
         }},
        {"TF_ScadenzeVaccinazioni", false, true,
         [&](core::Database *db) {
             reports::TF_ScadenzeVaccinazioni f(nullptr, db);
             EXPECT_TRUE(f.Inizializza());
             return voci(azienda(f));
         }},
        {"TCascataAzienda (statistics)", false, false,
         [&](core::Database *db) {
             QWidget w;
             // The cascade is built on a bare widget, so that it is tested apart from the
             // statistics window that uses it. The widget is declared first and so outlives it.
             reports::TCascataAzienda c(&w, db);
             EXPECT_TRUE(c.Popola());
             return voci(c.MLCB_Azienda);
         }},
        {"TF_GestioneControlloDatiRelazioneSanitaria", false, true,
         [&](core::Database *db) {
             statutory::TF_GestioneControlloDatiRelazioneSanitaria f(nullptr, db);
             EXPECT_TRUE(f.ImpostaValoriIniziali());
             return voci(azienda(f));
         }},
        {"TF_ElencoPositiviAllegato3B", false, false,
         [&](core::Database *db) {
             statutory::TF_ElencoPositiviAllegato3B f(nullptr, db);
             EXPECT_TRUE(f.Inizializza());
             return voci(azienda(f));
         }},
        {"TF_Cambia_Reparto_Azienda (the current company left out)", true, false,
         [&](core::Database *db) {
             forms::TF_Cambia_Reparto_Azienda f(nullptr, db);
             EXPECT_TRUE(f.Prepara(false, true, 1, 1));
             QStringList v = voci(f.findChild<QComboBox *>(u"MLCB_NuovaAzienda"_qs));
             // The window leaves out the company the employee is in, here Alfa. It is added back
             // so that one rule for the expected list serves all the windows; the list is sorted
             // again afterwards for this reason.
             return v << u"Alfa"_qs;
         }},
        {"TF_GestioneControlloFatture", true, false,
         [&](core::Database *) {
             billing::TF_GestioneControlloFatture f;
             return voci(azienda(f));
         }},
    };
    PiuDottori(true);
    for (const char *utente : {"damico", "capo"}) {
        Accedi(QString::fromLatin1(utente));
        for (const auto &f : finestre) {
            SCOPED_TRACE(std::string(f.finestra) + " as " + utente);
            // Builds the expected list from the two flags. D'Amico in the visit deadlines gets the
            // empty entry and Alfa; in the statistics Gamma is added; in the employee move Beta as
            // well. The administrator gets Beta everywhere.
            QStringList attese{QString(), u"Alfa"_qs};
            // The conversion to QByteArray compares the characters, where two plain pointers would
            // compare addresses.
            if (f.tutte || QByteArray(utente) == "capo")
                attese << u"Beta"_qs;
            if (!f.soloAttive) // Gamma, closed, names D'Amico
                attese << u"Gamma"_qs;
            attese.sort();
            QStringList lette = f.leggi(db());
            lette.sort();
            EXPECT_EQ(lette, attese);
        }
    }
}

// The visits spreadsheet holds the visits he sees of the companies he may open: D'Amico's
// visit at Beta, which does not name him, stays out of his sheet.
TEST_F(CatalogoVisibilita, TheVisitsSpreadsheetHoldsTheCompaniesHeMayOpen)
{
    // A visit signed by D'Amico at a company that does not name him: his by the signature, but
    // outside the companies he may open. It separates the two conditions, which coincide in the
    // rest of the dataset.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, COD_MAN, DAT_VIS, FIRMA)"
             " VALUES (107, 21, 2, 1, 1, '03/07/2025', 'Dr. D''Amico');"_qs);
    // The predicate turns on this one switch.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteEsportazioneVisite; });
    PiuDottori(true);
    // One entry for each visit row: Rossi has 101, 103 and 106, D'Amico 102, 104 and 105 without
    // the new 107, and the administrator all seven.
    const struct {
        const char *utente;
        QStringList aziende; // of each row, sorted
    } casi[] = {
        {"rossi", {u"Alfa"_qs, u"Alfa"_qs, u"Beta"_qs}},
        {"damico", {u"Alfa"_qs, u"Alfa"_qs, u"Alfa"_qs}},
        {"capo", {u"Alfa"_qs, u"Alfa"_qs, u"Alfa"_qs, u"Alfa"_qs, u"Alfa"_qs, u"Beta"_qs, u"Beta"_qs}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.utente);
        Accedi(QString::fromLatin1(c.utente));
        QStandardItemModel griglia;
        ASSERT_TRUE(main::RiempiFoglioVisite(QDate(2025, 1, 1), QDate(2025, 12, 31), griglia));
        // The company is written on its first row alone.
        QStringList aziende;
        for (int r = 0; r < griglia.rowCount(); ++r) {
            const QString azienda = griglia.index(r, 0).data().toString();
            // Fills the blank cells with the company above, so that each visit row counts. The
            // test on the row number keeps a blank first row from reading the last element of an
            // empty list; it then stays blank and fails the comparison.
            aziende << (azienda.isEmpty() && r > 0 ? aziende.last() : azienda);
        }
        aziende.sort();
        EXPECT_EQ(aziende, c.aziende);
    }
    // The switch is global and the fixture's destructor does not reset it, so it is turned off
    // here.
    test::SpegniInterruttori();
}

// The batch prints of a company run for those who may open it; D'Amico's batch of Beta,
// which does not name him, fails before a visit is read.
TEST_F(CatalogoVisibilita, TheBatchPrintsRunOnTheCompaniesHeMayOpen)
{
    PiuDottori(true);
    // Company 0 is no company of the dataset and is accepted even for a doctor; the refusal is for
    // a given company that does not name him.
    const struct {
        const char *utente;
        int azienda;
        bool accessibile;
    } aziende[] = {
        {"rossi", 2, true}, {"damico", 1, true}, {"damico", 2, false}, {"damico", 0, true}, {"capo", 2, true},
    };
    for (const auto &c : aziende) {
        SCOPED_TRACE(std::string(c.utente) + " on " + std::to_string(c.azienda));
        Accedi(QString::fromLatin1(c.utente));
        // The answer carries a message besides its result, so it is converted to a plain truth
        // value before the comparison.
        EXPECT_EQ(bool(documents::AziendaMultiplaAccessibile(c.azienda)), c.accessibile);
    }
    // The exact text shown to the user. It is compared as a whole, so a change of wording in the
    // program has to be repeated here.
    const QString negato = u"Impossibile accedere al record perchè l'utente non ha diritti amministrativi o non è "
                           "abilitato alla modifica dell'informazione."_qs;
    const QDate da(2025, 1, 1), a(2025, 12, 31);
    // Every print is asked for company 2, Beta, with otherwise ordinary requests, so that the
    // company is the reason for the refusal.
    const struct {
        const char *nome;
        std::function<core::Esito()> stampa;
    } stampe[] = {
        {"StampaMultiplaEsami",
         [&] {
             documents::RichiestaEsamiMultipli r;
             r.tipo = 104;
             r.da = da;
             r.a = a;
             return documents::StampaMultiplaEsami(2, r);
         }},
        {"StampaMultiplaCartelleRtf",
         [&] {
             documents::RichiestaCartelleRtf r;
             r.tipo = 8;
             r.da = da;
             r.a = a;
             QString percorso;
             return documents::StampaMultiplaCartelleRtf(2, r, percorso);
         }},
        {"StampaMultiplaCertificati",
         [&] {
             documents::RichiestaCertificatiMultipli r;
             r.tipo = 37;
             r.da = da;
             r.a = a;
             QString percorso;
             return documents::StampaMultiplaCertificati(2, r, percorso);
         }},
        {"StampaMultiplaPrivacy",
         [&] {
             QString percorso;
             return documents::StampaMultiplaPrivacy(2, documents::UnioneMultipla{}, percorso);
         }},
    };
    Accedi(u"damico"_qs);
    for (const auto &s : stampe) {
        SCOPED_TRACE(s.nome);
        const core::Esito e = s.stampa();
        EXPECT_FALSE(e.ok);
        // The text matters as much as the failure: this test installs no templates and no office
        // layer, so a print that got past the company check could fail as well, but with another
        // message.
        EXPECT_EQ(e.messaggio, negato);
    }
    // The quick print of the company stops before its choice of prints opens.
    test::RegistratoreMessaggi messaggi;
    QStringList finestre;
    {
        // Should the choice of prints open after all, this notes its class and closes it, so the
        // test fails with a name instead of waiting for an answer. The inner block ends the watch
        // before the results are read.
        const auto timer = test::QuandoModale([&](QWidget *w) {
            finestre << QString::fromLatin1(w->metaObject()->className());
            w->close();
        });
        documents::StampaVeloceAzienda(nullptr, 2);
    }
    EXPECT_TRUE(finestre.isEmpty()) << finestre.join(u' ').toStdString();
    // One message and no more: the refusal is shown once.
    EXPECT_EQ(messaggi.Testi(), QStringList{negato});
}

// The batch of exam reports files one report for each visit the user sees: the desktop
// copies, named after the employees, tell whose. Bianchi's Titmus is Rossi's, Verdi's
// D'Amico's, Gialli's unsigned one D'Amico's through Alfa's signing slot.
TEST_F(CatalogoVisibilita, TheExamReportsBatchFilesHisVisitsAlone)
{
    PiuDottori(true);
    test::RegistratoreMessaggi messaggi;
    // Adds an exam type with the flag of the Titmus module, three visits of that type and a result
    // row for each. The visits lie on different days and belong to different employees, so a file
    // name tells which visit it came from.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TITMUS) VALUES (99011, 'ESAMI', 31, "
             "'TITMUS', 'S', 'S');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA) VALUES (201, 1, 11, 31, "
             "'03/03/2025', 'Dr. Rossi');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA) VALUES (202, 1, 12, 31, "
             "'04/04/2025', 'Dr. D''Amico');"
             "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FIRMA) VALUES (203, 1, 14, 31, "
             "'05/05/2025', '');"
             "INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (201, 1);"
             "INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (202, 1);"
             "INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (203, 1);"_qs);
    // The folders for documents, temporary files and templates are created first, because the
    // template below and the batch write into them.
    for (const QString &cartella : {core::GetCartellaDocumenti(), core::GetCartellaTemp(), core::GetCartellaPrototipi()})
        ASSERT_TRUE(QDir().mkpath(cartella)) << cartella.toStdString();
    {
        // A minimal template with the employee's name as its only bookmark stands in for the
        // practice's own. The block ends the document's life before the batch opens the file.
        documents::TDocumentoWord modello;
        modello.Nuovo();
        documents::ParagrafoSegnalibro(modello, {}, u"nomedipendente"_qs);
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + u"titmus"_qs + core::GetEstensioneDocumento(1)).ok);
    }
    // Rebuilds the folder name the batch makes from the current date, the exam and the company.
    // With the clock of the fixture it reads 01 06 2025 TITMUS Alfa.
    const QString desktop = core::AggiungiBackslash(core::GetCartellaDesktop()) + core::Oggi().toString(u"dd MM yyyy"_qs)
        + u" TITMUS Alfa/"_qs;
    const struct {
        const char *utente;
        QStringList dipendenti; // the surnames the copies begin with
    } casi[] = {{"rossi", {u"BIANCHI"_qs}},
                {"damico", {u"GIALLI"_qs, u"VERDI"_qs}},
                {"capo", {u"BIANCHI"_qs, u"GIALLI"_qs, u"VERDI"_qs}}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.utente);
        Accedi(QString::fromLatin1(c.utente));
        // Emptied before each user, or the copies of the user before him would be counted as his.
        QDir(desktop).removeRecursively();
        documents::RichiestaEsamiMultipli r;
        r.tipo = 106;
        r.da = kDa;
        r.a = kA;
        r.copiaDesktop = true;
        const core::Esito e = documents::StampaMultiplaEsami(1, r);
        ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
        QStringList dipendenti;
        // Read in name order, so the expected surnames are listed alphabetically. The first word
        // of a file name is the surname.
        for (const QString &copia : QDir(desktop).entryList(QDir::Files, QDir::Name))
            dipendenti << copia.section(u' ', 0, 0);
        EXPECT_EQ(dipendenti, c.dipendenti);
    }
    // Checked once after all the users: none of the batches may have shown a message.
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

// The batch of medical-record front pages of Alfa holds one section for each medical
// visit the user sees, through LibreOffice: Rossi's of Bianchi and Neri, D'Amico's of
// Verdi, Neri and Gialli (unsigned, his by Alfa's signing slot).
TEST_F(CatalogoVisibilita, TheRecordsBatchHoldsHisVisitsAlone)
{
    PiuDottori(true);
    test::UfficioInstallato ufficio;
    test::RegistratoreMessaggi messaggi;
    QTemporaryDir cartella;
    const struct {
        const char *utente;
        QStringList dipendenti; // named in the batch
        // One document for each visit and not for each employee: Neri's two visits make five for
        // the administrator, although four names are listed.
        qsizetype documenti;
    } casi[] = {{"rossi", {u"BIANCHI"_qs, u"NERI"_qs}, 2},
                {"damico", {u"VERDI"_qs, u"NERI"_qs, u"GIALLI"_qs}, 3},
                {"capo", {u"BIANCHI"_qs, u"VERDI"_qs, u"NERI"_qs, u"GIALLI"_qs}, 5}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.utente);
        Accedi(QString::fromLatin1(c.utente));
        documents::RichiestaCartelleRtf r;
        r.tipo = 9;
        r.opzioni = documents::OpzioniFrontespizioCartella{};
        r.usaPrototipo = false;
        // A folder for each user keeps his batch apart from the others, which have the same file
        // name.
        r.cartella = cartella.path() + u'/' + QString::fromLatin1(c.utente) + u'/';
        r.nome = u"CARTELLE"_qs;
        r.da = kDa;
        r.a = kA;
        QString percorso;
        const core::Esito e = documents::StampaMultiplaCartelleRtf(1, r, percorso);
        ASSERT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
        documents::TDocumentoWord word;
        ASSERT_TRUE(word.Apri(percorso).ok) << percorso.toStdString();
        QString testo;
        // Joins the text runs without any separator, because Word may split a name over several
        // runs. The search below then finds it all the same.
        for (pugi::xpath_node n : word.Corpo().select_nodes(".//w:t"))
            testo += QString::fromUtf8(n.node().text().get());
        QStringList dipendenti;
        // ROSA is looked for although no case expects it: she works at Beta, and a batch of Alfa
        // must not name her, not even for the administrator.
        for (const QString &nome : {u"BIANCHI"_qs, u"VERDI"_qs, u"NERI"_qs, u"GIALLI"_qs, u"ROSA"_qs})
            if (testo.contains(nome, Qt::CaseInsensitive))
                dipendenti << nome;
        QStringList attesi = c.dipendenti;
        attesi.sort();
        dipendenti.sort();
        EXPECT_EQ(dipendenti, attesi) << testo.toStdString();
        // A break after every document, the last one too.
        EXPECT_EQ(word.Sezioni().size(), c.documenti + 1);
    }
}

} // namespace
