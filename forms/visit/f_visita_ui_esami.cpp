#include "forms/visit/f_visita_ui.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "records/exams/vis_esiti_all3b.h"
#include "records/exams/vis_vismed_droghe.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QTabWidget>
#include <QVBoxLayout>

#include <initializer_list>
#include <utility>

namespace vorkan::forms {

using namespace costruzionevisita;

void Ui_F_Visita::creaAudiometriaSpirometria()
{
    // Titmus or Visiotest.
    auto *v = new QVBoxLayout(TS_Titmus);
    L_Titmus = Etichetta(TS_Titmus, u"L_Titmus"_qs, u"Gestione Titmus"_qs);
    I_Titmus = Pulsante(TS_Titmus, u"I_Titmus"_qs, u"Apri"_qs);
    auto *h = new QHBoxLayout;
    h->addWidget(I_Titmus);
    h->addWidget(L_Titmus);
    h->addStretch();
    v->addLayout(h);
    v->addStretch(1);
}

void Ui_F_Visita::creaDrogheAudit()
{
    // The drug-related medical visit.
    auto *v = new QVBoxLayout(TS_VisMed_Droghe);
    PC_VisMedDroghe = Crea<QTabWidget>(TS_VisMed_Droghe, u"PC_VisMedDroghe"_qs);
    v->addWidget(PC_VisMedDroghe);
    TS_TD_VisitaMedica = Crea<QWidget>(PC_VisMedDroghe, u"TS_TD_VisitaMedica"_qs);
    PC_VisMedDroghe->addTab(TS_TD_VisitaMedica, u"Visita specialistica tossicologica"_qs);
    TS_TD_InfoRiferite = Crea<QWidget>(PC_VisMedDroghe, u"TS_TD_InfoRiferite"_qs);
    PC_VisMedDroghe->addTab(TS_TD_InfoRiferite, u"Informazioni riferite"_qs);
    const auto voci = [](QWidget *pagina, std::initializer_list<std::pair<core::TML_ComboBox **, std::pair<const char16_t *, QString>>> righe) {
        QGridLayout *griglia = GrigliaPagina(pagina);
        for (const auto &[combo, dati] : righe) {
            *combo = Crea<core::TML_ComboBox>(pagina, QString::fromUtf16(dati.first));
            Riga(griglia, Etichetta(pagina, u"L_"_qs + QString::fromUtf16(dati.first).mid(5), dati.second), *combo);
        }
        griglia->setColumnStretch(1, 1);
    };
    // The captions of the modules' lists stand in their field tables.
    const auto vmd = [](const char16_t *nome) {
        return std::pair{nome, records::DidascaliaDi<records::TR_Vis_VisMed_Droghe>(nome)};
    };
    const auto a3b = [](const char16_t *nome) {
        return std::pair{nome, records::DidascaliaDi<records::TR_Vis_Esiti_All3b>(nome)};
    };
    voci(TS_TD_VisitaMedica, {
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
    voci(TS_TD_InfoRiferite, {
                                 {&MLCB_UsoDroghe, {u"MLCB_UsoDroghe", u"Uso di sostanze"_qs}},
                                 {&MLCB_InvSert, a3b(u"MLCB_InvSert")},
                                 {&MLCB_DipSostStupConfermata, a3b(u"MLCB_DipSostStupConfermata")},
                                 {&MLCB_InvCenAlc, a3b(u"MLCB_InvCenAlc")},
                                 {&MLCB_DipAlcConfermata, a3b(u"MLCB_DipAlcConfermata")},
                             });
}

void Ui_F_Visita::creaQuestionari()
{
    // The module windows are opened from their pages.
    const auto modulo = [](QWidget *pagina, QToolButton **pulsante, const char16_t *nomePulsante, QLabel **etichetta,
                           const char16_t *nomeEtichetta, const QString &testo) {
        auto *layout = new QVBoxLayout(pagina);
        auto *riga = new QHBoxLayout;
        *pulsante = Pulsante(pagina, QString::fromUtf16(nomePulsante), u"Apri"_qs);
        *etichetta = Etichetta(pagina, QString::fromUtf16(nomeEtichetta), testo);
        riga->addWidget(*pulsante);
        riga->addWidget(*etichetta);
        riga->addStretch();
        layout->addLayout(riga);
        layout->addStretch(1);
    };
    modulo(TS_Rachide, &I_Rachide, u"I_Rachide", &L_Rachide, u"L_Rachide", u"Questionario Rachide"_qs);
    modulo(TS_ArtiSuperiori, &I_GesArtiSuperiori, u"I_GesArtiSuperiori", &L_GesArtiSuperiori, u"L_GesArtiSuperiori",
           u"Questionario Arti Superiori"_qs);
    modulo(TS_QueAppMusSch, &I_QueAppMusSch, u"I_QueAppMusSch", &L_QueAppMusSch, u"L_QueAppMusSch",
           u"Questionario  Apparato Muscolo-Scheletrico"_qs);
    I_QueAppMusSch->setToolTip(u"Apri questionario apparato muscolo scheletrico"_qs);
}

} // namespace vorkan::forms
