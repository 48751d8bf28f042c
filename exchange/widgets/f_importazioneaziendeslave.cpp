#include "exchange/widgets/f_importazioneaziendeslave.h"

#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/cursoreattesa.h"
#include "exchange/pacchettoslave.h"
#include "exchange/widgets/grigliaoperazioni.h"
#include "records/widgets/selezionarecord.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::exchange {

TF_ImportazioneAziendeSlave::TF_ImportazioneAziendeSlave(QWidget *parent, core::Database *db)
    : core::DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"TF_ImportazioneAziendeSlave"_qs);
    setWindowTitle(u"Importazione Aziende (Slave)"_qs);
    setModal(true);

    L_FileZip = core::CreaEtichetta(this, u"L_FileZip"_qs, u"Seleziona file zip"_qs);
    MLE_FileZip = core::CreaControllo<QLineEdit>(this, u"MLE_FileZip"_qs);
    const QIcon apri = QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton);
    PSB_SelezionaFileZip = core::CreaPulsanteRapido(this, u"PSB_SelezionaFileZip"_qs, QString(), apri);
    PSB_SelezionaFileZip->setToolTip(u"Seleziona il file zip"_qs);
    PSB_SelezionaAzienda = core::CreaPulsanteRapido(this, u"PSB_SelezionaAzienda"_qs, QString(),
                                                    QApplication::style()->standardIcon(QStyle::SP_DirHomeIcon));
    PSB_SelezionaAzienda->setToolTip(u"Seleziona l'azienda da esportare"_qs);
    PSB_Importa = core::CreaPulsante(this, u"PSB_Importa"_qs, u"Importa"_qs);
    PSB_Esporta = core::CreaPulsante(this, u"PSB_Esporta"_qs, u"Esporta"_qs);
    PSB_SalvaLog = core::CreaPulsante(this, u"PSB_SalvaLog"_qs, u"Salva il log"_qs);

    PageControl1 = core::CreaControllo<QTabWidget>(this, u"PageControl1"_qs);
    ASG_Operazioni = CreaGrigliaOperazioni(PageControl1, 28);
    M_Log = core::CreaControllo<QPlainTextEdit>(PageControl1, u"M_Log"_qs);
    M_Log->setReadOnly(true);
    PageControl1->addTab(ASG_Operazioni, u"Operazioni"_qs);
    PageControl1->addTab(M_Log, u"Log"_qs);

    auto *file = new QHBoxLayout;
    file->addWidget(L_FileZip);
    file->addWidget(MLE_FileZip, 1);
    file->addWidget(PSB_SelezionaFileZip);
    file->addWidget(PSB_SelezionaAzienda);
    file->addWidget(PSB_Importa);
    file->addWidget(PSB_Esporta);
    auto *fondo = new QHBoxLayout;
    fondo->addStretch();
    fondo->addWidget(PSB_SalvaLog);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addWidget(PageControl1, 1);
    layout->addLayout(fondo);
    resize(640, 480);

    connect(PSB_SelezionaFileZip, &QToolButton::clicked, this, [this] { PSB_SelezionaFileZipClick(); });
    connect(PSB_SelezionaAzienda, &QToolButton::clicked, this, [this] { PSB_SelezionaAziendaClick(); });
    connect(PSB_Importa, &QPushButton::clicked, this, [this] { PSB_ImportaClick(); });
    connect(PSB_Esporta, &QPushButton::clicked, this, [this] { PSB_EsportaClick(); });
    connect(PSB_SalvaLog, &QPushButton::clicked, this, [this] { PSB_SalvaLogClick(); });
    ImpostaModalita(true, false);
}

void TF_ImportazioneAziendeSlave::ImpostaModalita(bool importazione, bool esportazione)
{
    PSB_SelezionaFileZip->setVisible(importazione);
    PSB_Importa->setVisible(importazione);
    PSB_SelezionaAzienda->setVisible(esportazione);
    PSB_Esporta->setVisible(esportazione);
    // In export mode the box shows the chosen company, which only the picker sets.
    MLE_FileZip->setReadOnly(esportazione);
    if (esportazione) {
        L_FileZip->setText(u"Seleziona azienda"_qs);
        setWindowTitle(u"Esportazione aziende (slave)"_qs);
    }
}

bool TF_ImportazioneAziendeSlave::ScegliAzienda(QList<core::VoceElenco> &aziende)
{
    return records::SelezionaAziende(u"Seleziona azienda da esportare"_qs, aziende, {}, true)
        == core::EsitoDialogo::Confermato;
}

QString TF_ImportazioneAziendeSlave::ScegliFileZip()
{
    return core::ScegliFile(this, u"Cerca il file zip contenente l'azienda da importare"_qs, core::GetCartellaDesktop(),
                            u"zip file|*.zip"_qs);
}

QString TF_ImportazioneAziendeSlave::ScegliArchivioDaSalvare(const QString &proposto)
{
    return core::ScegliFileDaSalvare(this, u"Imposta il nome del file da salvare"_qs, proposto, u"zip file|*.zip"_qs,
                                     u"zip"_qs);
}

QString TF_ImportazioneAziendeSlave::ScegliFileLog(const QString &proposto)
{
    return core::ScegliFileDaSalvare(this, u"Salve il file log di importazione"_qs, proposto, u"log file|*.log"_qs,
                                     u"log"_qs);
}

std::optional<QString> TF_ImportazioneAziendeSlave::ChiediChiave()
{
    QInputDialog dialogo(this);
    dialogo.setObjectName(u"RichiestaChiaveArchivioScambio"_qs);
    dialogo.setWindowTitle(windowTitle());
    dialogo.setLabelText(u"Chiave dell'archivio di scambio:"_qs);
    dialogo.setTextEchoMode(QLineEdit::Password);
    if (dialogo.exec() != QDialog::Accepted || dialogo.textValue().isEmpty())
        return std::nullopt;
    return dialogo.textValue();
}

std::optional<QString> TF_ImportazioneAziendeSlave::chiave()
{
    std::optional<QString> c = GetChiaveArchivioScambio([this] { return ChiediChiave(); });
    if (!c)
        core::Errore(u"ATTENZIONE!!! Chiave dell'archivio di scambio non impostata."_qs);
    return c;
}

void TF_ImportazioneAziendeSlave::aggiungiLog(const QStringList &righe)
{
    for (const QString &riga : righe)
        M_Log->appendPlainText(riga);
}

void TF_ImportazioneAziendeSlave::PSB_SelezionaAziendaClick()
{
    QList<core::VoceElenco> aziende;
    if (!ScegliAzienda(aziende) || aziende.isEmpty())
        return;
    MLE_FileZip->setText(aziende.first().testo);
    m_codiceAzienda = aziende.first().oggetto.toInt();
}

void TF_ImportazioneAziendeSlave::PSB_SelezionaFileZipClick()
{
    const QString file = ScegliFileZip();
    if (!file.isEmpty())
        MLE_FileZip->setText(file);
}

void TF_ImportazioneAziendeSlave::PSB_EsportaClick()
{
    if (MLE_FileZip->text().isEmpty() || m_codiceAzienda == 0) {
        core::Informa(u"ATTENZIONE!!! Selezionare l'azienda da esportare"_qs);
        return;
    }
    const QString proposto =
        QDir(core::GetCartellaDesktop()).filePath(NomeArchivioSlave(MLE_FileZip->text(), core::Adesso()));
    const QString archivio = ScegliArchivioDaSalvare(proposto);
    if (archivio.isEmpty())
        return;
    const std::optional<QString> password = chiave();
    if (!password)
        return;
    bool ok = false;
    {
        core::CursoreAttesa attesa;
        GrigliaOperazioni griglia(ASG_Operazioni);
        QStringList log;
        ok = EsportaPacchettoSlave(m_codiceAzienda, archivio, *password, {&griglia, &log, true}, m_db);
        aggiungiLog(log);
    }
    if (ok)
        core::Informa(u"Elaborazione avvenuta correttamente."_qs);
    else
        core::Errore(u"ATTENZIONE!!! Problemi occorsi nella compressione del file."_qs);
}

void TF_ImportazioneAziendeSlave::PSB_ImportaClick()
{
    const QString archivio = MLE_FileZip->text().trimmed();
    if (archivio.isEmpty()) {
        core::Errore(u"ATTENZIONE!!! Specificare il nome del file da importare."_qs);
        return;
    }
    const std::optional<QString> password = chiave();
    if (!password)
        return;
    QStringList errori;
    EsitoPacchettoSlave esito;
    {
        core::CursoreAttesa attesa;
        GrigliaOperazioni griglia(ASG_Operazioni);
        QStringList log;
        esito = ImportaPacchettoSlave(archivio, *password, errori, {&griglia, &log, true}, m_db);
        aggiungiLog(log);
    }
    if (esito.tipo != EsitoPacchettoSlave::Tipo::Importato)
        core::Errore(esito.messaggio);
    else if (!errori.isEmpty())
        core::Errore(errori.join(u"\r\n"_qs));
}

void TF_ImportazioneAziendeSlave::PSB_SalvaLogClick()
{
    const QString proposto = QDir(core::GetCartellaDesktop())
                                 .filePath(u"Importazione_Slave_"_qs
                                           + core::Adesso().toString(u"yyyy_MM_dd_hh_mm_ss"_qs) + u".log"_qs);
    const QString file = ScegliFileLog(proposto);
    if (file.isEmpty())
        return;
    QString testo;
    for (const QString &riga : M_Log->toPlainText().split(u'\n'))
        testo += riga + u"\r\n"_qs;
    if (core::SalvaTestoSuFile(testo, file))
        core::Informa(u"Log salvato."_qs);
}

void ApriImportazioneAziendeSlave(bool importazione, bool esportazione, QWidget *parent)
{
    TF_ImportazioneAziendeSlave finestra(parent);
    finestra.ImpostaModalita(importazione, esportazione);
    finestra.exec();
}

} // namespace vorkan::exchange
