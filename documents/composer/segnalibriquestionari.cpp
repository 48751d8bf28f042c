/*
 * Writes two scored questionnaires as tick, score and class values. Each function lets the frame
 * add the common keys, decides once whether a stored row exists, and lets that flag blank out
 * everything that follows. Answers are kept as small integer codes, turned both into an "X" under
 * one key of a group and into the yes/no arguments of the scoring functions. The two
 * questionnaires number their answers differently: the first counts from 1, the second from 0.
 */
#include "documents/composer/segnalibriquestionari.h"

#include "core/base/listavalori.h"
#include "core/services/questionari.h"
#include "documents/composer/contestocomposizione.h"
#include "documents/composer/cornicesegnalibri.h"
#include "records/company/campi.h"
#include "records/employee_visit/visita.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_sonno_osas.h"

namespace vorkan::documents {

namespace {

// One key per answer code from 1, "X" on the stored one; all empty without a stored row.
void AggiungiRisposte(core::ListaValori &l, std::initializer_list<const char16_t *> chiavi, int codice, bool compilato)
{
    // Code 3 with four keys compares against 1, 2, 3 and 4 and ticks the third; a code outside the
    // range ticks none. The && skips the increment when compilato is false, which changes nothing
    // because no key can be ticked then.
    int valore = 1;
    for (const char16_t *chiave : chiavi)
        l.Aggiungi(QString::fromUtf16(chiave), compilato && codice == valore++ ? u"X"_qs : QString());
}

// Keeps a real score of 0, printed as "0", apart from a questionnaire without a stored row,
// printed as empty.
QString Numero(bool compilato, int valore) { return compilato ? QString::number(valore) : QString(); }

} // namespace

void PopolaSegnalibriMatriceWest(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriMatriceWest(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriMatriceWest(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                                 ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore);
    f.AggiungiDipendenteEsame(l);
    const records::TR_Vis_MatriceWest *west = visita.GetMatriceWest();
    // An object alone is not enough: one whose visit code is 0 counts as not stored.
    const bool c = west && west->GetCOD_VIS() != 0;
    // 0 stands for no answer in all six variables, since the codes tested below start at 1.
    const int risveglio = c ? west->GetMIN_RIS() : 0;
    const int sigarette = c ? west->GetSIG_GIO() : 0;
    const int piacere = c ? west->GetPIA_SME() : 0;
    const int interesse = c ? west->GetINT_SME() : 0;
    const int prova = c ? west->GetPRO_SME() : 0;
    const int seiMesi = c ? west->GetSME_NFU() : 0;
    // Each scoring function takes one flag per possible answer, so at most one of its flags is
    // true. Two answers make up the dependence score and the other four the motivation score.
    const int dipendenza = core::CalcolaPunteggioMWRisveglio(risveglio == 1, risveglio == 2, risveglio == 3)
        + core::CalcolaPunteggioMWSigarette(sigarette == 1, sigarette == 2, sigarette == 3);
    const int motivazione = core::CalcolaPunteggioMWInteresse(interesse == 1, interesse == 2, interesse == 3,
                                                              interesse == 4)
        + core::CalcolaPunteggioMWPiacere(piacere == 1, piacere == 2)
        + core::CalcolaPunteggioMWProvare(prova == 1, prova == 2, prova == 3, prova == 4)
        + core::CalcolaPunteggioMW6Mesi(seiMesi == 1, seiMesi == 2, seiMesi == 3, seiMesi == 4);
    // The position of a key is its answer code, so reordering a list would move the ticks without
    // any error. In the next call code 1 is "sigGio31" and code 4 is "sigGio10".
    AggiungiRisposte(l, {u"minRis5", u"minRis6_30", u"minRis31_60", u"minRis60"}, risveglio, c);
    AggiungiRisposte(l, {u"sigGio31", u"sigGio21_30", u"sigGio11_20", u"sigGio10"}, sigarette, c);
    l.Aggiungi(u"punteggioGradoDipendenza"_qs, Numero(c, dipendenza));
    // The class is asked for only with a stored row; otherwise the total of no answers would be
    // classed like a real result.
    l.Aggiungi(u"gradoDipendenza"_qs, c ? core::GetLivelloDipendenza(dipendenza) : QString());
    AggiungiRisposte(l, {u"piaSmeNo", u"piaSmeSi"}, piacere, c);
    AggiungiRisposte(l, {u"intSmePerNiente", u"intSmeUnPo", u"intSmeAbbastanza", u"intSmeMolto"}, interesse, c);
    AggiungiRisposte(l, {u"proSmeSicuramenteNo", u"proSmeForseSi", u"proSmeSi", u"proSmeSicuramenteSi"}, prova, c);
    AggiungiRisposte(l, {u"seiSmeSicuramenteNo", u"seiSmeForseSi", u"seiSmeSi", u"seiSmeSicuramenteSi"}, seiMesi, c);
    l.Aggiungi(u"punteggioMotivazioneSmettere"_qs, Numero(c, motivazione));
    l.Aggiungi(u"motivazioneSmettere"_qs, c ? core::GetLivelloMotivazione(motivazione) : QString());
}

void PopolaSegnalibriSonnoOsas(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &segnalibri)
{
    ContestoComposizione contesto(records::DatabaseDi(visita));
    PopolaSegnalibriSonnoOsas(visita, comuneDottore, segnalibri, contesto);
}

void PopolaSegnalibriSonnoOsas(records::TR_Visita &visita, bool comuneDottore, core::ListaValori &l,
                               ContestoComposizione &contesto)
{
    CorniceSegnalibri f(contesto, visita, comuneDottore);
    f.AggiungiDipendenteEsame(l);
    const records::TR_Vis_Sonno_Osas *osas = visita.GetSonnoOsas();
    const bool c = osas && osas->GetCOD_VIS() != 0;
    // Pairs each key prefix with the getter of its answer, in the order of the output. Prefix and
    // getter names don't always match, as with "pomSdr" and GetPOM_RIP, so this table is what ties
    // them together.
    const std::pair<const char16_t *, int (records::TR_Vis_Sonno_Osas::*)() const> situazioni[] = {
        {u"sedLeg", &records::TR_Vis_Sonno_Osas::GetSED_LEG}, {u"guaTv", &records::TR_Vis_Sonno_Osas::GetGUAR_TV},
        {u"sedIna", &records::TR_Vis_Sonno_Osas::GetSED_IPU}, {u"autPas", &records::TR_Vis_Sonno_Osas::GetAUT_PAS},
        {u"pomSdr", &records::TR_Vis_Sonno_Osas::GetPOM_RIP}, {u"sedPar", &records::TR_Vis_Sonno_Osas::GetSED_PAR},
        {u"sedPra", &records::TR_Vis_Sonno_Osas::GetSED_DPR}, {u"autTra", &records::TR_Vis_Sonno_Osas::GetAUT_TRA},
    };
    // The index is the answer code itself, from 0 to 3.
    const QString suffissi[] = {u"Mai"_qs, u"QP"_qs, u"MP"_qs, u"AP"_qs};
    int totale = 0;
    for (const auto &[prefisso, get] : situazioni) {
        // -1 marks a missing row because 0 is a real answer here ("Mai") and would be ticked.
        const int valore = c ? (osas->*get)() : -1;
        // All four keys are added for each situation, 32 in total. An answer of 2 to the first one
        // puts "X" under "sedLegMP" and leaves its other three empty.
        for (int i = 0; i < 4; ++i)
            l.Aggiungi(QString::fromUtf16(prefisso) + suffissi[i], valore == i ? u"X"_qs : QString());
        totale += core::CalcolaPunteggioSonnolenza(valore == 0, valore == 1, valore == 2, valore == 3);
    }
    l.Aggiungi(u"puntiTotali"_qs, Numero(c, totale));
    l.Aggiungi(u"risultato"_qs, c ? core::GetGiudizioSonnolenza(totale) : QString());
}

} // namespace vorkan::documents
