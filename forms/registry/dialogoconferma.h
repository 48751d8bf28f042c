#pragma once

#include "core/ui/dialogobase.h"

class QDialogButtonBox;
class QPushButton;

namespace vorkan::forms {

// The frame of the registry's small editors: "&Conferma" and "&Annulla" centred in a
// button box, clicked or reached with Alt+C and Alt+A. Confirming is the dialog's own
// (it saves and closes, or tells why not and stays open); cancelling closes.
class DialogoConferma : public core::DialogoBase
{
    Q_OBJECT
public:
    DialogoConferma(QWidget *parent, const QString &nomeConferma, const QString &nomeAnnulla);

    // nullptr in a window that lays out its own commands.
    QPushButton *I_Conferma;
    QPushButton *I_Annulla;

public slots:
    virtual void I_ConfermaClick() = 0;
    virtual void I_AnnullaClick() { reject(); }

protected:
    // A window that lays out its own commands and connects them to the two slots: no
    // button box.
    explicit DialogoConferma(QWidget *parent);
    QDialogButtonBox *Pulsanti() const { return m_pulsanti; }
    void CtrlPressUp(QObject *sender, QKeyEvent *evento) override;

private:
    QDialogButtonBox *m_pulsanti;
};

// The error of a failed read or save, with the database's reason as details.
void MostraErroreLettura(const QString &motivo);
void MostraErroreMemorizzazione(const QString &motivo);

// Builds the dialog, fills it (Carica) and shows it modally; true when it was confirmed.
template<class D> bool ApriDialogo(QWidget *parent)
{
    D dialogo(parent);
    if (!dialogo.Carica())
        return false;
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace vorkan::forms
