/*
 * Checks how a department is exported to XML, read into another database and merged with a stored
 * record. The fixture fills a sample company and lets one of its departments write itself into a
 * shared document; the tests compare element names, values, log lines, grid lines and errors.
 * Import tests pass written elements to the LeggiXML functions and compare records with
 * ConfrontaImportazione, where 1 means nothing to change and 2 means the stored record took new
 * values. Employees come from a test double, which has to be registered before an export that
 * includes them and is withdrawn after each test.
 */
#include "records/company/colonnexml.h"
#include "records/company/esportazionexml.h"
#include "records/company/reparto.h"
#include "records/company/tests/aziendacompleta.h"
#include "tests/support/attese.h"
#include "tests/support/localediprova.h"
#include "tests/support/registratoreavanzamento.h"

#include <pugixml.hpp>

using namespace vorkan;
using namespace vorkan::core;
using namespace vorkan::records;

namespace {

// Child names of a department element, in the order they are written. Whole lists are compared, so
// a moved element fails just as a missing one does. The portable copy check skips these sixteen
// with mid(16); a name added here has to change that number too.
const QStringList kValoriReparto{
    u"codice"_qs,    u"nome"_qs,      u"mansioni"_qs,    u"macchinari"_qs,   u"misureprev"_qs, u"materiali"_qs,
    u"rischiAzi"_qs, u"rischiRum"_qs, u"misureAdot"_qs,  u"freqVisMed"_qs,   u"rischiAmb"_qs,  u"defValRumore"_qs,
    u"defValVCI"_qs, u"defValVMB"_qs, u"annotazioni"_qs, u"stabilimento"_qs,
};

// The department's employees as dipendenti() below makes them.
class ScritturaDiProva final : public ScritturaDipendentiReparto
{
public:
    // Ignores its arguments and hands over a copy of the list. Choosing employees by their stamps
    // is thus left to the department's export, which the portable copy test relies on.
    std::optional<std::vector<DipendenteReparto>> Elenca(int, int, Database *, QString &,
                                                         const VisibilitaVisite &) override
    {
        return elenco;
    }
    std::vector<DipendenteReparto> elenco;
};

// Keeps the sample company, the document and the employee list alive for the whole test. Nodes
// returned by scrivi() are handles into doc, so they stay usable as long as the fixture lives.
class RepartiXml : public test::ProvaAziende
{
protected:
    void SetUp() override { codici = test::CreaAziendaCompleta(t, db()); }
    // The registration was given the address of the scrittura member, so it is withdrawn before
    // that member is destroyed. This also lets the next test start with no writer registered.
    void TearDown() override { RegistraScritturaDipendentiReparto(nullptr); }

    // Loads the department by its code and returns a separate record, since the list and its
    // elements end with this method. Null means that the load failed; callers have to check before
    // they use the result.
    std::unique_ptr<TR_Reparto> reparto(int codice)
    {
        TFiltroReparto filtro;
        filtro.SetCodice(codice);
        TRL_Reparto lista(db());
        if (!lista.Carica(filtro, true))
            return nullptr;
        // The record is in update state and gets its code again after the copy, so it stands for
        // the stored row whatever CreaCopia does with the key.
        auto r = std::make_unique<TR_Reparto>(tstrUpdate, db());
        r->CreaCopia(*lista.Elemento(0));
        r->SetCOD_REP(codice);
        return r;
    }
    // Each call appends a new reparto element to doc, so several exports in one test do not mix.
    // If the department cannot be loaded, the element stays empty and nothing is added to errori;
    // the comparison of child names is what shows it.
    pugi::xml_node scrivi(int codice, const OpzioniScritturaXML &opzioni, QStringList &errori, bool conMansioni = true)
    {
        pugi::xml_node e = doc.append_child("reparto");
        if (std::unique_ptr<TR_Reparto> r = reparto(codice))
            r->ScriviXML(e, conMansioni, opzioni, errori);
        return e;
    }
    // Installs employees of the department that write their code, those of `stampati`
    // with today's stamp; `fallisce` reports an error line.
    void dipendenti(int quanti, QList<int> stampati = {}, int fallisce = 0)
    {
        scrittura.elenco.clear();
        // Codes start at 501: dipendenti(3) makes 501, 502 and 503. stampati takes codes while
        // fallisce takes the position, so 5 means employee 505; its default 0 matches none because
        // counting starts at 1.
        for (int i = 1; i <= quanti; ++i) {
            DipendenteReparto d;
            d.codice = 500 + i;
            if (stampati.contains(d.codice)) {
                d.LAST_MODIFIED = QDate::currentDate();
                // The last second of the day, so that the stamp is later than an export recorded
                // for noon of the same day.
                d.LAST_MODIFIED_HOUR = u"23:59:59:000"_qs;
            }
            // Runs later, during the export, so i and fallisce are captured by value. The failing
            // employee still writes its code and its log line; the error line alone tells the
            // export that something went wrong.
            d.scrivi = [i, fallisce](pugi::xml_node nodo, QStringList &errori, QStringList *log) {
                nodo.append_child("codice").text().set(500 + i);
                if (i == fallisce)
                    errori << u"Dipendente \"ROSSI\" occorso il seguente errore: guasto"_qs;
                AggiungiLog(log, u"Dipendente "_qs + QString::number(500 + i) + u" esportazione => OK"_qs);
            };
            scrittura.elenco.push_back(d);
        }
        RegistraScritturaDipendentiReparto(&scrittura);
    }

    ScritturaDiProva scrittura;

    test::AziendaCompleta codici;
    pugi::xml_document doc;
};

// The department's element is the same in every locale.
using RepartiXmlLocali = test::InOgniLocale<RepartiXml>;
VORKAN_IN_OGNI_LOCALE(RepartiXmlLocali);

// Follows one export from the department's values down to the rows of a job role, then repeats it
// with fewer parts: a job role without rows, no job roles, and the portable copy.
TEST_P(RepartiXmlLocali, ValuesThenJobRolesWithTheirRows)
{
    // Puts a tab, blanks and a CR LF around the description of job role 1. The export is expected
    // to trim them and write plain "Tornitore".
    t.Esegui(u"UPDATE REP_MAN_DES SET DES_MAN = ASCII_CHAR(9) || ' Tornitore ' || ASCII_CHAR(13) || ASCII_CHAR(10)"
             " WHERE COD_MAN = 1 AND COD_REP = "_qs
             + QString::number(codici.produzione));
    QStringList errori;
    QStringList log;
    test::GrigliaDiProva griglia;
    OpzioniScritturaXML opzioni;
    opzioni.log = &log;
    opzioni.griglia = &griglia;
    pugi::xml_node e = scrivi(codici.produzione, opzioni, errori);
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
    QStringList attesi = kValoriReparto;
    attesi << u"mansione"_qs << u"mansione"_qs;
    EXPECT_EQ(test::FigliXML(e), attesi);
    EXPECT_EQ(QString::fromUtf8(e.child_value("codice")), QString::number(codici.produzione));
    EXPECT_STREQ(e.child_value("nome"), "Produzione");
    EXPECT_STREQ(e.child_value("stabilimento"), "Magazzino");
    // The line break inside the notes is written as a bare LF, which is why the merge has to treat
    // a stored CR LF as equal to it.
    EXPECT_STREQ(e.child_value("annotazioni"), "Turni su\ndue linee");

    pugi::xml_node magazziniere = e.child("mansione");
    EXPECT_EQ(
        test::FigliXML(magazziniere),
        (QStringList{u"descrizione"_qs, u"Pss"_qs, u"Rischi"_qs, u"vaccinazioni"_qs, u"ulterioriInformazioni"_qs}));
    EXPECT_STREQ(magazziniere.child_value("descrizione"), "MAGAZZINIERE");
    // Exam and periodicity go out as their texts, because their codes can differ in the archive
    // that reads them. The tipoVM value goes out as a number.
    EXPECT_EQ(test::ValoriXML(magazziniere.child("Pss")),
              (QStringList{u"esame=AUDIOMETRIA"_qs, u"scadenza=BIENNALE"_qs, u"tipoVM=2"_qs}));
    // The exposure value is text and keeps its comma, 85,5, whatever locale the test runs in.
    EXPECT_EQ(test::ValoriXML(magazziniere.child("Rischi")),
              (QStringList{u"rischio=RUMORE"_qs, u"umiRis=dB(A) ponderati"_qs, u"valRis=85,5"_qs,
                           u"umiTem=ORE/GIORNO"_qs, u"valTem=6"_qs, u"NotRis=Cabina insonorizzata"_qs}));
    // The vaccination goes out as a code, not as a text, and the same 1 is expected back in the
    // other archive.
    EXPECT_EQ(test::ValoriXML(magazziniere.child("vaccinazioni")),
              (QStringList{u"vaccinazione=1"_qs, u"obbligatorieta=1"_qs}));
    EXPECT_EQ(test::ValoriXML(magazziniere.child("ulterioriInformazioni")), QStringList{u"descrizione=Tornitore"_qs});
    EXPECT_STREQ(magazziniere.next_sibling("mansione").child_value("descrizione"), "CARRELLISTA");
    EXPECT_STREQ(magazziniere.next_sibling("mansione").child("Pss").child_value("esame"), "VISITA MEDICA");
    // Log and grid report the outcome once, for the department as a whole, although two job roles
    // were written below it.
    EXPECT_EQ(log, QStringList{u"Reparto Produzione esportazione => OK"_qs});
    EXPECT_EQ(griglia.righe, (QStringList{u"esito Reparto Produzione esportazione OK"_qs, u"riga"_qs}));

    // A job role without rows has its name alone; without job roles, none.
    EXPECT_EQ(test::FigliXML(scrivi(codici.spedizioni, {}, errori).child("mansione")), QStringList{u"descrizione"_qs});
    EXPECT_EQ(test::FigliXML(scrivi(codici.spedizioni, {}, errori, false)), kValoriReparto);

    // On the portable copy the stamp follows the values, "30/12/1899" when there is none.
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    // Written without job roles, so whatever follows the sixteen values can only be the stamp.
    pugi::xml_node portatile = scrivi(codici.spedizioni, {}, errori, false);
    EXPECT_EQ(test::FigliXML(portatile).mid(16),
              (QStringList{u"lastModifiedOffLine"_qs, u"lastModifiedOffLineHour"_qs}));
    EXPECT_STREQ(portatile.child_value("lastModifiedOffLine"), "30/12/1899");
    // Reading turns the placeholder date back into an invalid one, so an unset stamp is still
    // unset after the round trip.
    EXPECT_FALSE(TR_Reparto::LeggiXML(portatile, 1, db(), false)->GetLAST_MODIFIED().isValid());
}

// Reads the exported department and the rows of its first job role into a second database, where
// names have to be matched to other codes, and then saves the rows there.
TEST_F(RepartiXml, ReadIntoAnotherArchive)
{
    QStringList errori;
    pugi::xml_node e = scrivi(codici.produzione, {}, errori);
    std::unique_ptr<TR_Reparto> originale = reparto(codici.produzione);
    ASSERT_NE(originale, nullptr);

    // The other archive has the site under its own code, the job roles under other codes
    // and no audiometry.
    test::ArchivioDiTest altro;
    // Company 4 has one site called Magazzino, company 5 has two and company 6 gets none, which
    // gives the three outcomes of the lookup by name. The periodicity is stored in lower case
    // while the export writes BIENNALE.
    altro.Esegui(uR"SQL(
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (31, 'Magazzino', 'RIMINI', 'RN', 4);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (32, 'Magazzino', 'RIMINI', 'RN', 5);
INSERT INTO AZ_STABILIMENTI (COD_STA, DES_STA, COM_STA, PRO_STA, COD_AZI) VALUES (33, 'Magazzino', 'RIMINI', 'RN', 5);
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (301, 'MANSIONI', 8, 'MAGAZZINIERE', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (302, 'SCADENZE', 4, 'biennale', 'S');
)SQL"_qs);
    Database *db2 = &altro.db();
    const std::unique_ptr<TR_Reparto> letto = TR_Reparto::LeggiXML(e, 4, db2, false);
    EXPECT_EQ(letto->GetStato(), tstrInsert);
    // With the last argument false the record comes without a code; with true, a few checks below,
    // it keeps the code of the exporting archive.
    EXPECT_EQ(letto->GetCOD_REP(), 0);
    EXPECT_EQ(letto->GetCOD_AZI(), 4);
    EXPECT_EQ(letto->GetCOD_STA(), 31);
    EXPECT_EQ(letto->GetDES_REP(), u"Produzione"_qs);
    EXPECT_EQ(letto->GetDEF_VAL_VMB(), originale->GetDEF_VAL_VMB());
    // The two records point to their site by different codes, yet the result is 1: the site is not
    // part of the comparison.
    EXPECT_EQ(TR_Reparto::ConfrontaImportazione(*originale, *letto, nullptr), 1);
    EXPECT_EQ(TR_Reparto::LeggiXML(e, 4, db2, true)->GetCOD_REP(), codici.produzione);
    // Two sites of that name, or none: no site.
    EXPECT_EQ(TR_Reparto::LeggiXML(e, 5, db2, false)->GetCOD_STA(), 0);
    EXPECT_EQ(TR_Reparto::LeggiXML(e, 6, db2, false)->GetCOD_STA(), 0);

    CacheCodici cache;
    pugi::xml_node mansione = e.child("mansione");
    // Company 4 and department 70 come from the caller, since the element holds neither. The job
    // role's name is looked up and gives 8, its code in this archive.
    const std::unique_ptr<TR_Rep_Mansioni> m = TR_Rep_Mansioni::LeggiXML(mansione, 4, db2, 70, &cache);
    VORKAN_EXPECT_OK(m->GetUltimoErrore().isEmpty(), m);
    EXPECT_EQ(m->GetCOD_MAN(), 8);
    EXPECT_EQ(m->GetCOD_REP(), 70);
    EXPECT_EQ(m->GetCOD_AZI(), 4);
    const std::unique_ptr<TR_Rep_Man_Prg_Srv_San> p = TR_Rep_Man_Prg_Srv_San::LeggiXML(mansione.child("Pss"), 4, db2, 8,
                                                                                       70, &cache);
    VORKAN_EXPECT_OK(p->GetUltimoErrore().isEmpty(), p);
    EXPECT_EQ(p->GetCOD_SCA(), 4); // found in upper case
    EXPECT_EQ(p->GetTIP_VIM(), 2);
    EXPECT_EQ(p->GetCOD_MAN(), 8);
    const int audiometria = p->GetCOD_ESA();
    // AUDIOMETRIA has no entry here beforehand, so reading the row adds one and returns its new
    // code. Reading therefore writes to the database before any of these records is saved.
    EXPECT_GT(audiometria, 0);
    EXPECT_EQ(
        altro.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'AUDIOMETRIA'"_qs).toInt(),
        1);
    // Read again, without the cache too, the entry is found.
    EXPECT_EQ(TR_Rep_Man_Prg_Srv_San::LeggiXML(mansione.child("Pss"), 4, db2, 8, 70)->GetCOD_ESA(), audiometria);
    EXPECT_EQ(
        altro.Scalare(u"SELECT COUNT(*) FROM TABELLE WHERE TABELLA = 'ESAMI' AND DESCRIZ = 'AUDIOMETRIA'"_qs).toInt(),
        1);
    const std::unique_ptr<TR_Rep_Man_Ris> r = TR_Rep_Man_Ris::LeggiXML(mansione.child("Rischi"), 4, db2, 8, 70, &cache);
    VORKAN_EXPECT_OK(r->GetUltimoErrore().isEmpty(), r);
    // Only a positive code is asked for, since the number a text gets depends on the archive.
    EXPECT_GT(r->GetCOD_RIS(), 0);
    EXPECT_GT(r->GetUMI_RIS(), 0);
    EXPECT_EQ(r->GetVAL_RIS(), u"85,5"_qs);
    EXPECT_EQ(r->GetVAL_TEM(), 6);
    EXPECT_EQ(r->GetNOT_RIS(), u"Cabina insonorizzata"_qs);
    const std::unique_ptr<TR_Rep_Man_Vac> v = TR_Rep_Man_Vac::LeggiXML(mansione.child("vaccinazioni"), 4, db2, 8, 70,
                                                                       &cache);
    EXPECT_EQ(v->GetCOD_VAC(), 1);
    EXPECT_EQ(v->GetTIP_OBB(), 1);
    const std::unique_ptr<TR_Rep_Man_Des> d = TR_Rep_Man_Des::LeggiXML(mansione.child("ulterioriInformazioni"), 4, db2,
                                                                       8, 70, &cache);
    // The text mentions the department's code in the first archive. It is carried over as it
    // stands, not adapted to department 70.
    EXPECT_EQ(d->GetDES_MAN(), u"Addetto alla linea "_qs + QString::number(codici.produzione) + u", turno unico"_qs);
    // The job role is saved first and its rows after it, in the order of the list. Base pointers
    // let one loop save records of different types, while the unique_ptrs keep owning them.
    for (TMyRecord *riga : std::initializer_list<TMyRecord *>{m.get(), p.get(), r.get(), v.get(), d.get()})
        VORKAN_EXPECT_OK(SalvaRecord(riga, false, false), riga);
    EXPECT_EQ(altro.Scalare(u"SELECT COUNT(*) FROM REP_MAN_VAC WHERE COD_REP = 70 AND COD_MAN = 8"_qs).toInt(), 1);

    // Values that do not read are 0; missing children read as empty.
    pugi::xml_node storto = doc.append_child("Pss");
    // tipoVM holds a word where a number belongs and the other children are absent, so one element
    // shows both fallbacks. The vaccination reader gets the same node and finds none of its own
    // names in it.
    storto.append_child("tipoVM").text().set("due");
    const std::unique_ptr<TR_Rep_Man_Prg_Srv_San> vuoto = TR_Rep_Man_Prg_Srv_San::LeggiXML(storto, 4, db2, 8, 70);
    EXPECT_EQ(vuoto->GetTIP_VIM(), 0);
    EXPECT_EQ(vuoto->GetCOD_ESA(), 0);
    EXPECT_EQ(TR_Rep_Man_Vac::LeggiXML(storto, 4, db2, 8, 70)->GetCOD_VAC(), 0);
}

// Compares stored records with incoming ones, type by type. ConfrontaImportazione copies the
// differing values into its first argument and adds a log line for each; saving is left to the
// caller, as the protocol row shows.
TEST_F(RepartiXml, Merges)
{
    // The department: every compared column, in order.
    std::unique_ptr<TR_Reparto> memorizzato = reparto(codici.produzione);
    ASSERT_NE(memorizzato, nullptr);
    TR_Reparto tutto(tstrInsert, db());
    test::Riempimento valori{300};
    // Fills the columns with generated values, so that the compared ones differ from what is
    // stored.
    test::RiempiColonne(tutto, valori, 10);
    QStringList log;
    EXPECT_EQ(TR_Reparto::ConfrontaImportazione(*memorizzato, tutto, &log), 2);
    // Fourteen lines for sixteen exported values: the department's code and its site are not
    // compared, and the two checks after the list show them unchanged.
    EXPECT_EQ(log,
              (QStringList{
                  u"Reparto - Nome modificato"_qs,
                  u"Reparto - Mansioni modificate"_qs,
                  u"Reparto - Macchinari modificato"_qs,
                  u"Reparto - Misure Preventive modificato"_qs,
                  u"Reparto - Materiali modificati"_qs,
                  u"Reparto - Rischi aziendali modificati"_qs,
                  u"Reparto - Rischi rumore modificati"_qs,
                  u"Reparto - Misure adottate modificate"_qs,
                  u"Reparto - Frequenza visita medica modificata"_qs,
                  u"Reparto - Rischi ambientali modificati"_qs,
                  u"Reparto - Default valore rumore modificato"_qs,
                  u"Reparto - Default valore VCI modificato"_qs,
                  u"Reparto - Default valore VBM modificato"_qs,
                  u"Reparto - Annotazioni modificate"_qs,
              }));
    EXPECT_EQ(memorizzato->GetCOD_REP(), codici.produzione);
    EXPECT_EQ(memorizzato->GetCOD_STA(), codici.magazzino);
    // The first merge made the compared columns equal, so a second pass finds nothing to do. The
    // null log shows that logging is optional.
    EXPECT_EQ(TR_Reparto::ConfrontaImportazione(*memorizzato, tutto, nullptr), 1);
    // The notes: the stored CR LF equals the LF the exchange carries.
    memorizzato->SetREP_NOT(u"prima\r\nseconda"_qs);
    tutto.SetREP_NOT(u"prima\nseconda"_qs);
    EXPECT_EQ(TR_Reparto::ConfrontaImportazione(*memorizzato, tutto, nullptr), 1);

    TR_Rep_Mansioni mansione(tstrInsert, db());
    mansione.SetCOD_MAN(9);
    TR_Rep_Mansioni altra(tstrInsert, db());
    // A job role has nothing to merge: code 9 against an unset code still gives 1.
    EXPECT_EQ(TR_Rep_Mansioni::ConfrontaImportazione(mansione, altra, &log), 1);

    // The protocol row: a new periodicity updates the row that had the old one.
    TR_Reparto *produzione = memorizzato.get();
    // The rows below are reached by plain pointers through the stored department, so memorizzato
    // has to stay alive while they are used.
    TRL_Rep_Man_Prg_Srv_San *programma = produzione->GetProgrammaSorveglianza();
    ASSERT_EQ(programma->Conta(), 2);
    TR_Rep_Man_Prg_Srv_San *pss = programma->Elemento(0);
    TR_Rep_Man_Prg_Srv_San nuovo(tstrInsert, db());
    // Starting from a copy, the later differences are only those set here.
    nuovo.CreaCopia(*pss);
    nuovo.SetCOD_REP(99); // the key columns are not compared
    EXPECT_EQ(TR_Rep_Man_Prg_Srv_San::ConfrontaImportazione(*pss, nuovo, nullptr), 1);
    nuovo.SetCOD_SCA(1);
    nuovo.SetTIP_VIM(3);
    log.clear();
    EXPECT_EQ(TR_Rep_Man_Prg_Srv_San::ConfrontaImportazione(*pss, nuovo, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Reparto - PSS - Periodicità esame modificata"_qs,
                           u"Reparto - PSS - Tipologia della visita medica modificata"_qs}));
    const int esame = pss->GetCOD_ESA();
    VORKAN_ASSERT_OK(SalvaRecord(pss, false, false), pss);
    // The row is searched by department and exam, without the periodicity. Had the save added a
    // row for the new periodicity, the count would be 2 instead of 1.
    const QString riga = u" FROM REP_MAN_PRG_SRV_SAN WHERE COD_REP = "_qs + QString::number(codici.produzione)
        + u" AND COD_ESA = "_qs + QString::number(esame);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*)"_qs + riga).toInt(), 1);
    EXPECT_EQ(t.Scalare(u"SELECT COD_SCA"_qs + riga).toInt(), 1);
    // The column holds a letter: value 3 of the record is stored as "S".
    EXPECT_EQ(t.Scalare(u"SELECT TIP_VIM"_qs + riga).toString(), u"S"_qs);

    // The risk row: units, values and the note.
    TR_Rep_Man_Ris *rischio = produzione->GetRischi()->Elemento(0);
    TR_Rep_Man_Ris ris(tstrInsert, db());
    ris.CreaCopia(*rischio);
    // Each setter departs from the stored row; the time value, for example, goes from 6 to 4. The
    // note differs from the exported "Cabina insonorizzata" by its initial alone, and that counts
    // as a change, whereas the periodicity lookup ignores case.
    ris.SetUMI_RIS(2);
    ris.SetVAL_RIS(u"90"_qs);
    ris.SetUMI_TEM(2);
    ris.SetVAL_TEM(4);
    ris.SetNOT_RIS(u"cabina insonorizzata"_qs);
    log.clear();
    EXPECT_EQ(TR_Rep_Man_Ris::ConfrontaImportazione(*rischio, ris, &log), 2);
    EXPECT_EQ(log,
              (QStringList{u"Reparto - Rischio - Unità di misura esposizione modificata"_qs,
                           u"Reparto - Rischio - Valore esposizione modificato"_qs,
                           u"Reparto - Rischio - Unità di misura tempo di esposizione modificato"_qs,
                           u"Reparto - Rischio - Valore del tempo esposizione modificato"_qs,
                           u"Reparto - Rischio - Note modificate"_qs}));

    // The vaccination row: the obligation only.
    TR_Rep_Man_Vac *vaccino = produzione->GetVaccinazioni()->Elemento(0);
    TR_Rep_Man_Vac vac(tstrInsert, db());
    vac.CreaCopia(*vaccino);
    // The untouched copy gives 1 first, so the 2 that follows can only come from the obligation.
    EXPECT_EQ(TR_Rep_Man_Vac::ConfrontaImportazione(*vaccino, vac, nullptr), 1);
    vac.SetTIP_OBB(3);
    log.clear();
    EXPECT_EQ(TR_Rep_Man_Vac::ConfrontaImportazione(*vaccino, vac, &log), 2);
    EXPECT_EQ(log, QStringList{u"Reparto - Vaccinazioni - Obbligatorietà modificata"_qs});

    // The description: CR LF of the stored text equals the LF of the exchange.
    TR_Rep_Man_Des memorizzata(tstrUpdate, db());
    memorizzata.SetDES_MAN(u"Prima riga\r\nseconda"_qs);
    TR_Rep_Man_Des arrivata(tstrInsert, db());
    arrivata.SetDES_MAN(u"Prima riga\nseconda"_qs);
    EXPECT_EQ(TR_Rep_Man_Des::ConfrontaImportazione(memorizzata, arrivata, nullptr), 1);
    // One changed word is enough for the whole incoming text to replace the stored one, so the
    // stored CR LF becomes the LF of the exchange.
    arrivata.SetDES_MAN(u"Prima riga\nterza"_qs);
    log.clear();
    EXPECT_EQ(TR_Rep_Man_Des::ConfrontaImportazione(memorizzata, arrivata, &log), 2);
    EXPECT_EQ(log, QStringList{u"Reparto - Mansione - Ulteriore descrizione modificata"_qs});
    EXPECT_EQ(memorizzata.GetDES_MAN(), u"Prima riga\nterza"_qs);
}

// Exports the department with its employees in three settings: no writer registered, the progress
// display, and a grid.
TEST_F(RepartiXml, EmployeesWithTheProgressOrTheGrid)
{
    QStringList errori;
    QStringList log;
    OpzioniScritturaXML opzioni;
    opzioni.conDipendenti = true;
    opzioni.log = &log;

    // Without the employee records the employees cannot be written: that is a failure.
    pugi::xml_node senza = scrivi(codici.produzione, opzioni, errori, false);
    EXPECT_EQ(errori,
              QStringList{u"Reparto \"Produzione\" occorso il seguente errore: la scrittura dei dipendenti non "
                          u"è disponibile."_qs});
    // The container element is there in spite of the failure; a reader cannot take its presence as
    // proof that employees were exported.
    EXPECT_TRUE(senza.child("dipendenti"));

    // On the office every employee, with the progress display.
    errori.clear();
    log.clear();
    dipendenti(3);
    {
        // Records the progress calls while it lives; the block ends it before the part with the
        // grid.
        test::RegistratoreAvanzamento avanzamento;
        pugi::xml_node e = scrivi(codici.produzione, opzioni, errori, false);
        EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
        QStringList codiciScritti;
        for (pugi::xml_node d : e.child("dipendenti").children("dipendente"))
            codiciScritti << QString::fromUtf8(d.child_value("codice"));
        EXPECT_EQ(codiciScritti, (QStringList{u"501"_qs, u"502"_qs, u"503"_qs}));
        EXPECT_EQ(log.first(), u"Reparto Produzione esportazione => OK"_qs);
        // One line for the department and one for each of the three employees.
        EXPECT_EQ(log.size(), 4);
        ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
        EXPECT_EQ(avanzamento.Chiamate().first().testi,
                  QStringList{u"Estrazione in corso - reparto Produzione - ACME Meccanica Srl"_qs});
        // The total equals the number of employees, the display advances once for each, and it is
        // closed when the export returns.
        EXPECT_EQ(avanzamento.Totale(), 3);
        EXPECT_EQ(avanzamento.Conta(test::RegistratoreAvanzamento::Operazione::Aggiorna), 3);
        EXPECT_FALSE(avanzamento.Aperto());
    }

    // With a grid: the step, its percentages (halves to the even number) and its outcome;
    // a failing employee marks the step failed after the department's own line.
    dipendenti(8, {}, 5);
    log.clear();
    test::GrigliaDiProva griglia;
    opzioni.griglia = &griglia;
    pugi::xml_node e = scrivi(codici.produzione, opzioni, errori, false);
    // The export goes on after employee 505 fails: eight elements are there, and the error text is
    // passed on unchanged.
    EXPECT_EQ(test::FigliXML(e.child("dipendenti")).size(), 8);
    EXPECT_EQ(errori, QStringList{u"Dipendente \"ROSSI\" occorso il seguente errore: guasto"_qs});
    EXPECT_EQ(log.first(), u"Reparto Produzione esportazione => OK"_qs);
    // Each of the eight employees is worth 12.5 percent. One of eight gives 12, three are 37.5 and
    // give 38, five are 62.5 and give 62, seven are 87.5 and give 88.
    EXPECT_EQ(griglia.righe,
              (QStringList{u"esito Reparto Produzione esportazione OK"_qs, u"riga"_qs, u"fase Estrazione dipendenti"_qs,
                           u"valore 12%"_qs, u"valore 25%"_qs, u"valore 38%"_qs, u"valore 50%"_qs, u"valore 62%"_qs,
                           u"valore 75%"_qs, u"valore 88%"_qs, u"valore 100%"_qs, u"fase ERRORE"_qs, u"riga"_qs}));
    // Errors and grid lines are emptied so that the outcome read below belongs to the next export
    // alone.
    errori.clear();
    griglia.righe.clear();
    dipendenti(1);
    scrivi(codici.produzione, opzioni, errori, false);
    EXPECT_EQ(griglia.righe.mid(griglia.righe.size() - 2), (QStringList{u"fase OK"_qs, u"riga"_qs}));
}

// OFFLINE = 'S' is what makes the database a portable copy; the same call on the office database
// would write the three employees.
TEST_F(RepartiXml, PortableCopyWritesOnlyEmployeesThatChanged)
{
    t.Esegui(u"UPDATE PERSONALIZZAZIONI SET OFFLINE = 'S'"_qs);
    QStringList errori;
    OpzioniScritturaXML opzioni;
    opzioni.conDipendenti = true;
    // Exports anew at each call, into an element of its own, and returns the codes found there, so
    // the two calls below differ only by what was inserted in between.
    const auto scritti = [&] {
        QStringList codiciScritti;
        pugi::xml_node e = scrivi(codici.produzione, opzioni, errori, false);
        for (pugi::xml_node d : e.child("dipendenti").children("dipendente"))
            codiciScritti << QString::fromUtf8(d.child_value("codice"));
        return codiciScritti;
    };
    // Nothing exported yet: the stamped employees only.
    dipendenti(3, {502});
    // The test double offers 501, 502 and 503; the export itself drops the two without a stamp.
    EXPECT_EQ(scritti(), QStringList{u"502"_qs});
    // After an export of today: the stamp later than the export, or a visit of the day.
    t.Esegui(u"INSERT INTO EXPORT (DAT_EXP, ORA_EXP) VALUES (CAST('TODAY' AS DATE), '12:00:00:000')"_qs);
    // The visit carries a day but no hour, so it cannot be placed before or after noon. A visit
    // changed on the day of the export therefore counts as changed, and 503 is written without a
    // stamp of its own.
    t.Esegui(
        u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, LAST_MODIFIED) VALUES (0, 503, 1, CAST('TODAY' AS DATE))"_qs);
    EXPECT_EQ(scritti(), (QStringList{u"502"_qs, u"503"_qs}));
    // The same rule asked directly: 503 has the visit, 501 has none.
    EXPECT_TRUE(VisiteDipendenteModificateDopoEsportazione(503, db()));
    EXPECT_FALSE(VisiteDipendenteModificateDopoEsportazione(501, db()));
    EXPECT_TRUE(errori.isEmpty()) << errori.join(u'\n').toStdString();
}

// A failure below the department has to add its error without losing earlier errors or the values
// already written.
TEST_F(RepartiXml, AFailureIsReportedAndWhatWasWrittenStays)
{
    // Vaccinations that cannot be read.
    t.Esegui(u"ALTER TABLE REP_MAN_VAC ADD GUASTO COMPUTED BY (CAST('x' AS INTEGER))"_qs);
    QStringList errori{u"errore di prima"_qs};
    QStringList log;
    OpzioniScritturaXML opzioni;
    opzioni.log = &log;
    pugi::xml_node e = scrivi(codici.produzione, opzioni, errori);
    // The export appends to the caller's list: the earlier error is still counted and the new one
    // comes last.
    ASSERT_EQ(errori.size(), 2);
    EXPECT_TRUE(errori.last().startsWith(u"Reparto \"Produzione\" occorso il seguente errore: "_qs))
        << errori.last().toStdString();
    // The values are there and no mansione element is, so the failed read leaves no half-written
    // job role behind.
    EXPECT_EQ(test::FigliXML(e), kValoriReparto);
    // The OK line is written only on success, so the log stays empty.
    EXPECT_TRUE(log.isEmpty());
}

} // namespace
