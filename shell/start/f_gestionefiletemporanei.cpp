/*
 * Searches the documents folder for temporary files, lists them and deletes them on request.
 * m_elenco holds the result of the last search that found something; the list widget is only its
 * display, refilled by mostra. Ricerca fills m_elenco and Cancella works on it, so a search comes
 * before a deletion.
 */
#include "shell/start/f_gestionefiletemporanei.h"

#include "core/base/notificatore.h"
#include "core/files/cartelle.h"
#include "core/files/filetemporanei.h"
#include "shell/start/messaggimain.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::shell {

TF_GestioneFileTemporanei::TF_GestioneFileTemporanei(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestioneFileTemporanei"_qs);
    setWindowTitle(u"Gestione file temporanei (~$)"_qs);
    ASG_Dati = new QListWidget(this);
    ASG_Dati->setObjectName(u"ASG_Dati"_qs);
    PSB_Modifica = new QPushButton(u"&Ricerca"_qs, this);
    PSB_Modifica->setObjectName(u"PSB_Modifica"_qs);
    PSB_Cancella = new QPushButton(u"&Cancella"_qs, this);
    PSB_Cancella->setObjectName(u"PSB_Cancella"_qs);
    PSB_Esci = new QPushButton(u"&Esci"_qs, this);
    PSB_Esci->setObjectName(u"PSB_Esci"_qs);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addWidget(PSB_Modifica);
    pulsanti->addWidget(PSB_Cancella);
    pulsanti->addStretch();
    pulsanti->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ASG_Dati, 1);
    layout->addLayout(pulsanti);
    resize(600, 400);
    connect(PSB_Modifica, &QPushButton::clicked, this, &TF_GestioneFileTemporanei::Ricerca);
    connect(PSB_Cancella, &QPushButton::clicked, this, &TF_GestioneFileTemporanei::Cancella);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::accept);
}

void TF_GestioneFileTemporanei::mostra()
{
    // Cleared first because addItems appends; without it a second search would list the files
    // twice.
    ASG_Dati->clear();
    ASG_Dati->addItems(m_elenco);
}

void TF_GestioneFileTemporanei::Ricerca()
{
    const QStringList trovati = core::ElencaFileTemporanei(core::GetCartellaDocumenti());
    // An empty result keeps the earlier list: after a search with 3 files, one with none still
    // shows those 3 while the message reports 0.
    if (!trovati.isEmpty()) {
        m_elenco = trovati;
        mostra();
    }
    Informa(u"Ricerca terminata.\r\nTrovati "_qs + QString::number(trovati.size()) + u" file temporanei."_qs);
}

void TF_GestioneFileTemporanei::Cancella()
{
    // Any answer that Chiedi does not count as a yes leaves both the files and the list as they
    // are.
    if (!core::Chiedi(u"Sei sicuro di voler eliminare i file temporanei trovati dalla ricerca?"_qs,
                      {core::mbNo, core::mbSi}))
        return;
    // The whole list is handed over, whatever row is selected. The files that resisted come back
    // and become the details of the error message, one per line.
    const QStringList falliti = core::EliminaFileTemporanei(m_elenco);
    mostra();
    if (!falliti.isEmpty())
        Errore(u"Non è stato possibile eliminare alcuni file (vedi dettagli)."_qs, falliti.join(u"\r\n"_qs));
}

bool ApriFileTemporanei(QWidget *parent)
{
    TF_GestioneFileTemporanei finestra(parent);
    // Only "&Esci" accepts; closing with Escape or the title bar gives false.
    return finestra.exec() == QDialog::Accepted;
}

} // namespace vorkan::shell
