// The dispatcher over every document kind, on the template database: the step each kind
// takes, what it loads, the print it ends in, and the messages of what is missing.
#include "documents/output/stampe/stampadocumento.h"

#include "core/base/codici.h"
#include "core/identity/catalogodocumenti.h"
#include "documents/output/office/excel.h"
#include "documents/output/stampe/stampavisita.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/tests/richiestediprova.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/company/azienda.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QMap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

using namespace vorkan;
using documents::EsameStampa;
using documents::PassoStampa;

namespace {

// The kinds of each print, as the document table gives them.
struct Atteso {
    // The name is kept as a UTF-16 literal, like the one in the routing, and both go through
    // QString::fromUtf16 before they are compared, so a mismatch shows up as text and not as two
    // addresses.
    const char16_t *stampa;
    PassoStampa passo;
    // The kinds that share this print, step and exam table. A print whose kinds differ in one of
    // these takes several rows: StampaPrototipoVisita has one row for the plain visit step and
    // three for the exam step, one for each exam table.
    QList<int> tipi;
    const char16_t *tabella = u""; // the exam row loaded
    // Compared with the same flag of GetInstradamentoStampa; in this table it is set only on rows
    // of the Finestra step, and not on all of those.
    bool tuttiCodici = false;
};

// The expected routing, one row per print, step and table. A kind may stand in one row only, which
// the test checks while it turns the rows into a map. A new kind needs its code here, or the sweep
// over the codes expects it to load nothing.
const QList<Atteso> &Attesi()
{
    using P = PassoStampa;
    // Built at the first call and kept for the whole run, so the reference handed out stays valid.
    static const QList<Atteso> attesi{
        {u"TF_StampaDocumentoGenericoDipendente", P::Finestra, {1}, u"", true},
        {u"TF_StampaRelazione", P::Finestra, {2}},
        {u"TF_StampaProtocollo", P::Finestra, {3}},
        {u"TF_StampaFattura", P::Finestra, {4}},
        {u"TF_StampaAutocertificazioneTitoli", P::Finestra, {7}},
        {u"TF_StampaIdoneita", P::Finestra, {8}, u"", true},
        {u"TF_StampaFrontespizioCartella", P::Finestra, {9}, u"", true},
        {u"TF_StampaCartella", P::Finestra, {10}, u"", true},
        {u"TF_StampaSpirometria", P::Finestra, {11}, u"", true},
        {u"TF_StampaAudiometria", P::Finestra, {12}, u"", true},
        {u"TF_StampaIdoneitaGenerica", P::Finestra, {13}, u"", true},
        {u"TF_StampaCopertinaCartella", P::Finestra, {14}, u"", true},
        {u"TF_ConsCartellaCessazioneIncarico", P::Finestra, {23}, u"", true},
        {u"TF_ConsCartellaCessAttRisRapp", P::Finestra, {24}, u"", true},
        {u"TF_VerbalePrelievoLiquidiBiologici", P::Finestra, {25}, u"", true},
        {u"TF_StampaComunicazioneNonPresentazioneVisitaMedica", P::Finestra, {41}, u"", true},
        {u"StampaIncaricoMedico", P::Azienda, {6}},
        {u"StampaRelazioneSanitaria", P::Azienda, {45}},
        {u"StampaRelazioneSanitariaVelmar", P::Azienda, {47}},
        {u"StampaAvvisoAppuntamentoDottore", P::Azienda, {48}},
        {u"StampaConvocazioneInStudio", P::Azienda, {49}},
        {u"StampaCambioMedico", P::Azienda, {50}},
        {u"StampaPrimoAppuntamentoNuovaAzienda", P::Azienda, {51}},
        {u"StampaAvvisoAppuntamentoInfermiere", P::Azienda, {52}},
        {u"StampaComunicazioneMultipla", P::Azienda, {53}},
        {u"StampaProtocolloSanitarioRsm", P::Azienda, {56}},
        {u"StampaModuloConsegna", P::Azienda, {59}},
        {u"StampaSopralluogo", P::Azienda, {60}},
        {u"StampaProtocolloSanitario", P::Azienda, {61}},
        {u"StampaComunicazioneGenericaAzienda", P::Azienda, {68}},
        {u"StampaAvvisoDipendentiAssenti", P::Azienda, {78}},
        {u"StampaFatturaPrototipo", P::Azienda, {85}},
        {u"StampaDeterminantiSalute", P::Azienda, {96}},
        {u"StampaLavoratoriSensibili", P::Azienda, {100}},
        {u"StampaModuloFirmaRicevutaIdoneita", P::Azienda, {113}},
        {u"StampaComunicazioneMedicoCurante", P::Visita, {18}},
        {u"StampaMaternita", P::Visita, {21, 22, 117}},
        {u"StampaCertificatoMalattiaProfessionale", P::Visita, {28}},
        {u"StampaDenunciaMalattiaProfessionale", P::Visita, {33}},
        {u"StampaCartellaSanitaria", P::Visita, {37}},
        {u"StampaIdoneita", P::Visita, {38, 66, 114}},
        {u"StampaEsamiIntegrativiGiudizio", P::Visita, {42}},
        {u"StampaFrontespizioA3", P::Visita, {43}},
        {u"StampaGiudizioIdoneita", P::Visita, {44}},
        {u"StampaTesserinoAntitetanica", P::Visita, {54}},
        {u"StampaRichiestaEsamiIntegrativi", P::Visita, {57}},
        {u"StampaInformativaFirmaElettronica", P::Visita, {71}},
        {u"StampaCartellaConIdoneita", P::Visita, {72}},
        {u"StampaNonIdoneitaRsm", P::Visita, {73}},
        {u"StampaCartellaConIdoneitaAuditC", P::Visita, {74}},
        {u"StampaInformativaLavoroMinorile", P::Visita, {75}},
        {u"StampaAudiometriaSchedaAudiologica", P::Visita, {82}},
        {u"StampaAddettiEmergenze", P::Visita, {89}},
        {u"StampaPrototipoVisita", P::Visita, {90, 91, 92, 93, 97, 98, 108, 109}},
        {u"StampaIdoneitaProroga", P::Visita, {103}},
        {u"StampaCartellaRadiazioniIonizzanti", P::Visita, {118}},
        {u"StampaTitmus", P::VisitaEsame, {19}, u"VIS_TITMUS"},
        {u"StampaTestDroghe", P::VisitaEsame, {20}, u"VIS_TEST_DROGHE"},
        {u"StampaAudit", P::VisitaEsame, {29, 30}, u"VIS_AUDIT"},
        {u"StampaVisitaSostanzeStupefacenti", P::VisitaEsame, {35}, u"VIS_VM_DROGHE"},
        {u"StampaQuestionarioDisturbiNasali", P::VisitaEsame, {36}, u"VIS_DIS_NAS"},
        {u"StampaVisiotest", P::VisitaEsame, {55}, u"VIS_VISIOTEST"},
        {u"StampaQuestionarioVdt", P::VisitaEsame, {63, 80}, u"VIS_QUE_VDT"},
        {u"StampaRachide", P::VisitaEsame, {67, 95}, u"VIS_RACHIDE"},
        {u"StampaVerbalePrelievoConsenso", P::VisitaEsame, {69}, u"VIS_TEST_DROGHE"},
        {u"StampaQuestionarioArtiSuperiori", P::VisitaEsame, {70}, u"VIS_ART_SUP"},
        {u"StampaQuestionarioAge", P::VisitaEsame, {81}, u"VIS_QUE_AGE"},
        {u"StampaVestibolare", P::VisitaEsame, {83}, u"VIS_VEST"},
        {u"StampaQuestionarioLavoroNotturno", P::VisitaEsame, {86}, u"VIS_QUE_NOT"},
        {u"StampaQuestionarioMuscoloScheletrico", P::VisitaEsame, {87}, u"VIS_QUE_MUS_SCH"},
        {u"StampaPrototipoVisita", P::VisitaEsame, {99}, u"VIS_TEST_DROGHE"},
        {u"StampaPrototipoVisita", P::VisitaEsame, {101, 102}, u"VIS_COVID"},
        {u"StampaPrototipoVisita", P::VisitaEsame, {110, 111}, u"VIS_TOX_ALC"},
        {u"StampaElencoDipendenti", P::Elenco, {15, 16, 34}},
        {u"StampaElencoAziende", P::Elenco, {26, 27}},
        {u"EsportaElencoSpirometrie", P::Elenco, {46}},
        {u"StampaMultiplaCertificati", P::MultiplaModelli, {39, 40, 65, 88, 115}},
        {u"StampaMultiplaPrivacy", P::MultiplaModelli, {94}},
        {u"StampaMultiplaCartelleRtf", P::MultiplaRtf, {31, 32, 62}},
        {u"StampaMultiplaEsami", P::MultiplaEsami, {104, 105, 106, 107}},
        {u"StampaOrganigramma", P::Diretta, {17}},
        {u"StampaElencoAccertamenti", P::Diretta, {58}},
        {u"StampaElencoVaccinazioniAntitetanica", P::Diretta, {64}},
        {u"ConvertiDocumentiInPdf", P::Diretta, {76}},
        {u"ApriElencoDipendenti", P::Diretta, {77}},
        {u"StampaElencoVaccinazioni", P::Diretta, {79}},
        {u"StampaPrototipoDipendente", P::Diretta, {112}},
    };
    return attesi;
}

// What the kind's step hands its print, in the terms the cases compare.
struct Caricata {
    // Plain copies, since the loaded records belong to the StampaCaricata that Carica frees on
    // return. Keeping the DatiStampa itself would leave its pointers dangling.
    QString stampa;
    PassoStampa passo = PassoStampa::Nessuno;
    int azienda = 0;      // the loaded company's code
    int visita = 0;       // the loaded visit's code
    QString tabellaEsame; // the loaded exam row's table
    documents::RichiestaStampaDocumento richiesta;
};

// The step of the request; nullopt when it ends before a print.
std::optional<Caricata> Carica(const documents::RichiestaStampaDocumento &r)
{
    // This only loads: the print is neither checked for availability nor run, so kinds whose print
    // is not installed can be tried too. A null result covers a kind without a step, a missing
    // record and a cancelled question alike; the messages tell them apart.
    const std::unique_ptr<documents::StampaCaricata> c = documents::CaricaStampa(r);
    if (!c)
        return std::nullopt;
    const documents::DatiStampa &d = c->dati;
    // The data must point at the request held beside it in the loaded object, not at the caller's
    // r, which may be gone by the time a print reads it.
    EXPECT_EQ(d.richiesta, &c->richiesta);
    Caricata s;
    s.stampa = QString::fromUtf16(d.instradamento.stampa);
    s.passo = d.instradamento.passo;
    // A step leaves null the records it does not load. They become 0 here, which no row of the
    // test archive uses as a code, so 0 means "not loaded".
    s.azienda = d.azienda ? d.azienda->GetCOD_AZI() : 0;
    s.visita = d.visita ? d.visita->GetCOD_VIS() : 0;
    s.tabellaEsame = d.esame ? d.esame->GetTabella() : QString();
    s.richiesta = *d.richiesta;
    return s;
}

// Company 1, employee 10 and visit 100 with one row in each exam table; visit 101 has none.
class Dispatcher : public test::ProvaSuArchivio
{
protected:
    Dispatcher()
    {
        // The shared rows come first: visit 101, inserted next, belongs to the same company 1 and
        // employee 10.
        t.Esegui(test::kArchivioStampe);
        // A visit that exists but gets no exam rows, which lets a case tell a missing exam row
        // from a missing visit.
        t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, DAT_VIS, TIP_VIS) VALUES (101, 1, 10, '2024-04-05', 2)"_qs);
        for (const char *tabella : {"VIS_TITMUS", "VIS_TEST_DROGHE", "VIS_AUDIT", "VIS_VM_DROGHE", "VIS_DIS_NAS",
                                    "VIS_VISIOTEST", "VIS_QUE_VDT", "VIS_RACHIDE", "VIS_ART_SUP", "VIS_QUE_AGE",
                                    "VIS_VEST", "VIS_QUE_NOT", "VIS_QUE_MUS_SCH", "VIS_COVID", "VIS_TOX_ALC"})
            t.Esegui(u"INSERT INTO %1 (COD_VIS, COD_AZI) VALUES (100, 1)"_qs.arg(QLatin1StringView(tabella)));
    }
    static documents::RichiestaStampaDocumento Richiesta(int tipo, int azienda = 1, int visita = 100)
    {
        // Department 3 and employee 10 come from the shared helper; only the kind, the company and
        // the visit vary between cases.
        documents::RichiestaStampaDocumento r = test::RichiestaDiProva(tipo, azienda, visita);
        // Code 60 asks no date when it is given one.
        r.dataSopralluogo = QDateTime(QDate(2024, 5, 6), QTime());
        return r;
    }

    // Collects the messages raised during a test. Tests that go through several kinds clear it
    // between them, so that a message is charged to the kind that raised it.
    test::RegistratoreMessaggi messaggi;
};

// Sweeps the codes 0 to 255, well past the highest one in the table, 118, so that unknown codes
// are checked as well: they must load nothing and stay silent.
TEST_F(Dispatcher, EveryKindTakesItsStepToItsPrint)
{
    // The table turned round, from print to kinds into kind to row, so that each code of the sweep
    // finds its expectation directly.
    QMap<int, Atteso> perTipo;
    for (const Atteso &a : Attesi())
        for (int tipo : a.tipi) {
            // A kind listed twice would have its first row overwritten by the insert below and
            // never tested.
            EXPECT_FALSE(perTipo.contains(tipo)) << tipo;
            perTipo.insert(tipo, a);
        }
    for (int tipo = 0; tipo <= 255; ++tipo) {
        SCOPED_TRACE(tipo);
        const std::optional<Caricata> caricata = Carica(Richiesta(tipo));
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        // Cleared even after a failure, so one noisy kind does not make all the following ones
        // fail.
        messaggi.Pulisci();
        const auto atteso = perTipo.constFind(tipo);
        // Codes such as 0, 5, 84, 116 and 119 to 255 have no row: no load is expected, and the
        // check above has already made sure that nothing was said.
        if (atteso == perTipo.cend()) {
            EXPECT_FALSE(caricata);
            continue;
        }
        // Fatal, because the optional is dereferenced next; a failure here ends the sweep at this
        // kind.
        ASSERT_TRUE(caricata);
        const Caricata &s = *caricata;
        EXPECT_EQ(s.stampa, QString::fromUtf16(atteso->stampa));
        EXPECT_EQ(s.passo, atteso->passo);
        EXPECT_EQ(documents::GetInstradamentoStampa(tipo).tuttiCodici, atteso->tuttiCodici);
        // Only the company step hands over a company. The visit steps leave it null even though
        // the visit belongs to company 1: kind 6 gives company 1 and visit 0, kind 19 gives
        // company 0, visit 100 and the table VIS_TITMUS.
        const bool azienda = atteso->passo == PassoStampa::Azienda;
        const bool visita = atteso->passo == PassoStampa::Visita || atteso->passo == PassoStampa::VisitaEsame;
        EXPECT_EQ(s.azienda, azienda ? 1 : 0);
        EXPECT_EQ(s.visita, visita ? 100 : 0);
        EXPECT_EQ(s.tabellaEsame, QString::fromUtf16(atteso->tabella));
        // The request reaches the print as the caller made it.
        EXPECT_EQ(s.richiesta.tipo, tipo);
        // Checked for every step, also those that load no record, since such prints have only the
        // request to tell them the selection.
        EXPECT_EQ(s.richiesta.reparto, 3);
        EXPECT_EQ(s.richiesta.dipendente, 10);
    }
    // Every kind of the catalogue but those printed elsewhere has a step.
    for (int tipo = 1; tipo <= core::NumeroTipiDocumento; ++tipo)
        EXPECT_EQ(perTipo.contains(tipo), tipo != 5 && tipo != 84 && tipo != 116) << tipo;
}

// Each case asks for a record that is not there and expects no load and a single error message.
TEST_F(Dispatcher, MissingRecordsShowTheirKindsMessage)
{
    // The messages are compared whole, so the final full stop counts: kinds 6, 21, 22 and 117 have
    // it, the others do not. A code of 0 is treated like a code that is not found.
    const struct {
        int tipo;
        int azienda;
        int visita;
        // The expected text depends on the kind; a visit without its exam row gets the same words
        // as a visit that does not exist.
        const char16_t *messaggio;
    } casi[] = {
        {6, 99, 100, u"Azienda non trovata in archivio."},
        {6, 0, 100, u"Azienda non trovata in archivio."},
        {56, 99, 100, u"Azienda non trovata in archivio"},
        {60, 99, 100, u"Azienda non trovata in archivio"},
        {78, 99, 100, u"Azienda non trovata in archivio"},
        {18, 1, 999, u"Visita non trovata in archivio"},
        {18, 1, 0, u"Visita non trovata in archivio"},
        {18, 2, 100, u"Visita non trovata in archivio"}, // the visit of another company
        {21, 1, 999, u"Visita non trovata in archivio."},
        {22, 1, 0, u"Visita non trovata in archivio."},
        {117, 1, 999, u"Visita non trovata in archivio."},
        {19, 1, 999, u"Visita non trovata in archivio"},
        {19, 1, 101, u"Visita non trovata in archivio"}, // the visit without its exam row
        {110, 1, 101, u"Visita non trovata in archivio"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        messaggi.Pulisci();
        EXPECT_FALSE(Carica(Richiesta(c.tipo, c.azienda, c.visita)));
        // Exactly one message, so a step that fails must not go on to a second lookup and complain
        // again. Fatal, because first() needs a list that is not empty.
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_EQ(messaggi.Messaggi().first().testo, QString::fromUtf16(c.messaggio));
        EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Errore);
    }
}

// Goes through StampaDocumento, which checks availability, and not through Carica, which would
// load these kinds without a word.
TEST_F(Dispatcher, APrintStillToComeSaysSoBeforeAnyLoad)
{
    // The grid health report, the determinants report and the invoices before their steps
    // are installed: not even the missing company is looked for.
    for (const int tipo : {45, 96, 4, 85}) {
        SCOPED_TRACE(tipo);
        messaggi.Pulisci();
        EXPECT_FALSE(documents::StampaDisponibile(tipo));
        // Company 99 does not exist. Were the load tried first, kinds 45, 85 and 96 would report
        // the missing company instead of the unavailable function.
        documents::StampaDocumento(Richiesta(tipo, 99));
        // Comparing with a list of one item also rules out any further message.
        EXPECT_EQ(messaggi.Testi(), QStringList{core::MessaggioFunzioneNonDisponibile});
    }
    // A kind without an action stays silent.
    messaggi.Pulisci();
    // Kind 84 has no row in the table, so even the message about an unavailable function would be
    // wrong here.
    documents::StampaDocumento(Richiesta(84));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

// Follows a visit window's request through its conversion into the dispatcher's own request and
// then through the load.
TEST_F(Dispatcher, TheVisitWindowsRequestReachesThePrintWhole)
{
    documents::StampaDocumentiVisitaDispatcher visita;
    forms::RichiestaStampaVisita v;
    // Never shown: only its address matters, which must come out as the owner of the request.
    QWidget finestra;
    v.finestra = &finestra;
    // The window's print number becomes the request's kind: 19 leads to StampaTitmus and loads the
    // VIS_TITMUS row of visit 100.
    v.stampa = 19;
    v.visitaMedica = true;
    v.visita = 100;
    v.dipendente = 10;
    v.reparto = 3;
    v.azienda = 1;
    const std::optional<Caricata> caricata = Carica(documents::RichiestaDellaVisita(v));
    ASSERT_TRUE(caricata);
    const Caricata &s = *caricata;
    EXPECT_EQ(s.stampa, u"StampaTitmus"_qs);
    EXPECT_EQ(s.tabellaEsame, u"VIS_TITMUS"_qs);
    EXPECT_EQ(s.richiesta.proprietario, &finestra);
    EXPECT_EQ(s.richiesta.azienda, 1);
    EXPECT_EQ(s.richiesta.reparto, 3);
    EXPECT_EQ(s.richiesta.dipendente, 10);
    EXPECT_EQ(s.richiesta.visita, 100);
    // Kind 0 prints nothing and says nothing.
    v.stampa = 0;
    EXPECT_FALSE(Carica(documents::RichiestaDellaVisita(v)));
    // A window opened by kind 0 would block the test in its own event loop, so it is reported by
    // class name and closed.
    const auto finestre = test::QuandoModale([](QWidget *w) {
        ADD_FAILURE() << w->metaObject()->className();
        w->close();
    });
    // This time the whole path of the visit window is run, not just the load, to show that kind 0
    // also ends quietly there.
    visita.StampaDocumento(v);
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

// Kind 60 is the one that needs a date. The same request is loaded twice, first with the date and
// then without.
TEST_F(Dispatcher, TheInspectionAsksItsDateOnlyWhenNoneIsGiven)
{
    // Counts the date windows that open: it must still be 0 after the first load and 1 after the
    // second.
    int richieste = 0;
    const auto timer = test::QuandoModale([&richieste](QWidget *w) {
        ++richieste;
        EXPECT_EQ(w->windowTitle(), u"Data sopralluogo"_qs);
        // Closing the window without confirming stands for the user's cancel.
        w->close();
    });
    documents::RichiestaStampaDocumento r = Richiesta(60);
    const std::optional<Caricata> data = Carica(r);
    EXPECT_EQ(richieste, 0);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->richiesta.dataSopralluogo, r.dataSopralluogo);
    // Without a date it is asked; cancelled, nothing is printed.
    r.dataSopralluogo = {};
    // Company 1 exists, so the null result comes from the cancelled question and not from a
    // missing record; a cancel is no error and leaves no message.
    EXPECT_FALSE(Carica(r));
    EXPECT_EQ(richieste, 1);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST(AttesaScaduta, MoreThanFiveWholeSeconds)
{
    const QDateTime inizio(QDate(2024, 1, 1), QTime(10, 0));
    EXPECT_FALSE(documents::AttesaScaduta(inizio, inizio.addMSecs(5000)));
    // Fractions are cut off before the comparison: 5999 ms count as 5 whole seconds, which is not
    // more than 5, while 6 seconds are.
    EXPECT_FALSE(documents::AttesaScaduta(inizio, inizio.addMSecs(5999)));
    EXPECT_TRUE(documents::AttesaScaduta(inizio, inizio.addSecs(6)));
    // A minute and a bit is still past the wait, not 5 seconds into a new minute.
    EXPECT_TRUE(documents::AttesaScaduta(inizio, inizio.addSecs(65)));
}

// One document and the table only it reads, with what makes it read that table: rows of
// the archive, an installation option, the protocol from the last visit. The message names
// the statement's table, which is another when the dropped one is joined to it.
struct LetturaFallita {
    // Used only to name the case in the test output; the table is checked by the other fields.
    const char *documento;
    int tipo;
    // Dropped between the two prints of the test, so the first print must work with it and the
    // second must fail because of it.
    QString tabella;
    // SQL run before the first print; empty when the archive already leads the document to the
    // table.
    QString prepara = {};
    // Name of an option written as "true" before printing; empty when the document reads the table
    // without one.
    QString variante = {};
    bool protocolloDaUltimaVisita = false;
    // The table the message must name first, where that is not the dropped one. Empty means they
    // are the same.
    QString lettura = {};
};

// GoogleTest finds this operator through the argument's type and uses it to print the parameter;
// without it the struct would be shown as raw bytes.
std::ostream &operator<<(std::ostream &o, const LetturaFallita &c) { return o << c.documento; }

const QList<LetturaFallita> &CasiLettureFallite()
{
    // Kind 38 appears twice because the certificate reads two of these tables, the second only
    // with the option on and a vaccination present. For the employee list DIP_STORICO is dropped,
    // but the failing statement is reported under DIPENDENTI.
    static const QList<LetturaFallita> casi{
        {"fitness certificate", 38, u"VIS_RISCHI"_qs},
        {"tetanus date of the fitness certificate", 38, u"VIS_VACCINAZIONI"_qs,
         u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9200, '%1', 1, 'Antitetanica', 'S');\n"
         "INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC) VALUES (110, 7, 1, '03/10/2024');"_qs.arg(
             core::NomeTipoTabella(core::TipoTabella::Vaccinazione)),
         u"VarianteDataAntitetanica"_qs},
        {"protocol of the last visit", 56, u"VIS_PRG_SRV_SAN"_qs,
         u"UPDATE DIPENDENTI SET SOR_SAN = 'S' WHERE COD_DIP = 50"_qs, {}, true},
        {"spirometry sheet", 46, u"VIS_SPIRO"_qs},
        {"company's employee list", 15, u"DIP_STORICO"_qs, {}, {}, false, u"DIPENDENTI"_qs},
    };
    return casi;
}

// The prints of this version on the composer's archive, each document with a table that
// only it reads dropped: the provider takes the failed read for an empty answer, and
// still no file is written and nothing shown but the message naming the table.
class LettureFallite : public test::ArchivioModelli, public ::testing::WithParamInterface<LetturaFallita>
{
protected:
    void SetUp() override
    {
        // The base prepares the archive and the template folder, so it has to run before the rows
        // and templates are added.
        ArchivioModelli::SetUp();
        records::RegistraModuliEsami();
        // Visit 140 gives the spirometry export of kind 46 a row to list, so that its first print
        // has something to write.
        t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (140, 7, 50, 2, '02/01/2025');\n"
                 "INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FEV1_M, M_FVC_M) VALUES (140, 7, '3,00', '4,00');\n"_qs);
        Modello(u"idoneita.docx"_qs, u"certificato_idoneita"_qs);
        Modello(u"protocollo56.docx"_qs, u"protocollo sanitario rsm"_qs);
        Modello(u"lettera.docx"_qs, u"documento_base"_qs);
        documents::TExcel x;
        // A fatal failure in SetUp keeps the test body from running, so a workbook that cannot be
        // created is not mistaken for a print that wrote nothing.
        ASSERT_TRUE(x.CreaNuovo());
        ASSERT_TRUE(x.SalvaConNome(core::GetCartellaPrototipi() + u"elenco spirometrie.xlsx"_qs));
    }
    // The files the prints write: into the save dialog's folder, or the lists' own.
    QStringList Scritti() const
    {
        // The result may mix names relative to the save dialog's folder with the full paths of the
        // two lists below; whoever deletes them has to tell the two apart.
        QStringList scritti = FileUscita();
        for (const QString &f : {foglio, elenco})
            if (QFileInfo::exists(f))
                scritti << f;
        return scritti;
    }
    // Same file name as the workbook saved in SetUp, but in the temporary folder: that one is the
    // template, this one the result.
    const QString foglio = core::GetCartellaTemp() + u"elenco spirometrie.xlsx"_qs;
    const QString elenco = core::GetCartellaTemp() + u"Elenco dipendenti.PDF"_qs;
    // Records the files handed over for opening. A document is shown either this way or in the
    // preview, so the test adds up the two.
    test::RegistratoreAperture aperture;
};

// Prints the same request twice, before and after the table is dropped. The first print proves
// that the document can be made at all; without it, a second one that writes nothing would prove
// little.
TEST_P(LettureFallite, ADocumentWhoseReadFailedIsNeitherWrittenNorShown)
{
    const LetturaFallita &c = GetParam();
    if (!c.prepara.isEmpty())
        t.Esegui(c.prepara);
    if (!c.variante.isEmpty())
        ScriviTitolare({{c.variante, u"true"_qs}});
    dialogo.opzioni.protocolloDaUltimaVisita = c.protocolloDaUltimaVisita;
    // The employee list asks its output, a PDF, then its filter, which cancelled prints
    // with the stored choices.
    const auto risposte = test::QuandoModale([](QWidget *w) {
        // The cancel button is looked for first: a window that has it is the filter, and any other
        // window gets its visible PDF button clicked.
        if (auto *annulla = w->findChild<QToolButton *>(u"PSB_Annulla"_qs)) {
            annulla->click();
            return;
        }
        for (QToolButton *b : w->findChildren<QToolButton *>())
            if (b->text() == u"&PDF"_qs && b->isVisible())
                b->click();
    });
    // These two have fixed names in the temporary folder, so a file left by an earlier run would
    // be counted as written by this one.
    for (const QString &f : {foglio, elenco})
        QFile::remove(f);
    // Company 7 and visit 120 are passed in, while the employee and department set by the helper,
    // 10 and 3, are replaced below to suit this archive.
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(c.tipo, 7, 120);
    r.dipendente = 50;
    r.reparto = 0;
    // With every table there the document is made and shown.
    documents::StampaDocumento(r);
    // One document shown in one place: a preview and an opened file together would make 2 and
    // fail.
    EXPECT_EQ(anteprima.anteprime.size() + aperture.Percorsi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    const QStringList scritti = Scritti();
    EXPECT_EQ(scritti.size(), 1) << scritti.join(u'|').toStdString();
    // The files of the first print must go, or the check after the second print would find them
    // and take them for new ones.
    for (const QString &f : scritti)
        QFile::remove(QFileInfo(f).isAbsolute() ? f : dialogo.cartella + f);
    anteprima.anteprime.clear();
    // The recorded openings are not cleared, so their number is kept and must not have grown after
    // the second print.
    const qsizetype aperti = aperture.Percorsi().size();
    messaggi.Pulisci();

    t.Esegui(u"DROP TABLE "_qs + c.tabella);
    documents::StampaDocumento(r);
    EXPECT_TRUE(Scritti().isEmpty()) << Scritti().join(u'|').toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
    EXPECT_EQ(aperture.Percorsi().size(), aperti);
    // Only the start is fixed, up to the colon; the rest is free but must contain the dropped
    // table. For kind 15 the text starts with the table DIPENDENTI and has to mention DIP_STORICO
    // further on.
    const QString atteso = u"Documento non generato. Impossibile leggere la tabella "_qs
        + (c.lettura.isEmpty() ? c.tabella : c.lettura) + u": "_qs;
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_TRUE(messaggi.Testi().front().startsWith(atteso)) << messaggi.Testi().front().toStdString();
    EXPECT_TRUE(messaggi.Testi().front().contains(c.tabella)) << messaggi.Testi().front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Documenti, LettureFallite, ::testing::ValuesIn(CasiLettureFallite()),
                         [](const ::testing::TestParamInfo<LetturaFallita> &i) {
                             // Test names allow only letters, digits and underscores here, which
                             // rules out the case's description. The index keeps the two cases of
                             // kind 38 apart: T38_0 and T38_1.
                             return "T" + std::to_string(i.param.tipo) + "_" + std::to_string(i.index);
                         });

// The fitness certificate of a visit whose employee, then whose company, is not in the
// archive: no file, no preview, the visit's text told.
class CertificatoSenzaLavoratore : public LettureFallite
{ };

// A plain TEST_F on a fixture that derives from the parameterised one: it reuses its SetUp, which
// does not read the parameter, and must not call GetParam, since there is none.
TEST_F(CertificatoSenzaLavoratore, IsNeitherWrittenNorShown)
{
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(38, 7, 120);
    // The request names an existing employee throughout, so in the first round the refusal has to
    // come from the employee stored in the visit's row.
    r.dipendente = 50;
    r.reparto = 0;
    // One cause per round: first the visit points to employee 999, then the employee is back in
    // place and the company is deleted.
    for (const QString &cancella : {u"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS = 120"_qs,
                                    u"DELETE FROM AZ_STABILIMENTI; DELETE FROM REPARTI; DELETE FROM AZIENDE"_qs}) {
        SCOPED_TRACE(cancella.toStdString());
        t.Esegui(cancella);
        documents::StampaDocumento(r);
        EXPECT_TRUE(FileUscita().isEmpty()) << FileUscita().join(u'|').toStdString();
        EXPECT_TRUE(anteprima.anteprime.isEmpty());
        EXPECT_TRUE(aperture.Percorsi().isEmpty());
        // The programme's warnings may come before; the refusal is told last.
        ASSERT_FALSE(messaggi.Testi().isEmpty());
        // Both rounds end in the same text, which names the visit and leaves open which of the two
        // is missing.
        EXPECT_EQ(messaggi.Testi().back(), u"Documento non generato. Dipendente o azienda della visita 120 non trovati."_qs);
        messaggi.Pulisci();
        // Gives the visit its employee back, so that the second round can fail only through the
        // deleted company.
        t.Esegui(u"UPDATE VISITE SET COD_DIP = 50 WHERE COD_VIS = 120"_qs);
    }
}

} // namespace
