#pragma once

#include <QWidget>

#include <functional>

class QPushButton;

namespace vorkan::core {
class TML_Edit;
}

namespace vorkan::records {
class TR_Azienda;
}

namespace vorkan::forms {

// The company window's "Portale" tab (TS_Portale): the company's account on the practice's
// web portal, its id, name and password, and the buttons that draw a password, show it and
// create the account through the installed portal client.
class TFR_AziendaPortale : public QWidget
{
    Q_OBJECT
public:
    // email gives the company's address at the moment the account is created.
    TFR_AziendaPortale(std::function<QString()> email, QWidget *parent = nullptr);

    // The buttons the company's state allows: the account is created once, through the
    // installed client of a configured portal, and a stored password can be shown.
    void Prepara(const records::TR_Azienda &azienda);
    // A company with its account keeps name and password, the password masked.
    void RigaASchermo(const records::TR_Azienda &azienda);
    void SchermoARiga(records::TR_Azienda &azienda) const;

private:
    void generaPassword();
    void mostraPassword();
    void creaUtente();

    std::function<QString()> m_email;
    core::TML_Edit *MLE_PortaleIdAzienda, *MLE_PortaleNomeAzienda, *MLE_PortalePasswordAzienda;
    QPushButton *PSB_Genera, *PSB_Mostra, *PSB_CreaAziendaPortale;
};

} // namespace vorkan::forms
