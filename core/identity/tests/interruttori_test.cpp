/*
 * Checks how an installation's switches are decided, by option, owner name, comparison texts,
 * other switches, doctors or the logged-in user, and how lower layers reach them. Most tests write
 * a settings file and then build a new context over it and the test database, so an answer follows
 * the file written last. The others call the global functions of core/base, which need a provider
 * registered first. Registration and current user are global, so the fixture resets them around
 * each test.
 */
#include "core/base/conversioni_visita.h"
#include "core/base/globali.h"
#include "core/files/impostazioni.h"
#include "core/identity/interruttori_installazione.h"
#include "tests/support/attese.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using test::InstallazioneDiProva;
using test::ScriviInstallazione;
using I = Interruttore;

namespace {

// The switches as the program answers them, registered where a test needs them.
core::InterruttoriInstallazione interruttoriInstallazione;

class Interruttori : public ::testing::Test
{
protected:
    // LowerLayersSeeTheSwitchesOnlyOnceInstalled expects to start with no provider registered,
    // whichever test ran before it.
    void SetUp() override { test::SpegniInterruttori(); }
    void TearDown() override
    {
        // Both outlive the fixture object. A user name left behind would make a later test run as
        // if an administrator were logged in.
        test::SpegniInterruttori();
        UtenteCorrente.clear();
    }
    // Builds a new context for each question, so it sees the file and the rows written just
    // before. It asks the context directly and therefore needs no registered provider.
    bool Valuta(I i)
    {
        ContestoInterruttori c(ImpostazioniInstallazione::Leggi(), &t.db());
        return c.Valuta(i);
    }
    // The owner and one text for the option, no option set.
    void Titolare(const QString &nome, const QString &opzione, const QString &testo)
    {
        // The middle group, the options, is left empty: an option that is set would decide before
        // the owner's name is compared.
        ScriviInstallazione(inst, {{{u"Nome"_qs, nome}}, {}, {{opzione, testo}}});
    }

    InstallazioneDiProva inst;
    test::ArchivioDiTest t;
};

TEST_F(Interruttori, EveryOptionTurnsItsSwitchOnAndOff)
{
    QStringList nomi = NomiOpzioniInterruttori();
    // The list of names is two shorter than the enumeration. The loop below skips a switch whose
    // NomeOpzione is empty.
    EXPECT_EQ(nomi.size(), int(I::Conteggio) - 2);
    // removeDuplicates() returns how many entries it took out, so 0 means that no two switches
    // share an option name; a shared one would turn both on together.
    EXPECT_EQ(nomi.removeDuplicates(), 0);
    // Switches that also look at the doctors or the user: here one doctor of the
    // studio's surname and an administrator logged in.
    (void)t.db().Esegui(u"INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Rossi')"_qs);
    (void)t.db().Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('capo', 'S')"_qs);
    UtenteCorrente = u"capo"_qs;
    for (int i = 0; i < int(I::Conteggio); ++i) {
        const QString nome = NomeOpzione(I(i));
        if (nome.isEmpty())
            continue;
        QList<std::pair<QString, QString>> confronti;
        // The studio switches need a surname besides their option. The text "rossi" is kept under
        // the same name as the option and matches the doctor 'Dr. Rossi' inserted above, whatever
        // the letter case.
        if (nome.startsWith(u"IsClienteVernaquaStudio"_qs))
            confronti.append({nome, u"rossi"_qs});
        ScriviInstallazione(inst, {{}, {{nome, u"true"_qs}}, confronti});
        EXPECT_TRUE(Valuta(I(i))) << nome.toStdString();
        // Only the option's value changes from the step before. Doctor, user and surname still
        // match, so the switch goes off because of the option alone.
        ScriviInstallazione(inst, {{}, {{nome, u"false"_qs}}, confronti});
        EXPECT_FALSE(Valuta(I(i))) << nome.toStdString();
    }
    // With no option and no texts every switch is off, the permission on.
    ScriviInstallazione(inst, {{{u"Nome"_qs, u"Studio qualsiasi"_qs}}, {}, {}});
    for (int i = 0; i < int(I::Conteggio); ++i)
        EXPECT_EQ(Valuta(I(i)), I(i) == I::ModificaTabelleConsentita) << i;
}

// No option is set in the table below, so each answer comes from comparing the owner's name with
// the kept text, or from other switches that did so.
TEST_F(Interruttori, OwnerNameTestsWhenNoOptionIsSet)
{
    struct Caso {
        const char *caso;
        QString titolare;
        QString opzione;
        QString testo;
        I interruttore;
        bool atteso;
    };
    // The comparison depends on the switch. Velmar is found inside VELMARINO with letter case
    // ignored; Dalvane must appear as written, so STUDIO DALVANE fails; Tolsati, Tarsavi and
    // Corvasi Egidio need the whole name to be equal, so a trailing space or a leading "Studio" is
    // enough to fail.
    const Caso casi[] = {
        {"contenuto_in_parola_piu_lunga", u"Poliambulatorio VELMARINO srl"_qs, u"IsClienteVelmar"_qs, u"Velmar"_qs,
         I::ClienteVelmar, true},
        {"contenuto_assente", u"Studio Rossi"_qs, u"IsClienteVelmar"_qs, u"Velmar"_qs, I::ClienteVelmar, false},
        {"contenuto_terravola", u"Centro medico TERRAVOLA"_qs, u"IsClienteTerravola"_qs, u"Terravola"_qs,
         I::ClienteTerravola, true},
        {"semplice_distingue_maiuscole", u"STUDIO DALVANE"_qs, u"IsClienteDalvane"_qs, u"Dalvane"_qs, I::ClienteDalvane,
         false},
        {"semplice_come_scritto", u"Studio Dalvane"_qs, u"IsClienteDalvane"_qs, u"Dalvane"_qs, I::ClienteDalvane, true},
        {"uguale", u"Ginevra Tolsati"_qs, u"IsClienteTolsati"_qs, u"Ginevra Tolsati"_qs, I::ClienteTolsati, true},
        {"uguale_con_spazio_finale", u"Ginevra Tolsati "_qs, u"IsClienteTolsati"_qs, u"Ginevra Tolsati"_qs,
         I::ClienteTolsati, false},
        {"uguale_tarsavi", u"Emilio Tarsavi"_qs, u"IsClienteTarsavi"_qs, u"Emilio Tarsavi"_qs, I::ClienteTarsavi, true},
        {"tarsavi_contenuto_non_basta", u"Studio Emilio Tarsavi"_qs, u"IsClienteTarsavi"_qs, u"Emilio Tarsavi"_qs,
         I::ClienteTarsavi, false},
        {"uguale_schede_visita", u"Ottavio Brenzi"_qs, u"IsClienteOttavioBrenzi"_qs, u"Ottavio Brenzi"_qs,
         I::ClienteOttavioBrenzi, true},
        {"uguale_corvasi_egidio", u"Corvasi Egidio"_qs, u"IsClienteCorvasiEgidio"_qs, u"Corvasi Egidio"_qs,
         I::ClienteCorvasiEgidio, true},
        {"corvasi_egidio_contenuto_non_basta", u"Studio Corvasi Egidio"_qs, u"IsClienteCorvasiEgidio"_qs,
         u"Corvasi Egidio"_qs, I::ClienteCorvasiEgidio, false},
        {"cruscotto_contenuto", u"Poliambulatorio Alfa srl"_qs, u"IsVarianteCruscottoInvii"_qs, u"alfa"_qs,
         I::VarianteCruscottoInvii, true},
        // The department spreadsheet's variant with visits, in any letter case.
        {"con_visita_minuscolo", u"Centro medico casorvi srl"_qs, u"IsClienteEsportaDipendentiConVisita"_qs,
         u"CASORVI"_qs, I::ClienteEsportaDipendentiConVisita, true},
        {"quarzi_contenuto", u"QUARZI SERVIZI"_qs, u"IsClienteQuarzi"_qs, u"Quarzi"_qs, I::ClienteQuarzi, true},
        {"testo_vuoto_non_vale", u"Studio"_qs, u"IsClienteVelmar"_qs, QString(), I::ClienteVelmar, false},
        // A composer variant is its option alone: a matching text does not turn it on.
        {"variante_senza_confronto", u"Studio Rossi"_qs, u"VarianteRicorsoCorpo9"_qs, u"Rossi"_qs,
         I::VarianteRicorsoCorpo9, false},
        // Made of other switches.
        {"composto", u"Centro Tosvani"_qs, u"IsClienteTosvaniCognome"_qs, u"tosvani"_qs, I::ClienteTosvani, true},
        {"composto_di_composto", u"Centro Tosvani"_qs, u"IsClienteTosvaniCognome"_qs, u"tosvani"_qs,
         I::ClienteTosvaniVescolla, true},
        {"proprio_testo_del_composto", u"Vescolla spa"_qs, u"IsClienteTosvaniVescolla"_qs, u"Vescolla"_qs,
         I::ClienteTosvaniVescolla, true},
        {"non_risale", u"Vescolla spa"_qs, u"IsClienteTosvaniVescolla"_qs, u"Vescolla"_qs, I::ClienteTosvani, false},
        // Maestro's version 1.4: its own text contained, or any of its three alternatives.
        {"maestro_proprio_testo", u"STUDIO GINEVRA TOLSATI SRL"_qs, u"IsVarianteMaestroVersione14"_qs,
         u"Ginevra Tolsati"_qs, I::VarianteMaestroVersione14, true},
        {"maestro_da_caldrone", u"Centro caldrone"_qs, u"IsClienteCaldrone"_qs, u"Caldrone"_qs,
         I::VarianteMaestroVersione14, true},
        {"maestro_da_varnetti", u"Studio Varnetti"_qs, u"IsClienteVarnetti"_qs, u"Varnetti"_qs,
         I::VarianteMaestroVersione14, true},
        {"maestro_da_dalvane", u"Studio Dalvane"_qs, u"IsClienteDalvane"_qs, u"Dalvane"_qs,
         I::VarianteMaestroVersione14, true},
        {"maestro_altro", u"Studio Rossi"_qs, u"IsVarianteMaestroVersione14"_qs, u"Ginevra Tolsati"_qs,
         I::VarianteMaestroVersione14, false},
    };
    // The composed cases go one way only. The text for TosvaniCognome turns on ClienteTosvani and,
    // through it, ClienteTosvaniVescolla, while Vescolla's own text turns on the last one and
    // leaves ClienteTosvani off.
    for (const Caso &c : casi) {
        Titolare(c.titolare, c.opzione, c.testo);
        EXPECT_EQ(Valuta(c.interruttore), c.atteso) << c.caso;
    }
    // Every one of the texts, as written, wherever it stands.
    const std::pair<QString, bool> tutti[] = {{u"Dott. Brusenti e Ivardo"_qs, true},
                                              {u"Studio Ivardo"_qs, false},
                                              {u"IVARDO BRUSENTI"_qs, false}};
    for (const auto &[nome, atteso] : tutti) {
        // Two texts are kept under one name, and both have to be read. If only the first counted,
        // "Studio Ivardo" would turn the switch on.
        ScriviInstallazione(inst, {{{u"Nome"_qs, nome}},
                                   {},
                                   {{u"IsClienteIvardoBrusenti"_qs, u"Ivardo"_qs},
                                    {u"IsClienteIvardoBrusenti"_qs, u"Brusenti"_qs}}});
        EXPECT_EQ(Valuta(I::ClienteIvardoBrusenti), atteso) << nome.toStdString();
    }
    // The name holds both words, but the file keeps a text for another switch only, which shows
    // that the words are taken from the settings.
    Titolare(u"Ivardo Brusenti"_qs, u"IsClienteVelmar"_qs, u"Velmar"_qs);
    EXPECT_FALSE(Valuta(I::ClienteIvardoBrusenti)); // off unless its texts are set
    // An option set to false wins over a matching name, also over the parts of a switch.
    ScriviInstallazione(inst,
                        {{{u"Nome"_qs, u"Centro Tosvani"_qs}},
                         {{u"IsClienteTosvani"_qs, u"false"_qs}},
                         {{u"IsClienteTosvaniCognome"_qs, u"Tosvani"_qs}}});
    // The part is on by its text, so the false on the next line comes from the option of the
    // composed switch and not from a missed match.
    EXPECT_TRUE(Valuta(I::ClienteTosvaniCognome));
    EXPECT_FALSE(Valuta(I::ClienteTosvani));
}

TEST_F(Interruttori, TablesMayBeChangedUnlessPortableOrTheOneInstallationWithoutItsAdministrator)
{
    (void)t.db().Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('capo', 'S')"_qs);
    (void)t.db().Esegui(u"INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('sara', 'N')"_qs);
    struct Caso {
        bool tolsati;
        bool offline;
        QString utente;
        bool atteso;
    };
    // Without the Tolsati option only OFFLINE matters: sara may change tables although she is no
    // administrator, and capo may not when offline. With the option only the user matters: capo
    // may even when offline, sara may not, and nobody logged in counts as no administrator.
    const Caso casi[] = {
        {false, false, u"sara"_qs, true}, {false, true, u"capo"_qs, false}, {true, false, u"sara"_qs, false},
        {true, false, u"capo"_qs, true},  {true, true, u"capo"_qs, true},   {true, true, u"sara"_qs, false},
        {true, false, QString(), false},
    };
    // One settings object serves all rows and only its OFFLINE field changes, so the switch has to
    // read the value at each question.
    test::PersonalizzazioniDiProva impostazioni;
    for (const Caso &c : casi) {
        ScriviInstallazione(inst, {{}, {{u"IsClienteTolsati"_qs, c.tolsati ? u"true"_qs : u"false"_qs}}, {}});
        impostazioni.OFFLINE = c.offline;
        UtenteCorrente = c.utente;
        EXPECT_EQ(Valuta(I::ModificaTabelleConsentita), c.atteso) << c.tolsati << c.offline << c.utente.toStdString();
    }
}

// CorreggiTitoloDottore is listed twice and both names count. "Dr." becomes "Prof." only directly
// before a listed name: in "Dr. Ada Conti, Dr. Bo" the second title stays, and a listed name
// without a title gets none.
TEST_F(Interruttori, DoctorTitleCorrectedForTheUniversityDoctorsOnly)
{
    ScriviInstallazione(
        inst,
        {{},
         {{u"IsClienteUniversita"_qs, u"true"_qs}},
         {{u"CorreggiTitoloDottore"_qs, u"Lino Ferri"_qs}, {u"CorreggiTitoloDottore"_qs, u"Ada Conti"_qs}}});
    ContestoInterruttori c(ImpostazioniInstallazione::Leggi(), &t.db());
    EXPECT_EQ(CorreggiTitoloDottore(u"Dr. Ada Conti, Dr. Bo"_qs, c), u"Prof. Ada Conti, Dr. Bo"_qs);
    EXPECT_EQ(CorreggiTitoloDottore(u"Dr. Lino Ferri"_qs, c), u"Prof. Lino Ferri"_qs);
    EXPECT_EQ(CorreggiTitoloDottore(u"Dr. Ugo Sala"_qs, c), u"Dr. Ugo Sala"_qs);
    EXPECT_EQ(CorreggiTitoloDottore(u"Ada Conti"_qs, c), u"Ada Conti"_qs);
    ScriviInstallazione(
        inst, {{}, {{u"IsClienteUniversita"_qs, u"false"_qs}}, {{u"CorreggiTitoloDottore"_qs, u"Ada Conti"_qs}}});
    // A second context, built after the file was rewritten. Ada Conti is still listed, so only the
    // switch being off keeps her "Dr.".
    ContestoInterruttori spento(ImpostazioniInstallazione::Leggi(), &t.db());
    EXPECT_EQ(CorreggiTitoloDottore(u"Dr. Ada Conti"_qs, spento), u"Dr. Ada Conti"_qs);
}

TEST(TitoloDottore, AddsTheTitleOnceAndKeepsTheOneAlreadyWritten)
{
    // A sesso of 2 gives "Dr.ssa", 1 and 0 give "Dr.". A title already there is recognised after
    // leading blanks and in small letters, and stays even when it does not agree with sesso, as
    // "Dr. Lino Ferri" with 2. Blanks in the name are kept as they are.
    const struct {
        const char16_t *nome;
        int sesso;
        const char16_t *atteso;
    } casi[] = {
        {u"Laura Ferri", 2, u"Dr.ssa Laura Ferri"},
        {u"Marco Bellini", 1, u"Dr. Marco Bellini"},
        {u"Marco Bellini", 0, u"Dr. Marco Bellini"},
        {u"Ugo Sala ", 1, u"Dr. Ugo Sala "},
        {u" Dott. Ugo Sala", 1, u" Dott. Ugo Sala"},
        {u"Dott.ssa Laura Ferri", 2, u"Dott.ssa Laura Ferri"},
        {u"Dott. Paolo Greco", 1, u"Dott. Paolo Greco"},
        {u"Dr.ssa Ada Conti", 2, u"Dr.ssa Ada Conti"},
        {u"Dr. Lino Ferri", 2, u"Dr. Lino Ferri"},
        {u"Prof. Bo Neri", 1, u"Prof. Bo Neri"},
        {u"Prof.ssa Ada Neri", 2, u"Prof.ssa Ada Neri"},
        {u"dott. Bo Neri", 1, u"dott. Bo Neri"},
        // A name that only begins like a title is still titled.
        {u"Drago Rossi", 1, u"Dr. Drago Rossi"},
        {u"Dottori Anna", 2, u"Dr.ssa Dottori Anna"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(TitolaDottore(QString::fromUtf16(c.nome), c.sesso), QString::fromUtf16(c.atteso))
            << QString::fromUtf16(c.nome).toStdString();
    // This overload takes the title as text, including its closing space. It also leaves a name
    // alone that already has a title, even a different one.
    EXPECT_EQ(TitolaDottore(u"Nicolò Sanna"_qs, u"Dott. "_qs), u"Dott. Nicolò Sanna"_qs);
    EXPECT_EQ(TitolaDottore(u"Dr.ssa Ada Conti"_qs, u"Dott. "_qs), u"Dr.ssa Ada Conti"_qs);
}

// One doctor is on record at first, a second is added halfway. ClienteVernaquaPiuDottori needs
// more than one, whereas ClienteVernaquaStudio2 needs a single doctor whose name contains its
// text, "bassi" matching 'Dr. Bassi'.
TEST_F(Interruttori, DoctorCountingSwitchWithAndWithoutItsFlag)
{
    ScriviInstallazione(inst,
                        {{}, {{u"IsClienteVernaqua"_qs, u"true"_qs}}, {{u"IsClienteVernaquaStudio2"_qs, u"bassi"_qs}}});
    // Valuta hands over t.db() itself, but the IsClienteVernaqua calls at the end take no
    // database. The data module is set up on the same one before them.
    test::ModuloDatiDiTest modulo(t.Percorso());
    (void)t.db().Esegui(u"INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Bassi')"_qs);
    EXPECT_TRUE(Valuta(I::ClienteVernaqua));
    EXPECT_FALSE(Valuta(I::ClienteVernaquaPiuDottori));
    EXPECT_TRUE(Valuta(I::ClienteVernaquaStudio2));
    EXPECT_FALSE(Valuta(I::ClienteVernaquaStudio1)); // no surname kept for it
    (void)t.db().Esegui(u"INSERT INTO DOTTORI (NOM_DOT) VALUES ('Dr. Conti')"_qs);
    EXPECT_TRUE(Valuta(I::ClienteVernaqua));
    EXPECT_TRUE(Valuta(I::ClienteVernaquaPiuDottori));
    EXPECT_FALSE(Valuta(I::ClienteVernaquaStudio2)); // exactly one doctor

    // The same through the switches of core/base.
    core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    // Two doctors are on record by now, so the answer is true with the flag and without it.
    EXPECT_TRUE(IsClienteVernaqua(true));
    EXPECT_TRUE(IsClienteVernaqua(false));
    ScriviInstallazione(inst, {{}, {{u"IsClienteVernaqua"_qs, u"false"_qs}}, {}});
    EXPECT_FALSE(IsClienteVernaqua(false));
}

TEST_F(Interruttori, LowerLayersSeeTheSwitchesOnlyOnceInstalled)
{
    // The text differs from the owner's "Studio Ferri" in letter case, which this switch ignores.
    const std::pair<QString, QString> testo{u"IsClienteSenzaFormaFemminile"_qs, u"ferri"_qs};
    ScriviInstallazione(inst, {{{u"Nome"_qs, u"Studio Ferri"_qs}}, {}, {testo}});
    EXPECT_FALSE(IsClienteSenzaFormaFemminile());
    EXPECT_FALSE(IsModificaTabelleConsentita()); // a permission stays closed until answered
    // FormattaIdoneita shows the effect in a lower layer: with the same arguments it gives the
    // feminine form while no provider answers, and the masculine one after the registration below
    // turns the switch on.
    EXPECT_EQ(FormattaIdoneita(u"IDONEO"_qs, false, true, false), u"Idonea"_qs);
    core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    EXPECT_TRUE(IsClienteSenzaFormaFemminile());
    EXPECT_EQ(FormattaIdoneita(u"IDONEO"_qs, false, true, false), u"Idoneo"_qs);
    // Read anew on every call.
    ScriviInstallazione(inst, {{{u"Nome"_qs, u"Studio Neri"_qs}}, {}, {testo}});
    EXPECT_FALSE(IsClienteSenzaFormaFemminile());
}

TEST_F(Interruttori, OptionsAreWrittenOnlyWhenSet)
{
    core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    // Called twice, so that an element added by a first or by a repeated reading would show up
    // among the child names checked below.
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    VORKAN_ASSERT_OK(LeggiImpostazioni());
    // Asking for a switch must leave the file alone. The answers are dropped, since only the
    // file's contents matter here.
    for (int i = 0; i < int(I::Conteggio); ++i)
        (void)ValutaInterruttore(I(i));
    (void)InstallazionePiuDottori();
    TXMLImpostazioniType xml;
    VORKAN_ASSERT_OK(CaricaImpostazioniXml(inst.FileConfigurazione(), xml));
    EXPECT_EQ(xml.NomiFigli(), (QStringList{u"Database"_qs, u"Root"_qs, u"Remote"_qs}));

    // Three writes for two options: setting IsClienteVelmora again must replace its value where it
    // stands. The expected list therefore has it once, still first, with "false".
    VORKAN_ASSERT_OK(ImpostaOpzioneInstallazione(u"IsClienteVelmora"_qs, true));
    VORKAN_ASSERT_OK(ImpostaOpzioneInstallazione(u"InstallazionePiuDottori"_qs, true));
    VORKAN_ASSERT_OK(ImpostaOpzioneInstallazione(u"IsClienteVelmora"_qs, false));
    VORKAN_ASSERT_OK(CaricaImpostazioniXml(inst.FileConfigurazione(), xml));
    EXPECT_EQ(xml.NomiFigli(), (QStringList{u"Database"_qs, u"Root"_qs, u"Remote"_qs, u"Opzioni"_qs}));
    EXPECT_EQ(xml.FigliAnnidati(u"Opzioni"_qs),
              (QList<std::pair<QString, QString>>{{u"IsClienteVelmora"_qs, u"false"_qs},
                                                  {u"InstallazionePiuDottori"_qs, u"true"_qs}}));
    EXPECT_FALSE(IsClienteVelmora());
    // True without another LeggiImpostazioni, so the switches follow the file as it was just
    // written.
    EXPECT_TRUE(InstallazionePiuDottori());
}

TEST_F(Interruttori, ASettingsFileRewrittenInPlaceIsReadAgain)
{
    core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    // Same size, same file, within one tick of the file system's clock.
    const auto scrivi = [&](const char *valore) {
        // "true " carries a trailing blank to be as long as "false". The file keeps its size when
        // the value changes, so neither size nor, within one clock tick, time tells the two
        // versions apart.
        InstallazioneDiProva::ScriviFile(inst.FileConfigurazione(),
                                         QByteArray("<Impostazioni><Opzioni><IsClienteVelmar>") + valore
                                             + "</IsClienteVelmar></Opzioni></Impostazioni>");
    };
    scrivi("true ");
    EXPECT_TRUE(IsClienteVelmar());
    scrivi("false");
    EXPECT_FALSE(IsClienteVelmar());
    // An old file is read once and then kept, until it changes.
    QFile f(inst.FileConfigurazione());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // A file dated yesterday is too old for another write to share its time stamp, so its contents
    // may be kept after one reading. The file must be open for its time to be set.
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_FALSE(IsClienteVelmar());
    scrivi("true ");
    // The rewrite gave the file a current time again, so the kept "false" must not be used any
    // longer.
    EXPECT_TRUE(IsClienteVelmar());
}

TEST_F(Interruttori, AnUnreadableSettingsFileTurnsEveryOptionOff)
{
    core::RegistraFornitoreInterruttori(&interruttoriInstallazione);
    // The option itself is complete and says true, but the closing tag of the root element is
    // missing, so the file is not well-formed XML.
    InstallazioneDiProva::ScriviFile(inst.FileConfigurazione(),
                                     "<Impostazioni><Opzioni><IsClienteVelmar>true</IsClienteVelmar>");
    // The part before the break must not be used: a file that cannot be read as a whole counts as
    // one without options, texts or owner.
    EXPECT_FALSE(IsClienteVelmar());
    EXPECT_FALSE(InstallazionePiuDottori());
    EXPECT_TRUE(ImpostazioniInstallazione::Leggi().NomeTitolare().isEmpty());
    // Setting an option has to report failure here rather than build on a file that could not be
    // read.
    EXPECT_FALSE(ImpostaOpzioneInstallazione(u"IsClienteVelmar"_qs, true).ok);
}

} // namespace
