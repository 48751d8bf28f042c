#pragma once

// The layout pieces the tabs of the settings window share.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace vorkan::shell {

// A column of check boxes and other controls, filled top to bottom, then the next column.
class Colonne
{
public:
    Colonne(QWidget *scheda, int perColonna)
        : m_griglia(new QGridLayout(scheda))
        , m_perColonna(perColonna)
    { }
    void Aggiungi(QWidget *w, int altezza = 1)
    {
        if (m_riga + altezza > m_perColonna && m_riga > 0) {
            ++m_colonna;
            m_riga = 0;
        }
        m_griglia->addWidget(w, m_riga, m_colonna, altezza, 1);
        m_riga += altezza;
    }
    void Fine() { m_griglia->setRowStretch(m_perColonna, 1); }
    QGridLayout *Griglia() const { return m_griglia; }

private:
    QGridLayout *m_griglia;
    int m_perColonna;
    int m_riga = 0;
    int m_colonna = 0;
};

// A label over a control, as one block.
inline QWidget *Etichettato(QWidget *parent, const QString &etichetta, QWidget *controllo, QWidget *accanto = nullptr)
{
    auto *w = new QWidget(parent);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    auto *l = new QLabel(etichetta, w);
    l->setBuddy(controllo);
    v->addWidget(l);
    if (accanto) {
        auto *h = new QHBoxLayout;
        h->addWidget(controllo, 1);
        h->addWidget(accanto);
        v->addLayout(h);
    } else {
        v->addWidget(controllo);
    }
    return w;
}

} // namespace vorkan::shell
