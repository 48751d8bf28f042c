/*
 * Checks the laboratory request of an employee at three levels: the XML file written by
 * GeneraRichiestaEsami, the Word forms made by GeneraDocumentiLaboratorio, and the dialogs that
 * lead to them. The tests start from one set of request data or from stored codes, then compare
 * the folder's contents, the file text and the messages collected in messaggi. Modal dialogs are
 * answered by handlers installed before the call that opens them. The message list is shared by
 * all steps of a test, so a count of one holds only for a single attempt.
 */
#include "core/base/costanti.h"
#include "core/files/cartelle.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/tests/guidaseleziona.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_esamiextrarichiesti.h"
#include "forms/registry/fr_protocollodipendente.h"
#include "forms/registry/richiestelaboratorio.h"
#include "forms/registry/tests/dati_laboratorio.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "forms/registry/tests/sudialogo.h"
#include "records/employee_visit/dipendente.h"
#include "tests/admin/ambienteadmin.h"
#include "tests/support/controlli.h"
#include "tests/support/validazioneschema.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Scegli;

namespace {

// Each xs:sequence fixes the order of the elements, and without minOccurs or maxOccurs each must
// appear exactly once. Esame may repeat but needs at least one entry, so an empty Esami does not
// validate. The xs:string fields accept empty text, which is why missing names have to be refused
// by the generator and not by this schema.
const char *const kSchemaRichiesta = R"(<?xml version="1.0"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="Richiesta"><xs:complexType><xs:sequence>
    <xs:element name="Azienda" type="xs:string"/>
    <xs:element name="Lavoratore"><xs:complexType><xs:sequence>
      <xs:element name="Id" type="xs:int"/>
      <xs:element name="Cognome" type="xs:string"/>
      <xs:element name="Nome" type="xs:string"/>
      <xs:element name="DataNascita" type="xs:string"/>
      <xs:element name="LuogoNascita" type="xs:string"/>
      <xs:element name="CodiceFiscale" type="xs:string"/>
      <xs:element name="Sesso" type="xs:string"/>
    </xs:sequence></xs:complexType></xs:element>
    <xs:element name="Esami"><xs:complexType><xs:sequence>
      <xs:element name="Esame" type="xs:string" maxOccurs="unbounded"/>
    </xs:sequence></xs:complexType></xs:element>
    <xs:element name="DataEsami" type="xs:string"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>
)";

class Laboratorio : public test::ProvaLaboratorio
{
protected:
    // A request that is accepted as it stands; tests change a copy. It carries awkward values on
    // purpose: the fiscal code has a blank at each end, the sex is a whole word, and the exam list
    // mixes two usable codes (101, 102) with 0 and 555, which add no Esame element.
    static DatiRichiestaLaboratorio Dati()
    {
        DatiRichiestaLaboratorio d;
        d.codiceDipendente = 7;
        d.codiceAzienda = 1;
        d.cognome = u"Rossi"_qs;
        d.nome = u"Mario"_qs;
        d.dataNascita = QDate(1980, 1, 1);
        d.luogoNascita = u"CAGLIARI"_qs;
        d.codiceFiscale = u" RSSMRA80A01B354X "_qs;
        d.sesso = u"maschile"_qs;
        d.esami = {101, 0, 102, 555};
        return d;
    }
    QString Cartella() const { return File(u"laboratorio/01_DA_ESEGUIRE"_qs); }
    // Hidden files are listed too, so a temporary file left behind under a hidden name would also
    // make the comparisons fail.
    QStringList FileScritti() const { return QDir(Cartella()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(Laboratorio, TheRequestFileHoldsTheTreeAndValidates)
{
    QString file;
    ASSERT_TRUE(GeneraRichiestaEsami(Dati(), QDate(2024, 5, 2), db(), &file)) << messaggi.Testi().join(u'\n').toStdString();
    // The name is the request date as year_month_day plus the fiscal code with its outer blanks
    // removed.
    EXPECT_EQ(file, Cartella() + u"/2024_05_02_RSSMRA80A01B354X.xml"_qs);
    EXPECT_EQ(FileScritti(), QStringList{u"2024_05_02_RSSMRA80A01B354X.xml"_qs}) << "no temporary file left";
    // The whole text is compared, so indentation and element order count. The company name is not
    // part of Dati(): it is found through company code 1. Inside the tree the fiscal code keeps
    // the blanks that the file name drops, "maschile" becomes M, and dates are written day first,
    // so 2 May 2024 gives 02/05/2024 here and 2024_05_02 in the name.
    EXPECT_EQ(QString::fromUtf8(test::InstallazioneDiProva::LeggiFile(file)),
              u"<?xml version=\"1.0\"?>\n"
              u"<Richiesta>\n"
              u"  <Azienda>Officine: Sarde</Azienda>\n"
              u"  <Lavoratore>\n"
              u"    <Id>7</Id>\n"
              u"    <Cognome>Rossi</Cognome>\n"
              u"    <Nome>Mario</Nome>\n"
              u"    <DataNascita>01/01/1980</DataNascita>\n"
              u"    <LuogoNascita>CAGLIARI</LuogoNascita>\n"
              u"    <CodiceFiscale> RSSMRA80A01B354X </CodiceFiscale>\n"
              u"    <Sesso>M</Sesso>\n"
              u"  </Lavoratore>\n"
              u"  <Esami>\n"
              u"    <Esame>AUD01</Esame>\n"
              u"    <Esame>EMOCROMO</Esame>\n"
              u"  </Esami>\n"
              u"  <DataEsami>02/05/2024</DataEsami>\n"
              u"</Richiesta>\n"_qs);
    EXPECT_EQ(test::ValidaSchema(kSchemaRichiesta, file), "");
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi().first(), u"Il file degli esami è stato correttamente salvato in : \r\n"_qs + file);
}

TEST_F(Laboratorio, ARequestWithMissingOrUnsafeDataIsRefusedWholeAndWritesNothing)
{
    const QString intestazione = u"Non è stato possibile generare il file degli esami per i seguenti motivi :\r\n"_qs;
    // One variation of the good request: what to change, and the refusal lines expected under the
    // common heading.
    struct Caso {
        const char *nome;
        std::function<void(DatiRichiestaLaboratorio &)> modifica;
        QString righe; // empty: accepted
    };
    // Exams 0 and 555 alone count as no exams, although the same two are skipped silently when
    // usable codes stand beside them. A fiscal code becomes part of a file name, so path
    // characters and inner blanks are refused, while eleven digits or the SM form pass: the check
    // does not demand the usual sixteen characters.
    const Caso casi[] = {
        {"no company", [](auto &d) { d.codiceAzienda = 99; }, u"- Nome azienda non impostato"_qs},
        {"names and sex",
         [](auto &d) {
             // Blanks only count as missing, just like a cleared field. The three faults are
             // reported together, one line each, instead of stopping at the first.
             d.cognome = u"  "_qs;
             d.nome.clear();
             d.sesso.clear();
         },
         u"- Cognome dipendente non impostato\r\n- Nome dipendente non impostato\r\n- Sesso dipendente non "
         u"impostato"_qs},
        {"no exams", [](auto &d) { d.esami = {0, 555}; }, u"- Esami non impostati"_qs},
        {"no fiscal code", [](auto &d) { d.codiceFiscale = u" "_qs; }, u"- Codice Fiscale dipendente non impostato"_qs},
        {"path in the fiscal code", [](auto &d) { d.codiceFiscale = u"../../RSSMRA80"_qs; },
         u"- Codice Fiscale dipendente non valido"_qs},
        {"blank inside", [](auto &d) { d.codiceFiscale = u"RSS MRA"_qs; }, u"- Codice Fiscale dipendente non valido"_qs},
        {"provisional code", [](auto &d) { d.codiceFiscale = u"01234567890"_qs; }, {}},
        {"San Marino code", [](auto &d) { d.codiceFiscale = u"SM12345"_qs; }, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The folder is emptied and made again for each case, since a file from an accepted case
        // would otherwise be counted in the next one.
        QDir(Cartella()).removeRecursively();
        QDir().mkpath(Cartella());
        messaggi.Pulisci();
        DatiRichiestaLaboratorio d = Dati();
        c.modifica(d);
        // The fourth argument, which returns the path, can be left out.
        const bool fatto = GeneraRichiestaEsami(d, QDate(2024, 5, 2), db());
        EXPECT_EQ(fatto, c.righe.isEmpty());
        // Accepted or refused, an attempt gives exactly one message. The assertion also protects
        // the first() below from an empty list.
        ASSERT_EQ(messaggi.Testi().size(), 1);
        if (c.righe.isEmpty()) {
            EXPECT_EQ(FileScritti(), QStringList{u"2024_05_02_"_qs + d.codiceFiscale + u".xml"_qs});
        } else {
            EXPECT_EQ(messaggi.Testi().first(), intestazione + c.righe);
            EXPECT_TRUE(FileScritti().isEmpty());
        }
    }
}

TEST_F(Laboratorio, AMissingRequestFolderIsToldAndNothingIsMade)
{
    QDir(Cartella()).removeRecursively();
    EXPECT_FALSE(GeneraRichiestaEsami(Dati(), QDate(2024, 5, 2), db()));
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().first().contains(Cartella())) << messaggi.Testi().first().toStdString();
    // The generator must not create the folder by itself; the message names the path so that the
    // user can see which one is absent.
    EXPECT_FALSE(QFileInfo::exists(Cartella()));
}

TEST_F(Laboratorio, ANeverSavedEmployeeIsRefusedBeforeTheDateIsAsked)
{
    // A record opened for insertion has no employee code yet, which is the condition the button
    // checks.
    records::TR_Dipendente d(core::tstrInsert, db());
    d.SetCOD_AZI(1);
    d.SetCOD_REP(4);
    TF_Dipendente f(d);
    ASSERT_TRUE(f.Carica());
    // A date dialog would block here: the refusal comes first.
    f.TS_PSS_Rischi->PSB_InvioRicLabAna->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Il codice Id del dipendente non è ancora impostato. E' necessario salvare i "
                                            u"dati del lavore e poi rientrare."_qs});
    EXPECT_TRUE(FileScritti().isEmpty());
}

TEST_F(Laboratorio, TheRequestFormsAreFilledOnTheDesktopAndAMissingTemplateIsTold)
{
    // Entry 6 of the table is the extra-exams form; its file name is stored as UTF-16 text and has
    // to be converted.
    const QString extra = QString::fromUtf16(core::DocumentiRichiestaEsami[6].FileWord);
    // Only this template is created, with 21 bookmarks: the employee's name and Esame1 to Esame20.
    // The list is built by a lambda called on the spot.
    test::ScriviModelloConSegnalibri(test::kDatiOffice + u"lettera.docx"_qs, core::GetCartellaPrototipi() + extra, [] {
        QStringList s{u"NomeDipendente"_qs};
        for (int n = 1; n <= 20; ++n)
            s << u"Esame"_qs + QString::number(n);
        return s;
    }());
    // Only the extra-exams form asks for them.
    int chieste = 0;
    QString cartella;
    {
        // The handler must be in place before the call below, which blocks while the dialog is
        // open.
        const auto timer = test::SulDialogo<TF_EsamiExtraRichiesti>([&](TF_EsamiExtraRichiesti &d) {
            ++chieste;
            Scegli(d.MLCB_Esame[0], u"GLICEMIA"_qs);
            Scegli(d.MLCB_Esame[1], u"AZOTEMIA"_qs);
            // Slot 2 is left empty on purpose: the document must close the gap and put EMOCROMO
            // third.
            Scegli(d.MLCB_Esame[3], u"EMOCROMO"_qs);
            d.I_Conferma->click();
        });
        // Company 1, employee 7, then positions in DocumentiRichiestaEsami: 0 has no template
        // here, 6 has one.
        cartella = GeneraDocumentiLaboratorio(1, 7, {0, 6}, db());
    }
    EXPECT_EQ(chieste, 1);
    // The company is stored as "Officine: Sarde"; the colon, which Windows does not allow in
    // names, is dropped from the folder.
    EXPECT_EQ(cartella, File(u"Scrivania/Officine Sarde"_qs));
    // The first template is missing: told, and the next one is done.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Prototipo \""_qs + QString::fromUtf16(core::DocumentiRichiestaEsami[0].FileWord)
                          + u"\" non trovato."_qs});
    const QString documento = cartella + u"/ROSSI MARIO_07 - esami extra richiesti.docx"_qs;
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files), QStringList{QFileInfo(documento).fileName()});
    QStringList attesi{u"ROSSI MARIO"_qs, u"GLICEMIA"_qs, u"AZOTEMIA"_qs, u"EMOCROMO"_qs};
    // The name and three exams fill 4 paragraphs; the other 17 bookmarks must end up empty, which
    // brings the list to 21.
    while (attesi.size() < 21)
        attesi << QString();
    EXPECT_EQ(test::TestiParagrafi(documento), attesi);
    // What gets opened is the folder, once, and not each document.
    EXPECT_EQ(aperture.Percorsi(), QStringList{cartella});
}

TEST_F(Laboratorio, TheExtraExamsKeepTheirChoiceWhenRefilledAndConfirmInComboOrder)
{
    TF_EsamiExtraRichiesti f(db());
    ASSERT_EQ(f.MLCB_Esame.size(), 20);
    EXPECT_EQ(f.windowTitle(), u"Esami extra richiesti"_qs);
    // Slots 0 and 4 are chosen against alphabetical order, so the final check can tell slot order
    // from sorted order.
    f.MLCB_Esame[0]->setCurrentIndex(f.MLCB_Esame[0]->findText(u"EMOCROMO"_qs));
    f.MLCB_Esame[4]->setCurrentIndex(f.MLCB_Esame[4]->findText(u"AZOTEMIA"_qs));
    // A new entry, added through the code-table editor, sorts before the chosen ones: each
    // combo keeps its text.
    {
        const auto timer = test::SuiModali({[](QWidget *w) {
            // The ASSERT leaves only this lambda, not the test, so the checks after the click
            // still run.
            auto *editor = qobject_cast<core::TF_Tabelle *>(w);
            ASSERT_TRUE(editor);
            test::Controllo<core::TML_Edit>(*editor, u"MLE_Descrizione"_qs)->setText(u"ALBUMINA"_qs);
            test::Controllo<QAbstractButton>(*editor, u"PSB_Salva"_qs)->click();
        }});
        f.SB_AddMansione->click();
    }
    EXPECT_EQ(Tabella(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ESAMI URINE / SANGUE' AND DESCRIZ = 'ALBUMINA'"_qs),
              u"1"_qs);
    EXPECT_GE(f.MLCB_Esame[1]->findText(u"ALBUMINA"_qs), 0);
    // ALBUMINA goes in ahead of both choices and moves their positions by one. A refill that
    // restored the index instead of the text would show the neighbouring exam.
    EXPECT_EQ(f.MLCB_Esame[0]->currentText(), u"EMOCROMO"_qs);
    EXPECT_EQ(f.MLCB_Esame[4]->currentText(), u"AZOTEMIA"_qs);
    // The result follows the slots, 0 before 4, and skips the empty ones between.
    EXPECT_EQ(f.EsamiScelti(), (QStringList{u"EMOCROMO"_qs, u"AZOTEMIA"_qs}));
}

} // namespace
