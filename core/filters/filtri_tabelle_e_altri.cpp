/*
 * Builds the conditions for code tables, places, job-role defaults, users, locks, notes, deadline
 * campaigns, e-mails and the journal, plus a generic one for filters that need only a code and a
 * description. Most builders pass each criterion to a termini helper, which joins it with AND to
 * what is already there. Terms that contain OR are assembled in a separate statement and
 * parenthesised before joining. Criteria kept as numbers but stored as letters are converted on
 * the way, and an empty letter adds no term.
 */
#include "core/filters/filtri_tabelle_e_altri.h"

#include "core/base/conversioni.h"
#include "core/base/lettere.h"
#include "core/filters/termini.h"

namespace vorkan::core {

using namespace termini;

// The table kind is a separate argument because all code tables share TABELLE's layout; without it
// the same CODICE could match entries of several kinds.
ComandoSql CondizioneFiltro(const TFiltroTabelle &filtro, const QString &tipoTabella)
{
    ComandoSql c;
    AggiungiTesto(c, u"TABELLA"_qs, tipoTabella);
    // This filter has its own mark for any code, so the term is written out here instead of going
    // through AggiungiCodice.
    if (filtro.GetCODICE() != TFiltroTabelle::QualsiasiCodice)
        AccodaAnd(c, ComandoSql(u"CODICE = "_qs).Parametro(filtro.GetCODICE()));
    const QString descrizione = filtro.GetDESCRIZ();
    if (!descrizione.isEmpty()) {
        // Also compared upper-cased, a to z only, so that the case of the letters typed
        // does not matter.
        const QString maiuscola = MaiuscoloAZ(descrizione);
        // Typing "Tosse" compares DESCRIZ with "Tosse" and UPPER(DESCRIZ) with "TOSSE", so "tosse"
        // is found too. The unchanged text stays in the test because accented letters are not
        // raised by MaiuscoloAZ, and the database's UPPER may treat them differently.
        ComandoSql t;
        if (filtro.GetRicercaParziale()) {
            t.Testo(u"(DESCRIZ"_qs);
            // The text is escaped before the wildcards are added, so a percent sign typed by the
            // user is searched literally while the two outer ones still mean any text.
            AccodaLike(t, u'%' + EscapeLike(descrizione) + u'%');
            t.Testo(u" OR UPPER(DESCRIZ)"_qs);
            AccodaLike(t, u'%' + EscapeLike(maiuscola) + u'%');
        } else {
            t.Testo(u"(DESCRIZ = "_qs).Accoda(Testo(descrizione));
            t.Testo(u" OR UPPER(DESCRIZ) = "_qs).Accoda(Testo(maiuscola));
        }
        // Closes the group opened in both branches. Without it the OR would let entries of other
        // tables through.
        AccodaAnd(c, t.Testo(u")"_qs));
    }
    // These two criteria can also ask for the negative value, which a plain flag with false as its
    // unset state could not do.
    AggiungiTriStato(c, u"VISIBILE"_qs, filtro.GetVISIBILE());
    AggiungiTriStato(c, u"AUDIO"_qs, filtro.GetAUDIO());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroComune &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"DESCRIZ"_qs, filtro.GetDescrizione());
    AggiungiTesto(c, u"COD_IST"_qs, filtro.GetCOD_IST());
    // Joined with AND to the exact description above, so setting both returns a row only if the
    // exact name also begins with this text.
    AggiungiIniziaCon(c, u"DESCRIZ"_qs, filtro.GetInizioNome());
    AggiungiTesto(c, u"COD_BEL"_qs, filtro.GetCOD_BEL());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroProvincia &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"DESCRIZ"_qs, filtro.GetDescrizione());
    AggiungiCodice(c, u"COD_PRV"_qs, filtro.GetCodice());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroNazione &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"DESCRIZ"_qs, filtro.GetDescrizione());
    AggiungiCodice(c, u"COD_NAZ"_qs, filtro.GetCodice());
    AggiungiIniziaCon(c, u"DESCRIZ"_qs, filtro.GetInizioNome());
    AggiungiTesto(c, u"COD_BEL"_qs, filtro.GetCOD_BEL());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroCancerogeni &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_SOS"_qs, filtro.GetCOD_SOS());
    AggiungiTesto(c, u"DESCRIZ"_qs, filtro.GetDESCRIZ());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroVaccinazioniScadenze &filtro)
{
    ComandoSql c;
    // COD_VAC is compared as a number here, whereas the job-role vaccinations below compare the
    // converted letter.
    AggiungiCodice(c, u"COD_VAC"_qs, filtro.GetCOD_VAC());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroMansioniVaccinazioni &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    AggiungiTesto(c, u"COD_VAC"_qs, ConvertiVaccinazioneInCodice(filtro.GetCOD_VAC()));
    AggiungiTesto(c, u"TIP_OBB"_qs, ConvertiObbligoVaccinaleInCodice(filtro.GetTIP_OBB()));
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroMansioniRischi &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    AggiungiCodice(c, u"COD_RIS"_qs, filtro.GetCOD_RIS());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroMansioniEsamiScadenze &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_MAN"_qs, filtro.GetCOD_MAN());
    AggiungiCodice(c, u"COD_ESA"_qs, filtro.GetCOD_ESA());
    AggiungiCodice(c, u"COD_SCA"_qs, filtro.GetCOD_SCA());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroDefVisMul &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_ESA"_qs, filtro.GetCOD_ESA());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroDottori &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"NOM_DOT"_qs, filtro.GetNOM_DOT());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroUtenti &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"NOM_UTE"_qs, filtro.GetNOM_UTE());
    AggiungiTesto(c, u"PSW_UTE"_qs, filtro.GetPSW_UTE());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroLock &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"TABELLA"_qs, filtro.GetTABELLA());
    AggiungiCodice(c, u"CODICE"_qs, filtro.GetCODICE());
    AggiungiTesto(c, u"UTENTE"_qs, filtro.GetUTENTE());
    AggiungiGiorno(c, u"DAT_LOCK"_qs, filtro.GetDAT_LOCK());
    AggiungiTesto(c, u"POSTAZIONE"_qs, filtro.GetPOSTAZIONE());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroRubrica &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_RUB"_qs, filtro.GetCOD_RUB());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAppunti &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_NOT"_qs, filtro.GetCOD_NOT());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAppuntamenti &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_APP"_qs, filtro.GetCOD_APP());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroNoteGeneriche &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_NOT"_qs, filtro.GetCOD_NOT());
    AggiungiTesto(c, u"TIP_NOT"_qs, ConvertiTipoNotaInCodice(filtro.GetTIP_NOT()));
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroEnti &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"COD_ENT"_qs, filtro.GetCOD_ENT());
    AggiungiTesto(c, u"TIP_ENT"_qs, ConvertiTipoEnteInCodice(filtro.GetTIP_ENT()));
    AggiungiTesto(c, u"DES_ENT"_qs, filtro.GetDES_ENT());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroMalattieProfessionali &filtro)
{
    ComandoSql c;
    // Picks one of two helpers with the same signature, so both columns follow the same matching
    // rule. Changing the parameters of one helper means changing the other, or this no longer
    // compiles.
    const auto contiene = filtro.GetLETTERALE() ? &AggiungiContiene : &AggiungiContieneConJolly;
    contiene(c, u"DES_AGE"_qs, filtro.GetDES_AGE());
    contiene(c, u"DES_MAL"_qs, filtro.GetDES_MAL());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroAteco2007 &filtro)
{
    ComandoSql c;
    // The wildcard form is always used here; this filter has no literal switch like the one for
    // occupational diseases.
    AggiungiContieneConJolly(c, u"COD_ATE"_qs, filtro.GetCOD_ATE());
    AggiungiContieneConJolly(c, u"DESCRIZ"_qs, filtro.GetDESCRIZ());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroScadenze &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"ID"_qs, filtro.GetID());
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiTriStato(c, u"CHIUSA"_qs, filtro.GetCHIUSA());
    const QDate da = filtro.GetPeriodoDa();
    const QDate a = filtro.GetPeriodoA();
    // For a period of 1 to 31 March, a campaign from 15 March to 15 April matches by its start,
    // one from 20 February to 10 March by its end, and one from 1 January to 31 December by
    // spanning it. One with no end date is found only if it starts in the period.
    if (IsIntervallo(da, a)) {
        // Campaigns that start or end in the period, or span it.
        ComandoSql t;
        t.Testo(u"(DAT_INI_SCA BETWEEN "_qs).Parametro(InizioGiorno(da)).Testo(u" AND "_qs).Parametro(FineGiorno(a));
        t.Testo(u" OR DAT_FIN_SCA BETWEEN "_qs).Parametro(InizioGiorno(da)).Testo(u" AND "_qs).Parametro(FineGiorno(a));
        // The span test uses the end of the first day and the start of the last, so that a time of
        // day stored on either date does not exclude a campaign.
        t.Testo(u" OR (DAT_INI_SCA <= "_qs).Parametro(FineGiorno(da));
        t.Testo(u" AND DAT_FIN_SCA >= "_qs).Parametro(InizioGiorno(a)).Testo(u"))"_qs);
        AccodaAnd(c, t);
    }
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroScadenzeDettaglio &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"ID"_qs, filtro.GetID());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroScadenzeAttivita &filtro)
{
    ComandoSql c;
    AggiungiCodice(c, u"ID"_qs, filtro.GetID());
    AggiungiGiorno(c, u"DAT_ATT"_qs, filtro.GetDAT_ATT());
    AggiungiTesto(c, u"TIP_ATT"_qs, ConvertiTipoAttivitaInCodice(filtro.GetTIP_ATT()));
    return c;
}

// Inverse of ConvertiCodiceInTipoDestinatario; a new kind has to be added to both. Any number
// other than 1 or 2, including the unset 0, gives an empty string, which adds no term to the
// e-mail condition.
QString ConvertiTipoDestinatarioInCodice(int codice)
{
    switch (codice) {
    case 1:
        return u"A"_qs;
    case 2:
        return u"D"_qs;
    default:
        return {};
    }
}

int ConvertiCodiceInTipoDestinatario(const QString &testo)
{
    // Surrounding blanks are ignored, so "A " gives 1, but case counts: "a" gives 0, the same
    // result as an empty text.
    const QString t = testo.trimmed();
    if (t == u"A"_qs)
        return 1;
    if (t == u"D"_qs)
        return 2;
    return 0;
}

ComandoSql CondizioneFiltro(const TFiltroEmail &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"TIP_DST"_qs, ConvertiTipoDestinatarioInCodice(filtro.GetTIP_DST()));
    AggiungiCodice(c, u"COD_AZI"_qs, filtro.GetCOD_AZI());
    AggiungiCodice(c, u"COD_DIP"_qs, filtro.GetCOD_DIP());
    AggiungiGiorno(c, u"DT_INVI"_qs, filtro.GetDT_INVI());
    // The sending time is a separate text term, matched exactly and independent of the day above.
    AggiungiTesto(c, u"ORA_INV"_qs, filtro.GetORA_INV());
    return c;
}

ComandoSql CondizioneFiltro(const TFiltroGiornale &filtro)
{
    ComandoSql c;
    AggiungiTesto(c, u"NOM_UTE"_qs, filtro.GetNOM_UTE());
    AggiungiIntervallo(c, u"DAT_OPE"_qs, filtro.GetDAT_OPE_DA(), filtro.GetDAT_OPE_A());
    // Both ends are needed; one alone is ignored. The times are tested apart from the dates: 1 to
    // 3 March with 08:00 to 12:00 means the morning of each of those days, not one continuous
    // span. The start must not be later than the end, or no row can satisfy both comparisons.
    if (!filtro.GetORA_OPE_DA().isEmpty() && !filtro.GetORA_OPE_A().isEmpty()) {
        AccodaAnd(c,
                  ComandoSql(u"(ORA_OPE >= "_qs)
                      .Accoda(Testo(filtro.GetORA_OPE_DA()))
                      .Testo(u" AND ORA_OPE <= "_qs)
                      .Accoda(Testo(filtro.GetORA_OPE_A()))
                      .Testo(u")"_qs));
    }
    AggiungiCodice(c, u"TIP_OPE"_qs, filtro.GetTIP_OPE());
    return c;
}

// The caller supplies the column names: "COD_REF" and "NOM_REF", for example, give the same terms
// as the billing-contact builder. The names become part of the SQL, so they must be real columns
// of the queried table.
ComandoSql CondizioneFiltroBase(const TFiltroBase &filtro, const QString &colonnaCodice,
                                const QString &colonnaDescrizione)
{
    ComandoSql c;
    AggiungiCodice(c, colonnaCodice, filtro.GetCodice());
    // An empty column name means the table has no description to search; Descrizione is then
    // ignored, even if set, rather than compared with a nameless column.
    if (!colonnaDescrizione.isEmpty())
        AggiungiTesto(c, colonnaDescrizione, filtro.GetDescrizione());
    return c;
}

} // namespace vorkan::core
