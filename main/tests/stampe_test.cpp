// The print buttons of the main window's tabs: the quick prints run through their chooser down to
// their PDFs, and the catalogue prints handed to the dispatcher.
#include "main/f_main.h"
#include "main/tests/finestramain.h"

#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/catalogodocumenti.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/office/xmlword.h"
#include "documents/output/rapporti/tests/pdfdocumenti.h"
#include "documents/output/templates/stampedipendente.h"
#include "forms/registry/f_selezionastampe.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/strumentipdf.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QTableWidget>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QToolButton>

#include <algorithm>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::test;

namespace {

// Category number to mask: Bit(1) is 2, Bit(4) is 16, Bit(6) is 64. The number must stay between 0
// and 31, as a wider shift is undefined.
constexpr quint32 Bit(int n) { return quint32(1) << n; }

// Catches what the prints produce and answers the dialogs on the way. Rispondi serves the
// catalogue prints and RispondiVeloci the quick ones; both note what the dialogs offered, so a
// test can check the offer as well as the result.
class Stampe : public Comandi
{
protected:
    // Only the address is registered, so consegna has to outlive its registration; the destructor
    // sees to that.
    Stampe() { core::RegistraConsegnaDocumenti(&consegna); }
    ~Stampe() override
    {
        // The window is closed while the delivery object is still registered. The registration is
        // then removed before consegna, a member, is destroyed, so no pointer to it is left
        // behind.
        Chiudi();
        core::RegistraConsegnaDocumenti(nullptr);
    }

    // Answers the print chooser with the kind (noting the kinds it offered), the folder dialog
    // with a cancel (the start folder stays) and the Word/PDF question with the output given.
    std::unique_ptr<QTimer> Rispondi(int tipo, int uscita = core::tsPdf)
    {
        // The arguments are captured by value because the watcher goes on working after this call
        // has returned.
        return QuandoModale([this, tipo, uscita](QWidget *w) {
            if (w->property("rispostoStampe").toBool())
                return;
            // Marked before anything is clicked: a click may open the next dialog and bring the
            // watcher back while this one is still being handled.
            w->setProperty("rispostoStampe", true);
            if (auto *scelta = qobject_cast<core::TF_Seleziona *>(w)) {
                QListWidget *elenco = test::Controllo<QListWidget>(*scelta, u"LB_Elenco"_qs);
                QSet<int> tipi;
                for (int i = 0; i < elenco->count(); ++i) {
                    tipi.insert(elenco->item(i)->data(Qt::UserRole).toInt());
                    // The kind's number is kept as item data, so the choice does not depend on the
                    // text. If the kind is missing, the row the chooser had stays current, which
                    // is why the tests also check what was offered.
                    if (elenco->item(i)->data(Qt::UserRole).toInt() == tipo)
                        elenco->setCurrentRow(i);
                }
                offerti.append(tipi);
                test::Controllo<QAbstractButton>(*scelta, u"PSB_Salva"_qs)->click();
            } else if (auto *cartella = qobject_cast<QFileDialog *>(w)) {
                dialoghi << u"cartella "_qs + cartella->windowTitle();
                cartella->reject();
            } else if (auto *domanda = qobject_cast<core::TF_DlgErrMsg *>(w)) {
                dialoghi << u"tipo stampa"_qs;
                // The buttons are told apart by their tag, compared with uscita, and not by their
                // caption.
                for (QToolButton *b : domanda->findChildren<QToolButton *>())
                    if (b->property("tag").toInt() == uscita)
                        b->click();
            }
        });
    }
    // The expected kinds come from the catalogue itself, so the tests need no list of their own.
    // Being a set, it ignores order.
    static QSet<int> Categoria(quint32 categorie)
    {
        QList<core::VoceTipoDocumento> voci;
        core::ElencaTipiDocumento(categorie, voci);
        QSet<int> tipi;
        for (const core::VoceTipoDocumento &v : voci)
            tipi.insert(v.tipo);
        return tipi;
    }

    // The smallest kind of the set whose dispatcher step is the one given, 0 when none is;
    // the inspection print is left out, as it asks its date first.
    static int PrimoConPasso(const QSet<int> &tipi, documents::PassoStampa passo)
    {
        // A QSet has no fixed order, so the kinds are sorted to get the same one at each run.
        QList<int> ordinati(tipi.cbegin(), tipi.cend());
        std::sort(ordinati.begin(), ordinati.end());
        for (int tipo : std::as_const(ordinati))
            if (tipo != 60 && documents::GetInstradamentoStampa(tipo).passo == passo)
                return tipo;
        // Callers must check for 0 before using the result as a kind.
        return 0;
    }

    // While the timer lives: the quick-print chooser notes the prints it opened ticked and ticks
    // those given alone, the period of the company's print is this year into the company's
    // folder, and every preview is closed, counted.
    std::unique_ptr<QTimer> RispondiVeloci(const QSet<int> &scelte)
    {
        using forms::TF_SelezionaStampe;
        // The caller must keep the returned timer while the print runs; once it is destroyed,
        // nobody answers the dialogs.
        return QuandoModale([this, scelte](QWidget *w) {
            if (w->property("rispostoVeloci").toBool())
                return;
            w->setProperty("rispostoVeloci", true);
            if (auto *d = qobject_cast<TF_SelezionaStampe *>(w)) {
                QSet<int> spuntate;
                auto *stampe = test::Controllo<QTableWidget>(*d, u"ASG_Stampe"_qs);
                for (int r = 0; r < stampe->rowCount(); ++r) {
                    // The print's number sits in the description cell and its tick in another cell
                    // of the same row, so both are fetched for each row.
                    const int stampa = stampe->item(r, TF_SelezionaStampe::ColDescrizione)->data(Qt::UserRole).toInt();
                    QTableWidgetItem *sel = stampe->item(r, TF_SelezionaStampe::ColSel);
                    // The tick is read before the next statement overwrites it; the other way
                    // round, the list would hold the test's own choice instead of the chooser's
                    // proposal.
                    if (sel->checkState() == Qt::Checked)
                        spuntate.insert(stampa);
                    sel->setCheckState(scelte.contains(stampa) ? Qt::Checked : Qt::Unchecked);
                }
                // One entry for each chooser opened, even when nothing was ticked, so the size of
                // the list counts the choosers.
                aperteSpuntate.append(spuntate);
                test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
            } else if (auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w)) {
                // The whole current year, so a visit of this year is inside the period whatever
                // the day of the run.
                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)
                    ->ImpostaData(QDate(QDate::currentDate().year(), 1, 1));
                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)
                    ->ImpostaData(QDate(QDate::currentDate().year(), 12, 31));
                test::Controllo<QAbstractButton>(*f, u"MLCHB_DocDip"_qs)->setChecked(false);
                test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
            } else if (auto *p = qobject_cast<QPrintPreviewDialog *>(w)) {
                ++anteprime;
                p->reject();
            }
        });
    }
    static QStringList Pdf() { return PdfDocumenti(); }

    ConsegnaDiProva consegna;
    // Both this list and anteprime grow over a whole test; the checks therefore expect running
    // totals.
    QList<QSet<int>> aperteSpuntate;
    int anteprime = 0;
    QList<QSet<int>> offerti;
    QStringList dialoghi;
};

// Follows three quick prints in one session, of the company, the employee and the visit, and then
// a visit that has none. The order counts, since the chooser and preview totals add up from one
// step to the next.
TEST_F(Stampe, QuickPrintsRunTheChooserAndWriteTheirPdfs)
{
    Crea();
    Avvia(kAdmin);
    // The templates below have separate places for surname and first name, so both columns get a
    // value.
    altra->Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'ROSSI', NOME = 'MARIO' WHERE COD_DIP = 1"_qs);
    for (const QString &cartella : {core::GetCartellaPrototipi(), core::GetCartellaDocumenti()})
        ASSERT_TRUE(QDir().mkpath(cartella));
    // Both templates get the same body. The marker text shows that a template was used, and the
    // two ids are the places where the name can be written.
    for (const char *nome : {"certificato idoneita.html", "informativa GDPR 2016 679 per dipendenti.html"})
        InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + QString::fromLatin1(nome),
                                         "<html><body><p>STAMPA VELOCE</p><p id=\"cognomeDipendente\">x</p>"
                                         "<p id=\"nomeDipendente\">x</p></body></html>");

    // The company's certificates of this year: Rossi's medical visit, merged and shown.
    {
        // The braces end the watcher's life right after the click, so it cannot answer the dialogs
        // of the next print with the wrong choice.
        const auto t = RispondiVeloci({3});
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashAzienda"_qs)->click();
    }
    // Stops the test before the list is indexed, and prints the messages shown, which may tell why
    // no document came out.
    ASSERT_EQ(consegna.mostrati.size(), 1) << a.Messaggi().Testi().join(u'\n').toStdString();
    // The 0101 is the day and month of the first date entered in the period dialog, with the year
    // after it.
    EXPECT_TRUE(consegna.mostrati[0].contains(u" MULTIPLA - PERIODO DAL 0101"_qs + kAnno)) << consegna.mostrati[0].toStdString();
    // A single page means that only one certificate went into the merged document.
    EXPECT_EQ(PaginePdf(consegna.mostrati[0]), 1);
    EXPECT_TRUE(TestoPdf(consegna.mostrati[0]).contains(u"ROSSI"_qs));

    // The employee's privacy notice, saved in the employee's folder and previewed.
    VaiAlleVisite();
    finestra->VaiAllaScheda(3);
    // The PDFs already there are noted so that the new one can be found by difference: with A
    // before and A and B after, B is left.
    QStringList prima = Pdf();
    {
        const auto t = RispondiVeloci({6});
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaVeloceDip"_qs)->click();
    }
    QStringList nuovi = Pdf();
    for (const QString &f : std::as_const(prima))
        nuovi.removeOne(f);
    ASSERT_EQ(nuovi.size(), 1) << a.Messaggi().Testi().join(u'\n').toStdString();
    EXPECT_TRUE(nuovi[0].contains(u"ROSSI MARIO"_qs)) << nuovi[0].toStdString();
    EXPECT_TRUE(TestoPdf(nuovi[0]).contains(u"ROSSI MARIO"_qs));
    // Only the notice was previewed. The company's certificates went to consegna instead and did
    // not raise the count.
    EXPECT_EQ(anteprime, 1);

    // Back on the selected visit the visit's quick print is enabled, and on a row change.
    finestra->VaiAllaScheda(4);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->isEnabled());
    // Disabled by hand, so that finding it enabled afterwards can only be the work of the row
    // change.
    test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->setEnabled(false);
    SelezionaVisita(12);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->isEnabled());
    // The same again for a refresh of the list, which must enable the button without any change of
    // row.
    test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->setEnabled(false);
    finestra->AggiornaLista(4);
    EXPECT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->isEnabled());

    // The medical visit's chooser opens on its certificate and record; the certificate goes
    // to the visit's folder.
    SelezionaVisita(11);
    // Taken afresh, otherwise the privacy notice written above would count as new.
    prima = Pdf();
    {
        const auto t = RispondiVeloci({1});
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->click();
    }
    nuovi = Pdf();
    for (const QString &f : std::as_const(prima))
        nuovi.removeOne(f);
    // Company, employee and visit make three choosers; the check also protects the access to the
    // third entry.
    ASSERT_EQ(aperteSpuntate.size(), 3);
    // The chooser proposed both 1 and 2, while the answer left only 1 ticked; hence the single new
    // PDF below.
    EXPECT_EQ(aperteSpuntate[2], (QSet<int>{1, 2}));
    ASSERT_EQ(nuovi.size(), 1) << a.Messaggi().Testi().join(u'\n').toStdString();
    EXPECT_TRUE(TestoPdf(nuovi[0]).contains(u"STAMPA VELOCE"_qs));
    EXPECT_EQ(anteprime, 2);

    // The audiometry's kind of subject has no quick print: it is told, and no chooser opens.
    SelezionaVisita(13);
    a.Messaggi().Pulisci();
    {
        // Nothing should open here, but the watcher is armed all the same: an unexpected chooser
        // would be noted and closed, and the next check would fail instead of the test hanging.
        const auto t = RispondiVeloci({});
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaFlashVisita"_qs)->click();
    }
    EXPECT_EQ(aperteSpuntate.size(), 3);
    EXPECT_EQ(a.Messaggi().Testi(), QStringList{u"Non sono presenti stampe veloci per questo tipo di visita / esame."_qs});
}

// The kinds to print are looked up in the catalogue and in the routing table, so the test fixes no
// kind number. What is checked is the window asked for and the codes handed to it.
TEST_F(Stampe, CatalogPrintsOfTheTabsGoToTheDispatcher)
{
    Crea();
    Avvia(kAdmin);
    const QSet<int> aziende = Categoria(Bit(1));
    // A kind whose step is Finestra, because the printing must end in a window that the test can
    // see in finestre.aperte.
    const int tipoAzienda = PrimoConPasso(aziende, documents::PassoStampa::Finestra);
    ASSERT_NE(tipoAzienda, 0);
    const QString finestraAzienda = QString::fromUtf16(documents::GetInstradamentoStampa(tipoAzienda).stampa);
    {
        const auto t = Rispondi(tipoAzienda);
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, u"1"_qs, services::kColonnaCodiceAzienda));
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaAzienda"_qs)->click();
    }
    // From the companies tab only the company's code is passed on; department, employee and visit
    // stay 0.
    EXPECT_EQ(finestre.aperte, QStringList{finestraAzienda + u" azienda 1 reparto 0 dipendente 0 visita 0"_qs})
        << "the window of the kind, on the company";
    ASSERT_EQ(offerti.size(), 1);
    EXPECT_EQ(offerti[0], aziende);

    // The visits: the categories of the visit's exam type; without a current visit nothing is
    // asked and nothing printed.
    VaiAlleVisite();
    // Emptied so that the checks on the visit see only their own window.
    finestre.aperte.clear();
    const QSet<int> visita = Categoria(Bit(6));
    int tipoVisita = 0;
    // Takes the smallest kind that wants all the codes, so the log line below carries the four of
    // them. The set may come in any order; 0 means that none was found yet.
    for (int tipo : visita)
        if (documents::GetInstradamentoStampa(tipo).tuttiCodici && (tipoVisita == 0 || tipo < tipoVisita))
            tipoVisita = tipo;
    ASSERT_NE(tipoVisita, 0);
    const QString finestraVisita = QString::fromUtf16(documents::GetInstradamentoStampa(tipoVisita).stampa);
    {
        // One watcher covers both clicks, so a chooser wrongly opened by the second would show up
        // in offerti.
        const auto t = Rispondi(tipoVisita);
        SelezionaVisita(11);
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaVisita"_qs)->click();
        EXPECT_EQ(finestre.aperte, QStringList{finestraVisita + u" azienda 1 reparto 5 dipendente 1 visita 11"_qs})
            << "the window of the kind, on the visit";
        ASSERT_EQ(offerti.size(), 2);
        EXPECT_EQ(offerti[1], visita);
        // An invalid index leaves the table without a current row.
        test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs)->setCurrentIndex({});
        a.Messaggi().Pulisci();
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaVisita"_qs)->click();
    }
    // Neither a second window nor a third chooser: the click without a visit changed nothing.
    EXPECT_EQ(finestre.aperte.size(), 1);
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty());
    EXPECT_EQ(offerti.size(), 2);
}

// Prints one Word document for each of three selected employees, starting from a template written
// by the test itself, then checks files, contents and grid.
TEST_F(Stampe, EmployeeTemplatePrintForSeveralEmployees)
{
    Crea();
    Avvia(kAdmin);
    VaiAlleVisite();
    finestra->VaiAllaScheda(3);
    // Were 112 not offered, Rispondi would save whatever row was current and the test would print
    // something else.
    ASSERT_TRUE(Categoria(Bit(4)).contains(112));
    // Employee 3 is left out on purpose: its row is the one that must keep the old name at the
    // end. Select adds each row to those already selected.
    for (const char *codice : {"1", "2", "4"})
        test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs)
            ->selectionModel()
            ->select(finestra->Modello(3).index(Riga(3, QString::fromLatin1(codice)), 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Renamed elsewhere meanwhile: the printed rows are read again, the others not.
    altra->Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = NOM_DIP || ' BIS'"_qs);
    // The notice's template: the employee's name.
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    {
        // The inner block destroys the document before the print starts and needs the saved file.
        documents::TDocumentoWord modello;
        modello.Nuovo();
        documents::ParagrafoSegnalibro(modello, {}, u"nominativoDipendente"_qs);
        // The constant that names the template here also ends the names of the printed files
        // looked for below.
        const QString file =
            core::GetCartellaPrototipi() + documents::kModelloPrivacyDipendente + core::GetEstensioneDocumento(1);
        ASSERT_TRUE(modello.Salva(file).ok);
    }
    // File names are appended directly to this path, so it needs its closing separator.
    const QString cartella = core::AggiungiBackslash(core::GetCartellaDesktop());
    // Has to exist before the click, as it records what the print opens.
    RegistratoreAperture aperture;
    {
        const auto t = Rispondi(112, core::tsWord);
        test::Controllo<QPushButton>(*finestra, u"PSB_StampaDipendente"_qs)->click();
    }
    // Both questions were asked, in this order. The folder dialog was cancelled, yet printing went
    // on to the output question.
    EXPECT_EQ(dialoghi, (QStringList{u"cartella Selezionare la cartella dove salvare i documenti"_qs, u"tipo stampa"_qs}));
    // One document each of the selected, named as the archive has them now, in the start
    // folder as the chosen kind.
    EXPECT_TRUE(a.Messaggi().Testi().isEmpty()) << a.Messaggi().Testi().join(u'\n').toStdString();
    QStringList scritti;
    // Listed alphabetically, because the directory listing compared with it further down is sorted
    // by name.
    for (const QString &nome : {u"GIALLI EVA BIS"_qs, u"ROSSI MARIO BIS"_qs, u"VERDI ANNA BIS"_qs}) {
        const QString file = nome + u'_' + documents::kModelloPrivacyDipendente + u".docx"_qs;
        scritti << file;
        documents::TDocumentoWord letto;
        ASSERT_TRUE(letto.Apri(cartella + file)) << file.toStdString();
        // The new name inside the document shows that the text, and not just the file name, comes
        // from the row read again.
        EXPECT_TRUE(documents::word::TestoNodo(letto.Corpo()).contains(nome)) << file.toStdString();
    }
    const QStringList filtro{u"*_"_qs + documents::kModelloPrivacyDipendente + u"*"_qs};
    // The pattern accepts any employee and any ending, so a document for employee 3 or one in
    // another format would make the lists differ.
    EXPECT_EQ(QDir(cartella).entryList(filtro, QDir::Files, QDir::Name), scritti);
    const services::TModelloGriglia &m = finestra->Modello(3);
    EXPECT_EQ(m.Testo(Riga(3, u"1"_qs), 1), u"ROSSI MARIO BIS"_qs);
    EXPECT_EQ(m.Testo(Riga(3, u"4"_qs), 1), u"GIALLI EVA BIS"_qs);
    // The database says NERI LUCA BIS by now; the old name proves that the row was not read again.
    EXPECT_EQ(m.Testo(Riga(3, u"3"_qs), 1), u"NERI LUCA"_qs);
    // The folder is opened once for the whole batch, not once for each document.
    EXPECT_EQ(aperture.Percorsi(), QStringList{core::GetCartellaDesktop()});
}

} // namespace
