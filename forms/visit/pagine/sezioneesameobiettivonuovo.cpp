/*
 * Builds the newer objective-exam page, where the findings are typed straight into one memo per
 * body system, with commands to empty them all or fill them with the normal findings. m_memo runs
 * parallel to GruppiNormopatologie, and its index is what the m_repertoNormale callback receives.
 * Prepara has to supply that callback before a check or a fill; without it the normal finding
 * counts as empty. Leaving a memo checks them all again, while the two commands also emit
 * Modificata.
 */
#include "forms/visit/pagine/sezioneesameobiettivonuovo.h"

#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fr_normopatologie.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

SezioneEsameObiettivoNuovo::SezioneEsameObiettivoNuovo(QWidget *parent)
    : SezioneCampi(parent)
{
    auto *v = new QVBoxLayout(this);
    QToolButton *predefiniti = Pulsante(this, u"I_SetDefNormoNew"_qs, u"Imp.default Normo"_qs);
    predefiniti->setToolTip(u"Imposta le voci di default delle normopatologie"_qs);
    auto *collegamento = new QLabel(u"<a href=\"#\">Imposta le voci di default delle normopatologie</a>"_qs, this);
    collegamento->setObjectName(u"L_SetDefNormoNew"_qs);
    auto *riga = new QHBoxLayout;
    riga->addWidget(predefiniti);
    riga->addWidget(collegamento);
    riga->addStretch(1);
    v->addLayout(riga);
    QToolButton *pulisci = ComandoPagina(this, u"I_DelNormo"_qs, u"Pulisci Normo"_qs,
                                         u"Pulisci i campi delle normopatologie"_qs);
    // The memos from the group's map rows, below the commands.
    CostruisciCampi(this, CampiDelGruppo(GruppoCampi::EsameObiettivoNuovo));
    // Taken out and added again so that the memos' widget is the last item of the layout, below
    // the commands; MettiMisure counts on that.
    QWidget *modulo = NominaModuloCampi(this, parent);
    v->removeWidget(modulo);
    v->addWidget(modulo);
    // A memo that is not found is stored as null and not skipped, which keeps index g on its body
    // system. This is why the loops over m_memo test each pointer.
    for (const GruppoNormopatologie &g : GruppiNormopatologie())
        m_memo << findChild<core::TML_Memo *>(QString::fromUtf16(g.memo) + u"New"_qs);

    connect(pulisci, &QToolButton::clicked, this, &SezioneEsameObiettivoNuovo::pulisci);
    connect(predefiniti, &QToolButton::clicked, this, &SezioneEsameObiettivoNuovo::impostaPredefiniti);
    connect(collegamento, &QLabel::linkActivated, this, &SezioneEsameObiettivoNuovo::impostaPredefiniti);
    for (core::TML_Memo *memo : std::as_const(m_memo))
        if (memo)
            connect(memo, &core::TML_Memo::Uscita, this, &SezioneEsameObiettivoNuovo::Controlla);
    RaccogliCampi();
}

void SezioneEsameObiettivoNuovo::Prepara(std::function<QString(int gruppo)> repertoNormale)
{
    m_repertoNormale = std::move(repertoNormale);
}

void SezioneEsameObiettivoNuovo::MettiMisure(QWidget *misure)
{
    auto *v = static_cast<QBoxLayout *>(layout());
    // Position count() - 1 is that of the last item, so the measures go in just before the memos.
    SpostaInLayout(misure, v, v->count() - 1);
}

void SezioneEsameObiettivoNuovo::Controlla()
{
    for (int g = 0; g < m_memo.size(); ++g)
        if (m_memo[g])
            ColoraReperto(m_memo[g], m_repertoNormale ? m_repertoNormale(g) : QString());
}

void SezioneEsameObiettivoNuovo::pulisci()
{
    for (core::TML_Memo *memo : std::as_const(m_memo))
        if (memo)
            memo->clear();
    emit Modificata();
}

void SezioneEsameObiettivoNuovo::impostaPredefiniti()
{
    // Filling overwrites whatever the memos hold, so a refusal leaves before anything is touched.
    if (!ConfermaRepertiPredefiniti())
        return;
    for (int g = 0; g < m_memo.size(); ++g)
        if (core::TML_Memo *memo = m_memo[g]) {
            memo->setPlainText(m_repertoNormale ? m_repertoNormale(g) : QString());
            // The reference is the memo's own text, just filled with the normal finding.
            // toPlainText returns \n line ends, so a finding written with \r\n cannot look
            // different here.
            ColoraReperto(memo, memo->toPlainText());
        }
    emit Modificata();
}

} // namespace vorkan::forms
