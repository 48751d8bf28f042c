#include "documents/output/stampe/stampeprogramma.h"

#include "documents/output/templates/stampecartella.h"
#include "forms/registry/f_elencodipendentitosvani.h"
#include "forms/visit/f_stampaidoneita.h"

namespace vorkan::documents {

namespace {

// The certificate of the kind, on the kind's template.
void StampaCertificato(const DatiStampa &dati, const char16_t *modello)
{
    OpzioniCertificato o;
    o.codice = dati.richiesta->tipo;
    o.modello = QString::fromUtf16(modello);
    QString percorso;
    if (o.codice == 103)
        StampaIdoneitaProroga(dati.visita, true, o, false, percorso);
    else
        StampaIdoneita(dati.visita, true, o, false, percorso);
}

} // namespace

bool StampeDocumentoProgramma::Disponibile(int tipo)
{
    switch (tipo) {
    case 8:
    case 37:
    case 38:
    case 42:
    case 43:
    case 44:
    case 66:
    case 72:
    case 74:
    case 77:
    case 103:
    case 114:
    case 118: return true;
    default: return false;
    }
}

void StampeDocumentoProgramma::Stampa(const DatiStampa &dati)
{
    const RichiestaStampaDocumento &r = *dati.richiesta;
    // The dispatcher's template prints: with preview, through the save-document dialog.
    QString percorso;
    switch (r.tipo) {
    case 37: StampaCartellaSanitaria(dati.visita, true, false, false, percorso); break;
    case 118: StampaCartellaRadiazioniIonizzanti(dati.visita, true, false, false, percorso); break;
    case 72: StampaCartellaConIdoneita(dati.visita, true, false, false, percorso); break;
    case 74: StampaCartellaConIdoneitaAuditC(dati.visita, true, false, false, percorso); break;
    case 42: StampaEsamiIntegrativiGiudizio(dati.visita, true, false, percorso); break;
    case 43: StampaFrontespizioA3(dati.visita, true, false, percorso); break;
    case 44: StampaGiudizioIdoneita(dati.visita, true, percorso); break;
    case 38: StampaCertificato(dati, u"certificato_idoneita"); break;
    case 66: StampaCertificato(dati, u"certificato_idoneita_dolvisa"); break;
    case 114: StampaCertificato(dati, u"certificato_idoneita_2"); break;
    case 103: StampaCertificato(dati, u"proroga idoneita"); break;
    case 8: {
        forms::TF_StampaIdoneita finestra(r.proprietario, r.tipo);
        ApriFinestraStampa(finestra, dati);
        break;
    }
    case 77:
        forms::ApriElencoDipendentiTosvani(r.azienda);
        break;
    default:
        break;
    }
}

void ApriFinestraStampa(core::TF_NewEditorRTF &finestra, const DatiStampa &dati)
{
    const RichiestaStampaDocumento &r = *dati.richiesta;
    finestra.SetCodiceAzienda(r.azienda);
    if (dati.instradamento.tuttiCodici) {
        finestra.SetCodiceReparto(r.reparto);
        finestra.SetCodiceDipendente(r.dipendente);
        finestra.SetCodiceVisita(r.visita);
    }
    finestra.exec();
}

} // namespace vorkan::documents
