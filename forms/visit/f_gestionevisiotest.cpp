/*
 * Runs a modal sheet for one vision-test record: it builds the controls, fills them from the
 * record and writes them back on confirmation. The field table Vis::Campi() ties the parts
 * together. The constructor takes control names, captions and limits from it, and CaricaDatiAVideo
 * and SalvaIn walk it to find the same controls again by name. The grids keep their answers as
 * marks on the items, which mostraGriglia and testoGriglia turn from and into text. The calls have
 * to run as in ApriGestioneVisiotest: ImpostaParametri, CaricaDatiAVideo, exec, then
 * SalvaDatiDaVideo.
 */
#include "forms/visit/f_gestionevisiotest.h"

#include "core/base/conversioni.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/figuravisita.h"
#include "records/exams/vis_visiotest.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <variant>

namespace vorkan::forms {

namespace {

using Vis = records::TR_Vis_Visiotest;

using CampoVt = records::CampoModulo<Vis>;
using records::VideoCampo;

// The blocks of the sheet: their column prefix and title.
constexpr std::pair<const char16_t *, const char16_t *> kBlocchi[] = {
    {u"TL", u"Visione da lontano"},
    {u"TV", u"Visione da vicino"},
    {u"TI", u"Visione intermedia"},
};

// The table's row of a column.
const CampoVt &RigaVt(const QString &colonna)
{
    // A linear search by column name. The name must exist in the table: past the loop the
    // behaviour is undefined, so a column renamed there has to be renamed in the literals and in
    // the pieces joined to prefixes below as well.
    for (const CampoVt &c : Vis::Campi())
        if (c.colonna.def.nome == colonna)
            return c;
    Q_UNREACHABLE();
}

QStringList CaselleVt(const QString &colonna) { return records::NomiControlli(RigaVt(colonna).controllo); }
QString NomeVt(const QString &colonna) { return QString::fromUtf16(RigaVt(colonna).controllo.nome); }
QString DidascaliaVt(const QString &colonna) { return QString::fromUtf16(RigaVt(colonna).controllo.didascalia); }

// The value the box at that place of its group stores.
int ValoreCasella(const records::ControlloCampo &c, int i)
{
    // A list without explicit values numbers its boxes from 1, so the third box stores 3. With
    // explicit values, or for a control that is not a list, the value is read at the box's own
    // place, so i must lie within the group.
    if (c.elenco)
        return c.valoriElenco ? c.valoriElenco[i] : i + 1;
    return c.valori[size_t(i)];
}

// The plates a normal eye reads, ticked by the default buttons.
constexpr const char16_t *kTavoleNormali[] = {u"57", u"74", u"97", u"16", u"Vuoto1", u"96"};
// The expected row (1 A, 2 B, 3 C) of the stereo figures 1 to 8.
constexpr int kStereoAtteso[] = {2, 3, 2, 1, 3, 2, 3, 1};
// The place of a letter plus one is its grid row: A is row 1, B row 2, C row 3. The grid captions,
// the loaded text and the saved text all rely on this order.
constexpr const char16_t kLettereStereo[] = u"ABC";

QString V16(const char16_t *t) { return QString::fromUtf16(t); }

// "S"/"N" per box.
QString Spunte(const QList<QCheckBox *> &caselle)
{
    // The place in the text is the place of the box in its group: three boxes with the first and
    // last ticked give "SNS". Reordering the names in the table would therefore change the meaning
    // of stored texts.
    QString testo;
    for (const QCheckBox *c : caselle)
        testo += c->isChecked() ? u'S' : u'N';
    return testo;
}

void ImpostaSpunte(const QList<QCheckBox *> &caselle, const QString &testo)
{
    // An empty text leaves the boxes as they are instead of clearing them. A text shorter than the
    // group unticks the rest: "S" on three boxes ticks the first and unticks the other two.
    if (testo.isEmpty())
        return;
    for (int i = 0; i < caselle.size(); ++i)
        caselle[i]->setChecked(i < testo.size() && testo[i] == u'S');
}

} // namespace

// Builds the whole sheet in code. The object names matter as much as the layout: loading, saving
// and the default buttons find the controls through them, so a control created under another name
// would no longer be reached.
TF_GestioneVisiotest::TF_GestioneVisiotest(QWidget *parent, core::Database *db)
    : TF_ModuloVisita(parent, u"Gestione Visiotest"_qs, true, u"PSB_Annulla"_qs, u"PSB_Conferma"_qs)
    , m_db(db)
{
    auto *contenuto = new QWidget;
    contenuto->setAutoFillBackground(true);
    QPalette bianco = contenuto->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    contenuto->setPalette(bianco);
    auto *colonna = new QVBoxLayout(contenuto);
    const auto nuovaCasella = [](QWidget *padre, const QString &nome, const QString &testo) {
        auto *c = core::CreaControllo<core::TML_CheckBox>(padre, nome);
        c->setText(testo);
        return c;
    };
    // The exclusion hangs on clicked, which Qt emits for the user's action and not for setChecked.
    // Loading a record or filling the defaults therefore does not set it off, and that code must
    // itself tick no more than one box of such a group. The list is captured by value because the
    // caller's one is local.
    const auto escludi = [this](const QList<QCheckBox *> &gruppo) {
        for (QCheckBox *c : gruppo)
            connect(c, &QCheckBox::clicked, this, [gruppo, c] { EscludiAltre(gruppo, c); });
    };
    const auto pulsante = [](QWidget *padre, const QString &nome, const QString &testo, const QString &suggerimento) {
        QToolButton *b = core::CreaPulsanteRapido(padre, nome, testo);
        b->setToolTip(suggerimento);
        return b;
    };

    // Lens data.
    auto *lenti = new QGroupBox(contenuto);
    lenti->setObjectName(u"P_Lenti"_qs);
    colonna->addWidget(lenti);
    auto *gl = new QGridLayout(lenti);
    MLCB_TipoDifetto = core::CreaControllo<QComboBox>(lenti, NomeVt(u"TIPO_DIF"_qs));
    MLCB_TipoLenti = core::CreaControllo<QComboBox>(lenti, NomeVt(u"LENTI_TIPO"_qs));
    // The code travels as item data, and loading and saving use that data and not the position.
    // The entries could be reordered without changing what is stored, as long as each keeps its
    // code.
    for (int c = 0; c <= 13; ++c)
        MLCB_TipoDifetto->addItem(core::GetDescrizioneDifettoVisivo(c), c);
    for (int c = 0; c <= 4; ++c)
        MLCB_TipoLenti->addItem(core::GetDescrizioneTipoLenti(c), c);
    JVGChB_UsaLentiCorrettive = nuovaCasella(lenti, NomeVt(u"USA_LENTI"_qs), DidascaliaVt(u"USA_LENTI"_qs));
    connect(JVGChB_UsaLentiCorrettive, &QCheckBox::clicked, this, &TF_GestioneVisiotest::JVGChB_UsaLentiCorrettiveClick);
    MLE_UltimaConsultazione = core::CreaControllo<core::TML_Edit>(lenti, NomeVt(u"ULT_CON"_qs));
    MLE_Osservazioni = core::CreaControllo<core::TML_Edit>(lenti, NomeVt(u"OSSERVAZ"_qs));
    // The limit comes from the field table, so the editor and the column description stay in step
    // when the table changes.
    MLE_UltimaConsultazione->ImpostaLunghezzaMassima(RigaVt(u"ULT_CON"_qs).controllo.limite);
    MLE_Osservazioni->ImpostaLunghezzaMassima(RigaVt(u"OSSERVAZ"_qs).controllo.limite);
    // This setting changes two captions and nothing else: the controls, their names and the
    // columns behind them stay the same.
    const bool brusenti = core::IsClienteIvardoBrusenti();
    gl->addWidget(core::CreaEtichetta(lenti, u"L_TipoDifetto"_qs, DidascaliaVt(u"TIPO_DIF"_qs)), 0, 0);
    gl->addWidget(MLCB_TipoDifetto, 0, 1);
    gl->addWidget(JVGChB_UsaLentiCorrettive, 0, 2);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_TipoLenti"_qs, DidascaliaVt(u"LENTI_TIPO"_qs)), 0, 3);
    gl->addWidget(MLCB_TipoLenti, 0, 4);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_Lontano"_qs, u"In visione da Lontano"_qs), 1, 0);
    // Each eye's boxes: far sight, then near.
    const QStringList lentiOD = CaselleVt(u"CORREZ_OD"_qs), lentiOS = CaselleVt(u"CORREZ_OS"_qs);
    // The table groups these boxes by eye while the screen groups them by distance, so the two
    // lists are read crosswise: index 0 of both on the far row, index 1 of both on the near row.
    gl->addWidget(nuovaCasella(lenti, lentiOD[0], u"OD"_qs), 1, 1);
    gl->addWidget(nuovaCasella(lenti, lentiOS[0], u"OS"_qs), 1, 2);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_Vicino"_qs, u"In visione da Vicino"_qs), 2, 0);
    gl->addWidget(nuovaCasella(lenti, lentiOD[1], u"OD"_qs), 2, 1);
    gl->addWidget(nuovaCasella(lenti, lentiOS[1], u"OS"_qs), 2, 2);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_UltimaConsultazione"_qs,
                                      brusenti ? u"Provvedim. Oculista"_qs : DidascaliaVt(u"ULT_CON"_qs)),
                  1, 3);
    gl->addWidget(MLE_UltimaConsultazione, 1, 4);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_Osservazioni"_qs,
                                      brusenti ? u"Anamnesi"_qs : DidascaliaVt(u"OSSERVAZ"_qs)),
                  2, 3);
    gl->addWidget(MLE_Osservazioni, 2, 4);

    // The three blocks, each a sheet with its boxes and grids on their printed places; a box
    // on a sheet shows no caption of its own (the sheet prints it), its tip names the value.
    const auto suFoglio = [&](FiguraVisita *foglio, const QString &nome, const QString &valore) {
        QCheckBox *c = nuovaCasella(foglio, nome, QString());
        c->setToolTip(valore);
        foglio->Colloca(c);
        return c;
    };
    auto *blocchi = new QHBoxLayout;
    colonna->addLayout(blocchi);
    // Addresses of the member pointers, so that the loop can assign each button to its own member.
    // This array, the names and the sheets are read with the same index as kBlocchi and must keep
    // its order: index 1 is TV, SpeedButton1 and the near sheet.
    QToolButton **predefiniti[] = {&SB_AltroMotivoVisita, &SpeedButton1, &SpeedButton2};
    const char16_t *nomiPredefiniti[] = {u"SB_AltroMotivoVisita", u"SpeedButton1", u"SpeedButton2"};
    const char16_t *fogli[] = {u"visiotest_lontano.svg", u"visiotest_vicino.svg", u"visiotest_intermedio.svg"};
    for (int k = 0; k < 3; ++k) {
        const QString s = V16(kBlocchi[k].first);
        auto *box = new QGroupBox(V16(kBlocchi[k].second), contenuto);
        box->setObjectName(u"GB_"_qs + s);
        blocchi->addWidget(box);
        auto *g = new QVBoxLayout(box);
        *predefiniti[k] = pulsante(box, V16(nomiPredefiniti[k]), u"N"_qs, u"Valori di Default per Ulteriori Motivazioni"_qs);
        // The prefix is captured by value because s ends with this turn of the loop, while the
        // button can be pressed as long as the window lives.
        connect(*predefiniti[k], &QToolButton::clicked, this, [this, s] { ImpostaValoriNormali(s); });
        g->addWidget(*predefiniti[k], 0, Qt::AlignLeft);
        auto *foglio = new FiguraVisita(V16(fogli[k]), box);
        foglio->setObjectName(u"FIG_"_qs + s);
        g->addWidget(foglio);
        for (const char16_t *occhio : {u"OD", u"OS", u"BI"}) {
            const QString o = V16(occhio);
            QList<QCheckBox *> gruppo;
            const records::ControlloCampo &acuita = RigaVt(s + u'_' + o + u"_TEST"_qs).controllo;
            const QStringList nomi = records::NomiControlli(acuita);
            for (int i = 0; i < nomi.size(); ++i)
                gruppo << suFoglio(foglio, nomi[i], QString::number(ValoreCasella(acuita, i)));
            // One exclusion group per eye column, so that an answer for one eye leaves the answers
            // of the others alone.
            escludi(gruppo);
            // The binocular test has just its acuity boxes. The astigmatism and plus columns are
            // looked up for single eyes, and RigaVt must not be asked for a column the table
            // lacks.
            if (o == u"BI")
                continue;
            const QStringList asti = CaselleVt(s + u'_' + o + u"_ASTI"_qs);
            for (int i = 0; i < asti.size(); ++i)
                suFoglio(foglio, asti[i], u"Astigmatismo "_qs + QString::number(i + 1));
            suFoglio(foglio, NomeVt(s + u'_' + o + u"_IPER"_qs), u"+"_qs);
        }
        auto *stereo = core::CreaControllo<QTableWidget>(box, NomeVt(s + u"_BI_STER"_qs));
        // Row 0 carries the figure numbers 1 to 8 and rows 1 to 3 the answers A to C, so a row
        // number can be used directly as the answer number. mostraGriglia and testoGriglia
        // recognise this grid by its 8 columns.
        stereo->setRowCount(4);
        stereo->setColumnCount(8);
        for (int c = 0; c < 8; ++c) {
            stereo->setItem(0, c, new QTableWidgetItem(QString::number(c + 1)));
            for (int r = 1; r <= 3; ++r) {
                auto *item = new QTableWidgetItem(QString(QChar(kLettereStereo[r - 1])));
                // Grey shows the expected answer. Figure 1 is column 0, where kStereoAtteso holds
                // 2, so its B cell is grey. The background is never touched by marking, so it
                // stays visible under an X.
                if (kStereoAtteso[c] == r)
                    item->setBackground(QColor(192, 192, 192));
                stereo->setItem(r, c, item);
            }
        }
        connect(stereo, &QTableWidget::cellClicked, this,
                [this, stereo](int r, int c) { ImpostaStereopsi(stereo, r, c); });
        {
            const QStringList nomi = CaselleVt(s + u"_AM_TEST"_qs);
            // One tip per box in the order of the table, so the group can have at most three
            // boxes. "Uguale" has to stay last, because ImpostaValoriNormali ticks the last box as
            // the normal answer.
            const QString suggerimenti[] = {u"R"_qs, u"V"_qs, u" Uguale"_qs};
            QList<QCheckBox *> gruppo;
            for (int i = 0; i < nomi.size(); ++i)
                gruppo << suFoglio(foglio, nomi[i], suggerimenti[i]);
            escludi(gruppo);
        }
        auto *foria = core::CreaControllo<QTableWidget>(box, NomeVt(s + u"_FO_TEST"_qs));
        // Row 0 holds the letters of columns 2 to 16 and column 1 the row digits 1 to 3. The
        // answer is a single point in rows 1 to 3, read by its letter and digit. All the cells get
        // an item here, since marking and clearing dereference it.
        foria->setRowCount(4);
        foria->setColumnCount(18);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 18; ++c) {
                QString testo;
                if (r == 0 && c >= 2 && c <= 16)
                    testo = core::ConvertiColonnaForiaInLettera(c);
                else if (r >= 1 && c == 1)
                    testo = QString::number(r);
                auto *item = new QTableWidgetItem(testo);
                item->setBackground(QColor(192, 192, 192));
                item->setTextAlignment(Qt::AlignCenter);
                foria->setItem(r, c, item);
            }
        connect(foria, &QTableWidget::cellClicked, this, [this, foria](int r, int c) { ImpostaForia(foria, r, c); });
        for (QTableWidget *t : {stereo, foria}) {
            t->horizontalHeader()->hide();
            t->verticalHeader()->hide();
            // The text of a cell changes through the click handlers alone. Typing into it would
            // alter the display without setting the mark that is saved.
            t->setEditTriggers(QAbstractItemView::NoEditTriggers);
            // The grid fills its printed place at any size of the sheet.
            t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            // Without this the header would keep its style's minimum section size, and the columns
            // could not shrink to a small sheet.
            t->horizontalHeader()->setMinimumSectionSize(1);
            t->verticalHeader()->setMinimumSectionSize(1);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            foglio->Colloca(t);
        }
        // A plate's box is named after the plate ("9_6" for 9/6).
        for (const QString &nome : CaselleVt(s + u"_PC_TEST"_qs)) {
            // Takes what follows "_PC_", which is 4 characters long: "JVGChB_TL_PC_9_6" gives
            // "9_6", shown as "9/6". The copy is not const because replace works in place.
            // ImpostaValoriNormali builds its box names on the same pattern.
            QString tavola = nome.mid(nome.indexOf(u"_PC_"_qs) + 4);
            suFoglio(foglio, nome, tavola.startsWith(u"Vuoto") ? u"Tavola vuota"_qs : tavola.replace(u'_', u'/'));
        }
    }

    // Conclusions and visual field.
    auto *fondo = new QHBoxLayout;
    colonna->addLayout(fondo);
    auto *visione = new QGroupBox(contenuto);
    visione->setObjectName(u"GB_Visione"_qs);
    fondo->addWidget(visione);
    auto *gv = new QGridLayout(visione);
    const QStringList nomiEsito1 = CaselleVt(u"VISIONE_VI"_qs);
    // The captions are written here while the names come from the table, so the table must list
    // the normal outcome first and the altered one second.
    QList<QCheckBox *> esito1{nuovaCasella(visione, nomiEsito1[0], u" Visione normale"_qs),
                              nuovaCasella(visione, nomiEsito1[1], u" Visione alterata"_qs)};
    escludi(esito1);
    MLE_ConclusioniVisione = core::CreaControllo<core::TML_Edit>(visione, NomeVt(u"CONC_VISIO"_qs));
    MLE_ConclusioniVisione->ImpostaLunghezzaMassima(RigaVt(u"CONC_VISIO"_qs).controllo.limite);
    SB_ConclusioniVisione = pulsante(visione, u"SB_ConclusioniVisione"_qs, u"..."_qs,
                                     u"Valori di Default per Conclusioni Visione"_qs);
    SB_AddConclusioniVisione =
        pulsante(visione, u"SB_AddConclusioniVisione"_qs, u"+"_qs, u"Inserisce nuova Conclusione Visione"_qs);
    SB_CopiaConValRis =
        pulsante(visione, u"SB_CopiaConValRis"_qs, u"="_qs, u"Copia le Conclusioni come Valore Risultato"_qs);
    gv->addWidget(esito1[0], 0, 0);
    gv->addWidget(esito1[1], 0, 1);
    gv->addWidget(new QLabel(DidascaliaVt(u"CONC_VISIO"_qs), visione), 1, 0);
    gv->addWidget(MLE_ConclusioniVisione, 1, 1);
    gv->addWidget(SB_ConclusioniVisione, 1, 2);
    gv->addWidget(SB_AddConclusioniVisione, 1, 3);
    gv->addWidget(SB_CopiaConValRis, 1, 4);

    auto *campo = new QGroupBox(contenuto);
    campo->setObjectName(u"GB_CampoVisivo"_qs);
    fondo->addWidget(campo);
    auto *gc = new QGridLayout(campo);
    int riga = 0;
    auto *semicerchi = new FiguraVisita(u"visiotest_campo_visivo.svg"_qs, campo);
    semicerchi->setObjectName(u"FIG_CampoVisivo"_qs);
    gc->addWidget(semicerchi, riga++, 0, 1, 4);
    for (const char16_t *colonnaCampo : {u"CV_OR_OD", u"CV_OR_OS"}) {
        const records::ControlloCampo &estensione = RigaVt(V16(colonnaCampo)).controllo;
        const QStringList nomi = records::NomiControlli(estensione);
        QList<QCheckBox *> gruppo;
        // -1 is the mark "N".
        for (int i = 0; i < nomi.size(); ++i)
            gruppo << suFoglio(semicerchi, nomi[i],
                               ValoreCasella(estensione, i) < 0 ? u"N"_qs : QString::number(ValoreCasella(estensione, i)));
        // Called inside the loop, once per eye, so the right and the left visual field are
        // answered independently.
        escludi(gruppo);
    }
    const QStringList nomiEsito2 = CaselleVt(u"VISIONE_CV"_qs);
    QList<QCheckBox *> esito2{nuovaCasella(campo, nomiEsito2[0], u" Visione normale"_qs),
                              nuovaCasella(campo, nomiEsito2[1], u" Visione alterata"_qs)};
    escludi(esito2);
    gc->addWidget(esito2[0], riga, 0);
    gc->addWidget(esito2[1], riga++, 1);
    MLM_ConclusioniCampoVisivo = core::CreaControllo<core::TML_Memo>(campo, NomeVt(u"CONC_CV"_qs));
    MLM_ConclusioniCampoVisivo->setMaximumHeight(60);
    SB_ConclusioniCampoVisivo = pulsante(campo, u"SB_ConclusioniCampoVisivo"_qs, u"..."_qs,
                                         u"Valori di Default per Conclusioni Campo Visivo"_qs);
    SB_AddConclusioniCampoVisivo =
        pulsante(campo, u"SB_AddConclusioniCampoVisivo"_qs, u"+"_qs, u"Inserisce nuova Conclusione Campo Visivo"_qs);
    gc->addWidget(new QLabel(DidascaliaVt(u"CONC_CV"_qs), campo), riga, 0);
    gc->addWidget(MLM_ConclusioniCampoVisivo, riga, 1);
    gc->addWidget(SB_ConclusioniCampoVisivo, riga, 2);
    gc->addWidget(SB_AddConclusioniCampoVisivo, riga, 3);

    connect(SB_ConclusioniVisione, &QToolButton::clicked, this, &TF_GestioneVisiotest::SB_ConclusioniVisioneClick);
    connect(SB_AddConclusioniVisione, &QToolButton::clicked, this, &TF_GestioneVisiotest::SB_AddConclusioniVisioneClick);
    connect(SB_ConclusioniCampoVisivo, &QToolButton::clicked, this,
            &TF_GestioneVisiotest::SB_ConclusioniCampoVisivoClick);
    connect(SB_AddConclusioniCampoVisivo, &QToolButton::clicked, this,
            &TF_GestioneVisiotest::SB_AddConclusioniCampoVisivoClick);
    connect(SB_CopiaConValRis, &QToolButton::clicked, this, &TF_GestioneVisiotest::SB_CopiaConValRisClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneVisiotest::PSB_StampaClick);
    colonna->addStretch();
    Disponi(contenuto);
}

// The search goes through all descendants, so boxes placed on the sheets are found too, and names
// must be unique in the window. An unknown name gives nullptr, which the callers here do not test
// for: they pass names taken from the table or built on its pattern.
QCheckBox *TF_GestioneVisiotest::casella(const QString &nome) const { return findChild<QCheckBox *>(nome); }

QTableWidget *TF_GestioneVisiotest::GrigliaStereo(const QString &blocco) const
{
    return findChild<QTableWidget *>(NomeVt(blocco + u"_BI_STER"_qs));
}

QTableWidget *TF_GestioneVisiotest::GrigliaForia(const QString &blocco) const
{
    return findChild<QTableWidget *>(NomeVt(blocco + u"_FO_TEST"_qs));
}

// The mark lives in an item data role and not in the text, so captions such as "A" or "1" can
// never be taken for an answer. A cell without an item counts as unmarked.
bool TF_GestioneVisiotest::Marcata(const QTableWidget *griglia, int riga, int colonna)
{
    const QTableWidgetItem *item = griglia->item(riga, colonna);
    return item && item->data(RuoloMarca).toBool();
}

// Sets the mark, the visible text and the bold face together, so that what is seen and what is
// saved agree. The cell must already have its item. It does not clear other marks: the caller has
// to keep to one answer per figure or one point per grid.
void TF_GestioneVisiotest::marca(QTableWidget *griglia, int riga, int colonna, const QString &testo)
{
    QTableWidgetItem *item = griglia->item(riga, colonna);
    item->setData(RuoloMarca, true);
    item->setText(testo);
    QFont f = item->font();
    f.setBold(true);
    item->setFont(f);
}

namespace {

// The reverse of marca. The caller passes the text to put back, because a stereo cell returns to
// its letter and a phoria cell to blank.
void Togli(QTableWidgetItem *item, const QString &testo)
{
    item->setData(TF_GestioneVisiotest::RuoloMarca, false);
    item->setText(testo);
    QFont f = item->font();
    f.setBold(false);
    item->setFont(f);
}

} // namespace

// Keeps at most one answer per figure and lets a second click take it back. With A marked, a click
// on B restores the "A" caption and puts the X on B; another click on B clears the column. Clicks
// on the number row are ignored.
void TF_GestioneVisiotest::ImpostaStereopsi(QTableWidget *griglia, int riga, int colonna)
{
    if (riga < 1 || riga > 3 || colonna < 0 || colonna > 7)
        return;
    // Read before the loop, which may remove this very mark. Tested afterwards, a second click
    // would set the answer again instead of clearing it.
    const bool marcata = Marcata(griglia, riga, colonna);
    for (int r = 1; r <= 3; ++r)
        if (r != riga || marcata)
            Togli(griglia->item(r, colonna), QString(QChar(kLettereStereo[r - 1])));
    if (!marcata)
        marca(griglia, riga, colonna, u"X"_qs);
}

// Keeps at most one point on the whole grid, unlike the stereo grid with one per column. Clicking
// the marked cell again leaves no point. Column 1 is neither clickable nor cleared, because its
// cells show the row digits and clearing would blank them.
void TF_GestioneVisiotest::ImpostaForia(QTableWidget *griglia, int riga, int colonna)
{
    if (riga < 1 || riga > 3 || colonna == 1 || colonna < 0 || colonna > 17)
        return;
    const bool marcata = Marcata(griglia, riga, colonna);
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 18; ++c)
            if (c != 1 && (marcata || r != riga || c != colonna))
                Togli(griglia->item(r, c), QString());
    if (!marcata)
        marca(griglia, riga, colonna, u"O"_qs);
}

// Fills one block, given by its prefix "TL", "TV" or "TI", with the answers of a normal eye. It
// changes the screen alone; the record follows when the window is confirmed.
void TF_GestioneVisiotest::ImpostaValoriNormali(const QString &b)
{
    // A default never replaces a measured answer: each group is filled only when empty.
    const int normale = core::IsClienteOstrel() ? 10 : 12;
    for (const char16_t *occhio : {u"OD", u"OS", u"BI"}) {
        const records::ControlloCampo &acuita = RigaVt(b + u'_' + V16(occhio) + u"_TEST"_qs).controllo;
        const QStringList nomi = records::NomiControlli(acuita);
        bool risposta = false;
        for (const QString &n : nomi)
            risposta = risposta || casella(n)->isChecked();
        // With no answer yet, ticks the box whose stored value equals the expected one, 10 or 12
        // by customer setting. If the group has no such box it stays empty.
        for (int i = 0; i < nomi.size() && !risposta; ++i)
            if (ValoreCasella(acuita, i) == normale)
                casella(nomi[i])->setChecked(true);
    }
    QTableWidget *stereo = GrigliaStereo(b);
    // Decided figure by figure: with only figure 1 already answered, the other seven receive their
    // expected rows and figure 1 keeps its own, even if it differs.
    for (int c = 0; c < 8; ++c)
        if (!Marcata(stereo, 1, c) && !Marcata(stereo, 2, c) && !Marcata(stereo, 3, c))
            marca(stereo, kStereoAtteso[c], c, u"X"_qs);
    // "Uguale", the last of the group, is the normal answer.
    const QStringList ametropia = CaselleVt(b + u"_AM_TEST"_qs);
    if (std::none_of(ametropia.begin(), ametropia.end(), [this](const QString &n) { return casella(n)->isChecked(); }))
        casella(ametropia.last())->setChecked(true);
    QTableWidget *foria = GrigliaForia(b);
    bool punto = false;
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 18; ++c)
            punto = punto || (c != 1 && Marcata(foria, r, c));
    // The normal point is row 2 under the letter H, which testoGriglia saves as "H2".
    if (!punto)
        marca(foria, 2, core::ConvertiLetteraInColonnaForia(u"H"_qs), u"O"_qs);
    // The plates are not alternatives to one another, so these six ticks are added to the ones
    // already there and no plate is unticked.
    for (const char16_t *t : kTavoleNormali)
        casella(u"JVGChB_"_qs + b + u"_PC_"_qs + V16(t))->setChecked(true);
}

// Without lenses the type has no meaning, so it goes back to code 0 as well as being disabled. A
// disabled combo is still saved, and the old type would otherwise stay in the record. The entry is
// looked up by its code, not by its position.
void TF_GestioneVisiotest::JVGChB_UsaLentiCorrettiveClick()
{
    const bool usa = JVGChB_UsaLentiCorrettive->isChecked();
    MLCB_TipoLenti->setEnabled(usa);
    if (!usa)
        MLCB_TipoLenti->setCurrentIndex(MLCB_TipoLenti->findData(0));
}

// Must come before loading, saving and printing, which dereference the record. A pointer is kept
// and not a copy, so the caller's record has to outlive the window. The result text passed in
// stays the result until the copy button replaces it.
void TF_GestioneVisiotest::ImpostaParametri(records::TR_Vis_Visiotest &record, int dipendente,
                                            const QString &noteVisita, const QString &risultato,
                                            const QDate &dataVisita)
{
    m_record = &record;
    m_noteVisita = noteVisita;
    m_risultato = risultato;
    ImpostaVisita(dipendente, dataVisita);
}

// Expects a freshly built window. An empty letters text leaves its boxes untouched and the grids
// only gain marks, so loading a second record over a first would leave answers of the first on
// screen.
void TF_GestioneVisiotest::CaricaDatiAVideo()
{
    const Vis &r = *m_record;
    for (const CampoVt &campo : Vis::Campi()) {
        const records::ControlloCampo &c = campo.controllo;
        const QVariant valore = r.ValoreColonna(campo.colonna.def.nome);
        const QStringList nomi = records::NomiControlli(c);
        switch (c.tipo) {
        case VideoCampo::Lista: {
            auto *combo = findChild<QComboBox *>(nomi[0]);
            // A code missing from the list gives index -1, which shows no selection; SalvaIn then
            // stores 0 for it.
            combo->setCurrentIndex(combo->findData(valore.toInt()));
            break;
        }
        case VideoCampo::Spunta:
            casella(nomi[0])->setChecked(valore.toBool());
            break;
        case VideoCampo::TestoTalQuale:
            findChild<core::TML_Edit *>(nomi[0])->setText(valore.toString());
            break;
        case VideoCampo::Nota:
            ImpostaTestoMemo(findChild<core::TML_Memo *>(nomi[0]), valore.toString());
            break;
        case VideoCampo::SceltaOZero:
            // At most one box matches when the values in the group differ. A stored value that no
            // box carries leaves the group empty.
            for (int i = 0; i < nomi.size(); ++i)
                casella(nomi[i])->setChecked(valore.toInt() == ValoreCasella(c, i));
            break;
        case VideoCampo::CaselleLettere: {
            QList<QCheckBox *> caselle;
            for (const QString &n : nomi)
                caselle << casella(n);
            ImpostaSpunte(caselle, valore.toString());
            break;
        }
        case VideoCampo::SommaCaselle: {
            // The stored number is read either as one box or as the sum of all, which covers each
            // combination of a pair. With boxes worth 1 and 2, the value 1 ticks the first, 2 the
            // second and 3 both. A group of three would also need the partial sums.
            int tutte = 0;
            for (int i = 0; i < nomi.size(); ++i)
                tutte += ValoreCasella(c, i);
            for (int i = 0; i < nomi.size(); ++i)
                casella(nomi[i])->setChecked(valore.toInt() == ValoreCasella(c, i) || valore.toInt() == tutte);
            break;
        }
        case VideoCampo::Griglia:
            mostraGriglia(*findChild<QTableWidget *>(nomi[0]), valore.toString());
            break;
        default:
            break;
        }
    }
}

// Adds the marks of a stored text to a grid. The column count tells the two kinds apart: 8 for the
// stereo figures, otherwise the phoria grid.
void TF_GestioneVisiotest::mostraGriglia(QTableWidget &griglia, const QString &testo)
{
    if (griglia.columnCount() == 8) {
        // A letter of the stereo figure per column, blank for none.
        for (int c = 0; c < 8 && c < testo.size(); ++c) {
            // An unknown letter gives index -1, hence row 0, and is skipped. For "BA" figure 1 is
            // marked in row 2 and figure 2 in row 1; the figures beyond the end of the text stay
            // blank.
            const auto riga = int(QStringView(kLettereStereo).indexOf(testo[c])) + 1;
            if (riga >= 1 && testo[c] != u' ')
                marca(&griglia, riga, c, u"X"_qs);
        }
        return;
    }
    // A phoria text not ending in a row digit 1 to 3 shows no point.
    if (testo.size() == 2 && testo[0] != u' ' && testo[1] >= u'1' && testo[1] <= u'3')
        marca(&griglia, testo[1].digitValue(), core::ConvertiLetteraInColonnaForia(testo.left(1)), u"O"_qs);
}

// The reverse of mostraGriglia, and the two must change together, since the text written here is
// what the next opening reads.
QString TF_GestioneVisiotest::testoGriglia(const QTableWidget &griglia)
{
    QString testo;
    if (griglia.columnCount() == 8) {
        for (int c = 0; c < 8; ++c) {
            QChar lettera = u' ';
            // Runs upwards from row 3 so that the topmost mark would win if a figure ever had more
            // than one.
            for (int riga = 3; riga >= 1; --riga)
                if (Marcata(&griglia, riga, c))
                    lettera = QChar(kLettereStereo[riga - 1]);
            // A figure without an answer adds a blank and keeps its place, so the text is always 8
            // characters long and the position gives the figure. Answers B and A for figures 1 and
            // 3 alone give "B A" followed by five blanks.
            testo += lettera;
        }
        return testo;
    }
    // The click handler allows one point, so at most one cell assigns the text. With no point it
    // stays empty, which mostraGriglia shows as an empty grid.
    for (int c = 0; c < 18; ++c)
        for (int riga = 1; riga <= 3; ++riga)
            if (c != 1 && Marcata(&griglia, riga, c))
                testo = core::ConvertiColonnaForiaInLettera(c) + QString::number(riga);
    return testo;
}

// Writes the screen into the record it is given and not into m_record, so that ControllaDati can
// use the same conversion on a trial record. It follows the same table as CaricaDatiAVideo: a
// control type added to one switch needs its counterpart in the other.
void TF_GestioneVisiotest::SalvaIn(Vis &r) const
{
    for (const CampoVt &campo : Vis::Campi()) {
        const records::ControlloCampo &c = campo.controllo;
        const QStringList nomi = records::NomiControlli(c);
        QVariant valore;
        switch (c.tipo) {
        case VideoCampo::Lista: {
            const auto *combo = findChild<QComboBox *>(nomi[0]);
            // No selection is stored as 0; the data of a missing entry is not read.
            valore = combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
            break;
        }
        case VideoCampo::Spunta:
            valore = casella(nomi[0])->isChecked();
            break;
        case VideoCampo::TestoTalQuale:
            valore = findChild<core::TML_Edit *>(nomi[0])->text();
            break;
        case VideoCampo::Nota:
            valore = TestoMemo(findChild<core::TML_Memo *>(nomi[0]));
            break;
        case VideoCampo::SceltaOZero:
            valore = 0;
            // Walks backwards so that the first ticked box decides if several are ticked. With
            // none ticked the 0 set above remains.
            for (int i = int(nomi.size()) - 1; i >= 0; --i)
                if (casella(nomi[i])->isChecked())
                    valore = ValoreCasella(c, i);
            break;
        case VideoCampo::CaselleLettere: {
            QList<QCheckBox *> caselle;
            for (const QString &n : nomi)
                caselle << casella(n);
            valore = Spunte(caselle);
            break;
        }
        case VideoCampo::SommaCaselle: {
            // Adds up the ticked boxes: a pair worth 1 and 2, both ticked, gives 3, which loading
            // takes apart again.
            int somma = 0;
            for (int i = 0; i < nomi.size(); ++i)
                if (casella(nomi[i])->isChecked())
                    somma += ValoreCasella(c, i);
            valore = somma;
            break;
        }
        case VideoCampo::Griglia:
            valore = testoGriglia(*findChild<QTableWidget *>(nomi[0]));
            break;
        default:
            // Goes on to the next field and not to the assignment below. Leaving the switch with
            // break would write an empty value over a column that this window does not edit.
            continue;
        }
        // As typed: a text too long for its column is refused before, not cut.
        std::visit(
            [&](auto m) {
                using T = std::remove_cvref_t<decltype(r.*m)>;
                // The type of the member, not that of the control, picks the conversion at compile
                // time. A member of another type matches no branch and keeps its old value without
                // a message, so a new column type needs a branch here.
                if constexpr (std::is_same_v<T, QString>)
                    r.*m = valore.toString();
                else if constexpr (std::is_same_v<T, int>)
                    r.*m = valore.toInt();
                else if constexpr (std::is_same_v<T, bool>)
                    r.*m = valore.toBool();
            },
            campo.colonna.membro);
    }
}

void TF_GestioneVisiotest::SalvaDatiDaVideo() { SalvaIn(*m_record); }

std::optional<QString> TF_GestioneVisiotest::ControllaDati() const
{
    // The record cuts a text to its column: a longer one is refused here instead.
    return TestoTroppoLungo(*m_record, [this](Vis &prova) { SalvaIn(prova); });
}
void TF_GestioneVisiotest::PSB_StampaClick() { StampaDocumento(55, *m_record, m_noteVisita); }

// Takes a snapshot of the trimmed conclusion: later typing in the field does not change it until
// the button is pressed again. ApriGestioneVisiotest hands it on after confirmation, unless the
// result is composed from the conclusions.
void TF_GestioneVisiotest::SB_CopiaConValRisClick()
{
    m_risultato = MLE_ConclusioniVisione->text().trimmed();
    core::Informa(u"Copia dei dati ultimata."_qs);
}

// The text goes in as the current conclusion and comes back as the chosen one. It is written to
// the field only on confirmation, so leaving the chooser changes nothing.
void TF_GestioneVisiotest::SB_ConclusioniVisioneClick()
{
    QString testo = MLE_ConclusioniVisione->text();
    if (core::SelezionaConclusioneVisiotest(u"Conclusioni"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_ConclusioniVisione->setText(testo);
}

// The description of the new entry replaces the field's text; it is not appended. Without a new
// entry the field stays as it was.
void TF_GestioneVisiotest::SB_AddConclusioniVisioneClick()
{
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::ConclusioniVisiotest), m_db))
        MLE_ConclusioniVisione->setText(voce->descrizione);
}

void TF_GestioneVisiotest::SB_ConclusioniCampoVisivoClick()
{
    QString testo = TestoMemo(MLM_ConclusioniCampoVisivo);
    if (core::SelezionaConclusioneVisiotest(u"Conclusioni"_qs, testo) == core::EsitoDialogo::Confermato)
        ImpostaTestoMemo(MLM_ConclusioniCampoVisivo, testo);
}

// Entries for the visual field go into the same table as those for the vision conclusions, so what
// is added by either button belongs to one shared list.
void TF_GestioneVisiotest::SB_AddConclusioniCampoVisivoClick()
{
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::ConclusioniVisiotest), m_db))
        ImpostaTestoMemo(MLM_ConclusioniCampoVisivo, voce->descrizione);
}

// Returns true only on confirmation. Otherwise it returns before the result is assigned and before
// the final save. The caller's result text serves as both the starting value and the output.
bool ApriGestioneVisiotest(records::TR_Vis_Visiotest &record, int dipendente, const QString &noteVisita,
                           QString &risultato, const QDate &dataVisita, QWidget *parent, core::Database *db)
{
    // The window lives on the stack until the function returns, so its fields can still be read
    // after exec has closed it.
    TF_GestioneVisiotest finestra(parent, db);
    finestra.setWindowFlag(Qt::FramelessWindowHint);
    finestra.setWindowState(Qt::WindowMaximized);
    finestra.ImpostaParametri(record, dipendente, noteVisita, risultato, dataVisita);
    finestra.CaricaDatiAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // With this setting the copied text is ignored and the result is composed from both
    // conclusions, for example "VL VV : normale - VI : nella norma". For one customer setting the
    // result stays as the caller passed it.
    if (RisultatoDaConclusioni()) {
        if (!core::IsClienteClavernoBorveda())
            risultato = u"VL VV : "_qs + finestra.MLE_ConclusioniVisione->text().trimmed() + u" - VI : "_qs
                        + TestoMemo(finestra.MLM_ConclusioniCampoVisivo);
    } else {
        // Without a press of the copy button this is the text received through ImpostaParametri,
        // so the caller's result comes back unchanged.
        risultato = finestra.Risultato();
    }
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
