#pragma once

#include "core/db/myrecord.h"
#include "exchange/importazionedipendenti.h"
#include "exchange/riepilogo.h"
#include "records/company/colonnexml.h"
#include "records/employee_visit/dipendenteallegati.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pugi {
class xml_node;
}

namespace vorkan::records {
class GrigliaEsiti;
}

// What the alignments of the exchange documents share: the run's target database, its
// outputs and the moment of the last export, and the step that merges one record.
namespace vorkan::exchange {

// Whether the element has that name.
bool HaNome(const pugi::xml_node &nodo, const char *nome);

// A failure that gives up the company being aligned: its unit of work rolls back.
struct AllineamentoAnnullato {
    QString motivo;
};

// One run of an alignment. Every lookup and save goes through `db`, the target.
class ContestoAllineamento
{
public:
    // nullptr is the data module's database. Reads EXPORT once.
    ContestoAllineamento(core::Database *db, RiepilogoImportazione &riepilogo, QStringList *log,
                         records::GrigliaEsiti *griglia);

    core::Database *db() const { return m_db; }
    RiepilogoImportazione &riepilogo() { return m_riepilogo; }
    records::GrigliaEsiti *griglia() const { return m_griglia; }
    records::CacheCodici &codici() { return m_codici; }
    bool tracciaModifiche() const { return m_traccia; }

    void Log(const QString &riga) const;
    void Log(const QStringList &righe) const;
    // The title between two lines of that many asterisks, then an empty line.
    void Sezione(const QString &titolo, int asterischi) const;
    // The asterisk line, the title, the record's name, the asterisk line and an empty line.
    void Intestazione(const QString &titolo, const QString &nome, int asterischi) const;
    // The outcome line, then the reason on a line of its own.
    void LogRiga(const QString &riga, const QString &motivo) const;

    // Whether the change stamp is later than the last export (null: none, any stamp counts).
    bool CambiatoDopoEsportazione(const QDate &data, const QString &ora) const;
    // Both sides changed since the last export while changes are tracked.
    bool InConflitto(const QDate &dataMemorizzata, const QString &oraMemorizzata, const QDate &dataImportata,
                     const QString &oraImportata) const;

    // The integer key of the element's child `nome`; nothing, logged as "Chiave non numerica",
    // when it is not an integer (the element is then skipped).
    std::optional<int> Chiave(const pugi::xml_node &elemento, const char *nome) const;
    // The same for the element's own text.
    std::optional<int> Chiave(const pugi::xml_node &elemento) const;

    // Attached files of an employee, written into his folder once the company's unit has
    // committed (dropped when it rolls back).
    using AllegatiDipendente = AllegatiDipendenteInAttesa;
    QList<AllegatiDipendente> &allegatiInAttesa() { return m_allegati; }
    // Writes and empties the files waiting, a folder or file that fails logged.
    void ScriviAllegati();

    // Saves the record as it is, a failure undone alone inside the caller's unit of work;
    // false with the record's last error. A record whose reader failed is not saved.
    [[nodiscard]] bool Salva(core::TMyRecord &record) const;

private:
    std::optional<int> chiave(const QString &testo, const pugi::xml_node &elemento) const;

    core::Database *m_db;
    RiepilogoImportazione &m_riepilogo;
    QStringList *m_log;
    records::GrigliaEsiti *m_griglia;
    bool m_traccia = false;
    QDateTime m_ultimaEsportazione;
    records::CacheCodici m_codici;
    // The readers of records given no cache (a visit's sub-records) use m_codici too.
    records::CodiciInUso m_codiciInUso{m_codici, m_db};
    QList<AllegatiDipendente> m_allegati;
};

// The outcome of merging one record.
enum class EsitoAllineamento { Invariato, Aggiornato, Inserito, Fallito };

// Merges one record of the document into the target: the list, loaded with the filter
// (exactly one row with unico, else at least one, the first taken), gives the stored
// record, which takes the document's differing fields through R::ConfrontaImportazione
// and is saved when something changed; without a stored row the document's record is
// inserted with a new key. The outcome line is the label followed by `esiti`' text; a
// failed save also logs the record's error. A failed read gives up the company.
struct TestiEsito {
    const char16_t *aggiornato;
    const char16_t *aggiornamentoFallito;
    const char16_t *inserito;
    const char16_t *inserimentoFallito;
};
inline constexpr TestiEsito kEsitiSottoRecord{u" aggionamento => OK", u" aggionamento => ERRORE", u" inserimento => OK",
                                              u" inserimento => ERRORE"};

// The document's differing fields copied onto the stored record, a line each: 2 when
// something changed. Company records compare statically, employee records as members.
template<class R> int ConfrontaRecord(R &memorizzato, const R &importato, QStringList *log)
{
    if constexpr (requires { R::ConfrontaImportazione(memorizzato, importato, log); })
        return R::ConfrontaImportazione(memorizzato, importato, log);
    else if constexpr (requires { R::ConfrontaAggiorna(memorizzato, importato, log); })
        return R::ConfrontaAggiorna(memorizzato, importato, log);
    else
        return memorizzato.ConfrontaImportazione(importato, log);
}

// A list whose loading by filter has another name, seen as Carica(filtro, unico).
template<class L, class F, bool (L::*Metodo)(const F &, bool)> class ListaPerFiltro : public L
{
public:
    using L::L;
    [[nodiscard]] bool Carica(const F &filtro, bool unico) { return (this->*Metodo)(filtro, unico); }
};

// The stored record, when one was found, is the list's first row afterwards.
template<class R, class L, class F>
EsitoAllineamento AllineaRecord(ContestoAllineamento &c, R &importato, L &righe, const F &filtro, bool unico,
                                const QString &etichetta, const TestiEsito &esiti = kEsitiSottoRecord)
{
    const auto esito = [&](core::TMyRecord &salvato, bool ok, const char16_t *riuscito, const char16_t *fallito) {
        const QString riga = etichetta + QString::fromUtf16(ok ? riuscito : fallito);
        if (ok)
            c.Log(riga);
        else
            c.LogRiga(riga, salvato.GetUltimoErrore());
    };
    if (!righe.Carica(filtro, unico)) {
        if (!righe.GetUltimoErrore().isEmpty())
            throw AllineamentoAnnullato{righe.GetUltimoErrore()};
        const bool ok = c.Salva(importato);
        esito(importato, ok, esiti.inserito, esiti.inserimentoFallito);
        return ok ? EsitoAllineamento::Inserito : EsitoAllineamento::Fallito;
    }
    R &memorizzato = *righe.Elemento(0);
    QStringList campi;
    if (ConfrontaRecord(memorizzato, importato, &campi) != 2)
        return EsitoAllineamento::Invariato;
    c.Log(campi);
    const bool ok = c.Salva(memorizzato);
    esito(memorizzato, ok, esiti.aggiornato, esiti.aggiornamentoFallito);
    return ok ? EsitoAllineamento::Aggiornato : EsitoAllineamento::Fallito;
}

} // namespace vorkan::exchange
