#pragma once

#include "forms/registry/finestrarecord.h"

#include <QString>

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace vorkan::core {
class TML_Edit;
} // namespace vorkan::core

namespace vorkan::records {
class TR_Azienda;
class TRL_Azi_Fattura;
class TRL_Azi_Nr_Dip;
class TRL_Azi_Persone;
class TRL_Azi_Servizi;
class TRL_Azi_Sopralluogo;
class TRL_Azi_Stabilimento;
} // namespace vorkan::records

namespace vorkan::forms {

class TFR_AziendaDati1;
class TFR_AziendaDati2;
class TFR_AziendaDocumenti;
class TFR_AziendaFatture;
class TFR_AziendaNumeroDipendenti;
class TFR_AziendaPersone;
class TFR_AziendaPortale;
class TFR_AziendaServizi;
class TFR_AziendaSopralluoghi;
class TFR_AziendaStabilimenti;
class TFR_AziendaTariffario;
class TFR_EmailInviate;

// The company window ("Gestione Azienda"): the company record with its data tabs and the
// in-memory lists of its sites, persons, inspections, services, head counts and invoices,
// which every save writes back as a whole in one unit of work (services::SalvaAziendaConListe).
class TF_Azienda : public FinestraRecord
{
    Q_OBJECT
public:
    // The record stays the caller's: state tstrInsert for a new company, tstrUpdate for a
    // loaded one. The user's kind (AMM_UTE) limits the tabs and what a save rewrites.
    TF_Azienda(records::TR_Azienda &azienda, const QString &utente, bool documenti, QWidget *parent = nullptr);
    ~TF_Azienda() override;

    // The company's lists loaded and shown; false, told with the list's name, when one did
    // not load.
    [[nodiscard]] bool Carica() override;
    // The save sequence; a failure leaves the database, the record, its lists and the
    // company code as they were before it.
    [[nodiscard]] core::Esito Memorizza() override;
    // The failing rules of "&Conferma", one line each followed by a line break.
    QString Verifica() const;
    // The company code: 0 until a new company is first saved.
    int CodiceAzienda() const { return m_codiceAzienda; }
    // Whether the tab's button is shown.
    bool IsTabVisibile(QWidget *tab) const;

    records::TRL_Azi_Stabilimento &Stabilimenti() { return *m_stabilimenti; }
    records::TRL_Azi_Sopralluogo &Sopralluoghi() { return *m_sopralluoghi; }
    records::TRL_Azi_Servizi &Servizi() { return *m_servizi; }
    records::TRL_Azi_Nr_Dip &NumeroDipendenti() { return *m_numeroDipendenti; }
    records::TRL_Azi_Fattura &Fatture() { return *m_fatture; }
    // The persons of a kind (TipoPersonaAzienda, 1 to 7).
    records::TRL_Azi_Persone &Persone(int tipo) { return *m_persone.at(size_t(tipo - 1)); }

protected:
    bool Controlla() override;

private:
    // The controls, which the tests reach by their names.
    QTabWidget *PC_Azienda;

    QLabel *L_Codice;
    core::TML_Edit *E_Codice, *MLE_Nome;

    QPushButton *PSB_Salva, *PSB_Annulla, *PSB_SalvaAzienda;

    // "&Salva": the save sequence without closing, the lists shown again.
    void PSB_SalvaAziendaClick();
    void schedaCambiata(int indice);
    void impostaControlli();
    // The lists created and, for a stored company, loaded; false after telling which failed.
    bool caricaListe();
    void limitaSchede();
    void recordAControlli();
    void controlliARecord();
    void riempiListe();

    records::TR_Azienda &m_azienda;
    QString m_utente;
    int m_tipoUtente = 0;
    bool m_piuDottori = false;
    int m_codiceAzienda = 0;
    // Whether the window opens on the documents tab.
    bool m_documenti = false;
    QString m_nomeApertura;
    std::unique_ptr<records::TRL_Azi_Sopralluogo> m_sopralluoghi;
    std::unique_ptr<records::TRL_Azi_Stabilimento> m_stabilimenti;
    std::unique_ptr<records::TRL_Azi_Servizi> m_servizi;
    std::unique_ptr<records::TRL_Azi_Nr_Dip> m_numeroDipendenti;
    std::unique_ptr<records::TRL_Azi_Fattura> m_fatture;
    std::array<std::unique_ptr<records::TRL_Azi_Persone>, 7> m_persone;
    TFR_AziendaDati1 *m_dati1 = nullptr;
    TFR_AziendaDati2 *m_dati2 = nullptr;
    TFR_AziendaPortale *m_portale = nullptr;
    TFR_AziendaTariffario *m_tariffario = nullptr;
    TFR_AziendaNumeroDipendenti *m_numeri = nullptr;
    TFR_AziendaFatture *m_fattureEmesse = nullptr;
    TFR_AziendaServizi *m_serviziResi = nullptr;
    TFR_AziendaSopralluoghi *m_sopralluoghiAzienda = nullptr;
    TFR_AziendaStabilimenti *m_siti = nullptr;
    TFR_AziendaPersone *m_personale = nullptr;
    TFR_AziendaDocumenti *m_archivio = nullptr;
    TFR_EmailInviate *m_email = nullptr;
};

// Whether a user of that kind (AMM_UTE) sees the tab of that name and may rewrite its
// data: a doctor (2) only the inspections and documents, a secretary (3) the general
// data, sites, responsible persons and documents; any other kind every tab.
bool SchedaConsentita(int tipoUtente, const QString &scheda);

// Opens the company window on the record (tstrInsert for a new company, whose new
// COD_AZI the caller reads afterwards; tstrUpdate for a loaded one) for the named user,
// on the documents tab when asked. True when it was closed with "&Conferma" and the
// save sequence succeeded.
bool ApriAzienda(records::TR_Azienda &azienda, const QString &utente, bool documenti, QWidget *parent = nullptr);

} // namespace vorkan::forms
