#pragma once

#include "core/documents/ufficio.h"
#include "core/documents/ultimofile.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/templates/richiestaword.h"

#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The steps every template print shares: the template found, the save-document dialog,
// the office suite, the progress display, the providers' warnings and the preview.
namespace vorkan::documents {

// A template print without its visit or exam record.
inline const QString kVisitaNonTrovata = u"La visita non è stata trovata in archivio."_qs;

// The preview's owner for the documents that name none.
inline constexpr auto kNessunProprietario = static_cast<core::TipologiaUltimoFile>(0);

// The path of the template nomeBase + the document extension of tipoOutput (0: the
// practice's); otherwise the information messaggio + the lookup's error, and false.
[[nodiscard]] bool TrovaPrototipo(const QString &nomeBase, const QString &messaggio, QString &percorso,
                                  int tipoOutput = 0);
// The save-document dialog; false when it was cancelled (silently) or none is installed
// ("Funzione non ancora disponibile"). When its employee-signature box is ticked, the
// signature is then captured by the practice's device into opzioni.fileFirmaDipendente.
[[nodiscard]] bool ChiediSalvaDocumento(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni);
// The dialog for a document filed among the company's, proposed under descrizione.
[[nodiscard]] bool ChiediDocumentoAzienda(int tipo, qint64 codiceAzienda, const QString &descrizione,
                                          core::Database *db, OpzioniSalvaDocumento &opzioni);
// A destination the caller chose: an office document in its folder, without the dialog.
void DestinazioneData(const QString &destinazione, OpzioniSalvaDocumento &opzioni);
// The dialog's office file, named by the suite, as the DOCX that Word writes.
void PercorsoWord(OpzioniSalvaDocumento &opzioni);
// The engine's request for the template and the dialog's destination, for the company.
TRichiestaDocWord RichiestaWord(const QString &modello, const OpzioniSalvaDocumento &opzioni, int codiceAzienda);
// The practice's office suite in the settings row loaded for the run: 1 Word, 2 OpenOffice,
// 0 not set or no row loaded.
int TipoOfficeCorrente();
// The employee's sex is female.
bool IsDipendenteFemmina(core::Database *db, int codiceDipendente);
// The information "Attenzione sono stati rilevati avvertimenti importanti:" with the
// warnings, also as its details; nothing for no warnings.
void MostraAvvisi(const QStringList &avvisi);
// Hands an existing document to the preview; a file that was not written is not shown.
void AnteprimaModello(const QString &percorso, core::TipoFormatoDoc tipo, core::TipologiaUltimoFile proprietario,
                      qint64 codice);

// The progress display "Generazione documento in corso" while alive, when asked for.
class AvanzamentoDocumento
{
public:
    explicit AvanzamentoDocumento(bool mostra);
    ~AvanzamentoDocumento();
    Q_DISABLE_COPY(AvanzamentoDocumento)

private:
    bool m_aperto;
};

} // namespace vorkan::documents
