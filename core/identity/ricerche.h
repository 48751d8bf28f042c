#pragma once

#include "core/codes/tabelle.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <QSet>

#include <optional>

namespace vorkan::core {

class ContestoInterruttori;
class Database;
class ImpostazioniInstallazione;

// Small lookups of one value of another record. Each loads what it needs and keeps
// nothing; a value that is not found, or a query that fails, gives the empty text,
// 0 or false, and nothing raises. nullptr is the data module's database.

// Owner and practice.

// The owner's letterhead lines, in the order the documents take them.
struct DatiIntestatario {
    QString nome;
    QString qualifica;
    QString secondaRiga;
    QString cap;
    QString indirizzo;
    QString provincia;
    QString comune;
    QString telefono;
    QString codiceFiscale;
    QString partitaIva;
    // Street address, CAP, town, each followed by a blank when set, then the province
    // in parentheses when set.
    QString rigaIndirizzo;
};
// One doctor: the name with "Dr. " before it when conTitolo is set, and the
// qualification. Several doctors: the name alone, and the qualification only under
// IsClienteDalvane.
DatiIntestatario GetDatiIntestatario(bool conTitolo);
DatiIntestatario GetDatiIntestatario(bool conTitolo, ContestoInterruttori &contesto);
// Town and a blank, "(" province ") ", then the street address; each part only when set.
QString GetIndirizzoIntestatario();
QString GetIndirizzoIntestatario(const ImpostazioniInstallazione &impostazioni);
// The owner's seat, for the documents that name it: town, province in parentheses and
// street address, as GetIndirizzoIntestatario joins them.
QString GetSedeIntestatario();
QString GetSedeIntestatario(const ImpostazioniInstallazione &impostazioni);
// The owner's legal seat as the notices name it: the same join over the office's street.
QString GetSedeLegaleTitolare();
QString GetSedeLegaleTitolare(const ImpostazioniInstallazione &impostazioni);
QString GetRiferimentoNormativo(bool decreto31);

// Companies, departments, sites, employees, visits.
QString GetEmailAzienda(qint64 codiceAzienda, Database *db = nullptr);
// EMAIL_ENT of the ENTI row of the company's COD_ASL.
QString GetEmailASLAzienda(qint64 codiceAzienda, Database *db = nullptr);
qint64 GetAziendaDipendente(qint64 codiceDipendente, Database *db = nullptr);
struct AziendaDipendente {
    qint64 codiceAzienda = 0;
    qint64 codiceDipendente = 0;
};
AziendaDipendente GetAziendaDipendenteVisita(qint64 codiceVisita, Database *db = nullptr);
// The visit's date, kind (TIP_VIS) and exam (COD_ESA); nullopt when it is not found.
struct DatiVisita {
    QDate data;
    int tipoVisita = 0;
    int codiceEsame = 0;
};
std::optional<DatiVisita> GetDatiVisita(qint64 codiceVisita, Database *db = nullptr);
QString GetNomeReparto(qint64 codiceAzienda, qint64 codiceReparto, Database *db = nullptr);
// NOM_DIP of every employee of the company.
QStringList ElencaNomiDipendentiAzienda(qint64 codiceAzienda, Database *db = nullptr);
// COD_AZI of the department; 0 when not found.
qint64 GetAziendaReparto(qint64 codiceReparto, Database *db = nullptr);
// COD_STA of the one site of the company with that name; 0 unless there is exactly one.
qint64 GetCodiceStabilimento(qint64 codiceAzienda, const QString &descrizione, Database *db = nullptr);
// The exam description of each item of the employee's own surveillance programme.
QStringList ElencoEsamiProgrammaDipendente(qint64 codiceDipendente, Database *db = nullptr);

// Places (COMUNI, PROVINCE, NAZIONI); a value only when exactly one row matches.
QString GetCodiceIstatComune(const QString &comune, Database *db = nullptr);
struct Luogo {
    bool trovato = false;
    QString comune;
    QString provincia; // SIGLA
    QString cap;
};
Luogo GetProvinciaCapComune(const QString &comune, Database *db = nullptr);
Luogo GetComuneDaCodiceCatastale(const QString &codiceCatastale, Database *db = nullptr);
QString GetNazioneDaCodiceCatastale(const QString &codiceCatastale, Database *db = nullptr);

// Code tables; a description must match exactly one entry.
int GetCodiceEsame(const QString &descrizione, Database *db = nullptr);
int GetCodiceEsameSpirometria(Database *db = nullptr);
int GetCodiceEsameVisitaMedica(Database *db = nullptr);
// The one exam with the audiometry flag; with none or several, the one flagged and
// described "AUDIOMETRIA"; else 0.
int GetCodiceEsameAudiometria(Database *db = nullptr);
bool IsEsameAudiometria(int codiceEsame, Database *db = nullptr);
QString GetDescrizioneEsame(int codiceEsame, Database *db = nullptr);
int GetCodiceIdoneita(const QString &descrizione, Database *db = nullptr);
int GetCodiceStatoDipendente(const QString &descrizione, Database *db = nullptr);
QString GetDescrizioneMansione(int codiceMansione, Database *db = nullptr);
int GetCodiceScadenza(const QString &descrizione, Database *db = nullptr);
// The code of the risk unit of measure with exactly that description; 0 unless one entry has it.
int CercaUnitaMisuraRischio(const QString &descrizione, Database *db = nullptr);
// The code of the vaccination with exactly that description; 0 unless one entry has it.
int CercaVaccinazione(const QString &descrizione, Database *db = nullptr);
QString GetDescrizioneScadenza(int codiceScadenza, Database *db = nullptr);
// The first exam, by description, with that module flag; else 0.
int GetCodiceEsameConModulo(FlagEsame flag, Database *db = nullptr);
// The four fitness choices of the fitness combos; the index is the attached number.
QStringList ScelteIdoneita();

// Users.
// The kind (AMM_UTE) of the user of that name; 0 when no single user has it.
int GetTipoUtente(const QString &nomeUtente, Database *db = nullptr);
// True when the logged-in user is an administrator (kind 1); otherwise tells him
// "Gestione non consentita ad un utente che non ha diritti amministrativi." and gives false.
[[nodiscard]] bool VerificaDirittiAmministrativi(Database *db = nullptr);
// What a user is told when a company or a record is closed to him.
inline const QString MessaggioAccessoNonAbilitato = u"Impossibile accedere al record perchè l'utente non ha diritti "
                                                    "amministrativi o non è abilitato alla modifica dell'informazione."_qs;
// With one doctor, always. With several: administrators and secretaries always,
// a doctor only for a company that names that doctor (a DOTTORI row) in one of its five
// doctor slots; anybody else never.
bool UtentePuoAccedereAzienda(const QString &nomeUtente, qint64 codiceAzienda, Database *db = nullptr);
bool UtentePuoAccedereAzienda(const QString &nomeUtente, qint64 codiceAzienda,
                              const ImpostazioniInstallazione &impostazioni, Database *db = nullptr);
// The companies UtentePuoAccedereAzienda opens to the user, read at once: nothing in the
// set when he may open every company; nullopt when the user or the companies cannot be
// read (logged), which opens none.
struct AziendeUtente {
    bool tutte = false;
    QSet<qint64> codici;
    bool contiene(qint64 codice) const { return tutte || codici.contains(codice); }
};
std::optional<AziendeUtente> AziendeAccessibiliUtente(const QString &nomeUtente, Database *db = nullptr);
std::optional<AziendeUtente> AziendeAccessibiliUtente(const QString &nomeUtente,
                                                      const ImpostazioniInstallazione &impostazioni,
                                                      Database *db = nullptr);
// The doctor whose visits the user sees: with several doctors, a user of the doctor kind
// sees his own (his NOM_DOT, trimmed); empty for every visit (one doctor, another kind, or
// a doctor user without a doctor name). nullopt when the user cannot be read (logged): the
// caller shows no visit.
std::optional<QString> DottoreVisiteVisibili(const QString &nomeUtente, Database *db = nullptr);
std::optional<QString> DottoreVisiteVisibili(const QString &nomeUtente, const ImpostazioniInstallazione &impostazioni,
                                             Database *db = nullptr);
// Sets core::VisibilitaUtenteCorrente for the user who has just logged in, from
// DottoreVisiteVisibili. False, with "Utente <name> : lettura non riuscita" in errore, when
// his row cannot be read: he then sees no visit.
[[nodiscard]] bool ImpostaVisibilitaUtente(const QString &nomeUtente, QString &errore, Database *db = nullptr);

} // namespace vorkan::core
