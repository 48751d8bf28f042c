#pragma once

// The builders the exam pages share with the visit window's setupUi files: the bar of
// instrument buttons, the grids with fixed cells, the click on a picture.

#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginacampi.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QList>
#include <QMouseEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <utility>

namespace vorkan::forms {

// The bar of a page's instrument buttons: exports on the first row, imports on the second;
// buttons that the practice settings put in another's place share its cell.
struct BarraStrumentiVisita {
    QWidget *barra;
    QGridLayout *griglia;
    PaginaCampi *pagina;

    QToolButton *Aggiungi(const char16_t *nome, const QString &testo, int riga, int colonna)
    {
        QToolButton *b = costruzionevisita::Pulsante(barra, QString::fromUtf16(nome), testo);
        griglia->addWidget(b, riga, colonna);
        pagina->AggiungiPulsanteStrumento(b);
        return b;
    }
};

// The bar on the widget (the page or one of its tabs); its buttons are the page's.
inline BarraStrumentiVisita NuovaBarraStrumenti(QWidget *padre, const char16_t *nome, PaginaCampi &pagina)
{
    auto *barra = costruzionevisita::Crea<QWidget>(padre, QString::fromUtf16(nome));
    auto *g = new QGridLayout(barra);
    g->setContentsMargins(0, 0, 0, 0);
    return {barra, g, &pagina};
}

// A grid of fixed rows and columns without headers.
inline QTableWidget *GrigliaFissa(QWidget *padre, const char16_t *nome, int righe, int colonne)
{
    auto *t = costruzionevisita::Crea<QTableWidget>(padre, QString::fromUtf16(nome));
    t->setRowCount(righe);
    t->setColumnCount(colonne);
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    return t;
}

// A cell the user reads but does not type in.
inline void CellaFissa(QTableWidget *griglia, int riga, int colonna, const QString &testo)
{
    auto *item = new QTableWidgetItem(testo);
    item->setFlags(Qt::ItemIsEnabled);
    griglia->setItem(riga, colonna, item);
}

// The grids' marks: "X" in a cell, or nothing.
inline bool SegnoGriglia(const QTableWidget *g, int riga, int colonna)
{
    const QTableWidgetItem *i = g->item(riga, colonna);
    return i && i->text() == u"X"_qs;
}

inline void ScriviSegnoGriglia(QTableWidget *g, int riga, int colonna, bool segnato)
{
    QTableWidgetItem *i = g->item(riga, colonna);
    if (!i) {
        if (!segnato)
            return;
        i = new QTableWidgetItem;
        i->setFlags(Qt::ItemIsEnabled);
        i->setTextAlignment(Qt::AlignCenter);
        g->setItem(riga, colonna, i);
    }
    i->setText(segnato ? u"X"_qs : QString());
}

// Runs the action on a left click released on the label it watches.
class ClicEtichetta final : public QObject
{
public:
    ClicEtichetta(QObject *etichetta, std::function<void()> azione)
        : QObject(etichetta)
        , m_azione(std::move(azione))
    { }
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            m_azione();
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    std::function<void()> m_azione;
};

} // namespace vorkan::forms
