/*
 * Runs the print-option windows against a temporary archive and checks which document they
 * compose, which options they store and how they behave as modal option dialogs. The main method
 * is comparison: a test has the window generate, keeps the editor's HTML, lets the document's
 * writer compose again in the same editor with options set by hand, and expects identical HTML.
 * Closing a window stores its options, so tests close one and open another to see them return. A
 * shared table feeds the common tests, and the windows with more rules have derived fixtures.
 * Clock and practice settings outlive a window, so they are reset afterwards.
 */
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/servizifile.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/rich/audiometria.h"
#include "documents/composer/rich/autocertificazione.h"
#include "documents/composer/rich/cartella.h"
#include "documents/composer/rich/consegnacartella.h"
#include "documents/composer/rich/editor.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/composer/rich/idoneitagenerica.h"
#include "documents/composer/rich/incarico.h"
#include "documents/composer/rich/lettere.h"
#include "documents/composer/rich/protocollo.h"
#include "documents/composer/rich/relazionesanitaria.h"
#include "documents/composer/rich/spirometria.h"
#include "documents/composer/rich/verbaleprelievo.h"
#include "documents/composer/tests/relazioneditest.h"
#include "documents/output/widgets/f_conscartellacessattrisrapp.h"
#include "documents/output/widgets/f_conscartellacessazioneincarico.h"
#include "documents/output/widgets/f_stampaaudiometria.h"
#include "documents/output/widgets/f_stampaautocertificazionetitoli.h"
#include "documents/output/widgets/f_stampacartella.h"
#include "documents/output/widgets/f_stampacomunicazionemedicocurante.h"
#include "documents/output/widgets/f_stampacomunicazionenonpresentazionevisitamedica.h"
#include "documents/output/widgets/f_stampacopertinacartella.h"
#include "documents/output/widgets/f_stampadocumentogenericodipendente.h"
#include "documents/output/widgets/f_stampafrontespiziocartella.h"
#include "documents/output/widgets/f_stampaidoneitagenerica.h"
#include "documents/output/widgets/f_stampaincaricomedico.h"
#include "documents/output/widgets/f_stampamaternita.h"
#include "documents/output/widgets/f_stampaprotocollo.h"
#include "documents/output/widgets/f_stamparelazione.h"
#include "documents/output/widgets/f_stampaspirometria.h"
#include "documents/output/widgets/f_verbaleprelievoliquidibiologici.h"
#include "documents/output/widgets/finestreopzionistampa.h"
#include "documents/output/widgets/opzionistampemultiple.h"
#include "forms/visit/compositorecertificato.h"
#include "forms/visit/f_stampaidoneita.h"
#include "forms/visit/grafico_audiometria.h"
#include "records/company/azienda.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/exams/vis_audio.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoremessaggi.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// What the composer writes for a window's subject (its visit, or its company, null when none)
// with the values the window is to hand over.
using Scrittura =
    std::function<core::Esito(QTextDocument &, ContestoComposizione &, records::TR_Visita *, records::TR_Azienda *)>;

// A letter's values with "Stampa logo" alone.
template<class O> O ConLogo()
{
    // All other options keep the defaults of the struct. It fits only structs whose logo flag is
    // called stampaLogo; those of the report and of the front page call it logo and are filled by
    // hand further down.
    O o;
    o.stampaLogo = true;
    return o;
}

using Fabbrica = std::function<std::unique_ptr<TF_StampaOpzioniDocumento>(core::Database *)>;

// The kind is a template parameter, so the lambda needs no capture and each table row can name
// window class and kind together. The class must accept parent, kind and database in that order.
template<class F, int tipo> Fabbrica Crea()
{
    return [](core::Database *db) { return std::make_unique<F>(nullptr, tipo, db); };
}

// The subject flag steers two things: which code the window is given, and which record the writer
// receives when the document is composed again.
struct Caso {
    Fabbrica crea;
    QString nome;   // the window's objectName
    QString stampa; // its print name in STAMPE_OPZIONI
    bool azienda;   // a company document, else a visit document
    // What "&Genera" writes with the design defaults and "Stampa logo" checked.
    Scrittura scrittura;
    // One box of the window's own, its design state and its key.
    QString casella;
    // The state expected when no row is stored. The storage test flips it, so that the value seen
    // on the second opening can only come from the row.
    bool predefinita;
    QString chiave;
};

const std::vector<Caso> &Casi()
{
    // Built on the first call and shared by reference. The order counts in one place: a test takes
    // the row at index 1 as the self-certification, so a new row must not be put before it.
    static const std::vector<Caso> casi = {
        {Crea<TF_StampaDocumentoGenericoDipendente, 1>(), u"F_StampaDocumentoGenericoDipendente"_qs,
         u"DOCUMENTO GENERICO DIPENDENTE"_qs, false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             // The kind handed to the writer repeats the one in Crea on the same row. The two must
             // agree, or the comparison would set documents of different kinds against each other.
             return ScriviDocumentoGenericoDipendente(d, *v, 1, ConLogo<OpzioniLettera>(), c);
         },
         u"MLChB_StampaFirmaAutografa"_qs, false, u"firma"_qs},
        {Crea<TF_StampaAutocertificazioneTitoli, 7>(), u"F_StampaAutocertificazioneTitoli"_qs,
         u"AUTOCERTIFICAZIONE TITOLI"_qs, true,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *, records::TR_Azienda *a) {
             auto o = ConLogo<OpzioniAutocertificazioneTitoli>();
             // The window starts with the specialist box ticked and the tested box, its
             // counterpart, unticked, so the design state corresponds to this flag being true.
             o.medicoSpecialista = true;
             EditorDocumento e(d, c);
             return ScriviAutocertificazioneTitoli(e, 7, o, a);
         },
         u"MLChB_MedComp"_qs, false, u"medico_competente"_qs},
        {Crea<TF_StampaSpirometria, 11>(), u"F_StampaSpirometria"_qs, u"SPIROMETRIA"_qs, false,

         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviSpirometria(d, *v, 11, ConLogo<OpzioniSpirometria>(), c);
         },
         u"MLChB_StampaFirmaAutografa"_qs, false, u"firma"_qs},
        {Crea<TF_StampaAudiometria, 12>(), u"F_StampaAudiometria"_qs, u"AUDIOMETRIA"_qs, false,

         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             auto o = ConLogo<OpzioniAudiometria>();
             o.grafico = true;
             // Visit 7 gets no audiometry values from the fixture, so a record with nothing loaded
             // stands in for them. It is declared before the renderer built on it and therefore
             // destroyed after it.
             records::TR_Vis_Audio nessuna(core::tstrUpdate, c.Db());
             forms::RendererAudiogrammaVisita grafico(nessuna);
             return ScriviAudiometria(d, *v, 12, o, grafico, c);
         },
         u"MLChB_StampaValori"_qs, false, u"inserisci_valori"_qs},
        {Crea<TF_StampaIdoneitaGenerica, 13>(), u"F_StampaIdoneitaGenerica"_qs, u"IDONEITA GENERICA"_qs, false,

         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             auto o = ConLogo<OpzioniIdoneitaGenerica>();
             // Matches the design state of the box tested in this row, which starts ticked.
             o.ricorso = true;
             return ScriviIdoneitaGenerica(d, *v, 13, o, c);
         },
         u"MLChB_Ricorso"_qs, true, u"ricorso_inidoneita"_qs},
        {Crea<TF_StampaCopertinaCartella, 14>(), u"F_StampaCopertinaCartella"_qs, u"COPERTINA CARTELLA"_qs, false,

         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviCopertinaCartella(d, *v, 14, ConLogo<OpzioniLettera>(), c);
         },
         u"MLChB_RisparmioInchiostroNoGrassetto"_qs, false, u"risparmio_inchiostro_no_grassetto"_qs},
        {Crea<TF_ConsCartellaCessazioneIncarico, 23>(), u"F_ConsCartellaCessazioneIncarico"_qs,
         u"CONSERVAZIONE CARTELLA CESSAZIONE INCARICO"_qs, false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviConsCartellaCessazioneIncarico(d, *v, 23, ConLogo<OpzioniLettera>(), c);
         },
         u"MLChB_ComuneEmissioneDottoreStudio"_qs, false, u"comune_emissione_dottore"_qs},
        {Crea<TF_ConsCartellaCessAttRisRapp, 24>(), u"F_ConsCartellaCessAttRisRapp"_qs,
         u"CONSERVAZIONE CARTELLA CESS ATT RIS RAP"_qs, false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             EventoConsegnaCartella evento;
             // The tested radio button, for the end of the activity, starts off, so the event
             // handed over is the end of the employment.
             evento.risoluzioneRapporto = true;
             return ScriviConsCartellaCessAttRisRapp(d, *v, 24, ConLogo<OpzioniLettera>(), evento, c);
         },
         u"MLRB_CessazioneAttivita"_qs, false, u"cessazione_attivita"_qs},
        {Crea<TF_VerbalePrelievoLiquidiBiologici, 25>(), u"F_VerbalePrelievoLiquidiBiologici"_qs,
         u"VERBALE PRELIEVO LIQUIDI BIOLOGICI"_qs, false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviVerbalePrelievo(d, *v, 25, ConLogo<OpzioniLettera>(), c);
         },
         u"MLChB_SalvaDocumento"_qs, false, u"salva_documento"_qs},
        {Crea<TF_StampaComunicazioneNonPresentazioneVisitaMedica, 41>(),
         u"F_StampaComunicazioneNonPresentazioneVisitaMedica"_qs, u"COMUNICAZIONE NON PRESENTAZIONE VISITA MEDICA"_qs,
         false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviComunicazioneNonPresentazione(d, *v, 41, ConLogo<OpzioniLettera>(), c);
         },
         u"MLChB_StampaFirmaAutografa"_qs, false, u"firma"_qs},
        {Crea<TF_StampaIncaricoMedico, 0>(), u"F_StampaIncaricoMedico"_qs, u"INCARICO MEDICO"_qs, true,

         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *, records::TR_Azienda *a) {
             // A company document: the writer dereferences the company and ignores the visit,
             // which is null here. The kind is 0, as in the two rows that follow, and the
             // dispatcher test skips that value.
             auto o = ConLogo<OpzioniIncaricoMedico>();
             o.elencoIncarichiAttivita = true;
             EditorDocumento e(d, c);
             return ScriviIncaricoMedico(e, *a, 0, o);
         },
         u"MLChB_StampaIncarichiAttivita"_qs, true, u"elenco_incarichi_attivita"_qs},
        {Crea<TF_StampaComunicazioneMedicoCurante, 0>(), u"F_StampaComunicazioneMedicoCurante"_qs,
         u"COMUNICAZIONE MEDICO CURANTE"_qs, false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviComunicazioneMedicoCurante(d, *v, 0, ConLogo<OpzioniLettera>(), false, c);
         },
         u"MLChB_RicevutaDipendente"_qs, false, u"stampa_ricevuta_lavoratore"_qs},
        {Crea<TF_StampaMaternita, 0>(), u"F_StampaMaternita"_qs, u"MATERNITA"_qs, false,
         [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
             return ScriviMaternita(d, *v, 0, ConLogo<OpzioniLettera>(), c);
         },
         u"MLChB_RisparmioInchiostroNoGrassetto"_qs, false, u"risparmio_inchiostro_no_grassetto"_qs},
    };
    return casi;
}

// Common ground for the tests of this file: company 3, employee 5 of that company and visit 7 of
// that employee, dated 1 March 2025. That date matters to the record's tests, which set the clock
// to 2026.
class FinestreOpzioniStampa : public test::ProvaSuArchivio
{
protected:
    FinestreOpzioniStampa()
    {
        // The root is moved to the test folder before the logo's path is asked for, so the picture
        // is written there. The member inst already exists, since members are built before the
        // constructor's body runs.
        inst.ImpostaRoot(inst.Cartella());
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, 'Officine Sarde');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (5, 3, 'ROSSI ANNA');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (7, 3, 5, 1, '2025-03-01');
)SQL"_qs);
        // A logo of the practice, so that "Stampa logo" shows in the document.
        QImage logo(8, 8, QImage::Format_RGB32);
        logo.fill(Qt::red);
        // Saving an image does not create missing folders, so the path is made first.
        EXPECT_TRUE(QDir().mkpath(QFileInfo(core::GetFileLogo()).absolutePath()));
        EXPECT_TRUE(logo.save(core::GetFileLogo(), "PNG")) << core::GetFileLogo().toStdString();
    }
    // Some tests load practice settings that live outside the fixture. Emptying them here keeps
    // the next test from inheriting them.
    ~FinestreOpzioniStampa() override { test::SvuotaPersonalizzazioni(); }

    // The meaning of the code depends on the case: for a company document it is the company, with
    // visit 0; for the others it is the visit, with company 3. So code 99 asks for a company that
    // is not there in one case and for such a visit in the other.
    std::unique_ptr<TF_StampaOpzioniDocumento> Apri(const Caso &c, int codice)
    {
        auto f = c.crea(db());
        f->SetCodiceAzienda(c.azienda ? codice : 3);
        f->SetCodiceVisita(c.azienda ? 0 : codice);
        f->show();
        return f;
    }
    template<class T> static T *Controllo(QWidget &f, const QString &nome)
    {
        // Finds nothing when either the name or the type does not match. The failure is recorded
        // with EXPECT because ASSERT cannot be used in a function that returns a value, so the
        // caller has to deal with a null pointer.
        T *c = f.findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    QString Riga(const QString &stampa)
    {
        // Gives an empty text when the print has no row yet; the audiometry test uses this to show
        // that merely opening the window stores nothing.
        return t.Scalare(u"SELECT OPZIONI FROM STAMPE_OPZIONI WHERE NOME = '"_qs + stampa + u"'"_qs).toString();
    }
    static QString Voce(const QString &chiave, bool v)
    {
        // For the key logo and false this gives <logo>N</logo>. Since both tags are part of the
        // text, a longer key that merely contains this one cannot match.
        return u'<' + chiave + u'>' + (v ? u'S' : u'N') + u"</"_qs + chiave + u'>';
    }

    // What the writer puts in the window's editor for the visit (or the company) given, as
    // HTML: "&Genera" has handed it the values of the scrittura when its own document is the
    // same. The window's document is read first, as the writer writes over it.
    std::pair<QString, QString> GenerataEScritta(TF_StampaOpzioniDocumento &f, int visita, int azienda,
                                                 const Scrittura &scrittura)
    {
        QTextEdit &editor = *test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs);
        // Has to come before the editor is cleared, or the window's own document would be lost.
        const QString generata = editor.toHtml();
        // The two lists stay in scope until the writer has run, because the pointers to the visit
        // and the company are taken from them.
        records::TRL_Visita visite(db());
        core::TFiltroVisita perVisita;
        perVisita.SetCodice(visita);
        records::TRL_Azienda aziende(db());
        core::TFiltroAzienda perAzienda;
        perAzienda.SetCodice(azienda);
        // Code 0 means no subject: nothing is loaded and the pointer stays null. With a positive
        // code a null pointer means that the load failed, which the checks below report.
        records::TR_Visita *v = visita > 0 && visite.Carica(perVisita, {}, false, true) ? visite.GetCorrente()
                                                                                        : nullptr;
        records::TR_Azienda *a = azienda > 0 && aziende.Carica(perAzienda, true) ? aziende.GetCorrente() : nullptr;
        EXPECT_TRUE(visita == 0 || v) << visita;
        EXPECT_TRUE(azienda == 0 || a) << azienda;
        editor.clear();
        // The second composition gets a context of its own but writes into the same editor's
        // document, so both HTML texts come from one document object and differ only if the
        // content does.
        ContestoComposizione contesto(db());
        const core::Esito esito = scrittura(*editor.document(), contesto, v, a);
        EXPECT_TRUE(esito.ok) << esito.messaggio.toStdString();
        // The window's document comes first, the writer's second; the callers unpack the pair in
        // this order.
        return {generata, editor.toHtml()};
    }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestreOpzioniStampa, GenerateHandsTheWriterTheSubjectAndTheValuesInOrder)
{
    // Each round opens two windows of the same kind: one on a subject that exists, one on a code
    // that does not.
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.nome.toStdString());
        auto f = Apri(c, c.azienda ? 3 : 7);
        EXPECT_EQ(f->objectName(), c.nome);
        EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_Esci"_qs)->isEnabled());
        EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_Genera"_qs)->isEnabled());
        // The export commands start disabled and are checked again after the document has been
        // generated, when they must be enabled.
        EXPECT_FALSE(test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled());
        test::Controllo<QAbstractButton>(*f, u"MLChB_StampaLogo"_qs)->setChecked(true);
        // The base template's own notice comes when the window is shown.
        messaggi.Pulisci();
        f->PSB_GeneraClick();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        const QString testo = test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText();
        // The visit documents name the employee; the company's are the doctor's own.
        EXPECT_TRUE(c.azienda ? !testo.trimmed().isEmpty() : testo.contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive))
            << testo.toStdString();
        // This only shows that a picture got into the document. Its place, and everything around
        // it, is covered by the comparison below.
        EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toHtml().contains(u"<img"_qs)) << "the logo";
        EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_Word"_qs)->isEnabled() && test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled() && test::Controllo<QAbstractButton>(*f, u"PSB_Stampa"_qs)->isEnabled());
        EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->isVisible());
        // The company is loaded for every case, the visit only for visit documents. Each writer in
        // the table uses just the one it needs.
        const auto [generata, scritta] = GenerataEScritta(*f, c.azienda ? 0 : 7, 3, c.scrittura);
        EXPECT_EQ(generata, scritta);
        f->close();

        // A subject that is not there: nothing composed and nothing said.
        auto g = Apri(c, 99);
        // The closed window has stored the logo box as ticked, so this second window opens with it
        // on. The messages are cleared after the window is shown, because showing it may bring a
        // notice that is not under test.
        messaggi.Pulisci();
        g->PSB_GeneraClick();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        EXPECT_TRUE(test::Controllo<QTextEdit>(*g, u"JVRE_Doc"_qs)->toPlainText().isEmpty());
        g->close();
    }

    // Without a company code the self-certification is composed without a company (the
    // logo as stored by the first pass).
    auto f = Apri(Casi().at(1), 0);
    // The row at index 1 is a company document, so the 0 given to Apri becomes the company code
    // and the visit is 0 as well. Something must still be composed.
    f->PSB_GeneraClick();
    EXPECT_FALSE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().isEmpty());
    const auto [generata, scritta] = GenerataEScritta(
        *f, 0, 0, [](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *, records::TR_Azienda *) {
            auto o = ConLogo<OpzioniAutocertificazioneTitoli>();
            o.medicoSpecialista = true;
            EditorDocumento e(d, c);
            // Null is the point here: the same writer receives a company in the table and must
            // cope without one.
            return ScriviAutocertificazioneTitoli(e, 7, o, nullptr);
        });
    EXPECT_EQ(generata, scritta);
    f->close();
}

TEST_F(FinestreOpzioniStampa, TheDesignDefaultsThenTheStoredValues)
{
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.nome.toStdString());
        {
            // The archive has no options yet for this print, so what shows is the design state.
            // The inner block destroys this window before the row is read, so nothing it holds can
            // influence the second one.
            auto f = Apri(c, c.azienda ? 3 : 7);
            auto *casella = Controllo<QAbstractButton>(*f, c.casella);
            ASSERT_NE(casella, nullptr);
            EXPECT_EQ(casella->isChecked(), c.predefinita);
            EXPECT_FALSE(test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->isChecked());
            // Flipping to the opposite of the default makes the next opening conclusive: a window
            // that ignored the row would show the default again.
            casella->setChecked(!c.predefinita);
            f->close();
        }
        const QString riga = Riga(c.stampa);
        EXPECT_TRUE(riga.contains(Voce(c.chiave, !c.predefinita))) << riga.toStdString();
        // The logo box was not touched, yet its key is in the row, so closing writes untouched
        // options as well.
        EXPECT_TRUE(riga.contains(Voce(u"logo"_qs, false))) << riga.toStdString();
        auto f = Apri(c, c.azienda ? 3 : 7);
        // The box is looked up as a QAbstractButton because one row of the table tests a radio
        // button instead of a check box.
        EXPECT_EQ(Controllo<QAbstractButton>(*f, c.casella)->isChecked(), !c.predefinita);
        f->close();
    }
}

TEST_F(FinestreOpzioniStampa, KeysWithoutAControlKeepTheirStoredValue)
{
    {
        // Opened and closed only to make the window write its row, which the test then edits.
        TF_StampaIncaricoMedico f(nullptr, 0, db());
        f.show();
        f.close();
    }
    // The stored text is changed directly because the window has no control for this key. REPLACE
    // leaves the text as it is when it finds no match, so the check that follows makes sure that
    // the edit took place.
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = REPLACE(OPZIONI, '<sede_invece_stab_princ>N', "
             u"'<sede_invece_stab_princ>S') WHERE NOME = 'INCARICO MEDICO'"_qs);
    ASSERT_TRUE(Riga(u"INCARICO MEDICO"_qs).contains(Voce(u"sede_invece_stab_princ"_qs, true)));
    {
        TF_StampaIncaricoMedico f(nullptr, 0, db());
        f.show();
        // Another option is changed so that closing has a real difference to write. The edited key
        // must survive that write: the window has to start from the stored values and not from its
        // defaults.
        f.MLChB_StampaIncarichiAttivita->setChecked(false);
        f.close();
    }
    const QString riga = Riga(u"INCARICO MEDICO"_qs);
    EXPECT_TRUE(riga.contains(Voce(u"sede_invece_stab_princ"_qs, true))) << riga.toStdString();
    EXPECT_TRUE(riga.contains(Voce(u"elenco_incarichi_attivita"_qs, false))) << riga.toStdString();
}

TEST_F(FinestreOpzioniStampa, TheSelfCertificationBoxesStayExclusive)
{
    TF_StampaAutocertificazioneTitoli f(nullptr, 7, db());
    f.show();
    struct Clic {
        core::TML_CheckBox *casella;
        bool specialista;
    };
    // From the design state, with the specialist box on, the four clicks go as follows: the first
    // box turns on and the other off; a second click on it gives the tick back; clicking the
    // specialist box hands it over again; a last click returns it. Clicking a ticked box therefore
    // never leaves both empty.
    for (const Clic &c : {Clic{f.MLChB_MedComp, false}, Clic{f.MLChB_MedComp, true}, Clic{f.MLChB_MedSpec, false},
                          Clic{f.MLChB_MedSpec, true}}) {
        c.casella->click();
        EXPECT_EQ(f.MLChB_MedSpec->isChecked(), c.specialista);
        EXPECT_NE(f.MLChB_MedComp->isChecked(), f.MLChB_MedSpec->isChecked());
    }
    f.close();
}

TEST_F(FinestreOpzioniStampa, TheAudiometryBackgroundBoxIsStoredAtOnce)
{
    TF_StampaAudiometria f(nullptr, 12, db());
    f.show();
    // Showing the window must not write anything. Otherwise the row read after the click would not
    // prove that the click stored it.
    ASSERT_TRUE(Riga(u"AUDIOMETRIA"_qs).isEmpty());
    // Set by code, which emits no clicked signal, and then carried into the row by the click on
    // the other box. Storing at once therefore writes the whole set of options and not just the
    // box clicked.
    f.MLChB_StampaValori->setChecked(true);
    f.MLChB_ImgSfondo->click();
    const QString riga = Riga(u"AUDIOMETRIA"_qs);
    // The background box starts ticked, so the single click turns it off and the row holds N,
    // while the window is still open.
    EXPECT_TRUE(riga.contains(Voce(u"inserisci_immagine_sfondo"_qs, false))) << riga.toStdString();
    EXPECT_TRUE(riga.contains(Voce(u"inserisci_valori"_qs, true))) << riga.toStdString();
    f.close();
}

TEST_F(FinestreOpzioniStampa, TheSpirometryPictureNeedsTheSpirometerProgramOnceARowExists)
{
    struct Apertura {
        bool integrazione;
        bool visibile;
        bool spuntata;
    };
    // First opening without a row: the design state, ticked and stored; then the setting
    // decides whether the group and the stored value show.
    for (const Apertura &a :
         {Apertura{false, true, false}, Apertura{true, true, true}, Apertura{false, false, false}}) {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET GEST_WINSPIROPRO = '"_qs + (a.integrazione ? u"S"_qs : u"N"_qs)
                 + u"'"_qs);
        // Changing the table is not enough: the settings in use are the loaded ones, so they are
        // loaded again before the window is built.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        TF_StampaSpirometria f(nullptr, 11, db());
        f.show();
        EXPECT_EQ(f.MLGB_StampaImmagine->isVisible(), a.visibile);
        EXPECT_EQ(f.MLChB_StampaImmagine->isChecked(), a.spuntata);
        // The group is visible in the first two rounds, so both store a tick; the third leaves the
        // hidden box alone.
        if (a.visibile)
            f.MLChB_StampaImmagine->setChecked(true);
        f.close();
    }
}

TEST_F(FinestreOpzioniStampa, TheDispatcherKindsMakeTheirWindows)
{
    for (const Caso &c : Casi()) {
        // This window is built only to ask for its kind and is destroyed at the end of the
        // statement.
        const int tipo = c.crea(db())->GetTipoDocumento();
        // Windows of kind 0 cannot be told apart by their number, so the dispatcher does not make
        // them; the loop at the end checks that it refuses 0.
        if (tipo == 0)
            continue;
        EXPECT_TRUE(IsStampaOpzioniDocumento(tipo));
        const auto f = CreaStampaOpzioniDocumento(tipo, nullptr);
        // An ASSERT, because the next lines dereference the window.
        ASSERT_NE(f, nullptr) << tipo;
        EXPECT_EQ(f->objectName(), c.nome);
        EXPECT_EQ(f->GetTipoDocumento(), tipo);
    }
    // These four kinds are not in the table, as their windows have fixtures of their own, so the
    // dispatcher is checked for them by number.
    EXPECT_EQ(CreaStampaOpzioniDocumento(2, nullptr)->objectName(), u"F_StampaRelazione"_qs);
    EXPECT_EQ(CreaStampaOpzioniDocumento(3, nullptr)->objectName(), u"F_StampaProtocollo"_qs);
    EXPECT_EQ(CreaStampaOpzioniDocumento(10, nullptr)->objectName(), u"F_StampaCartella"_qs);
    EXPECT_EQ(CreaStampaOpzioniDocumento(9, nullptr)->objectName(), u"F_StampaFrontespizioCartella"_qs);
    // The predicate and the factory have to agree: for a number that is not a print-option window
    // one says false and the other gives null.
    for (const int tipo : {0, 5, 8})
        EXPECT_FALSE(IsStampaOpzioniDocumento(tipo) || CreaStampaOpzioniDocumento(tipo, nullptr)) << tipo;
}

TEST_F(FinestreOpzioniStampa, TheComposerWritesTheDocumentsItHasAWriterFor)
{
    {
        // Here the text itself is checked and not only its equality with the writer's, which would
        // also hold if both compositions lacked the employee.
        TF_StampaDocumentoGenericoDipendente f(nullptr, 1, db());
        f.SetCodiceAzienda(3);
        f.SetCodiceVisita(7);
        f.show();
        messaggi.Pulisci();
        f.PSB_GeneraClick();
        EXPECT_TRUE(test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText().contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive))
            << test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText().toStdString();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        f.close();
    }
    // The company letters reach their writers with the window's own options.
    {
        TF_StampaAutocertificazioneTitoli f(nullptr, 7, db());
        f.SetCodiceAzienda(3);
        f.show();
        // One click moves the tick from the specialist box to this one, so the wording expected
        // below is the one for this box.
        f.MLChB_MedComp->click();
        messaggi.Pulisci();
        f.PSB_GeneraClick();
        const QString testo = test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText();
        EXPECT_TRUE(testo.contains(u"Il sottoscritto Dott."_qs)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(u"ex art. 55 D.Lgs 277/91"_qs)) << testo.toStdString();
        // The two phrases cannot be confused: after the first 5 one has a second 5 and the other a
        // space, so neither contains the other. The pair shows that exactly the chosen wording was
        // written.
        EXPECT_FALSE(testo.contains(u"ex art. 5 D.Lgs 277/91"_qs)) << testo.toStdString();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        f.close();
    }
    for (const bool elenco : {true, false}) {
        TF_StampaIncaricoMedico f(nullptr, 0, db());
        f.SetCodiceAzienda(3);
        f.show();
        // Set explicitly in both rounds, because the second window would otherwise open with the
        // value stored by the first.
        f.MLChB_StampaIncarichiAttivita->setChecked(elenco);
        messaggi.Pulisci();
        f.PSB_GeneraClick();
        const QString testo = test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText();
        EXPECT_TRUE(testo.contains(u"D.Lgs. 81/2008 e successive modifiche"_qs)) << testo.toStdString();
        // The first activity of the writer's own list serves as a sample: it must appear when the
        // box is ticked and be absent when it is not. Taking it from the constant keeps the test
        // in step with the wording.
        EXPECT_EQ(testo.contains(QString::fromUtf16(kIncarichiMedico[0])), elenco) << testo.toStdString();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        f.close();
    }
}

// The exam reports' windows write their visit's record: the spirometry's values, the
// audiometry's thresholds and drawn audiogram, the sampling report on any visit.
TEST_F(FinestreOpzioniStampa, TheComposerWritesTheExamReports)
{
    // The exam modules are registered before any window works on a visit that has exam values.
    records::RegistraModuliEsami();
    // Visit 8 is a spirometry and visit 9 an audiometry. Each exam type needs its row in TABELLE,
    // and the codes 81 and 82 there are the ones the visits refer to. The values are stored as
    // texts with a decimal comma.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9811, 'ESAMI', 81, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (9812, 'ESAMI', 82, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (8, 3, 5, 81, '2025-03-02');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (9, 3, 5, 82, '2025-03-03');
INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FVC_M, M_FVC_T) VALUES (8, 3, '4,37', '4,00');
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1, DS8, DIAGN) VALUES (9, 3, '15', '65', 'Ipoacusia da rumore');
)SQL"_qs);
    struct CasoReferto {
        std::function<std::unique_ptr<TF_StampaOpzioniDocumento>()> crea;
        int visita;
        QStringList attesi;
        bool immagine;
    };
    // The figure 109 is not stored anywhere: it is worked out from the two spirometry values, 4,37
    // over 4,00 being 1.0925, that is 109 per cent. Finding it shows that the report computes and
    // does not only copy.
    const CasoReferto casi[] = {
        {[this] { return std::make_unique<TF_StampaSpirometria>(nullptr, 11, db()); }, 8,
         {u"ROSSI ANNA"_qs, u"4,37"_qs, u"109"_qs}, false},
        {[this] {
             auto f = std::make_unique<TF_StampaAudiometria>(nullptr, 12, db());
             // This box is unticked by design. It is turned on so that the thresholds, among them
             // the 65 expected below, are written as figures.
             f->MLChB_StampaValori->setChecked(true);
             return f;
         },
         9, {u"ROSSI ANNA"_qs, u"65"_qs, u"Ipoacusia da rumore"_qs}, true},
        {[this] { return std::make_unique<TF_VerbalePrelievoLiquidiBiologici>(nullptr, 25, db()); }, 7,
         {u"ROSSI ANNA"_qs}, false},
    };
    for (const CasoReferto &c : casi) {
        auto f = c.crea();
        SCOPED_TRACE(f->objectName().toStdString());
        f->SetCodiceAzienda(3);
        f->SetCodiceVisita(c.visita);
        f->show();
        messaggi.Pulisci();
        f->PSB_GeneraClick();
        const QString testo = test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText();
        for (const QString &atteso : c.attesi)
            EXPECT_TRUE(testo.contains(atteso, Qt::CaseInsensitive)) << atteso.toStdString() << testo.toStdString();
        // No round ticks the logo, so the only picture that can be expected is the drawn
        // audiogram; the other two reports must have none.
        EXPECT_EQ(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toHtml().contains(u"<img"_qs), c.immagine);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        f->close();
    }
}

// Each character typed into the control as its key press.
void Digita(QWidget *campo, const QString &testo)
{
    for (const QChar c : testo) {
        // Qt::Key_0 has the same value as the character 0, so the sum gives the matching key for a
        // digit: for 2 it is Key_2. For a letter the result is just the character's code, and the
        // text passed as the last argument tells the field what was typed.
        QKeyEvent tasto(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
        // sendEvent delivers at once, so the field has dealt with the key when the loop moves on,
        // and the event may live on the stack.
        QApplication::sendEvent(campo, &tasto);
    }
}

// Gives access to the report window's own controls, since this Apri returns the concrete class and
// hides the common one. It clears the messages after the window is shown, so that a test sees only
// those that its own steps cause.
class StampaRelazione : public FinestreOpzioniStampa
{
protected:
    std::unique_ptr<TF_StampaRelazione> Apri(int azienda = 3)
    {
        auto f = std::make_unique<TF_StampaRelazione>(nullptr, 2, db());
        f->SetCodiceAzienda(azienda);
        f->show();
        messaggi.Pulisci();
        return f;
    }
    static void Periodo(TF_StampaRelazione &f, const QString &anno, const QDate &da, const QDate &a)
    {
        // The values are set by code and not typed, so year and dates can stand side by side.
        // Typing a digit into one would set the other aside, as the test on key presses shows.
        f.MLE_AnnoRelazione->setText(anno);
        f.MLDTE_DaDataRelazione->ImpostaData(da);
        f.MLDTE_ADataRelazione->ImpostaData(a);
    }
    // The report of company 3 over the period with the boxes given in the window's order:
    // general data, seniority, fit/unfit, no morbid states, logo, risks, pathologies,
    // dismissed, injuries, active, no-bold, signature, vaccinations.
    static Scrittura Relazione(const QString &caselle, const QDate &da, const QDate &al)
    {
        // The arguments are captured by value because the function object is used after this
        // method has returned.
        return
            [caselle, da, al](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *, records::TR_Azienda *a) {
                OpzioniRelazioneSanitaria o;
                // The order of this array gives each character of the string its meaning, so the
                // two must change together. The string may be shorter, leaving the remaining
                // options at their defaults, but must not have more characters than the array has
                // entries.
                bool *valori[] = {&o.datiGeneraliAzienda,
                                  &o.etaMediaLavorativa,
                                  &o.nominativiDipIdoneita,
                                  &o.noPresenzaStatiMorbosi,
                                  &o.logo,
                                  &o.rischi,
                                  &o.patologie,
                                  &o.repartoLicenziati,
                                  &o.infMalProfAssenza,
                                  &o.nomiDipAttivi,
                                  &o.risparmioInchiostro,
                                  &o.firmaAutografa,
                                  &o.vaccinazioni};
                for (qsizetype i = 0; i < caselle.size(); ++i)
                    *valori[i] = caselle[i] == u'1';
                // The writer requires a list for its warnings. It is dropped here, since only the
                // document is compared.
                QStringList avvertimenti;
                return ScriviRelazioneSanitaria(d, *a, 2, o, da, al, {}, avvertimenti, c);
            };
    }
};

TEST_F(StampaRelazione, TheYearOrThePeriodIsCheckedThenHandedOverWithTheBoxesInOrder)
{
    const QDate oggi(2026, 3, 15);
    // The clock is fixed because the current year is treated differently from a past one. The
    // guard puts it back even when a failed ASSERT leaves the test early.
    core::ImpostaOrologio(QDateTime(oggi, QTime(10, 0)));
    const auto orologio = qScopeGuard([] { core::ImpostaOrologio({}); });
    const QString anno = u"2026"_qs;
    struct CasoPeriodo {
        QString anno;
        QDate da, a;
        QDate dal, al; // the period handed over; none when the window refuses it
    };
    // A four-digit year gives the whole year, 2024 from 1 January to 31 December, but the current
    // year stops at today's date, 15 March 2026. With year 0 the dates count: both are needed and
    // the end may not precede the start, while equal dates are accepted as a period of one day. A
    // two-digit year on its own is refused.
    const CasoPeriodo casi[] = {
        {u"0"_qs, {}, {}, {}, {}},
        {u""_qs, {}, {}, {}, {}},
        {u"0"_qs, {2024, 3, 1}, {2024, 2, 1}, {}, {}},
        {u"0"_qs, {2024, 3, 1}, {}, {}, {}},
        {u"24"_qs, {}, {}, {}, {}},
        {u"2024"_qs, {}, {}, {2024, 1, 1}, {2024, 12, 31}},
        {anno, {}, {}, {2026, 1, 1}, oggi},
        {u"0"_qs, {2024, 2, 1}, {2024, 3, 1}, {2024, 2, 1}, {2024, 3, 1}},
        {u"0"_qs, {2024, 2, 1}, {2024, 2, 1}, {2024, 2, 1}, {2024, 2, 1}},
        // A short year beside valid dates leaves the dates to give the period.
        {u"24"_qs, {2024, 2, 1}, {2024, 3, 1}, {2024, 2, 1}, {2024, 3, 1}},
    };
    for (const CasoPeriodo &c : casi) {
        SCOPED_TRACE((c.anno + u' ' + c.da.toString() + u' ' + c.a.toString()).toStdString());
        auto f = Apri();
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->setChecked(true);
        Periodo(*f, c.anno, c.da, c.a);
        f->PSB_GeneraClick();
        // A row without a resulting period expects the refusal: one message, the export still
        // disabled and the editor still empty.
        if (!c.dal.isValid()) {
            EXPECT_EQ(messaggi.Testi(), QStringList{u"Anno o Periodo Relazione non impostati correttamente."_qs});
            EXPECT_FALSE(test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled());
            EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().isEmpty());
        } else {
            EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
            EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_Word"_qs)->isEnabled() && test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled());
            // The ones stand at positions 3, 5, 6, 8 and 9: fitness names, logo, risks, dismissed
            // department and injuries. That is the design state of the window plus the logo ticked
            // above.
            const auto [generata, scritta] = GenerataEScritta(*f, 0, 3, Relazione(u"0010110110000"_qs, c.dal, c.al));
            EXPECT_EQ(generata, scritta);
        }
        f->close();
    }

    // Every box reaches its own place.
    auto f = Apri();
    Periodo(*f, u"2024"_qs, {}, {});
    // Both spellings of the prefix occur among the object names, so both are tested. Two boxes are
    // left unticked: they have no place in the string of thirteen flags, and with them on the
    // comparison would not be fair.
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>(Qt::FindChildrenRecursively))
        if (b->objectName().startsWith(u"MLChB_"_qs) || b->objectName().startsWith(u"MLCHB_"_qs))
            b->setChecked(b->objectName() != u"MLChB_ComuneEmissioneDottoreStudio"_qs
                          && b->objectName() != u"MLChB_SalvaDocumento"_qs);
    f->PSB_GeneraClick();
    // All thirteen flags are on. This alone would not reveal two options swapped with each other;
    // the mixed string in the loop above helps with that.
    const auto [generata, scritta] = GenerataEScritta(*f, 0, 3,
                                                      Relazione(u"1111111111111"_qs, {2024, 1, 1}, {2024, 12, 31}));
    EXPECT_EQ(generata, scritta);
    f->close();

    // A company that is not there: nothing composed, nothing said.
    auto g = Apri(99);
    Periodo(*g, u"2024"_qs, {}, {});
    // The company code 99 passes the window's own check of the year, so the silence tested here
    // concerns the company that cannot be found and not the period.
    messaggi.Pulisci();
    g->PSB_GeneraClick();
    EXPECT_TRUE(test::Controllo<QTextEdit>(*g, u"JVRE_Doc"_qs)->toPlainText().isEmpty());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    g->close();
}

TEST_F(StampaRelazione, TheWritersWarningsComeInOneMessageWithTheirDetails)
{
    // The report's company with two welders without a hiring date: the seniority asked for
    // warns of each.
    t.Esegui(u"DELETE FROM VISITE; DELETE FROM DIPENDENTI"_qs);
    // The base fixture's visits and employees are removed first, visits before the employees they
    // point to, so that the report's own archive is the only source of people.
    t.Esegui(test::ArchivioRelazione());
    t.Esegui(test::ArchivioRelazioneCompleta());
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_ASS = NULL WHERE COD_DIP IN (14, 15)"_qs);
    for (const bool anzianita : {false, true}) {
        SCOPED_TRACE(anzianita);
        // Each round opens a new window and generates twice in it, so both a repeated composition
        // and a repeated opening are covered.
        for (int volta = 0; volta < 2; ++volta) {
            auto f = Apri(1);
            Periodo(*f, u"2025"_qs, {}, {});
            f->MLChB_StampaEtaMediaLavorativa->setChecked(anzianita);
            f->PSB_GeneraClick();
            f->PSB_GeneraClick();
            // Each composition has a list of its own: the second shows the same lines once.
            if (!anzianita) {
                EXPECT_TRUE(messaggi.Messaggi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
            } else {
                // Two generations give two messages, one each. If the warnings of the first were
                // kept, the second message would list four lines instead of two.
                ASSERT_EQ(messaggi.Messaggi().size(), 2);
                const auto &m = messaggi.Messaggi().back();
                EXPECT_EQ(m.testo, u"Attenzione!!! Sono stati rilevati degli avvertimenti.\nCliccare sul bottone "
                                   u"Dettagli per vederli."_qs);
                EXPECT_EQ(m.tipo, core::TipoMessaggio::Errore);
                const QStringList righe = m.dettagli.split(u'\n');
                ASSERT_EQ(righe.size(), 2) << m.dettagli.toStdString();
                // Each employee must appear in exactly one line; the count of two lines alone
                // would also accept the same one twice.
                EXPECT_TRUE(righe.filter(u"OPERAIO 14 non è stata impostata la DATA ASSUNZIONE"_qs).size() == 1
                            && righe.filter(u"OPERAIO 15 non è stata impostata la DATA ASSUNZIONE"_qs).size() == 1)
                    << m.dettagli.toStdString();
                EXPECT_EQ(messaggi.Messaggi().front().dettagli, m.dettagli);
            }
            // The warnings do not stop the composition: the document is there with and without
            // them.
            EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().contains(u"SALDATORE"_qs));
            // Needed for the count above, which expects only the two messages of the current
            // window.
            messaggi.Pulisci();
            f->close();
        }
    }
}

TEST_F(StampaRelazione, TheYearAndTheStartDateTakeDigitsAndSetEachOtherAside)
{
    auto f = Apri();
    Periodo(*f, u"0"_qs, {2024, 2, 1}, {2024, 3, 1});
    // The whole field is selected so that the first digit typed replaces the 0 instead of standing
    // beside it.
    f->MLE_AnnoRelazione->setFocus();
    f->MLE_AnnoRelazione->selectAll();
    // A letter must do nothing at all: the selected 0 is not overwritten and the dates stay.
    Digita(f->MLE_AnnoRelazione, u"x"_qs);
    EXPECT_EQ(f->MLE_AnnoRelazione->text(), u"0"_qs);
    EXPECT_EQ(f->MLDTE_DaDataRelazione->LeggiData(), QDate(2024, 2, 1));
    // Five digits are typed and four are kept. The first accepted digit makes the year the chosen
    // way of giving the period, so both dates are emptied.
    Digita(f->MLE_AnnoRelazione, u"20245"_qs);
    EXPECT_EQ(f->MLE_AnnoRelazione->text(), u"2024"_qs);
    EXPECT_FALSE(f->MLDTE_DaDataRelazione->LeggiData().isValid());
    EXPECT_FALSE(f->MLDTE_ADataRelazione->LeggiData().isValid());

    f->MLDTE_DaDataRelazione->setFocus();
    Digita(f->MLDTE_DaDataRelazione, u"a"_qs);
    EXPECT_EQ(f->MLE_AnnoRelazione->text(), u"2024"_qs);
    // The opposite direction: a digit in the start date puts the year back to 0, while the letter
    // typed just before leaves it alone.
    Digita(f->MLDTE_DaDataRelazione, u"0"_qs);
    EXPECT_EQ(f->MLE_AnnoRelazione->text(), u"0"_qs);
    f->close();
}

TEST_F(StampaRelazione, TheDesignDefaultsThenTheStoredValuesKeepingTheKeysWithoutAControl)
{
    {
        // No row is stored yet, so these are the design values. Closing the window then writes the
        // row that the next step edits.
        auto f = Apri();
        EXPECT_EQ(f->MLE_AnnoRelazione->text(), u"0"_qs);
        EXPECT_EQ(f->MLDTE_DaDataRelazione->Text(), core::TML_DTEdit::DataVuota);
        EXPECT_TRUE(f->MLChB_StampaNominativiDipIdoneita->isChecked() && f->MLChB_StampaRischi->isChecked()
                    && f->MLCHB_StampaRepartoLicenziati->isChecked() && f->MLChB_InfMalProfAssenza->isChecked());
        EXPECT_FALSE(f->MLChB_StampaDatiGeneraliAzienda->isChecked() || f->MLChB_StampaVaccinazioni->isChecked()
                     || f->MLChB_StampaPatologie->isChecked());
        f->close();
    }
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = REPLACE(OPZIONI, '<stampa_pres_limit>N', "
             u"'<stampa_pres_limit>S') WHERE NOME = 'RELAZIONE'"_qs);
    // The edit works only if the key was written with N, so the test stops here if it was not; the
    // later check would otherwise mean nothing.
    ASSERT_TRUE(Riga(u"RELAZIONE"_qs).contains(Voce(u"stampa_pres_limit"_qs, true)));
    {
        auto f = Apri();
        // Dates are stored with the year at 0, so the last opening can show that they return as
        // they were.
        Periodo(*f, u"0"_qs, {2024, 2, 1}, {2024, 3, 1});
        f->MLChB_StampaRischi->setChecked(false);
        f->MLChB_StampaPatologie->setChecked(true);
        f->close();
    }
    const QString riga = Riga(u"RELAZIONE"_qs);
    // The keys are compared letter by letter as they stand in the row. The first has no control in
    // the window and must survive the rewriting; the others come from boxes changed to the
    // opposite of their design state.
    for (const auto &[chiave, valore] : {std::pair{u"stampa_pres_limit"_qs, true}, std::pair{u"rischi"_qs, false},
                                         std::pair{u"riepoligo_patologie"_qs, true}})
        EXPECT_TRUE(riga.contains(Voce(chiave, valore))) << chiave.toStdString() << ' ' << riga.toStdString();
    auto f = Apri();
    EXPECT_EQ(f->MLE_AnnoRelazione->text(), u"0"_qs);
    EXPECT_EQ(f->MLDTE_DaDataRelazione->LeggiData(), QDate(2024, 2, 1));
    EXPECT_EQ(f->MLDTE_ADataRelazione->LeggiData(), QDate(2024, 3, 1));
    EXPECT_FALSE(f->MLChB_StampaRischi->isChecked());
    EXPECT_TRUE(f->MLChB_StampaPatologie->isChecked());
    f->close();
}

TEST_F(StampaRelazione, TheComposerWritesTheReportOfTheCompany)
{
    auto f = Apri();
    Periodo(*f, u"2025"_qs, {}, {});
    f->MLChB_StampaDatiGeneraliAzienda->setChecked(true);
    f->PSB_GeneraClick();
    EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().contains(u"Officine Sarde"_qs, Qt::CaseInsensitive))
        << test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().toStdString();
    // Messages of other types are allowed here; only an error would mean that the report was not
    // properly composed.
    for (const auto &m : messaggi.Messaggi())
        EXPECT_NE(m.tipo, core::TipoMessaggio::Errore) << m.testo.toStdString() << m.dettagli.toStdString();
    f->close();
}

class StampaProtocollo : public FinestreOpzioniStampa
{
protected:
    StampaProtocollo()
    {
        // Sites 21 and 22 belong to company 3, and they are inserted against the alphabetical
        // order so that sorting shows. Site 23 belongs to company 4 and must not turn up in the
        // list.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (4, 'Altra');
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (21, 'Zona industriale', 'Cagliari', 'CA', 'Via Porto 1', 3);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (22, 'Capannone nord', 'Cagliari', 'CA', 'Via Porto 1', 3);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, IND_STA, COD_AZI)
  VALUES (23, 'Altrove', 'Cagliari', 'CA', 'Via Porto 1', 4);
)SQL"_qs);
        // The clock gives the reference year when the protocol is based on departments, so it has
        // to be fixed for the expected documents to hold.
        core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    }
    ~StampaProtocollo() override { core::ImpostaOrologio({}); }

    std::unique_ptr<TF_StampaProtocollo> Apri()
    {
        auto f = std::make_unique<TF_StampaProtocollo>(nullptr, 3, db());
        f->SetCodiceAzienda(3);
        f->show();
        messaggi.Pulisci();
        return f;
    }
    // The protocol of company 3 for the site and the period with the boxes given in the
    // window's order: basis (last visit, visits, departments), comune, logo, premise,
    // no-bold, activities, signature, year in heading; then the reference year and
    // responsibilities, reminder, no dismissed department.
    static Scrittura Protocollo(int stabilimento, const QDate &da, const QDate &al, const QString &caselle, int anno,
                                const QString &altre)
    {
        return [=](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *, records::TR_Azienda *a) {
            OpzioniProtocollo o;
            o.stabilimento = stabilimento;
            o.da = da;
            o.a = al;
            // The string passed as caselle follows the order of this array, ten entries beginning
            // with the three bases. The second array does the same for the three options in altre.
            // Neither string may be longer than its array.
            bool *valori[] = {&o.baseUltimaVisita,     &o.baseVisiteEffettuate,
                              &o.baseReparti,          &o.comuneEmissioneDottoreStudio,
                              &o.stampaLogo,           &o.premessaSopralluogo,
                              &o.risparmioInchiostro,  &o.attivitaAzienda,
                              &o.stampaFirmaAutografa, &o.annoIntestazione};
            for (qsizetype i = 0; i < caselle.size(); ++i)
                *valori[i] = caselle[i] == u'1';
            o.annoRiferimento = anno;
            bool *ultime[] = {&o.responsabilitaAzienda, &o.promemoriaFineRapporto, &o.nonStampareRepartoLicenziati};
            for (qsizetype i = 0; i < altre.size(); ++i)
                *ultime[i] = altre[i] == u'1';
            return ScriviProtocolloSanitario(d, *a, 3, o, c);
        };
    }
};

TEST_F(StampaProtocollo, TheBasisDecidesWhetherAPeriodIsNeededAndTheReferenceYear)
{
    struct CasoProtocollo {
        int base; // 0 departments, 1 visits in the period, 2 last visit
        QString anno;
        QDate da, a;
        QDate dal, al;   // the period handed over
        QString basi;    // the basis handed over; empty when refused
        int riferimento; // the reference year
    };
    // The departments need no period and take the year of the clock, 2026, even when 2024 is
    // typed. The other bases need a year or valid dates, and their reference year is that of the
    // start: from February 2023 to March 2024 gives 2023. Unlike the report, the current year is
    // handed over whole, up to 31 December.
    const CasoProtocollo casi[] = {
        {1, u"0"_qs, {}, {}, {}, {}, {}, 0},
        {2, u""_qs, {}, {}, {}, {}, {}, 0},
        {1, u"0"_qs, {2024, 3, 1}, {2024, 2, 1}, {}, {}, {}, 0},
        {1, u"24"_qs, {}, {}, {}, {}, {}, 0},
        {0, u"0"_qs, {}, {}, {}, {}, u"001"_qs, 2026},
        {0, u"2024"_qs, {}, {}, {2024, 1, 1}, {2024, 12, 31}, u"001"_qs, 2026},
        {1, u"2024"_qs, {}, {}, {2024, 1, 1}, {2024, 12, 31}, u"010"_qs, 2024},
        {2, u"2026"_qs, {}, {}, {2026, 1, 1}, {2026, 12, 31}, u"100"_qs, 2026},
        {1, u"0"_qs, {2023, 2, 1}, {2024, 3, 1}, {2023, 2, 1}, {2024, 3, 1}, u"010"_qs, 2023},
    };
    for (const CasoProtocollo &c : casi) {
        SCOPED_TRACE((QString::number(c.base) + u' ' + c.anno + u' ' + c.da.toString()).toStdString());
        auto f = Apri();
        // The positions follow the base field of the cases: 0 departments, 1 visits in the period,
        // 2 last visit.
        core::TML_RadioButton *basi[] = {f->MLRB_ByPrgSrvSanReparti, f->MLRB_ByVisiteEffettuateNelPeriodo,
                                         f->MLRB_ByPrgSrvSanUltimaVisita};
        basi[c.base]->click();
        // The period group is shown only for the bases that use it.
        EXPECT_EQ(f->MLGB_Periodo->isVisible(), c.base != 0);
        // The fields are filled by code even when their group is hidden, which is how the case of
        // the departments with a year comes about.
        f->MLE_AnnoProtocollo->setText(c.anno);
        f->MLDTE_DaDataProtocollo->ImpostaData(c.da);
        f->MLDTE_ADataProtocollo->ImpostaData(c.a);
        f->PSB_GeneraClick();
        if (c.basi.isEmpty()) {
            EXPECT_EQ(messaggi.Testi(), QStringList{u"Anno o Periodo Protocollo non impostati correttamente."_qs});
            EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().isEmpty());
            EXPECT_FALSE(test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled());
        } else {
            EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled());
            // The three characters of the basis are followed by seven zeros, since no box is
            // ticked by design, which makes the ten that the helper expects. Site 0 means that
            // none was chosen.
            const auto [generata, scritta] = GenerataEScritta(
                *f, 0, 3, Protocollo(0, c.dal, c.al, c.basi + u"0000000"_qs, c.riferimento, u"000"_qs));
            EXPECT_EQ(generata, scritta);
        }
        f->close();
    }
}

TEST_F(StampaProtocollo, TheSiteListAndEveryBoxReachTheComposer)
{
    auto f = Apri();
    QStringList voci;
    for (int k = 0; k < f->MLCB_Stabilimento->count(); ++k)
        voci << f->MLCB_Stabilimento->itemText(k);
    // A blank entry comes first, then the two sites of this company in alphabetical order and not
    // in the order of their codes. Index 2 is therefore site 21, the code handed to the writer
    // below.
    EXPECT_EQ(voci, (QStringList{QString(), u"Capannone nord"_qs, u"Zona industriale"_qs}));
    f->MLCB_Stabilimento->setCurrentIndex(2);
    f->MLE_AnnoProtocollo->setText(u"2025"_qs);
    // Only check boxes are ticked. The radio buttons have another prefix, so the basis stays at
    // its default, the visits in the period, which explains the 010 at the start of the expected
    // string.
    for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
        if (b->objectName().startsWith(u"MLChB_"_qs) || b->objectName().startsWith(u"MLCHB_"_qs))
            b->setChecked(b->objectName() != u"MLChB_SalvaDocumento"_qs);
    f->PSB_GeneraClick();
    const auto [generata, scritta] = GenerataEScritta(
        *f, 0, 3, Protocollo(21, {2025, 1, 1}, {2025, 12, 31}, u"0101111111"_qs, 2025, u"111"_qs));
    EXPECT_EQ(generata, scritta);
    f->close();
}

TEST_F(StampaProtocollo, TheComposerWritesTheProtocolOfTheCompany)
{
    // A job reaches the protocol through its department: job 83 is tied to department 31, which
    // belongs to site 21 of company 3.
    t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9830, 'MANSIONI', 83, 'SALDATORE', 'S');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (31, 'Carpenteria', 3, 21);
INSERT INTO REP_MANSIONI (COD_REP, COD_MAN, COD_AZI) VALUES (31, 83, 3);
)SQL"_qs);
    auto f = Apri();
    f->MLRB_ByPrgSrvSanReparti->click();
    f->MLE_AnnoProtocollo->setText(u"2026"_qs);
    f->PSB_GeneraClick();
    const QString testo = test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText();
    // The texts are compared exactly, including the two spaces before the year's phrase, so a
    // change in the writer's spacing would show here.
    for (const QString &atteso : {u"Officine Sarde"_qs, u"REPARTO: Carpenteria"_qs, u"MANSIONE: SALDATORE"_qs,
                                  u"relativi  all'anno 2026"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << testo.toStdString();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    f->close();
}

TEST_F(StampaProtocollo, LeavingADateThatHoldsOneSetsTheYearAside)
{
    auto f = Apri();
    f->MLE_AnnoProtocollo->setText(u"2025"_qs);
    // The signal for leaving the field is emitted by hand. The start date is empty, so the year
    // has to stay; only a field that holds a date sets it aside, as the end date does next.
    emit f->MLDTE_DaDataProtocollo->Uscita();
    EXPECT_EQ(f->MLE_AnnoProtocollo->text(), u"2025"_qs);
    f->MLDTE_ADataProtocollo->ImpostaData({2025, 6, 30});
    emit f->MLDTE_ADataProtocollo->Uscita();
    EXPECT_EQ(f->MLE_AnnoProtocollo->text(), u"0"_qs);
    Digita(f->MLE_AnnoProtocollo, u"x"_qs);
    EXPECT_EQ(f->MLE_AnnoProtocollo->text(), u"0"_qs);
    f->close();
}

TEST_F(StampaProtocollo, TheStoredBasisComesBackAndTheKeysWithoutAControlStay)
{
    {
        auto f = Apri();
        // The default basis, which matters for the rest: choosing the departments below is a real
        // change that the row has to show.
        EXPECT_TRUE(f->MLRB_ByVisiteEffettuateNelPeriodo->isChecked());
        EXPECT_EQ(f->MLE_AnnoProtocollo->text(), u"0"_qs);
        f->close();
    }
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = REPLACE(OPZIONI, '<non_stampare_nr_dip_vicino_mansione>N', "
             u"'<non_stampare_nr_dip_vicino_mansione>S') WHERE NOME = 'PROTOCOLLO'"_qs);
    ASSERT_TRUE(Riga(u"PROTOCOLLO"_qs).contains(Voce(u"non_stampare_nr_dip_vicino_mansione"_qs, true)));
    {
        auto f = Apri();
        f->MLRB_ByPrgSrvSanReparti->click();
        f->MLChB_StampaAnnoIntestazione->setChecked(true);
        f->close();
    }
    const QString riga = Riga(u"PROTOCOLLO"_qs);
    // Each basis has a key of its own, so after the change the new one must read S and the former
    // one N; otherwise two bases would come back together. The first key has no control and must
    // keep its edited value.
    for (const auto &[chiave, valore] :
         {std::pair{u"non_stampare_nr_dip_vicino_mansione"_qs, true}, std::pair{u"base_pss_reparti"_qs, true},
          std::pair{u"base_visite_effettuate"_qs, false}, std::pair{u"stampa_anno_intestazione_protocollo"_qs, true}})
        EXPECT_TRUE(riga.contains(Voce(chiave, valore))) << chiave.toStdString() << ' ' << riga.toStdString();
    auto f = Apri();
    EXPECT_TRUE(f->MLRB_ByPrgSrvSanReparti->isChecked());
    // Loading a stored basis has to run the same rule as clicking it, or the group would stay
    // visible for the departments.
    EXPECT_FALSE(f->MLGB_Periodo->isVisible());
    EXPECT_TRUE(f->MLChB_StampaAnnoIntestazione->isChecked());
    f->close();
}

class StampaCartella : public FinestreOpzioniStampa
{
protected:
    // The clock stands in 2026 while visit 7 is from 2025, so the year proposed from the visit
    // differs from the current one. The tests on the year's question depend on this.
    StampaCartella() { core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0))); }
    ~StampaCartella() override { core::ImpostaOrologio({}); }

    std::unique_ptr<TF_StampaCartella> Apri(int visita = 7)
    {
        auto f = std::make_unique<TF_StampaCartella>(nullptr, 10, db());
        f->SetCodiceAzienda(3);
        f->SetCodiceVisita(visita);
        f->show();
        messaggi.Pulisci();
        return f;
    }
    static QString Periodo(TF_StampaCartella &f)
    {
        // Joins year, start and end with bars, as in 2025|2025-01-01|2025-12-31. An invalid date
        // gives an empty part, so a window without a visit reads 0 followed by two bars.
        return f.MLE_AnnoCartella->text() + u'|' + f.MLDTE_DaDataAccInt->LeggiData().toString(Qt::ISODate) + u'|'
            + f.MLDTE_ADataAccInt->LeggiData().toString(Qt::ISODate);
    }
};

// The question put when the year to print differs from the year of the clock.
const QString kDomandaAnno =
    u"ATTENZIONE!!! L'Anno di Stampa è diverso da quello attuale.\nSi desidera continuare ugualmente?"_qs;

TEST_F(StampaCartella, TheVisitsYearUnlessTheStoredRowHoldsOne)
{
    struct CasoAnno {
        QString riga; // the stored year and dates, none for no row
        int visita;
        QString periodo;
    };
    // Without a row the visit's year gives the year and both dates; without a visit either, all
    // stay empty and the year is 0. A stored year wins over the visit's, with the stored start
    // date beside it. A stored 0 counts as no year, so the visit's is used again.
    const CasoAnno casi[] = {
        {{}, 7, u"2025|2025-01-01|2025-12-31"_qs},
        {{}, 0, u"0||"_qs},
        {u"<anno_in_stampa>2020</anno_in_stampa><data_inizio_accertamenti_integrativi>2020-02-01"
         "</data_inizio_accertamenti_integrativi>"_qs,
         7, u"2020|2020-02-01|2025-12-31"_qs},
        {u"<anno_in_stampa>0</anno_in_stampa>"_qs, 7, u"2025|2025-01-01|2025-12-31"_qs},
    };
    for (const CasoAnno &c : casi) {
        SCOPED_TRACE(c.riga.toStdString());
        t.Esegui(u"DELETE FROM STAMPE_OPZIONI"_qs);
        if (!c.riga.isEmpty()) {
            // Opening and closing a window produces a complete row, into which the test then puts
            // its own values. A row with only the keys under test would leave the others
            // undefined.
            auto f = Apri();
            f->close();
            // Only the keys under test change in the row the window wrote.
            QString riga = Riga(u"CARTELLA"_qs);
            for (const QString &chiave : {u"anno_in_stampa"_qs, u"data_inizio_accertamenti_integrativi"_qs}) {
                const qsizetype da = c.riga.indexOf(u'<' + chiave + u'>');
                if (da < 0)
                    continue;
                const QString fine = u"</"_qs + chiave + u'>';
                // Cuts one element out of the case's text, from its opening tag to the end of its
                // closing tag. For the year 0 case the opening tag takes 16 characters, the value
                // 1 and the closing tag 17, so 34 are copied.
                const QString nuova = c.riga.mid(da, c.riga.indexOf(fine, da) + fine.size() - da);
                const qsizetype vecchia = riga.indexOf(u'<' + chiave + u'>');
                ASSERT_GE(vecchia, 0) << riga.toStdString();
                // Replaces the whole element, tags included, so the new value may be longer or
                // shorter than the old one.
                riga.replace(vecchia, riga.indexOf(fine, vecchia) + fine.size() - vecchia, nuova);
            }
            t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = '"_qs + riga + u"' WHERE NOME = 'CARTELLA'"_qs);
        }
        auto f = Apri(c.visita);
        EXPECT_EQ(Periodo(*f), c.periodo);
        // Ends the dialog without confirming. Whatever it stores does no harm, as the next round
        // starts by deleting the rows.
        f->done(0);
    }
}

TEST_F(StampaCartella, TheDependentBoxesFollowTheirMasters)
{
    auto f = Apri();
    auto *stabilimento = f->MLChB_StampaDatiStabilimento;
    const QList<core::TML_CheckBox *> idoneita{f->MLChB_Ricorso, f->MLChB_Privacy, f->MLChB_DichResponsabilita,
                                               f->MLCHB_StampaPromVisFinRap};
    EXPECT_FALSE(stabilimento->isEnabled() || stabilimento->isChecked());
    f->MLChB_CartellaInBustaConFinestrella->click();
    EXPECT_TRUE(stabilimento->isEnabled());
    // Ticked so that switching the master off has something to clear: the box must end both
    // disabled and unticked.
    stabilimento->click();
    f->MLChB_CartellaInBustaConFinestrella->click();
    EXPECT_FALSE(stabilimento->isEnabled() || stabilimento->isChecked());

    for (core::TML_CheckBox *c : idoneita)
        EXPECT_TRUE(c->isEnabled() && c->isChecked()) << c->objectName().toStdString();
    f->MLChB_StampaDatiIdoneita->click();
    for (core::TML_CheckBox *c : idoneita)
        EXPECT_FALSE(c->isEnabled() || c->isChecked()) << c->objectName().toStdString();
    f->MLChB_StampaDatiIdoneita->click();
    // Switching the fitness data on again enables the four boxes but does not bring back their
    // ticks, which were lost when they were disabled.
    for (core::TML_CheckBox *c : idoneita)
        EXPECT_TRUE(c->isEnabled() && !c->isChecked()) << c->objectName().toStdString();

    // The stored options run the rules: fitness data off keeps the four disabled, the
    // envelope on enables the site's data.
    f->MLChB_StampaDatiIdoneita->click();
    f->MLChB_CartellaInBustaConFinestrella->click();
    stabilimento->click();
    f->close();
    // The new window gets its state only from the row, so it shows whether loading applies the
    // rules: a box could come back unticked and still be wrongly enabled.
    auto g = Apri();
    for (core::TML_CheckBox *c : {g->MLChB_Ricorso, g->MLChB_Privacy, g->MLChB_DichResponsabilita,
                                  g->MLCHB_StampaPromVisFinRap})
        EXPECT_FALSE(c->isEnabled() || c->isChecked()) << c->objectName().toStdString();
    EXPECT_TRUE(g->MLChB_StampaDatiStabilimento->isEnabled() && g->MLChB_StampaDatiStabilimento->isChecked());
    g->close();
}

// The record's writer gives no warnings of its own (its programme section lists every exam),
// so none is shown after it; a failure is told.
TEST_F(StampaCartella, AnotherYearIsAskedAboutAndAFailureIsTold)
{
    struct CasoGenera {
        QString anno;
        int risposta;
        bool fallisce; // the visit's employee is not in the archive
        bool domanda;
        bool composta;
    };
    // The year 2025 differs from the clock's 2026 and is asked about: No leaves the editor alone,
    // Yes composes. The year 2026 is not asked about, and the prepared No proves it, since the
    // document is composed all the same. In the last case the writer fails, yet the editor's
    // former text is gone, so it counts as composed.
    const CasoGenera casi[] = {
        {u"2025"_qs, core::mbNo, false, true, false},
        {u"2025"_qs, core::mbSi, false, true, true},
        {u"2026"_qs, core::mbNo, false, false, true},
        {u"2026"_qs, core::mbNo, true, false, true},
    };
    // A periodic visit has a record.
    t.Esegui(u"UPDATE VISITE SET TIP_VIS = 2 WHERE COD_VIS = 7"_qs);
    for (const CasoGenera &c : casi) {
        SCOPED_TRACE((c.anno + u' ' + QString::number(c.risposta)).toStdString());
        // Written in every round, so that a visit changed by a failing case would not affect
        // another one.
        t.Esegui(u"UPDATE VISITE SET COD_DIP = %1 WHERE COD_VIS = 7"_qs.arg(c.fallisce ? 999 : 5));
        auto f = Apri();
        f->MLE_AnnoCartella->setText(c.anno);
        // A marker text, by which an untouched editor can be told from one that was emptied or
        // written over.
        test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->setPlainText(u"prima"_qs);
        // The answer has to be set before generating, because the question comes up inside that
        // call.
        messaggi.ImpostaRisposta(c.risposta);
        f->PSB_GeneraClick();
        // The output commands come first, whatever the answer; a declined year leaves the
        // editor as it was.
        EXPECT_TRUE(test::Controllo<QAbstractButton>(*f, u"PSB_PDF"_qs)->isEnabled());
        const QString testo = test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText();
        EXPECT_EQ(testo == u"prima"_qs, !c.composta) << testo.toStdString();
        EXPECT_EQ(testo.contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive), c.composta && !c.fallisce)
            << testo.toStdString();
        // The list is built in the order in which the messages must come: the question first, then
        // the failure of the writer.
        QStringList attesi;
        if (c.domanda)
            attesi << kDomandaAnno;
        if (c.fallisce)
            attesi << u"Dipendente o azienda della visita 7 non trovati."_qs;
        EXPECT_EQ(messaggi.Testi(), attesi);
        f->close();
    }
}

TEST_F(StampaCartella, TheValuesReachTheComposerInOrderWithThePracticesRules)
{
    t.Esegui(u"UPDATE VISITE SET TIP_VIS = 2 WHERE COD_VIS = 7"_qs);
    for (const bool rsm : {false, true}) {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = '"_qs + (rsm ? u"S"_qs : u"N"_qs) + u"'"_qs);
        // The table is changed first and the settings are loaded from it before the window opens,
        // so that the window sees the new value.
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        auto f = Apri();
        f->MLE_AnnoCartella->setText(u"2026"_qs);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->setChecked(true);
        f->PSB_GeneraClick();
        EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive));
        const auto [generata, scritta] = GenerataEScritta(
            *f, 7, 0, [rsm](QTextDocument &d, ContestoComposizione &c, records::TR_Visita *v, records::TR_Azienda *) {
                // The design defaults but the logo, and the practice's San Marino rules.
                OpzioniCartella o;
                // The year is set to 2026 while the dates remain those of the visit's year, since
                // setting the text by code does not move them. The writer must receive both as
                // they stand in the window.
                o.annoCartella = u"2026"_qs;
                o.daDataAccertamenti = {2025, 1, 1};
                o.aDataAccertamenti = {2025, 12, 31};
                // These options are on in the window, all by design but the logo, which the test
                // ticks. The comparison fails if the window's defaults change without this list.
                for (bool *x : {&o.stampaPresaVisione, &o.stampaDatiIdoneita, &o.stampaTrasmissioneIdoneita,
                                &o.dataOdierna, &o.stampaLogo, &o.inserisciRicorso, &o.inserisciPrivacy,
                                &o.inserisciDichiarazioni, &o.inserisciPromemoriaFineRapporto})
                    *x = true;
                // This value has no box in the test: the window must take it from the practice
                // settings, which is why both states are tried.
                o.normativaSanMarino = rsm;
                QStringList avvertimenti;
                return ScriviCartella(d, *v, 10, o, avvertimenti, c);
            });
        EXPECT_EQ(generata, scritta);
        f->close();
    }
}

TEST_F(StampaCartella, TheOptionDialogConfirmsAndTheHiddenKeysStay)
{
    {
        // Makes the window write its first row, so that the next statement has a key to change.
        auto f = Apri();
        f->close();
    }
    t.Esegui(u"UPDATE STAMPE_OPZIONI SET OPZIONI = REPLACE(OPZIONI, '<stampa_dati_fumo_alcol_visita_periodica>N', "
             u"'<stampa_dati_fumo_alcol_visita_periodica>S') WHERE NOME = 'CARTELLA'"_qs);
    auto f = Apri(0);
    EXPECT_FALSE(f->PSB_Conferma->isVisible());
    EXPECT_EQ(f->PSB_Conferma->text(), u"&Conferma"_qs);
    f->MLChB_StampaNoteVisita->setChecked(true);
    // The button is hidden in the normal window. The test shows it itself, as it opens the window
    // without the function that lays it out as an option dialog.
    f->PSB_Conferma->show();
    f->PSB_Conferma->click();
    // Confirming both accepts the dialog and stores the options, and the edited key that has no
    // control must come through unchanged.
    EXPECT_EQ(f->result(), int(QDialog::Accepted));
    const QString riga = Riga(u"CARTELLA"_qs);
    for (const auto &[chiave, valore] : {std::pair{u"stampa_dati_fumo_alcol_visita_periodica"_qs, true},
                                         std::pair{u"stampa_note_visita"_qs, true}})
        EXPECT_TRUE(riga.contains(Voce(chiave, valore))) << chiave.toStdString() << ' ' << riga.toStdString();
}

// The window laid out as an option dialog: its options and "&Conferma" only.
void ControllaDialogoOpzioni(core::TF_NewEditorRTF &f)
{
    // The function takes the common base class and finds the controls by name, so the record, the
    // front page and the certificate can share these checks.
    EXPECT_EQ(f.width(), 354);
    // The casts bring all entries to one pointer type, without which the type of the braced list
    // could not be deduced.
    for (QWidget *w : {test::Controllo<QWidget>(f, u"P_Editor"_qs), test::Controllo<QWidget>(f, u"P_ToolBar"_qs), static_cast<QWidget *>(test::Controllo<QToolButton>(f, u"PSB_Genera"_qs)),
                       static_cast<QWidget *>(test::Controllo<QAbstractButton>(f, u"PSB_Word"_qs)), static_cast<QWidget *>(test::Controllo<QToolButton>(f, u"PSB_PDF"_qs)),
                       static_cast<QWidget *>(test::Controllo<QAbstractButton>(f, u"PSB_Esci"_qs))})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(f.findChild<QToolButton *>(u"PSB_Conferma"_qs)->isVisible());
    EXPECT_TRUE(test::Controllo<QWidget>(f, u"P_Options"_qs)->isVisible());
}

TEST_F(StampaCartella, AsACompanysOptionDialogItGivesItsValuesOnlyWhenConfirmedAndStoresThemEitherWay)
{
    QStringList periodi;
    bool conferma = true;
    // The hook serves both openings. It captures the flag by reference, so changing conferma
    // between the two calls changes how the next dialog is closed.
    const auto risposte = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<TF_StampaCartella *>(w);
        // A dialog that is not yet shown is left for a later call, because the checks on visible
        // controls would fail too early.
        if (!f || !f->isVisible())
            return;
        ControllaDialogoOpzioni(*f);
        periodi << Periodo(*f);
        f->MLE_AnnoCartella->setText(u"2024"_qs);
        f->MLDTE_DaDataAccInt->ImpostaData(QDate(2024, 2, 1));
        // The box follows the flag on purpose: the first run stores it ticked, so the unticked
        // value found at the end can only come from the cancelled run.
        f->MLChB_StampaNoteVisita->setChecked(conferma);
        if (conferma)
            f->PSB_Conferma->click();
        else
            f->reject();
    });
    OpzioniCartella o;
    // A text that the confirmed dialog must overwrite; still finding it afterwards would mean that
    // the options were not handed back.
    o.annoCartella = u"invariato"_qs;
    // No visit and no stored row: year "0" and no dates.
    ASSERT_TRUE(ChiediOpzioniCartelleMultiple(3, o, nullptr, db()));
    EXPECT_EQ(o.annoCartella, u"2024"_qs);
    EXPECT_EQ(o.daDataAccertamenti, QDate(2024, 2, 1));
    EXPECT_TRUE(o.stampaNote);
    EXPECT_TRUE(o.stampaDatiIdoneita); // a default
    conferma = false;
    // Emptied again so that any value found after cancelling would have to come from the dialog.
    o = {};
    EXPECT_FALSE(ChiediOpzioniCartelleMultiple(3, o, nullptr, db()));
    EXPECT_TRUE(o.annoCartella.isEmpty());
    // The first opening finds no visit and no row. The second shows the year and the start date
    // stored by the first, with the end still empty.
    EXPECT_EQ(periodi, (QStringList{u"0||"_qs, u"2024|2024-02-01|"_qs}));
    EXPECT_TRUE(Riga(u"CARTELLA"_qs).contains(Voce(u"stampa_note_visita"_qs, false)));
}

class StampaFrontespizioCartella : public FinestreOpzioniStampa
{
protected:
    // Opens the front page for company 3 and, unless told otherwise, visit 7. Visit 0 is used
    // where the window serves only to choose options.
    std::unique_ptr<TF_StampaFrontespizioCartella> Apri(int visita = 7)
    {
        auto f = std::make_unique<TF_StampaFrontespizioCartella>(nullptr, 9, db());
        f->SetCodiceAzienda(3);
        f->SetCodiceVisita(visita);
        f->show();
        messaggi.Pulisci();
        return f;
    }
};

TEST_F(StampaFrontespizioCartella, TheInstitutionTextAndTheValuesReachTheComposerInOrder)
{
    struct CasoIstituzione {
        int voce;
        QString altri;
        QString testo;
    };
    // The typed reason counts only with the third entry, where it follows a fixed beginning:
    // smarrimento gives altri motivi - smarrimento. Left empty, the beginning stays with its dash
    // and space. With the first entry the text typed is ignored.
    const CasoIstituzione casi[] = {
        {0, u"ignorato"_qs, u"prima istituzione"_qs},
        {1, {}, u"esaurimento del documento precedente"_qs},
        {2, {}, u"altri motivi - "_qs},
        {2, u"smarrimento"_qs, u"altri motivi - smarrimento"_qs},
    };
    for (const CasoIstituzione &c : casi) {
        SCOPED_TRACE(c.testo.toStdString());
        auto f = Apri();
        // This holds in each round although the earlier ones closed with other entries chosen, so
        // the entry is not among the stored options.
        EXPECT_TRUE(f->RG_IstituzioneCartellaItems.front()->isChecked());
        f->RG_IstituzioneCartellaItems.at(c.voce)->click();
        f->E_AltriMotiviCartella->setText(c.altri);
        test::Controllo<core::TML_CheckBox>(*f, u"MLChB_StampaLogo"_qs)->setChecked(true);
        f->RB_DataStampaOdierna->click();
        f->PSB_GeneraClick();
        EXPECT_TRUE(test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText().contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive));
        // Only the visit is loaded, company 0 giving a null pointer, which this writer does not
        // use.
        const auto [generata, scritta] = GenerataEScritta(
            *f, 7, 0,
            [&c](QTextDocument &d, ContestoComposizione &contesto, records::TR_Visita *v, records::TR_Azienda *) {
                // The logo and today's date as the print date, the rest as designed.
                OpzioniFrontespizioCartella o;
                // The text is given to the writer already complete: the window puts it together
                // from the chosen entry and the typed reason.
                o.motivoIstituzione = c.testo;
                o.logo = true;
                o.dataStampaOdierna = true;
                return ScriviFrontespizioCartella(d, *v, 9, o, contesto);
            });
        EXPECT_EQ(generata, scritta);
        f->close();
    }
}

TEST_F(StampaFrontespizioCartella, TheAsbestosBoxOnlyUnderSanMarinoRulesAndThePrintDateAsStored)
{
    for (const bool rsm : {false, true}) {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET IS_RSM = '"_qs + (rsm ? u"S"_qs : u"N"_qs) + u"'"_qs);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        auto f = Apri();
        // The box depends on the loaded settings and not on the stored options, so the settings
        // are set again before each window is built.
        EXPECT_EQ(f->MLChB_DipSogRisAmianto->isVisible(), rsm);
        f->close();
    }
    {
        // No print date chosen is a state of its own, stored as such.
        auto f = Apri();
        // A third state besides the two buttons, so neither may be preselected and the row needs a
        // key for each.
        EXPECT_FALSE(f->RB_DataStampaDataVisita->isChecked() || f->RB_DataStampaOdierna->isChecked());
        f->RB_DataStampaDataVisita->click();
        // The loop has ended with the San Marino rules on, so the box is visible in this window.
        f->MLChB_DipSogRisAmianto->setChecked(true);
        f->close();
    }
    const QString riga = Riga(u"FRONTESPIZIO CARTELLA"_qs);
    for (const auto &[chiave, valore] :
         {std::pair{u"data_stampa_uguale_data_visita"_qs, true}, std::pair{u"data_stampa_odierna"_qs, false},
          std::pair{u"dipendente_soggetto_rischio_amianto"_qs, true}})
        EXPECT_TRUE(riga.contains(Voce(chiave, valore))) << chiave.toStdString() << ' ' << riga.toStdString();
    auto f = Apri();
    // Both buttons are checked, as two separate keys could otherwise bring back a contradictory
    // state.
    EXPECT_TRUE(f->RB_DataStampaDataVisita->isChecked());
    EXPECT_FALSE(f->RB_DataStampaOdierna->isChecked());
    f->close();
}

TEST_F(StampaFrontespizioCartella, TheOptionDialogConfirmsAndCancellingStillStores)
{
    {
        auto f = Apri(0);
        EXPECT_FALSE(f->PSB_Conferma->isVisible());
        f->MLChB_FirmaDatoreSostituita->setChecked(true);
        f->PSB_Conferma->show();
        f->PSB_Conferma->click();
        EXPECT_EQ(f->result(), int(QDialog::Accepted));
    }
    EXPECT_TRUE(Riga(u"FRONTESPIZIO CARTELLA"_qs).contains(Voce(u"firma_dottore_sostituita_attestazione"_qs, true)));
    {
        auto f = Apri(0);
        EXPECT_TRUE(f->MLChB_FirmaDatoreSostituita->isChecked());
        f->MLChB_FirmaDatoreSostituita->setChecked(false);
        // Rejecting discards the dialog's result but not the options: the box unticked just before
        // must be N in the row, where the confirmed run had left S.
        f->reject();
        EXPECT_EQ(f->result(), int(QDialog::Rejected));
    }
    EXPECT_TRUE(Riga(u"FRONTESPIZIO CARTELLA"_qs).contains(Voce(u"firma_dottore_sostituita_attestazione"_qs, false)));
}

TEST_F(StampaFrontespizioCartella, AsACompanysOptionDialogItGivesTheInstitutionTextOnlyWhenConfirmed)
{
    bool conferma = true;
    // The same hook works both openings. The first is confirmed with the box ticked, the second
    // closed with it unticked, so the row at the end tells which of the two wrote last.
    const auto risposte = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<TF_StampaFrontespizioCartella *>(w);
        if (!f || !f->isVisible())
            return;
        ControllaDialogoOpzioni(*f);
        f->RG_IstituzioneCartellaItems.at(2)->click();
        f->E_AltriMotiviCartella->setText(u"smarrimento"_qs);
        f->MLChB_FirmaDatoreSostituita->setChecked(conferma);
        if (conferma)
            f->PSB_Conferma->click();
        else
            f->close();
    });
    OpzioniFrontespizioCartella o;
    ASSERT_TRUE(ChiediOpzioniFrontespiziMultipli(3, o, nullptr, db()));
    // The caller receives the finished text and not the entry and the reason separately.
    EXPECT_EQ(o.motivoIstituzione, u"altri motivi - smarrimento"_qs);
    EXPECT_TRUE(o.firmaDatoreSostituita);
    conferma = false;
    o = {};
    EXPECT_FALSE(ChiediOpzioniFrontespiziMultipli(3, o, nullptr, db()));
    // The struct was emptied before the call, so an empty text shows that a dialog closed without
    // confirming gives nothing back, although its options are stored.
    EXPECT_TRUE(o.motivoIstituzione.isEmpty());
    EXPECT_TRUE(Riga(u"FRONTESPIZIO CARTELLA"_qs).contains(Voce(u"firma_dottore_sostituita_attestazione"_qs, false)));
}

// The certificate's window as the option dialog of the multiple certificates.
TEST_F(FinestreOpzioniStampa, AsACompanysOptionDialogTheCertificateWindowGivesItsValuesOnlyWhenConfirmed)
{
    bool conferma = true;
    // The same procedure as for the record and the front page, applied to a window from another
    // namespace. ControllaDialogoOpzioni accepts it because it needs only the common editor base.
    const auto risposte = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<forms::TF_StampaIdoneita *>(w);
        if (!f || !f->isVisible())
            return;
        ControllaDialogoOpzioni(*f);
        f->MLChB_Privacy->setChecked(true);
        f->RB_DataVisitaMedica->setChecked(true);
        if (conferma)
            f->PSB_Conferma->click();
        else
            f->close();
    });
    forms::OpzioniCertificatoIdoneita o;
    ASSERT_TRUE(ChiediOpzioniCertificatiMultipli(3, o, nullptr, db()));
    EXPECT_TRUE(o.informativaPrivacy);
    EXPECT_TRUE(o.dataVisitaMedica);
    conferma = false;
    o = {};
    // Closing without confirming must leave the emptied struct as it is, even though the privacy
    // box was ticked in the dialog.
    EXPECT_FALSE(ChiediOpzioniCertificatiMultipli(3, o, nullptr, db()));
    EXPECT_FALSE(o.informativaPrivacy);
}

TEST_F(StampaFrontespizioCartella, TheComposerWritesTheFrontPageAndTheRecord)
{
    // This fixture does not fix the clock itself, unlike the record's, so the test does and a
    // guard puts it back.
    core::ImpostaOrologio(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    const auto orologio = qScopeGuard([] { core::ImpostaOrologio({}); });
    {
        auto f = Apri();
        // The last entry is the one that takes the typed reason, so the word must appear in the
        // document.
        f->RG_IstituzioneCartellaItems.back()->click();
        f->E_AltriMotiviCartella->setText(u"smarrimento"_qs);
        f->PSB_GeneraClick();
        const QString testo = test::Controllo<QTextEdit>(*f, u"JVRE_Doc"_qs)->toPlainText();
        EXPECT_TRUE(testo.contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(u"smarrimento"_qs)) << testo.toStdString();
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        f->close();
    }
    // A periodic visit has a record.
    t.Esegui(u"UPDATE VISITE SET TIP_VIS = 2 WHERE COD_VIS = 7"_qs);
    TF_StampaCartella f(nullptr, 10, db());
    f.SetCodiceAzienda(3);
    f.SetCodiceVisita(7);
    f.show();
    // Equal to the clock's year, so the question about another year does not come up and the
    // record is composed straight away.
    f.MLE_AnnoCartella->setText(u"2026"_qs);
    messaggi.Pulisci();
    f.PSB_GeneraClick();
    EXPECT_TRUE(test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText().contains(u"ROSSI ANNA"_qs, Qt::CaseInsensitive))
        << test::Controllo<QTextEdit>(f, u"JVRE_Doc"_qs)->toPlainText().toStdString() << messaggi.Testi().join(u'|').toStdString();
    f.close();
}

} // namespace
