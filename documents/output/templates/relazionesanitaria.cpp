#include "documents/output/templates/relazionesanitaria.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/documents/nomidocumenti.h"
#include "documents/output/templates/stampamodello.h"
#include "records/company/azienda.h"
#include "records/company/stabilimento.h"
#include "records/company/stampeopzioni_elenchi.h"

namespace vorkan::documents {

namespace {

PassiRelazioneSanitaria *g_passi = nullptr;

constexpr int kTipoRelazione = 45;

} // namespace

QList<int> StabilimentiAzienda(records::TR_Azienda &azienda)
{
    QList<int> codici;
    const records::TRL_Azi_Stabilimento *stabilimenti = azienda.GetStabilimenti();
    for (int i = 0; stabilimenti && i < stabilimenti->Conta(); ++i)
        codici.append(stabilimenti->Elemento(i)->GetCOD_STA());
    return codici;
}

void RegistraPassiRelazioneSanitaria(PassiRelazioneSanitaria *implementazione) { g_passi = implementazione; }

PassiRelazioneSanitaria *GetPassiRelazioneSanitaria() { return g_passi; }

void StampaRelazioneSanitariaGriglia(records::TR_Azienda *azienda, QString &destinazione)
{
    QString modello;
    if (!TrovaPrototipo(u"relazione_sanitaria"_qs, u"Non è stato trovato il prototipo per la Relazione Sanitaria : "_qs,
                        modello))
        return;
    if (!azienda) {
        core::Errore(u"L'azienda non è stata trovata in archivio."_qs);
        return;
    }
    if (!g_passi) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return;
    }
    const int codiceAzienda = azienda->GetCOD_AZI();
    DatiRelazioneSanitaria dati;
    dati.codiceAzienda = codiceAzienda;
    dati.modello = modello;
    dati.stabilimenti = g_passi->ApriOpzioni(codiceAzienda);
    records::TR_Stampe_Relazione_Opzioni opzioni(azienda->GetDatabase());
    const bool memorizzate = opzioni.Carica();
    if (memorizzate) {
        dati.anno = opzioni.GetAnnoRelazione();
        dati.daData = opzioni.GetDaDataRelazione();
        dati.aData = opzioni.GetADataRelazione();
    }
    if (destinazione.isEmpty()) {
        QString nome = core::GeneraNomeDocumento(kTipoRelazione, 0, {}, {}, {}, {}, {}, false, false);
        // A stored year of 0 reports the stored dates: no year in the name.
        if (nome == u"RELAZIONE SANITARIA"_qs && memorizzate && dati.anno != 0)
            nome += u" ANNO "_qs + QString::number(dati.anno);
        OpzioniSalvaDocumento o;
        if (!ChiediDocumentoAzienda(kTipoRelazione, codiceAzienda, nome, azienda->GetDatabase(), o))
            return;
        destinazione = o.percorso;
        dati.tipo = o.tipoFormatoDoc;
    }
    dati.destinazione = destinazione;
    const QList<int> tutti = StabilimentiAzienda(*azienda);
    if (dati.stabilimenti.isEmpty()) {
        // Cancelled options: the report covers every site.
        dati.tuttiStabilimenti = true;
        dati.stabilimenti = tutti;
    } else {
        dati.tuttiStabilimenti = dati.stabilimenti.size() == tutti.size();
    }
    core::GetAvanzamento().Apri(0, {});
    g_passi->Genera(dati);
    core::GetAvanzamento().Chiudi();
}

} // namespace vorkan::documents
