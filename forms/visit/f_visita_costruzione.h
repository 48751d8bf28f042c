#pragma once

// The small builders the visit window's setupUi files share: named controls, labelled
// rows of a form grid, the new-entry and instrument buttons, and the field pages' rows
// made from a module's field table or the window's map. Used by those files only.

#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/valorifissicombo.h"
#include "records/exams/campimodulo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>
#include <optional>
#include <vector>

namespace vorkan::forms::costruzionevisita {

template<class W> W *Crea(QWidget *padre, const QString &nome)
{
    auto *w = new W(padre);
    w->setObjectName(nome);
    return w;
}

inline QLabel *Etichetta(QWidget *padre, const QString &nome, const QString &testo)
{
    auto *l = new QLabel(testo, padre);
    l->setObjectName(nome);
    return l;
}

// The small "+" button that adds an entry to a code table.
inline QToolButton *PulsanteNuovaVoce(QWidget *padre, const QString &nome)
{
    QToolButton *b = core::CreaPulsanteRapido(padre, nome, u"+"_qs);
    b->setToolTip(u"Aggiungi una nuova voce alla tabella"_qs);
    return b;
}

// A command button of the page (a picture and its caption in one).
inline QToolButton *Pulsante(QWidget *padre, const QString &nome, const QString &testo)
{
    QToolButton *b = core::CreaPulsanteRapido(padre, nome, testo);
    b->setAutoRaise(false);
    return b;
}

// A sub-record grid: one header, one empty row, whole rows selected, nothing typed in.
inline QTableWidget *GrigliaSottorecord(QWidget *padre, const QString &nome, const QStringList &colonne)
{
    auto *t = Crea<QTableWidget>(padre, nome);
    t->setColumnCount(int(colonne.size()));
    t->setRowCount(1);
    t->setHorizontalHeaderLabels(colonne);
    t->horizontalHeader()->setStretchLastSection(true);
    t->verticalHeader()->hide();
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}

// A page's grid of labelled rows, its free space at the bottom.
inline QGridLayout *GrigliaPagina(QWidget *pagina)
{
    auto *v = new QVBoxLayout(pagina);
    auto *g = new QGridLayout;
    v->addLayout(g);
    v->addStretch(1);
    return g;
}

// One row of a grid: the label, the control and, when given, its button.
inline void Riga(QGridLayout *g, QLabel *etichetta, QWidget *controllo, QWidget *pulsante = nullptr)
{
    const int r = g->rowCount();
    if (etichetta) {
        g->addWidget(etichetta, r, 0);
        etichetta->setBuddy(controllo);
    }
    g->addWidget(controllo, r, 1);
    if (pulsante)
        g->addWidget(pulsante, r, 2);
}

// A combo of a page's question list, with its caption on the left.
struct RigaComboVisita {
    core::TML_ComboBox **combo;
    const char16_t *nome;
    QString testo;
};

// The combos of the rows, one a grid row; their labels are named "L_" and the name past "MLCB_".
inline void CreaRigheCombo(QWidget *padre, QGridLayout *g, std::initializer_list<RigaComboVisita> righe)
{
    for (const RigaComboVisita &r : righe) {
        *r.combo = Crea<core::TML_ComboBox>(padre, QString::fromUtf16(r.nome));
        Riga(g, Etichetta(padre, u"L_"_qs + QString::fromUtf16(r.nome).mid(5), r.testo), *r.combo);
    }
    g->setColumnStretch(1, 1);
}

// Hides the combo, and a hidden combo shows no choice.
inline void MostraCombo(QComboBox *combo, bool visibile)
{
    combo->setVisible(visibile);
    if (!visibile)
        combo->setCurrentIndex(-1);
}

// A small command of a page with its caption beside it, on a row at the page's top.
inline QToolButton *ComandoPagina(QWidget *pagina, const QString &nome, const QString &testo, const QString &didascalia)
{
    QToolButton *b = Pulsante(pagina, nome, testo);
    b->setToolTip(didascalia);
    auto *riga = new QHBoxLayout;
    riga->addWidget(b);
    riga->addWidget(new QLabel(didascalia, pagina));
    riga->addStretch(1);
    auto *l = qobject_cast<QBoxLayout *>(pagina->layout());
    if (!l)
        l = new QVBoxLayout(pagina);
    l->insertLayout(0, riga);
    return b;
}

// Moves a panel out of the layout holding it into the box layout of another widget, at that
// place and with that stretch.
inline void SpostaInLayout(QWidget *pannello, QBoxLayout *layout, int posizione, int stretch = 0)
{
    if (QLayout *vecchio = pannello->parentWidget() ? pannello->parentWidget()->layout() : nullptr)
        vecchio->removeWidget(pannello);
    pannello->setParent(layout->parentWidget());
    layout->insertWidget(posizione, pannello, stretch);
}

// Puts the new control right after its neighbour, in the box or grid row holding it.
inline void AccantoA(QWidget *vicino, QWidget *nuovo)
{
    QLayout *radice = vicino->parentWidget() ? vicino->parentWidget()->layout() : nullptr;
    QList<QLayout *> daVedere{radice};
    while (!daVedere.isEmpty()) {
        QLayout *l = daVedere.takeFirst();
        if (!l)
            continue;
        if (const int i = l->indexOf(vicino); i >= 0) {
            if (auto *box = qobject_cast<QBoxLayout *>(l)) {
                box->insertWidget(i + 1, nuovo);
                return;
            }
            if (auto *griglia = qobject_cast<QGridLayout *>(l)) {
                int riga = 0, colonna = 0, righe = 0, colonne = 0;
                griglia->getItemPosition(i, &riga, &colonna, &righe, &colonne);
                // Past what earlier additions put beside it: one cell holds one control.
                int libera = colonna + colonne;
                while (griglia->itemAtPosition(riga, libera))
                    ++libera;
                griglia->addWidget(nuovo, riga, libera);
                return;
            }
        }
        for (int i = 0; i < l->count(); ++i)
            daVedere << l->itemAt(i)->layout();
    }
    if (radice)
        radice->addWidget(nuovo);
}

// One field of a page: its control (or the boxes of a pair or a choice), the rule that
// shows and stores it, its caption (none: the control carries its own) and, for a list,
// its fixed answers.
struct CampoPagina {
    QStringList controlli;
    RegolaCampo regola = RegolaCampo::Testo;
    QString didascalia;
    std::optional<ValoriFissi> lista;
};

// The rows of a module's field table that the visit window shows, in the page's order.
std::vector<CampoPagina> CampiDaControlli(std::vector<records::ControlloCampo> controlli);
template<class R> std::vector<CampoPagina> CampiDellaTabella()
{
    std::vector<records::ControlloCampo> controlli;
    for (const records::CampoModulo<R> &c : R::Campi())
        controlli.push_back(c.controllo);
    return CampiDaControlli(std::move(controlli));
}
// Those of one group of the page (a tab of a page that has two).
template<class R> std::vector<CampoPagina> CampiDellaTabella(int sezione)
{
    std::vector<records::ControlloCampo> controlli;
    for (const records::CampoModulo<R> &c : R::Campi())
        if (c.controllo.sezione == sezione)
            controlli.push_back(c.controllo);
    return CampiDaControlli(std::move(controlli));
}
// The map rows of a group, in the map's order, captioned as the map captions them: the
// page of a module without a field table.
std::vector<CampoPagina> CampiDelGruppo(GruppoCampi gruppo);
// The same for the map rows of one table of the visit, whatever their group.
std::vector<CampoPagina> CampiDellaTabellaVisita(std::u16string_view tabella);

// The fields in their order, one labelled row each of a form ("<page>_Campi") above the
// page's free space: a list takes the row's width, the other controls their own. The made
// controls by name.
QHash<QString, QWidget *> CostruisciCampi(QWidget *pagina, const std::vector<CampoPagina> &campi);
// The form CostruisciCampi built into an unnamed section, named after the section's page as
// the window's other forms are ("<page>_Campi").
inline QWidget *NominaModuloCampi(QWidget *sezione, const QWidget *pagina)
{
    QWidget *modulo = sezione->findChild<QWidget *>(u"_Campi"_qs, Qt::FindDirectChildrenOnly);
    modulo->setObjectName(pagina->objectName() + u"_Campi"_qs);
    return modulo;
}

// The controls of map rows that nothing in the window holds yet (some rows name a control of
// another part: the header's, another page's), each row a labelled line of a form box of its
// page ("<page>_Campi", put above the page's last item), the boxes of one row on one line.
class CampiMancanti
{
public:
    explicit CampiMancanti(const QWidget &finestra)
        : m_finestra(finestra)
    { }
    // The controls it built for the row.
    QList<QWidget *> Aggiungi(QWidget *pagina, const CampoVisita &campo);

private:
    const QWidget &m_finestra;
    QHash<QWidget *, QFormLayout *> m_moduli;
};

// The control of a map row's name and rule; `daSola`: the row's only box, which carries
// the row's caption.
QWidget *NuovoControllo(const QString &nome, RegolaCampo regola, QWidget *padre, bool daSola);
// The caption of a map row whose first control is `nome`; empty when its box carries it.
QString DidascaliaRiga(const CampoVisita &campo, const QString &nome);
// The boxes' rules: the row's controls are check or radio boxes.
bool RegolaDiCaselle(RegolaCampo regola);

} // namespace vorkan::forms::costruzionevisita
