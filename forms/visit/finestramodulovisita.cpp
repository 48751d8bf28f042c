/*
 * Takes a modal module window from construction to confirmation or print. A derived window passes
 * its content to Disponi, gives the visit through ImpostaVisita and overrides ControllaDati and
 * SalvaDatiDaVideo. Confirming runs the check and accepts; printing runs the same check, moves the
 * screen into the record and hands that record to the registered print service. The free functions
 * turn tick-box groups and memo texts into stored values and back.
 */
#include "forms/visit/finestramodulovisita.h"

#include "core/base/notificatore.h"
#include "core/services/routine.h"
#include "core/ui/cursoreattesa.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/registro.h"
#include "forms/visit/stampamodulivisita.h"
#include "records/settings/personalizzazioni.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_ModuloVisita::TF_ModuloVisita(QWidget *parent, const QString &titolo, bool stampa, const QString &nomeAnnulla,
                                 const QString &nomeConferma)
    : core::DialogoBase(parent)
    , PSB_Salva(core::CreaPulsante(this, nomeConferma, u"&Conferma"_qs))
    , PSB_Annulla(core::CreaPulsante(this, nomeAnnulla, u"&Annulla"_qs))
    , PSB_Stampa(stampa ? core::CreaPulsante(this, u"PSB_Stampa"_qs, u"&Stampa"_qs) : nullptr)
{
    setWindowTitle(titolo);
    setModal(true);
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_ModuloVisita::PSB_SalvaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &TF_ModuloVisita::PSB_AnnullaClick);
    // The print service is looked up once here to set the button's state; PreparaStampa and
    // EseguiStampa look it up again when a print is asked for.
    if (PSB_Stampa && !GetStampaModuliVisita()) {
        PSB_Stampa->setEnabled(false);
        PSB_Stampa->setToolTip(core::MessaggioFunzioneNonDisponibile);
    }
}

void TF_ModuloVisita::ImpostaVisita(int dipendente, const QDate &dataVisita)
{
    m_dipendente = dipendente;
    m_dataVisita = dataVisita;
}

void TF_ModuloVisita::Disponi(QWidget *contenuto)
{
    auto *scorrimento = new QScrollArea(this);
    scorrimento->setObjectName(u"ScrollBox"_qs);
    scorrimento->setWidgetResizable(true);
    scorrimento->setWidget(contenuto);
    auto *fondo = new QWidget(this);
    fondo->setObjectName(u"P_Fondo"_qs);
    auto *pulsanti = new QHBoxLayout(fondo);
    pulsanti->addStretch();
    // PSB_Stampa is nullptr in a window without printing, so the loop skips it. The stretches
    // before and after the buttons keep the row centred.
    for (QPushButton *p : {PSB_Salva, PSB_Annulla, PSB_Stampa})
        if (p)
            pulsanti->addWidget(p);
    pulsanti->addStretch();
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(scorrimento, 1);
    l->addWidget(fondo);
}

void TF_ModuloVisita::Posiziona(int larghezza, int altezza)
{
    resize(larghezza, altezza);
    const QScreen *schermo = screen();
    // Without a screen the window's own width stands in, which gives x = 0. On a screen 1920 wide,
    // a window of 800 goes to x = 560.
    const int larghezzaSchermo = schermo ? schermo->geometry().width() : larghezza;
    move((larghezzaSchermo - larghezza) / 2, 0);
}

void TF_ModuloVisita::PSB_SalvaClick()
{
    if (const std::optional<QString> errore = ControllaDati()) {
        core::Errore(*errore);
        return;
    }
    accept();
}

void TF_ModuloVisita::StampaDocumento(int tipoDocumento, core::TMyRecord &record, const QString &noteVisita)
{
    if (PreparaStampa())
        EseguiStampa(tipoDocumento, record, noteVisita);
}

bool TF_ModuloVisita::PreparaStampa()
{
    if (const std::optional<QString> errore = ControllaDati()) {
        core::Errore(*errore);
        return false;
    }
    if (!GetStampaModuliVisita()) {
        core::Informa(core::MessaggioFunzioneNonDisponibile);
        return false;
    }
    // Runs after both refusals, so a refused print leaves the record as it was.
    SalvaDatiDaVideo();
    return true;
}

void TF_ModuloVisita::EseguiStampa(int tipoDocumento, core::TMyRecord &record, const QString &noteVisita)
{
    // Fetched again because a window may call this half on its own after asking which document to
    // print. The return is silent: PreparaStampa has the message for a service that is not there.
    StampaModuliVisita *stampa = GetStampaModuliVisita();
    if (!stampa)
        return;
    RichiestaStampaModulo richiesta;
    richiesta.finestra = this;
    richiesta.tipoDocumento = tipoDocumento;
    // The request holds a pointer, so the caller's record must stay alive until StampaModulo
    // returns.
    richiesta.record = &record;
    richiesta.dataVisita = m_dataVisita;
    richiesta.dipendente = m_dipendente;
    richiesta.noteVisita = noteVisita;
    core::Esito esito;
    {
        // The inner block ends the wait cursor before the error message opens; esito is declared
        // outside it to outlive the block.
        const core::CursoreAttesa attesa;
        esito = stampa->StampaModulo(richiesta);
    }
    if (!esito) {
        qCWarning(registroVisita) << "stampa del documento" << tipoDocumento << "non riuscita:" << esito.messaggio
                                  << esito.dettagli;
        core::Errore(esito.messaggio, esito.dettagli);
    }
}

bool RisultatoDaConclusioni()
{
    return records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetDEF_RIS_CON);
}

int ValoreGruppo(const QList<QCheckBox *> &gruppo)
{
    // The first ticked box wins if several are ticked: with the second and third ticked the result
    // is 2.
    for (int i = 0; i < gruppo.size(); ++i)
        if (gruppo[i]->isChecked())
            return i + 1;
    return 0;
}

void ImpostaGruppo(const QList<QCheckBox *> &gruppo, int valore)
{
    for (int i = 0; i < gruppo.size(); ++i)
        gruppo[i]->setChecked(i + 1 == valore);
}

void EscludiAltre(const QList<QCheckBox *> &gruppo, QCheckBox *spuntata)
{
    // Unticking changes nothing else, so a group may end with no answer. It also stops the
    // recursion when a box's change signal leads back here: the boxes unticked below return at
    // once.
    if (!spuntata->isChecked())
        return;
    for (QCheckBox *c : gruppo)
        if (c != spuntata)
            c->setChecked(false);
}

void ImpostaTestoMemo(core::TML_Memo *memo, const QString &testo) { memo->setPlainText(core::ConvertiFineRiga(testo)); }

QString TestoMemo(const core::TML_Memo *memo) { return core::ConvertiFineRigaCrLf(memo->toPlainText()); }

} // namespace vorkan::forms
