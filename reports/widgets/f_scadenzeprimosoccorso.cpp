/*
 * Lists the training deadlines of one kind of person, with the kind deciding the titles, the
 * option text and the column headings. ImpostaTipoPersona stores the kind in m_tipo and redraws
 * the empty grid; Elabora later reads the same field for the search, the headings and the closing
 * message. The constructor sets kind 6, so another kind must be chosen before the search. The
 * preview command appears only when a search has found somebody.
 */
#include "reports/widgets/f_scadenzeprimosoccorso.h"

#include "core/base/globali.h"
#include "core/documents/ufficio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "reports/scadenzeprimosoccorso.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace vorkan::reports {

namespace {

// Only 7 selects the safety representatives' texts; every other value, 6 included, falls to the
// first-aid ones.
bool Rsl(int tipo) { return tipo == 7; }

} // namespace

// The window title is passed empty because ImpostaTipoPersona sets it at the end of the
// constructor.
TF_ScadenzePrimoSoccorso::TF_ScadenzePrimoSoccorso(QWidget *parent, core::Database *db)
    : TF_ElencoScadenze(parent, db, u"F_ScadenzePrimoSoccorso"_qs, {}, u"ASG_PrimoSoccorso"_qs)
{
    AggiungiPeriodo(u"Da Data scadenza"_qs, u"A Data scadenza"_qs);
    // Created without text, unlike the next option, because its wording depends on the kind of
    // person.
    MLChB_ConsideraAncheNomiSenzaDateValorizzate = new core::TML_CheckBox(this);
    MLChB_ConsideraAncheNomiSenzaDateValorizzate->setObjectName(u"MLChB_ConsideraAncheNomiSenzaDateValorizzate"_qs);
    MLChB_ConsideraAncheGiaScadute = new core::TML_CheckBox(
        u"Considera anche le persone con formazione scadute prima del periodo impostato"_qs, this);
    MLChB_ConsideraAncheGiaScadute->setObjectName(u"MLChB_ConsideraAncheGiaScadute"_qs);
    m_pannello->addWidget(MLChB_ConsideraAncheNomiSenzaDateValorizzate, 2, 0, 1, 3);
    m_pannello->addWidget(MLChB_ConsideraAncheGiaScadute, 3, 0, 1, 3);
    I_Elabora = AggiungiPulsante(u"Elabora"_qs, u"I_Elabora"_qs);
    I_Anteprima = AggiungiPulsante(u"Anteprima"_qs, u"I_Anteprima"_qs);
    I_Anteprima->setToolTip(u"Anteprima del documento"_qs);
    L_Anteprima = new QLabel(u"Anteprima"_qs, this);
    L_Anteprima->setObjectName(u"L_Anteprima"_qs);
    m_comandi->addWidget(L_Anteprima);
    I_Anteprima->hide();
    // Enabling and visibility are separate here: Elabora changes only the visibility, so without
    // an office grid service the button appears after a successful search but stays disabled.
    I_Anteprima->setEnabled(core::GetGriglieUfficio() != nullptr);
    L_Anteprima->hide();
    ChiudiComandi();
    PSB_Esci->setObjectName(u"I_Esci"_qs);
    PSB_Esci->setText(u"Esci"_qs);
    // Enter runs the search from the fields and the options; Escape closes, as in any dialog.
    for (QWidget *w : std::initializer_list<QWidget *>{MLDTE_DaDataVis, MLDTE_ADataVis,
                                                       MLChB_ConsideraAncheNomiSenzaDateValorizzate,
                                                       MLChB_ConsideraAncheGiaScadute})
        w->installEventFilter(this);
    connect(I_Elabora, &QToolButton::clicked, this, &TF_ScadenzePrimoSoccorso::Elabora);
    connect(I_Anteprima, &QToolButton::clicked, this, &TF_ScadenzePrimoSoccorso::Anteprima);
    // Must follow the creation of the first option, whose text it sets.
    ImpostaTipoPersona(6);
}

// The kind is stored first because colonne() reads m_tipo and not the parameter. The grid is
// cleared as well, since rows of the former kind would stand under the wrong headings.
void TF_ScadenzePrimoSoccorso::ImpostaTipoPersona(int tipo)
{
    m_tipo = tipo;
    const bool rsl = Rsl(tipo);
    setWindowTitle(rsl ? u"Controllo scadenza resp. per la sicurezza dei lavoratori (TRIENNALE)"_qs
                       : u"Controllo scadenza corsi di primo soccorso (TRIENNALE)"_qs);
    MLChB_ConsideraAncheNomiSenzaDateValorizzate->setText(
        rsl ? u"Considera anche le persone che hanno le date (nomina ed aggiornamento) non valorizzate"_qs
            : u"Considera anche le persone che hanno le date del corso (formazione e aggiornamento) non valorizzate"_qs);
    m_titoloElenco = rsl ? u"Elenco formazione rsl in scadenza"_qs : u"Elenco corsi primo soccorso in scadenza"_qs;
    PulisciGriglia(colonne());
}

// Both kinds fill the same two date columns, only the headings differ. Column 3 always receives
// DataFormazione and column 4 DataAggiornamento, so with kind 7 they appear under "Data nomina"
// and "Data formazione".
QStringList TF_ScadenzePrimoSoccorso::colonne() const
{
    const bool rsl = Rsl(m_tipo);
    return {u"Nr."_qs, u"Azienda"_qs, u"Nominativo"_qs, rsl ? u"Data nomina"_qs : u"Data formazione"_qs,
            rsl ? u"Data formazione"_qs : u"Data agg.to"_qs};
}

// Returning true consumes the key, so Enter reaches neither the field nor the dialog's default
// button. Both the main Enter key and the keypad's count. Everything else goes to the base class.
bool TF_ScadenzePrimoSoccorso::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const int tasto = static_cast<QKeyEvent *>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            Elabora();
            return true;
        }
    }
    return TF_ElencoScadenze::eventFilter(oggetto, evento);
}

// Headings are rebuilt from the current kind before the search. Errors are shown without leaving
// the method, so the people found up to then are still listed.
void TF_ScadenzePrimoSoccorso::Elabora()
{
    if (!ControllaParametri())
        return;
    PulisciGriglia(colonne());
    ParametriPrimoSoccorso p;
    p.TipoPersona = m_tipo;
    p.DaData = Da();
    p.AData = A();
    p.AncheGiaScadute = MLChB_ConsideraAncheGiaScadute->isChecked();
    p.AncheSenzaDate = MLChB_ConsideraAncheNomiSenzaDateValorizzate->isChecked();
    p.Utente = core::UtenteCorrente;
    std::vector<TDati_Scadenza_PrimoSoccorso> persone;
    QStringList errori;
    if (!CercaScadenzePrimoSoccorso(p, persone, errori, m_db))
        MostraErrori(errori);
    m_griglia.Svuota();
    for (const TDati_Scadenza_PrimoSoccorso &s : persone) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 1, s.NomeAzienda);
        m_griglia.ImpostaTesto(r, 2, s.Nome);
        m_griglia.ImpostaData(r, 3, s.DataFormazione);
        m_griglia.ImpostaData(r, 4, s.DataAggiornamento);
    }
    // Button and label are switched together, and a later search without results hides them again.
    I_Anteprima->setVisible(!persone.empty());
    L_Anteprima->setVisible(!persone.empty());
    (void)ConcludiGriglia(u"Non sono stati trovati"_qs + (Rsl(m_tipo) ? u" rsl "_qs : u" corsi di primo soccorso "_qs)
                         + u"in scadenza nel periodo impostato."_qs);
}

// The constructor has already prepared kind 6; the call before exec() replaces its texts, so the
// window opens with those of the requested kind.
void ApriScadenzePrimoSoccorso(int tipo, QWidget *parent)
{
    TF_ScadenzePrimoSoccorso finestra(parent);
    finestra.ImpostaTipoPersona(tipo);
    finestra.exec();
}

} // namespace vorkan::reports
