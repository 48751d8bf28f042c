#pragma once

#include "core/db/colonne.h"
#include "core/files/segreti.h"
#include "shell/settings/connessioneposta.h"
#include "shell/settings/servizipersonalizzazioni.h"

#include <QString>

// The e-mail settings object (TPersonalizzazioniEmail): the single row of
// SETTING_EMAIL, read afresh by every sending and by the settings window, which replaces
// it whole. PASSWOR and PASSWOR_IMAP are held in clear in memory and stored encrypted with
// the installation's key ("aesgcm1:"); a stored value without the prefix comes from an
// older version and is encrypted at the next save.
namespace vorkan::documents {

class TPersonalizzazioniEmail : public core::RecordConColonne<TPersonalizzazioniEmail>
{
public:
    static constexpr auto Tabella = u"SETTING_EMAIL";
    // The 27 columns in the order of the settings window's INSERT.
    static const core::TabellaColonne<TPersonalizzazioniEmail> &Colonne();

    // Every text empty, every number 0, every flag false, both SSL versions 4. nullptr is
    // the data module's database.
    explicit TPersonalizzazioniEmail(core::Database *db = nullptr);

    // "SELECT * FROM SETTING_EMAIL": true when the table holds exactly one row, which the
    // object then holds: texts as stored, TIP_AUT and TIP_AUT_IMAP negative as 0, VER_SSL
    // and VER_SSL_IMAP empty as 0 and negative as 4, ports 0 when empty, flags on for "S",
    // TYPE_EMAIL_DIP "E" 1, "H" 2, else 0. False otherwise, the object as it was, with the
    // database's message as last error when the query failed (empty for a row count other
    // than one).
    [[nodiscard]] bool Carica();
    // The number of rows the last Carica found.
    int RigheTrovate() const { return m_righe; }

    shell::ImpostazioniEmail Valori() const;
    // The stop of a connection whose stored password this installation's key does not
    // open (and that was not typed again since); empty when it can be sent.
    QString ErrorePassword(shell::ProtocolloPosta protocollo) const;
    void ImpostaValori(const shell::ImpostazioniEmail &valori);

    // Replaces the row: "DELETE FROM SETTING_EMAIL", then the INSERT of the 27 columns,
    // in one unit of work that joins the caller's. A password that is unchanged against the
    // row as it stood and already encrypted is written as stored; any other is encrypted.
    // Refused, nothing written, when a password cannot be encrypted (no key file) or does
    // not fit its column once encrypted: never cut. False with the last error.
    [[nodiscard]] bool Sostituisci();

    void LeggiRiga(const core::Riga &riga);
    void CreaCopia(const core::TMyRecord &sorgente) override;

private:
    // The text to store for a password; nothing, with the last error, when it cannot be.
    std::optional<QString> daScrivere(const QString &colonna, const QString &inChiaro, const core::Segreto &stato);

    QString m_NOM_MIT;
    QString m_EMA_MIT;
    QString m_EMA_CC;
    QString m_UTENTE;
    QString m_PASSWOR;
    int m_TIP_AUT = 0;
    QString m_SV_SMTP;
    int m_PO_SMTP = 0;
    bool m_USA_SSL = false;
    int m_VER_SSL = 4;
    bool m_USA_ELH = false;
    bool m_LOG_IND = false;
    QString m_SV_IMAP;
    int m_PO_IMAP = 0;
    QString m_UTENTE_IMAP;
    QString m_PASSWOR_IMAP;
    int m_TIP_AUT_IMAP = 0;
    bool m_USA_SSL_IMAP = false;
    int m_VER_SSL_IMAP = 4;
    bool m_USA_ELH_IMAP = false;
    bool m_LOG_IND_IMAP = false;
    QString m_MAILBOX_SENT;
    int m_TYPE_EMAIL_DIP = 0;
    QString m_SUBJECT_DIP;
    QString m_SUBJECT_AZI;
    bool m_MOD_EML_DIP = false;
    bool m_MOD_EML_AZI = false;

    // The passwords as the row stored them.
    core::Segreto m_segretoPASSWOR;
    core::Segreto m_segretoPASSWOR_IMAP;
    // What the INSERT being built writes for them.
    QString m_scrittaPASSWOR;
    QString m_scrittaPASSWOR_IMAP;
    int m_righe = 0;
};

} // namespace vorkan::documents
