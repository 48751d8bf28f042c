#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Visita;
class TR_Vis_Esaus;
} // namespace vorkan::records

namespace vorkan::forms {

class ListeVisita;

// "Esami urine sangue": the visit's blood and urine exams (row number, exam, result, notes;
// only result and notes are typed) and the laboratory's three documents.
class PaginaEsamiUrineSangue : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaEsamiUrineSangue(QWidget *parent);

    // What the documents ask the window: the visit stored first (a failed save is told there),
    // the visit and the database.
    struct ContestoLaboratorio {
        std::function<bool()> salva;
        std::function<records::TR_Visita *()> visita;
        core::Database *db = nullptr;
    };
    // Once: the laboratory's buttons, shown for the practices that use them and each enabled
    // when its documents can be made.
    void Prepara(bool laboratorio, bool referto, bool documenti, ContestoLaboratorio contesto);
    // The visit's exams in their order; one empty row when there are none.
    void Mostra(const ListeVisita &liste);
    // The grid's rows as the visit's exams, to be written by the save; the one empty row of an
    // empty grid is no exam.
    [[nodiscard]] std::vector<std::unique_ptr<records::TR_Vis_Esaus>> Memorizza(core::Database *db) const;

    // The exam type's worksheet ("Foglio di lavoro", scegli off) or the laboratory documents
    // chosen among the practice's kinds ("Service/Altri Esami"), filled for the employee in
    // the desktop folder of his company, which is then opened; the folder, empty when none
    // was made.
    QString GeneraDocumenti(bool scegli);
    // "Referto": the visit saved quietly, then the exam type's template filled with the
    // visit's laboratory bookmarks and shown: filed among the employee's documents as
    // "yyyy_mm_dd TEMPLATE.DOCX" (replacing the same day's) with archivia, else a temporary
    // copy without the results. The file, empty when none was made.
    QString GeneraReferto(bool archivia);

signals:
    // The user changed a result or a note after the last showing.
    void Modificata();

private:
    QTableWidget *ASG_Esaus;
    QToolButton *PSB_FdLSantaLivora, *PSB_GeneraRefertoSantaLivora, *PSB_ServiceAltriEsami;
    bool m_mostrando = false;
    ContestoLaboratorio m_laboratorio;
};

} // namespace vorkan::forms
