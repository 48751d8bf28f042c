/*
 * Tests the path from a folder of report files to the documents folder of each employee. A naming
 * convention, chosen by the customer switches, decides how a file name is split into surname, name
 * and perhaps a birth date. LeggiCartellaDocumenti decodes the names and looks for the employee,
 * and ImportaDocumenti then copies the matched files under a common title and writes the result
 * into the same list. The fixture prepares a folder of files and five employees that cover the
 * found, ambiguous, dismissed and undecodable cases.
 */
#include "core/base/codici.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/documentiprotetti.h"
#include "exchange/importazionedocumenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/personalizzazionidiprova.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using test::InstallazioneDiProva;

// Each row gives a file name, a convention and the parts expected from it. In the underscore form
// the third part counts with its extension if nothing follows it: "19800101.pdf" has twelve
// characters, whereas "19800101AB" has ten and yields 1 January 1980. In the Referto form the last
// word is the first name, so DELLA ROSA stays together as the surname.
TEST(DecodificaNomeReferto, LeTreForme)
{
    using C = ConvenzioneNomiReferti;
    struct Caso {
        const char16_t *file;
        C convenzione;
        bool decodificato;
        const char16_t *cognome;
        const char16_t *nome;
        const char16_t *ricerca;
        QDate nascita;
    };
    // The search text differs by convention: the underscore form upper-cases it, while Referto
    // upper-cases surname and name but searches for the text as written. The dotted form changes
    // no letters and refuses an empty part.
    const QList<Caso> casi = {
        // Part 3 of twelve characters: no birth date.
        {u"rossi_mario_19800101.pdf", C::Sottolineato, true, u"ROSSI", u"MARIO", u"ROSSI MARIO", {}},
        {u"ROSSI_MARIO_19800101AB_esami.pdf", C::Sottolineato, true, u"ROSSI", u"MARIO", u"ROSSI MARIO",
         QDate(1980, 1, 1)},
        // Ten characters that are no date count as none.
        {u"ROSSI_MARIO_19801399AB.pdf", C::Sottolineato, true, u"ROSSI", u"MARIO", u"ROSSI MARIO", {}},
        {u"ROSSI_MARIO_ABCDEFGHIJ.pdf", C::Sottolineato, true, u"ROSSI", u"MARIO", u"ROSSI MARIO", {}},
        {u"ROSSI_MARIO.pdf", C::Sottolineato, false, u"", u"", u"", {}},
        {u"Referto DELLA ROSA ANNA - x.pdf", C::Referto, true, u"DELLA ROSA", u"ANNA", u"DELLA ROSA ANNA", {}},
        {u"Referto Rossi Mario - emocromo.pdf", C::Referto, true, u"ROSSI", u"MARIO", u"Rossi Mario", {}},
        {u"Referto Rossi - emocromo.pdf", C::Referto, false, u"", u"", u"", {}},
        {u"ROSSI_MARIO_19800101.pdf", C::Referto, false, u"", u"", u"", {}},
        {u"Rossi.Mario.esami#12.pdf", C::Puntato, true, u"Rossi", u"Mario", u"Rossi Mario", {}},
        {u"Rossi..esami#12.pdf", C::Puntato, false, u"", u"", u"", {}},
        {u"Rossi.Mario.pdf", C::Puntato, false, u"", u"", u"", {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(QString::fromUtf16(c.file).toStdString());
        const std::optional<NomeReferto> n = DecodificaNomeReferto(QString::fromUtf16(c.file), c.convenzione);
        // A fatal check, since the fields may be read only when a value is there. Rows expected to
        // fail stop at the continue.
        ASSERT_EQ(n.has_value(), c.decodificato);
        if (!n)
            continue;
        EXPECT_EQ(n->cognome, QString::fromUtf16(c.cognome));
        EXPECT_EQ(n->nome, QString::fromUtf16(c.nome));
        EXPECT_EQ(n->ricerca, QString::fromUtf16(c.ricerca));
        EXPECT_EQ(n->nascita, c.nascita);
    }
}

TEST(ConvenzioneNomiReferti, DaiClienti)
{
    using core::Interruttore;
    // With no switch on, the underscore form applies; the two customer switches select the other
    // forms.
    const QList<std::pair<std::optional<Interruttore>, ConvenzioneNomiReferti>> casi = {
        {std::nullopt, ConvenzioneNomiReferti::Sottolineato},
        {Interruttore::ClienteCorvasi, ConvenzioneNomiReferti::Referto},
        {Interruttore::ClienteTolsati, ConvenzioneNomiReferti::Puntato},
    };
    for (const auto &[acceso, attesa] : casi) {
        // The predicate answers true for the one switch under test. With an empty optional it
        // answers false for each of them.
        test::AccendiInterruttori([acceso](Interruttore i) { return acceso && i == *acceso; });
        EXPECT_EQ(GetConvenzioneNomiReferti(), attesa);
    }
    // The switches outlive the test, so they are turned off again. The loop uses EXPECT, so a
    // mismatch does not skip this line.
    test::SpegniInterruttori();
}

// ROSSI MARIO and DELLA ROSA ANNA are active; two active BIANCHI ANNA; VERDI LUCA has left.
class ImportazioneDocumenti : public test::ProvaSuArchivio
{
protected:
    // Members are initialised before this body runs, so sorgenti can be used here. Checks must be
    // EXPECT, because ASSERT cannot be used in a constructor.
    ImportazioneDocumenti()
    {
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti"_qs);
        // The existing employee states are deleted first, so that code 3 means active and code 4
        // dismissed here. A single arg call fills every %1 in the script.
        t.Esegui(uR"SQL(
DELETE FROM TABELLE WHERE TABELLA = '%1';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50001, '%1', 3, 'ATTIVO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (50002, '%1', 4, 'LICENZIATO', 'S');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ALFA SRL');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (10, 1, 'ROSSI MARIO', '1980-01-01', 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (11, 1, 'DELLA ROSA ANNA', '1975-05-05', 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (12, 1, 'BIANCHI ANNA', '1970-01-01', 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (13, 1, 'BIANCHI ANNA', '1971-01-01', 3);
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, DAT_NAS, STATO) VALUES (14, 1, 'VERDI LUCA', '1960-01-01', 4);
)SQL"_qs.arg(core::NomeTipoTabella(core::TipoTabella::StatoDipendente)));
        core::RegistraRichiestaPasswordDocumenti(nullptr);
        EXPECT_TRUE(core::ImpostaPasswordDocumentiProtetti(u"Pr0va-referti!"_qs).ok);
        // Each file contains its own name, so a copy found under a new title can still be traced
        // to its source.
        for (const char16_t *nome : {u"ROSSI_MARIO_19800101.pdf", u"ROSSI_MARIO_19800101AB_esami.pdf",
                                     u"BIANCHI_ANNA_x.pdf", u"VERDI_LUCA_x.pdf", u"SENZA_CODICE.pdf"})
            InstallazioneDiProva::ScriviFile(sorgenti + QString::fromUtf16(nome), QString::fromUtf16(nome).toUtf8());
        InstallazioneDiProva::ScriviFile(sorgenti + u"sotto/ROSSI_MARIO_x.pdf"_qs, "sotto");
    }
    // Asks for the folder with the same function the other modules use, instead of spelling out
    // the path. Key 10 is ROSSI MARIO.
    QString CartellaRossi()
    {
        const core::EsitoPercorso e = core::GeneraPercorsoDocumenti(false, true, 1, 10, db());
        EXPECT_TRUE(e.ok) << e.errore.toStdString();
        return e.percorso;
    }

    // The order of the members matters: sorgenti is built from inst.Cartella(), so inst must be
    // declared before it.
    InstallazioneDiProva inst;
    std::unique_ptr<test::PersonalizzazioniDiProva> impostazioni = std::make_unique<test::PersonalizzazioniDiProva>();
    const QString sorgenti = inst.Cartella() + u"laboratorio/"_qs;
};

TEST_F(ImportazioneDocumenti, OgniFileAlSuoDipendenteConNomiDistinti)
{
    QList<DocumentoDaImportare> righe = LeggiCartellaDocumenti(sorgenti, ConvenzioneNomiReferti::Sottolineato, db());
    QStringList letti;
    for (const DocumentoDaImportare &r : righe)
        letti << QFileInfo(r.file).fileName() + u" | "_qs + r.dipendente;
    // Files come in name order and the subfolder is not read. BIANCHI ANNA counts as not found
    // because two active employees share the name and the file gives no birth date; VERDI LUCA
    // because he is no longer active. ROSSI MARIO is found even without a date, being the only
    // one.
    EXPECT_EQ(letti,
              (QStringList{u"BIANCHI_ANNA_x.pdf | DIPENDENTE NON TROVATO"_qs,
                           u"ROSSI_MARIO_19800101.pdf | ROSSI MARIO (01/01/1980)\nALFA SRL"_qs,
                           u"ROSSI_MARIO_19800101AB_esami.pdf | ROSSI MARIO (01/01/1980)\nALFA SRL"_qs,
                           u"SENZA_CODICE.pdf | FILE NON CORRETTAMENTE CODIFICATO"_qs,
                           u"VERDI_LUCA_x.pdf | DIPENDENTE NON TROVATO"_qs}));

    ImportaDocumenti(righe, u"2026 01 02  ESAMI/DI LABORATORIO"_qs, false, true, db());
    QStringList esiti;
    for (const DocumentoDaImportare &r : righe)
        esiti << r.risultato + (r.ok ? u" +"_qs : u" -"_qs);
    // Results go back into the list that was passed in. A name that could not be decoded ends with
    // the same text as an unknown employee, and these rows do not stop the others.
    EXPECT_EQ(esiti,
              (QStringList{u"Dipendente non trovato -"_qs, u"OK +"_qs, u"OK +"_qs, u"Dipendente non trovato -"_qs,
                           u"Dipendente non trovato -"_qs}));
    const QString cartella = CartellaRossi();
    // The slash is dropped from the title, which would otherwise name a subfolder. Both files go
    // to the same employee under the same title, so the second gets " (2)" instead of replacing
    // the first.
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella + u"2026 01 02  ESAMIDI LABORATORIO.pdf"_qs),
              "ROSSI_MARIO_19800101.pdf");
    EXPECT_EQ(InstallazioneDiProva::LeggiFile(cartella + u"2026 01 02  ESAMIDI LABORATORIO (2).pdf"_qs),
              "ROSSI_MARIO_19800101AB_esami.pdf");
    // Deleted only once copied; the others stay.
    EXPECT_FALSE(QFileInfo::exists(sorgenti + u"ROSSI_MARIO_19800101.pdf"_qs));
    EXPECT_TRUE(QFileInfo::exists(sorgenti + u"BIANCHI_ANNA_x.pdf"_qs));
    EXPECT_TRUE(QFileInfo::exists(sorgenti + u"sotto/ROSSI_MARIO_x.pdf"_qs));
}

TEST_F(ImportazioneDocumenti, CopiaProtettaEOriginaleTenutoSenzaDelOrig)
{
    // The row is filled by hand with company 1 and employee 10, so the copy is tested without
    // reading the folder.
    QList<DocumentoDaImportare> righe = {{sorgenti + u"ROSSI_MARIO_19800101.pdf"_qs, {}, 1, 10, {}, false}};
    ImportaDocumenti(righe, u"REFERTO"_qs, true, false, db());
    EXPECT_EQ(righe[0].risultato, u"OK"_qs);
    const QString cartella = CartellaRossi();
    // The extension may keep its case or be upper-cased; either is accepted, but the plain
    // REFERTO.pdf must not be there.
    EXPECT_TRUE(QFileInfo::exists(cartella + u"REFERTO.PDFZS"_qs) || QFileInfo::exists(cartella + u"REFERTO.pdfZS"_qs))
        << QDir(cartella).entryList().join(u", "_qs).toStdString();
    EXPECT_FALSE(QFileInfo::exists(cartella + u"REFERTO.pdf"_qs));
    EXPECT_TRUE(QFileInfo::exists(sorgenti + u"ROSSI_MARIO_19800101.pdf"_qs));

    // A source gone: not copied, no name taken.
    righe = {{sorgenti + u"manca.pdf"_qs, {}, 1, 10, {}, false}};
    ImportaDocumenti(righe, u"ALTRO"_qs, false, true, db());
    EXPECT_EQ(righe[0].risultato, u"ERRORE: File non copiato"_qs);
    EXPECT_FALSE(righe[0].ok);
    EXPECT_FALSE(QFileInfo::exists(cartella + u"ALTRO.pdf"_qs));
}

TEST_F(ImportazioneDocumenti, FormaRefertoCercaIlNomeComeScritto)
{
    InstallazioneDiProva::ScriviFile(sorgenti + u"Referto DELLA ROSA ANNA - x.pdf"_qs, "x");
    const QList<DocumentoDaImportare> righe = LeggiCartellaDocumenti(sorgenti, ConvenzioneNomiReferti::Referto, db());
    QStringList trovati;
    for (const DocumentoDaImportare &r : righe)
        if (r.IsAbbinato())
            trovati << QFileInfo(r.file).fileName() + u" | "_qs + QString::number(r.codiceDipendente);
    // The underscore files of the fixture do not fit the Referto form, so they stay in the list
    // unmatched and the filter drops them. Key 11 is DELLA ROSA ANNA.
    EXPECT_EQ(trovati, QStringList{u"Referto DELLA ROSA ANNA - x.pdf | 11"_qs});
}
