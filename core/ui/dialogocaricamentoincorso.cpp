/*
 * Shows the progress of a long operation in one window held by a file-wide pointer, which the
 * static functions test before they act. Apri creates, sizes and centres it, then counts the first
 * step; Aggiorna and ImpostaTesti change its labels and run the pending events; Chiudi destroys
 * it. With no window open, all but Apri do nothing or return a null moment.
 */
#include "core/ui/dialogocaricamentoincorso.h"

#include "core/base/orologio.h"
#include "core/ui/icone.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::core {

namespace {

// Turns null by itself if the dialog is destroyed other than through Chiudi, so the static
// functions never reach a dead window.
QPointer<TDialogCaricamentoInCorso> g_aperta;

void elaboraEventi() { QCoreApplication::processEvents(); }

} // namespace

QString FormattaTempoTrascorso(qint64 millisecondi)
{
    // A negative duration counts as 0 and part seconds are dropped: 3725900 ms gives 3725 s, shown
    // as 01:02:05.
    const qint64 secondi = std::max<qint64>(0, millisecondi) / 1000;
    return u"%1:%2:%3"_qs.arg(secondi / 3600, 2, 10, QChar(u'0'))
        .arg((secondi / 60) % 60, 2, 10, QChar(u'0'))
        .arg(secondi % 60, 2, 10, QChar(u'0'));
}

TDialogCaricamentoInCorso::TDialogCaricamentoInCorso()
    : QDialog(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(u"DialogoCaricamentoInCorso"_qs);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto *immagine = new QLabel(this);
    immagine->setObjectName(u"I_Immagine"_qs);
    immagine->setPixmap(ImmagineCaricamento());
    immagine->setFixedSize(48, 48);
    immagine->setAlignment(Qt::AlignCenter);
    m_caricamento = new QLabel(u"Caricamento in corso"_qs, this);
    m_caricamento->setObjectName(u"L_Caricamento"_qs);
    m_caricamento->setAlignment(Qt::AlignCenter);
    m_caricamento->setWordWrap(true);
    m_record = new QLabel(u"Record x di y"_qs, this);
    m_record->setObjectName(u"L_Record"_qs);
    m_record->setAlignment(Qt::AlignCenter);
    m_record->hide();
    m_tempo = new QLabel(u"Tempo trascorso:"_qs, this);
    m_tempo->setObjectName(u"L_Tempo"_qs);
    m_tempo->setAlignment(Qt::AlignCenter);
    m_tempo->hide();

    auto *l = new QVBoxLayout(this);
    l->addStretch();
    l->addWidget(immagine, 0, Qt::AlignHCenter);
    l->addWidget(m_caricamento);
    l->addWidget(m_record);
    l->addWidget(m_tempo);
    l->addStretch();
    adatta();
}

void TDialogCaricamentoInCorso::adatta()
{
    // The design's size, or more for a long text; the user does not resize the window.
    QLayout *l = layout();
    l->invalidate();
    // The texts wrap, so the height they need depends on the width: the width is settled first,
    // then the height is raised to fit it.
    QSize dimensione = QSize(384, 206).expandedTo(l->totalMinimumSize());
    if (l->hasHeightForWidth())
        dimensione.setHeight(std::max(dimensione.height(), l->totalHeightForWidth(dimensione.width())));
    setFixedSize(dimensione);
}

void TDialogCaricamentoInCorso::Apri(int totale, const QString &testo)
{
    if (g_aperta)
        return;
    auto *d = new TDialogCaricamentoInCorso();
    g_aperta = d;
    d->m_totale = totale;
    if (totale > 0) {
        d->m_record->show();
        d->m_tempo->show();
    }
    d->m_corrente = 0;
    d->m_inizio = core::AdessoDiSistema();
    d->m_trascorso.start();
    if (!testo.isEmpty())
        d->m_caricamento->setText(testo);
    // The size comes before the move, which centres by it: 384 by 206 has its centre at 191, 102,
    // so a free area of 1920 by 1080 starting at 0, 0 puts the window at 768, 437.
    d->adatta();
    if (const QScreen *schermo = d->screen())
        d->move(schermo->availableGeometry().center() - d->rect().center());
    d->show();
    d->aggiorna(1);
}

void TDialogCaricamentoInCorso::Aggiorna(int passi)
{
    if (g_aperta)
        g_aperta->aggiorna(passi);
}

void TDialogCaricamentoInCorso::aggiorna(int passi)
{
    if (m_totale == 0) {
        m_record->hide();
        // Once the count has reached the total, the labels stay as they are and a step only runs
        // the events.
        m_tempo->hide();
    } else if (m_corrente < m_totale) {
        m_corrente += passi;
        m_record->setText(u"Record "_qs + QString::number(m_corrente) + u" di "_qs + QString::number(m_totale));
        m_tempo->setText(u"Tempo trascorso: "_qs + FormattaTempoTrascorso(m_trascorso.elapsed()));
    }
    // Nothing may touch a member after this call: an event handled in it can reach Chiudi, which
    // deletes the dialog.
    elaboraEventi();
}

void TDialogCaricamentoInCorso::ImpostaTesti(const QString &testo, const QString &testoConteggio,
                                             const QString &testoTempo)
{
    if (!g_aperta)
        return;
    // These texts last until the next step: aggiorna hides both lower labels when the total is 0,
    // and rewrites them while the count is below it.
    g_aperta->m_caricamento->setText(testo);
    g_aperta->m_record->setVisible(!testoConteggio.isEmpty());
    if (!testoConteggio.isEmpty())
        g_aperta->m_record->setText(testoConteggio);
    g_aperta->m_tempo->setVisible(!testoTempo.isEmpty());
    if (!testoTempo.isEmpty())
        g_aperta->m_tempo->setText(testoTempo);
    g_aperta->adatta();
    elaboraEventi();
}

void TDialogCaricamentoInCorso::Chiudi()
{
    if (!g_aperta)
        return;
    TDialogCaricamentoInCorso *d = g_aperta;
    // Cleared before the hide and the delete, so that a call made meanwhile finds no window open.
    g_aperta = nullptr;
    d->hide();
    delete d;
}

QDateTime TDialogCaricamentoInCorso::GetInizio() { return g_aperta ? g_aperta->m_inizio : QDateTime(); }

} // namespace vorkan::core
