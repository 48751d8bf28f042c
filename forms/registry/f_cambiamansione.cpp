/*
 * Collects a new job role and its start date for a group of employees, then hands the change to a
 * service that does the writing. ApriCambiaMansione drives the order: Carica fills the roles, the
 * dialog runs until I_ConfermaClick accepts it, and CambiaMansioneDipendenti then reads the boxes
 * of the closed dialog and sends the request. Checks that can keep the dialog open happen before
 * accept; problems with single employees are known only afterwards and can just be reported.
 */
#include "forms/registry/f_cambiamansione.h"

#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "forms/registry/voci.h"
#include "services/aggiornamentoprotocolli.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Cambia_Mansione::TF_Cambia_Mansione(int azienda, int reparto, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , m_azienda(azienda)
    , m_reparto(reparto)
{
    setObjectName(u"F_Cambia_Mansione"_qs);
    setWindowTitle(u"Cambia mansione ai dipendenti"_qs);
    resize(460, 160);
    MLCB_NuovaMansione = CreaElenco(this, u"MLCB_NuovaMansione"_qs, 300);
    MLDTE_DataCambio = CreaCampoData(this, u"MLDTE_DataCambio"_qs);
    ChB_CopiaVisite = new QCheckBox(u"Cambia il protocollo sanitario con quello della nuova mansione"_qs, this);
    ChB_CopiaVisite->setObjectName(u"ChB_CopiaVisite"_qs);
    ChB_CopiaVisite->setChecked(true);
    auto *campi = new QFormLayout;
    campi->addRow(u"Nuova mansione"_qs, MLCB_NuovaMansione);
    campi->addRow(u"Data cambio mansione"_qs, MLDTE_DataCambio);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(ChB_CopiaVisite);
    layout->addWidget(Pulsanti());
    InstradaTasti({MLCB_NuovaMansione, MLDTE_DataCambio, ChB_CopiaVisite});
}

// Must succeed before the dialog is shown, since without roles nothing could be confirmed.
bool TF_Cambia_Mansione::Carica()
{
    core::TRL_Mansione mansioni;
    return RiempiVoci(MLCB_NuovaMansione, mansioni);
}

QString TF_Cambia_Mansione::ControllaCambioMansione()
{
    QString errori;
    // A code of 0 or below counts as no choice, so only positive codes reach the service.
    if (CodiceScelto(MLCB_NuovaMansione) <= 0)
        errori += u"Mansione non impostata.\r\n"_qs;
    if (!MLDTE_DataCambio->LeggiData().isValid())
        errori += u"Data cambio mansione non impostata correttamente.\r\n"_qs;
    return errori;
}

void TF_Cambia_Mansione::I_ConfermaClick()
{
    const QString errori = ControllaCambioMansione();
    if (!errori.isEmpty()) {
        core::Informa(errori);
        return;
    }
    // The protocol of the new role matters only if it is going to replace the current one, so an
    // unticked box skips the count and the question.
    if (ChB_CopiaVisite->isChecked()) {
        // The count has three outcomes: below 0 the read failed and the dialog stays open, 0 means
        // no protocol rows and the user decides, and from 1 upwards the change goes ahead without
        // asking.
        const int righe = services::ContaProtocolloMansione(m_reparto, CodiceScelto(MLCB_NuovaMansione));
        if (righe < 0) {
            MostraErroreLettura(u"Impossibile leggere il protocollo della mansione."_qs);
            return;
        }
        if (righe == 0
            && core::MostraMessaggio(u"Il protocollo per la mansione selezionata non è impostato.\r\nVuoi proseguire "
                                     "ugualmente?"_qs,
                                     {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda)
                   != core::mbSi)
            return;
    }
    accept();
}

// Runs after the dialog has been accepted, so the choices can no longer be corrected here.
void TF_Cambia_Mansione::CambiaMansioneDipendenti(const QList<int> &dipendenti)
{
    services::RichiestaCambioMansione richiesta;
    richiesta.dipendenti = dipendenti;
    richiesta.azienda = m_azienda;
    richiesta.reparto = m_reparto;
    richiesta.mansione = CodiceScelto(MLCB_NuovaMansione);
    richiesta.data = MLDTE_DataCambio->LeggiData();
    richiesta.cambiaProtocollo = ChB_CopiaVisite->isChecked();
    const services::EsitoCambioMansione esito = services::CambiaMansioneDipendenti(richiesta);
    QString testo;
    QString dettagli;
    // The two groups are independent and may both be filled: their texts are joined in one
    // message, with the failures listed in its details. When both are empty, nothing is shown.
    if (!esito.giaPresenti.isEmpty()) {
        testo = u"I seguenti dipendenti hanno già una riga di storico alla data indicata e non sono stati "
                "modificati:\r\n"_qs
            + esito.giaPresenti.join(u"\r\n"_qs);
    }
    if (!esito.falliti.isEmpty()) {
        if (!testo.isEmpty())
            testo += u"\r\n"_qs;
        testo += u"Non è stato possibile cambiare la mansione ad alcuni dipendenti."_qs;
        dettagli = esito.falliti.join(u"\r\n"_qs);
    }
    if (!testo.isEmpty())
        core::Informa(testo, dettagli);
}

// Returns no value both when the roles could not be read and when the user cancels. A returned
// description means that the change was requested, not that every employee was changed, because
// skipped and failed ones are only named in the message.
std::optional<QString> ApriCambiaMansione(const QList<int> &dipendenti, int azienda, int reparto, QWidget *parent)
{
    TF_Cambia_Mansione dialogo(azienda, reparto, parent);
    if (!dialogo.Carica() || dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    dialogo.CambiaMansioneDipendenti(dipendenti);
    return dialogo.MLCB_NuovaMansione->currentText();
}

} // namespace vorkan::forms
