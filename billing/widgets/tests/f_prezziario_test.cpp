/*
 * Drives the price list windows through their own buttons against a test database, then compares
 * the grid and the AZ_PREZZIARIO rows with what each step should leave. A list window is built for
 * an owner and an item type and loaded with Carica before a test touches it. A click that opens a
 * modal dialog does not return until the dialog closes, so the tests first arm a timer whose
 * callback answers the dialog from inside that click. Message boxes go to a recorder, which
 * supplies the replies and keeps the texts for comparison. The current user is a global that the
 * fixture sets and clears around each test.
 */
#include "billing/widgets/f_gestione_prezziario_lista.h"
#include "billing/widgets/f_gestione_prezziario_singolo.h"
#include "billing/widgets/f_prezziario_lista_123.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/base/globali.h"
#include "core/db/database.h"
#include "core/ui/ml_controlli.h"
#include "services/reports_data/tests/tabelleditest.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::billing;

namespace {

// The window constructor and the entry points take the item type as an int, so the enum values are
// converted once here.
constexpr int kEsami = int(core::TipoTabella::Esame);
constexpr int kServizi = int(core::TipoTabella::ServizioAzienda);
constexpr int kVaccinazioni = int(core::TipoTabella::Vaccinazione);

// The grid's amounts carry the locale's decimal separator.
QString ConPunto(QString testo) { return testo.replace(u',', QLocale().decimalPoint()); }

} // namespace

// Fixture with one company, two described exams, one described service, and two users who differ
// in administrator rights.
class Prezziari : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // Code 1 is priced three times for company 1, once for each type letter, so a write that
        // ignored TIPO would alter a row that Voci reads for another type. Owner -3 holds a single
        // exam, code 2 at 12.5 with rate 10, which is the list ImportAndDelete copies. Clearing
        // both lookup groups first leaves just the descriptions inserted here.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('%1', '%2');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, '%1', 1, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, '%1', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30003, '%2', 1, 'Formazione', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'E', 50, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'S', 80, 22);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (1, 1, 'V', 30, 0);
INSERT INTO AZ_PREZZIARIO (COD_AZI, CODICE, TIPO, PREZZO, IVA) VALUES (-3, 2, 'E', 12.5, 10);
INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('capo', 'S');
INSERT INTO UTENTI (NOM_UTE, AMM_UTE) VALUES ('sara', 'N')
)SQL"_qs.arg(test::Tabella(core::TipoTabella::Esame), test::Tabella(core::TipoTabella::ServizioAzienda)));
        // This user has AMM_UTE 'S', so the rights check does not get in the way;
        // EntryPointsRefuse switches to the other one.
        core::UtenteCorrente = u"capo"_qs;
    }
    // The user is global state and would otherwise carry over into the next test.
    void TearDown() override { core::UtenteCorrente.clear(); }
    // Reads the stored prices straight from the table, so a test can tell what was saved from what
    // the grid merely shows. Each row becomes code, price with two decimals and rate: code 1 at 50
    // with rate 22 gives "1 50,00 22". Rows are joined by "; " in code order, and an owner without
    // prices gives an empty string.
    QString Voci(int proprietario, const QString &tipo)
    {
        QStringList voci;
        const auto rs = db()->Seleziona(core::ComandoSql::ConParametri(
            u"SELECT CODICE, PREZZO, IVA FROM AZ_PREZZIARIO WHERE COD_AZI = ? AND TIPO = ? ORDER BY CODICE"_qs,
            {core::Valore(proprietario), core::Valore(tipo)}));
        for (int r = 0; r < rs.ContaRighe(); ++r)
            voci << u"%1 %2 %3"_qs.arg(rs.valore(r, 0).toString(),
                                       core::Money::FromDoubleRounded(rs.valore(r, 1).toDouble()).ToText(2),
                                       rs.valore(r, 2).toString());
        return voci.join(u"; "_qs);
    }
    // Joins the first three cells of each grid row with " | ". The items are dereferenced
    // directly, so each row must have a cell in all three columns.
    static QStringList Righe(const QTableWidget *g)
    {
        QStringList righe;
        for (int r = 0; r < g->rowCount(); ++r)
            righe << g->item(r, 0)->text() + u" | "_qs + g->item(r, 1)->text() + u" | "_qs + g->item(r, 2)->text();
        return righe;
    }
    test::RegistratoreMessaggi messaggi;
};

namespace {

// Fills the single-entry editor once it is shown and confirms it; a refusal leaves it
// open, and the second try cancels it.
std::unique_ptr<QTimer> CompilaPrezzo(int codice, const QString &importo, const QString &iva)
{
    // The values are captured by copy because the callback runs after this function has returned.
    // The caller must keep the returned timer until its click is over, since destroying a QTimer
    // stops it; that is why the tests hold it in a small block around the click.
    return test::QuandoModale([=](QWidget *w) {
        // The cast gives null for a modal window of another class, which is then left alone.
        auto *f = qobject_cast<TF_Gestione_Prezziario_Singolo *>(w);
        if (!f)
            return;
        // The mark is kept on the dialog itself, so a new dialog starts unmarked. Without it a
        // refused entry would be filled in and confirmed again at each call, and the click that
        // opened the dialog would never return.
        if (f->property("provato").toBool()) {
            test::Controllo<QPushButton>(*f, u"I_Annulla"_qs)->click();
            return;
        }
        f->setProperty("provato", true);
        // Code 0 leaves the item choice as the dialog opened it, as needed when editing an
        // existing row or pricing vaccinations.
        if (codice > 0)
            test::ScegliDato(test::Controllo<QComboBox>(*f, u"MLCB_Esame"_qs), codice);
        test::Controllo<core::TML_Edit>(*f, u"MLE_Importo"_qs)->setText(importo);
        test::Controllo<core::TML_Edit>(*f, u"MLE_Iva"_qs)->setText(iva);
        test::Controllo<QPushButton>(*f, u"I_Conferma"_qs)->click();
    });
}

} // namespace

// Owner -1 gets the general titles, while both -3 and company 1 get the "x azienda" ones. The
// import button is expected for company 1 alone, so the title is no guide to whether importing is
// offered.
TEST_F(Prezziari, CaptionsHeadersAndImportByOwner)
{
    struct Caso {
        int proprietario, tipo;
        QString titolo, colonna;
        bool importa;
    } casi[] = {
        {-1, kEsami, u"Tariffario generale Esami"_qs, u"Esame"_qs, false},
        {-1, kServizi, u"Tariffario generale Servizi"_qs, u"Servizio"_qs, false},
        {-1, kVaccinazioni, u"Tariffario generale Vaccinazioni"_qs, u"Descrizione"_qs, false},
        {-3, kEsami, u"Tariffario Esami x azienda"_qs, u"Esame"_qs, false},
        {1, kServizi, u"Tariffario Servizi x azienda"_qs, u"Servizio"_qs, true},
        {1, kVaccinazioni, u"Tariffario Vaccinazioni x azienda"_qs, u"Descrizione"_qs, true},
    };
    for (const Caso &c : casi) {
        TF_Gestione_Prezziario_Lista f(c.proprietario, c.tipo);
        ASSERT_TRUE(f.Carica());
        EXPECT_EQ(f.windowTitle(), c.titolo);
        EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->horizontalHeaderItem(0)->text(), c.colonna);
        // The window is never shown here, so isVisible would be false for every button; isHidden
        // tells whether the button itself was hidden.
        EXPECT_EQ(!test::Controllo<QPushButton>(f, u"PSB_Importa"_qs)->isHidden(), c.importa) << c.titolo.toStdString();
    }
    TF_Gestione_Prezziario_Lista f(1, kEsami);
    ASSERT_TRUE(f.Carica());
    EXPECT_EQ(Righe(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)),
              QStringList{ConPunto(u"VISITA MEDICA | 50,00 | 22"_qs)});
    TF_Gestione_Prezziario_Lista v(1, kVaccinazioni);
    ASSERT_TRUE(v.Carica());
    // The row must read "Vaccinazioni" although SetUp inserts no description for that type.
    EXPECT_EQ(Righe(test::Controllo<QTableWidget>(v, u"ASG_Prezziario"_qs)),
              QStringList{ConPunto(u"Vaccinazioni | 30,00 | 0"_qs)});
}

// Pricing an item without a price adds a row, while pricing one that already has a price
// overwrites it. Code 1 goes from 50,00 at 22 to 60,00 at 10 and the grid stays at two rows.
TEST_F(Prezziari, NewEntryOnAPricedItemReplacesIt)
{
    TF_Gestione_Prezziario_Lista f(1, kEsami);
    ASSERT_TRUE(f.Carica());
    {
        auto timer = CompilaPrezzo(2, u"12,5"_qs, u"22"_qs);
        test::Controllo<QPushButton>(f, u"PSB_Nuovo"_qs)->click();
    }
    EXPECT_EQ(Voci(1, u"E"_qs), u"1 50,00 22; 2 12,50 22"_qs);
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->rowCount(), 2);
    const auto *griglia = test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs);
    // After the insertion the current row must be the new item, not the one that was current
    // before.
    EXPECT_EQ(griglia->item(griglia->currentRow(), 0)->text(), u"AUDIOMETRIA"_qs);
    {
        auto timer = CompilaPrezzo(1, u"60"_qs, u"10"_qs);
        test::Controllo<QPushButton>(f, u"PSB_Nuovo"_qs)->click();
    }
    EXPECT_EQ(Voci(1, u"E"_qs), u"1 60,00 10; 2 12,50 22"_qs);
    EXPECT_EQ(Voci(1, u"S"_qs), u"1 80,00 22"_qs); // the service of the same code stays
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->rowCount(), 2);
    // The replacement happens without a question or a warning.
    EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
}

// Edits the same row twice, first with a missing rate and then with valid values, to show that the
// refusal writes nothing and does not block a later change.
TEST_F(Prezziari, EditorRefusesAnEmptyRateAndStaysOpen)
{
    TF_Gestione_Prezziario_Lista f(1, kEsami);
    ASSERT_TRUE(f.Carica());
    test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->selectRow(0);
    {
        // The first call of the callback confirms and is refused, the second finds the dialog
        // still open and cancels it. The stored row therefore keeps 50,00 at 22, and the message
        // is recorded just once.
        auto timer = CompilaPrezzo(0, u"70"_qs, u""_qs);
        test::Controllo<QPushButton>(f, u"PSB_Modifica"_qs)->click();
    }
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Iva non impostata."_qs});
    EXPECT_EQ(Voci(1, u"E"_qs), u"1 50,00 22"_qs);
    messaggi.Pulisci();
    {
        auto timer = CompilaPrezzo(0, u"70,25"_qs, u"4"_qs);
        test::Controllo<QPushButton>(f, u"PSB_Modifica"_qs)->click();
    }
    EXPECT_EQ(Voci(1, u"E"_qs), u"1 70,25 4"_qs);
    EXPECT_EQ(Righe(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)),
              QStringList{ConPunto(u"VISITA MEDICA | 70,25 | 4"_qs)});
}

// Company 1 already has its vaccination price, so the New button answers with a message and opens
// no editor; no timer is armed for that click.
TEST_F(Prezziari, OneVaccinationAmountOnly)
{
    TF_Gestione_Prezziario_Lista f(1, kVaccinazioni);
    ASSERT_TRUE(f.Carica());
    test::Controllo<QPushButton>(f, u"PSB_Nuovo"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Per le vaccinazioni è possibile impostare solo un importo."_qs});
    // An empty list takes one, stored under code 1.
    TF_Gestione_Prezziario_Lista generale(-1, kVaccinazioni);
    ASSERT_TRUE(generale.Carica());
    {
        auto timer = CompilaPrezzo(0, u"25"_qs, u"0"_qs);
        test::Controllo<QPushButton>(generale, u"PSB_Nuovo"_qs)->click();
    }
    EXPECT_EQ(Voci(-1, u"V"_qs), u"1 25,00 0"_qs);
}

// Importing replaces the company's whole exam list: code 1 at 50,00 disappears and only the row of
// owner -3, code 2 at 12,50 with rate 10, remains. The company's service price is of another type
// and must survive.
TEST_F(Prezziari, ImportAndDelete)
{
    TF_Gestione_Prezziario_Lista f(1, kEsami);
    ASSERT_TRUE(f.Carica());
    {
        auto timer = test::QuandoModale([](QWidget *w) {
            if (auto *s = qobject_cast<TF_Prezziario_Lista_123 *>(w)) {
                EXPECT_TRUE(test::Controllo<QWidget>(*s, u"P_Top"_qs)->isHidden());
                // Rows count from zero and the owner is minus the row plus one, so row 2 stands
                // for owner -3.
                s->ASG_TariffariDblClick(2); // "Tariffario 3"
            }
        });
        test::Controllo<QPushButton>(f, u"PSB_Importa"_qs)->click();
    }
    EXPECT_EQ(Voci(1, u"E"_qs), u"2 12,50 10"_qs);
    EXPECT_EQ(Voci(1, u"S"_qs), u"1 80,00 22"_qs);
    ASSERT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->rowCount(), 1);

    // The reply has to be set before the click, because the confirmation question is asked and
    // answered inside it.
    messaggi.ImpostaRisposta(core::mbSi);
    test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->selectRow(0);
    test::Controllo<QPushButton>(f, u"PSB_Cancella"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Sei sicuro di voler cancellare l'esame / importo selezionato?"_qs,
                                             u"Cancellazione effettuata."_qs}));
    EXPECT_EQ(Voci(1, u"E"_qs), QString());
    EXPECT_EQ(test::Controllo<QTableWidget>(f, u"ASG_Prezziario"_qs)->rowCount(), 0);
    messaggi.Pulisci();
    // The deleted row was the last one, so nothing can be selected and the Edit button stops at a
    // message. No editor opens, hence no timer.
    test::Controllo<QPushButton>(f, u"PSB_Modifica"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato selezionato nessun esame / importo."_qs});
}

// The first call runs as administrator with company code 0, so the code alone causes the refusal.
// The next two use a user without rights, and company 1 is valid, so there the rights cause it.
// The recorder is not cleared in between, which also checks the order of the three messages.
TEST_F(Prezziari, EntryPointsRefuse)
{
    ApriTariffarioAzienda(0, kEsami);
    core::UtenteCorrente = u"sara"_qs;
    ApriTariffarioAzienda(1, kEsami);
    ApriTariffarioGenerale(kEsami);
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"E' possibile impostare il prezziario solo dopo aver confermato l'inserimento dell'azienda"
                           " col bottone Conferma."_qs,
                           u"Funzione non consentita ad un utente che non ha diritti amministrativi."_qs,
                           u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs}));
}

TEST_F(Prezziari, ChooserManagesOrPicks)
{
    // The starting value is neither expected result, so the checks below prove that the call wrote
    // to it.
    int tariffario = 7;
    {
        auto timer = test::QuandoModale([](QWidget *w) {
            if (auto *s = qobject_cast<TF_Prezziario_Lista_123 *>(w)) {
                EXPECT_FALSE(test::Controllo<QWidget>(*s, u"P_Top"_qs)->isHidden());
                EXPECT_EQ(test::Controllo<QTableWidget>(*s, u"ASG_Tariffari"_qs)->item(4, 0)->text(),
                          u"Tariffario 5"_qs);
                test::Controllo<QPushButton>(*s, u"PSB_Esci"_qs)->click();
            }
        });
        // With the last argument true the chooser shows its top panel, and leaving by the exit
        // button still counts as a choice: it returns true and gives the general list, -1.
        EXPECT_TRUE(ScegliTariffario(kEsami, tariffario, true));
    }
    EXPECT_EQ(tariffario, -1);
    {
        auto timer = test::QuandoModale([](QWidget *w) {
            if (auto *s = qobject_cast<TF_Prezziario_Lista_123 *>(w))
                s->ASG_TariffariDblClick(3);
        });
        // With false a double click picks a list: row 3 gives -4.
        EXPECT_TRUE(ScegliTariffario(kEsami, tariffario, false));
    }
    EXPECT_EQ(tariffario, -4);
}
