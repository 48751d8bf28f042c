#include "shell/maintenance/widgets/f_proteggidocumenti.h"

#include "core/base/notificatore.h"
#include "core/documents/percorsidocumenti.h"
#include "core/identity/ricerche.h"
#include "core/ui/dialogobase.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace vorkan::shell {

namespace {

QProgressBar *barra(QWidget *padre, const QString &nome)
{
    auto *b = new QProgressBar(padre);
    b->setObjectName(nome);
    b->setValue(0);
    return b;
}

// "#,###,###": Italian thousands, nothing for 0.
QString conteggio(int n) { return n == 0 ? QString() : QLocale(QLocale::Italian).toString(n); }

// The files that failed, for the message's details.
void riepilogoFalliti(const EsitoProtezioneArchivio &esito, const QString &testo)
{
    if (!esito.Completo())
        core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Errore, esito.falliti.join(u'\n'), true);
}

} // namespace

TF_GestioneProteggiDocumenti::TF_GestioneProteggiDocumenti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestioneProteggiDocumenti"_qs);
    setWindowTitle(u"Protezione Documenti"_qs);
    PSB_Elabora = new QPushButton(u"&Elabora"_qs, this);
    PSB_Elabora->setObjectName(u"PSB_Elabora"_qs);
    PB_Aziende = barra(this, u"PB_Aziende"_qs);
    PB_Dipendenti = barra(this, u"PB_Dipendenti"_qs);
    PB_Documenti = barra(this, u"PB_Documenti"_qs);
    L_Azienda = core::CreaEtichetta(this, u"L_Azienda"_qs, u"Azienda: "_qs);
    L_Dipendente = core::CreaEtichetta(this, u"L_Dipendente"_qs, u"Dipendente: "_qs);
    L_Documento = core::CreaEtichetta(this, u"L_Documento"_qs, u"Documento:"_qs);
    L_Totale = core::CreaEtichetta(this, u"L_Totale"_qs, u"Totale documenti protetti: "_qs);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"Protezione documenti"_qs, this));
    for (QWidget *w : std::initializer_list<QWidget *>{L_Azienda, PB_Aziende, L_Dipendente, PB_Dipendenti,
                                                       L_Documento, PB_Documenti, L_Totale, PSB_Elabora})
        layout->addWidget(w);
    resize(500, 300);
    connect(PSB_Elabora, &QPushButton::clicked, this, &TF_GestioneProteggiDocumenti::Elabora);
}

void TF_GestioneProteggiDocumenti::Elabora()
{
    const QString radice = core::CartellaAziende();
    PB_Aziende->setRange(0, int(QDir(radice).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()));
    // The folders and files are counted while walked: those bars only show that work goes on.
    PB_Dipendenti->setRange(0, 0);
    PB_Documenti->setRange(0, 0);
    QString aziendaCorrente;
    int aziende = 0;
    const EsitoProtezioneArchivio esito =
        ProteggiArchivio(radice, [&](const QString &azienda, const QString &cartella, const QString &file) {
            if (azienda != aziendaCorrente) {
                aziendaCorrente = azienda;
                PB_Aziende->setValue(++aziende);
            }
            L_Azienda->setText(u"Azienda: "_qs + azienda);
            L_Dipendente->setText(u"Dipendente: "_qs + cartella);
            L_Documento->setText(u"Documento:"_qs + file);
            QApplication::processEvents();
        });
    for (QProgressBar *b : {PB_Dipendenti, PB_Documenti}) {
        b->setRange(0, 1);
        b->setValue(1);
    }
    L_Totale->setText(u"Totale file protetti: "_qs + conteggio(esito.trattati));
    m_esito = esito;
    riepilogoFalliti(esito, u"ATTENZIONE!!! Alcuni documenti non sono stati protetti."_qs);
}

TF_GestioneSproteggiDocumenti::TF_GestioneSproteggiDocumenti(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"F_GestioneSproteggiDocumenti"_qs);
    setWindowTitle(u"Sproteggi documenti"_qs);
    PSB_Ricerca = new QPushButton(u"&Ricerca"_qs, this);
    PSB_Ricerca->setObjectName(u"PSB_Ricerca"_qs);
    PSB_Sproteggi = new QPushButton(u"&Sproteggi"_qs, this);
    PSB_Sproteggi->setObjectName(u"PSB_Sproteggi"_qs);
    PSB_Sproteggi->setEnabled(false);
    L_Trovati = core::CreaEtichetta(this, u"L_Trovati"_qs, u"Documenti trovati"_qs);
    PB_Documenti = barra(this, u"PB_Documenti"_qs);
    L_Totale = core::CreaEtichetta(this, u"L_Totale"_qs, u"Totale documenti sprotetti: "_qs);
    auto *layout = new QGridLayout(this);
    layout->addWidget(PSB_Ricerca, 0, 0);
    layout->addWidget(L_Trovati, 0, 1);
    layout->addWidget(PB_Documenti, 1, 0, 1, 2);
    layout->addWidget(L_Totale, 2, 0, 1, 2);
    layout->addWidget(PSB_Sproteggi, 3, 1);
    resize(450, 180);
    connect(PSB_Ricerca, &QPushButton::clicked, this, &TF_GestioneSproteggiDocumenti::Ricerca);
    connect(PSB_Sproteggi, &QPushButton::clicked, this, &TF_GestioneSproteggiDocumenti::Sproteggi);
}

void TF_GestioneSproteggiDocumenti::Ricerca()
{
    m_trovati = ElencaDocumentiProtetti(core::CartellaAziende());
    L_Trovati->setText(u"Documenti trovati "_qs + QString::number(m_trovati.size()));
    PSB_Sproteggi->setEnabled(!m_trovati.isEmpty());
}

void TF_GestioneSproteggiDocumenti::Sproteggi()
{
    PB_Documenti->setMaximum(int(m_trovati.size()));
    int fatti = 0;
    const EsitoProtezioneArchivio esito = SproteggiArchivio(m_trovati, [&](int n, int) {
        PB_Documenti->setValue(n);
        L_Totale->setText(u"Totale documenti sprotetti: "_qs + QString::number(++fatti));
        QApplication::processEvents();
    });
    L_Totale->setText(u"Totale documenti sprotetti: "_qs + QString::number(esito.trattati));
    m_esito = esito;
    const QString riepilogo = u"Elaborazione Terminata :\n\n- Documenti sprotetti "_qs
        + QString::number(esito.trattati) + u"\n\n- Documenti NON sprotetti "_qs
        + QString::number(m_trovati.size() - esito.trattati);
    core::MostraMessaggio(riepilogo, {core::mbOk}, core::TipoMessaggio::Informazioni, esito.falliti.join(u'\n'));
}

bool ApriProteggiDocumenti(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return false;
    TF_GestioneProteggiDocumenti finestra(parent);
    finestra.exec();
    return finestra.Esito() && finestra.Esito()->Completo();
}

bool ApriSproteggiDocumenti(QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return false;
    TF_GestioneSproteggiDocumenti finestra(parent);
    finestra.exec();
    return finestra.Esito() && finestra.Esito()->Completo();
}

} // namespace vorkan::shell
