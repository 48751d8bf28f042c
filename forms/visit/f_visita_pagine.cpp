#include "forms/visit/f_visita.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/services/questionari.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/registro.h"
#include "records/company/normopatologie.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/modellogriglia.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

const QString kSegno = u"X"_qs;

// The space bar on a symptom grid marks or clears its current cell as a click does.
class SpazioComeClic final : public QObject
{
public:
    SpazioComeClic(TF_Visita *finestra, QTableWidget *griglia)
        : QObject(griglia)
        , m_finestra(finestra)
        , m_griglia(griglia)
    { }
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_Space
            || static_cast<QKeyEvent *>(evento)->modifiers() != Qt::NoModifier)
            return QObject::eventFilter(oggetto, evento);
        if (m_griglia->currentRow() >= 0 && m_griglia->currentColumn() >= 0)
            m_finestra->ClickCellaSintomi(m_griglia, m_griglia->currentRow(), m_griglia->currentColumn());
        return true;
    }

private:
    TF_Visita *m_finestra;
    QTableWidget *m_griglia;
};

} // namespace

// ---------------------------------------------------------------- grids

// ---------------------------------------------------------------- computed labels

void TF_Visita::AggiornaEtaDipendente()
{
    ui.VisitaMedica->DatiGenerali()->MostraEta(m_dipendente ? m_dipendente->GetDAT_NAS() : QDate());
}

// ---------------------------------------------------------------- findings memos

void TF_Visita::ControllaEsameObiettivo() { ui.VisitaMedica->EsameObiettivo()->Controlla(); }

QString TF_Visita::RepertoNormale(int gruppo) const
{
    if (!m_normopatologie || m_normopatologie->Conta() == 0)
        return {};
    return PredefinitoNormopatologia(*m_normopatologie->Elemento(0), gruppo);
}

// ---------------------------------------------------------------- routines of the other handlers

bool TF_Visita::GetAltezzaFumatorePeso(records::TR_Dipendente &dipendente, DatiVisitaMedica &dati)
{
    dati = DatiVisitaMedica();
    const std::unique_ptr<records::TR_Visita> ultima = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs, QDate());
    if (!dipendente.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "last medical visit not read:" << dipendente.GetUltimoErrore();
        return false;
    }
    if (ultima->GetCOD_VIS() == 0)
        return true;
    dati.peso = QString::number(ultima->GetPESO());
    records::TR_Vis_Anam_Per *anamnesi = ultima->GetAnamPer();
    if (!ultima->GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "personal anamnesis not read:" << ultima->GetUltimoErrore();
        return false;
    }
    if (!anamnesi || anamnesi->GetCOD_VIS() == 0)
        return true;
    dati.altezza = QString::number(anamnesi->GetSTATURA());
    const core::TR_Fumatore *fumatore = anamnesi->GetFumatore();
    const QString classe = fumatore ? fumatore->GetDESCRIZ().toUpper() : QString();
    dati.fumatore = classe.isEmpty() || classe == u"NO"_qs ? u"NO"_qs : u"SI"_qs;
    return true;
}

QString TF_Visita::PercorsoDatabaseDxLink() const
{
    const QString percorso = Impostazioni().GetPATH_DB_DXL();
    if (!percorso.isEmpty())
        return percorso;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(u"DxLINK/Scans.db"_qs);
}

// ---------------------------------------------------------------- symptom grids

void TF_Visita::ClickCellaSintomi(QTableWidget *griglia, int riga, int colonna)
{
    const bool muscolo = griglia == ui.ASG_SinMusSch;
    const int primaFrequenza = muscolo ? 3 : 2;
    const int ultimaFrequenza = muscolo ? 5 : 4;
    // Neck, back, lower back and legs have no side.
    if (muscolo && riga >= 5 && riga <= 8 && (colonna == 1 || colonna == 2))
        return;
    QTableWidgetItem *cella = griglia->item(riga, colonna);
    const QString testo = cella ? cella->text() : QString();
    if (testo == kSegno) {
        cella->setText(QString());
        return;
    }
    if (!testo.isEmpty())
        return;
    if (colonna >= primaFrequenza && colonna <= ultimaFrequenza)
        for (int c = primaFrequenza; c <= ultimaFrequenza; ++c)
            if (QTableWidgetItem *altra = griglia->item(riga, c); altra && altra->text() == kSegno)
                altra->setText(QString());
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

// ---------------------------------------------------------------- default buttons

void TF_Visita::I_SetDefAuditClick()
{
    for (QComboBox *c : {ui.MLCB_FrqCon, ui.MLCB_FrqSei, ui.MLCB_FrqSme, ui.MLCB_FrqNor, ui.MLCB_FrqMat,
                         ui.MLCB_FrqSenCol, ui.MLCB_FrqNonRic, ui.MLCB_FatMal, ui.MLCB_SugSmt})
        c->setCurrentIndex(c->findData(1));
    AggiornaTotaleTitmus();
}

void TF_Visita::I_SetDefAuditClinicoClick()
{
    QList<QComboBox *> liste{ui.MLCB_ArrCon, ui.MLCB_VasCut, ui.MLCB_TreMan};
    if (!core::IsClienteTosvani())
        liste << ui.MLCB_TreLin << ui.MLCB_Epatome;
    for (QComboBox *c : std::as_const(liste))
        c->setCurrentIndex(c->findData(1));
}

// ---------------------------------------------------------------- connections

void TF_Visita::collegaComportamentiPagine()
{
    ui.VisitaMedica->EsameObiettivo()->Prepara({[this](int gruppo) { return RepertoNormale(gruppo); },
                                                [this] { return m_moduli.visitaMedica; },
                                                [this] { return m_caricamento; }, [this] { return m_db; }});
    for (QTableWidget *g : {ui.ASG_SintomiAstenopici, ui.ASG_SinMusSch}) {
        connect(g, &QTableWidget::cellClicked, this, [this, g](int r, int c) { ClickCellaSintomi(g, r, c); });
        g->installEventFilter(new SpazioComeClic(this, g));
    }
    // The side cells without a side, in the grid's fixed colour.
    for (int r = 5; r <= 8; ++r)
        for (int c = 1; c <= 2; ++c) {
            auto *cella = new QTableWidgetItem;
            cella->setFlags(Qt::NoItemFlags);
            cella->setBackground(palette().color(QPalette::Button));
            ui.ASG_SinMusSch->setItem(r, c, cella);
        }
    connect(ui.I_SetDefAudit, &QToolButton::clicked, this, &TF_Visita::I_SetDefAuditClick);
    connect(ui.I_SetDefAuditClinico, &QToolButton::clicked, this, &TF_Visita::I_SetDefAuditClinicoClick);
    collegaAudiometria();
    ui.VisitaMedica->EsameObiettivoNuovo()->Prepara([this](int gruppo) { return RepertoNormale(gruppo); });
    collegaDocumentiLaboratorio();
}

} // namespace vorkan::forms
