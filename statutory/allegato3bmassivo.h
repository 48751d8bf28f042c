#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}

// The Allegato 3B of many companies in one run, in the 2016 layout.
namespace vorkan::statutory {

class PreparazioniAllegato3B;

struct AziendaMassivo {
    int codice = 0;
    QString nome;
    QString dottore; // the signing doctor, whose Allegato 3B names are the physician's
};

struct EsitoMassivo {
    QStringList file;     // written, in the companies' order
    QStringList fallite;  // the names of the companies that got no file
    QStringList avvisi;   // the fillers' warnings and the employees without a sex, "<company>: <warning>"
    QStringList errori;   // why a company got no file or no copy in its folder, "<company>: <reason>"
};

// One ".xls" per company in cartella, named after the company (its code added when
// another company of the run took the name), filled from the template at file level and
// turned into Excel 97 by ConvertiDocumenti at the end; with copiaNeiDocumenti also
// "RELAZIONE_ALL_3B_<azienda>.xls" in each company's documents. A company whose
// preparation or filling fails gets no file and is listed in fallite; each warning of a
// company with a file is in avvisi, the employees counted without a sex among them. False, with
// nothing written, when the template cannot be read or the conversion fails.
[[nodiscard]] bool GeneraAllegati3BMassivo(const QString &modello, const QString &cartella, int anno, const QDate &da,
                                           const QDate &a, const QList<AziendaMassivo> &aziende, bool copiaNeiDocumenti,
                                           PreparazioniAllegato3B &preparazioni, EsitoMassivo &esito, QString &errore,
                                           core::Database *db = nullptr);

// The San Marino anonymous health report of many companies: for each, the PDF form of the
// templates folder filled from its 2008 figures and its latest inspection in the period
// (null bounds: the whole year), kept in its documents as GeneraPdfRelazioneAnonima does and
// copied into cartella as "<company>.pdf" (its code added when another company of the run
// took the name). A company whose preparation or form fails gets no file and is listed in
// fallite, the form's reason in errori. False, with nothing written, when the base form is
// missing.
[[nodiscard]] bool GeneraRelazioniAnonimeMassivo(const QString &cartella, int anno, const QDate &da, const QDate &a,
                                                 const QList<AziendaMassivo> &aziende,
                                                 PreparazioniAllegato3B &preparazioni, EsitoMassivo &esito,
                                                 QString &errore, core::Database *db = nullptr);

// The doctor shown for a company: the first of the five slots whose signing flag is set,
// else the first slot that names one.
QString DottoreMassivo(const QStringList &dottori, const QList<bool> &firme);

} // namespace vorkan::statutory
