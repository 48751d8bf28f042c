// The layout of a shipped default's fields: copies, groups in reading order, captions.
#include "documents/output/templates/impaginazionecampi.h"

#include <gtest/gtest.h>

using namespace vorkan;
using documents::CopiaCampi;

namespace {

// Collects the group titles of one copy in their stored order, keeping duplicates, so comparing
// the result with a literal list checks the order, the number and the wording of the groups in a
// single step.
QStringList Titoli(const CopiaCampi &copia)
{
    QStringList t;
    for (const documents::GruppoCampi &g : copia.gruppi)
        t << g.titolo;
    return t;
}

// Walks the groups in order and returns the first field whose bookmark matches, as "group /
// caption", for example "Lavoratore / Cognome". One comparison therefore proves both where a field
// was placed and how it is captioned. A bookmark found in no group gives an empty string, which
// fails the comparison instead of crashing.
QString Didascalia(const CopiaCampi &copia, const QString &segnalibro)
{
    for (const documents::GruppoCampi &g : copia.gruppi)
        for (const auto &[didascalia, nome] : g.campi)
            if (nome == segnalibro)
                return g.titolo + u" / "_qs + didascalia;
    return {};
}

} // namespace

// A certificate's two copies, each read doctor, company, worker, visit, transmission,
// signature, then the repeats in small print; the judgement before the next visit.
TEST(ImpaginazioneCampi, TheCertificatesCopiesReadInOrder)
{
    // The input is deliberately not in reading order: firma comes first here but its group is
    // expected after the transmission, and scadenzaVisitaMedica precedes esitoVisitaMedica. An
    // implementation that merely kept the order received would fail. The two names ending in _CI1
    // belong to the second copy.
    const QStringList nomi{u"firma"_qs,
                           u"scadenzaVisitaMedica"_qs,
                           u"cognomeDipendente"_qs,
                           u"cognomeDipendente2"_qs,
                           u"esitoVisitaMedica"_qs,
                           u"ragioneSociale"_qs,
                           u"nomeDottore"_qs,
                           u"dataTrasmissioneDatoreLavoro"_qs,
                           u"capStabilimento"_qs,
                           u"firma_CI1"_qs,
                           u"cognomeDipendente_CI1"_qs};
    const QList<CopiaCampi> copie = documents::ImpaginaCampi(nomi, u"Visita e giudizio di idoneità"_qs, true);
    // Fatal, because both copies are indexed right below.
    ASSERT_EQ(copie.size(), 2);
    EXPECT_EQ(copie[0].titolo, u"Copia per il datore di lavoro"_qs);
    EXPECT_EQ(copie[1].titolo, u"Copia per il lavoratore"_qs);
    EXPECT_EQ(Titoli(copie[0]),
              (QStringList{u"Medico competente"_qs, u"Azienda"_qs, u"Lavoratore"_qs,
                           u"Visita e giudizio di idoneità"_qs, u"Trasmissione del giudizio"_qs,
                           u"Luogo, data e firma"_qs, u"Gli stessi dati in altre forme"_qs}));
    EXPECT_TRUE(copie[0].gruppi.back().minore);
    // Index 3 is the visit group in the title list just compared, whose title is the one passed to
    // ImpaginaCampi. It holds two fields, and the judgement must have moved ahead of the due date.
    const auto &visita = copie[0].gruppi[3].campi;
    ASSERT_EQ(visita.size(), 2);
    EXPECT_EQ(visita[0].second, u"esitoVisitaMedica"_qs);
    EXPECT_EQ(Titoli(copie[1]), (QStringList{u"Lavoratore"_qs, u"Luogo, data e firma"_qs}));

    struct Caso {
        const char16_t *segnalibro, *atteso;
    };
    // A trailing 2 sends the surname to the repeats and shows as "(2)", while the unnumbered
    // surname keeps its place under the worker.
    for (const Caso &c :
         {Caso{u"cognomeDipendente2", u"Gli stessi dati in altre forme / Cognome (2)"},
          Caso{u"capStabilimento", u"Azienda / CAP dell'unità produttiva"},
          Caso{u"dataTrasmissioneDatoreLavoro", u"Trasmissione del giudizio / Trasmesso al datore di lavoro"}})
        EXPECT_EQ(Didascalia(copie[0], QString::fromUtf16(c.segnalibro)), QString::fromUtf16(c.atteso));
    // The _CI1 suffix selects the copy and leaves no trace in the caption.
    EXPECT_EQ(Didascalia(copie[1], u"cognomeDipendente_CI1"_qs), u"Lavoratore / Cognome"_qs);
}

// A name without its own caption reads as its words; a letter's employee "name" is the whole.
TEST(ImpaginazioneCampi, CaptionsFromTheNamesWords)
{
    struct Caso {
        const char16_t *segnalibro;
        bool nomeCompleto;
        const char16_t *atteso;
    };
    // Each case covers one rule: Dx is spelled out as "destro", FEV1 stays whole although it ends
    // in a digit, Upper becomes "in maiuscolo" while _CI1 disappears, and a final 3 becomes "(3)".
    // The first name appears with the flag on and off, because only the flag turns "Nome" into
    // "Lavoratore".
    for (const Caso &c : {Caso{u"visusLontanoNaturaleDx", false, u"Visus lontano naturale destro"},
                          Caso{u"migliorFEV1Percentuale", false, u"Miglior FEV1 percentuale"},
                          Caso{u"esitoVisitaMedicaUpper_CI1", false, u"Esito visita medica in maiuscolo"},
                          Caso{u"nomeDipendente", true, u"Lavoratore"},
                          Caso{u"nomeDipendente3", true, u"Lavoratore (3)"}, Caso{u"nomeDipendente", false, u"Nome"}}) {
        SCOPED_TRACE(QString::fromUtf16(c.segnalibro).toStdString());
        EXPECT_EQ(documents::Didascalia(QString::fromUtf16(c.segnalibro), c.nomeCompleto),
                  QString::fromUtf16(c.atteso));
    }
}
