/*
 * Searches companies by name in a database file and hands the picked company's code to the caller.
 * The constructor gives the base window its texts and the grid its two columns. cerca then adds
 * one row per company found and attaches the code to the first cell, where ApriRicercaAzienda
 * picks it up after the dialog is accepted.
 */
#include "main/f_ricercaazienda.h"

#include "services/modellogriglia.h"
#include "services/ricercaaltrodatabase.h"
#include "shell/start/messaggimain.h"

#include <QPushButton>

namespace vorkan::main {

using namespace shell;

TF_RicercaAzienda::TF_RicercaAzienda(const QString &databaseCorrente, QWidget *parent)
    : TF_RicercaAltroDatabase(databaseCorrente,
                              {u"Ricerca azienda"_qs, u"Nome azienda"_qs, u"&Vai a Azi."_qs,
                               u"Non è stato impostato il nome da ricercare."_qs,
                               u"Non è stata trovata nessuna azienda con il nome impostato."_qs,
                               u"Vuoi andare al'azienda correntemente selezionata "_qs},
                              parent)
{
    setObjectName(u"F_RicercaAzienda"_qs);
    PSB_Vai->setObjectName(u"PSB_VaiAAzienda"_qs);
    Modello().ImpostaIntestazione({}, {u"Nome Azienda"_qs, u"Comune"_qs});
    Modello().AssicuraRigaVuota();
}

bool TF_RicercaAzienda::cerca(core::Database &db, const QString &nome)
{
    QList<services::AziendaTrovata> trovate;
    if (const core::Esito e = services::CercaAziendePerNome(db, nome, DottoreDellaRicerca(), trovate); !e) {
        Errore(e.messaggio, e.dettagli);
        return false;
    }
    services::TModelloGriglia &m = Modello();
    for (const services::AziendaTrovata &a : std::as_const(trovate)) {
        const int r = m.AggiungiRiga();
        m.ImpostaTesto(r, 0, a.nome);
        // Column 0 carries the code because ApriRicercaAzienda asks CodiceCorrente for that
        // column; the two must change together.
        m.ImpostaDato(r, 0, services::RuoloNumero, a.codice);
        m.ImpostaTesto(r, 1, a.comune);
    }
    return true;
}

bool ApriRicercaAzienda(const QString &databaseCorrente, int &azienda)
{
    TF_RicercaAzienda finestra(databaseCorrente);
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // Read while the window still exists, since the grid goes with it. When the dialog is not
    // accepted, azienda keeps the caller's value.
    azienda = finestra.CodiceCorrente(0);
    return true;
}

} // namespace vorkan::main
