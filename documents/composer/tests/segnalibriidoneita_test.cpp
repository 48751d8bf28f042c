/*
 * Checks the list of name and value pairs that PopolaSegnalibriIdoneita fills for a medical
 * visit's fitness certificate. The tests change the fixture database, the owner's options or the
 * image files, fill the list through Popola and compare keys, values and order. Popola loads the
 * visit again on each call, so a change made between two calls shows in the next list. Dates in
 * the SQL are month/day/year, those expected in the list day/month/year. The last tests also check
 * what core::ControlloLetture reports when records are missing or a table cannot be read.
 */
#include "documents/composer/segnalibriidoneita.h"

#include "core/base/listavalori.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "documents/composer/segnalibriinformative.h"
#include "documents/composer/tests/certificatoditest.h"

#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The keys that stay bare when a suffix is given. Membership alone does not settle it: with the
// pictures on, immagineFirmaDottore occurs twice in the list, and only its first occurrence stays
// bare.
const QSet<QString> kSenzaSuffisso{
    u"immagineFirmaDottore"_qs, u"immagineLogo"_qs,      u"indirizzoStabilimentoSoloIndirizzo"_qs,
    u"capStabilimento"_qs,      u"cittaStabilimento"_qs, u"provinciaStabilimento"_qs};

// The options of one call, defaults as the certificate's template print passes them.
struct Opzioni {
    bool comuneDottore = false;
    // Counts only while immagini is false; with the pictures the global core::SceltaDataStampa
    // decides the print date instead.
    core::TSceltaDataStampa data = core::TSceltaDataStampa::DataOdierna;
    bool rischiInLinea = false;
    bool senzaValori = false;
    // Leaves out the four bare site keys, while the other company keys stay in the list with empty
    // values.
    bool senzaDatiAzienda = false;
    bool senzaDataPrecedente = false;
    // Appended to the key names and never to the values, e.g. "_CI1" turns dataStampa into
    // dataStampa_CI1.
    QString suffisso;
    // Adds the doctor's picture key at index 4, and the logo key after it when logo.bmp exists in
    // the images folder.
    bool immagini = false;
};

class SegnalibriIdoneita : public test::ArchivioComposizione
{
protected:
    // Visit 120 is the fixture's current visit and 110 the one before it. Calling without
    // arguments gives the template print's list for visit 120.
    core::ListaValori Popola(const Opzioni &o = {}, int visita = 120)
    {
        core::ListaValori lista;
        // Without this the warnings of an earlier call would add up, and a test could not tell
        // which call gave them.
        avvisi.clear();
        auto v = Visita(visita);
        auto contesto = Contesto();
        // The order of the bool arguments matters: a swapped pair still compiles, so keep it in
        // step with the fields of Opzioni. The empty third argument is the same in all the tests.
        PopolaSegnalibriIdoneita(*v, o.comuneDottore, {}, o.data, o.rischiInLinea, o.senzaValori, o.senzaDatiAzienda,
                                 o.senzaDataPrecedente, o.suffisso, o.immagini, lista, avvisi, *contesto);
        return lista;
    }

    // Holds the warnings of the latest Popola call only, so a test must read them before it calls
    // Popola again.
    QStringList avvisi;
};

TEST_F(SegnalibriIdoneita, GoldenListOfTheFixtureVisit)
{
    // Popola runs here as part of the comparison, and the next check reads the warnings this same
    // call left in avvisi.
    ConfrontaAttese(u"segnalibri_idoneita.txt"_qs, Righe(Popola()));
    EXPECT_EQ(avvisi,
              QStringList{u"* L'esame SPIROMETRIA, previsto dal Prog. Sorv. Sanitaria del dipendente non risulta "
                          "tra gli esami effettuati e quindi non verrà stampato nella sezione del Prog. di Sorv. "
                          "Sanitario."_qs});
}

TEST_F(SegnalibriIdoneita, TheSuffixGoesOnEveryKeyButTheSixBareOnes)
{
    // The file must exist before the first call, because the logo key is listed only when the file
    // is found. Written between the two calls, it would make the lists differ in length.
    ScriviFile(core::GetCartellaImmagini() + u"logo.bmp"_qs);
    Opzioni o;
    o.immagini = true;
    const core::ListaValori semplice = Popola(o);
    o.suffisso = u"_CI1"_qs;
    const core::ListaValori copia = Popola(o);
    // The loop below reads both lists by the same index, so a different length has to stop the
    // test here.
    ASSERT_EQ(copia.Conta(), semplice.Conta());
    // The signing doctor's picture near the end is the suffixed form of its key.
    const qsizetype firmaFinale = semplice.Conta() - 4;
    for (qsizetype i = 0; i < copia.Conta(); ++i) {
        const QString nome = semplice.at(i).nome;
        // Both the name and the position decide. immagineFirmaDottore at index 4 is expected
        // unchanged, while the same name at Conta() - 4 is expected as immagineFirmaDottore_CI1.
        const QString atteso = kSenzaSuffisso.contains(nome) && i != firmaFinale ? nome : nome + u"_CI1"_qs;
        EXPECT_EQ(copia.at(i).nome, atteso);
        // The suffix renames keys and must leave the values alone, those of the bare keys
        // included.
        EXPECT_EQ(copia.at(i).valore, semplice.at(i).valore) << nome.toStdString();
    }
    // The picture keys come right after the letterhead.
    EXPECT_EQ(semplice.at(4).nome, u"immagineFirmaDottore"_qs);
    // Indexes 0 to 3 hold the letterhead, so the logo follows the doctor's picture at 5. A key
    // added before them shifts these positions and the ones checked in the signature link test.
    EXPECT_EQ(semplice.at(5).nome, u"immagineLogo"_qs);
    EXPECT_EQ(semplice.at(5).valore, core::GetCartellaImmagini() + u"logo.bmp"_qs);
    EXPECT_EQ(copia.at(copia.Conta() - 4).nome, u"immagineFirmaDottore_CI1"_qs);
}

TEST_F(SegnalibriIdoneita, TheEmployeesSexGivesTheWording)
{
    // One value of DIPENDENTI.SESSO and the texts that must agree with it in gender.
    struct Caso {
        int sesso;
        QString informazioni;
        QString dati;
        QString esito;
        QString sigla;
        QString minorenni;
    };
    // The name, birthplace and date are the same in both cases, so a difference in the texts can
    // come only from SESSO: 2 gives "nata", "Idonea" and F, 1 gives "nato", "Idoneo" and M.
    const Caso casi[] = {
        {2, u"Con la presente si comunica che la Sig.ra Pinna Sara, nata a Nuoro  (NU) il 05/04/2008 assunta"_qs,
         u"Pinna Sara nata a Nuoro  (NU) il 05/04/2008"_qs, u"Idonea con prescrizioni"_qs, u"F"_qs,
         u"La dipendente è soggetta alle limitazioni"_qs},
        {1, u"Con la presente si comunica che il Sig. Pinna Sara, nato a Nuoro  (NU) il 05/04/2008 assunto"_qs,
         u"Pinna Sara nato a Nuoro  (NU) il 05/04/2008"_qs, u"Idoneo con prescrizioni"_qs, u"M"_qs,
         u"Il dipendente è soggetto alle limitazioni"_qs},
    };
    for (const Caso &c : casi) {
        t.Esegui(u"UPDATE DIPENDENTI SET SESSO = %1"_qs.arg(c.sesso));
        const core::ListaValori l = Popola();
        // Only the start is compared, since the sentence goes on after "assunta" or "assunto" with
        // details that do not depend on this case.
        EXPECT_TRUE(l.Valore(u"informazioniDipendente"_qs).startsWith(c.informazioni))
            << l.Valore(u"informazioniDipendente"_qs).toStdString();
        EXPECT_EQ(l.Valore(u"datiDipendente"_qs), c.dati);
        EXPECT_EQ(l.Valore(u"esitoVisitaMedica"_qs), c.esito);
        // Only the judgement is in capitals and the tail stays as it is: "IDONEA CON PRESCRIZIONI
        // alla mansione specifica".
        EXPECT_EQ(l.Valore(u"esitoVisitaMedicaFullUpper"_qs), c.esito.toUpper() + u" alla mansione specifica"_qs);
        EXPECT_EQ(l.Valore(u"sessoSigla"_qs), c.sigla);
        EXPECT_TRUE(l.Valore(u"limitazioniMinorenni"_qs).startsWith(c.minorenni));
    }
}

TEST_F(SegnalibriIdoneita, TheJudgementsTickBoxesAndTheEndOfATemporaryUnfitness)
{
    // The new rows copy TABELLA from row 9170, which puts codes 11, 12 and 13 in the same lookup
    // table as that row. Code 10, used further down, comes from the fixture.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) SELECT 9171, TABELLA, 11, "
             "'Inidoneo temporaneamente', 'S' FROM TABELLE WHERE ID = 9170;"
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) SELECT 9172, TABELLA, 12, "
             "'Idoneo', 'S' FROM TABELLE WHERE ID = 9170;"
             "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) SELECT 9173, TABELLA, 13, "
             "'Non idoneo', 'S' FROM TABELLE WHERE ID = 9170;"_qs);
    // The order of these keys is the order of the values in each case below; moving one means
    // moving its column in every case.
    const QStringList chiavi{u"IsIdoneoX"_qs,
                             u"IsNonIdoneoX"_qs,
                             u"IsNonIdoneoPermanentementeX"_qs,
                             u"IsNonIdoneoTemporaneamenteX"_qs,
                             u"IsIdoneitaSospesaX"_qs,
                             u"IsIdoneoPrescrizioniLimitazioniX"_qs,
                             u"dataFineIdoneitaTemporanea"_qs};
    struct Caso {
        const char *caso;
        // The SET clause for visit 120, spliced into the UPDATE in the loop.
        QString aggiorna;
        QStringList valori;
    };
    // An empty box is one space, not an empty string. A temporary unfitness ticks both the general
    // "not fit" box and its own; a plain "Non idoneo" ticks the general and the permanent one. The
    // end date is the visit's date plus GG_IDO: 15/03/2025 plus 30 days is 14/04/2025. A forced
    // deadline replaces that sum, so '09/01/2025' in SQL reads 01/09/2025.
    const Caso casi[] = {
        {"temporanea_30_giorni",
         u"IDONEIT = 11, GG_IDO = 30"_qs,
         {u" "_qs, u"X"_qs, u" "_qs, u"X"_qs, u" "_qs, u" "_qs, u"14/04/2025"_qs}},
        {"temporanea_con_scadenza_forzata",
         u"IDONEIT = 11, GG_IDO = 30, DAT_SCA_FORCED = '09/01/2025'"_qs,
         {u" "_qs, u"X"_qs, u" "_qs, u"X"_qs, u" "_qs, u" "_qs, u"01/09/2025"_qs}},
        {"idoneo", u"IDONEIT = 12"_qs, {u"X"_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs}},
        {"non_idoneo", u"IDONEIT = 13"_qs, {u" "_qs, u"X"_qs, u"X"_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs}},
        {"con_prescrizioni", u"IDONEIT = 10"_qs, {u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u"X"_qs, u" "_qs}},
        {"nessun_giudizio", u"IDONEIT = 0"_qs, {u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs}},
    };
    for (const Caso &c : casi) {
        // The days and the forced deadline are cleared first, otherwise the values of the
        // temporary cases would carry over into the later ones. IDONEIT needs no reset because
        // each case sets it.
        t.Esegui(u"UPDATE VISITE SET GG_IDO = 0, DAT_SCA_FORCED = NULL WHERE COD_VIS = 120;"
                 "UPDATE VISITE SET %1 WHERE COD_VIS = 120"_qs.arg(c.aggiorna));
        const core::ListaValori l = Popola();
        QStringList valori;
        for (const QString &k : chiavi)
            valori.append(l.Valore(k));
        EXPECT_EQ(valori, c.valori) << c.caso;
    }
    // An unfit judgement lists no further exams.
    t.Esegui(u"UPDATE VISITE SET IDONEIT = 13 WHERE COD_VIS = 120"_qs);
    EXPECT_EQ(Popola().Valore(u"accertamentiIntegrativi"_qs), QString());
}

TEST_F(SegnalibriIdoneita, TheNextVisitsDeadline)
{
    // The expected values below follow this order: month, exact day, periodicity text, exact day
    // plus twenty days.
    const QStringList chiavi{u"scadenzaVisitaMedica"_qs, u"scadenzaPrecisaVisitaMedica"_qs,
                             u"periodicitaVisitaMedica"_qs, u"scadenzaPrecisaPiu20gg"_qs};
    struct Caso {
        const char *caso;
        QString aggiorna;
        // The owner's options for this case; an empty list means that no variant is on.
        QList<std::pair<QString, QString>> opzioni;
        QStringList valori;
    };
    // An annual visit expires the day before its anniversary: 15/03/2023 gives 14/03/2024, and
    // twenty days more give 03/04/2024. A forced deadline wins over the periodicity and empties
    // its text. GG_IDO counts only with the variant: 15/03/2025 plus 30 days falls in April 2025,
    // and the two exact dates stay empty. With COD_SCA 0 the deadline stored on visit 110 is taken
    // over, 09/03/2025, and the text names that visit's date and periodicity.
    const Caso casi[] = {
        {"annuale_15_marzo_2023",
         u"DAT_VIS = '03/15/2023'"_qs,
         {},
         {u"Marzo 2024"_qs, u"14/03/2024"_qs, u"(ANNUALE)"_qs, u"03/04/2024"_qs}},
        {"scadenza_forzata",
         u"DAT_SCA_FORCED = '01/31/2026'"_qs,
         {},
         {u"Gennaio 2026"_qs, u"31/01/2026"_qs, QString(), u"20/02/2026"_qs}},
        {"giorni_temporanei_senza_variante",
         u"GG_IDO = 30"_qs,
         {},
         {u"Marzo 2026"_qs, u"14/03/2026"_qs, u"(ANNUALE)"_qs, u"03/04/2026"_qs}},
        {"giorni_temporanei_con_variante",
         u"GG_IDO = 30"_qs,
         {{u"VarianteScadenzaGiorniIdoneita"_qs, u"true"_qs}},
         {u"Aprile 2025"_qs, QString(), u"(gg.30)"_qs, QString()}},
        {"senza_periodicita_visita_precedente",
         u"COD_SCA = 0"_qs,
         {},
         {u"Marzo 2025"_qs, u"09/03/2025"_qs, u"( visita precedente 10/03/2024 - periodicità ANNUALE)"_qs,
          u"29/03/2025"_qs}},
    };
    for (const Caso &c : casi) {
        // Written on every pass, also when the list is empty, so that the variant of one case is
        // off again in the next.
        ScriviTitolare(c.opzioni);
        // The deadline of visit 110 shows only in the last case, where visit 120 has no
        // periodicity of its own.
        t.Esegui(u"UPDATE VISITE SET DAT_SCAD = '03/09/2025' WHERE COD_VIS = 110;"
                 "UPDATE VISITE SET %1 WHERE COD_VIS = 120"_qs.arg(c.aggiorna));
        const core::ListaValori l = Popola();
        QStringList valori;
        for (const QString &k : chiavi)
            valori.append(l.Valore(k));
        EXPECT_EQ(valori, c.valori) << c.caso;
        // Puts back each column that a case may have changed. A new case that touches another
        // column must add it here.
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/15/2025', DAT_SCA_FORCED = NULL, GG_IDO = 0, COD_SCA = 1 "
                 "WHERE COD_VIS = 120"_qs);
    }
    // Without periodicity and without a previous deadline the texts are to be written by hand.
    t.Esegui(u"UPDATE VISITE SET COD_SCA = 0 WHERE COD_VIS = 120; UPDATE VISITE SET DAT_SCAD = NULL"_qs);
    // Both sources are gone now: COD_SCA is 0 and DAT_SCAD is cleared on all the visits, including
    // the value the loop wrote on visit 110.
    const core::ListaValori l = Popola();
    EXPECT_EQ(l.Valore(u"scadenzaVisitaMedica"_qs), u"_______________"_qs);
    EXPECT_EQ(l.Valore(u"scadenzaPrecisaVisitaMedica"_qs), u"_______________"_qs);
    // With no date to add twenty days to, this key stays empty and does not get the line to fill
    // in.
    EXPECT_EQ(l.Valore(u"scadenzaPrecisaPiu20gg"_qs), QString());
}

TEST_F(SegnalibriIdoneita, NoPrintDateLeavesTheDateKeysEmpty)
{
    Opzioni o;
    o.data = core::TSceltaDataStampa::DataVuota;
    const core::ListaValori l = Popola(o);
    for (const QString &k :
         {u"dataStampa"_qs, u"dataStampa2"_qs, u"dataVisita"_qs, u"dataVisita1"_qs, u"dataVisita5"_qs})
        EXPECT_EQ(l.Valore(k), QString()) << k.toStdString();
    // The place and the comma stay, so the date can be added by hand on the printed page.
    EXPECT_EQ(l.Valore(u"informazioniStampa"_qs), u"Santa Giusta lì, "_qs);
    o.data = core::TSceltaDataStampa::DataVisitaMedica;
    EXPECT_EQ(Popola(o).Valore(u"dataStampa"_qs), u"15/03/2025"_qs);
    // With the pictures the run's choice decides.
    o.immagini = true;
    // o.data still asks for the visit's date here. The empty result shows that with the pictures
    // on the global choice wins over the argument.
    core::SceltaDataStampa = core::TSceltaDataStampa::DataVuota;
    EXPECT_EQ(Popola(o).Valore(u"dataVisita3"_qs), QString());
    // This also leaves the global at today's date, so the empty choice does not reach the tests
    // that run later in the same process.
    core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
    EXPECT_EQ(Popola(o).Valore(u"dataStampa"_qs), u"02/06/2025"_qs);
}

TEST_F(SegnalibriIdoneita, CompanyDataOffEmptiesTheCompanyAndLeavesOutTheBareSiteKeys)
{
    // The complete list is taken first and serves as the model for the keys expected without
    // company data.
    const core::ListaValori completa = Popola();
    Opzioni o;
    o.senzaDatiAzienda = true;
    const core::ListaValori l = Popola(o);
    // Starting from the real keys keeps this test valid when a key is added to the list. The
    // comparison covers the order as well as the names.
    QStringList attese = Chiavi(completa);
    for (const QString &k : {u"indirizzoStabilimentoSoloIndirizzo"_qs, u"capStabilimento"_qs, u"cittaStabilimento"_qs,
                             u"provinciaStabilimento"_qs})
        attese.removeAll(k);
    EXPECT_EQ(Chiavi(l), attese);
    // These keys must still be present, as the key comparison above proves; here only their values
    // are checked to be empty.
    for (const QString &k : {u"ragioneSociale"_qs, u"indirizzoSedeLegale"_qs, u"capSedeLegale"_qs,
                             u"cittaSedeLegale"_qs, u"provinciaSedeLegale"_qs, u"datiComuneSedeLegale"_qs,
                             u"indirizzoCompletoSedeLegaleAzienda"_qs, u"partitaIva"_qs, u"attivitaAzienda"_qs,
                             u"nomeStabilimento"_qs, u"indirizzoStabilimento"_qs, u"nomeEdIndirizzoStabilimento"_qs})
        EXPECT_EQ(l.Valore(k), QString()) << k.toStdString();
    // The switch concerns the company alone, so the employee's data must survive it.
    EXPECT_EQ(l.Valore(u"nominativoDipendente"_qs), u"Pinna Sara"_qs);
}

TEST_F(SegnalibriIdoneita, MissingRecordsGiveEmptyValuesInAFullList)
{
    // Each case gives a name, the SQL that removes the records and the keys that must then read
    // empty. The lambda calls Popola anew, so the visit is loaded after the SQL has run. In the
    // first case the department is still there and only its site code is zero, which is why
    // reparto is not among its keys.
    ControllaRecordMancanti(
        [&] { return Popola(); },
        {
            {"sito_zero",
             u"UPDATE REPARTI SET COD_STA = 0"_qs,
             {u"nomeStabilimento"_qs, u"indirizzoStabilimento"_qs, u"capStabilimento"_qs, u"cittaStabilimento"_qs}},
            {"senza_reparto",
             u"DELETE FROM REPARTI"_qs,
             {u"reparto"_qs, u"reparto4"_qs, u"nomeStabilimento"_qs, u"provinciaStabilimento"_qs}},
            {"senza_azienda",
             u"DELETE FROM AZ_STABILIMENTI; DELETE FROM REPARTI; DELETE FROM AZIENDE"_qs,
             {u"ragioneSociale"_qs, u"datiComuneSedeLegale"_qs, u"indirizzoCompletoSedeLegaleAzienda"_qs}},
            {"senza_dipendente",
             u"DELETE FROM DIP_STORICO; DELETE FROM DIPENDENTI"_qs,
             {u"nominativoDipendente"_qs, u"nominativoDipendente2"_qs, u"dataNascitaDipendente3"_qs,
              u"codiceFiscale"_qs, u"ragioneSociale"_qs, u"reparto"_qs, u"contrattoLavoro"_qs}},
        });
}

// The certificate's list and one of the lists on the shared frame, without the visit's
// employee or company: still full, and the scope its writer asks refuses the document
// with the visit's text. A department alone missing is no refusal.
TEST_F(SegnalibriIdoneita, AMissingEmployeeOrCompanyRefusesTheDocument)
{
    // The message names the visit by its code, so it depends on Popola and PopolaVisita both using
    // visit 120.
    const QString mancanti = u"Dipendente o azienda della visita 120 non trovati."_qs;
    // prima breaks the data, dopo repairs it when a later case needs it whole. An empty atteso
    // means the document is accepted.
    const struct {
        const char *caso;
        QString prima, dopo;
        QString atteso;
    } casi[] = {
        {"senza_reparto", u"DELETE FROM REPARTI"_qs, {}, {}},
        {"altro_dipendente", u"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS = 120"_qs,
         u"UPDATE VISITE SET COD_DIP = 50 WHERE COD_VIS = 120"_qs, mancanti},
        {"senza_azienda", u"DELETE FROM AZ_STABILIMENTI; DELETE FROM AZIENDE"_qs, {}, mancanti},
    };
    // Two lists made by different functions, to show that the refusal does not belong to the
    // certificate alone.
    const std::pair<const char *, std::function<core::ListaValori()>> liste[] = {
        {"idoneita", [&] { return Popola(); }},
        {"richiesta_esami", [&] { return PopolaVisita(PopolaSegnalibriRichiestaEsami); }},
    };
    // The order of the cases matters. The deleted departments are not put back, so the later cases
    // run without them too, and the case that deletes the companies comes last because nothing
    // restores them.
    for (const auto &c : casi) {
        t.Esegui(c.prima);
        for (const auto &[nome, popola] : liste) {
            SCOPED_TRACE(std::string(c.caso) + " " + nome);
            // Must be opened before the list is filled, so that it is there when the records are
            // looked up. A new one for each list keeps the message of one from counting for the
            // next.
            const core::ControlloLetture letture(db());
            EXPECT_GT(popola().Conta(), 0);
            EXPECT_EQ(letture.Messaggio(), c.atteso);
            // Asked while letture is still alive: the writer's question must agree with the
            // message, a refusal exactly when there is a text.
            EXPECT_EQ(core::ControlloLetture::PrimaDiScrivere(db()).ok, c.atteso.isEmpty());
        }
        if (!c.dopo.isEmpty())
            t.Esegui(c.dopo);
    }
}

TEST_F(SegnalibriIdoneita, AJobChangeNamesTheRolesBeforeAndAfter)
{
    // Carrellista until five days before the visit, then magazziniere on night shifts.
    t.Esegui(u"UPDATE DIP_STORICO SET MANSION = 2;"
             "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV, ULT_DES_MAN)"
             " VALUES (50, 7, '03/10/2025', 1, 1, 'turni notturni');"
             "UPDATE VISITE SET TIP_PER = 2 WHERE COD_VIS = 120"_qs);
    // The inserted history row makes MANSION 1 the current role and leaves 2 as the earlier one,
    // and TIP_PER 2 makes the list compare them.
    const core::ListaValori l = Popola();
    EXPECT_EQ(l.Valore(u"tipologiaVisitaMedica"_qs),
              u"Visita Medica Periodica per cambio mansione da CARRELLISTA a MAGAZZINIERE nel reparto Magazzino,"_qs);
    // The further description is joined to the role in this key, while the sentence above uses the
    // bare role names.
    EXPECT_EQ(l.Valore(u"mansioneDipendente"_qs), u"MAGAZZINIERE turni notturni"_qs);
    EXPECT_EQ(l.Valore(u"ulterioreDescrizioneMansione"_qs), u"turni notturni"_qs);
    // Another reason keeps the visit's roles alone.
    t.Esegui(u"UPDATE VISITE SET TIP_PER = 1 WHERE COD_VIS = 120"_qs);
    // The newer history row is still in place, so "turni notturni" disappears only because the
    // reason for the visit changed.
    EXPECT_EQ(Popola().Valore(u"mansioneDipendente"_qs), u"MAGAZZINIERE"_qs);
}

TEST_F(SegnalibriIdoneita, ThePreviousVisitIsTheVisitOfComparison)
{
    EXPECT_EQ(Popola().Valore(u"dataVisitaMedicaPrecedente"_qs), u"10/03/2024"_qs);
    // The older visit has no earlier one: the later visit 120 is not its previous.
    EXPECT_EQ(Popola({}, 110).Valore(u"dataVisitaMedicaPrecedente"_qs), QString());
}

TEST_F(SegnalibriIdoneita, ASignatureLinkLeadingOutOfTheImagesFolderKeepsItsKeyEmpty)
{
    // The target is a real, readable file inside the installation but outside the images folder,
    // so only its place can cause the refusal.
    const QString fuori = installazione.Cartella() + u"altrove.jpg"_qs;
    ScriviFile(fuori);
    ASSERT_TRUE(QFile::link(fuori, core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs));
    Opzioni o;
    o.immagini = true;
    const core::ListaValori l = Popola(o);
    // Stops the test if the key is not there, since the next line reads the same position. Unlike
    // the logo's key, this one stays in the list when there is no picture to give.
    ASSERT_EQ(l.at(4).nome, u"immagineFirmaDottore"_qs);
    EXPECT_EQ(l.at(4).valore, QString());
    EXPECT_EQ(l.at(5).nome, u"ragioneSociale"_qs); // no logo file
    // The link has to go first: opening its path for writing would follow it and write
    // altrove.jpg, leaving the link in place.
    QFile::remove(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs);
    ScriviFile(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs);
    // The same path is accepted once it is a real file in the folder.
    EXPECT_EQ(Popola(o).at(4).valore, core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs);
}

TEST_F(SegnalibriIdoneita, EachVariantChangesItsKeys)
{
    // An audiometry and a tetanus vaccination near the visit, for every case.
    t.Esegui(
        u"UPDATE VISITE SET DAT_VIS = '03/12/2025' WHERE COD_VIS = 111;"
        "INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9200, '%1', 1, 'Antitetanica', 'S');"
        "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (110, 7, 1, '03/10/2024');"
        "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (120, 7, 1, '01/10/2020')"_qs.arg(
            core::NomeTipoTabella(core::TipoTabella::Vaccinazione)));
    // One variant, the SQL around it, and the value of one key with the variant off and on.
    struct Caso {
        const char *variante;
        QString prepara;
        QString ripristina;
        QString chiave;
        QString senza;
        QString con;
    };
    // The tetanus case shows that the latest date wins, not the latest visit: 10/03/2024 from
    // visit 110 is chosen over 10/01/2020 from visit 120. Cases without a restoring statement
    // leave their changes to those that follow, so the one that renames the department to "-"
    // stands last. That name counts as no department under the variant, and the "reparto" part is
    // dropped.
    const Caso casi[] = {
        {"VarianteMansioneEstesa",
         u"UPDATE VISITE SET COD_MA1 = 2 WHERE COD_VIS = 120; UPDATE DIP_STORICO SET ULT_DES_MAN = 'turni'"_qs,
         u"UPDATE VISITE SET COD_MA1 = 0 WHERE COD_VIS = 120; UPDATE DIP_STORICO SET ULT_DES_MAN = NULL"_qs,
         u"mansioneDipendente"_qs, u"MAGAZZINIERE, CARRELLISTA"_qs, u"MAGAZZINIERE turni, CARRELLISTA"_qs},
        {"VarianteScadenzaGiorniIdoneita", u"UPDATE VISITE SET GG_IDO = 30 WHERE COD_VIS = 120"_qs,
         u"UPDATE VISITE SET GG_IDO = 0 WHERE COD_VIS = 120"_qs, u"periodicitaVisitaMedica"_qs, u"(ANNUALE)"_qs,
         u"(gg.30)"_qs},
        {"VarianteAccertamentiConPeriodicita",
         {},
         {},
         u"elencoAccertamenti"_qs,
         u" - AUDIOMETRIA (12/03/2025)"_qs,
         u" - AUDIOMETRIA (12/03/2025) ANNUALE"_qs},
        {"VarianteIdoneitaTossicologica",
         u"UPDATE TABELLE SET DESCRIZ = 'Positivo' WHERE ID = 9190; UPDATE TABELLE SET TEST_DROGHE = 'S' WHERE ID = 9112"_qs,
         {},
         u"idoneitaTossicologico"_qs,
         QString(),
         u"Il dipendente risulta : NON Idoneo al Provvedimento n.99/C.U. 30/10/2007 (Gazzetta Ufficiale n.266 del "
         "15/11/2007)."_qs},
        {"VarianteAccertamentiDaEsamiRecenti",
         {},
         {},
         u"accertamentiIntegrativi"_qs,
         u"- AUDIOMETRIA: ANNUALE (precedente 12/03/2025)"_qs,
         u"Data: 12/03/2025 - AUDIOMETRIA (nella norma)"_qs},
        {"VarianteDataAntitetanica",
         {},
         {},
         u"dataUltimaVaccinazionaAntitetanica"_qs,
         QString(),
         u"Data ultima vaccinazione antitetanica : 10/03/2024"_qs},
        {"VarianteRepartoComeSede",
         {},
         {},
         u"informazioniStampa"_qs,
         u"Santa Giusta lì, 02/06/2025"_qs,
         u"Santa Giusta, 02/06/2025"_qs},
        {"VarianteRepartoComeSede",
         u"UPDATE REPARTI SET DES_REP = '-'"_qs,
         {},
         u"repartoMansione"_qs,
         u"MAGAZZINIERE  reparto -"_qs,
         u"MAGAZZINIERE "_qs},
    };
    // The companies of VarianteAccertamentiDaEsamiRecenti are kept by code.
    const QList<std::pair<QString, QString>> confronti{{u"VarianteAccertamentiDaEsamiRecenti"_qs, u"7"_qs}};
    // Each case fills the list twice on the same data, first with the variant off and then on, so
    // the difference comes from the option alone.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.variante);
        if (!c.prepara.isEmpty())
            t.Esegui(c.prepara);
        // The company code stays listed in this run too, which shows that the code without the
        // option changes nothing.
        ScriviTitolare({}, confronti);
        EXPECT_EQ(Popola().Valore(c.chiave), c.senza);
        ScriviTitolare({{QString::fromLatin1(c.variante), u"true"_qs}}, confronti);
        EXPECT_EQ(Popola().Valore(c.chiave), c.con);
        if (!c.ripristina.isEmpty())
            t.Esegui(c.ripristina);
    }
    // Another company's visit keeps the programme under VarianteAccertamentiDaEsamiRecenti.
    ScriviTitolare({{u"VarianteAccertamentiDaEsamiRecenti"_qs, u"true"_qs}},
                   {{u"VarianteAccertamentiDaEsamiRecenti"_qs, u"8"_qs}});
    // The option is on, but the listed code is 8 and the visit belongs to company 7, so the value
    // is the one expected with the variant off.
    EXPECT_EQ(Popola().Valore(u"accertamentiIntegrativi"_qs), u"- AUDIOMETRIA: ANNUALE (precedente 12/03/2025)"_qs);
}

// The employee's visits behind the programme and the comparison, then the vaccinations
// behind the tetanus date, cannot be read: the list is still made, and the scope its
// writer asks names the table, so that no certificate goes out with exams "never done" or
// without the date.
TEST_F(SegnalibriIdoneita, AReadThatFailsIsToldToTheWriter)
{
    // With this variant the list needs the vaccinations; the second case relies on it to reach the
    // dropped table.
    ScriviTitolare({{u"VarianteDataAntitetanica"_qs, u"true"_qs}});
    // The added column leaves VISITE in place but makes reading it fail, because 'x' cannot be
    // cast to an integer. VIS_VACCINAZIONI is dropped outright and not restored, so it must stay
    // the last case.
    const struct {
        const char16_t *tabella;
        QString guasta, ripara;
    } casi[] = {
        {u"VISITE", u"ALTER TABLE VISITE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs,
         u"ALTER TABLE VISITE DROP GUASTO"_qs},
        {u"VIS_VACCINAZIONI", u"DROP TABLE VIS_VACCINAZIONI"_qs, {}},
    };
    for (const auto &c : casi) {
        const QString tabella = QString::fromUtf16(c.tabella);
        SCOPED_TRACE(tabella.toStdString());
        // The visit and the context are loaded while the tables are still whole. Popola would load
        // them after the damage, which is why the list function is called directly below.
        auto v = Visita();
        auto contesto = Contesto();
        // Releases the statements the connection keeps, since one that still uses the table can
        // block the change to its structure. The same is done before the repair.
        db()->LiberaIstruzioni();
        t.Esegui(c.guasta);
        {
            const core::ControlloLetture letture(db());
            core::ListaValori lista;
            PopolaSegnalibriIdoneita(*v, false, {}, core::TSceltaDataStampa::DataOdierna, false, false, false, false,
                                     {}, false, lista, avvisi, *contesto);
            EXPECT_GT(lista.Conta(), 0);
            // Only the start is compared, because the real message may go on with the database's
            // own error text, left empty here.
            EXPECT_TRUE(letture.Messaggio().startsWith(core::MessaggioTabellaNonLetta(tabella, {})))
                << letture.Messaggio().toStdString();
        }
        db()->LiberaIstruzioni();
        if (!c.ripara.isEmpty())
            t.Esegui(c.ripara);
    }
}

} // namespace
