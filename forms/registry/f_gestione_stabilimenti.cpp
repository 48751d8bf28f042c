/*
 * Edits one site of a company in a small dialog and leaves the saving to the caller. The work runs
 * in one direction: the site is shown in the boxes, the user confirms, the rules are checked, and
 * only then are the boxes copied back. Cancelling therefore leaves the caller's site unchanged.
 */
#include "forms/registry/f_gestione_stabilimenti.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "records/company/stabilimento.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Gestione_Stabilimenti::TF_Gestione_Stabilimenti(QWidget *parent, bool nuovaAzienda)
    : DialogoConferma(parent, u"SB_Conferma"_qs, u"SB_Annulla"_qs)
    , MLE_Descrizione(CreaCampo(this, u"MLE_Descrizione"_qs, 50))
    , MLE_Comune(CreaCampo(this, u"MLE_Comune"_qs, 60, true))
    , MLE_Provincia(CreaCampo(this, u"MLE_Provincia"_qs, 2, true))
    , MLE_CAP(CreaCampo(this, u"MLE_CAP"_qs, 5, true))
    , MLE_Indirizzo(CreaCampo(this, u"MLE_Indirizzo"_qs, 40))
    , MLE_Telefono(CreaCampo(this, u"MLE_Telefono"_qs, 15, true))
    , SB_Comune(core::CreaPulsanteRapido(this, u"SB_Comune"_qs, u"..."_qs))
    , m_nuovaAzienda(nuovaAzienda)
{
    setObjectName(u"F_Gestione_Stabilimenti"_qs);
    setWindowTitle(u"Azienda - Stabilimento"_qs);
    SB_Comune->setToolTip(u"Selezione del Comune dello Stabilimento"_qs);
    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(u"Descrizione"_qs, this), 0, 0);
    griglia->addWidget(MLE_Descrizione, 0, 1, 1, 5);
    griglia->addWidget(new QLabel(u"Comune"_qs, this), 1, 0);
    griglia->addWidget(MLE_Comune, 1, 1);
    griglia->addWidget(SB_Comune, 1, 2);
    griglia->addWidget(new QLabel(u"Prov."_qs, this), 1, 3);
    griglia->addWidget(MLE_Provincia, 1, 4);
    griglia->addWidget(new QLabel(u"CAP"_qs, this), 2, 3);
    griglia->addWidget(MLE_CAP, 2, 4);
    griglia->addWidget(new QLabel(u"Indirizzo"_qs, this), 2, 0);
    griglia->addWidget(MLE_Indirizzo, 2, 1, 1, 2);
    griglia->addWidget(new QLabel(u"Tel."_qs, this), 3, 0);
    griglia->addWidget(MLE_Telefono, 3, 1, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    resize(480, 170);
    // The button and the leaving of the town box both hand over the same three boxes, so town,
    // province and postcode are handled together.
    connect(SB_Comune, &QToolButton::clicked, this, [this] { ScegliComune(MLE_Comune, MLE_Provincia, MLE_CAP); });
    connect(MLE_Comune, &core::TML_Edit::Uscita, this,
            [this] { CompletaProvinciaCap(MLE_Comune, MLE_Provincia, MLE_CAP); });
    InstradaTasti({MLE_Descrizione, MLE_Comune, MLE_Provincia, MLE_CAP, MLE_Indirizzo, MLE_Telefono});
}

// Also keeps the company and site codes, which have no box. Verifica needs them to check the name,
// so this must run before the dialog is confirmed; until then both are 0.
void TF_Gestione_Stabilimenti::Mostra(const records::TR_Azi_Stabilimento &stabilimento)
{
    m_codiceAzienda = stabilimento.GetCOD_AZI();
    m_codiceStabilimento = stabilimento.GetCOD_STA();
    MLE_Descrizione->setText(stabilimento.GetDES_STA());
    MLE_Comune->setText(stabilimento.GetCOM_STA());
    MLE_Provincia->setText(stabilimento.GetPRO_STA());
    MLE_CAP->setText(stabilimento.GetCAP_STA());
    MLE_Indirizzo->setText(stabilimento.GetIND_STA());
    MLE_Telefono->setText(stabilimento.GetTEL_STA());
}

// The company and site codes are not written, so the record passed in keeps its own.
void TF_Gestione_Stabilimenti::Leggi(records::TR_Azi_Stabilimento &stabilimento) const
{
    stabilimento.SetDES_STA(MLE_Descrizione->text());
    stabilimento.SetCOM_STA(MLE_Comune->text());
    stabilimento.SetPRO_STA(MLE_Provincia->text());
    stabilimento.SetCAP_STA(MLE_CAP->text());
    stabilimento.SetIND_STA(MLE_Indirizzo->text());
    stabilimento.SetTEL_STA(MLE_Telefono->text());
}

QString TF_Gestione_Stabilimenti::Verifica() const
{
    QString errori = CampiVuoti({{MLE_Descrizione, u"Descrizione non impostata."_qs},
                                 {MLE_Comune, u"Comune non impostato."_qs},
                                 {MLE_Provincia, u"Provincia non impostata."_qs}});
    // The order of the tests saves the lookup when it has no use: first for a company not stored
    // yet, then for a blank name, which has its own message above. The site's own code is passed
    // along so that a stored site keeping its name is not taken for a duplicate of itself.
    if (!m_nuovaAzienda && !MLE_Descrizione->text().isEmpty()
        && !records::TR_Azi_Stabilimento::IsDescrizioneUnica(m_codiceAzienda, MLE_Descrizione->text(),
                                                             m_codiceStabilimento))
        errori += u"Descrizione già utilizzata per altro stabilimento di questa azienda.\r\n"_qs;
    return errori;
}

// Accepts only when Verifica finds nothing to report; otherwise the dialog stays open with what
// was typed.
void TF_Gestione_Stabilimenti::I_ConfermaClick()
{
    if (NessunErrore(Verifica()))
        accept();
}

bool ApriStabilimento(records::TR_Azi_Stabilimento &stabilimento, bool nuovaAzienda, QWidget *parent)
{
    TF_Gestione_Stabilimenti dialogo(parent, nuovaAzienda);
    dialogo.Mostra(stabilimento);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Leggi(stabilimento);
    return true;
}

} // namespace vorkan::forms
