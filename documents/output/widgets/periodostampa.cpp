#include "documents/output/widgets/periodostampa.h"

#include "core/ui/aiutiinput.h"

#include <QKeyEvent>
#include <QWidget>

namespace vorkan::documents {

bool AnnoStampaValido(const QString &anno) { return anno != u"0"_qs && anno.size() == 4; }

bool PeriodoStampaValido(const QString &anno, const QDate &da, const QDate &a)
{
    return AnnoStampaValido(anno) || (da.isValid() && a.isValid() && a >= da);
}

FiltroCifre::FiltroCifre(QWidget *campo)
    : QObject(campo)
{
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
