/*
 * Builds the report texts of one company for a period: employees with more than one medical visit,
 * employees with extraordinary visits, and occupational diseases with the accident count. Both
 * employee lists take the same path: a condition on visits picks the employees, then a second
 * query adds their visits under each name. Results are gathered in local lists and handed over
 * only after the queries have succeeded, so on failure the caller's lists stay as they were.
 */
#include "documents/composer/riepiloghirelazione.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/db/query.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "documents/composer/testirelazione.h"
#include "services/reports_data/lettura.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace vorkan::documents {

using namespace core;

namespace {

constexpr int TipoVisitaStraordinaria = 3;

// The company's medical visits of the period, narrowed to the sites when given.
TFiltroVisita FiltroVisiteMediche(Database *db, int azienda, const QList<int> &stabilimenti, const QDate &da,
                                  const QDate &a)
{
    TFiltroVisita f;
    f.SetCOD_AZI(azienda);
    f.SetCOD_ESA(GetCodiceEsameVisitaMedica(db));
    f.SetDAT_VIS_DA(da);
    f.SetDAT_VIS_A(a);
    // An empty list means the whole company, so no site filter is set at all.
    if (!stabilimenti.isEmpty())
        f.SetListaCOD_STA(stabilimenti);
    return f;
}

// The code ties an employee to the visits; the name is used for sorting and printing only.
struct DipendenteElenco {
    int codice = 0;
    QString nome;
};

// The employees the condition picks among the visits, by name ignoring case; namesakes
// stay apart by their code.
Esito CaricaElenco(Database *db, const ComandoSql &condizione, const QString &dopo, QList<DipendenteElenco> &dipendenti)
{
    // EXISTS returns an employee once, however many visits match. The bracket opened here is
    // closed after the text in dopo.
    ComandoSql c(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.NOM_DIP FROM DIPENDENTI WHERE EXISTS"
                 " (SELECT VISITE.COD_DIP FROM VISITE WHERE "_qs
                 + termini::StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs) + u" AND "_qs);
    // dopo lands inside the subquery, after the condition. With a GROUP BY and HAVING COUNT(*) > 1
    // it asks for at least two matching visits; left empty, one is enough. The order by code
    // matters for the sort below: two equal names with codes 12 and 5 come out as 5, 12.
    c.Accoda(condizione).Testo(dopo + u") ORDER BY DIPENDENTI.COD_DIP"_qs);
    QStringList errori;
    QList<DipendenteElenco> letti;
    if (!services::reports::Leggi(db, c, u"Dipendenti"_qs, errori, [&](const Riga &r) {
            letti.append({int(r.Intero(u"COD_DIP"_qs)), r.Testo(u"NOM_DIP"_qs)});
        }))
        return Esito::fallito(errori.join(u'\n'));
    // Stable: namesakes stay in code order.
    std::stable_sort(letti.begin(), letti.end(),
                     [](const DipendenteElenco &x, const DipendenteElenco &y) { return PrimaDi(x.nome, y.nome); });
    // Replaces what the caller had in the list, and only after a complete read.
    dipendenti = letti;
    return Esito::riuscito();
}

// Each employee's name and under it all the company's medical visits of the period.
Esito ScriviDipendentiConVisite(Database *db, int azienda, const QDate &da, const QDate &a,
                                const QList<DipendenteElenco> &dipendenti, QStringList &righe)
{
    ComandoSql c(u"SELECT VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.TIP_VIS, VISITE.TIP_PER, VISITE.MOT_PER FROM VISITE WHERE "_qs);
    // The site list is left empty on purpose of the result: someone picked for two visits at site
    // 1 who also had one at site 2 is shown with all three.
    c.Accoda(CondizioneFiltro(FiltroVisiteMediche(db, azienda, {}, da, a)));
    c.Testo(u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.COD_VIS"_qs);
    // One query reads the visits of the whole company and they are grouped here by employee code.
    // The hash has no order, but each list keeps the query's order by date and visit code.
    QHash<int, QStringList> visite;
    QStringList errori;
    if (!services::reports::Leggi(db, c, u"Visite"_qs, errori, [&](const Riga &r) {
            visite[int(r.Intero(u"COD_DIP"_qs))]
                << u"    "_qs + DataRelazione(r.Data(u"DAT_VIS"_qs)) + u" : "_qs
                       + GetDescrizioneVisita(int(r.Intero(u"TIP_VIS"_qs)), int(r.Intero(u"TIP_PER"_qs)),
                                              r.Testo(u"MOT_PER"_qs), false, false);
        }))
        return Esito::fallito(errori.join(u'\n'));
    for (int i = 0; i < dipendenti.size(); ++i) {
        // A blank line goes between employees, not after the last.
        if (i > 0)
            righe << QString();
        // value() returns an empty list for a code without visits, so such an employee would show
        // as a name alone.
        righe << u"  "_qs + dipendenti[i].nome << visite.value(dipendenti[i].codice);
    }
    return Esito::riuscito();
}

QStringList IntestazioneElenco(const QString &titolo) { return {QString(), RigaUguale(), titolo, RigaUguale(), QString()}; }

} // namespace

QString RigaUguale() { return QString(73, u'='); }

Esito GeneraTestoDipendentiPiuVisite(int azienda, const QList<int> &stabilimenti, const QDate &da, const QDate &a,
                                     bool avanzamento, QStringList &righe, Database *db)
{
    // Resolved once, so that the filter and both queries work on the same database.
    db = DatabaseOPredefinito(db);
    DidascaliaRelazione(avanzamento, u"Dipendenti con più visite"_qs);
    // The heading is in place before the search, so a period with no such employee still yields
    // its five lines.
    QStringList blocco = IntestazioneElenco(u"    ELENCO DIPENDENTI SOTTOPOSTI A PIU' DI UNA VISITA MEDICA NELL'ANNO"_qs);
    QList<DipendenteElenco> dipendenti;
    // The count covers only visits inside the filter: two within the period at the given sites
    // qualify, one inside and one outside do not.
    if (Esito e = CaricaElenco(db, CondizioneFiltro(FiltroVisiteMediche(db, azienda, stabilimenti, da, a)),
                             u" GROUP BY VISITE.COD_DIP HAVING COUNT(*) > 1"_qs, dipendenti);
        !e)
        return e;
    if (Esito e = ScriviDipendentiConVisite(db, azienda, da, a, dipendenti, blocco); !e)
        return e;
    righe << blocco;
    return Esito::riuscito();
}

Esito GeneraTestoDipendentiVisiteStraordinarie(int azienda, const QList<int> &stabilimenti, const QDate &da,
                                               const QDate &a, bool avanzamento, QStringList &righe, Database *db)
{
    db = DatabaseOPredefinito(db);
    DidascaliaRelazione(avanzamento, u"Dipendenti con VM Straordinarie"_qs);
    QStringList blocco = IntestazioneElenco(u"      ELENCO DIPENDENTI CON VISITE MEDICHE STRAORDINARIE NELL'ANNO"_qs);
    ComandoSql condizione = CondizioneFiltro(FiltroVisiteMediche(db, azienda, stabilimenti, da, a));
    // Narrows the choice of employees, not the visits printed: one extraordinary visit puts an
    // employee on the list, and the ordinary ones of the period then appear as well.
    AccodaAnd(condizione, ComandoSql(u"VISITE.TIP_VIS = "_qs).Parametro(TipoVisitaStraordinaria));
    QList<DipendenteElenco> dipendenti;
    if (Esito e = CaricaElenco(db, condizione, {}, dipendenti); !e)
        return e;
    if (Esito e = ScriviDipendentiConVisite(db, azienda, da, a, dipendenti, blocco); !e)
        return e;
    righe << blocco;
    return Esito::riuscito();
}

Esito ElencoMalattieProfessionali(int azienda, const QList<int> &stabilimenti, const QDate &da, const QDate &a,
                                  QList<MalattiaProfessionale> &malattie, Database *db)
{
    db = DatabaseOPredefinito(db);
    // No dates are set here because the period is tested on the date of the disease. One dated
    // within the period counts even if its visit lies outside it, and the reverse does not.
    TFiltroVisita filtro;
    filtro.SetCOD_AZI(azienda);
    if (!stabilimenti.isEmpty())
        filtro.SetListaCOD_STA(stabilimenti);
    // The outer join keeps a disease whose employee record is not found. Visits are matched on
    // company as well as visit code.
    ComandoSql c(u"SELECT VISITE.COD_DIP, DIPENDENTI.NOM_DIP, VIS_MAL_PRO.DES_MAL, VIS_MAL_PRO.DAT_MAL FROM VIS_MAL_PRO"
                 " JOIN VISITE ON VISITE.COD_VIS = VIS_MAL_PRO.COD_VIS AND VISITE.COD_AZI = VIS_MAL_PRO.COD_AZI"
                 " LEFT OUTER JOIN DIPENDENTI ON "_qs
                 + termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs) + u" WHERE "_qs);
    c.Accoda(CondizioneFiltro(filtro));
    // BETWEEN includes both ends, so the first and the last day of the period belong to it.
    c.Testo(u" AND VIS_MAL_PRO.DAT_MAL BETWEEN "_qs).Parametro(termini::InizioGiorno(da));
    c.Testo(u" AND "_qs).Parametro(termini::FineGiorno(a));
    // Oldest visit first, so when a disease is repeated the row of its earliest visit is the one
    // kept.
    c.Testo(u" ORDER BY VISITE.DAT_VIS, VISITE.COD_VIS"_qs);
    QList<MalattiaProfessionale> trovate;
    QSet<QString> viste;
    QStringList errori;
    if (!services::reports::Leggi(db, c, u"Malattie professionali"_qs, errori, [&](const Riga &r) {
            const QString data = DataRelazione(r.Data(u"DAT_MAL"_qs));
            const QString descrizione = r.Testo(u"DES_MAL"_qs);
            // The same disease carried onto a later visit of the employee is one.
            const QString chiave = QString::number(r.Intero(u"COD_DIP"_qs)) + u'|' + descrizione.toLower() + u'|' + data;
            // Leaves only the handler of this row; reading goes on with the next.
            if (viste.contains(chiave))
                return;
            viste.insert(chiave);
            trovate.append({r.Testo(u"NOM_DIP"_qs), descrizione, data});
        }))
        return Esito::fallito(errori.join(u'\n'));
    // Replaces the caller's list, unlike the text functions, which append to their lines.
    malattie = trovate;
    return Esito::riuscito();
}

Esito GeneraTestoInfortuniMalattie(int azienda, const QList<int> &stabilimenti, const QDate &da, const QDate &a,
                                   bool avanzamento, bool conFigure, int numeroInfortuni, QStringList &righe,
                                   Database *db)
{
    DidascaliaRelazione(avanzamento, u"Elaborazione malattie professionali"_qs);
    QList<MalattiaProfessionale> malattie;
    // Runs whether or not figures are wanted, so a failed read ends the call in both cases. It
    // also resolves db, which is passed on here as received.
    if (Esito e = ElencoMalattieProfessionali(azienda, stabilimenti, da, a, malattie, db); !e)
        return e;
    // These four blank lines are written even without figures.
    righe << QString() << QString() << QString() << QString();
    if (conFigure) {
        // The number of accidents is the caller's; the number of diseases is counted here, after
        // repeats have been dropped, and so equals the number of lines listed below it.
        righe << u"    NUMERO INFORTUNI : "_qs + QString::number(numeroInfortuni);
        righe << u"    NUMERO MALATTIE PROFESSIONALI : "_qs + QString::number(malattie.size());
        for (const MalattiaProfessionale &m : malattie)
            righe << u"        "_qs + m.nome + u"   "_qs + m.descrizione + u" in data "_qs + m.data;
        righe << u"    NUMERO GIORNI DI ASSENZA : "_qs << QString();
    }
    return Esito::riuscito();
}

} // namespace vorkan::documents
