// The company documents on their templates, for company 7 "Officine Sarde Srl".

#include "core/documents/nomidocumenti.h"
#include "documents/composer/recordvisita.h"
#include "documents/output/templates/relazionesanitaria.h"
#include "documents/output/templates/stampeazienda.h"
#include "documents/output/templates/tests/modellidiprova.h"
#include "records/company/azienda.h"
#include "records/company/stampeopzioni_elenchi.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::documents;

namespace {

class StampeAzienda : public test::ArchivioModelli
{
protected:
    // Fills the chart's values for a company, checks result and error together, and returns the
    // entries as name=value strings. With attesoTrovata false it demands the opposite pair: a
    // false result and the not found message.
    QStringList Organigramma(int azienda, bool attesoTrovata = true)
    {
        core::ListaValori l;
        QString errore;
        EXPECT_EQ(PopolaSegnalibriOrganigramma(azienda, l, errore, db()), attesoTrovata);
        EXPECT_EQ(errore, attesoTrovata ? QString() : u"Azienda non trovata in archivio."_qs);
        return l.Righe();
    }
};

TEST_F(StampeAzienda, TheOrganisationChartListsTheEmployerTheDoctorAndTheActivePersonsByRole)
{
    t.Esegui(u"UPDATE AZIENDE SET NOM_RAP = 'Porcu Mario' WHERE COD_AZI = 7"_qs);
    const QStringList soloDatore = Organigramma(7);
    // Roles without a person give no entry at all, not an empty one, so a company with no persons
    // has just the employer and the doctor.
    ASSERT_EQ(soloDatore.size(), 2) << soloDatore.join(u'|').toStdString();
    // The employer's entry has two lines, company name and representative, parted by a carriage
    // return and line feed.
    EXPECT_EQ(soloDatore.at(0), u"datore_di_lavoro=Officine Sarde Srl\r\nPorcu Mario"_qs);
    EXPECT_TRUE(soloDatore.at(1).startsWith(u"medico_competente="_qs));
    // The doctor's name comes from the archive's own data, so the test asks only that something
    // follows the equals sign.
    EXPECT_GT(soloDatore.at(1).size(), QString(u"medico_competente="_qs).size());

    t.Esegui(uR"SQL(
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (7, 'PR', 'Atzori Lia', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (7, 'PR', 'Serra Ugo', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (7, 'PP', 'Melis Gino', 'S');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (7, 'SL', 'Vecchio Rls', 'N');
INSERT INTO AZ_PERSONE (COD_AZI, TIP_PRS, NOME, ATTIVO) VALUES (7, 'RU', 'Fonometrista', 'S');
)SQL"_qs);
    // Skips the employer and doctor entries already checked above.
    const QStringList righe = Organigramma(7).mid(2);
    // Five persons give two entries: the two PR persons share one, PP has its own, the SL person
    // is not active and RU has no entry in the chart.
    ASSERT_EQ(righe.size(), 2) << righe.join(u'|').toStdString();
    EXPECT_EQ(righe.at(0), u"responsabile_spp=Melis Gino"_qs);
    // The order of names within a role is not fixed, so both are accepted.
    EXPECT_TRUE(righe.at(1) == u"addetti_primo_soccorso=Atzori Lia, Serra Ugo"_qs
                || righe.at(1) == u"addetti_primo_soccorso=Serra Ugo, Atzori Lia"_qs)
        << righe.at(1).toStdString();

    EXPECT_TRUE(Organigramma(999, false).isEmpty());
}

TEST_F(StampeAzienda, TheOrganisationChartIsACompanyDocument)
{
    StampaOrganigramma(7, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per l'organigramma : "_qs));
    // The template is looked for before the user is asked where to save.
    EXPECT_TRUE(dialogo.richieste.isEmpty());

    Modello(u"lettera.docx"_qs, u"documento_organigramma"_qs);
    messaggi.Pulisci();
    // With the template now installed, the message can only concern company 0, which counts as no
    // choice.
    StampaOrganigramma(0, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Non è stata selezionata nessuna azienda."_qs});

    messaggi.Pulisci();
    // A cancelled dialog still records its request, so the fields proposed to the user can be
    // checked while nothing is written.
    dialogo.annulla = true;
    StampaOrganigramma(7, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    ASSERT_EQ(dialogo.richieste.size(), 1);
    const RichiestaSalvaDocumento &r = dialogo.richieste.front();
    EXPECT_EQ(r.tipoDocumento, 17);
    EXPECT_TRUE(r.documentoAzienda);
    EXPECT_FALSE(r.documentoDipendente);
    EXPECT_EQ(r.codiceAzienda, 7);
    EXPECT_EQ(r.codiceDipendente, 0);
    EXPECT_EQ(r.descrizione, u"ORGANIGRAMMA AZIENDALE"_qs);
    EXPECT_TRUE(FileUscita().isEmpty());

    dialogo.annulla = false;
    StampaOrganigramma(7, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    // The file takes the description proposed in the dialog, plus the Word extension in capitals.
    EXPECT_EQ(FileUscita(), QStringList{u"ORGANIGRAMMA AZIENDALE.DOCX"_qs});
    ASSERT_EQ(anteprima.anteprime.size(), 1);
    EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Azienda);
    EXPECT_EQ(anteprima.anteprime.front().codice, 7);

    // A company gone between the choice and the print: nothing is written.
    QFile::remove(dialogo.cartella + FileUscita().value(0));
    anteprima.anteprime.clear();
    StampaOrganigramma(999, db());
    // The print puts its own prefix before the error text returned by
    // PopolaSegnalibriOrganigramma.
    EXPECT_EQ(messaggi.Testi(),
              QStringList{u"Errori occorsi in creazione contenuto segnalibri : Azienda non trovata in archivio."_qs});
    EXPECT_TRUE(FileUscita().isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty());
}

// The chart writes only its names, each before the template's own text of its bookmark.
TEST_F(StampeAzienda, TheOrganisationChartWritesBeforeTheTemplatesBookmarkText)
{
    // The template is built here so that the text inside each bookmark is known: one bookmark gets
    // a value for company 7, the other does not.
    TDocumentoWord modello;
    modello.Nuovo();
    test::RigaConSegnalibro(modello, "medico_competente", "MODELLO", 900);
    test::RigaConSegnalibro(modello, "responsabile_spp", "NESSUNO", 901);
    // Saved under the name the print looks for in the templates folder.
    ASSERT_TRUE(modello.Salva(core::GetCartellaPrototipi() + u"documento_organigramma.docx"_qs).ok);
    StampaOrganigramma(7, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
    ASSERT_EQ(FileUscita().size(), 1);
    const QString testo = Testo(dialogo.cartella + FileUscita().front());
    // The pattern needs at least one character between the label and MODELLO: the name was
    // inserted and the bookmark's own text was kept after it.
    EXPECT_TRUE(testo.contains(QRegularExpression(u"medico_competente: .+MODELLO"_qs))) << testo.toStdString();
    // Company 7 has no safety manager: the template's text stays.
    EXPECT_TRUE(testo.contains(u"responsabile_spp: NESSUNO"_qs)) << testo.toStdString();
}

} // namespace

namespace {

// The report's steps, recorded: the options window answers the sites given.
class PassiDiProva final : public PassiRelazioneSanitaria
{
public:
    // Registration lasts as long as the object, so declaring a PassiDiProva switches the report
    // steps on for the rest of the scope. The tests first print without one to get the message
    // that the function is not available.
    PassiDiProva() { RegistraPassiRelazioneSanitaria(this); }
    // Clears the registration before the object goes, otherwise a later print would call through a
    // dangling pointer.
    ~PassiDiProva() override { RegistraPassiRelazioneSanitaria(nullptr); }
    QList<int> ApriOpzioni(int codiceAzienda) override
    {
        // Records the company asked for, then answers with the sites set by the test; an empty
        // list plays the part of a cancelled window.
        opzioni.append(codiceAzienda);
        return scelti;
    }
    // Keeps a copy of the data instead of producing a file, so the test can inspect it after the
    // print has returned.
    void Genera(const DatiRelazioneSanitaria &d) override { generate.append(d); }
    QList<int> scelti;
    QList<int> opzioni;
    QList<DatiRelazioneSanitaria> generate;
};

TEST_F(StampeAzienda, TheGridReportGetsTheStoredPeriodAndTheSites)
{
    auto azienda = CaricaAzienda(db(), 7);
    ASSERT_TRUE(azienda);
    QString destinazione;
    // The order of the checks shows here: with no steps registered throughout, the missing
    // template is reported first, then the null company, and the missing steps only when both are
    // in order.
    StampaRelazioneSanitariaGriglia(azienda.get(), destinazione);
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(
        messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per la Relazione Sanitaria : "_qs));
    Modello(u"lettera.docx"_qs, u"relazione_sanitaria"_qs);
    messaggi.Pulisci();
    StampaRelazioneSanitariaGriglia(nullptr, destinazione);
    EXPECT_EQ(messaggi.Testi(), QStringList{u"L'azienda non è stata trovata in archivio."_qs});
    messaggi.Pulisci();
    StampaRelazioneSanitariaGriglia(azienda.get(), destinazione);
    EXPECT_EQ(messaggi.Testi(), QStringList{core::MessaggioFunzioneNonDisponibile}) << "no report installed";

    PassiDiProva passi;
    messaggi.Pulisci();
    // Gives company 7 a second site beside site 2. The company was loaded before this insert and
    // the cases still expect site 3, so the print cannot rely on a site list taken at loading
    // time.
    t.Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA) VALUES (3, 7, 'Deposito', 'Oristano', 'OR', 'Via Cagliari 1')"_qs);
    // A year of -1 means no options row, while 0 means a row with dates but no year. No choice of
    // sites stands for all of them: an empty answer yields {3, 2} with tutti true. Choosing {2}
    // alone makes tutti false, and {2, 3} makes it true again because no site is left out.
    const struct {
        const char *caso;
        int anno;          // stored, -1 none stored
        QList<int> scelti; // by the options window
        QString nome;      // proposed
        QList<int> stabilimenti;
        bool tutti;
    } casi[] = {
        {"nothing stored, options cancelled", -1, {}, u"RELAZIONE SANITARIA"_qs, {3, 2}, true},
        {"a stored year, one site chosen", 2024, {2}, u"RELAZIONE SANITARIA ANNO 2024"_qs, {2}, false},
        {"stored dates only, both sites", 0, {2, 3}, u"RELAZIONE SANITARIA"_qs, {2, 3}, true},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        // Removes the row saved by the previous case, so that each one starts from the period it
        // declares.
        t.Esegui(u"DELETE FROM STAMPE_OPZIONI"_qs);
        if (c.anno >= 0) {
            records::TR_Stampe_Relazione_Opzioni o(db());
            o.SetAnnoRelazione(c.anno);
            o.SetDaDataRelazione(QDate(2024, 1, 1));
            o.SetADataRelazione(QDate(2024, 12, 31));
            ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
        }
        passi.scelti = c.scelti;
        passi.generate.clear();
        dialogo.richieste.clear();
        // The print hands back the chosen path through this variable, so the previous case's value
        // is cleared first.
        destinazione.clear();
        StampaRelazioneSanitariaGriglia(azienda.get(), destinazione);
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_EQ(dialogo.richieste.size(), 1);
        // The year enters the proposed name only when there is one: 2024 gives RELAZIONE SANITARIA
        // ANNO 2024, while 0 and -1 leave the plain name.
        EXPECT_EQ(dialogo.richieste.front().descrizione, c.nome);
        EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
        EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 45);
        ASSERT_EQ(passi.generate.size(), 1);
        const DatiRelazioneSanitaria &d = passi.generate.front();
        EXPECT_EQ(d.codiceAzienda, 7);
        // With nothing stored the report gets year 0 and null dates: max(-1, 0) is 0.
        EXPECT_EQ(d.anno, std::max(c.anno, 0));
        EXPECT_EQ(d.daData, c.anno >= 0 ? QDate(2024, 1, 1) : QDate());
        EXPECT_EQ(d.aData, c.anno >= 0 ? QDate(2024, 12, 31) : QDate());
        EXPECT_EQ(d.stabilimenti, c.stabilimenti);
        EXPECT_EQ(d.tuttiStabilimenti, c.tutti);
        EXPECT_EQ(d.destinazione, destinazione);
        EXPECT_TRUE(d.modello.endsWith(u"relazione_sanitaria.docx"_qs)) << d.modello.toStdString();
    }
    // This print hands its data to Genera and shows no preview itself.
    EXPECT_TRUE(anteprima.anteprime.isEmpty());

    // A cancelled dialog writes nothing.
    dialogo.annulla = true;
    // Emptied so that the check below proves the cancelled print did not reach Genera.
    passi.generate.clear();
    destinazione.clear();
    StampaRelazioneSanitariaGriglia(azienda.get(), destinazione);
    EXPECT_TRUE(passi.generate.isEmpty());
}

TEST_F(StampeAzienda, TheHealthReportFillsItsTemplateForTheSitesOfTheOptionsWindow)
{
    auto azienda = CaricaAzienda(db(), 7);
    ASSERT_TRUE(azienda);
    QString destinazione;
    // Neither steps nor template are present, and the missing steps are what is reported: the
    // reverse of the grid report, which names the template first.
    StampaRelazioneSanitaria(azienda.get(), true, destinazione, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{core::MessaggioFunzioneNonDisponibile}) << "no report installed";

    PassiDiProva passi;
    messaggi.Pulisci();
    StampaRelazioneSanitaria(azienda.get(), true, destinazione, db());
    ASSERT_EQ(messaggi.Testi().size(), 1);
    EXPECT_TRUE(
        messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per la Relazione Sanitaria : "_qs));
    Modello(u"relazione45.docx"_qs, u"relazione_sanitaria"_qs);
    messaggi.Pulisci();
    StampaRelazioneSanitaria(nullptr, true, destinazione, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"L'azienda non è stata trovata in archivio."_qs});

    // A cancelled dialog is silent and opens no options window.
    messaggi.Pulisci();
    dialogo.annulla = true;
    StampaRelazioneSanitaria(azienda.get(), true, destinazione, db());
    EXPECT_TRUE(messaggi.Testi().isEmpty());
    // The options window comes after the save dialog, so cancelling the dialog ends the print
    // before it.
    EXPECT_TRUE(passi.opzioni.isEmpty());
    dialogo.annulla = false;

    // No report period stored: the provider's error and no document.
    StampaRelazioneSanitaria(azienda.get(), true, destinazione, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Periodo relazione non impostato correttamente."_qs});
    EXPECT_TRUE(FileUscita().isEmpty());
    EXPECT_TRUE(anteprima.anteprime.isEmpty());

    records::TR_Stampe_Relazione_Opzioni o(db());
    // Year 0 with both dates is a valid period; the document then prints it as DAL 01/01/2024 AL
    // 31/12/2024.
    o.SetAnnoRelazione(0);
    o.SetDaDataRelazione(QDate(2024, 1, 1));
    o.SetADataRelazione(QDate(2024, 12, 31));
    ASSERT_TRUE(o.Salva()) << o.GetUltimoErrore().toStdString();
    t.Esegui(
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA) VALUES (3, 7, 'Deposito', 'Oristano', 'OR', 'Via Cagliari 1')"_qs);
    azienda = CaricaAzienda(db(), 7);
    const QString altra = uscita.path() + u"/scelta/relazione.docx"_qs;
    // The print is given a full path here, so its folder is made beforehand.
    QDir().mkpath(QFileInfo(altra).path());
    // An empty destination makes the print open the save dialog and return the path; a filled one
    // is used as it is, without a dialog. The depot's address must appear when site 3 is chosen
    // and be absent when the window is cancelled.
    const struct {
        const char *caso;
        QList<int> scelti; // by the options window
        bool conDeposito;  // the chosen site in the header
        QString destinazione;
        bool anteprima;
    } casi[] = {
        {"the options window cancelled", {}, false, {}, true},
        {"the depot chosen", {3}, true, {}, true},
        {"the caller's destination, no preview", {3}, true, altra, false},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        messaggi.Pulisci();
        dialogo.richieste.clear();
        anteprima.anteprime.clear();
        passi.opzioni.clear();
        passi.scelti = c.scelti;
        destinazione = c.destinazione;
        StampaRelazioneSanitaria(azienda.get(), c.anteprima, destinazione, db());
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        // The window opens once per print, even when the caller has already fixed the destination.
        EXPECT_EQ(passi.opzioni, QList<int>{7});
        EXPECT_TRUE(passi.generate.isEmpty()) << "the grid report's step is not used";
        if (c.destinazione.isEmpty()) {
            ASSERT_EQ(dialogo.richieste.size(), 1);
            EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 45);
            EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
            EXPECT_EQ(dialogo.richieste.front().codiceAzienda, 7);
            EXPECT_EQ(dialogo.richieste.front().descrizione, u"RELAZIONE SANITARIA"_qs);
            EXPECT_EQ(destinazione, dialogo.cartella + u"RELAZIONE SANITARIA.DOCX"_qs);
        } else {
            EXPECT_TRUE(dialogo.richieste.isEmpty());
            EXPECT_EQ(destinazione, altra);
        }
        const QString testo = Testo(destinazione);
        EXPECT_TRUE(testo.contains(u"Azienda: Officine Sarde Srl"_qs)) << testo.toStdString();
        EXPECT_TRUE(testo.contains(u"Periodo: DAL 01/01/2024 AL 31/12/2024"_qs)) << testo.toStdString();
        // Comparing with the flag checks both ways: the address is present when expected and
        // absent otherwise.
        EXPECT_EQ(testo.contains(u"Via Cagliari 1"_qs), c.conDeposito) << testo.toStdString();
        if (c.anteprima) {
            ASSERT_EQ(anteprima.anteprime.size(), 1);
            EXPECT_EQ(anteprima.anteprime.front().percorso, destinazione);
            EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Azienda);
            EXPECT_EQ(anteprima.anteprime.front().codice, 7);
        } else {
            EXPECT_TRUE(anteprima.anteprime.isEmpty());
        }
        // Leaves nothing for the next case to read by mistake, and lets the last check of the test
        // demand an empty output folder.
        QFile::remove(destinazione);
    }

    // Word only: with OpenOffice the refusal, before the options window.
    OpenOffice();
    Modello(u"relazione45.docx"_qs, u"relazione_sanitaria"_qs, u".odt"_qs);
    messaggi.Pulisci();
    passi.opzioni.clear();
    // The last case left the caller's path in this variable; an empty one restores the route
    // through the dialog.
    destinazione.clear();
    StampaRelazioneSanitaria(azienda.get(), true, destinazione, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampa relazione nuova non possibile con Open Office."_qs});
    EXPECT_TRUE(passi.opzioni.isEmpty());
    EXPECT_TRUE(FileUscita().isEmpty());
}

} // namespace

namespace {

TEST_F(StampeAzienda, TheCompanyLettersAndProtocolsAreCompanyDocumentsOnTheirTemplates)
{
    auto azienda = CaricaAzienda(db(), 7);
    ASSERT_TRUE(azienda);
    // Each case gives the template's name and the two wordings its messages use, compared to the
    // letter. They are not derivable from one another: type 50 has no article, and type 68 is
    // shortened in the refusal.
    const struct {
        int tipo;
        QString modello, nonTrovato, rifiuto;
        // Cases that leave this out use the plain letter; types 56 and 61 name a template with
        // their own bookmarks.
        QString dati = u"lettera.docx"_qs;
    } casi[] = {
        {6, u"incarico medico"_qs, u"l' Incarico Medico : "_qs, u"incarico medico"_qs},
        {56, u"protocollo sanitario rsm"_qs, u"il protocollo sanitario rsm : "_qs, u"protocollo sanitario rsm"_qs,
         u"protocollo56.docx"_qs},
        {61, u"protocollo_sanitario"_qs, u"il Protocollo : "_qs, u"protocollo sanitario"_qs, u"protocollo61.docx"_qs},
        {48, u"avviso_appuntamento_dottore"_qs, u"l' avviso appuntamento dottore : "_qs,
         u"avviso appuntamento dottore"_qs},
        {49, u"convocazione_in_studio"_qs, u"la convocazione in studio : "_qs, u"convocazione in studio"_qs},
        {50, u"cambio_medico"_qs, u"cambio medico : "_qs, u"cambio medico"_qs},
        {51, u"primo_appuntamento_nuova_azienda"_qs, u"l' primo appuntamento nuova azienda : "_qs,
         u"primo appuntamento nuova azienda"_qs},
        {52, u"avviso_appuntamento_infermiere"_qs, u"l' avviso appuntamento infermiere : "_qs,
         u"avviso appuntamento infermiere"_qs},
        {53, u"multiplaCMI"_qs, u"la comunicazione multipla : "_qs, u"comunicazione multipla"_qs},
        {68, u"comunicazione generica azienda"_qs, u"la comunicazione generica azienda : "_qs,
         u"com. generica azienda"_qs},
        {78, u"avviso dipendenti assenti a visita medica"_qs, u"l' avviso dipendenti assenti a visita medica : "_qs,
         u"avviso dipendenti assenti a visita medica"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.tipo);
        ASSERT_TRUE(IsModelloAzienda(c.tipo));
        messaggi.Pulisci();
        dialogo.richieste.clear();
        anteprima.anteprime.clear();
        // The previous case ended with OpenOffice selected, so the office is set again before the
        // Word part of this one.
        Office(1);
        // Each type has a template name of its own, so those installed by earlier cases do not
        // satisfy it.
        StampaModelloAzienda(c.tipo, azienda.get(), true, db());
        ASSERT_EQ(messaggi.Testi().size(), 1);
        EXPECT_TRUE(messaggi.Testi().front().startsWith(u"Non è stato trovato il prototipo per "_qs + c.nonTrovato));
        EXPECT_TRUE(dialogo.richieste.isEmpty());

        Modello(c.dati, c.modello);
        messaggi.Pulisci();
        StampaModelloAzienda(c.tipo, nullptr, true, db());
        // Type 56 words the missing company differently from the other types.
        EXPECT_EQ(messaggi.Testi(), QStringList{c.tipo == 56 ? u"Non è stata selezionata nessuna azienda."_qs
                                                             : u"L'azienda non è stata trovata in archivio."_qs});

        messaggi.Pulisci();
        StampaModelloAzienda(c.tipo, azienda.get(), true, db());
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_EQ(dialogo.richieste.size(), 1);
        EXPECT_EQ(dialogo.richieste.front().tipoDocumento, c.tipo);
        EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
        EXPECT_EQ(dialogo.richieste.front().codiceAzienda, 7);
        // Type 53 is the one case here that asks the dialog to disable the signature.
        EXPECT_EQ(dialogo.richieste.front().disabilitaFirma, c.tipo == 53);
        EXPECT_EQ(dialogo.richieste.front().descrizione,
                  core::GeneraNomeDocumento(c.tipo, 0, {}, {}, {}, {}, {}, false, false));
        // Without this, two empty names would pass the comparison above.
        EXPECT_FALSE(dialogo.richieste.front().descrizione.isEmpty());
        ASSERT_EQ(FileUscita().size(), 1);
        ASSERT_EQ(anteprima.anteprime.size(), 1);
        EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Azienda);
        EXPECT_EQ(anteprima.anteprime.front().codice, 7);
        // The output is removed so that the refusal below can be checked against an empty folder,
        // and the next case can expect exactly one file.
        QFile::remove(dialogo.cartella + FileUscita().value(0));

        OpenOffice();
        // With the .odt template present the print gets past the template check, and the message
        // left is the refusal of OpenOffice.
        Modello(c.dati, c.modello, u".odt"_qs);
        messaggi.Pulisci();
        anteprima.anteprime.clear();
        StampaModelloAzienda(c.tipo, azienda.get(), true, db());
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Stampa "_qs + c.rifiuto + u" non possibile con Open Office."_qs});
        EXPECT_TRUE(FileUscita().isEmpty());
        EXPECT_TRUE(anteprima.anteprime.isEmpty());
    }
    // Type 17 is the organisation chart, which has its own print, StampaOrganigramma, and must
    // stay out of this family.
    EXPECT_FALSE(IsModelloAzienda(17));
}

} // namespace

namespace {

TEST_F(StampeAzienda, TheInspectionReportIsThatOfTheInspectionOfTheDayAtItsSite)
{
    auto azienda = CaricaAzienda(db(), 7);
    ASSERT_TRUE(azienda);
    Modello(u"lettera.docx"_qs, u"sopralluogo"_qs);
    // The template exists but the day has no inspection yet: the print tells the user to enter one
    // first and does not open the save dialog.
    StampaSopralluogoAllaData(azienda.get(), QDate(2025, 5, 6), 2, true, db());
    EXPECT_EQ(messaggi.Testi(), QStringList{u"Sopralluogo non presente non trovata in archivio.\r\n"
                                            "E' necessario prima inserire il sopralluogo all'interno dell'azienda."_qs});
    EXPECT_TRUE(dialogo.richieste.isEmpty());

    // One inspection is tied to site 2 and one, on the next day, has site 0, meaning no particular
    // site.
    t.Esegui(uR"SQL(
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO, NOT_SOP) VALUES (7, '2025-05-06', 2, 'Officina', 'Ok');
INSERT INTO AZ_SOPRALLUOGHI (COD_AZI, DAT_SOP, COD_STA, LUOGO, NOT_SOP) VALUES (7, '2025-05-07', 0, 'Cortile', 'Ok')
)SQL"_qs);
    // The proposed name follows the site when there is one; with site 0 it takes the year of the
    // inspection, so 7 May 2025 gives SOPRALLUOGO ANNO 2025.
    const struct {
        QDate data;
        int stabilimento;
        QString nome;
    } casi[] = {
        {QDate(2025, 5, 6), 2, u"SOPRALLUOGO STAB PRIN"_qs},
        {QDate(2025, 5, 7), 0, u"SOPRALLUOGO ANNO 2025"_qs},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.data.toString().toStdString());
        messaggi.Pulisci();
        dialogo.richieste.clear();
        anteprima.anteprime.clear();
        StampaSopralluogoAllaData(azienda.get(), c.data, c.stabilimento, true, db());
        EXPECT_TRUE(messaggi.Testi().isEmpty()) << messaggi.Testi().join(u'\n').toStdString();
        ASSERT_EQ(dialogo.richieste.size(), 1);
        EXPECT_EQ(dialogo.richieste.front().tipoDocumento, 60);
        EXPECT_TRUE(dialogo.richieste.front().documentoAzienda);
        EXPECT_EQ(dialogo.richieste.front().descrizione, c.nome);
        ASSERT_EQ(anteprima.anteprime.size(), 1);
        EXPECT_EQ(anteprima.anteprime.front().proprietario, core::TipologiaUltimoFile::Azienda);
        // Empties the output folder, so each case is printed without the other's file in the way.
        for (const QString &f : FileUscita())
            QFile::remove(dialogo.cartella + f);
    }
}

} // namespace
