/*
 * Turns a stored page layout into the side menu's items. PosizioniLayoutVisitaMedica chooses the
 * layout and reads one position per key, CodiciPosizioniMenu inverts that into one code per
 * sub-page, and VociMenuVisitaMedica drops the codes a variant excludes and adds the captions. The
 * positions are the only thing passed between these steps, so the last two work without a
 * database.
 */
#include "forms/visit/menuvisitamedica.h"

#include "forms/visit/registro.h"
#include "records/company/stampeopzioni.h"

namespace vorkan::forms {

namespace {

// Two more than the 13 layout keys, so at least two sub-page indexes have no key and come out as
// -1.
constexpr int kSottopagineVisitaMedica = 15;

// The menu codes of the layout keys, in the keys' order (TR_Tabsheet_Visita_Medica::Chiavi).
constexpr int kCodiciChiaviMenu[] = {
    cmvDatiGenerali,          cmvRischiProtezioni,  cmvAnamnesiPersonale, cmvSostanzeStupefacenti,
    cmvEsameObiettivo,        cmvVaccinazioni,      cmvMalattieProfessionali, cmvAnamnesiLavorativa,
    cmvInfortuni,             cmvAnamnesiPatologicaFamiliare, cmvProgrammaSorveglianza, cmvAnamnesiFamiliare,
    cmvDiagnosiPrincipali,
};
// Catches a missing or extra key, not a swapped one: two codes in the wrong order still compile
// and put each page at the other's position.
static_assert(std::size(kCodiciChiaviMenu) == records::TR_Tabsheet_Visita_Medica::NumeroSezioni);

QString testoVoceMenu(int codice, const VariantiMenuVisitaMedica &v)
{
    switch (codice) {
    case cmvDatiGenerali: return u"Idoneità-Val.Conclus."_qs;
    case cmvRischiProtezioni: return u"Rischi protezioni"_qs;
    case cmvAnamnesiPersonale: return u"Anamnesi fisiologica"_qs;
    case cmvSostanzeStupefacenti: return u"Sost. Stupefacenti"_qs;
    case cmvEsameObiettivo: return u"Esame Obiettivo"_qs;
    case cmvVaccinazioni: return u"Vaccinazioni"_qs;
    case cmvMalattieProfessionali: return u"Malattie Professionali"_qs;
    case cmvAnamnesiLavorativa: return u"Anamnesi Lavorativa"_qs;
    case cmvInfortuni: return u"Infortuni Traumi"_qs;
    case cmvAnamnesiPatologicaFamiliare: return v.ottavioBrenzi ? u"Anam. Patologica"_qs : u"Anam. Pat. e Fam."_qs;
    case cmvProgrammaSorveglianza: return u"Prog. Sorv. Sanitaria"_qs;
    case cmvAnamnesiFamiliare: return u"Anamnesi Familiare"_qs;
    case cmvDiagnosiPrincipali: return v.periodica ? u"Diagnosi principale"_qs : u"Diagnosi Principali"_qs;
    case cmvIdoneitaAlcolDroghe: return u"Idoneità Alcol-Droghe"_qs;
    }
    return {};
}

// The family anamnesis has an item of its own only with ottavioBrenzi; otherwise the caption of
// cmvAnamnesiPatologicaFamiliare covers both.
bool voceEsclusa(int codice, const VariantiMenuVisitaMedica &v)
{
    if (v.pervina
        && (codice == cmvSostanzeStupefacenti || codice == cmvInfortuni || codice == cmvMalattieProfessionali
            || codice == cmvDiagnosiPrincipali))
        return true;
    return codice == cmvAnamnesiFamiliare && !v.ottavioBrenzi;
}

PosizioniMenuVisitaMedica posizioniPredefinite()
{
    PosizioniMenuVisitaMedica p{};
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = int(i) + 1;
    return p;
}

// The layout's positions; the defaults when it cannot be read.
PosizioniMenuVisitaMedica posizioniLette(records::TR_Tabsheet_Visita_Medica &layout, bool caricato)
{
    // A false caricato alone is not a failure: with no error text the layout is just not stored,
    // and its own positions are read below.
    if (!caricato && !layout.GetUltimoErrore().isEmpty()) {
        qCWarning(registroVisita).noquote() << "page layout" << layout.GetNome()
                                            << "not read, the default order is used:" << layout.GetUltimoErrore();
        return posizioniPredefinite();
    }
    PosizioniMenuVisitaMedica p{};
    for (size_t i = 0; i < p.size(); ++i)
        p[i] = layout.GetPosizione(int(i));
    return p;
}

} // namespace

PosizioniMenuVisitaMedica PosizioniLayoutVisitaMedica(int tipoVisita, bool &periodica, core::Database *db)
{
    records::TR_Tabsheet_Visita_Medica_Periodica layoutPeriodico(db);
    const bool periodicoMemorizzato = layoutPeriodico.Carica();
    // With type 2 and no stored periodic layout the bracket is true and the general layout is
    // taken; type 3 takes the periodic one even then, and posizioniLette deals with its absence.
    periodica = !(tipoVisita == 1 || (tipoVisita == 2 && !periodicoMemorizzato));
    if (periodica)
        return posizioniLette(layoutPeriodico, periodicoMemorizzato);
    records::TR_Tabsheet_Visita_Medica generale(db);
    const bool caricato = generale.Carica();
    return posizioniLette(generale, caricato);
}

QList<int> CodiciPosizioniMenu(const PosizioniMenuVisitaMedica &posizioni)
{
    QList<int> codici;
    for (int i = 0; i < kSottopagineVisitaMedica; ++i) {
        int codice = -1;
        // If keys 0 and 1 both hold position 3, index 2 takes key 0's code and the break leaves
        // key 1 out of the result.
        for (size_t k = 0; k < posizioni.size(); ++k)
            if (posizioni[k] == i + 1) {
                codice = kCodiciChiaviMenu[k];
                break;
            }
        // The -1 is appended too, so that an entry's place in the list stays the sub-page index.
        codici << codice;
    }
    return codici;
}

QList<VoceMenuVisitaMedica> VociMenuVisitaMedica(const PosizioniMenuVisitaMedica &posizioni,
                                                 const VariantiMenuVisitaMedica &varianti)
{
    QList<VoceMenuVisitaMedica> voci;
    // Skipped entries close the gap, so an item's place in the menu is not its sub-page index;
    // identify it by codice.
    for (const int codice : CodiciPosizioniMenu(posizioni))
        if (codice >= 0 && !voceEsclusa(codice, varianti))
            voci.append({codice, testoVoceMenu(codice, varianti)});
    // This page has no layout key and so no position, which is why it is added after the loop.
    if (varianti.santaLivora)
        voci.append({cmvIdoneitaAlcolDroghe, testoVoceMenu(cmvIdoneitaAlcolDroghe, varianti)});
    return voci;
}

} // namespace vorkan::forms
