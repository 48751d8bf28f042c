#pragma once

#include "core/base/esito.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"

#include <QDate>
#include <QString>
#include <QStringList>

// What the company's batches share once their documents are in one Word document: the
// target's name, writing it as it is or as PDF, and the closing messages.
namespace vorkan::records {
class TR_Visita;
}

namespace vorkan::documents {

class TDocumentoWord;

// A visit's document in a batch's messages: the employee's name (or code, when it cannot
// be read) and " visita del " with the visit's date.
QString NomeVisitaMultipla(const records::TR_Visita &visita);

// One document of a batch, its reads watched while alive: after a failed one the document
// is left out and named in the run's closing message.
class DocumentoMultiplo
{
public:
    explicit DocumentoMultiplo(core::Database *db = nullptr)
        : m_letture(db)
    { }
    // True after a failed read, with "<nome>: " and the read's message added to avvisi.
    bool Escluso(const QString &nome, QStringList &avvisi) const;

private:
    core::ControlloLetture m_letture;
};

// The proposed name of a multiple print: the kind's file title, " MULTIPLA - PERIODO DAL ",
// the dates and " STAMPATO IL " today, each "ddmmyyyy"; without a period
// " MULTIPLA - STAMPATO IL " today.
QString TitoloMultipla(int tipo, bool conPeriodo, const QDate &da = {}, const QDate &a = {});

// Shown and handed back.
core::Esito FallitoMultipla(const QString &testo, const QString &dettagli = {});
// The batch of a company the user may not open (core::UtentePuoAccedereAzienda) fails
// (shown) before anything is read; 0, one employee's visits of every company, passes.
core::Esito AziendaMultiplaAccessibile(int codiceAzienda);
// folder + name + the document extension, or ".PDF"; an empty name, a target outside the
// folder or a folder that cannot be made fails (shown).
core::Esito DestinazioneMultipla(const QString &cartella, const QString &nome, bool pdf, QString &destinazione);
// Saves the document in the work folder, then writes it over destinazione as it is or
// converted to PDF. Failures are shown and returned.
core::Esito ScriviMultipla(TDocumentoWord &word, const QString &cartellaLavoro, const QString &destinazione, bool pdf);
// While alive, the messages with "Ok" alone that the single prints of a batch show are
// kept instead (one modal box per document would stop the batch at every item); questions
// still reach the installed notifier, which is installed again at the end.
class RaccoltaAvvisi final : public core::Notificatore
{
public:
    RaccoltaAvvisi();
    ~RaccoltaAvvisi() override;
    RaccoltaAvvisi(const RaccoltaAvvisi &) = delete;
    RaccoltaAvvisi &operator=(const RaccoltaAvvisi &) = delete;
    int MostraMessaggio(const QString &messaggio, const QList<int> &pulsanti, core::TipoMessaggio tipo,
                        const QString &dettagli, bool espandiDettagli) override;
    QStringList Avvisi() const { return m_avvisi; }

private:
    core::Notificatore *m_precedente;
    QStringList m_avvisi;
};

// The batch's warnings in one message, then "Salvataggio effettuato con successo." when asked.
void ConcludiMultipla(QStringList avvertimenti, bool messaggio);

} // namespace vorkan::documents
