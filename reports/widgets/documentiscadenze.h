#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

namespace vorkan::core {
class Database;
}
namespace vorkan::services {
class TModelloGriglia;
}

// The customer documents of the deadline grid: the exam documents of one practice, filled
// from the exams' own templates for the visit day and place, and the consent documents of
// another.
namespace vorkan::reports {

// One run of exam documents: the exam entries and companies are read once, the errors of
// every row are collected.
class TDocumentiEsame
{
public:
    // cartellaLocale: with it, templates come from that folder instead of the templates folder.
    TDocumentiEsame(const QDate &dataVisita, const QString &luogo, const QString &cartellaLocale,
                    core::Database *db = nullptr);
    // The document of the employee for the exam, in the program's temporary folder: none
    // when the exam has no template (DOC_QUELM) or the company or employee is missing.
    // The blood tests of the companies named "PELVARDI" take one of four templates by the
    // tetanus and hepatitis B cover of the last medical visit.
    void GeneraDocumentoEsame(int esame, qint64 azienda, qint64 dipendente);
    // The documents of one grid row: its exam, or every exam of the employee's own programme
    // when the row says he was never visited.
    void GeneraDocumentiRiga(const services::TModelloGriglia &griglia, int riga);
    const QStringList &Errori() const { return m_errori; }
    const QStringList &Documenti() const { return m_documenti; }

private:
    struct Esame {
        QString descrizione;
        QString documento;
    };
    QString Prototipo(const QString &nome);

    QDate m_data;
    QString m_luogo;
    QString m_cartellaLocale;
    core::Database *m_db;
    QHash<int, Esame> m_esami;
    QHash<qint64, QString> m_aziende;
    QStringList m_errori;
    QStringList m_documenti;
};

// "&Genera Doc." of the exam documents: every grid row, with the progress shown and the
// errors listed at the end. An invalid date gives "ATTENZIONE!!! E' necessario impostare la
// data di visita." and no document.
void GeneraDocumentiEsami(const services::TModelloGriglia &griglia, const QDate &dataVisita, const QString &luogo,
                          const QString &cartellaLocale, core::Database *db = nullptr);

// "&Genera Doc." of the consent documents: one per employee of the company of the grid row,
// in "Desktop/Consenso visite/<company>/"; an employee whose name another one of the run
// already took gets his code added to the file's name.
void GeneraConsensiVisite(const services::TModelloGriglia &griglia, int riga, core::Database *db = nullptr);

} // namespace vorkan::reports
