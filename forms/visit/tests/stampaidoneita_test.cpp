/*
 * Checks the window that prepares the fitness certificate: the state of its options, how they are
 * stored, and what it hands to the composer. The options are written as tagged text to the
 * IDONEITA row of STAMPE_OPZIONI when a window closes and are read back by the next one, so the
 * tests open several windows in turn. The certificate is written by a composer registered for the
 * whole program, which a test replaces with one that notes its calls.
 */
#include "core/ui/ml_controlli.h"
#include "forms/visit/compositorecertificato.h"
#include "forms/visit/f_stampaidoneita.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/installazionediprova.h"

#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// Composer that writes a fixed text and keeps what it was given, so that a test can check the call
// without a real certificate.
class CompositoreDiProva : public CompositoreCertificatoIdoneita
{
public:
    core::Esito ScriviCertificatoIdoneita(QTextEdit &editor, records::TR_Visita &visita, int tipo, QStringList &avvisi,
                                          const OpzioniCertificatoIdoneita &o) override
    {
        // Visit and type are joined in one string: visit 12 with type 8 would be noted as "12/8".
        chiamate << QString::number(visita.GetCOD_VIS()) + u'/' + QString::number(tipo);
        opzioni = o;
        // The warnings come along with a successful result, so the test sees them reported
        // although nothing failed.
        avvisi << u"Firma del medico non trovata."_qs << u"Giudizio senza data."_qs;
        editor.setPlainText(u"certificato"_qs);
        return core::Esito::riuscito();
    }
    QStringList chiamate;
    OpzioniCertificatoIdoneita opzioni;
};

class StampaIdoneita : public test::ProvaVisita
{
protected:
    StampaIdoneita() { inst.ImpostaRoot(inst.Cartella()); }
    // The tests register a composer that is a local of the test body. Clearing the registration
    // here lets the next test start without one, as the check on the disabled button needs.
    ~StampaIdoneita() override { RegistraCompositoreCertificatoIdoneita(nullptr); }
    // The 8 is the certificate's type: it comes back as the second part of the call noted by the
    // composer.
    std::unique_ptr<TF_StampaIdoneita> Finestra(int visita)
    {
        auto f = std::make_unique<TF_StampaIdoneita>(nullptr, 8, db());
        f->SetCodiceVisita(visita);
        f->show();
        return f;
    }
    // Reads the stored text straight from the table, past the window. With no row it gives an
    // empty string.
    QString Opzioni() { return t.Scalare(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = 'IDONEITA'"_qs).toString(); }
    test::InstallazioneDiProva inst;
};

TEST_F(StampaIdoneita, DesignedStatesThenTheStoredOnes)
{
    const int visita = NuovaVisita(kVisitaMedica);
    {
        auto f = Finestra(visita);
        EXPECT_TRUE(f->RB_DataOdierna->isChecked());
        EXPECT_TRUE(f->MLChB_Ricorso->isChecked());
        EXPECT_TRUE(f->MLChB_StampaFraseDaSottoporre->isChecked());
        EXPECT_FALSE(f->MLChB_Privacy->isChecked());
        EXPECT_FALSE(test::Visibile(f->MLGB_FineRapporto));
        // Without the composer there is nothing to generate.
        EXPECT_FALSE(test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->isEnabled());
        // Each option is turned to the opposite of its designed state, so that both an S and an N
        // are seen to be stored and read back.
        f->RB_DataVisitaMedica->setChecked(true);
        f->MLChB_Privacy->setChecked(true);
        f->MLChB_Ricorso->setChecked(false);
        // Closing is what stores the options; the table is read only after it.
        f->close();
    }
    const QString testo = Opzioni();
    EXPECT_TRUE(testo.contains(u"<informativa_privacy>S</informativa_privacy>"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"<data_visita_medica>S</data_visita_medica>"_qs));
    EXPECT_TRUE(testo.contains(u"<ricorso_inidoneita>N</ricorso_inidoneita>"_qs));
    auto g = Finestra(visita);
    EXPECT_TRUE(g->RB_DataVisitaMedica->isChecked());
    EXPECT_TRUE(g->MLChB_Privacy->isChecked());
    EXPECT_FALSE(g->MLChB_Ricorso->isChecked());
    g->close();
    // The keys the window does not set keep their stored values.
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = REPLACE(OPZIONI, '<no_esp_rischi>N</no_esp_rischi>', "
             u"'<no_esp_rischi>S</no_esp_rischi>') WHERE NOME = 'IDONEITA'"_qs);
    // REPLACE leaves the text alone when it finds no match, so this makes sure that the key was
    // there and is now S before the window is opened and closed again.
    ASSERT_TRUE(Opzioni().contains(u"<no_esp_rischi>S</no_esp_rischi>"_qs)) << Opzioni().toStdString();
    Finestra(visita)->close();
    EXPECT_TRUE(Opzioni().contains(u"<no_esp_rischi>S</no_esp_rischi>"_qs));
}

TEST_F(StampaIdoneita, EndOfEmploymentAndGenera)
{
    // The options stored from a visit that goes on.
    Finestra(NuovaVisita(kVisitaMedica))->close();
    // A periodic visit for reason 4 ends the employment.
    const int fine = NuovaVisita(kVisitaMedica, 10, 2);
    // Set before the window opens on the visit, since the end-of-employment group is shown
    // according to it.
    t.Esegui(u"UPDATE VISITE SET TIP_PER = 4 WHERE COD_VIS = %1"_qs.arg(fine));
    {
        auto f = Finestra(fine);
        EXPECT_TRUE(test::Visibile(f->MLGB_FineRapporto));
        EXPECT_TRUE(f->MLChB_NonRilevabiliPatologie->isChecked());
        EXPECT_TRUE(f->MLChB_InformativaAccertamentiAnniSuccessivi->isChecked());
        // Shown unticked although the stored key is S: the end of employment decides the state on
        // screen, and closing must not write it over the stored one.
        EXPECT_FALSE(f->MLChB_StampaFraseDaSottoporre->isChecked());
        EXPECT_FALSE(f->MLChB_StampaPreviaEsecuzioneAccPS->isChecked());
        f->close();
    }
    // Their stored keys stay as they were.
    EXPECT_TRUE(Opzioni().contains(u"<da_sottoporre_nuova_visita_medica>S</da_sottoporre_nuova_visita_medica>"_qs))
        << Opzioni().toStdString();

    // Declared before the window that uses it, so it is destroyed after it.
    CompositoreDiProva compositore;
    RegistraCompositoreCertificatoIdoneita(&compositore);
    auto f = Finestra(fine);
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->isEnabled());
    // The base leaves "Esci" disabled for its windows to enable.
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_Esci"_qs)->isEnabled());
    f->MLChB_RischiSuUnaRiga->setChecked(true);
    f->RB_DataVisitaMedica->setChecked(true);
    // Leaves only the messages of the generation to be counted below.
    messaggi.Pulisci();
    f->PSB_GeneraClick();
    EXPECT_EQ(compositore.chiamate, QStringList{QString::number(fine) + u"/8"_qs});
    EXPECT_TRUE(compositore.opzioni.rischiSuUnaRiga);
    EXPECT_TRUE(compositore.opzioni.dataVisitaMedica);
    // Not set by the test: it comes from the state the end of employment gives the window, as does
    // the false daSottoporreNuovaVisita below.
    EXPECT_TRUE(compositore.opzioni.nonRilevabiliPatologie);
    EXPECT_TRUE(compositore.opzioni.ricorsoInidoneita);
    EXPECT_FALSE(compositore.opzioni.daSottoporreNuovaVisita);
    EXPECT_EQ(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText(), u"certificato"_qs);
    // The composer's two warnings must arrive together in one message.
    ASSERT_EQ(messaggi.Testi().size(), 1);
    const QString avviso = messaggi.Testi().first();
    EXPECT_TRUE(avviso.startsWith(u"ATTENZIONE sono stati rilevati avvertimenti importanti:"_qs));
    EXPECT_TRUE(avviso.contains(u"Firma del medico non trovata."_qs) && avviso.contains(u"Giudizio senza data."_qs));
    f->close();
}

// Makes the tables unreadable with a computed column whose cast fails when a row is read. First
// the options fail, then the visit, and each failure must be told to the user.
TEST_F(StampaIdoneita, OptionsOrAVisitThatCannotBeReadAreTold)
{
    const int visita = NuovaVisita(kVisitaMedica);
    {
        // The stored options unreadable: told when the window opens and when it would save them.
        t.Esegui(u"INSERT INTO STAMPE_OPZIONI (NOME, OPZIONI) VALUES ('IDONEITA', '');\n"
                 u"ALTER TABLE STAMPE_OPZIONI ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
        auto f = Finestra(visita);
        EXPECT_TRUE(messaggi.Testi().contains(u"Impossibile leggere le opzioni di stampa dell'idoneità."_qs))
            << messaggi.Testi().join(u'|').toStdString();
        // Cleared between opening and closing, so that each of the two messages is tied to its own
        // moment.
        messaggi.Pulisci();
        f->close();
        f.reset();
        EXPECT_TRUE(messaggi.Testi().contains(u"Impossibile salvare le opzioni di stampa dell'idoneità."_qs))
            << messaggi.Testi().join(u'|').toStdString();
        // The options can be read again from here, so the second part meets only the failure on
        // VISITE.
        t.Esegui(u"ALTER TABLE STAMPE_OPZIONI DROP GUASTO"_qs);
    }
    CompositoreDiProva compositore;
    RegistraCompositoreCertificatoIdoneita(&compositore);
    t.Esegui(u"ALTER TABLE VISITE ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    auto f = Finestra(visita);
    // Drops what the opening may have told; the single message expected below belongs to the
    // click.
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)->click();
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    // Only the beginning is compared, since the text may go on with the details of the error.
    EXPECT_TRUE(messaggi.Testi().front().startsWith(core::MessaggioTabellaNonLetta(u"VISITE"_qs, {})))
        << messaggi.Testi().front().toStdString();
    // The visit is read before the composer is called, so the failure stops the generation before
    // it.
    EXPECT_TRUE(compositore.chiamate.isEmpty());
    f.reset();
    t.Esegui(u"ALTER TABLE VISITE DROP GUASTO"_qs);
}

} // namespace
