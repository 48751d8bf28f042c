/*
 * Answers small questions about the practice, its companies, employees, places, exams and users.
 * Plain lookups pass through Seleziona, which turns a database error into a logged warning and an
 * empty result; code-table lookups by code or description pass through VoceUnica, which answers
 * false instead. The access functions at the end first ask whether the practice has several
 * doctors, then read the user and decide by kind; from there on a failed read closes access rather
 * than opening it. Overloads without a settings argument read the settings on each call, so a
 * caller with several questions can read them once and pass them.
 */
#include "core/identity/ricerche.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/filters/termini.h"
#include "core/filters/visibilitavisite.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/identity/interruttori_installazione.h"
#include "core/identity/registro.h"
#include "core/identity/utenti.h"

#include <functional>

namespace vorkan::core {

namespace {

using termini::Testo;

// Runs the lookup's query; a missing database or a failed query is an empty result.
fb::ResultSet Seleziona(Database *db, const ComandoSql &comando)
{
    // Callers cannot tell a failure from a query without rows. Where that difference matters, as
    // in AziendeAccessibiliUtente, the database is queried directly.
    try {
        return DatabaseOPredefinito(db)->Seleziona(comando);
    } catch (const fb::Error &e) {
        qCWarning(registroIdentita).noquote() << "lookup failed:" << e.messaggio();
        return {};
    }
}

// Takes the first column of the first row and ignores further rows, so it suits lookups by code.
// Callers convert the result unchecked and rely on an empty Valore turning into empty text or 0.
Valore Primo(Database *db, const ComandoSql &comando)
{
    const fb::ResultSet rs = Seleziona(db, comando);
    return rs.ContaRighe() > 0 ? rs.valore(0, 0) : Valore();
}

// The one entry of the kind that the filter matches, handed to leggi; false otherwise.
bool VoceUnica(TipoTabella tipo, const TFiltroTabelle &filtro, Database *db,
               const std::function<void(const TR_Tabelle &)> &leggi)
{
    try {
        TRL_Tabelle lista(tipo, db);
        // leggi runs only after a successful load, so on false the caller's variable still has the
        // value it started with.
        if (!lista.Carica(filtro, true, {}))
            return false;
        // The entry belongs to the local list and goes away with it: leggi must copy what it needs
        // and not keep the reference.
        leggi(*lista.GetCorrente());
        return true;
    } catch (const fb::Error &e) {
        qCWarning(registroIdentita).noquote() << "entry of" << NomeTipoTabella(tipo) << "not read:" << e.messaggio();
        return false;
    }
}

int CodiceDaDescrizione(TipoTabella tipo, const QString &descrizione, Database *db)
{
    // An empty description is no criterion: it would match the whole kind.
    if (descrizione.isEmpty())
        return 0;
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(descrizione);
    // 0 is the answer for no match, several matches or a failed read. Only the lambda changes it,
    // so the result of VoceUnica needs no test.
    int codice = 0;
    VoceUnica(tipo, filtro, db, [&](const TR_Tabelle &t) { codice = t.GetCODICE(); });
    return codice;
}

QString DescrizioneDaCodice(TipoTabella tipo, int codice, Database *db)
{
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    QString descrizione;
    VoceUnica(tipo, filtro, db, [&](const TR_Tabelle &t) { descrizione = t.GetDESCRIZ(); });
    return descrizione;
}

// The outer join keeps a town whose province has no row, so it is still found, without a SIGLA.
// LuogoUnico reads these columns by position; a change of order here must be made there too.
const QString kSelectLuogo = u"SELECT COMUNI.DESCRIZ, COMUNI.CAP, PROVINCE.SIGLA FROM COMUNI"
                             " LEFT OUTER JOIN PROVINCE ON COMUNI.COD_PRV = PROVINCE.COD_PRV"_qs;

// colonna becomes part of the SQL text as it stands, so it must be a fixed column name from the
// code, never input. Only valore goes through Testo.
Luogo LuogoUnico(Database *db, const QString &colonna, const QString &valore)
{
    ComandoSql c(kSelectLuogo);
    c.Testo(u" WHERE "_qs + colonna + u" = "_qs).Accoda(Testo(valore)).Testo(u" ORDER BY COMUNI.DESCRIZ"_qs);
    const fb::ResultSet rs = Seleziona(db, c);
    Luogo l;
    // Two towns with the same name count as not found, because nothing here could choose between
    // them. trovato tells that case from a town whose CAP or province is empty.
    if (rs.ContaRighe() != 1)
        return l;
    l.trovato = true;
    l.comune = rs.valore(0, 0).toString();
    l.cap = rs.valore(0, 1).toString();
    l.provincia = rs.valore(0, 2).toString();
    return l;
}

} // namespace

DatiIntestatario GetDatiIntestatario(bool conTitolo)
{
    // This context serves one call only; a caller that evaluates other switches as well can pass
    // its own to the other overload.
    ContestoInterruttori contesto;
    return GetDatiIntestatario(conTitolo, contesto);
}

DatiIntestatario GetDatiIntestatario(bool conTitolo, ContestoInterruttori &contesto)
{
    const ImpostazioniInstallazione &imp = contesto.Impostazioni();
    const DatiTitolare &t = imp.Titolare();
    DatiIntestatario d;
    // conTitolo matters only in this branch; with several doctors it has no effect.
    if (!imp.PiuDottori()) {
        d.nome = conTitolo ? TitolaDottore(t.nome, 1) : t.nome;
        d.qualifica = t.qualifica;
    } else {
        d.nome = t.nome;
        // When the switch is off the qualification stays empty, while all the address and tax
        // fields below are still filled.
        if (contesto.Valuta(Interruttore::ClienteDalvane))
            d.qualifica = t.qualifica;
    }
    d.secondaRiga = t.secondaRiga;
    d.cap = t.cap;
    d.indirizzo = t.indirizzo;
    d.provincia = t.provincia;
    d.comune = t.comune;
    d.telefono = t.telefono;
    d.codiceFiscale = t.codiceFiscale;
    d.partitaIva = t.partitaIva;
    // "Via Po 1", "00100", "Roma" and "RM" give "Via Po 1 00100 Roma (RM)". Without a province the
    // line ends in a blank.
    for (const QString *parte : {&t.indirizzo, &t.cap, &t.comune}) {
        if (!parte->isEmpty())
            d.rigaIndirizzo += *parte + u' ';
    }
    if (!t.provincia.isEmpty())
        d.rigaIndirizzo += u'(' + t.provincia + u')';
    return d;
}

QString GetIndirizzoIntestatario() { return GetIndirizzoIntestatario(ImpostazioniInstallazione::Leggi()); }

namespace {

// Town and a blank, "(" province ") ", then the street; each part only when set.
QString ComuneProvinciaVia(const DatiTitolare &t, const QString &via)
{
    // "Roma", "RM" and "Via Po 1" give "Roma (RM) Via Po 1". The street is added last without a
    // test, so an empty one leaves the trailing blank.
    QString r;
    if (!t.comune.isEmpty())
        r += t.comune + u' ';
    if (!t.provincia.isEmpty())
        r += u'(' + t.provincia + u") "_qs;
    return r + via;
}

} // namespace

QString GetIndirizzoIntestatario(const ImpostazioniInstallazione &impostazioni)
{
    return ComuneProvinciaVia(impostazioni.Titolare(), impostazioni.Titolare().indirizzo);
}

QString GetSedeIntestatario() { return GetSedeIntestatario(ImpostazioniInstallazione::Leggi()); }

QString GetSedeIntestatario(const ImpostazioniInstallazione &impostazioni)
{
    // Delegating keeps the seat and the address the same text; a change to the join reaches both.
    return GetIndirizzoIntestatario(impostazioni);
}

QString GetSedeLegaleTitolare() { return GetSedeLegaleTitolare(ImpostazioniInstallazione::Leggi()); }

QString GetSedeLegaleTitolare(const ImpostazioniInstallazione &impostazioni)
{
    // Only the street differs from GetIndirizzoIntestatario: the town and province are the same
    // fields of the owner, so both addresses always show the same town.
    return ComuneProvinciaVia(impostazioni.Titolare(), impostazioni.Titolare().indirizzoStudio);
}

QString GetRiferimentoNormativo(bool decreto31)
{
    return decreto31 ? u"D.Lgs. 31/1998"_qs : u"D.Lgs. 81/2008 e succ. modifiche"_qs;
}

QString GetEmailAzienda(qint64 codiceAzienda, Database *db)
{
    // An unknown company and a failed query both come back as empty text.
    return Primo(db, ComandoSql(u"SELECT EMAIL FROM AZIENDE WHERE COD_AZI = "_qs).Parametro(codiceAzienda)).toString();
}

QString GetEmailASLAzienda(qint64 codiceAzienda, Database *db)
{
    // The inner join gives no row when the company's COD_ASL matches no ENTI row, and the result
    // is then empty, as for an unknown company.
    ComandoSql c(u"SELECT ENTI.EMAIL_ENT FROM AZIENDE INNER JOIN ENTI ON ENTI.COD_ENT = AZIENDE.COD_ASL"
                 " WHERE AZIENDE.COD_AZI = "_qs);
    return Primo(db, c.Parametro(codiceAzienda)).toString();
}

qint64 GetAziendaDipendente(qint64 codiceDipendente, Database *db)
{
    return Primo(db, ComandoSql(u"SELECT COD_AZI FROM DIPENDENTI WHERE COD_DIP = "_qs).Parametro(codiceDipendente))
        .toInt64();
}

AziendaDipendente GetAziendaDipendenteVisita(qint64 codiceVisita, Database *db)
{
    const fb::ResultSet rs = Seleziona(
        db, ComandoSql(u"SELECT COD_AZI, COD_DIP FROM VISITE WHERE COD_VIS = "_qs).Parametro(codiceVisita));
    // Without a row there is nothing to read by position; both codes then stay 0.
    if (rs.ContaRighe() == 0)
        return {};
    return {rs.valore(0, 0).toInt64(), rs.valore(0, 1).toInt64()};
}

std::optional<DatiVisita> GetDatiVisita(qint64 codiceVisita, Database *db)
{
    const fb::ResultSet rs = Seleziona(
        db, ComandoSql(u"SELECT DAT_VIS, TIP_VIS, COD_ESA FROM VISITE WHERE COD_VIS = "_qs).Parametro(codiceVisita));
    // nullopt keeps a visit that was not found apart from one whose kind and exam are 0.
    if (rs.ContaRighe() == 0)
        return std::nullopt;
    return DatiVisita{rs.valore(0, 0).toDate(), rs.valore(0, 1).toInt(), rs.valore(0, 2).toInt()};
}

QString GetNomeReparto(qint64 codiceAzienda, qint64 codiceReparto, Database *db)
{
    // Both codes must match: a department code paired with another company's code finds nothing,
    // whereas GetAziendaReparto searches by the department code alone.
    ComandoSql c(u"SELECT DES_REP FROM REPARTI WHERE COD_AZI = "_qs);
    c.Parametro(codiceAzienda).Testo(u" AND COD_REP = "_qs).Parametro(codiceReparto);
    return Primo(db, c).toString();
}

QStringList ElencaNomiDipendentiAzienda(qint64 codiceAzienda, Database *db)
{
    const fb::ResultSet rs = Seleziona(
        db, ComandoSql(u"SELECT NOM_DIP FROM DIPENDENTI WHERE COD_AZI = "_qs).Parametro(codiceAzienda));
    QStringList nomi;
    for (int i = 0; i < rs.ContaRighe(); ++i) {
        // Employees without a name are left out, so the list can be shorter than the staff and its
        // positions match no other list. The query sets no order.
        if (const QString n = rs.valore(i, 0).toString(); !n.isEmpty())
            nomi.append(n);
    }
    return nomi;
}

qint64 GetAziendaReparto(qint64 codiceReparto, Database *db)
{
    return Primo(db, ComandoSql(u"SELECT COD_AZI FROM REPARTI WHERE COD_REP = "_qs).Parametro(codiceReparto)).toInt64();
}

qint64 GetCodiceStabilimento(qint64 codiceAzienda, const QString &descrizione, Database *db)
{
    ComandoSql c(u"SELECT COD_STA FROM AZ_STABILIMENTI WHERE COD_AZI = "_qs);
    c.Parametro(codiceAzienda).Testo(u" AND DES_STA = "_qs).Accoda(Testo(descrizione));
    const fb::ResultSet rs = Seleziona(db, c);
    // Two sites of the same name give 0 rather than whichever row came first.
    return rs.ContaRighe() == 1 ? rs.valore(0, 0).toInt64() : 0;
}

QStringList ElencoEsamiProgrammaDipendente(qint64 codiceDipendente, Database *db)
{
    // TABELLE holds many kinds of entry, so the kind is part of the join. It stands in ON and not
    // in WHERE so that a programme item without a matching exam still yields a row. The parameters
    // must be added in the order of the text around them: kind first, then employee.
    ComandoSql c(u"SELECT TABELLE.DESCRIZ FROM DIP_PRG_SRV_SAN LEFT OUTER JOIN TABELLE ON TABELLE.TABELLA = "_qs);
    c.Parametro(NomeTipoTabella(TipoTabella::Esame));
    c.Testo(u" AND TABELLE.CODICE = DIP_PRG_SRV_SAN.COD_ESA WHERE DIP_PRG_SRV_SAN.COD_DIP = "_qs);
    const fb::ResultSet rs = Seleziona(db, c.Parametro(codiceDipendente));
    // One entry per programme row, with nothing filtered out, unlike the employee names above.
    QStringList esami;
    for (int i = 0; i < rs.ContaRighe(); ++i)
        esami.append(rs.valore(i, 0).toString());
    return esami;
}

QString GetCodiceIstatComune(const QString &comune, Database *db)
{
    const fb::ResultSet rs = Seleziona(
        db, ComandoSql(u"SELECT COD_IST FROM COMUNI WHERE DESCRIZ = "_qs).Accoda(Testo(comune)));
    return rs.ContaRighe() == 1 ? rs.valore(0, 0).toString() : QString();
}

Luogo GetProvinciaCapComune(const QString &comune, Database *db)
{
    return LuogoUnico(db, u"COMUNI.DESCRIZ"_qs, comune);
}

Luogo GetComuneDaCodiceCatastale(const QString &codiceCatastale, Database *db)
{
    return LuogoUnico(db, u"COMUNI.COD_BEL"_qs, codiceCatastale);
}

QString GetNazioneDaCodiceCatastale(const QString &codiceCatastale, Database *db)
{
    const fb::ResultSet rs = Seleziona(
        db, ComandoSql(u"SELECT DESCRIZ FROM NAZIONI WHERE COD_BEL = "_qs).Accoda(Testo(codiceCatastale)));
    return rs.ContaRighe() == 1 ? rs.valore(0, 0).toString() : QString();
}

int GetCodiceEsame(const QString &descrizione, Database *db)
{
    return CodiceDaDescrizione(TipoTabella::Esame, descrizione, db);
}

// Depends on the exam table holding one entry with this description; if it is renamed or doubled
// the result is 0. The same goes for the medical visit below.
int GetCodiceEsameSpirometria(Database *db) { return GetCodiceEsame(u"SPIROMETRIA"_qs, db); }

int GetCodiceEsameVisitaMedica(Database *db) { return GetCodiceEsame(u"VISITA MEDICA"_qs, db); }

int GetCodiceEsameAudiometria(Database *db)
{
    TFiltroTabelle filtro;
    filtro.SetAUDIO(1);
    int codice = 0;
    const auto leggi = [&](const TR_Tabelle &t) { codice = t.GetCODICE(); };
    // The flag alone is tried first. When it does not settle on one exam, leggi has not run and
    // codice is still 0 for the second attempt.
    if (VoceUnica(TipoTabella::Esame, filtro, db, leggi))
        return codice;
    // The filter keeps its audiometry flag, so the description narrows the first search instead of
    // replacing it. With flagged exams "AUDIOMETRIA" and "AUDIOMETRIA TONALE" the first attempt
    // fails and this one finds the former.
    filtro.SetDESCRIZ(u"AUDIOMETRIA"_qs);
    VoceUnica(TipoTabella::Esame, filtro, db, leggi);
    return codice;
}

bool IsEsameAudiometria(int codiceEsame, Database *db)
{
    TFiltroTabelle filtro;
    filtro.SetCODICE(codiceEsame);
    bool audio = false;
    // false covers an exam without the flag, an unknown code and a failed read alike.
    VoceUnica(TipoTabella::Esame, filtro, db, [&](const TR_Tabelle &t) { audio = t.GetAUDIO(); });
    return audio;
}

QString GetDescrizioneEsame(int codiceEsame, Database *db)
{
    return DescrizioneDaCodice(TipoTabella::Esame, codiceEsame, db);
}

int GetCodiceIdoneita(const QString &descrizione, Database *db)
{
    // The kind limits the search, so the same text stored as an exam or a deadline is not found
    // here.
    return CodiceDaDescrizione(TipoTabella::Idoneita, descrizione, db);
}

int GetCodiceStatoDipendente(const QString &descrizione, Database *db)
{
    return CodiceDaDescrizione(TipoTabella::StatoDipendente, descrizione, db);
}

QString GetDescrizioneMansione(int codiceMansione, Database *db)
{
    return DescrizioneDaCodice(TipoTabella::Mansione, codiceMansione, db);
}

int GetCodiceScadenza(const QString &descrizione, Database *db)
{
    return CodiceDaDescrizione(TipoTabella::Scadenza, descrizione, db);
}

int CercaUnitaMisuraRischio(const QString &descrizione, Database *db)
{
    return CodiceDaDescrizione(TipoTabella::UnitaMisuraRischi, descrizione, db);
}

int CercaVaccinazione(const QString &descrizione, Database *db)
{
    return CodiceDaDescrizione(TipoTabella::Vaccinazione, descrizione, db);
}

QString GetDescrizioneScadenza(int codiceScadenza, Database *db)
{
    return DescrizioneDaCodice(TipoTabella::Scadenza, codiceScadenza, db);
}

int GetCodiceEsameConModulo(FlagEsame flag, Database *db)
{
    try {
        TRL_Tabelle lista(TipoTabella::Esame, db);
        // The empty filter loads all the exams, since the flag is tested in memory; the sort by
        // DESCRIZ is what decides which one wins when several have it.
        if (!lista.Carica(TFiltroTabelle(), false, u"DESCRIZ"_qs))
            return 0;
        for (int i = 0; i < lista.Conta(); ++i) {
            if (lista.Elemento(i)->GetFlag(flag))
                return lista.Elemento(i)->GetCODICE();
        }
    } catch (const fb::Error &e) {
        // After the warning control falls through to the common 0, the same answer as when no exam
        // has the flag.
        qCWarning(registroIdentita).noquote() << "exams not read:" << e.messaggio();
    }
    return 0;
}

QStringList ScelteIdoneita()
{
    // The position carries the meaning: 0 is no choice, 1 "Idoneo", 3 "Non idoneo". Inserting or
    // reordering entries would shift the attached numbers.
    return {QString(), u"Idoneo"_qs, u"Idoneo con le seguenti condizioni"_qs, u"Non idoneo"_qs};
}

int GetTipoUtente(const QString &nomeUtente, Database *db)
{
    try {
        TRL_Utenti lista(db);
        // A name that matches no single user counts as tuNessuno, as a failed read does below, so
        // such a user is refused by VerificaDirittiAmministrativi.
        return lista.CaricaPerNome(nomeUtente) ? int(lista.GetCorrente()->GetAMM_UTE()) : int(tuNessuno);
    } catch (const fb::Error &e) {
        qCWarning(registroIdentita).noquote() << "kind of user not read:" << e.messaggio();
        return tuNessuno;
    }
}

bool VerificaDirittiAmministrativi(Database *db)
{
    // The kind is read from the database at each check and not remembered from the login.
    if (GetTipoUtente(UtenteCorrente, db) == tuAmministratore)
        return true;
    // The user is told here, also when his kind could not be read, so a caller only has to stop on
    // false and needs no message of its own.
    MostraMessaggio(u"Gestione non consentita ad un utente che non ha diritti amministrativi."_qs, {mbOk},
                    TipoMessaggio::Informazioni);
    return false;
}

namespace {

// The user's kind and doctor name; nullopt when no single user has that name or the read
// fails (logged).
struct DatiUtente {
    int tipo = 0;
    QString dottore;
};
std::optional<DatiUtente> CaricaUtente(const QString &nomeUtente, Database *db)
{
    try {
        TRL_Utenti lista(db);
        if (!lista.CaricaPerNome(nomeUtente))
            return std::nullopt;
        const TR_Utenti *u = lista.GetCorrente();
        // The values are copied out because the row belongs to the local list, which ends with
        // this function.
        return DatiUtente{u->GetAMM_UTE(), u->GetNOM_DOT()};
    } catch (const fb::Error &e) {
        qCWarning(registroIdentita).noquote() << "user not read:" << e.messaggio();
        return std::nullopt;
    }
}

// The companies whose five doctor slots name the doctor, when DOTTORI has him.
ComandoSql AziendeDelDottore(const QString &dottore)
{
    // One IN test over the five slots gives a company once even if it names the doctor in two of
    // them. The text must end with the WHERE condition, because UtentePuoAccedereAzienda appends a
    // further AND to it.
    ComandoSql c(u"SELECT AZIENDE.COD_AZI FROM AZIENDE INNER JOIN DOTTORI ON DOTTORI.NOM_DOT IN"
                 " (AZIENDE.MED_LAV, AZIENDE.MED_LA2, AZIENDE.MED_LA3, AZIENDE.MED_LA4, AZIENDE.MED_LA5)"
                 " WHERE DOTTORI.NOM_DOT = "_qs);
    return c.Accoda(Testo(dottore));
}

} // namespace

bool UtentePuoAccedereAzienda(const QString &nomeUtente, qint64 codiceAzienda, Database *db)
{
    // Reads the settings on every call; to test many companies, AziendeAccessibiliUtente answers
    // with one read.
    return UtentePuoAccedereAzienda(nomeUtente, codiceAzienda, ImpostazioniInstallazione::Leggi(), db);
}

bool UtentePuoAccedereAzienda(const QString &nomeUtente, qint64 codiceAzienda,
                              const ImpostazioniInstallazione &impostazioni, Database *db)
{
    // With one doctor the answer comes before the user is read, so neither his name nor the
    // database plays a part.
    if (!impostazioni.PiuDottori())
        return true;
    const std::optional<DatiUtente> u = CaricaUtente(nomeUtente, db);
    // Only the listed kinds go on, so a new kind stays shut out until it is added here and in
    // AziendeAccessibiliUtente, which must follow the same rule.
    if (!u || (u->tipo != tuAmministratore && u->tipo != tuSegretaria && u->tipo != tuDottore))
        return false;
    if (u->tipo != tuDottore)
        return true;
    if (u->dottore.isEmpty())
        return false;
    // The doctor's query becomes a subquery, and the company condition is added before the closing
    // parenthesis so that it joins the inner WHERE. If the query fails, Primo gives an empty
    // value, the count reads as 0 and access is refused.
    ComandoSql c(u"SELECT COUNT(*) FROM ("_qs);
    c.Accoda(AziendeDelDottore(u->dottore.trimmed()))
        .Testo(u" AND AZIENDE.COD_AZI = "_qs)
        .Parametro(codiceAzienda)
        .Testo(u")"_qs);
    return Primo(db, c).toInt64() > 0;
}

std::optional<AziendeUtente> AziendeAccessibiliUtente(const QString &nomeUtente, Database *db)
{
    return AziendeAccessibiliUtente(nomeUtente, ImpostazioniInstallazione::Leggi(), db);
}

std::optional<AziendeUtente> AziendeAccessibiliUtente(const QString &nomeUtente,
                                                      const ImpostazioniInstallazione &impostazioni, Database *db)
{
    AziendeUtente aziende;
    if (!impostazioni.PiuDottori()) {
        // codici stays empty here although every company is open, so callers should ask contiene
        // and not look at the set alone.
        aziende.tutte = true;
        return aziende;
    }
    const std::optional<DatiUtente> u = CaricaUtente(nomeUtente, db);
    if (!u)
        return std::nullopt;
    if (u->tipo == tuAmministratore || u->tipo == tuSegretaria) {
        aziende.tutte = true;
        return aziende;
    }
    // Returns a known answer, no company at all, which differs from nullopt, where the answer
    // could not be found out.
    if (u->tipo != tuDottore || u->dottore.isEmpty())
        return aziende;
    // Seleziona is not used here because its empty result on failure would look like a doctor
    // without companies. An error drops whatever was collected and gives nullopt.
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(AziendeDelDottore(u->dottore.trimmed()));
        for (int r = 0; r < rs.ContaRighe(); ++r)
            aziende.codici.insert(rs.valore(r, 0).toInt64());
    } catch (const fb::Error &e) {
        qCWarning(registroIdentita).noquote() << "user's companies not read:" << e.messaggio();
        return std::nullopt;
    }
    return aziende;
}

std::optional<QString> DottoreVisiteVisibili(const QString &nomeUtente, Database *db)
{
    return DottoreVisiteVisibili(nomeUtente, ImpostazioniInstallazione::Leggi(), db);
}

std::optional<QString> DottoreVisiteVisibili(const QString &nomeUtente, const ImpostazioniInstallazione &impostazioni,
                                             Database *db)
{
    // The empty text means no restriction, so it must be returned only when every visit may be
    // shown.
    if (!impostazioni.PiuDottori())
        return QString();
    const std::optional<DatiUtente> u = CaricaUtente(nomeUtente, db);
    // Turning this into empty text would open every visit to a user who could not be read.
    if (!u)
        return std::nullopt;
    // Trimmed as in the company queries, so blanks around the stored name do not make visits and
    // companies disagree about the doctor.
    return u->tipo == tuDottore ? u->dottore.trimmed() : QString();
}

bool ImpostaVisibilitaUtente(const QString &nomeUtente, QString &errore, Database *db)
{
    const std::optional<QString> dottore = DottoreVisiteVisibili(nomeUtente, db);
    // Set on failure as well, so the visibility of a previously logged-in user cannot stay in
    // force for this one.
    SetVisibilitaUtenteCorrente(dottore ? VisibilitaVisite::DelDottore(*dottore) : VisibilitaVisite::Nessuna());
    // Cleared on success, so a message from an earlier attempt does not linger in the caller's
    // variable.
    errore = dottore ? QString() : u"Utente "_qs + nomeUtente + u" : lettura non riuscita"_qs;
    return dottore.has_value();
}

} // namespace vorkan::core
