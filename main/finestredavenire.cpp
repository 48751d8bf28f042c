#include "main/finestredavenire.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace vorkan::main {

namespace {

constexpr char kDaVenire[] = "daVenire";

FinestraVisita *g_visita = nullptr;
DialogoNuovaVisita *g_nuovaVisita = nullptr;
CambioRepartoAzienda *g_cambioRepartoAzienda = nullptr;
StampaDocumento *g_stampa = nullptr;
StampeVeloci *g_stampeVeloci = nullptr;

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
    for (const QObject *o : finestra->findChildren<QObject *>())
        if (o->property(kDaVenire).toBool())
            nomi.append(o->objectName());
    std::sort(nomi.begin(), nomi.end());
    return nomi;
}

void RegistraFinestraVisita(FinestraVisita *implementazione) { g_visita = implementazione; }
FinestraVisita *GetFinestraVisita() { return g_visita; }
void RegistraDialogoNuovaVisita(DialogoNuovaVisita *implementazione) { g_nuovaVisita = implementazione; }
DialogoNuovaVisita *GetDialogoNuovaVisita() { return g_nuovaVisita; }
void RegistraCambioRepartoAzienda(CambioRepartoAzienda *implementazione) { g_cambioRepartoAzienda = implementazione; }
CambioRepartoAzienda *GetCambioRepartoAzienda() { return g_cambioRepartoAzienda; }
void RegistraStampaDocumento(StampaDocumento *implementazione) { g_stampa = implementazione; }
void RegistraStampeVeloci(StampeVeloci *implementazione) { g_stampeVeloci = implementazione; }
StampeVeloci *GetStampeVeloci() { return g_stampeVeloci; }
StampaDocumento *GetStampaDocumento() { return g_stampa; }

} // namespace vorkan::main
