/*
 * Lets the user choose a vaccine and an obligation for a row, which may be one of two record
 * types. Both public functions run the same template: it shows the values of a loaded row, runs
 * the dialog and copies the choice back after confirmation. Nothing is written to the database
 * here.
 */
#include "forms/registry/f_gestionerepartovaccinazione.h"

#include "core/ui/ml_controlli.h"
#include "forms/registry/voci.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente_sottorecord.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

namespace {

// The entries sorted by text, the empty one first.
void riempi(QComboBox *combo, QList<core::VoceElenco> voci)
{
    // The list is a copy, so sorting leaves the caller's entries alone. An empty text compares
    // lower than any other and so comes first; ignoring case puts "alfa" before "Beta", and equal
    // texts keep their order.
    std::stable_sort(voci.begin(), voci.end(),
                     [](const auto &a, const auto &b) { return a.testo.compare(b.testo, Qt::CaseInsensitive) < 0; });
    RiempiCombo(combo, voci);
}

// Works with any record that has a state, COD_VAC and TIP_OBB. Only a row in the update state is
// shown beforehand, and a cancelled dialog leaves the row untouched.
template<class R> bool apri(R &riga, QWidget *parent)
{
    TF_GestioneRepartoVaccinazione dialogo(parent);
    if (riga.GetStato() == core::tstrUpdate)
        dialogo.Mostra(riga.GetCOD_VAC(), riga.GetTIP_OBB());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    riga.SetCOD_VAC(dialogo.Vaccino());
    riga.SetTIP_OBB(dialogo.Obbligo());
    return true;
}

} // namespace

// PSB_Salva is a second name for the base's I_Conferma, not another button.
TF_GestioneRepartoVaccinazione::TF_GestioneRepartoVaccinazione(QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , PSB_Salva(I_Conferma)
{
    setObjectName(u"F_GestioneRepartoVaccinazione"_qs);
    setWindowTitle(u"Reparto -> Vaccinazione"_qs);
    resize(380, 130);

    L_Vaccinazione = CreaEtichetta(this, u"L_Vaccinazione"_qs, u"Vaccinazione"_qs);
    MLCB_Vaccinazione = CreaElenco(this, u"MLCB_Vaccinazione"_qs, 220);
    L_Obbligatorieta = CreaEtichetta(this, u"L_Obbligatorieta"_qs, u"Obbligatorietà"_qs);
    MLCB_Obbligatorieta = CreaElenco(this, u"MLCB_Obbligatorieta"_qs);
    riempi(MLCB_Vaccinazione, VociVaccinazioni());
    riempi(MLCB_Obbligatorieta, VociObblighiVaccinali());

    auto *campi = new QFormLayout;
    campi->addRow(L_Vaccinazione, MLCB_Vaccinazione);
    campi->addRow(L_Obbligatorieta, MLCB_Obbligatorieta);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(Pulsanti());
    InstradaTasti({MLCB_Vaccinazione, MLCB_Obbligatorieta});
}

void TF_GestioneRepartoVaccinazione::Mostra(int vaccino, int obbligo)
{
    // Needs the lists filled by the constructor. A code that isn't among them gives index -1 and
    // so no selection, which Controlla then reports.
    MLCB_Vaccinazione->setCurrentIndex(MLCB_Vaccinazione->findData(vaccino));
    MLCB_Obbligatorieta->setCurrentIndex(MLCB_Obbligatorieta->findData(obbligo));
}

int TF_GestioneRepartoVaccinazione::Vaccino() const { return CodiceScelto(MLCB_Vaccinazione); }
int TF_GestioneRepartoVaccinazione::Obbligo() const { return CodiceScelto(MLCB_Obbligatorieta); }

QString TF_GestioneRepartoVaccinazione::Controlla() const
{
    QString errori;
    // The text test catches a list without a selection, the code test an item whose code is 0.
    // Both lists are checked in one pass, so two missing choices give two lines.
    if (MLCB_Vaccinazione->currentText().isEmpty() || Vaccino() == 0)
        errori += u"Vaccinazione non impostata.\r\n"_qs;
    if (MLCB_Obbligatorieta->currentText().isEmpty() || Obbligo() == 0)
        errori += u"Obbligatorietà non impostata.\r\n"_qs;
    return errori;
}

void TF_GestioneRepartoVaccinazione::I_ConfermaClick() { ConfermaSeValido(this, Controlla()); }

bool ApriVaccinazioneReparto(records::TR_Rep_Man_Vac &riga, QWidget *parent) { return apri(riga, parent); }

bool ApriVaccinazioneDipendente(records::TR_Dip_Vaccinazioni &riga, QWidget *parent) { return apri(riga, parent); }

} // namespace vorkan::forms
