/*
 * Checks the tetanus list and the list of chosen vaccinations, called directly and through the
 * dispatcher that picks a list by number. Each print copies its template to the temporary folder,
 * fills the copy and opens it, so the tests create a blank template first, print, and read the
 * copy back. The remaining tests take away or spoil the template to see that nothing opens, and
 * run the lists on the templates the program ships.
 */
#include "core/base/conversioni.h"
#include "documents/output/elenchi/elenchispirometrie.h"
#include "documents/output/elenchi/elenchivaccinazioni.h"
#include "documents/output/elenchi/foglioprototipo.h"
#include "documents/output/elenchi/stampeelenchi.h"
#include "documents/output/elenchi/tests/elenchiditest.h"
#include "documents/output/templates/prototipipredefiniti.h"
#include "tests/support/dialoghimodali.h"

#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class ElenchiVaccinazioni : public test::ArchivioElenchi
{
protected:
    // Names the filled copy, which has the template's name in the temporary folder; a later print
    // of the same list replaces it.
    QString Copia(const QString &nome) const { return core::GetCartellaTemp() + nome + u".xlsx"_qs; }
    // Columns A to K of the row.
    static QStringList Colonne(const QList<QStringList> &righe, int riga)
    {
        // Cella fills in an empty string past the end of a short row, so the result has eleven
        // entries and can be compared with a full expected row.
        QStringList c;
        for (int k = 0; k <= 10; ++k)
            c << Cella(righe, riga, k);
        return c;
    }
};

QString Data(int giorno, int mese, int anno) { return QDate(anno, mese, giorno).toString(u"dd/MM/yyyy"_qs); }

TEST_F(ElenchiVaccinazioni, TetanusListPutsTheDatesInBToKAndTheLatestExpiryInK)
{
    CreaPrototipo(u"elenco vaccinazioni antitetanica"_qs);
    // The name, nine dates and the expiry make eleven cells, A to K. The expiry is the latest of
    // the eleven shots, 01/01/2030 of the seventh, not that of the last shot, which is 01/01/2020.
    QStringList atzori{u"Atzori Marco"_qs};
    for (int giorno = 1; giorno <= 9; ++giorno)
        atzori << Data(giorno, 1, 2015);
    atzori << Data(1, 1, 2030); // the tenth and eleventh dates gave way to the expiry
    // Ten blanks for B to K. Pinna Sara gets them too, because her tetanus shot has no date.
    const QStringList vuota(10, QString());
    // Only Pinna Sara's job role in her department foresees the tetanus shot.
    t.Esegui(u"INSERT INTO REP_MAN_VAC (COD_REP, COD_MAN, COD_VAC, TIP_OBB, COD_AZI) VALUES (4, 1, '%1', 'O', 7)"_qs.arg(
        core::ConvertiVaccinazioneInCodice(1)));
    struct Caso {
        const char *caso;
        bool senzaVaccinazioni;
        quint8 tipoDipendenti;
        QList<QStringList> righe; // from row 5
    };
    // Each case closes with a blank row to prove that the list stops there. Without the
    // unvaccinated, Pinna Sara drops out as well: an undated shot does not count. With employee
    // type 1 only those whose job role foresees the shot stay, so Atzori Marco goes despite his
    // eleven dates.
    const Caso casi[] = {
        {"tutti", true, 0,
         {atzori, QStringList{u"Pinna Sara"_qs} + vuota, QStringList{u"Zedda Luca"_qs} + vuota,
          QStringList(11, QString())}},
        {"solo con scadenza", false, 0, {atzori, QStringList(11, QString())}},
        {"solo con vaccinazione prevista", true, 1, {QStringList{u"Pinna Sara"_qs} + vuota, QStringList(11, QString())}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        core::TImpostazioniElencoVaccinazioni imp;
        imp.SetIncludiDipSenzaVacc(c.senzaVaccinazioni);
        imp.SetTipoDipendenti(c.tipoDipendenti);
        // The second case has fewer rows than the first, so the copy must start again from the
        // blank template, or the earlier names would show below.
        StampaElencoVaccinazioniAntitetanica(7, imp, db());
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
        ASSERT_FALSE(aperture.Percorsi().isEmpty());
        EXPECT_EQ(aperture.Percorsi().last(), Copia(u"elenco vaccinazioni antitetanica"_qs));
        const auto righe = Righe(Copia(u"elenco vaccinazioni antitetanica"_qs));
        EXPECT_EQ(Cella(righe, 2, 1), u"Officine Sarde Srl"_qs);
        EXPECT_EQ(Cella(righe, 3, 1), Data(2, 6, 2025));
        for (int i = 0; i < c.righe.size(); ++i)
            EXPECT_EQ(Colonne(righe, 5 + i), c.righe[i]) << "riga " << 5 + i;
    }
    // The template itself stays blank.
    EXPECT_EQ(Cella(Righe(core::GetCartellaPrototipi() + u"elenco vaccinazioni antitetanica.xlsx"_qs), 2, 1),
              QString());
}

TEST_F(ElenchiVaccinazioni, OtherVaccinationsListTheChosenOnesWithTheirNotesBelow)
{
    CreaPrototipo(u"elenco vaccinazioni"_qs);
    core::TImpostazioniElencoVaccinazioni imp;
    imp.SetStampaNote(true);
    // A company name that looks like a formula stays its text.
    t.Esegui(u"UPDATE AZIENDE SET NOM_AZI = '=1+1' WHERE COD_AZI = 7"_qs);
    // The search words match whatever their case and also as part of a name: "epatite" finds
    // "Epatite B", "ANTITETANICA" finds "Antitetanica".
    StampaElencoVaccinazioni(7, {u"epatite"_qs, u"ANTITETANICA"_qs}, imp, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    const auto righe = Righe(Copia(u"elenco vaccinazioni"_qs));
    // The title repeats the words as they were given, not the names found in the archive.
    EXPECT_EQ(Cella(righe, 2, 1), u"epatite,  ANTITETANICA"_qs);
    EXPECT_EQ(Cella(righe, 3, 1), u"=1+1"_qs);
    EXPECT_EQ(Cella(righe, 4, 1), Data(2, 6, 2025));
    // Two rows per employee: B to G the first six tetanus dates, H the last of the others.
    QStringList atzori{u"Atzori Marco"_qs};
    for (int giorno = 1; giorno <= 6; ++giorno)
        atzori << Data(giorno, 1, 2015);
    // Eleven dates meet seven cells: days 1 to 6 take B to G, day 11 takes H, and days 7 to 10 are
    // left out. The shot of 10/01/2019 does not appear, because it belongs to an earlier visit
    // than his latest.
    atzori << Data(11, 1, 2015);
    const auto colonne = [&](int riga) {
        QStringList c;
        for (int k = 0; k <= 7; ++k)
            c << Cella(righe, riga, k);
        return c;
    };
    EXPECT_EQ(colonne(6), atzori);
    // The notes' row is kept even when there are none, so the next employee starts two rows down.
    EXPECT_EQ(colonne(7), QStringList(8, QString()));
    // The undated tetanus shot takes no cell: the hepatitis date comes straight after the name.
    EXPECT_EQ(colonne(8), (QStringList{u"Pinna Sara"_qs, Data(20, 2, 2025)} + QStringList(6, QString())));
    // The note stands under its date without its outer blanks and shortened: "prima dose del
    // ciclo" leaves "prima dose".
    EXPECT_EQ(colonne(9), (QStringList{QString(), u"prima dose"_qs} + QStringList(6, QString())));
    EXPECT_EQ(Cella(righe, 10, 0), u"Zedda Luca"_qs);

    // Without notes and without the employees lacking them: one row each.
    imp.SetStampaNote(false);
    // The settings object is reused, so both options are switched off on top of what was set
    // before. Atzori Marco has no hepatitis shot and is left out, which brings Pinna Sara up to
    // row 6.
    imp.SetIncludiDipSenzaVacc(false);
    StampaElencoVaccinazioni(7, {u"epatite"_qs}, imp, db());
    const auto sole = Righe(Copia(u"elenco vaccinazioni"_qs));
    EXPECT_EQ(Cella(sole, 6, 0), u"Pinna Sara"_qs);
    EXPECT_EQ(Cella(sole, 6, 1), Data(20, 2, 2025));
    EXPECT_EQ(Cella(sole, 7, 0), QString());
}

TEST_F(ElenchiVaccinazioni, ACancelledFilterPrintsTheTetanusListWithTheDefaultsAndNoOtherList)
{
    CreaPrototipo(u"elenco vaccinazioni antitetanica"_qs);
    // Both templates exist, so if the second list does not appear the cancelled filter is the
    // cause, not a missing file.
    CreaPrototipo(u"elenco vaccinazioni"_qs);
    const auto annulla = test::QuandoModale([](QWidget *w) {
        if (auto *d = qobject_cast<QDialog *>(w))
            d->reject();
    });
    // List 64 is the tetanus one. The dispatcher returns true for a number it handles, even when
    // the user cancels the filter.
    EXPECT_TRUE(StampaElenco(64, 7, 0));
    EXPECT_EQ(aperture.Percorsi(), QStringList{Copia(u"elenco vaccinazioni antitetanica"_qs)});
    const auto righe = Righe(Copia(u"elenco vaccinazioni antitetanica"_qs));
    // Employees without vaccinations are included by default.
    EXPECT_EQ(Cella(righe, 6, 0), u"Pinna Sara"_qs);
    EXPECT_EQ(Cella(righe, 7, 0), u"Zedda Luca"_qs);
    EXPECT_TRUE(StampaElenco(79, 7, 0));
    // Still the one opening of the tetanus list: list 79 was recognised, but printed nothing
    // without a choice of vaccinations.
    EXPECT_EQ(aperture.Percorsi().size(), 1);
    // This number is not one the dispatcher handles here, which is what false tells the caller.
    EXPECT_FALSE(StampaElenco(59, 7, 0));
}

TEST_F(ElenchiVaccinazioni, AMissingUncopiableOrUnreadableTemplateOpensNothing)
{
    // The fixture creates the templates' folder but no template, so the first print stops at the
    // search for the file.
    StampaElencoVaccinazioniAntitetanica(7, {}, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"File del prototipo non trovato."_qs});
    // A folder in the copy's place: the template cannot be copied.
    CreaPrototipo(u"elenco vaccinazioni antitetanica"_qs);
    // The folder must really be created, otherwise the copy would succeed and the check below
    // would test nothing.
    ASSERT_TRUE(QDir().mkpath(Copia(u"elenco vaccinazioni antitetanica"_qs)));
    // Messages accumulate over the test; clearing them leaves only those of the next print to
    // compare.
    messaggi.Pulisci();
    StampaElencoVaccinazioniAntitetanica(7, {}, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Problemi nella copia del file prototipo al file destinazione."_qs});
    // A workbook is a zip archive, so this file can be copied but not read: the failure comes one
    // step later than in the two cases above.
    test::InstallazioneDiProva::ScriviFile(core::GetCartellaPrototipi() + u"elenco vaccinazioni.xlsx"_qs, "non uno zip");
    messaggi.Pulisci();
    StampaElencoVaccinazioni(7, {u"epatite"_qs}, {}, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    // Only the start of the message is fixed; the rest may vary with the failure.
    EXPECT_TRUE(messaggi.Testi()[0].startsWith(kErroreElaborazioneExcel)) << messaggi.Testi()[0].toStdString();
    EXPECT_TRUE(aperture.Percorsi().isEmpty());
}

// On a fresh installation the lists are made on the workbooks the program ships.
TEST_F(ElenchiVaccinazioni, TheShippedTemplatesGiveTheSpirometryAndVaccinationLists)
{
    // The folder made by the set-up is removed, so the program has to create it along with its
    // templates.
    QDir(core::GetCartellaPrototipi()).removeRecursively();
    ASSERT_TRUE(ScriviPrototipiPredefiniti(core::GetCartellaBaseDocumenti()).ok);
    // A spirometry with only the two measured values, no ratio and no predicted ones, is enough
    // for the list.
    t.Esegui(u"INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS) VALUES (140, 7, 50, 2, '2025-01-02');"
             "INSERT INTO VIS_SPIRO (COD_VIS, COD_AZI, M_FEV1_M, M_FVC_M) VALUES (140, 7, '3,00', '4,00')"_qs);
    core::TImpostazioniElencoVaccinazioni imp;
    imp.SetIncludiDipSenzaVacc(true);
    EsportaElencoSpirometrie(7, 50, db());
    StampaElencoVaccinazioniAntitetanica(7, imp, db());
    StampaElencoVaccinazioni(7, {u"epatite"_qs}, imp, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'|').toStdString();
    const struct {
        QString nome, dipendente;
    } elenchi[] = {{u"elenco spirometrie"_qs, u"Pinna Sara"_qs},
                   {u"elenco vaccinazioni antitetanica"_qs, u"Atzori Marco"_qs},
                   {u"elenco vaccinazioni"_qs, u"Pinna Sara"_qs}};
    QStringList aperti;
    // The shipped workbooks have their own layout, so the employee is looked for in any cell
    // rather than at a fixed position.
    for (const auto &e : elenchi) {
        SCOPED_TRACE(e.nome.toStdString());
        aperti << Copia(e.nome);
        QStringList celle;
        for (const QStringList &riga : Righe(Copia(e.nome)))
            celle += riga;
        EXPECT_TRUE(celle.contains(e.dipendente)) << celle.join(u'|').toStdString();
    }
    // The paths are gathered in the order of the three prints above, so the order of the openings
    // is checked too.
    EXPECT_EQ(aperture.Percorsi(), aperti);
}

} // namespace
