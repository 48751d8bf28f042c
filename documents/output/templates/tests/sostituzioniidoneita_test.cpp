// The find=replace lists of the fitness templates, over the composer's visit 120.

#include "core/base/listavalori.h"
#include "documents/composer/tests/certificatoditest.h"
#include "documents/output/templates/sostituzioniidoneita.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The tests rewrite visit 120 and its worker in the archive, load the visit again and compare the
// two lists built from it: prima line by line, dopo by its length.
class SostituzioniIdoneita : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because the insert below needs its archive.
        ArchivioComposizione::SetUp();
        // Gives code 11 a description, "Non idoneo", which the "unfit" case refers to through
        // IDONEIT. The table name is placed inside an SQL literal, so its apostrophes are doubled.
        t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9171, '%1', 11, "
                 "'Non idoneo', 'S');"_qs.arg(
                     core::NomeTipoTabella(core::TipoTabella::Idoneita).replace(u"'"_qs, u"''"_qs)));
    }
};

// Ends with a space so that the continuations can be appended directly. With kDa + "." that space
// stays before the full stop, and it is part of the text compared.
const QString kDa = u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM PERIODICITA_VM "_qs;

TEST_F(SostituzioniIdoneita, ListsFollowTheVisitsJudgementKindReasonAndAge)
{
    struct Caso {
        const char *caso;
        QString visita; // SET clause on visit 120
        bool adulto;
        QStringList prima;
        int dopo;
    };
    // Nothing follows the '=' in these lines, so the phrase found is replaced with empty text,
    // that is, removed.
    const QStringList lavoro = {u" con mansione di MANSIONE nel reparto REPARTO="_qs,
                                u" con mansione di MANSIONE ULT_DES_MAN nel reparto REPARTO="_qs,
                                u" con mansione di MANSIONE ULT_DES_MAN="_qs};
    // The unfit case reuses entries 1 to 4 and differs only in the first, which gets a replacement
    // instead of being removed.
    const QStringList rimozione = {
        kDa + u"previa esecuzione dei seguenti accertamenti:="_qs,
        u"Da sottoporre a nuova visita entro il SCADENZA_VM PERIODICITA_VM previa esecuzione dei seguenti accertamenti:="_qs,
        u"Da sottoporre a nuova visita entro il mese di SCADENZA_VM come da protocollo sanitario.="_qs,
        kDa + u"previa esecuzione degli accertamenti previsti dal protocollo sanitario.="_qs, kDa + u".="_qs};
    // With GG_IDO = 30 the replacement reads "tra 30 giorni". The unfit case leaves the days at 0
    // and expects the blank "tra __ giorni". The last two cases share the same visit and differ
    // only in the worker's age.
    const QList<Caso> casi = {
        {"temporary judgement of 30 days",
         u"GG_IDO = 30"_qs,
         true,
         {kDa + u"previa esecuzione dei seguenti accertamenti:=Da sottoporre a nuova visita tra 30 giorni."_qs,
          kDa
              + u"previa esecuzione degli accertamenti previsti dal Protocollo Sanitario.=Da sottoporre a nuova "
                "visita tra 30 giorni."_qs,
          kDa + u".="_qs},
         0},
        {"unfit",
         u"IDONEIT = 11"_qs,
         true,
         {kDa + u"previa esecuzione dei seguenti accertamenti:=Da sottoporre a nuova visita tra __ giorni."_qs,
          rimozione[1], rimozione[2], rimozione[3], rimozione[4]},
         0},
        {"periodic for reason 2", u"TIP_PER = 2"_qs, true, lavoro, 0},
        {"extraordinary for reason 3", u"TIP_VIS = 3, TIP_PER = 3"_qs, true, rimozione, 0},
        {"a minor", u"TIP_VIS = 1"_qs, false, {}, 3},
        {"nothing applies", u"TIP_VIS = 1"_qs, true, {}, 0},
    };
    for (const Caso &c : casi) {
        // Restores all four columns before each case, so a clause needs to name only what it
        // changes and nothing carries over from the previous case.
        t.Esegui(u"UPDATE VISITE SET GG_IDO = 0, IDONEIT = 10, TIP_VIS = 2, TIP_PER = 1 WHERE COD_VIS = 120"_qs);
        t.Esegui(u"UPDATE VISITE SET %1 WHERE COD_VIS = 120"_qs.arg(c.visita));
        // Written in both branches, otherwise the minor's birth date would remain for the adult
        // case that follows.
        t.Esegui(c.adulto ? u"UPDATE DIPENDENTI SET DAT_NAS = '04/05/1980' WHERE COD_DIP = 50"_qs
                          : u"UPDATE DIPENDENTI SET DAT_NAS = '04/05/2008' WHERE COD_DIP = 50"_qs);
        // Loaded only after the updates, so that the visit reflects them.
        auto v = Visita();
        core::ListaValori prima, dopo;
        GetSegnalibriPrimaDopoIdoneita(*v, prima, dopo);
        EXPECT_EQ(prima.Righe(), c.prima) << c.caso;
        EXPECT_EQ(dopo.Conta(), c.dopo) << c.caso;
        // Entries count from 0. The second replacement ends with the text the third looks for, so
        // the third works on what the second has produced and their order matters.
        if (c.dopo == 3) {
            EXPECT_TRUE(dopo.at(1).valore.endsWith(dopo.at(2).nome)) << "the second line leads into the third";
        }
    }
}

// Uses the same visit kind that gives a minor three lines, so an empty dopo shows that a NULL
// birth date is not taken for a minor's.
TEST_F(SostituzioniIdoneita, AnEmployeeWithoutBirthDateCountsAsOfAge)
{
    t.Esegui(u"UPDATE VISITE SET TIP_VIS = 1 WHERE COD_VIS = 120"_qs);
    t.Esegui(u"UPDATE DIPENDENTI SET DAT_NAS = NULL WHERE COD_DIP = 50"_qs);
    auto v = Visita();
    core::ListaValori prima, dopo;
    GetSegnalibriPrimaDopoIdoneita(*v, prima, dopo);
    EXPECT_TRUE(dopo.IsVuota());
}

} // namespace
