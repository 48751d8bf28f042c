/*
 * Finds the visits flagged with a device and not followed by a later medical visit, and lays them
 * out in a grid. ComandoDispositivi writes the one statement behind both entry points. The
 * doctor-user rule works in two places: its visit condition goes into the SQL, its companies are
 * checked on each row read, so the rule has to be loaded before the statement is built. A failure
 * at either step gives false, a message and an empty result.
 */
#include "reports/dispositiviimpiantati.h"

#include "core/base/avanzamento.h"
#include "core/base/codici.h"
#include "core/db/database.h"
#include "core/filters/termini.h"
#include "reports/registro.h"
#include "services/modellogriglia.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"


namespace vorkan::reports {

using namespace core;
using core::termini::StessoDipendente;

namespace {

const QString kEsameVisitaMedica = u"VISITA MEDICA"_qs;

ComandoSql ComandoDispositivi(const services::RegolaUtente &regola)
{
    const QString esami = NomeTipoTabella(TipoTabella::Esame);
    // One EXISTS on the flag rather than a list of visit codes: the server takes at most
    // 1500 items in a list.
    ComandoSql c(u"SELECT AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP, VISITE.DAT_VIS, VIS_ANAM_PER.DES_DIS, VISITE.COD_AZI"
                 " FROM VISITE LEFT OUTER JOIN AZIENDE ON VISITE.COD_AZI = AZIENDE.COD_AZI"
                 " LEFT OUTER JOIN DIPENDENTI ON "_qs
                 + StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                 + u" LEFT OUTER JOIN VIS_ANAM_PER ON VISITE.COD_VIS = VIS_ANAM_PER.COD_VIS"
                 " AND VISITE.COD_AZI = VIS_ANAM_PER.COD_AZI"
                 " WHERE EXISTS (SELECT * FROM VIS_ANAM_PER FLAG WHERE FLAG.COD_VIS = VISITE.COD_VIS"
                 " AND FLAG.COD_AZI = VISITE.COD_AZI AND FLAG.DIS_ELE = 'S')"
                 " AND NOT EXISTS (SELECT * FROM VISITE VISITE2, TABELLE ESAMI2 WHERE VISITE2.COD_ESA = ESAMI2.CODICE"
                 " AND ESAMI2.TABELLA = "_qs);
    // Only the later visit must be a medical one; the exam of the flagged visit is not tested.
    // With a device recorded on 10 March, a medical visit on 5 June hides the March row, and June
    // appears only if flagged itself.
    c.Parametro(esami).Testo(u" AND ESAMI2.DESCRIZ = "_qs).Parametro(kEsameVisitaMedica);
    // Strictly later, so two visits at the same date and time do not exclude each other. Adding 0
    // leaves the value as it is but keeps the server from using an index on VISITE2.DAT_VIS.
    c.Testo(u" AND "_qs + StessoDipendente(u"VISITE2"_qs, u"VISITE"_qs) + u" AND VISITE2.DAT_VIS + 0 > VISITE.DAT_VIS)"_qs);
    if (!regola.visite.isEmpty())
        c.Testo(u" AND "_qs).Accoda(regola.visite);
    return c.Testo(u" ORDER BY AZIENDE.NOM_AZI, DIPENDENTI.NOM_DIP, VISITE.DAT_VIS"_qs);
}

} // namespace

ComandoSql ComandoDipendentiDispositiviImpiantati(const QString &utente, Database *db)
{
    // Running this statement alone can give more rows than the search, which also drops the
    // companies the user may not see.
    return ComandoDispositivi(services::CaricaRegolaUtente(utente, db));
}

bool CercaDipendentiDispositiviImpiantati(const QString &utente, std::vector<TDati_Dipendenti> &risultato,
                                          QString &errore, Database *db)
{
    const core::AvanzamentoInCorso avanzamento(0, u"Ricerca in corso"_qs);
    risultato.clear();
    db = DatabaseOPredefinito(db);
    services::RegolaUtente regola;
    try {
        regola = services::CaricaRegolaUtente(utente, db);
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << "doctor-user rule not read:" << e.messaggio();
        errore = e.messaggio();
        return false;
    }
    QStringList errori;
    const bool ok = services::reports::Leggi(
        db, ComandoDispositivi(regola), u"Dipendenti con dispositivi elettrici impiantati"_qs, errori, [&](const Riga &r) {
            if (!regola.Accessibile(r.Intero(u"COD_AZI"_qs)))
                return;
            risultato.push_back(
                {r.Testo(u"NOM_AZI"_qs), r.Testo(u"NOM_DIP"_qs), r.Data(u"DAT_VIS"_qs), QString(), r.Testo(u"DES_DIS"_qs)});
        });
    if (!ok) {
        // Rows read before the failure are already in the list; a partial list must not pass for a
        // full one.
        risultato.clear();
        errore = errori.join(u'\n');
    }
    return ok;
}

void RiempiGrigliaDispositivi(services::TModelloGriglia &griglia, const std::vector<TDati_Dipendenti> &dati)
{
    griglia.ImpostaIntestazione(u"Dipendenti con dispositivi elettrici impiantati"_qs,
                                {u"Nr."_qs, u"Azienda"_qs, u"Nominativo"_qs, u"Data visita"_qs, u"Dispositivo"_qs});
    for (size_t i = 0; i < dati.size(); ++i) {
        const int r = griglia.AggiungiRiga();
        griglia.ImpostaTesto(r, 0, QString::number(i + 1));
        griglia.ImpostaTesto(r, 1, dati[i].NomeAzienda);
        griglia.ImpostaTesto(r, 2, dati[i].NomeDipendente);
        griglia.ImpostaData(r, 3, dati[i].DataVisita);
        griglia.ImpostaTesto(r, 4, dati[i].Dispositivo);
    }
    griglia.OrdinaPerColonne({{1, Qt::AscendingOrder}});
}

} // namespace vorkan::reports
