#include "exchange/widgets/f_gestione_esporta_database_offline.h"

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/db/database.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/griglieesito.h"
#include "core/ui/tastirapidi.h"
#include "exchange/esportazioneportatile.h"
#include "exchange/widgets/grigliaoperazioni.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/widgets/selezionarecord.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace vorkan::exchange {

namespace {

Q_LOGGING_CATEGORY(registroEsportazione, "vorkan.exchange")

// The installation settings of the export, as the switches give them.
bool TracciaModificheOffline() { return core::IsClienteVerdesca(); }
bool OffriBackupACaldo() { return core::IsClientePervina() || core::IsClienteVarianteIdoneita(); }
bool EsportazioneSoloDatabase() { return core::LeggiOpzioneInstallazione(u"EsportazioneSoloDatabase"_qs); }

} // namespace

TF_Gestione_Esporta_Database_Offline::TF_Gestione_Esporta_Database_Offline(QWidget *parent)
    : core::DialogoBase(parent)
{
    setObjectName(u"TF_Gestione_Esporta_Database_Offline"_qs);
    setWindowTitle(u"Esporta Aziende (da PC FISSO a PORTATILE)"_qs);
    setModal(true);

    Memo1 = core::CreaControllo<QPlainTextEdit>(this, u"Memo1"_qs);
    Memo1->setReadOnly(true);
    Memo1->setPlainText(u"Durante la fase di esportazione è necessario \nUSCIRE dalle altre POSTAZIONI DI LAVORO"_qs);
    Memo1->setMaximumHeight(60);
    MLChB_EsportaPrototipiImmagini =
        core::CreaCasella(this, u"MLChB_EsportaPrototipiImmagini"_qs, u"Esporta Prototipi ed immagini"_qs);
    MLCHB_EsportaDocumenti = core::CreaCasella(this, u"MLCHB_EsportaDocumenti"_qs, u"Esporta documenti aziende/dipendenti"_qs);
    MLChB_UsaGBak = core::CreaCasella(this, u"MLChB_UsaGBak"_qs, u"Nuova modalità backup a caldo"_qs);
    for (QCheckBox *c : {MLChB_EsportaPrototipiImmagini, MLCHB_EsportaDocumenti, MLChB_UsaGBak})
        c->setChecked(true);
    ASG_Operazioni = CreaGrigliaOperazioni(this, 40);
    PSB_Cancella = core::CreaPulsante(this, u"PSB_Cancella"_qs, u"E&sporta"_qs);
    PSB_Esci = core::CreaPulsante(this, u"PSB_Esci"_qs, u"&Esci"_qs);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Cancella);
    pulsanti->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(MLChB_EsportaPrototipiImmagini);
    layout->addWidget(MLCHB_EsportaDocumenti);
    layout->addWidget(MLChB_UsaGBak);
    layout->addWidget(ASG_Operazioni, 1);
    layout->addLayout(pulsanti);
    resize(520, 420);

    connect(PSB_Cancella, &QPushButton::clicked, this, [this] { (void)Esporta(); });
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::reject);
    InstradaTasti({MLChB_EsportaPrototipiImmagini, MLCHB_EsportaDocumenti, MLChB_UsaGBak, ASG_Operazioni});

    records::TR_Stampe_Esportazione_Azienda stato;
    if (stato.Carica())
        MLChB_EsportaPrototipiImmagini->setChecked(stato.GetEsportaPrototipiImmagini());
    // The copy is always made by the engine's backup and restore, never by copying the
    // file: the choice of the old way is not offered, and the memo asks the other
    // workstations to leave wherever the database lies.
    MLChB_UsaGBak->setVisible(false);
    const core::Database *db = core::DatabaseOPredefinito(nullptr);
    const bool locale = db && !core::Database::IsRemoto(db->Parametri().database);
    Memo1->setVisible(!locale || !(OffriBackupACaldo() || TracciaModificheOffline()));
    if (EsportazioneSoloDatabase()) {
        MLChB_EsportaPrototipiImmagini->setChecked(false);
        MLCHB_EsportaDocumenti->setChecked(false);
    }
}

TF_Gestione_Esporta_Database_Offline::~TF_Gestione_Esporta_Database_Offline() = default;

bool TF_Gestione_Esporta_Database_Offline::ScegliAziende(QList<AziendaScelta> &aziende)
{
    QList<core::VoceElenco> voci;
    if (records::SelezionaAziende(u"Seleziona le aziende da esportare"_qs, voci, QString(), false)
        != core::EsitoDialogo::Confermato)
        return false;
    for (const core::VoceElenco &v : voci)
        aziende << AziendaScelta{v.testo, v.oggetto.toLongLong()};
    return true;
}

QString TF_Gestione_Esporta_Database_Offline::NomeEsportazione(const QList<AziendaScelta> &aziende)
{
    return NomeEsportazionePortatile(aziende);
}

QString TF_Gestione_Esporta_Database_Offline::ScegliArchivio(const QString &proposto)
{
    return core::ScegliFileDaSalvare(this, u"Nome file da esportare"_qs,
                                     QDir(core::GetCartellaEsportazioni()).filePath(proposto), u"zip file|*.zip"_qs,
                                     u"zip"_qs);
}

bool TF_Gestione_Esporta_Database_Offline::Esporta()
{
    QList<AziendaScelta> aziende;
    if (!ScegliAziende(aziende))
        return false;
    if (!Completo() && aziende.isEmpty()) {
        core::Errore(u"Selezionare almeno un'azienda da esportare."_qs);
        return false;
    }
    OpzioniEsportazionePortatile o;
    o.aziende = aziende;
    o.completo = Completo();
    o.documenti = MLCHB_EsportaDocumenti->isChecked();
    o.prototipiImmagini = MLChB_EsportaPrototipiImmagini->isChecked();
    o.momento = core::Adesso();
    o.archivio = ScegliArchivio(NomeArchivioPortatile(NomeEsportazione(aziende), o.momento.date()));
    if (o.archivio.isEmpty())
        return false;

    core::Database *db = core::DatabaseOPredefinito(nullptr);
    if (!db) {
        core::Errore(u"Errore occorso durante la fase di esportazione."_qs, u"Nessun database aperto."_qs);
        return false;
    }
    QStringList altre;
    try {
        altre = AltreConnessioni(*db);
    } catch (const core::fb::Error &e) {
        core::Errore(u"Errore occorso durante la fase di esportazione."_qs, e.messaggio());
        return false;
    }
    // The copy is consistent whoever is attached, but what the others write from now on
    // does not reach it: they are named so that the user can have them leave.
    if (!altre.isEmpty())
        core::Informa(u"Il database è ancora attivo e questo può creare problemi nella copia del database."_qs,
                      altre.join(u"\n"_qs));

    const QElapsedTimer inizio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    const EsitoEsportazionePortatile r = EseguiEsportazionePortatile(
        *db, o, [this](const QString &passo, bool ok) { core::ScriviEsitoGriglia(ASG_Operazioni, passo, ok, false); });
    m_log += r.log;
    const qint64 ms = inizio.elapsed();
    m_log << u"Tempo trascorso %1:%2:%3 : "_qs.arg(ms / 60000, 2, 10, QChar(u'0'))
                 .arg((ms / 1000) % 60, 2, 10, QChar(u'0'))
                 .arg(ms % 1000, 3, 10, QChar(u'0'));
    if (r.ok)
        core::Informa(u"Esportazione dati terminata CORRETTAMENTE"_qs);
    else
        core::Errore(u"Esportazione dati terminata CON ERRORI"_qs, r.log.join(u"\n"_qs));
    return r.ok;
}

void TF_Gestione_Esporta_Database_Offline::CtrlPressUp(QObject *sender, QKeyEvent *evento)
{
    core::ComandiRapidi comandi;
    comandi.esci = [this](QObject *) { reject(); };
    core::GestisciTastoRapido(sender, evento->key(), evento->modifiers(), comandi);
}

void TF_Gestione_Esporta_Database_Offline::done(int esito)
{
    records::TR_Stampe_Esportazione_Azienda stato;
    (void)stato.Carica();
    stato.SetEsportaPrototipiImmagini(MLChB_EsportaPrototipiImmagini->isChecked());
    if (!stato.Salva())
        qCWarning(registroEsportazione) << "export options not saved:" << stato.GetUltimoErrore();
    core::DialogoBase::done(esito);
}

TF_Gestione_Esporta_Database_Offline_Completo::TF_Gestione_Esporta_Database_Offline_Completo(QWidget *parent)
    : TF_Gestione_Esporta_Database_Offline(parent)
{
    setObjectName(u"TF_Gestione_Esporta_Database_Offline_Completo"_qs);
    setWindowTitle(u"Esportazione Database"_qs);
    MLChB_EsportaPrototipiImmagini->setEnabled(false);
    MLCHB_EsportaDocumenti->setChecked(false);
    MLCHB_EsportaDocumenti->setVisible(false);
}

bool TF_Gestione_Esporta_Database_Offline_Completo::ScegliAziende(QList<AziendaScelta> &aziende)
{
    aziende.clear();
    return true;
}

QString TF_Gestione_Esporta_Database_Offline_Completo::NomeEsportazione(const QList<AziendaScelta> &)
{
    return u"COMPLETO"_qs;
}

void ApriGestioneEsportaDatabaseOffline(QWidget *parent)
{
    std::unique_ptr<TF_Gestione_Esporta_Database_Offline> finestra;
    if (TracciaModificheOffline())
        finestra = std::make_unique<TF_Gestione_Esporta_Database_Offline_Completo>(parent);
    else
        finestra = std::make_unique<TF_Gestione_Esporta_Database_Offline>(parent);
    finestra->exec();
}

} // namespace vorkan::exchange
