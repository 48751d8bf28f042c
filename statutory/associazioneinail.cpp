/*
 * Links an INAIL production unit to a company and site in two stages. First come up to five
 * company lookups, stopping at the first that loads any row; then the sites of the loaded
 * companies are walked and their towns compared with the unit's address text. The result is filled
 * in steps, so metodo can be set while the site fields keep their defaults. A true return means
 * the reads went well, not that a site was found.
 */
#include "statutory/associazioneinail.h"

#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/stabilimento.h"

#include <QSet>

namespace vorkan::statutory {

namespace {

// An empty part is in nothing, as the address tests want.
bool Contiene(const QString &testo, const QString &parte) { return !parte.isEmpty() && testo.contains(parte); }

enum class Criterio { Nome, CodiceFiscale, PartitaIva };

struct Tentativo {
    Criterio criterio;
    QString valore;
    const char16_t *metodo;
};

} // namespace

bool AssociaUnitaProduttiva(const inail::TXMLUnitaProduttiva &unita, AssociazioneUnitaInail &associazione,
                            QString &errore, core::Database *db)
{
    associazione = {};
    const QString codiceFiscale = unita.GetCodiceFiscale();
    const QString partitaIva = unita.GetPartitaIVA();
    // In the order tried. Each label names the practice's field first and the INAIL value second:
    // "CF Vrk. - P.IVA Inail" looks for the unit's VAT number among the fiscal codes.
    const Tentativo tentativi[] = {
        {Criterio::Nome, unita.GetDescrizioneAzienda(), u"Ragione Sociale"},
        {Criterio::CodiceFiscale, codiceFiscale, u"CF Vrk. - CF Inail"},
        {Criterio::CodiceFiscale, partitaIva, u"CF Vrk. - P.IVA Inail"},
        {Criterio::PartitaIva, partitaIva, u"P.IVA Vrk. - P.IVA Inail"},
        {Criterio::PartitaIva, codiceFiscale, u"P.IVA Vrk. - CF Inail"},
    };
    records::TRL_Azienda aziende(db);
    bool trovate = false;
    for (const Tentativo &t : tentativi) {
        if (t.valore.isEmpty())
            continue;
        core::TFiltroAzienda filtro;
        if (t.criterio == Criterio::Nome)
            filtro.SetDescrizione(t.valore);
        else if (t.criterio == Criterio::CodiceFiscale)
            filtro.SetCOD_FIS(t.valore);
        else
            filtro.SetPAR_IVA(t.valore);
        if (aziende.Carica(filtro, false)) {
            associazione.metodo = QString::fromUtf16(t.metodo);
            trovate = true;
            break;
        }
        // A false from Carica can also mean that nothing matched, so the error text tells a failed
        // read from an empty result, which goes on to the next attempt.
        if (!aziende.GetUltimoErrore().isEmpty()) {
            errore = aziende.GetUltimoErrore();
            return false;
        }
    }
    if (!trovate)
        return true;

    const QString indirizzo = unita.GetIndirizzoUnitaProduttiva();
    for (int a = 0; a < aziende.Conta(); ++a) {
        records::TR_Azienda *azienda = aziende.Elemento(a);
        records::TRL_Azi_Stabilimento *siti = azienda->GetStabilimenti();
        if (!siti->GetUltimoErrore().isEmpty()) {
            errore = siti->GetUltimoErrore();
            return false;
        }
        QSet<QString> comuni;
        // One repeated town, compared in capitals, sets this for the whole company: with sites in
        // Rimini, RIMINI and Cesena, the Cesena site needs its street too.
        bool comuniRipetuti = false;
        for (int s = 0; s < siti->Conta(); ++s) {
            const QString comune = siti->Elemento(s)->GetCOM_STA().toUpper();
            comuniRipetuti = comuniRipetuti || comuni.contains(comune);
            comuni.insert(comune);
        }
        for (int s = 0; s < siti->Conta(); ++s) {
            records::TR_Azi_Stabilimento *sito = siti->Elemento(s);
            const QString comune = sito->GetCOM_STA();
            // An empty part is in nothing, so a site without a town or a unit without an address
            // matches nothing.
            if (!Contiene(indirizzo, comune) && !Contiene(comune, indirizzo))
                continue;
            if (comuniRipetuti && !Contiene(indirizzo, sito->GetIND_STA().toUpper()))
                continue;
            associazione.azienda = azienda->GetCOD_AZI();
            associazione.stabilimento = sito->GetCOD_STA();
            associazione.descrizioneStabilimento = sito->GetDescrizioneCompleta();
            return true;
        }
    }
    return true;
}

} // namespace vorkan::statutory
