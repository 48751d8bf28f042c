/*
 * Shows and edits the main data of a company on one page: contacts, seat, legal representative,
 * doctors, health bodies and next visit dates. The constructor builds the controls, Prepara fills
 * the lists and adapts the page to the installation, RigaASchermo copies a record into the
 * controls and SchermoARiga copies them back; storing the record is left to the caller. Prepara
 * has to run before RigaASchermo, which selects stored codes in the lists and uses the database
 * kept by Prepara. The flag m_piuDottori switches the page between one free-text doctor and five
 * doctor slots, and the display, copying and check all follow it.
 */
#include "forms/registry/fr_aziendadati1.h"

#include "core/base/codici.h"
#include "core/base/globali.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricacomponente.h"
#include "core/files/impostazioni.h"
#include "core/identity/ricerche.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/f_tabelle.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaluoghi.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_ente_singolo.h"
#include "forms/registry/f_ricercacodiceateco.h"
#include "forms/registry/voci.h"
#include "records/company/azienda.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/settings/personalizzazioni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace vorkan::forms {

using records::TR_Azienda;

namespace {

// The members of one doctor slot of the company.
struct SlotDottore {
    // Pointers to member functions, called as (a.*slot.nome)() to read and
    // (a.*slot.impostaNome)(text) to write, so that one loop can serve fields whose names differ
    // just by a number.
    QString (TR_Azienda::*nome)() const;
    void (TR_Azienda::*impostaNome)(const QString &);
    int (TR_Azienda::*ruolo)() const;
    void (TR_Azienda::*impostaRuolo)(int);
    bool (TR_Azienda::*firma)() const;
    void (TR_Azienda::*impostaFirma)(bool);
};
// The position in this table is the index of the controls too: entry 0 belongs to MLCB_Dottori[0],
// MLCB_TipoOstrel[0] and ChB_FirmaDot[0]. Changing the order would move doctors between slots when
// a record is shown and saved. Entry 0 uses MED_LAV, the same field that the page with a single
// doctor edits as free text.
constexpr std::array<SlotDottore, 5> kSlotDottori{{
    {&TR_Azienda::GetMED_LAV, &TR_Azienda::SetMED_LAV, &TR_Azienda::GetTP_MDL1, &TR_Azienda::SetTP_MDL1,
     &TR_Azienda::GetFR_MDL1, &TR_Azienda::SetFR_MDL1},
    {&TR_Azienda::GetMED_LA2, &TR_Azienda::SetMED_LA2, &TR_Azienda::GetTP_MDL2, &TR_Azienda::SetTP_MDL2,
     &TR_Azienda::GetFR_MDL2, &TR_Azienda::SetFR_MDL2},
    {&TR_Azienda::GetMED_LA3, &TR_Azienda::SetMED_LA3, &TR_Azienda::GetTP_MDL3, &TR_Azienda::SetTP_MDL3,
     &TR_Azienda::GetFR_MDL3, &TR_Azienda::SetFR_MDL3},
    {&TR_Azienda::GetMED_LA4, &TR_Azienda::SetMED_LA4, &TR_Azienda::GetTP_MDL4, &TR_Azienda::SetTP_MDL4,
     &TR_Azienda::GetFR_MDL4, &TR_Azienda::SetFR_MDL4},
    {&TR_Azienda::GetMED_LA5, &TR_Azienda::SetMED_LA5, &TR_Azienda::GetTP_MDL5, &TR_Azienda::SetTP_MDL5,
     &TR_Azienda::GetFR_MDL5, &TR_Azienda::SetFR_MDL5},
}};

// Takes the index that CercaOggettoCombo gives for the code; an index of -1 leaves the combo with
// nothing selected.
void selezionaCodice(QComboBox *combo, int codice) { combo->setCurrentIndex(core::CercaOggettoCombo(combo, codice)); }

// Gives each entry its position as its code, and that code is what the record stores. With an
// empty text, "M.Coordinatore" and "M.Comp.Coordinato" the codes are 0, 1 and 2. New entries
// therefore belong at the end: one put in the middle would change the meaning of the codes already
// stored.
void aggiungiVoci(QComboBox *combo, const QStringList &voci)
{
    for (int i = 0; i < voci.size(); ++i)
        combo->addItem(voci.at(i), i);
}

core::TML_ComboBox *creaCombo(QWidget *parent, const QString &nome)
{
    auto *combo = new core::TML_ComboBox(parent);
    combo->setObjectName(nome);
    return combo;
}

core::TML_CheckBox *creaCasella(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *casella = new core::TML_CheckBox(testo, parent);
    casella->setObjectName(nome);
    return casella;
}

} // namespace

// Creates the controls first and places them afterwards, so a control can be moved in the layout
// without touching its creation. The lists read from the database stay empty here; the two with
// fixed entries, the doctor's role and the place where the records are kept, are filled at once.
TFR_AziendaDati1::TFR_AziendaDati1(bool piuDottori, QWidget *parent)
    : QWidget(parent)
    , m_piuDottori(piuDottori)
{
    setObjectName(u"TS_Dati1"_qs);
    QWidget *s = this;
    MLE_Telefono = CreaCampo(s, u"MLE_Telefono"_qs, 16, true);
    MLE_Fax = CreaCampo(s, u"MLE_Fax"_qs, 16, true);
    MLE_Email = CreaCampo(s, u"MLE_Email"_qs, 100);
    MLE_CodDestinatario = CreaCampo(s, u"MLE_CodDestinatario"_qs, 7, true);
    MLE_PEC = CreaCampo(s, u"MLE_PEC"_qs, 50);
    MLE_PartitaIVA = CreaCampo(s, u"MLE_PartitaIVA"_qs, 16, true);
    MLE_Attivita = CreaCampo(s, u"MLE_Attivita"_qs, 255);
    MLE_CodFis = CreaCampo(s, u"MLE_CodFis"_qs, 16, true);
    MLE_CodAteco = CreaCampo(s, u"MLE_CodAteco"_qs, 8, true);
    MLE_DesAteco = CreaCampo(s, u"MLE_DesAteco"_qs, 255, true);
    MLE_SedeIndirizzo = CreaCampo(s, u"MLE_SedeIndirizzo"_qs, 40);
    MLE_SedeComune = CreaCampo(s, u"MLE_SedeComune"_qs, 60, true);
    MLE_SedeProvincia = CreaCampo(s, u"MLE_SedeProvincia"_qs, 2, true);
    MLE_SedeCAP = CreaCampo(s, u"MLE_SedeCAP"_qs, 5, true);
    MLE_ResponsabileNome = CreaCampo(s, u"MLE_ResponsabileNome"_qs, 30);
    MLE_ResponsabileComNas = CreaCampo(s, u"MLE_ResponsabileComNas"_qs, 60, true);
    MLDTE_ResponsabileDatNas = CreaCampoData(s, u"MLDTE_ResponsabileDatNas"_qs);
    MLE_ResponsabileIndirizzo = CreaCampo(s, u"MLE_ResponsabileIndirizzo"_qs, 100);
    MLE_ResponsabileTel = CreaCampo(s, u"MLE_ResponsabileTel"_qs, 16, true);
    MLE_ResponsabileCellulare = CreaCampo(s, u"MLE_ResponsabileCellulare"_qs, 16, true);
    MLE_ResponsabileEmail = CreaCampo(s, u"MLE_ResponsabileEmail"_qs, 50);
    MLCB_LavoroMinorile = creaCombo(s, u"MLCB_LavoroMinorile"_qs);
    MLE_OrarioLavoro = CreaCampo(s, u"MLE_OrarioLavoro"_qs, 50);
    MLE_MedicoLavoro = CreaCampo(s, u"MLE_MedicoLavoro"_qs, 70);
    for (size_t i = 0; i < 5; ++i) {
        // The first doctor combo has no number in its object name, while the role combos and
        // signature boxes count from 1. For i = 0 the names are MLCB_Dottori and MLCB_TipoOstrel1,
        // for i = 1 MLCB_Dottori2 and MLCB_TipoOstrel2.
        const QString n = i == 0 ? QString() : QString::number(i + 1);
        MLCB_Dottori[i] = creaCombo(s, u"MLCB_Dottori"_qs + n);
        MLCB_TipoOstrel[i] = creaCombo(s, u"MLCB_TipoOstrel"_qs + QString::number(i + 1));
        aggiungiVoci(MLCB_TipoOstrel[i], {QString(), u"M.Coordinatore"_qs, u"M.Comp.Coordinato"_qs});
        ChB_FirmaDot[i] = creaCasella(s, u"ChB_FirmaDot"_qs + QString::number(i + 1), QString());
        // Reacts to a box being ticked and ignores one being cleared. firmaCambiata clears the
        // other boxes, and each of those changes comes back here; without the test they would
        // start the clearing again and take away the new tick as well.
        connect(ChB_FirmaDot[i], &QCheckBox::toggled, this, [this, i](bool acceso) {
            if (acceso)
                firmaCambiata(int(i));
        });
    }
    L_Carica = new QLabel(u"Carica"_qs, s);
    L_Firma = new QLabel(u"Firma"_qs, s);
    MLM_CicloLav = new core::TML_Memo(s);
    MLM_CicloLav->setObjectName(u"MLM_CicloLav"_qs);
    MLM_Annotazioni = new core::TML_Memo(s);
    MLM_Annotazioni->setObjectName(u"MLM_Annotazioni"_qs);
    MLCB_ASL = creaCombo(s, u"MLCB_ASL"_qs);
    MLCB_SERT = creaCombo(s, u"MLCB_SERT"_qs);
    MLChB_Attiva = creaCasella(s, u"MLChB_Attiva"_qs, u"Azienda Attiva"_qs);
    MLCB_ConsCar = creaCombo(s, u"MLCB_ConsCar"_qs);
    aggiungiVoci(MLCB_ConsCar, {QString(), u"Sede dell'azienda"_qs, u"Studio medico"_qs});
    for (size_t i = 0; i < 4; ++i)
        MLDTE_DtProsVisita[i] =
            CreaCampoData(s, u"MLDTE_DtProsVisita"_qs + (i == 0 ? QString() : QString::number(i + 1)));
    MLChB_DVR = creaCasella(s, u"MLChB_DVR"_qs, u"Presentazione DVR"_qs);
    // The third state stands for a DVR answer not given, so the user must be able to click back to
    // it.
    MLChB_DVR->setTristate(true);
    SB_AddLavoroMinorile = core::CreaPulsanteRapido(s, u"SB_AddLavoroMinorile"_qs, u"+"_qs);
    SB_AddASL = core::CreaPulsanteRapido(s, u"SB_AddASL"_qs, u"+"_qs);
    SB_AddSERT = core::CreaPulsanteRapido(s, u"SB_AddSERT"_qs, u"+"_qs);
    SB_DettagliASL = core::CreaPulsanteRapido(s, u"SB_DettagliASL"_qs, u"?"_qs);
    SB_DettagliSERT = core::CreaPulsanteRapido(s, u"SB_DettagliSERT"_qs, u"?"_qs);
    SB_ComNas = core::CreaPulsanteRapido(s, u"SB_ComNas"_qs, u"..."_qs);
    SpeedButton2 = core::CreaPulsanteRapido(s, u"SpeedButton2"_qs, u"..."_qs);
    SB_DtProsVisita = core::CreaPulsanteRapido(s, u"SB_DtProsVisita"_qs, u"?"_qs);
    SB_RicCodiceATECO = core::CreaPulsanteRapido(s, u"SB_RicCodiceATECO"_qs, u"..."_qs);
    // These two labels are kept as members because Prepara may change their text for some
    // installations.
    L_ProssimeVisite = new QLabel(u"Prossime visite"_qs, s);
    L_PartitaIVA = new QLabel(u"Par. IVA"_qs, s);

    auto *g = new QGridLayout(s);
    // The three columns of boxes share the width: the VAT number, fiscal code and addresses
    // on the right show whole.
    for (const int colonna : {1, 3, 5})
        g->setColumnStretch(colonna, 1);
    // A label takes the column given and its field the next one, which is why the stretch is on
    // columns 1, 3 and 5. The last number, where present, is how many columns the field spans:
    // "Attività" starts at column 0 and spans 3, filling columns 1 to 3, and "Cod. Fis." can begin
    // at 4.
    AggiungiRigaCampo(g, 0, 0, u"Telefono"_qs, MLE_Telefono);
    AggiungiRigaCampo(g, 0, 2, u"Fax"_qs, MLE_Fax);
    AggiungiRigaCampo(g, 0, 4, u"E-Mail"_qs, MLE_Email);
    AggiungiRigaCampo(g, 1, 0, u"Codice Destinatario (per Fattura Elet.)"_qs, MLE_CodDestinatario);
    AggiungiRigaCampo(g, 1, 2, u"PEC"_qs, MLE_PEC);
    // Placed by hand, since the label is a member that already exists.
    g->addWidget(L_PartitaIVA, 1, 4);
    g->addWidget(MLE_PartitaIVA, 1, 5);
    AggiungiRigaCampo(g, 2, 0, u"Attività"_qs, MLE_Attivita, 3);
    AggiungiRigaCampo(g, 2, 4, u"Cod. Fis."_qs, MLE_CodFis);
    AggiungiRigaCampo(g, 3, 0, u"Cod. Ateco"_qs, MLE_CodAteco);
    g->addWidget(SB_RicCodiceATECO, 3, 2);
    AggiungiRigaCampo(g, 3, 3, u"Des. Ateco"_qs, MLE_DesAteco, 2);

    auto *sede = new core::TML_GroupBox(u"Sede"_qs, s);
    // The seat fields were created as children of the page; being placed in the layout of the
    // group box makes them children of the box. They stay reachable through the same members.
    auto *gs = new QGridLayout(sede);
    AggiungiRigaCampo(gs, 0, 0, u"Indirizzo"_qs, MLE_SedeIndirizzo, 5);
    AggiungiRigaCampo(gs, 1, 0, u"Comune"_qs, MLE_SedeComune);
    gs->addWidget(SB_ComNas, 1, 2);
    AggiungiRigaCampo(gs, 1, 3, u"Prov."_qs, MLE_SedeProvincia);
    AggiungiRigaCampo(gs, 1, 5, u"CAP"_qs, MLE_SedeCAP);
    g->addWidget(sede, 4, 0, 1, 3);

    auto *resp = new core::TML_GroupBox(u"Responsabile"_qs, s);
    auto *gr = new QGridLayout(resp);
    AggiungiRigaCampo(gr, 0, 0, u"Nomin."_qs, MLE_ResponsabileNome, 3);
    AggiungiRigaCampo(gr, 1, 0, u"Nato a "_qs, MLE_ResponsabileComNas);
    gr->addWidget(SpeedButton2, 1, 2);
    AggiungiRigaCampo(gr, 1, 3, u"il"_qs, MLDTE_ResponsabileDatNas);
    AggiungiRigaCampo(gr, 2, 0, u"Resid."_qs, MLE_ResponsabileIndirizzo, 4);
    AggiungiRigaCampo(gr, 3, 0, u"Telef."_qs, MLE_ResponsabileTel);
    AggiungiRigaCampo(gr, 3, 3, u"Cellulare"_qs, MLE_ResponsabileCellulare);
    AggiungiRigaCampo(gr, 4, 0, u"E-Mail"_qs, MLE_ResponsabileEmail, 4);
    g->addWidget(resp, 4, 3, 1, 3);

    AggiungiRigaCampo(g, 5, 0, u"Lavoro minorile"_qs, MLCB_LavoroMinorile);
    g->addWidget(SB_AddLavoroMinorile, 5, 2);
    AggiungiRigaCampo(g, 5, 3, u"Orario lavoro"_qs, MLE_OrarioLavoro, 2);

    auto *medici = new QGridLayout;
    medici->addWidget(new QLabel(u"Medico/i del lavoro"_qs, s), 0, 0);
    medici->addWidget(MLE_MedicoLavoro, 0, 1);
    medici->addWidget(L_Carica, 0, 2);
    medici->addWidget(L_Firma, 0, 3);
    // Row 0 holds the headings and the free-text doctor, so slot i goes to row i + 1. The text
    // field and the first combo do not share a cell, and Prepara shows one or the other.
    for (size_t i = 0; i < 5; ++i) {
        medici->addWidget(MLCB_Dottori[i], int(i) + 1, 1);
        medici->addWidget(MLCB_TipoOstrel[i], int(i) + 1, 2);
        medici->addWidget(ChB_FirmaDot[i], int(i) + 1, 3);
    }
    g->addLayout(medici, 6, 0, 1, 6);

    AggiungiRigaCampo(g, 7, 0, u"Ciclo di lavorazione e materiali utilizzati"_qs, MLM_CicloLav, 2);
    AggiungiRigaCampo(g, 7, 3, u"Annotazioni"_qs, MLM_Annotazioni, 2);
    AggiungiRigaCampo(g, 8, 0, u"ASL"_qs, MLCB_ASL);
    g->addWidget(SB_AddASL, 8, 2);
    g->addWidget(SB_DettagliASL, 8, 3);
    AggiungiRigaCampo(g, 9, 0, u"SERT"_qs, MLCB_SERT);
    g->addWidget(SB_AddSERT, 9, 2);
    g->addWidget(SB_DettagliSERT, 9, 3);
    g->addWidget(MLChB_Attiva, 8, 4);
    g->addWidget(MLChB_DVR, 9, 4);
    AggiungiRigaCampo(g, 10, 0, u"Conservazione Cartelle"_qs, MLCB_ConsCar);
    g->addWidget(L_ProssimeVisite, 11, 0);
    auto *prossime = new QHBoxLayout;
    for (core::TML_DTEdit *d : MLDTE_DtProsVisita)
        prossime->addWidget(d);
    prossime->addWidget(SB_DtProsVisita);
    g->addLayout(prossime, 11, 1, 1, 5);

    connect(SB_ComNas, &QToolButton::clicked, this,
            [this] { ScegliComune(MLE_SedeComune, MLE_SedeProvincia, MLE_SedeCAP); });
    // Leaving the municipality box completes province and postal code from the typed name, as the
    // "..." button does from a chosen one.
    connect(MLE_SedeComune, &core::TML_Edit::Uscita, this,
            [this] { CompletaProvinciaCap(MLE_SedeComune, MLE_SedeProvincia, MLE_SedeCAP); });
    connect(SB_AddLavoroMinorile, &QToolButton::clicked, this, &TFR_AziendaDati1::aggiungiLavoroMinorile);
    connect(SB_RicCodiceATECO, &QToolButton::clicked, this, &TFR_AziendaDati1::ricercaAteco);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFR_AziendaDati1::scegliLuogoNascita);
    // The number is the kind of health body: 1 for ASL, 2 for SERT. Prepara, aggiungiEnte and
    // dettagliEnte use the same two values.
    connect(SB_AddASL, &QToolButton::clicked, this, [this] { aggiungiEnte(1); });
    connect(SB_AddSERT, &QToolButton::clicked, this, [this] { aggiungiEnte(2); });
    connect(SB_DettagliASL, &QToolButton::clicked, this, [this] { dettagliEnte(1); });
    connect(SB_DettagliSERT, &QToolButton::clicked, this, [this] { dettagliEnte(2); });
    connect(SB_DtProsVisita, &QToolButton::clicked, this, [] {
        core::MostraMessaggio(u"Maggiori informazioni su PROSSIMA VISITA."_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni,
                              u"La DATA PROSSIMA VISITA serve per memorizzare la data della\r\n"
                              u"prossimo  visita  che  potrebbe  essere diversa  dalla data\r\n"
                              u"dell' ultima  visita  maggiorata  della periodicità perchè\r\n"
                              u"questa potrebbe  essere di una visita di un nuovo assunto o \r\n"
                              u"di una visita occasionale.                                  "_qs);
    });
}

// Adapts the page to the installation and fills the lists from the database. It keeps db for the
// later reads and for the entries added from the page. A list that cannot be loaded is written to
// the log and the work goes on, so one failure does not stop the other lists from being filled.
void TFR_AziendaDati1::Prepara(core::Database *db)
{
    m_db = db;
    if (core::IsClientePervina())
        L_ProssimeVisite->setText(u"Scad.Inc.Medico"_qs);
    // Both conditions must hold: the user may change the code tables, and the program does not run
    // in slave mode. Otherwise the "+" buttons are hidden; the "?" buttons, which just show
    // details, stay.
    const bool modificaTabelle = core::IsModificaTabelleConsentita() && !core::ModalitaSlave;
    for (QToolButton *b : {SB_AddLavoroMinorile, SB_AddASL, SB_AddSERT})
        b->setVisible(modificaTabelle);
    // The single text field and the five slots exclude each other. Hiding the unused controls is
    // enough, because the copy and check methods test the same flag and do not touch them.
    MLE_MedicoLavoro->setVisible(!m_piuDottori);
    for (size_t i = 0; i < 5; ++i) {
        MLCB_Dottori[i]->setVisible(m_piuDottori);
        MLCB_TipoOstrel[i]->setVisible(m_piuDottori);
        ChB_FirmaDot[i]->setVisible(m_piuDottori);
    }
    L_Carica->setVisible(m_piuDottori);
    L_Firma->setVisible(m_piuDottori);
    // The doctors are read just when their combos are in use. Each of the five gets its own copy
    // of the list, as a missing name may later be added to one of them alone.
    if (m_piuDottori) {
        for (core::TML_ComboBox *c : MLCB_Dottori) {
            const core::Esito e = records::CaricaComponenteDottori(c, db);
            if (!e.ok)
                qWarning("Company window: doctors not loaded: %s", qPrintable(e.messaggio));
        }
    }
    // One loop serves both kinds of health body, as they differ in the combo and the kind number
    // alone.
    for (auto [combo, tipo] : {std::pair{MLCB_ASL, 1}, std::pair{MLCB_SERT, 2}}) {
        const core::Esito e = records::CaricaComponenteEnti(combo, tipo, db);
        if (!e.ok)
            qWarning("Company window: health bodies not loaded: %s", qPrintable(e.messaggio));
    }
    {
        core::TRL_Tabelle lavoro(core::TipoTabella::LavoroMinorile, db);
        const core::Esito e = core::CaricaComponente(lavoro, MLCB_LavoroMinorile);
        if (!e.ok)
            qWarning("Company window: minors' work list not loaded: %s", qPrintable(e.messaggio));
    }
    if (records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetIS_RSM))
        L_PartitaIVA->setText(u"C.O.E."_qs);
    // ClickFocus takes these controls out of the Tab order while a mouse click still reaches them.
    // They stay enabled and visible where they were so, and their values are loaded and saved as
    // usual.
    if (core::IsClienteCorvasi()) {
        const QList<QWidget *> fuori{MLE_PEC,
                                     MLE_CodFis,
                                     MLE_CodAteco,
                                     MLE_DesAteco,
                                     MLE_ResponsabileIndirizzo,
                                     MLE_ResponsabileCellulare,
                                     MLE_ResponsabileEmail,
                                     MLE_ResponsabileTel,
                                     MLCB_LavoroMinorile,
                                     MLE_OrarioLavoro,
                                     MLE_MedicoLavoro,
                                     MLCB_ASL,
                                     MLCB_SERT,
                                     MLM_CicloLav,
                                     MLM_Annotazioni,
                                     MLChB_Attiva,
                                     MLCB_ConsCar,
                                     MLDTE_DtProsVisita[0],
                                     MLDTE_DtProsVisita[1],
                                     MLDTE_DtProsVisita[2]};
        for (QWidget *w : fuori)
            w->setFocusPolicy(Qt::ClickFocus);
        for (size_t i = 0; i < 5; ++i) {
            MLCB_Dottori[i]->setFocusPolicy(Qt::ClickFocus);
            MLCB_TipoOstrel[i]->setFocusPolicy(Qt::ClickFocus);
            ChB_FirmaDot[i]->setFocusPolicy(Qt::ClickFocus);
        }
    }
    // The fourth date is shown for one installation alone. RigaASchermo and SchermoARiga copy it
    // in any case, so a stored date survives an edit on a page that does not show it.
    MLDTE_DtProsVisita[3]->setVisible(core::IsClienteTarvessi());
}

// Copies the record into the controls without changing the record. Codes are looked up in the
// lists, so Prepara has to have filled them. SchermoARiga mirrors it: a field added here must be
// added there as well, or the user's change to it is not taken over.
void TFR_AziendaDati1::RigaASchermo(const TR_Azienda &a)
{
    MLE_Telefono->setText(a.GetTEL_AZI());
    MLE_Fax->setText(a.GetFAX_AZI());
    MLE_Email->setText(a.GetEMAIL());
    MLE_CodDestinatario->setText(a.GetCOD_DES());
    MLE_PEC->setText(a.GetPEC());
    MLE_PartitaIVA->setText(a.GetPAR_IVA());
    MLE_Attivita->setText(a.GetATT_ESE2());
    MLE_CodFis->setText(a.GetCOD_FIS());
    MLE_CodAteco->setText(a.GetATECO());
    MLE_DesAteco->setText(a.GetDES_ATECO());
    MLE_SedeIndirizzo->setText(a.GetIND_LEG());
    MLE_SedeComune->setText(a.GetCOM_LEG());
    MLE_SedeProvincia->setText(a.GetPRO_LEG());
    MLE_SedeCAP->setText(a.GetCAP_LEG());
    MLE_ResponsabileNome->setText(a.GetNOM_RAP());
    MLE_ResponsabileComNas->setText(a.GetLNA_RAP());
    MLDTE_ResponsabileDatNas->ImpostaData(a.GetDNA_RAP());
    MLE_ResponsabileIndirizzo->setText(a.GetLRE_RAP());
    MLE_ResponsabileTel->setText(a.GetTEL_RAP());
    MLE_ResponsabileCellulare->setText(a.GetCEL_RAP());
    MLE_ResponsabileEmail->setText(a.GetEMAIL_RAP());
    {
        core::TRL_Tabelle lavoro(core::TipoTabella::LavoroMinorile, m_db);
        // Code 0 means that no entry is set, so the lookup is skipped. In that case, and when the
        // lookup fails, the selection is cleared explicitly; otherwise the combo would keep the
        // entry of whatever it showed before.
        if (a.GetLAV_MIN() == 0 || !core::SelezionaCodice(MLCB_LavoroMinorile, lavoro, a.GetLAV_MIN()).ok)
            MLCB_LavoroMinorile->setCurrentIndex(-1);
    }
    MLE_OrarioLavoro->setText(a.GetORA_LAV());
    if (m_piuDottori) {
        for (size_t i = 0; i < 5; ++i) {
            const SlotDottore &slot = kSlotDottori[i];
            const QString nome = (a.*slot.nome)();
            // The slot stores the doctor's name and no code, so the match is on the text. findText
            // compares the whole text and its case by default: a name stored with different
            // capitals counts as not listed and is added below.
            int indice = nome.isEmpty() ? -1 : MLCB_Dottori[i]->findText(nome);
            // A doctor no longer listed keeps his name in the slot.
            if (indice < 0 && !nome.isEmpty()) {
                MLCB_Dottori[i]->addItem(nome, nome);
                // The added name is the last entry, so with 4 doctors already listed it gets index
                // 4. SchermoARiga can then read it back from the combo unchanged.
                indice = MLCB_Dottori[i]->count() - 1;
            }
            MLCB_Dottori[i]->setCurrentIndex(indice);
            selezionaCodice(MLCB_TipoOstrel[i], (a.*slot.ruolo)());
            // Ticking a box clears the other four through firmaCambiata, so one signature at most
            // survives the loop. If slots 1 and 3 were both stored as signing, the box of slot 3
            // is set later and stays ticked.
            ChB_FirmaDot[i]->setChecked((a.*slot.firma)());
        }
    } else {
        // Slots 2 to 5 are not shown in this mode, and SchermoARiga does not write them, so the
        // names stored there are kept.
        MLE_MedicoLavoro->setText(a.GetMED_LAV());
    }
    MLM_CicloLav->setPlainText(a.GetALT_PAR());
    MLM_Annotazioni->setPlainText(a.GetAZI_NOT());
    selezionaCodice(MLCB_ASL, a.GetCOD_ASL());
    selezionaCodice(MLCB_SERT, a.GetCOD_SERT());
    MLChB_Attiva->setChecked(a.GetATTIVA());
    selezionaCodice(MLCB_ConsCar, a.GetCON_CAR());
    MLDTE_DtProsVisita[0]->ImpostaData(a.GetPRS_VIS());
    MLDTE_DtProsVisita[1]->ImpostaData(a.GetPRS_VIS_2());
    MLDTE_DtProsVisita[2]->ImpostaData(a.GetPRS_VIS_3());
    MLDTE_DtProsVisita[3]->ImpostaData(a.GetPRS_VIS_4());
    // Stored 1 is ticked and 2 is cleared; any other number gives the middle state.
    MLChB_DVR->setCheckState(a.GetDVR() == 1 ? Qt::Checked
                                             : (a.GetDVR() == 2 ? Qt::Unchecked : Qt::PartiallyChecked));
}

// Writes the controls into the record in memory and saves nothing. Lists give their code through
// CodiceScelto, apart from the doctors, whose names are taken as text.
void TFR_AziendaDati1::SchermoARiga(TR_Azienda &a) const
{
    a.SetTEL_AZI(MLE_Telefono->text());
    a.SetFAX_AZI(MLE_Fax->text());
    a.SetEMAIL(MLE_Email->text());
    a.SetCOD_DES(MLE_CodDestinatario->text());
    a.SetPEC(MLE_PEC->text());
    a.SetPAR_IVA(MLE_PartitaIVA->text());
    a.SetATT_ESE2(MLE_Attivita->text());
    a.SetCOD_FIS(MLE_CodFis->text());
    a.SetATECO(MLE_CodAteco->text());
    a.SetDES_ATECO(MLE_DesAteco->text());
    a.SetIND_LEG(MLE_SedeIndirizzo->text());
    a.SetCOM_LEG(MLE_SedeComune->text());
    a.SetPRO_LEG(MLE_SedeProvincia->text());
    a.SetCAP_LEG(MLE_SedeCAP->text());
    a.SetNOM_RAP(MLE_ResponsabileNome->text());
    a.SetLNA_RAP(MLE_ResponsabileComNas->text());
    a.SetDNA_RAP(MLDTE_ResponsabileDatNas->LeggiData());
    a.SetLRE_RAP(MLE_ResponsabileIndirizzo->text());
    a.SetTEL_RAP(MLE_ResponsabileTel->text());
    a.SetCEL_RAP(MLE_ResponsabileCellulare->text());
    a.SetEMAIL_RAP(MLE_ResponsabileEmail->text());
    a.SetLAV_MIN(CodiceScelto(MLCB_LavoroMinorile));
    a.SetORA_LAV(MLE_OrarioLavoro->text());
    // Must follow the same flag as RigaASchermo. Reading the five combos in the single-doctor mode
    // would overwrite stored names with the contents of controls that were not filled.
    if (m_piuDottori) {
        for (size_t i = 0; i < 5; ++i) {
            const SlotDottore &slot = kSlotDottori[i];
            (a.*slot.impostaNome)(MLCB_Dottori[i]->currentText());
            (a.*slot.impostaRuolo)(CodiceScelto(MLCB_TipoOstrel[i]));
            (a.*slot.impostaFirma)(ChB_FirmaDot[i]->isChecked());
        }
    } else {
        a.SetMED_LAV(MLE_MedicoLavoro->text());
    }
    a.SetALT_PAR(MLM_CicloLav->toPlainText());
    a.SetAZI_NOT(MLM_Annotazioni->toPlainText());
    a.SetCOD_ASL(CodiceScelto(MLCB_ASL));
    a.SetCOD_SERT(CodiceScelto(MLCB_SERT));
    a.SetATTIVA(MLChB_Attiva->isChecked());
    a.SetCON_CAR(CodiceScelto(MLCB_ConsCar));
    a.SetPRS_VIS(MLDTE_DtProsVisita[0]->LeggiData());
    a.SetPRS_VIS_2(MLDTE_DtProsVisita[1]->LeggiData());
    a.SetPRS_VIS_3(MLDTE_DtProsVisita[2]->LeggiData());
    a.SetPRS_VIS_4(MLDTE_DtProsVisita[3]->LeggiData());
    const Qt::CheckState dvr = MLChB_DVR->checkState();
    // The reverse of the mapping in RigaASchermo: ticked gives 1, cleared 2 and the middle state
    // 0. A cleared box is thus a recorded answer and differs from no answer, which is 0.
    a.SetDVR(dvr == Qt::Checked ? 1 : (dvr == Qt::Unchecked ? 2 : 0));
}

// Keeps at most one signing doctor by clearing the boxes of the other slots. The slot itself is
// left out of the loop, and clearing it by hand is allowed, so no doctor at all may be marked.
void TFR_AziendaDati1::firmaCambiata(int slot)
{
    for (int i = 0; i < 5; ++i) {
        if (i != slot)
            ChB_FirmaDot[size_t(i)]->setChecked(false);
    }
}

// Checks the first slot alone, and just when the page works with several doctors; the other four
// may stay empty. The text ends in a line break so that it can be joined with messages from other
// checks. An empty result means that nothing is missing.
QString TFR_AziendaDati1::Verifica() const
{
    return m_piuDottori && MLCB_Dottori[0]->currentText().isEmpty() ? u"Nome Dottore non impostato.\r\n"_qs : QString();
}

QString TFR_AziendaDati1::Email() const { return MLE_Email->text(); }

// The same completion that runs on leaving the municipality box, for a caller that needs province
// and postal code while the focus may still be in that box.
void TFR_AziendaDati1::CompletaSede() { CompletaProvinciaCap(MLE_SedeComune, MLE_SedeProvincia, MLE_SedeCAP); }

void TFR_AziendaDati1::MettiFuoco() { MLE_Telefono->setFocus(); }

void TFR_AziendaDati1::aggiungiLavoroMinorile()
{
    // A new record of the minors' work table, filled in by the editor; its code is read afterwards
    // to select the entry.
    core::TR_Tabelle voce(core::tstrInsert, core::TipoTabella::LavoroMinorile, m_db);
    quint8 tipoTesto = 0;
    // A failed save has been shown by the editor.
    if (core::ModificaTabella(voce, tipoTesto, 1) != core::EsitoDialogo::Confermato)
        return;
    core::TRL_Tabelle lavoro(core::TipoTabella::LavoroMinorile, m_db);
    (void)core::CaricaComponente(lavoro, MLCB_LavoroMinorile);
    // Selected after the reload, since the new entry is not in the combo before it. The code
    // identifies it even if another entry has the same text.
    selezionaCodice(MLCB_LavoroMinorile, voce.GetCODICE());
}

// Lets the user enter a new health body of the given kind, then reloads the matching combo and
// selects the new entry. A cancel returns before the reload, so the present choice stays.
void TFR_AziendaDati1::aggiungiEnte(int tipo)
{
    records::TR_Enti ente(core::tstrInsert, tipo, m_db);
    if (!ApriEnte(ente, this))
        return;
    core::TML_ComboBox *combo = tipo == 1 ? MLCB_ASL : MLCB_SERT;
    const core::Esito e = records::CaricaComponenteEnti(combo, tipo, m_db);
    if (!e.ok)
        qWarning("Company window: health bodies not loaded: %s", qPrintable(e.messaggio));
    // Found by its full description, so this text has to be the same as the one the list shows. If
    // it is not found the index is -1 and the combo shows nothing selected.
    combo->setCurrentIndex(combo->findText(ente.GetDescrizioneCompleta()));
}

void TFR_AziendaDati1::dettagliEnte(int tipo)
{
    // No choice gives code 0, and there is then nothing to show. The check also keeps a filter
    // without a usable code from reaching the load.
    const int codice = CodiceScelto(tipo == 1 ? MLCB_ASL : MLCB_SERT);
    if (codice <= 0)
        return;
    core::TFiltroEnti filtro;
    filtro.SetCOD_ENT(codice);
    // Loaded for reading: the details are shown in a message and the record is dropped at the end
    // of the method.
    records::TR_Enti ente(core::tstrNessuno, m_db);
    if (!ente.Carica(filtro))
        return;
    core::Informa(ente.GetDES_ENT() + u"\r\n"_qs + ente.GetCOM_ENT() + u" ("_qs + ente.GetPRO_ENT() + u")\r\n"_qs
                  + ente.GetCAP_ENT() + u" - "_qs + ente.GetIND_ENT() + u"\r\nTel. "_qs + ente.GetTEL_ENT()
                  + u" Fax "_qs + ente.GetFAX_ENT() + u"\r\nEmail "_qs + ente.GetEMAIL_ENT() + u"\r\neferente "_qs
                  + ente.GetREF_ENT());
}

void TFR_AziendaDati1::ricercaAteco()
{
    // The search works on copies of the two texts, so a cancel leaves both boxes as they were,
    // even if the search has changed its arguments.
    QString codice = MLE_CodAteco->text();
    QString descrizione = MLE_DesAteco->text();
    if (!RicercaCodiceATECO(codice, descrizione, this))
        return;
    MLE_CodAteco->setText(codice);
    MLE_DesAteco->setText(descrizione);
    // The activity is offered the description just when it is still empty, so a text typed by the
    // user is not replaced. The && also keeps the question from being asked when the box is
    // filled.
    if (MLE_Attivita->text().isEmpty()
        && core::Chiedi(u"Vuoi impostare la descrizione ATECO anche come descrizione ATTIVITA?"_qs))
        MLE_Attivita->setText(descrizione);
}

void TFR_AziendaDati1::scegliLuogoNascita()
{
    const int scelta = core::MostraMessaggioScelte(u"Seleziona il tipo di località di nascita"_qs,
                                                   core::TipoMessaggio::Domanda,
                                                   {u"Comune italiano"_qs, u"Nazione straniera"_qs, u"Annulla"_qs});
    QString nome, altro, sigla;
    // Starts as cancelled, so a choice that opens neither of the two searches ends below without a
    // change.
    core::EsitoDialogo esito = core::EsitoDialogo::Annullato;
    if (scelta == 9)
        esito = core::SelezionaComune(u"Seleziona Comune"_qs, MLE_ResponsabileComNas->text(), nome, altro, sigla);
    else if (scelta == 10)
        esito = core::SelezionaNazione(u"Seleziona Nazione"_qs, MLE_ResponsabileComNas->text(), nome, altro);
    if (esito != core::EsitoDialogo::Confermato)
        return;
    // The birthplace keeps the name alone; the other values returned by the two searches have no
    // field on this page and are dropped.
    MLE_ResponsabileComNas->setText(nome);
    MLE_ResponsabileComNas->setFocus();
}

} // namespace vorkan::forms
