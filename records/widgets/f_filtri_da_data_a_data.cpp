/*
 * Builds three dialogs on a common period dialog and runs the routines that ask for a period
 * together with further choices. Each routine creates its dialog locally, sets captions and dates,
 * fills the combos and hands the outcome of the fill to esegui, which opens the window only if the
 * fill succeeded. The chosen codes are read from the combos after esegui returns, while the dialog
 * object still exists, and are written to the caller only on Confermato.
 */
#include "records/widgets/f_filtri_da_data_a_data.h"

#include "core/base/globali.h"
#include "core/filters/visibilitavisite.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionavoci.h"
#include "records/company/reparto.h"
#include "records/company/stabilimento.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/widgets/elenchirecord.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace vorkan::records {

using core::EsitoDialogo;

namespace {

// The parent owns the combo. It is created before its items are loaded, so the minimum of 20
// characters gives it a reasonable width whatever it later holds.
QComboBox *combo(QWidget *parent, const QString &nome)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(nome);
    c->setMinimumContentsLength(20);
    return c;
}

// The code of the combo's chosen item; 0 for the empty one.
int codiceScelto(const QComboBox *c) { return core::GetOggettoSelezionato(c).toInt(); }

// Shows the dialog once its combos are filled; a failed fill is shown and nothing opens.
EsitoDialogo esegui(core::TF_Filtro_Da_Data_A_Data &f, const core::Esito &riempimento, QDate &da, QDate &a)
{
    // The combos were filled before this call, often while its arguments were evaluated, so this
    // is the point where a dialog with incomplete choices is held back. The caller's dates are
    // untouched on this return and the next.
    if (!riempimento)
        return core::RiportaFallimento(riempimento);
    if (f.exec() != QDialog::Accepted)
        return EsitoDialogo::Annullato;
    da = f.DaData();
    a = f.AData();
    return EsitoDialogo::Confermato;
}

} // namespace

// The added controls live in the base dialog's P_Gestione panel, which exists because the base
// constructor runs first. The doctor combo is left empty here and is filled by
// ChiediPeriodoMedico.
TF_Filtro_Da_Data_A_Data_Con_Medico::TF_Filtro_Da_Data_A_Data_Con_Medico(QWidget *parent)
    : TF_Filtro_Da_Data_A_Data(parent)
{
    setObjectName(u"F_Filtro_Da_Data_A_Data_Con_Medico"_qs);
    setWindowTitle(u"Filtro"_qs);
    L_Dottore = core::CreaEtichetta(ui.P_Gestione, u"L_Dottore"_qs, u"Dottore"_qs);
    MLCB_Dottore = combo(ui.P_Gestione, u"MLCB_Dottore"_qs);
    MLChB_SoloEsamiDaFatturare = new core::TML_CheckBox(u"Solo visite / esami ancora da fatturare"_qs, ui.P_Gestione);
    MLChB_SoloEsamiDaFatturare->setObjectName(u"MLChB_SoloEsamiDaFatturare"_qs);
    AggiungiRiga(L_Dottore, MLCB_Dottore);
    // The check box carries its own caption, so the row gets no label.
    AggiungiRiga(nullptr, MLChB_SoloEsamiDaFatturare);
    resize(width(), 260);
}

TF_Filtro_Da_Data_A_Data_LavoratoriSensibili::TF_Filtro_Da_Data_A_Data_LavoratoriSensibili(QWidget *parent)
    : TF_Filtro_Da_Data_A_Data(parent)
{
    setObjectName(u"F_Filtro_Da_Data_A_Data_LavoratoriSensibili"_qs);
    setWindowTitle(u"Filtro stampa lavoratori sensibili"_qs);
    RG_Ordinamento = new core::TML_GroupBox(u"Ordinamento"_qs, ui.P_Gestione);
    RG_Ordinamento->setObjectName(u"RG_Ordinamento"_qs);
    // A button group is not a widget and places nothing: it handles exclusivity and ids, while the
    // layout below arranges the buttons. Parenting it to the box ties its lifetime to the box.
    BG_Ordinamento = new QButtonGroup(RG_Ordinamento);
    BG_Ordinamento->setObjectName(u"BG_Ordinamento"_qs);
    auto *colonne = new QHBoxLayout(RG_Ordinamento);
    int id = 0;
    // The position of a caption becomes the button's id: the first button is RB_Ordinamento0 with
    // id 0, the second RB_Ordinamento1 with id 1. Changing the order of the captions therefore
    // changes the meaning of the number that Ordinamento returns.
    for (const QString &voce : {u"Nome dipendente"_qs, u"Diagnosi Principale"_qs}) {
        auto *r = new core::TML_RadioButton(voce, RG_Ordinamento);
        r->setObjectName(u"RB_Ordinamento%1"_qs.arg(id));
        BG_Ordinamento->addButton(r, id++);
        colonne->addWidget(r);
    }
    // One choice is checked from the start, because checkedId returns -1 while no button is
    // checked.
    BG_Ordinamento->button(0)->setChecked(true);
    AggiungiRiga(nullptr, RG_Ordinamento);
    resize(width(), 270);
}

int TF_Filtro_Da_Data_A_Data_LavoratoriSensibili::Ordinamento() const
{
    return BG_Ordinamento->checkedId();
}

TF_Filtro_Da_Data_A_Data_Stabilimento::TF_Filtro_Da_Data_A_Data_Stabilimento(QWidget *parent)
    : TF_Filtro_Da_Data_A_Data(parent)
{
    setObjectName(u"F_Filtro_Da_Data_A_Data_Stabilimento"_qs);
    setWindowTitle(u"Filtro"_qs);
    // The company is already fixed by the codiceAzienda given to ChiediPeriodoStabilimento, so
    // only the site is asked for.
    MostraAzienda(false);
    L_Stabilimento = core::CreaEtichetta(ui.P_Gestione, u"L_Stabilimento"_qs, u"Stabilimento"_qs);
    MLCB_Stabilimento = combo(ui.P_Gestione, u"MLCB_Stabilimento"_qs);
    AggiungiRiga(L_Stabilimento, MLCB_Stabilimento);
}

EsitoDialogo ChiediPeriodoAzienda(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                  QDate &da, QDate &a, int &codiceAzienda)
{
    core::TF_Filtro_Da_Data_A_Data f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    const EsitoDialogo esito = esegui(f, RiempiComboAziendeUtente(f.ui.MLCB_Azienda, core::UtenteCorrente, false), da,
                                      a);
    if (esito == EsitoDialogo::Confermato)
        codiceAzienda = codiceScelto(f.ui.MLCB_Azienda);
    return esito;
}

EsitoDialogo ChiediPeriodoReparto(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                  QDate &da, QDate &a, int codiceAzienda, int &codiceReparto)
{
    core::TF_Filtro_Da_Data_A_Data f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    // The department takes over the base dialog's company combo. Only the label and the items
    // change, so the code read from MLCB_Azienda below is a department's and not a company's.
    f.ui.L_Azienda->setText(u"Reparto"_qs);
    TRL_Reparto reparti;
    const EsitoDialogo esito = esegui(f, PopolaCombo(reparti, f.ui.MLCB_Azienda, codiceAzienda, 0, 0), da, a);
    if (esito == EsitoDialogo::Confermato)
        codiceReparto = codiceScelto(f.ui.MLCB_Azienda);
    return esito;
}

EsitoDialogo ChiediPeriodoMedico(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                 QDate &da, QDate &a, int &codiceAzienda, QString &dottore, bool &soloDaFatturare)
{
    TF_Filtro_Da_Data_A_Data_Con_Medico f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    // This fill is kept in a variable because a second one may follow, and esegui takes a single
    // outcome for both.
    core::Esito riempimento = RiempiComboAziendeUtente(f.ui.MLCB_Azienda, core::UtenteCorrente, false);
    // A doctor user lists his own visits: the list holds his name alone.
    const core::VisibilitaVisite visibilita = core::VisibilitaUtenteCorrente();
    // Doctors are handled only if the companies were read, so the first failure is the one
    // reported. A single name added to the empty combo becomes its current item, so a doctor user
    // finds it already selected, with no empty item to choose instead.
    if (riempimento && !visibilita.Dottore().isEmpty())
        f.MLCB_Dottore->addItem(visibilita.Dottore());
    else if (riempimento)
        riempimento = CaricaComponenteDottori(f.MLCB_Dottore);
    const EsitoDialogo esito = esegui(f, riempimento, da, a);
    soloDaFatturare = esito == EsitoDialogo::Confermato && f.MLChB_SoloEsamiDaFatturare->isChecked();
    if (esito == EsitoDialogo::Confermato) {
        codiceAzienda = codiceScelto(f.ui.MLCB_Azienda);
        // The doctor is returned by name, so the visible text is read and not the item's data.
        dottore = f.MLCB_Dottore->currentText().trimmed();
    }
    return esito;
}

EsitoDialogo ChiediPeriodoLavoratoriSensibili(const QString &titolo, const QString &etichettaDa,
                                              const QString &etichettaA, QDate &da, QDate &a, int &codiceAzienda,
                                              int &ordinamento)
{
    TF_Filtro_Da_Data_A_Data_LavoratoriSensibili f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    const EsitoDialogo esito = esegui(f, RiempiComboAziendeUtente(f.ui.MLCB_Azienda, core::UtenteCorrente, false), da,
                                      a);
    if (esito == EsitoDialogo::Confermato) {
        codiceAzienda = codiceScelto(f.ui.MLCB_Azienda);
        // The ordering comes from the radio buttons and, like the company code, is left as the
        // caller had it unless the dialog is confirmed.
        ordinamento = f.Ordinamento();
    }
    return esito;
}

EsitoDialogo ChiediPeriodoStabilimento(const QString &titolo, const QString &etichettaDa, const QString &etichettaA,
                                       QDate &da, QDate &a, int codiceAzienda, int &codiceStabilimento)
{
    TF_Filtro_Da_Data_A_Data_Stabilimento f;
    f.Imposta(titolo, etichettaDa, etichettaA, da, a);
    TRL_Azi_Stabilimento stabilimenti;
    // The empty first entry lets the user confirm without choosing a site, which codiceScelto
    // turns into 0.
    const EsitoDialogo esito = esegui(f,
                                      PopolaCombo(stabilimenti, f.MLCB_Stabilimento, codiceAzienda,
                                                  PrimaVoceStabilimenti::Vuota, StabilimentiCompleti),
                                      da, a);
    if (esito == EsitoDialogo::Confermato)
        codiceStabilimento = codiceScelto(f.MLCB_Stabilimento);
    return esito;
}

} // namespace vorkan::records
