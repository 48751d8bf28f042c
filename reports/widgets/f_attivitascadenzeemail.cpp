/*
 * Sends the planning request for the ticked rows of the open grid, one message at a time, and
 * records each one that goes out. InviaEmail drives the run: it creates a row's message, hands it
 * to the transfer with a ProgressoRiga that reports into the grid, then lets registraInvio store
 * the activity and refresh the row. Between messages attendi runs an event loop, so the window
 * stays alive during a run. That is why the commands are disabled, m_inInvio bars a second run,
 * and reject only sets m_interrompi, which the loop reads before it goes on.
 */
#include "reports/widgets/f_attivitascadenze.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/inviaemail.h"
#include "records/company/scadenze.h"
#include "reports/widgets/emailscadenze.h"
#include "reports/widgets/pianificazionescadenze.h"
#include "services/controlliscadenze.h"

#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace vorkan::reports {

using services::RuoloCodice;

// The transfer of one row's message: its progress cell and, at the end, the gauge.
class ProgressoRiga final : public documents::GestoreTrasferimento
{
public:
    // Writes into the window's private state through m_f; InviaEmail creates one for each message,
    // so m_finito starts false every time.
    explicit ProgressoRiga(TF_AttivitaScadenze &finestra)
        : m_f(finestra)
    { }
    void Inizio(qint64 totale) override
    {
        // A size announced by the transfer replaces the one InviaEmail took from the created
        // message; zero or less keeps that one.
        if (totale > 0)
            m_f.m_dimensione = totale;
        mostra(0);
    }
    void Avanzamento(qint64 trasferiti) override
    {
        // Without a known size there is nothing to divide by, so the cell stays as it is. With
        // 50000 of 200000 bytes sent it shows 25.
        if (m_f.m_dimensione > 0)
            mostra(int(std::lround(double(trasferiti) / double(m_f.m_dimensione) * 100.0)));
    }
    void Fine() override
    {
        // The copy into the sent folder is a second transfer of the same message.
        if (m_finito)
            return;
        m_finito = true;
        m_f.Gauge1->setValue(m_f.Gauge1->value() + 1);
    }
    void mostra(int percento)
    {
        // The row is -1 outside a run, and a row beyond the grid is ignored too.
        const int r = m_f.m_rigaInCorso;
        if (r < 0 || r >= m_f.m_aperte.rowCount())
            return;
        percento = std::clamp(percento, 0, 100);
        // The percentage is stored twice, as the cell's text and as a number under RuoloNumero;
        // both must change together.
        m_f.m_aperte.ImpostaTesto(r, kAttProgresso, QString::number(percento));
        m_f.m_aperte.ImpostaDato(r, kAttProgresso, services::RuoloNumero, qint64(percento));
    }

private:
    TF_AttivitaScadenze &m_f;
    bool m_finito = false;
};

void TF_AttivitaScadenze::spuntaCambiata(int riga)
{
    // Spunta below changes the same row, so m_inSpunta makes a nested call return at once.
    // Removing a tick needs no check.
    if (m_inSpunta || !m_aperte.Spuntata(riga))
        return;
    m_inSpunta = true;
    if (m_aperte.Testo(riga, kAttChiusa) == u"Sì"_qs) {
        m_aperte.Spunta(riga, false);
        core::Informa(u"Non è possibile inviare email per attività chiuse"_qs);
    } else if (const QDate ultima = QDate::fromString(m_aperte.Testo(riga, kAttUltimaEmail), u"dd/MM/yyyy"_qs);
               ultima.isValid()) {
        // The question covers 0 to 15 days: an e-mail of 15 days ago asks, one of 16 days ago or
        // with a future date does not. A cell without a readable date gives an invalid QDate and
        // skips this branch.
        const qint64 giorni = ultima.daysTo(core::Oggi());
        if (giorni >= 0 && giorni <= 15
            && !core::Chiedi(u"Sono trascorsi solo "_qs + QString::number(giorni)
                             + u" gg. sei sicuro di voler inviare nuovamente un'email?"_qs))
            m_aperte.Spunta(riga, false);
    }
    m_inSpunta = false;
}

// Counts down one second at a time: with 3 it shows and emits 3, 2, 1, 0 and waits three times.
// With 0 it emits 0 and returns without waiting. The local event loop keeps handling clicks and
// repaints, so reject can run in here; the countdown itself still goes to its end.
void TF_AttivitaScadenze::attendi(int secondi)
{
    for (int s = secondi; s >= 0; --s) {
        L_AttesaValue->setText(QString::number(s));
        emit Attesa(s);
        if (s == 0)
            break;
        QEventLoop attesa;
        QTimer::singleShot(1000, &attesa, &QEventLoop::quit);
        attesa.exec();
    }
}

void TF_AttivitaScadenze::abilitaComandi(bool abilitati)
{
    for (QWidget *w : std::initializer_list<QWidget *>{PSB_ChiudiScadenza, PSB_InviaEmail, PSB_Filtri, PageControl1,
                                                       PageControl2, ASG_Scadenze})
        w->setEnabled(abilitati);
}

void TF_AttivitaScadenze::registraInvio(int riga, const QString &elenco)
{
    const int id = int(m_aperte.Dato(riga, kAttAzienda, RuoloCodice).toLongLong());
    const QString azienda = m_aperte.Testo(riga, kAttAzienda);
    const QString email = m_aperte.Testo(riga, kAttEmail);
    std::unique_ptr<records::TR_ScadenzeAttivita> nuova;
    QString errore;
    if (!services::RegistraInvioControllo(id, azienda, email, elenco, m_db, nuova, errore)) {
        core::Errore(u"Problemi nel salvataggio attività : \n"_qs + errore);
        return;
    }
    // A success without a new activity leaves both grids as they are.
    if (!nuova)
        return;
    // The activity grid shows it when it shows this record.
    if (idSelezionato() == id) {
        // A lone empty row is a placeholder and is filled in place; otherwise the new activity
        // gets a row of its own at the top.
        if (m_attivita.rowCount() == 0 || !m_attivita.RigaVuota(0))
            m_attivita.InserisciRiga(0);
        m_attivita.ImpostaData(0, 0, nuova->GetDAT_ATT());
        m_attivita.ImpostaDato(0, 0, RuoloCodice, qint64(id));
        m_attivita.ImpostaTesto(0, 1, core::GetDescrizioneTipoAttivita(1));
        m_attivita.ImpostaTesto(0, 2, nuova->GetNOTE());
    }
    // The record is read again so that the row shows the stored values; false keeps the row's tick
    // and progress cell. The record belongs to lista and is used only while lista lives.
    records::TRL_Scadenze lista(m_db);
    core::TFiltroScadenze perId;
    perId.SetID(id);
    if (lista.Carica(perId, true))
        riempiRigaScadenza(*static_cast<records::TR_Scadenze *>(lista.Elemento(0)), riga, m_aperte, false);
}

void TF_AttivitaScadenze::InviaEmail()
{
    if (m_inInvio)
        return;
    const auto daInviare = [this](int r) { return m_aperte.Spuntata(r) && !m_aperte.Testo(r, kAttEmail).isEmpty(); };
    int totale = 0;
    for (int r = 0; r < m_aperte.rowCount(); ++r)
        totale += daInviare(r) ? 1 : 0;
    // A maximum of 0 would turn the bar into Qt's endless busy indicator, hence at least 1.
    Gauge1->setMaximum(std::max(totale, 1));
    Gauge1->setValue(0);
    m_inInvio = true;
    m_interrompi = false;
    abilitaComandi(false);
    const int pausa = GetPausaInvioEmailScadenze();
    int elaborate = 0;
    for (int r = 0; r < m_aperte.rowCount() && !m_interrompi; ++r) {
        if (!daInviare(r))
            continue;
        // The pause comes before every message but the first, and failed rows count too: three
        // rows with a pause of 10 wait 20 seconds in all.
        if (elaborate > 0)
            attendi(pausa);
        // The user may have asked to stop during the countdown, after the loop condition was
        // tested.
        if (m_interrompi)
            break;
        m_rigaInCorso = r;
        // Clears the previous message's size, so that no percentage is worked out from it.
        m_dimensione = 0;
        const int id = int(m_aperte.Dato(r, kAttAzienda, RuoloCodice).toLongLong());
        const QString elenco = ElencoDipendentiScadenze(id, m_db);
        const QString meseAnno = MeseAnnoScadenze(m_aperte.Dato(r, kAttInizio, services::RuoloData).toDate());
        core::Esito esito;
        const std::optional<documents::EmailCreata> email = documents::InviaRichiestaPianificazione(
            m_aperte.Testo(r, kAttEmail), meseAnno, elenco, m_aperte.Testo(r, kAttAzienda), esito, m_db);
        ++elaborate;
        // No message and no error means the row is skipped silently; an error is shown and the run
        // goes on with the next row.
        if (!email) {
            if (!esito.ok)
                core::Errore(esito.messaggio, esito.dettagli);
            continue;
        }
        m_dimensione = email->dimensione;
        ProgressoRiga progresso(*this);
        const core::Esito inviata = documents::InviaEmail(email->fileMessaggio, m_db, &progresso);
        // Removed before the result is looked at, so a failed sending leaves no message file
        // behind either.
        QFile::remove(email->fileMessaggio);
        if (!inviata.ok) {
            core::Errore(inviata.messaggio, inviata.dettagli);
            continue;
        }
        progresso.mostra(100);
        // Reached only after a successful sending; a failed row gets no activity.
        registraInvio(r, elenco);
    }
    m_rigaInCorso = -1;
    m_inInvio = false;
    abilitaComandi(true);
    core::Informa(u"Elaborazione terminata"_qs);
    // The close that reject put off happens here, through the base class, once the commands are
    // back and the final notice was shown.
    if (m_interrompi)
        QDialog::reject();
}

void TF_AttivitaScadenze::reject()
{
    if (!m_inInvio) {
        QDialog::reject();
        return;
    }
    // The window closes once the message being sent is done; asked once a run.
    if (!m_interrompi && core::Chiedi(u"Invio email in corso. Interrompere dopo il messaggio corrente?"_qs))
        m_interrompi = true;
}

} // namespace vorkan::reports
