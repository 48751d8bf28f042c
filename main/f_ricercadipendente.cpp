/*
 * Searches employees by name in a database file and returns the codes needed to reach the chosen
 * one: company, department and employee. cerca spreads these codes over three cells of each row,
 * and ApriRicercaDipendente collects them from the same columns once the dialog is accepted.
 */
#include "main/f_ricercadipendente.h"

#include "services/modellogriglia.h"
#include "services/ricercaaltrodatabase.h"
#include "shell/start/messaggimain.h"

#include <QPushButton>

namespace vorkan::main {

using namespace shell;

TF_RicercaDipendente::TF_RicercaDipendente(const QString &databaseCorrente, QWidget *parent)
    : TF_RicercaAltroDatabase(databaseCorrente,
                              {u"Ricerca dipendente"_qs, u"Nominativo"_qs, u"Vai a dip."_qs,
                               u"Non è stato impostato il nominativo da ricerca."_qs,
                               u"Non è stato trovato nessun dipendente con il nominativo impostato."_qs,
                               u"Vuoi andare al dipendente correntemente selezionato "_qs},
                              parent)
{
    setObjectName(u"F_RicercaDipendente"_qs);
    PSB_Vai->setObjectName(u"I_VaiADip"_qs);
    Modello().ImpostaIntestazione({}, {u"Nominativo"_qs, u"Comune di nascita"_qs, u"Data di nascita"_qs, u"Azienda"_qs,
                                       u"Reparto"_qs});
    Modello().AssicuraRigaVuota();
}

bool TF_RicercaDipendente::cerca(core::Database &db, const QString &nome)
{
    QList<services::DipendenteTrovato> trovati;
    if (const core::Esito e = services::CercaDipendentiPerNome(db, nome, DottoreDellaRicerca(), trovati); !e) {
        Errore(e.messaggio, e.dettagli);
        return false;
    }
    services::TModelloGriglia &m = Modello();
    for (const services::DipendenteTrovato &d : std::as_const(trovati)) {
        const int r = m.AggiungiRiga();
        // Name and state share one cell on two lines: a name ROSSI with state X shows as ROSSI
        // above (X).
        m.ImpostaTesto(r, 0, d.nome + u"\n("_qs + d.stato + u')');
        m.ImpostaDato(r, 0, services::RuoloNumero, d.codice);
        m.ImpostaTesto(r, 1, d.comuneNascita);
        m.ImpostaData(r, 2, d.dataNascita);
        m.ImpostaTesto(r, 3, d.nomeAzienda);
        // The company code goes on the company's cell and the department code on the department's,
        // so each column yields its own code through CodiceCorrente.
        m.ImpostaDato(r, 3, services::RuoloNumero, d.azienda);
        m.ImpostaTesto(r, 4, d.nomeReparto);
        m.ImpostaDato(r, 4, services::RuoloNumero, d.reparto);
    }
    return true;
}

bool ApriRicercaDipendente(const QString &databaseCorrente, DipendenteScelto &scelto)
{
    TF_RicercaDipendente finestra(databaseCorrente);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // The values fill DipendenteScelto by position: company from column 3, department from column
    // 4, employee from column 0. Reordering the struct's fields or the grid's columns would swap
    // codes without a compile error.
    scelto = {finestra.CodiceCorrente(3), finestra.CodiceCorrente(4), finestra.CodiceCorrente(0)};
    return true;
}

} // namespace vorkan::main
