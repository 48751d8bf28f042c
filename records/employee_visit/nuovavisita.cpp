// The creation of a new visit, from scratch or as a copy of the last one of its exam type.

#include "records/employee_visit/nuovavisita.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/datiaggiuntivitabelle.h"
#include "core/codes/tipitabella.h"
#include "core/identity/ricerche.h"
#include "core/services/scadenze.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/contestonuovevisite.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/vis_esaus.h"
#include "records/employee_visit/visita.h"
#include "records/employee_visit/visita_protocollo.h"
#include "records/settings/personalizzazioni.h"

#include <QTime>

#include <array>

namespace vorkan::records {

using namespace core;

namespace {

// Shown by copy mode alone, when the job roles in the employee's history at the new date differ
// from the copied ones.
const QString kMessaggioMansione = u"Il Dipendente ha cambiato mansione dall'ultima visita medica, per cui è stata "
                                   "impostata la nuova mansione nella visita attuale."_qs;
// "By hand": the means of transmission used where the settings give no text of their own.
const QString kBreviManu = u"brevi manu"_qs;
// Both the description looked up in the results table and the text stored in the visit, so the
// result code and its text agree.
const QString kNegativo = u"negativo"_qs;

// The empty exam records of a new visit, in the order the visit form expects them.
constexpr std::array kModuliNuovaVisita = {
    ModuloEsame::QueMusSch,       ModuloEsame::QueLavNot,    ModuloEsame::Vestibolare, ModuloEsame::QuestionarioAGE,
    ModuloEsame::ArtiSuperiori,   ModuloEsame::Rachide,      ModuloEsame::QuestionarioVDT,
    ModuloEsame::Visiotest,       ModuloEsame::DisNasali,    ModuloEsame::Audit,       ModuloEsame::VisMedDroghe,
    ModuloEsame::TestDroghe,      ModuloEsame::Titmus,       ModuloEsame::Audio,       ModuloEsame::Spiro,
};

// What the steps ask of the exam type, read once.
struct TipoEsame {
    bool audio = false;
    bool spirometria = false;
    bool droghe = false;
    bool visitaMedica = false;
    bool urineSangue = false;
    // Every flag, for the exam modules the type asks for.
    std::array<bool, NumeroFlagEsame> flag{};

    // Copies what it needs out of the record and keeps no reference to it, so the steps may use it
    // for as long as they like.
    explicit TipoEsame(const TR_Esame &e)
    {
        // The enum is walked as the numbers 0 to NumeroFlagEsame - 1, so its values must stay
        // contiguous from 0 for each flag to land in its own slot.
        for (int f = 0; f < NumeroFlagEsame; ++f)
            flag[size_t(f)] = e.GetFlag(FlagEsame(f));
        audio = e.GetFlag(FlagEsame::AUDIO);
        // Spirometry and the medical visit have no flag here: they are recognised by an exact,
        // case-sensitive description, so a type named "Spirometria" would not count.
        spirometria = e.GetDESCRIZ() == u"SPIROMETRIA"_qs;
        droghe = e.GetFlag(FlagEsame::TEST_DROGHE);
        visitaMedica = e.GetDESCRIZ() == u"VISITA MEDICA"_qs;
        urineSangue = e.GetFlag(FlagEsame::ESAUS);
    }
};

// A new visit of a run: its journal line takes the exam type and the employee's name the
// run has read, where the visit would read both for every save.
class VisitaDelContesto final : public TR_Visita
{
public:
    // Holds the context by reference: the run must outlive the visit.
    VisitaDelContesto(ContestoNuoveVisite &contesto, Database *db)
        : TR_Visita(tstrInsert, db)
        , m_contesto(contesto)
    { }

protected:
    bool DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione) override
    {
        codiceInserimento = OperazioneGiornale::InserimentoVisita;
        descrizione = testo();
        return true;
    }
    std::optional<QString> NotaOperazioneSlave() override { return testo(); }

private:
    // Built from the codes the visit holds when it is called, so COD_ESA and COD_DIP must be set
    // before the save; otherwise the line would name the wrong exam or employee.
    QString testo()
    {
        return m_contesto.Esame(GetCOD_ESA()).GetDESCRIZ() + u" - "_qs + m_contesto.NomeDipendente(GetCOD_DIP());
    }

    ContestoNuoveVisite &m_contesto;
};

// One creation under way, in the caller's unit of work.
class Creazione
{
public:
    // Keeps p by reference and dereferences its contesto at once, so the caller must fill that
    // pointer first and keep p alive. Months given by the caller win even when they are 0; only an
    // absent value is read from the context. The initialiser of m_mesi uses m_contesto, which must
    // therefore stay declared before it.
    Creazione(const ParametriNuovaVisita &p, Database *db, const TR_Personalizzazioni &impostazioni,
              bool duplicaScadenza)
        : m_p(p)
        , m_db(db)
        , m_impostazioni(impostazioni)
        , m_duplicaScadenza(duplicaScadenza)
        , m_contesto(*p.contesto)
        , m_mesi(p.mesiScadenza ? *p.mesiScadenza : m_contesto.Mesi(p.codiceScadenza))
    { }

    // The copy of the employee's last visit of the exam type: nullopt when there is none
    // (a new visit is made instead), else whether it was written.
    std::optional<bool> copia(int &codiceNuovo);
    // The code may already be set when a later child row fails, so it counts only when the result
    // is true.
    bool nuova(int &codiceNuovo);
    const QString &errore() const { return m_errore; }

private:
    // Returns false so that a step can record its reason and leave in one statement. In copia that
    // false fills the optional, which keeps a failure apart from the nullopt of "nothing to copy".
    bool fallita(const QString &motivo)
    {
        m_errore = motivo.isEmpty() ? u"Visita non salvata."_qs : motivo;
        return false;
    }
    // Zero or negative months mean no deadline, given as a null date.
    QDate scadenza() const { return m_mesi > 0 ? CalcolaDataScadenza(m_p.dataVisita, m_mesi) : QDate(); }
    // Reads the exam code from the visit itself, so colonneEsame must have run before it.
    TipoEsame tipoEsame(const TR_Visita &v) const { return TipoEsame(m_contesto.Esame(v.GetCOD_ESA())); }
    // The description of the settings' result entry of the code.
    QString risultatoImpostato(int codice, TR_Risultati *(TR_Personalizzazioni::*voce)() const)
    {
        // An entry known to the context wins even if its description is empty; only nullopt falls
        // back to the settings' own record, reached through the member function passed as voce.
        const std::optional<QString> letta = m_contesto.DescrizioneRisultato(codice);
        return letta ? *letta : (m_impostazioni.*voce)()->GetDESCRIZ();
    }
    // The job roles of the employee's history row valid at the visit date.
    bool mansioni(TR_Visita &v);
    // The date, exam type, periodicity, visit kind and reason of the parameters.
    void colonneEsame(TR_Visita &v) const
    {
        v.SetDAT_VIS(m_p.dataVisita);
        v.SetCOD_ESA(m_p.codiceEsame);
        v.SetCOD_SCA(m_p.codiceScadenza);
        v.SetTIP_VIS(m_p.tipoVisita);
        v.SetTIP_PER(m_p.tipoPeriodica);
        v.SetMOT_PER(m_p.motivo);
    }
    bool risultatoDaTesto(TR_Visita &v, const TipoEsame &tipo);
    void giudizioETrasmissione(TR_Visita &v) const;
    bool risultatoPredefinito(TR_Visita &v, const TipoEsame &tipo);
    bool righeFiglie(TR_Visita &v, const TipoEsame &tipo);

    const ParametriNuovaVisita &m_p;
    Database *m_db;
    const TR_Personalizzazioni &m_impostazioni;
    // Consulted only when m_mesi is not above 0.
    bool m_duplicaScadenza;
    ContestoNuoveVisite &m_contesto;
    int m_mesi;
    QString m_errore;
};

// A result text becomes the result entry of that description (added when missing),
// except for audiometry and spirometry, which keep the text alone.
bool Creazione::risultatoDaTesto(TR_Visita &v, const TipoEsame &tipo)
{
    // Without a text neither column is touched, so a copy keeps the result of the visit it came
    // from.
    if (m_p.risultato.isEmpty())
        return true;
    v.SetVAL_RIS(m_p.risultato);
    if (tipo.audio || tipo.spirometria)
        return true;
    QString errore;
    const std::optional<int> codice = m_contesto.Risultato(m_p.risultato, errore);
    if (!codice)
        return fallita(errore);
    // A negative code is not a failure: the text has been set and the visit's result code is left
    // as it was.
    if (*codice >= 0)
        v.SetCOD_RIS(*codice);
    return true;
}

// The three dates are overwritten in every case, with a null date where the settings switch one
// off, while TIP_TID may be left untouched. A caller whose visit already holds values must clear
// that one beforehand, as copia does.
void Creazione::giudizioETrasmissione(TR_Visita &v) const
{
    const QDate data = m_p.dataVisita;
    v.SetDAT_ESP_IDO(data);
    v.SetDAT_TI_DIP(m_impostazioni.GetDEF_DAT_TRD() ? data : QDate());
    v.SetTIP_TI_DIP(kBreviManu);
    v.SetDAT_TID(m_impostazioni.GetDEF_DAT_TRL() ? data : QDate());
    // A text in the settings wins over the flag; a text of blanks alone is trimmed to empty and
    // counts as none.
    const QString datore = m_impostazioni.GetDEF_CON_DDL().trimmed();
    if (!datore.isEmpty())
        v.SetTIP_TID(datore);
    else if (m_impostazioni.GetDEF_TCI_DL())
        v.SetTIP_TID(kBreviManu);
    // Replaces the by-hand means written above only when the settings hold a text.
    const QString dipendente = m_impostazioni.GetDEF_CON_DIP().trimmed();
    if (!dipendente.isEmpty())
        v.SetTIP_TI_DIP(dipendente);
}

// Runs after risultatoDaTesto in a new visit, so a text given by the caller is kept and the
// settings' default fills in only when there is none.
bool Creazione::risultatoPredefinito(TR_Visita &v, const TipoEsame &tipo)
{
    if (tipo.audio || tipo.spirometria) {
        // These exams get a text without a result code, and an empty default writes nothing.
        if (!m_p.risultato.isEmpty())
            v.SetVAL_RIS(m_p.risultato);
        else if (const QString d = risultatoImpostato(m_impostazioni.GetRIS_DEFAULT_AUSP(),
                                                       &TR_Personalizzazioni::GetRisultatoDefaultAudioSpiro);
                 !d.isEmpty())
            v.SetVAL_RIS(d);
        return true;
    }
    if (!m_p.risultato.isEmpty()) {
        v.SetVAL_RIS(m_p.risultato);
    } else {
        // Code and text come from the same default entry, so that they describe one result.
        v.SetCOD_RIS(m_impostazioni.GetRIS_DEFAULT());
        v.SetVAL_RIS(risultatoImpostato(m_impostazioni.GetRIS_DEFAULT(), &TR_Personalizzazioni::GetRisultatoDefault));
    }
    // For this customer a drug test starts as negative whatever was set above, even a text given
    // by the caller. The entry is looked up on the creation's own database, and the log of a
    // failed lookup becomes the reason.
    if (tipo.droghe && IsClienteMorlento()) {
        QString log;
        const std::optional<int> codice =
            RicercaInserisciCodiceTabella(int(TipoTabella::Risultati), kNegativo, log, m_db);
        if (!codice)
            return fallita(log);
        v.SetCOD_RIS(*codice);
        v.SetVAL_RIS(kNegativo);
    }
    return true;
}

// Works in two writes: the last visit is duplicated into a new row, then that row is loaded again,
// brought to the new date and saved. Nullopt is returned only before the first write, so falling
// back to a new visit leaves no half-made copy behind.
std::optional<bool> Creazione::copia(int &codiceNuovo)
{
    TRL_Dipendente dipendenti(m_db);
    TFiltroDipendente filtro;
    filtro.SetCodice(m_p.codiceDipendente);
    if (!dipendenti.Carica(filtro, {}, true)) {
        // A load that fails without an error found no employee, which is no failure of the
        // creation; only a real error stops it.
        if (!dipendenti.GetUltimoErrore().isEmpty())
            return fallita(dipendenti.GetUltimoErrore());
        return std::nullopt;
    }
    TR_Dipendente *dipendente = dipendenti.GetCorrente();
    // The null date sets no limit in time. The search goes by the exam's description, while the
    // copy later takes codiceEsame from the parameters, so the two should name the same exam type.
    const std::unique_ptr<TR_Visita> ultima = dipendente->GetUltimaVisita(m_p.descrizioneEsame, QDate());
    // Checked before the code, so that a failed read is not taken for an employee without earlier
    // visits.
    if (!dipendente->GetUltimoErrore().isEmpty())
        return fallita(dipendente->GetUltimoErrore());
    if (ultima->GetCOD_VIS() == 0)
        return std::nullopt;

    TR_Visita duplicato(tstrInsert, m_db);
    if (!duplicato.CreaCopia(*ultima, 0, 0, false))
        return fallita(duplicato.GetUltimoErrore());
    // The history at the new date: copy mode keeps the visit date for the job roles.
    const TR_Dip_Storico *storico = dipendente->GetStoricoAllaData(m_p.dataVisita);
    if (!dipendente->GetUltimoErrore().isEmpty())
        return fallita(dipendente->GetUltimoErrore());
    // Set aside now for the comparison with the copied roles further down.
    const std::array mansioni = {storico->GetMANSION(), storico->GetMANSION1(), storico->GetMANSION2()};

    TRL_Visita visite(m_db);
    TFiltroVisita perCodice;
    // The visit just written, by its key: it may carry another doctor's signature.
    perCodice.SetVisibilita(VisibilitaVisite::Tutte());
    perCodice.SetCodice(duplicato.GetCOD_VIS());
    perCodice.SetCOD_AZI(m_p.codiceAzienda);
    if (!visite.Carica(perCodice, {}, false, true))
        return fallita(visite.GetUltimoErrore().isEmpty() ? u"La copia della visita non è stata trovata."_qs
                                                          : visite.GetUltimoErrore());
    // Owned by the list, which must live until the save below.
    TR_Visita &v = *visite.GetCorrente();
    // Three cases: with 12 months the deadline is computed from the new date; with 0 months and
    // the duplicating setting on, the copied deadline stays; with 0 months and the setting off, it
    // is cleared.
    if (m_mesi > 0)
        v.SetDAT_SCAD(scadenza());
    else if (!m_duplicaScadenza)
        v.SetDAT_SCAD(QDate());
    colonneEsame(v);
    const TipoEsame tipo = tipoEsame(v);
    if (!risultatoDaTesto(v, tipo))
        return false;
    // Placed after risultatoDaTesto, so for this customer an audiometry copy starts with no text,
    // whether copied or given.
    if (IsClienteTramelva() && tipo.audio)
        v.SetVAL_RIS({});
    if (!m_p.note.isEmpty())
        v.SetNOTE(m_p.note);
    // Cleared first because giudizioETrasmissione writes TIP_TID only when the settings provide
    // one; the means of the old visit would otherwise survive.
    v.SetDAT_TID(QDate());
    v.SetTIP_TID({});
    // A copy takes these values whatever conGiudizio says; that choice is for new visits only.
    giudizioETrasmissione(v);
    v.SetGG_IDO(0);
    // Must follow giudizioETrasmissione, which may just have set this date to null.
    if (IsClienteCorvasi())
        v.SetDAT_TID(m_p.dataVisita);
    v.SetCOD_AZI(m_p.codiceAzienda);
    // Compared position by position: roles 5, 0, 0 against 0, 5, 0 count as a change although the
    // same role appears in both.
    if (std::array{v.GetCOD_MAN(), v.GetCOD_MA1(), v.GetCOD_MA2()} != mansioni) {
        v.SetCOD_MAN(mansioni[0]);
        v.SetCOD_MA1(mansioni[1]);
        v.SetCOD_MA2(mansioni[2]);
        (void)MostraMessaggio(kMessaggioMansione, {mbOk}, TipoMessaggio::Informazioni);
    }
    // The time of the creation, not one tied to the visit's date. A copy stores hours and minutes,
    // such as 09:05, where a new visit also stores the seconds.
    if (tipo.droghe)
        v.SetORA_VIS(QTime::currentTime().toString(u"hh:mm"_qs));
    // From here on, columns that belong to the old visit alone are given fresh values, so that its
    // signature, invoice and marks do not pass to the copy.
    v.SetFIRMA(m_p.dottore);
    v.SetFATTURA(true);
    v.SetNO_SCAD(false);
    v.SetNUM_FAT({});
    v.SetANN_FAT(0);
    v.SetIS_ALTE(false);
    v.SetNO_AL3B(false);
    if (IsClienteClavernoBorveda())
        v.SetIDONEIT(GetCodiceIdoneita(u"."_qs, m_db));
    // The row already exists from the duplication; on a failure here the caller's rollback takes
    // it away too.
    if (!SalvaRecord(&v, false, false))
        return fallita(v.GetUltimoErrore());
    codiceNuovo = v.GetCOD_VIS();
    return true;
}

// Asks for the roles valid at the visit date, not today's. A failed read stops the creation before
// anything of the visit is saved.
bool Creazione::mansioni(TR_Visita &v)
{
    QString errore;
    const std::optional<std::array<int, 3>> m
        = m_contesto.Mansioni(m_p.codiceDipendente, m_p.codiceAzienda, m_p.dataVisita, errore);
    if (!m)
        return fallita(errore);
    v.SetCOD_MAN((*m)[0]);
    v.SetCOD_MA1((*m)[1]);
    v.SetCOD_MA2((*m)[2]);
    return true;
}

// Fills the whole visit first, saves it, and only then writes the child rows, which need the code
// the save gives it.
bool Creazione::nuova(int &codiceNuovo)
{
    VisitaDelContesto v(m_contesto, m_db);
    v.SetCOD_AZI(m_p.codiceAzienda);
    v.SetCOD_DIP(m_p.codiceDipendente);
    v.SetFIRMA(m_p.dottore);
    colonneEsame(v);
    // Without months a new visit has no deadline; the duplicating setting plays no part here.
    v.SetDAT_SCAD(scadenza());
    v.SetIDONEIT(m_p.idoneita);
    const TipoEsame tipo = tipoEsame(v);
    if (!risultatoDaTesto(v, tipo))
        return false;
    if (!m_p.note.isEmpty())
        v.SetNOTE(m_p.note);
    if (!m_p.noteIdoneita.isEmpty())
        v.SetNOT_IDO_NEW(m_p.noteIdoneita);
    // Like the notes above, an empty text leaves the column alone.
    if (!m_p.anamnesiIntercorrente.isEmpty())
        v.SetANA_INT(m_p.anamnesiIntercorrente);
    if (!mansioni(v))
        return false;
    // Only on request, unlike in a copy.
    if (m_p.conGiudizio)
        giudizioETrasmissione(v);
    // Has the last word on the result, after the caller's text has been tried.
    if (!risultatoPredefinito(v, tipo))
        return false;
    if (tipo.droghe)
        v.SetORA_VIS(QTime::currentTime().toString(u"hh:mm:ss"_qs));
    if (!SalvaRecord(&v, false, true))
        return fallita(v.GetUltimoErrore());
    codiceNuovo = v.GetCOD_VIS();
    // A failed child row makes the whole creation fail, even though the visit itself has been
    // saved in the open unit of work.
    return righeFiglie(v, tipo);
}

// Risks, programme, blood and urine exams and the empty exam records of a new visit.
bool Creazione::righeFiglie(TR_Visita &v, const TipoEsame &tipo)
{
    // Carries the visit, the database and a general error text for the rows saved through it; the
    // reason of a failed row is read back from its errore.
    RigheNuovaVisita righe{v, m_db, u"Riga della visita non salvata."_qs, {}};
    if (tipo.visitaMedica) {
        // The job role of today, whatever the visit's date.
        bool rischi = false;
        bool programma = false;
        if (!righe.protocolloDipendente(core::Oggi(), rischi, programma, &m_contesto))
            return fallita(righe.errore);
    }
    if (tipo.urineSangue) {
        // One row for each component of the exam type, holding the component's code and its
        // position; a type without components adds none.
        for (const ComponenteEsame &c : CaricaComponentiEsame(v.GetCOD_ESA(), m_db)) {
            TR_Vis_Esaus riga(tstrInsert, m_db);
            riga.SetCOD_ESAUS(c.codice);
            riga.SetPROG(c.progr);
            if (!righe.salva(riga))
                return fallita(righe.errore);
        }
    }
    // The exam type read once for every module.
    const auto flag = [&tipo](FlagEsame f) { return tipo.flag[size_t(f)]; };
    for (const ModuloEsame m : kModuliNuovaVisita) {
        // A module is skipped when it has no operations or the type does not ask for it.
        // Spirometry is passed on its own because it comes from the description, not from a flag.
        const OperazioniModuloEsame *op = OperazioniModulo(m);
        if (!op || !ModuloPrevisto(m, tipo.spirometria, flag))
            continue;
        const std::unique_ptr<TMyRecord> vuoto = op->creaVuoto(tstrInsert, m_db);
        // The key columns must be in place before the save, or the record would not belong to this
        // visit.
        op->impostaVisita(*vuoto, v.GetCOD_VIS(), v.GetCOD_AZI());
        // Optional: some modules may have no values to reset.
        if (op->azzeraValori)
            op->azzeraValori(*vuoto);
        if (!SalvaRecord(vuoto.get(), false, false))
            return fallita(vuoto->GetUltimoErrore());
    }
    return true;
}

} // namespace

Esito CreaNuovaVisitaConEsito(const ParametriNuovaVisita &parametri, int &codiceNuovo, Database *db)
{
    // Zeroed before anything can fail, and set again only after the commit, so a caller never sees
    // the code of a visit that was undone.
    codiceNuovo = 0;
    QString errore;
    try {
        db = DatabaseOPredefinito(db);
        // The caller's settings come first; if neither source has any, the creation ends before a
        // unit of work is opened.
        const TR_Personalizzazioni *impostazioni = parametri.impostazioni ? parametri.impostazioni
                                                                    : PersonalizzazioniCaricate();
        if (!impostazioni) {
            errore = u"Impostazioni dello studio non leggibili."_qs;
        } else {
            // The deadline of a copy follows the settings of the start.
            const TR_Personalizzazioni *avvio = PersonalizzazioniCaricate();
            const bool duplicaScadenza = (avvio ? avvio : impostazioni)->GetDUP_DAT_VIS_1T();
            UnitOfWork lavoro(db);
            // A lone creation reads through a run of its own: one way of reading for both.
            ParametriNuovaVisita p = parametri;
            std::optional<ContestoNuoveVisite> proprio;
            // The run of its own lives in proprio until the end of this block, longer than the
            // Creazione that reads through it.
            if (!p.contesto)
                p.contesto = &proprio.emplace(db);
            // A result text of its own needs no default entry.
            p.contesto->Prevedi(p.codiceEsame, p.codiceScadenza,
                                p.risultato.isEmpty()
                                    ? QList<int>{impostazioni->GetRIS_DEFAULT(), impostazioni->GetRIS_DEFAULT_AUSP()}
                                    : QList<int>{});
            Creazione c(p, db, *impostazioni, duplicaScadenza);
            int codice = 0;
            std::optional<bool> fatto;
            // fatto stays empty when no copy was asked for or there was nothing to copy, and both
            // cases go on to a new visit.
            if (parametri.copia)
                fatto = c.copia(codice);
            if (!fatto)
                fatto = c.nuova(codice);
            // The commit is tried only after every step succeeded; a failed commit is handled
            // below like a failed step.
            if (*fatto && lavoro.Commit()) {
                codiceNuovo = codice;
                return Esito::riuscito();
            }
            // If the steps succeeded, the commit failed and the unit of work holds the reason;
            // otherwise the step that failed left it in c.
            errore = *fatto ? lavoro.Errore() : c.errore();
            lavoro.Rollback();
        }
    } catch (const fb::Error &e) {
        errore = e.messaggio();
    }
    // A result entry added by the undone work is gone.
    if (parametri.contesto)
        parametri.contesto->Annulla();
    // Reached by every failure: unreadable settings, a failed step, a failed commit or a database
    // exception.
    qCWarning(registroDipendentiVisite).noquote()
        << "new visit of employee" << parametri.codiceDipendente << "not created:" << errore;
    return Esito::fallito(errore);
}

// For callers with a user in front of them: does the same work and shows the reason in a message
// box.
bool CreaNuovaVisita(const ParametriNuovaVisita &parametri, int &codiceNuovo, Database *db)
{
    const Esito esito = CreaNuovaVisitaConEsito(parametri, codiceNuovo, db);
    if (!esito)
        (void)MostraMessaggio(MessaggioErroreNuovaVisita + esito.messaggio, {mbOk}, TipoMessaggio::Informazioni);
    return esito.ok;
}

} // namespace vorkan::records
