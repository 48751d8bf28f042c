// The scores of the visit window's AUDIT and its clinical signs.

#include "core/base/conversioni_visita.h"
#include "core/services/questionari.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/f_visita_costruzione.h"
#include "records/exams/vis_audit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <optional>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The points of an answer code of an AUDIT item or clinical sign, by the list's name.
int PuntiAudit(const QComboBox *lista)
{
    const int codice = lista->currentIndex() < 0 ? 0 : lista->currentData().toInt();
    const QString n = lista->objectName();
    if (n == u"MLCB_FrqCon")
        return core::CalcolaPunteggioFrqCon(codice);
    if (n == u"MLCB_FrqGio")
        return core::CalcolaPunteggioFrqGio(codice);
    if (n == u"MLCB_FrqSei")
        return core::CalcolaPunteggioFrqSei(codice);
    if (n == u"MLCB_FrqSme")
        return core::CalcolaPunteggioFrqNonSme(codice);
    if (n == u"MLCB_FrqNor")
        return core::CalcolaPunteggioFrqNonNor(codice);
    if (n == u"MLCB_FrqMat")
        return core::CalcolaPunteggioFrqBerMat(codice);
    if (n == u"MLCB_FrqSenCol")
        return core::CalcolaPunteggioFrqSenCol(codice);
    if (n == u"MLCB_FrqNonRic")
        return core::CalcolaPunteggioFrqNonRic(codice);
    if (n == u"MLCB_FatMal")
        return core::CalcolaPunteggioFatMal(codice);
    if (n == u"MLCB_SugSmt")
        return core::CalcolaPunteggioSugSmt(codice);
    if (n == u"MLCB_LivGam")
        return core::CalcolaPunteggioLivGam(codice);
    return core::CalcolaPunteggioSegnoClinico(codice);
}

} // namespace

void TF_Visita::creaPunteggi()
{
    // The clinical signs' points beside their lists, the total below them.
    auto *segni = qobject_cast<QGridLayout *>(ui.MLCB_ArrCon->parentWidget()->layout());
    for (QComboBox *c : SegniClinici()) {
        int r = 0, col = 0, rs = 0, cs = 0;
        segni->getItemPosition(segni->indexOf(c), &r, &col, &rs, &cs);
        auto *punti = Etichetta(c->parentWidget(), u"L_"_qs + c->objectName().mid(5) + u"_P"_qs, u"0"_qs);
        segni->addWidget(punti, r, 3);
        m_puntiSegniClinici << punti;
    }
    m_totaleSegniClinici = Etichetta(ui.MLCB_ArrCon->parentWidget(), u"L_Totale_TC_P"_qs, u"Totale:"_qs);
    segni->addWidget(m_totaleSegniClinici, segni->rowCount(), 3);
    ui.L_Totale_T_P->setText(u"Totale:"_qs);

    // A choice of the user; the showing calls AuditRispostaChange itself.
    for (QComboBox *c : ListeAudit())
        connect(c, &QComboBox::activated, this, [this] { AggiornaTotaleTitmus(); });
    for (QComboBox *c : SegniClinici())
        connect(c, &QComboBox::currentIndexChanged, this, [this] { AggiornaTotaleTitmusClinico(); });
}

QList<QComboBox *> TF_Visita::ListeAudit() const
{
    return {ui.MLCB_FrqCon, ui.MLCB_FrqGio,    ui.MLCB_FrqSei,    ui.MLCB_FrqSme, ui.MLCB_FrqNor,
            ui.MLCB_FrqMat, ui.MLCB_FrqSenCol, ui.MLCB_FrqNonRic, ui.MLCB_FatMal, ui.MLCB_SugSmt};
}

QList<QComboBox *> TF_Visita::SegniClinici() const
{
    return {ui.MLCB_ArrCon, ui.MLCB_VasCut, ui.MLCB_TreMan, ui.MLCB_TreLin, ui.MLCB_Epatome, ui.MLCB_LivGam};
}

void TF_Visita::AuditRispostaChange(QComboBox *lista)
{
    if (SegniClinici().contains(lista))
        AggiornaTotaleTitmusClinico();
    else
        AggiornaTotaleTitmus();
}

void TF_Visita::AggiornaTotaleTitmus()
{
    int totale = 0;
    const QList<QComboBox *> liste = ListeAudit();
    for (int i = 0; i < liste.size(); ++i) {
        const int punti = PuntiAudit(liste.at(i));
        if (i < ui.L_PunteggiAudit.size())
            ui.L_PunteggiAudit.at(i)->setText(QString::number(punti));
        if (liste.at(i)->isVisibleTo(ui.TS_Audit) && liste.at(i)->currentIndex() >= 0)
            totale += punti;
    }
    const bool auditC = m_moduli.Ha(core::FlagEsame::AUDITC);
    // The employee's sex was read once with the visit; no employee, no AUDIT-C verdict.
    const std::optional<int> sesso = m_dipendente ? std::optional<int>(m_sessoDipendente) : std::nullopt;
    QString verdetto;
    records::InterpretaPunteggioAuditPerSesso(totale, sesso, auditC, m_moduli.Ha(core::FlagEsame::AUDIT), verdetto);
    QString testo = u"Totale: "_qs + QString::number(totale);
    if (!verdetto.isEmpty())
        testo += (auditC ? u" "_qs : u"\r\n"_qs) + verdetto;
    ui.L_Totale_T_P->setText(testo);
}

void TF_Visita::AggiornaTotaleTitmusClinico()
{
    int totale = 0;
    const QList<QComboBox *> liste = SegniClinici();
    for (int i = 0; i < liste.size(); ++i) {
        const int punti = PuntiAudit(liste.at(i));
        if (i < m_puntiSegniClinici.size())
            m_puntiSegniClinici.at(i)->setText(QString::number(punti));
        if (liste.at(i)->isVisibleTo(ui.TS_Audit) && liste.at(i)->currentIndex() >= 0)
            totale += punti;
    }
    QString verdetto;
    records::InterpretaPunteggioAuditClinico(totale, verdetto);
    m_totaleSegniClinici->setText(u"Totale: "_qs + QString::number(totale) + u' ' + verdetto);
}

} // namespace vorkan::forms
