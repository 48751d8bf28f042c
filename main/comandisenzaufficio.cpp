/*
 * Disables commands and records the fact as a dynamic property on the widget itself, which the
 * listing later looks for; there is no separate register to keep in step.
 */
#include "main/comandisenzaufficio.h"

#include <QWidget>

#include <algorithm>

namespace vorkan::main {

namespace {

constexpr char kSenzaUfficio[] = "senzaUfficio";

} // namespace

void SegnaSenzaUfficio(QWidget *comando, bool senzaUfficio)
{
    comando->setEnabled(!senzaUfficio);
    comando->setToolTip(senzaUfficio ? MessaggioFunzioneNonDisponibile : QString());
    // Writing false unmarks the command: toBool() then gives false, as it does for objects that
    // never had the property.
    comando->setProperty(kSenzaUfficio, senzaUfficio);
}

QStringList ComandiSenzaUfficio(const QObject *finestra)
{
    QStringList nomi;
    // The search goes down through all levels but leaves out finestra itself.
    for (const QObject *o : finestra->findChildren<QObject *>())
        if (o->property(kSenzaUfficio).toBool())
            nomi.append(o->objectName());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}


} // namespace vorkan::main
