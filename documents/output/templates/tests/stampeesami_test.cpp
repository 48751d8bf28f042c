// The exam records' documents of visit 120 on a small template.

#include "core/documents/nomiesami.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/identity/interruttori_installazione.h"
#include "documents/output/templates/immaginedrugtest.h"
#include "documents/output/templates/stampamodello.h"

#include "documents/output/templates/stampeesami.h"
#include "documents/output/templates/stampevisita.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"
#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <type_traits>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {
// Its own names: the folder print's tests use the same ones and may share a unity batch.
namespace esami {

// The exam prints take the date as an argument beside the record. Its year is what the test of the
// dialog's description looks for.
const QDate kData(2025, 3, 15);

// The print of a record of visit 120 (nullptr: none), with preview asked.
using Stampa = std::function<void(bool conRecord)>;

// Builds a new record in memory, in insert mode, with the keys of visit 120 of company 7. Nothing
// is loaded or saved, so the fields not set here keep what the constructor gives them.
template<class R> std::unique_ptr<R> Record()
{
    auto r = std::make_unique<R>(core::tstrInsert);
    r->SetCOD_VIS(120);
    r->SetCOD_AZI(7);
    // The branch is compiled for the visit alone, so the exam records need no setters for employee
    // and date; their prints get both as arguments.
    if constexpr (std::is_same_v<R, records::TR_Visita>) {
        r->SetCOD_DIP(50);
        r->SetDAT_VIS(kData);
    }
    return r;
}

// Turns a print that takes a record pointer into a Stampa. R is named by the caller and F is
// deduced. The record is made anew for each call and dies with it, so no call sees what an earlier
// one changed; false passes a null pointer of type R, which the lambdas' auto still accepts.
template<class R, class F> Stampa Con(F stampa)
{
    return [stampa](bool conRecord) {
        auto r = Record<R>();
        stampa(conRecord ? r.get() : nullptr);
    };
}

// One print with what is expected of it. The rows are filled by position, so the order of the
// fields counts.
struct Membro {
    const char *nome;
    Stampa stampa;
    QString modello;
    QString nonTrovato;
    QString rifiuto; // empty: OpenOffice is allowed
    // The document type expected in the dialog's request. It differs in every row, which lets the
    // tests use it as a key for the exceptions and for the rendered documents.
    int codice;
    bool proprietario; // the preview names the visit
};

QList<Membro> Membri()
{
    using namespace records;
    const QString np = u"Non è stato trovato il prototipo per "_qs;
    // Puts the name into the common sentence: "titmus" gives "Stampa titmus non possibile con Open
    // Office." The text is read as UTF-8, which keeps the accent of "maternità".
    const auto rifiuto = [](const char *d) {
        return u"Stampa %1 non possibile con Open Office."_qs.arg(QString::fromUtf8(d));
    };
    // A print with a flag for two documents takes two rows: the display screen questionnaire has
    // type 63 with false and type 80 with true, each with its own template.
    return {
        {"Titmus", Con<TR_Vis_Titmus>([](auto *r) { StampaTitmus(r, 50, kData, u"note"_qs); }), u"titmus"_qs,
         np + u"il Titmus : "_qs, rifiuto("titmus"), 19, true},
        {"Visiotest", Con<TR_Vis_Visiotest>([](auto *r) { StampaVisiotest(r, 50, kData); }), u"visiotest"_qs,
         np + u"il Visiotest : "_qs, rifiuto("visiotest"), 55, true},
        {"spine", Con<TR_Vis_Rachide>([](auto *r) { StampaRachide(r, 50, kData, 95); }), u"rachide ridotto"_qs,
         np + u"il Rachide : "_qs, rifiuto("rachide"), 95, true},
        {"nasal", Con<TR_Vis_Dis_Nasali>([](auto *r) { StampaQuestionarioDisturbiNasali(r, 50, kData, 36); }),
         u"questionario_disturbi_nasali"_qs, u"Non è stato trovato il prototipo questionario_disturbi_nasali : "_qs,
         rifiuto("questionario disturbi nasali"), 36, false},
        {"AUDIT-C", Con<TR_Vis_Audit>([](auto *r) { StampaAudit(r, 50, kData, 30); }), u"audit_c"_qs,
         u"Non è stato trovato il prototipo audit_c : "_qs, rifiuto("audit"), 30, true},
        {"drug test",
         Con<TR_Vis_Test_Droghe>([](auto *r) { StampaTestDroghe(r, 50, kData); }),
         u"test_droghe_primo_livello"_qs,
         np + u"il Test Droghe : "_qs,
         {},
         20,
         true},
        {"drug visit", Con<TR_Vis_VisMed_Droghe>([](auto *r) { StampaVisitaSostanzeStupefacenti(r, 50, kData); }),
         u"vis_med_iden_sost_stup"_qs, np + u"Visita spec. sostanze stupefacenti : "_qs,
         rifiuto("Visita spec. sostanze stupefacenti"), 35, false},
        {"consent", Con<TR_Vis_Test_Droghe>([](auto *r) { StampaVerbalePrelievoConsenso(r, 50, true, kData); }),
         u"verbale prelievo consenso informato"_qs, np + u"il verbale prelievo e consenso informato : "_qs,
         rifiuto("vebale prelievo e consenso informato"), 69, true},
        {"upper limbs",
         Con<TR_Vis_Arti_Superiori>([](auto *r) { StampaQuestionarioArtiSuperiori(r, 50, true, kData); }),
         u"questionario arti superiori"_qs, np + u"il questionario arti superiori : "_qs,
         rifiuto("questionario arti superiori"), 70, true},
        {"emergency staff", Con<TR_Vis_Questionario_AGE>([](auto *r) { StampaQuestionarioAge(r, 50, kData); }),
         u"visita_questionario_addetti_gestione_emergenze"_qs, np + u"il Questionario Age : "_qs,
         rifiuto("questionario addetti gestione emergenze"), 81, true},
        {"vestibular", Con<TR_Vis_Vestibolare>([](auto *r) { StampaVestibolare(r, 50, kData); }), u"vestibolare"_qs,
         np + u"l'esame Vestibolare : "_qs, rifiuto("Vestibolare"), 83, true},
        {"night work", Con<TR_Vis_QueLavNot>([](auto *r) { StampaQuestionarioLavoroNotturno(r, 50, kData); }),
         u"questionario lavoro notturno"_qs, np + u"l'esame Questionario Lavoro Notturno : "_qs,
         rifiuto("Questionario Lavoro Notturno"), 86, true},
        {"musculoskeletal", Con<TR_Vis_QueMusSch>([](auto *r) { StampaQuestionarioMuscoloScheletrico(r, 50, kData); }),
         u"questionario apparato muscolo scheletrico"_qs,
         np + u"l'esame Questionario Apparato Muscolo Scheletrico : "_qs,
         rifiuto("Questionario Apparato Muscolo Scheletrico"), 87, true},
        {"disease certificate", Con<TR_Visita>([](auto *v) { StampaCertificatoMalattiaProfessionale(v, 50, kData); }),
         u"certificato_malattia_professionale"_qs, np + u"Certificato Malattia Professionale : "_qs,
         rifiuto("cert. malattia professionale"), 28, true},
        {"disease report",
         Con<TR_Visita>([](auto *v) { StampaDenunciaMalattiaProfessionale(v, 50, kData, u"Ipoacusia"_qs); }),
         u"denuncia_malattia_professionale"_qs, np + u"Denuncia Malattia Professionale : "_qs,
         rifiuto("denuncia malattia professionale"), 33, true},
        {"display screen", Con<TR_Vis_Questionario_VDT>([](auto *r) { StampaQuestionarioVdt(r, 50, kData, false); }),
         u"questionario_vdt"_qs, np + u"il Questionario vdt : "_qs, rifiuto("qQuestionario vdt"), 63, true},
        {"display screen, ergophthalmological",
         Con<TR_Vis_Questionario_VDT>([](auto *r) { StampaQuestionarioVdt(r, 50, kData, true); }),
         u"questionario_vdt_val_ergoftalmologica"_qs, np + u"il Questionario vdt : "_qs, rifiuto("qQuestionario vdt"),
         80, true},
        {"family doctor", Con<TR_Visita>([](auto *v) { StampaComunicazioneMedicoCurante(v, true); }),
         u"comunicazione medico curante"_qs, np + u"la comunicazione medico curante : "_qs,
         rifiuto("comunicacazione medico curante"), 18, true},
        {"maternity", Con<TR_Visita>([](auto *v) {
             // The print wants a variable for the path. It starts empty, so that the dialog is
             // asked, and is then dropped: the tests find the file in the output folder.
             QString destinazione;
             StampaMaternita(v, true, destinazione, 117);
         }),
         u"maternita interdizione anticipata"_qs, np + u"l' Astensione per Maternità : "_qs,
         rifiuto("astensione maternità"), 117, true},
        {"signature notice", Con<TR_Visita>([](auto *v) { StampaInformativaFirmaElettronica(v, true); }),
         u"informativa firma elettronica avanzata"_qs, np + u"l' Informativa Firma Elettronica Avanzata : "_qs,
         rifiuto("Informativa Firma Elettronica Avanzata"), 71, true},
        {"San Marino unfitness", Con<TR_Visita>([](auto *v) { StampaNonIdoneitaRsm(v, true); }),
         u"certificato non idoneita rsm"_qs, np + u"la Non Idoneità San Marino : "_qs,
         rifiuto("Non Idoneità San Marino"), 73, true},
        {"child labour", Con<TR_Visita>([](auto *v) { StampaInformativaLavoroMinorile(v, true); }),
         u"informativa lavoro minorile"_qs, np + u"l' Informativa Lavoro Minorile : "_qs,
         rifiuto("Informativa Lavoro Minorile"), 75, true},
        {"further exams", Con<TR_Visita>([](auto *v) {
             QString destinazione;
             StampaRichiestaEsamiIntegrativi(v, true, destinazione);
         }),
         u"richiesta esami integrativi"_qs, np + u"la Richiesta esami integrativi : "_qs,
         rifiuto("Richiesta esami integrativi"), 57, true},
        {"emergency staff opinion", Con<TR_Visita>([](auto *v) { StampaAddettiEmergenze(v, 50, kData); }),
         u"parere addetti primo soccorso antincendio"_qs, np + u"il Parere addetti Primo Soccorso Antincendio : "_qs,
         rifiuto("Parere addetti Primo Soccorso Antincendio"), 89, true},
    };
}

class StampeEsami : public test::ArchivioModelli
{
protected:
    // The body text of the member's document printed on modello, which is then removed.
    QString TestoSuModello(const Membro &m, TDocumentoWord &modello)
    {
        // Replaces any template saved earlier under this name. EXPECT is used because a fatal
        // assertion cannot leave a function that returns a value.
        EXPECT_TRUE(modello.Salva(core::GetCartellaPrototipi() + m.modello + u".docx"_qs).ok);
        messaggi.Pulisci();
        m.stampa(true);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        EXPECT_EQ(FileUscita().size(), 1);
        // value(0) gives an empty name if nothing was written, where front() would be undefined;
        // the failed count above has then already been reported.
        const QString percorso = dialogo.cartella + FileUscita().value(0);
        const QString testo = Testo(percorso);
        // The next call expects exactly one file in the folder, so the one just read has to go.
        QFile::remove(percorso);
        dialogo.richieste.clear();
        return testo;
    }
};

// Each row runs without a record, without a template, cancelled and then to the end. The template
// has to be saved after the second step; as no two rows share a template name, it does not disturb
// the rows that follow.
TEST_F(StampeEsami, EachMemberReportsWhatIsMissingAndWritesItsTemplate)
{
    for (const Membro &m : Membri()) {
        SCOPED_TRACE(m.nome);
        messaggi.Pulisci();
        m.stampa(false);
        ASSERT_EQ(messaggi.Testi(), QStringList{u"La visita non è stata trovata in archivio."_qs});

        messaggi.Pulisci();
        m.stampa(true);
        ASSERT_EQ(messaggi.Messaggi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().front().startsWith(m.nonTrovato)) << messaggi.Testi().front().toStdString();
        EXPECT_GT(messaggi.Testi().front().size(), m.nonTrovato.size());

        Modello(u"cartella.docx"_qs, m.modello);
        messaggi.Pulisci();
        dialogo.annulla = true;
        m.stampa(true);
        dialogo.annulla = false;
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        EXPECT_TRUE(FileUscita().isEmpty());
        // The requests are cleared per row, so exactly one shows that the missing template stopped
        // the print before the dialog and that the cancelled call did reach it.
        ASSERT_EQ(dialogo.richieste.size(), 1);
        EXPECT_EQ(dialogo.richieste.front().tipoDocumento, m.codice);
        EXPECT_EQ(dialogo.richieste.front().codiceVisita, 120);
        EXPECT_EQ(dialogo.richieste.front().codiceDipendente, 50);
        EXPECT_TRUE(dialogo.richieste.front().documentoDipendente);

        messaggi.Pulisci();
        m.stampa(true);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_EQ(FileUscita().size(), 1);
        const QString percorso = dialogo.cartella + FileUscita().front();
        EXPECT_TRUE(Testo(percorso).contains(u"Cartella: "_qs));
        ASSERT_EQ(anteprima.anteprime.size(), 1);
        EXPECT_EQ(anteprima.anteprime.front().percorso, percorso);
        // The nasal questionnaire and the drug visit have no owner in their previews, and then the
        // code is 0 instead of 120.
        EXPECT_EQ(anteprima.anteprime.front().proprietario,
                  m.proprietario ? core::TipologiaUltimoFile::Visita : kNessunProprietario);
        EXPECT_EQ(anteprima.anteprime.front().codice, m.proprietario ? 120 : 0);
        // File, previews and requests are all counted in the next row, so none may be left over.
        QFile::remove(percorso);
        anteprima.anteprime.clear();
        dialogo.richieste.clear();
    }
}

// Sara Pinna is a woman: the engine gets the woman's wording but from the members that go
// without it (the letters, notices and questionnaires named so in their table).
TEST_F(StampeEsami, TheWomansWordingGoesToTheEngineButForTheMembersWithoutIt)
{
    // Document types, matched with the codice of the rows. A new print without the woman's wording
    // has to be added here.
    const QSet<int> senzaFemminile{18, 57, 69, 70, 71, 73, 75, 117};
    for (const Membro &m : Membri()) {
        SCOPED_TRACE(m.nome);
        TDocumentoWord modello;
        modello.Nuovo();
        // The sentence holds two phrases the engine rewrites, "il Sig." and "stato sottoposto",
        // and between them "indicato", which stays as it is in both wordings.
        test::RigaDiTesto(modello, "Si dichiara che il Sig. indicato è stato sottoposto a visita.");
        const QString testo = TestoSuModello(m, modello);
        const bool femminile = !senzaFemminile.contains(m.codice);
        // The two checks are opposites, so each document must hold exactly one of the wordings.
        // Type 19 expects "la Sig.ra indicato è stata sottoposta", type 18 the sentence as it was.
        EXPECT_EQ(testo.contains(u"la Sig.ra indicato è stata sottoposta"_qs), femminile) << testo.toStdString();
        EXPECT_EQ(testo.contains(u"il Sig. indicato è stato sottoposto"_qs), !femminile) << testo.toStdString();
    }
}

// A bookmark the provider fills keeps the template's text after the value in the members
// that write only their values, and holds the value alone in the others.
TEST_F(StampeEsami, MembersWithoutSetAllWriteBeforeTheTemplatesBookmarkText)
{
    const QSet<int> senzaImpostaTutti{19, 20, 28, 29, 30, 33, 35, 36, 55};
    // A bookmark each provider lists with a value for visit 120: the doctor's specialty, or
    // what the two disease forms and the emergency-staff form list instead.
    const QHash<int, const char *> altri{{28, "cognome1"}, {33, "CognomeDipendente"}, {81, "specializzazione1"}};
    for (const Membro &m : Membri()) {
        SCOPED_TRACE(m.nome);
        // Most rows use the doctor's specialty; the three types in the table above use their own
        // bookmark, for instance "cognome1" for type 28.
        const std::string nome = altri.value(m.codice, "specializzazione");
        TDocumentoWord modello;
        modello.Nuovo();
        test::RigaConSegnalibro(modello, nome.c_str(), "MODELLO", 900);
        const QString testo = TestoSuModello(m, modello);
        const QString etichetta = QString::fromStdString(nome) + u": "_qs;
        const qsizetype da = testo.indexOf(etichetta);
        // indexOf gives -1 when the label is missing, and the cut below would then start at a
        // wrong place.
        ASSERT_GE(da, 0) << testo.toStdString();
        // What follows the label up to the end of the line. With a value X, "specializzazione:
        // XMODELLO" leaves "XMODELLO" and "specializzazione: X" leaves "X".
        const QString riga = testo.mid(da + etichetta.size()).section(u'\n', 0, 0);
        EXPECT_NE(riga, u"MODELLO"_qs) << "the provider's value is written";
        EXPECT_FALSE(riga.isEmpty());
        // The ending tells the two ways of writing apart: the template's word is still there for
        // the types in the set and has been replaced for the others.
        EXPECT_EQ(riga.endsWith(u"MODELLO"_qs), senzaImpostaTutti.contains(m.codice)) << riga.toStdString();
    }
}

TEST_F(StampeEsami, WordOnlyMembersRefuseOpenOffice)
{
    OpenOffice();
    for (const Membro &m : Membri()) {
        // An empty refusal marks a print that OpenOffice may do, the drug test, so there is
        // nothing to refuse.
        if (m.rifiuto.isEmpty())
            continue;
        SCOPED_TRACE(m.nome);
        Modello(u"cartella.docx"_qs, m.modello, u".odt"_qs);
        messaggi.Pulisci();
        m.stampa(true);
        // The whole list is compared, so the refusal has to be the only message.
        EXPECT_EQ(messaggi.Testi(), QStringList{m.rifiuto});
        EXPECT_TRUE(FileUscita().isEmpty());
        EXPECT_TRUE(anteprima.anteprime.isEmpty());
    }
}

TEST_F(StampeEsami, TheRecordsValuesFillTheTemplateAndARecordWithoutVisitNamesNoDate)
{
    // Type 29 uses the template "audit", while the table's AUDIT-C row calls the same function
    // with type 30 and "audit_c".
    Modello(u"cartella.docx"_qs, u"audit"_qs);
    auto audit = Record<records::TR_Vis_Audit>();
    audit->SetNOT_AUD(u"beve poco"_qs);
    StampaAudit(audit.get(), 50, kData, 29);
    ASSERT_EQ(FileUscita().size(), 1);
    EXPECT_TRUE(Testo(dialogo.cartella + FileUscita().front()).contains(u"Note: beve poco"_qs));
    // Kept as a copy before the second print, to be compared with the description of the request
    // that follows.
    const QString conData = dialogo.richieste.front().descrizione;

    // The date is still passed to the print, so its absence from the description is due to the
    // missing visit code alone.
    audit->SetCOD_VIS(0);
    StampaAudit(audit.get(), 50, kData, 29);
    ASSERT_EQ(dialogo.richieste.size(), 2);
    EXPECT_NE(dialogo.richieste.back().descrizione, conData);
    EXPECT_FALSE(dialogo.richieste.back().descrizione.contains(u"2025"_qs));
    // Makes the check above it meaningful: the year does appear when there is a visit.
    EXPECT_TRUE(conData.contains(u"2025"_qs)) << conData.toStdString();
}

// Global because a Qt message handler is a plain function and cannot carry a list of its own.
QStringList g_avvisi;
// Keeps the warnings and drops other messages without passing them on, so it should be installed
// for as short a time as possible.
void RaccogliAvvisi(QtMsgType tipo, const QMessageLogContext &, const QString &testo)
{
    if (tipo == QtWarningMsg)
        g_avvisi.append(testo);
}

// Each member hands the engine the document type and the visit its table gives it, seen in
// the document as LibreOffice renders it: the visit turns the foreign worker's "nato a" into
// "nato in" (the two disease forms go without it), type 57 writes the visit's further exams,
// type 81 places the doctor's signature at the certificates' bookmarks too and type 20 the
// worker's at its second one.
TEST_F(StampeEsami, EachMemberGivesTheEngineItsDocumentTypeAndItsVisit)
{
    TDocumentoWord modello;
    test::FirmaDiProva firma;
    ASSERT_NO_FATAL_FAILURE(PreparaTipiMotore(modello, firma));
    QList<Membro> membri = Membri();
    // Adds the general visit prints to the table. The code is captured by value, since the loop
    // variable is gone when the print runs. The two message texts stay empty because this test
    // does not read them.
    for (const int codice : {90, 91, 92, 93, 97, 98, 99, 101, 102, 108, 109, 110, 111})
        membri.append({"generic", Con<records::TR_Visita>([codice](auto *v) {
                           (void)StampaPrototipoVisita(v, ModelloPrototipoVisita(codice), codice);
                       }),
                       ModelloPrototipoVisita(codice), {}, {}, codice, true});
    QTemporaryDir scritti;
    QMap<int, QString> documenti;
    // The const view keeps the range loop from detaching, that is copying, the shared list.
    for (const Membro &m : std::as_const(membri)) {
        SCOPED_TRACE(m.codice);
        ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + m.modello + u".docx"_qs).ok);
        messaggi.Pulisci();
        m.stampa(true);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_EQ(FileUscita().size(), 1);
        const QString docx = scritti.filePath(QString::number(m.codice) + u".docx"_qs);
        // Moves the document out, so that the next row again finds one file in the output folder.
        // The new name is the type, 57.docx for instance, and the types are all different.
        ASSERT_TRUE(QFile::rename(dialogo.cartella + FileUscita().front(), docx));
        documenti.insert(m.codice, docx);
    }
    const QSet<int> senzaVisita{28, 33};
    // The pictures beyond the doctor's and the worker's plain bookmarks.
    const QHash<int, int> altreImmagini{{81, 5}, {20, 1}};
    const QMap<int, DocumentoReso> resi = Rendi(documenti);
    for (auto it = resi.cbegin(); it != resi.cend(); ++it) {
        SCOPED_TRACE(it.key());
        // An equality and not a mere search: types 28 and 33 must not have the wording, just as
        // the others must.
        EXPECT_EQ(it->testo.contains(u" in Tirana"_qs), !senzaVisita.contains(it.key())) << it->testo.toStdString();
        EXPECT_EQ(it->testo.contains(u"Esami: Emocromo completo"_qs), it.key() == 57) << it->testo.toStdString();
        // value() gives 0 for a type without an entry, so most documents expect 2 pictures, type
        // 20 expects 3 and type 81 expects 7.
        EXPECT_EQ(it->immagini, 2 + altreImmagini.value(it.key()));
    }
    // Shows a document lost in rendering, which the loop over the results cannot notice.
    EXPECT_EQ(resi.size(), membri.size());
}

TEST_F(StampeEsami, TheDrugTestPictureIsTheReadersCassetteAFifthOfItsSize)
{
    // Searches anew at each call, so the same line serves for every state of the export and the
    // settings.
    const auto immagine = [this] { return GetImmagineDrugTest(db(), 7, 50, kData); };
    QDir().mkpath(core::GetCartellaDocumenti());
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, 7, 50, db());
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    const QString esportazione = core::GeneraNomeFileDrugTest(cartella.percorso, u".xml"_qs, kData);
    // Truncate matters because the later contents are shorter and would otherwise keep the tail of
    // the first. The file is closed when the lambda ends, so the search that follows reads all of
    // it.
    const auto scrivi = [&](const QByteArray &xml) {
        QFile f(esportazione);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
    };
    // The picture comes out at a fifth of each side: 100 by 50 becomes 20 by 10.
    QImage cassetta(100, 50, QImage::Format_RGB32);
    cassetta.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    cassetta.save(&buffer, "JPG");
    scrivi("<Export><Cassette><Image>" + jpeg.toBase64() + "</Image></Cassette></Export>");

    EXPECT_TRUE(immagine().isEmpty()) << "the reader is off";
    // The export is already in place when the reader is still off, so the empty answer before this
    // line is due to the setting and not to a missing file.
    Personalizza(u"GES_DIA_READER = 'S'"_qs);
    const QString file = immagine();
    EXPECT_EQ(file, core::GetCartellaTemp() + u"img_drug_test.jpg"_qs);
    EXPECT_EQ(QImage(file).size(), QSize(20, 10));

    // Bad exports give no picture and a warning line naming the export.
    for (const QByteArray &xml : {QByteArray("<Export><Cassette>"), QByteArray("<Export><Cassette/></Export>"),
                                  QByteArray("<Export><Cassette><Image>***</Image></Cassette></Export>")}) {
        scrivi(xml);
        g_avvisi.clear();
        // The handler is exchanged around this one call and put back before the assertions,
        // because a failed ASSERT returns at once and would leave it installed for the other
        // tests.
        const QtMessageHandler precedente = qInstallMessageHandler(RaccogliAvvisi);
        const QString senza = immagine();
        qInstallMessageHandler(precedente);
        EXPECT_TRUE(senza.isEmpty()) << xml.constData();
        ASSERT_EQ(g_avvisi.size(), 1) << xml.constData();
        EXPECT_TRUE(g_avvisi.front().contains(esportazione)) << g_avvisi.front().toStdString();
    }
    QFile::remove(esportazione);
    EXPECT_TRUE(immagine().isEmpty());

    // The installation's own pictures, in turn from 1 to 21.
    core::InterruttoriInstallazione interruttori;
    // Registers the address of a local object, so it has to be withdrawn before the test ends. No
    // assertion that could return early stands between here and the withdrawal.
    core::RegistraFornitoreInterruttori(&interruttori);
    ScriviTitolare({{u"IsClienteTosvani"_qs, u"true"_qs}});
    QDir().mkpath(core::GetCartellaImmaginiDrugTest());
    QStringList usate;
    // One call more than there are pictures: 22 calls give 21 different names, and the last equals
    // the first. The check therefore holds whichever number the turn starts from.
    for (int i = 0; i < 22; ++i)
        usate.append(QFileInfo(immagine()).fileName());
    core::RegistraFornitoreInterruttori(nullptr);
    EXPECT_EQ(usate.last(), usate.first());
    EXPECT_EQ(QSet<QString>(usate.begin(), usate.end()).size(), 21);
    EXPECT_TRUE(usate.contains(u"21.jpg"_qs));
}

TEST_F(StampeEsami, TheTetanusCardIsAVisitDocumentWithItsOwnTable)
{
    // Comes back filled with the path of the written file. It stays empty through the two calls
    // that stop with a message, so the third one asks the dialog.
    QString destinazione;
    StampaTesserinoAntitetanica(nullptr, true, destinazione);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"La visita non è stata trovata in archivio."_qs});
    auto visita = Record<records::TR_Visita>();
    messaggi.Pulisci();
    StampaTesserinoAntitetanica(visita.get(), true, destinazione);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(
        messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per il Tesserino Antitetanica : "_qs));

    Modello(u"tesserino54.docx"_qs, u"tesserino antitetanica"_qs);
    messaggi.Pulisci();
    StampaTesserinoAntitetanica(visita.get(), true, destinazione);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // The calls without visit and without template left no request, so this one belongs to the
    // print that succeeded.
    ASSERT_EQ(dialogo.richieste.size(), 1);
    EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 54);
    EXPECT_EQ(dialogo.richieste.front().codiceVisita, 120);
    EXPECT_TRUE(QFileInfo::exists(destinazione));
    EXPECT_EQ(destinazione, dialogo.cartella + FileUscita().value(0));
    EXPECT_TRUE(Testo(destinazione).contains(u"Tesserino"_qs));
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Visita);
    EXPECT_EQ(anteprima.anteprime.front().codice, 120);

    OpenOffice();
    Modello(u"tesserino54.docx"_qs, u"tesserino antitetanica"_qs, u".odt"_qs);
    // Emptied so that this call starts as the first ones did and not with the path of the card
    // already written.
    destinazione.clear();
    StampaTesserinoAntitetanica(visita.get(), true, destinazione);
    // The messages need no clearing before this call, as the list was found empty after the
    // successful print.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampa Tesserino Antitetanica non possibile con Open Office."_qs});
}

} // namespace esami
} // namespace
