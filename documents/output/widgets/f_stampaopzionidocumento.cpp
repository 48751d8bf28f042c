/*
 * Runs the shared cycle of the windows that print one document. Derived constructors add their
 * controls through the helpers here; then CaricaOpzioni fills them from the stored row and
 * SalvaOpzioni writes them back. PSB_GeneraClick loads the subject chosen at construction and
 * passes it to the derived Componi, whose result decides whether an error is shown. A window that
 * has called NuovaConferma can also be opened as a modal option dialog.
 */
#include "documents/output/widgets/f_stampaopzionidocumento.h"

#include "core/base/notificatore.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_visita.h"
#include "core/ui/dialogobase.h"
#include "core/ui/ml_controlli.h"
#include "documents/composer/contestocomposizione.h"
#include "records/company/azienda.h"
#include "records/company/campi.h"
#include "records/company/stampeopzioni.h"
#include "records/employee_visit/visita.h"
#include "records/widgets/opzionistampa.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::documents {

TF_StampaOpzioniDocumento::TF_StampaOpzioniDocumento(QWidget *owner, int tipoDocumento, SoggettoStampa soggetto,
                                                     core::Database *db, const QString &nome, const QString &titolo)
    : TF_NewEditorRTF(owner, tipoDocumento)
    , m_soggetto(soggetto)
    , m_db(db)
{
    setObjectName(nome);
    setWindowTitle(titolo);
    ui.PSB_Esci->setEnabled(true);
}

void TF_StampaOpzioniDocumento::AggiungiOpzione(QWidget *controllo)
{
    auto *opzioni = static_cast<QVBoxLayout *>(ui.P_Options->layout());
    // The last layout item must stay last, so the control goes just before it: with five items it
    // is inserted at index 4, and later controls follow in call order.
    opzioni->insertWidget(opzioni->count() - 1, controllo);
}

core::TML_GroupBox *TF_StampaOpzioniDocumento::NuovoGruppo(const QString &nome, const QString &titolo)
{
    auto *gruppo = new core::TML_GroupBox(titolo, ui.P_Options);
    gruppo->setObjectName(nome);
    // A layout built with a widget as parent installs itself on it; NuovaCasella relies on this
    // when it adds a box to the group.
    new QVBoxLayout(gruppo);
    AggiungiOpzione(gruppo);
    return gruppo;
}

core::TML_CheckBox *TF_StampaOpzioniDocumento::NuovaCasella(const QString &nome, const QString &testo, bool predefinita,
                                                            QWidget *gruppo)
{
    // A null group means the box sits directly in the options panel.
    auto *casella = new core::TML_CheckBox(testo, gruppo ? gruppo : ui.P_Options);
    casella->setObjectName(nome);
    casella->setChecked(predefinita);
    if (gruppo)
        gruppo->layout()->addWidget(casella);
    else
        AggiungiOpzione(casella);
    InstradaTasti({casella});
    return casella;
}

QToolButton *TF_StampaOpzioniDocumento::NuovaConferma()
{
    auto *conferma = core::CreaPulsanteRapido(ui.P_Bottom, u"PSB_Conferma"_qs, u"&Conferma"_qs);
    conferma->setMinimumSize(ui.PSB_Word->minimumSize());
    conferma->hide();
    connect(conferma, &QToolButton::clicked, this, [this] { done(QDialog::Accepted); });
    auto *fondo = static_cast<QBoxLayout *>(ui.P_Bottom->layout());
    fondo->insertWidget(fondo->indexOf(ui.PSB_Word), conferma);
    // Remembering the button is what makes ApriComeDialogoOpzioni available to this window.
    m_conferma = conferma;
    return conferma;
}

bool ApriDialogoOpzioni(core::TF_NewEditorRTF &f, QWidget &conferma)
{
    for (QWidget *w : {f.ui.P_Editor, f.ui.P_ToolBar, static_cast<QWidget *>(f.ui.PSB_Word),
                       static_cast<QWidget *>(f.ui.PSB_Genera), static_cast<QWidget *>(f.ui.PSB_PDF),
                       static_cast<QWidget *>(f.ui.PSB_Esci)})
        w->hide();
    // The hidden widgets are not shown again here, so the window keeps the dialog layout after it
    // closes.
    conferma.show();
    f.resize(354, f.height());
    return f.exec() == QDialog::Accepted;
}

bool TF_StampaOpzioniDocumento::ApriComeDialogoOpzioni()
{
    // A window without a confirm button returns false without opening.
    return m_conferma && ApriDialogoOpzioni(*this, *m_conferma);
}

void TF_StampaOpzioniDocumento::CaricaPrototipoBase()
{
    // No member has a template of its own.
    TF_NewEditorRTF::CaricaPrototipoBase();
}

void TF_StampaOpzioniDocumento::CaricaOpzioni()
{
    TF_NewEditorRTF::CaricaOpzioni();
    std::unique_ptr<records::TR_Stampe_Opzioni> o = NuoveOpzioni();
    // No row and no error means nothing was stored yet: the controls keep the defaults of their
    // constructors.
    if (!o->Carica()) {
        if (!o->GetUltimoErrore().isEmpty())
            core::Errore(o->GetUltimoErrore());
        return;
    }
    records::MostraOpzioniStampa(*o, *this);
    // Setting a box from code does not emit clicked in Qt, so the handler is run by hand once the
    // common values are in place.
    MLChB_SalvaDocumentoClick();
    MostraOpzioni(*o);
}

void TF_StampaOpzioniDocumento::SalvaOpzioni()
{
    // The stored row first, so that the keys this window does not show keep their values.
    std::unique_ptr<records::TR_Stampe_Opzioni> o = NuoveOpzioni();
    (void)o->Carica();
    records::LeggiOpzioniStampa(*this, *o);
    LeggiOpzioni(*o);
    // A failed save is reported, yet the base class still saves its own part.
    if (!o->Salva())
        core::Errore(o->GetUltimoErrore());
    TF_NewEditorRTF::SalvaOpzioni();
}

void TF_StampaOpzioniDocumento::PSB_GeneraClick()
{
    TF_NewEditorRTF::PSB_GeneraClick();
    // Cleared before loading, so a subject that is not found or fails to load cannot leave the
    // previous document in view.
    ui.JVRE_Doc->clear();
    ui.JVRE_Doc->hide();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor and shows the editor again on every way out, exceptions
    // included.
    const auto ripristina = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        ui.JVRE_Doc->show();
    });
    const auto componi = [this](records::TR_Visita *visita, records::TR_Azienda *azienda) {
        // The composer reads the subject's database; with no subject, the data module's.
        core::Database *db = visita ? records::DatabaseDi(*visita) : azienda ? records::DatabaseDi(*azienda) : nullptr;
        ContestoComposizione contesto(db);
        return Componi(contesto, visita, azienda);
    };
    // Stays at its default when no subject is found, which shows no message; it becomes a failure
    // only from a load error or from the composer.
    core::Esito esito;
    if (m_soggetto == SoggettoStampa::Visita) {
        records::TRL_Visita visite(m_db);
        core::TFiltroVisita filtro;
        filtro.SetCodice(int(GetCodiceVisita()));
        // Codes of zero or less never reach the database. Composition runs inside the branch,
        // while the list that loaded the visit still exists.
        if (GetCodiceVisita() > 0 && visite.Carica(filtro, {}, false, true))
            esito = componi(visite.GetCorrente(), nullptr);
        else if (!visite.GetUltimoErrore().isEmpty())
            esito = core::Esito::fallito(visite.GetUltimoErrore());
    } else {
        records::TRL_Azienda aziende(m_db);
        core::TFiltroAzienda filtro;
        filtro.SetCodice(int(GetCodiceAzienda()));
        // For an optional company, code 0 composes with no subject, whereas a positive code that
        // finds nothing leaves the editor empty.
        if (GetCodiceAzienda() > 0 && aziende.Carica(filtro, true))
            esito = componi(nullptr, aziende.GetCorrente());
        else if (!aziende.GetUltimoErrore().isEmpty())
            esito = core::Esito::fallito(aziende.GetUltimoErrore());
        else if (m_soggetto == SoggettoStampa::AziendaFacoltativa && GetCodiceAzienda() <= 0)
            esito = componi(nullptr, nullptr);
    }
    if (!esito)
        core::Errore(esito.messaggio, esito.dettagli);
}

core::ComandiRapidi TF_StampaOpzioniDocumento::GetComandiRapidi()
{
    core::ComandiRapidi c = TF_NewEditorRTF::GetComandiRapidi();
    // Replaces the base's print command so that the shortcut runs this window's print handler; it
    // captures the window and must not outlive it.
    c.stampa = [this](QObject *) { PSB_StampaClick(); };
    return c;
}

} // namespace vorkan::documents
