/*
 * Holds what one alignment run shares: the target database, the outputs, the moment of the last
 * export and the attachments waiting to be written. The constructor loads that moment only when
 * changes are tracked, and the conflict test later relies on it. Log lines are dropped when the
 * run was given no list.
 */
#include "exchange/allineamento.h"

#include "core/base/interruttori.h"
#include "core/db/database.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/documentoxml.h"
#include "records/company/campi.h"

#include <pugixml.hpp>

#include <cstring>

namespace vorkan::exchange {

using namespace core;

// Compared byte by byte, case included: "Pss" and "pss" are different names.
bool HaNome(const pugi::xml_node &nodo, const char *nome) { return std::strcmp(nodo.name(), nome) == 0; }

ContestoAllineamento::ContestoAllineamento(Database *db, RiepilogoImportazione &riepilogo, QStringList *log,
                                           records::GrigliaEsiti *griglia)
    : m_db(DatabaseOPredefinito(db))
    , m_riepilogo(riepilogo)
    , m_log(log)
    , m_griglia(griglia)
    , m_traccia(IsClienteVerdesca())
{
    if (!m_traccia)
        return;
    // Unreadable, the moment stays null: every stamped record then counts as changed, so
    // a conflict is reported rather than an office change overwritten.
    QString errore;
    if (const std::optional<QDateTime> ultima = records::CaricaUltimaEsportazione(m_db, errore))
        m_ultimaEsportazione = *ultima;
    else
        Log(errore);
}

void ContestoAllineamento::Log(const QString &riga) const
{
    if (m_log)
        *m_log << riga;
}

void ContestoAllineamento::Log(const QStringList &righe) const
{
    if (m_log)
        *m_log << righe;
}

void ContestoAllineamento::Sezione(const QString &titolo, int asterischi) const
{
    const QString riga(asterischi, u'*');
    Log(QStringList{riga, titolo, riga, QString()});
}

void ContestoAllineamento::Intestazione(const QString &titolo, const QString &nome, int asterischi) const
{
    const QString riga(asterischi, u'*');
    Log(QStringList{riga, titolo, nome, riga, QString()});
}

void ContestoAllineamento::LogRiga(const QString &riga, const QString &motivo) const { Log(QStringList{riga, motivo}); }

bool ContestoAllineamento::CambiatoDopoEsportazione(const QDate &data, const QString &ora) const
{
    return records::ModificatoDopoEsportazione(data, ora, m_ultimaEsportazione);
}

bool ContestoAllineamento::InConflitto(const QDate &dataMemorizzata, const QString &oraMemorizzata,
                                       const QDate &dataImportata, const QString &oraImportata) const
{
    // With an export on 10 May, a record stored on 12 May and imported with 11 May is in conflict;
    // stored on 9 May it is not, and the imported fields may be taken.
    return m_traccia && CambiatoDopoEsportazione(dataMemorizzata, oraMemorizzata)
        && CambiatoDopoEsportazione(dataImportata, oraImportata);
}

std::optional<int> ContestoAllineamento::Chiave(const pugi::xml_node &elemento, const char *nome) const
{
    return chiave(TestoNodoXml(elemento.child(nome)).trimmed(), elemento);
}

std::optional<int> ContestoAllineamento::Chiave(const pugi::xml_node &elemento) const
{
    return chiave(TestoNodoXml(elemento).trimmed(), elemento);
}

std::optional<int> ContestoAllineamento::chiave(const QString &testo, const pugi::xml_node &elemento) const
{
    bool ok = false;
    // An empty text or a number beyond the range of int fails the conversion too, so 0 is returned
    // only for a text that really says 0.
    const int chiave = testo.toInt(&ok);
    if (ok)
        return chiave;
    Log(u"Chiave non numerica \"%1\" nell'elemento %2: elemento ignorato"_qs.arg(testo,
                                                                                 QString::fromUtf8(elemento.name())));
    return std::nullopt;
}

void ContestoAllineamento::ScriviAllegati()
{
    for (const auto &[nome, motivo] : ScriviAllegatiInAttesa(m_allegati, m_db))
        LogRiga(u"Dipendente "_qs + nome + u" allegati => ERRORE"_qs, motivo);
    // Emptied even after failures, or the next company's call would write these files again.
    m_allegati.clear();
}

bool ContestoAllineamento::Salva(TMyRecord &record) const
{
    // The reader's error stays on the record, where the caller finds it for the log line.
    if (!record.GetUltimoErrore().isEmpty())
        return false;
    // Has to live until SalvaRecord returns: it is what confines a failure to this record.
    TolleranzaErrori tolleranza(m_db);
    return SalvaRecord(&record, false, false);
}

} // namespace vorkan::exchange
