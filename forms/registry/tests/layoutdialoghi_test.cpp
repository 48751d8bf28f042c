/*
 * Builds seven registry dialogs with long descriptions and hands them to a shared layout check.
 * Each variant pairs a name with a function that creates and fills its dialog, so the windows are
 * made only when the check asks for them. The rows and the switch prepared in SetUp must exist
 * before that, because the dialogs load their lists from the archive.
 */
#include "core/base/interruttori.h"
#include "forms/registry/f_gestioneprotocollistandard.h"
#include "forms/registry/f_gestionerepartovaccinazione.h"
#include "forms/registry/f_prgsrvsan.h"
#include "forms/registry/f_protocollostandardsingolo.h"
#include "forms/registry/f_pssmultipla.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/f_visitarischi.h"
#include "tests/support/controllolayout.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/interruttoridiprova.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::VarianteFinestra;

namespace {

// The shared row dialogs and the standard protocols, every button shown, on lists with long
// descriptions.
class LayoutDialoghiRiga : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The predicate turns on this one switch and leaves the others off; it concerns the
        // permission to edit the code tables.
        test::AccendiInterruttori(
            [](core::Interruttore i) { return i == core::Interruttore::ModificaTabelleConsentita; });
        // Risk 901 and exam 902 are the codes the variants below select, so their long texts are
        // what the dialogs have to fit. Standard protocol 1 refers to exam 902; changing a code
        // here means changing it in varianti() too.
        t.Esegui(uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9001, 'RISCHI DIPENDENTE', 901, 'RUMORE - ESPOSIZIONE GIORNALIERA SUPERIORE AI VALORI INFERIORI DI AZIONE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'ESAMI', 902, 'ESAME AUDIOMETRICO TONALE LIMINARE CON OTOSCOPIA', 'S');
INSERT INTO PSS_STANDARD (CODICE, ESAME_1, SCADE_1) VALUES (1, 902, 0);
)SQL"_qs);
    }
    // The switches are set through free functions and not held by the fixture, so they are put
    // back for the tests that follow.
    void TearDown() override { test::SpegniInterruttori(); }

    // Turns a typed dialog into the QWidget pointer every variant returns, and records a failed
    // load as a test failure. EXPECT does not stop, so the dialog is still returned and its layout
    // is checked as well.
    template<class D> static std::shared_ptr<QWidget> caricato(std::shared_ptr<D> d, bool caricato)
    {
        EXPECT_TRUE(caricato);
        return d;
    }

    static QList<VarianteFinestra> varianti()
    {
        return {
            {u"F_VisitaRischi visita"_qs,
             [] {
                 auto d = std::make_shared<TF_VisitaRischi>(true, [] { return std::optional<QString>(); });
                 // Carica comes first: Mostra runs only if it succeeded, since the lists must be
                 // filled before code 901 can be selected.
                 const bool ok = d->Carica() && d->Mostra({901, 0, u"85"_qs, 0, 8, u"nota"_qs, true, false});
                 return caricato(d, ok);
             }},
            {u"F_PrgSrvSan"_qs,
             [] {
                 auto d = std::make_shared<TF_PrgSrvSan>(true);
                 return caricato(d, d->Carica() && d->Mostra({902, 0, 2}));
             }},
            {u"F_GestioneRepartoVaccinazione"_qs,
             [] {
                 auto d = std::make_shared<TF_GestioneRepartoVaccinazione>();
                 // Mostra gives no result to check here, so the pointer is converted directly
                 // instead of through caricato.
                 d->Mostra(10, 2);
                 return std::shared_ptr<QWidget>(d);
             }},
            {u"F_ProtocolloStandardSingolo"_qs,
             [] {
                 auto d = std::make_shared<TF_ProtocolloStandardSingolo>();
                 return caricato(d, d->Carica(nullptr));
             }},
            {u"F_GestioneProtocolliStandard"_qs,
             [] {
                 auto d = std::make_shared<TF_GestioneProtocolliStandard>(
                     TF_GestioneProtocolliStandard::Modo::Gestione);
                 return caricato(d, d->Carica());
             }},
            {u"F_DipendenteRischiMultipla"_qs,
             [] {
                 // The class is given its window name and title by the caller, so the variant
                 // passes the employee's ones.
                 auto d = std::make_shared<TF_RischiMultipla>(u"F_DipendenteRischiMultipla"_qs,
                                                              u"Rischi del dipendente"_qs);
                 return caricato(d, d->Carica({901}));
             }},
            {u"F_DipPSSMultipla"_qs,
             [] {
                 auto d = std::make_shared<TF_PSSMultipla>(u"F_DipPSSMultipla"_qs,
                                                           u"Programma Sorveglianza Sanitaria Dipendente"_qs);
                 // The pair is exam 902 with periodicity 0.
                 return caricato(d, d->Carica({{902, 0}}));
             }},
        };
    }
};

TEST_F(LayoutDialoghiRiga, Finestre)
{
    test::ControllaVarianti(varianti());
}

} // namespace
