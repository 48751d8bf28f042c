/*
 * Writes two lists of a company's employees as documents: those with an invalidity, loaded from
 * the database, and those of a department, copied from the list on screen. Both number their rows,
 * put the company in the title and export in landscape under the same file name. The Stampa
 * functions wrap the Scrivi ones with the question about the output and the preview.
 */
#include "documents/output/elenchi/elenchidipendenti.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/elenchi/documentoelenco.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "services/griglieelenchi.h"
#include "services/modellogriglia.h"

#include <QAbstractItemModel>

namespace vorkan::documents {

namespace {

const QString kElencoDipendenti = u"Elenco dipendenti"_qs;

// "Azienda: " + the company's name; a company not found leaves the name empty.
QString TitoloAzienda(core::Database *db, int codiceAzienda)
{
    const auto azienda = CaricaAzienda(db, codiceAzienda);
    return u"Azienda: "_qs + (azienda ? azienda->GetNOM_AZI() : QString());
}

// Asks the output (PDF is always possible: LibreOffice writes it whatever the suite), then
// writes the list through scrivi and shows it.
template<class F> void StampaConAnteprima(F &&scrivi)
{
    const bool pdf = core::ScegliTipoStampa() == core::tsPdf;
    QString destinazione;
    // scrivi fills destinazione, so the preview has a file name only after it returned true.
    if (scrivi(pdf, destinazione))
        AnteprimaElenco(destinazione);
}

// Numbers the rows 1, 2, 3 ... in column 0.
void Numera(services::TModelloGriglia &g)
{
    // Column 0 must be reserved for the number, since its text is overwritten. Row 0 becomes "1".
    for (int r = 0; r < g.rowCount(); ++r)
        g.ImpostaTesto(r, 0, QString::number(r + 1));
}

} // namespace

bool ScriviElencoInvalidi(int codiceAzienda, bool pdf, QString &destinazione, core::Database *db)
{
    services::TModelloGriglia g;
    // With nothing to list the user gets a notice and no file is written.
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
    // Capturing by reference works because the lambda runs before StampaConAnteprima returns.
    StampaConAnteprima(
        [&](bool pdf, QString &destinazione) { return ScriviElencoInvalidi(codiceAzienda, pdf, destinazione); });
}

bool ScriviElencoReparto(const QAbstractItemModel &elenco, int codiceAzienda, int codiceReparto, bool pdf,
                         QString &destinazione, core::Database *db)
{
    // The source columns to print, without column 5 for one customer. Header and cells both go
    // through this list, so they stay aligned: of columns 0 to 6, source column 6 is then the
    // sixth entry (i = 5) and lands in target column 6, after "Ord.".
    QList<int> colonne;
    for (int c = 0; c < elenco.columnCount(); ++c)
        if (c != 5 || !core::IsClienteCorvasi())
            colonne << c;
    QStringList titoli{u"Ord."_qs};
    for (int c : colonne)
        titoli << elenco.headerData(c, Qt::Horizontal).toString();
    services::TModelloGriglia g;
    g.ImpostaIntestazione({}, titoli);
    for (int r = 0; r < elenco.rowCount(); ++r) {
        QStringList testi;
        bool conTesto = false;
        for (int c : colonne) {
            testi << elenco.data(elenco.index(r, c)).toString();
            conTesto = conTesto || !testi.last().isEmpty();
        }
        // The empty row a list shows when it has none.
        if (!conTesto)
            continue;
        const int riga = g.AggiungiRiga();
        // Shifted by one because column 0 belongs to the row number.
        for (int i = 0; i < testi.size(); ++i)
            g.ImpostaTesto(riga, i + 1, testi[i]);
    }
    // Numbered after the empty rows were dropped, so the numbers run without gaps.
    Numera(g);
    // A department that is not found leaves its name empty in the title; the list is still
    // written.
    const auto reparto = CaricaReparto(db, codiceReparto);
    g.ImpostaTitoloStampa(
        TitoloAzienda(db, codiceAzienda) + u"<br/>Reparto: "_qs + (reparto ? reparto->GetDES_REP() : QString()), 0, 3);
    return EsportaDocumentoElenco(g, kElencoDipendenti, 1, pdf, destinazione);
}

void StampaElencoReparto(const QAbstractItemModel &elenco, int codiceAzienda, int codiceReparto)
{
    StampaConAnteprima([&](bool pdf, QString &destinazione) {
        return ScriviElencoReparto(elenco, codiceAzienda, codiceReparto, pdf, destinazione);
    });
}

} // namespace vorkan::documents
