/*
 * Builds and runs the spine questionnaire window of a visit, and draws a small legend of the SAP
 * grades. The rows of the record's field table drive it: costruisci makes the controls from them,
 * and loading and saving walk the same rows, so column, control name and kind stay in step. The
 * ticks are joined in groups, one per integer column, where a box's position gives the stored
 * number and a click can open or close dependent controls. ApriGestioneRachide fixes the order of
 * calls: parameters, loading, exec, then, on acceptance, the result text and the writing into the
 * caller's record.
 */
#include "forms/visit/f_gestionerachide.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/imc.h"
#include "core/base/interruttori.h"
#include "core/filters/filtri_dipendente.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/figuravisita.h"
#include "forms/visit/registro.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_rachide.h"
#include "records/widgets/selezionastampa.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

namespace {

using Rac = records::TR_Vis_Rachide;

using CampoRac = records::CampoModulo<Rac>;
using records::VideoCampo;

// A spine region: the stem of its controls, the stem of its columns (also its short name in
// the conclusion text), its answer's and its SAP grade's columns.
struct RegioneRachide {
    const char16_t *stem;
    // Joined with a suffix to name a column: "RC" and "_SEPE" give RC_SEPE. The same two letters
    // are printed before the region's grade in the conclusion text.
    const char16_t *colonne;
    const char16_t *risposta;
    const char16_t *sap;
};

// The order here is both the order of the boxes on screen and the order of the regions in the
// copied conclusion.
const RegioneRachide kRegioniRachide[] = {
    {u"Rc", u"RC", u"RAC_CER", u"CON_RAC"},
    {u"Rd", u"RD", u"RAC_DOR", u"CON_RAD"},
    {u"Rl", u"RL", u"RAC_LOM", u"CON_RAL"},
};

// Reads up to the terminating zero; a null pointer, as in a table row without that text, becomes
// an empty string.
QString T16(const char16_t *t) { return t ? QString::fromUtf16(t) : QString(); }

// The row of the table for a column; every column the window names has one.
const CampoRac &CampoRachide(QStringView colonna)
{
    // A linear search that returns a reference into the table itself, so Campi() must give a table
    // that outlives the call.
    for (const CampoRac &c : Rac::Campi())
        if (c.colonna.def.nome == colonna)
            return c;
    // qFatal ends the program, which is why no value is returned here. A misspelt column in
    // costruisci therefore shows up as soon as the window is built.
    qFatal("spine column %s has no row", qUtf8Printable(colonna.toString()));
}

// The texts stored only while their question has the answer that opens them (else the
// record keeps its own): text, question.
const std::pair<const char16_t *, const char16_t *> kTestiAperti[] = {
    {u"SPORT", u"SPO_PRE"},   {u"DES_TRF", u"TRA_FRA"}, {u"DES_ESF", u"ESI_FRA"}, {u"DES_LOM", u"LOM_ACU"},
    {u"DES_SCI", u"SCIATAL"}, {u"DES_ERN", u"ERN_DIS"}, {u"DES_ACE", u"ACC_EFF"}, {u"QUA_ACE", u"ACC_EFF"},
};

// When showing a record, a question's "No" clears what it closes once the row given is
// shown: the shown texts of sport and the like stay, those of the examinations and of the
// regions do not. Row, question.
const std::pair<const char16_t *, const char16_t *> kRegoleDopo[] = {
    {u"SPO_PRE", u"SPO_PRE"}, {u"TRA_FRA", u"TRA_FRA"}, {u"ESI_FRA", u"ESI_FRA"}, {u"LOM_ACU", u"LOM_ACU"},
    {u"SCIATAL", u"SCIATAL"}, {u"ERN_DIS", u"ERN_DIS"}, {u"QUA_ACE", u"ACC_EFF"}, {u"RC_SO_P", u"RAC_CER"},
    {u"RD_SO_P", u"RAC_DOR"}, {u"RL_SO_P", u"RAC_LOM"}, {u"LOR_CER", u"LOR_CER"}, {u"MOT_RID", u"MOT_RID"},
};

// Dependent lists also hold captions, which match none of the three kinds and are left as they
// are. Unticking from code emits no clicked signal, so emptying a box does not run clic for the
// group that box belongs to.
void Svuota(QWidget *w)
{
    if (auto *c = qobject_cast<QCheckBox *>(w))
        c->setChecked(false);
    else if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->clear();
}

// The highlighted tick of a proposal.
QIcon IconaEvidenziata()
{
    QPixmap p(17, 17);
    // A new pixmap has undefined content; without this fill the corners around the disc would show
    // garbage.
    p.fill(Qt::transparent);
    QPainter pittore(&p);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setBrush(QColor(255, 140, 0));
    pittore.setPen(Qt::NoPen);
    pittore.drawEllipse(1, 1, 15, 15);
    pittore.setPen(QPen(Qt::white, 2));
    pittore.drawPolyline(QPolygon({QPoint(4, 9), QPoint(7, 12), QPoint(13, 5)}));
    return QIcon(p);
}

// Grades 1 to 3 give "SAP1" to "SAP3". Any other value, including the 0 of an unanswered group,
// reads "nella norma".
QString Sap(int valore) { return valore >= 1 && valore <= 3 ? u"SAP"_qs + QString::number(valore) : u"nella norma"_qs; }

// A number edit's text: decimal, 0 too.
QString Numero(int valore) { return QString::number(valore); }

// A centimetre value: a text that is no integer, or one outside 16 bits, is 0.
int Centimetri(const QString &testo)
{
    const int v = core::ConvertiStringaIntero(testo);
    // Out of range gives 0 instead of wrapping: 40000 cut to 16 bits would become -25536. The
    // bounds themselves, -32768 and 32767, are kept.
    return v < -32768 || v > 32767 ? 0 : v;
}

} // namespace

// ---- TF_SAP ----

TF_SAP::TF_SAP(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"TF_SAP"_qs);
    setWindowTitle(u"SAP"_qs);
    setWindowOpacity(235.0 / 255.0);
    QPixmap foglio(600, 495);
    // Filled white first, since the painter below draws just text and lines over it.
    foglio.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // label takes it.
        QPainter p(&foglio);
        p.setPen(Qt::black);
        QFont titolo = font();
        titolo.setBold(true);
        titolo.setPointSize(13);
        p.setFont(titolo);
        p.drawText(QRect(0, 10, 600, 30), Qt::AlignCenter, u"Inquadramento diagnostico clinico funzionale"_qs);
        titolo.setPointSize(11);
        p.setFont(titolo);
        p.drawText(QRect(0, 45, 600, 25), Qt::AlignCenter, u"S.A.P. SpondiloArtroPatia del rachide"_qs);
        const struct {
            const char16_t *testo;
            int grado;
        } righe[] = {
            {u"Rachide cervicale e lombare: sintomatologia al di sopra della soglia, o al di sotto della soglia con "
             u"assunzione di farmaci",
             1},
            {u"Rachide dorsale: muscoli paravertebrali e/o 2 spazi intervertebrali dolenti alla palpazione", 1},
            {u"Tutto il rachide: positività anamnestica e muscoli paravertebrali e/o 2 spazi intervertebrali dolenti "
             u"alla palpazione",
             2},
            {u"Tutto il rachide: positività anamnestica, muscoli paravertebrali o spazi dolenti, e motilità ridotta "
             u"e/o dolente e/o Lasègue o Wasserman positivi",
             3},
        };
        QFont normale = font();
        normale.setPointSize(10);
        // Four rows of height 90, 98 apart, start at 95, 193, 291 and 389, so the last ends at 479
        // within the 495 of the sheet. A fifth would start at 487 and be cut off: adding a row
        // means enlarging the pixmap.
        int y = 95;
        for (const auto &r : righe) {
            p.setFont(normale);
            p.drawText(QRect(20, y, 440, 90), Qt::TextWordWrap | Qt::AlignVCenter, T16(r.testo));
            // The arrow sits at half the height of the row, 45 of 90, in line with the vertically
            // centred texts on both sides.
            p.drawLine(470, y + 45, 510, y + 45);
            p.drawLine(503, y + 39, 510, y + 45);
            p.drawLine(503, y + 51, 510, y + 45);
            // The title font is still bold at 11 points from the second heading; the grade reuses
            // it, and the next turn of the loop sets the normal font again.
            p.setFont(titolo);
            p.drawText(QRect(515, y, 80, 90), Qt::AlignVCenter, u"SAP "_qs + QString::number(r.grado));
            y += 98;
        }
    }
    auto *immagine = new QLabel(this);
    immagine->setObjectName(u"Image1"_qs);
    immagine->setPixmap(foglio);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(immagine);
}

// Escape is taken here too, so it accepts instead of reaching QDialog, which would reject. The
// caller ignores the result, so the three keys just close the legend.
void TF_SAP::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter || evento->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TF_SAP::showEvent(QShowEvent *evento)
{
    // The base call comes first because QDialog places the dialog itself while being shown; moving
    // before it could be undone.
    QDialog::showEvent(evento);
    // frameGeometry is in screen coordinates just for a top-level widget, so the owner should be a
    // window for the centring to hold.
    if (const QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}

// Modal: returns when the legend is closed, and the dialog, being local, is destroyed with the
// call.
void MostraLegendaSAP(QWidget *owner)
{
    TF_SAP legenda(owner);
    legenda.exec();
}

// ---- TF_GestioneRachide ----

TF_GestioneRachide::TF_GestioneRachide(QWidget *parent, core::Database *db)
    : TF_ModuloVisita(parent, u"Questionario Rachide"_qs, true)
    , m_db(db)
{
    // Must come first: the lines below look up controls by name, and findChild gives null until
    // they exist and belong to this window.
    costruisci();
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneRachide::PSB_StampaClick);
    // The hidden "Sospetto" keeps its state; the description takes its place.
    if (core::IsClienteTosvaniCognome()) {
        // Hiding also takes the box out of the exclusion in clic, which skips hidden boxes; a
        // stored tick there survives a click on its neighbours and is saved again. Its caption is
        // a separate label and has to be hidden with it.
        casella(u"JChB_ErniaDiscaleSospetto"_qs)->hide();
        findChild<QLabel *>(u"L_ErniaDiscaleSospetto"_qs)->hide();
    }
}

// The three lookups return null for an unknown name and the callers don't test it, so the names
// used must match those of the table.
QCheckBox *TF_GestioneRachide::casella(const QString &nome) const { return findChild<QCheckBox *>(nome); }
core::TML_Edit *TF_GestioneRachide::edit(const QString &nome) const { return findChild<core::TML_Edit *>(nome); }
core::TML_Memo *TF_GestioneRachide::memo(const QString &nome) const { return findChild<core::TML_Memo *>(nome); }
// The name is a column, not a control, and must be one given to domanda: an unknown name would
// dereference null.
TF_GestioneRachide::Gruppo &TF_GestioneRachide::gruppo(const QString &nome) { return *m_gruppoPerNome.value(nome); }

// The mark is a dynamic property set by evidenzia; where it was not set, the invalid variant reads
// as false.
bool TF_GestioneRachide::IsEvidenziata(const QCheckBox *casella) { return casella->property("evidenziata").toBool(); }

void TF_GestioneRachide::costruisci()
{
    // Created without a parent; until Disponi at the end, lookups starting from the window don't
    // reach these controls.
    auto *contenuto = new QWidget;
    auto *colonna = new QVBoxLayout(contenuto);

    // sezione replaces these two, and the helpers below capture them by reference, so what they
    // add goes to the section opened last. Opening a section too late would put its rows in the
    // previous one.
    QGridLayout *griglia = nullptr;
    QWidget *pannello = nullptr;
    const auto sezione = [&](const QString &nome, const QString &titolo) {
        auto *box = new core::TML_GroupBox(titolo, contenuto);
        box->setObjectName(nome);
        colonna->addWidget(box);
        pannello = box;
        griglia = new QGridLayout(box);
    };
    // A row of the panel (or of the box given): its caption, then the controls put into it.
    const auto riga = [&](const QString &didascalia, QWidget *box = nullptr, QGridLayout *in = nullptr) {
        QWidget *padre = box ? box : pannello;
        QGridLayout *g = in ? in : griglia;
        // Read before anything is added, so that caption and controls land in the same new row;
        // after the caption is added, rowCount would already be one higher.
        const int r = g->rowCount();
        if (!didascalia.isEmpty())
            g->addWidget(new QLabel(didascalia, padre), r, 0);
        auto *h = new QHBoxLayout;
        // The closing stretch keeps the controls to the left. metti relies on it, inserting just
        // before the last item: with the stretch alone the first control goes to position 0, the
        // next to 1.
        h->addStretch();
        g->addLayout(h, r, 1);
        return h;
    };
    // The row of a field, captioned as its row of the table says.
    const auto rigaDi = [&](QStringView colonnaRecord, QWidget *box = nullptr, QGridLayout *in = nullptr) {
        return riga(T16(CampoRachide(colonnaRecord).controllo.didascalia), box, in);
    };
    const auto metti = [](QHBoxLayout *h, QWidget *w) { h->insertWidget(h->count() - 1, w); };
    const auto etichetta = [&](QHBoxLayout *h, QWidget *padre, const QString &nome, const QString &testo) {
        auto *l = core::CreaEtichetta(padre, nome, testo);
        metti(h, l);
        return l;
    };
    // The edit or memo of a field, named and limited by its row.
    const auto campoTesto = [&](QHBoxLayout *h, QWidget *padre, QStringView colonnaRecord) -> QWidget * {
        // The row's kind picks the widget: a note gets a memo of limited height, the other kinds a
        // line edit, which alone takes the row's length limit here.
        const records::ControlloCampo &c = CampoRachide(colonnaRecord).controllo;
        if (c.tipo == VideoCampo::Nota) {
            auto *m = core::CreaControllo<core::TML_Memo>(padre, T16(c.nome));
            m->setMaximumHeight(44);
            metti(h, m);
            return m;
        }
        auto *e = core::CreaControllo<core::TML_Edit>(padre, T16(c.nome));
        e->ImpostaLunghezzaMassima(c.limite);
        metti(h, e);
        return e;
    };
    // The caption the table gives an edit, before it.
    const auto campoConDidascalia = [&](QHBoxLayout *h, QWidget *padre, QStringView colonnaRecord) {
        etichetta(h, padre, QString(), T16(CampoRachide(colonnaRecord).controllo.didascalia));
        return campoTesto(h, padre, colonnaRecord);
    };
    // A question: the boxes of its row in screen order, each followed by its caption "L_" +
    // the name without "JChB_".
    const auto domanda = [&](QHBoxLayout *h, QWidget *padre, QStringView colonnaRecord) -> Gruppo & {
        const CampoRac &campo = CampoRachide(colonnaRecord);
        const records::ControlloCampo &r = campo.controllo;
        // References and pointers to groups are kept while more groups are added, in the two maps
        // and in locals such as risposta and acc. m_gruppi must therefore be a container whose
        // emplace_back leaves existing elements where they are.
        Gruppo &g = m_gruppi.emplace_back();
        // Throws if the column is not an integer one, so a question can't be built on a text
        // column.
        g.colonna = std::get<int Rac::*>(campo.colonna.membro);
        for (size_t i = 0; i < r.caselle.size(); ++i) {
            if (!r.caselle[i])
                continue;
            const QString nome = T16(r.caselle[i]);
            auto *c = core::CreaControllo<core::TML_CheckBox>(padre, nome);
            metti(h, c);
            auto *l = core::CreaEtichetta(padre, u"L_"_qs + nome.mid(5), T16(r.testi[i]));
            l->setBuddy(c);
            metti(h, l);
            // The index is the stored value minus one, whatever the order on screen: a box with
            // value 3 grows the list to three and goes to index 2. The values of a row must leave
            // no gaps from 1 upwards, because clic and regolaNo dereference the entries without a
            // null test.
            if (g.caselle.size() < r.valori[i])
                g.caselle.resize(r.valori[i]);
            g.caselle[r.valori[i] - 1] = c;
            m_gruppoDiCasella.insert(c, &g);
            // clicked comes from the user, not from setChecked, so loading a record or clearing
            // the other boxes does not come back into clic.
            connect(c, &QCheckBox::clicked, this, [this, c] { clic(*m_gruppoDiCasella.value(c), c); });
        }
        // Keyed by column name, the key that loading, saving, aperto and gruppo use to find the
        // group again.
        m_gruppoPerNome.insert(campo.colonna.def.nome, &g);
        return g;
    };
    // The content is the window's only once laid out: look there.
    const auto didascalia = [contenuto](QWidget *c) {
        return contenuto->findChild<QLabel *>(u"L_"_qs + c->objectName().mid(5));
    };
    const auto conDidascalie = [&](const QList<QCheckBox *> &caselle) {
        QList<QWidget *> w;
        for (QCheckBox *c : caselle)
            w << c << didascalia(c);
        return w;
    };

    // 1. History.
    sezione(u"GB_Anamnesi"_qs, QString());
    {
        // Three independent ticks, each its own column (1 ticked, 0 not).
        QHBoxLayout *h = rigaDi(u"LAV_PRM");
        // Separate groups on one row: ticking one does not clear the others, as it would inside a
        // single group.
        for (const char16_t *lavoro : {u"LAV_PRM", u"LAV_PRG", u"LAV_PRP"})
            domanda(h, pannello, lavoro);
        domanda(rigaDi(u"OBESITA"), pannello, u"OBESITA");
        h = rigaDi(u"SPO_PRE");
        Gruppo &sport = domanda(h, pannello, u"SPO_PRE");
        // abilitanti are the boxes that open the dependent controls; ticking another box of the
        // group empties and disables them. Index 0 is the box stored as 1.
        sport.abilitanti = {sport.caselle[0]};
        sport.dipendenti = {campoTesto(h, pannello, u"SPORT")};
        // A yes that opens its description.
        const std::pair<const char16_t *, const char16_t *> descritte[] = {
            {u"TRA_FRA", u"DES_TRF"}, {u"ESI_FRA", u"DES_ESF"}, {u"LOM_ACU", u"DES_LOM"}, {u"SCIATAL", u"DES_SCI"}};
        for (const auto &[risposta, descrizione] : descritte) {
            h = rigaDi(risposta);
            Gruppo &g = domanda(h, pannello, risposta);
            g.abilitanti = {g.caselle[0]};
            g.dipendenti = {campoTesto(h, pannello, descrizione)};
        }
        h = rigaDi(u"ERN_DIS");
        Gruppo &ernia = domanda(h, pannello, u"ERN_DIS");
        // Two answers open the description here, those stored as 1 and 3. The remaining one,
        // stored as 2, closes it, and it is the box regolaNo finds when a record is loaded.
        ernia.abilitanti = {ernia.caselle[0], ernia.caselle[2]};
        ernia.dipendenti = {campoTesto(h, pannello, u"DES_ERN")};
        h = rigaDi(u"ACC_EFF");
        Gruppo &acc = domanda(h, pannello, u"ACC_EFF");
        QLabel *quali = etichetta(h, pannello, u"L_AccertamentiEffettuatiQuali"_qs,
                                  T16(CampoRachide(u"DES_ACE").controllo.didascalia));
        QWidget *qualiEdit = campoTesto(h, pannello, u"DES_ACE");
        Gruppo &quando = domanda(h, pannello, u"QUA_ACE");
        didascalia(quando.caselle[0])->setToolTip(u"Ultimo anno"_qs);
        didascalia(quando.caselle[1])->setToolTip(u"anni precedenti"_qs);
        acc.abilitanti = {acc.caselle[0]};
        // The whole QUA_ACE question depends on this one, boxes and captions, so closing it
        // unticks the period as well as emptying the text.
        acc.dipendenti = QList<QWidget *>{quali, qualiEdit} + conDidascalie(quando.caselle);
    }

    // 2. Symptoms of the last 12 months, by region.
    sezione(u"GB_Sintomatologia"_qs, QString());
    domanda(rigaDi(u"SIN_12M"), pannello, u"SIN_12M");
    {
        auto *regioni = new QHBoxLayout;
        // Spans both columns of the section's grid, caption and controls, so the three region
        // boxes can stand side by side.
        griglia->addLayout(regioni, griglia->rowCount(), 0, 1, 2);
        for (const RegioneRachide &r : kRegioniRachide) {
            const QString st = T16(r.stem);
            const auto col = [&r](const char16_t *parte) { return T16(r.colonne) + T16(parte); };
            auto *box = new core::TML_GroupBox(T16(CampoRachide(r.risposta).controllo.didascalia), pannello);
            box->setObjectName(u"GB_Sinto"_qs + st);
            regioni->addWidget(box);
            auto *g = new QGridLayout(box);
            const auto rr = [&](QStringView colonnaRecord) {
                return riga(T16(CampoRachide(colonnaRecord).controllo.didascalia), box, g);
            };
            const auto dom = [&](QHBoxLayout *h, QStringView colonnaRecord) -> Gruppo & {
                return domanda(h, box, colonnaRecord);
            };
            const auto testo = [&](QHBoxLayout *h, QStringView colonnaRecord) {
                return campoConDidascalia(h, box, colonnaRecord);
            };
            // Kept by reference until the end of the loop body, while the other questions of the
            // box are added to m_gruppi; its dependent controls can't be listed before they exist.
            Gruppo &risposta = dom(riga(QString(), box, g), T16(r.risposta));
            // Senso di peso, then the pain: daily or in episodes, how many and how long.
            const auto frequenza = [&](const char16_t *volte, const char16_t *numero, const char16_t *durata) {
                QHBoxLayout *h = rr(col(volte));
                Gruppo &f = dom(h, col(volte));
                // The second box, stored as 2, opens the number; the first empties and disables
                // it. The duration added below is left out of the dependents and stays usable with
                // either answer.
                f.abilitanti = {f.caselle[1]};
                f.dipendenti = {testo(h, col(numero))};
                testo(h, col(durata));
            };
            frequenza(u"_SEPE", u"_SP_N", u"_SP_D");
            QHBoxLayout *h = rr(col(u"_SP_T"));
            Gruppo &terapia = dom(h, col(u"_SP_T"));
            // The first answer opens the text on the same row; the caption of that text is not
            // among the dependents and stays as it is.
            terapia.abilitanti = {terapia.caselle[0]};
            terapia.dipendenti = {testo(h, col(u"_SP_Q"))};
            frequenza(u"_DOLO", u"_DO_N", u"_DO_D");
            dom(rr(col(u"_DI_M")), col(u"_DI_M"));
            dom(rr(col(u"_SO_P")), col(u"_SO_P"));
            // "No" of the region locks everything else of its box.
            risposta.abilitanti = {risposta.caselle[0]};
            // The question's own boxes and captions are kept out of the lock; otherwise, after a
            // "No", nobody could tick "Sì" to open the box again.
            const QList<QWidget *> proprie = conDidascalie(risposta.caselle);
            // Runs after the last row has been added, since a control created later would escape
            // the lock. The controls and captions of the rows have the box as parent, so direct
            // children are enough, and the inner widgets of composite controls stay out.
            for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!proprie.contains(w))
                    risposta.dipendenti << w;
        }
    }
    // Searched from the content widget, as the window does not own it yet. The result is passed on
    // untested, so the name must match the one in the table.
    core::ApplicaFiltroTasti(contenuto->findChild<core::TML_Edit *>(u"MLE_DoloreNrEpisRl"_qs),
                             core::FiltroTasti::NumeroIntero);

    // 3. Examination.
    sezione(u"GB_EsameObiettivo"_qs, u"ESAME OBIETTIVO"_qs);
    {
        domanda(rigaDi(u"EO_SCOL"), pannello, u"EO_SCOL");
        domanda(rigaDi(u"PR_US_B"), pannello, u"PR_US_B");
        QHBoxLayout *h = rigaDi(u"DI_A_IN");
        Gruppo &dismetria = domanda(h, pannello, u"DI_A_IN");
        QWidget *dx = campoConDidascalia(h, pannello, u"DI_CM_D");
        QWidget *sx = campoConDidascalia(h, pannello, u"DI_CM_S");
        dismetria.abilitanti = {dismetria.caselle[0]};
        dismetria.dipendenti = {dx, sx};
        // Selects the first branch of clic, in which the two measures follow the state of the
        // first box, also when it is unticked.
        dismetria.dismetria = true;
        domanda(rigaDi(u"LOR_LOM"), pannello, u"LOR_LOM");
        domanda(rigaDi(u"PR_PA_D"), pannello, u"PR_PA_D");
        // A question whose "Sì" opens the three level rows.
        const auto livelli = [&](QStringView colonnaRecord, const std::array<const char16_t *, 3> &colonneLivelli,
                                 QLabel *aLivello) {
            QHBoxLayout *hh = rigaDi(colonnaRecord);
            Gruppo &g = domanda(hh, pannello, colonnaRecord);
            g.abilitanti = {g.caselle[0]};
            // The extra caption is optional: null for LOR_CER, a label for MOT_RID. When given, it
            // is enabled and disabled with the levels.
            if (aLivello) {
                metti(hh, aLivello);
                g.dipendenti << aLivello;
            }
            for (const char16_t *livello : colonneLivelli) {
                QHBoxLayout *hl = riga(QString());
                QLabel *l = etichetta(hl, pannello, QString(), T16(CampoRachide(livello).controllo.didascalia));
                Gruppo &lv = domanda(hl, pannello, livello);
                // A level row is a full question of its own; made dependent with its boxes and
                // captions, it loses its answer when the main question is closed.
                g.dipendenti << l << conDidascalie(lv.caselle);
            }
        };
        livelli(u"LOR_CER", {u"PPD_RAC", u"PPD_RAD", u"PPD_RAL"}, nullptr);
        livelli(u"MOT_RID", {u"MOD_RAC", u"MOD_RAD", u"MOD_RAL"},
                core::CreaEtichetta(pannello, u"L_MotRidALivello"_qs, u"a livello del"_qs));
        // Each manoeuvre row ends with its drawing.
        const auto figura = [&](QStringView colonnaRecord, const QString &nome, const QString &file) {
            QHBoxLayout *in = rigaDi(colonnaRecord);
            domanda(in, pannello, colonnaRecord);
            // The drawing plays no part in the question: it belongs to no group and does not react
            // to the answer.
            auto *f = new FiguraVisita(file, pannello);
            f->setObjectName(nome);
            f->setFixedSize(120, 90);
            metti(in, f);
        };
        figura(u"RE_M_SP", u"I_RetrSpin"_qs, u"rachide_retrazioni_spinali.svg"_qs);
        figura(u"RE_I_PS", u"I_RetrIlPs"_qs, u"rachide_ileopsoas.svg"_qs);
        figura(u"LASEGUE", u"I_Lasegue"_qs, u"rachide_lasegue.svg"_qs);
        figura(u"WASSERM", u"I_Wasserman"_qs, u"rachide_wasserman.svg"_qs);
        figura(u"DOR_CUR", u"I_DorsoCurvo"_qs, u"rachide_dorso_curvo.svg"_qs);
        figura(u"RI_L_PE", u"I_RitLomPel"_qs, u"rachide_ritmo_lombo_pelvico.svg"_qs);
    }

    // 4. Conclusions.
    sezione(u"GB_Conclusioni"_qs, u"CONCLUSIONI"_qs);
    domanda(rigaDi(u"VAL_CLF"), pannello, u"VAL_CLF");
    for (const RegioneRachide &r : kRegioniRachide)
        domanda(rigaDi(r.sap), pannello, r.sap);
    SB_CopiaConclusioniInValRis =
        core::CreaPulsanteRapido(pannello, u"SB_CopiaConclusioniInValRis"_qs, u"Copia Conclusioni come Giudizio"_qs);
    SB_CopiaConclusioniInValRis->setToolButtonStyle(Qt::ToolButtonTextOnly);
    L_SAP = core::CreaEtichetta(pannello, u"L_SAP"_qs, u"SAP Inquadramento diagnostico (legenda)"_qs);
    L_SAP->setCursor(Qt::PointingHandCursor);
    // A QLabel has no click signal, so its mouse events are caught in eventFilter.
    L_SAP->installEventFilter(this);
    {
        QHBoxLayout *h = riga(QString());
        metti(h, SB_CopiaConclusioniInValRis);
        metti(h, L_SAP);
    }

    // 5. Judgements.
    sezione(u"GB_Giudizio"_qs, u"GIUDIZIO"_qs);
    {
        const auto giudizio = [&](QStringView colonnaRecord, QToolButton *&aggiungi, const QString &nomeAggiungi,
                                  const QString &suggAggiungi, QToolButton *&scegli, const QString &nomeScegli,
                                  const QString &suggScegli) {
            QHBoxLayout *h = rigaDi(colonnaRecord);
            // Valid while the judgement rows are not of the note kind: campoTesto would then
            // return a memo and the cast would be wrong. The same holds for NOTE below.
            auto *e = static_cast<core::TML_Edit *>(campoTesto(h, pannello, colonnaRecord));
            // The buttons are returned through the references passed in, which are members, so the
            // connections made after the section can use them.
            aggiungi = core::CreaPulsanteRapido(pannello, nomeAggiungi, u"+"_qs);
            aggiungi->setToolTip(suggAggiungi);
            metti(h, aggiungi);
            scegli = core::CreaPulsanteRapido(pannello, nomeScegli, u"..."_qs);
            scegli->setToolTip(suggScegli);
            metti(h, scegli);
            return e;
        };
        MLE_Giudizio1 = giudizio(u"GIUDIZ1", SB_AddGiudizio1, u"SB_AddGiudizio1"_qs,
                                 u"Inserisce nuova Giudizio 1 Rachide"_qs, SB_Giudizio1Rachide,
                                 u"SB_Giudizio1Rachide"_qs, u"Valori di Default per Giudizio 1 Rachide"_qs);
        MLE_Giudizio2 = giudizio(u"GIUDIZ2", SB_AddGiudizio2, u"SB_AddGiudizio2"_qs,
                                 u"Inserisce nuovo Giudizio 2 Rachide"_qs, SB_Giudizio2Rachide,
                                 u"SB_Giudizio2Rachide"_qs, u"Valori di Default per Giudizio 2 Rachide"_qs);
        SB_CopiaConValRis = core::CreaPulsanteRapido(pannello, u"SB_CopiaConValRis"_qs, u"="_qs);
        SB_CopiaConValRis->setToolTip(u"Copia il Giudizio come Valore Risultato"_qs);
        QHBoxLayout *h = riga(QString());
        metti(h, SB_CopiaConValRis);
        h = rigaDi(u"NOTE");
        MLE_Note = static_cast<core::TML_Edit *>(campoTesto(h, pannello, u"NOTE"));
    }
    connect(SB_CopiaConclusioniInValRis, &QToolButton::clicked, this,
            &TF_GestioneRachide::SB_CopiaConclusioniInValRisClick);
    connect(SB_CopiaConValRis, &QToolButton::clicked, this, &TF_GestioneRachide::SB_CopiaConValRisClick);
    connect(SB_AddGiudizio1, &QToolButton::clicked, this, &TF_GestioneRachide::SB_AddGiudizio1Click);
    connect(SB_AddGiudizio2, &QToolButton::clicked, this, &TF_GestioneRachide::SB_AddGiudizio2Click);
    connect(SB_Giudizio1Rachide, &QToolButton::clicked, this, &TF_GestioneRachide::SB_Giudizio1RachideClick);
    connect(SB_Giudizio2Rachide, &QToolButton::clicked, this, &TF_GestioneRachide::SB_Giudizio2RachideClick);
    colonna->addStretch();
    // Hands the finished content to the window; from here on casella, edit and memo, which search
    // from the window, find their controls.
    Disponi(contenuto);
}

// c already has its new state when this runs. regolaNo and the sport proposal also call it
// directly, to apply the effects of a tick set from code.
void TF_GestioneRachide::clic(Gruppo &g, QCheckBox *c)
{
    // Unlike the other groups, this one reacts to unticking: with no box ticked the first is off
    // too, so both measures are emptied and disabled.
    if (g.dismetria) {
        EscludiAltre(g.caselle, c);
        const bool si = g.abilitanti.first()->isChecked();
        for (QWidget *d : g.dipendenti) {
            d->setEnabled(si);
            if (!si)
                Svuota(d);
        }
        return;
    }
    // Unticking leaves the dependent controls as they were, so a text already typed is not lost by
    // removing the answer. Callers from code must tick the box before calling.
    if (!c->isChecked())
        return;
    // A hidden box takes no part (the "Sospetto" some practices do not use).
    for (QCheckBox *altra : g.caselle)
        if (altra != c && !altra->isHidden())
            altra->setChecked(false);
    if (g.dipendenti.isEmpty())
        return;
    // The box just ticked decides alone: for hernia the first and third boxes open the
    // description, the second closes it.
    const bool abilita = g.abilitanti.contains(c);
    for (QWidget *d : g.dipendenti) {
        // Content is cleared just when closing. Moving between two boxes that both open the
        // controls keeps what was typed.
        if (!abilita)
            Svuota(d);
        d->setEnabled(abilita);
    }
}

// Looks at the first box that is not an opening one, the "No", and stops there whether ticked or
// not. An unanswered question therefore leaves its controls enabled.
void TF_GestioneRachide::regolaNo(Gruppo &g)
{
    for (QCheckBox *c : g.caselle)
        if (!g.abilitanti.contains(c)) {
            if (c->isChecked())
                clic(g, c);
            return;
        }
}

void TF_GestioneRachide::ImpostaParametri(records::TR_Vis_Rachide &record, int dipendente, const QDate &dataVisita)
{
    // The record is kept by pointer, not copied: it must outlive the window and be set before
    // loading, saving, checking or printing, which dereference it.
    m_record = &record;
    ImpostaVisita(dipendente, dataVisita);
}

void TF_GestioneRachide::CaricaDatiAVideo()
{
    const Rac &r = *m_record;
    // The order of the rows matters: the rules and the proposals below run between one row and the
    // next and act on what has been shown so far.
    for (const CampoRac &c : Rac::Campi()) {
        const QString colonna = c.colonna.def.nome;
        const QString nome = T16(c.controllo.nome);
        switch (c.controllo.tipo) {
        case VideoCampo::SceltaOZero:
            ImpostaGruppo(gruppo(colonna).caselle, r.*std::get<int Rac::*>(c.colonna.membro));
            break;
        case VideoCampo::Intero:
        case VideoCampo::InteroAParte:
            edit(nome)->setText(Numero(r.*std::get<int Rac::*>(c.colonna.membro)));
            break;
        case VideoCampo::Nota:
            ImpostaTestoMemo(memo(nome), r.*std::get<QString Rac::*>(c.colonna.membro));
            break;
        case VideoCampo::TestoTalQuale:
            edit(nome)->setText(r.*std::get<QString Rac::*>(c.colonna.membro));
            break;
        default:
            break;
        }
        // A region shows why the rule waits: RAC_CER is applied after RC_SO_P, so a "No" empties
        // the cervical rows already filled. Applied at RAC_CER itself, it would let the rows that
        // follow fill the closed box again.
        for (const auto &[dopo, domanda] : kRegoleDopo)
            if (colonna == dopo)
                regolaNo(gruppo(T16(domanda)));
        // The proposal tests the sport text, so it waits until that text is shown. OBESITA and
        // SPO_PRE must come before SPORT in the table, or their stored values would be shown over
        // the proposed ticks.
        if (colonna == u"SPORT")
            ProponiDatiVisitaMedica();
    }
}

void TF_GestioneRachide::evidenzia(QCheckBox *c)
{
    // The property is what IsEvidenziata reads; the icon is just for the eye.
    c->setProperty("evidenziata", true);
    c->setIcon(IconaEvidenziata());
}

void TF_GestioneRachide::ProponiDatiVisitaMedica()
{
    // Without an employee there is nothing to look up, and no query is made.
    if (m_dipendente == 0)
        return;
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(m_dipendente);
    // False covers both a failed read and an employee not found; just the first leaves an error
    // text and is logged. Either way the questionnaire goes on without proposals.
    if (!dipendenti.Carica(filtro, {}, true)) {
        if (!dipendenti.GetUltimoErrore().isEmpty())
            qCWarning(registroVisita).noquote() << "employee" << m_dipendente
                                                << "not read for the spine proposals:" << dipendenti.GetUltimoErrore();
        return;
    }
    // Owns the employee that the raw pointer below refers to, so it has to live until the end of
    // the method.
    auto righe = dipendenti.Rilascia();
    auto *dipendente = static_cast<records::TR_Dipendente *>(righe.front().get());
    std::unique_ptr<records::TR_Visita> visita = dipendente->GetUltimaVisita(u"VISITA MEDICA"_qs, m_dataVisita);
    if (!visita || visita->GetCOD_VIS() == 0 || !visita->IsVisitaMedica())
        return;
    records::TR_Vis_Anam_Per *anamnesi = visita->GetAnamPer();
    const bool conAnamnesi = anamnesi && anamnesi->GetCOD_VIS() != 0;
    QCheckBox *obeso = casella(u"JChB_ObesitaSi"_qs);
    // Proposed from an index of 30 upwards, and only with weight and height both positive, so that
    // a missing measure doesn't enter the calculation. A box already ticked is not marked as a
    // proposal.
    if (visita->GetPESO() > 0 && conAnamnesi && anamnesi->GetSTATURA() > 0
        && core::CalcolaIMC(visita->GetPESO(), anamnesi->GetSTATURA()) >= 30 && !obeso->isChecked()) {
        evidenzia(obeso);
        obeso->setChecked(true);
        // The tick is set from code and clic is not called here, so the other two answers have to
        // be cleared by hand.
        casella(u"JChB_ObesitaNo"_qs)->setChecked(false);
        casella(u"JChB_ObesitaPrecedente"_qs)->setChecked(false);
    }
    core::TML_Edit *sport = edit(u"MLE_SportSi"_qs);
    QCheckBox *sportSi = casella(u"JChB_SportSi"_qs);
    const QString hobby = conAnamnesi ? anamnesi->GetHOBBY().trimmed() : QString();
    // A stored text or a "Sì" already given wins over the hobby of the visit. A stored "Nessuno"
    // with an empty text does not: it is replaced by the proposal.
    if (!hobby.isEmpty() && sport->text().isEmpty() && !sportSi->isChecked()) {
        casella(u"JChB_SportNessuno"_qs)->setChecked(false);
        evidenzia(sportSi);
        sportSi->setChecked(true);
        // After the tick, because clic ignores a box that is not ticked. It enables the text edit,
        // which a stored "No" had disabled.
        clic(gruppo(u"SPO_PRE"_qs), sportSi);
        sportSi->setStyleSheet(u"background-color: yellow;"_qs);
        sport->setText(hobby);
        sport->setStyleSheet(u"background-color: yellow;"_qs);
    }
}

// Says whether a column may be stored. With ERN_DIS answered by its third box DES_ERN is open;
// with the second, or with no answer, it is not. Columns outside kTestiAperti are open in every
// case.
bool TF_GestioneRachide::aperto(const QString &colonna) const
{
    for (const auto &[testo, domanda] : kTestiAperti) {
        if (colonna != testo)
            continue;
        const Gruppo *g = m_gruppoPerNome.value(T16(domanda));
        return std::any_of(g->abilitanti.cbegin(), g->abilitanti.cend(), [](QCheckBox *c) { return c->isChecked(); });
    }
    return true;
}

void TF_GestioneRachide::SalvaIn(records::TR_Vis_Rachide &r) const
{
    for (const CampoRac &c : Rac::Campi()) {
        const QString colonna = c.colonna.def.nome;
        // Skipping leaves the old value in the record rather than writing an empty one; the
        // measures and the region fields are not in that list and are stored as shown, even when
        // emptied.
        if (!aperto(colonna))
            continue;
        const QString nome = T16(c.controllo.nome);
        switch (c.controllo.tipo) {
        case VideoCampo::SceltaOZero:
            r.*std::get<int Rac::*>(c.colonna.membro) = ValoreGruppo(m_gruppoPerNome.value(colonna)->caselle);
            break;
        case VideoCampo::Intero:
            // Taken as converted, without the 16-bit limit that Centimetri puts on the two
            // measures.
            r.*std::get<int Rac::*>(c.colonna.membro) = core::ConvertiStringaIntero(edit(nome)->text());
            break;
        case VideoCampo::InteroAParte: // the centimetres, a small integer
            r.*std::get<int Rac::*>(c.colonna.membro) = Centimetri(edit(nome)->text());
            break;
        case VideoCampo::Nota:
            r.*std::get<QString Rac::*>(c.colonna.membro) = TestoMemo(memo(nome));
            break;
        case VideoCampo::TestoTalQuale:
            r.*std::get<QString Rac::*>(c.colonna.membro) = edit(nome)->text();
            break;
        default:
            break;
        }
    }
}

void TF_GestioneRachide::SalvaDatiDaVideo() { SalvaIn(*m_record); }

std::optional<QString> TF_GestioneRachide::ControllaDati() const
{
    // The check fills the record it is given through SalvaIn, the same path as the real saving, so
    // both see the same texts, including those skipped because their question is closed.
    return TestoTroppoLungo(*m_record, [this](Rac &prova) { SalvaIn(prova); });
}

core::EsitoDialogo TF_GestioneRachide::SceltaStampa(const QString &titolo, quint32 maschera, int &documento)
{
    return records::SelezionaStampa(titolo, maschera, documento);
}

void TF_GestioneRachide::PSB_StampaClick()
{
    // If the preparation fails nothing is printed and no choice is asked for.
    if (!PreparaStampa())
        return;
    // The default document, which the choice below may replace through the reference; leaving that
    // dialog without confirming cancels the print.
    int documento = 67; // "QUESTIONARIO RACHIDE"
    // Some practices choose between it and 95 "QUESTIONARIO RACHIDE RIDOTTO".
    if (core::IsClienteTosvaniCognome()
        && SceltaStampa(u"Seleziona stampa"_qs, 0x40000, documento) != core::EsitoDialogo::Confermato)
        return;
    // Prints from the record, not from the controls.
    EseguiStampa(documento, *m_record);
}

void TF_GestioneRachide::SB_CopiaConclusioniInValRisClick()
{
    const int valutazione = ValoreGruppo(gruppo(u"VAL_CLF"_qs).caselle);
    // With no answer the outcome is empty, but the word "Valutazione" and the three regions are
    // still written.
    const QString esito = valutazione == 1 ? u"Negativa"_qs : valutazione == 2 ? u"Positiva"_qs : QString();
    // With VAL_CLF at 2 and grades 1, 0 and 3 the text becomes "Valutazione Positiva RC:SAP1
    // RD:nella norma RL:SAP3". It replaces the first judgement, whatever was there.
    QString testo = u"Valutazione "_qs + esito;
    for (const RegioneRachide &reg : kRegioniRachide)
        testo += u' ' + T16(reg.colonne) + u':' + Sap(ValoreGruppo(gruppo(T16(reg.sap)).caselle));
    MLE_Giudizio1->setText(testo);
}

// Takes the judgement as it reads at this moment; later changes to the edit are not followed until
// the button is pressed again.
void TF_GestioneRachide::SB_CopiaConValRisClick() { m_risultato = MLE_Giudizio1->text(); }

void TF_GestioneRachide::SB_AddGiudizio1Click()
{
    // No entry comes back when none was created, and the judgement then stays as it was; a new
    // entry replaces the text.
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::GiudiziRachide1), m_db))
        MLE_Giudizio1->setText(voce->descrizione);
}

void TF_GestioneRachide::SB_AddGiudizio2Click()
{
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::GiudiziRachide2), m_db))
        MLE_Giudizio2->setText(voce->descrizione);
}

void TF_GestioneRachide::SB_Giudizio1RachideClick()
{
    // A copy goes into the selection and may be changed there; it reaches the edit just on
    // confirmation, so cancelling loses nothing.
    QString testo = MLE_Giudizio1->text();
    if (core::SelezionaGiudizioRachide1(u"Giudizio 1 Rachide"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_Giudizio1->setText(testo);
}

void TF_GestioneRachide::SB_Giudizio2RachideClick()
{
    QString testo = MLE_Giudizio2->text();
    if (core::SelezionaGiudizioRachide2(u"Giudizio 2 Rachide"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_Giudizio2->setText(testo);
}

bool TF_GestioneRachide::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Acts on the release and consumes it; other events, the press included, go to the base class,
    // which may have filters of its own.
    if (oggetto == L_SAP && evento->type() == QEvent::MouseButtonRelease) {
        MostraLegendaSAP(this);
        return true;
    }
    return TF_ModuloVisita::eventFilter(oggetto, evento);
}

bool ApriGestioneRachide(records::TR_Vis_Rachide &record, int dipendente, QString &risultato,
                         const QDate &dataVisita, QWidget *parent, core::Database *db)
{
    TF_GestioneRachide finestra(parent, db);
    finestra.Posiziona(1024, 725);
    // Before loading, which reads the record and looks up the visit's data through the employee
    // and the date given here.
    finestra.ImpostaParametri(record, dipendente, dataVisita);
    finestra.CaricaDatiAVideo();
    // On cancel neither the result nor the record is written here.
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // Two sources for the result: the two judgements joined by a space, "A" and "B" giving "A B",
    // or the text taken with the "=" button. In the second case, if the button was not used, the
    // caller's result stays unchanged.
    if (RisultatoDaConclusioni()) {
        risultato = finestra.MLE_Giudizio1->text().trimmed();
        const QString secondo = finestra.MLE_Giudizio2->text().trimmed();
        if (!secondo.isEmpty())
            risultato += u' ' + secondo;
    } else if (!finestra.Risultato().isEmpty()) {
        risultato = finestra.Risultato();
    }
    // The controls still hold their values after exec has closed the window, because finestra
    // lives until this function returns.
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
