/*
 * Checks the two buttons that import audiometry values from an Access file into the visit window.
 * The fixture registers a reader that serves rows from memory, so a click runs the whole path:
 * save the visit, find the file, open it, read the table, pick the one row of this worker and
 * exam, fill the edits and tell the user. The failure test breaks that path at one point at a time
 * and checks the message and the untouched edits.
 */
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/tests/dati_visita.h"
#include "tests/support/controlli.h"
#include "tests/support/installazionediprova.h"

#include <QDateTime>
#include <QDir>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// The instrument's table held in memory; a file it is told to refuse does not open.
class LettoreFinto : public core::LettoreDatabaseStrumento
{
public:
    // Keeps a reference to the reader that opened it, so the reader must outlive it.
    struct File : core::DatabaseStrumento {
        explicit File(LettoreFinto &l)
            : lettore(l)
        { }
        // Hands over every row without filtering, which leaves the choice by name and dates to the
        // code under test.
        core::Esito LeggiTabella(const QString &tabella, QList<QVariantMap> &righe) override
        {
            lettore.tabelle << tabella;
            righe = lettore.righe;
            return core::Esito::riuscito();
        }
        LettoreFinto &lettore;
    };
    std::unique_ptr<core::DatabaseStrumento> Apri(const QString &file, QString &errore) override
    {
        // Noted before the refusal, so an empty list proves that no opening was even tried.
        aperti << file;
        if (rifiuta) {
            errore = u"file danneggiato"_qs;
            return nullptr;
        }
        return std::make_unique<File>(*this);
    }
    QList<QVariantMap> righe;
    QStringList aperti, tabelle;
    bool rifiuta = false;
};

// The exam is a QVariant so that a row can carry a date alone or a date with a time.
QVariantMap Riga(const QString &nome, QDate nascita, QVariant esame, int mDx, int mSx, const QString &mpbDx,
                 const QString &mpbSx)
{
    return {{u"Nominativo"_qs, nome},         {u"Data nascita"_qs, nascita},     {u"Data esame"_qs, esame},
            {u"MerluzDx"_qs, mDx},            {u"MerluzSin"_qs, mSx},            {u"MerluzDx2002"_qs, mpbDx},
            {u"MerluzSin2002"_qs, mpbSx}};
}

class ImportazioneAccess : public test::ProvaVisita
{
protected:
    ImportazioneAccess()
    {
        // The root has to be set first: the utility folder used below is derived from it, and the
        // file must land in the test's own folder.
        inst.ImpostaRoot(inst.Cartella());
        // This text is month first, so it matches 2 April 1975 in kNascita. The quote in the name
        // is doubled for SQL.
        t.Esegui(u"UPDATE DIPENDENTI SET NOM_DIP = 'D''ANGELO ANNA', DAT_NAS = '04/02/1975' WHERE COD_DIP = 10"_qs);
        core::RegistraLettoreDatabaseStrumento(&lettore);
        QDir().mkpath(core::GetCartellaUtility());
        // Only the presence of the file matters, as the registered reader never looks at its
        // content.
        test::InstallazioneDiProva::ScriviFile(core::GetCartellaUtility() + u"Audiometria.mde"_qs, "mde");
    }
    // The registration holds a plain pointer to a member, so it is withdrawn before that member is
    // destroyed.
    ~ImportazioneAccess() override { core::RegistraLettoreDatabaseStrumento(nullptr); }
    std::unique_ptr<TF_Visita> ApriAudiometria()
    {
        // Kept in the fixture so that the record outlives the window returned. A second call
        // replaces it, so the earlier window should be gone by then.
        m_visita = Visita(NuovaVisita(108));
        return Apri(*m_visita);
    }
    test::InstallazioneDiProva inst;
    LettoreFinto lettore;
    std::unique_ptr<records::TR_Visita> m_visita;
};

const QString kNome = u"D'ANGELO ANNA"_qs;
const QDate kNascita(1975, 4, 2);
const QDate kEsame(2024, 3, 15);
// Here the dates are day first: 02/04/1975 is 2 April. The query text is what the user sees when
// no single row is found.
const QString kQuery = u"SELECT * FROM Audiometria WHERE Nominativo = 'D''ANGELO ANNA' AND Audiometria.[Data nascita] = "
                       u"DateValue('02/04/1975') AND Audiometria.[Data esame] = DateValue('15/03/2024')"_qs;

TEST_F(ImportazioneAccess, MerluzziAndMpbFillTheirEdits)
{
    // Only the second row fits: the first has another name and the third is a day late. Its time
    // of 10:30 must not stop the match.
    lettore.righe = {Riga(u"ROSSI ANNA"_qs, kNascita, kEsame, 9, 9, u"9"_qs, u"9"_qs),
                     Riga(kNome, kNascita, QDateTime(kEsame, QTime(10, 30)), 2, 3, u"12,5"_qs, u"7"_qs),
                     Riga(kNome, kNascita, kEsame.addDays(1), 8, 8, u"8"_qs, u"8"_qs)};
    auto f = ApriAudiometria();
    const auto edit = [&f](const char16_t *nome) {
        return test::Controllo<core::TML_Edit>(*f, QString::fromUtf16(nome));
    };
    // Old values that the import has to clear, so that readings of the two kinds do not stay
    // mixed.
    edit(u"MLE_MerluzziGen")->setText(u"4"_qs);
    edit(u"MLE_MPBDx")->setText(u"1"_qs);
    edit(u"MLE_MPBSx")->setText(u"1"_qs);
    // The counter is read just before the click, and the difference of 1 shows that the import
    // saves the visit exactly once.
    const qint64 salvataggi = RigheVisitaRiscritte();
    test::Controllo<QToolButton>(*f, u"SB_ImportMerluzziFromAccess"_qs)->click();
    EXPECT_EQ(RigheVisitaRiscritte() - salvataggi, 1);
    EXPECT_EQ(lettore.aperti, QStringList{core::GetCartellaUtility() + u"Audiometria.mde"_qs});
    EXPECT_EQ(lettore.tabelle, QStringList{u"Audiometria"_qs});
    EXPECT_EQ(edit(u"MLE_MerluzziDx")->text(), u"2"_qs);
    EXPECT_EQ(edit(u"MLE_MerluzziSx")->text(), u"3"_qs);
    for (core::TML_Edit *e : {edit(u"MLE_MerluzziGen"), edit(u"MLE_MPBDx"), edit(u"MLE_MPBSx")})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    EXPECT_EQ(edit(u"MLE_ValoreRisultati")->text(), u"Classe Merluzzi: dx.: 2 sx.: 3"_qs);
    EXPECT_EQ(messaggi.Testi().value(0), u"Dati Merluzzi importati."_qs);

    messaggi.Pulisci();
    // The other button clears in a different way: the two MerluzziDx and MerluzziSx edits become
    // "0", while MerluzziGen is emptied.
    edit(u"MLE_MerluzziGen")->setText(u"5"_qs);
    test::Controllo<QToolButton>(*f, u"SB_ImportMPBFromAccess"_qs)->click();
    // The value is text and keeps its decimal comma.
    EXPECT_EQ(edit(u"MLE_MPBDx")->text(), u"12,5"_qs);
    EXPECT_EQ(edit(u"MLE_MPBSx")->text(), u"7"_qs);
    EXPECT_EQ(edit(u"MLE_MerluzziDx")->text(), u"0"_qs);
    EXPECT_EQ(edit(u"MLE_MerluzziSx")->text(), u"0"_qs);
    EXPECT_TRUE(edit(u"MLE_MerluzziGen")->text().isEmpty());
    EXPECT_EQ(edit(u"MLE_ValoreRisultati")->text(), u"MPB: dx.: 12,5 sx.: 7"_qs);
    EXPECT_EQ(messaggi.Testi().value(0), u"Dati MPB importati."_qs);
}

TEST_F(ImportazioneAccess, FailuresAreToldAndImportNothing)
{
    const QString prefisso = u"Errori occorsi durante l'importazione del dati dal programma Access:\r\n"_qs;
    const QVariantMap giusta = Riga(kNome, kNascita, kEsame, 2, 3, u"1"_qs, u"1"_qs);
    struct Caso {
        const char *caso;
        QList<QVariantMap> righe;
        bool rifiuta = false;
        bool senzaFile = false;
        bool senzaLettore = false;
        QString messaggio;
    };
    const QString file = core::GetCartellaUtility() + u"Audiometria.mde"_qs;
    // Two matching rows are treated like none, because neither can be preferred.
    const Caso casi[] = {
        {"no row", {}, false, false, false, u"ATTENZIONE!!! Audiometria non trovata : \r\n"_qs + kQuery},
        {"two rows", {giusta, giusta}, false, false, false, u"ATTENZIONE!!! Audiometria non trovata : \r\n"_qs + kQuery},
        {"another birth date", {Riga(kNome, kNascita.addDays(1), kEsame, 2, 3, {}, {})}, false, false, false,
         u"ATTENZIONE!!! Audiometria non trovata : \r\n"_qs + kQuery},
        {"missing file", {giusta}, false, true, false,
         u"Il file Audiometria.mde non è stato trovato nel percorso : \r\n"_qs + file},
        {"unreadable file", {giusta}, true, false, false, u"Errori durante la connessione ad Access: \r\nfile danneggiato"_qs},
        {"no reader", {giusta}, false, false, true,
         u"Errori durante la connessione ad Access: \r\nFunzione non disponibile su questa piattaforma: Microsoft Access."_qs},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.caso);
        lettore.righe = c.righe;
        lettore.rifiuta = c.rifiuta;
        if (c.senzaFile)
            QFile::remove(file);
        core::RegistraLettoreDatabaseStrumento(c.senzaLettore ? nullptr : &lettore);
        auto f = ApriAudiometria();
        messaggi.Pulisci();
        // A value typed beforehand; finding it unchanged after the click shows that a failure
        // imports nothing.
        test::Controllo<core::TML_Edit>(*f, u"MLE_MerluzziDx"_qs)->setText(u"7"_qs);
        test::Controllo<QToolButton>(*f, u"SB_ImportMerluzziFromAccess"_qs)->click();
        EXPECT_EQ(messaggi.Testi(), QStringList{prefisso + c.messaggio});
        EXPECT_EQ(test::Controllo<core::TML_Edit>(*f, u"MLE_MerluzziDx"_qs)->text(), u"7"_qs);
        // Puts back the file, and then the reader, so that the next case differs from the good
        // path only by its own fault.
        if (c.senzaFile)
            test::InstallazioneDiProva::ScriviFile(file, "mde");
        core::RegistraLettoreDatabaseStrumento(&lettore);
    }

    // A failed save is shown and nothing is read.
    lettore.righe = {giusta};
    // The loop has left names here, and the last check needs an empty list.
    lettore.aperti.clear();
    auto f = ApriAudiometria();
    // Refused only once the window is open, so the save made by the click is the one that fails.
    // The single message and the empty list show that saving comes before opening the file.
    SalvataggiRifiutati(true);
    messaggi.Pulisci();
    test::Controllo<QToolButton>(*f, u"SB_ImportMPBFromAccess"_qs)->click();
    EXPECT_EQ(messaggi.Testi(), QStringList{test::kSalvataggioRifiutato});
    EXPECT_TRUE(lettore.aperti.isEmpty());
    EXPECT_TRUE(test::Controllo<core::TML_Edit>(*f, u"MLE_MPBDx"_qs)->text().isEmpty());
}

} // namespace
