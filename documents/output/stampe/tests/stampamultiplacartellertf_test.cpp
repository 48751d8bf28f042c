// The company's rich-text batch on the composer's archive: one section per medical visit
// of the period, on the template or alone, checked in the DOCX and through LibreOffice.
#include "documents/output/stampe/stampamultiplacartellertf.h"
#include "documents/output/stampe/stampemultiplertf.h"

#include "documents/composer/rich/certificato.h"
#include "documents/composer/tests/cartelladitest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "tests/support/controlli.h"
#include "tests/support/strumentipdf.h"
#include "core/documents/widgets/f_neweditorrtf.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/ml_dtedit.h"
#include "documents/output/office/salvadocumento.h"
#include "tests/support/attese.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QDir>
#include <QTimer>

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The certificate composer as the program installs it, on the composer's defaults.
struct CertificatoDiProva : forms::CompositoreCertificatoIdoneita {
    // The object is its own registration: it is available to the batch from construction to
    // destruction, so it has to outlive the print that uses it.
    CertificatoDiProva() { forms::RegistraCompositoreCertificatoIdoneita(this); }
    ~CertificatoDiProva() override { forms::RegistraCompositoreCertificatoIdoneita(nullptr); }
    core::Esito ScriviCertificatoIdoneita(QTextEdit &editor, records::TR_Visita &visita, int tipo,
                                          QStringList &avvisi, const forms::OpzioniCertificatoIdoneita &) override
    {
        // The options received are dropped and default ones passed on, while the kind goes through
        // unchanged and the real composer fills the warnings.
        return documents::ScriviCertificatoIdoneita(*editor.document(), visita, tipo, {}, avvisi);
    }
};

// Holds the visits of company 7 and a small template in a temporary folder. The tests below call
// the batch directly with a request; the derived fixture reaches it through the dialogs.
class CartelleRtf : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // Time for LibreOffice on a loaded machine.
        altreImpostazioni = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;
        // Follows the assignment of the settings above and precedes the first use of the archive.
        ArchivioComposizione::SetUp();
        t.Esegui(test::kDatiCartella);
        t.Esegui(test::VociAnamnesiDiTest());
        t.Esegui(test::kVisiteCartella);
        // A template with a text of its own and one section.
        TDocumentoWord base;
        // The line of text is what the tests look for to tell a batch begun on the template from
        // one begun on a blank document.
        base.Nuovo();
        test::RigaDiTesto(base, "CARTA INTESTATA DELLO STUDIO");
        prototipo = dir.filePath(u"documento_base_multiple.docx"_qs);
        ASSERT_TRUE(base.Salva(prototipo).ok);
    }
    // The kind decides the type of the options: 8 takes the certificate's, 9 the front page's, and
    // other values, here 10, the record's. A test then changes single fields, such as pdf or
    // prototipo.
    RichiestaCartelleRtf Richiesta(int tipo, const QDate &da, const QDate &a)
    {
        RichiestaCartelleRtf r;
        r.tipo = tipo;
        if (tipo == 8)
            r.opzioni = forms::OpzioniCertificatoIdoneita{};
        else if (tipo == 9)
            r.opzioni = OpzioniFrontespizioCartella{};
        else
            r.opzioni = OpzioniCartella{};
        // The fixture does not create this folder, so the batch has to. The closing slash matters,
        // because the file name is appended directly.
        r.cartella = dir.path() + u"/uscita/"_qs;
        r.nome = u"CARTELLE MULTIPLA"_qs;
        r.prototipo = prototipo;
        r.da = da;
        r.a = a;
        return r;
    }
    // The body's text, paragraph by paragraph.
    static QString Testo(TDocumentoWord &word)
    {
        QString testo;
        // The texts are joined with nothing between them, so a name split over several runs is
        // still found whole.
        for (pugi::xpath_node t : word.Corpo().select_nodes(".//w:t"))
            testo += QString::fromUtf8(t.node().text().get());
        return testo;
    }

    QTemporaryDir dir;
    QString prototipo;
    test::RegistratoreMessaggi messaggi;
    // Being a member, it is registered anew for each test and withdrawn when the fixture object
    // goes.
    CertificatoDiProva certificato;
};

TEST_F(CartelleRtf, EveryMedicalVisitOfThePeriodGetsASectionNumberedFromOne)
{
    struct Caso {
        int tipo;
        QDate da, a;
        // 2024 holds one medical visit and one other exam; 2025 five medical visits, one of
        // an employee no longer in the archive, whose document is written empty.
        int documenti;
    };
    // The period includes both its ends: from 1 April to 1 April still finds that day's visit. The
    // wide periods also show that exams other than medical visits get no document.
    const Caso casi[] = {
        {9, QDate(2024, 1, 1), QDate(2024, 12, 31), 1},
        {10, QDate(2025, 4, 1), QDate(2025, 4, 1), 1},
        {10, QDate(2025, 1, 1), QDate(2025, 12, 31), 5},
        {8, QDate(2025, 1, 1), QDate(2025, 12, 31), 5},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        messaggi.Pulisci();
        QString percorso;
        VORKAN_ASSERT_OK(StampaMultiplaCartelleRtf(7, Richiesta(c.tipo, c.da, c.a), percorso));
        EXPECT_EQ(percorso, dir.path() + u"/uscita/CARTELLE MULTIPLA"_qs + core::GetEstensioneDocumento(1));
        TDocumentoWord word;
        VORKAN_ASSERT_OK(word.Apri(percorso));
        // A break after every document, the last one too.
        const QList<pugi::xml_node> sezioni = word.Sezioni();
        // Five documents give six sections: one ended by each break, and the body's own closing
        // section.
        ASSERT_EQ(sezioni.size(), c.documenti + 1);
        // Page numbers restart in each section. If the node were missing, the XML library would
        // return an empty string, so the comparison fails without crashing.
        for (pugi::xml_node s : sezioni)
            EXPECT_STREQ(s.child("w:pgNumType").attribute("w:start").value(), "1");
        const QString testo = Testo(word);
        EXPECT_TRUE(testo.startsWith(u"CARTA INTESTATA DELLO STUDIO"_qs)) << testo.left(200).toStdString();
        EXPECT_TRUE(testo.contains(u"Pinna"_qs, Qt::CaseInsensitive));
        // Melis has visits only in the cases that cover the whole of 2025, the ones with five
        // documents. In the others the name must be absent, which shows that the period filters
        // the employees.
        EXPECT_EQ(testo.contains(u"Melis"_qs, Qt::CaseInsensitive), c.documenti == 5);
        EXPECT_FALSE(QFileInfo::exists(dir.path() + u"/uscita/CARTELLE MULTIPLA.PDF"_qs));
    }
}

// As PDF, each document starts a page of its own; an empty period gives the template alone.
TEST_F(CartelleRtf, ThePdfHasEachDocumentOnItsOwnPagesAndAnEmptyPeriodTheTemplateAlone)
{
    RichiestaCartelleRtf r = Richiesta(9, QDate(2025, 5, 1), QDate(2025, 5, 31));
    r.pdf = true;
    r.messaggio = true;
    QString percorso;
    VORKAN_ASSERT_OK(StampaMultiplaCartelleRtf(7, r, percorso));
    EXPECT_EQ(percorso, dir.path() + u"/uscita/CARTELLE MULTIPLA.PDF"_qs);
    // The composer's warnings of every document in one message, then the success.
    const QStringList testi = messaggi.Testi();
    ASSERT_EQ(testi.size(), 2) << testi.join(u'|').toStdString();
    EXPECT_TRUE(testi[0].startsWith(u"ATTENZIONE sono stati rilevati avvertimenti importanti:"_qs));
    EXPECT_EQ(testi[1], u"Salvataggio effettuato con successo."_qs);
    // A form feed separates the pages in the extracted text. Skipping empty parts drops the piece
    // after the last one, which would otherwise count as a page.
    const QStringList pagine = test::TestoPdf(percorso).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pagine.size(), 2);
    // Melis's visit of 20 May, then Pinna's of 21 May, each from the top of a page.
    const auto pagina = [&](const QString &nome) {
        for (qsizetype i = 0; i < pagine.size(); ++i)
            if (pagine[i].contains(nome, Qt::CaseInsensitive))
                return i;
        return qsizetype(-1);
    };
    const qsizetype melis = pagina(u"Melis"_qs), pinna = pagina(u"Pinna"_qs);
    // Without these two checks a single missing name would still count as being on a different
    // page.
    ASSERT_GE(melis, 0);
    ASSERT_GE(pinna, 0);
    EXPECT_NE(melis, pinna);
    EXPECT_TRUE(pagine[0].contains(u"CARTA INTESTATA DELLO STUDIO"_qs));

    // No visit falls in 2023, yet the batch succeeds. It writes to the same path as before, so the
    // single page also shows that the earlier PDF was replaced.
    r.da = QDate(2023, 1, 1);
    r.a = QDate(2023, 12, 31);
    VORKAN_ASSERT_OK(StampaMultiplaCartelleRtf(7, r, percorso));
    EXPECT_EQ(test::PaginePdf(percorso), 1);
    // Whitespace and form feeds are folded before comparing. Equality, not containment, proves
    // that no document was added to the template.
    EXPECT_EQ(test::TestoPdf(percorso).simplified(), u"CARTA INTESTATA DELLO STUDIO"_qs);
}

TEST_F(CartelleRtf, AMissingTemplateStopsWithNothingWrittenAndABlankDocumentNeedsNone)
{
    RichiestaCartelleRtf r = Richiesta(9, QDate(2024, 1, 1), QDate(2024, 12, 31));
    r.prototipo = dir.filePath(u"manca.docx"_qs);
    QString percorso;
    EXPECT_FALSE(StampaMultiplaCartelleRtf(7, r, percorso).ok);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Errori durante la copia del file di destinazione dal prototipo documento_base."_qs});
    // The output path is filled on success only, so a caller cannot mistake it for a file that was
    // written.
    EXPECT_TRUE(percorso.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + u"/uscita/CARTELLE MULTIPLA"_qs + core::GetEstensioneDocumento(1)));

    // The request still names the missing template, so success here shows that a blank document
    // never touches it.
    r.usaPrototipo = false;
    r.nuovoDocumento = true;
    VORKAN_ASSERT_OK(StampaMultiplaCartelleRtf(7, r, percorso));
    TDocumentoWord word;
    VORKAN_ASSERT_OK(word.Apri(percorso));
    // One document and the closing section, the same count as on the template.
    EXPECT_EQ(word.Sezioni().size(), 2);
    EXPECT_FALSE(Testo(word).contains(u"CARTA INTESTATA"_qs));
    EXPECT_TRUE(Testo(word).contains(u"Pinna"_qs, Qt::CaseInsensitive));
}

} // namespace

namespace {

// The save dialog's stand-in: the request kept, the destination given in the folder.
struct SalvaDiProva : DialogoSalvaDocumento {
    SalvaDiProva() { RegistraDialogoSalvaDocumento(this); }
    ~SalvaDiProva() override { RegistraDialogoSalvaDocumento(nullptr); }
    bool Apri(const RichiestaSalvaDocumento &r, OpzioniSalvaDocumento &o) override
    {
        // The request is copied before the answer is filled in, so the tests can check how the
        // dialog was called. The folder is only named here, not created, and the cancelling test
        // relies on that.
        richieste << r;
        o.cartella = cartella;
        o.descrizione = r.descrizione;
        o.percorso = cartella + u"cartelle maggio.DOCX"_qs;
        o.tipoFormatoDoc = core::TipoFormatoDoc::Ufficio;
        return true;
    }
    QString cartella;
    QList<RichiestaSalvaDocumento> richieste;
};

class CartelleRtfAzienda : public CartelleRtf
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it saves the template that is copied below.
        CartelleRtf::SetUp();
        QDir().mkpath(core::GetCartellaPrototipi());
        // The copy needs the folder made above, since QFile::copy creates none. This is the name
        // under which the company's batch finds its template, whereas the direct tests pass a
        // path.
        ASSERT_TRUE(QFile::copy(prototipo, core::GetCartellaPrototipi() + u"documento_base_multiple"_qs
                                               + core::GetEstensioneDocumento(1)));
        salva.cartella = dir.path() + u"/azienda/"_qs;
    }
    // Answers the period with May 2025 (or cancels it) and the option window.
    std::unique_ptr<QTimer> Risposte(bool periodo, bool opzioni)
    {
        // The print blocks inside its modal windows, so the answers come from a timer that the
        // caller must keep alive during the call. The lambda captures by value because it runs
        // after this method has returned.
        return test::QuandoModale([=](QWidget *w) {
            if (auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w)) {
                // The dates are entered even when the window is then cancelled, so a cancelled
                // period is not simply an empty one.
                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2025, 5, 1));
                test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2025, 5, 31));
                periodo ? test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click() : test::Controllo<QAbstractButton>(*f, u"PSB_Annulla"_qs)->click();
            } else if (auto *o = qobject_cast<core::TF_NewEditorRTF *>(w); o && o->isVisible()) {
                opzioni ? o->findChild<QAbstractButton *>(u"PSB_Conferma"_qs)->click() : o->reject();
            }
        });
    }

    SalvaDiProva salva;
    test::RegistratoreAperture aperture;
};

TEST_F(CartelleRtfAzienda, TheCertificatesRecordsOrFrontPagesOfTheMonthGoOnTheMultipleTemplateAndArePreviewed)
{
    for (const int tipo : {62, 32, 31}) {
        SCOPED_TRACE(tipo);
        // Cleared on every round so that exactly one request is expected each time. The recorded
        // openings are not cleared, so only the last of them is checked.
        salva.richieste.clear();
        messaggi.Pulisci();
        const auto risposte = Risposte(true, true);
        StampaMultiplaCartelleAzienda(tipo, 7, nullptr);
        ASSERT_EQ(salva.richieste.size(), 1);
        const RichiestaSalvaDocumento &r = salva.richieste.first();
        EXPECT_EQ(r.tipoDocumento, tipo);
        EXPECT_TRUE(r.documentoAzienda);
        EXPECT_EQ(r.codiceAzienda, 7);
        EXPECT_TRUE(r.disabilitaFirma);
        // The period runs from 1 to 31 May 2025 and the print date is 2 June 2025, written without
        // separators. Only the end is compared, because the beginning changes with the kind.
        EXPECT_TRUE(r.descrizione.endsWith(u" MULTIPLA - PERIODO DAL 01052025 AL 31052025 STAMPATO IL 02062025"_qs))
            << r.descrizione.toStdString();
        const QString file = salva.cartella + u"cartelle maggio"_qs + core::GetEstensioneDocumento(1);
        // With no opening recorded, value(-1) returns an empty string, so the check fails without
        // reading outside the list.
        EXPECT_EQ(aperture.Percorsi().value(aperture.Percorsi().size() - 1), file);
        EXPECT_TRUE(messaggi.Testi().contains(u"Sto aprendo l' anteprima del documento"_qs));
        TDocumentoWord word;
        VORKAN_ASSERT_OK(word.Apri(file));
        // The visits of 20, 21 and 22 May.
        EXPECT_EQ(word.Sezioni().size(), 4);
        EXPECT_TRUE(Testo(word).startsWith(u"CARTA INTESTATA DELLO STUDIO"_qs));
        EXPECT_TRUE(Testo(word).contains(u"Melis"_qs, Qt::CaseInsensitive));
    }
}

TEST_F(CartelleRtfAzienda, CancellingThePeriodOrTheOptionsWritesNothing)
{
    // The first pair cancels the period, the second accepts it and cancels the options. The save
    // dialog comes between the two windows, so it is asked zero times in the first case and once
    // in the second.
    const std::pair<bool, bool> casi[] = {{false, true}, {true, false}};
    for (const auto &[periodo, opzioni] : casi) {
        const auto risposte = Risposte(periodo, opzioni);
        StampaMultiplaCartelleAzienda(32, 7, nullptr);
        EXPECT_EQ(salva.richieste.size(), periodo ? 1 : 0);
        salva.richieste.clear();
        EXPECT_TRUE(aperture.Aperture().isEmpty());
        // Neither the fixture nor the save dialog creates the folder, so its absence shows that
        // the batch had not begun to write.
        EXPECT_FALSE(QDir(salva.cartella).exists());
    }
}

} // namespace
