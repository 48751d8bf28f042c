/*
 * Checks the window that lists invoices by year and payment state and turns the list into an
 * office document. A test sets the filters, runs PSB_ElaboraClick and looks at the title, the grid
 * and the document button, which is offered only while there is a list. The document is then built
 * from the listed rows and a template that must already be in the prototypes folder. A failed read
 * has to undo the previous list, not leave it on screen.
 */
#include "billing/widgets/f_gestionecontrollofatture.h"

#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

// Gives each test two invoices, a folder of its own for templates and documents, and a recorder
// that collects the messages shown.
class ControlloPagamenti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The root is moved before a test asks for the prototypes folder, so that templates are
        // written inside the test's own folder.
        inst.ImpostaRoot(inst.Cartella());
        // One unpaid invoice of an existing company and one in another state whose company 7 has
        // no row in AZIENDE. They also differ in year, so a filter on either year or state would
        // separate them.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, STATO) VALUES (1, '9', 2025, '2025-02-01', 50, 'N');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT, IMP_FAT, STATO) VALUES (7, '4', 2024, '2024-01-15', 10, 'P')
)SQL"_qs);
    }
    // The office choice set by a test is global and would otherwise reach the next one.
    void TearDown() override { test::SvuotaPersonalizzazioni(); }
    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(ControlloPagamenti, EsciClosesTheWindow)
{
    TF_GestioneControlloFatture f;
    f.show();
    // The ampersand marks the shortcut letter and is part of the text that text() returns.
    ASSERT_EQ(test::Controllo<QPushButton>(f, u"PSB_Esci"_qs)->text(), u"E&sci"_qs);
    test::Controllo<QPushButton>(f, u"PSB_Esci"_qs)->click();
    EXPECT_FALSE(f.isVisible());
}

TEST_F(ControlloPagamenti, ListsTheInvoicesAndOpensThemAsADocument)
{
    TF_GestioneControlloFatture f;
    // Nothing is listed yet, so there is nothing to open as a document.
    EXPECT_TRUE(test::Controllo<QPushButton>(f, u"PSB_ApriInWord"_qs)->isHidden());
    // The window opens on this year; "0" is every year.
    EXPECT_EQ(test::Controllo<core::TML_Edit>(f, u"MLE_Anno"_qs)->text(), QString::number(core::Oggi().year()));
    test::Controllo<core::TML_Edit>(f, u"MLE_Anno"_qs)->setText(u"0"_qs);
    test::Controllo<QRadioButton>(f, u"RB_NonPagato"_qs)->setChecked(true);
    f.PSB_ElaboraClick();
    // The title has no year part when the year is 0. The state goes on a second line after the
    // line break.
    EXPECT_EQ(f.Titolo(), u"Controllo pagamenti fatture\r\n Stato fattura Non pagato"_qs);
    // An assertion that stops the test, because item(0, 0) is null in an empty grid and the next
    // line dereferences it.
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->rowCount(), 1);
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->item(0, 0)->text(), u"Officine Sarde"_qs);
    EXPECT_FALSE(test::Controllo<QPushButton>(f, u"PSB_ApriInWord"_qs)->isHidden());
    // No state chosen: every invoice.
    TF_GestioneControlloFatture tutte;
    test::Controllo<core::TML_Edit>(tutte, u"MLE_Anno"_qs)->setText(u"0"_qs);
    tutte.PSB_ElaboraClick();
    ASSERT_EQ(test::Controllo<QTableWidget>(tutte, u"ASG_Fatture"_qs)->rowCount(), 2);
    // The company that is gone: its cell red and empty.
    EXPECT_EQ(test::Controllo<QTableWidget>(tutte, u"ASG_Fatture"_qs)->item(0, 0)->text(), QString());
    EXPECT_EQ(test::Controllo<QTableWidget>(tutte, u"ASG_Fatture"_qs)->item(0, 0)->background().color(),
              QColor(Qt::red));

    // Word and OpenOffice, each on its base template.
    const QString dati = test::PercorsoSorgente(u"documents/output/office/tests/data/"_qs);
    // The documents are built on these two files, so they must be in place before the button's
    // handler runs. Ordinary sample documents serve as templates.
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.docx"_qs,
                                           test::InstallazioneDiProva::LeggiFile(dati + u"lettera.docx"_qs));
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"documento_base.odt"_qs,
                                           test::InstallazioneDiProva::LeggiFile(dati + u"giudizio.odt"_qs));
    // Type 1 must give a .docx file and type 2 an .odt one, from the same list.
    for (const auto &[tipo, estensione] : {std::pair{1, u".docx"_qs}, std::pair{2, u".odt"_qs}}) {
        test::ImpostaPersonalizzazioniVuote();
        test::Personalizzazioni()->SetTIPO_OFFICE(tipo);
        // Uses the first window, which still holds its single row. The file is named after the
        // first line of the title only, without the state.
        const QString file = f.PSB_ApriInWordClick();
        EXPECT_EQ(QFileInfo(file).fileName(), u"Controllo pagamenti fatture"_qs + estensione)
            << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_GT(QFileInfo(file).size(), 0);
    }
}

TEST_F(ControlloPagamenti, AFailedReadIsToldAndListsNothing)
{
    // A successful search comes first, so that the empty grid and the hidden button at the end can
    // only result from the failed one.
    TF_GestioneControlloFatture f;
    test::Controllo<core::TML_Edit>(f, u"MLE_Anno"_qs)->setText(u"0"_qs); // every year: the unpaid invoice is of 2025
    test::Controllo<QRadioButton>(f, u"RB_NonPagato"_qs)->setChecked(true);
    f.PSB_ElaboraClick();
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->rowCount(), 1);
    ASSERT_FALSE(test::Controllo<QPushButton>(f, u"PSB_ApriInWord"_qs)->isHidden());
    // The state the unpaid invoices are found by.
    t.Esegui(u"ALTER TABLE AZ_FATT DROP STATO"_qs);
    // Drops earlier messages, so the exact comparison below covers just the failed search.
    messaggi.Pulisci();
    f.PSB_ElaboraClick();
    ASSERT_EQ(messaggi.Testi(), QStringList{u"Errore durante la lettura dei dati."_qs});
    // The user reads a general sentence, while the details keep the database error, recognisable
    // by the table it names.
    EXPECT_TRUE(messaggi.Messaggi().front().dettagli.contains(u"AZ_FATT"_qs))
        << messaggi.Messaggi().front().dettagli.toStdString();
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Fatture"_qs)->rowCount(), 0);
    EXPECT_TRUE(test::Controllo<QPushButton>(f, u"PSB_ApriInWord"_qs)->isHidden());
}
