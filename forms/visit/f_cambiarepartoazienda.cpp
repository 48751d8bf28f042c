/*
 * Moves one or more employees to another department or company, and also serves as a plain
 * department picker. Prepara must run before the dialog is shown, because it sets the mode,
 * decides which controls are visible and fills the first list; I_ConfermaClick and Scelte both
 * depend on that mode. Scelte turns the controls into a request, and the Apri functions pass it to
 * EseguiCambioRepartoAzienda, so the dialog itself changes no employee. The reference parameters
 * carry the new department and company back to the caller.
 */
#include "forms/visit/f_cambiarepartoazienda.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/tastirapidi.h"
#include "records/company/azienda.h"
#include "records/company/reparto.h"
#include "records/company/widgets/caricacomponente.h"
#include "records/employee_visit/dipendente.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace vorkan::forms {

using namespace core;

namespace {

// The employee's department and company, for the lists the dialog leaves out.
bool RepartoEAzienda(int dipendente, int &reparto, int &azienda, Database *db)
{
    // When the employee cannot be read, both output values stay as the caller set them. The
    // callers rely on this: they start from their own values and ignore the result.
    records::TRL_Dipendente lista(db);
    TFiltroDipendente filtro;
    filtro.SetCodice(dipendente);
    if (!lista.Carica(filtro, {}, true))
        return false;
    reparto = lista.GetCorrente()->GetCOD_REP();
    azienda = lista.GetCorrente()->GetCOD_AZI();
    return true;
}

void MostraAvvisi(const services::EsitoCambioRepartoAzienda &esito)
{
    for (const QString &a : esito.avvisiDocumenti)
        Informa(a);
}

} // namespace

TF_Cambia_Reparto_Azienda::TF_Cambia_Reparto_Azienda(QWidget *parent, Database *db)
    : DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"TF_Cambia_Reparto_Azienda"_qs);
    setWindowTitle(u"Cambia Reparto / Azienda del dipendente"_qs);
    auto *pannello = new QWidget(this);
    auto *griglia = new QGridLayout(pannello);
    L_NuovaAzienda = CreaEtichetta(pannello, u"L_NuovaAzienda"_qs, u"Nuova azienda"_qs);
    MLCB_NuovaAzienda = CreaControllo<QComboBox>(pannello, u"MLCB_NuovaAzienda"_qs);
    L_NuovoReparto = CreaEtichetta(pannello, u"L_NuovoReparto"_qs, u"Nuovo reparto"_qs);
    MLCB_NuovoReparto = CreaControllo<QComboBox>(pannello, u"MLCB_NuovoReparto"_qs);
    L_DatAss = CreaEtichetta(pannello, u"L_DatAss"_qs, u"Data assunzione"_qs);
    MLDTE_DatAss = CreaControllo<TML_DTEdit>(pannello, u"MLDTE_DatAss"_qs);
    L_DatLic = CreaEtichetta(pannello, u"L_DatLic"_qs, u"Data licenziamento"_qs);
    MLDTE_DatLic = CreaControllo<TML_DTEdit>(pannello, u"MLDTE_DatLic"_qs);
    // Both dates may be empty: the dismissal date is cleared when the employee stays active in
    // both companies, and a missing hiring date is reported on confirmation.
    for (TML_DTEdit *d : {MLDTE_DatAss, MLDTE_DatLic})
        d->SetConDateNulle(true);
    // The helper captures by reference, which is fine because it is used only inside this
    // constructor.
    const auto spunta = [&](const QString &nome, const QString &testo) {
        auto *c = CreaControllo<TML_CheckBox>(pannello, nome);
        c->setText(testo);
        return c;
    };
    ChB_CopiaVisite = spunta(u"ChB_CopiaVisite"_qs, u"Copia anche le visite mediche"_qs);
    ChB_SoloUltimaVisitaMedica = spunta(u"ChB_SoloUltimaVisitaMedica"_qs, u"Copia SOLO ULTIMA visita medica"_qs);
    ChB_CopiaDocumenti = spunta(u"ChB_CopiaDocumenti"_qs, u"Copia anche i documenti"_qs);
    ChB_NonLicenziato =
        spunta(u"ChB_NonLicenziato"_qs, u"Non licenziato, il dipendente è attivo in entrambe le aziende"_qs);
    griglia->addWidget(L_NuovaAzienda, 0, 0);
    griglia->addWidget(MLCB_NuovaAzienda, 0, 1);
    griglia->addWidget(L_NuovoReparto, 1, 0);
    griglia->addWidget(MLCB_NuovoReparto, 1, 1);
    griglia->addWidget(L_DatAss, 2, 0);
    griglia->addWidget(MLDTE_DatAss, 2, 1, Qt::AlignLeft);
    griglia->addWidget(L_DatLic, 3, 0);
    griglia->addWidget(MLDTE_DatLic, 3, 1, Qt::AlignLeft);
    griglia->addWidget(ChB_CopiaVisite, 4, 1);
    griglia->addWidget(ChB_SoloUltimaVisitaMedica, 5, 1);
    griglia->addWidget(ChB_CopiaDocumenti, 6, 1);
    griglia->addWidget(ChB_NonLicenziato, 7, 1);
    ImpostaMinimo(MLCB_NuovaAzienda, {320, 0});
    auto *fondo = new QWidget(this);
    PSB_Salva = CreaPulsante(fondo, u"PSB_Salva"_qs, u"&Conferma"_qs);
    PSB_Annulla = CreaPulsante(fondo, u"PSB_Annulla"_qs, u"&Annulla"_qs);
    DisponiSuPulsanti(this, pannello, fondo, PSB_Salva, PSB_Annulla, 6, 6);

    // Choosing a company drives the department list, which depends on it.
    connect(MLCB_NuovaAzienda, &QComboBox::currentIndexChanged, this,
            &TF_Cambia_Reparto_Azienda::MLCB_NuovaAziendaChange);
    // The clicked signal reacts to the user and not to setChecked, so code that ticks the box
    // would have to call the slot itself.
    connect(ChB_NonLicenziato, &QCheckBox::clicked, this, &TF_Cambia_Reparto_Azienda::ChB_NonLicenziatoClick);
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_Cambia_Reparto_Azienda::I_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_Cambia_Reparto_Azienda::I_AnnullaClick);
    InstradaTasti({MLCB_NuovaAzienda, MLCB_NuovoReparto, MLDTE_DatAss, MLDTE_DatLic, ChB_CopiaVisite,
                   ChB_SoloUltimaVisitaMedica, ChB_CopiaDocumenti, ChB_NonLicenziato});
}

void TF_Cambia_Reparto_Azienda::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    // The shortcuts call the same slots as the buttons, so confirming by keyboard goes through the
    // same checks.
    ComandiRapidi comandi;
    comandi.conferma = [this](QObject *) { I_ConfermaClick(); };
    comandi.annulla = [this](QObject *) { I_AnnullaClick(); };
    GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

bool TF_Cambia_Reparto_Azienda::Prepara(bool modoReparto, bool modoAzienda, int azienda, int reparto)
{
    // Company mode takes precedence: when it is set, the department flag does not affect what is
    // shown or filled here.
    m_modoReparto = modoReparto;
    m_modoAzienda = modoAzienda;
    for (QWidget *w : std::initializer_list<QWidget *>{L_NuovaAzienda, MLCB_NuovaAzienda, L_DatAss, MLDTE_DatAss,
                                                       L_DatLic, MLDTE_DatLic, ChB_CopiaVisite,
                                                       ChB_SoloUltimaVisitaMedica, ChB_CopiaDocumenti,
                                                       ChB_NonLicenziato})
        w->setVisible(modoAzienda);
    Esito letto;
    if (modoAzienda) {
        // Filling the list would otherwise trigger MLCB_NuovaAziendaChange, which would load
        // departments for a company nobody has chosen.
        const QSignalBlocker blocco(MLCB_NuovaAzienda);
        records::TRL_Azienda aziende(m_db);
        letto = records::PopolaCombo(aziende, MLCB_NuovaAzienda, azienda, false);
        // Nothing is preselected, so the user has to choose a company on purpose; an untouched
        // list is reported on confirmation.
        MLCB_NuovaAzienda->setCurrentIndex(-1);
        // Departments belong to a company, so their list stays hidden until one is chosen.
        L_NuovoReparto->hide();
        MLCB_NuovoReparto->hide();
    } else {
        records::TRL_Reparto reparti(m_db);
        // Without company mode the departments are those of the given company. The present
        // department is passed on in department mode, and zero when the dialog is a plain picker.
        letto = records::PopolaCombo(reparti, MLCB_NuovoReparto, azienda, 0, modoReparto ? reparto : 0);
        MLCB_NuovoReparto->setCurrentIndex(-1);
    }
    // The result covers whichever list was filled. On false the callers return without showing the
    // dialog.
    if (!letto) {
        Informa(letto.messaggio, letto.dettagli);
        return false;
    }
    return true;
}

void TF_Cambia_Reparto_Azienda::MLCB_NuovaAziendaChange()
{
    const int azienda = GetOggettoSelezionato(MLCB_NuovaAzienda).toInt();
    L_NuovoReparto->setVisible(azienda > 0);
    MLCB_NuovoReparto->setVisible(azienda > 0);
    // The old departments go first, so a department of the previous company cannot be confirmed
    // together with the new one.
    MLCB_NuovoReparto->clear();
    if (azienda > 0) {
        records::TRL_Reparto reparti(m_db);
        // A failed read is reported but does not close the dialog. The department stays
        // unselected, so confirming is refused until one can be chosen.
        if (const Esito e = records::PopolaCombo(reparti, MLCB_NuovoReparto, azienda, 0, 0); !e)
            Informa(e.messaggio, e.dettagli);
        MLCB_NuovoReparto->setCurrentIndex(-1);
    }
}

void TF_Cambia_Reparto_Azienda::ChB_NonLicenziatoClick()
{
    // Staying active in both companies and having a dismissal date exclude each other. Ticking the
    // box clears and disables the date; unticking enables it again but does not restore the old
    // value.
    if (ChB_NonLicenziato->isChecked())
        MLDTE_DatLic->ImpostaData({});
    MLDTE_DatLic->setEnabled(!ChB_NonLicenziato->isChecked());
}

void TF_Cambia_Reparto_Azienda::I_ConfermaClick()
{
    // Problems are collected and shown in a single message, so the user can correct them in one
    // go.
    QString righe;
    if (m_modoAzienda) {
        if (GetOggettoSelezionato(MLCB_NuovaAzienda).toInt() == 0)
            righe += u"Azienda non impostata.\r\n"_qs;
        // Exactly one of the two must be given. With a date and no tick the test is true == false,
        // which passes. A date with the tick, or no date without it, makes both sides equal and
        // adds the line.
        if (MLDTE_DatLic->LeggiData().isValid() == ChB_NonLicenziato->isChecked())
            righe += u"Licenziamento non impostato correttamente.\r\n"_qs;
        if (!MLDTE_DatAss->LeggiData().isValid())
            righe += u"Data assunzione non impostata.\r\n"_qs;
    }
    // The department is required in every mode. In company mode a missing company leaves its list
    // empty, so both lines appear.
    if (GetOggettoSelezionato(MLCB_NuovoReparto).toInt() == 0)
        righe += u"Reparto non impostato.\r\n"_qs;
    if (!righe.isEmpty()) {
        (void)MostraMessaggio(righe, {mbOk}, TipoMessaggio::Informazioni);
        // The dialog stays open with its values as they were entered.
        return;
    }
    accept();
}

services::CambioRepartoAzienda TF_Cambia_Reparto_Azienda::Scelte() const
{
    services::CambioRepartoAzienda c;
    // The request is either a department change or a company change, so this flag is derived from
    // the company mode alone.
    c.modoReparto = !m_modoAzienda;
    c.nuovaAzienda = m_modoAzienda ? GetOggettoSelezionato(MLCB_NuovaAzienda).toInt() : 0;
    c.nuovoReparto = GetOggettoSelezionato(MLCB_NuovoReparto).toInt();
    // Outside company mode the controls for copies and dates are hidden, so the request keeps its
    // default values for them.
    if (m_modoAzienda) {
        c.copiaVisite = ChB_CopiaVisite->isChecked();
        c.soloUltimaVisitaMedica = ChB_SoloUltimaVisitaMedica->isChecked();
        c.copiaDocumenti = ChB_CopiaDocumenti->isChecked();
        c.dataAssunzione = MLDTE_DatAss->LeggiData();
        // With the tick set the request carries no dismissal date, whatever the field holds.
        if (!ChB_NonLicenziato->isChecked())
            c.dataLicenziamento = MLDTE_DatLic->LeggiData();
    }
    return c;
}

bool ApriCambiaRepartoAzienda(bool modoReparto, bool modoAzienda, int dipendente, int &reparto, int &azienda,
                              QWidget *parent, Database *db)
{
    // Without a parent the dialog attaches to the active window, so that it opens above it.
    TF_Cambia_Reparto_Azienda dialogo(parent ? parent : QApplication::activeWindow(), db);
    // Working copies are used so that the caller's values do not change if the dialog is cancelled
    // or the move fails.
    int repartoAttuale = reparto;
    int aziendaAttuale = azienda;
    (void)RepartoEAzienda(dipendente, repartoAttuale, aziendaAttuale, db);
    if (!dialogo.Prepara(modoReparto, modoAzienda, aziendaAttuale, repartoAttuale)
        || dialogo.exec() != QDialog::Accepted)
        return false;
    const services::CambioRepartoAzienda scelte = dialogo.Scelte();
    const services::EsitoCambioRepartoAzienda esito = services::EseguiCambioRepartoAzienda(dipendente, scelte, db);
    // Document warnings are shown before the result is tested, so they also appear when the move
    // has failed.
    MostraAvvisi(esito);
    if (!esito) {
        Informa(esito.esito.messaggio, esito.esito.dettagli);
        return false;
    }
    // The caller's values change just after a successful move, and the company only in company
    // mode, since the request holds zero for it otherwise.
    reparto = scelte.nuovoReparto;
    if (modoAzienda)
        azienda = scelte.nuovaAzienda;
    return true;
}

bool ApriCambiaRepartoAziendaElenco(bool modoReparto, bool modoAzienda, const QList<int> &dipendenti, int &reparto,
                                    int &azienda, QWidget *parent, Database *db)
{
    // The first employee is needed below, so an empty list ends here without a dialog.
    if (dipendenti.isEmpty())
        return false;
    TF_Cambia_Reparto_Azienda dialogo(parent ? parent : QApplication::activeWindow(), db);
    // The first employee's department and company stand for the whole group when the lists are
    // prepared.
    int repartoAttuale = reparto;
    int aziendaAttuale = azienda;
    (void)RepartoEAzienda(dipendenti.first(), repartoAttuale, aziendaAttuale, db);
    if (!dialogo.Prepara(modoReparto, modoAzienda, aziendaAttuale, repartoAttuale)
        || dialogo.exec() != QDialog::Accepted)
        return false;
    // The choices are read once and applied unchanged to every employee in the list.
    const services::CambioRepartoAzienda scelte = dialogo.Scelte();
    Avanzamento &avanzamento = GetAvanzamento();
    avanzamento.Apri(int(dipendenti.size()), u"Elaborazione in corso"_qs);
    QStringList errori;
    QStringList avvisi;
    for (const int dipendente : dipendenti) {
        // A failure is noted and the loop goes on with the next employee, so one refusal does not
        // hold back the others.
        const services::EsitoCambioRepartoAzienda esito = services::EseguiCambioRepartoAzienda(dipendente, scelte, db);
        avvisi << esito.avvisiDocumenti;
        // Each line starts with the employee's code. For employee 12 with message "A" and details
        // "B" it reads "12: A B", and "12: A" without details.
        if (!esito)
            errori << QString::number(dipendente) + u": "_qs + esito.esito.messaggio
                    + (esito.esito.dettagli.isEmpty() ? QString() : u" "_qs + esito.esito.dettagli);
        // Failed employees advance the progress too, so it reaches the total given to Apri.
        avanzamento.Aggiorna(1);
    }
    // The progress display is closed before any message opens. Warnings were gathered during the
    // loop so that they do not interrupt it.
    avanzamento.Chiudi();
    for (const QString &a : std::as_const(avvisi))
        Informa(a);
    // Unlike the single-employee version, the caller's values are updated even when some moves
    // failed. A false result here can therefore follow a partly completed change.
    reparto = scelte.nuovoReparto;
    if (modoAzienda)
        azienda = scelte.nuovaAzienda;
    if (!errori.isEmpty()) {
        Informa(u"Impossibile spostare il dipendente."_qs, errori.join(u"\r\n"_qs));
        return false;
    }
    return true;
}

bool ScegliReparto(int azienda, const QString &titolo, const QString &etichetta, int &reparto, QWidget *parent,
                   Database *db)
{
    TF_Cambia_Reparto_Azienda dialogo(parent ? parent : QApplication::activeWindow(), db);
    // With both modes off the dialog shows just the departments of the given company. No service
    // is called, so picking a department moves nobody.
    if (!dialogo.Prepara(false, false, azienda, 0))
        return false;
    dialogo.setWindowTitle(titolo);
    dialogo.L_NuovoReparto->setText(etichetta);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // The value is written after confirmation, which has already refused an empty choice; on
    // cancel the caller keeps its own.
    reparto = dialogo.Scelte().nuovoReparto;
    return true;
}

} // namespace vorkan::forms
