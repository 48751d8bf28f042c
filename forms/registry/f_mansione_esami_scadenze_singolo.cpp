/*
 * Builds the exam rows of a job role in a grid and hands them over as codes. The two tick lists
 * and the visit-kind combo are only input: SB_AddManEsaScaClick turns them into a grid row and
 * then resets them. Righe reads the grid alone, so a tick that was not added is not part of the
 * result. The codes travel as Qt::UserRole data on the cells, beside the texts shown. CaricaRighe
 * fills lists and grid for a given role, while for a new association the lists wait for
 * MLCB_MansioneChange.
 */
#include "forms/registry/f_mansione_esami_scadenze_singolo.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/griglieprotocollo.h"
#include "forms/registry/righemansione.h"
#include "forms/registry/voci.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// A tick leaves that item the only one ticked.
void unaSpunta(QListWidget *elenco, const QListWidgetItem *spuntata)
{
    // Removing a tick passes through here untouched, so a list may also have no tick at all.
    if (!spuntata || spuntata->checkState() != Qt::Checked)
        return;
    // setCheckState emits itemChanged, which is connected to the slots calling this function;
    // without the blocker each tick removed would call it again.
    const QSignalBlocker blocco(elenco);
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i) != spuntata)
            elenco->item(i)->setCheckState(Qt::Unchecked);
}

void togliSpunte(QListWidget *elenco)
{
    const QSignalBlocker blocco(elenco);
    for (int i = 0; i < elenco->count(); ++i)
        elenco->item(i)->setCheckState(Qt::Unchecked);
}

// A row counts as filled when its first cell carries a code. The blank row that
// SB_DelManEsaScaClick leaves has no item there and gives false.
bool conDati(const QTableWidget *g, int riga)
{
    const QTableWidgetItem *i = g->item(riga, 0);
    return i && i->data(Qt::UserRole).isValid();
}

} // namespace

TF_Mansione_Esami_Scadenze_Singolo::TF_Mansione_Esami_Scadenze_Singolo(int mansione, QWidget *parent)
    : DialogoRigheMansione(services::TipoRigheMansione::Esami, mansione, parent)
    , ChLB_Esami(new QListWidget(this))
    , ChLB_Periodicita(new QListWidget(this))
    , ASG_PrgSrvSan(
          CreaGrigliaElenco(this, u"ASG_PrgSrvSan"_qs, {u"Esame"_qs, u"Periodicità"_qs, u"Tipo Vis. Medica"_qs}))
{
    setObjectName(u"F_Mansione_Esami_Scadenze_Singolo"_qs);
    setWindowTitle(u"Mansione -> Prog. Sorv. Sanitaria"_qs);
    resize(820, 560);
    ChLB_Esami->setObjectName(u"ChLB_Esami"_qs);
    ChLB_Periodicita->setObjectName(u"ChLB_Periodicita"_qs);
    for (QListWidget *l : {ChLB_Esami, ChLB_Periodicita})
        l->setMinimumSize(250, 200);
    SB_AddEsame = CreaPulsanteNuovaVoce(this, u"SB_AddEsame"_qs, u"Inserisce nuovo esame"_qs);
    // The button adds to the exam table itself, not just to this job role, so it shows only where
    // editing the tables is allowed.
    SB_AddEsame->setVisible(core::IsModificaTabelleConsentita());
    L_VisMed = CreaEtichetta(this, u"L_VisMed"_qs, u"Vis.Medica"_qs);
    MLCB_VisMed = CreaElenco(this, u"MLCB_VisMed"_qs, 150);
    SB_AddManEsaSca = new QPushButton(u">> Aggiungi"_qs, this);
    SB_AddManEsaSca->setObjectName(u"SB_AddManEsaSca"_qs);
    SB_DelManEsaSca = new QPushButton(u"<< Elimina"_qs, this);
    SB_DelManEsaSca->setObjectName(u"SB_DelManEsaSca"_qs);
    ASG_PrgSrvSan->setMinimumSize(500, 160);

    auto *elenchi = new QGridLayout;
    auto *testaEsami = new QHBoxLayout;
    testaEsami->addWidget(new QLabel(u"Esami"_qs, this));
    testaEsami->addWidget(SB_AddEsame);
    testaEsami->addStretch();
    elenchi->addLayout(testaEsami, 0, 0);
    elenchi->addWidget(new QLabel(u"Periodicità"_qs, this), 0, 1);
    elenchi->addWidget(ChLB_Esami, 1, 0);
    elenchi->addWidget(ChLB_Periodicita, 1, 1);
    auto *comandi = new QHBoxLayout;
    comandi->addWidget(L_VisMed);
    comandi->addWidget(MLCB_VisMed);
    comandi->addStretch();
    comandi->addWidget(SB_AddManEsaSca);
    comandi->addWidget(SB_DelManEsaSca);
    Corpo()->addLayout(elenchi, 1);
    Corpo()->addLayout(comandi);
    Corpo()->addWidget(ASG_PrgSrvSan, 1);

    connect(ChLB_Esami, &QListWidget::itemChanged, this, &TF_Mansione_Esami_Scadenze_Singolo::ChLB_EsamiClickCheck);
    connect(ChLB_Periodicita, &QListWidget::itemChanged, this,
            &TF_Mansione_Esami_Scadenze_Singolo::ChLB_PeriodicitaClickCheck);
    connect(SB_AddManEsaSca, &QPushButton::clicked, this, &TF_Mansione_Esami_Scadenze_Singolo::SB_AddManEsaScaClick);
    connect(SB_DelManEsaSca, &QPushButton::clicked, this, &TF_Mansione_Esami_Scadenze_Singolo::SB_DelManEsaScaClick);
    connect(SB_AddEsame, &QToolButton::clicked, this, &TF_Mansione_Esami_Scadenze_Singolo::SB_AddEsameClick);
    InstradaTasti({ChLB_Esami, ChLB_Periodicita, MLCB_VisMed, ASG_PrgSrvSan});
}

bool TF_Mansione_Esami_Scadenze_Singolo::CaricaRighe()
{
    // Filled before the two cases part, since a new association needs the visit kinds as well.
    RiempiCombo(MLCB_VisMed, VociTipiVisita());
    // A new association fills the lists when its job role is chosen.
    if (MansionePassata() == 0) {
        RiempiGriglia(ASG_PrgSrvSan, {});
        return true;
    }
    // The rows are read and the lists filled before the grid is touched, so a failure of either
    // leaves the grid alone.
    const auto righe = CaricaEsamiMansione(MansionePassata());
    if (!righe || !riempiElenchi())
        return false;
    RiempiGriglia(ASG_PrgSrvSan, *righe);
    return true;
}

bool TF_Mansione_Esami_Scadenze_Singolo::riempiElenchi()
{
    core::TRL_Esame esami;
    core::TRL_Scadenza periodicita;
    return RiempiSpunte(ChLB_Esami, esami) && RiempiSpunte(ChLB_Periodicita, periodicita);
}

// For a new association this is where the lists are first filled. A slot has no caller to report
// to, so the result is dropped.
void TF_Mansione_Esami_Scadenze_Singolo::MLCB_MansioneChange() { (void)riempiElenchi(); }

void TF_Mansione_Esami_Scadenze_Singolo::ChLB_EsamiClickCheck(QListWidgetItem *voce) { unaSpunta(ChLB_Esami, voce); }

void TF_Mansione_Esami_Scadenze_Singolo::ChLB_PeriodicitaClickCheck(QListWidgetItem *voce)
{
    unaSpunta(ChLB_Periodicita, voce);
}

void TF_Mansione_Esami_Scadenze_Singolo::SB_AddManEsaScaClick()
{
    const QList<core::VoceElenco> esami = core::ElementiSpuntati(ChLB_Esami);
    const QList<core::VoceElenco> periodicita = core::ElementiSpuntati(ChLB_Periodicita);
    // The test must come before the front() calls below, which are undefined on an empty list.
    if (Mansione() == 0 || esami.isEmpty() || periodicita.isEmpty()) {
        core::MostraMessaggio(u"Selezionare 1 voce per Mansioni, 1 voce per Esami, 1 voce per Scadenze."_qs,
                              {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    // unaSpunta leaves at most one tick per list, so the first ticked element is the only one.
    const core::VoceElenco &esame = esami.front();
    // The medical visit itself has no visit kind.
    const int tipo = esame.testo == kVisitaMedica ? 0 : CodiceScelto(MLCB_VisMed);
    int riga = 0;
    // A single blank row is filled in place; otherwise a row is appended. One blank row gives riga
    // 0, one filled row gives 1, three rows give 3, and an empty grid gives 0 after the insert.
    if (ASG_PrgSrvSan->rowCount() != 1 || conDati(ASG_PrgSrvSan, 0)) {
        riga = ASG_PrgSrvSan->rowCount();
        ASG_PrgSrvSan->insertRow(riga);
    }
    ScriviRigaGriglia(ASG_PrgSrvSan, riga,
                      CelleEsame(esame.testo, esame.oggetto.toInt(), periodicita.front().testo,
                                 periodicita.front().oggetto.toInt(), tipo));
    // The input is reset for the next row; index -1 leaves no visit kind chosen, so the last one
    // does not carry over to the next exam.
    togliSpunte(ChLB_Esami);
    togliSpunte(ChLB_Periodicita);
    MLCB_VisMed->setCurrentIndex(-1);
}

void TF_Mansione_Esami_Scadenze_Singolo::SB_DelManEsaScaClick()
{
    const int riga = ASG_PrgSrvSan->currentRow();
    // currentRow is -1 when the grid has no current cell.
    if (riga < 0)
        return;
    // The last row is blanked instead of removed: the grid keeps one row, which Righe skips and
    // the next add fills again.
    if (ASG_PrgSrvSan->rowCount() > 1) {
        ASG_PrgSrvSan->removeRow(riga);
        return;
    }
    // takeItem gives the cell's ownership to the caller, so it is deleted here; for an empty cell
    // it returns null, and deleting that does nothing.
    for (int c = 0; c < ASG_PrgSrvSan->columnCount(); ++c)
        delete ASG_PrgSrvSan->takeItem(riga, c);
}

void TF_Mansione_Esami_Scadenze_Singolo::SB_AddEsameClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::Esame));
    core::TRL_Esame esami;
    // The list is filled again first, because the new exam has to be in it before it can be found
    // by its code.
    if (voce && RiempiSpunte(ChLB_Esami, esami))
        EvidenziaVoce(ChLB_Esami, voce->oggetto.toInt());
}

services::RigheProtocolloMansione TF_Mansione_Esami_Scadenze_Singolo::Righe() const
{
    services::RigheProtocolloMansione righe;
    // Codes are taken in column order: exam, periodicity, visit kind. Only column 0 is tested, so
    // code that fills a row must put an item in all three columns, as item() returns null for a
    // missing one.
    for (int r = 0; r < ASG_PrgSrvSan->rowCount(); ++r)
        if (conDati(ASG_PrgSrvSan, r))
            righe.esami.append({ASG_PrgSrvSan->item(r, 0)->data(Qt::UserRole).toInt(),
                                ASG_PrgSrvSan->item(r, 1)->data(Qt::UserRole).toInt(),
                                ASG_PrgSrvSan->item(r, 2)->data(Qt::UserRole).toInt()});
    return righe;
}

bool ModificaEsamiMansione(int &mansione, QWidget *parent)
{
    return ModificaRigheMansione<TF_Mansione_Esami_Scadenze_Singolo>(mansione, parent);
}

} // namespace vorkan::forms
