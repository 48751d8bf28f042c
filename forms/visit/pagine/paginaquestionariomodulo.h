#pragma once

#include "records/employee_visit/moduliesame.h"

#include <QDate>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace vorkan::core {
class Database;
class TMyRecord;
} // namespace vorkan::core

namespace vorkan::forms {

// A questionnaire kept in a module window of its own ("Quest. Rachide", "Quest. Arti
// Superiori", "Quest. App. Muscolo-Scheletrico"): the page is its button and caption, which
// open the module's window on the visit's record. A confirmed window's result text goes to
// "Valore risultati" through the window.
class PaginaModuloQuestionario : public QWidget
{
    Q_OBJECT
public:
    // The module's window on the record; true when confirmed, the result text (empty: none).
    using Finestra = std::function<bool(records::ModuloEsame, core::TMyRecord &, QString &)>;
    // The visit's record of the module, made when missing; nullptr when it cannot be.
    using Record = std::function<core::TMyRecord *(records::ModuloEsame)>;

    // Spine, upper limbs or musculoskeletal questionnaire.
    PaginaModuloQuestionario(QWidget *parent, records::ModuloEsame modulo);

    // Once: where the record comes from and the window that opens it (the visit window's, so
    // that its tests can answer in its place).
    void Prepara(Record record, Finestra finestra);

    // The module window the page opens for the visit's employee and date.
    static bool ApriFinestra(records::ModuloEsame modulo, core::TMyRecord &record, QString &risultato, int dipendente,
                             const QDate &dataVisita, QWidget *parent, core::Database *db);

signals:
    // A confirmed window's non-empty result text.
    void Risultato(const QString &testo);

private:
    void apri();

    records::ModuloEsame m_modulo;
    QToolButton *m_pulsante = nullptr;
    QLabel *m_didascalia = nullptr;
    Record m_record;
    Finestra m_finestra;
};

} // namespace vorkan::forms
