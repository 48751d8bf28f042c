#pragma once

#include <QDate>
#include <QString>

namespace vorkan::core {

class Database;

// A document folder found or made: the folder ends with '/'; on failure the Italian
// text the caller shows (empty where the owner simply does not exist).
struct EsitoPercorso {
    bool ok = false;
    QString percorso;
    QString errore;
};

// The archive folder of a company (aziende/<company>/) or of an employee
// (dipendenti/<name ddmmyyyy>/, or inside the company's folder with PATH_DIP_IN_AZI),
// each level made when missing. The settings row, the documents folder and the names
// come from db (nullptr: the data module). An employee's company is the code passed.
[[nodiscard]] EsitoPercorso GeneraPercorsoDocumenti(bool azienda, bool dipendente, qint64 codiceAzienda,
                                                    qint64 codiceDipendente, Database *db = nullptr);
// preventivi/<yyyy> <nnnn>/, made with its parents when missing.
[[nodiscard]] EsitoPercorso GeneraPercorsoDocumentiPreventivo(int anno, int numero, Database *db = nullptr);
// The folder of the owner that the kind's catalogue category names: company (1, 2),
// the department's company (3), employee (4), the visit's employee (5 to 29), quote
// (31: year in codiceAzienda, number in codiceReparto).
[[nodiscard]] EsitoPercorso GeneraPercorsoDocumentiTipo(int tipo, qint64 codiceAzienda, qint64 codiceReparto,
                                                        qint64 codiceDipendente, qint64 codiceVisita,
                                                        Database *db = nullptr);
// The folder of the companies' documents: "aziende/" in the documents folder (of `base`
// when given).
QString CartellaAziende(const QString &base = {});
// A company's documents folder: its name, made fit for a file name, in the companies' folder.
QString CartellaAzienda(const QString &nomeAzienda, const QString &base = {});
// Where the employee's documents are expected below base (empty: the documents folder),
// without making anything; " " when the documents folder or its group folder is missing.
QString GetPercorsoDocumentiDipendente(const QString &nomeAzienda, const QString &nomeDipendente,
                                       const QDate &dataNascita, const QString &base = {});

} // namespace vorkan::core
