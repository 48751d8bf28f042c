/*
 * Builds seven group boxes from one table and runs the same add, change and remove code for each,
 * with the kind number as the only difference. The kind picks both the grid and the list, at index
 * kind minus 1, while the table's order decides the place on screen. Mostra copies the lists into
 * the grids and leaves name and active flag as user data; selezionata uses them to find the record
 * again. Changes are made in the window's lists and announced with ListeModificate before the
 * grids are redrawn.
 */
#include "forms/registry/fr_aziendapersone.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda_persone.h"
#include "records/company/persone.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// One group of the persons tab.
struct GruppoPersone {
    // From 1 to 7 and used once in the table: it indexes m_griglie and m_persone at tipo - 1, so a
    // value outside the range makes at() throw and a repeated one would replace another group's
    // grid.
    int tipo;
    const char16_t *titolo;
    const char16_t *griglia;
    const char16_t *pulsanti; // the buttons' names after SB_Add, SB_Edit and SB_Del
    // Three or four headings, the first for the name and the last for the active flag. Mostra
    // derives from their number whether the second date is shown.
    QStringList colonne;
};

// The order here is the order on screen and is independent of the kinds: kind 7 comes second, kind
// 2 fourth. The table is built at the first call and then shared, so the returned reference stays
// valid.
const QList<GruppoPersone> &GruppiPersone()
{
    static const QList<GruppoPersone> gruppi{
        {1, u"Resp. Servizio Prevenzione e Protezione (RSPP)", u"ASG_RespPrevProt", u"RespPrevProt",
         {u"Nominativo"_qs, u"Data formazione"_qs, u"Attivo"_qs}},
        {7, u"Resp. per la Sicurezza dei Lavoratori (RSL)", u"ASG_RespSicLav", u"RespSicLav",
         {u"Nominativo"_qs, u"Data nomina"_qs, u"Data formazione"_qs, u"Attivo"_qs}},
        {6, u"Decreto Ministeriale 388/2003 - Primo Soccorso Aziendale", u"ASG_ProntoSoccorso", u"ProSoc",
         {u"Nominativo"_qs, u"Data formaz."_qs, u"Data agg.to"_qs, u"Attivo"_qs}},
        {2, u"Decreto Presidente della Repubblica 37/1998 - Antincendio", u"ASG_Antincendio", u"Antincendio",
         {u"Nominativo"_qs, u"Data formaz."_qs, u"Data agg.to"_qs, u"Attivo"_qs}},
        {3, u"Rilevazione Rischi", u"ASG_RilRischi", u"RilRischi",
         {u"Nominativo"_qs, u"Data rilevazione"_qs, u"Attivo"_qs}},
        {4, u"Rilevazione Rumore", u"ASG_RilRumore", u"RilRumore",
         {u"Nominativo"_qs, u"Data rilevazione"_qs, u"Attivo"_qs}},
        {5, u"Rilevazione Vibrazioni", u"ASG_RilVibrazioni", u"RilVibrazioni",
         {u"Nominativo"_qs, u"Data rilevazione"_qs, u"Attivo"_qs}},
    };
    return gruppi;
}

QToolButton *pulsanteRapido(QWidget *parent, const QString &nome, const QString &testo,
                            const QString &suggerimento = {})
{
    QToolButton *b = core::CreaPulsanteRapido(parent, nome, testo);
    b->setToolTip(suggerimento);
    return b;
}

} // namespace

TFR_AziendaPersone::TFR_AziendaPersone(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_Persone"_qs);
    auto *layout = new QGridLayout(this);
    int posizione = 0;
    for (const GruppoPersone &g : GruppiPersone()) {
        auto *box = new core::TML_GroupBox(QString::fromUtf16(g.titolo), this);
        QTableWidget *griglia = CreaGrigliaElenco(box, QString::fromUtf16(g.griglia), g.colonne);
        // Stored by kind and not by position, because griglia(tipo) looks it up that way: kind 7
        // goes to index 6 although it is the second box.
        m_griglie.at(size_t(g.tipo - 1)) = griglia;
        const QString suffisso = QString::fromUtf16(g.pulsanti);
        // The spelling of the vibration survey's edit button is the form's own.
        const QString nomeModifica = g.tipo == 5 ? u"SB_EditRilVibrazoini"_qs : u"SB_Edit"_qs + suffisso;
        QToolButton *piu = pulsanteRapido(box, u"SB_Add"_qs + suffisso, u"+"_qs);
        QToolButton *cambia = pulsanteRapido(box, nomeModifica, u"..."_qs);
        QToolButton *meno = pulsanteRapido(box, u"SB_Del"_qs + suffisso, u"-"_qs);
        auto *colonna = new QVBoxLayout;
        colonna->addWidget(piu);
        colonna->addWidget(cambia);
        colonna->addWidget(meno);
        colonna->addStretch();
        auto *riga = new QHBoxLayout(box);
        riga->addWidget(griglia, 1);
        riga->addLayout(colonna);
        // Two boxes per row: position 3 lands in row 1, column 1, and the seventh box, position 6,
        // stands in row 3, column 0.
        layout->addWidget(box, posizione / 2, posizione % 2);
        ++posizione;
        // Each lambda takes its own copy of the kind, so one set of handlers serves the seven
        // groups.
        const int tipo = g.tipo;
        connect(piu, &QToolButton::clicked, this, [this, tipo] { aggiungi(tipo); });
        connect(cambia, &QToolButton::clicked, this, [this, tipo] { modifica(tipo); });
        connect(meno, &QToolButton::clicked, this, [this, tipo] { elimina(tipo); });
    }
}

// The array of pointers is copied but the lists are not, so they must outlive their use here. All
// seven entries have to be set, as Mostra reads each of them.
void TFR_AziendaPersone::Imposta(const std::array<records::TRL_Azi_Persone *, 7> &persone, core::Database *db)
{
    m_persone = persone;
    m_db = db;
    Mostra();
}

void TFR_AziendaPersone::Mostra()
{
    // The first entry stands for the whole array: before Imposta all seven are null, afterwards
    // all are expected to be set.
    if (!m_persone.front())
        return;
    for (const GruppoPersone &g : GruppiPersone()) {
        QTableWidget *griglia = this->griglia(g.tipo);
        const records::TRL_Azi_Persone &lista = persone(g.tipo);
        griglia->setRowCount(lista.Conta());
        // The active flag is in the last column, at index 2 or 3 depending on the group.
        const int ultima = int(g.colonne.size()) - 1;
        for (int r = 0; r < lista.Conta(); ++r) {
            const records::TR_Azi_Persone *p = lista.Elemento(r);
            ScriviCella(griglia, r, 0, p->GetNOME());
            griglia->item(r, 0)->setData(Qt::UserRole, p->GetNOME());
            ScriviCella(griglia, r, 1, TestoData(p->GetDT_INIT()));
            // Only groups with four headings show the second date. The same two fields serve
            // different headings: for kind 7 they appear as appointment and training, for kinds 2
            // and 6 as training and update.
            if (ultima == 3)
                ScriviCella(griglia, r, 2, TestoData(p->GetDT_AGGTO()));
            ScriviCella(griglia, r, ultima, p->GetATTIVO() ? u"Sì"_qs : u"No"_qs);
            griglia->item(r, ultima)->setData(Qt::UserRole, p->GetATTIVO());
        }
    }
}

records::TR_Azi_Persone *TFR_AziendaPersone::selezionata(int tipo)
{
    QTableWidget *griglia = this->griglia(tipo);
    const int riga = griglia->currentRow();
    // A grid without a current row falls through to the message at the end. This also covers the
    // time before Imposta, when the grids are empty and the lists must not be read.
    if (riga >= 0 && griglia->item(riga, 0)) {
        const QString nome = griglia->item(riga, 0)->data(Qt::UserRole).toString();
        const QTableWidgetItem *cella = griglia->item(riga, griglia->columnCount() - 1);
        const bool attivo = cella && cella->data(Qt::UserRole).toBool();
        const records::TRL_Azi_Persone &lista = persone(tipo);
        for (int i = 0; i < lista.Conta(); ++i) {
            records::TR_Azi_Persone *p = lista.Elemento(i);
            // The active flag is part of the key, so a name listed once as active and once as not
            // leads to the entry of the selected row.
            if (p->GetTIP_PRS() == tipo && p->GetNOME() == nome && p->GetATTIVO() == attivo)
                return p;
        }
    }
    core::Informa(u"Non è stato trovato nessun nominativo in memoria"_qs);
    return nullptr;
}

void TFR_AziendaPersone::aggiungi(int tipo)
{
    // The kind is fixed when the record is created, and selezionata later compares it. If the
    // dialog is cancelled the unique_ptr destroys the record and no list changes.
    auto persona = std::make_unique<records::TR_Azi_Persone>(core::tstrInsert, tipo, m_db);
    persona->SetCOD_AZI(m_azienda);
    if (!ApriPersonaAzienda(*persona, this))
        return;
    persone(tipo).Aggiungi(std::move(persona));
    emit ListeModificate();
    Mostra();
}

void TFR_AziendaPersone::modifica(int tipo)
{
    records::TR_Azi_Persone *persona = selezionata(tipo);
    // The dialog edits the list's own record, so a cancel needs no redraw and an accepted change
    // no copying back.
    if (persona && ApriPersonaAzienda(*persona, this)) {
        emit ListeModificate();
        Mostra();
    }
}

void TFR_AziendaPersone::elimina(int tipo)
{
    if (!core::Chiedi(u"Sei sicuro di voler cancellare la persona correntemente selezionata?"_qs))
        return;
    records::TR_Azi_Persone *persona = selezionata(tipo);
    if (!persona)
        return;
    // The pointer may no longer be valid once the list has let go of the person, so it is not used
    // below.
    TogliDallaLista(persone(tipo), persona);
    emit ListeModificate();
    Mostra();
}

} // namespace vorkan::forms
