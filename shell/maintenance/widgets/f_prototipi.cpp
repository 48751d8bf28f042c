#include "shell/maintenance/widgets/f_prototipi.h"

#include "core/base/apritorefile.h"
#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/dialogobase.h"
#include "shell/admin/f_checkpsw.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vorkan::shell {

namespace {

const QStringList kTitoli{QString(), u"Nome"_qs, u"Ultima modifica"_qs, u"Dimensione"_qs};

QTableWidget *grigliaFile(QWidget *padre, const QString &nome)
{
    auto *g = new QTableWidget(0, 4, padre);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(kTitoli);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return g;
}

// The row's cells for a file, or empty cells; the colour tells the mark.
void riempiRiga(QTableWidget *g, int riga, const std::optional<QFileInfo> &file, const QColor &colore)
{
    const QString testi[] = {
        QString(),
        file ? file->fileName() : QString(),
        file ? file->lastModified().toString(u"dd/MM/yyyy HH:mm"_qs) : QString(),
        file ? QLocale(QLocale::Italian).toString(file->size()) : QString(),
    };
    for (int c = 0; c < 4; ++c) {
        auto *cella = new QTableWidgetItem(testi[c]);
        cella->setBackground(colore);
        if (c == 3)
            cella->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(riga, c, cella);
    }
}

} // namespace

TF_RipristinaPrototipi::TF_RipristinaPrototipi(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_RipristinaPrototipi"_qs);
    setWindowTitle(u"Prototipi"_qs);
    L_Errori = new QLabel(u"Numero errori "_qs, this);
    L_Errori->setObjectName(u"L_Errori"_qs);
    PSB_Aggiungi = core::CreaPulsante(this, u"PSB_Aggiungi"_qs, u"&Aggiungi"_qs);
    PSB_Precedente = core::CreaPulsante(this, u"PSB_Precedente"_qs, u"<"_qs);
    PSB_Successivo = core::CreaPulsante(this, u"PSB_Successivo"_qs, u">"_qs);
    ASG_PrototipiBackup = grigliaFile(this, u"ASG_PrototipiBackup"_qs);
    ASG_Prototipi = grigliaFile(this, u"ASG_Prototipi"_qs);
    PSB_DaBackupACorrente = core::CreaPulsante(this, u"PSB_DaBackupACorrente"_qs, u"Da Backup a Corrente"_qs);
    PSB_DaCorrenteABackup = core::CreaPulsante(this, u"PSB_DaCorrenteABackup"_qs, u"Da Corrente a Backup"_qs);

    auto *barra = new QHBoxLayout;
    barra->addWidget(L_Errori);
    barra->addStretch();
    barra->addWidget(PSB_Aggiungi);
    barra->addWidget(PSB_Precedente);
    barra->addWidget(PSB_Successivo);
    auto *copie = new QVBoxLayout;
    copie->addStretch();
    copie->addWidget(PSB_DaBackupACorrente);
    copie->addWidget(PSB_DaCorrenteABackup);
    copie->addStretch();
    auto *g = new QGridLayout;
    g->addWidget(new QLabel(u"Backup"_qs, this), 0, 0);
    g->addWidget(new QLabel(u"Correntemente utilizzati"_qs, this), 0, 2);
    g->addWidget(ASG_PrototipiBackup, 1, 0);
    g->addLayout(copie, 1, 1);
    g->addWidget(ASG_Prototipi, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addLayout(g);
    resize(1000, 600);

    for (QTableWidget *griglia : {ASG_PrototipiBackup, ASG_Prototipi})
        connect(griglia, &QTableWidget::currentCellChanged, this, [this](int riga) { selezionaRiga(riga); });
    connect(PSB_DaBackupACorrente, &QPushButton::clicked, this, [this] { Copia(true); });
    connect(PSB_DaCorrenteABackup, &QPushButton::clicked, this, [this] { Copia(false); });
    connect(PSB_Precedente, &QPushButton::clicked, this, [this] { VaiAMarcata(false); });
    connect(PSB_Successivo, &QPushButton::clicked, this, [this] { VaiAMarcata(true); });
    connect(PSB_Aggiungi, &QPushButton::clicked, this, [this] {
        const QString file =
            QFileDialog::getOpenFileName(this, u"Seleziona prototipo da aggiungere"_qs, core::GetCartellaDesktop(),
                                         u"File Word (*.doc *.docx);;File Excel (*.xls *.xlsx)"_qs);
        if (!file.isEmpty())
            Aggiungi(file);
    });
    Carica();
}

void TF_RipristinaPrototipi::Carica()
{
    m_cartella = core::GetCartellaPrototipi();
    m_backup = core::GetCartellaPrototipiBackup();
    m_righe = ConfrontaPrototipi(m_cartella, m_backup);
    for (QTableWidget *g : {ASG_PrototipiBackup, ASG_Prototipi})
        g->setRowCount(int(m_righe.size()));
    m_errori = 0;
    for (int r = 0; r < m_righe.size(); ++r) {
        mostraRiga(r);
        if (!m_righe.at(r).backup || !m_righe.at(r).corrente || m_righe.at(r).Marcata())
            ++m_errori;
    }
    aggiornaErrori();
}

void TF_RipristinaPrototipi::mostraRiga(int riga)
{
    const RigaPrototipo &r = m_righe.at(riga);
    const bool differente = r.backup && r.corrente && r.Marcata();
    const auto colore = [&](const std::optional<QFileInfo> &f) {
        return !f ? QColor(Qt::red) : differente ? QColor(Qt::yellow) : QColor(Qt::white);
    };
    riempiRiga(ASG_PrototipiBackup, riga, r.backup, colore(r.backup));
    riempiRiga(ASG_Prototipi, riga, r.corrente, colore(r.corrente));
}

void TF_RipristinaPrototipi::aggiornaErrori()
{
    L_Errori->setText(u"Numero errori : "_qs + QString::number(m_errori));
    PSB_Precedente->setEnabled(m_errori > 0);
    PSB_Successivo->setEnabled(m_errori > 0);
}

void TF_RipristinaPrototipi::selezionaRiga(int riga)
{
    if (m_selezioneInCorso || riga < 0)
        return;
    m_selezioneInCorso = true;
    ASG_PrototipiBackup->selectRow(riga);
    ASG_Prototipi->selectRow(riga);
    m_selezioneInCorso = false;
}

void TF_RipristinaPrototipi::Copia(bool daBackup)
{
    const int riga = (daBackup ? ASG_PrototipiBackup : ASG_Prototipi)->currentRow();
    if (riga < 0 || riga >= m_righe.size())
        return;
    RigaPrototipo &r = m_righe[riga];
    if (!(daBackup ? r.backup : r.corrente))
        return;
    const QString domanda = daBackup ? u"Sei sicuro di ripristinare il prototipo prendendolo dal backup?"_qs
                                     : u"Sei sicuro di copiare il prototipo dalla cartella corrente a quella di backup?"_qs;
    if (core::MostraMessaggio(domanda, {core::mbSi, core::mbNo}, core::TipoMessaggio::Domanda) != core::mbSi)
        return;
    QStringList errori;
    const bool copiato = daBackup ? CopiaPrototipo(r.nome, m_backup, m_cartella, errori)
                                  : CopiaPrototipo(r.nome, m_cartella, m_backup, errori);
    if (!copiato) {
        core::MostraMessaggio(u"Errori occorsi durante la copia del prototipo."_qs, {core::mbOk},
                              core::TipoMessaggio::Errore, errori.join(u'\n'));
        return;
    }
    core::MostraMessaggio(u"Copia del prototipo avvenuta con SUCCESSO."_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni);
    const bool eraMarcata = r.Marcata();
    const QFileInfo copia((daBackup ? m_cartella : m_backup) + r.nome);
    (daBackup ? r.corrente : r.backup) = copia;
    // Same bytes now, whatever the sizes the listing read before.
    r.backup = QFileInfo(m_backup + r.nome);
    r.corrente = QFileInfo(m_cartella + r.nome);
    mostraRiga(riga);
    if (eraMarcata && !r.Marcata()) {
        --m_errori;
        aggiornaErrori();
    }
    selezionaRiga(riga);
}

void TF_RipristinaPrototipi::Aggiungi(const QString &file)
{
    const QString nome = QFileInfo(file).fileName();
    QStringList errori;
    if (!core::CopiaFile(file, m_cartella + nome, errori) || !core::CopiaFile(file, m_backup + nome, errori))
        return;
    RigaPrototipo r;
    r.nome = nome;
    r.backup = QFileInfo(m_backup + nome);
    r.corrente = QFileInfo(m_cartella + nome);
    qsizetype posizione = 0;
    while (posizione < m_righe.size() && m_righe.at(posizione).nome < nome)
        ++posizione;
    if (posizione < m_righe.size() && m_righe.at(posizione).nome == nome) {
        if (m_righe.at(posizione).Marcata())
            --m_errori;
        m_righe[posizione] = r;
    } else {
        m_righe.insert(posizione, r);
        for (QTableWidget *g : {ASG_PrototipiBackup, ASG_Prototipi})
            g->insertRow(int(posizione));
    }
    mostraRiga(int(posizione));
    aggiornaErrori();
    selezionaRiga(int(posizione));
}

void TF_RipristinaPrototipi::VaiAMarcata(bool avanti)
{
    const int corrente = ASG_Prototipi->currentRow();
    int trovata = -1;
    if (avanti) {
        for (int r = corrente + 1; r < m_righe.size(); ++r) {
            if (m_righe.at(r).Marcata())
                trovata = r;
        }
    } else {
        for (int r = corrente - 1; r >= 0; --r) {
            if (m_righe.at(r).Marcata())
                trovata = r;
        }
    }
    if (trovata >= 0) {
        ASG_Prototipi->setCurrentCell(trovata, 1);
        selezionaRiga(trovata);
    }
}

TF_GestionePrototipiVeloci::TF_GestionePrototipiVeloci(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestionePrototipiVeloci"_qs);
    setWindowTitle(u"Gestione prototipi stampe veloci"_qs);
    ASG_PrototipiVeloci = grigliaFile(this, u"ASG_PrototipiVeloci"_qs);
    PSB_Modifica = core::CreaPulsante(this, u"PSB_Modifica"_qs, u"&Modifica"_qs);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_PrototipiVeloci);
    layout->addWidget(PSB_Modifica, 0, Qt::AlignRight);
    resize(700, 500);
    const QList<QFileInfo> layoutVeloci = ElencaLayoutVeloci(core::GetCartellaPrototipi());
    ASG_PrototipiVeloci->setRowCount(int(layoutVeloci.size()));
    for (int r = 0; r < layoutVeloci.size(); ++r)
        riempiRiga(ASG_PrototipiVeloci, r, layoutVeloci.at(r), Qt::white);
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_GestionePrototipiVeloci::Modifica);
}

void TF_GestionePrototipiVeloci::Modifica()
{
    const int riga = ASG_PrototipiVeloci->currentRow();
    if (riga < 0)
        return;
    // The platform's text editor: the handler of ".html" would be a browser.
    (void)core::ApriFile(core::GetCartellaPrototipi() + ASG_PrototipiVeloci->item(riga, 1)->text(), u"text/plain"_qs);
}

void ApriRipristinoPrototipi(QWidget *parent)
{
    TF_RipristinaPrototipi finestra(parent);
    finestra.exec();
}

void ApriPrototipiVeloci(QWidget *parent)
{
    TF_GestionePrototipiVeloci finestra(parent);
    finestra.exec();
}

void ApriPrototipiVelociProtetti(QWidget *parent)
{
    const std::optional<QString> password = GetPasswordPrototipiVeloci();
    if (!password) {
        if (core::GetTipoUtente(core::UtenteCorrente) != core::tuAmministratore) {
            core::MostraMessaggio(u"La password dei prototipi veloci non è impostata: deve impostarla un "
                                  "amministratore."_qs,
                                  {core::mbOk}, core::TipoMessaggio::Informazioni);
            return;
        }
        bool ok = false;
        const QString nuova = QInputDialog::getText(parent, u"Prototipi veloci"_qs,
                                                    u"Password dei prototipi veloci da impostare:"_qs,
                                                    QLineEdit::Password, {}, &ok);
        if (!ok || nuova.isEmpty())
            return;
        if (const core::Esito e = ImpostaPasswordPrototipiVeloci(nuova); !e)
            core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    if (ControllaPassword(*password, parent))
        ApriPrototipiVeloci(parent);
}

} // namespace vorkan::shell
