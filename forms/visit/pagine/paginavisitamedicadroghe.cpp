/*
 * Lays out the toxicological visit on two tabs and fills them in three stages. The constructor
 * creates the lists, CostruisciCampiMancanti later adds the remaining fields from the module's
 * field table together with the "Default" button, and Prepara gives the lists their fixed entries.
 * The lists are stored by different routes: nine are registered with this page, the drug use is
 * offered through m_campiVisitaMedica, and the second-level results are left to the window. User
 * choices on the last two groups leave the page as signals, while values set by code don't raise
 * them.
 */
#include "forms/visit/pagine/paginavisitamedicadroghe.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/sezionecampi.h"
#include "forms/visit/valorifissicombo.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_vismed_droghe.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::forms {

using namespace costruzionevisita;
using records::TR_Vis_VisMed_Droghe;

namespace {

// The columns of what the worker reports, on the second tab.
bool InformazioneRiferita(const QString &colonna)
{
    // The comparison is on the exact column name. A column not named here counts as part of the
    // examination, so a new field lands on the first tab unless it is added to this list.
    static const QStringList kColonne{u"PS_ACC"_qs, u"PS_MOT"_qs,  u"RICOVERI"_qs, u"ASS_MAL"_qs,
                                      u"INFORT"_qs, u"RIT_PAT"_qs, u"DOC_SAN"_qs,  u"SEGNAL"_qs};
    return kColonne.contains(colonna);
}

// The table's fields of one tab that are not its lists (the lists stand in the grid above).
std::vector<CampoPagina> CampiDellaScheda(bool riferite)
{
    std::vector<records::ControlloCampo> controlli;
    // Comparing with riferite puts each field on exactly one tab: the calls with false and true
    // split the table without overlap. Lists are skipped because the constructor has already
    // created them.
    for (const records::CampoModulo<TR_Vis_VisMed_Droghe> &c : TR_Vis_VisMed_Droghe::Campi())
        if (c.controllo.tipo != records::VideoCampo::Lista && InformazioneRiferita(c.colonna.def.nome) == riferite)
            controlli.push_back(c.controllo);
    std::vector<CampoPagina> campi = CampiDaControlli(std::move(controlli));
    // A lone box carries its caption itself, as on the window's other forms.
    for (CampoPagina &c : campi)
        if (RegolaDiCaselle(c.regola) && c.controlli.size() == 1)
            c.didascalia.clear();
    return campi;
}

} // namespace

PaginaVisitaMedicaDroghe::PaginaVisitaMedicaDroghe(QWidget *parent)
    : PaginaCampi(parent, u"TS_VisMed_Droghe"_qs, GruppoCampi::VisMedDroghe, CampiNelleSchede{})
    , m_campiVisitaMedica([](const CampoVisita &c) { return GruppoDellaVisitaMedica(c.gruppo); },
                          [this](const QString &nome) {
                              // The member is read when a name is looked up, not when the function
                              // is made. The combo is created only in the constructor's body, so
                              // no lookup may happen before that.
                              return nome == MLCB_UsoDroghe->objectName() ? MLCB_UsoDroghe : nullptr;
                          })
{
    auto *v = new QVBoxLayout(this);
    PC_VisMedDroghe = Crea<QTabWidget>(this, u"PC_VisMedDroghe"_qs);
    v->addWidget(PC_VisMedDroghe);
    TS_TD_VisitaMedica = Crea<QWidget>(PC_VisMedDroghe, u"TS_TD_VisitaMedica"_qs);
    PC_VisMedDroghe->addTab(TS_TD_VisitaMedica, u"Visita specialistica tossicologica"_qs);
    TS_TD_InfoRiferite = Crea<QWidget>(PC_VisMedDroghe, u"TS_TD_InfoRiferite"_qs);
    PC_VisMedDroghe->addTab(TS_TD_InfoRiferite, u"Informazioni riferite"_qs);
    // Each row passes the address of a member pointer, so the loop both creates the combo and
    // stores it in the class. The code after these calls relies on every pointer being set.
    const auto voci =
        [](QWidget *pagina,
           std::initializer_list<std::pair<core::TML_ComboBox **, std::pair<const char16_t *, QString>>> righe) {
            QGridLayout *griglia = GrigliaPagina(pagina);
            for (const auto &[combo, dati] : righe) {
                *combo = Crea<core::TML_ComboBox>(pagina, QString::fromUtf16(dati.first));
                // Dropping five characters removes "MLCB_", so the label for MLCB_Romberg is named
                // L_Romberg. A list with a prefix of another length would get a wrongly cut label
                // name.
                Riga(griglia, Etichetta(pagina, u"L_"_qs + QString::fromUtf16(dati.first).mid(5), dati.second), *combo);
            }
            griglia->setColumnStretch(1, 1);
        };
    // The captions of the lists stand in their field tables.
    const auto vmd = [](const char16_t *nome) {
        return std::pair{nome, records::DidascaliaDi<TR_Vis_VisMed_Droghe>(nome)};
    };
    const auto a3b = [](const char16_t *nome) {
        return std::pair{nome, records::DidascaliaDi<records::TR_Vis_Esiti_All3b>(nome)};
    };
    voci(TS_TD_VisitaMedica,
         {
             {&MLCB_TipAcc, vmd(u"MLCB_TipAcc")},
             {&MLCB_ROT, vmd(u"MLCB_ROT")},
             {&MLCB_Romberg, vmd(u"MLCB_Romberg")},
             {&MLCB_LingNormale, vmd(u"MLCB_LingNormale")},
             {&MLCB_ProvaIndiceNaso, vmd(u"MLCB_ProvaIndiceNaso")},
             {&MLCB_Marcia, vmd(u"MLCB_Marcia")},
             {&MLCB_Acrotremori, vmd(u"MLCB_Acrotremori")},
             {&MLCB_OriSpazioTemporale, vmd(u"MLCB_OriSpazioTemporale")},
             {&MLCB_Sensorio, vmd(u"MLCB_Sensorio")},
             {&MLCB_DroEsiLab, a3b(u"MLCB_DroEsiLab")},
         });
    voci(TS_TD_InfoRiferite,
         {
             {&MLCB_UsoDroghe, {u"MLCB_UsoDroghe", u"Uso di sostanze"_qs}},
             {&MLCB_InvSert, a3b(u"MLCB_InvSert")},
             {&MLCB_DipSostStupConfermata, a3b(u"MLCB_DipSostStupConfermata")},
             {&MLCB_InvCenAlc, a3b(u"MLCB_InvCenAlc")},
             {&MLCB_DipAlcConfermata, a3b(u"MLCB_DipAlcConfermata")},
         });
    // Only the examination's own lists are registered here. MLCB_DroEsiLab stands on the same tab
    // but is left out, like the five lists of the other tab, because the window shows and stores
    // those values.
    for (core::TML_ComboBox *c : {MLCB_TipAcc, MLCB_ROT, MLCB_Romberg, MLCB_LingNormale, MLCB_ProvaIndiceNaso,
                                  MLCB_Marcia, MLCB_Acrotremori, MLCB_OriSpazioTemporale, MLCB_Sensorio})
        AggiungiControllo(c);
    // Qt emits activated only when the user picks an entry, so ImpostaUsoDroghe can load a stored
    // answer without raising UsoDrogheScelto.
    connect(MLCB_UsoDroghe, &QComboBox::activated, this, &PaginaVisitaMedicaDroghe::UsoDrogheScelto);
    for (core::TML_ComboBox *c : listeRisultato()) {
        c->installEventFilter(this);
        connect(c, &QComboBox::activated, this, &PaginaVisitaMedicaDroghe::RisultatoScelto);
    }
}

void PaginaVisitaMedicaDroghe::CostruisciCampiMancanti(const QWidget &)
{
    // Built when the window builds its forms, as the pages' sizes at the opening are taken then.
    if (m_costruita)
        return;
    // The flag makes later calls do nothing; without it each call would add the fields and the
    // button to both tabs again.
    m_costruita = true;
    CostruisciCampiIn(TS_TD_VisitaMedica, CampiDellaScheda(false));
    CostruisciCampiIn(TS_TD_InfoRiferite, CampiDellaScheda(true));
    QToolButton *predefiniti = ComandoPagina(TS_TD_VisitaMedica, u"I_ImpDefVisTocs"_qs, u"Default"_qs,
                                             u"Imposta le voci di default della Visita Tossicologica"_qs);
    connect(predefiniti, &QToolButton::clicked, this, &PaginaVisitaMedicaDroghe::valoriPredefiniti);
}

void PaginaVisitaMedicaDroghe::Prepara()
{
    using V = ValoriFissi;
    // Pairs each of the fifteen lists with its set of fixed entries; the five yes/no lists share
    // one set. A list added to the page needs a row here to get its entries.
    const std::pair<core::TML_ComboBox *, V> fissi[] = {
        {MLCB_TipAcc, V::TipoAccertamentoDroghe},
        {MLCB_ROT, V::Riflessi},
        {MLCB_Romberg, V::Romberg},
        {MLCB_LingNormale, V::Linguaggio},
        {MLCB_ProvaIndiceNaso, V::ProvaIndiceNaso},
        {MLCB_Marcia, V::Marcia},
        {MLCB_Acrotremori, V::Acrotremori},
        {MLCB_OriSpazioTemporale, V::OrientamentoSpazioTempo},
        {MLCB_Sensorio, V::Sensorio},
        {MLCB_InvSert, V::SiNo},
        {MLCB_DipSostStupConfermata, V::SiNo},
        {MLCB_InvCenAlc, V::SiNo},
        {MLCB_DipAlcConfermata, V::SiNo},
        {MLCB_UsoDroghe, V::SiNo},
        {MLCB_DroEsiLab, V::EsitoLaboratorio},
    };
    for (const auto &[lista, valori] : fissi)
        RiempiComboValoriFissi(lista, valori);
    // The base class prepares the page last, when the lists already hold their entries.
    PaginaCampi::Prepara();
}

void PaginaVisitaMedicaDroghe::MostraPrimaScheda() { PC_VisMedDroghe->setCurrentWidget(TS_TD_VisitaMedica); }

// With nothing selected, currentData is an invalid QVariant and toInt gives 0, so an unanswered
// question reads the same as a "no".
bool PaginaVisitaMedicaDroghe::UsoDroghe() const { return MLCB_UsoDroghe->currentData().toInt() == 1; }

void PaginaVisitaMedicaDroghe::ImpostaUsoDroghe(const QVariant &codice)
{
    // The entry is looked up by the code stored with it, not by its position in the list.
    MLCB_UsoDroghe->setCurrentIndex(core::CercaOggettoCombo(MLCB_UsoDroghe, codice));
}

QList<core::TML_ComboBox *> PaginaVisitaMedicaDroghe::listeRisultato() const
{
    // The one place that says which lists are second-level results: the constructor takes its
    // filters and connections from here, and eventFilter its test. It may be called only after the
    // combos exist.
    return {MLCB_DroEsiLab, MLCB_DipSostStupConfermata, MLCB_InvSert, MLCB_DipAlcConfermata, MLCB_InvCenAlc};
}

bool PaginaVisitaMedicaDroghe::eventFilter(QObject *oggetto, QEvent *evento)
{
    // RisultatoToccato goes out before the combo handles the click or key, so the window can act
    // before the value changes. Any key counts, even one that changes nothing. For an object that
    // isn't such a combo the cast gives null, which the list doesn't contain.
    if ((evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress)
        && listeRisultato().contains(qobject_cast<core::TML_ComboBox *>(oggetto)))
        emit RisultatoToccato();
    // The event isn't consumed: it goes on to the base class, so the list still opens and takes
    // keys as usual.
    return PaginaCampi::eventFilter(oggetto, evento);
}

void PaginaVisitaMedicaDroghe::valoriPredefiniti()
{
    // These boxes come from the field table rather than from members, so they are found by object
    // name, and a name that yields no box is skipped.
    for (const char16_t *nome : {u"MLCHB_PresenzaPilifera", u"MLChB_PupilleReagenti", u"MLChB_Isocoriche"})
        if (auto *casella = Campo<QCheckBox>(QString::fromUtf16(nome)))
            casella->setChecked(true);
    // Selects the entry whose code is 1, wherever it stands in the list. MLCB_TipAcc, MLCB_Romberg
    // and MLCB_DroEsiLab aren't touched and keep what they show.
    for (QComboBox *lista : {MLCB_ROT, MLCB_LingNormale, MLCB_ProvaIndiceNaso, MLCB_Marcia, MLCB_Acrotremori,
                             MLCB_OriSpazioTemporale, MLCB_Sensorio})
        lista->setCurrentIndex(core::CercaOggettoCombo(lista, 1));
}

} // namespace vorkan::forms
