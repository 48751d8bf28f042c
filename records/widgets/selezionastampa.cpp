/*
 * Lets the user choose a document type from those offered for the given categories. The types are
 * collected, arranged by the stored order where there is one, and shown in a single-choice list
 * whose entries carry the type as data. With nothing on offer it returns Annullato without opening
 * a list.
 */
#include "records/widgets/selezionastampa.h"

#include "core/identity/catalogodocumenti.h"
#include "core/ui/registro.h"
#include "core/ui/selezionavoci.h"
#include "records/company/stampeopzioni_elenchi.h"

namespace vorkan::records {

namespace {

constexpr quint32 kVisitaMedica = 64;
constexpr quint32 kAzienda = 2;

// The stored order of the visit's or the company's documents; empty when there is none or
// it cannot be read, which leaves the captions' order.
QString ordineMemorizzato(quint32 categorie)
{
    // Works for both order classes, with valore pointing to the getter to call after a successful
    // load. A failed load is logged only if it left an error text; either way the order is empty.
    auto leggi = [](auto &&opzioni, auto valore) {
        if (!opzioni.Carica()) {
            if (!opzioni.GetUltimoErrore().isEmpty())
                qCWarning(core::registroUi).noquote() << "print order not read:" << opzioni.GetUltimoErrore();
            return QString();
        }
        return (opzioni.*valore)();
    };
    // The whole value is compared, not single bits: a combination such as 64 + 2 = 66 matches
    // neither case and gets no stored order.
    if (categorie == kVisitaMedica)
        return leggi(TR_Stampe_Vis_Med_Ordine(), &TR_Stampe_Vis_Med_Ordine::GetVisitaMedicaOrdine);
    if (categorie == kAzienda)
        return leggi(TR_Stampe_Azienda_Ordine(), &TR_Stampe_Azienda_Ordine::GetAziendaOrdine);
    return {};
}

} // namespace

core::EsitoDialogo SelezionaStampa(const QString &titolo, quint32 categorie, int &tipoDocumento)
{
    QList<core::VoceTipoDocumento> offerti;
    core::ElencaTipiDocumento(categorie, offerti);
    if (offerti.isEmpty())
        return core::EsitoDialogo::Annullato;
    QList<core::VoceElenco> voci;
    for (const core::VoceTipoDocumento &o : core::OrdinaTipiDocumento(offerti, ordineMemorizzato(categorie)))
        voci.append({o.voce, o.tipo});
    core::SceltaElenco s;
    s.modalita = 3;
    s.titolo = titolo;
    core::VoceElenco voce;
    const core::EsitoDialogo esito = core::SelezionaVoce(s, voci, voce);
    if (esito == core::EsitoDialogo::Confermato)
        tipoDocumento = voce.oggetto.toInt();
    return esito;
}

} // namespace vorkan::records
