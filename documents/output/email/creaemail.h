#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vorkan::core {
class Database;
}

// The messages the practice sends: documents to an employee or a company from the
// templates of the template folder, and the planning request. Each message is written as
// a file of the private temporary folder, which the sending reads.
namespace vorkan::documents {

// Message template kinds: 1 a stored message (".eml"), 2 an HTML page (".html").
struct FormatoEmail {
    int codice = 1;
    QString estensione = u".eml"_qs;
};
// A given template name decides by its own extension (code 2); otherwise an employee's
// e-mail follows TYPE_EMAIL_DIP, a company's is HTML. Code below 2 gives ".eml".
FormatoEmail GetFormatoEmail(bool dipendente, bool azienda, const QString &modello, core::Database *db = nullptr);

QString SostituisciSegnapostiDipendente(const QString &testo, const QString &cognome, const QString &nome,
                                        const QString &nomeAzienda);
QString SostituisciSegnapostiAzienda(const QString &testo, const QString &nomeAzienda);
// "- " + the file name per file, one a line; empty for no files.
QString ElencoNomiAllegati(const QStringList &file);
// The size of a message file in bytes; 0 when it cannot be read.
qint64 GetDimensioneEmail(const QString &fileMessaggio);

// The preview and edit window of the HTML document e-mails, shown before building when
// MOD_EML_DIP or MOD_EML_AZI is set. It edits the copied template and may change the
// recipient and the subject; false when the user cancels.
class AnteprimaEmail
{
public:
    virtual ~AnteprimaEmail() = default;
    virtual bool ApriAnteprimaEmail(const QString &fileModello, const QString &mittente, QString &destinatari,
                                    QString &oggetto) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraAnteprimaEmail(AnteprimaEmail *implementazione);
// The installed implementation, or nullptr when none is: the message is then built
// without the preview.
AnteprimaEmail *GetAnteprimaEmail();

// Told of each placeholder a message's filling writes and its template lacks, with the
// template's path: the checks that a template has a place for every value. Empty: none.
using OsservatoreSegnaposti = std::function<void(const QString &modello, const QString &segnaposto)>;
void OsservaSegnapostiMancanti(OsservatoreSegnaposti osservatore);

// What CreaEmail builds one message from.
struct RichiestaEmail {
    bool dipendente = false;
    bool azienda = false;
    QString destinatari; // one address, or several separated by ";"
    QString cognomeDipendente;
    QString nomeDipendente;
    QString nomeAzienda;
    QStringList allegati; // full paths
    QString modello;      // a template of the caller's (always HTML); empty for the usual ones
    QString oggettoDato;  // the subject of a caller's template
    int parte = 1;
    int parti = 1;
};

struct EmailCreata {
    QString fileMessaggio;
    qint64 dimensione = 0;
    QString destinatari; // as the preview left them
    QString oggetto;
    QString corpo; // the HTML text, or the message's body
    int codice = 1;
};

// One message file: the template copied into the private temporary folder, the subject
// from the settings (" (n di m)" for a part of several), the preview when asked, the
// placeholders replaced in subject and body (values HTML-escaped in an HTML body,
// "@IdMail" = "#" + the time stamp), sender, reply-to, copy and recipients from the
// settings and the request, and the attachments. Refused, with the reason, on missing
// settings, a missing template (the copy's error), an invalid recipient or an
// unreadable attachment; nothing when the user cancels the preview (Esito ok).
std::optional<EmailCreata> CreaEmail(const RichiestaEmail &richiesta, core::Esito &esito, core::Database *db = nullptr);

// The planning request: "RichiestaPianificazioneSorveglianzaSanitaria.eml" of the template
// folder with "@@MeseAnnoScadenza", "@@ElencoDipendentiVisite" and "@@NomeAzienda"
// replaced, sender, reply-to and copy from the settings and the recipient; its file is
// left to the caller, who sends it with InviaEmail.
std::optional<EmailCreata> InviaRichiestaPianificazione(const QString &destinatario, const QString &meseAnno,
                                                        const QString &elencoDipendentiVisite,
                                                        const QString &nomeAzienda, core::Esito &esito,
                                                        core::Database *db = nullptr);

} // namespace vorkan::documents
