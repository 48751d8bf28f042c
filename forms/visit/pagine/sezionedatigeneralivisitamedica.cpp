/*
 * Lays out the general part of a medical visit and answers its buttons: measures with body-mass
 * index and age, the fitness judgement with its transmissions, current pathologies and
 * intercurrent anamnesis. The constructor builds the controls first, then connects them, then
 * registers them with the base class, and this order has to stay. Work that belongs to other
 * sections leaves as signals, while pick lists, new table entries and the night-work check are
 * handled here. Handlers read the shared m_liste at the click, so Imposta may come after
 * construction. Controls built from the map later are looked up by name and may be absent.
 */
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"

#include "core/base/date.h"
#include "core/base/imc.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tipitabella.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/valorifissicombo.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// mostraIndice writes the number after this text. creaMisure gives the label the same literal as
// its first text, so change both together.
const QString kCaptionImc = u"I.M.C. :  "_qs;

// A small square of the colour, for a legend entry.
QIcon Campione(quint32 colore)
{
    // fromRgb ignores the alpha byte of the number, so a colour given as plain red, green and blue
    // still paints opaque.
    QPixmap p(12, 12);
    p.fill(QColor::fromRgb(colore));
    return QIcon(p);
}

} // namespace

SezioneDatiGeneraliVisitaMedica::SezioneDatiGeneraliVisitaMedica(QWidget *parent)
    : SezioneCampi(parent)
{
    auto *v = new QVBoxLayout(this);
    // The three crea methods fill the control pointers. They must run before the connections
    // below, which use those pointers and in part copy them into lambdas.
    creaMisure(this);
    v->addWidget(P_AltezzaPeso);
    auto *g = new QGridLayout;
    v->addLayout(g);
    creaGiudizio(this, g);
    // The window's map puts the page's other fields here, between the judgement and the pathologies.
    auto *campi = new QWidget(this);
    campi->setObjectName(u"TS_VisMedGenerale_Campi"_qs);
    // Built with the box as its parent, the layout installs itself there, so no pointer to it is
    // kept.
    new QFormLayout(campi);
    v->addWidget(campi);
    creaPatologieAttuali(this);
    // The stretch of 1 gives the spare height of the page to this panel, whose memos can use it.
    v->addWidget(P_ParAttAnamInt, 1);

    // The filter concerns typing only. AggiornaIndiceMassa and giorniRevisioneUsciti still test
    // whether the text converts to a number.
    for (core::TML_Edit *e : {MLE_Peso, MLE_Altezza, MLE_PrMax, MLE_PrMin, MLE_Freq, MLE_GGIdo})
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);
    // The index needs both measures, so leaving either one recomputes it from the two fields.
    connect(MLE_Altezza, &core::TML_Edit::Uscita, this, &SezioneDatiGeneraliVisitaMedica::AggiornaIndiceMassa);
    connect(MLE_Peso, &core::TML_Edit::Uscita, this, &SezioneDatiGeneraliVisitaMedica::AggiornaIndiceMassa);
    connect(MLE_GGIdo, &core::TML_Edit::Uscita, this, &SezioneDatiGeneraliVisitaMedica::giorniRevisioneUsciti);
    connect(SB_IMC, &QToolButton::clicked, this, &SezioneDatiGeneraliVisitaMedica::mostraLegendaIndice);
    // activated is emitted for a choice by the user and not when code sets the index, so showing a
    // stored visit raises no night-work warning.
    connect(MLCB_IdoLavNot, &QComboBox::activated, this, &SezioneDatiGeneraliVisitaMedica::controllaLavoroNotturno);
    connect(SB_DefIdoneita, &QToolButton::clicked, this, &SezioneDatiGeneraliVisitaMedica::impostaIdoneo);
    connect(SB_DefDataTraIdo, &QToolButton::clicked, this,
            [this] { impostaDataTrasmissione(MLDTE_DatTraIdo, u"Datore di Lavoro"_qs); });
    connect(SB_DefDataTraIdoDip, &QToolButton::clicked, this,
            [this] { impostaDataTrasmissione(MLDTE_DatTraIdoDip, u"Dipendente"_qs); });
    // Signal joined to signal: the section has no part in the copy and only passes the click on,
    // as it does for the pathologies' check list below.
    connect(SB_CopiaAnaIntInAnaPat, &QToolButton::clicked, this,
            &SezioneDatiGeneraliVisitaMedica::CopiaAnamnesiRichiesta);
    connect(SB_CheckListPatologiePA, &QToolButton::clicked, this, &SezioneDatiGeneraliVisitaMedica::PatologieRichieste);
    collegaElenchi();
    collegaNuoveVoci();
    // Comes last because it takes the controls standing among the children at this moment. One
    // created after it has to be passed to AggiungiCampo.
    RaccogliCampi();
}

void SezioneDatiGeneraliVisitaMedica::collegaElenchi()
{
    // The usual texts of a memo, added as the list's text mode says.
    using Scelta = core::EsitoDialogo (*)(const QString &, QString &, quint8 &);
    const auto testi = [this](QToolButton *b, Scelta scegli, const QString &titolo, core::TML_Memo *memo) {
        connect(b, &QToolButton::clicked, this, [scegli, titolo, memo] {
            // The starting mode is 0 for an empty memo and 2 for one that already has text. The
            // dialog receives it by reference and may change it, and the value it leaves is the
            // one AggiungiTestoMemo gets.
            quint8 tipoTesto = memo->toPlainText().isEmpty() ? 0 : 2;
            QString testo;
            if (scegli(titolo, testo, tipoTesto) == core::EsitoDialogo::Confermato)
                AggiungiTestoMemo(memo, testo, tipoTesto);
        });
    };
    testi(SB_AnaInt, core::SelezionaAnamnesiIntercorrente, u"Anamnesi intercorrente"_qs, MLM_AnaInt);
    testi(SB_DefNotIdo, core::SelezionaNoteIdoneita, u"Note di idoneità"_qs, MLM_NotIdo);
    testi(SB_PatAtt, core::SelezionaPatologieAttuali, u"Patologie Attuali"_qs, MLM_PatAtt);
    testi(SB_DefValCon, core::SelezionaValutazioniConclusive, u"Valutazioni Conclusive"_qs, MLM_ValCon);
    // The field holds 25 characters.
    for (auto [b, campo] : {std::pair{SB_DefMezTraIdo, MLE_MezTraIdo}, std::pair{SB_DefMezTraIdoDip, MLE_MezTraIdoDip}})
        connect(b, &QToolButton::clicked, this, [campo] {
            // Unlike the memos above, the chosen text replaces what the field held. It is cut to
            // its first 25 characters, so a text of 30 loses its last 5.
            QString testo;
            if (core::SelezionaMezzoTrasmissioneIdoneita(u"Mezzo trasmissione idoneità"_qs, testo)
                == core::EsitoDialogo::Confermato)
                campo->setText(testo.left(25));
        });
}

void SezioneDatiGeneraliVisitaMedica::collegaNuoveVoci()
{
    using T = core::TipoTabella;
    // Each row ties a new-entry button to the table it adds to, the field concerned and the way
    // the text goes in. The two transmission means share one table kind but have their own fields.
    const struct {
        QToolButton *pulsante;
        T tipo;
        QWidget *campo;
        ModoVoce modo;
    } voci[] = {
        {SB_AddDesNoteIdo, T::NoteIdoneita, MLM_NotIdo, ModoVoce::MemoTesto},
        {SB_AddValCon, T::ValutazioniConclusive, MLM_ValCon, ModoVoce::MemoTesto},
        {SB_AddPatAtt, T::PatologieAttuali, MLM_PatAtt, ModoVoce::MemoTesto},
        {SB_AddAnaInt, T::AnamnesiIntercorrente, MLM_AnaInt, ModoVoce::MemoTesto},
        {SB_AddDesMezTraIdo, T::MezzoTrasmissioneIdoneita, MLE_MezTraIdo, ModoVoce::Primi25},
        {SB_AddDesMezTraIdoDip, T::MezzoTrasmissioneIdoneita, MLE_MezTraIdoDip, ModoVoce::Primi25},
    };
    // The row is captured by value because the array is gone when the click comes. m_liste is read
    // at the click instead, and a null database is passed while Imposta has not been called.
    for (const auto &v : voci)
        connect(v.pulsante, &QToolButton::clicked, this,
                [this, v] { NuovaVoceTabella(v.tipo, v.modo, v.campo, m_liste ? m_liste->GetDatabase() : nullptr); });
    // The further exams' memo is built after the section: found at the click.
    connect(SB_AddEsaIntRic2, &QToolButton::clicked, this, [this] {
        NuovaVoceTabella(T::EsamiIntegrativi, ModoVoce::MemoTesto, Campo<QWidget>(u"M_EsaIntRic"_qs),
                         m_liste ? m_liste->GetDatabase() : nullptr);
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &SezioneDatiGeneraliVisitaMedica::VoceAnamnesiPatologicaRichiesta);
}

void SezioneDatiGeneraliVisitaMedica::creaMisure(QWidget *p)
{
    P_AltezzaPeso = Crea<QWidget>(p, u"P_AltezzaPeso"_qs);
    auto *misure = new QHBoxLayout(P_AltezzaPeso);
    misure->setContentsMargins(0, 0, 0, 0);
    // Adds a label and its narrow edit to the row and returns the edit, so the order of the calls
    // below is the order on screen. The names given become the controls' object names.
    const auto misura = [&](const char16_t *etichetta, const char16_t *nome, const QString &testo) {
        misure->addWidget(Etichetta(P_AltezzaPeso, QString::fromUtf16(etichetta), testo));
        auto *e = Crea<core::TML_Edit>(P_AltezzaPeso, QString::fromUtf16(nome));
        e->setMaximumWidth(60);
        misure->addWidget(e);
        return e;
    };
    MLE_Altezza = misura(u"L_Altezza", u"MLE_Altezza", u"Altezza"_qs);
    MLE_Peso = misura(u"L_Peso", u"MLE_Peso", u"Peso"_qs);
    MLE_PrMax = misura(u"L_PrMax", u"MLE_PrMax", u"P. max"_qs);
    MLE_PrMin = misura(u"L_PrMin", u"MLE_PrMin", u"P. min"_qs);
    MLE_Freq = misura(u"L_Freq", u"MLE_Freq", u"Freq."_qs);
    L_IMC = Etichetta(P_AltezzaPeso, u"L_IMC"_qs, u"I.M.C. :  "_qs);
    // Stays empty until MostraEta writes the age.
    L_Eta = Etichetta(P_AltezzaPeso, u"L_Eta"_qs, QString());
    SB_IMC = core::CreaPulsanteRapido(P_AltezzaPeso, u"SB_IMC"_qs, u"?"_qs);
    SB_IMC->setToolTip(u"Maggiori informazioni"_qs);
    misure->addWidget(L_IMC);
    misure->addWidget(SB_IMC);
    misure->addWidget(L_Eta);
    // The stretch at the end takes the spare width and keeps the measures packed to the left.
    misure->addStretch();
}

void SezioneDatiGeneraliVisitaMedica::creaGiudizio(QWidget *p, QGridLayout *g)
{
    // Throughout this method a field is first placed in the grid by Riga, and only then gets its
    // side button from PulsanteAccantoCampo. Keep the two calls in that order when adding a field.
    L_Idoneita = Etichetta(p, u"L_Idoneita"_qs, u"Idoneità"_qs);
    MLCB_Idoneita = Crea<core::TML_ComboBox>(p, u"MLCB_Idoneita"_qs);
    SpeedButton1 = PulsanteNuovaVoce(p, u"SpeedButton1"_qs);
    Riga(g, L_Idoneita, MLCB_Idoneita, SpeedButton1);
    SB_DefIdoneita = PulsanteAccantoCampo(MLCB_Idoneita, u"SB_DefIdoneita"_qs, u"Imposta Idoneo"_qs);
    MLM_NotIdo = Crea<core::TML_Memo>(p, u"MLM_NotIdo"_qs);
    SB_AddDesNoteIdo = PulsanteNuovaVoce(p, u"SB_AddDesNoteIdo"_qs);
    Riga(g, Etichetta(p, u"L_NotIdo"_qs, u"Note idoneità"_qs), MLM_NotIdo, SB_AddDesNoteIdo);
    SB_DefNotIdo = PulsanteAccantoCampo(MLM_NotIdo, u"SB_DefNotIdo"_qs);
    L_ValCon = Etichetta(p, u"L_ValCon"_qs, u"Valutazioni conclusive"_qs);
    MLM_ValCon = Crea<core::TML_Memo>(p, u"MLM_ValCon"_qs);
    SB_AddValCon = PulsanteNuovaVoce(p, u"SB_AddValCon"_qs);
    Riga(g, L_ValCon, MLM_ValCon, SB_AddValCon);
    SB_DefValCon = PulsanteAccantoCampo(MLM_ValCon, u"SB_DefValCon"_qs);
    MLE_GGIdo = Crea<core::TML_Edit>(p, u"MLE_GGIdo"_qs);
    Riga(g, Etichetta(p, u"L_GGIdo"_qs, u"Giorni revisione"_qs), MLE_GGIdo);
    MLDTE_DTEsprIdo = Crea<core::TML_DTEdit>(p, u"MLDTE_DTEsprIdo"_qs);
    // The date may be missing, as with the transmission dates below, where an invalid date means
    // not yet set.
    MLDTE_DTEsprIdo->SetConDateNulle(true);
    Riga(g, Etichetta(p, u"L_DTEsprIdo"_qs, u"Data espressione giudizio"_qs), MLDTE_DTEsprIdo);
    // The judgement's transmission to the employer and to the employee: date and means.
    const auto trasmissione = [&](const QString &chi, const QString &testo, core::TML_DTEdit *&giorno,
                                  core::TML_Edit *&mezzo, QToolButton *&nuovoMezzo, QToolButton *&oggi,
                                  QToolButton *&mezzoPredefinito) {
        // The suffix tells the two groups apart: empty for the employer, "Dip" for the employee,
        // which turns "MLDTE_DatTraIdo" into "MLDTE_DatTraIdoDip". The pointers come in by
        // reference, so these assignments fill the class's members.
        giorno = Crea<core::TML_DTEdit>(p, u"MLDTE_DatTraIdo"_qs + chi);
        giorno->SetConDateNulle(true);
        mezzo = Crea<core::TML_Edit>(p, u"MLE_MezTraIdo"_qs + chi);
        nuovoMezzo = PulsanteNuovaVoce(p, u"SB_AddDesMezTraIdo"_qs + chi);
        Riga(g, Etichetta(p, u"L_DatTraIdo"_qs + chi, testo), giorno);
        oggi = PulsanteAccantoCampo(giorno, u"SB_DefDataTraIdo"_qs + chi, u"Oggi"_qs);
        // No label, since the means continues the transmission named on the row above.
        Riga(g, nullptr, mezzo, nuovoMezzo);
        mezzoPredefinito = PulsanteAccantoCampo(mezzo, u"SB_DefMezTraIdo"_qs + chi);
    };
    trasmissione(QString(), u"Trasmissione al datore"_qs, MLDTE_DatTraIdo, MLE_MezTraIdo, SB_AddDesMezTraIdo,
                 SB_DefDataTraIdo, SB_DefMezTraIdo);
    trasmissione(u"Dip"_qs, u"Trasmissione al dipendente"_qs, MLDTE_DatTraIdoDip, MLE_MezTraIdoDip,
                 SB_AddDesMezTraIdoDip, SB_DefDataTraIdoDip, SB_DefMezTraIdoDip);
    // Built directly because its constructor takes the caption, so the object name has to be set
    // by hand on the next line.
    MLChB_ConEsp = new core::TML_CheckBox(u"Consigli espressi"_qs, p);
    MLChB_ConEsp->setObjectName(u"MLChB_ConEsp"_qs);
    MLM_ConEsp = Crea<core::TML_Memo>(p, u"MLM_ConEsp"_qs);
    Riga(g, nullptr, MLChB_ConEsp);
    Riga(g, nullptr, MLM_ConEsp);
    MLCB_IdoLavNot = Crea<core::TML_ComboBox>(p, u"MLCB_IdoLavNot"_qs);
    Riga(g, Etichetta(p, u"L_IdoLavNot"_qs, u"Lavoro notturno"_qs), MLCB_IdoLavNot);
    SB_AddEsaIntRic2 = PulsanteNuovaVoce(p, u"SB_AddEsaIntRic2"_qs);
    // The button alone fills the field's place in this row, as the memo it serves is a map row
    // built later.
    Riga(g, Etichetta(p, u"L_EsaIntRic"_qs, u"Esami integrativi richiesti"_qs), SB_AddEsaIntRic2);
    g->setColumnStretch(1, 1);
}

void SezioneDatiGeneraliVisitaMedica::creaPatologieAttuali(QWidget *p)
{
    P_ParAttAnamInt = Crea<QWidget>(p, u"P_ParAttAnamInt"_qs);
    auto *pa = new QGridLayout(P_ParAttAnamInt);
    pa->setContentsMargins(0, 0, 0, 0);
    L_PatAtt = Etichetta(P_ParAttAnamInt, u"L_PatAtt"_qs, u"Patologie attuali"_qs);
    MLM_PatAtt = Crea<core::TML_Memo>(P_ParAttAnamInt, u"MLM_PatAtt"_qs);
    SB_PatAtt = Pulsante(P_ParAttAnamInt, u"SB_PatAtt"_qs, u"..."_qs);
    SB_AddPatAtt = PulsanteNuovaVoce(P_ParAttAnamInt, u"SB_AddPatAtt"_qs);
    SB_CheckListPatologiePA = Pulsante(P_ParAttAnamInt, u"SB_CheckListPatologiePA"_qs, u"Patologie"_qs);
    L_AnaInt = Etichetta(P_ParAttAnamInt, u"L_AnaInt"_qs, u"Anamnesi intercorrente"_qs);
    MLM_AnaInt = Crea<core::TML_Memo>(P_ParAttAnamInt, u"MLM_AnaInt"_qs);
    SB_AnaInt = Pulsante(P_ParAttAnamInt, u"SB_AnaInt"_qs, u"..."_qs);
    SB_AddAnaInt = PulsanteNuovaVoce(P_ParAttAnamInt, u"SB_AddAnaInt"_qs);
    SB_CopiaAnaIntInAnaPat = Pulsante(P_ParAttAnamInt, u"SB_CopiaAnaIntInAnaPat"_qs, u"Copia in anam. patologica"_qs);
    // The grid has two halves: columns 0 to 3 for the pathologies, 4 to 7 for the anamnesis. Row 0
    // holds label and buttons, and each memo spans the four columns of its half in row 1. Hiding
    // the second half leaves the width to the first.
    pa->addWidget(L_PatAtt, 0, 0);
    pa->addWidget(SB_PatAtt, 0, 1);
    pa->addWidget(SB_AddPatAtt, 0, 2);
    pa->addWidget(SB_CheckListPatologiePA, 0, 3);
    pa->addWidget(MLM_PatAtt, 1, 0, 1, 4);
    pa->addWidget(L_AnaInt, 0, 4);
    pa->addWidget(SB_AnaInt, 0, 5);
    pa->addWidget(SB_AddAnaInt, 0, 6);
    pa->addWidget(SB_CopiaAnaIntInAnaPat, 0, 7);
    pa->addWidget(MLM_AnaInt, 1, 4, 1, 4);
}

// Meant for a single call after the map rows are built: a second one would put another button
// beside the further exams' field.
void SezioneDatiGeneraliVisitaMedica::Prepara()
{
    // These answers are fixed values, so they need no table read, unlike the judgement list that
    // RiempiTabelle fills.
    RiempiComboValoriFissi(MLCB_IdoLavNot, ValoriFissi::IdoneitaLavoroNotturno);
    // The further exams' field is a map row, built before this is called.
    if (auto *esami = Campo<QWidget>(u"M_EsaIntRic"_qs))
        CollegaElenco(PulsanteAccantoCampo(esami, u"SB_EsaIntRic"_qs), ElencoVisita::EsamiIntegrativi,
                      u"Esami Integrativi"_qs, esami);
}

// Only the address is kept, so the lists must outlive the section's use of them.
void SezioneDatiGeneraliVisitaMedica::Imposta(ListeVisita &liste) { m_liste = &liste; }

// This kind must match the one RiempiTabelle looks for. A further table-fed combo needs its kind
// in both places.
QList<int> SezioneDatiGeneraliVisitaMedica::TipiTabella() { return {int(core::TipoTabella::Idoneita)}; }

void SezioneDatiGeneraliVisitaMedica::RiempiTabelle(const core::TRL_Tabelle &voci)
{
    RiempiCombiDaTabelle({{MLCB_Idoneita, int(core::TipoTabella::Idoneita)}}, voci);
}

void SezioneDatiGeneraliVisitaMedica::SenzaTabulazione()
{
    // ClickFocus takes the controls out of the Tab sequence but leaves them editable. The list
    // type is spelled out because the pointers are of different classes and no common one would be
    // deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{MLM_AnaInt, MLM_ValCon, MLChB_ConEsp, MLM_ConEsp, MLE_GGIdo, MLDTE_DTEsprIdo, MLE_MezTraIdo, MLE_MezTraIdoDip})
        w->setFocusPolicy(Qt::ClickFocus);
}

void SezioneDatiGeneraliVisitaMedica::MostraNuoveVoci(bool visibili)
{
    // SB_AddAnaInt is also switched by MostraAnamnesiIntercorrente, so whichever of the two
    // methods is called later decides whether it shows.
    for (QToolButton *b : {SB_AddDesNoteIdo, SpeedButton1, SB_AddPatAtt, SB_AddAnaInt, SB_AddValCon, SB_AddEsaIntRic2,
                           SB_AddDesMezTraIdo, SB_AddDesMezTraIdoDip})
        b->setVisible(visibili);
}

void SezioneDatiGeneraliVisitaMedica::MostraPatologie(bool visibile) { SB_CheckListPatologiePA->setVisible(visibile); }

void SezioneDatiGeneraliVisitaMedica::MostraAnamnesiIntercorrente(bool visibile)
{
    for (QWidget *w : {static_cast<QWidget *>(L_AnaInt), static_cast<QWidget *>(MLM_AnaInt),
                       static_cast<QWidget *>(SB_CopiaAnaIntInAnaPat), static_cast<QWidget *>(SB_AnaInt),
                       static_cast<QWidget *>(SB_AddAnaInt)})
        w->setVisible(visibile);
}

QWidget *SezioneDatiGeneraliVisitaMedica::PannelloMisure() const { return P_AltezzaPeso; }

QWidget *SezioneDatiGeneraliVisitaMedica::PannelloPatologieAttuali() const { return P_ParAttAnamInt; }

void SezioneDatiGeneraliVisitaMedica::MostraIndiceMassa()
{
    // toInt gives 0 for an empty or unreadable text, so a half-filled visit can be shown without a
    // message.
    mostraIndice(MLE_Peso->text().toInt(), MLE_Altezza->text().toInt());
}

void SezioneDatiGeneraliVisitaMedica::mostraIndice(int peso, int altezza)
{
    const double imc = core::CalcolaIMC(peso, altezza);
    QPalette p = L_IMC->palette();
    // A result of exactly 0 stands for no index. The label then goes back to the bare caption,
    // which also clears the number of a visit shown before.
    if (imc != 0) {
        // QString::number writes a point whatever the locale, so it is exchanged for the Italian
        // comma: 24.456 is shown as "I.M.C. :  24,46".
        L_IMC->setText(kCaptionImc + QString::number(imc, 'f', 2).replace(u'.', u','));
        p.setColor(QPalette::Window, QColor::fromRgb(core::GetColoreIMC(imc)));
        // A label does not paint its Window colour by itself, so without this the class colour set
        // above would not be seen. The other branch turns it off again.
        L_IMC->setAutoFillBackground(true);
    } else {
        L_IMC->setText(kCaptionImc);
        p.setColor(QPalette::Window, QColor::fromRgb(core::ColoreImcNessuno));
        L_IMC->setAutoFillBackground(false);
    }
    L_IMC->setPalette(p);
}

void SezioneDatiGeneraliVisitaMedica::AggiornaIndiceMassa()
{
    // Height is at index 0 and weight at 1. The order also decides which is reported when both are
    // wrong: the height, since the loop stops at the first.
    const std::pair<const core::TML_Edit *, QString> campi[] = {{MLE_Altezza, u"Altezza"_qs}, {MLE_Peso, u"Peso"_qs}};
    int valori[2] = {};
    for (int i = 0; i < 2; ++i) {
        const auto &[campo, nome] = campi[i];
        bool ok = false;
        valori[i] = campo->text().trimmed().toInt(&ok);
        if (!ok) {
            // An empty field counts as no number too, so leaving the height while the weight is
            // empty names "Peso". The index on screen then stays as it was. Both arguments go in
            // with one arg call, so a "%2" typed by the user is not replaced.
            core::MostraMessaggio(u"\"%1\" non è un numero intero valido (%2)."_qs.arg(campo->text(), nome),
                                  {core::mbOk}, core::TipoMessaggio::Informazioni);
            return;
        }
    }
    // The array holds the height first but mostraIndice takes the weight first, hence the crossed
    // indexes.
    mostraIndice(valori[1], valori[0]);
}

void SezioneDatiGeneraliVisitaMedica::MostraEta(const QDate &nascita)
{
    QString testo = u"Età: "_qs;
    // An invalid birth date leaves the caption alone, with no number after it.
    if (nascita.isValid())
        testo += QString::number(core::CalcolaAnniTraDate(nascita, core::Oggi())) + u" anni"_qs;
    L_Eta->setText(testo);
}

// Tests the text and not the index, so choosing an empty entry counts as no judgement.
bool SezioneDatiGeneraliVisitaMedica::IdoneitaImpostata() const { return !MLCB_Idoneita->currentText().isEmpty(); }

QString SezioneDatiGeneraliVisitaMedica::NoteIdoneita() const { return MLM_NotIdo->toPlainText(); }

void SezioneDatiGeneraliVisitaMedica::ImpostaNoteIdoneita(const QString &testo) { MLM_NotIdo->setPlainText(testo); }

QString SezioneDatiGeneraliVisitaMedica::AnamnesiIntercorrente() const { return MLM_AnaInt->toPlainText(); }

void SezioneDatiGeneraliVisitaMedica::DateGiudizioAOggi()
{
    // Overwrites dates already present without asking, unlike the buttons that go through
    // impostaDataTrasmissione.
    for (core::TML_DTEdit *d : {MLDTE_DTEsprIdo, MLDTE_DatTraIdo, MLDTE_DatTraIdoDip})
        d->ImpostaData(core::Oggi());
}

void SezioneDatiGeneraliVisitaMedica::impostaIdoneo()
{
    const QString idoneo = u"Idoneo"_qs;
    // The practice's entry may be written in capitals.
    if (MLCB_Idoneita->currentText().compare(idoneo, Qt::CaseInsensitive) == 0)
        return;
    // Asks only when another judgement would be lost. With nothing chosen, or an empty entry, it
    // goes straight on, and an answer other than yes changes nothing.
    if (MLCB_Idoneita->currentIndex() >= 0 && !MLCB_Idoneita->currentText().isEmpty()
        && core::MostraMessaggio(
               u"Sei sicuro di voler impostare lo stato di idoneità della visita medica ad idoneo?"_qs,
               {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
            != core::mbSi)
        return;
    // MatchFixedString compares the whole text without regard to case, so "IDONEO" is found but
    // "Non idoneo" is not. If the list has no such entry, the choice stays as it is.
    if (const int i = MLCB_Idoneita->findText(idoneo, Qt::MatchFixedString); i >= 0)
        MLCB_Idoneita->setCurrentIndex(i);
}

void SezioneDatiGeneraliVisitaMedica::impostaDataTrasmissione(core::TML_DTEdit *campoData, const QString &destinatario)
{
    // A date already there is replaced only after a yes, while an empty one is filled at once. The
    // recipient's name serves the question alone.
    if (campoData->LeggiData().isValid()
        && core::MostraMessaggio(
               u"La data di trasmissione idoneità per %1 è già impostata. La si desidera sovrascrivere?"_qs.arg(
                   destinatario),
               {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
            != core::mbSi)
        return;
    campoData->ImpostaData(core::Oggi());
}

void SezioneDatiGeneraliVisitaMedica::mostraLegendaIndice()
{
    // Built at the first click and kept for the later ones, with the section as its owner.
    if (!PM_IMC) {
        PM_IMC = new QMenu(this);
        PM_IMC->setObjectName(u"PM_IMC"_qs);
        // Positions in ClassiImc matter here: entry 0 gets the ">=40" suffix, and the separators
        // after entries 3 and 4 leave entry 4 standing alone. Reordering the classes means
        // changing these numbers.
        for (size_t i = 0; i < core::ClassiImc.size(); ++i) {
            const core::TRecImc &c = core::ClassiImc[i];
            QString testo = QString::fromUtf16(c.Classe);
            if (i == 0)
                testo += u" >=40"_qs;
            PM_IMC->addAction(Campione(c.Colore), testo)->setData(QColor::fromRgb(c.Colore));
            // The regular class stands between two separators.
            if (i == 3 || i == 4)
                PM_IMC->addSeparator();
        }
    }
    // Opens with its corner at the button's top right. popup returns at once and does not wait for
    // the menu to close.
    PM_IMC->popup(SB_IMC->mapToGlobal(QPoint(SB_IMC->width(), 0)));
}

void SezioneDatiGeneraliVisitaMedica::controllaLavoroNotturno()
{
    // One risk whose description contains "NOTTURNO" in any case, such as "Lavoro notturno", is
    // enough to stay silent. Without lists, or with no such risk, the message appears whichever
    // answer was chosen, and the choice is kept.
    if (m_liste) {
        records::TRL_Vis_Rischio &rischi = m_liste->Rischi();
        for (int i = 0; i < rischi.Conta(); ++i)
            if (rischi.Elemento(i)->GetRischio()->GetDESCRIZ().toUpper().contains(u"NOTTURNO"_qs))
                return;
    }
    core::MostraMessaggio(u"Attenzione!!! Lavoro Notturno non trovato tra i rischi del dipendente."_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni);
}

void SezioneDatiGeneraliVisitaMedica::giorniRevisioneUsciti()
{
    bool ok = false;
    const int giorni = MLE_GGIdo->text().trimmed().toInt(&ok);
    // "30" is passed on as 30, while an empty text, "0", "-5" or letters send nothing and, unlike
    // the measures, give no message.
    if (ok && giorni > 0)
        emit GiorniRevisione(giorni);
}

void SezioneDatiGeneraliVisitaMedica::RisposteUsuali()
{
    // These three are map rows, so each may be missing or of another class. Campo then gives null
    // and that step is skipped without touching the others.
    if (auto *eseguiti = Campo<QAbstractButton>(u"MLChB_EsaIntEseguiti"_qs))
        eseguiti->setChecked(false);
    if (auto *esami = Campo<core::TML_Memo>(u"M_EsaIntRic"_qs))
        esami->clear();
    // The empty braces make a null date, which clears the due date.
    if (auto *scadenza = Campo<core::TML_DTEdit>(u"MLDT_DataEsaIntScad"_qs))
        scadenza->ImpostaData({});
}

} // namespace vorkan::forms
