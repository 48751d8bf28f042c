/*
 * Matches result files to employees by their file names and copies them into the employees'
 * document folders. The work has two passes that share a list of rows. The first lists a folder,
 * decodes each name with the practice's convention and searches for an active employee, leaving
 * his codes or a reason in the row. The second takes those rows, skips the unmatched ones, finds a
 * free name in the employee's folder and writes the outcome back. A failed file marks its own row
 * and the pass goes on.
 */
#include "exchange/importazionedocumenti.h"

#include "core/base/avanzamento.h"
#include "core/base/interruttori.h"
#include "core/db/nomi.h"
#include "core/documents/archiviodocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_dipendente.h"
#include "records/employee_visit/dipendente.h"

#include <QFileInfo>

namespace vorkan::exchange {

namespace {

// Splits at underscores and takes the first two pieces as surname and name, in capitals. At least
// three pieces are needed: "COGNOME_NOME.pdf" gives two and is refused.
std::optional<NomeReferto> Sottolineato(const QString &file)
{
    const QStringList parti = file.split(u'_');
    if (parti.size() < 3)
        return std::nullopt;
    NomeReferto n{parti[0].toUpper(), parti[1].toUpper(), {}, {}};
    n.ricerca = n.cognome + u' ' + n.nome;
    // Ten characters that are no date are no date.
    if (const QString &data = parti[2]; data.size() == 10) {
        bool a = false, m = false, g = false;
        const QDate d(data.left(4).toInt(&a), data.mid(4, 2).toInt(&m), data.mid(6, 2).toInt(&g));
        if (a && m && g && d.isValid())
            n.nascita = d;
    }
    return n;
}

// Traced on "Referto de cognome nome - rx.pdf": the prefix goes, the text is cut at " - ", and "de
// cognome nome" gives surname "DE COGNOME" and name "NOME". The prefix is looked for anywhere in
// the name, and what stands before it is kept.
std::optional<NomeReferto> Referto(const QString &file)
{
    const QString prefisso = u"Referto "_qs;
    const qsizetype inizio = file.indexOf(prefisso);
    if (inizio < 0)
        return std::nullopt;
    QString parte = file;
    parte.remove(inizio, prefisso.size());
    // Without " - " only the last extension is dropped, so "COGNOME NOME.v2.pdf" leaves "COGNOME
    // NOME.v2". The cut at " - " already removes the extension with the rest.
    if (const qsizetype trattino = parte.indexOf(u" - "_qs); trattino >= 0)
        parte.truncate(trattino);
    else
        parte = QFileInfo(parte).completeBaseName();
    const QStringList parole = parte.split(u' ', Qt::SkipEmptyParts);
    if (parole.size() < 2)
        return std::nullopt;
    static const QStringList particelle = {u"DI"_qs, u"DE"_qs, u"DEL"_qs, u"DELLA"_qs, u"DEGLI"_qs, u"DELL'"_qs};
    NomeReferto n;
    // The particle is joined to the surname only when a third word is left to be the name; with
    // two words, "DE NOME" is read as surname "DE" and name "NOME".
    if (parole.size() >= 3 && particelle.contains(parole[0].toUpper())) {
        n.cognome = (parole[0] + u' ' + parole[1]).toUpper();
        n.nome = parole[2].toUpper();
    } else {
        n.cognome = parole[0].toUpper();
        n.nome = parole[1].toUpper();
    }
    // The search uses the whole remaining text as written, not the two capitalised fields, so
    // words beyond the name also take part in it.
    n.ricerca = parte;
    return n;
}

// Only the text before the first "#" is split, so a dot found after it does not help: "abc#1.pdf"
// passes the first test but leaves the single piece "abc" and is refused. Letter case is kept as
// in the file name.
std::optional<NomeReferto> Puntato(const QString &file)
{
    if (!file.contains(u'.') || !file.contains(u'#'))
        return std::nullopt;
    const QStringList parti = file.left(file.indexOf(u'#')).split(u'.');
    if (parti.size() < 2 || parti[0].isEmpty() || parti[1].isEmpty())
        return std::nullopt;
    NomeReferto n{parti[0], parti[1], {}, {}};
    n.ricerca = n.cognome + u' ' + n.nome;
    return n;
}

// The target in the folder: the name with the extension, numbered when a file of that
// name, or its protected form, is there already.
QString DestinazioneLibera(const QString &cartella, const QString &nome, const QString &estensione)
{
    // An empty answer means the extension has no protected form, and then only the plain name is
    // checked.
    const QString protetta = GetEstensioneProtetta(estensione.toUpper());
    // Tries the plain name first, then " (2)", " (3)" and so on: with "Esito.pdf" present the
    // result is "Esito (2).pdf". The folder is joined to the name as it is, so it must already end
    // with a separator.
    for (int n = 1;; ++n) {
        const QString base = n == 1 ? nome : nome + u" ("_qs + QString::number(n) + u')';
        const QString file = cartella + base + u'.' + estensione;
        const bool occupato = QFileInfo::exists(file)
            || (!protetta.isEmpty() && QFileInfo::exists(cartella + base + u'.' + protetta));
        if (!occupato)
            return file;
    }
}

} // namespace

// The first installation test that holds decides; where neither does, the underscore form applies.
ConvenzioneNomiReferti GetConvenzioneNomiReferti()
{
    if (core::IsClienteCorvasi())
        return ConvenzioneNomiReferti::Referto;
    if (core::IsClienteTolsati())
        return ConvenzioneNomiReferti::Puntato;
    return ConvenzioneNomiReferti::Sottolineato;
}

std::optional<NomeReferto> DecodificaNomeReferto(const QString &file, ConvenzioneNomiReferti convenzione)
{
    switch (convenzione) {
    case ConvenzioneNomiReferti::Referto:
        return Referto(file);
    case ConvenzioneNomiReferti::Puntato:
        return Puntato(file);
    case ConvenzioneNomiReferti::Sottolineato:
        // Leaves the switch for the common return below, which also gives the function a result
        // for a value outside the enumeration.
        break;
    }
    return Sottolineato(file);
}

QList<DocumentoDaImportare> LeggiCartellaDocumenti(const QString &cartella, ConvenzioneNomiReferti convenzione,
                                                   core::Database *db)
{
    QStringList file;
    core::ElencaFileCartella(cartella, file, {}, true, true, false);
    QList<DocumentoDaImportare> righe;
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    if (!file.isEmpty())
        avanzamento.Apri(int(file.size()), u"Lettura cartella"_qs);
    for (const QString &percorso : file) {
        DocumentoDaImportare riga;
        riga.file = percorso;
        // Only the file name is decoded, so underscores, dots or "#" in the folder's path cannot
        // disturb the split.
        const std::optional<NomeReferto> n = DecodificaNomeReferto(QFileInfo(percorso).fileName(), convenzione);
        if (!n) {
            riga.dipendente = u"FILE NON CORRETTAMENTE CODIFICATO"_qs;
        } else {
            core::TFiltroDipendente filtro;
            filtro.SetDescrizione(n->ricerca);
            filtro.SetSoloAttivi(true);
            // The birth date narrows the search only when the name gave a valid one; otherwise the
            // name alone decides.
            if (n->nascita.isValid())
                filtro.SetDAT_NAS(n->nascita);
            records::TRL_Dipendente dipendenti(db);
            if (dipendenti.Carica(filtro, {}, true)) {
                const records::TR_Dipendente &d = *dipendenti.Elemento(0);
                // The two codes are set in this branch alone. In the other cases they stay 0,
                // IsAbbinato is false and the second pass leaves the file where it is.
                riga.codiceAzienda = d.GetCOD_AZI();
                riga.codiceDipendente = d.GetCOD_DIP();
                // The name shown is the one read from the file, while birth date and company come
                // from the database, so the user can compare the two before copying.
                riga.dipendente = n->cognome + u' ' + n->nome + u" ("_qs + d.GetDAT_NAS().toString(u"dd/MM/yyyy"_qs)
                    + u")\n"_qs + core::GetNomeAzienda(d.GetCOD_AZI(), db);
            } else {
                riga.dipendente = u"DIPENDENTE NON TROVATO"_qs;
            }
        }
        righe.append(riga);
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
    return righe;
}

void ImportaDocumenti(QList<DocumentoDaImportare> &righe, const QString &nuovoNome, bool protezione,
                      bool eliminaOriginale, core::Database *db)
{
    // One cleaned name serves all rows, so several files of one employee meet in his folder and
    // are told apart by number.
    const QString nome = core::PulisciNomeFile(nuovoNome);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(righe.size()), u"Importazione documenti"_qs);
    for (DocumentoDaImportare &riga : righe) {
        // Cleared first, so a row that was already processed does not keep an old success when
        // this run fails.
        riga.ok = false;
        if (!riga.IsAbbinato()) {
            riga.risultato = u"Dipendente non trovato"_qs;
        } else if (const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(false, true, riga.codiceAzienda,
                                                                                      riga.codiceDipendente, db);
                   !cartella.ok) {
            riga.risultato = u"ERRORE: Non generato percorso dest."_qs;
        } else {
            const QString destinazione = DestinazioneLibera(cartella.percorso, nome, QFileInfo(riga.file).suffix());
            // Nothing is copied when cleaning has left no name, or when the destination is not
            // accepted as lying under the employee's folder.
            if (nome.isEmpty() || !core::IsSottoRadice(cartella.percorso, destinazione)) {
                riga.risultato = u"ERRORE: File non copiato"_qs;
            } else {
                const core::CopiaArchivio copia = core::CopiaDocumentoInArchivio(riga.file, destinazione, protezione,
                                                                                 eliminaOriginale);
                // An original that could not be deleted still counts as success, because the copy
                // is in place; the text of the result tells the two cases apart.
                riga.ok = copia.esito == core::EsitoCopiaArchivio::Copiato
                    || copia.esito == core::EsitoCopiaArchivio::OriginaleNonEliminato;
                riga.risultato = copia.esito == core::EsitoCopiaArchivio::OriginaleNonEliminato
                    ? u"OK (originale non cancellato)"_qs
                    : riga.ok ? u"OK"_qs
                              : u"ERRORE: File non copiato"_qs;
            }
        }
        avanzamento.Aggiorna(1);
    }
    avanzamento.Chiudi();
}

} // namespace vorkan::exchange
