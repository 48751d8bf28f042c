#include "documents/output/operazioni/operazionidocumenti.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/pdf.h"
#include "core/files/servizifile.h"
#include "core/ui/richiestetesto.h"
#include "core/ui/selezionaelenchi.h"
#include "documents/output/office/anteprima.h"
#include "records/settings/personalizzazioni.h"
#include "services/documentipdf.h"
#include "services/ricerchedipendenti.h"

#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The PDF rows of the grid as files, the protected ones as their plain copies in the
// temporary folder.
QStringList PdfGriglia(const core::TGrigliaDocumenti &griglia, const QString &cartella)
{
    QStringList file;
    for (int r = 0; r < griglia.rowCount(); ++r) {
        const core::RigaArchivio riga = griglia.GetRiga(r);
        const QString tipo = riga.tipo.toUpper();
        if (riga.nome.isEmpty() || (tipo != u"PDF"_qs && tipo != u"PDFZS"_qs))
            continue;
        QString percorso = core::FileRigaArchivio(cartella, riga);
        if (!percorso.isEmpty() && tipo == u"PDFZS"_qs)
            percorso = core::SproteggiDocumento(percorso, true, false);
        if (!percorso.isEmpty())
            file.append(percorso);
    }
    return file;
}

// Where the joined file goes: the name asked in the owner's folder, or "merged.pdf" of the
// temporary folder when none is given.
QString DestinazioneUnione(const QString &cartella, int dipendente, core::Database *db)
{
    QString nome = core::PulisciNomeFile(services::GetNomeDipendente(dipendente, db)) + u" - "_qs
        + core::AdessoDiSistema().date().toString(u"yyyy_MM_dd"_qs) + u" - CARTELLA SANITARIA E DI RISCHIO.pdf"_qs;
    if (core::ChiediNomeDocumento(u"Imposta il nome del documento da salvare"_qs, nome)
        == core::EsitoDialogo::Confermato) {
        // The name is a file of the owner's folder, never a path out of it.
        const QString file = QFileInfo(nome.trimmed()).fileName();
        if (!file.isEmpty())
            return cartella + file;
    }
    return core::GetCartellaTemp() + u"merged.pdf"_qs;
}

} // namespace

void UnisciPdfGriglia(QWidget *finestra, core::TGrigliaDocumenti &griglia, int azienda, int dipendente,
                      core::Database *db)
{
    (void)finestra; // the preview opens on its own
    const bool perDipendente = dipendente > 0;
    const core::EsitoPercorso cartella = core::GeneraPercorsoDocumenti(!perDipendente && azienda > 0, perDipendente,
                                                                       azienda, dipendente, db);
    if (!cartella.ok || cartella.percorso.isEmpty())
        return;
    QStringList file = PdfGriglia(griglia, cartella.percorso);
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetNOM_FIL_DAT))
        services::OrdinaDocumentiPdf(file);
    QString salvato;
    if (!file.isEmpty()
        && core::SelezionaDocumenti(u"Seleziona i documenti pdf."_qs, file) == core::EsitoDialogo::Confermato
        && !file.isEmpty()) {
        const QString destinazione = DestinazioneUnione(cartella.percorso, dipendente, db);
        QString errore;
        if (core::UnisciPdf(file, destinazione, &errore))
            salvato = destinazione;
        else
            core::Errore(u"ATTENZIONE!!! Errori occorsi nell' unione dei file pdf."_qs, errore);
    }
    // Nothing to show after a cancelled pick or a failed join: that has been told already.
    if (!salvato.isEmpty())
        AnteprimaDocumento(salvato, core::TipoFormatoDoc::Pdf,
                           perDipendente ? core::TipologiaUltimoFile::Dipendente : core::TipologiaUltimoFile::Azienda,
                           perDipendente ? dipendente : azienda);
    griglia.CaricaGrigliaDocumenti();
}

} // namespace vorkan::documents
