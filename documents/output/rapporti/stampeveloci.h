#pragma once

#include "core/base/globali.h"
#include "core/documents/ultimofile.h"
#include "documents/output/rapporti/reportfastreport.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace vorkan::records {
class TR_Visita;
class TRL_Visita;
}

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

// A signing program is switched on in the practice settings: the chooser offers signing.
bool FirmaPrevista();

// The print options of the fitness certificate (idoneita) or of the health record, as the
// options rows store them; without a row the certificate's risks on one line and the record's
// drinking and smoking lines.
struct OpzioniCertificatoCartella {
    bool idoneita = true;
    core::TSceltaDataStampa data = core::TSceltaDataStampa::DataOdierna;
    bool rischiInLinea = true;
    bool senzaValori = false;
    bool senzaDatiAzienda = false;
    bool abitudini = true;
};
OpzioniCertificatoCartella CaricaOpzioniCertificatoCartella(bool idoneita);
// The name=value lines of the visit's certificate or health record for a quick print.
QStringList ValoriCertificatoCartella(records::TR_Visita &visita, const OpzioniCertificatoCartella &opzioni,
                                      bool comuneEmissione);

// The visit's quick prints: the chooser opens on the prints ticked, offering the rows of the
// visit's kinds of subject (maschera, bit n for kind n); each print chosen is filled from its
// own list (the visit's, or that of the latest visit of its exam module in the three months up
// to it), saved in the visit's document folder when asked, signed and shown. The PDFs signed
// through FirmaCerta are opened once all are made.
void StampaVeloceVisita(QWidget *proprietario, int azienda, int visita, const QList<int> &spuntate,
                        quint32 maschera);

// The run of the company's multiple print over the visits chosen, in their order.
struct RichiestaStampaMultipla {
    int azienda = 0;
    OpzioniCertificatoCartella opzioni; // idoneita: certificates, else health records
    bool comuneEmissione = false;
    bool neiDipendenti = false; // a copy in each visit's document folder
    QString desktop;            // the desktop folder of a further copy, with its '/'; empty: none
};
struct EsitoStampaMultipla {
    QStringList temporanei;  // the visits' working PDFs, in visit order: the caller merges and removes them
    QStringList erroriCopia; // copy logs
    QStringList esclusi;     // the visits not printed
};
// Each visit's document filled from its layout into a working PDF, and copied as asked.
EsitoStampaMultipla StampaVisiteAzienda(records::TRL_Visita &visite, const RichiestaStampaMultipla &richiesta);

// The fitness certificates (3) or health records (4) of the company's medical visits over a
// period asked for: merged into one PDF in the company's folder, or one PDF per visit in each
// employee's folder (and a further copy on the desktop). A company the user may not open
// is refused (shown) before anything is asked.
void StampaVeloceAzienda(QWidget *proprietario, int azienda);

// The employee's privacy and electronic-signature notices (quick prints 6 and 7).
void StampaVeloceDipendente(QWidget *proprietario, int azienda, int dipendente);

} // namespace vorkan::documents
