/*
 * Checks the move of employees to another department or company, both in the service that changes
 * the records and in the window that collects the choices. Changing the department alters the
 * employee's record in place; changing the company closes the old record and adds one in the new
 * company. Modal windows block the call that opens them, so their answers are prepared beforehand.
 * Results are read back from the database.
 */
#include "core/files/cartelle.h"
#include "core/documents/percorsidocumenti.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_cambiarepartoazienda.h"
#include "forms/visit/tests/dati_visita.h"
#include "services/tests/spostamentiditest.h"
#include "services/aziendaesportata.h"
#include "services/cambiorepartoazienda.h"
#include "services/lock.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/registratoreavanzamento.h"
#include "tests/support/visibilitaditest.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::services;

namespace {

// The moves' data with the window's messages recorded.
class Spostamenti : public test::ProvaSpostamenti
{
protected:
    test::RegistratoreMessaggi messaggi;
};

TEST_F(Spostamenti, DepartmentModeChangesOnlyTheDepartmentAndTheListsLeaveOutTheCurrentOnes)
{
    CambioRepartoAzienda c;
    c.modoReparto = true;
    c.nuovoReparto = 5;
    const EsitoCambioRepartoAzienda e = EseguiCambioRepartoAzienda(10, c, db());
    ASSERT_TRUE(e.esito.ok) << e.esito.messaggio.toStdString();
    // Department, company and state in one text: just the first has changed.
    EXPECT_EQ(Riga(u"SELECT COD_REP || '/' || COD_AZI || '/' || STATO FROM DIPENDENTI WHERE COD_DIP = 10"_qs),
              u"5/1/1"_qs);
    // Still two employees, so the change of department added no record.
    EXPECT_EQ(t.Conta(u"DIPENDENTI"_qs), 2);

    TF_Cambia_Reparto_Azienda reparto(nullptr, db());
    ASSERT_TRUE(reparto.Prepara(true, false, 1, 4));
    // findText gives -1 for a missing entry. The window leaves out department 4 because it was
    // passed as the current one, whatever the employee's record says by now.
    EXPECT_EQ(reparto.MLCB_NuovoReparto->findText(u"Saldatura"_qs), -1);
    EXPECT_GE(reparto.MLCB_NuovoReparto->findText(u"Verniciatura"_qs), 0);
    // isHidden rather than isVisible: the window is never shown, so isVisible would be false for
    // its other controls too.
    EXPECT_TRUE(reparto.MLCB_NuovaAzienda->isHidden());

    TF_Cambia_Reparto_Azienda azienda(nullptr, db());
    ASSERT_TRUE(azienda.Prepara(false, true, 1, 4));
    EXPECT_EQ(azienda.MLCB_NuovaAzienda->findText(u"Officine Sarde"_qs), -1);
    EXPECT_TRUE(azienda.MLCB_NuovoReparto->isHidden());
    // Choosing a company is what reveals the department list and fills it with that company's
    // departments.
    azienda.MLCB_NuovaAzienda->setCurrentIndex(azienda.MLCB_NuovaAzienda->findText(u"Altra Srl"_qs));
    EXPECT_FALSE(azienda.MLCB_NuovoReparto->isHidden());
    EXPECT_GE(azienda.MLCB_NuovoReparto->findText(u"Magazzino"_qs), 0);

    // The picker offers the company's departments and writes nothing.
    const auto scegli = test::QuandoModale([](QWidget *w) {
        auto *combo = w->findChild<QComboBox *>(u"MLCB_NuovoReparto"_qs);
        combo->setCurrentIndex(combo->findText(u"Saldatura"_qs));
        w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
    });
    int scelto = 0;
    ASSERT_TRUE(ScegliReparto(1, u"Cambia Reparto / Azienda del dipendente"_qs, u"Nuovo reparto"_qs, scelto, nullptr,
                              db()));
    EXPECT_EQ(scelto, 4);
    // Still 5, from the change made at the start: the choice of 4 came back in scelto alone.
    EXPECT_EQ(Riga(u"SELECT COD_REP FROM DIPENDENTI WHERE COD_DIP = 10"_qs), u"5"_qs);
}

TEST_F(Spostamenti, ConfirmationListsTheMissingChoices)
{
    struct Caso {
        const char *nome;
        bool licenziamento;
        bool nonLicenziato;
        QString righe;
    };
    // The dismissal must be given in exactly one way, a date or the box. Neither and both give the
    // same line, and with a date alone that line goes away while the other three stay.
    const Caso casi[] = {
        {"nothing chosen", false, false,
         u"Azienda non impostata.\r\nLicenziamento non impostato correttamente.\r\nData assunzione non impostata.\r\n"
         "Reparto non impostato.\r\n"_qs},
        {"both a dismissal and not dismissed", true, true,
         u"Azienda non impostata.\r\nLicenziamento non impostato correttamente.\r\nData assunzione non impostata.\r\n"
         "Reparto non impostato.\r\n"_qs},
        {"a dismissal date", true, false,
         u"Azienda non impostata.\r\nData assunzione non impostata.\r\nReparto non impostato.\r\n"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        messaggi.Pulisci();
        TF_Cambia_Reparto_Azienda d(nullptr, db());
        ASSERT_TRUE(d.Prepara(false, true, 1, 4));
        if (c.licenziamento)
            d.MLDTE_DatLic->ImpostaData(QDate(2024, 6, 30));
        // setChecked does not send the clicked signal, so the date set above remains and the
        // second case really has both.
        d.ChB_NonLicenziato->setChecked(c.nonLicenziato);
        d.I_ConfermaClick();
        // Confirming with missing choices does not accept the window; a single message carries all
        // the lines.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_EQ(messaggi.Testi().front(), c.righe);
    }
    // "Non licenziato" clicked empties and disables the dismissal date.
    TF_Cambia_Reparto_Azienda d(nullptr, db());
    ASSERT_TRUE(d.Prepara(false, true, 1, 4));
    d.MLDTE_DatLic->ImpostaData(QDate(2024, 6, 30));
    // click() does what the user does and runs the clicked handler, unlike setChecked in the cases
    // above.
    d.ChB_NonLicenziato->click();
    EXPECT_FALSE(d.MLDTE_DatLic->LeggiData().isValid());
    EXPECT_FALSE(d.MLDTE_DatLic->isEnabled());
    EXPECT_FALSE(d.Scelte().dataLicenziamento.isValid());
}

TEST_F(Spostamenti, AListOfEmployeesGetsTheSameChoicesEachHisOwnCode)
{
    test::RegistratoreAvanzamento avanzamento;
    // Prepared before the opening call, which does not return until the window is closed. The
    // company is chosen first because the department list depends on it.
    const auto conferma = test::QuandoModale([](QWidget *w) {
        auto *azienda = w->findChild<QComboBox *>(u"MLCB_NuovaAzienda"_qs);
        azienda->setCurrentIndex(azienda->findText(u"Altra Srl"_qs));
        auto *reparto = w->findChild<QComboBox *>(u"MLCB_NuovoReparto"_qs);
        reparto->setCurrentIndex(reparto->findText(u"Magazzino"_qs));
        w->findChild<core::TML_DTEdit *>(u"MLDTE_DatAss"_qs)->ImpostaData(QDate(2024, 7, 1));
        w->findChild<core::TML_DTEdit *>(u"MLDTE_DatLic"_qs)->ImpostaData(QDate(2024, 6, 30));
        w->findChild<QPushButton *>(u"PSB_Salva"_qs)->click();
    });
    // In and out: they go in as the current department and company and come back as the chosen
    // ones, 6 and 2.
    int reparto = 4, azienda = 1;
    ASSERT_TRUE(ApriCambiaRepartoAziendaElenco(false, true, {10, 11}, reparto, azienda, nullptr, db()))
        << messaggi.Testi().join(u'|').toStdString();
    EXPECT_EQ(reparto, 6);
    EXPECT_EQ(azienda, 2);
    EXPECT_EQ(Riga(u"SELECT LIST(NOM_DIP || ':' || COD_REP || ':' || EXTRACT(YEAR FROM DAT_ASS), ' ') FROM (SELECT "
                   "NOM_DIP, COD_REP, DAT_ASS FROM DIPENDENTI WHERE COD_AZI = 2 ORDER BY COD_DIP)"_qs),
              u"ROSSI ANNA:6:2024 BIANCHI LUCA:6:2024"_qs);
    // Two different codes show that the new records do not share one.
    EXPECT_EQ(Riga(u"SELECT COUNT(DISTINCT COD_DIP) FROM DIPENDENTI WHERE COD_AZI = 2"_qs), u"2"_qs);
    // The old records stay in company 1, now with state 2, instead of being moved away.
    EXPECT_EQ(Riga(u"SELECT COUNT(*) FROM DIPENDENTI WHERE COD_AZI = 1 AND STATO = 2"_qs), u"2"_qs);
    ASSERT_FALSE(avanzamento.Chiamate().isEmpty());
    EXPECT_EQ(avanzamento.Chiamate().front().testi, QStringList{u"Elaborazione in corso"_qs});
    // The progress total is the number of employees in the list.
    EXPECT_EQ(avanzamento.Chiamate().front().numero, 2);
}

} // namespace
