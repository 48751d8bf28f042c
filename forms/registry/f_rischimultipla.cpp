/*
 * Lets the user tick the risks of one owner and turns the ticks into row changes. The dialog knows
 * only codes: Carica() ticks the present ones, then Offerti() and Spuntati() report what was
 * listed and what is ticked. The templates in the header compare these with the owner's rows,
 * which a scope picks out, and ModificaRischiDipendente() supplies that scope for an employee. The
 * same dialog serves other owners through another scope, object name and title.
 */
#include "forms/registry/f_rischimultipla.h"

#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/tipitabella.h"
#include "core/codes/widgets/caricacomponente.h"
#include "forms/registry/voci.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// One walk serves both lists of codes: with soloSpuntati false the check state is ignored and
// every entry counts.
QList<int> codici(const QListWidget *elenco, bool soloSpuntati)
{
    QList<int> c;
    for (int i = 0; i < elenco->count(); ++i) {
        const QListWidgetItem *v = elenco->item(i);
        if (!soloSpuntati || v->checkState() == Qt::Checked)
            c << v->data(Qt::UserRole).toInt();
    }
    return c;
}

} // namespace

TF_RischiMultipla::TF_RischiMultipla(const QString &nome, const QString &titolo, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PngSpeedButton1"_qs)
    , PSB_Salva(I_Conferma)
    , PngSpeedButton1(I_Annulla)
{
    setObjectName(nome);
    setWindowTitle(titolo);
    resize(420, 460);

    P_Gestione = new QWidget(this);
    P_Gestione->setObjectName(u"P_Gestione"_qs);
    SB_AddRischio = CreaPulsanteNuovaVoce(P_Gestione, u"SB_AddRischio"_qs, u"Inserisce nuovo Rischio"_qs);
    ChLB_Rischi = new QListWidget(P_Gestione);
    ChLB_Rischi->setObjectName(u"ChLB_Rischi"_qs);
    auto *gestione = new QVBoxLayout(P_Gestione);
    gestione->setContentsMargins(0, 0, 0, 0);
    auto *barra = new QHBoxLayout;
    barra->addWidget(SB_AddRischio);
    barra->addStretch();
    gestione->addLayout(barra);
    gestione->addWidget(ChLB_Rischi);

    P_Bottom = new QWidget(this);
    P_Bottom->setObjectName(u"P_Bottom"_qs);
    auto *fondo = new QVBoxLayout(P_Bottom);
    fondo->setContentsMargins(0, 0, 0, 0);
    fondo->addWidget(Pulsanti());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(P_Gestione);
    layout->addWidget(P_Bottom);

    // Both conditions must hold, since a new entry goes into the shared code table and not just
    // into this owner's rows.
    SB_AddRischio->setVisible(core::IsModificaTabelleConsentita() && !core::ModalitaSlave);
    connect(SB_AddRischio, &QToolButton::clicked, this, &TF_RischiMultipla::SB_AddRischioClick);
    InstradaTasti({ChLB_Rischi});
}

bool TF_RischiMultipla::Carica(const QList<int> &presenti)
{
    // The list is filled here and not in the constructor, so Offerti() and Spuntati() are empty
    // until this has run.
    core::TRL_RischioDipendente rischi;
    if (const core::Esito e = core::CaricaCheckListBox(rischi, ChLB_Rischi); !e.ok) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return false;
    }
    for (int i = 0; i < ChLB_Rischi->count(); ++i) {
        QListWidgetItem *v = ChLB_Rischi->item(i);
        // A present code without an entry is passed over. It is then missing from Offerti() too,
        // which is what protects its row from removal.
        if (presenti.contains(v->data(Qt::UserRole).toInt()))
            v->setCheckState(Qt::Checked);
    }
    return true;
}

QList<int> TF_RischiMultipla::Spuntati() const { return codici(ChLB_Rischi, true); }
QList<int> TF_RischiMultipla::Offerti() const { return codici(ChLB_Rischi, false); }

void TF_RischiMultipla::SB_AddRischioClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::RischioDipendente));
    if (!voce)
        return;
    // The added entry is both offered and ticked but was not among the initial codes, so
    // confirming creates a row for it.
    auto *v = new QListWidgetItem(voce->testo, ChLB_Rischi);
    v->setData(Qt::UserRole, voce->oggetto);
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    v->setCheckState(Qt::Checked);
}

bool ModificaRischiDipendente(records::TRL_Dip_Ris &lista, int codiceAzienda, int codiceDipendente, QWidget *parent)
{
    AmbitoRighe<records::TR_Dip_Ris> ambito;
    ambito.comprende = [=](const records::TR_Dip_Ris &r) {
        return r.GetCOD_DIP() == codiceDipendente && r.GetCOD_AZI() == codiceAzienda;
    };
    // The pointer is copied into the lambda below; capturing the reference lista by value would
    // copy the whole list.
    core::Database *db = lista.GetDatabase();
    ambito.nuova = [=] {
        auto r = std::make_unique<records::TR_Dip_Ris>(core::tstrInsert, db);
        r->SetCOD_DIP(codiceDipendente);
        r->SetCOD_AZI(codiceAzienda);
        return r;
    };
    // Suppose the employee has risks 2, 4 and 9, the table offers 1 to 5, and 4 and 5 are ticked
    // on confirmation. Row 2 is removed, row 4 is kept with its values, row 9 stays because it was
    // not offered, and 5 gets a new row.
    return ModificaRischiMultipla(lista, ambito, u"F_DipendenteRischiMultipla"_qs, u"Rischi del dipendente"_qs, parent);
}

} // namespace vorkan::forms
