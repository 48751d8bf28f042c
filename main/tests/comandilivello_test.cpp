/*
 * Checks which buttons ComandiLivello marks as visible for a given state and set of switches. A
 * table pairs each combination with the exact set of button names expected, and Visibili collects
 * the real set while those switches are on. Whole sets are compared, so a button that appears
 * where it should not fails a row just as a missing one does.
 */
#include "main/comandilivello.h"

#include "core/base/interruttori.h"
#include "tests/support/interruttoridiprova.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::main;

namespace {

QSet<QString> Visibili(const StatoComandiLivello &stato, QList<Interruttore> accesi)
{
    // The switches must be on before ComandiLivello is called, since the state passed to it does
    // not carry them. The lambda keeps its own copy of the list.
    test::AccendiInterruttori([accesi](Interruttore i) { return accesi.contains(i); });
    QSet<QString> visibili;
    for (const VisibilitaComando &c : ComandiLivello(stato)) {
        if (c.visibile)
            visibili.insert(c.nome);
    }
    // Runs before the return so that one row's switches do not carry over to the next.
    test::SpegniInterruttori();
    return visibili;
}

TEST(ComandiLivello, EachButtonFollowsItsSwitchOrSetting)
{
    using I = Interruttore;
    struct Caso {
        int livello;
        bool piuDottori;
        bool rete;
        bool terminal;
        QList<Interruttore> accesi;
        QSet<QString> attesi;
    };
    const QSet<QString> aggiorna{u"PSB_AggiornaAzienda"_qs, u"PSB_AggiornaReparto"_qs, u"PSB_AggiornaDipendente"_qs,
                                 u"PSB_AggiornaVisita"_qs};
    const QSet<QString> xml{u"PSB_EsportaDipendentiXml"_qs, u"PSB_ImportaDipendentiXml"_qs};
    // Rows that differ in one value pin down one condition. With ClienteCorvasi, level 3 expects
    // four buttons and level 1 three, without PSB_EsportaDipReparto. With ClienteSanDalmiro, the
    // XML pair is expected at level 3 and gone at level 4.
    const Caso casi[] = {
        {1, false, false, false, {}, {}},
        {1, false, true, false, {}, aggiorna},
        {1, false, false, true, {}, {u"PSB_UploadVisite"_qs}},
        // The department export needs the employees list, and several doctors or the switch.
        {2, true, false, false, {}, {}},
        {3, true, false, false, {}, {u"PSB_EsportaDipReparto"_qs}},
        {3, false, false, false, {I::ClienteCorvasi},
         {u"PSB_EsportaDipReparto"_qs, u"PSB_EsportaDipendentiXls"_qs, u"PSB_CopiaVisita"_qs,
          u"PSB_IncollaVisita"_qs}},
        {1, false, false, false, {I::ClienteCorvasi},
         {u"PSB_EsportaDipendentiXls"_qs, u"PSB_CopiaVisita"_qs, u"PSB_IncollaVisita"_qs}},
        {3, false, false, false, {I::ClienteTosvaniCognome}, xml},
        {3, false, false, false, {I::ClienteSanDalmiro}, xml},
        {4, false, false, false, {I::ClienteSanDalmiro}, {}},
        {1, false, false, false, {I::ClienteBortavia}, {u"PSB_StampaQuelm"_qs, u"PSB_ImpAbbottDrugTest"_qs}},
        {1, false, false, false, {I::ClienteOspedale}, {u"PSB_StampaDipZoltera"_qs}},
        {1, false, false, false, {I::ClienteVernaquaPiuDottori}, {u"PSB_ImportaVisiteVernaqua"_qs}},
        {1, false, false, false, {I::ClienteVernaqua}, {}},
        {1, false, false, false, {I::ClienteEsportazioneVisite}, {u"PSB_EsportaVisite"_qs}},
        {1, false, false, false, {I::ClienteVernaquaStudio3}, {u"PSB_EsportaVisite"_qs}},
        {1, false, false, false, {I::ClienteVarianteEsportazione}, {u"PSB_EsportaVisite"_qs}},
        {1, false, false, false, {I::ClienteQuarzi}, {u"PSB_EsportaVisite"_qs}},
        // The department export's variant with visits shows no button of its own.
        {1, false, false, false, {I::ClienteEsportaDipendentiConVisita}, {}},
    };
    for (const Caso &c : casi) {
        StatoComandiLivello stato;
        stato.livello = c.livello;
        stato.studioPiuDottori = c.piuDottori;
        stato.installazioneRete = c.rete;
        stato.terminalServer = c.terminal;
        const QSet<QString> visibili = Visibili(stato, c.accesi);
        // Many rows share level 1, so the message also prints the visible names to tell which row
        // failed.
        EXPECT_EQ(visibili, c.attesi) << "level " << c.livello << ": "
                                      << QStringList(visibili.begin(), visibili.end()).join(u' ').toStdString();
    }
}

} // namespace
