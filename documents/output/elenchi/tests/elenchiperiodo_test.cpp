/*
 * Checks the two lists drawn from a period, the visits done and the sensitive workers, both by
 * calling the writing functions and by going through the prints that ask their questions in modal
 * dialogs. The fixture adds one diagnosis to the Word archive, and the tests then read back the
 * workbook or the document's table from the temporary folder. What reached the user is judged
 * through recorders: the file opener for workbooks, the preview delivery for documents, and the
 * messages. Dialogs are answered by a handler that must be in place before the print starts,
 * because the print waits on them.
 */
#include "core/documents/ufficio.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/elenchi/elenchiperiodo.h"
#include "documents/output/elenchi/tests/elenchiditest.h"
#include "documents/output/office/documentoword.h"
#include "records/widgets/f_filtri_da_data_a_data.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QFile>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class ElenchiPeriodo : public test::ArchivioElenchiWord
{
protected:
    void SetUp() override
    {
        // The base set-up comes first: it creates the company, the employees and the visits that
        // the next insert refers to, and puts the base template in place for the Word output.
        ArchivioElenchiWord::SetUp();
        // Visit 120 is Pinna Sara's of 15/03/2025, so the diagnosis falls inside the period that
        // Anno2025 and the sensitive workers' request use.
        t.Esegui(u"INSERT INTO VIS_DIA_PRI (COD_VIS, COD_AZI, DIA_PRI) VALUES (120, 7, 'Ipoacusia');"_qs);
    }
    // Both ends are real days of the year, 1 January and 31 December. Callers get their own copy,
    // so a test can change the dates without touching another request.
    RichiestaElencoAccertamenti Anno2025(UscitaElenco uscita) const
    {
        RichiestaElencoAccertamenti r;
        r.azienda = 7;
        r.da = QDate(2025, 1, 1);
        r.a = QDate(2025, 12, 31);
        r.uscita = uscita;
        return r;
    }
};

TEST_F(ElenchiPeriodo, VisitsDoneGoToAWorkbookWithTheDoctorOnlyWhereThereAreSeveral)
{
    struct Caso {
        const char *caso;
        bool piuDottori;
        QStringList intestazione;
    };
    // The doctor's column, when present, is added after these five, so the positions of the others
    // hold in both cases.
    const QStringList cinque{u"Azienda"_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Esame"_qs, u"Data esame"_qs};
    const Caso casi[] = {
        {"un dottore", false, cinque},
        {"più dottori", true, cinque + QStringList{u"Dottore"_qs}},
    };
    // A company name that looks like a formula stays its text.
    t.Esegui(u"UPDATE AZIENDE SET NOM_AZI = '=1+1' WHERE COD_AZI = 7"_qs);
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // The setting is rewritten before each list, since the same call must give five columns
        // with one doctor and six with several.
        ScriviTitolare({{u"InstallazionePiuDottori"_qs, c.piuDottori ? u"true"_qs : u"false"_qs}});
        QString file;
        ASSERT_TRUE(ScriviElencoAccertamenti(Anno2025(UscitaElenco::Foglio), file, db()));
        EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco accertamenti.xlsx"_qs);
        // Openings pile up over the two cases and both write the same path, so only the last one
        // belongs to this pass.
        EXPECT_EQ(aperture.Percorsi().last(), file);
        const auto righe = Righe(file);
        // The header plus two visits of 2025: Atzori Marco's of 10 January and Pinna Sara's of 15
        // March. Atzori's other visit, of 2019, is outside the period. The archive's dates are
        // written month first.
        ASSERT_GE(righe.size(), 3);
        EXPECT_EQ(righe[0], c.intestazione);
        EXPECT_EQ(Cella(righe, 2, 0), u"=1+1"_qs);
        EXPECT_EQ(Cella(righe, 2, 1), u"Atzori Marco"_qs);
        EXPECT_EQ(Cella(righe, 3, 1), u"Pinna Sara"_qs);
        EXPECT_EQ(Cella(righe, 3, 4), u"15/03/2025"_qs);
        // Cella gives an empty string for a column past the end of the row, so one check covers
        // both the missing column and the doctor's name.
        EXPECT_EQ(Cella(righe, 3, 5), c.piuDottori ? u"Rossi Anna"_qs : QString());
    }
}

// The texts of the cells of the first row of the grid's table, the base template's last.
QStringList PrimaRigaTabella(const QString &file) { return test::RigheTabella(file).value(0); }

TEST_F(ElenchiPeriodo, ListsGoToTheSuitesDocumentOrItsPdf)
{
    QString file;
    ASSERT_TRUE(ScriviElencoAccertamenti(Anno2025(UscitaElenco::Documento), file, db()));
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco accertamenti.docx"_qs);
    EXPECT_EQ(PrimaRigaTabella(file),
              (QStringList{u"Azienda"_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Esame"_qs, u"Data esame"_qs}));
    // One request serves both orders below; only its order field changes between the two writes.
    RichiestaLavoratoriSensibili r;
    r.azienda = 7;
    r.da = QDate(2025, 1, 1);
    r.a = QDate(2025, 12, 31);
    const QStringList perNome{u"Azienda"_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Stato"_qs,
                              u"Diagnosi principale"_qs, u"Data esame"_qs, u"Invalidita'"_qs};
    const QStringList perDiagnosi{u"Azienda"_qs, u"Diagnosi principale"_qs, u"Dipendente"_qs, u"Data nascita"_qs,
                                  u"Stato"_qs, u"Data esame"_qs, u"Invalidita'"_qs};
    // Order 0 puts the employee right after the company, order 1 the main diagnosis. The remaining
    // columns keep their sequence, and the header is the table's first row because this list has
    // no title row.
    for (const int ordine : {0, 1}) {
        r.ordine = ordine;
        QString sensibili;
        ASSERT_TRUE(ScriviLavoratoriSensibili(r, sensibili, db())) << ordine;
        EXPECT_EQ(PrimaRigaTabella(sensibili), ordine == 0 ? perNome : perDiagnosi);
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

using test::AnteprimeRegistrate;

TEST_F(ElenchiPeriodo, TheSensitiveWorkersPrintAsksThePeriodAndTheOutputThenShowsTheList)
{
    // The recorder registers itself as the document delivery when built and withdraws when
    // destroyed, so it has to outlive the print.
    AnteprimeRegistrate anteprime;
    QStringList viste;
    // The handler tells the dialogs apart by type: the period filter is confirmed as it opens, and
    // the choice of output is answered by its button.
    const auto risposte = test::QuandoModale([&](QWidget *w) {
        if (auto *f = qobject_cast<records::TF_Filtro_Da_Data_A_Data_LavoratoriSensibili *>(w)) {
            viste << f->windowTitle();
            test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
        } else if (auto *d = qobject_cast<core::TF_DlgErrMsg *>(w)) {
            // The button is found by its caption, accelerator mark included, and must be visible,
            // so a hidden one with the same text is not clicked.
            for (QToolButton *b : d->findChildren<QToolButton *>())
                if (b->text() == u"&Word"_qs && b->isVisible())
                    b->click();
        }
    });
    QString file;
    StampaLavoratoriSensibili(true, file);
    // Comparing the whole list also proves that the period was asked once, not just that it was
    // asked.
    EXPECT_EQ(viste, QStringList{u"Periodo di riferimento"_qs});
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco lavoratori sensibili.docx"_qs);
    EXPECT_TRUE(QFile::exists(file));
    // A document goes to the preview, with the same path the print handed back in file.
    EXPECT_EQ(anteprime.percorsi, QStringList{file});
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(ElenchiPeriodo, TheVisitsDonePrintOpensItsWorkbookOnceWithoutAPreview)
{
    AnteprimeRegistrate anteprime;
    const auto risposte = test::QuandoModale([&](QWidget *w) {
        // The cast is to the general period filter, which this print uses; the sensitive workers'
        // print has a type of its own.
        if (auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w)) {
            test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
        } else if (auto *d = qobject_cast<core::TF_DlgErrMsg *>(w)) {
            for (QToolButton *b : d->findChildren<QToolButton *>())
                if (b->text() == u"&Excel"_qs && b->isVisible())
                    b->click();
        }
    });
    QString file;
    StampaElencoAccertamenti(true, file);
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Elenco accertamenti.xlsx"_qs);
    // The full comparison catches a second opening of the same workbook, which a check on the last
    // path would miss.
    EXPECT_EQ(aperture.Percorsi(), QStringList{file});
    EXPECT_TRUE(anteprime.percorsi.isEmpty());
    // The filter was confirmed untouched, so the period it proposes must take in Pinna Sara's
    // visit for her to be on row 3.
    EXPECT_EQ(Cella(Righe(file), 3, 1), u"Pinna Sara"_qs);
}

TEST_F(ElenchiPeriodo, AnEmptyPeriodSaysSoAndWritesNothing)
{
    QString file;
    RichiestaElencoAccertamenti vuoto = Anno2025(UscitaElenco::Foglio);
    // A period of a single day, long before the archive's visits, which makes both queries come
    // back empty.
    vuoto.da = vuoto.a = QDate(2000, 1, 1);
    EXPECT_FALSE(ScriviElencoAccertamenti(vuoto, file, db()));
    RichiestaLavoratoriSensibili r;
    r.azienda = 7;
    r.da = r.a = QDate(2000, 1, 1);
    EXPECT_FALSE(ScriviLavoratoriSensibili(r, file, db()));
    // One message per list, in the order of the calls: an empty result is told to the user as well
    // as returned as false.
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Nessuna visita trovata nel periodo di riferimento"_qs,
                                             u"Nessuna lavoratore trovato nel periodo di riferimento"_qs}));
    // The same variable went through both calls, so neither may set a path when it writes nothing.
    EXPECT_TRUE(file.isEmpty());
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

} // namespace
