/*
 * Gives tests of modal printing a database, an installation folder and a recorder for delivered
 * documents, so that what a print opened, previewed and wrote can be counted afterwards. SetUp
 * sets the root before it asks for the folder paths, and TearDown takes back the registered
 * recorder and the loaded settings. A test keeps the timer from RispondiScelta alive while it
 * starts a print, then reads anteprime, consegna.aperti and Pdf().
 */
#pragma once

// A practice for the quick-print tests: its folders, the company ACME and the employee ROSSI
// MARIO, the settings loaded and the document preview recorded.
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "documents/output/rapporti/tests/pdfdocumenti.h"
#include "forms/registry/f_selezionastampe.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/controlli.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/dialoghimodali.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QAbstractButton>
#include <QDir>
#include <QDirIterator>
#include <QPrintPreviewDialog>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

#include <gtest/gtest.h>

namespace vorkan::test {

// Keeps the paths in call order, repeats included, and drops format, kind and code. A direct print
// request leaves no trace here.
struct RegistratoreConsegna final : core::ConsegnaDocumenti {
    QStringList aperti;
    void AnteprimaDocumento(const QString &percorso, core::TipoFormatoDoc, core::TipologiaUltimoFile, qint64) override
    {
        aperti << percorso;
    }
    void StampaFileDocumento(const QString &) override { }
};

class ArchivioStampe : public ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        installazione.ImpostaRoot(installazione.Cartella());
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaPrototipi()));
        ASSERT_TRUE(QDir().mkpath(core::GetCartellaDocumenti()));
        t.Esegui(uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI) VALUES (1, 'ACME');
INSERT INTO DIPENDENTI (COD_DIP, COD_AZI, NOM_DIP, COGNOME, NOME, DAT_NAS)
  VALUES (501, 1, 'ROSSI MARIO', 'ROSSI', 'MARIO', '1980-01-01');
)SQL"_qs);
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
        ASSERT_TRUE(records::PersonalizzazioniCaricate());
        // The address of a fixture member is registered, so TearDown has to clear it before the
        // fixture is destroyed.
        core::RegistraConsegnaDocumenti(&consegna);
    }
    void TearDown() override
    {
        core::RegistraConsegnaDocumenti(nullptr);
        test::SvuotaPersonalizzazioni();
    }

    // While the timer lives: the chooser is confirmed with the prints spunta takes ticked (and
    // every row's signing with firma), and every preview is closed, counted in anteprime.
    [[nodiscard]] std::unique_ptr<QTimer> RispondiScelta(std::function<bool(int stampa)> spunta, bool firma)
    {
        using forms::TF_SelezionaStampe;
        // The callback captures this and must not outlive the fixture.
        return QuandoModale([this, spunta = std::move(spunta), firma](QWidget *w) {
            if (auto *d = qobject_cast<TF_SelezionaStampe *>(w)) {
                auto *griglia = test::Controllo<QTableWidget>(*d, u"ASG_Stampe"_qs);
                for (int r = 0; r < griglia->rowCount(); ++r) {
                    // spunta gets the print number stored in the description cell, not the row
                    // index. Rows are ticked but never cleared, so prints already ticked by the
                    // caller stay chosen.
                    if (spunta(griglia->item(r, TF_SelezionaStampe::ColDescrizione)->data(Qt::UserRole).toInt()))
                        griglia->item(r, TF_SelezionaStampe::ColSel)->setCheckState(Qt::Checked);
                    if (firma)
                        griglia->item(r, TF_SelezionaStampe::ColFirma)->setCheckState(Qt::Checked);
                }
                test::Controllo<QAbstractButton>(*d, u"PSB_Salva"_qs)->click();
            } else if (auto *a = qobject_cast<QPrintPreviewDialog *>(w)) {
                ++anteprime;
                // Rejecting lets the blocked preview call return, so the print can go on to the
                // next document.
                a->reject();
            }
        });
    }
    static QStringList Pdf() { return PdfDocumenti(); }

    InstallazioneDiProva installazione;
    RegistratoreConsegna consegna;
    int anteprime = 0;
};

} // namespace vorkan::test
