/*
 * Drives the documents and e-mail tabs of the employee form with real files in a temporary
 * installation. Each test puts files in the employee's folder, opens the form, selects rows by
 * name and clicks the buttons, then checks the messages and what reached the other side: a signing
 * script, a local HTTPS server, or objects that record the calls. Settings, switches and
 * registered objects are global, so the fixture's destructor resets them. Buttons that depend on a
 * registered object are checked on a form opened after the registration. One further test drives
 * the sending gauge from a worker thread.
 */
#include "core/base/interruttori.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/fr_documentidipendente.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/portaleprenotazioni.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "forms/registry/tests/scansioneregistrata.h"
#include "records/company/email.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/controllolayout.h"
#include "tests/support/identitaditest.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/serverhttpsditest.h"
#include "tests/support/strumentipdf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::records;

namespace {

const QString kDati = test::PercorsoSorgente(u"core/files/tests/data/"_qs);

class DocumentiDipendente : public test::ProvaDipendente
{
protected:
    DocumentiDipendente()
    {
        test::ScriviInstallazione(inst, {});
        // The documents folder has to exist before the employee's own path is generated below it.
        QDir().mkpath(core::GetCartellaDocumenti());
        TRL_Dipendente lista(db());
        core::TFiltroDipendente filtro;
        filtro.SetCodice(7);
        EXPECT_TRUE(lista.Carica(filtro, {}, true));
        auto righe = lista.Rilascia();
        dipendente.reset(static_cast<TR_Dipendente *>(righe.front().release()));
        // The two flags choose between company and employee: false and true ask for the folder of
        // employee 7 in company 1. File names are appended directly to the result, so it has to
        // end with a separator.
        const core::EsitoPercorso p = core::GeneraPercorsoDocumenti(false, true, 1, 7, db());
        EXPECT_TRUE(p.ok) << qPrintable(p.errore);
        cartella = p.percorso;
        test::ImpostaPersonalizzazioniVuote();
    }
    // The registered objects are locals of the test body and are already gone when this runs, so
    // the global pointers to them must be cleared. That happens before the members, among them the
    // form, are destroyed.
    ~DocumentiDipendente() override
    {
        test::SvuotaPersonalizzazioni();
        test::SpegniInterruttori();
        RegistraVisualizzatoreEmail(nullptr);
        RegistraOperazioniDocumenti(nullptr);
    }
    // May be called again to get a new form, for instance after a registration. The earlier form
    // is destroyed then, so pointers to its controls must be fetched again.
    void Apri()
    {
        finestra = std::make_unique<TF_Dipendente>(*dipendente);
        ASSERT_TRUE(finestra->Carica());
        finestra->MostraDocumenti();
    }
    void Copia(const QString &sorgente, const QString &nome)
    {
        // QFile::copy does not overwrite, so each name can be used once per test.
        ASSERT_TRUE(QFile::copy(sorgente, cartella + nome)) << qPrintable(sorgente);
    }
    // Writes the bytes as they are. The content need not be a valid document where only the file's
    // extension matters.
    void Scrivi(const QString &nome, const QByteArray &dati)
    {
        QFile f(cartella + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dati);
    }
    // Selects the grid rows of those names (without extension); the first becomes current.
    void Seleziona(const QStringList &nomi)
    {
        core::TGrigliaDocumenti *g = test::Controllo<core::TGrigliaDocumenti>(*finestra, u"ASG_Dip_Documenti"_qs);
        // Reading the folder again picks up files added since the form was opened. It also drops
        // rows whose file is gone, which matters to tests that remove one.
        finestra->TS_Documenti->Carica();
        g->clearSelection();
        bool primo = true;
        for (const QString &nome : nomi)
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->item(r, 0) && g->item(r, 0)->text() == nome) {
                    // The first match replaces the selection and becomes the current row. The
                    // later ones are only added to the selection, so the current row stays on the
                    // first.
                    if (primo)
                        g->setCurrentCell(r, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                    else
                        g->selectionModel()->select(g->model()->index(r, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
                    primo = false;
                }
        // The names present are gathered only for the failure text. The count check below catches
        // both a name that is missing and one that matches two rows.
        QStringList righe;
        for (int r = 0; r < g->rowCount(); ++r)
            righe << (g->item(r, 0) ? g->item(r, 0)->text() : u"-"_qs);
        ASSERT_EQ(g->RigheSelezionate().size(), nomi.size())
            << qPrintable(nomi.join(u',') + u" in "_qs + righe.join(u','));
    }

    // Declared first and so destroyed last, after the form that works on its files.
    test::InstallazioneDiProva inst;
    std::unique_ptr<TR_Dipendente> dipendente;
    std::unique_ptr<TF_Dipendente> finestra;
    QString cartella;
};

// The arguments the stand-in program wrote, one a line; empty when it did not run in time.
QStringList Argomenti(const QString &programma, int attesaMs)
{
    const QString file = programma + u".argomenti"_qs;
    const QDeadlineTimer limite(attesaMs);
    // The program runs on its own time, so the file is polled every 20 ms until it appears or the
    // time is up.
    while (!QFile::exists(file) && !limite.hasExpired())
        QThread::msleep(20);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
    // Each argument ends with a newline, so "a\nb\n" splits into "a", "b" and an empty piece,
    // which is dropped here. split() gives at least one piece, so even an empty file leaves
    // something to remove.
    righe.removeLast();
    // Without the removal the next case would read this run's arguments and not wait for its own.
    f.remove();
    return righe;
}

TEST_F(DocumentiDipendente, SigningStartsTheConfiguredProgramWithItsArguments)
{
    QTemporaryDir programmi;
    const QString firma = programmi.filePath(u"firma"_qs);
    {
        // The file is closed at the end of this block, before any click, because Linux refuses to
        // execute a file that is still open for writing.
        QFile f(firma);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The arguments go to a temporary name first and the file is renamed when complete, so the
        // polling reader does not see half of it. $0 is the script's own path, which gives
        // Argomenti the name to wait for.
        f.write(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.argomenti\"\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Copia(kDati + u"uno.pdf"_qs, u"Referto.pdf"_qs);
    Scrivi(u"LETTERA.DOC"_qs, "doc");
    Apri();
    const QString pdf = cartella + u"Referto.pdf"_qs;
    // Start and end of the third argument. The log file's name between them is not fixed by the
    // test, so only the text around it is compared.
    const QString base = u"TargetDir="_qs + cartella + u";OverwriteFile=1;LogFileName="_qs;
    const QString coda = u";OpenPdfAfterSign=1;BiometricData=1;BiometricSignatureLoopLength=-1"_qs;

    // One row of the table: the settings, the document to sign and the outcome. An empty argument
    // list means that no program may start, and an empty message means that nothing may be told.
    struct Caso {
        bool firmaCerta;
        QString programma, cert, pem;
        bool signPro;
        QString terminal, riga;
        QStringList argomenti; // the third as prefix|suffix
        QString messaggio;
    };
    const QString mancante = programmi.filePath(u"assente"_qs);
    // The first two cases differ in the certificate settings. With only the PEM path set, no
    // CertFile key is expected. With only the other path set, both keys appear, the second with an
    // empty value.
    const QList<Caso> casi = {
        {true, firma, {}, u"/c/f.pem"_qs, false, {}, u"Referto"_qs, {pdf, u"0"_qs, base + u'|' + coda}, {}},
        {true,
         firma,
         u"/c/f.cer"_qs,
         {},
         false,
         {},
         u"Referto"_qs,
         {pdf, u"0"_qs,
          base + u'|' + coda + u";BiometricDataPdfSignerCertFile=/c/f.cer;BiometricDataSignerCertFile="_qs},
         {}},
        // SignPro gets the bare path; on a terminal server nothing starts.
        {false, {}, {}, {}, true, {}, u"Referto"_qs, {pdf}, {}},
        {false,
         {},
         {},
         {},
         true,
         u"/srv/ts"_qs,
         u"Referto"_qs,
         {},
         u"Non è possibile firmare in questa maniera il documento in modalità Terminal Server."_qs},
        // FirmaCerta's program missing with SignPro set: SignPro takes over; alone, told.
        {true, mancante, {}, {}, true, {}, u"Referto"_qs, {pdf}, {}},
        {true,
         mancante,
         {},
         {},
         false,
         {},
         u"Referto"_qs,
         {},
         u"Il programma di firma indicato in PAT_FIRMACERTA non è stato trovato: "_qs + mancante
             + u"\r\nControllare nelle personalizzazioni."_qs},
        {false, {}, {}, {}, false, {}, u"Referto"_qs, {}, u"Il documento può essere firmato solo con SignPro."_qs},
        {true, firma, {}, {}, false, {}, u"LETTERA"_qs, {}, u"Possono essere firmati solo documenti PDF."_qs},
    };
    for (const Caso &c : casi) {
        // Each case sets all seven signing settings, so nothing carries over from the case before.
        // Both signing programs point to the same script, and its arguments tell which one was
        // meant.
        TR_Personalizzazioni &p = *test::Personalizzazioni();
        p.SetGES_FIRMACERTA(c.firmaCerta);
        p.SetPAT_FIRMACERTA(c.firmaCerta ? c.programma : QString());
        p.SetFIRMACERTA_CERT(c.cert);
        p.SetFIRMACERTA_PEM(c.pem);
        p.SetGEST_FEA_SIGNPRO(c.signPro);
        p.SetPATH_FEA_SIGNPRO(c.signPro ? firma : QString());
        p.SetPATH_WACOM_TER_SER(c.terminal);
        messaggi.Pulisci();
        Seleziona({c.riga});
        test::Controllo<QPushButton>(*finestra, u"PSB_FirmaDocumento"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList{} : QStringList{c.messaggio});
        // Where no start is expected, 300 ms are enough to notice an unwanted one. Otherwise up to
        // ten seconds are allowed, though the wait ends as soon as the file is there.
        const QStringList ricevuti = Argomenti(firma, c.argomenti.isEmpty() ? 300 : 10000);
        ASSERT_EQ(ricevuti.size(), c.argomenti.size()) << qPrintable(ricevuti.join(u'\n'));
        for (int i = 0; i < ricevuti.size(); ++i) {
            // A plain argument has no bar and must match in full; one with a bar is checked by its
            // two ends.
            const QStringList parti = c.argomenti[i].split(u'|');
            if (parti.size() == 1) {
                EXPECT_EQ(ricevuti[i], parti[0]);
            } else {
                // A CertFile key placed between the two ends would pass both comparisons, so its
                // presence is compared separately: it must be in the argument exactly when the
                // expected end has it.
                EXPECT_TRUE(ricevuti[i].startsWith(parti[0]) && ricevuti[i].endsWith(parti[1])
                            && !ricevuti[i].contains(u"CertFile"_qs) == !parti[1].contains(u"CertFile"_qs))
                    << qPrintable(ricevuti[i]);
            }
        }
    }
    // A row whose file went away.
    test::Personalizzazioni()->SetGES_FIRMACERTA(true);
    test::Personalizzazioni()->SetPAT_FIRMACERTA(firma);
    // The row has to be selected before the file is removed, because Seleziona reads the folder
    // again and would no longer find it.
    Seleziona({u"Referto"_qs});
    ASSERT_TRUE(QFile::remove(pdf));
    messaggi.Pulisci();
    test::Controllo<QPushButton>(*finestra, u"PSB_FirmaDocumento"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Documento non trovato."_qs});
}

TEST_F(DocumentiDipendente, SmsUploadsOneJoinedPdf)
{
    // Turns on just the switch that makes the SMS button visible; without it the button stays
    // hidden, as the e-mail test checks.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClientePervina; });
    test::CertificatiDiTest certificati;
    ASSERT_TRUE(certificati.Pronti()) << qPrintable(certificati.Errore());
    test::ServerHttpsDiTest server(certificati.FileCertificato(), certificati.FileChiave());
    ASSERT_TRUE(server.Avviato());
    // The portal gets the local server's address and the test authority's certificate, so the
    // upload is a real TLS connection that never leaves the machine.
    ASSERT_TRUE(ImpostaPortalePrenotazioni(u"127.0.0.1:"_qs + QString::number(server.Porta()),
                                           u"0f8a7c1e-5b2d-4e6f-9a3b-c4d5e6f7a8b9"_qs, certificati.FileCA())
                    .ok);
    Copia(kDati + u"uno.pdf"_qs, u"UNO.PDF"_qs);
    Copia(kDati + u"due.pdf"_qs, u"DUE.PDF"_qs);
    Scrivi(u"LETTERA.DOC"_qs, "doc");
    Apri();
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->isVisibleTo(finestra.get()));
    test::Controllo<QLabel>(*finestra, u"L_Telefono_Dati"_qs)->setText(u"3331234567"_qs);

    Seleziona({u"UNO"_qs, u"DUE"_qs});
    test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Invio SMS avvenuto con SUCCESSO."_qs});
    const QList<test::RichiestaRicevuta> richieste = server.Richieste();
    ASSERT_EQ(richieste.size(), 1);
    const QList<test::ParteModulo> parti = test::PartiModulo(richieste.first());
    ASSERT_EQ(parti.size(), 4);
    // The form's parts come in a fixed order: employee code, telephone, fiscal code and then the
    // file.
    EXPECT_EQ(parti[0].dati + '|' + parti[1].dati + '|' + parti[2].dati, "7|3331234567|PSINNA80E60F979X");
    EXPECT_TRUE(parti[3].nomeFile.endsWith(" DOCUMENTAZIONE SANITARIA.pdf")) << parti[3].nomeFile.constData();
    QTemporaryDir dir;
    const QString unito = dir.filePath(u"unito.pdf"_qs);
    {
        QFile f(unito);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(parti[3].dati);
    }
    // Two documents were selected but one file arrived, and its pages must be those of both
    // sources together.
    EXPECT_EQ(test::PaginePdf(unito), test::PaginePdf(kDati + u"uno.pdf"_qs) + test::PaginePdf(kDati + u"due.pdf"_qs));

    // A PDF and a Word file, then a fiscal code one short: told, nothing sent.
    messaggi.Pulisci();
    Seleziona({u"UNO"_qs, u"LETTERA"_qs});
    test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->click();
    // The selection still holds the Word file, yet the second click complains about the fiscal
    // code. The check of telephone and fiscal code therefore comes before the one on file types.
    test::Controllo<QLineEdit>(*finestra, u"MLE_CodFis"_qs)->setText(u"PSINNA80E60F979"_qs);
    test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Per l'invio SMS è necessario selezionare solo file pdf."_qs,
                           u"E' necessario impostare il numero di telefono ed il codice fiscale del dipendente."_qs}));
    // The count is still that of the first upload, so both refusals came before any connection.
    EXPECT_EQ(server.Richieste().size(), 1);

    // Any other reply is a failure.
    test::Controllo<QLineEdit>(*finestra, u"MLE_CodFis"_qs)->setText(u"PSINNA80E60F979X"_qs);
    // The status is still 200, so success is judged by the body of the reply and not by the status
    // alone.
    server.ImpostaRisposta(200, "uploaded");
    messaggi.Pulisci();
    Seleziona({u"UNO"_qs});
    test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"ATTENZIONE!!! ERRORE occorso in fase di invio SMS."_qs});
    // This time the request did reach the server; the failure comes from its answer.
    EXPECT_EQ(server.Richieste().size(), 2);

    // The cursor on another row than the one selected: the selected row's document goes.
    Seleziona({u"UNO"_qs});
    core::TGrigliaDocumenti *g = test::Controllo<core::TGrigliaDocumenti>(*finestra, u"ASG_Dip_Documenti"_qs);
    // NoUpdate moves the current row to DUE and leaves UNO selected. With the two apart, code that
    // read the current row would send the wrong document.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == u"DUE"_qs)
            g->selectionModel()->setCurrentIndex(g->model()->index(r, 0), QItemSelectionModel::NoUpdate);
    // The server still gives the reply that counts as a failure, so this step looks at what was
    // sent and not at the message.
    test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->click();
    ASSERT_EQ(server.Richieste().size(), 3);
    const QList<test::ParteModulo> ultima = test::PartiModulo(server.Richieste().last());
    ASSERT_EQ(ultima.size(), 4);
    QFile uno(kDati + u"uno.pdf"_qs);
    ASSERT_TRUE(uno.open(QIODevice::ReadOnly));
    // A single document goes out byte for byte, without passing through the join.
    EXPECT_EQ(ultima[3].dati, uno.readAll());
}

// Records the commands the tab hands on.
class OperazioniRegistrate final : public OperazioniDocumenti
{
public:
    void UnisciPdfGriglia(QWidget *, core::TGrigliaDocumenti &griglia, int azienda, int dipendente,
                          core::Database *) override
    {
        chiamate << u"unisci %1 %2 %3"_qs.arg(azienda).arg(dipendente).arg(griglia.objectName());
    }
    void CopiaDocumentoConNome(bool azienda, bool dipendente, int codiceAzienda, const QString &nomeFile,
                               int codiceDipendente, core::Database *) override
    {
        // Each call becomes one line of text in call order, so a test can compare a whole run of
        // clicks with one list. The two flags print as 0 or 1.
        chiamate << u"copia %1 %2 %3 %4 %5"_qs.arg(azienda).arg(dipendente).arg(codiceAzienda).arg(nomeFile).arg(
                        codiceDipendente);
    }
    void InviaDocumentiEmail(const DestinatarioDocumenti &d, const QStringList &documenti,
                             IndicatoreInvioEmail *indicatore, core::Database *) override
    {
        // The last four values are filled in with a single call, so a percent sign in a name or a
        // file is not taken for a placeholder. The file names are joined without spaces, which
        // lets the test cut them off at the last space.
        chiamate << u"invia %1 %2 %3|%4|%5 %6"_qs.arg(d.azienda).arg(d.dipendente).arg(d.cognome, d.nome, d.email,
                                                                                         documenti.join(u','));
        // Plays the part of a sender: 5 of 10 announced bytes must put the gauge at 50. The result
        // is stored here because the gauge is hidden again by the time the click returns.
        indicatore->InizioInvioEmail(10);
        indicatore->AvanzamentoInvioEmail(5);
        QCoreApplication::processEvents();
        gauge = indicatore == finestra->TS_Documenti
            && test::Controllo<QProgressBar>(*finestra, u"G_Email"_qs)->value() == 50;
        indicatore->FineInvioEmail();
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
        chiamate << u"esporta 2 %1 %2"_qs.arg(dipendente).arg(documento);
    }
    void GeneraInviaCartella(int azienda, int dipendente, core::Database *) override
    {
        chiamate << u"cartella %1 %2"_qs.arg(azienda).arg(dipendente);
    }
    QStringList chiamate;
    // Has to be set before an e-mail is sent, since InviaDocumentiEmail looks up the gauge in this
    // form. The other commands do not use it.
    TF_Dipendente *finestra = nullptr;
    bool gauge = false;
};

TEST_F(DocumentiDipendente, TheJoinExportHealthRecordAndDownloadButtonsShowOnceRegisteredAndRunTheirCommands)
{
    Copia(kDati + u"uno.pdf"_qs, u"UNO.PDF"_qs);
    Apri();
    for (QPushButton *p : {test::Controllo<QPushButton>(*finestra, u"SB_MergePdf"_qs),
                           test::Controllo<QPushButton>(*finestra, u"SB_MergeDocPdf"_qs),
                           test::Controllo<QPushButton>(*finestra, u"SB_CopiaDocDip"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_DowloadFile"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_GeneraInviaCartella"_qs)})
        EXPECT_FALSE(p->isVisibleTo(finestra.get())) << qPrintable(p->objectName());

    OperazioniRegistrate operazioni;
    // The buttons are looked up again in a second form, because the one opened before the
    // registration showed none of them.
    RegistraOperazioniDocumenti(&operazioni);
    Apri();
    for (QPushButton *p : {test::Controllo<QPushButton>(*finestra, u"SB_MergePdf"_qs),
                           test::Controllo<QPushButton>(*finestra, u"SB_MergeDocPdf"_qs),
                           test::Controllo<QPushButton>(*finestra, u"SB_CopiaDocDip"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_DowloadFile"_qs),
                           test::Controllo<QPushButton>(*finestra, u"PSB_GeneraInviaCartella"_qs)})
        ASSERT_TRUE(p->isVisibleTo(finestra.get())) << qPrintable(p->objectName());
    // "Esporta 2" is the visit's.
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"SB_CopiaDocDip2"_qs)->isVisibleTo(finestra.get()));
    // Download without a document row does nothing.
    test::Controllo<core::TGrigliaDocumenti>(*finestra, u"ASG_Dip_Documenti"_qs)->setCurrentCell(-1, -1);
    test::Controllo<QPushButton>(*finestra, u"PSB_DowloadFile"_qs)->click();
    Seleziona({u"UNO"_qs});
    test::Controllo<QPushButton>(*finestra, u"PSB_DowloadFile"_qs)->click();
    test::Controllo<QPushButton>(*finestra, u"SB_MergePdf"_qs)->click();
    test::Controllo<QPushButton>(*finestra, u"SB_MergeDocPdf"_qs)->click();
    test::Controllo<QPushButton>(*finestra, u"SB_CopiaDocDip"_qs)->click();
    test::Controllo<QPushButton>(*finestra, u"PSB_GeneraInviaCartella"_qs)->click();
    // The order is that of the clicks. In the first entry 0 and 1 are the company and employee
    // flags, followed by company 1, the file name with its extension and employee 7.
    EXPECT_EQ(operazioni.chiamate, (QStringList{u"copia 0 1 1 UNO.PDF 7"_qs, u"unisci 1 7 ASG_Dip_Documenti"_qs,
                                                u"unisci word 1 7"_qs, u"esporta 1 7"_qs, u"cartella 1 7"_qs}));
}

TEST_F(DocumentiDipendente, TheSendButtonShowsOnceRegisteredAndSendsTheChosenDocumentsToTheHistoryAddress)
{
    Copia(kDati + u"uno.pdf"_qs, u"UNO.PDF"_qs);
    Copia(kDati + u"due.pdf"_qs, u"DUE.PDF"_qs);
    Apri();
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"PSB_InviaEmail"_qs)->isVisibleTo(finestra.get()));

    OperazioniRegistrate operazioni;
    RegistraOperazioniDocumenti(&operazioni);
    Apri();
    operazioni.finestra = finestra.get();
    ASSERT_TRUE(test::Controllo<QPushButton>(*finestra, u"PSB_InviaEmail"_qs)->isVisibleTo(finestra.get()));
    // The recipient is read from this label. With the label empty the click gives a message and
    // must not reach the registered object.
    test::Controllo<QLabel>(*finestra, u"L_Email_Dati"_qs)->clear();
    Seleziona({u"UNO"_qs});
    test::Controllo<QPushButton>(*finestra, u"PSB_InviaEmail"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Email non impostata."_qs});
    EXPECT_TRUE(operazioni.chiamate.isEmpty());

    // The spaces around the address must be gone from the recorded call.
    test::Controllo<QLabel>(*finestra, u"L_Email_Dati"_qs)->setText(u" anna@example.it "_qs);
    Seleziona({u"UNO"_qs, u"DUE"_qs});
    test::Controllo<QPushButton>(*finestra, u"PSB_InviaEmail"_qs)->click();
    const QString nomi = test::Controllo<QLineEdit>(*finestra, u"MLE_Cognome"_qs)->text().trimmed() + u'|'
        + test::Controllo<QLineEdit>(*finestra, u"MLE_Nome"_qs)->text().trimmed();
    // Exactly one call proves that the earlier click without an address recorded nothing.
    ASSERT_EQ(operazioni.chiamate.size(), 1);
    EXPECT_TRUE(operazioni.chiamate.first().startsWith(u"invia 1 7 "_qs + nomi + u"|anna@example.it "_qs))
        << qPrintable(operazioni.chiamate.first());
    // The last space-separated piece is the list of files. It is sorted because the order of the
    // grid rows is not what this test is about.
    QStringList inviati = operazioni.chiamate.first().section(u' ', -1).split(u',');
    inviati.sort();
    EXPECT_EQ(inviati, (QStringList{u"DUE.PDF"_qs, u"UNO.PDF"_qs}));
    EXPECT_TRUE(operazioni.gauge);
    QCoreApplication::processEvents();
    EXPECT_FALSE(test::Controllo<QProgressBar>(*finestra, u"G_Email"_qs)->isVisibleTo(finestra.get()));
}

TEST_F(DocumentiDipendente, EmailIsOpenedAndDeletedOnlyOnOneMatch)
{
    // The first two e-mails differ only in their subject, so the fields of a row cannot tell them
    // apart. The third is the employee's only one at 11:00. The fourth shares that time but
    // belongs to the company, so it must neither appear in the grid nor spoil the match.
    t.Esegui(
        uR"SQL(INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('D', 1, 7, 'DO', 'E', 'anna@example.it', 'studio@example.it', '03/05/2026', '10:15:30', 'Primo');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('D', 1, 7, 'DO', 'E', 'anna@example.it', 'studio@example.it', '03/05/2026', '10:15:30', 'Secondo');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('D', 1, 7, 'DO', 'E', 'anna@example.it', 'studio@example.it', '03/05/2026', '11:00:00', 'Unico');
INSERT INTO EMAILS (TIP_DST, COD_AZI, COD_DIP, TIP_EMA, FOR_EMA, IND_DST, IND_SRC, DT_INVI, ORA_INV, OGGETTO)
  VALUES ('A', 1, 0, 'DO', 'E', 'officine@example.it', 'studio@example.it', '03/05/2026', '11:00:00', 'Azienda');)SQL"_qs);
    // Records the subjects of the e-mails opened.
    struct VisualizzatoreDiProva final : VisualizzatoreEmail {
        QStringList aperte;
        void Apri(const TEmail &e) override { aperte << e.GetOGGETTO(); }
    } visualizzatore;
    // The viewer is a local object; the fixture's destructor clears the pointer to it once the
    // test body has ended.
    RegistraVisualizzatoreEmail(&visualizzatore);
    Apri();
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"PSB_InvioSMS"_qs)->isVisibleTo(finestra.get()));
    TFR_EmailInviate &e = *finestra->TS_Email;
    // The e-mail tab has to be in front and the form shown before the column widths are measured,
    // as Qt settles the layout only then.
    test::Controllo<QTabWidget>(*finestra, u"PC_Dipendente"_qs)->setCurrentWidget(&e);
    ASSERT_EQ(e.Modello().rowCount(), 3);
    finestra->show();
    QCoreApplication::processEvents();
    // Each heading whole, not cut on both sides by a column narrower than its caption.
    QHeaderView *intestazione = test::Controllo<QTableView>(e, u"ASG_Email"_qs)->horizontalHeader();
    for (int c = 0; c < e.Modello().columnCount(); ++c)
        EXPECT_GE(intestazione->sectionSize(c), intestazione->sectionSizeHint(c))
            << qPrintable(e.Modello().headerData(c, Qt::Horizontal).toString());
    EXPECT_EQ(test::CelleTagliate(test::Controllo<QTableView>(e, u"ASG_Email"_qs)), QStringList{});
    // Column 1 holds the time of sending. The first row with that time is taken, so for 10:15:30
    // either of the twins will do.
    const auto seleziona = [&](const QString &ora) {
        for (int r = 0; r < e.Modello().rowCount(); ++r)
            if (e.Modello().Testo(r, 1) == ora) {
                test::Controllo<QTableView>(e, u"ASG_Email"_qs)->selectRow(r);
                return;
            }
    };
    // The row stands for two stored e-mails, so opening and deleting are both refused, each with
    // its own message.
    seleziona(u"10:15:30"_qs);
    test::Controllo<QToolButton>(e, u"SpeedButton1"_qs)->click();
    test::Controllo<QToolButton>(e, u"SB_Del_Email"_qs)->click();
    seleziona(u"11:00:00"_qs);
    test::Controllo<QToolButton>(e, u"SpeedButton1"_qs)->click();
    // Had the ambiguous row been opened as well, a second subject would be listed here.
    EXPECT_EQ(visualizzatore.aperte, QStringList{u"Unico"_qs});
    test::Controllo<QToolButton>(e, u"SB_Del_Email"_qs)->click();
    EXPECT_EQ(messaggi.Testi(),
              (QStringList{u"Email non trovata in archivio."_qs, u"Email non trovata in archivio."_qs,
                           u"Email eliminata con successo."_qs}));
    EXPECT_EQ(e.Modello().rowCount(), 2);
    // The company's e-mail, sent at the same time as the deleted one, is still there, and so are
    // both twins.
    EXPECT_EQ(Tabella(u"SELECT OGGETTO FROM EMAILS ORDER BY OGGETTO"_qs), u"Azienda;Primo;Secondo"_qs);
}

} // namespace

namespace {

TEST(GaugeEmail, ASendingThreadMovesTheGaugeAndHidesItAtTheEnd)
{
    TFR_DocumentiDipendente documenti({});
    QProgressBar *g = test::Controllo<QProgressBar>(documenti, u"G_Email"_qs);
    QList<int> valori;
    // Records the values in the order the bar takes them. The signal fires only on a change, so
    // repeated values would not show.
    QObject::connect(g, &QProgressBar::valueChanged, g, [&](int v) { valori << v; });
    std::unique_ptr<QThread> invio(QThread::create([&] {
        documenti.InizioInvioEmail(1000);
        // 499 of 1000 is 49.9 percent and must show as 50, so the share is rounded and not cut
        // down to 49.
        for (qint64 inviati : {250, 499, 1000})
            documenti.AvanzamentoInvioEmail(inviati);
    }));
    invio->start();
    // The thread has to be finished before its object is destroyed, as Qt does not allow deleting
    // a running one.
    ASSERT_TRUE(invio->wait(5000));
    // Widgets may be touched only on the main thread, so the worker's updates wait in its event
    // queue. They take effect when the events are processed here, and without this line the bar
    // would not have moved yet.
    QCoreApplication::processEvents();
    EXPECT_TRUE(g->isVisibleTo(&documenti));
    EXPECT_EQ(valori, (QList<int>{0, 25, 50, 100}));
    std::unique_ptr<QThread> fine(QThread::create([&] { documenti.FineInvioEmail(); }));
    fine->start();
    ASSERT_TRUE(fine->wait(5000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(g->isVisibleTo(&documenti));

    // Without an announced total the gauge is busy and progress does not move it.
    documenti.InizioInvioEmail(0);
    documenti.AvanzamentoInvioEmail(300);
    EXPECT_TRUE(g->isVisibleTo(&documenti));
    // A maximum of 0, with the minimum also 0, is how QProgressBar shows a busy state without a
    // percentage.
    EXPECT_EQ(g->maximum(), 0);
    // Ending the sending also restores the maximum to 100, so the next one does not start in the
    // busy state.
    documenti.FineInvioEmail();
    EXPECT_EQ(g->maximum(), 100);
}

} // namespace

namespace {

TEST_F(DocumentiDipendente, ScansionaIsShownOnceRegisteredAndScansIntoTheEmployeesFolder)
{
    Apri();
    EXPECT_FALSE(test::Controllo<QPushButton>(*finestra, u"SB_Scansiona"_qs)->isVisibleTo(finestra.get()));
    // Creating this object is enough to register it, and the form opened next shows the button.
    test::ScansioneRegistrata scansione;
    Apri();
    QPushButton *scansiona = test::Controllo<QPushButton>(*finestra, u"SB_Scansiona"_qs);
    ASSERT_TRUE(scansiona->isVisibleTo(finestra.get()));
    messaggi.Pulisci();
    scansiona->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare lo scanner in Utilità -> Personalizzazioni."_qs});
    EXPECT_TRUE(scansione.chiamate.isEmpty());

    messaggi.Pulisci();
    // The form is not opened again: the settings are read at the click, so the same button now
    // works.
    test::Personalizzazioni()->SetSCANNER_NAME(u"test:0"_qs);
    test::Personalizzazioni()->SetSCANNER_DPIX(300);
    test::Personalizzazioni()->SetSCANNER_DPIY(200);
    test::Personalizzazioni()->SetSCANNER_DIALOG(false);
    scansiona->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    // The recorded call gives the folder, the scanner, the horizontal resolution, N for the dialog
    // turned off and the vertical resolution. Using 300 and 200 would reveal a swap of the two.
    EXPECT_EQ(scansione.chiamate, QStringList{cartella + u"|test:0|300|N|200"_qs});
    const core::TGrigliaDocumenti *g = test::Controllo<core::TGrigliaDocumenti>(*finestra, u"ASG_Dip_Documenti"_qs);
    // The test does not reload the grid, so the command itself must have listed the new document
    // after the scan.
    EXPECT_EQ(g->GetRiga(0).nome, u"SCANSIONE"_qs);
}

} // namespace
