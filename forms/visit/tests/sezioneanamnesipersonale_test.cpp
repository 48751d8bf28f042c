// "Anamnesi personale" as a section of its own: each list takes the entries of its own
// code-table kind and its own column of the practice's defaults.

#include "core/base/codici.h"
#include "core/codes/tabelle.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/company/predefiniti.h"

#include <QSignalSpy>
#include <QWidget>

using namespace vorkan;
using namespace vorkan::forms;
namespace {

using TipoAnamnesi = core::TipoTabella;
using PredefinitiAnamnesi = records::TR_Default_Anamnesi_Personale;

// Fills the personal anamnesis section with code-table rows written for the test, applies a
// defaults record to it, and reads the results back from its combos. Each row of kListe ties a
// combo to the kind whose entries it must show and to the setter of its default, null where there
// is none, and drives both list tests. VociDiOgniTipo writes the rows to the database and Riempi
// loads them into a section, so they run in that order. The devices test needs no rows: Prepara is
// enough for it.
struct Lista {
    const char16_t *combo;
    TipoAnamnesi tipo;
    void (PredefinitiAnamnesi::*imposta)(int);
};

// Each list, its kind and its defaults' column.
const Lista kListe[] = {
    {u"MLCB_Parto", TipoAnamnesi::Parto, &PredefinitiAnamnesi::SetPARTO},
    {u"MLCB_SvilPsicoFis", TipoAnamnesi::SviluppoPsicofisico, &PredefinitiAnamnesi::SetSVI_PSI},
    {u"MLCB_AttFis", TipoAnamnesi::AttivitaFisica, &PredefinitiAnamnesi::SetATT_FIS},
    {u"MLCB_Mangiatore", TipoAnamnesi::Mangiatore, &PredefinitiAnamnesi::SetFOR_MAN},
    {u"MLCB_Digestione", TipoAnamnesi::Digestione, &PredefinitiAnamnesi::SetDIGEST},
    {u"MLCB_Caffe", TipoAnamnesi::Caffe, &PredefinitiAnamnesi::SetCAFFE},
    {u"MLCB_Bevitore", TipoAnamnesi::Bevitore, &PredefinitiAnamnesi::SetBEVIT},
    {u"MLCB_Fumatore", TipoAnamnesi::Fumatore, &PredefinitiAnamnesi::SetFUMAT},
    {u"MLCB_AlvoRegolare", TipoAnamnesi::AlvoRegolare, &PredefinitiAnamnesi::SetALV_REG},
    {u"MLCB_Gruppo", TipoAnamnesi::GruppoSanguigno, &PredefinitiAnamnesi::SetGRUPPO},
    {u"MLCB_RH", TipoAnamnesi::RH, &PredefinitiAnamnesi::SetRH},
    {u"MLCB_Diuresi", TipoAnamnesi::Diuresi, &PredefinitiAnamnesi::SetDIU_REG},
    {u"MLCB_Sonno", TipoAnamnesi::Sonno, &PredefinitiAnamnesi::SetSONNO},
    {u"MLCB_UsoFarmaci", TipoAnamnesi::UsoFarmaci, &PredefinitiAnamnesi::SetUSO_FAR},
    {u"MLCB_Menarca", TipoAnamnesi::Menarca, &PredefinitiAnamnesi::SetMENAR},
    {u"MLCB_Menopausa", TipoAnamnesi::Menopausa, &PredefinitiAnamnesi::SetMENOP},
    {u"MLCB_AbortiSpontanei", TipoAnamnesi::Aborti, &PredefinitiAnamnesi::SetABORT_S},
    {u"MLCB_AbortiVolontari", TipoAnamnesi::Aborti, &PredefinitiAnamnesi::SetABORT_V},
    {u"MLCB_Mestruazioni", TipoAnamnesi::Mestruazioni, &PredefinitiAnamnesi::SetMESTR},
    {u"MLCB_Gravidanza", TipoAnamnesi::Gravidanza, &PredefinitiAnamnesi::SetGRAVI},
    {u"MLCB_UsoContraccettivi", TipoAnamnesi::UsoContraccettivi, &PredefinitiAnamnesi::SetCONTR},
    // The defaults have no autonomy.
    {u"MLCB_Autonomia", TipoAnamnesi::Autonomia, nullptr},
};

class SezioneAnamnesiPersonaleTest : public test::ProvaVisita
{
protected:
    // Entries 1 to 25 of every kind of the section, each text naming its kind and code.
    void VociDiOgniTipo()
    {
        // IDs are 20000 + kind * 100 + code, so kind 3 with code 7 gets 20307. Kinds keep apart as
        // long as kVoci stays below 100.
        QStringList righe;
        for (const int tipo : SezioneAnamnesiPersonale::TipiTabella()) {
            // Some names hold an apostrophe.
            const QString nome = core::NomeTipoTabella(tipo).replace(u'\'', u"''"_qs);
            // Rows already stored under this name go first; otherwise they would add to the count
            // the first test compares with kVoci.
            righe << u"DELETE FROM TABELLE WHERE TABELLA = '%1'"_qs.arg(nome);
            for (int i = 1; i <= kVoci; ++i)
                righe << u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) "
                         u"VALUES (%1, '%2', %3, '%2 %3', 'S')"_qs.arg(20000 + tipo * 100 + i)
                             .arg(nome)
                             .arg(i);
        }
        t.Esegui(righe.join(u";\n"_qs));
    }
    // Must reach the highest default code handed out below, 21 for MLCB_UsoContraccettivi, or that
    // code would have no entry to select.
    static constexpr int kVoci = 25;
    void Riempi(SezioneAnamnesiPersonale &s)
    {
        // The loader dies on return while the tests read the combos later, so the filling must
        // leave nothing in the section that points into it.
        core::TRL_Tabelle voci(0, db());
        // A failed assertion leaves only this helper: the calling test goes on with a section that
        // was not filled.
        ASSERT_TRUE(voci.CaricaTipi(SezioneAnamnesiPersonale::TipiTabella())) << voci.GetUltimoErrore().toStdString();
        s.RiempiTabelle(voci);
    }
};

TEST_F(SezioneAnamnesiPersonaleTest, EachListTakesTheEntriesOfItsKindAndNoneIsChosen)
{
    VociDiOgniTipo();
    // Declared before the section that receives it, so it is destroyed after it. A Qt parent
    // destroyed first would delete a child that lives on the stack.
    QWidget pagina;
    SezioneAnamnesiPersonale s(&pagina);
    // A second filling replaces the entries rather than adding to them.
    for (int volta = 0; volta < 2; ++volta)
        Riempi(s);
    for (const Lista &l : kListe) {
        const auto *c = test::Controllo<core::TML_ComboBox>(s, QString::fromUtf16(l.combo));
        SCOPED_TRACE(c->objectName().toStdString());
        // Two fillings that added up would give 50 entries here instead of 25.
        ASSERT_EQ(c->count(), kVoci);
        // The space after the name keeps a kind whose name merely begins with another's from
        // passing.
        for (int i = 0; i < c->count(); ++i)
            EXPECT_TRUE(c->itemText(i).startsWith(core::NomeTipoTabella(l.tipo) + u' ')) << c->itemText(i).toStdString();
        // A plain QComboBox makes the first entry it receives current, so the filling has to clear
        // the choice for this to hold.
        EXPECT_EQ(c->currentIndex(), -1);
    }
}

TEST_F(SezioneAnamnesiPersonaleTest, EachListTakesItsOwnDefaultAndTheDonorItsThreeWayAnswer)
{
    VociDiOgniTipo();
    QWidget pagina;
    SezioneAnamnesiPersonale s(&pagina);
    s.Prepara();
    Riempi(s);
    // A code of its own for every list: a column read into another list shows there.
    PredefinitiAnamnesi d(core::tstrInsert, db());
    // Row 0 gets code 1 and row 20 gets code 21. The two Aborti lists hold the same entries, so
    // only their codes, 17 and 18, tell their columns apart.
    for (size_t i = 0; i < std::size(kListe); ++i)
        if (kListe[i].imposta)
            (d.*kListe[i].imposta)(int(i) + 1);
    // The 0 comes last so that it has to clear the "No" left by the case before it.
    const struct {
        quint8 avis;
        const char16_t *donatore;
    } donatori[] = {{1, u"Sì"}, {2, u"No"}, {0, u""}};
    for (const auto &c : donatori) {
        d.SetAVIS(c.avis);
        s.ImpostaPredefiniti(d);
        EXPECT_EQ(test::Controllo<core::TML_ComboBox>(s, u"MLCB_Donatore"_qs)->currentText(),
                  QString::fromUtf16(c.donatore))
            << c.avis;
    }
    // A list left without a choice gives 0 from currentData, which no row expects because codes
    // start at 1. The row without a setter must still have nothing chosen after three applications
    // of the defaults.
    for (size_t i = 0; i < std::size(kListe); ++i) {
        const auto *c = test::Controllo<core::TML_ComboBox>(s, QString::fromUtf16(kListe[i].combo));
        if (kListe[i].imposta)
            EXPECT_EQ(c->currentData().toInt(), int(i) + 1) << c->objectName().toStdString();
        else
            EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    }
}

TEST_F(SezioneAnamnesiPersonaleTest, OnlyAYesOnTheDevicesAsksForTheirDescription)
{
    QWidget pagina;
    SezioneAnamnesiPersonale s(&pagina);
    s.Prepara();
    auto *dispositivi = test::Controllo<core::TML_ComboBox>(s, u"MLCB_DisEle"_qs);
    // Attached before the first change of index, so it would also count signals raised by the
    // changes in the loop.
    QSignalSpy scelti(&s, &SezioneAnamnesiPersonale::DispositiviElettromedicaliScelti);
    EXPECT_FALSE(s.DispositiviElettromedicali());
    for (const auto &[codice, si] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, false}}) {
        dispositivi->setCurrentIndex(dispositivi->findData(codice));
        // findData gives -1 for a code that is not in the list. Without this check, 2 and 0 would
        // pass with nothing selected, since both expect false.
        ASSERT_GE(dispositivi->currentIndex(), 0) << codice;
        EXPECT_EQ(s.DispositiviElettromedicali(), si) << codice;
    }
    // Only the user's choice is told, not the showing's.
    EXPECT_EQ(scelti.count(), 0);
    // Qt raises activated only for a user's action, not for setCurrentIndex, so it is emitted by
    // hand. Its argument is a row index, not a code.
    emit dispositivi->activated(0);
    EXPECT_EQ(scelti.count(), 1);
}

} // namespace
