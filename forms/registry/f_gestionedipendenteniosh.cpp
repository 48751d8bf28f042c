/*
 * Works out the NIOSH lifting index of one employee from a set of radio button groups and a typed
 * weight, and prints the result. Each choice goes through fattore(), which writes the factor into
 * its box and turns the box from yellow to white once the choice is complete. The boxes are the
 * shared state: the calculation reads its seven factors back from their text, and the print takes
 * its values from them too. The two results are computed only on PSB_CalcolaClick, which first
 * requires every group and a weight above zero.
 */
#include "forms/registry/f_gestionedipendenteniosh.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/identity/ricerche.h"
#include "forms/registry/stampaniosh.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace niosh;

namespace {

// Yellow marks an input that is still missing; fattore() and E_PesoSollevatoExit change it to
// white.
const QColor kGiallo(255, 255, 0);

void Colora(QLineEdit *box, const QColor &colore)
{
    // The palette is copied, changed and set back, because the widget gives out its own only for
    // reading. Base is the background behind the text of a line edit.
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colore);
    box->setPalette(p);
}

QLineEdit *Casella(QWidget *parent, const QString &nome, bool solaLettura)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(nome);
    e->setReadOnly(solaLettura);
    // A computed box takes no focus, so the Tab key passes over it to the next control that
    // accepts input.
    if (solaLettura)
        e->setFocusPolicy(Qt::NoFocus);
    e->setMaximumWidth(90);
    return e;
}

} // namespace

TF_GestioneDipendenteNiosh::TF_GestioneDipendenteNiosh(const DatiNiosh &dati, core::Database *db, QWidget *parent)
    : core::DialogoBase(parent)
    , m_dati(dati)
    , m_db(db)
{
    setObjectName(u"F_GestioneDipendenteNiosh"_qs);
    setWindowTitle(u"NIOSH ("_qs + dati.nomeDipendente + u')');

    // Names and titles are looked up by the number of the Gruppo, so both arrays must keep the
    // order of that enumeration. An entry out of place would put a wrong title over a group's
    // choices.
    const std::array<QString, NumeroGruppi> nomi = {
        u"ARG_Eta"_qs, u"ARG_Sesso"_qs, u"ARG_Altezza"_qs, u"ARG_DistanzaVerticale"_qs,
        u"ARG_DistanzaOrizzontale"_qs, u"ARG_DislocazioneAngolare"_qs, u"ARG_GiudizioPresa"_qs,
        u"ARG_FrequenzaContinuo"_qs, u"ARG_FrequenzaAtti"_qs};
    const std::array<QString, NumeroGruppi> titoli = {
        u"Età"_qs, u"Sesso"_qs, u"Altezza (cm)"_qs, u"Dislocazione (cm)"_qs, u"Distanza (cm)"_qs,
        u"Dislocazione angolare"_qs, u"Giudizio"_qs, u"Frequenza"_qs, u"Frequenza atti"_qs};
    std::array<QGroupBox *, NumeroGruppi> riquadri{};
    for (int g = 0; g < NumeroGruppi; ++g) {
        riquadri[size_t(g)] = new QGroupBox(titoli[size_t(g)], this);
        auto *gruppo = new QButtonGroup(riquadri[size_t(g)]);
        gruppo->setObjectName(nomi[size_t(g)]);
        auto *righe = new QGridLayout(riquadri[size_t(g)]);
        const QStringList &voci = Voci(Gruppo(g));
        // Long lists in two columns.
        const int perColonna = voci.size() > 4 ? int(voci.size() + 1) / 2 : int(voci.size());
        for (int i = 0; i < voci.size(); ++i) {
            auto *b = new QRadioButton(voci[i], riquadri[size_t(g)]);
            // The button's id is its position in Voci(). The factor functions and voce() depend on
            // this, as they use checkedId() directly as that position; with no choice it is -1.
            gruppo->addButton(b, i);
            // The buttons run down the first column and then down the second. With 5 entries a
            // column holds (5 + 1) / 2 = 3, so entries 0 to 2 go to column 0 and entry 3 to row 0
            // of column 1.
            righe->addWidget(b, i % perColonna, i / perColonna);
        }
        Gruppi[size_t(g)] = gruppo;
    }
    // The named members point to the same groups as the array: the slots use the names, the loops
    // the array.
    ARG_Eta = Gruppi[Eta];
    ARG_Sesso = Gruppi[Sesso];
    ARG_Altezza = Gruppi[Altezza];
    ARG_DistanzaVerticale = Gruppi[DistanzaVerticale];
    ARG_DistanzaOrizzontale = Gruppi[DistanzaOrizzontale];
    ARG_DislocazioneAngolare = Gruppi[DislocazioneAngolare];
    ARG_GiudizioPresa = Gruppi[GiudizioPresa];
    ARG_FrequenzaContinuo = Gruppi[FrequenzaContinuo];
    ARG_FrequenzaAtti = Gruppi[FrequenzaAtti];

    E_EtaSesso = Casella(this, u"E_EtaSesso"_qs, true);
    E_AltezzaTerra = Casella(this, u"E_AltezzaTerra"_qs, true);
    E_DistanzaVerticale = Casella(this, u"E_DistanzaVerticale"_qs, true);
    E_DistanzaOrizzontale = Casella(this, u"E_DistanzaOrizzontale"_qs, true);
    E_DislocazioneAngolare = Casella(this, u"E_DislocazioneAngolare"_qs, true);
    E_GiudizioPresa = Casella(this, u"E_GiudizioPresa"_qs, true);
    E_Frequenza = Casella(this, u"E_Frequenza"_qs, true);
    E_PesoSollevato = Casella(this, u"E_PesoSollevato"_qs, false);
    E_PesoLimiteRaccomandato = Casella(this, u"E_PesoLimiteRaccomandato"_qs, true);
    E_IndiceSollevamento = Casella(this, u"E_IndiceSollevamento"_qs, true);
    // All the inputs start out as missing. The two results are left out, because yellow asks for
    // an input and they are never typed.
    for (QLineEdit *e : {E_EtaSesso, E_AltezzaTerra, E_DistanzaVerticale, E_DistanzaOrizzontale,
                         E_DislocazioneAngolare, E_GiudizioPresa, E_Frequenza, E_PesoSollevato})
        Colora(e, kGiallo);

    auto *v = new QVBoxLayout(this);
    // Builds one titled section and appends it to the window, so the order of the calls is the
    // order on the screen. The layout also makes the section the parent of the controls placed in
    // it.
    auto sezione = [&](const QString &titolo, std::initializer_list<QWidget *> controlli, QLineEdit *box) {
        auto *riquadro = new QGroupBox(titolo, this);
        auto *h = new QHBoxLayout(riquadro);
        for (QWidget *w : controlli)
            h->addWidget(w);
        if (box)
            h->addWidget(box, 0, Qt::AlignVCenter);
        v->addWidget(riquadro);
    };
    // Age and sex share one section and one box, because together they give the single factor CP.
    // The two frequency groups below do the same for FF.
    sezione(u"CP = COSTANTE DI PESO"_qs, {riquadri[Eta], riquadri[Sesso]}, E_EtaSesso);
    sezione(u"FA = ALTEZZA DA TERRA DELLA MANI ALL'INIZIO DEL SOLLEVAMENTO (A)"_qs, {riquadri[Altezza]},
            E_AltezzaTerra);
    sezione(u"FB = DISTANZA VERTICALE DI SPOSTAMENTO DEL PESO FRA INIZIO E FINE DEL SOLLEVAMENTO (B)"_qs,
            {riquadri[DistanzaVerticale]}, E_DistanzaVerticale);
    sezione(u"FC = DISTANZA ORIZZ. TRA MANI E PUNTO DI MEZZO DELLE CAVIGLIE (DIST. MASSIMA DURANTE SOLLEVAMENTO (C)"_qs,
            {riquadri[DistanzaOrizzontale]}, E_DistanzaOrizzontale);
    sezione(u"FD = DISLOCAZIONE ANGOLARE DEL PESO IN GRADI (D)"_qs, {riquadri[DislocazioneAngolare]},
            E_DislocazioneAngolare);
    sezione(u"FE = GIUDIZIO SULLA PRESA DEL CARICO (E)"_qs, {riquadri[GiudizioPresa]}, E_GiudizioPresa);
    sezione(u"FF = FREQUENZA DEI GESTI (numero di atti al minuto) IN RELAZIONE ALLA DURATA (F)"_qs,
            {riquadri[FrequenzaContinuo], riquadri[FrequenzaAtti]}, E_Frequenza);
    sezione(u"PS = PESO EFFETTIVAMENTE SOLLEVATO"_qs, {new QLabel(u"Kg peso effettivamente sollevato"_qs, this)},
            E_PesoSollevato);
    auto *risultati = new QGridLayout;
    risultati->addWidget(new QLabel(u"Peso Limite Raccomandato (PLR)  =  (CP x FA x FB x FC x FD x FE x FF)"_qs, this),
                         0, 0);
    risultati->addWidget(E_PesoLimiteRaccomandato, 0, 1);
    risultati->addWidget(new QLabel(u"Indice di Sollevamento (IS)  = (PS / PLR)"_qs, this), 1, 0);
    risultati->addWidget(E_IndiceSollevamento, 1, 1);
    v->addLayout(risultati);
    PSB_Calcola = new QPushButton(u"Calcola"_qs, this);
    PSB_Calcola->setObjectName(u"PSB_Calcola"_qs);
    PSB_Stampa = new QPushButton(u"Stampa"_qs, this);
    PSB_Stampa->setObjectName(u"PSB_Stampa"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Calcola);
    pulsanti->addWidget(PSB_Stampa);
    v->addLayout(pulsanti);

    // Either group of a pair leads to the same slot, which recomputes the shared factor from both
    // current choices, whichever was made first.
    connect(ARG_Eta, &QButtonGroup::idClicked, this, &TF_GestioneDipendenteNiosh::ARG_EtaClick);
    connect(ARG_Sesso, &QButtonGroup::idClicked, this, &TF_GestioneDipendenteNiosh::ARG_EtaClick);
    connect(ARG_Altezza, &QButtonGroup::idClicked, this, &TF_GestioneDipendenteNiosh::ARG_AltezzaClick);
    connect(ARG_DistanzaVerticale, &QButtonGroup::idClicked, this,
            &TF_GestioneDipendenteNiosh::ARG_DistanzaVerticaleClick);
    connect(ARG_DistanzaOrizzontale, &QButtonGroup::idClicked, this,
            &TF_GestioneDipendenteNiosh::ARG_DistanzaOrizzontaleClick);
    connect(ARG_DislocazioneAngolare, &QButtonGroup::idClicked, this,
            &TF_GestioneDipendenteNiosh::ARG_DislocazioneAngolareClick);
    connect(ARG_GiudizioPresa, &QButtonGroup::idClicked, this, &TF_GestioneDipendenteNiosh::ARG_GiudizioPresaClick);
    connect(ARG_FrequenzaContinuo, &QButtonGroup::idClicked, this,
            &TF_GestioneDipendenteNiosh::ARG_FrequenzaContinuoClick);
    connect(ARG_FrequenzaAtti, &QButtonGroup::idClicked, this,
            &TF_GestioneDipendenteNiosh::ARG_FrequenzaContinuoClick);
    // The weight is judged when the editing ends, not at each key, so the colour does not change
    // while a number is half typed.
    connect(E_PesoSollevato, &QLineEdit::editingFinished, this, &TF_GestioneDipendenteNiosh::E_PesoSollevatoExit);
    connect(PSB_Calcola, &QPushButton::clicked, this, &TF_GestioneDipendenteNiosh::PSB_CalcolaClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneDipendenteNiosh::PSB_StampaClick);

    // Preselection, as a choice of the user.
    ARG_Eta->button(FasciaEta(dati.eta))->setChecked(true);
    // A sex that is not recognised gives a negative number and leaves the group without a choice,
    // so the user has to make it.
    if (const int sesso = SessoDaTesto(dati.sesso); sesso >= 0)
        ARG_Sesso->button(sesso)->setChecked(true);
    // Checking a button from code does not emit idClicked, so the slot is called by hand;
    // otherwise the box would stay empty and yellow despite the preselection.
    ARG_EtaClick();
    // Comes last, because findChildren returns only the controls that exist by now.
    InstradaTasti(findChildren<QWidget *>());
}

// Recomputes one factor from the current choices, then writes its text and colour. Eta stands for
// age and sex together, and FrequenzaContinuo for both frequency groups, so a pair must be passed
// under its first member.
void TF_GestioneDipendenteNiosh::fattore(Gruppo gruppo, QLineEdit *box)
{
    double valore = 0;
    bool scelto = Gruppi[size_t(gruppo)]->checkedId() >= 0;
    if (gruppo == Eta) {
        valore = FattoreCP(ARG_Eta->checkedId(), ARG_Sesso->checkedId());
        // Half a pair is not enough: with the age chosen and the sex still open the box gets its
        // text but stays yellow.
        scelto = scelto && ARG_Sesso->checkedId() >= 0;
    } else if (gruppo == FrequenzaContinuo) {
        valore = FattoreFF(ARG_FrequenzaContinuo->checkedId(), ARG_FrequenzaAtti->checkedId());
        scelto = scelto && ARG_FrequenzaAtti->checkedId() >= 0;
    } else {
        valore = Fattore(gruppo, Gruppi[size_t(gruppo)]->checkedId());
    }
    box->setText(TestoFattore(valore));
    Colora(box, scelto ? QColor(Qt::white) : kGiallo);
}

void TF_GestioneDipendenteNiosh::ARG_EtaClick() { fattore(Eta, E_EtaSesso); }
void TF_GestioneDipendenteNiosh::ARG_AltezzaClick() { fattore(Altezza, E_AltezzaTerra); }
void TF_GestioneDipendenteNiosh::ARG_DistanzaVerticaleClick() { fattore(DistanzaVerticale, E_DistanzaVerticale); }
void TF_GestioneDipendenteNiosh::ARG_DistanzaOrizzontaleClick()
{
    fattore(DistanzaOrizzontale, E_DistanzaOrizzontale);
}
void TF_GestioneDipendenteNiosh::ARG_DislocazioneAngolareClick()
{
    fattore(DislocazioneAngolare, E_DislocazioneAngolare);
}
void TF_GestioneDipendenteNiosh::ARG_GiudizioPresaClick() { fattore(GiudizioPresa, E_GiudizioPresa); }
void TF_GestioneDipendenteNiosh::ARG_FrequenzaContinuoClick() { fattore(FrequenzaContinuo, E_Frequenza); }

void TF_GestioneDipendenteNiosh::E_PesoSollevatoExit()
{
    Colora(E_PesoSollevato, LeggiNumero(E_PesoSollevato->text()) > 0 ? QColor(Qt::white) : kGiallo);
}

// Goes through every group, so both members of a pair have to be chosen, and then asks for a
// weight above zero. An exclusive group cannot be cleared by a click, so a choice once made stays
// made.
bool TF_GestioneDipendenteNiosh::VociComplete() const
{
    for (const QButtonGroup *g : Gruppi)
        if (g->checkedId() < 0)
            return false;
    return LeggiNumero(E_PesoSollevato->text()) > 0;
}

void TF_GestioneDipendenteNiosh::PSB_CalcolaClick()
{
    if (!VociComplete()) {
        core::MostraMessaggio(u"Impostare tutte le voci previste"_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
        return;
    }
    const double peso = LeggiNumero(E_PesoSollevato->text());
    // Nine groups give seven factors, because two pairs share a box each: 9 - 2 = 7. The loop
    // below does not check the size, so a box added to its list needs a larger array.
    double fattori[7];
    int i = 0;
    // The factors are read back from the boxes, so the limit is computed from the figures as
    // displayed and can be checked by hand against the window.
    for (const QLineEdit *e : {E_EtaSesso, E_AltezzaTerra, E_DistanzaVerticale, E_DistanzaOrizzontale,
                               E_DislocazioneAngolare, E_GiudizioPresa, E_Frequenza})
        fattori[i++] = LeggiNumero(e->text());
    const double plr = PesoLimite(fattori);
    E_PesoLimiteRaccomandato->setText(TestoRisultato(plr));
    // By the formula shown in the window, PS / PLR, a weight of 20 kg against a limit of 16 gives
    // 1.25.
    const double indice = IndiceSollevamento(peso, plr);
    // An invalid colour means that there is none for this index, and the background is then left
    // as it is.
    if (const QColor colore = ColoreIndice(indice); colore.isValid())
        Colora(E_IndiceSollevamento, colore);
    E_IndiceSollevamento->setText(TestoRisultato(indice));
}

QString TF_GestioneDipendenteNiosh::voce(Gruppo gruppo) const
{
    const int scelta = Gruppi[size_t(gruppo)]->checkedId();
    // The test comes before the access, because -1 is not a position in the list.
    return scelta < 0 ? QString() : Voci(gruppo)[scelta];
}

// Builds the "name=value" entries for the printed sheet. The names before the equals sign are the
// keys of the values and must stay in step with whatever reads them.
QStringList TF_GestioneDipendenteNiosh::PreparaSegnalibri() const
{
    const core::DatiIntestatario intestatario = core::GetDatiIntestatario(true);
    QString dottore, secondoNome, telefono;
    int sesso = 0;
    // The doctor's name is filled in through the reference and signs the sheet, while the heading
    // uses the data of the licence holder read above. The other three results are needed only for
    // the call.
    records::CaricaDatiDottoreAzienda(m_dati.codiceAzienda, dottore, secondoNome, telefono, sesso, m_db);

    QString cp;
    // Id 2 is the band from 15 to 18 years; each of the other ids is printed as over 18. The sex
    // is then put in front, which gives one text for the pair.
    if (ARG_Eta->checkedId() >= 0)
        cp = ARG_Eta->checkedId() == 2 ? u"età 15 - 18 anni"_qs : u"età > 18 anni"_qs;
    if (ARG_Sesso->checkedId() >= 0)
        cp = voce(Sesso) + u' ' + cp;
    // A group without a choice gives an empty text, so that its lead-in or its "cm." is not
    // printed alone.
    const auto conVoce = [&](Gruppo g, const QString &prima, const QString &dopo = {}) {
        return Gruppi[size_t(g)]->checkedId() < 0 ? QString() : prima + voce(g) + dopo;
    };
    QString ff = conVoce(FrequenzaContinuo, u"durata gesti: "_qs);
    if (ARG_FrequenzaAtti->checkedId() >= 0)
        ff += u"; frequenza al minuto: "_qs + voce(FrequenzaAtti);

    // Texts come from the choices and figures from the boxes, so the sheet repeats what the window
    // shows; limit and index are blank until they have been calculated. The weight goes out twice,
    // as ps1 and ps2.
    return {u"nomeDottore="_qs + intestatario.nome,
            u"specializzazione="_qs + intestatario.qualifica,
            u"secondaRiga="_qs + intestatario.secondaRiga,
            u"firmaDottore="_qs + dottore,
            u"dataStampa="_qs + core::Oggi().toString(u"dd/MM/yyyy"_qs),
            u"nomeAzienda="_qs + m_dati.nomeAzienda,
            u"mansioneDipendente="_qs + m_dati.mansione,
            u"datiDipendente="_qs + m_dati.nomeDipendente + u" nato a "_qs + m_dati.comuneNascita + u" ("_qs
                + m_dati.provinciaNascita + u") il "_qs + m_dati.dataNascita,
            u"cpValore="_qs + cp,
            u"cpIndice="_qs + E_EtaSesso->text(),
            u"faValore="_qs + conVoce(Altezza, u"inizio da terra "_qs, u" cm."_qs),
            u"faIndice="_qs + E_AltezzaTerra->text(),
            u"fbValore="_qs + conVoce(DistanzaVerticale, u"spostamento verticale "_qs, u" cm."_qs),
            u"fbIndice="_qs + E_DistanzaVerticale->text(),
            u"fcValore="_qs + conVoce(DistanzaOrizzontale, u"scostamento dal corpo totale "_qs, u" cm."_qs),
            u"fcIndice="_qs + E_DistanzaOrizzontale->text(),
            u"fdValore="_qs + conVoce(DislocazioneAngolare, u"rotazione del carico "_qs),
            u"fdIndice="_qs + E_DislocazioneAngolare->text(),
            u"feValore="_qs + conVoce(GiudizioPresa, u"valutazione: "_qs),
            u"feIndice="_qs + E_GiudizioPresa->text(),
            u"ffValore="_qs + ff,
            u"ffIndice="_qs + E_Frequenza->text(),
            u"ps1="_qs + E_PesoSollevato->text(),
            u"ps2="_qs + E_PesoSollevato->text(),
            u"plr="_qs + E_PesoLimiteRaccomandato->text(),
            u"is="_qs + E_IndiceSollevamento->text()};
}

void TF_GestioneDipendenteNiosh::PSB_StampaClick()
{
    records::TRL_Dipendente dipendenti(m_db);
    core::TFiltroDipendente filtro;
    filtro.SetCodice(m_dati.codiceDipendente);
    // The employee is read afresh by code, and without that record nothing is printed. It also
    // means that element 0 is taken only after a successful read.
    if (!dipendenti.Carica(filtro, {}, true))
        return;
    RichiestaNiosh richiesta;
    richiesta.finestra = this;
    // The record comes from the local list, which therefore has to stay alive until StampaNiosh
    // has returned.
    richiesta.dipendente = dipendenti.Elemento(0);
    richiesta.segnalibri = PreparaSegnalibri();
    richiesta.apri = true;
    StampaNiosh(richiesta);
}

void ApriCalcoloNiosh(const DatiNiosh &dati, core::Database *db, QWidget *parent)
{
    // Without a parent the active window is used, so that the modal window opens over the one in
    // use. The outcome of exec() is not needed, as nothing is handed back to the caller.
    TF_GestioneDipendenteNiosh finestra(dati, db, parent ? parent : QApplication::activeWindow());
    finestra.exec();
}

} // namespace vorkan::forms
