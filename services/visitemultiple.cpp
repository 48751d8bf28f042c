/*
 * Fills the rows of a multiple-visit batch from an employee's protocol or from the stored
 * defaults, checks them and stores the checked ones as visits. A PreparazioneVisiteRighe looks up
 * codes and signature once and carries them, with the creation context and the last company date
 * reached, through a run over several employees. Its codes match the rows by position, so the rows
 * given to CreaVisiteRighe must keep the order and texts it was built from. Each employee's
 * visits, links and company date are committed together or not at all.
 */
#include "services/visitemultiple.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni_visita.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/tipitabella.h"
#include "core/db/database.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/identity/ricerche.h"
#include "core/services/scadenze.h"
#include "records/company/campi.h"
#include "records/company/predefiniti.h"
#include "records/company/riepilogoazienda.h"
#include "records/employee_visit/contestonuovevisite.h"
#include "records/employee_visit/nuovavisita.h"
#include "records/employee_visit/ultimevisite.h"
#include "records/employee_visit/vis_acc_int.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "services/programmanuovavisita.h"
#include "services/registro.h"

#include <memory>

namespace vorkan::services {

using namespace core;

namespace {


QString Riga(int n, const QString &testo) { return u"RIGA "_qs + QString::number(n) + u" : "_qs + testo; }

// The reason's code in the reasons of the visit kind; 0 when empty or not found.
int CodiceMotivo(int tipo, const QString &testo)
{
    // The text must match a description exactly, and the first match wins. A visit kind for which
    // MotiviDelTipoVisita gives no list also ends in 0.
    if (testo.isEmpty())
        return 0;
    if (const std::unique_ptr<TOL_OpzioniVisita> motivi = MotiviDelTipoVisita(tipo))
        for (int i = 0; i < motivi->Conta(); ++i)
            if (motivi->Elemento(i).GetDescrizione() == testo)
                return motivi->Elemento(i).GetCodice();
    return 0;
}

// The reverse of CodiceMotivo: kind 3 with code 6 gives "altri motivi". An unknown code gives an
// empty text.
QString TestoMotivo(int tipo, int codice)
{
    if (const std::unique_ptr<TOL_OpzioniVisita> motivi = MotiviDelTipoVisita(tipo))
        for (int i = 0; i < motivi->Conta(); ++i)
            if (motivi->Elemento(i).GetCodice() == codice)
                return motivi->Elemento(i).GetDescrizione();
    return {};
}

// The next deadline falls within the coming four months of the row's date.
bool InScadenza(const QDate &data, const QDate &precedente, const QString &periodicita)
{
    // Setting the description alone is enough for the record to work out the period's length in
    // days.
    TR_Scadenza scadenza(tstrInsert);
    scadenza.SetDESCRIZ(periodicita);
    const int giorni = scadenza.GetGiorni();
    // Without two valid dates and a positive length there is no deadline to compare, so the row is
    // not marked.
    if (!data.isValid() || !precedente.isValid() || giorni <= 0)
        return false;
    const QDate prossima = precedente.addDays(giorni);
    // A deadline that has passed or falls on the date itself does not count. With a 365-day period
    // and the date 15 June 2025, a visit of 1 August 2024 gives 1 August 2025, inside the limit of
    // 15 October; one of 1 June 2024 gives 1 June 2025, already past.
    return data < prossima && prossima <= data.addMonths(4);
}

} // namespace

bool VisitaDovuta(const QHash<int, QDate> &ultime, int esame, const QDate &data, int tipoVisita,
                  const QString &descrizioneEsame, const QString &periodicita)
{
    // An exam reserved for preventive (1) or extraordinary (3) visits is not due here even if it
    // was never done. The medical visit itself is exempt and goes on to the date check.
    if (descrizioneEsame != kVisitaMedicaMultipla && (tipoVisita == 1 || tipoVisita == 3))
        return false;
    // An exam missing from the hash gives a null date, which means never done and therefore due.
    const QDate ultima = ultime.value(esame);
    if (!ultima.isValid())
        return true;
    // The visit is due from four months before the period ends: with a 12-month period, after 8
    // months but not after 7.
    return CalcolaMesiTraDate(ultima, data) >= GetMesiPeriodicita(periodicita) - 4;
}

Esito CaricaDaProtocollo(int dipendente, bool mostraPrecedenti, bool saltaDipendente,
                         CaricamentoVisiteMultiple &caricamento, Database *db)
{
    caricamento = {};
    ProgrammaNuovaVisita programma;
    if (const Esito e = CaricaProgrammaNuovaVisita(dipendente, Oggi(), saltaDipendente, programma, db); !e)
        return e;
    // Having no protocol is not an error: the call succeeds with a message and no rows, so the
    // caller has to look at both.
    if (programma.origine == ProgrammaNuovaVisita::Origine::Nessuna) {
        caricamento.messaggio = u"Non è stato definito un Protocollo nè per il Dipendente nè per il Reparto per la "
                                "mansione di "_qs
            + programma.descrizioneMansione + u".\r\nNon è quindi possibile inserire nessun esame / visita."_qs;
        return Esito::riuscito();
    }
    const bool delDipendente = programma.origine == ProgrammaNuovaVisita::Origine::Dipendente;
    caricamento.titolo = delDipendente ? u"Esami importati dal Protocollo del Dipendente"_qs
                                       : u"Esami importati dal Protocollo del Reparto"_qs;
    QHash<int, QDate> ultime;
    // The latest dates are read even when the previous visits are not to be shown, because the due
    // check needs them.
    if (const Esito e = records::UltimeVisitePerEsame(dipendente, ultime, db); !e)
        return e;
    const bool idoneita = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetVIS_MED_PER_IDO_MAN);
    const QDate oggi = Oggi();
    for (const RigaProgramma &p : std::as_const(programma.righe)) {
        RigaVisitaMultipla r;
        r.crea = VisitaDovuta(ultime, p.codiceEsame, oggi, p.tipoVisita, p.esame, p.scadenza);
        r.data = oggi.toString(kFormatoDataMultipla);
        r.esame = p.esame;
        r.codiceEsame = p.codiceEsame;
        r.periodicita = p.scadenza;
        r.codiceScadenza = p.codiceScadenza;
        // Kind 2 is the periodic visit, for which ControllaRighe demands a reason. The setting
        // decides whether reason 1 is filled in or left for the user to choose.
        if (r.IsVisitaMedica()) {
            r.tipo = GetDescrizioneTipoVisita(2);
            if (idoneita)
                r.motivo = TestoMotivo(2, 1);
        }
        if (mostraPrecedenti)
            r.precedente = ultime.value(p.codiceEsame);
        // The mark depends on r.precedente, so it stays off when the previous dates are hidden,
        // and it is given only for the employee's own protocol.
        r.inScadenza = delDipendente && InScadenza(oggi, r.precedente, r.periodicita);
        // With the previous dates hidden duplica is set on every row, since the row then cannot
        // tell whether an earlier visit exists.
        r.duplica = r.precedente.isValid() || !mostraPrecedenti;
        r.visitaMedica = r.IsVisitaMedica() ? u"-"_qs
            : p.tipoVisita != 0              ? GetDescrizioneTipoVisita(p.tipoVisita)
                                             : u"Tutte"_qs;
        caricamento.righe << r;
    }
    return Esito::riuscito();
}

Esito CaricaDaDefault(int dipendente, CaricamentoVisiteMultiple &caricamento, Database *db)
{
    caricamento = {};
    caricamento.titolo = u"Esami importati da Utilità -> Default Visite Multiple"_qs;
    QHash<int, QDate> ultime;
    if (const Esito e = records::UltimeVisitePerEsame(dipendente, ultime, db); !e)
        return e;
    records::TRL_Default_Visite_Multiple predefiniti(db);
    // A false result covers both a failed read and an empty table. Only the error text tells them
    // apart, and an empty table is a success without rows.
    if (!predefiniti.Carica(TFiltroDefVisMul(), {}, false)) {
        if (!predefiniti.GetUltimoErrore().isEmpty())
            return Esito::fallito(MessaggioTabellaNonLetta(u"DEF_MUL_VIS"_qs, predefiniti.GetUltimoErrore()));
        return Esito::riuscito();
    }
    const QDate oggi = Oggi();
    for (int i = 0; i < predefiniti.Conta(); ++i) {
        records::TR_Default_Visite_Multiple &d = *predefiniti.Elemento(i);
        RigaVisitaMultipla r;
        // Defaults are checked whether or not the exam is due; VisitaDovuta is not consulted here.
        r.crea = true;
        r.data = oggi.toString(kFormatoDataMultipla);
        r.esame = d.GetEsame()->GetDESCRIZ();
        r.codiceEsame = d.GetCOD_ESA();
        r.precedente = ultime.value(d.GetCOD_ESA());
        r.periodicita = d.GetScadenza()->GetDESCRIZ();
        r.codiceScadenza = d.GetCOD_SCA();
        // On other exams the default's type and reason are ignored and the cells stay empty.
        if (r.IsVisitaMedica()) {
            r.tipo = GetDescrizioneTipoVisita(d.GetTIP_VIS());
            r.motivo = TestoMotivo(d.GetTIP_VIS(), d.GetTIP_PER());
            r.ulterioreMotivo = d.GetMOT_PER();
        }
        r.duplica = r.precedente.isValid();
        caricamento.righe << r;
    }
    return Esito::riuscito();
}

bool CellaImpostabile(const RigaVisitaMultipla &riga, int colonna)
{
    // Column 0 stays open even on an unchecked row; were it closed as well, no cell of that row
    // could be set again.
    if (colonna == 0)
        return true;
    if (!riga.crea)
        return false;
    switch (colonna) {
    case 1:
    case 3:
    case 4:
    case 8:
    case 10:
        return true;
    case 5:
    case 9:
        return riga.IsVisitaMedica();
    // The choices narrow step by step: column 6 waits for a visit type, and column 7 also for one
    // of the three reasons listed. Column 2 has no case and is closed on every row.
    case 6:
        return riga.IsVisitaMedica() && !riga.tipo.isEmpty();
    case 7:
        return riga.IsVisitaMedica() && !riga.tipo.isEmpty()
            && QStringList{u"su richiesta"_qs, u"eventi accidentali"_qs, u"altri motivi"_qs}.contains(riga.motivo);
    default:
        return false;
    }
}

// Collects the messages of all checked rows instead of stopping at the first; an empty list means
// that nothing was found wrong.
QStringList ControllaRighe(const QList<RigaVisitaMultipla> &righe, Database *db)
{
    QStringList errori;
    for (int i = 0; i < righe.size(); ++i) {
        const RigaVisitaMultipla &r = righe[i];
        if (!r.crea)
            continue;
        // Numbers start at 1 and count the unchecked rows too, so they match the positions in the
        // list.
        const int n = i + 1;
        if (!QDate::fromString(r.data, kFormatoDataMultipla).isValid())
            errori << Riga(n, u"Data visita non impostata correttamente"_qs);
        // A composite text such as "Triennale / SESSENNALE" is caught before the lookup, so the
        // user is asked to pick one period instead of reading that it is not in the archive.
        if (r.periodicita.isEmpty())
            errori << Riga(n, u"Periodicità non impostata correttamente"_qs);
        else if (IsPeriodicitaComposta(r.periodicita))
            errori << Riga(n, u"Periodicità "_qs + r.periodicita + u", impostare quella corretta."_qs);
        else if (GetCodiceScadenza(r.periodicita, db) == 0)
            errori << Riga(n, u"Periodicità \""_qs + r.periodicita + u"\" non trovato in archivio."_qs);
        if (r.esame.isEmpty()) {
            // The lookup and the medical-visit checks below depend on the exam, so an empty one
            // ends the row here.
            errori << Riga(n, u"Esame non impostato correttamente"_qs);
            continue;
        }
        if (GetCodiceEsame(r.esame, db) == 0)
            errori << Riga(n, u"Esame \""_qs + r.esame + u"\" non trovato in archivio."_qs);
        if (!r.IsVisitaMedica())
            continue;
        // Only periodic (2) and extraordinary (3) visits need a reason; a preventive one passes
        // without.
        const int tipo = ConvertiDescrizioneTipoVisita(r.tipo);
        if (r.tipo.isEmpty())
            errori << Riga(n, u"Tipo visita medica non impostata correttamente"_qs);
        else if ((tipo == 2 || tipo == 3) && r.motivo.isEmpty())
            errori << Riga(n, u"Motivazione non impostata correttamente"_qs);
    }
    return errori;
}

PreparazioneVisiteRighe::PreparazioneVisiteRighe(int codiceAzienda, const QString &dottore,
                                                 const QList<RigaVisitaMultipla> &righe, Database *db)
    : azienda(codiceAzienda)
    , firma(DottoreDellaVisita(codiceAzienda, dottore, db))
    , contesto(std::make_unique<records::ContestoNuoveVisite>(db))
{
    for (const RigaVisitaMultipla &r : righe) {
        Codici c;
        if (r.crea) {
            c.esame = GetCodiceEsame(r.esame, db);
            c.scadenza = GetCodiceScadenza(r.periodicita, db);
            // No fitness is allowed and becomes 0 without a lookup.
            c.idoneita = r.idoneita.isEmpty() ? 0 : GetCodiceIdoneita(r.idoneita, db);
        }
        // Unchecked rows get an entry as well, with default codes, so that index i here stays row
        // i of the list.
        codici << c;
    }
}

// Defined here, where ContestoNuoveVisite is a complete type, as the unique_ptr needs to delete
// it.
PreparazioneVisiteRighe::~PreparazioneVisiteRighe() = default;

EsitoVisiteRighe CreaVisiteRighe(int azienda, int dipendente, const QString &dottore,
                                 const QList<RigaVisitaMultipla> &righe, bool applicaDovuta, Database *db,
                                 Avanzamento *avanzamento)
{
    // This preparation lasts for one call, so nothing carries over. For several employees, build
    // one and use the other overload, which spares the repeated lookups.
    PreparazioneVisiteRighe preparazione(azienda, dottore, righe, db);
    return CreaVisiteRighe(preparazione, dipendente, righe, applicaDovuta, db, avanzamento);
}

namespace {

// The company's last-visit date rises to the medical visit's, in the caller's unit of work.
// Where the run already raised it as far, the call would find nothing to change, unless it
// stamps the company's row.
Esito AlzaUltimaVisitaAzienda(const PreparazioneVisiteRighe &preparazione, const QDate &data, Database *db)
{
    QString errore;
    // Once a run has reached 10 June, a visit of 5 June is skipped if the stamp is known to be
    // off. If that setting cannot be read, the update runs as if the stamp were on.
    if (preparazione.ultimaVisitaAzienda.isValid() && data <= preparazione.ultimaVisitaAzienda)
        if (const std::optional<bool> timbro = records::TimbroModificheAttivo(db, errore); timbro && !*timbro)
            return Esito::riuscito();
    if (const records::DataRiepilogo d = records::AggiornaDataUltimaVisitaAzienda(preparazione.azienda, false, data, db);
        !d)
        return Esito::fallito(d.errore);
    return Esito::riuscito();
}

} // namespace

EsitoVisiteRighe CreaVisiteRighe(PreparazioneVisiteRighe &preparazione, int dipendente,
                                 const QList<RigaVisitaMultipla> &righe, bool applicaDovuta, Database *db,
                                 Avanzamento *avanzamento)
{
    const int azienda = preparazione.azienda;
    EsitoVisiteRighe esito;
    // Every failure goes through here, so the caller gets no codes of visits that were rolled
    // back. The success path never assigns ok and relies on its initial value.
    const auto fallito = [&](const QString &errore) {
        esito.ok = false;
        esito.visite.clear();
        esito.errore = errore;
        // A result entry the undone batch added is gone.
        preparazione.contesto->Annulla();
        qCWarning(registroServizi).noquote() << "visits of employee" << dipendente << "not created:" << errore;
        return esito;
    };
    QHash<int, QDate> ultime;
    // Read before anything is created, so the rows are judged against earlier visits and not
    // against each other.
    if (applicaDovuta)
        if (const Esito e = records::UltimeVisitePerEsame(dipendente, ultime, db); !e)
            return fallito(e.messaggio);
    QList<int> creati;
    int medica = 0;
    QDate dataMedica;
    try {
        // Any return or exception before Commit leaves this unit of work uncommitted, which undoes
        // visits, links and company date alike.
        UnitOfWork lavoro(DatabaseOPredefinito(db));
        for (int i = 0; i < righe.size(); ++i) {
            const RigaVisitaMultipla &r = righe[i];
            // Progress counts unchecked and skipped rows too, so a completed batch advances it by
            // the number of rows.
            if (avanzamento)
                avanzamento->Aggiorna(1);
            if (!r.crea)
                continue;
            // value() gives default codes for a position the preparation does not have, instead of
            // reading out of range.
            const PreparazioneVisiteRighe::Codici &codici = preparazione.codici.value(i);
            records::ParametriNuovaVisita p;
            p.codiceEsame = codici.esame;
            p.codiceScadenza = codici.scadenza;
            // No visit with a code 0: the confirmation catches these texts first.
            if (p.codiceEsame == 0)
                return fallito(Riga(i + 1, u"Esame \""_qs + r.esame + u"\" non trovato in archivio."_qs));
            if (p.codiceScadenza == 0)
                return fallito(Riga(i + 1, u"Periodicità \""_qs + r.periodicita + u"\" non trovato in archivio."_qs));
            p.tipoVisita = ConvertiDescrizioneTipoVisita(r.tipo);
            p.tipoPeriodica = CodiceMotivo(p.tipoVisita, r.motivo);
            p.idoneita = codici.idoneita;
            p.dataVisita = QDate::fromString(r.data, kFormatoDataMultipla);
            // Rows marked ANNUALE, in upper or lower case, are created without the due check.
            // Others are judged on their own date: with a 24-month period, one last done 19 months
            // before is passed over without an error and one done 20 months before is created.
            if (applicaDovuta && r.periodicita.toUpper() != u"ANNUALE"_qs
                && !VisitaDovuta(ultime, p.codiceEsame, p.dataVisita, p.tipoVisita, r.esame, r.periodicita))
                continue;
            p.conGiudizio = r.IsVisitaMedica();
            p.codiceAzienda = azienda;
            p.codiceDipendente = dipendente;
            p.motivo = r.ulterioreMotivo;
            p.descrizioneEsame = r.esame;
            p.risultato = r.risultato;
            p.note = r.note;
            p.dottore = preparazione.firma;
            // The context stays owned by the preparation and is shared by all the visits of the
            // run.
            p.contesto = preparazione.contesto.get();
            p.copia = r.duplica;
            int codice = 0;
            if (const Esito e = records::CreaNuovaVisitaConEsito(p, codice, db); !e)
                return fallito(Riga(i + 1, e.messaggio));
            // If several rows are medical visits, the last one becomes the visit that the others
            // are linked to, and its date is the one used for the company.
            if (r.IsVisitaMedica()) {
                medica = codice;
                dataMedica = p.dataVisita;
            }
            creati << codice;
        }
        // Linking waits until all rows are stored, because the medical visit may come after its
        // exams in the list. The comparison keeps it from being linked to itself.
        if (medica != 0)
            for (const int codice : std::as_const(creati))
                if (codice != medica)
                    if (const Esito e = records::CollegaAccertamento(azienda, medica, codice, db); !e)
                        return fallito(e.messaggio);
        if (medica != 0)
            if (const Esito e = AlzaUltimaVisitaAzienda(preparazione, dataMedica, db); !e)
                return fallito(e.messaggio);
        if (!lavoro.Commit())
            return fallito(lavoro.Errore());
    } catch (const fb::Error &e) {
        // By now the stack has unwound and the unit of work is gone, so only the result and the
        // context are left to reset.
        return fallito(e.messaggio());
    }
    esito.visite = creati;
    // The run's own date moves only once the raise is committed.
    if (medica != 0 && (!preparazione.ultimaVisitaAzienda.isValid() || dataMedica > preparazione.ultimaVisitaAzienda))
        preparazione.ultimaVisitaAzienda = dataMedica;
    return esito;
}

} // namespace vorkan::services
