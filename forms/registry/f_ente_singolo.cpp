#include "forms/registry/f_ente_singolo.h"

#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "records/company/enti.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Ente_Singolo::TF_Ente_Singolo(QWidget *parent, records::TR_Enti &ente)
    : DialogoConferma(parent, u"SB_Conferma"_qs, u"SB_Annulla"_qs)
    , MLE_Descrizione(CreaCampo(this, u"MLE_Descrizione"_qs, 50))
    , MLE_Comune(CreaCampo(this, u"MLE_Comune"_qs, 50))
    , MLE_Indirizzo(CreaCampo(this, u"MLE_Indirizzo"_qs, 50))
    , MLE_Provincia(CreaCampo(this, u"MLE_Provincia"_qs, 2))
    , MLE_CAP(CreaCampo(this, u"MLE_CAP"_qs, 5))
    , MLE_Telefono(CreaCampo(this, u"MLE_Telefono"_qs, 16))
    , MLE_Fax(CreaCampo(this, u"MLE_Fax"_qs, 16))
    , MLE_Email(CreaCampo(this, u"MLE_Email"_qs, 50))
    , MLE_Referente(CreaCampo(this, u"MLE_Referente"_qs, 50))
    , SB_Comune(core::CreaPulsanteRapido(this, u"SB_Comune"_qs, u"..."_qs))
    , m_ente(ente)
{
    setObjectName(u"F_Ente_Singolo"_qs);
    setWindowTitle(u"Gestione Ente: "_qs + ente.GetDES_ENT());
    SB_Comune->setToolTip(u"Selezione del Comune"_qs);
    auto *griglia = new QGridLayout;
    int riga = 0;
    auto aggiungi = [&](const QString &etichetta, QWidget *campo, QWidget *accanto = nullptr) {
        griglia->addWidget(new QLabel(etichetta, this), riga, 0);
        griglia->addWidget(campo, riga, 1);
        if (accanto)
            griglia->addWidget(accanto, riga, 2);
        ++riga;
    };
    aggiungi(u"Descrizione"_qs, MLE_Descrizione);
    aggiungi(u"Comune"_qs, MLE_Comune, SB_Comune);
    aggiungi(u"Indirizzo"_qs, MLE_Indirizzo);
    aggiungi(u"Prov."_qs, MLE_Provincia);
    aggiungi(u"CAP"_qs, MLE_CAP);
    aggiungi(u"Telefono"_qs, MLE_Telefono);
    aggiungi(u"Fax"_qs, MLE_Fax);
    aggiungi(u"Email"_qs, MLE_Email);
    aggiungi(u"Referente"_qs, MLE_Referente);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    resize(420, 300);

    MLE_Descrizione->setText(ente.GetDES_ENT());
    MLE_Comune->setText(ente.GetCOM_ENT());
    MLE_Indirizzo->setText(ente.GetIND_ENT());
    MLE_Provincia->setText(ente.GetPRO_ENT());
    MLE_CAP->setText(ente.GetCAP_ENT());
    MLE_Telefono->setText(ente.GetTEL_ENT());
    MLE_Fax->setText(ente.GetFAX_ENT());
    MLE_Email->setText(ente.GetEMAIL_ENT());
    MLE_Referente->setText(ente.GetREF_ENT());
    MLE_Descrizione->setReadOnly(ente.GetStato() != core::tstrInsert);
    connect(SB_Comune, &QToolButton::clicked, this, [this] { ScegliComune(MLE_Comune, MLE_Provincia, nullptr); });
    InstradaTasti({MLE_Descrizione, MLE_Comune, MLE_Indirizzo, MLE_Provincia, MLE_CAP, MLE_Telefono, MLE_Fax,
                   MLE_Email, MLE_Referente});
}

QString TF_Ente_Singolo::Verifica() const
{
    QString errori = CampiVuoti({{MLE_Descrizione, u"Descrizione non impostata."_qs},
                                 {MLE_Comune, u"Comune non impostato."_qs},
                                 {MLE_Provincia, u"Provincia non impostata."_qs},
                                 {MLE_Indirizzo, u"Indirizzo non impostato."_qs}});
    if (m_ente.GetStato() == core::tstrInsert && !MLE_Descrizione->text().isEmpty()) {
        // Any kind: ASL and SERT share the description.
        core::TFiltroEnti filtro;
        filtro.SetDES_ENT(MLE_Descrizione->text());
        records::TRL_Enti enti(m_ente.GetDatabase());
        if (enti.Carica(filtro, {}, false))
            errori += u"Informazione già presente in archivio.\r\n"_qs;
    }
    return errori;
}

void TF_Ente_Singolo::leggi()
{
    m_ente.SetDES_ENT(MLE_Descrizione->text());
    m_ente.SetCOM_ENT(MLE_Comune->text());
    m_ente.SetIND_ENT(MLE_Indirizzo->text());
    m_ente.SetPRO_ENT(MLE_Provincia->text());
    m_ente.SetCAP_ENT(MLE_CAP->text());
    m_ente.SetTEL_ENT(MLE_Telefono->text());
    m_ente.SetFAX_ENT(MLE_Fax->text());
    m_ente.SetEMAIL_ENT(MLE_Email->text());
    m_ente.SetREF_ENT(MLE_Referente->text());
}

void TF_Ente_Singolo::I_ConfermaClick()
{
    if (!NessunErrore(Verifica()))
        return;
    leggi();
    SalvaEChiudi(*this, m_ente);
}

bool ApriEnte(records::TR_Enti &ente, QWidget *parent)
{
    TF_Ente_Singolo dialogo(parent, ente);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
