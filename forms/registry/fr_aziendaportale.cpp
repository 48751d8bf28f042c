/*
 * Carries a company's portal id, name and password between the record and the fields, and creates
 * the portal user on request. Prepara decides from the settings and the record which buttons can
 * be used, RigaASchermo fills the fields, and SchermoARiga writes them back. creaUtente puts the
 * id it receives into the id field only; it reaches the record at the next SchermoARiga. A company
 * that already has a portal name is shown with name and password locked.
 */
#include "forms/registry/fr_aziendaportale.h"

#include "core/identity/password.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/campiform.h"
#include "forms/registry/utenteportale.h"
#include "records/company/azienda.h"
#include "records/settings/personalizzazioni.h"

#include <QGridLayout>
#include <QPushButton>

namespace vorkan::forms {

namespace {

// The characters of a generated portal password.
const QString kAlfabetoPassword = u"abcdefghijklmnopqrstuxyz0123456789"_qs;

} // namespace

TFR_AziendaPortale::TFR_AziendaPortale(std::function<QString()> email, QWidget *parent)
    : QWidget(parent)
    , m_email(std::move(email))
{
    setObjectName(u"TS_Portale"_qs);
    MLE_PortaleIdAzienda = CreaCampo(this, u"MLE_PortaleIdAzienda"_qs, 7);
    // The id is filled by RigaASchermo and creaUtente and is not meant for typing.
    MLE_PortaleIdAzienda->setReadOnly(true);
    MLE_PortaleIdAzienda->setEnabled(false);
    MLE_PortaleNomeAzienda = CreaCampo(this, u"MLE_PortaleNomeAzienda"_qs, 20);
    // textEdited is emitted for the user's typing and not for setText, so the correction below
    // does not trigger this handler again.
    connect(MLE_PortaleNomeAzienda, &QLineEdit::textEdited, this, [this](const QString &testo) {
        if (testo != testo.toLower())
            MLE_PortaleNomeAzienda->setText(testo.toLower());
    });
    MLE_PortalePasswordAzienda = CreaCampo(this, u"MLE_PortalePasswordAzienda"_qs, 50);
    PSB_Genera = new QPushButton(u"Genera"_qs, this);
    PSB_Genera->setObjectName(u"PSB_Genera"_qs);
    PSB_Mostra = new QPushButton(u"Mostra"_qs, this);
    PSB_Mostra->setObjectName(u"PSB_Mostra"_qs);
    PSB_Mostra->setToolTip(u"Mostra"_qs);
    PSB_CreaAziendaPortale = new QPushButton(u"Crea azienda sul portale"_qs, this);
    PSB_CreaAziendaPortale->setObjectName(u"PSB_CreaAziendaPortale"_qs);
    auto *g = new QGridLayout(this);
    AggiungiRigaCampo(g, 0, 0, u"Id utente"_qs, MLE_PortaleIdAzienda);
    AggiungiRigaCampo(g, 1, 0, u"Nome Azienda"_qs, MLE_PortaleNomeAzienda);
    AggiungiRigaCampo(g, 2, 0, u"Password Azienda"_qs, MLE_PortalePasswordAzienda);
    g->addWidget(PSB_Genera, 2, 2);
    g->addWidget(PSB_Mostra, 2, 3);
    g->addWidget(PSB_CreaAziendaPortale, 3, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(4, 1);
    connect(PSB_Genera, &QPushButton::clicked, this, &TFR_AziendaPortale::generaPassword);
    connect(PSB_Mostra, &QPushButton::clicked, this, &TFR_AziendaPortale::mostraPassword);
    connect(PSB_CreaAziendaPortale, &QPushButton::clicked, this, &TFR_AziendaPortale::creaUtente);
}

// The decision rests on the record and not on the fields, so a name being typed has no effect on
// the buttons until this runs again with a changed record.
void TFR_AziendaPortale::Prepara(const records::TR_Azienda &azienda)
{
    const records::TR_Personalizzazioni *p = records::PersonalizzazioniCaricate();
    const bool portale = p && !p->GetPOR_URL().isEmpty() && !p->GetPOR_USR().isEmpty();
    // Creation needs the portal's address and user in the settings, a company without a portal
    // name and an installed creation service. "Mostra" needs a name, so it and "Genera" are never
    // visible together.
    const bool crea = portale && azienda.GetPOR_NOM().isEmpty() && GetCreazioneUtentePortale();
    PSB_CreaAziendaPortale->setEnabled(crea);
    PSB_Genera->setVisible(crea);
    PSB_Mostra->setVisible(portale && !azienda.GetPOR_NOM().isEmpty() && !azienda.GetPOR_PSW().isEmpty());
    // Without "Genera" the show button takes its place beside the password.
    if (auto *g = qobject_cast<QGridLayout *>(layout()))
        g->addWidget(PSB_Mostra, 2, crea ? 3 : 2);
}

void TFR_AziendaPortale::RigaASchermo(const records::TR_Azienda &azienda)
{
    MLE_PortaleIdAzienda->setText(QString::number(azienda.GetPOR_ID()));
    MLE_PortaleNomeAzienda->setText(azienda.GetPOR_NOM());
    MLE_PortalePasswordAzienda->setText(azienda.GetPOR_PSW());
    // An existing portal name marks a user already created, so the fields are locked and the
    // password is masked, which is also the state mostraPassword starts from.
    if (!azienda.GetPOR_NOM().isEmpty()) {
        MLE_PortaleNomeAzienda->setEnabled(false);
        MLE_PortalePasswordAzienda->setEnabled(false);
        MLE_PortalePasswordAzienda->setEchoMode(QLineEdit::Password);
    }
}

void TFR_AziendaPortale::SchermoARiga(records::TR_Azienda &azienda) const
{
    bool numero = false;
    // An empty or non-numeric id field gives 0. Reading text() returns the real password even
    // while the field shows it masked.
    const int id = MLE_PortaleIdAzienda->text().toInt(&numero);
    azienda.SetPOR_ID(numero ? id : 0);
    azienda.SetPOR_NOM(MLE_PortaleNomeAzienda->text());
    azienda.SetPOR_PSW(MLE_PortalePasswordAzienda->text());
}

void TFR_AziendaPortale::generaPassword()
{
    // An empty result leaves the password already in the field as it is; otherwise the eight
    // generated characters replace it.
    const QString password = core::TestoCasuale(kAlfabetoPassword, 8);
    if (!password.isEmpty())
        MLE_PortalePasswordAzienda->setText(password);
}

void TFR_AziendaPortale::mostraPassword()
{
    // The field's echo mode is the only state of the toggle, and the button names the next action:
    // a masked password becomes readable and the button then says "Nascondi".
    const bool mascherata = MLE_PortalePasswordAzienda->echoMode() == QLineEdit::Password;
    MLE_PortalePasswordAzienda->setEchoMode(mascherata ? QLineEdit::Normal : QLineEdit::Password);
    const QString testo = mascherata ? u"Nascondi"_qs : u"Mostra"_qs;
    PSB_Mostra->setText(testo);
    PSB_Mostra->setToolTip(testo);
}

void TFR_AziendaPortale::creaUtente()
{
    CreazioneUtentePortale *portale = GetCreazioneUtentePortale();
    if (!portale)
        return;
    QString errore;
    const QString relazione = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetPOR_IDUInChiaro);
    // The address is asked for at the moment of the click, so it is the one m_email gives then.
    // Name and password are taken from the fields, not from a saved record.
    const int id = portale->CreaUtente(MLE_PortaleNomeAzienda->text(), MLE_PortalePasswordAzienda->text(), u"AZ"_qs,
                                       m_email(), relazione, errore);
    // Only an id above 0 counts as success. Otherwise the fields stay as typed and the text left
    // in errore is shown.
    if (id > 0) {
        MLE_PortaleIdAzienda->setText(QString::number(id));
        MLE_PortalePasswordAzienda->setEchoMode(QLineEdit::Password);
    } else
        core::Errore(u"Errore occorso in creazione utente :\n"_qs + errore);
}

} // namespace vorkan::forms
