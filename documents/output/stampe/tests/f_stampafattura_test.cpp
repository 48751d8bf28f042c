/*
 * Drives the invoice window TF_StampaFattura through its own controls, found by object name, and
 * checks what it stores, tells, opens and writes to the archive. A delivery double registered with
 * RegistraConsegnaFattura gives the window its frame, so it has to be registered before a window
 * is built and withdrawn before the double is destroyed. The first fixture works on a small
 * archive of two companies; the second prints on templates for company 900, and the spreadsheet
 * and grid fixtures build on it. Recorders take the place of message boxes, document openings and
 * the progress display. Most tests about definitive invoices look at AZ_FATT and the counter in
 * PERSONALIZZAZIONI together, because a number counts as taken only when both have changed.
 */
#include "documents/output/stampe/f_stampafattura.h"
#include "documents/output/templates/prototipipredefiniti.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/tests/fatturaditest.h"
#include "documents/output/office/excel.h"
#include "documents/output/office/tabellaword.h"
#include "documents/output/office/tests/strumenti.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/framefattura.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/stampe/tests/richiestediprova.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

#include <utility>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The frame as billing builds it, reduced to its controls and the stored options.
class FrameDiProva final : public FrameFattura
{
public:
    // Fills the control pointers inherited from FrameFattura. Each control has the frame, or a
    // container inside it, as its Qt parent, so the frame deletes them all and nothing here needs
    // a destructor.
    explicit FrameDiProva(QWidget *parent)
        : FrameFattura(parent)
    {
        MLDTE_DaDataFattura = new core::TML_DTEdit(this);
        MLDTE_ADataFattura = new core::TML_DTEdit(this);
        // Both ends of the period must be able to hold no date:
        // TheChecksTellThePeriodAndTheDefinitiveNumber passes QDate() once as the start and once
        // as the end.
        MLDTE_DaDataFattura->SetConDateNulle(true);
        MLDTE_ADataFattura->SetConDateNulle(true);
        MLCB_Reparto = new QComboBox(this);
        // The empty first entry carries no data and stands for all departments: with it selected
        // GetRepartoSelezionato() is expected to be nullopt. Index 1, which the tests select,
        // carries the code 10.
        MLCB_Reparto->addItem(QString());
        MLCB_Reparto->addItem(u"Saldatura"_qs, 10);
        // The list holds the addresses of the inherited pointers, not their values, so the
        // assignment through c sets the members themselves. A list of plain QCheckBox pointers
        // would leave them unset.
        for (QCheckBox **c :
             {&MLChB_StampaEsenteIva, &MLChB_BolloOriginale, &MLCHB_StampaModPag, &MLChB_DettaglioVisiteEffettuate,
              &MLChB_DettaglioVisiteEffettuatePerDip, &MLChB_StampaSoloNomeDip, &MLChB_ElaboraVaccinazioni,
              &MLCHB_StampaDataOdierna, &MLChB_ElaboraSopralluoghi})
            *c = new QCheckBox(this);
        // Qt makes radio buttons exclusive among those sharing a parent. The two containers keep
        // the invoiced filter and the trial or definitive mode apart; with the frame as the common
        // parent, choosing the mode would clear the filter.
        auto *gruppo = new QWidget(this);
        MLRB_AncoraDaFatturare = new QRadioButton(gruppo);
        MLRB_GiaFatturati = new QRadioButton(gruppo);
        MLRB_FatturatiSiaSiCheNo = new QRadioButton(gruppo);
        auto *tipo = new QWidget(this);
        MLRB_Prova = new QRadioButton(tipo);
        MLRB_Definitiva = new QRadioButton(tipo);
        E_NumFat = new core::TML_Edit(this);
        E_AnnFat = new core::TML_Edit(this);
        MLDTE_DataFattura = new core::TML_DTEdit(this);
        MLDTE_DataScadenzaPagamento = new core::TML_DTEdit(this);
        // Named as billing's frame names them: the tests find them by name in the window.
        const std::pair<QWidget *, const char16_t *> nomi[] = {
            {MLDTE_DaDataFattura, u"MLDTE_DaDataFattura"},
            {MLDTE_ADataFattura, u"MLDTE_ADataFattura"},
            {MLCB_Reparto, u"MLCB_Reparto"},
            {MLChB_StampaEsenteIva, u"MLChB_StampaEsenteIva"},
            {MLChB_BolloOriginale, u"MLChB_BolloOriginale"},
            {MLCHB_StampaModPag, u"MLCHB_StampaModPag"},
            {MLChB_DettaglioVisiteEffettuate, u"MLChB_DettaglioVisiteEffettuate"},
            {MLChB_DettaglioVisiteEffettuatePerDip, u"MLChB_DettaglioVisiteEffettuatePerDip"},
            {MLChB_StampaSoloNomeDip, u"MLChB_StampaSoloNomeDip"},
            {MLChB_ElaboraVaccinazioni, u"MLChB_ElaboraVaccinazioni"},
            {MLCHB_StampaDataOdierna, u"MLCHB_StampaDataOdierna"},
            {MLChB_ElaboraSopralluoghi, u"MLChB_ElaboraSopralluoghi"},
            {MLRB_AncoraDaFatturare, u"MLRB_AncoraDaFatturare"},
            {MLRB_GiaFatturati, u"MLRB_GiaFatturati"},
            {MLRB_FatturatiSiaSiCheNo, u"MLRB_FatturatiSiaSiCheNo"},
            {MLRB_Prova, u"MLRB_Prova"},
            {MLRB_Definitiva, u"MLRB_Definitiva"},
            {E_NumFat, u"E_NumFat"},
            {E_AnnFat, u"E_AnnFat"},
            {MLDTE_DataFattura, u"MLDTE_DataFattura"},
            {MLDTE_DataScadenzaPagamento, u"MLDTE_DataScadenzaPagamento"},
        };
        for (const auto &[controllo, nome] : nomi)
            controllo->setObjectName(QString::fromUtf16(nome));
    }
    // Only the period and the vaccinations box come from the stored options, and only if there are
    // any to load. Mode, number, year and date are set on every call, so a window always opens as
    // a trial of 7/2025 dated 2 April 2025, whatever was typed before it was last closed.
    void Carica(int, records::TR_Stampe_Fattura_Opzioni &o) override
    {
        if (o.Carica()) {
            MLDTE_DaDataFattura->ImpostaData(o.GetFatturaDaData());
            MLDTE_ADataFattura->ImpostaData(o.GetFatturaAData());
            MLChB_ElaboraVaccinazioni->setChecked(o.GetElaboraVaccinazioni());
        }
        MLRB_AncoraDaFatturare->setChecked(true);
        MLRB_Prova->setChecked(true);
        E_NumFat->setText(u"7"_qs);
        E_AnnFat->setText(u"2025"_qs);
        MLDTE_DataFattura->ImpostaData(QDate(2025, 4, 2));
    }
    // Writes back the same three values that Carica reads, plus a zero for the invoiced filter.
    // That zero is there to be overruled: with 2 stored beforehand, the options test still expects
    // 2 after the window has closed.
    void Salva(records::TR_Stampe_Fattura_Opzioni &o) const override
    {
        o.SetFatturaDaData(MLDTE_DaDataFattura->LeggiData());
        o.SetFatturaAData(MLDTE_ADataFattura->LeggiData());
        o.SetElaboraVaccinazioni(MLChB_ElaboraVaccinazioni->isChecked());
        // As billing's frame does: the window must keep the stored value.
        o.SetAncoraDaFatturare(0);
    }
};

// Only CreaFrameFattura does real work here. The other two calls answer false and leave their
// output parameters untouched.
class ConsegnaDiProva final : public ConsegnaFattura
{
public:
    bool ApriStampaFatturaPrototipo(int, records::TR_Stampe_Fattura_Opzioni &, SceltaStampaFattura &,
                                    QWidget *) override
    {
        return false;
    }
    bool CreaFatturaElettronica(const records::TR_Azienda &, const services::reports::DatiFatturaElettronica &,
                                const QString &, QString &, QString &) override
    {
        return false;
    }
    // The frame is handed over as a raw pointer; its Qt parent is what deletes it.
    FrameFattura *CreaFrameFattura(QWidget *parent) override { return new FrameDiProva(parent); }
};

// Company 1 is the one invoiced. Company 2 already owns invoice 5 of 2025, for the number clash,
// and the practice's counter stands at 7, so a registered invoice shows as 8. Tests quote these
// figures, so a change to the rows below has to be carried into them.
class FinestraFattura : public test::ProvaSuArchivio
{
protected:
    FinestraFattura()
    {
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'Altra');
INSERT INTO AZ_FATT (COD_AZI, NUM_FAT, ANN_FAT, DAT_FAT) VALUES (2, '5', 2025, '2025-01-31');
UPDATE PERSONALIZZAZIONI SET NUM_FAT = 7, ANN_FAT = 2025
)SQL"_qs);
        // The double is registered by address, so the registration must not outlive this fixture.
        RegistraConsegnaFattura(&consegna);
    }
    // The destructor body runs before the members are destroyed, so the delivery is withdrawn
    // while consegna still exists. The switches are turned off here too, since a test that set
    // them would otherwise leave them on for the next one.
    ~FinestraFattura() override
    {
        RegistraConsegnaFattura(nullptr);
        test::SpegniInterruttori();
    }

    // The window as the dispatcher opens it, its options loaded.
    std::unique_ptr<TF_StampaFattura> Apri()
    {
        // The window has no parent, so the returned unique_ptr is its only owner. The company is
        // set before show(), and the messages are cleared after it, so that a test can compare the
        // whole list of messages with what its own steps caused.
        auto f = std::make_unique<TF_StampaFattura>(nullptr, db());
        f->SetCodiceAzienda(1);
        f->show();
        // No base template here: its notice on showing is not what these tests look at.
        messaggi.Pulisci();
        return f;
    }
    // Either date may be QDate(), which empties the field. The names are those given by
    // FrameDiProva, so renaming a control there breaks this lookup.
    static void Periodo(TF_StampaFattura &f, const QDate &da, const QDate &a)
    {
        test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DaDataFattura"_qs)->ImpostaData(da);
        test::Controllo<core::TML_DTEdit>(f, u"MLDTE_ADataFattura"_qs)->ImpostaData(a);
    }
    // Sets mode and number only, and leaves the composition to the caller. Call it before
    // ImpostaComposizione: a number changed afterwards makes the composition stale and
    // RegistraFattura refuses it.
    static void Definitiva(TF_StampaFattura &f, const QString &numero)
    {
        test::Controllo<QRadioButton>(f, u"MLRB_Definitiva"_qs)->setChecked(true);
        test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->setText(numero);
    }
    // Writes a one-byte file, which is enough for RegistraFattura: the successful registration
    // below passes with it, so the file has to exist but need not be a real Word document. Each
    // call rewrites the same path, and the folder disappears with the fixture.
    QString FileDocumento()
    {
        const QString percorso = cartella.filePath(u"fattura.DOCX"_qs);
        QFile file(percorso);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return percorso;
    }

    ConsegnaDiProva consegna;
    test::RegistratoreMessaggi messaggi;
    QTemporaryDir cartella;
};

// Everything is changed before closing, both what must be kept and what must not. The period and
// the vaccinations box come back; the definitive mode, the number 12 and the department do not,
// and the window reopens as a trial numbered 7 for all departments.
TEST_F(FinestraFattura, StoresItsOptionsButNeverModeNumberOrDepartment)
{
    {
        // Stores 2 for the invoiced filter before any window exists. The frame writes 0 when it
        // saves, so finding 2 at the end proves that the window put the stored value back instead
        // of letting the frame's one through.
        records::TR_Stampe_Fattura_Opzioni o(db());
        o.SetAncoraDaFatturare(2);
        ASSERT_TRUE(o.Salva());
    }
    {
        auto f = Apri();
        EXPECT_EQ(f->windowTitle(), u"Stampa Fattura"_qs);
        Periodo(*f, QDate(2025, 1, 1), QDate(2025, 3, 31));
        test::Controllo<QCheckBox>(*f, u"MLChB_ElaboraVaccinazioni"_qs)->setChecked(true);
        Definitiva(*f, u"12"_qs);
        test::Controllo<QComboBox>(*f, u"MLCB_Reparto"_qs)->setCurrentIndex(1);
        f->close();
    }
    // A new record read from the database, after the first window is gone, so the values can only
    // come from what was saved.
    records::TR_Stampe_Fattura_Opzioni o(db());
    ASSERT_TRUE(o.Carica());
    EXPECT_EQ(o.GetFatturaDaData(), QDate(2025, 1, 1));
    EXPECT_EQ(o.GetFatturaAData(), QDate(2025, 3, 31));
    EXPECT_TRUE(o.GetElaboraVaccinazioni());
    EXPECT_EQ(o.GetAncoraDaFatturare(), 2);
    // Reopened: the stored options, a trial on the practice's number, all departments.
    auto f = Apri();
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataFattura"_qs)->LeggiData(), QDate(2025, 3, 31));
    EXPECT_TRUE(test::Controllo<QCheckBox>(*f, u"MLChB_ElaboraVaccinazioni"_qs)->isChecked());
    EXPECT_FALSE(f->IsDefinitiva());
    EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"E_NumFat"_qs)->text(), u"7"_qs);
    EXPECT_EQ(f->GetRepartoSelezionato(), std::nullopt);
    EXPECT_EQ(f->GetDataA().date(), QDate(2025, 3, 31));
}

// Each box in turn is ticked while another one is on, and must be left as the only one ticked;
// unticking it must leave all three off and not bring a previous choice back.
TEST_F(FinestraFattura, TheDetailBoxesExcludeEachOther)
{
    auto f = Apri();
    QCheckBox *const caselle[] = {test::Controllo<QCheckBox>(*f, u"MLChB_DettaglioVisiteEffettuate"_qs),
                                  test::Controllo<QCheckBox>(*f, u"MLChB_DettaglioVisiteEffettuatePerDip"_qs),
                                  test::Controllo<QCheckBox>(*f, u"MLChB_StampaSoloNomeDip"_qs)};
    for (QCheckBox *scelta : caselle) {
        // Clears the box under test and ticks the other two, in order. For the first box, ticking
        // the second and then the third leaves only the third on, so the tick that follows really
        // has one to clear.
        for (QCheckBox *c : caselle)
            c->setChecked(c != scelta);
        scelta->setChecked(true);
        for (QCheckBox *c : caselle)
            EXPECT_EQ(c->isChecked(), c == scelta) << c->objectName().toStdString();
        scelta->setChecked(false);
        for (QCheckBox *c : caselle)
            EXPECT_FALSE(c->isChecked());
    }
}

// The spreadsheet button and its label follow one customer switch and the grid button the other,
// while Button2 is shown and Button1 hidden in all three combinations. A child widget counts as
// visible only once its window is shown, so these checks depend on the show() in Apri.
TEST_F(FinestraFattura, TheTemplateCommandsShowByTheInstallation)
{
    struct Caso {
        bool velmar, borveda;
    };
    for (const Caso &c : {Caso{false, false}, Caso{true, false}, Caso{false, true}}) {
        // The switches are set before the window is opened. The lambda copies c, so the handler
        // does not depend on the loop variable once the iteration is over.
        test::AccendiInterruttori([c](core::Interruttore i) {
            return (i == core::Interruttore::ClienteVelmar && c.velmar)
                || (i == core::Interruttore::ClienteClavernoBorveda && c.borveda);
        });
        auto f = Apri();
        EXPECT_EQ(test::Controllo<QToolButton>(*f, u"I_Excel"_qs)->isVisible(), c.velmar);
        EXPECT_EQ(test::Controllo<QLabel>(*f, u"L_Excel"_qs)->isVisible(), c.velmar);
        EXPECT_EQ(test::Controllo<QToolButton>(*f, u"I_FatturaBorveda"_qs)->isVisible(), c.borveda);
        EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"Button2"_qs)->isVisible());
        EXPECT_FALSE(test::Controllo<QToolButton>(*f, u"Button1"_qs)->isVisible());
    }
}

// A period needs both dates, with the start not after the end. Number and year matter only for a
// definitive invoice. The first part asks ControllaDatiFattura directly; the second goes through
// the generate command to see that the same check stops the composition.
TEST_F(FinestraFattura, TheChecksTellThePeriodAndTheDefinitiveNumber)
{
    const QString periodo = u"Periodo fattura non impostato correttamente."_qs;
    const QString numero = u"Impostare Numero ed Anno Fattura se stampa Definitiva."_qs;
    struct Caso {
        QDate da, a;
        bool definitiva;
        QString numero, anno, messaggi;
    };
    const QDate gen(2025, 1, 1), mar(2025, 3, 31);
    for (const Caso &c : {
             // A trial passes with an empty number or with 0, and a period of a single day is
             // valid. For a definitive invoice an empty number, a 0 and a year such as 20a5 all
             // count as not set. The last case fails both checks: the texts are joined by a line
             // break, the period first.
             Caso{gen, mar, false, u""_qs, u"2025"_qs, u""_qs},
             Caso{gen, gen, false, u"0"_qs, u"2025"_qs, u""_qs},
             Caso{mar, gen, false, u"7"_qs, u"2025"_qs, periodo},
             Caso{QDate(), mar, false, u"7"_qs, u"2025"_qs, periodo},
             Caso{gen, mar, true, u"7"_qs, u"2025"_qs, u""_qs},
             Caso{gen, mar, true, u""_qs, u"2025"_qs, numero},
             Caso{gen, mar, true, u"0"_qs, u"2025"_qs, numero},
             Caso{gen, mar, true, u"7"_qs, u"20a5"_qs, numero},
             Caso{gen, mar, true, u"7"_qs, u"0"_qs, numero},
             Caso{gen, QDate(), true, u""_qs, u"2025"_qs, periodo + u"\r\n"_qs + numero},
         }) {
        auto f = Apri();
        Periodo(*f, c.da, c.a);
        // Qt does not let the checked button of an exclusive group be unchecked by
        // setChecked(false). Since the window opens on trial, it is the call that passes true that
        // moves the choice, and setting both buttons makes either case work.
        test::Controllo<QRadioButton>(*f, u"MLRB_Definitiva"_qs)->setChecked(c.definitiva);
        test::Controllo<QRadioButton>(*f, u"MLRB_Prova"_qs)->setChecked(!c.definitiva);
        test::Controllo<core::TML_Edit>(*f, u"E_NumFat"_qs)->setText(c.numero);
        test::Controllo<core::TML_Edit>(*f, u"E_AnnFat"_qs)->setText(c.anno);
        QString testo;
        // The result and the text must agree: true goes with an empty text, false with at least
        // one message.
        EXPECT_EQ(f->ControllaDatiFattura(testo), c.messaggi.isEmpty()) << c.messaggi.toStdString();
        EXPECT_EQ(testo, c.messaggi);
    }
    // Generating with a wrong period tells it and composes nothing.
    auto f = Apri();
    Periodo(*f, mar, gen);
    messaggi.Pulisci();
    f->PSB_GeneraClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{periodo});
    // With nothing composed the Word output stays closed, so a refused period cannot lead to a
    // printed document.
    EXPECT_FALSE(test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->isEnabled());
    // A right period: the invoice is composed into the editor and the outputs open.
    Periodo(*f, gen, mar);
    messaggi.Pulisci();
    f->PSB_GeneraClick();
    // The fixture gives company 1 no visits, so this looks for the total line, which is written
    // even when there is nothing to charge.
    EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().contains(u"TOTALE FATTURA....."_qs))
        << test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().toStdString();
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->isEnabled());
}

// The path that succeeds: a composition, a definitive number and an existing document. The typed
// number 12 goes to the invoice row, while the counter moves from 7 to 8 and not to 13, so a
// number typed out of sequence does not drag the counter along.
TEST_F(FinestraFattura, ADefinitiveOutputRegistersTheCompositionOnce)
{
    auto f = Apri();
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 3, 31));
    Definitiva(*f, u"12"_qs);
    // Handed to the window directly instead of being generated, so that the registered amount is
    // known beforehand: the 250 set here must be found in IMP_FAT. ImpostaComposizione also opens
    // the outputs, as the next check shows.
    ComposizioneFattura c;
    c.totale = core::Money::FromUnits(250);
    f->ImpostaComposizione(c);
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)->isEnabled());
    ASSERT_TRUE(f->RegistraFattura(FileDocumento())) << messaggi.Testi().join(u'\n').toStdString();
    EXPECT_EQ(t.Scalare(u"SELECT IMP_FAT FROM AZ_FATT WHERE NUM_FAT = '12' AND COD_AZI = 1"_qs).toMoney(),
              core::Money::FromUnits(250));
    EXPECT_EQ(t.Scalare(u"SELECT DETTAGLI FROM AZ_FATT WHERE NUM_FAT = '12'"_qs).toString(), u"S"_qs);
    // The stored counter is raised, not the typed number.
    EXPECT_EQ(t.Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs).toInt64(), 8);
    // A further definitive output of that number is refused before any document.
    messaggi.Pulisci();
    // The number 12 now belongs to this same company, which is named in the message: an invoice of
    // one's own blocks a number just as another company's does.
    EXPECT_FALSE(f->ControllaNumeroFattura());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Numero fattura già esistente per l'azienda Officine Sarde"_qs});
}

// One window goes through the refusals one after another. Before most steps a new composition is
// set, so that each refusal has a single cause and is not left over from the step before.
TEST_F(FinestraFattura, NothingIsNumberedWithoutAFreshCompositionOrADocument)
{
    // Checks row and counter together: a refusal that raised the counter without writing the
    // invoice would leave a gap in the numbering.
    const auto invariato = [this] {
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE NUM_FAT = '12'"_qs).toInt64(), 0);
        EXPECT_EQ(t.Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs).toInt64(), 7);
    };
    const QString rigenerare = u"Rigenerare la fattura (&Genera) prima della stampa definitiva."_qs;
    auto f = Apri();
    Periodo(*f, QDate(2025, 1, 1), QDate(2025, 3, 31));
    Definitiva(*f, u"12"_qs);
    // No composition yet.
    EXPECT_FALSE(f->RegistraFattura(FileDocumento()));
    EXPECT_EQ(messaggi.Testi(), QStringList{rigenerare});
    invariato();
    // Composed, then the period or the items changed.
    f->ImpostaComposizione({});
    // Ticking a box that decides which items are invoiced makes the composition just set stale, so
    // its total may no longer match the choices on screen.
    test::Controllo<QCheckBox>(*f, u"MLChB_ElaboraSopralluoghi"_qs)->setChecked(true);
    messaggi.Pulisci();
    EXPECT_FALSE(f->RegistraFattura(FileDocumento()));
    EXPECT_EQ(messaggi.Testi(), QStringList{rigenerare});
    // Sets the composition afresh, so that the refusal after the next line comes from the
    // department and not from the box ticked above.
    f->ImpostaComposizione({});
    test::Controllo<QComboBox>(*f, u"MLCB_Reparto"_qs)->setCurrentIndex(1);
    EXPECT_FALSE(f->RegistraFattura(FileDocumento()));
    invariato();
    // Composed again, but the output wrote no document.
    f->ImpostaComposizione({});
    // The composition is fresh here and the number free, so the refusal can only come from the
    // file not existing.
    EXPECT_FALSE(f->RegistraFattura(cartella.filePath(u"mancante.DOCX"_qs)));
    f->EseguiUscita(false, false);
    invariato();
    // A number some other company already has.
    Definitiva(*f, u"5"_qs);
    messaggi.Pulisci();
    f->EseguiUscita(false, false);
    // The number was changed after the last composition as well, yet the clash is the only
    // message: the number is checked before the window asks for the invoice to be generated again.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Numero fattura già esistente per l'azienda Altra"_qs});
    // A trial output registers nothing whatever it produced.
    test::Controllo<QRadioButton>(*f, u"MLRB_Prova"_qs)->setChecked(true);
    // The file exists, so it is the trial mode that makes RegistraFattura answer false.
    EXPECT_FALSE(f->RegistraFattura(FileDocumento()));
    invariato();
}

// The number, year and date printed on the document are fixed when it is composed. If one of them
// could change afterwards, the row in AZ_FATT would differ from the paper, so each change must ask
// for a new generation.
TEST_F(FinestraFattura, ANumberYearOrDateChangedAfterTheCompositionRegistersNothing)
{
    const struct {
        const char *nome;
        std::function<void(TF_StampaFattura &)> cambia;
    } casi[] = {
        {"number", [](TF_StampaFattura &f) { test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->setText(u"13"_qs); }},
        {"year", [](TF_StampaFattura &f) { test::Controllo<core::TML_Edit>(f, u"E_AnnFat"_qs)->setText(u"2026"_qs); }},
        {"date",
         [](TF_StampaFattura &f) {
             // This is also the date on which the window opens. The loop therefore composes with 1
             // April; without that step this case would set the same date again and change
             // nothing.
             test::Controllo<core::TML_DTEdit>(f, u"MLDTE_DataFattura"_qs)->ImpostaData(QDate(2025, 4, 2));
         }},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi.Pulisci();
        // A new window for each case, so that a change made by one does not carry over to the
        // next. The messages are cleared because their recorder belongs to the fixture and lasts
        // through all three.
        auto f = Apri();
        Periodo(*f, QDate(2025, 1, 1), QDate(2025, 3, 31));
        Definitiva(*f, u"12"_qs);
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataFattura"_qs)->ImpostaData(QDate(2025, 4, 1));
        f->ImpostaComposizione({});
        c.cambia(*f);
        EXPECT_FALSE(f->RegistraFattura(FileDocumento()));
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Rigenerare la fattura (&Genera) prima della stampa definitiva."_qs});
        EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZ_FATT"_qs).toInt64(), 1); // the other company's only
    }
}

// Opens the window by way of StampaDocumento, with document type 4, instead of building it
// directly. The type is offered only while a delivery is registered, which is checked before the
// window is opened and again after the delivery is withdrawn.
TEST_F(FinestraFattura, TheDispatcherOpensItOnTheCompanyOnceBillingIsInstalled)
{
    EXPECT_TRUE(documents::StampaDisponibile(4));
    QWidget proprietario;
    documents::RichiestaStampaDocumento r = test::RichiestaDiProva(4);
    r.proprietario = &proprietario;
    qint64 azienda = 0;
    int tipo = 0;
    // Has to be arranged before StampaDocumento, which does not return while its modal window is
    // open. The callback reads the company and type from the live window and then closes it. If
    // the modal window is of another class nothing is read, both values stay 0 and the checks
    // below fail.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<TF_StampaFattura *>(w);
        if (!f)
            return;
        azienda = f->GetCodiceAzienda();
        tipo = f->GetTipoDocumento();
        f->close();
    });
    documents::StampaDocumento(r);
    EXPECT_EQ(tipo, 4);
    EXPECT_EQ(azienda, 1);
    RegistraConsegnaFattura(nullptr);
    EXPECT_FALSE(documents::StampaDisponibile(4));
}

// The summary invoice of the fixture's company 900 on its bookmark template.
class FatturaRiepilogoFinestra : public test::ArchivioModelli
{
protected:
    // The base fixture comes first because the statements here need its archive. The counter is
    // set to 7 so that a registration shows as 8. The bookmark template is installed under the
    // name fattura, the one that the failure tests later damage and remove.
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        t.Esegui(test::ArchivioFattura());
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = 7, ANN_FAT = 2025"_qs);
        RegistraConsegnaFattura(&consegna);
        Modello(u"riepilogofattura.docx"_qs, u"fattura"_qs);
    }
    // Withdraws the delivery before the base fixture takes its archive down, undoing SetUp in
    // reverse.
    void TearDown() override
    {
        RegistraConsegnaFattura(nullptr);
        ArchivioModelli::TearDown();
    }
    // Company 900 with the whole of 2025 as its period, wide enough for the visits of the tests
    // below, which run from February to April. Messages raised while opening are dropped.
    std::unique_ptr<TF_StampaFattura> Apri()
    {
        auto f = std::make_unique<TF_StampaFattura>(nullptr, db());
        f->SetCodiceAzienda(900);
        f->show();
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataFattura"_qs)->ImpostaData(QDate(2025, 1, 1));
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataFattura"_qs)->ImpostaData(QDate(2025, 12, 31));
        messaggi.Pulisci();
        return f;
    }
    // A definitive invoice of that number, composed with the fixture's visits.
    static void Definitiva(TF_StampaFattura &f, const QString &numero)
    {
        // Mode and number come first and the composition last, since a later change would make it
        // stale. The total of 130 is chosen here and not worked out from the three visits, which
        // lets a test tell the composition's amount from one calculated by a document.
        test::Controllo<QRadioButton>(f, u"MLRB_Definitiva"_qs)->setChecked(true);
        test::Controllo<core::TML_Edit>(f, u"E_NumFat"_qs)->setText(numero);
        ComposizioneFattura c;
        c.totale = core::Money::FromUnits(130);
        c.visite = {9001, 9002, 9003};
        f.ImpostaComposizione(c);
    }
    qint64 Scalare(const QString &sql) { return t.Scalare(sql).toInt64(); }

    ConsegnaDiProva consegna;
    // Records the path of each document the window tries to open, and through ImpostaRisultato can
    // make the opening fail.
    test::RegistratoreAperture aperture;
};

// A trial produces and opens a complete document but leaves no trace in the archive: no row for
// the company and the counter still at 7.
TEST_F(FatturaRiepilogoFinestra, ATrialFillsTheBookmarksOpensTheCopyAndRegistersNothing)
{
    auto f = Apri();
    // The handler is called directly, because Button1 itself is hidden in the window.
    f->Button1Click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString file = aperture.Percorsi().front();
    EXPECT_EQ(QFileInfo(file).fileName(), u"FTN. XX.2025 Officine Deidda.DOCX"_qs);
    const QString testo = Testo(file);
    EXPECT_TRUE(testo.contains(u"Spett.le Officine Deidda"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Periodo: da 01/01/2025 a 31/12/2025"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"VISITA MEDICA"_qs)) << testo.toStdString();
    // One employee's visits of one day, by exam description.
    const qsizetype audiometria = testo.indexOf(u"01/02/2025 - Audiometria tonale liminare con mascheramento"_qs);
    const qsizetype visita = testo.indexOf(u"01/02/2025 - VISITA MEDICA"_qs);
    // Must come before the comparison of positions: indexOf gives -1 for a text not found, and the
    // visit's position would be greater than that even with the audiometry missing.
    EXPECT_GE(audiometria, 0) << testo.toStdString();
    EXPECT_GT(visita, audiometria) << testo.toStdString();
    EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900"_qs), 0);
    EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 7);
}

// Opening is the last step that can fail, and registration waits for it. After a refused opening
// the same composition is still good, so a second click completes the invoice without generating
// it again.
TEST_F(FatturaRiepilogoFinestra, ADefinitiveInvoiceIsRegisteredOnlyOnceItsDocumentIsOpened)
{
    auto f = Apri();
    // The opener refuses the document: no number is taken.
    Definitiva(*f, u"12"_qs);
    // Makes the opener report failure. The path is still recorded, which shows that the document
    // had been made by then.
    aperture.ImpostaRisultato(false);
    f->Button1Click();
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Errore nell'apertura del file: "_qs + aperture.Percorsi().front()});
    EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900"_qs), 0);
    EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 7);
    // Opened: the composition's total and items are registered and the counter raised.
    aperture.ImpostaRisultato(true);
    messaggi.Pulisci();
    f->Button1Click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    EXPECT_EQ(t.Scalare(u"SELECT IMP_FAT FROM AZ_FATT WHERE COD_AZI = 900 AND NUM_FAT = '12'"_qs).toMoney(),
              core::Money::FromUnits(130));
    // Registration also stamps the number and year on the visits listed in the composition, 9001
    // to 9003, hence three rows.
    EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM VISITE WHERE COD_AZI = 900 AND NUM_FAT = '12' AND ANN_FAT = 2025"_qs), 3);
    EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 8);
}

// Three failures in the order in which the command would meet them backwards: a composition not
// made, a template that cannot be read and a template that is absent. In each one no document may
// be opened, no row written and the counter not moved.
TEST_F(FatturaRiepilogoFinestra, NothingIsNumberedWhenTheTemplateOrTheCompositionFails)
{
    const auto invariato = [this] {
        EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900"_qs), 0);
        EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 7);
        EXPECT_TRUE(aperture.Percorsi().isEmpty());
    };
    auto f = Apri();
    // Definitive without a composition of the present choices.
    test::Controllo<QRadioButton>(*f, u"MLRB_Definitiva"_qs)->setChecked(true);
    test::Controllo<core::TML_Edit>(*f, u"E_NumFat"_qs)->setText(u"12"_qs);
    f->Button1Click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Rigenerare la fattura (&Genera) prima della stampa definitiva."_qs});
    invariato();
    // A damaged template: the invoice's own message with the reason, no document left.
    Definitiva(*f, u"12"_qs);
    {
        // The inner block closes the file, and so writes its bytes to disk, before the command
        // reads it. The content is plain text and cannot be opened as a Word document.
        QFile rotto(core::GetCartellaPrototipi() + u"fattura.docx"_qs);
        ASSERT_TRUE(rotto.open(QIODevice::WriteOnly));
        rotto.write("non un documento");
    }
    messaggi.Pulisci();
    f->Button1Click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Generazione fattura ultimata con ERRORI : "_qs))
        << messaggi.Testi().front().toStdString();
    // The text has to be longer than its fixed beginning, which proves that a reason follows
    // without tying the test to its wording.
    EXPECT_GT(messaggi.Testi().front().size(), u"Generazione fattura ultimata con ERRORI : "_qs.size());
    // The failure is told as an information message, not as an error one.
    EXPECT_EQ(messaggi.Messaggi().front().tipo, core::TipoMessaggio::Informazioni);
    EXPECT_FALSE(QFile::exists(core::GetCartellaTemp() + u"FTN. XX.2025 Officine Deidda.DOCX"_qs));
    invariato();
    // No template at all.
    ASSERT_TRUE(QFile::remove(core::GetCartellaPrototipi() + u"fattura.docx"_qs));
    messaggi.Pulisci();
    f->Button1Click();
    // The message spells the extension in capitals although the template is stored as
    // fattura.docx, and the comparison is exact.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Non è presente il prototipo "_qs + core::GetCartellaPrototipi() + u"fattura.DOCX"_qs});
    invariato();
}

// The practice's spreadsheet: its sum formula below the first item row.
class FatturaExcelFinestra : public FatturaRiepilogoFinestra
{
protected:
    // The bank's name and branch are added for cells C44 and C45. The template is made on the spot
    // and holds just one formula, in J29 over J26:J28; rows inserted for the items have to push it
    // down and widen its range, or the total would leave items out.
    void SetUp() override
    {
        FatturaRiepilogoFinestra::SetUp();
        t.Esegui(
            u"UPDATE AZIENDE SET BANCA_NOME = 'Banco di Sardegna', BANCA_FIL = 'Cagliari 2' WHERE COD_AZI = 900"_qs);
        TExcel modello;
        ASSERT_TRUE(modello.CreaNuovo());
        ASSERT_TRUE(modello.ScriviCella(u"J29"_qs, u"=SUM(J26:J28)"_qs));
        ASSERT_TRUE(modello.SalvaConNome(core::GetCartellaPrototipi() + u"fattura_Velmar.xls"_qs));
    }
    // A cell that cannot be read is reported by its name and the test goes on, so one run shows
    // all the wrong cells.
    static QString Cella(TExcel &x, const QString &cella)
    {
        QString valore;
        EXPECT_TRUE(x.LeggiRange(cella, valore)) << cella.toStdString();
        return valore;
    }
};

// Fills the spreadsheet for a definitive invoice, reads the saved file back cell by cell, and then
// checks that opening it registered the invoice.
TEST_F(FatturaExcelFinestra, FillsTheSpreadsheetAndRegistersItOnceOpened)
{
    auto f = Apri();
    Definitiva(*f, u"12"_qs);
    f->I_ExcelClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString file = aperture.Percorsi().front();
    EXPECT_EQ(QFileInfo(file).fileName(), u"FTN. XX.2025 Officine Deidda.xls"_qs);
    TExcel x;
    ASSERT_TRUE(x.Create(file));
    struct Caso {
        QString cella, valore;
    };
    // One service, then the exams by code, two rows each: the total moves to J35.
    for (const Caso &c : {
             // The figures can be followed through the sheet: 2 visits at 50 make 100 in J28, and
             // with 40 for the service and 0 for the audiometry J35 gives 140. Three items of two
             // rows each move the formula from J29 to J35. The due date in A43, 31/01/2026, is the
             // end of the month after the date in I23.
             Caso{u"I15"_qs, u"Officine Deidda"_qs},
             Caso{u"I16"_qs, u"Via Roma 1"_qs},
             Caso{u"I17"_qs, u"09100 Cagliari (CA)"_qs},
             Caso{u"I20"_qs, u"C.O.E. 01234567890"_qs},
             Caso{u"I23"_qs, u"Oristano, 31/12/2025"_qs},
             Caso{u"A26"_qs, u"Formazione anno 2025"_qs},
             Caso{u"J26"_qs, u"40"_qs},
             Caso{u"A28"_qs, u"N."_qs},
             Caso{u"B28"_qs, u"2"_qs},
             Caso{u"C28"_qs, u"Visita medica"_qs},
             Caso{u"E28"_qs, u"x"_qs},
             Caso{u"F28"_qs, u"50"_qs},
             Caso{u"J28"_qs, u"100"_qs},
             Caso{u"C30"_qs, u"Audiometria tonale liminare con mascheramento"_qs},
             Caso{u"J30"_qs, u"0"_qs},
             Caso{u"J35"_qs, u"140"_qs},
             Caso{u"I36"_qs, u"euro "_qs + services::reports::NumeroInLettere(u"140,00"_qs, false)},
             Caso{u"A43"_qs, u"Pagamento: RIBA 30gg. Fm 31/01/2026"_qs},
             Caso{u"C44"_qs, u"Banco di Sardegna"_qs},
             Caso{u"C45"_qs, u"Cagliari 2"_qs},
         })
        EXPECT_EQ(Cella(x, c.cella), c.valore) << c.cella.toStdString();
    // The sheet adds up to 140 but 130 is registered: the amount comes from the composition and is
    // not read back from the spreadsheet.
    EXPECT_EQ(t.Scalare(u"SELECT IMP_FAT FROM AZ_FATT WHERE COD_AZI = 900 AND NUM_FAT = '12'"_qs).toMoney(),
              core::Money::FromUnits(130));
    EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 8);
}

// Both failures happen before anything is filled in, and each has its own message. The same window
// and composition serve for the two cases, as neither failure uses them up.
TEST_F(FatturaExcelFinestra, AMissingOrUncopiedTemplateIsToldAndNumbersNothing)
{
    const QString modello = core::GetCartellaPrototipi() + u"fattura_Velmar.xls"_qs;
    auto f = Apri();
    Definitiva(*f, u"12"_qs);
    const QString destinazione = core::GetCartellaTemp() + u"FTN. XX.2025 Officine Deidda.xls"_qs;
    struct Caso {
        bool cartella; // a folder in the destination's place takes no copy
        QString messaggio;
    };
    for (const Caso &c : {Caso{false, u"Non è presente il prototipo "_qs + modello},
                          Caso{true, u"Errori occorsi durante la copia del file originale della fattura."_qs}}) {
        (void)QFile::remove(modello);
        if (c.cartella) {
            // Opening for writing creates an empty file. It only has to exist, because the copy to
            // the destination is what fails.
            QFile file(modello);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            (void)QFile::remove(destinazione);
            // A folder with the document's own name occupies the destination, so the copy cannot
            // be made there.
            ASSERT_TRUE(QDir().mkpath(destinazione));
        }
        messaggi.Pulisci();
        f->I_ExcelClick();
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        EXPECT_TRUE(aperture.Percorsi().isEmpty());
        EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900"_qs), 0);
        EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 7);
    }
    // Removes the folder left by the second case, which would otherwise stay in the place where a
    // spreadsheet of the same name has to be written.
    QDir(destinazione).removeRecursively();
}

// The suite opens and recalculates the workbook but refuses to write it back as a
// spreadsheet: the save fails after the fill, as a full or locked destination would.
TEST_F(FatturaExcelFinestra, ARefusedSaveIsToldAndNumbersNothing)
{
    // The test needs a real LibreOffice on the path, because the script below passes most calls on
    // to it. Where it is not installed the test fails and is not skipped.
    const QString soffice = QStandardPaths::findExecutable(u"soffice"_qs);
    ASSERT_FALSE(soffice.isEmpty());
    QTemporaryDir cartella;
    // The script looks through its arguments: one that begins with xls: makes it print a text and
    // exit with 1, and otherwise it replaces itself with the real program, arguments unchanged.
    // Reading and recalculating therefore work, and only the final save fails.
    const QString programma = test::ScriviScript(
        cartella.filePath(u"soffice"_qs),
        "for a in \"$@\"; do case \"$a\" in xls:*) echo 'scrittura rifiutata'; exit 1;; "
        "esac; done\nexec '"
            + soffice.toUtf8() + "' \"$@\"\n");
    // The settings are prepared first, then ScriviTitolare() is called, and only then is the
    // window opened. The script's text in the final message shows that the program named here was
    // the one used.
    altreImpostazioni = u"<LibreOffice><Programma>"_qs + programma
        + u"</Programma><Timeout>600</Timeout></LibreOffice>"_qs;
    ScriviTitolare();
    auto f = Apri();
    Definitiva(*f, u"12"_qs);
    f->I_ExcelClick();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    const QString messaggio = messaggi.Testi().front();
    EXPECT_TRUE(messaggio.startsWith(
        u"Generazione fattura ultimata con ERRORI : Errori occorsi durante il salvataggio del file : "_qs))
        << messaggio.toStdString();
    // The words printed by the script must reach the user, since the fixed part of the message
    // does not say why the save failed.
    EXPECT_TRUE(messaggio.contains(u"scrittura rifiutata"_qs)) << messaggio.toStdString();
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    // The sheet had already been filled when the save failed, so this also checks that no partly
    // made document stays behind.
    EXPECT_FALSE(QFile::exists(core::GetCartellaTemp() + u"FTN. XX.2025 Officine Deidda.xls"_qs));
    EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM AZ_FATT"_qs), 0);
    EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM VISITE WHERE NUM_FAT = '12'"_qs), 0);
    EXPECT_EQ(Scalare(u"SELECT NUM_FAT FROM PERSONALIZZAZIONI"_qs), 7);
}

// The grid template: header, company row, titles, the anchor row 4, a spare row, totals.
class FatturaGrigliaFinestra : public FatturaRiepilogoFinestra
{
protected:
    // Adds the cases that a grid has to tell apart. The exam codes are separated by commas with or
    // without a blank, and au in small letters must not match AU. Visits 9004 and 9005 bring the
    // total to five, the count that the progress display is expected to show.
    void SetUp() override
    {
        FatturaRiepilogoFinestra::SetUp();
        Modello(u"fatturaborveda.docx"_qs, u"fatturaBorveda"_qs);
        // The audiometry ticks two codes; a code in small letters is not the layout's.
        t.Esegui(u"UPDATE TABELLE SET ESA_COD = 'AU, SP,au' WHERE ID = 39002"_qs);
        // A hepatitis vaccination of the employee visited in March.
        t.Esegui(test::VoceTabella(39005, core::TipoTabella::Vaccinazione, 905, u"EPATITE B"_qs)
                 + u"INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, FATTUR)"
                   " VALUES (9002, 900, 905, '2025-03-01', 'S');\n"_qs
                 // An exam without codes and an extraordinary medical visit of the same employee.
                 + test::VoceTabella(39006, core::TipoTabella::Esame, 906, u"ELETTROCARDIOGRAMMA"_qs)
                 + u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, FATTURA)"
                   " VALUES (9004, 900, 9002, 906, '2025-03-01', 'S');\n"
                   "INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, FATTURA)"
                   " VALUES (9005, 900, 9002, 901, '2025-04-01', 3, 'S')"_qs);
    }
    // The cells of the grid's table in the opened document, "|" between cells.
    QStringList Righe(const QString &file)
    {
        TDocumentoWord d;
        TTabellaWord tabella;
        EXPECT_TRUE(d.Apri(file));
        EXPECT_TRUE(d.Tabella(1, tabella));
        QStringList righe;
        // Rows and cells are counted from 1. All 35 columns are read for either layout, so that a
        // row has the same form as one built by Riga, where columns not mentioned are empty.
        for (int r = 1; r <= tabella.ContaRighe(); ++r) {
            QStringList celle;
            for (int c = 1; c <= 35; ++c)
                celle << tabella.TestoCella(r, c);
            righe << celle.join(u'|');
        }
        return righe;
    }
    // Builds an expected row from pairs of column and text, with columns counted from 1 as in the
    // document; they must lie between 1 and 35. For example, {1, "1"} and {5, "1"} give 1||||1
    // followed by 30 more bars.
    static QString Riga(std::initializer_list<std::pair<int, QString>> celle)
    {
        QStringList r(35);
        for (const auto &[colonna, testo] : celle)
            r[colonna - 1] = testo;
        return r.join(u'|');
    }
    // The progress display's calls, a run of single steps as one "Aggiorna xN".
    QStringList Avanzamento() const
    {
        using Op = test::RegistratoreAvanzamento::Operazione;
        QStringList chiamate;
        int passi = 0;
        for (const test::RegistratoreAvanzamento::Chiamata &c : avanzamento.Chiamate()) {
            // Only steps of exactly one are gathered into a run. A larger step falls through and
            // appears as "altro", so an unexpected jump in the progress shows up in the
            // comparison.
            if (c.operazione == Op::Aggiorna && c.numero == 1) {
                ++passi;
                continue;
            }
            if (passi > 0)
                chiamate << u"Aggiorna x"_qs + QString::number(std::exchange(passi, 0));
            // The steps counted so far have just been written out and reset, which keeps the calls
            // in order. Opening with 5, five steps and closing give three entries: "Apri 5" with
            // its text, "Aggiorna x5" and "Chiudi".
            chiamate << (c.operazione == Op::Apri ? u"Apri "_qs + QString::number(c.numero) + u' ' + c.testi.front()
                             : c.operazione == Op::Chiudi ? u"Chiudi"_qs
                                                          : u"altro"_qs);
        }
        // Writes out a run that no other call follows; without this, the steps of a display never
        // closed would be lost.
        if (passi > 0)
            chiamate << u"Aggiorna x"_qs + QString::number(passi);
        return chiamate;
    }

    test::RegistratoreAvanzamento avanzamento;
};

// Makes both layouts from the same visits and compares entire rows, so that a tick in a wrong
// column is found as well as a missing one. The wide layout also lists the visit dates under the
// name and keeps its notes in column 35 instead of 25.
TEST_F(FatturaGrigliaFinestra, TheGridsTickTheCodesOfEachEmployeesVisitsAndTotalThem)
{
    struct Caso {
        bool trentacinque;
        QString pisu, sanna; // the name cells
        int au, sp, note;    // the layout's columns
    };
    for (const Caso &c :
         {Caso{false, u"PISU ANNA"_qs, u"SANNA LUCA"_qs, 6, 7, 25},
          Caso{true, u"PISU ANNA\n01/02/2025"_qs, u"SANNA LUCA\n01/03/2025\n01/04/2025"_qs, 6, 7, 35}}) {
        auto f = Apri();
        avanzamento.Pulisci();
        if (c.trentacinque)
            f->Button2Click();
        else
            f->I_FatturaBorvedaClick();
        EXPECT_EQ(messaggi.Testi(), QStringList{});
        // Loading shows no count; the filling counts the visits, closed before the document opens.
        EXPECT_EQ(Avanzamento(),
                  (QStringList{u"Apri 0 Elaborazione in corso"_qs, u"Chiudi"_qs, u"Apri 5 Generazione in corso"_qs,
                               u"Aggiorna x5"_qs, u"Chiudi"_qs}));
        EXPECT_FALSE(avanzamento.Aperto());
        // The recorder keeps the openings of both cases, so the second finds two paths and the
        // document to read is the last.
        ASSERT_EQ(aperture.Percorsi().size(), c.trentacinque ? 2 : 1);
        const QStringList righe = Righe(aperture.Percorsi().back());
        // The two employees are at indexes 3 and 4, in the place of the template's row 4, and the
        // totals are in the last row, index 7.
        ASSERT_EQ(righe.size(), 8) << righe.join(u'\n').toStdString();
        EXPECT_TRUE(righe[1].startsWith(u"Cliente: Officine Deidda|"_qs)) << righe[1].toStdString();
        // Periodic visit, tetanus, the audiometry's codes; the preventive visit.
        EXPECT_EQ(righe[3],
                  Riga({{1, u"1"_qs},
                        {2, c.pisu},
                        {5, u"1"_qs},
                        {c.au, u"1"_qs},
                        {c.sp, u"1"_qs},
                        {10, u"1"_qs},
                        {c.note, u"Esame au non trovato nelle codifiche\n"_qs}}))
            << righe[3].toStdString();
        // The 35-column layout's column 11 is ALT: the hepatitis vaccination goes to the notes.
        // The extraordinary visit is told in column 5 and not counted; the uncoded exam goes to the notes.
        const QString ecg = u"Esame ELETTROCARDIOGRAMMA non codificato\n"_qs;
        // The layouts differ in one vaccination: column 11 receives the hepatitis tick in the
        // narrow grid, whereas the wide one writes it in the notes, before the line about the
        // uncoded exam.
        const QString riga = c.trentacinque ? Riga({{1, u"2"_qs},
                                                    {2, c.sanna},
                                                    {4, u"1"_qs},
                                                    {5, u"VM con periodo non corretto."_qs},
                                                    {c.note, u"Vaccinazione EPATITE B\n"_qs + ecg}})
                                            : Riga({{1, u"2"_qs},
                                                    {2, c.sanna},
                                                    {4, u"1"_qs},
                                                    {5, u"VM con periodo non corretto."_qs},
                                                    {11, u"1"_qs},
                                                    {c.note, ecg}});
        EXPECT_EQ(righe[4], riga) << righe[4].toStdString();
        // Each ticked column once: the two visits, the audiometry's codes, tetanus (and hepatitis).
        QList<int> spuntate{4, 5, c.au, c.sp, 10};
        if (!c.trentacinque)
            spuntate << 11;
        QStringList totali(35);
        // Totals run from column 4 up to the one before the notes, that is 4 to 24 or 4 to 34,
        // with 0 where nothing is ticked; the other cells stay empty. Column 5 totals 1 and not 2,
        // because the text in the second employee's cell is not a tick.
        for (int colonna = 4; colonna < c.note; ++colonna)
            totali[colonna - 1] = spuntate.contains(colonna) ? u"1"_qs : u"0"_qs;
        EXPECT_EQ(righe[7], totali.join(u'|'));
    }
    EXPECT_EQ(Scalare(u"SELECT COUNT(*) FROM AZ_FATT WHERE COD_AZI = 900"_qs), 0);
}

// The progress dialog lets the user's clicks through between steps: while a grid is made
// its commands are off and a click that still arrives starts no second grid.
// On a fresh installation the 35-column grid is filled on the template the program ships.
TEST_F(FatturaGrigliaFinestra, TheShippedTemplateGivesTheGrid)
{
    // Removes the templates installed by SetUp, so that the grid can be filled only on those
    // written by the next line.
    QDir(core::GetCartellaPrototipi()).removeRecursively();
    ASSERT_TRUE(ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    auto f = Apri();
    f->Button2Click();
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    const QString righe = Righe(aperture.Percorsi().front()).join(u'\n');
    EXPECT_TRUE(righe.contains(u"Cliente: Officine Deidda"_qs) && righe.contains(u"PISU ANNA"_qs)
                && righe.contains(u"SANNA LUCA"_qs))
        << righe.toStdString();
    // Its print fills only the grid: no field above it left empty.
    const QString testo = Testo(aperture.Percorsi().front());
    EXPECT_FALSE(testo.contains(u"Firma: "_qs)) << testo.toStdString();
}

TEST_F(FatturaGrigliaFinestra, AClickDuringTheFillStartsNoSecondGrid)
{
    // Acts as the user would in the middle of the work: at the first step it notes whether a grid
    // command is enabled, then calls both handlers from inside the running one.
    struct Clic : test::RegistratoreAvanzamento {
        TF_StampaFattura *finestra = nullptr;
        // Starts as true so that the test fails if the display is never updated and the clicks are
        // never tried.
        bool abilitati = true;
        void Aggiorna(int passi) override
        {
            RegistratoreAvanzamento::Aggiorna(passi);
            // Taking the pointer and leaving null makes this happen once; otherwise a second grid,
            // if one started, would call back here at each of its own steps.
            if (TF_StampaFattura *f = std::exchange(finestra, nullptr)) {
                abilitati = test::Controllo<QToolButton>(*f, u"I_FatturaBorveda"_qs)->isEnabled() || test::Controllo<QToolButton>(*f, u"Button2"_qs)->isEnabled();
                f->Button2Click();
                f->I_FatturaBorvedaClick();
            }
        }
    };
    auto f = Apri();
    // Created after the fixture's own recorder, and the test relies on the progress calls reaching
    // this one.
    Clic clic;
    clic.finestra = f.get();
    f->Button2Click();
    EXPECT_FALSE(clic.abilitati);
    EXPECT_EQ(messaggi.Testi(), QStringList{});
    // Three handlers were called in all, but just one document was opened. The commands must then
    // be enabled again, or the window would be of no use after its first grid.
    EXPECT_EQ(aperture.Percorsi().size(), 1);
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"I_FatturaBorveda"_qs)->isEnabled());
    EXPECT_TRUE(test::Controllo<QToolButton>(*f, u"Button2"_qs)->isEnabled());
}

// Whatever the progress dialog lets through while a grid is made reaches none of the
// window's commands, options or texts, and closing waits; all come back as they were, after
// a grid and after a period without visits alike.
TEST_F(FatturaGrigliaFinestra, WhileAGridIsMadeTheWindowTakesNothingAndStaysOpen)
{
    // Steps in when the display first opens, during the loading and before any row is filled. It
    // lists the controls still enabled and tries to close the window.
    struct Durante : test::RegistratoreAvanzamento {
        TF_StampaFattura *finestra = nullptr;
        QList<std::pair<const char *, QWidget *>> controlli;
        QStringList attivi;
        // Starts as false, so the test also fails if the display never opens and the close is
        // never tried.
        bool aperta = false;
        void Apri(int totale, const QString &testo) override
        {
            RegistratoreAvanzamento::Apri(totale, testo);
            if (TF_StampaFattura *f = std::exchange(finestra, nullptr)) {
                for (const auto &[nome, w] : std::as_const(controlli))
                    if (w->isEnabled())
                        attivi << QString::fromUtf8(nome);
                // The close must be refused while the grid's handler is still running on this
                // window, so the window has to be visible on the next line.
                f->close();
                aperta = f->isVisible();
            }
        }
    };
    const struct {
        const char *nome;
        int anno;
        QStringList messaggi;
        qsizetype aperture;
    } casi[] = {
        {"a grid", 2025, {}, 1},
        {"no visits", 2024, {u"Non sono state trovate visite da fatturare nel periodo impostato."_qs}, 0},
    };
    // The same window serves for both cases, so whatever the first left switched off would be
    // noticed in the second.
    auto f = Apri();
    const QList<std::pair<const char *, QWidget *>> controlli{
        {"Genera", test::Controllo<QToolButton>(*f, u"PSB_Genera"_qs)},
        {"Word", test::Controllo<QToolButton>(*f, u"PSB_Word"_qs)},
        {"Esci", test::Controllo<QToolButton>(*f, u"PSB_Esci"_qs)},
        {"Excel", test::Controllo<QToolButton>(*f, u"I_Excel"_qs)},
        {"Griglia", test::Controllo<QToolButton>(*f, u"I_FatturaBorveda"_qs)},
        {"Button2", test::Controllo<QToolButton>(*f, u"Button2"_qs)},
        {"Button1", test::Controllo<QToolButton>(*f, u"Button1"_qs)},
        {"period", test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataFattura"_qs)},
        {"definitive", test::Controllo<QRadioButton>(*f, u"MLRB_Definitiva"_qs)},
        {"number", test::Controllo<core::TML_Edit>(*f, u"E_NumFat"_qs)},
        {"logo", test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)},
        {"editor", test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)},
        {"font", test::Controllo<QComboBox>(*f, u"FontName"_qs)},
    };
    // Writes each control's state as its name with a plus or a minus, such as Genera+. Comparing
    // the lists from before and after requires a control that was off to come back off, which
    // simply enabling everything at the end would not satisfy.
    const auto stato = [&controlli] {
        QStringList attivi;
        for (const auto &[nome, w] : controlli)
            attivi << QString::fromUtf8(nome) + (w->isEnabled() ? u"+"_qs : u"-"_qs);
        return attivi;
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataFattura"_qs)->ImpostaData(QDate(c.anno, 1, 1));
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataFattura"_qs)->ImpostaData(QDate(c.anno, 12, 31));
        const QStringList prima = stato();
        // Openings add up over the two cases, so only the difference from this count belongs to
        // the current one.
        const qsizetype aperteGia = aperture.Percorsi().size();
        messaggi.Pulisci();
        Durante durante;
        durante.finestra = f.get();
        durante.controlli = controlli;
        f->Button2Click();
        EXPECT_EQ(durante.attivi, QStringList{});
        EXPECT_TRUE(durante.aperta);
        EXPECT_EQ(messaggi.Testi(), c.messaggi);
        EXPECT_EQ(aperture.Percorsi().size() - aperteGia, c.aperture);
        EXPECT_EQ(stato(), prima);
        EXPECT_TRUE(f->isVisible());
    }
    // With no grid in progress the window closes normally, which shows that the refusal does not
    // outlast the work.
    f->close();
    EXPECT_FALSE(f->isVisible());
}

// The grid stops after the loading: the display is opened and closed once, and the second one,
// which would count the visits, never appears. No file may be left in the temporary folder either.
TEST_F(FatturaGrigliaFinestra, NoVisitsInThePeriodMakeNoDocument)
{
    auto f = Apri();
    test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataFattura"_qs)->ImpostaData(QDate(2024, 1, 1));
    test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataFattura"_qs)->ImpostaData(QDate(2024, 12, 31));
    avanzamento.Pulisci();
    f->Button2Click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non sono state trovate visite da fatturare nel periodo impostato."_qs});
    EXPECT_EQ(Avanzamento(), (QStringList{u"Apri 0 Elaborazione in corso"_qs, u"Chiudi"_qs}));
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
    EXPECT_FALSE(QFile::exists(core::GetCartellaTemp() + u"FTN. XX.2024 Officine Deidda.DOCX"_qs));
}

TEST(FineMeseSuccessivo, IsTheLastDayOfTheNextMonth)
{
    struct Caso {
        QDate data, atteso;
    };
    // The day of the starting date has no influence: 15 January 2014 gives 28 February and 1 March
    // gives 30 April. December passes into the following year, and 31 January 2016 gives 29
    // February because that year is a leap year.
    for (const Caso &c : {Caso{QDate(2014, 1, 15), QDate(2014, 2, 28)}, Caso{QDate(2013, 12, 31), QDate(2014, 1, 31)},
                          Caso{QDate(2016, 1, 31), QDate(2016, 2, 29)}, Caso{QDate(2014, 3, 1), QDate(2014, 4, 30)}})
        EXPECT_EQ(FineMeseSuccessivo(c.data), c.atteso) << c.data.toString(Qt::ISODate).toStdString();
    // The century rule: 2000 is divisible by 400 and has a 29 February, while 1900 is divisible by
    // 100 only and has not.
    EXPECT_EQ(GiorniDelMese(2000, 2), 29);
    EXPECT_EQ(GiorniDelMese(1900, 2), 28);
    EXPECT_EQ(GiorniDelMese(2025, 11), 30);
}

} // namespace
