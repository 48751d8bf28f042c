/*
 * Drives the INAIL XML window on a file the fixture writes and opens. SetUp builds a document of
 * two units, saves it, keeps its bytes and hands the file to the window, whose grid shows the
 * first unit. The tests change grid items, call SalvaModifiche and then compare the file with the
 * kept bytes or load it again. Since a counter of the first unit holds its own row number, a value
 * in the wrong place betrays the row it came from.
 */
#include "statutory/widgets/f_previstaxml2.h"

#include "statutory/comunicazioniinail.h"
#include "statutory/righeprevistaxml.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractItemDelegate>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValidator>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::statutory;
using namespace vorkan::statutory::inail;

namespace {

// Together with bold type this background makes a cell count as highlighted; Evidenziata asks for
// both.
const QColor kEvidenza(0xF1, 0xF5, 0xFA);

// A communication of two units as the generation writes it: in unit 0 every counter
// row holds its own row number and there are two diseases; unit 1 holds 7777 everywhere.
class PrevistaXML : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TXMLComunicazioniUnitaProduttive radice = NuovoComunicazioniUnitaProduttive();
        TXMLUnitaProduttiva prima = radice.Aggiungi();
        TXMLUnitaProduttiva seconda = radice.Aggiungi();
        prima.SetDescrizioneAzienda(u"OFFICINE SARDE SRL"_qs);
        prima.SetCodiceFiscale(u"01234567890"_qs);
        seconda.SetDescrizioneAzienda(u"CANTIERI DEL SULCIS"_qs);
        // Rows 0 to 5 are left out: they are not counters, and the company name and fiscal code in
        // rows 0 and 1 were set above through their own setters.
        for (int r = 6; r < kRighePrevistaXML; ++r) {
            ScriviRigaPrevistaXML(prima, r, QString::number(r));
            ScriviRigaPrevistaXML(seconda, r, u"7777"_qs);
        }
        // The text itself holds an entity-like sequence, so the byte comparison after a save also
        // covers escaping: it must come back as it was written.
        prima.Comunicazione().RischiLavorativi().EsposizioneRischiLavorativi(22).SetDescrizione(
            u"Lavoro notturno &gt; 80gg/anno"_qs);
        for (const auto &[descrizione, maschi, femmine] :
             {std::tuple{u"Ipoacusia da rumore"_qs, u"2"_qs, u"1"_qs}, {u"Asma bronchiale"_qs, u"0"_qs, u"3"_qs}}) {
            TXMLMalattia m = prima.Comunicazione().MalattieProfessionali().Aggiungi();
            m.SetDescMalattia(descrizione);
            m.SetMaschi(maschi);
            m.SetFemmine(femmine);
        }
        QString errore;
        ASSERT_TRUE(ScriviComunicazioniUnitaProduttive(radice, file, true, errore)) << errore.toStdString();
        // Taken before the window touches the file, as the reference for the save tests.
        originale = Leggi();
        f.NomeFileXML = file;
        ASSERT_TRUE(f.ApriFileXML(file));
    }
    // A file that cannot be opened reads as empty, which then differs from the bytes kept in
    // originale.
    QByteArray Leggi() const
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    QTableWidget *Griglia() { return f.findChild<QTableWidget *>(u"ASG_Dati"_qs); }
    // item() gives null outside the filled cells, so r and c must name a cell the window has set.
    QString Cella(int r, int c) { return Griglia()->item(r, c)->text(); }
    static bool Evidenziata(const QTableWidgetItem *cella)
    {
        return cella->font().bold() && cella->background().color() == kEvidenza;
    }

    // Order matters here: file is built from dir, and f goes first on destruction, before the
    // recorder and the folder.
    QTemporaryDir dir;
    const QString file = dir.filePath(u"OFFICINE SARDE SRL.xml"_qs);
    QByteArray originale;
    test::RegistratoreMessaggi messaggi;
    TF_PrevistaXML2 f;
};

TEST_F(PrevistaXML, TheGridShowsTheFirstUnitByTheCatalogueAndItsDiseases)
{
    QTableWidget *g = Griglia();
    // Three rows follow the catalogue: the heading at 204 and the two diseases at 205 and 206.
    ASSERT_EQ(g->rowCount(), kRighePrevistaXML + 3);
    EXPECT_EQ(Cella(0, 0), u"Ragione Sociale"_qs);
    EXPECT_EQ(Cella(0, 1), u"OFFICINE SARDE SRL"_qs);
    EXPECT_EQ(Cella(1, 1), u"01234567890"_qs);
    // A hidden row keeps its place and caption but shows no value, so the grid's row numbers stay
    // those of the catalogue.
    for (int r = 6; r < kRighePrevistaXML; ++r) {
        EXPECT_EQ(Cella(r, 0), DidascaliaRigaPrevistaXML(r)) << r;
        EXPECT_EQ(Cella(r, 1), RigaPrevistaXMLNascosta(r) ? QString() : QString::number(r)) << r;
        EXPECT_EQ(g->isRowHidden(r), RigaPrevistaXMLNascosta(r)) << r;
    }
    EXPECT_EQ(Cella(204, 0), u"Malattie professionali"_qs);
    EXPECT_EQ(Cella(204, 1), QString());
    EXPECT_EQ(Cella(205, 0), u"Ipoacusia da rumore"_qs);
    EXPECT_EQ(Cella(205, 1), u"(M) 2 (F) 1"_qs);
    EXPECT_EQ(Cella(206, 0), u"Asma bronchiale"_qs);
    EXPECT_EQ(Cella(206, 1), u"(M) 0 (F) 3"_qs);
    // 7777 stands only in the second unit, so one match would mean that its values reached the
    // grid.
    EXPECT_TRUE(g->findItems(u"7777"_qs, Qt::MatchExactly).isEmpty());
    // The file beside the grid, indented for reading.
    const QString mostrato = f.findChild<QPlainTextEdit *>(u"WebBrowser1"_qs)->toPlainText();
    EXPECT_TRUE(mostrato.contains(u"\n  <unitaProduttiva>"_qs)) << mostrato.toStdString();
}

TEST_F(PrevistaXML, OnlyTheCounterCellsTakeDigits)
{
    QTableWidget *g = Griglia();
    // The cases sit at the borders: 6 is the first counter row and 203 the last catalogue row, 204
    // and 205 belong to the diseases, and 18 lies among the counters yet is read-only.
    const std::tuple<int, int, bool> casi[] = {{0, 1, false},  {5, 1, false},   {6, 0, false},  {6, 1, true},
                                               {18, 1, false}, {203, 1, true}, {204, 1, false}, {205, 1, false}};
    for (const auto &[r, c, modificabile] : casi)
        EXPECT_EQ(bool(g->item(r, c)->flags() & Qt::ItemIsEditable), modificabile) << r << ',' << c;
    // The editor is asked of the delegate directly, so no cell has to be opened on screen; the
    // unique_ptr deletes it, which also takes it off its parent g.
    QStyleOptionViewItem opzione;
    std::unique_ptr<QWidget> editor(
        g->itemDelegateForIndex(g->model()->index(6, 1))->createEditor(g, opzione, g->model()->index(6, 1)));
    auto *riga = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_TRUE(riga && riga->validator());
    QString testo = u"12"_qs;
    int posizione = 0;
    EXPECT_EQ(riga->validator()->validate(testo, posizione), QValidator::Acceptable);
    // Invalid, not Intermediate, is what makes a line edit refuse the keystroke. The loop copies
    // each text because validate takes it by non-const reference.
    for (QString rifiutato : {u"1a"_qs, u"-1"_qs, u"1.5"_qs})
        EXPECT_EQ(riga->validator()->validate(rifiutato, posizione), QValidator::Invalid) << rifiutato.toStdString();
}

TEST_F(PrevistaXML, ACounterAboveZeroIsHighlightedAndItsCaptionStaysSo)
{
    QTableWidget *g = Griglia();
    // Row 12 holds 12, hence above zero; row 0 holds a name and stays plain.
    EXPECT_TRUE(Evidenziata(g->item(12, 1)));
    EXPECT_TRUE(Evidenziata(g->item(12, 0)));
    EXPECT_FALSE(Evidenziata(g->item(0, 1)));
    EXPECT_TRUE(Evidenziata(g->item(204, 0)));
    EXPECT_TRUE(Evidenziata(g->item(206, 1)));
    g->item(12, 1)->setText(u"0"_qs);
    EXPECT_FALSE(Evidenziata(g->item(12, 1)));
    EXPECT_TRUE(Evidenziata(g->item(12, 0)));
    // An emptied counter loses the highlight just as a zero does.
    g->item(13, 1)->setText(QString());
    EXPECT_FALSE(Evidenziata(g->item(13, 1)));
}

TEST_F(PrevistaXML, ASaveWithoutChangesGivesTheSameBytes)
{
    // The row count afterwards shows that saving does not append the diseases a second time.
    ASSERT_TRUE(f.SalvaModifiche());
    EXPECT_EQ(Leggi(), originale);
    EXPECT_EQ(Griglia()->rowCount(), kRighePrevistaXML + 3); // the disease rows once
    EXPECT_EQ(Cella(205, 0), u"Ipoacusia da rumore"_qs);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
}

TEST_F(PrevistaXML, AnEditedCounterGoesToItsElementOfTheFirstUnitAlone)
{
    // Row 199 is the women's count under letter a of Adempimenti43. The same count of
    // Adempimenti42 sits six rows earlier and must still read 193.
    Griglia()->item(199, 1)->setText(u"42"_qs);
    ASSERT_TRUE(f.SalvaModifiche());
    TXMLComunicazioniUnitaProduttive radice;
    QString errore;
    ASSERT_TRUE(CaricaComunicazioniUnitaProduttive(file, radice, errore));
    const TXMLAlcoolDroghe prima = radice.Elemento(0).Comunicazione().AlcoolDroghe();
    EXPECT_EQ(prima.Adempimenti43().NumLavoratori('a').GetFemmine(), u"42"_qs);
    EXPECT_EQ(prima.Adempimenti42().NumLavoratori('a').GetFemmine(), u"193"_qs);
    EXPECT_EQ(radice.Elemento(1).Comunicazione().AlcoolDroghe().Adempimenti43().NumLavoratori('a').GetFemmine(),
              u"7777"_qs);
    // replace() changes every match, but 199 occurs as a women's count once: the other rows hold
    // other numbers and the second unit 7777. Equal bytes then prove that nothing else moved.
    QByteArray atteso = originale;
    atteso.replace("<femmine>199</femmine>", "<femmine>42</femmine>");
    EXPECT_EQ(Leggi(), atteso);
    EXPECT_EQ(Cella(199, 1), u"42"_qs);
}

TEST_F(PrevistaXML, AnEmptyCounterIsRefusedWithItsCaption)
{
    // The refusal names the row by its caption, and the file on disk stays as it was.
    Griglia()->item(125, 1)->setText(QString());
    EXPECT_FALSE(f.SalvaModifiche());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Inserire un valore in \"Rischio Rumore idonei parz. (F)\"."_qs});
    EXPECT_EQ(Leggi(), originale);
}

TEST(PrevistaXMLFile, AFileThatCannotBeShownOpensNoWindow)
{
    QTemporaryDir dir;
    const QString rotto = dir.filePath(u"rotto.xml"_qs);
    QFile out(rotto);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Both elements are left open, so the text is not well-formed XML.
    out.write("<comunicazioniUnitaProduttive><unitaProduttiva>");
    out.close();
    test::RegistratoreMessaggi messaggi;
    bool aperta = false;
    // Should a window open after all, it is noted and closed, so the test fails instead of waiting
    // on it.
    const auto chiudi = test::QuandoModale([&](QWidget *w) {
        aperta = true;
        w->close();
    });
    const QString mancante = dir.filePath(u"mancante.xml"_qs);
    ApriPrevistaXMLInail(mancante);
    ApriPrevistaXMLInail(rotto);
    EXPECT_FALSE(aperta);
    // One message for each call, in call order; the assertion also guards the two indexes below.
    ASSERT_EQ(messaggi.Messaggi().size(), 2);
    EXPECT_EQ(messaggi.Testi()[0], u"File "_qs + mancante + u" non trovato."_qs);
    EXPECT_TRUE(messaggi.Testi()[1].startsWith(u"Sono occorsi i seguenti : "_qs + rotto)) << messaggi.Testi()[1].toStdString();
}

} // namespace
