/*
 * Edits the risks of a job role as ticks in one list. CaricaRighe fills the list and ticks the
 * stored risks, Controlla names what is still lacking, and Righe turns the ticks into codes. For a
 * new association the list stays empty until MLCB_MansioneChange fills it.
 */
#include "forms/registry/f_mansioni_rischi_singolo.h"

#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "forms/registry/righemansione.h"
#include "forms/registry/voci.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Mansioni_Rischi_Singolo::TF_Mansioni_Rischi_Singolo(int mansione, QWidget *parent)
    : DialogoRigheMansione(services::TipoRigheMansione::Rischi, mansione, parent)
    , ChLB_Rischi(new QListWidget(this))
{
    setObjectName(u"F_Mansioni_Rischi_Singolo"_qs);
    setWindowTitle(u"Mansione -> Rischi"_qs);
    resize(520, 520);
    ChLB_Rischi->setObjectName(u"ChLB_Rischi"_qs);
    ChLB_Rischi->setMinimumSize(300, 300);
    SB_AddRischiDip = CreaPulsanteNuovaVoce(this, u"SB_AddRischiDip"_qs, u"Inserisce nuovo rischio"_qs);
    SB_AddRischiDip->setVisible(core::IsModificaTabelleConsentita());
    auto *testa = new QHBoxLayout;
    testa->addWidget(new QLabel(u"Rischi"_qs, this));
    testa->addWidget(SB_AddRischiDip);
    testa->addStretch();
    Corpo()->addLayout(testa);
    Corpo()->addWidget(ChLB_Rischi, 1);
    connect(SB_AddRischiDip, &QToolButton::clicked, this, &TF_Mansioni_Rischi_Singolo::SB_AddRischiDipClick);
    InstradaTasti({ChLB_Rischi});
}

bool TF_Mansioni_Rischi_Singolo::riempiRischi()
{
    core::TRL_RischioDipendente rischi;
    return RiempiSpunte(ChLB_Rischi, rischi);
}

bool TF_Mansioni_Rischi_Singolo::CaricaRighe()
{
    // A new association fills the list when its job role is chosen.
    if (MansionePassata() == 0)
        return true;
    // The stored risks are read first but ticked last: SpuntaVoce works on the list that
    // riempiRischi fills, so the two cannot be swapped.
    const auto righe = CaricaRischiMansione(MansionePassata());
    if (!righe || !riempiRischi())
        return false;
    // A risk made invisible since is listed too, ticked, so that a save keeps it unless unticked.
    for (const core::VoceElenco &r : *righe)
        SpuntaVoce(ChLB_Rischi, r.oggetto.toInt(), r.testo);
    return true;
}

void TF_Mansioni_Rischi_Singolo::MLCB_MansioneChange() { (void)riempiRischi(); }

void TF_Mansioni_Rischi_Singolo::SB_AddRischiDipClick()
{
    const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::RischioDipendente));
    // When no new risk came back the list is not read again. Otherwise it is refilled first, so
    // that the new code can be found in it.
    if (voce && riempiRischi())
        EvidenziaVoce(ChLB_Rischi, voce->oggetto.toInt());
}

QString TF_Mansioni_Rischi_Singolo::Controlla() const
{
    // Both checks run, so the user is told everything at once: with no job role and no tick the
    // text has two lines. It stays empty when nothing is lacking.
    QString errori;
    if (Mansione() == 0)
        errori += u"Mansione non impostata.\r\n"_qs;
    if (core::ElementiSpuntati(ChLB_Rischi).isEmpty())
        errori += u"Rischi non impostati.\r\n"_qs;
    return errori;
}

services::RigheProtocolloMansione TF_Mansioni_Rischi_Singolo::Righe() const
{
    services::RigheProtocolloMansione righe;
    // Only ticked risks are taken; the exams and vaccinations of the result stay empty, as this
    // dialog does not edit them.
    for (const core::VoceElenco &v : core::ElementiSpuntati(ChLB_Rischi))
        righe.rischi.append(v.oggetto.toInt());
    return righe;
}

bool ModificaRischiMansione(int &mansione, QWidget *parent)
{
    return ModificaRigheMansione<TF_Mansioni_Rischi_Singolo>(mansione, parent);
}

} // namespace vorkan::forms
