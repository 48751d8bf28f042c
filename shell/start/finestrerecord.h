#pragma once

#include "services/griglieelenchi.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QTableView;
class QWidget;

namespace vorkan::records {
class TR_Azienda;
class TR_Reparto;
class TR_Dipendente;
class TR_Visita;
} // namespace vorkan::records

// The record windows the main window's commands open, and the print dispatcher and chart
// window they hand over to. Each is reached through the function its subsystem registers;
// until then a stand-in answers as a cancelled window would. An empty function restores the
// stand-in. Tests register doubles that confirm or cancel and set fields.
namespace vorkan::shell {

// The company window on the record (insert or update state); true when confirmed, with the
// record saved by the window.
using FinestraAzienda = std::function<bool(records::TR_Azienda &azienda, const QString &utente, bool documenti)>;
using FinestraReparto = std::function<bool(records::TR_Reparto &reparto)>;
using FinestraDipendente = std::function<bool(records::TR_Dipendente &dipendente, bool documenti)>;
// The visit window on a loaded visit, with the department of the list and the new-visit flag.
using FinestraVisita =
    std::function<bool(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita)>;
// The new-visit dialog: creates the visit and returns its code, 0 when cancelled. The date it
// proposes may be changed by it.
using DialogoNuovaVisita =
    std::function<int(int azienda, int dipendente, QDate &dataProposta, const QString &dottore)>;
// The change of job role of the employees; the new job role's description when confirmed.
using DialogoCambiaMansione =
    std::function<std::optional<QString>(const QList<int> &dipendenti, int azienda, int reparto)>;

// The move dialog of one employee, in department or company mode, starting from the
// department and company given; true when confirmed and saved, with the new ones.
using DialogoCambiaRepartoAzienda =
    std::function<bool(bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda)>;
// The same dialog for several employees; true when confirmed and saved.
using DialogoCambiaAziendaDipendenti = std::function<bool(bool modoReparto, bool modoAzienda,
                                                          const QList<int> &dipendenti, int &reparto, int &azienda)>;
// The same dialog only picking a department of the company; true when confirmed.
using DialogoSceltaNuovoReparto =
    std::function<bool(int azienda, const QString &titolo, const QString &etichetta, int &reparto)>;

// The multiple-visit dialog of the employee, by protocol (1) or by the stored multiple-visit
// values (2), and the same dialog for several employees.
using DialogoVisiteMultiple =
    std::function<void(int modo, int azienda, int dipendente, const QString &dottore)>;
using DialogoVisiteMultipleDipendenti =
    std::function<void(int azienda, const QList<int> &dipendenti, const QString &dottore)>;

// The quotes window of the user.
using FinestraPreventivi = std::function<void(const QString &utente)>;
// The visit-deadline calendar, opened without waiting over the owner: mode 0 all deadlines,
// 1 medical visits only. The window is made once per run and shown again afterwards.
using FinestraCalendarioScadenze = std::function<void(QWidget *proprietario, int modo)>;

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
    // Set by the visit window when the visit is a medical visit ("VISITA MEDICA").
    bool visitaMedica = false;
    // Only for the employee list: the caller's extra list, text and option.
    QList<int> altriDipendenti;
    QString testo;
    int opzione = 0;
};
using DispatcherStampa = std::function<void(const RichiestaStampa &richiesta)>;

void RegistraFinestraAzienda(FinestraAzienda finestra);
void RegistraFinestraReparto(FinestraReparto finestra);
void RegistraFinestraDipendente(FinestraDipendente finestra);
void RegistraFinestraVisita(FinestraVisita finestra);
void RegistraDialogoNuovaVisita(DialogoNuovaVisita dialogo);
void RegistraDialogoCambiaMansione(DialogoCambiaMansione dialogo);
void RegistraStampaDocumento(DispatcherStampa dispatcher);
void RegistraDialogoCambiaRepartoAzienda(DialogoCambiaRepartoAzienda dialogo);
void RegistraDialogoCambiaAziendaDipendenti(DialogoCambiaAziendaDipendenti dialogo);
void RegistraDialogoSceltaNuovoReparto(DialogoSceltaNuovoReparto dialogo);
void RegistraFinestraPreventivi(FinestraPreventivi finestra);
void RegistraFinestraCalendarioScadenze(FinestraCalendarioScadenze finestra);
void RegistraDialogoVisiteMultiple(DialogoVisiteMultiple dialogo);
void RegistraDialogoVisiteMultipleDipendenti(DialogoVisiteMultipleDipendenti dialogo);
// The statistics chart window that services::MostraGraficoDaGriglia hands its points to.
void RegistraFinestraGrafico(services::FinestraGrafico finestra);
// Points services::MostraGraficoDaGriglia at the registered chart window (or its stand-in).
void InstallaFinestraGrafico();

bool ApriAzienda(records::TR_Azienda &azienda, const QString &utente, bool documenti);
bool ApriReparto(records::TR_Reparto &reparto);
bool ApriDipendente(records::TR_Dipendente &dipendente, bool documenti);
bool ApriVisita(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita);
int ApriNuovaVisita(int azienda, int dipendente, QDate &dataProposta, const QString &dottore);
std::optional<QString> ApriCambiaMansione(const QList<int> &dipendenti, int azienda, int reparto);
void StampaDocumento(const RichiestaStampa &richiesta);
// These, while their window is not registered, tell "Funzione non ancora
// disponibile" and answer as cancelled.
bool ApriCambiaRepartoAzienda(bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda);
bool ApriCambiaAziendaDipendenti(bool modoReparto, bool modoAzienda, const QList<int> &dipendenti, int &reparto,
                                 int &azienda);
bool ApriSceltaNuovoReparto(int azienda, const QString &titolo, const QString &etichetta, int &reparto);
void ApriPreventivi(const QString &utente);
// Opens nothing while no calendar is registered: it is asked for at every start.
void ApriCalendarioScadenze(QWidget *proprietario, int modo);
void ApriVisiteMultiple(int modo, int azienda, int dipendente, const QString &dottore);
void ApriVisiteMultipleDipendenti(int azienda, const QList<int> &dipendenti, const QString &dottore);

// The message of a command whose window has not been registered yet.
inline const QString MessaggioFunzioneNonDisponibile = u"Funzione non ancora disponibile"_qs;
void FunzioneNonDisponibile(const char *nome);

} // namespace vorkan::shell
