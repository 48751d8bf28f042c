/*
 * Fills, reads and extends the combos and check lists of small dialogs from code tables or from
 * fixed code ranges. Table reads pass through riuscito, which shows the failure, so a caller that
 * gets false only has to stop. An entry's code travels as the item's data, and 0 stands for no
 * choice. AggiungiVoce chains the others: editor, refill, then selection of the new code.
 */
#include "forms/registry/voci.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/dialogobase.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/icone.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/dialogoconferma.h"

#include <QComboBox>
#include <QDialog>
#include <QListWidget>
#include <QToolButton>

namespace vorkan::forms {

namespace {

bool riuscito(const core::Esito &e)
{
    if (!e.ok)
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
    return e.ok;
}

// Codes run from 1 to ultimo inclusive after the empty entry, so ultimo 3 gives four entries whose
// positions equal their codes, 0 to 3.
QList<core::VoceElenco> vociCodici(int ultimo, QString (*descrizione)(int))
{
    QList<core::VoceElenco> voci{{QString(), 0}};
    for (int codice = 1; codice <= ultimo; ++codice)
        voci.append({descrizione(codice), codice});
    return voci;
}

} // namespace

core::TML_ComboBox *CreaElenco(QWidget *parent, const QString &nome, int larghezza)
{
    auto *c = new core::TML_ComboBox(parent);
    c->setObjectName(nome);
    if (larghezza > 0)
        c->setMinimumWidth(larghezza);
    return c;
}

QToolButton *CreaPulsanteNuovaVoce(QWidget *parent, const QString &nome, const QString &suggerimento)
{
    QToolButton *b = core::CreaPulsanteRapido(parent, nome, {}, core::IconaAggiungi());
    b->setToolTip(suggerimento);
    return b;
}

bool RiempiVoci(QComboBox *combo, core::TRL_Tabelle &lista)
{
    const bool ok = riuscito(core::CaricaComponente(lista, combo));
    // Runs after a failed load too, so the combo never keeps a selection from before the call.
    combo->setCurrentIndex(-1);
    return ok;
}

bool RiempiSpunte(QListWidget *elenco, core::TRL_Tabelle &lista)
{
    const QSignalBlocker blocco(elenco);
    return riuscito(core::CaricaCheckListBox(lista, elenco));
}

void EvidenziaVoce(QListWidget *elenco, int codice)
{
    // The scan doesn't stop at a match: with duplicate codes the last one becomes current, and
    // with no match the current row stays as it was.
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i)->data(Qt::UserRole).toInt() == codice)
            elenco->setCurrentRow(i);
    elenco->setFocus();
}

bool SelezionaVoce(QComboBox *combo, core::TRL_Tabelle &lista, int codice)
{
    return riuscito(core::SelezionaCodice(combo, lista, codice));
}

int CodiceScelto(const QComboBox *combo)
{
    const QVariant v = core::GetOggettoSelezionato(combo);
    // No selection and the empty entry both give 0, so callers can't tell them apart here.
    return v.isValid() ? v.toInt() : 0;
}

std::optional<core::VoceElenco> NuovaVoce(int tipoTabella)
{
    core::TR_Tabelle voce(core::tstrInsert, tipoTabella);
    quint8 tipoTesto = 0;
    if (core::ModificaTabella(voce, tipoTesto, 1) != core::EsitoDialogo::Confermato)
        return std::nullopt;
    // Description and code are read only after the editor confirms, from the same record it was
    // given to edit.
    return core::VoceElenco{voce.GetDESCRIZ(), voce.GetCODICE()};
}

void AggiungiVoce(QComboBox *combo, core::TRL_Tabelle &lista)
{
    const std::optional<core::VoceElenco> nuova = NuovaVoce(lista.GetTipoTabella());
    // The refill comes first because the combo was filled before the new entry existed. A failed
    // selection has already been told, hence the dropped result.
    if (nuova && RiempiVoci(combo, lista))
        (void)SelezionaVoce(combo, lista, nuova->oggetto.toInt());
}

QList<core::VoceElenco> VociVaccinazioni() { return vociCodici(10, core::GetDescrizioneVaccinazione); }
QList<core::VoceElenco> VociObblighiVaccinali() { return vociCodici(3, core::GetDescrizioneObbligoVaccinale); }
QList<core::VoceElenco> VociTipiVisita() { return vociCodici(3, core::GetDescrizioneTipoVisita); }

void RiempiCombo(QComboBox *combo, const QList<core::VoceElenco> &voci)
{
    combo->clear();
    for (const core::VoceElenco &v : voci)
        combo->addItem(v.testo, v.oggetto);
    // Qt makes the first item added to an empty combo current, so without this the first entry
    // would look chosen.
    combo->setCurrentIndex(-1);
}

void SpuntaVoce(QListWidget *elenco, int codice, const QString &testo)
{
    for (int i = 0; i < elenco->count(); ++i)
        if (elenco->item(i)->data(Qt::UserRole).toInt() == codice) {
            elenco->item(i)->setCheckState(Qt::Checked);
            return;
        }
    // Constructing the item with the list as parent appends it and gives the list ownership. The
    // list's signals aren't held back here, so listeners hear the tick.
    auto *v = new QListWidgetItem(testo, elenco);
    v->setData(Qt::UserRole, codice);
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    v->setCheckState(Qt::Checked);
}

void ConfermaSeValido(QDialog *dialogo, const QString &errori)
{
    if (errori.isEmpty())
        dialogo->accept();
    else
        core::MostraMessaggio(errori, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

void SegnalaErroreLettura(const QString &motivo)
{
    if (!motivo.isEmpty())
        MostraErroreLettura(motivo);
}

} // namespace vorkan::forms
