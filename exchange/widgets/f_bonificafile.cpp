#include "exchange/widgets/f_bonificafile.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/db/dm_ostrel.h"
#include "core/db/fbclient.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/aiutiinput.h"
#include "exchange/filebonifica.h"
#include "records/widgets/selezionarecord.h"
#include "shell/start/accesso.h"
#include "shell/start/statoapplicazione.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace vorkan::exchange {

namespace {

QSpinBox *campoCodiceVisitaBonifica(QWidget *parent, const char *nome)
{
    auto *s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(nome));
    s->setRange(0, std::numeric_limits<int>::max());
    return s;
}

QDialogButtonBox *pulsantiBonifica(QDialog *dialogo)
{
    auto *b = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialogo);
    b->setObjectName(u"BB_Pulsanti"_qs);
    QObject::connect(b, &QDialogButtonBox::accepted, dialogo, &QDialog::accept);
    QObject::connect(b, &QDialogButtonBox::rejected, dialogo, &QDialog::reject);
    return b;
}

} // namespace

TF_IntervalliVisite::TF_IntervalliVisite(QWidget *parent)
    : QDialog(parent)
    , SE_Da1(campoCodiceVisitaBonifica(this, "SE_Da1"))
    , SE_A1(campoCodiceVisitaBonifica(this, "SE_A1"))
    , SE_Da2(campoCodiceVisitaBonifica(this, "SE_Da2"))
    , SE_A2(campoCodiceVisitaBonifica(this, "SE_A2"))
{
    setObjectName(u"F_IntervalliVisite"_qs);
    setWindowTitle(u"Esportazione normopatologie"_qs);
    auto *campi = new QFormLayout;
    campi->addRow(u"1° intervallo: da codice visita"_qs, SE_Da1);
    campi->addRow(u"a codice visita"_qs, SE_A1);
    campi->addRow(u"2° intervallo: da codice visita"_qs, SE_Da2);
    campi->addRow(u"a codice visita"_qs, SE_A2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsantiBonifica(this));
}

QList<std::pair<int, int>> TF_IntervalliVisite::Intervalli() const
{
    QList<std::pair<int, int>> intervalli;
    for (const auto &[da, a] : {std::pair{SE_Da1, SE_A1}, std::pair{SE_Da2, SE_A2}}) {
        const int inizio = da->value();
        const int fine = a->value();
        if (inizio == 0 && fine == 0)
            continue;
        intervalli.append({std::min(inizio, fine), std::max(inizio, fine)});
    }
    return intervalli;
}

TF_DatabaseDestinazione::TF_DatabaseDestinazione(QWidget *parent)
    : QDialog(parent)
    , MLCB_DB(new QComboBox(this))
    , MLE_Password(new QLineEdit(this))
{
    setObjectName(u"F_DatabaseDestinazione"_qs);
    setWindowTitle(u"Importazione normopatologie"_qs);
    MLCB_DB->setObjectName(u"MLCB_DB"_qs);
    MLE_Password->setObjectName(u"MLE_Password"_qs);
    MLE_Password->setEchoMode(QLineEdit::Password);
    core::CaricaComboDatabase(MLCB_DB);
    if (const int corrente = MLCB_DB->findText(shell::DatabaseCorrente, Qt::MatchFixedString); corrente >= 0)
        MLCB_DB->setCurrentIndex(corrente);
    // The login's own database needs no second sign-in.
    const auto aggiorna = [this] {
        MLE_Password->setEnabled(MLCB_DB->currentText().compare(shell::DatabaseCorrente, Qt::CaseInsensitive) != 0);
    };
    connect(MLCB_DB, &QComboBox::currentIndexChanged, this, aggiorna);
    aggiorna();
    auto *campi = new QFormLayout;
    campi->addRow(u"Database di destinazione"_qs, MLCB_DB);
    campi->addRow(u"Password"_qs, MLE_Password);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsantiBonifica(this));
}

std::unique_ptr<core::Database> TF_DatabaseDestinazione::Connetti() const
{
    if (MLCB_DB->currentIndex() < 0) {
        core::Errore(u"Nessun database di destinazione."_qs);
        return nullptr;
    }
    auto db = std::make_unique<core::Database>();
    core::fb::ParametriConnessione p = core::DM_Ostrel->IBDB_Ostrel.Parametri();
    p.database = core::GetPercorsoDatabase() + MLCB_DB->currentData().toString();
    db->SetParametri(p);
    try {
        if (const core::Esito aperto = db->Open(); !aperto) {
            core::Errore(aperto.messaggio, aperto.dettagli);
            return nullptr;
        }
        if (MLE_Password->isEnabled()) {
            const core::EsitoCredenziali credenziali = core::VerificaCredenziali(core::UtenteCorrente,
                                                                                 MLE_Password->text(), db.get());
            if (!credenziali.utente) {
                core::Errore(credenziali.errore.isEmpty() ? shell::MessaggioCredenzialiErrate : credenziali.errore);
                return nullptr;
            }
        }
    } catch (const core::fb::Error &e) {
        core::Errore(e.messaggio());
        return nullptr;
    }
    return db;
}

void ApriEsportaNormopatologie(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    TF_IntervalliVisite dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const QList<std::pair<int, int>> intervalli = dialogo.Intervalli();
    if (intervalli.isEmpty()) {
        core::Informa(u"Nessun intervallo di codici visita indicato."_qs);
        return;
    }
    const QString cartella = GetCartellaBonifica();
    QStringList errori;
    const int scritti = EsportaNormopatologie(intervalli, cartella, errori);
    const QString esito = u"Esportate "_qs + QString::number(scritti) + u" normopatologie in "_qs + cartella;
    if (errori.isEmpty())
        core::Informa(esito);
    else
        core::Errore(esito, errori.join(u"\r\n"_qs));
}

void ApriImportaNormopatologie(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    TF_DatabaseDestinazione dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    const std::unique_ptr<core::Database> db = dialogo.Connetti();
    if (!db)
        return;
    const int inserite = ImportaNormopatologie(GetCartellaBonifica(), db.get());
    core::Informa(u"Importate "_qs + QString::number(inserite) + u" normopatologie nel database "_qs
                  + dialogo.MLCB_DB->currentText() + u'.');
}

void ApriImportaAnamnesi(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    QList<core::VoceElenco> aziende;
    if (records::SelezionaAziende(u"Seleziona l'azienda delle anamnesi"_qs, aziende, QString(), true)
            != core::EsitoDialogo::Confermato
        || aziende.isEmpty())
        return;
    const QString file = core::ScegliFile(parent, u"File delle anamnesi"_qs, GetCartellaBonifica(),
                                          u"XML File (*.xml)"_qs);
    if (file.isEmpty())
        return;
    (void)ImportaAnamnesi(file, aziende.first().oggetto.toInt());
}

} // namespace vorkan::exchange
