/*
 * Builds a dialog's two-column form from top to bottom and remembers which label belongs to which
 * control, so that both can be shown or hidden together. Rows and notes come first, then Chiudi
 * puts the grid, a stretch and the buttons into the dialog.
 */
#pragma once

// The layout of the visit's sub-record dialogs: labelled rows, notes, then the buttons.

#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/dialogoconferma.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace vorkan::forms::dialoghisottorecord {

// A dialog's labelled rows, then its buttons.
class RigheDialogo
{
public:
    explicit RigheDialogo(DialogoConferma *d)
        : m_dialogo(d)
        , m_griglia(new QGridLayout)
    { }
    // The control, with the buttons at its right when given.
    void Riga(const QString &etichetta, QWidget *campo, const QList<QWidget *> &pulsanti = {})
    {
        // The row count is the first row below those in use, so rows and notes appear in the order
        // of the calls.
        const int r = m_griglia->rowCount();
        auto *l = new QLabel(etichetta, m_dialogo);
        l->setBuddy(campo);
        m_griglia->addWidget(l, r, 0);
        if (pulsanti.isEmpty()) {
            m_griglia->addWidget(campo, r, 1);
        } else {
            auto *h = new QHBoxLayout;
            h->addWidget(campo, 1);
            for (QWidget *p : pulsanti)
                h->addWidget(p);
            m_griglia->addLayout(h, r, 1);
        }
        m_etichette.insert(campo, l);
    }
    void Nota(const QString &testo)
    {
        auto *l = new QLabel(testo, m_dialogo);
        l->setWordWrap(true);
        m_griglia->addWidget(l, m_griglia->rowCount(), 0, 1, 2);
    }
    void Chiudi(QWidget *pulsanti)
    {
        // Gives the dialog its layout, which takes over the grid. Call it once, since a widget
        // accepts a single layout.
        auto *v = new QVBoxLayout(m_dialogo);
        v->addLayout(m_griglia);
        v->addStretch(1);
        v->addWidget(pulsanti);
    }
    // A control shown or hidden with its label.
    void Mostra(QWidget *campo, bool visibile) const
    {
        campo->setVisible(visibile);
        if (QLabel *l = m_etichette.value(campo))
            l->setVisible(visibile);
    }

private:
    DialogoConferma *m_dialogo;
    QGridLayout *m_griglia;
    QHash<QWidget *, QLabel *> m_etichette;
};

inline core::TML_Edit *CampoCifre(QWidget *parent, const QString &nome, int cifre)
{
    core::TML_Edit *e = CreaCampo(parent, nome, cifre);
    // For 4 digits the pattern becomes \d{0,4}, which also lets the field be emptied. The
    // validator is deleted with its edit.
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,%1}"_qs.arg(cifre)), e));
    return e;
}

} // namespace vorkan::forms::dialoghisottorecord
