/*
 * Works out, for one company, whether each employee was fit at a reference date, and counts the
 * results. CalcolaStatiIdoneita first loads the user's rule and the code tables, then all the
 * medical visits into a hash by employee, and last walks the employees and looks up their visits
 * there. Both statements share the condition built by CondizioneDipendenti, so the visits read
 * belong to the employees listed. The resulting list is the input of ContaStatiIdoneita.
 */
#include "reports/idoneitadata.h"

#include "core/base/avanzamento.h"
#include "core/base/codici.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/filters/termini.h"
#include "core/services/scadenze.h"
#include "records/employee_visit/dipendente.h"
#include "reports/registro.h"
#include "services/reports_data/lettura.h"
#include "services/visitevisibili.h"

#include <QHash>

#include <algorithm>

namespace vorkan::reports {

using namespace core;
using core::termini::IsData;
using core::termini::StessoDipendente;

namespace {

// An employee's visits are his code's and his company's.
qint64 Chiave(const Riga &r) { return (r.Intero(u"COD_DIP"_qs) << 32) | quint32(r.Intero(u"COD_AZI"_qs)); }

const QString kNonValutabile = u"Non valutabile"_qs;
const QString kNessunaVisita = u"Nessuna visita effettuata"_qs;

// The vectors of these keep the order of the query: front() is taken as the first visit and back()
// as the latest.
struct VisitaMedica {
    QDate data;
    QString idoneita;
    QString periodicita;
};

// The condition may name REPARTI, so a statement that appends it must join that table, as both do
// here. A single site takes precedence over the list of sites.
ComandoSql CondizioneDipendenti(const ParametriIdonei &p)
{
    ComandoSql c(u"DIPENDENTI.COD_AZI = "_qs);
    c.Parametro(p.Azienda);
    if (p.Reparto != 0)
        c.Testo(u" AND DIPENDENTI.COD_REP = "_qs).Parametro(p.Reparto);
    if (p.Stabilimento != 0)
        c.Testo(u" AND REPARTI.COD_STA = "_qs).Parametro(p.Stabilimento);
    else if (!p.Stabilimenti.isEmpty())
        c.Testo(u" AND REPARTI.COD_STA IN "_qs).Elenco(p.Stabilimenti);
    return c;
}

} // namespace

bool CalcolaStatiIdoneita(const ParametriIdonei &p, std::vector<TRecStatIdo> &risultato, QString &errore,
                          Database *db)
{
    // Emptied before anything can fail, so each early return leaves an empty list and not the rows
    // of an earlier call.
    risultato.clear();
    db = DatabaseOPredefinito(db);
    const QDate oggi = IsData(p.Oggi) ? p.Oggi : core::Oggi();
    services::RegolaUtente regola;
    try {
        regola = services::CaricaRegolaUtente(p.Utente, db);
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << "doctor-user rule not read:" << e.messaggio();
        errore = e.messaggio();
        return false;
    }
    // A company outside the user's rule is no error: the call succeeds with no rows.
    if (!regola.Accessibile(p.Azienda))
        return true;
    QStringList errori;
    services::reports::VociDipendenti voci(db);
    if (!voci.Carica(errori)) {
        errore = errori.join(u'\n');
        return false;
    }
    const QString titolo = TitoloStatistica(kStatIdoneitaDipendenti);
    const ComandoSql condizione = CondizioneDipendenti(p);

    // Every medical visit of the employees, oldest first, with its judgement and periodicity.
    QHash<qint64, std::vector<VisitaMedica>> visite;
    ComandoSql v(u"SELECT VISITE.COD_DIP, VISITE.COD_AZI, VISITE.DAT_VIS, IDO.DESCRIZ IDONEITA, SCA.DESCRIZ PERIODICITA FROM VISITE"_qs);
    v.Accoda(services::reports::JoinVoce(u"IDO"_qs, u"VISITE.IDONEIT"_qs, TipoTabella::Idoneita));
    v.Accoda(services::reports::JoinVoce(u"SCA"_qs, u"VISITE.COD_SCA"_qs, TipoTabella::Scadenza));
    v.Testo(u" WHERE EXISTS (SELECT * FROM TABELLE ESAME WHERE ESAME.CODICE = VISITE.COD_ESA AND ESAME.TABELLA = "_qs);
    v.Parametro(NomeTipoTabella(TipoTabella::Esame)).Testo(u" AND ESAME.DESCRIZ = 'VISITA MEDICA')"_qs);
    v.Testo(u" AND EXISTS (SELECT * FROM DIPENDENTI LEFT OUTER JOIN REPARTI ON DIPENDENTI.COD_REP = REPARTI.COD_REP"
            " WHERE "_qs + StessoDipendente(u"DIPENDENTI"_qs, u"VISITE"_qs) + u" AND "_qs)
        .Accoda(condizione)
        .Testo(u")"_qs);
    // The rule's own condition on visits narrows the visits only. An employee whose visits are all
    // excluded is still listed, as one without visits.
    if (!regola.visite.isEmpty())
        v.Testo(u" AND "_qs).Accoda(regola.visite);
    // The visit code breaks ties: of two visits on the same day the one with the higher code comes
    // last and counts as the latest.
    v.Testo(u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS, VISITE.COD_VIS"_qs);
    if (!services::reports::Leggi(db, v, titolo, errori, [&](const Riga &r) {
            visite[Chiave(r)].push_back(
                {r.Data(u"DAT_VIS"_qs), r.Testo(u"IDONEITA"_qs), r.Testo(u"PERIODICITA"_qs)});
        })) {
        errore = errori.join(u'\n');
        return false;
    }

    ComandoSql d(u"SELECT DIPENDENTI.COD_DIP, DIPENDENTI.COD_AZI, DIPENDENTI.NOM_DIP, DIPENDENTI.STATO, DIPENDENTI.DAT_ASS,"
                 " DIPENDENTI.DAT_LIC FROM DIPENDENTI LEFT OUTER JOIN REPARTI ON DIPENDENTI.COD_REP = REPARTI.COD_REP"
                 " WHERE "_qs);
    d.Accoda(condizione).Testo(u" ORDER BY DIPENDENTI.COD_DIP"_qs);
    fb::ResultSet righe;
    try {
        righe = db->Seleziona(d);
    } catch (const fb::Error &e) {
        qCWarning(registroReports).noquote() << titolo << "not read:" << e.messaggio();
        errore = titolo + u" : "_qs + e.messaggio();
        return false;
    }
    const core::AvanzamentoInCorso avanzamento(righe.ContaRighe(), u"Elaborazione in corso"_qs);
    records::TR_Dipendente dipendente(tstrNessuno, db);
    // The later of the two dates, so the end of someone still in service never falls before the
    // reference date. With reference 31/12/2023 and today 10/05/2024 it is 10/05/2024; with a
    // reference in the future it is the reference.
    const QDate d2 = std::max(p.Riferimento, oggi);
    for (int i = 0; i < righe.ContaRighe(); ++i) {
        const Riga r(&righe, i);
        GetAvanzamento().Aggiorna(1);
        // operator[] adds an empty vector for an employee without visits, so sue is always valid,
        // but it may be empty and is tested before front() and back(). The reference must not be
        // kept beyond this pass, since a later insertion can move the hash's contents.
        const std::vector<VisitaMedica> &sue = visite[Chiave(r)];
        TRecStatIdo rec;
        rec.NomeDipendente = r.Testo(u"NOM_DIP"_qs);
        const QDate assunzione = r.Data(u"DAT_ASS"_qs), licenziamento = r.Data(u"DAT_LIC"_qs);
        if (IsData(assunzione)) {
            rec.Inizio = assunzione;
            rec.CodiceInizio = u"As"_qs;
        } else {
            // Without a hiring date the first visit opens the employment; without visits either,
            // the start stays null under the code "1v".
            rec.Inizio = sue.empty() ? QDate() : sue.front().data;
            rec.CodiceInizio = u"1v"_qs;
        }
        // One record serves all the rows. The state and both dates are set on each pass, null
        // dates included, so nothing of the previous employee reaches IsAttivoAllaData.
        dipendente.SetSTATO(int(r.Intero(u"STATO"_qs)));
        dipendente.SetDAT_ASS(assunzione);
        dipendente.SetDAT_LIC(licenziamento);
        if (IsData(licenziamento)) {
            rec.Fine = licenziamento;
            rec.CodiceFine = u"Fr"_qs;
        } else if (voci.IsAttivoAllaData(dipendente, d2, false)) {
            rec.Fine = d2;
            rec.CodiceFine = u"At"_qs;
        } else {
            // Neither dismissed nor in service: the latest visit decides. Without visits Fine
            // stays null and the state becomes kNonValutabile.
            rec.CodiceFine = u"Uv"_qs;
            if (!sue.empty()) {
                // The one due-date rule; a visit without a periodicity of months ends on its day.
                const int mesi = GetMesiPeriodicita(sue.back().periodicita);
                rec.Fine = mesi > 0 ? CalcolaDataScadenza(sue.back().data, mesi) : sue.back().data;
            }
        }
        // An unknown start does not bound the employment; an unknown end ends it at once.
        if ((IsData(rec.Inizio) && p.Riferimento < rec.Inizio) || !IsData(rec.Fine) || p.Riferimento > rec.Fine) {
            rec.Stato = kNonValutabile;
        } else {
            rec.Stato = kNessunaVisita;
            // Searches from the latest visit back and stops at the first one not after the
            // reference. With visits on 10/01/2023, 12/01/2024 and 05/09/2024 and reference
            // 30/06/2024, September is passed over and the judgement of 12/01/2024 is taken.
            // Visits without a date are skipped.
            for (auto it = sue.rbegin(); it != sue.rend(); ++it) {
                if (IsData(it->data) && it->data <= p.Riferimento) {
                    rec.Stato = it->idoneita;
                    break;
                }
            }
        }
        risultato.push_back(rec);
    }
    return true;
}

std::vector<VoceStatistica> ContaStatiIdoneita(const std::vector<TRecStatIdo> &stati)
{
    std::vector<VoceStatistica> voci;
    for (const TRecStatIdo &s : stati) {
        // States are matched by their exact text. The sequence A, B, A gives A 1, then B 1 and A
        // 1, then B 1 and A 2.
        const auto trovata = std::find_if(voci.begin(), voci.end(),
                                          [&](const VoceStatistica &v) { return v.Etichetta == s.Stato; });
        if (trovata != voci.end())
            ++trovata->Valore;
        else
            voci.insert(voci.begin(), {s.Stato, 1, 0});
    }
    return voci;
}

QStringList LegendaIdoneita()
{
    // The codes explained here are those CalcolaStatiIdoneita writes in CodiceInizio and
    // CodiceFine; a new code there needs a line here.
    return {u"\"As\" : Data Assunzione"_qs, u"\"1v\" : Data 1^ Visita Medica"_qs,
            u"\"Fr\" : Data Fine Rapporto / Licenziamento"_qs,
            u"\"At\" : Dipendente ancora attivo alla data di riferimento "_qs,
            u"\"Uv\" : Data Ultima Visita più periodo Scadenza"_qs};
}

} // namespace vorkan::reports
