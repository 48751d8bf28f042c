/*
 * Counts a company's employees by surveillance, by medical visit and by age band, each split by
 * sex, and writes the counts as lines of text. The work is split in two: loaders read the
 * employees, the code table and the codes of those visited into shared structures, and counting
 * routines then walk them in memory. The public single counts load for themselves, while
 * ContaFigureStatistiche loads once and runs the three counting routines over the same data. The
 * loaders must succeed before any count runs, because the counters are added to and not reset.
 */
#include "documents/composer/statistichedipendenti.h"

#include "core/base/avanzamento.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/termini.h"
#include "core/filters/visibilitavisite.h"
#include "core/identity/ricerche.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/testirelazione.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/lettura.h"

#include <QSet>

namespace vorkan::documents {

using namespace core;
using records::TR_Dipendente;
using records::TRL_Dipendente;

namespace {

// Puts the collected read errors into one failed result, one error to a line.
Esito EsitoDaErrori(const QStringList &errori) { return Esito::fallito(errori.join(u'\n')); }

// Each call raises exactly one of the two counters, so males plus females is the number of
// employees counted, those without a sex included.
void AggiungiPerSesso(ContatoriSesso &c, int sesso)
{
    if (sesso == 2)
        ++c.femmine;
    else
        ++c.maschi;
}

// The company's employees of the sites, every state, by name, with the code table read
// once for their sex and state.
struct DipendentiAzienda {
    TRL_Dipendente lista;
    services::reports::VociDipendenti voci;
    explicit DipendentiAzienda(Database *db)
        : lista(db)
        , voci(db)
    { }
};

// Both reads must succeed: the list without the code table could be counted neither by sex nor by
// state.
Esito CaricaDipendenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti, DipendentiAzienda &d)
{
    // With an empty site list the criterion stays as constructed, which means the whole company
    // and not no employees.
    TFiltroDipendente criterio;
    if (!stabilimenti.isEmpty())
        criterio.SetListaCOD_STA(stabilimenti);
    // The code table is read only after the employees were read; whichever read fails leaves its
    // text in errori.
    QStringList errori;
    if (!services::reports::CaricaDipendentiAzienda(azienda.GetCOD_AZI(), criterio, d.lista, errori)
        || !d.voci.Carica(errori))
        return EsitoDaErrori(errori);
    return Esito::riuscito();
}

// The codes of the company's employees with a medical visit dated from da to a: one read
// for all of them instead of one per employee.
Esito CodiciConVisitaMedica(Database *db, int azienda, const QDate &da, const QDate &a, QSet<int> &codici)
{
    // DISTINCT returns an employee with several visits in the period once. The join is needed for
    // the company condition, which is set on DIPENDENTI.
    ComandoSql c(u"SELECT DISTINCT VISITE.COD_DIP FROM VISITE JOIN DIPENDENTI ON "_qs
                 + termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs) + u" WHERE DIPENDENTI.COD_AZI = "_qs);
    c.Parametro(azienda).Testo(u" AND VISITE.COD_ESA = "_qs).Parametro(GetCodiceEsameVisitaMedica(db));
    // Both ends are included, and the bounds run from the start of the first day to the end of the
    // last, so a visit stored with a time on day a still counts.
    c.Testo(u" AND VISITE.DAT_VIS BETWEEN "_qs).Parametro(termini::InizioGiorno(da));
    c.Testo(u" AND "_qs).Parametro(termini::FineGiorno(a));
    // The employees visited by the user: the headcounts stay the company's.
    if (const ComandoSql regola = ClausolaVisiteVisibili(VisibilitaUtenteCorrente()); !regola.isEmpty())
        c.Testo(u" AND "_qs).Accoda(regola);
    // The codes are inserted row by row as they are read, into the caller's set, which is not
    // cleared first.
    QStringList errori;
    if (!services::reports::Leggi(db, c, u"Visite mediche"_qs, errori,
                                  [&](const Riga &r) { codici.insert(int(r.Intero(u"COD_DIP"_qs))); }))
        return EsitoDaErrori(errori);
    return Esito::riuscito();
}

// The employees with what tells who was active in the reference date's year, as
// TR_Dipendente::IsAttivoNellAnno says (suspended is not active).
struct AttiviNellAnno {
    DipendentiAzienda d;
    // Year that visitati refers to; both are set by CaricaAttivi and must stay in step, since
    // Attivo combines them.
    int anno = 0;
    QSet<int> visitati;
    explicit AttiviNellAnno(Database *db)
        : d(db)
    { }
    // Gives a meaningful answer only after CaricaAttivi has succeeded; before that the year is 0
    // and nobody counts as visited.
    bool Attivo(const TR_Dipendente &dip)
    {
        // The visit is looked up in the set already loaded and the state's description in the code
        // table already read, so the test takes both as arguments for each employee.
        return dip.IsAttivoNellAnno(anno, false, visitati.contains(dip.GetCOD_DIP()),
                                    d.voci.Descrizione(TipoTabella::StatoDipendente, dip.GetSTATO()));
    }
};

Esito CaricaAttivi(records::TR_Azienda &azienda, const QList<int> &stabilimenti, const QDate &riferimento,
                   AttiviNellAnno &a)
{
    // Checked before the year is taken from the date, since an unset date has no usable year.
    if (!termini::IsData(riferimento))
        return Esito::fallito(MessaggioPeriodoRelazione());
    a.anno = riferimento.year();
    if (Esito e = CaricaDipendenti(azienda, stabilimenti, a.d); !e)
        return e;
    // The visits cover the whole year and not just the part up to the reference date: with 30 June
    // 2023 they run from 1 January to 31 December 2023.
    return CodiciConVisitaMedica(records::DatabaseDi(azienda), azienda.GetCOD_AZI(), QDate(a.anno, 1, 1),
                                 QDate(a.anno, 12, 31), a.visitati);
}

// The tests run from the youngest up, so each one needs only its upper limit. An age of 0, used
// for a missing birth date, falls into Sotto16.
FasciaEta FasciaDi(int eta)
{
    if (eta < 16)
        return FasciaEta::Sotto16;
    if (eta < 18)
        return FasciaEta::Da16a17;
    if (eta < 20)
        return FasciaEta::Da18a19;
    // Must come before the calculation below: an age of 90 would give 3 + 7 = 10, one past the
    // last band.
    if (eta >= 80)
        return FasciaEta::Da80;
    // Relies on the ten-year bands following one another in FasciaEta. Age 47 gives (47 - 20) / 10
    // = 2, two bands after Da20a29, which is Da40a49; age 79 gives 5, which is Da70a79.
    return FasciaEta(int(FasciaEta::Da20a29) + (eta - 20) / 10);
}

QString AvvisoEta(const QString &nome)
{
    return u"Il Dip. "_qs + nome
           + u" non ha la data di nascita non impostata. Questo può comportare problemi nel calcolo dei totali "
             "dipendenti per età anagrafica."_qs;
}

// Counted among the men by AggiungiPerSesso: the report says so.
QString AvvisoSesso(const QString &nome)
{
    return u"Il Dip. "_qs + nome + u" non ha il sesso impostato. Nei totali per sesso è conteggiato tra i maschi."_qs;
}

} // namespace

QString MessaggioPeriodoRelazione() { return u"Periodo relazione non impostato correttamente."_qs; }

// A period of one day is valid, as the two dates may be equal.
bool IsPeriodoRelazione(const QDate &da, const QDate &a) { return termini::IsData(da) && termini::IsData(a) && da <= a; }

namespace {

// The counts of ContaDipendentiSorveglianza over employees already read.
void ContaSorveglianza(AttiviNellAnno &attivi, bool soloSorveglianza, DipendentiSorveglianza &conta)
{
    // With ten active employees of whom seven are marked SOR_SAN, the flag on gives 7 subject and
    // 3 not subject; the flag off gives 10 and 3. The active count is 10 either way.
    DipendentiAzienda &d = attivi.d;
    for (int i = 0; i < d.lista.Conta(); ++i) {
        TR_Dipendente &dip = *d.lista.Elemento(i);
        if (!attivi.Attivo(dip))
            continue;
        const int sesso = d.voci.SessoMF(dip);
        AggiungiPerSesso(conta.attivi, sesso);
        if (!soloSorveglianza || dip.GetSOR_SAN())
            AggiungiPerSesso(conta.soggetti, sesso);
        if (!dip.GetSOR_SAN())
            AggiungiPerSesso(conta.nonSoggetti, sesso);
    }
}

// The count of ContaDipendentiVisitati over employees already read and the codes of
// those with a medical visit in the period.
void ContaVisitati(DipendentiAzienda &d, const QSet<int> &codici, ContatoriSesso &visitati)
{
    // Walking the list and not the codes keeps the site filter in force: the codes cover the whole
    // company, and one whose employee is not in the list is passed over. The state is not tested
    // here.
    for (int i = 0; i < d.lista.Conta(); ++i) {
        TR_Dipendente &dip = *d.lista.Elemento(i);
        if (codici.contains(dip.GetCOD_DIP()))
            AggiungiPerSesso(visitati, d.voci.SessoMF(dip));
    }
}

// The bands of CalcolaStatisticheDipendenti over employees already read.
void ContaEta(AttiviNellAnno &attivi, const QDate &dataRiferimento, bool soloSorveglianza, StatisticheEta &s,
              QStringList &avvisi)
{
    DipendentiAzienda &d = attivi.d;
    // Days and people are summed apart from the bands, because an employee without a usable birth
    // date enters a band but not the mean.
    qint64 giorni = 0;
    int conDataNascita = 0;
    for (int i = 0; i < d.lista.Conta(); ++i) {
        TR_Dipendente &dip = *d.lista.Elemento(i);
        if (!attivi.Attivo(dip) || (soloSorveglianza && !dip.GetSOR_SAN()))
            continue;
        const QDate nascita = dip.GetDAT_NAS();
        // A birth date on or after the reference date is treated like a missing one: age 0, band
        // Sotto16 and no part in the mean.
        const bool nato = termini::IsData(nascita) && nascita < dataRiferimento;
        const int eta = nato ? CalcolaAnniTraDate(nascita, dataRiferimento) : 0;
        // Without a birth date the days would run from the zero date and swell the mean.
        if (nato) {
            giorni += CalcolaGiorniTraDate(nascita, dataRiferimento);
            ++conDataNascita;
        }
        const FasciaEta fascia = FasciaDi(eta);
        const int sesso = d.voci.SessoMF(dip);
        AggiungiPerSesso(s.Fascia(fascia), sesso);
        // The two outermost bands are where a missing or mistyped birth date ends up, so everyone
        // in them is reported by name, even when the age is right.
        if (fascia == FasciaEta::Sotto16 || fascia == FasciaEta::Da80)
            avvisi << AvvisoEta(dip.GetNOM_DIP());
        // Independent of the age warning, so one employee can add two lines.
        if (sesso != 1 && sesso != 2)
            avvisi << AvvisoSesso(dip.GetNOM_DIP());
    }
    // The mean is taken in whole days first and then turned into years of 365 days: 25001 days
    // over two people give 12500, about 34.2 years. The test avoids a division by zero, and the
    // value is set afresh while the bands are added to.
    s.etaMedia = conDataNascita ? double(giorni / conDataNascita) / 365.0 : 0.0;
}

} // namespace

Esito ContaDipendentiSorveglianza(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                  const QDate &dataRiferimento, bool soloSorveglianza, DipendentiSorveglianza &conta)
{
    AttiviNellAnno attivi(records::DatabaseDi(azienda));
    if (Esito e = CaricaAttivi(azienda, stabilimenti, dataRiferimento, attivi); !e)
        return e;
    // Reached only when every read has succeeded, so a failure leaves conta as the caller passed
    // it.
    ContaSorveglianza(attivi, soloSorveglianza, conta);
    return Esito::riuscito();
}

Esito ContaDipendentiVisitati(records::TR_Azienda &azienda, const QList<int> &stabilimenti, const QDate &da,
                              const QDate &a, ContatoriSesso &visitati)
{
    // The period is checked before anything is read, so a wrong one costs no query.
    if (!IsPeriodoRelazione(da, a))
        return Esito::fallito(MessaggioPeriodoRelazione());
    Database *db = records::DatabaseDi(azienda);
    DipendentiAzienda d(db);
    QSet<int> codici;
    // Only the plain employee list is needed, as being active in the year plays no part in this
    // count.
    if (Esito e = CaricaDipendenti(azienda, stabilimenti, d); !e)
        return e;
    if (Esito e = CodiciConVisitaMedica(db, azienda.GetCOD_AZI(), da, a, codici); !e)
        return e;
    ContaVisitati(d, codici, visitati);
    return Esito::riuscito();
}

Esito CalcolaStatisticheDipendenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                   const QDate &dataRiferimento, StatisticheEta &statistiche, QStringList &avvisi,
                                   bool soloSorveglianza)
{
    AttiviNellAnno attivi(records::DatabaseDi(azienda));
    if (Esito e = CaricaAttivi(azienda, stabilimenti, dataRiferimento, attivi); !e)
        return e;
    ContaEta(attivi, dataRiferimento, soloSorveglianza, statistiche, avvisi);
    return Esito::riuscito();
}

namespace {

// The options row "RELAZIONE"; esiste false without one. A read that fails is the Esito.
Esito CaricaOpzioniRelazione(records::TR_Stampe_Relazione_Opzioni &opzioni, bool &esiste)
{
    // Carica returns false both for a missing row and for a failed read; only the error text tells
    // them apart. A missing row is a success with esiste false, so callers must test both.
    esiste = opzioni.Carica();
    if (!esiste && !opzioni.GetUltimoErrore().isEmpty())
        return Esito::fallito(u"Impossibile leggere le opzioni di stampa della relazione sanitaria."_qs,
                              opzioni.GetUltimoErrore());
    return Esito::riuscito();
}

void PeriodoDaOpzioni(const records::TR_Stampe_Relazione_Opzioni &opzioni, QDate &da, QDate &a)
{
    // Year 0 stands for no year chosen, and the stored dates are passed on unchecked; callers that
    // count must test them with IsPeriodoRelazione.
    const int anno = opzioni.GetAnnoRelazione();
    if (anno == 0) {
        da = opzioni.GetDaDataRelazione();
        a = opzioni.GetADataRelazione();
        return;
    }
    da = QDate(anno, 1, 1);
    // In the current year the period stops today; any other year, a later one included, runs to 31
    // December.
    a = anno == Oggi().year() ? Oggi() : QDate(anno, 12, 31);
}

} // namespace

Esito GetPeriodoRelazione(QDate &da, QDate &a, Database *db)
{
    records::TR_Stampe_Relazione_Opzioni opzioni(db);
    bool esiste = false;
    if (Esito e = CaricaOpzioniRelazione(opzioni, esiste); !e)
        return e;
    // Success does not mean that the dates were set: without a row the caller keeps the values it
    // passed in.
    if (esiste)
        PeriodoDaOpzioni(opzioni, da, a);
    return Esito::riuscito();
}

Esito ContaFigureStatistiche(records::TR_Azienda &azienda, const QList<int> &stabilimenti, const QDate &da,
                             const QDate &a, FigureStatistiche &figure, QStringList &avvisi, bool avanzamento)
{
    // The employees and the year's medical visits are read once for the three counts.
    DidascaliaRelazione(avanzamento, u"Elaborazione dipendenti attivi"_qs);
    Database *db = records::DatabaseDi(azienda);
    AttiviNellAnno attivi(db);
    // The period end is the reference date, so its year decides who is active. For a period from
    // October 2022 to March 2023 that is 2023.
    if (Esito e = CaricaAttivi(azienda, stabilimenti, a, attivi); !e)
        return e;
    ContaSorveglianza(attivi, true, figure.sorveglianza);
    DidascaliaRelazione(avanzamento, u"Elaborazione dipendenti visitati"_qs);
    // An unset end date has already failed in CaricaAttivi with the same message; this catches an
    // unset start or a start after the end.
    if (!IsPeriodoRelazione(da, a))
        return Esito::fallito(MessaggioPeriodoRelazione());
    QSet<int> delPeriodo;
    // When the period is exactly the year of the end date, the codes read for the active test are
    // the ones needed here, and a second query is saved. A period that ends today, before 31
    // December, needs its own read.
    const bool annoIntero = da == QDate(attivi.anno, 1, 1) && a == QDate(attivi.anno, 12, 31);
    if (!annoIntero)
        if (Esito e = CodiciConVisitaMedica(db, azienda.GetCOD_AZI(), da, a, delPeriodo); !e)
            return e;
    // The employee list is the one already loaded, so people who are not active but were visited
    // in the period are still in it and count.
    ContaVisitati(attivi.d, annoIntero ? attivi.visitati : delPeriodo, figure.visitati);
    DidascaliaRelazione(avanzamento, u"Elaborazione età dipendenti"_qs);
    // The flag is true as for the surveillance count above, so the bands add up to its subject
    // figure.
    ContaEta(attivi, a, true, figure.eta, avvisi);
    return Esito::riuscito();
}

// The pieces are returned apart so that a caller can treat them singly; joined with nothing
// between them they make the finished line. With 12 men and 5 women the figures read " 17", " 12"
// and "  5".
QStringList PartiRigaConteggio(const QString &etichetta, const ContatoriSesso &c)
{
    return {etichetta,
            FormattaCampo(u"%3d"_qs, qint64(c.maschi) + c.femmine),
            u" ("_qs,
            FormattaCampo(u"%3d"_qs, c.maschi),
            u" maschi"_qs,
            u" e "_qs,
            FormattaCampo(u"%3d"_qs, c.femmine),
            u" femmine)."_qs};
}

const QStringList &EtichetteFasceEta()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order must follow FasciaEta from Da16a17 on, because the labels are matched to the bands
    // by position.
    static const QStringList etichette = {
        u"Età compresa tra 16 e 17 anni........: "_qs, u"Età compresa tra 18 e 19 anni........: "_qs,
        u"Età compresa tra 20 e 29 anni........: "_qs, u"Età compresa tra 30 e 39 anni........: "_qs,
        u"Età compresa tra 40 e 49 anni........: "_qs, u"Età compresa tra 50 e 59 anni........: "_qs,
        u"Età compresa tra 60 e 69 anni........: "_qs, u"Età compresa tra 70 e 79 anni........: "_qs,
    };
    return etichette;
}

Esito GeneraTestoStatisticheDipendenti(records::TR_Azienda &azienda, const QList<int> &stabilimenti,
                                       bool avanzamento, QStringList &righe)
{
    records::TR_Stampe_Relazione_Opzioni opzioni(records::DatabaseDi(azienda));
    bool esiste = false;
    if (Esito e = CaricaOpzioniRelazione(opzioni, esiste); !e)
        return e;
    // Nothing to print is a success with righe unchanged, not an error.
    if (!esiste || !opzioni.GetDatiGeneraliAzienda())
        return Esito::riuscito();
    QDate da, a;
    // The dates are checked only now, because the options may hold a year or a pair of stored
    // dates that was left empty.
    PeriodoDaOpzioni(opzioni, da, a);
    if (!IsPeriodoRelazione(da, a))
        return Esito::fallito(MessaggioPeriodoRelazione());
    FigureStatistiche f;
    QStringList avvisi; // this form shows no warnings
    if (Esito e = ContaFigureStatistiche(azienda, stabilimenti, da, a, f, avvisi, avanzamento); !e)
        return e;
    QStringList blocco;
    // The asterisk marks the figures tied to the period end; the visited line carries none, as it
    // covers the whole period.
    blocco << QString() << u"(*) Valori riferiti alla data del "_qs + DataRelazione(a)
           << QString();
    blocco << PartiRigaConteggio(u"Nr. dip. soggetti a sorv. sanit. (*).: "_qs, f.sorveglianza.soggetti).join(QString());
    blocco << PartiRigaConteggio(u"Nr. dip. NON soggetti a sorv. sanit. : "_qs, f.sorveglianza.nonSoggetti)
                  .join(QString());
    blocco << PartiRigaConteggio(u"Nr. degli addetti visitati...........: "_qs, f.visitati).join(QString());
    blocco << QString() << u"Età anagrafica (*): "_qs;
    // The shift by one skips Sotto16: label 0 goes with fasce[1], Da16a17, and label 7 with
    // fasce[8], Da70a79. Sotto16 and Da80 get no line, so the printed bands can add up to less
    // than the subject figure.
    for (int i = 0; i < EtichetteFasceEta().size(); ++i)
        blocco << PartiRigaConteggio(EtichetteFasceEta()[i], f.eta.fasce[size_t(i) + 1]).join(QString());
    blocco << QString();
    // Every step that can fail lies above, so righe receives the whole block or nothing.
    righe << blocco;
    return Esito::riuscito();
}

} // namespace vorkan::documents
