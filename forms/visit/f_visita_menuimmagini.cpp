/*
 * Runs the picture menu of the medical visit. An entry is a picture in ui.I_VM, a label in ui.L_VM
 * and a row of kVociMenuImmagini, all three at the same index, so their order and length must stay
 * in step. A click on the picture or on the label reaches MenuImmaginiClick with the entry's code,
 * which lights that entry and opens its sub-page.
 */
#include "forms/visit/f_visita.h"
#include "forms/visit/menuimmaginivisita.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// A label of the picture menu opens its sub-page as its picture does.
class ClicEtichettaMenu : public QObject
{
public:
    ClicEtichettaMenu(TF_Visita *finestra, int codice, QObject *parent)
        : QObject(parent)
        , m_finestra(finestra)
        , m_codice(codice)
    { }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // Acts when the left button is released. Returning true ends the event here, so the label
        // does not handle it as well; other events go on as usual.
        if (evento->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            m_finestra->MenuImmaginiClick(m_codice);
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    TF_Visita *m_finestra;
    int m_codice;
};

void ColoraEtichetta(QLabel *etichetta, bool scelta)
{
    // The palette is copied, changed and set back, so the label's other colours are kept.
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, ColoreEtichettaMenuImmagini(scelta));
    etichetta->setPalette(p);
}

} // namespace

void TF_Visita::collegaMenuImmagini()
{
    for (qsizetype i = 0; i < ui.I_VM.size(); ++i) {
        const int codice = kVociMenuImmagini[size_t(i)].codice;
        connect(ui.I_VM[i], &QToolButton::clicked, this, [this, codice] { MenuImmaginiClick(codice); });
        // The label is the filter's parent, so the filter is deleted together with it.
        ui.L_VM[i]->installEventFilter(new ClicEtichettaMenu(this, codice, ui.L_VM[i]));
    }
    ResettaMenuImmagini();
}

void TF_Visita::ResettaMenuImmagini()
{
    for (qsizetype i = 0; i < ui.I_VM.size(); ++i) {
        ui.I_VM[i]->setIcon(ImmagineMenuVisita(kVociMenuImmagini[size_t(i)].codice, false));
        // The "blu" property records which entry is lit and is changed together with the icon, so
        // the two agree.
        ui.I_VM[i]->setProperty("blu", false);
        ColoraEtichetta(ui.L_VM[i], false);
    }
}

void TF_Visita::MenuImmaginiClick(int codice)
{
    // Everything is put out first, so the entry lit before does not stay lit. A code missing from
    // the table leaves no entry lit.
    ResettaMenuImmagini();
    for (qsizetype i = 0; i < ui.I_VM.size(); ++i) {
        if (kVociMenuImmagini[size_t(i)].codice != codice)
            continue;
        ui.I_VM[i]->setIcon(ImmagineMenuVisita(codice, true));
        ui.I_VM[i]->setProperty("blu", true);
        ColoraEtichetta(ui.L_VM[i], true);
    }
    if (QWidget *pagina = sottopaginaMenu(codice))
        ui.PC_VisMed->setCurrentWidget(pagina);
}

void TF_Visita::disponiMenuImmagini(const QList<int> &codiciPerPosizione)
{
    // The tag marks the picture in the top position. Clearing them all first removes the mark of
    // an earlier arrangement.
    for (QToolButton *immagine : std::as_const(ui.I_VM))
        immagine->setProperty("tag", 0);
    for (qsizetype posizione = 0; posizione < codiciPerPosizione.size(); ++posizione) {
        for (qsizetype i = 0; i < ui.I_VM.size(); ++i) {
            if (kVociMenuImmagini[size_t(i)].codice != codiciPerPosizione[posizione])
                continue;
            // The position in the list sets the height: the third code, position 2, goes to two
            // steps plus 3 pixels. Entries whose code is not in the list are not moved.
            const int alto = int(posizione) * kPassoMenuImmagini;
            ui.I_VM[i]->move(ui.I_VM[i]->x(), alto + 3);
            ui.L_VM[i]->move(ui.L_VM[i]->x(), alto + 3);
            if (posizione == 0)
                ui.I_VM[i]->setProperty("tag", 1);
        }
    }
}

} // namespace vorkan::forms
