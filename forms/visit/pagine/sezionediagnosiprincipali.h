#pragma once

#include "core/ui/esitodialogo.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QTableWidget;
class QToolButton;

namespace vorkan::forms {

class ListeVisita;

// "Diagnosi principali": the visit's main diagnoses, one per row, typed in the grid or
// chosen from the practice's list with the button beside it.
class SezioneDiagnosiPrincipali : public QWidget
{
    Q_OBJECT
public:
    explicit SezioneDiagnosiPrincipali(QWidget *parent);

    // The visit's lists, which the window owns: the pick list ticks the chosen diagnoses and
    // keeps the new choice there.
    void Imposta(ListeVisita &liste);
    // The grid from the chosen diagnoses, at least one row.
    void Mostra();
    // What the save writes: each row's text, an empty row too.
    [[nodiscard]] QStringList Diagnosi() const;

signals:
    // The user chose diagnoses.
    void Modificata();
    // Under the practice's switch the codes of the chosen diagnoses (each entry's text
    // before " | "), for the fitness notes.
    void NoteIdoneita(const QString &note);

protected:
    // The practice's list, the current ones ticked.
    virtual core::EsitoDialogo SceltaDiagnosiPrincipali(const QStringList &attuali, QStringList &scelte);

private:
    void Scegli();

    QTableWidget *ASG_DiagPri;
    QToolButton *SB_GesDiaPri;
    ListeVisita *m_liste = nullptr;
    bool m_mostrando = false;
};

} // namespace vorkan::forms
