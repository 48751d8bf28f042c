/*
 * Pins the bookmark values an invoice summary gets from visits already held in a VisiteFattura.
 * The exam groups in gruppi become the riepilogoVisite lines and the single visits in
 * perDipendente become the dettaglioVisite text; each test fills one list and leaves the other
 * empty. The expected strings are compared whole, so wording, padding, line ends and order are all
 * fixed here.
 */
#include "documents/output/stampe/fatturariepilogo.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;
using services::reports::GruppoEsameFattura;
using services::reports::TRecInfoVisiteFattura;
using services::reports::VisiteFattura;

namespace {

GruppoEsameFattura Gruppo(const QString &esame, int visite)
{
    GruppoEsameFattura g;
    g.chiave = esame;
    g.visite = visite;
    return g;
}

// The employee text doubles as the grouping key, so visits built with the same dipendente fall
// under one heading.
TRecInfoVisiteFattura Visita(const QString &dipendente, const QString &esame, const QDate &data)
{
    TRecInfoVisiteFattura v;
    v.chiave = dipendente;
    v.dipendente = dipendente;
    v.esame = esame;
    v.dataVisita = data;
    return v;
}

QString Riga(const QString &nome, const QString &conteggio) { return nome + u"\tnr. \t"_qs + conteggio; }

TEST(FatturaRiepilogo, PanelsAreCountedAsTheirAnalysesAndExamsKeepTheirOwnLines)
{
    VisiteFattura v;
    // The loader's order is by exam code, not by description; a panel typed in small letters.
    v.gruppi = {Gruppo(u"VISITA MEDICA"_qs, 12), Gruppo(u"ANALISI R2"_qs, 1), Gruppo(u"analisi st1"_qs, 2),
                Gruppo(u"GLICEMIA"_qs, 4), Gruppo(u"audiometria"_qs, 120)};
    const core::ListaValori s = SegnalibriFatturaRiepilogo(u"Officine Sarde"_qs, u"01/01/2025"_qs, u"31/03/2025"_qs, v);
    EXPECT_EQ(s.Valore(u"nomeAzienda"_qs), u"Officine Sarde"_qs);
    EXPECT_EQ(s.Valore(u"periodoFattura"_qs), u"da 01/01/2025 a 31/03/2025"_qs);
    // The two panels hold 1 and 2 visits: an analysis in both counts 3, while GGT and QSP come
    // from st1 alone and count 2. The 3 GLICEMIA from panels and the 4 done as an exam stay two
    // lines, not one of 7. Counts are padded to three characters, and the order ignores case, so
    // audiometria precedes AZOTEMIA.
    const QStringList atteso{
        Riga(u"audiometria"_qs, u"120"_qs), Riga(u"AZOTEMIA"_qs, u"  3"_qs), Riga(u"CREATININEMIA"_qs, u"  3"_qs),
        Riga(u"EMOCROMO"_qs, u"  3"_qs),    Riga(u"GGT"_qs, u"  2"_qs),      Riga(u"GLICEMIA"_qs, u"  3"_qs),
        Riga(u"GLICEMIA"_qs, u"  4"_qs),    Riga(u"GOT"_qs, u"  3"_qs),      Riga(u"GPT"_qs, u"  3"_qs),
        Riga(u"QSP"_qs, u"  2"_qs),         Riga(u"URINE"_qs, u"  3"_qs),    Riga(u"VISITA MEDICA"_qs, u" 12"_qs),
    };
    EXPECT_EQ(s.Valore(u"riepilogoVisite"_qs), atteso.join(u"\r\n"_qs));
    EXPECT_EQ(s.Valore(u"dettaglioVisite"_qs), QString());
}

TEST(FatturaRiepilogo, TheDetailGroupsEachEmployeesVisitsByExamDescription)
{
    VisiteFattura v;
    v.perDipendente = {
        Visita(u"ROSSI MARIO 02/03/1970"_qs, u"VISITA MEDICA"_qs, QDate(2025, 1, 10)),
        Visita(u"BIANCHI ANNA"_qs, u"SPIROMETRIA"_qs, QDate(2025, 2, 1)),
        Visita(u"ROSSI MARIO 02/03/1970"_qs, u"Analisi R1"_qs, QDate(2025, 3, 5)),
        Visita(u"ROSSI MARIO 02/03/1970"_qs, u"AUDIOMETRIA"_qs, QDate(2025, 2, 7)),
        Visita(u"BIANCHI ANNA"_qs, u"ALCOLTEST"_qs, QDate(2025, 2, 1)),
    };
    // Numbering restarts for each employee and follows the description, not the date: 05/03/2025
    // comes before 07/02/2025. An empty line parts the employees.
    const QString atteso = u"BIANCHI ANNA\r\n"
                           " 1) 01/02/2025 - ALCOLTEST\r\n"
                           " 2) 01/02/2025 - SPIROMETRIA\r\n"
                           "\r\n"
                           "ROSSI MARIO 02/03/1970\r\n"
                           " 1) 05/03/2025 - Analisi R1 (azotemia, glicemia, creatininemia, GOT, GPT, GGT, emocromo, "
                           "urine)\r\n"
                           " 2) 07/02/2025 - AUDIOMETRIA\r\n"
                           " 3) 10/01/2025 - VISITA MEDICA\r\n"_qs;
    EXPECT_EQ(SegnalibriFatturaRiepilogo({}, {}, {}, v).Valore(u"dettaglioVisite"_qs), atteso);
}

} // namespace
