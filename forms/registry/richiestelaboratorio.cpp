/*
 * Hands the laboratory an employee's exam request in two forms. The XML path fills a request,
 * checks the values as they stand in it and saves it in the folder the laboratory's program polls;
 * it stops at the first failed stage. The Word path copies templates into a desktop folder and
 * fills them, going on to the next one when a copy fails. Its two public overloads only turn their
 * argument into a list of DocumentoLaboratorio and leave the work to GeneraDocumenti.
 */
#include "forms/registry/richiestelaboratorio.h"

#include "core/base/apritorefile.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "forms/registry/f_esamiextrarichiesti.h"
#include "forms/registry/richiestaesami.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace vorkan::forms {

using core::MostraMessaggio;
using core::TipoMessaggio;

namespace {

// The laboratory's code of the exam, else its description; nothing for an unknown exam.
std::optional<QString> TestoEsame(int codice, core::Database *db)
{
    core::TRL_Tabelle esami(core::TipoTabella::Esame, db);
    core::TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    if (!esami.Carica(filtro, true, {}))
        return std::nullopt;
    const core::TR_Tabelle *e = esami.Elemento(0);
    return e->GetESA_COD().isEmpty() ? e->GetDESCRIZ() : e->GetESA_COD();
}

// The fiscal code becomes part of a file name: letters and digits only.
bool CodiceFiscaleValido(const QString &codice)
{
    // all_of is true for an empty text, so the caller tests for emptiness first. Refusing
    // separators and dots keeps the code from changing the folder or the extension of the path
    // built from it.
    return std::all_of(codice.cbegin(), codice.cend(),
                       [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c.isDigit(); });
}

} // namespace

QString CartellaRichiesteLaboratorio()
{
    const QString radice = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetPAT_LAB_ANA);
    return QDir(core::PercorsoDaImpostazione(radice)).filePath(u"01_DA_ESEGUIRE"_qs);
}

bool GeneraRichiestaEsami(const DatiRichiestaLaboratorio &dati, const QDate &dataEsami, core::Database *db,
                          QString *file)
{
    auto richiesta = NuovaRichiestaEsami();
    // With no name found the element is left out; reading it back below gives an empty text, which
    // the check reports.
    if (const QString azienda = records::GetNomeAziendaDaCodice(dati.codiceAzienda, db); !azienda.isEmpty())
        richiesta->SetAzienda(azienda);
    TXMLLavoratoreType lavoratore = richiesta->GetLavoratore();
    lavoratore.SetId(dati.codiceDipendente);
    lavoratore.SetCognome(dati.cognome);
    lavoratore.SetNome(dati.nome);
    lavoratore.SetDataNascita(core::FormattaData(u"dd/mm/yyyy"_qs, true, dati.dataNascita));
    lavoratore.SetLuogoNascita(dati.luogoNascita);
    lavoratore.SetCodiceFiscale(dati.codiceFiscale);
    // Only the first letter is written, so "femmina" becomes "F". An empty choice is written as
    // one space, which the trimmed check below still refuses.
    lavoratore.SetSesso(dati.sesso.isEmpty() ? u" "_qs : dati.sesso.left(1).toUpper());
    TXMLEsamiType esami = richiesta->GetEsami();
    // Codes of 0 or less and codes not found in the table are skipped without a message, so the
    // list can end up empty; the check on Count catches that case.
    for (int codice : dati.esami)
        if (codice > 0)
            if (const auto testo = TestoEsame(codice, db))
                esami.Add(*testo);
    richiesta->SetDataEsami(core::FormattaData(u"dd/mm/yyyy"_qs, true, dataEsami));

    // The reasons are collected so that the user sees them together in one message. Values are
    // read back from the request, after the setters have filtered their characters, so the checks
    // see what would be saved.
    QStringList righe;
    const QString codiceFiscale = lavoratore.GetCodiceFiscale().trimmed();
    if (richiesta->GetAzienda().trimmed().isEmpty())
        righe << u"- Nome azienda non impostato"_qs;
    if (lavoratore.GetCognome().trimmed().isEmpty())
        righe << u"- Cognome dipendente non impostato"_qs;
    if (lavoratore.GetNome().trimmed().isEmpty())
        righe << u"- Nome dipendente non impostato"_qs;
    if (codiceFiscale.isEmpty())
        righe << u"- Codice Fiscale dipendente non impostato"_qs;
    else if (!CodiceFiscaleValido(codiceFiscale))
        righe << u"- Codice Fiscale dipendente non valido"_qs;
    if (lavoratore.GetSesso().trimmed().isEmpty())
        righe << u"- Sesso dipendente non impostato"_qs;
    if (esami.Count() == 0)
        righe << u"- Esami non impostati"_qs;
    if (richiesta->GetDataEsami().isEmpty())
        righe << u"- Data Esami non impostata"_qs;
    if (!righe.isEmpty()) {
        core::Errore(u"Non è stato possibile generare il file degli esami per i seguenti motivi :\r\n"_qs
                     + righe.join(u"\r\n"_qs));
        return false;
    }

    // A folder made here would never be read when the setting points elsewhere.
    const QString cartella = CartellaRichiesteLaboratorio();
    if (!QFileInfo(cartella).isDir()) {
        core::Errore(
            u"La cartella \""_qs + cartella
            + u"\" non esiste: il file degli esami non è stato generato. Verificare il percorso impostato per le "
              u"richieste al laboratorio."_qs);
        return false;
    }
    // For 5 March 2024 the name starts with "2024_03_05_", followed by the trimmed fiscal code. A
    // second request for the same person and date gets the same path.
    const QString percorso = QDir(cartella).filePath(dataEsami.toString(u"yyyy_MM_dd"_qs) + u'_' + codiceFiscale
                                                     + u".xml"_qs);
    // The laboratory's program polls for ".xml" names: the text goes through a temporary
    // file of another name and is renamed when complete.
    if (!core::SalvaTestoSuFile(QString::fromUtf8(richiesta->Xml()), percorso))
        return false;
    MostraMessaggio(u"Il file degli esami è stato correttamente salvato in : \r\n"_qs + percorso, {core::mbOk},
                    TipoMessaggio::Informazioni);
    // The path is handed out only on success; after a failure the caller's string is unchanged.
    if (file)
        *file = percorso;
    return true;
}

bool CopiaModelloLaboratorio(const QString &nomeModello, const QString &destinazione)
{
    core::ModelliUfficio *modelli = core::GetModelliUfficio();
    if (!modelli) {
        core::Errore(u"Conversione del prototipo non disponibile: "_qs + nomeModello);
        return false;
    }
    const core::EsitoPrototipo prototipo = core::CercaPrototipoPratica(nomeModello);
    if (!prototipo.ok) {
        core::Errore(u"Prototipo \""_qs + nomeModello + u"\" non trovato."_qs);
        return false;
    }
    // The copy is a DOCX, filled at file level; its name says so.
    QString docx;
    if (const core::Esito e = modelli->PrototipoModerno(prototipo.percorso, docx); !e) {
        core::Errore(e.messaggio + (e.dettagli.isEmpty() ? QString() : u"\r\n"_qs + e.dettagli));
        return false;
    }
    // The old copy is removed only once the conversion has succeeded, so a missing template or a
    // failed conversion leaves it in place.
    QFile::remove(destinazione);
    QStringList log;
    if (!core::CopiaFile(docx, destinazione, log)) {
        core::Errore(log.join(u"\r\n"_qs));
        return false;
    }
    return true;
}

namespace {

// One template to fill, and whether it takes the extra exams.
struct DocumentoLaboratorio {
    QString modello;
    bool esamiExtra = false;
};

// The converter, the employee and the folder are checked before the first template; a failure
// there gives the empty path. Once the folder exists its path is returned, whatever becomes of the
// single documents.
QString GeneraDocumenti(int codiceAzienda, int codiceDipendente, const QList<DocumentoLaboratorio> &documenti,
                        core::Database *db, QWidget *parent)
{
    core::ModelliUfficio *modelli = core::GetModelliUfficio();
    if (!modelli) {
        core::Errore(core::MessaggioFunzioneNonDisponibile);
        return {};
    }
    const QString nomeAzienda = records::GetNomeAziendaDaCodice(codiceAzienda, db);
    records::TRL_Dipendente dipendenti(db);
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    filtro.SetCodice(codiceDipendente);
    // The filter carries both codes, so an employee code paired with another company is not found.
    if (!dipendenti.Carica(filtro, {}, true)) {
        core::Errore(u"Il dipendente non è stato trovato in archivio."_qs);
        return {};
    }
    records::TR_Dipendente &dipendente = *dipendenti.Elemento(0);
    core::ListaValori valori;
    // These values are the same for all the documents, so they are gathered once before the loop.
    dipendente.GetValoriVisitaBreve(core::Oggi().toString(u"dd/MM/yyyy"_qs), {}, nomeAzienda, valori);

    const QString cartella = QDir(core::GetCartellaDesktop()).filePath(core::PulisciNomeFile(nomeAzienda));
    // mkpath also succeeds when the folder already exists, so later runs add to the same one.
    if (!QDir().mkpath(cartella)) {
        core::Errore(u"Non è stato possibile creare la cartella \""_qs + nomeAzienda
                     + u"\" sul desktop. I file NON potranno essere generati."_qs);
        return {};
    }
    for (const DocumentoLaboratorio &documento : documenti) {
        const QString &nomeModello = documento.modello;
        // completeBaseName drops only the last suffix: "modulo.v2.doc" ends up as "modulo.v2.docx"
        // after the employee's name. Running the same template again for the same name replaces
        // the earlier document.
        const QString destinazione = QDir(cartella).filePath(core::PulisciNomeFile(dipendente.GetNOM_DIP()) + u'_'
                                                             + QFileInfo(nomeModello).completeBaseName() + u".docx"_qs);
        // The copy has already told the user why it failed, so the loop just moves on.
        if (!CopiaModelloLaboratorio(nomeModello, destinazione))
            continue;
        // Each document gets its own copy of the values, so the extra exams added to one don't
        // carry over to the next.
        core::ListaValori segnalibri = valori;
        if (documento.esamiExtra) {
            QStringList extra;
            // On acceptance all of "Esame1" to "Esame20" get a value: with 3 exams chosen, 4 to 20
            // are set to an empty text. Otherwise none is added, and the document is still filled
            // with the common values.
            if (ApriEsamiExtraRichiesti(extra, db, parent))
                for (int n = 1; n <= 20; ++n)
                    segnalibri.Aggiungi(u"Esame"_qs + QString::number(n), n <= extra.size() ? extra[n - 1] : QString());
        }
        (void)modelli->PopolaDocumentoWord(destinazione, segnalibri.Righe(), true);
    }
    (void)core::ApriFile(cartella);
    return cartella;
}

} // namespace

QString GeneraDocumentiLaboratorio(int codiceAzienda, int codiceDipendente, const QList<int> &modelli,
                                   core::Database *db, QWidget *parent)
{
    QList<DocumentoLaboratorio> documenti;
    // Indices outside the table are skipped; index 6 is the one whose form asks for the extra
    // exams.
    for (int indice : modelli)
        if (indice >= 0 && indice < int(core::DocumentiRichiestaEsami.size()))
            documenti.append({QString::fromUtf16(core::DocumentiRichiestaEsami[size_t(indice)].FileWord), indice == 6});
    return GeneraDocumenti(codiceAzienda, codiceDipendente, documenti, db, parent);
}

QString GeneraDocumentiLaboratorio(int codiceAzienda, int codiceDipendente, const QStringList &modelli,
                                   core::Database *db)
{
    // No template named this way asks for extra exams, so the null parent passed below never
    // reaches that dialog.
    QList<DocumentoLaboratorio> documenti;
    for (const QString &modello : modelli)
        if (!modello.trimmed().isEmpty())
            documenti.append({modello.trimmed(), false});
    return GeneraDocumenti(codiceAzienda, codiceDipendente, documenti, db, nullptr);
}

} // namespace vorkan::forms
