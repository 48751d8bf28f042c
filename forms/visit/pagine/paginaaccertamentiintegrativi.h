#pragma once

#include "core/base/esito.h"

#include <QWidget>

#include <functional>
#include <memory>

class QTableWidget;
class QToolButton;

namespace vorkan::core {
class Database;
}
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::forms {

// "Acc.  Integrativi ": the exam visits linked to the visit ("Data", "Esame", "Risultato",
// "Codice"), made, opened and deleted from here. They are visits of their own, written at
// once: the page stores nothing with the visit's save.
class PaginaAccertamentiIntegrativi : public QWidget
{
    Q_OBJECT
public:
    // What the window opens for the page.
    struct Finestre {
        // The signing doctor of a new exam visit.
        std::function<QString()> dottore;
        // The new-visit dialog; true with the stored visit's code. collega runs in the
        // creation's unit of work.
        std::function<bool(const QString &dottore, int &codice, const std::function<core::Esito(int)> &collega)> nuova;
        // The exam visit in a window of its own; true when confirmed there, memorizzata
        // whether that window stored anything.
        std::function<bool(records::TR_Visita &visita, bool nuova, bool &memorizzata)> apri;
    };

    explicit PaginaAccertamentiIntegrativi(QWidget *parent);

    // The windows the commands open (given again, they replace the earlier ones).
    void Prepara(Finestre finestre, core::Database *db);
    // The stored links of the visit, at least one row; column 3 the exam visit's code. A visit
    // not yet stored has none.
    void Mostra(int azienda, int visita);

private:
    // A new exam visit, linked as it is created and opened in a window of its own; given up
    // there with nothing stored, it is deleted with its link.
    void nuovo();
    // The selected exam visit opened, unless another user holds it.
    void modifica();
    // After the question, the selected exam visit deleted with its link, unless another user
    // holds it.
    void cancella();
    void mostraDiNuovo() { Mostra(m_azienda, m_visita); }
    // The stored visit of the code in the visit's company (state 2); nullptr, a failed read
    // told, when not found.
    std::unique_ptr<records::TR_Visita> caricaVisita(int codice) const;
    // Column 3 of the current row as a number, 0 when none.
    int codiceSelezionato() const;

    QTableWidget *ASG_AccInt;
    QToolButton *SB_AddAccInt, *SB_ModAccInt, *SB_DelAccInt;
    Finestre m_finestre;
    core::Database *m_db = nullptr;
    int m_azienda = 0;
    int m_visita = 0;
};

} // namespace vorkan::forms
