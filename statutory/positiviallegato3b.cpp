/*
 * Reads the positive drug and alcohol outcomes of a company and turns each into a row with
 * company, employee and one line of description. The filter object supplies the condition on the
 * outcomes, and the joined visit supplies the date and the doctor's visibility. Rows collect in a
 * local list that replaces the caller's only after the last is read, so an fb::Error leaves righe
 * unchanged and fills errore.
 */
#include "statutory/positiviallegato3b.h"

#include "core/base/conversioni.h"
#include "core/db/database.h"
#include "core/db/query.h"
#include "core/filters/filtri_visita.h"
#include "core/filters/termini.h"
#include "services/visitevisibili.h"

namespace vorkan::statutory {

using namespace core;

bool CaricaPositiviAllegato3B(int azienda, const QDate &da, const QDate &a, const QString &dottore,
                              QList<PositivoAllegato3B> &righe, QString &errore, Database *db)
{
    try {
        db = DatabaseOPredefinito(db);
        TFiltro_Esiti_All_3B filtro;
        filtro.SetCOD_AZI(azienda);
        filtro.SetSoloPositivi(true);
        // The outcome list's own condition, inside a derived table so that its columns
        // stay unqualified.
        ComandoSql c(u"SELECT AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP, E.DRO_DAT_LAB, E.DRO_LABORAT, E.DRO_ESITO,"
                     " E.ALC_MAN_NID FROM (SELECT * FROM VIS_ESITI_A3B WHERE "_qs);
        // These are inner joins: an outcome whose visit, company or employee is not found gives no
        // row. WHERE 1 = 1 lets each optional condition below start with AND, whichever of them
        // are present.
        c.Accoda(CondizioneFiltro(filtro))
            .Testo(u") E JOIN AZIENDE ON AZIENDE.COD_AZI = E.COD_AZI"
                   " JOIN VISITE ON VISITE.COD_VIS = E.COD_VIS AND VISITE.COD_AZI = E.COD_AZI"
                   " JOIN DIPENDENTI ON "_qs
                   + termini::StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs) + u" WHERE 1 = 1"_qs);
        // Each bound is optional by itself: with only da given, the period is open towards the
        // future, and with neither, outcomes of any date are read.
        if (termini::IsData(da))
            c.Testo(u" AND VISITE.DAT_VIS >= "_qs).Parametro(termini::InizioGiorno(da));
        if (termini::IsData(a))
            c.Testo(u" AND VISITE.DAT_VIS <= "_qs).Parametro(termini::FineGiorno(a));
        if (!dottore.isEmpty())
            c.Testo(u" AND "_qs).Accoda(services::ClausolaVisiteVisibili(dottore, db));
        c.Testo(u" ORDER BY E.COD_AZI, E.COD_VIS"_qs);
        const fb::ResultSet rs = db->Seleziona(c);
        QList<PositivoAllegato3B> lette;
        for (int r = 0; r < rs.ContaRighe(); ++r) {
            const Riga v(&rs, r);
            // Only the parts that have a value are collected, so the join leaves no double spaces:
            // a laboratory date of 5 March 2024 with no laboratory, then an outcome, reads
            // "05/03/2024" followed by the outcome.
            QStringList parti;
            if (const QDate lab = v.Data(u"DRO_DAT_LAB"_qs); lab.isValid())
                parti << lab.toString(u"dd/MM/yyyy"_qs);
            if (const QString laboratorio = v.Testo(u"DRO_LABORAT"_qs); !laboratorio.isEmpty())
                parti << laboratorio;
            // The stored code is shown through its description; a code whose description is empty
            // adds nothing to the line.
            if (const QString esito = GetDescrizioneEsitoDrogheAllegato3B(
                    ConvertiCodiceInEsitoDrogheAllegato3B(v.Testo(u"DRO_ESITO"_qs)));
                !esito.isEmpty())
                parti << esito;
            if (const QString alcol = v.Testo(u"ALC_MAN_NID"_qs); !alcol.isEmpty())
                parti << alcol;
            lette.append({v.Testo(u"NOM_AZI"_qs), v.Testo(u"NOM_DIP"_qs), parti.join(u' ')});
        }
        righe = std::move(lette);
        return true;
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        return false;
    }
}

} // namespace vorkan::statutory
