/*
 * Checks how the INAIL disease table is loaded from XML and searched by list, group, agent and
 * code. The fixture writes each table into a temporary folder, the loader turns it into a table
 * with its warnings, and the lookup returns the descriptions or a message for the user. A load
 * that fails still gives a table object, and the reason comes out later through the lookup's
 * message. The last test covers the path setting, which is shared by the whole process and so must
 * be put back.
 */
#include "statutory/tabelletipologiche.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace vorkan::statutory;

namespace {

// Two diseases of agent 1, a broken entry between them, and a third of another group.
const char kTabellaTipologiche[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<malattieProfessionali>
  <malattia codAgente="1" codGruppo="1" codLst="I" codMalattia="02" descAgente="Arsenico" descMalattia="Dermatite">
    <maschi>S</maschi><femmine>S</femmine>
  </malattia>
  <malattia codAgente="uno" codGruppo="1" codLst="I" codMalattia="03" descAgente="Rotto" descMalattia="Rotta"/>
  <malattia codAgente="1" codGruppo="1" codLst="I" codMalattia="J63.8" descAgente="Berillio" descMalattia="Pneumoconiosi"/>
  <malattia codAgente="1" codGruppo="2" codLst="II" codMalattia="02" descAgente="Rumore" descMalattia="Ipoacusia è"/>
</malattieProfessionali>
)";

// GoogleTest builds a new fixture for each test, so each one has its own folder, which
// QTemporaryDir deletes at the end.
class FileTabelle : public ::testing::Test
{
protected:
    // Replaces any earlier content and returns the path. The QFile closes when the function
    // returns, which flushes the text before the loader opens it. The check is an EXPECT because
    // GoogleTest's ASSERT macros need a function that returns void.
    QString Scrivi(const QByteArray &contenuto)
    {
        const QString file = cartella.filePath(u"TabelleTipologiche.xml"_qs);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        return file;
    }
    QTemporaryDir cartella;
};

TEST_F(FileTabelle, LooksUpByWholeNumbersAndExactTexts)
{
    const QString file = Scrivi(kTabellaTipologiche);
    const TabelleTipologiche t = CaricaTabelleTipologiche(file);
    // A fatal check, like the one on the number of warnings, because the lines after it index into
    // the list.
    ASSERT_TRUE(t.caricata);
    // The broken entry is reported once, with the file, and the others stay.
    ASSERT_EQ(t.avvisi.size(), 1);
    EXPECT_TRUE(t.avvisi[0].startsWith(file)) << t.avvisi[0].toStdString();
    struct Caso {
        QString lista, gruppo, agente, codice;
        bool trovata;
        QString agenteAtteso, malattiaAttesa;
    };
    const Caso casi[] = {
        {u"I"_qs, u"1"_qs, u"01"_qs, u"02"_qs, true, u"Arsenico"_qs, u"Dermatite"_qs},
        {u"I"_qs, u"01"_qs, u"1"_qs, u"J63.8"_qs, true, u"Berillio"_qs, u"Pneumoconiosi"_qs},
        {u"II"_qs, u"2"_qs, u"1"_qs, u"02"_qs, true, u"Rumore"_qs, u"Ipoacusia è"_qs},
        // Texts compare exactly; the broken entry is gone.
        {u"i"_qs, u"1"_qs, u"1"_qs, u"02"_qs, false, {}, {}},
        {u"I"_qs, u"1"_qs, u"1"_qs, u"2"_qs, false, {}, {}},
        {u"I"_qs, u"1"_qs, u"1"_qs, u"03"_qs, false, {}, {}},
        {u"I"_qs, u"2"_qs, u"1"_qs, u"02"_qs, false, {}, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE((c.lista + u'.' + c.gruppo + u'.' + c.agente + u'.' + c.codice).toStdString());
        // The starting text shows whether a failed lookup leaves the agent's description as the
        // caller had it.
        QString agente = u"prima"_qs, malattia = u"prima"_qs, messaggio;
        EXPECT_EQ(
            CercaMalattiaTabelleTipologiche(t, c.lista, c.gruppo, c.agente, c.codice, agente, malattia, messaggio),
            c.trovata);
        if (c.trovata) {
            EXPECT_EQ(agente, c.agenteAtteso);
            EXPECT_EQ(malattia, c.malattiaAttesa);
            EXPECT_TRUE(messaggio.isEmpty());
        } else {
            EXPECT_EQ(agente, u"prima"_qs);
            EXPECT_EQ(messaggio,
                      u"ATTENZIONE!!! La Malattia Professionale non è stata trovata tra quelle previste "
                      "nell'archivio Inail."_qs);
        }
    }
}

TEST_F(FileTabelle, FilesThatGiveNoTable)
{
    struct Caso {
        const char *nome;
        std::optional<QByteArray> contenuto;
        QString messaggio; // the start of it
    };
    // The second case holds a malattia entry under another root, so it is the root's name that
    // makes the load fail. The third message starts with the file's path, followed by the parser's
    // own text.
    const Caso casi[] = {
        {"missing", std::nullopt,
         u"ATTENZIONE!!! Il file TabelleTipologiche.xml non trovato. E' necessario per identificare le Malattie "
         "Professionali da inviare all'Inail."_qs},
        {"other root", QByteArray("<comunicazioni><malattia codAgente=\"1\"/></comunicazioni>"),
         u"ATTENZIONE!!! File TabelleTipologiche.xml non instanziato."_qs},
        {"not well-formed", QByteArray("<malattieProfessionali><malattia></malattieProfessionali>"),
         cartella.filePath(u"TabelleTipologiche.xml"_qs) + u": "_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // The folder serves all the cases, so a file left by one would otherwise be found by the
        // next.
        QFile::remove(cartella.filePath(u"TabelleTipologiche.xml"_qs));
        const QString file = c.contenuto ? Scrivi(*c.contenuto) : cartella.filePath(u"TabelleTipologiche.xml"_qs);
        const TabelleTipologiche t = CaricaTabelleTipologiche(file);
        EXPECT_FALSE(t.caricata);
        QString agente, malattia, messaggio;
        // Searching a table that did not load is allowed: it finds nothing and passes on the
        // reason for the failed load.
        EXPECT_FALSE(
            CercaMalattiaTabelleTipologiche(t, u"I"_qs, u"1"_qs, u"1"_qs, u"02"_qs, agente, malattia, messaggio));
        EXPECT_TRUE(messaggio.startsWith(c.messaggio)) << messaggio.toStdString();
        // A missing file says where it goes, once.
        const QString dove = u"Copiare il file TabelleTipologiche.xml fornito dall'INAIL nella cartella "_qs
            + QDir(cartella.path()).absolutePath() + u'.';
        EXPECT_EQ(messaggio.count(dove), c.contenuto ? 0 : 1) << messaggio.toStdString();
    }
}

TEST(PercorsoTabelle, DataFolderUnlessSet)
{
    EXPECT_TRUE(PercorsoTabelleTipologiche().endsWith(u"data/TabelleTipologiche.xml"_qs));
    ImpostaPercorsoTabelleTipologiche(u"/tmp/prova.xml"_qs);
    EXPECT_EQ(PercorsoTabelleTipologiche(), u"/tmp/prova.xml"_qs);
    // An empty path brings back the default one. Without this the setting would stay in force for
    // any test run later in the same process.
    ImpostaPercorsoTabelleTipologiche({});
    EXPECT_TRUE(PercorsoTabelleTipologiche().endsWith(u"data/TabelleTipologiche.xml"_qs));
}

} // namespace
