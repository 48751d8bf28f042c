#include "reports/widgets/stampadeterminantisalute.h"

#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/cartelle.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/relazioneditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/xmlword.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"
#include "reports/widgets/f_opzionistampadeterminantisalute.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// The save dialog: a file of the output folder in the form asked, or cancelled.
struct DialogoSalvaDeterminanti final : documents::DialogoSalvaDocumento {
    // Construction and destruction do the registering, so a fixture member is enough to answer the
    // save requests, and no pointer to it remains once the test is over.
    DialogoSalvaDeterminanti() { documents::RegistraDialogoSalvaDocumento(this); }
    ~DialogoSalvaDeterminanti() override { documents::RegistraDialogoSalvaDocumento(nullptr); }
    bool Apri(const documents::RichiestaSalvaDocumento &r, documents::OpzioniSalvaDocumento &o) override
    {
        // Recorded before the cancel check, so the tests can tell a dialog that was cancelled from
        // one that was never asked for.
        richieste << r;
        if (annulla)
            return false;
        o.cartella = cartella + u'/';
        o.descrizione = r.descrizione;
        // The path is the folder with its slash, the proposed description and an extension chosen
        // by formato, which is .DOCX unless a test asks for PDF.
        o.percorso = o.cartella + r.descrizione + (formato == core::TipoFormatoDoc::Pdf ? u".PDF"_qs : u".DOCX"_qs);
        o.tipoFormatoDoc = formato;
        return true;
    }
    QString cartella;
    core::TipoFormatoDoc formato = core::TipoFormatoDoc::Ufficio;
    bool annulla = false;
    QList<documents::RichiestaSalvaDocumento> richieste;
};

class EntrataDeterminanti : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        t.Esegui(test::ArchivioRelazione());
        // This has to come before CaricaPersonalizzazioni below, which reads the settings from the
        // database once; a later update would not reach the loaded copy.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET TIPO_OFFICE = 'M'"_qs);
        inst.ImpostaRoot(inst.Cartella() + u"root/"_qs);
        core::RegistraPersonalizzazioniStudio(&studio);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        // The installation root is already the temporary one here, so the templates folder is
        // created inside it and not in a real installation.
        QDir().mkpath(core::GetCartellaPrototipi());
        dialogo.cartella = uscita.path();
        azienda = documents::CaricaAzienda(db(), 1);
        ASSERT_TRUE(azienda);
    }
    void TearDown() override
    {
        // Cleared while studio still exists, since the fixture's members are destroyed only after
        // TearDown.
        core::RegistraPersonalizzazioniStudio(nullptr);
        test::SvuotaPersonalizzazioni();
        core::ImpostaOrologio({});
    }
    // Writes a template made of bookmarks alone. It is not part of SetUp because one test needs
    // the template to be absent and another uses the shipped one.
    static void ModelloDeterminanti()
    {
        documents::TDocumentoWord doc;
        doc.Nuovo();
        // None of these is a table, so the single table found later in the report was put in while
        // the bookmarks were filled.
        for (const QString &nome : {u"nomeAzienda"_qs, u"stabilimentoAzienda"_qs, u"annoRelazione1"_qs,
                                    u"pressionePrimaRilevazione"_qs, u"graficoPressionePrimaRilevazione"_qs})
            documents::ParagrafoSegnalibro(doc, {}, nome);
        ASSERT_TRUE(doc.Salva(core::GetCartellaPrototipi() + u"determinanti salute.docx"_qs));
    }

    test::InstallazioneDiProva inst;
    records::PersonalizzazioniCorrentiStudio studio;
    std::unique_ptr<records::TR_Azienda> azienda;
    QTemporaryDir uscita;
    DialogoSalvaDeterminanti dialogo;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
};

TEST_F(EntrataDeterminanti, TheOptionsWindowAsksAYearAndTheSites)
{
    TF_Opzioni_Stampa_Determinanti_Salute f(1, nullptr, db());
    ASSERT_TRUE(f.Prepara());
    auto *anno = f.findChild<QLineEdit *>(u"MLE_AnnoRelazione"_qs);
    ASSERT_TRUE(anno);
    // The proposed year is that of the clock fixed in SetUp.
    EXPECT_EQ(anno->text(), u"2026"_qs);
    EXPECT_EQ(anno->maxLength(), 4);
    auto *siti = f.findChild<QListWidget *>(u"ChLB_Stabilimenti"_qs);
    ASSERT_TRUE(siti);
    ASSERT_EQ(siti->count(), 2);
    EXPECT_EQ(siti->item(0)->checkState(), Qt::Unchecked);
    siti->item(1)->setCheckState(Qt::Checked);
    // The choice is returned as the site codes kept in the items' user data, not as row numbers.
    EXPECT_EQ(f.StabilimentiScelti(), QList<int>{siti->item(1)->data(Qt::UserRole).toInt()});
    // Not a number, too early, too late and empty: all four get the same message. 1899 and 3000
    // both lie outside the range accepted.
    for (const QString &sbagliato : {u"abc"_qs, u"1899"_qs, u"3000"_qs, QString()}) {
        // Emptied at each round, because the comparison expects exactly one message.
        messaggi.Pulisci();
        anno->setText(sbagliato);
        f.I_ConfermaClick();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Dati non impostati correttamente:\r\n\r\n* Impostare l'anno\r\n"_qs})
            << sbagliato.toStdString();
        // A refused year must not close the window as accepted. The valid year comes after the
        // loop for this reason: once the result is Accepted, this check would no longer tell
        // anything.
        EXPECT_NE(f.result(), QDialog::Accepted);
    }
    anno->setText(u"2025"_qs);
    f.I_ConfermaClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Anno(), 2025);

    // With company code 0 there are no sites to choose from, and the whole group is hidden.
    TF_Opzioni_Stampa_Determinanti_Salute senza(0, nullptr, db());
    ASSERT_TRUE(senza.Prepara());
    EXPECT_TRUE(senza.findChild<QGroupBox *>(u"GB_Stabilimenti"_qs)->isHidden());
}

TEST_F(EntrataDeterminanti, CancellingTheOptionsLeavesTheYearAndWritesNothing)
{
    ModelloDeterminanti();
    const auto timer = test::QuandoModale([](QWidget *w) {
        if (auto *f = qobject_cast<TF_Opzioni_Stampa_Determinanti_Salute *>(w))
            f->I_AnnullaClick();
    });
    // Values that no choice in the window would give. After a cancel the year is still 1999, but
    // the list has been emptied, so a caller cannot count on its old sites.
    int anno = 1999;
    QList<int> siti{5};
    EXPECT_FALSE(ApriOpzioniDeterminantiSalute(1, anno, siti));
    EXPECT_EQ(anno, 1999);
    EXPECT_TRUE(siti.isEmpty());
    QString percorso;
    // The same callback has to cancel this second options window too. With no year chosen the work
    // ends before the save dialog and without a message.
    StampaDeterminantiSalute(*azienda, percorso);
    EXPECT_TRUE(percorso.isEmpty());
    EXPECT_TRUE(dialogo.richieste.isEmpty()) << "no save dialog after a cancel";
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

TEST_F(EntrataDeterminanti, WithoutTheTemplateNoWindowOpens)
{
    bool aperta = false;
    const auto timer = test::QuandoModale([&](QWidget *w) {
        // Whatever modal window appears is noted and closed, so the test fails instead of waiting
        // for ever.
        aperta = true;
        w->close();
    });
    QString percorso;
    StampaDeterminantiSalute(*azienda, percorso);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // Only the beginning is compared; the text goes on after the colon.
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"Non è stato trovato il prototipo \"Determinanti della Salute\" : "_qs))
        << messaggi.Testi()[0].toStdString();
    EXPECT_FALSE(aperta);
    EXPECT_TRUE(dialogo.richieste.isEmpty());
}

// No site ticked covers them all; the ticked site narrows the report to it.
TEST_F(EntrataDeterminanti, TheReportOfTheYearAndSitesChosen)
{
    ModelloDeterminanti();
    struct Caso {
        bool spunta;
        bool conDeposito, conPrincipale;
    };
    // With nothing ticked both site addresses must appear; with "Deposito" ticked only its own,
    // "Zona Industriale", while "Via Porto" must be gone.
    for (const Caso c : {Caso{false, true, true}, Caso{true, true, false}}) {
        SCOPED_TRACE(c.spunta);
        dialogo.richieste.clear();
        const auto timer = test::QuandoModale([&](QWidget *w) {
            auto *f = qobject_cast<TF_Opzioni_Stampa_Determinanti_Salute *>(w);
            if (!f)
                return;
            f->findChild<QLineEdit *>(u"MLE_AnnoRelazione"_qs)->setText(u"2025"_qs);
            auto *siti = f->findChild<QListWidget *>(u"ChLB_Stabilimenti"_qs);
            // When spunta is false the loop ends before its first step and no site is ticked. The
            // site is found by name, so its place in the list does not matter.
            for (int i = 0; c.spunta && i < siti->count(); ++i)
                if (siti->item(i)->text() == u"Deposito"_qs)
                    siti->item(i)->setCheckState(Qt::Checked);
            f->I_ConfermaClick();
        });
        QString percorso;
        StampaDeterminantiSalute(*azienda, percorso);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_EQ(dialogo.richieste.size(), 1);
        EXPECT_EQ(dialogo.richieste[0].tipoDocumento, 96);
        EXPECT_EQ(dialogo.richieste[0].codiceAzienda, 1);
        EXPECT_TRUE(dialogo.richieste[0].documentoAzienda);
        ASSERT_FALSE(percorso.isEmpty());
        // The recorder keeps the paths of both rounds, so the last one is compared.
        EXPECT_EQ(aperture.Percorsi().value(aperture.Percorsi().size() - 1), percorso);
        documents::TDocumentoWord letto;
        ASSERT_TRUE(letto.Apri(percorso));
        ASSERT_EQ(letto.ContaTabelle(), 1);
        documents::TTabellaWord tabella;
        ASSERT_TRUE(letto.Tabella(1, tabella));
        // The table and its cells are counted from 1. The cell holds 4 visits for the whole
        // company and 1 when the report is narrowed to "Deposito".
        EXPECT_EQ(tabella.TestoCella(4, 2).trimmed(), c.spunta ? u"1"_qs : u"4"_qs) << "the visits counted";
        const QString testo = documents::word::TestoNodo(letto.Corpo());
        EXPECT_TRUE(testo.contains(u"2025"_qs));
        EXPECT_EQ(testo.contains(u"Via Porto"_qs), c.conPrincipale) << testo.toStdString();
        EXPECT_EQ(testo.contains(u"Zona Industriale"_qs), c.conDeposito);
        // Removed so that the second round cannot read the first round's document by mistake.
        QFile::remove(percorso);
    }
}

// On a fresh installation the report is made on the template the program ships.
TEST_F(EntrataDeterminanti, TheShippedTemplateGivesTheReport)
{
    // Writes the shipped templates under the base documents folder, in place of the bare one from
    // ModelloDeterminanti; the report must find its own there by itself.
    ASSERT_TRUE(documents::ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    const auto timer = test::QuandoModale([](QWidget *w) {
        if (auto *f = qobject_cast<TF_Opzioni_Stampa_Determinanti_Salute *>(w)) {
            f->findChild<QLineEdit *>(u"MLE_AnnoRelazione"_qs)->setText(u"2025"_qs);
            f->I_ConfermaClick();
        }
    });
    QString percorso;
    StampaDeterminantiSalute(*azienda, percorso);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_FALSE(percorso.isEmpty());
    documents::TDocumentoWord letto;
    ASSERT_TRUE(letto.Apri(percorso));
    const QString testo = documents::word::TestoNodo(letto.Corpo());
    // Year and company name in the text show that the shipped template's placeholders were filled
    // with the data of this request.
    EXPECT_TRUE(testo.contains(u"2025"_qs) && testo.contains(azienda->GetNOM_AZI())) << testo.toStdString();
}

TEST_F(EntrataDeterminanti, CancellingTheSaveDialogProducesNothing)
{
    ModelloDeterminanti();
    // The options are confirmed as proposed, so the work gets as far as the save dialog and stops
    // there.
    dialogo.annulla = true;
    const auto timer = test::QuandoModale([](QWidget *w) {
        if (auto *f = qobject_cast<TF_Opzioni_Stampa_Determinanti_Salute *>(w))
            f->I_ConfermaClick();
    });
    QString percorso;
    StampaDeterminantiSalute(*azienda, percorso);
    EXPECT_EQ(dialogo.richieste.size(), 1);
    EXPECT_TRUE(percorso.isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    // An empty output folder shows that nothing is written there before the user has agreed to a
    // path.
    EXPECT_TRUE(QDir(uscita.path()).entryList(QDir::Files).isEmpty());
}

} // namespace
