#include "records/employee_visit/moduliesame.h"
#include "records/exams/campimodulo.h"
#include "records/exams/vis_arti_superiori.h"
#include "records/exams/vis_audio.h"
#include "records/exams/vis_audit.h"
#include "records/exams/vis_ceca.h"
#include "records/exams/vis_covid.h"
#include "records/exams/vis_dis_nasali.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_matricewest.h"
#include "records/exams/vis_quelavnot.h"
#include "records/exams/vis_quemussch.h"
#include "records/exams/vis_questionario_age.h"
#include "records/exams/vis_questionario_vdt.h"
#include "records/exams/vis_rachide.h"
#include "records/exams/vis_sonno_osas.h"
#include "records/exams/vis_spiro.h"
#include "records/exams/vis_test_droghe.h"
#include "records/exams/vis_titmus.h"
#include "records/exams/vis_vestibolare.h"
#include "records/exams/vis_visiotest.h"
#include "records/exams/vis_vismed_droghe.h"

#include <gtest/gtest.h>

#include <QMap>

using namespace vorkan;
using namespace vorkan::records;

namespace {

// What the checks read of a module's table, whatever its record class.
struct Modulo {
    QString tabella;
    QStringList colonne; // keys aside
    QStringList righe;   // the column of each row
    QStringList soloXml; // the rows the exchange file carries without a column
    QStringList senzaFiglio; // those of them without a child in the file
    QStringList xml;     // the exchange file's child of every row that has one
    QStringList chiavi;  // every bookmark key of every row
    QStringList controlli;
};

template<class R> Modulo Descrivi()
{
    Modulo m{QString::fromUtf16(R::Tabella), {}, {}, {}, {}, {}, {}, {}};
    for (const auto &c : R::Colonne().Colonne())
        if (!c.def.chiave)
            m.colonne << c.def.nome;
    for (const CampoModulo<R> &c : R::Campi()) {
        (c.deposito == DepositoCampo::SoloXml ? m.soloXml : m.righe) << c.colonna.def.nome;
        if (c.colonna.def.xml)
            m.xml << QString::fromLatin1(c.colonna.def.xml);
        else if (c.deposito == DepositoCampo::SoloXml)
            m.senzaFiglio << c.colonna.def.nome;
        m.chiavi << ChiaviStampa(c.stampa);
        m.controlli << NomiControlli(c.controllo);
    }
    return m;
}

// Every module of the visit, by its kind's record class: those whose fields stand in one
// table, and the names of those that still name a field in each place.
struct ModuliVisita {
    std::vector<Modulo> conTabella;
    QStringList senzaTabella;
};

template<class R> void Aggiungi(ModuliVisita &m, const char *nome)
{
    if constexpr (requires { R::Campi(); })
        m.conTabella.push_back(Descrivi<R>());
    else
        m.senzaTabella << QString::fromLatin1(nome);
}

ModuliVisita Moduli()
{
    ModuliVisita m;
#define VORKAN_AGGIUNGI_MODULO(modulo, classe) Aggiungi<classe>(m, #modulo);
    VORKAN_MODULI_ESAME(VORKAN_AGGIUNGI_MODULO)
#undef VORKAN_AGGIUNGI_MODULO
    return m;
}

QStringList Ripetuti(const QStringList &nomi)
{
    QMap<QString, int> volte;
    for (const QString &n : nomi)
        ++volte[n];
    QStringList ripetuti;
    for (auto i = volte.cbegin(); i != volte.cend(); ++i)
        if (i.value() > 1)
            ripetuti << i.key();
    return ripetuti;
}

} // namespace

// A column without its row is stored but never shown nor printed; a row without its
// column is shown but lost at the save; a key used twice prints one answer in two boxes.
TEST(CampiModuli, EveryColumnIsOneRowAndNoBookmarkOrControlRepeats)
{
    const ModuliVisita moduli = Moduli();
    // A module that gains its table leaves this list; a new one must come with its table.
    EXPECT_EQ(moduli.senzaTabella, QStringList());
    for (const Modulo &m : moduli.conTabella) {
        SCOPED_TRACE(m.tabella.toStdString());
        for (const QString &c : m.colonne)
            EXPECT_EQ(m.righe.count(c), 1) << c.toStdString();
        for (const QString &r : m.righe)
            EXPECT_TRUE(m.colonne.contains(r)) << r.toStdString();
        // A row kept only in the exchange file is no column, and the file carries it.
        for (const QString &r : m.soloXml)
            EXPECT_FALSE(m.colonne.contains(r)) << r.toStdString();
        EXPECT_EQ(Ripetuti(m.righe + m.soloXml), QStringList());
        EXPECT_EQ(m.senzaFiglio, QStringList());
        EXPECT_EQ(Ripetuti(m.xml), QStringList());
        EXPECT_EQ(Ripetuti(m.chiavi), QStringList());
        EXPECT_FALSE(m.chiavi.contains(QString())) << "a row prints under no key";
        EXPECT_EQ(Ripetuti(m.controlli), QStringList());
    }
}

// Each print rule over the values that decide it: a three-state or side not answered, a
// stored side out of range and a zero or negative number give no line.
TEST(CampiModuli, EachPrintRuleGivesItsLines)
{
    static constexpr const char16_t *const kCodici[] = {u"a", u"b", nullptr};
    struct Caso {
        StampaCampo regola;
        int numero;
        bool spunta;
        QString testo;
        QStringList righe;
    } casi[] = {
        {stampa::Tri(0, u"si", u"no"), 1, false, {}, {u"si=X"_qs}},
        {stampa::Tri(0, u"si", u"no"), 2, false, {}, {u"no=X"_qs}},
        {stampa::Tri(0, u"si", u"no"), 0, false, {}, {}},
        {stampa::Spunta(0, u"k"), 0, true, {}, {u"k=X"_qs}},
        {stampa::Spunta(0, u"k"), 0, false, {}, {}},
        {stampa::Lato(0, u"dx", u"sx"), 3, false, {}, {u"dx=X"_qs, u"sx=X"_qs}},
        {stampa::Lato(0, u"dx", u"sx"), 2, false, {}, {u"sx=X"_qs}},
        {stampa::Lato(0, u"dx", u"sx"), 4, false, {}, {}},
        {stampa::LatoSxDx(0, u"sx", u"dx"), 1, false, {}, {u"dx=X"_qs}},
        {stampa::LatoSxDx(0, u"sx", u"dx"), 3, false, {}, {u"sx=X"_qs, u"dx=X"_qs}},
        {stampa::Testo(0, u"t"), 0, false, {}, {u"t="_qs}},
        {stampa::TestoSeDato(0, u"t"), 0, false, u" "_qs, {u"t= "_qs}},
        {stampa::TestoSeDato(0, u"t"), 0, false, {}, {}},
        {stampa::Numero(0, u"n"), 0, false, {}, {u"n=0"_qs}},
        {stampa::NumeroSeDato(0, u"n"), -1, false, {}, {u"n=-1"_qs}},
        {stampa::NumeroSeDato(0, u"n"), 0, false, {}, {}},
        {stampa::NumeroSeMaggiore(0, u"n"), -1, false, {}, {}},
        {stampa::NumeroSeMaggiore(0, u"n"), 5, false, {}, {u"n=5"_qs}},
        {stampa::SiNoLati(0, u"p"), 1, false, {}, {u"pSI=X"_qs, u"pMonolaterale=X"_qs}},
        {stampa::SiNoLati(0, u"p"), 2, false, {}, {u"pSI=X"_qs, u"pBilaterale=X"_qs}},
        {stampa::SiNoLati(0, u"p"), 3, false, {}, {u"pNO=X"_qs}},
        {stampa::SiNoLati(0, u"p"), 0, false, {}, {}},
        // Both keys always, one marked: a form whose boxes are all filled in.
        {stampa::TriSempre(0, u"si", u"no"), 1, false, {}, {u"si=X"_qs, u"no="_qs}},
        {stampa::TriSempre(0, u"si", u"no"), 2, false, {}, {u"si="_qs, u"no=X"_qs}},
        {stampa::TriSempre(0, u"si", u"no"), 0, false, {}, {u"si="_qs, u"no="_qs}},
        // The same with the no key's line first, as the emergency-staff form lists them.
        {stampa::TriSempreNoPrima(0, u"si", u"no"), 1, false, {}, {u"no="_qs, u"si=X"_qs}},
        {stampa::TriSempreNoPrima(0, u"si", u"no"), 2, false, {}, {u"no=X"_qs, u"si="_qs}},
        {stampa::TriSempreNoPrima(0, u"si", u"no"), 0, false, {}, {u"no="_qs, u"si="_qs}},
        {stampa::NumeroOVuoto(0, u"n"), 7, false, {}, {u"n=7"_qs}},
        {stampa::NumeroOVuoto(0, u"n"), 0, false, {}, {u"n="_qs}},
        {stampa::NumeroOVuoto(0, u"n"), -2, false, {}, {u"n="_qs}},
        // A free text printed only when it is exactly one of its two answers.
        {stampa::Risposta(0, u"si", u"no", {u"Sì", u"No"}), 0, false, u"Sì"_qs, {u"si=X"_qs}},
        {stampa::Risposta(0, u"si", u"no", {u"Sì", u"No"}), 0, false, u"No"_qs, {u"no=X"_qs}},
        {stampa::Risposta(0, u"si", u"no", {u"Sì", u"No"}), 0, false, u"no"_qs, {}},
        {stampa::Risposta(0, u"si", u"no", {u"Sì", u"No"}), 0, false, u"Sì "_qs, {}},
        {stampa::SiNoTesto(0, u"k"), 1, false, {}, {u"k=Sì"_qs}},
        {stampa::SiNoTesto(0, u"k"), 2, false, {}, {u"k=No"_qs}},
        {stampa::SiNoTesto(0, u"k"), 3, false, {}, {u"k="_qs}},
        // A code past the list, or 0, ticks nothing.
        {stampa::Codici(0, kCodici), 1, false, {}, {u"a=X"_qs}},
        {stampa::Codici(0, kCodici), 2, false, {}, {u"b=X"_qs}},
        {stampa::Codici(0, kCodici), 3, false, {}, {}},
        {stampa::Codici(0, kCodici), 0, false, {}, {}},
        {stampa::Codici(0, kCodici), -1, false, {}, {}},
        {stampa::CodiciDaZero(0, kCodici), 0, false, {}, {u"a=X"_qs}},
        {stampa::CodiciDaZero(0, kCodici), 1, false, {}, {u"b=X"_qs}},
        {stampa::CodiciDaZero(0, kCodici), 2, false, {}, {}},
        {stampa::CodiciSempre(0, kCodici), 2, false, {}, {u"a="_qs, u"b=X"_qs}},
        {stampa::CodiciSempre(0, kCodici), 0, false, {}, {u"a="_qs, u"b="_qs}},
        {stampa::Altrove(), 1, true, u"x"_qs, {}},
    };
    for (const Caso &c : casi) {
        QStringList righe;
        RigheCampo(righe, c.regola, c.numero, c.spunta, c.testo);
        EXPECT_EQ(righe, c.righe) << int(c.regola.regola) << " " << c.numero;
    }
}
