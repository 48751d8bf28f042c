/*
 * Runs two kinds of company-wide batch: visit documents merged into one file, and exam reports.
 * For the merged ones the period is asked first, because the title offered to the save dialog is
 * built with it. The answers of both dialogs then fill one request, which goes to the batch, and
 * the resulting file is opened in the preview. The exam route asks for everything in a single
 * dialog and closes with a message. An unknown kind returns before any dialog is shown.
 */
#include "documents/output/stampe/stampemultipleperiodo.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/identity/catalogodocumenti.h"
#include "core/identity/impostazioni_installazione.h"
#include "core/ui/f_filtro_frontespizio_a3.h"
#include "core/ui/f_filtro_stampe_multiple.h"
#include "documents/output/office/anteprima.h"
#include "documents/output/office/salvadocumento.h"
#include "documents/output/stampe/stampamultiplaesami.h"
#include "documents/output/stampe/stampemultiplemodelli.h"
#include "documents/output/stampe/uscitamultipla.h"
#include "documents/output/templates/stampamodello.h"
#include "records/widgets/f_filtri_da_data_a_data.h"

#include <QFile>
#include <QFileInfo>

namespace vorkan::documents {

namespace {

// The single print's kind of a multiple kind; 0 for another.
int TipoSingolo(int tipo)
{
    // Zero doubles as the refusal the caller tests. Kinds 39 and 88 both give 37, so the result
    // does not tell them apart and the caller keeps testing the outer kind. For 94 the value 91
    // only has to be different from zero, as its branch passes on r.unione and not the whole
    // request.
    switch (tipo) {
    case 39:
    case 88: return 37;
    case 40: return 38;
    case 65: return 43;
    case 94: return 91;
    case 115: return 114;
    default: return 0;
    }
}

// The period of the kind, with the department or the first-visit box; kind 94 has none.
bool ChiediPeriodoMultipla(int tipo, int codiceAzienda, RichiestaCertificatiMultipli &r)
{
    const QString titolo = u"Filtro periodo visite"_qs, da = u"Da Data Visita"_qs, a = u"A Data Visita"_qs;
    // True without a dialog leaves both dates as the request was built; the caller accounts for it
    // by giving TitoloMultipla false as its second argument.
    if (tipo == 94)
        return true;
    if (tipo == 65) {
        r.unoPerDipendente = true;
        return core::ChiediPeriodoFrontespizioA3(titolo, da, a, r.da, r.a, r.unoPerDipendente)
            == core::EsitoDialogo::Confermato;
    }
    return records::ChiediPeriodoReparto(titolo, da, a, r.da, r.a, codiceAzienda, r.reparto)
        == core::EsitoDialogo::Confermato;
}

} // namespace

void StampaMultiplaModelliAzienda(int tipo, int codiceAzienda, int codiceDipendente, QWidget *)
{
    RichiestaCertificatiMultipli r;
    r.tipo = TipoSingolo(tipo);
    // An unknown kind stops at the first test, so no period is asked for it.
    if (r.tipo == 0 || !ChiediPeriodoMultipla(tipo, codiceAzienda, r))
        return;
    RichiestaSalvaDocumento salva;
    salva.tipoDocumento = tipo;
    // Kind 88 files the document under one employee of the company, the others under the company
    // alone.
    if (tipo == 88) {
        salva.documentoDipendente = true;
        salva.codiceAzienda = codiceAzienda;
        salva.codiceDipendente = codiceDipendente;
    } else {
        salva.documentoAzienda = true;
        salva.codiceAzienda = codiceAzienda;
    }
    salva.descrizione = TitoloMultipla(tipo, tipo != 94, r.da, r.a);
    salva.disabilitaFirma = true;
    OpzioniSalvaDocumento scelta;
    // Has to stay ahead of the removal below: a cancel here leaves a file already at the chosen
    // path untouched.
    if (!ChiediSalvaDocumento(salva, scelta))
        return;
    // A file already there is replaced.
    QFile::remove(scelta.percorso);

    r.unione.cartella = core::AggiungiBackslash(scelta.cartella);
    // Folder, name and format travel separately in the request. Only the last suffix is dropped,
    // so "Visite 1.2.docx" gives "Visite 1.2".
    r.unione.nome = QFileInfo(scelta.percorso).completeBaseName();
    r.unione.pdf = scelta.tipoFormatoDoc == core::TipoFormatoDoc::Pdf;
    // The A3 folder covers go on the A3 base, one page after the other, except for the
    // installation that prints them on the ordinary one.
    r.unione.a3 = tipo == 65 && !core::NomeTitolare().contains(u"Brema"_qs);
    r.comuneEmissione = scelta.comuneEmissioneDottoreStudio;
    r.rischiSuUnaRiga = scelta.rischiSuUnaRiga;
    r.dataStampaIdoneita = scelta.dataStampaIdoneita;
    QString percorso;
    if (tipo == 94) {
        if (!StampaMultiplaPrivacy(codiceAzienda, r.unione, percorso))
            return;
    } else {
        if (tipo == 88)
            r.dipendente = codiceDipendente;
        // Kind 88 passes company 0 and selects by the employee's code set above; the other kinds
        // pass the company and leave r.dipendente as it was built.
        if (!StampaMultiplaCertificati(tipo == 88 ? 0 : codiceAzienda, r, percorso))
            return;
    }
    core::Informa(u"Sto aprendo l' anteprima del documento"_qs);
    AnteprimaDocumento(percorso, core::TipoFormatoDoc::Nessuno);
}

void StampaMultiplaEsamiAzienda(int tipo, int codiceAzienda)
{
    struct Testi {
        const char16_t *titolo, *da, *a;
    };
    // The pointers refer to string literals, so they stay valid after the switch. The null ones
    // set here never reach fromUtf16, because the default case returns.
    Testi testi{};
    switch (tipo) {
    case 104: testi = {u"Filtro periodo spirometrie", u"Da Data Spiro", u"A Data Spiro"}; break;
    case 105: testi = {u"Filtro periodo audiometrie", u"Da Data Audio", u"A Data Audio"}; break;
    case 106: testi = {u"Filtro periodo titmus", u"Da Data esame", u"A Data esame"}; break;
    case 107: testi = {u"Filtro periodo visiotest", u"Da Data esame", u"A Data esame"}; break;
    default: return;
    }
    RichiestaEsamiMultipli r;
    r.tipo = tipo;
    // The reports always go to the employees' folders; the box is only the dialog's.
    bool neiDipendenti = true;
    quint8 formato = 0;
    if (core::ChiediPeriodoStampeMultiple(QString::fromUtf16(testi.titolo), QString::fromUtf16(testi.da),
                                          QString::fromUtf16(testi.a), r.da, r.a, neiDipendenti, r.copiaDesktop,
                                          formato)
        != core::EsitoDialogo::Confermato)
        return;
    // Only format 2 means PDF; another value, such as the initial 0, leaves the flag false.
    r.pdf = formato == 2;
    if (StampaMultiplaEsami(codiceAzienda, r))
        core::Informa(u"Elaborazione terminata"_qs);
}

} // namespace vorkan::documents
