#pragma once

#include <QString>

namespace vorkan::core {

// The one way non-window code shows how far a long operation has got. The program
// installs the progress dialog; tests install a recorder. Nesting is not counted: an
// Apri while open does nothing, and the first Chiudi ends it for everybody.
class Avanzamento
{
public:
    virtual ~Avanzamento() = default;
    // Opens the display unless it is already open; a total of 0 shows no count.
    virtual void Apri(int totale, const QString &testo) = 0;
    // Advances the count by the steps.
    virtual void Aggiorna(int passi) = 0;
    // Replaces the operation text, the count text and the time text.
    virtual void ImpostaTesti(const QString &testo, const QString &testoConteggio, const QString &testoTempo) = 0;
    virtual void Chiudi() = 0;
};

// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraAvanzamento(Avanzamento *implementazione);
// The installed implementation, or nullptr.
Avanzamento *GetAvanzamentoInstallato();
// The installed implementation, or one that shows nothing: a long operation runs the same
// with or without a display, so its callers need no check.
Avanzamento &GetAvanzamento();

// The display opened for a scope and closed on every way out of it.
class AvanzamentoInCorso
{
public:
    AvanzamentoInCorso(int totale, const QString &testo) { GetAvanzamento().Apri(totale, testo); }
    ~AvanzamentoInCorso() { GetAvanzamento().Chiudi(); }
    AvanzamentoInCorso(const AvanzamentoInCorso &) = delete;
    AvanzamentoInCorso &operator=(const AvanzamentoInCorso &) = delete;
};

} // namespace vorkan::core
