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

namespace vorkan::forms {

namespace {

using Rac = records::TR_Vis_Rachide;

// A spine region: the stem of its controls, its caption, the stems of its minor-disturbance
// and threshold boxes and its columns.
struct RegioneRachide {
    const char16_t *stem;
    const char16_t *didascalia;
    const char16_t *disturbi;
    const char16_t *soglia;
    const char16_t *sigla; // of the conclusion text
    int Rac::*risposta;
    int Rac::*sensoPeso;
    int Rac::*sensoPesoNumero;
    QString Rac::*sensoPesoDurata;
    int Rac::*terapia;
    QString Rac::*terapiaQuale;
    int Rac::*dolore;
    int Rac::*doloreNumero;
    QString Rac::*doloreDurata;
    int Rac::*disturbiMinori;
    int Rac::*sogliaPositiva;
    int Rac::*sap;
};

const RegioneRachide kRegioniRachide[] = {
    {u"Rc", u"Rachide cervicale", u"Cerv", u"Cerv", u"RC", &Rac::RAC_CER, &Rac::RC_SEPE, &Rac::RC_SP_N, &Rac::RC_SP_D,
     &Rac::RC_SP_T, &Rac::RC_SP_Q, &Rac::RC_DOLO, &Rac::RC_DO_N, &Rac::RC_DO_D, &Rac::RC_DI_M, &Rac::RC_SO_P, &Rac::CON_RAC},
    {u"Rd", u"Rachide dorsale", u"Dorso", u"Dorso", u"RD", &Rac::RAC_DOR, &Rac::RD_SEPE, &Rac::RD_SP_N, &Rac::RD_SP_D,
     &Rac::RD_SP_T, &Rac::RD_SP_Q, &Rac::RD_DOLO, &Rac::RD_DO_N, &Rac::RD_DO_D, &Rac::RD_DI_M, &Rac::RD_SO_P, &Rac::CON_RAD},
    {u"Rl", u"Rachide lombare", u"Lombari", u"Lombare", u"RL", &Rac::RAC_LOM, &Rac::RL_SEPE, &Rac::RL_SP_N, &Rac::RL_SP_D,
     &Rac::RL_SP_T, &Rac::RL_SP_Q, &Rac::RL_DOLO, &Rac::RL_DO_N, &Rac::RL_DO_D, &Rac::RL_DI_M, &Rac::RL_SO_P, &Rac::CON_RAL},
};

QString T16(const char16_t *t) { return QString::fromUtf16(t); }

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

QString Sap(int valore) { return valore >= 1 && valore <= 3 ? u"SAP"_qs + QString::number(valore) : u"nella norma"_qs; }

// A number edit's text: decimal, 0 too.
QString Numero(int valore) { return QString::number(valore); }

// A centimetre value: a text that is no integer, or one outside 16 bits, is 0.
int Centimetri(const QString &testo)
{
    const int v = core::ConvertiStringaIntero(testo);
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
    foglio.fill(Qt::white);
    {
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
        int y = 95;
        for (const auto &r : righe) {
            p.setFont(normale);
            p.drawText(QRect(20, y, 440, 90), Qt::TextWordWrap | Qt::AlignVCenter, T16(r.testo));
            p.drawLine(470, y + 45, 510, y + 45);
            p.drawLine(503, y + 39, 510, y + 45);
            p.drawLine(503, y + 51, 510, y + 45);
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
    QDialog::showEvent(evento);
    if (const QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}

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
    costruisci();
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneRachide::PSB_StampaClick);
    // The hidden "Sospetto" keeps its state; the description takes its place.
    if (core::IsClienteTosvaniCognome()) {
        casella(u"JChB_ErniaDiscaleSospetto"_qs)->hide();
        findChild<QLabel *>(u"L_ErniaDiscaleSospetto"_qs)->hide();
    }
}

QCheckBox *TF_GestioneRachide::casella(const QString &nome) const { return findChild<QCheckBox *>(nome); }
core::TML_Edit *TF_GestioneRachide::edit(const QString &nome) const { return findChild<core::TML_Edit *>(nome); }
core::TML_Memo *TF_GestioneRachide::memo(const QString &nome) const { return findChild<core::TML_Memo *>(nome); }
TF_GestioneRachide::Gruppo &TF_GestioneRachide::gruppo(const QString &nome) { return *m_gruppoPerNome.value(nome); }

bool TF_GestioneRachide::IsEvidenziata(const QCheckBox *casella) { return casella->property("evidenziata").toBool(); }

void TF_GestioneRachide::costruisci()
{
    auto *contenuto = new QWidget;
    auto *colonna = new QVBoxLayout(contenuto);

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
        const int r = g->rowCount();
        if (!didascalia.isEmpty())
            g->addWidget(new QLabel(didascalia, padre), r, 0);
        auto *h = new QHBoxLayout;
        h->addStretch();
        g->addLayout(h, r, 1);
        return h;
    };
    const auto metti = [](QHBoxLayout *h, QWidget *w) { h->insertWidget(h->count() - 1, w); };
    const auto etichetta = [&](QHBoxLayout *h, QWidget *padre, const QString &nome, const QString &testo) {
        auto *l = core::CreaEtichetta(padre, nome, testo);
        metti(h, l);
        return l;
    };
    const auto nuovoEdit = [&](QHBoxLayout *h, QWidget *padre, const QString &nome, int limite) {
        auto *e = core::CreaControllo<core::TML_Edit>(padre, nome);
        e->ImpostaLunghezzaMassima(limite);
        metti(h, e);
        return e;
    };
    const auto nuovoMemo = [&](QHBoxLayout *h, QWidget *padre, const QString &nome) {
        auto *m = core::CreaControllo<core::TML_Memo>(padre, nome);
        m->setMaximumHeight(44);
        metti(h, m);
        return m;
    };
    struct Voce {
        QString nome, testo;
        int valore; // the value the box stores, 1...
    };
    // A question: its boxes in screen order, each followed by its caption "L_" + the name
    // without "JChB_".
    const auto domanda = [&](const QString &gestore, QHBoxLayout *h, QWidget *padre, const QList<Voce> &voci,
                             int Rac::*colonnaRecord) -> Gruppo & {
        Gruppo &g = m_gruppi.emplace_back();
        g.colonna = colonnaRecord;
        g.caselle.resize(voci.size());
        for (const Voce &v : voci) {
            auto *c = core::CreaControllo<core::TML_CheckBox>(padre, v.nome);
            metti(h, c);
            auto *l = core::CreaEtichetta(padre, u"L_"_qs + v.nome.mid(5), v.testo);
            l->setBuddy(c);
            metti(h, l);
            g.caselle[v.valore - 1] = c;
            m_gruppoDiCasella.insert(c, &g);
            connect(c, &QCheckBox::clicked, this, [this, c] { clic(*m_gruppoDiCasella.value(c), c); });
        }
        m_gruppoPerNome.insert(gestore, &g);
        return g;
    };
    const auto siNo = [&](const QString &gestore, QHBoxLayout *h, QWidget *padre, const QString &si,
                          const QString &no, int Rac::*colonnaRecord) -> Gruppo & {
        return domanda(gestore, h, padre, {{no, u"No"_qs, 2}, {si, u"Sì"_qs, 1}}, colonnaRecord);
    };
    const auto presenteAssente = [&](const QString &gestore, QHBoxLayout *h, QWidget *padre, const QString &stem,
                                     int Rac::*colonnaRecord) -> Gruppo & {
        return domanda(gestore, h, padre,
                       {{stem + u"Assente"_qs, u"Assente"_qs, 2}, {stem + u"Presente"_qs, u"Presente"_qs, 1}},
                       colonnaRecord);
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
        QHBoxLayout *h = riga(u"Lavori Precedenti"_qs);
        // Three independent ticks, each its own column (1 ticked, 0 not).
        domanda(u"SetLavoriPrecedentiMmc"_qs, h, pannello, {{u"JChB_LavPrecMmc"_qs, u"MMC"_qs, 1}}, &Rac::LAV_PRM);
        domanda(u"SetLavoriPrecedentiGuida"_qs, h, pannello,
                {{u"JChB_LavPrecGuidaAuto"_qs, u"guida automezzi"_qs, 1}}, &Rac::LAV_PRG);
        domanda(u"SetLavoriPrecedentiPosture"_qs, h, pannello,
                {{u"JChB_LavPrecPostureIncongrue"_qs, u"posture incongrue"_qs, 1}}, &Rac::LAV_PRP);
        domanda(u"SetObesita"_qs, riga(u"Obesità"_qs), pannello,
                {{u"JChB_ObesitaSi"_qs, u"Sì"_qs, 1},
                 {u"JChB_ObesitaNo"_qs, u"No"_qs, 2},
                 {u"JChB_ObesitaPrecedente"_qs, u"precedente"_qs, 3}},
                &Rac::OBESITA);
        h = riga(u"Sport praticati"_qs);
        Gruppo &sport = domanda(u"SetSport"_qs, h, pannello,
                                {{u"JChB_SportNessuno"_qs, u"nessuno"_qs, 2}, {u"JChB_SportSi"_qs, u"Sì"_qs, 1}},
                                &Rac::SPO_PRE);
        sport.abilitanti = {sport.caselle[0]};
        sport.dipendenti = {nuovoEdit(h, pannello, u"MLE_SportSi"_qs, 100)};
        const struct {
            const char16_t *gestore, *titolo, *stem, *testo;
            bool memoTesto;
            int Rac::*colonna;
        } semplici[] = {
            {u"SetTraumi", u"Traumi Fratture", u"JChB_Traumi", u"MLM_TraumiDescrizione", true, &Rac::TRA_FRA},
            {u"SetEsitiFratture", u"Esiti fratture", u"JChB_EsitiFrat", u"MLM_EsitiFratDescrizione", true,
             &Rac::ESI_FRA},
            {u"SetLombalgieAcute", u"Lombalgie acute", u"JChB_LombalgieAcute", u"MLE_LombalgieAcuteDescrizione", false,
             &Rac::LOM_ACU},
            {u"SetSciatalgia", u"Sciatalgia", u"JChB_Sciatalgia", u"MLE_DesSciatalgie", false, &Rac::SCIATAL},
        };
        for (const auto &q : semplici) {
            h = riga(T16(q.titolo));
            Gruppo &g = siNo(T16(q.gestore), h, pannello, T16(q.stem) + u"Si"_qs, T16(q.stem) + u"No"_qs, q.colonna);
            g.abilitanti = {g.caselle[0]};
            g.dipendenti = {q.memoTesto ? static_cast<QWidget *>(nuovoMemo(h, pannello, T16(q.testo)))
                                        : nuovoEdit(h, pannello, T16(q.testo), 50)};
        }
        h = riga(u"Ernia discale"_qs);
        Gruppo &ernia = domanda(u"SetErniaDiscale"_qs, h, pannello,
                                {{u"JChB_ErniaDiscaleNo"_qs, u"No"_qs, 2},
                                 {u"JChB_ErniaDiscaleSi"_qs, u"Sì"_qs, 1},
                                 {u"JChB_ErniaDiscaleSospetto"_qs, u"Sospetto"_qs, 3}},
                                &Rac::ERN_DIS);
        ernia.abilitanti = {ernia.caselle[0], ernia.caselle[2]};
        ernia.dipendenti = {nuovoEdit(h, pannello, u"MLE_ErniaDiscaleDescrizione"_qs, 50)};
        h = riga(u"Accert. effettuati"_qs);
        Gruppo &acc = siNo(u"SetAccertamentiEffettuati"_qs, h, pannello, u"JChB_AccertamentiEffettuatiSi"_qs,
                           u"JChB_AccertamentiEffettuatiNo"_qs, &Rac::ACC_EFF);
        QLabel *quali = etichetta(h, pannello, u"L_AccertamentiEffettuatiQuali"_qs, u"quali"_qs);
        core::TML_Edit *qualiEdit = nuovoEdit(h, pannello, u"MLE_AccertamentiEffettuatiQuali"_qs, 100);
        Gruppo &quando = domanda(u"SetAccertamentiEffettuatiQuando"_qs, h, pannello,
                                 {{u"JChB_AccertamentiEffettuatiUltimoAnno"_qs, u"ultimo aa."_qs, 1},
                                  {u"JChB_AccertamentiEffettuatiAnniPrecedenti"_qs, u"aa. preced."_qs, 2}},
                                 &Rac::QUA_ACE);
        didascalia(quando.caselle[0])->setToolTip(u"Ultimo anno"_qs);
        didascalia(quando.caselle[1])->setToolTip(u"anni precedenti"_qs);
        acc.abilitanti = {acc.caselle[0]};
        acc.dipendenti = QList<QWidget *>{quali, qualiEdit} + conDidascalie(quando.caselle);
    }

    // 2. Symptoms of the last 12 months, by region.
    sezione(u"GB_Sintomatologia"_qs, QString());
    siNo(u"SetSintomatologiaUltimi12Mesi"_qs, riga(u"SINTOMATOLOGIA NEGLI ULTIMI 12 MESI"_qs), pannello,
         u"JChB_SintomatologiaUltimi12Si"_qs, u"JChB_SintomatologiaUltimi12No"_qs, &Rac::SIN_12M);
    {
        auto *regioni = new QHBoxLayout;
        griglia->addLayout(regioni, griglia->rowCount(), 0, 1, 2);
        for (const RegioneRachide &r : kRegioniRachide) {
            const QString st = T16(r.stem);
            auto *box = new core::TML_GroupBox(T16(r.didascalia), pannello);
            box->setObjectName(u"GB_Sinto"_qs + st);
            regioni->addWidget(box);
            auto *g = new QGridLayout(box);
            const auto rr = [&](const QString &t) { return riga(t, box, g); };
            Gruppo &risposta = siNo(u"SetSintomatologia"_qs + st, rr(QString()), box, u"JChB_Sinto"_qs + st + u"Si"_qs,
                                    u"JChB_Sinto"_qs + st + u"No"_qs, r.risposta);
            const auto frequenza = [&](const QString &gestore, const QString &titolo, const QString &stem,
                                       int Rac::*colonnaRecord, const QString &numero, const QString &durata) {
                QHBoxLayout *h = rr(titolo);
                Gruppo &f = domanda(gestore, h, box,
                                    {{stem + u"Quot"_qs + st, u"quotidiano"_qs, 1},
                                     {stem + u"Epis"_qs + st, u"a episodi"_qs, 2}},
                                    colonnaRecord);
                etichetta(h, box, QString(), u"nr episodi"_qs);
                f.abilitanti = {f.caselle[1]};
                f.dipendenti = {nuovoEdit(h, box, numero, 0)};
                etichetta(h, box, QString(), u"durata"_qs);
                nuovoEdit(h, box, durata, 10);
            };
            frequenza(u"SetSensoPesoFrequenza"_qs + st, u"Senso di peso"_qs, u"JChB_SensoPeso"_qs, r.sensoPeso,
                      u"MLE_SensoPesoNrEpis"_qs + st, u"MLE_SensoPesoDurata"_qs + st);
            QHBoxLayout *h = rr(u"terapia"_qs);
            Gruppo &terapia = siNo(u"SetSensoPesoTerapia"_qs + st, h, box, u"JChB_SensoPesoTerapiaSi"_qs + st,
                                   u"JChB_SensoPesoTerapiaNo"_qs + st, r.terapia);
            etichetta(h, box, QString(), u"quale"_qs);
            terapia.abilitanti = {terapia.caselle[0]};
            terapia.dipendenti = {nuovoMemo(h, box, u"MLM_SensoPesoTerapiaQuale"_qs + st)};
            frequenza(u"SetDoloreFrequenza"_qs + st, u"Dolore"_qs, u"JChB_Dolore"_qs, r.dolore,
                      u"MLE_DoloreNrEpis"_qs + st, u"MLE_DoloreDurata"_qs + st);
            siNo(u"SetDisturbiMinori"_qs + st, rr(u"disturbi min."_qs), box, u"JChB_DisMin"_qs + T16(r.disturbi) + u"Si"_qs,
                 u"JChB_DisMin"_qs + T16(r.disturbi) + u"No"_qs, r.disturbiMinori);
            siNo(u"SetSogliaPositiva"_qs + st, rr(u"soglia pos."_qs), box, u"JChB_SoglPos"_qs + T16(r.soglia) + u"Si"_qs,
                 u"JChB_SoglPos"_qs + T16(r.soglia) + u"No"_qs, r.sogliaPositiva);
            // "No" of the region locks everything else of its box.
            risposta.abilitanti = {risposta.caselle[0]};
            const QList<QWidget *> proprie = conDidascalie(risposta.caselle);
            for (QWidget *w : box->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (!proprie.contains(w))
                    risposta.dipendenti << w;
        }
    }
    core::ApplicaFiltroTasti(contenuto->findChild<core::TML_Edit *>(u"MLE_DoloreNrEpisRl"_qs),
                             core::FiltroTasti::NumeroIntero);

    // 3. Examination.
    sezione(u"GB_EsameObiettivo"_qs, u"ESAME OBIETTIVO"_qs);
    {
        presenteAssente(u"SetScoliosi"_qs, riga(u"Scoliosi"_qs), pannello, u"JChB_Scoliosi"_qs, &Rac::EO_SCOL);
        siNo(u"SetScoliosiPregressoUsoBusto"_qs, riga(u"pregresso uso del busto"_qs), pannello,
             u"JChB_ScoliosiPregUsoBustoSi"_qs, u"JChB_ScoliosiPregUsoBustoNo"_qs, &Rac::PR_US_B);
        QHBoxLayout *h = riga(u"Dismetria arti inferiori"_qs);
        Gruppo &dismetria =
            siNo(u"SetDismestria"_qs, h, pannello, u"JChB_DismetriaSi"_qs, u"JChB_DismetriaNo"_qs, &Rac::DI_A_IN);
        etichetta(h, pannello, QString(), u"cm arto dx"_qs);
        core::TML_Edit *dx = nuovoEdit(h, pannello, u"MLE_DismetriaCmDx"_qs, 0);
        etichetta(h, pannello, QString(), u"cm arto sx"_qs);
        core::TML_Edit *sx = nuovoEdit(h, pannello, u"MLE_DismetriaCmSx"_qs, 0);
        dismetria.abilitanti = {dismetria.caselle[0]};
        dismetria.dipendenti = {dx, sx};
        dismetria.dismetria = true;
        const auto lordosi = [&](const QString &gestore, const QString &titolo, const QString &stem,
                                 int Rac::*colonnaRecord) {
            domanda(gestore, riga(titolo), pannello,
                    {{stem + u"Normale"_qs, u"Normale"_qs, 1},
                     {stem + u"Iperlordosi"_qs, u"Iperlordosi"_qs, 2},
                     {stem + u"Appiattita"_qs, u"Appiattita"_qs, 3}},
                    colonnaRecord);
        };
        lordosi(u"SetLordosiCervicale"_qs, u"Lordosi cervicale"_qs, u"JChB_LorCer"_qs, &Rac::LOR_LOM);
        lordosi(u"SetLordosiLombare"_qs, u"Lordosi lombare"_qs, u"JChB_LorLom"_qs, &Rac::PR_PA_D);
        // A question whose "Sì" opens the three level rows.
        const auto livelli = [&](const QString &gestore, const QString &titolo, const QString &stem,
                                 int Rac::*colonnaRecord, const QString &stemLivello, const QString &gestoreLivello,
                                 int Rac::*const colonneLivelli[3], QLabel *aLivello) {
            QHBoxLayout *hh = riga(titolo);
            Gruppo &g = siNo(gestore, hh, pannello, stem + u"Si"_qs, stem + u"No"_qs, colonnaRecord);
            g.abilitanti = {g.caselle[0]};
            if (aLivello) {
                metti(hh, aLivello);
                g.dipendenti << aLivello;
            }
            const char16_t *sigle[] = {u"Rc", u"Rd", u"Rl"};
            const char16_t *testi[] = {u"R.C.", u"R.D.", u"R.L."};
            const char16_t *gestori[] = {u"RacCer", u"RacDor", u"RacLom"};
            for (int i = 0; i < 3; ++i) {
                QHBoxLayout *hl = riga(QString());
                QLabel *l = etichetta(hl, pannello, QString(), T16(testi[i]));
                Gruppo &lv = presenteAssente(gestoreLivello + T16(gestori[i]), hl, pannello, stemLivello + T16(sigle[i]),
                                             colonneLivelli[i]);
                g.dipendenti << l << conDidascalie(lv.caselle);
            }
        };
        int Rac::*const ppd[3] = {&Rac::PPD_RAC, &Rac::PPD_RAD, &Rac::PPD_RAL};
        livelli(u"SetPressoPalpazioneDolente"_qs, u"Presso palpazione dolente"_qs, u"JChB_PresPalDol"_qs, &Rac::LOR_CER,
                u"JChB_PPD"_qs, u"SetPPD_"_qs, ppd, nullptr);
        int Rac::*const mod[3] = {&Rac::MOD_RAC, &Rac::MOD_RAD, &Rac::MOD_RAL};
        livelli(u"SetMotiliFalseaRidotta"_qs, u"Motilità ridotta e/o dolente e/o lim. funz."_qs, u"JChB_MotRid"_qs,
                &Rac::MOT_RID, u"JChB_MotRid"_qs, u"SetMotRid"_qs, mod,
                core::CreaEtichetta(pannello, u"L_MotRidALivello"_qs, u"a livello del"_qs));
        // Each manoeuvre row ends with its drawing.
        const auto figura = [&](QHBoxLayout *in, const QString &nome, const QString &file) {
            auto *f = new FiguraVisita(file, pannello);
            f->setObjectName(nome);
            f->setFixedSize(120, 90);
            metti(in, f);
        };
        h = riga(u"Retrazioni m. spinali"_qs);
        presenteAssente(u"SetRetrazioniSpinali"_qs, h, pannello, u"JChB_RetrSpin"_qs, &Rac::RE_M_SP);
        figura(h, u"I_RetrSpin"_qs, u"rachide_retrazioni_spinali.svg"_qs);
        h = riga(u"Retrazioni Ileo-Psoas"_qs);
        presenteAssente(u"SetRetrazioniIleoPsoas"_qs, h, pannello, u"JChB_RetrIlPs"_qs, &Rac::RE_I_PS);
        figura(h, u"I_RetrIlPs"_qs, u"rachide_ileopsoas.svg"_qs);
        const auto manovra = [&](const QString &gestore, const QString &titolo, const QString &stem,
                                 int Rac::*colonnaRecord, const QString &file) {
            QHBoxLayout *hm = riga(titolo);
            domanda(gestore, hm, pannello,
                    {{stem + u"Negativo"_qs, u"Negativo"_qs, 1},
                     {stem + u"PosBil"_qs, u"Pos. bilat."_qs, 2},
                     {stem + u"PosDx"_qs, u"Pos. dx"_qs, 3},
                     {stem + u"PosSx"_qs, u"Pos. sx"_qs, 4}},
                    colonnaRecord);
            figura(hm, u"I_"_qs + stem.mid(5), file);
        };
        manovra(u"SetLasegue"_qs, u"Lasègue"_qs, u"JChB_Lasegue"_qs, &Rac::LASEGUE, u"rachide_lasegue.svg"_qs);
        manovra(u"SetWasserman"_qs, u"Wasserman"_qs, u"JChB_Wasserman"_qs, &Rac::WASSERM, u"rachide_wasserman.svg"_qs);
        h = riga(u"Dorso curvo"_qs);
        domanda(u"SetDorsoCurvo"_qs, h, pannello,
                {{u"JChB_DorsoCurvoNegativa"_qs, u"Negativa"_qs, 2}, {u"JChB_DorsoCurvoPositiva"_qs, u"Positiva"_qs, 1}},
                &Rac::DOR_CUR);
        figura(h, u"I_DorsoCurvo"_qs, u"rachide_dorso_curvo.svg"_qs);
        h = riga(u"Ritmo lombo pelvico"_qs);
        domanda(u"SetRitmoLombarePelvico"_qs, h, pannello,
                {{u"JChB_RitLomPelNormale"_qs, u"Normale"_qs, 1},
                 {u"JChB_RitLomPelLorImm"_qs, u"Lordosi immodificata"_qs, 2},
                 {u"JChB_RitLomPelDolEse"_qs, u"Dolore all'esecuzione"_qs, 3}},
                &Rac::RI_L_PE);
        figura(h, u"I_RitLomPel"_qs, u"rachide_ritmo_lombo_pelvico.svg"_qs);
    }

    // 4. Conclusions.
    sezione(u"GB_Conclusioni"_qs, u"CONCLUSIONI"_qs);
    domanda(u"SetValutazioneClinicoFunzionaleRachide"_qs, riga(u"Valutazione clinico funzionale del rachide"_qs),
            pannello,
            {{u"JChB_ValCliFunRacNegativa"_qs, u"Negativa"_qs, 1}, {u"JChB_ValCliFunRacPositiva"_qs, u"Positiva"_qs, 2}},
            &Rac::VAL_CLF);
    for (const RegioneRachide &r : kRegioniRachide) {
        const QString st = T16(r.stem);
        const QString base = u"JChB_DisMin"_qs + st + u"Sap"_qs;
        domanda(u"SetDisturbiMinoriSap"_qs + st, riga(T16(r.sigla).left(1) + u'.' + T16(r.sigla).mid(1) + u'.'), pannello,
                {{base + u'1', u"SAP 1"_qs, 1}, {base + u'2', u"SAP 2"_qs, 2}, {base + u'3', u"SAP 3"_qs, 3}}, r.sap);
    }
    SB_CopiaConclusioniInValRis =
        core::CreaPulsanteRapido(pannello, u"SB_CopiaConclusioniInValRis"_qs, u"Copia Conclusioni come Giudizio"_qs);
    SB_CopiaConclusioniInValRis->setToolButtonStyle(Qt::ToolButtonTextOnly);
    L_SAP = core::CreaEtichetta(pannello, u"L_SAP"_qs, u"SAP Inquadramento diagnostico (legenda)"_qs);
    L_SAP->setCursor(Qt::PointingHandCursor);
    L_SAP->installEventFilter(this);
    {
        QHBoxLayout *h = riga(QString());
        metti(h, SB_CopiaConclusioniInValRis);
        metti(h, L_SAP);
    }

    // 5. Judgements.
    sezione(u"GB_Giudizio"_qs, u"GIUDIZIO"_qs);
    {
        const auto giudizio = [&](const QString &nome, QToolButton *&aggiungi, const QString &nomeAggiungi,
                                  const QString &suggAggiungi, QToolButton *&scegli, const QString &nomeScegli,
                                  const QString &suggScegli) {
            QHBoxLayout *h = riga(QString());
            core::TML_Edit *e = nuovoEdit(h, pannello, nome, 100);
            aggiungi = core::CreaPulsanteRapido(pannello, nomeAggiungi, u"+"_qs);
            aggiungi->setToolTip(suggAggiungi);
            metti(h, aggiungi);
            scegli = core::CreaPulsanteRapido(pannello, nomeScegli, u"..."_qs);
            scegli->setToolTip(suggScegli);
            metti(h, scegli);
            return e;
        };
        MLE_Giudizio1 = giudizio(u"MLE_Giudizio1"_qs, SB_AddGiudizio1, u"SB_AddGiudizio1"_qs,
                                 u"Inserisce nuova Giudizio 1 Rachide"_qs, SB_Giudizio1Rachide,
                                 u"SB_Giudizio1Rachide"_qs, u"Valori di Default per Giudizio 1 Rachide"_qs);
        MLE_Giudizio2 = giudizio(u"MLE_Giudizio2"_qs, SB_AddGiudizio2, u"SB_AddGiudizio2"_qs,
                                 u"Inserisce nuovo Giudizio 2 Rachide"_qs, SB_Giudizio2Rachide,
                                 u"SB_Giudizio2Rachide"_qs, u"Valori di Default per Giudizio 2 Rachide"_qs);
        SB_CopiaConValRis = core::CreaPulsanteRapido(pannello, u"SB_CopiaConValRis"_qs, u"="_qs);
        SB_CopiaConValRis->setToolTip(u"Copia il Giudizio come Valore Risultato"_qs);
        QHBoxLayout *h = riga(QString());
        metti(h, SB_CopiaConValRis);
        h = riga(u"Note"_qs);
        MLE_Note = nuovoEdit(h, pannello, u"MLE_Note"_qs, 0);
    }
    connect(SB_CopiaConclusioniInValRis, &QToolButton::clicked, this,
            &TF_GestioneRachide::SB_CopiaConclusioniInValRisClick);
    connect(SB_CopiaConValRis, &QToolButton::clicked, this, &TF_GestioneRachide::SB_CopiaConValRisClick);
    connect(SB_AddGiudizio1, &QToolButton::clicked, this, &TF_GestioneRachide::SB_AddGiudizio1Click);
    connect(SB_AddGiudizio2, &QToolButton::clicked, this, &TF_GestioneRachide::SB_AddGiudizio2Click);
    connect(SB_Giudizio1Rachide, &QToolButton::clicked, this, &TF_GestioneRachide::SB_Giudizio1RachideClick);
    connect(SB_Giudizio2Rachide, &QToolButton::clicked, this, &TF_GestioneRachide::SB_Giudizio2RachideClick);
    colonna->addStretch();
    Disponi(contenuto);
}

void TF_GestioneRachide::clic(Gruppo &g, QCheckBox *c)
{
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
    if (!c->isChecked())
        return;
    // A hidden box takes no part (the "Sospetto" some practices do not use).
    for (QCheckBox *altra : g.caselle)
        if (altra != c && !altra->isHidden())
            altra->setChecked(false);
    if (g.dipendenti.isEmpty())
        return;
    const bool abilita = g.abilitanti.contains(c);
    for (QWidget *d : g.dipendenti) {
        if (!abilita)
            Svuota(d);
        d->setEnabled(abilita);
    }
}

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
    m_record = &record;
    ImpostaVisita(dipendente, dataVisita);
}

void TF_GestioneRachide::CaricaDatiAVideo()
{
    const Rac &r = *m_record;
    const auto imposta = [this](const QString &gestore, int valore) { ImpostaGruppo(gruppo(gestore).caselle, valore); };
    imposta(u"SetLavoriPrecedentiMmc"_qs, r.LAV_PRM == 1);
    imposta(u"SetLavoriPrecedentiGuida"_qs, r.LAV_PRG == 1);
    imposta(u"SetLavoriPrecedentiPosture"_qs, r.LAV_PRP == 1);
    imposta(u"SetObesita"_qs, r.OBESITA);
    imposta(u"SetSport"_qs, r.SPO_PRE);
    regolaNo(gruppo(u"SetSport"_qs));
    edit(u"MLE_SportSi"_qs)->setText(r.SPORT);
    ProponiDatiVisitaMedica();
    imposta(u"SetTraumi"_qs, r.TRA_FRA);
    regolaNo(gruppo(u"SetTraumi"_qs));
    ImpostaTestoMemo(memo(u"MLM_TraumiDescrizione"_qs), r.DES_TRF);
    imposta(u"SetEsitiFratture"_qs, r.ESI_FRA);
    regolaNo(gruppo(u"SetEsitiFratture"_qs));
    ImpostaTestoMemo(memo(u"MLM_EsitiFratDescrizione"_qs), r.DES_ESF);
    imposta(u"SetLombalgieAcute"_qs, r.LOM_ACU);
    regolaNo(gruppo(u"SetLombalgieAcute"_qs));
    edit(u"MLE_LombalgieAcuteDescrizione"_qs)->setText(r.DES_LOM);
    imposta(u"SetSciatalgia"_qs, r.SCIATAL);
    regolaNo(gruppo(u"SetSciatalgia"_qs));
    edit(u"MLE_DesSciatalgie"_qs)->setText(r.DES_SCI);
    imposta(u"SetErniaDiscale"_qs, r.ERN_DIS);
    regolaNo(gruppo(u"SetErniaDiscale"_qs));
    edit(u"MLE_ErniaDiscaleDescrizione"_qs)->setText(r.DES_ERN);
    imposta(u"SetAccertamentiEffettuati"_qs, r.ACC_EFF);
    edit(u"MLE_AccertamentiEffettuatiQuali"_qs)->setText(r.DES_ACE);
    imposta(u"SetAccertamentiEffettuatiQuando"_qs, r.QUA_ACE);
    regolaNo(gruppo(u"SetAccertamentiEffettuati"_qs));
    imposta(u"SetSintomatologiaUltimi12Mesi"_qs, r.SIN_12M);
    for (const RegioneRachide &reg : kRegioniRachide) {
        const QString st = T16(reg.stem);
        imposta(u"SetSintomatologia"_qs + st, r.*reg.risposta);
        imposta(u"SetSensoPesoFrequenza"_qs + st, r.*reg.sensoPeso);
        edit(u"MLE_SensoPesoNrEpis"_qs + st)->setText(Numero(r.*reg.sensoPesoNumero));
        edit(u"MLE_SensoPesoDurata"_qs + st)->setText(r.*reg.sensoPesoDurata);
        imposta(u"SetSensoPesoTerapia"_qs + st, r.*reg.terapia);
        ImpostaTestoMemo(memo(u"MLM_SensoPesoTerapiaQuale"_qs + st), r.*reg.terapiaQuale);
        imposta(u"SetDoloreFrequenza"_qs + st, r.*reg.dolore);
        edit(u"MLE_DoloreNrEpis"_qs + st)->setText(Numero(r.*reg.doloreNumero));
        edit(u"MLE_DoloreDurata"_qs + st)->setText(r.*reg.doloreDurata);
        imposta(u"SetDisturbiMinori"_qs + st, r.*reg.disturbiMinori);
        imposta(u"SetSogliaPositiva"_qs + st, r.*reg.sogliaPositiva);
        regolaNo(gruppo(u"SetSintomatologia"_qs + st));
    }
    imposta(u"SetScoliosi"_qs, r.EO_SCOL);
    imposta(u"SetScoliosiPregressoUsoBusto"_qs, r.PR_US_B);
    imposta(u"SetDismestria"_qs, r.DI_A_IN);
    edit(u"MLE_DismetriaCmDx"_qs)->setText(Numero(r.DI_CM_D));
    edit(u"MLE_DismetriaCmSx"_qs)->setText(Numero(r.DI_CM_S));
    imposta(u"SetLordosiCervicale"_qs, r.LOR_LOM);
    imposta(u"SetLordosiLombare"_qs, r.PR_PA_D);
    imposta(u"SetPressoPalpazioneDolente"_qs, r.LOR_CER);
    regolaNo(gruppo(u"SetPressoPalpazioneDolente"_qs));
    imposta(u"SetPPD_RacCer"_qs, r.PPD_RAC);
    imposta(u"SetPPD_RacDor"_qs, r.PPD_RAD);
    imposta(u"SetPPD_RacLom"_qs, r.PPD_RAL);
    imposta(u"SetMotiliFalseaRidotta"_qs, r.MOT_RID);
    regolaNo(gruppo(u"SetMotiliFalseaRidotta"_qs));
    imposta(u"SetMotRidRacCer"_qs, r.MOD_RAC);
    imposta(u"SetMotRidRacDor"_qs, r.MOD_RAD);
    imposta(u"SetMotRidRacLom"_qs, r.MOD_RAL);
    imposta(u"SetRetrazioniSpinali"_qs, r.RE_M_SP);
    imposta(u"SetRetrazioniIleoPsoas"_qs, r.RE_I_PS);
    imposta(u"SetLasegue"_qs, r.LASEGUE);
    imposta(u"SetWasserman"_qs, r.WASSERM);
    imposta(u"SetDorsoCurvo"_qs, r.DOR_CUR);
    imposta(u"SetRitmoLombarePelvico"_qs, r.RI_L_PE);
    imposta(u"SetValutazioneClinicoFunzionaleRachide"_qs, r.VAL_CLF);
    for (const RegioneRachide &reg : kRegioniRachide)
        imposta(u"SetDisturbiMinoriSap"_qs + T16(reg.stem), r.*reg.sap);
    MLE_Giudizio1->setText(r.GIUDIZ1);
    MLE_Giudizio2->setText(r.GIUDIZ2);
    MLE_Note->setText(r.NOTE);
}

void TF_GestioneRachide::evidenzia(QCheckBox *c)
{
    c->setProperty("evidenziata", true);
    c->setIcon(IconaEvidenziata());
}

void TF_GestioneRachide::ProponiDatiVisitaMedica()
{
    if (m_dipendente == 0)
        return;
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(m_dipendente);
    if (!dipendenti.Carica(filtro, {}, true)) {
        if (!dipendenti.GetUltimoErrore().isEmpty())
            qCWarning(registroVisita).noquote() << "employee" << m_dipendente
                                                << "not read for the spine proposals:" << dipendenti.GetUltimoErrore();
        return;
    }
    auto righe = dipendenti.Rilascia();
    auto *dipendente = static_cast<records::TR_Dipendente *>(righe.front().get());
    std::unique_ptr<records::TR_Visita> visita = dipendente->GetUltimaVisita(u"VISITA MEDICA"_qs, m_dataVisita);
    if (!visita || visita->GetCOD_VIS() == 0 || !visita->IsVisitaMedica())
        return;
    records::TR_Vis_Anam_Per *anamnesi = visita->GetAnamPer();
    const bool conAnamnesi = anamnesi && anamnesi->GetCOD_VIS() != 0;
    QCheckBox *obeso = casella(u"JChB_ObesitaSi"_qs);
    if (visita->GetPESO() > 0 && conAnamnesi && anamnesi->GetSTATURA() > 0
        && core::CalcolaIMC(visita->GetPESO(), anamnesi->GetSTATURA()) >= 30 && !obeso->isChecked()) {
        evidenzia(obeso);
        obeso->setChecked(true);
        casella(u"JChB_ObesitaNo"_qs)->setChecked(false);
        casella(u"JChB_ObesitaPrecedente"_qs)->setChecked(false);
    }
    core::TML_Edit *sport = edit(u"MLE_SportSi"_qs);
    QCheckBox *sportSi = casella(u"JChB_SportSi"_qs);
    const QString hobby = conAnamnesi ? anamnesi->GetHOBBY().trimmed() : QString();
    if (!hobby.isEmpty() && sport->text().isEmpty() && !sportSi->isChecked()) {
        casella(u"JChB_SportNessuno"_qs)->setChecked(false);
        evidenzia(sportSi);
        sportSi->setChecked(true);
        clic(gruppo(u"SetSport"_qs), sportSi);
        sportSi->setStyleSheet(u"background-color: yellow;"_qs);
        sport->setText(hobby);
        sport->setStyleSheet(u"background-color: yellow;"_qs);
    }
}

void TF_GestioneRachide::SalvaIn(records::TR_Vis_Rachide &r) const
{
    const auto valore = [this](const QString &gestore) {
        return ValoreGruppo(const_cast<TF_GestioneRachide *>(this)->gruppo(gestore).caselle);
    };
    const bool accertamenti = valore(u"SetAccertamentiEffettuati"_qs) == 1;
    for (const Gruppo &g : m_gruppi)
        if (g.colonna != &Rac::QUA_ACE || accertamenti)
            r.*g.colonna = ValoreGruppo(g.caselle);
    const auto siSpuntato = [this](const char16_t *nome) { return casella(T16(nome))->isChecked(); };
    if (siSpuntato(u"JChB_SportSi"))
        r.SPORT = edit(u"MLE_SportSi"_qs)->text();
    if (siSpuntato(u"JChB_TraumiSi"))
        r.DES_TRF = TestoMemo(memo(u"MLM_TraumiDescrizione"_qs));
    if (siSpuntato(u"JChB_EsitiFratSi"))
        r.DES_ESF = TestoMemo(memo(u"MLM_EsitiFratDescrizione"_qs));
    if (siSpuntato(u"JChB_LombalgieAcuteSi"))
        r.DES_LOM = edit(u"MLE_LombalgieAcuteDescrizione"_qs)->text();
    if (siSpuntato(u"JChB_SciatalgiaSi"))
        r.DES_SCI = edit(u"MLE_DesSciatalgie"_qs)->text();
    if (siSpuntato(u"JChB_ErniaDiscaleSi") || siSpuntato(u"JChB_ErniaDiscaleSospetto"))
        r.DES_ERN = edit(u"MLE_ErniaDiscaleDescrizione"_qs)->text();
    if (accertamenti)
        r.DES_ACE = edit(u"MLE_AccertamentiEffettuatiQuali"_qs)->text();
    for (const RegioneRachide &reg : kRegioniRachide) {
        const QString st = T16(reg.stem);
        r.*reg.sensoPesoNumero = core::ConvertiStringaIntero(edit(u"MLE_SensoPesoNrEpis"_qs + st)->text());
        r.*reg.sensoPesoDurata = edit(u"MLE_SensoPesoDurata"_qs + st)->text();
        r.*reg.terapiaQuale = TestoMemo(memo(u"MLM_SensoPesoTerapiaQuale"_qs + st));
        r.*reg.doloreNumero = core::ConvertiStringaIntero(edit(u"MLE_DoloreNrEpis"_qs + st)->text());
        r.*reg.doloreDurata = edit(u"MLE_DoloreDurata"_qs + st)->text();
    }
    r.DI_CM_D = Centimetri(edit(u"MLE_DismetriaCmDx"_qs)->text());
    r.DI_CM_S = Centimetri(edit(u"MLE_DismetriaCmSx"_qs)->text());
    r.GIUDIZ1 = MLE_Giudizio1->text();
    r.GIUDIZ2 = MLE_Giudizio2->text();
    r.NOTE = MLE_Note->text();
}

void TF_GestioneRachide::SalvaDatiDaVideo() { SalvaIn(*m_record); }

std::optional<QString> TF_GestioneRachide::ControllaDati() const
{
    return TestoTroppoLungo(*m_record, [this](Rac &prova) { SalvaIn(prova); });
}

core::EsitoDialogo TF_GestioneRachide::SceltaStampa(const QString &titolo, quint32 maschera, int &documento)
{
    return records::SelezionaStampa(titolo, maschera, documento);
}

void TF_GestioneRachide::PSB_StampaClick()
{
    if (!PreparaStampa())
        return;
    int documento = 67; // "QUESTIONARIO RACHIDE"
    // Some practices choose between it and 95 "QUESTIONARIO RACHIDE RIDOTTO".
    if (core::IsClienteTosvaniCognome()
        && SceltaStampa(u"Seleziona stampa"_qs, 0x40000, documento) != core::EsitoDialogo::Confermato)
        return;
    EseguiStampa(documento, *m_record);
}

void TF_GestioneRachide::SB_CopiaConclusioniInValRisClick()
{
    const int valutazione = ValoreGruppo(gruppo(u"SetValutazioneClinicoFunzionaleRachide"_qs).caselle);
    const QString esito = valutazione == 1 ? u"Negativa"_qs : valutazione == 2 ? u"Positiva"_qs : QString();
    QString testo = u"Valutazione "_qs + esito;
    for (const RegioneRachide &reg : kRegioniRachide)
        testo += u' ' + T16(reg.sigla) + u':'
                 + Sap(ValoreGruppo(gruppo(u"SetDisturbiMinoriSap"_qs + T16(reg.stem)).caselle));
    MLE_Giudizio1->setText(testo);
}

void TF_GestioneRachide::SB_CopiaConValRisClick() { m_risultato = MLE_Giudizio1->text(); }

void TF_GestioneRachide::SB_AddGiudizio1Click()
{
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
    finestra.ImpostaParametri(record, dipendente, dataVisita);
    finestra.CaricaDatiAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    if (RisultatoDaConclusioni()) {
        risultato = finestra.MLE_Giudizio1->text().trimmed();
        const QString secondo = finestra.MLE_Giudizio2->text().trimmed();
        if (!secondo.isEmpty())
            risultato += u' ' + secondo;
    } else if (!finestra.Risultato().isEmpty()) {
        risultato = finestra.Risultato();
    }
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
