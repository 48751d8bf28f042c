/*
 * Lists the deadlines of one company of the grid as text and sends them by e-mail.
 * InviaEmailScadenze checks the row, takes the body from ElencoScadenzeAzienda, gathers the
 * recipients, has the message prepared, sends it and then records it. Each step can end the run
 * with a message, and the recording comes only after a successful send. Two customer switches
 * matter: one changes the layout of the body, the other adds a recipient.
 */
#include "reports/widgets/emailscadenze.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/filters/filtri_dipendente.h"
#include "core/identity/ricerche.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "reports/scadenzevisite.h"
#include "services/controlliscadenze.h"
#include "services/modellogriglia.h"

#include <QFile>

namespace vorkan::reports {

using services::RuoloNumero;

namespace {

qint64 CodiceAzienda(const services::TModelloGriglia &g, int r)
{
    return g.Dato(r, kScadAzienda, RuoloNumero).toLongLong();
}

// The exam as the cell shows it, without the bold marks.
QString TestoEsame(const services::TModelloGriglia &g, int r)
{
    QString e = g.Testo(r, kScadEsame);
    return e.remove(u"<b>"_qs).remove(u"</b>"_qs);
}

} // namespace

// The result starts with a blank so that it can be appended straight after a name, and is empty
// when there is nothing to add. Failed reads are not reported: the name then simply stands without
// a job.
QString TestoMansioneDipendente(qint64 codiceDipendente, core::Database *db)
{
    records::TRL_Dipendente dipendenti(db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(int(codiceDipendente));
    if (!dipendenti.Carica(filtro, {}, true))
        return {};
    auto *dipendente = static_cast<records::TR_Dipendente *>(dipendenti.Elemento(0));
    records::TR_Dip_Storico *storico = dipendente->GetStoricoAllaData(core::Oggi());
    if (!storico)
        return {};
    QString testo;
    if (core::TR_Mansione *mansione = storico->GetMansione())
        testo = mansione->GetDESCRIZ();
    for (const QString &ulteriore : {storico->GetULT_DES_MAN(), storico->GetULT_DES_MAN_2()})
        if (!ulteriore.isEmpty())
            testo += u' ' + ulteriore;
    return testo.isEmpty() ? QString() : u' ' + testo;
}

QString ElencoScadenzeAzienda(const services::TModelloGriglia &g, int riga, core::Database *db)
{
    if (riga < 0 || riga >= g.rowCount())
        return {};
    const QString azienda = g.Testo(riga, kScadAzienda);
    const bool pervina = core::IsClientePervina();
    // The first employee is written before the loop and kept as the last one seen, so the row riga
    // does not add the name a second time.
    QString ultimo = g.Testo(riga, kScadDipendente);
    QString testo = ultimo;
    if (pervina)
        testo += TestoMansioneDipendente(g.Dato(riga, kScadDipendente, RuoloNumero).toLongLong(), db) + u' '
                 + g.Testo(riga, kScadDataScadenza);
    for (int r = riga; r < g.rowCount(); ++r) {
        const QString questa = g.Testo(r, kScadAzienda);
        // An empty company cell belongs to the company above; only a different name ends the list.
        if (r > riga && !questa.isEmpty() && questa != azienda)
            break;
        const QString dipendente = g.Testo(r, kScadDipendente);
        // An empty or repeated name means another deadline of the same employee.
        const bool altro = !dipendente.isEmpty() && dipendente != ultimo;
        // This layout gives one line per employee, with the date of his first row; his further
        // rows add nothing. The other layout adds a line for each row under the name, with a blank
        // line between employees.
        if (pervina) {
            if (altro)
                testo += u"<br/>"_qs + dipendente
                         + TestoMansioneDipendente(g.Dato(r, kScadDipendente, RuoloNumero).toLongLong(), db) + u' '
                         + g.Testo(r, kScadDataScadenza);
        } else {
            if (altro)
                testo += u"\n\n"_qs + dipendente;
            testo += u'\n' + core::FormattaMaiuscolaIniziale(TestoEsame(g, r)) + u" scade il "_qs
                     + g.Testo(r, kScadDataScadenza);
        }
        if (altro)
            ultimo = dipendente;
    }
    return testo;
}

QString MeseAnnoScadenze(const QDate &daData)
{
    return core::GetNomeMese(daData.month()) + u' ' + daData.toString(u"yyyy"_qs);
}

void InviaEmailScadenze(const services::TModelloGriglia &g, int riga, const QDate &daData, core::Database *db)
{
    if (riga < 0 || riga >= g.rowCount() || g.Testo(riga, kScadAzienda).isEmpty()) {
        core::Informa(u"Azienda non correttamente selezionata."_qs);
        return;
    }
    const qint64 codice = CodiceAzienda(g, riga);
    const QString corpo = ElencoScadenzeAzienda(g, riga, db);
    QString destinatari = core::GetEmailAzienda(codice, db).trimmed();
    if (destinatari.isEmpty()) {
        core::Informa(u"Email dell'azienda non impostata."_qs);
        return;
    }
    if (core::IsClienteVerdesca()) {
        const QString asl = core::GetEmailASLAzienda(codice, db).trimmed();
        // The second address joins the same recipient string, separated by ";"; a missing one is
        // passed over and does not stop the message.
        if (!asl.isEmpty())
            destinatari += u';' + asl;
    }
    // The company cell may carry phone and e-mail on a second line: the name is its first.
    const QString nomeAzienda = g.Testo(riga, kScadAzienda).section(u'\n', 0, 0).trimmed();
    core::Esito esito;
    const std::optional<documents::EmailCreata> email =
        documents::InviaRichiestaPianificazione(destinatari, MeseAnnoScadenze(daData), corpo, nomeAzienda, esito, db);
    if (!email) {
        // No message with esito still ok is an end without error, so the function leaves quietly.
        if (!esito.ok)
            core::Errore(esito.messaggio, esito.dettagli);
        return;
    }
    // The sender the message goes with, read with the settings of the send: reading them
    // again afterwards could fail and leave a sent message out of the sent list.
    documents::TPersonalizzazioniEmail impostazioni(db);
    const QString mittente = impostazioni.Carica() ? impostazioni.Valori().emailMittente.trimmed() : QString();
    const core::Esito inviata = documents::InviaEmail(email->fileMessaggio, db);
    // Deleted after the send, which needs the file, and before the result is tested, so that it
    // goes away on failure too.
    QFile::remove(email->fileMessaggio);
    if (!inviata.ok) {
        core::Errore(inviata.messaggio, inviata.dettagli);
        return;
    }
    // The message has already left, so a failed recording is shown but does not stop the run: the
    // closing confirmation still appears.
    if (QString errore;
        !services::RegistraEmailScadenze(int(codice), nomeAzienda, destinatari, mittente, corpo, db, errore))
        core::Errore(u"Errore durante la memorizzazione dei dati (Email)."_qs, errore);
    if (mittente.isEmpty())
        core::Errore(u"Impostazioni email non impostate."_qs);
    core::Informa(u"Email correttamente inviata."_qs);
}

} // namespace vorkan::reports
