/*
 * Lays out, checks and filters the input of a print period, which is either a year or a pair of
 * dates. DisponiPeriodo starts the fields in a state that PeriodoStampaValido refuses, so the user
 * has to fill in one or the other.
 */
#include "documents/output/widgets/periodostampa.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace vorkan::documents {

// Counts characters: "2024" passes, while "0", "24" and an empty text fail.
bool AnnoStampaValido(const QString &anno) { return anno != u"0"_qs && anno.size() == 4; }

// A valid year is enough even with both dates empty. With the year "0", two equal dates pass as a
// period of one day.
bool PeriodoStampaValido(const QString &anno, const QDate &da, const QDate &a)
{
    return AnnoStampaValido(anno) || (da.isValid() && a.isValid() && a >= da);
}

void DisponiPeriodo(core::TML_GroupBox *gruppo, core::TML_Edit *anno, core::TML_DTEdit *da, core::TML_DTEdit *a,
                    const QString &nome)
{
    anno->setObjectName(u"MLE_Anno"_qs + nome);
    anno->setText(u"0"_qs);
    anno->ImpostaLunghezzaMassima(4);
    da->setObjectName(u"MLDTE_DaData"_qs + nome);
    a->setObjectName(u"MLDTE_AData"_qs + nome);
    for (core::TML_DTEdit *campo : {da, a}) {
        campo->SetConDateNulle(true);
        campo->ImpostaData({});
    }
    auto *righe = new QGridLayout;
    righe->addWidget(new QLabel(u"Anno"_qs, gruppo), 0, 0);
    righe->addWidget(anno, 0, 1);
    righe->addWidget(new QLabel(u"Dal"_qs, gruppo), 1, 0);
    righe->addWidget(da, 1, 1);
    righe->addWidget(new QLabel(u"al"_qs, gruppo), 1, 2);
    righe->addWidget(a, 1, 3);
    // The group must already have a box layout, since the cast is not checked.
    static_cast<QBoxLayout *>(gruppo->layout())->addLayout(righe);
}

FiltroCifre::FiltroCifre(QWidget *campo)
    : QObject(campo)
{
    // The field is also the parent, so the filter is destroyed with it.
    campo->installEventFilter(this);
}

bool FiltroCifre::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const QString testo = static_cast<QKeyEvent *>(evento)->text();
        // Keys that type nothing (arrows, Tab, Delete) pass untouched.
        if (!testo.isEmpty()) {
            QChar c = testo.front();
            if (!core::ControllaTastoNumeroIntero(c))
                return true;
            emit Accettato();
        }
    }
    return QObject::eventFilter(oggetto, evento);
}

} // namespace vorkan::documents
