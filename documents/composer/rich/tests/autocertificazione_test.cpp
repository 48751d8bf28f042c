/*
 * Checks the self-certification of titles: the wording for each title option, the text without a
 * company, and the several-doctors case. Testi writes the same text through the document editor
 * and the recording editor, requires both to agree and returns the paragraphs. Con then picks one
 * paragraph by how it starts. PiuDottori switches the database to the several-doctors setting,
 * which changes where the name and address come from.
 */
#include "documents/composer/rich/autocertificazione.h"

#include "documents/composer/recordvisita.h"
#include "documents/composer/rich/scrittura.h"
#include "documents/composer/rich/tests/composizioneditest.h"
#include "records/company/azienda.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class Autocertificazione : public test::ComposizioneDiTest
{
protected:
    // The paragraphs' texts; the document's and the recording editor's runs agree.
    QStringList Testi(const OpzioniAutocertificazioneTitoli &o, bool conAzienda)
    {
        auto azienda = CaricaAzienda(db(), 7);
        EXPECT_TRUE(azienda);
        // The company is loaded in either case, but the writer sees it only when conAzienda is
        // true; otherwise it gets null.
        records::TR_Azienda *a = conAzienda ? azienda.get() : nullptr;
        auto contesto = Contesto();
        QTextDocument documento;
        {
            // The inner block ends the editor's life before the document is read back and
            // compared.
            EditorDocumento editor(documento, *contesto);
            EXPECT_TRUE(ScriviAutocertificazioneTitoli(editor, 7, o, a));
        }
        test::EditorRegistrato registrato(*contesto);
        EXPECT_TRUE(ScriviAutocertificazioneTitoli(registrato, 7, o, a));
        EXPECT_EQ(test::SequenzaDocumento(documento), registrato.Sequenza());
        EXPECT_EQ(test::FuoriDalSottoinsieme(documento), QStringList());
        QStringList p;
        for (QTextBlock b = documento.begin(); b.isValid(); b = b.next())
            p << b.text();
        return p;
    }
    // The last paragraph that starts, after its blanks, with the text.
    static QString Con(const QStringList &testi, const QString &inizio)
    {
        // Searches from the end and returns the paragraph untrimmed, so that callers can also
        // check its indent. Without a match the result is an empty string, which fails any
        // comparison with a real text.
        for (auto it = testi.crbegin(); it != testi.crend(); ++it)
            if (it->trimmed().startsWith(inizio))
                return *it;
        return {};
    }
    void PiuDottori(const QString &nome)
    {
        // The name goes into both the new doctor's row and the company's MED_LAV, since arg
        // replaces each %1; the two have to match. It is pasted into the SQL as it is, so a name
        // with an apostrophe would break the statement.
        ScriviTitolare({{u"InstallazionePiuDottori"_qs, u"true"_qs}});
        t.Esegui(u"INSERT INTO DOTTORI (NOM_DOT, SESSO, COM_DOT, PRO_DOT, IND_DOT) VALUES ('%1', 'M', 'Nuoro', 'NU',"
                 " 'Via Lamarmora 5'); UPDATE AZIENDE SET MED_LAV = '%1', FR_MDL1 = 'S' WHERE COD_AZI = 7"_qs.arg(nome));
    }
};

TEST_F(Autocertificazione, TitleOptions)
{
    const QString inizio = u"In particolare dichiara di essere in possesso dell\u2019autorizzazione all\u2019esercizio "
                           "dell\u2019attività di medico competente,"_qs;
    const QString fine = u"; di essere iscritto all\u2019Albo Nazionale dei Medici Competenti e di essere in regola con i "
                         "crediti ECM."_qs;
    struct Caso {
        const char *caso;
        bool specialista, autorizzato;
        QString mezzo;
    };
    // The specialist title wins: with both flags set the text is the same as for the specialist
    // alone. The regional authorisation appears only without it, and with neither flag nothing is
    // added between the two fixed parts.
    const Caso casi[] = {
        {"entrambi", true, true, u" ex art. 5 D.Lgs 277/91, in quanto specialista in Medicina del Lavoro"_qs},
        {"specialista", true, false, u" ex art. 5 D.Lgs 277/91, in quanto specialista in Medicina del Lavoro"_qs},
        {"autorizzato", false, true, u" ex art. 55 D.Lgs 277/91, con delibera regionale n. ____ del __/__/____"_qs},
        {"nessuno", false, false, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        OpzioniAutocertificazioneTitoli o;
        o.medicoSpecialista = c.specialista;
        o.medicoCompetente = c.autorizzato;
        EXPECT_EQ(Con(Testi(o, true), u"In particolare"_qs), inizio + c.mezzo + fine);
    }
}

TEST_F(Autocertificazione, OwnerWithoutCompanyAndPlaceLine)
{
    OpzioniAutocertificazioneTitoli o;
    // With this option the place line starts with the owner's town, Oristano; the default options
    // in the last check leave a blank to fill in by hand.
    o.comuneEmissioneDottoreStudio = true;
    const QStringList testi = Testi(o, false);
    // The blanks for the birth data differ in length from those of the several-doctors text below,
    // so the two literals cannot be shared.
    EXPECT_EQ(Con(testi, u"Il sottoscritto"_qs),
              u"Il sottoscritto Dott. Studio Medico Deidda nato a _________________ (__) il __/__/____ e residente a "
              "Oristano (OR) in Via Eleonora 1"_qs);
    EXPECT_EQ(Con(testi, u"Dr."_qs), Spazi(96) + u"Dr. Studio Medico Deidda"_qs);
    EXPECT_EQ(Con(testi, u"Oristano, lì"_qs), u"Oristano, lì 02/06/2025"_qs);
    EXPECT_EQ(Con(Testi({}, false), u"_"_qs), u"___________________, lì 02/06/2025"_qs);
}

TEST_F(Autocertificazione, SeveralDoctorsNameIndent)
{
    struct Caso {
        const char *nome;
        int rientro;
    };
    // The two names sit on either side of the limit: 16 characters still get the indent of 110,
    // and 17 get 96.
    const Caso casi[] = {{"Sanna Laura Pira", 110}, {"Sanna Laura Piras", 96}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Clears the doctor of the previous pass, so that only the current name can be found.
        t.Esegui(u"DELETE FROM DOTTORI"_qs);
        PiuDottori(QString::fromLatin1(c.nome));
        const QStringList testi = Testi({}, true);
        EXPECT_EQ(Con(testi, u"Dr."_qs), Spazi(c.rientro) + u"Dr. "_qs + QString::fromLatin1(c.nome));
        EXPECT_EQ(Con(testi, u"Il sottoscritto"_qs),
                  u"Il sottoscritto Dott. "_qs + QString::fromLatin1(c.nome)
                      + u" nato a ________________________ (__) il ___/__/____ e residente a Nuoro (NU) in Via Lamarmora 5"_qs);
    }
    // Several doctors and no company: nothing is written.
    auto contesto = Contesto();
    QTextDocument documento;
    core::Esito e;
    {
        // The setting and the doctor written by the loop's last pass are still in force here; only
        // the company is withheld.
        EditorDocumento editor(documento, *contesto);
        e = ScriviAutocertificazioneTitoli(editor, 7, {}, nullptr);
    }
    EXPECT_FALSE(e);
    EXPECT_EQ(e.messaggio, kAutocertificazioneSenzaAzienda);
    EXPECT_TRUE(documento.toPlainText().isEmpty());
}

} // namespace
