/*
 * Lets the user tick a visit's allergies or protections in a check list and rebuilds the visit's
 * list from the ticks. One base dialog does the work for both kinds; the two derived classes only
 * supply names, texts and the table type. SceltaMultipla drives it: it collects the entries
 * already present, has Carica fill and tick the list, and after confirmation makes the new records
 * from Spuntati. Nothing in the caller's list changes before the confirmation.
 */
#include "forms/visit/dialoghisottorecordmultipli.h"

#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "forms/registry/voci.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace vorkan::forms {

// The two button members are other names for the base class's confirm and cancel buttons, which
// exist by then because the base is constructed first.
TF_VisitaSceltaMultipla::TF_VisitaSceltaMultipla(const Forma &forma, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PngSpeedButton1"_qs)
    , SB_Aggiungi(CreaPulsanteNuovaVoce(this, forma.nomeAggiungi, forma.suggerimento))
    , ChLB_Voci(new QListWidget(this))
    , PSB_Salva(I_Conferma)
    , PngSpeedButton1(I_Annulla)
    , m_tipo(forma.tipo)
{
    setObjectName(forma.nome);
    setWindowTitle(forma.titolo);
    resize(420, 460);
    ChLB_Voci->setObjectName(forma.nomeElenco);
    auto *barra = new QHBoxLayout;
    barra->addWidget(SB_Aggiungi);
    barra->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(ChLB_Voci, 1);
    layout->addWidget(Pulsanti());
    // Adding an entry changes the shared table, so the button is there only when editing the
    // tables is allowed.
    SB_Aggiungi->setVisible(core::IsModificaTabelleConsentita());
    connect(SB_Aggiungi, &QToolButton::clicked, this, &TF_VisitaSceltaMultipla::SB_AggiungiClick);
    ChLB_Voci->installEventFilter(this);
    InstradaTasti({ChLB_Voci});
}

// Fills the list before ticking, as a tick needs its entry to be there. False means that the
// entries could not be loaded and the dialog should not be shown.
bool TF_VisitaSceltaMultipla::Carica(const QList<core::VoceElenco> &presenti)
{
    core::TRL_Tabelle voci(m_tipo);
    if (!RiempiSpunte(ChLB_Voci, voci))
        return false;
    for (const core::VoceElenco &v : presenti)
        SpuntaVoce(ChLB_Voci, v.oggetto.toInt(), v.testo);
    return true;
}

QList<int> TF_VisitaSceltaMultipla::Spuntati() const
{
    QList<int> codici;
    for (const core::VoceElenco &v : core::ElementiSpuntati(ChLB_Voci))
        codici << v.oggetto.toInt();
    return codici;
}

void TF_VisitaSceltaMultipla::SB_AggiungiClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(m_tipo);
    if (!voce)
        return;
    // Passing the list to the constructor appends the item and gives the list its ownership. The
    // code goes under the user role, and the entry starts ticked because the user has just added
    // it for this visit.
    auto *v = new QListWidgetItem(voce->testo, ChLB_Voci);
    v->setData(Qt::UserRole, voce->oggetto);
    v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
    v->setCheckState(Qt::Checked);
}

bool TF_VisitaSceltaMultipla::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Ticks change by mouse only.
    if (oggetto == ChLB_Voci && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space)
        return true;
    // Other events go on to the base class, which may have its own use for them.
    return DialogoConferma::eventFilter(oggetto, evento);
}

TF_VisitaAllergiaMultipla::TF_VisitaAllergiaMultipla(QWidget *parent)
    : TF_VisitaSceltaMultipla({u"F_VisitaAllergiaMultipla"_qs, u"Allergie del dipendente"_qs, u"ChLB_Allergie"_qs,
                               u"SB_AddAllergia"_qs, u"Inserisce nuova Allergia"_qs, core::TRL_Allergia::Tipo},
                              parent)
{ }

TF_VisitaProtezioniMultipla::TF_VisitaProtezioniMultipla(QWidget *parent)
    : TF_VisitaSceltaMultipla({u"F_VisitaProtezioniMultipla"_qs, u"Protezioni del dipendente"_qs, u"ChLB_Protezioni"_qs,
                               u"SB_AddProtezione"_qs, u"Inserisce nuova protezione"_qs,
                               core::TRL_MezzoProtezione::Tipo},
                              parent)
{ }

namespace {

// The dialog D on the list of records R, whose entry is read by voce and whose code is
// written by imposta; confirmed, the list holds one new record per ticked entry.
template<class D, class R, class L, class V>
bool SceltaMultipla(L &lista, int codiceAzienda, int codiceVisita, V voce, void (R::*imposta)(int), QWidget *parent)
{
    QList<core::VoceElenco> presenti;
    for (int i = 0; i < lista.Conta(); ++i) {
        // A record whose entry has no description is not ticked.
        const auto [testo, codice] = voce(*lista.Elemento(i));
        if (!testo.isEmpty())
            presenti.append({testo, codice});
    }
    D dialogo(parent);
    // The order matters: if loading fails, exec is not reached and the dialog does not appear.
    // Failure and cancelling both return false with the list untouched.
    if (!dialogo.Carica(presenti) || dialogo.exec() != QDialog::Accepted)
        return false;
    (void)lista.Rilascia();
    for (int codice : dialogo.Spuntati()) {
        // An entry that was already ticked also gets a fresh record in insert state, with the
        // visit, the company and its code set here.
        auto r = std::make_unique<R>(core::tstrInsert, lista.GetDatabase());
        r->SetCOD_VIS(codiceVisita);
        r->SetCOD_AZI(codiceAzienda);
        (r.get()->*imposta)(codice);
        lista.Aggiungi(std::move(r));
    }
    return true;
}

// Gives an empty text for a null entry, which SceltaMultipla then leaves unticked.
template<class T> QString Descrizione(T *voce) { return voce ? voce->GetDESCRIZ() : QString(); }

} // namespace

bool ApriAllergieMultipleVisita(records::TRL_Vis_Allergie &lista, int codiceAzienda, int codiceVisita, QWidget *parent)
{
    const auto voce = [](records::TR_Vis_Allergia &a) {
        return std::pair{Descrizione(a.GetAllergia()), a.GetCOD_ALL()};
    };
    // Only the dialog type is named; the record type is deduced from the setter's member pointer,
    // so the setter must belong to the record class to be created.
    return SceltaMultipla<TF_VisitaAllergiaMultipla>(lista, codiceAzienda, codiceVisita, voce,
                                                     &records::TR_Vis_Allergia::SetCOD_ALL, parent);
}

bool ApriProtezioniMultipleVisita(records::TRL_Vis_Protezione &lista, int codiceAzienda, int codiceVisita,
                                  QWidget *parent)
{
    const auto voce = [](records::TR_Vis_Protezione &p) {
        return std::pair{Descrizione(p.GetMezzoProtezione()), p.GetCOD_PRO()};
    };
    return SceltaMultipla<TF_VisitaProtezioniMultipla>(lista, codiceAzienda, codiceVisita, voce,
                                                       &records::TR_Vis_Protezione::SetCOD_PRO, parent);
}

} // namespace vorkan::forms
