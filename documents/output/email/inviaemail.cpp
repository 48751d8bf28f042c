#include "documents/output/email/inviaemail.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "documents/output/email/messaggiomime.h"
#include "documents/output/email/personalizzazioniemail.h"
#include "documents/output/email/registro.h"
#include "shell/settings/connessioneposta.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <curl/curl.h>

#include <memory>

namespace vorkan::documents {

namespace {

// The header lines of the message, each unfolded, with their positions in it.
struct Intestazione {
    QByteArray nome;
    QByteArray valore;
    qsizetype inizio = 0;
    qsizetype fine = 0; // past the line break of its last line
};

QList<Intestazione> Intestazioni(const QByteArray &messaggio)
{
    QList<Intestazione> righe;
    qsizetype pos = 0;
    while (pos < messaggio.size()) {
        qsizetype fine = messaggio.indexOf('\n', pos);
        fine = fine < 0 ? messaggio.size() : fine + 1;
        const QByteArray riga = messaggio.mid(pos, fine - pos);
        const QByteArray pulita = riga.trimmed();
        if (pulita.isEmpty())
            break; // the body starts
        if ((riga.startsWith(' ') || riga.startsWith('\t')) && !righe.isEmpty()) {
            righe.last().valore += ' ' + pulita;
            righe.last().fine = fine;
        } else {
            const qsizetype dueP = riga.indexOf(':');
            righe.push_back({riga.left(dueP).trimmed(), dueP < 0 ? QByteArray() : riga.mid(dueP + 1).trimmed(), pos,
                             fine});
        }
        pos = fine;
    }
    return righe;
}

// The message as SMTP carries it: CRLF line ends, the Bcc lines taken out.
QByteArray DaInviare(const QByteArray &messaggio)
{
    QByteArray testo = messaggio;
    const QList<Intestazione> righe = Intestazioni(messaggio);
    for (auto i = righe.crbegin(); i != righe.crend(); ++i)
        if (i->nome.compare("Bcc", Qt::CaseInsensitive) == 0)
            testo.remove(i->inizio, i->fine - i->inizio);
    return RigheCrLf(testo);
}

struct Lettura {
    QByteArray dati;
    qsizetype pos = 0;
};

size_t Leggi(char *buffer, size_t dimensione, size_t quanti, void *utente)
{
    auto *l = static_cast<Lettura *>(utente);
    const size_t n = std::min(dimensione * quanti, size_t(l->dati.size() - l->pos));
    memcpy(buffer, l->dati.constData() + l->pos, n);
    l->pos += qsizetype(n);
    return n;
}

struct ListaCurl {
    curl_slist *lista = nullptr;
    ~ListaCurl() { curl_slist_free_all(lista); }
};

QByteArray Angolari(const QString &indirizzo) { return '<' + indirizzo.toUtf8() + '>'; }

struct Progresso {
    GestoreTrasferimento *gestore = nullptr;
    // Lives on the caller's thread for the transfer: what is posted to it and not yet
    // delivered goes with it.
    QObject *contesto = nullptr;
    qint64 ultimo = -1;
};

int AvanzamentoCurl(void *utente, curl_off_t, curl_off_t, curl_off_t, curl_off_t inviati)
{
    auto *p = static_cast<Progresso *>(utente);
    if (!p->gestore || inviati == p->ultimo)
        return 0;
    p->ultimo = inviati;
    // The transfer may run on a worker: the gauge is the caller's.
    GestoreTrasferimento *g = p->gestore;
    const qint64 n = qint64(inviati);
    if (QThread::currentThread() == p->contesto->thread())
        g->Avanzamento(n);
    else
        QMetaObject::invokeMethod(p->contesto, [g, n] { g->Avanzamento(n); }, Qt::QueuedConnection);
    return 0;
}

// Hands the bytes to the session as its upload and runs it, the gauge called along.
core::Esito Carica(shell::SessionePosta &sessione, const QByteArray &dati, GestoreTrasferimento *gestore,
                   const QString &messaggio)
{
    auto *curl = static_cast<CURL *>(sessione.Curl());
    Lettura lettura{dati};
    QObject contesto;
    Progresso progresso{gestore, &contesto};
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Leggi);
    curl_easy_setopt(curl, CURLOPT_READDATA, &lettura);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(dati.size()));
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &AvanzamentoCurl);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progresso);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (gestore)
        gestore->Inizio(dati.size());
    const core::Esito e = sessione.Esegui(messaggio);
    if (gestore)
        gestore->Fine();
    return e;
}

shell::ConnessionePosta Connessione(shell::ProtocolloPosta protocollo, const TPersonalizzazioniEmail &impostazioni,
                                    const shell::AccountEmail &a)
{
    shell::ConnessionePosta c;
    c.protocollo = protocollo;
    c.server = a.server;
    c.porta = a.porta;
    c.utente = a.utente;
    c.password = a.password;
    c.errorePassword = impostazioni.ErrorePassword(protocollo);
    c.usaSsl = a.usaSsl;
    c.versioneSsl = a.versioneSsl;
    return c;
}

std::unique_ptr<shell::RegistroProtocollo> Registro(bool attivo, const QString &suffisso)
{
    if (!attivo)
        return nullptr;
    return std::make_unique<shell::RegistroProtocollo>(core::AdessoDiSistema().toString(u"yyyyMMddhhmmsszzz"_qs)
                                                       + suffisso);
}

} // namespace

QStringList IndirizziIntestazione(const QByteArray &messaggio, const QByteArray &nome)
{
    static const QRegularExpression kAngolari(uR"(<([^<>\s]+@[^<>\s]+)>)"_qs);
    static const QRegularExpression kSemplice(uR"re(^\s*"?([^\s"<>,;]+@[^\s"<>,;]+)"?\s*$)re"_qs);
    QStringList indirizzi;
    for (const Intestazione &i : Intestazioni(messaggio)) {
        if (i.nome.compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        // Addresses are separated by commas (or semicolons) outside quotes.
        QStringList parti;
        QString parte;
        bool virgolette = false;
        for (const QChar c : QString::fromUtf8(i.valore)) {
            if (c == u'"')
                virgolette = !virgolette;
            if (!virgolette && (c == u',' || c == u';')) {
                parti << parte;
                parte.clear();
            } else {
                parte += c;
            }
        }
        parti << parte;
        for (const QString &p : parti) {
            const QRegularExpressionMatch a = kAngolari.match(p);
            if (a.hasMatch()) {
                indirizzi << a.captured(1);
                continue;
            }
            const QRegularExpressionMatch s = kSemplice.match(p);
            if (s.hasMatch())
                indirizzi << s.captured(1);
            else if (!p.trimmed().isEmpty())
                indirizzi << p.trimmed(); // not an address: the sending refuses it

        }
    }
    return indirizzi;
}

core::Esito InviaEmail(const QString &fileMessaggio, core::Database *db, GestoreTrasferimento *gestore)
{
    const QString nonInviata = u"Email NON inviata."_qs;
    TPersonalizzazioniEmail impostazioni(db);
    if (!impostazioni.Carica())
        return core::Esito::fallito(u"Impostazioni email non impostate."_qs, impostazioni.GetUltimoErrore());
    const shell::ImpostazioniEmail v = impostazioni.Valori();
    QFile file(fileMessaggio);
    if (!file.open(QIODevice::ReadOnly))
        return core::Esito::fallito(nonInviata, u"File del messaggio non trovato: "_qs + fileMessaggio);
    const QByteArray messaggio = file.readAll();
    QStringList destinatari;
    for (const char *nome : {"To", "Cc", "Bcc"})
        destinatari << IndirizziIntestazione(messaggio, nome);
    if (destinatari.isEmpty())
        return core::Esito::fallito(nonInviata, u"Il messaggio non ha destinatari: "_qs + fileMessaggio);
    for (const QString &d : std::as_const(destinatari))
        if (!IsIndirizzoEmailValido(d))
            return core::Esito::fallito(nonInviata, u"Indirizzo email non valido: \""_qs + d + u'"');
    QString mittente = v.emailMittente.trimmed();
    if (mittente.isEmpty())
        mittente = IndirizziIntestazione(messaggio, "From").value(0);
    if (mittente.isEmpty())
        return core::Esito::fallito(u"Impostazioni email non impostate."_qs, u"Email mittente vuota."_qs);
    if (!IsIndirizzoEmailValido(mittente))
        return core::Esito::fallito(nonInviata, u"Indirizzo email non valido: \""_qs + mittente + u'"');

    const std::unique_ptr<shell::RegistroProtocollo> registro = Registro(v.smtp.log, u"_Smtp.log"_qs);
    shell::ConnessionePosta c = Connessione(shell::ProtocolloPosta::Smtp, impostazioni, v.smtp);
    c.autentica = v.smtp.tipoAutenticazione > 0;
    c.soloLogin = v.smtp.tipoAutenticazione == 2;
    c.timeoutConnessioneMs = 10000;
    c.timeoutRispostaMs = 60000;
    shell::SessionePosta sessione;
    if (core::Esito e = sessione.Prepara(c, registro.get()); !e)
        return core::Esito::fallito(nonInviata, e.messaggio + u' ' + e.dettagli);

    auto *curl = static_cast<CURL *>(sessione.Curl());
    const QByteArray da = Angolari(mittente);
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, da.constData());
    ListaCurl rcpt;
    for (const QString &d : destinatari)
        rcpt.lista = curl_slist_append(rcpt.lista, Angolari(d).constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpt.lista);
    const QByteArray dati = DaInviare(messaggio);
    if (core::Esito e = Carica(sessione, dati, gestore, nonInviata); !e)
        return e;
    // The copy in the sent folder never undoes the sending.
    if (const core::Esito copia = SalvaInInviati(dati, db, gestore); !copia)
        core::Errore(copia.messaggio, copia.dettagli);
    return core::Esito::riuscito();
}

core::Esito SalvaInInviati(const QByteArray &messaggio, core::Database *db, GestoreTrasferimento *gestore)
{
    TPersonalizzazioniEmail impostazioni(db);
    if (!impostazioni.Carica())
        return core::Esito::riuscito();
    const shell::ImpostazioniEmail v = impostazioni.Valori();
    // Without an IMAP server the mailbox is not read.
    if (v.mailboxInviate.trimmed().isEmpty() || v.imap.server.trimmed().isEmpty())
        return core::Esito::riuscito();
    const QString errore = u"Copia dell'email nella cartella della posta inviata non riuscita."_qs;
    const std::unique_ptr<shell::RegistroProtocollo> registro = Registro(v.smtp.log, u"_Imap.log"_qs);
    shell::ConnessionePosta c = Connessione(shell::ProtocolloPosta::Imap, impostazioni, v.imap);
    c.percorso = u'/' + v.mailboxInviate.trimmed();
    c.timeoutConnessioneMs = 5000;
    c.timeoutRispostaMs = 10000;
    shell::SessionePosta sessione;
    if (core::Esito e = sessione.Prepara(c, registro.get()); !e)
        return core::Esito::fallito(errore, e.messaggio + u' ' + e.dettagli);
    return Carica(sessione, RigheCrLf(messaggio), gestore, errore);
}

std::optional<shell::ImpostazioniEmail> ServiziEmailDocumenti::Carica(core::Database *db, QString &errore)
{
    TPersonalizzazioniEmail impostazioni(db);
    if (impostazioni.Carica())
        return impostazioni.Valori();
    errore = impostazioni.GetUltimoErrore();
    return std::nullopt;
}

core::Esito ServiziEmailDocumenti::Salva(const shell::ImpostazioniEmail &valori, core::Database *db)
{
    TPersonalizzazioniEmail impostazioni(db);
    impostazioni.ImpostaValori(valori);
    if (!impostazioni.Sostituisci())
        return core::Esito::fallito(u"Errore durante la memorizzazione dei dati (Email)."_qs,
                                    impostazioni.GetUltimoErrore(), impostazioni.GetUltimoSQL());
    return core::Esito::riuscito();
}

core::Esito ServiziEmailDocumenti::InviaEmail(const QString &fileMessaggio, core::Database *db)
{
    return documents::InviaEmail(fileMessaggio, db);
}

} // namespace vorkan::documents
