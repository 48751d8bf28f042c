/*
 * Moves a database off the laptop or brings one in. Export is a chain in which each step opens the
 * way to the next: choose a file, run the backup dialog, note the companies' document folders,
 * close the connections, move the file to the "old" folder and last send the document folders to
 * the trash. Import hands over to a single restore window that is kept and reused. The backup mode
 * given to the constructor is only passed on to the backup dialog.
 */
#include "tools/f_gestione_offline.h"

#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/filedatabase.h"
#include "core/files/servizifile.h"
#include "core/ui/icone.h"
#include "exchange/widgets/f_gestionebackup.h"
#include "tools/f_gestione_ripristino.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::tools {

namespace {

// Every file of the database folder but "Thumbs.db", names holding "~$" and names without a
// dot, by name, shown without its ".FDB" in any case and carrying its real name:
// "Studio.fdb" is offered as Studio and found as itself.
void CaricaDatabase(QComboBox *combo)
{
    combo->clear();
    QStringList file;
    core::ElencaFileCartella(core::GetCartellaDatabase(), file, {}, true, false, false);
    // By name whatever the case, as the folder lists them to the user.
    file.sort(Qt::CaseInsensitive);
    for (const QString &f : file)
        combo->addItem(QString(f).remove(u".FDB"_qs, Qt::CaseInsensitive), f);
    // An empty folder leaves the index at -1, which ScegliDatabaseDaEsportare treats like a
    // cancelled choice.
    if (combo->count() > 0)
        combo->setCurrentIndex(0);
}

} // namespace

TF_SelezionaDatabaseDaEsportare::TF_SelezionaDatabaseDaEsportare(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"TF_SelezionaDatabaseDaEsportare"_qs);
    setWindowTitle(u"Seleziona database da esportare"_qs);
    MLCB_DB = core::CreaControllo<QComboBox>(this, u"MLCB_DB"_qs);
    CaricaDatabase(MLCB_DB);
    I_Conferma = core::CreaPulsanteRapido(this, u"I_Conferma"_qs, u"Conferma"_qs);
    I_Annulla = core::CreaPulsanteRapido(this, u"I_Annulla"_qs, u"Annulla"_qs);
    auto *campi = new QFormLayout;
    campi->addRow(u"Database da esportare"_qs, MLCB_DB);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(I_Conferma);
    pulsanti->addWidget(I_Annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addLayout(pulsanti);
    connect(I_Conferma, &QToolButton::clicked, this, &QDialog::accept);
    connect(I_Annulla, &QToolButton::clicked, this, &QDialog::reject);
}

TF_Gestione_Offline::TF_Gestione_Offline(int modoBackup, const QString &didascalia, QWidget *parent)
    : core::DialogoBase(parent)
    , m_modo(modoBackup)
{
    setObjectName(u"TF_Gestione_Offline"_qs);
    setWindowTitle(didascalia);
    I_Esporta = core::CreaPulsanteFigura(this, u"I_Esporta"_qs, u"ESPORTA"_qs, core::IconaEsporta());
    L_Esporta = core::CreaDidascaliaPulsante(this, u"L_Esporta"_qs, u"ESPORTA"_qs, I_Esporta);
    L_Destinazione = core::CreaEtichetta(this, u"L_Destinazione"_qs, u"(da PORTATILE a PC FISSO)"_qs);
    I_Importa = core::CreaPulsanteFigura(this, u"I_Importa"_qs, u"IMPORTA"_qs, core::IconaImporta());
    L_Importa = core::CreaDidascaliaPulsante(this, u"L_Importa"_qs, u"IMPORTA"_qs, I_Importa);
    L_NomeFile = core::CreaEtichetta(this, u"L_NomeFile"_qs, u"(da PC FISSO a PORTATILE)"_qs);
    I_Esci = core::CreaPulsanteFigura(this, u"I_Esci"_qs, u"Esci"_qs, core::IconaAnnulla());
    L_Esci = core::CreaDidascaliaPulsante(this, u"L_Esci"_qs, u"Esci"_qs, I_Esci);
    auto *griglia = new QGridLayout(this);
    griglia->addWidget(I_Esporta, 0, 0);
    griglia->addWidget(L_Esporta, 0, 1);
    griglia->addWidget(L_Destinazione, 0, 2);
    griglia->addWidget(I_Importa, 1, 0);
    griglia->addWidget(L_Importa, 1, 1);
    griglia->addWidget(L_NomeFile, 1, 2);
    griglia->addWidget(I_Esci, 2, 0);
    griglia->addWidget(L_Esci, 2, 1);
    connect(I_Esporta, &QToolButton::clicked, this, [this] { (void)Esporta(); });
    connect(I_Importa, &QToolButton::clicked, this, [this] { (void)Importa(); });
    connect(I_Esci, &QToolButton::clicked, this, &QDialog::reject);
}

// Defined here because the header only declares TF_Gestione_Ripristino, and the unique_ptr needs
// the complete type to delete it.
TF_Gestione_Offline::~TF_Gestione_Offline() = default;

// On a refusal nome and file are left untouched. Otherwise nome gets the text shown, for messages
// and titles, and file the name on disk, the one to build paths from.
bool TF_Gestione_Offline::ScegliDatabaseDaEsportare(QString &nome, QString &file)
{
    TF_SelezionaDatabaseDaEsportare scelta(this);
    if (scelta.exec() != QDialog::Accepted || scelta.MLCB_DB->currentIndex() < 0)
        return false;
    nome = scelta.MLCB_DB->currentText();
    file = scelta.MLCB_DB->currentData().toString();
    return true;
}

bool TF_Gestione_Offline::Esporta()
{
    QString nome;
    QString nomeFile;
    if (!ScegliDatabaseDaEsportare(nome, nomeFile))
        return false;
    const QString file = QDir(core::GetCartellaDatabase()).filePath(nomeFile);
    // All that follows takes data off the laptop, so it is reached only once the backup dialog has
    // returned true.
    if (!exchange::ApriGestioneBackup(nome, file, u"ESPORTA da PORTATILE a PC FISSO"_qs, m_modo, this))
        return false;

    // The companies' folders, read from the file before it goes.
    QStringList cartelle;
    QList<core::AziendaDatabase> aziende;
    if (core::ElencoAziendeDatabase(file, aziende)) {
        core::Database db;
        core::fb::ParametriConnessione p;
        // Only the user name is borrowed from the default database; the path is that of the chosen
        // file, which may be another one.
        if (const core::Database *dm = core::DatabaseOPredefinito(nullptr))
            p.utente = dm->Parametri().utente;
        p.database = file;
        db.SetParametri(p);
        if (db.Open()) {
            for (const core::AziendaDatabase &a : aziende) {
                // A company whose documents folder does not exist is left out, otherwise the trash
                // step would report a folder that was never there.
                const core::EsitoPercorso c = core::GeneraPercorsoDocumenti(true, false, a.codice, 0, &db);
                if (c.ok && QFileInfo(c.percorso).isDir())
                    cartelle << c.percorso;
            }
            db.Close();
        }
    }
    // Both connections, the local one above and the default one here, are closed before the move,
    // because a database file still held open can refuse to be renamed.
    if (core::Database *dm = core::DatabaseOPredefinito(nullptr); dm && dm->IsOpen())
        dm->Close();

    // A database that cannot be moved stays, and so do its companies' documents: sending
    // them to the trash would leave the laptop with the database but without its files.
    const QString vecchi = QDir(core::GetCartellaTempRoot()).filePath(u"old"_qs);
    QDir().mkpath(vecchi);
    const QString destinazione = QDir(vecchi).filePath(QFileInfo(file).fileName());
    // A file of the same name already in "old" is not overwritten: with an old/Studio.fdb in place
    // the export stops here, and database and documents stay where they were.
    if (QFileInfo::exists(destinazione) || !QFile::rename(file, destinazione)) {
        core::Errore(u"ATTENZIONE!!! Non è stato possibile spostare il file del database "_qs + file + u" nella cartella "_qs
                     + vecchi);
        return false;
    }
    // One failure does not stop the others: the folders that would not go are gathered and shown
    // in a single message. The database is already in "old" by now, so this false does not mean
    // that nothing was moved.
    QStringList rimaste;
    for (const QString &c : std::as_const(cartelle))
        if (!core::SpostaNelCestino(c))
            rimaste << c;
    if (!rimaste.isEmpty()) {
        core::Errore(u"ATTENZIONE!!! Non è stato possibile spostare nel cestino le cartelle dei documenti."_qs,
                     rimaste.join(u"\r\n"_qs));
        return false;
    }
    return true;
}

TF_Gestione_Ripristino *TF_Gestione_Offline::Importa()
{
    // Made at the first request and without a parent, so the unique_ptr is its sole owner: callers
    // may use the returned pointer but must not delete it. Later calls show the same window again,
    // with the paths it held.
    if (!m_ripristino)
        m_ripristino = std::make_unique<TF_Gestione_Ripristino>();
    m_ripristino->ImpostaImportazione(u"IMPORTA da PC FISSO a PORTATILE"_qs, u"Seleziona file zip da importare"_qs);
    m_ripristino->setModal(false);
    m_ripristino->show();
    return m_ripristino.get();
}

} // namespace vorkan::tools
