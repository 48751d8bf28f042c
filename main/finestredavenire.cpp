#include "main/finestredavenire.h"

#include "shell/start/finestrerecord.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace vorkan::main {

namespace {

constexpr char kDaVenire[] = "daVenire";

} // namespace

void SegnaDaVenire(QWidget *comando)
{
    comando->setEnabled(false);
    comando->setToolTip(shell::MessaggioFunzioneNonDisponibile);
    comando->setProperty(kDaVenire, true);
}

void SegnaDaVenire(QAction *voce)
{
    voce->setEnabled(false);
    voce->setToolTip(shell::MessaggioFunzioneNonDisponibile);
    voce->setProperty(kDaVenire, true);
}

QStringList ComandiDaVenire(const QObject *finestra)
{
    QStringList nomi;
    for (const QObject *o : finestra->findChildren<QObject *>())
        if (o->property(kDaVenire).toBool())
            nomi.append(o->objectName());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

} // namespace vorkan::main
