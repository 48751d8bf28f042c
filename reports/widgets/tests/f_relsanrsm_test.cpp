/*
 * Checks the window that turns the totals of a health report object into line edits and then into
 * a filled PDF form. CaricaDati() writes the totals to the controls, GeneraPdf() takes the values
 * back from the controls, so it has to run second, and puts the result in the company's documents
 * folder. VociRelazioneSanitariaRsm() pairs line edits with form fields, and the tests walk it to
 * compare the two sides. Messages and opened files are caught by recorders kept in the fixture.
 */
#include "reports/widgets/f_relsanrsm.h"

#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/pdf.h"
#include "documents/composer/tests/relazioneditest.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/modulopdfditest.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vorkan;
using namespace vorkan::reports;
using namespace vorkan::statutory;

namespace {

// A 2008 object whose every count differs, so that a value taken from the wrong counter shows.
statutory::TOggetto_Allegato3B_2008 OggettoRsm()
{
    statutory::TOggetto_Allegato3B_2008 d;
    d.Anno = u"2025"_qs;
    d.RagioneSociale = u"ACME SRL"_qs;
    d.PartitaIva = u"SM12345"_qs;
    d.ComuneSede = u"BORGO MAGGIORE"_qs;
    d.IndirizzoSede = u"VIA ROMA 1"_qs;
    d.Telefono = u"0549 123456"_qs;
    d.CognomeMedico = u"BIANCHI"_qs;
    d.NomeMedico = u"ANNA"_qs;
    d.IndirizzoMedico = u"VIA PO 2"_qs;
    d.TelefonoMedico = u"333 1"_qs;
    d.EmailMedico = u"anna@example.org"_qs;
    d.IscrizioneMedico = u"77"_qs;
    // These pairs hold men at index 0 and women at index 1, so 40 and 30 give the total of 70. The
    // triples filled below leave index 0 at zero and hold men at 1 and women at 2.
    d.AttiviAnno = {40, 30};
    d.Soggetti = {20, 10};
    d.Visitati = {18, 9};
    d.Malattie = {2, 1};
    // Class c gets c men and 100 * c women, so a sum tells which classes went into it. Classes 0
    // and 11 stay empty, because somebody in either adds a line to the caller's list.
    for (int c = 1; c <= 10; ++c)
        d.GiudiziIdoneita[size_t(c)] = {0, c, 100 * c};
    // Row r reads 1000 + r for men and 2000 + r for women: 2009 on the screen can only be the
    // women of row 9.
    for (int r = 1; r < 20; ++r)
        d.SoggettiRischio[size_t(r)] = {0, 1000 + r, 2000 + r};
    // Results lie flat in groups of three, with men at 3k + 1 and women at 3k + 2. For k = 6 the
    // women are at index 20 with 406, and the last index written is 3 * 23 + 2 = 71.
    for (int k = 0; k < 24; ++k)
        d.Esiti[size_t(3 * k + 1)] = 300 + k, d.Esiti[size_t(3 * k + 2)] = 400 + k;
    return d;
}

const QString SchedaRsm1 = u"modulo1[0].#subform[0]."_qs;
const QString SchedaRsm2 = u"modulo1[0].#subform[1]."_qs;
const QString SchedaRsm3 = u"modulo1[0].#subform[2]."_qs;

// Flattens the entries to the names of their form fields, keeping order and repetitions; the tests
// use it to count the names and to build a base form.
QStringList NomiPdfRsm(const QList<VoceRelazioneRsm> &voci)
{
    QStringList nomi;
    for (const VoceRelazioneRsm &v : voci)
        for (const CampoRelazioneRsm &c : v.campi)
            nomi << c.nomePdf;
    return nomi;
}

class RelazioneRsm : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(test::ArchivioRelazione());
        // The root is set before the folders are asked for, so that the ones created belong to the
        // temporary installation.
        inst.ImpostaRoot(inst.Cartella() + u"root/"_qs);
        QDir().mkpath(core::GetCartellaPrototipi());
        QDir().mkpath(core::GetCartellaDocumenti());
    }
    QString Base() const { return core::GetCartellaPrototipi() + u"relazione_anonima_sanitaria_rsm.pdf"_qs; }
    // Returns null for an unknown name; the first test asserts on this before reading the text.
    QLineEdit *e(TF_RelSanRsm &f, const char *nome) { return f.findChild<QLineEdit *>(QString::fromLatin1(nome)); }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    statutory::TOggetto_Allegato3B_2008 dati = OggettoRsm();
    // The windows add their lines to this list, which belongs to the caller; it starts empty so
    // that a test can tell whether anything was added.
    QStringList righe;
};

TEST_F(RelazioneRsm, TheWindowShowsTheObjectsValuesWithTheSumsOfTheJudgements)
{
    TF_RelSanRsm f(1, dati, righe, QDate(2025, 6, 3));
    f.CaricaDati();
    EXPECT_EQ(f.findChild<QTabWidget *>(u"PageControl1"_qs)->count(), 3);
    // The judgement classes split without overlap: 1 is fit, 6, 7 and 9 partly fit for a time, 2,
    // 3, 8 and 10 partly fit for good, 5 unfit for a time and 4 unfit for good. Fields with no
    // counter behind them show 0, apart from E_Altro2M, which stays empty.
    const std::pair<const char *, QString> attesi[] = {
        {"E_AnnoRiferimento", u"2025"_qs},
        {"E_Azienda", u"ACME SRL"_qs},
        {"E_Azienda2", u"ACME SRL"_qs},
        {"E_COE", u"SM12345"_qs},
        {"E_Indirizzo2", u"BORGO MAGGIORE VIA ROMA 1"_qs},
        {"E_Iscrizione", u"77"_qs},
        {"E_TotLav", u"70"_qs},
        {"E_TotLavM", u"40"_qs},
        {"E_TotLavF", u"30"_qs},
        {"E_LavSorSanF", u"10"_qs},
        {"E_LavVisM", u"18"_qs},
        {"E_LavIdoM", u"1"_qs},
        {"E_LavIdoParTmpM", u"22"_qs},    // 6 + 7 + 9
        {"E_LavIdoParTmpF", u"2200"_qs},  // the same for women
        {"E_LavIdoParPerM", u"23"_qs},    // 2 + 3 + 8 + 10
        {"E_LavIdoParPerF", u"2300"_qs},
        {"E_LavNonIdoTmpM", u"5"_qs},
        {"E_LavNonIdoPerF", u"400"_qs},
        {"E_MalProfM", u"2"_qs},
        {"E_StaMorM", u"0"_qs},
        {"E_AstMatF", u"0"_qs},
        {"E_DataSopralluogo", u"03/06/2025"_qs},
        {"E_AgeCarMutM", u"1004"_qs},
        {"E_RumoreF", u"2009"_qs},
        {"E_AmiantoM", u"1019"_qs},
        {"E_RadOttF", u"2011"_qs},
        {"E_FumPasM", u"0"_qs},
        {"E_AltroF", u"0"_qs},
        {"E_AudioNorM", u"300"_qs},
        {"E_SpiroRestrF", u"406"_qs},
        {"E_ArtSupAltM", u"323"_qs},
        {"E_Altro2M", QString()},
    };
    for (const auto &[nome, valore] : attesi) {
        QLineEdit *campo = e(f, nome);
        ASSERT_TRUE(campo) << nome;
        EXPECT_EQ(campo->text(), valore) << nome;
    }
    // Only classes 1 to 10 are filled, so no line is added.
    EXPECT_TRUE(righe.isEmpty());
}

TEST_F(RelazioneRsm, UndefinedOrSuspendedJudgementsAddOneLineAndNoDateLeavesTheFieldEmpty)
{
    // One man in class 0, then one woman in class 11: a single person in either class is enough.
    for (const auto &[classe, sesso] : {std::pair{0, 1}, std::pair{11, 2}}) {
        statutory::TOggetto_Allegato3B_2008 d = OggettoRsm();
        d.GiudiziIdoneita[size_t(classe)][size_t(sesso)] = 1;
        QStringList r{u"prima"_qs};
        TF_RelSanRsm f(1, d, r, QDate());
        f.CaricaDati();
        // The line is appended after what the list already held, and it appears once.
        EXPECT_EQ(r, (QStringList{u"prima"_qs, u"Trovati dipendenti con stato idoneità non definito."_qs})) << classe;
        EXPECT_EQ(e(f, "E_DataSopralluogo")->text(), QString());
    }
}

TEST_F(RelazioneRsm, TheAllegato3BCommandOpensTheFilledWindowModally)
{
    // Two people in the class still give one line.
    dati.GiudiziIdoneita[11][1] = 2;
    RelazioneSanitariaRsmFinestra relazione;
    QString azienda;
    // The command below blocks until its dialog closes, so the handler is prepared first. It reads
    // the field while the window is open and rejects it, without which the call would not return;
    // modal windows with another name are left alone.
    const auto chiudi = test::QuandoModale([&](QWidget *w) {
        if (w->objectName() != u"F_RelSanRsm"_qs)
            return;
        azienda = w->findChild<QLineEdit *>(u"E_Azienda"_qs)->text();
        static_cast<QDialog *>(w)->reject();
    });
    relazione.ApriRelazioneSanitariaRsm(1, dati, righe, {});
    // If the window never opened, azienda would still be empty and fail here.
    EXPECT_EQ(azienda, u"ACME SRL"_qs);
    EXPECT_EQ(righe, QStringList{u"Trovati dipendenti con stato idoneità non definito."_qs});
}

TEST_F(RelazioneRsm, TheFormNamesAreTheOfficialOnesEachOnce)
{
    const QStringList nomi = NomiPdfRsm(VociRelazioneSanitariaRsm(dati, {}));
    // Repeated names collapse in the set, so 122 counts distinct form fields.
    EXPECT_EQ(QSet<QString>(nomi.begin(), nomi.end()).size(), 122);
    // The irregular names of the official form, by screen field.
    TF_RelSanRsm f(1, dati, righe, {});
    const std::pair<QString, QString> campi[] = {
        {u"E_AnnoRiferimento"_qs, SchedaRsm1 + u"Camponumerico3[0]"_qs},
        {u"E_COE"_qs, SchedaRsm1 + u"Campoditesto12[0]"_qs},
        {u"E_DataSopralluogo"_qs, SchedaRsm1 + u"Campodataora1[0]"_qs},
        {u"E_AstMatF"_qs, SchedaRsm1 + u"Camponumerico27[0]"_qs},
        {u"E_AgeCarMutM"_qs, SchedaRsm2 + u"Camponumerico28[0]"_qs},
        {u"E_AltroF"_qs, SchedaRsm2 + u"Camponumerico63[0]"_qs},
        {u"E_SpiroRestrM"_qs, SchedaRsm3 + u"Camponumerico68[1]"_qs},
        {u"E_IbeNorF"_qs, SchedaRsm3 + u"Camponumerico72[7]"_qs},
        {u"E_IbeAltF"_qs, SchedaRsm3 + u"Camponumerico73[6]"_qs},
        {u"E_Altro2F"_qs, SchedaRsm3 + u"Camponumerico72[27]"_qs},
    };
    // Each entry must name a line edit that exists in the window, and for the screen fields in the
    // table above the form field must be the one given there.
    for (const VoceRelazioneRsm &v : VociRelazioneSanitariaRsm(dati, {}))
        for (const CampoRelazioneRsm &c : v.campi) {
            EXPECT_TRUE(f.findChild<QLineEdit *>(c.campo)) << c.campo.toStdString();
            for (const auto &[campo, pdf] : campi) {
                if (campo == c.campo) {
                    EXPECT_EQ(c.nomePdf, pdf) << campo.toStdString();
                }
            }
        }
}

TEST_F(RelazioneRsm, ThePdfCarriesTheScreenValuesAndASecondRunReplacesIt)
{
    QStringList nomi = NomiPdfRsm(VociRelazioneSanitariaRsm(dati, {}));
    // A field that no entry fills, next to a box; both must come out of the filling as they were,
    // with x and /Off.
    nomi << SchedaRsm1 + u"Altro[0]"_qs;
    test::ScriviModuloPdf(Base(), nomi, u"Casella"_qs);
    TF_RelSanRsm f(1, dati, righe, QDate(2025, 6, 3));
    f.CaricaDati();
    // The object holds 1009 for this field, so finding 4321 in the PDF shows that what the user
    // typed on the screen is what gets written.
    e(f, "E_RumoreM")->setText(u"4321"_qs);
    f.GeneraPdf();
    ASSERT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString risultato = aperture.Percorsi().at(0);
    // The company's folder is worked out again with the same function, and the file name ends with
    // the year of the object.
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
    ASSERT_TRUE(cartella.ok);
    EXPECT_EQ(risultato, cartella.percorso + u"RELAZIONE ANOMINA SANITARIA 2025.PDF"_qs);

    std::map<QString, QString> letti = test::LeggiModuloPdf(risultato);
    for (const VoceRelazioneRsm &v : VociRelazioneSanitariaRsm(dati, {}))
        for (const CampoRelazioneRsm &c : v.campi)
            EXPECT_EQ(letti[c.nomePdf], e(f, c.campo.toLatin1().constData())->text()) << c.campo.toStdString();
    // Camponumerico30[0] on the second sheet is the form field behind E_RumoreM.
    EXPECT_EQ(letti[SchedaRsm2 + u"Camponumerico30[0]"_qs], u"4321"_qs);
    EXPECT_EQ(letti[SchedaRsm1 + u"Altro[0]"_qs], u"x"_qs);
    EXPECT_EQ(letti[u"Casella"_qs], u"/Off"_qs);
    // Field values alone do not prove that a reader sees them, so the text of the pages is
    // searched as well.
    const QString testo = test::TestoPdf(risultato);
    for (const QString &atteso : {u"4321"_qs, u"ACME SRL"_qs, u"03/06/2025"_qs, u"anna@example.org"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString();

    e(f, "E_RumoreM")->setText(u"8765"_qs);
    f.GeneraPdf();
    // The same path opened twice: the second run writes over the first document instead of
    // numbering a new one.
    ASSERT_EQ(aperture.Percorsi(), (QStringList{risultato, risultato}));
    EXPECT_EQ(test::LeggiModuloPdf(risultato)[SchedaRsm2 + u"Camponumerico30[0]"_qs], u"8765"_qs);
}

TEST_F(RelazioneRsm, AMissingOrUnreadableFormIsToldAndNothingIsCopied)
{
    const QString prototipi = core::GetCartellaPrototipi();
    const QString creazione = u"Errori riscontrati durante la creazione della Relazione Anomina Sanitaria : \r\n"_qs;
    // The cases build on each other and must run in this order: the folder is removed, then made
    // again empty, then given a file that is not a PDF, and lastly that file is replaced by a real
    // form locked with a password.
    const struct {
        const char *caso;
        std::function<void()> prepara;
        QString messaggio;
    } casi[] = {
        {"no templates folder", [&] { QDir(prototipi).removeRecursively(); },
         creazione + u"Cartella prototipi \""_qs + prototipi
             + u"\" non trovata o non raggiungibile.\r\nControllare il percorso impostato in Utilità -> "
               u"Personalizzazioni."_qs},
        {"no base form", [&] { QDir().mkpath(prototipi); },
         creazione + u"File pdf di base per relazione anonima sanitaria  \""_qs + prototipi
             + u"\" non trovato o non raggiungibile.\r\nControllare il percorso impostato in Utilità -> "
               u"Personalizzazioni e controllare che sia presente nel percorso il file "
               u"relazione_anonima_sanitaria_rsm.pdf ."_qs},
        {"not a PDF",
         [&] {
             QFile file(Base());
             // An ASSERT inside the lambda leaves only the lambda; the loop goes on with the case.
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("non un pdf");
         },
         creazione},
        {"encrypted",
         [&] {
             test::ScriviModuloPdf(Base(), NomiPdfRsm(VociRelazioneSanitariaRsm(dati, {})));
             ASSERT_TRUE(core::ProteggiPdf(Base(), Base(), u"segreta"_qs));
         },
         creazione},
    };
    for (const auto &c : casi) {
        c.prepara();
        // Cleared at each case, so the count of one below belongs to this case alone.
        messaggi.Pulisci();
        TF_RelSanRsm f(1, dati, righe, {});
        f.CaricaDati();
        f.GeneraPdf();
        ASSERT_EQ(messaggi.Testi().size(), 1) << c.caso;
        const QString testo = messaggi.Testi().at(0);
        // The filler's reason follows the heading.
        EXPECT_TRUE(testo.startsWith(c.messaggio) && testo.size() > creazione.size()) << c.caso << testo.toStdString();
        EXPECT_TRUE(aperture.Percorsi().isEmpty()) << c.caso;
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(true, false, 1, 0, db());
        // The failure must not leave a copy of the base form under the final name.
        EXPECT_FALSE(QFile::exists(cartella.percorso + u"RELAZIONE ANOMINA SANITARIA 2025.PDF"_qs)) << c.caso;
    }
}

} // namespace
