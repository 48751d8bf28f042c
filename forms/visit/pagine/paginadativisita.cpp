/*
 * Lays out the general page of a visit and keeps the result list, the result value, the open or
 * closed state and the outcome boxes in step with the exam and the user's choices. The constructor
 * places the main controls, CostruisciCampiMancanti adds the remaining map fields and the invoice
 * label, and only then can Mostra run. RiempiTabelle loads the lists from entries read elsewhere.
 * Choosing a result passes through eventFilter, which remembers the old text, and
 * RisultatoCambiato, which decides whether the value follows. The second-level outcomes have their
 * own map, m_esiti, and are shown and stored by separate calls.
 */
#include "forms/visit/pagine/paginadativisita.h"

#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/codes/tabelle.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/employee_visit/visita.h"

#include <QEvent>
#include <QHBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

// CampiDellaFinestra makes the base find fields by object name among the page's children, so the
// names given here are the link to the map rows: renaming one breaks its showing and storing.
PaginaDatiVisita::PaginaDatiVisita(QWidget *parent)
    : PaginaCampi(parent, u"TS_DatiVisita"_qs, GruppoCampi::Generale, CampiDellaFinestra{})
{
    QWidget *p = this;
    QGridLayout *g = GrigliaPagina(p);
    L_Mansione = Etichetta(p, u"L_Mansione"_qs, u"Mansione"_qs);
    MLCB_Mansione = Crea<core::TML_ComboBox>(p, u"MLCB_Mansione"_qs);
    SB_AddMansione = PulsanteNuovaVoce(p, u"SB_AddMansione"_qs);
    Riga(g, L_Mansione, MLCB_Mansione, SB_AddMansione);
    MLCB_MansioneSec1 = Crea<core::TML_ComboBox>(p, u"MLCB_MansioneSec1"_qs);
    Riga(g, Etichetta(p, u"L_MansioneSec1"_qs, u"Mansione secondaria"_qs), MLCB_MansioneSec1);
    MLCB_MansioneSec2 = Crea<core::TML_ComboBox>(p, u"MLCB_MansioneSec2"_qs);
    Riga(g, Etichetta(p, u"L_MansioneSec2"_qs, u"Mansione secondaria"_qs), MLCB_MansioneSec2);

    L_Risultato = Etichetta(p, u"L_Risultato"_qs, u"Risultato"_qs);
    MLCB_Risultato = Crea<core::TML_ComboBox>(p, u"MLCB_Risultato"_qs);
    // The seven buttons share one widget so that they take a single place in the result's row;
    // MostraRisultato later decides which of them are seen.
    auto *pulsantiRisultato = new QWidget(p);
    auto *h = new QHBoxLayout(pulsantiRisultato);
    h->setContentsMargins(0, 0, 0, 0);
    SB_AddRisultato = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultato"_qs);
    SB_AddRisultato2 = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultato2"_qs);
    SB_SelRisultato = Pulsante(pulsantiRisultato, u"SB_SelRisultato"_qs, u"..."_qs);
    SB_SelAudRis = Pulsante(pulsantiRisultato, u"SB_SelAudRis"_qs, u"..."_qs);
    SB_AddRisultatoAudio = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultatoAudio"_qs);
    SB_SelSpiroRis = Pulsante(pulsantiRisultato, u"SB_SelSpiroRis"_qs, u"..."_qs);
    SB_AddRisultatoSpiro = PulsanteNuovaVoce(pulsantiRisultato, u"SB_AddRisultatoSpiro"_qs);
    for (QToolButton *b : {SB_AddRisultato, SB_AddRisultato2, SB_SelRisultato, SB_SelAudRis, SB_AddRisultatoAudio,
                           SB_SelSpiroRis, SB_AddRisultatoSpiro})
        h->addWidget(b);
    h->addStretch();
    Riga(g, L_Risultato, MLCB_Risultato, pulsantiRisultato);
    L_ValoreRisultati = Etichetta(p, u"L_ValoreRisultati"_qs, u"Valore risultati"_qs);
    MLE_ValoreRisultati = Crea<core::TML_Edit>(p, u"MLE_ValoreRisultati"_qs);
    Riga(g, L_ValoreRisultati, MLE_ValoreRisultati);
    // The three choosers target the same edit, which has to exist before these calls because the
    // pointer is passed as it stands.
    CollegaElenco(SB_SelRisultato, ElencoVisita::Risultato, QString(), MLE_ValoreRisultati);
    CollegaElenco(SB_SelAudRis, ElencoVisita::RisultatoAudiometria, QString(), MLE_ValoreRisultati);
    CollegaElenco(SB_SelSpiroRis, ElencoVisita::RisultatoSpirometria, QString(), MLE_ValoreRisultati);
    L_Note = Etichetta(p, u"L_Note"_qs, u"Note"_qs);
    MLM_Note = Crea<core::TML_Memo>(p, u"MLM_Note"_qs);
    MLM_Note->setMinimumHeight(60);
    Riga(g, L_Note, MLM_Note);

    GB_StatoVisita = new core::TML_GroupBox(u"Stato visita / esame"_qs, p);
    GB_StatoVisita->setObjectName(u"GB_StatoVisita"_qs);
    auto *stato = new QHBoxLayout(GB_StatoVisita);
    RB_StatoVisitaAperta = new core::TML_RadioButton(u"Aperta"_qs, GB_StatoVisita);
    RB_StatoVisitaAperta->setObjectName(u"RB_StatoVisitaAperta"_qs);
    RB_StatoVisitaChiusa = new core::TML_RadioButton(u"Chiusa"_qs, GB_StatoVisita);
    RB_StatoVisitaChiusa->setObjectName(u"RB_StatoVisitaChiusa"_qs);
    MLE_MotivoApertaChiusa = Crea<core::TML_Edit>(GB_StatoVisita, u"MLE_MotivoApertaChiusa"_qs);
    stato->addWidget(RB_StatoVisitaAperta);
    stato->addWidget(RB_StatoVisitaChiusa);
    stato->addWidget(MLE_MotivoApertaChiusa, 1);
    // rowCount() is one past the last row in use, so the box is appended below the fields whatever
    // their number, across three columns.
    g->addWidget(GB_StatoVisita, g->rowCount(), 0, 1, 3);

    // The statutory outcomes of the second-level tests.
    auto *esiti = new QHBoxLayout;
    // Each box gets a vertical layout at once but no fields; the layout attaches itself to the box
    // it is constructed with.
    const auto gruppo = [&](const char16_t *nome, const QString &titolo) {
        auto *b = new core::TML_GroupBox(titolo, p);
        b->setObjectName(QString::fromUtf16(nome));
        new QVBoxLayout(b);
        esiti->addWidget(b);
        return b;
    };
    MLGB_Esito_Droghe_All3B = gruppo(u"MLGB_Esito_Droghe_All3B", u"Esito accertamenti droghe (Allegato 3B)"_qs);
    MLGB_Esito_Droghe_All3B_2016 = gruppo(u"MLGB_Esito_Droghe_All3B_2016", u"Esito droghe (Allegato 3B 2016)"_qs);
    MLGB_Esito_Alcol_All3B = gruppo(u"MLGB_Esito_Alcol_All3B", u"Esito accertamenti alcol (Allegato 3B)"_qs);
    MLGB_Esito_Alcol_All3B_2016 = gruppo(u"MLGB_Esito_Alcol_All3B_2016", u"Esito alcol (Allegato 3B 2016)"_qs);
    g->addLayout(esiti, g->rowCount(), 0, 1, 3);

    auto *ecg = new QHBoxLayout;
    PSB_TouchEcgPatientGdt = Pulsante(p, u"PSB_TouchEcgPatientGdt"_qs, u"ECG: invia paziente"_qs);
    PSB_TouchEcgEsamePdf = Pulsante(p, u"PSB_TouchEcgEsamePdf"_qs, u"ECG: importa esame"_qs);
    PSB_EdanEcgPatientGdt = Pulsante(p, u"PSB_EdanEcgPatientGdt"_qs, u"ECG Edan: invia paziente"_qs);
    PSB_EdanEcgEsamePdf = Pulsante(p, u"PSB_EdanEcgEsamePdf"_qs, u"ECG Edan: importa esame"_qs);
    PSB_ECGDaImg = Pulsante(p, u"PSB_ECGDaImg"_qs, u"Referto ECG da immagini"_qs);
    for (QToolButton *b :
         {PSB_TouchEcgPatientGdt, PSB_TouchEcgEsamePdf, PSB_EdanEcgPatientGdt, PSB_EdanEcgEsamePdf, PSB_ECGDaImg}) {
        ecg->addWidget(b);
        // Registering the button makes a press emit ComandoStrumento with its object name and puts
        // its visibility under ImpostaPulsantiStrumenti.
        AggiungiPulsanteStrumento(b);
    }
    ecg->addStretch();
    g->addLayout(ecg, g->rowCount(), 0, 1, 3);
    g->setColumnStretch(1, 1);

    // Makes the base's Mostra load the stored entry even into a list that is hidden, such as the
    // result list in an audiometry exam.
    m_mostraListeNascoste = true;
    MLCB_Risultato->installEventFilter(this);
    // activated comes only from a choice by the user. Setting the index in code, as
    // ScegliRisultato does, leaves "Valore risultati" alone unless the caller also calls
    // RisultatoCambiato.
    connect(MLCB_Risultato, &QComboBox::activated, this, &PaginaDatiVisita::RisultatoCambiato);
    connect(RB_StatoVisitaAperta, &QAbstractButton::toggled, this, &PaginaDatiVisita::aggiornaStato);
    // toggled also fires when code ticks the button, so VisitaChiusa is not limited to the user's
    // clicks.
    connect(RB_StatoVisitaChiusa, &QAbstractButton::toggled, this, [this](bool chiusa) {
        if (chiusa)
            emit VisitaChiusa();
    });
    using T = core::TipoTabella;
    // The database is handed over as a function because m_db is still null here; it is read when
    // needed, after ImpostaDatabase.
    CollegaVociCombo(
        this, {{SB_AddRisultato, T::Risultati, MLCB_Risultato}, {SB_AddRisultato2, T::Risultati, MLCB_Risultato}},
        [this] { return m_db; });
    // The three job-role lists share their kind; the secondary roles keep their choice.
    connect(SB_AddMansione, &QToolButton::clicked, this, [this] {
        // Without a returned code the lists are not refilled.
        if (const std::optional<int> codice = NuovaVoceTabella(T::Mansione, ModoVoce::Combo, MLCB_Mansione, m_db))
            RiempiConNuovaVoce({MLCB_Mansione, MLCB_MansioneSec1, MLCB_MansioneSec2}, int(T::Mansione), *codice, m_db);
    });
    // These entries go to the lookup table alone: the page has no list for them, hence the null
    // combo and the unused result.
    for (const auto &[pulsante, tipo] : {std::pair{SB_AddRisultatoAudio, T::AudiometriaRisultati},
                                         std::pair{SB_AddRisultatoSpiro, T::SpirometriaRisultati}})
        connect(pulsante, &QToolButton::clicked, this,
                [this, tipo] { NuovaVoceTabella(tipo, ModoVoce::SoloTabella, nullptr, m_db); });
}

// These kinds must cover those RiempiTabelle uses: a list of a new kind needs its kind added here
// as well, or its entries may not be among those read.
QList<int> PaginaDatiVisita::TipiTabella()
{
    return {int(core::TipoTabella::Mansione), int(core::TipoTabella::Risultati)};
}

void PaginaDatiVisita::RiempiTabelle(const core::TRL_Tabelle &voci)
{
    const int mansione = int(core::TipoTabella::Mansione);
    RiempiCombiDaTabelle({{MLCB_Mansione, mansione},
                          {MLCB_MansioneSec1, mansione},
                          {MLCB_MansioneSec2, mansione},
                          {MLCB_Risultato, int(core::TipoTabella::Risultati)}},
                         voci);
}

// MostraRisultato also sets SB_AddRisultato and SB_AddRisultato2, so for these two the later of
// the two calls decides.
void PaginaDatiVisita::MostraNuoveVoci(bool visibili)
{
    for (QToolButton *b : {SB_AddMansione, SB_AddRisultato, SB_AddRisultato2})
        b->setVisible(visibili);
}

void PaginaDatiVisita::MostraEsitiAllegato3B(bool droghe, bool alcol)
{
    MLGB_Esito_Droghe_All3B->setVisible(droghe);
    MLGB_Esito_Droghe_All3B_2016->setVisible(droghe);
    MLGB_Esito_Alcol_All3B->setVisible(alcol);
    MLGB_Esito_Alcol_All3B_2016->setVisible(alcol);
}

void PaginaDatiVisita::MostraRisultato(bool audio, bool spirometria, bool nuoveVoci)
{
    // The common list is for exams that are neither audiometry nor spirometry. With audio true,
    // spirometria false and nuoveVoci true it is hidden; the first branch then shows SB_SelAudRis
    // and SB_AddRisultatoAudio, the second SB_SelRisultato and SB_AddRisultato2.
    const bool risultatoComune = !audio && !spirometria;
    L_Risultato->setVisible(risultatoComune);
    MostraCombo(MLCB_Risultato, risultatoComune);
    SB_AddRisultato->setVisible(risultatoComune && nuoveVoci);
    if (core::IsClienteTramelva()) {
        SB_SelAudRis->setVisible(audio);
        SB_AddRisultatoAudio->setVisible(audio && nuoveVoci);
        SB_SelSpiroRis->setVisible(spirometria);
        SB_AddRisultatoSpiro->setVisible(spirometria && nuoveVoci);
        SB_SelRisultato->setVisible(risultatoComune);
        SB_AddRisultato2->setVisible(risultatoComune && nuoveVoci);
    } else {
        SB_AddRisultato2->setVisible(audio && nuoveVoci);
        SB_SelRisultato->setVisible(audio);
        for (QWidget *w : {SB_SelAudRis, SB_AddRisultatoAudio, SB_SelSpiroRis, SB_AddRisultatoSpiro})
            w->hide();
    }
}

void PaginaDatiVisita::CostruisciCampiMancanti(const QWidget &finestra)
{
    // The base adds the map fields first, so the invoice label lands after them. Mostra uses the
    // label without a null test, so this method must have run before the first showing.
    PaginaCampi::CostruisciCampiMancanti(finestra);
    L_EstremiFattura = new QLabel(this);
    L_EstremiFattura->setObjectName(u"L_EstremiFattura"_qs);
    L_EstremiFattura->hide();
    // Inserts before the layout's last item: with two items the index is 1. The lower bound of 0
    // covers an empty layout.
    if (auto *v = qobject_cast<QBoxLayout *>(layout()))
        v->insertWidget(std::max(0, v->count() - 1), L_EstremiFattura);
}

bool PaginaDatiVisita::CampoDellaPagina(const CampoVisita &campo) const
{
    // Accepting the second group gets its controls built on this page, but the base's m_righe
    // still handles only the page's own group; the outcomes travel through m_esiti.
    return PaginaCampi::CampoDellaPagina(campo) || campo.gruppo == GruppoCampi::EsitiAll3b;
}

// The base's Mostra is not virtual, so the state and invoice steps run only when the call is made
// through this class.
void PaginaDatiVisita::Mostra(ListeVisita &liste, records::TR_Visita &visita)
{
    PaginaCampi::Mostra(liste, visita);
    // Called outright because toggled stays silent when the buttons already had the right state,
    // for example when two closed visits are shown in a row.
    aggiornaStato();
    L_EstremiFattura->setVisible(!visita.GetNUM_FAT().isEmpty());
    // isVisibleTo asks whether the label would show if the page did, so the text is set even while
    // the page itself is hidden.
    if (L_EstremiFattura->isVisibleTo(this))
        L_EstremiFattura->setText(u"Numero fattura "_qs + visita.GetNUM_FAT() + u" anno "_qs
                                  + QString::number(visita.GetANN_FAT()));
}

QString PaginaDatiVisita::Mansione() const { return MLCB_Mansione->currentText(); }

QStringList PaginaDatiVisita::MansioniSecondarie() const
{
    return {MLCB_MansioneSec1->currentText(), MLCB_MansioneSec2->currentText()};
}

std::array<int, 3> PaginaDatiVisita::CodiciMansioni() const
{
    // toInt() turns missing or non-numeric data into 0, which is how an empty choice becomes
    // "none".
    return {MLCB_Mansione->currentData().toInt(), MLCB_MansioneSec1->currentData().toInt(),
            MLCB_MansioneSec2->currentData().toInt()};
}

QString PaginaDatiVisita::Risultato() const { return MLCB_Risultato->currentText(); }

bool PaginaDatiVisita::ScegliRisultato(const QString &testo)
{
    // The whole text has to match, and the first match is taken; without one the current choice
    // stays.
    for (int i = 0; i < MLCB_Risultato->count(); ++i)
        if (MLCB_Risultato->itemText(i).compare(testo, Qt::CaseInsensitive) == 0) {
            MLCB_Risultato->setCurrentIndex(i);
            return true;
        }
    return false;
}

QString PaginaDatiVisita::ValoreRisultati() const { return MLE_ValoreRisultati->text(); }

void PaginaDatiVisita::ImpostaValoreRisultati(const QString &testo) { MLE_ValoreRisultati->setText(testo); }

QString PaginaDatiVisita::Note() const { return MLM_Note->toPlainText(); }

void PaginaDatiVisita::AggiungiNote(const QString &testo)
{
    const QString note = MLM_Note->toPlainText();
    // The line break is put in only between texts, so empty notes do not start with a blank line.
    // Setting the whole text also resets the memo's undo history.
    MLM_Note->setPlainText(note.isEmpty() ? testo : note + u"\r\n"_qs + testo);
}

bool PaginaDatiVisita::eventFilter(QObject *oggetto, QEvent *evento)
{
    // The press arrives before the list can change its entry, so the text remembered is still the
    // old choice. The event is then passed on, and the list opens as usual.
    if (oggetto == MLCB_Risultato
        && (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress))
        RicordaRisultato();
    return PaginaCampi::eventFilter(oggetto, evento);
}

void PaginaDatiVisita::RisultatoCambiato()
{
    const QString valore = ValoreRisultati();
    // The value follows the list while it is empty or still equals the remembered result. With
    // "Normale" remembered and "normale" in the field, choosing "Alterato" writes "Alterato"; had
    // the user written "Normale, da ripetere", that text would stay.
    if (valore.isEmpty() || valore.compare(m_risultatoRicordato, Qt::CaseInsensitive) == 0)
        ImpostaValoreRisultati(Risultato());
    // Must come after the comparison: the new choice becomes the reference for the next one, and
    // remembering it earlier would lose the old text.
    RicordaRisultato();
}

void PaginaDatiVisita::aggiornaStato()
{
    const bool aperta = RB_StatoVisitaAperta->isChecked();
    // The reason can be edited only while the visit is open; closing it disables the field but
    // does not clear it.
    MLE_MotivoApertaChiusa->setEnabled(aperta);
    const QString colore = aperta ? u"yellow"_qs : u"white"_qs;
    for (QWidget *w : {static_cast<QWidget *>(GB_StatoVisita), static_cast<QWidget *>(RB_StatoVisitaAperta),
                       static_cast<QWidget *>(RB_StatoVisitaChiusa)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, QColor(colore));
        // Without the automatic fill a child widget may not paint its palette's Window colour, and
        // the yellow of an open visit would not show.
        w->setAutoFillBackground(true);
        w->setPalette(p);
    }
}

} // namespace vorkan::forms
