/*
 * Exercises the dialogs around a company: sites, public bodies, persons, head counts, inspections,
 * ATECO codes and carcinogens. A test hands a record to a dialog, types into controls found by
 * name, clicks confirm and then compares the dialog's result, the recorded messages and the record
 * or table. Dialogs built directly are never shown; those started by an opener are modal, so the
 * handler that fills them is armed beforehand. Failed saves are provoked with database triggers
 * that raise an exception.
 */
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_azienda_sopralluoghi.h"
#include "forms/registry/f_cancerogeni.h"
#include "forms/registry/f_ente_singolo.h"
#include "forms/registry/f_gestione_azienda_nr_dip.h"
#include "forms/registry/f_gestione_azienda_persone.h"
#include "forms/registry/f_gestione_stabilimenti.h"
#include "forms/registry/f_ricercacodiceateco.h"
#include "forms/registry/tests/righe.h"
#include "records/company/cancerogeni.h"
#include "records/company/enti.h"
#include "records/company/numerodipendenti.h"
#include "records/company/persone.h"
#include "records/company/sopralluogo.h"
#include "records/company/stabilimento.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/registratoremessaggi.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using core::tstrInsert;
using core::tstrUpdate;

namespace {

// The recorder receives the dialogs' messages and also supplies the answer to their questions,
// which a test sets with ImpostaRisposta.
class DialoghiAzienda : public test::ProvaSuArchivio
{
protected:
    QString Tabella(const QString &sql) { return test::Righe(t, sql); }
    test::RegistratoreMessaggi messaggi;
};

// Walks through the name check from both sides: a name taken by another site is refused, while a
// site's own name, or a site of a company not stored yet, passes.
TEST_F(DialoghiAzienda, SiteChecksItsFieldsAndTheNameAmongTheStoredSites)
{
    // Sites 3 and 4 belong to the same company 1, the one given to the records below.
    t.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 1, 'Sede', 'ASTI', 'AT');\n"
             u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (4, 1, 'Deposito', 'ASTI', 'AT')"_qs);
    struct Caso {
        const char *nome;
        int codice;
        bool nuovaAzienda;
        QString descrizione, comune, provincia;
        // Empty when the dialog is expected to accept; otherwise the whole text of its single
        // message.
        QString errori;
    };
    // The same name, Sede, is refused for site 4 and for a new site, but accepted for site 3,
    // which owns it. The last case differs from the third in nuovaAzienda alone, and that flag is
    // enough to skip the refusal.
    const Caso casi[] = {
        {"empty", 0, false, {}, {}, {}, u"Descrizione non impostata.\r\nComune non impostato.\r\nProvincia non impostata.\r\n"_qs},
        {"name of another site", 4, false, u"Sede"_qs, u"ASTI"_qs, u"AT"_qs,
         u"Descrizione già utilizzata per altro stabilimento di questa azienda.\r\n"_qs},
        {"new site, stored name", 0, false, u"Sede"_qs, u"ASTI"_qs, u"AT"_qs,
         u"Descrizione già utilizzata per altro stabilimento di questa azienda.\r\n"_qs},
        {"its own name", 3, false, u"Sede"_qs, u"ASTI"_qs, u"AT"_qs, {}},
        {"company not stored yet", 0, true, u"Sede"_qs, u"ASTI"_qs, u"AT"_qs, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        // Code 0 marks a site not stored yet, hence the insert state; any other code is an update.
        records::TR_Azi_Stabilimento sito(c.codice == 0 ? tstrInsert : tstrUpdate, db());
        sito.SetCOD_AZI(1);
        sito.SetCOD_STA(c.codice);
        TF_Gestione_Stabilimenti d(nullptr, c.nuovaAzienda);
        // Shows the record before the boxes are typed into, so that the values of the case are the
        // ones checked.
        d.Mostra(sito);
        test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->setText(c.descrizione);
        test::Controllo<QLineEdit>(d, u"MLE_Comune"_qs)->setText(c.comune);
        test::Controllo<QLineEdit>(d, u"MLE_Provincia"_qs)->setText(c.provincia);
        // The recorder is shared by the cases; a message from an earlier one would spoil the
        // comparison.
        messaggi.Pulisci();
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.errori.isEmpty());
        EXPECT_EQ(messaggi.Testi(), c.errori.isEmpty() ? QStringList() : QStringList{c.errori});
    }

    // Confirming copies the boxes back; cancelling leaves the site.
    records::TR_Azi_Stabilimento sito(tstrInsert, db());
    sito.SetCOD_AZI(1);
    // The opener blocks while its dialog is open, so the typing is prepared here and runs once the
    // dialog is up.
    auto azione = test::QuandoModale([](QWidget *w) {
        auto *d = qobject_cast<TF_Gestione_Stabilimenti *>(w);
        if (!d)
            return;
        test::Controllo<QLineEdit>(*d, u"MLE_Descrizione"_qs)->setText(u"Uffici"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Comune"_qs)->setText(u"ASTI"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Provincia"_qs)->setText(u"AT"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Telefono"_qs)->setText(u"0141"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    ASSERT_TRUE(ApriStabilimento(sito, false));
    // The opener works on the caller's record: the typed values are read from it with no access to
    // the table.
    EXPECT_EQ(sito.GetDES_STA() + u'|' + sito.GetCOM_STA() + u'|' + sito.GetTEL_STA(), u"Uffici|ASTI|0141"_qs);
}

// The name is compared across kinds: SERT ASTI is stored with kind SE, and a new body of kind AS
// with that name is refused as already present.
TEST_F(DialoghiAzienda, PublicBodyNameIsFreeAcrossKindsAndConfirmingSavesIt)
{
    t.Esegui(u"INSERT INTO ENTI (COD_ENT, TIP_ENT, DES_ENT, COM_ENT, PRO_ENT, IND_ENT)"
             u" VALUES (50, 'SE', 'SERT ASTI', 'ASTI', 'AT', 'Via Roma 2')"_qs);
    // The table may already hold rows, so the later check compares with this count and not with a
    // fixed number.
    const qint64 prima = t.Conta(u"ENTI"_qs);
    // Kind 1 is the one saved as TIP_ENT 'AS', as the query further down shows.
    records::TR_Enti asl(tstrInsert, 1, db());
    {
        TF_Ente_Singolo d(nullptr, asl);
        test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->setText(u"SERT ASTI"_qs);
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        // The missing fields and the taken name are reported together in one message, one line for
        // each.
        EXPECT_EQ(messaggi.Testi(),
                  QStringList{u"Comune non impostato.\r\nProvincia non impostata.\r\nIndirizzo non impostato.\r\n"
                              u"Informazione già presente in archivio.\r\n"_qs});
    }
    auto azione = test::QuandoModale([](QWidget *w) {
        auto *d = qobject_cast<TF_Ente_Singolo *>(w);
        if (!d)
            return;
        test::Controllo<QLineEdit>(*d, u"MLE_Descrizione"_qs)->setText(u"ASL TO1"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Comune"_qs)->setText(u"TORINO"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Provincia"_qs)->setText(u"TO"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Indirizzo"_qs)->setText(u"Via Po 3"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    // The refused dialog above left the record in its insert state, so it can be used again here.
    ASSERT_TRUE(ApriEnte(asl));
    // The code is assigned during the save and handed back in the record, which is how the row is
    // found below.
    EXPECT_GT(asl.GetCOD_ENT(), 0);
    EXPECT_EQ(Tabella(u"SELECT TIP_ENT, DES_ENT, COM_ENT, IND_ENT FROM ENTI WHERE COD_ENT = "_qs
                      + QString::number(asl.GetCOD_ENT())),
              u"AS,ASL TO1,TORINO,Via Po 3"_qs);
    EXPECT_EQ(t.Conta(u"ENTI"_qs), prima + 1);

    // A stored body keeps its description.
    records::TR_Enti memorizzato(tstrUpdate, db());
    memorizzato.CreaCopia(asl);
    TF_Ente_Singolo d(nullptr, memorizzato);
    EXPECT_TRUE(test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->isReadOnly());
}

TEST_F(DialoghiAzienda, FailedPublicBodySaveIsShownAndReturnsFalse)
{
    // Makes any insert into ENTI fail. The trigger body contains semicolons, so the terminator is
    // changed to ^ before it; otherwise the script would be cut inside the body.
    t.Esegui(u"CREATE EXCEPTION ENTE_BLOCCATO 'ente bloccato';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER ENTI_BLOCCATI FOR ENTI BEFORE INSERT AS BEGIN EXCEPTION ENTE_BLOCCATO; END^"_qs);
    const qint64 prima = t.Conta(u"ENTI"_qs);
    records::TR_Enti sert(tstrInsert, 2, db());
    // Fills the four boxes that the dialog requires, so its own checks pass and the failure can
    // come only from the database.
    auto azione = test::QuandoModale([](QWidget *w) {
        auto *d = qobject_cast<TF_Ente_Singolo *>(w);
        if (!d)
            return;
        test::Controllo<QLineEdit>(*d, u"MLE_Descrizione"_qs)->setText(u"SERT NUOVO"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Comune"_qs)->setText(u"ASTI"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Provincia"_qs)->setText(u"AT"_qs);
        test::Controllo<QLineEdit>(*d, u"MLE_Indirizzo"_qs)->setText(u"Via Roma"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    EXPECT_FALSE(ApriEnte(sert));
    // The failure must show once, as an error, with the database's own text among the details.
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_EQ(messaggi.Messaggi().at(0).tipo, core::TipoMessaggio::Errore);
    EXPECT_TRUE(messaggi.Messaggi().at(0).dettagli.contains(u"ente bloccato"_qs));
    EXPECT_EQ(t.Conta(u"ENTI"_qs), prima);
    // The record still counts as not stored, in agreement with the unchanged table.
    EXPECT_EQ(sert.GetStato(), tstrInsert);
}

TEST_F(DialoghiAzienda, PersonDatesAreLabelledByKind)
{
    // An empty seconda means that the second date is hidden for that kind.
    struct Caso {
        int tipo;
        QString prima, seconda;
    };
    // One label can stand at either date: Data formazione is the first date for kinds 1 and 6 but
    // the second for kind 7, so the kind must be known before a date is interpreted.
    const Caso casi[] = {{1, u"Data formazione"_qs, {}},
                         {2, u"Data nomina"_qs, u"Data Agg.to"_qs},
                         {4, u"Data rilevazione"_qs, {}},
                         {6, u"Data formazione"_qs, u"Data Agg.to"_qs},
                         {7, u"Data nomina"_qs, u"Data formazione"_qs}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tipo);
        records::TR_Azi_Persone persona(tstrInsert, c.tipo, db());
        TF_Gestione_Azienda_Persone d(nullptr, persona);
        EXPECT_EQ(test::Controllo<QLabel>(d, u"L_DataInit"_qs)->text(), c.prima);
        // The control must be hidden as well as unlabelled when the kind has a single date.
        EXPECT_EQ(test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DataAggto"_qs)->isVisibleTo(&d), !c.seconda.isEmpty());
        if (!c.seconda.isEmpty()) {
            EXPECT_EQ(test::Controllo<QLabel>(d, u"L_DataAggto"_qs)->text(), c.seconda);
        }
    }
    records::TR_Azi_Persone persona(tstrInsert, 2, db());
    TF_Gestione_Azienda_Persone d(nullptr, persona);
    test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    // The missing name is the sole complaint; the dates as the dialog opened them raise none.
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nominativo non impostato.\r\n"_qs});
}

// The year is mandatory, while a missing site is only a question: answering No keeps the dialog
// open, and Yes accepts it.
TEST_F(DialoghiAzienda, HeadCountNeedsAYearAndAsksForTheSite)
{
    t.Esegui(u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (3, 1, 'Sede', 'ASTI', 'AT')"_qs);
    records::TR_Azi_Nr_Dip numero(tstrInsert, db());
    numero.SetCOD_AZI(1);
    {
        TF_Gestione_Azienda_Nr_Dip d(nullptr, numero);
        // A new record shows its year as 0, and the dialog treats that 0 as not set.
        EXPECT_EQ(test::Controllo<QLineEdit>(d, u"MLE_Anno"_qs)->text(), u"0"_qs);
        // The list holds just the stored site, with no blank entry before it, so index 0 is
        // already a real choice.
        ASSERT_EQ(test::Controllo<QComboBox>(d, u"MLCB_Stabilimento"_qs)->count(), 1);
        EXPECT_EQ(test::Controllo<QComboBox>(d, u"MLCB_Stabilimento"_qs)->itemText(0), u"Sede - ASTI (AT) "_qs);
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Anno non impostato.\r\n"_qs});
        // Without a site only Yes confirms.
        test::Controllo<QLineEdit>(d, u"MLE_Anno"_qs)->setText(u"2024"_qs);
        // Drops the message about the year, so that only the question is compared next.
        messaggi.Pulisci();
        messaggi.ImpostaRisposta(core::mbNo);
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Stabilimento non impostato.\r\nVuoi continuare ugualmente?"_qs});
        EXPECT_NE(d.result(), QDialog::Accepted);
        messaggi.ImpostaRisposta(core::mbSi);
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    // The accepted dialog did not touch numero, since Leggi was not called; this one starts from
    // the same empty record.
    TF_Gestione_Azienda_Nr_Dip d(nullptr, numero);
    test::Controllo<QLineEdit>(d, u"MLE_Anno"_qs)->setText(u"2024"_qs);
    test::Controllo<QComboBox>(d, u"MLCB_Stabilimento"_qs)->setCurrentIndex(0);
    // Row 0 of the grid is the count at 30/06 and row 1 that at 31/12; column 0 goes to the M_
    // fields and column 1 to the F_ fields.
    test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->item(0, 0)->setText(u"12"_qs);
    test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->item(0, 1)->setText(u"tre"_qs);
    test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->item(1, 1)->setText(u"4"_qs);
    // A cell that holds a number turns bold; one that holds other text does not.
    EXPECT_TRUE(test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->item(0, 0)->font().bold());
    EXPECT_FALSE(test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->item(0, 1)->font().bold());
    d.Leggi(numero);
    // Text that is not a number and an empty cell both read as 0: "tre" gives F_30_06 = 0 and the
    // untouched cell gives M_31_12 = 0. Site 3 comes from the entry at index 0.
    EXPECT_EQ(QList<int>({numero.GetANNO(), numero.GetCOD_STAB(), numero.GetM_30_06(), numero.GetF_30_06(),
                          numero.GetM_31_12(), numero.GetF_31_12()}),
              QList<int>({2024, 3, 12, 0, 0, 4}));
}

// Covers the proposed dates, the filling of the standard text, and the duplicate check against a
// list held in memory.
TEST_F(DialoghiAzienda, InspectionDatesPlaceholdersAndChecks)
{
    t.Esegui(u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ACME');\n"
             u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)"
             u" VALUES (3, 1, 'Sede', 'ASTI', 'AT', 'Via Roma 2')"_qs);
    // The dialog compares with this list, not with the table: the inspection added here is never
    // saved. The list takes ownership of it through the moved pointer.
    records::TRL_Azi_Sopralluogo elenco(db());
    auto altro = std::make_unique<records::TR_Azi_Sopralluogo>(tstrInsert, db());
    altro->SetCOD_AZI(1);
    altro->SetDAT_SOP(QDate(2024, 3, 1));
    altro->SetCOD_STA(3);
    elenco.Aggiungi(std::move(altro));

    records::TR_Azi_Sopralluogo nuovo(tstrInsert, db());
    nuovo.SetCOD_AZI(1);
    TF_Azienda_Sopralluoghi d(nullptr, nuovo, &elenco);
    // The record has no date yet, so the dialog proposes today, and the deadline one year later.
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DataSop"_qs)->LeggiData(), QDate::currentDate());
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(d, u"MLDT_DataScadenza"_qs)->LeggiData(),
              QDate::currentDate().addYears(1));
    EXPECT_FALSE(test::Controllo<QLabel>(d, u"L_EstremiFattura"_qs)->isVisibleTo(&d));
    test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DataSop"_qs)->ImpostaData(QDate(2024, 3, 1));
    // Setting the date from code is followed by the signal for leaving the field, which stands for
    // the user moving on; the deadline then becomes one year after 1 March 2024.
    emit test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DataSop"_qs)->Uscita();
    EXPECT_EQ(test::Controllo<core::TML_DTEdit>(d, u"MLDT_DataScadenza"_qs)->LeggiData(), QDate(2025, 3, 1));

    // The runs of underscores are the places to fill. The company and the dates are known from the
    // start, whereas the place and address stay blank until a site is chosen.
    const QString modello = u"Il sopralluogo viene effettuato presso la sede aziendale in ______________ alla via "
                            u"__________ della Ditta __________; viene effettuato in data __________. Data __________"_qs;
    // Text without the standard placeholders comes back as it is.
    EXPECT_EQ(d.CompilaTestoStandard(u"Testo libero"_qs), u"Testo libero"_qs);
    EXPECT_EQ(d.CompilaTestoStandard(modello),
              u"Il sopralluogo viene effettuato presso la sede aziendale in ______________ alla via __________ della "
              u"Ditta ACME; viene effettuato in data 01/03/2024. Data 01/03/2024"_qs);
    // Index 1 is the stored site, so here, unlike in the head count dialog, another entry precedes
    // it.
    test::Controllo<QComboBox>(d, u"MLCB_Stabilimento"_qs)->setCurrentIndex(1);
    // With a site, the words "alla via" go away along with the blanks around them: the town,
    // province and address replace the whole stretch.
    EXPECT_EQ(d.CompilaTestoStandard(modello),
              u"Il sopralluogo viene effettuato presso la sede aziendale in ASTI (AT) Via Roma 2 della Ditta ACME; "
              u"viene effettuato in data 01/03/2024. Data 01/03/2024"_qs);

    test::Controllo<QPlainTextEdit>(d, u"MLM_NoteSop"_qs)->setPlainText(u"Visita"_qs);
    // The trailing letter makes the amount invalid; the comma itself is the decimal sign, as the
    // later 12,50 shows.
    test::Controllo<QLineEdit>(d, u"MLE_Importo"_qs)->setText(u"12,5x"_qs);
    test::Controllo<QLineEdit>(d, u"MLE_IVa"_qs)->setText(u"22"_qs);
    test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
    EXPECT_NE(d.result(), QDialog::Accepted);
    // Date and site together make a duplicate: 1 March 2024 at site 3 matches the inspection in
    // the list.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Importo non valido.\r\nSopralluogo già presente per questa data e questo stabilimento.\r\n"_qs});
    messaggi.Pulisci();
    test::Controllo<QLineEdit>(d, u"MLE_Importo"_qs)->setText(u"12,50"_qs);
    // One day later is enough to be a different inspection at the same site.
    test::Controllo<core::TML_DTEdit>(d, u"MLDTE_DataSop"_qs)->ImpostaData(QDate(2024, 3, 2));
    test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted) << messaggi.Testi().join(u'|').toStdString();
    d.Leggi(nuovo);
    // Money counts in ten-thousandths: 12,50 becomes 12.5 x 10000 = 125000 units.
    EXPECT_EQ(nuovo.GetPRZ_SOP(), core::Money::FromUnits(125000));
    EXPECT_EQ(nuovo.GetIVA_SOP(), 22);
    EXPECT_EQ(nuovo.GetCOD_STA(), 3);

    records::TR_Azi_Sopralluogo fatturato(tstrInsert, db());
    fatturato.SetNUM_FAT(u"12"_qs);
    fatturato.SetANN_FAT(2023);
    // The list of other inspections may be null, as here, for a dialog that is merely opened.
    TF_Azienda_Sopralluoghi f(nullptr, fatturato, nullptr);
    EXPECT_TRUE(test::Controllo<QLabel>(f, u"L_EstremiFattura"_qs)->isVisibleTo(&f));
    EXPECT_EQ(test::Controllo<QLabel>(f, u"L_EstremiFattura"_qs)->text(), u"Numero fattura 12 anno 2023"_qs);
}

TEST_F(DialoghiAzienda, AtecoSearchListsTheMatchesOfBothTexts)
{
    // The table is emptied first, so the row counts below depend on these three codes alone.
    t.Esegui(u"DELETE FROM ATECO_2007;\n"
             u"INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ('24.10.00', 'Siderurgia METALLI');\n"
             u"INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ('25.11.00', 'Strutture METALLICHE');\n"
             u"INSERT INTO ATECO_2007 (COD_ATE, DESCRIZ) VALUES ('10.11.00', 'Carni')"_qs);
    TF_RicercaCodiceATECO d;
    // With both boxes empty the dialog asks for a text and does not search.
    test::Controllo<QAbstractButton>(d, u"PSB_Ricerca"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare il codice o la descrizione da ricercare."_qs});
    test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->setText(u"METALL"_qs);
    test::Controllo<QAbstractButton>(d, u"PSB_Ricerca"_qs)->click();
    // The description matches anywhere in the text: METALL is found inside METALLI and METALLICHE,
    // but not in Carni.
    ASSERT_EQ(test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->rowCount(), 2);
    // The description is still set, so both conditions apply: of the two matches only 25.11.00 has
    // a code with "25.".
    test::Controllo<QLineEdit>(d, u"MLE_Codice"_qs)->setText(u"25."_qs);
    test::Controllo<QAbstractButton>(d, u"PSB_Ricerca"_qs)->click();
    ASSERT_EQ(test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->rowCount(), 1);
    EXPECT_EQ(test::Controllo<QTableWidget>(d, u"ASG_Dati"_qs)->item(0, 1)->text(), u"Strutture METALLICHE"_qs);
    // The texts are values of the search, not part of its statement.
    messaggi.Pulisci();
    test::Controllo<QLineEdit>(d, u"MLE_Codice"_qs)->clear();
    // Pasted into the statement, the apostrophe would close the literal and break it; as a value
    // it simply matches nothing, and the usual message appears.
    test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->setText(u"O'METALL"_qs);
    test::Controllo<QAbstractButton>(d, u"PSB_Ricerca"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun codice ATECO trovato con i parametri di ricerca impostati."_qs});

    auto azione = test::QuandoModale([](QWidget *w) {
        if (auto *r = qobject_cast<TF_RicercaCodiceATECO *>(w))
            test::Controllo<QAbstractButton>(*r, u"PSB_Conferma"_qs)->click();
    });
    QString codice = u"01"_qs, descrizione = u"prima"_qs;
    // Confirming without a search still returns true, and the caller's strings keep what they
    // held.
    EXPECT_TRUE(RicercaCodiceATECO(codice, descrizione));
    EXPECT_EQ(codice + descrizione, u"01prima"_qs);
}

TEST_F(DialoghiAzienda, CarcinogenNamesAreUniqueAndAFailedSaveIsShown)
{
    // Leaves 4 as the highest code, from which the 5 expected below follows.
    t.Esegui(u"DELETE FROM CANCEROGENI;\nINSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (4, 'Benzene', '71-43-2')"_qs);
    {
        records::TR_Cancerogeni sostanza(tstrInsert, db());
        TF_Cancerogeni d(nullptr, sostanza);
        test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->setText(u"Benzene"_qs);
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Informazione già presente in archivio.\r\n"_qs});
        // The stored name is a prefix of this one and yet it is accepted, so names are compared
        // whole.
        test::Controllo<QLineEdit>(d, u"MLE_Descrizione"_qs)->setText(u"Benzenex"_qs);
        test::Controllo<QLineEdit>(d, u"MLE_CAS"_qs)->setText(u"1-2-3"_qs);
        test::Controllo<QAbstractButton>(d, u"SB_Conferma"_qs)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        // Confirming this dialog writes the row itself, without help from the opener.
        EXPECT_EQ(Tabella(u"SELECT COD_SOS, DESCRIZ, CAS FROM CANCEROGENI ORDER BY COD_SOS"_qs),
                  u"4,Benzene,71-43-2;5,Benzenex,1-2-3"_qs);
        // The code assigned by the save, 4 + 1 = 5, is put back into the record.
        EXPECT_EQ(sostanza.GetCOD_SOS(), 5);
    }
    // The duplicate message is still recorded, and the check for exactly one message below would
    // count it.
    messaggi.Pulisci();
    // Created only now, because the trigger would also have stopped the successful insert above.
    // As the body has semicolons, the terminator is switched to ^.
    t.Esegui(u"CREATE EXCEPTION SOSTANZA_BLOCCATA 'sostanza bloccata';\n"
             "SET TERM ^;\n"
             "CREATE TRIGGER CANCEROGENI_BLOCCATI FOR CANCEROGENI BEFORE INSERT AS BEGIN EXCEPTION SOSTANZA_BLOCCATA; END^"_qs);
    records::TR_Cancerogeni sostanza(tstrInsert, db());
    auto azione = test::QuandoModale([](QWidget *w) {
        auto *d = qobject_cast<TF_Cancerogeni *>(w);
        if (!d)
            return;
        test::Controllo<QLineEdit>(*d, u"MLE_Descrizione"_qs)->setText(u"Amianto"_qs);
        test::Controllo<QAbstractButton>(*d, u"SB_Conferma"_qs)->click();
    });
    // A name that is not stored passes the dialog's check, so the refusal comes from the trigger
    // and is reported as a false result.
    EXPECT_FALSE(ApriNuovoCancerogeno(sostanza));
    ASSERT_EQ(messaggi.Messaggi().size(), 1);
    EXPECT_TRUE(messaggi.Messaggi().at(0).dettagli.contains(u"sostanza bloccata"_qs));
    // Benzene and Benzenex remain; the failed insert left no row.
    EXPECT_EQ(t.Conta(u"CANCEROGENI"_qs), 2);
}

} // namespace
