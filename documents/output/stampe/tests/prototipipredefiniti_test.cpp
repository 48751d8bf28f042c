// A fresh installation's templates: the defaults the program ships, written into an
// empty templates folder, and each kind's print on them makes a document of the company
// or the employee instead of stopping at a missing template.
#include "documents/output/templates/prototipipredefiniti.h"

#include "core/documents/catalogoprototipi.h"
#include "core/documents/nomidocumenti.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/ui/f_filtro_da_data_a_data.h"
#include "core/ui/ml_dtedit.h"
#include "tests/support/attese.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "documents/output/stampe/stampamultiplaesami.h"
#include "documents/output/stampe/stampeprogramma.h"
#include "documents/output/office/documentoword.h"
#include "documents/output/stampe/tests/richiestediprova.h"
#include "documents/output/templates/tests/modellidiprova.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using namespace vorkan;

namespace {

class PrototipiPredefiniti : public test::ArchivioModelli
{
protected:
    void SetUp() override
    {
        ArchivioModelli::SetUp();
        QDir(core::GetCartellaPrototipi()).removeRecursively();
        ASSERT_TRUE(documents::ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
        documents::TDocumentoWord::OsservaSegnalibriMancanti([this](const QString &modello, const QString &nome) {
            mancanti.append(QFileInfo(modello).fileName() + u": "_qs + nome);
        });
    }
    void TearDown() override
    {
        documents::TDocumentoWord::OsservaSegnalibriMancanti({});
        ArchivioModelli::TearDown();
    }
    static bool DiceNonTrovato(const QStringList &testi)
    {
        return std::ranges::any_of(testi, [](const QString &t) {
            return t.contains(u"non trovato"_qs, Qt::CaseInsensitive) || t.contains(u"non è stato trovato"_qs)
                || t.contains(u"non trovata"_qs, Qt::CaseInsensitive);
        });
    }
    // Every value the print wrote found its place in the shipped default.
    void NessunSegnalibroMancante()
    {
        mancanti.removeDuplicates();
        EXPECT_TRUE(mancanti.isEmpty()) << mancanti.join(u'\n').toStdString();
        mancanti.clear();
    }
    // The kind's print on company 7's visit 120 of Sara Pinna: no missing template is told,
    // one document is written, whose text is returned, and no value lacks its place.
    QString Stampa(int tipo, const std::function<void(documents::RichiestaStampaDocumento &)> &completa = {})
    {
        messaggi.Pulisci();
        mancanti.clear();
        for (const QString &f : FileUscita())
            QFile::remove(dialogo.cartella + f);
        documents::RichiestaStampaDocumento r = test::RichiestaDiProva(tipo, 7, 120);
        r.reparto = 4;
        r.dipendente = 50;
        if (completa)
            completa(r);
        documents::StampaDocumento(r);
        EXPECT_FALSE(DiceNonTrovato(messaggi.Testi())) << messaggi.Testi().join(u'\n').toStdString();
        const QStringList file = FileUscita();
        EXPECT_EQ(file.size(), 1) << messaggi.Testi().join(u'\n').toStdString();
        NessunSegnalibroMancante();
        return file.isEmpty() ? QString() : Testo(dialogo.cartella + file.front());
    }
    QStringList mancanti; // "template: bookmark" written and not found
};

TEST_F(PrototipiPredefiniti, EveryShippedEntryIsWrittenInItsFolder)
{
    for (const core::VocePrototipo &v : core::CatalogoPrototipi()) {
        if (!v.predefinito)
            continue;
        const QFileInfo file(core::GetCartellaBaseDocumenti() + v.Cartella() + u'/' + v.File());
        EXPECT_TRUE(file.isFile() && file.size() > 0) << file.filePath().toStdString();
        // Each opens with the catalogue's heading: the page and the layouts as their title, the
        // e-mails as their subject, the documents in their first line.
        QString testo;
        switch (v.formato) {
        case core::FormatoPrototipo::Word: testo = Testo(file.filePath()); break;
        case core::FormatoPrototipo::Foglio:
        case core::FormatoPrototipo::Writer: continue;
        default: testo = QString::fromUtf8(test::InstallazioneDiProva::LeggiFile(file.filePath()));
        }
        const QString titolo = v.formato == core::FormatoPrototipo::Email ? u"Subject: "_qs + v.Titolo()
            : v.formato == core::FormatoPrototipo::Word                  ? v.Titolo()
                                                                         : u"<h2>"_qs + v.Titolo().toHtmlEscaped() + u"</h2>"_qs;
        EXPECT_TRUE(testo.contains(titolo)) << file.filePath().toStdString();
    }
    // The forms page the main window opens tells where the practice's forms go.
    const QString pagina = QString::fromUtf8(
        test::InstallazioneDiProva::LeggiFile(core::GetCartellaBaseDocumenti() + u"modulistica/testomodulistica.htm"_qs));
    EXPECT_TRUE(pagina.contains(u"<title>Modulistica</title>"_qs) && pagina.contains(u"cartella \"modulistica\""_qs))
        << pagina.toStdString();
    // The prints find them by the names they ask for.
    for (const QString &nome : {u"certificato_idoneita.DOCX"_qs, u"schema_allegato_3b_2016.xls"_qs,
                                u"InvioEmailDipendente.eml"_qs, u"certificato idoneita.html"_qs})
        EXPECT_TRUE(core::CercaPrototipo(nome).ok) << nome.toStdString();
}

// The template prints of a visit and of the company, on company 7's visit 120 of Sara Pinna.
TEST_F(PrototipiPredefiniti, EachKindsPrintMakesADocumentOfItsCompanyOrEmployee)
{
    struct Caso {
        int tipo;
        const char16_t *nome; // what the document holds
    };
    // A certificate holds its judgement's prescription too.
    const QList<int> conGiudizio{38, 103, 114};
    const Caso casi[] = {
        {18, u"Pinna"},  {21, u"Pinna"},  {22, u"Pinna"},  {37, u"Pinna"},  {38, u"Pinna"},  {43, u"Pinna"},
        {57, u"Pinna"},  {71, u"Pinna"},  {72, u"Pinna"},  {75, u"Pinna"},  {91, u"Pinna"},  {92, u"Pinna"},
        {93, u"Pinna"},  {97, u"Pinna"},  {98, u"Pinna"},  {103, u"Pinna"}, {108, u"Pinna"}, {109, u"Pinna"},
        {114, u"Pinna"}, {117, u"Pinna"}, {118, u"Pinna"}, {6, u"Officine"}, {17, u"Officine"}, {48, u"Officine"},
        {49, u"Officine"}, {50, u"Officine"}, {51, u"Officine"}, {52, u"Officine"}, {61, u"Officine"},
        {68, u"Officine"}, {78, u"Officine"}, {56, u"Officine"},
        // The exam rows of the visit.
        {19, u"Pinna"}, {20, u"Pinna"}, {28, u"Pinna"}, {29, u"Pinna"}, {30, u"Pinna"}, {33, u"Pinna"},
        {35, u"Pinna"}, {36, u"Pinna"}, {55, u"Pinna"}, {63, u"Pinna"}, {67, u"Pinna"}, {69, u"Pinna"},
        {70, u"Pinna"}, {80, u"Pinna"}, {81, u"Pinna"}, {83, u"Pinna"}, {86, u"Pinna"}, {87, u"Pinna"},
        {54, u"Pinna"}, {90, u"Pinna"}, {101, u"Pinna"}, {102, u"Pinna"},
        // The employees' privacy forms of the company.
        {112, u"Pinna"},
    };
    for (const char *tabella : {"VIS_TITMUS", "VIS_TEST_DROGHE", "VIS_AUDIT", "VIS_VM_DROGHE", "VIS_DIS_NAS",
                                "VIS_VISIOTEST", "VIS_QUE_VDT", "VIS_RACHIDE", "VIS_ART_SUP", "VIS_QUE_AGE", "VIS_VEST",
                                "VIS_QUE_NOT", "VIS_QUE_MUS_SCH", "VIS_SPIRO", "VIS_COVID"})
        t.Esegui(u"INSERT INTO %1 (COD_VIS, COD_AZI) VALUES (120, 7)"_qs.arg(QString::fromLatin1(tabella)));
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        const QString testo = Stampa(c.tipo);
        EXPECT_TRUE(testo.contains(QString::fromUtf16(c.nome), Qt::CaseInsensitive)) << testo.toStdString();
        if (conGiudizio.contains(c.tipo)) {
            EXPECT_TRUE(testo.contains(u"evitare sollevamenti oltre 15 kg"_qs)) << testo.toStdString();
        }
    }
}

// The report of the company's inspection of the day.
TEST_F(PrototipiPredefiniti, TheInspectionReportOfTheDay)
{
    t.Esegui(u"INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO, NOT_SOP) "
             "VALUES (7, '2025-05-06', 0, 'Cortile', 'Estintori da revisionare')"_qs);
    const QString testo =
        Stampa(60, [](documents::RichiestaStampaDocumento &r) { r.dataSopralluogo = QDate(2025, 5, 6).startOfDay(); });
    EXPECT_TRUE(testo.contains(u"Officine"_qs) && testo.contains(u"Estintori da revisionare"_qs)) << testo.toStdString();
}

// The audiometry card, on a visit whose exam type carries the audiometry module.
TEST_F(PrototipiPredefiniti, TheAudiometryCardOfAnAudiometryVisit)
{
    t.Esegui(u"UPDATE TABELLE SET AUDIO = 'S' WHERE TABELLA = 'ESAMI' "
             "AND CODICE = (SELECT COD_ESA FROM VISITE WHERE COD_VIS = 120);\n"
             "INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1, DS1) VALUES (120, 7, '10', '15')"_qs);
    const QString testo = Stampa(82);
    EXPECT_TRUE(testo.contains(u"Pinna"_qs, Qt::CaseInsensitive)) << testo.toStdString();
}

// The company's documents of a period and its batches on the multiple-documents bases, the
// period asked answered with the visits' year (47, a client's own, ships no default).
TEST_F(PrototipiPredefiniti, ThePeriodDocumentsAndTheBatchesOfTheCompany)
{
    const auto timer = test::QuandoModale([](QWidget *w) {
        auto *f = qobject_cast<core::TF_Filtro_Da_Data_A_Data *>(w);
        if (!f)
            return;
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_DaDataVis"_qs)->ImpostaData(QDate(2025, 1, 1));
        test::Controllo<core::TML_DTEdit>(*f, u"MLDTE_ADataVis"_qs)->ImpostaData(QDate(2025, 12, 31));
        test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
    });
    // The privacy batch takes the active employees without consent.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ) VALUES (9851, 'STATO DEL DIPENDENTE', 91, 'ATTIVO');"
             "UPDATE DIPENDENTI SET STATO = 91, CON_PRI = 'N' WHERE COD_DIP = 50"_qs);
    for (const auto &[tipo, nome] :
         {std::pair{59, u"Officine"_qs}, std::pair{113, u"Pinna Sara"_qs}, std::pair{39, u"Pinna"_qs},
          std::pair{40, u"Pinna"_qs}, std::pair{65, u"Pinna"_qs}, std::pair{88, u"Pinna"_qs}, std::pair{94, u"Pinna"_qs},
          std::pair{115, u"Pinna"_qs}}) {
        SCOPED_TRACE(tipo);
        const QString testo = Stampa(tipo);
        EXPECT_TRUE(testo.contains(nome)) << testo.toStdString();
        // The base the batch gathers its documents in adds no empty company fields.
        EXPECT_FALSE(testo.contains(u"Referente: "_qs)) << testo.toStdString();
    }
}

// The exam reports of a period, one per visit of the exam, filed with the employee: Pinna's
// visits of 2025 of a spirometry, an audiometry, a Titmus and a Visiotest.
TEST_F(PrototipiPredefiniti, TheExamBatchesFileEachVisitsReport)
{
    t.Esegui(uR"SQL(
UPDATE TABELLE SET TITMUS = 'N', VISIOTEST = 'N', AUDIO = 'N' WHERE TABELLA = 'ESAMI';
DELETE FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ IN ('SPIROMETRIA', 'AUDIOMETRIA');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9861, 'ESAMI', 81, 'SPIROMETRIA', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO) VALUES (9862, 'ESAMI', 82, 'AUDIOMETRIA', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, TITMUS) VALUES (9863, 'ESAMI', 83, 'TITMUS', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, VISIOTEST) VALUES (9864, 'ESAMI', 84, 'VISIOTEST', 'S', 'S');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (181, 7, 50, 81, '2025-03-10');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (182, 7, 50, 82, '2025-03-11');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (183, 7, 50, 83, '2025-03-12');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (184, 7, 50, 84, '2025-03-13');
INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI) VALUES (181, 7);
INSERT INTO VIS_AUDIO (COD_VIS, COD_AZI, DD1, DS1) VALUES (182, 7, '10', '15');
INSERT INTO VIS_TITMUS (COD_VIS, COD_AZI) VALUES (183, 7);
INSERT INTO VIS_VISIOTEST (COD_VIS, COD_AZI) VALUES (184, 7);
)SQL"_qs);
    ASSERT_TRUE(QDir().mkpath(core::GetCartellaDocumenti()));
    struct Caso {
        int tipo, singolo, visita;
        QDate data;
    };
    for (const Caso &c : {Caso{104, 90, 181, QDate(2025, 3, 10)}, Caso{105, 12, 182, QDate(2025, 3, 11)},
                          Caso{106, 19, 183, QDate(2025, 3, 12)}, Caso{107, 55, 184, QDate(2025, 3, 13)}}) {
        SCOPED_TRACE(c.tipo);
        messaggi.Pulisci();
        mancanti.clear();
        documents::RichiestaEsamiMultipli r;
        r.tipo = c.tipo;
        r.da = QDate(2025, 1, 1);
        r.a = QDate(2025, 12, 31);
        VORKAN_ASSERT_OK(documents::StampaMultiplaEsami(7, r));
        EXPECT_FALSE(DiceNonTrovato(messaggi.Testi())) << messaggi.Testi().join(u'\n').toStdString();
        NessunSegnalibroMancante();
        const core::EsitoPercorso cartella = core::GeneraPercorsoDocumentiTipo(c.singolo, 7, 0, 50, c.visita);
        ASSERT_TRUE(cartella.ok) << cartella.errore.toStdString();
        const QString referto = cartella.percorso
            + core::GeneraNomeDocumento(c.singolo, 0, {}, c.data, {}, {}, {}, false, false)
            + core::GetEstensioneDocumento(1);
        ASSERT_TRUE(QFileInfo::exists(referto)) << referto.toStdString();
        EXPECT_TRUE(Testo(referto).contains(u"Pinna"_qs, Qt::CaseInsensitive)) << Testo(referto).toStdString();
    }
}

} // namespace
