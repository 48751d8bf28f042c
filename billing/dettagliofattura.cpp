/*
 * Builds the plain-text detail of one invoice from four reads: visits, vaccinations, services and
 * inspections. Each query is put together as joins, then the WHERE of DellaFattura, then any
 * visibility rule, then the order. The rows of a read gather in the shared list sezione, which is
 * emptied for each new section and goes under a heading only when it holds something. A failed
 * read is remembered in ok while the remaining sections are still read.
 */
#include "billing/dettagliofattura.h"

#include "billing/importi.h"
#include "core/base/codici.h"
#include "core/db/comandosql.h"
#include "core/db/query.h"
#include "core/filters/termini.h"
#include "core/filters/visibilitavisite.h"
#include "services/reports_data/lettura.h"

namespace vorkan::billing {

using namespace core;
using services::reports::JoinVoce;
using services::reports::Leggi;

namespace {

// The visits' heading opens the text; the later ones follow an empty line.
void Intestazione(QStringList &righe, const QString &titolo, bool primaRiga)
{
    // The bar is as long as the title: "VISITE" gets six equal signs above and below.
    const QString barra(titolo.size(), u'=');
    if (!primaRiga)
        righe << QString();
    righe << barra << titolo << barra << QString();
}

// " WHERE <alias>.NUM_FAT = ? AND <alias>.ANN_FAT = ?"
ComandoSql &DellaFattura(ComandoSql &c, const QString &alias, const QString &numero, int anno)
{
    // Number and year travel as parameters, while the alias becomes part of the SQL text and must
    // be one the query defines. As this opens the WHERE, joins have to be added before the call
    // and further conditions after it with AND.
    c.Testo(u" WHERE "_qs + alias + u".NUM_FAT = "_qs).Parametro(numero);
    c.Testo(u" AND "_qs + alias + u".ANN_FAT = "_qs).Parametro(anno);
    return c;
}

} // namespace

bool TestoDettaglioFattura(const QString &numero, int anno, QString &testo, QStringList &errori, Database *db)
{
    QStringList righe;
    bool ok = true;

    // The outer join keeps visits whose employee is gone. TROVATO is the code from the employee's
    // side, so it tells whether the join found one, which V.COD_DIP cannot.
    ComandoSql visite(u"SELECT V.COD_DIP, V.DAT_VIS, D.COD_DIP TROVATO, D.NOM_DIP, E.DESCRIZ FROM VISITE V"
                      " LEFT OUTER JOIN DIPENDENTI D ON "_qs
                      + termini::StessoDipendente(u"D"_qs, u"V"_qs));
    visite.Accoda(JoinVoce(u"E"_qs, u"V.COD_ESA"_qs, TipoTabella::Esame));
    DellaFattura(visite, u"V"_qs, numero, anno);
    // The visits and vaccinations the user sees.
    const ComandoSql regola = ClausolaVisiteVisibili(VisibilitaUtenteCorrente(), u"V"_qs);
    if (!regola.isEmpty())
        visite.Testo(u" AND "_qs).Accoda(regola);
    // The grouping by employee below relies on this order; without it a name would be repeated
    // each time its visits resume.
    visite.Testo(u" ORDER BY V.COD_DIP, V.DAT_VIS"_qs);
    QStringList sezione;
    bool primo = true;
    int dipendente = 0;
    // Leggi stands before "&& ok" so that it runs even after an earlier failure; the other way
    // round, the short circuit would skip the read.
    ok = Leggi(db, visite, u"Visite della fattura"_qs, errori, [&](const Riga &r) {
             const int codice = int(r.Intero(u"COD_DIP"_qs));
             // The name is written when the code changes: codes 7, 7, 9 give a name before the
             // first and the third visit. The primo test is needed because dipendente starts at 0,
             // which a first row could also hold.
             if ((primo || codice != dipendente) && r.Intero(u"TROVATO"_qs) != 0)
                 sezione << QString() << r.Testo(u"NOM_DIP"_qs);
             primo = false;
             dipendente = codice;
             sezione << TestoGiorno(r.Data(u"DAT_VIS"_qs)) + u"   "_qs + r.Testo(u"DESCRIZ"_qs);
         })
        && ok;
    // A primo still true means that no visit came, so the heading is left out.
    if (!primo) {
        Intestazione(righe, u"VISITE"_qs, true);
        righe << sezione;
    }

    // A vaccination whose visit or employee is gone writes no line.
    ComandoSql vaccinazioni(u"SELECT D.NOM_DIP, T.DESCRIZ, VV.DAT_VAC FROM VIS_VACCINAZIONI VV"
                            " JOIN VISITE V ON V.COD_VIS = VV.COD_VIS AND V.COD_AZI = VV.COD_AZI"
                            " JOIN DIPENDENTI D ON "_qs
                            + termini::StessoDipendente(u"D"_qs, u"V"_qs));
    vaccinazioni.Accoda(JoinVoce(u"T"_qs, u"VV.COD_VAC"_qs, TipoTabella::Vaccinazione));
    // The invoice is matched on the vaccination's own number and year, not on those of its visit.
    DellaFattura(vaccinazioni, u"VV"_qs, numero, anno);
    // The visits' rule serves here too because this query also names VISITE as V.
    if (!regola.isEmpty())
        vaccinazioni.Testo(u" AND "_qs).Accoda(regola);
    vaccinazioni.Testo(u" ORDER BY VV.DAT_VAC"_qs);
    sezione.clear();
    ok = Leggi(db, vaccinazioni, u"Vaccinazioni della fattura"_qs, errori, [&](const Riga &r) {
             sezione << r.Testo(u"NOM_DIP"_qs) + u"   "_qs + r.Testo(u"DESCRIZ"_qs) + u"    "_qs
                     + TestoGiorno(r.Data(u"DAT_VAC"_qs));
         })
        && ok;
    if (!sezione.isEmpty()) {
        Intestazione(righe, u"VACCINAZIONI"_qs, false);
        righe << sezione;
    }

    ComandoSql servizi(u"SELECT S.DAT_SER, T.DESCRIZ FROM AZ_SERVIZI S"_qs);
    servizi.Accoda(JoinVoce(u"T"_qs, u"S.COD_SER"_qs, TipoTabella::ServizioAzienda));
    DellaFattura(servizi, u"S"_qs, numero, anno);
    // Services have a visibility rule of their own, built for the alias S.
    if (const ComandoSql suoi = ClausolaServiziVisibili(VisibilitaUtenteCorrente(), u"S"_qs); !suoi.isEmpty())
        servizi.Testo(u" AND "_qs).Accoda(suoi);
    sezione.clear();
    ok = Leggi(db, servizi, u"Servizi della fattura"_qs, errori, [&](const Riga &r) {
             sezione << r.Testo(u"DESCRIZ"_qs) + u"   "_qs + TestoGiorno(r.Data(u"DAT_SER"_qs));
         })
        && ok;
    if (!sezione.isEmpty()) {
        Intestazione(righe, u"SERVIZI"_qs, false);
        righe << sezione;
    }

    ComandoSql sopralluoghi(u"SELECT S.DAT_SOP FROM AZ_SOPRALLUOGHI S"_qs);
    // Inspections run from the newest to the oldest, unlike visits and vaccinations.
    DellaFattura(sopralluoghi, u"S"_qs, numero, anno).Testo(u" ORDER BY S.DAT_SOP DESC"_qs);
    sezione.clear();
    ok = Leggi(db, sopralluoghi, u"Sopralluoghi della fattura"_qs, errori, [&](const Riga &r) {
             sezione << u"Sopralluogo del "_qs + TestoGiorno(r.Data(u"DAT_SOP"_qs));
         })
        && ok;
    if (!sezione.isEmpty()) {
        Intestazione(righe, u"SOPRALLUOGHI"_qs, false);
        righe << sezione;
    }
    // The text is set even when a read failed, with the sections that could be filled; the result
    // and errori tell the caller that it may be incomplete.
    testo = righe.join(u"\r\n"_qs);
    return ok;
}

} // namespace vorkan::billing
