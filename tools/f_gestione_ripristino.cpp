/*
 * Two restore windows over one extraction path. Choosing an archive may first raise the
 * newer-backup question; running it goes through Estrai, which drives Ripristina and the gauge,
 * and then reports the number of files and the passwords to be typed again. The base window checks
 * source, destination and, in import mode, an existing database before it extracts. The derived
 * window reuses the base's controls and connections, adds a log with the elapsed time, and leaves
 * a bad source or folder to be reported by Ripristina.
 */
#include "tools/f_gestione_ripristino.h"

#include "core/base/notificatore.h"
#include "core/documents/versione.h"
#include "core/files/bloccoprogramma.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/tastirapidi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::tools {

TF_Gestione_Ripristino::TF_Gestione_Ripristino(QWidget *parent)
    : core::DialogoBase(parent)
    , VersioneLocale(core::TestoVersioneFile())
{
    setObjectName(u"TF_Gestione_Ripristino"_qs);
    setWindowTitle(u"Ripristino Vorkan ("_qs + core::TestoVersioneFile() + u')');
    MLE_NomeFile = core::CreaControllo<QLineEdit>(this, u"MLE_NomeFile"_qs);
    // Whole paths: no cap of 100 characters, which would cut them short here.
    MLE_NomeFile->setReadOnly(true);
    SB_FileSrc = core::CreaPulsanteRapido(this, u"SB_FileSrc"_qs, u"..."_qs);
    SB_FileSrc->setToolTip(u"Seleziona il file zip da ripristinare"_qs);
    MLE_Destinazione = core::CreaControllo<QLineEdit>(this, u"MLE_Destinazione"_qs);
    MLE_Destinazione->setText(core::GetCartellaRoot());
    SB_DirDst = core::CreaPulsanteRapido(this, u"SB_DirDst"_qs, u"..."_qs);
    SB_DirDst->setToolTip(u"Seleziona la cartella di destinazione"_qs);
    L_ChiudereProgrammaVorkan = core::CreaEtichetta(this, u"L_ChiudereProgrammaVorkan"_qs,
                                                    u"Chiudere il programma \"Vorkan\" prima di iniziare il ripristino"_qs);
    Gauge1 = core::CreaControllo<QProgressBar>(this, u"Gauge1"_qs);
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    SB_Conferma = core::CreaPulsante(this, u"SB_Conferma"_qs, u"E&segui"_qs);
    SB_Annulla = core::CreaPulsante(this, u"SB_Annulla"_qs, u"&Esci"_qs);

    auto *nome = new QHBoxLayout;
    nome->addWidget(MLE_NomeFile, 1);
    nome->addWidget(SB_FileSrc);
    auto *destinazione = new QHBoxLayout;
    destinazione->addWidget(MLE_Destinazione, 1);
    destinazione->addWidget(SB_DirDst);
    auto *campi = new QFormLayout;
    campi->addRow(u"Nome file"_qs, nome);
    campi->addRow(u"Destinazione"_qs, destinazione);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(SB_Conferma);
    pulsanti->addWidget(SB_Annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(L_ChiudereProgrammaVorkan);
    layout->addWidget(Gauge1);
    layout->addLayout(pulsanti);
    resize(520, 200);

    connect(SB_FileSrc, &QToolButton::clicked, this, [this] {
        const QString cartella = QFileInfo(MLE_NomeFile->text()).absolutePath();
        const QString scelto = core::ScegliFile(this, u"Seleziona il file zip da ripristinare"_qs, cartella, QString());
        // A cancelled choice, or a name that is not a file, keeps the source already set.
        if (!scelto.isEmpty() && QFileInfo(scelto).isFile())
            ScegliSorgente(scelto);
    });
    // The target is joined to the name as a path, so the folder needs no trailing separator.
    connect(SB_DirDst, &QToolButton::clicked, this,
            [this] { core::ScegliCartellaInEdit(this, u"Seleziona la cartella di destinazione"_qs, MLE_Destinazione); });
    // Esegui is virtual and is called at click time, so this connection made in the base
    // constructor runs the derived window's version too; the same holds for ScegliSorgente above.
    connect(SB_Conferma, &QPushButton::clicked, this, [this] { (void)Esegui(); });
    connect(SB_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    InstradaTasti({MLE_NomeFile, MLE_Destinazione});
}

TF_Gestione_Ripristino::~TF_Gestione_Ripristino() = default;

// Nothing sets the flag back, so a window put in import mode stays in it; calling this again only
// renews the texts.
void TF_Gestione_Ripristino::ImpostaImportazione(const QString &didascalia, const QString &suggerimento)
{
    setWindowTitle(didascalia);
    SB_FileSrc->setToolTip(suggerimento);
    m_importazione = true;
}

// With false, archives named "_FISSO_TO_PORTATILE" are accepted without looking for newer ones.
void TF_Gestione_Ripristino::ScegliSorgente(const QString &file) { ScegliSorgente(file, false); }

void TF_Gestione_Ripristino::ScegliSorgente(const QString &file, bool ancheVersoPortatile)
{
    // The question is asked only when a newer backup exists, and any answer but mbSi leaves the
    // former source in the field.
    if (EsistonoBackupPiuRecenti(file, ancheVersoPortatile)
        && core::MostraMessaggio(u"ATTENZIONE!!! Sono presenti file di backup più recenti.\r\n"
                                 u"Sei sicuro di voler continuare nel ripristino?"_qs,
                                 {core::mbNo, core::mbSi}, core::TipoMessaggio::Domanda)
               != core::mbSi)
        return;
    MLE_NomeFile->setText(file);
}

bool TF_Gestione_Ripristino::Esegui()
{
    const QString sorgente = MLE_NomeFile->text();
    const QString destinazione = MLE_Destinazione->text();
    // An archive that cannot be opened gives an empty name here, so the import check is passed
    // over and the source tests further down get to report a missing file.
    const QString database = NomeDatabaseInArchivio(sorgente);
    // Ripristina replaces files that are already there, so an import has to be refused before
    // extraction. The entry name carries its folder: "database/Studio.fdb" with destination
    // C:/Vorkan looks for C:/Vorkan/database/Studio.fdb.
    if (m_importazione && !database.isEmpty() && QFileInfo::exists(QDir(destinazione).filePath(database))) {
        core::Errore(u"ATTENZIONE!!! Ripristino NON effettuato perchè esiste già il database che si sta provando ad "
                     u"importare.\r\n"_qs
                     + QDir(destinazione).filePath(database) + u"\r\nContattare l'assistenza."_qs);
        return false;
    }
    // Tested before anything is written, since the restore replaces files that the running program
    // may hold open.
    if (core::ProgrammaPrincipaleInEsecuzione()) {
        core::Errore(u"ATTENZIONE!!! Ripristino NON effettuato perchè Vorkan risulta ancora aperto.\r\n"
                     u"Chiudere Vorkan prima di riprovare di eseguire il ripristino."_qs);
        return false;
    }
    const QString operazione = m_importazione ? u"Importazione"_qs : u"Ripristino"_qs;
    const QString conteggio = m_importazione ? u"Importati"_qs : u"Ripristinati"_qs;
    if (sorgente.isEmpty() || !QFileInfo(sorgente).isFile()) {
        core::Errore(u"Il file zip sorgente non è stato trovato."_qs);
        return false;
    }
    if (!QFileInfo(destinazione).isDir()) {
        core::Errore(u"La cartella di destinazione non è stata trovata."_qs);
        return false;
    }
    const EsitoRipristino r = Estrai(sorgente, destinazione);
    if (!r.esito) {
        core::Errore(r.esito.messaggio, r.esito.dettagli);
        return false;
    }
    // The version file arrives inside the archive, so it can be compared only after extraction. A
    // difference or a missing file is told to the user but neither undoes the import nor changes
    // the result.
    if (m_importazione) {
        const AvvisoVersione avviso =
            ControllaVersione(QDir(destinazione).filePath(u"temp/versione.txt"_qs), VersioneLocale);
        if (!avviso.messaggio.isEmpty())
            core::Informa(avviso.messaggio, avviso.dettagli);
    }
    core::Informa(operazione + u" terminato con SUCCESSO.\r\n"_qs + conteggio + u" nr. "_qs
                  + QString::number(r.file.size()) + u" file."_qs);
    // Comes last because it opens the restored databases at their final place.
    AvvisaPassword(destinazione, r.file);
    return true;
}

// Ripristina runs on the window's own thread, so the callback processes events to let the gauge
// repaint. User input is held back meanwhile, which keeps a key or click from starting a second
// run inside the first. Gauge and button are reset after a failure as well.
EsitoRipristino TF_Gestione_Ripristino::Estrai(const QString &sorgente, const QString &destinazione)
{
    SB_Conferma->setEnabled(false);
    const EsitoRipristino r = Ripristina(sorgente, destinazione, [this](int p) {
        Gauge1->setValue(p);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Gauge1->setValue(0);
    SB_Conferma->setEnabled(true);
    return r;
}

void TF_Gestione_Ripristino::AvvisaPassword(const QString &destinazione, const QStringList &file)
{
    if (const QString avviso = AvvisoPasswordRipristinate(destinazione, file); !avviso.isEmpty())
        core::Informa(avviso);
}

// Only the exit command is filled in, and it closes the window as the Esci button does.
void TF_Gestione_Ripristino::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { reject(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

// Integer division drops the fraction: 59999 ms gives 00:59 and 60000 gives 01:00. Hours are not
// split off, so the minutes may pass 59.
QString FormattaTempoTrascorso(qint64 millisecondi)
{
    return u"%1:%2"_qs.arg(millisecondi / 60000, 2, 10, QChar(u'0')).arg((millisecondi / 1000) % 60, 2, 10, QChar(u'0'));
}

TF_Gestione_Ripristino_ZipMaster::TF_Gestione_Ripristino_ZipMaster(QWidget *parent)
    : TF_Gestione_Ripristino(parent)
{
    setObjectName(u"TF_Gestione_Ripristino_ZipMaster"_qs);
    setWindowTitle(u"Ripristino Vorkan - ZipMaster ("_qs + core::TestoVersioneFile() + u')');
    // The base's buttons get this window's own object names; their connections hold the pointers
    // and keep working, but a search by the base's names no longer finds them.
    SB_FileSrc->setObjectName(u"PSB_SelSrc"_qs);
    SB_FileSrc->setToolTip(u"Seleziona il file da ripristinare"_qs);
    SB_DirDst->setObjectName(u"PngSpeedButton1"_qs);
    SB_Conferma->setObjectName(u"PSB_Esegui"_qs);
    SB_Annulla->setObjectName(u"PSB_Esci"_qs);
    M_Log = core::CreaControllo<QPlainTextEdit>(this, u"M_Log"_qs);
    M_Log->setReadOnly(true);
    // The base layout holds four items, the buttons last, so count() - 1 is 3 and the log goes
    // between gauge and buttons. Its stretch of 1 gives it the spare height.
    if (auto *l = qobject_cast<QVBoxLayout *>(layout()))
        l->insertWidget(l->count() - 1, M_Log, 1);
    resize(560, 380);
}

// With true, "_FISSO_TO_PORTATILE" names are checked against newer backups like the others.
void TF_Gestione_Ripristino_ZipMaster::ScegliSorgente(const QString &file) { TF_Gestione_Ripristino::ScegliSorgente(file, true); }

bool TF_Gestione_Ripristino_ZipMaster::Esegui()
{
    if (core::ProgrammaPrincipaleInEsecuzione()) {
        core::Errore(u"ATTENZIONE!!! Ripristino NON effettuato perchè Vorkan risulta ancora aperto.\r\n"
                     u"Chiudere Vorkan prima di riprovare di eseguire il ripristino."_qs);
        return false;
    }
    QElapsedTimer tempo;
    tempo.start();
    const EsitoRipristino r = Estrai(MLE_NomeFile->text(), MLE_Destinazione->text());
    if (!r.esito) {
        M_Log->appendPlainText(r.esito.messaggio);
        core::Errore(r.esito.messaggio, r.esito.dettagli);
    }
    // The elapsed time is logged for a failed run too, which is why the false return waits until
    // after this line.
    M_Log->appendPlainText(u"Tempo trascorso : "_qs + FormattaTempoTrascorso(tempo.elapsed()));
    if (!r.esito)
        return false;
    const QString fine =
        u"Ripristino terminato con SUCCESSO.\r\nRipristinati nr. "_qs + QString::number(r.file.size()) + u" file."_qs;
    M_Log->appendPlainText(fine);
    core::Informa(fine);
    AvvisaPassword(MLE_Destinazione->text(), r.file);
    return true;
}

} // namespace vorkan::tools
