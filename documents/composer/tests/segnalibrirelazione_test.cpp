/*
 * Checks the bookmark list of the yearly health report, made for one company from saved print
 * options. The fixture loads the archive, fixes the clock and reads the company; a test then saves
 * the options, makes the list and looks at both the values and the calls received by a recording
 * progress display. Besides the expected content, the tests check that a failure leaves the list
 * empty and the display closed, and that a write from another connection halfway through does not
 * enter the list.
 */
#include "documents/composer/segnalibrirelazione.h"

#include "core/db/database.h"
#include "documents/composer/recordvisita.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/composer/tests/relazioneditest.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/attese.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreavanzamento.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// Keeps the company loaded for the whole test, so that several lists can be made from the same
// record.
class SegnalibriRelazione : public test::ArchivioComposizione
{
protected:
    // The data come from the two report scripts, and the base SetUp is not called. The clock
    // stands in March 2026 while the options ask for 2025, so a period taken from today's date
    // would show up as wrong. The company is loaded last, when the data are in place, and the
    // fatal check protects the helper that dereferences it.
    void SetUp() override
    {
        t.Esegui(test::ArchivioRelazione());
        t.Esegui(test::ArchivioRelazioneCompleta());
        ScriviTitolare();
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        azienda = CaricaAzienda(db(), 1);
        ASSERT_TRUE(azienda);
    }
    // Writes the options row, without which the list is refused for want of a period. Tests that
    // need the refusal leave this call out.
    void SalvaOpzioni()
    {
        records::TR_Stampe_Relazione_Opzioni o(db());
        o.SetAnnoRelazione(2025);
        o.SetDatiGeneraliAzienda(true);
        o.SetRischi(true);
        o.SetAnzianitaMediaLavorativa(true);
        o.SetNominativiDipendentiAttivi(true);
        o.SetNominativiDipendentiIdoneiNonIdonei(true);
        o.SetStampaPresLimit(true);
        o.SetRiepoligoPatologie(true);
        o.SetInfortuniMalproAssenze(true);
        ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
    }
    // Returns the outcome instead of checking it, because some tests expect a failure.
    core::Esito Popola(core::ListaValori &l)
    {
        auto contesto = Contesto();
        return PopolaSegnalibriRelazioneSanitaria(*azienda, {}, l, *contesto);
    }
    // Takes the first text of each recorded call except the plain updates. A call without texts
    // adds an empty string, since value(0) does not fail on an empty list.
    static QStringList Didascalie(const test::RegistratoreAvanzamento &r)
    {
        QStringList d;
        for (const auto &c : r.Chiamate())
            if (c.operazione != test::RegistratoreAvanzamento::Operazione::Aggiorna)
                d << c.testi.value(0);
        return d;
    }
    std::unique_ptr<records::TR_Azienda> azienda;
};

TEST_F(SegnalibriRelazione, GoldenListWithTheOptions)
{
    SalvaOpzioni();
    // Has to exist before the list is made: it is not passed to it, yet it records the calls.
    test::RegistratoreAvanzamento avanzamento;
    core::ListaValori l;
    const core::Esito e = Popola(l);
    ASSERT_TRUE(e) << e.messaggio.toStdString() << e.dettagli.toStdString();
    ConfrontaAttese(u"segnalibri_relazione_sanitaria.txt"_qs, Righe(l));
    EXPECT_FALSE(avanzamento.Aperto());
    const QStringList d = Didascalie(avanzamento);
    // Makes the accesses below valid: the second caption and the last two are read by position.
    ASSERT_GE(d.size(), 3);
    EXPECT_EQ(d.first(), u"Inizio elaborazione"_qs);
    EXPECT_EQ(d[1], u"Elaborazione dati intestazione"_qs);
    EXPECT_EQ(d.mid(d.size() - 2), (QStringList{u"Elaborazione segnalibri"_qs, QString()}));
    // These captions are checked for presence, not for order.
    for (const char16_t *attesa : {u"Elaborazione dati azienda", u"Elaborazione dipendenti attivi",
                                   u"Elaborazione accertamenti sanitari", u"Elaborazione ASP", u"Elaborazione Patologie",
                                   u"Elaborazione malattie professionali", u"Elaborazione vaccinazioni"})
        EXPECT_TRUE(d.contains(QString::fromUtf16(attesa))) << QString::fromUtf16(attesa).toStdString();
}

TEST_F(SegnalibriRelazione, StandardTextsVariant)
{
    SalvaOpzioni();
    core::ListaValori senza;
    ASSERT_TRUE(Popola(senza));
    // The setting changes between the two lists while the data stay the same, so any difference
    // comes from the variant. Two keys may differ, and the loop at the end compares all the
    // others.
    ScriviTitolare({{u"VarianteRelazioneTestiStandard"_qs, u"true"_qs}});
    core::ListaValori con;
    ASSERT_TRUE(Popola(con));
    EXPECT_EQ(Chiavi(con), Chiavi(senza));
    EXPECT_TRUE(senza.Valore(u"introduzione"_qs).isEmpty());
    EXPECT_TRUE(senza.Valore(u"comunicazioniAllAzienda"_qs).isEmpty());
    EXPECT_TRUE(con.Valore(u"introduzione"_qs).startsWith(u"Nel periodo dal 01/01/2025 al 31/12/2025 sono stati"_qs));
    EXPECT_TRUE(con.Valore(u"comunicazioniAllAzienda"_qs).endsWith(u"mezzi di protezione personale.\r\n"_qs));
    for (const auto &riga : senza) {
        if (riga.nome != u"introduzione"_qs && riga.nome != u"comunicazioniAllAzienda"_qs) {
            EXPECT_EQ(con.Valore(riga.nome), riga.valore) << riga.nome.toStdString();
        }
    }
}

TEST_F(SegnalibriRelazione, RefusalsAndFailuresAddNoKeyAndCloseTheDisplay)
{
    // The order of the cases matters: the first needs an archive without options, and the second
    // saves a row that stays. The second also leaves the message empty, which means it is not
    // compared.
    struct {
        const char *caso;
        QString prima;
        QString messaggio;
    } const casi[] = {
        {"no options row", {}, u"Periodo relazione non impostato correttamente."_qs},
        {"a table that cannot be read", u"DROP TABLE VIS_INFORTUNI"_qs, {}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        if (!c.prima.isEmpty()) {
            SalvaOpzioni();
            db()->LiberaIstruzioni();
            t.Esegui(c.prima);
        }
        test::RegistratoreAvanzamento avanzamento;
        core::ListaValori l;
        const core::Esito e = Popola(l);
        EXPECT_FALSE(e);
        if (!c.messaggio.isEmpty()) {
            EXPECT_EQ(e.messaggio, c.messaggio);
        }
        // The second failure comes when options are already valid, so this also rules out a list
        // left half filled.
        EXPECT_TRUE(Righe(l).isEmpty());
        EXPECT_FALSE(avanzamento.Aperto());
        EXPECT_EQ(avanzamento.Conta(test::RegistratoreAvanzamento::Operazione::Chiudi), 1);
    }
}

// Another workstation records a vaccination while the list is being made.
class ScritturaDuranteLaRelazione : public test::RegistratoreAvanzamento
{
public:
    // Keeps a reference, so the connection must outlive this object; the test declares the
    // connection first.
    explicit ScritturaDuranteLaRelazione(core::Database &altra)
        : m_altra(altra)
    { }
    // The base method still records the call. The flag is set before the insert and never cleared,
    // so the row is written once even when a second list shows the same caption.
    void ImpostaTesti(const QString &testo, const QString &conteggio, const QString &tempo) override
    {
        RegistratoreAvanzamento::ImpostaTesti(testo, conteggio, tempo);
        if (testo == u"Elaborazione vaccinazioni"_qs && !m_scritta) {
            m_scritta = true;
            m_altra.Esegui(u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (6, 1, 1, '2025-04-01')"_qs);
        }
    }

private:
    core::Database &m_altra;
    bool m_scritta = false;
};

TEST_F(SegnalibriRelazione, ReadsOneSnapshot)
{
    SalvaOpzioni();
    core::Database altra;
    // A second connection to the same database file, so its write does not pass through the one
    // that makes the list.
    altra.SetDatabaseName(t.Percorso());
    VORKAN_ASSERT_OK(altra.Open());
    ScritturaDuranteLaRelazione avanzamento(altra);
    core::ListaValori l;
    ASSERT_TRUE(Popola(l));
    // The row is written before the list has finished, yet must not appear in it: the list sees
    // the archive as it was when it began.
    EXPECT_FALSE(l.Valore(u"elencoVaccinazioni"_qs).contains(u"MELIS PAOLO - ANTITETANICA"_qs));
    // The second list must show the vaccination. This proves that the write really took place and
    // that the first result was not empty for another reason.
    core::ListaValori dopo;
    ASSERT_TRUE(Popola(dopo));
    EXPECT_TRUE(dopo.Valore(u"elencoVaccinazioni"_qs).contains(u"MELIS PAOLO - ANTITETANICA"_qs));
    altra.Close();
}

} // namespace
