// The medical records and fitness certificates of visit 120 (periodic) on small templates.

#include "core/files/cartelle.h"
#include "documents/output/templates/stampecartella.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/exams/vis_audit.h"

#include <QHash>
#include <QMap>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

using Stampa = std::function<void(records::TR_Visita *, QString &)>;

// One row of the table that drives the tests. Membri() fills the rows by position, so a new or
// moved field has to be followed in every row. A test loops over the rows, puts the row's template
// in place, calls its print and compares messages, path and document text with the row's strings.
struct Membro {
    const char *nome;
    Stampa stampa; // with preview, through the dialog
    QString modello;
    // A prefix, not the whole message: the lookup adds its own reason after it, so the test
    // compares with startsWith and then asks for a longer text.
    QString nonTrovato;
    // Compared whole, but against the last message, so a print may tell other messages before it
    // refuses.
    QString rifiuto;
    QString atteso; // a line of the written document
    int avvisi;     // warning messages told
};

// Sets the document code and the template name and leaves the rest of the options at their
// defaults.
OpzioniCertificato Certificato(int codice, const QString &modello)
{
    OpzioniCertificato o;
    o.codice = codice;
    o.modello = modello;
    return o;
}

// The lambdas bring prints with different parameter lists to the one signature of Stampa. The path
// is passed on by reference, so that the caller sees the file name the print chose, or an empty
// string when nothing was written.
QList<Membro> Membri()
{
    const QString np = u"Non è stato trovato il prototipo per "_qs;
    return {
        {"record", [](auto *v, QString &p) { StampaCartellaSanitaria(v, true, false, false, p); },
         u"cartella_sanitaria_visita_periodica"_qs, np + u"la cartella sanitaria periodica : "_qs,
         u"Stampa cartella sanitaria periodica non possibile con Open Office."_qs, u"Cartella: Pinna"_qs, 0},
        {"ionising radiation",
         [](auto *v, QString &p) { StampaCartellaRadiazioniIonizzanti(v, true, false, false, p); },
         u"cartella_sanitaria_visita_periodica_radiazioni_ionizzanti"_qs,
         np + u"la cartella sanitaria radiazioni ionizzanti periodica : "_qs,
         u"Stampa cartella sanitaria radiazioni ionizzanti periodica non possibile con Open Office."_qs,
         u"Cartella: Pinna"_qs, 0},
        {"with judgement", [](auto *v, QString &p) { StampaCartellaConIdoneita(v, true, false, false, p); },
         u"cartella_sanitaria_visita_periodica_con_idoneita"_qs, np + u"la cartella sanitaria periodica : "_qs,
         u"Stampa cartella sanitaria periodica con idoneità non possibile con Open Office."_qs,
         u" / Pinna Sara / Pinna Sara / Pinna Sara"_qs, 1},
        {"with AUDIT-C", [](auto *v, QString &p) { StampaCartellaConIdoneitaAuditC(v, true, false, false, p); },
         u"cartella_sanitaria_visita_periodica_con_idoneita_con_audit_c"_qs,
         np + u"la cartella sanitaria periodica con idoneità con audit C : "_qs,
         u"Stampa cartella sanitaria periodica con idoneità con audit C non possibile con Open Office."_qs,
         u" / Pinna Sara / Pinna Sara / Pinna Sara"_qs, 1},
        {"further exams", [](auto *v, QString &p) { StampaEsamiIntegrativiGiudizio(v, true, false, p); },
         u"esami_integrativi_giudizio_idoneita"_qs, np + u"gli accertamenti integrativi e giudizio idoneità : "_qs,
         u"Stampa esami integrativi e giudizio idoneità non possibile con Open Office."_qs, u"Cartella: Pinna"_qs, 0},
        {"judgement", [](auto *v, QString &p) { StampaGiudizioIdoneita(v, true, p); }, u"giudizio_idoneita"_qs,
         np + u"il giudizio idoneità : "_qs, u"Stampa giudizio idoneità non possibile con Open Office."_qs,
         u"Copie: Pinna Sara"_qs, 0},
        {"front page", [](auto *v, QString &p) { StampaFrontespizioA3(v, true, false, p); },
         u"cartella_sanitaria_frontespizio_A3"_qs, np + u"il frontespizio cartella : "_qs,
         u"Stampa frontespizio cartella non possibile con Open Office."_qs, u"Frontespizio: prima istituzione"_qs, 0},
        {"certificate",
         [](auto *v, QString &p) { StampaIdoneita(v, true, Certificato(38, u"certificato_idoneita"_qs), false, p); },
         u"certificato_idoneita"_qs, np + u"l'idoneità : "_qs, u"Stampa idoneità non possibile con Open Office."_qs,
         u"Copie: Pinna Sara"_qs, 1},
        {"extension",
         [](auto *v, QString &p) {
             // The template name stands twice in this row, here for the print and below for the
             // test that saves the template. The two must stay equal, or the print looks for a
             // file the test never made.
             StampaIdoneitaProroga(v, true, Certificato(103, u"proroga idoneita"_qs), false, p);
         },
         u"proroga idoneita"_qs, np + u"l'idoneità : "_qs, u"Stampa idoneità non possibile con Open Office."_qs,
         u"Copie: Pinna Sara"_qs, 1},
    };
}

class StampeCartella : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        // The base goes first, so that its own preparation cannot overwrite the text set on the
        // next line. That text comes back in the front page's expected line, "Frontespizio: prima
        // istituzione".
        ArchivioModelli::SetUp();
        dialogo.opzioni.istituzioneCartella = u"prima istituzione"_qs;
    }
    // Counts the warning messages by their fixed opening. The test compares this count and the
    // count of all messages with the same number, so a message of another sort makes the second
    // comparison fail.
    int Avvisi() const
    {
        int n = 0;
        for (const auto &m : messaggi.Messaggi())
            n += m.testo.startsWith(u"Attenzione sono stati rilevati avvertimenti importanti:"_qs) ? 1 : 0;
        return n;
    }
};

// Takes each print through four calls in a fixed order: no visit, no template, dialog cancelled,
// document written. The template is saved after the second call, since that call needs it to be
// missing. The template names of the rows all differ, so a template left behind by one row does
// not hide the next row's missing one.
TEST_F(StampeCartella, EachMemberReportsWhatIsMissingAndWritesItsTemplate)
{
    auto visita = Visita();
    for (const Membro &m : Membri()) {
        SCOPED_TRACE(m.nome);
        // Shared by the four calls of the row. It has to be still empty at the last one, where a
        // filled path shows that this very call wrote the document.
        QString percorso;
        messaggi.Pulisci();
        m.stampa(nullptr, percorso);
        // The whole list is compared: a missing visit gives this one message and nothing about the
        // template, although the template is missing too.
        ASSERT_EQ(messaggi.Testi(), QStringList{u"La visita non è stata trovata in archivio."_qs});

        messaggi.Pulisci();
        m.stampa(visita.get(), percorso);
        // Stops the test here if there is no message, since front() on an empty list is undefined.
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().front().startsWith(m.nonTrovato)) << messaggi.Testi().front().toStdString();
        EXPECT_GT(messaggi.Testi().front().size(), m.nonTrovato.size()) << "the lookup's reason follows";
        // The template is looked up before the user is asked for a file name, so a missing
        // template must leave no request behind.
        EXPECT_TRUE(dialogo.richieste.isEmpty());

        Modello(u"cartella.docx"_qs, m.modello);
        messaggi.Pulisci();
        // Set for a single call and taken back right after it; left on, it would cancel the print
        // that has to write the document.
        dialogo.annulla = true;
        m.stampa(visita.get(), percorso);
        dialogo.annulla = false;
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        EXPECT_TRUE(percorso.isEmpty());
        EXPECT_TRUE(FileUscita().isEmpty());

        messaggi.Pulisci();
        m.stampa(visita.get(), percorso);
        EXPECT_EQ(Avvisi(), m.avvisi) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(messaggi.Messaggi().size(), m.avvisi) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_FALSE(percorso.isEmpty());
        EXPECT_TRUE(percorso.startsWith(dialogo.cartella));
        EXPECT_TRUE(Testo(percorso).contains(m.atteso)) << Testo(percorso).toStdString();
        // The list is emptied at the end of each row, so exactly one entry also shows that the
        // cancelled call previewed nothing.
        ASSERT_EQ(anteprima.anteprime.size(), 1);
        EXPECT_EQ(anteprima.anteprime.front().percorso, percorso);
        EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Visita);
        EXPECT_EQ(anteprima.anteprime.front().codice, 120);
        // The next row expects an empty output folder after its cancelled call and a single
        // preview after its last one, so file, previews and requests are cleared here.
        QFile::remove(percorso);
        anteprima.anteprime.clear();
        dialogo.richieste.clear();
    }
}

// Each member hands the engine its document type and the visit, seen in the document as
// LibreOffice renders it: the visit turns the foreign worker's "nato a" into "nato in" in
// all, and the certificates' types 72, 74 and 38 place the signatures at their parts' bookmarks
// too; the other types (37, 118, 0 for the further exams and the front page, 8 for the
// judgement, 103) place them at the plain bookmarks alone.
TEST_F(StampeCartella, EachMemberGivesTheEngineItsDocumentTypeAndTheVisit)
{
    TDocumentoWord modello;
    test::FirmaDiProva firma;
    // A fatal assertion inside a helper leaves the helper alone; this macro ends the test as well,
    // so the loop never runs on a half-built template.
    ASSERT_NO_FATAL_FAILURE(PreparaTipiMotore(modello, firma));
    // The doctor's and the worker's pictures beyond their plain bookmarks.
    const QHash<QString, int> altreImmagini{
        {u"with judgement"_qs, 3 + 3}, {u"with AUDIT-C"_qs, 5 + 4}, {u"certificate"_qs, 0 + 3}};
    auto visita = Visita();
    const QList<Membro> membri = Membri();
    // The folder is deleted with this object, so it has to live until the documents have been
    // rendered.
    QTemporaryDir scritti;
    // Keyed by the row's index, which leads from a rendered document back to its row: key 2 is
    // 2.docx and membri[2], "with judgement".
    QMap<int, QString> documenti;
    for (int i = 0; i < membri.size(); ++i) {
        SCOPED_TRACE(membri[i].nome);
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + membri[i].modello + u".docx"_qs).ok);
        messaggi.Pulisci();
        QString percorso;
        membri[i].stampa(visita.get(), percorso);
        EXPECT_EQ(messaggi.Messaggi().size(), membri[i].avvisi) << messaggi.Testi().join(u'\n').toStdString();
        const QString docx = scritti.filePath(QString::number(i) + u".docx"_qs);
        // Moving the file frees the output folder for the next row, and the move fails if the
        // print wrote nothing.
        ASSERT_TRUE(QFile::rename(percorso, docx)) << percorso.toStdString();
        documenti.insert(i, docx);
    }
    const QMap<int, DocumentoReso> resi = Rendi(documenti);
    // The loop below goes over the rendered documents, so one that failed to render would be
    // passed over in silence without this check.
    ASSERT_EQ(resi.size(), membri.size());
    for (auto it = resi.cbegin(); it != resi.cend(); ++it) {
        const QString nome = QString::fromUtf8(membri[it.key()].nome);
        SCOPED_TRACE(nome.toStdString());
        EXPECT_TRUE(it->testo.contains(u"nata in Tirana"_qs)) << it->testo.toStdString();
        // A row without an entry gets 0 from value(). The plain record thus expects 2 pictures,
        // "with judgement" 2 + 6 = 8, "with AUDIT-C" 2 + 9 = 11 and the certificate 2 + 3 = 5.
        EXPECT_EQ(it->immagini, 2 + altreImmagini.value(nome));
    }
}

TEST_F(StampeCartella, OpenOfficeIsRefusedWithTheMembersText)
{
    OpenOffice();
    auto visita = Visita();
    for (const Membro &m : Membri()) {
        SCOPED_TRACE(m.nome);
        // The template is saved with the extension OpenOffice uses, so that the print has one to
        // find and the last message is the refusal, not the missing template.
        Modello(u"cartella.docx"_qs, m.modello, u".odt"_qs);
        messaggi.Pulisci();
        QString percorso;
        m.stampa(visita.get(), percorso);
        ASSERT_FALSE(messaggi.Testi().isEmpty());
        EXPECT_EQ(messaggi.Testi().last(), m.rifiuto);
        EXPECT_TRUE(FileUscita().isEmpty());
        EXPECT_TRUE(anteprima.anteprime.isEmpty()) << "no file, nothing to preview";
    }
}

TEST_F(StampeCartella, TheRecordsTemplateIsTheVisitKindsWithoutFallback)
{
    // The periodic template is the only one saved, so a fallback to it from another kind of visit
    // would show as a missing message.
    Modello(u"cartella.docx"_qs, u"cartella_sanitaria_visita_periodica"_qs);
    t.Esegui(u"UPDATE VISITE SET TIP_VIS = 1 WHERE COD_VIS = 120"_qs);
    QString percorso;
    // The visit is fetched again after the UPDATE, so it carries the new TIP_VIS. The temporary
    // owner lives until the end of the statement, which keeps the pointer valid during the print.
    StampaCartellaSanitaria(Visita().get(), true, false, false, percorso);
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(
        u"Non è stato trovato il prototipo per la cartella sanitaria preventiva : "_qs));

    messaggi.Pulisci();
    t.Esegui(u"UPDATE VISITE SET TIP_VIS = 4 WHERE COD_VIS = 120"_qs);
    StampaCartellaSanitaria(Visita().get(), true, false, false, percorso);
    // Kind 4 has no word of its own, which leaves two spaces before the colon. The message is
    // compared whole, so here no reason follows the colon.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stato trovato il prototipo per la cartella sanitaria  : "_qs});
}

TEST_F(StampeCartella, TheCombinedRecordTakesTheNearbyAuditCAndTheJudgementWording)
{
    Modello(u"cartella.docx"_qs, u"cartella_sanitaria_visita_periodica_con_idoneita_con_audit_c"_qs);
    // The number comes back in the wording checked below, "tra 30 giorni". The update has to
    // precede the loading of the visit, or the object would hold the old value.
    t.Esegui(u"UPDATE VISITE SET GG_IDO = 30 WHERE COD_VIS = 120"_qs);
    // Visit 130 is tied to AUDIT-C through its exam code: it has COD_ESA 23, and this row marks
    // code 23 with AUDITC 'S'.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDITC) VALUES (9203, 'ESAMI', 23, "
             "'AUDIT-C', 'S', 'S');"_qs);
    // The dates are month first: 14 April 2025 is 30 days after visit 120, the last day that still
    // counts. The visit has the same company and employee as visit 120.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (130, 7, 50, 23, '04/14/2025');"
             "INSERT INTO VIS_AUDIT (COD_VIS, COD_AZI, NOT_AUD) VALUES (130, 7, 'beve poco');"_qs);
    auto visita = Visita();
    const std::unique_ptr<records::TR_Vis_Audit> audit = GetAuditCVisita(*visita);
    ASSERT_TRUE(audit);
    EXPECT_EQ(audit->GetNOT_AUD(), u"beve poco"_qs);

    QString percorso;
    StampaCartellaConIdoneitaAuditC(visita.get(), false, false, false, percorso);
    const QString testo = Testo(percorso);
    EXPECT_TRUE(testo.contains(u"Audit: beve poco"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Da sottoporre a nuova visita tra 30 giorni."_qs)) << testo.toStdString();
    EXPECT_TRUE(anteprima.anteprime.isEmpty());

    // 31 days after the visit is too far.
    t.Esegui(u"UPDATE VISITE SET DAT_VIS = '04/15/2025' WHERE COD_VIS = 130"_qs);
    // The same visit object is used again, because the search reads visit 130 from the database at
    // each call. With the 14th accepted and the 15th refused, the limit of 30 days is itself
    // included.
    EXPECT_FALSE(GetAuditCVisita(*visita));
    // With the first file gone and the path empty, the text read below can only come from the
    // second print.
    QFile::remove(percorso);
    percorso.clear();
    StampaCartellaConIdoneitaAuditC(visita.get(), false, false, false, percorso);
    // Without a nearby AUDIT-C the bookmark is not blanked: the template's own text stays in the
    // document.
    EXPECT_TRUE(Testo(percorso).contains(u"Audit: testo del modello"_qs)) << Testo(percorso).toStdString();
}

TEST_F(StampeCartella, TheCertificateLogsItsStepsOnlyWhenPreviewed)
{
    Modello(u"cartella.docx"_qs, u"certificato_idoneita"_qs);
    const QString log = core::GetCartellaTemp() + u"certificato_idoneita.log"_qs;
    // The log lies in the temporary folder under a fixed name, so one left by an earlier run would
    // spoil the check that the batch writes none.
    QFile::remove(log);
    auto visita = Visita();

    // A batch on a given path: no dialog, no message, the warnings collected, no log.
    QString percorso = uscita.filePath(u"lotto.DOCX"_qs);
    QStringList avvisi;
    StampaIdoneita(visita.get(), false, Certificato(38, u"certificato_idoneita"_qs), true, percorso, &avvisi);
    EXPECT_TRUE(dialogo.richieste.isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // The certificate raises a warning in this archive, as its table row expects one. In a batch
    // it goes into the caller's list instead of a message.
    EXPECT_FALSE(avvisi.isEmpty());
    EXPECT_TRUE(Testo(percorso).contains(u"Copie: Pinna Sara"_qs));
    EXPECT_FALSE(QFile::exists(log));

    // A filled path counts as a given destination and skips the dialog, so it is emptied to have
    // this print ask.
    percorso.clear();
    StampaIdoneita(visita.get(), true, Certificato(38, u"certificato_idoneita"_qs), false, percorso);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // SkipEmptyParts drops the empty piece after a final line break, which would otherwise count
    // as a seventh line. The assertion also guards the indexing up to 5 below.
    ASSERT_EQ(righe.size(), 6);
    EXPECT_TRUE(righe[0].startsWith(u"1 - Dopo salva documento nome file "_qs));
    EXPECT_TRUE(righe[1].startsWith(u"2 - Prima  di GetSegnalibriPrimaDopoIdoneita "_qs));
    EXPECT_TRUE(righe[3].startsWith(u"4 - Prima  di PopolaSegnalibriIdoneita _CI1"_qs));
    EXPECT_TRUE(righe[5].startsWith(u"6 - Prima  di AnteprimaDocumento "_qs));
    // The line has to end in a time down to the milliseconds; a tail such as 05:09:123 matches.
    EXPECT_TRUE(QRegularExpression(u"\\d\\d:\\d\\d:\\d\\d\\d$"_qs).match(righe[5]).hasMatch())
        << righe[5].toStdString();
    // The batch asked for nothing, so this one request belongs to the second print.
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoVisita, 0);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 38);
}

} // namespace
