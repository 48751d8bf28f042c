#pragma once

#include "core/base/notificatore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class QAction;
class QObject;
class QTableView;
class QWidget;

namespace vorkan::records {
class TR_Visita;
}

// The windows the main window opens that are still to come. Each is reached through an
// interface of its own, installed in apps/Vorkan/installazioni.cpp once it is built (or
// called directly from here, when it lands below this layer); until then its commands are
// disabled, and the shipped program's wiring test names it among those still to come.
// Tests install doubles.
namespace vorkan::main {

using core::MessaggioFunzioneNonDisponibile;

// A command whose window is still to come: disabled, its tip saying so; false gives the
// command back (enabled, no tip).
void SegnaDaVenire(QWidget *comando, bool daVenire = true);
void SegnaDaVenire(QAction *voce);
// The object names of the commands so marked below the window, sorted.
QStringList ComandiDaVenire(const QObject *finestra);

// The visit window on a loaded visit, with the department of the list and the new-visit
// flag; true when confirmed.
class FinestraVisita
{
public:
    virtual ~FinestraVisita() = default;
    virtual bool Apri(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita) = 0;
};
// Installs the implementation (the caller keeps ownership); nullptr uninstalls it.
void RegistraFinestraVisita(FinestraVisita *implementazione);
// The installed implementation, or nullptr: the commands that need it are then disabled.
FinestraVisita *GetFinestraVisita();

// The new-visit dialog: creates the visit and returns its code, 0 when cancelled. The date
// it proposes may be changed by it.
class DialogoNuovaVisita
{
public:
    virtual ~DialogoNuovaVisita() = default;
    virtual int Apri(int azienda, int dipendente, QDate &dataProposta, const QString &dottore) = 0;
};
void RegistraDialogoNuovaVisita(DialogoNuovaVisita *implementazione);
DialogoNuovaVisita *GetDialogoNuovaVisita();

// The move dialog of employees to another department or company ("TF_Cambia_Reparto_Azienda").
class CambioRepartoAzienda
{
public:
    virtual ~CambioRepartoAzienda() = default;
    // One employee, in department or company mode, from the department and company given;
    // true when confirmed and saved, with the new ones.
    virtual bool SpostaDipendente(bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda) = 0;
    // Several employees; true when confirmed and saved.
    virtual bool SpostaDipendenti(bool modoReparto, bool modoAzienda, const QList<int> &dipendenti, int &reparto,
                                  int &azienda) = 0;
};
void RegistraCambioRepartoAzienda(CambioRepartoAzienda *implementazione);
CambioRepartoAzienda *GetCambioRepartoAzienda();

// A print request of a main-window list, as the print dispatcher receives it.
struct RichiestaStampa {
    QWidget *finestra = nullptr;
    QTableView *griglia = nullptr;
    int livello = 0; // the loaded list: 1 companies ... 4 visits
    int stampa = 0;  // the chosen document kind
    int azienda = 0;
    int reparto = 0;
    int dipendente = 0;
    int visita = 0;
    // Only for the employee list: the caller's extra list, text and option.
    QList<int> altriDipendenti;
    QString testo;
    int opzione = 0;
};
// The print dispatcher of the lists.
class StampaDocumento
{
public:
    virtual ~StampaDocumento() = default;
    virtual void Stampa(const RichiestaStampa &richiesta) = 0;
};
void RegistraStampaDocumento(StampaDocumento *implementazione);
StampaDocumento *GetStampaDocumento();

// The quick prints of the "Stampa V." buttons: the chooser, the report of each print chosen,
// its PDF saved, signed and shown, and the company's visits merged into one PDF.
class StampeVeloci
{
public:
    virtual ~StampeVeloci() = default;
    // The visit's prints, the chooser opening on the prints ticked and offering the rows of
    // the visit's kinds of subject (bit n for kind n).
    virtual void StampaVisita(QWidget *finestra, int azienda, int visita, const QList<int> &spuntate,
                              quint32 maschera) = 0;
    // The fitness certificates or health records of the company's medical visits over a period.
    virtual void StampaAzienda(QWidget *finestra, int azienda) = 0;
    // The employee's privacy and electronic-signature notices.
    virtual void StampaDipendente(QWidget *finestra, int azienda, int dipendente) = 0;
};
void RegistraStampeVeloci(StampeVeloci *implementazione);
StampeVeloci *GetStampeVeloci();

} // namespace vorkan::main
