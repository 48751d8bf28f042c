/*
 * Edits one follow-up activity through a modal dialog and writes it back to the caller's record.
 * The constructor copies kind, date and note from the record into the controls; Conferma only
 * checks them and closes the dialog; Salva copies them back and stores the record. The record is
 * held by reference, so it must outlive the dialog. Whether the save inserts or updates depends on
 * the state the caller gave the record beforehand.
 */
#include "reports/widgets/f_attivitascadenzadettaglio.h"

#include "core/base/date.h"
#include "core/base/notificatore.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "records/company/scadenze.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::reports {

namespace {

// Longest note kept, in QChar units; applied both while typing and again in Salva.
constexpr int kLunghezzaNote = 255;

} // namespace

TF_AttivitaScadenzaDettaglio::TF_AttivitaScadenzaDettaglio(records::TR_ScadenzeAttivita &attivita, QWidget *parent)
    : QDialog(parent)
    , m_attivita(attivita)
{
    setObjectName(u"F_AttivitaScadenzaDettaglio"_qs);
    setWindowTitle(u"Attivita scadenza - dettaglio"_qs);
    auto *gruppo = new QGroupBox(u"Tipo attività"_qs, this);
    gruppo->setObjectName(u"RG_TipoAtt"_qs);
    m_tipo = new QButtonGroup(this);
    auto *voci = new QVBoxLayout(gruppo);
    const QString nomi[] = {u"Email"_qs, u"Telefonata"_qs, u"SMS"_qs};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(nomi[i], gruppo);
        b->setObjectName(u"RG_TipoAtt_"_qs + QString::number(i));
        // The button ids run 0 to 2 and the record's kinds 1 to 3, so reading and writing the kind
        // shifts by one.
        m_tipo->addButton(b, i);
        voci->addWidget(b);
    }
    MLDTE_DataAtt = new core::TML_DTEdit(this);
    MLDTE_DataAtt->setObjectName(u"MLDTE_DataAtt"_qs);
    MLDTE_DataAtt->SetConDateNulle(true);
    M_Note = new core::TML_Memo(this);
    M_Note->setObjectName(u"M_Note"_qs);
    // Setting the shortened text fires textChanged again; that nested call finds exactly 255
    // characters and stops, so there is no endless loop. setPlainText also moves the cursor to the
    // start and clears the undo history.
    connect(M_Note, &QPlainTextEdit::textChanged, this, [this] {
        const QString testo = M_Note->toPlainText();
        if (testo.size() > kLunghezzaNote)
            M_Note->setPlainText(testo.left(kLunghezzaNote));
    });
    PSB_Salva = new QToolButton(this);
    PSB_Salva->setObjectName(u"PSB_Salva"_qs);
    PSB_Salva->setText(u"&Conferma"_qs);
    PSB_Annulla = new QToolButton(this);
    PSB_Annulla->setObjectName(u"PSB_Annulla"_qs);
    PSB_Annulla->setText(u"&Annulla"_qs);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gruppo);
    layout->addWidget(new QLabel(u"Data attività"_qs, this));
    layout->addWidget(MLDTE_DataAtt);
    layout->addWidget(new QLabel(u"Note"_qs, this));
    layout->addWidget(M_Note, 1);
    auto *comandi = new QHBoxLayout;
    comandi->addStretch();
    comandi->addWidget(PSB_Salva);
    comandi->addWidget(PSB_Annulla);
    layout->addLayout(comandi);
    connect(PSB_Salva, &QToolButton::clicked, this, &TF_AttivitaScadenzaDettaglio::Conferma);
    connect(PSB_Annulla, &QToolButton::clicked, this, &QDialog::reject);

    // Kind 2 checks button 1, "Telefonata". A kind outside 1 to 3 leaves no button checked, and
    // Conferma then asks for one.
    const int tipo = attivita.GetTIP_ATT();
    if (tipo >= 1 && tipo <= 3)
        m_tipo->button(tipo - 1)->setChecked(true);
    MLDTE_DataAtt->ImpostaData(attivita.GetDAT_ATT());
    M_Note->setPlainText(attivita.GetNOTE());
    resize(360, 320);
}

void TF_AttivitaScadenzaDettaglio::Conferma()
{
    QString righe;
    // checkedId is -1 while no button is checked.
    if (m_tipo->checkedId() < 0)
        righe += u"- Selezionare il tipo di attività\n"_qs;
    if (core::IsDataZero(MLDTE_DataAtt->LeggiData()))
        righe += u"- Impostare la data di attività\n"_qs;
    // Returning without accept keeps the dialog open with what was typed, and one message lists
    // all the missing fields.
    if (!righe.isEmpty()) {
        core::Errore(u"Dati con inseriti correttamente :\n\n"_qs + righe);
        return;
    }
    accept();
}

bool TF_AttivitaScadenzaDettaglio::Salva()
{
    // Reverses the shift made in the constructor: button 0, "Email", is stored as kind 1.
    m_attivita.SetTIP_ATT(m_tipo->checkedId() + 1);
    m_attivita.SetDAT_ATT(MLDTE_DataAtt->LeggiData());
    m_attivita.SetNOTE(M_Note->toPlainText().left(kLunghezzaNote));
    if (core::SalvaRecord(&m_attivita, true, false))
        return true;
    core::Errore(u"Sono occorsi errori durante il salvataggio dei dati"_qs, m_attivita.GetUltimoErrore());
    return false;
}

bool ApriAttivitaScadenzaDettaglio(records::TR_ScadenzeAttivita &attivita, QWidget *parent)
{
    TF_AttivitaScadenzaDettaglio dialogo(attivita, parent);
    // The save runs after the dialog has closed, and only on confirmation: cancelling leaves the
    // record's fields untouched, while a failed save returns false with the new values already in
    // the record.
    return dialogo.exec() == QDialog::Accepted && dialogo.Salva();
}

} // namespace vorkan::reports
