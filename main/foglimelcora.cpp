// The rows of the main window's invoice-track sheet.
#include "main/foglimelcora.h"

#include "core/base/avanzamento.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/enti.h"
#include "services/reports_data/fatturazione.h"

#include <QHash>

#include <algorithm>

namespace vorkan::main {

using services::reports::TRecInfoVisiteFattura;

namespace {

// Text columns hold at most 30 characters; a shorter text passes unchanged.
QString Taglia(const QString &testo) { return testo.left(30); }

} // namespace

QString PrezzoMelcora(core::Money prezzo)
{
    if (prezzo < core::Money())
        return u"0"_qs;
    // Two decimals are always written, so removing the comma leaves the amount in cents: 7 becomes
    // "7,00" and then "700".
    return prezzo.ToText(2).remove(u',');
}

core::Esito RigheMelcora(const QDate &da, const QDate &a, QList<QStringList> &righe)
{
    records::TRL_Azienda aziende;
    // A false result alone is not a failure: without an error text the run goes on with the
    // companies it has, possibly none.
    if (!aziende.Carica(core::TFiltroAzienda(), false) && !aziende.GetUltimoErrore().isEmpty())
        return core::Esito::fallito(u"Impossibile caricare le aziende."_qs, aziende.GetUltimoErrore());
    // Many companies share a health body: each is read once.
    QHash<int, bool> entiMelcora;
    QList<int> tenute;
    for (int i = 0; i < aziende.Conta(); ++i) {
        records::TR_Azienda *azienda = aziende.Elemento(i);
        auto ente = entiMelcora.constFind(azienda->GetCOD_ASL());
        if (ente == entiMelcora.cend()) {
            const records::TR_Enti *letto = azienda->GetEnteASL();
            // A company whose health body cannot be obtained is remembered as not matching. The
            // name is compared exactly, case and spaces included.
            ente = entiMelcora.insert(azienda->GetCOD_ASL(), letto && letto->GetDES_ENT() == u"MELCORA"_qs);
        }
        if (*ente)
            tenute.append(azienda->GetCOD_AZI());
    }
    QList<TRecInfoVisiteFattura> linee;
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(tenute.size()), u"Elaborazione in corso"_qs);
    for (int codice : std::as_const(tenute)) {
        services::reports::VisiteFattura visite;
        QStringList errori;
        const bool letto = services::reports::CaricaVisiteFattura(codice, 0, 0, da, a, visite, errori);
        avanzamento.Aggiorna(1);
        if (!letto) {
            // The progress is closed on this way out too, before the error goes back.
            avanzamento.Chiudi();
            return core::Esito::fallito(u"Impossibile caricare le visite da fatturare."_qs, errori.join(u"\r\n"_qs));
        }
        linee += visite.perEsame;
    }
    avanzamento.Chiudi();
    // By company and then by the line's own text, its exam; each exam's lines keep their dates' order.
    std::stable_sort(linee.begin(), linee.end(), [](const TRecInfoVisiteFattura &x, const TRecInfoVisiteFattura &y) {
        // Companies with the same name compare equal here, so their lines are merged and ordered
        // by key.
        if (const int c = QString::compare(x.nomeAzienda, y.nomeAzienda); c != 0)
            return c < 0;
        return QString::compare(x.chiave, y.chiave) < 0;
    });
    // Emptied only now: after a failed read the caller's list is as it was.
    righe.clear();
    for (const TRecInfoVisiteFattura &l : std::as_const(linee)) {
        // Only a price of exactly 0 drops the line; a negative one keeps its row and is written as
        // "0".
        if (l.codiceEsternoEsame.trimmed().isEmpty() || l.prezzo == core::Money())
            continue;
        QString tipo;
        // Only medical visits fill the last column. Type and reason are joined before the cut: 10
        // characters, a space and 25 more make 36, of which 30 remain.
        if (l.esame == u"VISITA MEDICA"_qs) {
            tipo = l.tipoVisita;
            if (!l.motivoVisita.isEmpty())
                tipo += u' ' + l.motivoVisita;
        }
        // The two empty strings hold columns 6 and 7, so that the texts after them stay in place.
        righe.append(QStringList{u"SLA"_qs, l.partitaIva, l.codiceFiscale, l.codiceEsternoEsame,
                      l.dataVisita.toString(u"ddMMyyyy"_qs), PrezzoMelcora(l.prezzo), QString(), QString(),
                      Taglia(l.esame), Taglia(l.nomeAzienda), Taglia(l.cognome), Taglia(l.nome), Taglia(tipo)});
    }
    return core::Esito::riuscito();
}

} // namespace vorkan::main
