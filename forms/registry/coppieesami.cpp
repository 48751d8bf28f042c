/*
 * Builds the grid of exam and periodicity lists and moves codes between it and CoppiaEsame values.
 * The constructor only creates empty lists; Carica must run before Seleziona, because it refills
 * the lists and clears every choice. Both lists of a line share one index in MLCB_Esame and
 * MLCB_Scadenza, so the two must grow together.
 */
#include "forms/registry/coppieesami.h"

#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/voci.h"

#include <QGridLayout>
#include <QLabel>

namespace vorkan::forms {

namespace {

// The items of the first list copied into the others: one read per kind, not per line.
void copiaVoci(const QList<core::TML_ComboBox *> &liste)
{
    // Starts at 1 because list 0 is the source; clearing first keeps a second load from doubling
    // the items.
    for (int i = 1; i < liste.size(); ++i) {
        liste[i]->clear();
        for (int k = 0; k < liste[0]->count(); ++k)
            liste[i]->addItem(liste[0]->itemText(k), liste[0]->itemData(k));
    }
    // Needed for list 0 too: a QComboBox selects its first item by itself when items are added to
    // an empty one.
    for (core::TML_ComboBox *c : liste)
        c->setCurrentIndex(-1);
}

core::Esito riempi(const QList<core::TML_ComboBox *> &liste, core::TRL_Tabelle &voci, bool conVuota)
{
    if (liste.isEmpty())
        return core::Esito::riuscito();
    core::Esito e = core::CaricaComponente(voci, liste[0]);
    if (!e.ok)
        return e;
    // Added before the copy, so that every line gets the empty item and not just the first.
    if (conVuota)
        liste[0]->addItem(QString(), 0);
    copiaVoci(liste);
    return e;
}

} // namespace

CoppieEsami::CoppieEsami(QWidget *parent, int linee, const QString &nomeEsame, const QString &nomeScadenza)
    : Griglia(new QGridLayout)
{
    Griglia->addWidget(new QLabel(u"Esame"_qs, parent), 0, 0);
    Griglia->addWidget(new QLabel(u"Periodicità"_qs, parent), 0, 1);
    for (int n = 1; n <= linee; ++n) {
        auto *esame = new core::TML_ComboBox(parent);
        esame->setObjectName(nomeEsame + QString::number(n));
        esame->setMinimumWidth(260);
        auto *scadenza = new core::TML_ComboBox(parent);
        scadenza->setObjectName(nomeScadenza + QString::number(n));
        scadenza->setMinimumWidth(180);
        Griglia->addWidget(esame, n, 0);
        Griglia->addWidget(scadenza, n, 1);
        MLCB_Esame << esame;
        MLCB_Scadenza << scadenza;
    }
}

core::Esito CoppieEsami::Carica(bool conVuota)
{
    core::TRL_Esame esami;
    core::TRL_Scadenza scadenze;
    // If the exams fail, the periodicities are not read; if only the periodicities fail, the exam
    // lists are already filled.
    core::Esito e = riempi(MLCB_Esame, esami, conVuota);
    if (!e.ok)
        return e;
    return riempi(MLCB_Scadenza, scadenze, conVuota);
}

core::Esito CoppieEsami::Seleziona(int indice, const CoppiaEsame &coppia)
{
    core::TRL_Esame esami;
    core::TRL_Scadenza scadenze;
    core::Esito e = core::SelezionaCodice(MLCB_Esame[indice], esami, coppia.esame);
    if (!e.ok)
        return e;
    return core::SelezionaCodice(MLCB_Scadenza[indice], scadenze, coppia.periodicita);
}

CoppiaEsame CoppieEsami::Coppia(int indice) const
{
    return {CodiceScelto(MLCB_Esame[indice]), CodiceScelto(MLCB_Scadenza[indice])};
}

QList<QWidget *> CoppieEsami::Controlli() const
{
    QList<QWidget *> c;
    for (int i = 0; i < Conta(); ++i)
        c << MLCB_Esame[i] << MLCB_Scadenza[i];
    return c;
}

bool CoppieEsami::Completa(int indice) const
{
    return MostraTesto(MLCB_Esame[indice]) && MostraTesto(MLCB_Scadenza[indice]);
}

bool MostraTesto(const QComboBox *combo)
{
    // The empty item of code 0 has a valid index but no text, so it counts as not chosen, as does
    // index -1.
    return combo->currentIndex() >= 0 && !combo->currentText().trimmed().isEmpty();
}

} // namespace vorkan::forms
