// The certificate options window composes through the composer the program installs: each
// of the window's options reaches the composer's option of the same meaning.
#include "apps/Vorkan/certificatoidoneita.h"

#include "documents/composer/rich/certificato.h"
#include "documents/composer/rich/tests/sequenzaditest.h"
#include "documents/composer/tests/certificatoditest.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/documentoodt.h"
#include "forms/visit/f_stampaidoneita.h"
#include "tests/support/controlli.h"
#include "tests/support/registratoremessaggi.h"

#include <QDir>

#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// Compares the composer used by the options window with the composer underneath it, and then
// drives the window itself. One test sets a single option at a time, composes visit 120 both ways
// and requires equal document sequences. The other registers the composer, opens the window on the
// same visit and looks for the employee and the firm in the text it writes. The fixture owns the
// composer, so the registered pointer is valid for as long as a test runs.
class CertificatoInstallato : public test::ArchivioComposizione
{
protected:
    // A destructor body runs before the members are destroyed, so the registration is cleared
    // while the composer still exists. Clearing it is also right after a test that registered
    // nothing.
    ~CertificatoInstallato() override { forms::RegistraCompositoreCertificatoIdoneita(nullptr); }
    // The composer's own certificate of visit 120 with these options.
    QStringList Diretto(const documents::OpzioniCertificatoIdoneita &opzioni)
    {
        QTextDocument documento;
        QStringList avvisi;
        // EXPECT is needed here because ASSERT returns without a value and so compiles only in
        // void functions. After a failure the sequence is still returned and compared.
        EXPECT_TRUE(documents::ScriviCertificatoIdoneita(documento, *Visita(), 8, opzioni, avvisi).ok);
        return test::SequenzaDocumento(documento);
    }
    app::CompositoreCertificato compositore;
    // A message the window shows is recorded, never left waiting for a click.
    test::RegistratoreMessaggi messaggi;
};

TEST_F(CertificatoInstallato, EachOptionOfTheWindowReachesItsComposerOption)
{
    using F = forms::OpzioniCertificatoIdoneita;
    using D = documents::OpzioniCertificatoIdoneita;
    // Pointers to members let one loop set matching fields in two unrelated structs. Several names
    // differ between the two sides, for instance firmaDatoreLavoro and firmaDatore, so the table
    // is where the correspondence is laid down.
    const std::pair<bool F::*, bool D::*> coppie[] = {
        {&F::rischiSuUnaRiga, &D::rischiSuUnaRiga},
        {&F::firmaAutografa, &D::firmaAutografa},
        {&F::datiStabilimento, &D::datiStabilimento},
        {&F::promemoriaFineRapporto, &D::promemoriaFineRapporto},
        {&F::firmaDatoreLavoro, &D::firmaDatore},
        {&F::risparmioInchiostro, &D::risparmioInchiostro},
        {&F::informativaAccertamentiSuccessivi, &D::accertamentiPeriodici},
        {&F::nonRilevabiliPatologie, &D::nessunaPatologia},
        {&F::idoneitaControlliTossicologici, &D::controlliTossicologici},
        {&F::dataConsegna, &D::dataConsegna},
        {&F::logo, &D::logo},
        {&F::comuneEmissioneDottore, &D::comuneDottore},
        {&F::previaEsecuzioneAccertamenti, &D::accertamentiProtocollo},
        {&F::dataVisitaMedica, &D::dataVisita},
        {&F::daSottoporreNuovaVisita, &D::prossimaVisita},
        {&F::contrattoLavoro, &D::contratto},
        {&F::dichiarazioniDipendente, &D::dichiarazioniDipendente},
        {&F::ricorsoInidoneita, &D::ricorso},
        {&F::informativaPrivacy, &D::consensoPrivacy},
    };
    // Options, editor and warnings are new on each turn, so nothing carries over from the pair
    // before. On the first turn only rischiSuUnaRiga is changed from its default, on both sides.
    for (const auto &[finestra, composer] : coppie) {
        F scelte;
        scelte.*finestra = true;
        D attese;
        attese.*composer = true;
        QTextEdit editor;
        QStringList avvisi;
        ASSERT_TRUE(compositore.ScriviCertificatoIdoneita(editor, *Visita(), 8, avvisi, scelte).ok);
        EXPECT_EQ(test::SequenzaDocumento(*editor.document()), Diretto(attese));
    }
}

TEST_F(CertificatoInstallato, GeneraWritesTheCertificateOfTheVisit)
{
    // Registered before the window is built; the fixture's destructor takes it back.
    forms::RegistraCompositoreCertificatoIdoneita(&compositore);
    // The practice's base document, which the window looks for as it opens.
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
    documents::TDocumentoOdt base;
    base.Nuovo();
    ASSERT_TRUE(base.Salva(core::GetCartellaPrototipi() + u"documento_base"_qs + core::GetEstensioneDocumento(0)));
    forms::TF_StampaIdoneita finestra(nullptr, 8, db());
    finestra.SetCodiceVisita(120);
    finestra.show();
    // The handler is called directly below and would run even with the button disabled, so the
    // enabled state is checked on its own.
    ASSERT_TRUE(test::Controllo<QToolButton>(finestra, u"PSB_Genera"_qs)->isEnabled());
    finestra.PSB_GeneraClick();
    const QString testo = test::Controllo<QTextEdit>(finestra, u"JVRE_Doc"_qs)->toPlainText();
    EXPECT_TRUE(testo.contains(u"Pinna"_qs)) << testo.toStdString();
    EXPECT_TRUE(testo.contains(u"Officine Sarde"_qs)) << testo.toStdString();
    // Notices and questions are accepted; a message of type Errore fails the test and prints its
    // text.
    for (const auto &m : messaggi.Messaggi())
        EXPECT_NE(m.tipo, core::TipoMessaggio::Errore) << m.testo.toStdString();
    finestra.close();
}

} // namespace
