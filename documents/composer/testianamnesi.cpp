/*
 * Turns the personal history stored with a visit into printable Italian text, as running lines, as
 * 32 separate texts or as one line of vital parameters. The line form fills two lists in one pass:
 * a full one, where a missing value shows as a placeholder, and a minimal one meant for items that
 * carry a value. Variant switches read from the composition context pick a short form that returns
 * early, or trim the standard form. Each entry point reads the same anamnesis record through
 * MembriVisita, and vaccinations, allergies and exposures are delegated to the shared history
 * writers.
 */
#include "documents/composer/testianamnesi.h"

#include "core/base/conversioni.h"
#include "core/base/imc.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "documents/composer/testistoria.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

using core::Interruttore;
using records::TR_Vis_Anam_Per;

// The full line (label + value or "...") and the minimal one (label + the bare value
// when there is one) of the item.
struct VociAnamnesi {
    // Both members are references to the caller's lists, so an instance must not outlive them and
    // every call appends to them directly.
    QStringList &righe;
    QStringList &minimali;
    // The placeholder is applied only here; M gets the raw value, because a value already turned
    // into "..." would no longer be empty and would slip into the minimal list.
    void L(const QString &etichetta, const QString &valore) { righe << etichetta + ValoreOPuntini(valore); }
    void M(const QString &etichetta, const QString &valore) { AggiungiVoceNonVuota(etichetta, valore, minimali); }
    void LM(const QString &etichetta, const QString &valore)
    {
        L(etichetta, valore);
        M(etichetta, valore);
    }
};

QString Numero(int valore) { return QString::number(valore); }

// Both callers handle USO_DRO 0 themselves before coming here, so this text is built only for a
// recorded answer. The detail follows after one blank, even when the description itself fell back
// to the placeholder.
QString UsoDroghe(const TR_Vis_Anam_Per &p)
{
    return ValoreOPuntini(core::GetDescrizioneTriStato(p.GetUSO_DRO()))
        + (p.GetDET_DRO().isEmpty() ? QString() : u' ' + p.GetDET_DRO());
}

// The separator follows every line, the last included, so two lines give two separators and an
// empty list gives an empty text.
QString TestoRighe(const QStringList &righe)
{
    QString testo;
    for (const QString &r : righe)
        testo += r + kACapoSegnalibro;
    return testo;
}

} // namespace

// Only a truly empty value is dropped: one made of blanks still adds its line.
void AggiungiVoceNonVuota(const QString &etichetta, const QString &valore, QStringList &righe)
{
    if (!valore.isEmpty())
        righe << etichetta + valore;
}

// Without a drug-use class but with FARMACI filled, the result is "... (text)", or " (text)" when
// the placeholders are switched off. With both missing only the placeholder, if any, remains.
QString ValoreUsoFarmaci(TR_Vis_Anam_Per &p)
{
    return ValoreOPuntini(DescrizioneVoce(p.GetUsoFarmaci()))
        + (p.GetFARMACI().isEmpty() ? QString() : u" ("_qs + ValoreOPuntini(p.GetFARMACI()) + u')');
}

// The label keeps this line from ever being empty, which is why the history writer adds it to the
// minimal list without a test.
QString RigaUsoFarmaci(TR_Vis_Anam_Per &p) { return u"Uso farmaci: "_qs + ValoreUsoFarmaci(p); }

// A visit without substances gives an empty list, and the caller tests for that before it asks for
// the last entry. A substance whose code has no table entry keeps its line, which then starts at "
// Pregresso ".
QStringList RigheSostanzeStupefacenti(MembriVisita &membri)
{
    QStringList righe;
    records::TRL_Vis_Sostanza_Stupefacente &sostanze = membri.SostanzeStupefacenti();
    for (int i = 0; i < sostanze.Conta(); ++i) {
        records::TR_Vis_Sostanza_Stupefacente &s = *sostanze.Elemento(i);
        righe << DescrizioneVoce(s.GetStupefacente()) + u" Pregresso "_qs + core::ConvertiBooleanoInSiNo(s.GetPREGRES())
                + u" in Atto "_qs + core::ConvertiBooleanoInSiNo(s.GetIN_ATTO());
    }
    return righe;
}

void TestoAnamnesiFisiologica(ContestoComposizione &c, MembriVisita &membri, records::TR_Dipendente *dipendente,
                              QStringList &righe, QStringList &righeMinimali, bool includiStoria)
{
    TR_Vis_Anam_Per &p = membri.AnamPer();
    VociAnamnesi l{righe, righeMinimali};
    // The null test has to come first, since the sex is read through the pointer; an unknown
    // employee is therefore handled like one with no women's items.
    const bool donna = dipendente && dipendente->GetSessoMF() == 2;
    const QString farmaci = RigaUsoFarmaci(p);
    const QString statura = Numero(p.GetSTATURA()) + u" cm"_qs;
    // A height of 0 counts as not measured and stays out of the minimal list, while the standard
    // form still prints "Statura: 0 cm" in the full one.
    const auto staturaMinima = [&] {
        if (p.GetSTATURA() > 0)
            righeMinimali << u"Statura: "_qs + statura;
    };
    // LM cannot serve here because the two lists use different labels: the full one has no blank
    // after the colon, the minimal one has it. The same holds for the blood donor and electrical
    // device items below.
    const auto gruppoRh = [&] {
        l.L(u"Gruppo sanguigno:"_qs, DescrizioneVoce(p.GetGruppoSanguigno()));
        l.M(u"Gruppo sanguigno: "_qs, DescrizioneVoce(p.GetGruppoSanguigno()));
        l.L(u"Rh:"_qs, DescrizioneVoce(p.GetRH()));
        l.M(u"Rh: "_qs, DescrizioneVoce(p.GetRH()));
    };

    // The three short forms are tested in this order and each returns, so when several variants
    // are on the first one wins, and includiStoria has no effect on them. In this form the height
    // reaches the minimal list alone, and drinker and smoker the full list alone.
    if (c.Variante(Interruttore::VarianteAnamnesiFisiologicaEssenziale)) {
        l.LM(u"Attività fisica: "_qs, DescrizioneVoce(p.GetAttivitaFisica()));
        l.L(u"Bevitore: "_qs, DescrizioneVoce(p.GetBevitore()));
        l.L(u"Fumatore: "_qs, DescrizioneVoce(p.GetFumatore()));
        l.LM(u"Condizioni generali: "_qs, DescrizioneVoce(p.GetCondizioniGenerali()));
        staturaMinima();
        gruppoRh();
        righeMinimali << farmaci;
        righe << farmaci;
        TestoVaccinazioni(c, membri, righe, righeMinimali, true);
        TestoContemporaneaEsposizione(membri, righe, righeMinimali, true);
        return;
    }
    // The shortest form: general state and drug use go to both lists, smoker and drinker only to
    // the full one.
    if (c.Variante(Interruttore::VarianteAnamnesiFisiologicaMinima)) {
        l.LM(u"Condizioni generali: "_qs, DescrizioneVoce(p.GetCondizioniGenerali()));
        l.L(u"Fumatore: "_qs, DescrizioneVoce(p.GetFumatore()));
        l.L(u"Bevitore: "_qs, DescrizioneVoce(p.GetBevitore()));
        righeMinimali << farmaci;
        righe << farmaci;
        return;
    }
    // Here the minimal list can only grow through TestoAllergie; drinker, smoker, drug use,
    // disability and pregnancies are written to the full list alone.
    if (c.Variante(Interruttore::VarianteAnamnesiFisiologicaConAllergie)) {
        TestoAllergie(membri, p, righe, righeMinimali, true);
        l.L(u"Bevitore: "_qs, DescrizioneVoce(p.GetBevitore()));
        l.L(u"Fumatore: "_qs, DescrizioneVoce(p.GetFumatore()));
        righe << farmaci;
        TestoInvalidita(membri, righe);
        if (donna)
            l.L(u"Gravidanze: "_qs, DescrizioneVoce(p.GetGravidanza()));
        return;
    }

    // Unlike the forms above, these two switches do not replace the standard form but leave items
    // out of it, and they can be on together.
    const bool sintetica = c.Variante(Interruttore::VarianteAnamnesiFisiologicaSintetica);
    const bool senzaFigli = c.Variante(Interruttore::VarianteAnamnesiSenzaFigliESostanze);
    if (!sintetica)
        l.LM(u"Parto: "_qs, DescrizioneVoce(p.GetParto()));
    l.LM(u"Sviluppo Psicofisico: "_qs, DescrizioneVoce(p.GetSviluppoPsicofisico()));
    l.LM(u"Attività fisica: "_qs, DescrizioneVoce(p.GetAttivitaFisica()));
    l.LM(u"Dieta: "_qs, DescrizioneVoce(p.GetMangiatore()));
    l.LM(u"Digestione: "_qs, DescrizioneVoce(p.GetDigestione()));
    l.LM(u"Consuma caffè: "_qs, DescrizioneVoce(p.GetCaffe()));
    // The description is kept apart because the lists split it differently. With 2 units the full
    // list gets one line ending in " - Unità alcoliche: 2", the minimal one gets two lines; with 0
    // units the full line still ends in 0 and the minimal list has no units line.
    const QString bevitore = DescrizioneVoce(p.GetBevitore());
    righe << u"Bevitore: "_qs + ValoreOPuntini(bevitore) + u" - Unità alcoliche: "_qs + Numero(p.GetUNI_ALC());
    l.M(u"Bevitore: "_qs, bevitore);
    if (p.GetUNI_ALC() > 0)
        righeMinimali << u"Unità alcoliche: "_qs + Numero(p.GetUNI_ALC());
    l.LM(u"Fumatore: "_qs, DescrizioneVoce(p.GetFumatore()));
    // 0 means nothing to report and leaves no line in either list; the separate texts print
    // kNessunaSostanza for the same value.
    if (p.GetUSO_DRO() != 0)
        l.LM(u"Uso droghe: "_qs, UsoDroghe(p));
    l.LM(u"Alvo: "_qs, DescrizioneVoce(p.GetAlvoRegolare()));
    l.LM(u"Diuresi: "_qs, DescrizioneVoce(p.GetDiuresi()));
    if (!sintetica)
        l.LM(u"Sonno: "_qs, DescrizioneVoce(p.GetSonno()));
    l.LM(u"Condizioni generali: "_qs, DescrizioneVoce(p.GetCondizioniGenerali()));
    l.LM(u"Struttura scheletrica: "_qs, DescrizioneVoce(p.GetStrutturaScheletrica()));
    righe << u"Statura: "_qs + statura;
    staturaMinima();
    if (!sintetica) {
        gruppoRh();
        const QString avis = core::GetDescrizioneTriStato(p.GetAVIS());
        l.L(u"Donatore Avis:"_qs, avis);
        l.M(u"Donatore Avis: "_qs, avis);
    }
    righeMinimali << farmaci;
    righe << farmaci;
    // Only the value 1 opens this item. If its description is empty, the full list shows the
    // placeholder and the minimal list nothing.
    if (p.GetDIS_ELE() == 1) {
        l.L(u"Dispositivi elettrici attivi:"_qs, p.GetDES_DIS());
        l.M(u"Dispositivi elettrici attivi: "_qs, p.GetDES_DIS());
    }
    if (donna) {
        if (!sintetica)
            l.LM(u"Menarca: "_qs, DescrizioneVoce(p.GetMenarca()));
        l.LM(u"Menopausa: "_qs, DescrizioneVoce(p.GetMenopausa()));
        l.LM(u"Aborti spontanei: "_qs, DescrizioneVoce(p.GetAbortiSpontanei()));
        l.LM(u"Aborti volontari: "_qs, DescrizioneVoce(p.GetAbortiVolontari()));
        if (!sintetica)
            l.LM(u"Mestruazioni: "_qs, DescrizioneVoce(p.GetMestruazioni()));
        l.LM(u"Gravidanze: "_qs, DescrizioneVoce(p.GetGravidanza()));
        if (!sintetica)
            l.LM(u"Uso contraccettivi: "_qs, DescrizioneVoce(p.GetUsoContraccettivi()));
        // A count always has digits, so the emptiness test of M could not filter it; the
        // comparison with zero does that job. For 0 the full list gets "Parti a termine: 0" and
        // the minimal list nothing.
        const auto parti = [&](const QString &etichetta, int numero) {
            righe << etichetta + Numero(numero);
            if (numero > 0)
                righeMinimali << etichetta + Numero(numero);
        };
        parti(u"Parti a termine: "_qs, p.GetPAR_TER());
        parti(u"Parti pretermine: "_qs, p.GetPAR_PRE());
        // This count goes through LM as digits, which are never empty, so a 0 is written to both
        // lists.
        if (!senzaFigli)
            l.LM(u"Figli viventi: "_qs, Numero(p.GetFIG_VIV()));
    }
    // The empty line sets the substances apart from the items above; they are written to the full
    // list only.
    righe << QString();
    const QStringList sostanze = RigheSostanzeStupefacenti(membri);
    righe << sostanze;
    if (!senzaFigli)
        righe << u"Sostanze Stupefacenti: "_qs + (sostanze.isEmpty() ? kNessunaSostanza : sostanze.last());
    // Either the caller's argument or the variant is enough to append the three history sections,
    // and they must come last to stay below the substances.
    if (includiStoria || c.Variante(Interruttore::VarianteAnamnesiFisiologicaConStoria)) {
        TestoVaccinazioni(c, membri, righe, righeMinimali, true);
        TestoAllergie(membri, p, righe, righeMinimali, true);
        TestoContemporaneaEsposizione(membri, righe, righeMinimali, true);
    }
}

// Callers can tell the texts apart only by their position, so adding, removing or moving an entry
// means changing the readers and the order given in the header too. Too few initialisers would
// still compile and leave empty texts at the end.
std::array<QString, 32> TestiAnamnesiPersonale(ContestoComposizione &c, MembriVisita &membri)
{
    TR_Vis_Anam_Per &p = membri.AnamPer();
    const auto v = [](const QString &testo) { return ValoreOPuntini(testo); };
    // The history writers need a second list for their minimal lines; scarto takes those of all
    // three calls and is dropped.
    QStringList vaccinazioni, allergie, esposizione, scarto;
    TestoVaccinazioni(c, membri, vaccinazioni, scarto, false);
    TestoAllergie(membri, p, allergie, scarto, false);
    TestoContemporaneaEsposizione(membri, esposizione, scarto, false);
    // From menarche onward the texts bypass v, so a missing description stays empty whatever the
    // placeholder setting says, and the counts print 0 as a digit. These entries do not depend on
    // the employee's sex, which is not known here.
    return {
        v(DescrizioneVoce(p.GetParto())),
        v(DescrizioneVoce(p.GetSviluppoPsicofisico())),
        v(DescrizioneVoce(p.GetAttivitaFisica())),
        v(DescrizioneVoce(p.GetMangiatore())),
        v(DescrizioneVoce(p.GetDigestione())),
        v(DescrizioneVoce(p.GetCaffe())),
        v(DescrizioneVoce(p.GetBevitore())) + u" - Unità alcoliche: "_qs + Numero(p.GetUNI_ALC()),
        v(DescrizioneVoce(p.GetFumatore())),
        v(DescrizioneVoce(p.GetAlvoRegolare())),
        v(DescrizioneVoce(p.GetDiuresi())),
        v(DescrizioneVoce(p.GetSonno())),
        v(DescrizioneVoce(p.GetCondizioniGenerali())),
        v(DescrizioneVoce(p.GetStrutturaScheletrica())),
        Numero(p.GetSTATURA()) + u" cm"_qs,
        v(DescrizioneVoce(p.GetGruppoSanguigno())),
        v(DescrizioneVoce(p.GetRH())),
        v(core::GetDescrizioneTriStato(p.GetAVIS())),
        ValoreUsoFarmaci(p),
        p.GetUSO_DRO() == 0 ? kNessunaSostanza : UsoDroghe(p),
        TestoRighe(vaccinazioni),
        TestoRighe(allergie),
        TestoRighe(esposizione),
        DescrizioneVoce(p.GetMenarca()),
        DescrizioneVoce(p.GetMenopausa()),
        Numero(p.GetABORT_S()),
        Numero(p.GetABORT_V()),
        DescrizioneVoce(p.GetMestruazioni()),
        DescrizioneVoce(p.GetGravidanza()),
        DescrizioneVoce(p.GetUsoContraccettivi()),
        Numero(p.GetPAR_TER()),
        Numero(p.GetPAR_PRE()),
        Numero(p.GetFIG_VIV()),
    };
}

// Values are printed as stored, so an unmeasured one shows as 0 rather than as a placeholder, and
// the index is printed without asking the practice setting that IndiceMassaCorporea consults. For
// 70 kg and 175 cm it is 70 / (1.75 * 1.75) = 22.857, shown as 22,86. The minimum pressure comes
// before the maximum.
QString TestoParametriVitali(MembriVisita &membri)
{
    records::TR_Visita &v = membri.Visita();
    const int statura = membri.AnamPer().GetSTATURA();
    return u"Altezza cm. "_qs + Numero(statura) + u" - Peso Kg. "_qs + Numero(v.GetPESO()) + u" - BMI "_qs
        + FormattaNumero(u"#0.00"_qs, core::CalcolaIMC(v.GetPESO(), statura)) + u" - PA "_qs + Numero(v.GetPRESS_MIN())
        + u'/' + Numero(v.GetPRESS_MAX()) + u" - Freq."_qs + Numero(v.GetFREQUENZA());
}

} // namespace vorkan::documents
