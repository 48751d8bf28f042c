/*
 * Builds SQL conditions that narrow the visits, the tables keyed by a visit, and the drug and
 * alcohol outcomes. Each public function fills a ComandoSql term by term, joined with AND, and
 * adds each value as a parameter right after the text that needs it. The visit filter qualifies
 * its columns with VISITE and reaches employees, departments and periodicities through correlated
 * subqueries, so the enclosing statement must expose that table under that very name. The
 * child-table builders start from chiaveVisita and use bare column names instead.
 */
#include "core/filters/filtri_visita.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/filters/termini.h"

namespace vorkan::core {

using namespace termini;

namespace {

// The visit's deadline falls in [da, a] by the due-date rule of its periodicity: add the
// months (DATEADD clamps to the month's end), take one day off. The periodicity is the
// upper-cased description of its code-table entry; an unlisted one never falls due.
ComandoSql termineScadenza(const QDate &da, const QDate &a)
{
    // For a Mesi of 12, a visit on 15 March 2024 gives 15 March 2025 less one day, so it is due on
    // 14 March 2025 and matches any interval holding that day.
    ComandoSql t(u"EXISTS (SELECT * FROM TABELLE FT WHERE FT.CODICE = VISITE.COD_SCA AND FT.TABELLA = "_qs);
    t.Accoda(Testo(NomeTipoTabella(TipoTabella::Scadenza))).Testo(u" AND ("_qs);
    bool primo = true;
    // One alternative per listed periodicity. The brackets opened before the loop keep the ORs
    // inside the FT row already tied to the visit; without them a later alternative would match
    // any row of TABELLE.
    for (const TPeriodicita &p : ElencoPeriodicita) {
        if (!primo)
            t.Testo(u" OR "_qs);
        primo = false;
        t.Testo(u"(UPPER(FT.DESCRIZ) = "_qs).Accoda(Testo(QString::fromUtf16(p.Descrizione)));
        t.Testo(u" AND DATEADD(MONTH, %1, VISITE.DAT_VIS) - 1 BETWEEN "_qs.arg(p.Mesi));
        t.Parametro(InizioGiorno(da)).Testo(u" AND "_qs).Parametro(FineGiorno(a)).Testo(u")"_qs);
    }
    return t.Testo(u"))"_qs);
}

// The visit code and company of the keyed visit filters.
ComandoSql chiaveVisita(int codiceVisita, int codiceAzienda)
{
    // The column names carry no table prefix, so a statement using this key must have just one
    // COD_VIS and one COD_AZI in scope.
    ComandoSql c;
    AggiungiCodice(c, u"COD_VIS"_qs, codiceVisita);
    AggiungiCodice(c, u"COD_AZI"_qs, codiceAzienda);
    return c;
}

} // namespace

ComandoSql CondizioneFiltro(const TFiltroVisita &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"VISITE.COD_VIS"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"VISITE.COD_DIP"_qs, filtro.GetCOD_DIP());
    AggiungiCodice(c, u"VISITE.COD_ESA"_qs, filtro.GetCOD_ESA());
    AggiungiCodice(c, u"VISITE.COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiIntervallo(c, u"VISITE.DAT_VIS"_qs, filtro.GetDAT_VIS_DA(), filtro.GetDAT_VIS_A());
    // The department is a column of the employee, not of the visit. EXISTS tests it without
    // joining, so a visit is never returned twice.
    if (filtro.GetCOD_REP() != 0) {
        AccodaAnd(
            c,
            ComandoSql(u"EXISTS (SELECT * FROM DIPENDENTI FD WHERE "_qs + StessoDipendente(u"FD"_qs, u"VISITE"_qs)
                       + u" AND FD.COD_REP = "_qs)
                .Parametro(filtro.GetCOD_REP())
                .Testo(u")"_qs));
    }
    // Left open on purpose: it ends in AND, and each use below adds its own test on FR and the
    // closing bracket.
    const QString sito = u"EXISTS (SELECT * FROM DIPENDENTI FD, REPARTI FR WHERE "_qs
                         + StessoDipendente(u"FD"_qs, u"VISITE"_qs) + u" AND FD.COD_REP = FR.COD_REP AND "_qs;
    if (filtro.GetCOD_STA() != 0)
        AccodaAnd(c, ComandoSql(sito + u"FR.COD_STA = "_qs).Parametro(filtro.GetCOD_STA()).Testo(u")"_qs));
    if (!filtro.GetListaCOD_STA().isEmpty()) {
        // The list term is built in a command of its own, because sito already ends in AND and the
        // term must follow it directly.
        ComandoSql t;
        AggiungiLista(t, u"FR.COD_STA"_qs, filtro.GetListaCOD_STA());
        AccodaAnd(c, ComandoSql(sito).Accoda(t).Testo(u")"_qs));
    }
    if (IsIntervallo(filtro.GetScadenzaDa(), filtro.GetScadenzaA()))
        AccodaAnd(c, termineScadenza(filtro.GetScadenzaDa(), filtro.GetScadenzaA()));
    // Latest means per employee and per COD_ESA. The subquery ignores the other criteria, so with
    // a DAT_VIS interval a visit inside it is dropped when a later one exists outside it. Visits
    // at 9:00 and 15:00 on one day differ by 0 days and both stay; one on the next day gives 1 and
    // removes both.
    if (filtro.GetSoloUltima()) {
        // Days, not instants: two visits on the latest day are both the latest.
        AccodaAnd(c,
                  ComandoSql(u"NOT EXISTS (SELECT * FROM VISITE FV WHERE "_qs + StessoDipendente(u"FV"_qs, u"VISITE"_qs)
                             + u" AND FV.COD_ESA = VISITE.COD_ESA AND DATEDIFF(DAY, VISITE.DAT_VIS, FV.DAT_VIS) > 0)"_qs));
    }
    AggiungiTriStato(c, u"VISITE.FATTURA"_qs, filtro.GetFATTURA());
    AggiungiFattura(c, filtro.GetNUM_FAT(), filtro.GetANN_FAT(), u"VISITE."_qs);
    AggiungiStatoFatturazione(c, filtro.GetStatoFatturazione(), u"VISITE."_qs);
    AggiungiIniziaCon(c, u"VISITE.FIRMA"_qs, filtro.GetFIRMA());
    // Independent of the FIRMA prefix above: if both are set, both must hold. TRIM discards blanks
    // around the stored text only.
    if (!filtro.GetFIRMA_ESATTA().isEmpty())
        AccodaAnd(c, ComandoSql(u"TRIM(VISITE.FIRMA) = "_qs).Parametro(filtro.GetFIRMA_ESATTA()));
    if (const ComandoSql regola = ClausolaVisiteVisibili(filtro.GetVisibilita()); !regola.isEmpty())
        AccodaAnd(c, regola);
    return c;
}

// Uses just the visit code and company; every other criterion set on the filter is ignored here.
ComandoSql CondizioneSottoRecordVisita(const TFiltroVisita &filtro)
{
    return chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
}

ComandoSql CondizioneNormopatologieVisita(const TFiltroVisita &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    // Both ends are needed and both are included: 10 and 20 select codes 10 to 20, while 10 and 0
    // add no range at all. The range adds to the single visit code rather than replacing it.
    if (filtro.GetCOD_VIS_DA() != 0 && filtro.GetCOD_VIS_A() != 0) {
        AccodaAnd(c,
                  ComandoSql(u"COD_VIS >= "_qs)
                      .Parametro(filtro.GetCOD_VIS_DA())
                      .Testo(u" AND COD_VIS <= "_qs)
                      .Parametro(filtro.GetCOD_VIS_A()));
    }
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaRischio &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_RIS"_qs, filtro.GetCOD_RIS());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaProtezione &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_PRO"_qs, filtro.GetCOD_PRO());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaCancerogeni &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_SOS"_qs, filtro.GetCOD_SOS());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaAllergia &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_ALL"_qs, filtro.GetCOD_ALL());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaSostStup &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_SOS"_qs, filtro.GetCOD_SOS());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaPrgSrvSan &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_ESA"_qs, filtro.GetCOD_ESA());
    AggiungiCodice(c, u"COD_SCA"_qs, filtro.GetCOD_SCA());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaInfortunio &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiGiorno(c, u"DAT_INF"_qs, filtro.GetDAT_INF());
    AggiungiTesto(c, u"DES_INF"_qs, filtro.GetDES_INF());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaMalattiaProfessionale &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiTesto(c, u"DES_MAL"_qs, filtro.GetDES_MAL());
    AggiungiGiorno(c, u"DAT_MAL"_qs, filtro.GetDAT_MAL());
    AggiungiTesto(c, u"IDENT"_qs, filtro.GetIDENT());
    return c;
}

// The start and end dates are separate criteria on their own columns, not the two ends of a search
// interval.
ComandoSql CondizioneFiltro(const TFiltroVisitaLavoroPrecedente &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCodice(), filtro.GetCOD_AZI());
    AggiungiGiorno(c, u"DAT_INI"_qs, filtro.GetDAT_INI());
    AggiungiGiorno(c, u"DAT_FIN"_qs, filtro.GetDAT_FIN());
    AggiungiTesto(c, u"PERIODO"_qs, filtro.GetPERIODO());
    return c;
}

// Here the visit code comes from GetCOD_VIS, not from GetCodice as in the builders above. The
// vaccination date can be limited by a day and by an interval at once, and then both must hold.
ComandoSql CondizioneFiltro(const TFiltroVisitaVaccinazione &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCOD_VIS(), filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_VAC"_qs, filtro.GetCOD_VAC());
    AggiungiGiorno(c, u"DAT_VAC"_qs, filtro.GetDAT_VAC());
    AggiungiIntervallo(c, u"DAT_VAC"_qs, filtro.GetDAT_VAC_DA(), filtro.GetDAT_VAC_A());
    AggiungiIntervallo(c, u"DAT_SCA"_qs, filtro.GetDAT_SCA_DA(), filtro.GetDAT_SCA_A());
    AggiungiTesto(c, u"PER_VAC"_qs, filtro.GetPER_VAC());
    AggiungiTriStato(c, u"FATTUR"_qs, filtro.GetFATTUR());
    AggiungiStatoFatturazione(c, filtro.GetStatoFatturazione());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVisitaNormopatologie &filtro)
{
    ComandoSql c = chiaveVisita(filtro.GetCOD_VIS(), filtro.GetCOD_AZI());
    // The subquery refers to VIS_NORMOPATOLOGIE by name, so the enclosing statement must not give
    // that table an alias.
    if (filtro.GetCOD_REP() != 0) {
        // The department of the visit's employee: the department's company alone would
        // select every checklist of that company.
        AccodaAnd(
            c,
            ComandoSql(u"EXISTS (SELECT * FROM VISITE FV, DIPENDENTI FD"
                       " WHERE FV.COD_VIS = VIS_NORMOPATOLOGIE.COD_VIS AND FV.COD_AZI = VIS_NORMOPATOLOGIE.COD_AZI"
                       " AND FD.COD_DIP = FV.COD_DIP AND FD.COD_AZI = FV.COD_AZI AND FD.COD_REP = "_qs)
                .Parametro(filtro.GetCOD_REP())
                .Testo(u")"_qs));
    }
    // The index ties each column to its criterion: GetCriterio must number the criteria in the
    // order of ColonneNormopatologie, or a value would be tested on the wrong column.
    for (int i = 0; i < int(ColonneNormopatologie.size()); ++i) {
        const ColonnaNormopatologia &colonna = ColonneNormopatologie[size_t(i)];
        const int valore = filtro.GetCriterio(i);
        if (valore == 0)
            continue;
        // A side matches the stored side exactly: right does not select both sides.
        const QString atteso = colonna.lato ? ConvertiLatoNormopatologiaInCodice(valore) : u"S"_qs;
        // The name is passed with its length, so it need not end in a null character. For a column
        // without a side, any non-zero value asks for "S"; there is no way to ask for the unset
        // ones.
        AggiungiTesto(c, QString::fromUtf16(colonna.nome.data(), qsizetype(colonna.nome.size())), atteso);
    }
    return c;
}

ComandoSql CondizioneFiltro(const TFiltro_Esiti_All_3B &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    // The outer brackets matter because AND binds tighter than OR: without them, a row with an
    // alcohol text would pass whatever its company.
    if (filtro.GetSoloPositivi()) {
        // A NULL alcohol text counts only through the drug outcome.
        AccodaAnd(c,
                  ComandoSql(u"(DRO_ESITO = "_qs)
                      .Parametro(u"P"_qs) // the positive outcome
                      .Testo(u" OR ALC_MAN_NID <> '')"_qs));
    }
    return c;
}

} // namespace vorkan::core
