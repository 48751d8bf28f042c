/*
 * Shows a company's documents in a grid, with buttons that act on it. The constructor creates and
 * wires the controls, Imposta chooses the company and database, and Carica fills the grid for that
 * owner. Adding, renaming, deleting, opening, scanning and signing go to shared helpers that
 * receive the grid, while download and e-mail go through the OperazioniDocumenti service and use
 * the company and database stored by Imposta.
 */
#include "forms/registry/fr_aziendadocumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/widgets/grigliadocumenti.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/comandidocumenti.h"
#include "forms/registry/gaugeinvioemail.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/scansionedocumenti.h"
#include "records/settings/personalizzazioni.h"

#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace vorkan::forms {

// The address comes as a function, not a string, so sending uses its value at the moment of the
// click and not the one at construction.
TFR_AziendaDocumenti::TFR_AziendaDocumenti(std::function<QString()> email, QWidget *parent)
    : QWidget(parent)
    , m_email(std::move(email))
{
    setObjectName(u"TS_Documenti"_qs);
    ASG_Az_Documenti = new core::TGrigliaDocumenti(this);
    ASG_Az_Documenti->setObjectName(u"ASG_Az_Documenti"_qs);
    const auto pulsante = [this](const QString &nome, const QString &testo) {
        auto *p = new QPushButton(testo, this);
        p->setObjectName(nome);
        // Without this, Enter pressed inside a dialog could trigger one of these buttons.
        p->setAutoDefault(false);
        return p;
    };
    SB_Add_Documento = core::CreaPulsanteRapido(this, u"SB_Add_Documento"_qs, u"Aggiungi"_qs);
    SB_Ren_Documento = core::CreaPulsanteRapido(this, u"SB_Ren_Documento"_qs, u"Rinomina"_qs);
    SB_Del_Documento = core::CreaPulsanteRapido(this, u"SB_Del_Documento"_qs, u"Elimina"_qs);
    SB_Open_Documento = core::CreaPulsanteRapido(this, u"SB_Open_Documento"_qs, u"Apri"_qs);
    PSB_EliminaPiu = pulsante(u"PSB_EliminaPiu"_qs, u"Elimina+"_qs);
    PSB_DowloadFile = pulsante(u"PSB_DowloadFile"_qs, u"Download"_qs);
    SB_Scansiona = pulsante(u"SB_Scansiona"_qs, u"Scansiona"_qs);
    PSB_InviaEmail = pulsante(u"PSB_InviaEmail"_qs, u"Invia"_qs);
    PSB_FirmaDocumento = pulsante(u"PSB_FirmaDocumento"_qs, u"Firma"_qs);
    G_Email = new QProgressBar(this);
    G_Email->setObjectName(u"G_Email"_qs);
    G_Email->setVisible(false);
    m_gauge = std::make_unique<GaugeInvioEmail>(G_Email);
    // Visibility is decided once, here: a scanning or document service registered after
    // construction would not make its buttons appear.
    SB_Scansiona->setVisible(GetScansioneDocumenti() != nullptr);
    for (QPushButton *p : {PSB_DowloadFile, PSB_InviaEmail})
        p->setVisible(GetOperazioniDocumenti() != nullptr);
    DisponiSchedaElenco(this,
                        {SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento, SB_Open_Documento, PSB_EliminaPiu,
                         PSB_DowloadFile, SB_Scansiona, PSB_InviaEmail, PSB_FirmaDocumento, G_Email},
                        ASG_Az_Documenti);

    // A local pointer lets the lambdas capture the grid by value; the grid is a child of this
    // widget, which is also the context of their connections.
    core::TGrigliaDocumenti *g = ASG_Az_Documenti;
    CollegaComandiDocumenti(*g, SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento, SB_Open_Documento);
    connect(PSB_EliminaPiu, &QPushButton::clicked, this, [g] { EliminaPiuDocumenti(*g); });
    connect(SB_Scansiona, &QPushButton::clicked, this, [this, g] { ScansionaInGriglia(window(), *g); });
    connect(PSB_DowloadFile, &QPushButton::clicked, this, [this, g] {
        const QString nome = NomeDocumentoCorrente(*g);
        // Asked for again at each click, so a null service ends the command quietly, as does an
        // empty document name.
        OperazioniDocumenti *o = GetOperazioniDocumenti();
        if (o && !nome.isEmpty())
            o->CopiaDocumentoConNome(true, false, m_azienda, nome, 0, m_db);
    });
    connect(PSB_InviaEmail, &QPushButton::clicked, this, &TFR_AziendaDocumenti::inviaEmail);
    connect(PSB_FirmaDocumento, &QPushButton::clicked, this, [g] {
        FirmaDocumentoGriglia(*g, records::PersonalizzazioniCaricate(), core::CertificatiFirmaCerta::Singoli);
    });
}

// Defined here, where GaugeInvioEmail is a complete type, as the unique_ptr needs in order to
// delete it.
TFR_AziendaDocumenti::~TFR_AziendaDocumenti() = default;

// Sets the owner only; Carica is the separate step that loads the rows, so call it after this one.
void TFR_AziendaDocumenti::Imposta(int azienda, core::Database *db)
{
    m_azienda = azienda;
    m_db = db;
    core::ProprietarioArchivio proprietario;
    proprietario.codiceAzienda = azienda;
    ASG_Az_Documenti->SetProprietario(proprietario, db);
}

void TFR_AziendaDocumenti::Carica() { ASG_Az_Documenti->CaricaGrigliaDocumenti(); }

// Checks run in order: service, address, then files. A missing address is reported to the user,
// while a missing service or an empty file list just returns.
void TFR_AziendaDocumenti::inviaEmail()
{
    OperazioniDocumenti *o = GetOperazioniDocumenti();
    if (!o)
        return;
    DestinatarioDocumenti destinatario;
    destinatario.azienda = m_azienda;
    // Trimming makes an address of blanks alone count as empty, so it stops at the error below.
    destinatario.email = m_email().trimmed();
    if (destinatario.email.isEmpty()) {
        core::Errore(u"Email non impostata."_qs);
        return;
    }
    const QStringList file = NomiFileRighe(*ASG_Az_Documenti, RigheDaInviare(*ASG_Az_Documenti));
    if (file.isEmpty())
        return;
    // Declared after the early returns and kept as a named object, so it lives until the send call
    // has returned.
    const core::CursoreAttesa attesa;
    // The gauge is lent as a raw pointer; ownership stays with the tab.
    o->InviaDocumentiEmail(destinatario, file, m_gauge.get(), m_db);
}

} // namespace vorkan::forms
