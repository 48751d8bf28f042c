/*
 * Builds the conditions for employees, their history and their sub-records. One TFiltroDipendente
 * feeds three builders, and each reads only the criteria that fit its table, so the caller must
 * pair the builder with the right FROM. The employee and history builders write the table name
 * before each column because their subqueries have columns of the same name; the others use bare
 * names that fit any table with those columns.
 */
#include "core/filters/filtri_dipendente.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/filters/termini.h"

namespace vorkan::core {

using namespace termini;

ComandoSql CondizioneFiltro(const TFiltroDipendente &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"DIPENDENTI.COD_DIP"_qs, filtro.GetCodice());
    AggiungiTesto(c, u"DIPENDENTI.NOM_DIP"_qs, filtro.GetDescrizione());
    AggiungiCodice(c, u"DIPENDENTI.COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"DIPENDENTI.COD_REP"_qs, filtro.GetCOD_REP());
    // Opens an EXISTS that each user below must close with its own parenthesis. The department is
    // looked up from the employee's COD_REP, so an employee without a department matches no site.
    const QString reparto = u"EXISTS (SELECT * FROM REPARTI FR WHERE FR.COD_REP = DIPENDENTI.COD_REP AND "_qs;
    if (filtro.GetCOD_STA() != 0)
        AccodaAnd(c, ComandoSql(reparto + u"FR.COD_STA = "_qs).Parametro(filtro.GetCOD_STA()).Testo(u")"_qs));
    if (!filtro.GetListaCOD_STA().isEmpty()) {
        // The list term is built in its own statement so that it starts without an AND, which the
        // shared prefix already ends with. The check for an empty list keeps that AND from being
        // left with nothing after it.
        ComandoSql t;
        AggiungiLista(t, u"FR.COD_STA"_qs, filtro.GetListaCOD_STA());
        AccodaAnd(c, ComandoSql(reparto).Accoda(t).Testo(u")"_qs));
    }
    if (filtro.GetSoloAttivi()) {
        // The state's code-table entry must exist and not begin with a word that ends
        // the employment.
        ComandoSql t(u"EXISTS (SELECT * FROM TABELLE FT WHERE FT.CODICE = DIPENDENTI.STATO AND FT.TABELLA = "_qs);
        // Limits the lookup to the employee-state entries, since TABELLE holds several code
        // tables. An employee whose STATO has no such entry is left out.
        t.Accoda(Testo(NomeTipoTabella(TipoTabella::StatoDipendente))).Testo(u" AND NOT ("_qs);
        bool primo = true;
        for (const char16_t *parola : StatiDipendenteEsclusi) {
            if (!primo)
                t.Testo(u" OR "_qs);
            primo = false;
            t.Testo(u"FT.DESCRIZ"_qs);
            AccodaLike(t, QString::fromUtf16(parola) + u'%');
        }
        // The first parenthesis closes the NOT group, the second the EXISTS.
        AccodaAnd(c, t.Testo(u"))"_qs));
    }
    AggiungiGiorno(c, u"DIPENDENTI.DAT_NAS"_qs, filtro.GetDAT_NAS());
    // The check covers the whole block: without a range t would begin with AND, and the no-visit
    // condition would apply on its own. With 1 to 31 March it finds employees whose deadline falls
    // in March and who have no visit yet.
    if (IsIntervallo(filtro.GetDAT_SCAD_1V_DA(), filtro.GetDAT_SCAD_1V_A())) {
        ComandoSql t;
        AggiungiIntervallo(t, u"DIPENDENTI.DAT_SCAD_1V"_qs, filtro.GetDAT_SCAD_1V_DA(), filtro.GetDAT_SCAD_1V_A());
        t.Testo(u" AND NOT EXISTS (SELECT * FROM VISITE FV WHERE "_qs + StessoDipendente(u"FV"_qs, u"DIPENDENTI"_qs)
                + u")"_qs);
        AccodaAnd(c, t);
    }
    AggiungiTesto(c, u"DIPENDENTI.COD_FIS"_qs, filtro.GetCOD_FIS());
    AggiungiLista(c, u"DIPENDENTI.COD_DIP"_qs, filtro.GetListaCOD_DIP());
    if (!filtro.GetNOM_DIP_DA().isEmpty())
        AccodaAnd(c, ComandoSql(u"DIPENDENTI.NOM_DIP >= "_qs).Accoda(Testo(filtro.GetNOM_DIP_DA())));
    return c;
}

ComandoSql CondizioneStoricoDipendente(const TFiltroDipendente &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"DIP_STORICO.COD_DIP"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"DIP_STORICO.COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiGiorno(c, u"DIP_STORICO.DAT_STO"_qs, filtro.GetDAT_STO());
    // With rows of 10 January 2020, 1 May 2022 and 15 March 2024, the day 30 June 2023 selects the
    // 2022 row: the 2024 row starts too late, and the 2020 row has a later one within the limit.
    // The limit is repeated inside the subquery because otherwise the 2024 row would rule out the
    // 2022 one. A day before the first row selects nothing.
    if (IsData(filtro.GetDataValidita())) {
        // The latest row of each employee and company that starts on or before the day.
        const Valore fine = FineGiorno(filtro.GetDataValidita());
        ComandoSql t(u"DIP_STORICO.DAT_STO <= "_qs);
        t.Parametro(fine)
            .Testo(u" AND NOT EXISTS (SELECT * FROM DIP_STORICO DS2 WHERE DS2.DAT_STO <= "_qs)
            .Parametro(fine);
        t.Testo(u" AND DS2.COD_DIP = DIP_STORICO.COD_DIP AND DS2.COD_AZI = DIP_STORICO.COD_AZI"
                " AND DS2.DAT_STO > DIP_STORICO.DAT_STO)"_qs);
        AccodaAnd(c, t);
    }
    return c;
}

// Reads just the employee and company; other criteria set on the filter, such as site or
// SoloAttivi, have no effect here.
ComandoSql CondizioneSottoRecordDipendente(const TFiltroDipendente &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_DIP"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroDipendenteRischio &filtro)
{
    ComandoSql c;
    // The employee comes from Codice; a value set only in COD_DIP does not narrow the query.
    AggiungiCodice(c, u"COD_DIP"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_RIS"_qs, filtro.GetCOD_RIS());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroDipendentePSS &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_DIP"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_ESA"_qs, filtro.GetCOD_ESA());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroDipendenteVaccinazione &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_DIP"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiTesto(c, u"COD_VAC"_qs, ConvertiVaccinazioneInCodice(filtro.GetCOD_VAC()));
    return c;
}

} // namespace vorkan::core
