/*
 * Keeps one replaceable function per window and routes the opening calls to it, so callers need
 * not know which subsystem provides the window. The Registra functions fill the slots and the Apri
 * functions, with StampaDocumento, look them up at the moment of the call. An empty slot takes one
 * of two fallbacks: Sostituto only writes to the log, while FunzioneNonDisponibile also tells the
 * user.
 */
#include "shell/start/finestrerecord.h"

#include "core/base/notificatore.h"
#include "shell/start/registro.h"

namespace vorkan::shell {

namespace {

// The slots start as empty std::function objects. Emptiness is itself the mark of "not
// registered", tested before each call, because calling an empty one would throw
// std::bad_function_call.
struct Registrate {
    FinestraVisita visita;
    DialogoNuovaVisita nuovaVisita;
    DispatcherStampa stampa;
    services::FinestraGrafico grafico;
    DialogoCambiaRepartoAzienda cambiaRepartoAzienda;
    DialogoCambiaAziendaDipendenti cambiaAziendaDipendenti;
    DialogoSceltaNuovoReparto sceltaNuovoReparto;
    FinestraPreventivi preventivi;
    FinestraCalendarioScadenze calendario;
    DialogoVisiteMultiple visiteMultiple;
    DialogoVisiteMultipleDipendenti visiteMultipleDipendenti;
};

// The static is built on the first call, so a registration finds it ready however early it runs.
// Every later call returns the same object.
Registrate &Finestre()
{
    static Registrate finestre;
    return finestre;
}

// A window whose subsystem has not registered it answers as if cancelled.
void Sostituto(const char *nome) { qCInfo(registroAvvio) << nome << "is not available: nothing opened"; }

} // namespace

// The name goes only to the log; the user reads the same general message for every window.
void FunzioneNonDisponibile(const char *nome)
{
    qCInfo(registroAvvio) << nome << "is not available yet";
    core::MostraMessaggio(MessaggioFunzioneNonDisponibile, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

// Registering again replaces the earlier function, as each slot holds just one. Moving an empty
// function in leaves the slot empty, which brings the fallback back.
void RegistraFinestraVisita(FinestraVisita finestra) { Finestre().visita = std::move(finestra); }
void RegistraDialogoNuovaVisita(DialogoNuovaVisita dialogo) { Finestre().nuovaVisita = std::move(dialogo); }
void RegistraStampaDocumento(DispatcherStampa dispatcher) { Finestre().stampa = std::move(dispatcher); }
void RegistraFinestraGrafico(services::FinestraGrafico finestra) { Finestre().grafico = std::move(finestra); }
void RegistraDialogoCambiaRepartoAzienda(DialogoCambiaRepartoAzienda dialogo)
{
    Finestre().cambiaRepartoAzienda = std::move(dialogo);
}
void RegistraDialogoCambiaAziendaDipendenti(DialogoCambiaAziendaDipendenti dialogo)
{
    Finestre().cambiaAziendaDipendenti = std::move(dialogo);
}
void RegistraDialogoSceltaNuovoReparto(DialogoSceltaNuovoReparto dialogo)
{
    Finestre().sceltaNuovoReparto = std::move(dialogo);
}
void RegistraFinestraPreventivi(FinestraPreventivi finestra) { Finestre().preventivi = std::move(finestra); }
void RegistraFinestraCalendarioScadenze(FinestraCalendarioScadenze finestra)
{
    Finestre().calendario = std::move(finestra);
}
void RegistraDialogoVisiteMultiple(DialogoVisiteMultiple dialogo) { Finestre().visiteMultiple = std::move(dialogo); }
void RegistraDialogoVisiteMultipleDipendenti(DialogoVisiteMultipleDipendenti dialogo)
{
    Finestre().visiteMultipleDipendenti = std::move(dialogo);
}

// The lambda captures nothing and looks up the slot each time a chart is requested. The chart
// window can therefore be registered, replaced or removed after this call without installing
// anything again.
void InstallaFinestraGrafico()
{
    services::ImpostaFinestraGrafico([](const std::vector<services::PuntoGrafico> &punti, bool dueValori, bool flag1,
                                        bool flag2, const QString &titolo) {
        if (Finestre().grafico)
            Finestre().grafico(punti, dueValori, flag1, flag2, titolo);
        else
            Sostituto("TF_Grafico");
    });
}

// The registered window's answer is passed back unchanged. Without one, the visit is left
// untouched and the answer is false.
bool ApriVisita(records::TR_Visita &visita, int reparto, bool documenti, bool nuovaVisita)
{
    if (Finestre().visita)
        return Finestre().visita(visita, reparto, documenti, nuovaVisita);
    Sostituto("TF_Visita");
    return false;
}

// 0 means that no visit was made, both for a cancelled dialog and for an empty slot; dataProposta
// then keeps its value in the second case.
int ApriNuovaVisita(int azienda, int dipendente, QDate &dataProposta, const QString &dottore)
{
    if (Finestre().nuovaVisita)
        return Finestre().nuovaVisita(azienda, dipendente, dataProposta, dottore);
    Sostituto("TF_NuovaVisita");
    return 0;
}

void StampaDocumento(const RichiestaStampa &richiesta)
{
    if (Finestre().stampa)
        Finestre().stampa(richiesta);
    else
        Sostituto("StampaDocumento");
}

// With an empty slot reparto and azienda keep the values the caller passed in, so they mean
// something new only after a true result.
bool ApriCambiaRepartoAzienda(bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda)
{
    if (Finestre().cambiaRepartoAzienda)
        return Finestre().cambiaRepartoAzienda(modoReparto, modoAzienda, dipendente, reparto, azienda);
    FunzioneNonDisponibile("TF_Cambia_Reparto_Azienda");
    return false;
}

bool ApriCambiaAziendaDipendenti(bool modoReparto, bool modoAzienda, const QList<int> &dipendenti, int &reparto,
                                 int &azienda)
{
    if (Finestre().cambiaAziendaDipendenti)
        return Finestre().cambiaAziendaDipendenti(modoReparto, modoAzienda, dipendenti, reparto, azienda);
    // The three dialogs for changing department or company have separate slots but log the same
    // window name, so the log alone does not tell which one was missing.
    FunzioneNonDisponibile("TF_Cambia_Reparto_Azienda");
    return false;
}

bool ApriSceltaNuovoReparto(int azienda, const QString &titolo, const QString &etichetta, int &reparto)
{
    if (Finestre().sceltaNuovoReparto)
        return Finestre().sceltaNuovoReparto(azienda, titolo, etichetta, reparto);
    FunzioneNonDisponibile("TF_Cambia_Reparto_Azienda");
    return false;
}

void ApriCalendarioScadenze(QWidget *proprietario, int modo)
{
    if (Finestre().calendario)
        Finestre().calendario(proprietario, modo);
    else
        Sostituto("TF_GestioneScadenzeVisiteCalendario");
}

void ApriPreventivi(const QString &utente)
{
    if (Finestre().preventivi)
        Finestre().preventivi(utente);
    else
        FunzioneNonDisponibile("TF_Preventivi");
}

// Nothing is returned, so a caller cannot tell an opened dialog from the fallback message. The
// slot for several employees is separate: registering this one does not enable the other.
void ApriVisiteMultiple(int modo, int azienda, int dipendente, const QString &dottore)
{
    if (Finestre().visiteMultiple)
        Finestre().visiteMultiple(modo, azienda, dipendente, dottore);
    else
        FunzioneNonDisponibile("TF_VisitaNuovaMultipla");
}

void ApriVisiteMultipleDipendenti(int azienda, const QList<int> &dipendenti, const QString &dottore)
{
    if (Finestre().visiteMultipleDipendenti)
        Finestre().visiteMultipleDipendenti(azienda, dipendenti, dottore);
    else
        FunzioneNonDisponibile("TF_VisitaNuovaMultipla");
}

} // namespace vorkan::shell
