/*
 * Produces the printable sheet of one company inspection inside the shared text-editor window. The
 * company, date and establishment set by ApriStampaSopralluogo choose the inspection, and
 * PSB_GeneraClick looks it up and writes it into the editor. The options extend those of the base
 * class, so loading, saving and generating each call the base version as well as handling the
 * extra heading-year box.
 */
#include "forms/registry/f_stampasopralluogo.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/filters/filtri_azienda.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/scrivisopralluogo.h"
#include "records/company/sopralluogo.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/widgets/opzionistampa.h"

#include <QApplication>
#include <QTextEdit>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

constexpr int kSchedaInformativaAziendale = 5;

} // namespace

// The base constructor runs first, so ui.P_Options already exists when the check box takes it as
// parent.
TF_StampaSopralluogo::TF_StampaSopralluogo(QWidget *owner, core::Database *db)
    : TF_NewEditorRTF(owner, kSchedaInformativaAziendale)
    , MLChB_StampaAnnoIntestazione(new core::TML_CheckBox(u"Stampa anno in intestazione"_qs, ui.P_Options))
    , m_db(db)
{
    setObjectName(u"F_StampaSopralluogo"_qs);
    setWindowTitle(u"Stampa scheda informativa aziendale"_qs);
    ui.PSB_Esci->setEnabled(true);
    MLChB_StampaAnnoIntestazione->setObjectName(u"MLChB_StampaAnnoIntestazione"_qs);
    // Above the closing stretch of the options.
    auto *opzioni = static_cast<QVBoxLayout *>(ui.P_Options->layout());
    // With 6 items the box goes in at index 5 and the stretch moves to 6. The cast above relies on
    // the options panel having a QVBoxLayout.
    opzioni->insertWidget(opzioni->count() - 1, MLChB_StampaAnnoIntestazione);
    InstradaTasti({MLChB_StampaAnnoIntestazione});
}

void TF_StampaSopralluogo::CaricaOpzioni()
{
    // The base options come first and the stored ones are laid over them; when no record can be
    // loaded, the base values stay.
    TF_NewEditorRTF::CaricaOpzioni();
    records::TR_Stampe_Sopralluogo_Opzioni o(m_db);
    if (!o.Carica())
        return;
    records::MostraOpzioniStampa(o, *this);
    MLChB_StampaAnnoIntestazione->setChecked(o.GetStampaAnnoIntestazione());
    // Setting a check box from code does not emit clicked, so the handler is called by hand to
    // bring the window in line with the loaded state.
    MLChB_SalvaDocumentoClick();
}

void TF_StampaSopralluogo::SalvaOpzioni()
{
    // The stored record is loaded before the window's choices are put into it. The result is
    // ignored, so the options can be saved even when the load finds nothing.
    records::TR_Stampe_Sopralluogo_Opzioni o(m_db);
    (void)o.Carica();
    records::LeggiOpzioniStampa(*this, o);
    o.SetStampaAnnoIntestazione(MLChB_StampaAnnoIntestazione->isChecked());
    // A failed save is told, but the base options are still saved afterwards.
    if (!o.Salva())
        core::Errore(o.GetUltimoErrore());
    TF_NewEditorRTF::SalvaOpzioni();
}

void TF_StampaSopralluogo::PSB_GeneraClick()
{
    TF_NewEditorRTF::PSB_GeneraClick();
    ui.JVRE_Doc->clear();
    // The editor stays hidden while the text is written and is shown again at the end, whatever
    // the outcome.
    ui.JVRE_Doc->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    records::TRL_Azi_Sopralluogo sopralluoghi(m_db);
    core::TFiltroAzienda filtro;
    filtro.SetCodice(int(GetCodiceAzienda()));
    // The filter narrows by company only; date and establishment are compared in the loop.
    if (sopralluoghi.CaricaPerAzienda(filtro, false)) {
        for (int i = 0; i < sopralluoghi.Conta(); ++i) {
            const records::TR_Azi_Sopralluogo &s = *sopralluoghi.Elemento(i);
            // Both must match. When no inspection does, the editor is shown empty.
            if (s.GetDAT_SOP() != m_dataSopralluogo || s.GetCOD_STA() != m_codiceStabilimento)
                continue;
            OpzioniSopralluogo opzioni;
            opzioni.stampaLogo = ui.MLChB_StampaLogo->isChecked();
            opzioni.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
            opzioni.annoIntestazione = MLChB_StampaAnnoIntestazione->isChecked();
            opzioni.stampaFirmaAutografa = ui.MLChB_StampaFirmaAutografa->isChecked();
            // The year is the current one, not that of the inspection.
            opzioni.anno = core::Oggi().year();
            ScriviSopralluogo(*ui.JVRE_Doc, s, GetTipoDocumento(), opzioni);
            // Only the first match is written, even if the same day and establishment occur twice.
            break;
        }
    } else if (!sopralluoghi.GetUltimoErrore().isEmpty()) {
        core::Errore(sopralluoghi.GetUltimoErrore());
    }
    // Override cursors are stacked, so every path from setOverrideCursor must reach this call; a
    // return added in between would leave the wait cursor on.
    QApplication::restoreOverrideCursor();
    ui.JVRE_Doc->show();
}

core::ComandiRapidi TF_StampaSopralluogo::GetComandiRapidi()
{
    core::ComandiRapidi c = TF_NewEditorRTF::GetComandiRapidi();
    // The command captures this window, so it must not be called after the window is gone.
    c.stampa = [this](QObject *) { PSB_StampaClick(); };
    return c;
}

void ApriStampaSopralluogo(int azienda, const QDate &giorno, int stabilimento, core::Database *db, QWidget *parent)
{
    TF_StampaSopralluogo finestra(parent, db);
    // The three values must be set before exec, since PSB_GeneraClick selects the inspection by
    // them.
    finestra.SetCodiceAzienda(azienda);
    finestra.SetDataSopralluogo(giorno);
    finestra.SetCodiceStabilimento(stabilimento);
    finestra.exec();
}

} // namespace vorkan::forms
