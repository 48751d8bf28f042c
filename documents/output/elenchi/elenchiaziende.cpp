/*
 * Writes lists of companies as a document, either copied from the list on screen or loaded for one
 * doctor. Both ways end in a grid that EsportaAziende titles and exports in landscape. The Scrivi
 * functions return the file's name and a result without opening anything, while the Stampa
 * functions ask the user first and show the file after a success.
 */
#include "documents/output/elenchi/elenchiaziende.h"

#include "core/base/notificatore.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/database.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/elenchi/documentoelenco.h"
#include "documents/output/widgets/f_filtrostampaelencoaziende.h"
#include "services/griglieelenchi.h"
#include "services/modellogriglia.h"

#include <QAbstractItemModel>

namespace vorkan::documents {

namespace {

const QString kElencoAziende = u"Elenco aziende"_qs;

// The grid with its group title as the print's title.
bool EsportaAziende(services::TModelloGriglia &g, const QString &titolo, bool pdf, QString &destinazione)
{
    // The title is part of the grid, so it has to be set before the export reads it.
    g.ImpostaTitoloStampa(titolo, 0);
    return EsportaDocumentoElenco(g, kElencoAziende, 1, pdf, destinazione);
}

} // namespace

bool ScriviElencoAziende(const QAbstractItemModel &elenco, bool pdf, QString &destinazione)
{
    QStringList titoli;
    for (int c = 0; c < elenco.columnCount(); ++c)
        titoli << elenco.headerData(c, Qt::Horizontal).toString();
    // The rows are copied because the caller may pass any Qt model, while the export takes only
    // this grid type.
    services::TModelloGriglia g;
    g.ImpostaIntestazione({}, titoli);
    for (int r = 0; r < elenco.rowCount(); ++r) {
        QStringList testi;
        for (int c = 0; c < elenco.columnCount(); ++c)
            testi << elenco.data(elenco.index(r, c)).toString();
        // The empty row a list shows when it has none.
        if (testi.join(QString()).isEmpty())
            continue;
        // Added only after the check for text, so a skipped row leaves no gap; riga can therefore
        // be lower than r.
        const int riga = g.AggiungiRiga();
        for (int c = 0; c < testi.size(); ++c)
            g.ImpostaTesto(riga, c, testi[c]);
    }
    // Only this grid type has a group title; with another model the cast gives null and the title
    // stays empty.
    const auto *griglia = dynamic_cast<const services::TModelloGriglia *>(&elenco);
    return EsportaAziende(g, griglia ? griglia->Titolo() : QString(), pdf, destinazione);
}

bool ScriviElencoAziendeDottore(const QString &dottore, const QString &comune, const QList<int> &aziende, bool pdf,
                                QString &destinazione, core::Database *db)
{
    const core::PersonalizzazioniStudio *studio = core::GetPersonalizzazioniStudio();
    services::TModelloGriglia g;
    // A list that could not be read is not printed as its header and an empty row.
    const core::ControlloLetture letture(db);
    if (!services::CaricaGrigliaAziendeDottore(dottore, comune, studio && studio->GetIS_RSM(), aziende, g, db)) {
        // The message of the failed read is preferred when there is one; otherwise a general one
        // names the table.
        core::Errore(core::kDocumentoNonGenerato
                     + (letture.Fallita() ? letture.Messaggio() : core::MessaggioTabellaNonLetta(u"AZIENDE"_qs, {})));
        return false;
    }
    return EsportaAziende(g, g.Titolo(), pdf, destinazione);
}

void StampaElencoAziende(const QAbstractItemModel &elenco)
{
    const bool pdf = core::ScegliTipoStampa() == core::tsPdf;
    QString destinazione;
    // On a failure there is no file to show, so the preview is skipped.
    if (ScriviElencoAziende(elenco, pdf, destinazione))
        AnteprimaElenco(destinazione);
}

void StampaElencoAziendeDottore()
{
    const bool pdf = core::ScegliTipoStampa() == core::tsPdf;
    QString dottore, comune;
    QList<core::VoceElenco> scelte;
    (void)ApriFiltroStampaElencoAziende(dottore, comune, scelte);
    // The chosen entries carry the company code as their object. With no choice the list stays
    // empty, which means no limit by code.
    QList<int> aziende;
    for (const core::VoceElenco &v : scelte)
        aziende << v.oggetto.toInt();
    QString destinazione;
    if (ScriviElencoAziendeDottore(dottore, comune, aziende, pdf, destinazione))
        AnteprimaElenco(destinazione);
}

} // namespace vorkan::documents
