#pragma once

#include "core/base/orologio.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_tabelle_e_altri.h"

#include <QDateTime>
#include <QString>

#include <memory>

namespace vorkan::core {

// The column of UTENTI that holds the salted password hash (VARCHAR(200)): PSW_UTE is
// too short for it. Older databases lack it until the start-up schema step adds it.
inline constexpr auto ColonnaHashPassword = u"PSW_HASH";

// User kinds (AMM_UTE "S", "D", "N"; anything else is kind 0).
enum TipoUtente : quint8 {
    tuNessuno = 0,
    tuAmministratore = 1,
    tuDottore = 2,
    tuSegretaria = 3,
};

// One user of the practice database (UTENTI), keyed by its name, without a generator.
class TR_Utenti : public RecordConColonne<TR_Utenti>
{
public:
    static constexpr int LunghezzaNome = 10;
    static constexpr int LunghezzaHashLegacy = 16;
    // NOM_DOT and PSW_HASH only where the table has them.
    static const TabellaColonne<TR_Utenti> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Utenti(TStatoRecord stato, Database *db = nullptr);

    QString GetNOM_UTE() const { return m_NOM_UTE; }
    // Cut to 10 characters.
    void SetNOM_UTE(const QString &nome) { m_NOM_UTE = Taglia(&TR_Utenti::m_NOM_UTE, nome); }
    // The legacy hash; empty once the password is kept in PSW_HASH.
    QString GetPSW_UTE() const { return m_PSW_UTE; }
    // Cut to 16 characters.
    void SetPSW_UTE(const QString &hash) { m_PSW_UTE = Taglia(&TR_Utenti::m_PSW_UTE, hash); }
    QString GetPSW_HASH() const { return m_PSW_HASH; }
    void SetPSW_HASH(const QString &hash) { m_PSW_HASH = hash; }
    quint8 GetAMM_UTE() const { return quint8(m_AMM_UTE); }
    void SetAMM_UTE(quint8 tipo) { m_AMM_UTE = tipo; }
    QDateTime GetMOD_PSW() const { return m_MOD_PSW; }
    void SetMOD_PSW(const QDateTime &data) { m_MOD_PSW = data; }
    int GetGG_PSW() const { return m_GG_PSW; }
    void SetGG_PSW(int giorni) { m_GG_PSW = giorni; }
    QString GetNOM_DOT() const { return m_NOM_DOT; }
    void SetNOM_DOT(const QString &nome) { m_NOM_DOT = nome; }
    bool GetATTIVO() const { return m_ATTIVO; }
    void SetATTIVO(bool attivo) { m_ATTIVO = attivo; }

    // Stores the salted hash of the password and clears the legacy hash; false (and
    // nothing changed) when no hash could be made.
    [[nodiscard]] bool ImpostaPassword(const QString &password);
    enum class Verifica { Errata, Valida, ValidaLegacy };
    // The salted hash when the user has one, otherwise the legacy hash of the
    // password followed by the user name.
    Verifica VerificaPassword(const QString &password) const;
    // Remaining days of the password at that moment (see GiorniValiditaPassword).
    int GetGiorniValiditaPassword(const QDateTime &adesso = core::Adesso()) const;

    // The columns in table order. Throws fb::Error when the columns cannot be read, or
    // when a salted hash would be dropped because the table lacks its column.
    void RiempiValori(bool mantieniChiave) override;
    // The hashes are read without the padding an older file may have left.
    void LeggiRiga(const Riga &riga);

private:
    QString m_NOM_UTE;
    QString m_PSW_UTE;
    QString m_PSW_HASH;
    int m_AMM_UTE = tuNessuno;
    QDateTime m_MOD_PSW;
    int m_GG_PSW = 0;
    QString m_NOM_DOT;
    bool m_ATTIVO = false;
};

class TRL_Utenti : public TMyRecordListOf<TR_Utenti>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM UTENTI with the filter's conditions, ordered by NOM_UTE.
    [[nodiscard]] bool Carica(const TFiltroUtenti &filtro, bool esattamenteUno);
    // The user of exactly that name, also the empty one (a filter would list everybody).
    [[nodiscard]] bool CaricaPerNome(const QString &nome);
};

// A company of a user's set (USER_AZI_OFFLINE), with its name.
struct AziendaUtente {
    qint64 codice = 0;
    QString nome;
};
// The user's set in company-name order; false, with the reason in errore, when the
// query fails.
[[nodiscard]] bool CaricaAziendeUtente(const QString &nomeUtente, QList<AziendaUtente> &aziende, QString &errore,
                                       Database *db = nullptr);
// Saves the user (any state but delete) and replaces his set with the given companies,
// all in one unit of work: nothing is written when any of it fails, whose reason is then
// the user's last error. With aggiornaAziende false the set is left alone.
[[nodiscard]] bool SalvaUtente(TR_Utenti &utente, const QList<qint64> &aziende, bool aggiornaAziende);
// Deletes the user with his set in one unit of work, so that a later user of the same
// name inherits nothing.
[[nodiscard]] bool CancellaUtente(TR_Utenti &utente);

// Days left of a password changed at modifica and valid for giorni days: the whole
// days of (modifica + giorni - adesso), truncated toward zero, plus one, counted on the
// calendar as the clock reads. Above 0 the password is valid; 1 to 10 warn.
int GiorniValiditaPassword(const QDateTime &modifica, int giorni,
                           const QDateTime &adesso = core::Adesso());
inline constexpr int GiorniAvvisoScadenzaPassword = 10;

// The outcome of a login's credentials check.
struct EsitoCredenziali {
    // The user, when the name and the password match; null otherwise.
    std::unique_ptr<TR_Utenti> utente;
    // A failed load, or a legacy hash that could not be replaced (the login stands).
    QString errore;
};
// Loads the user by name and checks the password. A legacy hash that matches is
// replaced by the salted hash (when the table has its column) and PSW_UTE cleared.
// An unknown name costs the same time as a wrong password.
EsitoCredenziali VerificaCredenziali(const QString &nome, const QString &password, Database *db = nullptr);

} // namespace vorkan::core
