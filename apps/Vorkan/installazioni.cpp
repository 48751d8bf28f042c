#include "apps/Vorkan/installazioni.h"

#include "documents/output/email/inviaemail.h"
#include "documents/output/office/ufficiolibreoffice.h"
#include "exchange/infoportale.h"
#include "core/files/servizifile.h"
#include "forms/registry/f_cambiamansione.h"
#include "forms/registry/f_default_anamnesi_fisiologica.h"
#include "forms/registry/f_defaultvisitemultiple.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_enti.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_gestione_dottori.h"
#include "forms/registry/f_gestione_normopatologie.h"
#include "forms/registry/f_gestione_tabelle_lista.h"
#include "forms/registry/f_gestioneappuntamenti.h"
#include "forms/registry/f_gestioneappunti.h"
#include "forms/registry/f_gestionenote.h"
#include "forms/registry/f_gestionerubrica.h"
#include "forms/registry/f_manpssrisvaclista.h"
#include "forms/registry/f_mansioni_esami_scadenze_lista.h"
#include "forms/registry/f_mansioni_rischi_lista.h"
#include "forms/registry/f_mansioni_vaccinazioni_lista.h"
#include "forms/registry/f_ordinastampe.h"
#include "forms/registry/f_referenti.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/f_scadenzevaccinazioni.h"
#include "forms/registry/f_schedevisitamedica.h"
#include "forms/registry/f_selezionafirmadottore.h"
#include "forms/registry/f_stampasopralluogo.h"
#include "forms/visit/apertura.h"
#include "forms/visit/f_stampaidoneita.h"
#include "instruments/accessotesserepcsc.h"
#include "instruments/scanner.h"
#include "records/settings/personalizzazioni.h"
#include "shell/maintenance/widgets/f_pannellodicontrollo.h"
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "shell/start/finestrepermanenti.h"
#include "shell/start/finestrerecord.h"

namespace vorkan::app {

namespace {

// The windows the control panel opens.
void registraFinestrePannello()
{
    using shell::FinestraPannello;
    using shell::RegistraFinestraPannello;
    RegistraFinestraPannello(FinestraPannello::ScadenzeAntitetanica,
                             [](QWidget *p) { (void)forms::ApriScadenzeAntitetanica(p); });
    RegistraFinestraPannello(FinestraPannello::ScadenzeAltreVaccinazioni,
                             [](QWidget *p) { (void)forms::ApriScadenzeAltreVaccinazioni(p); });
    RegistraFinestraPannello(FinestraPannello::Normopatologie, [](QWidget *p) { (void)forms::ApriNormopatologie(p); });
    RegistraFinestraPannello(FinestraPannello::DefaultAnamnesiFisiologica,
                             [](QWidget *p) { (void)forms::ApriDefaultAnamnesiFisiologica(p); });
    RegistraFinestraPannello(FinestraPannello::DefaultVisiteMultiple,
                             [](QWidget *p) { (void)forms::ApriDefaultVisiteMultiple(p); });
    RegistraFinestraPannello(FinestraPannello::TabelleBase,
                             [](QWidget *p) { (void)forms::ApriGestioneTabelleBase(nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::Personalizzazioni, [](QWidget *p) { shell::ApriPersonalizzazioni(p); });
    RegistraFinestraPannello(FinestraPannello::Referenti,
                             [](QWidget *p) { (void)forms::ApriGestioneReferenti(nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::Dottori, [](QWidget *p) {
        const bool rsm = records::PersonalizzazioniCorrenti && records::PersonalizzazioniCorrenti->GetIS_RSM();
        (void)forms::ApriGestioneDottori(rsm, nullptr, p);
    });
    RegistraFinestraPannello(FinestraPannello::FirmaDottore, [](QWidget *p) {
        // One doctor: the name plays no part in the file's name.
        (void)forms::SelezionaFirmaDottore(core::GetFileFirmaDottore(QString()), p);
    });
    RegistraFinestraPannello(FinestraPannello::EntiAsl, [](QWidget *p) { (void)forms::ApriEnti(1, nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::EntiSert, [](QWidget *p) { (void)forms::ApriEnti(2, nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::SchedeVisitaPreventiva,
                             [](QWidget *p) { (void)forms::ApriSchedeVisitaMedica(1, nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::SchedeVisitaPeriodica,
                             [](QWidget *p) { (void)forms::ApriSchedeVisitaMedica(2, nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::OrdinaStampeVisita,
                             [](QWidget *p) { (void)forms::ApriOrdinaStampe(1, nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::OrdinaStampeAzienda,
                             [](QWidget *p) { (void)forms::ApriOrdinaStampe(0, nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::Rubrica,
                             [](QWidget *p) { (void)forms::ApriGestioneRubrica(nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::Appuntamenti,
                             [](QWidget *p) { (void)forms::ApriGestioneAppuntamenti(nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::Appunti,
                             [](QWidget *p) { (void)forms::ApriGestioneAppunti(nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::Note, [](QWidget *p) { (void)forms::ApriGestioneNote(nullptr, p); });
    RegistraFinestraPannello(FinestraPannello::ProtocolliMansioni, [](QWidget *p) { forms::ApriProtocolliMansioni(p); });
    RegistraFinestraPannello(FinestraPannello::EsamiMansioni, [](QWidget *p) { forms::ApriEsamiMansioni(p); });
    RegistraFinestraPannello(FinestraPannello::RischiMansioni, [](QWidget *p) { forms::ApriRischiMansioni(p); });
    RegistraFinestraPannello(FinestraPannello::VaccinazioniMansioni,
                             [](QWidget *p) { forms::ApriVaccinazioniMansioni(p); });
}

} // namespace

void InstallaComponenti()
{
    documents::InstallaUfficioLibreOffice();
    documents::InstallaServiziEmail();
    instruments::InstallaElencoScanner();
    instruments::InstallaAccessoTessere();
    exchange::InstallaLetturaInfoPortale();
    shell::RegistraFinestraAzienda([](records::TR_Azienda &azienda, const QString &utente, bool documenti) {
        return forms::ApriAzienda(azienda, utente, documenti);
    });
    shell::RegistraFinestraReparto([](records::TR_Reparto &reparto) {
        forms::DialoghiReparto dialoghi = forms::DialoghiRepartoPredefiniti();
        dialoghi.sceltaReparto = [](int azienda, const QString &titolo, const QString &etichetta, int &scelto) {
            return shell::ApriSceltaNuovoReparto(azienda, titolo, etichetta, scelto);
        };
        return forms::ApriReparto(reparto, std::move(dialoghi));
    });
    shell::RegistraDialogoCambiaMansione([](const QList<int> &dipendenti, int azienda, int reparto) {
        return forms::ApriCambiaMansione(dipendenti, azienda, reparto);
    });
    shell::RegistraFinestraDipendente([](records::TR_Dipendente &dipendente, bool documenti) {
        return forms::ApriDipendente(dipendente, documenti);
    });
    shell::RegistraFinestraVisita([](records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita) {
        return forms::ApriVisita(visita, reparto, documenti, nuovaVisita);
    });
    registraFinestrePannello();
    (void)shell::RegistraFabbricaFinestra(u"TF_StampaSopralluogo"_qs,
                                          [] { return std::make_unique<forms::TF_StampaSopralluogo>(); });
    (void)shell::RegistraFabbricaFinestra(u"TF_StampaIdoneita"_qs,
                                          [] { return std::make_unique<forms::TF_StampaIdoneita>(); });
}

} // namespace vorkan::app
