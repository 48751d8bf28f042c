#include "forms/registry/f_gestione_azienda_persone.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/campiform.h"
#include "records/company/persone.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Gestione_Azienda_Persone::TF_Gestione_Azienda_Persone(QWidget *parent, const records::TR_Azi_Persone &persona)
    : DialogoConferma(parent, u"SB_Conferma"_qs, u"SB_Annulla"_qs)
    , MLE_Nominativo(CreaCampo(this, u"MLE_Nominativo"_qs, 255))
    , L_DataInit(new QLabel(this))
    , MLDTE_DataInit(CreaCampoData(this, u"MLDTE_DataInit"_qs))
    , L_DataAggto(new QLabel(u"Data Agg.to"_qs, this))
    , MLDTE_DataAggto(CreaCampoData(this, u"MLDTE_DataAggto"_qs))
    , MLChB_Attivo(new core::TML_CheckBox(u"Attivo"_qs, this))
{
    setObjectName(u"F_Gestione_Azienda_Persone"_qs);
    setWindowTitle(u"Persone responsabili"_qs);
    L_DataInit->setObjectName(u"L_DataInit"_qs);
    L_DataAggto->setObjectName(u"L_DataAggto"_qs);
    MLChB_Attivo->setObjectName(u"MLChB_Attivo"_qs);
    switch (persona.GetTIP_PRS()) {
    case 2:
        L_DataInit->setText(u"Data nomina"_qs);
        break;
    case 3:
    case 4:
    case 5:
        L_DataInit->setText(u"Data rilevazione"_qs);
        break;
    case 7:
        L_DataInit->setText(u"Data nomina"_qs);
        L_DataAggto->setText(u"Data formazione"_qs);
        break;
    default:
        L_DataInit->setText(u"Data formazione"_qs);
        break;
    }
    const int tipo = persona.GetTIP_PRS();
    const bool secondaData = tipo == 2 || tipo == 6 || tipo == 7;
    L_DataAggto->setVisible(secondaData);
    MLDTE_DataAggto->setVisible(secondaData);

    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(u"Nominativo"_qs, this), 0, 0);
    griglia->addWidget(MLE_Nominativo, 0, 1, 1, 3);
    griglia->addWidget(L_DataInit, 1, 0);
    griglia->addWidget(MLDTE_DataInit, 1, 1);
    griglia->addWidget(L_DataAggto, 1, 2);
    griglia->addWidget(MLDTE_DataAggto, 1, 3);
    griglia->addWidget(MLChB_Attivo, 2, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    resize(460, 150);

    MLE_Nominativo->setText(persona.GetNOME());
    MLDTE_DataInit->ImpostaData(persona.GetDT_INIT());
    MLDTE_DataAggto->ImpostaData(persona.GetDT_AGGTO());
    MLChB_Attivo->setChecked(persona.GetATTIVO());
    InstradaTasti({MLE_Nominativo, MLDTE_DataInit, MLDTE_DataAggto, MLChB_Attivo});
}

void TF_Gestione_Azienda_Persone::Leggi(records::TR_Azi_Persone &persona) const
{
    persona.SetNOME(MLE_Nominativo->text());
    persona.SetDT_INIT(MLDTE_DataInit->LeggiData());
    persona.SetDT_AGGTO(MLDTE_DataAggto->LeggiData());
    persona.SetATTIVO(MLChB_Attivo->isChecked());
}

void TF_Gestione_Azienda_Persone::I_ConfermaClick()
{
    if (MLE_Nominativo->text().isEmpty()) {
        core::Informa(u"Nominativo non impostato.\r\n"_qs);
        return;
    }
    accept();
}

bool ApriPersonaAzienda(records::TR_Azi_Persone &persona, QWidget *parent)
{
    TF_Gestione_Azienda_Persone dialogo(parent, persona);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.Leggi(persona);
    return true;
}

} // namespace vorkan::forms
