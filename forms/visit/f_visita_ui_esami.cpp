#include "forms/visit/f_visita_ui.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/pagine/costruzionepagine.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

void Ui_F_Visita::creaAudiometriaSpirometria()
{
}

void Ui_F_Visita::creaDrogheAudit()
{
    // AUDIT: each question with its score in a bevel; the total below the last one shown.
    QWidget *p = TS_Audit;
    auto *v = new QVBoxLayout(p);
    G_Audit = new QGridLayout;
    v->addLayout(G_Audit);
    struct Domanda {
        core::TML_ComboBox **combo;
        QLabel **etichetta;
        const char16_t *nome;
        QString testo;
    };
    const Domanda domande[] = {
        {&MLCB_FrqCon, &L_FrqCon, u"FrqCon", u"1. Con quale frequenza consuma bevande alcoliche?"_qs},
        {&MLCB_FrqGio, &L_FrqGio, u"FrqGio", u"2. Quante bevande alcoliche consuma in un giorno tipico?"_qs},
        {&MLCB_FrqSei, &L_FrqSei, u"FrqSei", u"3. Con quale frequenza consuma sei o più bevande in un'occasione?"_qs},
        {&MLCB_FrqSme, &L_FrqSme, u"FrqSme", u"4. Non riuscire a smettere di bere una volta iniziato"_qs},
        {&MLCB_FrqNor, &L_FrqNor, u"FrqNor", u"5. Non riuscire a fare ciò che normalmente ci si aspetta"_qs},
        {&MLCB_FrqMat, &L_FrqMat, u"FrqMat", u"6. Aver bisogno di bere al mattino"_qs},
        {&MLCB_FrqSenCol, &L_FrqSenCol, u"FrqSenCol", u"7. Sensi di colpa o rimorso dopo aver bevuto"_qs},
        {&MLCB_FrqNonRic, &L_FrqNonRic, u"FrqNonRic", u"8. Non ricordare cosa è successo la sera prima"_qs},
        {&MLCB_FatMal, &L_FatMal, u"FatMal", u"9. Lei o altri vi siete fatti male perché aveva bevuto?"_qs},
        {&MLCB_SugSmt, &L_SugSmt, u"SugSmt", u"10. Qualcuno le ha suggerito di smettere di bere?"_qs},
    };
    for (int i = 0; i < int(std::size(domande)); ++i) {
        const Domanda &d = domande[i];
        const QString nome = QString::fromUtf16(d.nome);
        *d.etichetta = Etichetta(p, u"L_"_qs + nome, d.testo);
        *d.combo = Crea<core::TML_ComboBox>(p, u"MLCB_"_qs + nome);
        auto *smusso = Crea<QFrame>(p, u"B_"_qs + nome);
        smusso->setFrameShape(QFrame::StyledPanel);
        auto *dentro = new QHBoxLayout(smusso);
        dentro->setContentsMargins(4, 1, 4, 1);
        QLabel *punti = Etichetta(smusso, u"L_"_qs + nome + u"_P"_qs, u"0"_qs);
        dentro->addWidget(punti);
        G_Audit->addWidget(*d.etichetta, i, 0);
        G_Audit->addWidget(*d.combo, i, 1);
        G_Audit->addWidget(smusso, i, 2);
        L_PunteggiAudit << punti;
        B_Audit << smusso;
    }
    B_FrqSei = B_Audit.at(2);
    L_Totale_T_P = Etichetta(p, u"L_Totale_T_P"_qs, u"Totale punteggio : 0"_qs);
    G_Audit->addWidget(L_Totale_T_P, int(std::size(domande)), 2);
    G_Audit->setColumnStretch(1, 1);
    auto *segni = new core::TML_GroupBox(u"Segni clinici"_qs, p);
    segni->setObjectName(u"MLGB_SegniClinici"_qs);
    auto *gs = new QGridLayout(segni);
    CreaRigheCombo(segni, gs,
                   {
                       {&MLCB_ArrCon, u"MLCB_ArrCon", u"Arrossamento congiuntivale"_qs},
                       {&MLCB_VasCut, u"MLCB_VasCut", u"Vascolarizzazione cutanea"_qs},
                       {&MLCB_TreMan, u"MLCB_TreMan", u"Tremore delle mani"_qs},
                       {&MLCB_TreLin, u"MLCB_TreLin", u"Tremore della lingua"_qs},
                       {&MLCB_Epatome, u"MLCB_Epatome", u"Epatomegalia"_qs},
                       {&MLCB_LivGam, u"MLCB_LivGam", u"Livello gamma GT"_qs},
                   });
    v->addWidget(segni);
    v->addStretch(1);
}

void Ui_F_Visita::creaQuestionari()
{
    // Display-screen questionnaire: the fixed rows and columns hold the headers.
    auto *v = new QVBoxLayout(TS_Quest_VDT);
    ASG_SintomiAstenopici = GrigliaFissa(TS_Quest_VDT, u"ASG_SintomiAstenopici", 15, 7);
    ASG_SinMusSch = GrigliaFissa(TS_Quest_VDT, u"ASG_SinMusSch", 9, 12);
    v->addWidget(ASG_SintomiAstenopici, 3);
    v->addWidget(ASG_SinMusSch, 2);
}

} // namespace vorkan::forms
