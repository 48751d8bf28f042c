// The forms of a period of company 7 "Officine Sarde Srl" and the short health report's
// period: what is asked, what the visits give, and the documents on their templates.
#include "documents/output/stampe/moduliconsegna.h"

#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/tests/richiestediprova.h"
#include "documents/output/templates/stampeazienda.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "documents/output/templates/tests/righetabella.h"
#include "records/company/azienda.h"
#include "records/widgets/f_filtri_da_data_a_data.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QComboBox>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// A second site with its department, an employee there and her medical visit, and a
// visit of another exam that no form counts.
const QString kAltroStabilimento = uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (3, 7, 'Deposito', 'Cabras', 'OR', 'Via Mare 2');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (5, 'Deposito', 7, 3);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, DAT_NAS, COD_AZI)
  VALUES (51, 'Atzeni Luca', 'Atzeni', 'Luca', 5, '11/30/1990', 7);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN) VALUES (130, 7, 51, 1, '04/01/2025', 2);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_MAN) VALUES (131, 7, 51, 2, '04/01/2025', 2);
)SQL"_qs;

// What the period dialogs showed, and the answer given: cancel, or the dates and the
// site at that index of the combo.
struct RispostaPeriodo {
    // False by default, so an untouched RispostaPeriodo cancels the dialog.
    bool conferma = false;
    QDate da, a;
    // A position in the combo, not a site code; it is used only when the dialog has the site
    // combo.
    int stabilimento = 0;
    QStringList titoli;
    // The dates each dialog held before the answer changed them. Like titoli, the list grows over
    // all the runs that share this object.
    QList<std::pair<QDate, QDate>> proposte;
};

// Answers period dialogs for as long as the returned timer lives. The print blocks inside its
// modal dialog, so the timer must exist before the print is called, and r is captured by
// reference, so it must outlive the timer.
std::unique_ptr<QTimer> Rispondi(RispostaPeriodo &r)
{
    return test::QuandoModale([&r](QWidget *w) {
        auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w);
        // Other modal windows are left alone and not recorded.
        if (!f)
            return;
        r.titoli << f->windowTitle();
        // Read before the dates are set below, otherwise the answer would be recorded in place of
        // the program's proposal.
        r.proposte.append({f->DaData(), f->AData()});
        if (!r.conferma) {
            test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
            return;
        }
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(r.da);
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(r.a);
        // Only the derived form carries the site combo; the plain one is answered with the dates
        // alone.
        if (auto *s = qobject_cast<records::TF_Filtro_Da_Data_A_Data_Stabilimento *>(f))
            test::Controllo<QComboBox>(*s, u"MLCB_Stabilimento"_qs)->setCurrentIndex(r.stabilimento);
        test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
    });
}

class ModuliPeriodo : public test::ArchivioModelli
{
protected:
    // The base fixture comes first because the archive must be there before the second site is
    // inserted. The company is loaded last, and the assertion keeps the tests, which dereference
    // azienda, from running without it.
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        t.Esegui(kAltroStabilimento);
        azienda = CaricaAzienda(db(), 7);
        ASSERT_TRUE(azienda);
    }
    // The rows of the written document's table.
    QStringList RigheTabella(int numero)
    {
        TDocumentoWord d;
        // With no file written, value(0) gives an empty name instead of reading past the list, and
        // the failure shows up as a failed expectation.
        EXPECT_TRUE(d.Apri(dialogo.cartella + FileUscita().value(0)));
        TTabellaWord tabella;
        EXPECT_TRUE(d.Tabella(numero, tabella));
        return test::Righe(tabella);
    }

    std::unique_ptr<records::TR_Azienda> azienda;
};

TEST_F(ModuliPeriodo, TheMedicalVisitsOfThePeriodGiveEachEmployeeOnce)
{
    // The inserts write dates month first, so '11/30/1990' and '04/01/2025' come back as
    // 30/11/1990 and 01/04/2025. The job is given by the visit's COD_MAN, since Luca's employee
    // record is inserted without one.
    const RigaFirmaRicevutaIdoneita luca{u"Atzeni Luca"_qs, u"30/11/1990"_qs, u"CARRELLISTA"_qs, u"01/04/2025"_qs};
    // Sara's first visit of the period gives her row.
    const RigaFirmaRicevutaIdoneita sara2024{u"Pinna Sara"_qs, u"05/04/2008"_qs, u"MAGAZZINIERE"_qs,
                                             u"10/03/2024"_qs};
    const RigaFirmaRicevutaIdoneita sara2025{u"Pinna Sara"_qs, u"05/04/2008"_qs, u"MAGAZZINIERE"_qs,
                                             u"15/03/2025"_qs};
    // Here stabilimento is a site code, with 0 for every site. The field visite counts visits
    // while nomi and righe count people: over the two years Sara's two visits and Luca's one make
    // 3 visits but 2 rows. Site 2 leaves out Luca, who works at site 3, and visit 131, of exam 2,
    // is in no total.
    const struct {
        const char *nome;
        QDate da, a;
        int stabilimento;
        int visite;
        QStringList nomi;
        QList<RigaFirmaRicevutaIdoneita> righe;
    } casi[] = {
        {"every site", QDate(2024, 1, 1), QDate(2025, 12, 31), 0, 3, {u"Atzeni Luca"_qs, u"Pinna Sara"_qs},
         {luca, sara2024}},
        {"one site", QDate(2024, 1, 1), QDate(2025, 12, 31), 2, 2, {u"Pinna Sara"_qs}, {sara2024}},
        {"one year", QDate(2025, 1, 1), QDate(2025, 12, 31), 0, 2, {u"Atzeni Luca"_qs, u"Pinna Sara"_qs},
         {luca, sara2025}},
        {"no visit", QDate(2023, 1, 1), QDate(2023, 12, 31), 0, 0, {}, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        VisiteModuloConsegna v;
        ASSERT_TRUE(CaricaVisiteModuloConsegna(7, c.da, c.a, c.stabilimento, v, db()));
        EXPECT_EQ(v.visite, c.visite);
        EXPECT_EQ(v.nomi, c.nomi);
        // Stops here on a different size, because the loop indexes both lists with the same i.
        ASSERT_EQ(v.righe.size(), c.righe.size());
        for (qsizetype i = 0; i < v.righe.size(); ++i) {
            EXPECT_EQ(v.righe[i].nome, c.righe[i].nome);
            EXPECT_EQ(v.righe[i].dataNascita, c.righe[i].dataNascita);
            EXPECT_EQ(v.righe[i].mansione, c.righe[i].mansione);
            EXPECT_EQ(v.righe[i].dataVisita, c.righe[i].dataVisita);
        }
    }
    EXPECT_EQ(TestoPeriodoModulo(QDate(2025, 1, 2), QDate(2025, 3, 4)), u"02/01/2025 - 04/03/2025"_qs);
    // A missing start date leaves its side empty and the separator stays.
    EXPECT_EQ(TestoPeriodoModulo({}, QDate(2025, 3, 4)), u" - 04/03/2025"_qs);
}

TEST_F(ModuliPeriodo, TheReceiptFormNeedsAPeriodWithVisits)
{
    // The template is in place from the start, so the three runs differ only by the answer:
    // cancelled, a year without visits, a year with visits. Only the last may reach the save
    // dialog.
    Modello(u"ricevuta113.docx"_qs, u"modulo_firma_ricevuta_idoneita"_qs);
    RispostaPeriodo risposta;
    {
        // The inner block destroys the timer as soon as the print returns, so each run has a
        // single responder.
        const auto timer = Rispondi(risposta);
        StampaModuloFirmaRicevutaPeriodo(*azienda, db());
    }
    EXPECT_EQ(risposta.titoli, QStringList{u"Periodo di riferimento"_qs});
    // Cancelling ends the print silently, unlike an empty period, which is told to the user.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    EXPECT_TRUE(dialogo.richieste.isEmpty());

    risposta.conferma = true;
    risposta.da = QDate(2023, 1, 1);
    risposta.a = QDate(2023, 12, 31);
    {
        const auto timer = Rispondi(risposta);
        StampaModuloFirmaRicevutaPeriodo(*azienda, db());
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessuna visita trovata nel periodo impostato."_qs});
    EXPECT_TRUE(dialogo.richieste.isEmpty());

    // Messages pile up between runs; without this the earlier warning would fail the empty check
    // below.
    messaggi.Pulisci();
    risposta.da = QDate(2025, 1, 1);
    risposta.a = QDate(2025, 12, 31);
    {
        const auto timer = Rispondi(risposta);
        StampaModuloFirmaRicevutaPeriodo(*azienda, db());
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 113);
    EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
    // The heading is the table's first row. Sara's date is 15/03/2025 because her 2024 visit lies
    // outside the chosen period.
    EXPECT_EQ(RigheTabella(2), (QStringList{u"Nominativo|Nato il|Mansione|Data visita"_qs,
                                            u"Atzeni Luca|30/11/1990|CARRELLISTA|01/04/2025"_qs,
                                            u"Pinna Sara|05/04/2008|MAGAZZINIERE|15/03/2025"_qs}));
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().codice, 7);
}

TEST_F(ModuliPeriodo, TheDeliveryFormPrintsAlsoWhenThePeriodIsCancelled)
{
    RispostaPeriodo risposta;
    {
        const auto timer = Rispondi(risposta);
        StampaModuloConsegnaPeriodo(*azienda, db());
    }
    // The period is asked before the template is looked for: the dialog was recorded even though
    // the run ended on the missing template.
    EXPECT_EQ(risposta.titoli, QStringList{u"Periodo di riferimento"_qs});
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per il modulo consegna : "_qs))
        << messaggi.Testi().front().toStdString();

    messaggi.Pulisci();
    // Same cancelled answer, now with a template: one document is still written, where the receipt
    // form would have stopped.
    Modello(u"lettera.docx"_qs, u"modulo_consegna"_qs);
    {
        const auto timer = Rispondi(risposta);
        StampaModuloConsegnaPeriodo(*azienda, db());
    }
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 59);
    EXPECT_EQ(FileUscita().size(), 1);
    EXPECT_EQ(anteprima.anteprime.size(), 1);
}

TEST_F(ModuliPeriodo, TheShortHealthReportProposesLastYearAndKeepsItWhenCancelled)
{
    RispostaPeriodo risposta;
    {
        const auto timer = Rispondi(risposta);
        StampaRelazioneSanitariaPeriodo(azienda.get(), db());
    }
    // No template: told before any dialog.
    EXPECT_TRUE(risposta.titoli.isEmpty());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per la Relazione Sanitaria : "_qs));

    messaggi.Pulisci();
    Modello(u"relazione47.docx"_qs, u"relazione_sanitaria_Velmar"_qs);
    {
        const auto timer = Rispondi(risposta);
        StampaRelazioneSanitariaPeriodo(azienda.get(), db());
    }
    // The list was never cleared, so a single title also confirms that the run without a template
    // asked nothing.
    EXPECT_EQ(risposta.titoli, QStringList{u"Periodo Relazione"_qs});
    ASSERT_EQ(risposta.proposte.size(), 1);
    // The proposal is the whole calendar year, and cancelling does not stop the print: the
    // document is requested and written below.
    EXPECT_EQ(risposta.proposte.front(), std::make_pair(QDate(2024, 1, 1), QDate(2024, 12, 31)));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 47);
    EXPECT_EQ(FileUscita().size(), 1);

    // The .odt template is supplied too, so the refusal comes from the office suite in use and not
    // from a missing file.
    OpenOffice();
    Modello(u"relazione47.docx"_qs, u"relazione_sanitaria_Velmar"_qs, u".odt"_qs);
    {
        const auto timer = Rispondi(risposta);
        StampaRelazioneSanitariaPeriodo(azienda.get(), db());
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampa relazione sanitatia non possibile con Open Office."_qs});
}

TEST_F(ModuliPeriodo, TheDispatcherHasTheThreeKinds)
{
    RispostaPeriodo risposta;
    {
        // One timer serves the whole loop, cancelling each dialog that opens. No template is
        // installed, which is what lets the three kinds be told apart by where they stop.
        const auto timer = Rispondi(risposta);
        for (int tipo : {47, 59, 113})
            StampaDocumento(test::RichiestaDiProva(tipo, 7));
    }
    // 47 stops at its template, 59 asks and stops at its template, 113 ends with the dialog.
    EXPECT_EQ(risposta.titoli, (QStringList{u"Periodo di riferimento"_qs, u"Periodo di riferimento"_qs}));
    // The size is asserted before indexing; the messages follow the loop's order, 47 and then 59.
    ASSERT_EQ(messaggi.Testi().size(), 2) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"Non è stato trovato il prototipo per la Relazione Sanitaria : "_qs));
    EXPECT_TRUE(messaggi.Testi()[1].startsWith(u"Non è stato trovato il prototipo per il modulo consegna : "_qs));
}

} // namespace
