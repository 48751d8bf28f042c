#include "core/identity/utenti.h"

#include "core/base/conversioni.h"
#include "core/db/catalogo.h"
#include "core/identity/password.h"

#include <QSet>
#include <QTimeZone>

namespace vorkan::core {

namespace {

const QString kTabella = u"UTENTI"_qs;
const QString kNOM_UTE = u"NOM_UTE"_qs;
const QString kNOM_DOT = u"NOM_DOT"_qs;

QSet<QString> ColonneUtenti(Database *db) { return ColonneTabella(*db, kTabella); }

// The wall-clock reading as a fixed time line: a day is always 24 hours, as the
// system's own date arithmetic counts them.
QDateTime Orologio(const QDateTime &t) { return QDateTime(t.date(), t.time(), QTimeZone::utc()); }

} // namespace

TR_Utenti::TR_Utenti(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kTabella);
    ImpostaChiave(kNOM_UTE, QString());
}

bool TR_Utenti::ImpostaPassword(const QString &password)
{
    const QString hash = CalcolaHashPasswordSicuro(password);
    if (hash.isEmpty())
        return false;
    m_PSW_HASH = hash;
    m_PSW_UTE.clear();
    return true;
}

TR_Utenti::Verifica TR_Utenti::VerificaPassword(const QString &password) const
{
    if (!m_PSW_HASH.isEmpty())
        return VerificaHashPasswordSicuro(password, m_PSW_HASH) ? Verifica::Valida : Verifica::Errata;
    return VerificaHashPasswordLegacy(password, m_NOM_UTE, m_PSW_UTE) ? Verifica::ValidaLegacy : Verifica::Errata;
}

int TR_Utenti::GetGiorniValiditaPassword(const QDateTime &adesso) const
{
    return GiorniValiditaPassword(m_MOD_PSW, m_GG_PSW, adesso);
}

void TR_Utenti::RiempiValori(bool)
{
    const QSet<QString> colonne = ColonneUtenti(GetDatabase());
    const QString hash = QString::fromUtf16(ColonnaHashPassword);
    if (!colonne.contains(hash) && !m_PSW_HASH.isEmpty())
        throw fb::Error(u"La password non può essere salvata: la tabella UTENTI non ha ancora la colonna "_qs + hash
                        + u'.');
    PulisciValori();
    AggiungiValore(kNOM_UTE, m_NOM_UTE);
    AggiungiValore(u"PSW_UTE"_qs, m_PSW_UTE);
    AggiungiValore(u"AMM_UTE"_qs, ConvertiTipoUtenteInCodice(m_AMM_UTE));
    // Only the day is stored.
    AggiungiValore(u"MOD_PSW"_qs, m_MOD_PSW.date());
    AggiungiValore(u"GG_PSW"_qs, m_GG_PSW);
    if (colonne.contains(kNOM_DOT))
        AggiungiValore(kNOM_DOT, m_NOM_DOT);
    AggiungiValore(u"ATTIVO"_qs, Valore::Flag(m_ATTIVO));
    if (colonne.contains(hash))
        AggiungiValore(hash, m_PSW_HASH);
}

void TR_Utenti::LeggiRiga(const Riga &r)
{
    m_NOM_UTE = r.Testo(kNOM_UTE);
    m_PSW_UTE = r.Testo(u"PSW_UTE"_qs).trimmed();
    m_AMM_UTE = quint8(ConvertiCodiceInTipoUtente(r.Testo(u"AMM_UTE"_qs).trimmed()));
    m_MOD_PSW = r.Momento(u"MOD_PSW"_qs);
    m_GG_PSW = int(r.Intero(u"GG_PSW"_qs));
    m_NOM_DOT = r.Ha(kNOM_DOT) ? r.Testo(kNOM_DOT) : QString();
    m_ATTIVO = r.Flag(u"ATTIVO"_qs);
    static const QString kHash = QString::fromUtf16(ColonnaHashPassword);
    m_PSW_HASH = r.Ha(kHash) ? r.Testo(kHash).trimmed() : QString();
    ImpostaChiave(kNOM_UTE, m_NOM_UTE);
}

void TR_Utenti::CreaCopia(const TMyRecord &sorgente)
{
    const auto *u = dynamic_cast<const TR_Utenti *>(&sorgente);
    if (!u)
        return;
    m_NOM_UTE = u->m_NOM_UTE;
    m_PSW_UTE = u->m_PSW_UTE;
    m_PSW_HASH = u->m_PSW_HASH;
    m_AMM_UTE = u->m_AMM_UTE;
    m_MOD_PSW = u->m_MOD_PSW;
    m_GG_PSW = u->m_GG_PSW;
    m_NOM_DOT = u->m_NOM_DOT;
    m_ATTIVO = u->m_ATTIVO;
}

bool TRL_Utenti::Carica(const TFiltroUtenti &filtro, bool esattamenteUno)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Utenti>(GeneraSelect(kTabella, CondizioneFiltro(filtro), kNOM_UTE), esattamenteUno);
}

bool TRL_Utenti::CaricaPerNome(const QString &nome)
{
    SetUltimoErrore({});
    ComandoSql condizione;
    condizione.Testo(u"NOM_UTE = "_qs).Parametro(nome);
    return CaricaRecord<TR_Utenti>(GeneraSelect(kTabella, condizione, kNOM_UTE), true);
}

int GiorniValiditaPassword(const QDateTime &modifica, int giorni, const QDateTime &adesso)
{
    const qint64 ms = Orologio(adesso).msecsTo(Orologio(modifica).addDays(giorni));
    // Integer division truncates toward zero, as the count asks.
    return int(ms / (qint64(24) * 60 * 60 * 1000)) + 1;
}

EsitoCredenziali VerificaCredenziali(const QString &nome, const QString &password, Database *db)
{
    EsitoCredenziali esito;
    TRL_Utenti lista(db);
    if (!lista.CaricaPerNome(nome)) {
        esito.errore = lista.GetUltimoErrore();
        // The same work as for a known user, so that the time does not tell names apart.
        static const QString kFinto = u"pbkdf2-sha256$"_qs + QString::number(IterazioniHashPassword) + u'$'
                                      + QString::fromLatin1(QByteArray(16, '\0').toBase64()) + u'$'
                                      + QString::fromLatin1(QByteArray(32, '\0').toBase64());
        (void)VerificaHashPasswordSicuro(password, kFinto);
        return esito;
    }
    const TR_Utenti *letto = lista.GetCorrente();
    const TR_Utenti::Verifica verifica = letto->VerificaPassword(password);
    if (verifica == TR_Utenti::Verifica::Errata)
        return esito;
    esito.utente = std::make_unique<TR_Utenti>(tstrUpdate, lista.GetDatabase());
    TR_Utenti &utente = *esito.utente;
    utente.CreaCopia(*letto);
    utente.ImpostaChiave(kNOM_UTE, letto->GetNOM_UTE());
    if (verifica != TR_Utenti::Verifica::ValidaLegacy)
        return esito;
    try {
        // Without the column the legacy hash stays until the schema step has run.
        if (!ColonneUtenti(lista.GetDatabase()).contains(QString::fromUtf16(ColonnaHashPassword)))
            return esito;
    } catch (const fb::Error &e) {
        esito.errore = e.messaggio();
        return esito;
    }
    if (!utente.ImpostaPassword(password)) {
        esito.errore = u"Impossibile calcolare l'hash della password."_qs;
    } else if (!SalvaRecord(&utente, false, false)) {
        esito.errore = utente.GetUltimoErrore();
        utente.CreaCopia(*letto); // the stored row is unchanged
    }
    return esito;
}

} // namespace vorkan::core
