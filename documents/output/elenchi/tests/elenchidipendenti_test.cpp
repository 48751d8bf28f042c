/*
 * Checks the invalids' list and the department's list, both as written tables and, for the
 * invalids, through the dispatcher with its output question answered by the test. The fixture
 * supplies the archive rows and the automatic answer; the tests then compare the table read back,
 * the previews and the messages.
 */
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/elenchi/elenchidipendenti.h"
#include "documents/output/elenchi/stampeelenchi.h"
#include "documents/output/elenchi/tests/elenchiditest.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Adds to the shared archive the invalidities these tests need, on request, so that a test can
// also run with none.
class ElenchiDipendenti : public test::ArchivioElenchiWord
{
protected:
    // Pinna Sara and Atzori Marco in service, each with an invalidity at the latest visit.
    void ConInvalidi()
    {
        // The two percentages sit in different fields, 30 in CIVILE for Pinna and 12 in INAIL for
        // Atzori, so a swap of their columns would show. The new surname makes employee 51 come
        // before 50 by name, which tells name order from code order.
        t.Esegui(test::VoceTabella(9801, core::TipoTabella::StatoDipendente, 71, u"ATTIVO"_qs)
                 + u"UPDATE DIPENDENTI SET STATO = 71 WHERE COD_DIP IN (50, 51);\n"
                   "UPDATE DIPENDENTI SET COGNOME = 'Atzori', NOME = 'Marco' WHERE COD_DIP = 51;\n"
                   "UPDATE VISITE SET COD_MAN = 1 WHERE COD_VIS = 130;\n"
                   "INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, CIVILE) VALUES (120, 7, 30);\n"
                   "INSERT INTO VIS_INVALIDITA (COD_VIS, COD_AZI, INAIL) VALUES (130, 7, 12);"_qs);
    }
    // Answers the output question with the button of that caption.
    static auto Rispondi(const QString &bottone)
    {
        // The caption is captured by value because the lambda runs later, when the dialog opens.
        // It is compared exactly, mnemonic included ("&PDF"), and hidden buttons are passed over.
        return test::QuandoModale([bottone](QWidget *w) {
            if (auto *d = qobject_cast<core::TF_DlgErrMsg *>(w))
                for (QToolButton *b : d->findChildren<QToolButton *>())
                    if (b->text() == bottone && b->isVisible())
                        b->click();
        });
    }
};

TEST_F(ElenchiDipendenti, TheInvalidsListIsNumberedUnderTheCompanysTitle)
{
    ConInvalidi();
    QString file;
    ASSERT_TRUE(ScriviElencoInvalidi(7, false, file, db()));
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco dipendenti.docx"_qs);
    const QList<QStringList> righe = test::RigheTabella(file);
    // Title, headings and two employees; on a mismatch the headings are printed to help find the
    // cause.
    ASSERT_EQ(righe.size(), 4) << righe.value(1).join(u'|').toStdString();
    EXPECT_EQ(righe[0], QStringList{u"Azienda: Officine Sarde Srl"_qs});
    EXPECT_EQ(righe[1].mid(0, 3), (QStringList{u"Ord."_qs, u"Dipendente"_qs, u"Data nascita"_qs}));
    EXPECT_EQ(righe[1].size(), 11);
    EXPECT_EQ(righe[2].value(0), u"1"_qs);
    EXPECT_EQ(righe[2].value(1), u"Atzori Marco"_qs);
    EXPECT_EQ(righe[3].value(0), u"2"_qs);
    EXPECT_EQ(righe[3].value(1), u"Pinna Sara"_qs);
    // Column 5 carries the civil percentage and column 6 the INAIL one, each checked on the
    // employee who has it.
    EXPECT_EQ(righe[3].value(5), u"30"_qs);
    EXPECT_EQ(righe[2].value(6), u"12"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(ElenchiDipendenti, TheDispatcherPrintsTheInvalidsOrSaysNobodyHasOne)
{
    // The empty case must come first: both passes share the archive and the temporary folder, so
    // the rows and the PDF of the other pass would spoil it.
    for (const bool invalidi : {false, true}) {
        SCOPED_TRACE(invalidi);
        if (invalidi)
            ConInvalidi();
        test::AnteprimeRegistrate anteprime;
        // The message recorder outlives a pass, while the preview recorder is made anew in each.
        messaggi.Pulisci();
        // Set up before the print, since the modal question holds StampaElenco until it is
        // answered.
        const auto risposte = Rispondi(u"&PDF"_qs);
        ASSERT_TRUE(IsStampaElenco(34));
        EXPECT_TRUE(StampaElenco(34, 7, 0));
        const QString pdf = core::GetCartellaTemp() + u"Elenco dipendenti.PDF"_qs;
        EXPECT_EQ(QFile::exists(pdf), invalidi);
        EXPECT_EQ(anteprime.percorsi, invalidi ? QStringList{pdf} : QStringList());
        EXPECT_EQ(messaggi.Testi(),
                  invalidi ? QStringList() : QStringList{u"Nessun dipendente presenta invalidità"_qs});
    }
}

TEST_F(ElenchiDipendenti, TheDepartmentsListIsTheCallersNumberedUnderCompanyAndDepartment)
{
    services::TModelloGriglia elenco;
    services::ImpostaIntestazioneGrigliaDipendenti(elenco, true, false);
    // The columns filled are name (1), job role (5) and department (11) of the employees' grid.
    // "Ord." goes in front of them in print, so the name is expected at 2 and the job role at 6.
    for (const char16_t *nome : {u"Pinna Sara", u"Atzori Marco"}) {
        const int r = elenco.AggiungiRiga();
        elenco.ImpostaTesto(r, 1, QString::fromUtf16(nome));
        elenco.ImpostaTesto(r, 5, u"CARRELLISTA"_qs);
        elenco.ImpostaTesto(r, 11, u"Magazzino"_qs);
    }
    (void)elenco.AggiungiRiga(); // an empty row is no employee
    struct Caso {
        bool corvasi;
        QString sesta; // the heading of the list's sixth column, after "Ord."
    };
    // With the switch on, the job role column is left out: 12 columns instead of 13, and position
    // 6 passes to the last visit, which is empty because the grid has no value for it.
    for (const Caso &caso : {Caso{false, u"Mansione Ult.Vis."_qs}, Caso{true, u"Ult.visita (*)"_qs}}) {
        SCOPED_TRACE(caso.corvasi);
        test::AccendiInterruttori(
            [&](core::Interruttore i) { return caso.corvasi && i == core::Interruttore::ClienteCorvasi; });
        QString file;
        ASSERT_TRUE(ScriviElencoReparto(elenco, 7, 4, false, file, db()));
        const QList<QStringList> righe = test::RigheTabella(file);
        ASSERT_EQ(righe.size(), 4);
        EXPECT_EQ(righe[0], QStringList{u"Azienda: Officine Sarde SrlReparto: Magazzino"_qs}); // a break between
        EXPECT_EQ(righe[1].mid(0, 3), (QStringList{u"Ord."_qs, u"S."_qs, u"Dipendente"_qs}));
        EXPECT_EQ(righe[1].value(6), caso.sesta);
        EXPECT_EQ(righe[1].size(), caso.corvasi ? 12 : 13);
        // The numbers follow the caller's order, Pinna before Atzori, with no sorting by name as
        // in the invalids' list.
        EXPECT_EQ(righe[2].mid(0, 3), (QStringList{u"1"_qs, QString(), u"Pinna Sara"_qs}));
        EXPECT_EQ(righe[3].mid(0, 3), (QStringList{u"2"_qs, QString(), u"Atzori Marco"_qs}));
        EXPECT_EQ(righe[3].value(6), caso.corvasi ? QString() : u"CARRELLISTA"_qs);
    }
    // The function set in the loop refers to that loop's variable, gone by now, so the switches
    // are turned off before other code can ask for one.
    test::SpegniInterruttori();
}

} // namespace
