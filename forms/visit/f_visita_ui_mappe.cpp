#include "forms/visit/f_visita.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita_costruzione.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

namespace vorkan::forms {

namespace {

using namespace costruzionevisita;

// The captions the users know; a control without one is labelled by its name.
const QHash<QString, QString> &Didascalie()
{
    static const QHash<QString, QString> d{
        {u"MLChB_Fatturabile"_qs, u"Da Fatturare"_qs},
        {u"MLCHB_NoScadenziario"_qs, u"Non considerare per lo scadenziario"_qs},
        {u"MLChB_IsAlterato"_qs, u"Evidenzia se alterato"_qs},
        {u"MLCHB_ConsideraAllegato3B"_qs, u"Considera per allegato 3B"_qs},
        {u"MLChB_EspPre"_qs, u"Esposizione precedenti"_qs},
        {u"MLE_AttMot"_qs, u"Attività motoria"_qs},
        {u"MLE_PorFruVer"_qs, u"Porzioni frutta e verdura"_qs},
        {u"MLE_DettDroghe"_qs, u"Dettaglio droghe"_qs},
        {u"MLM_Farmaci"_qs, u"Farmaci"_qs},
        {u"MLChB_Asmigene"_qs, u"Asmogene"_qs},
        {u"MLChB_Rinocongiuntiviti"_qs, u"Rinocongiuntiviti"_qs},
        {u"MLChB_Dermatologiche"_qs, u"Dermatologiche"_qs},
        {u"MLE_DesDisEle"_qs, u"Descrizione"_qs},
        {u"M_EsaIntRic"_qs, u"Esami integrativi richiesti"_qs},
        {u"MLDT_DataEsaIntScad"_qs, u"Scadenza esami integrativi"_qs},
        {u"MLChB_EsaIntEseguiti"_qs, u"Eseguiti"_qs},
        {u"MLChB_AccSanTox"_qs, u"Accertamenti sanitari tossicodipendenza"_qs},
        {u"MLChB_IdoTox"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoTox"_qs, u"Non idoneo"_qs},
        {u"MLE_GgNonIdoTox"_qs, u"Giorni non idoneità"_qs},
        {u"MLChB_AccSanAlcol"_qs, u"Accertamenti sanitari alcol"_qs},
        {u"MLChB_IdoAlcol"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoAlcol"_qs, u"Non idoneo"_qs},
        {u"MLM_NoteAudit"_qs, u"Note"_qs},
        {u"MLDTE_DatDroLab"_qs, u"Data laboratorio"_qs},
        {u"MLE_DroLab"_qs, u"Laboratorio"_qs},
        {u"MLE_AlcNonIdoMan"_qs, u"NON Idoneo alla mansione specifica"_qs},
        {u"MLChB_IrradiazioneEsterna"_qs, u"Irradiazione esterna"_qs},
        {u"RB_IrradiazioneEsternaCorpoIntero"_qs, u"Corpo intero"_qs},
        {u"RB_IrradiazioneEsternaPartiDelCorpo"_qs, u"Parti del corpo"_qs},
        {u"MLChB_IrradiazioneInterna"_qs, u"Irradiazione interna"_qs},
        {u"RB_Classificazione_A"_qs, u"A"_qs},
        {u"RB_Classificazione_B"_qs, u"B"_qs},
        {u"MLChB_EsposizioniPrecedentiRI"_qs, u"Esposizioni precedenti"_qs},
        {u"MLCB_IdoneitaRI"_qs, u"Giudizio di idoneità"_qs},
        {u"MLRB_RaffreddoreSi"_qs, u"Sì"_qs},
        {u"MLRB_RaffreddoreNo"_qs, u"No"_qs},
        {u"MLChB_TappoCerumeSiDx"_qs, u"Sì, a destra"_qs},
        {u"MLChB_TappoCerumeSiSx"_qs, u"Sì, a sinistra"_qs},
        {u"MLChB_TappoCerumeNo"_qs, u"No"_qs},
        {u"MLM_AudioDiagnosi"_qs, u"Diagnosi"_qs},
        {u"MLE_OreRipAcu"_qs, u"Ore di riposo acustico"_qs},
        {u"MLCHB_VaVo"_qs, u"Via area = Via ossea"_qs},
        {u"MLE_QtUrina"_qs, u"Quantità urina"_qs},
        {u"MLM_FarmaciSettPrec"_qs, u"Farmaci assunti nella settimana precedente"_qs},
        {u"MLM_Dichiarazioni"_qs, u"Dichiarazioni"_qs},
        {u"MLChB_AccessiPS"_qs, u"Accessi Pronto Soccorso"_qs},
        {u"MLChB_AttualePienoBenessere"_qs, u"Attuale pieno benessere"_qs},
        {u"MLChB_IdoneoAge"_qs, u"Idoneo"_qs},
        {u"MLChB_NonIdoneoAge"_qs, u"Non idoneo"_qs},
        {u"MLE_AltezzaAudio"_qs, u"Altezza"_qs},
        {u"MLE_PesoAudio"_qs, u"Peso"_qs},
        {u"MLE_AltezzaAge"_qs, u"Altezza (cm.)"_qs},
        // The emergency staff's measurements, worded as the certificates print them.
        {u"MLE_PesoAge"_qs, u"Peso (Kg)"_qs},
        {u"MLE_PreMinAge"_qs, u"Press. Minima (mmHg)"_qs},
        {u"MLE_PreMaxAge"_qs, u"Press. Massima (mmHg)"_qs},
        {u"MLE_FrequenzaAge"_qs, u"Freq. cardiaca (bpm)"_qs},
        {u"MLE_GlicemiaAge"_qs, u"Glicemia (mg/dl)"_qs},
        {u"MLM_NoteGlicemia"_qs, u"Note glicemia"_qs},
        {u"MLM_NotAnaAge"_qs, u"Notizie anamnestiche"_qs},
        {u"MLM_EcgAge"_qs, u"Elettrocardiogramma"_qs},
        {u"MLM_NOT_CEC"_qs, u"Note"_qs},
    };
    return d;
}

// The captions of the questions, by their column: of the rows whose boxes share a line, and of the
// questionnaires' answers that the control's name would only abbreviate.
const QHash<QString, QString> &DomandeRighe()
{
    static const QHash<QString, QString> d{
        {u"RAFFREDDORE"_qs, u"Raffreddore"_qs},
        {u"TAPPO_CERUME"_qs, u"Tappo di cerume"_qs},
        {u"ESP_FRU"_qs, u"Esposizione a rumore extralavorativo"_qs},
        {u"SOF_OTI"_qs, u"Ha sofferto di otiti"_qs},
        {u"SOT_DOV"_qs, u"Se sì, a quale orecchio"_qs},
        {u"INT_CHI"_qs, u"Interventi chirurgici all'orecchio"_qs},
        {u"TRA_CRA"_qs, u"Traumi cranici"_qs},
        {u"MAL_ORE"_qs, u"Malattie dell'orecchio"_qs},
        {u"UFD_STR"_qs, u"Uso di farmaci: streptomicina"_qs},
        {u"UFD_CHI"_qs, u"Uso di farmaci: chinino"_qs},
        {u"UFD_AAM"_qs, u"Uso di farmaci: antibiotici aminoglicosidici"_qs},
        {u"UFD_SAL"_qs, u"Uso di farmaci: salicilati"_qs},
        {u"UFD_DIU"_qs, u"Uso di farmaci: diuretici"_qs},
        {u"ESP_AGO"_qs, u"Esposizione ad agenti ototossici"_qs},
        {u"USA_INS"_qs, u"Usa inserti auricolari"_qs},
        {u"USA_CUF"_qs, u"Usa cuffie"_qs},
        {u"SEC_UDI"_qs, u"Secondo lei il suo udito è"_qs},
        {u"CAL_INS"_qs, u"Il calo dell'udito è insorto"_qs},
        {u"RON_SIB"_qs, u"Ronzii o sibili"_qs},
        {u"RON_QUA"_qs, u"Quando"_qs},
        {u"CAR_ISC"_qs, u"Cardiopatia ischemica"_qs},
        {u"DIA_MIS"_qs, u"Diabete mellito insulino dipendente"_qs},
        {u"INS_REN"_qs, u"Insufficienza renale cronica"_qs},
        {u"RET_ULC"_qs, u"Rettocolite ulcerosa, M. di Crohn"_qs},
        {u"CRI_EPI"_qs, u"Crisi epilettiche"_qs},
        {u"FAR_ANT"_qs, u"Trattamento con farmaci antidepressivi"_qs},
        {u"ETILISM"_qs, u"Affetto da etilismo"_qs},
        {u"DIS_VIS"_qs, u"Gravi disturbi visivi"_qs},
        {u"MAL_SNC"_qs, u"Malattie organiche del SNC"_qs},
        {u"RIP_ABS"_qs, u"Ripetuti aborti spontanei"_qs},
        {u"STA_GRA"_qs, u"In stato di gravidanza"_qs},
        {u"DON_B1A"_qs, u"Donna con bambino di meno di un anno di età"_qs},
        {u"PLA_MAK"_qs, u"Portatore di pace maker"_qs},
        {u"IPE_ART"_qs, u"Ipertensione arteriosa in terapia"_qs},
        {u"ASM_BRO"_qs, u"Asma bronchiale"_qs},
        {u"ALC_GAS"_qs, u"Ulcera gastrica o duodenale"_qs},
        {u"DIA_MNI"_qs, u"Diabete mellito non insulino dipendente"_qs},
        {u"IGG"_qs, u"IgG"_qs},
        {u"IGM"_qs, u"IgM"_qs},
        // Emergency staff.
        {u"MAI_SVE"_qs, u"E' mai svenuto?"_qs},
        {u"PRO_VSA"_qs, u"In passato ha mai auto problemi alla vista del sangue?"_qs},
        {u"PRE_EMA"_qs, u"Le è mai capitato di essere presente durante una emergenza in azienda?"_qs},
        {u"PRO_EMA"_qs, u"Se ha risposto SI' alla precedente domanda, ha avuto problematiche?"_qs},
        {u"DES_PEA"_qs, u"Quali?"_qs},
        // CECA respiratory symptoms.
        {u"TOS_ALZ"_qs, u"Tossisce abitualmente quando si alza?"_qs},
        {u"TOS_GIN"_qs, u"Tossisce abitualmente di giorno o di notte?"_qs},
        {u"TOS_TGN"_qs, u"Tossisce in tal modo quadi tutti i giorni/notti per 3 mesi all'anno?"_qs},
        {u"TOS_ETA"_qs, u"A che età ha cominciato a tossire? (anni)"_qs},
        {u"ESP_ALZ"_qs, u"Espettora abitualmente quando si alza?"_qs},
        {u"ESP_GIN"_qs, u"Espettora  abitualmente di giorno o di notte?"_qs},
        {u"ESP_TGN"_qs, u"Espettora in tal modo quadi tutti i giorni/notti per 3 mesi all'anno?"_qs},
        {u"ESP_ETA"_qs, u"A che età ha cominciato a espettorare? (anni)"_qs},
        {u"TSE_I3A"_qs,
         u"Negli ultimi 3 anni, ha dovuo interrompere le sue normali attività per almeno 3 settimana a "
         u"causa di un eccesso di tosse o di espettorazione?"_qs},
        {u"DIS_PRC"_qs,
         u"Ha problemi a camminare per un'altra causa che non sia un'affezione cardiaca o polmonare?"_qs},
        {u"DIS_SRS"_qs, u"Ha difficoltà di respirazione quando sale una rampa di scale al suo passo normale?"_qs},
        {u"DIS_CAP"_qs,
         u"Ha difficoltà di respiro quando cammina con altre persone della sua età ad un passo normale "
         u"in pianura?"_qs},
        {u"DIS_FRF"_qs, u"Deve fermarsi per riprendere fiato quando cammina in pianura al suo passo normale?"_qs},
        {u"DIS_RVS"_qs, u"Ha difficoltà di respirazione quando si veste o si sveste?"_qs},
        {u"DIS_ETA"_qs, u"A che età ha osservato che il respiro non era normale?  (anni)"_qs},
        {u"SIB_MAI"_qs, u"Ha mai avuto sibili respiratori?"_qs},
        {u"SIB_MSO"_qs, u"Si è mai svegliato al mattino con una sensazione di oppressione toracica?"_qs},
        {u"ASM_GRI"_qs, u"Ha mai avuto mancanza di respiro durante il giorno mentre a riposo?"_qs},
        {u"ASM_DSF"_qs, u"Ha mai auto mancanza di respiro dopo uno sforzo fisico?"_qs},
        {u"ASM_SVE"_qs, u"E' stato mai svegliato da una crisi di mancanza di respiro?"_qs},
        {u"ASM_MED"_qs, u"Un medico le ha mai detto che soffre d'asma?"_qs},
        {u"ASM_PCR"_qs, u"A che età ha presentato la prima crisi? (anni)"_qs},
        {u"ASM_UCR"_qs, u"A che età ha presentato l'ultima crisi? (anni)"_qs},
        {u"ASM_PAR"_qs, u"Che lei sappia ha qualche parente che soffre d'asma?"_qs},
        {u"FUM_ABI"_qs, u"Fuma abitualmente o ha fumato in passato?"_qs},
        {u"FUM_NSI"_qs, u"Se Sì, n° sigarette al giorno?"_qs},
        {u"FUM_ETA"_qs, u"A che età ha cominciato a fumare regolarmente?"_qs},
        {u"FUM_SME"_qs, u"Se ha smesso di fumare definitivamente, da quando tempo ha  smesso? (anni)"_qs},
    };
    return d;
}

// The caption of one box of a row, by the end of its name.
QString DidascaliaCasella(const QString &nome)
{
    static const QHash<QString, QString> finali{
        {u"SI"_qs, u"Sì"_qs},
        {u"Si"_qs, u"Sì"_qs},
        {u"NO"_qs, u"No"_qs},
        {u"No"_qs, u"No"_qs},
        {u"DX"_qs, u"Destro"_qs},
        {u"SX"_qs, u"Sinistro"_qs},
        {u"NR"_qs, u"Non ricorda"_qs},
        {u"Mai"_qs, u"Mai"_qs},
        {u"Sal"_qs, u"Saltuariamente"_qs},
        {u"Sem"_qs, u"Sempre"_qs},
        {u"Nor"_qs, u"Normale"_qs},
        {u"RidDx"_qs, u"Ridotto a destra"_qs},
        {u"RidSx"_qs, u"Ridotto a sinistra"_qs},
        {u"Len"_qs, u"Lentamente"_qs},
        {u"Bru"_qs, u"Bruscamente"_qs},
        {u"FinLav"_qs, u"Alla fine del lavoro"_qs},
        {u"DurLav"_qs, u"Durante il lavoro"_qs},
        {u"SenLav"_qs, u"Anche senza lavoro"_qs},
        {u"Pos"_qs, u"Positivo"_qs},
        {u"Neg"_qs, u"Negativo"_qs},
    };
    const QString finale = nome.mid(nome.lastIndexOf(u'_') + 1);
    if (const auto i = finali.constFind(finale); i != finali.constEnd())
        return *i;
    return QString();
}

QString Didascalia(const QString &nome)
{
    if (const auto i = Didascalie().constFind(nome); i != Didascalie().constEnd())
        return *i;
    // A question's text field is its therapy or description.
    for (const QString &finale : {u"_Terapia"_qs, u"_Descrizione"_qs})
        if (nome.endsWith(finale))
            return finale.mid(1);
    // A bare prefix names no question: its boxes carry their own captions.
    if (!nome.contains(u'_'))
        return QString();
    QString testo = nome.mid(nome.indexOf(u'_') + 1);
    testo.replace(QRegularExpression(u"([a-z])([A-Z])"_qs), u"\\1 \\2"_qs);
    testo.replace(u'_', u' ');
    return testo;
}

bool RegolaDiCaselle(RegolaCampo r)
{
    switch (r) {
    case RegolaCampo::Casella:
    case RegolaCampo::CasellaInvertita:
    case RegolaCampo::Casella12:
    case RegolaCampo::Casella10:
    case RegolaCampo::Coppia:
    case RegolaCampo::CoppiaMantenuta:
    case RegolaCampo::CoppiaNoPrimaMantenuta:
    case RegolaCampo::Scelta:
    case RegolaCampo::SceltaMantenuta:
    case RegolaCampo::Lettere:
    case RegolaCampo::CaselleLettere:
    case RegolaCampo::RadioSiNo:
    case RegolaCampo::Lato:
    case RegolaCampo::UditoRiferito: return true;
    default: return false;
    }
}

QWidget *NuovoControllo(const QString &nome, RegolaCampo regola, QWidget *padre, bool daSola)
{
    if (RegolaDiCaselle(regola) && (nome.startsWith(u"RB_"_qs) || nome.startsWith(u"MLRB_"_qs))) {
        const QString finale = DidascaliaCasella(nome);
        return new core::TML_RadioButton(Didascalie().contains(nome) || finale.isEmpty() ? Didascalia(nome) : finale,
                                         padre);
    }
    if (RegolaDiCaselle(regola)) {
        auto *c = new core::TML_CheckBox(padre);
        const QString finale = DidascaliaCasella(nome);
        c->setText(daSola || Didascalie().contains(nome) || finale.isEmpty() ? Didascalia(nome) : finale);
        return c;
    }
    if (nome.startsWith(u"MLCB_"_qs))
        return new core::TML_ComboBox(padre);
    if (regola == RegolaCampo::Data) {
        auto *d = new core::TML_DTEdit(padre);
        // An empty date is a value of these fields, stored as none.
        d->SetConDateNulle(true);
        return d;
    }
    if (nome.startsWith(u"MLM_"_qs) || nome.startsWith(u"M_"_qs)) {
        auto *m = new core::TML_Memo(padre);
        m->setMaximumHeight(80);
        return m;
    }
    return new core::TML_Edit(padre);
}

} // namespace

void TF_Visita::creaControlliMappe()
{
    // What the worker reports to the toxicologist, on its own tab.
    static const QSet<QString> kInformazioniRiferite{u"PS_ACC"_qs, u"PS_MOT"_qs,  u"RICOVERI"_qs, u"ASS_MAL"_qs,
                                                     u"INFORT"_qs, u"RIT_PAT"_qs, u"DOC_SAN"_qs,  u"SEGNAL"_qs};
    // The page of the map rows whose controls the layout does not build yet.
    const auto pagina = [this](const CampoVisita &c) -> QWidget * {
        const std::u16string_view tabella(c.tabella);
        switch (c.gruppo) {
        case GruppoCampi::Generale: return ui.TS_DatiVisita;
        case GruppoCampi::EsameObiettivoNuovo: return ui.TS_EsameObiettivoNew;
        case GruppoCampi::Audit: return ui.TS_Audit;
        case GruppoCampi::EsitiAll3b: return ui.TS_DatiVisita;
        case GruppoCampi::RadiazioniIonizzanti: return ui.TS_RadiazioniIonizzanti;
        case GruppoCampi::Audio: return ui.TS_Audiometria;
        case GruppoCampi::SchedaAudiologica: return ui.TS_SchedaAudiologica;
        case GruppoCampi::Spirometria: return ui.TS_Spirometria;
        case GruppoCampi::TestDroghe: return ui.TestDroghe->RiquadroCampi();
        case GruppoCampi::VisMedDroghe:
            return kInformazioniRiferite.contains(QString::fromUtf16(c.colonna)) ? ui.TS_TD_InfoRiferite
                                                                                 : ui.TS_TD_VisitaMedica;
        case GruppoCampi::DisNasali: return ui.TS_QuestDistNasali;
        case GruppoCampi::QuestionarioVDT: return ui.TS_Quest_VDT;
        case GruppoCampi::QuestionarioAGE: return ui.TS_Quest_AGE;
        case GruppoCampi::Vestibolare:
            // The examination on the first tab, the questions on the second.
            return c.regola == RegolaCampo::TestoMemorizzatoTrim ? ui.TS_Vestibolare1 : ui.TS_Vestibolare2;
        case GruppoCampi::QueLavNot: return ui.TS_QueLavNot;
        case GruppoCampi::RieTra: return ui.TS_RieTra;
        case GruppoCampi::Ceca: return ui.TS_CECA;
        case GruppoCampi::Covid: return ui.TS_Covid;
        default: break;
        }
        if (tabella == u"VIS_ANAM_PER")
            return ui.TS_VisAnamnesiPersonale;
        if (tabella == u"VIS_TOX_ALC")
            return ui.TS_IdoAlcolDroghe;
        return ui.TS_VisMedGenerale;
    };
    QHash<QWidget *, QFormLayout *> moduli;
    for (const CampoVisita &c : CampiVisita()) {
        // The answer boxes of these two are laid out with their scores.
        if (c.gruppo == GruppoCampi::MatriceWest || c.gruppo == GruppoCampi::SonnoOsas)
            continue;
        QWidget *p = pagina(c);
        const bool daSola = !c.controlli[1];
        QHBoxLayout *riga = nullptr;
        QWidget *contenitore = nullptr;
        for (const char16_t *n : c.controlli) {
            if (!n)
                continue;
            const QString nome = QString::fromUtf16(n);
            if (findChild<QWidget *>(nome))
                continue;
            if (!moduli.contains(p)) {
                auto *box = new QWidget(p);
                box->setObjectName(p->objectName() + u"_Campi"_qs);
                auto *form = new QFormLayout(box);
                if (auto *v = qobject_cast<QBoxLayout *>(p->layout()))
                    v->insertWidget(v->count() > 0 ? v->count() - 1 : 0, box);
                else if (p->layout())
                    p->layout()->addWidget(box);
                else
                    (new QVBoxLayout(p))->addWidget(box);
                moduli.insert(p, form);
            }
            QFormLayout *form = moduli.value(p);
            // The boxes of one row share a line, radio buttons one exclusive group.
            if (!contenitore) {
                contenitore = new QWidget(form->parentWidget());
                // A row never grows past its controls: the page's free space stays below.
                contenitore->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
                riga = new QHBoxLayout(contenitore);
                riga->setContentsMargins(0, 0, 0, 0);
                const QString domanda = DomandeRighe().value(QString::fromUtf16(c.colonna));
                if (!domanda.isEmpty())
                    form->addRow(domanda, contenitore);
                else if (RegolaDiCaselle(c.regola) && daSola)
                    form->addRow(QString(), contenitore);
                else if (RegolaDiCaselle(c.regola))
                    form->addRow(Didascalia(nome.left(nome.lastIndexOf(u'_'))), contenitore);
                else
                    form->addRow(Didascalia(nome), contenitore);
            }
            QWidget *w = NuovoControllo(nome, c.regola, contenitore, daSola);
            w->setObjectName(nome);
            riga->addWidget(w);
        }
        if (riga)
            riga->addStretch(1);
    }
    // The visit's carcinogens, below its risks and protections.
    if (!findChild<QTableWidget *>(u"ASG_Cancerogeni"_qs)) {
        auto *griglia = new QTableWidget(0, 7, ui.TS_VisRischiProtezioni);
        griglia->setObjectName(u"ASG_Cancerogeni"_qs);
        griglia->setHorizontalHeaderLabels({u"Sostanza"_qs, u"CAS"_qs, u"Tipo"_qs, u"U.M.E."_qs, u"Val.E."_qs,
                                            u"U.M.T."_qs, u"Val.T."_qs});
        griglia->setEditTriggers(QAbstractItemView::NoEditTriggers);
        griglia->setSelectionBehavior(QAbstractItemView::SelectRows);
        griglia->verticalHeader()->hide();
        griglia->horizontalHeader()->setStretchLastSection(true);
        if (auto *v = qobject_cast<QBoxLayout *>(ui.TS_VisRischiProtezioni->layout()))
            v->addWidget(griglia);
        else
            (new QVBoxLayout(ui.TS_VisRischiProtezioni))->addWidget(griglia);
    }
    // The invoice that billed the visit, shown only when there is one.
    if (!findChild<QLabel *>(u"L_EstremiFattura"_qs)) {
        auto *fattura = new QLabel(ui.TS_DatiVisita);
        fattura->setObjectName(u"L_EstremiFattura"_qs);
        fattura->hide();
        if (auto *v = qobject_cast<QBoxLayout *>(ui.TS_DatiVisita->layout()))
            v->insertWidget(std::max(0, v->count() - 1), fattura);
    }
    if (auto *idoneita = findChild<QComboBox *>(u"MLCB_IdoneitaRI"_qs); idoneita && idoneita->count() == 0) {
        idoneita->addItem(QString(), 0);
        idoneita->addItem(u"Idoneo"_qs, 1);
        idoneita->addItem(u"Idoneo con le seguenti condizioni"_qs, 2);
        idoneita->addItem(u"Non idoneo"_qs, 3);
        idoneita->setCurrentIndex(-1);
    }
}

} // namespace vorkan::forms
