/*
 * Holds the state and the change tests that the XML writers of one export share. A writer wraps
 * its options in OpzioniConContesto, which makes sure a ContestoEsportazione is there; the context
 * then reads the offline setting, the last export, the job roles and the site names when first
 * asked. Job roles and site names are kept for one company at a time, so records are best written
 * company by company. The change tests compare LAST_MODIFIED with the day of the last export and
 * answer true when a read fails.
 */
#include "records/company/esportazionexml.h"

#include "core/base/interruttori.h"
#include "core/filters/termini.h"
#include "records/company/registro.h"
#include "records/company/stabilimento.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::records {

using namespace core;

namespace {

// Whether the query finds a row: a stamp on or after the day of the last export. A
// failed read counts as a row, logged: the export then writes what it cannot tell.
bool TrovaModifiche(const ComandoSql &comando, const char *cosa, qint64 codice, Database *db)
{
    // Only fb::Error is turned into a "changed" answer; any other exception goes on to the caller.
    try {
        return DatabaseOPredefinito(db)->Seleziona(comando).ContaRighe() > 0;
    } catch (const fb::Error &e) {
        qCWarning(registroAziende).noquote() << cosa << codice << "not checked for changes:" << e.messaggio();
        return true;
    }
}

} // namespace

ContestoEsportazione::ContestoEsportazione(Database *db)
    : m_db(db)
    , m_voci(db)
{ }

bool ContestoEsportazione::Offline()
{
    // The optional tells "not asked yet" from "no", so a negative answer is remembered too and the
    // setting is read once per context.
    if (!m_offline)
        m_offline = IsInstallazioneOffline(m_db);
    return *m_offline;
}

bool ContestoEsportazione::SoloModificati() { return Offline() || IsClienteVerdesca(); }

std::optional<QDateTime> ContestoEsportazione::UltimaEsportazione(QString &errore)
{
    // Two levels of "nothing": an empty optional is a failed read, while a filled one holding a
    // null QDateTime means no export yet. The second is kept like a real date and not read again.
    if (!m_ultimaEsportazione) {
        m_ultimaEsportazione = CaricaUltimaEsportazione(m_db, errore);
        if (!m_ultimaEsportazione)
            return std::nullopt; // read again by the next question
    }
    return m_ultimaEsportazione;
}

const MansioniAzienda *ContestoEsportazione::Mansioni(int codiceAzienda, QString &errore)
{
    if (m_mansioni && m_mansioni->GetCOD_AZI() == codiceAzienda)
        return m_mansioni.get();
    // The old rows are freed here, before the new ones are read, so a pointer returned for another
    // company is dead after this call even when the load fails.
    m_mansioni = std::make_unique<MansioniAzienda>(codiceAzienda, m_db);
    if (m_mansioni->Carica(errore))
        return m_mansioni.get();
    m_mansioni.reset();
    return nullptr;
}

std::optional<QString> ContestoEsportazione::NomeStabilimento(int codiceAzienda, int codiceStabilimento,
                                                              QString &errore)
{
    // The company code is recorded only after its sites are in the hash. A failed read leaves it
    // unset, so the next question tries again instead of answering from an empty hash.
    if (m_aziendaStabilimenti != codiceAzienda) {
        m_stabilimenti.clear();
        m_aziendaStabilimenti.reset();
        TFiltroAzienda filtro;
        filtro.SetCodice(codiceAzienda);
        TRL_Azi_Stabilimento siti(m_db);
        // A false result with no error text means the company has no sites, which is a valid
        // answer; only a false result with a message stops here. Code 0 is never looked up.
        if (codiceAzienda != 0 && !siti.CaricaPerAzienda(filtro, false) && !siti.GetUltimoErrore().isEmpty()) {
            errore = siti.GetUltimoErrore();
            return std::nullopt;
        }
        for (int i = 0; i < siti.Conta(); ++i)
            m_stabilimenti.insert(siti.Elemento(i)->GetCOD_STA(), siti.Elemento(i)->GetDES_STA());
        m_aziendaStabilimenti = codiceAzienda;
    }
    return m_stabilimenti.value(codiceStabilimento);
}

OpzioniConContesto::OpzioniConContesto(const OpzioniScritturaXML &opzioni, Database *db)
    : m_opzioni(opzioni)
{
    // The pointer may lead into this very object, which is why the class cannot be copied. A
    // context brought by the caller is used as it is and must outlive this object.
    if (!m_opzioni.contesto) {
        m_proprio.emplace(db);
        m_opzioni.contesto = &*m_proprio;
    }
}

void AggiungiErroreEsportazione(QStringList &errori, const QString &cosa, const QString &nome, const QString &errore)
{
    qCWarning(registroAziende).noquote() << cosa << nome << "not exported:" << errore;
    // For "Reparto" and a department named Ufficio the line reads: Reparto "Ufficio" occorso il
    // seguente errore: followed by the reason.
    errori.append(cosa + u" \""_qs + nome + u"\" occorso il seguente errore: "_qs + errore);
}

bool RepartoConDipendentiModificati(int codiceReparto, Database *db)
{
    QString errore;
    const std::optional<QDateTime> ultima = CaricaUltimaEsportazione(db, errore);
    // Not known when: the department counts as changed.
    return !ultima || RepartoConDipendentiModificati(codiceReparto, *ultima, db);
}

bool RepartoConDipendentiModificati(int codiceReparto, const QDateTime &ultimaEsportazione, Database *db)
{
    if (!ultimaEsportazione.isValid())
        return false;
    // Dropping the time widens the test: after an export on 10 March at 15:00, a record stamped
    // that day at 09:00 still counts as changed, and is written again rather than missed.
    const QDate giorno = ultimaEsportazione.date();
    // One row is enough to answer, hence FIRST 1. The brackets around the OR keep the department
    // condition in force for both the employee's stamp and the visit's.
    return TrovaModifiche(
        ComandoSql(u"SELECT FIRST 1 DIPENDENTI.COD_DIP FROM DIPENDENTI WHERE DIPENDENTI.COD_REP = "_qs)
            .Parametro(codiceReparto)
            .Testo(u" AND (DIPENDENTI.LAST_MODIFIED >= "_qs)
            .Parametro(giorno)
            .Testo(u" OR EXISTS(SELECT * FROM VISITE WHERE "_qs + termini::StessoDipendente(u"VISITE"_qs, u"DIPENDENTI"_qs)
                   + u" AND VISITE.LAST_MODIFIED >= "_qs)
            .Parametro(giorno)
            .Testo(u"))"_qs),
        "department", codiceReparto, db);
}

bool VisiteDipendenteModificateDopoEsportazione(int codiceDipendente, Database *db)
{
    QString errore;
    const std::optional<QDateTime> ultima = CaricaUltimaEsportazione(db, errore);
    // An unreadable EXPORT gives true here, while a readable one without rows passes a null date
    // on and gives false.
    return !ultima || VisiteDipendenteModificateDopoEsportazione(codiceDipendente, *ultima, db);
}

bool VisiteDipendenteModificateDopoEsportazione(int codiceDipendente, const QDateTime &ultimaEsportazione, Database *db)
{
    if (!ultimaEsportazione.isValid())
        return false;
    return TrovaModifiche(ComandoSql(u"SELECT FIRST 1 VISITE.COD_VIS FROM VISITE WHERE VISITE.COD_DIP = "_qs)
                              .Parametro(codiceDipendente)
                              .Testo(u" AND VISITE.LAST_MODIFIED >= "_qs)
                              .Parametro(ultimaEsportazione.date()),
                          "visits of employee", codiceDipendente, db);
}

} // namespace vorkan::records
