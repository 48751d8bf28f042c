/*
 * Handles the display-screen questionnaire as two grids, eye symptoms and muscular symptoms, whose
 * "X" marks are translated to and from record columns. RigheGriglia derives the rows from the
 * record's field table, and Griglie adds each grid's column layout, so loading and saving walk the
 * same cells through PerOgniRiga. A click or the space bar ends in CellaCliccata, which toggles a
 * mark and keeps one frequency per row. Row labels are written separately by ScriviIntestazioni
 * and have to follow the field table's order.
 */
#include "forms/visit/pagine/paginavideoterminalisti.h"

#include "core/db/myrecord.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "records/exams/vis_questionario_vdt.h"

#include <QKeyEvent>
#include <QPalette>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <functional>
#include <span>

namespace vorkan::forms {

using namespace costruzionevisita;
using records::TR_Vis_Questionario_VDT;

namespace {

const QString kSegno = u"X"_qs;

// The space bar on a grid marks or clears its current cell as a click does.
class SpazioComeClic final : public QObject
{
public:
    // The grid is made the parent, so the filter is destroyed with it and m_griglia cannot outlive
    // its target.
    SpazioComeClic(QTableWidget *griglia, std::function<void(int, int)> clic)
        : QObject(griglia)
        , m_griglia(griglia)
        , m_clic(std::move(clic))
    { }
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        // Only a plain space is taken; with Shift, Ctrl or another modifier the key goes on to the
        // grid as usual.
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Space
            || static_cast<QKeyEvent *>(evento)->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(oggetto, evento);
        // Row and column are -1 when the grid has no current cell. The key is then still consumed,
        // but nothing is marked.
        if (m_griglia->currentRow() >= 0 && m_griglia->currentColumn() >= 0)
            m_clic(m_griglia->currentRow(), m_griglia->currentColumn());
        return true;
    }

private:
    QTableWidget *m_griglia;
    std::function<void(int, int)> m_clic;
};

// A grid row: the stem of its columns ("SIA_OCU_ARR") and whether it has a side column.
struct RigaGriglia {
    QString radice;
    bool conLato = false;
};

// The rows of a grid in the table's order: each symptom or region by its frequency column.
QList<RigaGriglia> RigheGriglia(int sezione)
{
    // Walks the section once. A "_LATO" field only notes that a side exists, and the next "_V"
    // field closes the row and resets the note, so the side has to come before its frequency in
    // the field table. "SIA_OCU_ARR_V" loses two characters and gives the stem "SIA_OCU_ARR".
    QList<RigaGriglia> righe;
    bool lato = false;
    for (const auto &campo : TR_Vis_Questionario_VDT::Campi()) {
        if (campo.controllo.sezione != sezione)
            continue;
        const QString &nome = campo.colonna.def.nome;
        if (nome.endsWith(u"_LATO"_qs))
            lato = campo.deposito == records::DepositoCampo::Colonna;
        else if (nome.endsWith(u"_V"_qs)) {
            righe.push_back({nome.chopped(2), lato});
            lato = false;
        }
    }
    return righe;
}

// One grid: its first frequency column and its signs' suffixes from the column after the
// frequencies.
struct Griglia {
    QTableWidget *griglia;
    QList<RigaGriglia> righe;
    int primaFrequenza;
    std::span<const char16_t *const> segni;
};

// The order of the suffixes is the order of the grid columns after the frequencies: columns 5 and
// 6 here, 6 to 11 in the muscular grid.
constexpr const char16_t *kSegniAstenopici[] = {u"_L", u"_X"};
constexpr const char16_t *kSegniMuscolari[] = {u"_L", u"_X", u"_F", u"_R", u"_P", u"_D"};
constexpr int kFrequenze = 3;

} // namespace

PaginaVideoterminalisti::PaginaVideoterminalisti(QWidget *parent)
    : PaginaCampi(parent, u"TS_Quest_VDT"_qs, GruppoCampi::QuestionarioVDT, CampiNelleSchede{})
{
    // The fixed rows and columns hold the headers.
    auto *v = new QVBoxLayout(this);
    // 15 rows are the header and 14 symptoms; 7 columns are group, symptom, 3 frequencies and 2
    // signs.
    ASG_SintomiAstenopici = GrigliaFissa(this, u"ASG_SintomiAstenopici", 15, 7);
    // 9 rows are the header and 8 regions; 12 columns are the name, 2 sides, 3 frequencies and 6
    // signs.
    ASG_SinMusSch = GrigliaFissa(this, u"ASG_SinMusSch", 9, 12);
    v->addWidget(ASG_SintomiAstenopici, 3);
    v->addWidget(ASG_SinMusSch, 2);
    CostruisciCampiIn(this, CampiDellaTabella<TR_Vis_Questionario_VDT>(TR_Vis_Questionario_VDT::SezionePagina));
}

void PaginaVideoterminalisti::Prepara()
{
    PaginaCampi::Prepara();
    for (QTableWidget *g : {ASG_SintomiAstenopici, ASG_SinMusSch}) {
        connect(g, &QTableWidget::cellClicked, this, [this, g](int r, int c) { CellaCliccata(g, r, c); });
        g->installEventFilter(new SpazioComeClic(g, [this, g](int r, int c) { CellaCliccata(g, r, c); }));
    }
    // The side cells of the regions without a side, in the grid's fixed colour.
    const QList<RigaGriglia> regioni = RigheGriglia(TR_Vis_Questionario_VDT::SezioneSintomiMuscolari);
    // Region r sits in grid row r + 1, below the header. Its two side cells get items without
    // flags, which disables them and makes them look fixed.
    for (int r = 0; r < regioni.size(); ++r) {
        if (regioni.at(r).conLato)
            continue;
        for (int c = 1; c <= 2; ++c) {
            auto *cella = new QTableWidgetItem;
            cella->setFlags(Qt::NoItemFlags);
            cella->setBackground(palette().color(QPalette::Button));
            ASG_SinMusSch->setItem(r + 1, c, cella);
        }
    }
}

// The labels are placed by position alone: symptom r goes to row r + 1, the row where PerOgniRiga
// puts the field table's entry r. Reordering either one would file answers under the wrong
// symptom.
void PaginaVideoterminalisti::ScriviIntestazioni()
{
    QTableWidget *a = ASG_SintomiAstenopici;
    const QStringList frequenze{u"< 1 volta/set"_qs, u"1-3 volte/set"_qs, u"> 3 volte/set"_qs, u"Durante lavoro"_qs,
                                u"Extra lavoro"_qs};
    for (int c = 0; c < frequenze.size(); ++c)
        CellaFissa(a, 0, c + 2, frequenze.at(c));
    // The group names stand at the first row of each group: six ocular symptoms from row 1, six
    // visual from row 7 and two general from row 13.
    CellaFissa(a, 1, 0, u"Oculari"_qs);
    CellaFissa(a, 7, 0, u"Visivi"_qs);
    CellaFissa(a, 13, 0, u"Generale"_qs);
    const QStringList sintomi{u"Arrossamento"_qs, u"Bruciore"_qs,     u"Dolore"_qs,
                              u"Irritazione"_qs,  u"Lacrimazione"_qs, u"Pesantezza"_qs,
                              u"Calo visivo"_qs,  u"Difficoltà accomodazione"_qs, u"Diplopia"_qs,
                              u"Fotofobia"_qs,    u"Mc Cullough aloni colorati"_qs, u"Visione sfocata"_qs,
                              u"Cefalea"_qs,      u"Malessere"_qs};
    for (int r = 0; r < sintomi.size(); ++r)
        CellaFissa(a, r + 1, 1, sintomi.at(r));

    QTableWidget *m = ASG_SinMusSch;
    const QStringList colonne{u"Dx"_qs,           u"Sx"_qs,           u"< 1 volta/set"_qs, u"1-3 volte/set"_qs,
                              u"> 3 volte/set"_qs, u"Durante lavoro"_qs, u"Extra lavoro"_qs,  u"Fastidio"_qs,
                              u"Ridigità"_qs,      u"Parestesie"_qs,    u"Dolore"_qs};
    for (int c = 0; c < colonne.size(); ++c)
        CellaFissa(m, 0, c + 1, colonne.at(c));
    const QStringList regioni{u"Mano"_qs,  u"Polso"_qs,           u"Gomito"_qs,
                              u"Spalla"_qs, u"Collo"_qs,           u"Rachide dorsale"_qs,
                              u"Rachide lombo-sacrale"_qs, u"Arti inferiori"_qs};
    for (int r = 0; r < regioni.size(); ++r)
        CellaFissa(m, r + 1, 0, regioni.at(r));
}

// Clears an "X", ignores a cell holding any other text, and marks an empty one. Ignoring other
// text is what keeps the written labels from being overwritten.
void PaginaVideoterminalisti::CellaCliccata(QTableWidget *griglia, int riga, int colonna)
{
    const bool muscolo = griglia == ASG_SinMusSch;
    const int primaFrequenza = muscolo ? 3 : 2;
    // Frequencies span columns 2 to 4 in the eye grid and 3 to 5 in the muscular one.
    const int ultimaFrequenza = primaFrequenza + kFrequenze - 1;
    // The regions without a side have no side cells.
    if (muscolo && (colonna == 1 || colonna == 2)) {
        // Disabled cells are checked here too, because the space bar calls this method directly
        // with the current cell.
        const QList<RigaGriglia> regioni = RigheGriglia(TR_Vis_Questionario_VDT::SezioneSintomiMuscolari);
        if (riga >= 1 && riga <= regioni.size() && !regioni.at(riga - 1).conLato)
            return;
    }
    QTableWidgetItem *cella = griglia->item(riga, colonna);
    const QString testo = cella ? cella->text() : QString();
    if (testo == kSegno) {
        cella->setText(QString());
        return;
    }
    if (!testo.isEmpty())
        return;
    // The three frequencies exclude each other, so any "X" among them is removed before the new
    // one is set: marking column 4 clears one in column 3. Side and sign columns can be combined
    // freely.
    if (colonna >= primaFrequenza && colonna <= ultimaFrequenza)
        for (int c = primaFrequenza; c <= ultimaFrequenza; ++c)
            if (QTableWidgetItem *altra = griglia->item(riga, c); altra && altra->text() == kSegno)
                altra->setText(QString());
    // Mark cells are created on their first use, so a missing item means the same as an empty one.
    if (!cella) {
        cella = new QTableWidgetItem;
        cella->setFlags(Qt::ItemIsEnabled);
        cella->setTextAlignment(Qt::AlignCenter);
        QFont f = cella->font();
        f.setBold(true);
        cella->setFont(f);
        griglia->setItem(riga, colonna, cella);
    }
    cella->setText(kSegno);
}

namespace {

std::array<Griglia, 2> Griglie(QTableWidget *astenopici, QTableWidget *muscolari)
{
    // The numbers 2 and 3 are the first frequency columns and must agree with those in
    // CellaCliccata.
    return {{{astenopici, RigheGriglia(TR_Vis_Questionario_VDT::SezioneSintomiAstenopici), 2, kSegniAstenopici},
             {muscolari, RigheGriglia(TR_Vis_Questionario_VDT::SezioneSintomiMuscolari), 3, kSegniMuscolari}}};
}

// Each row of both grids, its grid row counted from 1 below the header.
template<class F> void PerOgniRiga(QTableWidget *astenopici, QTableWidget *muscolari, F f)
{
    for (const Griglia &g : Griglie(astenopici, muscolari))
        for (int i = 0; i < g.righe.size(); ++i)
            f(g, g.righe.at(i), i + 1);
}

} // namespace

// Without a mapped record the grids are left as they are. Otherwise every mark of each row is
// rewritten from the record, so marks from an earlier visit do not remain.
void PaginaVideoterminalisti::Mostrata(ListeVisita &liste, records::TR_Visita &visita)
{
    core::TMyRecord *r = RecordMappatoVisita(liste, &visita, QString::fromUtf16(TR_Vis_Questionario_VDT::Tabella));
    if (!r)
        return;
    PerOgniRiga(ASG_SintomiAstenopici, ASG_SinMusSch, [r](const Griglia &g, const RigaGriglia &rg, int riga) {
        if (rg.conLato) {
            // The side is a sum of 1 for right and 2 for left, so 3 marks both cells.
            const int lato = r->ValoreColonna(rg.radice + u"_LATO"_qs).toInt();
            ScriviSegnoGriglia(g.griglia, riga, 1, lato == 1 || lato == 3);
            ScriviSegnoGriglia(g.griglia, riga, 2, lato == 2 || lato == 3);
        }
        const int frequenza = r->ValoreColonna(rg.radice + u"_V"_qs).toInt();
        // The stored value 1 to 3 picks the column: 2 marks column 3 of the eye grid or column 4
        // of the muscular one. Any other value leaves all three blank.
        for (int f = 1; f <= kFrequenze; ++f)
            ScriviSegnoGriglia(g.griglia, riga, g.primaFrequenza + f - 1, frequenza == f);
        for (int s = 0; s < int(g.segni.size()); ++s)
            ScriviSegnoGriglia(g.griglia, riga, g.primaFrequenza + kFrequenze + s,
                               r->ValoreColonna(rg.radice + QString::fromUtf16(g.segni[size_t(s)])).toBool());
    });
}

// Mirrors Mostrata cell by cell, so a change to the column arithmetic in one has to be made in the
// other. For a row without a side, the "_LATO" column is not written.
void PaginaVideoterminalisti::Memorizzata(ListeVisita &liste, records::TR_Visita &visita)
{
    core::TMyRecord *r = RecordMappatoVisita(liste, &visita, QString::fromUtf16(TR_Vis_Questionario_VDT::Tabella));
    if (!r)
        return;
    PerOgniRiga(ASG_SintomiAstenopici, ASG_SinMusSch, [r](const Griglia &g, const RigaGriglia &rg, int riga) {
        if (rg.conLato) {
            const bool destro = SegnoGriglia(g.griglia, riga, 1);
            const bool sinistro = SegnoGriglia(g.griglia, riga, 2);
            (void)r->ImpostaValoreColonna(rg.radice + u"_LATO"_qs, (destro ? 1 : 0) + (sinistro ? 2 : 0));
        }
        // The rightmost marked frequency wins.
        int frequenza = 0;
        for (int f = 1; f <= kFrequenze; ++f)
            if (SegnoGriglia(g.griglia, riga, g.primaFrequenza + f - 1))
                frequenza = f;
        (void)r->ImpostaValoreColonna(rg.radice + u"_V"_qs, frequenza);
        // The signs follow the three frequencies: in the muscular grid "_L" is read from column 3
        // + 3 + 0 = 6 and "_D" from column 11.
        for (int s = 0; s < int(g.segni.size()); ++s)
            (void)r->ImpostaValoreColonna(rg.radice + QString::fromUtf16(g.segni[size_t(s)]),
                                          SegnoGriglia(g.griglia, riga, g.primaFrequenza + kFrequenze + s));
    });
}

} // namespace vorkan::forms
