/*
 * Checks the bookmark lists that fill the company documents: notices, appointments, protocol,
 * company sheet and inspection report. The fixture loads an archive, fixes the clock and reads
 * company 1; Popola then runs one list function on that record and returns the bookmarks. Whole
 * lists are compared with expected files, with one doctor and with several, while single bookmarks
 * are checked for the edge cases. A test that changes the company by SQL has to reload the record
 * before it fills a list.
 */
#include "documents/composer/segnalibriavvisiazienda.h"
#include "documents/composer/segnalibriazienda.h"

#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/azienda.h"
#include "tests/support/attese.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Company 1 with its representative, texts, safety persons (two fire wardens, one
// workers' representative, one inactive first-aider), two inspections in 2025, a signing
// doctor in slot 1 and ROSSI MARIO (1) and LAI GINO flagged to be visited again.
const QString kArchivioAzienda = uR"SQL(
UPDATE AZIENDE SET NOM_RAP = 'Piras Gavino', LNA_RAP = 'Nuoro', DNA_RAP = '1960-04-02', TEL_AZI = '070 123456',
  PAR_IVA = '01234567890', COD_FIS = '01234567890', ALT_PAR = 'Taglio e saldatura', AZI_NOT = 'Turni notturni',
  MED_LAV = 'Sanna Laura', FR_MDL1 = 'S' WHERE COD_AZI = 1;
INSERT INTO DOTTORI (NOM_DOT, SESSO, SPE_DOT, SPE_DOT_2, IND_DOT, COM_DOT, PRO_DOT, TEL_DOT, FAX_DOT, EMA_DOT,
  COD_FIS, NUM_RSM)
  VALUES ('Sanna Laura', 'F', 'Medicina del lavoro', 'Igiene', 'Via Sassari 8', 'Cagliari', 'CA', '070 999',
  '070 998', 'sanna@example.org', 'SNNLRA75B41B354Z', 'RSM-42');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PP', 'Melis Anna', '2020-01-01', '2024-01-01', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'AN', 'Lai Bruno', '2021-01-01', '2024-02-01', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'AN', 'Cossu Rita', '2022-01-01', '2025-02-01', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'SL', 'Mura Enzo', '2022-01-01', '2025-02-01', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, DT_AGGTO, ATTIVO) VALUES (1, 'PR', 'Usai Carla', '2019-01-01', '2019-02-01', 'N');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO, NOT_SOP) VALUES (1, '2025-03-10', 1, 'Capannone A', 'Nessun rilievo');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO, NOT_SOP) VALUES (1, '2025-10-20', 1, 'Officina', 'Aspiratori da pulire');
UPDATE DIPENDENTI SET DA_RIVIS = 'S' WHERE COD_DIP IN (1, 12)
)SQL"_qs;

using Lista = std::function<void(records::TR_Azienda &, core::ListaValori &, ContestoComposizione &)>;

// Lets the lambdas below check an outcome in one expression. A failed ASSERT_TRUE leaves only this
// helper, so the caller goes on and the failure is still recorded.
void Riuscito(const core::Esito &e) { ASSERT_TRUE(e) << e.messaggio.toStdString(); }

class SegnalibriAzienda : public test::ArchivioComposizione
{
protected:
    // The order matters: kArchivioAzienda updates company and employee rows, so the archive that
    // holds them is loaded first, and the company record is read last to include those updates.
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        t.Esegui(test::ArchivioRelazione());
        t.Esegui(kArchivioAzienda);
        // A fixed date, 15 March 2026, keeps the dates in the documents the same on every run.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        Ricarica();
    }
    // Replaces the record held by the fixture. SQL run after SetUp is not reflected in it until
    // this is called again.
    void Ricarica()
    {
        azienda = CaricaAzienda(db(), 1);
        ASSERT_TRUE(azienda);
    }
    // Switches the owner's settings to an installation with several doctors; call it before
    // Popola.
    void PiuDottori() { ScriviTitolare({{u"InstallazionePiuDottori"_qs, u"true"_qs}}); }
    // Each call starts from an empty list and asks for its own context, so no bookmark is carried
    // over from an earlier call. The company must be loaded, since the record is dereferenced
    // here.
    core::ListaValori Popola(const Lista &lista)
    {
        core::ListaValori l;
        auto contesto = Contesto();
        lista(*azienda, l, *contesto);
        return l;
    }
    std::unique_ptr<records::TR_Azienda> azienda;
};

// Every list of the family on the fixture company, one doctor.
const struct {
    // Other tests pick entries by position (0, 6, 7, 8, 10, 12 and 13), so a new list belongs at
    // the end; inserting or moving one would silently pair those tests with another document.
    // Functions that need more than the three common arguments, or fewer, are wrapped in a lambda
    // of the common shape.
    const char *file;
    Lista lista;
} kListe[] = {
    {"segnalibri_avviso_infermiere.txt", PopolaSegnalibriAvvisoInfermiere},
    {"segnalibri_avviso_dottore.txt", PopolaSegnalibriAvvisoDottore},
    {"segnalibri_convocazione_studio.txt", PopolaSegnalibriConvocazioneStudio},
    {"segnalibri_cambio_medico.txt", PopolaSegnalibriCambioMedico},
    {"segnalibri_primo_appuntamento.txt", PopolaSegnalibriPrimoAppuntamento},
    {"segnalibri_comunicazione_multipla.txt", PopolaSegnalibriComunicazioneMultipla},
    {"segnalibri_comunicazione_azienda.txt",
     [](auto &a, auto &l, auto &c) { PopolaSegnalibriComunicazioneAzienda(a, false, l, c); }},
    {"segnalibri_dipendenti_assenti.txt",
     [](auto &a, auto &l, auto &c) { Riuscito(PopolaSegnalibriDipendentiAssenti(a, true, l, c)); }},
    {"segnalibri_incarico_medico.txt",
     [](auto &a, auto &l, auto &c) {
         PopolaSegnalibriIncaricoMedico(a, false, false, QDate(2026, 3, 14), QDate(2026, 4, 1), l, c);
     }},
    {"segnalibri_modulo_consegna.txt",
     [](auto &a, auto &l, auto &c) {
         // The names arrive as one text with a line break between them, and the count is passed
         // separately, not derived from them.
         PopolaSegnalibriModuloConsegna(a, 2, u"ROSSI MARIO\r\nLAI GINO"_qs, {}, l, c);
     }},
    {"segnalibri_protocollo.txt",
     [](auto &a, auto &l, auto &c) { Riuscito(PopolaSegnalibriProtocollo(a, true, l, c)); }},
    {"segnalibri_protocollo_rsm.txt", [](auto &a, auto &l, auto &) { PopolaSegnalibriProtocolloRsm(a, l); }},
    {"segnalibri_scheda_azienda.txt",
     [](auto &a, auto &l, auto &c) {
         // Both inspections of the archive fall in 2025, the year asked for here; the edge cases
         // ask for 2024 and get no inspection date.
         Riuscito(PopolaSegnalibriSchedaAzienda(a, QDate(2025, 1, 1), l, c));
     }},
    {"segnalibri_sopralluogo.txt",
     [](auto &a, auto &l, auto &c) {
         // The day has to match an inspection exactly: 20 October 2025 is in the archive, while
         // the edge cases use the 21st and get neither notes nor place.
         PopolaSegnalibriSopralluogo(a, u"Stabilimento principale"_qs, QDate(2025, 10, 20), l, c);
     }},
};

TEST_F(SegnalibriAzienda, GoldenListsWithOneDoctor)
{
    // The trace adds the file name to a failure, since all the lists share this one loop.
    for (const auto &c : kListe) {
        SCOPED_TRACE(c.file);
        ConfrontaAttese(QString::fromLatin1(c.file), Righe(Popola(c.lista)));
    }
}

TEST_F(SegnalibriAzienda, GoldenListsWithSeveralDoctors)
{
    PiuDottori();
    // The same four list functions as above, compared with files of their own because the doctor's
    // data differ in this mode.
    const struct {
        const char *file;
        Lista lista;
    } casi[] = {
        {"segnalibri_incarico_medico_piu_dottori.txt", kListe[8].lista},
        {"segnalibri_protocollo_piu_dottori.txt", kListe[10].lista},
        {"segnalibri_scheda_azienda_piu_dottori.txt", kListe[12].lista},
        {"segnalibri_sopralluogo_piu_dottori.txt", kListe[13].lista},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.file);
        ConfrontaAttese(QString::fromLatin1(c.file), Righe(Popola(c.lista)));
    }
}

TEST_F(SegnalibriAzienda, SeveralDoctorsWithoutASigningDoctorKeepTheOwnersData)
{
    PiuDottori();
    // Takes away both the doctor's name and the flag of slot 1, then reloads, because the record
    // in memory still has the old values.
    t.Esegui(u"UPDATE AZIENDE SET MED_LAV = NULL, FR_MDL1 = 'N' WHERE COD_AZI = 1"_qs);
    Ricarica();
    // The bookmarks that describe the company's doctor come out empty, while those checked after
    // them still carry the owner's data.
    const core::ListaValori con = Popola(kListe[8].lista);
    for (const char16_t *vuota :
         {u"nomeDottore2", u"comuneStudioDottore", u"provinciaStudioDottore", u"indirizzoStudioDottore",
          u"specializzazione1Prof", u"specializzazione1Prof_2", u"specializzazione2Prof", u"specializzazione2Prof_2"})
        EXPECT_EQ(con.Valore(QString::fromUtf16(vuota)), QString()) << QString::fromUtf16(vuota).toStdString();
    EXPECT_EQ(con.Valore(u"nomeDottore"_qs), u"Studio Medico Deidda"_qs);
    EXPECT_EQ(con.Valore(u"comuneResidenzaDottore"_qs), u"Oristano"_qs);
    EXPECT_EQ(con.Valore(u"codiceFiscaleDottore"_qs), u"DDDMRA70A01G113X"_qs);
    // The signature keeps its title but has no name after it; with one doctor the owner's name
    // follows, as the last edge case shows.
    EXPECT_EQ(con.Valore(u"firma"_qs), u"Dr. "_qs);

    // On the company sheet the doctor's details stay blank too, instead of falling back on the
    // owner.
    const core::ListaValori scheda = Popola(kListe[12].lista);
    for (const char16_t *vuota : {u"nomeMedicoLavoro", u"nomeMedicoLavoro2", u"domicilioMedicoLavoro",
                                  u"cfMedicoLavoro", u"telefonoMedicoCurante", u"emailMedicoCurante"})
        EXPECT_EQ(scheda.Valore(QString::fromUtf16(vuota)), QString()) << QString::fromUtf16(vuota).toStdString();
    EXPECT_EQ(Popola(kListe[13].lista).Valore(u"numeroIscrizioneRsmDottore"_qs), QString());
}

TEST_F(SegnalibriAzienda, EdgeCasesOfTheCompanyData)
{
    // One change to the archive, one list and the one bookmark to look at. Empty SQL means that
    // the archive is used as the previous cases left it.
    struct Caso {
        const char *caso;
        QString sql;
        Lista lista;
        // The cases share one archive and their changes add up: once the main site is renamed it
        // stays so for the later rows, which is why their order counts. A case that needs the main
        // site has to come before that one.
        QString chiave, atteso;
    } const casi[] = {
        {"generic communication without province", u"UPDATE AZIENDE SET PRO_LEG = NULL WHERE COD_AZI = 1"_qs,
         kListe[6].lista, u"provinciaSedeLegaleAzienda"_qs, {}},
        {"generic communication issued in the owner's town", {},
         [](auto &a, auto &l, auto &c) { PopolaSegnalibriComunicazioneAzienda(a, true, l, c); }, u"comuneStampa"_qs,
         u"Oristano"_qs},
        {"protocol issued in the company's town", {},
         [](auto &a, auto &l, auto &c) { Riuscito(PopolaSegnalibriProtocollo(a, false, l, c)); },
         u"comuneStampa"_qs, u"Cagliari"_qs},
        {"nobody to visit again", u"UPDATE DIPENDENTI SET DA_RIVIS = 'N'"_qs, kListe[7].lista,
         u"elencoDipendentiAssenti"_qs, {}},
        {"registered office instead of the main site", {},
         [](auto &a, auto &l, auto &c) { PopolaSegnalibriIncaricoMedico(a, false, true, {}, {}, l, c); },
         u"indirizzoStabilimentoAzienda"_qs, u"Via Roma 1"_qs},
        {"no main site", u"UPDATE AZ_STABILIMENTI SET DES_STA = 'Sede' WHERE COD_STA = 1"_qs, kListe[8].lista,
         u"comuneStabilimentoAzienda"_qs, {}},
        {"receipts form: only the period",
         {},
         [](auto &a, auto &l, auto &c) { PopolaSegnalibriModuloConsegna(a, 0, {}, u"2025"_qs, l, c); },
         u"numeroCertificati"_qs,
         u"0"_qs},
        {"no inspection in the report's year", {},
         [](auto &a, auto &l, auto &c) { (void)PopolaSegnalibriSchedaAzienda(a, QDate(2024, 1, 1), l, c); },
         u"dataSopralluogo"_qs, {}},
        {"no inspection on the day: no notes", {},
         [](auto &a, auto &l, auto &c) { PopolaSegnalibriSopralluogo(a, u"Sede"_qs, QDate(2025, 10, 21), l, c); },
         u"testoSopralluogo"_qs, {}},
        {"no inspection on the day: no place", {},
         [](auto &a, auto &l, auto &c) { PopolaSegnalibriSopralluogo(a, u"Sede"_qs, QDate(2025, 10, 21), l, c); },
         u"luogoSopralluogo"_qs, {}},
        {"one doctor: the owner signs as Dr.", {}, kListe[0].lista, u"firma"_qs,
         u"Dr. Studio Medico Deidda"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        if (!c.sql.isEmpty()) {
            // The change goes through t and not through db(), so the statements of db() are
            // released first; the reload afterwards brings the change into the record.
            db()->LiberaIstruzioni();
            t.Esegui(c.sql);
            Ricarica();
        }
        const core::ListaValori l = Popola(c.lista);
        // Checked apart from the value, so that a bookmark missing from the list cannot pass for
        // one that is expected to be empty.
        EXPECT_TRUE(l.Contiene(c.chiave));
        EXPECT_EQ(l.Valore(c.chiave), c.atteso);
    }
}

TEST_F(SegnalibriAzienda, ProtocolDatedByMonthAndYearUnderItsVariant)
{
    // With this setting the protocol drops the day: the fixed date of 15 March 2026 becomes "(
    // 03/2026 )", blanks inside the brackets included.
    ScriviTitolare({{u"VarianteProtocolloDataMeseAnno"_qs, u"true"_qs}});
    EXPECT_EQ(Popola(kListe[10].lista).Valore(u"dataProtocollo"_qs), u"( 03/2026 )"_qs);
}

} // namespace
