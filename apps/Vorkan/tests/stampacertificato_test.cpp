// The fitness certificate from the visit window's "Stampa" to its PDF, through the print
// dispatcher, the certificate options window, the composer and LibreOffice as the program
// installs them.
#include "apps/Vorkan/certificatoidoneita.h"

#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/f_seleziona.h"
#include "core/ui/ml_controlli.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/office/documentoodt.h"
#include "documents/output/stampe/stampavisita.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "forms/visit/f_stampaidoneita.h"
#include "forms/visit/f_visita.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/registratoreaperture.h"
#include "tests/support/registratoremessaggi.h"
#include "tests/support/strumentipdf.h"
#include "tests/support/ufficioinstallato.h"

#include <QDir>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// Runs the whole path of printing a certificate: the visit window's button, the choice of
// document, the options window, the PDF on disk and its opening. SetUp prepares settings, folders
// and the base document, then registers the composer and the dispatcher that the windows call. The
// test answers the modal dialogs from a timer callback, then checks the steps taken, the messages,
// the file name and the text of the PDF. Everything registered is a fixture member and outlives
// TearDown, which clears the registrations.
class StampaDallaVisita : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // Assigned ahead of the base SetUp, so the value is already in place when that runs.
        altreImpostazioni = u"<LibreOffice><Timeout>600</Timeout></LibreOffice>"_qs;
        ArchivioComposizione::SetUp();
        // The update comes before the settings are loaded from the same database, so the loaded
        // copy carries the 'O'.
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET TIPO_OFFICE = 'O'"_qs);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        core::RegistraPersonalizzazioniStudio(&studio);
        records::RegistraModuliEsami();
        // A failed ASSERT in SetUp skips the test body, but TearDown still runs, so the
        // registrations are cleared in that case too.
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaDocumenti()));
        documents::TDocumentoOdt base;
        base.Nuovo();
        ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base.ODT"_qs));
        forms::RegistraCompositoreCertificatoIdoneita(&compositore);
        forms::RegistraStampaDocumentiVisita(&stampaVisita);
    }
    void TearDown() override
    {
        // The registrations are withdrawn before the base fixture is taken down, so none is left
        // pointing at a member of a finished test.
        forms::RegistraStampaDocumentiVisita(nullptr);
        forms::RegistraCompositoreCertificatoIdoneita(nullptr);
        core::RegistraPersonalizzazioniStudio(nullptr);
        ArchivioComposizione::TearDown();
    }

    test::RegistratoreMessaggi messaggi;
    test::RegistratoreAperture aperture;
    test::UfficioInstallato ufficio;
    records::PersonalizzazioniCorrentiStudio studio;
    app::CompositoreCertificato compositore;
    documents::StampaDocumentiVisitaDispatcher stampaVisita;
};

TEST_F(StampaDallaVisita, TheCertificateEndsAsAPdfInTheEmployeesFolder)
{
    auto visita = Visita(120);
    forms::TF_Visita finestra(nullptr, db());
    const core::Esito caricata = finestra.Carica(*visita, 4, false, false);
    ASSERT_TRUE(caricata.ok) << caricata.messaggio.toStdString();
    finestra.FineCaricamento();
    finestra.show();
    ASSERT_TRUE(test::Controllo<QToolButton>(finestra, u"PSB_Stampa"_qs)->isEnabled());

    // The user picks the certificate in "Seleziona stampa", then in the options window
    // ticks "Salva documento", composes and asks for the PDF, and closes the window.
    QStringList passi;
    // Must be set up before the click on "Stampa", which opens the modal dialogs: the callback
    // acts from within their event loops while the test waits in that click. It writes to passi by
    // reference, so the list is declared first.
    const auto timer = test::QuandoModale([&passi](QWidget *w) {
        // A dialog that does not take its step is closed rather than retried for ever.
        if (passi.size() > 4) {
            w->close();
            return;
        }
        if (auto *scelta = qobject_cast<core::TF_Seleziona *>(w)) {
            QListWidget *elenco = test::Controllo<QListWidget>(*scelta, u"LB_Elenco"_qs);
            // The entry is found by the number stored with it, not by its position or label. If
            // none carries 8 the selection stays as it was, and the label recorded below shows
            // which entry was used.
            for (int i = 0; i < elenco->count(); ++i)
                if (elenco->item(i)->data(Qt::UserRole).toInt() == 8)
                    elenco->setCurrentRow(i);
            passi << u"scelta "_qs + (elenco->currentItem() ? elenco->currentItem()->text() : QString());
            test::Controllo<QToolButton>(*scelta, u"PSB_Salva"_qs)->click();
        } else if (auto *certificato = qobject_cast<forms::TF_StampaIdoneita *>(w)) {
            if (passi.contains(u"pdf"_qs))
                return;
            // Recorded before the clicks: if the callback runs again while they are still at work,
            // it finds the step and returns instead of composing a second time.
            passi << u"pdf"_qs;
            test::Controllo<QAbstractButton>(*certificato, u"MLChB_SalvaDocumento"_qs)->setChecked(true);
            test::Controllo<QToolButton>(*certificato, u"PSB_Genera"_qs)->click();
            test::Controllo<QToolButton>(*certificato, u"PSB_PDF"_qs)->click();
            // Closed from its title bar: the window keeps "Esci" disabled.
            certificato->close();
        } else {
            // An unexpected dialog leaves its class and title among the steps, so the comparison
            // after the click fails and names it.
            passi << u"altro "_qs + QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
            w->close();
        }
    });
    test::Controllo<QToolButton>(finestra, u"PSB_Stampa"_qs)->click();
    EXPECT_EQ(passi, (QStringList{u"scelta Idoneità (T.U. 81/2008)"_qs, u"pdf"_qs}));
    // The composer's one warning of this visit: a programmed exam never done.
    ASSERT_EQ(messaggi.Messaggi().size(), 1) << messaggi.Testi().join(u'|').toStdString();
    EXPECT_TRUE(messaggi.Messaggi().first().testo.contains(u"SPIROMETRIA"_qs));
    EXPECT_EQ(messaggi.Messaggi().first().tipo, core::TipoMessaggio::Informazioni);

    // The folder is asked for with the same 8 chosen in the list and the same visit, 120.
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(8, 7, 4, 50, 120);
    ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
    // A file that matches both patterns is still listed once, so a size of 1 means a single PDF.
    const QStringList pdf = QDir(cartella.percorso).entryList({u"*.PDF"_qs, u"*.pdf"_qs}, QDir::Files);
    ASSERT_EQ(pdf.size(), 1) << messaggi.Testi().join(u'|').toStdString();
    // Under the name the document rules give the medical visit's certificate, without its
    // apostrophes as the OpenOffice output writes it.
    const QString nome = core::GeneraNomeDocumento(8, 2, {}, QDate(2025, 3, 15), {}, {}, {}, false, true);
    // completeBaseName drops only the last extension: "a.b.pdf" gives "a.b", so a dot inside the
    // document name is kept.
    EXPECT_EQ(QFileInfo(pdf.first()).completeBaseName(), core::PulisciNomeFile(nome).remove(u'\''));
    const QString percorso = cartella.percorso + pdf.first();
    // Comparing with a one-item list requires exactly one opening, and of this very file.
    ASSERT_EQ(aperture.Percorsi(), QStringList{percorso});
    // simplified turns line breaks and runs of spaces into single spaces, so a phrase that the PDF
    // wraps, such as "Idonea con Prescrizioni", is still found.
    const QString testo = test::TestoPdf(percorso).simplified();
    for (const QString &atteso : {u"Pinna Sara"_qs, u"Officine Sarde Srl"_qs, u"Idonea con Prescrizioni"_qs,
                                  u"evitare sollevamenti oltre 15 kg"_qs, u"15/03/2025"_qs})
        EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << " in " << testo.toStdString();
    finestra.close();
}

} // namespace
