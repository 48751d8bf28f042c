/*
 * Takes the choices made in a dialog, fills a hidden grid with the matching rows and exports it as
 * an office document, a PDF or, for the exams, a workbook. Each list has two layers: one asks the
 * user and fills a request, the other works from that request without asking anything, so it can
 * be called alone with an explicit database. The headings must be set before the grid goes to its
 * loader, and the preview comes last, once the writer has returned true and left the path in
 * destinazione.
 */
#include "documents/output/elenchi/elenchiperiodo.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/f_dlgerrmsg.h"
#include "documents/output/elenchi/documentoelenco.h"
#include "documents/output/office/griglieufficio.h"
#include "records/widgets/f_filtri_da_data_a_data.h"
#include "services/griglieelenchi.h"
#include "services/modellogriglia.h"

namespace vorkan::documents {

namespace {

const QString kDaDataVisita = u"Da data visita"_qs;
const QString kADataVisita = u"A data visita"_qs;
const QString kPeriodoRiferimento = u"Periodo di riferimento"_qs;

// The grid holds no row but the empty one the loaders leave.
bool SenzaRighe(const services::TModelloGriglia &g) { return g.rowCount() == 0 || (g.rowCount() == 1 && g.RigaVuota(0)); }

} // namespace

bool ScriviElencoAccertamenti(const RichiestaElencoAccertamenti &r, QString &destinazione, core::Database *db)
{
    // The same switches choose the headings here and go to the loader below, so the two agree on
    // which optional columns exist.
    const services::VariantiGrigliaVisite varianti = services::VariantiGrigliaVisiteInstallazione();
    QStringList colonne{u"Azienda"_qs, u"Dipendente"_qs, u"Data nascita"_qs, u"Esame"_qs, u"Data esame"_qs};
    // The site is nested under the doctor: with a single doctor the list keeps its five columns
    // even where vernaqua is on.
    if (varianti.piuDottori) {
        colonne << u"Dottore"_qs;
        if (varianti.vernaqua)
            colonne << u"Stabilimento"_qs;
    }
    services::TModelloGriglia g;
    g.ImpostaIntestazione({}, colonne);
    // A load that fails and one that leaves no rows end alike: the message, false, and
    // destinazione untouched.
    if (!services::CaricaGrigliaVisite(r.azienda, r.dottore, r.soloDaFatturare, r.da, r.a, g, varianti, db)
        || SenzaRighe(g)) {
        core::Informa(u"Nessuna visita trovata nel periodo di riferimento"_qs);
        return false;
    }
    if (r.uscita == UscitaElenco::Foglio) {
        destinazione = core::GetCartellaTemp() + u"Elenco accertamenti.xlsx"_qs;
        // Every column as text: the dates stay dates as written, and a name beginning with
        // "=" never becomes a formula.
        QList<int> testo;
        for (int c = 0; c < g.columnCount(); ++c)
            testo << c;
        return EsportaGrigliaExcel(g, testo, destinazione, true);
    }
    return EsportaDocumentoElenco(g, u"Elenco accertamenti"_qs, 0, r.uscita == UscitaElenco::Pdf, destinazione);
}

void StampaElencoAccertamenti(bool anteprima, QString &destinazione)
{
    RichiestaElencoAccertamenti r;
    const int anno = core::Oggi().year();
    r.da = QDate(anno, 1, 1);
    r.a = QDate(anno, 12, 31);
    // The company-only dialog does not ask for a doctor, so dottore stays empty and
    // soloDaFatturare false, which lists the visits of any doctor.
    const core::EsitoDialogo esito =
        core::InstallazionePiuDottori()
            ? records::ChiediPeriodoMedico(kPeriodoRiferimento, kDaDataVisita, kADataVisita, r.da, r.a, r.azienda,
                                           r.dottore, r.soloDaFatturare)
            : records::ChiediPeriodoAzienda(kPeriodoRiferimento, kDaDataVisita, kADataVisita, r.da, r.a, r.azienda);
    if (esito != core::EsitoDialogo::Confermato)
        return;
    // PDF is always possible: LibreOffice writes it whatever the suite.
    const int scelta = core::ScegliTipoStampaExcel();
    // PDF and workbook are matched by name and any other choice becomes the suite's document.
    r.uscita = scelta == core::tsPdf     ? UscitaElenco::Pdf
        : scelta == core::tsExcel        ? UscitaElenco::Foglio
                                         : UscitaElenco::Documento;
    if (!ScriviElencoAccertamenti(r, destinazione))
        return;
    // The workbook was opened when written.
    if (anteprima && r.uscita != UscitaElenco::Foglio)
        AnteprimaElenco(destinazione);
}

bool ScriviLavoratoriSensibili(const RichiestaLavoratoriSensibili &r, QString &destinazione, core::Database *db)
{
    services::TModelloGriglia g;
    // Order 1 puts the diagnosis before the employee; any other value gets the by-name headings.
    // Both have seven columns, and r.ordine also goes to the loader so that cells and headings
    // follow the same order.
    g.ImpostaIntestazione({}, r.ordine == 1 ? QStringList{u"Azienda"_qs, u"Diagnosi principale"_qs, u"Dipendente"_qs,
                                                          u"Data nascita"_qs, u"Stato"_qs, u"Data esame"_qs,
                                                          u"Invalidita'"_qs}
                                            : QStringList{u"Azienda"_qs, u"Dipendente"_qs, u"Data nascita"_qs,
                                                          u"Stato"_qs, u"Diagnosi principale"_qs, u"Data esame"_qs,
                                                          u"Invalidita'"_qs});
    if (!services::CaricaGrigliaDiagnosi(r.azienda, g, r.ordine, r.da, r.a, db) || SenzaRighe(g)) {
        core::Informa(u"Nessuna lavoratore trovato nel periodo di riferimento"_qs);
        return false;
    }
    // The 1 asks for landscape, where the exams list passes 0.
    return EsportaDocumentoElenco(g, u"Elenco lavoratori sensibili"_qs, 1, r.pdf, destinazione);
}

void StampaLavoratoriSensibili(bool anteprima, QString &destinazione)
{
    RichiestaLavoratoriSensibili r;
    r.a = core::Oggi();
    // Counted back from today: 10 March 2025 proposes 10 March 2020. From 29 February it falls on
    // 28 February when the earlier year has no 29th.
    r.da = r.a.addYears(-5);
    if (records::ChiediPeriodoLavoratoriSensibili(kPeriodoRiferimento, kDaDataVisita, kADataVisita, r.da, r.a,
                                                  r.azienda, r.ordine)
        != core::EsitoDialogo::Confermato)
        return;
    r.pdf = core::ScegliTipoStampa() == core::tsPdf;
    // The writer runs whether or not a preview is wanted; anteprima decides just what happens
    // after a successful write.
    if (ScriviLavoratoriSensibili(r, destinazione) && anteprima)
        AnteprimaElenco(destinazione);
}

} // namespace vorkan::documents
