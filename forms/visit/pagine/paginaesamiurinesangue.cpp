/*
 * Shows the visit's blood and urine exams in a four-column grid and turns the grid back into
 * records for the save. Between Mostra and Memorizza the grid itself holds the data: the exam's
 * code travels in the user data of the name cell, the rest as cell text. Memorizza returns new
 * records and leaves the visit's list alone, so storing them is up to the caller. The buttons lead
 * to the document methods, which work through the callbacks given to Prepara.
 */
#include "forms/visit/pagine/paginaesamiurinesangue.h"

#include "core/base/conversioni_sicure.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_esaus.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

using namespace costruzionevisita;
using cellesottorecord::TestoCella;

PaginaEsamiUrineSangue::PaginaEsamiUrineSangue(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_EsamiUrineSangue"_qs);
    auto *v = new QVBoxLayout(this);
    ASG_Esaus = Crea<QTableWidget>(this, u"ASG_Esaus"_qs);
    ASG_Esaus->setColumnCount(4);
    ASG_Esaus->setHorizontalHeaderLabels({u"N."_qs, u"Esame"_qs, u"Risultato"_qs, u"Note"_qs});
    ASG_Esaus->horizontalHeader()->setStretchLastSection(true);
    ASG_Esaus->verticalHeader()->hide();
    v->addWidget(ASG_Esaus, 1);
    auto *laboratorio = new QHBoxLayout;
    PSB_FdLSantaLivora = Pulsante(this, u"PSB_FdLSantaLivora"_qs, u"Foglio di lavoro"_qs);
    PSB_GeneraRefertoSantaLivora = Pulsante(this, u"PSB_GeneraRefertoSantaLivora"_qs, u"Referto"_qs);
    PSB_ServiceAltriEsami = Pulsante(this, u"PSB_ServiceAltriEsami"_qs, u"&Service/Altri Esami"_qs);
    for (QToolButton *b : {PSB_FdLSantaLivora, PSB_GeneraRefertoSantaLivora, PSB_ServiceAltriEsami})
        laboratorio->addWidget(b);
    laboratorio->addStretch();
    v->addLayout(laboratorio);
    connect(PSB_FdLSantaLivora, &QToolButton::clicked, this, [this] { (void)GeneraDocumenti(false); });
    connect(PSB_ServiceAltriEsami, &QToolButton::clicked, this, [this] { (void)GeneraDocumenti(true); });
    connect(PSB_GeneraRefertoSantaLivora, &QToolButton::clicked, this, [this] { (void)GeneraReferto(true); });
}

void PaginaEsamiUrineSangue::Prepara(bool laboratorio, bool referto, bool documenti, ContestoLaboratorio contesto)
{
    // Until these callbacks are set the document methods find no visit and return an empty string.
    m_laboratorio = std::move(contesto);
    PreparaGrigliaVisita(ASG_Esaus);
    for (QToolButton *b : {PSB_GeneraRefertoSantaLivora, PSB_FdLSantaLivora, PSB_ServiceAltriEsami})
        b->setVisible(laboratorio);
    PSB_GeneraRefertoSantaLivora->setEnabled(referto);
    for (QToolButton *b : {PSB_FdLSantaLivora, PSB_ServiceAltriEsami})
        b->setEnabled(documenti);
    // Filling the grid changes its cells just as typing does; m_mostrando keeps Mostra's own
    // changes from being signalled as the user's.
    cellesottorecord::SeguiGriglia(ASG_Esaus, this, [this] {
        if (!m_mostrando)
            emit Modificata();
    });
}

void PaginaEsamiUrineSangue::Mostra(const ListeVisita &liste)
{
    m_mostrando = true;
    QTableWidget *g = ASG_Esaus;
    // Needed for a visit without exams: its single row gets no new items below and would otherwise
    // still show the first exam of the previous visit.
    g->clearContents();
    records::TRL_Vis_Esaus &esami = liste.EsamiUrineSangue();
    std::vector<records::TR_Vis_Esaus *> righe;
    for (int i = 0; i < esami.Conta(); ++i)
        righe.push_back(esami.Elemento(i));
    // Only the pointers are sorted, so the visit's list keeps its own order; exams with equal PROG
    // stay in list order.
    std::stable_sort(righe.begin(), righe.end(), [](const records::TR_Vis_Esaus *a, const records::TR_Vis_Esaus *b) {
        return a->GetPROG() < b->GetPROG();
    });
    g->setRowCount(std::max<int>(1, int(righe.size())));
    for (int r = 0; r < int(righe.size()); ++r) {
        records::TR_Vis_Esaus *e = righe[size_t(r)];
        g->setItem(r, 0, new QTableWidgetItem(QString::number(e->GetPROG())));
        core::TR_Esami_UrineSangue *voce = e->GetEsame();
        auto *esame = new QTableWidgetItem(voce ? voce->GetDESCRIZ() : QString());
        // The code is stored even when the exam has no entry to name it, so a row with a blank
        // name still goes back with its code.
        esame->setData(Qt::UserRole, e->GetCOD_ESAUS());
        g->setItem(r, 1, esame);
        g->setItem(r, 2, new QTableWidgetItem(e->GetRISULTATO()));
        g->setItem(r, 3, new QTableWidgetItem(e->GetNOTE()));
    }
    m_mostrando = false;
}

std::vector<std::unique_ptr<records::TR_Vis_Esaus>> PaginaEsamiUrineSangue::Memorizza(core::Database *db) const
{
    std::vector<std::unique_ptr<records::TR_Vis_Esaus>> esami;
    const QTableWidget *g = ASG_Esaus;
    for (int r = 0; r < g->rowCount(); ++r) {
        const QTableWidgetItem *esame = g->item(r, 1);
        const int codice = esame ? esame->data(Qt::UserRole).toInt() : 0;
        // A row is dropped only when code, result and notes are all missing; its number alone does
        // not keep it. A row with code 12 and nothing typed is kept, and so is one with code 0 and
        // a note.
        if (codice == 0 && TestoCella(g, r, 2).isEmpty() && TestoCella(g, r, 3).isEmpty())
            continue;
        // Each record is created in the insert state, also for an exam that Mostra took from the
        // visit's list.
        auto e = std::make_unique<records::TR_Vis_Esaus>(core::tstrInsert, db);
        e->SetPROG(core::ConvertiStringaIntero(TestoCella(g, r, 0)));
        e->SetCOD_ESAUS(codice);
        e->SetRISULTATO(TestoCella(g, r, 2));
        e->SetNOTE(TestoCella(g, r, 3));
        esami.push_back(std::move(e));
    }
    return esami;
}

} // namespace vorkan::forms
