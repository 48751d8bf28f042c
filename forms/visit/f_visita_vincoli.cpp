// The field interlocks of the visit window: boxes that enable or untick others, fields
// that follow a choice, the reasons of the visit type, the computed index and date.

#include "core/base/costanti.h"
#include "core/base/imc.h"
#include "core/base/notificatore.h"
#include "core/codes/opzionivisita.h"
#include "core/codes/widgets/caricaopzioni.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginaradiazioniionizzanti.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "records/employee_visit/vis_sottorecord.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QToolButton>

namespace vorkan::forms {

namespace {

// Remembers the result list's text when the user opens `lista` (one of the result lists) or
// presses a key on it.
class MemoriaRisultato : public QObject
{
public:
    MemoriaRisultato(QComboBox *lista, TF_Visita &finestra)
        : QObject(lista)
        , m_finestra(finestra)
    { }

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override
    {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress)
            m_finestra.MemorizzaRisultato(m_finestra.DatiGenerali().Risultato());
        return QObject::eventFilter(oggetto, evento);
    }

private:
    TF_Visita &m_finestra;
};

// The reasons of any type that ask for a further reason, by their text.
bool MotivoConAltroMotivo(const QString &testo)
{
    for (size_t codice : {8, 7, 3, 4, 5})
        if (testo == QString::fromUtf16(core::MotiviVisitaPeriodica[codice]))
            return true;
    return false;
}

// The fields that take whole numbers only, and the one that takes a comma too.
constexpr const char16_t *CampiInteri[] = {
    u"MLE_IntChiAnno", u"MLE_PorFruVer", u"MLE_TraNasAnno", u"MLE_UnitaAlcoliche", u"MLE_InvCiv", u"MLE_InvINAIL",
    u"MLE_InvMil",     u"MLE_InvINPS",   u"MLE_InvAssPriv", u"MLE_ParTer",         u"MLE_ParPre", u"MLE_FigViv",
};
constexpr const char16_t *CampoVirgola = u"MLE_AttMot";

// The fields whose exit recomputes the body-mass index besides height and weight.
constexpr const char16_t *UsciteAltezza[] = {u"MLE_AltezzaAge", u"MLE_GlicemiaAge", u"MLE_VisLonNatDx",
                                             u"MLE_VisVicNatDx"};
constexpr const char16_t *UscitePeso[] = {u"MLE_PesoAge", u"MLE_VisLonLenDx", u"MLE_VisVicLenDx"};

// The conversion error of a text that is not a whole number.
QString ErroreIntero(const QString &testo) { return u"\"%1\" non è un numero intero valido"_qs.arg(testo); }

// A small square of the colour, for a legend entry.
QIcon Campione(quint32 colore)
{
    QPixmap p(12, 12);
    p.fill(QColor::fromRgb(colore));
    return QIcon(p);
}

} // namespace

template<class W> W *TF_Visita::controlloVincolo(const char16_t *nome) const
{
    return controllo<W>(QString::fromUtf16(nome));
}

void TF_Visita::collegaVincoli()
{
    // The user's choices; the showing calls the handlers it needs itself.
    connect(ui.VisitaMedica->AnamnesiPersonale(), &SezioneAnamnesiPersonale::DispositiviElettromedicaliScelti, this,
            &TF_Visita::MLCB_DisEleChange);
    connect(ui.MLCB_UsoDroghe, &QComboBox::activated, this, &TF_Visita::MLCB_UsoDrogheChange);
    connect(ui.Panel3, &IntestazioneVisita::TipoVisitaScelto, this, &TF_Visita::MLCB_TipoVisitaChange);
    connect(ui.Panel3, &IntestazioneVisita::MotivoVisitaScelto, this, &TF_Visita::MLCB_MotivoVisitaChange);
    connect(ui.MLCB_IdoLavNot, &QComboBox::activated, this, &TF_Visita::MLCB_IdoLavNotChange);
    connect(ui.Spirometria, &PaginaSpirometria::EsitoScelto, this, &TF_Visita::MLCB_EsitoSpiroChange);
    // Each of the six result lists works on the general page's result, whichever the user
    // picks from.
    connect(ui.DatiVisita, &PaginaDatiVisita::RisultatoToccato, this,
            [this] { MemorizzaRisultato(ui.DatiVisita->Risultato()); });
    connect(ui.DatiVisita, &PaginaDatiVisita::RisultatoScelto, this, &TF_Visita::MLCB_RisultatoSelect);
    for (QComboBox *c : {static_cast<QComboBox *>(ui.MLCB_DroEsiLab),
                         static_cast<QComboBox *>(ui.MLCB_DipSostStupConfermata), static_cast<QComboBox *>(ui.MLCB_InvSert),
                         static_cast<QComboBox *>(ui.MLCB_DipAlcConfermata), static_cast<QComboBox *>(ui.MLCB_InvCenAlc)}) {
        c->installEventFilter(new MemoriaRisultato(c, *this));
        connect(c, &QComboBox::activated, this, &TF_Visita::MLCB_RisultatoSelect);
    }
    connect(ui.MLE_Altezza, &core::TML_Edit::Uscita, this, &TF_Visita::MLE_AltezzaExit);
    connect(ui.MLE_Peso, &core::TML_Edit::Uscita, this, &TF_Visita::MLE_PesoExit);
    connect(ui.MLE_GGIdo, &core::TML_Edit::Uscita, this, &TF_Visita::MLE_GGIdoExit);
    for (const char16_t *nome : UsciteAltezza)
        if (auto *e = controlloVincolo<core::TML_Edit>(nome))
            connect(e, &core::TML_Edit::Uscita, this, &TF_Visita::MLE_AltezzaExit);
    for (const char16_t *nome : UscitePeso)
        if (auto *e = controlloVincolo<core::TML_Edit>(nome))
            connect(e, &core::TML_Edit::Uscita, this, &TF_Visita::MLE_PesoExit);

    if (auto *b = controlloVincolo<QToolButton>(u"SB_IMC"))
        connect(b, &QToolButton::clicked, this, &TF_Visita::SB_IMCClick);

    for (const char16_t *nome : CampiInteri)
        if (auto *e = controlloVincolo<QLineEdit>(nome))
            core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);
    if (auto *e = controlloVincolo<QLineEdit>(CampoVirgola))
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroVirgola);
}

// ---------------------------------------------------------------- dependent fields

void TF_Visita::mostraDettaglioSi(bool si, const char16_t *dettaglio)
{
    auto *campo = controlloVincolo<QLineEdit>(dettaglio);
    if (!campo)
        return;
    campo->setVisible(si);
    if (!si)
        campo->clear();
}

void TF_Visita::MLCB_DisEleChange()
{
    mostraDettaglioSi(ui.VisitaMedica->AnamnesiPersonale()->DispositiviElettromedicali(), u"MLE_DesDisEle");
}

void TF_Visita::MLCB_UsoDrogheChange()
{
    const QComboBox *lista = ui.MLCB_UsoDroghe;
    mostraDettaglioSi(lista->currentIndex() >= 0 && lista->currentData().toInt() == 1, u"MLE_DettDroghe");
}

// ---------------------------------------------------------------- visit type and reason

void TF_Visita::MLCB_TipoVisitaChange()
{
    const int tipo = ui.Panel3->TipoVisita();
    const bool periodica = tipo == 2;
    const bool straordinaria = tipo == 3;
    ui.Panel3->AggiornaMotivi(m_moduli.visitaMedica);
    const bool intercorrente = periodica || straordinaria;
    for (QWidget *w : {static_cast<QWidget *>(ui.L_AnaInt), static_cast<QWidget *>(ui.MLM_AnaInt),
                       static_cast<QWidget *>(ui.SB_CopiaAnaIntInAnaPat), static_cast<QWidget *>(ui.SB_AnaInt),
                       static_cast<QWidget *>(ui.SB_AddAnaInt)})
        w->setVisible(intercorrente);
    ui.RadiazioniIonizzanti->MostraPerTipoVisita(tipo);
    MLCB_MotivoVisitaChange();
}

void TF_Visita::MLCB_MotivoVisitaChange()
{
    ui.Panel3->MostraAltroMotivo(MotivoConAltroMotivo(ui.Panel3->MotivoVisita()));
}

// ---------------------------------------------------------------- night work, results

void TF_Visita::MLCB_IdoLavNotChange()
{
    records::TRL_Vis_Rischio &rischi = m_liste->Rischi();
    for (int i = 0; i < rischi.Conta(); ++i)
        if (rischi.Elemento(i)->GetRischio()->GetDESCRIZ().toUpper().contains(u"NOTTURNO"_qs))
            return;
    core::MostraMessaggio(u"Attenzione!!! Lavoro Notturno non trovato tra i rischi del dipendente."_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni);
}

void TF_Visita::MLCB_RisultatoSelect()
{
    const QString valore = ui.DatiVisita->ValoreRisultati();
    if (valore.isEmpty() || valore.compare(m_risultatoRicordato, Qt::CaseInsensitive) == 0)
        ui.DatiVisita->ImpostaValoreRisultati(ui.DatiVisita->Risultato());
    MemorizzaRisultato(ui.DatiVisita->Risultato());
}

void TF_Visita::MemorizzaRisultato(const QString &testo) { m_risultatoRicordato = testo; }

void TF_Visita::MLCB_EsitoSpiroChange() { ui.DatiVisita->ImpostaValoreRisultati(ui.Spirometria->Esito()); }

// ---------------------------------------------------------------- index and review date

void TF_Visita::MLE_AltezzaExit() { aggiornaIndiceMassa(); }
void TF_Visita::MLE_PesoExit() { aggiornaIndiceMassa(); }

void TF_Visita::aggiornaIndiceMassa()
{
    const std::pair<const QLineEdit *, QString> campi[] = {{ui.MLE_Altezza, u"Altezza"_qs}, {ui.MLE_Peso, u"Peso"_qs}};
    int valori[2] = {};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        valori[i] = campi[i].first->text().trimmed().toInt(&ok);
        if (!ok) {
            core::MostraMessaggio(u"%1 (%2)."_qs.arg(ErroreIntero(campi[i].first->text()), campi[i].second),
                                  {core::mbOk}, core::TipoMessaggio::Informazioni);
            return;
        }
    }
    AggiornaIMC(valori[1], valori[0]);
}

void TF_Visita::SB_IMCClick()
{
    auto *pulsante = controlloVincolo<QToolButton>(u"SB_IMC");
    auto *legenda = controllo<QMenu>(u"PM_IMC"_qs);
    if (!legenda) {
        legenda = new QMenu(this);
        legenda->setObjectName(u"PM_IMC"_qs);
        for (size_t i = 0; i < core::ClassiImc.size(); ++i) {
            const core::TRecImc &c = core::ClassiImc[i];
            QString testo = QString::fromUtf16(c.Classe);
            if (i == 0)
                testo += u" >=40"_qs;
            legenda->addAction(Campione(c.Colore), testo)->setData(QColor::fromRgb(c.Colore));
            // The regular class stands between two separators.
            if (i == 3 || i == 4)
                legenda->addSeparator();
        }
    }
    const QWidget *accanto = pulsante ? static_cast<const QWidget *>(pulsante) : ui.L_IMC;
    legenda->popup(accanto->mapToGlobal(QPoint(accanto->width(), 0)));
}

void TF_Visita::MLE_GGIdoExit()
{
    bool ok = false;
    const int giorni = ui.MLE_GGIdo->text().trimmed().toInt(&ok);
    if (ok && giorni > 0 && ui.Panel3->DataVisita().isValid())
        ui.Panel3->ImpostaScadenzaForzata(ui.Panel3->DataVisita().addDays(giorni));
}

} // namespace vorkan::forms
