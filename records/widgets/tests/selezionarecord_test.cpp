/*
 * Drives the record pick lists through TF_Seleziona and checks what they offer, what they return
 * and what they leave alone. GuidaSeleziona runs the entry routine and hands the open dialog to a
 * callback, which reads the list, chooses and confirms or cancels; its optional flag tells whether
 * a dialog was shown. Single-choice lists are read from LB_Elenco and those with check boxes from
 * ChLB_Elenco. Outputs start with recognisable values, so that clearing, keeping and writing them
 * can be told apart.
 */
#include "core/identity/catalogodocumenti.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/tests/guidaseleziona.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/widgets/selezionarecord.h"
#include "records/widgets/selezionastampa.h"
#include "records/widgets/tests/provawidgetsrecord.h"
#include "tests/support/controlli.h"

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using vorkan::test::GuidaSeleziona;
using vorkan::test::TestiElenco;
using vorkan::test::TestiSpuntati;

namespace {

using SelezionaRecord = test::ProvaWidgetsRecord;

TEST_F(SelezionaRecord, ThePrintOrderComesFirstThenTheOthersBackwards)
{
    QList<VoceTipoDocumento> offerti;
    ElencaTipiDocumento(64, offerti);
    // Looks captions up in what the category really offers, so the expected list does not depend
    // on fixed texts. A kind that is not offered gives an empty string, which the assertions below
    // stop on.
    auto caption = [&](int tipo) {
        const auto o = std::find_if(offerti.cbegin(), offerti.cend(), [&](const auto &v) { return v.tipo == tipo; });
        return o == offerti.cend() ? QString() : o->voce;
    };
    ASSERT_FALSE(caption(8).isEmpty());
    ASSERT_FALSE(caption(10).isEmpty());
    // The stored kinds come first, in stored order; the loop then adds the remaining ones from
    // last to first, skipping 8 and 10 so that they are not expected twice.
    QStringList attese{caption(10), caption(8)};
    for (auto o = offerti.crbegin(); o != offerti.crend(); ++o) {
        if (o->tipo != 8 && o->tipo != 10)
            attese << o->voce;
    }
    // Saved before the dialog opens, because SelezionaStampa takes the order from the archive.
    // From 10;999;8;10 only 10 and 8 remain.
    TR_Stampe_Vis_Med_Ordine ordine(db());
    // A kind not offered for the visit and a repeated one are passed over.
    ordine.SetVisitaMedicaOrdine(u"10;999;8;10"_qs);
    ASSERT_TRUE(ordine.Salva()) << ordine.GetUltimoErrore().toStdString();

    int tipo = 0;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaStampa(u"Stampa"_qs, 64, tipo); },
                             [&](TF_Seleziona &d) {
                                 // This list has no search text, so the field for it is hidden.
                                 EXPECT_FALSE(test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->isVisible());
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)), attese);
                                 // Rows count from 0, so row 1 is the second stored kind, 8.
                                 test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(1);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(tipo, 8);

    // Without a stored order, by caption.
    QList<VoceTipoDocumento> aziendali;
    ElencaTipiDocumento(2, aziendali);
    ASSERT_FALSE(aziendali.isEmpty());
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaStampa(u"Stampa"_qs, 2, tipo); },
                             [&](TF_Seleziona &d) {
                                 // ElencaTipiDocumento's own order is the expected one here; the
                                 // first caption and the count are compared.
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)).first(), aziendali.first().voce);
                                 EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->count(), aziendali.size());
                                 test::Annulla(d);
                             }),
              EsitoDialogo::Annullato);
}

TEST_F(SelezionaRecord, CategoriesWithoutDocumentsOpenNothing)
{
    // Looks for a category that offers no documents instead of naming one, trying the 32 bits from
    // the lowest and stopping at the first empty one. If every category offered something, vuota
    // would stay 0 and the assertion below would end the test.
    quint32 vuota = 0;
    for (int bit = 0; bit < 32 && vuota == 0; ++bit) {
        QList<VoceTipoDocumento> offerti;
        ElencaTipiDocumento(1u << bit, offerti);
        if (offerti.isEmpty())
            vuota = 1u << bit;
    }
    ASSERT_NE(vuota, 0u);
    int tipo = -1;
    bool mostrato = false;
    // test::Annulla would only close a dialog opened by mistake; mostrato shows that none was, and
    // tipo keeps its -1.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaStampa(u"Stampa"_qs, vuota, tipo); }, test::Annulla, &mostrato),
              EsitoDialogo::Annullato);
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(tipo, -1);
}

TEST_F(SelezionaRecord, CompaniesOnThePortableCopyAreNeverListed)
{
    // An old entry with code 99, to see whether it survives the call.
    QList<VoceElenco> aziende{{u"di prima"_qs, 99}};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaAziende(u"Aziende"_qs, aziende, {}, false); },
                             [&](TF_Seleziona &d) {
                                 // Emptied before the dialog opens.
                                 EXPECT_TRUE(aziende.isEmpty());
                                 EXPECT_EQ(test::Controllo<QLabel>(d, u"L_Elenco"_qs)->text(), u"Aziende"_qs);
                                 // Alfa Portatile is the company with OFFLINE set to S, hence its
                                 // absence; the other two come by name.
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"Gamma L'Aquila"_qs, u"Officine Beta"_qs}));
                                 // Ticked and then cancelled: the tick must not reach the caller,
                                 // whose list stays empty and does not get the old entry back.
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"Gamma L'Aquila"_qs});
                                 test::Annulla(d);
                             }),
              EsitoDialogo::Annullato);
    EXPECT_TRUE(aziende.isEmpty());

    // Dott. Rossi is the doctor of companies 1 and 2, but 2 is on the portable copy, so a single
    // company is left.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaAziende(u"Aziende"_qs, aziende, u"Dott. Rossi"_qs, true); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"Officine Beta"_qs});
                                 test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"Officine Beta"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    ASSERT_EQ(aziende.size(), 1);
    // The returned entry carries the name as its text and COD_AZI in oggetto.
    EXPECT_EQ(aziende.first().testo, u"Officine Beta"_qs);
    EXPECT_EQ(aziende.first().oggetto.toInt(), 1);
}

TEST_F(SelezionaRecord, AGenericNoteIsReadAgainWhenChosen)
{
    QString testo = u"di prima"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaNotaGenerica(u"Note"_qs, 1, testo); },
                             [](TF_Seleziona &d) {
                                 // Each row shows the name and the text of a note. Lettera, whose
                                 // TIP_NOT is empty, is not among them.
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)),
                                           (QStringList{u"Cantiere - Ponteggi a norma"_qs,
                                                        u"Ufficio - Postazioni VDT"_qs}));
                                 test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(1);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    // Only the text of the note comes back, without the name shown before it in the list.
    EXPECT_EQ(testo, u"Postazioni VDT"_qs);

    // Another workstation deletes the note while the list is open.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaNotaGenerica(u"Note"_qs, 1, testo); },
                             [&](TF_Seleziona &d) {
                                 // The row stays on screen after the deletion. Confirming it looks
                                 // the note up again and finds nothing, so the outcome is Fallito
                                 // and testo keeps what the first run gave it.
                                 t.Esegui(u"DELETE FROM NOTE_GENERICHE WHERE COD_NOT = 1;"_qs);
                                 test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(0);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Fallito);
    EXPECT_EQ(testo, u"Postazioni VDT"_qs);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stata trovata la nota corrispondente."_qs});
}

TEST_F(SelezionaRecord, OccupationalDiseasesOnceAndSorted)
{
    // Visit 10 has two diseases of its own; visit 0 takes in those of both visits, four rows that
    // become three because IPOACUSIA is in each. The order ignores case: by character code,
    // dermatite would come after IPOACUSIA.
    const struct {
        int visita;
        QStringList voci;
    } casi[] = {
        {10, {u"dermatite"_qs, u"IPOACUSIA"_qs}},
        {0, {u"ASMA"_qs, u"dermatite"_qs, u"IPOACUSIA"_qs}},
    };
    for (const auto &c : casi) {
        // Names the visit in a failure message, since both cases run through the same lines.
        SCOPED_TRACE(c.visita);
        QString testo;
        EXPECT_EQ(GuidaSeleziona([&] { return SelezionaMalattiaProfessionale(u"Malattie"_qs, c.visita, testo); },
                                 [&](TF_Seleziona &d) {
                                     EXPECT_EQ(test::Controllo<QLabel>(d, u"L_Elenco"_qs)->text(), u"Malattie"_qs);
                                     EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), c.voci);
                                     test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"IPOACUSIA"_qs});
                                     test::Conferma(d);
                                 }),
                  EsitoDialogo::Confermato);
        EXPECT_EQ(testo, u"IPOACUSIA"_qs);
    }
    // A visit without diseases confirms at once.
    QString testo = u"INVARIATO"_qs;
    // Visit 77 has no rows in the fixture. The outcome is Confermato, not Annullato, so a caller
    // goes on, and the text it passed in is kept.
    bool mostrato = false;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaMalattiaProfessionale(u"Malattie"_qs, 77, testo); }, test::Annulla,
                             &mostrato),
              EsitoDialogo::Confermato);
    EXPECT_FALSE(mostrato);
    EXPECT_EQ(testo, u"INVARIATO"_qs);
}

TEST_F(SelezionaRecord, CarcinogensByAnyPartOfTheirName)
{
    QString nome;
    // The starting text filters the list from the outset: en is found inside BENZENE, whatever the
    // case, and in neither of the other two names.
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaCancerogeno(u"Sostanza"_qs, u"en"_qs, nome); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(test::Controllo<QLabel>(d, u"L_Descrizione"_qs)->text(), u"Contiene"_qs);
                                 // Measured against Larghezza, so the check is on the extra 290
                                 // and holds if the base width changes.
                                 EXPECT_EQ(d.width(), TF_Seleziona::Larghezza + 290);
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)), QStringList{u"BENZENE"_qs});
                                 test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->setText(u"I"_qs);
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)),
                                           (QStringList{u"AMIANTO"_qs, u"CLORURO DI VINILE"_qs}));
                                 // An empty search text lists nothing, not all the substances.
                                 test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->clear();
                                 EXPECT_EQ(test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->count(), 0);
                                 test::Controllo<core::TML_Edit>(d, u"MLE_Descrizione"_qs)->setText(u"VINILE"_qs);
                                 // Chosen after the last change of text, because each change
                                 // refills the list; only CLORURO DI VINILE is left, at row 0.
                                 test::Controllo<QListWidget>(d, u"LB_Elenco"_qs)->setCurrentRow(0);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(nome, u"CLORURO DI VINILE"_qs);
}

TEST_F(SelezionaRecord, SitesAndDoctors)
{
    QList<VoceElenco> stabilimenti{{u"di prima"_qs, 99}};
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaStabilimenti(1, stabilimenti); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(d.windowTitle(), u"Selezione stabilimenti"_qs);
                                 EXPECT_EQ(TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)),
                                           (QStringList{u"Deposito - LATINA (LT) Via Roma 2"_qs,
                                                        u"Sede - ROMA (RM) Via Appia 1"_qs}));
                                 // Item 1 is Sede, since the sites are sorted by name.
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->item(1)->setCheckState(Qt::Checked);
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    // The size is asserted before indexing. Entry 1 is the ticked site, with its COD_STA, 10, in
    // oggetto.
    ASSERT_EQ(stabilimenti.size(), 2);
    EXPECT_EQ(stabilimenti[1].oggetto.toInt(), 10);

    // Both input and output: the name passed in is the one found ticked when the dialog opens.
    QString dottore = u"Dott. Rossi"_qs;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaDottore(dottore); },
                             [](TF_Seleziona &d) {
                                 EXPECT_EQ(d.windowTitle(), u"Selezione medico competente"_qs);
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"Dott. Rossi"_qs});
                                 // Ticking a second doctor must untick the first, so that a single
                                 // name is left to return. first() relies on the fixture having
                                 // this doctor.
                                 test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)->findItems(u"Dott.ssa Bianchi"_qs, Qt::MatchExactly)
                                     .first()
                                     ->setCheckState(Qt::Checked);
                                 EXPECT_EQ(TestiSpuntati(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"Dott.ssa Bianchi"_qs});
                                 test::Conferma(d);
                             }),
              EsitoDialogo::Confermato);
    EXPECT_EQ(dottore, u"Dott.ssa Bianchi"_qs);
}

TEST_F(SelezionaRecord, AListThatCannotBeReadIsToldAndOpensNothing)
{
    // A closed connection stands for a list that cannot be read. The failure is told once and no
    // dialog opens, but the caller's old entry is gone all the same: the list is emptied even when
    // the outcome is Fallito.
    modulo.db().Close();
    QList<VoceElenco> aziende{{u"di prima"_qs, 99}};
    bool mostrato = false;
    EXPECT_EQ(GuidaSeleziona([&] { return SelezionaAziende(u"Aziende"_qs, aziende, {}, false); }, test::Annulla,
                             &mostrato),
              EsitoDialogo::Fallito);
    EXPECT_FALSE(mostrato);
    EXPECT_TRUE(aziende.isEmpty());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Errore durante la lettura dei dati."_qs});
    ASSERT_TRUE(modulo.db().Open());
}

} // namespace
