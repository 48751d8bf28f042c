/*
 * Shows one sub-record of a visit in a modal dialog and writes the controls back into it once the
 * user confirms. The Apri functions share the ApriSuRecord template: the constructor puts the
 * record's plain fields into the controls, Carica fills the code lists and picks the stored codes,
 * exec runs the dialog, and Memorizza copies the controls back. The dialog holds a reference to
 * the caller's record, so that record must outlive it. Confirming passes the lines from Verifica
 * on first, and a dialog that is cancelled or cannot load leaves the record untouched.
 */
#include "forms/visit/dialoghisottorecordvoci.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/interruttori.h"
#include "core/codes/tipitabella.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/f_cancerogeni.h"
#include "forms/registry/voci.h"
#include "forms/visit/dialoghisottorecord_righe.h"
#include "records/company/cancerogeni.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/employee_visit/vis_allergie.h"
#include "records/employee_visit/vis_infortuni.h"
#include "records/employee_visit/vis_sottorecord.h"
#include "records/settings/personalizzazioni.h"
#include "records/widgets/selezionarecord.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <memory>

namespace vorkan::forms {

using namespace dialoghisottorecord;

namespace {

// The button adding an entry of the list's kind, shown where code tables may be edited;
// an added entry is chosen at once.
QToolButton *PulsanteNuovaVoce(QWidget *parent, QComboBox *combo, int tipo, const QString &nome,
                               const QString &suggerimento)
{
    // The list must be created before its button, because the click handler below stores the
    // pointer as it is now. The classes declare their lists ahead of these buttons, and members
    // are initialised in declaration order.
    QToolButton *b = CreaPulsanteNuovaVoce(parent, nome, suggerimento);
    b->setVisible(core::IsModificaTabelleConsentita());
    // The dialog is the context object, so the connection ends with it and the handler cannot run
    // on a destroyed list. Both captures are copies, since this function's parameters are gone by
    // the time of a click.
    QObject::connect(b, &QToolButton::clicked, parent, [combo, tipo] {
        core::TRL_Tabelle lista(tipo);
        AggiungiVoce(combo, lista);
    });
    return b;
}

// The list filled with the kind's entries and, for a stored record, its code chosen.
bool RiempiESeleziona(QComboBox *combo, int tipo, bool mostraCodice, int codice)
{
    // The table list lives just for this call; later choices are read from the combo through
    // CodiceScelto.
    core::TRL_Tabelle lista(tipo);
    // A failed fill skips the selection and returns false. For a new record the code is ignored
    // and a successful fill is enough.
    return RiempiVoci(combo, lista) && (!mostraCodice || SelezionaVoce(combo, lista, codice));
}

// A dialog's cycle: fill it, show it, and on confirmation copy the controls into the record.
template<class D, class R> bool ApriSuRecord(R &record, QWidget *parent)
{
    // D needs a constructor taking the record and the parent, plus Carica and Memorizza; R is
    // deduced from the argument.
    D dialogo(record, parent);
    // A failed read and a cancelled dialog both return false, so the caller cannot tell them
    // apart; the read error has already been shown by then. The dialog is not opened when a list
    // could not be filled, so a stored code is not lost by confirming an incomplete list.
    if (!dialogo.Carica() || dialogo.exec() != QDialog::Accepted)
        return false;
    // The record is written here and not in the confirm slots, after exec has returned Accepted.
    // The controls are still alive because the dialog is a local of this function.
    dialogo.Memorizza();
    return true;
}

// A line of the check when the list has no choice.
QString SenzaScelta(const QComboBox *combo, const QString &riga)
{
    // Codes of zero or less count as no choice. The line break is part of the result, so that
    // several lines can simply be joined and an empty string means nothing is missing.
    return CodiceScelto(combo) > 0 ? QString() : riga + u"\r\n"_qs;
}

// Any state other than insert counts as holding values worth showing. A record in insert state
// keeps its list unselected and most of its controls at their starting values.
bool Caricato(const core::TMyRecord &r) { return r.GetStato() != core::tstrInsert; }

} // namespace

// ---------------------------------------------------------------- vaccination

TF_VisitaVaccinazione::TF_VisitaVaccinazione(records::TR_Vis_Vaccinazione &vaccinazione, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLCB_Vaccinazione(CreaElenco(this, u"MLCB_Vaccinazione"_qs, 260))
    , SB_AddVaccinazione(PulsanteNuovaVoce(this, MLCB_Vaccinazione, core::TRL_Vaccinazione::Tipo,
                                           u"SB_AddVaccinazione"_qs, u"Inserisce nuovo tipo di Vaccinazione"_qs))
    , MLDTE_DatVacc(CreaCampoData(this, u"MLDTE_DatVacc"_qs))
    , MLDTE_DatScad(CreaCampoData(this, u"MLDTE_DatScad"_qs))
    , MLE_PerVacc(CreaCampo(this, u"MLE_PerVacc"_qs, 20, true))
    , MLM_Note(core::CreaControllo<core::TML_Memo>(this, u"MLM_Note"_qs))
    , MLChB_DaFatturare(new core::TML_CheckBox(u"Da Fatturare"_qs, this))
    , L_Fattura(CreaEtichetta(this, u"L_Fattura"_qs, u"Fattura : "_qs))
    , L_NumeroFattura(CreaEtichetta(this, u"L_NumeroFattura"_qs, QString()))
    , m_vaccinazione(vaccinazione)
{
    // Values are set before the signals are connected, so the row visibility is worked out once at
    // the end instead of after every assignment.
    setObjectName(u"F_VisitaVaccinazione"_qs);
    setWindowTitle(u"Vaccinazione del dipendente"_qs);
    MLChB_DaFatturare->setObjectName(u"MLChB_DaFatturare"_qs);
    MLM_Note->setMaximumHeight(80);
    // The rows are held by a shared pointer because the visibility handler below uses them long
    // after the constructor has returned. Each connection keeps its own copy of the handler, and
    // with it a share in the rows.
    const auto righe = std::make_shared<RigheDialogo>(this);
    righe->Riga(u"Vaccinazione"_qs, MLCB_Vaccinazione, {SB_AddVaccinazione});
    righe->Riga(u"Data vaccinazione"_qs, MLDTE_DatVacc);
    righe->Riga(u"Periodo vaccinazione"_qs, MLE_PerVacc);
    righe->Riga(u"Note"_qs, MLM_Note);
    righe->Riga(u"Data scadenza"_qs, MLDTE_DatScad);
    righe->Nota(u"(Da inserire se non si vuole far gestire la scadenza in automatico dal programma)"_qs);
    righe->Riga(QString(), MLChB_DaFatturare, {L_Fattura, L_NumeroFattura});
    righe->Chiudi(Pulsanti());
    resize(500, 330);

    // A new record comes with the visit's default for invoicing.
    MLChB_DaFatturare->setChecked(vaccinazione.GetFATTUR());
    // The invoice label and its number need a stored record with a number that is more than
    // blanks; in other cases both labels are hidden.
    const bool fatturata = Caricato(vaccinazione) && !vaccinazione.GetNUM_FAT().trimmed().isEmpty();
    L_Fattura->setVisible(fatturata);
    L_NumeroFattura->setVisible(fatturata);
    if (fatturata)
        L_NumeroFattura->setText(u"Numero fattura "_qs + vaccinazione.GetNUM_FAT() + u" anno "_qs
                                 + QString::number(vaccinazione.GetANN_FAT()));
    if (Caricato(vaccinazione)) {
        MLDTE_DatVacc->ImpostaData(vaccinazione.GetDAT_VAC());
        MLE_PerVacc->setText(vaccinazione.GetPER_VAC());
        MLM_Note->setPlainText(vaccinazione.GetNOT_VAC());
        MLDTE_DatScad->ImpostaData(vaccinazione.GetDAT_SCA());
    }
    // Date and period are alternatives: filling one hides the row of the other. Typing "3" in the
    // period hides the date row, and clearing it brings the row back. A date that is only partly
    // typed does not read as valid, so the period stays visible until the date is complete.
    const auto visibilita = [this, righe] {
        righe->Mostra(MLDTE_DatVacc, MLE_PerVacc->text().isEmpty());
        righe->Mostra(MLE_PerVacc, !MLDTE_DatVacc->LeggiData().isValid());
    };
    connect(MLE_PerVacc, &QLineEdit::textChanged, this, visibilita);
    connect(MLDTE_DatVacc, &QLineEdit::textChanged, this, visibilita);
    // The stored values were set before the connections existed, so the rows need this first call
    // to match them.
    visibilita();
    InstradaTasti({MLCB_Vaccinazione, MLDTE_DatVacc, MLE_PerVacc, MLM_Note, MLDTE_DatScad, MLChB_DaFatturare});
}

bool TF_VisitaVaccinazione::Carica()
{
    // The code is read from the record in both cases, but it is selected just for a stored one.
    return RiempiESeleziona(MLCB_Vaccinazione, core::TRL_Vaccinazione::Tipo, Caricato(m_vaccinazione),
                            m_vaccinazione.GetCOD_VAC());
}

QString TF_VisitaVaccinazione::Verifica() const
{
    QString errori = SenzaScelta(MLCB_Vaccinazione, u"Vaccinazione non impostata."_qs);
    // Either of the two is enough. With no vaccination chosen, no date and a blank period, the
    // result has two lines: the one from SenzaScelta and this one.
    if (!MLDTE_DatVacc->LeggiData().isValid() && MLE_PerVacc->text().trimmed().isEmpty())
        errori += u"Data o Periodo vaccinazione devono essere impostati.\r\n"_qs;
    return errori;
}

void TF_VisitaVaccinazione::Memorizza()
{
    // This runs after a confirmed dialog, when Verifica has required a code above zero.
    m_vaccinazione.SetCOD_VAC(CodiceScelto(MLCB_Vaccinazione));
    // A vaccination given by period leaves this date invalid, and the invalid date is stored as it
    // is. The same holds for a deadline left empty, which is how the automatic deadline is asked
    // for.
    m_vaccinazione.SetDAT_VAC(MLDTE_DatVacc->LeggiData());
    m_vaccinazione.SetPER_VAC(MLE_PerVacc->text());
    m_vaccinazione.SetNOT_VAC(MLM_Note->toPlainText());
    m_vaccinazione.SetDAT_SCA(MLDTE_DatScad->LeggiData());
    m_vaccinazione.SetFATTUR(MLChB_DaFatturare->isChecked());
}

// The record is not touched here. ApriSuRecord copies the controls once exec has returned, so a
// refused confirmation changes nothing in the record.
void TF_VisitaVaccinazione::I_ConfermaClick() { ConfermaSeValido(this, Verifica()); }

bool ApriVaccinazioneVisita(records::TR_Vis_Vaccinazione &vaccinazione, QWidget *parent)
{
    return ApriSuRecord<TF_VisitaVaccinazione>(vaccinazione, parent);
}

// ---------------------------------------------------------------- narcotic substance

TF_VisitaSostanzeStupefacenti::TF_VisitaSostanzeStupefacenti(records::TR_Vis_Sostanza_Stupefacente &sostanza,
                                                             QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLCB_Sostanza(CreaElenco(this, u"MLCB_Sostanza"_qs, 260))
    , SB_AddSostanza(PulsanteNuovaVoce(this, MLCB_Sostanza, core::TRL_Stupefacente::Tipo, u"SB_AddSostanza"_qs,
                                       u"Inserisce nuova Sostanza"_qs))
    , MLChB_Pregressa(new core::TML_CheckBox(u"Pregressa"_qs, this))
    , MLChB_InAtto(new core::TML_CheckBox(u"In atto"_qs, this))
    , m_sostanza(sostanza)
{
    setObjectName(u"F_VisitaSostanzeStupefacenti"_qs);
    setWindowTitle(u"Sostanza stupefacente del dipendente"_qs);
    MLChB_Pregressa->setObjectName(u"MLChB_Pregressa"_qs);
    MLChB_InAtto->setObjectName(u"MLChB_InAtto"_qs);
    // The rows object can be a plain local here, since no handler uses it after construction.
    RigheDialogo righe(this);
    righe.Riga(u"Sostanza"_qs, MLCB_Sostanza, {SB_AddSostanza});
    // Both ticks share one row without a caption. They are independent of each other: past and
    // present use may both be ticked, or neither.
    righe.Riga(QString(), MLChB_Pregressa, {MLChB_InAtto});
    righe.Chiudi(Pulsanti());
    resize(460, 160);
    // For a new record both ticks stay off.
    if (Caricato(sostanza)) {
        MLChB_Pregressa->setChecked(sostanza.GetPREGRES());
        MLChB_InAtto->setChecked(sostanza.GetIN_ATTO());
    }
    InstradaTasti({MLCB_Sostanza, MLChB_Pregressa, MLChB_InAtto});
}

bool TF_VisitaSostanzeStupefacenti::Carica()
{
    return RiempiESeleziona(MLCB_Sostanza, core::TRL_Stupefacente::Tipo, Caricato(m_sostanza), m_sostanza.GetCOD_SOS());
}

QString TF_VisitaSostanzeStupefacenti::Verifica() const
{
    // Just the substance is required; a record with neither tick set is accepted.
    return SenzaScelta(MLCB_Sostanza, u"Sostanza non impostata."_qs);
}

void TF_VisitaSostanzeStupefacenti::Memorizza()
{
    m_sostanza.SetCOD_SOS(CodiceScelto(MLCB_Sostanza));
    m_sostanza.SetPREGRES(MLChB_Pregressa->isChecked());
    m_sostanza.SetIN_ATTO(MLChB_InAtto->isChecked());
}

void TF_VisitaSostanzeStupefacenti::I_ConfermaClick() { ConfermaSeValido(this, Verifica()); }

bool ApriSostanzaStupefacenteVisita(records::TR_Vis_Sostanza_Stupefacente &sostanza, QWidget *parent)
{
    return ApriSuRecord<TF_VisitaSostanzeStupefacenti>(sostanza, parent);
}

// ---------------------------------------------------------------- allergy

TF_VisitaAllergie::TF_VisitaAllergie(records::TR_Vis_Allergia &allergia, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLCB_Allergia(CreaElenco(this, u"MLCB_Allergia"_qs, 260))
    , SB_AddAllergia(PulsanteNuovaVoce(this, MLCB_Allergia, core::TRL_Allergia::Tipo, u"SB_AddAllergia"_qs,
                                       u"Inserisce nuova Allergia"_qs))
    , MLE_Note(CreaCampo(this, u"MLE_Note"_qs, records::TR_Vis_Allergia::LunghezzaNOT_ALL))
    , m_allergia(allergia)
{
    setObjectName(u"F_VisitaAllergie"_qs);
    setWindowTitle(u"Allergie del dipendente"_qs);
    RigheDialogo righe(this);
    righe.Riga(u"Allergia"_qs, MLCB_Allergia, {SB_AddAllergia});
    righe.Riga(u"Note"_qs, MLE_Note);
    righe.Chiudi(Pulsanti());
    resize(460, 160);
    // The note is shown at once, while the allergy itself waits for Carica, because a code can be
    // selected only after its list has been filled.
    if (Caricato(allergia))
        MLE_Note->setText(allergia.GetNOT_ALL());
    InstradaTasti({MLCB_Allergia, MLE_Note});
}

bool TF_VisitaAllergie::Carica()
{
    return RiempiESeleziona(MLCB_Allergia, core::TRL_Allergia::Tipo, Caricato(m_allergia), m_allergia.GetCOD_ALL());
}

QString TF_VisitaAllergie::Verifica() const { return SenzaScelta(MLCB_Allergia, u"Allergia non impostata."_qs); }

void TF_VisitaAllergie::Memorizza()
{
    // The note is optional and is stored without surrounding blanks, so a note made of spaces
    // becomes an empty one.
    m_allergia.SetCOD_ALL(CodiceScelto(MLCB_Allergia));
    m_allergia.SetNOT_ALL(MLE_Note->text().trimmed());
}

void TF_VisitaAllergie::I_ConfermaClick() { ConfermaSeValido(this, Verifica()); }

bool ApriAllergiaVisita(records::TR_Vis_Allergia &allergia, QWidget *parent)
{
    return ApriSuRecord<TF_VisitaAllergie>(allergia, parent);
}

// ---------------------------------------------------------------- protective equipment

TF_VisitaProtezioni::TF_VisitaProtezioni(records::TR_Vis_Protezione &protezione, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLCB_Protezione(CreaElenco(this, u"MLCB_Protezione"_qs, 260))
    , SB_AddProtezione(PulsanteNuovaVoce(this, MLCB_Protezione, core::TRL_MezzoProtezione::Tipo, u"SB_AddProtezione"_qs,
                                         u"Inserisce nuovo Tipo protezione"_qs))
    , m_protezione(protezione)
{
    setObjectName(u"F_VisitaProtezioni"_qs);
    setWindowTitle(u"Protezioni del dipendente"_qs);
    RigheDialogo righe(this);
    righe.Riga(u"Protezione"_qs, MLCB_Protezione, {SB_AddProtezione});
    righe.Chiudi(Pulsanti());
    resize(460, 130);
    // The code is the only value this dialog edits, so the constructor has nothing to copy from
    // the record and Carica does all the showing.
    InstradaTasti({MLCB_Protezione});
}

bool TF_VisitaProtezioni::Carica()
{
    return RiempiESeleziona(MLCB_Protezione, core::TRL_MezzoProtezione::Tipo, Caricato(m_protezione),
                            m_protezione.GetCOD_PRO());
}

QString TF_VisitaProtezioni::Verifica() const { return SenzaScelta(MLCB_Protezione, u"Protezione non impostata."_qs); }

// A single code goes back into the record; the other fields of the record stay as they were.
void TF_VisitaProtezioni::Memorizza() { m_protezione.SetCOD_PRO(CodiceScelto(MLCB_Protezione)); }

void TF_VisitaProtezioni::I_ConfermaClick() { ConfermaSeValido(this, Verifica()); }

bool ApriProtezioneVisita(records::TR_Vis_Protezione &protezione, QWidget *parent)
{
    return ApriSuRecord<TF_VisitaProtezioni>(protezione, parent);
}

// ---------------------------------------------------------------- carcinogen exposure

TF_VisitaCancerogeni::TF_VisitaCancerogeni(records::TR_Vis_Cancerogeni &esposizione, QWidget *parent)
    : DialogoConferma(parent, u"I_Conferma"_qs, u"I_Annulla"_qs)
    , MLCB_Sostanza(core::CreaControllo<QComboBox>(this, u"MLCB_Sostanza"_qs))
    , MLCB_Tipo(core::CreaControllo<QComboBox>(this, u"MLCB_Tipo"_qs))
    , MLCB_UnitaMisuraEsposizione(core::CreaControllo<QComboBox>(this, u"MLCB_UnitaMisuraEsposizione"_qs))
    , MLCB_UnitaMisuraTempo(core::CreaControllo<QComboBox>(this, u"MLCB_UnitaMisuraTempo"_qs))
    , L_CAS(CreaEtichetta(this, u"L_CAS"_qs, u"CAS: "_qs))
    , MLE_ValoreEsposizione(CreaCampo(this, u"MLE_ValoreEsposizione"_qs, records::TR_Vis_Cancerogeni::LunghezzaVAL_RIS))
    , MLE_ValoreTempo(CreaCampo(this, u"MLE_ValoreTempo"_qs, 9))
    , SB_RicercaSostanza(core::CreaPulsanteRapido(this, u"SB_RicercaSostanza"_qs, u"..."_qs))
    , SB_AddSostanza(CreaPulsanteNuovaVoce(this, u"SB_AddSostanza"_qs, u"Inserisce nuova Sostanza cancerogena"_qs))
    , SB_AddUMR(PulsanteNuovaVoce(this, MLCB_UnitaMisuraEsposizione, core::TRL_UnitaMisuraRischi::Tipo, u"SB_AddUMR"_qs,
                                  u"Inserisce nuova Unità misura esposizione"_qs))
    , SB_AddUMT(PulsanteNuovaVoce(this, MLCB_UnitaMisuraTempo, core::TRL_UnitaMisuraTempo::Tipo, u"SB_AddUMT"_qs,
                                  u"Inserisce nuova Unità misura tempo"_qs))
    , m_esposizione(esposizione)
{
    setObjectName(u"F_VisitaCancerogeni"_qs);
    setWindowTitle(u"Sostanze cancerogene del dipendente"_qs);
    I_Conferma->setText(u"Conferma"_qs);
    I_Annulla->setText(u"Annulla"_qs);
    SB_RicercaSostanza->setToolTip(u"Ricerca Sostanza cancerogena"_qs);
    // The kinds 0 to 3 are added in order with the kind as item data. Memorizza reads that data,
    // not the position, so the order could change without altering what is stored.
    for (int tipo = 0; tipo <= 3; ++tipo)
        MLCB_Tipo->addItem(core::GetDescrizioneTipoCancerogeno(tipo), tipo);
    // A new exposure starts with a time of zero; a stored one replaces it further down.
    MLE_ValoreTempo->setText(u"0"_qs);
    core::ApplicaFiltroTasti(MLE_ValoreTempo, core::FiltroTasti::NumeroIntero);
    RigheDialogo righe(this);
    righe.Riga(u"Sostanza"_qs, MLCB_Sostanza, {SB_RicercaSostanza, SB_AddSostanza});
    righe.Riga(QString(), L_CAS);
    righe.Riga(u"Tipo"_qs, MLCB_Tipo);
    righe.Riga(u"Unità Misura Esposizione"_qs, MLCB_UnitaMisuraEsposizione, {SB_AddUMR});
    righe.Riga(u"Valore Esposizione"_qs, MLE_ValoreEsposizione);
    righe.Riga(u"Unità Misura Tempo"_qs, MLCB_UnitaMisuraTempo, {SB_AddUMT});
    righe.Riga(u"Valore Tempo"_qs, MLE_ValoreTempo);
    righe.Chiudi(Pulsanti());
    resize(560, 290);

    // Substances are added only where the practice's own lists are kept: not on the portable copy.
    SB_AddSostanza->setVisible(!records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetOFFLINE));
    // Substances come from their own list and not from a code table, so this add button has a slot
    // of its own instead of the handler made by PulsanteNuovaVoce.
    connect(SB_RicercaSostanza, &QToolButton::clicked, this, &TF_VisitaCancerogeni::SB_RicercaSostanzaClick);
    connect(SB_AddSostanza, &QToolButton::clicked, this, &TF_VisitaCancerogeni::SB_AddSostanzaClick);
    // This signal also fires when code changes the index, so a substance picked through the search
    // updates the CAS label without a further call.
    connect(MLCB_Sostanza, &QComboBox::currentIndexChanged, this, &TF_VisitaCancerogeni::mostraCas);
    // The filter is put on the lists and value fields but not on the buttons, where Enter keeps
    // its normal meaning.
    for (QWidget *w :
         {static_cast<QWidget *>(MLCB_Sostanza), static_cast<QWidget *>(MLCB_Tipo),
          static_cast<QWidget *>(MLCB_UnitaMisuraEsposizione), static_cast<QWidget *>(MLCB_UnitaMisuraTempo),
          static_cast<QWidget *>(MLE_ValoreEsposizione), static_cast<QWidget *>(MLE_ValoreTempo)})
        w->installEventFilter(this);
    if (Caricato(esposizione)) {
        // findData gives -1 for a kind outside the list, and the lower bound turns that into the
        // first item. A stored kind 2 selects index 2; a stored kind 7 gives -1, then index 0, and
        // confirming would store kind 0.
        MLCB_Tipo->setCurrentIndex(std::max(0, MLCB_Tipo->findData(esposizione.GetTIP_SOS())));
        MLE_ValoreEsposizione->setText(esposizione.GetVAL_RIS());
        MLE_ValoreTempo->setText(QString::number(esposizione.GetVAL_TEM()));
    }
    InstradaTasti({MLCB_Sostanza, MLCB_Tipo, MLCB_UnitaMisuraEsposizione, MLE_ValoreEsposizione, MLCB_UnitaMisuraTempo,
                   MLE_ValoreTempo});
}

bool TF_VisitaCancerogeni::riempiSostanze(int codice)
{
    // Clearing and filling the list changes its index, and each change would make mostraCas read
    // the database. The blocker prevents that until the method returns, so callers must refresh
    // the CAS label themselves.
    const QSignalBlocker blocco(MLCB_Sostanza);
    records::TRL_Cancerogeni sostanze;
    // On failure the details are preferred to the general message when there are any.
    if (const core::Esito e = records::PopolaCombo(sostanze, MLCB_Sostanza); !e.ok) {
        MostraErroreLettura(e.dettagli.isEmpty() ? e.messaggio : e.dettagli);
        return false;
    }
    // A code of zero clears the choice. A code that is not in the list gives -1 from findData and
    // has the same effect, so Verifica will then ask for a substance.
    MLCB_Sostanza->setCurrentIndex(codice > 0 ? MLCB_Sostanza->findData(codice) : -1);
    return true;
}

bool TF_VisitaCancerogeni::Carica()
{
    const bool caricato = Caricato(m_esposizione);
    // The three lists are read in turn and the first failure ends the loading, so the user sees
    // one error and the dialog does not open.
    if (!riempiSostanze(caricato ? m_esposizione.GetCOD_SOS() : 0)
        || !RiempiESeleziona(MLCB_UnitaMisuraEsposizione, core::TRL_UnitaMisuraRischi::Tipo, caricato,
                             m_esposizione.GetUMI_RIS())
        || !RiempiESeleziona(MLCB_UnitaMisuraTempo, core::TRL_UnitaMisuraTempo::Tipo, caricato,
                             m_esposizione.GetUMI_TEM()))
        return false;
    // riempiSostanze selected the substance with signals blocked, so the label has to be refreshed
    // by hand.
    mostraCas();
    return true;
}

void TF_VisitaCancerogeni::mostraCas()
{
    // The text stays empty when nothing is chosen or the read fails, so the label never keeps the
    // number of a previous substance.
    QString cas;
    if (const int codice = CodiceScelto(MLCB_Sostanza); codice > 0) {
        core::TFiltroCancerogeni filtro;
        filtro.SetCOD_SOS(codice);
        records::TRL_Cancerogeni sostanze;
        // The current record is used just after a successful load; otherwise the list's last error
        // is passed on.
        if (sostanze.Carica(filtro, {}, true))
            cas = sostanze.GetCorrente()->GetCAS();
        else
            SegnalaErroreLettura(sostanze.GetUltimoErrore());
    }
    L_CAS->setText(u"CAS: "_qs + cas);
}

void TF_VisitaCancerogeni::SB_RicercaSostanzaClick()
{
    // The search hands back a name and not a code, and starts from the text now shown in the list.
    QString nome;
    if (records::SelezionaCancerogeno(u"Seleziona sostanza cancerogena"_qs, MLCB_Sostanza->currentText(), nome)
        != core::EsitoDialogo::Confermato)
        return;
    // The name must match an item exactly. A name that is not in the list leaves the current
    // choice as it was.
    if (const int i = MLCB_Sostanza->findText(nome); i >= 0)
        MLCB_Sostanza->setCurrentIndex(i);
}

void TF_VisitaCancerogeni::SB_AddSostanzaClick()
{
    records::TR_Cancerogeni sostanza(core::tstrInsert);
    // The code is read after the substance dialog has been confirmed. The list is then filled
    // again, because the new substance is not in it yet, and the refresh of the label is skipped
    // if that fill fails.
    if (ApriNuovoCancerogeno(sostanza, this) && riempiSostanze(sostanza.GetCOD_SOS()))
        mostraCas();
}

bool TF_VisitaCancerogeni::eventFilter(QObject *oggetto, QEvent *evento)
{
    // Enter in a list or a value confirms, as the button does.
    if (evento->type() == QEvent::KeyPress && oggetto->isWidgetType()
        && static_cast<QWidget *>(oggetto)->window() == this) {
        // The test above has established that this is a key press on a widget of this dialog,
        // which makes the cast to a key event valid.
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        // Enter together with Shift, Ctrl or another modifier is left to the base class.
        if ((tasto == Qt::Key_Return || tasto == Qt::Key_Enter)
            && static_cast<QKeyEvent *>(evento)->modifiers() == Qt::NoModifier) {
            I_ConfermaClick();
            // Returning true stops the key here, so the focused control does not handle the same
            // press after the confirmation.
            return true;
        }
    }
    return DialogoConferma::eventFilter(oggetto, evento);
}

// Units, values and time may stay empty; just the substance is required.
QString TF_VisitaCancerogeni::Verifica() const { return SenzaScelta(MLCB_Sostanza, u"Sostanza non impostata."_qs); }

void TF_VisitaCancerogeni::Memorizza()
{
    m_esposizione.SetCOD_SOS(CodiceScelto(MLCB_Sostanza));
    // The kind comes from the item data, while the other lists go through CodiceScelto.
    m_esposizione.SetTIP_SOS(MLCB_Tipo->currentData().toInt());
    m_esposizione.SetUMI_RIS(CodiceScelto(MLCB_UnitaMisuraEsposizione));
    // The exposure value is kept as free text, unlike the time below, which is converted to an
    // integer.
    m_esposizione.SetVAL_RIS(MLE_ValoreEsposizione->text());
    m_esposizione.SetUMI_TEM(CodiceScelto(MLCB_UnitaMisuraTempo));
    m_esposizione.SetVAL_TEM(core::ConvertiStringaIntero(MLE_ValoreTempo->text()));
}

void TF_VisitaCancerogeni::I_ConfermaClick() { ConfermaSeValido(this, Verifica()); }

bool ApriCancerogenoVisita(records::TR_Vis_Cancerogeni &esposizione, QWidget *parent)
{
    // The template builds the dialog on the caller's record and returns true just when the
    // controls have been copied into it.
    return ApriSuRecord<TF_VisitaCancerogeni>(esposizione, parent);
}

} // namespace vorkan::forms
