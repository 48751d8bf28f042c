#pragma once

// The main window started on an archive of three companies, with the record windows its
// commands open answered as the test sets them.

#include "main/f_main.h"
#include "shell/start/tests/ambienteavvio.h"

#include "core/documents/ufficio.h"
#include "core/documents/widgets/f_neweditorrtf.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_cambiamansione.h"
#include "forms/registry/f_dipendente.h"
#include "forms/registry/f_gestione_azienda.h"
#include "forms/registry/f_reparto.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/fr_documentidipendente.h"
#include "forms/visit/f_nuovavisita.h"
#include "forms/visit/f_visita.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/visita.h"
#include "records/exams/registrazione.h"
#include "services/grigliaaziende.h"
#include "services/grigliavisite.h"
#include "services/modellogriglia.h"
#include "tests/support/controlli.h"
#include "tests/support/dialoghimodali.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <gtest/gtest.h>

namespace vorkan::test {


inline const Utente kAdmin{u"admin"_qs, u"pw"_qs, core::tuAmministratore};
inline const Utente kDottore{u"dott"_qs, u"pw"_qs, core::tuDottore, true, 0, 365, u"Dr. Bianchi"_qs};
inline const Utente kSegretaria{u"segr"_qs, u"pw"_qs, core::tuSegretaria};

inline const QString kAnno = QString::number(QDate::currentDate().year());
inline const QString kAnnoScorso = QString::number(QDate::currentDate().year() - 1);

// Company 1 (Dr. Bianchi) with department 5 (Rossi and Verdi as welders, Neri a storeman,
// Gialli without history) and the empty department 6; company 2 taken to the portable copy;
// company 3 with nothing. Rossi has two medical visits, this year's signed by Dr. Bianchi and
// last year's by Dr. Verdi, and an unsigned audiometry of this year.
inline QStringList Dati()
{
    return {
        u"DELETE FROM TABELLE WHERE TABELLA IN ('ESAMI', 'STATO DEL DIPENDENTE', 'MANSIONI', 'SCADENZE')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30001, 'ESAMI', 1, 'VISITA MEDICA', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30002, 'ESAMI', 2, 'AUDIOMETRIA', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30011, 'SCADENZE', 1, 'ANNUALE', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30021, 'STATO DEL DIPENDENTE', 1, 'ATTIVO', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30022, 'STATO DEL DIPENDENTE', 2, 'LICENZIATO', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30031, 'MANSIONI', 1, 'SALDATORE', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30032, 'MANSIONI', 2, 'MAGAZZINIERE', 'S')"_qs,
        u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (30033, 'MANSIONI', 3, 'CARRELLISTA', 'S')"_qs,
        u"INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Dr. Bianchi', 'M')"_qs,
        u"INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Dr. Verdi', 'M')"_qs,
        u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, MED_LAV) VALUES (1, 'ALFA SRL', 'S', 'Dr. Bianchi')"_qs,
        u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA, OFFLINE) VALUES (2, 'BETA SRL', 'S', 'S')"_qs,
        u"INSERT INTO AZIENDE (COD_AZI, NOM_AZI, ATTIVA) VALUES (3, 'GAMMA SRL', 'S')"_qs,
        u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (5, 'Officina', 1)"_qs,
        u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (6, 'Vuoto', 1)"_qs,
        u"INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI) VALUES (7, 'Portatile', 2)"_qs,
        u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (1, 'ROSSI MARIO', 5, 1, 1)"_qs,
        u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (2, 'VERDI ANNA', 5, 1, 1)"_qs,
        u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (3, 'NERI LUCA', 5, 1, 2)"_qs,
        u"INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COD_REP, COD_AZI, STATO) VALUES (4, 'GIALLI EVA', 5, 1, 1)"_qs,
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2020-01-01', 2)"_qs,
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (1, 1, '2022-01-01', 1)"_qs,
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (2, 1, '2021-01-01', 1)"_qs,
        u"INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION) VALUES (3, 1, '2021-01-01', 2)"_qs,
        u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, FIRMA) VALUES (11, 1, 1, 1, '%1-01-10', 'Dr. Bianchi')"_qs
            .arg(kAnno),
        u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS, FIRMA) VALUES (12, 1, 1, 1, '%1-03-10', 'Dr. Verdi')"_qs
            .arg(kAnnoScorso),
        u"INSERT INTO VISITE (COD_VIS, COD_DIP, COD_AZI, COD_ESA, DAT_VIS) VALUES (13, 1, 1, 2, '%1-01-11')"_qs.arg(kAnno),
        u"UPDATE AZIENDE SET DAT_ULT_VIS = '%1-01-10' WHERE COD_AZI = 1"_qs.arg(kAnno),
        u"INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA) VALUES (1, 1, 'Sede', 'ASTI', 'AT')"_qs,
        // The windows' new records take their codes past the fixture's.
        u"SET GENERATOR GEN_AZIENDA TO 39"_qs,
        u"SET GENERATOR GEN_REPARTO TO 39"_qs,
        u"SET GENERATOR GEN_DIPENDENTE TO 39"_qs,
        u"SET GENERATOR GEN_VISITA TO 39"_qs,
    };
}

// The documents shown, recorded.
struct ConsegnaDiProva final : core::ConsegnaDocumenti {
    QStringList mostrati;
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        mostrati.append(percorso);
    }
    void StampaFileDocumento(const QString &) override { }
};

// The windows the commands open, the real ones, answered as the test sets them; the print
// dispatcher's print-option windows are noted and closed.
struct Finestre {
    bool conferma = true;
    // "AZIENDE 1", "VISITE 11 reparto 5 nuova", "TF_StampaIdoneita azienda 1 reparto 5
    // dipendente 1 visita 11" (a print-option window over the main window) ...
    QStringList aperte;
    std::function<void()> durante; // runs while a window is open
    // The job role the change-of-job-role dialog picks.
    QString mansione;

    void Registra() { m_risposte = QuandoModale([this](QWidget *w) { rispondi(w); }); }

private:
    // Each record window once: it is noted, then cancelled or confirmed the way a user
    // would, a new record given the name the list shows afterwards.
    void rispondi(QWidget *w)
    {
        if (w->property("risposto").toBool())
            return;
        w->setProperty("risposto", true);
        auto *dialogo = qobject_cast<QDialog *>(w);
        // The visit window is only looked at: closed unchanged, it writes nothing.
        if (auto *v = qobject_cast<forms::TF_Visita *>(w)) {
            nota(u"VISITE %1 reparto %2%3%4"_qs.arg(v->GetCodiceVisita())
                     .arg(v->GetCodiceReparto())
                     .arg(v->IsDocumenti() ? u" documenti"_qs : QString(),
                          v->IsVisitaAppenaCreata() ? u" nuova"_qs : QString()));
            v->reject();
            return;
        }
        if (auto *s = qobject_cast<core::TF_NewEditorRTF *>(w)) {
            EXPECT_NE(qobject_cast<main::TF_Main *>(s->parentWidget()), nullptr) << "not over the main window";
            nota(u"%1 azienda %2 reparto %3 dipendente %4 visita %5"_qs
                     .arg(QString::fromLatin1(s->metaObject()->className()).section(u"::"_qs, -1))
                     .arg(s->GetCodiceAzienda())
                     .arg(s->GetCodiceReparto())
                     .arg(s->GetCodiceDipendente())
                     .arg(s->GetCodiceVisita()));
            s->reject();
            return;
        }
        if (auto *n = qobject_cast<forms::TF_NuovaVisita *>(w)) {
            nota(u"TF_NuovaVisita"_qs);
            if (!conferma) {
                n->reject();
                return;
            }
            // A medical visit of today, of the first periodicity and visit type offered.
            auto *esame = test::Controllo<QComboBox>(*n, u"MLCB_Esame"_qs);
            auto *periodicita = test::Controllo<QComboBox>(*n, u"MLCB_Periodicita"_qs);
            auto *tipo = test::Controllo<QComboBox>(*n, u"MLCB_TipoVisita"_qs);
            auto *data = test::Controllo<core::TML_DTEdit>(*n, u"MLDTE_DataVis"_qs);
            test::ScegliTesto(esame, u"VISITA MEDICA"_qs);
            data->ImpostaData(QDate::currentDate());
            for (QComboBox *c : {periodicita, tipo})
                for (int i = 0; i < c->count() && c->currentData().toInt() <= 0; ++i)
                    c->setCurrentIndex(i);
            test::Controllo<QAbstractButton>(*n, u"PSB_Salva"_qs)->click();
            if (n->isVisible()) {
                ADD_FAILURE() << "new visit not confirmed: " << esame->currentText().toStdString() << " / "
                              << periodicita->currentText().toStdString() << " / " << tipo->currentText().toStdString()
                              << " / " << data->LeggiData().toString().toStdString();
                n->reject();
            }
            return;
        }
        if (auto *f = qobject_cast<forms::TF_Azienda *>(w)) {
            nota(u"AZIENDE "_qs + QString::number(f->CodiceAzienda()));
            if (conferma && f->CodiceAzienda() == 0) {
                test::Controllo<QLineEdit>(*f, u"MLE_Nome"_qs)->setText(u"NUOVA SRL"_qs);
                test::Controllo<core::TML_CheckBox>(*f, u"MLChB_Attiva"_qs)->setChecked(true);
            }
            if (conferma)
                test::Controllo<QAbstractButton>(*f, u"PSB_Salva"_qs)->click();
        } else if (auto *r = qobject_cast<forms::TF_Reparto *>(w)) {
            auto *codice = test::Controllo<QLineEdit>(*r, u"E_Codice"_qs);
            const bool nuovo = !codice->isVisibleTo(r);
            nota(u"REPARTI "_qs + (nuovo ? u"0"_qs : codice->text()));
            if (conferma && nuovo) {
                test::Controllo<QLineEdit>(*r, u"MLE_Nome"_qs)->setText(u"Nuovo"_qs);
                // The company's one site.
                auto *stabilimento = test::Controllo<QComboBox>(*r, u"MLCB_Stabilimento"_qs);
                stabilimento->setCurrentIndex(stabilimento->count() - 1);
            }
            if (conferma)
                test::Controllo<QAbstractButton>(*r, u"PSB_Conferma"_qs)->click();
        } else if (auto *d = qobject_cast<forms::TF_Dipendente *>(w)) {
            const bool nuovo = test::Controllo<QLineEdit>(*d, u"MLE_Cognome"_qs)->text().isEmpty();
            nota(u"DIPENDENTI "_qs + (nuovo ? u"0"_qs : test::Controllo<QLineEdit>(*d, u"E_Codice"_qs)->text())
                 + (test::Controllo<QTabWidget>(*d, u"PC_Dipendente"_qs)->currentWidget()->objectName() == u"TS_Documenti"_qs
                        ? u" documenti"_qs
                        : u""_qs));
            if (conferma && nuovo) {
                test::Controllo<QLineEdit>(*d, u"MLE_Cognome"_qs)->setText(u"ZETA"_qs);
                test::Controllo<QLineEdit>(*d, u"MLE_Nome"_qs)->setText(u"PIO"_qs);
                test::Controllo<QLineEdit>(*d, u"MLE_Nominativo"_qs)->setText(u"ZETA PIO"_qs);
                test::Controllo<core::TML_DTEdit>(*d, u"MLDTE_DatAss"_qs)->ImpostaData(QDate::currentDate());
                auto *sceltaMansione = test::Controllo<QComboBox>(*d, u"MLCB_Mansione"_qs);
                test::ScegliTesto(sceltaMansione, u"SALDATORE"_qs);
            }
            if (conferma)
                test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
        } else if (auto *m = qobject_cast<forms::TF_Cambia_Mansione *>(w)) {
            nota(u"TF_Cambia_Mansione"_qs);
            auto *nuova = test::Controllo<QComboBox>(*m, u"MLCB_NuovaMansione"_qs);
            test::ScegliTesto(nuova, mansione);
            test::Controllo<core::TML_DTEdit>(*m, u"MLDTE_DataCambio"_qs)->ImpostaData(QDate::currentDate());
            // The department has no protocol to take.
            test::Controllo<QCheckBox>(*m, u"ChB_CopiaVisite"_qs)->setChecked(false);
            if (conferma && nuova->currentIndex() >= 0)
                test::Controllo<QAbstractButton>(*m, u"PSB_Salva"_qs)->click();
        } else {
            return;
        }
        if (dialogo && dialogo->isVisible()) {
            EXPECT_FALSE(conferma) << w->objectName().toStdString() << " not confirmed";
            dialogo->reject();
        }
    }
    void nota(const QString &finestra)
    {
        aperte.append(finestra);
        if (durante)
            durante();
    }

    std::unique_ptr<QTimer> m_risposte;
};

// While the returned timer lives, each open-file dialog is answered once: its name filters
// ("Excel File (*.xls *.xlsx)") go to scegli, and the file it gives is typed into the name box,
// as a user would; an empty or missing file cancels the dialog.
[[nodiscard]] inline std::unique_ptr<QTimer> RispondiApriFile(std::function<QString(const QString &filtri)> scegli)
{
    return QuandoModale([scegli = std::move(scegli)](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (!d)
            return;
        // The dialog fills its model in the background, so the answer may take several tries.
        if (!d->property("fileRisposta").isValid())
            d->setProperty("fileRisposta", scegli(d->nameFilters().join(u";;"_qs)));
        const QString file = d->property("fileRisposta").toString();
        auto *nome = d->findChild<QLineEdit *>(u"fileNameEdit"_qs);
        if (file.isEmpty() || !QFileInfo::exists(file) || !nome) {
            EXPECT_NE(nome, nullptr) << "the open dialog has no name box";
            d->reject();
            return;
        }
        nome->setText(file);
        if (d->selectedFiles() == QStringList{file})
            static_cast<QDialog *>(d)->accept(); // QFileDialog hides its accept
    });
}

class Comandi : public ::testing::Test
{
protected:
    Comandi()
    {
        records::RegistraEliminazioneDipendentiReparto(&m_eliminazioneDipendenti);
        // The exam modules the visit window loads, as the program registers them.
        records::RegistraModuliEsami();
    }
    ~Comandi() override
    {
        Chiudi();
        records::RegistraEliminazioneDipendentiReparto(nullptr);
    }
    records::EliminazioneDipendentiRepartoRecord m_eliminazioneDipendenti;

    // The archive with the three users, the fixture rows and the settings UPDATE given.
    void Crea(const QString &impostazioni = {})
    {
        a.CreaArchivio(u"Studio.fdb"_qs, {kAdmin, kDottore, kSegretaria}, impostazioni);
        altra = a.Apri(u"Studio.fdb"_qs);
        for (const QString &sql : Dati())
            altra->Esegui(sql);
    }
    void Avvia(const Utente &utente, const QString &database = u"Studio"_qs)
    {
        Chiudi();
        finestre.Registra();
        finestra = std::make_unique<main::TF_Main>();
        AvviaCome(*finestra, utente.nome, database, utente.dottore);
        ASSERT_TRUE(shell::ProgrammaAvviato);
        finestra->show();
    }
    void Chiudi()
    {
        if (!finestra)
            return;
        a.Messaggi().ImpostaRisposta(core::mbSi);
        finestra->close();
        finestra.reset();
        AmbienteAvvio::Azzera();
        a.Messaggi().ImpostaRisposta(0);
    }
    // A button of the window, found by its name, clicked as the user would.
    void Clicca(const QString &nome) { test::Controllo<QPushButton>(*finestra, nome)->click(); }
    void Seleziona(QTableView *vista, int riga)
    {
        vista->selectionModel()->setCurrentIndex(vista->model()->index(riga, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    // The row showing the code in the column, -1 when none.
    int Riga(int livello, const QString &codice, int colonna = 0)
    {
        const services::TModelloGriglia &m = finestra->Modello(livello);
        for (int r = 0; r < m.rowCount(); ++r)
            if (m.Testo(r, colonna) == codice)
                return r;
        return -1;
    }
    // Down to the visits of Rossi: company 1, department 5, employee 1 (or those given). The
    // secretary stops at the employees.
    void VaiAlleVisite(int azienda = 1, int reparto = 5, int dipendente = 1)
    {
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_Dati"_qs),
                  Riga(1, QString::number(azienda), services::kColonnaCodiceAzienda));
        finestra->VaiAllaScheda(2);
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiReparti"_qs), Riga(2, QString::number(reparto)));
        finestra->VaiAllaScheda(3);
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiDipendenti"_qs),
                  Riga(3, QString::number(dipendente)));
        finestra->VaiAllaScheda(4);
        a.Messaggi().Pulisci();
    }
    void SelezionaVisita(int codice)
    {
        const int r = Riga(4, QString::number(codice), services::kColonnaCodiceVisita);
        ASSERT_GE(r, 0) << codice;
        Seleziona(test::Controllo<QTableView>(*finestra, u"ASG_DatiVisiteEsami"_qs), r);
    }
    qint64 Conta(const QString &sql) { return altra->Seleziona(sql).valore(0, 0).toInt64(); }

    AmbienteAvvio a;
    Finestre finestre;
    std::unique_ptr<core::Database> altra;
    std::unique_ptr<main::TF_Main> finestra;
};


} // namespace vorkan::test
