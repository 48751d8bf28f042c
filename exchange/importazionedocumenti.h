#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vorkan::core {
class Database;
}

// Result files of laboratories and outside services, named after the employee, copied
// into the employees' document folders.
namespace vorkan::exchange {

// How the practice's files are named: COGNOME_NOME_AAAAMMGG..., "Referto COGNOME NOME -
// ...", or Cognome.Nome.…#....
enum class ConvenzioneNomiReferti { Sottolineato, Referto, Puntato };
// The installation's form.
ConvenzioneNomiReferti GetConvenzioneNomiReferti();

// Who a file name names: the employee's name searched (ricerca) and, in the underscore
// form, the birth date.
struct NomeReferto {
    QString cognome;
    QString nome;
    QString ricerca;
    QDate nascita;
};
std::optional<NomeReferto> DecodificaNomeReferto(const QString &file, ConvenzioneNomiReferti convenzione);

// One file of the folder and what became of it.
struct DocumentoDaImportare {
    QString file;       // its full path
    QString dipendente; // the employee found, or why none was
    qint64 codiceAzienda = 0;
    qint64 codiceDipendente = 0;
    QString risultato; // the copy's outcome
    bool ok = false;   // the outcome is a success
    bool IsAbbinato() const { return codiceAzienda != 0 && codiceDipendente != 0; }
};

// The files of the folder (not of its sub-folders), each with the one active employee its
// name gives, or "FILE NON CORRETTAMENTE CODIFICATO" / "DIPENDENTE NON TROVATO".
QList<DocumentoDaImportare> LeggiCartellaDocumenti(const QString &cartella, ConvenzioneNomiReferti convenzione,
                                                   core::Database *db = nullptr);

// Copies each matched file into its employee's folder as the new name (cleaned for a file
// name) with the file's extension; a name taken already, plain or protected, gets " (2)",
// " (3)"… The copy is protected with `protezione` and its source deleted with
// `eliminaOriginale` once the copy is in place. Each row's outcome is written into it.
void ImportaDocumenti(QList<DocumentoDaImportare> &righe, const QString &nuovoNome, bool protezione,
                      bool eliminaOriginale, core::Database *db = nullptr);

} // namespace vorkan::exchange
