#include "apps/Vorkan/installazioni.h"

#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/interruttori_installazione.h"
#include "core/ui/apritoredesktop.h"
#include "core/ui/dialogocaricamentoincorso.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/office/ufficiolibreoffice.h"
#include "exchange/infoportale.h"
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
#include "instruments/accessotesserepcsc.h"
#include "instruments/scanner.h"
#include "main/f_pannellodicontrollo.h"
#include "main/finestrepermanenti.h"
#include "records/employee_visit/dipendente.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "shell/start/dipendentireparto.h"
#include "shell/start/statoapplicazione.h"

#include <QInputDialog>

namespace vorkan::app {

namespace {

} // namespace

void InstallaComponenti()
{
    core::InstallaNotificatoreDialogo();
    core::InstallaApritoreDesktop();
    core::InstallaAvanzamentoDialogo();
    core::InstallaInterruttoriInstallazione();
    records::RegistraModuliEsami();
    records::InstallaEliminazioneDipendentiReparto();
    core::InstallaRichiestaPasswordDocumenti(nullptr);
    shell::InstallaScritturaDipendentiReparto();
    shell::ImpostaRichiestaPasswordServer([]() -> std::optional<QString> {
        QInputDialog dialogo;
        dialogo.setWindowTitle(u"Vorkan"_qs);
        dialogo.setLabelText(u"Password del server Firebird:"_qs);
        dialogo.setTextEchoMode(QLineEdit::Password);
        if (dialogo.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialogo.textValue();
    });
    documents::InstallaUfficioLibreOffice();
    documents::InstallaServiziEmail();
    instruments::InstallaElencoScanner();
    instruments::InstallaAccessoTessere();
    exchange::InstallaLetturaInfoPortale();
}

} // namespace vorkan::app
