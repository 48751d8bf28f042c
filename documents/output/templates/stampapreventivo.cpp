/*
 * Writes a numbered quote into its own folder without a save dialog: the folder comes from year
 * and number, the name from NomePreventivo and the extension from the kind asked for. The caller
 * supplies the finished bookmark values, and the shared template steps do the rest.
 */
#include "documents/output/templates/stampapreventivo.h"

#include "core/base/conversioni.h"
#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/servizifile.h"
#include "documents/output/templates/generadocword.h"
#include "documents/output/templates/stampamembro.h"

#include <QFile>

namespace vorkan::documents {

namespace {

constexpr int kTipoPreventivo = 116;

} // namespace

QString NomePreventivo(int numero, int anno)
{
    // Number 7 of 2025 gives "PREVENTIVO 2025 0007"; the width is a minimum, so 12345 is not cut.
    return u"PREVENTIVO %1 %2"_qs.arg(anno).arg(numero, 4, 10, QChar(u'0'));
}

void StampaPreventivo(int numero, int anno, const core::ListaValori &segnalibri, bool anteprima,
                      core::TipoFormatoDoc tipo, core::Database *db)
{
    QString modello;
    if (!TrovaPrototipo(u"preventivo"_qs, kNonTrovatoPer + u"i Preventivi : "_qs, modello))
        return;
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(kTipoPreventivo, anno, numero, 0, 0, db);
    if (!cartella.ok) {
        core::Errore(cartella.errore);
        return;
    }
    QString percorso = cartella.percorso + NomePreventivo(numero, anno);
    // The kind is settled before the old file is removed, so an unsupported one returns with
    // nothing on disk touched.
    if (tipo == core::TipoFormatoDoc::Ufficio)
        percorso += core::GetEstensioneDocumento(1);
    else if (tipo == core::TipoFormatoDoc::Pdf)
        percorso += u'.' + core::GetTipoFile(3);
    else
        return;
    {
        const AvanzamentoDocumento avanzamento(true);
        // The quote is written afresh each time.
        QFile::remove(percorso);
        const int office = TipoOfficeCorrente();
        if (office == 1) {
            // Filled by hand since there are no dialog options to copy; year and number identify
            // the quote here, and no company or signature is set.
            TRichiestaDocWord r;
            r.modello = modello;
            r.cartellaDestinazione = cartella.percorso;
            r.fileDestinazione = percorso;
            r.tipoUscita = int(tipo);
            r.lstszSegnalibri = segnalibri;
            r.impostaTutti = true;
            r.tipoDocumento = kTipoPreventivo;
            r.annoPreventivo = anno;
            r.numeroPreventivo = numero;
            GeneraDocWord_SostituisciSegnalibri(r, db);
            // Read back so that the preview opens the path held in the request after the run.
            percorso = r.fileDestinazione;
        } else if (office == 2) {
            core::Informa(RifiutoOpenOffice(u"preventivo"_qs));
        }
    }
    if (anteprima)
        AnteprimaModello(percorso, tipo, kNessunProprietario, 0);
}

} // namespace vorkan::documents
