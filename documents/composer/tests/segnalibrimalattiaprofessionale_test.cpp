/*
 * Checks two lists of bookmarks for an occupational disease, the certificate and the report,
 * against a small archive whose contents are known. The fixture adds two towns and a newer address
 * for one employee to the base archive; each test may then change rows with SQL before it asks for
 * a list. Two helpers build a list from a newly made visit and context, so statements must run
 * before the helper is called. The certificate is compared by position as well as by name, because
 * its keys repeat in numbered groups, while the report is compared as whole name=value lines.
 */
#include "documents/composer/segnalibrimalattiaprofessionale.h"

#include "core/base/listavalori.h"
#include "documents/composer/tests/certificatoditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

// The 19 keys of one full copy, without the digit that ends them in the list. The order matters
// twice: it is the order expected in the certificate, and the position of a key here is the
// position of its expected value in the five copies test. A key added or moved here needs the same
// change there.
const QStringList kChiaviGruppo{u"cognome"_qs,
                                u"nome"_qs,
                                u"sesso"_qs,
                                u"comunenascita"_qs,
                                u"provincianascita"_qs,
                                u"giornonascita"_qs,
                                u"mesenascita"_qs,
                                u"annonascita"_qs,
                                u"comuneresidenza"_qs,
                                u"provinciaresidenza"_qs,
                                u"capresidenza"_qs,
                                u"indirizzoresidenza"_qs,
                                u"civicoresidenza"_qs,
                                u"letteraresidenza"_qs,
                                u"codicefiscale"_qs,
                                u"istatresidenza"_qs,
                                u"giornooggi"_qs,
                                u"meseoggi"_qs,
                                u"annooggi"_qs};

// Employee 50 lives at "Via Roma 12/B" in Bosa since after the visit; the municipalities
// are the test's own.
class SegnalibriMalattiaProfessionale : public test::ArchivioComposizione
{
protected:
    // The base archive must exist before these statements change it. Bosa and Nuoro are deleted
    // first so that just the rows inserted here can match: one for Bosa, two for Nuoro with
    // different codes, which makes Nuoro ambiguous. The update gives the rows already in the
    // history a Nuoro address, and the new row of 1 May 2025 (dates are written month first) gives
    // employee 50 the Bosa one. A list that shows Bosa has therefore used the newer row.
    void SetUp() override
    {
        ArchivioComposizione::SetUp();
        t.Esegui(u"DELETE FROM COMUNI WHERE DESCRIZ IN ('Bosa', 'Nuoro');"
                 "INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, DESCRIZ) VALUES (9901, 1, '1095018', 'Bosa');"
                 "INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, DESCRIZ) VALUES (9901, 2, '1091051', 'Nuoro');"
                 "INSERT INTO COMUNI (COD_PRV, COD_COM, COD_IST, DESCRIZ) VALUES (9902, 2, '2091051', 'Nuoro');"
                 "UPDATE DIP_STORICO SET IND_DIP = 'Via Garibaldi 1', COM_DIP = 'Nuoro', PRO_DIP = 'NU';"
                 "INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, MANSION1, TIP_LAV, IND_DIP, COM_DIP,"
                 " PRO_DIP, CAP_DIP, TELEFON) VALUES (50, 7, '05/01/2025', 1, 2, 1, 'Via Roma 12/B', 'Bosa', 'or',"
                 " '08013', '0785 111')"_qs);
    }
    // Visit and context are made again at each call, which lets a test change the archive between
    // two calls and see the change in the second list.
    core::ListaValori Certificato()
    {
        core::ListaValori lista;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriCertificatoMalattiaProfessionale(*v, lista, *contesto);
        return lista;
    }
    // The name of the disease is an argument, not something read from the archive; it is expected
    // unchanged in the report, while many fields around it are put in upper case.
    core::ListaValori Denuncia()
    {
        core::ListaValori lista;
        auto v = Visita();
        auto contesto = Contesto();
        PopolaSegnalibriDenunciaMalattiaProfessionale(*v, u"Ipoacusia da rumore"_qs, lista, *contesto);
        return lista;
    }
};

TEST_F(SegnalibriMalattiaProfessionale, TheCertificatesFiveCopies)
{
    // Both texts are longer than their fields. The surname has 19 characters and is expected cut
    // to 17, the birth town has 25 and is expected cut to 20.
    t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'Pinna Deriu Mastino', COM_NAS = 'San Giovanni Suergiu Nord'"_qs);
    const core::ListaValori l = Certificato();
    QStringList chiavi;
    for (const QString &g : {u"1"_qs, u"2"_qs, u"3"_qs})
        for (const QString &k : kChiaviGruppo)
            chiavi.append(k + g);
    // Copies 4 and 5 are short: name, surname and today's date.
    for (const QString &g : {u"4"_qs, u"5"_qs})
        for (const QString &k : {u"cognome"_qs, u"nome"_qs, u"giornooggi"_qs, u"meseoggi"_qs, u"annooggi"_qs})
            chiavi.append(k + g);
    // Three full copies of 19 keys and two short ones of 5 give 3 * 19 + 2 * 5 = 67. The check is
    // fatal because the loop below uses the list's positions as indices into chiavi.
    ASSERT_EQ(l.Conta(), 67);
    // One value for each entry of kChiaviGruppo, in the same order. "Via Roma 12/B" is split into
    // street, number and letter, the stored code 1095018 loses its first digit, and the province
    // stays "or" as stored, unlike in the report.
    const QStringList valori{u"Pinna Deriu Masti"_qs,
                             u"Sara"_qs,
                             u"F"_qs,
                             u"San Giovanni Suergiu"_qs,
                             u"NU"_qs,
                             u"05"_qs,
                             u"04"_qs,
                             u"2008"_qs,
                             u"Bosa"_qs,
                             u"or"_qs,
                             u"08013"_qs,
                             u"Via Roma"_qs,
                             u"12"_qs,
                             u"B"_qs,
                             u"PNNSRA08D45F979X"_qs,
                             u"095018"_qs,
                             u"02"_qs,
                             u"06"_qs,
                             u"2025"_qs};
    for (qsizetype i = 0; i < l.Conta(); ++i) {
        EXPECT_EQ(l.at(i).nome, chiavi[i]);
        // In the first 57 entries the position inside the group is the remainder by 19. After them
        // the groups are shorter, so the digit is removed and the key looked up: entry 59 is
        // giornooggi4, which becomes giornooggi, position 16, value "02".
        const qsizetype posto = i < 57 ? i % 19 : kChiaviGruppo.indexOf(chiavi[i].chopped(1));
        EXPECT_EQ(l.at(i).valore, valori[posto]) << chiavi[i].toStdString();
    }
}

TEST_F(SegnalibriMalattiaProfessionale, BirthDateAndMunicipalityNotFound)
{
    struct Caso {
        const char *caso;
        QString aggiorna;
        QString chiave;
        QString valore;
    };
    // The statements are not undone between cases. The birth date stays NULL from the first case
    // to the end, while each later case overwrites the town or the address it tests. A town that
    // matches two rows gives no code, just like one that matches none, and an address without a
    // number goes whole into the street key.
    const Caso casi[] = {
        // No 30/12/1899 for a birth date not set.
        {"nascita_non_impostata", u"UPDATE DIPENDENTI SET DAT_NAS = NULL"_qs, u"giornonascita1"_qs, QString()},
        {"nascita_non_impostata_anno", u"UPDATE DIPENDENTI SET DAT_NAS = NULL"_qs, u"annonascita3"_qs, QString()},
        {"comune_ambiguo", u"UPDATE DIP_STORICO SET COM_DIP = 'Nuoro'"_qs, u"istatresidenza1"_qs, QString()},
        {"comune_sconosciuto", u"UPDATE DIP_STORICO SET COM_DIP = 'Atlantide'"_qs, u"istatresidenza2"_qs, QString()},
        // A quote in the town is a value, never part of the statement.
        {"comune_con_apice", u"UPDATE DIP_STORICO SET COM_DIP = 'Bosa'' OR ''1''=''1'"_qs, u"istatresidenza1"_qs,
         QString()},
        {"indirizzo_senza_numero", u"UPDATE DIP_STORICO SET IND_DIP = 'Località Sa Sea'"_qs, u"indirizzoresidenza1"_qs,
         u"Località Sa Sea"_qs},
    };
    for (const Caso &c : casi) {
        t.Esegui(c.aggiorna);
        EXPECT_EQ(Certificato().Valore(c.chiave), c.valore) << c.caso;
    }
    // Relies on the NULL birth date left by the first cases: the report too must show an empty
    // date.
    EXPECT_EQ(Denuncia().Valore(u"DataNascitaDipendente"_qs), QString());
}

TEST_F(SegnalibriMalattiaProfessionale, TheReportsKeys)
{
    // Two previous jobs, one for each way of giving the period. The first has real dates and an
    // empty PERIODO; the second has 30/12/1899 in both dates, which stands for a date not set, so
    // its line must use the text 2015-2019.
    t.Esegui(u"UPDATE DIPENDENTI SET COGNOME = 'Pinna Deriu Mastino'; UPDATE AZIENDE SET ATT_ESE2 = 'Carpenteria';"
             "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES)"
             " VALUES (120, 7, '01/01/2020', '12/31/2022', '', 'Fonderia Sulcis', 'fonditore');"
             "INSERT INTO VIS_LAV_PREC (COD_VIS, COD_AZI, DAT_INI, DAT_FIN, PERIODO, AZIENDA, MAN_DES)"
             " VALUES (120, 7, '12/30/1899', '12/30/1899', '2015-2019', 'Cantiere Navale', 'saldatore')"_qs);
    // Keys without data are listed with nothing after the equals sign, since they belong to the
    // list too. Names, towns and provinces are expected in upper case, so the stored "or" becomes
    // OR, whereas the job history, the disease and the line with place and date keep their case.
    // Each job ends with its own line break, the last one included.
    const QStringList attese{
        u"AUSL="_qs,
        u"DirezioneProvincialeLavoro="_qs,
        u"INAIL="_qs,
        u"FlagDenunciaSegnalazione=X"_qs,
        u"FlagReferto="_qs,
        u"CognomeNomeDottore=STUDIO MEDICO DEIDDA"_qs,
        u"CodiceFiscaleDottore=DDDMRA70A01G113X"_qs,
        u"TelefonoDottore="_qs,
        u"ComuneDottore=ORISTANO"_qs,
        u"ProvinciaDottore=OR"_qs,
        u"StrutturaDottore="_qs,
        u"FlagMedicoMedicinaGenerale="_qs,
        u"FlagMedicoSpecialistaOspedaliero="_qs,
        u"FlagMedicoCompetente=X"_qs,
        u"CognomeDipendente=PINNA DERIU MASTINO"_qs,
        u"NomeDipendente=SARA"_qs,
        u"SessoDipendente=F"_qs,
        u"CodiceFiscaleDipendente=PNNSRA08D45F979X"_qs,
        u"DataNascitaDipendente=05/04/2008"_qs,
        u"ComuneNascitaDipendente=NUORO"_qs,
        u"ProvinciaNascitaDipendente=NU"_qs,
        u"NazionalitaDipendente="_qs,
        u"ComuneResidenzaDipendente=BOSA"_qs,
        u"ProvinciaResidenzaDipendente=OR"_qs,
        u"TelefonoDipendente=0785 111"_qs,
        u"FlagLavoraSiDipendente=X"_qs,
        u"FlagLavoraNoDipendente="_qs,
        u"MansioneDipendente=MAGAZZINIERE, CARRELLISTA"_qs,
        u"AnamnesiLavorativaDipendente=Fonderia Sulcis dal 01/01/2020 al 31/12/2022 fonditore\r\n"
        "Cantiere Navale Periodo 2015-2019 saldatore\r\n"_qs,
        u"RagioneSocialeAzienda=OFFICINE SARDE SRL"_qs,
        u"ComuneAzienda=SANTA GIUSTA"_qs,
        u"ProvinciaAzienda=OR"_qs,
        u"SettoreLavorativoAzienda=CARPENTERIA"_qs,
        u"ListaMalattiaProfessionale="_qs,
        u"AgenteLavorazioneEsposizioneMalattiaProfessionale="_qs,
        u"MalattiaMalattiaProfessionale=Ipoacusia da rumore"_qs,
        u"CodiceMalattiaProfessionale="_qs,
        u"Data1DiagnosiMalattiaProfessionale="_qs,
        u"DataAbbandonoLavoroMalattiaProfessionale="_qs,
        u"LuogoData=Oristano, 02/06/2025"_qs,
        u"CognomeNomeDottore2=Rossi Anna"_qs,
    };
    // Comparing all the lines at once makes a missing, extra or moved key fail as well as a wrong
    // value.
    EXPECT_EQ(Denuncia().Righe(), attese);
    // Without previous jobs the history is empty; the list keeps its keys.
    t.Esegui(u"DELETE FROM VIS_LAV_PREC"_qs);
    const core::ListaValori l = Denuncia();
    EXPECT_EQ(l.Valore(u"AnamnesiLavorativaDipendente"_qs), QString());
    EXPECT_EQ(l.Conta(), attese.size());
}

} // namespace
