#include "documents/output/templates/righefattura.h"

namespace vorkan::documents {

void ImpostaRigheFatturaModello(const DatiFattura &dati, TRichiestaDocWord &r)
{
    r.righeEsami.clear();
    for (const services::reports::GruppoEsameFattura &g : dati.visite.gruppi) {
        RigaFatturaModello riga;
        riga.testo = g.chiave;
        riga.aliquotaIva = g.iva;
        riga.prezzo = g.prezzo;
        riga.quantita = g.visite;
        r.righeEsami << riga;
    }
    r.righeSopralluoghi.clear();
    for (const services::reports::SopralluogoFattura &s : dati.sopralluoghi) {
        RigaFatturaModello riga;
        riga.testo = s.chiave;
        riga.aliquotaIva = s.iva;
        riga.prezzo = s.prezzo;
        riga.data = s.data;
        r.righeSopralluoghi << riga;
    }
    r.righeServizi.clear();
    for (const services::reports::ServizioFattura &s : dati.servizi) {
        RigaFatturaModello riga;
        riga.testo = s.chiave;
        riga.aliquotaIva = s.iva;
        riga.prezzo = s.prezzo;
        riga.data = s.data;
        riga.numero = s.quantita;
        riga.ore = s.ore;
        r.righeServizi << riga;
    }
    r.righeVaccinazioni.clear();
    for (const services::reports::TRecInfoVaccinazioniFattura &v : dati.vaccinazioni)
        r.righeVaccinazioni << v.dipendente;
    r.prezzoVaccinazione = dati.prezzoVaccinazione;
    r.aliquotaIvaVaccinazione = dati.ivaVaccinazione;
}

} // namespace vorkan::documents
