/*
 * Turns each company-side filter into the SQL condition for its table. Each builder starts from an
 * empty ComandoSql, hands the criteria one by one to the helpers of termini, and returns what they
 * joined with AND. A criterion left at its default adds no term, so setting more criteria narrows
 * the result. Columns are named without their table, so the condition belongs in a query where
 * those names are unambiguous. Builders share no state, and the order of the calls only sets the
 * order of the terms.
 */
#include "core/filters/filtri_azienda.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/filters/termini.h"

namespace vorkan::core {

using namespace termini;

// The cast lets a plain int criterion be matched against the enum; a number outside the three
// kinds falls to default and gives an empty string. In the price filter that empty letter adds no
// TIPO term, so prices of every kind stay in the result.
QString LetteraTipoPrezziario(int tipoTabella)
{
    switch (TipoTabella(tipoTabella)) {
    case TipoTabella::Esame:
        return u"E"_qs;
    case TipoTabella::ServizioAzienda:
        return u"S"_qs;
    case TipoTabella::Vaccinazione:
        return u"V"_qs;
    default:
        return {};
    }
}

ComandoSql CondizioneFiltro(const TFiltroAzienda &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCodice());
    AggiungiTesto(c, u"NOM_AZI"_qs, filtro.GetDescrizione());
    AggiungiContiene(c, u"NOM_AZI"_qs, filtro.GetNomeParziale());
    // For both flags false is the default and means no restriction, so this filter can ask for
    // active companies but not for inactive ones alone.
    AggiungiFlag(c, u"ATTIVA"_qs, filtro.GetATTIVA());
    AggiungiFlag(c, u"OFFLINE"_qs, filtro.GetOFFLINE());
    // The five comparisons are built apart and wrapped in parentheses, because AND binds tighter
    // than OR: without them a match in MED_LA2 would bypass the company code and every other term.
    if (!filtro.GetMED_LAV().isEmpty()) {
        // A company has five doctor slots; the doctor may sit in any of them.
        ComandoSql t(u"("_qs);
        const QString colonne[] = {u"MED_LAV"_qs, u"MED_LA2"_qs, u"MED_LA3"_qs, u"MED_LA4"_qs, u"MED_LA5"_qs};
        for (const QString &colonna : colonne) {
            // Compares addresses to recognise the first element, which gets no OR before it. This
            // works only while colonna is a reference into the array; a copy would have its own
            // address and the text would start with OR.
            if (&colonna != colonne)
                t.Testo(u" OR "_qs);
            t.Testo(colonna + u" = "_qs).Accoda(Testo(filtro.GetMED_LAV()));
        }
        AccodaAnd(c, t.Testo(u")"_qs));
    }
    AggiungiTesto(c, u"COD_FIS"_qs, filtro.GetCOD_FIS());
    AggiungiTesto(c, u"PAR_IVA"_qs, filtro.GetPAR_IVA());
    AggiungiTesto(c, u"COM_LEG"_qs, filtro.GetCOM_LEG());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAziendaStabilimento &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_STA"_qs, filtro.GetCOD_STA());
    AggiungiTesto(c, u"DES_STA"_qs, filtro.GetDES_STA());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAziendaPersone &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    // The filter holds the person kind as a number while the column is compared with its text
    // code, so the number is converted first.
    AggiungiTesto(c, u"TIP_PRS"_qs, ConvertiTipoPersonaInCodice(filtro.GetTIP_PRS()));
    AggiungiTesto(c, u"NOME"_qs, filtro.GetNOME());
    AggiungiTesto(c, u"ATTIVO"_qs, filtro.GetATTIVO());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAziendaPrezziario &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"CODICE"_qs, filtro.GetCODICE());
    AggiungiTesto(c, u"TIPO"_qs, LetteraTipoPrezziario(filtro.GetTIPO()));
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAziendaServizi &filtro)
{
    ComandoSql c;
    // Both company criteria become separate AND terms on the same column: equal values are
    // harmless, but two different codes leave no row.
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    // Callers of the services list also pass the company as the filter's own code.
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCodice());
    AggiungiCodice(c, u"COD_SER"_qs, filtro.GetCOD_SER());
    AggiungiIntervallo(c, u"DAT_SER"_qs, filtro.GetDAT_SER_DA(), filtro.GetDAT_SER_A());
    AggiungiFattura(c, filtro.GetNUM_FAT(), filtro.GetANN_FAT());
    AggiungiStatoFatturazione(c, filtro.GetStatoFatturazione());
    // The pattern reaches LIKE as given, without the escaping or added wildcards of a partial-name
    // search. Text without a wildcard has to match the whole column.
    if (!filtro.GetFIRMA().isEmpty())
        AccodaAnd(c, ComandoSql(u"(FIRMA LIKE "_qs).Accoda(Testo(filtro.GetFIRMA())).Testo(u")"_qs));
    // The visibility was set when the filter was built or last cleared, unless SetVisibilita
    // replaced it. Its rule can make the condition non-empty even when no criterion is set.
    if (const ComandoSql regola = ClausolaServiziVisibili(filtro.GetVisibilita()); !regola.isEmpty())
        AccodaAnd(c, regola);
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAziendaSopralluogo &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_STA"_qs, filtro.GetCOD_STA());
    // Year 0 means no year. For 2023 the bounds are the start of 1 January 2023 and the end of 31
    // December 2023, so an inspection stored with a time on the last day still counts.
    if (filtro.GetAnno() != 0) {
        const int anno = filtro.GetAnno();
        AccodaAnd(c,
                  ComandoSql(u"DAT_SOP BETWEEN "_qs)
                      .Parametro(InizioGiorno(QDate(anno, 1, 1)))
                      .Testo(u" AND "_qs)
                      .Parametro(FineGiorno(QDate(anno, 12, 31))));
    }
    // Year, day and range all restrict DAT_SOP and are joined with AND: year 2023 together with a
    // day in 2024 finds nothing.
    AggiungiGiorno(c, u"DAT_SOP"_qs, filtro.GetDAT_SOP());
    AggiungiIntervallo(c, u"DAT_SOP"_qs, filtro.GetDAT_SOP_DA(), filtro.GetDAT_SOP_A());
    AggiungiFattura(c, filtro.GetNUM_FAT(), filtro.GetANN_FAT());
    AggiungiStatoFatturazione(c, filtro.GetStatoFatturazione());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAziendaFatt &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    // Number and year are independent terms here, while services and inspections pass the pair to
    // AggiungiFattura. A number alone finds that invoice number in any year.
    AggiungiTesto(c, u"NUM_FAT"_qs, filtro.GetNUM_FAT());
    AggiungiCodice(c, u"ANN_FAT"_qs, filtro.GetANN_FAT());
    AggiungiIntervallo(c, u"DAT_FAT"_qs, filtro.GetDAT_FAT_DA(), filtro.GetDAT_FAT_A());
    AggiungiTesto(c, u"STATO"_qs, ConvertiStatoPagamentoInCodice(filtro.GetSTATO()));
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroReferente &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_REF"_qs, filtro.GetCodice());
    AggiungiTesto(c, u"NOM_REF"_qs, filtro.GetDescrizione());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroReparto &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_REP"_qs, filtro.GetCodice());
    AggiungiTesto(c, u"DES_REP"_qs, filtro.GetDescrizione());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_STA"_qs, filtro.GetCOD_STA());
    // Applies together with the single site: site 3 with the list 3, 5 leaves site 3, while site 4
    // with that list leaves nothing.
    AggiungiLista(c, u"COD_STA"_qs, filtro.GetListaCOD_STA());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroRepMansioni &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_REP"_qs, filtro.GetCOD_REP());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroRepManPrgSrvSan &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_REP"_qs, filtro.GetCOD_REP());
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    AggiungiCodice(c, u"COD_ESA"_qs, filtro.GetCOD_ESA());
    AggiungiCodice(c, u"COD_SCA"_qs, filtro.GetCOD_SCA());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroRepManRis &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_REP"_qs, filtro.GetCOD_REP());
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    AggiungiCodice(c, u"COD_RIS"_qs, filtro.GetCOD_RIS());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    return c;
}

// COD_AZI is not read here: a filter with only the company set gives an empty statement and so
// does not narrow the query.
ComandoSql CondizioneFiltro(const TFiltroRepManVac &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_REP"_qs, filtro.GetCOD_REP());
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    AggiungiTesto(c, u"COD_VAC"_qs, ConvertiVaccinazioneInCodice(filtro.GetCOD_VAC()));
    AggiungiTesto(c, u"TIP_OBB"_qs, ConvertiObbligoVaccinaleInCodice(filtro.GetTIP_OBB()));
    return c;
}

} // namespace vorkan::core
