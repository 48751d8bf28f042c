#pragma once

#include "core/base/notificatore.h"
#include "core/db/myrecord.h"
#include "core/ui/dialogobase.h"
#include "forms/registry/dialogoconferma.h"

#include <QStringList>

#include <functional>
#include <memory>

class QPushButton;
class QTableView;

namespace vorkan::services {
class TModelloGriglia;
}

#include <utility>

namespace vorkan::forms {

// The frame of the registry's list windows: a grid of one row per entry, the entry's key
// carried by the first cell (Qt::UserRole), and the commands "&Nuovo", "&Modifica",
// "&Cancella" and "&Esci" (also Alt+E on the grid). The window holds no SQL: its
// subclasses fill the grid from their record lists.
class ListaAnagrafica : public core::DialogoBase
{
    Q_OBJECT
public:
    ListaAnagrafica(QWidget *parent, const QString &nomeGriglia, const QStringList &colonne);

    // Fills the grid; false after telling a failed read.
    [[nodiscard]] virtual bool Carica() = 0;

    QTableView *Griglia;
    services::TModelloGriglia *Modello;
    QPushButton *PSB_Nuovo;
    QPushButton *PSB_Modifica;
    QPushButton *PSB_Cancella;
    QPushButton *PSB_Esci;

public slots:
    virtual void PSB_NuovoClick() = 0;
    virtual void PSB_ModificaClick() = 0;
    virtual void PSB_CancellaClick() = 0;
    void PSB_EsciClick() { accept(); }

protected:
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

    // The selected data row, -1 without one.
    int RigaCorrente() const;
    void SelezionaRiga(int riga);
    // Selects the first row whose first cell equals the text; none when no row does.
    void SelezionaTesto(const QString &testo);
    // The key the row's first cell carries (0 for an empty row).
    int Chiave(int riga) const;
    // Appends a row of texts, the key on its first cell.
    void AggiungiVoce(int chiave, const QStringList &celle);

    // The delete of the entry on the row, already read in the delete state: asks the
    // question, then lists the references (controlla appends them and is true when there
    // are none; false with none appended is a failed read) or deletes the entry through
    // cancella (false with the reason on failure) and removes the row. A
    // failed read or delete is told and keeps the row.
    void CancellaConReferenze(int riga, const std::function<bool(QStringList &)> &controlla,
                              const std::function<bool(QString &errore)> &cancella);
    // The same, deleting the record itself.
    void CancellaConReferenze(int riga, core::TMyRecord &voce, const std::function<bool(QStringList &)> &controlla);
};

// The entry of the filter loaded into the record (when cercabile); the record, or nothing
// after telling that it is gone (mancante) or cannot be read.
template<class R, class F>
std::unique_ptr<R> LeggiVoce(std::unique_ptr<R> voce, const F &filtro, bool cercabile, const QString &mancante)
{
    if (cercabile && voce->Carica(filtro))
        return voce;
    if (!voce->GetUltimoErrore().isEmpty())
        MostraErroreLettura(voce->GetUltimoErrore());
    else
        core::Informa(mancante);
    return nullptr;
}

// The information "Non è stato possibile cancellare ..." with the sorted references as details.
void MostraReferenze(QStringList riferimenti);

// Makes the list L from the arguments, fills it and shows it modally; true when it was left
// with "&Esci", false when it could not be filled.
template<class L, class... A> bool MostraLista(A &&...argomenti)
{
    L lista(std::forward<A>(argomenti)...);
    if (!lista.Carica())
        return false;
    return lista.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
