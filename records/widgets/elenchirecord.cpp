/*
 * Reads a company's sites into entries of text and code, and fills a combo from those entries. The
 * combo routine passes on the outcome of the read, which the caller has to test, since a failed
 * read still leaves a usable-looking combo with just the empty item.
 */
#include "records/widgets/elenchirecord.h"

#include "records/company/stabilimento.h"

#include <QComboBox>

namespace vorkan::records {

core::Esito ElencaStabilimentiCompleti(int codiceAzienda, QList<core::VoceElenco> &voci)
{
    voci.clear();
    core::TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_AZI(codiceAzienda);
    TRL_Azi_Stabilimento lista;
    const bool caricata = lista.Carica(filtro, false);
    if (caricata) {
        for (int i = 0; i < lista.Conta(); ++i) {
            const TR_Azi_Stabilimento *s = lista.Elemento(i);
            voci.append({s->GetDescrizioneCompleta(), s->GetCOD_STA()});
        }
    }
    return EsitoLettura(lista, caricata);
}

core::Esito PopolaComboStabilimentiCompleti(QComboBox *combo, int codiceAzienda)
{
    combo->clear();
    // This item has no data, unlike the sites, whose code is stored beside the text.
    combo->addItem(QString());
    QList<core::VoceElenco> voci;
    const core::Esito esito = ElencaStabilimentiCompleti(codiceAzienda, voci);
    for (const core::VoceElenco &v : voci)
        combo->addItem(v.testo, v.oggetto);
    return esito;
}

} // namespace vorkan::records
