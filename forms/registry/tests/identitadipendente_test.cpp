#include "core/base/date.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/identitadipendente.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "records/employee_visit/dipendente.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;
using namespace vorkan::records;

namespace {

class IdentitaDipendente : public test::ProvaDipendente
{
protected:
    IdentitaDipendente()
    {
        t.Esegui(uR"SQL(DELETE FROM TABELLE WHERE TABELLA = 'SESSO';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'SESSO', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'SESSO', 2, 'FEMMINA', 'S');
UPDATE NAZIONI SET DES_CIT = 'STATUNITENSE' WHERE COD_BEL = 'Z404';)SQL"_qs);
        dipendente = std::make_unique<TR_Dipendente>(core::tstrInsert, db());
        dipendente->SetCOD_AZI(1);
        dipendente->SetCOD_REP(4);
        finestra = std::make_unique<TF_Dipendente>(*dipendente, test::DialoghiAnnullati());
    }
    // Birth date, sex, place, province, nationality as the window shows them.
    QString Dati() const
    {
        TF_Dipendente &f = *finestra;
        const QDate nascita = f.MLDTE_DatNas->LeggiData();
        return QStringList{core::IsDataZero(nascita) ? QString() : nascita.toString(u"dd/MM/yyyy"_qs),
                           QString::number(CodiceCombo(f.MLCB_Sesso)), f.MLE_ComNas->text(), f.MLE_ProvNas->text(),
                           f.MLE_Nazionalita->text()}
            .join(u'|');
    }
    std::unique_ptr<TR_Dipendente> dipendente;
    std::unique_ptr<TF_Dipendente> finestra;
};

TEST_F(IdentitaDipendente, ReverseDecodeFillsTheBirthDataOnlyIntoEmptyFields)
{
    const QString avviso = u"ATTENZIONE! I seguenti campi per il calcolo del codice fiscale inverso non sono "
                           u"impostati correttamente:\r\n\r\n"_qs;
    struct Caso {
        QString codice, luogo;
        QDate nascita;
        QString dati, messaggio;
    };
    const QList<Caso> casi = {
        {u"RSSMRA85T10A562S"_qs, {}, {}, u"10/12/1985|1|SAN GIULIANO TERME|PI|ITALIANA"_qs, {}},
        // A woman born abroad: the country and its citizenship.
        {u"FOXEAX90C45Z404K"_qs, {}, {}, u"05/03/1990|2|STATI UNITI D'AMERICA||STATUNITENSE"_qs, {}},
        {u"RSSMRA85T10A562"_qs, {}, {}, u"|0|||"_qs, avviso + u"C.F. lunghezza non corretta\r\n"_qs},
        {u"RSSMRA85T10A562S"_qs, u"ROMA"_qs, {}, u"|0|ROMA||"_qs, avviso + u"COMUNE NASCITA deve essere vuoto\r\n"_qs},
        {u"RSSMRA85T10A562S"_qs,
         {},
         QDate(1970, 1, 1),
         u"01/01/1970|0|||"_qs,
         avviso + u"DATA NASCITA deve essere vuoto\r\n"_qs},
    };
    for (const Caso &c : casi) {
        TF_Dipendente &f = *finestra;
        messaggi.Pulisci();
        f.MLE_CodFis->setText(c.codice);
        f.MLE_ComNas->setText(c.luogo);
        f.MLE_ProvNas->clear();
        f.MLE_Nazionalita->clear();
        f.MLDTE_DatNas->ImpostaData(c.nascita.isValid() ? c.nascita : core::DataZero());
        f.MLCB_Sesso->setCurrentIndex(-1);
        f.Identita->SpeedButton2->click();
        EXPECT_EQ(Dati(), c.dati) << qPrintable(c.codice);
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList{} : QStringList{c.messaggio});
    }
}

TEST_F(IdentitaDipendente, ForwardCalculationRunsAfterTheWarning)
{
    TF_Dipendente &f = *finestra;
    f.MLE_Cognome->setText(u"Rossi"_qs);
    f.MLE_Nome->setText(u"Mario"_qs);
    f.MLE_ComNas->setText(u"SAN GIULIANO TERME"_qs);
    f.MLDTE_DatNas->ImpostaData(QDate(1985, 12, 10));
    f.MLCB_Sesso->setCurrentIndex(-1);
    f.Identita->SB_CodFis->click();
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(
        messaggi.Testi().first(),
        u"ATTENZIONE! I seguenti campi per il calcolo del codice fiscale non sono impostati:\r\n\r\nSESSO\r\n"_qs);
    EXPECT_EQ(f.MLE_CodFis->text(), u"RSSMRA85T**A562Q"_qs);

    messaggi.Pulisci();
    SelezionaComboTabella(f.MLCB_Sesso, int(core::TipoTabella::Sesso), 1, db());
    f.Identita->SB_CodFis->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    EXPECT_EQ(f.MLE_CodFis->text(), u"RSSMRA85T10A562S"_qs);
}

TEST_F(IdentitaDipendente, StripeFillsTheFieldsOrTellsWhy)
{
    TF_Dipendente &f = *finestra;
    f.MLE_CodFis->setText(u"ALTRO"_qs);
    f.Identita->PSB_TesSanBanda->click();
    QLineEdit *banda = f.Identita->MLE_BandaMagnetica;
    EXPECT_TRUE(banda->isVisibleTo(&f));
    EXPECT_TRUE(f.MLE_CodFis->text().isEmpty());

    // A bad stripe writes nothing and leaves the edit open.
    QTest::keyClicks(banda, u"%RSSMRA85T10A562SROSSI MARIO_resto"_qs);
    QTest::keyClick(banda, Qt::Key_Return);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi().first(), u"Non letto correttamente : \r\nNominativo non valorizzato"_qs);
    EXPECT_TRUE(banda->isVisibleTo(&f));
    EXPECT_TRUE(f.MLE_Cognome->text().isEmpty());
    EXPECT_TRUE(f.MLE_CodFis->text().isEmpty());

    messaggi.Pulisci();
    f.Identita->PSB_TesSanBanda->click();
    QTest::keyClicks(banda, u"%rssmra85t10a562srossi  mario_999999"_qs);
    QTest::keyClick(banda, Qt::Key_Return);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    EXPECT_EQ(QStringList({f.MLE_Cognome->text(), f.MLE_Nome->text(), f.MLE_Nominativo->text(), f.MLE_CodFis->text()})
                  .join(u'|'),
              u"ROSSI|MARIO|ROSSI MARIO|RSSMRA85T10A562S"_qs);
    EXPECT_EQ(Dati(), u"10/12/1985|1|SAN GIULIANO TERME|PI|ITALIANA"_qs);
    EXPECT_FALSE(banda->isVisibleTo(&f));
}

} // namespace
