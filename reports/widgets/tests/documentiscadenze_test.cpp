/*
 * Tests the documents made from the due-visits window and, in one case, directly by
 * TDocumentiEsame. The fixture loads a small archive and writes templates whose bookmarks come
 * back as paragraphs, so a document can be recognised by its texts or by their number. The window
 * tests turn on one customer switch before building the window, because the switch decides which
 * controls are offered and which kind of document GeneraDoc makes. They then compare messages,
 * file names and paragraphs.
 */
#include "core/files/cartelle.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/email/tests/ambienteemail.h"
#include "reports/scadenzevisite.h"
#include "reports/widgets/documentiscadenze.h"
#include "reports/widgets/f_scadenzevisite.h"
#include "services/modellogriglia.h"
#include "tests/support/documentiufficio.h"
#include "tests/support/interruttoridiprova.h"

#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vorkan;
using namespace vorkan::reports;

namespace {

// PELVARDI SPA has three employees due in March 2026, each with a medical visit and blood
// tests: ROSSI MARIO (1) covered for tetanus and hepatitis B, PIRAS ANNA for hepatitis B
// only, and a second ROSSI MARIO (3) with one combined vaccine. Beta's MELIS is due a
// spirometry, whose template is missing, and an audiometry, which has none.
const QString kArchivioDocumenti = uR"SQL(
DELETE FROM TABELLE WHERE TABELLA IN ('SCADENZE', 'ESAMI', 'VACCINAZIONI');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42001, 'SCADENZE', 1, 'ANNUALE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, DOC_QUELM) VALUES (42002, 'ESAMI', 1, 'VISITA MEDICA', 'S', 'Quelm_Visita.doc');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (42003, 'ESAMI', 2, 'AUDIOMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, DOC_QUELM) VALUES (42004, 'ESAMI', 4, 'Esami ematochimici', 'S', 'Quelm_Ematochimici.doc');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, DOC_QUELM) VALUES (42005, 'ESAMI', 5, 'SPIROMETRIA', 'S', 'Quelm_Spiro.doc');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (42006, 'VACCINAZIONI', 3, 'Antitetanica');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (42007, 'VACCINAZIONI', 4, 'Epatite B');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (42008, 'VACCINAZIONI', 5, 'Tetano - Epatite B');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (1, 'PELVARDI SPA', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (2, 'Beta', 'S');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'Cagliari', 'CA');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (2, 2, 'Sede', 'Cagliari', 'CA');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (1, 1, 1, 'Produzione');
INSERT INTO REPARTI (COD_REP, COD_AZI, COD_STA, DES_REP) VALUES (2, 2, 2, 'Uffici');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, DAT_NAS, COM_NAS, PRO_NAS, SOR_SAN)
  VALUES (1, 1, 1, 'ROSSI MARIO', 'Mario', 'Rossi', '1980-05-02', 'Sinnai', 'CA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, DAT_NAS, COM_NAS, PRO_NAS, SOR_SAN)
  VALUES (2, 1, 1, 'PIRAS ANNA', 'Anna', 'Piras', '1985-07-01', 'Quartu', 'CA', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, SOR_SAN)
  VALUES (3, 1, 1, 'ROSSI MARIO', 'Mario', 'Rossi', 'S');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, COD_REP, NOM_DIP, NOME, COGNOME, SOR_SAN)
  VALUES (4, 2, 2, 'MELIS LUCA', 'Luca', 'Melis', 'S');
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (4, 2, 1, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (4, 2, 2, 1);
INSERT INTO DIP_PRG_SRV_SAN (COD_DIP, COD_AZI, COD_ESA, COD_SCA) VALUES (4, 2, 5, 1);
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (1, 1, 1, 1, 1, '2025-03-10', '2026-03-09');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (2, 1, 1, 4, 1, '2025-03-10', '2026-03-10');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (3, 1, 2, 1, 1, '2025-03-11', '2026-03-11');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (4, 1, 2, 4, 1, '2025-03-11', '2026-03-12');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (5, 1, 3, 1, 1, '2025-03-12', '2026-03-13');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (6, 1, 3, 4, 1, '2025-03-12', '2026-03-14');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (7, 2, 4, 5, 1, '2025-03-20', '2026-03-19');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, DAT_SCAD) VALUES (8, 2, 4, 2, 1, '2025-03-20', '2026-03-20');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (1, 1, 3, '2020-01-10', '2030-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (1, 1, 4, '2020-01-10', '2030-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (3, 1, 3, '2015-01-10', '2025-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (3, 1, 4, '2020-01-10', '2030-01-10');
INSERT INTO VIS_VACCINAZIONI (COD_VIS, COD_AZI, COD_VAC, DAT_VAC, DAT_SCA) VALUES (5, 1, 5, '2020-01-10', '2030-01-10');
)SQL"_qs;

// Folder of the sample letter from which Modello makes each template.
const QString kDatiOffice = test::PercorsoSorgente(u"documents/output/office/tests/data/"_qs);
// The order matters: the tests expect the filled paragraphs as date, place and company.
const QStringList kSegnalibriVisita{u"dataVisita"_qs, u"luogoVisita"_qs, u"nomeAzienda"_qs};

class DocumentiScadenze : public test::ProvaEmail
{
protected:
    // The base set-up comes first, since the script and the templates rely on the environment it
    // prepares. Quelm_Spiro gets no template here, which the checks for a missing one depend on.
    void SetUp() override
    {
        ProvaEmail::SetUp();
        t.Esegui(kArchivioDocumenti);
        // The archive names this template Quelm_Visita.doc while the file is a .docx, so the tests
        // also depend on the lookup accepting the other extension.
        Modello(u"Quelm_Visita.docx"_qs, kSegnalibriVisita);
        Modello(u"Quelm_Ematochimici.docx"_qs, kSegnalibriVisita);
        // Each blood-test variant tells itself by its number of paragraphs after the company.
        const QStringList varianti{u"No_Epa_No_Tet"_qs, u"No_Epa_Si_Tet"_qs, u"Si_Epa_No_Tet"_qs, u"Si_Epa_Si_Tet"_qs};
        // Variant i has the company plus i + 1 further bookmarks, hence i + 2 paragraphs: 2 for
        // No_Epa_No_Tet, 3 for No_Epa_Si_Tet, 4 for Si_Epa_No_Tet and 5 for Si_Epa_Si_Tet. "Si"
        // marks a vaccination that is not covered, so an employee covered for both gets the first.
        // Changing the order of varianti changes the counts expected below.
        for (int i = 0; i < varianti.size(); ++i) {
            QStringList segnalibri{u"nomeAzienda"_qs};
            for (int n = 0; n <= i; ++n)
                segnalibri << u"Variante"_qs + QString::number(n);
            Modello(u"Quelm_Pelvardi_EsamiEmatochimici_"_qs + varianti[i] + u".docx"_qs, segnalibri);
        }
    }
    // The switches are not members of the fixture, so they are turned off here to keep one test's
    // customer out of the next.
    void TearDown() override { test::SpegniInterruttori(); }
    // Writes a template called nome from the sample letter, with the given bookmarks. The default
    // folder is evaluated at each call, so it is the prototypes folder in force at that moment.
    static void Modello(const QString &nome, const QStringList &segnalibri,
                        const QString &cartella = core::GetCartellaPrototipi())
    {
        test::ScriviModelloConSegnalibri(kDatiOffice + u"lettera.docx"_qs, QDir(cartella).filePath(nome), segnalibri);
    }
    // Returns a window whose search has already run. The period covers all eight due dates of the
    // archive, which fall between 9 and 20 March 2026, so both companies are in the grid.
    std::unique_ptr<TF_ScadenzeVisite> Finestra()
    {
        auto f = std::make_unique<TF_ScadenzeVisite>(nullptr, db());
        EXPECT_TRUE(f->Inizializza());
        f->findChild<core::TML_DTEdit *>(u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2026, 3, 1));
        f->findChild<core::TML_DTEdit *>(u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2026, 3, 31));
        f->Elabora();
        return f;
    }
    // The documents written in the program's temporary folder, by name.
    static QStringList Documenti()
    {
        // QDir matches name filters without regard to case unless told otherwise, so a lower-case
        // extension is listed too.
        return QDir(core::GetCartellaTemp()).entryList({u"*.DOCX"_qs}, QDir::Files, QDir::Name);
    }
    // Reads the first document, by name, that begins with inizio; where several share the
    // beginning the others are ignored. Finding none records a failure without stopping the test,
    // and the empty list then fails the caller's comparison as well.
    static QStringList Paragrafi(const QString &inizio)
    {
        for (const QString &d : Documenti())
            if (d.startsWith(inizio))
                return test::TestiParagrafi(core::GetCartellaTemp() + d);
        ADD_FAILURE() << "no document " << inizio.toStdString();
        return {};
    }
};

// Calls GeneraDoc twice on the same window, first without a visit date and then with date and
// place filled in.
TEST_F(DocumentiScadenze, ExamDocumentsAreFilledFromEachExamsTemplateForTheVisitDay)
{
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteDravolti; });
    const auto f = Finestra();
    auto *genera = f->findChild<QToolButton *>(u"PSB_GeneraDocQuelm"_qs);
    // The window is never shown, so isVisible() would be false for every control; isHidden() tells
    // whether a control was hidden explicitly.
    ASSERT_FALSE(genera->isHidden());
    ASSERT_TRUE(genera->isEnabled());
    EXPECT_TRUE(f->findChild<QWidget *>(u"MLE_DataVisita"_qs)->isEnabled());
    EXPECT_TRUE(f->findChild<QWidget *>(u"ChB_DaComputerLocale"_qs)->isHidden()); // no local folder set

    // Drops what earlier steps may have reported, so that the comparison sees only the messages of
    // GeneraDoc.
    messaggi.Pulisci();
    f->GeneraDoc();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! E' necessario impostare la data di visita."_qs});
    EXPECT_TRUE(Documenti().isEmpty());

    // A date outside the searched March period: it is the day to print in the documents, not a due
    // date.
    f->findChild<core::TML_DTEdit *>(u"MLE_DataVisita"_qs)->ImpostaData(QDate(2026, 4, 15));
    f->findChild<QLineEdit *>(u"MLE_LuogoVisita"_qs)->setText(u"Cagliari"_qs);
    messaggi.Pulisci();
    f->GeneraDoc();
    // Beta's spirometry template is missing; its audiometry has none and makes nothing.
    ASSERT_EQ(messaggi.Testi().size(), 1) << messaggi.Testi().join(u'\n').toStdString();
    // The errors of a run arrive together in one message, and they do not keep the other documents
    // from being written.
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"Sono occorsi i seguenti errori : \n"_qs));
    EXPECT_TRUE(messaggi.Testi()[0].contains(u"Quelm_Spiro.doc"_qs)) << messaggi.Testi()[0].toStdString();

    const QStringList documenti = Documenti();
    // Eight visits are due but six documents result: two exams for each of PELVARDI SPA's three
    // employees, and none for MELIS.
    ASSERT_EQ(documenti.size(), 6) << documenti.join(u'\n').toStdString();
    EXPECT_EQ(Paragrafi(u"PELVARDI SPA_PIRAS ANNA_VISITA MEDICA_"_qs),
              (QStringList{u"15/04/2026"_qs, u"Cagliari"_qs, u"PELVARDI SPA"_qs}));
    // Tetanus and hepatitis B covered; hepatitis B only; a combined vaccine counts for tetanus alone.
    EXPECT_EQ(Paragrafi(u"PELVARDI SPA_PIRAS ANNA_Esami ematochimici_"_qs).size(), 3);
    // The two ROSSI MARIO keep a document each (employee 1 both covered, employee 3 tetanus only).
    QList<qsizetype> rossi;
    // Both employees share this beginning of the file name, so Paragrafi would read only one of
    // them; the loop takes the paragraph count of each.
    for (const QString &d : documenti)
        if (d.startsWith(u"PELVARDI SPA_ROSSI MARIO_Esami ematochimici_"_qs))
            rossi << test::TestiParagrafi(core::GetCartellaTemp() + d).size();
    // Sorted because the order of the files does not say whose is whose. 2 paragraphs are
    // No_Epa_No_Tet, for employee 1, and 4 are Si_Epa_No_Tet, for employee 3.
    std::sort(rossi.begin(), rossi.end());
    EXPECT_EQ(rossi, (QList<qsizetype>{2, 4}));
}

// Feeds TDocumentiEsame one hand-made grid row, without the window or its search. Of the three
// exams, the medical visit gives a document, the spirometry an error and the audiometry neither.
TEST_F(DocumentiScadenze, ANeverVisitedEmployeeGetsOneDocumentPerProgrammeExamWithATemplate)
{
    services::TModelloGriglia g;
    PulisciGrigliaScadenze(g);
    g.Svuota();
    const int r = g.AggiungiRiga();
    g.ImpostaTesto(r, kScadAzienda, u"Beta"_qs);
    // The codes travel as RuoloNumero data beside the visible text: 2 is Beta here, and 4 below is
    // MELIS LUCA, as in the archive.
    g.ImpostaDato(r, kScadAzienda, services::RuoloNumero, 2);
    g.ImpostaTesto(r, kScadDipendente, u"MELIS LUCA"_qs);
    g.ImpostaDato(r, kScadDipendente, services::RuoloNumero, 4);
    // The archive does hold visits for MELIS, so it is this text that presents him as never
    // visited. The exams in brackets are those of his programme, codes 1, 2 and 5.
    g.ImpostaTesto(r, kScadEsame, u"Nessuna visita effettuata (VISITA MEDICA, AUDIOMETRIA, SPIROMETRIA)"_qs);
    // From the workstation's own folder, which holds only the medical visit's template.
    QTemporaryDir locale;
    Modello(u"Quelm_Visita.docx"_qs, kSegnalibriVisita, locale.path());
    // QTemporaryDir::path() has no trailing slash, so one is added. The folder is deleted with
    // locale, which therefore has to outlive the generation.
    TDocumentiEsame documenti(QDate(2026, 4, 15), u"Sestu"_qs, locale.path() + u'/', db());
    documenti.GeneraDocumentiRiga(g, r);
    ASSERT_EQ(documenti.Documenti().size(), 1);
    EXPECT_EQ(test::TestiParagrafi(documenti.Documenti()[0]), (QStringList{u"15/04/2026"_qs, u"Sestu"_qs, u"Beta"_qs}));
    ASSERT_EQ(documenti.Errori().size(), 1);
    EXPECT_TRUE(documenti.Errori()[0].contains(u"Quelm_Spiro.doc"_qs)) << documenti.Errori()[0].toStdString();
}

// With this customer's switch the same button makes one consent form per employee of the selected
// company, and no visit date is asked for. The three runs of GeneraDoc meet no selection, then no
// template, then both present.
TEST_F(DocumentiScadenze, ConsentDocumentsGoToTheCompanysDesktopFolder)
{
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteVernaquaPiuDottori; });
    const auto f = Finestra();
    auto *genera = f->findChild<QToolButton *>(u"PSB_GeneraDocQuelm"_qs);
    ASSERT_FALSE(genera->isHidden());
    EXPECT_TRUE(f->findChild<QWidget *>(u"MLE_DataVisita"_qs)->isHidden());
    messaggi.Pulisci();
    f->GeneraDoc();
    // Nothing is selected after the search, so there is no company to work for and the run ends
    // with this warning.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! Si deve essere posizionati su un'azienda."_qs});

    auto *griglia = f->findChild<QTableView *>(u"ASG_Visite"_qs);
    int pelvardi = 0;
    // Beta's rows are in the grid too, so the company's first row is searched for instead of
    // assumed. The number found is then used on the view's model, which must list the rows in the
    // same order as Griglia().
    while (pelvardi < f->Griglia().rowCount() && f->Griglia().Testo(pelvardi, kScadAzienda) != u"PELVARDI SPA"_qs)
        ++pelvardi;
    griglia->setCurrentIndex(griglia->model()->index(pelvardi, 1));
    messaggi.Pulisci();
    f->GeneraDoc();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // SetUp does not write the consent template, so this run has to report it missing; the same
    // call succeeds once Modello has added it.
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(u"ATTENZIONE!!! Prototipo non trovato : "_qs));

    Modello(u"consenso visite Vernaqua.docx"_qs,
            {u"RagioneSocialeAzienda"_qs, u"NominativoDipendente"_qs, u"DataNascitaDipendente"_qs,
             u"ComuneNascitaDipendente"_qs});
    messaggi.Pulisci();
    f->GeneraDoc();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Elaborazione terminata."_qs});
    const QDir cartella(core::GetCartellaDesktop() + u"/Consenso visite/PELVARDI SPA"_qs);
    // The second ROSSI MARIO met gets his code in the name, whichever comes first.
    const QStringList file = cartella.entryList(QDir::Files, QDir::Name);
    // Each employee has two exams due, yet gets one file: three in all, not six.
    ASSERT_EQ(file.size(), 3) << file.join(u'\n').toStdString();
    EXPECT_EQ(file[0], u"PIRAS ANNA.DOCX"_qs);
    EXPECT_TRUE(file[1] == u"ROSSI MARIO 1.DOCX"_qs || file[1] == u"ROSSI MARIO 3.DOCX"_qs) << file[1].toStdString();
    // Last in the list because a space sorts before a dot, which puts the name with the code ahead
    // of the plain one.
    EXPECT_EQ(file[2], u"ROSSI MARIO.DOCX"_qs);
    // PIRAS ANNA is used because her birth data are in the archive: 1985-07-01 must come out as
    // 01/07/1985, and the birthplace with its province in brackets.
    EXPECT_EQ(test::TestiParagrafi(cartella.filePath(u"PIRAS ANNA.DOCX"_qs)),
              (QStringList{u"PELVARDI SPA"_qs, u"PIRAS ANNA"_qs, u"01/07/1985"_qs, u"Quartu (CA)"_qs}));
    // Removed so that a later run counts only the files it writes itself.
    QDir(core::GetCartellaDesktop() + u"/Consenso visite"_qs).removeRecursively();
}

} // namespace
