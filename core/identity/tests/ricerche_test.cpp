/*
 * Tests the owner's heading lines, built from the installation settings, and the lookups that turn
 * codes into names and back in the database. Tests that depend on settings write them with
 * ScriviInstallazione first and read them afterwards, so the order of those calls matters. The
 * Ricerche fixture fills an archive with a small set of linked rows, and some tests add their own.
 * A lookup that finds nothing answers with 0, an empty text or an empty optional, and several
 * treat two matches like none. The last groups check the same answers without a usable database,
 * and the owner's invoice fields.
 */
#include "core/files/impostazioni.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/ricerche.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;
using test::ScriviInstallazione;

namespace {

// Field names and texts of the owner, passed as the first of the three lists that
// ScriviInstallazione takes. The address is held in separate parts, so the tests can check the
// order and the blanks with which they are joined.
const QList<std::pair<QString, QString>> kTitolare = {
    {u"Nome"_qs, u"Lia Dalvane"_qs},
    {u"Qualifica"_qs, u"Specialista in Medicina del Lavoro"_qs},
    {u"SecondaRiga"_qs, u"Studio medico"_qs},
    {u"Indirizzo"_qs, u"Via Roma 1"_qs},
    {u"Cap"_qs, u"40100"_qs},
    {u"Comune"_qs, u"Bologna"_qs},
    {u"Provincia"_qs, u"BO"_qs},
    {u"Telefono"_qs, u"051 1"_qs},
    {u"CodiceFiscale"_qs, u"DLVLIA70A41A944X"_qs},
    {u"PartitaIva"_qs, u"01234567890"_qs},
};

// Reads the settings again on each call, so a test sees what it has just written without keeping a
// settings object up to date.
DatiIntestatario Intestatario(bool conTitolo)
{
    ContestoInterruttori c(ImpostazioniInstallazione::Leggi(), nullptr);
    return GetDatiIntestatario(conTitolo, c);
}

TEST(Intestatario, LinesForOneAndForSeveralDoctors)
{
    InstallazioneDiProva inst;
    ScriviInstallazione(inst, {kTitolare, {}, {}});
    DatiIntestatario d = Intestatario(true);
    EXPECT_EQ(d.nome, u"Dr. Lia Dalvane"_qs);
    EXPECT_EQ(d.qualifica, u"Specialista in Medicina del Lavoro"_qs);
    EXPECT_EQ(d.secondaRiga, u"Studio medico"_qs);
    EXPECT_EQ(d.telefono, u"051 1"_qs);
    EXPECT_EQ(d.codiceFiscale, u"DLVLIA70A41A944X"_qs);
    EXPECT_EQ(d.partitaIva, u"01234567890"_qs);
    // Street, CAP, town and province in brackets, in that order. The two functions checked below
    // put the town first and leave out the CAP.
    EXPECT_EQ(d.rigaIndirizzo, u"Via Roma 1 40100 Bologna (BO)"_qs);
    EXPECT_EQ(Intestatario(false).nome, u"Lia Dalvane"_qs);
    EXPECT_EQ(GetIndirizzoIntestatario(), u"Bologna (BO) Via Roma 1"_qs);
    EXPECT_EQ(GetSedeIntestatario(), u"Bologna (BO) Via Roma 1"_qs);

    // With several doctors the heading no longer belongs to one person: the title is left off
    // although it is asked for, and the qualification is empty.
    ScriviInstallazione(inst, {kTitolare, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    d = Intestatario(true);
    EXPECT_EQ(d.nome, u"Lia Dalvane"_qs);
    EXPECT_TRUE(d.qualifica.isEmpty());
    // The entry in the third list brings the qualification back while InstallazionePiuDottori is
    // still on.
    ScriviInstallazione(
        inst, {kTitolare, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {{u"IsClienteDalvane"_qs, u"Dalvane"_qs}}});
    EXPECT_EQ(Intestatario(true).qualifica, u"Specialista in Medicina del Lavoro"_qs);

    // Without a province the line ends with the town and a blank.
    QList<std::pair<QString, QString>> senzaProvincia = kTitolare;
    // Works on a copy, since the shared list is const. Writing the shorter list must also clear
    // the province written earlier, so a write replaces the owner's fields and does not merge
    // them.
    senzaProvincia.removeIf([](const auto &f) { return f.first == u"Provincia"_qs; });
    ScriviInstallazione(inst, {senzaProvincia, {}, {}});
    EXPECT_EQ(Intestatario(true).rigaIndirizzo, u"Via Roma 1 40100 Bologna "_qs);
    // Here the missing province leaves a single blank between town and street, not two.
    EXPECT_EQ(GetIndirizzoIntestatario(), u"Bologna Via Roma 1"_qs);

    EXPECT_EQ(GetRiferimentoNormativo(true), u"D.Lgs. 31/1998"_qs);
    EXPECT_EQ(GetRiferimentoNormativo(false), u"D.Lgs. 81/2008 e succ. modifiche"_qs);
}

// The place lists are the template's own; the fitness judgements add to the entries the
// upgrade writes (codes 1 to 3).
class Ricerche : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Many rows exist for one edge case: company 2 has no COD_ASL, company 1 has two sites
        // called Magazzino, and exams 3 and 4 both carry the TITMUS flag. The doubled quote in
        // IDONEITA'' is one apostrophe in SQL. The TABELLE rows use ID 101 to 110, so tests that
        // add more continue from 111.
        t.Esegui(uR"SQL(
INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, CAP, DESCRIZ, COD_BEL) VALUES (999, 1, '9999999', '00000', 'Senzaprovincia', 'Q111');
INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT, EMAIL_ENT)
  VALUES (7, 'AS', 'AUSL Bologna', 'BOLOGNA', 'BO', 'Via Castiglione 29', 'ausl@bo.it');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, EMAIL, COD_ASL) VALUES (1, 'Alfa', 'alfa@ditta.it', 7);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, EMAIL) VALUES (2, 'Beta', 'beta@ditta.it');
INSERT INTO AZ_STABILIMENTI (COD_AZI, COD_STA, DES_STA, COM_STA, PRO_STA) VALUES (1, 10, 'Sede', 'BOLOGNA', 'BO');
INSERT INTO AZ_STABILIMENTI (COD_AZI, COD_STA, DES_STA, COM_STA, PRO_STA) VALUES (1, 11, 'Magazzino', 'BOLOGNA', 'BO');
INSERT INTO AZ_STABILIMENTI (COD_AZI, COD_STA, DES_STA, COM_STA, PRO_STA) VALUES (1, 12, 'Magazzino', 'BOLOGNA', 'BO');
INSERT INTO REPARTI (COD_AZI, COD_REP, DES_REP) VALUES (1, 5, 'Officina');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (101, 'SESSO', 1, 'Maschio');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (102, 'SESSO', 2, 'Femmina');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, TITMUS) VALUES (103, 'ESAMI', 1, 'VISITA MEDICA', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, TITMUS) VALUES (104, 'ESAMI', 2, 'SPIROMETRIA', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, TITMUS) VALUES (105, 'ESAMI', 3, 'Visiotest', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, TITMUS) VALUES (106, 'ESAMI', 4, 'Titmus', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (107, 'IDONEITA'' DIPENDENTE', 4, 'IDONEO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (108, 'STATO DEL DIPENDENTE', 2, 'ATTIVO');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (109, 'MANSIONI', 6, 'Saldatore');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (110, 'SCADENZE', 12, '12 MESI');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (1, 1, 'ROSSI MARIO', 1);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (2, 1, 'BIANCHI ANNA', 2);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO) VALUES (3, 2, 'NERI ALEX', 9);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 1, 12, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_ESA, COD_SCA, COD_AZI) VALUES (1, 2, 12, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS, COD_ESA) VALUES (100, 1, 2, '2024-03-05', 2, 7);
)SQL"_qs);
    }

    // GoogleTest builds a new fixture object for each test, so rows added by one test do not reach
    // the next.
    test::ArchivioDiTest t;
};

TEST_F(Ricerche, CompaniesEmployeesAndVisits)
{
    Database *db = &t.db();
    EXPECT_EQ(GetEmailAzienda(1, db), u"alfa@ditta.it"_qs);
    // Follows COD_ASL 7 of company 1 to the row of ENTI with that code and returns its EMAIL_ENT.
    EXPECT_EQ(GetEmailASLAzienda(1, db), u"ausl@bo.it"_qs);
    EXPECT_EQ(GetEmailASLAzienda(2, db), QString()); // no health authority
    EXPECT_EQ(GetAziendaDipendente(3, db), 2);
    EXPECT_EQ(GetAziendaDipendente(99, db), 0);
    EXPECT_EQ(GetAziendaDipendenteVisita(100, db).codiceAzienda, 1);
    EXPECT_EQ(GetAziendaDipendenteVisita(100, db).codiceDipendente, 2);
    // Visit 101 does not exist; the codes come back as 0, whereas GetDatiVisita below answers with
    // an empty optional.
    EXPECT_EQ(GetAziendaDipendenteVisita(101, db).codiceDipendente, 0);
    const std::optional<DatiVisita> visita = GetDatiVisita(100, db);
    // Must stop the test when the optional is empty, because the next lines dereference it.
    ASSERT_TRUE(visita);
    EXPECT_EQ(visita->data, QDate(2024, 3, 5));
    EXPECT_EQ(visita->tipoVisita, 2);
    EXPECT_EQ(visita->codiceEsame, 7);
    EXPECT_FALSE(GetDatiVisita(101, db));
    EXPECT_EQ(GetNomeReparto(1, 5, db), u"Officina"_qs);
    EXPECT_EQ(GetAziendaReparto(5, db), 1);
    EXPECT_EQ(GetAziendaReparto(99, db), 0);
    QStringList nomi = ElencaNomiDipendentiAzienda(1, db);
    // Sorted here because the order of the names is not part of what is checked.
    nomi.sort();
    EXPECT_EQ(nomi, (QStringList{u"BIANCHI ANNA"_qs, u"ROSSI MARIO"_qs}));
    EXPECT_EQ(GetCodiceStabilimento(1, u"Sede"_qs, db), 10);
    EXPECT_EQ(GetCodiceStabilimento(1, u"Magazzino"_qs, db), 0); // two of that name
    // The order does count here: exam 1 comes before exam 2, while an alphabetical list would
    // start with SPIROMETRIA.
    EXPECT_EQ(ElencoEsamiProgrammaDipendente(1, db), (QStringList{u"VISITA MEDICA"_qs, u"SPIROMETRIA"_qs}));
    EXPECT_TRUE(ElencoEsamiProgrammaDipendente(2, db).isEmpty());
}

TEST_F(Ricerche, PlacesOnlyForExactlyOneRow)
{
    Database *db = &t.db();
    // One BOLOGNA; a CASTRO in Bergamo and one in Lecce; names compare as written.
    Luogo l = GetProvinciaCapComune(u"BOLOGNA"_qs, db);
    EXPECT_TRUE(l.trovato);
    EXPECT_EQ(l.provincia, u"BO"_qs);
    EXPECT_EQ(l.cap, u"40121"_qs);
    EXPECT_FALSE(GetProvinciaCapComune(u"Bologna"_qs, db).trovato);
    l = GetProvinciaCapComune(u"CASTRO"_qs, db);
    // Two towns of one name count as not found, and the other fields stay empty too, so a caller
    // does not get the data of an arbitrary one.
    EXPECT_FALSE(l.trovato);
    EXPECT_TRUE(l.provincia.isEmpty());
    EXPECT_TRUE(l.cap.isEmpty());
    // This town is seeded under province code 999 and no province row is added for it, yet its CAP
    // must come back.
    EXPECT_EQ(GetProvinciaCapComune(u"Senzaprovincia"_qs, db).cap, u"00000"_qs);
    // The code is text: as a number it would lose its leading zeros.
    EXPECT_EQ(GetCodiceIstatComune(u"BOLOGNA"_qs, db), u"0037006"_qs);
    EXPECT_EQ(GetCodiceIstatComune(u"CASTRO"_qs, db), QString());
    l = GetComuneDaCodiceCatastale(u"H896"_qs, db);
    EXPECT_EQ(l.comune, u"SAN GIORGIO DI PIANO"_qs);
    EXPECT_EQ(l.provincia, u"BO"_qs);
    // Cadastral codes that start with Z stand for foreign countries, so they have a lookup of
    // their own.
    EXPECT_EQ(GetNazioneDaCodiceCatastale(u"Z110"_qs, db), u"FRANCIA"_qs);
    EXPECT_EQ(GetNazioneDaCodiceCatastale(u"Z999"_qs, db), QString());
    // A text longer than the column finds nothing instead of failing.
    EXPECT_FALSE(GetProvinciaCapComune(QString(200, u'x'), db).trovato);
}

TEST_F(Ricerche, CodeTableLookups)
{
    Database *db = &t.db();
    EXPECT_EQ(GetCodiceEsameVisitaMedica(db), 1);
    EXPECT_EQ(GetCodiceEsameSpirometria(db), 2);
    EXPECT_EQ(GetCodiceEsame(u"visita medica"_qs, db), 1); // the filter compares in capitals too
    // An empty description is no search term and gives 0, the same answer as an unknown exam.
    EXPECT_EQ(GetCodiceEsame(QString(), db), 0);
    EXPECT_EQ(GetDescrizioneEsame(3, db), u"Visiotest"_qs);
    EXPECT_EQ(GetCodiceIdoneita(u"IDONEO"_qs, db), 4);
    EXPECT_EQ(GetCodiceStatoDipendente(u"ATTIVO"_qs, db), 2);
    EXPECT_EQ(GetDescrizioneMansione(6, db), u"Saldatore"_qs);
    EXPECT_EQ(GetCodiceScadenza(u"12 MESI"_qs, db), 12);
    EXPECT_EQ(GetDescrizioneScadenza(12, db), u"12 MESI"_qs);
    // Exams 3 and 4 are both flagged; choosing by the lowest code would give 3.
    EXPECT_EQ(GetCodiceEsameConModulo(FlagEsame::TITMUS, db), 4); // "Titmus" sorts before "Visiotest"
    // None of the seeded exams sets this flag, so the answer is 0.
    EXPECT_EQ(GetCodiceEsameConModulo(FlagEsame::CECA, db), 0);
    // Exactly one entry of that description, else 0.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (111, 'VACCINAZIONI', 3, 'Antitetanica');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (112, 'VACCINAZIONI', 4, 'Epatite B');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (113, 'VACCINAZIONI', 5, 'Epatite B');
)SQL"_qs);
    EXPECT_EQ(CercaVaccinazione(u"Antitetanica"_qs, db), 3);
    // Codes 4 and 5 share this description, so neither is chosen. A result of 0 therefore does not
    // tell a duplicate from a missing entry.
    EXPECT_EQ(CercaVaccinazione(u"Epatite B"_qs, db), 0);
    EXPECT_EQ(CercaVaccinazione(u"Antinfluenzale"_qs, db), 0);
    // Positions count in this comparison, including the empty first entry.
    EXPECT_EQ(ScelteIdoneita(),
              (QStringList{QString(), u"Idoneo"_qs, u"Idoneo con le seguenti condizioni"_qs, u"Non idoneo"_qs}));
}

TEST(RicercheAudiometria, TheOneFlaggedExamElseTheFlaggedOneNamedAudiometria)
{
    struct Caso {
        const char *caso;
        QStringList esami; // CODICE, DESCRIZ, AUDIO
        int atteso;
    };
    // A single flagged exam wins even if another, unflagged one is called AUDIOMETRIA (5). With
    // two flagged, the name decides (6). The name without the flag is not enough, and two flagged
    // exams without that name stay undecided, so both cases give 0.
    const Caso casi[] = {
        {"uno_solo_marcato", {u"5, 'Audio tonale', 'S'"_qs, u"6, 'AUDIOMETRIA', 'N'"_qs}, 5},
        {"due_marcati", {u"5, 'Audio tonale', 'S'"_qs, u"6, 'AUDIOMETRIA', 'S'"_qs}, 6},
        {"nessuno_marcato", {u"6, 'AUDIOMETRIA', 'N'"_qs}, 0},
        {"due_marcati_nessuno_audiometria", {u"5, 'A', 'S'"_qs, u"6, 'B', 'S'"_qs}, 0},
    };
    for (const Caso &c : casi) {
        // A new archive for each case; otherwise the exams of earlier cases would add to the count
        // of flagged ones.
        test::ArchivioDiTest t;
        // The case text goes into the statement as it stands, so it must hold three valid SQL
        // values with their quotes. The IDs run from 101 upwards.
        for (int i = 0; i < c.esami.size(); ++i)
            t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, AUDIO) VALUES (%1, 'ESAMI', %2)"_qs.arg(
                QString::number(101 + i), c.esami[i]));
        EXPECT_EQ(GetCodiceEsameAudiometria(&t.db()), c.atteso) << c.caso;
        // Exam 5 is tested by its own flag, not by whether it was the one chosen: in due_marcati
        // the choice is 6, but 5 is still an audiometry. In nessuno_marcato there is no exam 5,
        // and the first entry ends in 'N', so false is expected there too.
        EXPECT_EQ(IsEsameAudiometria(5, &t.db()), c.esami[0].endsWith(u"'S'"_qs)) << c.caso;
    }
}

TEST_F(Ricerche, DoctorUsersOpenOnlyTheirCompanies)
{
    // AMM_UTE decides the kind of user: 'D' is limited to companies that name the user's doctor,
    // 'S' and 'N' open companies without that limit, and an empty value opens none. The doctor of
    // company 4 is deliberately given no row in DOTTORI.
    t.Esegui(uR"SQL(
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Verdi');
INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Gialli');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV, MED_LA5) VALUES (3, 'Gamma', 'Dr. Gialli', 'Dr. Verdi');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, MED_LAV) VALUES (4, 'Delta', 'Dr. Bianchi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('verdi', 'D', 'Dr. Verdi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('bianchi', 'D', 'Dr. Bianchi');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE, NOM_DOT) VALUES ('senzanome', 'D', '');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('capo', 'S');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('sara', 'N');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('ospite', '');
)SQL"_qs);
    InstallazioneDiProva inst;
    ScriviInstallazione(inst, {{}, {{u"InstallazionePiuDottori"_qs, u"true"_qs}}, {}});
    // Read after the switch has been written, so these settings have the restriction on.
    const ImpostazioniInstallazione piu = ImpostazioniInstallazione::Leggi();
    struct Caso {
        const char *utente;
        qint64 azienda;
        bool atteso;
    };
    // The user senzanome has an empty doctor name, which must not match the unfilled doctor fields
    // of company 1. An unknown user and an unknown company are refused as well.
    const Caso casi[] = {
        {"verdi", 3, true},                             // named only in MED_LA5
        {"verdi", 1, false},     {"bianchi", 4, false}, // a slot naming no DOTTORI row
        {"senzanome", 1, false}, {"capo", 1, true},     {"sara", 4, true},
        {"ospite", 3, false},    {"ignoto", 3, false},  {"verdi", 99, false},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(UtentePuoAccedereAzienda(QString::fromLatin1(c.utente), c.azienda, piu, &t.db()), c.atteso)
            << c.utente << ' ' << c.azienda;
    // One doctor: everybody everywhere.
    EXPECT_TRUE(UtentePuoAccedereAzienda(u"ignoto"_qs, 1, ImpostazioniInstallazione(), &t.db()));
}

TEST(RicercheSenzaDatabase, NothingRaises)
{
    // The database argument is left out and this test has opened none, so the lookups must fall
    // back to their empty answers.
    EXPECT_EQ(GetEmailAzienda(1), QString());
    EXPECT_EQ(GetCodiceEsameVisitaMedica(), 0);
    EXPECT_EQ(GetTipoUtente(u"capo"_qs), 0);
    EXPECT_FALSE(GetProvinciaCapComune(u"Bologna"_qs).trovato);
    test::DatabaseTemporaneo vuoto;
    EXPECT_EQ(GetCodiceEsameAudiometria(&vuoto.db()), 0); // no TABELLE at all
    // Builds the settings in memory, so the switch can be on without writing an installation.
    TXMLImpostazioniType xml = NuoveImpostazioniXml();
    xml.ImpostaTestoAnnidato(u"Opzioni"_qs, u"InstallazionePiuDottori"_qs, u"true"_qs);
    // With the switch on, the rights have to come from tables that this database does not have.
    // The check then answers no instead of letting the user in.
    EXPECT_FALSE(UtentePuoAccedereAzienda(u"capo"_qs, 1, ImpostazioniInstallazione::DaXml(xml), &vuoto.db()));
}

} // namespace

TEST(Intestatario, InvoiceFieldsOfTheOwner)
{
    InstallazioneDiProva inst;
    // Only the first list is filled, because these fields belong to the owner and need no
    // switches.
    ScriviInstallazione(inst, {{{u"CapStudio"_qs, u"09170"_qs},
                                {u"Banca"_qs, u"Banca di Sardegna"_qs},
                                {u"Iban"_qs, u"IT60X0542811101000000123456"_qs},
                                {u"RegimeFiscale"_qs, u"RF01"_qs},
                                {u"CausaleRitenuta"_qs, u"A"_qs}},
                               {},
                               {}});
    const DatiTitolare &t = ImpostazioniInstallazione::Leggi().Titolare();
    // The leading zero must survive, so the CAP is kept as text; as a number it would become 9170.
    EXPECT_EQ(t.capStudio, u"09170"_qs);
    EXPECT_EQ(t.banca, u"Banca di Sardegna"_qs);
    EXPECT_EQ(t.iban, u"IT60X0542811101000000123456"_qs);
    EXPECT_EQ(t.regimeFiscale, u"RF01"_qs);
    EXPECT_EQ(t.causaleRitenuta, u"A"_qs);
}
