/*
 * Tests how the employee window fills in a person's identity from four sources: a tax code decoded
 * backwards, the tax code computed forwards, the magnetic stripe typed into an edit, and the chip
 * of a health card. The first fixture builds a window on a new employee; the second rebuilds it
 * with card support on and a fake reader supplied by a registered factory. Results are compared as
 * one string of fields joined by bars, next to the messages shown. Windows are never shown, so
 * visibility is asked relative to the window.
 */
#include "core/base/date.h"
#include "core/services/tesserasanitaria.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/accessotessere.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/identitadipendente.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/personalizzazionicaricate.h"
#include "tests/support/tesseraditest.h"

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
    // The rows go in before the window is built and loaded, because its sex combo is filled from
    // them: 1 is male, 2 female. Being a constructor, it runs before any SetUp(), so derived
    // fixtures find the window ready.
    IdentitaDipendente()
    {
        t.Esegui(uR"SQL(DELETE FROM TABELLE WHERE TABELLA = 'SESSO';
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9101, 'SESSO', 1, 'MASCHIO', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9102, 'SESSO', 2, 'FEMMINA', 'S');
UPDATE NAZIONI SET DES_CIT = 'STATUNITENSE' WHERE COD_BEL = 'Z404';)SQL"_qs);
        dipendente = std::make_unique<TR_Dipendente>(core::tstrInsert, db());
        dipendente->SetCOD_AZI(1);
        dipendente->SetCOD_REP(4);
        finestra = std::make_unique<TF_Dipendente>(*dipendente);
        EXPECT_TRUE(finestra->Carica());
    }
    // Birth date, sex, place, province, nationality as the window shows them.
    QString Dati() const
    {
        TF_Dipendente &f = *finestra;
        // An unset date is held as a special zero date, which is turned into empty text here. A
        // combo without a selection gives 0, so an untouched window reads "|0|||".
        const QDate nascita = f.MLDTE_DatNas->LeggiData();
        return QStringList{core::IsDataZero(nascita) ? QString() : nascita.toString(u"dd/MM/yyyy"_qs),
                           QString::number(CodiceCombo(f.MLCB_Sesso)), f.MLE_ComNas->text(), f.MLE_ProvNas->text(),
                           f.MLE_Nazionalita->text()}
            .join(u'|');
    }
    // Declared before the window, which was built on this record, and so destroyed after it.
    std::unique_ptr<TR_Dipendente> dipendente;
    std::unique_ptr<TF_Dipendente> finestra;
};

TEST_F(IdentitaDipendente, ReverseDecodeFillsTheBirthDataOnlyIntoEmptyFields)
{
    const QString avviso = u"ATTENZIONE! I seguenti campi per il calcolo del codice fiscale inverso non sono "
                           u"impostati correttamente:\r\n\r\n"_qs;
    // An empty place and an invalid date mean that the field starts out empty.
    struct Caso {
        QString codice, luogo;
        QDate nascita;
        QString dati, messaggio;
    };
    // In RSSMRA85T10A562S, 85 is the year, T December, 10 the day and A562 the birth town. Women
    // have 40 added to the day, so C45 is 5 March. In the last three cases a single failed
    // condition stops the whole decode: with ROMA already there, date and sex stay empty as well.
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
    // One window serves all the cases, so each field that the decode writes or checks is reset
    // first; a value left by the case before would trigger the "must be empty" warning.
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

TEST_F(IdentitaDipendente, ReverseDecodeSaysWhenThePlaceCannotBeRead)
{
    TF_Dipendente &f = *finestra;
    f.MLE_CodFis->setText(u"RSSMRA85T10A562S"_qs);
    f.MLE_ComNas->clear();
    f.MLDTE_DatNas->ImpostaData(core::DataZero());
    // With the archive closed only the lookup of the town can fail. It is opened again right after
    // the click, before any check can end the test.
    db()->Close();
    f.Identita->SpeedButton2->click();
    ASSERT_TRUE(db()->Open().ok);
    // Date and sex come from the code alone; the place stays empty, and the user is told why.
    EXPECT_EQ(Dati(), u"10/12/1985|1|||"_qs);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_EQ(messaggi.Testi()[0], u"Luogo di nascita non letto dall'archivio."_qs);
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
    // Without the sex the day is not known, because women have 40 added, so two asterisks take its
    // place. The last character is worked out from the others and therefore changes too, from S to
    // Q.
    EXPECT_EQ(f.MLE_CodFis->text(), u"RSSMRA85T**A562Q"_qs);

    messaggi.Pulisci();
    // Selects MASCHIO by its code. The same click now gives the full code and no warning,
    // replacing the partial one.
    SelezionaComboTabella(f.MLCB_Sesso, int(core::TipoTabella::Sesso), 1, db());
    f.Identita->SB_CodFis->click();
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    EXPECT_EQ(f.MLE_CodFis->text(), u"RSSMRA85T10A562S"_qs);
}

TEST_F(IdentitaDipendente, StripeFillsTheFieldsOrTellsWhy)
{
    TF_Dipendente &f = *finestra;
    // Filled first, to show that opening the stripe edit clears the old tax code.
    f.MLE_CodFis->setText(u"ALTRO"_qs);
    f.Identita->PSB_TesSanBanda->click();
    QLineEdit *banda = f.Identita->MLE_BandaMagnetica;
    // isVisible() would be false for every child of a window that is not shown; isVisibleTo()
    // tells whether it would appear with it.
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
    // Lower case is accepted and stored in capitals. After the "%" come the 16 characters of the
    // tax code, then surname and name parted by two spaces. Birth data are not on the stripe as
    // such: they come from decoding the code.
    QTest::keyClicks(banda, u"%rssmra85t10a562srossi  mario_999999"_qs);
    QTest::keyClick(banda, Qt::Key_Return);
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << qPrintable(messaggi.Testi().join(u'\n'));
    EXPECT_EQ(QStringList({f.MLE_Cognome->text(), f.MLE_Nome->text(), f.MLE_Nominativo->text(), f.MLE_CodFis->text()})
                  .join(u'|'),
              u"ROSSI|MARIO|ROSSI MARIO|RSSMRA85T10A562S"_qs);
    EXPECT_EQ(Dati(), u"10/12/1985|1|SAN GIULIANO TERME|PI|ITALIANA"_qs);
    EXPECT_FALSE(banda->isVisibleTo(&f));
}

// The readers of the tests: one list of names, one card state, and answers by command.
class AccessoFinto : public AccessoTessere
{
public:
    bool Avvia() override { return true; }
    QStringList Lettori() const override { return lettori; }
    int StatoCarta(const QString &) const override { return stato; }
    bool IsConnesso(const QString &) const override { return connesso; }
    long Connetti(const QString &) override
    {
        // Connected only when the prepared error is 0, so a test can refuse the connection by
        // setting it.
        connesso = erroreConnessione == 0;
        return erroreConnessione;
    }
    long Trasmetti(const QString &, const QByteArray &comando, QByteArray &risposta) override
    {
        // Commands are kept as upper-case hex with spaces, the same form used as the key of
        // `risposte`. A command without an entry gets an empty answer and still returns 0, which
        // is how a card that sends no data is played.
        inviati << QString::fromLatin1(comando.toHex(' ')).toUpper();
        risposta = risposte.value(inviati.last());
        return 0;
    }
    long Disconnetti(const QString &) override
    {
        connesso = false;
        return 0;
    }
    QString TestoErrore(long) const override { return u"Nessuna carta"_qs; }
    void Cambia(int nuovo)
    {
        // Set before the signal, so that a slot that asks for the state gets the new one. With no
        // readers, value(0) gives an empty name instead of failing.
        stato = nuovo;
        emit StatoCartaCambiato(lettori.value(0));
    }

    QStringList lettori{u"Lettore virtuale 0"_qs};
    int stato = CartaDisponibile;
    bool connesso = false;
    long erroreConnessione = 0;
    QMap<QString, QByteArray> risposte;
    QStringList inviati;
};

// The base constructor has already built a window without the fake reader; SetUp() replaces it
// with one that uses it.
class ChipTessera : public IdentitaDipendente
{
protected:
    void SetUp() override
    {
        test::ImpostaPersonalizzazioniVuote();
        // The option and the factory must both be in place before the window is built, since that
        // is when it creates its card access. The check on `accesso` at the end proves that it
        // did.
        test::Personalizzazioni()->SetGEST_TESSAN(true);
        RegistraFabbricaAccessoTessere(&fabbrica);
        finestra = std::make_unique<TF_Dipendente>(*dipendente);
        ASSERT_TRUE(finestra->Carica());
        ASSERT_NE(accesso, nullptr);
    }
    void TearDown() override
    {
        // The window goes first because it owns the access object; `accesso` dangles from here on.
        // The factory is a member of this fixture, so it is unregistered before it dies.
        finestra.reset();
        RegistraFabbricaAccessoTessere(nullptr);
        test::SvuotaPersonalizzazioni();
    }
    // Looked up at each call, because SetUp() replaces the window and its buttons.
    QPushButton *Chip() const { return finestra->Identita->PSB_TesseraSanitaria; }
    QString Letti() const
    {
        TF_Dipendente &f = *finestra;
        TFR_Dipendente_Storico &s = *f.FR_Dipendente_Storico1;
        return QStringList{
            f.MLE_Nominativo->text(), f.MLE_Cognome->text(), f.MLE_Nome->text(),  f.MLE_CodFis->text(), Dati(),
            s.MLE_ComRes->text(),     s.MLE_ProvRes->text(), s.MLE_CAPRes->text()}
            .join(u'|');
    }
    AccessoFinto *accesso = nullptr;
    // Each access it makes is the fixture's `accesso`.
    struct FabbricaFinta final : FabbricaAccessoTessere {
        explicit FabbricaFinta(AccessoFinto *&dove)
            : ultimo(dove)
        {
        }
        // Ownership goes to the caller, and the fixture keeps only a plain pointer, good as long
        // as the window holds the object.
        std::unique_ptr<AccessoTessere> Crea() override
        {
            auto a = std::make_unique<AccessoFinto>();
            ultimo = a.get();
            return a;
        }
        // A reference to the fixture's pointer, so that Crea() writes straight into `accesso`,
        // which is declared earlier and already exists when this is bound.
        AccessoFinto *&ultimo;
    } fabbrica{accesso};
};

// The two read commands differ only in the last byte. The short one is sent after the long one has
// returned no data.
const QString kLettura = u"00 B0 00 00 00 00"_qs;
const QString kLetturaBreve = u"00 B0 00 00 00"_qs;

TEST_F(ChipTessera, CardFillsTheFieldsAndBadDataWritesNone)
{
    ASSERT_TRUE(Chip()->isVisibleTo(finestra.get()));
    ASSERT_TRUE(Chip()->isEnabled());
    // The two last codes are birth place and residence: F205 gives MILANO and A562 SAN GIULIANO
    // TERME with its postal code.
    const QByteArray italiano = test::FileDatiTessera(test::CampiTessera(
        u"ROSSI"_qs, u"MARIO"_qs, u"10121985"_qs, u"M"_qs, u"RSSMRA85T10F205Z"_qs, u"F205"_qs, u"A562"_qs));
    const QByteArray straniera = test::FileDatiTessera(
        test::CampiTessera(u"FO"_qs, u"EA"_qs, u"05031990"_qs, u"F"_qs, u"FOXEAX90C45Z404K"_qs, u"Z404"_qs, {}));
    // 31 February does not exist. The date stays empty and is reported, while the other fields are
    // still written.
    const QByteArray dataFalsa = test::FileDatiTessera(
        test::CampiTessera(u"BIANCHI"_qs, u"ADA"_qs, u"31021985"_qs, u"F"_qs, u"BNCDAA85B71F205X"_qs, u"F205"_qs, {}));
    struct Caso {
        QString comando; // the one that answers
        QByteArray dati;
        QString letti, messaggio;
    };
    const QList<Caso> casi = {
        {kLettura,
         italiano,
         u"ROSSI MARIO|ROSSI|MARIO|RSSMRA85T10F205Z|10/12/1985|1|MILANO|MI||SAN GIULIANO TERME|PI|56017"_qs,
         {}},
        // Data only to the short read; a foreign birth place empties the province.
        {kLetturaBreve, straniera, u"FO EA|FO|EA|FOXEAX90C45Z404K|05/03/1990|2|STATI UNITI D'AMERICA|||||"_qs, {}},
        {kLettura, dataFalsa, u"BIANCHI ADA|BIANCHI|ADA|BNCDAA85B71F205X||2|MILANO|MI||||"_qs,
         u"La data di nascita letta dalla tessera non è valida: 31021985"_qs},
        // A file cut short writes nothing.
        {kLettura, italiano.left(italiano.size() - 30), u"|||||0||XX||||"_qs,
         u"Non letto correttamente : Lunghezza dei dati della tessera non valida."_qs},
    };
    for (const Caso &c : casi) {
        TF_Dipendente &f = *finestra;
        for (QLineEdit *e : std::initializer_list<QLineEdit *>{
                 f.MLE_Nominativo, f.MLE_Cognome, f.MLE_Nome, f.MLE_CodFis, f.MLE_ComNas, f.MLE_Nazionalita,
                 f.FR_Dipendente_Storico1->MLE_ComRes, f.FR_Dipendente_Storico1->MLE_ProvRes,
                 f.FR_Dipendente_Storico1->MLE_CAPRes})
            e->clear();
        // A marker that tells "emptied" from "not touched": a foreign birth place clears it, and
        // the truncated file leaves XX standing.
        f.MLE_ProvNas->setText(u"XX"_qs);
        f.MLDTE_DatNas->ImpostaData(core::DataZero());
        f.MLCB_Sesso->setCurrentIndex(-1);
        messaggi.Pulisci();
        accesso->inviati.clear();
        // Only one read has an answer; the file selections get empty ones, and the sequence goes
        // on regardless.
        accesso->risposte = {{c.comando, c.dati}};
        Chip()->click();
        EXPECT_EQ(Letti(), c.letti) << qPrintable(c.comando);
        EXPECT_EQ(messaggi.Testi(), c.messaggio.isEmpty() ? QStringList{} : QStringList{c.messaggio});
        // Three selections lead down to the data file, then comes the long read. The order
        // matters, as each selection sets where the next one starts from.
        QStringList attesi = {u"00 A4 00 00 02 3F 00"_qs, u"00 A4 00 00 02 11 00"_qs, u"00 A4 00 00 02 11 02"_qs,
                              kLettura};
        if (c.comando == kLetturaBreve)
            attesi << kLetturaBreve;
        EXPECT_EQ(accesso->inviati, attesi);
        // Holds in the failed cases too: the card is released and the button ready for another
        // try.
        EXPECT_FALSE(accesso->connesso);
        EXPECT_TRUE(Chip()->isEnabled());
    }
}

TEST_F(ChipTessera, ButtonFollowsTheReaderAndTheCard)
{
    // The error code is shown as eight hex digits, followed by the text that the fake gives for
    // it.
    accesso->erroreConnessione = long(0x8010000CL);
    Chip()->click();
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"FALLITO - SCardConnect fallito con il seguente codice di errore "
                          u"8010000C (Nessuna carta)."_qs});
    // After a failed connection nothing may be sent to the card.
    EXPECT_TRUE(accesso->inviati.isEmpty());
    // Removing the card disables the button, a new one enables it again.
    accesso->Cambia(NessunaCarta);
    EXPECT_FALSE(Chip()->isEnabled());
    // A card held exclusively still counts as present and keeps the button on, while a mute one
    // turns it off.
    accesso->Cambia(CartaEsclusiva);
    EXPECT_TRUE(Chip()->isEnabled());
    accesso->Cambia(CartaMuta);
    EXPECT_FALSE(Chip()->isEnabled());
    // No reader at all.
    accesso->lettori.clear();
    emit accesso->LettoriCambiati();
    EXPECT_FALSE(Chip()->isEnabled());
    messaggi.Pulisci();
    // The handler is called directly because click() does nothing on a disabled button; this
    // reaches its own check for a missing reader.
    finestra->Identita->PSB_TesseraSanitariaClick();
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Nessun lettore di tessere sanitaria disponibile"_qs});
}

} // namespace
