#pragma once

#include "core/base/esito.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

namespace vorkan::documents {

class GestoreTrasferimento;

// Documents sent to one recipient.
struct DocumentiEmail {
    bool dipendente = false;
    bool azienda = false;
    int codiceAzienda = 0;
    int codiceDipendente = 0;
    QString destinatari; // one address, or several separated by ";"
    QString cognomeDipendente;
    QString nomeDipendente;
    QString nomeAzienda;
    QStringList documenti;         // names in the owner's folder, or full paths
    bool percorsiCompleti = false; // documenti holds full paths
    QString modello;               // a template of the caller's
    QString oggettoDato;
    bool mostraMessaggi = true;
};

// The documents grouped in their order so that each group stays within the limit; a
// document larger than the limit travels alone. One group (possibly empty) when the total
// is below the limit.
QList<QStringList> GruppiDocumentiEmail(const QStringList &documenti, const QList<qint64> &dimensioni, qint64 limite);
// 10 MB for employee and company e-mails, 5 MB otherwise.
qint64 LimiteDimensioneEmail(bool dipendente, bool azienda);

// Sends the documents in as many messages as the limit needs ("I documenti selezionati
// superano i 10 MB." + line break + "Verranno inviate n email" first), each built by
// CreaEmail and sent by InviaEmail; every sent message gets a journal row of type 23 and a
// row of EMAILS with the recipients it was sent to. The messages are shown only with
// mostraMessaggi. Ok only when every message was sent; a partial failure names the parts
// that were not. A sent message whose EMAILS row could not be written is still sent: it is
// told as kEmailNonRegistrata with the database's text, and given in registrazione.
core::Esito InviaDocumentiEmail(const DocumentiEmail &invio, GestoreTrasferimento *gestore = nullptr,
                                core::Database *db = nullptr, core::Esito *registrazione = nullptr);

inline const QString kEmailNonRegistrata = QStringLiteral("Email inviata, ma non registrata tra le email inviate.");

} // namespace vorkan::documents
