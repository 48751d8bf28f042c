#include "exchange/widgets/f_gestionebackup.h"

#include "core/base/codici.h"
#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/dm_ostrel.h"
#include "core/db/giornale.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/icone.h"
#include "core/ui/tastirapidi.h"
#include "exchange/archiviobackup.h"
#include "exchange/portatile.h"
#include "records/settings/personalizzazioni.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::exchange {

TF_GestioneBackup::TF_GestioneBackup(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"TF_GestioneBackup"_qs);
    setModal(true);
    // A folder path: no cap of 100 characters, which would cut it short here.
    MLE_Destinazione = core::CreaControllo<QLineEdit>(this, u"MLE_Destinazione"_qs);
    SB_PathDocumenti = core::CreaPulsanteRapido(this, u"SB_PathDocumenti"_qs, u"..."_qs);
    SB_PathDocumenti->setToolTip(u"Seleziona la cartella di destinazione"_qs);
    MLE_NomeFile = core::CreaControllo<QLineEdit>(this, u"MLE_NomeFile"_qs);
    MLE_NomeFile->setMaxLength(100);
    MLChB_CopiaDocumenti = core::CreaCasella(this, u"MLChB_CopiaDocumenti"_qs, u"Copia anche i documenti"_qs);
    MLChB_CopiaDocumenti->setChecked(true);
    Gauge1 = core::CreaControllo<QProgressBar>(this, u"Gauge1"_qs);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    I_Esegui = core::CreaPulsanteFigura(this, u"I_Esegui"_qs, u"Esegui"_qs, core::IconaConferma());
    L_Esegui = core::CreaDidascaliaPulsante(this, u"L_Esegui"_qs, u"Esegui"_qs, I_Esegui);
    I_Esci = core::CreaPulsanteFigura(this, u"I_Esci"_qs, u"&Esci"_qs, core::IconaAnnulla());
    L_Esci = core::CreaDidascaliaPulsante(this, u"L_Esci"_qs, u"&Esci"_qs, I_Esci);

    auto *destinazione = new QHBoxLayout;
    destinazione->addWidget(MLE_Destinazione, 1);
    destinazione->addWidget(SB_PathDocumenti);
    auto *campi = new QFormLayout;
    campi->addRow(u"Destinazione"_qs, destinazione);
    campi->addRow(u"Nome file"_qs, MLE_NomeFile);
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(I_Esegui);
    comandi->addWidget(L_Esegui);
    comandi->addSpacing(20);
    comandi->addWidget(I_Esci);
    comandi->addWidget(L_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(MLChB_CopiaDocumenti);
    layout->addWidget(Gauge1);
    layout->addLayout(comandi);
    resize(480, 200);

    // The target is joined to the name as a path, so the folder needs no trailing separator.
    connect(SB_PathDocumenti, &QToolButton::clicked, this,
            [this] { core::ScegliCartellaInEdit(this, u"Seleziona la cartella di destinazione"_qs, MLE_Destinazione); });
    connect(I_Esegui, &QToolButton::clicked, this, [this] { (void)Esegui(); });
    connect(I_Esci, &QToolButton::clicked, this, &QDialog::reject);
    InstradaTasti({MLE_Destinazione, MLE_NomeFile, MLChB_CopiaDocumenti});
}

TF_GestioneBackup::~TF_GestioneBackup() = default;

void TF_GestioneBackup::ImpostaGestioneBackup(const QString &nomeDatabase, const QString &fileDatabase,
                                              const QString &didascalia, int modo)
{
    m_fatto = false;
    m_modo = modo;
    m_fileDatabase = fileDatabase;
    setWindowTitle(didascalia);
    MLE_Destinazione->setText(DestinazioneBackup(modo == 0 ? core::LeggiLetteraBackup() : QString(), modo));
    MLE_NomeFile->setText(NomeArchivioBackup(nomeDatabase, modo, core::Oggi()));
}

bool TF_GestioneBackup::Esegui()
{
    I_Esegui->setEnabled(false);
    OpzioniBackup o;
    o.modo = m_modo;
    o.fileDatabase = m_fileDatabase;
    o.archivio = QDir(MLE_Destinazione->text().trimmed()).filePath(MLE_NomeFile->text().trimmed());
    o.copiaDocumenti = MLChB_CopiaDocumenti->isChecked();
    if (const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate()) {
        o.soloDocumentiAziende = p->GetBACK_SOLO_DOC_AZI();
        o.blocchi = p->GetBCK_BLOCKS();
    }
    o.dimensioneBlocco = DimensioneBlocco;
    o.tracciaModifiche = core::IsClienteVerdesca();
    m_erroriEsportazione.clear();
    // The archive is made with the office connection closed; it opens again for the journal.
    core::Database *ufficio = core::DM_Ostrel ? &core::DM_Ostrel->IBDB_Ostrel : nullptr;
    const bool riapri = ufficio && ufficio->IsOpen();
    if (riapri)
        ufficio->Close();
    const EsitoBackup r = CreaArchivio(o, m_erroriEsportazione, [this](int percentuale) {
        Gauge1->setValue(percentuale);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    m_fatto = r.fatto;
    m_scritti = r.file;
    if (riapri) {
        if (const core::Esito e = ufficio->Open(); !e)
            core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore);
    }
    core::ScriviGiornale(core::OperazioneGiornale::Backup,
                         m_fatto ? u"Backup : eseguito correttamente"_qs : u"Backup : eseguito NON correttamente"_qs);
    Gauge1->setValue(0);
    I_Esegui->setEnabled(true);
    return m_fatto;
}

void TF_GestioneBackup::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { reject(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

bool ApriGestioneBackup(const QString &nomeDatabase, const QString &fileDatabase, const QString &didascalia, int modo,
                        QWidget *parent)
{
    TF_GestioneBackup finestra(parent);
    finestra.ImpostaGestioneBackup(nomeDatabase, fileDatabase, didascalia, modo);
    finestra.exec();
    return finestra.Fatto();
}

} // namespace vorkan::exchange
