#pragma once

#include "documents/output/templates/stampamodello.h"

#include "core/base/notificatore.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

namespace vorkan::core {
class Database;
}

// The one print that the members of a visit or of its exam records share, with the flags
// by which a member departs from it.
namespace vorkan::documents {

enum Deviazione : unsigned {
    Avanzamento = 1,         // the progress display while the document is made
    SenzaImpostaTutti = 2,   // only the listed bookmarks with a value are written
    SenzaFemmina = 4,        // no woman's wording
    AnteprimaARichiesta = 8, // previewed only when asked
    NomeConData = 16,        // the name always has the visit's date
    SenzaProprietario = 32,  // the preview names no owner
    MotoreSenzaVisita = 64,  // the engine gets no visit and document type 0
    TipoMotore25 = 128,      // the engine's document type is 25
    ImmagineDrugTest = 256,  // the drug-test reader's picture
    TipoMotore0 = 512,       // the engine's document type is 0, its visit kept
    SoloWord = 1024,         // the Word engine whatever the office suite
    CurvaSpirometria = 2048, // the spirometer's curve picture, when integrated and written
};

struct MembroEsame {
    int codice;
    QString modello;
    QString nonTrovato; // empty: "Non è stato trovato il prototipo " + base name + " : "
    QString rifiuto;    // empty: OpenOffice fills its own template
    unsigned deviazioni;
};

struct DatiEsame {
    int codiceVisita = 0;
    int codiceAzienda = 0;
    int dipendente = 0;
    QDate dataVisita;
    core::Database *db = nullptr;
    bool anteprima = true;
    // In and out: a given path is written without the dialog; the path written.
    QString *destinazione = nullptr;
    // The audiogram's picture the provider drew, placed at "immagineAudio".
    const QString *immagineAudio = nullptr;
};

template<class R> DatiEsame Dati(R &esame, int dipendente, const QDate &dataVisita, bool anteprima = true)
{
    return {esame.GetCOD_VIS(), esame.GetCOD_AZI(), dipendente, dataVisita, esame.GetDatabase(), anteprima};
}

// Fills the bookmark lines; false stops the print before anything is written.
using FornitoreSegnalibri = std::function<bool(bool comuneEmissione, QStringList &righe)>;

inline const QString kNonTrovatoPer = u"Non è stato trovato il prototipo per "_qs;

inline QString RifiutoOpenOffice(const QString &documento)
{
    return u"Stampa "_qs + documento + u" non possibile con Open Office."_qs;
}

// The template found, the dialog (or the given destination), the provider's lines in the
// office suite's engine and the preview; false when the provider stopped it.
bool StampaEsame(const MembroEsame &m, const DatiEsame &d, const FornitoreSegnalibri &fornitore);

// The record's print, or the missing record's message; the provider always goes on.
template<class R, class F>
void StampaRecord(R *esame, const MembroEsame &m, int dipendente, const QDate &dataVisita, F fornitore,
                  bool anteprima = true)
{
    if (!esame) {
        core::Errore(kVisitaNonTrovata);
        return;
    }
    (void)StampaEsame(m, Dati(*esame, dipendente, dataVisita, anteprima), [&](bool comune, QStringList &righe) {
        fornitore(comune, righe);
        return true;
    });
}

} // namespace vorkan::documents
