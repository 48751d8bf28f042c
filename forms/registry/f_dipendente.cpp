/*
 * Edits one employee record together with its history rows, health programme, risks and
 * vaccinations. The constructor builds the widgets, the empty lists and the signal connections;
 * Carica must follow before the window is shown, because it reads the lists, hands them to the
 * protocol tab and copies the record to the screen. Changes to the history stay in memory until
 * Memorizza copies the screen back and passes the record and its four lists to one service call.
 * The roles kept by the protocol tab tie the history to the protocol: they serve as the previous
 * values when a role changes.
 */
#include "forms/registry/f_dipendente.h"

#include "core/base/codici.h"
#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/ripristinosalvataggio.h"
#include "core/documents/ufficio.h"
#include "core/identity/elenchiluoghi.h"
#include "core/identity/ricerche.h"
#include "core/ui/dialogobase.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaluoghi.h"
#include "forms/registry/campiform.h"
#include "forms/registry/combotabella.h"
#include "forms/registry/dialogoconferma.h"
#include "forms/registry/fr_dipendente_storico.h"
#include "forms/registry/fr_documentidipendente.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/fr_protocollodipendente.h"
#include "forms/registry/identitadipendente.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "services/ricerchedipendenti.h"
#include "services/salvadipendente.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

using namespace records;
using core::MostraMessaggio;
using core::TipoMessaggio;
using core::TipoTabella;

namespace {

// Start date of a history that has no earlier row: Memorizza gives it to a new employee's initial
// row, and SB_AddStoricoClick to the first row of an empty grid.
const QDate kInizioStorico(1900, 1, 1);
constexpr int kTipoDestinatarioDipendente = 2;

// A zero date becomes empty text, so the grid and labels show nothing for it. storicoSelezionato
// parses the grid's first column with this same dd/MM/yyyy pattern, so the two formats must change
// together.
QString testoData(const QDate &d) { return core::IsDataZero(d) ? QString() : d.toString(u"dd/MM/yyyy"_qs); }

// "address - town (province) - postcode", each part only when set.
QString indirizzo(const QString &via, const QString &comune, const QString &provincia, const QString &cap)
{
    // With all parts set, "Via Roma 1", "Lodi", "LO" and "26900" give "Via Roma 1 - Lodi (LO) -
    // 26900"; with all four empty the result is empty.
    QString t = via;
    if (!via.isEmpty())
        t += u" - "_qs;
    t += comune;
    if (!t.isEmpty() || !provincia.isEmpty())
        t += u" ("_qs + provincia + u')';
    if (!cap.isEmpty())
        t += u" - "_qs + cap;
    return t;
}

// Puts the free description in brackets after the role descriptions, as in "Saldatore (turno di
// notte)". The history label and the window's header both show this text.
QString testoMansioni(TR_Dip_Storico &r)
{
    QString t = r.GetDescrizioniMansioni();
    if (!r.GetULT_DES_MAN().isEmpty())
        t += u" ("_qs + r.GetULT_DES_MAN() + u')';
    return t;
}

} // namespace

// The opening state and the codes are taken once from the record. m_statoApertura is not updated
// after a save, so later tests against tstrInsert ask how the window was opened, not whether the
// employee has a code by now; for that the code tests m_codiceDipendente, which Memorizza updates.
TF_Dipendente::TF_Dipendente(TR_Dipendente &dipendente, QWidget *parent)
    : FinestraRecord(parent, u"PSB_Salva"_qs, u"PSB_Annulla"_qs)
    , m_dipendente(dipendente)
    , m_statoApertura(dipendente.GetStato())
    , m_codiceDipendente(dipendente.GetCOD_DIP())
    , m_codiceReparto(dipendente.GetCOD_REP())
    , m_codiceAzienda(dipendente.GetCOD_AZI())
{
    setObjectName(u"F_Dipendente"_qs);
    setWindowTitle(u"Dipendente"_qs);
    core::Database *db = dipendente.GetDatabase();
    const bool nuovo = m_statoApertura == core::tstrInsert;
    // This installation setting picks the caption of the fiscal code below and hides
    // Identita->SB_CodFis further down.
    const bool sanMarino = PersonalizzazioneCorrente(&TR_Personalizzazioni::GetIS_RSM);

    auto edit = [](QWidget *p, const QString &nome) { return core::CreaControllo<core::TML_Edit>(p, nome); };
    auto combo = [](QWidget *p, const QString &nome) { return core::CreaControllo<core::TML_ComboBox>(p, nome); };
    // Dates may be null here because most of these fields are optional: an unset date has to be
    // shown and read back as unset rather than as some real day.
    auto dataEdit = [](QWidget *p, const QString &nome) {
        auto *d = core::CreaControllo<core::TML_DTEdit>(p, nome);
        d->SetConDateNulle(true);
        return d;
    };
    auto spunta = [](QWidget *p, const QString &nome, const QString &testo) {
        auto *c = new core::TML_CheckBox(testo, p);
        c->setObjectName(nome);
        return c;
    };

    // Header.
    auto *intestazione = new QWidget(this);
    auto *h = new QFormLayout(intestazione);
    // Kept as a member, unlike the captions built in place by addRow, because it is hidden for a
    // new employee and shown again by PSB_SalvaAziendaClick once a code exists.
    L_Codice = new QLabel(u"Codice"_qs, intestazione);
    L_Codice->setObjectName(u"L_Codice"_qs);
    E_Codice = core::CreaControllo<QLineEdit>(intestazione, u"E_Codice"_qs);
    E_Codice->setReadOnly(true);
    MLE_Nominativo = edit(intestazione, u"MLE_Nominativo"_qs);
    MLE_MansioneIntestazione = core::CreaControllo<QLineEdit>(intestazione, u"MLE_MansioneIntestazione"_qs);
    MLE_MansioneIntestazione->setReadOnly(true);
    h->addRow(L_Codice, E_Codice);
    h->addRow(u"Nominativo"_qs, MLE_Nominativo);
    h->addRow(u"Mansione"_qs, MLE_MansioneIntestazione);

    PC_Dipendente = core::CreaControllo<QTabWidget>(this, u"PC_Dipendente"_qs);

    // Personal data.
    TS_Dati1 = core::CreaControllo<QWidget>(PC_Dipendente, u"TS_Dati1"_qs);
    MLE_Cognome = edit(TS_Dati1, u"MLE_Cognome"_qs);
    MLE_Nome = edit(TS_Dati1, u"MLE_Nome"_qs);
    MLCB_Sesso = combo(TS_Dati1, u"MLCB_Sesso"_qs);
    MLE_ComNas = edit(TS_Dati1, u"MLE_ComNas"_qs);
    MLDTE_DatNas = dataEdit(TS_Dati1, u"MLDTE_DatNas"_qs);
    MLE_ProvNas = edit(TS_Dati1, u"MLE_ProvNas"_qs);
    MLE_CodFis = edit(TS_Dati1, u"MLE_CodFis"_qs);
    MLCB_Razza = combo(TS_Dati1, u"MLCB_Razza"_qs);
    MLE_Nazionalita = edit(TS_Dati1, u"MLE_Nazionalita"_qs);
    MLDTE_DatAss = dataEdit(TS_Dati1, u"MLDTE_DatAss"_qs);
    ChB_AssInv = spunta(TS_Dati1, u"ChB_AssInv"_qs, u"Ass. come invalido"_qs);
    MLDTE_DatLic = dataEdit(TS_Dati1, u"MLDTE_DatLic"_qs);
    MLCB_StatoDip = combo(TS_Dati1, u"MLCB_StatoDip"_qs);
    MLCB_SerMil = combo(TS_Dati1, u"MLCB_SerMil"_qs);
    ChB_SorvSanitaria = spunta(TS_Dati1, u"ChB_SorvSanitaria"_qs, u"Soggetto a Sorveglianza Sanitaria "_qs);
    ChB_DaRivisitare = spunta(TS_Dati1, u"ChB_DaRivisitare"_qs,
                              u"Da Rivisitare (non si è presentanto alla visita o mancano ancora accertamenti)   "_qs);
    MLDTE_DtScad1Visita = dataEdit(TS_Dati1, u"MLDTE_DtScad1Visita"_qs);
    MLDTE_DtConCar = dataEdit(TS_Dati1, u"MLDTE_DtConCar"_qs);
    ChB_ConsegnataPrivacy = spunta(TS_Dati1, u"ChB_ConsegnataPrivacy"_qs, u"Consegnata informativa privacy"_qs);
    MLM_Annotazioni = core::CreaControllo<core::TML_Memo>(TS_Dati1, u"MLM_Annotazioni"_qs);
    L_CodFis = new QLabel(core::GetEtichettaCodiceFiscale(sanMarino, false, false), TS_Dati1);
    L_CodFis->setObjectName(u"L_CodFis"_qs);
    L_Eta = new QLabel(u"Età: "_qs, TS_Dati1);
    L_Eta->setObjectName(u"L_Eta"_qs);
    SB_HelpRazza = core::CreaPulsanteRapido(TS_Dati1, u"SB_HelpRazza"_qs, u"?"_qs);
    SB_HelpRazza->setToolTip(u"Maggiori informazioni"_qs);
    connect(SB_HelpRazza, &QToolButton::clicked, this, &TF_Dipendente::SB_HelpRazzaClick);
    SB_ComNas = core::CreaPulsanteRapido(TS_Dati1, u"SB_ComNas"_qs, u"..."_qs);
    SB_ComNas->setToolTip(u"Selezione del Comune / Nazione di nascita"_qs);
    connect(SB_ComNas, &QToolButton::clicked, this, &TF_Dipendente::SB_ComNasClick);
    SB_Nazionalita = core::CreaPulsanteRapido(TS_Dati1, u"SB_Nazionalita"_qs, u"..."_qs);
    SB_Nazionalita->setToolTip(u"Selezione della Nazionalità"_qs);
    connect(SB_Nazionalita, &QToolButton::clicked, this, &TF_Dipendente::SB_NazionalitaClick);
    SB_AddStatoDip = core::CreaPulsanteRapido(TS_Dati1, u"SB_AddStatoDip"_qs, u"+"_qs);
    SB_AddStatoDip->setToolTip(u"Inserisce nuovo Stato del dipendente"_qs);
    connect(SB_AddStatoDip, &QToolButton::clicked, this,
            [this] { nuovaVoce(MLCB_StatoDip, int(TipoTabella::StatoDipendente)); });
    SB_AddServizioMilitare = core::CreaPulsanteRapido(TS_Dati1, u"SB_AddServizioMilitare"_qs, u"+"_qs);
    SB_AddServizioMilitare->setToolTip(u"Inserisce nuovo Servizio militare del dipendente"_qs);
    connect(SB_AddServizioMilitare, &QToolButton::clicked, this,
            [this] { nuovaVoce(MLCB_SerMil, int(TipoTabella::ServizioMilitare)); });
    // The two buttons add entries to shared tables, so they appear just where editing those tables
    // is allowed.
    SB_AddStatoDip->setVisible(core::IsModificaTabelleConsentita());
    SB_AddServizioMilitare->setVisible(core::IsModificaTabelleConsentita());

    FR_Dipendente_Storico1 = new TFR_Dipendente_Storico(TS_Dati1, db);
    Identita = new TIdentitaDipendente(*this, TS_Dati1, db);
    // The fiscal code and its two buttons share one container, so the grid below can place them as
    // a single field; the zero margins keep it in line with its neighbours.
    auto *codiceFiscale = new QWidget(TS_Dati1);
    auto *cf = new QHBoxLayout(codiceFiscale);
    cf->setContentsMargins(0, 0, 0, 0);
    cf->addWidget(MLE_CodFis, 1);
    // A whole fiscal code beside its two buttons, in its widest letters.
    MLE_CodFis->setMinimumWidth(MLE_CodFis->fontMetrics().horizontalAdvance(u"MMMMMM00M00M000M"_qs) + 4
                                + 2 * MLE_CodFis->style()->pixelMetric(QStyle::PM_DefaultFrameWidth));
    cf->addWidget(Identita->SB_CodFis);
    cf->addWidget(Identita->SpeedButton2);

    auto *dati = new QGridLayout(TS_Dati1);
    int riga = 0;
    // Places a caption and its field side by side on the current row. Each logical column takes
    // two grid columns, so colonna 2 puts the caption in 4 and the field in 5, which leaves 6 and
    // 7 for buttons. A label passed in replaces the one built from etichetta, for captions that
    // need a member or a computed text.
    auto coppia = [&](const QString &etichetta, QWidget *campo, int colonna, QLabel *label = nullptr) {
        dati->addWidget(label ? label : new QLabel(etichetta, TS_Dati1), riga, colonna * 2);
        dati->addWidget(campo, riga, colonna * 2 + 1);
    };
    coppia(u"Cognome"_qs, MLE_Cognome, 0);
    coppia(u"Nome"_qs, MLE_Nome, 1);
    coppia(u"Sesso"_qs, MLCB_Sesso, 2);
    dati->addWidget(Identita->PSB_TesseraSanitaria, riga, 6);
    dati->addWidget(Identita->PSB_TesSanBanda, riga, 7);
    ++riga;
    coppia(u"Nato a "_qs, MLE_ComNas, 0);
    dati->addWidget(SB_ComNas, riga, 6);
    coppia(u"il"_qs, MLDTE_DatNas, 1);
    coppia(u"Prov."_qs, MLE_ProvNas, 2);
    ++riga;
    // riga has already moved on to 2 here, so riga - 1 puts this field in row 1, column 7,
    // directly under the PSB_TesSanBanda button of row 0.
    dati->addWidget(Identita->MLE_BandaMagnetica, riga - 1, 7);
    coppia({}, codiceFiscale, 0, L_CodFis);
    coppia(u"Etnia"_qs, MLCB_Razza, 1);
    dati->addWidget(SB_HelpRazza, riga, 6);
    coppia(u"Nazionalità"_qs, MLE_Nazionalita, 2);
    dati->addWidget(SB_Nazionalita, riga, 7);
    ++riga;
    coppia(u"Assunto il "_qs, MLDTE_DatAss, 0);
    dati->addWidget(ChB_AssInv, riga, 2, 1, 2);
    coppia(u"Data fine rapporto / Licenziato il"_qs, MLDTE_DatLic, 2);
    ++riga;
    coppia(u"Stato"_qs, MLCB_StatoDip, 0);
    dati->addWidget(SB_AddStatoDip, riga, 6);
    coppia(u"Servizio militare"_qs, MLCB_SerMil, 1);
    dati->addWidget(SB_AddServizioMilitare, riga, 7);
    dati->addWidget(L_Eta, riga, 4, 1, 2);
    ++riga;
    dati->addWidget(ChB_SorvSanitaria, riga, 0, 1, 2);
    dati->addWidget(ChB_DaRivisitare, riga, 2, 1, 4);
    ++riga;
    coppia(u"Data scadenza 1^ visita"_qs, MLDTE_DtScad1Visita, 0);
    coppia(u"Data cons. cartella"_qs, MLDTE_DtConCar, 1);
    dati->addWidget(ChB_ConsegnataPrivacy, riga, 4, 1, 2);
    ++riga;
    dati->addWidget(FR_Dipendente_Storico1, riga++, 0, 1, 6);
    dati->addWidget(new QLabel(u"Annotazioni"_qs, TS_Dati1), riga++, 0, 1, 6);
    dati->addWidget(MLM_Annotazioni, riga, 0, 1, 6);
    PC_Dipendente->addTab(TS_Dati1, u"Dati generali"_qs);

    // History.
    TS_DatiStorico = core::CreaControllo<QWidget>(PC_Dipendente, u"TS_DatiStorico"_qs);
    auto *storico = new QVBoxLayout(TS_DatiStorico);
    auto *etichette = new QFormLayout;
    // Builds an empty value label beside its caption; aggiornaStorico fills it from the current
    // history row or clears it.
    auto etichetta = [&](const QString &nome, const QString &caption) {
        auto *l = new QLabel(TS_DatiStorico);
        l->setObjectName(nome);
        etichette->addRow(caption, l);
        return l;
    };
    L_Mansione_Dati = etichetta(u"L_Mansione_Dati"_qs, u"Mansione :"_qs);
    L_Residenza_Dati = etichetta(u"L_Residenza_Dati"_qs, u"Residente a :"_qs);
    L_Domicilio_Dati = etichetta(u"L_Domicilio_Dati"_qs, u"Domiciliato a :"_qs);
    L_Telefono_Dati = etichetta(u"L_Telefono_Dati"_qs, u"Telefono :"_qs);
    L_Documento_Dati = etichetta(u"L_Documento_Dati"_qs, u"Documento :"_qs);
    L_Contratto_Dati = etichetta(u"L_Contratto_Dati"_qs, u"Contratto :"_qs);
    L_StatoCivile_Dati = etichetta(u"L_StatoCivile_Dati"_qs, u"Stato civile :"_qs);
    L_Email_Dati = etichetta(u"L_Email_Dati"_qs, u"Email :"_qs);
    L_MedicoCurante_Dati = etichetta(u"L_MedicoCurante_Dati"_qs, u"Medico curante :"_qs);
    storico->addLayout(etichette);
    ASG_DipStorico = core::CreaControllo<QTableWidget>(TS_DatiStorico, u"ASG_DipStorico"_qs);
    // The order of these eighteen headings is matched by position with the cells built in
    // aggiornaStorico. A column added, removed or moved here needs the same change there, and the
    // date must stay in column 0, where storicoSelezionato reads it.
    const QStringList colonne = {u"Dal"_qs,
                                 u"Mansione"_qs,
                                 u"Indirizzo"_qs,
                                 u"Comune Res."_qs,
                                 u"Prv."_qs,
                                 u"CAP"_qs,
                                 u"Telefono"_qs,
                                 u"Tipo Doc."_qs,
                                 u"Nr. Doc."_qs,
                                 u"Tipo Contratto"_qs,
                                 u"Dett. Tipo Contratto"_qs,
                                 u"Stato civile"_qs,
                                 u"Medico Curante"_qs,
                                 u"Indirizzo "_qs,
                                 u"Comune "_qs,
                                 u"Prov."_qs,
                                 u"Telefono"_qs,
                                 u"Email"_qs};
    ASG_DipStorico->setColumnCount(int(colonne.size()));
    ASG_DipStorico->setHorizontalHeaderLabels(colonne);
    // One whole row at a time can be selected and the cells cannot be typed in: the edit and
    // delete actions work on the grid's current row, and changes go through the dialog so that the
    // list in memory stays the source of the grid.
    ASG_DipStorico->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_DipStorico->setSelectionMode(QAbstractItemView::SingleSelection);
    ASG_DipStorico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_DipStorico->setAlternatingRowColors(true);
    ASG_DipStorico->verticalHeader()->hide();
    auto *pulsantiStorico = new QHBoxLayout;
    // Creates a small button, connects it and appends it to the row of history buttons. The slot
    // parameter is generic so that a pointer to a member function can be passed straight to
    // connect.
    auto pulsante = [&](const QString &nome, const QString &testo, const QString &suggerimento, auto slot) {
        QToolButton *b = core::CreaPulsanteRapido(TS_DatiStorico, nome, testo);
        b->setToolTip(suggerimento);
        connect(b, &QToolButton::clicked, this, slot);
        pulsantiStorico->addWidget(b);
        return b;
    };
    SB_AddStorico = pulsante(u"SB_AddStorico"_qs, u"+"_qs, u"Aggiunge una storicizzazione"_qs,
                             &TF_Dipendente::SB_AddStoricoClick);
    SB_EditStorico = pulsante(u"SB_EditStorico"_qs, u"M"_qs, u"Modifica lo storico selezionato"_qs,
                              &TF_Dipendente::SB_EditStoricoClick);
    SB_DelStorico = pulsante(u"SB_DelStorico"_qs, u"-"_qs, u"Cancella lo storico selezionato"_qs,
                             &TF_Dipendente::SB_DelStoricoClick);
    pulsantiStorico->addStretch();
    storico->addLayout(pulsantiStorico);
    storico->addWidget(ASG_DipStorico, 1);
    // A double click does the same as SB_EditStorico. Qt drops the row and column that the signal
    // carries, since the slot finds the row by itself.
    connect(ASG_DipStorico, &QTableWidget::cellDoubleClicked, this, &TF_Dipendente::SB_EditStoricoClick);
    PC_Dipendente->addTab(TS_DatiStorico, u"Mansione - Residenza - Altre informazioni"_qs);

    TS_PSS_Rischi = new TFR_ProtocolloDipendente(PC_Dipendente);
    PC_Dipendente->addTab(TS_PSS_Rischi, u"Prog. Sorv. Sanitaria + Rischi + Vacc."_qs);
    // The protocol tab changes the lists directly, without passing through a field of this window,
    // so its signal is what marks the record as modified.
    connect(TS_PSS_Rischi, &TFR_ProtocolloDipendente::ListeModificate, this, [this] { SegnaModificata(); });
    connect(TS_PSS_Rischi->PSB_Niosh, &QPushButton::clicked, this, &TF_Dipendente::PSB_NioshClick);
    connect(TS_PSS_Rischi->PSB_InvioRicLabAna, &QPushButton::clicked, this, &TF_Dipendente::PSB_InvioRicLabAnaClick);
    connect(TS_PSS_Rischi->PSB_GeneraDocVallisca, &QPushButton::clicked, this,
            &TF_Dipendente::PSB_GeneraDocValliscaClick);
    TS_PSS_Rischi->PSB_InvioRicLabAna->setVisible(core::IsClienteVallisca());
    TS_PSS_Rischi->PSB_GeneraDocVallisca->setVisible(core::IsClienteVallisca());
    // Without office models there is nothing to generate the document from, so the button stays
    // disabled even where it is visible.
    TS_PSS_Rischi->PSB_GeneraDocVallisca->setEnabled(core::GetModelliUfficio() != nullptr);
    // The tab gets functions instead of values, so it reads the texts as they stand when it asks:
    // the fields can be edited and the phone and e-mail labels follow the current history row. The
    // order is phone, fiscal code, e-mail, surname, name; two of them swapped would still compile.
    TS_Documenti = new TFR_DocumentiDipendente(
        {[this] { return L_Telefono_Dati->text(); }, [this] { return MLE_CodFis->text(); },
         [this] { return L_Email_Dati->text(); }, [this] { return MLE_Cognome->text(); },
         [this] { return MLE_Nome->text(); }},
        PC_Dipendente);
    PC_Dipendente->addTab(TS_Documenti, u"Documenti del dipendente"_qs);
    TS_Email = new TFR_EmailInviate(PC_Dipendente);
    TS_Email->setObjectName(u"TS_Email"_qs);
    PC_Dipendente->addTab(TS_Email, u"Email"_qs);

    // Buttons and layout.
    PSB_SalvaAzienda = new QPushButton(u"&Salva"_qs, this);
    PSB_SalvaAzienda->setObjectName(u"PSB_SalvaAzienda"_qs);
    // Buttons in a dialog are auto-default in Qt; switching that off keeps Enter in a field from
    // triggering this save.
    PSB_SalvaAzienda->setAutoDefault(false);
    connect(PSB_SalvaAzienda, &QPushButton::clicked, this, &TF_Dipendente::PSB_SalvaAziendaClick);
    // ActionRole makes the button box emit neither accepted nor rejected for this button, so it
    // saves while the window stays open.
    Pulsanti()->addButton(PSB_SalvaAzienda, QDialogButtonBox::ActionRole);
    auto *v = new QVBoxLayout(this);
    v->addWidget(intestazione);
    // A new employee's first tab, with the history frame, is taller than a laptop's screen.
    QScrollArea *pagine = core::PagineScorrevoli(PC_Dipendente, u"SA_Pagine"_qs);
    v->addWidget(pagine, 1);
    v->addWidget(Pulsanti());

    // Layout by installation and by new or stored employee.
    RiempiComboTabella(MLCB_Razza, int(TipoTabella::Razza), db);
    RiempiComboTabella(MLCB_Sesso, int(TipoTabella::Sesso), db);
    RiempiComboTabella(MLCB_StatoDip, int(TipoTabella::StatoDipendente), db);
    RiempiComboTabella(MLCB_SerMil, int(TipoTabella::ServizioMilitare), db);
    // A new employee has no code to show before the first save. For the same reason the history
    // tab is hidden below and the frame on the first tab takes its place, collecting the data of
    // the initial history row.
    L_Codice->setVisible(!nuovo);
    E_Codice->setVisible(!nuovo);
    Identita->SB_CodFis->setVisible(!sanMarino);
    const bool tessera = PersonalizzazioneCorrente(&TR_Personalizzazioni::GetGEST_TESSAN);
    Identita->PSB_TesseraSanitaria->setVisible(tessera);
    Identita->PSB_TesSanBanda->setVisible(tessera);
    // The card readers are started just where health card handling is switched on, the same
    // condition that shows their two buttons.
    if (tessera)
        Identita->AvviaLettori();
    PC_Dipendente->setCurrentWidget(TS_Dati1);
    PC_Dipendente->setTabVisible(PC_Dipendente->indexOf(TS_DatiStorico), !nuovo);
    FR_Dipendente_Storico1->setVisible(nuovo);
    if (nuovo)
        FR_Dipendente_Storico1->Prepara(m_codiceReparto);
    core::DimensionaNelloSchermo(this, QSize(0, nuovo ? 0 : 643), pagine);
    MLE_Cognome->setFocus();

    // The lists.
    m_storico = std::make_unique<TRL_Dip_Storico>(db);
    m_programma = std::make_unique<TRL_Dip_Prg_Srv_San>(db);
    m_rischi = std::make_unique<TRL_Dip_Ris>(db);
    m_vaccinazioni = std::make_unique<TRL_Dip_Vaccinazioni>(db);

    // Field events.
    connect(MLE_Cognome, &core::TML_Edit::Uscita, this, &TF_Dipendente::cognomeNomeUscita);
    connect(MLE_Nome, &core::TML_Edit::Uscita, this, &TF_Dipendente::cognomeNomeUscita);
    connect(MLDTE_DatNas, &core::TML_DTEdit::Uscita, this, &TF_Dipendente::aggiornaEta);
    connect(MLE_ComNas, &core::TML_Edit::Uscita, this, &TF_Dipendente::luogoNascitaUscita);
    connect(MLE_CodFis, &core::TML_Edit::Uscita, this, &TF_Dipendente::ControllaCodiceFiscale);
    // activated fires for a choice made by the user and not for a selection made by code, so
    // loading an employee whose state is already a dismissal does not ask the question of
    // statoScelto.
    connect(MLCB_StatoDip, &QComboBox::activated, this, &TF_Dipendente::statoScelto);
    TFR_Dipendente_Storico *f = FR_Dipendente_Storico1;
    // The slots of Mansioni hold the roles known so far: 0 for the main role, 1 and 2 for the
    // further ones. The main role's handler passes the new code first and the earlier one second,
    // and leaves the comparison to the called method.
    connect(f->MLCB_Mansione, &core::TML_ComboBox::Uscita, this, [this, f] {
        TS_PSS_Rischi->CambioMansionePrincipale(CodiceCombo(f->MLCB_Mansione), TS_PSS_Rischi->Mansioni()[0]);
    });
    // The further roles are compared here first, so leaving the field with the same role does not
    // start a change of protocol.
    connect(f->MLCB_MansioneSecondaria1, &core::TML_ComboBox::Uscita, this, [this, f] {
        const int codice = CodiceCombo(f->MLCB_MansioneSecondaria1);
        if (codice != TS_PSS_Rischi->Mansioni()[1])
            TS_PSS_Rischi->CambioMansioneSecondaria(1, codice);
    });
    connect(f->MLCB_MansioneSecondaria2, &core::TML_ComboBox::Uscita, this, [this, f] {
        const int codice = CodiceCombo(f->MLCB_MansioneSecondaria2);
        if (codice != TS_PSS_Rischi->Mansioni()[2])
            TS_PSS_Rischi->CambioMansioneSecondaria(2, codice);
    });
    // currentTextChanged fires for changes made by code as well as by the user, so the header also
    // follows roles that are set without a choice in the combo.
    for (QComboBox *c :
         {static_cast<QComboBox *>(f->MLCB_Mansione), static_cast<QComboBox *>(f->MLCB_MansioneSecondaria1),
          static_cast<QComboBox *>(f->MLCB_MansioneSecondaria2)})
        connect(c, &QComboBox::currentTextChanged, this, &TF_Dipendente::intestazioneMansioni);

    // Connected after the tabs have been added and the first one selected. Adding tabs changes the
    // current index too, and an earlier connection would run schedaCambiata while the window is
    // still being built.
    connect(PC_Dipendente, &QTabWidget::currentChanged, this, &TF_Dipendente::schedaCambiata);
    // findChildren returns the widgets that exist at this moment, so this call has to stay after
    // the last control is created.
    InstradaTasti(findChildren<QWidget *>());
    // The documents and e-mail tabs are the folder's and the mailbox's, not the record's.
    NonSeguire(TS_Documenti);
    NonSeguire(TS_Email);
}

// Must succeed before the window is shown. For code 0, a new employee, nothing is read and the
// lists stay empty. Otherwise the four lists are read in turn, and the first one that fails stops
// the chain, shows its message and returns false before the screen is filled.
bool TF_Dipendente::Carica()
{
    if (m_codiceDipendente != 0) {
        core::TFiltroDipendente filtro;
        filtro.SetCodice(m_codiceDipendente);
        // No row is no failure: only a reason is. A list that did not load keeps the
        // window shut, or its save would delete the stored rows.
        LetturaListe liste;
        if (!liste.Letta(m_storico->Carica(filtro, false), *m_storico, u"Storico"_qs)
            || !liste.Letta(m_programma->CaricaPerDipendente(filtro, false), *m_programma, u"Prog. Sorv. Sanitaria"_qs)
            || !liste.Letta(m_rischi->CaricaPerDipendente(filtro, false), *m_rischi, u"Rischi"_qs)
            || !liste.Letta(m_vaccinazioni->CaricaPerDipendente(filtro, false), *m_vaccinazioni, u"Vaccinazioni"_qs)) {
            liste.Mostra();
            return false;
        }
    }
    // The tab receives plain pointers while this window keeps ownership, so the lists must not be
    // replaced afterwards without calling Imposta again. It comes before recordASchermo, which
    // sets the tab's roles and refreshes it.
    TS_PSS_Rischi->Imposta(m_programma.get(), m_rischi.get(), m_vaccinazioni.get(), m_codiceAzienda, m_codiceReparto,
                           m_codiceDipendente);
    recordASchermo();
    // Comes last, because filling the fields would otherwise count as an edit and a window just
    // opened would appear modified.
    SegnaInvariata();
    return true;
}

TF_Dipendente::~TF_Dipendente() = default;

// Record and screen.

void TF_Dipendente::recordASchermo()
{
    TR_Dipendente &d = m_dipendente;
    core::Database *db = d.GetDatabase();
    E_Codice->setText(QString::number(m_codiceDipendente));
    MLE_Nominativo->setText(d.GetNOM_DIP());
    QString cognome = d.GetCOGNOME();
    QString nome = d.GetNOME();
    // Records holding just the full name are split at the first space for display: "Rossi Mario
    // Luca" gives surname "Rossi" and name "Mario Luca", and a text without a space goes whole
    // into the surname. The split reaches the record later, through schermoARecord.
    if (cognome.isEmpty() && nome.isEmpty()) {
        const QString nominativo = d.GetNOM_DIP();
        const qsizetype spazio = nominativo.indexOf(u' ');
        cognome = spazio < 0 ? nominativo : nominativo.left(spazio);
        nome = spazio < 0 ? QString() : nominativo.mid(spazio + 1);
    }
    MLE_Cognome->setText(cognome);
    MLE_Nome->setText(nome);
    SelezionaComboTabella(MLCB_Sesso, int(TipoTabella::Sesso), d.GetSESSO(), db);
    MLE_ComNas->setText(d.GetCOM_NAS());
    MLDTE_DatNas->ImpostaData(d.GetDAT_NAS());
    MLE_ProvNas->setText(d.GetPRO_NAS());
    MLE_CodFis->setText(d.GetCOD_FIS());
    SelezionaComboTabella(MLCB_Razza, int(TipoTabella::Razza), d.GetRAZZA(), db);
    MLE_Nazionalita->setText(d.GetNAZIONALITA());
    MLDTE_DatAss->ImpostaData(d.GetDAT_ASS());
    ChB_AssInv->setChecked(d.GetASS_INV());
    MLDTE_DatLic->ImpostaData(d.GetDAT_LIC());
    SelezionaComboTabella(MLCB_StatoDip, int(TipoTabella::StatoDipendente), d.GetSTATO(), db);
    SelezionaComboTabella(MLCB_SerMil, int(TipoTabella::ServizioMilitare), d.GetSER_MIL(), db);
    ChB_SorvSanitaria->setChecked(d.GetSOR_SAN());
    ChB_DaRivisitare->setChecked(d.GetDA_RIVIS());
    MLDTE_DtScad1Visita->ImpostaData(d.GetDAT_SCAD_1V());
    MLDTE_DtConCar->ImpostaData(d.GetDAT_COC());
    ChB_ConsegnataPrivacy->setChecked(d.GetCON_PRI());
    MLM_Annotazioni->setPlainText(d.GetNOT_DIP());
    // The age is worked out from the date field and not from the record, so this call has to
    // follow the filling of MLDTE_DatNas.
    aggiornaEta();
    // The first row is shown, or none (-1) when the history is empty. aggiornaStorico also gives a
    // stored employee's roles to the protocol tab, so it runs before that tab is refreshed.
    m_storicoCorrente = m_storico->Conta() > 0 ? 0 : -1;
    aggiornaStorico();
    TS_PSS_Rischi->Aggiorna();
}

void TF_Dipendente::schermoARecord()
{
    // Counterpart of recordASchermo: a field added to one needs its line in the other, or an edit
    // would be lost or a stored value never shown. The combos give back the code of the chosen
    // entry, and the three name fields are trimmed.
    TR_Dipendente &d = m_dipendente;
    d.SetNOM_DIP(MLE_Nominativo->text().trimmed());
    d.SetCOGNOME(MLE_Cognome->text().trimmed());
    d.SetNOME(MLE_Nome->text().trimmed());
    d.SetSESSO(CodiceCombo(MLCB_Sesso));
    d.SetCOM_NAS(MLE_ComNas->text());
    d.SetPRO_NAS(MLE_ProvNas->text());
    d.SetDAT_NAS(MLDTE_DatNas->LeggiData());
    d.SetNAZIONALITA(MLE_Nazionalita->text());
    d.SetCOD_FIS(MLE_CodFis->text());
    d.SetRAZZA(CodiceCombo(MLCB_Razza));
    d.SetSTATO(CodiceCombo(MLCB_StatoDip));
    d.SetDAT_ASS(MLDTE_DatAss->LeggiData());
    d.SetASS_INV(ChB_AssInv->isChecked());
    d.SetDAT_LIC(MLDTE_DatLic->LeggiData());
    d.SetSER_MIL(CodiceCombo(MLCB_SerMil));
    d.SetNOT_DIP(MLM_Annotazioni->toPlainText());
    d.SetSOR_SAN(ChB_SorvSanitaria->isChecked());
    d.SetCON_PRI(ChB_ConsegnataPrivacy->isChecked());
    d.SetDA_RIVIS(ChB_DaRivisitare->isChecked());
    d.SetDAT_SCAD_1V(MLDTE_DtScad1Visita->LeggiData());
    d.SetDAT_COC(MLDTE_DtConCar->LeggiData());
}

// Collects the messages in righe and returns whether the save may go on. The two questions at the
// end concern a window opened for a new employee; for a stored one the method returns before them.
bool TF_Dipendente::controlla(QString &righe)
{
    bool ok = true;
    if (E_Codice->text().isEmpty()) {
        righe += u"Codice Dipendente non impostato.\r\n"_qs;
        ok = false;
    }
    if (MLE_Nominativo->text().isEmpty()) {
        righe += u"Nome Dipendente non impostato.\r\n"_qs;
        ok = false;
    }
    if (m_statoApertura != core::tstrInsert)
        return ok;
    // The answer goes into the date field and not into the record: schermoARecord reads the field
    // later and carries the date over.
    if (core::IsDataZero(MLDTE_DatAss->LeggiData())
        && core::Chiedi(u"La data assunzione non è stata inserita.\r\nVuoi impostarla alla data odierna?"_qs,
                        {core::mbNo, core::mbSi}))
        MLDTE_DatAss->ImpostaData(core::Oggi());
    // A missing main role is allowed if the user agrees. A refusal returns false without adding a
    // line to righe.
    if (CodiceCombo(FR_Dipendente_Storico1->MLCB_Mansione) == 0
        && !core::Chiedi(u"Informazioni sulla Residenza, Mansione e/o Dottore del dipendente non impostate.\r\nVuoi "
                         u"proseguire ugualmente?"_qs,
                         {core::mbNo, core::mbSi}))
        return false;
    return ok;
}

bool TF_Dipendente::Controlla()
{
    QString righe;
    if (controlla(righe))
        return true;
    // An empty text with a negative result means that the user has just declined to go on, so
    // there is nothing more to tell.
    if (!righe.isEmpty())
        core::Informa(righe);
    return false;
}

// Saves and leaves the window open. After a first save it shows the code that Memorizza has stored
// in m_codiceDipendente, with its caption; a save that did not go through leaves the header as it
// was.
void TF_Dipendente::PSB_SalvaAziendaClick()
{
    if (!Salva())
        return;
    E_Codice->setText(QString::number(m_codiceDipendente));
    L_Codice->setVisible(m_codiceDipendente != 0);
    E_Codice->setVisible(m_codiceDipendente != 0);
}

// Saving.

core::Esito TF_Dipendente::Memorizza()
{
    schermoARecord();
    core::Database *db = m_dipendente.GetDatabase();
    // The initial history row of a new employee, made at the first save, refreshed at the later ones.
    TR_Dip_Storico *nuovaIniziale = nullptr;
    if (m_statoApertura == core::tstrInsert && !m_rigaIniziale) {
        auto riga = std::make_unique<TR_Dip_Storico>(core::tstrInsert, db);
        nuovaIniziale = riga.get();
        // The list becomes the owner here; m_rigaIniziale keeps a plain pointer into it, which
        // holds as long as the row stays in the list.
        m_storico->Aggiungi(std::move(riga));
        m_rigaIniziale = nuovaIniziale;
    }
    if (m_rigaIniziale) {
        // The row is rewritten from the frame at each save of a new employee's window, so later
        // edits in the frame update the same row instead of adding another. Date and company are
        // set after the frame has written, so these values prevail.
        FR_Dipendente_Storico1->SchermoARiga(*m_rigaIniziale);
        m_rigaIniziale->SetDAT_STO(kInizioStorico);
        m_rigaIniziale->SetCOD_AZI(m_codiceAzienda);
    }
    // The last argument tells whether the employee already has a code. At the first save of a new
    // one m_codiceDipendente is 0 and this is false; after the assignment below, a second save
    // from the same window passes true.
    const core::Esito esito = services::SalvaDipendenteConListe(
        m_dipendente, {m_storico.get(), m_programma.get(), m_rischi.get(), m_vaccinazioni.get()},
        m_codiceDipendente > 0);
    if (!esito) {
        // The row added for this save goes again: the next save makes it anew.
        if (nuovaIniziale) {
            TogliDallaLista(*m_storico, nuovaIniziale);
            m_rigaIniziale = nullptr;
        }
        return esito;
    }
    // The code is read back from the record after the save, because a new employee gets it there.
    // The protocol tab and the frame hold their own copy and would go on working with code 0
    // without the two calls that follow.
    m_codiceDipendente = m_dipendente.GetCOD_DIP();
    TS_PSS_Rischi->SetDipendente(m_codiceDipendente);
    FR_Dipendente_Storico1->SetDipendente(m_codiceDipendente);
    return esito;
}

// Documents and e-mails.

void TF_Dipendente::schedaCambiata(int indice)
{
    // The documents and e-mails are read when their tab is entered, not when the window opens, and
    // again at each return to it. Imposta is repeated each time so that a code assigned by a first
    // save in the meantime is used.
    QWidget *scheda = PC_Dipendente->widget(indice);
    core::Database *db = m_dipendente.GetDatabase();
    if (scheda == TS_Documenti) {
        TS_Documenti->Imposta(m_codiceAzienda, m_codiceDipendente, db);
        TS_Documenti->Carica();
    } else if (scheda == TS_Email) {
        TS_Email->Imposta(kTipoDestinatarioDipendente, m_codiceAzienda, m_codiceDipendente, db);
        TS_Email->Carica();
    }
}

void TF_Dipendente::MostraDocumenti()
{
    // Selecting a tab emits currentChanged, which loads it through schedaCambiata. Qt emits
    // nothing when the tab is already current, so in that case the loading is called directly.
    if (PC_Dipendente->currentWidget() == TS_Documenti)
        schedaCambiata(PC_Dipendente->currentIndex());
    else
        PC_Dipendente->setCurrentWidget(TS_Documenti);
}

// Field events.

void TF_Dipendente::aggiornaEta()
{
    const QDate nascita = MLDTE_DatNas->LeggiData();
    QString testo = u"Età: "_qs;
    // Without a birth date the label keeps its caption alone, so no age is shown that was counted
    // from the zero date.
    if (!core::IsDataZero(nascita))
        testo += QString::number(core::CalcolaAnniTraDate(nascita, core::Oggi())) + u" anni"_qs;
    L_Eta->setText(testo);
}

void TF_Dipendente::cognomeNomeUscita()
{
    // The full name is rebuilt when both parts are present, as "Rossi" and "Mario" give "Rossi
    // Mario", and it then replaces a text typed by hand. With one part missing the existing full
    // name stays.
    if (!MLE_Cognome->text().isEmpty() && !MLE_Nome->text().isEmpty())
        MLE_Nominativo->setText(MLE_Cognome->text() + u' ' + MLE_Nome->text());
}

void TF_Dipendente::luogoNascitaUscita()
{
    const QString luogo = MLE_ComNas->text();
    // A nationality already present stops the whole step, province included, so values entered or
    // chosen earlier are not overwritten.
    if (luogo.isEmpty() || !MLE_Nazionalita->text().isEmpty())
        return;
    core::Database *db = m_dipendente.GetDatabase();
    // The place is looked up first as an Italian town and then as a country. A town gives the
    // Italian nationality and its province; otherwise the nationality comes from the country and
    // the province is emptied below.
    const core::Luogo comune = core::GetProvinciaCapComune(luogo, db);
    if (comune.trovato) {
        MLE_Nazionalita->setText(u"ITALIANA"_qs);
    } else {
        QString cittadinanza;
        const core::Esito e = core::GetCittadinanzaNazione(luogo, cittadinanza, db);
        if (!e.ok)
            MostraErroreLettura(e.dettagli);
        MLE_Nazionalita->setText(cittadinanza);
    }
    MLE_ProvNas->setText(comune.trovato ? comune.provincia : QString());
}

// Warns when the fiscal code also belongs to other employees and lists them in the message's
// details, one per line. It returns no result and leaves the field as typed, so the user decides
// what to do. An empty code is not looked up.
void TF_Dipendente::ControllaCodiceFiscale()
{
    const QString codice = MLE_CodFis->text();
    if (codice.isEmpty())
        return;
    const QStringList omonimi = services::ElencaOmonimi(codice, m_codiceDipendente, m_dipendente.GetDatabase());
    if (omonimi.isEmpty())
        return;
    core::Informa(
        u"ATTENZIONE!!! Sono presenti altri dipendenti con il medesimo codice fiscale. \r\nClicca su dettagli per "
        u"vedere i dati dei dipendenti."_qs,
        omonimi.join(u"\r\n"_qs));
}

void TF_Dipendente::statoScelto()
{
    // The state is recognised by its text, since its entries come from a table that can be
    // extended with SB_AddStatoDip. Upper case makes "Licenziato" match "LICENZ".
    if (MLCB_StatoDip->currentText().toUpper().contains(u"LICENZ"_qs)
        && core::Chiedi(u"Vuoi impostare la data di licenziamento alla data odierna?"_qs, {core::mbSi, core::mbNo}))
        MLDTE_DatLic->ImpostaData(core::Oggi());
}

void TF_Dipendente::intestazioneMansioni()
{
    TFR_Dipendente_Storico *f = FR_Dipendente_Storico1;
    // A stored employee's header follows the history tab.
    if (m_statoApertura != core::tstrInsert)
        return;
    QStringList testi;
    const QList<QComboBox *> combo = {f->MLCB_Mansione, f->MLCB_MansioneSecondaria1, f->MLCB_MansioneSecondaria2};
    // The position in this list is also the slot in the protocol tab's roles. An emptied combo
    // sets its slot to 0 at once, while a filled one leaves the slot alone: the Uscita handlers
    // still need the old code there as the previous role.
    for (int i = 0; i < combo.size(); ++i) {
        if (combo[i]->currentText().isEmpty())
            TS_PSS_Rischi->Mansioni()[size_t(i)] = 0;
        else
            testi << combo[i]->currentText();
    }
    if (!testi.isEmpty())
        MLE_MansioneIntestazione->setText(testi.join(u", "_qs));
}

void TF_Dipendente::SB_ComNasClick()
{
    const int scelta = core::MostraMessaggioScelte(u"Seleziona il tipo di località di nascita"_qs,
                                                   TipoMessaggio::Domanda,
                                                   {u"Comune italiano"_qs, u"Nazione straniera"_qs, u"Annulla"_qs});
    QString nome, cap, provincia, cittadinanza;
    // The branch for 9 opens the choice of an Italian town and the one for 10 the choice of a
    // country, in the order of the first two buttons. Another answer, or a cancelled selection,
    // leaves the three fields untouched.
    if (scelta == 9) {
        if (core::SelezionaComune(u"Seleziona Comune"_qs, MLE_ComNas->text(), nome, cap, provincia)
            != core::EsitoDialogo::Confermato)
            return;
        MLE_ComNas->setText(nome);
        MLE_ProvNas->setText(provincia);
        MLE_Nazionalita->setText(u"ITALIANA"_qs);
    } else if (scelta == 10) {
        if (core::SelezionaNazione(u"Seleziona Nazione"_qs, {}, nome, cittadinanza) != core::EsitoDialogo::Confermato)
            return;
        MLE_ComNas->setText(nome);
        // A country has no Italian province, so one left by an earlier choice must not remain
        // beside it.
        MLE_ProvNas->clear();
        MLE_Nazionalita->setText(cittadinanza);
    }
}

void TF_Dipendente::SB_NazionalitaClick()
{
    QString nome, cittadinanza;
    // The dialog also returns the country's name, but this field takes the citizenship alone.
    // Cancelling keeps the present text.
    if (core::SelezionaNazione(u"Seleziona Nazione"_qs, {}, nome, cittadinanza) == core::EsitoDialogo::Confermato)
        MLE_Nazionalita->setText(cittadinanza);
}

void TF_Dipendente::nuovaVoce(core::TML_ComboBox *combo, int tipo)
{
    // An empty result means that no entry was created, and the combo keeps its selection.
    // Otherwise the combo is refilled before selecting, because the new code is not among its
    // entries until then.
    const auto voce = NuovaVoceTabella(tipo, m_dipendente.GetDatabase());
    if (!voce)
        return;
    RiempiComboTabella(combo, tipo, m_dipendente.GetDatabase());
    SelezionaComboTabella(combo, tipo, voce->codice, m_dipendente.GetDatabase());
}

void TF_Dipendente::SB_HelpRazzaClick()
{
    core::Informa(u"Maggiori informazioni sull' ETNIA."_qs,
                  u"Europeo: popolazioni originarie dell'Europa, del Nord Africa e del Medio Oriente.\r\n"
                  u"Africano: popolazioni originarie dell'Africa a sud del Sahara.\r\n"
                  u"Asiatico: popolazioni originarie dell'Asia orientale, meridionale e sud-orientale.\r\n"
                  u"Americano: popolazioni native del continente americano.\r\n"
                  u"Pacifico: popolazioni originarie dell'Oceania e delle isole del Pacifico."_qs);
}

// History.

void TF_Dipendente::aggiornaStorico()
{
    ASG_DipStorico->clearContents();
    // One row remains even for an empty history. clearContents has removed its items, so item(0,
    // 0) is then null, a case that SB_AddStoricoClick and storicoSelezionato both test for.
    ASG_DipStorico->setRowCount(std::max(1, m_storico->Conta()));
    for (int i = 0; i < m_storico->Conta(); ++i) {
        TR_Dip_Storico *r = m_storico->Elemento(i);
        const QStringList celle = {testoData(r->GetDAT_STO()),
                                   r->GetDescrizioniMansioni(),
                                   r->GetIND_DIP(),
                                   r->GetCOM_DIP(),
                                   r->GetPRO_DIP(),
                                   r->GetCAP_DIP(),
                                   r->GetTELEFON(),
                                   r->GetTipoDocumento()->GetDESCRIZ(),
                                   r->GetNUM_DOC(),
                                   r->GetTipoLavoro()->GetDESCRIZ(),
                                   r->GetDettaglioTipoLavoro()->GetDESCRIZ(),
                                   QString(),
                                   r->GetMED_CUR(),
                                   r->GetMED_VIA(),
                                   r->GetMED_COM(),
                                   r->GetMED_PRV(),
                                   r->GetMED_TEL(),
                                   r->GetEMAIL()};
        for (int c = 0; c < celle.size(); ++c)
            ASG_DipStorico->setItem(i, c, new QTableWidgetItem(celle[c]));
    }
    ASG_DipStorico->resizeColumnsToContents();
    // Makes row 0 current, so the edit and delete buttons have a row to work on after each refill.
    ASG_DipStorico->selectRow(0);

    // Brings the index back within the list when it has become shorter: with 2 rows an index of 2
    // becomes 1, and with none an index of 0 becomes -1, which clears the labels below.
    if (m_storicoCorrente >= m_storico->Conta())
        m_storicoCorrente = m_storico->Conta() - 1;
    // For a new employee the roles and the header come from the frame on the first tab, so the
    // rest must not overwrite them.
    if (m_statoApertura == core::tstrInsert)
        return;
    if (m_storicoCorrente < 0) {
        for (QLabel *l : {L_Mansione_Dati, L_Residenza_Dati, L_Domicilio_Dati, L_Telefono_Dati, L_Documento_Dati,
                          L_Contratto_Dati, L_StatoCivile_Dati, L_Email_Dati, L_MedicoCurante_Dati})
            l->clear();
        MLE_MansioneIntestazione->clear();
        // With no history there are no roles, and the protocol tab must not go on treating those
        // of a removed row as the current ones.
        TS_PSS_Rischi->Mansioni() = {0, 0, 0};
        return;
    }
    TR_Dip_Storico &r = *m_storico->Elemento(m_storicoCorrente);
    // The protocol tab gets the roles of the row being shown, so they are its previous values when
    // a role changes.
    TS_PSS_Rischi->Mansioni() = {r.GetMANSION(), r.GetMANSION1(), r.GetMANSION2()};
    L_Mansione_Dati->setText(testoMansioni(r));
    MLE_MansioneIntestazione->setText(L_Mansione_Dati->text());
    L_Residenza_Dati->setText(indirizzo(r.GetIND_DIP(), r.GetCOM_DIP(), r.GetPRO_DIP(), r.GetCAP_DIP()));
    L_Domicilio_Dati->setText(indirizzo(r.GetIND_DOM(), r.GetCOM_DOM(), r.GetPRO_DOM(), r.GetCAP_DOM()));
    L_Telefono_Dati->setText(r.GetTELEFON());
    // Each piece is added when it is set, giving for instance "Passaporto Nr. AB12 Ril. da
    // Questura il 01/02/2020 scad. 01/02/2030".
    QString documento = r.GetTipoDocumento()->GetDESCRIZ();
    if (!r.GetNUM_DOC().isEmpty())
        documento += u" Nr. "_qs + r.GetNUM_DOC();
    if (!r.GetDOC_RIL_DA().isEmpty())
        documento += u" Ril. da "_qs + r.GetDOC_RIL_DA();
    if (!core::IsDataZero(r.GetDOC_DT_RIL()))
        documento += u" il "_qs + testoData(r.GetDOC_DT_RIL());
    if (!core::IsDataZero(r.GetDOC_DT_SCAD()))
        documento += u" scad. "_qs + testoData(r.GetDOC_DT_SCAD());
    L_Documento_Dati->setText(documento);
    QString contratto = r.GetTipoLavoro()->GetDESCRIZ();
    // The detail is optional: its description is added just when its code is above 0, so a
    // contract without one ends with no dangling dash.
    if (r.GetDET_TIP_LAV() > 0)
        contratto += u" - "_qs + r.GetDettaglioTipoLavoro()->GetDESCRIZ();
    L_Contratto_Dati->setText(contratto);
    L_StatoCivile_Dati->setText(r.GetStatoCivile()->GetDESCRIZ());
    L_Email_Dati->setText(r.GetEMAIL());
    QString medico = r.GetMED_CUR();
    if (!r.GetMED_VIA().isEmpty())
        medico += u" - "_qs + r.GetMED_VIA();
    if (!r.GetMED_COM().isEmpty())
        medico += u" - "_qs + r.GetMED_COM();
    if (!medico.isEmpty() || !r.GetMED_PRV().isEmpty())
        medico += u" ("_qs + r.GetMED_PRV() + u')';
    if (!r.GetMED_TEL().isEmpty())
        medico += u" - Tel. "_qs + r.GetMED_TEL();
    L_MedicoCurante_Dati->setText(medico);
}

// Decides how a change of roles in a history row reaches the protocol. riga already holds the new
// roles, while the three numbers are those from before the dialog, so the caller must save them
// before opening it.
void TF_Dipendente::mansioniStoricoCambiate(const TR_Dip_Storico &riga, int principale, int sec1, int sec2)
{
    // The main role alone asks where its protocol comes from; further roles merge the department's.
    const bool principaleCambiata = riga.GetMANSION() != principale;
    const bool secondarieCambiate = riga.GetMANSION1() != sec1 || riga.GetMANSION2() != sec2;
    const bool secondarieVuote = riga.GetMANSION1() == 0 && riga.GetMANSION2() == 0;
    // Main role 3 to 5 with no further roles takes the short way and calls
    // CambioMansionePrincipale(5, 3). The same change beside an unchanged further role 7 goes on
    // to the question and merges for {5, 7, 0}, as does a change in the further roles. Nothing
    // changed means nothing is asked.
    if (!secondarieCambiate && (!principaleCambiata || secondarieVuote)) {
        if (principaleCambiata)
            TS_PSS_Rischi->CambioMansionePrincipale(riga.GetMANSION(), principale);
        return;
    }
    if (core::Chiedi(
            u"Le mansioni sono state cambiate, vuoi aggiornare automaticamente il protocollo sanitario, i rischi e le "
            u"vaccinazioni del dipendente con quelle delle mansioni scelte?"_qs,
            {core::mbSi, core::mbNo}))
        TS_PSS_Rischi->UnisciReparto({riga.GetMANSION(), riga.GetMANSION1(), riga.GetMANSION2()},
                                     TFR_ProtocolloDipendente::Tutte);
}

void TF_Dipendente::SB_AddStoricoClick()
{
    core::Database *db = m_dipendente.GetDatabase();
    // The proposal comes from a fresh read of the database and not from m_storico, so changes not
    // yet saved in this window are not part of it. A code of 0 skips the read, and a read error
    // ends the operation after its message.
    TRL_Dip_Storico memorizzati(db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(m_codiceDipendente);
    filtro.SetCOD_AZI(m_codiceAzienda);
    const bool trovati = m_codiceDipendente > 0 && memorizzati.Carica(filtro, false);
    if (!memorizzati.GetUltimoErrore().isEmpty())
        return MostraErroreLettura(memorizzati.GetUltimoErrore());
    auto riga = std::make_unique<TR_Dip_Storico>(core::tstrInsert, db);
    const bool copiata =
        trovati
        && core::Chiedi(
            u"Vuoi che ti vengano proposti in automatico i dati dell'ultima situazione storica del dipendente?"_qs,
            {core::mbNo, core::mbSi});
    // The first row read is the one offered as the latest situation. The employee, company and
    // date are set after the copy, so those of the copied row are replaced.
    if (copiata)
        riga->CreaCopia(*memorizzati.Elemento(0));
    const QTableWidgetItem *primaData = ASG_DipStorico->item(0, 0);
    riga->SetCOD_DIP(m_codiceDipendente);
    riga->SetCOD_AZI(m_codiceAzienda);
    // Today is used for a copied row or when the grid's first row has a date. Otherwise this is
    // the first row of the history, and it starts at kInizioStorico, 01/01/1900.
    riga->SetDAT_STO(copiata || (primaData && !primaData->text().isEmpty()) ? core::Oggi() : kInizioStorico);
    // The roles are noted before the dialog changes the row, as mansioniStoricoCambiate needs them
    // to see what is different. For a copied row they are the copied roles, so accepting it
    // unchanged starts no protocol change.
    const int principale = riga->GetMANSION(), sec1 = riga->GetMANSION1(), sec2 = riga->GetMANSION2();
    // On cancel the row is still owned by this method and is freed here, with the list and the
    // modified mark untouched.
    if (!ApriStoricoDipendente(*riga, principale, sec1, sec2, m_codiceReparto, this))
        return;
    // The plain pointer is taken before the move empties riga; the row itself then lives on in the
    // list.
    TR_Dip_Storico *aggiunta = riga.get();
    m_storicoCorrente = m_storico->Aggiungi(std::move(riga));
    SegnaModificata();
    // The first refresh shows the new row and gives its roles to the protocol tab before the
    // question is asked. The second one, after it, sets the screen and those roles from the row
    // again, whatever the protocol change did with them.
    aggiornaStorico();
    mansioniStoricoCambiate(*aggiunta, principale, sec1, sec2);
    aggiornaStorico();
}

// Finds the list row behind the grid's current row by its date, company and employee, and returns
// its index. It gives -1 after telling that the row has no readable date, and -2 when no row in
// memory matches, which is left to the caller to tell.
int TF_Dipendente::storicoSelezionato()
{
    const QTableWidgetItem *cella = ASG_DipStorico->item(ASG_DipStorico->currentRow(), 0);
    const QDate giorno = cella ? QDate::fromString(cella->text(), u"dd/MM/yyyy"_qs) : QDate();
    if (!giorno.isValid()) {
        core::Informa(u"La data storico non è valorizzata"_qs);
        return -1;
    }
    core::TFiltroDipStorico filtro;
    filtro.SetCOD_AZI(m_codiceAzienda);
    filtro.SetCOD_DIP(m_codiceDipendente);
    filtro.SetDAT_STO(giorno);
    // Cerca leaves the list's cursor on the row it found. The index is taken from there, and the
    // deletion relies on the same position.
    return m_storico->Cerca(filtro) ? m_storico->GetCursore() : -2;
}

void TF_Dipendente::SB_EditStoricoClick()
{
    const int indice = storicoSelezionato();
    if (indice == -2)
        core::Informa(u"Non è stato trovato nessuno storico in memoria"_qs);
    if (indice < 0)
        return;
    TR_Dip_Storico *riga = m_storico->Elemento(indice);
    // The dialog works directly on the row held by the list, so the roles have to be noted first:
    // afterwards the old ones could no longer be read from it.
    const int principale = riga->GetMANSION(), sec1 = riga->GetMANSION1(), sec2 = riga->GetMANSION2();
    if (!ApriStoricoDipendente(*riga, principale, sec1, sec2, m_codiceReparto, this))
        return;
    m_storicoCorrente = indice;
    SegnaModificata();
    aggiornaStorico();
    mansioniStoricoCambiate(*riga, principale, sec1, sec2);
    aggiornaStorico();
}

void TF_Dipendente::SB_DelStoricoClick()
{
    const int indice = storicoSelezionato();
    if (indice < 0)
        return;
    // Removes the row at the list's cursor, which storicoSelezionato has just placed. Another
    // search on the list between the two would delete a different row.
    m_storico->EliminaCorrente();
    SegnaModificata();
    // The row after the deleted one is shown; after the last, the one before it.
    m_storicoCorrente = std::min(indice, m_storico->Conta() - 1);
    aggiornaStorico();
}

// Opening.

bool ApriDipendente(TR_Dipendente &dipendente, bool documenti, QWidget *parent)
{
    // Runs the window modally and returns true when it closes as accepted. Without a parent the
    // active window is used, so the dialog stays above the one in use. A failed Carica has already
    // shown its message, and the window is never opened.
    TF_Dipendente finestra(dipendente, parent ? parent : QApplication::activeWindow());
    if (!finestra.Carica())
        return false;
    // The tab is chosen before exec, so the documents are already loaded when the window appears.
    if (documenti)
        finestra.MostraDocumenti();
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
