/*
 * Tests the NIOSH lifting window: preselection from age and sex, the recommended limit and lifting
 * index with their colours, the refusal of incomplete input, and the bookmark list handed to the
 * print. Choices are made by clicking radio buttons, so the window's own handlers update the
 * factor fields before the calculation reads them. A recorder registered in place of the real
 * print catches the request. Numbers are typed and shown with a decimal comma, so the fixture sets
 * the Italian locale for each test.
 */
#include "core/files/cartelle.h"
#include "forms/registry/calcoloniosh.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_gestionedipendenteniosh.h"
#include "forms/registry/fr_protocollodipendente.h"
#include "forms/registry/stampaniosh.h"
#include "forms/registry/tests/dati_laboratorio.h"
#include "tests/admin/ambienteadmin.h"
#include "forms/registry/tests/dipendente_dati.h"
#include "records/employee_visit/dipendente.h"
#include "tests/support/personalizzazionidiprova.h"
#include "tests/support/segnalibriniosh.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace vorkan;
using namespace vorkan::forms;

namespace {

// The index bands go from lime through yellow, light red and red to violet. Yellow also marks an
// input that is still missing or unreadable, and white one that is set.
const QColor kLime(0, 255, 0), kGiallo(255, 255, 0), kRossoChiaro(255, 80, 80), kRosso(255, 0, 0),
    kViola(128, 0, 128), kBianco(255, 255, 255);

QColor Colore(const QLineEdit *e) { return e->palette().color(QPalette::Base); }

class Niosh : public test::ProvaLaboratorio
{
protected:
    // m_locale is initialised before this body runs, so it holds the earlier default, which the
    // destructor restores.
    Niosh() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~Niosh() override { QLocale::setDefault(m_locale); }

    static DatiNiosh Dati(int eta = 30, const QString &sesso = u"Maschile"_qs)
    {
        DatiNiosh d;
        d.codiceDipendente = 7;
        d.codiceAzienda = 1;
        d.eta = eta;
        d.sesso = sesso;
        d.nomeAzienda = u"Officine: Sarde"_qs;
        d.nomeDipendente = u"ROSSI MARIO"_qs;
        d.comuneNascita = u"CAGLIARI"_qs;
        d.provinciaNascita = u"CA"_qs;
        d.dataNascita = u"01/01/1980"_qs;
        d.mansione = u"SALDATORE"_qs;
        return d;
    }
    // Clicks instead of setting the check state, so that the window reacts as it does to a user.
    static void Scegli(QButtonGroup *g, int voce) { g->button(voce)->click(); }
    // Every factor 1 (height "75"), weight as given.
    static void Neutro(TF_GestioneDipendenteNiosh &f, const QString &peso)
    {
        Scegli(f.ARG_Altezza, 3);
        Scegli(f.ARG_DistanzaVerticale, 0);
        Scegli(f.ARG_DistanzaOrizzontale, 0);
        Scegli(f.ARG_DislocazioneAngolare, 0);
        Scegli(f.ARG_GiudizioPresa, 0);
        Scegli(f.ARG_FrequenzaContinuo, 0);
        Scegli(f.ARG_FrequenzaAtti, 0);
        // Setting the text by code does not leave the field, so the exit handler is called by hand
        // to have the weight read.
        f.E_PesoSollevato->setText(peso);
        f.E_PesoSollevatoExit();
    }

private:
    QLocale m_locale;
};

TEST_F(Niosh, AgeAndSexArePreselectedAsChoices)
{
    // Both ends of the middle band belong to it: 18 and 45 give choice 0, while 17, 46 and an age
    // of 0 give choice 2.
    const std::pair<int, int> eta[] = {{17, 2}, {18, 0}, {45, 0}, {46, 2}, {0, 2}};
    for (const auto &[anni, fascia] : eta) {
        TF_GestioneDipendenteNiosh f(Dati(anni), db());
        EXPECT_EQ(f.ARG_Eta->checkedId(), fascia) << anni;
    }
    // Case does not matter, and a text that is not female, such as X, counts as male. Only a
    // missing sex leaves the group without a choice (-1), with factor 0 and the field in yellow.
    const std::tuple<QString, int, QString> sesso[] = {
        {u"f"_qs, 1, u"15"_qs}, {u"M"_qs, 0, u"25"_qs}, {u"X"_qs, 0, u"25"_qs}, {QString(), -1, u"0"_qs}};
    for (const auto &[testo, scelta, cp] : sesso) {
        TF_GestioneDipendenteNiosh f(Dati(30, testo), db());
        EXPECT_EQ(f.ARG_Sesso->checkedId(), scelta) << testo.toStdString();
        EXPECT_EQ(f.E_EtaSesso->text(), cp);
        EXPECT_EQ(Colore(f.E_EtaSesso), scelta < 0 ? kGiallo : kBianco);
    }
    TF_GestioneDipendenteNiosh f(Dati(), db());
    EXPECT_EQ(f.windowTitle(), u"NIOSH (ROSSI MARIO)"_qs);
    EXPECT_EQ(Colore(f.E_AltezzaTerra), kGiallo);
    Scegli(f.ARG_Altezza, 0);
    EXPECT_EQ(f.E_AltezzaTerra->text(), u"0,77"_qs);
    EXPECT_EQ(Colore(f.E_AltezzaTerra), kBianco);
}

TEST_F(Niosh, TheChoicesGiveTheLimitAndTheIndexInTheirBand)
{
    struct Caso {
        const char *nome;
        std::function<void(TF_GestioneDipendenteNiosh &)> scelte;
        QString peso, plr, indice;
        QColor colore;
    };
    const auto nessuna = [](TF_GestioneDipendenteNiosh &) {};
    // The limit is the load constant, 25 for a man of 30, times all factors; the index is the
    // weight divided by the limit, so 20 / 25 = 0,80. The band is chosen from the unrounded index:
    // 21,225 / 25 = 0,849 is shown as 0,85 but stays lime. Each threshold (0,85, 1, 2, 3) belongs
    // to the higher band. A factor of 0 makes the limit 0, and the index is then given as 0,00 and
    // lime instead of being divided.
    const Caso casi[] = {
        {"all factors 1", nessuna, u"20"_qs, u"25,00"_qs, u"0,80"_qs, kLime},
        {"index 1", nessuna, u"25"_qs, u"25,00"_qs, u"1,00"_qs, kRossoChiaro},
        {"0.849 rounds up but stays lime", nessuna, u"21,225"_qs, u"25,00"_qs, u"0,85"_qs, kLime},
        {"0.85", nessuna, u"21,25"_qs, u"25,00"_qs, u"0,85"_qs, kGiallo},
        {"2", nessuna, u"50"_qs, u"25,00"_qs, u"2,00"_qs, kRosso},
        {"3", nessuna, u"75"_qs, u"25,00"_qs, u"3,00"_qs, kViola},
        {"height over 175", [](auto &f) { Scegli(f.ARG_Altezza, 7); }, u"20"_qs, u"0,00"_qs, u"0,00"_qs, kLime},
        {"2 to 8 hours at 12", [](auto &f) { Scegli(f.ARG_FrequenzaContinuo, 2), Scegli(f.ARG_FrequenzaAtti, 5); },
         u"20"_qs, u"0,00"_qs, u"0,00"_qs, kLime},
        {"a real lift",
         [](auto &f) {
             // 15 x 0,77 x 0,93 x 0,5 x 0,9 x 0,9 x 0,72 = 3,132, shown as 3,13; 5 / 3,132 =
             // 1,596, shown as 1,60 and placed between 1 and 2.
             Scegli(f.ARG_Sesso, 1);                 // 15
             Scegli(f.ARG_Altezza, 0);               // 0,77
             Scegli(f.ARG_DistanzaVerticale, 2);     // 0,93
             Scegli(f.ARG_DistanzaOrizzontale, 3);   // 0,5
             Scegli(f.ARG_DislocazioneAngolare, 1);  // 0,9
             Scegli(f.ARG_GiudizioPresa, 1);         // 0,9
             Scegli(f.ARG_FrequenzaContinuo, 1);     // with 4 a minute: 0,72
             Scegli(f.ARG_FrequenzaAtti, 2);
         },
         u"5"_qs, u"3,13"_qs, u"1,60"_qs, kRossoChiaro},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        TF_GestioneDipendenteNiosh f(Dati(), db());
        // The neutral choices come first and the case then replaces some of them; the other way
        // round they would wipe out the case.
        Neutro(f, c.peso);
        c.scelte(f);
        f.PSB_CalcolaClick();
        EXPECT_TRUE(messaggi.Testi().isEmpty());
        EXPECT_EQ(f.E_PesoLimiteRaccomandato->text(), c.plr);
        EXPECT_EQ(f.E_IndiceSollevamento->text(), c.indice);
        EXPECT_EQ(Colore(f.E_IndiceSollevamento), c.colore);
    }
}

TEST_F(Niosh, AnIncompleteChoiceStopsTheCalculation)
{
    // One round for each group of choices, plus a last one (g equal to NumeroGruppi) for the
    // weight field.
    for (int g = 0; g <= niosh::NumeroGruppi; ++g) {
        SCOPED_TRACE(g);
        messaggi.Pulisci();
        TF_GestioneDipendenteNiosh f(Dati(), db());
        Neutro(f, u"20"_qs);
        // A valid calculation first, so there are results that the refused one could overwrite.
        f.PSB_CalcolaClick();
        ASSERT_EQ(f.E_IndiceSollevamento->text(), u"0,80"_qs);
        if (g < niosh::NumeroGruppi) {
            QButtonGroup *gruppo = f.Gruppi[size_t(g)];
            // An exclusive group does not let its checked button be unchecked, so the rule is
            // lifted for a moment to get back to no choice.
            gruppo->setExclusive(false);
            gruppo->checkedButton()->setChecked(false);
            gruppo->setExclusive(true);
        } else {
            // A point is no decimal separator on an Italian system.
            f.E_PesoSollevato->setText(u"25.5"_qs);
            f.E_PesoSollevatoExit();
            EXPECT_EQ(Colore(f.E_PesoSollevato), kGiallo);
        }
        f.PSB_CalcolaClick();
        EXPECT_EQ(messaggi.Testi(), QStringList{u"Impostare tutte le voci previste"_qs});
        // A refused calculation leaves the earlier limit and index in place.
        EXPECT_EQ(f.E_PesoLimiteRaccomandato->text(), u"25,00"_qs);
        EXPECT_EQ(f.E_IndiceSollevamento->text(), u"0,80"_qs);
    }
}

// Records the window's request, as the template print would receive it.
class StampaNioshDiProva final : public StampaNioshDocumento
{
public:
    // Registers itself for its own lifetime. The destructor takes the pointer out again, so no
    // later print can reach a destroyed object.
    StampaNioshDiProva() { RegistraStampaNioshDocumento(this); }
    ~StampaNioshDiProva() override { RegistraStampaNioshDocumento(nullptr); }
    void Stampa(RichiestaNiosh &r) override
    {
        ++volte;
        // The request is copied because the window that filled it is closed before the test looks
        // at it.
        richiesta = r;
    }
    int volte = 0;
    RichiestaNiosh richiesta;
};

TEST_F(Niosh, ThePrintFillsEveryBookmarkWithTheCurrentJobRole)
{
    // The newer history row is the current one; the list's last row is the oldest.
    t.Esegui(u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9002, 'MANSIONI', 2, "
             u"'AUTISTA', 'S');\n"
             u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (7, 1, '01/01/2020', 2);"_qs);
    StampaNioshDiProva stampa;
    // Declared before the window, which receives a record from this list, so the list is destroyed
    // after it.
    records::TRL_Dipendente dipendenti(db());
    core::TFiltroDipendente filtro;
    filtro.SetCodice(7);
    ASSERT_TRUE(dipendenti.Carica(filtro, {}, true));
    TF_Dipendente finestra(*dipendenti.Elemento(0));
    ASSERT_TRUE(finestra.Carica());
    {
        // Runs while the NIOSH window is modal: it prints and then closes the window, since the
        // click below returns only after that.
        const auto timer = test::SuiModali({[](QWidget *w) {
            w->findChild<QPushButton *>(u"PSB_Stampa"_qs)->click();
            static_cast<QDialog *>(w)->reject();
        }});
        finestra.TS_PSS_Rischi->PSB_Niosh->click();
    }
    ASSERT_EQ(stampa.volte, 1);
    const RichiestaNiosh &r = stampa.richiesta;
    ASSERT_NE(r.dipendente, nullptr);
    EXPECT_EQ(r.dipendente->GetCOD_DIP(), 7);
    EXPECT_TRUE(r.file.isEmpty()) << "the user chooses where it goes";
    EXPECT_TRUE(r.apri);
    // Every bookmark of the template, once, in its order.
    QStringList nomi;
    // A hash has no order, so the names are also kept in a list for the comparison with the
    // template.
    QHash<QString, QString> valori;
    for (const QString &riga : r.segnalibri) {
        const qsizetype uguale = riga.indexOf(u'=');
        ASSERT_GT(uguale, 0) << riga.toStdString();
        nomi.append(riga.left(uguale));
        // Only the first equals sign separates name and value; later ones would belong to the
        // value.
        valori.insert(riga.left(uguale), riga.mid(uguale + 1));
    }
    EXPECT_EQ(nomi, test::SegnalibriNiosh());
    EXPECT_EQ(valori[u"mansioneDipendente"_qs], u"AUTISTA"_qs);
    EXPECT_EQ(valori[u"nomeAzienda"_qs], u"Officine: Sarde"_qs);
    EXPECT_EQ(valori[u"datiDipendente"_qs], u"ROSSI MARIO nato a CAGLIARI (CA) il 01/01/1980"_qs);
    EXPECT_EQ(valori[u"dataStampa"_qs], QDate::currentDate().toString(u"dd/MM/yyyy"_qs));
    EXPECT_EQ(valori[u"cpIndice"_qs], u"0"_qs) << "no sex recorded";
    EXPECT_EQ(valori[u"cpValore"_qs], u"età 15 - 18 anni"_qs) << "46 years old";
    EXPECT_EQ(valori[u"plr"_qs], QString()) << "no calculation yet";
    EXPECT_EQ(valori[u"is"_qs], QString());
}

TEST_F(Niosh, ThePrintListNamesTheChoices)
{
    TF_GestioneDipendenteNiosh f(Dati(30, u"F"_qs), db());
    Neutro(f, u"20"_qs);
    // Choice 6 is a rotation beyond 135 degrees with factor 0, which brings limit and index to
    // 0,00 whatever the weight.
    Scegli(f.ARG_DislocazioneAngolare, 6);
    f.PSB_CalcolaClick();
    // The lines are name=value. Here only their presence is checked; the print test above covers
    // their order.
    const QStringList righe = f.PreparaSegnalibri();
    for (const QString &attesa :
         {u"cpValore=Femmina età > 18 anni"_qs, u"cpIndice=15"_qs, u"faValore=inizio da terra 75 cm."_qs,
          u"fbValore=spostamento verticale 25 cm."_qs, u"fcValore=scostamento dal corpo totale 25 cm."_qs,
          u"fdValore=rotazione del carico > 135°"_qs, u"fdIndice=0"_qs, u"feValore=valutazione: Buono"_qs,
          u"ffValore=durata gesti: minore 1 ora; frequenza al minuto: 0,20"_qs, u"ps1=20"_qs, u"ps2=20"_qs,
          u"plr=0,00"_qs, u"is=0,00"_qs, u"mansioneDipendente=SALDATORE"_qs})
        EXPECT_TRUE(righe.contains(attesa)) << attesa.toStdString();
}

} // namespace
