#pragma once

#include "core/base/esito.h"
#include "core/db/myrecordlist.h"
#include "forms/registry/dialogoconferma.h"

#include <QList>
#include <QPointer>
#include <QStringList>

namespace vorkan::forms {

// The base of the record windows (company, department, employee, visit): one way to load,
// store, know of changes and close.
// - Carica() fills the window from its record and loads its lists. When a list does not
//   load it tells which one and returns false: the window then does not open, so that no
//   later store writes an empty list over the stored rows (ApriFinestraRecord).
// - Memorizza() takes the controls into the record and writes the record with its lists
//   through the record family's store, in one unit of work; it returns the outcome and
//   leaves telling a failure to its caller. Salva() is Memorizza with the failure shown.
// - Modificata(): a control differs from what the last Carica or store showed, or a
//   command changed a list (SegnaModificata).
// - "&Conferma" runs Controlla() and Salva() and closes only when both succeed. Any other
//   close (the cancel button, Esc, the window's frame) with changes asks whether to save
//   them: "Sì" stores and closes, "No" closes without storing, "Annulla" stays open.
class FinestraRecord : public DialogoConferma
{
    Q_OBJECT
public:
    FinestraRecord(QWidget *parent, const QString &nomeConferma, const QString &nomeAnnulla);

    // Fills the window; false, told, when something did not load. Ends with SegnaInvariata().
    [[nodiscard]] virtual bool Carica() = 0;
    // The record and its lists written; a failure is returned, not told.
    [[nodiscard]] virtual core::Esito Memorizza() = 0;
    // Memorizza, the failure told ("Errore durante la memorizzazione dei dati." and the
    // reason), SegnaInvariata() on success; true when stored.
    [[nodiscard]] bool Salva();
    [[nodiscard]] bool Modificata() const;

    // The question asked on a close with changes.
    static const QString DomandaModifiche;

public slots:
    void I_ConfermaClick() override;
    void reject() override;

protected:
    // A window that lays out its own commands (DialogoConferma).
    explicit FinestraRecord(QWidget *parent);
    // The checks of "&Conferma" before the store; false after telling why (or a No).
    virtual bool Controlla() { return true; }
    // A command changed a list of the window.
    void SegnaModificata() { m_listeModificate = true; }
    // What the window shows now is the unchanged state.
    void SegnaInvariata();
    // A part of the window whose controls are not the record's (a documents tab, a search
    // field): its changes are not the window's.
    void NonSeguire(QWidget *parte) { m_esclusi.append(parte); }

private:
    QStringList statoControlli() const;

    QStringList m_stato;
    bool m_listeModificate = false;
    QList<QPointer<QWidget>> m_esclusi;
};

// The error of a list that did not load, by its name, with the database's reason; the
// window it was for does not open.
void MostraListaNonCaricata(const QString &elenco, const QString &motivo);

// The lists of a window read one after the other: no row is no failure, only a reason is;
// the first list that failed is kept, to be told once.
class LetturaListe
{
public:
    // True when the list was read (with or without rows).
    bool Letta(bool caricata, const core::TMyRecordList &lista, const QString &nome);
    // Tells which list was not read (MostraListaNonCaricata).
    void Mostra() const { MostraListaNonCaricata(m_elenco, m_errore); }

private:
    QString m_errore;
    QString m_elenco;
};

// Loads the window and shows it modally; false without showing it when Carica failed.
// True when it was closed by a successful store.
[[nodiscard]] bool ApriFinestraRecord(FinestraRecord &finestra);

} // namespace vorkan::forms
