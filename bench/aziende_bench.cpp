// The company records on copies of the template database, each against the raw Firebird
// client (ibase.h) in the same run:
// - Aziende/Carica_vs_fbclient: TRL_Azienda::Carica of every company, all 85 columns
//   filled (the portal password stored protected, as an installation keeps it), against
//   the same SELECT * FROM AZIENDE ORDER BY NOM_AZI fetched raw, every column of every
//   row read, the two text blobs to their last segment. Target: at most 1.5 times the raw
//   time. Each row's portal password is decrypted with the key read once for the load.
// - Aziende/Cancella_vs_fbclient: TR_Azienda::Cancella in state 3 of a company with 50
//   departments of 10 job roles each, every job role with 14 rows of protocol, risks,
//   vaccinations and description, and no employees, against the same rows removed by one
//   DELETE ... WHERE COD_AZI = ? per table in one transaction. Each path puts the rows
//   back before its timed part. Target: at most 5 times the raw time.
// The two paths alternate within every iteration; the Time column is the record layer's,
// fbclient_ms the raw one. Rows are inserted with bound parameters in one transaction;
// the template has forced writes off.
//
//   build/bench/vorkan_bench_aziende                              (5,000 companies)
//   VORKAN_BENCH_RIGHE=1000 build/bench/vorkan_bench_aziende      (quick run)
//   build/bench/vorkan_bench_aziende --benchmark_filter=Cancella  (the cascade alone)

#include "bench/misura.h"
#include "bench/tabellaprova.h"
#include "core/db/database.h"
#include "core/db/dm_ostrel.h"
#include "core/files/segreti.h"
#include "records/company/azienda.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTime>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorkan;
using bench::grezzo::Connessione;
using bench::grezzo::Lettura;
using bench::grezzo::Transazione;
using bench::grezzo::Verifica;

namespace {

constexpr double kObiettivoCarica = 1.5;
constexpr double kObiettivoCancella = 5.0;
// Given to isc_dsql_prepare and isc_dsql_execute alike, so the raw statements are prepared and run
// with the same value.
constexpr unsigned short kDialetto = 1;
// Checked on both sides: InserimentoAzienda throws when the generated list has another length, and
// Caricamento reports an error when SELECT * returns another number of columns. A column added to
// AZIENDE needs a value in GeneratoreAziende::Riempi and a new count here.
constexpr int kColonneAziende = 85;

// The cascade's company: departments, job roles per department, and per job role the
// protocol exams, risks and vaccinations beside its one description.
constexpr int kAziendaCascata = 1;
// These sizes fix the rows RigheCascata makes: 1 company + 50 departments + 50 x 10 = 500 job
// roles + 500 x (5 + 4 + 4 + 1) = 7,000 rows below them, 7,551 in all.
constexpr int kReparti = 50;
constexpr int kMansioni = 10;
// Exams, risks and vaccinations are drawn without repeats by distinti, so each count must stay
// within the range of codes it is drawn from: 40, 80 and 10 in RigheCascata.
constexpr int kEsami = 5;
constexpr int kRischi = 4;
constexpr int kVaccini = 4;
// Children first: the order the raw path deletes in.
const char *const kTabelleCascata[] = {"REP_MAN_PRG_SRV_SAN", "REP_MAN_RIS", "REP_MAN_VAC", "REP_MAN_DES",
                                       "REP_MANSIONI",        "REPARTI",     "AZIENDE"};

// ---------------------------------------------------------------- generated rows

struct Comune {
    const char16_t *nome;
    const char16_t *provincia;
    const char16_t *cap;
};
// Name, province and postcode sit in one row, so a single draw gives a registered office whose
// three columns agree with each other.
const Comune kComuni[] = {
    {u"Rimini", u"RN", u"47921"}, {u"Riccione", u"RN", u"47838"}, {u"Santarcangelo di Romagna", u"RN", u"47822"},
    {u"Cesena", u"FC", u"47521"}, {u"Forlì", u"FC", u"47121"},    {u"Ravenna", u"RA", u"48121"},
    {u"Faenza", u"RA", u"48018"}, {u"Pesaro", u"PU", u"61121"},   {u"Fano", u"PU", u"61032"},
    {u"Urbino", u"PU", u"61029"}, {u"Bologna", u"BO", u"40121"},  {u"Imola", u"BO", u"40026"},
    {u"Modena", u"MO", u"41121"}, {u"Ancona", u"AN", u"60121"},   {u"Cattolica", u"RN", u"47841"},
};
struct Settore {
    const char16_t *ragione;
    const char16_t *ateco;
    const char16_t *descrizione;
    const char16_t *ciclo;
};
// One draw of a row feeds the company name, the ATECO code, its description and the production
// cycle text, which keeps these columns about the same trade.
const Settore kSettori[] = {
    {u"Officine Meccaniche", u"25.62.00", u"Lavori di meccanica generale",
     u"Tornitura e fresatura a controllo numerico di particolari in acciaio, sbavatura, controllo dimensionale"},
    {u"Costruzioni", u"41.20.00", u"Costruzione di edifici residenziali e non residenziali",
     u"Scavi, getti in calcestruzzo, murature, posa di coperture e ponteggi"},
    {u"Trasporti", u"49.41.00", u"Trasporto di merci su strada",
     u"Carico e scarico di merci pallettizzate, guida di autoarticolati, movimentazione con carrelli elevatori"},
    {u"Autofficina", u"45.20.10", u"Riparazioni meccaniche di autoveicoli",
     u"Diagnosi elettronica, sostituzione di freni e frizioni, cambio olio e filtri, saldatura"},
    {u"Panificio", u"10.71.10", u"Produzione di prodotti di panetteria freschi",
     u"Impasto notturno, lievitazione, cottura in forno a platea, confezionamento"},
    {u"Falegnameria", u"16.23.10", u"Fabbricazione di porte e finestre in legno",
     u"Taglio e piallatura del legno, levigatura, verniciatura a spruzzo in cabina"},
    {u"Impianti Elettrici", u"43.21.01", u"Installazione di impianti elettrici in edifici",
     u"Posa di canaline e cavi, cablaggio di quadri, lavori in quota su trabattelli"},
    {u"Carpenteria Metallica", u"25.11.00", u"Fabbricazione di strutture metalliche",
     u"Taglio al plasma, saldatura a filo continuo, sabbiatura e verniciatura"},
    {u"Ceramiche", u"23.31.00", u"Fabbricazione di piastrelle in ceramica",
     u"Macinazione delle argille, pressatura, smaltatura, cottura in forno a rulli"},
    {u"Studio Tecnico", u"71.12.10", u"Attività degli studi di ingegneria",
     u"Progettazione al videoterminale, sopralluoghi nei cantieri, direzione dei lavori"},
    {u"Hotel", u"55.10.00", u"Alberghi",
     u"Pulizia delle camere, lavanderia, cucina e servizio in sala, manutenzione della piscina"},
    {u"Lavanderia Industriale", u"96.01.10", u"Attività delle lavanderie industriali",
     u"Lavaggio ad acqua e a secco, stiratura a mangano, movimentazione dei carrelli"},
    {u"Tipografia", u"18.12.00", u"Altra stampa",
     u"Stampa offset, taglio con taglierina, legatoria, uso di inchiostri e solventi"},
    {u"Logistica", u"52.29.22", u"Servizi logistici relativi alla distribuzione delle merci",
     u"Ricevimento, stoccaggio in scaffalature alte, preparazione degli ordini con terminali"},
};
const char16_t *const kForme[] = {u"S.r.l.", u"S.p.A.", u"S.n.c.", u"S.a.s.", u"Soc. Coop.", u"& C. S.n.c."};
const char16_t *const kVie[] = {
    u"Via Roma",      u"Via Garibaldi", u"Via dell'Industria", u"Via Emilia",           u"Viale della Repubblica",
    u"Via dei Mille", u"Via Flaminia",  u"Via del Lavoro",     u"Via dell'Artigianato", u"Piazza Cavour"};
const char16_t *const kMedici[] = {u"Dott. Marco Valentini", u"Dott.ssa Elena Fabbri", u"Dott. Paolo Guidi",
                                   u"Dott.ssa Chiara Neri",  u"Dott. Luca Semprini",   u"Dott.ssa Sara Morri"};
const char16_t *const kBanche[] = {u"Banca Popolare Adriatica", u"Cassa di Risparmio Romagnola",
                                   u"Credito Cooperativo del Montefeltro", u"Banca Agricola Emiliana"};
const char16_t *const kOrari[] = {u"8:00-12:00 / 14:00-18:00", u"7:30-16:30", u"turni 6-14 / 14-22 / 22-6",
                                  u"9:00-13:00 / 15:00-19:00"};
const char16_t *const kNote[] = {
    u"Sopralluogo annuale concordato con l'RSPP.",
    u"Inviare le convocazioni alla segreteria almeno 7 giorni prima.",
    u"Visite presso la sede operativa il martedì mattina.",
    u"Fatturazione trimestrale anticipata.",
    u"Referente per le visite: ufficio del personale.",
    u"Lavoratori stagionali da aprile a settembre.",
};

// Seeded source of the generated values. The same seed and the same sequence of calls give the
// same rows in one build; a draw added or removed in the middle shifts every value drawn after it.
class Generatore
{
public:
    explicit Generatore(quint32 seme)
        : m_rng(seme)
    { }
    // Both ends are included, and min must not exceed max: uniform_int_distribution has no defined
    // result for a reversed range.
    int tra(int min, int max) { return std::uniform_int_distribution<int>(min, max)(m_rng); }
    // N is deduced from the array itself, so the draw covers exactly the entries of the list and a
    // table can grow without a count to update. It takes real arrays, not pointers.
    template<size_t N> QString scegli(const char16_t *const (&lista)[N])
    {
        return QString::fromUtf16(lista[size_t(tra(0, int(N) - 1))]);
    }
    // Built as text rather than as a number so that leading zeros survive: cifre(5) may give
    // 00417. With n at 0 the result is an empty string.
    QString cifre(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + tra(0, 9));
        return s;
    }
    // Counts 365 days per year of difference from 1 January of daAnno, so finoAnno is reached at
    // most on its first day. data(2005, 2024) adds up to 19 x 365 = 6,935 days and ends at 28
    // December 2023; with two equal years the result is 1 January of that year.
    QDate data(int daAnno, int finoAnno) { return QDate(daAnno, 1, 1).addDays(tra(0, (finoAnno - daAnno) * 365)); }
    // Milliseconds follow a colon, not a point, as in 09:05:07:042; the hours stay between 7 and
    // 19.
    QString ora() { return QTime(tra(7, 19), tra(0, 59), tra(0, 59), tra(0, 999)).toString(u"hh:mm:ss:zzz"_qs); }
    // Men's and women's first names alternate by position, starting with a man's: persone(1) gives
    // one man, persone(2) a man and a woman separated by a comma.
    QString persone(int n)
    {
        QStringList p;
        for (int i = 0; i < n; ++i)
            p << scegli(bench::kCognomi) + u' ' + (i % 2 ? scegli(bench::kNomiF) : scegli(bench::kNomiM));
        return p.join(u", "_qs);
    }
    // A mobile number is 3 and two digits, a space and seven digits; a landline is 0 and three
    // digits, a space and six digits.
    QString telefono(bool cellulare)
    {
        return cellulare ? u"3"_qs + cifre(2) + u' ' + cifre(7) : u"0"_qs + cifre(3) + u' ' + cifre(6);
    }
    QString indirizzo() { return scegli(kVie) + u' ' + QString::number(tra(1, 180)); }
    // n distinct codes from 1 to massimo.
    std::vector<int> distinti(int n, int massimo)
    {
        // Shuffling the whole range and keeping its head rules out duplicates without any retry.
        // The cost follows massimo, not n, which is small for the ranges used here.
        std::vector<int> tutti(static_cast<size_t>(massimo));
        std::iota(tutti.begin(), tutti.end(), 1);
        std::shuffle(tutti.begin(), tutti.end(), m_rng);
        // n must not exceed massimo: a larger n would lengthen the vector, and resize would fill
        // the new places with zeros, which are neither distinct nor in the range.
        tutti.resize(size_t(n));
        return tutti;
    }

private:
    // Every draw advances this one state, so the methods of a Generatore are not independent of
    // each other.
    std::mt19937 m_rng;
};

// A company with every column set, numbered from 1 in the order made.
class GeneratoreAziende
{
public:
    // The fixed default seed makes each run load the same companies; the cascade passes a seed of
    // its own.
    explicit GeneratoreAziende(quint32 seme = 20240611)
        : m_g(seme)
    { }
    void Riempi(records::TR_Azienda &a);

private:
    Generatore m_g;
    // Number of the last company made. Riempi raises it before use, so the first company gets 1,
    // and both COD_AZI and POR_ID come from it.
    int m_progressivo = 0;
};

// Draws the sector, the two towns and the surname first, then derives from them the names,
// addresses and codes that must agree. Some setters below read back a date set just before them,
// so those lines can't be reordered freely.
void GeneratoreAziende::Riempi(records::TR_Azienda &a)
{
    Generatore &g = m_g;
    const Settore &settore = kSettori[size_t(g.tra(0, int(std::size(kSettori)) - 1))];
    const Comune &sede = kComuni[size_t(g.tra(0, int(std::size(kComuni)) - 1))];
    // Drawn apart from the registered office, so the representative's birthplace may or may not be
    // the same town.
    const Comune &nascita = kComuni[size_t(g.tra(0, int(std::size(kComuni)) - 1))];
    const QString cognome = g.scegli(bench::kCognomi);
    const QString ragione = QString::fromUtf16(settore.ragione);
    // First word of the sector plus the surname, in lower case and without spaces or apostrophes,
    // so it can stand in mail addresses: "Officine Meccaniche" and "D'Angelo" give
    // "officinedangelo".
    QString sigla = (ragione.section(u' ', 0, 0) + cognome).toLower();
    sigla.remove(u' ');
    sigla.remove(u'\'');
    // Kept in a variable because the same eleven digits go into both PAR_IVA and COD_FIS.
    const QString iva = g.cifre(11);
    const QString rappresentante = g.scegli(bench::kNomiM) + u' ' + cognome;

    a.SetCOD_AZI(++m_progressivo);
    a.SetNOM_AZI(ragione + u' ' + cognome + u' ' + g.scegli(kForme));
    a.SetTEL_AZI(g.telefono(false));
    a.SetFAX_AZI(g.telefono(false));
    a.SetDAT_INS(g.data(2005, 2024));
    a.SetEMAIL(u"info@"_qs + sigla + u".it"_qs);
    a.SetPAR_IVA(iva);
    a.SetATT_ESE2(QString::fromUtf16(settore.descrizione) + u" per conto proprio e di terzi"_qs);
    a.SetCOM_LEG(QString::fromUtf16(sede.nome));
    a.SetPRO_LEG(QString::fromUtf16(sede.provincia));
    a.SetCAP_LEG(QString::fromUtf16(sede.cap));
    a.SetIND_LEG(g.indirizzo());
    a.SetNOM_RAP(rappresentante);
    a.SetLNA_RAP(QString::fromUtf16(nascita.nome));
    a.SetDNA_RAP(g.data(1950, 1985));
    a.SetLRE_RAP(g.indirizzo() + u", "_qs + QString::fromUtf16(nascita.nome));
    a.SetTEL_RAP(g.telefono(false));
    a.SetCEL_RAP(g.telefono(true));
    a.SetEMAIL_RAP(rappresentante.section(u' ', 0, 0).toLower() + u'.' + sigla + u"@gmail.com"_qs);
    a.SetLAV_MIN(g.tra(0, 2));
    a.SetORA_LAV(g.scegli(kOrari));
    a.SetMED_LAV(g.scegli(kMedici));
    a.SetALT_PAR(u"Ciclo produttivo: "_qs + QString::fromUtf16(settore.ciclo) + u".\nDipendenti su "_qs
                 + QString::number(g.tra(1, 3)) + u" turni.\nMateriali: vedi schede di sicurezza allegate al DVR."_qs);
    a.SetNOM_PRS(g.persone(2));
    a.SetDAT_PRS(g.data(2015, 2022));
    // Derived from the date just stored, so the update falls three years after the document; the
    // next pair does the same with five years.
    a.SetDAT_PRS_AGG(a.GetDAT_PRS().addYears(3));
    a.SetNOM_ANT(g.persone(2));
    a.SetDAT_ANT(g.data(2015, 2022));
    a.SetDAT_ANT_AGG(a.GetDAT_ANT().addYears(5));
    a.SetNOM_RIS(g.persone(1));
    a.SetDAT_RIS(g.data(2018, 2024));
    a.SetNOM_RUM(u"Studio Acustica "_qs + g.scegli(bench::kCognomi));
    a.SetDAT_RUM(g.data(2018, 2024));
    a.SetNOM_VIB(u"Studio Acustica "_qs + g.scegli(bench::kCognomi));
    a.SetDAT_VIB(g.data(2018, 2024));
    a.SetNOM_RSP(g.persone(1));
    a.SetDAT_RSP(g.data(2010, 2024));
    a.SetNOM_RSL(g.persone(1));
    a.SetDAT_RSL(g.data(2010, 2024));
    a.SetAZI_NOT(g.scegli(kNote) + u'\n' + g.scegli(kNote));
    a.SetATECO(QString::fromUtf16(settore.ateco));
    a.SetDES_ATECO(QString::fromUtf16(settore.descrizione));
    a.SetCOD_FIS(iva);
    a.SetCOD_ASL(g.tra(1, 6));
    a.SetCOD_SERT(g.tra(1, 3));
    // True for draws from 1 to 90 out of 100, so about nine companies in ten are active.
    a.SetATTIVA(g.tra(1, 100) <= 90);
    a.SetCON_CAR(g.tra(1, 2));
    a.SetCOD_DES(g.cifre(7));
    a.SetPEC(sigla + u"@pec.it"_qs);
    a.SetPRS_VIS(g.data(2025, 2026));
    // The second, third and fourth dates are offsets of 3, 6 and 9 months from the first, which
    // must therefore be set before them.
    a.SetPRS_VIS_2(a.GetPRS_VIS().addMonths(3));
    a.SetPRS_VIS_3(a.GetPRS_VIS().addMonths(6));
    a.SetPRS_VIS_4(a.GetPRS_VIS().addMonths(9));
    a.SetBANCA_NOME(g.scegli(kBanche));
    a.SetBANCA_FIL(u"Filiale di "_qs + QString::fromUtf16(sede.nome));
    // Drawn once and used twice, inside the IBAN and in the separate ABI and CAB columns, so the
    // three stay consistent.
    const QString abi = g.cifre(5), cab = g.cifre(5);
    // The length is 2 + 2 + 1 + 5 + 5 + 12 = 27 characters, that of an Italian IBAN. The two check
    // digits are drawn, not computed from the rest.
    a.SetBANCA_IBAN(u"IT"_qs + g.cifre(2) + QChar(u'A' + g.tra(0, 25)) + abi + cab + g.cifre(12));
    a.SetDAT_ULT_VIS(g.data(2023, 2024));
    a.SetDAT_ULT_SOP(g.data(2023, 2024));
    a.SetTP_MDL1(g.tra(1, 2));
    a.SetFR_MDL1(g.tra(0, 1) == 1);
    a.SetMED_LA2(g.scegli(kMedici));
    a.SetTP_MDL2(g.tra(1, 2));
    a.SetFR_MDL2(g.tra(0, 1) == 1);
    a.SetMED_LA3(g.scegli(kMedici));
    a.SetTP_MDL3(g.tra(1, 2));
    a.SetFR_MDL3(false);
    a.SetMED_LA4(g.scegli(kMedici));
    a.SetTP_MDL4(g.tra(1, 2));
    a.SetFR_MDL4(false);
    a.SetMED_LA5(g.scegli(kMedici));
    a.SetTP_MDL5(g.tra(1, 2));
    a.SetFR_MDL5(false);
    a.SetCOD_REF(g.tra(1, 40));
    a.SetNR_DIP_A(g.tra(1, 250));
    a.SetPOR_NOM(sigla.left(20));
    // Must not be empty: after the load Caricamento takes an empty portal password in the current
    // record as a failed run.
    a.SetPOR_PSW(sigla.left(4) + g.cifre(4) + u"!Az"_qs);
    a.SetPOR_ID(100000 + m_progressivo);
    a.SetTIP_PAG(g.tra(1, 3));
    a.SetABI(abi);
    a.SetCAB(cab);
    a.SetDVR(g.tra(1, 2));
    a.SetDAT_ULT_SCA_SOP(a.GetDAT_ULT_SOP().addYears(1));
    // With both years equal the date is 1 January 2024 in every row; only the hour on the next
    // line varies.
    a.SetLAST_MODIFIED(g.data(2024, 2024));
    a.SetLAST_MODIFIED_HOUR(g.ora());
    a.SetOFFLINE(false);
}

// Names, markers and values are gathered in one pass, so the n-th question mark belongs to the
// n-th value. Three fields for REP_MANSIONI give INSERT INTO REP_MANSIONI
// (COD_REP,COD_MAN,COD_AZI) VALUES (?,?,?). The table and column names go into the text as they
// are, and campi must hold at least one field for the statement to be valid.
core::ComandoSql Inserimento(const QString &tabella, const core::TMyRecord::ListaCampi &campi)
{
    QStringList nomi, segni;
    std::vector<core::Valore> valori;
    for (const core::TMyRecord::Campo &c : campi) {
        nomi << c.nome;
        segni << u"?"_qs;
        valori.push_back(c.valore);
    }
    return core::ComandoSql::ConParametri(u"INSERT INTO "_qs + tabella + u" ("_qs + nomi.join(u',') + u") VALUES ("_qs
                                              + segni.join(u',') + u')',
                                          std::move(valori));
}

// The company's INSERT of all its columns: the record's own value list (stored forms, the
// protected password) and the change stamp a portable copy writes.
core::ComandoSql InserimentoAzienda(records::TR_Azienda &a)
{
    // Comes before GetValori, so that the list read on the next line reflects the values Riempi
    // has just set.
    a.RiempiValori(true);
    // A local list: the columns appended below go into this INSERT and leave the record's own list
    // alone.
    core::TMyRecord::ListaCampi campi = a.GetValori();
    const auto ha = [&](const QString &nome) {
        return std::any_of(campi.begin(), campi.end(), [&](const auto &c) { return c.nome == nome; });
    };
    // Appended only if missing, since an INSERT naming a column twice is refused. The test on
    // LAST_MODIFIED decides for both columns of the stamp.
    if (!ha(u"LAST_MODIFIED"_qs)) {
        campi.push_back({u"LAST_MODIFIED"_qs, a.GetLAST_MODIFIED()});
        campi.push_back({u"LAST_MODIFIED_HOUR"_qs, a.GetLAST_MODIFIED_HOUR()});
    }
    // Stops the setup when a column is missing or in excess; otherwise the load would be timed on
    // rows of a different width from the one declared.
    if (campi.size() != size_t(kColonneAziende))
        throw std::runtime_error("colonne dell'azienda non " + std::to_string(kColonneAziende));
    return Inserimento(QString::fromUtf16(records::TR_Azienda::Tabella), campi);
}

// Runs the commands in the order given, under one commit. The result of each Esegui is not looked
// at here, while a failed commit becomes an exception carrying the unit's error text. Whether the
// expected rows are there is counted later, by Caricamento and by Cascata.
void EseguiInUnaTransazione(core::Database &db, const std::vector<core::ComandoSql> &comandi)
{
    core::UnitOfWork uow(&db);
    for (const core::ComandoSql &c : comandi)
        (void)db.Esegui(c);
    if (!uow.Commit())
        throw std::runtime_error(uow.Errore().toStdString());
}

// Turns n generated companies, numbered 1 to n, into INSERT commands held in memory. Nothing is
// written here: db is only handed to the records, and the caller executes the list.
std::vector<core::ComandoSql> RigheAziende(core::Database &db, int n)
{
    GeneratoreAziende gen;
    std::vector<core::ComandoSql> righe;
    righe.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        // A new record for each company, so no value can carry over from the previous one.
        records::TR_Azienda a(core::tstrInsert, &db);
        gen.Riempi(a);
        righe.push_back(InserimentoAzienda(a));
    }
    return righe;
}

const char16_t *const kNomiReparti[] = {u"Officina",     u"Magazzino", u"Uffici",       u"Produzione",  u"Spedizioni",
                                        u"Verniciatura", u"Montaggio", u"Manutenzione", u"Laboratorio", u"Cucina"};
const char16_t *const kNoteRischio[] = {u"Esposizione durante le lavorazioni a bordo macchina",
                                        u"Uso di dispositivi di protezione individuale obbligatorio",
                                        u"Valutazione aggiornata all'ultimo sopralluogo", u"Esposizione saltuaria"};

// The cascade's company with its departments, job roles and their rows, in insert order.
std::vector<core::ComandoSql> RigheCascata(core::Database &db)
{
    // Parents are appended before their children: the company, then for each department its own
    // row, and for each job role its row followed by the exams, risks, vaccinations and
    // description. EseguiInUnaTransazione keeps this order.
    std::vector<core::ComandoSql> righe;
    {
        GeneratoreAziende gen(20240612);
        records::TR_Azienda a(core::tstrInsert, &db);
        gen.Riempi(a);
        // Ties the row to the constant that the deletes and the counts filter on, whatever number
        // the generator has given.
        a.SetCOD_AZI(kAziendaCascata);
        righe.push_back(InserimentoAzienda(a));
    }
    // A separate generator for the departments: a change in how many draws a company takes doesn't
    // alter the rows below it.
    Generatore g(20240613);
    const int azi = kAziendaCascata;
    for (int rep = 1; rep <= kReparti; ++rep) {
        righe.push_back(Inserimento(u"REPARTI"_qs,
                                    {{u"COD_REP"_qs, rep},
                                     {u"DES_REP"_qs, g.scegli(kNomiReparti) + u' ' + QString::number(rep)},
                                     {u"COD_AZI"_qs, azi},
                                     {u"MAN_REP"_qs, u"Operai addetti alle macchine, capisquadra"_qs},
                                     {u"DES_MAC"_qs, u"Torni, presse, carrelli elevatori"_qs},
                                     {u"MIS_PRE"_qs, u"Formazione specifica, procedure scritte"_qs},
                                     {u"MAT_UTI"_qs, u"Oli lubrificanti, solventi, acciaio"_qs},
                                     {u"RIS_REP"_qs, u"Rumore, movimentazione manuale dei carichi, agenti chimici"_qs},
                                     {u"RIS_RUM"_qs, QString::number(g.tra(78, 92)) + u" dB(A)"_qs},
                                     {u"MIS_ADO"_qs, u"Otoprotettori, guanti, scarpe antinfortunistiche"_qs},
                                     {u"SCADENZA"_qs, u"Annuale"_qs},
                                     {u"RIL_RIS"_qs, u"Polveri e fumi di saldatura"_qs},
                                     {u"REP_NOT"_qs, u"Reparto su due livelli.\nAccesso dal cortile interno."_qs},
                                     {u"COD_STA"_qs, azi},
                                     {u"DEF_VAL_RUM"_qs, QString::number(g.tra(78, 92))},
                                     {u"DEF_VAL_VCI"_qs, u"0,"_qs + g.cifre(2)},
                                     {u"DEF_VAL_VMB"_qs, QString::number(g.tra(1, 4)) + u',' + g.cifre(1)},
                                     {u"LAST_MODIFIED"_qs, g.data(2024, 2024)},
                                     {u"LAST_MODIFIED_HOUR"_qs, g.ora()}}));
        // The ten codes are distinct within one department; another department may draw some of
        // the same ones, and COD_REP then tells the rows apart.
        for (int man : g.distinti(kMansioni, 60)) {
            righe.push_back(
                Inserimento(u"REP_MANSIONI"_qs, {{u"COD_REP"_qs, rep}, {u"COD_MAN"_qs, man}, {u"COD_AZI"_qs, azi}}));
            const char16_t *const visite[] = {u"", u"P", u"R", u"S"};
            for (int esa : g.distinti(kEsami, 40))
                righe.push_back(Inserimento(u"REP_MAN_PRG_SRV_SAN"_qs,
                                            {{u"COD_REP"_qs, rep},
                                             {u"COD_MAN"_qs, man},
                                             {u"COD_ESA"_qs, esa},
                                             {u"COD_SCA"_qs, g.tra(1, 6)},
                                             {u"COD_AZI"_qs, azi},
                                             {u"TIP_VIM"_qs, g.scegli(visite)}}));
            for (int ris : g.distinti(kRischi, 80))
                righe.push_back(Inserimento(u"REP_MAN_RIS"_qs,
                                            {{u"COD_REP"_qs, rep},
                                             {u"COD_MAN"_qs, man},
                                             {u"COD_RIS"_qs, ris},
                                             {u"COD_AZI"_qs, azi},
                                             {u"UMI_RIS"_qs, g.tra(1, 4)},
                                             {u"VAL_RIS"_qs, QString::number(g.tra(70, 95))},
                                             {u"UMI_TEM"_qs, g.tra(1, 3)},
                                             {u"VAL_TEM"_qs, g.tra(1, 8)},
                                             {u"NOT_RIS"_qs, g.scegli(kNoteRischio)}}));
            // Each number picks one letter of the ten in the string at COD_VAC, with 3 giving B.
            // The letters are all different, so distinct numbers mean distinct codes, and the
            // upper limit of 10 must match the length of that string.
            for (int vac : g.distinti(kVaccini, 10))
                righe.push_back(Inserimento(u"REP_MAN_VAC"_qs,
                                            {{u"COD_REP"_qs, rep},
                                             {u"COD_MAN"_qs, man},
                                             {u"COD_VAC"_qs, QString(QChar(u"TABFRMDVPC"[vac - 1]))},
                                             {u"TIP_OBB"_qs, QString(QChar(u"ORC"[g.tra(0, 2)]))},
                                             {u"COD_AZI"_qs, azi}}));
            righe.push_back(Inserimento(u"REP_MAN_DES"_qs,
                                        {{u"COD_REP"_qs, rep},
                                         {u"COD_MAN"_qs, man},
                                         {u"COD_AZI"_qs, azi},
                                         {u"DES_MAN"_qs,
                                          u"Lavorazioni: carico e scarico dei pezzi.\n"
                                          "Pause di 10 minuti ogni due ore."_qs}}));
        }
    }
    // With the present sizes this is 1 + 50 x (1 + 10 x 15) = 7,551 commands, one row each;
    // Cascata uses the size of the list as the expected row count.
    return righe;
}

// Rows of the cascade's company still in its seven tables.
qint64 RigheRimaste(core::Database &db)
{
    // Builds a single SELECT that adds up seven subqueries, one count per table. The value is
    // 7,551 when the cascade is fully in place and 0 when it is gone.
    QStringList conte;
    std::vector<core::Valore> codici;
    for (const char *tabella : kTabelleCascata) {
        conte << u"(SELECT COUNT(*) FROM "_qs + QString::fromLatin1(tabella) + u" WHERE COD_AZI = ?)"_qs;
        // One value per question mark: the same code is bound seven times because the parameters
        // are positional.
        codici.emplace_back(kAziendaCascata);
    }
    // RDB$DATABASE is Firebird's system table with a single row, so the sum comes back once, at
    // row 0, column 0.
    return db
        .Seleziona(core::ComandoSql::ConParametri(u"SELECT "_qs + conte.join(u" + "_qs) + u" FROM RDB$DATABASE"_qs,
                                                  std::move(codici)))
        .valore(0, 0)
        .toInt64();
}

// ---------------------------------------------------------------- raw client

XSQLDA *PreparaDa(std::vector<char> &memoria, int n)
{
    // An XSQLDA ends in an array of variables whose length is chosen at run time, hence a byte
    // buffer of XSQLDA_LENGTH(n), zeroed. The returned pointer refers into memoria, which must
    // stay alive and keep its size as long as the descriptor is in use.
    memoria.assign(XSQLDA_LENGTH(n), 0);
    auto *da = reinterpret_cast<XSQLDA *>(memoria.data());
    da->version = SQLDA_VERSION1;
    // sqln is the number of variables there is room for; the number in use, sqld, is left at zero
    // for the caller or the client library to set.
    da->sqln = short(n);
    return da;
}

// Allocates and prepares a statement and hands its handle to the caller, who must release it with
// Libera. out may be null when the statement returns no columns, as with the deletes here.
isc_stmt_handle Prepara(Connessione &c, const char *sql, XSQLDA *out)
{
    // The handle has to be zero before the allocate call, which fills it in.
    isc_stmt_handle h = 0;
    ISC_STATUS_ARRAY st;
    isc_dsql_allocate_statement(st, c.handle(), &h);
    Verifica(st, "allocate");
    // Preparing needs a transaction, but the prepared statement outlives it, so this one is closed
    // at once and the statement is later executed inside another.
    Transazione tr(c, false);
    // Length 0 tells the client that the SQL text ends at its null character.
    isc_dsql_prepare(st, tr.handle(), &h, 0, sql, kDialetto, out);
    // The SQL text is the label passed with the status, so an error can be matched to its
    // statement.
    Verifica(st, sql);
    tr.Conferma();
    return h;
}

// DSQL_drop releases the statement itself and not just its cursor. A zero handle is skipped, and
// the status is not examined, as this runs from a destructor.
void Libera(isc_stmt_handle &h)
{
    ISC_STATUS_ARRAY st;
    if (h)
        isc_dsql_free_statement(st, &h, DSQL_drop);
}

// One DELETE ... WHERE COD_AZI = ? per table of the cascade, prepared once, all bound to
// the same company code.
class CancellazioneGrezza
{
public:
    // The connection must outlive this object, because the destructor still frees statements on
    // it. In Cascata it is declared first and so is destroyed last.
    explicit CancellazioneGrezza(Connessione &c)
    {
        XSQLDA *i = PreparaDa(m_in, 1);
        // One variable in use, for the single question mark in each DELETE.
        i->sqld = 1;
        // The plain type, without the low bit that marks a nullable variable, so no null indicator
        // has to be supplied.
        i->sqlvar[0].sqltype = SQL_LONG;
        i->sqlvar[0].sqllen = sizeof(ISC_LONG);
        // The descriptor points at the member itself, so Esegui only has to change m_azienda. For
        // the same reason the object must stay in place: a copy's descriptor would still point
        // into the original.
        i->sqlvar[0].sqldata = reinterpret_cast<char *>(&m_azienda);
        for (const char *tabella : kTabelleCascata)
            m_istruzioni.push_back(
                Prepara(c, (std::string("DELETE FROM ") + tabella + " WHERE COD_AZI = ?").c_str(), nullptr));
    }
    ~CancellazioneGrezza()
    {
        for (isc_stmt_handle &h : m_istruzioni)
            Libera(h);
    }
    // Runs the seven deletes within the caller's transaction and leaves the commit to the caller.
    // The order is that of kTabelleCascata, so AZIENDE goes last, after the rows that refer to the
    // company.
    void Esegui(Transazione &tr, int azienda)
    {
        // Set before the loop, because each execute reads the parameter through the pointer stored
        // in the descriptor.
        m_azienda = azienda;
        ISC_STATUS_ARRAY st;
        for (isc_stmt_handle &h : m_istruzioni) {
            isc_dsql_execute(st, tr.handle(), &h, kDialetto, reinterpret_cast<XSQLDA *>(m_in.data()));
            Verifica(st, "delete");
        }
    }

private:
    // Bytes of the input descriptor shared by all the statements; not to be resized after the
    // constructor.
    std::vector<char> m_in;
    ISC_LONG m_azienda = 0;
    std::vector<isc_stmt_handle> m_istruzioni;
};

// ---------------------------------------------------------------- benchmarks

const char *const kSelectAziende = "SELECT * FROM AZIENDE ORDER BY NOM_AZI";

// Times the two loads of the same table and leaves the figures in esito. The raw path uses a
// connection of its own to the file at percorso, while the record path goes through db, already
// open on it.
void Caricamento(benchmark::State &state, core::Database &db, const QString &percorso, int attese, bench::Misura &esito)
{
    Connessione conn(percorso);
    // Made once, outside both timed paths, and read again at each iteration.
    Lettura lettura(conn, QString::fromLatin1(kSelectAziende));
    // SkipWithError marks the benchmark as failed but doesn't leave the function; the code after
    // it still runs.
    if (lettura.Colonne() != kColonneAziende)
        state.SkipWithError("colonne di AZIENDE diverse da quelle attese");
    bench::Misura m;
    auto grezzo = [&] { bench::LetturaGrezza(state, m, conn, lettura, attese); };
    auto record = [&] {
        // Declared before the stopwatch and destroyed at the end of the lambda, so neither
        // building the list nor freeing it is timed.
        records::TRL_Azienda lista(&db);
        const bench::Cronometro c;
        const bool ok = lista.Carica(core::TFiltroAzienda(), false);
        m.Aggiungi(true, c); // freeing the records is not part of the load
        // The order of the tests matters: the current record is looked at only once the load has
        // succeeded with the expected number of companies.
        if (!ok || lista.Conta() != attese || lista.GetCorrente()->GetPOR_PSW().isEmpty())
            state.SkipWithError(("caricamento fallito: " + lista.GetUltimoErrore()).toStdString().c_str());
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["aziende"] = attese;
    // Each call starts from a new Misura and overwrites esito, so if the benchmark is run more
    // than once the figures of the last call remain.
    esito = m;
}

// Both paths delete rows inserted in the same way through db, from the same list. Each delete must
// empty the tables of the company, since the next refill inserts the same codes again.
void Cascata(benchmark::State &state, core::Database &db, const QString &percorso,
             const std::vector<core::ComandoSql> &righe, bench::Misura &esito)
{
    Connessione conn(percorso);
    CancellazioneGrezza cancellazione(conn);
    const qint64 attese = qint64(righe.size());
    // The rows back before each timed delete, and none of the company's left after it.
    auto riempi = [&] {
        EseguiInUnaTransazione(db, righe);
        if (RigheRimaste(db) != attese)
            state.SkipWithError("righe della cascata non inserite");
    };
    // Called after the time has been recorded, so the seven counts don't weigh on either path.
    auto verifica = [&] {
        if (RigheRimaste(db) != 0)
            state.SkipWithError("righe dell'azienda rimaste dopo la cancellazione");
    };
    bench::Misura m;
    auto grezzo = [&] {
        riempi();
        // The timed part covers opening the transaction, the seven deletes and the commit; the
        // refill before it and the check after it stay out.
        const bench::Cronometro c;
        Transazione tr(conn, true);
        cancellazione.Esegui(tr, kAziendaCascata);
        tr.Conferma();
        m.Aggiungi(false, c);
        verifica();
    };
    auto record = [&] {
        riempi();
        // Loaded as the window holds it before the delete command.
        records::TRL_Azienda lista(&db);
        // Restricts the load to the one company, so the current record is the one to delete.
        core::TFiltroAzienda filtro;
        filtro.SetCodice(kAziendaCascata);
        if (!lista.Carica(filtro, true)) {
            state.SkipWithError("azienda della cascata non caricata");
            // Leaves before any time is added, so a failed load gives no figure for this path.
            return;
        }
        // Used only within this lambda, while the list it was obtained from is still alive.
        records::TR_Azienda *a = lista.GetCorrente();
        // The state has to be set before Cancella, and is set outside the timed part.
        a->SetStato(core::tstrDelete);
        const bench::Cronometro c;
        // The result is kept and examined after the time is recorded, so composing an error
        // message is not measured.
        const bool ok = a->Cancella();
        m.Aggiungi(true, c);
        if (!ok)
            state.SkipWithError(("cancellazione fallita: " + a->GetUltimoErrore()).toStdString().c_str());
        verifica();
    };
    bench::ConfrontaPercorsi(state, m, grezzo, record);
    state.counters["righe"] = double(attese);
    esito = m;
}

} // namespace

// Programma supplies the temporary folder and the number of companies; the rest of the work is in
// the lambda, whose locals must live until the benchmarks have run.
int main(int argc, char **argv)
{
    // The benchmark's own installation: key file, settings and temporary folder.
    return bench::Programma(argc, argv, "aziende", 5000, [](const QTemporaryDir &base, int aziende) {
        benchmark::AddCustomContext("forced_writes", "off");
        // The key file comes before any row is generated, because the company's INSERT holds the
        // portal password in its protected form. A failure here ends the setup with an exception.
        if (const core::Esito e = core::CreaFileChiave(); !e.ok)
            throw std::runtime_error(e.messaggio.toStdString());
        // The load on a database of its own; the cascade on the data module's, which its
        // journal rows go to.
        core::Database elenco;
        // The path is kept beside the open database because Caricamento opens its raw connection
        // on the same file.
        const QString percorsoElenco = base.filePath(u"aziende.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), elenco, percorsoElenco);
        EseguiInUnaTransazione(elenco, RigheAziende(elenco, aziende));
        core::TDM_Ostrel dm;
        const QString percorsoCascata = base.filePath(u"cascata.fdb"_qs);
        bench::ApriCopiaModello(QString::fromUtf8(VORKAN_ARCHIVIO_MODELLO), dm.IBDB_Ostrel, percorsoCascata);
        // Built once and inserted again before each timed delete, so every iteration removes
        // identical rows.
        const std::vector<core::ComandoSql> righe = RigheCascata(dm.IBDB_Ostrel);

        // Declared before the registrations, which capture them by reference, and read after the
        // run. A benchmark excluded by the filter leaves its Misura as it was created.
        bench::Misura carica, cancella;
        bench::RegistraConfronto("Aziende/Carica_vs_fbclient", 5,
                                 [&](benchmark::State &s) { Caricamento(s, elenco, percorsoElenco, aziende, carica); });
        bench::RegistraConfronto("Aziende/Cancella_vs_fbclient", 5, [&](benchmark::State &s) {
            Cascata(s, dm.IBDB_Ostrel, percorsoCascata, righe, cancella);
        });
        // The lambdas registered above run here, while elenco, dm and the rows they refer to are
        // still in scope.
        benchmark::RunSpecifiedBenchmarks();
        bench::StampaConfronto("Carica", carica, kObiettivoCarica, aziende);
        // The size reported is the number of rows in the cascade, 7,551, not the number of
        // companies chosen for the load.
        bench::StampaConfronto("Cancella", cancella, kObiettivoCancella, int(righe.size()));
    });
}
