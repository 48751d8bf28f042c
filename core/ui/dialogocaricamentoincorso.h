#pragma once

#include "core/base/avanzamento.h"

#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>

class QLabel;

namespace vorkan::core {

// The small modeless window of long operations: what is being done, the count and the
// elapsed time. There is at most one, driven through the class operations only; each
// step lets the application process its pending events so that the screen stays
// painted (callers that must not be re-entered disable their own commands).
class TDialogCaricamentoInCorso : public QDialog
{
    Q_OBJECT
public:
    // Opens the window unless one is open; a total above 0 shows the count and the time.
    // Opening advances by one step.
    static void Apri(int totale, const QString &testo);
    // Advances the count while it is below the total.
    static void Aggiorna(int passi = 1);
    // Replaces the operation text; the count and time labels show only a non-empty text.
    static void ImpostaTesti(const QString &testo, const QString &testoConteggio, const QString &testoTempo);
    static void Chiudi();
    // When the open window was opened; a null moment when none is open.
    static QDateTime GetInizio();

private:
    TDialogCaricamentoInCorso();
    void aggiorna(int passi);
    // Fixes the window at the design's size, or larger when its texts need it.
    void adatta();

    int m_totale = 0;
    int m_corrente = 0;
    QDateTime m_inizio;
    QElapsedTimer m_trascorso;
    QLabel *m_caricamento;
    QLabel *m_record;
    QLabel *m_tempo;
};

// "hh:mm:ss" of a duration; hours beyond 99 take more digits.
QString FormattaTempoTrascorso(qint64 millisecondi);

// The progress interface that drives the dialog.
class AvanzamentoDialogo final : public Avanzamento
{
public:
    void Apri(int totale, const QString &testo) override { TDialogCaricamentoInCorso::Apri(totale, testo); }
    void Aggiorna(int passi) override { TDialogCaricamentoInCorso::Aggiorna(passi); }
    void ImpostaTesti(const QString &testo, const QString &testoConteggio, const QString &testoTempo) override
    {
        TDialogCaricamentoInCorso::ImpostaTesti(testo, testoConteggio, testoTempo);
    }
    void Chiudi() override { TDialogCaricamentoInCorso::Chiudi(); }
};

} // namespace vorkan::core
