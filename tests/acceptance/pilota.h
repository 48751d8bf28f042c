#pragma once

// Drives the modal windows of a walk the way a user answers them: each window the walk
// expects, in order, gets its action once it is the active modal window; a message dialog
// nobody expected is noted with its text and closed with its first button, any other
// unexpected window is noted and closed, so that a wrong turn fails the step instead of
// hanging the run.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <deque>
#include <functional>

namespace vorkan::test {

class Pilota
{
public:
    Pilota()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { guarda(); });
        m_timer.start();
    }

    // The next modal window the walk expects, by object name, and what the user does there.
    void Quando(const QString &finestra, std::function<void(QWidget *)> azione)
    {
        m_attese.push_back({finestra, std::move(azione)});
    }
    // A message the walk expects: its text is kept, the button of that caption pressed.
    void QuandoMessaggio(const QString &pulsante, QString *testo = nullptr)
    {
        Quando(u"F_DlgErrMsg"_qs, [pulsante, testo](QWidget *w) {
            if (testo)
                *testo = TestoMessaggio(w);
            PremiPulsante(w, pulsante);
        });
    }

    // The windows expected and not met; the unexpected ones met. Both emptied by Azzera.
    QStringList Mancate() const
    {
        QStringList nomi;
        for (const Attesa &a : m_attese)
            nomi << a.finestra;
        return nomi;
    }
    const QStringList &Impreviste() const { return m_impreviste; }
    void Azzera()
    {
        m_attese.clear();
        m_impreviste.clear();
    }

    static QString TestoMessaggio(QWidget *w)
    {
        const auto *l = w->findChild<QLabel *>(u"L_Msg"_qs);
        return l ? l->text() : QString();
    }
    // Clicks the visible button of that caption; false when there is none.
    static bool PremiPulsante(QWidget *w, const QString &caption)
    {
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->text() == caption) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
        return false;
    }

private:
    struct Attesa {
        QString finestra;
        std::function<void(QWidget *)> azione;
    };

    void guarda()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        if (w->property("pilotata").toBool()) {
            // A window whose action did not close it within a minute is closed, noted.
            if (w->property("pilotataDa").toLongLong() + 60000 < m_orologio.elapsed()) {
                m_impreviste << w->objectName() + u": rimasta aperta"_qs;
                chiudi(w);
            }
            return;
        }
        w->setProperty("pilotata", true);
        w->setProperty("pilotataDa", m_orologio.elapsed());
        if (!m_attese.empty() && m_attese.front().finestra == w->objectName()) {
            auto azione = std::move(m_attese.front().azione);
            m_attese.pop_front();
            // Run from the dialog's own loop: the action may open further modal windows.
            QTimer::singleShot(0, w, [azione = std::move(azione), p = QPointer<QWidget>(w)] {
                if (p)
                    azione(p);
            });
            return;
        }
        const QString testo = TestoMessaggio(w);
        m_impreviste << w->objectName() + (testo.isEmpty() ? QString() : u": "_qs + testo);
        QTimer::singleShot(0, w, [this, p = QPointer<QWidget>(w)] {
            if (p)
                chiudi(p);
        });
    }

    static void chiudi(QWidget *w)
    {
        if (w->objectName() == u"F_DlgErrMsg"_qs) {
            for (QAbstractButton *b : w->findChildren<QToolButton *>())
                if (b->isVisible()) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    return;
                }
        }
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
        else
            w->close();
    }

    QTimer m_timer;
    QElapsedTimer m_orologio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    std::deque<Attesa> m_attese;
    QStringList m_impreviste;
};

} // namespace vorkan::test
