/*
 * Fills two grids, the departments of a company and the visits of an employee, and sorts the
 * latter. Both loaders set the titles first, add rows as the database delivers them, and on an
 * error empty the grid and return false; either way the grid ends with at least one row. The
 * visits are read without an ORDER BY, so their order comes from OrdinaVisite, which relies on the
 * plain exam name that the loader puts in its own column.
 */
#include "services/grigliavisite.h"

#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/db/colonne.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "services/modellogriglia.h"
#include "services/registro.h"

namespace vorkan::services {

using namespace core;

namespace {

// One picture serves three marks in a visit row; the column and the role tell them apart.
constexpr int kImmagineVisita = 0;

// TABELLE holds several kinds of entries, so each of the six joins has its own alias and also
// tests TABELLA; a code alone could match an entry of another kind. The outer joins keep a visit
// whose codes are missing or unknown, with empty descriptions. The doubled apostrophe is SQL for a
// single one inside the text. The statement stops after the equals sign, so the employee's code
// must be the first thing appended.
const QString kSelectVisite =
    u"SELECT VISITE.DAT_VIS, ESAMI.DESCRIZ ESAME, VISITE.TIP_VIS, VISITE.TIP_PER,"
    " VISITE.DAT_SCAD, VISITE.MOT_PER, VISITE.VAL_RIS, SCADENZA.DESCRIZ SCAD, IDONEITA.DESCRIZ IDON, VISITE.PESO,"
    " VISITE.FREQUENZA, VISITE.PRESS_MIN, VISITE.PRESS_MAX, VISITE.NOTE, MANSIONE.DESCRIZ MANSIO, VISITE.COD_VIS,"
    " VISITE.IS_ALTE, VISITE.DAT_SCA_FORCED, VISITE.APE_CHI, MANSIONE1.DESCRIZ MANSIO1, MANSIONE2.DESCRIZ MANSIO2"
    " FROM VISITE LEFT OUTER JOIN TABELLE ESAMI ON (VISITE.COD_ESA = ESAMI.CODICE AND ESAMI.TABELLA = 'ESAMI')"
    " LEFT OUTER JOIN TABELLE SCADENZA ON (VISITE.COD_SCA = SCADENZA.CODICE AND SCADENZA.TABELLA = 'SCADENZE')"
    " LEFT OUTER JOIN TABELLE IDONEITA ON (VISITE.IDONEIT = IDONEITA.CODICE"
    " AND IDONEITA.TABELLA = 'IDONEITA'' DIPENDENTE')"
    " LEFT OUTER JOIN TABELLE MANSIONE ON (VISITE.COD_MAN = MANSIONE.CODICE AND MANSIONE.TABELLA = 'MANSIONI')"
    " LEFT OUTER JOIN TABELLE MANSIONE1 ON (VISITE.COD_MA1 = MANSIONE1.CODICE AND MANSIONE1.TABELLA = 'MANSIONI')"
    " LEFT OUTER JOIN TABELLE MANSIONE2 ON (VISITE.COD_MA2 = MANSIONE2.CODICE AND MANSIONE2.TABELLA = 'MANSIONI')"
    " WHERE COD_DIP = "_qs;

// Blanks a measure that was not taken. Only the exact text 0 is dropped: 72 stays, and so would
// 0.0.
QString SenzaZero(const Valore &v)
{
    const QString t = v.toString();
    return t == u"0"_qs ? QString() : t;
}

} // namespace

bool CaricaGrigliaReparti(int azienda, TModelloGriglia &g, Database *db)
{
    // Set before the query, so the titles are there even when loading fails.
    g.ImpostaIntestazione(u"Reparti"_qs, {u"Cod."_qs, u"Reparto"_qs, u"Stabilimento"_qs});
    try {
        (void)DatabaseOPredefinito(db)->SelezionaPerRiga(
            ComandoSql(u"SELECT REPARTI.COD_REP, REPARTI.DES_REP, AZ_STABILIMENTI.DES_STA FROM REPARTI"
                       " LEFT OUTER JOIN AZ_STABILIMENTI ON (AZ_STABILIMENTI.COD_STA = REPARTI.COD_STA"
                       " AND AZ_STABILIMENTI.COD_AZI = REPARTI.COD_AZI) WHERE REPARTI.COD_AZI = "_qs)
                .Parametro(azienda)
                .Testo(u" ORDER BY REPARTI.DES_REP"_qs),
            [&](const fb::ResultSet &rs) {
                const int r = g.AggiungiRiga();
                g.ImpostaTesto(r, 0, QString::number(rs.valore(0, 0).toInt64()));
                // The number is kept beside its text so that the code can be read back without
                // parsing the cell. The join also matches COD_AZI, so a plant of another company
                // with the same COD_STA is not picked up, and a department without a plant still
                // gets its row.
                g.ImpostaDato(r, 0, RuoloCodice, rs.valore(0, 0).toInt64());
                g.ImpostaTesto(r, 1, rs.valore(0, 1).toString());
                g.ImpostaTesto(r, 2, rs.valore(0, 2).toString());
            });
        g.ImpostaOrdine(1, Qt::AscendingOrder); // DES_REP
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Reparti non caricati:" << e.messaggio();
        // The failure may come after some rows were added; a partial list must not pass for a
        // complete one.
        g.Svuota();
        g.AssicuraRigaVuota();
        return false;
    }
    g.AssicuraRigaVuota();
    return true;
}

bool CaricaGrigliaVisiteDipendente(int dipendente, TModelloGriglia &g, Database *db, const VisibilitaVisite &visibilita)
{
    // The positions of these 14 titles are the column numbers written below. "Cod." and "Esame",
    // at 12 and 13, must stay in line with kColonnaCodiceVisita and kColonnaEsameVisita.
    g.ImpostaIntestazione(u"Visite"_qs,
                          {u"Data visita"_qs, u"Tipo visita"_qs, u"Risultato"_qs, u"Periodicita'"_qs,
                           u"Data scadenza"_qs, u"Idoneita'"_qs, u"Peso"_qs, u"Frq."_qs, u"P.Min"_qs, u"P.Max"_qs,
                           u"Note"_qs, u"Mansione"_qs, u"Cod."_qs, u"Esame"_qs});
    Database *d = DatabaseOPredefinito(db);
    try {
        ComandoSql select(kSelectVisite);
        select.Parametro(dipendente);
        // The rule narrows the employee's visits in the query itself, so hidden ones never reach
        // the grid. It is appended after the bound code, which completes the first condition.
        if (const ComandoSql regola = ClausolaVisiteVisibili(visibilita); !regola.isEmpty())
            select.Testo(u" AND "_qs).Accoda(regola);
        (void)d->SelezionaPerRiga(select, [&](const fb::ResultSet &rs) {
            const Riga v(&rs, 0);
            const int r = g.AggiungiRiga();
            g.ImpostaData(r, 0, v.Data(u"DAT_VIS"_qs));
            if (v.Testo(u"APE_CHI"_qs) == u"A"_qs)
                g.ImpostaDato(r, 0, RuoloImmagineDestra, kImmagineVisita);
            const QString esame = v.Testo(u"ESAME"_qs);
            // Only a medical visit gets the description of its type after the exam name; other
            // exams show their name alone.
            if (esame == u"VISITA MEDICA"_qs)
                g.ImpostaTesto(r, 1,
                               esame + u' '
                                   + GetDescrizioneVisita(int(v.Intero(u"TIP_VIS"_qs)), int(v.Intero(u"TIP_PER"_qs)),
                                                          v.Testo(u"MOT_PER"_qs), false, false));
            else
                g.ImpostaTesto(r, 1, esame);
            if (v.Testo(u"IS_ALTE"_qs) == u"S"_qs)
                g.ImpostaDato(r, 1, RuoloImmagine, kImmagineVisita);
            g.ImpostaTesto(r, 2, v.Testo(u"VAL_RIS"_qs));
            g.ImpostaTesto(r, 3, v.Testo(u"SCAD"_qs));
            const QDate forzata = v.Data(u"DAT_SCA_FORCED"_qs);
            // A forced deadline replaces the one in DAT_SCAD, and the picture tells the user that
            // the date shown is the forced one.
            if (!IsDataZero(forzata)) {
                g.ImpostaData(r, 4, forzata);
                g.ImpostaDato(r, 4, RuoloImmagine, kImmagineVisita);
            } else {
                g.ImpostaData(r, 4, v.Data(u"DAT_SCAD"_qs));
            }
            g.ImpostaTesto(r, 5, v.Testo(u"IDON"_qs));
            g.ImpostaTesto(r, 6, SenzaZero(v.Campo(u"PESO"_qs)));
            g.ImpostaTesto(r, 7, SenzaZero(v.Campo(u"FREQUENZA"_qs)));
            g.ImpostaTesto(r, 8, SenzaZero(v.Campo(u"PRESS_MIN"_qs)));
            g.ImpostaTesto(r, 9, SenzaZero(v.Campo(u"PRESS_MAX"_qs)));
            g.ImpostaTesto(r, 10, TestoMemo(v.Campo(u"NOTE"_qs), d));
            QString mansione = v.Testo(u"MANSIO"_qs);
            // The further jobs are added only when they hold more than spaces. MANSIO "Saldatore",
            // MANSIO1 empty and MANSIO2 "Autista" give "Saldatore, Autista".
            for (const char16_t *altra : {u"MANSIO1", u"MANSIO2"}) {
                const QString t = v.Testo(QString::fromUtf16(altra));
                if (!t.trimmed().isEmpty())
                    mansione += u", "_qs + t;
            }
            g.ImpostaTesto(r, 11, mansione);
            g.ImpostaTesto(r, kColonnaCodiceVisita, QString::number(v.Intero(u"COD_VIS"_qs)));
            g.ImpostaDato(r, kColonnaCodiceVisita, RuoloCodice, v.Intero(u"COD_VIS"_qs));
            // The name without the visit type, so that sorting by it keeps all medical visits
            // together whatever their description.
            g.ImpostaTesto(r, kColonnaEsameVisita, esame);
        });
    } catch (const fb::Error &e) {
        qCWarning(registroServizi).noquote() << "Visite non caricate:" << e.messaggio();
        g.Svuota();
        g.AssicuraRigaVuota();
        return false;
    }
    g.AssicuraRigaVuota();
    return true;
}

// Sorting by visit type uses the exam name first and then the date, always newest first: choosing
// a descending order reverses the exams but not the dates within each. Other columns are sorted by
// their own contents alone.
void OrdinaVisite(TModelloGriglia &g, int colonna, Qt::SortOrder ordine)
{
    if (colonna == 1)
    {
        g.OrdinaPerColonne({{kColonnaEsameVisita, ordine}, {0, Qt::DescendingOrder}});
        // The hidden exam column stands for the visit type the user sorted by.
        g.ImpostaOrdine(1, ordine);
    } else
        g.OrdinaPerColonne({{colonna, ordine}});
}

} // namespace vorkan::services
