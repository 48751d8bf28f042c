// The medical visit's sections show and store the map rows of their own controls: each row has
// one part holding it, whatever the practice's layout moves; the objective exam of the setting
// is the one stored; the details and the further exams follow what the visit holds.

#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/mappecampivisita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/paginavisitamedicadroghe.h"
#include "forms/visit/pagine/sezionecampi.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace vorkan;
using namespace vorkan::forms;
using test::Controllo;
using test::kVisitaMedica;

namespace {

// Tests work on visits inserted through NuovaVisita, then compare the window's controls with the
// stored columns.
class CampiSezioniTest : public test::ProvaVisita
{
protected:
    // Done in the destructor so that the switches go off even when an ASSERT leaves a test early.
    ~CampiSezioniTest() override { test::SpegniInterruttori(); }
    // Fills the last placeholder with the visit's code. Callers first use the two-argument arg()
    // with a literal "%1": "SELECT %1 ... COD_VIS = %2" given INV_PRE and "%1" becomes "SELECT
    // INV_PRE ... COD_VIS = %1", ready for this call.
    QString Valore(const QString &sql, int codice) { return t.Scalare(sql.arg(codice)).toString(); }
    // A yes/no answer's code (1 yes, 2 no) as the tables store it.
    static QString SiNo(int codice) { return codice == 1 ? u"S"_qs : u"N"_qs; }
    // True only when the success text is the one message shown: an extra warning counts as a
    // failure too, and callers print the messages to tell which.
    bool Salva(TF_Visita &f)
    {
        // Messages from opening the window or from an earlier save would otherwise spoil the exact
        // comparison below.
        messaggi.Pulisci();
        Controllo<QToolButton>(f, u"PSB_SalvaVisita"_qs)->click();
        return messaggi.Testi() == QStringList{u"Salvataggio effettuato."_qs};
    }
};

// A row held by no part would be neither shown nor stored; one held by two would be written twice,
// the later part winning. Both show here as a count other than 1.
TEST_F(CampiSezioniTest, EachMedicalVisitRowHasOnePartHoldingItInEveryLayout)
{
    const struct {
        const char *caso;
        bool nuovoEsame, misureNellEsame, patologieSeconde, paginaFamiliare;
    } casi[] = {
        {"as designed", false, false, false, false},
        {"new objective exam with the measures", true, true, false, false},
        {"measures and current pathologies moved", false, true, true, false},
        {"family anamnesis on its own page", false, false, false, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // All three settings are written on each turn, false ones included, so a layout never
        // inherits a value from the case before it.
        test::Personalizzazioni()->SetNEW_ESA_OBB(c.nuovoEsame);
        test::Personalizzazioni()->SetAP_IN_ESO(c.misureNellEsame);
        test::Personalizzazioni()->SetAIVC_IN_APAF(c.patologieSeconde);
        // Cleared on each turn, so that reordering the cases cannot carry the family page's switch
        // into another layout.
        test::SpegniInterruttori();
        if (c.paginaFamiliare)
            Accendi({core::Interruttore::ClienteOttavioBrenzi});
        // The window is opened only after the settings and the switch are in place, so that it
        // comes up in the layout under test.
        auto v = Visita(NuovaVisita(kVisitaMedica));
        auto f = Apri(*v);
        const QList<SezioneCampi *> sezioni = f->findChildren<SezioneCampi *>();
        // The toxicology page also holds rows of the medical visit. It is asked through its own
        // list, next to the sections, and is named by its object name in the failure text.
        const auto *droghe = Controllo<PaginaVisitaMedicaDroghe>(*f, u"TS_VisMed_Droghe"_qs);
        int righe = 0;
        for (const CampoVisita &campo : CampiVisita()) {
            if (!GruppoDellaVisitaMedica(campo.gruppo))
                continue;
            ++righe;
            QStringList parti;
            for (const SezioneCampi *s : sezioni)
                if (s->Campi().Contiene(campo))
                    parti << QString::fromLatin1(s->metaObject()->className());
            if (droghe->CampiDellaVisitaMedica().Contiene(campo))
                parti << droghe->objectName();
            EXPECT_EQ(parti.size(), 1) << QString::fromUtf16(campo.controlli[0]).toStdString() << ": "
                                       << parti.join(u' ').toStdString();
        }
        // Guards the loop itself: if the group filter let nothing through, the checks above would
        // pass without testing a row.
        EXPECT_GT(righe, 100);
    }
}

// A strict field of a later section stops the storing before an earlier section writes.
TEST_F(CampiSezioniTest, AStrictFieldNamesItselfAndNoSectionWrites)
{
    auto v = Visita(NuovaVisita(kVisitaMedica));
    auto f = Apri(*v);
    // The expected weight is relative to the loaded one, so the typed value surely differs from
    // it.
    const int peso = v->GetPESO();
    Controllo<QLineEdit>(*f, u"MLE_Peso"_qs)->setText(QString::number(peso + 7));
    Controllo<QLineEdit>(*f, u"MLE_UnitaAlcoliche"_qs)->setText(u"tre"_qs);
    auto *pagina = Controllo<PaginaVisitaMedica>(*f, u"TS_VisitaMedica"_qs);
    // The page is called directly, without the save button, so that the returned text and the
    // record in memory can both be read. An empty text means that the page was stored.
    const QString errore = pagina->Memorizza(f->Liste(), *v, false);
    EXPECT_TRUE(errore.contains(u"\"Unità alcoliche\" contiene \"tre\""_qs)) << errore.toStdString();
    // The weight on the screen was valid and already changed, yet the record keeps the old one:
    // the fields are checked before any is written.
    EXPECT_EQ(v->GetPESO(), peso);
    Controllo<QLineEdit>(*f, u"MLE_UnitaAlcoliche"_qs)->setText(u"3"_qs);
    EXPECT_TRUE(pagina->Memorizza(f->Liste(), *v, false).isEmpty());
    // The weight was not typed again: the refused attempt left it in its field, and correcting the
    // other field is enough.
    EXPECT_EQ(v->GetPESO(), peso + 7);
}

TEST_F(CampiSezioniTest, TheObjectiveExamOfTheSettingIsTheOneStored)
{
    for (const bool nuovo : {false, true}) {
        SCOPED_TRACE(nuovo ? "new exam" : "classic exam");
        test::Personalizzazioni()->SetNEW_ESA_OBB(nuovo);
        const int codice = NuovaVisita(kVisitaMedica);
        t.Esegui(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, APP_CAR, INV_PRE, IPE_ART) "
                 u"VALUES (%1, 1, 'toni validi', 'S', 'S')"_qs.arg(codice));
        // Takes a column name and a literal "%1" that Valore later replaces with the visit's code.
        const QString sql = u"SELECT %1 FROM VIS_NORMOPATOLOGIE WHERE COD_VIS = %2"_qs;
        // Read back before the window opens, as the reference for whether the save touched the
        // column.
        const QString invariato = Valore(sql.arg(u"INV_PRE"_qs, u"%1"_qs), codice);
        const QString ipertensione = Valore(sql.arg(u"IPE_ART"_qs, u"%1"_qs), codice);
        auto v = Visita(codice);
        auto f = Apri(*v);
        auto *classico = Controllo<core::TML_Memo>(*f, u"MLM_Cardiovascolare"_qs);
        auto *nuovoMemo = Controllo<core::TML_Memo>(*f, u"MLM_CardiovascolareNew"_qs);
        // Only the setting's exam is shown; the periodic exams' boxes in both.
        EXPECT_EQ((nuovo ? nuovoMemo : classico)->toPlainText(), u"toni validi"_qs);
        EXPECT_TRUE((nuovo ? classico : nuovoMemo)->toPlainText().isEmpty());
        auto *casella = Controllo<QCheckBox>(*f, u"MLChB_InvariatoRispettoPrecedente"_qs);
        EXPECT_TRUE(casella->isChecked());
        // The stored 'S' is the same in both turns; with the new exam this box stays empty,
        // because its row belongs to the classic one.
        EXPECT_EQ(Controllo<QCheckBox>(*f, u"MLChB_Ipertensione_Arteriosa"_qs)->isChecked(), !nuovo);

        casella->setChecked(false);
        Controllo<QCheckBox>(*f, u"MLChB_Ipertensione_Arteriosa"_qs)->setChecked(false);
        // Both memos get a text, each a different one, so the value found in APP_CAR tells which
        // exam was stored.
        classico->setPlainText(u"soffio"_qs);
        nuovoMemo->setPlainText(u"ritmico"_qs);
        ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
        EXPECT_EQ(Valore(sql.arg(u"APP_CAR"_qs, u"%1"_qs), codice), nuovo ? u"ritmico"_qs : u"soffio"_qs);
        // The boxes are the classic exam's: the new one keeps them as stored.
        EXPECT_EQ(Valore(sql.arg(u"INV_PRE"_qs, u"%1"_qs), codice) == invariato, nuovo);
        // Both boxes were cleared above. With the classic exam the column must differ from its old
        // value; with the new one it must be equal, so the comparison's result has to match the
        // setting.
        EXPECT_EQ(Valore(sql.arg(u"IPE_ART"_qs, u"%1"_qs), codice) == ipertensione, nuovo);
        f.reset();
    }
}

TEST_F(CampiSezioniTest, TheDetailsShowAsTheStoredAnswersSayAndAHiddenOneKeepsItsText)
{
    // The answers are opposite within each case, so each time one detail is visible and the other
    // hidden. With {1, 2} the drug detail shows and the device detail does not.
    const struct {
        int usoDroghe, dispositivi;
    } casi[] = {{1, 2}, {2, 1}};
    for (const auto &c : casi) {
        SCOPED_TRACE(c.usoDroghe);
        const int codice = NuovaVisita(kVisitaMedica);
        t.Esegui(u"INSERT INTO VIS_ANAM_PER (COD_VIS, COD_AZI, USO_DRO, DET_DRO, DIS_ELE, DES_DIS) "
                 u"VALUES (%1, 1, '%2', 'cannabis', '%3', 'pacemaker')"_qs.arg(codice)
                     .arg(SiNo(c.usoDroghe), SiNo(c.dispositivi)));
        auto v = Visita(codice);
        auto f = Apri(*v);
        auto *droghe = Controllo<QLineEdit>(*f, u"MLE_DettDroghe"_qs);
        auto *dispositivi = Controllo<QLineEdit>(*f, u"MLE_DesDisEle"_qs);
        EXPECT_EQ(test::Visibile(droghe), c.usoDroghe == 1);
        EXPECT_EQ(test::Visibile(dispositivi), c.dispositivi == 1);
        // Both texts are loaded whatever the answer: hiding a detail does not empty it.
        EXPECT_EQ(droghe->text(), u"cannabis"_qs);
        EXPECT_EQ(dispositivi->text(), u"pacemaker"_qs);
        // The drug use stands on the toxicology visit's page and is stored with the anamnesis.
        test::Scegli(Controllo<core::TML_ComboBox>(*f, u"MLCB_UsoDroghe"_qs), c.usoDroghe == 1 ? 2 : 1);
        ASSERT_TRUE(Salva(*f)) << messaggi.Testi().join(u' ').toStdString();
        const QString sql = u"SELECT %1 FROM VIS_ANAM_PER WHERE COD_VIS = %2"_qs;
        // The answer was flipped before the save: a stored 'S' must now read 'N', and the reverse.
        EXPECT_EQ(Valore(sql.arg(u"USO_DRO"_qs, u"%1"_qs), codice), SiNo(c.usoDroghe == 1 ? 2 : 1));
        // In the first case this field was hidden during the save, and its text must still be
        // there.
        EXPECT_EQ(Valore(sql.arg(u"DES_DIS"_qs, u"%1"_qs), codice), u"pacemaker"_qs);
        f.reset();
    }
}

TEST_F(CampiSezioniTest, AVisitJustCreatedAsksNoFurtherExams)
{
    // The same row is stored in both turns, so only the last argument of Carica can account for
    // the blank fields.
    for (const bool appenaCreata : {false, true}) {
        SCOPED_TRACE(appenaCreata);
        const int codice = NuovaVisita(kVisitaMedica);
        t.Esegui(u"INSERT INTO VIS_ESA_INT (COD_VIS, COD_AZI, ESA_INT, DT_SCAD, ESEGUIT) "
                 u"VALUES (%1, 1, 'emocromo', '2024-06-30', 'S')"_qs.arg(codice));
        auto v = Visita(codice);
        // Built by hand because the test needs to choose that last argument itself.
        auto f = std::make_unique<TF_Visita>(nullptr, db());
        ASSERT_TRUE(f->Carica(*v, 3, false, appenaCreata).ok);
        EXPECT_EQ(Controllo<QPlainTextEdit>(*f, u"M_EsaIntRic"_qs)->toPlainText(),
                  appenaCreata ? QString() : u"emocromo"_qs);
        EXPECT_EQ(Controllo<QCheckBox>(*f, u"MLChB_EsaIntEseguiti"_qs)->isChecked(), !appenaCreata);
        // A default QDate is null, which here stands for an empty date field.
        EXPECT_EQ(Controllo<core::TML_DTEdit>(*f, u"MLDT_DataEsaIntScad"_qs)->LeggiData(),
                  appenaCreata ? QDate() : QDate(2024, 6, 30));
    }
}

} // namespace
