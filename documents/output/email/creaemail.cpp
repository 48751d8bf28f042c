#include "documents/output/email/creaemail.h"

#include "core/base/orologio.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/email/messaggiomime.h"
#include "documents/output/email/personalizzazioniemail.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <utility>

namespace vorkan::documents {

namespace {

AnteprimaEmail *g_anteprima = nullptr;

const QString kOggettoAzienda = u"@NomeAzienda - Invio documentazione medicina del lavoro"_qs;

constexpr qint64 kDimensioneMassimaModello = 16 * 1024 * 1024;

core::Esito ModelloNonLeggibile(const QString &modello)
{
    return core::Esito::fallito(u"Email NON inviata."_qs, u"Il modello "_qs + modello + u" non è leggibile."_qs);
}

// The copy of a template read whole; nothing, with ModelloNonLeggibile and the copy removed,
// when it cannot be read, is empty, holds NUL bytes or is over kDimensioneMassimaModello:
// no message is ever built from what is no template.
std::optional<QByteArray> LeggiModello(const QString &copia, const QString &modello, core::Esito &esito)
{
    QByteArray dati;
    if (QFile f(copia); f.open(QIODevice::ReadOnly))
        dati = f.read(kDimensioneMassimaModello + 1);
    if (dati.isEmpty() || dati.size() > kDimensioneMassimaModello || dati.contains('\0')) {
        QFile::remove(copia);
        esito = ModelloNonLeggibile(modello);
        return std::nullopt;
    }
    return dati;
}

// The template's file as the catalogue finds it (any letter case); a name it lacks, or one
// not found, keeps its path in the templates folder so the copy names it.
QString FileModelloEmail(const QString &nomeFile)
{
    const QFileInfo nome(nomeFile);
    const bool html = nome.suffix().compare(u"eml"_qs, Qt::CaseInsensitive) != 0;
    const core::VocePrototipo *voce = core::VoceCatalogo(
        nome.completeBaseName(), html ? core::FormatoPrototipo::Html : core::FormatoPrototipo::Email);
    const core::EsitoPrototipo p = voce ? core::CercaPrototipo(*voce) : core::CercaPrototipo(nomeFile);
    return p.ok ? p.percorso : core::GetCartellaPrototipi() + nomeFile;
}

// The copy of a template in the private temporary folder; nothing, with the copy's
// errors, when it fails or the template is no message (LeggiModello). Two messages of one second (the parts of a sending, two
// programs) never share a copy: the name is reserved before the copy, "_2" and on added.
std::optional<QString> CopiaModello(const QString &modello, const QString &copia, core::Esito &esito)
{
    const QString cartella = core::GetCartellaTempWindows();
    if (cartella.isEmpty()) {
        esito = core::Esito::fallito(u"Cartella temporanea non disponibile."_qs);
        return std::nullopt;
    }
    // Told before the copy: a file of gigabytes is not copied, an empty one the copy refuses.
    if (const QFileInfo f(modello); f.isFile() && (f.size() == 0 || f.size() > kDimensioneMassimaModello)) {
        esito = ModelloNonLeggibile(modello);
        return std::nullopt;
    }
    const QFileInfo nome(copia);
    QString destinazione;
    for (int n = 1; n < 1000 && destinazione.isEmpty(); ++n) {
        const QString prova = cartella
            + (n == 1 ? copia : nome.completeBaseName() + u'_' + QString::number(n) + u'.' + nome.suffix());
        QFile riserva(prova);
        if (riserva.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            destinazione = prova;
    }
    QStringList log;
    if (destinazione.isEmpty() || !core::CopiaFile(modello, destinazione, log)) {
        if (!destinazione.isEmpty())
            QFile::remove(destinazione);
        if (log.isEmpty())
            log << u"Errore durante la copia del file sorgente "_qs + modello + u" nel file di destinazione "_qs
                    + cartella + copia;
        esito = core::Esito::fallito(log.join(u'\n'));
        return std::nullopt;
    }
    if (!LeggiModello(destinazione, modello, esito))
        return std::nullopt;
    return destinazione;
}

bool ScriviFile(const QString &file, const QByteArray &dati)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(dati) == dati.size() && f.flush();
}

// The addresses of a ";"-separated text, trimmed; nothing, with the one refused, when one is
// not a single valid address.
std::optional<QStringList> Indirizzi(const QString &testo, QString &rifiutato)
{
    QStringList indirizzi;
    for (const QString &parte : testo.split(u';')) {
        const QString a = parte.trimmed();
        if (a.isEmpty())
            continue;
        if (!IsIndirizzoEmailValido(a)) {
            rifiutato = a;
            return std::nullopt;
        }
        indirizzi << a;
    }
    return indirizzi;
}

core::Esito IndirizzoRifiutato(const QString &indirizzo)
{
    QString mostrato = indirizzo;
    mostrato.replace(u'\r', u"\\r"_qs).replace(u'\n', u"\\n"_qs);
    return core::Esito::fallito(u"Indirizzo email non valido: \""_qs + mostrato + u"\". Email NON inviata."_qs);
}

// Sender, reply-to, copy, recipients, priority and identifier, as the settings and the
// request give them.
bool ImpostaBuste(MessaggioMime &m, const shell::ImpostazioniEmail &v, const QString &destinatari,
                  const QString &idMail, core::Esito &esito)
{
    const QString mittente = v.emailMittente.trimmed();
    QString rifiutato;
    if (!IsIndirizzoEmailValido(mittente)) {
        esito = IndirizzoRifiutato(mittente);
        return false;
    }
    const std::optional<QStringList> a = Indirizzi(destinatari, rifiutato);
    const std::optional<QStringList> cc = a ? Indirizzi(v.emailCC, rifiutato) : std::nullopt;
    if (!a || !cc) {
        esito = IndirizzoRifiutato(rifiutato);
        return false;
    }
    if (a->isEmpty()) {
        esito = core::Esito::fallito(u"Email non impostata."_qs);
        return false;
    }
    m.ImpostaIntestazioneCodificata("From", IndirizzoConNome(v.nomeMittente, mittente));
    m.ImpostaIntestazioneCodificata("Reply-To", mittente.toUtf8());
    m.ImpostaIntestazioneCodificata("To", a->join(u", "_qs).toUtf8());
    m.ImpostaIntestazioneCodificata("Cc", cc->join(u", "_qs).toUtf8());
    m.ImpostaIntestazioneCodificata("Bcc", {});
    m.ImpostaIntestazioneCodificata("X-Priority", "3 (Normal)");
    const QString dominio = mittente.section(u'@', 1);
    m.ImpostaIntestazioneCodificata("Message-ID",
                                    '<' + idMail.toLatin1() + '.'
                                        + QUuid::createUuid().toByteArray(QUuid::Id128).left(12) + '@'
                                        + dominio.toUtf8() + '>');
    return true;
}

// Writes the message over the copy of its template; its file and size.
std::optional<EmailCreata> Salva(const MessaggioMime &m, const QString &copia, core::Esito &esito)
{
    QString errore;
    const std::optional<QByteArray> dati = m.Scrivi(errore);
    if (!dati) {
        QFile::remove(copia);
        esito = core::Esito::fallito(u"Email NON inviata."_qs, errore);
        return std::nullopt;
    }
    const QString &file = copia;
    if (!ScriviFile(file, *dati)) {
        QFile::remove(file);
        esito = core::Esito::fallito(u"Email NON inviata."_qs, u"Impossibile scrivere il file "_qs + file);
        return std::nullopt;
    }
    EmailCreata e;
    e.fileMessaggio = file;
    e.dimensione = dati->size();
    return e;
}

} // namespace

void RegistraAnteprimaEmail(AnteprimaEmail *implementazione) { g_anteprima = implementazione; }

namespace {

OsservatoreSegnaposti &Osservatore()
{
    static OsservatoreSegnaposti osservatore;
    return osservatore;
}

void OsservaSeManca(const QString &modello, const QString &testo, const QString &segnaposto)
{
    if (Osservatore() && !testo.contains(segnaposto))
        Osservatore()(modello, segnaposto);
}

} // namespace

void OsservaSegnapostiMancanti(OsservatoreSegnaposti osservatore) { Osservatore() = std::move(osservatore); }
AnteprimaEmail *GetAnteprimaEmail() { return g_anteprima; }

FormatoEmail GetFormatoEmail(bool dipendente, bool azienda, const QString &modello, core::Database *db)
{
    FormatoEmail f;
    if (!modello.isEmpty()) {
        const QString suffisso = QFileInfo(modello).suffix();
        f.estensione = suffisso.isEmpty() ? QString() : u'.' + suffisso;
        f.codice = 2;
        return f;
    }
    TPersonalizzazioniEmail impostazioni(db);
    int codice = 0;
    if (impostazioni.Carica()) {
        // Without an IMAP server the columns after it are not read: the default kind.
        const shell::ImpostazioniEmail v = impostazioni.Valori();
        if (dipendente)
            codice = v.imap.server.isEmpty() ? 0 : v.tipoEmailDipendente;
        else if (azienda)
            codice = 2;
    }
    f.codice = codice < 2 ? 1 : 2;
    f.estensione = codice < 2 ? u".eml"_qs : u".html"_qs;
    return f;
}

QString SostituisciSegnapostiDipendente(const QString &testo, const QString &cognome, const QString &nome,
                                        const QString &nomeAzienda)
{
    QString t = testo;
    t.replace(u"@CognomeDipendente"_qs, cognome);
    t.replace(u"@NomeDipendente"_qs, nome);
    t.replace(u"@NomeAzienda"_qs, nomeAzienda);
    return t;
}

QString SostituisciSegnapostiAzienda(const QString &testo, const QString &nomeAzienda)
{
    QString t = testo;
    t.replace(u"@NomeAzienda"_qs, nomeAzienda);
    return t;
}

QString ElencoNomiAllegati(const QStringList &file)
{
    QStringList righe;
    for (const QString &f : file)
        righe << u"- "_qs + QFileInfo(f).fileName();
    return righe.join(u'\n');
}

qint64 GetDimensioneEmail(const QString &fileMessaggio)
{
    const QFileInfo info(fileMessaggio);
    return info.isFile() ? info.size() : 0;
}

std::optional<EmailCreata> CreaEmail(const RichiestaEmail &r, core::Esito &esito, core::Database *db)
{
    esito = core::Esito::riuscito();
    TPersonalizzazioniEmail impostazioni(db);
    if (!impostazioni.Carica() || impostazioni.Valori().emailMittente.trimmed().isEmpty()) {
        esito = core::Esito::fallito(u"Impostazioni email non impostate."_qs, impostazioni.GetUltimoErrore());
        return std::nullopt;
    }
    const shell::ImpostazioniEmail v = impostazioni.Valori();
    const QDateTime adesso = core::Adesso();
    const QString idMail = adesso.toString(u"yyyyMMddhhmmsszzz"_qs);
    const FormatoEmail formato = GetFormatoEmail(r.dipendente, r.azienda, r.modello, db);
    const QString tempo = adesso.toString(u"yyyy_MM_dd_hh_mm_ss"_qs);

    QString modello;
    QString copia;
    if (!r.modello.isEmpty()) {
        modello = r.modello;
        copia = QFileInfo(r.modello).completeBaseName() + tempo + formato.estensione;
    } else {
        const QString base = r.dipendente ? u"InvioEmailDipendente"_qs : u"InvioEmailAzienda"_qs;
        modello = base + formato.estensione;
        copia = base + tempo + formato.estensione;
    }
    const QString prototipo = FileModelloEmail(QFileInfo(modello).fileName());
    const std::optional<QString> fileCopia = CopiaModello(prototipo, copia, esito);
    if (!fileCopia)
        return std::nullopt;

    QString oggetto;
    if (r.dipendente)
        oggetto = v.oggettoDipendente;
    else if (r.azienda)
        oggetto = v.oggettoAzienda.isEmpty() ? kOggettoAzienda : v.oggettoAzienda;
    else if (!r.oggettoDato.isEmpty())
        oggetto = r.oggettoDato;
    if (r.parti > 1)
        oggetto += u" ("_qs + QString::number(r.parte) + u" di "_qs + QString::number(r.parti) + u')';

    QString destinatari = r.destinatari;
    // The preview edits an HTML page: a stored message has no element to edit.
    if (AnteprimaEmail *anteprima = GetAnteprimaEmail(); anteprima && formato.codice == 2
        && ((r.dipendente && v.modificaEmailDipendente) || (r.azienda && v.modificaEmailAzienda))) {
        if (!anteprima->ApriAnteprimaEmail(*fileCopia, v.emailMittente, destinatari, oggetto)) {
            QFile::remove(*fileCopia);
            return std::nullopt;
        }
    }

    if (r.dipendente)
        oggetto = SostituisciSegnapostiDipendente(oggetto, r.cognomeDipendente, r.nomeDipendente, r.nomeAzienda);
    else if (r.azienda)
        oggetto = SostituisciSegnapostiAzienda(oggetto, r.nomeAzienda);

    // Read again: the preview may have changed the copy.
    const std::optional<QByteArray> testo = LeggiModello(*fileCopia, prototipo, esito);
    if (!testo)
        return std::nullopt;
    const bool html = formato.codice == 2;
    // HTML bodies take the values escaped; the employee's body keeps its "@NomeAzienda".
    const auto valore = [html](const QString &t) { return html ? t.toHtmlEscaped() : t; };
    const auto sostituisci = [&](auto &&sostituzione) {
        if (r.dipendente) {
            sostituzione(u"@CognomeDipendente"_qs, valore(r.cognomeDipendente));
            sostituzione(u"@NomeDipendente"_qs, valore(r.nomeDipendente));
        } else if (r.azienda) {
            sostituzione(u"@NomeAzienda"_qs, valore(r.nomeAzienda));
        }
        sostituzione(u"@IdMail"_qs, u'#' + idMail);
    };
    MessaggioMime m;
    QString corpo;
    if (html) {
        corpo = QString::fromUtf8(*testo);
        sostituisci([&](const QString &s, const QString &con) {
            OsservaSeManca(prototipo, corpo, s);
            corpo.replace(s, con);
        });
        m.ImpostaCorpo(corpo, "text/html");
    } else {
        m = MessaggioMime::Leggi(*testo);
        const QString originale = QString::fromUtf8(*testo);
        sostituisci([&](const QString &s, const QString &con) {
            OsservaSeManca(prototipo, originale, s);
            m.SostituisciNelCorpo(s, con);
        });
        corpo = m.Corpo();
    }
    for (const QString &a : r.allegati)
        m.AggiungiAllegato(a);
    m.ImpostaIntestazione("Subject", oggetto);
    if (!ImpostaBuste(m, v, destinatari, idMail, esito)) {
        QFile::remove(*fileCopia);
        return std::nullopt;
    }
    std::optional<EmailCreata> e = Salva(m, *fileCopia, esito);
    if (!e)
        return std::nullopt;
    e->destinatari = destinatari;
    e->oggetto = oggetto;
    e->corpo = corpo;
    e->codice = formato.codice;
    return e;
}

std::optional<EmailCreata> InviaRichiestaPianificazione(const QString &destinatario, const QString &meseAnno,
                                                        const QString &elencoDipendentiVisite,
                                                        const QString &nomeAzienda, core::Esito &esito,
                                                        core::Database *db)
{
    esito = core::Esito::riuscito();
    TPersonalizzazioniEmail impostazioni(db);
    if (!impostazioni.Carica() || impostazioni.Valori().emailMittente.trimmed().isEmpty()) {
        esito = core::Esito::fallito(u"Impostazioni email non impostate."_qs, impostazioni.GetUltimoErrore());
        return std::nullopt;
    }
    const QString nome = u"RichiestaPianificazioneSorveglianzaSanitaria"_qs;
    const QDateTime adesso = core::Adesso();
    const QString prototipo = FileModelloEmail(nome + u".eml"_qs);
    const std::optional<QString> copia = CopiaModello(
        prototipo, nome + adesso.toString(u"yyyy_MM_dd_hh_mm_ss"_qs) + u".eml"_qs, esito);
    if (!copia)
        return std::nullopt;
    const std::optional<QByteArray> testo = LeggiModello(*copia, prototipo, esito);
    if (!testo)
        return std::nullopt;
    MessaggioMime m = MessaggioMime::Leggi(*testo);
    // The template's subject may name them too.
    QString oggetto = m.Intestazione("Subject");
    for (const auto &[segnaposto, valore] : {std::pair{u"@@MeseAnnoScadenza"_qs, meseAnno},
                                             std::pair{u"@@ElencoDipendentiVisite"_qs, elencoDipendentiVisite},
                                             std::pair{u"@@NomeAzienda"_qs, nomeAzienda}}) {
        OsservaSeManca(prototipo, QString::fromUtf8(*testo), segnaposto);
        m.SostituisciNelCorpo(segnaposto, valore);
        oggetto.replace(segnaposto, valore);
    }
    m.ImpostaIntestazione("Subject", oggetto);
    if (!ImpostaBuste(m, impostazioni.Valori(), destinatario, adesso.toString(u"yyyyMMddhhmmsszzz"_qs), esito)) {
        QFile::remove(*copia);
        return std::nullopt;
    }
    std::optional<EmailCreata> e = Salva(m, *copia, esito);
    if (e) {
        e->destinatari = destinatario;
        e->oggetto = m.Intestazione("Subject");
        e->corpo = m.Corpo();
    }
    return e;
}

} // namespace vorkan::documents
