/*
 * Finds, and where needed makes, the archive folders of companies, employees and quotes.
 * GeneraPercorsoDocumentiTipo turns a document kind into its owner and passes on to the two
 * functions that make folders; these first check the documents folder, then build the path level
 * by level. Failures come back in EsitoPercorso as text for the caller to show, and no message is
 * shown from here. The functions at the end of the file compute the same kind of paths without
 * touching the disk's contents, so both halves must keep the same folder names and the same
 * cleaning of names.
 */
#include "core/documents/percorsidocumenti.h"

#include "core/base/date.h"
#include "core/db/database.h"
#include "core/db/nomi.h"
#include "core/documents/registro.h"
#include "core/files/cartelle.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"
#include "core/identity/catalogodocumenti.h"
#include "core/identity/ricerche.h"

namespace vorkan::core {

namespace {

const QString kNonCreata = u"Non è stato possibile creare la cartella %1.\nControllare di avere gli accessi per poter "
                           "creare la cartella o crearla a mano da Risorse del Computer."_qs;

// The documents folder of the database, checked; the error text otherwise.
bool CartellaDocumentiValida(QString &doc, QString &errore)
{
    doc = GetCartellaDocumenti();
    // Tested before the folder itself, so that a missing setting gets its own text instead of the
    // one about a missing folder.
    if (GetCartellaBaseDocumenti().trimmed().isEmpty()) {
        errore = u"Percorso \"Dir_Root\" non impostato nel registro."_qs;
        return false;
    }
    if (!QFileInfo(doc).isDir()) {
        errore = u"Non esiste la cartella "_qs + doc
            + u" specificata in Utilità -> Personalizzazioni.\nE' necessario crearla o controllare perchè non sia "
              "raggiungibile, per poter salvare i documenti."_qs;
        return false;
    }
    return true;
}

// One level: tested first, so that a folder another workstation has just made counts.
bool CreaLivello(const QString &cartella, QString &errore)
{
    // mkdir makes the last level alone and fails when its parent is missing, so callers go from
    // the outer folder to the inner one.
    if (QFileInfo(cartella).isDir() || QDir().mkdir(cartella))
        return true;
    qCWarning(registroDocumenti).noquote() << "folder not created:" << cartella;
    errore = kNonCreata.arg(cartella);
    return false;
}

// A child folder of a stored name: cleaned, and kept under the root.
bool Sottocartella(const QString &radice, const QString &padre, const QString &nome, const QString &seVuoto,
                   QString &cartella, QString &errore)
{
    // Stored names may hold characters that a path cannot, or that would lead elsewhere. An owner
    // that is not found has an empty name, which would otherwise yield the parent folder itself;
    // both cases return seVuoto and leave nothing on disk.
    const QString pulito = PulisciNomeFile(nome);
    cartella = padre + pulito + u'/';
    if (pulito.isEmpty() || !IsSottoRadice(radice, cartella)) {
        errore = seVuoto;
        return false;
    }
    return true;
}

QString NomeDipendente(const QString &nome, const QDate &nascita)
{
    // "ROSSI MARIO" born on 1 February 1980 gives "ROSSI MARIO 01021980"; a missing birth date is
    // written as the zero date.
    return nome + u' ' + FormattaData(u"ddmmyyyy"_qs, false, nascita.isValid() ? nascita : DataZero());
}

EsitoPercorso Fallito(const QString &errore) { return {false, {}, errore}; }

} // namespace

EsitoPercorso GeneraPercorsoDocumenti(bool azienda, bool dipendente, qint64 codiceAzienda, qint64 codiceDipendente,
                                      Database *db)
{
    QString doc;
    QString errore;
    // This setting moves the employees' folders from "dipendenti/" into the folder of their
    // company, which adds one level to the path.
    const bool dipInAzi = Personalizzazione(&PersonalizzazioniStudio::GetPATH_DIP_IN_AZI);
    if (!CartellaDocumentiValida(doc, errore))
        return Fallito(errore);
    QString gruppo;
    if (dipendente && !dipInAzi)
        gruppo = doc + u"dipendenti/"_qs;
    else if (dipendente || azienda)
        gruppo = doc + u"aziende/"_qs;
    else
        return Fallito(u"Errore rilevato nella chiamata alla funzione \"GeneraPercorsoDocumenti\" per la generazione "
                       "della cartella azienda o dipendente"_qs);

    try {
        // The first level is the company's also for an employee, when his folder lies inside it;
        // his own level then follows below.
        const bool livelloAzienda = azienda || dipInAzi;
        QString nome = livelloAzienda ? GetNomeAzienda(codiceAzienda, db)
                                      : GetNomeDipendenteDataNascita(codiceDipendente, db);
        QString cartella;
        // The order matters: the name is checked before the group folder is made, so an unknown
        // owner creates no folders.
        if (!Sottocartella(doc, gruppo, nome,
                           livelloAzienda ? u"Azienda non trovata in archivio."_qs
                                          : u"Dipendente non trovato in archivio."_qs,
                           cartella, errore)
            || !CreaLivello(gruppo, errore) || !CreaLivello(cartella, errore))
            return Fallito(errore);
        // The company's folder becomes the parent. It has already been made by now and stays even
        // if the employee is not found.
        if (dipendente && dipInAzi) {
            const QString padre = cartella;
            nome = GetNomeDipendenteDataNascita(codiceDipendente, db);
            if (!Sottocartella(doc, padre, nome, u"Dipendente non trovato in archivio."_qs, cartella, errore)
                || !CreaLivello(cartella, errore))
                return Fallito(errore);
        }
        return {true, cartella, {}};
    } catch (const fb::Error &e) {
        // A database error becomes an ordinary failed outcome, so callers have one way to handle
        // both.
        qCWarning(registroDocumenti).noquote() << "owner not read:" << e.messaggio();
        return Fallito(e.messaggio());
    }
}

EsitoPercorso GeneraPercorsoDocumentiPreventivo(int anno, int numero, Database *db)
{
    QString doc;
    QString errore;
    if (!CartellaDocumentiValida(doc, errore))
        return Fallito(errore);
    // Year 2024 and number 7 give "preventivi/2024 0007/"; a number above 9999 is written whole.
    // The arg calls act on the literal alone, so a percent sign in the documents path is left as
    // it is.
    const QString cartella = doc + u"preventivi/"_qs + QStringLiteral("%1 %2/").arg(anno, 4, 10, QChar(u'0'))
                                                            .arg(numero, 4, 10, QChar(u'0'));
    // mkdir is enough when "preventivi/" exists; mkpath makes that level too, and also succeeds if
    // the folder has appeared in the meantime.
    if (QFileInfo(cartella).isDir() || QDir().mkdir(cartella) || QDir().mkpath(cartella))
        return {true, cartella, {}};
    return Fallito(kNonCreata.arg(cartella));
}

EsitoPercorso GeneraPercorsoDocumentiTipo(int tipo, qint64 codiceAzienda, qint64 codiceReparto,
                                          qint64 codiceDipendente, qint64 codiceVisita, Database *db)
{
    const int categoria = GetCategoriaDocumento(tipo);
    // The name is looked up first to stop at an unknown company before the documents folder is
    // even checked.
    if (categoria == 1 || categoria == 2) {
        if (GetNomeAzienda(codiceAzienda, db).isEmpty())
            return Fallito(u"Azienda non trovata in archivio."_qs);
        return GeneraPercorsoDocumenti(true, false, codiceAzienda, 0, db);
    }
    if (categoria == 3) {
        // The department leads to its company, and the two lookups fail with different texts: no
        // such department, or a department whose company has no name.
        const qint64 azienda = GetAziendaReparto(codiceReparto, db);
        if (azienda == 0)
            return Fallito(u"Reparto non trovato in archivio."_qs);
        if (GetNomeAzienda(azienda, db).isEmpty())
            return Fallito(u"Azienda del reparto non trovata in archivio."_qs);
        return GeneraPercorsoDocumenti(true, false, azienda, 0, db);
    }
    if (categoria == 4) {
        const qint64 azienda = GetAziendaDipendente(codiceDipendente, db);
        // An empty outcome: ok is false and there is no text to show.
        if (azienda == 0)
            return {};
        return GeneraPercorsoDocumenti(false, true, azienda, codiceDipendente, db);
    }
    if (categoria >= 5 && categoria <= 29) {
        const AziendaDipendente visita = GetAziendaDipendenteVisita(codiceVisita, db);
        // A company code of 0 accepts a visit of any company; any other code must match the
        // visit's own, or the outcome is empty.
        if (visita.codiceDipendente == 0 || (codiceAzienda != 0 && visita.codiceAzienda != codiceAzienda))
            return {};
        const qint64 azienda = GetAziendaDipendente(visita.codiceDipendente, db);
        if (azienda == 0)
            return {};
        return GeneraPercorsoDocumenti(false, true, azienda, codiceDipendente, db);
    }
    if (categoria == 31)
        return GeneraPercorsoDocumentiPreventivo(int(codiceAzienda), int(codiceReparto), db);
    // Categories with no owner folder end here, as a failure without text.
    return {};
}

QString CartellaAziende(const QString &base) { return GetCartellaDocumenti(base) + u"aziende/"_qs; }

QString CartellaAzienda(const QString &nomeAzienda, const QString &base)
{
    return CartellaAziende(base) + PulisciNomeFile(nomeAzienda) + u'/';
}

QString GetPercorsoDocumentiDipendente(const QString &nomeAzienda, const QString &nomeDipendente,
                                       const QDate &dataNascita, const QString &base)
{
    const QString doc = GetCartellaDocumenti(base);
    const bool dipInAzi = Personalizzazione(&PersonalizzazioniStudio::GetPATH_DIP_IN_AZI);
    const QString gruppo = dipInAzi ? CartellaAziende(base) : doc + u"dipendenti/"_qs;
    // The single blank tells a missing archive from a real path. Just the documents and group
    // folders are tested, so the returned employee folder may not exist yet.
    if (!QFileInfo(doc).isDir() || !QFileInfo(gruppo).isDir())
        return u" "_qs;
    // With the setting the result is "aziende/ALFA SRL/ROSSI MARIO 01021980/", without it
    // "dipendenti/ROSSI MARIO 01021980/". The company's name matters in the first case alone.
    const QString percorso = dipInAzi ? CartellaAzienda(nomeAzienda, base) : gruppo;
    return percorso + PulisciNomeFile(NomeDipendente(nomeDipendente, dataNascita)) + u'/';
}

} // namespace vorkan::core
