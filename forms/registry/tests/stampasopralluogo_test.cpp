/*
 * Checks the window that composes the sheet of a company inspection. Finestra gives it the three
 * values that identify an inspection (company, day and site), and PSB_GeneraClick then fills the
 * editor, through the registered composer if there is one. The composer is registered globally, so
 * the fixture removes it after each test. The last test shows and closes the window to check that
 * its options are stored and loaded again.
 */
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "forms/registry/scrivisopralluogo.h"
#include "records/company/sopralluogo.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class StampaSopralluogo : public test::ProvaSuArchivio
{
protected:
    StampaSopralluogo()
    {
        inst.ImpostaRoot(inst.Cartella());
        // The dates are written month first: '03/10/2025' is 10 March. Two inspections share the
        // day and two share the site, so a lookup that ignored either value would pick up the
        // wrong notes.
        t.Esegui(uR"SQL(
UPDATE PERSONALIZZAZIONI SET TIT_SOPR = NULL;
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Edile Srl');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NOT_SOP) VALUES (1, '03/10/2025', 2, 'Cantiere di via Roma');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NOT_SOP) VALUES (1, '03/10/2025', 3, 'Magazzino');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, NOT_SOP) VALUES (1, '04/11/2025', 2, 'Secondo giro');
)SQL"_qs);
    }
    // The composer registered by a test is a local variable of its body and is gone by now.
    // Clearing the registration keeps later tests from reaching it.
    ~StampaSopralluogo() override { RegistraComposizioneSopralluogo(nullptr); }

    // Every window is for company 1, and the caller owns it. The day and the site must be set
    // before the sheet is generated.
    std::unique_ptr<TF_StampaSopralluogo> Finestra(const QDate &giorno, int stabilimento)
    {
        auto f = std::make_unique<TF_StampaSopralluogo>(nullptr, db());
        f->SetCodiceAzienda(1);
        f->SetDataSopralluogo(giorno);
        f->SetCodiceStabilimento(stabilimento);
        return f;
    }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(StampaSopralluogo, TheSheetOfTheInspectionOfThatDayAndSiteIsComposed)
{
    // Until the composer is registered the stand-in writes the title and the notes.
    EXPECT_EQ(GetComposizioneSopralluogo(), nullptr);
    {
        auto f = Finestra(QDate(2025, 3, 10), 3);
        EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_Esci"_qs)->isEnabled());
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaAnnoIntestazione"_qs)->setChecked(true);
        f->PSB_GeneraClick();
        const QString testo = test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText();
        // The heading carries today's year and not the year of the inspection, so the expected
        // text is computed when the test runs.
        const QString anno = QString::number(QDate::currentDate().year());
        EXPECT_TRUE(testo.startsWith(u"SCHEDA INFORMATIVA AZIENDALE (ANNO "_qs + anno + u')')) << testo.toStdString();
        EXPECT_TRUE(testo.contains(u"Magazzino"_qs)) << testo.toStdString();
        // "Cantiere" is the same day at another site, and "Secondo giro" is another day at another
        // site.
        EXPECT_FALSE(testo.contains(u"Cantiere"_qs) || testo.contains(u"Secondo giro"_qs)) << testo.toStdString();
        EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_PDF"_qs)->isEnabled());
    }
    // No inspection of that day and site: the editor stays empty.
    {
        // One day later than the stored inspection at site 3, so nothing matches.
        auto f = Finestra(QDate(2025, 3, 11), 3);
        f->PSB_GeneraClick();
        EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().isEmpty());
    }

    // The composer's routine, once registered, is given the inspection and the options.
    struct ComposizioneDiProva final : ComposizioneSopralluogo {
        // Holds one line for each call: notes, type and year, followed by "|logo" and "|anno" when
        // those options are on.
        QStringList chiamate;
        void Scrivi(QTextEdit &editor, const records::TR_Azi_Sopralluogo &s, int tipo,
                    const OpzioniSopralluogo &o) override
        {
            chiamate << s.GetNOT_SOP() + u'|' + QString::number(tipo) + u'|' + QString::number(o.anno)
                    + (o.stampaLogo ? u"|logo"_qs : QString()) + (o.annoIntestazione ? u"|anno"_qs : QString());
            editor.setPlainText(u"composta"_qs);
        }
    } composizione;
    RegistraComposizioneSopralluogo(&composizione);
    QStringList &chiamate = composizione.chiamate;
    // Declared after the composer, so the window is destroyed before the object it may call.
    auto f = Finestra(QDate(2025, 4, 11), 2);
    test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->setChecked(true);
    f->PSB_GeneraClick();
    // The heading option was left unticked, so the line ends with "|logo" and has no "|anno".
    // Comparing the whole list also proves that there was a single call.
    EXPECT_EQ(chiamate,
              QStringList{u"Secondo giro|5|"_qs + QString::number(QDate::currentDate().year()) + u"|logo"_qs});
    EXPECT_EQ(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText(), u"composta"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(StampaSopralluogo, TheOptionsAreKeptUnderTheirName)
{
    {
        auto f = Finestra(QDate(2025, 3, 10), 2);
        // No button is pressed in this test: showing and closing the window is all that may load
        // and store the options.
        f->show();
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaAnnoIntestazione"_qs)->setChecked(true);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaFirmaAutografa"_qs)->setChecked(true);
        f->close();
    }
    EXPECT_TRUE(t.Scalare(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = 'SOPRALLUOGO'"_qs)
                    .toString()
                    .contains(u"<stampa_anno_intestazione>S</stampa_anno_intestazione>"_qs));
    // A new window object starts without the earlier ticks, so the ones found below must come from
    // STAMPE_OPZIONI.
    auto f = Finestra(QDate(2025, 3, 10), 2);
    f->show();
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaAnnoIntestazione"_qs)->isChecked());
    EXPECT_TRUE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaFirmaAutografa"_qs)->isChecked());
    // The logo was never ticked; this would catch a load that turns on every box.
    EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->isChecked());
    f->close();
}

} // namespace
