/*
 * Writes the objective examination of a visit, starting with a line of body measurements and going
 * on with the findings of each body system. A fixed table drives the second part: each row pairs a
 * getter of the findings record with its labels and the flags by which variants leave it out. The
 * full list receives every system that is kept, the minimal list those with a finding. For some
 * visit types a variant replaces the systems with short standard sentences.
 */
#include "documents/composer/testiesameobiettivo.h"

#include "core/base/imc.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/formatinumeri.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/segnalibricomuni.h"
#include "documents/composer/testibase.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_normopatologie.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"

namespace vorkan::documents {

using records::TR_Vis_Normopatologia;

// The order of the rows is the printing order. The getters are stored as member pointers, so one
// loop can read every finding. The two closing flags are secondario, set for three systems, and
// vistaUdito, set for sight and hearing. The table is built on the first call and lives until the
// program ends, so the reference stays valid.
const std::array<ApparatoEsame, 11> &ApparatiEsame()
{
    static const std::array<ApparatoEsame, 11> apparati{{
        {&TR_Vis_Normopatologia::GetAPP_CAR, u"Apparato Cardio-Vascolare"_qs, u"APPARATO CARDIO-VASCOLARE : "_qs, false,
         false},
        {&TR_Vis_Normopatologia::GetAPP_RES, u"Apparato Respiratorio"_qs, u"APPARATO RESPIRATORIO : "_qs, false, false},
        {&TR_Vis_Normopatologia::GetAPP_OST, u"Apparato Osteo-Muscolare"_qs, u"APPARATO OSTEO-MUSCOLARE : "_qs, false,
         false},
        {&TR_Vis_Normopatologia::GetAPP_URO, u"Apparato Uro-Genitale"_qs, u"APPARATO URO-GENITALE : "_qs, true, false},
        {&TR_Vis_Normopatologia::GetAPP_VIS, u"Apparato Visivo"_qs, u"APPARATO VISIVO : "_qs, false, true},
        {&TR_Vis_Normopatologia::GetAPP_UDI, u"Apparato Uditivo"_qs, u"APPARATO UDITIVO : "_qs, false, true},
        {&TR_Vis_Normopatologia::GetAPP_NER, u"Sistema Nervoso"_qs, u"SISTEMA NERVOSO : "_qs, false, false},
        {&TR_Vis_Normopatologia::GetAPP_END, u"Sistema Endocrino"_qs, u"SISTEMA ENDOCRINO : "_qs, true, false},
        {&TR_Vis_Normopatologia::GetAPP_CUT, u"Cute e Annessi"_qs, u"CUTE E ANNESSI : "_qs, false, false},
        {&TR_Vis_Normopatologia::GetAPP_IPO, u"Organi Ipocondriaci"_qs, u"ORGANI IPOCONDRIACI : "_qs, true, false},
        {&TR_Vis_Normopatologia::GetALTRO, u"Altro"_qs, u"ALTRO : "_qs, false, false},
    }};
    return apparati;
}

// The unit is added in either case: 0 with " cm" gives "... cm", or just " cm" when the
// placeholders are off.
QString ValoreMisurato(int valore, const QString &unita)
{
    return (valore != 0 ? QString::number(valore) : ValoreOPuntini({})) + unita;
}

QString IndiceMassaCorporea(ContestoComposizione &contesto, MembriVisita &membri)
{
    const records::TR_Personalizzazioni *p = contesto.PersonalizzazioniAttuali();
    const int peso = membri.Visita().GetPESO();
    const int statura = membri.AnamPer().GetSTATURA();
    // The index divides by the square of the height, so a height of 0 must stop here. The empty
    // result tells the caller to leave out the label as well.
    if (!p || !p->GetGESTISCI_IMC() || peso == 0 || statura == 0)
        return {};
    return FormattaNumero(u"#0.00"_qs, core::CalcolaIMC(peso, statura));
}

QString TestoSuUnaRiga(const QString &testo, bool unaRiga)
{
    // The copy is needed because replace works in place and the parameter is const. Only the full
    // CR LF pair is turned into a blank; a lone line feed stays.
    return unaRiga ? QString(testo).replace(kACapoSegnalibro, u" "_qs) : testo;
}

void TestoValoriAntropometrici(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe)
{
    const records::TR_Visita &v = membri.Visita();
    QString riga = u"Altezza: "_qs + ValoreMisurato(membri.AnamPer().GetSTATURA(), u" cm"_qs) + u" Peso: "_qs
        + ValoreMisurato(v.GetPESO(), u" Kg"_qs) + u" Freq. cardiaca: "_qs
        + ValoreMisurato(v.GetFREQUENZA(), u" bpm"_qs) + u" Press. Min: "_qs
        + ValoreMisurato(v.GetPRESS_MIN(), u" mmHg"_qs) + u" Press. Max: "_qs
        + ValoreMisurato(v.GetPRESS_MAX(), u" mmHg"_qs);
    if (const QString imc = IndiceMassaCorporea(contesto, membri); !imc.isEmpty())
        riga += u" IMC: "_qs + imc;
    righe << riga;
}

void TestoEsameObiettivo(ContestoComposizione &contesto, MembriVisita &membri, bool unaRiga, QStringList &righe,
                         QStringList &righeMinimali)
{
    using core::Interruttore;
    QStringList antropometrici;
    TestoValoriAntropometrici(contesto, membri, antropometrici);
    // first() relies on TestoValoriAntropometrici having appended its one line, which it does even
    // when nothing was measured.
    righe << antropometrici.first() + kACapoSegnalibro;
    righeMinimali << antropometrici.first() + kACapoSegnalibro;

    records::TR_Visita &visita = membri.Visita();
    const TR_Vis_Normopatologia &n = membri.Normopatologia();
    // For these visit types the three flags are independent, so none or several sentences may
    // follow, and they go to the full list only. The return skips the body systems and the current
    // pathologies.
    if (contesto.Variante(Interruttore::VarianteControlloPeriodicoSintetico)
        && (visita.GetTIP_VIS() == 2 || visita.GetTIP_VIS() == 3)) {
        if (n.GetINV_PRE())
            righe << u"Invariato rispetto precedente"_qs;
        if (n.GetNUL_SEG())
            righe << u"Nulla da segnalare al controllo odierno"_qs;
        if (n.GetCTR_MEC())
            righe << u"Controlli pressori dal Medico curante"_qs;
        return;
    }
    const bool senzaSecondari = contesto.Variante(Interruttore::VarianteEsameObiettivoSenzaApparatiSecondari);
    const bool senzaVistaUdito = contesto.Variante(Interruttore::VarianteEsameObiettivoSenzaVistaUdito);
    for (const ApparatoEsame &a : ApparatiEsame()) {
        // A flag on the row counts only together with its variant. No row has both flags, so with
        // both variants on, five of the eleven systems drop out and six remain.
        if ((a.secondario && senzaSecondari) || (a.vistaUdito && senzaVistaUdito))
            continue;
        const QString testo = (n.*a.testo)();
        // For most systems an empty finding leaves the bare label in the full list; the row
        // recognised by its getter, GetALTRO, shows the placeholder instead. With unaRiga set, a
        // finding on two lines is joined by a blank.
        const QString suUnaRiga = a.etichetta + TestoSuUnaRiga(testo, unaRiga);
        // Other findings keep their line breaks in the full text.
        if (a.testo == &TR_Vis_Normopatologia::GetALTRO)
            righe << a.etichetta + (testo.isEmpty() ? ValoreOPuntini({}) : testo);
        else
            righe << suUnaRiga;
        // A finding made only of blanks or line breaks counts as none here, though the full list
        // still carries it. The minimal list takes the version that follows unaRiga, for the other
        // findings too.
        if (!testo.trimmed().isEmpty())
            righeMinimali << suUnaRiga;
    }
    // The current pathologies come from the visit itself, not from the findings record, and are
    // added to the full list alone.
    if (contesto.Variante(Interruttore::VarianteEsameObiettivoConPatologieAttuali))
        righe << QString() << u"PATOLOGIE ATTUALI : "_qs + ValoreOPuntini(visita.GetPAT_ATT());
}

} // namespace vorkan::documents
