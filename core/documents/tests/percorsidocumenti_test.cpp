/*
 * Checks where documents are stored, using a temporary documents folder and a small database of
 * companies, employees and one visit. The generating functions look up the owner, clean its name
 * into a folder name and create the missing levels, returning either the path or an error text.
 * The tests compare both and look on disk for the result. One setting decides whether employees'
 * folders sit under their company or in a group of their own, so tests set it before the calls
 * that depend on it.
 */
#include "core/documents/percorsidocumenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace vorkan;
using namespace vorkan::core;

namespace {

// A practice whose documents folder exists, with two companies and their employees.
class PercorsiDocumenti : public test::ProvaSuArchivio
{
protected:
    PercorsiDocumenti()
    {
        inst.ImpostaRoot(inst.Cartella());
        // Only the documents folder is made here. The functions create the levels below it but
        // refuse to work when it is missing.
        QDir().mkpath(doc);
        // Employees 10 and 12 share name and birth date in different companies, 11 has no birth
        // date, and company 3 has a name made only of dots.
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA S.R.L.');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (2, 'BETA: "PROVE" / SUD');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (3, '..');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (10, 1, 'ROSSI MARIO', '1980-02-01');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP) VALUES (11, 2, 'VERDI ANNA');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS) VALUES (12, 2, 'ROSSI MARIO', '1980-02-01');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP) VALUES (100, 1, 10);
)SQL"_qs);
    }
    // True puts employees' folders inside the company's one, false under dipendenti/.
    void DipendentiInAzienda(bool si) { impostazioni.PATH_DIP_IN_AZI = si; }

    test::PersonalizzazioniDiProva impostazioni;
    test::InstallazioneDiProva inst;
    // Initialised from the member above, so it must stay declared after it.
    const QString doc = inst.Cartella() + u"documenti/"_qs;
};

TEST_F(PercorsiDocumenti, CompanyAndEmployeeFoldersAreMadeLevelByLevel)
{
    struct Caso {
        bool dipInAzi;
        bool azienda;
        bool dipendente;
        qint64 codiceAzienda;
        qint64 codiceDipendente;
        const char16_t *atteso;
    };
    // Cleaning drops a final dot and the characters : " and /, leaving the blanks around them.
    // BETA: "PROVE" / SUD therefore becomes BETA PROVE  SUD, with two blanks where the slash
    // stood.
    const Caso casi[] = {
        {false, true, false, 1, 0, u"aziende/ALFA S.R.L/"},
        {false, true, false, 2, 0, u"aziende/BETA PROVE  SUD/"},
        {false, false, true, 1, 10, u"dipendenti/ROSSI MARIO 01021980/"},
        // No birth date: the zero date.
        {false, false, true, 2, 11, u"dipendenti/VERDI ANNA 30121899/"},
        // Same name and birth date: one folder.
        {false, false, true, 2, 12, u"dipendenti/ROSSI MARIO 01021980/"},
        {true, false, true, 1, 10, u"aziende/ALFA S.R.L/ROSSI MARIO 01021980/"},
        {true, true, false, 1, 0, u"aziende/ALFA S.R.L/"},
    };
    for (const Caso &c : casi) {
        DipendentiInAzienda(c.dipInAzi);
        const EsitoPercorso e = GeneraPercorsoDocumenti(c.azienda, c.dipendente, c.codiceAzienda, c.codiceDipendente);
        const QString atteso = doc + QString::fromUtf16(c.atteso);
        EXPECT_TRUE(e.ok) << e.errore.toStdString();
        EXPECT_EQ(e.percorso, atteso);
        // The returned path is not enough: the call must also have made the folder, including the
        // group level above it.
        EXPECT_TRUE(QFileInfo(atteso).isDir()) << atteso.toStdString();
    }
    // The same folder once more: it exists and is kept.
    EXPECT_TRUE(GeneraPercorsoDocumenti(true, false, 1, 0).ok);
}

TEST_F(PercorsiDocumenti, QuoteFolderWithItsParents)
{
    // The number is padded to four digits, so 7 of 2024 gives 2024 0007.
    const EsitoPercorso e = GeneraPercorsoDocumentiPreventivo(2024, 7);
    EXPECT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_EQ(e.percorso, doc + u"preventivi/2024 0007/"_qs);
    EXPECT_TRUE(QFileInfo(e.percorso).isDir());
    // For kind 116 the arguments that otherwise hold company and department carry the year and the
    // number of the quote.
    EXPECT_EQ(GeneraPercorsoDocumentiTipo(116, 2024, 12, 0, 0).percorso, doc + u"preventivi/2024 0012/"_qs);
}

TEST_F(PercorsiDocumenti, Failures)
{
    // With neither flag set there is no owner to look up, and the codes given are ignored.
    EXPECT_EQ(GeneraPercorsoDocumenti(false, false, 1, 10).errore,
              u"Errore rilevato nella chiamata alla funzione \"GeneraPercorsoDocumenti\" per la generazione della "
              "cartella azienda o dipendente"_qs);
    // A name that cleans to nothing would put the documents in the group folder itself.
    const EsitoPercorso punti = GeneraPercorsoDocumenti(true, false, 3, 0);
    // Company 3 is in the archive, yet it is reported as not found because its cleaned name is
    // empty.
    EXPECT_FALSE(punti.ok);
    EXPECT_EQ(punti.errore, u"Azienda non trovata in archivio."_qs);
    EXPECT_EQ(GeneraPercorsoDocumenti(false, true, 1, 99).errore, u"Dipendente non trovato in archivio."_qs);

    ::chmod(doc.toLocal8Bit().constData(), 0500);
    // The documents folder can be read but not written to, so creation stops at its first level.
    // The message names aziende/ only because no earlier call in this test has created it.
    const EsitoPercorso chiusa = GeneraPercorsoDocumenti(true, false, 1, 0);
    ::chmod(doc.toLocal8Bit().constData(), 0700);
    // Root is not held back by the folder's permissions, so the failure can be checked only for
    // other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(chiusa.ok);
        EXPECT_EQ(chiusa.errore, u"Non è stato possibile creare la cartella "_qs + doc
                                     + u"aziende/.\nControllare di avere gli accessi per poter creare la cartella o "
                                       "crearla a mano da Risorse del Computer."_qs);
    }

    // A missing documents folder is reported, not recreated, for companies and quotes alike.
    QDir(doc).removeRecursively();
    const QString mancante = u"Non esiste la cartella "_qs + doc
        + u" specificata in Utilità -> Personalizzazioni.\nE' necessario crearla o controllare perchè non sia "
          "raggiungibile, per poter salvare i documenti."_qs;
    EXPECT_EQ(GeneraPercorsoDocumenti(true, false, 1, 0).errore, mancante);
    EXPECT_EQ(GeneraPercorsoDocumentiPreventivo(2024, 7).errore, mancante);

    // Without any settings the root itself is unknown, which gives an error of its own.
    inst.ScriviImpostazioni({});
    EXPECT_EQ(GeneraPercorsoDocumenti(true, false, 1, 0).errore, u"Percorso \"Dir_Root\" non impostato nel registro."_qs);
}

TEST_F(PercorsiDocumenti, FolderByTheKindsOwner)
{
    struct Caso {
        int tipo;
        qint64 azienda, reparto, dipendente, visita;
        bool ok;
        const char16_t *atteso; // folder, or the error text
    };
    // The kind decides which code counts: the company for 5, the employee for 15, the visit for 8.
    // A visit must exist and belong to the company given, but company 0 skips that comparison.
    // Some refusals carry an empty error text, so callers have to test ok and not the text.
    const Caso casi[] = {
        {5, 1, 0, 0, 0, true, u"aziende/ALFA S.R.L/"},
        {5, 99, 0, 0, 0, false, u"Azienda non trovata in archivio."},
        {15, 0, 0, 12, 0, true, u"dipendenti/ROSSI MARIO 01021980/"},
        {15, 0, 0, 99, 0, false, u""},
        {8, 1, 0, 10, 100, true, u"dipendenti/ROSSI MARIO 01021980/"},
        {8, 0, 0, 10, 100, true, u"dipendenti/ROSSI MARIO 01021980/"},
        {8, 2, 0, 10, 100, false, u""}, // the visit is of another company
        {8, 1, 0, 10, 101, false, u""}, // no such visit
        {0, 1, 0, 10, 100, false, u""},
    };
    for (const Caso &c : casi) {
        const EsitoPercorso e = GeneraPercorsoDocumentiTipo(c.tipo, c.azienda, c.reparto, c.dipendente, c.visita);
        EXPECT_EQ(e.ok, c.ok) << c.tipo;
        if (c.ok)
            EXPECT_EQ(e.percorso, doc + QString::fromUtf16(c.atteso));
        else
            EXPECT_EQ(e.errore, QString::fromUtf16(c.atteso));
    }
}

TEST_F(PercorsiDocumenti, ExpectedEmployeeFolderMakesNothing)
{
    const QDate nascita(1980, 2, 1);
    // The failure value is a single blank, not an empty string, so a test for emptiness would miss
    // it.
    EXPECT_EQ(GetPercorsoDocumentiDipendente(u"ALFA S.R.L."_qs, u"ROSSI MARIO"_qs, nascita), u" "_qs);
    QDir().mkpath(doc + u"dipendenti"_qs);
    EXPECT_EQ(GetPercorsoDocumentiDipendente(u"ALFA S.R.L."_qs, u"ROSSI MARIO"_qs, nascita),
              doc + u"dipendenti/ROSSI MARIO 01021980/"_qs);
    DipendentiInAzienda(true);
    // The dipendenti folder exists by now, but with this setting it is the aziende one that has
    // to.
    EXPECT_EQ(GetPercorsoDocumentiDipendente(u"ALFA S.R.L."_qs, u"ROSSI MARIO"_qs, nascita), u" "_qs);
    QDir().mkpath(doc + u"aziende"_qs);
    // A missing birth date becomes the zero date, 30121899, as in the folders that are really
    // created.
    EXPECT_EQ(GetPercorsoDocumentiDipendente(u"ALFA S.R.L."_qs, u"ROSSI MARIO"_qs, {}),
              doc + u"aziende/ALFA S.R.L/ROSSI MARIO 30121899/"_qs);
    // Only the group folder has to exist; the company level is part of the answer without being
    // made.
    EXPECT_FALSE(QFileInfo::exists(doc + u"aziende/ALFA S.R.L"_qs));
}

} // namespace
