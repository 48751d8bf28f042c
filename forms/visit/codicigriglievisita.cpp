/*
 * Builds, from the visit's lists already in memory, the set of codes per code-table kind. Each
 * Aggiungi call pairs the getter that would look an entry up with the getter of its code: the
 * first is used only for its type, the second is called on each row. A grid that starts showing
 * another looked-up entry needs its own pair here.
 */
#include "forms/visit/codicigriglievisita.h"

#include "forms/visit/listevisita.h"

#include <type_traits>
#include <utility>

namespace vorkan::forms {

namespace {

// The kind of the entry a row's getter looks up.
template<auto Voce, class R> constexpr int TipoVoce()
{
    // The getter's return type, stripped of its pointer, supplies the constant Tipo. The
    // expression is never evaluated, so no entry is looked up.
    return std::remove_pointer_t<decltype((std::declval<R &>().*Voce)())>::Tipo;
}

// Each row's code under the kind of the entry its grid shows for it.
template<auto Voce, class L, class Codice> void Aggiungi(QHash<int, QSet<int>> &codici, const L &lista, Codice codice)
{
    using R = std::remove_cv_t<std::remove_pointer_t<decltype(lista.Elemento(0))>>;
    // Indexing creates the kind even for an empty list, and getters of the same kind share one
    // set. Codes aren't filtered: rows with 4, 4, 0 give 4 and 0.
    QSet<int> &delTipo = codici[TipoVoce<Voce, R>()];
    for (int i = 0; i < lista.Conta(); ++i)
        delTipo.insert((lista.Elemento(i)->*codice)());
}

} // namespace

QHash<int, QSet<int>> CodiciVociGriglie(const ListeVisita &l)
{
    using namespace records;
    QHash<int, QSet<int>> c;
    Aggiungi<&TR_Vis_Rischio::GetRischio>(c, l.Rischi(), &TR_Vis_Rischio::GetCOD_RIS);
    Aggiungi<&TR_Vis_Rischio::GetUnitaMisuraRischio>(c, l.Rischi(), &TR_Vis_Rischio::GetUMI_RIS);
    Aggiungi<&TR_Vis_Rischio::GetUnitaMisuraTempo>(c, l.Rischi(), &TR_Vis_Rischio::GetUMI_TEM);
    Aggiungi<&TR_Vis_Cancerogeni::GetUnitaMisuraRischio>(c, l.Cancerogeni(), &TR_Vis_Cancerogeni::GetUMI_RIS);
    Aggiungi<&TR_Vis_Cancerogeni::GetUnitaMisuraTempo>(c, l.Cancerogeni(), &TR_Vis_Cancerogeni::GetUMI_TEM);
    Aggiungi<&TR_Vis_Protezione::GetMezzoProtezione>(c, l.Protezioni(), &TR_Vis_Protezione::GetCOD_PRO);
    Aggiungi<&TR_Vis_Allergia::GetAllergia>(c, l.Allergie(), &TR_Vis_Allergia::GetCOD_ALL);
    Aggiungi<&TR_Vis_Sostanza_Stupefacente::GetStupefacente>(c, l.SostanzeStupefacenti(),
                                                             &TR_Vis_Sostanza_Stupefacente::GetCOD_SOS);
    Aggiungi<&TR_Vis_Vaccinazione::GetVaccinazione>(c, l.Vaccinazioni(), &TR_Vis_Vaccinazione::GetCOD_VAC);
    Aggiungi<&TR_Vis_Prg_Srv_San::GetEsame>(c, l.PrgSrvSan(), &TR_Vis_Prg_Srv_San::GetCOD_ESA);
    Aggiungi<&TR_Vis_Prg_Srv_San::GetScadenza>(c, l.PrgSrvSan(), &TR_Vis_Prg_Srv_San::GetCOD_SCA);
    Aggiungi<&TR_Vis_Esaus::GetEsame>(c, l.EsamiUrineSangue(), &TR_Vis_Esaus::GetCOD_ESAUS);
    return c;
}

} // namespace vorkan::forms
