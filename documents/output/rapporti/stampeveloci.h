#pragma once

#include "core/documents/ultimofile.h"
#include "documents/output/rapporti/reportfastreport.h"

#include <QString>
#include <QStringList>

class QWidget;

// The quick prints of the main window's "Stampa V." buttons: each print chosen in the chooser
// is filled from its layout, saved as PDF in its owner's document folder when asked, handed to
// the signing program of the practice settings and shown.
namespace vorkan::documents {

// The PDF name that takes nothing's place: cartella + nome + ".PDF", else with " (1)",
// " (2)" ... before the extension.
QString PercorsoPdfLibero(const QString &cartella, const QString &nome);

// One chosen print.
struct DocumentoVeloce {
    int stampa = 0;      // the quick-print row
    int tipoVisita = 0;  // for the row's layout
    QStringList valori;  // name=value lines
    OpzioniReport opzioni;
    QString prefisso;    // of the layout's working copy
    QString cartella;    // the owner's document folder, with its '/'
    QString nome;        // the document's name, without extension
    bool salva = false;
    bool firma = false;
    core::TipologiaUltimoFile tipologia = core::TipologiaUltimoFile::Dipendente;
    qint64 codice = 0;
};

// Makes the print: a missing layout is told and nothing else happens; with salva or firma its
// PDF is written under a free name and, with firma, signed (FirmaCerta waited for, its PDF
// appended to daAprire; SignPro started on it); unless a signing program took it, the report is
// previewed. The layout's working copy is private and removed.
void GeneraDocumentoVeloce(QWidget *proprietario, const DocumentoVeloce &documento, QStringList &daAprire);

// Hands each PDF signed through FirmaCerta to the document preview, once all are made.
void ApriDocumentiFirmati(const QStringList &daAprire, core::TipologiaUltimoFile tipologia, qint64 codice);

// The fitness certificates (3) or health records (4) of the company's medical visits over a
// period asked for: merged into one PDF in the company's folder, or one PDF per visit in each
// employee's folder (and a further copy on the desktop).
void StampaVeloceAzienda(QWidget *proprietario, int azienda);

// The employee's privacy and electronic-signature notices (quick prints 6 and 7).
void StampaVeloceDipendente(QWidget *proprietario, int azienda, int dipendente);

} // namespace vorkan::documents
