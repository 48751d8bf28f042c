// One workstation of the concurrency tests, as a process of its own with its own
// connection, like a computer of the practice:
//
//   vorkan_postazione_di_prova tabelle|aziende|scadenze <database file> <saves> <workstation>
//
// It opens the file of the test server's folder as its data module, writes "pronto",
// waits for a line on its standard input and then saves: new exam entries of the code
// tables, new companies with their journal rows (and slave-log rows), or new deadline-control
// records of the workstation's company number, each with two details. Each save
// writes "ok <n> <keys>" or "errore <n> <message>"; an exam entry whose save left other
// than its one row is told on the standard error.

#include "core/base/globali.h"
#include "core/codes/tabelle.h"
#include "core/db/dm_ostrel.h"
#include "records/company/azienda.h"
#include "records/company/scadenze.h"
#include "tests/support/serverditest.h"
#include "tests/workstations/righepostazione.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

using namespace vorkan;

namespace {

// A save that left other than its one row (a row of an attempt taken for failed beside
// the row of its retry) is told on the standard error with the rows and the
// transactions that wrote them, for the test to show.
void controllaRighe(core::Database &db, const QString &nome, qint64 id)
{
    core::ComandoSql c(u"SELECT ID, CODICE, RDB$RECORD_VERSION FROM TABELLE WHERE DESCRIZ = "_qs);
    c.Parametro(core::Valore(nome));
    try {
        const core::fb::ResultSet righe = db.Seleziona(c);
        if (righe.ContaRighe() == 1 && righe.valore(0, 0).toInt64() == id)
            return;
        QStringList trovate;
        for (int i = 0; i < righe.ContaRighe(); ++i)
            trovate.append(u"ID %1 codice %2 transazione %3"_qs.arg(righe.valore(i, 0).toInt64())
                               .arg(righe.valore(i, 1).toInt64())
                               .arg(righe.valore(i, 2).toInt64()));
        std::fputs((nome + u" (ID "_qs + QString::number(id) + u"): "_qs + trovate.join(u"; "_qs) + u'\n')
                       .toUtf8()
                       .constData(),
                   stderr);
    } catch (const core::fb::Error &e) {
        std::fputs((nome + u": "_qs + test::SuUnaRiga(e.messaggio()) + u'\n').toUtf8().constData(), stderr);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    bool numeri = argomenti.size() == 5;
    const int salvataggi = numeri ? argomenti[3].toInt(&numeri) : 0;
    const QString &modo = numeri ? argomenti[1] : QString();
    if (!numeri || (modo != u"tabelle"_qs && modo != u"aziende"_qs && modo != u"scadenze"_qs)) {
        std::fputs("uso: vorkan_postazione_di_prova tabelle|aziende|scadenze <file> <salvataggi> <postazione>\n", stderr);
        return 2;
    }
    const QString postazione = argomenti[4];
    const auto server = test::TrovaServerDiTest();
    if (!server) {
        std::fputs("Nessun server Firebird di test.\n", stderr);
        return 2;
    }
    core::TDM_Ostrel modulo;
    modulo.IBDB_Ostrel.SetParametri(server->Parametri(argomenti[2]));
    if (const core::Esito e = modulo.IBDB_Ostrel.Open(); !e.ok) {
        std::fputs(test::SuUnaRiga(e.messaggio + u": "_qs + e.dettagli).toUtf8().append('\n').constData(), stderr);
        return 3;
    }
    // One login on every workstation, so that their journal rows can meet on a moment.
    core::UtenteCorrente = u"studio"_qs;
    core::ModalitaSlave = modo == u"aziende"_qs;

    test::ScriviRiga(u"pronto"_qs);
    std::string via;
    std::getline(std::cin, via);

    for (int n = 1; n <= salvataggi; ++n) {
        const QString nome = u"Postazione %1 n. %2"_qs.arg(postazione).arg(n);
        if (modo == u"tabelle"_qs) {
            core::TR_Tabelle voce(core::tstrInsert, int(core::TipoTabella::Esame));
            voce.SetDESCRIZ(nome);
            voce.SetVISIBILE(true);
            if (core::SalvaRecord(&voce, false, false)) {
                test::ScriviRiga(u"ok %1 %2 %3"_qs.arg(n).arg(voce.ValoreChiave(u"ID"_qs).toInt64()).arg(voce.GetCODICE()));
                controllaRighe(modulo.IBDB_Ostrel, nome, voce.ValoreChiave(u"ID"_qs).toInt64());
            } else {
                test::ScriviRiga(u"errore %1 %2"_qs.arg(n).arg(test::SuUnaRiga(voce.GetUltimoErrore())));
            }
        } else if (modo == u"scadenze"_qs) {
            records::TR_Scadenze controllo(core::tstrInsert);
            controllo.SetCOD_AZI(postazione.toInt());
            controllo.SetDAT_INI_SCA(QDate(2026, 3, 1));
            controllo.SetDAT_FIN_SCA(QDate(2026, 3, 31));
            std::vector<std::unique_ptr<records::TR_ScadenzeDettaglio>> dettagli;
            for (const QString &esame : {u"AUDIOMETRIA"_qs, u"SPIROMETRIA"_qs}) {
                dettagli.push_back(std::make_unique<records::TR_ScadenzeDettaglio>(core::tstrInsert));
                dettagli.back()->SetNOM_DIP(nome);
                dettagli.back()->SetDES_ESA(esame);
            }
            if (records::InserisciControlloScadenze(controllo, dettagli))
                test::ScriviRiga(u"ok %1 %2"_qs.arg(n).arg(controllo.GetID()));
            else
                test::ScriviRiga(u"errore %1 %2"_qs.arg(n).arg(test::SuUnaRiga(controllo.GetUltimoErrore())));
        } else {
            records::TR_Azienda azienda(core::tstrInsert);
            azienda.SetNOM_AZI(nome);
            // As the company window saves: the key from the generator, with the journal.
            if (core::SalvaRecord(&azienda, false, true))
                test::ScriviRiga(u"ok %1 %2"_qs.arg(n).arg(azienda.GetCOD_AZI()));
            else
                test::ScriviRiga(u"errore %1 %2"_qs.arg(n).arg(test::SuUnaRiga(azienda.GetUltimoErrore())));
        }
    }
    return 0;
}
