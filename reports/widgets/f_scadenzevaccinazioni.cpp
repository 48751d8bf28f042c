/*
 * Lists the vaccinations that expire in a period and, on request, those the protocol foresees but
 * the employee has not had. Inizializza must load the companies before the window is shown; the
 * chosen company then decides which departments can be picked. Elabora checks the parameters,
 * turns the fields into search parameters and hands the result to riempiGriglia, which writes the
 * rows and merges cells. Word prints a copy of the grid under a heading built from the current
 * fields.
 */
#include "reports/widgets/f_scadenzevaccinazioni.h"

#include "core/base/conversioni.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/company/widgets/caricacomponente.h"
#include "reports/elencoscadenze.h"
#include "reports/scadenzevaccinazioni.h"
#include "services/widgets/delegatogriglia.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSize>
#include <QTableView>
#include <QToolButton>

namespace vorkan::reports {

namespace {

// Serves as text and as marker: riempiGriglia writes it in column 4, then finds the foreseen rows
// by comparing that cell with it.
const QString kNonPresente = u"Vaccinazione non presente, ma prevista dal protocollo"_qs;

// The order matters: position plus one is the type number given to the search, so "Anti-Tetanica"
// is 1 and "Anti-Parotite" is 9. Moving an entry would make its box select another type. The first
// string of each pair is the object name, the second the visible text.
const char *const kCaselleTipi[][2] = {
    {"MLCHB_Antitetanica", "Anti-Tetanica"}, {"MLCHB_AntiEpatiteA", "Anti-Epatite A"},
    {"MLCHB_AntiEpatiteB", "Anti-Epatite B"}, {"MLChB_AntiTifica", "Anti-Tifica"},
    {"MLChB_AntiRosolia", "Anti-Rosolia"},   {"MLCHB_AntiMorbillo", "Anti-Morbillo"},
    {"MLCHB_AntiDifterite", "Anti-Difterite"}, {"MLCHB_AntiVaricella", "Anti-Varicella"},
    {"MLCHB_AntiParotite", "Anti-Parotite"},
};

// Without notes the columns are 0 to 8; with them "Note" becomes column 9, the index riempiGriglia
// writes and widens.
QStringList ColonneVaccinazioni(bool conNote)
{
    QStringList c{u"Nr."_qs,        u"Azienda"_qs,    u"Dipendente"_qs, u"Vaccinazione"_qs, u"Data vacc."_qs,
                  u"Mesi scad."_qs, u"Data scad."_qs, u"Reparto"_qs,    u"O."_qs};
    if (conNote)
        c << u"Note"_qs;
    return c;
}

// Zero or a negative value means no letter, and the cell stays empty.
QString LetteraObbligo(int obbligo) { return obbligo > 0 ? core::ConvertiObbligoVaccinaleInCodice(obbligo) : QString(); }

} // namespace

TF_ScadenzeVaccinazioni::TF_ScadenzeVaccinazioni(QWidget *parent, core::Database *db)
    : TF_ElencoScadenze(parent, db, u"F_ScadenzeVaccinazioni"_qs, u"Controllo scadenza vaccinazioni"_qs,
                        u"ASG_Vaccinazioni"_qs)
{
    m_titoloElenco = u"Elenco vaccinazioni in scadenza"_qs;
    AggiungiPeriodo(u"Da Data scadenza"_qs, u"A Data scadenza"_qs);
    MLCB_Azienda = new QComboBox(this);
    MLCB_Azienda->setObjectName(u"MLCB_Azienda"_qs);
    L_Reparto = new QLabel(u"Reparto"_qs, this);
    L_Reparto->setObjectName(u"L_Reparto"_qs);
    MLCB_Reparto = new QComboBox(this);
    MLCB_Reparto->setObjectName(u"MLCB_Reparto"_qs);
    m_pannello->addWidget(new QLabel(u"Azienda"_qs, this), 2, 0);
    m_pannello->addWidget(MLCB_Azienda, 2, 1);
    m_pannello->addWidget(L_Reparto, 3, 0);
    m_pannello->addWidget(MLCB_Reparto, 3, 1);
    const auto casella = [this](const QString &testo, const QString &nome, QWidget *genitore) {
        auto *c = new core::TML_CheckBox(testo, genitore);
        c->setObjectName(nome);
        return c;
    };
    MLChB_StampaNoteVaccinazione = casella(u"Stampa note vaccinazione"_qs, u"MLChB_StampaNoteVaccinazione"_qs, this);
    MLChB_AddDipNoVaccMaVaccPss =
        casella(u"Aggiungi dip. senza vaccinazioni effettuate, ma previste dal protocollo"_qs,
                u"MLChB_AddDipNoVaccMaVaccPss"_qs, this);
    MLChB_CtrlSoloDatePrecise = casella(u"Controlla solo vaccinazioni con data scadenza specificata"_qs,
                                        u"MLChB_CtrlSoloDatePrecise"_qs, this);
    m_pannello->addWidget(MLChB_StampaNoteVaccinazione, 4, 0, 1, 2);
    m_pannello->addWidget(MLChB_AddDipNoVaccMaVaccPss, 5, 0, 1, 2);
    m_pannello->addWidget(MLChB_CtrlSoloDatePrecise, 6, 0, 1, 2);
    auto *gruppo = new core::TML_GroupBox(u"Tipologie Vaccinazioni"_qs, this);
    gruppo->setObjectName(u"MLGB_TipVac"_qs);
    auto *tipi = new QGridLayout(gruppo);
    for (const auto &[nome, testo] : kCaselleTipi) {
        core::TML_CheckBox *c = casella(QString::fromUtf8(testo), QString::fromLatin1(nome), gruppo);
        c->setChecked(true);
        // The boxes fill five rows downwards, then the next column. The count is read before the
        // append, so the sixth box sees 5 and lands in row 0, column 1. Row 5 stays free for the
        // two selection buttons.
        tipi->addWidget(c, int(m_tipi.size()) % 5, int(m_tipi.size()) / 5);
        m_tipi.append(c);
    }
    PSB_SelezionaTutti = new QToolButton(gruppo);
    PSB_SelezionaTutti->setObjectName(u"PSB_SelezionaTutti"_qs);
    PSB_SelezionaTutti->setText(u"    Seleziona tutti"_qs);
    PSB_DeselezionaTutti = new QToolButton(gruppo);
    PSB_DeselezionaTutti->setObjectName(u"PSB_DeselezionaTutti"_qs);
    PSB_DeselezionaTutti->setText(u"Deseleziona tutti"_qs);
    tipi->addWidget(PSB_SelezionaTutti, 5, 0);
    tipi->addWidget(PSB_DeselezionaTutti, 5, 1);
    m_pannello->addWidget(gruppo, 0, 2, 7, 1);

    PSB_Elabora = AggiungiPulsante(u"&Elabora"_qs, u"PSB_Elabora"_qs);
    PSB_ApriInWord = AggiungiPulsanteUfficio(u"&Apri in Word"_qs, u"PSB_ApriInWord"_qs);
    PSB_Excel = AggiungiPulsanteUfficio(u"Apri in E&xcel"_qs, u"PSB_Excel"_qs);
    PSB_ApriInWord->setEnabled(false);
    PSB_Excel->setEnabled(false);
    ChiudiComandi();
    PulisciGriglia(ColonneVaccinazioni(false));
    connect(PSB_Elabora, &QToolButton::clicked, this, &TF_ScadenzeVaccinazioni::Elabora);
    connect(PSB_ApriInWord, &QToolButton::clicked, this, &TF_ScadenzeVaccinazioni::ApriInWord);
    connect(PSB_Excel, &QToolButton::clicked, this, &TF_ScadenzeVaccinazioni::ApriInExcel);
    connect(PSB_SelezionaTutti, &QToolButton::clicked, this, [this] { SelezionaTutti(true); });
    connect(PSB_DeselezionaTutti, &QToolButton::clicked, this, [this] { SelezionaTutti(false); });
    connect(MLCB_Azienda, &QComboBox::currentIndexChanged, this, [this] { aziendaCambiata(); });
    resize(1000, 600);
}

// False means the companies could not be loaded; the error has then been shown and the caller must
// not open the window.
bool TF_ScadenzeVaccinazioni::Inizializza()
{
    if (const core::Esito e = records::RiempiComboAziendeUtente(MLCB_Azienda, core::UtenteCorrente, true, m_db);
        !e.ok) {
        core::Errore(e.messaggio, e.dettagli);
        return false;
    }
    // Called explicitly because the combo's signal comes only when the index changes; the
    // department list and its enabling must match the selection in any case.
    aziendaCambiata();
    return true;
}

// Code 0, which an empty combo also yields, means no single company: the departments are emptied
// and disabled. Elabora and Intestazione rely on that disabled state to leave the department out.
void TF_ScadenzeVaccinazioni::aziendaCambiata()
{
    const int azienda = MLCB_Azienda->currentData().toInt();
    MLCB_Reparto->clear();
    if (azienda != 0) {
        records::TRL_Reparto reparti(m_db);
        if (const core::Esito e = records::PopolaCombo(reparti, MLCB_Reparto, azienda, 0, 0); !e.ok)
            core::Errore(e.messaggio, e.dettagli);
    }
    MLCB_Reparto->setEnabled(azienda != 0);
    L_Reparto->setEnabled(azienda != 0);
    // Intestazione reads the combos when printing, so the list of one company could otherwise be
    // printed under the name of another. A new search enables the button again.
    PSB_ApriInWord->setEnabled(false);
}

void TF_ScadenzeVaccinazioni::SelezionaTutti(bool spunta)
{
    for (core::TML_CheckBox *c : m_tipi)
        c->setChecked(spunta);
}

// Both checks run even if the first fails, and their texts join in one message. A wrong period
// together with missing deadline settings is thus reported once, with the errors as details.
bool TF_ScadenzeVaccinazioni::controllaParametri()
{
    QString messaggio;
    bool ok = ControllaPeriodo(Da(), A(), messaggio);
    QStringList errori;
    if (!ScadenzeVaccinazioniImpostate(errori, m_db)) {
        messaggio += u"In Utilità -> Vaccinazioni / Scadenze non sono state impostate le priorità ed i giorni di"
                     " scadenze per le vaccinazioni\n"_qs;
        ok = false;
    }
    if (!ok)
        core::Informa(messaggio, errori.join(u'\n'));
    return ok;
}

void TF_ScadenzeVaccinazioni::Elabora()
{
    if (!controllaParametri())
        return;
    // The headings depend on the notes option, so they are rebuilt at each search before any row
    // is written.
    PulisciGriglia(ColonneVaccinazioni(MLChB_StampaNoteVaccinazione->isChecked()));
    ParametriVaccinazioni p;
    p.DaData = Da();
    p.AData = A();
    p.CodiceAzienda = MLCB_Azienda->currentData().toInt();
    p.CodiceReparto = MLCB_Reparto->isEnabled() ? MLCB_Reparto->currentData().toInt() : 0;
    // Box indexes start at 0 and type numbers at 1: with only the first and third boxes ticked,
    // Tipi holds 1 and 3.
    for (int i = 0; i < m_tipi.size(); ++i)
        if (m_tipi[i]->isChecked())
            p.Tipi.append(i + 1);
    p.SoloDatePrecise = MLChB_CtrlSoloDatePrecise->isChecked();
    p.AnchePreviste = MLChB_AddDipNoVaccMaVaccPss->isChecked();
    p.Utente = core::UtenteCorrente;
    RisultatoVaccinazioni risultato;
    QStringList errori;
    // The error also tells how many visits were examined, and whatever was found before it still
    // goes into the grid.
    if (!CercaScadenzeVaccinazioni(p, risultato, errori, m_db))
        core::Errore(u"Errore durante la ricerca: "_qs + errori.join(u'\n') + u"\nVisite esaminate: "_qs
                     + QString::number(risultato.visiteEsaminate));
    riempiGriglia(risultato);
}

// Writes the existing vaccinations first and the foreseen ones after them. Either group alone is
// enough to enable Word and Excel.
void TF_ScadenzeVaccinazioni::riempiGriglia(const RisultatoVaccinazioni &risultato)
{
    const bool trovate = !risultato.trovate.empty() || !risultato.previste.empty();
    PSB_ApriInWord->setEnabled(trovate);
    PSB_Excel->setEnabled(trovate);
    // Spans belong to the view and not to the model, so those of the previous search would stay on
    // rows that now hold other data.
    m_vista->clearSpans();
    const bool conNote = MLChB_StampaNoteVaccinazione->isChecked();
    m_griglia.Svuota();
    for (const TDati_Scadenza_Vaccinazioni &d : risultato.trovate) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 1, d.NomeAzienda);
        m_griglia.ImpostaTesto(r, 2, d.NomeDipendente);
        m_griglia.ImpostaTesto(r, 3, d.Vaccinazione);
        m_griglia.ImpostaData(r, 4, d.DataVaccinazione);
        m_griglia.ImpostaTesto(r, 5, QString::number(d.MesiValidita));
        m_griglia.ImpostaData(r, 6, d.DataScadenza);
        m_griglia.ImpostaTesto(r, 7, d.Reparto);
        m_griglia.ImpostaTesto(r, 8, LetteraObbligo(d.Obbligo));
        if (conNote)
            m_griglia.ImpostaTesto(r, 9, d.Note);
    }
    // These rows have no date, validity or expiry: the text goes in column 4, and columns 5 and 6
    // stay empty for it to spread over. The notes column is not filled either.
    for (const TDati_Scadenza_Vaccinazioni &d : risultato.previste) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 1, d.NomeAzienda);
        m_griglia.ImpostaTesto(r, 2, d.NomeDipendente);
        m_griglia.ImpostaTesto(r, 3, d.Vaccinazione);
        m_griglia.ImpostaTesto(r, 4, kNonPresente);
        m_griglia.ImpostaTesto(r, 7, d.Reparto);
        m_griglia.ImpostaTesto(r, 8, LetteraObbligo(d.Obbligo));
    }
    if (!ConcludiGriglia(u"Non sono state trovate vaccinazioni in scadenza nel periodo impostato."_qs, 1))
        return;
    // The foreseen rows' text spans the date, months and expiry columns.
    for (int r = 0; r < m_griglia.rowCount(); ++r)
        if (m_griglia.Testo(r, 4) == kNonPresente)
            m_griglia.ImpostaDato(r, 4, services::RuoloUnione, 3);
    // Carries the marks over to the view: the value 3 set on column 4 covers columns 4, 5 and 6.
    services::UnisciCelle(m_vista);
    if (conNote) {
        m_vista->setColumnWidth(9, 150);
        // The flag makes the window grow once only. From the initial width of 1000 it goes to 1150
        // for the notes column, and later searches leave it there.
        if (!m_allargata) {
            m_allargata = true;
            resize(width() + 150, height());
        }
        m_vista->resizeRowsToContents();
    }
}

// Describes the fields as they are now, not as they were at the last search. Company, department
// and period each appear only if set, while the print date always closes the text.
QString TF_ScadenzeVaccinazioni::Intestazione() const
{
    QStringList righe;
    if (!MLCB_Azienda->currentText().isEmpty())
        righe << u"AZIENDA  : "_qs + MLCB_Azienda->currentText();
    if (MLCB_Reparto->isEnabled() && !MLCB_Reparto->currentText().isEmpty())
        righe << u"REPARTO  : "_qs + MLCB_Reparto->currentText();
    if (Da().isValid() && A().isValid())
        righe << u"SCADENZA : "_qs + Da().toString(u"dd/MM/yyyy"_qs) + u" - "_qs + A().toString(u"dd/MM/yyyy"_qs);
    return righe.join(u"\r\n"_qs) + u"\r\nDATA STAMPA : "_qs + core::Oggi().toString(u"dd/MM/yyyy"_qs);
}

void TF_ScadenzeVaccinazioni::ApriInWord()
{
    // A copy with the heading in a first row merged across all columns, so that the
    // window's grid stays as it is.
    services::TModelloGriglia copia;
    // The titles come first because they give the copy its columns, and the merge below needs
    // their number: 9, or 10 with the notes. Row 0 holds the heading, so row 0 of the window's
    // grid becomes row 1 here.
    copia.ImpostaIntestazione({}, m_griglia.TitoliColonne());
    copia.AggiungiRiga();
    copia.ImpostaTesto(0, 0, Intestazione());
    copia.ImpostaDato(0, 0, services::RuoloUnione, copia.columnCount());
    for (int r = 0; r < m_griglia.rowCount(); ++r)
        copia.CopiaCelle(copia.AggiungiRiga(), m_griglia, r, 0, m_griglia.columnCount() - 1);
    ScriviElenco(copia);
}

// Without the company list the window never opens; the user sees only the error from Inizializza.
void ApriScadenzeVaccinazioni(QWidget *parent)
{
    TF_ScadenzeVaccinazioni finestra(parent);
    if (finestra.Inizializza())
        finestra.exec();
}

} // namespace vorkan::reports
