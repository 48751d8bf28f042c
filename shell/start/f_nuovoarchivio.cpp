/*
 * Collects the data of a new archive in a form and hands them to CreaNuovoArchivio, which does the
 * checking and the creation. The fields are read only when the user confirms; a failure leaves the
 * dialog open with everything still typed in. ApriNuovoArchivio wraps the modal run and gives the
 * caller the name.
 */
#include "shell/start/f_nuovoarchivio.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/widgets/sceltafile.h"
#include "shell/upgrade/nuovoarchivio.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::shell {

TF_NuovoArchivio::TF_NuovoArchivio(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_NuovoArchivio"_qs);
    setWindowTitle(u"Nuovo archivio"_qs);
    // Makes one edit whose object name equals its member name; with password set the typed text is
    // masked.
    const auto campo = [this](const char *nome, bool password = false) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        if (password)
            e->setEchoMode(QLineEdit::Password);
        return e;
    };
    E_Nome = campo("E_Nome");
    E_Cartella = campo("E_Cartella");
    E_Cartella->setText(core::GetCartellaDatabase());
    BT_Cartella = new QPushButton(u"…"_qs, this);
    BT_Cartella->setObjectName(u"BT_Cartella"_qs);
    E_Titolare = campo("E_Titolare");
    E_Amministratore = campo("E_Amministratore");
    // The limit counts characters before Conferma trims them: two leading spaces leave room for 8
    // of the 10.
    E_Amministratore->setMaxLength(10);
    E_Password = campo("E_Password", true);
    E_Conferma = campo("E_Conferma", true);
    BT_Conferma = new QPushButton(u"&Conferma"_qs, this);
    BT_Conferma->setObjectName(u"BT_Conferma"_qs);
    BT_Annulla = new QPushButton(u"&Annulla"_qs, this);
    BT_Annulla->setObjectName(u"BT_Annulla"_qs);

    auto *cartella = new QHBoxLayout;
    cartella->addWidget(E_Cartella);
    cartella->addWidget(BT_Cartella);
    auto *campi = new QFormLayout;
    campi->addRow(u"Nome archivio"_qs, E_Nome);
    campi->addRow(u"Cartella"_qs, cartella);
    campi->addRow(u"Titolare"_qs, E_Titolare);
    campi->addRow(u"Amministratore"_qs, E_Amministratore);
    campi->addRow(u"Password"_qs, E_Password);
    campi->addRow(u"Conferma password"_qs, E_Conferma);
    auto *pulsanti = new QDialogButtonBox(this);
    pulsanti->addButton(BT_Conferma, QDialogButtonBox::AcceptRole);
    pulsanti->addButton(BT_Annulla, QDialogButtonBox::RejectRole);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(campi);
    layout->addWidget(pulsanti);

    connect(BT_Cartella, &QPushButton::clicked, this,
            [this] { core::ScegliCartellaInEdit(this, u"Cartella dell'archivio"_qs, E_Cartella); });
    // Connected to Conferma and not to accept(), so the button's AcceptRole in the box does not
    // close the dialog by itself.
    connect(BT_Conferma, &QPushButton::clicked, this, &TF_NuovoArchivio::Conferma);
    connect(BT_Annulla, &QPushButton::clicked, this, &QDialog::reject);
}

QString TF_NuovoArchivio::NomeArchivio() const { return E_Nome->text().trimmed(); }

void TF_NuovoArchivio::Conferma()
{
    DatiNuovoArchivio dati;
    dati.nome = NomeArchivio();
    dati.cartella = core::AggiungiBackslash(E_Cartella->text().trimmed());
    dati.titolare = E_Titolare->text();
    dati.amministratore = E_Amministratore->text().trimmed();
    // Both passwords go on exactly as typed, spaces included, unlike the name, the folder and the
    // administrator, which are trimmed.
    dati.password = E_Password->text();
    dati.conferma = E_Conferma->text();
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(0, u"Creazione dell'archivio in corso"_qs);
    const core::Esito esito = CreaNuovoArchivio(dati);
    // Closed before the outcome is tested, so the progress is gone on both paths and does not stay
    // up beside the error message.
    avanzamento.Chiudi();
    if (!esito) {
        core::MostraMessaggio(esito.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, esito.dettagli);
        // Returning without accept() keeps the dialog open for another try.
        return;
    }
    accept();
}

bool ApriNuovoArchivio(QWidget *parent, QString &nome)
{
    TF_NuovoArchivio dialogo(parent);
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Written only after acceptance: on cancel the caller's string keeps its value. The dialog is
    // hidden by now but still alive, so its edit can be read.
    nome = dialogo.NomeArchivio();
    return true;
}

} // namespace vorkan::shell
