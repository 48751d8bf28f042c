/*
 * Tests the front page of the medical record and the sections for general data, work history and
 * occupational data. Frontespizio runs the page through both editors and requires equal output,
 * while Sezione uses the recording editor alone. Both return a list of strings in which a text and
 * its format form one entry, so the tests either compare the whole list with a file of expected
 * lines or find a label and look at the entry after it. The tests change rows and settings first
 * and load the visit afterwards.
 */
#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/datioccupazionali.h"
#include "documents/composer/rich/frontespiziocartella.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "documents/composer/tests/cartelladitest.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"

#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture adds the record's data on top of the common database; the tests work on visit 120,
// employee 50 and company 7.
class Cartella : public test::ComposizioneDiTest
{
protected:
    void SetUp() override
    {
        ComposizioneDiTest::SetUp();
        t.Esegui(test::kDatiCartella);
    }
    // The front page through the document's editor, checked against the recording one.
    QStringList Frontespizio(const OpzioniFrontespizioCartella &o, int visita = 120)
    {
        auto v = Visita(visita);
        auto contesto = Contesto();
        QTextDocument documento;
        EXPECT_TRUE(ScriviFrontespizioCartella(documento, *v, 9, o, *contesto).ok);
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviFrontespizioCartella(registrato, *v, 9, o).ok);
        // Only the document's sequence is returned, since it has just been checked against the
        // recorded one.
        const QStringList sequenza = test::SequenzaDocumento(documento);
        EXPECT_EQ(sequenza, registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        return sequenza;
    }
    // A section writer through the recording editor.
    template<typename F>
    QStringList Sezione(F scrivi)
    {
        // The context lives only during this call; the result is a list of strings and does not
        // depend on it.
        auto contesto = Contesto();
        test::EditorRegistrato registrato(*contesto);
        scrivi(registrato);
        return registrato.Sequenza();
    }
    // Builds one entry as the sequences spell it: the text "No" with "Verdana 10 bold" becomes two
    // blanks, "No" in quotes, a blank and the format. A change in that spelling has to be made
    // here too.
    static QString Run(const QString &testo, const QString &formato) { return u"  \""_qs + testo + u"\" "_qs + formato; }
};

TEST_F(Cartella, FrontPageGoldenSequences)
{
    ScriviImmagine(core::GetCartellaImmagini() + u"logo.bmp"_qs, 40, 20, "BMP");
    ScriviImmagine(core::GetCartellaImmagini() + u"firma_dottore.jpg"_qs, 30, 10, "JPEG");
    OpzioniFrontespizioCartella o;
    o.motivoIstituzione = u"prima istituzione"_qs;
    o.dataStampaDataVisita = true;
    ConfrontaAttese(u"frontespizio_cartella.txt"_qs, Frontespizio(o));
    // San Marino: the C.O.E. line, the "medico del lavoro" signature, the nationality and
    // the closing texts of that state; every option on.
    Imposta(u"IS_RSM"_qs, true);
    // o still holds the reason and the visit-date choice of the first page; these options are
    // added to them.
    o.firmaDatoreSostituita = o.logo = o.risparmioInchiostro = o.firmaAutografa = o.espostoAmianto = true;
    ConfrontaAttese(u"frontespizio_cartella_san_marino.txt"_qs, Frontespizio(o));
}

TEST_F(Cartella, FrontPageReasonAndDateLines)
{
    struct Caso {
        const char *caso;
        QString motivo;
        bool dataVisita, odierna;
        QString motivoAtteso, dataAttesa;
    };
    const QString altri = u"altri motivi - trasferimento da altra sede"_qs;
    // The first case sets both date flags and expects 15/03/2025, so the visit's date wins over
    // the current one. With neither flag the date is a line of 19 underscores, and an empty reason
    // is written as "...".
    const Caso casi[] = {
        {"data_visita", u"prima istituzione"_qs, true, true, u"prima istituzione"_qs, u"15/03/2025"_qs},
        {"odierna", u"esaurimento del documento precedente"_qs, false, true,
         u"esaurimento del documento precedente"_qs, u"02/06/2025"_qs},
        {"nessuna_data_altri_motivi", altri, false, false, altri, QString(19, u'_')},
        {"motivo_vuoto", {}, false, false, u"..."_qs, QString(19, u'_')},
    };
    for (const Caso &c : casi) {
        OpzioniFrontespizioCartella o;
        o.motivoIstituzione = c.motivo;
        o.dataStampaDataVisita = c.dataVisita;
        o.dataStampaOdierna = c.odierna;
        const QStringList s = Frontespizio(o);
        const qsizetype motivo
            = s.indexOf(Run(u"La presente cartella sanitaria e di rischio è istituita per: "_qs, u"Verdana 9 plain"_qs));
        // Stops here when the label is missing: indexOf would give -1, and the next check would
        // then look at entry 0.
        ASSERT_GE(motivo, 0) << c.caso;
        EXPECT_EQ(s.value(motivo + 1), Run(c.motivoAtteso, u"Verdana 10 bold"_qs)) << c.caso;
        EXPECT_TRUE(s.contains(Run(u"Data "_qs + c.dataAttesa, u"Verdana 9 plain"_qs))) << c.caso;
    }
}

TEST_F(Cartella, ADepartmentWithoutSiteWritesTheSiteValuesMissing)
{
    t.Esegui(u"UPDATE REPARTI SET COD_STA = 0 WHERE COD_REP = 4"_qs);
    for (const bool noPuntini : {false, true}) {
        Imposta(u"NO_PUNTINI"_qs, noPuntini);
        const QStringList s = Frontespizio({});
        // With NO_PUNTINI off the site reads "... (...)"; with it on, the missing values are empty
        // and only " ()" remains.
        const QString vuoto = noPuntini ? QString() : u"..."_qs;
        const qsizetype sede = s.indexOf(Run(u"Sede di lavoro "_qs, u"Verdana 9 plain"_qs));
        ASSERT_GE(sede, 0) << noPuntini;
        EXPECT_EQ(s.value(sede + 1), Run(vuoto + u" ("_qs + vuoto + u")"_qs, u"Verdana 10 bold"_qs)) << noPuntini;
        // The run of dots is required only in the first pass; with NO_PUNTINI on this line accepts
        // any page.
        EXPECT_TRUE(s.contains(Run(vuoto, u"Verdana 10 bold"_qs)) || noPuntini) << noPuntini;
    }
}

TEST_F(Cartella, AMissingEmployeeOrCompanyFailsWritingNothing)
{
    for (const char *sql : {"UPDATE VISITE SET COD_DIP = 999 WHERE COD_VIS = 120",
                            "UPDATE VISITE SET COD_AZI = 999 WHERE COD_VIS = 120"}) {
        // Puts both codes back before breaking one of them. Without this the second pass would
        // still have employee 999 and would not show that a missing company is enough to fail.
        t.Esegui(u"UPDATE VISITE SET COD_DIP = 50, COD_AZI = 7 WHERE COD_VIS = 120"_qs);
        t.Esegui(QString::fromLatin1(sql));
        auto v = Visita();
        auto contesto = Contesto();
        QTextDocument documento;
        const core::Esito e = ScriviFrontespizioCartella(documento, *v, 9, {}, *contesto);
        EXPECT_FALSE(e.ok) << sql;
        EXPECT_EQ(e.messaggio, u"Dipendente o azienda della visita 120 non trovati."_qs) << sql;
        EXPECT_TRUE(documento.isEmpty()) << sql;
    }
}

TEST_F(Cartella, GeneralData)
{
    // The description is stored in small letters on purpose, so that the capitals expected below
    // can only come from the writer. The date 12/30/1899 is the day that counts as 0.
    t.Esegui(u"UPDATE TABELLE SET DESCRIZ = 'femmina' WHERE ID = 9102;"
             " UPDATE DIPENDENTI SET DAT_NAS = '12/30/1899' WHERE COD_DIP = 50"_qs);
    auto v = Visita();
    // Company and employee are loaded anew for each call; only conDitta differs between the two
    // results.
    const auto scrivi = [&](bool conDitta) {
        return Sezione([&](Editor &e) {
            auto azienda = CaricaAzienda(db(), 7);
            auto dipendente = CaricaDipendente(db(), 50);
            ScriviDatiGenerali(e, *azienda, *dipendente, conDitta, false, v->GetDAT_VIS());
        });
    };
    const QStringList conDitta = scrivi(true);
    const QStringList senza = scrivi(false);
    // The record's begins with the company, the front page's with the worker.
    EXPECT_EQ(conDitta.mid(4, 3), (QStringList{Run(u"Ditta "_qs, u"Verdana 9 plain"_qs),
                                               Run(u"Officine Sarde Srl"_qs, u"Verdana 10 bold"_qs), u"P J 15"_qs}));
    EXPECT_EQ(senza.value(4), Run(u"Lavoratore "_qs, u"Verdana 9 plain"_qs));
    // The sex in capitals; a birth date of 0 as a missing value.
    EXPECT_TRUE(senza.contains(Run(u"FEMMINA"_qs, u"Verdana 10 bold"_qs)));
    const qsizetype il = senza.indexOf(Run(u" il "_qs, u"Verdana 9 plain"_qs));
    ASSERT_GE(il, 0);
    EXPECT_EQ(senza.value(il + 1), Run(u"..."_qs, u"Verdana 10 bold"_qs));
    // The tax code label must follow the placeholder directly, so nothing else is written for the
    // missing date.
    EXPECT_EQ(senza.value(il + 2), Run(u" Codice fiscale "_qs, u"Verdana 9 plain"_qs));
}

TEST_F(Cartella, WorkHistory)
{
    auto v = Visita();
    const QStringList s = Sezione([&](Editor &e) { ScriviAnamnesiLavorativa(e, *v, false); });
    ConfrontaAttese(u"anamnesi_lavorativa.txt"_qs, s);
    // Without previous jobs: the placeholder, then the previous exposures.
    t.Esegui(u"DELETE FROM VIS_LAV_PREC; UPDATE VISITE SET ESP_PRE = 'N' WHERE COD_VIS = 120"_qs);
    // The visit is loaded again because v was read, and already used, before the rows were
    // deleted.
    auto senza = Visita();
    const QStringList vuota = Sezione([&](Editor &e) { ScriviAnamnesiLavorativa(e, *senza, false); });
    const qsizetype titolo = vuota.indexOf(Run(u"Anamnesi  Lavorativa"_qs, u"Georgia 12 bold underline"_qs));
    const qsizetype segnaposto = vuota.indexOf(Run(u"..."_qs, u"Verdana 9 plain"_qs));
    const qsizetype esposizioni = vuota.indexOf(Run(u"Esposizioni precedenti: "_qs, u"Verdana 9 plain"_qs));
    // Only the title needs a check of its own. A missing placeholder or exposure label gives -1,
    // which fails the comparison with the entry before it.
    ASSERT_GE(titolo, 0);
    EXPECT_GT(segnaposto, titolo);
    EXPECT_GT(esposizioni, segnaposto);
    EXPECT_EQ(vuota.value(esposizioni + 1), Run(u"No"_qs, u"Verdana 10 bold"_qs));
}

TEST_F(Cartella, OccupationalData)
{
    struct Caso {
        const char *caso;
        bool contratto, sanMarino, allegato;
        const char *attese;
    };
    // The two cases flip all three flags at once, each against its own file of expected lines, so
    // a difference between the files does not belong to a single flag.
    const Caso casi[] = {
        {"contratto", true, false, false, "dati_occupazionali_contratto.txt"},
        {"senza_contratto_san_marino_allegato", false, true, true, "dati_occupazionali_san_marino.txt"},
    };
    for (const Caso &c : casi) {
        // The setting is stored as the text "true" or "false" and is written on every pass, so the
        // second case does not inherit the value of the first.
        ScriviTitolare({{u"VarianteDatiOccupazionaliDaAllegato"_qs, c.allegato ? u"true"_qs : u"false"_qs}});
        auto v = Visita();
        auto dipendente = CaricaDipendente(db(), 50);
        ConfrontaAttese(QString::fromLatin1(c.attese), Sezione([&](Editor &e) {
                            ScriviDatiOccupazionali(e, *v, *dipendente, c.contratto, c.sanMarino, false);
                        }));
    }
}

} // namespace
