/*
 * Edits a statistic's filter on pre-existing conditions through the visit's own checklist frame.
 * The table from forms::CondizioniNormopatologie drives both directions: a row's number finds the
 * control in the frame, and its column name finds the criterion in the filter.
 * ApriStatisticheNormopatologie fills the controls, runs the dialog modally and writes the
 * controls back only after acceptance, so the filter is not touched while the dialog is open.
 */
#include "reports/widgets/f_statistichenormopatologie.h"

#include "core/filters/filtri_visita.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/valorifissicombo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

namespace {

// The filter's position of a condition of the frame's table.
int Indice(const forms::CondizioneNormopatologia &c)
{
    // Looked up by column name, so the order of the frame's table need not match the order of the
    // filter's criteria.
    return core::IndiceNormopatologia(std::u16string_view(c.colonna));
}

} // namespace

TF_StatisticheNormopatologie::TF_StatisticheNormopatologie(QWidget *parent, core::Database *db)
    : QDialog(parent)
{
    setObjectName(u"F_StatisticheNormopatologie"_qs);
    setWindowTitle(u"Statistiche: Normopatologie"_qs);
    FR_Normopatologie = new forms::TFR_Normopatologie(this, db);
    FR_Normopatologie->setObjectName(u"FR_Normopatologie"_qs);
    FR_Normopatologie->SoloCondizioni();
    const std::span<const forms::CondizioneNormopatologia> condizioni = forms::CondizioniNormopatologie();
    for (size_t i = 0; i < condizioni.size(); ++i) {
        // Lato() tells which control stands at a row: a combo box when true, a check box
        // otherwise. The static_casts here, in MostraFiltro and in LeggiFiltro are unchecked and
        // rest on that rule.
        if (!condizioni[i].Lato())
            continue;
        // The items must be in place before MostraFiltro, which selects by item data and would
        // find nothing in an empty combo.
        forms::RiempiComboValoriFissi(static_cast<QComboBox *>(FR_Normopatologie->Condizione(int(i))),
                                      forms::ValoriFissi::LatoNormopatologia);
    }
    PSB_Salva = new QToolButton(this);
    PSB_Salva->setObjectName(u"PSB_Salva"_qs);
    PSB_Salva->setText(u"&Conferma"_qs);
    PSB_Annulla = new QToolButton(this);
    PSB_Annulla->setObjectName(u"PSB_Annulla"_qs);
    PSB_Annulla->setText(u"&Annulla"_qs);
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(PSB_Salva);
    comandi->addWidget(PSB_Annulla);
    auto *principale = new QVBoxLayout(this);
    principale->addWidget(FR_Normopatologie, 1);
    principale->addLayout(comandi);
    // Confirming only closes the dialog as Accepted; the controls are read afterwards by whoever
    // called exec.
    connect(PSB_Salva, &QToolButton::clicked, this, &QDialog::accept);
    connect(PSB_Annulla, &QToolButton::clicked, this, &QDialog::reject);
}

void TF_StatisticheNormopatologie::MostraFiltro(const core::TFiltroVisitaNormopatologie &filtro)
{
    const std::span<const forms::CondizioneNormopatologia> condizioni = forms::CondizioniNormopatologie();
    for (size_t i = 0; i < condizioni.size(); ++i) {
        QWidget *w = FR_Normopatologie->Condizione(int(i));
        const int valore = filtro.GetCriterio(Indice(condizioni[i]));
        if (condizioni[i].Lato()) {
            auto *combo = static_cast<QComboBox *>(w);
            // findData gives -1 for a value that no item carries, which leaves the combo without a
            // selection; LeggiFiltro then returns 0 for it.
            combo->setCurrentIndex(combo->findData(valore));
        } else {
            static_cast<QCheckBox *>(w)->setChecked(valore != 0);
        }
    }
}

void TF_StatisticheNormopatologie::LeggiFiltro(core::TFiltroVisitaNormopatologie &filtro) const
{
    const std::span<const forms::CondizioneNormopatologia> condizioni = forms::CondizioniNormopatologie();
    for (size_t i = 0; i < condizioni.size(); ++i) {
        QWidget *w = FR_Normopatologie->Condizione(int(i));
        int valore;
        if (condizioni[i].Lato()) {
            const auto *combo = static_cast<const QComboBox *>(w);
            // Without a selection the criterion is 0, the same value as an unticked box.
            valore = combo->currentIndex() < 0 ? 0 : combo->currentData().toInt();
        } else {
            valore = static_cast<const QCheckBox *>(w)->isChecked() ? 1 : 0;
        }
        // Every row is written, zeros included, so a condition cleared in the dialog overwrites
        // what the filter held before.
        filtro.SetCriterio(Indice(condizioni[i]), valore);
    }
}

bool ApriStatisticheNormopatologie(core::TFiltroVisitaNormopatologie &filtro, QWidget *parent, core::Database *db)
{
    TF_StatisticheNormopatologie dialogo(parent, db);
    dialogo.MostraFiltro(filtro);
    // Escape and the window's close button end in reject as well, so they count as a cancel.
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    dialogo.LeggiFiltro(filtro);
    return true;
}

} // namespace vorkan::reports
