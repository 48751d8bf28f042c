#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace vorkan::core {
class Database;
}

// The laboratory's two exchanges for one employee: the request file its program reads
// from a folder, and the Word request forms filled for him on the desktop.
namespace vorkan::forms {

// What the employee window shows when the request is made.
struct DatiRichiestaLaboratorio {
    int codiceDipendente = 0;
    int codiceAzienda = 0;
    QString cognome;
    QString nome;
    QDate dataNascita;
    QString luogoNascita;
    QString codiceFiscale;
    QString sesso; // the sex combo's text
    // The exam codes of the programme grid's rows, in grid order.
    QList<int> esami;
};

// The folder the laboratory's program polls, below the PAT_LAB_ANA setting.
QString CartellaRichiesteLaboratorio();

// Writes "<PAT_LAB_ANA>/01_DA_ESEGUIRE/yyyy_mm_dd_<fiscal code>.xml" atomically and tells
// where; a failed check, a missing folder or a failed write is told and writes nothing.
// True with the file's path in file.
[[nodiscard]] bool GeneraRichiestaEsami(const DatiRichiestaLaboratorio &dati, const QDate &dataEsami,
                                        core::Database *db, QString *file = nullptr);

// The template of the template folder copied as a DOCX to destinazione (an existing file
// replaced), free to be filled; a missing template, a failed conversion or copy is told.
[[nodiscard]] bool CopiaModelloLaboratorio(const QString &nomeModello, const QString &destinazione);

// Fills the chosen request forms (indices of DocumentiRichiestaEsami) for the employee in
// the desktop folder named after his company, then opens that folder; the form of the
// extra exams asks for them over parent first. A missing template is told and the next
// one done. The folder's path, empty when none was made.
QString GeneraDocumentiLaboratorio(int codiceAzienda, int codiceDipendente, const QList<int> &modelli,
                                   core::Database *db, QWidget *parent = nullptr);
// The same for templates named in the template folder (the worksheet of an exam type);
// empty names are skipped, and the folder is opened even when nothing was filled.
QString GeneraDocumentiLaboratorio(int codiceAzienda, int codiceDipendente, const QStringList &modelli,
                                   core::Database *db);

} // namespace vorkan::forms
