// The visit window's header as a frame of its own: what it shows of the visit, the signing
// doctor it stores, the items it finds missing and when it tells of a change.

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/pagine/intestazionevisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "shell/start/statoapplicazione.h"
#include "tests/support/controlli.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Controllo;

namespace {

// Opens signed medical visits and reads back the stored signature. The tests reach the header
// through the window that holds it, so they cover both sides of the exchange.
class IntestazioneVisitaTest : public test::ProvaVisita
{
protected:
    // The flag is global to the program. Resetting it here keeps it from reaching later tests,
    // even when an ASSERT ends a test early.
    ~IntestazioneVisitaTest() override { shell::StudioPiuDottori = false; }

    // A medical visit of 4 March 2025 signed by Dott. Rossi.
    std::unique_ptr<TF_Visita> ApriFirmata()
    {
        // The date literal in the update is month first, so '03/04/2025' is 4 March, as the first
        // test checks. The row is changed before Visita loads it, so the record already carries
        // the date and the signature.
        const int codice = NuovaVisita(test::kVisitaMedica);
        t.Esegui(u"UPDATE VISITE SET DAT_VIS = '03/04/2025', FIRMA = 'Dott. Rossi' WHERE COD_VIS = %1;"_qs.arg(codice));
        m_visita = Visita(codice);
        return Apri(*m_visita);
    }
    // Reads the table itself, so it shows what was saved and not what the window or the record
    // holds in memory.
    QString FirmaMemorizzata()
    {
        return test::Righe(t, u"SELECT FIRMA FROM VISITE WHERE COD_VIS = %1"_qs.arg(m_visita->GetCOD_VIS()));
    }

    // A member, so that it outlives the window, which is local to each test.
    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(IntestazioneVisitaTest, TheSigningDoctorIsShownAndStoredOnlyInAPracticeOfSeveralDoctors)
{
    for (const bool piuDottori : {true, false}) {
        SCOPED_TRACE(piuDottori ? "several doctors" : "one doctor");
        // Set before the window is opened, so the header is built and filled under this value.
        shell::StudioPiuDottori = piuDottori;
        auto f = ApriFirmata();
        IntestazioneVisita &h = f->Intestazione();
        EXPECT_EQ(h.DataVisita(), QDate(2025, 3, 4));
        EXPECT_EQ(Controllo<QLineEdit>(*f, u"E_Codice"_qs)->text(), QString::number(m_visita->GetCOD_VIS()));
        EXPECT_EQ(h.ConFirma(), piuDottori);
        EXPECT_EQ(h.Firma(), piuDottori ? u"Dott. Rossi"_qs : QString());

        // The label is changed in both cases. With one doctor the save must ignore it, and the
        // table keeps "Dott. Rossi".
        Controllo<QLabel>(*f, u"L_Firma"_qs)->setText(u"Dott.ssa Bianchi"_qs);
        const core::Esito e = f->SalvaVisita();
        ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
        EXPECT_EQ(FirmaMemorizzata(), piuDottori ? u"Dott.ssa Bianchi"_qs : u"Dott. Rossi"_qs);
    }
}

TEST_F(IntestazioneVisitaTest, AStoredVisitKeepsItsExamAndTheMissingItemsAreNamedInOrder)
{
    auto f = ApriFirmata();
    IntestazioneVisita &h = f->Intestazione();
    EXPECT_TRUE(test::Visibile(Controllo<QLineEdit>(*f, u"E_Codice"_qs)));
    EXPECT_FALSE(Controllo<core::TML_ComboBox>(*f, u"MLCB_Esame"_qs)->isEnabled());
    EXPECT_EQ(h.Esame(), u"VISITA MEDICA"_qs);
    EXPECT_EQ(h.MesiPeriodicita(1), 12);
    // A code that is not in the list gives 0 months and no error.
    EXPECT_EQ(h.MesiPeriodicita(99), 0);
    EXPECT_TRUE(h.Mancanti().isEmpty()) << h.Mancanti().join(u' ').toStdString();

    // An empty date and index -1 both mean that nothing has been entered.
    Controllo<core::TML_DTEdit>(*f, u"MLDTE_DataVis"_qs)->ImpostaData({});
    Controllo<core::TML_ComboBox>(*f, u"MLCB_Periodicita"_qs)->setCurrentIndex(-1);
    EXPECT_EQ(h.Mancanti(), (QStringList{u"Data Visita non impostata."_qs, u"Periodicità visita non impostata."_qs}));
    QString mancanti;
    EXPECT_FALSE(f->ControllaDati(mancanti));
    // Only the start is compared, because the window may add its own missing items after the
    // header's. Each item ends with a carriage return and a line feed.
    EXPECT_TRUE(mancanti.startsWith(u"Data Visita non impostata.\r\nPeriodicità visita non impostata.\r\n"_qs))
        << mancanti.toStdString();
}

TEST_F(IntestazioneVisitaTest, OnlyTheUsersChangesAreChanges)
{
    auto f = ApriFirmata();
    IntestazioneVisita &h = f->Intestazione();
    // Attached after the window has opened, so the filling done while opening is not counted.
    QSignalSpy modificata(&h, &IntestazioneVisita::Modificata);
    h.MostraVisita(*m_visita);
    h.ImpostaScadenzaForzata(QDate(2026, 1, 1));
    EXPECT_EQ(modificata.count(), 0);

    // A single letter, because typing should give one signal here and the count is exact.
    QTest::keyClicks(Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs), u"a"_qs);
    EXPECT_EQ(modificata.count(), 1);
    test::Scegli(Controllo<core::TML_ComboBox>(*f, u"MLCB_Periodicita"_qs), 1);
    EXPECT_EQ(modificata.count(), 2);
}

TEST_F(IntestazioneVisitaTest, ShowsItsFieldsTellingEachExitRuleBeforeTheNextFieldAndStoresThemBack)
{
    auto f = ApriFirmata();
    IntestazioneVisita &h = f->Intestazione();
    QStringList detti;
    // Each function reads the header while the signal is being sent, so the list records both the
    // order and what was already filled in at that moment.
    QObject::connect(&h, &IntestazioneVisita::EsameUscito, [&] { detti << u"esame "_qs + h.Esame(); });
    QObject::connect(&h, &IntestazioneVisita::TipoVisitaScelto, [&] { detti << u"tipo "_qs + h.MotivoVisita(); });
    QObject::connect(&h, &IntestazioneVisita::MotivoVisitaScelto, [&] { detti << u"motivo "_qs + h.MotivoVisita(); });
    // An extraordinary visit "su richiesta": its reason is found only once the type refilled the list.
    records::TR_Visita &v = f->Visita();
    v.SetTIP_VIS(3);
    v.SetTIP_PER(2);
    v.SetMOT_PER(u"turno"_qs);
    v.SetDAT_SCA_FORCED(QDate(2026, 6, 30));
    h.Mostra(f->Liste(), v);
    // When the type is told, the reason is still empty, hence "tipo " with nothing after it. Only
    // then is the reason set and told.
    EXPECT_EQ(detti, (QStringList{u"esame VISITA MEDICA"_qs, u"tipo "_qs, u"motivo su richiesta"_qs}));
    EXPECT_EQ(h.TipoVisita(), 3);
    EXPECT_EQ(Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs)->text(), u"turno"_qs);
    EXPECT_EQ(Controllo<core::TML_DTEdit>(*f, u"MLDT_DatScadForced"_qs)->LeggiData(), QDate(2026, 6, 30));

    // Back into a visit: the typed reason and due date; a code that is no number stops it whole.
    Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs)->setText(u"rientro"_qs);
    // An empty string means that all was stored.
    EXPECT_EQ(h.Memorizza(f->Liste(), v), QString());
    EXPECT_EQ(v.GetMOT_PER(), u"rientro"_qs);
    EXPECT_EQ(v.GetTIP_PER(), 2);
    EXPECT_EQ(v.GetDAT_SCA_FORCED(), QDate(2026, 6, 30));

    // "12a" is not a number, so the error names the field. The reason typed next must not reach
    // the visit, which keeps "rientro" from the earlier store.
    Controllo<QLineEdit>(*f, u"E_Codice"_qs)->setText(u"12a"_qs);
    Controllo<core::TML_Edit>(*f, u"MLE_AltroMotivoVisita"_qs)->setText(u"non scritto"_qs);
    const QString errore = h.Memorizza(f->Liste(), v);
    EXPECT_TRUE(errore.contains(u"\"Codice\""_qs)) << errore.toStdString();
    EXPECT_EQ(v.GetMOT_PER(), u"rientro"_qs);
}

} // namespace
