#include "shell/settings/provaimap.h"

#include "core/base/orologio.h"
#include "shell/settings/connessioneposta.h"

#include <QDateTime>

namespace vorkan::shell {

QString DecodificaUtf7Imap(const QByteArray &nome)
{
    QString testo;
    qsizetype i = 0;
    while (i < nome.size()) {
        const char c = nome[i];
        if (c != '&') {
            testo += QLatin1Char(c);
            ++i;
            continue;
        }
        const qsizetype fine = nome.indexOf('-', i + 1);
        if (fine < 0) {
            testo += QString::fromLatin1(nome.mid(i));
            break;
        }
        if (fine == i + 1) {
            testo += u'&';
        } else {
            QByteArray b64 = nome.mid(i + 1, fine - i - 1);
            b64.replace(',', '/');
            const QByteArray utf16 = QByteArray::fromBase64(b64);
            for (qsizetype k = 0; k + 1 < utf16.size(); k += 2)
                testo += QChar(char16_t((uchar(utf16[k]) << 8) | uchar(utf16[k + 1])));
        }
        i = fine + 1;
    }
    return testo;
}

QStringList LeggiElencoCartelle(const QByteArray &risposta)
{
    QStringList cartelle;
    qsizetype pos = 0;
    while (pos < risposta.size()) {
        qsizetype fine = risposta.indexOf('\n', pos);
        if (fine < 0)
            fine = risposta.size();
        QByteArray riga = risposta.mid(pos, fine - pos);
        pos = fine + 1;
        if (riga.endsWith('\r'))
            riga.chop(1);
        if (!riga.startsWith("* LIST ") && !riga.startsWith("* LSUB "))
            continue;
        // "* LIST (flags) delimiter name": past the flags and the delimiter (quoted or NIL).
        qsizetype i = riga.indexOf(')');
        if (i < 0)
            continue;
        i = i + 1;
        while (i < riga.size() && riga[i] == ' ')
            ++i;
        if (riga.mid(i, 3).toUpper() == "NIL") {
            i += 3;
        } else if (i < riga.size() && riga[i] == '"') {
            ++i;
            if (i < riga.size() && riga[i] == '\\')
                ++i;
            i += 2; // the character and the closing quote
        }
        while (i < riga.size() && riga[i] == ' ')
            ++i;
        QByteArray nome;
        if (i < riga.size() && riga[i] == '"') {
            for (++i; i < riga.size() && riga[i] != '"'; ++i) {
                if (riga[i] == '\\' && i + 1 < riga.size())
                    ++i;
                nome += riga[i];
            }
        } else if (i < riga.size() && riga[i] == '{') {
            // A literal: its bytes follow on the next line.
            bool ok = false;
            const qsizetype chiusa = riga.indexOf('}', i);
            const int lunghezza = riga.mid(i + 1, chiusa - i - 1).toInt(&ok);
            if (!ok || chiusa < 0)
                continue;
            nome = risposta.mid(pos, lunghezza);
            pos += lunghezza;
            const qsizetype a = risposta.indexOf('\n', pos);
            pos = a < 0 ? risposta.size() : a + 1;
        } else {
            nome = riga.mid(i).trimmed();
        }
        cartelle << DecodificaUtf7Imap(nome);
    }
    return cartelle;
}

EsitoProvaImap ProvaImap(const AccountEmail &account)
{
    EsitoProvaImap esito;
    RegistroProtocollo registro(u"_"_qs + core::AdessoDiSistema().toString(u"yyyyMMddhhmmss"_qs)
                                + u"_Imap.log"_qs);
    esito.fileLog = registro.Percorso();
    ConnessionePosta c;
    c.protocollo = ProtocolloPosta::Imap;
    c.server = account.server;
    c.porta = account.porta;
    c.utente = account.utente;
    c.password = account.password;
    c.usaSsl = account.usaSsl;
    c.versioneSsl = account.versioneSsl;
    c.timeoutConnessioneMs = 5000;
    c.timeoutRispostaMs = 10000;

    // The login alone: it tells "connected" apart from a list that failed afterwards.
    {
        SessionePosta accesso;
        if (core::Esito e = accesso.Prepara(c, &registro); !e) {
            esito.errore = e;
            return esito;
        }
        if (core::Esito e = accesso.EseguiSoloConnessione(u"Connessione al server IMAP non riuscita."_qs); !e) {
            esito.errore = e;
            return esito;
        }
    }
    esito.connesso = true;
    c.percorso = u"/"_qs;
    SessionePosta elenco;
    if (core::Esito e = elenco.Prepara(c, &registro); !e) {
        esito.errore = e;
        return esito;
    }
    if (core::Esito e = elenco.Esegui(u"Mailboxes non recuperate"_qs); !e) {
        esito.errore = e;
        return esito;
    }
    esito.cartelle = LeggiElencoCartelle(elenco.Risposta());
    return esito;
}

} // namespace vorkan::shell
