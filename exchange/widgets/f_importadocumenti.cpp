#include "exchange/widgets/f_importadocumenti.h"

#include "core/base/esito.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "exchange/widgets/documentogriglia.h"

#include <QBrush>
#include <QColor>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vorkan::exchange {

namespace {

const QString kEtichettaCartella = u"Cartella documenti da caricare"_qs;
const QString kEtichettaNome = u"Rinomina documento in"_qs;

QString ConSeparatore(const QString &cartella)
{
    return cartella.isEmpty() || cartella.endsWith(u'/') ? cartella : cartella + u'/';
}

} // namespace

TF_ImportaDocumenti::TF_ImportaDocumenti(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"F_ImportaDocumenti"_qs);
    setWindowTitle(u"Importa documenti"_qs);

    auto *campi = new QGridLayout;
    E_SelezionaCartella = core::CreaControllo<QLineEdit>(this, u"E_SelezionaCartella"_qs);
    E_SelezionaCartella->setReadOnly(true);
    PSB_SelezionaCartella = core::CreaPulsante(this, u"PSB_SelezionaCartella"_qs, u"..."_qs);
    E_RinominaDoc = core::CreaControllo<QLineEdit>(this, u"E_RinominaDoc"_qs);
    E_RinominaDoc->setText(core::Oggi().toString(u"yyyy MM dd "_qs) + u" ESAMI DI LABORATORIO"_qs);
    campi->addWidget(core::CreaEtichetta(this, u"L_SelezionaCartella"_qs, kEtichettaCartella), 0, 0);
    campi->addWidget(E_SelezionaCartella, 0, 1);
    campi->addWidget(PSB_SelezionaCartella, 0, 2);
    campi->addWidget(core::CreaEtichetta(this, u"L_RinominaDoc"_qs, kEtichettaNome), 1, 0);
    campi->addWidget(E_RinominaDoc, 1, 1, 1, 2);

    m_griglia.ImpostaIntestazione({}, {u"Documento"_qs, u"Dipendente"_qs, u"Esito"_qs});
    ASG_Dati = core::CreaControllo<QTableView>(this, u"ASG_Dati"_qs);
    ASG_Dati->setModel(&m_griglia);
    ASG_Dati->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Dati->horizontalHeader()->setStretchLastSection(true);
    ASG_Dati->setColumnWidth(0, 260);
    ASG_Dati->setColumnWidth(1, 260);

    PSB_Importa = core::CreaPulsante(this, u"PSB_Importa"_qs, u"&Importa"_qs);
    PSB_Risultato = core::CreaPulsante(this, u"PSB_Risultato"_qs, u"&Risultato elaborazione"_qs);
    PSB_Importa->setEnabled(false);
    PSB_Risultato->setEnabled(false);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Importa);
    pulsanti->addWidget(PSB_Risultato);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(ASG_Dati, 1);
    layout->addLayout(pulsanti);
    resize(760, 480);

    connect(PSB_SelezionaCartella, &QPushButton::clicked, this, [this] { PSB_SelezionaCartellaClick(); });
    connect(PSB_Importa, &QPushButton::clicked, this, [this] { PSB_ImportaClick(); });
    connect(PSB_Risultato, &QPushButton::clicked, this, [this] { PSB_RisultatoClick(); });
}

void TF_ImportaDocumenti::PSB_SelezionaCartellaClick()
{
    const QString desktop = core::GetCartellaDesktop();
    LeggiCartella(core::ScegliCartella(this, u"Seleziona cartella con documenti da importare"_qs, desktop));
}

void TF_ImportaDocumenti::LeggiCartella(const QString &cartella)
{
    E_SelezionaCartella->setText(ConSeparatore(cartella));
    if (!QFileInfo(cartella).isDir()) {
        core::Informa(u"Cartella non trovata"_qs);
        return;
    }
    m_righe = LeggiCartellaDocumenti(E_SelezionaCartella->text(), GetConvenzioneNomiReferti());
    MostraRighe();
    PSB_Importa->setEnabled(!m_righe.isEmpty());
    PSB_Risultato->setEnabled(false);
}

void TF_ImportaDocumenti::MostraRighe()
{
    m_griglia.Svuota();
    const QColor ok(Qt::darkGreen);
    const QColor ko(Qt::red);
    for (const DocumentoDaImportare &d : m_righe) {
        const int r = m_griglia.AggiungiRiga();
        m_griglia.ImpostaTesto(r, 0, QDir(E_SelezionaCartella->text()).relativeFilePath(d.file));
        m_griglia.ImpostaTesto(r, 1, d.dipendente);
        if (!d.IsAbbinato())
            m_griglia.ImpostaDato(r, 1, Qt::ForegroundRole, QBrush(ko));
        m_griglia.ImpostaTesto(r, 2, d.risultato);
        m_griglia.ImpostaDato(r, 2, Qt::TextAlignmentRole, int(Qt::AlignCenter));
        if (!d.risultato.isEmpty())
            m_griglia.ImpostaDato(r, 2, Qt::ForegroundRole, QBrush(d.ok ? ok : ko));
    }
    ASG_Dati->resizeRowsToContents();
}

void TF_ImportaDocumenti::PSB_ImportaClick()
{
    if (E_SelezionaCartella->text().isEmpty() || core::PulisciNomeFile(E_RinominaDoc->text()).isEmpty()
        || m_righe.isEmpty()) {
        core::Informa(u"Impostare sia la \""_qs + kEtichettaCartella + u"\" sia \""_qs + kEtichettaNome + u"\"."_qs);
        return;
    }
    // Unknown whether the archive keeps documents protected: no plain copy goes in.
    const core::PersonalizzazioniStudio *impostazioni = core::GetPersonalizzazioniStudio();
    if (!impostazioni) {
        core::Informa(
            u"Nessun documento è stato importato."_qs,
            core::MessaggioTabellaNonLetta(u"PERSONALIZZAZIONI"_qs, u"impostazioni dello studio non caricate."_qs));
        return;
    }
    ImportaDocumenti(m_righe, E_RinominaDoc->text(), impostazioni->GetGEST_DOC_CRY(), impostazioni->GetDEL_ORIG());
    MostraRighe();
    PSB_Importa->setEnabled(false);
    // The result is shown as an office document.
    PSB_Risultato->setEnabled(core::GetGriglieUfficio() != nullptr);
    core::Informa(u"Elaborazione terminata."_qs);
}

void TF_ImportaDocumenti::PSB_RisultatoClick()
{
    MostraGrigliaInDocumento(m_griglia, u"Risultato importazione documenti"_qs);
}

void ApriImportaDocumenti(QWidget *parent)
{
    TF_ImportaDocumenti finestra(parent);
    finestra.exec();
}

} // namespace vorkan::exchange
