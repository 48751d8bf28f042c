/*
 * Builds the drug and alcohol fitness fields from the visit table's field map and keeps them
 * consistent with each other. Two kinds of signal divide the work: toggled on an assessment
 * enables or clears its dependent fields, whether the change came from code or from the user,
 * while clicked on a fitness box handles only the user's choice. Modificata is emitted from
 * clicked alone, so showing a visit or resetting it does not count as a change.
 */
#include "forms/visit/pagine/sezioneidoneitaalcoldroghe.h"

#include "forms/visit/f_visita_costruzione.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vorkan::forms {

SezioneIdoneitaAlcolDroghe::SezioneIdoneitaAlcolDroghe(QWidget *parent)
    : SezioneCampi(parent)
{
    const QHash<QString, QWidget *> campi = costruzionevisita::CostruisciCampi(
        this, costruzionevisita::CampiDellaTabellaVisita(u"VIS_TOX_ALC"));
    costruzionevisita::NominaModuloCampi(this, parent);
    // The cast gives null for a name that the map does not hold as a button, so the names here
    // must match the map exactly.
    const auto casella = [&campi](const char16_t *nome) {
        return qobject_cast<QAbstractButton *>(campi.value(QString::fromUtf16(nome)));
    };
    MLChB_AccSanTox = casella(u"MLChB_AccSanTox");
    MLChB_IdoTox = casella(u"MLChB_IdoTox");
    MLChB_NonIdoTox = casella(u"MLChB_NonIdoTox");
    MLChB_AccSanAlcol = casella(u"MLChB_AccSanAlcol");
    MLChB_IdoAlcol = casella(u"MLChB_IdoAlcol");
    MLChB_NonIdoAlcol = casella(u"MLChB_NonIdoAlcol");
    MLE_GgNonIdoTox = qobject_cast<QLineEdit *>(campi.value(u"MLE_GgNonIdoTox"_qs));

    // The judgement waits for its assessment; the days are kept but not shown.
    for (QWidget *w : {static_cast<QWidget *>(MLChB_IdoTox), static_cast<QWidget *>(MLChB_NonIdoTox),
                       static_cast<QWidget *>(MLE_GgNonIdoTox), static_cast<QWidget *>(MLChB_IdoAlcol),
                       static_cast<QWidget *>(MLChB_NonIdoAlcol)})
        w->setEnabled(false);
    MLE_GgNonIdoTox->hide();
    // The assessments follow their value, shown or clicked; the fitness boxes the user.
    connect(MLChB_AccSanTox, &QAbstractButton::toggled, this,
            [this] { accertamentoCambiato(MLChB_AccSanTox, MLChB_IdoTox, MLChB_NonIdoTox, MLE_GgNonIdoTox); });
    // Alcohol has no days of unfitness, hence the null field.
    connect(MLChB_AccSanAlcol, &QAbstractButton::toggled, this,
            [this] { accertamentoCambiato(MLChB_AccSanAlcol, MLChB_IdoAlcol, MLChB_NonIdoAlcol, nullptr); });
    // Each pair is listed in both directions, so either box clears the other. Unticking a box
    // leaves both off, which stands for no judgement yet. setChecked emits no clicked, so the two
    // handlers do not call each other.
    const std::pair<QAbstractButton *, QAbstractButton *> coppie[] = {{MLChB_IdoTox, MLChB_NonIdoTox},
                                                                      {MLChB_NonIdoTox, MLChB_IdoTox},
                                                                      {MLChB_IdoAlcol, MLChB_NonIdoAlcol},
                                                                      {MLChB_NonIdoAlcol, MLChB_IdoAlcol}};
    for (const auto &[b, altra] : coppie)
        connect(b, &QAbstractButton::clicked, this, [b, altra] {
            if (b->isChecked())
                altra->setChecked(false);
        });
    // Fit for drugs: no days of unfitness.
    connect(MLChB_IdoTox, &QAbstractButton::clicked, this, [this] {
        if (MLChB_IdoTox->isChecked())
            MLE_GgNonIdoTox->setText(u"0"_qs);
    });
    // Connected after the handlers above because Qt runs slots in connection order: whoever
    // receives Modificata finds the pair and the days already settled.
    for (QAbstractButton *b :
         {MLChB_AccSanTox, MLChB_IdoTox, MLChB_NonIdoTox, MLChB_AccSanAlcol, MLChB_IdoAlcol, MLChB_NonIdoAlcol})
        connect(b, &QAbstractButton::clicked, this, &SezioneIdoneitaAlcolDroghe::Modificata);
    RaccogliCampi();
}

// Unticking an assessment that was ticked also disables its fields through toggled. One that was
// already off emits nothing, so the fitness boxes and the days are reset here explicitly.
void SezioneIdoneitaAlcolDroghe::RisposteUsuali()
{
    for (QAbstractButton *b :
         {MLChB_AccSanTox, MLChB_IdoTox, MLChB_NonIdoTox, MLChB_AccSanAlcol, MLChB_IdoAlcol, MLChB_NonIdoAlcol})
        b->setChecked(false);
    MLE_GgNonIdoTox->setText(u"0"_qs);
}

// If the drug assessment is unticked while unfitness is ticked with "30" days, both fitness boxes
// are cleared and disabled and the days go back to "0". Ticking it only enables the fields and
// chooses no judgement.
void SezioneIdoneitaAlcolDroghe::accertamentoCambiato(QAbstractButton *accertamento, QAbstractButton *idoneo,
                                                      QAbstractButton *nonIdoneo, QLineEdit *giorni)
{
    const bool fatto = accertamento->isChecked();
    for (QAbstractButton *b : {idoneo, nonIdoneo}) {
        b->setEnabled(fatto);
        if (!fatto)
            b->setChecked(false);
    }
    if (giorni) {
        giorni->setEnabled(fatto);
        if (!fatto)
            giorni->setText(u"0"_qs);
    }
}

} // namespace vorkan::forms
