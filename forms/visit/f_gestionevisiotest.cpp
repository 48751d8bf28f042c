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

namespace vorkan::forms {

namespace {

using Vis = records::TR_Vis_Visiotest;

// The columns of one block, through the record's accessors.
struct BloccoVisiotest {
    const char16_t *sigla;
    const char16_t *titolo;
    int (Vis::*acuitaOD)() const;
    void (Vis::*setAcuitaOD)(int);
    QString (Vis::*astiOD)() const;
    void (Vis::*setAstiOD)(const QString &);
    bool (Vis::*iperOD)() const;
    void (Vis::*setIperOD)(bool);
    int (Vis::*acuitaOS)() const;
    void (Vis::*setAcuitaOS)(int);
    QString (Vis::*astiOS)() const;
    void (Vis::*setAstiOS)(const QString &);
    bool (Vis::*iperOS)() const;
    void (Vis::*setIperOS)(bool);
    int (Vis::*acuitaBI)() const;
    void (Vis::*setAcuitaBI)(int);
    QString (Vis::*stereo)() const;
    void (Vis::*setStereo)(const QString &);
    int (Vis::*ametropia)() const;
    void (Vis::*setAmetropia)(int);
    QString (Vis::*foria)() const;
    void (Vis::*setForia)(const QString &);
    QString (Vis::*colori)() const;
    void (Vis::*setColori)(const QString &);
};

#define VORKAN_BLOCCO_VISIOTEST(P, titolo)                                                                             \
    {u"" #P,                                                                                                           \
     titolo,                                                                                                           \
     &Vis::Get##P##_OD_TEST,                                                                                           \
     &Vis::Set##P##_OD_TEST,                                                                                           \
     &Vis::Get##P##_OD_ASTI,                                                                                           \
     &Vis::Set##P##_OD_ASTI,                                                                                           \
     &Vis::Get##P##_OD_IPER,                                                                                           \
     &Vis::Set##P##_OD_IPER,                                                                                           \
     &Vis::Get##P##_OS_TEST,                                                                                           \
     &Vis::Set##P##_OS_TEST,                                                                                           \
     &Vis::Get##P##_OS_ASTI,                                                                                           \
     &Vis::Set##P##_OS_ASTI,                                                                                           \
     &Vis::Get##P##_OS_IPER,                                                                                           \
     &Vis::Set##P##_OS_IPER,                                                                                           \
     &Vis::Get##P##_BI_TEST,                                                                                           \
     &Vis::Set##P##_BI_TEST,                                                                                           \
     &Vis::Get##P##_BI_STER,                                                                                           \
     &Vis::Set##P##_BI_STER,                                                                                           \
     &Vis::Get##P##_AM_TEST,                                                                                           \
     &Vis::Set##P##_AM_TEST,                                                                                           \
     &Vis::Get##P##_FO_TEST,                                                                                           \
     &Vis::Set##P##_FO_TEST,                                                                                           \
     &Vis::Get##P##_PC_TEST,                                                                                           \
     &Vis::Set##P##_PC_TEST}

const BloccoVisiotest kBlocchi[] = {
    VORKAN_BLOCCO_VISIOTEST(TL, u"Visione da lontano"),
    VORKAN_BLOCCO_VISIOTEST(TV, u"Visione da vicino"),
    VORKAN_BLOCCO_VISIOTEST(TI, u"Visione intermedia"),
};
#undef VORKAN_BLOCCO_VISIOTEST

constexpr int kAcuita[] = {2, 4, 6, 8, 10, 12};
constexpr int kCampo[] = {60, 70, 80, 90, 100};
constexpr const char16_t *kTavole[] = {u"57", u"16", u"74", u"Vuoto1", u"97", u"96",
                                       u"35", u"Vuoto2", u"21", u"45", u"Vuoto3", u"9_6"};
// The plates a normal eye reads, ticked by the default buttons.
constexpr const char16_t *kTavoleNormali[] = {u"57", u"74", u"97", u"16", u"Vuoto1", u"96"};
// The expected row (1 A, 2 B, 3 C) of the stereo figures 1 to 8.
constexpr int kStereoAtteso[] = {2, 3, 2, 1, 3, 2, 3, 1};
constexpr const char16_t kLettereStereo[] = u"ABC";

QString V16(const char16_t *t) { return QString::fromUtf16(t); }

QString NomeAcuita(const QString &b, const QString &occhio, int n)
{
    return u"JVGChB_"_qs + b + u'_' + occhio + u'_' + QString::number(n);
}

// "S"/"N" per box.
QString Spunte(const QList<QCheckBox *> &caselle)
{
    QString testo;
    for (const QCheckBox *c : caselle)
        testo += c->isChecked() ? u'S' : u'N';
    return testo;
}

void ImpostaSpunte(const QList<QCheckBox *> &caselle, const QString &testo)
{
    if (testo.isEmpty())
        return;
    for (int i = 0; i < caselle.size(); ++i)
        caselle[i]->setChecked(i < testo.size() && testo[i] == u'S');
}

} // namespace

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
    MLCB_TipoDifetto = core::CreaControllo<QComboBox>(lenti, u"MLCB_TipoDifetto"_qs);
    MLCB_TipoLenti = core::CreaControllo<QComboBox>(lenti, u"MLCB_TipoLenti"_qs);
    for (int c = 0; c <= 13; ++c)
        MLCB_TipoDifetto->addItem(core::GetDescrizioneDifettoVisivo(c), c);
    for (int c = 0; c <= 4; ++c)
        MLCB_TipoLenti->addItem(core::GetDescrizioneTipoLenti(c), c);
    JVGChB_UsaLentiCorrettive = nuovaCasella(lenti, u"JVGChB_UsaLentiCorrettive"_qs, u"Porta lenti correttive"_qs);
    connect(JVGChB_UsaLentiCorrettive, &QCheckBox::clicked, this, &TF_GestioneVisiotest::JVGChB_UsaLentiCorrettiveClick);
    MLE_UltimaConsultazione = core::CreaControllo<core::TML_Edit>(lenti, u"MLE_UltimaConsultazione"_qs);
    MLE_Osservazioni = core::CreaControllo<core::TML_Edit>(lenti, u"MLE_Osservazioni"_qs);
    MLE_UltimaConsultazione->ImpostaLunghezzaMassima(60);
    MLE_Osservazioni->ImpostaLunghezzaMassima(60);
    const bool brusenti = core::IsClienteIvardoBrusenti();
    gl->addWidget(core::CreaEtichetta(lenti, u"L_TipoDifetto"_qs, u"Tipo Difetto"_qs), 0, 0);
    gl->addWidget(MLCB_TipoDifetto, 0, 1);
    gl->addWidget(JVGChB_UsaLentiCorrettive, 0, 2);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_TipoLenti"_qs, u"Tipo Lenti"_qs), 0, 3);
    gl->addWidget(MLCB_TipoLenti, 0, 4);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_Lontano"_qs, u"In visione da Lontano"_qs), 1, 0);
    gl->addWidget(nuovaCasella(lenti, u"JVGChB_LentiLontanoODX"_qs, u"OD"_qs), 1, 1);
    gl->addWidget(nuovaCasella(lenti, u"JVGChB_LentiLontanoOSX"_qs, u"OS"_qs), 1, 2);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_Vicino"_qs, u"In visione da Vicino"_qs), 2, 0);
    gl->addWidget(nuovaCasella(lenti, u"JVGChB_LentiVicinoODX"_qs, u"OD"_qs), 2, 1);
    gl->addWidget(nuovaCasella(lenti, u"JVGChB_LentiVicinoOSX"_qs, u"OS"_qs), 2, 2);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_UltimaConsultazione"_qs,
                                      brusenti ? u"Provvedim. Oculista"_qs : u"Ultima consultazione"_qs),
                  1, 3);
    gl->addWidget(MLE_UltimaConsultazione, 1, 4);
    gl->addWidget(core::CreaEtichetta(lenti, u"L_Osservazioni"_qs, brusenti ? u"Anamnesi"_qs : u"Osservazioni"_qs), 2,
                  3);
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
    QToolButton **predefiniti[] = {&SB_AltroMotivoVisita, &SpeedButton1, &SpeedButton2};
    const char16_t *nomiPredefiniti[] = {u"SB_AltroMotivoVisita", u"SpeedButton1", u"SpeedButton2"};
    const char16_t *fogli[] = {u"visiotest_lontano.svg", u"visiotest_vicino.svg", u"visiotest_intermedio.svg"};
    for (int k = 0; k < 3; ++k) {
        const BloccoVisiotest &b = kBlocchi[k];
        const QString s = V16(b.sigla);
        auto *box = new QGroupBox(V16(b.titolo), contenuto);
        box->setObjectName(u"GB_"_qs + s);
        blocchi->addWidget(box);
        auto *g = new QVBoxLayout(box);
        *predefiniti[k] = pulsante(box, V16(nomiPredefiniti[k]), u"N"_qs, u"Valori di Default per Ulteriori Motivazioni"_qs);
        connect(*predefiniti[k], &QToolButton::clicked, this, [this, s] { ImpostaValoriNormali(s); });
        g->addWidget(*predefiniti[k], 0, Qt::AlignLeft);
        auto *foglio = new FiguraVisita(V16(fogli[k]), box);
        foglio->setObjectName(u"FIG_"_qs + s);
        g->addWidget(foglio);
        for (const char16_t *occhio : {u"ODX", u"OSX", u"BIN"}) {
            QList<QCheckBox *> gruppo;
            for (int n : kAcuita)
                gruppo << suFoglio(foglio, NomeAcuita(s, V16(occhio), n), QString::number(n));
            escludi(gruppo);
            if (V16(occhio) == u"BIN")
                continue;
            for (int i = 1; i <= 7; ++i)
                suFoglio(foglio, u"JVGChB_"_qs + s + u"_ASTI_"_qs + V16(occhio) + u'_' + QString::number(i),
                         u"Astigmatismo "_qs + QString::number(i));
            suFoglio(foglio, u"JVGChB_"_qs + s + u"_IPER_"_qs + V16(occhio), u"+"_qs);
        }
        auto *stereo = core::CreaControllo<QTableWidget>(box, u"ASG_"_qs + s + u"_BI"_qs);
        stereo->setRowCount(4);
        stereo->setColumnCount(8);
        for (int c = 0; c < 8; ++c) {
            stereo->setItem(0, c, new QTableWidgetItem(QString::number(c + 1)));
            for (int r = 1; r <= 3; ++r) {
                auto *item = new QTableWidgetItem(QString(QChar(kLettereStereo[r - 1])));
                if (kStereoAtteso[c] == r)
                    item->setBackground(QColor(192, 192, 192));
                stereo->setItem(r, c, item);
            }
        }
        connect(stereo, &QTableWidget::cellClicked, this,
                [this, stereo](int r, int c) { ImpostaStereopsi(stereo, r, c); });
        {
            QList<QCheckBox *> gruppo{suFoglio(foglio, u"JVGChB_"_qs + s + u"_AM_R"_qs, u"R"_qs),
                                      suFoglio(foglio, u"JVGChB_"_qs + s + u"_AM_V"_qs, u"V"_qs),
                                      suFoglio(foglio, u"JVGChB_"_qs + s + u"_AM_U"_qs, u" Uguale"_qs)};
            escludi(gruppo);
        }
        auto *foria = core::CreaControllo<QTableWidget>(box, u"ASG_"_qs + s + u"_FO"_qs);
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
            t->setEditTriggers(QAbstractItemView::NoEditTriggers);
            // The grid fills its printed place at any size of the sheet.
            t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            t->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
            t->horizontalHeader()->setMinimumSectionSize(1);
            t->verticalHeader()->setMinimumSectionSize(1);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            foglio->Colloca(t);
        }
        for (const char16_t *t : kTavole)
            suFoglio(foglio, u"JVGChB_"_qs + s + u"_PC_"_qs + V16(t),
                     V16(t).startsWith(u"Vuoto") ? u"Tavola vuota"_qs : V16(t).replace(u'_', u'/'));
    }

    // Conclusions and visual field.
    auto *fondo = new QHBoxLayout;
    colonna->addLayout(fondo);
    auto *visione = new QGroupBox(contenuto);
    visione->setObjectName(u"GB_Visione"_qs);
    fondo->addWidget(visione);
    auto *gv = new QGridLayout(visione);
    QList<QCheckBox *> esito1{nuovaCasella(visione, u"JVGMLChB_Visione1_VisioneNormale"_qs, u" Visione normale"_qs),
                              nuovaCasella(visione, u"JVGMLChB_Visione1_VisioneAlterata"_qs, u" Visione alterata"_qs)};
    escludi(esito1);
    MLE_ConclusioniVisione = core::CreaControllo<core::TML_Edit>(visione, u"MLE_ConclusioniVisione"_qs);
    MLE_ConclusioniVisione->ImpostaLunghezzaMassima(60);
    SB_ConclusioniVisione = pulsante(visione, u"SB_ConclusioniVisione"_qs, u"..."_qs,
                                     u"Valori di Default per Conclusioni Visione"_qs);
    SB_AddConclusioniVisione =
        pulsante(visione, u"SB_AddConclusioniVisione"_qs, u"+"_qs, u"Inserisce nuova Conclusione Visione"_qs);
    SB_CopiaConValRis =
        pulsante(visione, u"SB_CopiaConValRis"_qs, u"="_qs, u"Copia le Conclusioni come Valore Risultato"_qs);
    gv->addWidget(esito1[0], 0, 0);
    gv->addWidget(esito1[1], 0, 1);
    gv->addWidget(new QLabel(u"Conclusioni"_qs, visione), 1, 0);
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
    for (const char16_t *occhio : {u"ODX", u"OSX"}) {
        QList<QCheckBox *> gruppo;
        for (int n : kCampo)
            gruppo << suFoglio(semicerchi, u"JVGChB_CV_"_qs + V16(occhio) + u'_' + QString::number(n), QString::number(n));
        gruppo << suFoglio(semicerchi, u"JVGChB_CV_"_qs + V16(occhio) + u"_N"_qs, u"N"_qs);
        escludi(gruppo);
    }
    QList<QCheckBox *> esito2{nuovaCasella(campo, u"JVGMLChB_Visione2_VisioneNormale"_qs, u" Visione normale"_qs),
                              nuovaCasella(campo, u"JVGMLChB_Visione2_VisioneAlterata"_qs, u" Visione alterata"_qs)};
    escludi(esito2);
    gc->addWidget(esito2[0], riga, 0);
    gc->addWidget(esito2[1], riga++, 1);
    MLM_ConclusioniCampoVisivo = core::CreaControllo<core::TML_Memo>(campo, u"MLM_ConclusioniCampoVisivo"_qs);
    MLM_ConclusioniCampoVisivo->setMaximumHeight(60);
    SB_ConclusioniCampoVisivo = pulsante(campo, u"SB_ConclusioniCampoVisivo"_qs, u"..."_qs,
                                         u"Valori di Default per Conclusioni Campo Visivo"_qs);
    SB_AddConclusioniCampoVisivo =
        pulsante(campo, u"SB_AddConclusioniCampoVisivo"_qs, u"+"_qs, u"Inserisce nuova Conclusione Campo Visivo"_qs);
    gc->addWidget(new QLabel(u"Conclusioni"_qs, campo), riga, 0);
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

QCheckBox *TF_GestioneVisiotest::casella(const QString &nome) const { return findChild<QCheckBox *>(nome); }

QTableWidget *TF_GestioneVisiotest::GrigliaStereo(const QString &blocco) const
{
    return findChild<QTableWidget *>(u"ASG_"_qs + blocco + u"_BI"_qs);
}

QTableWidget *TF_GestioneVisiotest::GrigliaForia(const QString &blocco) const
{
    return findChild<QTableWidget *>(u"ASG_"_qs + blocco + u"_FO"_qs);
}

bool TF_GestioneVisiotest::Marcata(const QTableWidget *griglia, int riga, int colonna)
{
    const QTableWidgetItem *item = griglia->item(riga, colonna);
    return item && item->data(RuoloMarca).toBool();
}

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

void Togli(QTableWidgetItem *item, const QString &testo)
{
    item->setData(TF_GestioneVisiotest::RuoloMarca, false);
    item->setText(testo);
    QFont f = item->font();
    f.setBold(false);
    item->setFont(f);
}

} // namespace

void TF_GestioneVisiotest::ImpostaStereopsi(QTableWidget *griglia, int riga, int colonna)
{
    if (riga < 1 || riga > 3 || colonna < 0 || colonna > 7)
        return;
    const bool marcata = Marcata(griglia, riga, colonna);
    for (int r = 1; r <= 3; ++r)
        if (r != riga || marcata)
            Togli(griglia->item(r, colonna), QString(QChar(kLettereStereo[r - 1])));
    if (!marcata)
        marca(griglia, riga, colonna, u"X"_qs);
}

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

void TF_GestioneVisiotest::ImpostaValoriNormali(const QString &b)
{
    // A default never replaces a measured answer: each group is filled only when empty.
    const int normale = core::IsClienteOstrel() ? 10 : 12;
    for (const char16_t *occhio : {u"ODX", u"OSX", u"BIN"}) {
        bool risposta = false;
        for (int n : kAcuita)
            risposta = risposta || casella(NomeAcuita(b, V16(occhio), n))->isChecked();
        if (!risposta)
            casella(NomeAcuita(b, V16(occhio), normale))->setChecked(true);
    }
    QTableWidget *stereo = GrigliaStereo(b);
    for (int c = 0; c < 8; ++c)
        if (!Marcata(stereo, 1, c) && !Marcata(stereo, 2, c) && !Marcata(stereo, 3, c))
            marca(stereo, kStereoAtteso[c], c, u"X"_qs);
    const QString am = u"JVGChB_"_qs + b + u"_AM_"_qs;
    if (!casella(am + u'R')->isChecked() && !casella(am + u'V')->isChecked() && !casella(am + u'U')->isChecked())
        casella(am + u'U')->setChecked(true);
    QTableWidget *foria = GrigliaForia(b);
    bool punto = false;
    for (int r = 1; r <= 3; ++r)
        for (int c = 0; c < 18; ++c)
            punto = punto || (c != 1 && Marcata(foria, r, c));
    if (!punto)
        marca(foria, 2, core::ConvertiLetteraInColonnaForia(u"H"_qs), u"O"_qs);
    for (const char16_t *t : kTavoleNormali)
        casella(u"JVGChB_"_qs + b + u"_PC_"_qs + V16(t))->setChecked(true);
}

void TF_GestioneVisiotest::JVGChB_UsaLentiCorrettiveClick()
{
    const bool usa = JVGChB_UsaLentiCorrettive->isChecked();
    MLCB_TipoLenti->setEnabled(usa);
    if (!usa)
        MLCB_TipoLenti->setCurrentIndex(MLCB_TipoLenti->findData(0));
}

void TF_GestioneVisiotest::ImpostaParametri(records::TR_Vis_Visiotest &record, int dipendente,
                                            const QString &noteVisita, const QString &risultato,
                                            const QDate &dataVisita)
{
    m_record = &record;
    m_noteVisita = noteVisita;
    m_risultato = risultato;
    ImpostaVisita(dipendente, dataVisita);
}

void TF_GestioneVisiotest::CaricaDatiAVideo()
{
    const Vis &r = *m_record;
    MLCB_TipoDifetto->setCurrentIndex(MLCB_TipoDifetto->findData(r.GetTIPO_DIF()));
    MLCB_TipoLenti->setCurrentIndex(MLCB_TipoLenti->findData(r.GetLENTI_TIPO()));
    JVGChB_UsaLentiCorrettive->setChecked(r.GetUSA_LENTI());
    casella(u"JVGChB_LentiLontanoODX"_qs)->setChecked(r.GetCORREZ_OD() == 1 || r.GetCORREZ_OD() == 3);
    casella(u"JVGChB_LentiVicinoODX"_qs)->setChecked(r.GetCORREZ_OD() == 2 || r.GetCORREZ_OD() == 3);
    casella(u"JVGChB_LentiLontanoOSX"_qs)->setChecked(r.GetCORREZ_OS() == 1 || r.GetCORREZ_OS() == 3);
    casella(u"JVGChB_LentiVicinoOSX"_qs)->setChecked(r.GetCORREZ_OS() == 2 || r.GetCORREZ_OS() == 3);
    MLE_UltimaConsultazione->setText(r.GetULT_CON());
    MLE_Osservazioni->setText(r.GetOSSERVAZ());
    for (const BloccoVisiotest &b : kBlocchi) {
        const QString s = V16(b.sigla);
        const std::pair<const char16_t *, int> acuita[] = {
            {u"ODX", (r.*b.acuitaOD)()}, {u"OSX", (r.*b.acuitaOS)()}, {u"BIN", (r.*b.acuitaBI)()}};
        for (const auto &[occhio, valore] : acuita)
            for (int n : kAcuita)
                casella(NomeAcuita(s, V16(occhio), n))->setChecked(valore == n);
        const std::pair<const char16_t *, QString> asti[] = {{u"ODX", (r.*b.astiOD)()}, {u"OSX", (r.*b.astiOS)()}};
        for (const auto &[occhio, testo] : asti) {
            QList<QCheckBox *> caselle;
            for (int i = 1; i <= 7; ++i)
                caselle << casella(u"JVGChB_"_qs + s + u"_ASTI_"_qs + V16(occhio) + u'_' + QString::number(i));
            ImpostaSpunte(caselle, testo);
        }
        casella(u"JVGChB_"_qs + s + u"_IPER_ODX"_qs)->setChecked((r.*b.iperOD)());
        casella(u"JVGChB_"_qs + s + u"_IPER_OSX"_qs)->setChecked((r.*b.iperOS)());
        const QString stereo = (r.*b.stereo)();
        for (int c = 0; c < 8 && c < stereo.size(); ++c) {
            const auto riga = int(QStringView(kLettereStereo).indexOf(stereo[c])) + 1;
            if (riga >= 1 && stereo[c] != u' ')
                marca(GrigliaStereo(s), riga, c, u"X"_qs);
        }
        const int am = (r.*b.ametropia)();
        casella(u"JVGChB_"_qs + s + u"_AM_R"_qs)->setChecked(am == 1);
        casella(u"JVGChB_"_qs + s + u"_AM_V"_qs)->setChecked(am == 2);
        casella(u"JVGChB_"_qs + s + u"_AM_U"_qs)->setChecked(am == 3);
        // A phoria text not ending in a row digit 1 to 3 shows no point.
        const QString foria = (r.*b.foria)();
        if (foria.size() == 2 && foria[0] != u' ' && foria[1] >= u'1' && foria[1] <= u'3')
            marca(GrigliaForia(s), foria[1].digitValue(), core::ConvertiLetteraInColonnaForia(foria.left(1)), u"O"_qs);
        QList<QCheckBox *> tavole;
        for (const char16_t *t : kTavole)
            tavole << casella(u"JVGChB_"_qs + s + u"_PC_"_qs + V16(t));
        ImpostaSpunte(tavole, (r.*b.colori)());
    }
    casella(u"JVGMLChB_Visione1_VisioneNormale"_qs)->setChecked(r.GetVISIONE_VI() == 1);
    casella(u"JVGMLChB_Visione1_VisioneAlterata"_qs)->setChecked(r.GetVISIONE_VI() == 2);
    MLE_ConclusioniVisione->setText(r.GetCONC_VISIO());
    const std::pair<const char16_t *, int> campi[] = {{u"ODX", r.GetCV_OR_OD()}, {u"OSX", r.GetCV_OR_OS()}};
    for (const auto &[occhio, valore] : campi) {
        for (int n : kCampo)
            casella(u"JVGChB_CV_"_qs + V16(occhio) + u'_' + QString::number(n))->setChecked(valore == n);
        casella(u"JVGChB_CV_"_qs + V16(occhio) + u"_N"_qs)->setChecked(valore == -1);
    }
    casella(u"JVGMLChB_Visione2_VisioneNormale"_qs)->setChecked(r.GetVISIONE_CV() == 1);
    casella(u"JVGMLChB_Visione2_VisioneAlterata"_qs)->setChecked(r.GetVISIONE_CV() == 2);
    ImpostaTestoMemo(MLM_ConclusioniCampoVisivo, r.GetCONC_CV());
}

void TF_GestioneVisiotest::SalvaDatiDaVideo()
{
    Vis &r = *m_record;
    const auto codice = [](const QComboBox *combo) { return combo->currentIndex() < 0 ? 0 : combo->currentData().toInt(); };
    r.SetTIPO_DIF(codice(MLCB_TipoDifetto));
    r.SetLENTI_TIPO(codice(MLCB_TipoLenti));
    r.SetUSA_LENTI(JVGChB_UsaLentiCorrettive->isChecked());
    const auto correzione = [this](const QString &occhio) {
        const bool lontano = casella(u"JVGChB_LentiLontano"_qs + occhio)->isChecked();
        const bool vicino = casella(u"JVGChB_LentiVicino"_qs + occhio)->isChecked();
        return lontano && vicino ? 3 : lontano ? 1 : vicino ? 2 : 0;
    };
    r.SetCORREZ_OD(correzione(u"ODX"_qs));
    r.SetCORREZ_OS(correzione(u"OSX"_qs));
    r.SetULT_CON(MLE_UltimaConsultazione->text());
    r.SetOSSERVAZ(MLE_Osservazioni->text());
    for (const BloccoVisiotest &b : kBlocchi) {
        const QString s = V16(b.sigla);
        const auto acuita = [&](const char16_t *occhio) {
            for (int n : kAcuita)
                if (casella(NomeAcuita(s, V16(occhio), n))->isChecked())
                    return n;
            return 0;
        };
        const auto asti = [&](const char16_t *occhio) {
            QList<QCheckBox *> caselle;
            for (int i = 1; i <= 7; ++i)
                caselle << casella(u"JVGChB_"_qs + s + u"_ASTI_"_qs + V16(occhio) + u'_' + QString::number(i));
            return Spunte(caselle);
        };
        (r.*b.setAcuitaOD)(acuita(u"ODX"));
        (r.*b.setAstiOD)(asti(u"ODX"));
        (r.*b.setIperOD)(casella(u"JVGChB_"_qs + s + u"_IPER_ODX"_qs)->isChecked());
        (r.*b.setAcuitaOS)(acuita(u"OSX"));
        (r.*b.setAstiOS)(asti(u"OSX"));
        (r.*b.setIperOS)(casella(u"JVGChB_"_qs + s + u"_IPER_OSX"_qs)->isChecked());
        (r.*b.setAcuitaBI)(acuita(u"BIN"));
        QString stereo;
        QTableWidget *gs = GrigliaStereo(s);
        for (int c = 0; c < 8; ++c) {
            QChar lettera = u' ';
            for (int riga = 3; riga >= 1; --riga)
                if (Marcata(gs, riga, c))
                    lettera = QChar(kLettereStereo[riga - 1]);
            stereo += lettera;
        }
        (r.*b.setStereo)(stereo);
        const QString am = u"JVGChB_"_qs + s + u"_AM_"_qs;
        (r.*b.setAmetropia)(casella(am + u'R')->isChecked()   ? 1
                            : casella(am + u'V')->isChecked() ? 2
                            : casella(am + u'U')->isChecked() ? 3
                                                              : 0);
        QString foria;
        QTableWidget *gf = GrigliaForia(s);
        for (int c = 0; c < 18; ++c)
            for (int riga = 1; riga <= 3; ++riga)
                if (c != 1 && Marcata(gf, riga, c))
                    foria = core::ConvertiColonnaForiaInLettera(c) + QString::number(riga);
        (r.*b.setForia)(foria);
        QList<QCheckBox *> tavole;
        for (const char16_t *t : kTavole)
            tavole << casella(u"JVGChB_"_qs + s + u"_PC_"_qs + V16(t));
        (r.*b.setColori)(Spunte(tavole));
    }
    const auto esito = [this](const QString &n) {
        return casella(u"JVGMLChB_"_qs + n + u"_VisioneAlterata"_qs)->isChecked()   ? 2
               : casella(u"JVGMLChB_"_qs + n + u"_VisioneNormale"_qs)->isChecked() ? 1
                                                                                    : 0;
    };
    r.SetVISIONE_VI(esito(u"Visione1"_qs));
    r.SetVISIONE_CV(esito(u"Visione2"_qs));
    r.SetCONC_VISIO(MLE_ConclusioniVisione->text());
    r.SetCONC_CV(TestoMemo(MLM_ConclusioniCampoVisivo));
    const auto campo = [this](const QString &occhio) {
        if (casella(u"JVGChB_CV_"_qs + occhio + u"_N"_qs)->isChecked())
            return -1;
        for (int n : kCampo)
            if (casella(u"JVGChB_CV_"_qs + occhio + u'_' + QString::number(n))->isChecked())
                return n;
        return 0;
    };
    r.SetCV_OR_OD(campo(u"ODX"_qs));
    r.SetCV_OR_OS(campo(u"OSX"_qs));
}

std::optional<QString> TF_GestioneVisiotest::ControllaDati() const
{
    // The record's setters cut a text to its column: a longer one is refused here instead.
    const std::pair<const char16_t *, QString> testi[] = {
        {u"ULT_CON", MLE_UltimaConsultazione->text()},
        {u"OSSERVAZ", MLE_Osservazioni->text()},
        {u"CONC_VISIO", MLE_ConclusioniVisione->text()},
        {u"CONC_CV", TestoMemo(MLM_ConclusioniCampoVisivo)},
    };
    for (const auto &[colonna, testo] : testi) {
        const auto *c = Vis::Colonne().Trova(V16(colonna));
        if (c && c->def.larghezza > 0 && testo.size() > c->def.larghezza)
            return records::ErroreLarghezza(V16(Vis::Tabella), c->def, int(testo.size()));
    }
    return std::nullopt;
}

void TF_GestioneVisiotest::PSB_StampaClick() { StampaDocumento(55, *m_record, m_noteVisita); }

void TF_GestioneVisiotest::SB_CopiaConValRisClick()
{
    m_risultato = MLE_ConclusioniVisione->text().trimmed();
    core::Informa(u"Copia dei dati ultimata."_qs);
}

void TF_GestioneVisiotest::SB_ConclusioniVisioneClick()
{
    QString testo = MLE_ConclusioniVisione->text();
    if (core::SelezionaConclusioneVisiotest(u"Conclusioni"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_ConclusioniVisione->setText(testo);
}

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

void TF_GestioneVisiotest::SB_AddConclusioniCampoVisivoClick()
{
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::ConclusioniVisiotest), m_db))
        ImpostaTestoMemo(MLM_ConclusioniCampoVisivo, voce->descrizione);
}

bool ApriGestioneVisiotest(records::TR_Vis_Visiotest &record, int dipendente, const QString &noteVisita,
                           QString &risultato, const QDate &dataVisita, QWidget *parent, core::Database *db)
{
    TF_GestioneVisiotest finestra(parent, db);
    finestra.setWindowFlag(Qt::FramelessWindowHint);
    finestra.setWindowState(Qt::WindowMaximized);
    finestra.ImpostaParametri(record, dipendente, noteVisita, risultato, dataVisita);
    finestra.CaricaDatiAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    if (RisultatoDaConclusioni()) {
        if (!core::IsClienteClavernoBorveda())
            risultato = u"VL VV : "_qs + finestra.MLE_ConclusioniVisione->text().trimmed() + u" - VI : "_qs
                        + TestoMemo(finestra.MLM_ConclusioniCampoVisivo);
    } else {
        risultato = finestra.Risultato();
    }
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
