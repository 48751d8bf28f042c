#include "exchange/widgets/f_importavisitevernaqua.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "documents/output/office/griglieufficio.h"
#include "exchange/importavisitevernaqua.h"
#include "records/company/dottore.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vorkan::exchange {

namespace {

QIcon IconaEsito(int tipo)
{
    const QStyle::StandardPixmap icone[] = {QStyle::SP_MessageBoxInformation, QStyle::SP_MessageBoxCritical,
                                            QStyle::SP_FileDialogNewFolder};
    return QApplication::style()->standardIcon(icone[tipo < 0 || tipo > 2 ? 0 : tipo]);
}

QTableView *Griglia(QWidget *parent, const QString &nome, services::TModelloGriglia &modello)
{
    auto *g = core::CreaControllo<QTableView>(parent, nome);
    g->setModel(&modello);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

TF_ImportaVisiteVernaqua::TF_ImportaVisiteVernaqua(QWidget *parent, core::Database *db)
    : core::DialogoBase(parent)
    , m_db(db)
{
    setObjectName(u"F_ImportaVisiteVernaqua"_qs);
    setWindowTitle(u"Importa Visite"_qs);

    Gauge1 = core::CreaControllo<QProgressBar>(this, u"Gauge1"_qs);
    Gauge1->setValue(0);
    MLCB_Medici = core::CreaControllo<QComboBox>(this, u"MLCB_Medici"_qs);
    MLCB_Medici->addItem(QString());
    records::TRL_Dottori dottori(m_db);
    QStringList nomi;
    if (dottori.Carica({}, {}, false))
        for (int i = 0; i < dottori.Conta(); ++i)
            nomi.append(dottori.Elemento(i)->GetNOM_DOT());
    nomi.sort();
    MLCB_Medici->addItems(nomi);

    P_Aziende = core::CreaControllo<QWidget>(this, u"P_Aziende"_qs);
    PSB_NuovaAzienda = core::CreaPulsante(P_Aziende, u"PSB_NuovaAzienda"_qs, u"&Seleziona file"_qs);
    PSB_ImportaVisite = core::CreaPulsante(P_Aziende, u"PSB_ImportaVisite"_qs, u"Importa"_qs);
    PSB_ImportaVisite->setEnabled(false);
    PSB_Esci = core::CreaPulsante(P_Aziende, u"PSB_Esci"_qs, u"Esci"_qs);
    L_Errori = core::CreaEtichetta(P_Aziende, u"L_Errori"_qs, u"Errori:"_qs);
    L_Errori->setVisible(false);
    L_Errori->setCursor(Qt::PointingHandCursor);
    L_Errori->installEventFilter(this);
    auto *pulsanti = new QHBoxLayout(P_Aziende);
    pulsanti->addWidget(PSB_NuovaAzienda);
    pulsanti->addWidget(PSB_ImportaVisite);
    pulsanti->addWidget(L_Errori, 1);
    pulsanti->addWidget(PSB_Esci);

    PageControl1 = core::CreaControllo<QTabWidget>(this, u"PageControl1"_qs);
    TS_Visite = core::CreaControllo<QWidget>(PageControl1, u"TS_Visite"_qs);
    TS_Log = core::CreaControllo<QWidget>(PageControl1, u"TS_Log"_qs);
    ASG_Visite = Griglia(TS_Visite, u"ASG_Visite"_qs, m_visite);
    m_esito.ImpostaIntestazione({}, {QString(), u"Esito"_qs});
    ASG_Log = Griglia(TS_Log, u"ASG_Log"_qs, m_esito);
    ASG_Log->setColumnWidth(0, 28);
    (new QVBoxLayout(TS_Visite))->addWidget(ASG_Visite);
    (new QVBoxLayout(TS_Log))->addWidget(ASG_Log);
    PageControl1->addTab(TS_Visite, u"Visite da importare"_qs);
    PageControl1->addTab(TS_Log, u"Esito importazione dati"_qs);

    auto *medico = new QHBoxLayout;
    medico->addWidget(core::CreaEtichetta(this, u"L_Medico"_qs, u"Medico"_qs));
    medico->addWidget(MLCB_Medici, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(medico);
    layout->addWidget(P_Aziende);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Gauge1);
    resize(900, 560);

    connect(PSB_NuovaAzienda, &QPushButton::clicked, this, [this] { PSB_NuovaAziendaClick(); });
    connect(PSB_ImportaVisite, &QPushButton::clicked, this, [this] { PSB_ImportaVisiteClick(); });
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::accept);
}

bool TF_ImportaVisiteVernaqua::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == L_Errori && evento->type() == QEvent::MouseButtonRelease) {
        L_ErroriClick();
        return true;
    }
    return core::DialogoBase::eventFilter(oggetto, evento);
}

void TF_ImportaVisiteVernaqua::PSB_NuovaAziendaClick()
{
    const QString file = core::ScegliFile(this, u"Seleziona file"_qs, core::GetCartellaDesktop(),
                                          u"Excel file (*.xls *.xlsx)"_qs);
    if (!file.isEmpty())
        CaricaFoglio(file);
}

void TF_ImportaVisiteVernaqua::CaricaFoglio(const QString &file)
{
    if (!documents::ImportaExcelInGriglia(file, m_visite)) {
        // Nothing of an earlier sheet stays to be imported in the name of this one.
        m_visite.Svuota();
        m_errori.clear();
        L_Errori->setVisible(false);
        PSB_ImportaVisite->setEnabled(false);
        return;
    }
    Gauge1->setRange(0, std::max(1, m_visite.rowCount()));
    Gauge1->setValue(Gauge1->maximum());
    ControllaVisiteCaricate();
    PSB_ImportaVisite->setEnabled(m_visite.rowCount() > 2
                                  || (m_visite.rowCount() == 2 && !m_visite.Testo(1, cvAzienda).isEmpty()));
}

QList<QStringList> TF_ImportaVisiteVernaqua::righe() const
{
    QList<QStringList> r;
    // Row 0 holds the sheet's header.
    for (int i = 1; i < m_visite.rowCount(); ++i) {
        QStringList celle;
        for (int c = 0; c < m_visite.columnCount(); ++c)
            celle << m_visite.Testo(i, c);
        r << celle;
    }
    return r;
}

void TF_ImportaVisiteVernaqua::ControllaVisiteCaricate()
{
    ASG_Visite->setUpdatesEnabled(false);
    ArchivioVisiteVernaqua archivio(m_db);
    const ControlloVisite c = exchange::ControllaVisiteCaricate(righe(), archivio);
    for (const auto &[riga, colonna] : c.celleErrate) {
        m_visite.ImpostaDato(riga + 1, colonna, Qt::DecorationRole, IconaEsito(1));
        m_visite.ImpostaDato(riga + 1, colonna, RuoloIcona, 1);
    }
    ASG_Visite->setUpdatesEnabled(true);
    m_errori = c.errori;
    L_Errori->setVisible(c.Totale() > 0);
    L_Errori->setText(c.Totale() > 0 ? c.Didascalia() : u"Errori:"_qs);
}

void TF_ImportaVisiteVernaqua::L_ErroriClick()
{
    if (m_errori.isEmpty())
        return;
    const QString file =
        QDir(core::GetCartellaTempWindows()).filePath(core::Adesso().toString(u"yyyyMMddhhmmsszzz"_qs) + u".txt"_qs);
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(m_errori.join(u"\r\n"_qs).toUtf8()) < 0 || !f.commit()) {
        core::Errore(u"Impossibile scrivere l'elenco degli errori in "_qs + file, f.errorString());
        return;
    }
    (void)core::ApriFile(file);
}

void TF_ImportaVisiteVernaqua::aggiungiRigaEsito(int tipo, const QString &testo)
{
    const int r = m_esito.AggiungiRiga();
    m_esito.ImpostaDato(r, 0, Qt::DecorationRole, IconaEsito(tipo));
    m_esito.ImpostaDato(r, 0, RuoloIcona, tipo);
    m_esito.ImpostaTesto(r, 1, testo);
}

void TF_ImportaVisiteVernaqua::PSB_ImportaVisiteClick()
{
    const QString dottore = MLCB_Medici->currentText();
    if (dottore.isEmpty()) {
        core::Informa(u"Non è stato impostato il medico che ha eseguito le visite."_qs);
        return;
    }
    const QList<QStringList> tutte = righe();
    Gauge1->setRange(0, int(std::max<qsizetype>(1, tutte.size())));
    Gauge1->setValue(0);
    m_esito.Svuota();
    ArchivioVisiteVernaqua archivio(m_db);
    ImportazioneVisiteVernaqua importazione(dottore, archivio);
    qsizetype mostrati = 0;
    for (qsizetype i = 0; i < tutte.size(); ++i) {
        importazione.ImportaRiga(tutte[i]);
        for (; mostrati < importazione.Esiti().size(); ++mostrati) {
            const RigaEsito &e = importazione.Esiti()[mostrati];
            aggiungiRigaEsito(int(e.tipo), e.testo);
        }
        Gauge1->setValue(int(i + 1));
        QCoreApplication::processEvents();
    }
    m_fileLog = ConcludiImportazioneVisite(importazione.Log(), m_db);
    PageControl1->setCurrentWidget(TS_Log);
    core::Informa(u"Elaborazione terminata"_qs);
}

void ApriImportaVisiteVernaqua(QWidget *parent)
{
    TF_ImportaVisiteVernaqua finestra(parent);
    finestra.PageControl1->setCurrentWidget(finestra.TS_Visite);
    finestra.exec();
}

} // namespace vorkan::exchange
