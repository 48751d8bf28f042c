/*
 * Edits the description and CAS number of one substance and saves it from within the dialog. The
 * constructor fills the boxes from the caller's record, and confirming runs Verifica, copies the
 * boxes into that same record and saves it. The record is held by reference and must outlive the
 * dialog.
 */
#include "forms/registry/f_cancerogeni.h"

#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "records/company/cancerogeni.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vorkan::forms {

TF_Cancerogeni::TF_Cancerogeni(QWidget *parent, records::TR_Cancerogeni &sostanza)
    : DialogoConferma(parent, u"SB_Conferma"_qs, u"SB_Annulla"_qs)
    , MLE_Descrizione(CreaCampo(this, u"MLE_Descrizione"_qs, 255))
    , MLE_CAS(CreaCampo(this, u"MLE_CAS"_qs, 20))
    , m_sostanza(sostanza)
{
    setObjectName(u"F_Cancerogeni"_qs);
    setWindowTitle(u"Gestione sostanze cancerogene"_qs);
    auto *griglia = new QGridLayout;
    griglia->addWidget(new QLabel(u"Descrizione"_qs, this), 0, 0);
    griglia->addWidget(MLE_Descrizione, 0, 1);
    griglia->addWidget(new QLabel(u"CAS"_qs, this), 1, 0);
    griglia->addWidget(MLE_CAS, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addWidget(Pulsanti());
    resize(460, 120);
    MLE_Descrizione->setText(sostanza.GetDESCRIZ());
    MLE_CAS->setText(sostanza.GetCAS());
    InstradaTasti({MLE_Descrizione, MLE_CAS});
}

QString TF_Cancerogeni::Verifica() const
{
    QString errori;
    // An empty description ends the checks, so the archive is searched only with a real text. The
    // search applies to new substances alone: a loaded one would find its own row and could never
    // be saved again unchanged.
    if (MLE_Descrizione->text().isEmpty())
        errori += u"Descrizione non impostata.\r\n"_qs;
    else if (m_sostanza.GetStato() == core::tstrInsert) {
        core::TFiltroCancerogeni filtro;
        filtro.SetDESCRIZ(MLE_Descrizione->text());
        records::TRL_Cancerogeni sostanze(m_sostanza.GetDatabase());
        if (sostanze.Carica(filtro, {}, false))
            errori += u"Informazione già presente in archivio.\r\n"_qs;
    }
    return errori;
}

void TF_Cancerogeni::I_ConfermaClick()
{
    if (!NessunErrore(Verifica()))
        return;
    // The caller's record changes before the save, so it holds the new texts even if the save then
    // fails.
    m_sostanza.SetDESCRIZ(MLE_Descrizione->text());
    m_sostanza.SetCAS(MLE_CAS->text());
    SalvaEChiudi(*this, m_sostanza);
}

bool ApriNuovoCancerogeno(records::TR_Cancerogeni &sostanza, QWidget *parent)
{
    TF_Cancerogeni dialogo(parent, sostanza);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
