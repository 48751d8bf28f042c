/*
 * Prints the certificates, records or front pages of a company's visits in a period as one batch
 * document. Three dialogs follow each other, for the period, the destination and the options of
 * the kind, and a refusal at any of them returns before the destination file is touched. The
 * period comes first because the title given to the save dialog is built from it. The answers are
 * gathered in one request for the batch, whose file is then previewed.
 */
#include "documents/output/stampe/stampemultiplertf.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/catalogoprototipi.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/catalogodocumenti.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/stampe/stampamultiplacartellertf.h"
#include "documents/output/stampe/uscitamultipla.h"
#include "documents/output/templates/stampamodello.h"
#include "documents/output/widgets/opzionistampemultiple.h"
#include "records/settings/personalizzazioni.h"

#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The window's options of the kind, with the practice's San Marino rule.
bool ChiediOpzioni(int tipo, int codiceAzienda, QWidget *owner, bool sanMarino, RichiestaCartelleRtf &r)
{
    // The outer kind becomes the request's own: 31 gives 8, 32 gives 10, and whatever is left
    // gives 9. The last branch does not test for 62, so it relies on the caller's guard.
    if (tipo == 31) {
        forms::OpzioniCertificatoIdoneita o;
        if (!ChiediOpzioniCertificatiMultipli(codiceAzienda, o, owner))
            return false;
        // Kind and options are written together, and only after the window is confirmed, because
        // the type stored in r.opzioni changes with the kind.
        r.tipo = 8;
        r.opzioni = o;
        return true;
    }
    if (tipo == 32) {
        OpzioniCartella o;
        if (!ChiediOpzioniCartelleMultiple(codiceAzienda, o, owner))
            return false;
        // Set after the dialog, so the practice's setting wins over whatever the window left in
        // this field. The other two kinds do not use it.
        o.normativaSanMarino = sanMarino;
        r.tipo = 10;
        r.opzioni = o;
        return true;
    }
    OpzioniFrontespizioCartella o;
    if (!ChiediOpzioniFrontespiziMultipli(codiceAzienda, o, owner))
        return false;
    r.tipo = 9;
    r.opzioni = o;
    return true;
}

} // namespace

void StampaMultiplaCartelleAzienda(int tipo, int codiceAzienda, QWidget *owner)
{
    // Keeps out the kinds that ChiediOpzioni would otherwise treat as front pages.
    if (tipo != 31 && tipo != 32 && tipo != 62)
        return;
    QDate da, a;
    if (core::ChiediPeriodo(u"Filtro periodo visite"_qs, u"Da Data Visita"_qs, u"A Data Visita"_qs, da, a)
        != core::EsitoDialogo::Confermato)
        return;
    const QString titolo = TitoloMultipla(tipo, true, da, a);

    RichiestaSalvaDocumento salva;
    salva.tipoDocumento = tipo;
    salva.documentoAzienda = true;
    salva.codiceAzienda = codiceAzienda;
    salva.descrizione = titolo;
    salva.disabilitaFirma = true;
    OpzioniSalvaDocumento scelta;
    if (!ChiediSalvaDocumento(salva, scelta))
        return;

    RichiestaCartelleRtf r;
    const bool sanMarino = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetIS_RSM);
    if (!ChiediOpzioni(tipo, codiceAzienda, owner, sanMarino, r))
        return;
    const core::EsitoPrototipo base = core::CercaPrototipo(u"documento_base_multiple"_qs, core::FormatoPrototipo::Word, 1);
    r.prototipo = base.percorso;
    r.cartella = core::AggiungiBackslash(scelta.cartella);
    r.nome = QFileInfo(scelta.percorso).completeBaseName();
    r.pdf = scelta.tipoFormatoDoc == core::TipoFormatoDoc::Pdf;
    r.da = da;
    r.a = a;
    // A file already there is replaced.
    QFile::remove(scelta.percorso);
    QString percorso;
    // The preview opens the path handed to the batch, not the one from the save dialog; on false
    // there is none.
    if (!StampaMultiplaCartelleRtf(codiceAzienda, r, percorso))
        return;
    core::Informa(u"Sto aprendo l' anteprima del documento"_qs);
    AnteprimaDocumento(percorso, core::TipoFormatoDoc::Nessuno);
}

} // namespace vorkan::documents
