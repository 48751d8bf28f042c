/*
 * Runs the export of companies from the office database to a portable archive, through its window
 * and on a real temporary archive. The user's choices are answered by the tests: the company
 * chooser is driven by a callback, while the save dialog is replaced by an override that returns a
 * preset path. A run goes from the choice of companies to the proposed file name, then to the
 * steps listed in the grid and finally to the OFFLINE flag in AZIENDE. The clock is fixed because
 * the date is part of the proposed name. The tests also cover cancelling at each question, the
 * complete variant and the check boxes remembered between windows.
 */
#include "exchange/widgets/f_gestione_esporta_database_offline.h"

#include "core/base/interruttori.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/ui/tests/guidaseleziona.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/interruttoridiprova.h"
#include "tests/support/registratoremessaggi.h"

#include <QCheckBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::exchange;
using vorkan::test::InstallazioneDiProva;

namespace {

// The archive goes where the test says; the proposed name is kept.
template<class Base> class Finestra final : public Base
{
public:
    // An archivio left empty plays the part of a cancelled save dialog. The size of proposti tells
    // whether the export got as far as asking for a file.
    QString ScegliArchivio(const QString &proposto) override
    {
        proposti << proposto;
        return archivio;
    }
    QStringList proposti;
    QString archivio;
};

class GestioneEsporta : public test::ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        // The variable belongs to the whole process, so its old value is kept for TearDown.
        // Pointing it at a private folder keeps cache files of a run away from the user's own and
        // from other tests.
        m_cache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_privata.path()));
        inst.ImpostaRoot(inst.Cartella());
        QDir().mkpath(inst.Cartella() + u"documenti/"_qs);
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (12, 'ACME SPA', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (15, 'BETA', 'N');
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, OFFLINE) VALUES (20, 'GAMMA SRL', 'N');
)SQL"_qs);
        // With the clock at 5 June 2024, the proposed names below must end in 05_06_2024.
        core::ImpostaOrologio(QDateTime(QDate(2024, 6, 5), QTime(10, 0)));
    }
    void TearDown() override
    {
        // The clock, the switches and the cache variable outlive the fixture, so each one is put
        // back before the next test starts.
        core::ImpostaOrologio({});
        test::SpegniInterruttori();
        qputenv("XDG_CACHE_HOME", m_cache);
    }

    // Runs the export, the chooser answered by azione.
    template<class F> bool Esporta(F &f, const std::function<void(core::TF_Seleziona &)> &azione)
    {
        // The result travels through this captured variable, because the value returned by
        // GuidaSeleziona is discarded and the opening callback answers Confermato whether or not
        // the export succeeded.
        bool ok = false;
        (void)test::GuidaSeleziona(
            [&] {
                ok = f.Esporta();
                return core::EsitoDialogo::Confermato;
            },
            azione);
        return ok;
    }

    // Collects the non-empty texts of the first column in row order; rows with a missing or blank
    // first cell are skipped, so the list holds only step names.
    static QStringList Passi(const QTableWidget *g)
    {
        QStringList passi;
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0) && !g->item(r, 0)->text().isEmpty())
                passi << g->item(r, 0)->text();
        return passi;
    }

    QTemporaryDir m_privata;
    QTemporaryDir m_uscita;
    QByteArray m_cache;
    InstallazioneDiProva inst;
    test::RegistratoreMessaggi messaggi;
};

TEST_F(GestioneEsporta, LeAziendeSceltePartonoNellArchivioProposto)
{
    Finestra<TF_Gestione_Esporta_Database_Offline> f;
    EXPECT_EQ(f.windowTitle(), u"Esporta Aziende (da PC FISSO a PORTATILE)"_qs);
    f.archivio = QDir(m_uscita.path()).filePath(u"portatile.zip"_qs);
    ASSERT_TRUE(Esporta(f, [](core::TF_Seleziona &d) {
        EXPECT_EQ(d.windowTitle(), u"Seleziona le aziende da esportare"_qs);
        test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"ACME SPA"_qs, u"BETA"_qs});
        test::Conferma(d);
    })) << f.Log().join(u'\n').toStdString();
    // The name is built from the code and shortened name of each company: 12 with ACME SPA gives
    // "12_ACME" and 15 with BETA gives "15_BETA", followed by the direction and the date.
    EXPECT_EQ(f.proposti, QStringList{u"12_ACME_15_BETA_FISSO_TO_PORTATILE_05_06_2024.zip"_qs});
    EXPECT_TRUE(QFile::exists(f.archivio));
    // The exact list fixes the order too: the companies are marked OFFLINE only as the last step,
    // after the zip has been created.
    EXPECT_EQ(Passi(f.ASG_Operazioni),
              (QStringList{u"GBak - Bck e Rst"_qs, u"Cancellazione aziende"_qs, u"Compattazione database"_qs,
                           u"Creazione file zip (database e documenti)"_qs, u"Imposto aziende ad OFFLINE"_qs}));
    // The fixture's own connection is another attachment, named before the export.
    EXPECT_EQ(messaggi.Testi(), (QStringList{u"Il database è ancora attivo e questo può creare problemi nella copia del database."_qs,
                                             u"Esportazione dati terminata CORRETTAMENTE"_qs}));
    EXPECT_TRUE(messaggi.Messaggi().first().dettagli.contains(u"SYSDBA"_qs)) << messaggi.Messaggi().first().dettagli.toStdString();
    // The inner select sorts the codes before LIST joins them, so the text can be compared as it
    // is. Company 20 was not ticked and must be absent.
    EXPECT_EQ(t.Scalare(u"SELECT LIST(COD_AZI) FROM (SELECT COD_AZI FROM AZIENDE WHERE OFFLINE = 'S' ORDER BY 1)"_qs)
                  .toString(),
              u"12,15"_qs);
    EXPECT_TRUE(f.Log().last().startsWith(u"Tempo trascorso "_qs));

    // A second export of the same window: the companies away are no longer offered.
    messaggi.Pulisci();
    // Companies 12 and 15 now carry OFFLINE = 'S', which leaves 20, GAMMA SRL, as the only choice.
    // Cancelling makes the export return false without a message.
    EXPECT_FALSE(Esporta(f, [](core::TF_Seleziona &d) {
        EXPECT_EQ(test::TestiElenco(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs)), QStringList{u"GAMMA SRL"_qs});
        test::Annulla(d);
    }));
    EXPECT_TRUE(messaggi.Testi().isEmpty());
}

// A chooser confirmed with nothing ticked.
class FinestraSenzaAziende final : public TF_Gestione_Esporta_Database_Offline
{
public:
    // True with an untouched list means confirmed but empty, which the export must tell apart from
    // a cancelled chooser: this case gets a message, a cancel stays silent.
    bool ScegliAziende(QList<AziendaScelta> &) override { return true; }
    QString ScegliArchivio(const QString &proposto) override
    {
        proposti << proposto;
        return {};
    }
    QStringList proposti;
};

TEST_F(GestioneEsporta, NessunaAziendaOUnAnnulloNonFannoNulla)
{
    FinestraSenzaAziende vuota;
    EXPECT_FALSE(vuota.Esporta());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Selezionare almeno un'azienda da esportare."_qs});
    // The empty selection is caught before the file name is asked for, so no name was proposed.
    EXPECT_TRUE(vuota.proposti.isEmpty());

    // The chooser cancelled, and the save dialog cancelled.
    messaggi.Pulisci();
    // archivio is never set here. The first call stops at the chooser and proposes nothing; the
    // second passes it with BETA and stops at the save dialog, which is why exactly one name is
    // recorded.
    Finestra<TF_Gestione_Esporta_Database_Offline> f;
    EXPECT_FALSE(Esporta(f, [](core::TF_Seleziona &d) { test::Annulla(d); }));
    EXPECT_TRUE(f.proposti.isEmpty());
    EXPECT_FALSE(Esporta(f, [](core::TF_Seleziona &d) {
        test::Spunta(test::Controllo<QListWidget>(d, u"ChLB_Elenco"_qs), {u"BETA"_qs});
        test::Conferma(d);
    }));
    EXPECT_EQ(f.proposti, QStringList{u"15_BETA_FISSO_TO_PORTATILE_05_06_2024.zip"_qs});
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    // A cancelled export leaves no trace in the database: no company is flagged and no journal row
    // of type 21 exists.
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM AZIENDE WHERE OFFLINE = 'S'"_qs).toInt64(), 0);
    EXPECT_EQ(t.Scalare(u"SELECT COUNT(*) FROM GIORNALE WHERE TIP_OPE = 21"_qs).toInt64(), 0);
}

TEST_F(GestioneEsporta, LaVarianteCompletaSiApreQuandoSiTraccianoLeModifiche)
{
    // The switch has to be on before the opening function is called, since that call is expected
    // to bring up the complete variant.
    test::AccendiInterruttori([](core::Interruttore i) { return i == core::Interruttore::ClienteVerdesca; });
    QString titolo;
    // The flags start at the opposite of what is expected, and the title starts empty, so the
    // checks fail if the callback never meets the window.
    bool documentiVisibili = true;
    bool prototipiAttivi = true;
    // The opening call blocks while the window is modal, so the state is read from this callback
    // while the window is up. Clicking PSB_Esci then closes it and lets the call return. Modal
    // widgets of another type are left alone.
    const auto timer = test::QuandoModale([&](QWidget *w) {
        auto *f = qobject_cast<TF_Gestione_Esporta_Database_Offline *>(w);
        if (!f)
            return;
        titolo = f->windowTitle();
        documentiVisibili = test::Controllo<QCheckBox>(*f, u"MLCHB_EsportaDocumenti"_qs)->isVisibleTo(f);
        prototipiAttivi = test::Controllo<QCheckBox>(*f, u"MLChB_EsportaPrototipiImmagini"_qs)->isEnabled();
        test::Controllo<QAbstractButton>(*f, u"PSB_Esci"_qs)->click();
    });
    ApriGestioneEsportaDatabaseOffline();
    EXPECT_EQ(titolo, u"Esportazione Database"_qs);
    EXPECT_FALSE(documentiVisibili);
    EXPECT_FALSE(prototipiAttivi);

    // No chooser: the archive is proposed at once; cancelling it does nothing.
    Finestra<TF_Gestione_Esporta_Database_Offline_Completo> f;
    EXPECT_FALSE(f.Esporta());
    // The complete variant has no companies to name, so COMPLETO takes the place of the codes.
    EXPECT_EQ(f.proposti, QStringList{u"COMPLETO_FISSO_TO_PORTATILE_05_06_2024.zip"_qs});
    EXPECT_EQ(t.Conta(u"EXPORT"_qs), 0);
}

TEST_F(GestioneEsporta, LaSceltaDeiModelliRestaEIlSoloDatabaseToglieEntrambi)
{
    {
        // The first window starts with both boxes ticked. Clearing the models box and leaving
        // through reject must still store that choice, since the next window is a new object and
        // shows it cleared; the documents box is unaffected.
        TF_Gestione_Esporta_Database_Offline f;
        EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLChB_EsportaPrototipiImmagini"_qs)->isChecked());
        EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLCHB_EsportaDocumenti"_qs)->isChecked());
        // isVisibleTo tells whether the widget would show if its parent did, so it works on a
        // window that is never opened.
        EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_UsaGBak"_qs)->isVisibleTo(&f));
        EXPECT_TRUE(f.Memo1->isVisibleTo(&f));
        test::Controllo<QCheckBox>(f, u"MLChB_EsportaPrototipiImmagini"_qs)->setChecked(false);
        f.reject();
    }
    {
        TF_Gestione_Esporta_Database_Offline f;
        EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_EsportaPrototipiImmagini"_qs)->isChecked());
        EXPECT_TRUE(test::Controllo<QCheckBox>(f, u"MLCHB_EsportaDocumenti"_qs)->isChecked());
        // The stored choice goes back to ticked, so the cleared box in the last window can only
        // come from the database-only option and not from what was remembered.
        test::Controllo<QCheckBox>(f, u"MLChB_EsportaPrototipiImmagini"_qs)->setChecked(true);
        f.reject();
    }
    inst.ImpostaRoot(inst.Cartella(), {}, u"<Opzioni><EsportazioneSoloDatabase>true</EsportazioneSoloDatabase></Opzioni>"_qs);
    TF_Gestione_Esporta_Database_Offline f;
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLChB_EsportaPrototipiImmagini"_qs)->isChecked());
    EXPECT_FALSE(test::Controllo<QCheckBox>(f, u"MLCHB_EsportaDocumenti"_qs)->isChecked());
}

} // namespace
