/*
 * Turns the health history of one visit into plain-text lines. Small functions format a single
 * record or list, and the section functions fetch the records from MembriVisita, apply the
 * variants of ContestoComposizione and append the result to the caller's lists. The full list says
 * so when a section has no entries, whereas the minimal list skips vaccinations and allergies
 * altogether when there are none. TestoRaccordoAnamnestico strings the sections together in their
 * printed order and needs only the full list.
 */
#include "documents/composer/testistoria.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/codes/tipitabella.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/membrivisita.h"
#include "documents/composer/testibase.h"
#include "documents/composer/visitaconfronto.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

namespace vorkan::documents {

namespace {

// The empty line sets the heading off from what precedes it, and is written even when the list is
// still empty.
void TitoloRighe(QStringList &righe, const QString &titolo) { righe << QString() << titolo; }

// More than 180 days before the visit.
bool RemotaDi(const QDate &data, const QDate &dataVisita) { return core::CalcolaGiorniTraDate(data, dataVisita) > 180; }

} // namespace

QString TestoNessunaVaccinazione(ContestoComposizione &contesto)
{
    return contesto.Variante(core::Interruttore::VarianteVaccinazioniInfantili)
        ? u"Vaccinazioni infantili."_qs
        : u"Nessuna vaccinazione dichiarata."_qs;
}

QString RigaVaccinazione(records::TR_Vis_Vaccinazione &v)
{
    QString quando;
    // The exact date wins over PER_VAC, which is used as it was entered and only when there is no
    // date.
    if (!core::IsDataZero(v.GetDAT_VAC()))
        quando = DataDocumento(v.GetDAT_VAC());
    else
        quando = v.GetPER_VAC();
    // Trimmed before the test, so notes made only of blanks do not leave an empty pair of
    // parentheses.
    const QString note = v.GetNOT_VAC().trimmed();
    return quando + u" - "_qs + DescrizioneVoce(v.GetVaccinazione())
        + (note.isEmpty() ? QString() : u" ("_qs + note + u')');
}

// An allergen "Polline" with notes "primavera" followed by "Lattice" without notes gives "Polline
// (primavera), Lattice".
QString AllergeniVisita(records::TRL_Vis_Allergie &allergie)
{
    QStringList voci;
    for (int i = 0; i < allergie.Conta(); ++i) {
        records::TR_Vis_Allergia &a = *allergie.Elemento(i);
        QString voce = DescrizioneVoce(a.GetAllergia());
        if (!a.GetNOT_ALL().isEmpty())
            voce += u" ("_qs + a.GetNOT_ALL() + u')';
        voci << voce;
    }
    return voci.join(u", "_qs);
}

// Only the value 1 counts as set. Each word carries its own leading blank on top of the separator,
// so two flags give " ASMOGENE,  DERMATOLOGICHE" with two blanks after the comma. The result is
// empty when no flag is set, which TestoAllergie relies on.
QString FlagAllergie(const records::TR_Vis_Anam_Per &p)
{
    QStringList parole;
    if (p.GetASMIGE() == 1)
        parole << u" ASMOGENE"_qs;
    if (p.GetRINOC() == 1)
        parole << u" RINOCONGIUNTIVITI"_qs;
    if (p.GetDERMA() == 1)
        parole << u" DERMATOLOGICHE"_qs;
    return parole.join(u", "_qs);
}

// "estate" with the year 2019 gives "estate 2019", and the year alone gives "2019" without a
// leading blank.
QString PeriodoInfortunio(const records::TR_Vis_Infortunio &i)
{
    if (i.GetPER_INF().isEmpty() && i.GetANN_INF() == 0)
        return {};
    return i.GetPER_INF() + (i.GetPER_INF().isEmpty() ? QString() : u" "_qs) + QString::number(i.GetANN_INF());
}

QString DescrizioneInfortunio(const records::TR_Vis_Infortunio &i)
{
    // Kind 0 means that none was recorded, so the description stands without parentheses.
    if (i.GetTIP_INF() == 0)
        return i.GetDES_INF();
    return i.GetDES_INF() + u" ("_qs + core::GetDescrizioneTipoInfortunio(i.GetTIP_INF()) + u')';
}

// The two lists part ways when there is no vaccination: righe gets its heading and the sentence
// that says so, righeMinimali gets nothing.
void TestoVaccinazioni(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe,
                       QStringList &righeMinimali, bool conTitolo)
{
    if (conTitolo)
        TitoloRighe(righe, kTitoloVaccinazioni);
    records::TRL_Vis_Vaccinazione &vaccinazioni = membri.Vaccinazioni();
    if (vaccinazioni.Conta() == 0) {
        righe << TestoNessunaVaccinazione(contesto);
        return;
    }
    // conTitolo governs only the full list; the minimal one gets its heading whenever there are
    // entries to put under it.
    TitoloRighe(righeMinimali, kTitoloVaccinazioni);
    for (int i = 0; i < vaccinazioni.Conta(); ++i) {
        const QString riga = RigaVaccinazione(*vaccinazioni.Elemento(i));
        righe << riga;
        righeMinimali << riga;
    }
}

// The flags only complete recorded allergens: without an allergy record the method returns before
// it reads them.
void TestoAllergie(MembriVisita &membri, const records::TR_Vis_Anam_Per &anamnesi, QStringList &righe,
                   QStringList &righeMinimali, bool conTitolo)
{
    if (conTitolo)
        TitoloRighe(righe, kTitoloAllergie);
    records::TRL_Vis_Allergie &allergie = membri.Allergie();
    if (allergie.Conta() == 0) {
        righe << kNessunAllergia;
        return;
    }
    TitoloRighe(righeMinimali, kTitoloAllergie);
    // All allergens share one line, with the flags at its end between asterisks: "Polline" with
    // the first flag set gives "Polline ***  ASMOGENE ***".
    QString riga = AllergeniVisita(allergie);
    if (const QString flag = FlagAllergie(anamnesi); !flag.isEmpty())
        riga += u" *** "_qs + flag + u" ***"_qs;
    righe << riga;
    righeMinimali << riga;
}

// Filters the accidents by period and writes one line for each that passes. The sentence for no
// accidents therefore has two ways in: an empty list, or a list of which nothing passes the
// filter.
void TestoInfortuni(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe, int periodo,
                    bool conTitolo)
{
    if (conTitolo)
        TitoloRighe(righe, kTitoloInfortuni);
    records::TRL_Vis_Infortunio &infortuni = membri.Infortuni();
    if (infortuni.Conta() == 0) {
        righe << kNessunInfortunio;
        return;
    }
    const QDate dataVisita = membri.Visita().GetDAT_VIS();
    // This variant widens the remote list to every accident but leaves the test for the recent
    // list as it is.
    const bool tuttiRemoti = contesto.Variante(core::Interruttore::VarianteAnamnesiRemotaCompleta);
    // Remembers whether a line was written; without it a list filtered down to nothing would leave
    // a bare heading.
    bool aggiunte = false;
    for (int n = 0; n < infortuni.Conta(); ++n) {
        const records::TR_Vis_Infortunio &i = *infortuni.Elemento(n);
        const bool datata = !core::IsDataZero(i.GetDAT_INF());
        const int anno = i.GetANN_INF();
        bool scelta = true;
        // The date and the year are alternative tests, and either is enough. For a visit on
        // 10/03/2024, an accident dated 01/09/2023 lies 191 days back and is remote; one known
        // only by its year is remote with 2023 and recent with 2024. A periodo other than 1 or 2
        // filters nothing.
        if (periodo == 1)
            scelta = (datata && RemotaDi(i.GetDAT_INF(), dataVisita)) || (anno != 0 && anno < dataVisita.year())
                || tuttiRemoti;
        else if (periodo == 2)
            scelta = (datata && !RemotaDi(i.GetDAT_INF(), dataVisita)) || (anno != 0 && anno == dataVisita.year());
        if (!scelta)
            continue;
        // PeriodoInfortunio is the fallback for accidents without a date, so the year is not
        // repeated beside a full date.
        const QString quando = datata ? u"Data: "_qs + DataDocumento(i.GetDAT_INF()) : PeriodoInfortunio(i);
        righe << quando + u" - "_qs + DescrizioneInfortunio(i);
        aggiunte = true;
    }
    if (!aggiunte)
        righe << kNessunInfortunio;
}

// Follows the scheme of TestoInfortuni, but the date alone decides because no year is consulted
// here.
void TestoMalattieProfessionali(ContestoComposizione &contesto, MembriVisita &membri, QStringList &righe, int periodo,
                                bool conTitolo)
{
    if (conTitolo)
        TitoloRighe(righe, kTitoloMalattieProfessionali);
    records::TRL_Vis_Mal_Pro &malattie = membri.MalattieProfessionali();
    if (malattie.Conta() == 0) {
        righe << kNessunaMalattiaProfessionale;
        return;
    }
    const QDate dataVisita = membri.Visita().GetDAT_VIS();
    const bool tuttiRemoti = contesto.Variante(core::Interruttore::VarianteAnamnesiRemotaCompleta);
    const bool riconoscimento = contesto.Variante(core::Interruttore::VarianteMalattieProfessionaliConRiconoscimento);
    bool aggiunte = false;
    for (int n = 0; n < malattie.Conta(); ++n) {
        const records::TR_Vis_Mal_Pro &m = *malattie.Elemento(n);
        // The zero date lies long before any visit: a disease without a date is remote.
        const bool remota = RemotaDi(core::IsDataZero(m.GetDAT_MAL()) ? core::DataZero() : m.GetDAT_MAL(), dataVisita);
        // The variant acts only on the remote list. With it, a disease dated 30 days before the
        // visit appears under periodo 1 as well as under periodo 2; without it, only under 2.
        if ((periodo == 1 && !(remota || tuttiRemoti)) || (periodo == 2 && remota))
            continue;
        QString riga = u"Data: "_qs + DataDocumento(m.GetDAT_MAL()) + u" - "_qs + m.GetDES_MAL() + u" ("_qs
            + m.GetIDENT() + u')';
        // With RIC_INA at 0 neither the recognition nor the points are written, even if PUN_INV
        // holds a number.
        if (riconoscimento && m.GetRIC_INA() != 0)
            riga += u" Riconosciuta Inail: "_qs + core::GetDescrizioneTriStato(m.GetRIC_INA())
                + u" Punti invalidità: "_qs + QString::number(m.GetPUN_INV());
        righe << riga;
        aggiunte = true;
    }
    if (!aggiunte)
        righe << kNessunaMalattiaProfessionale;
}

// Reads a single record rather than a list, so there is no case for an empty section.
void TestoInvalidita(MembriVisita &membri, QStringList &righe)
{
    const records::TR_Vis_Invalidita &v = membri.Invalidita();
    TitoloRighe(righe, kTitoloInvalidita);
    righe << u"Inv. Inail : "_qs + QString::number(v.GetINAIL()) + u" Inv. Civ.  : "_qs + QString::number(v.GetCIVILE())
            + u" Inv. Mil.  : "_qs + QString::number(v.GetMILITA()) + u" Inv. Inps  : "_qs
            + QString::number(v.GetINPS()) + u" Inv. Ass. Priv.: "_qs + QString::number(v.GetASS_PRI());
}

// Here conTitolo governs both lists, and the yes or no goes to both, so the minimal list also
// records a "no".
void TestoContemporaneaEsposizione(MembriVisita &membri, QStringList &righe, QStringList &righeMinimali, bool conTitolo)
{
    if (conTitolo) {
        TitoloRighe(righe, kTitoloContemporaneaEsposizione);
        TitoloRighe(righeMinimali, kTitoloContemporaneaEsposizione);
    }
    const records::TR_Visita &visita = membri.Visita();
    const QString siNo = core::ConvertiBooleanoInSiNo(visita.GetCON_ESP());
    righe << siNo;
    righeMinimali << siNo;
    if (!visita.GetCON_ESP())
        return;
    // The full list gets a line for the notes even when they are empty, the minimal list only when
    // they are filled.
    righe << QString() << ValoreOPuntini(visita.GetNOT_COE());
    if (!visita.GetNOT_COE().isEmpty())
        righeMinimali << visita.GetNOT_COE();
}

// Two variants thin out the text. VarianteRaccordoRidotto removes the notes and the allergies;
// VarianteRaccordoSenzaStoria removes vaccinations, invalidity and concurrent exposure. Accidents
// and occupational diseases are written under either.
void TestoRaccordoAnamnestico(ContestoComposizione &contesto, MembriVisita &membri, bool stampaAbitudini,
                              QStringList &righe)
{
    using core::Interruttore;
    records::TR_Visita &visita = membri.Visita();
    TestoAnamnesiIntercorrente(visita, righe);
    if (!contesto.Variante(Interruttore::VarianteRaccordoRidotto))
        righe << QString() << u"NOTE: "_qs + ValoreOPuntini(visita.GetNOTE());
    records::TR_Vis_Anam_Per &p = membri.AnamPer();
    if (stampaAbitudini) {
        righe << QString();
        QString bevitore = u"Bevitore: "_qs + ValoreOPuntini(DescrizioneVoce(p.GetBevitore()));
        if (!contesto.Variante(Interruttore::VarianteAnamnesiSenzaUnitaAlcoliche))
            bevitore += u" Unità alcoliche: "_qs + QString::number(p.GetUNI_ALC());
        righe << bevitore << u"Fumatore: "_qs + ValoreOPuntini(DescrizioneVoce(p.GetFumatore()))
              << u"Uso Farmaci: "_qs + ValoreOPuntini(DescrizioneVoce(p.GetUsoFarmaci()));
        // Unlike the three lines above, the names of the drugs and the electrical devices get a
        // line only when there is something to state.
        if (!p.GetFARMACI().isEmpty())
            righe << u"Farmaci: "_qs + ValoreOPuntini(p.GetFARMACI());
        if (p.GetDIS_ELE() == 1)
            righe << u"Dispositivi elettrici attivi: "_qs + ValoreOPuntini(p.GetDES_DIS());
    }
    // Takes the minimal lines that the section functions insist on writing; it is dropped at the
    // end.
    QStringList scarto;
    const bool senzaStoria = contesto.Variante(Interruttore::VarianteRaccordoSenzaStoria);
    if (!senzaStoria)
        TestoVaccinazioni(contesto, membri, righe, scarto, true);
    if (!contesto.Variante(Interruttore::VarianteRaccordoRidotto))
        TestoAllergie(membri, p, righe, scarto, true);
    // Period 0 turns the filter off, so recent and remote accidents stand together here.
    TestoInfortuni(contesto, membri, righe, 0, true);
    TestoMalattieProfessionali(contesto, membri, righe, 0, true);
    if (!senzaStoria) {
        TestoInvalidita(membri, righe);
        TestoContemporaneaEsposizione(membri, righe, scarto, true);
    }
}

void TestoAnamnesiIntercorrente(records::TR_Visita &visita, QStringList &righe)
{
    righe << ValoreOPuntini(visita.GetANA_INT()) << QString()
          << u"PATOLOGIE ATTUALI : "_qs + ValoreOPuntini(visita.GetPAT_ATT());
}

// Roles are compared by description, not by code: two codes with the same description count as no
// change, while a difference in letter case counts as one.
QString TestoVariazioneMansione(records::TR_Visita &visita)
{
    // The visit of comparison is owned here and released on return, so only strings taken from it
    // may leave the method.
    const std::unique_ptr<records::TR_Visita> precedente = VisitaDiConfronto(visita);
    if (!precedente)
        return {};
    const QString mansione = DescrizioneVoce(precedente->GetMansione());
    if (mansione == DescrizioneVoce(visita.GetMansione()))
        return u"No"_qs;
    return u"Sì, la precente mansione era : "_qs + mansione;
}

} // namespace vorkan::documents
