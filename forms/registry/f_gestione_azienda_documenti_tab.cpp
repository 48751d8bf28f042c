#include "core/documents/widgets/grigliadocumenti.h"
#include "forms/registry/campiform.h"
#include "forms/registry/comandidocumenti.h"
#include "forms/registry/f_gestione_azienda.h"
#include "core/base/notificatore.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/fr_emailinviate.h"
#include "forms/registry/gaugeinvioemail.h"
#include "forms/registry/operazionidocumenti.h"
#include "forms/registry/scansionedocumenti.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// The documents and e-mail tabs of the company window.
namespace vorkan::forms {

namespace {

constexpr int kTipoDestinatarioAzienda = 1;

QPushButton *pulsante(QWidget *parent, const QString &nome, const QString &testo)
{
    auto *p = new QPushButton(testo, parent);
    p->setObjectName(nome);
    p->setAutoDefault(false);
    return p;
}

} // namespace

void TF_Azienda::creaDocumenti()
{
    QWidget *s = TS_Documenti;
    ASG_Az_Documenti = new core::TGrigliaDocumenti(s);
    ASG_Az_Documenti->setObjectName(u"ASG_Az_Documenti"_qs);
    SB_Add_Documento = core::CreaPulsanteRapido(s, u"SB_Add_Documento"_qs, u"Aggiungi"_qs);
    SB_Ren_Documento = core::CreaPulsanteRapido(s, u"SB_Ren_Documento"_qs, u"Rinomina"_qs);
    SB_Del_Documento = core::CreaPulsanteRapido(s, u"SB_Del_Documento"_qs, u"Elimina"_qs);
    SB_Open_Documento = core::CreaPulsanteRapido(s, u"SB_Open_Documento"_qs, u"Apri"_qs);
    PSB_EliminaPiu = pulsante(s, u"PSB_EliminaPiu"_qs, u"Elimina+"_qs);
    PSB_DowloadFile = pulsante(s, u"PSB_DowloadFile"_qs, u"Download"_qs);
    SB_Scansiona = pulsante(s, u"SB_Scansiona"_qs, u"Scansiona"_qs);
    PSB_InviaEmail = pulsante(s, u"PSB_InviaEmail"_qs, u"Invia"_qs);
    PSB_FirmaDocumento = pulsante(s, u"PSB_FirmaDocumento"_qs, u"Firma"_qs);
    G_Email = new QProgressBar(s);
    G_Email->setObjectName(u"G_Email"_qs);
    G_Email->setVisible(false);
    m_gaugeEmail = std::make_unique<GaugeInvioEmail>(G_Email);
    SB_Scansiona->setVisible(GetScansioneDocumenti() != nullptr);
    for (QPushButton *p : {PSB_DowloadFile, PSB_InviaEmail})
        p->setVisible(GetOperazioniDocumenti() != nullptr);
    DisponiSchedaElenco(s,
                        {SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento, SB_Open_Documento, PSB_EliminaPiu,
                         PSB_DowloadFile, SB_Scansiona, PSB_InviaEmail, PSB_FirmaDocumento, G_Email},
                        ASG_Az_Documenti);

    CollegaComandiDocumenti(*ASG_Az_Documenti, SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento, SB_Open_Documento);
    connect(PSB_EliminaPiu, &QPushButton::clicked, this, [this] { EliminaPiuDocumenti(*ASG_Az_Documenti); });
    connect(SB_Scansiona, &QPushButton::clicked, this, [this] { ScansionaInGriglia(this, *ASG_Az_Documenti); });
    connect(PSB_DowloadFile, &QPushButton::clicked, this, [this] {
        const QString nome = NomeDocumentoCorrente(*ASG_Az_Documenti);
        OperazioniDocumenti *o = GetOperazioniDocumenti();
        if (o && !nome.isEmpty())
            o->CopiaDocumentoConNome(true, false, m_codiceAzienda, nome, 0, m_azienda.GetDatabase());
    });
    connect(PSB_InviaEmail, &QPushButton::clicked, this, &TF_Azienda::PSB_InviaEmailClick);
    connect(PSB_FirmaDocumento, &QPushButton::clicked, this, [this] {
        FirmaDocumentoGriglia(*ASG_Az_Documenti, records::PersonalizzazioniCaricate(),
                              core::CertificatiFirmaCerta::Singoli);
    });
}

void TF_Azienda::PSB_InviaEmailClick()
{
    OperazioniDocumenti *o = GetOperazioniDocumenti();
    if (!o)
        return;
    DestinatarioDocumenti destinatario;
    destinatario.azienda = m_codiceAzienda;
    destinatario.email = MLE_Email->text().trimmed();
    if (destinatario.email.isEmpty()) {
        core::Errore(u"Email non impostata."_qs);
        return;
    }
    const QStringList file = NomiFileRighe(*ASG_Az_Documenti, RigheDaInviare(*ASG_Az_Documenti));
    if (file.isEmpty())
        return;
    const core::CursoreAttesa attesa;
    o->InviaDocumentiEmail(destinatario, file, m_gaugeEmail.get(), m_azienda.GetDatabase());
}

void TF_Azienda::creaEmail()
{
    FR_Email = new TFR_EmailInviate(TS_Email);
    auto *v = new QVBoxLayout(TS_Email);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(FR_Email);
}

void TF_Azienda::schedaCambiata(int indice)
{
    QWidget *scheda = PC_Azienda->widget(indice);
    if (scheda == TS_Documenti) {
        core::ProprietarioArchivio proprietario;
        proprietario.codiceAzienda = m_codiceAzienda;
        ASG_Az_Documenti->SetProprietario(proprietario, m_azienda.GetDatabase());
        ASG_Az_Documenti->CaricaGrigliaDocumenti();
    } else if (scheda == TS_Email) {
        FR_Email->Imposta(kTipoDestinatarioAzienda, m_codiceAzienda, 0, m_azienda.GetDatabase());
        FR_Email->Carica();
    }
}

} // namespace vorkan::forms
