#pragma once

#include "core/documents/ufficio.h"

#include <QDate>
#include <QString>

#include <memory>

namespace vorkan::core {
class Database;
}

// What the save-document dialog is asked and answers, and how the document code below
// the windows reaches it.
namespace vorkan::documents {

// What the caller of the save-document dialog tells it.
struct RichiestaSalvaDocumento {
    int tipoVisita = 0;    // 1 pre-employment, 2 periodic, 3 extraordinary, 0 no visit
    int tipoDocumento = 0; // the document catalogue's code
    bool documentoAzienda = false;
    bool documentoDipendente = false;
    qint64 codiceAzienda = 0;
    qint64 codiceReparto = 0;
    qint64 codiceDipendente = 0;
    qint64 codiceVisita = 0;
    bool disabilitaFirma = false; // the signing buttons stay disabled
    QString descrizione;          // the proposed file base name
    bool silenzioso = false;      // no window: the defaults, as an office file
    core::Database *db = nullptr; // nullptr: the data module's database
};

// What the dialog gives back once confirmed: where the document goes, in which form, and
// the print options of its kind.
struct OpzioniSalvaDocumento {
    QString cartella;
    QString descrizione;
    QString percorso;
    core::TipoFormatoDoc tipoFormatoDoc = core::TipoFormatoDoc::Nessuno;
    bool comuneEmissioneDottoreStudio = false;
    int paginaInizio = 0;
    int giorniEsamiIntegrativi = 0;
    QString istituzioneCartella;
    int dataStampaIdoneita = 0; // 0 today, 1 the visit's date, 2 none
    bool protocolloDaDipendente = false;
    bool protocolloDaUltimaVisita = false;
    bool rischiSuUnaRiga = false;
    bool stampaBevFumCarPer = false;
    bool stpSedeInveceStabPrin = false;
    bool firmaElettronicaDipendente = false;
    bool noEspRischi = false;
    bool nonStampareEspRisInCartella = false;
    QDate dataIncarico; // null when empty
    QDate dataStampaIncarico;
    bool nonStampareDatiAzienda = false;
    bool nonStampareNumeroDipendentiMansione = false;
    // Not the dialog's: the employee's signature captured after it, when its box was ticked.
    // The file is deleted when the last copy of these options goes.
    std::shared_ptr<const QString> fileFirmaDipendente;
};

// The save-document dialog as the template prints call it. The document windows install
// it at start; tests install a recorder.
class DialogoSalvaDocumento
{
public:
    virtual ~DialogoSalvaDocumento() = default;
    // True when confirmed: only then is opzioni written.
    virtual bool Apri(const RichiestaSalvaDocumento &richiesta, OpzioniSalvaDocumento &opzioni) = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraDialogoSalvaDocumento(DialogoSalvaDocumento *implementazione);
// The installed implementation, or nullptr when none is: the prints that need it then
// answer "Funzione non ancora disponibile".
DialogoSalvaDocumento *GetDialogoSalvaDocumento();

} // namespace vorkan::documents
