/*
 * Fills the bookmark list of a visit's medical record with PopolaSegnalibriCartella and checks it
 * against golden files and single expected values. The fixture loads its SQL data before each
 * test; a test then changes rows or the owner's settings and calls Popola, which loads the visit
 * again and returns a new list, so a change shows at the next call. SQL changes stay until the
 * test undoes them or ends, so the order of cases matters in the table-driven tests. The print
 * date choice is a global that the composer reads, which is why TearDown puts it back.
 */
#include "documents/composer/segnalibricartella.h"

#include "core/base/globali.h"
#include "core/base/listavalori.h"
#include "core/files/cartelle.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/testianamnesi.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "records/employee_visit/dipendente.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The options of one call, defaults as the template prints pass them.
struct OpzioniSegnalibri {
    // The fields follow the argument order of PopolaSegnalibriCartella. Six of the seven are bool,
    // so two swapped arguments would still compile; keep both orders alike.
    bool luogoStudio = false;
    bool conDataGiudizio = true;
    bool stampaAbitudini = false;
    bool senzaValori = false;
    bool senzaDataPrecedente = false;
    int giorni = 30;
    bool conImmagini = false;
};

class SegnalibriCartella : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the three SQL blocks below add to the archive it
        // prepares.
        ArchivioComposizione::SetUp();
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kDatiCartella);
        t.Esegui(test::kVisiteCartella);
    }
    void TearDown() override
    {
        // The choice is global and outlives the test object. Without this reset, a test that
        // changes it would pass its date choice on to the next test in the same process.
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
        ArchivioComposizione::TearDown();
    }
    core::ListaValori Popola(int visita = 120, const OpzioniSegnalibri &o = {})
    {
        core::ListaValori lista;
        // Emptied on each call, so a test that fills several lists reads the warnings of the
        // latest one and must check them before calling Popola again.
        avvisi.clear();
        auto v = Visita(visita);
        auto contesto = Contesto();
        PopolaSegnalibriCartella(*v, o.luogoStudio, o.conDataGiudizio, o.stampaAbitudini, o.senzaValori,
                                 o.senzaDataPrecedente, o.giorni, o.conImmagini, lista, avvisi, *contesto);
        return lista;
    }
    // Collects the values in the order of the given keys, so one comparison covers them all. In Qt
    // a null QString equals an empty one, so an expected QString() also matches an empty text.
    static QStringList Valori(const core::ListaValori &l, const QStringList &chiavi)
    {
        QStringList valori;
        for (const QString &k : chiavi)
            valori.append(l.Valore(k));
        return valori;
    }

    QStringList avvisi;
};

// The periodic visit 120 and the preventive visit 130 with every anamnesis item, against
// golden files (rewritten with VORKAN_RISCRIVI_ATTESE for review).
TEST_F(SegnalibriCartella, GoldenListsOfTheFixtureVisits)
{
    const core::ListaValori periodica = Popola(120);
    // 139 entries is the length without pictures, for the periodic and the preventive visit alike:
    // the kind of visit changes the values and not the number of keys.
    EXPECT_EQ(periodica.Conta(), 139);
    ConfrontaAttese(u"segnalibri_cartella_120.txt"_qs, Righe(periodica));
    // The whole programme is listed: an exam never performed warns of nothing.
    EXPECT_TRUE(avvisi.isEmpty());
    const core::ListaValori preventiva = Popola(130);
    EXPECT_EQ(preventiva.Conta(), 139);
    ConfrontaAttese(u"segnalibri_cartella_130.txt"_qs, Righe(preventiva));
}

TEST_F(SegnalibriCartella, ThePicturesAddTwoKeysAfterTheLetterhead)
{
    // Every other option keeps its default, so any difference from the plain list comes from
    // conImmagini alone.
    OpzioniSegnalibri o;
    o.conImmagini = true;
    const QStringList senza = Chiavi(Popola());
    // Without a logo file only the signature is added.
    QStringList attese = senza;
    // Positions count from zero: the signature becomes the fourth key, after the first three of
    // the plain list.
    attese.insert(3, u"immagineFirmaDottore"_qs);
    EXPECT_EQ(Chiavi(Popola(120, o)), attese);
    ScriviFile(core::GetCartellaImmagini() + u"logo.bmp"_qs);
    // The expected list already holds the signature at position 3, so 4 puts the logo directly
    // behind it. Two keys more than the plain list make 139 + 2 = 141.
    attese.insert(4, u"immagineLogo"_qs);
    const core::ListaValori con = Popola(120, o);
    EXPECT_EQ(con.Conta(), 141);
    EXPECT_EQ(Chiavi(con), attese);
    // The value is the path of the picture, not its content.
    EXPECT_EQ(con.Valore(u"immagineLogo"_qs), core::GetCartellaImmagini() + u"logo.bmp"_qs);
}

TEST_F(SegnalibriCartella, TheNextVisitsDeadline)
{
    const QStringList chiavi{u"scadenzaVisitaMedicaSuccessiva"_qs, u"scadenzaVisitaMedicaSuccessivaPrecisa"_qs,
                             u"M_ScadenzaVisitaMedicaSuccessiva"_qs};
    struct Caso {
        const char *caso;
        // The SET part of an UPDATE on visit 120. Dates in it are written month first, so
        // '03/14/2026' comes back in the list as 14/03/2026.
        QString aggiorna;
        QStringList valori;
    };
    // In the first row a deadline set by hand is present and the values are still empty: TIP_PER =
    // 3 takes precedence over it. With DAT_SCAD null the two month keys still read Marzo 2026, so
    // they do not need the stored deadline; the precise key does. With COD_SCA = 0 the deadline
    // comes from the previous visit, 110, and the text names that visit's date and periodicity.
    const Caso casi[] = {
        {"periodica_su_richiesta", u"TIP_PER = 3, DAT_SCA_FORCED = '01/31/2026'"_qs, {QString(), QString(), QString()}},
        {"straordinaria_fine_rapporto", u"TIP_VIS = 3, TIP_PER = 3"_qs, {QString(), QString(), QString()}},
        {"scadenza_a_mano",
         u"DAT_SCA_FORCED = '03/31/2026'"_qs,
         {u"Marzo 2026"_qs, u"31/03/2026"_qs, u"Marzo 2026"_qs}},
        {"giorni_della_periodicita",
         u"DAT_SCAD = '03/14/2026'"_qs,
         {u"Marzo 2026"_qs, u"14/03/2026"_qs, u"Marzo 2026"_qs}},
        // The stored deadline of zero gives no 30/12/1899.
        {"giorni_senza_scadenza_memorizzata", u"DAT_SCAD = NULL"_qs, {u"Marzo 2026"_qs, QString(), u"Marzo 2026"_qs}},
        {"visita_precedente",
         u"COD_SCA = 0"_qs,
         {u"Marzo 2025 ( visita precedente10/03/2024 - periodicità ANNUALE)"_qs,
          u"09/03/2025 ( visita precedente10/03/2024 - periodicità ANNUALE)"_qs,
          u"Marzo 2025 ( visita precedente10/03/2024 - periodicità ANNUALE)"_qs}},
    };
    for (const Caso &c : casi) {
        // Visit 110 gets the stored deadline 9 March 2025, which the last row expects as
        // 09/03/2025 in the precise key and as Marzo 2025 in the other two.
        t.Esegui(u"UPDATE VISITE SET DAT_SCAD = '03/09/2025' WHERE COD_VIS = 110;"
                 "UPDATE VISITE SET %1 WHERE COD_VIS = 120"_qs.arg(c.aggiorna));
        EXPECT_EQ(Valori(Popola(), chiavi), c.valori) << c.caso;
        // Puts back each column that a row may have changed, so the next row starts from the same
        // visit. A new row that touches another column needs that column here too.
        t.Esegui(u"UPDATE VISITE SET TIP_VIS = 2, TIP_PER = 1, DAT_SCA_FORCED = NULL, DAT_SCAD = NULL, COD_SCA = 1 "
                 "WHERE COD_VIS = 120"_qs);
    }
    // Without periodicity days and without a previous medical visit both stay empty.
    t.Esegui(u"UPDATE VISITE SET COD_SCA = 0 WHERE COD_VIS = 120; DELETE FROM VISITE WHERE COD_VIS = 110"_qs);
    EXPECT_EQ(Valori(Popola(), chiavi), (QStringList{QString(), QString(), QString()}));
}

TEST_F(SegnalibriCartella, ThePhysiologicalHistorySplitsAfterFourteenLines)
{
    // The man's extraordinary visit 140 without the history sections: twenty lines.
    ScriviTitolare({{u"VarianteStoriaSoloPreventiva"_qs, u"true"_qs}});
    auto v = Visita(140);
    auto c = Contesto();
    auto dipendente = CaricaDipendente(db(), v->GetCOD_DIP());
    // Built on the visit object, which therefore has to stay alive while the lines are composed.
    MembriVisita membri(*v);
    QStringList righe, minimali;
    TestoAnamnesiFisiologica(*c, membri, dipendente.get(), righe, minimali, false);
    // The checks below rest on 20 = 14 + 6. Another number of lines would make their split
    // meaningless, so the test stops here instead of going on.
    ASSERT_EQ(righe.size(), 20) << righe.join(u'\n').toStdString();
    // Every line ends with a line break, the last one included; that is why the six lines of the
    // second key contain six breaks and not five.
    const auto perRighe = [](const QStringList &r) { return r.join(u"\r\n"_qs) + u"\r\n"_qs; };
    const core::ListaValori l = Popola(140);
    EXPECT_EQ(l.Valore(u"M_AnamnesiFisiologica1"_qs), perRighe(righe.mid(0, 14)));
    EXPECT_EQ(l.Valore(u"M_AnamnesiFisiologica2"_qs), perRighe(righe.mid(14)));
    EXPECT_EQ(l.Valore(u"M_AnamnesiFisiologica2"_qs).count(u"\r\n"_qs), 6);
    // A variant form keeps every line in the first key.
    ScriviTitolare(
        {{u"VarianteStoriaSoloPreventiva"_qs, u"true"_qs}, {u"VarianteAnamnesiFisiologicaMinima"_qs, u"true"_qs}});
    // The same visit as before, so the empty second key comes from the added variant and not from
    // a shorter text.
    const core::ListaValori minima = Popola(140);
    EXPECT_FALSE(minima.Valore(u"M_AnamnesiFisiologica1"_qs).isEmpty());
    EXPECT_EQ(minima.Valore(u"M_AnamnesiFisiologica2"_qs), QString());
}

TEST_F(SegnalibriCartella, CasesOfSingleKeys)
{
    struct Caso {
        const char *caso;
        QString prepara;
        int visita;
        QString chiave;
        QString valore;
    };
    // The rows share one archive and nothing is undone between them: the exam inserted for visit
    // 120 is still there in the rows that follow, so the row about no requested exam has to stand
    // before it.
    const Caso casi[] = {
        {"idonea_per_una_donna", {}, 120, u"giudizioIdoneita"_qs, u"Idonea con Prescrizioni alla mansione"_qs},
        {"solo_terza_mansione", u"UPDATE VISITE SET COD_MA2 = 2 WHERE COD_VIS = 120"_qs, 120, u"mansioneSecondarie"_qs,
         u", CARRELLISTA"_qs},
        {"nessuna_malattia_remota",
         {},
         120,
         u"M_MalattieProfessionali"_qs,
         u"Nessuna malattia professionale dichiarata / rilevata."_qs},
        {"malattia_remota", {}, 130, u"M_MalattieProfessionali"_qs, u"Data:  - Ipoacusia da rumore (INAIL-123)"_qs},
        {"nessun_esame_richiesto", {}, 120, u"esamiIntegrativiRichiesti"_qs, QString()},
        {"esami_richiesti", u"INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT) VALUES (120, 7, 'ECG')"_qs, 120,
         u"esamiIntegrativiRichiesti"_qs, u"Si richiesono i seguenti accertamenti integrativi: ECG"_qs},
        {"espressione_giudizio_dalla_visita", {}, 130, u"dataEspressioneGiudizioIdoneita"_qs, u"01/04/2025"_qs},
        {"tipo_visita", {}, 140, u"M_TipoVisitaMedica"_qs, u"VISITA STRAORDINARIA del 20/05/2025"_qs},
        // Sex code 2 whose entry does not read as a woman: the stored code still makes it feminine.
        {"idonea_dal_codice", u"UPDATE TABELLE SET DESCRIZ = 'Donna' WHERE ID = 9102"_qs, 120, u"giudizioIdoneita"_qs,
         u"Idonea con Prescrizioni alla mansione"_qs},
    };
    for (const Caso &c : casi) {
        if (!c.prepara.isEmpty())
            t.Esegui(c.prepara);
        const core::ListaValori l = Popola(c.visita);
        // Compares the beginning of the value, so a row can give the telling first words of a long
        // text such as the fitness judgement.
        EXPECT_TRUE(l.Valore(c.chiave).startsWith(c.valore)) << c.caso << ": " << l.Valore(c.chiave).toStdString();
        EXPECT_EQ(l.Conta(), 139) << c.caso;
    }
}

TEST_F(SegnalibriCartella, TheDateOfIssueFollowsThePrintDateChoiceWithPictures)
{
    OpzioniSegnalibri o;
    o.conImmagini = true;
    const QStringList chiavi{u"data"_qs, u"M_LuogoData"_qs, u"dataStampa"_qs};
    // With an empty date the place keeps its trailing space, and dataStampa still shows
    // 02/06/2025: the choice governs the date of issue, not the day of printing.
    core::SceltaDataStampa = core::TSceltaDataStampa::DataVuota;
    EXPECT_EQ(Valori(Popola(120, o), chiavi), (QStringList{QString(), u"Santa Giusta "_qs, u"02/06/2025"_qs}));
    core::SceltaDataStampa = core::TSceltaDataStampa::DataVisitaMedica;
    EXPECT_EQ(Valori(Popola(120, o), chiavi),
              (QStringList{u"15/03/2025"_qs, u"Santa Giusta 15/03/2025"_qs, u"02/06/2025"_qs}));
    // Without pictures the choice is not read; the owner's town on request.
    o.conImmagini = false;
    o.luogoStudio = true;
    // The global still holds DataVisitaMedica here. Were it read, the date would be 15/03/2025 as
    // above; 02/06/2025 shows that it is not.
    EXPECT_EQ(Valori(Popola(120, o), chiavi),
              (QStringList{u"02/06/2025"_qs, u"Oristano 02/06/2025"_qs, u"02/06/2025"_qs}));
}

TEST_F(SegnalibriCartella, MissingRecordsGiveEmptyValuesInAFullList)
{
    // Each row gives a case name, the SQL that takes a record away and the keys that lose their
    // value with it. The row without the employee also lists company and department keys, because
    // those values are lost together with the employee. Dependent rows are deleted before the rows
    // they belong to.
    ControllaRecordMancanti(
        [&] { return Popola(); },
        {
            {"sito_zero", u"UPDATE REPARTI SET COD_STA = 0"_qs, {u"aziendaUnitaProduttiva"_qs, u"aziendaIndirizzo"_qs}},
            {"senza_reparto", u"DELETE FROM REPARTI"_qs, {u"reparto"_qs, u"M_Reparto"_qs, u"aziendaIndirizzo"_qs}},
            {"senza_azienda",
             u"DELETE FROM AZ_STABILIMENTI; DELETE FROM AZIENDE"_qs,
             {u"aziendaRagioneSociale"_qs, u"aziendaAttivita"_qs, u"M_DatiAzienda"_qs}},
            {"senza_dipendente",
             u"DELETE FROM DIP_STORICO; DELETE FROM DIPENDENTI"_qs,
             {u"dipendenteCognome"_qs, u"dipendenteDataNascita"_qs, u"nominativoDipendente2"_qs, u"M_DatiLavoratore"_qs,
              u"aziendaRagioneSociale"_qs, u"reparto"_qs, u"dipendenteIndirizzo"_qs}},
        });
}

TEST_F(SegnalibriCartella, EachVariantChangesItsKeys)
{
    // Gives the variants something to show: a note, a second job, a job description and an e-mail
    // address. Without them the texts with and without a variant could be equal.
    t.Esegui(u"UPDATE VISITE SET NOTE = 'A digiuno', COD_MA1 = 2 WHERE COD_VIS = 120;"
             "UPDATE DIP_STORICO SET ULT_DES_MAN = 'turni', EMAIL = 'sara@example.org' WHERE COD_DIP = 50"_qs);
    struct Caso {
        const char *variante;
        int visita;
        QString chiave;
        QString senza;
        QString con;
    };
    // The first two rows differ in the plain form: mansione leaves out the description "turni",
    // while M_Mansione puts it after the last job. With the variant both read "MAGAZZINIERE turni,
    // CARRELLISTA", the description following the first job.
    const Caso casi[] = {
        {"VarianteMansioneCompleta", 120, u"mansione"_qs, u"MAGAZZINIERE, CARRELLISTA"_qs,
         u"MAGAZZINIERE turni, CARRELLISTA"_qs},
        {"VarianteMansioneCompleta", 120, u"M_Mansione"_qs, u"MAGAZZINIERE, CARRELLISTA turni"_qs,
         u"MAGAZZINIERE turni, CARRELLISTA"_qs},
        {"VariantePatologieAttualiConNote", 120, u"patologieAttuali"_qs, QString(), u"\r\n\r\nNOTE: A digiuno"_qs},
        {"VarianteTipoVisitaRidotto", 140, u"tipoVisita"_qs, u"Straordinaria"_qs, QString()},
        {"VarianteRaccordoRidotto", 120, u"M_Note"_qs, u"A digiuno"_qs, QString()},
        {"VarianteStoriaSoloPreventiva", 120, u"anamnesiFisiologica"_qs, u"Vaccinazioni"_qs, QString()},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.variante);
        // Called without arguments, this gives settings with no variant, so the one switched on by
        // the previous row does not leak into the plain text of this row.
        ScriviTitolare();
        const QString senza = Popola(c.visita).Valore(c.chiave);
        ScriviTitolare({{QString::fromLatin1(c.variante), u"true"_qs}});
        const QString con = Popola(c.visita).Valore(c.chiave);
        if (c.chiave == u"anamnesiFisiologica"_qs) {
            // The history sections are there only without the variant, on a periodic visit.
            EXPECT_TRUE(senza.contains(c.senza)) << senza.toStdString();
            EXPECT_FALSE(con.contains(c.senza)) << con.toStdString();
            continue;
        }
        EXPECT_EQ(senza, c.senza);
        EXPECT_EQ(con, c.con);
    }
    ScriviTitolare({{u"VarianteDatiLavoratoreConEmail"_qs, u"true"_qs}});
    EXPECT_TRUE(Popola().Valore(u"M_DatiLavoratore"_qs).endsWith(u"     email sara@example.org"_qs));
    ScriviTitolare({{u"VarianteTipoVisitaRidotto"_qs, u"true"_qs}});
    // The reduced variant empties tipoVisita in the table above, but this key still names the kind
    // of visit.
    EXPECT_EQ(Popola().Valore(u"M_TipoVisitaMedica"_qs), u"VISITA PERIODICA del 15/03/2025"_qs);
}

} // namespace
