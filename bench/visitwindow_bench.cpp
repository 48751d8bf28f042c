// The visit window's lists and save on a copy of the template database, against the raw
// Firebird client (ibase.h) in the same run:
// - VisitaListe/Caricamento_vs_fbclient: forms::ListeVisita::Carica of a medical visit that
//   has a row of every exam module and one-row table, 50 rows in each many-row list
//   (VORKAN_BENCH_RIGHE), 3 main diagnoses and 5 blood and urine exams. Against one
//   prepared SELECT * ... WHERE COD_VIS AND COD_AZI per table, read in one transaction.
//   Target: at most 1.5 times the raw time.
// - VisitaSalva/Salvataggio_vs_fbclient: services::SalvaVisitaConListe of such a visit
//   with 30 rows in each of the 10 many-row lists, against one DELETE per rewritten table
//   and the same rows inserted through prepared INSERTs in one transaction. Between runs
//   the visit's rows are removed, untimed, so that both paths insert every row.
//   Target: at most 2 times the raw time.
// - VisitaFinestra/Apertura_vs_fbclient: the whole opening of the window on that visit,
//   TF_Visita::Carica offscreen (set-up, lookups, lists and showing, as ApriVisita runs it
//   on a window built untimed), against the raw selects of the list loading. Target: at
//   most 3 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one.
//
//   build/bench/vorkan_bench_visitwindow

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/db/dm_ostrel.h"
#include "core/filters/filtri_visita.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/listevisita.h"
#include "records/employee_visit/vis_diagnosi.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "records/settings/personalizzazioni.h"
#include "services/salvavisita.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Inserimento;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;

namespace {

constexpr double kObiettivoCaricamento = 1.5;
constexpr double kObiettivoSalvataggio = 2.0;
constexpr double kObiettivoApertura = 3.0;
constexpr int kAzienda = 1;
constexpr int kVisitaAperta = 1001;
constexpr int kVisitaSalvata = 1002;
constexpr int kRigheSalvataggio = 30;

// Throws fb::Error.
void Esegui(core::Database &db, const QString &sql) { (void)db.Esegui(core::ComandoSql(sql)); }

template<class R> QString Tabella(core::Database &db) { return R(core::tstrNessuno, &db).GetTabella(); }

// Every table the visit's lists read, in their order of reading.
QStringList TabelleVisita(core::Database &db, const forms::ListeVisita &liste)
{
    QStringList tabelle;
    for (int m = 0; m < records::NumeroModuliEsame; ++m)
        if (const records::OperazioniModuloEsame *op = records::OperazioniModulo(records::ModuloEsame(m)))
            tabelle << op->tabella;
#define VORKAN_TABELLA_UNICA(nome, lista, record) tabelle << Tabella<records::record>(db);
    VORKAN_RIGHE_UNICHE_VISITA(VORKAN_TABELLA_UNICA)
#undef VORKAN_TABELLA_UNICA
#define VORKAN_TABELLA_RIGHE(nome, lista)                                                                              \
    tabelle << Tabella<std::remove_pointer_t<decltype(liste.nome().Elemento(0))>>(db);
    VORKAN_RIGHE_MULTIPLE_VISITA(VORKAN_TABELLA_RIGHE)
#undef VORKAN_TABELLA_RIGHE
    tabelle << Tabella<records::TR_Vis_Dia_Pri>(db) << Tabella<records::TR_Vis_Esaus>(db);
    tabelle.removeDuplicates();
    return tabelle;
}

// n rows of the visit in the list, the key columns numbered (dates a day apart).
template<class L> void RiempiRighe(L &lista, core::Database &db, int visita, int n)
{
    using R = std::remove_pointer_t<decltype(lista.Elemento(0))>;
    for (int i = 0; i < n; ++i) {
        auto r = std::make_unique<R>(core::tstrInsert, &db);
        for (const core::TMyRecord::Campo &k : r->GetChiavi()) {
            const QVariant prima = r->ValoreColonna(k.nome);
            if (k.nome == u"COD_VIS")
                r->ImpostaValoreColonna(k.nome, visita);
            else if (k.nome == u"COD_AZI")
                r->ImpostaValoreColonna(k.nome, kAzienda);
            else if (prima.typeId() == QMetaType::QDate)
                r->ImpostaValoreColonna(k.nome, QDate(2000, 1, 1).addDays(i));
            else if (prima.typeId() == QMetaType::QString)
                r->ImpostaValoreColonna(k.nome, QString::number(i + 1));
            else
                r->ImpostaValoreColonna(k.nome, i + 1);
        }
        r->ImpostaValoreColonna(u"COD_VIS"_qs, visita);
        r->ImpostaValoreColonna(u"COD_AZI"_qs, kAzienda);
        lista.Aggiungi(std::move(r));
    }
}

// What the window hands the store for a visit that has every module, list and exam; the
// records stay in `liste` and `esami`.
services::DatiSalvataggioVisita DatiCompleti(core::Database &db, forms::ListeVisita &liste, int visita, int righe,
                                             std::vector<std::unique_ptr<records::TR_Vis_Esaus>> &esami)
{
    QStringList avvisi;
    if (core::Esito e = liste.Carica(visita, kAzienda, avvisi); !e)
        throw std::runtime_error((e.messaggio + u" "_qs + e.dettagli).toStdString());
    services::DatiSalvataggioVisita d;
    for (int m = 0; m < records::NumeroModuliEsame; ++m) {
        const auto tipo = records::ModuloEsame(m);
        if (const records::OperazioniModuloEsame *op = records::OperazioniModulo(tipo))
            d.moduli.push_back({liste.AssicuraModulo(tipo, visita, kAzienda), op->impostaVisita});
    }
    d.moduli.push_back({liste.RadIon(), [](core::TMyRecord &r, int v, int a) {
                            auto &x = static_cast<records::TR_Vis_RadIon &>(r);
                            x.SetCOD_VIS(v);
                            x.SetCOD_AZI(a);
                        }});
    d.moduli.push_back({liste.RieTra(), [](core::TMyRecord &r, int v, int a) {
                            auto &x = static_cast<records::TR_Vis_Rie_Tra &>(r);
                            x.SetCOD_VIS(v);
                            x.SetCOD_AZI(a);
                        }});
#define VORKAN_RIEMPI(nome, lista) RiempiRighe(liste.nome(), db, visita, righe);
    VORKAN_RIGHE_MULTIPLE_VISITA(VORKAN_RIEMPI)
#undef VORKAN_RIEMPI
    d.scriviEsamiUrineSangue = true;
    esami.clear();
    for (int i = 0; i < 5; ++i) {
        auto e = std::make_unique<records::TR_Vis_Esaus>(core::tstrInsert, &db);
        e->SetPROG(i + 1);
        e->SetCOD_ESAUS(i + 1);
        e->SetRISULTATO(u"nella norma"_qs);
        e->SetNOTE(u"Prelievo a digiuno"_qs);
        d.esamiUrineSangue.push_back(e.get());
        esami.push_back(std::move(e));
    }
    d.visitaMedica = true;
    d.anamPer = &liste.ListaAnamPer();
    d.invalidita = &liste.ListaInvalidita();
    d.normopatologia = &liste.ListaNormopatologia();
    d.anamPat = &liste.ListaAnamPat();
    d.anamFam = &liste.ListaAnamFam();
    d.esaInt = &liste.ListaEsaInt();
    d.toxAlc = &liste.ListaToxAlc();
    d.rischi = &liste.Rischi();
    d.protezioni = &liste.Protezioni();
    d.cancerogeni = &liste.Cancerogeni();
    d.allergie = &liste.Allergie();
    d.sostanzeStupefacenti = &liste.SostanzeStupefacenti();
    d.vaccinazioni = &liste.Vaccinazioni();
    d.malattieProfessionali = &liste.MalattieProfessionali();
    d.lavoriPrecedenti = &liste.LavoriPrecedenti();
    d.infortuni = &liste.Infortuni();
    d.programma = &liste.PrgSrvSan();
    d.diagnosiPrincipali = {u"Ipoacusia da rumore"_qs, u"Lombalgia"_qs, u"Ipertensione arteriosa"_qs};
    return d;
}

// The stored visit as the main window hands it over.
std::unique_ptr<records::TR_Visita> Visita(core::Database &db, int codice)
{
    records::TRL_Visita lista(&db);
    core::TFiltroVisita f;
    f.SetCodice(codice);
    f.SetCOD_AZI(kAzienda);
    if (!lista.Carica(f, {}, false, true) || lista.Conta() != 1)
        throw std::runtime_error("visita non letta: " + lista.GetUltimoErrore().toStdString());
    auto righe = lista.Rilascia();
    return std::unique_ptr<records::TR_Visita>(static_cast<records::TR_Visita *>(righe.front().release()));
}

void CancellaRigheVisita(core::Database &db, const QStringList &tabelle, int visita)
{
    for (const QString &t : tabelle)
        Esegui(db, u"DELETE FROM %1 WHERE COD_VIS = %2 AND COD_AZI = %3"_qs.arg(t).arg(visita).arg(kAzienda));
}

// The visit saved once through the store with every module, list and exam.
void SalvaCompleta(core::Database &db, int visita, int righe)
{
    forms::ListeVisita liste(&db);
    std::vector<std::unique_ptr<records::TR_Vis_Esaus>> esami;
    const services::DatiSalvataggioVisita d = DatiCompleti(db, liste, visita, righe, esami);
    auto v = Visita(db, visita);
    if (core::Esito e = services::SalvaVisitaConListe(*v, d); !e)
        throw std::runtime_error((e.messaggio + u" "_qs + e.dettagli).toStdString());
}

int ContaRighe(core::Database &db, const QStringList &tabelle, int visita)
{
    int n = 0;
    for (const QString &t : tabelle)
        n += db.Seleziona(core::ComandoSql(
                              u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2 AND COD_AZI = %3"_qs.arg(t).arg(visita).arg(
                                  kAzienda)))
                 .valore(0, 0)
                 .toInt();
    return n;
}

// The raw selects of the list loading, prepared on a connection of their own.
struct LettureGrezze {
    Connessione conn;
    std::vector<std::unique_ptr<Lettura>> letture;
    LettureGrezze(const QString &percorso, const QStringList &tabelle, int visita)
        : conn(percorso)
    {
        for (const QString &t : tabelle)
            letture.push_back(std::make_unique<Lettura>(
                conn, u"SELECT * FROM %1 WHERE COD_VIS = %2 AND COD_AZI = %3"_qs.arg(t).arg(visita).arg(kAzienda)));
    }
};

void Caricamento(benchmark::State &state, core::Database &db, const QString &percorso, const QStringList &tabelle,
                 int righe, bench::Misura &esito)
{
    const int attese = ContaRighe(db, tabelle, kVisitaAperta);
    LettureGrezze raw(percorso, tabelle, kVisitaAperta);
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, raw.conn, raw.letture, attese); };
    auto nostro = [&] {
        forms::ListeVisita liste(&db);
        QStringList avvisi;
        const bench::Cronometro c;
        const core::Esito e = liste.Carica(kVisitaAperta, kAzienda, avvisi);
        m.Aggiungi(true, c);
        if (!e || liste.Rischi().Conta() != righe || liste.PrgSrvSan().Conta() != righe)
            state.SkipWithError(("caricamento fallito: " + e.messaggio + u" "_qs + e.dettagli).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["tabelle"] = double(tabelle.size());
    state.counters["righe"] = attese;
    esito = m;
}

void Apertura(benchmark::State &state, core::Database &db, const QString &percorso, const QStringList &tabelle,
              int righe, bench::Misura &esito)
{
    const int attese = ContaRighe(db, tabelle, kVisitaAperta);
    LettureGrezze raw(percorso, tabelle, kVisitaAperta);
    std::unique_ptr<records::TR_Visita> visita = Visita(db, kVisitaAperta);
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, raw.conn, raw.letture, attese); };
    auto nostro = [&] {
        // The window is built untimed: its thousand controls are the same for every visit.
        auto finestra = std::make_unique<forms::TF_Visita>(nullptr, &db);
        const bench::Cronometro c;
        const core::Esito e = finestra->Carica(*visita, 0, false, false);
        m.Aggiungi(true, c);
        if (!e || finestra->Liste().Rischi().Conta() != righe)
            state.SkipWithError(("apertura fallita: " + e.messaggio + u" "_qs + e.dettagli).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    state.counters["righe"] = attese;
    esito = m;
}

// The rows the store wrote for the visit, per table, as the raw INSERTs bind them.
struct TabellaGrezza {
    bool riscritta = false; // the store deletes its rows first
    std::unique_ptr<Inserimento> inserisci;
    std::vector<bench::grezzo::Riga> righe;
};

std::vector<TabellaGrezza> RigheScritte(core::Database &db, Connessione &conn, const QStringList &tabelle,
                                        const QStringList &riscritte, int visita)
{
    std::vector<TabellaGrezza> esito;
    for (const QString &t : tabelle) {
        const core::fb::ResultSet rs = db.Seleziona(core::ComandoSql(
            u"SELECT * FROM %1 WHERE COD_VIS = %2 AND COD_AZI = %3"_qs.arg(t).arg(visita).arg(kAzienda)));
        if (rs.ContaRighe() == 0)
            continue;
        TabellaGrezza g;
        g.riscritta = riscritte.contains(t);
        QStringList colonne, segnaposto;
        for (int c = 0; c < rs.ContaColonne(); ++c) {
            colonne << rs.colonna(c).nome;
            segnaposto << u"?"_qs;
        }
        g.inserisci = std::make_unique<Inserimento>(
            conn, u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(t, colonne.join(u", "_qs), segnaposto.join(u", "_qs)));
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            core::TMyRecord::ListaCampi valori;
            for (int c = 0; c < rs.ContaColonne(); ++c)
                valori.push_back({colonne.at(c), rs.valore(r, c)});
            g.righe.push_back(bench::grezzo::DaValori(valori));
        }
        esito.push_back(std::move(g));
    }
    return esito;
}

void Salvataggio(benchmark::State &state, core::Database &db, const QString &percorso, const QStringList &tabelle,
                 bench::Misura &esito)
{
    SalvaCompleta(db, kVisitaSalvata, kRigheSalvataggio);
    const int attese = ContaRighe(db, tabelle, kVisitaSalvata);
    // The store rewrites every table but the modules' (which it inserts or updates by row).
    QStringList riscritte = tabelle;
    for (int m = 0; m < records::NumeroModuliEsame; ++m)
        if (const records::OperazioniModuloEsame *op = records::OperazioniModulo(records::ModuloEsame(m)))
            riscritte.removeAll(op->tabella);
    riscritte.removeAll(Tabella<records::TR_Vis_RadIon>(db));
    riscritte.removeAll(Tabella<records::TR_Vis_Rie_Tra>(db));

    Connessione conn(percorso);
    std::vector<TabellaGrezza> grezze = RigheScritte(db, conn, tabelle, riscritte, kVisitaSalvata);
    std::vector<std::unique_ptr<Inserimento>> cancella;
    for (const QString &t : riscritte)
        cancella.push_back(
            std::make_unique<Inserimento>(conn, u"DELETE FROM %1 WHERE COD_VIS = ? AND COD_AZI = ?"_qs.arg(t)));
    bench::grezzo::Riga chiave(2);
    chiave[0].intero = kVisitaSalvata;
    chiave[1].intero = kAzienda;

    bench::Misura m;
    auto grezzo = [&] {
        CancellaRigheVisita(db, tabelle, kVisitaSalvata);
        const bench::Cronometro c;
        Transazione tr(conn, true);
        for (auto &d : cancella)
            d->Esegui(tr, chiave);
        for (TabellaGrezza &g : grezze)
            for (const bench::grezzo::Riga &r : g.righe)
                g.inserisci->Esegui(tr, r);
        tr.Conferma();
        m.Aggiungi(false, c);
    };
    auto nostro = [&] {
        CancellaRigheVisita(db, tabelle, kVisitaSalvata);
        forms::ListeVisita liste(&db);
        std::vector<std::unique_ptr<records::TR_Vis_Esaus>> esami;
        const services::DatiSalvataggioVisita d = DatiCompleti(db, liste, kVisitaSalvata, kRigheSalvataggio, esami);
        auto v = Visita(db, kVisitaSalvata);
        const bench::Cronometro c;
        const core::Esito e = services::SalvaVisitaConListe(*v, d);
        m.Aggiungi(true, c);
        if (!e)
            state.SkipWithError(("salvataggio fallito: " + e.messaggio + u" "_qs + e.dettagli).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, nostro);
    if (ContaRighe(db, tabelle, kVisitaSalvata) != attese)
        state.SkipWithError("righe salvate diverse da quelle attese");
    state.counters["righe"] = attese;
    esito = m;
}

} // namespace

int main(int argc, char **argv)
{
    // The window needs a platform, not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return bench::Programma<QApplication>(argc, argv, "righe", 50, [](const QTemporaryDir &base, int righe) {
        // The window's lookups read through the data module, as in the program.
        core::TDM_Ostrel dm;
        core::Database &db = dm.IBDB_Ostrel;
        const QString percorso = base.filePath(u"visitwindow.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), db, percorso);
        records::RegistraModuliEsami();
        records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
        Esegui(db, u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'Officine Sarde')"_qs);
        Esegui(
            db,
            u"INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, SESSO, STATO) VALUES (10, 1, 'ROSSI ANNA', 2, 1)"_qs);
        for (int v : {kVisitaAperta, kVisitaSalvata})
            Esegui(db,
                   u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, COD_SCA, DAT_VIS, TIP_VIS, IDONEIT) "
                   u"VALUES (%1, 1, 10, 100, 1, '03/15/2024', 1, 0)"_qs.arg(v));
        SalvaCompleta(db, kVisitaAperta, righe);
        const QStringList tabelle = [&] {
            forms::ListeVisita liste(&db);
            return TabelleVisita(db, liste);
        }();

        bench::Misura carica, salva, apri;
        bench::RegistraConfronto("VisitaListe/Caricamento_vs_fbclient", 50,
                                 [&](benchmark::State &s) { Caricamento(s, db, percorso, tabelle, righe, carica); });
        bench::RegistraConfronto("VisitaSalva/Salvataggio_vs_fbclient", 20,
                                 [&](benchmark::State &s) { Salvataggio(s, db, percorso, tabelle, salva); });
        bench::RegistraConfronto("VisitaFinestra/Apertura_vs_fbclient", 10,
                                 [&](benchmark::State &s) { Apertura(s, db, percorso, tabelle, righe, apri); });
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("ListeVisita::Carica", carica, kObiettivoCaricamento,
                               ContaRighe(db, tabelle, kVisitaAperta));
        bench::StampaConfronto("SalvaVisitaConListe", salva, kObiettivoSalvataggio,
                               ContaRighe(db, tabelle, kVisitaSalvata));
        bench::StampaConfronto("TF_Visita opening", apri, kObiettivoApertura, ContaRighe(db, tabelle, kVisitaAperta));
        records::SostituisciPersonalizzazioniCorrenti(nullptr);
    });
}
