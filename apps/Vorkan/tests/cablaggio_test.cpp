// The shipped program's wiring: once InstallaComponenti ran, every plug-in is installed and
// every command of the main window and the control panel is live, but for the named ones
// that lack their plug-in or office interface (none in this version).
#include "apps/Vorkan/installazioni.h"

#include "core/base/apritorefile.h"
#include "core/base/avanzamento.h"
#include "core/base/interruttori.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/esportazioni.h"
#include "core/documents/firmadipendente.h"
#include "core/documents/ufficio.h"
#include "core/files/documentiprotetti.h"
#include "core/files/filedatabase.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/templates/relazionesanitaria.h"
#include "reports/graficorelazione.h"
#include "documents/output/stampe/consegnafattura.h"
#include "documents/output/stampe/determinantisalute.h"
#include "forms/registry/accessotessere.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/fatturazioneazienda.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/scansionedocumenti.h"
#include "forms/registry/scrivisopralluogo.h"
#include "forms/registry/stampaniosh.h"
#include "forms/registry/stampasopralluogomodello.h"
#include "forms/registry/utenteportale.h"
#include "forms/visit/compositorecertificato.h"
#include "forms/visit/gestionetitmus.h"
#include "instruments/titmus/stampatitmus.h"
#include "forms/visit/salvataggiovisita.h"
#include "forms/visit/segnalibrilaboratorio.h"
#include "documents/output/stampe/stampadocumento.h"
#include "documents/output/widgets/composizionestampe.h"
#include "forms/visit/stampadocumentivisita.h"
#include "forms/visit/stampamodulivisita.h"
#include "forms/visit/strumentivisita.h"
#include "main/f_main.h"
#include "records/company/reparto.h"
#include "records/employee_visit/moduliesame.h"
#include "main/f_pannellodicontrollo.h"
#include "main/comandisenzaufficio.h"
#include "reports/widgets/f_statistichegrafico.h"
#include "services/griglieelenchi.h"
#include "statutory/preparazioniallegato3b.h"
#include "shell/settings/servizipersonalizzazioni.h"
#include "shell/start/avvio.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/registratoremessaggi.h"

#include <functional>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

// The plug-ins the program does not install.
const QStringList kPlugInMancanti{};

// The commands disabled because their office interface is not installed.
const QStringList kComandiMainSenzaUfficio{};
const QStringList kComandiPannelloSenzaUfficio{};

class Cablaggio : public ::testing::Test
{
protected:
    Cablaggio()
    {
        inst.ImpostaRoot(inst.Cartella());
        app::InstallaComponenti();
        // The program's message dialog would wait for a click.
        messaggi = std::make_unique<test::RegistratoreMessaggi>();
    }
    test::InstallazioneDiProva inst;
    std::unique_ptr<test::RegistratoreMessaggi> messaggi;
};

TEST_F(Cablaggio, EveryPlugInIsInstalledButTheMissingOnes)
{
    const std::pair<QString, std::function<bool()>> plugIn[] = {
        {u"FinestraGrafico"_qs, [] { return services::GetFinestraGrafico() != nullptr; }},
        {u"ImpostazioneStampante"_qs, [] { return reports::GetImpostazioneStampante() != nullptr; }},
        {u"LettoreDatabaseStrumento"_qs, [] { return core::GetLettoreDatabaseStrumento() != nullptr; }},
        {u"PersonalizzazioniStudio"_qs, [] { return core::GetPersonalizzazioniStudio() != nullptr; }},
        {u"FornitoreInterruttori"_qs, [] { return core::GetFornitoreInterruttori() != nullptr; }},
        {u"SelettoreDocumenti"_qs, [] { return core::GetSelettoreDocumenti() != nullptr; }},
        {u"Notificatore"_qs, [] { return core::GetNotificatore() != nullptr; }},
        {u"Avanzamento"_qs, [] { return core::GetAvanzamentoInstallato() != nullptr; }},
        {u"ApritoreFile"_qs, [] { return core::GetApritoreFile() != nullptr; }},
        {u"EliminazioneDipendentiReparto"_qs, [] { return records::GetEliminazioneDipendentiReparto() != nullptr; }},
        {u"ScritturaDipendentiReparto"_qs, [] { return records::GetScritturaDipendentiReparto() != nullptr; }},
        {u"ServiziEmail"_qs, [] { return shell::GetServiziEmail() != nullptr; }},
        {u"AnteprimaEmail"_qs, [] { return documents::GetAnteprimaEmail() != nullptr; }},
        {u"ElencoScanner"_qs, [] { return shell::GetElencoScanner() != nullptr; }},
        {u"LetturaInfoPortale"_qs, [] { return shell::GetLetturaInfoPortale() != nullptr; }},
        {u"RichiestaPasswordServer"_qs, [] { return shell::GetRichiestaPasswordServer() != nullptr; }},
        {u"ComposizioneSopralluogo"_qs, [] { return forms::GetComposizioneSopralluogo() != nullptr; }},
        {u"FatturazioneAzienda"_qs, [] { return forms::GetFatturazioneAzienda() != nullptr; }},
        {u"ConsegnaFattura"_qs, [] { return documents::GetConsegnaFattura() != nullptr; }},
        {u"StampaNioshDocumento"_qs, [] { return forms::GetStampaNioshDocumento() != nullptr; }},
        {u"CreazioneUtentePortale"_qs, [] { return forms::GetCreazioneUtentePortale() != nullptr; }},
        {u"PassiRelazioneSanitaria"_qs, [] { return documents::GetPassiRelazioneSanitaria() != nullptr; }},
        {u"GraficoRelazione"_qs, [] { return reports::GetGraficoRelazione() != nullptr; }},
        {u"DeterminantiSalute"_qs, [] { return documents::GetDeterminantiSalute() != nullptr; }},
        {u"RelazioneSanitariaRsm"_qs, [] { return statutory::GetRelazioneSanitariaRsm() != nullptr; }},
        {u"VisualizzatoreEmail"_qs, [] { return forms::GetVisualizzatoreEmail() != nullptr; }},
        {u"SceltaReparto"_qs, [] { return forms::GetSceltaReparto() != nullptr; }},
        {u"FabbricaAccessoTessere"_qs, [] { return forms::GetFabbricaAccessoTessere() != nullptr; }},
        {u"ScansioneDocumenti"_qs, [] { return forms::GetScansioneDocumenti() != nullptr; }},
        {u"RichiestaPasswordDocumenti"_qs, [] { return core::GetRichiestaPasswordDocumenti() != nullptr; }},
        {u"CompositoreCertificatoIdoneita"_qs, [] { return forms::GetCompositoreCertificatoIdoneita() != nullptr; }},
        {u"ComposizioneStampe"_qs, [] { return documents::GetComposizioneStampe() != nullptr; }},
        {u"OperazioniDocumenti"_qs, [] { return forms::GetOperazioniDocumenti() != nullptr; }},
        {u"SalvataggioVisita"_qs, [] { return forms::GetSalvataggioVisita() != nullptr; }},
        {u"StampaDocumentiVisita"_qs, [] { return forms::GetStampaDocumentiVisita() != nullptr; }},
        {u"StampaSopralluogoModello"_qs, [] { return forms::GetStampaSopralluogoModello() != nullptr; }},
        {u"StampaModuliVisita"_qs, [] { return forms::GetStampaModuliVisita() != nullptr; }},
        {u"StrumentiVisita"_qs, [] { return forms::GetStrumentiVisita() != nullptr; }},
        {u"GestioneTitmus"_qs, [] { return forms::GetGestioneTitmus() != nullptr; }},
        {u"SegnalibriLaboratorio"_qs, [] { return forms::GetSegnalibriLaboratorio() != nullptr; }},
        {u"StampaTitmus"_qs, [] { return instruments::GetStampaTitmus() != nullptr; }},
        {u"AcquisizioneFirma"_qs, [] { return core::GetAcquisizioneFirma() != nullptr; }},
        {u"PassiAvvio"_qs, [] { return shell::GetPassiAvvio() != nullptr; }},
        {u"StampeDocumento"_qs, [] { return documents::GetStampeDocumento() != nullptr; }},
        {u"DialogoSalvaDocumento"_qs, [] { return documents::GetDialogoSalvaDocumento() != nullptr; }},
        {u"UfficioDocumenti"_qs, [] { return core::GetUfficioDocumenti() != nullptr; }},
        {u"GriglieUfficio"_qs, [] { return core::GetGriglieUfficio() != nullptr; }},
        {u"ModelliUfficio"_qs, [] { return core::GetModelliUfficio() != nullptr; }},
        {u"EditorUfficio"_qs, [] { return core::GetEditorUfficio() != nullptr; }},
        {u"ConsegnaDocumenti"_qs, [] { return core::GetConsegnaDocumenti() != nullptr; }},
    };
    QStringList nomi;
    for (const auto &[nome, installato] : plugIn) {
        nomi.append(nome);
        EXPECT_EQ(installato(), !kPlugInMancanti.contains(nome)) << nome.toStdString();
    }
    // Each name of the list is a plug-in of the table.
    for (const QString &nome : kPlugInMancanti)
        EXPECT_TRUE(nomi.contains(nome)) << nome.toStdString();
}

TEST_F(Cablaggio, EveryExamModuleOfTheVisitIsRegistered)
{
    const std::pair<records::ModuloEsame, const char *> moduli[] = {
#define VORKAN_NOME_MODULO(modulo, classe) {records::ModuloEsame::modulo, #modulo},
        VORKAN_MODULI_ESAME(VORKAN_NOME_MODULO)
#undef VORKAN_NOME_MODULO
    };
    for (const auto &[modulo, nome] : moduli)
        EXPECT_NE(records::OperazioniModulo(modulo), nullptr) << nome;
}

TEST_F(Cablaggio, OnlyTheCommandsWithoutTheirOfficeInterfaceAreDisabled)
{
    main::TF_Main finestra;
    EXPECT_EQ(main::ComandiSenzaUfficio(&finestra), kComandiMainSenzaUfficio);
    main::TF_PannelloDiControllo pannello(u"admin"_qs, {});
    EXPECT_EQ(main::ComandiSenzaUfficio(&pannello), kComandiPannelloSenzaUfficio);
}

} // namespace
