/*
 * Settles what an import may go ahead with: it names the source for the question, turns the
 * visit's context into the job roles to merge, and reports a failed read. An empty result from
 * MansioniImportazione means the caller must stop, and the user has already had a message or a
 * question.
 */
#include "forms/visit/fonteimportazione.h"

#include "core/base/esito.h"
#include "core/base/notificatore.h"
#include "forms/visit/registro.h"

namespace vorkan::forms {

QString EtichettaFonte(FonteImportazione fonte)
{
    using Fonte = FonteImportazione;
    switch (fonte) {
    case Fonte::Dipendente: return u"\"Dipendente\""_qs;
    case Fonte::Reparto: return u"\"Reparto\""_qs;
    case Fonte::Mansione: return u"\"Utilità -> Mansione --> Prog. Sorv. Sanitaria\""_qs;
    case Fonte::ProtocolloStandard: return u"\"Utilità -> Protocolli Standard\""_qs;
    }
    return {};
}

std::optional<services::MansioniDipendente> MansioniImportazione(const ContestoImportazione &contesto, bool presenti,
                                                                 const QString &domanda)
{
    if (contesto.mansione <= 0) {
        core::MostraMessaggio(u"Nessuna mansione impostata per la visita corrente."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
        return std::nullopt;
    }
    // The question appears only when the list has entries; an answer other than mbSi cancels the
    // import.
    if (presenti
        && core::MostraMessaggio(domanda, {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda) != core::mbSi)
        return std::nullopt;
    // Roles 5, 0, 7 become 5, 0, 0, whereas 5, 3, 7 pass unchanged.
    if (contesto.mansioneSec1 <= 0)
        return services::MansioniDipendente{contesto.mansione, 0, 0};
    return services::MansioniDipendente{contesto.mansione, contesto.mansioneSec1, contesto.mansioneSec2};
}

void MostraErroreImportazione(const core::Esito &esito)
{
    qCWarning(registroVisita).noquote() << esito.messaggio << esito.dettagli;
    core::MostraMessaggio(esito.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, esito.dettagli);
}

} // namespace vorkan::forms
