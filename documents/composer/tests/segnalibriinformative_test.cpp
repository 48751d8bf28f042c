/*
 * Checks the lists filled for the notices, requests and cards printed beside the certificate:
 * privacy, electronic signature, work by minors, emergency opinion, exam request and tetanus card.
 * Small adapters give their functions one signature, so a table of golden files can run them all
 * through PopolaVisita. PopolaVeloce covers the quick print of the first two, which depends on the
 * global core::SceltaDataStampa and on the logo file on disk. The last test compares the tetanus
 * card with the list of PopolaSegnalibriIdoneita.
 */
#include "documents/composer/segnalibriinformative.h"

#include "core/base/globali.h"
#include "core/base/listavalori.h"
#include "core/files/cartelle.h"
#include "documents/composer/segnalibriidoneita.h"
#include "documents/composer/tests/certificatoditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The fixture visit with a history row that has residence, family doctor and contacts,
// and a next-visit deadline.
class SegnalibriInformative : public test::ArchivioComposizione
{
protected:
    void SetUp() override
    {
        // The base must run first, because the statements below need its open database and its
        // rows.
        ArchivioComposizione::SetUp();
        t.Esegui(u"UPDATE DIP_STORICO SET IND_DIP = 'Via Sassari 4', COM_DIP = 'Cabras', PRO_DIP = 'OR',"
                 " MED_CUR = 'Dr. Mele', TELEFON = '3331234567', EMAIL = 'sara.pinna@example.org',"
                 " NUM_DOC = 'CA1234567';"
                 "UPDATE VISITE SET DAT_SCAD = '03/14/2026' WHERE COD_VIS = 120;"_qs);
    }
    void TearDown() override
    {
        // The quick print test ends with the empty date chosen. The choice is global, so without
        // this reset it would reach the tests that follow.
        core::SceltaDataStampa = core::TSceltaDataStampa::DataOdierna;
        ArchivioComposizione::TearDown();
    }

    // privacy chooses between the two lists that know the quick print; the false passed to both
    // leaves the doctor's town off.
    core::ListaValori PopolaVeloce(bool privacy, bool stampaVeloce)
    {
        core::ListaValori l;
        auto v = Visita();
        auto contesto = Contesto();
        if (privacy)
            PopolaSegnalibriPrivacy(*v, false, l, stampaVeloce, *contesto);
        else
            PopolaSegnalibriInformativaFirmaElettronica(*v, false, l, stampaVeloce, *contesto);
        return l;
    }
};

// Gives the function the signature that Golden and PopolaVisita need, fixed on the template print.
void Privacy(records::TR_Visita &v, bool c, core::ListaValori &l, ContestoComposizione &x)
{
    PopolaSegnalibriPrivacy(v, c, l, false, x);
}
void FirmaElettronica(records::TR_Visita &v, bool c, core::ListaValori &l, ContestoComposizione &x)
{
    PopolaSegnalibriInformativaFirmaElettronica(v, c, l, false, x);
}
// The tetanus card takes no choice of town, so the bool is accepted and dropped.
void Tesserino(records::TR_Visita &v, bool, core::ListaValori &l, ContestoComposizione &x)
{
    PopolaSegnalibriTesserinoAntitetanica(v, l, x);
}

struct Golden {
    const char *file;
    void (*lista)(records::TR_Visita &, bool, core::ListaValori &, ContestoComposizione &);
    // The key of the place of issue.
    const char16_t *luogo;
};

const Golden kGolden[] = {
    {"segnalibri_privacy.txt", Privacy, u"luogo"},
    {"segnalibri_firma_elettronica.txt", FirmaElettronica, u"comuneStampa"},
    {"segnalibri_lavoro_minorile.txt", PopolaSegnalibriLavoroMinorile, u"comuneStampa"},
    {"segnalibri_parere_emergenze.txt", PopolaSegnalibriParereEmergenze, u"comuneStampa"},
    {"segnalibri_richiesta_esami.txt", PopolaSegnalibriRichiestaEsami, u"comuneStampa"},
    {"segnalibri_tesserino.txt", Tesserino, nullptr},
};

TEST_F(SegnalibriInformative, GoldenListsAndTheOwnersTown)
{
    for (const Golden &g : kGolden) {
        ConfrontaAttese(QString::fromLatin1(g.file), Righe(PopolaVisita(g.lista)));
        if (g.luogo) {
            // With the flag set the place is the owner's town, Oristano, in place of the
            // workplace's Santa Giusta.
            EXPECT_EQ(PopolaVisita(g.lista, true).Valore(QString::fromUtf16(g.luogo)), u"Oristano"_qs) << g.file;
        }
    }
}

TEST_F(SegnalibriInformative, MissingRowsGiveEmptyValues)
{
    // A department gone, then the company, then the employee's history and the employee.
    const QList<RecordMancante> casi{
        {"reparto", u"DELETE FROM REPARTI"_qs, {u"reparto"_qs}},
        {"azienda",
         u"DELETE FROM AZIENDE"_qs,
         {u"nomeAzienda"_qs, u"indirizzoSedeAzienda"_qs, u"comuneSedeAzienda"_qs}},
        {"storico",
         u"DELETE FROM DIP_STORICO"_qs,
         {u"comuneResidenzaDipendente"_qs, u"indirizzoResidenzaDipendente"_qs, u"nrDocDipendente"_qs}},
        {"dipendente", u"DELETE FROM DIPENDENTI"_qs, {u"nomeDipendente"_qs, u"codiceFiscaleDipendente"_qs}},
    };
    ControllaRecordMancanti([&] { return PopolaVisita(PopolaSegnalibriRichiestaEsami); }, casi);
    // Without a workplace the place of issue is the line to fill in by hand.
    EXPECT_EQ(PopolaVisita(Privacy).Valore(u"luogo"_qs), u"______________________"_qs);
    // The privacy list is read on what the cases above left behind, and without a history row the
    // address is empty.
    EXPECT_EQ(PopolaVisita(Privacy).Valore(u"indirizzoResidenzaDipendente"_qs), QString());
}

TEST_F(SegnalibriInformative, QuickPrintFollowsThePrintDateChoiceAndAddsHeadingAndLogo)
{
    struct Caso {
        core::TSceltaDataStampa scelta;
        QString data;
    };
    const Caso casi[] = {
        {core::TSceltaDataStampa::DataOdierna, u"02/06/2025"_qs},
        {core::TSceltaDataStampa::DataVisitaMedica, u"15/03/2025"_qs},
        {core::TSceltaDataStampa::DataVuota, QString()},
    };
    // For the signature notice both keys follow the choice. With the empty date datiStampa keeps
    // the place and ends in "lì ", blank included.
    for (const Caso &c : casi) {
        core::SceltaDataStampa = c.scelta;
        const core::ListaValori firma = PopolaVeloce(false, true);
        EXPECT_EQ(firma.Valore(u"dataStampa"_qs), c.data);
        EXPECT_EQ(firma.Valore(u"datiStampa"_qs), u"Santa Giusta lì "_qs + c.data);
        const core::ListaValori privacy = PopolaVeloce(true, true);
        // In the privacy list the two keys part ways: with the visit's date chosen, dataStampa
        // stays 02/06/2025 while datiStampa reads "Santa Giusta lì 15/03/2025".
        EXPECT_EQ(privacy.Valore(u"dataStampa"_qs), u"02/06/2025"_qs);
        EXPECT_EQ(privacy.Valore(u"datiStampa"_qs), u"Santa Giusta lì "_qs + c.data);
        // The template prints ignore the choice.
        EXPECT_EQ(PopolaVeloce(false, false).Valore(u"dataStampa"_qs), u"02/06/2025"_qs);
    }
    const QString intestazione = u"Dr. Studio Medico Deidda\r\nMedicina del lavoro\r\n"
                                 "Specialista in medicina del lavoro"_qs;
    for (const bool privacy : {true, false}) {
        const core::ListaValori senzaLogo = PopolaVeloce(privacy, true);
        // Without a logo file the heading closes the list, and the logo's key is absent rather
        // than empty.
        EXPECT_EQ(senzaLogo.at(senzaLogo.Conta() - 1).nome, u"intestazione"_qs);
        EXPECT_EQ(senzaLogo.Valore(u"intestazione"_qs), intestazione);
        EXPECT_FALSE(senzaLogo.Contiene(u"immagineLogo"_qs));
        EXPECT_FALSE(PopolaVeloce(privacy, false).Contiene(u"intestazione"_qs));
    }
    // Written only after the checks without a logo, since the file on disk is what adds the key,
    // now in last place after the heading.
    ScriviFile(core::GetCartellaImmagini() + u"logo.bmp"_qs);
    for (const bool privacy : {true, false}) {
        const core::ListaValori l = PopolaVeloce(privacy, true);
        EXPECT_EQ(l.at(l.Conta() - 1).nome, u"immagineLogo"_qs);
        EXPECT_EQ(l.at(l.Conta() - 1).valore, core::GetCartellaImmagini() + u"logo.bmp"_qs);
    }
}

TEST_F(SegnalibriInformative, ZeroDatesAndMissingProvinceReadEmpty)
{
    t.Esegui(u"UPDATE VISITE SET DAT_VIS = NULL, DAT_SCAD = NULL WHERE COD_VIS = 120;"
             "UPDATE DIPENDENTI SET PRO_NAS = NULL"_qs);
    const core::ListaValori firma = PopolaVisita(FirmaElettronica);
    // The key's presence is checked apart from its value, so that a key left out cannot pass for
    // an empty date.
    EXPECT_TRUE(firma.Contiene(u"dataVisitaMedica"_qs));
    EXPECT_EQ(firma.Valore(u"dataVisitaMedica"_qs), QString());
    EXPECT_EQ(firma.Valore(u"provinciaNascitaDipendente"_qs), QString());
    // Without the province the blanks around it remain, hence the two before "il".
    EXPECT_EQ(firma.Valore(u"datiNascitaDipendente"_qs), u"Nuoro  il 05/04/2008"_qs);
    const core::ListaValori parere = PopolaVisita(PopolaSegnalibriParereEmergenze);
    EXPECT_TRUE(parere.Contiene(u"dataScadenza"_qs));
    EXPECT_EQ(parere.Valore(u"dataScadenza"_qs), QString());
}

TEST_F(SegnalibriInformative, SigningDoctorTitleByTheDoctorsTable)
{
    struct Caso {
        QString aggiorna;
        QString firma;
    };
    // The changes add up. After the second case no doctor is on record and the title is still
    // "Dr."; the third adds leading blanks to the stored name, which must not show after the
    // title.
    const Caso casi[] = {
        {u"UPDATE DOTTORI SET SESSO = 'M'"_qs, u"Dr. Rossi Anna"_qs},
        {u"DELETE FROM DOTTORI"_qs, u"Dr. Rossi Anna"_qs},
        {u"UPDATE VISITE SET FIRMA = '  Rossi Anna' WHERE COD_VIS = 120"_qs, u"Dr. Rossi Anna"_qs},
    };
    for (const Caso &c : casi) {
        t.Esegui(c.aggiorna);
        EXPECT_EQ(PopolaVisita(FirmaElettronica).Valore(u"firmaDottore"_qs), c.firma) << c.aggiorna.toStdString();
    }
    // The card keeps the name as stored.
    EXPECT_EQ(PopolaVisita(Tesserino).Valore(u"nomeMedico"_qs), u"  Rossi Anna"_qs);
    // The blanks are trimmed here as well, but no title is put before the name.
    EXPECT_EQ(PopolaVisita(Privacy).Valore(u"nomeDottore"_qs), u"Rossi Anna"_qs);
}

TEST_F(SegnalibriInformative, TheTetanusCardVariantAddsTheFitnessJudgement)
{
    ScriviTitolare({{u"IsClienteVarianteTesserino"_qs, u"true"_qs}});
    const core::ListaValori carta = PopolaVisita(Tesserino);
    core::ListaValori idoneita;
    QStringList avvisi;
    auto v = Visita();
    // The same options as the template print, with the context left to its default, give the list
    // to compare with.
    PopolaSegnalibriIdoneita(*v, false, {}, core::TSceltaDataStampa::DataOdierna, false, false, false, false, {}, false,
                             idoneita, avvisi);
    // The card has six keys of its own, followed by the whole certificate list. The assertion also
    // keeps the index 6 + i below within the card's list.
    ASSERT_EQ(carta.Conta(), 6 + idoneita.Conta());
    for (qsizetype i = 0; i < idoneita.Conta(); ++i)
        EXPECT_EQ(carta.at(6 + i).nome, idoneita.at(i).nome);
}

} // namespace
