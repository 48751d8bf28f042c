// One workstation of the network installation's visit test, a process of its own with its
// own connection and user:
//
//   vorkan_postazione_visite <database file> <user> <own visits> <visits of another>
//
// The visits are comma-separated codes (the second list may be empty). It opens each own
// visit as the visit window does (its lock, then the record), writes "aperte" and waits for
// a line; then for each position it edits and stores its own visit there and tries to open
// the other's, writing "salvata <code>", "rifiutata <code> <message>" or
// "aperta <code>" (an opening that should have been refused), "errore <code> <text>" on
// failure; then "provate", and on the next line (or the end of its input) it closes its
// visits, which releases their locks, and writes "chiuse".

#include "core/base/globali.h"
#include "core/db/dm_ostrel.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/lock.h"
#include "services/salvavisita.h"
#include "tests/support/serverditest.h"
#include "tests/workstations/righepostazione.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace vorkan;

namespace {

std::vector<int> codici(const QString &testo)
{
    std::vector<int> c;
    for (const QString &parte : testo.split(u',', Qt::SkipEmptyParts))
        c.push_back(parte.toInt());
    return c;
}

// A visit open for editing: its lock and the loaded record.
struct VisitaAperta {
    std::unique_ptr<services::BloccoRecord> blocco;
    std::unique_ptr<records::TRL_Visita> lista;
    records::TR_Visita &visita() const { return *lista->Elemento(0); }
};

void attendiRiga()
{
    std::string riga;
    std::getline(std::cin, riga);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    if (argomenti.size() != 5) {
        std::fputs("uso: vorkan_postazione_visite <file> <utente> <visite proprie> <visite altrui>\n", stderr);
        return 2;
    }
    const auto server = test::TrovaServerDiTest();
    if (!server) {
        std::fputs("Nessun server Firebird di test.\n", stderr);
        return 2;
    }
    core::TDM_Ostrel modulo;
    core::Database &db = modulo.IBDB_Ostrel;
    db.SetParametri(server->Parametri(argomenti[1]));
    if (const core::Esito e = db.Open(); !e.ok) {
        std::fputs(test::SuUnaRiga(e.messaggio + u": "_qs + e.dettagli).toUtf8().append('\n').constData(), stderr);
        return 3;
    }
    core::UtenteCorrente = argomenti[2];
    // The start's settings row: the network installation's record locking.
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
    const std::vector<int> proprie = codici(argomenti[3]);
    const std::vector<int> altrui = codici(argomenti[4]);

    std::vector<VisitaAperta> aperte;
    for (const int codice : proprie) {
        VisitaAperta a;
        a.blocco = std::make_unique<services::BloccoRecord>(u"VISITE"_qs, codice, core::UtenteCorrente, &db);
        if (a.blocco->Risultato().esito != services::EsitoLock::Preso) {
            test::ScriviRiga(u"errore %1 lock %2 %3 %4"_qs.arg(codice)
                       .arg(int(a.blocco->Risultato().esito))
                       .arg(a.blocco->Risultato().utente, test::SuUnaRiga(a.blocco->Risultato().errore)));
            return 4;
        }
        a.lista = std::make_unique<records::TRL_Visita>(&db);
        core::TFiltroVisita filtro;
        filtro.SetCodice(codice);
        if (!a.lista->Carica(filtro, {}, false, true)) {
            test::ScriviRiga(u"errore %1 %2"_qs.arg(codice).arg(test::SuUnaRiga(a.lista->GetUltimoErrore())));
            return 4;
        }
        aperte.push_back(std::move(a));
    }
    test::ScriviRiga(u"aperte"_qs);
    attendiRiga();

    for (size_t i = 0; i < aperte.size() || i < altrui.size(); ++i) {
        if (i < aperte.size()) {
            records::TR_Visita &v = aperte[i].visita();
            v.SetNOTE(u"Modificata da %1"_qs.arg(core::UtenteCorrente));
            if (const core::Esito e = services::SalvaVisitaConListe(v, {}); e)
                test::ScriviRiga(u"salvata %1"_qs.arg(v.GetCOD_VIS()));
            else
                test::ScriviRiga(u"errore %1 %2"_qs.arg(v.GetCOD_VIS()).arg(test::SuUnaRiga(e.messaggio + u": "_qs + e.dettagli)));
        }
        if (i < altrui.size()) {
            const services::BloccoRecord prova(u"VISITE"_qs, altrui[i], core::UtenteCorrente, &db);
            const services::RisultatoLock &r = prova.Risultato();
            if (r.esito == services::EsitoLock::Occupato)
                test::ScriviRiga(u"rifiutata %1 %2"_qs.arg(altrui[i]).arg(services::MessaggioRecordBloccato(r.utente)));
            else if (r.Consente())
                test::ScriviRiga(u"aperta %1"_qs.arg(altrui[i]));
            else
                test::ScriviRiga(u"errore %1 %2"_qs.arg(altrui[i]).arg(test::SuUnaRiga(r.errore)));
        }
    }
    test::ScriviRiga(u"provate"_qs);
    attendiRiga();
    aperte.clear();
    test::ScriviRiga(u"chiuse"_qs);
    return 0;
}
