#include "documents/output/email/inviadocumentiemail.h"

#include "core/base/codici.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/giornale.h"
#include "core/documents/esportazioni.h"
#include "core/documents/percorsidocumenti.h"
#include "documents/output/email/creaemail.h"
#include "documents/output/email/inviaemail.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "documents/output/email/registro.h"
#include "records/company/email.h"

#include <QFile>

namespace vorkan::documents {

namespace {

constexpr qint64 kMB = 1048576;

QString DescrizioneGiornale(const DocumentiEmail &d, const QString &destinatari)
{
    if (d.dipendente)
        return u"Invio email a "_qs + d.cognomeDipendente + u' ' + d.nomeDipendente + u' ' + destinatari;
    if (d.azienda)
        return u"Invio email a "_qs + d.nomeAzienda + u' ' + destinatari;
    return u"Invio email a "_qs + destinatari;
}

core::Esito Registra(const DocumentiEmail &d, const EmailCreata &email, const QStringList &gruppo,
                     const QString &tuttiAllegati, const QString &mittente, core::Database *db)
{
    core::ScriviGiornale(core::OperazioneGiornale::InvioEmail, DescrizioneGiornale(d, email.destinatari),
                         gruppo.join(u'\n'), db);
    records::TEmail riga(db);
    riga.SetTIP_DST(d.dipendente ? 2 : d.azienda ? 1 : 0);
    riga.SetCOD_AZI(d.codiceAzienda);
    riga.SetCOD_DIP(d.codiceDipendente);
    riga.SetTIP_EMA(2);
    riga.SetIND_DST(email.destinatari);
    riga.SetIND_SRC(mittente);
    const QDateTime adesso = core::Adesso();
    riga.SetDT_INVI(adesso.date());
    riga.SetORA_INV(adesso.toString(u"hh:mm:ss"_qs));
    riga.SetOGGETTO(email.oggetto);
    riga.SetTESTO(email.corpo);
    riga.SetDES_ALL(tuttiAllegati);
    riga.SetFOR_EMA(email.codice);
    // The message went: a row that cannot be written is no failed send, but the user is
    // told that the sent list lacks it.
    if (!riga.Inserisci()) {
        qCWarning(registroEmail).noquote() << "sent e-mail not stored:" << riga.GetUltimoErrore();
        return core::Esito::fallito(kEmailNonRegistrata, riga.GetUltimoErrore());
    }
    return core::Esito::riuscito();
}

} // namespace

qint64 LimiteDimensioneEmail(bool dipendente, bool azienda) { return (dipendente || azienda ? 10 : 5) * kMB; }

QList<QStringList> GruppiDocumentiEmail(const QStringList &documenti, const QList<qint64> &dimensioni, qint64 limite)
{
    qint64 totale = 0;
    for (const qint64 n : dimensioni)
        totale += n;
    if (totale < limite)
        return {documenti};
    QList<QStringList> gruppi;
    qint64 corrente = 0;
    for (qsizetype i = 0; i < documenti.size(); ++i) {
        const qint64 n = dimensioni.value(i);
        if (gruppi.isEmpty() || (!gruppi.last().isEmpty() && corrente + n > limite)) {
            gruppi.append(QStringList());
            corrente = 0;
        }
        gruppi.last() << documenti[i];
        corrente += n;
    }
    return gruppi;
}

core::Esito InviaDocumentiEmail(const DocumentiEmail &d, GestoreTrasferimento *gestore, core::Database *db,
                                core::Esito *registrazione)
{
    if (registrazione)
        *registrazione = core::Esito::riuscito();
    const auto errore = [&](const QString &testo, const QString &dettagli = {}) {
        if (d.mostraMessaggi)
            core::Errore(testo, dettagli);
        return core::Esito::fallito(testo, dettagli);
    };
    TPersonalizzazioniEmail impostazioni(db);
    const bool lette = impostazioni.Carica();
    const QString mittente = impostazioni.Valori().emailMittente.trimmed();
    if (!lette || mittente.isEmpty())
        return errore(u"Impostazioni email non impostate."_qs);
    if (d.destinatari.trimmed().isEmpty())
        return errore(u"Email non impostata."_qs);

    QString cartella;
    if (!d.percorsiCompleti) {
        const core::EsitoPercorso p =
            core::GeneraPercorsoDocumenti(d.azienda, d.dipendente, d.codiceAzienda, d.codiceDipendente, db);
        if (!p.ok || p.percorso.isEmpty())
            return errore(u"Percorso documenti NON trovato \""_qs + p.percorso + u'"', p.errore);
        cartella = p.percorso;
    }
    QStringList documenti;
    QList<qint64> dimensioni;
    QStringList mancanti;
    for (const QString &nome : d.documenti) {
        const QString percorso = d.percorsiCompleti ? nome : cartella + nome;
        const qint64 n = core::GetDimensioneFile(percorso);
        if (n < 0)
            mancanti << percorso;
        documenti << percorso;
        dimensioni << n;
    }
    if (!mancanti.isEmpty())
        return errore(u"Il/I documento/i selezionato/i sembra non esistere \""_qs + mancanti.join(u"\", \""_qs) + u'"');

    const qint64 limite = LimiteDimensioneEmail(d.dipendente, d.azienda);
    const QList<QStringList> gruppi = GruppiDocumentiEmail(documenti, dimensioni, limite);
    if (gruppi.size() > 1 && d.mostraMessaggi)
        core::Errore(u"I documenti selezionati superano i "_qs + QString::number(limite / kMB) + u" MB.\n"_qs
                     + u"Verranno inviate "_qs + QString::number(gruppi.size()) + u" email"_qs);

    const QString tuttiAllegati = ElencoNomiAllegati(documenti);
    QStringList nonInviate;
    QStringList dettagli;
    int inviate = 0;
    for (qsizetype i = 0; i < gruppi.size(); ++i) {
        RichiestaEmail r;
        r.dipendente = d.dipendente;
        r.azienda = d.azienda;
        r.destinatari = d.destinatari;
        if (d.dipendente) {
            r.cognomeDipendente = d.cognomeDipendente;
            r.nomeDipendente = d.nomeDipendente;
        }
        r.nomeAzienda = d.nomeAzienda;
        r.allegati = gruppi[i];
        r.modello = d.modello;
        r.oggettoDato = d.oggettoDato;
        r.parte = int(i) + 1;
        r.parti = int(gruppi.size());
        const QString parte = QString::number(i + 1) + u" di "_qs + QString::number(gruppi.size());
        core::Esito creata;
        const std::optional<EmailCreata> email = CreaEmail(r, creata, db);
        if (!email) {
            // A cancelled preview sends nothing and is no failure.
            if (!creata.ok) {
                core::Errore(creata.messaggio, creata.dettagli);
                nonInviate << parte;
                dettagli << parte + u": "_qs + creata.messaggio + u' ' + creata.dettagli;
            }
            continue;
        }
        const core::Esito spedita = InviaEmail(email->fileMessaggio, db, gestore);
        QFile::remove(email->fileMessaggio);
        if (spedita) {
            ++inviate;
            const core::Esito registrata = Registra(d, *email, gruppi[i], tuttiAllegati, mittente, db);
            if (!registrata && registrazione && registrazione->ok)
                *registrazione = registrata;
            if (d.mostraMessaggi)
                core::Informa(u"Email correttamente inviata."_qs);
            if (!registrata && d.mostraMessaggi)
                core::Errore(registrata.messaggio, registrata.dettagli);
        } else {
            nonInviate << parte;
            dettagli << parte + u": "_qs + spedita.dettagli;
            if (d.mostraMessaggi)
                core::Errore(u"Email NON inviata."_qs, spedita.dettagli);
        }
    }
    if (nonInviate.isEmpty())
        return core::Esito::riuscito();
    QString testo = u"Email NON inviata."_qs;
    if (gruppi.size() > 1)
        testo = u"Email NON inviate: "_qs + nonInviate.join(u", "_qs) + u" (inviate "_qs + QString::number(inviate)
            + u" di "_qs + QString::number(gruppi.size()) + u")."_qs;
    return core::Esito::fallito(testo, dettagli.join(u'\n'));
}

} // namespace vorkan::documents
