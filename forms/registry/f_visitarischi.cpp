/*
 * Edits one risk row of a visit, an employee or a department job role through a single modal
 * dialog. Each Apri function turns its row into a ValoriRischio and hands it to apri together with
 * a function that finds the default noise value. apri fills the lists, shows the values of a
 * stored row, runs the dialog and returns what was chosen. The row is written after confirmation,
 * so a cancel or a failed load leaves it as it was. Carica has to run before Mostra, because
 * Mostra selects entries in the lists that Carica fills.
 */
#include "forms/registry/f_visitarischi.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/voci.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/dipendente_sottorecord.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The noise default (DEF_VAL_RUM) of a department; nothing when it is not found.
std::optional<QString> rumoreReparto(int codiceReparto, core::Database *db)
{
    // Without a code the load would give every department.
    if (codiceReparto == 0)
        return std::nullopt;
    records::TRL_Reparto reparti(db);
    core::TFiltroReparto filtro;
    filtro.SetCodice(codiceReparto);
    // A failed load is told here and then becomes nothing, so the callers up the chain need no
    // message of their own and the value box keeps its text.
    if (!reparti.Carica(filtro, true)) {
        SegnalaErroreLettura(reparti.GetUltimoErrore());
        return std::nullopt;
    }
    return reparti.GetCorrente()->GetDEF_VAL_RUM();
}

// Goes from the employee to the department and leaves the noise value to rumoreReparto. An
// employee whose department code is 0 ends the search there, with nothing and no message.
std::optional<QString> rumoreDipendente(int codiceDipendente, core::Database *db)
{
    if (codiceDipendente == 0)
        return std::nullopt;
    records::TRL_Dipendente dipendenti(db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(codiceDipendente);
    if (!dipendenti.Carica(filtro, {}, true)) {
        SegnalaErroreLettura(dipendenti.GetUltimoErrore());
        return std::nullopt;
    }
    return rumoreReparto(dipendenti.GetCorrente()->GetCOD_REP(), db);
}

// Starts one step further back: the visit gives the employee, the employee the department, the
// department the value. For a visit of employee 7 in department 3 it makes three loads and returns
// DEF_VAL_RUM of department 3. A load that fails is told where it happens and ends the chain.
std::optional<QString> rumoreVisita(int codiceVisita, core::Database *db)
{
    if (codiceVisita == 0)
        return std::nullopt;
    records::TRL_Visita visite(db);
    core::TFiltroVisita filtro;
    filtro.SetCodice(codiceVisita);
    if (!visite.Carica(filtro, {}, false, true)) {
        SegnalaErroreLettura(visite.GetUltimoErrore());
        return std::nullopt;
    }
    return rumoreDipendente(visite.GetCorrente()->GetCOD_DIP(), db);
}

// Serves the three row types because they share these getter names. The two fitness flags keep
// their default of false here; ApriRischioVisita adds them, since it alone shows the boxes for
// them.
template<class R> ValoriRischio valoriDi(const R &riga)
{
    ValoriRischio v;
    v.rischio = riga.GetCOD_RIS();
    v.unitaRischio = riga.GetUMI_RIS();
    v.valore = riga.GetVAL_RIS();
    v.unitaTempo = riga.GetUMI_TEM();
    v.tempo = riga.GetVAL_TEM();
    v.note = riga.GetNOT_RIS();
    return v;
}

// The reverse of valoriDi, field by field: a field added to one has to be added to the other, or
// an edit of it is lost. The fitness flags are again left to ApriRischioVisita.
template<class R> void copiaIn(R &riga, const ValoriRischio &v)
{
    riga.SetCOD_RIS(v.rischio);
    riga.SetUMI_RIS(v.unitaRischio);
    riga.SetVAL_RIS(v.valore);
    riga.SetUMI_TEM(v.unitaTempo);
    riga.SetVAL_TEM(v.tempo);
    riga.SetNOT_RIS(v.note);
}

// The dialog on a row in the given state showing `valori` when loaded; the chosen values
// when it was confirmed.
std::optional<ValoriRischio> apri(core::TStatoRecord stato, const ValoriRischio &valori, bool conIdoneita,
                                  std::function<std::optional<QString>()> valoreRumore, QWidget *parent)
{
    TF_VisitaRischi dialogo(conIdoneita, std::move(valoreRumore), parent);
    if (!dialogo.Carica())
        return std::nullopt;
    // A row in another state, such as a new one, is not shown: the dialog then opens with the
    // constructor's defaults, that is empty text boxes and a time of 0.
    if (stato == core::tstrUpdate && !dialogo.Mostra(valori))
        return std::nullopt;
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    // The values are copied out while the dialog still exists; it is a local object and its
    // controls go with it on return.
    return dialogo.Valori();
}

} // namespace

// Builds and lays out the controls but fills no list; that is left to Carica, which can report a
// failure as a constructor cannot. The two names given to the base are those of the confirm and
// cancel buttons.
TF_VisitaRischi::TF_VisitaRischi(bool conIdoneita, std::function<std::optional<QString>()> valoreRumore,
                                 QWidget *parent)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , m_valoreRumore(std::move(valoreRumore))
{
    setObjectName(u"F_VisitaRischi"_qs);
    setWindowTitle(u"Rischi del dipendente"_qs);
    resize(520, 330);

    L_Rischio = CreaEtichetta(this, u"L_Rischio"_qs, u"Rischio"_qs);
    MLCB_Rischio = CreaElenco(this, u"MLCB_Rischio"_qs, 280);
    SB_AddRischio = CreaPulsanteNuovaVoce(this, u"SB_AddRischio"_qs, u"Inserisce nuovo Rischio"_qs);
    L_UnitaMisuraRischio = CreaEtichetta(this, u"L_UnitaMisuraRischio"_qs, u"Unità Misura Rischio"_qs);
    MLCB_UnitaMisuraRischio = CreaElenco(this, u"MLCB_UnitaMisuraRischio"_qs, 280);
    SB_AddUMR = CreaPulsanteNuovaVoce(this, u"SB_AddUMR"_qs, u"Inserisce nuova Unità misura rischio"_qs);
    L_ValoreRischio = CreaEtichetta(this, u"L_ValoreRischio"_qs, u"Valore Rischio"_qs);
    MLE_ValoreRischio = new core::TML_Edit(this);
    MLE_ValoreRischio->setObjectName(u"MLE_ValoreRischio"_qs);
    MLE_ValoreRischio->ImpostaLunghezzaMassima(10);
    SB_AddVR = CreaPulsanteNuovaVoce(this, u"SB_AddVR"_qs, u"Inserisce nuovo Valore Rischio"_qs);
    SpeedButton1 = core::CreaPulsanteRapido(this, u"SpeedButton1"_qs, u"..."_qs);
    SpeedButton1->setToolTip(u"Seleziona uno dei Valori Rischio di default"_qs);
    SB_DefValRumoreReparto = core::CreaPulsanteRapido(this, u"SB_DefValRumoreReparto"_qs, u"D"_qs);
    SB_DefValRumoreReparto->setToolTip(u"Valori di Default per Rischio Rumore definito in Reparto"_qs);
    L_UnitaMisuraTempo = CreaEtichetta(this, u"L_UnitaMisuraTempo"_qs, u"Unità Misura Tempo"_qs);
    MLCB_UnitaMisuraTempo = CreaElenco(this, u"MLCB_UnitaMisuraTempo"_qs, 280);
    SB_AddUMT = CreaPulsanteNuovaVoce(this, u"SB_AddUMT"_qs, u"Inserisce nuova Unità misura tempo"_qs);
    L_ValoreTempo = CreaEtichetta(this, u"L_ValoreTempo"_qs, u"Valore Tempo"_qs);
    MLE_ValoreTempo = new core::TML_Edit(this);
    MLE_ValoreTempo->setObjectName(u"MLE_ValoreTempo"_qs);
    MLE_ValoreTempo->setText(u"0"_qs);
    // The key filter keeps the time to a whole number, which Valori later converts to an int; the
    // box starts at 0 so that an untouched time is stored as 0.
    core::ApplicaFiltroTasti(MLE_ValoreTempo, core::FiltroTasti::NumeroIntero);
    L_Note = CreaEtichetta(this, u"L_Note"_qs, u"Note"_qs);
    MLM_Note = new core::TML_Memo(this);
    MLM_Note->setObjectName(u"MLM_Note"_qs);
    MLM_Note->setMinimumHeight(70);
    MLChB_IdoPrz = new core::TML_CheckBox(u"Idoneo parzialmente"_qs, this);
    MLChB_IdoPrz->setObjectName(u"MLChB_IdoPrz"_qs);
    MLChB_NonIdo = new core::TML_CheckBox(u"Non idoneo"_qs, this);
    MLChB_NonIdo->setObjectName(u"MLChB_NonIdo"_qs);

    auto *griglia = new QGridLayout;
    // Puts label, field and buttons in columns 0, 1 and 2 of one grid row. The buttons get a box
    // of their own that ends in a stretch, so one button or three stay next to the field.
    const auto riga = [griglia](int r, QLabel *l, QWidget *campo, const QList<QWidget *> &pulsanti) {
        griglia->addWidget(l, r, 0);
        griglia->addWidget(campo, r, 1);
        auto *destra = new QHBoxLayout;
        for (QWidget *p : pulsanti)
            destra->addWidget(p);
        destra->addStretch();
        griglia->addLayout(destra, r, 2);
    };
    riga(0, L_Rischio, MLCB_Rischio, {SB_AddRischio});
    riga(1, L_UnitaMisuraRischio, MLCB_UnitaMisuraRischio, {SB_AddUMR});
    riga(2, L_ValoreRischio, MLE_ValoreRischio, {SB_AddVR, SpeedButton1, SB_DefValRumoreReparto});
    riga(3, L_UnitaMisuraTempo, MLCB_UnitaMisuraTempo, {SB_AddUMT});
    riga(4, L_ValoreTempo, MLE_ValoreTempo, {});
    griglia->addWidget(L_Note, 5, 0, Qt::AlignTop);
    griglia->addWidget(MLM_Note, 5, 1, 1, 2);
    auto *idoneita = new QHBoxLayout;
    idoneita->addWidget(MLChB_IdoPrz);
    idoneita->addWidget(MLChB_NonIdo);
    idoneita->addStretch();
    griglia->addLayout(idoneita, 6, 1, 1, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());

    // Without the right to change the code tables, the three buttons that add an entry to a list
    // are hidden, and the user picks from the existing entries.
    const bool tabelle = core::IsModificaTabelleConsentita();
    SB_AddRischio->setVisible(tabelle);
    SB_AddUMR->setVisible(tabelle);
    SB_AddUMT->setVisible(tabelle);
    // Hidden until a noise risk is chosen; from then on aggiornaRumore decides.
    SB_DefValRumoreReparto->hide();
    MLChB_IdoPrz->setVisible(conIdoneita);
    MLChB_NonIdo->setVisible(conIdoneita);

    // Connected before the lists are filled, so a selection made by Carica or Mostra also updates
    // the "D" button, not just one made by the user.
    connect(MLCB_Rischio, &QComboBox::currentIndexChanged, this, &TF_VisitaRischi::aggiornaRumore);
    connect(SB_AddRischio, &QToolButton::clicked, this, &TF_VisitaRischi::SB_AddRischioClick);
    connect(SB_AddUMR, &QToolButton::clicked, this, &TF_VisitaRischi::SB_AddUMRClick);
    connect(SB_AddUMT, &QToolButton::clicked, this, &TF_VisitaRischi::SB_AddUMTClick);
    connect(SB_AddVR, &QToolButton::clicked, this, &TF_VisitaRischi::SB_AddVRClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_VisitaRischi::SpeedButton1Click);
    connect(SB_DefValRumoreReparto, &QToolButton::clicked, this, &TF_VisitaRischi::SB_DefValRumoreRepartoClick);
    InstradaTasti({MLCB_Rischio, MLCB_UnitaMisuraRischio, MLE_ValoreRischio, MLCB_UnitaMisuraTempo, MLE_ValoreTempo,
                   MLM_Note, MLChB_IdoPrz, MLChB_NonIdo});
}

// The && stops at the first list that cannot be read, so the later ones are not tried and one
// failure is told.
bool TF_VisitaRischi::Carica()
{
    core::TRL_RischioDipendente rischi;
    core::TRL_UnitaMisuraRischi unitaRischio;
    core::TRL_UnitaMisuraTempo unitaTempo;
    return RiempiVoci(MLCB_Rischio, rischi) && RiempiVoci(MLCB_UnitaMisuraRischio, unitaRischio)
        && RiempiVoci(MLCB_UnitaMisuraTempo, unitaTempo);
}

// Selects the three codes first and sets the plain boxes afterwards, so a failed selection returns
// before those are touched. apri then gives up without showing the dialog.
bool TF_VisitaRischi::Mostra(const ValoriRischio &valori)
{
    core::TRL_RischioDipendente rischi;
    core::TRL_UnitaMisuraRischi unitaRischio;
    core::TRL_UnitaMisuraTempo unitaTempo;
    if (!SelezionaVoce(MLCB_Rischio, rischi, valori.rischio)
        || !SelezionaVoce(MLCB_UnitaMisuraRischio, unitaRischio, valori.unitaRischio)
        || !SelezionaVoce(MLCB_UnitaMisuraTempo, unitaTempo, valori.unitaTempo))
        return false;
    MLE_ValoreRischio->setText(valori.valore);
    MLE_ValoreTempo->setText(QString::number(valori.tempo));
    MLM_Note->setPlainText(valori.note);
    // For a department or employee row both flags arrive false and the boxes are hidden, so Valori
    // reads back false for them.
    MLChB_IdoPrz->setChecked(valori.idoneoParzialmente);
    MLChB_NonIdo->setChecked(valori.nonIdoneo);
    return true;
}

ValoriRischio TF_VisitaRischi::Valori() const
{
    ValoriRischio v;
    v.rischio = CodiceScelto(MLCB_Rischio);
    v.unitaRischio = CodiceScelto(MLCB_UnitaMisuraRischio);
    v.valore = MLE_ValoreRischio->text();
    v.unitaTempo = CodiceScelto(MLCB_UnitaMisuraTempo);
    v.tempo = core::ConvertiStringaIntero(MLE_ValoreTempo->text());
    v.note = MLM_Note->toPlainText().trimmed();
    v.idoneoParzialmente = MLChB_IdoPrz->isChecked();
    v.nonIdoneo = MLChB_NonIdo->isChecked();
    return v;
}

// The risk is the one required field: index -1 means that nothing is selected. Units, value, time
// and note may stay empty.
QString TF_VisitaRischi::Controlla() const
{
    return MLCB_Rischio->currentIndex() < 0 ? u"Rischio non impostato.\r\n"_qs : QString();
}

void TF_VisitaRischi::I_ConfermaClick() { ConfermaSeValido(this, Controlla()); }

// Goes by the text of the entry and not by its code, so the button depends on how the risk is
// worded: "Rumore" and "Esposizione a rumore" both show it, "Polveri" hides it. With nothing
// selected it is hidden too.
void TF_VisitaRischi::aggiornaRumore()
{
    SB_DefValRumoreReparto->setVisible(MLCB_Rischio->currentIndex() >= 0
                                       && MLCB_Rischio->currentText().toUpper().contains(u"RUMORE"_qs));
}

void TF_VisitaRischi::SB_AddRischioClick()
{
    core::TRL_RischioDipendente rischi;
    AggiungiVoce(MLCB_Rischio, rischi);
}

void TF_VisitaRischi::SB_AddUMRClick()
{
    core::TRL_UnitaMisuraRischi unita;
    AggiungiVoce(MLCB_UnitaMisuraRischio, unita);
}

void TF_VisitaRischi::SB_AddUMTClick()
{
    core::TRL_UnitaMisuraTempo unita;
    AggiungiVoce(MLCB_UnitaMisuraTempo, unita);
}

// The value is free text and not a code, so the text of the new entry is copied into the box;
// there is no list to reload. When no entry comes back the box keeps its text.
void TF_VisitaRischi::SB_AddVRClick()
{
    if (const std::optional<core::VoceElenco> voce = NuovaVoce(int(core::TipoTabella::ValoreRischi)))
        MLE_ValoreRischio->setText(voce->testo);
}

void TF_VisitaRischi::SpeedButton1Click()
{
    // The current text goes in as the starting value and the choice comes back in the same
    // variable, which is copied to the box on confirmation only.
    QString testo = MLE_ValoreRischio->text();
    if (core::SelezionaValoreRischi(u"Valore rischio"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_ValoreRischio->setText(testo);
}

void TF_VisitaRischi::SB_DefValRumoreRepartoClick()
{
    // Calling an empty std::function would throw, so a dialog opened without a source ignores the
    // button.
    if (!m_valoreRumore)
        return;
    if (const std::optional<QString> valore = m_valoreRumore())
        MLE_ValoreRischio->setText(*valore);
}

bool ApriRischioVisita(records::TR_Vis_Rischio &riga, QWidget *parent)
{
    ValoriRischio valori = valoriDi(riga);
    valori.idoneoParzialmente = riga.GetIDO_PRZ();
    valori.nonIdoneo = riga.GetNON_IDO();
    // The function given to the dialog captures the visit code and the database by value. Its
    // lookup runs when "D" is pressed, so no department is read if the button is not used.
    const int visita = riga.GetCOD_VIS();
    core::Database *db = riga.GetDatabase();
    const auto scelti = apri(
        riga.GetStato(), valori, true, [visita, db] { return rumoreVisita(visita, db); }, parent);
    if (!scelti)
        return false;
    copiaIn(riga, *scelti);
    riga.SetIDO_PRZ(scelti->idoneoParzialmente);
    riga.SetNON_IDO(scelti->nonIdoneo);
    return true;
}

// The default noise text is already known to the caller, so the function returns it without a
// read. It is always a value, even when empty: "D" then clears the value box, where a lookup that
// finds nothing would leave it alone.
bool ApriRischioReparto(records::TR_Rep_Man_Ris &riga, const QString &valoreRumoreReparto, QWidget *parent)
{
    const auto scelti = apri(
        riga.GetStato(), valoriDi(riga), false,
        [valoreRumoreReparto] { return std::optional<QString>(valoreRumoreReparto); }, parent);
    if (!scelti)
        return false;
    copiaIn(riga, *scelti);
    return true;
}

// Works as ApriRischioVisita does but begins the lookup at the employee, and leaves out the
// fitness flags.
bool ApriRischioDipendente(records::TR_Dip_Ris &riga, QWidget *parent)
{
    const int dipendente = riga.GetCOD_DIP();
    core::Database *db = riga.GetDatabase();
    const auto scelti = apri(
        riga.GetStato(), valoriDi(riga), false, [dipendente, db] { return rumoreDipendente(dipendente, db); }, parent);
    if (!scelti)
        return false;
    copiaIn(riga, *scelti);
    return true;
}

} // namespace vorkan::forms
