/*
 * Checks that Pulisci removes the criteria held by the filters. VerificaPulizia takes a filter
 * type and a callable that sets criteria, then looks at the SQL condition before, between and
 * after; the first test applies it to one filter type after another. Filters tested as plain
 * values are read back through their getters, and the sub-record and history conditions of visits
 * and employees have their own test. Conditions are judged here by whether they are empty and are
 * not run against a database.
 */
#include "core/filters/filtri.h"

#include <gtest/gtest.h>

#include <type_traits>

using namespace vorkan::core;

namespace {

// A new filter has no condition; the criteria imposta sets give one; Pulisci, called
// through the base for the TFiltroBase family, leaves none again.
template<typename F, typename Imposta> void VerificaPulizia(const char *nome, Imposta imposta)
{
    // The expectations below sit on the same lines for every instantiation, so the trace is what
    // tells which filter failed.
    SCOPED_TRACE(nome);
    F filtro;
    // A filter that began with a condition could also fail the last expectation; this one shows
    // that the cause is the starting state and not Pulisci.
    EXPECT_TRUE(CondizioneFiltro(filtro).isEmpty());
    imposta(filtro);
    // Keeps the test from passing for nothing: if the setters gave no condition, the check after
    // Pulisci would succeed even if Pulisci did no work.
    EXPECT_FALSE(CondizioneFiltro(filtro).isEmpty());
    // The choice is made at compile time and the other branch is discarded for that F, so filters
    // unrelated to TFiltroBase compile without the cast. Through the base reference a derived
    // clean-up runs only if it overrides a virtual Pulisci; one that merely hid the base's would
    // be skipped, and its criteria would show up below.
    if constexpr (std::is_base_of_v<TFiltroBase, F>)
        static_cast<TFiltroBase &>(filtro).Pulisci();
    else
        filtro.Pulisci();
    // On failure the leftover SQL is printed, which points to the criterion that survived. EXPECT
    // does not end the test, so the filters that follow are still checked.
    EXPECT_TRUE(CondizioneFiltro(filtro).isEmpty()) << CondizioneFiltro(filtro).sql().toStdString();
}

// A fixed day keeps the results independent of today's date. Given as both ends of a range, it
// makes a period that starts and ends on 10 May 2024.
const QDate Giorno(2024, 5, 10);

// A new filter type needs its own call here, with a setter value that really yields a condition.
// Where a callable sets several criteria, the middle check proves just that at least one of them
// reached the condition, while the final check needs them all gone.
TEST(Pulisci, OgniFiltroTornaSenzaCriteri)
{
    // The generic lambda receives the filter as its concrete type, so it can call setters that
    // TFiltroBase does not have to declare.
    VerificaPulizia<TFiltroAzienda>("TFiltroAzienda", [](auto &f) { f.SetCOM_LEG(u"ROMA"_qs); });
    VerificaPulizia<TFiltroAziendaStabilimento>("TFiltroAziendaStabilimento", [](auto &f) { f.SetDES_STA(u"S"_qs); });
    VerificaPulizia<TFiltroAziendaPersone>("TFiltroAziendaPersone", [](auto &f) { f.SetATTIVO(u"S"_qs); });
    VerificaPulizia<TFiltroAziendaPrezziario>("TFiltroAziendaPrezziario", [](auto &f) { f.SetTIPO(24); });
    // This filter and TFiltroVisita start with the current user's visibility, so they begin
    // without a condition only while that is Tutte, its initial value. A test that left a doctor's
    // visibility in force would make the first and last expectations fail for both.
    VerificaPulizia<TFiltroAziendaServizi>("TFiltroAziendaServizi", [](auto &f) {
        f.SetCodice(1);
        f.SetFIRMA(u"D%"_qs);
    });
    VerificaPulizia<TFiltroAziendaSopralluogo>("TFiltroAziendaSopralluogo", [](auto &f) { f.SetStatoFatturazione(2); });
    VerificaPulizia<TFiltroAziendaFatt>("TFiltroAziendaFatt", [](auto &f) { f.SetSTATO(1); });
    VerificaPulizia<TFiltroReferente>("TFiltroReferente", [](auto &f) { f.SetDescrizione(u"A"_qs); });
    VerificaPulizia<TFiltroReparto>("TFiltroReparto", [](auto &f) {
        f.SetCodice(1);
        f.SetListaCOD_STA({1});
    });
    VerificaPulizia<TFiltroRepMansioni>("TFiltroRepMansioni", [](auto &f) { f.SetCOD_MAN(1); });
    VerificaPulizia<TFiltroRepManPrgSrvSan>("TFiltroRepManPrgSrvSan", [](auto &f) { f.SetCOD_SCA(1); });
    VerificaPulizia<TFiltroRepManRis>("TFiltroRepManRis", [](auto &f) { f.SetCOD_RIS(1); });
    VerificaPulizia<TFiltroRepManVac>("TFiltroRepManVac", [](auto &f) { f.SetTIP_OBB(1); });

    VerificaPulizia<TFiltroDipendente>("TFiltroDipendente", [](auto &f) {
        f.SetDescrizione(u"A"_qs);
        f.SetSoloAttivi(true);
        f.SetNOM_DIP_DA(u"A"_qs);
    });
    VerificaPulizia<TFiltroDipendenteRischio>("TFiltroDipendenteRischio", [](auto &f) { f.SetCOD_RIS(1); });
    VerificaPulizia<TFiltroDipendentePSS>("TFiltroDipendentePSS", [](auto &f) { f.SetCOD_ESA(1); });
    VerificaPulizia<TFiltroDipendenteVaccinazione>("TFiltroDipendenteVaccinazione", [](auto &f) { f.SetCOD_VAC(1); });

    VerificaPulizia<TFiltroVisita>("TFiltroVisita", [](auto &f) {
        f.SetCodice(1);
        f.SetScadenzaDa(Giorno);
        f.SetScadenzaA(Giorno);
    });
    VerificaPulizia<TFiltroVisitaRischio>("TFiltroVisitaRischio", [](auto &f) {
        f.SetCOD_AZI(1);
        f.SetCOD_RIS(1);
    });
    VerificaPulizia<TFiltroVisitaProtezione>("TFiltroVisitaProtezione", [](auto &f) { f.SetCOD_PRO(1); });
    VerificaPulizia<TFiltroVisitaCancerogeni>("TFiltroVisitaCancerogeni", [](auto &f) { f.SetCOD_SOS(1); });
    VerificaPulizia<TFiltroVisitaAllergia>("TFiltroVisitaAllergia", [](auto &f) { f.SetCOD_ALL(1); });
    VerificaPulizia<TFiltroVisitaSostStup>("TFiltroVisitaSostStup", [](auto &f) { f.SetCOD_SOS(1); });
    VerificaPulizia<TFiltroVisitaPrgSrvSan>("TFiltroVisitaPrgSrvSan", [](auto &f) { f.SetCOD_SCA(1); });
    VerificaPulizia<TFiltroVisitaInfortunio>("TFiltroVisitaInfortunio", [](auto &f) { f.SetDAT_INF(Giorno); });
    VerificaPulizia<TFiltroVisitaMalattiaProfessionale>("TFiltroVisitaMalattiaProfessionale",
                                                        [](auto &f) { f.SetIDENT(u"I"_qs); });
    VerificaPulizia<TFiltroVisitaLavoroPrecedente>("TFiltroVisitaLavoroPrecedente",
                                                   [](auto &f) { f.SetPERIODO(u"P"_qs); });
    VerificaPulizia<TFiltroVisitaVaccinazione>("TFiltroVisitaVaccinazione", [](auto &f) {
        f.SetCOD_VIS(1);
        f.SetFATTUR(2);
    });
    VerificaPulizia<TFiltroVisitaNormopatologie>("TFiltroVisitaNormopatologie", [](auto &f) {
        f.SetCOD_REP(1);
        f.SetCOLON_IRR(true);
        f.SetPAR_ART_INF(3);
    });
    VerificaPulizia<TFiltro_Esiti_All_3B>("TFiltro_Esiti_All_3B", [](auto &f) { f.SetSoloPositivi(true); });

    VerificaPulizia<TFiltroTabelle>("TFiltroTabelle", [](auto &f) {
        f.SetCODICE(0);
        f.SetAUDIO(2);
    });
    VerificaPulizia<TFiltroComune>("TFiltroComune", [](auto &f) { f.SetInizioNome(u"R"_qs); });
    VerificaPulizia<TFiltroProvincia>("TFiltroProvincia", [](auto &f) { f.SetCodice(1); });
    VerificaPulizia<TFiltroNazione>("TFiltroNazione", [](auto &f) { f.SetCOD_BEL(u"Z"_qs); });
    VerificaPulizia<TFiltroCancerogeni>("TFiltroCancerogeni", [](auto &f) { f.SetDESCRIZ(u"B"_qs); });
    VerificaPulizia<TFiltroVaccinazioniScadenze>("TFiltroVaccinazioniScadenze", [](auto &f) { f.SetCOD_VAC(1); });
    VerificaPulizia<TFiltroMansioniVaccinazioni>("TFiltroMansioniVaccinazioni", [](auto &f) { f.SetTIP_OBB(1); });
    VerificaPulizia<TFiltroMansioniRischi>("TFiltroMansioniRischi", [](auto &f) { f.SetCOD_RIS(1); });
    VerificaPulizia<TFiltroMansioniEsamiScadenze>("TFiltroMansioniEsamiScadenze", [](auto &f) { f.SetCOD_SCA(1); });
    VerificaPulizia<TFiltroDefVisMul>("TFiltroDefVisMul", [](auto &f) { f.SetCOD_ESA(1); });
    VerificaPulizia<TFiltroDottori>("TFiltroDottori", [](auto &f) { f.SetNOM_DOT(u"D"_qs); });
    VerificaPulizia<TFiltroUtenti>("TFiltroUtenti", [](auto &f) { f.SetPSW_UTE(u"h"_qs); });
    VerificaPulizia<TFiltroLock>("TFiltroLock", [](auto &f) { f.SetDAT_LOCK(Giorno); });
    VerificaPulizia<TFiltroRubrica>("TFiltroRubrica", [](auto &f) { f.SetCOD_RUB(1); });
    VerificaPulizia<TFiltroAppunti>("TFiltroAppunti", [](auto &f) { f.SetCOD_NOT(1); });
    VerificaPulizia<TFiltroAppuntamenti>("TFiltroAppuntamenti", [](auto &f) { f.SetCOD_APP(1); });
    VerificaPulizia<TFiltroNoteGeneriche>("TFiltroNoteGeneriche", [](auto &f) { f.SetTIP_NOT(1); });
    VerificaPulizia<TFiltroEnti>("TFiltroEnti", [](auto &f) { f.SetTIP_ENT(2); });
    VerificaPulizia<TFiltroMalattieProfessionali>("TFiltroMalattieProfessionali",
                                                  [](auto &f) { f.SetDES_MAL(u"M"_qs); });
    VerificaPulizia<TFiltroAteco2007>("TFiltroAteco2007", [](auto &f) { f.SetDESCRIZ(u"D"_qs); });
    VerificaPulizia<TFiltroScadenze>("TFiltroScadenze", [](auto &f) {
        f.SetPeriodoDa(Giorno);
        f.SetPeriodoA(Giorno);
    });
    VerificaPulizia<TFiltroScadenzeDettaglio>("TFiltroScadenzeDettaglio", [](auto &f) { f.SetID(1); });
    VerificaPulizia<TFiltroScadenzeAttivita>("TFiltroScadenzeAttivita", [](auto &f) { f.SetTIP_ATT(3); });
    VerificaPulizia<TFiltroGiornale>("TFiltroGiornale", [](auto &f) {
        f.SetORA_OPE_DA(u"1"_qs);
        f.SetORA_OPE_A(u"2"_qs);
    });
}

TEST(Pulisci, FiltriDiRicercaInMemoria)
{
    TFiltroAziendaNrDip nrDip;
    nrDip.SetCOD_AZI(1);
    nrDip.SetANNO(2024);
    nrDip.SetCOD_STAB(3);
    static_cast<TFiltroBase &>(nrDip).Pulisci();
    // Before Pulisci the sum is 1 + 2024 + 3 = 2028; with the three values back at zero it is 0.
    EXPECT_EQ(nrDip.GetCOD_AZI() + nrDip.GetANNO() + nrDip.GetCOD_STAB(), 0);

    TFiltroDipStorico storico;
    storico.SetCodice(4);
    storico.SetCOD_DIP(1);
    storico.SetDAT_STO(Giorno);
    static_cast<TFiltroBase &>(storico).Pulisci();
    EXPECT_EQ(storico.GetCodice() + storico.GetCOD_DIP(), 0);
    // The cleared state of a date is the null QDate, so it is tested apart from the two codes,
    // whose sum falls from 5 to 0.
    EXPECT_TRUE(storico.GetDAT_STO().isNull());
}

TEST(Pulisci, SottoRecordDiVisitaEDipendente)
{
    // Left as constructed, so this check covers the starting state alone.
    TFiltroVisita visita;
    EXPECT_TRUE(CondizioneSottoRecordVisita(visita).isEmpty());
    TFiltroDipendente dipendente;
    // Gives Pulisci something to remove before the two employee conditions are built from the same
    // filter.
    dipendente.SetDataValidita(Giorno);
    dipendente.Pulisci();
    EXPECT_TRUE(CondizioneSottoRecordDipendente(dipendente).isEmpty());
    EXPECT_TRUE(CondizioneStoricoDipendente(dipendente).isEmpty());
}

} // namespace
