#include "exchange/widgets/f_gestionespostaaziende.h"

#include "core/base/notificatore.h"
#include "core/db/dm_ostrel.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "exchange/copiaaziende.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace vorkan::exchange {

TF_GestioneSpostaAziende::TF_GestioneSpostaAziende(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"F_GestioneSpostaAziende"_qs);
    setWindowTitle(u"Sposta aziende"_qs);

    CB_Sorgente = core::CreaControllo<QComboBox>(this, u"CB_Sorgente"_qs);
    CB_Destinazione = core::CreaControllo<QComboBox>(this, u"CB_Destinazione"_qs);
    ChLB_AziendeSorgente = core::CreaControllo<QListWidget>(this, u"ChLB_AziendeSorgente"_qs);
    ChLB_AziendeDestinazione = core::CreaControllo<QListWidget>(this, u"ChLB_AziendeDestinazione"_qs);
    VAI = core::CreaPulsante(this, u"VAI"_qs, u"VAI"_qs);

    auto *layout = new QGridLayout(this);
    layout->addWidget(core::CreaEtichetta(this, u"L_Sorgente"_qs, u"Sorgente"_qs), 0, 0);
    layout->addWidget(core::CreaEtichetta(this, u"L_Destinazione"_qs, u"Destinazione"_qs), 0, 1);
    layout->addWidget(CB_Sorgente, 1, 0);
    layout->addWidget(CB_Destinazione, 1, 1);
    layout->addWidget(core::CreaEtichetta(this, u"L_AziendeSorgente"_qs, u"Aziende"_qs), 2, 0);
    layout->addWidget(core::CreaEtichetta(this, u"L_AziendeDestinazione"_qs, u"Aziende"_qs), 2, 1);
    layout->addWidget(ChLB_AziendeSorgente, 3, 0);
    layout->addWidget(ChLB_AziendeDestinazione, 3, 1);
    layout->addWidget(VAI, 4, 0, 1, 2, Qt::AlignRight);
    layout->setRowStretch(3, 1);
    resize(640, 480);

    const core::fb::ParametriConnessione parametri =
        core::DM_Ostrel ? core::DM_Ostrel->IBDB_Ostrel.Parametri() : core::fb::ParametriConnessione();
    m_sorgente.SetParametri(parametri);
    m_destinazione.SetParametri(parametri);
    core::CaricaComboDatabase(CB_Sorgente);
    core::CaricaComboDatabase(CB_Destinazione);
    // The file shown is the file opened: the first one on both sides.
    CB_SorgenteChange();
    CB_DestinazioneChange();
    connect(CB_Sorgente, &QComboBox::activated, this, [this] { CB_SorgenteChange(); });
    connect(CB_Destinazione, &QComboBox::activated, this, [this] { CB_DestinazioneChange(); });
    connect(VAI, &QPushButton::clicked, this, [this] { VAIClick(); });
}

TF_GestioneSpostaAziende::~TF_GestioneSpostaAziende()
{
    m_sorgente.Close();
    m_destinazione.Close();
}

void TF_GestioneSpostaAziende::CB_SorgenteChange() { ApriLato(CB_Sorgente, m_sorgente, ChLB_AziendeSorgente); }

void TF_GestioneSpostaAziende::CB_DestinazioneChange()
{
    ApriLato(CB_Destinazione, m_destinazione, ChLB_AziendeDestinazione);
}

void TF_GestioneSpostaAziende::ApriLato(QComboBox *combo, core::Database &db, QListWidget *lista)
{
    lista->clear();
    db.Close();
    if (combo->currentIndex() < 0)
        return;
    db.SetDatabaseName(core::AggiungiBackslash(core::GetPercorsoDatabase()) + combo->currentData().toString());
    if (core::Esito e = db.Open(); !e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    try {
        const core::fb::ResultSet rs =
            db.Seleziona(core::ComandoSql(u"SELECT COD_AZI, NOM_AZI FROM AZIENDE ORDER BY NOM_AZI"_qs));
        for (int i = 0; i < rs.ContaRighe(); ++i) {
            auto *voce = new QListWidgetItem(rs.valore(i, 1).toString(), lista);
            voce->setData(Qt::UserRole, rs.valore(i, 0).toInt());
            voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
            voce->setCheckState(Qt::Unchecked);
            QApplication::processEvents();
        }
    } catch (const core::fb::Error &e) {
        core::MostraMessaggio(e.messaggio(), {core::mbOk}, core::TipoMessaggio::Errore);
    }
}

void TF_GestioneSpostaAziende::VAIClick()
{
    if (!m_sorgente.IsOpen() || !m_destinazione.IsOpen())
        return;
    QList<int> aziende;
    for (int i = 0; i < ChLB_AziendeSorgente->count(); ++i) {
        const QListWidgetItem *voce = ChLB_AziendeSorgente->item(i);
        if (voce->checkState() == Qt::Checked)
            aziende.append(voce->data(Qt::UserRole).toInt());
    }
    QStringList errori;
    (void)CopiaAziendeTraDatabase(aziende, m_sorgente, m_destinazione, errori);
    if (!errori.isEmpty())
        core::MostraMessaggio(errori.join(u'\n'), {core::mbOk}, core::TipoMessaggio::Errore);
}

void ApriGestioneSpostaAziende(QWidget *parent)
{
    auto *finestra = new TF_GestioneSpostaAziende(parent);
    finestra->setAttribute(Qt::WA_DeleteOnClose);
    finestra->show();
}

} // namespace vorkan::exchange
