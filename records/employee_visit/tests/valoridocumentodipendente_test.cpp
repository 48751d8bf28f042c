/*
 * Checks the name and value entries that a saved employee record supplies for filling documents.
 * The fixture writes the holder's identity and completes company 1 in the test archive; a test
 * then saves an employee, lets one of the GetValori methods add to a ListaValori, and compares the
 * entries by name or as an ordered whole. These methods append to the list they are given, so a
 * list that is used again has to be emptied between calls. Birth data comes from the employee
 * record, while residence, job and identity document are filled once a DIP_STORICO row exists.
 */
#include "records/employee_visit/dipendente.h"

#include "core/base/date.h"
#include "core/base/listavalori.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "tests/support/attese.h"
#include "tests/support/identitaditest.h"

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;
using namespace vorkan::test;

namespace {

// These values come back in the physician's entries: Qualifica as specializzazione, and Comune,
// Provincia and Indirizzo joined as "Bologna (BO) Via Roma 1". The town differs from the company's
// Cagliari, so a test can tell which of the two was used.
const QList<std::pair<QString, QString>> kTitolare = {
    {u"Nome"_qs, u"Lia Dalvane"_qs},         {u"Qualifica"_qs, u"Medicina del Lavoro"_qs},
    {u"SecondaRiga"_qs, u"Studio medico"_qs}, {u"Indirizzo"_qs, u"Via Roma 1"_qs},
    {u"Comune"_qs, u"Bologna"_qs},            {u"Provincia"_qs, u"BO"_qs},
};

class ValoriDocumento : public DipendentiVisiteTest
{
protected:
    ValoriDocumento()
    {
        // The member inst is constructed before this body runs, so it can be written to here. The
        // second and third groups stay empty.
        ScriviInstallazione(inst, {kTitolare, {}, {}});
        // COM_LEG, PRO_LEG and IND_LEG give the expected "Cagliari (CA) Via Dante 2"; the
        // description inserted for department 4 gives "reparto=Officina".
        t.Esegui(u"UPDATE AZIENDE SET COM_LEG = 'Cagliari', PRO_LEG = 'CA', IND_LEG = 'Via Dante 2' WHERE COD_AZI = 1;"
                 "INSERT INTO REPARTI (COD_REP, COD_AZI, DES_REP) VALUES (4, 1, 'Officina');"_qs);
    }

    // The employee of RiempiDipendente, born on 1 March 1980, saved.
    std::unique_ptr<TR_Dipendente> Dipendente(int sesso, const QString &provincia = u"CA"_qs)
    {
        auto d = std::make_unique<TR_Dipendente>(tstrInsert, db());
        RiempiDipendente(*d);
        // The setters follow RiempiDipendente so that its own values cannot replace the ones a
        // case asks for.
        d->SetSESSO(sesso);
        d->SetPRO_NAS(provincia);
        d->SetDAT_NAS(QDate(1980, 3, 1));
        // The record has to be stored because a history row refers to it through GetCOD_DIP. A
        // fatal GoogleTest assertion does not compile in a function that returns a value, so a
        // failed save is reported and the record is returned anyway.
        VORKAN_EXPECT_OK(SalvaRecord(d.get(), false, false), *d);
        return d;
    }
    // Presence is checked apart from the value: an entry expected to be empty, such as mD for a
    // woman, must still be in the list.
    static void Attese(const ListaValori &valori, const QList<std::pair<QString, QString>> &attese,
                       const char *caso)
    {
        for (const auto &[nome, valore] : attese) {
            EXPECT_TRUE(valori.Contiene(nome)) << caso << " " << nome.toStdString();
            EXPECT_EQ(valori.Valore(nome), valore) << caso << " " << nome.toStdString();
        }
    }

    InstallazioneDiProva inst;
};

TEST_F(ValoriDocumento, SexBookmarks)
{
    // Sex 1 puts the X in mD and 2 puts it in fD; 0, not set, gives the same three entries as 1.
    const struct {
        const char *caso;
        int sesso;
        QString mD, fD, sigla;
    } casi[] = {
        {"male", 1, u"X"_qs, {}, u"M"_qs},
        {"female", 2, {}, u"X"_qs, u"F"_qs},
        {"not set", 0, u"X"_qs, {}, u"M"_qs},
    };
    for (const auto &c : casi) {
        const auto d = Dipendente(c.sesso);
        ListaValori valori;
        // An entry added beforehand must survive the call, which shows that GetValoriVisita adds
        // to the list without clearing it.
        valori.Aggiungi(u"prima"_qs, u"resta"_qs);
        d->GetValoriVisita(u"01/02/2024"_qs, u"Cagliari"_qs, u"Officine Sarde"_qs, u"Dott. Pinna"_qs, valori);
        Attese(valori, {{u"prima"_qs, u"resta"_qs}, {u"mD"_qs, c.mD}, {u"fD"_qs, c.fD}, {u"sessoSigla"_qs, c.sigla}},
               c.caso);
    }
}

// The whole visit list, in order, without history and then with today's.
TEST_F(ValoriDocumento, VisitValuesWithAndWithoutHistory)
{
    const auto d = Dipendente(2);
    // Today's date is taken at run time because dataStampa follows the calendar and a literal
    // would stop matching the next day.
    const QString oggi = QDate::currentDate().toString(u"dd/MM/yyyy"_qs);
    const QString eta = QString::number(CalcolaAnniTraDate(QDate(1980, 3, 1), QDate()));
    ListaValori valori;
    d->GetValoriVisita({}, {}, {}, u"Dott. Pinna"_qs, valori);
    // Comparing the whole list makes a missing, extra or moved entry fail. With no history row
    // yet, residence, job and document entries are present but empty, as are the three arguments
    // passed empty.
    EXPECT_EQ(valori.Righe(),
              (QStringList{u"dataVisita="_qs, u"luogoVisita="_qs, u"nomeAzienda="_qs,
                           u"nominativoDipendente=D'Angelo Maria"_qs, u"dataNascita=01/03/1980"_qs,
                           u"comuneNascita=Cagliari"_qs, u"indirizzoResidenza="_qs, u"comuneResidenza="_qs,
                           u"provinciaResidenza="_qs, u"mansioneDipendente="_qs, u"reparto=Officina"_qs,
                           u"tipoDocumentoDipendente="_qs, u"nrDocDip="_qs, u"docDipRilDa="_qs, u"docDipDtRil="_qs,
                           u"docDipDtScad="_qs, u"codiceFiscaleDipendente=DNGMRA80A41B354X"_qs, u"etaDip="_qs + eta,
                           u"fD=X"_qs, u"mD="_qs, u"sessoSigla=F"_qs, u"dataStampa="_qs + oggi,
                           u"firmaDottore=Dott. Pinna"_qs}));

    // Dates in the SQL are month first: DOC_DT_RIL '05/04/2019' is 4 May and is expected back as
    // 04/05/2019. The expiry date is left out, so docDipDtScad stays empty, and jobs 1 and 2
    // become "SALDATORE, MAGAZZINIERE".
    t.Esegui(u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, IND_DIP, COM_DIP, PRO_DIP, MANSION, MANSION1,"
             " NUM_DOC, DOC_DT_RIL, MED_CUR, TELEFON, EMAIL) VALUES (%1, 1, '01/01/2020', 'Via Po 3', 'Torino', 'TO',"
             " 1, 2, 'AX123', '05/04/2019', 'Dr. Sanna', '333 1', 'm@x.it');"_qs.arg(d->GetCOD_DIP()));
    valori.Pulisci();
    // The same record object now finds Via Po 3, so the empty history of the earlier call was not
    // kept. The short list has its own spelling of some names, such as DataStampa and
    // CodiceFiscale, and puts the date argument under DataStampa.
    d->GetValoriVisitaBreve(u"15/06/2023"_qs, u"Cagliari"_qs, u"Officine Sarde"_qs, valori);
    EXPECT_EQ(valori.Righe(),
              (QStringList{u"DataStampa=15/06/2023"_qs, u"luogoVisita=Cagliari"_qs, u"NomeAzienda=Officine Sarde"_qs,
                           u"NomeDipendente=D'Angelo Maria"_qs, u"dataNascita=01/03/1980"_qs,
                           u"comuneNascita=Cagliari"_qs, u"indirizzoResidenza=Via Po 3"_qs,
                           u"comuneResidenza=Torino"_qs, u"mansioneDipendente=SALDATORE, MAGAZZINIERE"_qs,
                           u"CodiceFiscale=DNGMRA80A41B354X"_qs}));
    valori.Pulisci();
    d->GetValoriVisita({}, {}, {}, {}, valori);
    Attese(valori, {{u"nrDocDip"_qs, u"AX123"_qs}, {u"docDipDtRil"_qs, u"04/05/2019"_qs}, {u"docDipDtScad"_qs, {}},
                    {u"provinciaResidenza"_qs, u"TO"_qs}},
           "with history");
    valori.Pulisci();
    // The registry list joins address, town and province into one entry, and TELEFON comes out as
    // cellulareDipendente.
    d->GetValoriAnagrafica(false, valori);
    Attese(valori,
           {{u"indirizzoResidenzaDipendente"_qs, u"Via Po 3 Torino (TO)"_qs},
            {u"medicoCurante"_qs, u"Dr. Sanna"_qs},
            {u"cellulareDipendente"_qs, u"333 1"_qs},
            {u"emailDipendente"_qs, u"m@x.it"_qs}},
           "with history");
}

// The letterhead and registry lists: the birth province, the town of the document and
// the logo.
TEST_F(ValoriDocumento, LetterheadAndRegistryValues)
{
    const QString oggi = QDate::currentDate().toString(u"dd/MM/yyyy"_qs);
    // The flag comuneDottore chooses the town in comuneStampa, datiStampa and luogo: Bologna from
    // the holder when true, Cagliari when false.
    const struct {
        const char *caso;
        QString provincia;
        bool comuneDottore;
        bool logo;
        QString comune;
    } casi[] = {
        {"the workplace's town", u"CA"_qs, false, false, u"Cagliari"_qs},
        {"the physician's town, with a logo", u"CA"_qs, true, true, u"Bologna"_qs},
        {"no birth province", {}, false, false, u"Cagliari"_qs},
    };
    for (const auto &c : casi) {
        // The folder is shared by the three cases, so the logo of the second has to go before the
        // third, which expects no immagineLogo entry.
        QFile::remove(inst.Cartella() + u"immagini/logo.bmp"_qs);
        if (c.logo)
            InstallazioneDiProva::ScriviFile(inst.Cartella() + u"immagini/logo.bmp"_qs, "BM");
        const auto d = Dipendente(1, c.provincia);
        // The letterhead puts the birth province in brackets, "Cagliari (CA) il 01/03/1980". With
        // no province the brackets vanish too, but both spaces around them stay.
        const QString provincia = c.provincia.isEmpty() ? QString() : u'(' + c.provincia + u')';

        ListaValori valori;
        d->GetValoriIntestazione(c.comuneDottore, valori);
        Attese(valori,
               {{u"nomeDottore"_qs, u"Dr. Lia Dalvane"_qs},
                {u"specializzazione"_qs, u"Medicina del Lavoro"_qs},
                {u"secondaRiga"_qs, u"Studio medico"_qs},
                {u"nomeDipendente"_qs, u"D'Angelo Maria"_qs},
                {u"comuneNascitaDipendente"_qs, u"Cagliari"_qs},
                {u"provinciaNascitaDipendente"_qs, provincia},
                {u"dataNascitaDipendente"_qs, u"01/03/1980"_qs},
                {u"dataVisitaMedica"_qs, {}},
                {u"comuneStampa"_qs, c.comune},
                {u"dataStampa"_qs, oggi},
                {u"datiNascitaDipendente"_qs, u"Cagliari "_qs + provincia + u" il 01/03/1980"_qs},
                {u"datiStampa"_qs, c.comune + u" lì "_qs + oggi},
                {u"intestazione"_qs, u"Dr. Lia Dalvane\r\nMedicina del Lavoro\r\nStudio medico"_qs}},
               c.caso);
        // Without a logo file the entry must be absent, not merely empty.
        EXPECT_EQ(valori.Contiene(u"immagineLogo"_qs), c.logo) << c.caso;
        if (c.logo) {
            EXPECT_EQ(valori.Valore(u"immagineLogo"_qs), inst.Cartella() + u"immagini/logo.bmp"_qs);
        }

        valori.Pulisci();
        d->GetValoriAnagrafica(c.comuneDottore, valori);
        // Here the province has no brackets, "Cagliari CA il 01/03/1980". The residence and the
        // treating doctor are empty because this test inserts no history row.
        Attese(valori,
               {{u"sedeLegaleDottore"_qs, u"Bologna (BO) Via Roma 1"_qs},
                {u"cognomeDipendente2"_qs, u"D'Angelo"_qs},
                {u"nomeDipendente2"_qs, u"Maria"_qs},
                {u"provinciaNascitaDipendente"_qs, c.provincia},
                {u"datiNascitaDipendente"_qs, u"Cagliari "_qs + c.provincia + u" il 01/03/1980"_qs},
                {u"indirizzoResidenzaDipendente"_qs, {}},
                {u"medicoCurante"_qs, {}},
                {u"nomeAzienda2"_qs, u"Officine Sarde"_qs},
                {u"sedeLegaleAzienda"_qs, u"Cagliari (CA) Via Dante 2"_qs},
                {u"luogo"_qs, c.comune}},
               c.caso);
        EXPECT_TRUE(valori.Valore(u"nomeDottore"_qs).contains(u"Lia Dalvane"_qs)) << c.caso;
        EXPECT_EQ(valori.Valore(u"nomeDottore2"_qs), valori.Valore(u"nomeDottore"_qs)) << c.caso;
    }
}

} // namespace
