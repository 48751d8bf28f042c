/*
 * Drives the two dialogs that edit a whole list at once, the employee's risks and the health
 * surveillance programme, and checks the records left in the list after saving or cancelling. The
 * fixture fills TABELLE with the entries on offer, and its helpers turn a record list into short
 * strings so that order and content are compared together. Where a dialog is opened, a SulDialogo
 * callback is prepared first and kept alive in a local, because the opening call returns after the
 * callback has worked the controls and pressed a button.
 */
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_pssmultipla.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/tests/sudialogo.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::SulDialogo;

namespace {

class DialoghiMultipli : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The predicate captures this and reads tabelle when it is called, so a test can grant or
        // withdraw the permission after SetUp by assigning the field.
        test::AccendiInterruttori(
            [this](core::Interruttore i) { return tabelle && i == core::Interruttore::ModificaTabelleConsentita; });
        // AMIANTO is the one entry with VISIBILE 'N': rows may still carry it, but the dialog does
        // not list it. Codes restart at 1 in each TABELLA, so a code means something only together
        // with its table name.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE;
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (1, 'RISCHI DIPENDENTE', 1, 'RUMORE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (2, 'RISCHI DIPENDENTE', 2, 'POLVERI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (3, 'RISCHI DIPENDENTE', 3, 'VIBRAZIONI', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (4, 'RISCHI DIPENDENTE', 4, 'AMIANTO', 'N');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (11, 'ESAMI', 1, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (12, 'ESAMI', 2, 'ECG', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (13, 'ESAMI', 3, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (14, 'ESAMI', 4, 'VISITA MEDICA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (21, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (22, 'SCADENZE', 2, 'BIENNALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (23, 'SCADENZE', 3, 'TRIENNALE', 'S');
)SQL"_qs);
    }
    void TearDown() override
    {
        // The predicate holds a pointer to this fixture and ModalitaSlave is a global, so both are
        // reset here or they would reach the next test.
        test::SpegniInterruttori();
        core::ModalitaSlave = false;
    }

    // Appends a row in the tstrUpdate state, as if already stored, so that a row added by the
    // dialog can be told apart by tstrInsert. The value is also written to the note, to show that
    // a kept row loses neither. The list takes ownership.
    void rischio(records::TRL_Dip_Ris &lista, int azienda, int codice, const QString &valore)
    {
        auto r = std::make_unique<records::TR_Dip_Ris>(core::tstrUpdate, db());
        r->SetCOD_DIP(10);
        r->SetCOD_AZI(azienda);
        r->SetCOD_RIS(codice);
        r->SetVAL_RIS(valore);
        r->SetNOT_RIS(valore);
        lista.Aggiungi(std::move(r));
    }
    // Each row as company:risk:value, in list order.
    static QStringList rischi(const records::TRL_Dip_Ris &lista)
    {
        QStringList r;
        for (int i = 0; i < lista.Conta(); ++i) {
            const records::TR_Dip_Ris *x = lista.Elemento(i);
            r << u"%1:%2:%3"_qs.arg(x->GetCOD_AZI()).arg(x->GetCOD_RIS()).arg(x->GetVAL_RIS());
        }
        return r;
    }
    // Each row as exam/periodicity/visit kind, in list order.
    static QStringList programma(const records::TRL_Dip_Prg_Srv_San &lista)
    {
        QStringList r;
        for (int i = 0; i < lista.Conta(); ++i) {
            const records::TR_Dip_Prg_Srv_San *x = lista.Elemento(i);
            r << u"%1/%2/%3"_qs.arg(x->GetCOD_ESA()).arg(x->GetCOD_SCA()).arg(x->GetTIP_VIM());
        }
        return r;
    }
    // Returns void because ASSERT_GE needs it; a failed lookup (findText gives -1) leaves this
    // helper but not the calling callback. An empty text picks the empty item.
    static void scegli(core::TML_ComboBox *combo, const QString &testo)
    {
        const int i = combo->findText(testo);
        ASSERT_GE(i, 0) << testo.toStdString();
        combo->setCurrentIndex(i);
    }

    bool tabelle = false;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(DialoghiMultipli, RisksTickedAndUntickedKeepTheValuesOfTheKeptRows)
{
    records::TRL_Dip_Ris lista(db());
    rischio(lista, 1, 1, u"85"_qs);
    rischio(lista, 1, 2, u"alto"_qs);
    rischio(lista, 2, 2, u"altra"_qs);   // another company's row: not the dialog's
    rischio(lista, 1, 4, u"storico"_qs); // an entry no longer offered cannot be unticked
    {
        const auto timer = SulDialogo<TF_RischiMultipla>([](TF_RischiMultipla &d) {
            EXPECT_EQ(d.windowTitle(), u"Rischi del dipendente"_qs);
            // POLVERI comes before RUMORE although its code is higher: the list does not run by
            // code.
            QStringList spuntati;
            for (int i = 0; i < d.ChLB_Rischi->count(); ++i)
                if (d.ChLB_Rischi->item(i)->checkState() == Qt::Checked)
                    spuntati << d.ChLB_Rischi->item(i)->text();
            EXPECT_EQ(spuntati, (QStringList{u"POLVERI"_qs, u"RUMORE"_qs}));
            for (int i = 0; i < d.ChLB_Rischi->count(); ++i) {
                QListWidgetItem *v = d.ChLB_Rischi->item(i);
                if (v->text() == u"POLVERI"_qs)
                    v->setCheckState(Qt::Unchecked);
                if (v->text() == u"VIBRAZIONI"_qs)
                    v->setCheckState(Qt::Checked);
            }
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ModificaRischiDipendente(lista, 1, 10));
    }
    // Risk 2 of company 1 is gone while company 2's row with the same code stays; kept rows hold
    // their order and risk 3 is appended with an empty value.
    EXPECT_EQ(rischi(lista), (QStringList{u"1:1:85"_qs, u"2:2:altra"_qs, u"1:4:storico"_qs, u"1:3:"_qs}));
    const records::TR_Dip_Ris *nuovo = lista.Elemento(3);
    EXPECT_EQ(nuovo->GetStato(), core::tstrInsert);
    EXPECT_EQ(nuovo->GetCOD_DIP(), 10);
    EXPECT_EQ(nuovo->GetNOT_RIS(), QString());
    EXPECT_EQ(lista.Elemento(0)->GetNOT_RIS(), u"85"_qs);

    // Cancelling changes nothing; nothing ticked leaves only what the dialog does not own.
    {
        const auto timer = SulDialogo<TF_RischiMultipla>([](TF_RischiMultipla &d) { d.PngSpeedButton1->click(); });
        EXPECT_FALSE(ModificaRischiDipendente(lista, 1, 10));
    }
    EXPECT_EQ(lista.Conta(), 4);
    // Rows 1:1 and 1:3 go, the second though the earlier save had just added it. Saving with no
    // ticks still counts as confirmed and returns true.
    const auto timer = SulDialogo<TF_RischiMultipla>([](TF_RischiMultipla &d) {
        for (int i = 0; i < d.ChLB_Rischi->count(); ++i)
            d.ChLB_Rischi->item(i)->setCheckState(Qt::Unchecked);
        d.PSB_Salva->click();
    });
    ASSERT_TRUE(ModificaRischiDipendente(lista, 1, 10));
    EXPECT_EQ(rischi(lista), (QStringList{u"2:2:altra"_qs, u"1:4:storico"_qs}));
    EXPECT_TRUE(messaggi.Messaggi().isEmpty());
}

TEST_F(DialoghiMultipli, TheAddButtonNeedsThePermissionAndNoSlave)
{
    struct Caso {
        bool tabelle;
        bool slave;
        bool visibile;
    };
    for (const Caso &c : {Caso{false, false, false}, Caso{true, true, false}, Caso{true, false, true}}) {
        tabelle = c.tabelle;
        core::ModalitaSlave = c.slave;
        TF_RischiMultipla d(u"F_DipendenteRischiMultipla"_qs, u"Rischi del dipendente"_qs);
        // isHidden() is used since the dialog is not shown here, and isVisible() would be false
        // for the button whatever its own setting.
        EXPECT_EQ(!d.SB_AddRischio->isHidden(), c.visibile) << c.tabelle << c.slave;
    }
}

TEST_F(DialoghiMultipli, ProgrammeKeepsUnchangedLinesWholeAndTheRowsItDoesNotShow)
{
    records::TRL_Dip_Prg_Srv_San lista(db());
    // Builds twelve distinct pairs with index = (exam - 1) * 3 + (periodicity - 1), so index 9 is
    // exam 4 with periodicity 1, as checked below. Visit kind 2 marks the original rows, since a
    // line with a changed pair gets 0.
    for (int esame = 1; esame <= 4; ++esame) {
        for (int scadenza = 1; scadenza <= 3; ++scadenza) {
            auto r = std::make_unique<records::TR_Dip_Prg_Srv_San>(core::tstrUpdate, db());
            r->SetCOD_DIP(10);
            r->SetCOD_AZI(1);
            r->SetCOD_ESA(esame);
            r->SetCOD_SCA(scadenza);
            r->SetTIP_VIM(2);
            lista.Aggiungi(std::move(r));
        }
    }
    const QStringList prima = programma(lista);
    ASSERT_EQ(prima.size(), 12);
    {
        const auto timer = SulDialogo<TF_PSSMultipla>([](TF_PSSMultipla &d) {
            EXPECT_EQ(d.windowTitle(), u"Programma Sorveglianza Sanitaria Dipendente"_qs);
            EXPECT_EQ(d.Coppie.MLCB_Esame[0]->currentText(), u"AUDIOMETRIA"_qs);
            EXPECT_EQ(d.Coppie.MLCB_Scadenza[9]->currentText(), u"ANNUALE"_qs);
            EXPECT_EQ(d.Coppie.MLCB_Esame[9]->currentText(), u"VISITA MEDICA"_qs);
            // The empty item closes each list.
            EXPECT_EQ(d.Coppie.MLCB_Esame[3]->itemText(d.Coppie.MLCB_Esame[3]->count() - 1), QString());
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ModificaPSSDipendente(lista, 1, 10));
    }
    EXPECT_EQ(programma(lista), prima);

    const auto timer = SulDialogo<TF_PSSMultipla>([this](TF_PSSMultipla &d) {
        scegli(d.Coppie.MLCB_Scadenza[0], {});            // an exam without periodicity is dropped
        scegli(d.Coppie.MLCB_Scadenza[1], u"ANNUALE"_qs); // the pair of line 1, now free
        scegli(d.Coppie.MLCB_Esame[2], {});
        scegli(d.Coppie.MLCB_Esame[3], u"VISITA MEDICA"_qs); // row 11's pair, kept there
        scegli(d.Coppie.MLCB_Scadenza[3], u"BIENNALE"_qs);
        d.PSB_Salva->click();
    });
    ASSERT_TRUE(ModificaPSSDipendente(lista, 1, 10));
    // Traced by index: 0 lost its periodicity and 2 its exam, so both are dropped; 1 became 1/1
    // and counts as new, hence visit kind 0 although the old 1/1 had 2; 3 became 4/2, already held
    // by row 11, and is dropped as a duplicate. The other eight pass through whole, so twelve
    // minus three gives nine.
    EXPECT_EQ(programma(lista),
              (QStringList{u"1/1/0"_qs, u"2/2/2"_qs, u"2/3/2"_qs, u"3/1/2"_qs, u"3/2/2"_qs, u"3/3/2"_qs, u"4/1/2"_qs,
                           u"4/2/2"_qs, u"4/3/2"_qs}));
}

} // namespace
