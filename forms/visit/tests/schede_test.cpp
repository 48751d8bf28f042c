/*
 * Exercises the visit window's documents and email pages against a test installation whose
 * employee folder really exists on disk. Tests put files or database rows in place, choose a page
 * or press a button, and read back the grid, the messages and the files. The output buttons pass
 * their work to a registered operations object, replaced here by one that records each command as
 * a line of text. That object has to be registered before the window is opened, and the fixture
 * unregisters it at the end. Sending by SMS runs against a local HTTPS server, and scanning
 * against a recording substitute.
 */
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ultimofile.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "forms/registry/fr_documentidipendente.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/portaleprenotazioni.h"
#include "forms/registry/tests/scansioneregistrata.h"
#include "forms/registry/tests/selezionedocumenti.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/identitaditest.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/serverhttpsditest.h"
#include "tests/support/strumentipdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace vorkan;
using namespace vorkan::forms;
using test::kVisitaMedica;

namespace {

// Gives each test its own installation and the folder of employee 10 in company 1, the pair the
// expected commands below repeat.
class SchedeVisita : public test::ProvaVisita
{
protected:
    // The installation is written first, then the documents root is made, and only then is the
    // employee's path requested. EXPECT_TRUE is used because ASSERT macros cannot return from a
    // constructor.
    SchedeVisita()
    {
        test::ScriviInstallazione(inst, {});
        QDir().mkpath(core::GetCartellaDocumenti());
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        cartella = p.percorso;
    }
    // One byte is enough, since the grid needs only a file to list. The file is closed when f goes
    // out of scope, before any page reads the folder. A failed assertion leaves this helper, not
    // the calling test.
    void NuovoFile(const QString &nome)
    {
        QFile f(cartella + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // Blank cells are skipped, so the single empty row of an empty folder gives an empty list.
    // Sorting makes the result independent of the grid's order. Names appear without extension:
    // Idoneita.pdf is listed as Idoneita.
    static QStringList Documenti(const TF_Visita &f)
    {
        QStringList nomi;
        const core::TGrigliaDocumenti *g = test::Controllo<core::TGrigliaDocumenti>(f, u"ASG_Dip_Documenti"_qs);
        for (int r = 0; r < g->rowCount(); ++r)
            if (const QTableWidgetItem *c = g->item(r, 0); c && !c->text().isEmpty())
                nomi << c->text();
        nomi.sort();
        return nomi;
    }

    test::InstallazioneDiProva inst;
    // Joined directly with file names, so it has to end in a separator.
    QString cartella;
};

TEST_F(SchedeVisita, TheDocumentsAndEmailPagesAreReadEachTimeTheyAreChosen)
{
    NuovoFile(u"Idoneita.pdf"_qs);
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    QTabWidget *pagine = test::Controllo<QTabWidget>(*f, u"PageControl1"_qs);
    pagine->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    EXPECT_EQ(Documenti(*f), QStringList{u"Idoneita"_qs});

    // A file added outside the program shows the next time the page is chosen.
    NuovoFile(u"Audiometria.pdf"_qs);
    // Going through another page is necessary: choosing the page that is already current emits no
    // change signal, and nothing would be read again.
    pagine->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_AccInt"_qs));
    pagine->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    EXPECT_EQ(Documenti(*f), (QStringList{u"Audiometria"_qs, u"Idoneita"_qs}));

    // Two messages for the same company, one to employee 10 and one to employee 11. They are added
    // with the window already open, so the one row expected below proves both the late reading and
    // the filter by employee.
    t.Esegui(uR"SQL(INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV,
  OGGETTO) VALUES ('D', 1, 10, 'DO', 'E', 'anna@example.it', 'studio@example.it', '03/05/2026', '10:15:30', 'Idoneità');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('D', 1, 11, 'DO', 'E', 'luca@example.it', 'studio@example.it', '03/05/2026', '11:00:00', 'Altro');)SQL"_qs);
    pagine->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Email"_qs));
    ASSERT_EQ(test::Controllo<TFR_EmailInviate>(*f, u"FR_EmailInviate"_qs)->Modello().rowCount(), 1);
    EXPECT_EQ(test::Controllo<TFR_EmailInviate>(*f, u"FR_EmailInviate"_qs)->Modello().Testo(0, 1), u"10:15:30"_qs);
}

TEST_F(SchedeVisita, UploadTakesTheExchangedFileIntoTheEmployeesFolder)
{
    test::PersonalizzazioniDiProva impostazioni;
    // The trailing slash is needed because file names are appended as they are.
    const QString condivisa = inst.Cartella() + u"tsclient/"_qs;
    QDir().mkpath(condivisa);
    impostazioni.PATH_WACOM_TER_SER = condivisa;
    test::InstallazioneDiProva::ScriviFile(condivisa + u"Consenso.pdf"_qs, "firmato");
    // Leaves the note that names the exchanged file and ties it to employee 10; the file itself
    // was written just above.
    ASSERT_TRUE(core::ScriviUltimoFile(u"Consenso.pdf"_qs, core::TipologiaUltimoFile::Dipendente, 10, condivisa));
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
        ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    // The file is not yet in the employee's folder, so its later appearance is due to the upload.
    EXPECT_EQ(Documenti(*f), QStringList{});
    f->findChild<QPushButton *>(u"PSB_UploadFile"_qs)->click();
    // The upload moves the file: the content must arrive unchanged, the exchanged copy must be
    // gone, and the grid must list the document without the page being chosen again.
    EXPECT_EQ(test::InstallazioneDiProva::LeggiFile(cartella + u"Consenso.pdf"_qs), "firmato");
    EXPECT_FALSE(QFileInfo::exists(condivisa + u"Consenso.pdf"_qs));
    EXPECT_EQ(Documenti(*f), QStringList{u"Consenso"_qs});
}

TEST_F(SchedeVisita, TheSmsWantsTheTelephoneFirst)
{
    NuovoFile(u"Idoneita.pdf"_qs);
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
        ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    // A document is selected so that a missing selection cannot be what stops the command.
    test::Controllo<core::TGrigliaDocumenti>(*f, u"ASG_Dip_Documenti"_qs)->selectRow(0);
    messaggi.Pulisci();
    test::Controllo<QPushButton>(*f, u"PSB_InvioSMS"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"E' necessario impostare il numero di telefono del dipendente."_qs});
}

TEST_F(SchedeVisita, ADoubleClickOpensTheDocumentWhoseSizeStandsRightAligned)
{
    NuovoFile(u"Idoneita.pdf"_qs);
    // Has to exist before the double click, since it notes the path that would be opened.
    test::RegistratoreAperture aperture;
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
        ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
    core::TGrigliaDocumenti *g = test::Controllo<core::TGrigliaDocumenti>(*f, u"ASG_Dip_Documenti"_qs);
    g->selectRow(0);
    // The signal is emitted directly, which avoids computing mouse positions on a grid that may
    // not be laid out.
    emit g->cellDoubleClicked(0, 0);
    ASSERT_EQ(aperture.Percorsi().size(), 1);
    // Canonical paths are compared, so links or redundant path elements do not make the same file
    // look different.
    EXPECT_EQ(QFileInfo(aperture.Percorsi().front()).canonicalFilePath(),
              QFileInfo(cartella + u"Idoneita.pdf"_qs).canonicalFilePath());
    // A size under a megabyte too.
    ASSERT_TRUE(g->item(0, 4));
    // The document is one byte long, far below a megabyte, and its size must still be present and
    // in normal weight.
    EXPECT_FALSE(g->item(0, 4)->font().bold());
    // Alignment comes from the delegate of column 4, not from the cell, so the test asks the
    // delegate to fill a style option as painting would. It must change the alignment and keep the
    // cell's text.
    const auto *destra = dynamic_cast<const DelegatoAllineatoADestra *>(g->itemDelegateForColumn(4));
    ASSERT_TRUE(destra);
    QStyleOptionViewItem opzione;
    destra->initStyleOption(&opzione, g->model()->index(0, 4));
    EXPECT_EQ(opzione.displayAlignment, Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(opzione.text, g->item(0, 4)->text());
}

// Records the commands the visit's tab hands on; the health-record window files a document.
class OperazioniRegistrate final : public OperazioniDocumenti
{
public:
    // Receives the employee's folder, used both to shorten recorded paths and to file a document
    // there.
    explicit OperazioniRegistrate(QString cartella)
        : m_cartella(std::move(cartella))
    { }
    void UnisciPdfGriglia(QWidget *, core::TGrigliaDocumenti &, int azienda, int dipendente, core::Database *) override
    {
        chiamate << u"unisci %1 %2"_qs.arg(azienda).arg(dipendente);
    }
    void CopiaDocumentoConNome(bool, bool, int azienda, const QString &nome, int dipendente, core::Database *) override
    {
        // The name comes last in the recorded line although it stands between the two numbers in
        // the parameters, so the lines start alike: command, company, employee.
        chiamate << u"download %1 %2 %3"_qs.arg(azienda).arg(dipendente).arg(nome);
    }
    void InviaDocumentiEmail(const DestinatarioDocumenti &d, const QStringList &documenti, IndicatoreInvioEmail *,
                             core::Database *) override
    {
        // Address and file list go through one arg call, so a percent sequence inside the address
        // is not taken for the next placeholder.
        chiamate << u"invia %1 %2 %3 %4"_qs.arg(d.azienda).arg(d.dipendente).arg(d.email, documenti.join(u','));
    }
    bool UnisciDocumentiWordPdf(int azienda, int dipendente, core::Database *) override
    {
        chiamate << u"unisci word %1 %2"_qs.arg(azienda).arg(dipendente);
        return true;
    }
    void EsportaDocumentiDipendente(int azienda, int dipendente, core::Database *) override
    {
        chiamate << u"esporta %1 %2"_qs.arg(azienda).arg(dipendente);
    }
    void CopiaDocumentoInCartella(int dipendente, const QString &documento, core::Database *) override
    {
        // The document arrives with its path. Removing the folder leaves the bare name, so the
        // line reads esporta 2 10 DUE.pdf wherever the test installation lies.
        chiamate << u"esporta 2 %1 %2"_qs.arg(dipendente).arg(QString(documento).remove(m_cartella));
    }
    void GeneraInviaCartella(int azienda, int dipendente, core::Database *) override
    {
        // Besides recording the call it leaves a file in the folder, so that a test can see
        // whether the grid is read again after the command.
        chiamate << u"cartella %1 %2"_qs.arg(azienda).arg(dipendente);
        test::InstallazioneDiProva::ScriviFile(m_cartella + u"CARTELLA SANITARIA.pdf"_qs, "%PDF");
    }
    QStringList chiamate;

private:
    QString m_cartella;
};

// Keeps visit, window and documents frame as members, so that a test can open the window again
// after changing the registration or the employee's data.
class DocumentiVisita : public SchedeVisita
{
protected:
    // Tests register an object that lives on their own stack. Without this the registry would keep
    // its address after the test, and the next window would see operations that no longer exist.
    ~DocumentiVisita() override { RegistraOperazioniDocumenti(nullptr); }
    // This name hides the inherited Apri that takes a record, hence the qualified call. It ends on
    // the documents page, so the grid is already filled when it returns.
    void Apri()
    {
        v = Visita(NuovaVisita(kVisitaMedica));
        f = SchedeVisita::Apri(*v);
        test::Controllo<QTabWidget>(*f, u"PageControl1"_qs)
            ->setCurrentWidget(test::Controllo<QWidget>(*f, u"TS_Documenti"_qs));
        d = test::Controllo<TFR_DocumentiDipendente>(*f, u"FR_DocumentiDipendente"_qs);
    }
    void Seleziona(const QStringList &nomi)
    {
        ASSERT_TRUE(
            test::SelezionaDocumenti(*test::Controllo<core::TGrigliaDocumenti>(*f, u"ASG_Dip_Documenti"_qs), nomi))
            << qPrintable(nomi.join(u','));
    }
    // The visit's employee reached at a telephone and an address since before today.
    void Recapiti(const QString &telefono, const QString &codiceFiscale, const QString &email = {})
    {
        // Telephone and email go into the dated history, the fiscal code into the employee's own
        // row. Each call adds a history row, so a caller wanting just one empties the table first.
        t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, TELEFON, EMAIL) "
                 u"VALUES (10, 1, '01/01/2020', '%1', '%2')"_qs.arg(telefono, email));
        t.Esegui(u"UPDATE DIPENDENTI SET COD_FIS = '%1' WHERE COD_DIP = 10"_qs.arg(codiceFiscale));
    }
    QPushButton *Pulsante(const QString &nome) const { return test::Controllo<QPushButton>(*f, nome); }
    // The buttons that depend on registered operations. Upload, SMS and scanning are left out.
    QList<QPushButton *> PulsantiUscita() const
    {
        return {Pulsante(u"SB_MergePdf"_qs),
                Pulsante(u"SB_MergeDocPdf"_qs),
                Pulsante(u"SB_CopiaDocDip"_qs),
                Pulsante(u"SB_CopiaDocDip2"_qs),
                Pulsante(u"PSB_DowloadFile"_qs),
                Pulsante(u"PSB_InviaEmail"_qs),
                Pulsante(u"PSB_GeneraInviaCartella"_qs)};
    }

    // Members are destroyed in reverse order, so declaring the visit before the window makes the
    // window go first, while its record still exists.
    std::unique_ptr<records::TR_Visita> v;
    std::unique_ptr<TF_Visita> f;
    // Found inside the window and owned by it; valid until the next Apri, which looks it up again.
    TFR_DocumentiDipendente *d = nullptr;
};

const QString kDati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);

// Opens the window twice, first without operations and then with them, because the buttons must be
// hidden in the one case and shown in the other.
TEST_F(DocumentiVisita, TheDocumentOutputButtonsShowOnceInstalledAndRunOnTheVisitsEmployee)
{
    NuovoFile(u"UNO.pdf"_qs);
    NuovoFile(u"DUE.pdf"_qs);
    Apri();
    // isVisibleTo asks whether the button would show if the window did. Plain isVisible is false
    // for every child of a window that is not on screen.
    for (QPushButton *p : PulsantiUscita())
        EXPECT_FALSE(p->isVisibleTo(f.get())) << qPrintable(p->objectName());

    OperazioniRegistrate operazioni(cartella);
    RegistraOperazioniDocumenti(&operazioni);
    Apri();
    for (QPushButton *p : PulsantiUscita())
        ASSERT_TRUE(p->isVisibleTo(f.get())) << qPrintable(p->objectName());
    // "Esporta 2" takes the current row whatever else is selected.
    Seleziona({u"DUE"_qs, u"UNO"_qs});
    // The click order is the order of the recorded lines. The email button is missing because it
    // needs an address, which has a test of its own.
    for (QPushButton *p :
         {Pulsante(u"SB_CopiaDocDip2"_qs), Pulsante(u"PSB_DowloadFile"_qs), Pulsante(u"SB_MergePdf"_qs),
          Pulsante(u"SB_MergeDocPdf"_qs), Pulsante(u"SB_CopiaDocDip"_qs), Pulsante(u"PSB_GeneraInviaCartella"_qs)})
        p->click();
    // Both single-document commands name DUE although UNO is selected too, and the other four
    // carry only company 1 and employee 10.
    EXPECT_EQ(operazioni.chiamate,
              (QStringList{u"esporta 2 10 DUE.pdf"_qs, u"download 1 10 DUE.pdf"_qs, u"unisci 1 10"_qs,
                           u"unisci word 1 10"_qs, u"esporta 1 10"_qs, u"cartella 1 10"_qs}));
    // The health-record window's document shows at once.
    EXPECT_EQ(Documenti(*f), (QStringList{u"CARTELLA SANITARIA"_qs, u"DUE"_qs, u"UNO"_qs}));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
}

TEST_F(DocumentiVisita, ExportOfTheCurrentDocumentNeedsADocumentAndItsFolder)
{
    OperazioniRegistrate operazioni(cartella);
    RegistraOperazioniDocumenti(&operazioni);
    // An empty folder lists one empty row, which names nothing to copy.
    Apri();
    // Makes the blank row current, so the button has a row to look at but no document name in it.
    // It must then do nothing, without even a message.
    test::Controllo<core::TGrigliaDocumenti>(*f, u"ASG_Dip_Documenti"_qs)->setCurrentCell(0, 0);
    Pulsante(u"SB_CopiaDocDip2"_qs)->click();
    EXPECT_TRUE(operazioni.chiamate.isEmpty()) << qPrintable(operazioni.chiamate.join(u'\n'));
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));

    NuovoFile(u"UNO.pdf"_qs);
    // Reads the folder again in place, since the file was added after the page had been chosen.
    d->Carica();
    Seleziona({u"UNO"_qs});
    // Removed after the selection: the grid still shows UNO, so the command gets as far as looking
    // for the folder and has to report it missing.
    ASSERT_TRUE(QDir(core::GetCartellaDocumenti()).removeRecursively());
    Pulsante(u"SB_CopiaDocDip2"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Percorso documento non individuato"_qs});
    EXPECT_TRUE(operazioni.chiamate.isEmpty());
}

// Without an address the command stops with a message; with two history rows it must use the later
// one.
TEST_F(DocumentiVisita, EmailWantsTheEmployeesAddressOfToday)
{
    OperazioniRegistrate operazioni(cartella);
    RegistraOperazioniDocumenti(&operazioni);
    NuovoFile(u"UNO.pdf"_qs);
    Apri();
    Seleziona({u"UNO"_qs});
    Pulsante(u"PSB_InviaEmail"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Email dipendente non impostata."_qs});
    EXPECT_TRUE(operazioni.chiamate.isEmpty());

    // A later history row holds today's address.
    t.Esegui(
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, EMAIL) VALUES (10, 1, '01/01/2020', 'vecchia@example.it')"_qs);
    // Dated 2025 against 2020 for the row above, so this address must win.
    t.Esegui(
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, EMAIL) VALUES (10, 1, '01/01/2025', 'anna@example.it')"_qs);
    // Same window and same selection as the refused click, so the address has to be looked up when
    // the button is pressed, not when the visit is opened.
    Pulsante(u"PSB_InviaEmail"_qs)->click();
    EXPECT_EQ(operazioni.chiamate, QStringList{u"invia 1 10 anna@example.it UNO.pdf"_qs});
}

TEST_F(DocumentiVisita, TheSmsChecksTheEmployeeBeforeAnyFolderAndUploadsTheJoinedPdfWhichThenGoes)
{
    // Turns on a single switch; the predicate answers false for the others.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClientePervina; });
    test::CertificatiDiTest certificati;
    ASSERT_TRUE(certificati.Pronti()) << qPrintable(certificati.Errore());
    test::ServerHttpsDiTest server(certificati.FileCertificato(), certificati.FileChiave());
    ASSERT_TRUE(server.Avviato());
    // The portal is pointed at the local server's port, and the CA file lets the client verify the
    // test certificate.
    ASSERT_TRUE(ImpostaPortalePrenotazioni(u"127.0.0.1:"_qs + QString::number(server.Porta()),
                                           u"0f8a7c1e-5b2d-4e6f-9a3b-c4d5e6f7a8b9"_qs, certificati.FileCA())
                    .ok);
    // Real PDFs are needed here, because they are joined and their pages counted at the end.
    ASSERT_TRUE(QFile::copy(kDati + u"uno.pdf"_qs, cartella + u"UNO.pdf"_qs));
    ASSERT_TRUE(QFile::copy(kDati + u"due.pdf"_qs, cartella + u"DUE.pdf"_qs));
    // Cases that must be refused before anything is sent. The second code has 15 characters where
    // the full one has 16, and its message asks for both telephone and fiscal code.
    const struct {
        const char *caso;
        QString telefono, codiceFiscale, messaggio;
    } rifiuti[] = {
        {"no telephone",
         {},
         u"RSSNNA80A41B354K"_qs,
         u"E' necessario impostare il numero di telefono del dipendente."_qs},
        {"a fiscal code one short", u"3331234567"_qs, u"RSSNNA80A41B354"_qs,
         u"E' necessario impostare il numero di telefono ed il codice fiscale del dipendente."_qs},
    };
    for (const auto &c : rifiuti) {
        SCOPED_TRACE(c.caso);
        // Clears the row of the previous pass, so that its telephone cannot satisfy this one.
        t.Esegui(u"DELETE FROM DIP_STORICO"_qs);
        Recapiti(c.telefono, c.codiceFiscale);
        Apri();
        Seleziona({u"UNO"_qs, u"DUE"_qs});
        // Without a documents folder the folder's own error would show first.
        const QString documenti = QDir(core::GetCartellaDocumenti()).absolutePath();
        ASSERT_TRUE(QDir().rename(documenti, documenti + u"-via"_qs));
        messaggi.Pulisci();
        Pulsante(u"PSB_InvioSMS"_qs)->click();
        // Put back before the checks, so that the next pass finds the folder again whatever they
        // report.
        ASSERT_TRUE(QDir().rename(documenti + u"-via"_qs, documenti));
        EXPECT_EQ(messaggi.Testi(), QStringList{c.messaggio});
        EXPECT_TRUE(server.Richieste().isEmpty());
    }

    // Two PDFs go as one, which is left nowhere afterwards.
    const QStringList temporanei = QDir(core::GetCartellaTempWindows()).entryList(QDir::Files);
    t.Esegui(u"DELETE FROM DIP_STORICO"_qs);
    Recapiti(u"3331234567"_qs, u"RSSNNA80A41B354K"_qs);
    Apri();
    // The first pass uses the server's default reply and the second sets a 500. The joined file
    // must disappear after a failed sending as well as after a successful one.
    for (const int stato : {200, 500}) {
        SCOPED_TRACE(stato);
        if (stato != 200)
            server.ImpostaRisposta(stato, "Errore del portale");
        Seleziona({u"UNO"_qs, u"DUE"_qs});
        messaggi.Pulisci();
        Pulsante(u"PSB_InvioSMS"_qs)->click();
        EXPECT_EQ(messaggi.Testi(),
                  QStringList{stato == 200 ? u"Invio SMS avvenuto con SUCCESSO."_qs
                                           : u"ATTENZIONE!!! ERRORE occorso in fase di invio SMS."_qs});
        // Compared with a listing taken before the first sending, so files that were already there
        // do not count as left behind.
        EXPECT_EQ(QDir(core::GetCartellaTempWindows()).entryList(QDir::Files), temporanei);
        EXPECT_TRUE(QDir(core::GetCartellaTemp()).entryList({u"*DOCUMENTAZIONE SANITARIA*"_qs}).isEmpty());
    }
    const QList<test::RichiestaRicevuta> richieste = server.Richieste();
    ASSERT_FALSE(richieste.isEmpty());
    const QList<test::ParteModulo> parti = test::PartiModulo(richieste.first());
    // The form carries employee, telephone, fiscal code and then the joined file. The first
    // request is the one examined, from the pass that succeeded.
    ASSERT_EQ(parti.size(), 4);
    EXPECT_EQ(parti[0].dati + '|' + parti[1].dati + '|' + parti[2].dati, "10|3331234567|RSSNNA80A41B354K");
    EXPECT_TRUE(parti[3].nomeFile.endsWith(" DOCUMENTAZIONE SANITARIA.pdf")) << parti[3].nomeFile.constData();
    QTemporaryDir dir;
    const QString unito = dir.filePath(u"unito.pdf"_qs);
    // The received bytes are saved because the page count is taken from a file. The total must
    // equal the pages of both sources together, so neither was lost in joining.
    test::InstallazioneDiProva::ScriviFile(unito, parti[3].dati);
    EXPECT_EQ(test::PaginePdf(unito), test::PaginePdf(kDati + u"uno.pdf"_qs) + test::PaginePdf(kDati + u"due.pdf"_qs));
    // The documents themselves stay.
    EXPECT_EQ(Documenti(*f), (QStringList{u"DUE"_qs, u"UNO"_qs}));
}

} // namespace

namespace {

// Covers both ends: with no scanner configured the user gets a message and nothing is scanned;
// with one configured the scan lands in the employee's folder.
TEST_F(DocumentiVisita, ScansionaScansIntoTheVisitsEmployeeFolderAndReloadsTheGrid)
{
    test::ScansioneRegistrata scansione;
    Apri();
    // No operations object is registered here, so this button must show without one.
    ASSERT_TRUE(Pulsante(u"SB_Scansiona"_qs)->isVisibleTo(f.get()));
    records::TR_Personalizzazioni *impostazioni = test::Personalizzazioni();
    impostazioni->SetSCANNER_NAME({});
    Pulsante(u"SB_Scansiona"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare lo scanner in Utilità -> Personalizzazioni."_qs});
    EXPECT_TRUE(scansione.chiamate.isEmpty());

    messaggi.Pulisci();
    impostazioni->SetSCANNER_NAME(u"test:0"_qs);
    // The two resolutions differ on purpose of the check: the recorded line must read 300, S for
    // the dialog, then 600, so exchanged values would be noticed.
    impostazioni->SetSCANNER_DPIX(300);
    impostazioni->SetSCANNER_DPIY(600);
    impostazioni->SetSCANNER_DIALOG(true);
    Pulsante(u"SB_Scansiona"_qs)->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    EXPECT_EQ(scansione.chiamate, QStringList{cartella + u"|test:0|300|S|600"_qs});
    // The page is not chosen again, so the new document can appear only if the button reloads the
    // grid itself.
    EXPECT_EQ(Documenti(*f), QStringList{u"SCANSIONE"_qs});
}

} // namespace
