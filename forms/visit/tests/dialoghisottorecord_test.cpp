/*
 * Drives the dialogs that edit the accidents, previous jobs, risks and occupational diseases of a
 * visit, and the search in the list of occupational diseases. Most tests build a record, give it
 * to a dialog, fill the fields and compare the text Verifica returns, where an empty text means
 * accepted; Memorizza then copies the fields into the record. Where the whole modal path matters,
 * the actions are handed to SulDialogo before the opening function is called, because that call
 * does not return until the dialog is closed. The opening function's result tells whether the user
 * confirmed.
 */
#include "core/files/cartelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_rischimultipla.h"
#include "forms/registry/tests/sudialogo.h"
#include "forms/visit/dialoghisottorecord.h"
#include "forms/visit/tests/dati_visita.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

class DialoghiVisita : public test::ProvaVisita
{ };

TEST_F(DialoghiVisita, AccidentChecksAndCopyBack)
{
    // One row of the table: what is typed in the fields and the exact text Verifica must return,
    // with its lines in order.
    struct Caso {
        const char *caso;
        QString descrizione, data, periodo, anno;
        QString messaggi;
    };
    const QString senzaData = u"Data infortunio o Periodo/Anno infortunio non impostati.\r\n"_qs;
    // The description is required, and so is either a date or a period with a four-digit year.
    // "ESTATE" with "2019" passes, while "ESTATE" with "19" is refused with the same line as a
    // missing date.
    const Caso casi[] = {
        {"with a date", u"Caduta"_qs, u"04/05/2020"_qs, {}, {}, {}},
        {"period and four-digit year", u"Caduta"_qs, {}, u"ESTATE"_qs, u"2019"_qs, {}},
        {"two-digit year", u"Caduta"_qs, {}, u"ESTATE"_qs, u"19"_qs, senzaData},
        {"year without period", u"Caduta"_qs, {}, {}, u"2019"_qs, senzaData},
        {"nothing", {}, {}, {}, {}, u"Descrizione infortunio non impostata.\r\n"_qs + senzaData},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Each case has a record and a dialog of its own, so nothing typed in one case can make
        // the next one pass.
        records::TR_Vis_Infortunio r(core::tstrInsert, db());
        TF_VisitaInfortunio d(r);
        d.MLE_DesInf->setText(c.descrizione);
        d.MLDTE_DatInf->setText(c.data);
        d.MLE_PerInf->setText(c.periodo);
        d.MLE_AnnoInf->setText(c.anno);
        EXPECT_EQ(d.Verifica(), c.messaggi);
    }
    // A stored accident is shown and copied back.
    records::TR_Vis_Infortunio r(core::tstrUpdate, db());
    r.SetDES_INF(u"Distorsione"_qs);
    r.SetPER_INF(u"INVERNO"_qs);
    r.SetANN_INF(2018);
    // Type 2 must appear as "Extra Lavorativo"; further down, index 1 of the list is stored as
    // type 1.
    r.SetTIP_INF(2);
    TF_VisitaInfortunio d(r);
    EXPECT_EQ(d.MLE_AnnoInf->text(), u"2018"_qs);
    EXPECT_EQ(d.MLCB_TipInf->currentText(), u"Extra Lavorativo"_qs);
    // The stored accident has a period, so the date edit is hidden. isVisibleTo is used because
    // the dialog itself was never shown, and isVisible would be false for each of its fields.
    EXPECT_FALSE(d.MLDTE_DatInf->isVisibleTo(&d));
    d.MLCB_TipInf->setCurrentIndex(1);
    d.MLE_AnnoInf->setText(u"2017"_qs);
    d.Memorizza();
    EXPECT_EQ(r.GetANN_INF(), 2017);
    EXPECT_EQ(r.GetTIP_INF(), 1);
    // The period was not touched in the dialog, so copying the fields back must leave it as it
    // was.
    EXPECT_EQ(r.GetPER_INF(), u"INVERNO"_qs);

    // Confirming with something missing tells it and stays open.
    records::TR_Vis_Infortunio vuoto(core::tstrInsert, db());
    {
        const auto timer = test::SulDialogo<TF_VisitaInfortunio>([](TF_VisitaInfortunio &f) {
            f.I_Conferma->click();
            EXPECT_TRUE(f.isVisible());
        });
        // A refused confirmation does not count as one: the function returns false and the record
        // stays empty.
        EXPECT_FALSE(ApriInfortunioVisita(vuoto));
    }
    // This is the first message recorded, although Verifica found faults several times above:
    // Verifica only returns its text, and it is the confirm button that shows it.
    EXPECT_EQ(messaggi.Testi().value(0), u"Descrizione infortunio non impostata.\r\n"_qs + senzaData);
    EXPECT_TRUE(vuoto.GetDES_INF().isEmpty());
}

// The periods in use are checked only for a new job. An edited job finds its own period among them
// and would otherwise never pass.
TEST_F(DialoghiVisita, APreviousJobPeriodAlreadyUsedIsRefusedOnlyWhenAdding)
{
    const QStringList usati{u"1990-1995"_qs};
    struct Caso {
        const char *caso;
        bool nuovo;
        QString periodo, mansione;
        QString messaggi;
    };
    const Caso casi[] = {
        {"new, period in use in another letter case", true, u"1990-1995"_qs.toUpper(), u"Saldatore"_qs,
         u"Periodo già utilizzato. Cambiare la descrizione del Periodo.\r\n"_qs},
        {"edited, its own period", false, u"1990-1995"_qs, u"Saldatore"_qs, {}},
        {"new, another period", true, u"2000"_qs, u"Saldatore"_qs, {}},
        {"no period nor job", true, {}, {}, u"Date o Periodo non impostati.\r\nMansione non impostata.\r\n"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // The record's state and the dialog's flag come from the same value, so a case is new or
        // stored for both.
        records::TR_Vis_Lav_Prec r(c.nuovo ? core::tstrInsert : core::tstrUpdate, db());
        r.SetPERIODO(c.periodo);
        TF_VisitaLavoroPrecedente d(r, c.nuovo, usati);
        EXPECT_FALSE(d.IsLayoutDescrizione());
        d.MLE_Periodo->setText(c.periodo);
        d.MLE_DesMan->setText(c.mansione);
        EXPECT_EQ(d.Verifica(), c.messaggi);
    }

    // With the setting a new job is one description.
    test::Personalizzazioni()->SetLAV_PREC_DESCRIZ(true);
    records::TR_Vis_Lav_Prec r(core::tstrInsert, db());
    TF_VisitaLavoroPrecedente d(r, true, usati);
    ASSERT_TRUE(d.IsLayoutDescrizione());
    // In this layout the description alone is required: neither the period nor the job is asked
    // for.
    EXPECT_EQ(d.Verifica(), u"Descrizione non impostata.\r\n"_qs);
    d.MLM_Descrizione->setPlainText(u"Sempre in cantiere"_qs);
    EXPECT_TRUE(d.Verifica().isEmpty());
    d.Memorizza();
    EXPECT_EQ(r.GetDESCRIZ(), u"Sempre in cantiere"_qs);
    // A stored job without a description keeps the full layout.
    records::TR_Vis_Lav_Prec vecchio(core::tstrUpdate, db());
    // The setting is still on here, so it is the stored state with no description that brings back
    // the full layout, where the period "1980" can be seen.
    vecchio.SetPERIODO(u"1980"_qs);
    EXPECT_FALSE(TF_VisitaLavoroPrecedente(vecchio, false, usati).IsLayoutDescrizione());
}

TEST_F(DialoghiVisita, RiskCheckListRebuildsTheVisitsRisks)
{
    // Risk 8 carries a value and risk 7 does not, so the test can tell a risk that was kept from
    // one that was made again.
    records::TRL_Vis_Rischio lista(db());
    auto rumore = std::make_unique<records::TR_Vis_Rischio>(core::tstrUpdate, db());
    rumore->SetCOD_RIS(8);
    rumore->SetVAL_RIS(u"85"_qs);
    lista.Aggiungi(std::move(rumore));
    auto radiazioni = std::make_unique<records::TR_Vis_Rischio>(core::tstrUpdate, db());
    radiazioni->SetCOD_RIS(7);
    lista.Aggiungi(std::move(radiazioni));
    {
        const auto timer = test::SulDialogo<TF_RischiMultipla>([](TF_RischiMultipla &d) {
            EXPECT_EQ(d.windowTitle(), u"Rischi del dipendente"_qs);
            for (int i = 0; i < d.ChLB_Rischi->count(); ++i) {
                QListWidgetItem *v = d.ChLB_Rischi->item(i);
                // Each entry offered must come up ticked, as both risks are in the visit's list.
                // Only risk 7 is then taken off.
                EXPECT_EQ(v->checkState(), Qt::Checked) << v->text().toStdString();
                if (v->data(Qt::UserRole).toInt() == 7)
                    v->setCheckState(Qt::Unchecked);
            }
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ApriRischiMultipliVisita(lista, 1, 1001));
    }
    ASSERT_EQ(lista.Conta(), 1);
    EXPECT_EQ(lista.Elemento(0)->GetCOD_RIS(), 8);
    // The risk that stayed ticked keeps its value "85": rebuilding the list must not lose what was
    // entered for it.
    EXPECT_EQ(lista.Elemento(0)->GetVAL_RIS(), u"85"_qs);
    {
        const auto timer = test::SulDialogo<TF_RischiMultipla>([](TF_RischiMultipla &d) {
            for (int i = 0; i < d.ChLB_Rischi->count(); ++i)
                d.ChLB_Rischi->item(i)->setCheckState(Qt::Checked);
            d.PSB_Salva->click();
        });
        ASSERT_TRUE(ApriRischiMultipliVisita(lista, 1, 1001));
    }
    ASSERT_EQ(lista.Conta(), 2);
    // Risk 7 comes back after the one that was kept, as a new record that takes its company and
    // visit from the arguments 1 and 1001. Its state must be insert, even though a stored record
    // with the same code was in the list before.
    const records::TR_Vis_Rischio *nuovo = lista.Elemento(1);
    EXPECT_EQ(nuovo->GetCOD_RIS(), 7);
    EXPECT_EQ(nuovo->GetCOD_VIS(), 1001);
    EXPECT_EQ(nuovo->GetCOD_AZI(), 1);
    EXPECT_EQ(nuovo->GetStato(), core::tstrInsert);
}

TEST_F(DialoghiVisita, DiseaseSearchTakesItsTextsLiterally)
{
    // The table is emptied first, so only these two rows can match. Their agents are chosen to
    // tell a literal search from a pattern: taken as wildcards, "100%" would also find "RUMORE
    // 1000 VIBRAZIONI", and "RUMORE_1" would find both rows.
    t.Esegui(uR"SQL(
DELETE FROM MAL_PROF_DM_11_12_2011;
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.01.H83.3', 'I', 'Lista I', 2, 'AGENTI FISICI', '01', 'RUMORE 100%', 'IPOACUSIA DA RUMORE');
INSERT INTO MAL_PROF_DM_11_12_2011 (IDENT, COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL)
  VALUES ('I.2.02.I73.0', 'I', 'Lista I', 2, 'AGENTI FISICI', '02', 'RUMORE 1000 VIBRAZIONI', 'SINDROME DI RAYNAUD');
)SQL"_qs);
    struct Caso {
        const char *caso;
        QString agente, malattia;
        QStringList identificativi;
        QString messaggio;
    };
    const Caso casi[] = {
        {"two empty texts", {}, {}, {}, u"Impostare l'agente o la malattia da ricerca."_qs},
        {"a percent sign is a percent sign", u"100%"_qs, {}, {u"I.2.01.H83.3"_qs}, {}},
        {"an underscore is an underscore", u"RUMORE_1"_qs, {}, {}, 
         u"Nessuna malattia professionale trovata con i parametri di ricerca impostati."_qs},
        {"both texts", u"RUMORE"_qs, u"RAYNAUD"_qs, {u"I.2.02.I73.0"_qs}, {}},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        // Messages pile up in the recorder, so they are cleared to compare each case with its own
        // alone.
        messaggi.Pulisci();
        TF_RicercaMalattiaProfessionale d;
        d.MLE_Agente->setText(c.agente);
        d.MLE_Malattia->setText(c.malattia);
        // Ricerca returns true only when it found something. The two failures, no text to search
        // and no match, differ only in their message.
        EXPECT_EQ(d.Ricerca(), !c.identificativi.isEmpty());
        QStringList trovati;
        for (int r = 0; r < d.ASG_Malattie->rowCount(); ++r)
            trovati << d.ASG_Malattie->item(r, 4)->text();
        EXPECT_EQ(trovati, c.identificativi);
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList() : QStringList{c.messaggio});
        if (!trovati.isEmpty()) {
            // The first row found counts as chosen without any click.
            EXPECT_EQ(d.Identificativo(), trovati.first());
            EXPECT_EQ(d.ASG_Malattie->item(0, 0)->text(), u"I - Lista I"_qs);
        }
    }
}

TEST_F(DialoghiVisita, AnEmptyDiseaseListSaysWhichFileToCopyAndWhere)
{
    // With no rows at all the message must differ from the one for a search without matches,
    // because the remedy is a file to copy and not another text.
    t.Esegui(u"DELETE FROM MAL_PROF_DM_11_12_2011"_qs);
    TF_RicercaMalattiaProfessionale d;
    d.MLE_Agente->setText(u"RUMORE"_qs);
    EXPECT_FALSE(d.Ricerca());
    // The path is built from the program's root folder, as the message must name the absolute
    // folder on the machine where it runs.
    const QString cartella = QDir(core::GetCartellaRoot()).absoluteFilePath(u"data"_qs);
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"L'elenco delle malattie professionali (D.M. 11/12/2011) è vuoto: copiare il file "
                          "malattie_professionali.csv (colonne COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, "
                          "DES_MAL, IDENT) nella cartella "_qs
                          + cartella + u" e riavviare il programma."_qs});
}

TEST_F(DialoghiVisita, OccupationalDiseaseChecksAppendTheIdentifierLines)
{
    struct Caso {
        const char *caso;
        QString descrizione, data, identificativo;
        QString messaggi;
    };
    // The identifier may be left empty, but once given it is checked: in "I.9.01.H83.3" the group
    // is 9, outside 1 to 7. The explanation is added after the dialog's own words.
    const Caso casi[] = {
        {"complete", u"Ipoacusia"_qs, u"01/02/2023"_qs, u"I.2.01.H83.3"_qs, {}},
        {"no identifier is allowed", u"Ipoacusia"_qs, u"01/02/2023"_qs, {}, {}},
        {"wrong group", u"Ipoacusia"_qs, u"01/02/2023"_qs, u"I.9.01.H83.3"_qs,
         u"Identificativo non impostato correttamente : Gruppo non impostato correttamente. I valori validi sono "
         u"compresi tra 1 e 7.\r\n.\r\n"_qs},
        {"nothing", {}, {}, {},
         u"Malattia professionale non impostata.\r\nData malattia professionale non impostata.\r\n"_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        records::TR_Vis_Mal_Pro r(core::tstrInsert, db());
        TF_VisitaMalattiaProfessionale d(r);
        d.MLE_DescMalPro->setText(c.descrizione);
        d.MLDTE_DataMalPro->setText(c.data);
        d.MLE_Identificativo->setText(c.identificativo);
        EXPECT_EQ(d.Verifica(), c.messaggi);
    }
    records::TR_Vis_Mal_Pro r(core::tstrUpdate, db());
    r.SetDES_MAL(u"Ipoacusia"_qs);
    r.SetRIC_INA(1);
    r.SetPUN_INV(12);
    TF_VisitaMalattiaProfessionale d(r);
    EXPECT_EQ(d.MLCB_RicIna->currentText(), u"Sì"_qs);
    d.MLE_PunInv->setText(u"15"_qs);
    d.MLE_Identificativo->setText(u" I.2.01.H83.3 "_qs);
    d.Memorizza();
    EXPECT_EQ(r.GetPUN_INV(), 15);
    // The spaces typed around the identifier are removed before it is stored.
    EXPECT_EQ(r.GetIDENT(), u"I.2.01.H83.3"_qs);
    // The list showed "Sì" for 1 and was not touched, so the same 1 must come back.
    EXPECT_EQ(r.GetRIC_INA(), 1);
}

} // namespace
