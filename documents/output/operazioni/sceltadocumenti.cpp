/*
 * Asks the user which documents to take and where to put the result, then leaves the work to
 * ConvertiDocumentiInPdf or CopiaDocumentiInCartella. UnisciDocumentiWordPdf goes through
 * UnisciDocumentiInPdf and adds a dated name and the preview. The two exports share
 * g_ultimaCartellaEsportazione: both write it, and EsportaDocumentiDipendente proposes it.
 */
#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace vorkan::documents {

namespace {

// The folder the last export went to, offered again for the whole run.
QString g_ultimaCartellaEsportazione;

// What both selections have in common; the callers add the starting folder, and the join also the
// final name.
RichiestaSelezioneDocumenti Richiesta(int azienda, int dipendente, core::Database *db)
{
    RichiestaSelezioneDocumenti r;
    r.codiceAzienda = azienda;
    r.codiceDipendente = dipendente;
    r.mostraSalvaIn = true;
    r.db = db;
    return r;
}

} // namespace

bool UnisciDocumentiInPdf(int azienda, int dipendente, const QString &nomeProposto, core::Database *db,
                          QString &destinazione)
{
    // Employee code 0 picks the company's folder, any other the employee's.
    const core::EsitoPercorso cartella =
        core::GeneraPercorsoDocumenti(dipendente == 0, dipendente != 0, azienda, dipendente, db);
    if (!cartella.ok)
        return false;
    RichiestaSelezioneDocumenti r = Richiesta(azienda, dipendente, db);
    r.mostraNomeFinale = true;
    r.nomeFinale = nomeProposto;
    r.cartella = cartella.percorso;
    SelezioneDocumenti s;
    if (!ApriSelezioneDocumenti(r, s) || s.documenti.isEmpty())
        return false;
    // A name only: the folder is the one chosen in the window.
    const QString nome = core::PulisciNomeFile(s.nomeFinale);
    if (nome.isEmpty())
        return false;
    // Set before the conversion runs, so a caller may rely on the path only when the result is
    // true.
    destinazione = QDir(s.cartella).filePath(nome);
    return ConvertiDocumentiInPdf(s.documenti, destinazione, s.soloDocWord);
}

bool UnisciDocumentiWordPdf(int azienda, int dipendente, core::Database *db)
{
    QString destinazione;
    if (!UnisciDocumentiInPdf(azienda, dipendente,
                              core::Oggi().toString(u"yyyy_MM_dd"_qs) + u" DOCUMENTI DIPENDENTE.pdf"_qs, db,
                              destinazione))
        return false;
    // Reached only when the PDF was made, so the preview has a file to open.
    AnteprimaDocumento(destinazione, core::TipoFormatoDoc::Pdf, core::TipologiaUltimoFile::Dipendente, dipendente);
    return true;
}

void EsportaDocumentiDipendente(int azienda, int dipendente, core::Database *db)
{
    RichiestaSelezioneDocumenti r = Richiesta(azienda, dipendente, db);
    // Empty until the first export of the run.
    r.cartella = g_ultimaCartellaEsportazione;
    SelezioneDocumenti s;
    if (!ApriSelezioneDocumenti(r, s))
        return;
    // Stored before the check on the documents: a folder confirmed with nothing ticked is still
    // offered next time.
    g_ultimaCartellaEsportazione = s.cartella;
    if (s.documenti.isEmpty())
        return;
    const core::Esito e = CopiaDocumentiInCartella(s.documenti, s.cartella, dipendente, db);
    if (!e)
        core::Errore(e.messaggio, e.dettagli);
}

void CopiaDocumentoInCartella(int dipendente, const QString &documento, core::Database *db)
{
    // A cancelled dialog must not read as the desktop chosen.
    QFileDialog dialogo(QApplication::activeWindow(), u"Seleziona la cartella di destinazione"_qs,
                        core::GetCartellaDesktop());
    dialogo.setObjectName(u"CartellaEsportaDocumento"_qs);
    // The tests type the path into the fileNameEdit of Qt's own dialog, which a native one does
    // not have.
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setOption(QFileDialog::ShowDirsOnly);
    dialogo.setFileMode(QFileDialog::Directory);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString cartella = dialogo.selectedFiles().first();
    // Checked before the folder is remembered, so one that does not exist is never offered by the
    // next export.
    if (!QDir(cartella).exists())
        return;
    // Remembered even if the copy below fails.
    g_ultimaCartellaEsportazione = cartella;
    const core::Esito e = CopiaDocumentiInCartella({documento}, cartella, dipendente, db);
    if (!e)
        core::Errore(e.messaggio, e.dettagli);
}

} // namespace vorkan::documents
