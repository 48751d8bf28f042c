#include "forms/registry/f_esamiextrarichiesti.h"

#include "core/base/codici.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {
constexpr int kEsami = 20;
constexpr int kTipo = int(core::TipoTabella::EsamiUrineSangue);
} // namespace

TF_EsamiExtraRichiesti::TF_EsamiExtraRichiesti(core::Database *db, QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , m_db(db)
{
    setObjectName(u"F_EsamiExtraRichiesti"_qs);
    setWindowTitle(u"Esami extra richiesti"_qs);
    auto *griglia = new QGridLayout;
    for (int i = 0; i < kEsami; ++i) {
        auto *combo = new core::TML_ComboBox(this);
        combo->setObjectName(u"MLCB_Esame"_qs + QString::number(i + 1));
        combo->setMinimumWidth(250);
        MLCB_Esame << combo;
        // Two columns of ten.
        const int riga = i % 10, colonna = (i / 10) * 2;
        griglia->addWidget(new QLabel(u"Esame "_qs + QString::number(i + 1), this), riga, colonna);
        griglia->addWidget(combo, riga, colonna + 1);
    }
    SB_AddMansione = core::CreaPulsanteRapido(this, u"SB_AddMansione"_qs, u"+"_qs);
    SB_AddMansione->setToolTip(u"Inserisce un nuovo esame"_qs);
    connect(SB_AddMansione, &QToolButton::clicked, this, &TF_EsamiExtraRichiesti::SB_AddMansioneClick);
    griglia->addWidget(SB_AddMansione, 10, 0);
    auto *v = new QVBoxLayout(this);
    v->addLayout(griglia);
    v->addWidget(Pulsanti());
    Riempi();
    InstradaTasti(findChildren<QWidget *>());
}

void TF_EsamiExtraRichiesti::Riempi()
{
    for (core::TML_ComboBox *combo : MLCB_Esame) {
        const QString scelto = combo->currentText();
        RiempiComboTabella(combo, kTipo, m_db);
        if (!scelto.isEmpty())
            (void)SelezionaTestoCombo(combo, scelto);
    }
}

QStringList TF_EsamiExtraRichiesti::EsamiScelti() const
{
    QStringList esami;
    for (const core::TML_ComboBox *combo : MLCB_Esame)
        if (!combo->currentText().isEmpty())
            esami << combo->currentText();
    return esami;
}

void TF_EsamiExtraRichiesti::SB_AddMansioneClick()
{
    if (NuovaVoceTabella(kTipo, m_db))
        Riempi();
}

bool ApriEsamiExtraRichiesti(QStringList &esami, core::Database *db, QWidget *parent)
{
    TF_EsamiExtraRichiesti dialogo(db, parent ? parent : QApplication::activeWindow());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    esami << dialogo.EsamiScelti();
    return true;
}

} // namespace vorkan::forms
