/*
 * Copies the visible entries of one kind of code table into a combo or list widget, and selects a
 * stored code in such a combo. The public fill functions pick a Forma and share one loader, which
 * empties the control, checks the kind, queries the list and then adds the items. Selecting a code
 * may query the same list object again, so rows read from it earlier should not be relied on
 * afterwards.
 */
#include "core/codes/widgets/caricacomponente.h"

#include "core/codes/tabelle.h"

#include <QComboBox>
#include <QListWidget>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace vorkan::core {

namespace {

enum class Forma { Combo, ListBox, CheckList, ListView };

// The kinds whose entries fill the controls of the windows, as runs of consecutive kinds.
using T = TipoTabella;
// Both ends belong to a run, and membership follows the numeric order of TipoTabella: an
// enumerator placed inside a run becomes loadable without any change here. A single kind is a run
// with equal ends.
constexpr std::pair<TipoTabella, TipoTabella> kTipiCaricabili[] = {
    {T::Aborti, T::AlvoRegolare},
    {T::AttivitaFisica, T::Caffe},
    {T::CondizioniGenerali, T::Esame},
    {T::Fumatore, T::MezzoProtezione},
    {T::Parto, T::Scadenza},
    {T::ServizioAzienda, T::Sesso},
    {T::Sonno, T::SviluppoPsicofisico},
    {T::TipoLavoro, T::TipoDocumento},
    {T::UnitaMisuraRischi, T::Vaccinazione},
    {T::MansioneDroghe, T::MansioneDroghe},
    {T::EsamiUrineSangue, T::EsamiUrineSangue},
};

bool caricabile(int tipo)
{
    return std::any_of(std::begin(kTipiCaricabili), std::end(kTipiCaricabili),
                       [tipo](const auto &r) { return tipo >= int(r.first) && tipo <= int(r.second); });
}

struct Voce {
    QString testo;
    int codice;
};

Esito carica(TRL_Tabelle &lista, QWidget *controllo, Forma forma, const std::optional<QStringList> &marcati)
{
    auto *combo = qobject_cast<QComboBox *>(controllo);
    auto *elenco = qobject_cast<QListWidget *>(controllo);
    // The control is emptied before the kind check and the query, so a failure in either leaves no
    // stale entries on show. A null control fails both casts and ends in the error branch with an
    // empty name.
    if (combo)
        combo->clear();
    else if (elenco)
        elenco->clear();
    else
        return Esito::fallito(u"Il tipo di Componente "_qs + (controllo ? controllo->objectName() : QString())
                              + u" non è stato gestito nella classe base TR_Tabelle nel metodo di Caricameno."_qs);
    const int tipo = lista.GetTipoTabella();
    if (!caricabile(tipo))
        return Esito::fallito(u"Il tipo di Tabella "_qs + NomeTipoTabella(tipo)
                              + u" non è stato gestito nella classe base TR_Tabelle nel metodo CaricaCombo."_qs);

    TFiltroTabelle visibili;
    visibili.SetVISIBILE(1);
    std::vector<Voce> voci;
    // A load that returns false without an error text counts as an empty table: the control stays
    // empty and the result is success.
    if (lista.Carica(visibili, false, u"DESCRIZ"_qs)) {
        for (int i = 0; i < lista.Conta(); ++i) {
            const TR_Tabelle *r = lista.Elemento(i);
            const QString d = r->GetDESCRIZ();
            // Only a combo keeps the entry of code 0 without a description.
            if (d.isEmpty() && (forma != Forma::Combo || r->GetCODICE() != 0))
                continue;
            // A mark must equal the whole description, letter case aside. The list forms ignore
            // marks.
            const bool marcato = forma == Forma::Combo && marcati && marcati->contains(d, Qt::CaseInsensitive);
            voci.push_back({marcato ? u"(*) "_qs + d : d, r->GetCODICE()});
        }
    } else if (!lista.GetUltimoErrore().isEmpty()) {
        return Esito::fallito(u"Impossibile leggere la tabella "_qs + NomeTipoTabella(tipo) + u'.',
                              lista.GetUltimoErrore());
    }
    // A sorted combo: "(*) " comes before letters and digits.
    if (combo && marcati) {
        // With "saldatore" marked, "(*) Saldatore" moves ahead of "Autista". Entries that differ
        // only in letter case keep their loaded order.
        std::stable_sort(voci.begin(), voci.end(), [](const Voce &a, const Voce &b) {
            return a.testo.compare(b.testo, Qt::CaseInsensitive) < 0;
        });
    }

    if (combo) {
        for (const Voce &v : voci)
            combo->addItem(v.testo, v.codice);
        return Esito::riuscito();
    }
    for (const Voce &v : voci) {
        auto *item = new QListWidgetItem(v.testo, elenco);
        item->setData(Qt::UserRole, v.codice);
        if (forma == Forma::CheckList) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        } else {
            // A QListWidgetItem is user-checkable by default, so the flag has to be taken away
            // here.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    return Esito::riuscito();
}

} // namespace

Esito CaricaComponente(TRL_Tabelle &lista, QWidget *controllo, const std::optional<QStringList> &testiMarcati)
{
    const Forma forma = qobject_cast<QComboBox *>(controllo) ? Forma::Combo : Forma::ListBox;
    return carica(lista, controllo, forma, testiMarcati);
}

Esito CaricaCheckListBox(TRL_Tabelle &lista, QListWidget *box)
{
    return carica(lista, box, Forma::CheckList, std::nullopt);
}

Esito CaricaListView(TRL_Tabelle &lista, QListWidget *vista)
{
    return carica(lista, vista, Forma::ListView, std::nullopt);
}

Esito SelezionaCodice(QComboBox *combo, TRL_Tabelle &lista, int codice)
{
    int indice = combo->findData(codice, Qt::UserRole);
    if (indice < 0 && codice != 0) {
        // The filter holds the code alone, without VISIBILE, so hidden entries are found too.
        TFiltroTabelle filtro;
        filtro.SetCODICE(codice);
        if (lista.Carica(filtro, true, {})) {
            combo->addItem(lista.Elemento(0)->GetDESCRIZ(), codice);
            indice = combo->count() - 1;
        } else if (!lista.GetUltimoErrore().isEmpty()) {
            combo->setCurrentIndex(-1);
            return Esito::fallito(u"Impossibile leggere la tabella "_qs + NomeTipoTabella(lista.GetTipoTabella())
                                      + u'.',
                                  lista.GetUltimoErrore());
        }
    }
    // The index is still -1 for a code without a row, or for code 0 when the combo lacks it, and
    // that clears the selection.
    combo->setCurrentIndex(indice);
    return Esito::riuscito();
}

} // namespace vorkan::core
