#pragma once

// Drives the modal dialogs of the entry routines: what the dialog showed and one action on it.

#include "core/ui/esitodialogo.h"
#include "core/ui/f_seleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace vorkan::core {
inline void PrintTo(EsitoDialogo e, std::ostream *os)
{
    *os << (e == EsitoDialogo::Confermato ? "Confermato" : e == EsitoDialogo::Annullato ? "Annullato" : "Fallito");
}
} // namespace vorkan::core

namespace vorkan::test {

// The texts of a list's entries, and of its ticked ones.
inline QStringList TestiElenco(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i)
        t << l->item(i)->text();
    return t;
}
inline QStringList TestiSpuntati(const QListWidget *l)
{
    QStringList t;
    for (int i = 0; i < l->count(); ++i) {
        if (l->item(i)->checkState() == Qt::Checked)
            t << l->item(i)->text();
    }
    return t;
}

// Ticks exactly the entries with these texts, in this order.
inline void Spunta(QListWidget *l, const QStringList &testi)
{
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(Qt::Unchecked);
    for (const QString &t : testi) {
        const auto trovati = l->findItems(t, Qt::MatchExactly);
        ASSERT_EQ(trovati.size(), 1) << t.toStdString();
        trovati.first()->setCheckState(Qt::Checked);
    }
}

// Selects the entry of the list box with the text.
inline void Scegli(QListWidget *l, const QString &testo)
{
    const auto trovati = l->findItems(testo, Qt::MatchExactly);
    ASSERT_EQ(trovati.size(), 1) << testo.toStdString();
    l->setCurrentItem(trovati.first());
}
// The same for a drop-down list.
inline void Scegli(QComboBox *c, const QString &testo)
{
    const int i = c->findText(testo);
    ASSERT_GE(i, 0) << testo.toStdString();
    c->setCurrentIndex(i);
}

// Runs the routine; the first time its dialog D is the active modal one, azione runs on
// it (and should close it). A dialog still open at the next look fails the test and is
// cancelled. mostrato tells whether the dialog opened.
template<class D, class R>
auto GuidaDialogo(R routine, const std::function<void(D &)> &azione, bool *mostrato = nullptr)
{
    int volte = 0;
    const auto timer = QuandoModale([&](QWidget *w) {
        auto *d = qobject_cast<D *>(w);
        if (!d)
            return;
        if (volte++ > 0) {
            ADD_FAILURE() << "the dialog stayed open";
            d->reject();
            return;
        }
        azione(*d);
    });
    const auto esito = routine();
    if (mostrato)
        *mostrato = volte > 0;
    return esito;
}

// The same for the pick-list dialog.
template<class R>
core::EsitoDialogo GuidaSeleziona(R routine, const std::function<void(core::TF_Seleziona &)> &azione,
                                  bool *mostrato = nullptr)
{
    return GuidaDialogo<core::TF_Seleziona>(routine, azione, mostrato);
}

inline void Conferma(core::TF_Seleziona &d) { test::Controllo<QAbstractButton>(d, u"PSB_Salva"_qs)->click(); }
inline void Annulla(core::TF_Seleziona &d) { test::Controllo<QAbstractButton>(d, u"PSB_Annulla"_qs)->click(); }

} // namespace vorkan::test
