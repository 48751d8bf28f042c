/*
 * Disables commands whose windows are still to come and tags them with a dynamic property, which
 * ComandiDaVenire later looks for to list them by object name.
 */
#include "main/finestredavenire.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace vorkan::main {

namespace {

constexpr char kDaVenire[] = "daVenire";

} // namespace

void SegnaDaVenire(QWidget *comando, bool daVenire)
{
    comando->setEnabled(!daVenire);
    comando->setToolTip(daVenire ? MessaggioFunzioneNonDisponibile : QString());
    comando->setProperty(kDaVenire, daVenire);
}

void SegnaDaVenire(QAction *voce)
{
    voce->setEnabled(false);
    voce->setToolTip(MessaggioFunzioneNonDisponibile);
    voce->setProperty(kDaVenire, true);
}

QStringList ComandiDaVenire(const QObject *finestra)
{
    QStringList nomi;
    // The search goes through the whole tree of children, at every depth, but does not test the
    // window itself.
    for (const QObject *o : finestra->findChildren<QObject *>())
        if (o->property(kDaVenire).toBool())
            nomi.append(o->objectName());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}


} // namespace vorkan::main
