/*
 * Exports companies to XML with EsportaAziendeXml and reads the files back with pugixml to check
 * their name, header, root, node order and log. The fixture points the cache folder at a temporary
 * directory and registers the writer of department employees before it builds a sample company,
 * and undoes both afterwards. One test exports that company with the options on, over a file that
 * already exists. The other asks for a company code that isn't in the database and expects an
 * empty root.
 */
#include "core/files/cartelle.h"
#include "exchange/aziendexml.h"
#include "records/company/tests/aziendacompleta.h"
#include "exchange/dipendentireparto.h"
#include "tests/support/registratoremessaggi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::exchange;

class AziendeXmlScambio : public test::ProvaAziende
{
protected:
    void SetUp() override
    {
        // The environment belongs to the whole process, so the old value is kept for TearDown.
        // Otherwise later tests would look for their cache in a directory that is deleted with
        // this fixture.
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cartella.path()));
        // Registered by address: the writer must stay alive, at the same place, until TearDown
        // takes it out again.
        records::RegistraScritturaDipendentiReparto(&m_scrittura);
        codici = test::CreaAziendaCompleta(t, db());
        // Puts one employee into the production department, whose code comes from the sample
        // company, and gives company 1 a name with dots in it for the file name check.
        t.Esegui(uR"SQL(
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COD_REP, STATO) VALUES (1001, 1, 'ROSSI MARIO', %1, 0);
UPDATE AZIENDE SET NOM_AZI = 'Alfa S.p.A.' WHERE COD_AZI = 1;
)SQL"_qs.arg(codici.produzione));
    }
    void TearDown() override
    {
        // Cleared here because gtest destroys the fixture, and m_scrittura with it, right after
        // TearDown. The registered pointer would then point at a dead object.
        records::RegistraScritturaDipendentiReparto(nullptr);
        qputenv("XDG_CACHE_HOME", m_cache);
    }

    exchange::ScritturaDipendentiRepartoRecord m_scrittura;
    test::AziendaCompleta codici;
    QTemporaryDir m_cartella;
    QByteArray m_cache;
};

TEST_F(AziendeXmlScambio, TheWholeCompanyInTheDocumentsOrder)
{
    const QString file = NomeFileXmlAzienda(codici.azienda);
    // The dots of "Alfa S.p.A." are dropped, which leaves "Alfa SpA" and the extension as the only
    // dot.
    EXPECT_EQ(file, core::GetCartellaTemp() + u"Alfa SpA.xml"_qs);
    {
        // Leaves an older file at the target. If the export did not replace it, the root found
        // below would be "vecchio". The inner scope closes the file, and so flushes it, before the
        // export starts.
        QFile vecchio(file);
        ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("<vecchio/>");
    }
    OpzioniEsportazioneAziende opzioni;
    opzioni.conSottoRecord = opzioni.conStabilimenti = opzioni.conReparti = opzioni.conDipendenti = true;
    opzioni.conTabelle = opzioni.conPersonalizzazioni = true;
    opzioni.mostraMessaggio = true;
    QStringList log;
    QStringList errori;
    // The options hold plain pointers, so both lists must outlive the export call.
    opzioni.log = &log;
    opzioni.errori = &errori;
    test::RegistratoreMessaggi messaggi;
    EsportaAziendeXml(codici.azienda, opzioni);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    // A log is given: no closing message without errors.
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    // The log opens with a title between two rows of 27 asterisks, followed by an empty line.
    EXPECT_EQ(log.mid(0, 4),
              (QStringList{QString(27, u'*'), u"Inizio esportazione aziende"_qs, QString(27, u'*'), {}}));
    EXPECT_TRUE(log.contains(u"Inizio esportazione personalizzazioni"_qs));

    QFile letto(file);
    ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
    const QByteArray testo = letto.readAll();
    EXPECT_TRUE(testo.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << testo.left(60).toStdString();
    EXPECT_TRUE(testo.contains("<aziende>"));
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(testo.constData(), size_t(testo.size())));
    const pugi::xml_node radice = doc.child("aziende");
    EXPECT_EQ(test::FigliXML(radice), (QStringList{u"azienda"_qs, u"personalizzazioni"_qs, u"tabelle"_qs}));

    // After the company's own fields: the sites, then the sub-records kind by kind.
    const QStringList ordine = {u"stabilimenti"_qs,     u"sopralluogo"_qs, u"prezziario"_qs, u"servizio"_qs,
                                u"numeroDipendenti"_qs, u"fattura"_qs,     u"persona"_qs};
    const pugi::xml_node azienda = radice.child("azienda");
    // Position in ordine of the last known node, or -1 while only the company's own fields have
    // been seen. An unknown name is accepted only in that state. With "sopralluogo" (1) read,
    // another "sopralluogo" passes, while a "stabilimenti" (0) after it fails.
    int ultimo = -1;
    QStringList visti;
    for (const QString &nome : test::FigliXML(azienda)) {
        const int posizione = int(ordine.indexOf(nome));
        if (posizione < 0) {
            EXPECT_EQ(ultimo, -1) << nome.toStdString() << " after the sites or sub-records";
            continue;
        }
        EXPECT_GE(posizione, ultimo) << nome.toStdString();
        ultimo = posizione;
        if (!visti.contains(nome))
            visti << nome;
    }
    // Each kind is added when first met, so equality also proves that none of the seven is
    // missing.
    EXPECT_EQ(visti, ordine);
    int siti = 0;
    int reparti = 0;
    for (pugi::xml_node s : azienda.child("stabilimenti").children("stabilimento")) {
        ++siti;
        for (pugi::xml_node r : s.child("reparti").children("reparto")) {
            ++reparti;
            EXPECT_TRUE(r.child("mansione")) << r.child_value("nome");
        }
    }
    EXPECT_EQ(siti, 2);
    EXPECT_EQ(reparti, 3);
    // The leading "//" searches the whole document, so this finds the one employee wherever its
    // department stands and shows that it is written once.
    EXPECT_EQ(radice.select_nodes("//dipendente/nominativo").size(), 1u);
}

TEST_F(AziendeXmlScambio, NoSuchCompanyWritesTheRootAloneUnderATimedName)
{
    // Without a company there is no name to use. Only the fixed start and end are compared, since
    // the part between them varies.
    const QString file = NomeFileXmlAzienda(999);
    EXPECT_TRUE(file.startsWith(core::GetCartellaTemp() + u"azienda_"_qs)) << file.toStdString();
    EXPECT_TRUE(file.endsWith(u".xml"_qs));
    OpzioniEsportazioneAziende opzioni;
    // A file given in the options takes the place of the name worked out by NomeFileXmlAzienda.
    opzioni.file = m_cartella.filePath(u"vuoto.xml"_qs);
    opzioni.mostraMessaggio = true;
    test::RegistratoreMessaggi messaggi;
    EsportaAziendeXml(999, opzioni);
    // No log is given this time, so the closing message is shown, unlike in the full export.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Estrazione dati ultimata correttamente."_qs});
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QFile::encodeName(opzioni.file).constData()));
    EXPECT_TRUE(doc.child("aziende"));
    EXPECT_FALSE(doc.child("aziende").first_child());
}
