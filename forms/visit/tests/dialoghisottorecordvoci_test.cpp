/*
 * Drives the dialogs that choose a code from a table of entries for a visit: allergies,
 * protections, drugs, vaccinations and carcinogens, and the check lists that rebuild a whole list
 * of allergies or protections. A dialog built directly needs Carica before its lists are used,
 * then Verifica returns what is missing and Memorizza copies the fields into the record. The
 * opening functions do all this themselves and change the record or the list only on confirmation.
 * As they do not return while the dialog is open, the actions of the user are handed to SulDialogo
 * before the call.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/tests/sudialogo.h"
#include "forms/visit/dialoghisottorecordmultipli.h"
#include "forms/visit/dialoghisottorecordvoci.h"
#include "forms/visit/tests/dati_visita.h"
#include "forms/visit/tests/vocisottorecord.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class DialoghiVoci : public test::ProvaVisita
{
protected:
    // The entries are inserted before any dialog loads its lists. The names the tests expect, such
    // as Nichel or Epatite B, come from them.
    DialoghiVoci() { t.Esegui(test::kVociSottorecord); }
};

// Sets the entry directly: these dialogs do not react to the key, unlike the window test::Scegli drives.
void ImpostaScelta(QComboBox *lista, int codice)
{
    // A code that is not in the list gives index -1, which clears the choice; the current data
    // then reads 0, so the check below fails for any code but 0. ASSERT_EQ leaves only this
    // function, and the caller goes on.
    lista->setCurrentIndex(lista->findData(codice));
    ASSERT_EQ(lista->currentData().toInt(), codice) << lista->objectName().toStdString();
}

// A new record's dialog: nothing chosen is refused with the message, the code chosen passes.
template<class D, class R> void SceltaRichiesta(R &record, QComboBox *D::*lista, const QString &messaggio, int codice)
{
    // The dialog lives only inside this function, so what the callers check afterwards is what
    // Memorizza left in the record.
    D d(record);
    ASSERT_TRUE(d.Carica());
    EXPECT_EQ(d.Verifica(), messaggio + u"\r\n"_qs);
    // The list is named by a pointer to member, because the caller has to choose it before the
    // dialog exists.
    ImpostaScelta(d.*lista, codice);
    EXPECT_TRUE(d.Verifica().isEmpty());
    d.Memorizza();
}

TEST_F(DialoghiVoci, ACodeDialogRefusesNoChoiceAndCopiesItsChoiceBack)
{
    // The four record types go through the same steps, each with its own message and code, so a
    // dialog that writes to the wrong field shows up in the check that follows it.
    records::TR_Vis_Allergia allergia(core::tstrInsert, db());
    SceltaRichiesta(allergia, &TF_VisitaAllergie::MLCB_Allergia, u"Allergia non impostata."_qs, 2);
    EXPECT_EQ(allergia.GetCOD_ALL(), 2);
    records::TR_Vis_Protezione protezione(core::tstrInsert, db());
    SceltaRichiesta(protezione, &TF_VisitaProtezioni::MLCB_Protezione, u"Protezione non impostata."_qs, 1);
    EXPECT_EQ(protezione.GetCOD_PRO(), 1);
    records::TR_Vis_Sostanza_Stupefacente sostanza(core::tstrInsert, db());
    SceltaRichiesta(sostanza, &TF_VisitaSostanzeStupefacenti::MLCB_Sostanza, u"Sostanza non impostata."_qs, 2);
    EXPECT_EQ(sostanza.GetCOD_SOS(), 2);
    records::TR_Vis_Cancerogeni cancerogeno(core::tstrInsert, db());
    SceltaRichiesta(cancerogeno, &TF_VisitaCancerogeni::MLCB_Sostanza, u"Sostanza non impostata."_qs, 1);
    EXPECT_EQ(cancerogeno.GetCOD_SOS(), 1);

    // Stored records show their values, an entry hidden since included, and get the changes.
    records::TR_Vis_Allergia vecchia(core::tstrUpdate, db());
    // Code 3 is the entry hidden since. If the list left it out, the dialog would open with no
    // choice and storing it would lose the allergy.
    vecchia.SetCOD_ALL(3);
    vecchia.SetNOT_ALL(u"da bambino"_qs);
    TF_VisitaAllergie a(vecchia);
    ASSERT_TRUE(a.Carica());
    EXPECT_EQ(a.MLCB_Allergia->currentText(), u"Lattice"_qs);
    EXPECT_EQ(a.MLE_Note->text(), u"da bambino"_qs);
    // The spaces around the note are dropped when it is stored: "  guanti  " becomes "guanti".
    a.MLE_Note->setText(u"  guanti  "_qs);
    a.Memorizza();
    EXPECT_EQ(vecchia.GetCOD_ALL(), 3);
    EXPECT_EQ(vecchia.GetNOT_ALL(), u"guanti"_qs);

    records::TR_Vis_Sostanza_Stupefacente pregressa(core::tstrUpdate, db());
    pregressa.SetCOD_SOS(1);
    pregressa.SetPREGRES(true);
    TF_VisitaSostanzeStupefacenti s(pregressa);
    ASSERT_TRUE(s.Carica());
    EXPECT_EQ(s.MLCB_Sostanza->currentText(), u"Cannabinoidi"_qs);
    EXPECT_TRUE(s.MLChB_Pregressa->isChecked());
    EXPECT_FALSE(s.MLChB_InAtto->isChecked());
    // The two boxes do not exclude each other: ticking the current use leaves the past one set,
    // and both are stored.
    s.MLChB_InAtto->setChecked(true);
    s.Memorizza();
    EXPECT_TRUE(pregressa.GetPREGRES());
    EXPECT_TRUE(pregressa.GetIN_ATTO());
}

TEST_F(DialoghiVoci, AVaccinationNeedsADateOrAPeriodAndShowsItsInvoice)
{
    struct Caso {
        const char *caso;
        int vaccino;
        QString data, periodo;
        QString messaggi;
    };
    const QString senzaData = u"Data o Periodo vaccinazione devono essere impostati.\r\n"_qs;
    // The vaccine is required, and so is a date or a period. When both are missing the two lines
    // come together, the vaccine's first.
    const Caso casi[] = {
        {"date", 1, u"10/03/2021"_qs, {}, {}},
        {"period", 1, {}, u"INFANZIA"_qs, {}},
        {"neither", 1, {}, {}, senzaData},
        {"nothing", 0, {}, {}, u"Vaccinazione non impostata.\r\n"_qs + senzaData},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        records::TR_Vis_Vaccinazione r(core::tstrInsert, db());
        r.SetFATTUR(true);
        TF_VisitaVaccinazione d(r);
        ASSERT_TRUE(d.Carica());
        EXPECT_TRUE(d.MLChB_DaFatturare->isChecked());
        // The record is to be invoiced but has no invoice number yet, so the number's label stays
        // hidden.
        EXPECT_FALSE(d.L_NumeroFattura->isVisibleTo(&d));
        // A vaccine of 0 in the table means that the list is left as it opened, with nothing
        // chosen.
        if (c.vaccino)
            ImpostaScelta(d.MLCB_Vaccinazione, c.vaccino);
        d.MLDTE_DatVacc->setText(c.data);
        d.MLE_PerVacc->setText(c.periodo);
        // The date and the period exclude each other.
        EXPECT_EQ(d.MLDTE_DatVacc->isVisibleTo(&d), c.periodo.isEmpty());
        // Whichever field is filled hides the other: with "INFANZIA" the date goes, with
        // 10/03/2021 the period goes. With both empty, both must be visible, or the user could not
        // fill either.
        EXPECT_EQ(d.MLE_PerVacc->isVisibleTo(&d), c.data.isEmpty());
        EXPECT_EQ(d.Verifica(), c.messaggi);
    }

    records::TR_Vis_Vaccinazione fatturata(core::tstrUpdate, db());
    fatturata.SetCOD_VAC(2);
    fatturata.SetPER_VAC(u"2010"_qs);
    fatturata.SetNOT_VAC(u"tre dosi"_qs);
    fatturata.SetFATTUR(true);
    fatturata.SetNUM_FAT(u"12"_qs);
    fatturata.SetANN_FAT(2023);
    TF_VisitaVaccinazione d(fatturata);
    ASSERT_TRUE(d.Carica());
    EXPECT_EQ(d.MLCB_Vaccinazione->currentText(), u"Epatite B"_qs);
    EXPECT_TRUE(d.L_NumeroFattura->isVisibleTo(&d));
    // The label joins the number and the year of the stored invoice, 12 and 2023.
    EXPECT_EQ(d.L_NumeroFattura->text(), u"Numero fattura 12 anno 2023"_qs);
    d.MLDTE_DatScad->setText(u"01/01/2030"_qs);
    d.MLChB_DaFatturare->setChecked(false);
    d.Memorizza();
    // The period and the note were only shown, never edited, and must survive the storing of the
    // new due date and of the unticked box.
    EXPECT_EQ(fatturata.GetPER_VAC(), u"2010"_qs);
    EXPECT_EQ(fatturata.GetNOT_VAC(), u"tre dosi"_qs);
    EXPECT_EQ(fatturata.GetDAT_SCA(), QDate(2030, 1, 1));
    EXPECT_FALSE(fatturata.GetFATTUR());
}

TEST_F(DialoghiVoci, ACarcinogenExposureShowsTheCasAndConfirmsOnEnter)
{
    records::TR_Vis_Cancerogeni r(core::tstrInsert, db());
    {
        const auto timer = test::SulDialogo<TF_VisitaCancerogeni>([](TF_VisitaCancerogeni &d) {
            EXPECT_EQ(d.MLE_ValoreTempo->text(), u"0"_qs);
            // Enter with nothing chosen tells it and stays open.
            QTest::keyClick(d.MLCB_Tipo, Qt::Key_Return);
            EXPECT_TRUE(d.isVisible());
            // Choosing the substance is enough to change the CAS label; nothing has been stored
            // yet.
            ImpostaScelta(d.MLCB_Sostanza, 2);
            EXPECT_EQ(d.L_CAS->text(), u"CAS: 50-00-0"_qs);
            ImpostaScelta(d.MLCB_Tipo, 2);
            ImpostaScelta(d.MLCB_UnitaMisuraEsposizione, 1);
            d.MLE_ValoreEsposizione->setText(u"0,5"_qs);
            d.MLE_ValoreTempo->clear();
            // Enter confirms from any of the two lists tried here. Now that a substance is chosen
            // the dialog closes, although the time is empty and its unit was never chosen.
            QTest::keyClick(d.MLCB_UnitaMisuraTempo, Qt::Key_Return);
        });
        ASSERT_TRUE(ApriCancerogenoVisita(r));
    }
    // Exactly one message: the first Enter was refused, and the second went through without a
    // word.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sostanza non impostata.\r\n"_qs});
    EXPECT_EQ(r.GetCOD_SOS(), 2);
    EXPECT_EQ(r.GetTIP_SOS(), 2);
    EXPECT_EQ(r.GetUMI_RIS(), 1);
    EXPECT_EQ(r.GetVAL_RIS(), u"0,5"_qs);
    EXPECT_EQ(r.GetUMI_TEM(), 0);
    // An empty time stores 0.
    EXPECT_EQ(r.GetVAL_TEM(), 0);

    // The same record now stands for a stored one, so the dialog must show its values instead of
    // the defaults of a new one.
    r.SetStato(core::tstrUpdate);
    r.SetVAL_TEM(8);
    TF_VisitaCancerogeni d(r);
    ASSERT_TRUE(d.Carica());
    EXPECT_EQ(d.MLCB_Sostanza->currentText(), u"FORMALDEIDE"_qs);
    EXPECT_EQ(d.L_CAS->text(), u"CAS: 50-00-0"_qs);
    EXPECT_EQ(d.MLCB_Tipo->currentData().toInt(), 2);
    EXPECT_EQ(d.MLE_ValoreTempo->text(), u"8"_qs);
    // Cancelling changes nothing.
    {
        const auto timer = test::SulDialogo<TF_VisitaCancerogeni>([](TF_VisitaCancerogeni &f) {
            // The choice is changed before cancelling, so the check on code 2 below would fail if
            // the dialog wrote to the record while the user was still choosing.
            ImpostaScelta(f.MLCB_Sostanza, 1);
            f.I_Annulla->click();
        });
        EXPECT_FALSE(ApriCancerogenoVisita(r));
    }
    EXPECT_EQ(r.GetCOD_SOS(), 2);

    // The search picks a substance by part of its name and shows its CAS.
    {
        const auto timer = test::SulDialogo<TF_VisitaCancerogeni>([](TF_VisitaCancerogeni &dialogo) {
            // The search opens from inside the first dialog, so its actions must be ready before
            // the click on the search button, which returns only when the search has closed.
            const auto ricerca = test::SulDialogo<core::TF_Seleziona>([](core::TF_Seleziona &s) {
                // "ENZ" stands in the middle of BENZENE, so a search by the first letters alone
                // would find nothing.
                test::Controllo<core::TML_Edit>(s, u"MLE_Descrizione"_qs)->setText(u"ENZ"_qs);
                ASSERT_EQ(test::TestiElenco(test::Controllo<QListWidget>(s, u"LB_Elenco"_qs)),
                          QStringList{u"BENZENE"_qs});
                test::Controllo<QListWidget>(s, u"LB_Elenco"_qs)->setCurrentRow(0);
                test::Conferma(s);
            });
            dialogo.SB_RicercaSostanza->click();
            EXPECT_EQ(dialogo.MLCB_Sostanza->currentText(), u"BENZENE"_qs);
            EXPECT_EQ(dialogo.L_CAS->text(), u"CAS: 71-43-2"_qs);
            dialogo.I_Conferma->click();
        });
        ASSERT_TRUE(ApriCancerogenoVisita(r));
    }
    EXPECT_EQ(r.GetCOD_SOS(), 1);

    // A substance is added only off the portable copy.
    for (const bool portatile : {false, true}) {
        // The setting is changed before the dialog is built, and Carica is not called: whether the
        // button shows is decided by the constructor.
        test::Personalizzazioni()->SetOFFLINE(portatile);
        records::TR_Vis_Cancerogeni nuova(core::tstrInsert, db());
        TF_VisitaCancerogeni dialogo(nuova);
        EXPECT_EQ(dialogo.SB_AddSostanza->isVisibleTo(&dialogo), !portatile) << portatile;
    }
}

TEST_F(DialoghiVoci, AltCConfirmsAndAltACancelsTheCarcinogenDialog)
{
    // Its buttons carry no accelerator: the keys of its fields do the work.
    struct Caso {
        const char *caso;
        Qt::Key tasto;
        bool confermato;
    };
    const Caso casi[] = {{"Alt+C", Qt::Key_C, true}, {"Alt+A", Qt::Key_A, false}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        records::TR_Vis_Cancerogeni esposizione(core::tstrInsert, db());
        {
            const auto timer = test::SulDialogo<TF_VisitaCancerogeni>([&](TF_VisitaCancerogeni &d) {
                // A valid choice is made first, for both keys: without it Alt+C would be refused
                // and the dialog would stay open, and with it Alt+A has something to throw away.
                ImpostaScelta(d.MLCB_Sostanza, 1);
                QTest::keyClick(d.MLE_ValoreEsposizione, c.tasto, Qt::AltModifier);
                EXPECT_FALSE(d.isVisible());
            });
            EXPECT_EQ(ApriCancerogenoVisita(esposizione), c.confermato);
        }
        // Confirmed, the record gets code 1; cancelled, it keeps the 0 of a new record.
        EXPECT_EQ(esposizione.GetCOD_SOS(), c.confermato ? 1 : 0);
    }
}

// The codes of a visit list's records, each with its state and visit.
template<class L, class F> QStringList Righe(L &lista, F codice)
{
    QStringList righe;
    for (int i = 0; i < lista.Conta(); ++i) {
        const auto *r = lista.Elemento(i);
        // The caller passes how to read the code, since each record type has a getter of its own.
        // "3 1 1001" reads as code 3, state 1, visit 1001.
        righe << u"%1 %2 %3"_qs.arg(codice(*r)).arg(int(r->GetStato())).arg(r->GetCOD_VIS());
    }
    return righe;
}

TEST_F(DialoghiVoci, TheAllergyAndProtectionCheckListsRebuildTheListFromTheTicks)
{
    // Allergies: Nichel with a note and the hidden Lattice are ticked; confirming unchanged
    // gives bare new records of both, in the check list's order.
    records::TRL_Vis_Allergie allergie(db());
    // Added as 3 and then 1, the reverse of the check list, so the order found after confirming
    // shows where it comes from.
    for (int codice : {3, 1}) {
        auto a = std::make_unique<records::TR_Vis_Allergia>(core::tstrUpdate, db());
        a->SetCOD_VIS(1001);
        a->SetCOD_AZI(1);
        a->SetCOD_ALL(codice);
        a->SetNOT_ALL(u"nota"_qs);
        allergie.Aggiungi(std::move(a));
    }
    const auto codiceAllergia = [](const records::TR_Vis_Allergia &a) { return a.GetCOD_ALL(); };
    {
        const auto timer = test::SulDialogo<TF_VisitaAllergiaMultipla>([](TF_VisitaAllergiaMultipla &d) {
            EXPECT_EQ(d.windowTitle(), u"Allergie del dipendente"_qs);
            QStringList voci;
            for (int i = 0; i < d.ChLB_Voci->count(); ++i)
                voci << d.ChLB_Voci->item(i)->text() + u'=' + QString::number(d.ChLB_Voci->item(i)->checkState());
            // The number is the Qt check state, 2 for ticked and 0 for not. Lattice is offered,
            // though hidden, because the visit uses it.
            EXPECT_EQ(voci, (QStringList{u"Nichel=2"_qs, u"Pollini=0"_qs, u"Lattice=2"_qs}));
            // The space bar does not tick.
            d.ChLB_Voci->setCurrentRow(1);
            // Pollini starts without a tick, so a space bar that worked would also add a third
            // allergy to the list checked below.
            QTest::keyClick(d.ChLB_Voci, Qt::Key_Space);
            EXPECT_EQ(d.ChLB_Voci->item(1)->checkState(), Qt::Unchecked);
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ApriAllergieMultipleVisita(allergie, 1, 1001));
    }
    EXPECT_EQ(Righe(allergie, codiceAllergia), (QStringList{u"1 1 1001"_qs, u"3 1 1001"_qs}));
    for (int i = 0; i < allergie.Conta(); ++i)
        EXPECT_TRUE(allergie.Elemento(i)->GetNOT_ALL().isEmpty());

    // Cancelled, the list stays; every tick taken off empties it.
    {
        const auto timer = test::SulDialogo<TF_VisitaAllergiaMultipla>([](TF_VisitaAllergiaMultipla &d) {
            d.ChLB_Voci->item(0)->setCheckState(Qt::Unchecked);
            d.PngSpeedButton1->click();
        });
        EXPECT_FALSE(ApriAllergieMultipleVisita(allergie, 1, 1001));
    }
    // One tick was taken off before cancelling, so two records here mean that the list is rebuilt
    // only on confirmation.
    EXPECT_EQ(allergie.Conta(), 2);
    {
        const auto timer = test::SulDialogo<TF_VisitaAllergiaMultipla>([](TF_VisitaAllergiaMultipla &d) {
            for (int i = 0; i < d.ChLB_Voci->count(); ++i)
                d.ChLB_Voci->item(i)->setCheckState(Qt::Unchecked);
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ApriAllergieMultipleVisita(allergie, 1, 1001));
    }
    // No ticks at all is a valid answer: the dialog confirms and the list ends up empty, unlike
    // the single dialog, which refuses to go on without a choice.
    EXPECT_EQ(allergie.Conta(), 0);

    // Protective equipment: ticking a second entry adds it after the first.
    records::TRL_Vis_Protezione protezioni(db());
    // This record starts as a stored one, so its state after confirming tells whether it was kept
    // or made again.
    auto guanti = std::make_unique<records::TR_Vis_Protezione>(core::tstrUpdate, db());
    guanti->SetCOD_VIS(1001);
    guanti->SetCOD_AZI(1);
    guanti->SetCOD_PRO(1);
    protezioni.Aggiungi(std::move(guanti));
    {
        const auto timer = test::SulDialogo<TF_VisitaProtezioniMultipla>([](TF_VisitaProtezioniMultipla &d) {
            EXPECT_EQ(d.windowTitle(), u"Protezioni del dipendente"_qs);
            d.ChLB_Voci->item(1)->setCheckState(Qt::Checked);
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ApriProtezioniMultipleVisita(protezioni, 1, 1001));
    }
    // Both lines carry the same state, so the entry that was already ticked was replaced by a new
    // record too, just like the one added.
    EXPECT_EQ(Righe(protezioni, [](const records::TR_Vis_Protezione &p) { return p.GetCOD_PRO(); }),
              (QStringList{u"1 1 1001"_qs, u"2 1 1001"_qs}));
}

} // namespace
