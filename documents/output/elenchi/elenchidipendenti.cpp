#include "documents/output/elenchi/elenchidipendenti.h"

#include "core/base/notificatore.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/elenchi/documentoelenco.h"
#include "records/company/azienda.h"
#include "services/griglieelenchi.h"
#include "services/modellogriglia.h"

namespace vorkan::documents {

namespace {

const QString kElencoDipendenti = u"Elenco dipendenti"_qs;

// "Azienda: " + the company's name; a company not found leaves the name empty.
QString TitoloAzienda(core::Database *db, int codiceAzienda)
{
    const auto azienda = CaricaAzienda(db, codiceAzienda);
    return u"Azienda: "_qs + (azienda ? azienda->GetNOM_AZI() : QString());
}

// Numbers the rows 1, 2, 3 ... in column 0.
void Numera(services::TModelloGriglia &g)
{
    for (int r = 0; r < g.rowCount(); ++r)
        g.ImpostaTesto(r, 0, QString::number(r + 1));
}

} // namespace

bool ScriviElencoInvalidi(int codiceAzienda, bool pdf, QString &destinazione, core::Database *db)
{
    services::TModelloGriglia g;
    if (!services::CaricaGrigliaInvalidi(codiceAzienda, g, db)) {
        core::Informa(u"Nessun dipendente presenta invalidità"_qs);
        return false;
    }
    Numera(g);
    g.ImpostaTitoloStampa(TitoloAzienda(db, codiceAzienda) + u"<br/>"_qs, 0);
    return EsportaDocumentoElenco(g, kElencoDipendenti, 1, pdf, destinazione);
}

void StampaElencoInvalidi(int codiceAzienda)
{
    // PDF is always possible: LibreOffice writes it whatever the suite.
    const bool pdf = core::ScegliTipoStampa() == core::tsPdf;
    QString destinazione;
    if (ScriviElencoInvalidi(codiceAzienda, pdf, destinazione))
        AnteprimaElenco(destinazione);
}

} // namespace vorkan::documents
