#pragma once

#include <QWidget>

#include <memory>
#include <vector>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Vis_Esaus;
}

namespace vorkan::forms {

class ListeVisita;

// "Esami urine sangue": the visit's blood and urine exams (row number, exam, result, notes;
// only result and notes are typed) and the laboratory's three documents, which the window
// makes.
class PaginaEsamiUrineSangue : public QWidget
{
    Q_OBJECT
public:
    explicit PaginaEsamiUrineSangue(QWidget *parent);

    // Once: the laboratory's buttons, shown for the practices that use them and each enabled
    // when its documents can be made.
    void Prepara(bool laboratorio, bool referto, bool documenti);
    // The visit's exams in their order; one empty row when there are none.
    void Mostra(const ListeVisita &liste);
    // The grid's rows as the visit's exams, to be written by the save; the one empty row of an
    // empty grid is no exam.
    [[nodiscard]] std::vector<std::unique_ptr<records::TR_Vis_Esaus>> Memorizza(core::Database *db) const;

signals:
    // The user changed a result or a note after the last showing.
    void Modificata();
    // "Foglio di lavoro", "Service/Altri Esami" and "Referto".
    void FoglioDiLavoroChiesto();
    void ServiceChiesto();
    void RefertoChiesto();

private:
    QTableWidget *ASG_Esaus;
    QToolButton *PSB_FdLSantaLivora, *PSB_GeneraRefertoSantaLivora, *PSB_ServiceAltriEsami;
    bool m_mostrando = false;
};

} // namespace vorkan::forms
