/*
 * Drives the dispatch dashboard window against a temporary archive and checks what its grid,
 * buttons and exports do. The fixture upgrades the archive, writes the company fragments into the
 * settings, then adds five companies and three INVII_VELTRA rows; the window is built only after
 * that, because its company list is already filled when the constructor returns. The tests put
 * criteria into the fields, call the click handlers directly and read the grid back as text. For
 * the exports, a recorder is registered in place of the office suite, so the calls can be compared
 * without any document being written.
 */
#include "exchange/widgets/f_cruscottoinvii.h"

#include "core/base/personalizzazionistudio.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/azienda.h"
#include "shell/upgrade/aggiornamenti.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;

namespace {

// Records each grid export as one line of text, in call order, and reports success, so a test can
// compare the whole sequence with one list.
class GriglieCruscotto final : public core::GriglieUfficio
{
public:
    bool EsportaGrigliaExcel(const QAbstractItemModel &, const QList<int> &testo, const QString &, bool,
                             const std::function<QString()> &) override
    {
        chiamate << u"Excel"_qs;
        colonneTesto = testo;
        return true;
    }
    core::Esito EsportaGrigliaWord(const QAbstractItemModel &, const QString &destinazione, int o) override
    {
        // Only the part after the last slash is kept: a destination ending in "/invii_veltra.docx"
        // with o equal to 1 is recorded as "Word 1 invii_veltra.docx", whatever folder the window
        // chose.
        chiamate << u"Word %1 "_qs.arg(o) + destinazione.section(u'/', -1);
        return core::Esito::riuscito();
    }
    core::Esito EsportaGrigliaOpenOffice(const QAbstractItemModel &, QString &destinazione, int o) override
    {
        chiamate << u"OpenOffice %1 "_qs.arg(o) + destinazione.section(u'/', -1);
        return core::Esito::riuscito();
    }
    // The two memo exports report failure and leave nothing in chiamate, so a window that took
    // that route would show up as a missing entry.
    core::Esito GeneraDocWord_Da_Memo(const QString &, const QString &, int) override { return core::Esito::fallito({}); }
    core::Esito GeneraDocOpenOffice_Da_Memo(const QString &, QString &, int) override { return core::Esito::fallito({}); }
    QStringList chiamate;
    QList<int> colonneTesto;
};

class FinestraCruscottoInvii : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        QStringList tempi;
        // The upgrade runs before any row is written, so the inserts below meet the upgraded
        // tables.
        shell::EseguiAggiornamenti(tempi, QDateTime::currentDateTime(), db());
        inst.ScriviImpostazioni({}, u"<AziendeCruscottoInvii><Frammento>ALFA </Frammento>"
                                    u"<Frammento>50%_ </Frammento></AziendeCruscottoInvii>"_qs);
        // Two names are near misses. ALFANUMERICA starts like the first fragment but has no blank
        // after ALFA, and BETA 50XY SRL would fit "50%_ " if the two signs worked as SQL
        // wildcards.
        for (const char16_t *nome : {u"ALFA SUD", u"ALFA NORD", u"ALFANUMERICA", u"BETA 50%_ SRL", u"BETA 50XY SRL"}) {
            records::TR_Azienda a(core::tstrInsert, db());
            a.SetNOM_AZI(QString::fromUtf16(nome));
            EXPECT_TRUE(core::SalvaRecord(&a, false, false)) << a.GetUltimoErrore().toStdString();
        }
        // The literals are month first, as '03/20/2024' shows, and the doubled quote in D''AMICO
        // stores a single one. The first two dispatches fall on 2 March and the third on 20 March,
        // which the date cases rely on.
        t.Esegui(u"INSERT INTO INVII_VELTRA (DAT_INVIO, ORA_INVIO, NOM_AZI, COD_FIS, COGNOME, NOME, TIP_VIS, DAT_VIS,"
                 " ESITO, CAT_LIM1, DAT_SCAD) VALUES ('03/02/2024', '10:00:00', 'ALFA SUD', 'RSSMRA80A01H501U', 'ROSSI',"
                 " 'MARIO', 'Periodica', '03/01/2024', 'Idoneo', 'L1', '03/01/2025');\n"
                 "INSERT INTO INVII_VELTRA (DAT_INVIO, ORA_INVIO, NOM_AZI, COD_FIS, COGNOME, NOME, TIP_VIS, DAT_VIS,"
                 " ESITO) VALUES ('03/02/2024', '09:30:00', 'ALFA NORD', 'DOEJHN80A01H501U', 'D''AMICO', 'ANNA',"
                 " 'Preventiva', '03/01/2024', 'Idoneo');\n"
                 "INSERT INTO INVII_VELTRA (DAT_INVIO, ORA_INVIO, NOM_AZI, COD_FIS, COGNOME, NOME, TIP_VIS, DAT_VIS,"
                 " ESITO) VALUES ('03/20/2024', '08:00:00', 'BETA 50%_ SRL', 'RSSLGU80A01H501U', 'ROSSINI', 'LUIGI',"
                 " 'Periodica', '03/15/2024', 'Non idoneo')"_qs);
        // Anything reported while seeding is dropped, so the tests can count messages from zero.
        messaggi.Pulisci();
    }
    // Joins the 13 cells of each row with bars. Empty cells stay visible as neighbouring bars:
    // "L1||||01/03/2025" means that columns 8, 9 and 10 are blank.
    QStringList Righe(const TF_CruscottoInvii &f)
    {
        QStringList righe;
        for (int r = 0; r < f.Griglia().rowCount(); ++r) {
            QStringList celle;
            for (int c = 0; c < 13; ++c)
                celle << f.Griglia().Testo(r, c);
            righe << celle.join(u'|');
        }
        return righe;
    }

    test::InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(FinestraCruscottoInvii, TheCompaniesComeFromTheFragmentsAndTheSearchByItsCriteria)
{
    TF_CruscottoInvii f(nullptr, db());
    QStringList aziende;
    for (int i = 0; i < f.CB_Azienda->count(); ++i)
        aziende << f.CB_Azienda->itemText(i);
    // The blank of a fragment counts; "%" and "_" match only themselves.
    EXPECT_EQ(aziende, (QStringList{QString(), u"ALFA NORD"_qs, u"ALFA SUD"_qs, u"BETA 50%_ SRL"_qs}));
    EXPECT_EQ(f.Griglia().headerData(11, Qt::Horizontal).toString(), u"Data Scadenza "_qs);

    // No criterion: the message, nothing searched.
    f.PSB_ElaboraClick();
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).testo, u"Impostare almeno un campo per la ricerca"_qs);
    EXPECT_FALSE(f.PSB_Word->isEnabled());

    struct Caso {
        QDate da, a;
        QString azienda, dipendente;
        QStringList nomi;
    };
    // A start date after the end date is expected to set no limit: 10 March to 1 March with "ROSS"
    // still finds the rows of 2 March and 20 March. "D'A" checks that a quote survives the search,
    // "R%" that the percent sign is taken literally. The last case shows that criteria add up:
    // ALFA NORD has a row within the dates, but its employee is D'AMICO.
    const Caso casi[] = {
        {QDate(2024, 3, 1), QDate(2024, 3, 31), {}, {}, {u"D'AMICO ANNA"_qs, u"ROSSI MARIO"_qs, u"ROSSINI LUIGI"_qs}},
        {QDate(2024, 3, 10), QDate(2024, 3, 1), {}, u"ROSS"_qs, {u"ROSSI MARIO"_qs, u"ROSSINI LUIGI"_qs}},
        {{}, {}, u"ALFA SUD"_qs, {}, {u"ROSSI MARIO"_qs}},
        {{}, {}, {}, u"D'A"_qs, {u"D'AMICO ANNA"_qs}},
        {{}, {}, {}, u"R%"_qs, {}},
        {QDate(2024, 3, 1), QDate(2024, 3, 10), u"ALFA NORD"_qs, u"ROSS"_qs, {}},
    };
    // One window serves all the cases, so each search must also replace the rows and button states
    // left by the one before.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dipendente.toStdString() + " " + c.azienda.toStdString());
        f.DE_DaData->ImpostaData(c.da);
        f.DE_AData->ImpostaData(c.a);
        // An empty company finds the blank entry at the top of the list, which clears the choice
        // of the previous case.
        f.CB_Azienda->setCurrentIndex(f.CB_Azienda->findText(c.azienda));
        f.E_Dipendente->setText(c.dipendente);
        f.PSB_ElaboraClick();
        QStringList nomi;
        for (int r = 0; r < f.Griglia().rowCount(); ++r)
            nomi << f.Griglia().Testo(r, 2);
        EXPECT_EQ(nomi, c.nomi);
        // The export buttons follow the latest result: on after "D'A", off again after "R%".
        EXPECT_EQ(f.PSB_Word->isEnabled(), !c.nomi.isEmpty());
        EXPECT_EQ(f.PSB_Excel->isEnabled(), !c.nomi.isEmpty());
    }
    f.DE_DaData->ImpostaData({});
    f.DE_AData->ImpostaData({});
    f.CB_Azienda->setCurrentIndex(f.CB_Azienda->findText(u"ALFA SUD"_qs));
    f.E_Dipendente->clear();
    f.PSB_ElaboraClick();
    // The grid shows the day first, so the stored '03/02/2024' reads 02/03/2024. The company comes
    // last, in column 12.
    EXPECT_EQ(Righe(f), QStringList{u"02/03/2024|10:00:00|ROSSI MARIO|RSSMRA80A01H501U|Periodica|01/03/2024|Idoneo|"
                                    u"L1||||01/03/2025|ALFA SUD"_qs});
}

TEST_F(FinestraCruscottoInvii, TheListGoesToTheOfficeSuiteOrToExcel)
{
    test::PersonalizzazioniDiProva studio;
    GriglieCruscotto griglie;
    core::RegistraGriglieUfficio(&griglie);
    TF_CruscottoInvii f(nullptr, db());
    f.DE_DaData->ImpostaData(QDate(2024, 3, 1));
    f.DE_AData->ImpostaData(QDate(2024, 3, 31));
    f.PSB_ElaboraClick();
    ASSERT_EQ(f.Griglia().rowCount(), 3);
    // The office type is changed while the window is open, so it has to be read at each click: 1
    // leads to Word and a .docx, 2 to OpenOffice and an .odt.
    studio.TIPO_OFFICE = 1;
    f.PSB_WordClick();
    studio.TIPO_OFFICE = 2;
    f.PSB_WordClick();
    f.PSB_ExcelClick();
    // The registered recorder is a local of this test, so the registration is emptied before the
    // object goes out of scope.
    core::RegistraGriglieUfficio(nullptr);
    EXPECT_EQ(griglie.chiamate, (QStringList{u"Word 1 invii_veltra.docx"_qs, u"OpenOffice 1 invii_veltra.odt"_qs,
                                             u"Excel"_qs}));
    // These are the three date columns of the grid: dispatch, visit and expiry. Excel receives
    // them as text columns.
    EXPECT_EQ(griglie.colonneTesto, (QList<int>{0, 5, 11}));
}

} // namespace
