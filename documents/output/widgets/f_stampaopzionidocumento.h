#pragma once

#include "core/base/esito.h"
#include "core/documents/widgets/f_neweditorrtf.h"
#include "core/ui/ml_controlli.h"

#include <memory>

class QToolButton;

namespace vorkan::core {
class Database;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Azienda;
class TR_Stampe_Opzioni;
class TR_Visita;
} // namespace vorkan::records

namespace vorkan::documents {

class ContestoComposizione;

// What a print-option window composes its document about.
enum class SoggettoStampa {
    Visita,            // the visit of the visit code, exactly one
    Azienda,           // the company of the company code, exactly one
    AziendaFacoltativa // the company when a code is given, else none
};

// The common life of the print-option windows that compose one document through the
// rich-text composer: the stored options are shown when the window is shown and written
// back when it closes (keeping the keys the window does not show), and "&Genera" loads
// the subject and composes into the hidden editor. A subject that is not found leaves
// the editor empty, with no message.
// A print-option window laid out as an option dialog: no editor, toolbar, "&Genera",
// output or "&Esci" button, conferma shown in their place, 354 wide, shown modally. True
// when conferma accepted it.
bool ApriDialogoOpzioni(core::TF_NewEditorRTF &finestra, QWidget &conferma);

class TF_StampaOpzioniDocumento : public core::TF_NewEditorRTF
{
    Q_OBJECT
public:
    void PSB_GeneraClick() override;
    // The window as an option dialog of a company's multiple prints (only the windows with
    // a "&Conferma"): no editor, toolbar, "&Genera", output or "&Esci" button, the
    // "&Conferma" shown in their place, shown modally. True when "&Conferma" closed it;
    // the options are stored at the close either way.
    bool ApriComeDialogoOpzioni();

protected:
    TF_StampaOpzioniDocumento(QWidget *owner, int tipoDocumento, SoggettoStampa soggetto, core::Database *db,
                              const QString &nome, const QString &titolo);

    core::Database *Db() const { return m_db; }
    // A box (or group) of the window's own, above the closing stretch of the options.
    void AggiungiOpzione(QWidget *controllo);
    core::TML_CheckBox *NuovaCasella(const QString &nome, const QString &testo, bool predefinita, QWidget *gruppo);
    core::TML_GroupBox *NuovoGruppo(const QString &nome, const QString &titolo);
    // The hidden "&Conferma" of the windows the dispatcher also shows as option dialogs,
    // in the button bar: it closes the window with OK.
    QToolButton *NuovaConferma();
    // The common values as the letters take them.
    template<class O> O Comuni() const;

    // The member's option record, its own keys shown and read back.
    virtual std::unique_ptr<records::TR_Stampe_Opzioni> NuoveOpzioni() const = 0;
    virtual void MostraOpzioni(const records::TR_Stampe_Opzioni &) { }
    virtual void LeggiOpzioni(records::TR_Stampe_Opzioni &) const { }
    // Writes the document into the editor through the composer, over the subject's database;
    // azienda or visita is the subject (azienda may be null for AziendaFacoltativa).
    virtual core::Esito Componi(ContestoComposizione &contesto, records::TR_Visita *visita,
                                records::TR_Azienda *azienda) = 0;

    void CaricaPrototipoBase() override;
    void CaricaOpzioni() override;
    void SalvaOpzioni() override;
    core::ComandiRapidi GetComandiRapidi() override;

private:
    SoggettoStampa m_soggetto;
    core::Database *m_db;
    QToolButton *m_conferma = nullptr;
    QList<QWidget *> m_controlli;
};

template<class O> O TF_StampaOpzioniDocumento::Comuni() const
{
    O o;
    o.comuneEmissioneDottoreStudio = ui.MLChB_ComuneEmissioneDottoreStudio->isChecked();
    o.stampaLogo = ui.MLChB_StampaLogo->isChecked();
    o.risparmioInchiostro = ui.MLChB_RisparmioInchiostroNoGrassetto->isChecked();
    o.stampaFirmaAutografa = ui.MLChB_StampaFirmaAutografa->isChecked();
    return o;
}

// The same with the member's option class named, so that its own keys are shown and read
// without casts.
template<class R> class TF_StampaOpzioniDi : public TF_StampaOpzioniDocumento
{
protected:
    using TF_StampaOpzioniDocumento::TF_StampaOpzioniDocumento;
    virtual void MostraProprie(const R &) { }
    virtual void LeggiProprie(R &) const { }

private:
    std::unique_ptr<records::TR_Stampe_Opzioni> NuoveOpzioni() const final { return std::make_unique<R>(Db()); }
    void MostraOpzioni(const records::TR_Stampe_Opzioni &o) final { MostraProprie(static_cast<const R &>(o)); }
    void LeggiOpzioni(records::TR_Stampe_Opzioni &o) const final { LeggiProprie(static_cast<R &>(o)); }
};

} // namespace vorkan::documents
