// "Dati generali Visita" as a page of its own: what it shows of the visit, what it stores back,
// what the instruments read and write through it, and when it tells of a change.

#include "core/ui/ml_controlli.h"
#include "forms/visit/pagine/paginadativisita.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/employee_visit/moduliesame.h"
#include "tests/support/controlli.h"

#include <QLineEdit>
#include <QSignalSpy>

using namespace vorkan;
using namespace vorkan::forms;
using vorkan::test::Controllo;

namespace {

// The record of the open visit stays in m_visita, a member of the fixture, because Apri passes it
// to the window by reference and the window is a local of each test: the record has to outlive it.
class DatiGeneraliTest : public test::ProvaVisita
{
protected:
    // The entries must exist before a window is opened, since the tests expect the visit's codes
    // as texts: COD_MAN 2 reads CARRELLISTA, COD_MA1 1 reads SALDATORE and COD_RIS 2 reads
    // Alterato.
    DatiGeneraliTest()
    {
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9601, 'MANSIONI', 1, "
                 u"'SALDATORE', 'S');\n"
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9602, 'MANSIONI', 2, "
                 u"'CARRELLISTA', 'S');\n"
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9603, 'RISULTATI', 1, "
                 u"'Nella norma', 'S');\n"
                 u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9604, 'RISULTATI', 2, "
                 u"'Alterato', 'S');\n"_qs);
    }
    // A visit of the exam with its general data stored.
    std::unique_ptr<TF_Visita> ApriConDati(int esame)
    {
        const int codice = NuovaVisita(esame);
        // COD_MA2 is left out on purpose of this row, so the tests also see a secondary job that
        // is not set. The update comes before the record is read, otherwise the window would open
        // on the values of a bare visit.
        t.Esegui(u"UPDATE VISITE SET COD_MAN = 2, COD_MA1 = 1, COD_RIS = 2, VAL_RIS = 'da rivedere', "
                 u"NOTE = 'prima riga', APE_CHI = 'A', DES_MAC = 'referto atteso' WHERE COD_VIS = %1;"_qs.arg(codice));
        m_visita = Visita(codice);
        return Apri(*m_visita);
    }
    // Reads the row from the database and not from the record in memory, so a value counts only
    // once a save has written it. It needs m_visita to be set.
    QString Memorizzati()
    {
        return test::Righe(t, u"SELECT COD_MAN, COD_MA1, COD_MA2, COD_RIS, VAL_RIS, NOTE, APE_CHI FROM VISITE "
                              u"WHERE COD_VIS = %1"_qs.arg(m_visita->GetCOD_VIS()));
    }

    std::unique_ptr<records::TR_Visita> m_visita;
};

TEST_F(DatiGeneraliTest, ShowsTheVisitAndStoresWhatTheInstrumentsWrite)
{
    auto f = ApriConDati(test::kVisitaMedica);
    PaginaDatiVisita &p = f->DatiGenerali();
    EXPECT_EQ(p.Mansione(), u"CARRELLISTA"_qs);
    EXPECT_EQ(p.MansioniSecondarie(), (QStringList{u"SALDATORE"_qs, QString()}));
    // The main job comes first, then the two secondary ones; a job that is not set gives 0 here
    // and an empty text in MansioniSecondarie.
    EXPECT_EQ(p.CodiciMansioni(), (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(p.Risultato(), u"Alterato"_qs);
    EXPECT_EQ(p.ValoreRisultati(), u"da rivedere"_qs);
    EXPECT_EQ(p.Note(), u"prima riga"_qs);
    // An open visit asks why.
    EXPECT_TRUE(Controllo<core::TML_RadioButton>(*f, u"RB_StatoVisitaAperta"_qs)->isChecked());
    EXPECT_TRUE(Controllo<core::TML_Edit>(*f, u"MLE_MotivoApertaChiusa"_qs)->isEnabled());

    // The result is found whatever its letter case. An unknown text returns false and leaves the
    // previous choice in place, which the check after it proves.
    EXPECT_TRUE(p.ScegliRisultato(u"NELLA NORMA"_qs));
    EXPECT_FALSE(p.ScegliRisultato(u"Sconosciuto"_qs));
    EXPECT_EQ(p.Risultato(), u"Nella norma"_qs);
    p.ImpostaValoreRisultati(u"normale"_qs);
    p.AggiungiNote(u"referto dello strumento"_qs);
    EXPECT_EQ(p.Note(), u"prima riga\nreferto dello strumento"_qs);
    const core::Esito e = f->SalvaVisita();
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    // The result went from 2 to 1 through ScegliRisultato, the added note stands on a line of its
    // own, and the job that is not set is stored as 0.
    EXPECT_EQ(Memorizzati(), u"2,1,0,1,normale,prima riga\nreferto dello strumento,A"_qs);
}

TEST_F(DatiGeneraliTest, AResultListTheExamHidesShowsAndKeepsTheStoredResult)
{
    // Audiometry has a result of its own: the common list is hidden, its stored entry stays.
    auto f = ApriConDati(108);
    PaginaDatiVisita &p = f->DatiGenerali();
    EXPECT_FALSE(test::Visibile(Controllo<core::TML_ComboBox>(*f, u"MLCB_Risultato"_qs)));
    // Hidden or not, the list must hold the stored entry, because the save below has to write the
    // same code 2 back.
    EXPECT_EQ(p.Risultato(), u"Alterato"_qs);
    p.AggiungiNote(u"audiometria"_qs);
    const core::Esito e = f->SalvaVisita();
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    EXPECT_EQ(Memorizzati(), u"2,1,0,2,da rivedere,prima riga\naudiometria,A"_qs);
}

// The spy is attached after Apri, so what happens during the first loading is not counted. Mostra
// then fills the same controls again and must stay silent.
TEST_F(DatiGeneraliTest, OnlyTheUsersChangesAreChanges)
{
    auto f = ApriConDati(test::kVisitaMedica);
    PaginaDatiVisita &p = f->DatiGenerali();
    QSignalSpy modificata(&p, &PaginaDatiVisita::Modificata);
    p.Mostra(f->Liste(), *m_visita);
    EXPECT_EQ(modificata.count(), 0);
    QTest::keyClicks(Controllo<core::TML_Edit>(*f, u"MLE_ValoreRisultati"_qs), u"x"_qs);
    // One typed character may be told more than once, so the test asks for at least one signal and
    // not for an exact number.
    EXPECT_GE(modificata.count(), 1);
}

TEST_F(DatiGeneraliTest, TheSecondLevelOutcomesAreShownAndStoredByThePage)
{
    // The exam gets both flags before the visit is created and opened, so that the window loads
    // the outcomes' record and the page has something to show.
    t.Esegui(u"UPDATE TABELLE SET ALL3B_TEST_DROGHE = 'S', ALL3B_TEST_ALCOL = 'S' WHERE TABELLA = 'ESAMI' AND "
             u"CODICE = %1;"_qs.arg(test::kVisitaMedica));
    const int codice = NuovaVisita(test::kVisitaMedica);
    t.Esegui(u"INSERT INTO VIS_ESITI_A3B (COD_VIS, COD_AZI, DRO_LABORAT, ALC_MAN_NID) VALUES (%1, 1, 'Lab Nord', "
             u"'guida')"_qs.arg(codice));
    m_visita = Visita(codice);
    auto f = Apri(*m_visita);
    EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_DroLab"_qs)->text(), u"Lab Nord"_qs);
    EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_AlcNonIdoMan"_qs)->text(), u"guida"_qs);

    // The page alone, from its module's record and back into it.
    core::TMyRecord &esiti = *f->Liste().Modulo(records::ModuloEsame::EsitiAll3b);
    (void)esiti.ImpostaValoreColonna(u"DRO_LABORAT"_qs, u"Lab Sud"_qs);
    // The value was changed in the module's record alone, so seeing "Lab Sud" proves that the page
    // reads that record and not the table.
    f->DatiGenerali().MostraEsiti(f->Liste(), f->Visita());
    EXPECT_EQ(Controllo<QLineEdit>(*f, u"MLE_DroLab"_qs)->text(), u"Lab Sud"_qs);
    Controllo<QLineEdit>(*f, u"MLE_AlcNonIdoMan"_qs)->setText(u"quota"_qs);
    // An empty text means that nothing went wrong. The edit's text is now in the record, which the
    // next line reads.
    EXPECT_EQ(f->DatiGenerali().MemorizzaEsiti(f->Liste(), f->Visita()), QString());
    EXPECT_EQ(esiti.ValoreColonna(u"ALC_MAN_NID"_qs).toString(), u"quota"_qs);

    // Through the window's save.
    Controllo<QLineEdit>(*f, u"MLE_DroLab"_qs)->setText(u"Lab Est"_qs);
    const core::Esito e = f->SalvaVisita();
    ASSERT_TRUE(e.ok) << e.messaggio.toStdString();
    // "quota" reached the record through MemorizzaEsiti and "Lab Est" is still only in the edit:
    // one save has to bring both to the table.
    EXPECT_EQ(test::Righe(t, u"SELECT DRO_LABORAT, ALC_MAN_NID FROM VIS_ESITI_A3B WHERE COD_VIS = %1"_qs.arg(codice)),
              u"Lab Est,quota"_qs);
}

} // namespace
