/*
 * Builds the form for one dated history row of an employee and runs it in a modal dialog that
 * edits the row in place. Prepara fills the combos, RigaASchermo shows the row in them, and
 * SchermoARiga carries the values back once the user confirms; ApriStoricoDipendente drives that
 * order. The validity date belongs to the dialog and not to the frame, so it is moved separately.
 * Table-backed columns travel as integer codes through the combo helpers, the others as text or
 * dates. m_dipendente, taken from the shown row, ties the button that updates the visits to an
 * employee.
 */
#include "forms/registry/fr_dipendente_storico.h"

#include "core/base/codici.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/identity/ricerche.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaluoghi.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/campiform.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/dialogoconferma.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/company/mansionireparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/employee_visit/visita.h"
#include "services/storicodipendente.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <set>

namespace vorkan::forms {

using namespace records;
using core::TipoTabella;

namespace {

// Makes a widget owned by its Qt parent, so nothing here deletes it by hand, and names it so that
// findChild or a style sheet can reach it. W must have a constructor that can be called with just
// the parent.
template<class W> W *crea(QWidget *parent, const QString &nome)
{
    auto *w = new W(parent);
    w->setObjectName(nome);
    return w;
}

} // namespace

// The controls are created first, then wired, then laid out, because the later steps use the
// member pointers. The combos get their entries in Prepara, so a frame that has just been
// constructed is not yet ready to show a row.
TFR_Dipendente_Storico::TFR_Dipendente_Storico(QWidget *parent, core::Database *db)
    : QWidget(parent)
    , m_db(db)
{
    setObjectName(u"FR_Dipendente_Storico1"_qs);
    auto edit = [this](const QString &nome) { return crea<core::TML_Edit>(this, nome); };
    auto combo = [this](const QString &nome) { return crea<core::TML_ComboBox>(this, nome); };
    // Both document dates are set to admit a null date, since a row may have none. SchermoARiga
    // stores whatever the field gives back, without a check of its own.
    auto campoData = [this](const QString &nome) {
        auto *d = crea<core::TML_DTEdit>(this, nome);
        d->SetConDateNulle(true);
        return d;
    };
    MLCB_Mansione = combo(u"MLCB_Mansione"_qs);
    MLCB_MansioneSecondaria1 = combo(u"MLCB_MansioneSecondaria1"_qs);
    MLCB_MansioneSecondaria2 = combo(u"MLCB_MansioneSecondaria2"_qs);
    MLE_UltDesMan = edit(u"MLE_UltDesMan"_qs);
    MLE_UltDesMan2 = edit(u"MLE_UltDesMan2"_qs);
    MLE_ComRes = edit(u"MLE_ComRes"_qs);
    MLE_Indirizzo = edit(u"MLE_Indirizzo"_qs);
    MLE_Telefono = edit(u"MLE_Telefono"_qs);
    MLE_ProvRes = edit(u"MLE_ProvRes"_qs);
    MLE_CAPRes = edit(u"MLE_CAPRes"_qs);
    MLCB_TipDoc = combo(u"MLCB_TipDoc"_qs);
    MLE_NumDoc = edit(u"MLE_NumDoc"_qs);
    MLE_DocRilasciatoDa = edit(u"MLE_DocRilasciatoDa"_qs);
    MLDT_DocDataRilascio = campoData(u"MLDT_DocDataRilascio"_qs);
    MLDT_DocDataScadenza = campoData(u"MLDT_DocDataScadenza"_qs);
    MLCB_TipCont = combo(u"MLCB_TipCont"_qs);
    MLCB_DetTipCont = combo(u"MLCB_DetTipCont"_qs);
    MLCB_StaCiv = combo(u"MLCB_StaCiv"_qs);
    MLE_Email = edit(u"MLE_Email"_qs);
    MLE_NomeMedCur = edit(u"MLE_NomeMedCur"_qs);
    MLE_IndMedCur = edit(u"MLE_IndMedCur"_qs);
    MLE_ComMedCur = edit(u"MLE_ComMedCur"_qs);
    MLE_ProvMedCur = edit(u"MLE_ProvMedCur"_qs);
    MLE_TelMedCur = edit(u"MLE_TelMedCur"_qs);
    MLE_ComDom = edit(u"MLE_ComDom"_qs);
    MLE_IndDom = edit(u"MLE_IndDom"_qs);
    MLE_ProvDom = edit(u"MLE_ProvDom"_qs);
    MLE_CapDom = edit(u"MLE_CapDom"_qs);
    SB_ImpostaMansioneInVisiteEsami = core::CreaPulsanteRapido(this, u"SB_ImpostaMansioneInVisiteEsami"_qs,
                                                               u"Imposta"_qs);
    SB_ImpostaMansioneInVisiteEsami->setToolTip(
        u"Imposta questa mansione nelle visite / esami senza alcuna mansione impostata"_qs);
    connect(SB_ImpostaMansioneInVisiteEsami, &QToolButton::clicked, this,
            &TFR_Dipendente_Storico::SB_ImpostaMansioneInVisiteEsamiClick);
    // The boxes go in as town, province, postcode. All three are the same type, so the compiler
    // would not notice two of them swapped.
    connect(MLE_ComRes, &core::TML_Edit::Uscita, this, [this] { cittaUscita(MLE_ComRes, MLE_ProvRes, MLE_CAPRes); });
    connect(MLE_ComDom, &core::TML_Edit::Uscita, this, [this] { cittaUscita(MLE_ComDom, MLE_ProvDom, MLE_CapDom); });
    // The doctor's group has no postcode box, hence the nullptr, which cittaUscita tests before
    // using it.
    connect(MLE_ComMedCur, &core::TML_Edit::Uscita, this,
            [this] { cittaUscita(MLE_ComMedCur, MLE_ProvMedCur, nullptr); });

    // azione is a generic parameter, so a different lambda can be passed for each button. The
    // connection has the frame as its context object, so Qt drops it when the frame is destroyed.
    auto pulsante = [this](const QString &nome, const QString &testo, const QString &suggerimento, auto azione) {
        QToolButton *b = core::CreaPulsanteRapido(this, nome, testo);
        b->setToolTip(suggerimento);
        connect(b, &QToolButton::clicked, this, azione);
        return b;
    };
    const QString nuovaMansione = u"Inserisce nuova Mansione"_qs;
    const QString scegliMansione = u"Seleziona Mansione"_qs;
    // The explicit this-> is needed here and in the five lambdas that follow: the local strings
    // nuovaMansione and scegliMansione hide the methods of the same names, and without it the
    // lambda would try to call a QString.
    SB_AddMansione = pulsante(u"SB_AddMansione"_qs, u"+"_qs, nuovaMansione,
                              [this] { this->nuovaMansione(MLCB_Mansione); });
    SB_AddMansioneSec1 = pulsante(u"SB_AddMansioneSec1"_qs, u"+"_qs, nuovaMansione,
                                  [this] { this->nuovaMansione(MLCB_MansioneSecondaria1); });
    SB_AddMansioneSec2 = pulsante(u"SB_AddMansioneSec2"_qs, u"+"_qs, nuovaMansione,
                                  [this] { this->nuovaMansione(MLCB_MansioneSecondaria2); });
    SB_SelManPri = pulsante(u"SB_SelManPri"_qs, u"..."_qs, scegliMansione,
                            [this] { this->scegliMansione(MLCB_Mansione); });
    SB_SelManSec1 = pulsante(u"SB_SelManSec1"_qs, u"..."_qs, scegliMansione,
                             [this] { this->scegliMansione(MLCB_MansioneSecondaria1); });
    SB_SelManSec2 = pulsante(u"SB_SelManSec2"_qs, u"..."_qs, scegliMansione,
                             [this] { this->scegliMansione(MLCB_MansioneSecondaria2); });
    // Works on the same boxes that cittaUscita fills when the town is typed, so picking and typing
    // end in the same fields.
    SB_ComRes = pulsante(u"SB_ComRes"_qs, u"..."_qs, u"Selezione del Comune di residenza"_qs,
                         [this] { ScegliComune(MLE_ComRes, MLE_ProvRes, MLE_CAPRes); });
    SpeedButton1 = pulsante(u"SpeedButton1"_qs, u"..."_qs, u"Selezione del Comune di domicilio"_qs,
                            [this] { ScegliComune(MLE_ComDom, MLE_ProvDom, MLE_CapDom); });
    SB_ComMedCur = pulsante(u"SB_ComMedCur"_qs, u"..."_qs, u"Selezione del Comune del Medico curante"_qs,
                            [this] { ScegliComune(MLE_ComMedCur, MLE_ProvMedCur, nullptr); });
    SB_AddTipoDocumento = pulsante(u"SB_AddTipoDocumento"_qs, u"+"_qs, u"Inserisce nuova Tipologia documento"_qs,
                                   [this] { nuovaVoce(MLCB_TipDoc, int(TipoTabella::TipoDocumento)); });
    SB_AddContratto = pulsante(u"SB_AddContratto"_qs, u"+"_qs, u"Inserisce nuovo Contratto"_qs,
                               [this] { nuovaVoce(MLCB_TipCont, int(TipoTabella::TipoLavoro)); });
    SB_AddDettContratto = pulsante(u"SB_AddDettContratto"_qs, u"+"_qs, u"Inserisce nuova Dettaglio contratto"_qs,
                                   [this] { nuovaVoce(MLCB_DetTipCont, int(TipoTabella::DettaglioTipoLavoro)); });
    SB_AddStatoCivile = pulsante(u"SB_AddStatoCivile"_qs, u"+"_qs, u"Inserisce nuovo Stato civile"_qs,
                                 [this] { nuovaVoce(MLCB_StaCiv, int(TipoTabella::StatoCivile)); });
    // The family doctor is kept in the row as plain text and not as a code. The new entry's
    // description is therefore copied into the edit box, and its code is not needed. The doctor's
    // address, town and phone stay as they are.
    SB_AddMedCur = pulsante(u"SB_AddMedCur"_qs, u"+"_qs, u"Inserisce nuovo nome Dottore"_qs, [this] {
        if (const auto voce = NuovaVoceTabella(int(TipoTabella::MedicoCurante), m_db))
            MLE_NomeMedCur->setText(voce->descrizione);
    });
    // The pick starts from an empty name and not from the one on screen. The box is written only
    // on confirmation, so cancelling keeps the present text.
    SB_AltroMotivoVisita = pulsante(u"SB_AltroMotivoVisita"_qs, u"..."_qs, u"Seleziona Medico Curante"_qs, [this] {
        QString nome;
        if (core::SelezionaMedicoCurante(u"Medico curante"_qs, nome) == core::EsitoDialogo::Confermato)
            MLE_NomeMedCur->setText(nome);
    });
    // Buttons that add code-table entries only for those allowed to.
    for (QToolButton *b : {SB_AddMansione, SB_ImpostaMansioneInVisiteEsami, SB_AddTipoDocumento, SB_AddContratto,
                           SB_AddDettContratto, SB_AddStatoCivile, SB_AddMedCur})
        b->setVisible(core::IsModificaTabelleConsentita());
    // A field with its buttons on one line.
    auto conPulsanti = [this](QWidget *campo, const QList<QToolButton *> &pulsanti) {
        // A form row takes one field widget, so the control and its buttons are wrapped in a plain
        // container. Zero margins keep it in line with the rows that have no buttons, and the
        // stretch of 1 gives the spare width to the field.
        auto *riga = new QWidget(this);
        auto *h = new QHBoxLayout(riga);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(campo, 1);
        for (QToolButton *b : pulsanti)
            h->addWidget(b);
        return riga;
    };

    auto *layout = new QGridLayout(this);
    // Adds a titled box with one form row per pair at the given cell of the grid. It captures by
    // reference and uses the local layout, so it is valid only inside this constructor. Adding a
    // control to the form moves it under the group box, which then owns it.
    auto gruppo = [&](const QString &titolo, const QList<std::pair<QString, QWidget *>> &campi, int riga, int colonna) {
        auto *g = new core::TML_GroupBox(titolo, this);
        auto *f = new QFormLayout(g);
        for (const auto &[etichetta, campo] : campi)
            f->addRow(etichetta, campo);
        layout->addWidget(g, riga, colonna);
    };
    // The two closing numbers are row and column: the six groups fill three rows of two, from 0, 0
    // to 2, 1. An empty label leaves a control without a caption under the row above, as for the
    // second line of extra role text.
    gruppo(u"Mansione"_qs,
           {{u"Mansione principale"_qs, conPulsanti(MLCB_Mansione, {SB_AddMansione, SB_SelManPri})},
            {u"Mansione secondaria (1)"_qs, conPulsanti(MLCB_MansioneSecondaria1, {SB_AddMansioneSec1, SB_SelManSec1})},
            {u"Mansione secondaria (2)"_qs, conPulsanti(MLCB_MansioneSecondaria2, {SB_AddMansioneSec2, SB_SelManSec2})},
            {u"Mansione (ulteriori info)"_qs, MLE_UltDesMan},
            {QString(), MLE_UltDesMan2},
            {QString(), SB_ImpostaMansioneInVisiteEsami}},
           0, 0);
    gruppo(u"Residenza"_qs,
           {{u"Comune"_qs, conPulsanti(MLE_ComRes, {SB_ComRes})},
            {u"Indirizzo"_qs, MLE_Indirizzo},
            {u"Tel."_qs, MLE_Telefono},
            {u"Prov."_qs, MLE_ProvRes},
            {u"CAP"_qs, MLE_CAPRes}},
           0, 1);
    gruppo(u"Documento"_qs,
           {{u"Tipologia"_qs, conPulsanti(MLCB_TipDoc, {SB_AddTipoDocumento})},
            {u"Nr."_qs, MLE_NumDoc},
            {u"Rilasciato da"_qs, MLE_DocRilasciatoDa},
            {u"in data"_qs, MLDT_DocDataRilascio},
            {u"scade il"_qs, MLDT_DocDataScadenza}},
           1, 0);
    gruppo(u"Altri dati"_qs,
           {{u"Contratto"_qs, conPulsanti(MLCB_TipCont, {SB_AddContratto})},
            {u"Dett."_qs, conPulsanti(MLCB_DetTipCont, {SB_AddDettContratto})},
            {u"Stato civile"_qs, conPulsanti(MLCB_StaCiv, {SB_AddStatoCivile})},
            {u"Email"_qs, MLE_Email}},
           1, 1);
    gruppo(u"Medico Curante"_qs,
           {{u"Nomin."_qs, conPulsanti(MLE_NomeMedCur, {SB_AddMedCur, SB_AltroMotivoVisita})},
            {u"Indirizzo"_qs, MLE_IndMedCur},
            {u"Comune"_qs, conPulsanti(MLE_ComMedCur, {SB_ComMedCur})},
            {u"Prov."_qs, MLE_ProvMedCur},
            {u"Tel."_qs, MLE_TelMedCur}},
           2, 0);
    gruppo(u"Domicilio (se diverso dalla residenza)"_qs,
           {{u"Comune"_qs, conPulsanti(MLE_ComDom, {SpeedButton1})},
            {u"Indirizzo"_qs, MLE_IndDom},
            {u"Prov."_qs, MLE_ProvDom},
            {u"CAP"_qs, MLE_CapDom}},
           2, 1);
}

// Call this before RigaASchermo, which selects codes in the combos filled here. A department of 0
// or less skips the search below, marcati stays empty and the role combos are filled without
// marks.
void TFR_Dipendente_Storico::Prepara(int reparto)
{
    RiempiComboTabella(MLCB_TipDoc, int(TipoTabella::TipoDocumento), m_db);
    RiempiComboTabella(MLCB_TipCont, int(TipoTabella::TipoLavoro), m_db);
    RiempiComboTabella(MLCB_DetTipCont, int(TipoTabella::DettaglioTipoLavoro), m_db);
    RiempiComboTabella(MLCB_StaCiv, int(TipoTabella::StatoCivile), m_db);
    // The job roles with a programme in the department.
    QStringList marcati;
    if (reparto > 0) {
        TRL_Rep_Man_Prg_Srv_San righe(m_db);
        core::TFiltroReparto filtro;
        filtro.SetCodice(reparto);
        // A department can hold several rows for one role, and visti lets a code through once:
        // rows with codes 5, 7, 5 add two names to marcati, in the order loaded. The second member
        // of what insert returns is true just for a code not seen before.
        std::set<int> visti;
        // When the load fails, marcati stays empty and the role combos are still filled, just
        // without marks, so the form remains usable.
        if (righe.CaricaPerReparto(filtro, false))
            for (int i = 0; i < righe.Conta(); ++i)
                if (visti.insert(righe.Elemento(i)->GetCOD_MAN()).second)
                    marcati << righe.Elemento(i)->GetMansione()->GetDESCRIZ();
    }
    for (QComboBox *c : {static_cast<QComboBox *>(MLCB_Mansione), static_cast<QComboBox *>(MLCB_MansioneSecondaria1),
                         static_cast<QComboBox *>(MLCB_MansioneSecondaria2)})
        RiempiComboTabella(c, int(TipoTabella::Mansione), m_db, marcati);
}

// Mirrors SchermoARiga column by column. A column added to one must be added to the other, or an
// edit would either show it without saving it or overwrite it with an empty box.
void TFR_Dipendente_Storico::RigaASchermo(TR_Dip_Storico &r)
{
    SelezionaComboTabella(MLCB_Mansione, int(TipoTabella::Mansione), r.GetMANSION(), m_db);
    SelezionaComboTabella(MLCB_MansioneSecondaria1, int(TipoTabella::Mansione), r.GetMANSION1(), m_db);
    SelezionaComboTabella(MLCB_MansioneSecondaria2, int(TipoTabella::Mansione), r.GetMANSION2(), m_db);
    MLE_UltDesMan->setText(r.GetULT_DES_MAN());
    MLE_UltDesMan2->setText(r.GetULT_DES_MAN_2());
    MLE_ComRes->setText(r.GetCOM_DIP());
    MLE_Indirizzo->setText(r.GetIND_DIP());
    MLE_Telefono->setText(r.GetTELEFON());
    MLE_ProvRes->setText(r.GetPRO_DIP());
    MLE_CAPRes->setText(r.GetCAP_DIP());
    SelezionaComboTabella(MLCB_TipDoc, int(TipoTabella::TipoDocumento), r.GetTIP_DOC(), m_db);
    MLE_NumDoc->setText(r.GetNUM_DOC());
    MLE_DocRilasciatoDa->setText(r.GetDOC_RIL_DA());
    MLDT_DocDataRilascio->ImpostaData(r.GetDOC_DT_RIL());
    MLDT_DocDataScadenza->ImpostaData(r.GetDOC_DT_SCAD());
    SelezionaComboTabella(MLCB_TipCont, int(TipoTabella::TipoLavoro), r.GetTIP_LAV(), m_db);
    SelezionaComboTabella(MLCB_DetTipCont, int(TipoTabella::DettaglioTipoLavoro), r.GetDET_TIP_LAV(), m_db);
    SelezionaComboTabella(MLCB_StaCiv, int(TipoTabella::StatoCivile), r.GetSTA_CIV(), m_db);
    MLE_Email->setText(r.GetEMAIL());
    MLE_NomeMedCur->setText(r.GetMED_CUR());
    MLE_IndMedCur->setText(r.GetMED_VIA());
    MLE_ComMedCur->setText(r.GetMED_COM());
    MLE_ProvMedCur->setText(r.GetMED_PRV());
    MLE_TelMedCur->setText(r.GetMED_TEL());
    MLE_ComDom->setText(r.GetCOM_DOM());
    MLE_IndDom->setText(r.GetIND_DOM());
    MLE_ProvDom->setText(r.GetPRO_DOM());
    MLE_CapDom->setText(r.GetCAP_DOM());
    // The employee code has no box on the frame, so it is kept for
    // SB_ImpostaMansioneInVisiteEsamiClick. A row that has no employee yet leaves 0 here, and the
    // button then refuses to run.
    m_dipendente = r.GetCOD_DIP();
}

// Writes into the row object and does not store it; nothing is validated here. The dialog checks
// the main role in I_ConfermaClick before this runs, while the two secondary roles may come back
// as 0, meaning none chosen.
void TFR_Dipendente_Storico::SchermoARiga(TR_Dip_Storico &r) const
{
    r.SetMANSION(CodiceCombo(MLCB_Mansione));
    r.SetMANSION1(CodiceCombo(MLCB_MansioneSecondaria1));
    r.SetMANSION2(CodiceCombo(MLCB_MansioneSecondaria2));
    r.SetULT_DES_MAN(MLE_UltDesMan->text());
    r.SetULT_DES_MAN_2(MLE_UltDesMan2->text());
    r.SetCOM_DIP(MLE_ComRes->text());
    r.SetIND_DIP(MLE_Indirizzo->text());
    r.SetTELEFON(MLE_Telefono->text());
    r.SetPRO_DIP(MLE_ProvRes->text());
    r.SetCAP_DIP(MLE_CAPRes->text());
    r.SetTIP_DOC(CodiceCombo(MLCB_TipDoc));
    r.SetNUM_DOC(MLE_NumDoc->text());
    r.SetDOC_RIL_DA(MLE_DocRilasciatoDa->text());
    // LeggiData may give the null date, which clears the column when the user has emptied the
    // field.
    r.SetDOC_DT_RIL(MLDT_DocDataRilascio->LeggiData());
    r.SetDOC_DT_SCAD(MLDT_DocDataScadenza->LeggiData());
    r.SetTIP_LAV(CodiceCombo(MLCB_TipCont));
    r.SetDET_TIP_LAV(CodiceCombo(MLCB_DetTipCont));
    r.SetSTA_CIV(CodiceCombo(MLCB_StaCiv));
    r.SetEMAIL(MLE_Email->text());
    r.SetMED_CUR(MLE_NomeMedCur->text());
    r.SetMED_VIA(MLE_IndMedCur->text());
    r.SetMED_COM(MLE_ComMedCur->text());
    r.SetMED_PRV(MLE_ProvMedCur->text());
    r.SetMED_TEL(MLE_TelMedCur->text());
    r.SetCOM_DOM(MLE_ComDom->text());
    r.SetIND_DOM(MLE_IndDom->text());
    r.SetPRO_DOM(MLE_ProvDom->text());
    r.SetCAP_DOM(MLE_CapDom->text());
}

// With type "Impiegato" and detail "Part-time" chosen the result is "Impiegato - Part-time"; with
// the type alone it is "Impiegato", and with neither it is an empty string.
QString TFR_Dipendente_Storico::TestoContratto() const
{
    // The code decides and not the text: a combo without a chosen entry counts as empty whatever
    // currentText returns.
    QString testo = CodiceCombo(MLCB_TipCont) > 0 ? MLCB_TipCont->currentText() : QString();
    if (CodiceCombo(MLCB_DetTipCont) > 0)
        testo += u" - "_qs + MLCB_DetTipCont->currentText();
    return testo;
}

// The new entry belongs to a table shared by three combos, so all three have to be refilled for it
// to be selectable in each, not just in the one whose button was pressed. Cancelling the entry
// leaves them untouched.
void TFR_Dipendente_Storico::nuovaMansione(core::TML_ComboBox *combo)
{
    const auto voce = NuovaVoceTabella(int(TipoTabella::Mansione), m_db);
    if (!voce)
        return;
    const QList<core::TML_ComboBox *> combo3 = {MLCB_Mansione, MLCB_MansioneSecondaria1, MLCB_MansioneSecondaria2};
    // The choices are read before the loop because a refill replaces the entries, and the codes
    // could not be asked of the combos afterwards. scelte runs parallel to combo3, so the two
    // share an index.
    QList<int> scelte;
    for (core::TML_ComboBox *c : combo3)
        scelte << CodiceCombo(c);
    // Suppose the roles are 4, 9 and none, and the button of the second combo creates code 31: the
    // second combo gets 31, the first gets 4 back and the third gets 0.
    for (int i = 0; i < combo3.size(); ++i) {
        RiempiComboTabella(combo3[i], int(TipoTabella::Mansione), m_db);
        SelezionaComboTabella(combo3[i], int(TipoTabella::Mansione), combo3[i] == combo ? voce->codice : scelte[i],
                              m_db);
    }
}

// Unlike nuovaMansione this adds nothing to the table, so there is no refill: the picked text is
// looked for among the entries the combo already has.
void TFR_Dipendente_Storico::scegliMansione(core::TML_ComboBox *combo)
{
    // The text goes in as the starting value and comes out as the choice. On any result but
    // Confermato it is dropped and the combo keeps its entry.
    QString mansione = combo->currentText();
    if (core::SelezionaMansione(u"Seleziona la mansione"_qs, mansione) != core::EsitoDialogo::Confermato)
        return;
    // Selecting from code does not move the focus, so Uscita is emitted by hand to run whatever is
    // connected to leaving the combo. It is skipped when the text is not found, as nothing has
    // changed then.
    if (SelezionaTestoCombo(combo, mansione))
        emit combo->Uscita();
}

// tipo must be the table that Prepara used for this combo. With another one, the refill would
// replace its entries by those of a different table, and SchermoARiga would store a code from the
// wrong one.
void TFR_Dipendente_Storico::nuovaVoce(core::TML_ComboBox *combo, int tipo)
{
    const auto voce = NuovaVoceTabella(tipo, m_db);
    if (!voce)
        return;
    // The refill has to come before the selection, because the list loaded earlier does not
    // contain the entry just created.
    RiempiComboTabella(combo, tipo, m_db);
    SelezionaComboTabella(combo, tipo, voce->codice, m_db);
}

// Runs when the user leaves a town box. It completes empty fields and never replaces what was
// typed.
void TFR_Dipendente_Storico::cittaUscita(core::TML_Edit *comune, core::TML_Edit *provincia, core::TML_Edit *cap)
{
    // One filled box is enough to stop: with the postcode typed and the province empty, neither is
    // touched, so a typed value is not paired with one looked up. cap may be null and then does
    // not count.
    if (comune->text().isEmpty() || !provincia->text().isEmpty() || (cap && !cap->text().isEmpty()))
        return;
    // A name that finds no municipality gives trovato false, and the boxes stay empty for the user
    // to fill, with no message.
    const core::Luogo luogo = core::GetProvinciaCapComune(comune->text(), m_db);
    if (!luogo.trovato)
        return;
    provincia->setText(luogo.provincia);
    if (cap)
        cap->setText(luogo.cap);
}

// Passes on the role now chosen on screen, even if the row has not been saved. The update starts
// at the click and does not wait for the dialog to be confirmed; the cancel path of
// ApriStoricoDipendente does nothing to undo it.
void TFR_Dipendente_Storico::SB_ImpostaMansioneInVisiteEsamiClick()
{
    // Without an employee code there are no visits to address, so the service is not called. This
    // is the case of a row whose COD_DIP is still 0.
    if (m_dipendente == 0)
        return core::Informa(u"Codice dipendente non impostato."_qs);
    const core::Esito e = services::ImpostaMansioneInVisite(m_dipendente, CodiceCombo(MLCB_Mansione), m_db);
    if (!e.ok)
        return MostraErroreMemorizzazione(e.dettagli);
    core::Informa(u"Aggiornamento ultimato."_qs);
}

// The dialog.

TF_Gestione_Dipendente_Storico::TF_Gestione_Dipendente_Storico(QWidget *parent, core::Database *db)
    : DialogoConferma(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
{
    setObjectName(u"F_Gestione_Dipendente_Storico"_qs);
    setWindowTitle(u"Dipendente: dati storicizzabili"_qs);
    MLDTE_DtValidita = crea<core::TML_DTEdit>(this, u"MLDTE_DtValidita"_qs);
    // The field may be blank, so a new row can open without a date. I_ConfermaClick is what
    // refuses to close on a blank one.
    MLDTE_DtValidita->SetConDateNulle(true);
    Frame = new TFR_Dipendente_Storico(this, db);
    auto *v = new QVBoxLayout(this);
    auto *riga = new QFormLayout;
    riga->addRow(u"Valido dal"_qs, MLDTE_DtValidita);
    v->addLayout(riga);
    v->addWidget(Frame);
    v->addWidget(Pulsanti());
    // findChildren searches the whole tree but lists just the widgets that exist at this moment,
    // so this must stay last: a control created after it would not be passed to InstradaTasti.
    InstradaTasti(findChildren<QWidget *>());
}

// Both checks run before anything is shown, so a form lacking date and role gives one message of
// two lines. The dialog stays open until both are set, which is why ApriStoricoDipendente can read
// them back without testing them again.
void TF_Gestione_Dipendente_Storico::I_ConfermaClick()
{
    QString righe;
    if (core::IsDataZero(MLDTE_DtValidita->LeggiData()))
        righe += u"Data validità non impostata.\r\n"_qs;
    if (CodiceCombo(Frame->MLCB_Mansione) == 0)
        righe += u"Mansione non impostata.\r\n"_qs;
    if (!righe.isEmpty())
        return core::Informa(righe);
    accept();
}

// Changes the caller's row but does not save it; storing it is left to the caller. Returns false
// on cancel with the row's values as they were, since the screen is copied back after that test.
bool ApriStoricoDipendente(TR_Dip_Storico &riga, int mansionePrecedente, int, int, int reparto, QWidget *parent)
{
    core::Database *db = riga.GetDatabase();
    TF_Gestione_Dipendente_Storico dialogo(parent, db);
    // The combos must hold their entries before RigaASchermo selects codes in them.
    dialogo.Frame->Prepara(reparto);
    dialogo.MLDTE_DtValidita->ImpostaData(riga.GetDAT_STO());
    dialogo.Frame->RigaASchermo(riga);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // The dialog is a local object, so it outlives exec and its controls can still be read here.
    // The date is copied apart because SchermoARiga leaves DAT_STO alone.
    dialogo.Frame->SchermoARiga(riga);
    riga.SetDAT_STO(dialogo.MLDTE_DtValidita->LeggiData());
    // GetMANSION already returns the role just chosen, as SchermoARiga has run. For a new row with
    // previous role 12, choosing 15 raises the question and choosing 12 does not. Editing an
    // existing row, or one whose employee has no code yet, skips it too. The tests stand before
    // the message box so that the user is asked only when they hold.
    if (riga.GetCOD_DIP() > 0 && riga.GetStato() == core::tstrInsert && riga.GetMANSION() != mansionePrecedente
        && core::MostraMessaggio(u"E' cambiata la mansione del dipendente.\r\nVuoi storicizzare la modifica "
                                 u"nell'anmanesi lavorativa del dipendente?"_qs,
                                 {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
            == core::mbSi) {
        const core::Esito e = services::ScriviLavoroPrecedente(riga.GetCOD_DIP(), mansionePrecedente,
                                                               dialogo.Frame->TestoContratto(), db);
        // A failure here is reported but does not turn the result to false: the row was confirmed
        // and holds the new values, and the caller still has to save it.
        if (!e.ok)
            MostraErroreMemorizzazione(e.dettagli);
    }
    return true;
}

} // namespace vorkan::forms
