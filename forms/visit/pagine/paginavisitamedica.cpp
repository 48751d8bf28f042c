#include "forms/visit/pagine/paginavisitamedica.h"

#include "core/base/interruttori.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/menuimmaginivisita.h"
#include "forms/visit/menuvisitamedica.h"
#include "forms/visit/pagine/sezioneanamnesifamiliare.h"
#include "forms/visit/pagine/sezioneanamnesilavorativa.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/pagine/sezionecampi.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/pagine/sezionediagnosiprincipali.h"
#include "forms/visit/pagine/sezioneesameobiettivo.h"
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"
#include "forms/visit/pagine/sezioneidoneitaalcoldroghe.h"
#include "forms/visit/pagine/sezioneinfortuni.h"
#include "forms/visit/pagine/sezionemalattieprofessionali.h"
#include "forms/visit/pagine/sezioneprogrammasorveglianza.h"
#include "forms/visit/pagine/sezionerischiprotezioni.h"
#include "forms/visit/pagine/sezionesostanzestupefacenti.h"
#include "forms/visit/pagine/sezionevaccinazioni.h"
#include "records/company/predefiniti.h"
#include "records/settings/personalizzazioni.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// A label of the picture menu opens its sub-page as its picture does.
class ClicEtichettaMenu : public QObject
{
public:
    ClicEtichettaMenu(PaginaVisitaMedica *pagina, int codice, QObject *parent)
        : QObject(parent)
        , m_pagina(pagina)
        , m_codice(codice)
    { }

    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            m_pagina->MenuImmaginiClick(m_codice);
            return true;
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    PaginaVisitaMedica *m_pagina;
    int m_codice;
};

void ColoraEtichetta(QLabel *etichetta, bool scelta)
{
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, ColoreEtichettaMenuImmagini(scelta));
    etichetta->setPalette(p);
}

} // namespace

PaginaVisitaMedica::PaginaVisitaMedica(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TS_VisitaMedica"_qs);
    auto *h = new QHBoxLayout(this);
    ALV_MenuVisMed = Crea<QListWidget>(this, u"ALV_MenuVisMed"_qs);
    ALV_MenuVisMed->setFixedWidth(150);
    ALV_MenuVisMed->setIconSize(QSize(24, 24));
    PC_VisMed = Crea<QStackedWidget>(this, u"PC_VisMed"_qs);
    creaMenuImmagini();
    h->addWidget(P_MenuImmagini);
    h->addWidget(ALV_MenuVisMed);
    h->addWidget(PC_VisMed, 1);
    // The sub-pages in the order of Sottopagina; their captions are kept as their window titles.
    struct Voce {
        const char16_t *nome;
        const char16_t *titolo;
    };
    const Voce sottopagine[] = {
        {u"TS_VisMedGenerale", u"Dati generali Visita Medica"},
        {u"TS_VisRischiProtezioni", u"Rischi - Protezioni"},
        {u"TS_VisAnamnesiPersonale", u"Anamnesi personale"},
        {u"TS_SostanzeStupefacenti", u"Sostanze stupefacenti"},
        {u"TS_EsameObiettivo", u"Esame obiettivo"},
        {u"TS_Vaccinazioni", u"Vaccinazioni"},
        {u"TS_MalattieProfessionali", u"Malattie professionali"},
        {u"TS_AnamnesiLavorativa", u"Anamnesi lavorativa"},
        {u"TS_Infortuni", u"Infortuni - Traumi"},
        {u"TS_AnaPat_AnaFam", u"Ananmesi Patol. - Familiare"},
        {u"TS_PrgSrvSan", u"Prog. Sorv. Sanitaria"},
        {u"TS_AnamnesiFamiliare", u"Anamnesi Familiare"},
        {u"TS_EsameObiettivoNew", u"Esame obiettivo"},
        {u"TS_DiagnosiPrincipali", u"Diagnosi principali"},
        {u"TS_IdoAlcolDroghe", u"Idoneità alcol - droghe"},
    };
    for (const Voce &s : sottopagine) {
        QWidget *pagina = Crea<QWidget>(PC_VisMed, QString::fromUtf16(s.nome));
        pagina->setWindowTitle(QString::fromUtf16(s.titolo));
        PC_VisMed->addWidget(pagina);
    }
    QWidget *TS_SostanzeStupefacenti = Pagina(Sottopagina::SostanzeStupefacenti);
    QWidget *TS_Vaccinazioni = Pagina(Sottopagina::Vaccinazioni);
    QWidget *TS_MalattieProfessionali = Pagina(Sottopagina::MalattieProfessionali);
    QWidget *TS_Infortuni = Pagina(Sottopagina::Infortuni);
    QWidget *TS_AnamnesiLavorativa = Pagina(Sottopagina::AnamnesiLavorativa);
    QWidget *TS_PrgSrvSan = Pagina(Sottopagina::PrgSrvSan);
    QWidget *TS_DiagnosiPrincipali = Pagina(Sottopagina::DiagnosiPrincipali);
    QWidget *TS_EsameObiettivo = Pagina(Sottopagina::EsameObiettivo);
    QWidget *TS_AnamnesiFamiliare = Pagina(Sottopagina::AnamnesiFamiliare);
    QWidget *TS_AnaPat_AnaFam = Pagina(Sottopagina::AnaPatAnaFam);
    QWidget *TS_EsameObiettivoNew = Pagina(Sottopagina::EsameObiettivoNew);
    QWidget *TS_IdoAlcolDroghe = Pagina(Sottopagina::IdoAlcolDroghe);
    // A section fills its sub-page, which keeps its name and caption for the side menu.
    const auto sezione = [](QWidget *pagina, auto *s) {
        auto *l = new QVBoxLayout(pagina);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(s);
        return s;
    };
    m_sostanzeStupefacenti =
        sezione(TS_SostanzeStupefacenti, new SezioneSostanzeStupefacenti(TS_SostanzeStupefacenti));
    m_vaccinazioni = sezione(TS_Vaccinazioni, new SezioneVaccinazioni(TS_Vaccinazioni));
    m_malattieProfessionali =
        sezione(TS_MalattieProfessionali, new SezioneMalattieProfessionali(TS_MalattieProfessionali));
    m_infortuni = sezione(TS_Infortuni, new SezioneInfortuni(TS_Infortuni));
    m_anamnesiLavorativa = sezione(TS_AnamnesiLavorativa, new SezioneAnamnesiLavorativa(TS_AnamnesiLavorativa));
    m_programmaSorveglianza = sezione(TS_PrgSrvSan, new SezioneProgrammaSorveglianza(TS_PrgSrvSan));
    m_diagnosiPrincipali = sezione(TS_DiagnosiPrincipali, new SezioneDiagnosiPrincipali(TS_DiagnosiPrincipali));
    m_esameObiettivo = sezione(TS_EsameObiettivo, new SezioneEsameObiettivo(TS_EsameObiettivo));
    m_esameObiettivoNuovo = sezione(TS_EsameObiettivoNew, new SezioneEsameObiettivoNuovo(TS_EsameObiettivoNew));
    // The family anamnesis sits beside the pathological one unless the practice gives it its page.
    m_anamnesiFamiliare = sezione(TS_AnamnesiFamiliare, new SezioneAnamnesiFamiliare(TS_AnamnesiFamiliare));
    m_anamnesiPatologica =
        sezione(TS_AnaPat_AnaFam, new SezioneAnamnesiPatologica(TS_AnaPat_AnaFam, m_anamnesiFamiliare));
    m_idoneitaAlcolDroghe = sezione(TS_IdoAlcolDroghe, new SezioneIdoneitaAlcolDroghe(TS_IdoAlcolDroghe));
    QWidget *TS_VisMedGenerale = Pagina(Sottopagina::DatiGenerali);
    m_datiGenerali = sezione(TS_VisMedGenerale, new SezioneDatiGeneraliVisitaMedica(TS_VisMedGenerale));
    QWidget *TS_VisRischiProtezioni = Pagina(Sottopagina::RischiProtezioni);
    m_rischiProtezioni = sezione(TS_VisRischiProtezioni, new SezioneRischiProtezioni(TS_VisRischiProtezioni));
    // Around this one the window lays its map fields and the defaults button: the page keeps
    // its margins and the free space below.
    QWidget *TS_VisAnamnesiPersonale = Pagina(Sottopagina::AnamnesiPersonale);
    m_anamnesiPersonale = new SezioneAnamnesiPersonale(TS_VisAnamnesiPersonale);
    auto *anamnesi = new QVBoxLayout(TS_VisAnamnesiPersonale);
    anamnesi->addWidget(m_anamnesiPersonale, 1);
    anamnesi->addStretch(1);

    for (SezioneSottorecord *s : sezioniSottorecord())
        connect(s, &SezioneSottorecord::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_diagnosiPrincipali, &SezioneDiagnosiPrincipali::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_anamnesiPersonale, &SezioneAnamnesiPersonale::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_esameObiettivo, &SezioneEsameObiettivo::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_esameObiettivoNuovo, &SezioneEsameObiettivoNuovo::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_anamnesiFamiliare, &SezioneAnamnesiFamiliare::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_anamnesiPatologica, &SezioneAnamnesiPatologica::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_idoneitaAlcolDroghe, &SezioneIdoneitaAlcolDroghe::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_rischiProtezioni, &SezioneRischiProtezioni::Modificata, this, &PaginaVisitaMedica::Modificata);
    connect(m_datiGenerali, &SezioneDatiGeneraliVisitaMedica::VoceAnamnesiPatologicaRichiesta, m_anamnesiPatologica,
            &SezioneAnamnesiPatologica::NuovaVoce);
    connect(ALV_MenuVisMed, &QListWidget::itemClicked, this, &PaginaVisitaMedica::voceMenuScelta);
    connect(ALV_MenuVisMed, &QListWidget::currentRowChanged, this, &PaginaVisitaMedica::voceMenuScelta);
    collegaMenuImmagini();
}

QWidget *PaginaVisitaMedica::Pagina(Sottopagina s) const { return PC_VisMed->widget(int(s)); }

QWidget *PaginaVisitaMedica::PaginaDelCodice(int codice) const
{
    using S = Sottopagina;
    switch (codice) {
    case cmvDatiGenerali: return Pagina(S::DatiGenerali);
    case cmvRischiProtezioni: return Pagina(S::RischiProtezioni);
    case cmvAnamnesiLavorativa: return Pagina(S::AnamnesiLavorativa);
    case cmvAnamnesiPersonale: return Pagina(S::AnamnesiPersonale);
    case cmvSostanzeStupefacenti: return Pagina(S::SostanzeStupefacenti);
    case cmvVaccinazioni: return Pagina(S::Vaccinazioni);
    case cmvAnamnesiPatologicaFamiliare: return Pagina(S::AnaPatAnaFam);
    case cmvInfortuni: return Pagina(S::Infortuni);
    case cmvMalattieProfessionali: return Pagina(S::MalattieProfessionali);
    case cmvProgrammaSorveglianza: return Pagina(S::PrgSrvSan);
    case cmvEsameObiettivo:
        return Pagina(records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetNEW_ESA_OBB)
                          ? S::EsameObiettivoNew
                          : S::EsameObiettivo);
    case cmvAnamnesiFamiliare: return Pagina(S::AnamnesiFamiliare);
    case cmvDiagnosiPrincipali: return Pagina(S::DiagnosiPrincipali);
    case cmvIdoneitaAlcolDroghe: return Pagina(S::IdoAlcolDroghe);
    }
    return nullptr;
}

QList<SezioneSottorecord *> PaginaVisitaMedica::sezioniSottorecord() const
{
    return {m_sostanzeStupefacenti, m_vaccinazioni, m_malattieProfessionali, m_infortuni, m_anamnesiLavorativa};
}

void PaginaVisitaMedica::Prepara()
{
    for (SezioneSottorecord *s : sezioniSottorecord())
        s->Prepara();
    m_programmaSorveglianza->Prepara();
    m_anamnesiPersonale->Prepara();
    QToolButton *predefiniti = ComandoPagina(Pagina(Sottopagina::AnamnesiPersonale), u"I_DefAnaPer"_qs, u"Default"_qs,
                                             u"Imposta default anamnesi personale"_qs);
    connect(predefiniti, &QToolButton::clicked, m_anamnesiPersonale, &SezioneAnamnesiPersonale::ApplicaPredefiniti);
    connect(m_anamnesiPersonale, &SezioneAnamnesiPersonale::PredefinitiApplicati, m_esameObiettivo,
            [this](const records::TR_Default_Anamnesi_Personale &d) {
                m_esameObiettivo->ImpostaPredefiniti(d.GetCON_GEN(), d.GetSTR_SCH());
            });
    m_datiGenerali->Prepara();
    m_rischiProtezioni->Prepara();
    collegaAnamnesi();
}

void PaginaVisitaMedica::Imposta(ListeVisita &liste, records::TR_Visita *visita)
{
    m_liste = &liste;
    if (visita) {
        for (SezioneSottorecord *s : sezioniSottorecord())
            s->Imposta(liste, *visita);
        m_programmaSorveglianza->Imposta(liste, *visita);
        m_anamnesiPersonale->Imposta(liste, *visita);
        m_rischiProtezioni->Imposta(liste, *visita);
    }
    m_diagnosiPrincipali->Imposta(liste);
    m_datiGenerali->Imposta(liste);
    m_anamnesiFamiliare->ImpostaDatabase(liste.GetDatabase());
    m_anamnesiPatologica->ImpostaDatabase(liste.GetDatabase());
}

QList<SezioneCampi *> PaginaVisitaMedica::sezioniCampi() const
{
    return {m_datiGenerali,       m_anamnesiPersonale, m_esameObiettivo,     m_esameObiettivoNuovo,
            m_anamnesiPatologica, m_anamnesiFamiliare, m_idoneitaAlcolDroghe};
}

void PaginaVisitaMedica::CostruisciCampiMancanti(const QWidget &finestra)
{
    CampiMancanti campi(finestra);
    for (const CampoVisita &c : CampiVisita()) {
        if (!GruppoDellaVisitaMedica(c.gruppo))
            continue;
        const bool anamnesi = std::u16string_view(c.tabella) == u"VIS_ANAM_PER";
        SezioneCampi *sezione = anamnesi ? static_cast<SezioneCampi *>(m_anamnesiPersonale) : m_datiGenerali;
        for (QWidget *w : campi.Aggiungi(Pagina(anamnesi ? Sottopagina::AnamnesiPersonale : Sottopagina::DatiGenerali), c))
            sezione->AggiungiCampo(w);
    }
}

bool PaginaVisitaMedica::GruppoPreso(GruppoCampi gruppo, bool nuovoEsame, bool memorizzando)
{
    switch (gruppo) {
    case GruppoCampi::VisitaMedica: return true;
    case GruppoCampi::EsameObiettivoClassico: return !nuovoEsame;
    case GruppoCampi::EsameObiettivoNuovo: return nuovoEsame;
    case GruppoCampi::EsameObiettivoCaselle: return !memorizzando || !nuovoEsame;
    default: return false;
    }
}

void PaginaVisitaMedica::Mostra(ListeVisita &liste, records::TR_Visita &visita, bool nuovoEsame)
{
    const auto gruppi = [nuovoEsame](GruppoCampi g) { return GruppoPreso(g, nuovoEsame, false); };
    for (SezioneCampi *s : sezioniCampi())
        s->MostraCampi(liste, visita, gruppi);
}

QString PaginaVisitaMedica::Controlla(bool nuovoEsame) const
{
    const auto gruppi = [nuovoEsame](GruppoCampi g) { return GruppoPreso(g, nuovoEsame, true); };
    for (const SezioneCampi *s : sezioniCampi())
        if (QString errore = s->ControllaCampi(gruppi); !errore.isEmpty())
            return errore;
    return {};
}

QString PaginaVisitaMedica::Memorizza(ListeVisita &liste, records::TR_Visita &visita, bool nuovoEsame)
{
    if (QString errore = Controlla(nuovoEsame); !errore.isEmpty())
        return errore;
    const auto gruppi = [nuovoEsame](GruppoCampi g) { return GruppoPreso(g, nuovoEsame, true); };
    for (SezioneCampi *s : sezioniCampi())
        (void)s->MemorizzaCampi(liste, visita, gruppi);
    return {};
}

void PaginaVisitaMedica::MostraGriglie()
{
    for (SezioneSottorecord *s : sezioniSottorecord())
        s->Mostra();
    m_programmaSorveglianza->Mostra();
    m_diagnosiPrincipali->Mostra();
    m_anamnesiPersonale->Mostra();
    m_rischiProtezioni->Mostra();
}

void PaginaVisitaMedica::MostraMenu(int tipoVisita, core::Database *db)
{
    bool periodica = false;
    const PosizioniMenuVisitaMedica posizioni = PosizioniLayoutVisitaMedica(tipoVisita, periodica, db);
    VariantiMenuVisitaMedica varianti;
    varianti.periodica = periodica;
    varianti.pervina = core::IsClientePervina();
    varianti.ottavioBrenzi = core::IsClienteOttavioBrenzi();
    varianti.santaLivora = core::IsClienteMorvella();
    const QSignalBlocker blocco(ALV_MenuVisMed);
    ALV_MenuVisMed->clear();
    const QList<VoceMenuVisitaMedica> voci = VociMenuVisitaMedica(posizioni, varianti);
    // The periodic layout moves only the side menu's items.
    if (!periodica)
        disponiMenuImmagini(CodiciPosizioniMenu(posizioni));
    for (const VoceMenuVisitaMedica &v : voci) {
        auto *item = new QListWidgetItem(v.testo, ALV_MenuVisMed);
        if (const QPixmap immagine = ImmagineMenuVisita(v.codice, true); !immagine.isNull())
            item->setIcon(immagine);
        item->setData(Qt::UserRole, v.codice);
    }
    // The menu as wide as its longest entry, with room for a scroll bar.
    ALV_MenuVisMed->setFixedWidth(std::max(150, ALV_MenuVisMed->sizeHintForColumn(0)
                                                    + 2 * ALV_MenuVisMed->frameWidth()
                                                    + ALV_MenuVisMed->verticalScrollBar()->sizeHint().width()));
    // Both layouts keep one-line items: tall ones would give the menu a scroll bar of its own.
    if (ALV_MenuVisMed->count()) {
        ALV_MenuVisMed->setCurrentRow(0);
        voceMenuScelta();
    }
}

void PaginaVisitaMedica::voceMenuScelta()
{
    const QListWidgetItem *voce = ALV_MenuVisMed->currentItem();
    if (!voce)
        return;
    const int codice = voce->data(Qt::UserRole).toInt();
    QWidget *pagina = PaginaDelCodice(codice);
    if (!pagina)
        return;
    PC_VisMed->setCurrentWidget(pagina);
    emit SottopaginaScelta(codice, pagina);
}

void PaginaVisitaMedica::creaMenuImmagini()
{
    // Placed by hand, a pair a step below the other: the general layout moves them.
    P_MenuImmagini = Crea<QWidget>(this, u"P_MenuImmagini"_qs);
    P_MenuImmagini->setFixedWidth(170);
    P_MenuImmagini->setMinimumHeight(int(kVociMenuImmagini.size()) * kPassoMenuImmagini);
    P_MenuImmagini->setAutoFillBackground(true);
    QPalette sfondo = P_MenuImmagini->palette();
    sfondo.setColor(QPalette::Window, QColor(0x2B, 0x3A, 0x55));
    P_MenuImmagini->setPalette(sfondo);
    P_MenuImmagini->hide();
    for (const VoceMenuImmagini &v : kVociMenuImmagini) {
        auto *immagine = Crea<QToolButton>(P_MenuImmagini, QString::fromUtf16(v.immagine));
        immagine->setAutoRaise(true);
        immagine->setIconSize(QSize(32, 32));
        immagine->setFocusPolicy(Qt::NoFocus);
        immagine->setGeometry(4, v.codice * kPassoMenuImmagini + 3, 36, 36);
        auto *etichetta = Etichetta(P_MenuImmagini, QString::fromUtf16(v.etichetta), QString::fromUtf16(v.testo));
        etichetta->setGeometry(44, v.codice * kPassoMenuImmagini + 3, 122, 36);
        etichetta->setCursor(Qt::PointingHandCursor);
        I_VM << immagine;
        L_VM << etichetta;
    }
}

void PaginaVisitaMedica::collegaMenuImmagini()
{
    for (qsizetype i = 0; i < I_VM.size(); ++i) {
        const int codice = kVociMenuImmagini[size_t(i)].codice;
        connect(I_VM[i], &QToolButton::clicked, this, [this, codice] { MenuImmaginiClick(codice); });
        L_VM[i]->installEventFilter(new ClicEtichettaMenu(this, codice, L_VM[i]));
    }
    ResettaMenuImmagini();
}

void PaginaVisitaMedica::ResettaMenuImmagini()
{
    for (qsizetype i = 0; i < I_VM.size(); ++i) {
        I_VM[i]->setIcon(ImmagineMenuVisita(kVociMenuImmagini[size_t(i)].codice, false));
        I_VM[i]->setProperty("blu", false);
        ColoraEtichetta(L_VM[i], false);
    }
}

void PaginaVisitaMedica::MenuImmaginiClick(int codice)
{
    ResettaMenuImmagini();
    for (qsizetype i = 0; i < I_VM.size(); ++i) {
        if (kVociMenuImmagini[size_t(i)].codice != codice)
            continue;
        I_VM[i]->setIcon(ImmagineMenuVisita(codice, true));
        I_VM[i]->setProperty("blu", true);
        ColoraEtichetta(L_VM[i], true);
    }
    if (QWidget *pagina = PaginaDelCodice(codice))
        PC_VisMed->setCurrentWidget(pagina);
}

void PaginaVisitaMedica::disponiMenuImmagini(const QList<int> &codiciPerPosizione)
{
    for (QToolButton *immagine : std::as_const(I_VM))
        immagine->setProperty("tag", 0);
    for (qsizetype posizione = 0; posizione < codiciPerPosizione.size(); ++posizione) {
        for (qsizetype i = 0; i < I_VM.size(); ++i) {
            if (kVociMenuImmagini[size_t(i)].codice != codiciPerPosizione[posizione])
                continue;
            const int alto = int(posizione) * kPassoMenuImmagini;
            I_VM[i]->move(I_VM[i]->x(), alto + 3);
            L_VM[i]->move(L_VM[i]->x(), alto + 3);
            if (posizione == 0)
                I_VM[i]->setProperty("tag", 1);
        }
    }
}

} // namespace vorkan::forms
