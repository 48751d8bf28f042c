/*
 * Builds the page of the personal anamnesis and moves codes between its lists, the code tables and
 * the practice's defaults. The constructor creates and collects the controls, Prepara adds key
 * filters, fixed answers and new-entry buttons, RiempiTabelle loads the table entries, and Imposta
 * hands over the visit's lists and their database. m_db is null until Imposta, and the new-entry
 * handlers and ApplicaPredefiniti depend on it. A detail text is emptied when the user's choice
 * hides it, but kept when the showing of a visit does.
 */
#include "forms/visit/pagine/sezioneanamnesipersonale.h"

#include "core/base/codici.h"
#include "core/base/notificatore.h"
#include "core/codes/tabelle.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/sezioneallergie.h"
#include "forms/visit/registro.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/valorifissicombo.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/company/predefiniti.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// Each heading is padded to 15 characters, the width of "Insufficiente: ", and the continuation
// lines start with 15 spaces, so the text forms one column; a changed line has to keep that width.
constexpr const char16_t *AiutoAutonomia[] = {
    u"Insufficiente: disabile che per effettuare un'evacuazione",
    u"               rapida deve essere trasportato/accompagnato",
    u"               (ad esempio disabile motorio su carrozella,",
    u"               non vedente, non udente, con  grave deficit",
    u"               intellettivo);",
    u"Sufficiente:   disabile che in caso di  avacuazione rapida ",
    u"               necessita  soltanto di  un  monitoraggio al ",
    u"               fine di rilevare  tempestivamente  le even- ",
    u"               tuali  difficoltà  che  possono imporre un'",
    u"               assistenza (ad esempio disabile con deambu-",
    u"               lazione assistita o claudicante, ipovedente",
    u"               o ipoudente, con lieve deficit intellettivo);",
    u"Buono:         disabile  che, in  genere, non necessita di",
    u"               aiuto per effettuare un'evacuazione rapida",
    u"               (disabili non motori e non percettivi).",
};
constexpr const char16_t *AiutoUnitaAlcoliche[] = {
    u"1 bicchiere da casa di vino: 150 ml (12% gradi) =  1,5 unità",
    u"1 bicchiere di Martini:       80 ml (16% gradi) =  1,0 unità",
    u"1 birra piccola:             200 ml ( 5% gradi) =  0,8 unità",
    u"1 bicchiere da bar di vino:  100 ml (12% gradi) =  1,0 unità",
    u"1 lattina di birra:          330 ml ( 5% gradi) =  1,3 unità",
    u"1 bicchierino di amaro:       40 ml (30% gradi) =  1,0 unità",
    u"1 bicchierino di super alc.:  40 ml (40% gradi) =  1,3 unità",
    u"1 bottiglia di vino:         750 ml (12% gradi) =  7,5 unità",
    u"1 bottiglia di amaro:        700 ml (30% gradi) = 17,0 unità",
    u"1 bottiglia di super alc.:   700 ml (40% gradi) = 22,0 unità",
    u"",
    u"",
    u"Livelli di Rischio",
    u"",
    u"    0 unità alc. / settimana = Sicurezza",
    u" 0-14 unità alc. / settimana = Rischio Basso",
    u"15-21 unità alc. / settimana = Rischio Medio",
    u"  >22 unità alc. / settimana = Rischio Elevato / Danno",
};

} // namespace

// The order of the steps counts: the help buttons go beside controls that already have their place
// in a grid, and the collecting of the fields comes last because it finds only children that exist
// by then.
SezioneAnamnesiPersonale::SezioneAnamnesiPersonale(QWidget *parent)
    : SezioneCampi(parent)
{
    QWidget *p = this;
    // The page around the section keeps its margins and the free space below.
    auto *v = new QVBoxLayout(p);
    v->setContentsMargins(0, 0, 0, 0);
    auto *colonne = new QHBoxLayout;
    v->addLayout(colonne);
    auto *sinistra = new QGridLayout;
    auto *destra = new QGridLayout;
    colonne->addLayout(sinistra, 1);
    colonne->addLayout(destra, 1);
    // A code-table combo with its label and new-entry button.
    const auto voce = [&](QGridLayout *g, const char16_t *combo, const QString &testo, const char16_t *aggiungi,
                          QToolButton **pulsante) {
        auto *c = Crea<core::TML_ComboBox>(p, QString::fromUtf16(combo));
        // A null button name gives a row without a new entry, and the caller then passes no place
        // to keep the button either. MLCB_Donatore and MLCB_DisEle use this, since Prepara fills
        // them with fixed answers instead of table entries.
        QToolButton *b = aggiungi ? PulsanteNuovaVoce(p, QString::fromUtf16(aggiungi)) : nullptr;
        if (pulsante)
            *pulsante = b;
        // The label's name comes from the combo's: mid(5) drops the five characters of "MLCB_", so
        // "MLCB_Parto" gets the label "L_Parto". A combo with a prefix of another length would get
        // a wrong label name.
        Riga(g, Etichetta(p, u"L_"_qs + QString::fromUtf16(combo).mid(5), testo), c, b);
        return c;
    };
    MLCB_Parto = voce(sinistra, u"MLCB_Parto", u"Parto"_qs, u"SB_AddParto", &SB_AddParto);
    MLCB_SvilPsicoFis = voce(sinistra, u"MLCB_SvilPsicoFis", u"Sviluppo psicofisico"_qs, u"SB_AddSviPsi", &SB_AddSviPsi);
    MLCB_AttFis = voce(sinistra, u"MLCB_AttFis", u"Attività fisica"_qs, u"SB_AddAttFis", &SB_AddAttFis);
    MLE_Hobby = Crea<core::TML_Edit>(p, u"MLE_Hobby"_qs);
    Riga(sinistra, Etichetta(p, u"L_Hobby"_qs, u"Hobby"_qs), MLE_Hobby);
    MLCB_Mangiatore = voce(sinistra, u"MLCB_Mangiatore", u"Mangiatore"_qs, u"SB_AddMangiatore", &SB_AddMangiatore);
    MLCB_Digestione = voce(sinistra, u"MLCB_Digestione", u"Digestione"_qs, u"SB_AddDigestione", &SB_AddDigestione);
    MLCB_Caffe = voce(sinistra, u"MLCB_Caffe", u"Caffè"_qs, u"SB_AddCaffe", &SB_AddCaffe);
    MLCB_Bevitore = voce(sinistra, u"MLCB_Bevitore", u"Bevitore"_qs, u"SB_AddBevitore", &SB_AddBevitore);
    MLE_UnitaAlcoliche = Crea<core::TML_Edit>(p, u"MLE_UnitaAlcoliche"_qs);
    Riga(sinistra, Etichetta(p, u"L_UnitaAlcoliche"_qs, u"Unità alcoliche"_qs), MLE_UnitaAlcoliche);
    MLCB_Fumatore = voce(sinistra, u"MLCB_Fumatore", u"Fumatore"_qs, u"SB_AddFumatore", &SB_AddFumatore);
    MLCB_AlvoRegolare = voce(sinistra, u"MLCB_AlvoRegolare", u"Alvo"_qs, u"SB_AddAlvo", &SB_AddAlvo);
    MLCB_Gruppo = voce(destra, u"MLCB_Gruppo", u"Gruppo sanguigno"_qs, u"SB_AddGruppoSang", &SB_AddGruppoSang);
    MLCB_RH = voce(destra, u"MLCB_RH", u"RH"_qs, u"SB_AddRH", &SB_AddRH);
    MLCB_Donatore = voce(destra, u"MLCB_Donatore", u"Donatore"_qs, nullptr, nullptr);
    MLCB_Diuresi = voce(destra, u"MLCB_Diuresi", u"Diuresi"_qs, u"SB_AddDiuresi", &SB_AddDiuresi);
    MLCB_Sonno = voce(destra, u"MLCB_Sonno", u"Sonno"_qs, u"SB_AddSonno", &SB_AddSonno);
    MLCB_UsoFarmaci = voce(destra, u"MLCB_UsoFarmaci", u"Uso farmaci"_qs, u"SB_AddUsoFarmaci", &SB_AddUsoFarmaci);
    SB_AddFarmaci = PulsanteNuovaVoce(p, u"SB_AddFarmaci"_qs);
    Riga(destra, Etichetta(p, u"L_Farmaci"_qs, u"Farmaci"_qs), SB_AddFarmaci);
    MLCB_Autonomia = voce(destra, u"MLCB_Autonomia", u"Autonomia"_qs, u"SB_AddAutonomia", &SB_AddAutonomia);
    MLCB_DisEle = voce(destra, u"MLCB_DisEle", u"Dispositivi elettromedicali"_qs, nullptr, nullptr);

    // What only a woman's anamnesis asks.
    MLGB_AnamPersFemminile = new core::TML_GroupBox(u"Anamnesi femminile"_qs, p);
    MLGB_AnamPersFemminile->setObjectName(u"MLGB_AnamPersFemminile"_qs);
    auto *fem = new QGridLayout(MLGB_AnamPersFemminile);
    // Unlike voce, this one keeps the label too, for MostraAnamnesiFemminile, and writes through
    // both pointers without a test, so neither may be null. The controls are children of the group
    // box and disappear with it.
    const auto voceFemminile = [&](QLabel **etichetta, const char16_t *nomeEtichetta, const char16_t *combo,
                                   const QString &testo, const char16_t *aggiungi, QToolButton **pulsante) {
        QWidget *box = MLGB_AnamPersFemminile;
        auto *c = Crea<core::TML_ComboBox>(box, QString::fromUtf16(combo));
        *pulsante = PulsanteNuovaVoce(box, QString::fromUtf16(aggiungi));
        *etichetta = Etichetta(box, QString::fromUtf16(nomeEtichetta), testo);
        Riga(fem, *etichetta, c, *pulsante);
        return c;
    };
    MLCB_Menarca = voceFemminile(&L_Menarca, u"L_Menarca", u"MLCB_Menarca", u"Menarca"_qs, u"SB_AddMenarca",
                                 &SB_AddMenarca);
    MLCB_Menopausa = voceFemminile(&L_Menopausa, u"L_Menopausa", u"MLCB_Menopausa", u"Menopausa"_qs,
                                   u"SB_AddMenopausa", &SB_AddMenopausa);
    MLCB_Mestruazioni = voceFemminile(&L_Mestruazioni, u"L_Mestruazioni", u"MLCB_Mestruazioni", u"Mestruazioni"_qs,
                                      u"SB_AddMestruazioni", &SB_AddMestruazioni);
    MLCB_Gravidanza = voceFemminile(&L_Gravidanza, u"L_Gravidanza", u"MLCB_Gravidanza", u"Gravidanze"_qs,
                                    u"SB_AddGravidanza", &SB_AddGravidanza);
    MLCB_AbortiSpontanei = voceFemminile(&L_AbortiSpontanei, u"L_AbortiSpontanei", u"MLCB_AbortiSpontanei",
                                         u"Aborti spontanei"_qs, u"SB_AddAbortiS", &SB_AddAbortiS);
    MLCB_AbortiVolontari = voceFemminile(&L_AbortiVolontari, u"L_AbortiVolontari", u"MLCB_AbortiVolontari",
                                         u"Aborti volontari"_qs, u"SB_AddAbortiV", &SB_AddAbortiV);
    MLCB_UsoContraccettivi = voceFemminile(&L_UsoContraccettivi, u"L_UsoContraccettivi", u"MLCB_UsoContraccettivi",
                                           u"Uso contraccettivi"_qs, u"SB_AddUsoContr", &SB_AddUsoContr);
    auto *parti = new QHBoxLayout;
    // These edits are children of the section and not of the group box, so hiding the box leaves
    // them on the page: MostraAnamnesiFemminile has to name them one by one. They have no label;
    // the tooltip repeats the placeholder, which is gone once a number is typed.
    const auto parte = [&](const char16_t *nome, const QString &testo) {
        auto *e = Crea<core::TML_Edit>(p, QString::fromUtf16(nome));
        e->setMaximumWidth(50);
        e->setPlaceholderText(testo);
        e->setToolTip(testo);
        parti->addWidget(e);
        return e;
    };
    MLE_ParTer = parte(u"MLE_ParTer", u"Parti a termine"_qs);
    MLE_ParPre = parte(u"MLE_ParPre", u"Parti prematuri"_qs);
    MLE_FigViv = parte(u"MLE_FigViv", u"Figli viventi"_qs);
    parti->addStretch();
    v->addWidget(MLGB_AnamPersFemminile);
    v->addLayout(parti);

    // Invalidity percentages.
    auto *inv = new QHBoxLayout;
    // The label is handed back as well as the edit, because NascondiInvalidita must hide both; a
    // label left out would stay on the page without its field.
    const auto invalidita = [&](QLabel **etichetta, const char16_t *nomeEtichetta, const char16_t *nome,
                                const QString &testo) {
        *etichetta = Etichetta(p, QString::fromUtf16(nomeEtichetta), testo);
        auto *e = Crea<core::TML_Edit>(p, QString::fromUtf16(nome));
        e->setMaximumWidth(50);
        inv->addWidget(*etichetta);
        inv->addWidget(e);
        return e;
    };
    MLE_InvCiv = invalidita(&L_InvCiv, u"L_InvCiv", u"MLE_InvCiv", u"Inv. civile %"_qs);
    MLE_InvINAIL = invalidita(&L_InvINAIL, u"L_InvINAIL", u"MLE_InvINAIL", u"INAIL %"_qs);
    MLE_InvMil = invalidita(&L_InvMil, u"L_InvMil", u"MLE_InvMil", u"Militare %"_qs);
    MLE_InvINPS = invalidita(&L_InvINPS, u"L_InvINPS", u"MLE_InvINPS", u"INPS %"_qs);
    MLE_InvAssPriv = invalidita(&L_InvAssPriv, u"L_InvAssPriv", u"MLE_InvAssPriv", u"Ass. privata %"_qs);
    inv->addStretch();
    v->addLayout(inv);

    // The allergies with the three kinds they can take.
    m_allergie = new SezioneAllergie(p);
    v->addWidget(m_allergie, 1);
    // Signal to signal: a change in the allergies leaves this section as its own Modificata, so
    // the window need not know the inner section.
    connect(m_allergie, &SezioneAllergie::Modificata, this, &SezioneAnamnesiPersonale::Modificata);

    const auto aiuto = [p](QWidget *vicino, const QString &nome) {
        QToolButton *b = core::CreaPulsanteRapido(p, nome, u"?"_qs);
        AccantoA(vicino, b);
        return b;
    };
    SB_HelpAutonomia = aiuto(MLCB_Autonomia, u"SB_HelpAutonomia"_qs);
    SB_HelpUnitaAlcoliche = aiuto(MLE_UnitaAlcoliche, u"SB_HelpUnitaAlcoliche"_qs);
    connect(SB_HelpAutonomia, &QToolButton::clicked, this,
            [] { MostraAiuto(u"Maggiori informazioni su AUTONOMIA."_qs, AiutoAutonomia); });
    connect(SB_HelpUnitaAlcoliche, &QToolButton::clicked, this,
            [] { MostraAiuto(u"Maggiori informazioni su UNITA' ALCOLICHE."_qs, AiutoUnitaAlcoliche); });
    // activated comes only from a choice by the user, not from setCurrentIndex, so loading a visit
    // or applying defaults never empties the description through here. The detail is brought up to
    // date before the signal goes out, so its receivers find the field already shown or emptied.
    connect(MLCB_DisEle, &QComboBox::activated, this, [this] {
        mostraDettaglio(u"MLE_DesDisEle"_qs, DispositiviElettromedicali(), true);
        emit DispositiviElettromedicaliScelti();
    });
    // Looks through all descendants by object name, hence after the last control. Map fields built
    // for the page later are not seen by this call.
    RaccogliCampi();
}

// Call it once: the connections made here use lambdas, which Qt cannot recognise as duplicates, so
// a second call would make one click on SB_AddFarmaci ask for two new entries. Fields found by
// name must have been built before.
void SezioneAnamnesiPersonale::Prepara()
{
    RiempiComboValoriFissi(MLCB_Donatore, ValoriFissi::Donatore);
    RiempiComboValoriFissi(MLCB_DisEle, ValoriFissi::SiNo);
    for (core::TML_Edit *e :
         {MLE_UnitaAlcoliche, MLE_InvCiv, MLE_InvINAIL, MLE_InvMil, MLE_InvINPS, MLE_InvAssPriv, MLE_ParTer, MLE_ParPre,
          MLE_FigViv})
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);
    // This field and the next are not created by the constructor, so they are looked up by name
    // and passed over where the page has none. The portions take whole numbers, the motor activity
    // also a comma.
    if (auto *porzioni = Campo<QLineEdit>(u"MLE_PorFruVer"_qs))
        core::ApplicaFiltroTasti(porzioni, core::FiltroTasti::NumeroIntero);
    if (auto *attivita = Campo<QLineEdit>(u"MLE_AttMot"_qs))
        core::ApplicaFiltroTasti(attivita, core::FiltroTasti::NumeroVirgola);
    using T = core::TipoTabella;
    // Each row ties a button to the table its new entry goes into and to the combo beside it. The
    // two abortion lists share one table. The database is passed as a function and not as a value,
    // because m_db may still be null at this point and is set later by Imposta.
    CollegaVociCombo(this,
                     {
                         {SB_AddAbortiS, T::Aborti, MLCB_AbortiSpontanei},
                         {SB_AddAbortiV, T::Aborti, MLCB_AbortiVolontari},
                         {SB_AddAlvo, T::AlvoRegolare, MLCB_AlvoRegolare},
                         {SB_AddAttFis, T::AttivitaFisica, MLCB_AttFis},
                         {SB_AddAutonomia, T::Autonomia, MLCB_Autonomia},
                         {SB_AddBevitore, T::Bevitore, MLCB_Bevitore},
                         {SB_AddCaffe, T::Caffe, MLCB_Caffe},
                         {SB_AddUsoContr, T::UsoContraccettivi, MLCB_UsoContraccettivi},
                         {SB_AddDigestione, T::Digestione, MLCB_Digestione},
                         {SB_AddDiuresi, T::Diuresi, MLCB_Diuresi},
                         {SB_AddFumatore, T::Fumatore, MLCB_Fumatore},
                         {SB_AddGravidanza, T::Gravidanza, MLCB_Gravidanza},
                         {SB_AddGruppoSang, T::GruppoSanguigno, MLCB_Gruppo},
                         {SB_AddMangiatore, T::Mangiatore, MLCB_Mangiatore},
                         {SB_AddMenarca, T::Menarca, MLCB_Menarca},
                         {SB_AddMenopausa, T::Menopausa, MLCB_Menopausa},
                         {SB_AddMestruazioni, T::Mestruazioni, MLCB_Mestruazioni},
                         {SB_AddParto, T::Parto, MLCB_Parto},
                         {SB_AddRH, T::RH, MLCB_RH},
                         {SB_AddSonno, T::Sonno, MLCB_Sonno},
                         {SB_AddSviPsi, T::SviluppoPsicofisico, MLCB_SvilPsicoFis},
                         {SB_AddUsoFarmaci, T::UsoFarmaci, MLCB_UsoFarmaci},
                     },
                     [this] { return m_db; });
    // The drugs are free text and not a code, so the new entry is appended to the memo with a
    // comma instead of being selected in a list. Both the memo and m_db are read at the click, not
    // now.
    connect(SB_AddFarmaci, &QToolButton::clicked, this,
            [this] { NuovaVoceTabella(T::Farmaci, ModoVoce::AccodaVirgola, Campo<QWidget>(u"MLM_Farmaci"_qs), m_db); });
    if (auto *farmaci = Campo<QWidget>(u"MLM_Farmaci"_qs))
        CollegaElenco(PulsanteAccantoCampo(farmaci, u"SB_Farmaci"_qs), ElencoVisita::Farmaci, u"Farmaci"_qs, farmaci);
}

// The one pairing of combo and table kind that RiempiTabelle goes by. MLCB_Donatore and
// MLCB_DisEle are left out because their answers are fixed. A new list needs a row here, its kind
// in TipiTabella and, if it has a new-entry button, a row in Prepara.
QList<std::pair<core::TML_ComboBox *, int>> SezioneAnamnesiPersonale::listeTabelle() const
{
    using T = core::TipoTabella;
    return {
        {MLCB_Parto, int(T::Parto)},
        {MLCB_SvilPsicoFis, int(T::SviluppoPsicofisico)},
        {MLCB_AttFis, int(T::AttivitaFisica)},
        {MLCB_Mangiatore, int(T::Mangiatore)},
        {MLCB_Digestione, int(T::Digestione)},
        {MLCB_Caffe, int(T::Caffe)},
        {MLCB_Bevitore, int(T::Bevitore)},
        {MLCB_Fumatore, int(T::Fumatore)},
        {MLCB_AlvoRegolare, int(T::AlvoRegolare)},
        {MLCB_Gruppo, int(T::GruppoSanguigno)},
        {MLCB_RH, int(T::RH)},
        {MLCB_Diuresi, int(T::Diuresi)},
        {MLCB_Sonno, int(T::Sonno)},
        {MLCB_UsoFarmaci, int(T::UsoFarmaci)},
        {MLCB_Menarca, int(T::Menarca)},
        {MLCB_Menopausa, int(T::Menopausa)},
        {MLCB_AbortiSpontanei, int(T::Aborti)},
        {MLCB_AbortiVolontari, int(T::Aborti)},
        {MLCB_Mestruazioni, int(T::Mestruazioni)},
        {MLCB_Gravidanza, int(T::Gravidanza)},
        {MLCB_UsoContraccettivi, int(T::UsoContraccettivi)},
        {MLCB_Autonomia, int(T::Autonomia)},
    };
}

// Static, so the kinds can be asked for before a section exists. It holds 21 kinds for the 22
// lists of listeTabelle, as T::Aborti serves two of them. The two are kept in step by hand: a kind
// missing here would not be asked for in the read, and its list would find no entries.
QList<int> SezioneAnamnesiPersonale::TipiTabella()
{
    using T = core::TipoTabella;
    return {int(T::Parto),     int(T::SviluppoPsicofisico), int(T::AttivitaFisica), int(T::Mangiatore),
            int(T::Digestione), int(T::Caffe),               int(T::Bevitore),       int(T::Fumatore),
            int(T::AlvoRegolare), int(T::GruppoSanguigno),   int(T::RH),             int(T::Diuresi),
            int(T::Sonno),     int(T::UsoFarmaci),          int(T::Menarca),        int(T::Menopausa),
            int(T::Aborti),    int(T::Mestruazioni),        int(T::Gravidanza),     int(T::UsoContraccettivi),
            int(T::Autonomia)};
}

void SezioneAnamnesiPersonale::RiempiTabelle(const core::TRL_Tabelle &voci)
{
    // Copied pair by pair because the filling takes plain QComboBox pointers, and a list of pairs
    // with the derived pointer does not convert to it as a whole.
    std::vector<std::pair<QComboBox *, int>> liste;
    for (const auto &[c, tipo] : listeTabelle())
        liste.emplace_back(c, tipo);
    RiempiCombiDaTabelle(liste, voci);
}

void SezioneAnamnesiPersonale::SenzaTabulazione()
{
    // ClickFocus takes a field out of the tab order but leaves it usable by mouse. Fields not
    // named here, such as MLCB_AttFis, MLCB_Fumatore, MLCB_UsoFarmaci, MLE_InvCiv and
    // MLE_InvINAIL, keep their policy and stay reachable by Tab. The list type is spelled out
    // since pointers to different classes give no common type to deduce.
    for (QWidget *w : std::initializer_list<QWidget *>{MLCB_Parto, MLCB_SvilPsicoFis, MLCB_Mangiatore, MLCB_Digestione, MLCB_Caffe, MLCB_Bevitore, MLE_UnitaAlcoliche, MLCB_AlvoRegolare, MLE_Hobby, MLCB_Gruppo, MLCB_RH, MLCB_Donatore, MLCB_Diuresi, MLCB_Sonno, MLE_InvMil, MLE_InvINPS, MLE_InvAssPriv, MLCB_Autonomia, MLCB_Menarca, MLE_ParTer, MLE_ParPre, MLE_FigViv})
        w->setFocusPolicy(Qt::ClickFocus);
}

void SezioneAnamnesiPersonale::MostraNuoveVoci(bool visibili)
{
    // Covers all the SB_Add buttons of the section, so a new one has to be added by hand. The help
    // buttons and the list of usual drugs stay as they are, since they add nothing to the tables.
    for (QToolButton *b : {SB_AddFarmaci, SB_AddParto, SB_AddSviPsi, SB_AddAttFis, SB_AddMangiatore,
                           SB_AddDigestione, SB_AddCaffe, SB_AddBevitore, SB_AddFumatore, SB_AddAlvo,
                           SB_AddGruppoSang, SB_AddRH, SB_AddDiuresi, SB_AddSonno, SB_AddUsoFarmaci, SB_AddAutonomia,
                           SB_AddMenarca, SB_AddMenopausa, SB_AddAbortiS, SB_AddAbortiV, SB_AddMestruazioni,
                           SB_AddGravidanza, SB_AddUsoContr})
        b->setVisible(visibili);
}

// Only visibility changes: answers already given stay in the hidden controls. The new-entry
// buttons of these lists are not named, because they lie in the group box and go with it.
void SezioneAnamnesiPersonale::MostraAnamnesiFemminile(bool donna)
{
    for (QWidget *w : std::initializer_list<QWidget *>{
             L_Menarca, MLCB_Menarca, L_Menopausa, MLCB_Menopausa, L_AbortiSpontanei, MLCB_AbortiSpontanei,
             L_Mestruazioni, MLCB_Mestruazioni, L_Gravidanza, MLCB_Gravidanza, L_AbortiVolontari,
             MLCB_AbortiVolontari, L_UsoContraccettivi, MLCB_UsoContraccettivi, MLGB_AnamPersFemminile, MLE_ParTer,
             MLE_ParPre, MLE_FigViv})
        w->setVisible(donna);
}

// One way only: no method of this class shows these fields again. Their texts are kept.
void SezioneAnamnesiPersonale::NascondiInvalidita()
{
    for (QWidget *w : std::initializer_list<QWidget *>{L_InvCiv, L_InvINAIL, L_InvMil, L_InvINPS, L_InvAssPriv,
                                                        MLE_InvCiv, MLE_InvINAIL, MLE_InvMil, MLE_InvINPS,
                                                        MLE_InvAssPriv})
        w->hide();
}

// Overwrites the current answers without asking; the question is put by ApplicaPredefiniti.
// MLCB_Autonomia and MLCB_DisEle are not in the table and keep their answers. The lists must be
// filled before, since each code is searched among the entries. It uses setCurrentIndex, so no
// activated signal follows.
void SezioneAnamnesiPersonale::ImpostaPredefiniti(const records::TR_Default_Anamnesi_Personale &d)
{
    const std::pair<QComboBox *, int> codici[] = {
        {MLCB_Parto, d.GetPARTO()},
        {MLCB_SvilPsicoFis, d.GetSVI_PSI()},
        {MLCB_AttFis, d.GetATT_FIS()},
        {MLCB_Mangiatore, d.GetFOR_MAN()},
        {MLCB_Digestione, d.GetDIGEST()},
        {MLCB_Caffe, d.GetCAFFE()},
        {MLCB_Bevitore, d.GetBEVIT()},
        {MLCB_Fumatore, d.GetFUMAT()},
        {MLCB_AlvoRegolare, d.GetALV_REG()},
        {MLCB_Gruppo, d.GetGRUPPO()},
        {MLCB_RH, d.GetRH()},
        {MLCB_Diuresi, d.GetDIU_REG()},
        {MLCB_Sonno, d.GetSONNO()},
        {MLCB_UsoFarmaci, d.GetUSO_FAR()},
        {MLCB_Menarca, d.GetMENAR()},
        {MLCB_Menopausa, d.GetMENOP()},
        {MLCB_AbortiSpontanei, d.GetABORT_S()},
        {MLCB_AbortiVolontari, d.GetABORT_V()},
        {MLCB_Mestruazioni, d.GetMESTR()},
        {MLCB_Gravidanza, d.GetGRAVI()},
        {MLCB_UsoContraccettivi, d.GetCONTR()},
        // The donor list carries "No" 0, "Sì" 1 and the blank 2.
        {MLCB_Donatore, d.GetAVIS() == 1 ? 1 : d.GetAVIS() == 2 ? 0 : 2},
    };
    // The record holds codes and not positions, so each is first turned into the row that carries
    // it. For the donor the record's numbering differs from the list's: AVIS 2 becomes 0, "No",
    // AVIS 1 stays 1, "Sì", and anything else, such as 0, becomes the blank 2.
    for (const auto &[lista, codice] : codici)
        lista->setCurrentIndex(core::CercaOggettoCombo(lista, codice));
}

// Goes by the data of the chosen item and not by its row: the value 1 is the yes. With nothing
// chosen the answer is false.
bool SezioneAnamnesiPersonale::DispositiviElettromedicali() const
{
    return MLCB_DisEle->currentIndex() >= 0 && MLCB_DisEle->currentData().toInt() == 1;
}

// Needs m_db, so Imposta comes before. Anything but "Sì" leaves everything as it was. The closing
// message appears only when a row was found and applied; with no single row and no error the
// method ends silently.
void SezioneAnamnesiPersonale::ApplicaPredefiniti()
{
    if (core::MostraMessaggio(u"ATTENZIONE!!! Vuoi confermare l' aggiornamento dell' ANAMNESI FISIOLOGICA con quanto "
                              u"previsto in Utilità?"_qs,
                              {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
        != core::mbSi)
        return;
    records::TRL_Default_Anamnesi_Personale predefiniti(m_db);
    if (!predefiniti.Carica()) {
        // None or several rows: no defaults, as the practice set none. A failed read is told.
        if (!predefiniti.GetUltimoErrore().isEmpty()) {
            qCWarning(registroVisita).noquote() << "anamnesis defaults not read:" << predefiniti.GetUltimoErrore();
            core::MostraMessaggio(u"Impossibile leggere i default dell'anamnesi personale."_qs, {core::mbOk},
                                  core::TipoMessaggio::Errore, predefiniti.GetUltimoErrore());
        }
        return;
    }
    // The reference points into the local list and is good only until this method returns, so a
    // receiver of PredefinitiApplicati must copy what it wants to keep. The other sections take
    // their values first, then this one.
    const records::TR_Default_Anamnesi_Personale &d = *predefiniti.Elemento(0);
    emit PredefinitiApplicati(d);
    ImpostaPredefiniti(d);
    core::MostraMessaggio(u"Aggiornamento ANAMNESI FISIOLOGICA effettuato"_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni);
}

void SezioneAnamnesiPersonale::MostraDettagli(bool droghe)
{
    // The last argument is false here: showing a stored visit may hide a description but must not
    // erase it, or the next saving could lose a text the user never touched.
    mostraDettaglio(u"MLE_DettDroghe"_qs, droghe, false);
    mostraDettaglio(u"MLE_DesDisEle"_qs, DispositiviElettromedicali(), false);
}

void SezioneAnamnesiPersonale::UsoDrogheScelto(bool si) { mostraDettaglio(u"MLE_DettDroghe"_qs, si, true); }

// Three outcomes: si shows the field with its text; not si with svuota hides and empties it, so no
// description outlives a "No"; not si without svuota hides it and keeps the text. A page built
// without the field is left alone.
void SezioneAnamnesiPersonale::mostraDettaglio(const QString &nome, bool si, bool svuota)
{
    auto *campo = Campo<QLineEdit>(nome);
    if (!campo)
        return;
    campo->setVisible(si);
    if (!si && svuota)
        campo->clear();
}

void SezioneAnamnesiPersonale::Imposta(ListeVisita &liste, records::TR_Visita &visita)
{
    // The database is taken from the lists, so new entries go where the visit's lists come from.
    // The handlers connected in Prepara read m_db at the click and follow a later change without
    // being connected again.
    m_db = liste.GetDatabase();
    m_allergie->Imposta(liste, visita);
}

// Refreshes the allergies alone; the mapped fields are shown by MostraCampi of the base class.
void SezioneAnamnesiPersonale::Mostra() { m_allergie->Mostra(); }

} // namespace vorkan::forms
