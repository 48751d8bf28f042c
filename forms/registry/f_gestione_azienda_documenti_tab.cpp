#include "core/documents/widgets/grigliadocumenti.h"
#include "forms/registry/campiform.h"
#include "forms/registry/f_gestione_azienda.h"
#include "records/company/azienda.h"
#include "records/company/email.h"
#include "services/griglieelenchi.h"
#include "services/modellogriglia.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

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
    // Download, scanning, sending and signing come with the document output, the devices
    // and the program launcher, which this program does not have yet.
    for (QPushButton *p : {PSB_DowloadFile, SB_Scansiona, PSB_InviaEmail, PSB_FirmaDocumento})
        p->setVisible(false);
    DisponiSchedaElenco(s,
                        {SB_Add_Documento, SB_Ren_Documento, SB_Del_Documento, SB_Open_Documento, PSB_EliminaPiu,
                         PSB_DowloadFile, SB_Scansiona, PSB_InviaEmail, PSB_FirmaDocumento},
                        ASG_Az_Documenti);

    connect(SB_Add_Documento, &QToolButton::clicked, this, [this] { ASG_Az_Documenti->ImportaDocumento(); });
    connect(SB_Ren_Documento, &QToolButton::clicked, this, [this] {
        if (unDocumento())
            ASG_Az_Documenti->RinominaDocumento();
    });
    connect(SB_Del_Documento, &QToolButton::clicked, this, [this] {
        if (unDocumento())
            ASG_Az_Documenti->EliminaDocumento();
    });
    connect(SB_Open_Documento, &QToolButton::clicked, this, [this] {
        if (unDocumento())
            ASG_Az_Documenti->AnteprimaDocumentoGriglia();
    });
    connect(PSB_EliminaPiu, &QPushButton::clicked, this, [this] {
        if (ASG_Az_Documenti->RigheSelezionate().size() < 2) {
            MostraInformazione(u"E' necessario selezionare più di 1 documento"_qs);
            return;
        }
        ASG_Az_Documenti->EliminaDocumentiSelezionati();
    });
}

bool TF_Azienda::unDocumento() const
{
    if (ASG_Az_Documenti->RigheSelezionate().size() == 1)
        return true;
    MostraInformazione(u"E' necessario selezionare un solo documento"_qs);
    return false;
}

void TF_Azienda::creaEmail()
{
    QWidget *s = TS_Email;
    m_email = new services::TModelloGriglia(this);
    m_email->ImpostaIntestazione({}, {u"Data"_qs, u"Ora"_qs, u"Tipo Email"_qs, u"Email Destinatario"_qs, u"Oggetto"_qs});
    ASG_Email = new QTableView(s);
    ASG_Email->setObjectName(u"ASG_Email"_qs);
    ASG_Email->setModel(m_email);
    ASG_Email->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Email->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Email->verticalHeader()->hide();
    ASG_Email->horizontalHeader()->setStretchLastSection(true);
    SpeedButton1 = core::CreaPulsanteRapido(s, u"SpeedButton1"_qs, u"Apri"_qs);
    SpeedButton1->setToolTip(u"Apre email corrente"_qs);
    // Showing a sent e-mail belongs to the document output, which this program does not have yet.
    SpeedButton1->setVisible(false);
    SB_Del_Email = core::CreaPulsanteRapido(s, u"SB_Del_Email"_qs, u"Cancella"_qs);
    SB_Del_Email->setToolTip(u"Cancella il documento"_qs);
    DisponiSchedaElenco(s, {SpeedButton1, SB_Del_Email}, ASG_Email);
    connect(SB_Del_Email, &QToolButton::clicked, this, &TF_Azienda::eliminaEmail);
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
        (void)services::CaricaGrigliaEmail(*m_email, kTipoDestinatarioAzienda, m_codiceAzienda, 0,
                                           m_azienda.GetDatabase());
    }
}

void TF_Azienda::eliminaEmail()
{
    const QModelIndexList righe = ASG_Email->selectionModel()->selectedRows();
    if (righe.size() != 1) {
        MostraInformazione(u"E' necessario selezionare una sola email"_qs);
        return;
    }
    const int riga = righe.first().row();
    core::TFiltroEmail filtro;
    filtro.SetTIP_DST(kTipoDestinatarioAzienda);
    filtro.SetCOD_AZI(m_codiceAzienda);
    filtro.SetDT_INVI(QDate::fromString(m_email->Testo(riga, 0), u"dd/MM/yyyy"_qs));
    filtro.SetORA_INV(m_email->Testo(riga, 1));
    if (!records::EliminaUnica(filtro, m_azienda.GetDatabase())) {
        MostraInformazione(u"Email non trovata in archivio."_qs);
        return;
    }
    m_email->RimuoviRiga(riga);
    m_email->AssicuraRigaVuota();
    MostraInformazione(u"Email eliminata con successo."_qs);
}

} // namespace vorkan::forms
