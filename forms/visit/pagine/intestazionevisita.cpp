/*
 * Lays out the visit header in one panel and carries its values between the widgets and the visit
 * record. The base page reports back through CampoMostrato and Memorizzata, while MostraVisita
 * fills the code, doctor, export date and visit date itself. A choice by the user and a value put
 * in by the showing end in the same signals, so listeners need one path for both. Widget
 * visibility doubles as state: ImpostaPerStudio has to run before MostraVisita and before the
 * save, because both ask the doctor label whether it is shown. The lists are matched by their
 * text, so that text has to agree with the code tables.
 */
#include "forms/visit/pagine/intestazionevisita.h"

#include "core/base/codici.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/base/orologio.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/tabelle.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/services/scadenze.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/employee_visit/visita.h"
#include "records/widgets/selezionarecord.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

// The reasons of any type that ask for a further reason, by their text.
bool MotivoConAltroMotivo(const QString &testo)
{
    // The codes index the table of periodic reasons. A reason listed under another visit type
    // counts when its wording equals one of these five, whatever its own code is there.
    for (size_t codice : {8, 7, 3, 4, 5})
        if (testo == QString::fromUtf16(core::MotiviVisitaPeriodica[codice]))
            return true;
    return false;
}

} // namespace

using namespace costruzionevisita;

// The widgets are created first, then placed, then connected, since the connections and the helper
// buttons at the end need the finished fields. The object names matter as much as the pointers:
// mostraAltroMotivo finds one of the buttons by its name.
IntestazioneVisita::IntestazioneVisita(QWidget *parent)
    : PaginaCampi(parent, QString(), GruppoCampi::Generale, CampiDellaFinestra{})
{
    // The visit type and reason of a visit that is not a medical one stay as stored.
    m_mostraListeNascoste = true;
    // The header's own box keeps the name the window's header always had.
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    Panel3 = Crea<QWidget>(this, u"Panel3"_qs);
    v->addWidget(Panel3);
    auto *g = new QGridLayout(Panel3);
    g->setContentsMargins(0, 0, 0, 0);
    L_Codice = Etichetta(Panel3, u"L_Codice"_qs, u"Codice"_qs);
    E_Codice = Crea<QLineEdit>(Panel3, u"E_Codice"_qs);
    E_Codice->setReadOnly(true);
    E_Codice->setMaximumWidth(90);
    L_DataVis = Etichetta(Panel3, u"L_DataVis"_qs, u"Data visita"_qs);
    MLDTE_DataVis = Crea<core::TML_DTEdit>(Panel3, u"MLDTE_DataVis"_qs);
    MLDTE_DataVis->SetConDateNulle(true);
    L_Esame = Etichetta(Panel3, u"L_Esame"_qs, u"Esame"_qs);
    MLCB_Esame = Crea<core::TML_ComboBox>(Panel3, u"MLCB_Esame"_qs);
    SB_AddEsame = PulsanteNuovaVoce(Panel3, u"SB_AddEsame"_qs);
    L_Periodicita = Etichetta(Panel3, u"L_Periodicita"_qs, u"Periodicità"_qs);
    MLCB_Periodicita = Crea<core::TML_ComboBox>(Panel3, u"MLCB_Periodicita"_qs);
    L_DatScadForced = Etichetta(Panel3, u"L_DatScadForced"_qs, u"Scadenza forzata"_qs);
    MLDT_DatScadForced = Crea<core::TML_DTEdit>(Panel3, u"MLDT_DatScadForced"_qs);
    MLDT_DatScadForced->SetConDateNulle(true);
    L_TipoVisita = Etichetta(Panel3, u"L_TipoVisita"_qs, u"Tipo visita"_qs);
    MLCB_TipoVisita = Crea<core::TML_ComboBox>(Panel3, u"MLCB_TipoVisita"_qs);
    L_MotivoVisita = Etichetta(Panel3, u"L_MotivoVisita"_qs, u"Motivo"_qs);
    MLCB_MotivoVisita = Crea<core::TML_ComboBox>(Panel3, u"MLCB_MotivoVisita"_qs);
    MLE_AltroMotivoVisita = Crea<core::TML_Edit>(Panel3, u"MLE_AltroMotivoVisita"_qs);
    L_StatoDipendente = Etichetta(Panel3, u"L_StatoDipendente"_qs, QString());
    L_EtichettaFirma = Etichetta(Panel3, u"L_EtichettaFirma"_qs, u"Medico firmatario :"_qs);
    L_Firma = Etichetta(Panel3, u"L_Firma"_qs, QString());
    SB_ModificaFirmaDottore = Pulsante(Panel3, u"SB_ModificaFirmaDottore"_qs, u"..."_qs);
    SB_ModificaFirmaDottore->setToolTip(u"Cambia il medico firmatario"_qs);
    L_EsportazioneVeltra = Etichetta(Panel3, u"L_EsportazioneVeltra"_qs, QString());

    g->addWidget(L_Codice, 0, 0);
    g->addWidget(E_Codice, 0, 1);
    g->addWidget(L_DataVis, 0, 2);
    g->addWidget(MLDTE_DataVis, 0, 3);
    g->addWidget(L_Esame, 0, 4);
    g->addWidget(MLCB_Esame, 0, 5);
    g->addWidget(SB_AddEsame, 0, 6);
    g->addWidget(L_Periodicita, 0, 7);
    g->addWidget(MLCB_Periodicita, 0, 8);
    g->addWidget(L_DatScadForced, 1, 0);
    g->addWidget(MLDT_DatScadForced, 1, 1);
    g->addWidget(L_TipoVisita, 1, 2);
    g->addWidget(MLCB_TipoVisita, 1, 3);
    g->addWidget(L_MotivoVisita, 1, 4);
    // Spans two columns, as does the free text after it, so that this row ends at column 8 like
    // the first one.
    g->addWidget(MLCB_MotivoVisita, 1, 5, 1, 2);
    g->addWidget(MLE_AltroMotivoVisita, 1, 7, 1, 2);
    g->addWidget(L_StatoDipendente, 2, 0, 1, 3);
    g->addWidget(L_EtichettaFirma, 2, 3);
    g->addWidget(L_Firma, 2, 4, 1, 2);
    g->addWidget(SB_ModificaFirmaDottore, 2, 6);
    g->addWidget(L_EsportazioneVeltra, 2, 7, 1, 2);
    // Spare width goes two parts to the exam column and one part to the last column; the others
    // keep their natural size.
    g->setColumnStretch(5, 2);
    g->setColumnStretch(8, 1);

    connect(MLCB_Esame, &core::TML_ComboBox::Uscita, this, &IntestazioneVisita::EsameUscito);
    connect(MLCB_Periodicita, &core::TML_ComboBox::Uscita, this, &IntestazioneVisita::PeriodicitaUscita);
    // Qt emits activated for a choice by the user, not for an index set in code. That is why
    // CampoMostrato has to emit these signals itself when a stored visit is shown.
    connect(MLCB_TipoVisita, &QComboBox::activated, this, &IntestazioneVisita::TipoVisitaScelto);
    connect(MLCB_MotivoVisita, &QComboBox::activated, this, &IntestazioneVisita::MotivoVisitaScelto);
    // Before the window hears the reason, as the showing tells it too.
    connect(this, &IntestazioneVisita::MotivoVisitaScelto, this, &IntestazioneVisita::mostraAltroMotivo);
    connect(SB_ModificaFirmaDottore, &QToolButton::clicked, this, &IntestazioneVisita::ModificaFirma);

    // MostraVisita raises m_mostrando while it fills the header, so a change signalled during that
    // time does not mark the visit as modified.
    const auto cambiata = [this] {
        if (!m_mostrando)
            emit Modificata();
    };
    for (QComboBox *c : {MLCB_Esame, MLCB_Periodicita, MLCB_TipoVisita, MLCB_MotivoVisita})
        connect(c, &QComboBox::activated, this, cambiata);
    // The casts give the list one element type. textEdited reports typing, whereas setText does
    // not raise it.
    for (QLineEdit *e : {static_cast<QLineEdit *>(MLE_AltroMotivoVisita), static_cast<QLineEdit *>(MLDTE_DataVis),
                         static_cast<QLineEdit *>(MLDT_DatScadForced)})
        connect(e, &QLineEdit::textEdited, this, cambiata);
    // The database goes in as a lambda because m_db is still null during construction;
    // ImpostaDatabase sets it later, and the lambda reads the value current when it is called.
    CollegaVociCombo(this, {{SB_AddEsame, core::TipoTabella::Esame, MLCB_Esame}}, [this] { return m_db; });
    SB_AddAltroMotivoVisita =
        PulsanteVoceAccanto(MLE_AltroMotivoVisita, u"SB_AddAltroMotivoVisita"_qs,
                            core::TipoTabella::UlterioriMotivazioniVisitaMedica, ModoVoce::Sostituisci, [this] { return m_db; });
    CollegaElenco(PulsanteAccantoCampo(MLE_AltroMotivoVisita, u"SB_AltroMotivoVisita"_qs), ElencoVisita::UlterioriMotivazioni,
                  u"Ulteriore Motivazione"_qs, MLE_AltroMotivoVisita);
}

// No flag is kept for the two settings. The visibility set here is the setting: ConFirma and
// MostraVisita read it back from the labels.
void IntestazioneVisita::ImpostaPerStudio(bool conFirma, bool conEsportazione)
{
    core::CaricaCombo(core::TOL_TipoVisita(), MLCB_TipoVisita);
    // Leaves no type chosen after the load, so that a first entry is not taken for the visit's own
    // type.
    MLCB_TipoVisita->setCurrentIndex(-1);
    for (QWidget *w : {static_cast<QWidget *>(L_EtichettaFirma), static_cast<QWidget *>(L_Firma),
                       static_cast<QWidget *>(SB_ModificaFirmaDottore)})
        w->setVisible(conFirma);
    L_EsportazioneVeltra->setVisible(conEsportazione);
}

QList<int> IntestazioneVisita::TipiTabella()
{
    // Has to name the same kinds that RiempiTabelle hands to its combos; the window reads the
    // entries once for the kinds listed here.
    return {int(core::TipoTabella::Scadenza), int(core::TipoTabella::Esame)};
}

void IntestazioneVisita::RiempiTabelle(const core::TRL_Tabelle &voci)
{
    RiempiCombiDaTabelle(
        {{MLCB_Esame, int(core::TipoTabella::Esame)}, {MLCB_Periodicita, int(core::TipoTabella::Scadenza)}}, voci);
}

// Locking the exam goes one way: a call for a visit not yet stored hides the code and leaves the
// exam controls as they are.
void IntestazioneVisita::ImpostaVisita(bool memorizzata)
{
    L_Codice->setVisible(memorizzata);
    E_Codice->setVisible(memorizzata);
    if (!memorizzata)
        return;
    // The exam of a stored visit cannot change: its pages and module rows follow it.
    MLCB_Esame->setEnabled(false);
    // Paints the field's background in the header's button colour, so that the locked exam does
    // not look like a field to fill in.
    QPalette p = MLCB_Esame->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Button));
    MLCB_Esame->setPalette(p);
    SB_AddEsame->setEnabled(false);
}

void IntestazioneVisita::SenzaTabulazione()
{
    // ClickFocus takes the fields out of the Tab order but still lets a click enter them.
    for (QWidget *w : std::initializer_list<QWidget *>{MLDTE_DataVis, MLCB_Esame, MLCB_Periodicita, MLDT_DatScadForced, MLCB_TipoVisita, MLCB_MotivoVisita, MLE_AltroMotivoVisita})
        w->setFocusPolicy(Qt::ClickFocus);
}

void IntestazioneVisita::MostraNuoveVoci(bool visibili) { SB_AddEsame->setVisible(visibili); }

// The reason and its label are left alone here: AggiornaMotivi shows or hides them together with
// their list.
void IntestazioneVisita::MostraPerVisitaMedica(bool visitaMedica)
{
    for (QWidget *w : {static_cast<QWidget *>(L_DatScadForced), static_cast<QWidget *>(MLDT_DatScadForced),
                       static_cast<QWidget *>(L_TipoVisita)})
        w->setVisible(visitaMedica);
    MostraCombo(MLCB_TipoVisita, visitaMedica);
}

void IntestazioneVisita::MostraVisita(records::TR_Visita &v)
{
    m_mostrando = true;
    E_Codice->setText(QString::number(v.GetCOD_VIS()));
    // Where the doctor is not shown the label keeps its old text, which is why Memorizzata makes
    // the same test before storing it.
    if (ConFirma())
        L_Firma->setText(v.GetFIRMA());
    // isVisibleTo asks whether the label would show if the header did. Plain isVisible would
    // answer false while the window is still closed, and the export date would be skipped.
    if (L_EsportazioneVeltra->isVisibleTo(this))
        L_EsportazioneVeltra->setText(!core::IsDataZero(v.GetDAT_EXP())
                                          ? u"Esportata il: "_qs + v.GetDAT_EXP().toString(u"dd/MM/yyyy"_qs)
                                          : QString());
    // A visit in the insert state gets today's date whatever its record holds; any other state
    // shows the stored date.
    MLDTE_DataVis->ImpostaData(v.GetStato() == core::tstrInsert ? core::Oggi() : v.GetDAT_VIS());
    m_mostrando = false;
}

void IntestazioneVisita::MostraStatoDipendente(const QString &stato)
{
    L_StatoDipendente->setText(u"Stato dipendente : "_qs + stato);
}

// Called as a field is shown, with the column deciding which signal follows. TIP_PER is the column
// of the reason, not of the periodicity; columns without a branch here pass in silence.
void IntestazioneVisita::CampoMostrato(const CampoVisita &campo)
{
    const std::u16string_view colonna = campo.colonna;
    if (colonna == u"COD_ESA")
        emit EsameUscito();
    else if (colonna == u"TIP_VIS")
        emit TipoVisitaScelto();
    else if (colonna == u"TIP_PER")
        emit MotivoVisitaScelto();
}

void IntestazioneVisita::Memorizzata(ListeVisita &, records::TR_Visita &visita)
{
    // Without this test a practice that does not show the doctor would have the stored name
    // overwritten by whatever the hidden label holds.
    if (ConFirma())
        visita.SetFIRMA(L_Firma->text());
}

// The checks do not stop at the first failure. A header lacking both date and exam gives two
// lines, in that order, and an empty list means that nothing is missing.
QStringList IntestazioneVisita::Mancanti() const
{
    QStringList mancanti;
    if (E_Codice->text().isEmpty())
        mancanti << u"Codice Dipendente non impostato."_qs;
    if (!MLDTE_DataVis->LeggiData().isValid())
        mancanti << u"Data Visita non impostata."_qs;
    if (MLCB_Esame->currentText().isEmpty())
        mancanti << u"Esame non impostato."_qs;
    if (MLCB_Periodicita->currentText().isEmpty())
        mancanti << u"Periodicità visita non impostata."_qs;
    return mancanti;
}

void IntestazioneVisita::ImpostaCodice(int codice) { E_Codice->setText(QString::number(codice)); }

QDate IntestazioneVisita::DataVisita() const { return MLDTE_DataVis->LeggiData(); }

QString IntestazioneVisita::Esame() const { return MLCB_Esame->currentText(); }

QString IntestazioneVisita::Periodicita() const { return MLCB_Periodicita->currentText(); }

int IntestazioneVisita::MesiPeriodicita(int codice) const
{
    // Looks the code up in the loaded list, not in the current choice, and derives the months from
    // the entry's text.
    const int i = MLCB_Periodicita->findData(codice);
    return i < 0 ? 0 : core::GetMesiPeriodicita(MLCB_Periodicita->itemText(i));
}

void IntestazioneVisita::ImpostaScadenzaForzata(const QDate &giorno) { MLDT_DatScadForced->ImpostaData(giorno); }

// The code comes from comparing the shown text with the table: text equal to entry 2 gives 2. An
// empty or different text gives 0.
int IntestazioneVisita::TipoVisita() const
{
    const QString tipo = MLCB_TipoVisita->currentText();
    for (int codice : {1, 2, 3})
        if (tipo == QString::fromUtf16(core::TipiVisita[size_t(codice)]))
            return codice;
    return 0;
}

// Counts from the date now in the field: 10 March and 30 days give 9 April. Without a valid date
// the forced due date stays untouched.
void IntestazioneVisita::ImpostaRevisioneTraGiorni(int giorni)
{
    if (DataVisita().isValid())
        ImpostaScadenzaForzata(DataVisita().addDays(giorni));
}

QString IntestazioneVisita::MotivoVisita() const { return MLCB_MotivoVisita->currentText(); }

void IntestazioneVisita::AggiornaMotivi(bool visitaMedica)
{
    // Taken before the list is cleared, since clearing loses the current choice.
    const QString motivo = MLCB_MotivoVisita->currentText();
    {
        // Keeps the combo from announcing the passing states between the clearing and the final
        // index.
        const QSignalBlocker blocco(MLCB_MotivoVisita);
        MLCB_MotivoVisita->clear();
        if (!MLCB_MotivoVisita->isHidden())
            if (const auto motivi = core::MotiviDelTipoVisita(TipoVisita()))
                core::CaricaCombo(*motivi, MLCB_MotivoVisita);
        // An empty reason is set to -1 directly rather than searched for, as the search could hit
        // a blank entry. A reason that the new list lacks also ends at -1, because findText
        // returns that.
        MLCB_MotivoVisita->setCurrentIndex(motivo.isEmpty() ? -1 : MLCB_MotivoVisita->findText(motivo));
    }
    MLCB_MotivoVisita->setVisible(visitaMedica);
    L_MotivoVisita->setVisible(visitaMedica);
    // Called directly, because refilling the list emits no MotivoVisitaScelto that would bring it
    // about.
    mostraAltroMotivo();
}

void IntestazioneVisita::mostraAltroMotivo()
{
    // Visibility alone changes: text typed for an earlier reason stays in the field while it is
    // hidden.
    const bool visibile = MotivoConAltroMotivo(MotivoVisita());
    MLE_AltroMotivoVisita->setVisible(visibile);
    SB_AddAltroMotivoVisita->setVisible(visibile);
    // The pick-list button sits beside the field once the window added it.
    if (auto *scelta = Panel3->findChild<QWidget *>(u"SB_AltroMotivoVisita"_qs))
        scelta->setVisible(visibile);
}

bool IntestazioneVisita::ConFirma() const { return L_Firma->isVisibleTo(this); }

QString IntestazioneVisita::Firma() const { return L_Firma->text(); }

// The dialog starts from the trimmed current name and replaces it when confirmed; otherwise the
// label stays as it was. A label emits no edit signal, so Modificata is sent by hand. The name
// reaches the record later, in Memorizzata.
void IntestazioneVisita::ModificaFirma()
{
    QString nome = L_Firma->text().trimmed();
    if (records::SelezionaDottore(nome) != core::EsitoDialogo::Confermato)
        return;
    L_Firma->setText(nome);
    emit Modificata();
}

} // namespace vorkan::forms
