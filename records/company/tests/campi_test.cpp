#include "records/company/campi.h"
#include "records/company/dipstorico.h"
#include "records/company/mansioni.h"
#include "records/company/mansionireparto.h"
#include "records/company/timbroinblocco.h"
#include "records/company/tests/provaaziende.h"

#include <functional>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

using Voci = test::ProvaAziende;

// A code without an entry of its own kind empties the entry: it never shows the
// description of the code read before, and the kind stays for the next read.
TEST_F(Voci, ACodeWithoutItsOwnEntryEmptiesTheEntry)
{
    TR_Mansione voce(tstrUpdate, db());
    const struct {
        int codice;
        QString descrizione;
        int id;
    } casi[] = {
        {1, u"MAGAZZINIERE"_qs, 105}, {9, u""_qs, 0}, // no entry
        {2, u"CARRELLISTA"_qs, 106},  {5, u""_qs, 0}, // an entry of another kind only
        {3, u"IMPIEGATO"_qs, 107},    {0, u""_qs, 0}, // no code
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.codice);
        RileggiVoce(voce, c.codice);
        EXPECT_EQ(voce.GetDESCRIZ(), c.descrizione);
        EXPECT_EQ(voce.GetID(), c.id);
        EXPECT_EQ(voce.ValoreChiave(u"ID"_qs).toInt(), c.id);
        EXPECT_EQ(voce.GetCODICE(), c.id != 0 ? c.codice : 0);
        EXPECT_EQ(voce.GetVISIBILE(), c.id != 0);
        EXPECT_EQ(voce.GetTipoTabella(), TR_Mansione::Tipo);
        EXPECT_EQ(voce.GetStato(), tstrUpdate);
    }
}

// The records' own lookups all go the same way: code A, then a code B without entry.
TEST_F(Voci, RecordLookupsShowNothingForACodeWithoutEntry)
{
    TR_Dip_Storico storico(tstrUpdate, db());
    TR_Rep_Man_Ris rischio(tstrUpdate, db());
    TR_Rep_Man_Prg_Srv_San protocollo(tstrUpdate, db());
    TR_Mansioni_Esami_Scadenze esame(tstrInsert, db());
    const struct {
        const char *nome;
        std::function<void(int)> imposta;
        std::function<QString()> descrizione;
        int codice;
        QString attesa;
    } casi[] = {
        {"main job role of the history", [&](int c) { storico.SetMANSION(c); },
         [&] { return storico.GetMansione()->GetDESCRIZ(); }, 2, u"CARRELLISTA"_qs},
        {"marital status", [&](int c) { storico.SetSTA_CIV(c); },
         [&] { return storico.GetStatoCivile()->GetDESCRIZ(); }, 1, u"CELIBE"_qs},
        {"risk of a job role", [&](int c) { rischio.SetCOD_RIS(c); },
         [&] { return rischio.GetRischio()->GetDESCRIZ(); }, 5, u"RUMORE"_qs},
        {"unit of the exposure", [&](int c) { rischio.SetUMI_RIS(c); },
         [&] { return rischio.GetUnitaMisuraRischio()->GetDESCRIZ(); }, 1,
         t.Scalare(u"SELECT DESCRIZ FROM TABELLE WHERE TABELLA = 'UNITA MISURA RISCHI' AND CODICE = 1"_qs).toString()},
        {"job role of a department row", [&](int c) { protocollo.SetCOD_MAN(c); },
         [&] { return protocollo.GetMansione()->GetDESCRIZ(); }, 3, u"IMPIEGATO"_qs},
        {"periodicity of a default protocol", [&](int c) { esame.SetCOD_SCA(c); },
         [&] { return esame.GetScadenza()->GetDESCRIZ(); }, 2, u"BIENNALE"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_FALSE(c.attesa.isEmpty());
        c.imposta(c.codice);
        EXPECT_EQ(c.descrizione(), c.attesa);
        c.imposta(99);
        EXPECT_EQ(c.descrizione(), u""_qs);
        c.imposta(c.codice);
        EXPECT_EQ(c.descrizione(), c.attesa);
    }
}

// A run of writes reads the portable-copy setting once: its answer holds while the
// outermost scope lives, and the setting is read afresh once it is gone.
TEST_F(Voci, StampSettingReadOnceWithinAScope)
{
    QString errore;
    {
        TimbroInBlocco blocco(db());
        EXPECT_EQ(TimbroModificheAttivo(db(), errore), std::optional<bool>(false));
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
        {
            TimbroInBlocco interno(db());
            EXPECT_EQ(TimbroModificheAttivo(db(), errore), std::optional<bool>(false));
        }
        EXPECT_EQ(TimbroModificheAttivo(db(), errore), std::optional<bool>(false));
    }
    EXPECT_EQ(TimbroModificheAttivo(db(), errore), std::optional<bool>(true));
    TimbroInBlocco dopo(db());
    EXPECT_EQ(TimbroModificheAttivo(db(), errore), std::optional<bool>(true));
    EXPECT_TRUE(errore.isEmpty()) << errore.toStdString();
}

} // namespace
