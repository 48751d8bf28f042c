#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/db/nomi.h"
#include "documents/output/email/inviadocumentiemail.h"
#include "documents/output/email/inviaemail.h"

namespace vorkan::documents {

namespace {

// The sending's progress handed to the tab's gauge.
class GaugeScheda final : public GestoreTrasferimento
{
public:
    explicit GaugeScheda(forms::IndicatoreInvioEmail &indicatore)
        : m_indicatore(indicatore)
    { }
    void Inizio(qint64 totale) override { m_indicatore.InizioInvioEmail(totale); }
    void Avanzamento(qint64 trasferiti) override { m_indicatore.AvanzamentoInvioEmail(trasferiti); }
    void Fine() override { m_indicatore.FineInvioEmail(); }

private:
    forms::IndicatoreInvioEmail &m_indicatore;
};

} // namespace

void InviaDocumentiEmailScheda(const forms::DestinatarioDocumenti &destinatario, const QStringList &documenti,
                               forms::IndicatoreInvioEmail *indicatore, core::Database *db)
{
    DocumentiEmail invio;
    invio.dipendente = destinatario.dipendente != 0;
    invio.azienda = !invio.dipendente;
    invio.codiceAzienda = destinatario.azienda;
    invio.codiceDipendente = destinatario.dipendente;
    invio.destinatari = destinatario.email.trimmed();
    invio.cognomeDipendente = destinatario.cognome.trimmed();
    invio.nomeDipendente = destinatario.nome.trimmed();
    invio.nomeAzienda = core::GetNomeAzienda(destinatario.azienda, db);
    invio.documenti = documenti;
    std::optional<GaugeScheda> gauge;
    if (indicatore)
        gauge.emplace(*indicatore);
    // Every outcome has been shown to the user by the sending itself.
    (void)InviaDocumentiEmail(invio, gauge ? &*gauge : nullptr, db);
}

} // namespace vorkan::documents
