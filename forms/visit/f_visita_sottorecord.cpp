// The visit window's sub-record lists: the add, change and remove buttons beside each grid,
// the grids they rebuild and the risk check list. Everything here changes the lists in memory
// only; the visit's save writes them.

#include "core/base/notificatore.h"
#include "forms/registry/f_visitarischi.h"
#include "forms/visit/aspettogriglievisita.h"
#include "forms/visit/cellesottorecord.h"
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/dialoghisottorecordmultipli.h"
#include "forms/visit/dialoghisottorecordvoci.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "services/modellogriglia.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;
using namespace cellesottorecord;
using Lista = TF_Visita::ListaSottorecord;

namespace {

// What a list shows and says: its grid, its buttons (the check-list one only where the list
// has one) and its messages.
struct VoceSottorecord {
    Lista lista;
    // These are object names: the window finds the grid through findChild, so the text must equal
    // the name the widget was given.
    const char16_t *griglia;
    const char16_t *aggiungi, *modifica, *cancella, *multipla;
    const char16_t *nessunoModifica, *nessunoCancella, *domanda;
};

constexpr VoceSottorecord kVociSottorecord[] = {
    {Lista::Rischi, u"ASG_Rischi", u"SB_AddRischio", u"SB_EditRischio", u"SB_DelRischio", u"SB_GesRischi",
     u"Nessun rischio selezionato.", u"Nessun rischio selezionato.",
     u"Sei sicuro di voler cancellare il rischio selezionato?"},
    {Lista::Protezioni, u"ASG_Protezioni", u"SB_AddProtezione", u"SB_EditProtezione", u"SB_DelProtezione",
     u"SB_GesProtezioni", u"Nessuna protezione selezionata.", u"Nessuna protezione selezionata.",
     u"Sei sicuro di voler cancellare la protezione selezionata?"},
    {Lista::Cancerogeni, u"ASG_Cancerogeni", u"SB_AddCancerogeno", u"SB_EditCancerogeno", u"SB_DelCancerogeno", nullptr,
     u"Nessuna sostanza selezionata.", u"Nessuna sostanza selezionata.",
     u"Sei sicuro di voler cancellare la sostanza selezionata?"},
};

// A list without a row in the table gets the row of the risks, so the reference is valid in any
// case, but a new list needs its own row to show its own texts.
const VoceSottorecord &VoceDi(Lista lista)
{
    for (const VoceSottorecord &v : kVociSottorecord)
        if (v.lista == lista)
            return v;
    return kVociSottorecord[0];
}

QString TestoSottorecord(const char16_t *testo) { return QString::fromUtf16(testo); }

// The box layout holding the control, and its place there; nullptr when none does.
QBoxLayout *LayoutCheContiene(QWidget *w, int &indice)
{
    // Searches level by level, starting from the layout of the parent widget and going down into
    // nested layouts. The first entry can be null, when there is no parent or no layout, and is
    // skipped.
    QList<QLayout *> daVedere{w->parentWidget() ? w->parentWidget()->layout() : nullptr};
    while (!daVedere.isEmpty()) {
        QLayout *l = daVedere.takeFirst();
        if (!l)
            continue;
        // indexOf sees only direct members and gives -1 for the rest. indice is overwritten at
        // each box layout tried, so it means something only when the function returns a layout.
        if (auto *box = qobject_cast<QBoxLayout *>(l); box && (indice = box->indexOf(w)) >= 0)
            return box;
        // Layouts of other kinds, such as grids, are searched through as well, though they are not
        // returned themselves. Widgets in a layout are not entered.
        for (int i = 0; i < l->count(); ++i)
            if (QLayout *figlio = l->itemAt(i)->layout())
                daVedere << figlio;
    }
    return nullptr;
}

// The page's box layout, made when it has none.
QBoxLayout *LayoutDellaPaginaSottorecord(QWidget *pagina)
{
    if (auto *l = qobject_cast<QBoxLayout *>(pagina->layout()))
        return l;
    return new QVBoxLayout(pagina);
}


} // namespace

// ---------------------------------------------------------------- layout

void TF_Visita::creaListeSottorecord()
{
    // The grids the pages do not hold yet.
    struct NuovaGriglia {
        // Points at the ui member that receives the new grid, so the rest of the window can use it
        // as if the page had held it from the start.
        QTableWidget **griglia;
        QWidget *pagina;
        const char16_t *nome;
        QStringList colonne;
    };
    // This grid already stands on a page and is the anchor before which the two new ones are
    // placed; null when it is not found.
    auto *cancerogeni = findChild<QTableWidget *>(u"ASG_Cancerogeni"_qs);
    const NuovaGriglia nuove[] = {
        {&ui.ASG_Rischi,
         ui.TS_VisRischiProtezioni,
         u"ASG_Rischi",
         {u"Rischio"_qs, u"U.M.R."_qs, u"Val.R."_qs, u"U.M.T."_qs, u"Val.T."_qs, u"Note"_qs, u"Id.Pz."_qs,
          u"No Id."_qs}},
        {&ui.ASG_Protezioni, ui.TS_VisRischiProtezioni, u"ASG_Protezioni", {u"Protezione"_qs}},
    };
    // The anchor's place is searched again for each grid, which keeps the table's order. If the
    // carcinogens are at 2, the risks go to 2 and push them to 3, then the protections go to 3:
    // risks, protections, carcinogens.
    for (const NuovaGriglia &n : nuove) {
        *n.griglia = costruzionevisita::GrigliaSottorecord(n.pagina, TestoSottorecord(n.nome), n.colonne);
        (*n.griglia)->setMinimumHeight(90);
        int indice = -1;
        QBoxLayout *l = cancerogeni && n.pagina == ui.TS_VisRischiProtezioni ? LayoutCheContiene(cancerogeni, indice)
                                                                             : nullptr;
        // Without a usable anchor the grid goes to the end of the page's own layout.
        if (!l) {
            l = LayoutDellaPaginaSottorecord(n.pagina);
            indice = n.pagina == ui.TS_VisRischiProtezioni ? l->count() : 0;
        }
        l->insertWidget(indice, *n.griglia, 1);
    }
    // Above each grid its buttons.
    for (const VoceSottorecord &v : kVociSottorecord) {
        // Looked up by name only after the loop above, because two of the grids have just been
        // made there.
        auto *g = findChild<QTableWidget *>(TestoSottorecord(v.griglia));
        int indice = -1;
        QBoxLayout *l = g ? LayoutCheContiene(g, indice) : nullptr;
        // A grid that is missing, or not inside a box layout, gets neither buttons nor the double
        // click.
        if (!l)
            continue;
        QWidget *pagina = g->parentWidget();
        auto *riga = new QHBoxLayout;
        // The order here is the order of the buttons from left to right; a null name means the
        // list does not have that button.
        const std::pair<const char16_t *, QString> pulsanti[] = {{v.aggiungi, u"Nuovo"_qs},
                                                                 {v.modifica, u"Modifica"_qs},
                                                                 {v.cancella, u"Cancella"_qs},
                                                                 {v.multipla, u"Scelta multipla"_qs}};
        for (const auto &[nome, testo] : pulsanti) {
            if (!nome)
                continue;
            QToolButton *b = Pulsante(pagina, TestoSottorecord(nome), testo);
            riga->addWidget(b);
            const Lista lista = v.lista;
            // Compares pointers, not texts: nome was copied from one of the members of v, so
            // equality tells which button this is.
            if (nome == v.aggiungi)
                connect(b, &QToolButton::clicked, this, [this, lista] { AggiungiSottorecordClick(lista); });
            else if (nome == v.modifica)
                connect(b, &QToolButton::clicked, this, [this, lista] { ModificaSottorecordClick(lista); });
            else if (nome == v.cancella)
                connect(b, &QToolButton::clicked, this, [this, lista] { CancellaSottorecordClick(lista); });
            else if (lista == Lista::Rischi)
                connect(b, &QToolButton::clicked, this, &TF_Visita::SB_GesRischiClick);
            else
                connect(b, &QToolButton::clicked, this, &TF_Visita::SB_GesProtezioniClick);
        }
        riga->addStretch();
        // Inserted at the grid's own index, the buttons push it one place down and so stand right
        // above it: a grid at 3 moves to 4.
        l->insertLayout(indice, riga);
        const Lista lista = v.lista;
        if (ModificaConDoppioClic(g))
            connect(g, &QTableWidget::cellDoubleClicked, this, [this, lista] { ModificaSottorecordClick(lista); });
    }
}

// Searched by name on each call and null when the window has no such grid, so callers have to
// check the result.
QTableWidget *TF_Visita::GrigliaSottorecord(ListaSottorecord lista) const
{
    return findChild<QTableWidget *>(TestoSottorecord(VoceDi(lista).griglia));
}

// The casts are unchecked: record must be of the class that belongs to lista. On true the callers
// add the record or rebuild the grid.
bool TF_Visita::DialogoSottorecord(ListaSottorecord lista, core::TMyRecord &record, bool nuovo)
{
    switch (lista) {
    case Lista::Rischi:
        return ApriRischioVisita(static_cast<records::TR_Vis_Rischio &>(record), this);
    case Lista::Protezioni:
        return ApriProtezioneVisita(static_cast<records::TR_Vis_Protezione &>(record), this);
    case Lista::Cancerogeni:
        return ApriCancerogenoVisita(static_cast<records::TR_Vis_Cancerogeni &>(record), this);
    }
    return false;
}

// The dialog gets the window's own list, not a copy, and SB_GesRischiClick rebuilds the rows from
// it afterwards.
bool TF_Visita::SceltaRischiMultipli()
{
    return ApriRischiMultipliVisita(m_liste->Rischi(), m_codiceAzienda, m_codiceVisita, this);
}

// ---------------------------------------------------------------- the buttons

namespace {

// A new record of the list's class for the visit and company (state 1).
template<class R> std::unique_ptr<R> NuovoSottorecord(core::Database *db, int visita, int azienda)
{
    auto r = std::make_unique<R>(core::tstrInsert, db);
    r->SetCOD_VIS(visita);
    r->SetCOD_AZI(azienda);
    return r;
}

// The dialog on a new record; confirmed, the record joins the list.
template<class R, class L, class D> bool AggiungiAllaLista(L &lista, std::unique_ptr<R> record, D dialogo)
{
    // On cancel the unique_ptr destroys the record and the list stays as it was. On confirmation
    // the list takes ownership, so a record enters it only when already filled in.
    if (!dialogo(*record))
        return false;
    lista.Aggiungi(std::move(record));
    return true;
}

} // namespace

// The list is known only at run time and the record class at compile time, so the switch pairs the
// two. The new record carries the window's visit and company codes.
void TF_Visita::AggiungiSottorecordClick(ListaSottorecord lista)
{
    // Captures by reference, which holds because the dialog runs and ends within this call.
    const auto dialogo = [&](core::TMyRecord &r) { return DialogoSottorecord(lista, r, true); };
    core::Database *db = m_db;
    const int v = m_codiceVisita;
    const int a = m_codiceAzienda;
    bool aggiunto = false;
    switch (lista) {
    case Lista::Rischi:
        aggiunto = AggiungiAllaLista(m_liste->Rischi(), NuovoSottorecord<records::TR_Vis_Rischio>(db, v, a), dialogo);
        break;
    case Lista::Protezioni:
        aggiunto = AggiungiAllaLista(m_liste->Protezioni(), NuovoSottorecord<records::TR_Vis_Protezione>(db, v, a),
                                     dialogo);
        break;
    case Lista::Cancerogeni:
        aggiunto = AggiungiAllaLista(m_liste->Cancerogeni(), NuovoSottorecord<records::TR_Vis_Cancerogeni>(db, v, a),
                                     dialogo);
        break;
    }
    if (aggiunto)
        AggiornaGrigliaSottorecord(lista);
}

// Finds the record by the code kept in the first cell, not by the row number, because the grids
// are sorted by description and the lists are not. With "Rumore" (7) and "Calore" (3) in the list,
// row 0 shows code 3, the list's second record. The search also moves the list's cursor, which the
// removal relies on.
core::TMyRecord *TF_Visita::RecordDellaRiga(ListaSottorecord lista, int riga, bool modifica)
{
    const QTableWidget *g = GrigliaSottorecord(lista);
    // currentRow is -1 when nothing is selected, so this also covers a click without a selection.
    if (!g || riga < 0 || riga >= g->rowCount())
        return nullptr;
    const int v = m_codiceVisita;
    const int a = m_codiceAzienda;
    // Generic because the filters are three different classes sharing these two setters.
    // NuovoSottorecord writes the same two codes, which lets rows not yet saved be found as well.
    const auto chiave = [&](auto &filtro) {
        filtro.SetCOD_VIS(v);
        filtro.SetCOD_AZI(a);
    };
    const int codice = CodiceCella(g, riga, 0);
    switch (lista) {
    case Lista::Rischi: {
        // A code of 0 or less belongs to no record, as in a row without an entry, so nothing is
        // searched.
        if (codice <= 0)
            return nullptr;
        core::TFiltroVisitaRischio f;
        chiave(f);
        f.SetCOD_RIS(codice);
        return m_liste->Rischi().Trova(f);
    }
    case Lista::Protezioni: {
        if (codice <= 0)
            return nullptr;
        core::TFiltroVisitaProtezione f;
        chiave(f);
        f.SetCOD_PRO(codice);
        return m_liste->Protezioni().Trova(f);
    }
    case Lista::Cancerogeni: {
        if (codice <= 0)
            return nullptr;
        core::TFiltroVisitaCancerogeni f;
        chiave(f);
        f.SetCOD_SOS(codice);
        return m_liste->Cancerogeni().Trova(f);
    }
    }
    return nullptr;
}

core::TMyRecordList &TF_Visita::ListaDi(ListaSottorecord lista)
{
    switch (lista) {
    case Lista::Rischi:
        return m_liste->Rischi();
    case Lista::Protezioni:
        return m_liste->Protezioni();
    case Lista::Cancerogeni:
        // Leaves the switch for the return below, so the function ends with a valid reference on
        // every path.
        break;
    }
    return m_liste->Cancerogeni();
}

// Serves both the change button and the double click on the grid.
void TF_Visita::ModificaSottorecordClick(ListaSottorecord lista)
{
    const QTableWidget *g = GrigliaSottorecord(lista);
    core::TMyRecord *record = g ? RecordDellaRiga(lista, g->currentRow(), true) : nullptr;
    if (!record) {
        core::Informa(TestoSottorecord(VoceDi(lista).nessunoModifica));
        return;
    }
    record->SetStato(core::tstrUpdate);
    // The dialog works on the list's own record, so after a confirmation the change is already in
    // the list and only the grid has to be rebuilt.
    if (DialogoSottorecord(lista, *record, false))
        AggiornaGrigliaSottorecord(lista);
}

void TF_Visita::CancellaSottorecordClick(ListaSottorecord lista)
{
    QTableWidget *g = GrigliaSottorecord(lista);
    const int riga = g ? g->currentRow() : -1;
    // The row must show a record before anything is asked; the search runs again after the
    // question, on the list as it is then.
    if (!RecordDellaRiga(lista, riga, false)) {
        core::Informa(TestoSottorecord(VoceDi(lista).nessunoCancella));
        return;
    }
    // Only an explicit yes goes on; any other answer leaves the list untouched.
    if (core::MostraMessaggio(TestoSottorecord(VoceDi(lista).domanda), {core::mbNo, core::mbSi},
                              core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    // The risks are removed by the code read from the row, the other lists through the cursor that
    // the second search has just set, so nothing may move that cursor before the removal.
    if (lista == Lista::Rischi) {
        RimuoviRischioVisita(CodiceCella(g, riga, 0));
    } else if (RecordDellaRiga(lista, riga, false)) {
        // Trova left the cursor on the record.
        ListaDi(lista).EliminaCorrente();
    }
    AggiornaGrigliaSottorecord(lista);
}

// Does nothing if the list has no such risk. EliminaCorrente works on the record Trova stopped at,
// so the two calls belong together.
void TF_Visita::RimuoviRischioVisita(int rischio)
{
    core::TFiltroVisitaRischio f;
    f.SetCOD_VIS(m_codiceVisita);
    f.SetCOD_AZI(m_codiceAzienda);
    f.SetCOD_RIS(rischio);
    if (m_liste->Rischi().Trova(f))
        m_liste->Rischi().EliminaCorrente();
}

// Replaces the risks through the check list, which knows only which risks are ticked. The warning
// comes first because confirming loses the details entered row by row.
void TF_Visita::SB_GesRischiClick()
{
    // Judged from the grid: a missing first cell or an empty text means there is nothing to lose,
    // and the question is skipped.
    const QTableWidgetItem *primo = ui.ASG_Rischi->item(0, 0);
    if (primo && !primo->text().isEmpty()
        && core::MostraMessaggio(
               u"ATTENZIONE!!! Sono già impostati dei rischi, continuando in questa modalità verrano persi tutti i "
               u"valori e le temporalità.\r\nIn questo caso è preferibile utilizzare i bottoni NUOVO, MODIFICA, "
               u"CANCELLA per lavorare su un rischio alla volta.\r\nVuoi continuare lo stesso in questa modalità "
               u"multipla perderendo i dati dei valori e delle temporaneità?"_qs,
               {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
            != core::mbSi)
        return;
    // On cancel the method ends before the rows are replaced.
    if (!SceltaRischiMultipli())
        return;
    // Every ticked risk is a new row with its code alone: values, times, notes and fitness
    // marks of the earlier rows are not kept.
    records::TRL_Vis_Rischio &rischi = m_liste->Rischi();
    // The old rows are taken out and owned by this vector until the method ends, so their codes
    // can still be read while the list is filled again.
    std::vector<std::unique_ptr<core::ElementoLista>> righe = rischi.Rilascia();
    for (const auto &r : righe) {
        auto nuovo = NuovoSottorecord<records::TR_Vis_Rischio>(m_db, m_codiceVisita, m_codiceAzienda);
        nuovo->SetCOD_RIS(static_cast<const records::TR_Vis_Rischio *>(r.get())->GetCOD_RIS());
        rischi.Aggiungi(std::move(nuovo));
    }
    AggiornaGrigliaRischi();
}

// Unlike the risks, no question comes first and no rows are rebuilt here; the rows stay as the
// dialog leaves them.
void TF_Visita::SB_GesProtezioniClick()
{
    if (ApriProtezioniMultipleVisita(m_liste->Protezioni(), m_codiceAzienda, m_codiceVisita, this))
        AggiornaGrigliaProtezioni();
}

// ---------------------------------------------------------------- grids

void TF_Visita::AggiornaGrigliaSottorecord(ListaSottorecord lista)
{
    switch (lista) {
    case Lista::Rischi:
        AggiornaGrigliaRischi();
        break;
    case Lista::Protezioni:
        AggiornaGrigliaProtezioni();
        break;
    case Lista::Cancerogeni:
        AggiornaGrigliaCancerogeni();
        break;
    }
}

// Rebuilds the whole grid from the list in memory, so it also shows rows that have not been saved
// yet.
void TF_Visita::riempiGrigliaRischi()
{
    QTableWidget *g = ui.ASG_Rischi;
    records::TRL_Vis_Rischio &lista = m_liste->Rischi();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Rischio *r = lista.Elemento(i);
        // The code goes into the cell together with the description, and RecordDellaRiga reads it
        // back from this column to find the record. A risk written without it could not be changed
        // or removed.
        CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetRischio()), r->GetCOD_RIS());
        CellaSottorecord(g, i, 1, DescrizioneVoce(r->GetUnitaMisuraRischio()), r->GetUMI_RIS());
        CellaSottorecord(g, i, 2, r->GetVAL_RIS());
        CellaSottorecord(g, i, 3, DescrizioneVoce(r->GetUnitaMisuraTempo()), r->GetUMI_TEM());
        // A time of 0 is shown as an empty cell: 8 gives "8", 0 gives nothing.
        CellaSottorecord(g, i, 4, r->GetVAL_TEM() ? QString::number(r->GetVAL_TEM()) : QString());
        CellaSottorecord(g, i, 5, r->GetNOT_RIS());
        CellaSottorecord(g, i, 6, r->GetIDO_PRZ() ? u"X"_qs : QString());
        CellaSottorecord(g, i, 7, r->GetNON_IDO() ? u"X"_qs : QString());
    }
    // Sorted only after the loop, which addresses the rows by list position; sorting earlier would
    // put later cells in the wrong rows. From here on a row number no longer tells the place in
    // the list.
    if (lista.Conta() > 1)
        g->sortItems(0, Qt::AscendingOrder);
    // Comes last, when the rows are in their final places.
    ColoraGrigliaVisita(g);
}

void TF_Visita::AggiornaGrigliaProtezioni()
{
    QTableWidget *g = ui.ASG_Protezioni;
    records::TRL_Vis_Protezione &lista = m_liste->Protezioni();
    SvuotaGrigliaSottorecord(g, lista.Conta());
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Vis_Protezione *r = lista.Elemento(i);
        // Here too the code is stored with the text, as the row's only link to its record once the
        // grid is sorted.
        CellaSottorecord(g, i, 0, DescrizioneVoce(r->GetMezzoProtezione()), r->GetCOD_PRO());
    }
    if (lista.Conta() > 1)
        g->sortItems(0, Qt::AscendingOrder);
    ColoraGrigliaVisita(g);
}

// This grid belongs to its section of the medical visit page, which redraws it by itself, so no
// list is passed.
void TF_Visita::AggiornaGrigliaProgrammaSorveglianza() { ui.VisitaMedica->ProgrammaSorveglianza()->Mostra(); }

} // namespace vorkan::forms
