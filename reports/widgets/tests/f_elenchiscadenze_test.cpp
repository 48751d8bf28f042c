#include "reports/widgets/f_ricercadipendentiidoneitasospese.h"
#include "reports/widgets/f_scadenzaservizi.h"
#include "reports/widgets/f_scadenzeprimosoccorso.h"
#include "reports/widgets/f_scadenzesopralluoghi.h"
#include "reports/widgets/f_scadenzevaccinazioni.h"

#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/griglieufficio.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// Stands in for the office layer's grid exports and the document preview while alive.
class UfficioElenchi : public core::GriglieUfficio, public core::ConsegnaDocumenti
{
public:
    // One recorded export. The overrides below fill it by position, so the order of the fields
    // matters: a field added in the middle would shift the values after it.
    struct Esportazione {
        QString formato;
        QString destinazione;
        // Stays -1 for Excel, whose export call carries no orientation.
        int orientamento = -1;
        QList<QStringList> testi;
        QList<int> colonneTesto;
        int larghezzaPrimaCella = 1; // the columns the first data cell spans
    };
    // One object plays both roles, so it registers twice: once to receive the grids, once to
    // receive the preview that follows.
    UfficioElenchi()
    {
        core::RegistraGriglieUfficio(this);
        core::RegistraConsegnaDocumenti(this);
    }
    // Withdraws both registrations, so that code running after the test doesn't reach a destroyed
    // object.
    ~UfficioElenchi() override
    {
        core::RegistraGriglieUfficio(nullptr);
        core::RegistraConsegnaDocumenti(nullptr);
    }
    // Reports success without writing a file. The flag and the callback are ignored; the text
    // columns are kept because they are what differs between the windows.
    bool EsportaGrigliaExcel(const QAbstractItemModel &g, const QList<int> &colonne, const QString &file, bool,
                             const std::function<QString()> &) override
    {
        esportazioni.append({u"xlsx"_qs, file, -1, documents::TestiGriglia(g), colonne});
        return true;
    }
    // An ordinary first cell has no span value, which reads as 0 and is raised to 1; a heading
    // cell merged over ten columns records 10. The default-constructed result counts as success,
    // so the caller goes on to the preview.
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &g, const QString &destinazione, int orientamento) override
    {
        esportazioni.append({u"docx"_qs, destinazione, orientamento, documents::TestiGriglia(g), {},
                             qMax(1, g.index(0, 0).data(services::RuoloUnione).toInt())});
        return {};
    }
    // The destination comes by reference and is left as it was, so the path previewed afterwards
    // can be compared with the one recorded here.
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &g, QString &destinazione, int orientamento) override
    {
        esportazioni.append({u"odt"_qs, destinazione, orientamento, documents::TestiGriglia(g), {}});
        return {};
    }
    core::Esito GeneraDocWord_Da_Memo(const QString &, const QString &, int) override { return {}; }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &, int) override { return {}; }
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        anteprime.append(percorso);
    }
    void StampaFileDocumento(const QString &) override { }

    QList<Esportazione> esportazioni;
    QStringList anteprime;
};

// Two companies in each list, ZETA's rows entered first; nothing falls due in 2040.
const QString kArchivioElenchi = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'SERVIZIO AZIENDA', 'IDONEITA'' DIPENDENTE', 'STATO DEL DIPENDENTE');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (43001, 'ESAMI', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (43002, 'SERVIZIO AZIENDA', 1, 'DVR', 'S');
DELETE FROM TABELLE WHERE TABELLA = 'VACCINAZIONI';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (43003, 'VACCINAZIONI', 1, 'Antitetanica', 'S');
INSERT INTO VAC_SCADENZE (PRIORITA, COD_VAC, GG_SCAD) VALUES (1, 1, 365);
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'ZETA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'ALFA', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'CAGLIARI', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 2, 'Sede', 'NUORO', 'NU');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (1, '2025-01-10', 1, '2026-01-10');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, DAT_SCA) VALUES (2, '2025-02-10', 2, '2026-02-10');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA) VALUES (1, 1, '2025-01-10', '2026-01-10');
INSERT INTO AZ_SERVIZI (COD_AZI, COD_SER, DAT_SER, DAT_SCA) VALUES (2, 1, '2025-02-10', '2026-02-10');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, ATTIVO) VALUES (1, 'PR', 'MELIS', '2023-01-10', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, ATTIVO) VALUES (2, 'PR', 'PIRAS', '2023-02-10', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, DT_INIT, ATTIVO) VALUES (2, 'SL', 'SANNA', '2023-02-10', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (1, 1, 'MELIS');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (2, 2, 'PIRAS');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, APE_CHI, DES_MAC) VALUES (1, 1, 1, 1, '2025-01-10', 'A', 'Esami');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, APE_CHI, DES_MAC) VALUES (2, 2, 2, 1, '2025-02-10', 'A', 'Esami');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (1, 1, 1, '2025-01-10', '2026-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA, NOT_VAC) VALUES (2, 2, 1, '2025-02-10', '2026-02-10', 'richiamo');
)SQL"_qs;

// Googletest builds a new fixture for each test, so the recorders start empty and the settings
// changed by one test don't carry over to the next.
class FinestreElenchi : public test::ProvaSuArchivio
{
protected:
    // The script first deletes the lookup rows it is about to define, so the codes used by the
    // visits, services and vaccinations have only the descriptions given here.
    void SetUp() override { t.Esegui(kArchivioElenchi); }

    test::PersonalizzazioniDiProva impostazioni;
    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAvanzamento avanzamento;
    // Declared last, so it is registered after the recorders exist and withdrawn before they are
    // destroyed.
    UfficioElenchi ufficio;
};

// Matches on both type and object name and gives null when either differs. Asking for a base class
// such as QAbstractButton also finds the check boxes, whatever their concrete class.
template<class T> T *Figlio(QWidget &w, const char *nome) { return w.findChild<T *>(QString::fromLatin1(nome)); }

// Sets both ends of the period at once. A null pointer becomes an invalid QDate, which stands for
// an empty field, so passing "01/01/2026" and nullptr leaves only the start date set.
void PeriodoElenco(QWidget &w, const char *da, const char *a)
{
    const auto data = [](const char *t) { return t ? QDate::fromString(QString::fromLatin1(t), u"dd/MM/yyyy"_qs) : QDate(); };
    Figlio<core::TML_DTEdit>(w, "MLDTE_DaDataVis")->ImpostaData(data(da));
    Figlio<core::TML_DTEdit>(w, "MLDTE_ADataVis")->ImpostaData(data(a));
}

// Runs the same script over every window in the table: caption, incomplete period, empty period, a
// search with two results, then the exports. A new window joins the pattern by adding a row.
TEST_F(FinestreElenchi, TheDeadlineListPattern)
{
    struct Finestra {
        const char *nome;
        std::function<std::unique_ptr<TF_ElencoScadenze>(core::Database *)> crea;
        QString didascalia, titolo;
        // Object names of the buttons, which differ between windows. A null excel means that the
        // window must have no Excel button at all.
        const char *elabora, *word, *excel;
        // The column indexes the window must pass to the Excel export as text columns.
        QList<int> colonneExcel;
        QString vuoto;
        // False for the open visits, which are searched without dates; the steps on incomplete and
        // empty periods are skipped.
        bool conPeriodo;
    };
    const Finestra finestre[] = {
        {"vaccinazioni", [](core::Database *db) { return std::make_unique<TF_ScadenzeVaccinazioni>(nullptr, db); },
         u"Controllo scadenza vaccinazioni"_qs, u"Elenco vaccinazioni in scadenza"_qs, "PSB_Elabora",
         "PSB_ApriInWord", "PSB_Excel", {4, 6},
         u"Non sono state trovate vaccinazioni in scadenza nel periodo impostato."_qs, true},
        {"sopralluoghi", [](core::Database *db) { return std::make_unique<TF_ScadenzeSopralluoghi>(nullptr, db); },
         u"Controllo scadenza sopralluoghi"_qs, u"Elenco sopralluoghi in scadenza"_qs, "PSB_Elabora",
         "PSB_ApriInWord", nullptr, {}, u"Non sono state trovati sopralluoghi in scadenza nel periodo impostato."_qs,
         true},
        {"primo soccorso", [](core::Database *db) { return std::make_unique<TF_ScadenzePrimoSoccorso>(nullptr, db); },
         u"Controllo scadenza corsi di primo soccorso (TRIENNALE)"_qs, u"Elenco corsi primo soccorso in scadenza"_qs,
         "I_Elabora", "I_Anteprima", nullptr, {},
         u"Non sono stati trovati corsi di primo soccorso in scadenza nel periodo impostato."_qs, true},
        {"servizi", [](core::Database *db) { return std::make_unique<TF_ScadenzaServizi>(nullptr, db); },
         u"Controllo scadenza servizi"_qs, u"Elenco servizi in scadenza"_qs, "PSB_Elabora", "PSB_ApriInWord",
         "PSB_ApriInExcel", {3, 4}, u"Non sono stati trovati servizi in scadenza nel periodo impostato."_qs, true},
        {"visite aperte",
         [](core::Database *db) {
             auto f = std::make_unique<TF_RicercaDipendentiIdoneitaSospese>(nullptr, db);
             // The mode has to be set before the window is handed over, because the caption and
             // list title are checked straight away.
             f->ImpostaModo(2);
             return f;
         },
         u"Dipendenti con visite/esami aperti"_qs, u"Elenco dipendenti con visite od esami aperti"_qs, "PSB_Elabora",
         "PSB_Word", nullptr, {}, u"Nessuna visita aperta trovata."_qs, false},
    };
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.nome);
        std::unique_ptr<TF_ElencoScadenze> w = f.crea(db());
        EXPECT_EQ(w->windowTitle(), f.didascalia);
        EXPECT_EQ(w->TitoloElenco(), f.titolo);
        auto *elabora = Figlio<QToolButton>(*w, f.elabora);
        auto *word = Figlio<QToolButton>(*w, f.word);
        ASSERT_TRUE(elabora && word);
        // The Excel button goes by one of two names, so both are tried; finding either counts as
        // having one.
        EXPECT_EQ(Figlio<QToolButton>(*w, "PSB_ApriInExcel") || Figlio<QToolButton>(*w, "PSB_Excel"), f.excel != nullptr);
        if (f.conPeriodo) {
            // One date alone: told, nothing searched.
            const char *const soloUna[][2] = {{"01/01/2026", nullptr}, {nullptr, "31/12/2026"}};
            for (const auto &[da, a] : soloUna) {
                messaggi.Pulisci();
                // Cleared on each pass, otherwise the second half-filled period would be judged
                // together with the message left by the first.
                avanzamento.Pulisci();
                PeriodoElenco(*w, da, a);
                elabora->click();
                EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare entrambe le date di scadenza\n"_qs});
                // No progress call shows that the check stopped the click before the search began.
                EXPECT_TRUE(avanzamento.Chiamate().isEmpty());
            }
            // Nothing due.
            messaggi.Pulisci();
            PeriodoElenco(*w, "01/01/2040", "31/12/2040");
            elabora->click();
            EXPECT_EQ(messaggi.Testi(), QStringList{f.vuoto});
            // A window may either disable or hide the button when there is nothing to print; both
            // satisfy this. isVisibleTo is used because the window itself isn't shown here, and
            // isVisible would be false regardless.
            EXPECT_FALSE(word->isEnabled() && word->isVisibleTo(w.get()));
            // Both companies fall inside this year: the stored deadlines are 10 January and 10
            // February 2026, and for the three-year first aid course the starting dates are the
            // same days of 2023.
            PeriodoElenco(*w, "01/01/2026", "31/12/2026");
        }
        messaggi.Pulisci();
        avanzamento.Pulisci();
        elabora->click();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        // Stops the test here if no progress was recorded, since first() on an empty list isn't
        // allowed.
        ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
        EXPECT_EQ(avanzamento.Chiamate().first().testi, QStringList{u"Ricerca in corso"_qs});
        // The progress display must be closed again once the search ends.
        EXPECT_FALSE(avanzamento.Aperto());
        // Sorted on the company, numbered from 1.
        const services::TModelloGriglia &g = w->Griglia();
        // ZETA has company code 1 and was entered first, so finding ALFA on top proves a sort on
        // the name and not on code or entry order. The first aid list also shows that SANNA, who
        // has another person type, is left out.
        ASSERT_EQ(g.rowCount(), 2);
        EXPECT_EQ(g.Testo(0, 0), u"1"_qs);
        EXPECT_EQ(g.Testo(0, 1), u"ALFA"_qs);
        EXPECT_EQ(g.Testo(1, 0), u"2"_qs);
        EXPECT_EQ(g.Testo(1, 1), u"ZETA"_qs);
        EXPECT_TRUE(word->isEnabled() && word->isVisibleTo(w.get()));

        // The landscape list of the practice's suite, in the temporary folder under the title.
        for (const auto &[suite, estensione] : {std::pair{1, u"docx"_qs}, std::pair{2, u"odt"_qs}}) {
            // Changed while the window is open: the setting must be read at the click, not when
            // the window is built.
            impostazioni.TIPO_OFFICE = suite;
            ufficio.esportazioni.clear();
            ufficio.anteprime.clear();
            word->click();
            ASSERT_EQ(ufficio.esportazioni.size(), 1);
            const UfficioElenchi::Esportazione &e = ufficio.esportazioni.first();
            EXPECT_EQ(e.formato, estensione);
            // For the services with suite 1 the name is "Elenco servizi in scadenza.docx" in the
            // temporary folder.
            EXPECT_EQ(e.destinazione, core::GetCartellaTemp() + f.titolo + u'.' + estensione);
            EXPECT_EQ(e.orientamento, 1);
            // The vaccinations' list starts with its heading row.
            const int prima = e.testi.size() == 4 ? 2 : 1;
            ASSERT_EQ(e.testi.size(), prima + 2);
            EXPECT_EQ(e.testi[prima].mid(0, 2), (QStringList{u"1"_qs, u"ALFA"_qs}));
            // The preview must open the very path that was exported, and only once.
            EXPECT_EQ(ufficio.anteprime, QStringList{e.destinazione});
        }
        impostazioni.TIPO_OFFICE = 0;
        ufficio.esportazioni.clear();
        word->click();
        EXPECT_TRUE(ufficio.esportazioni.isEmpty()) << "no suite set, no file";
        // The suite is still 0 here, so this also shows that the Excel export doesn't depend on
        // that setting. The list of exports was just found empty, so the single entry comes from
        // this click.
        if (f.excel) {
            Figlio<QToolButton>(*w, f.excel)->click();
            ASSERT_EQ(ufficio.esportazioni.size(), 1);
            EXPECT_EQ(ufficio.esportazioni.first().colonneTesto, f.colonneExcel);
        }
    }
}

// The same window serves several kinds of training; the kind changes its caption, list title,
// check box text, column titles and empty message, and also which people are searched.
TEST_F(FinestreElenchi, TheTrainingKindTexts)
{
    TF_ScadenzePrimoSoccorso f(nullptr, db());
    f.ImpostaTipoPersona(7);
    EXPECT_EQ(f.windowTitle(), u"Controllo scadenza resp. per la sicurezza dei lavoratori (TRIENNALE)"_qs);
    EXPECT_EQ(f.TitoloElenco(), u"Elenco formazione rsl in scadenza"_qs);
    EXPECT_EQ(Figlio<QAbstractButton>(f, "MLChB_ConsideraAncheNomiSenzaDateValorizzate")->text(),
              u"Considera anche le persone che hanno le date (nomina ed aggiornamento) non valorizzate"_qs);
    // Skips the first three columns and compares only the date columns, whose titles depend on the
    // kind.
    EXPECT_EQ(f.Griglia().TitoliColonne().mid(3), (QStringList{u"Data nomina"_qs, u"Data formazione"_qs}));
    PeriodoElenco(f, "01/01/2040", "31/12/2040");
    Figlio<QToolButton>(f, "I_Elabora")->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non sono stati trovati rsl in scadenza nel periodo impostato."_qs});
    // This window hides its preview button when nothing is found, and shows it again with its
    // label after a successful search.
    EXPECT_FALSE(Figlio<QToolButton>(f, "I_Anteprima")->isVisibleTo(&f));
    PeriodoElenco(f, "01/01/2026", "31/12/2026");
    Figlio<QToolButton>(f, "I_Elabora")->click();
    // Of the three people in the archive only SANNA has the type SL; MELIS and PIRAS belong to the
    // first aid list.
    ASSERT_EQ(f.Griglia().rowCount(), 1);
    EXPECT_EQ(f.Griglia().Testo(0, 2), u"SANNA"_qs);
    EXPECT_EQ(f.Griglia().Testo(0, 3), u"10/02/2023"_qs);
    EXPECT_TRUE(Figlio<QToolButton>(f, "I_Anteprima")->isVisibleTo(&f));
    EXPECT_TRUE(Figlio<QLabel>(f, "L_Anteprima")->isVisibleTo(&f));
}

TEST_F(FinestreElenchi, TheNeverInspectedRowsAndTheOpenVisitReason)
{
    // BETA gets neither a site nor an inspection, which makes it the only company without any
    // inspection.
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'BETA', 'S')"_qs);
    TF_ScadenzeSopralluoghi s(nullptr, db());
    // With a period in which nothing falls due, ALFA and ZETA drop out and the only row left is
    // the one added by the check box.
    PeriodoElenco(s, "01/01/2040", "31/12/2040");
    Figlio<QAbstractButton>(s, "MLChB_VisAncheDipSenzaVisite")->setChecked(true);
    Figlio<QToolButton>(s, "PSB_Elabora")->click();
    ASSERT_EQ(s.Griglia().rowCount(), 1);
    EXPECT_EQ(s.Griglia().Testo(0, 1), u"BETA"_qs);
    // With no site to describe, only the separators of the site text remain.
    EXPECT_EQ(s.Griglia().Testo(0, 2), u" -  ()"_qs);
    EXPECT_EQ(s.Griglia().Testo(0, 3), u"MAI EFFETTUATE"_qs);
    EXPECT_EQ(s.Griglia().Testo(0, 4), QString());

    TF_RicercaDipendentiIdoneitaSospese d(nullptr, db());
    d.ImpostaModo(2);
    Figlio<QToolButton>(d, "PSB_Elabora")->click();
    EXPECT_EQ(d.Griglia().TitoliColonne(),
              (QStringList{u"Nr."_qs, u"Azienda"_qs, u"Nominativo"_qs, u"Data esame"_qs, u"Motivo"_qs}));
    // Row 0 is ALFA's employee; the reason is the text stored in DES_MAC of the open visit.
    EXPECT_EQ(d.Griglia().Testo(0, 4), u"Esami"_qs);
}

TEST_F(FinestreElenchi, TheVaccinationWindow)
{
    TF_ScadenzeVaccinazioni f(nullptr, db());
    ASSERT_TRUE(f.Inizializza());
    // Both checks told in one message.
    t.Esegui(u"UPDATE VAC_SCADENZE SET GG_SCAD = 0"_qs);
    PeriodoElenco(f, "01/01/2026", nullptr);
    f.Elabora();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare entrambe le date di scadenza\nIn Utilità -> Vaccinazioni / "
                                            "Scadenze non sono state impostate le priorità ed i giorni di scadenze per "
                                            "le vaccinazioni\n"_qs});
    // Restores valid days, then empties the recorder, so that the next search can be expected to
    // give no message.
    t.Esegui(u"UPDATE VAC_SCADENZE SET GG_SCAD = 365"_qs);
    messaggi.Pulisci();

    // Notes as a tenth column; a foreseen row spans the date columns.
    t.Esegui(u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (3, 2, 'SANNA');"
             " INSERT INTO DIP_VAC (COD_DIP, COD_VAC, TIP_OBB, COD_AZI) VALUES (3, 'T', 'O', 2)"_qs);
    Figlio<QAbstractButton>(f, "MLChB_StampaNoteVaccinazione")->setChecked(true);
    Figlio<QAbstractButton>(f, "MLChB_AddDipNoVaccMaVaccPss")->setChecked(true);
    PeriodoElenco(f, "01/01/2026", "31/12/2026");
    f.Elabora();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    const services::TModelloGriglia &g = f.Griglia();
    ASSERT_EQ(g.columnCount(), 10);
    // In order: PIRAS and SANNA of ALFA, then MELIS of ZETA. The foreseen row is sorted and
    // numbered among the others, not added at the end.
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.Testo(0, 2), u"PIRAS"_qs);
    EXPECT_EQ(g.Testo(0, 9), u"richiamo"_qs);
    EXPECT_EQ(g.Testo(1, 2), u"SANNA"_qs);
    EXPECT_EQ(g.Testo(1, 4), u"Vaccinazione non presente, ma prevista dal protocollo"_qs);
    EXPECT_EQ(g.Testo(1, 8), u"O"_qs);
    EXPECT_EQ(g.Testo(1, 0), u"2"_qs);
    // The notice starts in column 4 and covers columns 4, 5 and 6.
    EXPECT_EQ(Figlio<QTableView>(f, "ASG_Vaccinazioni")->columnSpan(1, 4), 3);

    // The heading of the Word list.
    const QString oggi = QDate::currentDate().toString(u"dd/MM/yyyy"_qs);
    EXPECT_EQ(f.Intestazione(), u"SCADENZA : 01/01/2026 - 31/12/2026\r\nDATA STAMPA : "_qs + oggi);
    PeriodoElenco(f, nullptr, nullptr);
    // Without dates and company the first line is empty but its line break stays, so the print
    // date is still on the second line.
    EXPECT_EQ(f.Intestazione(), u"\r\nDATA STAMPA : "_qs + oggi);
    auto *aziende = Figlio<QComboBox>(f, "MLCB_Azienda");
    aziende->setCurrentIndex(aziende->findText(u"ALFA"_qs));
    EXPECT_FALSE(Figlio<QToolButton>(f, "PSB_ApriInWord")->isEnabled()) << "a new company, a new search";
    EXPECT_EQ(f.Intestazione(), u"AZIENDA  : ALFA\r\nDATA STAMPA : "_qs + oggi);
    impostazioni.TIPO_OFFICE = 1;
    // Called directly because the button has just been disabled by the change of company; the grid
    // still holds the rows of the last search.
    f.ApriInWord();
    ASSERT_EQ(ufficio.esportazioni.size(), 1);
    // The heading is the first row of the exported grid, which comes at index 1 of the recorded
    // texts. Its width of 10 equals the number of columns with the notes on.
    EXPECT_EQ(ufficio.esportazioni[0].testi[1][0], f.Intestazione());
    EXPECT_EQ(ufficio.esportazioni[0].larghezzaPrimaCella, 10) << "the heading spans the row";
    // The heading row belongs to the exported grid alone; added to the window's own grid it would
    // make four rows.
    EXPECT_EQ(f.Griglia().rowCount(), 3) << "the window's grid unchanged";
}

// Removes a table the search needs, with valid dates and days so that the preliminary checks pass
// and the failure comes from the database.
TEST_F(FinestreElenchi, AFailedVaccinationSearchIsToldWithTheVisitsExamined)
{
    TF_ScadenzeVaccinazioni f(nullptr, db());
    ASSERT_TRUE(f.Inizializza());
    t.Esegui(u"UPDATE VAC_SCADENZE SET GG_SCAD = 365"_qs);
    t.Esegui(u"DROP TABLE DIP_VAC"_qs);
    PeriodoElenco(f, "01/01/2026", "31/12/2026");
    f.Elabora();
    ASSERT_FALSE(messaggi.Testi().isEmpty());
    const QString errore = messaggi.Testi()[0];
    EXPECT_TRUE(errore.startsWith(u"Errore durante la ricerca: "_qs)) << errore.toStdString();
    // The database's own error text must reach the user, here recognised by the name of the
    // missing table.
    EXPECT_TRUE(errore.contains(u"DIP_VAC"_qs)) << errore.toStdString();
    // The failure comes before the first visit is examined, hence 0.
    EXPECT_TRUE(errore.endsWith(u"\nVisite esaminate: 0"_qs)) << errore.toStdString();
    // After a failure the grid holds a single blank row and Word stays disabled, so a partial
    // result can't be printed.
    ASSERT_EQ(f.Griglia().rowCount(), 1);
    EXPECT_TRUE(f.Griglia().RigaVuota(0));
    EXPECT_FALSE(Figlio<QToolButton>(f, "PSB_ApriInWord")->isEnabled());
}

// Each mode's own empty message; the self-running openers show it before the window,
// which then has "Apri in &Word" enabled and no "&Elabora".
TEST_F(FinestreElenchi, TheEmployeeListOpenersOnNothing)
{
    // Closes both visits of the archive, which leaves the open visits mode without rows as well.
    t.Esegui(u"UPDATE VISITE SET APE_CHI = 'C'"_qs);
    struct Caso {
        std::function<void()> apri;
        int modo;
        QString messaggio;
    } const casi[] = {
        {[] { ApriElencoIdoneitaSospese(); }, 0, u"Nessun dipendente con idoneità sospesa trovato."_qs},
        {[] { ApriAccertamentiIntegrativiScaduti(); }, 1, u"Nessun accertamento integrativo scaduto trovato."_qs},
        {[] { ApriVisiteEsamiAperti(); }, 2, u"Nessuna visita aperta trovata."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.modo);
        messaggi.Pulisci();
        QStringList primaDellaFinestra;
        bool vista = false;
        // Must be set up before the opener is called, because the opener returns only after its
        // modal window closes. Other modal widgets fail the cast and are passed over; vista keeps
        // the checks to a single run.
        const auto quando = test::QuandoModale([&](QWidget *w) {
            auto *f = qobject_cast<TF_RicercaDipendentiIdoneitaSospese *>(w);
            if (!f || vista)
                return;
            vista = true;
            // Copied while the window is open, which proves that the message came before it and
            // not after it closed.
            primaDellaFinestra = messaggi.Testi();
            EXPECT_EQ(f->Modo(), c.modo);
            EXPECT_FALSE(Figlio<QToolButton>(*f, "PSB_Elabora")->isVisible());
            EXPECT_TRUE(Figlio<QToolButton>(*f, "PSB_Word")->isEnabled());
            // Closes the window; without this the opener wouldn't return and the test would hang.
            f->accept();
        });
        c.apri();
        // If the window didn't appear, the checks inside the callback would be skipped silently;
        // this makes that a failure.
        EXPECT_TRUE(vista);
        EXPECT_EQ(primaDellaFinestra, QStringList{c.messaggio});
    }
    // The deadline-kind entry waits for "&Elabora".
    bool vista = false;
    const auto quando = test::QuandoModale([&](QWidget *w) {
        if (auto *f = qobject_cast<TF_RicercaDipendentiIdoneitaSospese *>(w); f && !vista) {
            vista = true;
            EXPECT_TRUE(Figlio<QToolButton>(*f, "PSB_Elabora")->isVisible());
            // Word stays disabled until a search has been run, unlike in the self-running openers
            // above.
            EXPECT_FALSE(Figlio<QToolButton>(*f, "PSB_Word")->isEnabled());
            EXPECT_EQ(f->windowTitle(), u"Ricerca dipendenti con sospensione del giudizio di idoneità"_qs);
            f->accept();
        }
    });
    messaggi.Pulisci();
    ApriRicercaIdoneitaSospese();
    EXPECT_TRUE(vista);
    // No message, although the archive has nothing to list: opening the window hasn't started a
    // search.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

} // namespace
