/*
 * Edits one exam of a surveillance programme through three plain codes, so that one window serves
 * visit, department and employee rows. The public functions take the codes from the row and hand
 * them to apri, which runs Carica, Mostra for a stored row and then the modal loop. The codes
 * return to the row only after confirmation; a cancelled dialog and a failed load both give an
 * empty result and leave the row untouched.
 */
#include "forms/registry/f_prgsrvsan.h"

#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/griglieprotocollo.h"
#include "forms/registry/voci.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace vorkan::forms {

namespace {

// Carica must come before Mostra: the visit kind is looked up in the list that Carica fills, and
// an empty list would give no match.
std::optional<ValoriEsameProgramma> apri(core::TStatoRecord stato, const ValoriEsameProgramma &valori,
                                         bool conTipoVisita, QWidget *parent)
{
    TF_PrgSrvSan dialogo(conTipoVisita, parent);
    if (!dialogo.Carica())
        return std::nullopt;
    // For a row in any other state the codes passed in are not shown, so a new row opens on the
    // lists as Carica leaves them.
    if (stato == core::tstrUpdate && !dialogo.Mostra(valori))
        return std::nullopt;
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialogo.Valori();
}

// The employee and department rows, which carry the visit kind.
template<class R> bool apriConTipoVisita(R &riga, QWidget *parent)
{
    // The braces follow the field order of ValoriEsameProgramma: exam, periodicity, visit kind.
    // Swapping two of them would show one code in the list of another.
    const auto scelti = apri(riga.GetStato(), {riga.GetCOD_ESA(), riga.GetCOD_SCA(), riga.GetTIP_VIM()}, true, parent);
    if (!scelti)
        return false;
    riga.SetCOD_ESA(scelti->esame);
    riga.SetCOD_SCA(scelti->periodicita);
    riga.SetTIP_VIM(scelti->tipoVisita);
    return true;
}

} // namespace

TF_PrgSrvSan::TF_PrgSrvSan(bool conTipoVisita, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , m_conTipoVisita(conTipoVisita)
{
    setObjectName(u"F_PrgSrvSan"_qs);
    setWindowTitle(u"Esame del programma di sorveglianza sanitaria"_qs);
    resize(480, 170);

    L_Esame = CreaEtichetta(this, u"L_Esame"_qs, u"Esame"_qs);
    MLCB_Esame = CreaElenco(this, u"MLCB_Esame"_qs, 300);
    SB_AddEsame = CreaPulsanteNuovaVoce(this, u"SB_AddEsame"_qs, u"Inserisce nuovo Tipo di esame"_qs);
    L_Periodicita = CreaEtichetta(this, u"L_Periodicita"_qs, u"Periodicità"_qs);
    MLCB_Periodicita = CreaElenco(this, u"MLCB_Periodicita"_qs);
    SB_AddPeriodicita = CreaPulsanteNuovaVoce(this, u"SB_AddPeriodicita"_qs, u"Inserisce nuovo Tipo di periodicità"_qs);
    L_VisMed = CreaEtichetta(this, u"L_VisMed"_qs, u"Vis.Medica"_qs);
    MLCB_VisMed = CreaElenco(this, u"MLCB_VisMed"_qs);

    auto *griglia = new QGridLayout;
    griglia->addWidget(L_Esame, 0, 0);
    griglia->addWidget(MLCB_Esame, 0, 1);
    griglia->addWidget(SB_AddEsame, 0, 2);
    griglia->addWidget(L_Periodicita, 1, 0);
    griglia->addWidget(MLCB_Periodicita, 1, 1);
    griglia->addWidget(SB_AddPeriodicita, 1, 2);
    griglia->addWidget(L_VisMed, 2, 0);
    griglia->addWidget(MLCB_VisMed, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());

    // The buttons that add entries to the code tables appear only where changing those tables is
    // allowed.
    const bool tabelle = core::IsModificaTabelleConsentita();
    SB_AddEsame->setVisible(tabelle);
    SB_AddPeriodicita->setVisible(tabelle);
    // A visit row has no visit kind of its own.
    L_VisMed->setVisible(conTipoVisita);
    MLCB_VisMed->setVisible(conTipoVisita);

    connect(SB_AddEsame, &QToolButton::clicked, this, &TF_PrgSrvSan::SB_AddEsameClick);
    connect(SB_AddPeriodicita, &QToolButton::clicked, this, &TF_PrgSrvSan::SB_AddPeriodicitaClick);
    InstradaTasti({MLCB_Esame, MLCB_Periodicita, MLCB_VisMed});
}

bool TF_PrgSrvSan::Carica()
{
    // The visit kinds come from a list built in the program, while exams and periodicities are
    // read through record lists; only those two can make Carica fail.
    RiempiCombo(MLCB_VisMed, VociTipiVisita());
    core::TRL_Esame esami;
    core::TRL_Scadenza scadenze;
    // A failure on the exams skips the periodicities, so after false the lists may be partly
    // filled and the dialog must not be run.
    return RiempiVoci(MLCB_Esame, esami) && RiempiVoci(MLCB_Periodicita, scadenze);
}

bool TF_PrgSrvSan::Mostra(const ValoriEsameProgramma &valori)
{
    core::TRL_Esame esami;
    core::TRL_Scadenza scadenze;
    if (!SelezionaVoce(MLCB_Esame, esami, valori.esame)
        || !SelezionaVoce(MLCB_Periodicita, scadenze, valori.periodicita))
        return false;
    if (!m_conTipoVisita)
        return true;
    // The visit exam is recognised by its shown text, not by its code. Hiding the list also
    // decides the result: a stored row with this exam and visit kind 2 comes back from Valori with
    // kind 0.
    if (MLCB_Esame->currentIndex() >= 0 && MLCB_Esame->currentText() == kVisitaMedica) {
        L_VisMed->hide();
        MLCB_VisMed->hide();
    } else {
        MLCB_VisMed->setCurrentIndex(MLCB_VisMed->findData(valori.tipoVisita));
    }
    return true;
}

ValoriEsameProgramma TF_PrgSrvSan::Valori() const
{
    ValoriEsameProgramma v;
    v.esame = CodiceScelto(MLCB_Esame);
    v.periodicita = CodiceScelto(MLCB_Periodicita);
    // isHidden tells whether the list itself was hidden. isVisible would not do, because apri
    // calls this after exec has closed the dialog, when no child is visible any more and the
    // chosen kind would be lost.
    if (m_conTipoVisita && !MLCB_VisMed->isHidden())
        v.tipoVisita = CodiceScelto(MLCB_VisMed);
    return v;
}

// Both rules are tested each time, so a dialog with nothing chosen reports two lines at once. A
// missing visit kind is no error and is stored as 0.
QString TF_PrgSrvSan::Controlla() const
{
    QString errori;
    if (MLCB_Esame->currentIndex() < 0)
        errori += u"Esame non impostato.\r\n"_qs;
    if (MLCB_Periodicita->currentIndex() < 0)
        errori += u"Periodicità non impostata.\r\n"_qs;
    return errori;
}

void TF_PrgSrvSan::I_ConfermaClick() { ConfermaSeValido(this, Controlla()); }

void TF_PrgSrvSan::SB_AddEsameClick()
{
    core::TRL_Esame esami;
    AggiungiVoce(MLCB_Esame, esami);
}

void TF_PrgSrvSan::SB_AddPeriodicitaClick()
{
    core::TRL_Scadenza scadenze;
    AggiungiVoce(MLCB_Periodicita, scadenze);
}

bool ApriPrgSrvSanVisita(records::TR_Vis_Prg_Srv_San &riga, QWidget *parent)
{
    // The 0 only fills the third place: with false the visit kind list stays hidden and Valori
    // leaves the kind at 0, which is not copied into the row.
    const auto scelti = apri(riga.GetStato(), {riga.GetCOD_ESA(), riga.GetCOD_SCA(), 0}, false, parent);
    if (!scelti)
        return false;
    riga.SetCOD_ESA(scelti->esame);
    riga.SetCOD_SCA(scelti->periodicita);
    return true;
}

bool ApriPrgSrvSanReparto(records::TR_Rep_Man_Prg_Srv_San &riga, QWidget *parent)
{
    return apriConTipoVisita(riga, parent);
}

bool ApriPrgSrvSanDipendente(records::TR_Dip_Prg_Srv_San &riga, QWidget *parent)
{
    return apriConTipoVisita(riga, parent);
}

} // namespace vorkan::forms
